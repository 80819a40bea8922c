#include "world/Clock_Manager.h"

#include "core/Utilities.h"

void Clock_Manager::InitializeClockManager(bool livedOfficeFlashback) {
  if (!hourHand || !minuteHand) {
    Utilities::LogError("Clock_Manager is missing EDITOR set variables!");
    return;
  }
  livedOfficeFlashback_ = livedOfficeFlashback;
  initialized_ = true;
}
