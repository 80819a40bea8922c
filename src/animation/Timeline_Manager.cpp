/*
 * Runs the story's cutscenes on one director and settles the sound, menu and world around them.
 * StartSequence picks the timeline by its derived name, mutes the world bus, applies the start
 * effects and plays. The director's stopped event then leads to OnSequenceStopped, which lifts the
 * mute and passes control to the menu, the world or both. currentSequence links the two halves: it
 * is set before playback and read when the event arrives.
 */
#include "animation/Timeline_Manager.h"

#include <cctype>

#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "core/Manager.h"
#include "core/SceneLoader.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "debug/GUI_Debug.h"
#include "engine/rendering/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "story/Story_Player.h"
#include "ui/GUI_MainMenu.h"
#include "world/Apartment_Manager.h"
#include "world/Clock_Manager.h"
#include "world/RefProbe_Manager.h"

namespace {

// The intros open on the scene behind the gate's opaque plane.
constexpr float kIntroFadeInSeconds = 1.0f;

// Any state other than Playing is written as Paused, so a stopped director also reads Paused in
// the log.
std::string PlayStateName(const engine::PlayableDirector& director) {
  return director.state() == engine::PlayState::Playing ? "Playing" : "Paused";
}

void AddToDebugTimeline(Manager* hub, const std::string& text) {
  if (hub && hub->guiDebug) hub->guiDebug->AddStringToDialogTimeline(text, LogLineType::Manager);
}

// Relies on the intros holding the values 1 to 4 in the enum: Intro_RestartBackToReality is 4 and
// counts, Apartment_End is 5 and does not. An intro numbered outside that range would miss the
// menu camera and the fade.
bool IsIntro(TimelineSequences sequence) {
  const int n = static_cast<int>(sequence);
  return n >= 1 && n <= 4;
}

}  // namespace

// For a sequence missing from this list, SetSequenceRingsProperties and SetSequenceCameraAndFades
// return without doing anything.
bool TimelineSequencePreparedBeforeLoad(TimelineSequences sequence) {
  switch (sequence) {
    case TimelineSequences::Apartment_OfficeDream:
    case TimelineSequences::Apartment_Office:
    case TimelineSequences::Office_Ending:
    case TimelineSequences::Office_ApartmentAlone:
    case TimelineSequences::Office_ApartmentAloneCredits: return true;
    default: return false;
  }
}

void Timeline_Manager::InitializeTimelineManager() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  if (hub && mainMenuCam) mainMenuCam->SetCullingMask(hub->maskMainMenuCam);
  if (!playableDirector) playableDirector = GetComponent<engine::PlayableDirector>();
  // The id is -1 while nothing is subscribed, so a second call adds no second listener and the end
  // of a cutscene is handled once.
  if (playableDirector && stoppedListener_ < 0)
    stoppedListener_ = playableDirector->stopped.Add([this](engine::PlayableDirector&) { OnSequenceStopped(); });
}

// The listener captures a plain pointer to this object, so it has to be removed before the object
// goes away.
void Timeline_Manager::OnDestroy() {
  if (playableDirector && stoppedListener_ >= 0) playableDirector->stopped.Remove(stoppedListener_);
  stoppedListener_ = -1;
}

void Timeline_Manager::StartSequence(TimelineSequences sequence) {
  if (!playableDirector) InitializeTimelineManager();
  engine::PlayableDirector* director = playableDirector.get();
  // The last test also assigns the asset, so it must come after the null check. On failure
  // currentSequence, inCutscene and the audio stay untouched.
  if (sequence == TimelineSequences::None || !director ||
      !director->SetPlayableAsset(TimelineSequenceAssetName(sequence))) {
    Utilities::LogError("PlaySequence() ERROR: No Valid sequence selected!");
    return;
  }
  currentSequence = sequence;
  inCutscene = true;
  // The apartment hides what the cutscene's cameras must not show.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->musicInteractions)
    hub->musicInteractions->StopAllMusicEventStings(Music_Interactions::StingStoppingType::StartingSequence);
  // The bus stays muted until OnSequenceStopped lifts it, so every start that gets this far relies
  // on the stopped event.
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, true);
  if (hub && hub->apartmentManager && ToolsScenes::activeSceneType == SceneType::Apartment)
    hub->apartmentManager->SetHideForCameraState(sequence);
  // Runs before Play, so the camera, menu and world setup are in place when the timeline begins.
  RunSequenceStartEffects(sequence);
  // With None the director stops at the timeline's end instead of holding or looping, and that
  // stop is what raises the event.
  director->SetExtrapolationMode(engine::DirectorWrapMode::None);
  director->SetTime(0.0);
  director->Play();
  AddToDebugTimeline(hub, "START Sequence (" + TimelineSequenceName(sequence) + ") STATE: " + PlayStateName(*director));
}

void Timeline_Manager::RunSequenceStartEffects(TimelineSequences sequence) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  // A missing save counts as not having been inside, so the first-day setup runs; a save with
  // gotInsideApartment set skips it.
  if (sequence == TimelineSequences::Apartment_Start && player && !(save && save->gotInsideApartment))
    player->FirstDayWorldSetup();
  else if (sequence == TimelineSequences::ApartmentAlone_Start && player)
    player->FirstDayAloneInsideWorldSetup();
  // The intros play on the menu camera, behind the main menu.
  if (IsIntro(sequence) && hub && hub->cameraController && mainMenuCam)
    hub->cameraController->SwitchToSelectedCamImmediately(mainMenuCam.get());
  if (IsIntro(sequence) && hub && hub->guiMainMenu && SceneLoader::AutoStart) hub->guiMainMenu->SetRootMenuVisible(false);
  // A playing cutscene takes the screen from the menu.
  if (hub && hub->guiMainMenu) hub->guiMainMenu->HideMainMenu(true);
  // The gate leaves the plane opaque; the intro shows the scene again.
  if (IsIntro(sequence) && Fade::use) Fade::use->Alpha(Fade::FadeType::FadeToScene, kIntroFadeInSeconds);
}

void Timeline_Manager::OnSequenceStopped() {
  // currentSequence is not cleared at the end, so inCutscene is the one that tells whether a
  // cutscene is running.
  const TimelineSequences ended = currentSequence;
  inCutscene = false;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (playableDirector) {
    const auto& asset = playableDirector->playableAsset();
    AddToDebugTimeline(hub, "END Sequence (" + (asset ? asset->name : TimelineSequenceAssetName(ended)) +
                                ") STATE: " + PlayStateName(*playableDirector));
  }
  // Just the request that has now played is cleared: if Apartment_Office is waiting and
  // Apartment_Start ends, the request stays.
  if (sequenceToStartAfterLoad == ended) sequenceToStartAfterLoad = TimelineSequences::None;
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, false);
  if (hub && hub->musicInteractions && !sequencesKeepingMusic.count(ended))
    hub->musicInteractions->StopAllActiveCutsceneStings();
  // More than one test can match. Intro_RestartBackToReality sets isInitialMenu, starts the
  // continue button control and shows the menu; Office_RestartBackToReality does the last two and
  // leaves isInitialMenu as it was.
  if (GUI_MainMenu* menu = hub ? hub->guiMainMenu.get() : nullptr) {
    if (IsIntro(ended)) menu->isInitialMenu = true;
    if (ended == TimelineSequences::Intro_RestartBackToReality || ended == TimelineSequences::Office_RestartBackToReality)
      menu->StartContinueButtonControl();
    if (IsIntro(ended) || ended == TimelineSequences::Office_RestartBackToReality ||
        ended == TimelineSequences::ApartmentAlone_Exit)
      menu->ShowMainMenu(true);
    if (ended == TimelineSequences::RestartBackToReality_Office) menu->isInitialMenu = false;
  }
  World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  if (!world) return;
  // The first group leaves the ended sequence in waitingForCutscene, the second leaves None, and
  // both set willWaitForDynamicGI: Apartment_End stores itself, Elevator_Intro stores None.
  // ApartmentAlone_Exit is handled here as well as in the menu part above. A sequence not listed
  // falls to the default and changes nothing in the world.
  switch (ended) {
    case TimelineSequences::Apartment_End:
    case TimelineSequences::Apartment_Start:
    case TimelineSequences::Apartment_OfficeDream:
    case TimelineSequences::Apartment_Office:
    case TimelineSequences::Apartment_IdleMoment:
    case TimelineSequences::Office_ApartmentAlone:
    case TimelineSequences::Office_ApartmentAloneCredits:
    case TimelineSequences::Office_ForgetEverything:
    case TimelineSequences::ApartmentAlone_Exit:
    case TimelineSequences::Credits_FakeEnding:
    case TimelineSequences::RestartLoopStart:
    case TimelineSequences::RestartBackToReality_Office:
      world->waitingForCutscene = ended;
      world->willWaitForDynamicGI = true;
      break;
    case TimelineSequences::Office_Ending:
    case TimelineSequences::Elevator_Intro:
    case TimelineSequences::Elevator_Intro_ApartmentAlone:
      world->waitingForCutscene = TimelineSequences::None;
      world->willWaitForDynamicGI = true;
      break;
    default:
      // The intros, the back-to-reality office scene and the alone start:
      // the menus and the player's tasks go on from there.
      break;
  }
}

void Timeline_Manager::SetSequenceRingsProperties(TimelineSequences sequence) {
  if (!TimelineSequencePreparedBeforeLoad(sequence)) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // The rings follow the story player's knowledge; the sequence just decides whether they are set
  // at all.
  if (hub && hub->wallClockManager) hub->wallClockManager->SetClockRingsStateFromKnowledge(hub->storyPlayer.get());
}

void Timeline_Manager::SetSequenceCameraAndFades(TimelineSequences sequence) {
  if (!TimelineSequencePreparedBeforeLoad(sequence)) return;
  // The next level opens on the menu camera behind the cutscene.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->cameraController && mainMenuCam)
    hub->cameraController->SwitchToSelectedCamImmediately(mainMenuCam.get());
}

void Timeline_Manager::RefreshMainMenuReflectionProbe(RefProbe_Manager* probe) {
  if (!probe) return;
  mainMenuReflectionSource = probe;
  probe->RenderStaticReflectionProbe();
}

void Timeline_Manager::SetSelectedCameraTargetTexture(engine::Camera* camera, bool on) {
  if (!camera) return;
  camera->SetEnabled(on);
  // Switching off a camera other than the remembered one keeps the reference: after A and then B
  // are switched on, switching A off leaves B remembered.
  if (on) renderToTextureCamera = camera;
  else if (renderToTextureCamera.get() == camera) renderToTextureCamera = nullptr;
}

// Apart from the case of the first letter, these strings must match the timeline assets, because
// TimelineSequenceAssetName builds on them. A changed string here would make StartSequence look
// for another asset.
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
    case TimelineSequences::Office_Ending: return "Office_Ending";
    case TimelineSequences::Office_ApartmentAlone: return "Office_ApartmentAlone";
    case TimelineSequences::Office_ApartmentAloneCredits: return "Office_ApartmentAloneCredits";
    case TimelineSequences::Office_RestartBackToReality: return "Office_RestartBackToReality";
    case TimelineSequences::Office_ForgetEverything: return "Office_ForgetEverything";
    case TimelineSequences::ApartmentAlone_Start: return "ApartmentAlone_Start";
    case TimelineSequences::ApartmentAlone_Exit: return "ApartmentAlone_Exit";
    case TimelineSequences::Credits_FakeEnding: return "Credits_FakeEnding";
    case TimelineSequences::RestartLoopStart: return "RestartLoopStart";
    case TimelineSequences::Elevator_Intro: return "Elevator_Intro";
    case TimelineSequences::Elevator_Intro_ApartmentAlone: return "Elevator_Intro_ApartmentAlone";
    case TimelineSequences::RestartBackToReality_Office: return "RestartBackToReality_Office";
  }
  // Reached by a value cast from a number outside the enum: 42 gives "42".
  return std::to_string(static_cast<int>(sequence));
}

std::string TimelineSequenceAssetName(TimelineSequences sequence) {
  std::string name = TimelineSequenceName(sequence);
  // Just the first letter changes, so Apartment_IdleMoment becomes apartment_IdleMoment. The cast
  // to unsigned char is needed because tolower is undefined for negative char values.
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}
