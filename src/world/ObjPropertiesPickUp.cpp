// The one road by which a pick-up changes parent, and how it is drawn, touched
// and heard wherever it is.
#include <algorithm>
#include <string>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/TrackID.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "narrative/Dialog_Interactions.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/ToolsObject.h"

namespace {

using PickUpParent = Obj_Properties_Class::PickUpParent;

// A null transform matches no tag, so callers may pass the null container of an object that lay on
// the floor.
bool HasTag(const engine::Transform* transform, const char* tag) {
  return transform && transform->gameObject().CompareTag(tag);
}

// The object a slot belongs to: on the slot's parent, else named by the slot's pointer.
Obj_Properties_Class* SlotOwner(engine::Transform* slot) {
  // An owner on the parent wins over the slot's pointer. With neither, the result is null and the
  // caller records no container.
  engine::Transform* parent = slot->parent();
  if (Obj_Properties_Class* owner = parent ? parent->gameObject().GetComponent<Obj_Properties_Class>() : nullptr)
    return owner;
  const auto* pointer = slot->gameObject().GetComponent<Obj_Properties_Pointer>();
  return pointer ? pointer->parentObjectProperties.get() : nullptr;
}

// Erases one entry at most and ignores a missing item. This matters when an object moves between
// two slots of one owner: the setup adds a second entry, then the removal takes one away, leaving
// exactly one.
void RemoveOnce(Obj_Properties_Class::TransformList& list, const engine::Transform* item) {
  auto found = std::find_if(list.begin(), list.end(), [item](const engine::Ref<engine::Transform>& t) { return t.get() == item; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

// The parent container can be an actor or another object. The tag tells them apart, and null means
// there is no actor inventory to update.
Player_Properties* Obj_Properties_Class::ActorOfContainer(engine::Transform* container) const {
  return HasTag(container, "Character") ? container->gameObject().GetComponent<Player_Properties>() : nullptr;
}

// Any type other than Container selects the drop surface list, so callers pass only Container or
// DropSurface. A null owner, or one without object properties, changes nothing.
void Obj_Properties_Class::SetOwnerChildren(engine::Transform* owner, PickUpParent type, bool add) {
  Obj_Properties_Class* object = owner ? owner->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  if (!object) return;
  TransformList& children = type == PickUpParent::Container ? object->containerProperties.currentChildren
                                                            : object->dropSurfaceProperties.currentChildren;
  if (add) children.push_back(&transform());
  else RemoveOnce(children, &transform());
}

// Picks the first available slot of the target and hands it to the overload below, which does the
// move. Being there already, or finding no slot, is logged and leaves the object as it was.
void Obj_Properties_Class::UpdatePickUpParent(Obj_Properties_Class* newPickUpParent) {
  if (!newPickUpParent) return;
  const std::string& name = gameObject().name();
  const std::string& parentName = newPickUpParent->gameObject().name();
  if (pickUpProperties.objParentContainer.get() == &newPickUpParent->transform()) {
    engine::Debug::LogWarning("UpdatePickUpParent(" + name + "): Object already parented to selected pickUpParent (" +
                              parentName + ")!");
    return;
  }
  const TransformList slots = ToolsObject::GetAvailableSlotList(this, newPickUpParent);
  if (slots.empty() || !slots.front()) {
    engine::Debug::LogError("UpdatePickUpParent(" + name + "): Selected pickUpParent (" + parentName +
                            ") doesn't have any available slots!");
    return;
  }
  UpdatePickUpParent(slots.front().get());
}

// Moves the object in a fixed order: note the old parent, play the sound, set up the new parent by
// the slot's tag, then take the object off the old owner's books and refresh its rendering. The
// tag must be Floor, Slot_Object, Slot_Actor or Bone for the parent to change.
void Obj_Properties_Class::UpdatePickUpParent(engine::Transform* newParentDropSlot) {
  if (!newParentDropSlot) return;
  // An inventory slot outside the four actors' inventories has no owner: the object stays.
  if (HasTag(newParentDropSlot, "Slot_Actor") && !GetSlotParentActor(newParentDropSlot)) {
    Utilities::LogError("UpdatePickUpParent(" + gameObject().name() + "): Slot " + newParentDropSlot->gameObject().name() +
                        " is not an inventory slot of an actor (Player_UI, Wife_UI, Cop_UI or Father_UI)!");
    return;
  }
  pickUpProperties.pickUpActionUser = nullptr;
  // Noted before the setup methods overwrite both fields; the sound and the old owner's clean-up
  // below depend on them.
  engine::Transform* previousContainer = pickUpProperties.objParentContainer.get();
  const PickUpParent previousType = pickUpProperties.currentParentType;

  const bool toBone = HasTag(newParentDropSlot, "Bone");
  const bool fromHand = previousType == PickUpParent::ActorHand;
  // From a hand, a move is heard unless it goes to an inventory slot. Hand to floor is audible,
  // while inventory to floor is not. Floor to bone passes this test but is muted by the next one,
  // as is every move in the Office scene.
  const bool audible = (fromHand && !HasTag(newParentDropSlot, "Slot_Actor")) || (toBone && !fromHand) ||
                       (previousType == PickUpParent::ActorUI && HasTag(newParentDropSlot, "Slot_Object"));
  const bool silent = (previousType == PickUpParent::Floor && toBone) || ToolsScenes::activeSceneType == SceneType::Office;
  // Must come before the setup, since a pick-up sound is placed where the object still lies.
  if (audible && !silent) SetAndPlayPickUpObjectAudio(previousContainer, previousType, newParentDropSlot);

  if (HasTag(newParentDropSlot, "Floor")) {
    SetupPickUpObjectOnFloorProperties(newParentDropSlot);
  } else if (HasTag(newParentDropSlot, "Slot_Object")) {
    SetupPickUpContainerParentProperties(newParentDropSlot);
  } else if (HasTag(newParentDropSlot, "Slot_Actor")) {
    SetupPickUpActorParentProperties(newParentDropSlot);
  } else if (toBone) {
    // The container recorded for a bone is the root of the actor's hierarchy, because
    // ActorOfContainer looks for the tag and Player_Properties there and not on the bone.
    engine::Transform& root = newParentDropSlot->root();
    Player_Properties* actor = root.gameObject().GetComponent<Player_Properties>();
    if (!actor) {
      Utilities::LogError("UpdatePickUpParent(" + gameObject().name() + "): Bone " + newParentDropSlot->gameObject().name() +
                          " is not a bone of an actor!");
      return;
    }
    pickUpProperties.objParentContainer = &root;
    pickUpProperties.objParentSlot = nullptr;
    basicProperties.currentHotspot = actor->currentHotspot;
    // The spine carries the object on the body at a fixed local pose, with no inventory entry
    // added. Any other bone of the actor is treated as a hand.
    if (newParentDropSlot == actor->boneSpine.get()) {
      transform().SetParent(newParentDropSlot, true);
      transform().SetLocalPosition({-0.1429984f, -0.2110028f, -0.04800704f});
      transform().SetLocalRotation(engine::Quaternion::Euler(65.805f, -97.20901f, -6.963f));
      pickUpProperties.currentParentType = PickUpParent::ActorBody;
    } else {
      transform().SetParent(newParentDropSlot, false);
      // The parent, container and type must all be set before the alignment, which returns early
      // unless the type is ActorHand and finds the left hand by comparing the object's parent.
      pickUpProperties.currentParentType = PickUpParent::ActorHand;
      AlignUsingBoneHandSnapOffset();
      actor->UpdateInventory(this, Player_Properties::InventoryUpdateType::Add);
    }
  }

  if (Player_Properties* previousActor = ActorOfContainer(previousContainer)) {
    const bool wasHeld = previousType == PickUpParent::ActorUI || previousType == PickUpParent::ActorHand;
    const bool sameOwner = pickUpProperties.objParentContainer.get() == previousContainer;
    const bool stillHeld = pickUpProperties.currentParentType == PickUpParent::ActorUI ||
                           pickUpProperties.currentParentType == PickUpParent::ActorHand;
    // An actor loses the object when it goes to someone else or is no longer in slot or hand. Slot
    // to hand on the same actor removes nothing; slot to spine on the same actor does, because
    // ActorBody doesn't count as held.
    if (wasHeld && (!sameOwner || !stillHeld))
      previousActor->UpdateInventory(this, Player_Properties::InventoryUpdateType::Remove);
    UpdatePickUpObjectRenderProperties();
  } else if (previousType == PickUpParent::DropSurface) {
    SetOwnerChildren(previousContainer, PickUpParent::DropSurface, false);
    UpdatePickUpObjectRenderProperties();
  } else if (previousType == PickUpParent::Container) {
    SetOwnerChildren(previousContainer, PickUpParent::Container, false);
    auto* owner = previousContainer ? previousContainer->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
    if (owner) owner->containerProperties.RefreshReflectionProbe();
    UpdatePickUpObjectRenderProperties();
    // The render update has just set the layer, shader and visibility, which the refresh before it
    // came too early to take in.
    if (owner) owner->containerProperties.RefreshReflectionProbe();
  } else {
    UpdatePickUpObjectRenderProperties();
  }
}

// Takes the marker's position but only its yaw, so the object lies level: marker angles of (10,
// 90, 5) give (0, 90, 0). On the floor it has neither container nor slot, and a phone or clock
// sounds from itself again.
void Obj_Properties_Class::SetupPickUpObjectOnFloorProperties(engine::Transform* goToMarkerTransform) {
  const engine::Vector3 position = goToMarkerTransform->position();
  const float yaw = goToMarkerTransform->eulerAngles().y;
  transform().SetParent(nullptr, true);
  transform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  transform().SetPosition(position);
  pickUpProperties.objParentContainer = nullptr;
  pickUpProperties.objParentSlot = nullptr;
  // Looked up from the new position, so the object must already have been moved.
  basicProperties.currentHotspot = ToolsObject::GetSelectedPosHotspot(transform().position());
  pickUpProperties.currentParentType = PickUpParent::Floor;
  if (usableType == usableTypeList::Phone) SetPhoneRingAudioParent(&gameObject());
  if (usableType == usableTypeList::Clock) SetClockVoicesAudioParent(&gameObject());
}

// Records the owning object as container and the slot separately. A phone or clock leaving an
// actor gets its own object back as sound parent, even if the slot has no owner.
void Obj_Properties_Class::SetupPickUpContainerParentProperties(engine::Transform* slot) {
  transform().SetParent(slot, true);
  transform().SetPositionAndRotation(slot->position(), slot->rotation());
  Obj_Properties_Class* owner = SlotOwner(slot);
  pickUpProperties.objParentContainer = owner ? &owner->transform() : nullptr;
  pickUpProperties.objParentSlot = slot;
  if (usableType == usableTypeList::Phone) SetPhoneRingAudioParent(&gameObject());
  if (usableType == usableTypeList::Clock) SetClockVoicesAudioParent(&gameObject());
  if (!owner) return;
  basicProperties.currentHotspot = owner->basicProperties.currentHotspot;
  // The slot's tag is the same for furniture surfaces and containers, so the owner's class decides
  // the parent type and which child list gains the object. Removal from the old list follows in
  // UpdatePickUpParent.
  if (owner->objectClass == objectClassList::DropSurface) {
    pickUpProperties.currentParentType = PickUpParent::DropSurface;
    SetOwnerChildren(&owner->transform(), PickUpParent::DropSurface, true);
  } else if (owner->objectClass == objectClassList::Container) {
    pickUpProperties.currentParentType = PickUpParent::Container;
    SetOwnerChildren(&owner->transform(), PickUpParent::Container, true);
    owner->containerProperties.RefreshReflectionProbe();
  }
}

// Puts the object in an inventory slot with the actor, not the slot, as its container. Sounds
// attach to the pelvis bone, or to the actor's own object if that bone is missing.
void Obj_Properties_Class::SetupPickUpActorParentProperties(engine::Transform* actorFreeSlot) {
  engine::Transform* actor = GetSlotParentActor(actorFreeSlot);
  if (!actor) return;
  transform().SetParent(actorFreeSlot, true);
  SnapToParentSlot(actorFreeSlot);
  Player_Properties* properties = actor->gameObject().GetComponent<Player_Properties>();
  pickUpProperties.objParentContainer = actor;
  pickUpProperties.objParentSlot = actorFreeSlot;
  basicProperties.currentHotspot = properties ? properties->currentHotspot : nullptr;
  pickUpProperties.currentParentType = PickUpParent::ActorUI;
  if (properties) properties->UpdateInventory(this, Player_Properties::InventoryUpdateType::Add);
  // A carried phone rings, and a carried watch whispers, from its bearer.
  engine::GameObject* bearer =
      properties && properties->bonePelvis ? &properties->bonePelvis->gameObject() : &actor->gameObject();
  if (usableType == usableTypeList::Phone) SetPhoneRingAudioParent(bearer);
  if (usableType == usableTypeList::Clock) SetClockVoicesAudioParent(bearer);
}

// The object must already be a child of the slot, because the offsets below are in the slot's
// local space. They apply only to the player's slots in the Apartment scene; elsewhere the object
// sits exactly on the slot.
void Obj_Properties_Class::SnapToParentSlot(engine::Transform* slot) {
  transform().SetPositionAndRotation(slot->position(), slot->rotation());
  if (ToolsScenes::activeSceneType != SceneType::Apartment || !manager) return;
  if (GetSlotParentActor(slot) != manager->actorPlayer.get() || !manager->actorPlayer) return;
  const Apartment_Manager* apartment = manager->apartmentManager.get();
  // Replaces the local position and keeps the slot's rotation, moving the knife 0.03 and a mug
  // 0.06 along the slot's own z axis.
  if (apartment && apartment->objKnifeCop.get() == this) transform().SetLocalPosition({0.0f, 0.0f, 0.03f});
  else if (usableType == usableTypeList::Mug) transform().SetLocalPosition({0.0f, 0.0f, 0.06f});
}

// Finds the actor by the name of the slot's parent object, so renaming one of these four objects
// makes UpdatePickUpParent refuse its slots. Null also comes back when the hub has no such actor.
engine::Transform* Obj_Properties_Class::GetSlotParentActor(engine::Transform* slot) const {
  const engine::Transform* parent = slot ? slot->parent() : nullptr;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!parent || !hub) return nullptr;
  const std::string& name = parent->gameObject().name();
  if (name == "Player_UI") return hub->actorPlayer.get();
  if (name == "Wife_UI") return hub->actorWife.get();
  if (name == "Cop_UI") return hub->actorCop.get();
  if (name == "Father_UI") return hub->actorFather.get();
  return nullptr;
}

void Obj_Properties_Class::AlignUsingBoneHandSnapOffset() {
  if (pickUpProperties.currentParentType != PickUpParent::ActorHand || !pickUpProperties.objParentContainer) return;
  const Player_Properties* holder = ActorOfContainer(pickUpProperties.objParentContainer.get());
  const bool leftHand = holder && holder->boneLeftHand && transform().parent() == holder->boneLeftHand.get();
  engine::Transform* grip = pickUpProperties.boneHandSnapOffset.get();
  // A closed present being put on the dinner table is held by a separate grip for that animation.
  // Once opened, it uses the ordinary one.
  if (usableType == usableTypeList::Present && !presentVariables.isOpen && holder) {
    const auto* interactions = holder->gameObject().GetComponent<Player_Interactions>();
    if (interactions &&
        interactions->activeActionInteraction.activeActionAnim == PlayerActionAnims::DropObjectDinnerTable_Present)
      grip = presentVariables.boneHandTableSnapOffset.get();
  }
  // Comes last so that the left hand's grip overrides both the ordinary and the table grip.
  if (leftHand) grip = pickUpProperties.boneHandLeftSnapOffset.get();
  if (!grip) {
    engine::Debug::LogError("AlignUsingBoneHandSnapOffset(" + gameObject().name() + ") ERROR: MISSING a boneOffset for the " +
                            (leftHand ? "LEFT hand!" : "RIGHT hand!"));
    return;
  }
  // Applies the inverse of the grip's local pose, which brings the grip onto the bone's origin. An
  // unrotated grip at (0, 0.1, 0) puts the object at (0, -0.1, 0), so for a direct child at unit
  // scale the two cancel out.
  const engine::Quaternion q = engine::Quaternion::Inverse(grip->localRotation());
  transform().SetLocalRotation(q);
  transform().SetLocalPosition(q * -grip->localPosition());
}

// ---- how it is drawn and touched

void Obj_Properties_Class::UpdatePickUpObjectRenderProperties() {
  // Only ActorUI counts as inventory here. An object in a hand or on the body keeps the world
  // layer, the Standard shader and its shadow.
  const bool inInventory = pickUpProperties.currentParentType == PickUpParent::ActorUI;
  SetPickUpObjectLayer(inInventory ? kInventoryLayer : kWorldObjectLayer);
  const std::string shader = inInventory && manager ? manager->inventoryItemShader : std::string("Standard");
  for (const auto& renderer : pickUpProperties.rendererComponents) {
    if (!renderer) continue;
    if (engine::Material* material = renderer->material()) material->shader = shader;
    renderer->shadowCastingMode = inInventory ? engine::ShadowCastingMode::Off : engine::ShadowCastingMode::On;
  }
  if (usableType == usableTypeList::Candle && candleVariables.light) candleVariables.light->SetEnabled(!inInventory);
  bool visible = true;
  // The call returns the collider state and also fills in visible, so it has to run before
  // SetPickUpRenderState.
  const bool collidersOn = CollidersOnAndVisible(visible);
  SetCollidersState(collidersOn);
  SetPickUpRenderState(visible);
}

// Answers two questions at once: the return value says whether the object can be touched, and
// visible whether it is drawn. They can differ, as with an object in a hand that is seen but not
// touchable.
bool Obj_Properties_Class::CollidersOnAndVisible(bool& visible) const {
  visible = true;
  Manager* hub = manager.get();
  engine::Transform* player = hub ? hub->actorPlayer.get() : nullptr;
  const Player_Interactions* playerActions = player ? player->gameObject().GetComponent<Player_Interactions>() : nullptr;
  engine::Transform* owner = pickUpProperties.objParentContainer.get();
  switch (pickUpProperties.currentParentType) {
    case PickUpParent::Floor:
    case PickUpParent::ActorBody:
    case PickUpParent::DropSurface: return true;
    case PickUpParent::Container: {
      const auto* container = owner ? owner->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
      if (!container) return false;
      const auto& block = container->containerProperties;
      // Contents vanish only in a closed, openable container that hides them; other closed
      // containers still show theirs. Touching needs more: the player must be the container's
      // current user, and an openable one must be open.
      visible = !(block.isOpenable && block.hideContentsWhenClosed && !block.isOpen);
      return player && block.currentUser.get() == player && (!block.isOpenable || block.isOpen);
    }
    case PickUpParent::ActorUI: {
      bool shown = false;
      // The player's own items show except while reply choices are displayed in a dialog. Another
      // actor's items show only while the player is searching that very actor, and disappear as
      // soon as the action to stop searching begins.
      if (owner && owner == player) {
        const auto* dialog = player->gameObject().GetComponent<Dialog_Interactions>();
        const bool choosingReply = playerActions &&
                                   playerActions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog &&
                                   dialog && dialog->currentState == Dialog_Interactions::DialogStates::DisplayingReplies;
        shown = !choosingReply;
      } else if (owner && playerActions) {
        shown = playerActions->currentPlayerIdle == PlayerActionIdles::SearchingActor &&
                playerActions->currentPlayerIdleObject.get() == owner &&
                playerActions->activeActionInteraction.activePlayerAction != PlayerActions::StopSearchActor;
      }
      visible = shown;
      return shown;
    }
    case PickUpParent::ActorHand: {
      const auto* holder = ActorOfContainer(owner);
      const bool wife = holder && holder->actor == Manager::Actors::Wife;
      // A book or gun in the wife's hand stays touchable at all times. Anything else in a hand is
      // touchable only if the player holds it and is observing it.
      if (wife && (usableType == usableTypeList::Book || usableType == usableTypeList::Gun)) return true;
      return owner && owner == player && playerActions &&
             playerActions->currentPlayerIdle == PlayerActionIdles::ObservePickUpObject;
    }
    case PickUpParent::RemovedFromWorld: visible = false; return false;
  }
  return true;
}

// The object itself gets the layer even without a mesh parent; otherwise the parts under the mesh
// parent follow, so that the whole model is on one layer.
void Obj_Properties_Class::SetPickUpObjectLayer(int layer) {
  gameObject().SetLayer(layer);
  if (!pickUpProperties.meshParent) return;
  for (engine::Transform* part : pickUpProperties.meshParent->GetComponentsInChildren<engine::Transform>(true))
    part->gameObject().SetLayer(layer);
}

// Switches the mesh parent and not the object itself, so a hidden pick-up remains active.
void Obj_Properties_Class::SetPickUpRenderState(bool visible) {
  if (pickUpProperties.meshParent) pickUpProperties.meshParent->SetActive(visible);
}

void Obj_Properties_Class::SetCollidersState(bool enabled) {
  // Handcuffs switch the object that holds their colliders and leave the individual colliders in
  // the list untouched.
  if (usableType == usableTypeList::Handcuffs) {
    if (handcuffVariables.colliderParent) handcuffVariables.colliderParent->SetActive(enabled);
    return;
  }
  for (const auto& collider : allColliders)
    if (collider) collider->SetEnabled(enabled);
}

void Obj_Properties_Class::SetCollidersTriggerState(bool trigger) {
  for (const auto& collider : allColliders)
    if (collider) collider->SetIsTrigger(trigger);
}

void Obj_Properties_Class::AddCollidersToList(engine::Transform*, std::vector<engine::Ref<engine::Collider>>& list) {
  // Adds to the list without clearing it or checking for duplicates, so filling the same list
  // twice enters each collider twice.
  for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) list.push_back(collider);
}

// ---- the sound of a move

void Obj_Properties_Class::SetAndPlayPickUpObjectAudio(engine::Transform* previousParentContainer,
                                                       PickUpParent previousParentType,
                                                       engine::Transform* newParentDropSlot) {
  // The surface comes from both the old parent and the new slot, and goes to the sound call along
  // with the track.
  const ObjectType surface = ToolsObject::GetObjectSurfaceType(previousParentContainer, previousParentType, newParentDropSlot);
  TrackID track = TrackID::PickUp;
  engine::Vector3 position = transform().position();
  // Drops are heard at the destination slot. From hand to bone there is no track, so only a known
  // surface type lets a sound through. From an inventory slot the PickUp track plays at the
  // destination, and in the remaining cases at the object's present position.
  if (previousParentType == PickUpParent::ActorHand) {
    position = newParentDropSlot->position();
    if (HasTag(newParentDropSlot, "Floor") || HasTag(newParentDropSlot, "Slot_Object")) {
      track = TrackID::Drop;
    } else if (HasTag(newParentDropSlot, "Slot_Actor")) {
      track = TrackID::Drop;
      if (previousParentContainer) position = previousParentContainer->position();
    } else {
      track = TrackID::None;
    }
  } else if (previousParentType == PickUpParent::ActorUI) {
    position = newParentDropSlot->position();
  }
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  // Either a surface or a track is enough to play; only when both are None is the move silent.
  if ((surface == ObjectType::None && track == TrackID::None) || !sfx) return;
  pickUpProperties.audioInstance =
      sfx->PlayObjectWorldEventInstance(pickUpProperties.audioObjectEventPath, track, surface, position);
}
