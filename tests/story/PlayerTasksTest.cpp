// The player's task bodies, the welcome home of a later loop with its guide
// hints, and the proofs of the loop he offers the wife.
#include <functional>

#include "PlayerScriptFixture.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Father.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "engine/rendering/Camera.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

using Kind = std::shared_ptr<ActorKnowledge> Story_Player::*;

// ---- a table per family: the facts, the step, what is queued, what is set

class TaskBodies;

// One row of the tables below. A row starts a single task body at a given step, runs it once and
// states the whole outcome: what was queued, whether the task completed and which story facts
// changed. Later steps of the same body need rows of their own.
struct BodyCase {
  const char* label;
  const char* body;
  int step;
  // Puts the story facts in place before the body runs. It may be null, and the body then meets
  // the state that the fixture's SetUp left.
  std::function<void(TaskBodies&)> setUp;
  // None is a real expectation here: the queue must be empty. Any other value only asks that such
  // an action is somewhere in the queue, so extra actions do not fail the row.
  ActionID queued;              // None: nothing queued
  PlayerActionAnims anim;       // the reaction's clip, where it is one
  // The value of isComplete after this single run. False is checked as strictly as true, which
  // catches a body that finishes a step too early.
  bool completes;
  // Runs last, after the queue and completion checks, and holds the row's own expectations. Null
  // means the row has none.
  std::function<void(TaskBodies&)> check;
};

// The table's lambdas are not members of the fixture, so they cannot reach its protected
// accessors. The using declarations republish those accessors as public, and Hub() does the same
// for the protected hub pointer. A new row that needs another accessor needs another using line.
class TaskBodies : public PlayerScriptTest, public ::testing::WithParamInterface<BodyCase> {
 public:
  // The test fixture's reads, for the table's lambdas.
  using PlayerScriptTest::Body;
  using PlayerScriptTest::Cop;
  using PlayerScriptTest::Player;
  using PlayerScriptTest::Wife;
  using PlayerScriptTest::Played;
  Manager* Hub() { return hub; }
};

// Runs every row in the same order: empty the queue, set the facts, make the task current, call
// the body once, then compare. For "DoFirstDay" at step 1 that means one call, after which a
// UseKeyLockAction must be queued and the task must still be open.
TEST_P(TaskBodies, QueueTheirActionsAndSetTheirFlags) {
  const BodyCase& c = GetParam();
  // Anything queued during SetUp would break the rows that expect an empty queue, and could
  // satisfy a row whose body queued nothing.
  Actions().globalActions.clear();
  // The facts must be set before the body runs, because the bodies choose their branch from them.
  if (c.setUp) c.setUp(*this);
  ActorTask& task = PlayerTask(c.body, c.step);
  RunTask();
  if (c.queued == ActionID::None) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty queue.
    EXPECT_TRUE(Queue().empty()) << ActionIDName(Queue().front()->actionName);
  } else if (c.queued == ActionID::ReactionAction) {
    // The action type alone would not tell two reactions apart, so the clip has to match as well.
    EXPECT_TRUE(QueuedReaction(c.anim));
  } else {
    EXPECT_TRUE(Queued(c.queued)) << ActionIDName(c.queued);
  }
  EXPECT_EQ(task.isComplete, c.completes);
  if (c.check) c.check(*this);
}

using A = PlayerActionAnims;
// Wraps statements in a lambda over the fixture, usable for both setUp and check. The macro has
// one parameter, so a comma outside parentheses in the body would split it into two arguments;
// separate statements with semicolons. It is undefined again after the last table that uses it.
#define FIX(body) [](TaskBodies & fx) { body; }

// Shows how a fact picks the branch. Step 1 of DoElevatorStart turns the tutorial on, unless the
// last restart was restartForgetEverything, and step 2 completes the task. DoFindAboutRestart goes
// by the count of restartDay: with a total of 1 it queues the same-day reaction, with a total of 2
// it queues nothing.
INSTANTIATE_TEST_SUITE_P(
    FirstDay, TaskBodies,
    ::testing::Values(
        BodyCase{"ElevatorStartTurnsTheTutorialOn", "DoElevatorStart", 1, nullptr, ActionID::None, A::None, false,
                 FIX(EXPECT_TRUE(fx.Player().inTutorialMode))},
        BodyCase{"ElevatorStartAfterForgettingEverything", "DoElevatorStart", 1,
                 FIX(fx.Hub()->knowledgeManager->lastRestartKnowledge = fx.Player().restartForgetEverything), ActionID::None,
                 A::None, false, FIX(EXPECT_FALSE(fx.Player().inTutorialMode))},
        BodyCase{"ElevatorStartEnds", "DoElevatorStart", 2, nullptr, ActionID::None, A::None, true, nullptr},
        BodyCase{"FirstDayTurnsTheKey", "DoFirstDay", 1, nullptr, ActionID::UseKeyLockAction, A::None, false, nullptr},
        BodyCase{"FirstDayInsideGreetsTheWife", "DoFirstDayInside", 1, nullptr, ActionID::SayLineAction, A::None, false,
                 FIX(EXPECT_TRUE(fx.Wife().startWifeStory->state); EXPECT_TRUE(Manager::currentSaveGame->gotInsideApartment))},
        BodyCase{"FirstDayInsideTellsHerHeIsHome", "DoFirstDayInside", 2, nullptr, ActionID::None, A::None, true,
                 FIX(EXPECT_TRUE(fx.Wife().tomasSaidHeIsHome->state))},
        BodyCase{"FindAboutRestartOnTheFirstRestart", "DoFindAboutRestart", 1,
                 FIX(fx.Player().restartDay->total = 1), ActionID::ReactionAction, A::Reaction_PlayerFindSameDay, false,
                 nullptr},
        BodyCase{"FindAboutRestartLater", "DoFindAboutRestart", 1, FIX(fx.Player().restartDay->total = 2), ActionID::None,
                 A::None, false, nullptr}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.label); });

// Several of these bodies consume the fact that triggers them, so the row sets the flag to true
// first and then expects false; without the setup the check could pass on a flag that was never
// set. WakeUp starts with wantsToWakeUp and isSleeping both true, and must end with both false and
// wentToSleep true.
INSTANTIATE_TEST_SUITE_P(
    SleepWaitingCloset, TaskBodies,
    ::testing::Values(
        BodyCase{"WaitForCopSpeedsUpTime", "DoWaitForCop", 1, nullptr, ActionID::SpeedUpTimeAction, A::None, false, nullptr},
        BodyCase{"StopWaitingForCop", "DoStopWaitingForCop", 1, FIX(fx.Player().stopWaitingForCop->state = true),
                 ActionID::None, A::None, true, FIX(EXPECT_FALSE(fx.Player().stopWaitingForCop->state))},
        BodyCase{"NotFallAsleepThinks", "DoNotFallAsleep", 1, FIX(fx.Player().wontFallAsleep->state = true),
                 ActionID::SaySingleThoughtAction, A::None, false, FIX(EXPECT_FALSE(fx.Player().wontFallAsleep->state))},
        BodyCase{"FallAsleepSleeps", "DoFallAsleep", 2, nullptr, ActionID::SpeedUpTimeAction, A::None, false,
                 FIX(EXPECT_TRUE(fx.Player().isSleeping->state))},
        BodyCase{"WakeUp", "DoWakeUp", 1,
                 FIX(fx.Player().wantsToWakeUp->state = true; fx.Player().isSleeping->state = true), ActionID::None, A::None,
                 false,
                 FIX(EXPECT_FALSE(fx.Player().wantsToWakeUp->state); EXPECT_FALSE(fx.Player().isSleeping->state);
                     EXPECT_TRUE(fx.Player().wentToSleep->state))},
        BodyCase{"DruggedOutPassesOut", "DoPlayerGetDruggedOut", 1, nullptr, ActionID::PassOutAction, A::None, false,
                 nullptr},
        BodyCase{"WaitInClosetThinks", "DoWaitInCloset", 1, nullptr, ActionID::SaySingleThoughtAction, A::None, false,
                 nullptr},
        BodyCase{"StopWaitingInClosetKeepsTheQueue", "DoStopWaitingInCloset", 2, nullptr, ActionID::None, A::None, true,
                 FIX(EXPECT_TRUE(fx.Body().skipClearActionQueue))}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.label); });

// The three panic rows run the same step and differ only in facts. With neither fact set the plain
// clip plays, with knowsAboutRestart the second one, and with survivedElectrocution set as well
// the third, so surviving takes precedence over merely knowing. Handcuffs block the recovery:
// nothing is queued and the wife's tomasUpFromElectrocution stays false.
INSTANTIATE_TEST_SUITE_P(
    ElectrocutionPanic, TaskBodies,
    ::testing::Values(
        BodyCase{"RecoverStandsUp", "DoRecoverFromElectrocution", 1, nullptr, ActionID::StandUpAction, A::None, false,
                 FIX(EXPECT_TRUE(fx.Wife().tomasUpFromElectrocution->state))},
        BodyCase{"RecoverHandcuffedStaysDown", "DoRecoverFromElectrocution", 1, FIX(fx.Body().isHandcuffed->state = true),
                 ActionID::None, A::None, false, FIX(EXPECT_FALSE(fx.Wife().tomasUpFromElectrocution->state))},
        BodyCase{"DeadOfficer", "DoReactAtDeadCop", 1, nullptr, ActionID::ReactionAction, A::Reaction_KilledAllActors,
                 false, FIX(EXPECT_TRUE(fx.Player().killedAllActors->total > 0))},
        BodyCase{"PanicAtFirst", "DoPanicAtMiraElectrocuted", 1, nullptr, ActionID::ReactionAction,
                 A::Reaction_PanicAtMiraElectrocuted, false, nullptr},
        BodyCase{"PanicKnowingTheLoop", "DoPanicAtMiraElectrocuted", 1, FIX(fx.Player().knowsAboutRestart->state = true),
                 ActionID::ReactionAction, A::Reaction_PanicAtMiraElectrocuted_knowsAboutRestart, false, nullptr},
        BodyCase{"PanicHavingSurvived", "DoPanicAtMiraElectrocuted", 1,
                 FIX(fx.Player().knowsAboutRestart->state = true; fx.Player().survivedElectrocution->state = true),
                 ActionID::ReactionAction, A::Reaction_PanicAtMiraElectrocuted_survivedElectrocution, false, nullptr}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.label); });

// A knife attack without a target waypoint completes at once and queues nothing, so the task
// cannot hang on a walk that has no goal. Giving up takes two steps: step 1 clears its trigger and
// queues a talk, and step 2 stops KnifeAttackedStory, marks the attack as cancelled and completes.
// The second row sets isStarted itself, because it enters at step 2 directly.
INSTANTIATE_TEST_SUITE_P(
    DanceKnife, TaskBodies,
    ::testing::Values(
        BodyCase{"DanceWalksToItsStart", "DoDanceWithMira", 1, nullptr, ActionID::GoToWaypointAction, A::None, false,
                 nullptr},
        BodyCase{"DanceReady", "DoDanceWithMira", 4, nullptr, ActionID::None, A::None, true,
                 FIX(EXPECT_TRUE(fx.Wife().readyToStartDancing->state))},
        BodyCase{"KnifeAttackWithoutTarget", "DoKnifeAttackWife", 1, FIX(fx.Player().targetKnifeAttackWaypoint = nullptr),
                 ActionID::None, A::None, true, nullptr},
        BodyCase{"KnifeAttackCalled", "DoSetupKnifeAttack", 3, nullptr, ActionID::None, A::None, true,
                 FIX(EXPECT_TRUE(fx.Wife().isKnifeAttacked->state))},
        BodyCase{"CancelKnifeAttack", "DoCancelKnifeAttackWife", 1,
                 FIX(fx.Player().knifeAttackWifeWasInterrupted->state = true), ActionID::None, A::None, false,
                 FIX(EXPECT_FALSE(fx.Player().knifeAttackWifeWasInterrupted->state))},
        BodyCase{"GiveUpKnifeAttackTalks", "DoGiveUpKnifeAttackWife", 1, FIX(fx.Player().knifeAttackWifeGiveUp->state = true),
                 ActionID::TalkToAction, A::None, false, FIX(EXPECT_FALSE(fx.Player().knifeAttackWifeGiveUp->state))},
        BodyCase{"GiveUpKnifeAttackEnds", "DoGiveUpKnifeAttackWife", 2,
                 FIX(fx.Wife().KnifeAttackedStory->isStarted = true), ActionID::None, A::None, true,
                 FIX(EXPECT_FALSE(fx.Wife().KnifeAttackedStory->isStarted);
                     EXPECT_TRUE(fx.Wife().isKnifeAttackedCancelled->state))}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.label); });

// Step 2 of DoTomasFindsHeIsTheKiller has two clips, and showBabyClothesCopRedeemed selects the
// standing one. Step 3 queues nothing and does not complete; it moves the task on to step 4, which
// the row reads back through currentTask.
INSTANTIATE_TEST_SUITE_P(
    BabyClothesKiller, TaskBodies,
    ::testing::Values(
        BodyCase{"RedeemedShowsTheClothes", "DoShowBabyClothesCopRedeemed", 2, nullptr, ActionID::None, A::None, false,
                 FIX(EXPECT_TRUE(fx.Cop().seeBabyClothesCopRedeemed->state); EXPECT_TRUE(fx.Wife().tomasSaysHeIsTheKiller->state))},
        BodyCase{"FindsHeIsTheKiller", "DoTomasFindsHeIsTheKiller", 2, nullptr, ActionID::ReactionAction,
                 A::Reaction_FindsHeIsTheKiller_Player, false,
                 FIX(EXPECT_TRUE(fx.Cop().learnsTomasIsTheKiller->state);
                     EXPECT_TRUE(fx.Played(MusicStingEvent::Player_FindsHeIsTheKiller)))},
        BodyCase{"FindsHeIsTheKillerStanding", "DoTomasFindsHeIsTheKiller", 2,
                 FIX(fx.Player().showBabyClothesCopRedeemed->state = true), ActionID::ReactionAction,
                 A::Reaction_FindsHeIsTheKiller_Standing_Player, false, nullptr},
        BodyCase{"FindsHeIsTheKillerHolds", "DoTomasFindsHeIsTheKiller", 3, nullptr, ActionID::None, A::None, false,
                 FIX(EXPECT_EQ(fx.Body().currentActorContent->currentTask->step, 4))}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.label); });

// The ending rows compare restartSelectedKnowledge by pointer with the player's own knowledge
// object, so a different object with an equal name would not pass. The last row pins DoIdleTask as
// a body that neither queues nor completes.
INSTANTIATE_TEST_SUITE_P(
    EndingsIdleMoments, TaskBodies,
    ::testing::Values(
        BodyCase{"BeAloneEndsTheDay", "DoBeAlone", 2, nullptr, ActionID::None, A::None, false,
                 FIX(EXPECT_TRUE(fx.Player().endBeAlone->state);
                     EXPECT_EQ(fx.Player().restartSelectedKnowledge, fx.Player().restartBeAlone))},
        BodyCase{"ForgetEverything", "DoForgetEverything", 1, nullptr, ActionID::ReactionAction,
                 A::FatherSpeech_ForgetEverything_Player, false,
                 FIX(EXPECT_EQ(fx.Player().restartSelectedKnowledge, fx.Player().restartForgetEverything))},
        BodyCase{"IdleMomentsReactTalks", "DoIdleMomentsReact", 1, nullptr, ActionID::TalkToAction, A::None, false,
                 nullptr},
        BodyCase{"IdleMomentsLeaveHouse", "DoIdleMomentsLeaveHouse", 2, nullptr, ActionID::ReactionAction,
                 A::Reaction_IdleMoment_ExitApartment_Player, false,
                 FIX(EXPECT_TRUE(fx.Wife().idleMoment_LeaveHouse->state))},
        BodyCase{"IdleMomentsInterrupt", "DoIdleMomentsInterrupt", 1, nullptr, ActionID::StandUpAction, A::None, false,
                 FIX(EXPECT_TRUE(fx.Wife().idleMoment_End->state))},
        BodyCase{"IdleTaskDoesNothing", "DoIdleTask", 1, nullptr, ActionID::None, A::None, false, nullptr}),
    [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.label); });

#undef FIX

// The thought is chosen by the task's run count, which PlayerTask stores in total. Runs 1, 2 and 3
// give the first, second and third line, and run 4 repeats the third instead of running past the
// last one.
TEST_F(PlayerScriptTest, TheClosetThoughtsFollowTheTasksRuns) {
  const ActorLineID expected[] = {ActorLineID::waitInCloset01, ActorLineID::waitInCloset02, ActorLineID::waitInCloset03,
                                  ActorLineID::waitInCloset03};
  for (int run = 1; run <= 4; ++run) {
    // Queued returns the first match, so a thought left over from run 1 would be read again in run
    // 2 and compared with the wrong line.
    Actions().globalActions.clear();
    PlayerTask("DoWaitInCloset", 1, run);
    RunTask();
    const auto thought = Queued(ActionID::SaySingleThoughtAction);
    ASSERT_TRUE(thought);
    EXPECT_EQ(thought->dialogLine, ToolsDialog::GetDialogLineFromID(expected[run - 1])) << run;
  }
}

TEST_F(PlayerScriptTest, AKnifeAttackWithNoSpotLeftIsLoggedAndEnds) {
  // With no floor reference manager the body has nowhere to look for a spot to attack from. It
  // must then log the error and complete in the same call, without queueing a walk.
  hub->apartmentManager->floorReferenceManager = nullptr;
  ActorTask& task = PlayerTask("DoSetupKnifeAttack", 1);
  RunTask();
  EXPECT_TRUE(task.isComplete);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no knife-attack floor reference"));
  EXPECT_FALSE(Queued(ActionID::GoToWaypointAction));
}

// ---- the welcome home

struct HomeCase {
  // A pointer to member rather than the knowledge itself: the parameter table is built before any
  // test runs, when there is no Story_Player yet. The test resolves it against the live player.
  Kind kind;
  PlayerActionAnims anim;
};

class WelcomeHome : public PlayerScriptTest, public ::testing::WithParamInterface<HomeCase> {};

// The reaction carries the number of times this kind of ending has happened: a total of 2 on the
// kind must arrive as a selectedTime of 2.0. The two totals play different roles, since the one on
// restartDay decides whether the extra line of the first restart is spoken.
TEST_P(WelcomeHome, PlaysTheKindsReactionWithItsCount) {
  Story_Player& player = Player();
  const std::shared_ptr<ActorKnowledge> kind = player.*GetParam().kind;
  kind->total = 2;
  hub->knowledgeManager->lastRestartKnowledge = kind;
  // A set state marks a restart whose welcome is still due. DoGetHome clears it when it plays the
  // welcome, which the last check of this test confirms.
  player.restartDay->state = true;
  player.restartDay->total = 2;
  Actions().globalActions.clear();
  PlayerTask("DoGetHome");
  RunTask();
  const auto reaction = QueuedReaction(GetParam().anim);
  ASSERT_TRUE(reaction) << kind->name;
  EXPECT_EQ(reaction->selectedTime, 2.0f);
  EXPECT_FALSE(Queued(ActionID::SayLineAction)) << "the first restart's line comes once";
  EXPECT_FALSE(player.restartDay->state);
}

// Pairs each kind with its own clip. The names do not always correspond, as with
// restartShotHimself and Restart_Suicide, so the pairs are written out instead of derived. Without
// a name generator GoogleTest numbers the cases, and the failure message therefore prints the
// kind's name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WelcomeHome,
    ::testing::Values(HomeCase{&Story_Player::restartDrugged, A::Restart_Drugged},
                      HomeCase{&Story_Player::restartExitApartment, A::Restart_ExitApartment},
                      HomeCase{&Story_Player::restartElectrocuted, A::Restart_Electrocuted},
                      HomeCase{&Story_Player::restartOutOfTime, A::Restart_OutOfTime},
                      HomeCase{&Story_Player::restartConfessWife, A::Restart_ConfessWife},
                      HomeCase{&Story_Player::restartLieWife, A::Restart_LieWife},
                      HomeCase{&Story_Player::restartBetrayWife, A::Restart_BetrayWife},
                      HomeCase{&Story_Player::restartBeatUp, A::Restart_BeatUp},
                      HomeCase{&Story_Player::restartShotByCop, A::Restart_ShotByCop},
                      HomeCase{&Story_Player::restartSuffocated, A::Restart_Suffocated},
                      HomeCase{&Story_Player::restartHeadButted, A::Restart_HeadBut},
                      HomeCase{&Story_Player::restartShotHimself, A::Restart_Suicide},
                      HomeCase{&Story_Player::restartExitOffice, A::Restart_ExitOffice},
                      HomeCase{&Story_Player::restartRedeemedAll, A::Restart_RedeemAll}));

// restartBeAlone has no clip, so the lookup logs an error and no reaction is queued. The welcome
// still goes on from there: because restartDay's total is 1, the first-restart line is queued all
// the same.
TEST_F(PlayerScriptTest, AKindWithoutAReactionIsLoggedAndTheFirstRestartAddsItsLine) {
  Story_Player& player = Player();
  hub->knowledgeManager->lastRestartKnowledge = player.restartBeAlone;
  player.restartDay->state = true;
  player.restartDay->total = 1;
  PlayerTask("DoGetHome");
  RunTask();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "GetRestartReactionAnim(restartBeAlone): ERROR, There is no animation to play for this type of restart!"));
  EXPECT_FALSE(Queued(ActionID::ReactionAction));
  const auto line = Queued(ActionID::SayLineAction);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->dialogLine, ToolsDialog::GetDialogLineFromID(ActorLineID::restartFirstTime));
}

TEST_F(PlayerScriptTest, AContinuedGameIsNotWelcomedTwice) {
  Story_Player& player = Player();
  hub->knowledgeManager->lastRestartKnowledge = player.restartBeatUp;
  // The state is already false although the total is 3, as for a loop whose welcome was played
  // before. The first call must therefore queue nothing, and by the second call the task has
  // completed.
  player.restartDay->state = false;
  player.restartDay->total = 3;
  ActorTask& task = PlayerTask("DoGetHome");
  RunTask();
  EXPECT_TRUE(Queue().empty());
  RunTask();
  EXPECT_TRUE(task.isComplete);
}

// Follows one hint through its whole cycle over several loops. Only one row of hints may act in a
// loop, and the interrogation hint speaks, counts up to 3, resets and then speaks again.
TEST_F(PlayerScriptTest, OneGuideHintALoopAtMostAndTheInterrogationHintComesAgainAfterItsReset) {
  Story_Player& player = Player();
  hub->knowledgeManager->lastRestartKnowledge = player.restartBeatUp;
  // This count is the fact behind the interrogation hint. It holds throughout the test, so the
  // only things that delay the hint are the watch row and the hint's own counter.
  player.knifeAttackFail->total = 3;
  // Plays one homecoming and returns the dialogue of the queued talk, or null if there was none.
  // The state has to be set anew each time because the welcome clears it, and a total of 5 keeps
  // clear of the first restart.
  const auto loop = [&] {
    Actions().globalActions.clear();
    player.restartDay->state = true;
    player.restartDay->total = 5;
    PlayerTask("DoGetHome");
    RunTask();
    const auto talk = Queued(ActionID::TalkToAction);
    return talk ? talk->selectedDialog : nullptr;
  };
  // The watch row comes first and takes the loop while it counts towards its hint.
  player.tomasKeepsInsistingAboutWatch->state = true;
  // The watch row is counting but has nothing to say yet, and still uses up the loop. That is why
  // no talk is queued and the interrogation hint stays ungranted, even though its own condition is
  // met.
  EXPECT_EQ(loop(), nullptr);
  EXPECT_EQ(player.guideInsistAboutTheWatch->total, 1);
  EXPECT_FALSE(player.guideInterrogateCop->state);
  player.tomasKeepsInsistingAboutWatch->state = false;

  // From here the interrogation hint has the loops to itself. It speaks in this one, stays silent
  // in the next with a total of 2, and in the one after reaches 3, where state and total are both
  // reset. The loop after the reset speaks again.
  EXPECT_EQ(loop(), Dialogs().guide_interrogateCop);
  EXPECT_TRUE(player.guideInterrogateCop->state);
  EXPECT_EQ(loop(), nullptr);
  EXPECT_EQ(player.guideInterrogateCop->total, 2);
  EXPECT_EQ(loop(), nullptr);
  EXPECT_FALSE(player.guideInterrogateCop->state) << "reset at 3";
  EXPECT_EQ(player.guideInterrogateCop->total, 0);
  EXPECT_EQ(loop(), Dialogs().guide_interrogateCop);
}

// Two conditions and a delay: the confession alone does not even start the count. Once
// electrocutedCop has a total of 1, the first loop only raises the hint's total to 1, and the
// second one speaks and grants it.
TEST_F(PlayerScriptTest, TheOfficersVersionHintWaitsForHisElectrocutionAndComesOnItsSecondLoop) {
  Story_Player& player = Player();
  player.heardConfession->state = true;
  // Plays one homecoming and returns the dialogue it queued, or null. The queue is emptied first,
  // so a talk from an earlier loop cannot be taken for a new one.
  const auto loop = [&] {
    Actions().globalActions.clear();
    player.restartDay->state = true;
    player.restartDay->total = 5;
    PlayerTask("DoGetHome");
    RunTask();
    const auto talk = Queued(ActionID::TalkToAction);
    return talk ? talk->selectedDialog : nullptr;
  };
  EXPECT_EQ(loop(), nullptr);
  EXPECT_EQ(player.guideCopVersionEvents->total, 0) << "not before the officer was electrocuted";
  player.electrocutedCop->total = 1;
  EXPECT_EQ(loop(), nullptr);
  EXPECT_EQ(player.guideCopVersionEvents->total, 1);
  EXPECT_EQ(loop(), Dialogs().guide_CopVersionEvents);
  EXPECT_TRUE(player.guideCopVersionEvents->state);
}

// A hint without a dialogue must not block the row: its knowledge is granted in the very first
// loop, the gap is logged as a warning, and no talk with a null dialogue reaches the queue.
TEST_F(PlayerScriptTest, TheNannyHintHasNoDialogueAndIsGrantedWithAWarning) {
  Story_Player& player = Player();
  player.heardAboutNannyName->state = true;
  player.restartDay->state = true;
  player.restartDay->total = 4;
  PlayerTask("DoGetHome");
  RunTask();
  EXPECT_TRUE(player.guideNanny->state);
  EXPECT_FALSE(Queued(ActionID::TalkToAction));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ManageGuideHints(guideNanny)"));
}

// ---- the proofs

struct ThunderCase {
  // Copied to Story_World::worldTime just before the call. The samples lie inside the stretches
  // that belong to each line, so the table shows which line belongs to 40, 50, 70, 88.5 and 100,
  // but not the exact moments at which one gives way to the next.
  float worldTime;
  ActorLineID line;  // None: he says nothing
};

class ThunderProofs : public PlayerScriptTest, public ::testing::WithParamInterface<ThunderCase> {};

// The countdown applies while the wife's current story is WaitForThunderStory and she is the one
// addressed. At 70 he says the half-minute line, at 88.5 the any-second line, and at 100 nothing.
// The fixture's TearDown puts the time back to zero.
TEST_P(ThunderProofs, CountDownToTheThunder) {
  Wife().playerProperties->currentActorContent->currentStory = Wife().WaitForThunderStory;
  Story_World::worldTime = GetParam().worldTime;
  Player().ProveRestart(hub->actorWife.get());
  const auto said = Queued(ActionID::SayLineAction);
  // The silent case returns here, because there is no action left to inspect.
  if (GetParam().line == ActorLineID::None) {
    EXPECT_FALSE(said);
    return;
  }
  ASSERT_TRUE(said);
  EXPECT_EQ(said->dialogLine, ToolsDialog::GetDialogLineFromID(GetParam().line));
  EXPECT_EQ(said->selectedObject.get(), hub->actorWife.get());
}

INSTANTIATE_TEST_SUITE_P(Times, ThunderProofs,
                         ::testing::Values(ThunderCase{40.0f, ActorLineID::proveRestartThunder_Default},
                                           ThunderCase{50.0f, ActorLineID::proveRestartThunder_LessMinute},
                                           ThunderCase{70.0f, ActorLineID::proveRestartThunder_LessHalfMinute},
                                           ThunderCase{88.5f, ActorLineID::proveRestartThunder_AnySecond},
                                           ThunderCase{100.0f, ActorLineID::None}));

// While they wait for the thunder, the mug does not start its usual proof dialogue, which the
// Proofs table expects outside this story. The player only thinks the wait-for-it line to himself,
// so the action is a single thought and not a line spoken to the wife.
TEST_F(PlayerScriptTest, WaitingForTheThunderAnyOtherObjectIsOnlyAThought) {
  Wife().playerProperties->currentActorContent->currentStory = Wife().WaitForThunderStory;
  Player().ProveRestart(&hub->apartmentManager->objMugTomas->transform());
  const auto thought = Queued(ActionID::SaySingleThoughtAction);
  ASSERT_TRUE(thought);
  EXPECT_EQ(thought->dialogLine, ToolsDialog::GetDialogLineFromID(ActorLineID::proveRestartThunder_WaitForIt));
}

struct ProofCase {
  const char* label;
  // A function rather than a pointer, since the apartment and its objects exist only once the test
  // has been set up.
  std::function<engine::Transform*(Manager*)> object;
  // What the player must know or have done for the object to count as proof. Null leaves his
  // knowledge as SetUp left it.
  std::function<void(Story_Player&)> facts;
  std::shared_ptr<actorDialog> Dialog_Manager::*dialog;
};

class Proofs : public PlayerScriptTest, public ::testing::WithParamInterface<ProofCase> {};

// Sets the facts first, since ProveRestart picks the dialogue from them, and then offers the
// object. Whatever the object is, it must be remembered as currentProveRestartItem and the talk
// must be addressed to the wife, not to the object.
TEST_P(Proofs, AnswerWithTheObjectsDialogue) {
  const ProofCase& c = GetParam();
  if (c.facts) c.facts(Player());
  engine::Transform* object = c.object(hub);
  ASSERT_NE(object, nullptr);
  Player().ProveRestart(object);
  EXPECT_EQ(Player().currentProveRestartItem.get(), object);
  const auto talk = Queued(ActionID::TalkToAction);
  ASSERT_TRUE(talk);
  EXPECT_EQ(talk->selectedDialog, Dialogs().*c.dialog);
  EXPECT_EQ(talk->selectedObject.get(), hub->actorWife.get());
}

// Turns an empty reference into null, so an object missing from the apartment fails the ASSERT_NE
// in the test instead of being dereferenced.
engine::Transform* Of(const engine::Ref<Obj_Properties_Class>& object) { return object ? &object->transform() : nullptr; }

// Some objects prove something only with the right knowledge. The spoon leads to the dessert
// dialogue if he knows about dinner, and to proveRestart_Null if not. The bedroom switch has two
// proofs: usedSwitchOnce gives the plain one, while an electrocutedCop total of 1 gives the
// electrocution one.
INSTANTIATE_TEST_SUITE_P(
    Objects, Proofs,
    ::testing::Values(
        ProofCase{"TheWife", [](Manager* h) { return h->actorWife.get(); }, nullptr, &Dialog_Manager::proveRestart_Continue},
        ProofCase{"TheMug", [](Manager* h) { return Of(h->apartmentManager->objMugTomas); }, nullptr,
                  &Dialog_Manager::proveRestart_Mug},
        ProofCase{"TheSpoonKnowingOfDinner", [](Manager* h) { return Of(h->apartmentManager->objSpoonMira); },
                  [](Story_Player& p) { p.knowsAboutDinner->state = true; }, &Dialog_Manager::proveRestart_Dessert},
        ProofCase{"TheSpoonOtherwise", [](Manager* h) { return Of(h->apartmentManager->objSpoonMira); }, nullptr,
                  &Dialog_Manager::proveRestart_Null},
        ProofCase{"TheClipping", [](Manager* h) { return Of(h->apartmentManager->objPaperClipping); }, nullptr,
                  &Dialog_Manager::proveRestart_Newspaper},
        ProofCase{"ThePeephole", [](Manager* h) { return Of(h->objPeephole); }, nullptr, &Dialog_Manager::proveRestart_Cop},
        ProofCase{"TheRadioOnceUsed", [](Manager* h) { return Of(h->apartmentManager->objRadio); },
                  [](Story_Player& p) { p.usedRadioOnce->state = true; }, &Dialog_Manager::proveRestart_Radio},
        ProofCase{"TheBedroomSwitchOnceUsed", [](Manager* h) { return Of(h->apartmentManager->switchBedroom); },
                  [](Story_Player& p) { p.usedSwitchOnce->state = true; }, &Dialog_Manager::proveRestart_Switch},
        ProofCase{"TheBedroomSwitchAfterAnElectrocution",
                  [](Manager* h) { return Of(h->apartmentManager->switchBedroom); },
                  [](Story_Player& p) { p.electrocutedCop->total = 1; }, &Dialog_Manager::proveRestart_Switch_Electrocuted},
        ProofCase{"TheKitchenWindowKnowingOfTheStorm", [](Manager* h) { return Of(h->apartmentManager->objWindowKitchen); },
                  [](Story_Player& p) { p.knowsAboutStorm->state = true; }, &Dialog_Manager::proveRestart_Weather}),
    [](const ::testing::TestParamInfo<ProofCase>& param) { return std::string(param.param.label); });

// The radio proves nothing here because usedRadioOnce is not set. The first try gives
// proveRestart_Null and enters the radio in proveRestartItemsList; the second finds it there and
// gives proveRestart_NullRepeat, without adding it again, so the size stays 1.
TEST_F(PlayerScriptTest, AnObjectThatProvedNothingSaysSoTheSecondTime) {
  engine::Transform* radio = &hub->apartmentManager->objRadio->transform();
  Player().ProveRestart(radio);
  ASSERT_TRUE(Queued(ActionID::TalkToAction));
  EXPECT_EQ(Queued(ActionID::TalkToAction)->selectedDialog, Dialogs().proveRestart_Null);
  ASSERT_EQ(Player().proveRestartItemsList.size(), 1u);
  Player().ProveRestart(radio);
  ASSERT_TRUE(Queued(ActionID::TalkToAction));
  // The queue is not cleared between the two tries and Queued returns the first match. This check
  // therefore also requires that the talk of the first try no longer stands ahead of the new one.
  EXPECT_EQ(Queued(ActionID::TalkToAction)->selectedDialog, Dialogs().proveRestart_NullRepeat);
  EXPECT_EQ(Player().proveRestartItemsList.size(), 1u);
}

// ---- the paintings

TEST_F(PlayerScriptTest, APaintingGivesTheTrophyOfItsFirstPieceShown) {
  Apartment_Manager& rooms = *hub->apartmentManager;
  ASSERT_TRUE(rooms.paintingLandscape);
  auto& pieces = rooms.paintingLandscape->paintingVariables;
  const engine::Ref<engine::GameObject> all[] = {pieces.painting01, pieces.painting02, pieces.painting03, pieces.painting04};
  for (const auto& piece : all) ASSERT_TRUE(piece);
  Story_Player& player = Player();
  // All pieces are hidden first, so the result does not depend on which one the authored apartment
  // happens to show.
  for (const auto& piece : all) piece->SetActive(false);
  player.TriggerTrophyPaintingKnowledge(rooms.paintingLandscape.get());
  EXPECT_FALSE(player.trophyPaintingLivingRoom_01->state) << "no piece shown, no trophy";

  // Two pieces are shown on purpose. The search goes in order from 01, so 03 earns its trophy and
  // 04, although visible, does not.
  pieces.painting03->SetActive(true);
  pieces.painting04->SetActive(true);
  player.TriggerTrophyPaintingKnowledge(rooms.paintingLandscape.get());
  EXPECT_TRUE(player.trophyPaintingLivingRoom_03->state);
  EXPECT_FALSE(player.trophyPaintingLivingRoom_04->state) << "the first shown piece only";

  // The radio is not a painting. Passing it must be harmless and must not grant a trophy of the
  // other rooms.
  player.TriggerTrophyPaintingKnowledge(rooms.objRadio.get());
  EXPECT_FALSE(player.trophyPaintingKitchen_01->state);
  EXPECT_FALSE(player.trophyPaintingBedroom_01->state);
}

// ---- the father's end of the office

TEST_F(PlayerScriptTest, KillingTheFatherMakesTheFlashbackLivedAndEndsInTheOfficesExit) {
  Story_Father& father = *hub->storyFather;
  Story_Player& player = Player();
  father.playerProperties = hub->actorWifeProperties.get();  // any actor stands in for his body
  auto task = std::make_shared<ActorTask>();
  task->taskName = "DoKilledByTomas";
  task->taskAction = father.GetStoryScriptRegistry().FindTaskMethod("DoKilledByTomas")->method;
  father.playerProperties->currentActorContent->currentTask = task;
  task->taskAction();
  EXPECT_TRUE(player.livedOfficeFlashback->state);
  EXPECT_TRUE(player.killedViktor->state);
  EXPECT_TRUE(player.knowsTomasIsKiller->state);
  // The father's task decides the player's ending: killing him selects the office exit on the
  // player's side, while the father's own task stays open.
  EXPECT_EQ(EndedAs(), "restartExitOffice");
  EXPECT_FALSE(task->isComplete);
}

TEST_F(PlayerScriptTest, TheOfficeClockSwitchesBetweenTheMainAndTheMenuCamera) {
  Camera_Controller& cams = *hub->cameraController;
  engine::Camera* menu = hub->timelineManager->mainMenuCam.get();
  ASSERT_TRUE(cams.mainCam && menu);
  Story_Father& father = *hub->storyFather;
  // Each change runs its fade to black and back.
  auto settle = [&] {
    // Steps frames until no camera change is pending and the fade is fully transparent again. Both
    // conditions are needed, since the picture may still be fading after the camera has changed. A
    // missing Fade counts as finished, and the limit of 60 frames turns a stuck change into a
    // failed check rather than an endless loop.
    for (int i = 0; i < 60 && (cams.currentCameraBeingEnabled || (Fade::use && Fade::use->alpha() != 0.0f)); ++i) Frames(1);
  };
  // Starts from the main camera explicitly, so the first toggle has a known direction: main to
  // menu, and the second one back to main.
  cams.EnableSelectedCam(cams.mainCam.get());
  settle();
  father.OfficeClockCamToggle();
  settle();
  EXPECT_EQ(cams.currentActiveCam.get(), menu);
  father.OfficeClockCamToggle();
  settle();
  EXPECT_EQ(cams.currentActiveCam.get(), cams.mainCam.get());
  ASSERT_TRUE(cams.searchActorCam);
  // The toggle knows only the main and the menu camera. With a third one active it must do
  // nothing, or the clock would pull the view away from that camera.
  cams.EnableSelectedCam(cams.searchActorCam.get());
  settle();
  father.OfficeClockCamToggle();
  settle();
  EXPECT_EQ(cams.currentActiveCam.get(), cams.searchActorCam.get()) << "another camera is left alone";
}

// One row for a father task: the body, where it starts, and the two facts that choose its branch.
// The last three fields state the expected talk, reaction and sting.
struct FatherCase {
  const char* label;
  const char* body;
  int step;
  // Stored in the task's total. It separates a first run from a repeat, which matters for the laps
  // in the office.
  int runs;
  bool lived;
  bool bookQuote;
  std::shared_ptr<actorDialog> Dialog_Manager::*talk;  // none: no talk queued
  PlayerActionAnims reaction;                          // None: no reaction queued
  // Checked only when it is not None, whereas an absent talk or reaction is verified as absent.
  MusicStingEvent sting;                               // None: no sting
};

class FatherBodies : public PlayerScriptTest, public ::testing::WithParamInterface<FatherCase> {};

// Runs a father task on the wife's body, with her properties and interactions lent to his script.
// The actions therefore land in her queue and not in the player's, so the fixture's Queued cannot
// find them and the test searches with its own lambda. The stings go through the shared hub, so
// Played still works.
TEST_P(FatherBodies, TalkReactAndStingByWhetherTheFlashbackWasLived) {
  const FatherCase& c = GetParam();
  Story_Father& father = *hub->storyFather;
  Player_Properties* stand = hub->actorWifeProperties.get();  // any actor stands in for his body
  father.playerProperties = stand;
  father.playerInteractions = hub->actorWifeInteractions.get();
  Player().livedOfficeFlashback->state = c.lived;
  father.tomasUsedBookQuote->state = c.bookQuote;
  // The lent queue belongs to another actor, and anything she had queued would be taken for the
  // father's doing.
  hub->actorWifeInteractions->globalActions.clear();
  auto task = std::make_shared<ActorTask>();
  task->step = c.step;
  task->total = c.runs;
  task->taskAction = father.GetStoryScriptRegistry().FindTaskMethod(c.body)->method;
  stand->currentActorContent->currentTask = task;
  task->taskAction();
  const auto& queue = hub->actorWifeInteractions->globalActions;
  const auto find = [&](ActionID id) -> std::shared_ptr<PlayerAction> {
    for (const auto& action : queue)
      if (action && action->actionName == id) return action;
    return nullptr;
  };
  const auto talk = find(ActionID::TalkToAction);
  if (c.talk) {
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->selectedDialog, Dialogs().*c.talk);
  } else {
    EXPECT_FALSE(talk);
  }
  const auto reaction = find(ActionID::ReactionAction);
  // A missing reaction reads as None, so this one comparison covers both the rows that expect a
  // clip and those that expect none.
  EXPECT_EQ(reaction ? reaction->selectedActionAnim : PlayerActionAnims::None, c.reaction);
  if (c.sting != MusicStingEvent::None) {
    EXPECT_TRUE(Played(c.sting));
  }
}

// The lived flashback switches the Dream variants to the Real ones, for the intro sting as well as
// for the talks and the first lap. The book quote goes before both: with lived and bookQuote set,
// the wait asks changeYourMind instead of askAboutGretaReal. Laps belong to step 2 of the first
// run, and with a run count of 2 the same step queues nothing.
INSTANTIATE_TEST_SUITE_P(
    Office, FatherBodies,
    ::testing::Values(
        FatherCase{"InterrogationDream", "DoInterrogateTomasOffice", 1, 1, false, false, &Dialog_Manager::askAboutGretaIntro,
                   PlayerActionAnims::None, MusicStingEvent::World_Office_Intro_Dream},
        FatherCase{"InterrogationReal", "DoInterrogateTomasOffice", 1, 1, true, false, &Dialog_Manager::askAboutGretaIntro,
                   PlayerActionAnims::None, MusicStingEvent::World_Office_Intro_Real},
        FatherCase{"WaitDream", "DoWaitForTomasReply", 1, 1, false, false, &Dialog_Manager::askAboutGretaDream,
                   PlayerActionAnims::None, MusicStingEvent::None},
        FatherCase{"WaitReal", "DoWaitForTomasReply", 1, 1, true, false, &Dialog_Manager::askAboutGretaReal,
                   PlayerActionAnims::None, MusicStingEvent::None},
        FatherCase{"WaitAfterTheQuote", "DoWaitForTomasReply", 1, 1, true, true, &Dialog_Manager::changeYourMind,
                   PlayerActionAnims::None, MusicStingEvent::None},
        FatherCase{"FirstLapDream", "DoWaitForTomasReply", 2, 1, false, false, nullptr,
                   PlayerActionAnims::FatherSpeech_Lap_01_Dream, MusicStingEvent::None},
        FatherCase{"FirstLapReal", "DoWaitForTomasReply", 2, 1, true, false, nullptr,
                   PlayerActionAnims::FatherSpeech_Lap_01_Real, MusicStingEvent::None},
        FatherCase{"NoLapOnTheSecondRun", "DoWaitForTomasReply", 2, 2, true, false, nullptr, PlayerActionAnims::None,
                   MusicStingEvent::None},
        FatherCase{"ShortWait", "DoShortWaitForTomasReply", 1, 1, true, false, &Dialog_Manager::askAboutGretaReal,
                   PlayerActionAnims::None, MusicStingEvent::None},
        FatherCase{"BookQuoteReply", "DoWaitForBookQuoteReply", 1, 1, true, true, nullptr,
                   PlayerActionAnims::FatherSpeech_Lap_02_Real, MusicStingEvent::None},
        FatherCase{"ForgetEverything", "DoWaitForBookQuoteReply", 2, 1, true, false, nullptr,
                   PlayerActionAnims::FatherSpeech_ForgetEverything_Father, MusicStingEvent::None}),
    [](const ::testing::TestParamInfo<FatherCase>& param) { return std::string(param.param.label); });

TEST_F(PlayerScriptTest, TheFatherHearsOfAShotOrAStabOnly) {
  // A bare father without hub or body is enough, because these results touch only shotByTomas.
  // That property has to be made by hand, since the test reads it straight after the first call.
  Story_Father father;
  father.shotByTomas = std::make_shared<ActorProperty>("shotByTomas");
  father.DoAttackedResult(DamageType::IsBeatUp);
  EXPECT_FALSE(father.shotByTomas->state);
  father.DoAttackedResult(DamageType::IsStabbed);
  EXPECT_TRUE(father.shotByTomas->state);
  // Cleared so that the shot has to set it again; otherwise the value left by the stab would pass
  // the last check.
  father.shotByTomas->state = false;
  father.DoAttackedResult(DamageType::IsShot);
  EXPECT_TRUE(father.shotByTomas->state);
}

}  // namespace
}  // namespace storytest
