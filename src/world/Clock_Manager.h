#pragma once
// The hands and rings of a clock (the wall clocks, the menu clock, the pocket
// watch).
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Clock_Manager : public engine::Component {
 public:
  enum class ClockModes { GameTime = 0, GameTimeNegative = 1, Cutscene = 2 };

  // Authored parts.
  engine::Ref<engine::GameObject> hourHand;
  engine::Ref<engine::GameObject> minuteHand;

  ClockModes currentClockMode = ClockModes::GameTime;
  bool isWorldObjectStatic = false;

  // Checks the authored parts and prepares the hands for a new loop.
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
