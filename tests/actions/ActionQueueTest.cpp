// Building and queueing action requests, and the record's own operations.
#include <set>
#include <vector>

#include "ActionsFixture.h"
#include "narrative/actorDialog.h"

namespace actionstest {
namespace {

// Queues requests through the forms of ToolsActions::AddAction and checks what lands in the
// actor's globalActions: the fields filled, the order of requests and what is logged. The fixture
// resets the id counter and builds new actors before each TEST_F, so these tests can compare exact
// ids and whole queues. They run no frames; where an action must already be active, Start writes
// the executor directly. The plain TESTs at the end use no fixture and cover kind tables, records,
// animation sets and animation names.
class ActionQueue : public ActionsTest {};

// The ids come from one counter shared by the actors: the player's request gets 1 and the wife's
// gets 2, although each is the first in its own queue. A default-made record takes no number, so
// empty does not shift the count.
TEST_F(ActionQueue, IdentitiesCountFromOneInARunAndAClearedRecordHasNone) {
  PlayerAction empty;
  EXPECT_EQ(empty.uniqueActionID, 0);
  auto first = Queue(player, ActionID::UseSwitchAction, wife.transform());
  auto second = Queue(wife, ActionID::WaitAction);
  EXPECT_EQ(first->uniqueActionID, 1);
  EXPECT_EQ(second->uniqueActionID, 2);
  EXPECT_EQ(first->actionNameAsString, "UseSwitchAction");
  first->Clear();
  EXPECT_EQ(first->uniqueActionID, 0);
  EXPECT_EQ(first->actionName, ActionID::None);
  EXPECT_EQ(first->actionNameAsString, "");
  EXPECT_FALSE(first->selectedObject);
}

TEST_F(ActionQueue, TheFormsFillTheirFieldsAndQueueByAddType) {
  auto line = std::make_shared<DialogLine>();
  auto dialog = std::make_shared<actorDialog>();
  ActorContent& c = *player.content;
  ToolsActions::AddAction(c, ActionID::WaitAction, 2.5f);                                   // appended
  // Start puts this before the wait already queued, so the look is at index 0 and the wait at 1;
  // the later calls append from index 2.
  ToolsActions::AddAction(c, ActionID::LookAtTargetAction, wife.transform(), ActionAddType::Start);
  ToolsActions::AddAction(c, ActionID::PlayAudioAction, OneShotEvent::GunFire, cop.transform());
  // This form takes the location first and the target actor second, the other way round from the
  // say-line call below: here wife, the second argument, becomes selectedObject, while there wife
  // is the first.
  ToolsActions::AddAction(c, ActionID::TalkToAction, cop.transform(), wife.transform(), dialog);
  ToolsActions::AddAction(c, ActionID::SayLineAction, wife.transform(), cop.transform(), line);
  ToolsActions::AddAction(c, ActionID::UseRadioAction, PlayerActionAnims::UseRadio, 3);
  const auto& q = player.executor->globalActions;
  ASSERT_EQ(KindsOf(q), (Kinds{ActionID::LookAtTargetAction, ActionID::WaitAction, ActionID::PlayAudioAction,
                               ActionID::TalkToAction, ActionID::SayLineAction, ActionID::UseRadioAction}));
  EXPECT_EQ(q[0]->selectedObject.get(), wife.transform());
  EXPECT_EQ(q[1]->selectedTime, 2.5f);
  EXPECT_EQ(q[2]->selectedAudioEvent, OneShotEvent::GunFire);
  EXPECT_EQ(q[2]->selectedText, "GunFire");
  EXPECT_EQ(q[3]->selectedObject.get(), wife.transform()) << "the talk's target actor comes first";
  EXPECT_EQ(q[3]->secondaryObject.get(), cop.transform()) << "the location second";
  EXPECT_EQ(q[3]->selectedDialog, dialog);
  EXPECT_EQ(q[4]->selectedObject.get(), wife.transform());
  EXPECT_EQ(q[4]->secondaryObject.get(), cop.transform());
  EXPECT_EQ(q[4]->dialogLine, line);
  EXPECT_EQ(q[5]->selectedActionAnim, PlayerActionAnims::UseRadio);
  EXPECT_EQ(q[5]->selectedTime, 3.0f) << "the music track number";
}

TEST_F(ActionQueue, FormsThatQueueNothing) {
  // A wait asked for with only an add type carries no duration and is dropped; the same form does
  // queue PassOutAction below.
  ToolsActions::AddAction(*player.content, ActionID::WaitAction, ActionAddType::Start);
  ToolsActions::AddAction(*player.content, ActionID::PickUpObjectAction, static_cast<engine::Transform*>(nullptr));
  EXPECT_TRUE(player.executor->globalActions.empty());
  ToolsActions::AddAction(*player.content, ActionID::PassOutAction, ActionAddType::Start);
  EXPECT_EQ(player.executor->globalActions.size(), 1u) << "only the wait is ignored";
}

// With an empty queue there is no head to serve as parent, so an error is logged, yet the request
// is queued with a blank parent of kind None. With a door action at the head, its kind, target and
// parameter appear in the new request's parent.
TEST_F(ActionQueue, AGoToOrFaceTakesItsParentFromTheHead) {
  {
    engine::LogCapture log;
    ToolsActions::AddAction(*player.content, ActionID::GoToAction, wife.transform(), ActionAddType::Start);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "AddActionResult(Player) ERROR: GoToAction was called without having a parentAction!"});
  }
  auto goTo = player.executor->globalActions.front();
  ASSERT_TRUE(goTo->goToParentAction);
  EXPECT_EQ(goTo->goToParentAction->actionName, ActionID::None);

  auto talk = Queue(wife, ActionID::UseDoorAction, cop.transform());
  talk->extraParameter = PlayerActionParameter::Open;
  ToolsActions::AddAction(*wife.content, ActionID::FaceEachOtherAction, cop.transform(), ActionAddType::Start);
  const auto& parent = wife.executor->globalActions.front()->goToParentAction;
  EXPECT_EQ(parent->actionName, ActionID::UseDoorAction);
  EXPECT_EQ(parent->selectedObject.get(), cop.transform());
  EXPECT_EQ(parent->extraParameter, PlayerActionParameter::Open);
}

// Requests between the two markers are collected apart from globalActions, and the End marker
// moves them ahead of what was already queued. The radio action stands alone while pick-up and
// drop are collected; then the queue reads pick-up, drop, radio.
TEST_F(ActionQueue, AGroupRunsFirstAndInOrder) {
  ActorContent& c = *player.content;
  Queue(player, ActionID::UseRadioAction, wife.transform());
  ToolsActions::AddAction(c, ActionID::GroupSelectedActions, PlayerActionParameter::Start);
  EXPECT_TRUE(player.executor->addToUseObjectActionsList);
  Queue(player, ActionID::PickUpObjectAction, cop.transform());
  // Start has no effect on the order inside a group: the drop still comes after the pick-up.
  ToolsActions::AddAction(c, ActionID::DropObjectAction, cop.transform(), ActionAddType::Start);
  EXPECT_EQ(player.executor->globalActions.size(), 1u) << "collected, not queued";
  {
    engine::LogCapture log;
    ToolsActions::AddAction(c, ActionID::GroupSelectedActions, PlayerActionParameter::End);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "AddActionResult(Player) ENDING addtoUseObjectActionsList. Total[2]: PickUpObjectAction, "
                             "DropObjectAction, "));
  }
  EXPECT_EQ(KindsOf(player.executor->globalActions),
            (Kinds{ActionID::PickUpObjectAction, ActionID::DropObjectAction, ActionID::UseRadioAction}));
  EXPECT_FALSE(player.executor->addToUseObjectActionsList);
  EXPECT_TRUE(player.executor->queuedActionsList.empty());
}

// A misplaced marker logs one error and leaves the queue and the collecting flag as they were: an
// End outside a group leaves the flag false, a second Start leaves it true.
TEST_F(ActionQueue, MisplacedGroupMarkersOnlyLog) {
  ActorContent& c = *player.content;
  Queue(player, ActionID::UseRadioAction, wife.transform());
  struct Case {
    std::vector<PlayerActionParameter> markers;
    std::string error;
    bool collecting;
  };
  const Case cases[] = {
      {{PlayerActionParameter::End}, "AddActionResult(Player) ERROR: ENDING a GroupSelectedActions, but they weren't started!", false},
      {{PlayerActionParameter::Start, PlayerActionParameter::Start}, "AddActionResult(Player) ERROR: STARTING a GroupSelectedActions TWICE!", true},
  };
  for (const Case& k : cases) {
    // The second case ends with the flag set, so the reset lets each case begin outside a group,
    // whatever their order.
    player.executor->addToUseObjectActionsList = false;
    engine::LogCapture log;
    for (PlayerActionParameter marker : k.markers) ToolsActions::AddAction(c, ActionID::GroupSelectedActions, marker);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{k.error});
    EXPECT_EQ(player.executor->addToUseObjectActionsList, k.collecting);
    EXPECT_EQ(KindsOf(player.executor->globalActions), Kinds{ActionID::UseRadioAction});
  }
}

// The new request goes first and the cancelled active action follows it, if its kind is stored
// when interrupted. An active radio action gives pick-up, radio; an active stand-up is dropped and
// leaves only the pick-up.
TEST_F(ActionQueue, QueueCurrentActivePutsAStoredActiveActionBackUnderANewIdentity) {
  struct Case {
    ActionID active;
    Kinds queueAfter;
  };
  const Case cases[] = {
      {ActionID::UseRadioAction, {ActionID::PickUpObjectAction, ActionID::UseRadioAction}},
      {ActionID::StandUpAction, {ActionID::PickUpObjectAction}},  // not stored if interrupted
  };
  for (const Case& k : cases) {
    player.executor->globalActions.clear();
    Start(player, k.active, PlayerActions::Waiting, wife.transform());
    // The id is copied before the call, because afterwards activeAction is a record of kind None.
    const int activeId = player.executor->activeAction->uniqueActionID;
    ToolsActions::AddAction(*player.content, ActionID::PickUpObjectAction, cop.transform(),
                            ActionAddType::QueueCurrentActive);
    EXPECT_EQ(KindsOf(player.executor->globalActions), k.queueAfter);
    EXPECT_EQ(StateOf(player), PlayerActions::Idle) << "the active action was cancelled";
    EXPECT_EQ(player.executor->activeAction->actionName, ActionID::None);
    if (k.queueAfter.size() == 2) {
      const auto& requeued = player.executor->globalActions[1];
      EXPECT_NE(requeued->uniqueActionID, activeId);
      EXPECT_EQ(requeued->selectedObject.get(), wife.transform());
      EXPECT_FALSE(requeued->isActive);
    }
  }
}

// Unlike QueueCurrentActive, this add type does not put the active action back: the radio action,
// a kind the test above sees stored, is gone, and the drop stands before the wait.
TEST_F(ActionQueue, CancelCurrentActiveCancelsAndPutsTheRequestFirst) {
  Start(player, ActionID::UseRadioAction, PlayerActions::Waiting);
  Queue(player, ActionID::WaitAction);
  ToolsActions::AddAction(*player.content, ActionID::DropObjectAction, cop.transform(),
                          ActionAddType::CancelCurrentActive);
  EXPECT_EQ(KindsOf(player.executor->globalActions), (Kinds{ActionID::DropObjectAction, ActionID::WaitAction}));
  EXPECT_EQ(StateOf(player), PlayerActions::Idle);
}

// The checks report but do not reject. The first request names the wife as her own partner and has
// a null dialog, giving two errors; the second has a dialog but no target, giving the third.
TEST_F(ActionQueue, ATalkRequestIsCheckedAndQueuedAllTheSame) {
  engine::LogCapture log;
  ToolsActions::AddAction(*wife.content, ActionID::TalkToAction, wife.transform(), std::shared_ptr<actorDialog>());
  ToolsActions::AddAction(*wife.content, ActionID::TalkToAction, static_cast<engine::Transform*>(nullptr),
                          std::make_shared<actorDialog>());
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{
                "INVALID ACTION (TalkToAction): Target actor (Wife) is the same actor as the dialog starting actor (Wife)!",
                "INVALID ACTION (TalkToAction): ERROR: No dialog (selectedDialog) was assigned!",
                "INVALID ACTION (TalkToAction): No Target actor was defined! If you want to make Tomas talk to self, "
                "then use actorCopWife, but don't keep it null!"}));
  EXPECT_EQ(wife.executor->globalActions.size(), 2u);
}

// The executor's flag overrules the kind's own rule when the request is made: a say-line is
// normally not stored, as the last check shows with the flag off.
TEST_F(ActionQueue, ActionsTurnedFromAScriptAreAlwaysStored) {
  wife.executor->generatingActionsFromSequence = true;
  auto say = Queue(wife, ActionID::SayLineAction);
  EXPECT_TRUE(say->storeIfInterrupted);
  wife.executor->generatingActionsFromSequence = false;
  EXPECT_FALSE(Queue(wife, ActionID::SayLineAction)->storeIfInterrupted);
}

TEST(ActionKinds, TwentyThreeKindsAreNotStoredAndSixNeedNoWalk) {
  // The members are numeric values of ActionID, so moving a kind to another value means changing
  // these sets too. Values 41 and 42 are in both: being stored and needing a walk are separate
  // questions.
  const std::set<int> notStored = {2, 4, 5, 7, 8, 11, 12, 25, 26, 27, 41, 42, 45, 46, 49, 58, 60, 61, 62, 63, 65, 66, 68};
  const std::set<int> noGoTo = {18, 20, 33, 41, 42, 50};
  // Kinds in neither set are checked as well: value 0 must report true for storing and false for
  // needing no walk.
  for (int i = 0; i < kActionIDCount; ++i) {
    const auto kind = static_cast<ActionID>(i);
    EXPECT_EQ(PlayerAction::StoreIfInterrupted(kind), !notStored.count(i)) << ActionIDName(kind);
    EXPECT_EQ(PlayerAction::DoesNotRequireGoTo(kind), noGoTo.count(i) == 1) << ActionIDName(kind);
  }
  EXPECT_EQ(ActionIDName(ActionID::CopSearchAction), "CopSearchAction");
  EXPECT_EQ(static_cast<int>(ActionID::CopSearchAction), 69);
}

TEST(ActionRecord, CloneCopiesTheRequestAndSharesItsParent) {
  Manager::actionIDCounter = 0;
  auto line = std::make_shared<DialogLine>();
  PlayerAction source(ActionID::SayLineAction, nullptr, nullptr, engine::Vector3(1, 2, 3), line, "title", 4.0f,
                      nullptr, OneShotEvent::BookOpen, PlayerActionAnims::UseRadio, PlayerActionParameter::On);
  source.isActive = true;
  PlayerAction copy;
  copy.doesntRequireGoTo = false;
  copy.Clone(source);
  EXPECT_TRUE(copy.IsActionEqual(source));
  EXPECT_EQ(copy.uniqueActionID, source.uniqueActionID);
  EXPECT_FALSE(copy.isActive);
  EXPECT_FALSE(copy.doesntRequireGoTo) << "left as it was";
  EXPECT_EQ(copy.goToParentAction, source.goToParentAction);
  EXPECT_EQ(copy.actionNameAsString, "SayLineAction");

  // Clone keeps the id, while this call draws a new one. The difference of exactly 1 holds because
  // neither the default-made records nor Clone took a number in between.
  PlayerAction fresh;
  fresh.CloneAndResetActiveProperties(source);
  EXPECT_EQ(fresh.uniqueActionID, source.uniqueActionID + 1);

  // Each compared field on its own makes the requests differ.
  const std::vector<void (*)(PlayerAction&)> changes = {
      [](PlayerAction& a) { a.actionName = ActionID::WaitAction; },
      [](PlayerAction& a) { a.extraParameter = PlayerActionParameter::Off; },
      [](PlayerAction& a) { a.selectedPosition = engine::Vector3(1, 2, 3.01f); },
      [](PlayerAction& a) { a.dialogLine = std::make_shared<DialogLine>(); },
      [](PlayerAction& a) { a.selectedText = "other"; },
      [](PlayerAction& a) { a.selectedTime = 4.001f; },
      [](PlayerAction& a) { a.selectedDialog = std::make_shared<actorDialog>(); },
      [](PlayerAction& a) { a.selectedAudioEvent = OneShotEvent::BookClose; },
      [](PlayerAction& a) { a.selectedActionAnim = PlayerActionAnims::None; },
  };
  // Each round clones the source anew, so just one field differs. The changes to 3.01 and 4.001
  // show that small differences count, and the new DialogLine, built the same way as the old, that
  // lines are compared by identity.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    PlayerAction changed;
    changed.Clone(source);
    changes[i](changed);
    EXPECT_FALSE(changed.IsActionEqual(source)) << "change " << i;
  }
  PlayerAction renumbered;
  renumbered.Clone(source);
  renumbered.uniqueActionID = 99;
  renumbered.storeIfInterrupted = !source.storeIfInterrupted;
  EXPECT_TRUE(renumbered.IsActionEqual(source)) << "ids and flags are not compared";
}

TEST(AnimationSets, DrawOnlyTheirMembers) {
  engine::LogCapture log;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ToolsActions::GetRandomAnimationFromSet(PlayerActionAnims::Reaction_WifeSaysHi_DefaultSet),
              PlayerActionAnims::Reaction_WifeSaysHi_Default_01);
    // The set is named here by one of its own members, and each draw must lie within the seven
    // values 2140 to 2146.
    const int kick = static_cast<int>(ToolsActions::GetRandomAnimationFromSet(PlayerActionAnims::BeatUpOnTheFloor_Kick_01));
    EXPECT_GE(kick, 2140);
    EXPECT_LE(kick, 2146);
  }
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(ToolsActions::GetRandomAnimationFromSet(PlayerActionAnims::UseRadio), PlayerActionAnims::None);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GetRandomAnimationFromSet(UseRadio): ERROR, selectedSet is not VALID!"});
}

// Two enumerators share one value, so both strings lead to it, but the way back gives a single
// name. The lookup is case-sensitive and yields no value for an unknown string; a value without a
// name is returned as its digits.
TEST(AnimationNames, BothNamesOfASharedValueAreFound) {
  EXPECT_EQ(PlayerActionAnimsFromString("KnifeAttacked_Floor_01"), PlayerActionAnims::KnifeAttack_Floor_01);
  EXPECT_EQ(PlayerActionAnimsFromString("KnifeAttack_Floor_01"), PlayerActionAnims::KnifeAttack_Floor_01);
  EXPECT_EQ(PlayerActionAnimsName(PlayerActionAnims::KnifeAttack_Floor_01), "KnifeAttack_Floor_01");
  EXPECT_EQ(PlayerActionAnimsFromString("knifeattack_floor_01"), std::nullopt);
  EXPECT_EQ(PlayerActionAnimsName(static_cast<PlayerActionAnims>(378)), "378");
}

}  // namespace
}  // namespace actionstest
