/*
 * Animation clips call into this component by event name, and each handler acts on the object in
 * parentObjProperties. Sounds go to the container's own player or to the hub's, while the other
 * handlers hide container contents, remove a flushed object or break a door's lock. Without a
 * parent, sounds still play on this object, but the other handlers change nothing in the world.
 */
#include "world/Obj_Anim_Interactions.h"

#include "actions/Player_Interactions.h"

#include <string>

#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "audio/ObjectType.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

// The strings must match the event names keyed in the clips. Only PlaySfx reads the event's string
// parameter, as the name of the sound.
Obj_Anim_Interactions::Obj_Anim_Interactions() {
  OnAnimationEvent("PlaySfx", [this](const engine::AnimationEvent& e) { PlaySfx(e.stringParameter); });
  OnAnimationEvent("ContainerClosed", [this](const engine::AnimationEvent&) { ContainerClosed(); });
  OnAnimationEvent("RemoveFromWorld", [this](const engine::AnimationEvent&) { RemoveFromWorld(); });
  OnAnimationEvent("BreakLock", [this](const engine::AnimationEvent&) { BreakLock(); });
}

void Obj_Anim_Interactions::Awake() {
  manager = Manager::FindHub();
  if (!parentObjProperties)
    engine::Debug::Log("Obj_Anim_Interactions " + gameObject().name() + " does not have a objProperties parent!");
}

void Obj_Anim_Interactions::PlaySfx(std::string_view oneShotEventName) {
  const OneShotEvent sound = ToolsAudio::GetOneShotEventFromString(oneShotEventName);
  if (sound == OneShotEvent::None) return;
  engine::GameObject* object = parentObjProperties ? &parentObjProperties->gameObject() : &gameObject();
  // A container's clips play through its own one-shot player.
  if (parentObjProperties && parentObjProperties->objectClass == Obj_Properties_Class::objectClassList::Container) {
    parentObjProperties->containerProperties.PlayOneShot(sound, object);
    return;
  }
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    sfx->PlayOneShotWorldEventInstance(sound, object, AudioObjecType::SfxWorld);
}

// Contents are hidden unless the current user's active action is OpeningContainer. No user, or a
// user without Player_Interactions, counts as not opening.
void Obj_Anim_Interactions::ContainerClosed() {
  if (!parentObjProperties) return;
  auto& block = parentObjProperties->containerProperties;
  const engine::Transform* user = block.currentUser.get();
  const auto* executor = user ? user->gameObject().GetComponent<Player_Interactions>() : nullptr;
  // A user opening it again meanwhile keeps the contents in sight.
  if (executor && executor->activeActionInteraction.activePlayerAction == PlayerActions::OpeningContainer) return;
  block.SetContainerContentsState(false);
}

// Only the first child is taken, so further children stay where they are. An empty list, a null
// first entry or a child without object properties ends the call quietly.
void Obj_Anim_Interactions::RemoveFromWorld() {
  if (!parentObjProperties) return;
  const auto& children = parentObjProperties->containerProperties.currentChildren;
  if (children.empty() || !children.front()) return;
  auto* flushed = children.front()->gameObject().GetComponent<Obj_Properties_Class>();
  if (!flushed) return;
  auto& pickUp = flushed->pickUpProperties;
  // The sound starts before the object is removed and is placed at the parent's position, not the
  // object's own.
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    pickUp.audioInstance =
        sfx->PlayObjectWorldEventInstance(pickUp.audioObjectEventPath, TrackID::InventoryHighlight,
                                          ObjectType::Flushed, parentObjProperties->transform().position());
  flushed->RemoveObjectFromWorld(false);
}

void Obj_Anim_Interactions::BreakLock() {
  Obj_Properties_Class* door = parentObjProperties.get();
  // A missing parent and a door without a lock both end up as null here and share the error below,
  // which names the door if there is one.
  Obj_Properties_Class* lock = door ? door->doorProperties.doorLockObject.get() : nullptr;
  if (!lock) {
    Utilities::LogError("BreakLock() " + (door ? door->gameObject().name() : gameObject().name()) +
                        " does not have a doorLock assigned!");
    return;
  }
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // Vibration is optional: without a hub or input manager the lock still breaks.
  if (hub && hub->inputManager) hub->inputManager->VibrateController(Kestrune::Vibration::VibrationEventType::Door_Break);
  lock->boltLockProperties.BreakBoltLock();
}
