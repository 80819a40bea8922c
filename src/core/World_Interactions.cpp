/*
 * Drives the running world frame by frame: Update() completes a pending save delete, starts the
 * world if that was requested, sets the engine's time scale and publishes worldDeltaTime. A world
 * start activates actors and objects, then chooses between an intro, the menu and an opening story
 * property from the finished cutscene, debug mode and the save. Pausing does not touch the time
 * scale; it zeroes worldDeltaTime and halts actors, sounds, particles and animators separately,
 * with two flags recording who asked. The hub is looked up afresh in each step and may be null.
 */
#include "core/World_Interactions.h"

#include <algorithm>
#include <string>

#include "actions/Player_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "audio/AudioListener_Manager.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/platform/PlatformInterface.h"
#include "core/platform/QorvelaPlatformInterface.h"
#include "core/save/NewSaveGameFile.h"
#include "debug/GUI_Debug.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "core/SceneLoader.h"
#include "ui/GUI_MainMenu.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

// One value for the whole program; it starts at 0, so timers that read it before the first
// Update() do not advance.
float World_Interactions::worldDeltaTime = 0.0f;

namespace {

// Animators the world slows to this speed while paused, and only these resume.
constexpr float kPausedAnimatorSpeed = 0.001f;

// Gives null for an empty reference; callers also test the result for an actor that lacks the
// component.
Player_Properties* PropertiesOf(const engine::Ref<engine::Transform>& actor) {
  return actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
}

Player_Interactions* InteractionsOf(const engine::Ref<engine::Transform>& actor) {
  return actor ? actor->gameObject().GetComponent<Player_Interactions>() : nullptr;
}

// An unbound property is logged by name and the level start carries on, instead of dereferencing
// null.
void SetStartProperty(const std::shared_ptr<ActorProperty>& property, const char* name) {
  if (property) {
    property->state = true;
    return;
  }
  Utilities::LogError(std::string("StartActiveScene(): the story property ") + name + " is not bound!");
}

// A fact that is not bound counts as not set.
bool IsSet(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }

}  // namespace

// Built on first use, so other start-up code can fill it in whatever the initialisation order.
// Callers test each function before calling it, because calling an empty std::function throws.
World_Interactions::Seams& World_Interactions::seams() {
  static Seams s;
  return s;
}

// Falls back to a search when Awake() has not run yet or found no Manager on this object. The
// search can fail too, so callers test for null.
Manager* World_Interactions::hub() const { return manager ? manager.get() : Manager::FindHub(); }

// ---- life cycle

void World_Interactions::Awake() {
  manager = GetComponent<Manager>();
  // The streaming service reloads the game when the primary account signs out.
  QorvelaPlatformInterface::ReloadGame() = [](Manager& hub) {
    // The handler captures nothing and finds the controller through the hub it is given, so it is
    // not tied to this instance.
    if (hub.worldInteractions) hub.worldInteractions->ReloadGame();
  };
  // This listener captures the component itself, so OnDestroy() must remove it, or quitting would
  // call into a destroyed object.
  quittingListener_ = engine::Application::AddQuittingListener([this] { OnApplicationQuitting(); });
}

void World_Interactions::OnDestroy() {
  if (quittingListener_ >= 0) engine::Application::RemoveQuittingListener(quittingListener_);
  // -1 marks that no listener is registered, which makes a second call harmless.
  quittingListener_ = -1;
}

void World_Interactions::InitializeWorldInteractions() {
  engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER");
  playerNavigation = player ? player->GetComponent<Player_Navigation>() : nullptr;
  timeScaleDefault = 1.0f;
  timeScaleFast = 15.0f;
  // Put back at each level start because SetTimescale(Slow) overwrites this field with a value
  // from the ramp. The rates must be set before the SetTimescale() call below, which reads
  // timeScaleDefault.
  timeScaleSlow = 0.1f;
  timeScalePause = 0.0001f;
  SetTimescale(TimeScale::Default);
  timeScaleDebug = timeScaleDefault;
  timeScaleDebugSliderValue = 1;
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    if (auto* audio = runtime->FindService<engine::audio::AudioSystem>()) audio->SetListenerVolume(1.0f);

  // The screen goes black unless something else is about to show.
  Manager* h = hub();
  const Story_Player* story = h ? h->storyPlayer.get() : nullptr;
  const bool restarting = story && story->isRestarting && story->isRestarting->state;
  const Timeline_Manager* timeline = h ? h->timelineManager.get() : nullptr;
  // A sequence queued to start after the load counts as well as one already running; black is held
  // back for both.
  const bool cutsceneShows =
      timeline && (timeline->inCutscene || timeline->sequenceToStartAfterLoad != TimelineSequences::None);
  const bool backToReality = Manager::currentSaveGame && Manager::currentSaveGame->backToReality;
  const bool gateWaits = h && h->readyToPressKeyToContinue;
  if (!restarting && !cutsceneShows && !backToReality && !gateWaits && Fade::use) {
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Opaque);
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Black);
  }
}

void World_Interactions::Update() {
  // Comes before the early returns, so a finished delete is noticed even when no level runs. If it
  // leads to ReloadGame(), the scene type becomes None and this same frame publishes 0.
  FinishPendingDelete();
  if (willWaitForDynamicGI) StartWorld();

  Manager* h = hub();
  if (!h || !h->oneTimeGameLevelLoadSetupIsComplete || ToolsScenes::activeSceneType == SceneType::None) {
    // No level runs: no world time passes.
    worldDeltaTime = 0.0f;
    return;
  }
  // Runs while paused too, so the debug keys and slider still change the engine's scale then; the
  // paused world stands still because worldDeltaTime is zeroed below.
  TimeScaleManagerUpdate();
  if (worldIsPaused || showingMainMenu) {
    worldDeltaTime = 0.0f;
    return;
  }
  worldDeltaTime = engine::Time::deltaTime();
  if (Manager::currentSaveGame) {
    // The two totals drift apart when the scale is not 1: at scale 15, a real frame of 0.02 s adds
    // about 0.3 to the actor total and 0.02 to the player total.
    Manager::currentSaveGame->totalActorLoopTime += worldDeltaTime;
    Manager::currentSaveGame->totalPlayerLoopTime += engine::Time::unscaledDeltaTime();
  }
}

// ---- starting the world

void World_Interactions::StartWorld() {
  Manager* h = hub();
  // Actor content is made active before the table below can set an opening story property, so the
  // story starts on actors that are already live.
  ActivateWorldObjects();
  // InitializeWorldInteractions() reads this flag to hold back the black screen. It is cleared
  // once the world starts, so the next level set-up does not still count as a restart.
  if (h && h->storyPlayer && h->storyPlayer->isRestarting) h->storyPlayer->isRestarting->state = false;
  RunWorldStartTable();
  // Cleared after the table has run, so a start requested from within the table is dropped as
  // well.
  willWaitForDynamicGI = false;
  if (h && h->inventoryManager) h->inventoryManager->RefreshInventoryCanvasDisplay();
  if (h && h->musicInteractions && h->musicInteractions->musicWorldEventInstance)
    h->musicInteractions->musicWorldEventInstance->MatchTimelinePosition(Story_World::worldTime);
}

void World_Interactions::RunWorldStartTable() {
  Manager* h = hub();
  GUI_MainMenu* menu = h ? h->guiMainMenu.get() : nullptr;
  Timeline_Manager* timeline = h ? h->timelineManager.get() : nullptr;
  // Leaves isInitialMenu set and the request cleared, so a later world start takes the None case
  // below and, outside debug mode, plays an intro instead of starting the scene directly.
  auto showMenuOverCutscene = [&] {
    if (menu) {
      menu->isInitialMenu = true;
      menu->ShowMainMenu(true);
    }
    waitingForCutscene = TimelineSequences::None;
  };

  switch (waitingForCutscene) {
    case TimelineSequences::None: {
      // Debug mode is tested before the menu: it clears isInitialMenu and goes straight into the
      // scene, with no intro.
      if (h && h->debugMode) {
        if (menu) menu->isInitialMenu = false;
        StartActiveScene(true);
      } else if (menu && menu->isInitialMenu) {
        const NewSaveGameFile* save = Manager::currentSaveGame.get();
        TimelineSequences intro = TimelineSequences::Intro_Default;
        // The save decides first. Inside the apartment, loadingApartmentAlone wins over
        // backToReality when both are set. AutoStart counts only when there is no save or the
        // apartment was never entered; then it turns Intro_Default into Intro_Quick.
        if (save && save->gotInsideApartment) {
          if (save->loadingApartmentAlone)
            intro = TimelineSequences::Intro_Quick_ApartmentAlone;
          else if (save->backToReality)
            intro = TimelineSequences::Intro_RestartBackToReality;
          else
            intro = TimelineSequences::Intro_Quick;
        } else if (SceneLoader::AutoStart) {
          intro = TimelineSequences::Intro_Quick;
        }
        // No story property is set on this path; only the sequence is started.
        if (timeline) timeline->StartSequence(intro);
      } else {
        StartActiveScene(true);
      }
      break;
    }
    case TimelineSequences::Apartment_End:
    case TimelineSequences::Apartment_Start:
    case TimelineSequences::Credits_FakeEnding:
    case TimelineSequences::RestartLoopStart:
      // These sequences continue a day through the seam, not through StartActiveScene(). While the
      // seam is unset, only the request is cleared.
      if (h && seams().onGoingDayWorldSetup) seams().onGoingDayWorldSetup(*h);
      waitingForCutscene = TimelineSequences::None;
      break;
    case TimelineSequences::Apartment_OfficeDream:
    case TimelineSequences::Apartment_Office:
    case TimelineSequences::RestartBackToReality_Office:
      StartActiveScene(true);
      waitingForCutscene = TimelineSequences::None;
      break;
    case TimelineSequences::Office_ApartmentAloneCredits: {
      // Granted and saved only the first time the credits end.
      const auto& fact = h && h->storyPlayer ? h->storyPlayer->apartmentAloneCreditsComplete : nullptr;
      if (fact && !fact->state) {
        if (seams().getKnowledge) seams().getKnowledge(*fact);
        // The returned operation is not kept, so the menu opens without waiting for the write to
        // end.
        if (Manager::currentSaveGame) SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*Manager::currentSaveGame);
      }
      showMenuOverCutscene();
      break;
    }
    case TimelineSequences::Apartment_IdleMoment:
    case TimelineSequences::Office_ApartmentAlone:
    case TimelineSequences::Office_ForgetEverything:
    case TimelineSequences::ApartmentAlone_Exit:
      showMenuOverCutscene();
      break;
    default:
      Utilities::LogError("readyToStartStory and waitingForCutscene (" + TimelineSequenceName(waitingForCutscene) +
                          ") but CASE not defined!");
      // Cleared here too, so an unknown value is reported once and does not block the None case at
      // the next start.
      waitingForCutscene = TimelineSequences::None;
      break;
  }
}

void World_Interactions::ActivateWorldObjects() {
  Manager* h = hub();
  if (!h) return;
  for (const auto& actor : h->allActiveSceneActors) {
    Player_Properties* properties = PropertiesOf(actor);
    if (!properties) continue;
    // The content is activated for each actor that has properties; the room tone below goes to the
    // player alone.
    if (properties->currentActorContent) properties->currentActorContent->isActive = true;
    if (properties->actor == Manager::Actors::Player) properties->currentRoomTone = h->CreatePlayerRoomToneAudioInstance();
  }
  if (h->storyWorld && h->storyWorld->currentActorContent) h->storyWorld->currentActorContent->isActive = true;
  for (const auto& object : h->allObjectsList)
    if (object) object->ActivateObject();
}

void World_Interactions::StartActiveScene(bool switchToMainCamera) {
  Manager* h = hub();
  if (!h) return;
  if (switchToMainCamera && h->cameraController)
    h->cameraController->SwitchToSelectedCamImmediately(h->cameraController->mainCam.get());
  Story_World* world = h->storyWorld.get();
  Story_Player* player = h->storyPlayer.get();
  const bool debug = h->debugMode;
  // Each level has its own opening property, with a separate one for debug mode. A scene type
  // without a case sets nothing and logs nothing.
  switch (ToolsScenes::activeSceneType) {
    case SceneType::ApartmentAlone:
      if (debug)
        SetStartProperty(world ? world->startDebugAloneStory : nullptr, "startDebugAloneStory");
      else
        SetStartProperty(player ? player->startElevatorAloneStory : nullptr, "startElevatorAloneStory");
      break;
    case SceneType::Office:
      if (debug)
        SetStartProperty(world ? world->startFlashbackDebug : nullptr, "startFlashbackDebug");
      else
        SetStartProperty(world ? world->startFlashback : nullptr, "startFlashback");
      break;
    case SceneType::Apartment: {
      if (debug) {
        SetStartProperty(world ? world->startDebugStory : nullptr, "startDebugStory");
        break;
      }
      const NewSaveGameFile* save = Manager::currentSaveGame.get();
      // Having no save is treated like never having entered the apartment: the story opens in the
      // elevator.
      if (!save || !save->gotInsideApartment) {
        SetStartProperty(player ? player->startElevatorStory : nullptr, "startElevatorStory");
        break;
      }
      const std::shared_ptr<ActorKnowledge> lastRestart =
          h->knowledgeManager ? h->knowledgeManager->lastRestartKnowledge : nullptr;
      // The day goes on only if restartDay is set and the last restart was not
      // restartForgetEverything. An unknown last restart counts as ongoing; with restartDay unset
      // the result is a new day, whatever the last restart was. The shared pointers are compared
      // by identity, so both must refer to the same knowledge object.
      const bool ongoing = player && IsSet(player->restartDay) &&
                           (!lastRestart || lastRestart != player->restartForgetEverything);
      if (ongoing)
        SetStartProperty(world ? world->startRestartDayOngoing : nullptr, "startRestartDayOngoing");
      else
        SetStartProperty(world ? world->startRestartDayNew : nullptr, "startRestartDayNew");
      break;
    }
    default:
      break;
  }
}

// ---- time scale

void World_Interactions::SetTimescale(TimeScale scale) {
  Manager* h = hub();
  // Besides the rate, each case decides whether the player's interface shows and whether the world
  // bus is heard; only the fast rate hides the one and mutes the other.
  switch (scale) {
    case TimeScale::Default:
      showPlayerGUI = true;
      timeScaleCurrent = timeScaleDefault;
      if (h)
        for (const auto& actor : h->allActiveSceneActors)
          if (Player_Properties* p = PropertiesOf(actor)) p->ResetActorCloth();
      ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, false);
      break;
    case TimeScale::Fast:
      showPlayerGUI = false;
      timeScaleCurrent = timeScaleFast;
      ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, true);
      break;
    case TimeScale::Slow:
      showPlayerGUI = true;
      // The ramp is sampled at this call and Update() does not repeat it, so the rate climbs only
      // as SetTimescale(Slow) is called again.
      timeScaleSlow = SlowDownTimeInterpolationUpdate(Story_World::worldTime);
      timeScaleCurrent = timeScaleSlow;
      ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, false);
      break;
  }
  TimeScaleManagerUpdate();
  // World sounds are left alone while a new level is being set up; the engine's scale above is
  // still applied.
  if (!h || !h->isStartingNewLevelSetup) UpdateAudioToTimescale();
  if (h && h->musicInteractions) {
    h->musicInteractions->UpdateWorldMusicTracks();
    if (h->musicInteractions->musicWorldEventInstance)
      h->musicInteractions->musicWorldEventInstance->MatchTimelinePosition(
          scale == TimeScale::Default ? Story_World::worldTime : 0.0f);
  }
}

void World_Interactions::TimeScaleManagerUpdate() {
  // Chosen anew at each call: a held fast key beats a held slow key, and either beats the slider.
  // Releasing the key therefore falls back to the slider's value.
  if (seams().timeScaleFastHeld && seams().timeScaleFastHeld())
    SetDebugTimeScale(2);
  else if (seams().timeScaleSlowHeld && seams().timeScaleSlowHeld())
    SetDebugTimeScale(0);
  else
    SetDebugTimeScale(timeScaleDebugSliderValue);
  UpdateTimeScale();
}

void World_Interactions::SetDebugTimeScale(int state) {
  Manager* h = hub();
  GUI_Debug* debug = h ? h->guiDebug.get() : nullptr;
  if (!debug) return;
  // Switched on ahead of the cases, and state 1 switches it off again. Without a debug interface
  // the method has already returned and timeScaleDebug keeps its last value.
  debug->enableDebugTimeScale.isEnabled = true;
  switch (state) {
    case 2: timeScaleDebug = debug->debugTimeScaleFast; break;
    case 1:
      debug->enableDebugTimeScale.isEnabled = false;
      timeScaleDebug = timeScaleDefault;
      break;
    case 0: timeScaleDebug = debug->debugTimeScaleSlow; break;
    default: break;
  }
}

void World_Interactions::UpdateTimeScale() {
  Manager* h = hub();
  const bool debugScaleOn = h && h->guiDebug && h->guiDebug->enableDebugTimeScale.isEnabled;
  // The debug scale takes over the engine's rate without changing timeScaleCurrent, so the game's
  // own rate returns once it is off. The fixed physics step is not recalculated on this branch.
  if (timeScaleCurrent != timeScalePause && debugScaleOn) {
    engine::Time::SetTimeScale(timeScaleDebug);
    return;
  }
  engine::Time::SetTimeScale(timeScaleCurrent);
  // The physics step grows with the rate, so fast time does not need proportionally more steps,
  // but it is capped. A default step of 0.02 s at scale 15 would give 0.3 and is cut to 0.2.
  const float step =
      std::clamp(PlatformInterface::DefaultPhysicsTimeStep() * engine::Time::timeScale(), 0.0f, MaxFixedDeltaTime);
  // A scale of 0 would give a step of 0, so the previous step is kept.
  if (step > 0.0f) engine::Time::SetFixedDeltaTime(step);
}

float World_Interactions::SlowDownTimeInterpolationUpdate(float worldTime) const {
  // With the default span of 30 s, world time 0 gives 1 - 0.9 * 1 = 0.1, 15 gives 1 - 0.9 * 0.5 =
  // 0.55, and 30 or later gives 1. A negative world time is clamped to 0.1. A span of zero or less
  // skips the division and gives 1.
  const float d = startWorldTimeToTransitionToRealWorld - worldTime;
  if (d > 0.0f && startWorldTimeToTransitionToRealWorld > 0.0f)
    return 1.0f + (0.1f - 1.0f) * std::clamp(d / startWorldTimeToTransitionToRealWorld, 0.0f, 1.0f);
  return 1.0f;
}

void World_Interactions::UpdateAudioToTimescale() {
  Manager* h = hub();
  if (!h) return;
  for (const auto& instance : h->worldAudioEventInstances)
    if (instance) ToolsAudio::SetAudioInstanceToWorldProperties(timeScaleCurrent, *instance, h);
}

// ---- pause

void World_Interactions::PauseWorld(PauseType type) {
  // Menu and game pauses are recorded apart because they can overlap. If a menu opens during a
  // game pause, closing it clears inMenuPaused only, and the world stays paused until the game
  // pause ends too. Any type other than MenuPause counts as a game pause.
  if (type == PauseType::MenuPause)
    inMenuPaused = true;
  else
    inGamePaused = true;
  // A second pause only records its flag. The work below runs once, with the type of the first
  // pause, so actors are not paused twice.
  if (worldIsPaused) return;
  worldIsPaused = true;

  Manager* h = hub();
  if (!h) return;
  for (const auto& actor : h->allActiveSceneActors)
    if (Player_Interactions* actions = InteractionsOf(actor)) actions->PauseActor(type);
  PauseWorldAudioEntities(type);
  for (const auto& particles : h->worldParticles)
    if (particles && particles->isPlaying()) particles->Pause();
  for (const auto& object : h->animatedObjectList) {
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    // Only animators running at exactly 1 are slowed. One at 0.5 keeps its speed, and since it
    // never gets the paused value, UnPauseWorld() does not reset it to 1 either.
    if (animator && animator->speed() == 1.0f) animator->SetSpeed(kPausedAnimatorSpeed);
  }
  if (seams().pauseFluid) seams().pauseFluid(*h);
  // Resuming passes currentRainState back to SetRainState(), which relies on that field still
  // holding the weather from before the pause.
  if (ToolsScenes::activeSceneType == SceneType::Apartment && h->apartmentManager)
    h->apartmentManager->SetRainState(Apartment_Manager::RainState::Paused);
}

void World_Interactions::UnPauseWorld(PauseType type) {
  // Each caller clears its own flag and returns while the other one is still set, so the last
  // pause to end is the one that resumes the world.
  if (type == PauseType::MenuPause) {
    inMenuPaused = false;
    if (inGamePaused) return;
  } else {
    inGamePaused = false;
    if (inMenuPaused) return;
  }
  if (!worldIsPaused) return;
  worldIsPaused = false;

  Manager* h = hub();
  if (!h) return;
  // Reads currentPlayerActionAtPausedState, so it runs before the actors are resumed below, while
  // that field still describes the moment of the pause.
  UnPauseWorldAudioEntities();
  for (const auto& particles : h->worldParticles)
    if (particles && particles->isPaused()) particles->Play();
  if (seams().resumeFluid) seams().resumeFluid(*h);
  for (const auto& object : h->animatedObjectList) {
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    // The exact comparison works because PauseWorld() wrote this same constant. An animator whose
    // speed was changed during the pause no longer matches and keeps its new speed.
    if (animator && animator->speed() == kPausedAnimatorSpeed) animator->SetSpeed(1.0f);
  }
  for (const auto& actor : h->allActiveSceneActors)
    if (Player_Interactions* actions = InteractionsOf(actor)) actions->UnPauseActor();
  if (ToolsScenes::activeSceneType == SceneType::Apartment && h->apartmentManager)
    h->apartmentManager->SetRainState(h->apartmentManager->currentRainState);
}

void World_Interactions::PauseWorldAudioEntities(PauseType type) {
  Manager* h = hub();
  if (!h) return;
  for (const auto& instance : h->worldAudioEventInstances)
    if (instance) instance->eventInstance.setPaused(true);
  // Music stings play on when the pause is there to start a sequence.
  if (type != PauseType::StartSequence && h->musicInteractions) h->musicInteractions->SetMusicStingsPausedState(true);
}

void World_Interactions::UnPauseWorldAudioEntities() {
  Manager* h = hub();
  if (!h) return;
  Music_Interactions* music = h->musicInteractions.get();
  const std::shared_ptr<AudioObject> worldMusic = music ? music->musicWorldEventInstance : nullptr;
  for (const auto& instance : h->worldAudioEventInstances) {
    if (!instance || !instance->IsPaused()) continue;
    // Timeline-bound sounds are moved to the current world time while still paused, so they resume
    // at the right place and not where they stopped.
    if (instance->isTimelineDependent) {
      // World music is passed over here at any rate other than the default, slow as well as fast;
      // it is still unpaused below.
      if (instance == worldMusic && timeScaleCurrent != timeScaleDefault)
        engine::Debug::Log(
            "UnPauseWorldAudioEntities(): Skipping MatchTimelinePosition for musicWorldEventInstance since we're in "
            "'FastFoward' mode");
      else
        instance->MatchTimelinePosition(Story_World::worldTime);
    }
    instance->eventInstance.setPaused(false);
  }
  // If the player was speeding up time when the pause began, the stings stay paused and the world
  // music is not realigned. Otherwise the music is matched here, including when the loop passed it
  // over.
  const Player_Interactions* player = h->actorPlayerInteractions.get();
  if (player && player->currentPlayerActionAtPausedState == PlayerActions::SpeedingUpTime) return;
  if (music) music->SetMusicStingsPausedState(false);
  if (worldMusic) worldMusic->MatchTimelinePosition(Story_World::worldTime);
}

void World_Interactions::PauseForCanvasMenu() {
  // A drag in progress is undone before the pause, so the object goes back to its place and does
  // not hang from the pointer while the menu is open.
  if (playerNavigation && playerNavigation->mouseButtonDown) {
    playerNavigation->DragSelectedObjectResetPosition();
    playerNavigation->ResetMouseClick();
  }
  PauseWorld(PauseType::MenuPause);
}

void World_Interactions::UnPauseForCanvasMenu() {
  // Forgets what the pointer was over before the menu opened, so the world does not resume with an
  // outdated target.
  if (playerNavigation) playerNavigation->hoverObject = nullptr;
  UnPauseWorld(PauseType::MenuPause);
}

// ---- leaving the current game

void World_Interactions::StartNewGame() {
  // Reset ahead of the check below, so a refused call also returns the rate to default; the engine
  // receives it at the next UpdateTimeScale().
  timeScaleCurrent = timeScaleDefault;
  if (Manager::currentSaveGame && Manager::currentSaveGame->gotInsideApartment) {
    engine::Debug::LogError("StartNewGame() but already gotInsideApartment! (This should NOT be possible!)");
    return;
  }
  Manager* h = hub();
  if (!h) return;
  if (h->guiMainMenu) h->guiMainMenu->isInitialMenu = false;
  if (h->shadowPlane) h->shadowPlane->actorIsActive = true;
  if (h->timelineManager) h->timelineManager->StartSequence(TimelineSequences::Elevator_Intro);
}

void World_Interactions::ForceStartNewGame() {
  // A second press while the delete runs changes nothing.
  if (pendingDelete_) return;
  PlatformInterface* platform = PlatformInterface::Instance();
  if (!platform) {
    Utilities::LogError("ForceStartNewGame(): no platform to delete the save game!");
    return;
  }
  pendingDelete_ = platform->DeleteSaveGameOnDiskAsync();
  // Without an operation nothing is pending, so a later press can try again.
  if (!pendingDelete_) {
    Utilities::LogError("ForceStartNewGame(): the platform gave no delete operation!");
    return;
  }
  // The delete may already be complete, in which case the reload happens now; otherwise Update()
  // checks again each frame.
  FinishPendingDelete();
}

void World_Interactions::FinishPendingDelete() {
  if (!pendingDelete_ || !pendingDelete_->isDone()) return;
  // The member is emptied before the result is handled, so the result is acted on once and, after
  // a failure, a new delete can be requested.
  const auto done = std::move(pendingDelete_);
  pendingDelete_ = nullptr;
  const auto& error = done->exception();
  // Nothing stored is as good as deleted.
  if (error && error->kind != Kestrune::OperationError::Kind::NotFound) {
    Utilities::LogError("ForceStartNewGame(): the save game could not be deleted (" + error->message +
                        "), the game goes on!");
    return;
  }
  ReloadGame();
}

void World_Interactions::ReloadGame() {
  timeScaleCurrent = timeScaleDefault;
  Manager* h = hub();
  if (h) {
    // The event instances are released before the buses are stopped, and both happen before the
    // scene load at the end.
    ToolsAudio::ReleaseAudioObjectListInstances(h->musicMenuAudioEventInstances);
    ToolsAudio::ReleaseAudioObjectListInstances(h->musicWorldAudioEventInstances);
    ToolsAudio::ReleaseAudioObjectListInstances(h->worldAudioEventInstances);
  }
  ToolsAudio::StopAllBusEventsImmediately(ToolsAudio::busMenu);
  ToolsAudio::StopAllBusEventsImmediately(ToolsAudio::busMusic);
  ToolsAudio::StopAllBusEventsImmediately(ToolsAudio::busWorld);
  if (h && h->audioListener) {
    // Drops the link to the followed actor, which belongs to the scene being left, while the
    // listener is carried over.
    if (auto* listener = h->audioListener->GetComponent<AudioListener_Manager>())
      listener->parentActorProperties = nullptr;
    // The listener outlives the reload: it leaves the actor it followed.
    if (h->audioListener->transform().parent()) h->audioListener->transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(h->audioListener.get());
  }
  // Makes Update() publish 0 from now on, until a level sets a scene type again.
  ToolsScenes::activeSceneType = SceneType::None;
  // The cast gives null for another platform and for none at all, so the button is hidden only
  // where it exists.
  if (auto* streaming = dynamic_cast<QorvelaPlatformInterface*>(PlatformInterface::Instance()))
    streaming->HideQorvelaButton();
  engine::SceneManager::LoadScene("SceneLoad", engine::LoadSceneMode::Single);
}

void World_Interactions::QuitGame() {
  engine::Debug::Log("Application.Quit();");
  // Saving is left to OnApplicationQuitting(), which the listener from Awake() calls.
  engine::Application::Quit();
}

void World_Interactions::OnApplicationQuitting() {
  Manager* h = hub();
  Story_Player* player = h ? h->storyPlayer.get() : nullptr;
  if (player && IsSet(player->restartDay)) {
    // A pending day restart is saved, and the exit waits for the write.
    player->restartDay->state = false;
    if (Manager::currentSaveGame) {
      // restartDay was cleared just above, so the snapshot taken by this call already sees the
      // restart as used up.
      auto save = SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*Manager::currentSaveGame);
      // Null means there is no platform to save to; no blocker is added and the exit goes ahead.
      if (save) {
        // The lambda holds its own reference, so the operation outlives this function. It answers
        // false until the write is done, then true even if the write failed, so an error is logged
        // but cannot hold up the exit.
        engine::Application::AddQuitBlocker("save game", [save] {
          if (!save->isDone()) return false;
          if (save->exception())
            Utilities::LogError("OnApplicationQuit(): the save game could not be written (" +
                                save->exception()->message + ")!");
          return true;
        });
      }
    }
  }
  engine::Debug::Log("Application.Quit();");
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> World_Interactions::SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(
    NewSaveGameFile& saveGame) {
  // Must come before the platform call, or the file would hold an older state. While the seam is
  // unset, the record is written as it stands.
  if (seams().updateSaveGameWithCurrentGameState) seams().updateSaveGameWithCurrentGameState(saveGame);
  PlatformInterface* platform = PlatformInterface::Instance();
  if (!platform) {
    Utilities::LogError("SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(): no platform to save to!");
    return nullptr;
  }
  return platform->SaveSelectedGameFileToDiskAsync(saveGame);
}

void World_Interactions::MatchPosition(engine::Transform* a, const engine::Transform* b) {
  // Does nothing if either side is missing, so callers can pass the result of a failed lookup.
  if (a && b) a->SetPositionAndRotation(b->position(), b->rotation());
}

void World_Interactions::MatchPosition(engine::GameObject* a, const engine::Transform* b) {
  // Only the object needs a test here, as its transform is taken by address; a null target is
  // handled by the other overload.
  if (a) MatchPosition(&a->transform(), b);
}
