// The executor's per-frame step: a task's road through the queue, heads that
// do not start, the idle tasks that stop other heads, and the level reset.
#include <vector>

#include "ActionsFixture.h"
#include "animation/Anim_Interactions.h"
#include "core/ToolsLogs.h"
#include "engine/animation/AnimationEvent.h"
#include "debug/GUI_Debug.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace actionstest {
namespace {

// The kinds the recording starter saw, in order.
std::vector<ActionID>& Started() {
  // A function-local static is built on first use and then lives until the program ends, so its
  // contents pass from one test to the next unless SetUp clears them.
  static std::vector<ActionID> started;
  return started;
}
// Stands in for the starters of the kinds that SetUp lists. The kind is noted first and the start
// then handed to StartStoppingGoTo, so an action started this way shows twice: in Started() and as
// the state StoppingGoTo.
void RecordingStarter(Player_Interactions& executor, const std::shared_ptr<PlayerAction>& action) {
  Started().push_back(action->actionName);
  StartStoppingGoTo(executor, action);
}

// Runs the level reset of an executor inside a frame, as the level set-up does,
// so that the animation step of that frame begins the cross-fade.
class LevelReset : public engine::Component {
 public:
  Player_Interactions* target = nullptr;
  void Update() override {
    if (target) target->InitializePlayerInteractions(SceneLoadType::SceneReset);
    // Clearing the target makes the reset happen in one frame only. A reset repeated in each later
    // frame would empty the queue that the test fills afterwards.
    target = nullptr;
  }
};

// Adds a recording starter for five kinds to ActionsTest, so a test can see which heads the
// executor started and in what order. Other kinds keep the row they have in the table, which the
// test of a kind without a starter depends on.
class Executor : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    // The list is static, so without this the kinds started by an earlier test would still be in
    // it, and the checks for an empty or exact list would fail.
    Started().clear();
    for (ActionID kind : {ActionID::UseRadioAction, ActionID::WaitAction, ActionID::UsePickUpObjectAction,
                          ActionID::DescribePickUpObjectAction, ActionID::PickUpObjectAction})
      ActionDispatch::Rows().StarterOf(kind) = RecordingStarter;
  }

  // A task of the actor whose body counts its runs and queues two radio uses once.
  std::shared_ptr<ActorTask> TaskQueueingTwo(TestActor& actor, int& runs) {
    auto task = std::make_shared<ActorTask>();
    task->taskName = "UseTheRadio";
    // The closure keeps the task as a raw pointer: a shared pointer to the task inside its own
    // taskAction would be a cycle, and the task would never be freed. The actor and the counter
    // are held by reference, so both must outlive the last run.
    task->taskAction = [&actor, &runs, task = task.get()] {
      ++runs;
      // The step is the guard that makes the queueing happen once. The first run finds step 1,
      // queues two actions and moves on to step 2; later runs only raise the counter.
      if (task->step != 1) return;
      Queue(actor, ActionID::UseRadioAction, actor.transform());
      Queue(actor, ActionID::UseRadioAction, actor.transform());
      ++task->step;
    };
    // Being the current task is what gets it asked when the actor's queue is empty.
    actor.content->currentTask = task;
    return task;
  }

  Obj_Properties_Class* AddObject(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    return object->AddComponent<Obj_Properties_Class>();
  }
};

TEST_F(Executor, ATaskQueuesItsActionsWhichStartEndAtIdleAndMakeWayForTheNext) {
  int runs = 0;
  TaskQueueingTwo(wife, runs);
  // The queue is empty in this frame, so the task is asked and fills it. The new head does not
  // start until the next frame, which is why both actions are still queued here.
  Frames(1);
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(wife.executor->globalActions.size(), 2u);
  // Shared pointers to both records let the test compare them by identity later, and read the
  // first one after it has left the queue.
  const auto first = wife.executor->globalActions[0];
  const auto second = wife.executor->globalActions[1];

  Frames(1);
  EXPECT_EQ(wife.executor->activeAction, first) << "the very record that left the queue";
  EXPECT_TRUE(first->isActive);
  EXPECT_EQ(StateOf(wife), PlayerActions::StoppingGoTo);
  EXPECT_EQ(wife.executor->globalActions, PlayerActionList{second});

  // The action clip lasts a second (20 frames) before the animator is back at idle.
  int frames = 0;
  // The cap of 60 ends the loop if idle never comes. The upper bound of 24 then fails the test,
  // which would otherwise hang.
  while (StateOf(wife) != PlayerActions::Idle && frames < 60) {
    Frames(1);
    ++frames;
  }
  // The window leaves two frames below the nominal 20 and four above it, so the exact frame of the
  // return to idle is not fixed.
  EXPECT_GE(frames, 18);
  EXPECT_LE(frames, 24);
  // The pointer still refers to the record that was active, so reading None through it shows that
  // the end of an action wipes the record itself. Anyone holding on to a finished action sees it
  // blank.
  EXPECT_EQ(first->actionName, ActionID::None) << "cleared in place";
  EXPECT_EQ(first->uniqueActionID, 0);
  // The second action is still queued in the frame that ends the first. It becomes active one
  // frame later.
  EXPECT_EQ(wife.executor->globalActions.size(), 1u);

  Frames(1);
  EXPECT_EQ(wife.executor->activeAction, second);
  EXPECT_EQ(runs, 1) << "the task is not asked while its actions run";
}

TEST_F(Executor, AnEmptyQueueAsksTheCurrentTaskEveryFrameButNotTheIdleTaskNorWhileBlocked) {
  int runs = 0;
  auto task = TaskQueueingTwo(player, runs);
  task->step = 2;  // queues nothing any more
  Frames(3);
  // Three frames give three runs: at step 2 the body adds nothing, the queue stays empty, and each
  // frame asks again.
  EXPECT_EQ(runs, 3);

  int idleRuns = 0;
  player.content->IdleTask->taskAction = [&idleRuns] { ++idleRuns; };
  // The queue is as empty as before and only the current task has changed, so a count of zero
  // comes from the idle task being passed over.
  player.content->currentTask = player.content->IdleTask;
  Frames(2);
  EXPECT_EQ(idleRuns, 0);

  player.content->currentTask = task;
  player.executor->currentBlockActionsBlocker = wife.transform();
  Frames(2);
  // The count stays at the 3 of the first part. The counting task is current again and the queue
  // is empty, so it is the blocker that keeps the task from being asked.
  EXPECT_EQ(runs, 3);
}

TEST_F(Executor, ADeadActorUpdatesItsStateButStartsNothing) {
  cop.properties->isDead->state = true;
  // The wait is made active directly, because a dead actor would not start it from the queue.
  Start(cop, ActionID::WaitAction, PlayerActions::Waiting);
  // At 20 frames a second, 0.1 seconds last two frames, so the three frames below are enough for
  // the wait to run out.
  cop.executor->activeAction->selectedTime = 0.1f;
  Queue(cop, ActionID::UseRadioAction, cop.transform());
  Frames(3);
  EXPECT_EQ(StateOf(cop), PlayerActions::Idle) << "the wait ran out";
  // Five more frames at idle would let a living actor start the queued head. Here it must still be
  // in the queue at the end.
  Frames(5);
  EXPECT_TRUE(Started().empty());
  EXPECT_EQ(KindsOf(cop.executor->globalActions), Kinds{ActionID::UseRadioAction});
}

TEST_F(Executor, ASearchOfAnActorLinesUpItsStopOnceTheActorIsAwake) {
  for (const bool out : {true, false}) {
    // Queue, idle and idle object are set again in each round, so the second round does not depend
    // on what the first left behind.
    player.executor->globalActions.clear();
    player.executor->currentPlayerIdle = PlayerActionIdles::SearchingActor;
    player.executor->currentPlayerIdleObject = wife.transform();
    wife.properties->isDruggedOut->state = out;
    // Called after the flag has changed, so that the state it updates agrees with the flag before
    // the frame reads it.
    wife.properties->UpdateUnconsciousState();
    Frames(1);
    const Kinds expected = out ? Kinds{} : Kinds{ActionID::StopSearchActorAction};
    // This check is fatal on purpose of the next one: element 0 may be read only if the queue is
    // known to hold the stop.
    ASSERT_EQ(KindsOf(player.executor->globalActions), expected) << out;
    if (!out) {
      // The stop is aimed at the actor being searched, the one set as currentPlayerIdleObject.
      EXPECT_EQ(player.executor->globalActions[0]->selectedObject.get(), wife.transform());
    }
  }
}

TEST_F(Executor, AnInactiveActorDoesNothing) {
  wife.content->isActive = false;
  Queue(wife, ActionID::UseRadioAction, wife.transform());
  // One frame is enough for an active actor's head to start, so nothing started after three shows
  // that the actor is skipped.
  Frames(3);
  EXPECT_TRUE(Started().empty());
}

TEST_F(Executor, ThePlayLogNotesWhoBlocksWhom) {
  player.executor->currentBlockActionsBlocker = wife.transform();
  // The two fields sit on different actors: the player knows who blocks him, the wife knows whom
  // she blocks. The officer has neither and gives the plain line for comparison.
  wife.executor->currentBlockActionsActor = cop.transform();
  const std::string playerLine = ToolsLogs::GetActorBasicLogInfo(LogLineType::Manager, *player.content);
  const std::string wifeLine = ToolsLogs::GetActorBasicLogInfo(LogLineType::Manager, *wife.content);
  const std::string copLine = ToolsLogs::GetActorBasicLogInfo(LogLineType::Manager, *cop.content);
  EXPECT_NE(playerLine.find("[Idle] *BLOCKED by WIFE* - "), std::string::npos) << playerLine;
  // The two spaces before the dash belong to the expected text here; the line of a blocked actor
  // has one.
  EXPECT_NE(wifeLine.find("[Idle] *BLOCKING COP*  - "), std::string::npos) << wifeLine;
  EXPECT_NE(copLine.find("[Idle] - "), std::string::npos) << copLine;
}

TEST_F(Executor, AHeadThatIsNoLongerValidIsRemoved) {
  Obj_Properties_Class* mug = AddObject("Mug");
  mug->objectClass = Obj_Properties_Class::objectClassList::PickUp;
  // These two lines make the mug something the player already carries, so a queued pick-up of it
  // has lost its point by the time it reaches the head.
  mug->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorUI;
  mug->pickUpProperties.objParentContainer = player.transform();
  Queue(player, ActionID::PickUpObjectAction, &mug->transform());
  engine::LogCapture log;
  Frames(1);
  // One frame both finds the head invalid and removes it, and the starter is never reached.
  EXPECT_TRUE(player.executor->globalActions.empty());
  EXPECT_TRUE(Started().empty());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Info, "ActionUpdate(ACTOR_PLAYER) Removed invalid action PickUpObjectAction"));
}

TEST_F(Executor, ValidityOfPickUpsDropsAndSwitches) {
  Obj_Properties_Class* mug = AddObject("Mug");
  Obj_Properties_Class* bedroomSwitch = AddObject("Switch_Bedroom");
  auto room = std::make_shared<Hotspot>();
  // The room matters to the wife's rows: she may not switch on in the bedroom, while the player
  // may.
  room->location = Manager::currentLocation::Bedroom;
  bedroomSwitch->basicProperties.currentHotspot = room;
  using Parent = Obj_Properties_Class::PickUpParent;
  // A row describes the mug and the switch together, though an action concerns one of them. Fields
  // that do not matter to a row are left at {} or nullptr.
  struct Case {
    const char* what;
    TestActor* actor;
    ActionID kind;
    Obj_Properties_Class* object;
    PlayerActionParameter parameter;
    Parent parent;
    engine::Transform* holder;
    bool switchOn;
    float electrocuted;
    bool valid;
  };
  // Neighbouring rows mostly differ in one field, which is then what decides the result. The first
  // two change only the holder of the mug, the wife's two rows only the electrocution from 0 to 1,
  // and the last switch rows only whether the switch is on.
  const Case cases[] = {
      {"pick up what he carries", &player, ActionID::PickUpObjectAction, mug, {}, Parent::ActorUI, player.transform(), false, 0, false},
      {"pick up what she carries", &player, ActionID::PickUpObjectAction, mug, {}, Parent::ActorUI, wife.transform(), false, 0, true},
      {"pick up from a hand", &player, ActionID::PickUpObjectAction, mug, {}, Parent::ActorHand, player.transform(), false, 0, true},
      {"drop what he carries", &player, ActionID::DropObjectAction, mug, {}, Parent::ActorUI, player.transform(), false, 0, true},
      {"drop what lies on the floor", &player, ActionID::DropObjectAction, mug, {}, Parent::Floor, player.transform(), false, 0, false},
      {"the wife at the bedroom switch", &wife, ActionID::UseSwitchAction, bedroomSwitch, PlayerActionParameter::On, {}, nullptr, false, 0, false},
      {"the wife electrocuted there", &wife, ActionID::UseSwitchAction, bedroomSwitch, PlayerActionParameter::On, {}, nullptr, false, 1, true},
      {"the player switching on", &player, ActionID::UseSwitchAction, bedroomSwitch, PlayerActionParameter::On, {}, nullptr, false, 0, true},
      {"on when on", &player, ActionID::UseSwitchAction, bedroomSwitch, PlayerActionParameter::On, {}, nullptr, true, 0, false},
      {"off when off", &player, ActionID::UseSwitchAction, bedroomSwitch, PlayerActionParameter::Off, {}, nullptr, false, 0, false},
      {"off when on", &player, ActionID::UseSwitchAction, bedroomSwitch, PlayerActionParameter::Off, {}, nullptr, true, 0, true},
      {"another kind", &player, ActionID::UseRadioAction, mug, {}, Parent::ActorUI, player.transform(), false, 0, true},
  };

  for (const Case& c : cases) {
    mug->pickUpProperties.currentParentType = c.parent;
    mug->pickUpProperties.objParentContainer = c.holder;
    bedroomSwitch->switchProperties.switchActive = c.switchOn;
    // The value is written to the row's own actor only. The wife keeps her 1 after her second row,
    // which does no harm while the rows after it belong to the player; a new row for her has to
    // state its own value.
    c.actor->properties->isElectrocuted->total = c.electrocuted;
    // The action is never queued. The validity rule is asked directly, so neither frames nor
    // starters play a part.
    PlayerAction action(c.kind, c.parameter, &c.object->transform());
    EXPECT_EQ(ToolsActions::IsActionStillValid(*c.actor->properties, action), c.valid) << c.what;
  }
}

TEST_F(Executor, AKindWithoutAStarterStaysAtTheHeadAndIsReportedEveryFrame) {
  // This kind has no starter, so it cannot leave the head. The radio use behind it does have one,
  // yet has to wait: the executor does not skip past a stuck head.
  Queue(player, ActionID::GiveHugAction, wife.transform());
  Queue(player, ActionID::UseRadioAction, wife.transform());
  engine::LogCapture log;
  Frames(3);
  EXPECT_EQ(KindsOf(player.executor->globalActions), (Kinds{ActionID::GiveHugAction, ActionID::UseRadioAction}));
  // Three frames give five errors. The first frame reports only the missing starter; the second
  // and third each report the repetition first and the missing starter after it, so 1 + 2 + 2.
  const std::vector<std::string> expected = {"EvaluateSelectedAction(): ACTION:GiveHugAction is not mapped!",
                                             "ActionUpdate(ACTOR_PLAYER): Repeating the same action! GiveHugAction",
                                             "EvaluateSelectedAction(): ACTION:GiveHugAction is not mapped!",
                                             "ActionUpdate(ACTOR_PLAYER): Repeating the same action! GiveHugAction",
                                             "EvaluateSelectedAction(): ACTION:GiveHugAction is not mapped!"};
  EXPECT_EQ(log.Errors(), expected);
}

TEST_F(Executor, AWalkWhoseActionLeftTheHeadYieldsToTheNewHead) {
  auto served = Queue(player, ActionID::PickUpObjectAction, wife.transform());
  auto goTo = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, wife.transform());
  // The walk goes in front of the action it serves, which then becomes the head once the walk is
  // active.
  player.executor->globalActions.insert(player.executor->globalActions.begin(), goTo);
  Activate(player, goTo, PlayerActions::GoingTo);
  // The walk is tied to its action by the action's ID. As long as the head has that ID, the walk
  // carries on.
  player.executor->activeGoToActionParentID = served->uniqueActionID;
  Frames(2);
  EXPECT_EQ(StateOf(player), PlayerActions::GoingTo) << "the walk still serves the head";
  EXPECT_TRUE(Started().empty());

  // Added at the start, the radio use pushes the pick-up off the head. The ID at the head no
  // longer matches the walk's parent, so the walk gives way within one frame.
  ToolsActions::AddAction(*player.content, ActionID::UseRadioAction, wife.transform(), ActionAddType::Start);
  Frames(1);
  EXPECT_EQ(Started(), Kinds{ActionID::UseRadioAction});
  EXPECT_FALSE(player.executor->validGoToActionParent);
  // The pick-up is not lost: it only moved back a place, and is the head again now that the radio
  // use has left the queue.
  EXPECT_EQ(KindsOf(player.executor->globalActions), Kinds{ActionID::PickUpObjectAction});
}

TEST_F(Executor, AReaderStopsReadingBeforeAnythingElse) {
  Obj_Properties_Class* book = AddObject("Book");
  wife.executor->currentPlayerIdle = PlayerActionIdles::Reading;
  wife.executor->currentPlayerIdleObject = &book->transform();
  Queue(wife, ActionID::UseRadioAction, wife.transform());
  Frames(1);
  // The stop is put in front of the radio use and does not replace it. Neither has started yet, as
  // both are still queued.
  EXPECT_EQ(KindsOf(wife.executor->globalActions), (Kinds{ActionID::StopReadingAction, ActionID::UseRadioAction}));
  EXPECT_EQ(wife.executor->globalActions[0]->selectedObject.get(), &book->transform());
  EXPECT_TRUE(Started().empty());

  // Two ways of breaking off are compared. This one drops the radio use but leaves her reading,
  // with the stop still to be played; CancelActiveAction below sets the idle and clears its object
  // by itself, without waiting for a stop.
  wife.executor->StopAllActions();
  EXPECT_EQ(KindsOf(wife.executor->globalActions), Kinds{ActionID::StopReadingAction}) << "her stop is lined up";
  EXPECT_EQ(wife.executor->currentPlayerIdle, PlayerActionIdles::Reading);

  wife.executor->CancelActiveAction();
  EXPECT_EQ(wife.executor->currentPlayerIdle, PlayerActionIdles::Idle) << "a cancel ends reading at once";
  EXPECT_FALSE(wife.executor->currentPlayerIdleObject);
}

TEST_F(Executor, AStopReadingHeadWithoutReadingIsDropped) {
  // She is neither reading nor eating, so neither stop has anything to end. Two frames are enough
  // to clear both heads.
  Queue(wife, ActionID::StopReadingAction, wife.transform());
  Queue(wife, ActionID::StopEatMealAction, wife.transform());
  engine::LogCapture log;
  Frames(2);
  EXPECT_TRUE(wife.executor->globalActions.empty());
  // The lack of errors sets this case apart from a kind without a starter, which is reported and
  // stays at the head.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
}

TEST_F(Executor, AnObservingPlayerLetsOnlyHisObservationsThrough) {
  player.executor->currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
  for (ActionID kind : {ActionID::WaitAction, ActionID::DescribePickUpObjectAction, ActionID::UsePickUpObjectAction}) {
    player.executor->globalActions.clear();
    // The action started in the round before is ended first, because the next head does not start
    // while one is active.
    player.executor->EndActiveAction();
    Queue(player, kind, wife.transform());
    Frames(1);
    EXPECT_EQ(Started().back(), kind) << ActionIDName(kind);
  }
  player.executor->EndActiveAction();
  player.executor->globalActions.clear();
  // A pick-up is not one of the three kinds let through, so the stop is lined up before it and the
  // pick-up waits.
  Queue(player, ActionID::PickUpObjectAction, wife.transform());
  Frames(1);
  EXPECT_EQ(KindsOf(player.executor->globalActions),
            (Kinds{ActionID::StopObservePickUpObjectAction, ActionID::PickUpObjectAction}));

  wife.executor->currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
  Queue(wife, ActionID::PickUpObjectAction, player.transform());
  Frames(1);
  EXPECT_EQ(Started().back(), ActionID::PickUpObjectAction) << "only the player stops observing first";
}

TEST_F(Executor, ALevelResetEmptiesEverythingAndWaitsForTheCrossFade) {
  Start(wife, ActionID::UseRadioAction, PlayerActions::StoppingGoTo);
  Frames(3);  // the animator plays the action
  Queue(wife, ActionID::WaitAction);
  // From here on the fields are given values other than those expected after the reset, so a field
  // that the reset forgot would show up below.
  wife.executor->addToUseObjectActionsList = true;
  wife.executor->queuedActionsList.push_back(std::make_shared<PlayerAction>(ActionID::WaitAction));
  wife.executor->currentActorReactions->SelectRandomPlayerReactionFromSet(PlayerActionAnims::Reaction_NotDoingThatSet);
  wife.executor->currentBlockActionsBlocker = cop.transform();
  wife.executor->isLockedInterrupted = true;
  wife.executor->faceEachOtherComplete = true;
  wife.executor->selectedDropSlot = cop.transform();
  wife.executor->interruptedDialogLineTimer = 3.0f;
  wife.executor->generatingActionsFromSequence = true;

  engine::GameObject::Create("LevelSetup")->AddComponent<LevelReset>()->target = wife.executor;
  Frames(1);
  EXPECT_TRUE(wife.executor->globalActions.empty());
  EXPECT_TRUE(wife.executor->queuedActionsList.empty());
  EXPECT_FALSE(wife.executor->addToUseObjectActionsList);
  EXPECT_FALSE(wife.executor->currentBlockActionsBlocker);
  EXPECT_EQ(wife.executor->activeAction->actionName, ActionID::None);
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
  // A reaction was drawn from this set before the reset; afterwards the set must count four.
  EXPECT_EQ(wife.executor->currentActorReactions->reaction_NotDoingThatList.size(), 4u);
  EXPECT_TRUE(wife.executor->inForcedCrossFadeToIdle);
  EXPECT_FALSE(wife.executor->isLockedInterrupted);
  EXPECT_FALSE(wife.executor->faceEachOtherComplete);
  EXPECT_FALSE(wife.executor->selectedDropSlot);
  EXPECT_EQ(wife.executor->interruptedDialogLineTimer, 0.0f);
  EXPECT_FALSE(wife.executor->generatingActionsFromSequence);

  Queue(wife, ActionID::UseRadioAction, wife.transform());
  Frames(1);
  EXPECT_TRUE(Started().empty()) << "nothing runs while the animator cross-fades to idle";
  // These frames cover the rest of the cross-fade and the start of the head that waited for it.
  Frames(3);
  EXPECT_FALSE(wife.executor->inForcedCrossFadeToIdle);
  // The exact list also shows that the wait queued before the reset never started.
  EXPECT_EQ(Started(), Kinds{ActionID::UseRadioAction});
}

TEST_F(Executor, EveryLevelLoadSetsTheExecutorUp) {
  Queue(cop, ActionID::UseRadioAction, cop.transform());
  cop.executor->activeAction->selectedText = "left over";
  cop.executor->interruptedDialogLineTimer = 12.0f;
  // The call goes to the actor's properties, and the checks show that it reaches the executor: its
  // references are bound and the text and timer left over are cleared.
  cop.properties->InitializePlayerProperties(SceneLoadType::SceneLoaded);
  EXPECT_EQ(cop.executor->manager.get(), hub);
  EXPECT_EQ(cop.executor->animController.get(), cop.anim);
  EXPECT_EQ(cop.executor->playerProperties.get(), cop.properties);
  EXPECT_EQ(cop.executor->activeAction->selectedText, "");
  EXPECT_EQ(cop.executor->interruptedDialogLineTimer, 0.0f);
  // Emptying the queue is checked for the reset only, not for the plain load above.
  cop.properties->InitializePlayerProperties(SceneLoadType::SceneReset);
  EXPECT_TRUE(cop.executor->globalActions.empty());
}

TEST_F(Executor, AForcedActionStartsAtOnceAndTakesTheHeadsPlace) {
  // Two actions are queued to show that forcing one removes exactly the head: the radio use goes
  // and the wait stays.
  Queue(cop, ActionID::UseRadioAction, cop.transform());
  Queue(cop, ActionID::WaitAction);
  cop.executor->ForceActionImmediately(player.transform(), ActionID::LockActorAction, PlayerActions::IsBeingLocked,
                                       PlayerActionAnims::LockActorSitChair);
  EXPECT_EQ(KindsOf(cop.executor->globalActions), Kinds{ActionID::WaitAction}) << "the head went, as with every start";
  EXPECT_EQ(cop.executor->activeAction->actionName, ActionID::LockActorAction);
  // A cleared record has the ID 0 as well, so a forced action cannot be told apart by its ID.
  EXPECT_EQ(cop.executor->activeAction->uniqueActionID, 0);
  EXPECT_EQ(cop.executor->activeAction->selectedObject.get(), player.transform());
  // No frame has run since the call, so the record, the state and the animation are all set by the
  // call itself.
  EXPECT_EQ(StateOf(cop), PlayerActions::IsBeingLocked);
  EXPECT_EQ(cop.executor->activeActionInteraction.activeActionAnim, PlayerActionAnims::LockActorSitChair);
  Frames(2);
  EXPECT_EQ(cop.anim->actionAnimState, AnimController::ActionAnimationState::StartAction) << "its trigger fired";
}

TEST_F(Executor, AStopHeadIsActiveBeforeItsStopRuns) {
  // A static can be used in the lambda below without being captured. It outlives the test, hence
  // the reset before use.
  static std::shared_ptr<PlayerAction> activeWhenStopping;
  activeWhenStopping.reset();
  ActionDispatch::Rows().StarterOf(ActionID::StopSearchActorAction) = [](Player_Interactions& executor,
                                                                           const std::shared_ptr<PlayerAction>&) {
    activeWhenStopping = executor.activeAction;
  };
  auto stop = Queue(cop, ActionID::StopSearchActorAction, wife.transform());
  Frames(1);
  // The starter saw the queued record itself as the active action, so a stop may rely on
  // activeAction while it runs.
  EXPECT_EQ(activeWhenStopping, stop);
  EXPECT_TRUE(cop.executor->globalActions.empty());

  // Without its starter the same kind acts like any unmapped head: one frame gives one error, and
  // the action stays in the queue.
  ActionDispatch::Rows().StarterOf(ActionID::StopSearchActorAction) = nullptr;
  Queue(cop, ActionID::StopSearchActorAction, wife.transform());
  engine::LogCapture log;
  Frames(1);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"EvaluateSelectedAction(): ACTION:StopSearchActorAction is not mapped!"});
  EXPECT_EQ(cop.executor->globalActions.size(), 1u);
}

TEST_F(Executor, ClearingThePlayersQueueLowersARaisedGun) {
  engine::GameObject* gun = engine::GameObject::Create("Revolver");
  // The gun in the right hand and a queued shot together make up the raised gun. Clearing the
  // queue must also empty the hand, and does so without a frame.
  player.properties->handRightSnappedObject = gun->AddComponent<Obj_Properties_Class>();
  Queue(player, ActionID::FireGunAction, wife.transform());
  player.executor->ClearGlobalActions();
  EXPECT_TRUE(player.executor->globalActions.empty());
  EXPECT_FALSE(player.properties->handRightSnappedObject);
}

TEST_F(Executor, TheModelsClipEventsReachTheActiveStatesEffects) {
  static std::vector<int> indices;
  indices.clear();
  ActionDispatch::Rows().AnimEventOf(PlayerActions::StoppingGoTo) = [](Player_Interactions&, int index) {
    indices.push_back(index);
  };
  engine::GameObject* model = engine::GameObject::Create("Model");
  // The relay sits on a child of the wife, as the model does, so events have to reach her executor
  // by way of the parent.
  model->transform().SetParent(wife.transform(), false);
  auto* relay = model->AddComponent<Anim_Interactions>();
  engine::AnimationEvent event;
  event.functionName = "AnimEvent";
  event.intParameter = 2;
  relay->ReceiveAnimationEvent(event);  // idle: no effect
  Start(wife, ActionID::UseRadioAction, PlayerActions::StoppingGoTo);
  relay->ReceiveAnimationEvent(event);
  // The same event was sent twice but recorded once: the effect is looked up by the state at that
  // moment, and only StoppingGoTo has this one.
  EXPECT_EQ(indices, std::vector<int>{2});
}

}  // namespace
}  // namespace actionstest
