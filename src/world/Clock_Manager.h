#pragma once
// The hands and rings of a clock (the wall clocks, the menu clock, the pocket
// watch).
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class BoxCollider;
class Camera;
class Collider;
}  // namespace engine

class Clock_Manager : public engine::Component {
 public:
  enum class ClockModes { GameTime = 0, GameTimeNegative = 1, Cutscene = 2 };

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
  // The pocket watch in the world (the menu clock is not).
  bool isWorldObject = false;

  ClockModes currentClockMode = ClockModes::GameTime;
  bool isWorldObjectStatic = false;

  // Checks the authored parts (a clock with no moving parts needs only its
  // rings) and prepares the hands for a new loop.
  void InitializeClockManager(bool livedOfficeFlashback);
  bool isInitialized() const { return initialized_; }
  // Applies currentClockMode to the hands and rings.
  void UpdateClockMode() { appliedClockMode = currentClockMode; }
  ClockModes appliedClockMode = ClockModes::GameTime;
  bool livedOfficeFlashback() const { return livedOfficeFlashback_; }

 private:
  bool initialized_ = false;
  bool livedOfficeFlashback_ = false;
};
