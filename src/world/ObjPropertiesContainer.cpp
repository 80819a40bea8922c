// Containers: drawers, cabinets, the fridge and the ventilation grids. Their
// animator plays in step with the user's clip; an interrupted opening runs
// backwards on a speed ramp; what lies inside shows only while open.
#include <cmath>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "audio/AudioObjecType.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Player.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"
#include "world/RefProbe_Manager.h"

namespace {

using Container = Obj_Properties_Class::containerPropertiesClass;
using CA = Obj_Properties_Class::ContainerAnimation;

// The integer selects the animation and the trigger asks the animator to move to it, so a caller
// needs both.
void Animate(engine::Animator* animator, CA animation) {
  if (!animator) return;
  animator->SetInteger("ContainerAnimation", static_cast<int>(animation));
  animator->SetTrigger("DoAction");
}

float PlaybackSpeed(const engine::AnimatorStateInfo& state) { return state.speed * state.speedMultiplier; }

// Run before PlaySound, which overwrites audioInstance; otherwise the handle of a sound still
// playing would be lost and it could no longer be stopped from here.
void StopSound(Container& c) {
  if (c.audioInstance) ToolsAudio::StopAudioEvent(*c.audioInstance, false);
}

void PlaySound(Container& c, TrackID track) {
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  if (c.audioObjectEventPath.empty() || !c.audioParent || !sfx) return;
  c.audioInstance = sfx->PlayObjectWorldEventInstance(c.audioObjectEventPath, track, c.audioParent.get());
}

}  // namespace

// Showing the contents does not depend on isOpenable. A container that cannot move, such as a grid
// already opened, still records its user and reveals what is inside, but plays no animation or
// sound.
void Container::OpenContainer(engine::Transform* user, Obj_Properties_Class* containerObject, SFX_Interactions*) {
  currentUser = user;
  StopSound(*this);
  if (isOpenable) {
    if (!isLocked) ResetReverseAnimSpeed();
    // The grid branch sets no currentAnimationUser, so its opening is not tied to the user's clip.
    // It also stops the sound, which is why the opening sound is started only after this block.
    if (containerObject && containerObject->baseDescription.objectID == ObjectID::VentilationGrid) {
      OpenVentilationGrid();
    } else {
      currentAnimationUser = user;
      Animate(objAnimator.get(), CA::Open);
    }
    isOpen = true;
    PlaySound(*this, TrackID::ContainerOpen);
  }
  SetContainerContentsState(true);
}

void Container::OpenVentilationGrid() {
  // Once opened the grid stays open until the loop resets it; a second
  // opening plays nothing.
  if (isOpenable) Animate(objAnimator.get(), CA::Open);
  StopSound(*this);
  isLocked = false;
  // From here on OpenContainer skips the animation, and CloseContainerInternal only hides the
  // contents and returns, so the grid stays physically open. ResetContainer sets the flag again.
  isOpenable = false;
}

void Container::CloseContainer(bool isRestarting, SFX_Interactions* sfxInteractions) {
  CloseContainerInternal(isRestarting, sfxInteractions, false, 0.0f);
}

void Container::CloseContainerReversed(bool isRestarting, SFX_Interactions* sfxInteractions, float multiplier) {
  CloseContainerInternal(isRestarting, sfxInteractions, true, multiplier);
}

void Container::CloseContainerInternal(bool isRestarting, SFX_Interactions*, bool reversed, float multiplier) {
  engine::Transform* user = currentUser.get();
  // Cleared in every case, while the local copy keeps the user for the closing animation further
  // down.
  currentUser = nullptr;
  StopSound(*this);
  if (!isOpenable) {
    SetContainerContentsState(false);
    return;
  }
  if (!isLocked) {
    if (reversed) {
      // The reversed close fires no trigger and sets no animation user. It only prepares the speed
      // ramp that ReverseAnimSpeedUpdate then works through step by step.
      SetReverseAnimTrigger(multiplier);
      // The seconds of the opening clip played decide the closing sound.
      float played = 0.0f;
      if (objAnimator) {
        const engine::AnimatorStateInfo state = objAnimator->GetCurrentAnimatorStateInfo(0);
        // A clip of 2 seconds at 0.5 has played 1 second and gets the normal closing sound; at
        // 0.25 it has played 0.5 and gets the fast one. Without an animator the value stays 0 and
        // the fast sound is chosen.
        played = state.normalizedTime * state.length;
      }
      PlaySound(*this, played > 0.75f ? TrackID::ContainerClose : TrackID::ContainerCloseFast);
    } else {
      ResetReverseAnimSpeed();
      // A restart closes with the fast clip and without a sound.
      if (isRestarting) {
        if (objAnimator) objAnimator->SetInteger("ContainerAnimation", static_cast<int>(CA::CloseFast));
      } else {
        if (objAnimator) objAnimator->SetInteger("ContainerAnimation", static_cast<int>(CA::Close));
        PlaySound(*this, TrackID::ContainerClose);
      }
      currentAnimationUser = user;
      if (objAnimator) objAnimator->SetTrigger("DoAction");
    }
  }
  // Also reached by a locked container, which skips animation and sound. The contents are not
  // hidden on this path, so they do not vanish while the door is still moving.
  isOpen = false;
}

void Container::SetContainerContentsState(bool shown) {
  if (doorContents) doorContents->SetActive(shown);
  if (bodyContents) bodyContents->SetActive(shown);
  // The probe renders after the contents are switched on, so that they appear in the reflection;
  // hiding them does not render it again. The children are refreshed in both cases, because their
  // visibility depends on the container.
  if (shown) RefreshReflectionProbe();
  for (const auto& child : currentChildren) {
    auto* object = child ? child->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
    if (object) object->UpdatePickUpObjectRenderProperties();
  }
}

// The playOneShot callback takes precedence when it is set. Without it the hub's sound service is
// used, and with neither the result is null, so callers must expect that.
std::shared_ptr<AudioObject> Container::PlayOneShot(OneShotEvent sound, engine::GameObject* at) const {
  if (playOneShot) return playOneShot(sound, at, AudioObjecType::SfxWorld);
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  return sfx ? sfx->PlayOneShotWorldEventInstance(sound, at, AudioObjecType::SfxWorld) : nullptr;
}

void Container::ResetContainer(const ObjBaseDescription& description) {
  SetContainerContentsState(false);
  isOpen = false;
  currentUser = nullptr;
  currentAnimationUser = nullptr;
  // Makes the grid ready for its one opening again. This comes before the last test, so a grid
  // counts as locked there and its motion speed is left alone.
  if (description.objectID == ObjectID::VentilationGrid) {
    isLocked = true;
    isOpenable = true;
  }
  Animate(objAnimator.get(), CA::CloseFast);
  if (isOpenable && !isLocked) ResetReverseAnimSpeed();
}

void Container::ResetReverseAnimSpeed() {
  useReverseAnimSpeed = false;
  startAnimSpeed = 0.0f;
  targetAnimSpeed = 0.0f;
  if (objAnimator) objAnimator->SetFloat("MotionSpeed", PlaybackSpeed(objAnimator->GetCurrentAnimatorStateInfo(0)));
}

// Takes the present speed as the start and its opposite as the target, so a clip running at 1 is
// slowed down, stopped and run back at -1. Without an animator a speed of 1 is assumed.
void Container::SetReverseAnimTrigger(float multiplier) {
  const float speed = objAnimator ? PlaybackSpeed(objAnimator->GetCurrentAnimatorStateInfo(0)) : 1.0f;
  startAnimSpeed = speed;
  targetAnimSpeed = -speed;
  reverseAnimSpeedMultiplier = multiplier;
  useReverseAnimSpeed = true;
}

void Container::ReverseAnimSpeedUpdate(float worldDeltaTime) {
  if (!useReverseAnimSpeed) return;
  const float nextTime =
      objAnimator && objAnimator->IsInTransition(0) ? objAnimator->GetNextAnimatorStateInfo(0).normalizedTime : 0.0f;
  // With a multiplier of 2 the speed drops by 2 per second and needs one second from 1 to -1. The
  // last step may go slightly below the target, and the next call then writes the exact value. A
  // transition that is 0.9 through its next state cuts the ramp short.
  if (startAnimSpeed > targetAnimSpeed && nextTime < 0.9f) {
    startAnimSpeed -= worldDeltaTime * reverseAnimSpeedMultiplier;
    if (objAnimator) objAnimator->SetFloat("MotionSpeed", startAnimSpeed);
    return;
  }
  if (objAnimator) objAnimator->SetFloat("MotionSpeed", targetAnimSpeed);
  useReverseAnimSpeed = false;
}

void Container::ContainerAnimationUpdate() {
  engine::Transform* user = currentAnimationUser.get();
  if (!user || !objAnimator) return;
  const auto* executor = user->gameObject().GetComponent<Player_Interactions>();
  const PlayerActions state = executor ? executor->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
  // An idle user, or one without Player_Interactions, is dropped, and the container finishes at
  // its own pace. Other actions simply wait with the user kept.
  if (state == PlayerActions::Idle) {
    currentAnimationUser = nullptr;
    return;
  }
  if (state != PlayerActions::OpeningContainer && state != PlayerActions::ClosingContainer) return;
  // A transition under way (to the close) is left to run.
  if (objAnimator->IsInTransition(0)) return;
  const engine::AnimatorStateInfo current = objAnimator->GetCurrentAnimatorStateInfo(0);
  // A container at rest has nothing to follow. GenerateIdleStatesList must have run before, or no
  // state is recognised as idle.
  if (IsIdleState(current.fullPathHash)) return;
  const AnimController* control = executor->animController.get();
  const engine::Animator* userAnimator = control ? control->anim.get() : nullptr;
  // Only the user's action clip leads; before it begins the container runs on.
  if (!userAnimator || control->actionAnimState != ActionAnimationState::StartAction) return;
  const engine::AnimatorStateInfo userState = userAnimator->IsInTransition(0) ? userAnimator->GetNextAnimatorStateInfo(0)
                                                                              : userAnimator->GetCurrentAnimatorStateInfo(0);
  // Jumps to the same fraction of the clip that the user has reached, so 0.4 there is 0.4 here
  // even when the two clips differ in length. During a transition the user's incoming clip is
  // read.
  objAnimator->Play(current.fullPathHash, 0, userState.normalizedTime);
}

// The light is on between 3 and 90 degrees, both excluded. A yaw of -10 is first turned into 350
// and counts as closed. The stored state limits the switch and the probe rendering to actual
// changes.
void Container::FridgeInteriorLightUpdate() {
  if (!objAnimator) return;
  float yaw = std::fmod(objAnimator->transform().localEulerAngles().y, 360.0f);
  if (yaw < 0.0f) yaw += 360.0f;
  const int on = yaw > 3.0f && yaw < 90.0f ? 1 : 0;
  if (on == interiorLightState_) return;
  interiorLightState_ = on;
  if (interiorLights) interiorLights->SetActive(on == 1);
  RefreshReflectionProbe();
}

void Container::RefreshReflectionProbe() {
  if (reflectionProbe) reflectionProbe->RenderStaticReflectionProbe();
}

// The lights need a current user too, so asking for them on a container nobody is using turns them
// off.
void Container::RefreshInteriorLight(bool state) {
  if (interiorLights) interiorLights->SetActive(state && currentUser);
}

void Container::GenerateIdleStatesList() {
  allIdleStates = {engine::Animator::StringToHash("Base Layer.Idle_Open"),
                   engine::Animator::StringToHash("Base Layer.Idle_Closed")};
}

bool Container::IsIdleState(int32_t hash) const {
  for (int32_t idle : allIdleStates)
    if (idle == hash) return true;
  return false;
}

// ---- the object's step

void Obj_Properties_Class::ContainerUpdate(float worldDeltaTime) {
  containerPropertiesClass& c = containerProperties;
  if (baseDescription.objectID == ObjectID::Fridge) c.FridgeInteriorLightUpdate();
  // One pass over the children notes whether any gives light, by an active phone screen or a
  // burning candle, and whether the watch is among them. The order of the children does not
  // matter, since the results are used only after the loop.
  if (baseDescription.objectID == ObjectID::VentilationGrid) {
    bool light = false;
    bool watch = false;
    for (const auto& child : c.currentChildren) {
      const auto* object = child ? child->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
      if (!object) continue;
      const bool screenOn = object->usableType == usableTypeList::Phone && object->phoneVariables.screenIsActive;
      const bool candleLit = object->baseDescription.objectID == ObjectID::Candle && object->candleVariables.isOn;
      light = light || screenOn || candleLit;
      watch = watch || object->baseDescription.objectID == ObjectID::Watch;
    }
    // Read by ClockObjectUpdates to choose between the black and the coloured watch.
    c.lightInBathroomVent = light;
    Manager* hub = manager.get();
    Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
    // The knowledge is granted once, as soon as watch and light are in the vent together; the
    // state test stops it from being given again on later steps. A non-null story means hub is
    // non-null as well.
    if (watch && light && story && story->foundTheWatch && !story->foundTheWatch->state && hub->knowledgeInteractions)
      hub->knowledgeInteractions->GetKnowledge(story->foundTheWatch);
  }
  c.ReverseAnimSpeedUpdate(worldDeltaTime);
  c.ContainerAnimationUpdate();
}
