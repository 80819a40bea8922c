// The talk road: a tap on an actor across the room walks up to her, blocks
// her, greets her, faces her and opens the conversation; its end hands on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GoToFixture.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/TrackID.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "narrative/ActorConversation.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Dialog_Interactions.h"
#include "world/Obj_Properties_Class.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "narrative/ActorLineID.h"
#include "narrative/ToolsDialog.h"
#include "world/Hotspot.h"
#include "core/ToolsScenes.h"

namespace gototest {
namespace {

// Common ground for the talk tests: on top of the world GoToTest builds, it wires a dialogue
// registry, a debug timeline and dialogue components into the hub and the three actors. Its
// helpers write scripts straight into the hub's lists, so no test here depends on shipped dialogue
// data.
class TalkTest : public GoToTest {
 protected:
  // The base SetUp has to run first, because the hub, the three actors and the ContentManager
  // object used below come from it.
  void SetUp() override {
    GoToTest::SetUp();
    engine::GameObject* content = engine::GameObject::Find("ContentManager");
    registry = content->AddComponent<Dialog_Manager>();
    // The same registry pointer is kept by the fixture and the hub, so a dialogue that a test
    // stores in registry, such as defaultExitDialog, is the one code going through
    // hub->dialogManager sees.
    hub->dialogManager = registry;
    hub->guiDebug = debug = hub->gameObject().AddComponent<GUI_Debug>();
    // Each of the three gets a Dialog_Interactions of its own on its root object, and its manager
    // pointer is set to the shared hub. Several tests talk from the wife's or the officer's side,
    // so wiring up the player alone would not be enough.
    for (apartment::Actor* actor : {&player, &wife, &cop}) {
      actor->interactions->dialogInteractions = actor->root->gameObject().AddComponent<Dialog_Interactions>();
      actor->interactions->manager = hub;
    }
  }

  // A dialogue whose script greets with the talker's line, then her answer.
  std::shared_ptr<actorDialog> AddTalk(const std::string& name, Manager::Actors talker, const std::string& greeting) {
    // The finished list holds the named opening step at index 0, the greeting at 1 and the answer
    // at 2. A step appended later by a test therefore lands at index 3, which the water gift and
    // resume tests count on.
    auto steps = std::make_shared<ScriptStepList>();
    Dialog_Manager::AddStep(steps, name, 0.0f, hub->clonedAllScriptsList);
    Dialog_Manager::AddStep(steps, StepType::TextLine, talker, greeting);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "The answer");
    auto node = std::make_shared<actorDialog>();
    node->dialogName = name;
    // Dialogue, script group and script all carry the same name, so one string ties the three
    // together. The active group is the very same object as the default group, which means a
    // change made through one is seen through the other.
    node->defaultScriptGroup = std::make_shared<ScriptGroup>();
    node->defaultScriptGroup->scriptGroupName = name;
    node->defaultScriptGroup->scriptNamesList = {name};
    node->activeScriptGroup = node->defaultScriptGroup;
    // Children are linked by name through childrenDialogNames, so a node is registered in the
    // hub's list as well as returned. The script registered above is the last one in
    // clonedAllScriptsList until the next AddTalk, and tests that append steps through back() must
    // do so before then.
    hub->clonedAllDialogList.push_back(node);
    return node;
  }

  // Sequence scripts for these lines, each saying its own name.
  void AddLines(std::initializer_list<ActorLineID> ids) {
    // Using the identifier's name as the spoken text lets a test tell which line was chosen by
    // comparing en_US with ActorLineIDName, without knowing any real wording. A line that a test
    // expects to be spoken has to be registered here first.
    for (ActorLineID id : ids) {
      auto steps = std::make_shared<ScriptStepList>();
      Dialog_Manager::AddStep(steps, std::string(ActorLineIDName(id)), 0.0f, hub->clonedAllSequencesScriptList);
      Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Player, std::string(ActorLineIDName(id)));
    }
  }

  // An entry carries either a dialogue line or a plain string, and the line's text wins when both
  // are there. The whole list is searched, so an entry from earlier in the same test still counts
  // while it remains in the list.
  bool TimelineHas(const std::string& text) const {
    for (const auto& entry : debug->dialogTimelineList)
      if ((entry.displayLine ? entry.displayLine->en_US : entry.displayString) == text) return true;
    return false;
  }

  // The talk at the end of the talker's queue.
  std::shared_ptr<PlayerAction> Talk(const apartment::Actor& talker, const apartment::Actor& target,
                                     const std::shared_ptr<actorDialog>& dialog) {
    // Adding at the end keeps whatever the talker already has queued in front of the talk. It is
    // also what makes back() below the new action, so the returned pointer can be compared with
    // activeAction or a queue entry to prove that it is the same object.
    ToolsActions::AddAction(ContentOf(talker), ActionID::TalkToAction, target.root, dialog, ActionAddType::End);
    return talker.interactions->globalActions.back();
  }

  // She is busy with one thing and has two more to do.
  std::vector<std::shared_ptr<PlayerAction>> KeepBusy(const apartment::Actor& actor) {
    // The wait goes to the front of the queue, is made the active action and has its state set by
    // hand, so she counts as waiting without a frame being run. Sixty seconds is meant to outlast
    // the test, so that an end to the wait comes from the code under test and not from the clock.
    ToolsActions::AddAction(ContentOf(actor), ActionID::WaitAction, 60.0f, ActionAddType::Start);
    actor.interactions->SetActiveAction(actor.interactions->globalActions.front());
    actor.interactions->activeActionInteraction.activePlayerAction = S::Waiting;
    // The wait itself is not returned, so indexes are shifted by one against her queue: the first
    // plan here sits at position 1 of globalActions and the second at position 2.
    return {Queue(actor, ActionID::PickUpObjectAction, Floor()), Queue(actor, ActionID::UseStaticObjectAction, Floor())};
  }

  // Both pointers are borrowed: the components belong to the game objects they were added to, the
  // registry to ContentManager and the debug view to the hub's object.
  Dialog_Manager* registry = nullptr;
  GUI_Debug* debug = nullptr;
};

TEST_F(TalkTest, ATalkAcrossTheRoomWalksBlocksGreetsFacesAndOpensTheConversationThenHerQueueComesBack) {
  // They start four units apart, well out of talking reach, so the talk cannot open without a
  // walk. Her navigation agent is warped to the same point as her body so that the two agree on
  // where she stands.
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  wife.properties->actorAgent->Warp(Vector3(0, 0, 2.0f));
  const auto dialog = AddTalk("talkToWife", Manager::Actors::Player, "Hello there");
  const auto herPlans = KeepBusy(wife);
  const auto talk = Talk(player, wife, dialog);

  // One frame is enough for the talk to find that he is too far away and put a walk in front of
  // itself. The talk stays queued behind the walk and is taken up again on arrival.
  Frames(1);
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::TalkToAction}));

  // Within reach she is blocked: her queue frozen with what she was doing at its head.
  ASSERT_TRUE(RunUntil([&] { return wife.interactions->currentBlockActionsBlocker.get() == player.root; }));
  // A block is recorded on both sides: the blocker holds whom he blocks, and the blocked actor
  // holds who blocks her. Code that sets up or clears a block has to keep the two in step.
  EXPECT_EQ(player.interactions->currentBlockActionsActor.get(), wife.root);
  // The limit adds up to 1.95 units, while they began 4 apart, so the check passes only if he has
  // really covered more than half the distance before taking hold of her.
  EXPECT_LE(FlatDistance(player.pivot->position(), wife.pivot->position()), 1.35f + 0.6f);
  // This is a reference to her live frozen list, not a copy, so it is read here before any further
  // frame runs. Once the block ends the list is emptied again, as checked further down.
  const PlayerActionList& frozen = wife.interactions->blockedGlobalActions;
  ASSERT_EQ(KindsOf(frozen),
            (Kinds{ActionID::WaitAction, ActionID::PickUpObjectAction, ActionID::UseStaticObjectAction}));
  // Comparing pointers shows that her plans were moved over as the same objects, not rebuilt. The
  // first entry is checked by kind alone, since it is the interrupted wait.
  EXPECT_EQ(frozen[1], herPlans[0]);
  EXPECT_EQ(frozen[2], herPlans[1]);
  EXPECT_NE(StateOf(wife), S::Waiting) << "the wait was cancelled";
  EXPECT_TRUE(TimelineHas("Hello there")) << "he greets her as he arrives";
  // The turn towards him may still be queued or may already have been taken up, depending on the
  // frame on which the block was seen. With an empty queue it is therefore read from her active
  // action, and either kind of look is accepted.
  const Kinds queued = KindsOf(wife.interactions->globalActions);
  const ActionID looking = queued.empty() ? wife.interactions->activeAction->actionName : queued.front();
  EXPECT_TRUE(looking == ActionID::LookAtPositionAction || looking == ActionID::LookAtTargetAction)
      << "she turns to him: " << ActionIDName(looking);

  // Arrived: they face each other, then the conversation opens.
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::InDialog; }));
  // Opening the conversation changes both actors at once: one shared ActorConversation object,
  // each naming the other as partner. The ASSERT on the pointer comes first because selectedDialog
  // is read through it a few lines on.
  EXPECT_EQ(StateOf(wife), S::InDialog);
  ASSERT_TRUE(player.interactions->currentConversation);
  EXPECT_EQ(player.interactions->currentConversation, wife.interactions->currentConversation);
  EXPECT_EQ(player.interactions->currentConversation->selectedDialog, dialog);
  EXPECT_EQ(player.interactions->currentDialogPartner.get(), wife.root);
  EXPECT_EQ(wife.interactions->currentDialogPartner.get(), player.root);
  // The walk did not replace the request: the action now active is the very object that Talk
  // returned before the first frame.
  EXPECT_EQ(player.interactions->activeAction, talk);
  // The block ends as the conversation opens, not when it closes. Both references are cleared and
  // her frozen queue moves back to globalActions in its old order, so during the talk her plans
  // already wait behind it.
  EXPECT_FALSE(player.interactions->currentBlockActionsActor);
  EXPECT_FALSE(wife.interactions->currentBlockActionsBlocker);
  EXPECT_TRUE(wife.interactions->blockedGlobalActions.empty());
  ASSERT_EQ(KindsOf(wife.interactions->globalActions),
            (Kinds{ActionID::WaitAction, ActionID::PickUpObjectAction, ActionID::UseStaticObjectAction}));
  EXPECT_EQ(wife.interactions->globalActions[1], herPlans[0]);

  // The end: a stored task is resumed's request is handed back, both are free.
  ContentOf(player).dialogAssignedTaskType = TaskType::ResumeStoredTask;
  // Leaving is called on his side alone, yet it has to free both: the two go idle, drop the shared
  // conversation and forget their partner.
  player.interactions->dialogInteractions->ExitDialog(false);
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_EQ(StateOf(wife), S::Idle);
  EXPECT_FALSE(player.interactions->currentConversation);
  EXPECT_FALSE(wife.interactions->currentConversation);
  EXPECT_FALSE(player.interactions->currentDialogPartner);
  // The assigned task type is used up by the exit. It goes back to None and the assigned task
  // becomes the idle one, so a later conversation does not act on this request a second time.
  EXPECT_EQ(ContentOf(player).dialogAssignedTaskType, TaskType::None);
  EXPECT_EQ(ContentOf(player).dialogAssignedTask, ContentOf(player).IdleTask);
}

TEST_F(TalkTest, AnAnimatedScriptOpensWithoutTheGreeting) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  wife.properties->actorAgent->Warp(Vector3(0, 0, 2.0f));
  const auto dialog = AddTalk("talkAnimated", Manager::Actors::Player, "Hello there");
  // The extra animation step is appended to the script AddTalk has just registered, which is why
  // back() is the right one here. This step is the sole difference from the dialogue of the first
  // test, where the greeting did appear.
  Dialog_Manager::AddStep(hub->clonedAllScriptsList.back()->scriptStepsList, StepType::PlayAnimOwner,
                          PlayerActionAnims::GiveObjectSuccess);
  Talk(player, wife, dialog);
  // The block is the same moment at which the first test found the greeting on the timeline, so
  // its absence here means it was held back and not just that it had yet to come.
  ASSERT_TRUE(RunUntil([&] { return wife.interactions->currentBlockActionsBlocker.get() == player.root; }));
  EXPECT_FALSE(TimelineHas("Hello there"));
}

TEST_F(TalkTest, ATalkToAnActorInAConversationInterruptsItAndSheResumesItAfterwards) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  Place(cop, Vector3(0.6f, 0, 2.0f));
  wife.properties->actorAgent->Warp(Vector3(0, 0, 2.0f));
  // She is talking to the officer (her conversation, he joined it).
  const auto theirs = AddTalk("wifeAndCop", Manager::Actors::Wife, "Officer");
  // The running conversation is built by hand: both hold the same object, both are in the dialogue
  // state and each names the other as partner. The wife is passed first, as its owner, and the
  // officer second, as the one who joined.
  auto old = std::make_shared<ActorConversation>(wife.root, cop.root, theirs, wife.interactions->dialogInteractions.get());
  for (apartment::Actor* a : {&wife, &cop}) {
    a->interactions->currentConversation = old;
    a->interactions->activeActionInteraction.activePlayerAction = S::InDialog;
  }
  wife.interactions->currentDialogPartner = cop.root;
  cop.interactions->currentDialogPartner = wife.root;

  auto ours = AddTalk("playerAndWife", Manager::Actors::Player, "Excuse me");
  ToolsActions::AddAction(ContentOf(player), ActionID::TalkToAction, wife.root, ours, ActionAddType::End);
  // These four settings stand for a finished approach: facing done, marker reached and the block
  // recorded on both sides. With them in place StartDialogAction can open the conversation
  // directly, with no frames and no walking.
  player.interactions->faceEachOtherComplete = true;
  player.interactions->goToMarker->atDestination = true;
  player.interactions->currentBlockActionsActor = wife.root;
  wife.interactions->currentBlockActionsBlocker = player.root;
  player.interactions->StartDialogAction(player.interactions->globalActions.front());

  // The interruption is counted on the dialogue that was cut short, not on the new one. The old
  // conversation object itself is parked in interruptedConversation while currentConversation
  // moves on to the new talk.
  EXPECT_EQ(theirs->interruptedTotal, 1);
  EXPECT_EQ(wife.interactions->interruptedConversation, old);
  EXPECT_EQ(wife.interactions->currentConversation->selectedDialog, ours);
  EXPECT_EQ(StateOf(wife), S::InDialog);

  // When ours ends she goes back to the officer with their dialogue.
  player.interactions->dialogInteractions->ExitDialog(false);
  // The parked conversation is not reopened on the spot. It is turned into a new talk action at
  // the end of her queue, aimed at the officer and carrying the same dialogue, and the parked
  // pointer is cleared so that this happens once.
  EXPECT_FALSE(wife.interactions->interruptedConversation);
  ASSERT_FALSE(wife.interactions->globalActions.empty());
  const auto& resume = wife.interactions->globalActions.back();
  EXPECT_EQ(resume->actionName, ActionID::TalkToAction);
  EXPECT_EQ(resume->selectedObject.get(), cop.root);
  EXPECT_EQ(resume->selectedDialog, theirs);
}

TEST_F(TalkTest, AnInterruptedConversationWhoseSecondActorIsSelfIsDroppedWithAWarning) {
  const auto theirs = AddTalk("selfTalk", Manager::Actors::Wife, "Hm");
  // Resuming aims at the second actor of the parked conversation. Here the officer is first and
  // the wife second, so she would have to walk up to herself; the code must notice this, warn, and
  // throw the conversation away.
  wife.interactions->interruptedConversation =
      std::make_shared<ActorConversation>(cop.root, wife.root, theirs, nullptr);
  log.Clear();
  wife.interactions->EndDialog(false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "EndDialog(" + wife.root->gameObject().name() +
                               ") The interruptedConversation: selfTalk dialogActors[1] (" +
                               wife.root->gameObject().name() + ") is the same as SELF so won't resume it and will delete it!"));
  // Dropping means both halves: the pointer is gone and no talk action has been queued, so nothing
  // is left to trigger the warning again at the next EndDialog.
  EXPECT_FALSE(wife.interactions->interruptedConversation);
  EXPECT_TRUE(wife.interactions->globalActions.empty());
}

// ---- blocking as a pair

TEST_F(TalkTest, ABlockedCharacterGetsBackExactlyItsQueueAndEndingAnUnbegunBlockOnlyLogs) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));  // her back to him
  const auto plans = KeepBusy(wife);
  // The walk is merely the action in whose name the block begins. It is never carried out here;
  // its kind shows up in the error text checked below.
  const auto walk = Queue(player, ActionID::GoToWaypointAction, Floor());
  player.interactions->BeginBlockActorActions(walk, wife.root);
  ASSERT_EQ(wife.interactions->currentBlockActionsBlocker.get(), player.root);
  // Her live queue now holds the look alone, since her own plans went to the frozen list.
  // Evaluating that entry by hand starts the turn without running frames.
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::LookAtTargetAction}));
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  ASSERT_EQ(StateOf(wife), S::LookingAtTarget) << "she turns to him";

  // A third actor cannot take her over.
  log.Clear();
  // The refusal must leave everything as it was. The officer gets no reference to her, and her
  // frozen list still has its three entries; freezing her a second time would have put her present
  // queue in their place and lost the plans.
  cop.interactions->BeginBlockActorActions(walk, wife.root);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BeginBlockActorActions(" + cop.root->gameObject().name() +
                               " [GoToWaypointAction]): ERROR " + wife.root->gameObject().name() +
                               " is already blocked by " + player.root->gameObject().name() + "!"));
  EXPECT_FALSE(cop.interactions->currentBlockActionsActor);
  EXPECT_EQ(wife.interactions->blockedGlobalActions.size(), 3u) << "her frozen queue is kept";

  // Called without an argument, the end counts as orderly and not as cancelled, so it gives back
  // the queue and the turn already under way may run out. The cancelled form has a test of its own
  // further down.
  player.interactions->EndBlockActorActions();
  EXPECT_FALSE(wife.interactions->currentBlockActionsBlocker);
  EXPECT_FALSE(player.interactions->currentBlockActionsActor);
  EXPECT_EQ(StateOf(wife), S::LookingAtTarget) << "a plain end lets her finish the turn";
  ASSERT_EQ(KindsOf(wife.interactions->globalActions),
            (Kinds{ActionID::WaitAction, ActionID::PickUpObjectAction, ActionID::UseStaticObjectAction}));
  EXPECT_EQ(wife.interactions->globalActions[1], plans[0]);
  EXPECT_EQ(wife.interactions->globalActions[2], plans[1]);

  // His reference was cleared by the first end, so this second call has nobody to release and
  // takes the error path.
  player.interactions->EndBlockActorActions();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR no currentBlockActionsActor defined!"));
}

TEST_F(TalkTest, TheBlockedPlayerLosesHisQueue) {
  // The pick-up stands for a tap the player had queued. Unlike the wife, whose queue is frozen and
  // given back, he has it thrown away, so the frozen list must be empty from the start.
  Queue(player, ActionID::PickUpObjectAction, Floor());
  const auto walk = Queue(wife, ActionID::GoToWaypointAction, Floor());
  wife.interactions->BeginBlockActorActions(walk, player.root);
  EXPECT_EQ(player.interactions->currentBlockActionsBlocker.get(), wife.root);
  EXPECT_TRUE(player.interactions->blockedGlobalActions.empty());
  // The loop looks for the lost pick-up and does not compare the whole queue, because the block
  // may put actions of its own there, such as a turn towards the blocker.
  for (const auto& queued : player.interactions->globalActions)
    EXPECT_NE(queued->actionName, ActionID::PickUpObjectAction);
  wife.interactions->EndBlockActorActions();
  for (const auto& queued : player.interactions->globalActions)
    EXPECT_NE(queued->actionName, ActionID::PickUpObjectAction) << "his taps queue anew";
}

// ---- lines and thoughts

TEST_F(TalkTest, ALineWithoutALineIsDroppedAndAThoughtOfANonPlayerIsDropped) {
  log.Clear();
  // The empty pointer is given its full type so that the call picks the AddAction form taking a
  // line. Evaluating the action must log the error and remove it, or a line with no text would
  // hold up all that is queued behind it.
  ToolsActions::AddAction(ContentOf(player), ActionID::SayLineAction, std::shared_ptr<DialogLine>());
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SayLineAction() ERROR: newAction.dialogLine is NULL!! Skipping the action"));
  EXPECT_TRUE(player.interactions->globalActions.empty());

  ToolsActions::AddAction(ContentOf(player), ActionID::SaySingleThoughtAction, std::shared_ptr<DialogLine>());
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaySingleThoughtAction() ERROR: newAction.dialogLine is NULL!! Skipping the action"));
  EXPECT_TRUE(player.interactions->globalActions.empty());

  auto line = std::make_shared<DialogLine>();
  line->en_US = "A thought";
  // The wife is given a proper line, so it is the speaker and not the content that gets this
  // thought dropped. She must also stay idle, because a state without an action behind it would
  // leave her stuck.
  ToolsActions::AddAction(ContentOf(wife), ActionID::SaySingleThoughtAction, line);
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  EXPECT_EQ(StateOf(wife), S::Idle);
}

TEST_F(TalkTest, ALineToATargetNotFacedWithin45DegreesLooksFirst) {
  // He stands at the origin and she is straight ahead along z, so the yaw in each case is also the
  // angle between his gaze and her. At 40 degrees he speaks at once; at 50, to either side, he
  // turns first.
  Place(player, Vector3(0, 0, 0));
  Place(wife, Vector3(0, 0, 2.0f));
  auto line = std::make_shared<DialogLine>();
  line->en_US = "Look";
  const struct {
    float yaw;
    bool looksFirst;
  } cases[] = {{0.0f, false}, {40.0f, false}, {50.0f, true}, {-50.0f, true}, {180.0f, true}};
  for (const auto& c : cases) {
    // Both the queue and the active action are reset for each angle. Otherwise the speaking state
    // left by one case would satisfy the check in the next.
    player.interactions->ClearGlobalActions();
    player.interactions->EndActiveAction();
    Face(player, c.yaw);
    ToolsActions::AddAction(ContentOf(player), ActionID::SayLineAction, wife.root, line);
    player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
    if (c.looksFirst) {
      // The line is kept and the turn is put in front of it, so it is spoken once he faces her.
      EXPECT_EQ(KindsOf(player.interactions->globalActions),
                (Kinds{ActionID::LookAtTargetAction, ActionID::SayLineAction}))
          << c.yaw;
    } else {
      EXPECT_EQ(StateOf(player), S::SayingLine) << c.yaw;
      EXPECT_TRUE(TimelineHas("Look"));
    }
  }

  // Said to himself: the error, then the line where he stands.
  player.interactions->ClearGlobalActions();
  player.interactions->EndActiveAction();
  // He is turned the full 180 degrees, an angle at which a line to her would have made him turn
  // first. With himself as the target there is nothing to turn to, so the line is spoken at once
  // in spite of the error.
  Face(player, 180.0f);
  log.Clear();
  ToolsActions::AddAction(ContentOf(player), ActionID::SayLineAction, player.root, line);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SayLineAction(" + player.root->gameObject().name() + ") Trying to say a line to self!"));
  EXPECT_EQ(StateOf(player), S::SayingLine);
}


// ---- a partner who cannot answer

TEST_F(TalkTest, ABusyCharacterGivesTheBusyReactionAndAnUnconsciousOneHerLineEachEndingTheBlock) {
  const auto dialog = AddTalk("talkBusy", Manager::Actors::Player, "Hey");
  // Each row sets four flags and names the one action that has to replace the talk. Both rows for
  // a dead wife also have her unconscious, and the shot flag decides between them: shot gives
  // wifeUnconsciousIsShot, unhurt gives the ordinary unconscious line. For the officer, being dead
  // does change the line.
  const struct {
    const char* name;
    apartment::Actor* target;
    bool busy, unconscious, dead, shot;
    ActionID said;
    ActorLineID line;
  } cases[] = {
      {"busy", &wife, true, false, false, false, ActionID::ReactionAction, ActorLineID::None},
      {"wife unconscious", &wife, false, true, false, false, ActionID::SayLineAction, ActorLineID::talkWifeUnconscious},
      {"wife shot dead", &wife, false, true, true, true, ActionID::SayLineAction, ActorLineID::wifeUnconsciousIsShot},
      {"wife dead unhurt", &wife, false, true, true, false, ActionID::SayLineAction, ActorLineID::talkWifeUnconscious},
      {"officer unconscious", &cop, false, true, false, false, ActionID::SayLineAction, ActorLineID::talkCopUnconscious},
      {"officer dead", &cop, false, true, true, false, ActionID::SayLineAction, ActorLineID::talkCopDead},
  };
  AddLines({ActorLineID::talkWifeUnconscious, ActorLineID::wifeUnconsciousIsShot,
                         ActorLineID::talkCopUnconscious, ActorLineID::talkCopDead});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player_Properties& p = *c.target->properties;
    p.isBusy->state = c.busy;
    p.isUnconscious->state = c.unconscious;
    p.isDead->state = c.dead;
    p.isShot->state = c.shot;
    player.interactions->ClearGlobalActions();
    const auto talk = Talk(player, *c.target, dialog);
    // The block is begun by hand so that its end can be seen. TalkToReactionToBusyActor must
    // release the target itself, since the talk that would have ended the block is being replaced.
    player.interactions->BeginBlockActorActions(talk, c.target->root);
    // The return value tells the caller whether the talk was dealt with here: true means it has
    // been replaced, dropped or put off, false means the conversation may go ahead.
    ASSERT_TRUE(player.interactions->TalkToReactionToBusyActor(talk));
    EXPECT_FALSE(player.interactions->currentBlockActionsActor);
    EXPECT_FALSE(c.target->interactions->currentBlockActionsBlocker);
    ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{c.said}));
    const auto& head = player.interactions->globalActions.front();
    // The replacement keeps the target of the talk, so he still reacts towards the person he
    // walked up to.
    EXPECT_EQ(head->selectedObject.get(), c.target->root);
    if (c.said == ActionID::ReactionAction) EXPECT_EQ(head->selectedActionAnim, A::Reaction_ActorBusy);
    else {
      ASSERT_TRUE(head->dialogLine);
      EXPECT_EQ(head->dialogLine->en_US, ActorLineIDName(c.line));
    }
    // The same two actors serve several rows and the last check needs the wife free to talk, so
    // all four flags are cleared again.
    p.isBusy->state = p.isUnconscious->state = p.isDead->state = p.isShot->state = false;
  }
  // Free to talk: the talk goes on.
  const auto talk = Talk(player, wife, dialog);
  EXPECT_FALSE(player.interactions->TalkToReactionToBusyActor(talk));
}

TEST_F(TalkTest, NoMoreQuestionsIsTheThoughtForTheOfficerOrAnyoneElseAndTheCallStartForHisWife) {
  // A reply that can no longer be asked.
  const auto asked = [&](const std::string& name) {
    auto node = AddTalk(name, Manager::Actors::Player, "Asked");
    node->neverAvailable = true;
    return node;
  };
  const auto parent = [&](const std::string& name, const std::string& child) {
    auto node = AddTalk(name, Manager::Actors::Player, "Ask");
    node->childrenDialogNames = {child};
    return node;
  };
  const auto allAsked = parent("askedAll", asked("askedOne")->dialogName);
  // These two parents are never passed to a talk themselves. The call and the officer's greeting
  // have no children of their own, so their used-up topics have to be found through these fixed
  // dialogue names, and renaming them here would break the last two rows.
  parent("call911_hasTopics", asked("call911Topic")->dialogName);
  parent("startDialogCop_Options", asked("copTopic")->dialogName);
  const auto call = AddTalk("call911Valid", Manager::Actors::Player, "Hello");
  const auto copGreeting = AddTalk("startDialogCop", Manager::Actors::Player, "Officer");
  const auto callStart = AddTalk("call911Start", Manager::Actors::Player, "Nine one one");
  const auto stillToAsk = parent("stillToAsk", AddTalk("openOne", Manager::Actors::Player, "Open")->dialogName);
  AddLines({ActorLineID::noMoreQuestionsCop, ActorLineID::noMoreQuestionsWife});
  // The officer's wife is a bare node and not one of the fixture's actors, so she has no queue
  // that could be blocked. That is why the loop skips BeginBlockActorActions for her.
  Transform* copWife = apartment::Node(nullptr, "ACTOR_COPWIFE", Vector3(5, 0, 0), "Actor");
  hub->actorCopWife = copWife;

  const struct {
    const char* name;
    Transform* target;
    std::shared_ptr<actorDialog> dialog;
    ActionID said;
    ActorLineID line;
  } cases[] = {
      {"the officer", cop.root, allAsked, ActionID::SaySingleThoughtAction, ActorLineID::noMoreQuestionsCop},
      {"the wife", wife.root, allAsked, ActionID::SaySingleThoughtAction, ActorLineID::noMoreQuestionsWife},
      {"the officer, his topics asked", cop.root, copGreeting, ActionID::SaySingleThoughtAction,
       ActorLineID::noMoreQuestionsCop},
      {"his wife, the call's topics asked", copWife, call, ActionID::TalkToAction, ActorLineID::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player.interactions->ClearGlobalActions();
    ToolsActions::AddAction(ContentOf(player), ActionID::TalkToAction, c.target, c.dialog, ActionAddType::End);
    const auto talk = player.interactions->globalActions.back();
    if (c.target != copWife) player.interactions->BeginBlockActorActions(talk, c.target);
    ASSERT_TRUE(player.interactions->TalkToReactionToBusyActor(talk));
    EXPECT_FALSE(player.interactions->currentBlockActionsActor);
    ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{c.said}));
    const auto& head = player.interactions->globalActions.front();
    // For the call the outcome is another talk instead of a thought: the target stays the same and
    // the dialogue is swapped for the start of the call.
    if (c.said == ActionID::TalkToAction) {
      EXPECT_EQ(head->selectedObject.get(), copWife);
      EXPECT_EQ(head->selectedDialog, callStart);
    } else {
      ASSERT_TRUE(head->dialogLine);
      EXPECT_EQ(head->dialogLine->en_US, ActorLineIDName(c.line));
    }
  }
  // Something left to ask: the talk goes on.
  player.interactions->ClearGlobalActions();
  // One open child is enough to let the talk through. The call returns false and the queue still
  // holds just the talk, so nothing has been put in front of it or taken away.
  const auto talk = Talk(player, wife, stillToAsk);
  EXPECT_FALSE(player.interactions->TalkToReactionToBusyActor(talk));
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::TalkToAction}));
}

TEST_F(TalkTest, TheOfficerWaitsForABusyPlayer) {
  const auto dialog = AddTalk("copTalk", Manager::Actors::Cop, "You");
  // A busy player does not make the officer give up. His talk stays and a wait of one second goes
  // in front of it, after which it is evaluated afresh.
  player.properties->isBusy->state = true;
  ToolsActions::AddAction(ContentOf(cop), ActionID::TalkToAction, player.root, dialog, ActionAddType::End);
  const auto talk = cop.interactions->globalActions.back();
  ASSERT_TRUE(cop.interactions->TalkToReactionToBusyActor(talk));
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::WaitAction, ActionID::TalkToAction}));
  EXPECT_EQ(cop.interactions->globalActions.front()->selectedTime, 1.0f);
}

TEST_F(TalkTest, LeavingInTheOfficeIsATalkToTheFatherWithTheGoodbye) {
  const auto goodbye = AddTalk("defaultExitDialog", Manager::Actors::Player, "Bye");
  registry->defaultExitDialog = goodbye;
  Transform* father = apartment::Node(nullptr, "ACTOR_FATHER", Vector3(1, 0, 1), "Character");
  hub->actorFather = father;
  // The scene type is a static value shared by all tests. It is set back right after the call and
  // before the first ASSERT, because a failing ASSERT leaves the test and would otherwise leave
  // the Office scene behind for later ones.
  ToolsScenes::activeSceneType = SceneType::Office;
  player.interactions->dialogInteractions->ExecuteLeaveConversationReply();
  ToolsScenes::activeSceneType = SceneType::Apartment;
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(player.interactions->globalActions.front()->selectedObject.get(), father);
  EXPECT_EQ(player.interactions->globalActions.front()->selectedDialog, goodbye);
}


TEST_F(TalkTest, AWaterGiftBecomePointlessTurnsIntoTheFailedGiftOnceSayingWhy) {
  auto sequence = std::make_shared<ScriptStepList>();
  // This sequence holds the reason for the refusal. Its text has to end up in the failed gift's
  // script, in place of the placeholder appended below.
  Dialog_Manager::AddStep(sequence, "giveWifeMug_notThirsty", 0.0f, hub->clonedAllSequencesScriptList);
  Dialog_Manager::AddStep(sequence, StepType::TextLine, Manager::Actors::Wife, "Not thirsty");
  const auto failed = AddTalk("giveObjectWife_fail", Manager::Actors::Player, "Here");
  // The placeholder has to be appended before the next AddTalk, while the failed gift's script is
  // still the last in the list. It becomes step 3, after the opening step, the greeting and the
  // answer.
  Dialog_Manager::AddStep(hub->clonedAllScriptsList.back()->scriptStepsList, StepType::TextLine,
                          Manager::Actors::Wife, "placeholder");
  const auto gift = AddTalk("giveWaterWifeThirsty", Manager::Actors::Player, "Water?");
  // Still thirsty: the gift goes on to the walk.
  Talk(player, wife, gift);
  // This first pass is the control: with the glass not yet drunk, the same gift gets a walk in
  // front of it and keeps its own dialogue.
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::TalkToAction}));
  EXPECT_EQ(player.interactions->globalActions.back()->selectedDialog, gift);
  player.interactions->ClearGlobalActions();

  storyWife->drankGlassOfWater->state = true;
  Talk(player, wife, gift);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  // The replacement happens before any walk is queued. The talk now carries the failed dialogue,
  // still aimed at the wife, and is the single entry in the queue.
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::TalkToAction}));
  const auto& replaced = player.interactions->globalActions.front();
  EXPECT_EQ(replaced->selectedDialog, failed);
  EXPECT_EQ(replaced->selectedObject.get(), wife.root);
  // The gift was registered after the failed dialogue, so the failed script is the second from the
  // end. Its step 3 is the former placeholder, which must now have the text of the sequence.
  const auto& why = (*hub->clonedAllScriptsList[hub->clonedAllScriptsList.size() - 2]->scriptStepsList)[3]->dialogLine;
  ASSERT_TRUE(why);
  EXPECT_EQ(why->en_US, "Not thirsty");

  // The failed gift itself goes on to the walk.
  player.interactions->EvaluateSelectedAction(replaced);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::TalkToAction}));
}

TEST_F(TalkTest, ATargetGettingUpFromTheFloorIsForcedBackBeforeTheWalkAndTwiceAtTheDestination) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  const auto dialog = AddTalk("talkFloor", Manager::Actors::Player, "Up?");
  // Both parts are needed: her body state says that she is on the floor, and her running action
  // says that she is just getting up.
  wife.properties->currentPlayerState = PlayerStates::OnTheFloor;
  wife.interactions->activeActionInteraction.activePlayerAction = S::StandingUp;
  const auto talk = Talk(player, wife, dialog);
  player.interactions->EvaluateSelectedAction(talk);
  // While he is still far away she gets one order to lie back down, and his walk is queued in the
  // same step, so he sets off without waiting for her.
  EXPECT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::ForceBackOnFloorAction}));
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::TalkToAction}));

  wife.interactions->ClearGlobalActions();
  player.interactions->ClearGlobalActions();
  player.interactions->goToMarker->atDestination = true;
  const auto again = Talk(player, wife, dialog);
  // The marker is first pointed at her for this new talk, and the arrival flag is set again
  // afterwards, so that he counts as having arrived at this target and not at an earlier one.
  player.interactions->SetGoToMarkerForSelectedTarget(again, wife.root);
  player.interactions->goToMarker->atDestination = true;
  player.interactions->currentBlockActionsActor = wife.root;  // arrived and blocking her
  wife.interactions->currentBlockActionsBlocker = player.root;
  player.interactions->EvaluateSelectedAction(again);
  // Her queue was emptied above, so both orders come from this single evaluation. His own queue
  // shows no new walk: he has arrived, and the talk stays where it was.
  EXPECT_EQ(KindsOf(wife.interactions->globalActions),
            (Kinds{ActionID::ForceBackOnFloorAction, ActionID::ForceBackOnFloorAction}));
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::TalkToAction}));
}

TEST_F(TalkTest, TheSeatedPlayerStandsUpBeforeTalkingToTheStandingOfficer) {
  const auto dialog = AddTalk("talkCop", Manager::Actors::Player, "Officer");
  // The player alone is seated; the officer keeps his default state. Standing up goes in front of
  // the talk, and no walk is queued yet, since that is decided when the talk is evaluated again.
  player.properties->currentPlayerState = PlayerStates::SittingDown;
  const auto talk = Talk(player, cop, dialog);
  player.interactions->EvaluateSelectedAction(talk);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::StandUpAction, ActionID::TalkToAction}));
}


TEST_F(TalkTest, ThePlayersOwnThoughtIsShown) {
  // The fixture sets up no display, so the thought tests that need one add it themselves. The same
  // kind of action was dropped for the wife earlier; for the player it has to reach the speaking
  // state.
  hub->dialogDisplay = hub->gameObject().AddComponent<Dialog_Display>();
  auto line = std::make_shared<DialogLine>();
  line->en_US = "A thought";
  ToolsActions::AddAction(ContentOf(player), ActionID::SaySingleThoughtAction, line);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_EQ(StateOf(player), S::SayingSingleThought);
}

TEST_F(TalkTest, AThoughtShownHalfASecondOrLessCannotBeSkipped) {
  hub->dialogDisplay = hub->gameObject().AddComponent<Dialog_Display>();
  // The displayed line is made by hand and put in as the active one, so its running time can be
  // set exactly instead of being waited for.
  auto shown = std::make_shared<DisplayDialogLine>();
  shown->isEnabled = true;
  player.interactions->dialogInteractions->activeDisplayDialogLine = shown;
  // The limit itself is included: at exactly 0.5 the skip is still ignored, and at 0.51 it
  // switches the line off. This keeps a tap made as the thought appears from wiping it out unread.
  for (const float seconds : {0.2f, 0.5f}) {
    shown->currentDisplayDuration = seconds;
    player.interactions->SkipSaySingleThought();
    EXPECT_TRUE(shown->isEnabled) << seconds;
  }
  shown->currentDisplayDuration = 0.51f;
  player.interactions->SkipSaySingleThought();
  EXPECT_FALSE(shown->isEnabled);
}

TEST_F(TalkTest, ARelayedLineEndsOnlyOnceTheRelayHoldsItNoMoreAndIsIdleOrTalking) {
  auto line = std::make_shared<DialogLine>();
  line->en_US = "Tell him";
  // The player has the wife say it, looking at the officer.
  ToolsActions::AddAction(ContentOf(player), ActionID::SayLineAction, wife.root, cop.root, line);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  ASSERT_EQ(StateOf(player), S::SayingLine);
  EXPECT_EQ(player.interactions->currentSayLineActor.get(), wife.root);
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::SayLineAction}));
  EXPECT_EQ(wife.interactions->globalActions.front()->dialogLine, line);
  EXPECT_EQ(wife.interactions->globalActions.front()->selectedObject.get(), cop.root);

  // The update for the speaking state is fetched from the dispatch table and called directly, so
  // each condition can be checked alone without other systems running in between.
  const auto step = ActionDispatch::Rows().UpdateOf(S::SayingLine);
  ASSERT_NE(step, nullptr);
  step(*player.interactions);
  EXPECT_EQ(StateOf(player), S::SayingLine) << "she still holds the line";
  const auto held = wife.interactions->globalActions.front();
  wife.interactions->ClearGlobalActions();
  // The line is out of her queue now, but she is waiting, and that still holds him. Both
  // conditions must be met: the line gone, and her state idle or in a dialogue.
  wife.interactions->activeActionInteraction.activePlayerAction = S::Waiting;
  step(*player.interactions);
  EXPECT_EQ(StateOf(player), S::SayingLine) << "she is busy";
  wife.interactions->activeActionInteraction.activePlayerAction = S::InDialog;
  step(*player.interactions);
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_FALSE(player.interactions->currentSayLineActor);
}

TEST_F(TalkTest, TheEndOfACallHangsUpAndPutsThePhoneAway) {
  // The audio bank is loaded first because the test reads the trackID parameter back from the
  // phone's sound instance.
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  auto* phone = apartment::Node(nullptr, "Phone", Vector3(0, 0, 0), "Object")->gameObject().AddComponent<Obj_Properties_Class>();
  phone->objectClass = Obj_Properties_Class::objectClassList::PickUp;
  phone->baseDescription.objectID = ObjectID::Phone;
  // The link exists on both sides: the phone knows its user and she knows her phone. Ending the
  // dialogue has to clear both, or the phone would go on counting as in use.
  phone->phoneVariables.currentUser = wife.root;
  wife.interactions->activePhonecallPhone = phone;
  wife.interactions->EndDialog(false);
  ASSERT_TRUE(phone->phoneVariables.audioInstance);
  EXPECT_EQ(testsupport::Parameter(*phone->phoneVariables.audioInstance, "trackID"),
            static_cast<float>(TrackID::PhoneHangup));
  EXPECT_FALSE(phone->phoneVariables.currentUser);
  EXPECT_FALSE(wife.interactions->activePhonecallPhone);
  // Putting the phone away is queued as a reaction and not played on the spot, so it takes its
  // turn in her action queue.
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::ReactionAction}));
  EXPECT_EQ(wife.interactions->globalActions.front()->selectedActionAnim, A::Reaction_EndPhoneCallSet);
}


TEST_F(TalkTest, ATalkAtAnActorAsLocationBlocksTheTargetAtOnceAndTheKissIsNotAskedTwice) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  Place(cop, Vector3(1.0f, 0, 2.0f));
  const auto dialog = AddTalk("talkThere", Manager::Actors::Player, "There");
  // Here the officer marks the place to go to and the wife is the one to be spoken to. She is
  // blocked on the first evaluation, although he is still far off, whereas an ordinary talk blocks
  // its target only within reach.
  ToolsActions::AddAction(ContentOf(player), ActionID::TalkToAction, cop.root, wife.root, dialog);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_EQ(wife.interactions->currentBlockActionsBlocker.get(), player.root);

  // The first block has to be lifted before the second half, because the wife is now the one who
  // starts the talk.
  player.interactions->EndBlockActorActions();
  player.interactions->ClearGlobalActions();
  const auto kiss = AddTalk("wifeKissTomas", Manager::Actors::Wife, "Kiss");
  // Once she has spoken with him, the kiss dialogue is out of date. Evaluating it removes it from
  // her queue with no walk and no replacement.
  storyWife->spokeWithTomas->state = true;
  Talk(wife, player, kiss);
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  EXPECT_TRUE(wife.interactions->globalActions.empty());
}


// ---- partners that cannot answer yet, and cut-short conversations

TEST_F(TalkTest, TheWifeWaitsForThePlayerWhileHeIsBusyOnThePhoneAsleepOrWaitingAndDropsItOnHerWayToBed) {
  const auto dialog = AddTalk("wifeTalk", Manager::Actors::Wife, "Tomas");
  storyPlayer->onThePhone = std::make_shared<ActorProperty>("onThePhone");
  storyPlayer->isSleeping = std::make_shared<ActorProperty>("isSleeping");
  // Each row points at the one flag that keeps him from answering, so the loop can raise it,
  // check, and lower it again without knowing what it belongs to.
  const struct {
    const char* name;
    bool* flag;
  } cases[] = {{"busy", &player.properties->isBusy->state},
               {"on the phone", &storyPlayer->onThePhone->state},
               {"asleep", &storyPlayer->isSleeping->state},
               {"falling asleep", &storyPlayer->FallAsleepStory->isStarted},
               {"waiting for the officer", &storyPlayer->WaitForCopStory->isStarted}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *c.flag = true;
    wife.interactions->ClearGlobalActions();
    const auto talk = Talk(wife, player, dialog);
    wife.interactions->BeginBlockActorActions(talk, player.root);
    ASSERT_TRUE(wife.interactions->TalkToReactionToBusyActor(talk));
    // Her waiting is recorded in her story as the object she waits for, not as a WaitAction. The
    // talk stays in the queue untouched, and the block is ended on both sides so that he is not
    // held while she waits.
    EXPECT_EQ(storyWife->currrentWaitObject.get(), player.root);
    EXPECT_FALSE(wife.interactions->currentBlockActionsActor);
    EXPECT_FALSE(player.interactions->currentBlockActionsBlocker);
    EXPECT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::TalkToAction})) << "the talk waits";
    *c.flag = false;
    storyWife->currrentWaitObject = nullptr;
  }

  // On the phone while her story is about that very call, she goes on.
  storyPlayer->onThePhone->state = true;
  // The flag that made her wait in the table no longer does once her current story is the reaction
  // to that very call. Without this exception the story would wait for the end of the call it is
  // meant to interrupt.
  ContentOf(wife).currentStory = storyWife->ReactToTomasUsingPhoneStory;
  wife.interactions->ClearGlobalActions();
  EXPECT_FALSE(wife.interactions->TalkToReactionToBusyActor(Talk(wife, player, dialog)));
  storyPlayer->onThePhone->state = false;

  // On her way to bed she lets it be.
  player.properties->isBusy->state = true;
  // He is busy as in the first row, but with her bedtime story started the talk is removed instead
  // of put off, and no wait object is set that could hold her up.
  storyWife->GoToSleepStory->isStarted = true;
  wife.interactions->ClearGlobalActions();
  ASSERT_TRUE(wife.interactions->TalkToReactionToBusyActor(Talk(wife, player, dialog)));
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  EXPECT_FALSE(storyWife->currrentWaitObject);

  // Nor does she talk to him lying unconscious.
  player.properties->isBusy->state = false;
  player.properties->isUnconscious->state = true;
  ASSERT_TRUE(wife.interactions->TalkToReactionToBusyActor(Talk(wife, player, dialog)));
  EXPECT_TRUE(wife.interactions->globalActions.empty());
}

TEST_F(TalkTest, TheWifeWaitsASecondForAnEngagedActorOnlyOnceHerTalkWasInterrupted) {
  const auto dialog = AddTalk("wifeToCop", Manager::Actors::Wife, "Officer");
  // Two things have to come together for the wait: the officer is engaged, by a talk or by the
  // player's block, and her dialogue has been interrupted at least once. The last two rows each
  // leave one of them out, and the talk goes through.
  const struct {
    const char* name;
    bool inDialog;
    bool blockedByPlayer;
    int interrupted;
    bool waits;
  } cases[] = {{"talking, interrupted before", true, false, 1, true},
               {"blocked by the player, interrupted before", false, true, 2, true},
               {"talking, never interrupted", true, false, 0, false},
               {"free, interrupted before", false, false, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialog->interruptedTotal = c.interrupted;
    cop.interactions->activeActionInteraction.activePlayerAction = c.inDialog ? S::InDialog : S::Idle;
    cop.interactions->currentBlockActionsBlocker = c.blockedByPlayer ? player.root : nullptr;
    wife.interactions->ClearGlobalActions();
    const auto talk = Talk(wife, cop, dialog);
    EXPECT_EQ(wife.interactions->TalkToReactionToBusyActor(talk), c.waits);
    if (c.waits) {
      // The wait goes in front and the talk stays behind it, so she tries again after one second
      // instead of cutting into his conversation another time.
      ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::WaitAction, ActionID::TalkToAction}));
      EXPECT_EQ(wife.interactions->globalActions.front()->selectedTime, 1.0f);
    } else {
      EXPECT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::TalkToAction}));
    }
  }
  cop.interactions->currentBlockActionsBlocker = nullptr;
}

TEST_F(TalkTest, TheOfficerGettingUpAfterHisDealIsBusyOnceApproachedAndAnyoneElseGettingUpIsTalkedTo) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(cop, Vector3(0, 0, 2.0f));
  const auto dialog = AddTalk("toCopOnFloor", Manager::Actors::Player, "Get up");
  cop.properties->currentPlayerState = PlayerStates::OnTheFloor;
  cop.interactions->activeActionInteraction.activePlayerAction = S::StandingUp;
  cop.properties->isBusy->state = true;  // even so, only the deal refuses

  auto talk = Talk(player, cop, dialog);
  // Without the deal the talk goes on even though he is getting up and flagged as busy, and the
  // queue is left as it was. This is the control for the second half, where the deal is the one
  // thing that changes.
  EXPECT_FALSE(player.interactions->TalkToReactionToBusyActor(talk));
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::TalkToAction}));

  storyCop->madeDealWithTomas->state = true;
  player.interactions->BeginBlockActorActions(talk, cop.root);
  ASSERT_TRUE(player.interactions->TalkToReactionToBusyActor(talk));
  // With the deal made, the talk gives way to two actions in a fixed order: first he walks up to
  // the officer, then he plays the busy reaction. The block is released on both sides, so the
  // officer can finish getting up.
  ASSERT_EQ(KindsOf(player.interactions->globalActions),
            (Kinds{ActionID::GoToWaypointAction, ActionID::ReactionAction}));
  EXPECT_EQ(player.interactions->globalActions[0]->selectedObject.get(), cop.root);
  EXPECT_EQ(player.interactions->globalActions[1]->selectedObject.get(), cop.root);
  EXPECT_EQ(player.interactions->globalActions[1]->selectedActionAnim, A::Reaction_ActorBusy);
  EXPECT_FALSE(player.interactions->currentBlockActionsActor);
  EXPECT_FALSE(cop.interactions->currentBlockActionsBlocker);
}

TEST_F(TalkTest, ThePlayerAsleepOrWaitingForTheOfficerIsAskedToGetUpBeforeTheConversationOpens) {
  const auto dialog = AddTalk("wakeUp", Manager::Actors::Wife, "Wake up");
  storyPlayer->wantsToWakeUp = std::make_shared<ActorProperty>("wantsToWakeUp");
  storyPlayer->stopWaitingForCop = std::make_shared<ActorProperty>("stopWaitingForCop");
  // Each row pairs the story that holds him down with the request that ends it: falling asleep is
  // answered by wantsToWakeUp, waiting for the officer by stopWaitingForCop.
  const struct {
    const char* name;
    bool* story;
    bool* standUp;
  } cases[] = {{"falling asleep", &storyPlayer->FallAsleepStory->isStarted, &storyPlayer->wantsToWakeUp->state},
               {"waiting for the officer", &storyPlayer->WaitForCopStory->isStarted,
                &storyPlayer->stopWaitingForCop->state}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *c.story = true;
    wife.interactions->ClearGlobalActions();
    const auto talk = Talk(wife, player, dialog);
    // Instead of opening, the start raises the request and puts a wait of one second before the
    // talk. No conversation may exist yet and he must not be in the dialogue state, or he would be
    // talking while still lying or sitting.
    wife.interactions->StartDialogAction(talk);
    EXPECT_TRUE(*c.standUp);
    ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::WaitAction, ActionID::TalkToAction}));
    EXPECT_EQ(wife.interactions->globalActions.front()->selectedTime, 1.0f);
    EXPECT_FALSE(wife.interactions->currentConversation);
    EXPECT_NE(StateOf(player), S::InDialog);
    *c.story = *c.standUp = false;
  }
  // Awake, it opens.
  wife.interactions->ClearGlobalActions();
  wife.interactions->StartDialogAction(Talk(wife, player, dialog));
  EXPECT_EQ(StateOf(player), S::InDialog);
}

TEST_F(TalkTest, ThePlayerStandsUpWhenTheWifeComesForThePhoneTheWatchOrWhatToDoNow) {
  const struct {
    const char* dialog;
    bool standsUp;
  } cases[] = {{"askForPhone", true}, {"askForTheWatch", true}, {"whatDoWeDoNow", true}, {"justChatting", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    const auto dialog = AddTalk(c.dialog, Manager::Actors::Wife, "Tomas");
    wife.interactions->ClearGlobalActions();
    Talk(wife, player, dialog);
    // The walk is put in front once the talk is queued, so that it can be tied to it as its parent
    // action. The block is begun with the walk, and the dialogue's name can be reached only
    // through that parent.
    ToolsActions::AddAction(ContentOf(wife), ActionID::GoToAction, player.root, ActionAddType::Start);
    const auto walk = wife.interactions->globalActions.front();
    ASSERT_TRUE(walk->goToParentAction);
    wife.interactions->BeginBlockActorActions(walk, player.root);
    const Kinds his = KindsOf(player.interactions->globalActions);
    // The comparison works in both directions: the three named dialogues must bring him to his
    // feet, and ordinary chatting must not.
    EXPECT_EQ(!his.empty() && his.front() == ActionID::StandUpInteraction, c.standsUp);
    wife.interactions->EndBlockActorActions();
    player.interactions->ClearGlobalActions();
  }
}

TEST_F(TalkTest, TheWifesInterruptedTalkWithTheOfficerIsAskedAgainAndSheReactsToHim) {
  Place(wife, Vector3(0, 0, 0));
  Place(cop, Vector3(0, 0, 1.0f));
  Place(player, Vector3(3.0f, 0, 0));
  const auto theirs = AddTalk("wifeWithCop", Manager::Actors::Wife, "Officer");
  // The lambda sets up the wife's side alone: a fresh conversation with the given owner and
  // joiner, and the officer as her partner either way. Who owns the conversation is thus the one
  // thing that differs between calls.
  const auto open = [&](Transform* owner, Transform* joiner) {
    wife.interactions->ClearGlobalActions();
    wife.interactions->currentConversation = std::make_shared<ActorConversation>(
        owner, joiner, theirs, wife.interactions->dialogInteractions.get());
    wife.interactions->currentDialogPartner = cop.root;
  };

  // Hers, cut short, facing him: she asks again and reacts to him.
  Face(wife, 0.0f);
  open(wife.root, cop.root);
  // The argument true marks the conversation as cut short. As its owner she counts the
  // interruption, queues the same talk again and puts a reaction in front of it, so that she
  // reacts before she asks.
  wife.interactions->EndDialog(true);
  EXPECT_EQ(theirs->interruptedTotal, 1);
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::ReactionAction, ActionID::TalkToAction}));
  EXPECT_EQ(wife.interactions->globalActions[0]->selectedActionAnim, A::Reaction_InterruptedBlockedActor_Set);
  EXPECT_EQ(wife.interactions->globalActions[0]->selectedObject.get(), cop.root);
  EXPECT_EQ(wife.interactions->globalActions[1]->selectedObject.get(), cop.root);
  EXPECT_EQ(wife.interactions->globalActions[1]->selectedDialog, theirs);
  EXPECT_FALSE(wife.interactions->currentConversation);

  // His, cut short, him behind her: no new talk; she turns away from him with a release.
  Face(wife, 180.0f);
  open(cop.root, wife.root);
  wife.interactions->EndDialog(true);
  // The count stays at one because this time the officer owns the conversation: picking it up
  // again is up to him. She just gets a release, and as either of the two clips may be chosen, the
  // test accepts both.
  EXPECT_EQ(theirs->interruptedTotal, 1);
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::ReactionAction}));
  const A release = wife.interactions->globalActions[0]->selectedActionAnim;
  EXPECT_TRUE(release == A::Reaction_ReleaseFromLocked_01 || release == A::Reaction_ReleaseFromLocked_02)
      << PlayerActionAnimsName(release);

  // Ended as it should: nothing.
  Face(wife, 0.0f);
  open(wife.root, cop.root);
  wife.interactions->EndDialog(false);
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  EXPECT_EQ(theirs->interruptedTotal, 1);
}

TEST_F(TalkTest, ACancelledBlockMakesTheBlockedCharacterReactToTheOfficerButNotToThePlayer) {
  Place(wife, Vector3(0, 0, 0));
  Place(cop, Vector3(0, 0, 1.0f));
  Place(player, Vector3(0, 0, 1.0f));
  Face(wife, 0.0f);
  // Both blockers stand on the same spot in front of her, so distance and angle are equal and only
  // who did the blocking can make the difference.
  const struct {
    apartment::Actor* blocker;
    bool reacts;
  } cases[] = {{&cop, true}, {&player, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocker->root->gameObject().name());
    wife.interactions->ClearGlobalActions();
    wife.interactions->EndActiveAction();
    const auto plans = Queue(wife, ActionID::UseStaticObjectAction, Floor());
    const auto walk = Queue(*c.blocker, ActionID::GoToWaypointAction, Floor());
    c.blocker->interactions->BeginBlockActorActions(walk, wife.root);
    // The argument true marks the block as cancelled. Her plans come back in either case; with the
    // officer a reaction is put in front of them, which makes two entries instead of one.
    c.blocker->interactions->EndBlockActorActions(true);
    const PlayerActionList& back = wife.interactions->globalActions;
    ASSERT_EQ(back.size(), c.reacts ? 2u : 1u);
    EXPECT_EQ(back.back(), plans) << "her plans come back behind the reaction";
    if (c.reacts) {
      EXPECT_EQ(back.front()->actionName, ActionID::ReactionAction);
      EXPECT_EQ(back.front()->selectedActionAnim, A::Reaction_InterruptedBlockedActor_Set);
      EXPECT_EQ(back.front()->selectedObject.get(), cop.root);
    }
    c.blocker->interactions->ClearGlobalActions();
  }
}


TEST_F(TalkTest, TakingAConversationUpAgainEachTalkerSaysTheResumeLineOfItsPart) {
  AddLines({ActorLineID::resumeDialogOwner_Player, ActorLineID::resumeDialogOwner_Cop,
                         ActorLineID::resumeDialogOwner_Wife, ActorLineID::resumeDialogJoiner_Player,
                         ActorLineID::resumeDialogJoiner_Cop, ActorLineID::resumeDialogJoiner_Wife});
  // The officer opened it, the wife answered; it stopped at its third line.
  const auto dialog = AddTalk("resumed", Manager::Actors::Cop, "Where were we");
  Dialog_Manager::AddStep(hub->clonedAllScriptsList.back()->scriptStepsList, StepType::TextLine,
                          Manager::Actors::Cop, "Go on");
  hub->clonedAllScriptsList.back()->scriptPosition = 3;
  // The part follows from who speaks the script's first line. The officer does, so he gets the
  // owner's line. The wife answers and gets the joiner's line, and so does the player, who has no
  // line in this script at all.
  const struct {
    apartment::Actor* talker;
    ActorLineID line;
  } cases[] = {{&cop, ActorLineID::resumeDialogOwner_Cop},
               {&wife, ActorLineID::resumeDialogJoiner_Wife},
               {&player, ActorLineID::resumeDialogJoiner_Player}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ActorLineIDName(c.line));
    c.talker->interactions->SayDefaultDialogIntroLine(dialog);
    const auto& said = c.talker->interactions->dialogInteractions->activeIntroDialogLine;
    ASSERT_TRUE(said);
    EXPECT_EQ(said->en_US, ActorLineIDName(c.line));
  }
}


// ---- the dance

TEST_F(TalkTest, TheDanceForcesThePartnerIntoThePairedClipAndCancellingEitherDancerStopsBoth) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  wife.properties->actorAgent->Warp(Vector3(0, 0, 2.0f));
  // The dance picks one of these two dialogues from the registry according to
  // tomasStartedTheDancing: false leads to tomasDoesNotDance and true to miraMissedDancing.
  registry->tomasDoesNotDance = AddTalk("tomasDoesNotDance", Manager::Actors::Player, "I don't dance");
  registry->miraMissedDancing = AddTalk("miraMissedDancing", Manager::Actors::Wife, "I missed this");
  storyWife->readyToStartDancing = std::make_shared<ActorProperty>("readyToStartDancing");

  const struct {
    const char* name;
    bool sheStarted;
    apartment::Actor* cancelled;
  } cases[] = {{"he refuses, she stops", false, &wife}, {"she missed it, he stops", true, &player}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storyWife->tomasStartedTheDancing->state = c.sheStarted;
    // This has to be raised in each round, because stopping the dance lowers it again, as checked
    // at the end of the loop.
    storyWife->readyToStartDancing->state = true;
    const auto dance = Queue(player, ActionID::DanceAction, wife.root);
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::DancingStart; }));
    EXPECT_EQ(player.interactions->activeAction, dance);
    // He alone queued a dance. She is put into the partner state with a mirrored dance action that
    // points back at him, and her animation names him as the parent of the pair, so that both
    // clips run as one.
    EXPECT_EQ(StateOf(wife), S::DancingStartPartner);
    EXPECT_EQ(wife.interactions->activeAction->actionName, ActionID::DanceAction);
    EXPECT_EQ(wife.interactions->activeAction->selectedObject.get(), player.root);
    EXPECT_EQ(wife.interactions->animController->activeAnimationPairActor.parentActor.get(), player.root);
    EXPECT_FALSE(wife.interactions->currentBlockActionsBlocker);
    const auto& talk = player.interactions->currentConversation;
    ASSERT_TRUE(talk);
    // The conversation is marked as belonging to an animation: it runs beside the dance, and both
    // stay in their dancing states instead of changing to the dialogue state.
    EXPECT_TRUE(talk->isAnimationConversation);
    EXPECT_EQ(talk->selectedDialog, c.sheStarted ? registry->miraMissedDancing : registry->tomasDoesNotDance);
    EXPECT_EQ(wife.interactions->currentConversation, talk);
    EXPECT_EQ(wife.interactions->currentDialogPartner.get(), player.root);

    // The first round cancels her and the second cancels him. From either side both must go idle
    // and lose the conversation, or one would be left dancing alone in a paired clip.
    c.cancelled->interactions->CancelActiveAction();
    EXPECT_EQ(StateOf(player), S::Idle);
    EXPECT_EQ(StateOf(wife), S::Idle);
    EXPECT_FALSE(player.interactions->currentConversation);
    EXPECT_FALSE(wife.interactions->currentConversation);
    EXPECT_FALSE(storyWife->readyToStartDancing->state);
    player.interactions->ClearGlobalActions();
    wife.interactions->ClearGlobalActions();
  }
}

TEST_F(TalkTest, AnAnimationConversationWithoutAnActionIsRefused) {
  const auto dialog = AddTalk("pairedTalk", Manager::Actors::Player, "Hm");
  log.Clear();
  // A freshly made action has no kind set, so there is no valid action to tie the conversation to.
  // The call has to log this and leave the player without a conversation.
  player.interactions->StartAnimationConversation(std::make_shared<PlayerAction>(), dialog);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "StartActionConversation() with dialog (pairedTalk) ERROR: no valid activeAction!"));
  EXPECT_FALSE(player.interactions->currentConversation);

  // A kind that is not paired opens it alone.
  ToolsActions::AddAction(ContentOf(player), ActionID::UseSwitchAction, wife.root, ActionAddType::End);
  player.interactions->StartAnimationConversation(player.interactions->globalActions.back(), dialog);
  ASSERT_TRUE(player.interactions->currentConversation);
  EXPECT_FALSE(player.interactions->currentDialogPartner);
  EXPECT_FALSE(wife.interactions->currentConversation);
}


TEST_F(TalkTest, TheOfficerGrabsTheShoulderOfWhomHeComesToQuestionUntilHeTrustsAndTheKnifeDrawnOnHimOpensWithItsIntro) {
  const auto dialog = AddTalk("questioning", Manager::Actors::Cop, "You");
  // All three share one Hotspot object, so they count as being in the same room. The case across
  // rooms below gives the wife a new one of her own.
  auto room = std::make_shared<Hotspot>();
  for (apartment::Actor* a : {&player, &wife, &cop}) a->properties->currentHotspot = room;
  // Each call plays one approach: action queued, walk put before it, block begun, block ended.
  // What it returns is the blocker's upper-body clip; the target's clip can be read from the
  // target afterwards.
  const auto approach = [&](apartment::Actor& blocker, apartment::Actor& target, ActionID kind,
                            const std::shared_ptr<actorDialog>& talkDialog) {
    blocker.interactions->ClearGlobalActions();
    // Both clips are cleared before each approach, so a grab left over from one case cannot pass
    // for the result of the next.
    blocker.interactions->animController->activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;
    target.interactions->animController->activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;
    if (talkDialog) ToolsActions::AddAction(ContentOf(blocker), kind, target.root, talkDialog, ActionAddType::End);
    else Queue(blocker, kind, target.root);
    ToolsActions::AddAction(ContentOf(blocker), ActionID::GoToAction, target.root, ActionAddType::Start);
    blocker.interactions->BeginBlockActorActions(blocker.interactions->globalActions.front(), target.root);
    // The clip is read while the block still stands, as it is the beginning of the block that
    // starts it.
    const PlayerTorsoIntroActionAnims played = blocker.interactions->animController->activeTorsoUniqueAnim;
    blocker.interactions->EndBlockActorActions();
    return played;
  };
  EXPECT_EQ(approach(cop, wife, ActionID::TalkToAction, dialog), PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab);
  // The grab also needs a place for the hand, and that has to be the shoulder point of the person
  // being questioned.
  EXPECT_EQ(cop.interactions->animController->activeTorsoUniqueAnimIKTarget.get(),
            wife.properties->boneIKTargetTopLeftShoulder_TalkGrab.get());
  EXPECT_EQ(approach(cop, player, ActionID::TalkToAction, dialog), PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab);

  // Not across rooms, nor once he trusts them.
  wife.properties->currentHotspot = std::make_shared<Hotspot>();
  EXPECT_EQ(approach(cop, wife, ActionID::TalkToAction, dialog), PlayerTorsoIntroActionAnims::None);
  wife.properties->currentHotspot = room;
  // The two flags are raised one at a time, and each is enough by itself to stop the grab. Each is
  // lowered again so that it does not affect the next case.
  storyCop->copIsRedeemed->state = true;
  EXPECT_EQ(approach(cop, wife, ActionID::TalkToAction, dialog), PlayerTorsoIntroActionAnims::None);
  storyCop->copIsRedeemed->state = false;
  storyWife->tomasConfessedToWife->state = true;
  EXPECT_EQ(approach(cop, wife, ActionID::TalkToAction, dialog), PlayerTorsoIntroActionAnims::None);
  storyWife->tomasConfessedToWife->state = false;

  // The player with the knife: both play the attack's intro.
  EXPECT_EQ(approach(player, cop, ActionID::KnifeAttackAction, nullptr), PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Player);
  EXPECT_EQ(cop.interactions->animController->activeTorsoUniqueAnim, PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Cop);
  // Handcuffs on the officer are enough to leave out the player's intro, although nothing else
  // about the approach has changed.
  cop.properties->isHandcuffed->state = true;
  EXPECT_EQ(approach(player, cop, ActionID::KnifeAttackAction, nullptr), PlayerTorsoIntroActionAnims::None);
  cop.properties->isHandcuffed->state = false;
}


TEST_F(TalkTest, AStoryTheWifesDialogueAssignsReleasesTheWaitsItIsNotItselfTheReactionTo) {
  storyWife->waitingForBusyDoor = std::make_shared<ActorProperty>("waitingForBusyDoor");
  storyWife->objectIsBusy = std::make_shared<ActorProperty>("objectIsBusy");
  storyWife->WaitForObjectStory->title = "WaitForObjectStory";
  auto other = std::make_shared<Story>();
  other->title = "SomethingElseStory";
  // The loop runs once with an unrelated story and once with the story that is itself the reaction
  // to a busy object. All waits are set anew each time, since the first round clears them.
  for (const auto& assigned : {other, storyWife->WaitForObjectStory}) {
    SCOPED_TRACE(assigned->title);
    storyWife->currrentWaitObject = player.root;
    storyWife->objectIsBusy->state = true;
    storyWife->waitingForBusyDoor->state = true;
    storyWife->ReactToBusyDoorStory->isStarted = true;
    storyWife->currentBusyDoorTrigger = cop.root;
    wife.properties->actorBlockingPath = player.root;
    ContentOf(wife).dialogAssignedStory = assigned;
    wife.interactions->EndDialog(false);
    // Just the wait for the object depends on which story was assigned: with WaitForObjectStory
    // the wait object and the busy flag must survive, because that story still needs them. The
    // door wait and the actor blocking her path are released in both rounds.
    const bool waitsOn = assigned == storyWife->WaitForObjectStory;
    EXPECT_EQ(storyWife->currrentWaitObject.get() == player.root, waitsOn);
    EXPECT_EQ(storyWife->objectIsBusy->state, waitsOn);
    EXPECT_FALSE(storyWife->waitingForBusyDoor->state);
    EXPECT_FALSE(storyWife->ReactToBusyDoorStory->isStarted);
    EXPECT_FALSE(storyWife->currentBusyDoorTrigger);
    EXPECT_FALSE(wife.properties->actorBlockingPath);
    // The assignment is used up when the dialogue ends, so the next EndDialog does not hand out
    // the same story again.
    EXPECT_FALSE(ContentOf(wife).dialogAssignedStory);
  }
}

}  // namespace
}  // namespace gototest
