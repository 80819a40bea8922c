/*
 * Runs the father's side of the office scene: it registers his records and task bodies by name,
 * decides each frame whether the player may act, and carries out the tasks. The tasks read facts
 * such as tomasUsedBookQuote, the reply in selectedTomasDialogReply and the player script's
 * livedOfficeFlashback, which picks between Real and Dream variants. The longer task bodies switch
 * on the actor's current step, add actions to an actor's content and move the step on, so one call
 * does one step. InitializeScript has to bind the actor first, because Update and the tasks work
 * through playerProperties.
 */
#include "story/Story_Father.h"

#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "story/StoryScriptFrame.h"
#include "world/Inventory_Manager.h"
#include "engine/rendering/Camera.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "audio/Music_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "narrative/ActorTask.h"
#include "narrative/DialogDisplayCalls.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "world/Office_Manager.h"
#include "world/Obj_Properties_Class.h"

// Built on the first call; later calls return the same registry without adding the entries again.
// The task entries capture this, so they must not be run after the component is gone.
StoryScriptRegistry& Story_Father::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Father");
  auto& r = *registry_;
// #name turns the identifier itself into the key, so the field tomasUsedBookQuote is registered as
// "tomasUsedBookQuote". Renaming an entry in the record lists therefore also changes the name the
// graph has to bind by.
#define STORY_FATHER_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_FATHER_FACTS(STORY_FATHER_REGISTER_FACT)
#undef STORY_FATHER_REGISTER_FACT
#define STORY_FATHER_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_FATHER_PROPERTIES(STORY_FATHER_REGISTER_PROPERTY)
#undef STORY_FATHER_REGISTER_PROPERTY
#define STORY_FATHER_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_FATHER_STORIES(STORY_FATHER_REGISTER_STORY)
#undef STORY_FATHER_REGISTER_STORY
#define STORY_FATHER_REGISTER_TASK(name) r.AddTask(#name, [this] { name(); });
  STORY_FATHER_TASKS(STORY_FATHER_REGISTER_TASK)
#undef STORY_FATHER_REGISTER_TASK
  return r;
}

// Only a SceneLoaded start looks up the hub and the actor; any other load type keeps the
// references found earlier. The facts, the stories and selectedTomasDialogReply are not reset
// here.
void Story_Father::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_FATHER", playerInteractions, playerProperties);
    // Works on playerProperties, so it has to come after BindActor.
    StoryScriptFrame::PlaceInElevator(playerProperties.get());
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  ResetCustomScriptVariables();
  tomasHasControl = false;
  triggeredStartToRealitySequence = false;
}

// Control is dropped first and given back only in the last statement, so every early return leaves
// it false for that frame.
void Story_Father::Update() {
  tomasHasControl = false;
  if (!StoryScriptFrame::ActorRuns(playerProperties.get())) return;
  // Without a hub or a timeline manager the cutscene test is passed over; it does not withhold
  // control.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->timelineManager && hub->timelineManager->inCutscene) return;
  if (Inventory_Manager::currentCanvasType == PointerEventsController::CanvasType::Inventory) return;
  // Relies on the ActorRuns test above, since playerProperties and its content are dereferenced
  // here with no test of their own. The story is compared by pointer with this script's own
  // records, so another Story object with the same title would not count.
  const std::shared_ptr<Story>& story = playerProperties->currentActorContent->currentStory;
  tomasHasControl = story && (story == WaitForTomasReplyStory || story == ShortWaitForTomasReplyStory ||
                              story == WaitForBookQuoteReplyStory);
}

// Does nothing unless the hub, both cameras and an active camera are present, so the view is never
// switched towards a missing camera.
void Story_Father::OfficeClockCamToggle() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  engine::Camera* menuCam = hub && hub->timelineManager ? hub->timelineManager->mainMenuCam.get() : nullptr;
  if (!cams || !cams->mainCam || !menuCam || !cams->currentActiveCam) return;
  // With the menu camera active the main one is enabled, and the reverse. If some third camera is
  // active neither branch applies and the view stays.
  if (cams->currentActiveCam.get() == menuCam) cams->EnableSelectedCam(cams->mainCam.get());
  else if (cams->currentActiveCam == cams->mainCam) cams->EnableSelectedCam(menuCam);
}

// Damage of any other type is ignored and leaves shotByTomas as it is.
void Story_Father::DoAttackedResult(DamageType attackedResult) {
  if (attackedResult == DamageType::IsShot || attackedResult == DamageType::IsStabbed)
    StoryPlayerRules::Raise(shotByTomas);
}

// ---- task bodies

namespace {

using StoryPlayerRules::Grant;
using StoryPlayerRules::Known;
using StoryPlayerRules::On;

// Prefers the hub bound at scene load and searches for one only when that reference is empty. The
// result can still be null, so the helpers below accept a null hub.
Manager* Hub(const engine::Ref<Manager>& manager) { return manager ? manager.get() : Manager::FindHub(); }

// A missing hub or player script counts as not lived, so callers then fall back to the Dream
// variants.
bool Lived(Manager* hub) {
  const Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  return player && Known(player->livedOfficeFlashback);
}

void Sting(Manager* hub, MusicStingEvent sting) {
  if (hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(sting);
}

const Dialog_Manager* Dialogs(Manager* hub) { return hub ? hub->dialogManager.get() : nullptr; }
engine::Transform* Player(Manager* hub) { return hub ? hub->actorPlayer.get() : nullptr; }
engine::Transform* FatherStart(Manager* hub) {
  return hub && hub->officeManager ? hub->officeManager->wayPointFatherStart.get() : nullptr;
}

// Two separate dialogue objects match when their dialogName is equal. A null on either side never
// matches, not even two nulls, so having no chosen reply is not taken for the book reply.
bool SameDialog(const std::shared_ptr<actorDialog>& a, const std::shared_ptr<actorDialog>& b) {
  return a && b && (a == b || a->dialogName == b->dialogName);
}

}  // namespace

// Idling needs no work, but the task list declares and registers this name, so the definition has
// to exist.
void Story_Father::DoIdleTask() {}

// The lambda captures local variables by reference, so OneStep must run it before returning and
// must not keep it.
void Story_Father::DoInterrogateTomasOffice() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  StoryScriptFrame::OneStep(me, [&] {
    Sting(hub, Lived(hub) ? MusicStingEvent::World_Office_Intro_Real : MusicStingEvent::World_Office_Intro_Dream);
    if (c && Dialogs(hub)) ToolsActions::AddAction(*c, ActionID::TalkToAction, Player(hub), Dialogs(hub)->askAboutGretaIntro);
  });
}

// Step 1 asks the question, step 2 may add a reaction, step 3 completes the task. Each step moves
// on even if content or dialogue was missing, so a gap does not hold the task in place.
void Story_Father::DoWaitForTomasReply() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  const Dialog_Manager* dialogs = Dialogs(hub);
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      if (c && dialogs) {
        // The order of the tests matters: changeYourMind needs both the flashback and the book
        // quote. A known quote without the flashback still gives askAboutGretaDream.
        const auto& dialog = Lived(hub) && Known(tomasUsedBookQuote) ? dialogs->changeYourMind
                             : Lived(hub)                             ? dialogs->askAboutGretaReal
                                                                      : dialogs->askAboutGretaDream;
        ToolsActions::AddAction(*c, ActionID::TalkToAction, Player(hub), dialog);
      }
      StoryScriptFrame::NextStep(me);
      break;
    case 2: {
      const ActorTask* task = StoryScriptFrame::CurrentTask(me);
      // The lap reaction is added only while the task's total is at most 1; with a total of 2 the
      // step passes without it.
      if (c && task && task->total <= 1)
        ToolsActions::AddAction(*c, ActionID::ReactionAction,
                                Lived(hub) ? PlayerActionAnims::FatherSpeech_Lap_01_Real : PlayerActionAnims::FatherSpeech_Lap_01_Dream);
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 3: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

void Story_Father::DoWaitForBookQuoteReply() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      // Clears the fact that DoWaitForTomasReply tests for changeYourMind, so one use of the quote
      // is answered once.
      if (tomasUsedBookQuote) tomasUsedBookQuote->state = false;
      if (c) ToolsActions::AddAction(*c, ActionID::ReactionAction, PlayerActionAnims::FatherSpeech_Lap_02_Real);
      StoryScriptFrame::NextStep(me);
      break;
    case 2:
      // Raises the player's own story property before the father's matching clip is added, so both
      // sides of the scene start from this step.
      if (Story_Player* player = hub ? hub->storyPlayer.get() : nullptr)
        StoryPlayerRules::Raise(player->startForgetEverythingStory);
      if (c) ToolsActions::AddAction(*c, ActionID::ReactionAction, PlayerActionAnims::FatherSpeech_ForgetEverything_Father);
      StoryScriptFrame::NextStep(me);
      break;
    default: break;
  }
}

void Story_Father::DoShortWaitForTomasReply() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  const Dialog_Manager* dialogs = Dialogs(hub);
  // The two branches are not fallbacks for each other: if the player wants to be with her but
  // playerInteractions is missing, nothing is said and askAboutGretaReal is not used instead.
  StoryScriptFrame::OneStep(me, [&] {
    if (dialogs && Known(tomasWantsToBeWithHer)) {
      if (playerInteractions)
        playerInteractions->GenerateActionSequenceFromDialog(dialogs->waitForReply_BeWithHerSequence, Player(hub));
    } else if (c && dialogs) {
      ToolsActions::AddAction(*c, ActionID::TalkToAction, Player(hub), dialogs->askAboutGretaReal);
    }
  });
}

// The book reply is spoken in step 1 through the player's content, aimed at the father. Any other
// reply takes two steps: an optional lead-in on the player's content, then the chosen dialogue on
// the father's content, aimed at the player.
void Story_Father::DoTomasReplyToFather() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  const Dialog_Manager* dialogs = Dialogs(hub);
  ActorContent* player = hub && hub->actorPlayerProperties ? hub->actorPlayerProperties->currentActorContent : nullptr;
  const bool bookReply = dialogs && SameDialog(selectedTomasDialogReply, dialogs->talkAboutBook_learnedAboutBookQuote);
  engine::Transform* self = hub ? hub->actorFather.get() : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      StoryPlayerRules::Lower(tomasStartedReplyToFather);
      if (bookReply) {
        if (player) ToolsActions::AddAction(*player, ActionID::TalkToAction, self, selectedTomasDialogReply);
      } else {
        const engine::Transform* start = FatherStart(hub);
        // An exact comparison of position and rotation, with no tolerance. The lead-in is skipped
        // only when the father stands precisely on his start waypoint; a missing waypoint or
        // father counts as not there, so the lead-in is added.
        const bool atStart = start && self && self->position() == start->position() && self->rotation() == start->rotation();
        if (!atStart && player && dialogs)
          ToolsActions::AddAction(*player, ActionID::TalkToAction, self, dialogs->startReplyToViktor);
      }
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2:
      // The book reply was already added in step 1, so it is left out here to keep it from being
      // spoken twice.
      if (!bookReply && c && selectedTomasDialogReply)
        ToolsActions::AddAction(*c, ActionID::TalkToAction, Player(hub), selectedTomasDialogReply);
      StoryScriptFrame::NextStep(me);
      break;
    case 3: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

void Story_Father::DoUseRevolver() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1:
      // Without the waypoint the walk is skipped and the sequence goes on from where he stands.
      if (c && FatherStart(hub)) ToolsActions::AddAction(*c, ActionID::GoToWaypointAction, FatherStart(hub));
      StoryScriptFrame::NextStep(me);
      break;
    case 2: {
      DialogDisplayCalls::EndDisplayReplies(hub);
      Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
      // The clock close-up may have left the menu camera active (see OfficeClockCamToggle), so the
      // view goes back to the main camera before the attack is added.
      if (cams && cams->mainCam) cams->EnableSelectedCam(cams->mainCam.get());
      Sting(hub, Lived(hub) ? MusicStingEvent::World_OfficeEndSequence_UseRevolver_Real
                            : MusicStingEvent::World_OfficeEndSequence_UseRevolver_Dream);
      // May be null when the office has no revolver object; the attack action is added all the
      // same.
      engine::Transform* revolver =
          hub && hub->officeManager && hub->officeManager->objRevolver ? &hub->officeManager->objRevolver->transform() : nullptr;
      if (c) ToolsActions::AddAction(*c, ActionID::SuffocateOfficeAction, revolver, Player(hub));
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 3: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

void Story_Father::DoKilledByTomas() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  if (StoryScriptFrame::CurrentStep(me) != 1) return;
  // The step moves on before anything else, so the grants and the day's end run once even if the
  // player script is not found.
  StoryScriptFrame::NextStep(me);
  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  if (!player) return;
  // The facts are granted before EndDayResult starts the loop's end. knowsTomasIsKiller is granted
  // only if it was not known already, while the other two are granted each time this task runs.
  Grant(hub, player->killedViktor);
  if (!Known(player->knowsTomasIsKiller)) Grant(hub, player->knowsTomasIsKiller);
  Grant(hub, player->livedOfficeFlashback);
  player->EndDayResult(player->restartExitOffice);
  if (ActorContent* c = me ? me->currentActorContent : nullptr) ToolsActions::AddAction(*c, ActionID::WaitAction, 2.0f);
}

// Ends the loop with the restartBackToReality kind and queues the final sequence in the same step.
// Without a player script the sequence is still generated.
void Story_Father::DoBackToReality() {
  Manager* hub = Hub(manager);
  const Player_Properties* me = playerProperties.get();
  switch (StoryScriptFrame::CurrentStep(me)) {
    case 1: {
      DialogDisplayCalls::EndDisplayReplies(hub);
      if (Story_Player* player = hub ? hub->storyPlayer.get() : nullptr) player->EndDayResult(player->restartBackToReality);
      if (playerInteractions && Dialogs(hub))
        playerInteractions->GenerateActionSequenceFromDialog(Dialogs(hub)->finalEndingSequence, Player(hub));
      StoryScriptFrame::NextStep(me);
      break;
    }
    // No case handles step 3, so from here on the body does nothing.
    case 2: StoryScriptFrame::SetStep(me, 3); break;
    default: break;
  }
}
