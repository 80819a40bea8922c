/*
 * Runs the world's own script: a clock that raises the storm's timing facts, and the tasks that
 * play thunder, rain, police cars, day starts and debug starts. Each frame Update handles the
 * triggers, then a running wait, then the clock, and in the apartment scene the thresholds. A task
 * body is a switch on the current task's step, so it is entered anew for each step; WaitAction
 * moves the step on and WaitUpdate re-enters the body when the time is up. The clock stands still
 * until a task sets worldTimeStarted. Objects, actors and managers may be missing, in which case
 * that part of a task is skipped and the task still goes on.
 */
#include "story/Story_World.h"

#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "audio/AudioEventInstanceID.h"
#include "camera/Fade.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "engine/rendering/Light.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/StoryTrigger.h"
#include "narrative/Task_Manager.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_CopCarManager.h"
#include "world/Obj_Properties_Class.h"

// The clock is static, so it belongs to the class and not to one instance; a new Story_World goes
// on from the old value until SetInitialWorldTime sets it.
float Story_World::worldTime = 0.0f;
float Story_World::scaledWorldTime = 0.0f;

// Built on the first call and handed out again afterwards, so members have to hold their final
// objects before anyone asks for it. The task entries capture this and must not be called after
// the object is gone.
StoryScriptRegistry& Story_World::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_World");
  auto& r = *registry_;
// The # operator turns the member's name into the registered string, so renaming a member also
// changes the name by which it is looked up.
#define STORY_WORLD_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_WORLD_FACTS(STORY_WORLD_REGISTER_FACT)
#undef STORY_WORLD_REGISTER_FACT
#define STORY_WORLD_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_WORLD_PROPERTIES(STORY_WORLD_REGISTER_PROPERTY)
#undef STORY_WORLD_REGISTER_PROPERTY
#define STORY_WORLD_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_WORLD_STORIES(STORY_WORLD_REGISTER_STORY)
#undef STORY_WORLD_REGISTER_STORY
#define STORY_WORLD_REGISTER_TASK(name) r.AddTask(#name, [this] { name(); });
  STORY_WORLD_REGISTER_TASK(DoIdleTask)
  STORY_WORLD_REGISTER_TASK(DoFirstDayIntro)
  STORY_WORLD_REGISTER_TASK(DoFirstDayIntroAlone)
  STORY_WORLD_REGISTER_TASK(DoRestartDayNew)
  STORY_WORLD_REGISTER_TASK(DoRestartDayOngoing)
  STORY_WORLD_REGISTER_TASK(DoStormFar)
  STORY_WORLD_REGISTER_TASK(DoStormStart)
  STORY_WORLD_REGISTER_TASK(DoBigThunder)
  STORY_WORLD_REGISTER_TASK(DoDramaticThunder)
  STORY_WORLD_REGISTER_TASK(DoPoliceArrival)
  STORY_WORLD_REGISTER_TASK(DoPoliceDeparture)
  STORY_WORLD_REGISTER_TASK(DoFlashBack_Start)
  STORY_WORLD_REGISTER_TASK(DoFlashBack_DebugTask)
  STORY_WORLD_REGISTER_TASK(DoDebugTask)
  STORY_WORLD_REGISTER_TASK(DoDebugAloneTask)
#undef STORY_WORLD_REGISTER_TASK
  return r;
}

namespace {

// In this file Set is a question, not a write: it reads the state, and a missing property reads as
// off. SetState below does the writing.
bool Set(const std::shared_ptr<ActorProperty>& property) { return property && property->state; }
void SetState(const std::shared_ptr<ActorProperty>& property) {
  if (property) property->state = true;
}

Apartment_Manager* Apartment(Manager* hub) { return hub ? hub->apartmentManager.get() : nullptr; }

void Ambience(Manager* hub, AudioEventInstanceID id) {
  if (hub) hub->SetAudioAmbientInstance(id, true);
}

void Vibrate(Manager* hub, Kestrune::Vibration::VibrationEventType type) {
  if (hub && hub->inputManager) hub->inputManager->VibrateController(type);
}

void Rain(Manager* hub, Apartment_Manager::RainState state) {
  if (Apartment_Manager* apartment = Apartment(hub)) apartment->SetRainState(state);
}

void FadeIn(float seconds) {
  if (Fade::use) Fade::use->Alpha(Fade::FadeType::FadeToScene, seconds);
}

void SnapPlayer(Manager* hub, const engine::Transform* target) {
  if (hub && hub->actorPlayer && target) ToolsActors::SnapActorToTransform(hub->actorPlayer.get(), target, true);
}

void GiveKeysToPlayer(Manager* hub, const engine::Ref<Obj_Properties_Class>& keys) {
  if (hub && hub->actorPlayer && keys) ToolsActors::PlaceInActorInventoryImmediately(keys.get(), hub->actorPlayer.get());
}

// A debug start lets the player into the bathroom at once.
void DrawBathroomBolt(Manager* hub, const engine::Ref<Obj_Properties_Class>& door) {
  if (door && door->doorProperties.doorLockObject)
    door->doorProperties.doorLockObject->boltLockProperties.SetBoltLock(
        true, Obj_Properties_Class::ObjectTriggerMode::Remote, hub ? hub->sfxInteractions.get() : nullptr);
}

// The wife's own trigger of that name in her graph, counted as fired once.
void SetWifeGlobalTriggerTotal(Manager* hub, const std::string& name, int total) {
  Story_Wife* wife = hub ? hub->storyWife.get() : nullptr;
  const Player_Properties* body = wife ? wife->playerProperties.get() : nullptr;
  ActorContent* content = body ? body->currentActorContent : nullptr;
  if (!content) return;
  // The loop does not stop at the first match, so every trigger of that name gets the total.
  for (const auto& trigger : content->globalTriggerList)
    if (trigger && trigger->name == name) trigger->total = total;
}

}  // namespace

void Story_World::InitializeScript() {
  manager = Manager::FindHub();
  // The three properties made below are new objects, so running this again drops a wait in
  // progress and stops the clock until a task starts it.
  initialized_ = true;
  worldTimeStarted = std::make_shared<ActorProperty>("worldTimeStarted");
  enableFlickerLights = std::make_shared<ActorProperty>("enableFlickerLights");
  waitingAction = std::make_shared<ActorProperty>("waitingAction");
}

bool Story_World::RulesRunThisFrame() const { return currentActorContent && currentActorContent->isActive; }

void Story_World::Update() {
  if (!RulesRunThisFrame()) return;
  Manager* hub = Hub();
  // Triggers are handled before the timing facts further down are raised, so a threshold passed in
  // this frame reaches them on the next one.
  if (hub && hub->taskManager) hub->taskManager->ManageActorTriggerList(*currentActorContent, hub);
  if (Set(waitingAction)) WaitUpdate();
  if (Set(worldTimeStarted)) WorldTimeUpdate();
  // The clock above runs in every scene, but the door and storm facts belong to the apartment
  // alone.
  if (ToolsScenes::activeSceneType != SceneType::Apartment) return;
  Apartment_Manager* apartment = Apartment(hub);
  // The fact is a copy of the door's lock, refreshed each frame; writing to the fact does not lock
  // the door and is overwritten here.
  if (frontDoorLocked && apartment && apartment->doorFront)
    frontDoorLocked->state = apartment->doorFront->doorProperties.isLocked;
  // Tested every frame, so a threshold passed while paused acts on the next running frame.
  if (worldTime > 100.0f) SetState(timingStormFar);
  // In debug mode this storm fact is held back, while the other two still come. A missing hub
  // counts as not debugging.
  if (worldTime > 285.0f && !(hub && hub->debugMode)) SetState(timingStormStart);
  if (worldTime > 360.0f) SetState(timingBigThunder);
}

void Story_World::WorldTimeUpdate() {
  const float delta = World_Interactions::worldDeltaTime;
  Manager* hub = Hub();
  if (ToolsScenes::activeSceneType == SceneType::Office) {
    const Story_Father* father = hub ? hub->storyFather.get() : nullptr;
    // In the office the clock counts up from a negative start. Once the father's story back to
    // reality is set, it is pinned at 0 instead of running on.
    if (father && Set(father->startBackToRealityStory)) worldTime = 0.0f;
    else worldTime += delta;
  } else {
    worldTime += delta;
    // In this scene the clock goes round: past 60 seconds it starts again at 0, and the small
    // overshoot is dropped.
    if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && worldTime > 60.0f) worldTime = 0.0f;
  }
  scaledWorldTime = worldTime;
}

// Call it as the last thing in a step. The step is moved on now, not when the wait ends, so step 1
// asking for 0.1 seconds leaves the task at step 2, and that is the case the body enters
// afterwards.
void Story_World::WaitAction(float seconds) {
  if (!waitingAction) waitingAction = std::make_shared<ActorProperty>("waitingAction");
  waitingAction->state = true;
  waitingAction->total = seconds;
  NextStep();
}

void Story_World::WaitUpdate() {
  // The wait ends on the first frame that brings the rest to 0 or below. With frames of 0.04
  // seconds, a wait of 0.1 goes 0.06, 0.02, -0.02 and ends on the third; the excess is not taken
  // off the next wait.
  waitingAction->total -= World_Interactions::worldDeltaTime;
  if (waitingAction->total > 0.0f) return;
  // The wait has to be cleared before the body runs, because the next step may call WaitAction
  // itself; clearing afterwards would wipe out that new wait and leave the task stuck.
  waitingAction->state = false;
  waitingAction->total = 0.0f;
  RunCurrentTask();
}

// Falls back to a search when no hub is held, so the helpers also work before InitializeScript has
// run.
Manager* Story_World::Hub() const { return manager ? manager.get() : Manager::FindHub(); }

// Without a current task the step is 0. The task bodies begin at step 1, so called at such a time
// they do nothing.
int Story_World::CurrentStep() const {
  return currentActorContent && currentActorContent->currentTask ? currentActorContent->currentTask->step : 0;
}

void Story_World::NextStep() {
  if (currentActorContent && currentActorContent->currentTask) currentActorContent->currentTask->step += 1;
}

void Story_World::RunCurrentTask() {
  if (!currentActorContent || !currentActorContent->currentTask) return;
  if (const auto& body = currentActorContent->currentTask->taskAction) body();
}

void Story_World::Complete() {
  Manager* hub = Hub();
  if (hub && hub->taskManager && currentActorContent) hub->taskManager->TaskComplete(*currentActorContent);
}

void Story_World::SetThunderLightingState(bool state) {
  Manager* hub = Hub();
  Apartment_Manager* apartment = Apartment(hub);
  if (!apartment) return;
  for (const auto& light : apartment->lightThunderList)
    if (light) light->SetEnabled(state);
}

// ---- task bodies

void Story_World::DoFirstDayIntro() {
  // A task with a single step: the guard keeps a repeated call at any other step from starting the
  // day again.
  if (CurrentStep() != 1) return;
  SetState(worldTimeStarted);
  Manager* hub = Hub();
  if (hub && hub->storyPlayer) SetState(hub->storyPlayer->startFirstDayStory);
  Complete();
}

void Story_World::DoFirstDayIntroAlone() {
  if (CurrentStep() != 1) return;
  SetState(worldTimeStarted);
  Manager* hub = Hub();
  if (hub && hub->storyPlayer) SetState(hub->storyPlayer->startFirstDayAloneStory);
  Complete();
}

// The shared last step of both restart tasks: the player's script sets up the world first, and
// only then is the task reported as complete.
void Story_World::FinishRestartDay(Manager* hub) {
  if (hub && hub->storyPlayer) hub->storyPlayer->OnGoingDayWorldSetup();
  Complete();
}

void Story_World::DoRestartDayNew() {
  Manager* hub = Hub();
  switch (CurrentStep()) {
    case 1:
      if (Apartment_Manager* apartment = Apartment(hub)) SnapPlayer(hub, apartment->waypointHouseEntry.get());
      if (hub && hub->timelineManager) hub->timelineManager->StartSequence(TimelineSequences::Apartment_Start);
      // The step moves on without a wait and without running the body, so step 2 has to be entered
      // by a later call from outside, after the sequence has been started.
      NextStep();
      break;
    case 2:
      FinishRestartDay(hub);
      break;
    default: break;
  }
}

void Story_World::DoRestartDayOngoing() {
  Manager* hub = Hub();
  switch (CurrentStep()) {
    case 1: {
      if (Apartment_Manager* apartment = Apartment(hub)) SnapPlayer(hub, apartment->waypointHouseEntry.get());
      const Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
      const auto& last = hub && hub->knowledgeManager ? hub->knowledgeManager->lastRestartKnowledge : nullptr;
      // Matches by identity or by name, as the last restart knowledge may be a different object
      // from the one the player's script holds.
      const auto isKind = [&](const std::shared_ptr<ActorKnowledge>& kind) {
        return last && kind && (last == kind || last->name == kind->name);
      };
      // Only the first betrayal or confession opens on the evening's start again.
      const bool replay = player && (isKind(player->restartBetrayWife) || isKind(player->restartConfessWife)) &&
                          last->total == 1;
      // replay can be true only with a player, and the player was reached through the hub, so the
      // hub needs no test of its own in this branch.
      if (replay) {
        if (hub->timelineManager) hub->timelineManager->StartSequence(TimelineSequences::Apartment_Start);
        NextStep();
      } else {
        NextStep();
        // With no sequence to play, step 2 follows within the same call: the function is entered a
        // second time through the task's action, and the day is set up at once.
        RunCurrentTask();
      }
      break;
    }
    case 2:
      FinishRestartDay(hub);
      break;
    default: break;
  }
}

void Story_World::DoStormFar() {
  Manager* hub = Hub();
  switch (CurrentStep()) {
    case 1:
      if (Apartment_Manager* apartment = Apartment(hub)) apartment->UpdateWindowDescription(ActorLineID::StormGettingCloser);
      // The light goes on at 0, off at 0.1, on at 0.2 and off at 0.3 seconds; the thunder follows
      // at about 1.3. That one-second gap between flash and sound is what makes the storm seem far
      // away.
      SetThunderLightingState(true);
      WaitAction(0.1f);
      break;
    case 2:
      SetThunderLightingState(false);
      WaitAction(0.1f);
      break;
    case 3:
      SetThunderLightingState(true);
      Rain(hub, Apartment_Manager::RainState::Medium);
      WaitAction(0.1f);
      break;
    case 4:
      SetThunderLightingState(false);
      WaitAction(1.0f);
      break;
    case 5: {
      Ambience(hub, AudioEventInstanceID::ThunderFar);
      Vibrate(hub, Kestrune::Vibration::VibrationEventType::Thunder_Far);
      Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
      // The knowledge is given only if the player lacks it, so a storm on a later day does not
      // grant it again.
      if (player && player->knowsAboutStorm && !player->knowsAboutStorm->state && hub->knowledgeInteractions)
        hub->knowledgeInteractions->GetKnowledge(player->knowsAboutStorm);
      if (hub && hub->storyWife) hub->storyWife->ReactionToThunder();
      Complete();
      break;
    }
    default: break;
  }
}

void Story_World::DoStormStart() {
  Manager* hub = Hub();
  switch (CurrentStep()) {
    case 1:
      if (Apartment_Manager* apartment = Apartment(hub)) apartment->UpdateWindowDescription(ActorLineID::StormHeavyRain);
      // Here the sound comes together with the first flash, not after a gap. The heavy rain
      // follows one step later, in the first dark moment.
      Ambience(hub, AudioEventInstanceID::ThunderStormStart);
      Vibrate(hub, Kestrune::Vibration::VibrationEventType::ThunderStorm_Start);
      SetThunderLightingState(true);
      WaitAction(0.1f);
      break;
    case 2:
      Rain(hub, Apartment_Manager::RainState::High);
      SetThunderLightingState(false);
      WaitAction(0.1f);
      break;
    case 3:
      SetThunderLightingState(true);
      WaitAction(0.1f);
      break;
    case 4:
      SetThunderLightingState(false);
      Complete();
      break;
    default: break;
  }
}

void Story_World::DoBigThunder() {
  Manager* hub = Hub();
  switch (CurrentStep()) {
    case 1:
    // Both flashes share this case. Each WaitAction moves the step on, so the order is 1 on, 2
    // off, 3 on, 4 off, with the thunder about 0.3 seconds after the first flash.
    case 3:
      SetThunderLightingState(true);
      WaitAction(0.1f);
      break;
    case 2:
      SetThunderLightingState(false);
      WaitAction(0.1f);
      break;
    case 4:
      SetThunderLightingState(false);
      Ambience(hub, AudioEventInstanceID::ThunderClose);
      Vibrate(hub, Kestrune::Vibration::VibrationEventType::Thunder_Close);
      Complete();
      break;
    default: break;
  }
}

void Story_World::DoPoliceArrival() {
  if (CurrentStep() != 1) return;
  Manager* hub = Hub();
  // Set before the car is looked for, so the arrival counts even when there is no apartment or car
  // manager to show it.
  Apartment_Manager::copsArrivalState = true;
  if (Apartment_Manager* apartment = Apartment(hub); apartment && apartment->copCarManager)
    apartment->copCarManager->TriggerCarArrival(false);
  Complete();
}

void Story_World::DoPoliceDeparture() {
  if (CurrentStep() != 1) return;
  Manager* hub = Hub();
  if (Apartment_Manager* apartment = Apartment(hub); apartment && apartment->copCarManager)
    apartment->copCarManager->TriggerCarDeparture();
  Complete();
}

void Story_World::DoFlashBack_Start() {
  // Step 1 moves the task to step 2 at its end, so later calls return here and the fade and the
  // father's story are not started twice.
  if (CurrentStep() != 1) return;
  SetState(worldTimeStarted);
  Manager* hub = Hub();
  Ambience(hub, AudioEventInstanceID::BED_Office_RoomTone);
  if (Fade::use) {
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Opaque);
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Black);
  }
  FadeIn(5.0f);
  if (hub && hub->storyFather) SetState(hub->storyFather->startInterrogateTomasOfficeStory);
  // No end: the task stays current while the father's story runs.
  NextStep();
}

void Story_World::DoFlashBack_DebugTask() {
  if (CurrentStep() != 1) return;
  Manager* hub = Hub();
  Ambience(hub, AudioEventInstanceID::BED_Office_RoomTone);
  SetState(worldTimeStarted);
  FadeIn(0.5f);
  Complete();
}

void Story_World::DoDebugTask() {
  if (CurrentStep() != 1) return;
  Manager* hub = Hub();
  FadeIn(0.5f);
  SetState(worldTimeStarted);
  // An apartment can only have come from the hub, so the hub is used without a test inside this
  // block.
  if (Apartment_Manager* apartment = Apartment(hub)) {
    GiveKeysToPlayer(hub, apartment->objHouseKeys);
    DrawBathroomBolt(hub, apartment->doorBathroom);
    if (apartment->switchLivingRoom)
      apartment->switchLivingRoom->UpdateSwitchState(true, Obj_Properties_Class::ObjectTriggerMode::Remote,
                                                     hub->sfxInteractions.get());
    apartment->StartApartmentAmbientAudio();
    if (hub->actorWife && apartment->waypointLivingRoom)
      ToolsActors::SnapActorToTransform(hub->actorWife.get(), apartment->waypointLivingRoom.get(), true);
    // Setting the total makes the wife's welcome trigger look as if it had already fired.
    if (hub->debugMode) SetWifeGlobalTriggerTotal(hub, "wantsToWelcomeTomas", 1);
    // A start from the elevator moves the player alone. The normal one also places the officer and
    // forces the elevator doors shut.
    if (hub->debugFromElevator) {
      SnapPlayer(hub, apartment->waypointElevatorStart.get());
    } else {
      SnapPlayer(hub, apartment->waypointHouseEntry.get());
      if (hub->actorCop && apartment->waypointPlayerStart)
        ToolsActors::SnapActorToTransform(hub->actorCop.get(), apartment->waypointPlayerStart.get(), true);
      hub->SetElevatorDoors(static_cast<int>(Obj_Properties_Class::DoorState::ForceClosed));
    }
  }
  Complete();
}

void Story_World::DoDebugAloneTask() {
  Manager* hub = Hub();
  ApartmentAlone_Manager* alone = hub ? hub->apartmentAloneManager.get() : nullptr;
  switch (CurrentStep()) {
    case 1:
      if (alone) {
        SnapPlayer(hub, alone->waypointHouseEntry.get());
        GiveKeysToPlayer(hub, alone->objHouseKeys);
        // The two blockers are set opposite ways: the one for the apartment goes off and the one
        // for the corridor goes on, while the front door is unlocked.
        if (alone->blockerApartment) alone->blockerApartment->SetActive(false);
        if (alone->blockerCorridor) alone->blockerCorridor->SetActive(true);
        if (alone->doorFront)
          alone->doorFront->doorProperties.UnlockDoor(Obj_Properties_Class::ObjectTriggerMode::Remote,
                                                     hub->sfxInteractions.get());
        DrawBathroomBolt(hub, alone->doorBathroom);
      }
      // Step 2 runs in the same call, and outside the test for the manager, so the clock and the
      // fade start even when there was nothing to set up.
      NextStep();
      RunCurrentTask();
      break;
    case 2:
      SetState(worldTimeStarted);
      FadeIn(0.5f);
      Ambience(hub, AudioEventInstanceID::AmbienceApartment);
      Complete();
      break;
    default: break;
  }
}

void Story_World::SetInitialWorldTime() {
  if (ToolsScenes::activeSceneType != SceneType::Office) {
    // Puts the thunder lights out, so that the scene does not open in the middle of a flash.
    if (ToolsScenes::activeSceneType == SceneType::Apartment) SetThunderLightingState(false);
    worldTime = scaledWorldTime = 0.0f;
    return;
  }
  // A player who has lived the flashback gets the shorter office intro.
  const Story_Player* player = manager ? manager->storyPlayer.get() : nullptr;
  // This reads the stored manager and does not search for one, so InitializeScript has to come
  // first; without it the player counts as not having lived the flashback.
  const bool lived = player && player->livedOfficeFlashback && player->livedOfficeFlashback->state;
  // The start is negative so that the clock reaches 0 when the intro time has passed: from -135
  // after 135 seconds, or from -153 after 153, which makes the shorter one 18 seconds quicker.
  worldTime = lived ? -120.0f - 15.0f : -120.0f - 33.0f;
  scaledWorldTime = worldTime;
}
