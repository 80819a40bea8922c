#include "world/Clock_Manager.h"

#include "core/Utilities.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"

void Clock_Manager::InitializeClockManager(bool livedOfficeFlashback) {
  bool complete = true;
  if (!ringInner || !ringMiddle || !ringOuter) {
    Utilities::LogError("Clock_Manager is missing EDITOR set variables!");
    complete = false;
  }
  if (!isWorldObjectStatic && (!handMinutes || !handSeconds || !parentCamera || !handCollider || !frameCollider)) {
    Utilities::LogError("Clock_Manager is missing EDITOR variables!");
    complete = false;
  }
  if (!complete) return;
  livedOfficeFlashback_ = livedOfficeFlashback;
  initialized_ = true;
}
