/*
 * Turns the pointer into a hovered object for the player each frame and decides whether input may
 * act on it. Update first settles which actor is being steered and whether that actor is active,
 * then finds the hover, corrects it for special objects, and only then passes control to the input
 * and inventory updates. Menus, debug windows and dialog replies stop that last step, but the
 * hover is still refreshed beneath them. Hover and selection are kept as separate state, so
 * clearing one leaves the other.
 */
#include "animation/Player_Navigation.h"
#include "animation/Player_NavigationRead.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "audio/ObjectType.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "camera/Camera_Controller.h"
#include "core/ToolsScenes.h"
#include "core/input/Input_Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Interactions.h"
#include "ui/GUI_MainMenu.h"
#include "ui/GUI_Object.h"
#include "world/Apartment_Manager.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

using Obj = Obj_Properties_Class;
using namespace PlayerNavigationRead;
using Location = Manager::currentLocation;

namespace {

// The kinds whose hover by touch is worth the cursor's tick.
bool TicksOnTouchHover(const Obj& object) {
  if (!object.gameObject().CompareTag("Object")) return false;
  const auto parent = object.pickUpProperties.currentParentType;
  // Has to come before the switch, which would otherwise accept every pick-up, including those
  // inside a container or in an actor's hand.
  if (object.objectClass == Obj::objectClassList::PickUp &&
      (parent == Obj::PickUpParent::Container || parent == Obj::PickUpParent::ActorHand))
    return false;
  switch (object.objectClass) {
    case Obj::objectClassList::Sit:
    case Obj::objectClassList::Container:
    case Obj::objectClassList::PickUp:
    case Obj::objectClassList::Door:
    case Obj::objectClassList::BoltLock:
      return true;
    case Obj::objectClassList::Static:
      return object.usableType == Obj::usableTypeList::Phone || object.usableType == Obj::usableTypeList::Peephole ||
             object.usableType == Obj::usableTypeList::Switch ||
             object.usableType == Obj::usableTypeList::ToiletFlush;
    default:
      return false;
  }
}

}  // namespace

// Falls back to a lookup while the cached reference is empty, for instance before Awake. The
// result can still be null, so callers check it.
Manager* Player_Navigation::Hub() const { return manager ? manager.get() : Manager::FindHub(); }

void Player_Navigation::Awake() {
  playerProperties = gameObject().GetComponent<Player_Properties>();
  playerInteractions = gameObject().GetComponent<Player_Interactions>();
  manager = Manager::FindHub();
  GamePadCursorSnappingInventory = Manager::activePlatform == Manager::ActivePlatform::NintendoSwitch;
}

void Player_Navigation::Start() {
  // Starts on the actor's own root, so the hover is not null before the first Update.
  hoverObject = &transform().root();
  hoverCollider = gameObject().GetComponent<engine::Collider>();
  // Set here, so any value given to the field before Start is overwritten.
  holdClickTime = 0.35f;
}

// Steers the wife or the cop only while the matching key is held; the wife wins if both are. On
// release the actor is this object again, so the next pass switches back.
void Player_Navigation::DebugOverlayPass() {
  Manager* hub = Hub();
  const Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
  auto held = [](const std::shared_ptr<Input_Manager::InputKey>& key) { return key && key->state; };
  engine::Transform* actor = &transform();
  if (input && hub->actorWife && held(input->inputControlWife)) actor = hub->actorWife.get();
  else if (input && hub->actorCop && held(input->inputControlCop)) actor = hub->actorCop.get();
  // Skips the component lookups while the actor is unchanged.
  if (playerProperties && &playerProperties->transform() == actor) return;
  playerProperties = actor->gameObject().GetComponent<Player_Properties>();
  playerInteractions = actor->gameObject().GetComponent<Player_Interactions>();
}

// The flag for the inventory area counts only while the inventory canvas is the current one.
bool Player_Navigation::IsOverInventory() const {
  const Manager* hub = Hub();
  return Inventory_Manager::currentCanvasType == Inventory_Manager::CanvasType::Inventory && hub &&
         hub->inventoryManager && hub->inventoryManager->inputOverInventoryArea;
}

void Player_Navigation::Update() {
  DebugOverlayPass();
  const ActorContent* content = playerProperties ? playerProperties->currentActorContent : nullptr;
  if (!content || !content->isActive) {
    // A level reset makes the actor inactive under its cutscene: no input
    // left over from the loop before.
    playerInputEnabled = false;
    return;
  }
  SetPlayerInputEnabledState();

  Manager* hub = Hub();
  const Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  const bool overInventory = IsOverInventory();
  currentHoverCam = cams ? (overInventory ? cams->inventoryCam.get() : cams->currentActiveCam.get()) : nullptr;

  // Both flags are rebuilt every frame, so they drop as soon as the drag ends. They are set only
  // for a gun or knife that the steered actor holds, dragged in the main or search camera and not
  // over the inventory.
  isChoosingGunTarget = false;
  isChoosingKnifeTarget = false;
  const Obj* dragged = secondarySelection ? ObjectOf(selectedObject.get()) : nullptr;
  if (dragged && cams && dragged->gameObject().CompareTag("Object") &&
      dragged->pickUpProperties.objParentContainer.get() == &playerProperties->transform() &&
      currentHoverCam.get() != cams->inventoryCam.get() && cams->currentActiveCam &&
      (cams->currentActiveCam == cams->mainCam || cams->currentActiveCam == cams->searchActorCam)) {
    isChoosingGunTarget = dragged->usableType == Obj::usableTypeList::Gun;
    isChoosingKnifeTarget = dragged->usableType == Obj::usableTypeList::Knife;
  }

  // Remembered before the hover is worked out again, so the tick sounds on a change and not on
  // every frame of a long touch.
  engine::Transform* oldHover = hoverObject.get();
  DefineHoverObject();
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Touch && hoverObject.get() != oldHover) {
    SFX_Interactions* sfx = SFX_Interactions::FromHub();
    if (const Obj* hovered = ObjectOf(hoverObject.get()); hovered && sfx && TicksOnTouchHover(*hovered))
      sfx->PlayObjectWorldEventInstance(ToolsAudio::eventCursor, TrackID::CursorHoverItem, ObjectType::Inventory,
                                        hoverPosition);
  }
  // Runs before the early returns below, so the corrected hover stays up to date while a menu
  // blocks input.
  HoverCorrections();

  if (!hub) return;
  if (hub->guiMainMenu && hub->guiMainMenu->IsShowing()) return;
  if (const GUI_Debug* debug = hub->guiDebug.get();
      debug && (debug->showDebugUI || debug->showDialogDebugUI || debug->showLogMarkerDebugUI))
    return;
  if (Inventory_Manager::currentCanvasType == Inventory_Manager::CanvasType::Debug ||
      Inventory_Manager::currentCanvasType == Inventory_Manager::CanvasType::SkipDialog)
    return;
  // While replies are on display, neither the player's input nor the inventory is updated here.
  if (playerInteractions && playerInteractions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog &&
      playerInteractions->dialogInteractions &&
      playerInteractions->dialogInteractions->currentState == Dialog_Interactions::DialogStates::DisplayingReplies)
    return;
  PlayerInputUpdate();
  if (hub->inventoryManager) hub->inventoryManager->UpdateInventoryManager();
}

// Replaces the raw hover with the object the player should be dealing with. The order matters,
// since later steps look at what earlier ones have put in place.
void Player_Navigation::HoverCorrections() {
  Manager* hub = Hub();
  if (!hub || !hoverObject) return;
  const Camera_Controller* cams = hub->cameraController.get();
  const Player_Interactions* executor = playerInteractions.get();
  if (ToolsScenes::activeSceneType == SceneType::Apartment && hub->apartmentManager) {
    const Apartment_Manager& apartment = *hub->apartmentManager;
    Obj* hovered = ObjectOf(hoverObject.get());
    if (secondarySelection) {
      // An item dragged onto the flush is meant for the toilet it belongs to.
      if (hovered && hovered->baseDescription.objectID == ObjectID::ToiletFlush &&
          hovered->toiletFlushVariables.parentToilet)
        hoverObject = &hovered->toiletFlushVariables.parentToilet->transform();
      const bool usingDrawer = executor && executor->currentPlayerIdle == PlayerActionIdles::UsingContainer &&
                               Is(executor->currentPlayerIdleObject.get(), apartment.objDrawer);
      // A dragged item goes to the surface of the drawer, unless the actor is already using that
      // drawer. Without a drag the swap goes the other way, from surface to drawer.
      if (Is(hoverObject.get(), apartment.objDrawer) && apartment.objDrawerDropSurface && !usingDrawer)
        hoverObject = &apartment.objDrawerDropSurface->transform();
    } else if (Is(hoverObject.get(), apartment.objDrawerDropSurface) && apartment.objDrawer) {
      hoverObject = &apartment.objDrawer->transform();
    }
    // In the main camera the bathroom vent gives way to the cabinet; in other cameras it can be
    // hovered itself.
    if (Is(hoverObject.get(), apartment.objVent_Bathroom) && apartment.objCabinet && cams && cams->currentActiveCam &&
        cams->currentActiveCam == cams->mainCam)
      hoverObject = &apartment.objCabinet->transform();
    // Looked up again, because the swaps above may have changed the hover.
    hovered = ObjectOf(hoverObject.get());
    // Items inside a container can be hovered only in the secondary camera. Elsewhere the hover
    // moves to the container while the actor is opening or closing it, and is cleared otherwise.
    if (hovered && hovered->objectClass == Obj::objectClassList::PickUp &&
        hovered->pickUpProperties.currentParentType == Obj::PickUpParent::Container &&
        !(cams && cams->currentActiveCam && cams->currentActiveCam == cams->secondaryCam)) {
      engine::Transform* container = hovered->pickUpProperties.objParentContainer.get();
      const PlayerActions state =
          executor ? executor->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
      // Without an executor the state is Idle, so the test fails before executor is dereferenced.
      const bool working = (state == PlayerActions::OpeningContainer || state == PlayerActions::ClosingContainer) &&
                           container && executor->activeAction->selectedObject.get() == container;
      if (working) hoverObject = container;
      else ClearHover();
    }
  }
  // While the actor is outside the apartment, objects in its inner rooms cannot be hovered, except
  // for the front door.
  if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && hub->apartmentAloneManager && playerProperties &&
      hoverObject && !playerProperties->isInsideApartment->state &&
      !Is(hoverObject.get(), hub->apartmentAloneManager->doorFront) &&
      (hoverLocation == Location::Bathroom || hoverLocation == Location::Bedroom ||
       hoverLocation == Location::Kitchen || hoverLocation == Location::Closet))
    ClearHover();
}

void Player_Navigation::SetHover(engine::Transform* object, engine::Collider* collider,
                                 const engine::Vector3& position) {
  hoverObject = object;
  hoverCollider = collider;
  hoverPosition = position;
}

// hoverPosition keeps its last value, so it means something only while hoverObject is set.
void Player_Navigation::ClearHover() {
  hoverObject = nullptr;
  hoverCollider = nullptr;
}

// Uses the fixed-step clock, so anything compared with this time must be read from the same clock.
void Player_Navigation::ResetLastMouseButtonDownTime() { getMouseButtonDownTime = engine::Time::fixedTime(); }

// Drops selection, drag and snap slot together, so no half-finished drag remains. The hover is not
// touched, and clearing secondarySelection also keeps the gun and knife flags off in the next
// Update.
void Player_Navigation::ResetMouseClick() {
  smoothSnap = false;
  draggedSelectedObject = nullptr;
  snappedObjectSlot.Clear();
  selectedObject = nullptr;
  secondarySelection = false;
  mouseButtonDown = false;
}
