// What lies under the pointer: the inventory item near the touch, the
// gamepad cursor's snap, the ray's hit read by its tag, and the touch assist.
#include <span>
#include <string>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "core/platform/PlatformMobile.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/ToolsObject.h"

using Obj = Obj_Properties_Class;
using Location = Manager::currentLocation;

namespace {

// A missing room becomes None, so two things without a room compare as being in the same one. The
// bolt lock tests below inherit this.
Location LocationOf(const std::shared_ptr<Hotspot>& room) { return room ? room->location : Location::None; }

Location RoomOf(const engine::Vector3& position) { return LocationOf(ToolsObject::GetSelectedPosHotspot(position)); }

// Compares without tolerance: a normal that is tilted even slightly does not count as up.
bool ExactlyUp(const engine::Vector3& normal) { return normal.x == 0.0f && normal.y == 1.0f && normal.z == 0.0f; }

// The objects whose small colliders the touch assist's pick beats.
bool TapPickWins(const engine::Transform& object) {
  const std::string& name = object.gameObject().name();
  return name == "DoorFront_Peephole" || name == "Obj_BoltLock_FrontDoor" || name == "Obj_BoltLock_Bathroom" ||
         name == "Switch_Bathroom";
}

// Measures how centrally a collider was hit, not how far it is from the camera. Squared, it serves
// only for ranking: a hit 0.1 from the centre gives 0.01 and beats one 0.3 away, which gives 0.09.
float SqrToBoundsCentre(const engine::RaycastHit& hit) {
  return (hit.point - hit.collider->bounds().center).sqrMagnitude();
}

}  // namespace

// Resolves a collider's transform to the object it stands for, either through its own properties
// or through a pointer component that names the parent object. Null means there is nothing to
// interact with.
engine::Transform* Player_Navigation::GetObjectFromRaycastHit(engine::Transform* hitObject) const {
  if (!hitObject) return nullptr;
  Obj* object = hitObject->gameObject().GetComponent<Obj>();
  if (!object) {
    if (const auto* pointer = hitObject->gameObject().GetComponent<Obj_Properties_Pointer>())
      object = pointer->parentObjectProperties.get();
  }
  if (!object) {
    const std::string& name = hitObject->gameObject().name();
    Utilities::LogError("ERROR: " + name +
                        " is tagged as object but can't find the objPropertiesComponent OR the objPropertiesPointer!");
    Utilities::LogError("ERROR: Could not find a valid Hover object for the " + name + "!");
    return nullptr;
  }
  if (object->notInteractive) return nullptr;
  // When the door is open, its bolt lock stands for the door itself, provided that the player is
  // in the lock's room.
  if (object->objectClass == Obj::objectClassList::BoltLock && playerProperties &&
      LocationOf(object->basicProperties.currentHotspot) == LocationOf(playerProperties->currentHotspot)) {
    const Obj* door = object->boltLockProperties.parentDoorProperties.get();
    if (door && door->doorProperties.doorState == Obj::DoorState::Open)
      return &object->boltLockProperties.parentDoorProperties->transform();
  }
  return &object->transform();
}

// Both outputs are reset first but may be filled even when the result is false, so callers should
// use them only after true.
bool Player_Navigation::IsObjectSnappable(engine::Transform* testObject, engine::Transform*& object,
                                          Obj_Properties_Class*& properties) const {
  object = nullptr;
  properties = nullptr;
  if (!testObject || !testObject->gameObject().CompareTag("Object")) return false;
  object = GetObjectFromRaycastHit(testObject);
  properties = object ? object->gameObject().GetComponent<Obj>() : nullptr;
  if (!properties) return false;
  // Judges the resolved object, not the collider. The bolt of an open door arrives here as the
  // door and is therefore tested by the door's class.
  switch (properties->objectClass) {
    case Obj::objectClassList::PickUp:
      return true;
    case Obj::objectClassList::Static:
      return properties->usableType == Obj::usableTypeList::Peephole ||
             properties->usableType == Obj::usableTypeList::Switch;
    case Obj::objectClassList::BoltLock:
      return playerProperties &&
             LocationOf(properties->basicProperties.currentHotspot) == LocationOf(playerProperties->currentHotspot);
    default:
      return false;
  }
}

// Clears the remembered object and the cursor's snapped state together. If only the cursor were
// released, GamePadSnapping would take the same object for already snapped and not move the cursor
// to it again.
void Player_Navigation::ClearGamePadSnap() {
  gamePadSnapObject = nullptr;
  if (Manager* hub = Hub(); hub && hub->inputManager) hub->inputManager->SetCurorSnapped(false, engine::Vector3::zero);
}

// The order sets the priority: choosing a knife target, a selected debug object or lying
// handcuffed wins over choosing a gun target, and the default mask comes last.
int Player_Navigation::RaycastMask() const {
  const Manager* hub = Hub();
  if (!hub) return engine::Physics::DefaultRaycastLayers;
  const Player_Properties* body = playerProperties.get();
  // Leaves out the unconscious player and a secondary selection, both of which go on to the later
  // masks.
  const bool handcuffedOnFloor = !secondarySelection && body && body->currentPlayerState == PlayerStates::OnTheFloor &&
                                 body->isHandcuffed && body->isHandcuffed->state &&
                                 !(body->isUnconscious && body->isUnconscious->state);
  if (isChoosingKnifeTarget || isInputSelectedDebugObject || handcuffedOnFloor) return hub->maskMouseRaycastPlayer;
  if (isChoosingGunTarget) return hub->maskMouseRaycastActors;
  return hub->maskMouseRaycastDefault;
}

// Finds the item by its distance to the touch and not by a ray, so a touch slightly beside a small
// item still selects it.
void Player_Navigation::HoverOverInventory() {
  const Manager* hub = Hub();
  const engine::Camera* camera = hub && hub->cameraController ? hub->cameraController->inventoryCam.get() : nullptr;
  const auto& key = Input_Manager::inputPlayerAction;
  engine::Transform* actor = playerProperties ? &playerProperties->transform() : nullptr;
  // On the other actor's inventory canvas, the items searched are those of the actor the player is
  // busy with, not his own.
  if (Inventory_Manager::currentCanvasTypeDetail == PointerEventsController::CanvasTypeDetail::InventoryNPC &&
      playerInteractions && playerInteractions->currentPlayerIdleObject)
    actor = playerInteractions->currentPlayerIdleObject.get();
  const Player_Properties* owner = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
  // Comes before the checks, so that a missing camera, owner or input leaves no hover from an
  // earlier frame.
  ClearHover();
  if (!camera || !owner || !key) return;
  const engine::Vector3 touch =
      camera->ScreenToWorldPoint({key->rawPosition.x, key->rawPosition.y, UIPlaneDistance});
  Obj* nearest = nullptr;
  float nearestSqr = 0.0f;
  for (const auto& item : owner->currentInventory) {
    if (!item) continue;
    const float sqr = (item->transform().position() - touch).sqrMagnitude();
    if (!nearest || sqr < nearestSqr) {
      nearest = item.get();
      nearestSqr = sqr;
    }
  }
  // The threshold is already squared: a value of 0.04 would mean a reach of 0.2 units. The nearest
  // item alone is tested, as the others are no closer.
  if (nearest && nearestSqr < inventoryTouchSqrDistance)
    SetHover(&nearest->transform(), nearest->basicProperties.mainCollider.get(), nearest->transform().position());
}

// Casts a sphere along the pointer ray and picks the snappable hit nearest to its collider's
// centre. The pick is left in mouseRaycastHit, so DefineHoverObject can treat it like an ordinary
// ray hit.
bool Player_Navigation::GamePadSnapping(const engine::Ray& ray, int mask, const engine::Camera& camera) {
  const int count = engine::Physics::SphereCastNonAlloc(ray.origin, GamePadSnapRadius, ray.direction,
                                                        std::span(mouseRaycastResults), rayLength, mask);
  const bool playerInBathroom = playerProperties && LocationOf(playerProperties->currentHotspot) == Location::Bathroom;
  int best = -1;
  float bestSqr = 0.0f;
  engine::Transform* bestObject = nullptr;
  Obj* bestProperties = nullptr;
  // Reads only the first count entries; the buffer is shared with TouchAssist, and later entries
  // may stem from another cast.
  for (int i = 0; i < count; ++i) {
    const engine::RaycastHit& candidate = mouseRaycastResults[static_cast<std::size_t>(i)];
    engine::Transform* object = nullptr;
    Obj* properties = nullptr;
    if (!candidate.collider || !IsObjectSnappable(candidate.transform(), object, properties)) continue;
    // Keeps the cursor from snapping to a bathroom switch while the player is in another room.
    if (properties->usableType == Obj::usableTypeList::Switch &&
        LocationOf(properties->basicProperties.currentHotspot) == Location::Bathroom && !playerInBathroom)
      continue;
    const float sqr = SqrToBoundsCentre(candidate);
    if (best < 0 || sqr < bestSqr) {
      best = i;
      bestSqr = sqr;
      bestObject = object;
      bestProperties = properties;
    }
  }
  if (best < 0) return false;
  const engine::RaycastHit& chosen = mouseRaycastResults[static_cast<std::size_t>(best)];
  // The cursor is moved only when the object changes. Snapping again on each call would pull the
  // pointer back to the centre while the player tries to move it away.
  if (gamePadSnapObject.get() != bestObject) {
    gamePadSnapObject = bestObject;
    const engine::Collider* main = bestProperties->basicProperties.mainCollider.get();
    // Prefers the object's main collider, because the one that was hit may be a smaller part that
    // points to this object.
    const engine::Vector3 centre = (main ? main : chosen.collider)->bounds().center;
    if (Manager* hub = Hub(); hub && hub->inputManager)
      hub->inputManager->SetCurorSnapped(true, camera.WorldToScreenPoint(centre));
  }
  mouseRaycastHit = chosen;
  return true;
}

// Translates a hit into hover object, collider and position according to the collider's tag. Tags
// without a case of their own, such as the floor, take the hit as it is.
void Player_Navigation::InterpretHit(const engine::RaycastHit& rayHit) {
  engine::Transform* hitObject = rayHit.transform();
  engine::Collider* collider = rayHit.collider;
  const std::string& tag = collider->gameObject().tag();
  if (tag == "Bone") {
    // A bone stands for the whole character, so the root becomes the hover object while the
    // collider still tells which part was hit.
    SetHover(&hitObject->root(), collider, rayHit.point);
  } else if (tag == "Collision") {
    if (ExactlyUp(rayHit.normal)) {
      ClearHover();
    } else {
      SetHover(hitObject, collider, rayHit.point);
      const Manager* hub = Hub();
      // A hit within the safe area of a closed door moves the hover position to that door's
      // nearest trigger. The hover object stays the collision itself, and the search ends at the
      // first door that matches.
      for (const auto& door : hub ? hub->allDoorsList : std::vector<engine::Ref<Obj>>{}) {
        if (!door) continue;
        const auto state = door->doorProperties.doorState;
        if ((state == Obj::DoorState::Closed || state == Obj::DoorState::ForceClosed) &&
            door->doorProperties.IsPosInsideDoorSafeArea(rayHit.point)) {
          if (const engine::Transform* trigger = door->doorProperties.GetClosestDoorTriggerToPos(rayHit.point))
            hoverPosition = trigger->position();
          break;
        }
      }
    }
  } else if (tag == "Object") {
    // An earlier pick by TouchAssist replaces the ray's hit for the few small objects named in
    // TapPickWins. If neither yields an object, the hover is cleared so that no collider remains
    // without one.
    if (tapObject && TapPickWins(*tapObject)) SetHover(tapObject.get(), tapCollider.get(), tapPosition);
    else SetHover(GetObjectFromRaycastHit(hitObject), collider, rayHit.point);
    if (!hoverObject) ClearHover();
  } else {
    SetHover(hitObject, collider, rayHit.point);
  }
  // Runs after the tag cases because it corrects the position they have set, turning a floor hit
  // into one that is valid for the player.
  if (hoverCollider && hoverCollider->gameObject().CompareTag("Floor") && playerProperties)
    hoverPosition = ToolsActors::GetValidFloorPosFromPoint(Hub(), *playerProperties, hoverPosition, false);
}

// Looks around the touch for a snappable object and keeps it in the tap fields, which InterpretHit
// consults later. It does not change the current hover.
void Player_Navigation::TouchAssist(const engine::Ray& ray, int mask, engine::Camera& camera) {
  const engine::Vector3 touch = Input_Manager::inputPlayerAction->rawPosition;
  const float nearPlane = camera.nearClipPlane();
  const engine::Vector3 left = camera.ScreenToWorldPoint({touch.x, touch.y, nearPlane});
  const engine::Vector3 right = camera.ScreenToWorldPoint(
      {touch.x + static_cast<float>(PlatformMobile::InchesToPixels(touchAssistInches)), touch.y, nearPlane});
  // Turns a finger's width into world units: if the inches come to 30 pixels, a touch at x 100 is
  // projected at 100 and 130, and the gap between both points on the near plane is the radius.
  const float radius = (right - left).magnitude();
  const int count = engine::Physics::SphereCastNonAlloc(ray.origin, radius, ray.direction,
                                                        std::span(mouseRaycastResults), rayLength, mask);
  int best = -1;
  float bestSqr = 0.0f;
  engine::Transform* bestObject = nullptr;
  for (int i = 0; i < count; ++i) {
    const engine::RaycastHit& candidate = mouseRaycastResults[static_cast<std::size_t>(i)];
    engine::Transform* object = nullptr;
    Obj* properties = nullptr;
    if (!candidate.collider || !IsObjectSnappable(candidate.transform(), object, properties)) continue;
    const float sqr = SqrToBoundsCentre(candidate);
    if (best >= 0 && sqr < bestSqr) return;  // two near candidates: no pick this touch
    if (best < 0) {
      best = i;
      bestSqr = sqr;
      bestObject = object;
    }
  }
  // Without a candidate the tap fields keep their earlier values.
  if (best < 0) return;
  const engine::RaycastHit& chosen = mouseRaycastResults[static_cast<std::size_t>(best)];
  tapObject = bestObject;
  tapPosition = chosen.point;
  tapCollider = chosen.collider;
  tapLocation = RoomOf(chosen.point);
}

// Chooses between the search by distance for a touch over the inventory and the ray for everything
// else. On the ray path, a gamepad snap is tried first and a plain raycast second, and both end in
// InterpretHit.
void Player_Navigation::DefineHoverObject() {
  if (!currentHoverCam || !Input_Manager::inputPlayerAction) return;
  const auto& key = *Input_Manager::inputPlayerAction;
  const Manager* hub = Hub();
  const Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  const auto mode = Input_Manager::currentInputMode;
  const bool overInventory = IsOverInventory();
  if (mode == Input_Manager::InputMode::Touch && overInventory) {
    HoverOverInventory();
  } else {
    const int mask = RaycastMask();
    engine::Camera* rayCamera = GamePadCursorSnappingInventory && overInventory && cams && cams->inventoryCam
                                    ? cams->inventoryCam.get()
                                    : currentHoverCam.get();
    const engine::Ray ray = rayCamera->ScreenPointToRay(key.rawPosition);
    const bool mainActive = cams && cams->currentActiveCam && cams->currentActiveCam == cams->mainCam;
    // Snapping is off while an object is selected, so a dragged item follows the cursor freely.
    // Outside the inventory it also needs the main camera to be the active one.
    const bool snapping = DoGamePadCursorSnapping && mode == Input_Manager::InputMode::Gamepad && hub &&
                          hub->inputManager && hub->inputManager->gamePadMode == Input_Manager::GamePadMode::Pointer &&
                          !selectedObject &&
                          ((GamePadCursorSnappingInventory && overInventory) || (!overInventory && mainActive));
    bool found = snapping && GamePadSnapping(ray, mask, *rayCamera);
    if (!found) {
      // Reached when snapping is off as well as when it found nothing, so a cursor that was
      // snapped before is released in both cases.
      ClearGamePadSnap();
      found = engine::Physics::Raycast(ray, mouseRaycastHit, rayLength, mask);
    }
    if (found && mouseRaycastHit.collider) InterpretHit(mouseRaycastHit);
    else ClearHover();
    // Comes after InterpretHit, so the new pick takes effect from the next hit on, and only on the
    // press itself, not while the finger is held.
    if (mode == Input_Manager::InputMode::Touch && key.triggerDown && mainActive) TouchAssist(ray, mask, *rayCamera);
  }
  // Has to come last, since a door trigger or the floor correction may have moved hoverPosition
  // into another room.
  hoverLocation = RoomOf(hoverPosition);
}
