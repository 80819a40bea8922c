// The task bodies of the player's story graph. Each runs when the player's
// queue is empty, step by step: a step queues its actions and moves on, the
// last hands the task back to the task engine.
#include <algorithm>
#include <cmath>
#include <limits>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/Music_Interactions.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/math/Vector3.h"
#include "narrative/ActorTask.h"
#include "narrative/DialogDisplayCalls.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"

using namespace StoryPlayerRules;
using engine::Transform;

namespace {

// Prefers the linked reference and searches for the hub only when that is empty. The result can
// still be null, so the helpers below test it before use.
Manager* Hub(const engine::Ref<Manager>& manager) { return manager ? manager.get() : Manager::FindHub(); }

// These accessors turn a missing hub into a null result, so task bodies can chain them without
// checking first. A null Transform is then passed on to the action as its target.
Transform* Wife(Manager* hub) { return hub ? hub->actorWife.get() : nullptr; }
Transform* Cop(Manager* hub) { return hub ? hub->actorCop.get() : nullptr; }
// Takes the address of the object's own transform, so the pointer is only good while that object
// exists. An empty reference gives null, which the door and bed steps use to decide whether to
// queue anything.
Transform* Of(const engine::Ref<Obj_Properties_Class>& object) { return object ? &object->transform() : nullptr; }
Apartment_Manager* Rooms(Manager* hub) { return hub ? hub->apartmentManager.get() : nullptr; }
const Dialog_Manager* Dialogs(Manager* hub) { return hub ? hub->dialogManager.get() : nullptr; }

void Sting(Manager* hub, MusicStingEvent sting) {
  if (hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(sting);
}

// Matches the same instance or two instances with equal names. Two nulls do not match, so an
// absent knowledge is never taken for a known one.
bool SameKind(const std::shared_ptr<ActorKnowledge>& a, const std::shared_ptr<ActorKnowledge>& b) {
  return a && b && (a == b || a->name == b->name);
}

// Null covers a missing hub, a missing knowledge manager and a day with no recorded restart alike;
// SameKind then answers false for each.
std::shared_ptr<ActorKnowledge> LastRestart(Manager* hub) {
  return hub && hub->knowledgeManager ? hub->knowledgeManager->lastRestartKnowledge : nullptr;
}

// A missing transform counts as infinitely far away, so a test such as "within 0.01" fails instead
// of passing by accident.
float Distance(const Transform* a, const engine::Vector3& b) {
  return a ? engine::Vector3::Distance(a->position(), b) : std::numeric_limits<float>::infinity();
}

}  // namespace

// Builds the registry on the first call and returns the same one afterwards. The entries capture
// this object, so the registry must not be used after the Story_Player is gone.
StoryScriptRegistry& Story_Player::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Player");
  auto& r = *registry_;
  r.buildActorKnowledge = [this](ActorKnowledgeList& list) { BuildActorKnowledge(list); };
  r.buildActorTrophyList = [this](ActorKnowledgeList& list) { BuildActorTrophyList(list); };
// The list macros call these helpers once per name, and # turns the name into its text key.
// Renaming a member in a list therefore renames its key too, and a task missing from its list is
// not registered here.
#define STORY_PLAYER_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_PLAYER_PROPERTIES(STORY_PLAYER_REGISTER_PROPERTY)
#undef STORY_PLAYER_REGISTER_PROPERTY
#define STORY_PLAYER_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_PLAYER_STORIES(STORY_PLAYER_REGISTER_STORY)
#undef STORY_PLAYER_REGISTER_STORY
#define STORY_PLAYER_REGISTER_TASK(name) r.AddTask(#name, [this] { name(); });
  STORY_PLAYER_TASKS(STORY_PLAYER_REGISTER_TASK)
#undef STORY_PLAYER_REGISTER_TASK
  return r;
}

// ---- first day

void Story_Player::DoIdleTask() {}

// The first step sets up sound and tutorial state and queues nothing; the second only completes
// the task.
void Story_Player::DoElevatorStart() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      Sting(hub, MusicStingEvent::World_Apartment_TutorialArea);
      if (hub) hub->SetAudioAmbientInstance(AudioEventInstanceID::NeighbourTV, true);
      // The tutorial is skipped only when the last restart was restartForgetEverything, the one
      // DoForgetEverything ends the day with. With no recorded restart SameKind is false, so the
      // tutorial turns on.
      if (!SameKind(LastRestart(hub), restartForgetEverything)) inTutorialMode = true;
      StoryScriptFrame::NextStep(me);
      break;
    case 2: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// All the work fits in one step, so the task completes in the same call. The guard keeps the sting
// from playing again at any other step.
void Story_Player::DoElevatorAloneStart() {
  if (StoryScriptFrame::CurrentStep(playerProperties.get()) != 1) return;
  Sting(Hub(manager), MusicStingEvent::World_ApartmentAlone_TutorialArea);
  StoryScriptFrame::Complete(playerProperties.get());
}

// Queues unlocking the front door and moves to step 2, which has no work here: later calls return
// at the guard, so the key action is queued once.
void Story_Player::DoFirstDay() {
  Manager* hub = Hub(manager);
  ActorContent* c = playerProperties ? playerProperties->currentActorContent : nullptr;
  if (!c || StoryScriptFrame::CurrentStep(playerProperties.get()) != 1) return;
  // A missing door queues nothing, yet the step below still advances.
  if (Transform* door = Rooms(hub) ? Of(Rooms(hub)->doorFront) : nullptr)
    ToolsActions::AddAction(*c, ActionID::UseKeyLockAction, door);
  StoryScriptFrame::NextStep(playerProperties.get());
}

// Same pattern as DoFirstDay, but the door comes from the ApartmentAlone_Manager, so the two
// apartments can be set up independently.
void Story_Player::DoFirstDayAlone() {
  Manager* hub = Hub(manager);
  ActorContent* c = playerProperties ? playerProperties->currentActorContent : nullptr;
  if (!c || StoryScriptFrame::CurrentStep(playerProperties.get()) != 1) return;
  ApartmentAlone_Manager* alone = hub ? hub->apartmentAloneManager.get() : nullptr;
  if (Transform* door = alone ? Of(alone->doorFront) : nullptr)
    ToolsActions::AddAction(*c, ActionID::UseKeyLockAction, door);
  StoryScriptFrame::NextStep(playerProperties.get());
}

// Entering the apartment is recorded and the wife's story started before the greeting is queued.
// What she learns from the greeting waits for step 2, when the line has left the queue.
void Story_Player::DoFirstDayInside() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  Story_Wife* wife = hub ? hub->storyWife.get() : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (NewSaveGameFile* save = Manager::currentSaveGame.get()) {
        // Set before the save call so that the state written to disk already contains it. Without
        // worldInteractions the flag changes in memory only.
        save->gotInsideApartment = true;
        if (hub && hub->worldInteractions) hub->worldInteractions->SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*save);
      }
      if (wife) Raise(wife->startWifeStory);
      if (c) ToolsActions::AddAction(*c, ActionID::SayLineAction, Wife(hub), ActorLineID::firstDayInside);
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      // Granted here and not in step 1, because the queue is empty again only once the spoken line
      // is done. Granting earlier would let her know it before he says it.
      if (wife) Grant(hub, wife->tomasSaidHeIsHome);
      StoryScriptFrame::Complete(me);
      break;
    default: break;
  }
}

// Switches off the shadow plane and changes the ambient sound, with no actions queued, so one step
// is enough.
void Story_Player::DoFirstDayInsideAlone() {
  if (StoryScriptFrame::CurrentStep(playerProperties.get()) != 1) return;
  Manager* hub = Hub(manager);
  // Clears only the active flag; the shadowPlane object itself stays in place.
  if (hub && hub->shadowPlane) hub->shadowPlane->actorIsActive = false;
  if (hub) hub->SetAudioAmbientInstance(AudioEventInstanceID::BED_Alone_RoomTone, true);
  StoryScriptFrame::Complete(playerProperties.get());
}

// Walks him to the start waypoint first and ends the day in step 2, after the walk has left the
// queue. If the waypoint is missing, the day ends without a walk.
void Story_Player::DoExitApartmentAlone() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      ApartmentAlone_Manager* alone = hub ? hub->apartmentAloneManager.get() : nullptr;
      if (c && alone && alone->waypointPlayerStart)
        ToolsActions::AddAction(*c, ActionID::GoToWaypointAction, alone->waypointPlayerStart.get());
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2: EndDayResult(restartExitApartmentAlone); break;
    default: break;
  }
}

// The reaction belongs to the first restart alone: with total at 1 it is queued, at 2 or more
// nothing is. The test sits inside the step body, so OneStep is called either way.
void Story_Player::DoFindAboutRestart() {
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  StoryScriptFrame::OneStep(me, [&] {
    if (c && restartDay && restartDay->total == 1)
      ToolsActions::AddAction(*c, ActionID::ReactionAction, PlayerActionAnims::Reaction_PlayerFindSameDay);
  });
}

// ---- sleep, waiting and the closet

void Story_Player::DoWaitForCop() {
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  // Without an action content the step does not advance, so a later call can still queue the
  // action.
  if (!c || StoryScriptFrame::CurrentStep(me) != 1) return;
  ToolsActions::AddAction(*c, ActionID::SpeedUpTimeAction);
  StoryScriptFrame::NextStep(me);
}

void Story_Player::DoStopWaitingForCop() {
  if (StoryScriptFrame::CurrentStep(playerProperties.get()) != 1) return;
  // The request flag is lowered before the task is handed back, so it is already down when the
  // engine next chooses a task.
  Lower(stopWaitingForCop);
  StoryScriptFrame::Complete(playerProperties.get());
}

// Consumes the wontFallAsleep request, gets him up and lets him think one line; step 2 completes
// after both actions have run.
void Story_Player::DoNotFallAsleep() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      // Lowered outside the content check, so the request is used up even when no action can be
      // queued.
      Lower(wontFallAsleep);
      if (c) {
        ToolsActions::AddAction(*c, ActionID::StandUpAction);
        const Story_Cop* cop = hub ? hub->storyCop.get() : nullptr;
        // The cop's variant needs both a cop story and its copInsideApartment property set;
        // without a cop story the plain line is used.
        const ActorLineID line = cop && On(cop->copInsideApartment) ? ActorLineID::notFallAsleepCop : ActorLineID::notFallAsleep;
        Transform* bed = Rooms(hub) ? Of(Rooms(hub)->objBed) : nullptr;
        ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, bed, line);
      }
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// Gets him onto the bed, then speeds up time and marks him asleep. It rests at step 3, which has
// no case; DoWakeUp is the task that lowers isSleeping again.
void Story_Player::DoFallAsleep() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      Transform* bed = Rooms(hub) ? Of(Rooms(hub)->objBed) : nullptr;
      // Skipped when he already lies down, so he is not made to sit first. A non-null content
      // implies a non-null me, which makes the state read valid.
      if (c && bed && me->currentPlayerState != PlayerStates::LayingDown)
        ToolsActions::AddAction(*c, ActionID::SitDownAction, bed);
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2:
      if (c) ToolsActions::AddAction(*c, ActionID::SpeedUpTimeAction);
      // Raised in step 2, not step 1, so he counts as asleep only after the sit-down action has
      // left the queue.
      Raise(isSleeping);
      StoryScriptFrame::NextStep(me);
      break;
    default: break;
  }
}

// Ends the state DoFallAsleep set up: the request is consumed, the sleep is recorded as knowledge
// and isSleeping drops, all before he gets up.
void Story_Player::DoWakeUp() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      Lower(wantsToWakeUp);
      Grant(hub, wentToSleep);
      Lower(isSleeping);
      // Standing up is queued only from a sitting or lying pose. In other poses the queue stays
      // empty and step 2 simply completes.
      if (c && (me->currentPlayerState == PlayerStates::SittingDown || me->currentPlayerState == PlayerStates::LayingDown))
        ToolsActions::AddAction(*c, ActionID::StandUpAction);
      StoryScriptFrame::NextStep(me);
      break;
    case 2: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// Queues passing out once and stays at step 2, so repeated calls do not queue it again.
void Story_Player::DoPlayerGetDruggedOut() {
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  if (!c || StoryScriptFrame::CurrentStep(me) != 1) return;
  ToolsActions::AddAction(*c, ActionID::PassOutAction);
  StoryScriptFrame::NextStep(me);
}

// He thinks a line that depends on how often the task has run, then time speeds up once the
// thought is over. It rests at step 3 without completing.
void Story_Player::DoWaitInCloset() {
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  const ActorTask* task = StoryScriptFrame::CurrentTask(me);
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      const int run = task ? task->total : 1;
      const ActorLineID line = run <= 1 ? ActorLineID::waitInCloset01
                               : run == 2 ? ActorLineID::waitInCloset02
                                          : ActorLineID::waitInCloset03;
      if (c) ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, line);
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2:
      if (c) ToolsActions::AddAction(*c, ActionID::SpeedUpTimeAction);
      StoryScriptFrame::NextStep(me);
      break;
    default: break;
  }
}

// Restores the closet camera state, then holds for a moment before handing back the task.
void Story_Player::DoStopWaitingInCloset() {
  Manager* hub = Hub(manager);
  Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (Rooms(hub)) Rooms(hub)->SetClosetCameraState(true);
      // The short wait keeps the queue busy, so step 2 cannot run in the same pass as the camera
      // change.
      if (c) ToolsActions::AddAction(*c, ActionID::WaitAction, 0.1f);
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      // Must be set before Complete, so that it is already in place when the task engine takes
      // over.
      me->skipClearActionQueue = true;
      StoryScriptFrame::Complete(me);
      break;
    default: break;
  }
}

// ---- electrocution and panic

void Story_Player::DoRecoverFromElectrocution() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  StoryScriptFrame::OneStep(me, [&] {
    // While he is handcuffed neither happens: he does not stand up, and she does not gain
    // tomasUpFromElectrocution.
    if (!me->isHandcuffed->state) {
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Grant(hub, wife->tomasUpFromElectrocution);
      if (c) ToolsActions::AddAction(*c, ActionID::StandUpAction);
    }
  });
}

void Story_Player::DoReactAtDeadCop() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  StoryScriptFrame::OneStep(me, [&] {
    // The knowledge does not depend on the action content, so it is granted even when the reaction
    // cannot be queued.
    Grant(hub, killedAllActors);
    if (c) ToolsActions::AddAction(*c, ActionID::ReactionAction, Cop(hub), PlayerActionAnims::Reaction_KilledAllActors);
  });
}

// Two reactions go into the queue in one step and play in order: the surprise first, then a panic
// chosen by what he knows.
void Story_Player::DoPanicAtMiraElectrocuted() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  StoryScriptFrame::OneStep(me, [&] {
    if (c) {
      ToolsActions::AddAction(*c, ActionID::ReactionAction, Wife(hub), PlayerActionAnims::Reaction_WifeSurprisedSet);
      // The first match wins, so order matters here. If he has both survivedElectrocution and
      // knowsAboutRestart, the survivedElectrocution variant plays; with neither, the plain one
      // does.
      const PlayerActionAnims panic =
          Known(survivedElectrocution) ? PlayerActionAnims::Reaction_PanicAtMiraElectrocuted_survivedElectrocution
          : Known(knowsAboutRestart)   ? PlayerActionAnims::Reaction_PanicAtMiraElectrocuted_knowsAboutRestart
                                       : PlayerActionAnims::Reaction_PanicAtMiraElectrocuted;
      ToolsActions::AddAction(*c, ActionID::ReactionAction, Wife(hub), panic);
    }
  });
}

// The reaction is a whole dialog sequence, so playerInteractions turns it into actions and no
// single action is added here.
void Story_Player::DoPanicAtMiraMurdered() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  StoryScriptFrame::OneStep(me, [&] {
    if (playerInteractions && Dialogs(hub))
      playerInteractions->GenerateActionSequenceFromDialog(Dialogs(hub)->panicAtDeadMiraSequence, Wife(hub));
  });
}

// ---- dance and knife

void Story_Player::DoDanceWithMira() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  Apartment_Manager* rooms = Rooms(hub);
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (c && rooms && rooms->waypointPlayerDanceStart)
        ToolsActions::AddAction(*c, ActionID::GoToWaypointAction, rooms->waypointPlayerDanceStart.get());
      StoryScriptFrame::NextStep(me);
      break;
    // This step queues nothing and advances only when the test passes, so it is tried again on
    // later calls. A missing wife or waypoint keeps it waiting: she is then infinitely far, or
    // there is no point to measure to.
    case 2:
      // Waits on the frames until she stands at her own start.
      if (rooms && rooms->waypointWifeDanceStart &&
          Distance(Wife(hub), rooms->waypointWifeDanceStart->position()) <= 0.01f)
        StoryScriptFrame::NextStep(me);
      break;
    case 3:
      if (c) ToolsActions::AddAction(*c, ActionID::LookAtTargetAction, Wife(hub));
      StoryScriptFrame::NextStep(me);
      break;
    case 4:
      // Granted last, after the look action has left the queue, so her story is not told he is
      // ready while he is still turning.
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Grant(hub, wife->readyToStartDancing);
      StoryScriptFrame::Complete(me);
      break;
    default: break;
  }
}

// Prepares the attack that DoKnifeAttackWife carries out: it picks the spot, sends him there,
// calls her over and then marks her story as attacked.
void Story_Player::DoSetupKnifeAttack() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      Lower(knifeAttackWife);
      // This torso pose stays on across tasks. DoKnifeAttackWife, DoCancelKnifeAttackWife and
      // DoGiveUpKnifeAttackWife each end it, so a new way out of the attack has to end it as well.
      if (playerInteractions && playerInteractions->animController)
        playerInteractions->animController->StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims::Intro_KnifeAttackWife_Player);
      // Kept in a member because DoKnifeAttackWife, a later task, measures her position from the
      // same spot.
      targetKnifeAttackWaypoint = ChooseKnifeAttackWaypoint(hub);
      if (!targetKnifeAttackWaypoint) {
        Utilities::LogError("DoSetupKnifeAttack() ERROR: no knife-attack floor reference is left away from the wife!");
        StoryScriptFrame::Complete(me);
        return;
      }
      // The alignment parameter matters: the attack expects her in front of the spot's forward
      // direction, so he has to face the way the spot does.
      if (c)
        ToolsActions::AddAction(*c, ActionID::GoToWaypointAction, &targetKnifeAttackWaypoint->transform(),
                                PlayerActionParameter::AlignToWaypoint);
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2:
      if (c) ToolsActions::AddAction(*c, ActionID::SayLineAction, Wife(hub), ActorLineID::callWifeToStab);
      StoryScriptFrame::NextStep(me);
      break;
    case 3:
      // Waits for the called line to finish, so her story reacts to the attack only after she has
      // been called.
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Grant(hub, wife->isKnifeAttacked);
      StoryScriptFrame::Complete(me);
      break;
    default: break;
  }
}

// Picks the valid knife-attack reference whose forward direction best matches the direction he
// walks to reach it. Null means the apartment, reference manager or player is missing, or no
// candidate passed the distance test.
Floor_Reference* Story_Player::ChooseKnifeAttackWaypoint(Manager* hub) const {
  Apartment_Manager* rooms = Rooms(hub);
  Transform* wife = Wife(hub);
  Transform* me = hub ? hub->actorPlayer.get() : nullptr;
  // The player check also covers the hub, since me is null whenever hub is; the loop relies on
  // this when it reads hub->allActiveSceneActors.
  if (!rooms || !rooms->floorReferenceManager || !me) return nullptr;
  Floor_Reference* best = nullptr;
  // Starting below any possible score lets the first candidate win even when it faces straight
  // back at him with -1.
  float bestAlignment = -std::numeric_limits<float>::infinity();
  for (Transform* spot : rooms->floorReferenceManager->GetClosestValidFloorReferenceByType(
           FloorRefType::KnifeAttack, me, hub->allActiveSceneActors)) {
    // Spots within 0.6 of the wife are left out. With no wife in the scene, nothing is excluded by
    // distance.
    if (!spot || (wife && Distance(wife, spot->position()) <= 0.6f)) continue;
    // The spot he can take facing the way he already looks, turning least.
    engine::Vector3 toSpot = spot->position() - me->position();
    // Height is dropped so that a spot slightly above or below him is judged by its horizontal
    // direction only.
    toSpot.y = 0.0f;
    // The dot product is the cosine between the walking direction and the spot's forward, not his
    // current facing. Walking along (0,0,1), a spot facing (0,0,1) scores 1, one facing (1,0,0)
    // scores 0 and one facing (0,0,-1) scores -1. Standing exactly on a spot leaves no direction
    // to normalise, so it gets the top score of 1.
    const float alignment = toSpot.sqrMagnitude() > 0.0f ? engine::Vector3::Dot(toSpot.normalized(), spot->forward()) : 1.0f;
    // The strict comparison keeps the earlier candidate on a tie, so the order of the returned
    // list decides between equal spots.
    if (alignment > bestAlignment) {
      bestAlignment = alignment;
      best = spot->gameObject().GetComponent<Floor_Reference>();
    }
  }
  return best;
}

// Waits until the wife stands in front of the spot chosen by DoSetupKnifeAttack, then releases the
// held pose and queues the attack. Without a chosen spot it logs an error and completes at once.
void Story_Player::DoKnifeAttackWife() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      if (!targetKnifeAttackWaypoint) {
        Utilities::LogError("DoKnifeAttackWife() ERROR: there is no knife-attack target!");
        StoryScriptFrame::Complete(me);
        return;
      }
      const Transform* spot = &targetKnifeAttackWaypoint->transform();
      // She has to stand half a unit ahead of the spot, within 0.01. For a spot at (2,0,3) facing
      // (0,0,1) that point is (2,0,3.5). Until she is there the step does not advance and is
      // tested again.
      if (Distance(Wife(hub), spot->position() + spot->forward() * 0.5f) <= 0.01f) StoryScriptFrame::NextStep(me);
      break;
    }
    case 2:
      // The intro pose ends before the attack action is queued, so the two do not hold the torso
      // together.
      if (playerInteractions && playerInteractions->animController)
        playerInteractions->animController->EndTorsoUniqueAnimation();
      if (c && Rooms(hub))
        ToolsActions::AddAction(*c, ActionID::KnifeAttackAction, Of(Rooms(hub)->objKnife), Wife(hub));
      StoryScriptFrame::NextStep(me);
      break;
    case 3: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// Undoes the preparation after an interruption: the flag is lowered, the torso pose ended and the
// held item put away. The wife's story is not touched, unlike in DoGiveUpKnifeAttackWife.
void Story_Player::DoCancelKnifeAttackWife() {
  Player_Properties* me = playerProperties.get();
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      Lower(knifeAttackWifeWasInterrupted);
      if (playerInteractions && playerInteractions->animController)
        playerInteractions->animController->EndTorsoUniqueAnimation();
      me->PlaceItemInInventory();
      StoryScriptFrame::NextStep(me);
      break;
    case 2: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// His own decision to stop: he puts the item away and talks to her, and her story is released only
// after that talk.
void Story_Player::DoGiveUpKnifeAttackWife() {
  Manager* hub = Hub(manager);
  Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      Lower(knifeAttackWifeGiveUp);
      if (playerInteractions && playerInteractions->animController)
        playerInteractions->animController->EndTorsoUniqueAnimation();
      me->PlaceItemInInventory();
      // Queued after the item is put away, so the conversation does not start with it in his hand.
      if (c && Dialogs(hub)) ToolsActions::AddAction(*c, ActionID::TalkToAction, Wife(hub), Dialogs(hub)->cancelStabWife);
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) {
        // Clears the started mark on her attacked story before granting the cancellation, so that
        // story no longer counts as running when the new knowledge arrives.
        if (wife->KnifeAttackedStory) wife->KnifeAttackedStory->isStarted = false;
        Grant(hub, wife->isKnifeAttackedCancelled);
      }
      StoryScriptFrame::Complete(me);
      break;
    default: break;
  }
}

// ---- baby clothes and the killer

void Story_Player::DoFinalDialogWithCop() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  if (!c || StoryScriptFrame::CurrentStep(me) != 1) return;
  ToolsActions::AddAction(*c, ActionID::GoToAction, Cop(hub));
  StoryScriptFrame::NextStep(me);
}

// Stages the scene in step 1 and spreads its knowledge in step 2, after the actions have played.
// It advances to step 3, which has no case, so neither grant is repeated.
void Story_Player::DoShowBabyClothesCopRedeemed() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (c) {
        // Queue order is the staging: he rises, walks to the standing waypoint if there is one,
        // and then reacts towards the cop.
        ToolsActions::AddAction(*c, ActionID::StandUpAction);
        if (Rooms(hub) && Rooms(hub)->waypointFindHeIsTheKillerStanding_Player)
          ToolsActions::AddAction(*c, ActionID::GoToWaypointAction, Rooms(hub)->waypointFindHeIsTheKillerStanding_Player.get());
        ToolsActions::AddAction(*c, ActionID::ReactionAction, Cop(hub), PlayerActionAnims::Reaction_ActorBusy);
      }
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      // The cop and the wife learn different things at the same moment; each grant is skipped on
      // its own if that story is absent.
      if (Story_Cop* cop = hub ? hub->storyCop.get() : nullptr) Grant(hub, cop->seeBabyClothesCopRedeemed);
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Grant(hub, wife->tomasSaysHeIsTheKiller);
      StoryScriptFrame::NextStep(me);
      break;
    default: break;
  }
}

// Stands him up, then lets the discovery play with its sting while the cop learns the truth. It
// parks at step 4 and does not complete here.
void Story_Player::DoTomasFindsHeIsTheKiller() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (c) ToolsActions::AddAction(*c, ActionID::StandUpAction);
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      if (Story_Cop* cop = hub ? hub->storyCop.get() : nullptr) Grant(hub, cop->learnsTomasIsTheKiller);
      // The standing animation fits the showBabyClothesCopRedeemed path, where he has been walked
      // to a standing waypoint; otherwise the plain variant plays.
      if (c)
        ToolsActions::AddAction(*c, ActionID::ReactionAction,
                                On(showBabyClothesCopRedeemed) ? PlayerActionAnims::Reaction_FindsHeIsTheKiller_Standing_Player
                                                               : PlayerActionAnims::Reaction_FindsHeIsTheKiller_Player);
      Sting(hub, MusicStingEvent::Player_FindsHeIsTheKiller);
      StoryScriptFrame::NextStep(me);
      break;
    // Reached once the reaction has left the queue. Step 4 has no case, so later calls do nothing.
    case 3: StoryScriptFrame::SetStep(me, 4); break;
    default: break;
  }
}

// ---- endings

void Story_Player::DoBeAlone() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: StoryScriptFrame::NextStep(me); break;
    case 2:
      Grant(hub, endBeAlone);
      EndDayResult(restartBeAlone);
      StoryScriptFrame::NextStep(me);
      break;
    default: break;
  }
}

// Closes the dialog, queues the speech and ends the day, all in the first step.
void Story_Player::DoForgetEverything() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      // Open replies are closed first, so none remain on display while the speech plays.
      DialogDisplayCalls::EndDisplayReplies(hub);
      if (c) ToolsActions::AddAction(*c, ActionID::ReactionAction, PlayerActionAnims::FatherSpeech_ForgetEverything_Player);
      // Called right after the reaction is queued, without waiting for it, unlike the walk in
      // DoExitApartmentAlone. DoElevatorStart later compares the last restart with this same
      // knowledge to leave the tutorial off.
      EndDayResult(restartForgetEverything);
      StoryScriptFrame::NextStep(me);
      break;
    case 2: StoryScriptFrame::NextStep(me); break;
    default: break;
  }
}

// ---- idle moments

void Story_Player::DoIdleMomentsReact() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  StoryScriptFrame::OneStep(me, [&] {
    if (c && Rooms(hub) && Rooms(hub)->objCouch)
      ToolsActions::AddAction(*c, ActionID::SitDownAction, Of(Rooms(hub)->objCouch));
    if (c && Dialogs(hub))
      ToolsActions::AddAction(*c, ActionID::TalkToAction, Wife(hub), Dialogs(hub)->idleMoment_Responsibility);
  });
}

// He leaves the bathroom area first; only then is the wife's story told and the exit reaction at
// the front door queued.
void Story_Player::DoIdleMomentsLeaveHouse() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  Apartment_Manager* rooms = Rooms(hub);
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (c && rooms && rooms->waypointBathroomExit)
        ToolsActions::AddAction(*c, ActionID::GoToWaypointAction, rooms->waypointBathroomExit.get());
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      // Granted in the same step that queues the exit reaction, so her side can respond while he
      // is leaving and not after he has gone.
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Grant(hub, wife->idleMoment_LeaveHouse);
      if (c && rooms)
        ToolsActions::AddAction(*c, ActionID::ReactionAction, Of(rooms->doorFront),
                                PlayerActionAnims::Reaction_IdleMoment_ExitApartment_Player);
      StoryScriptFrame::NextStep(me);
      break;
    case 3: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// Breaks off an idle moment: her story gets idleMoment_End at once, he gets up, and the talk
// follows in step 2.
void Story_Player::DoIdleMomentsInterrupt() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Grant(hub, wife->idleMoment_End);
      // The extra line is spoken only while she is in the bathroom, and it is queued ahead of
      // standing up. Elsewhere he rises without a word.
      if (c && LocationOf(hub ? hub->actorWifeProperties.get() : nullptr) == Manager::currentLocation::Bathroom)
        ToolsActions::AddAction(*c, ActionID::SayLineAction, Wife(hub), ActorLineID::startDialogWife_Busy);
      if (c) ToolsActions::AddAction(*c, ActionID::StandUpAction);
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      // Left to its own step so that the conversation begins after he has finished standing up.
      if (c && Dialogs(hub)) ToolsActions::AddAction(*c, ActionID::TalkToAction, Wife(hub), Dialogs(hub)->idleMoment_Interrupt);
      StoryScriptFrame::NextStep(me);
      break;
    case 3: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}
