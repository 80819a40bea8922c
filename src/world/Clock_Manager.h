#pragma once
// The hands and rings of a clock (the wall clocks, the menu clock, the pocket
// watch). The hands follow the world clock, a cutscene's interpolations, or the
// player's drag of the minute hand.
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class BoxCollider;
class Camera;
class Collider;
class PlayableDirector;
}  // namespace engine
class Story_Player;

class Clock_Manager : public engine::Component {
 public:
  enum class ClockModes { GameTime = 0, GameTimeNegative = 1, Cutscene = 2, Manual = 3, Stopped = 4 };
  enum class ClockPartType { None = 0, HandSeconds = 1, HandMinutes = 2, Ring = 3 };

  // One part turned along a cutscene's time line: from a start to an end clock
  // time (or ring angle) between two times of the cutscene.
  struct CutsceneElementDynamicAnimation {
    engine::Ref<engine::PlayableDirector> targetPlayableDirector;
    float targetStartClockTime = 0.0f;
    float targetEndClockTime = 0.0f;
    float targetCutsceneStartTime = 0.0f;
    float targetCutsceneEndTime = 0.0f;
    bool activeAnimatedInterpolation = false;
    engine::Ref<engine::Transform> targetAsset;
    ClockPartType clockPart = ClockPartType::None;

    CutsceneElementDynamicAnimation() = default;
    CutsceneElementDynamicAnimation(engine::Transform* selectedAsset, ClockPartType selectedPartType);
    void SetStartInterpolation(engine::PlayableDirector* director, float startClockTime, float endClockTime,
                               float cutsceneStartTime, float cutsceneEndTime);
    void InterpolationUpdate();
    void SetSelectedHandAngle(engine::Transform* selectedPart, float selectedTime, bool isNegativeTime) const;
    void ResetClockHandInterpolationVariables();
  };

  int maskMouseRaycastClock = 0;
  engine::Color colorNeutral = engine::Color::blue;
  engine::Color colorValid = engine::Color::green;
  engine::Color colorActive = engine::Color::yellow;
  bool isInitialized = false;
  float dampRate = 3.0f;
  // Authored parts: the hands (turned about their local z axis), the camera the
  // clock is dragged through, the minute hand's grip, the face and the three rings.
  engine::Ref<engine::Transform> handMinutes;
  engine::Ref<engine::Transform> handSeconds;
  engine::Ref<engine::Camera> parentCamera;
  engine::Ref<engine::BoxCollider> handCollider;
  engine::Ref<engine::Collider> frameCollider;
  engine::Ref<engine::GameObject> ringInner;
  engine::Ref<engine::GameObject> ringMiddle;
  engine::Ref<engine::GameObject> ringOuter;
  bool hoveringMinuteHand = false;
  bool hasManualControl = false;
  // The minute hand's target angle, degrees about its local z axis.
  float desiredManualHandAngle = 0.0f;
  float officeTimeLoopAngle = 348.0f;
  // The pocket watch in the world (the menu clock is not).
  bool isWorldObject = false;
  // A world clock with no moving parts.
  bool isWorldObjectStatic = false;
  ClockModes currentClockMode = ClockModes::GameTime;
  std::vector<int> minuteSnapAngles;
  std::vector<CutsceneElementDynamicAnimation*> dynamicAnimatedElements;
  CutsceneElementDynamicAnimation innerRingInterpolation;
  CutsceneElementDynamicAnimation middleRingInterpolation;
  CutsceneElementDynamicAnimation outerRingInterpolation;
  CutsceneElementDynamicAnimation handMinutesInterpolation;
  CutsceneElementDynamicAnimation handSecondsInterpolation;

  void Update() override;

  // Checks the authored parts, makes the interpolations, and sets the ray mask
  // and the mode by the kind of clock.
  void InitializeClockManager(bool livedOfficeFlashback);
  void SetClockTime(float selectedTime, bool updateMinutes, bool updateSeconds, bool isNegativeTime);
  float GetOfficeTimeLoopAngle() const { return 348.0f; }
  // -180 … 180 in steps of 6.
  void DefineValidSnapAngles();
  void HideClockHands();
  void UpdateClockMode();
  // The player drags the minute hand to a snap angle; it eases there.
  void ManualClockHandControl();
  void SetCustomClockRingsState(int innerState, int middleState, int outerState);
  // 0: turned (local z 180); 1: set (local z 0); anything else: unchanged.
  static void InternalSetTargetRingsState(engine::GameObject* selectedRing, int targetSate);
  void SetClockRingsStateFromKnowledge(const Story_Player* storyPlayer);
  void ResetAllActiveAnimatedInterpolations();

  // The nearest snap angle; of two equally near the later one.
  float NearestSnapAngle(float rawAngle) const;
  // Local z of a hand for a clock time: 6° per minute, or per second.
  static float MinuteHandAngle(float time, bool isNegativeTime) { return time / 60.0f * (isNegativeTime ? -6.0f : 6.0f); }
  static float SecondHandAngle(float time, bool isNegativeTime) { return time * (isNegativeTime ? -6.0f : 6.0f); }
};
