// Starting a task: what happens to the actor's queue, the counters, and the
// expiry of story properties by world time.
#include <gtest/gtest.h>

#include "TaskEngineFixture.h"

namespace tasktest {
namespace {

// Starts tasks directly through UpdateTask, without a story or trigger choosing them. The scripted
// methods just note their name, so a started task stays current and its effects can be checked one
// start at a time.
class TaskStart : public TaskEngineTest {
 public:
  void SetUp() override {
    TaskEngineTest::SetUp();
    Runs({"Read", "Cook", "Count"});
  }
  ActorContent& Actor(Manager::Actors who) {
    ActorContent& c = NewActor(who);
    GraphBuilder& g = Graph(c);
    g.AddStory("Evening");
    g.Task(10, "Evening", "Read");
    g.Task(11, "Evening", "Cook");
    g.Task(12, "Evening", "Count");
    g.Task(13, "Evening", "Stare");  // no method in the script
    c.ResetContent();
    return c;
  }
  void Start(ActorContent& c, const std::string& task) { engine->UpdateTask(c, Graph(c).TaskOf(task)); }
};

TEST_F(TaskStart, TheQueueIsClearedAsTheActorAllows) {
  struct Case {
    const char* name;
    Manager::Actors actor;
    bool active;
    bool plainIdle;
    bool skip;
    bool sameTask;
    const char* expected;  // the executor call, "" for none
  };
  const Case cases[] = {
      {"player in a special idle", Manager::Actors::Player, false, false, false, false, "StopAllActions"},
      {"character with an active action", Manager::Actors::Wife, true, false, false, false, "StopAllActions"},
      {"character in the plain idle", Manager::Actors::Wife, false, true, false, false, "StopAllActions"},
      {"character busy reading keeps it", Manager::Actors::Wife, false, false, false, false, "ClearGlobalActions"},
      {"a script asked to keep the queue", Manager::Actors::Cop, true, true, true, false, ""},
      {"the task already running", Manager::Actors::Wife, true, true, false, true, ""},
      {"the world has no queue", Manager::Actors::World, true, true, false, false, ""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    ClearActors();
    ActorContent& c = Actor(tc.actor);
    // Makes Read the current task beforehand, so the start under test repeats a running task.
    if (tc.sameTask) Start(c, "Read");
    FakeExecutor& e = services.Of(c);
    // The executor is set up after that first start, which could otherwise stop the active action
    // or use up the skip flag. The calls it caused are dropped below for the same reason.
    e.active = tc.active ? MakeAction("walk", false) : nullptr;
    e.plainIdle = tc.plainIdle;
    e.skipClearActionQueue = tc.skip;
    services.calls.clear();
    Start(c, "Read");
    // The expected entry is built from the actor's name, for example "Wife.ClearGlobalActions"; an
    // empty string stands for no call.
    const std::vector<std::string> expected =
        *tc.expected ? std::vector<std::string>{c.name + "." + tc.expected} : std::vector<std::string>{};
    EXPECT_EQ(services.calls, expected);
    if (tc.actor != Manager::Actors::World) {
      EXPECT_FALSE(e.skipClearActionQueue) << "keeping the queue holds for one task start only";
    }
  }
}

TEST_F(TaskStart, KeepingTheQueueHoldsForOneStartOnly) {
  ActorContent& c = Actor(Manager::Actors::Wife);
  services.Of(c).skipClearActionQueue = true;
  Start(c, "Read");
  EXPECT_TRUE(services.calls.empty());
  Start(c, "Cook");
  // The flag was used up by Read, so Cook meets the default executor in its plain idle and stops
  // everything.
  EXPECT_EQ(services.calls, std::vector<std::string>{"Wife.StopAllActions"});
}

TEST_F(TaskStart, CountersAndResettableTasks) {
  ActorContent& c = Actor(Manager::Actors::Player);
  GraphBuilder& g = Graph(c);
  auto read = g.TaskOf("Read");
  auto count = g.TaskOf("Count");
  count->resetTask = true;
  // Count itself is not started in this test; its step goes from 5 back to 1 because Read starts.
  count->step = 5;
  Start(c, "Read");
  EXPECT_TRUE(read->isStarted);
  EXPECT_EQ(read->total, 1);
  EXPECT_EQ(count->step, 1) << "a resettable task restarts whenever any task starts";

  // A step other than 1 marks a task that was left halfway. Starting Read at step 3 keeps its
  // total at 1, while starting it at step 1 below raises the total to 2. Cook is started in
  // between so that Read is not the current task.
  read->step = 3;  // the method got halfway
  Start(c, "Cook");
  Start(c, "Read");
  EXPECT_EQ(read->total, 1) << "resumed halfway: not a new start";
  read->step = 1;
  Start(c, "Cook");
  Start(c, "Read");
  EXPECT_EQ(read->total, 2);

  engine->UpdateTask(c, c.IdleTask);
  EXPECT_EQ(c.IdleTask->total, 0) << "the idle task is never counted";
  EXPECT_TRUE(c.IdleTask->isStarted);
}

TEST_F(TaskStart, StoredActionsRunBeforeTheMethodAndAMissingMethodIsReported) {
  ActorContent& c = Actor(Manager::Actors::Wife);
  auto cook = Graph(c).TaskOf("Cook");
  cook->interruptedGlobalActions = {MakeAction("pickPan", true), MakeAction("stir", true)};
  ran.clear();
  Start(c, "Cook");
  EXPECT_EQ(c.currentTask, cook);
  // Stored actions take the place of the method at this start: they go into the queue in their old
  // order, and Cook's method is not called.
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(Names(services.Of(c).queue), (std::vector<std::string>{"pickPan", "stir"}));
  EXPECT_EQ(cook->interruptedGlobalActions.size(), 2u) << "the list stays with the task";

  engine::LogCapture log;
  Start(c, "Stare");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "UpdateTask(): ERROR, Task 'Stare' belonging to 'Wife is missing delegate task()"});
  // The missing method is reported, but the task still becomes the current one.
  EXPECT_EQ(c.currentTask->taskName, "Stare");
}

TEST_F(TaskStart, TheWorldIgnoresStoredActionsAndRunsItsMethod) {
  ActorContent& c = Actor(Manager::Actors::World);
  auto read = Graph(c).TaskOf("Read");
  // The same stored list would keep a character's method from running. The world has no queue to
  // put it in, so its method runs and no executor call is made.
  read->interruptedGlobalActions = {MakeAction("x", true)};
  ran.clear();
  Start(c, "Read");
  EXPECT_EQ(ran, std::vector<std::string>{"Read"});
  EXPECT_TRUE(services.calls.empty());
}

TEST_F(TaskStart, PropertiesExpireByWorldTimeOnly) {
  ActorContent& c = Actor(Manager::Actors::Player);
  GraphBuilder& g = Graph(c);
  auto hiding = g.Property("isHiding");
  auto shaking = g.Property("isShaking");
  ActorPropertyList expiring;
  // The last argument is the state held until the time is up, after which it flips: isHiding is
  // true for 2 seconds and then false, isShaking false for 0.75 seconds and then true.
  ToolsTasks::SetExpireActorProperty(expiring, hiding, 2.0f, true);
  ToolsTasks::SetExpireActorProperty(expiring, shaking, 0.75f, false);

  World_Interactions::worldDeltaTime = 0.0f;  // the world is paused
  // A hundred frames with a delta of 0 take nothing off the remaining time, so neither property
  // may change or leave the list.
  for (int frame = 0; frame < 100; ++frame) engine->ManageExpireActorPropertyList(expiring);
  EXPECT_TRUE(hiding->state);
  EXPECT_EQ(expiring.size(), 2u);

  World_Interactions::worldDeltaTime = 0.5f;
  std::vector<int> hidingFlipsAt, shakingFlipsAt;
  for (int frame = 1; frame <= 6; ++frame) {
    // The states are read before the call, so a flip is put down to the frame that caused it.
    // Running on to frame 6 also shows that neither flips a second time.
    const bool wasHiding = hiding->state, wasShaking = shaking->state;
    engine->ManageExpireActorPropertyList(expiring);
    if (hiding->state != wasHiding) hidingFlipsAt.push_back(frame);
    if (shaking->state != wasShaking) shakingFlipsAt.push_back(frame);
  }
  // 2.0 seconds at 0.5 a frame are used up exactly on frame 4. For 0.75 seconds, 0.25 remain after
  // frame 1, and frame 2 goes past the end.
  EXPECT_EQ(hidingFlipsAt, std::vector<int>{4});
  EXPECT_EQ(shakingFlipsAt, std::vector<int>{2});
  EXPECT_FALSE(hiding->state);
  EXPECT_TRUE(shaking->state);
  EXPECT_TRUE(hiding->isExpired);
  EXPECT_EQ(hiding->total, 0.0f);
  EXPECT_TRUE(expiring.empty());

  // Expired once: not again before the next level start.
  ToolsTasks::SetExpireActorProperty(expiring, hiding, 1.0f, true);
  EXPECT_TRUE(expiring.empty());
  // Takes back the expired mark, so the same request that was just ignored is accepted again.
  hiding->ResetValues();
  ToolsTasks::SetExpireActorProperty(expiring, hiding, 1.0f, true);
  EXPECT_EQ(expiring.size(), 1u);
}

}  // namespace
}  // namespace tasktest
