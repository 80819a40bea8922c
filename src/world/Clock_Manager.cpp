/*
 * Turns the hands and rings of a clock by game time, by the player's pointer or by a cutscene.
 * InitializeClockManager has to run first: it binds the interpolations, picks the mode and fills
 * the snap angles, and Update does nothing until then. After that currentClockMode decides each
 * frame who writes the angles. SetClockTime and the cutscene step copy the minute hand's angle to
 * desiredManualHandAngle, so manual control takes over from where the hand stands. An
 * interpolation that has been started moves its part only in Cutscene mode.
 */
#include "world/Clock_Manager.h"

#include <cmath>

#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "core/save/ActorKnowledge.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DebugLines.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"

namespace {

// Also sets the part's local x and y angles to zero; a null part is skipped.
void SetLocalZ(engine::Transform* part, float z) {
  if (part) part->SetLocalEulerAngles({0.0f, 0.0f, z});
}

}  // namespace

void Clock_Manager::Update() {
  if (isInitialized) UpdateClockMode();
}

void Clock_Manager::InitializeClockManager(bool /*livedOfficeFlashback*/) {
  if (!ringInner || !ringMiddle || !ringOuter) Utilities::LogError("Clock_Manager is missing EDITOR set variables!");
  if (!isWorldObjectStatic) {
    if (!handMinutes || !handSeconds || !parentCamera || !handCollider || !frameCollider) {
      Utilities::LogError("Clock_Manager is missing EDITOR variables!");
    } else {
      // The list below holds pointers to these members, so the clock must stay where it is in
      // memory once they are bound.
      innerRingInterpolation = {&ringInner->transform(), ClockPartType::Ring};
      middleRingInterpolation = {&ringMiddle->transform(), ClockPartType::Ring};
      outerRingInterpolation = {&ringOuter->transform(), ClockPartType::Ring};
      handMinutesInterpolation = {handMinutes.get(), ClockPartType::HandMinutes};
      handSecondsInterpolation = {handSeconds.get(), ClockPartType::HandSeconds};
      dynamicAnimatedElements = {&innerRingInterpolation, &middleRingInterpolation, &outerRingInterpolation,
                                 &handMinutesInterpolation, &handSecondsInterpolation};
      for (auto* element : dynamicAnimatedElements) element->ResetClockHandInterpolationVariables();
    }
  }
  if (isWorldObject) {
    maskMouseRaycastClock = engine::LayerMask::GetMask({"MainMenu", "DynamicObjs"});
    currentClockMode = ClockModes::GameTime;
    if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
      // Manual mode leaves the minute hand to desiredManualHandAngle, so this one call gives both
      // the hand and that angle their starting value.
      SetClockTime(1800.0f, true, true, false);
      currentClockMode = ClockModes::Manual;
    }
  } else {
    maskMouseRaycastClock = engine::LayerMask::GetMask({"MainMenu"});
    currentClockMode = ClockModes::Cutscene;
  }
  officeTimeLoopAngle = 348.0f;
  DefineValidSnapAngles();
  isInitialized = true;
}

void Clock_Manager::DefineValidSnapAngles() {
  minuteSnapAngles.clear();
  // Steps of 6 degrees give 61 ascending entries: the 60 minutes of a dial, with the half turn in
  // twice. Having both ends lets 179 go to 180 and -179 to -180 without any wrapping.
  for (int angle = -180; angle <= 180; angle += 6) minuteSnapAngles.push_back(angle);
}

void Clock_Manager::SetClockTime(float selectedTime, bool updateMinutes, bool updateSeconds, bool isNegativeTime) {
  if (updateMinutes) SetLocalZ(handMinutes.get(), MinuteHandAngle(selectedTime, isNegativeTime));
  if (updateSeconds) SetLocalZ(handSeconds.get(), SecondHandAngle(selectedTime, isNegativeTime));
  // Read back from the hand rather than computed, so that it has the form localEulerAngles reports
  // and ManualClockHandControl finds nothing to turn.
  if (updateMinutes && handMinutes) desiredManualHandAngle = handMinutes->localEulerAngles().z;
}

// Lasts only while no mode writes the angles: in GameTime the next update sets both hands again.
void Clock_Manager::HideClockHands() {
  SetLocalZ(handMinutes.get(), 180.0f);
  SetLocalZ(handSeconds.get(), 180.0f);
}

void Clock_Manager::UpdateClockMode() {
  const float time = Story_World::scaledWorldTime;
  switch (currentClockMode) {
    case ClockModes::Cutscene:
      for (auto* element : dynamicAnimatedElements) {
        if (!element->activeAnimatedInterpolation) continue;
        element->InterpolationUpdate();
        // Read after the step, so the step that ends an interpolation also passes on its final
        // angle.
        if (element->clockPart == ClockPartType::HandMinutes && handMinutes)
          desiredManualHandAngle = handMinutes->localEulerAngles().z;
      }
      break;
    case ClockModes::GameTimeNegative: SetClockTime(time, true, true, true); break;
    case ClockModes::GameTime: SetClockTime(time, true, true, false); break;
    case ClockModes::Manual:
      if (isWorldObject) {
        if (ToolsScenes::activeSceneType != SceneType::ApartmentAlone) break;
        // The hand can be turned only while the clock's own camera is on; the second hand runs on
        // without it.
        if (parentCamera && parentCamera->enabled()) ManualClockHandControl();
        // Seconds only: updating the minutes here would overwrite the hand and the angle the
        // player has just chosen.
        SetClockTime(time, false, true, false);
      } else {
        if (ToolsScenes::activeSceneType == SceneType::Apartment ||
            ToolsScenes::activeSceneType == SceneType::ApartmentAlone)
          break;
        // Goes before the second hand, whose time is ten times the minute hand's angle: 36 degrees
        // gives 360.
        ManualClockHandControl();
        // The menu's second hand runs with the minute hand's world angle.
        if (handMinutes) SetClockTime(handMinutes->eulerAngles().z * 10.0f, false, true, false);
      }
      break;
    case ClockModes::Stopped: break;
  }
}

float Clock_Manager::NearestSnapAngle(float rawAngle) const {
  if (minuteSnapAngles.empty()) return rawAngle;
  float nearest = static_cast<float>(minuteSnapAngles.front());
  for (size_t i = 1; i < minuteSnapAngles.size(); ++i) {
    const float next = static_cast<float>(minuteSnapAngles[i]);
    // The negated test lets a tie go to the later, larger angle: 3 is as far from 0 as from 6 and
    // becomes 6.
    if (!(std::abs(nearest - rawAngle) < std::abs(next - rawAngle))) nearest = next;
  }
  return nearest;
}

// One frame of dragging, in this order: cast the ray, grab or let go, choose the target angle,
// turn the hand. The last step runs on every call, so the hand still completes its move after it
// was let go.
void Clock_Manager::ManualClockHandControl() {
  hoveringMinuteHand = false;
  const auto& input = Input_Manager::inputPlayerAction;
  engine::RaycastHit hit;
  bool gotHit = false;
  if (input && parentCamera) {
    const engine::Ray ray = parentCamera->ScreenPointToRay(input->rawPosition);
    gotHit = engine::Physics::Raycast(ray, hit, 20.0f, maskMouseRaycastClock);
  }
  const engine::Collider* hitCollider = gotHit ? hit.collider : nullptr;

  if (hasManualControl) {
    // The frame with triggerUp still counts as dragging, so its hit can set the final angle; the
    // drag ends on the next one. Losing the input ends it too.
    if (!input || (!input->state && !input->triggerUp)) {
      hasManualControl = false;
      // Done on letting go only, so the hand can be dragged through these ranges. The bounds are
      // exclusive: 72 and 108 stay, while 78 to 102 go back to 72.
      if (!isWorldObject) {
        // The menu clock does not rest near the quarter hours.
        if (desiredManualHandAngle > 72.0f && desiredManualHandAngle < 108.0f) desiredManualHandAngle = 72.0f;
        if (desiredManualHandAngle > -108.0f && desiredManualHandAngle < -72.0f) desiredManualHandAngle = -72.0f;
      }
    }
  } else if (hitCollider && hitCollider == handCollider.get()) {
    hoveringMinuteHand = true;
    // A grab needs triggerDown while the ray hits the hand itself; hitting the frame is not enough
    // to start one.
    if (input && input->triggerDown) hasManualControl = true;
  }

  if (parentCamera && gotHit) {
    const engine::Color& color = hasManualControl ? colorActive : hoveringMinuteHand ? colorValid : colorNeutral;
    engine::Debug::DrawLine(parentCamera->transform().position(), hit.point, color);
  }

  // Once grabbed, the hand also follows hits on the frame, so the pointer may run ahead of it. On
  // a miss or another collider the last angle stays.
  if (hasManualControl && hitCollider &&
      (hitCollider == handCollider.get() || hitCollider == frameCollider.get())) {
    const engine::Transform& clock = transform();
    // Projecting onto the dial's plane removes the depth of the hit, so only its direction counts.
    // The signed angle from the clock's up lies between -180 and 180, the range of the snap list:
    // 32 becomes 30.
    const engine::Vector3 toHit = engine::Vector3::ProjectOnPlane(hit.point - clock.position(), clock.forward());
    const float raw = engine::Vector3::SignedAngle(clock.up(), toHit, clock.forward());
    desiredManualHandAngle = NearestSnapAngle(raw);
  }

  if (handMinutes) {
    const engine::Vector3 euler = handMinutes->localEulerAngles();
    if (euler.z != desiredManualHandAngle) {
      const engine::Quaternion target = engine::Quaternion::Euler(euler.x, euler.y, desiredManualHandAngle);
      // Covers a share of the remaining turn on each call, so the hand slows as it nears the
      // target.
      handMinutes->SetLocalRotation(
          engine::Quaternion::Slerp(handMinutes->localRotation(), target, dampRate * engine::Time::deltaTime()));
    }
  }
}

void Clock_Manager::SetCustomClockRingsState(int innerState, int middleState, int outerState) {
  InternalSetTargetRingsState(ringInner.get(), innerState);
  InternalSetTargetRingsState(ringMiddle.get(), middleState);
  InternalSetTargetRingsState(ringOuter.get(), outerState);
}

// State 0 turns the ring to 180 degrees and 1 to 0. Any other value leaves it as it is, so a
// caller can change one ring and pass, say, -1 for the others.
void Clock_Manager::InternalSetTargetRingsState(engine::GameObject* selectedRing, int targetSate) {
  if (!selectedRing) return;
  if (targetSate == 0) SetLocalZ(&selectedRing->transform(), 180.0f);
  if (targetSate == 1) SetLocalZ(&selectedRing->transform(), 0.0f);
}

void Clock_Manager::SetClockRingsStateFromKnowledge(const Story_Player* storyPlayer) {
  if (!storyPlayer) return;
  auto granted = [](const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; };
  const struct {
    engine::GameObject* ring;
    bool set;
  } rings[] = {{ringInner.get(), granted(storyPlayer->setInnerRing) || storyPlayer->storedInnerRingState},
               {ringMiddle.get(), granted(storyPlayer->setMiddleRing) || storyPlayer->storedMiddleRingState},
               {ringOuter.get(), granted(storyPlayer->setOuterRing) || storyPlayer->storedOuterRingState}};
  // All rings go back to 0 first, so one that is neither granted nor stored does not keep an
  // earlier setting.
  for (const auto& r : rings) InternalSetTargetRingsState(r.ring, 0);
  for (const auto& r : rings)
    if (r.set) InternalSetTargetRingsState(r.ring, 1);
}

// The parts stay at the angle they have reached; they do not jump to the end of their
// interpolation.
void Clock_Manager::ResetAllActiveAnimatedInterpolations() {
  for (auto* element : dynamicAnimatedElements)
    if (element->activeAnimatedInterpolation) element->ResetClockHandInterpolationVariables();
}

// ---- one interpolation

Clock_Manager::CutsceneElementDynamicAnimation::CutsceneElementDynamicAnimation(engine::Transform* selectedAsset,
                                                                                ClockPartType selectedPartType)
    : targetAsset(selectedAsset), clockPart(selectedPartType) {}

namespace {

std::string AssetName(const engine::Ref<engine::Transform>& asset) {
  return asset ? asset->gameObject().name() : std::string();
}

}  // namespace

// The cutscene times are on the director's own time line. The two clock times are times for a
// hand, but for a ring they are used directly as angles in degrees. A call during a running
// interpolation replaces it.
void Clock_Manager::CutsceneElementDynamicAnimation::SetStartInterpolation(engine::PlayableDirector* director,
                                                                          float startClockTime, float endClockTime,
                                                                          float cutsceneStartTime,
                                                                          float cutsceneEndTime) {
  targetPlayableDirector = director;
  targetStartClockTime = startClockTime;
  targetEndClockTime = endClockTime;
  targetCutsceneStartTime = cutsceneStartTime;
  targetCutsceneEndTime = cutsceneEndTime;
  activeAnimatedInterpolation = true;
  engine::Debug::Log("SetStartInterpolation(" + AssetName(targetAsset) + ")");
}

void Clock_Manager::CutsceneElementDynamicAnimation::InterpolationUpdate() {
  if (!targetPlayableDirector) return;
  const float time = static_cast<float>(targetPlayableDirector->time());
  if (time > targetCutsceneStartTime) {
    const float span = targetCutsceneEndTime - targetCutsceneStartTime;
    // Equal start and end times: any time past the start is the whole span.
    const float fraction = span > 0.0f ? engine::Mathf::Clamp01((time - targetCutsceneStartTime) / span) : 1.0f;
    // From cutscene time 10 to 20 and clock time 0 to 600, a director at 15 gives a fraction of
    // 0.5 and a t of 300. Up to and including the start time the part is not touched.
    const float t = engine::Mathf::Lerp(targetStartClockTime, targetEndClockTime, fraction);
    if (clockPart == ClockPartType::HandMinutes || clockPart == ClockPartType::HandSeconds) {
      SetSelectedHandAngle(targetAsset.get(), t, false);
    } else if (targetAsset) {
      const engine::Vector3 euler = targetAsset->localEulerAngles();
      targetAsset->SetLocalEulerAngles({euler.x, euler.y, t});
    }
  }
  // The end value has to be written before the reset, which clears it. A ring needs no extra
  // write, as the clamped fraction has already brought it there.
  if (time > targetCutsceneEndTime) {
    if (clockPart == ClockPartType::HandMinutes || clockPart == ClockPartType::HandSeconds)
      SetSelectedHandAngle(targetAsset.get(), targetEndClockTime, false);
    ResetClockHandInterpolationVariables();
  }
}

// A ring matches neither test and is left alone; InterpolationUpdate writes its angle itself.
void Clock_Manager::CutsceneElementDynamicAnimation::SetSelectedHandAngle(engine::Transform* selectedPart,
                                                                         float selectedTime,
                                                                         bool isNegativeTime) const {
  if (clockPart == ClockPartType::HandMinutes) SetLocalZ(selectedPart, MinuteHandAngle(selectedTime, isNegativeTime));
  if (clockPart == ClockPartType::HandSeconds) SetLocalZ(selectedPart, SecondHandAngle(selectedTime, isNegativeTime));
}

// Keeps targetAsset and clockPart, so the same element can be started again, and does not move the
// part.
void Clock_Manager::CutsceneElementDynamicAnimation::ResetClockHandInterpolationVariables() {
  targetPlayableDirector = nullptr;
  targetStartClockTime = targetEndClockTime = 0.0f;
  targetCutsceneStartTime = targetCutsceneEndTime = 0.0f;
  activeAnimatedInterpolation = false;
  engine::Debug::Log("ResetClockHandInterpolationVariables(" + AssetName(targetAsset) + ")");
}
