#include "animation/Timeline_Manager.h"

#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/rendering/Camera.h"
#include "world/Apartment_Manager.h"
#include "world/RefProbe_Manager.h"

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
  // The apartment hides what the cutscene's cameras must not show.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->apartmentManager && ToolsScenes::activeSceneType == SceneType::Apartment)
    hub->apartmentManager->SetHideForCameraState(sequence);
}

void Timeline_Manager::RefreshMainMenuReflectionProbe(RefProbe_Manager* probe) {
  if (!probe) return;
  mainMenuReflectionSource = probe;
  probe->RenderStaticReflectionProbe();
}

void Timeline_Manager::SetSelectedCameraTargetTexture(engine::Camera* camera, bool on) {
  if (!camera) return;
  camera->SetEnabled(on);
  if (on) renderToTextureCamera = camera;
  else if (renderToTextureCamera.get() == camera) renderToTextureCamera = nullptr;
}

std::string TimelineSequenceName(TimelineSequences sequence) {
  switch (sequence) {
    case TimelineSequences::None: return "None";
    case TimelineSequences::Intro_Default: return "Intro_Default";
    case TimelineSequences::Intro_Quick: return "Intro_Quick";
    case TimelineSequences::Intro_Quick_ApartmentAlone: return "Intro_Quick_ApartmentAlone";
    case TimelineSequences::Intro_RestartBackToReality: return "Intro_RestartBackToReality";
    case TimelineSequences::Apartment_End: return "Apartment_End";
    case TimelineSequences::Apartment_Start: return "Apartment_Start";
    case TimelineSequences::Apartment_OfficeDream: return "Apartment_OfficeDream";
    case TimelineSequences::Apartment_Office: return "Apartment_Office";
    case TimelineSequences::Apartment_IdleMoment: return "Apartment_IdleMoment";
    case TimelineSequences::Office_ApartmentAlone: return "Office_ApartmentAlone";
    case TimelineSequences::Office_ApartmentAloneCredits: return "Office_ApartmentAloneCredits";
    case TimelineSequences::Office_ForgetEverything: return "Office_ForgetEverything";
    case TimelineSequences::ApartmentAlone_Start: return "ApartmentAlone_Start";
    case TimelineSequences::ApartmentAlone_Exit: return "ApartmentAlone_Exit";
    case TimelineSequences::Credits_FakeEnding: return "Credits_FakeEnding";
    case TimelineSequences::RestartLoopStart: return "RestartLoopStart";
    case TimelineSequences::Elevator_Intro: return "Elevator_Intro";
    case TimelineSequences::RestartBackToReality_Office: return "RestartBackToReality_Office";
  }
  return std::to_string(static_cast<int>(sequence));
}
