#include "animation/Timeline_Manager.h"

#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/rendering/Camera.h"

void Timeline_Manager::InitializeTimelineManager() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  if (hub && mainMenuCam) mainMenuCam->SetCullingMask(hub->maskMainMenuCam);
}

void Timeline_Manager::StartSequence(TimelineSequences sequence) {
  if (sequence == TimelineSequences::None) {
    Utilities::LogError("PlaySequence() ERROR: No Valid sequence selected!");
    return;
  }
  currentSequence = sequence;
  inCutscene = true;
}
