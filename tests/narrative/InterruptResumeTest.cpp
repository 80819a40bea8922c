// Store-and-update stories: which tasks they push on the stack, what is
// stored with them, and how they come back.
#include <gtest/gtest.h>

#include <algorithm>

#include "TaskEngineFixture.h"

namespace tasktest {
namespace {

using TT = StoryTriggerType;

// The fixture sorts its tasks by how they end. Those given to Runs stay current after their method
// was called, and those given to Completes finish at once and hand over to the linked step.
// Starting Panic therefore lands on Breathe, and starting Knitting lands on Purl.
class InterruptResume : public TaskEngineTest {
 public:
  void SetUp() override {
    TaskEngineTest::SetUp();
    Runs({"Cook", "Purl", "Breathe", "Scream", "Wave"});
    Completes({"Hide", "Knit"});
  }

  // Normal stories Dinner (Cook) and Knitting (Knit → Purl); the
  // store-and-update stories Panic (Hide → Breathe), Scare and Greet.
  ActorContent& Actor(Manager::Actors who = Manager::Actors::Wife) {
    // The step ids must differ within one graph, because links refer to them: Link(15, 16) is what
    // makes Purl follow Knit. Steps without a link, such as 10, end their story.
    ActorContent& c = NewActor(who);
    GraphBuilder& g = Graph(c);
    g.AddStory("Dinner");
    g.Task(10, "Dinner", "Cook");
    g.AddStory("Knitting");
    g.Task(15, "Knitting", "Knit");
    g.Task(16, "Knitting", "Purl");
    g.Link(15, 16);
    g.AddStory("Panic", StoryState::Panic, true);
    g.Task(20, "Panic", "Hide");
    g.Task(21, "Panic", "Breathe");
    g.Link(20, 21);
    g.AddStory("Scare", StoryState::Reaction, true);
    g.Task(30, "Scare", "Scream");
    g.AddStory("Greet", StoryState::Reaction, true);
    g.Task(40, "Greet", "Wave");
    // Flagged store-and-update like Panic and Scare, but with StoryState::End, so it can show that
    // the state outweighs the flag.
    g.AddStory("Ending", StoryState::End, true);
    g.Task(50, "Ending", "Stare");
    // Comes last, when the lists are filled, and leaves the actor on its idle story and task. Each
    // test thus starts from idle and not from the story that was added last.
    c.ResetContent();
    return c;
  }

  // The reason is part of the behaviour: entering Panic as a StoryTrigger stores the running task,
  // while a StoryReference does not. Tests that need another reason call UpdateStory themselves.
  void Start(ActorContent& c, const std::string& story) { engine->UpdateStory(c, story, UpdateStoryType::StoryTrigger); }
  static std::size_t Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), item));
  }
};

TEST_F(InterruptResume, PanicStoresTheTaskWithItsStorableActionsAndRestoresThemFirst) {
  ActorContent& c = Actor();
  Start(c, "Dinner");
  FakeExecutor& e = services.Of(c);
  e.active = MakeAction("walkToStove", true);
  // The second argument says whether an action may be stored. Of walkToStove (active), pickPan,
  // sigh and lightStove, only sigh is not storable, so three are kept, with the active one first.
  e.queue = {MakeAction("pickPan", true), MakeAction("sigh", false), MakeAction("lightStove", true)};
  const auto cook = Graph(c).TaskOf("Cook");
  // Drops the calls recorded while Dinner was started, so that the later check sees only Hide and
  // Breathe.
  ran.clear();

  // Hide completes at once, then Breathe waits for the executor.
  Graph(c).IntoStory(c.globalTriggerList, "heardShot", TT::State, "Panic", "Panic");
  // The trigger sits in the actor's global list and watches this property's state, so setting it
  // does nothing by itself; the Pass that follows evaluates it and enters Panic.
  Graph(c).Property("heardShot")->state = true;
  Pass(c);
  ASSERT_EQ(c.interruptedTasksList.size(), 1u);
  EXPECT_EQ(c.interruptedTasksList[0], cook);
  EXPECT_EQ(cook->interruptedParentStory, "Dinner");
  EXPECT_EQ(Names(cook->interruptedGlobalActions),
            (std::vector<std::string>{"walkToStove", "pickPan", "lightStove"}))
      << "the active action goes back to the head; only storable actions are kept";
  EXPECT_EQ(c.currentStory->title, "Panic");
  EXPECT_EQ(c.currentTask->taskName, "Breathe");
  EXPECT_EQ(ran, (std::vector<std::string>{"Hide", "Breathe"}));
  // Dinner is no longer current but still counts as in progress, because the stored Cook names it
  // as its interrupted parent story.
  EXPECT_TRUE(ToolsTasks::IsStoryInProgress(Graph(c).StoryOf("Dinner"), c));

  // The executor runs Breathe's method again; now it completes the chain.
  ran.clear();
  // Gives the executor work belonging to Panic, so that the checks can tell a replaced queue from
  // one the stored actions were merely added to: neither crouch nor breathing may remain.
  e.queue = {MakeAction("crouch", true)};
  e.active = MakeAction("breathing", false);
  engine->TaskComplete(c);
  EXPECT_TRUE(c.interruptedTasksList.empty());
  EXPECT_EQ(c.currentTask, cook);
  EXPECT_EQ(c.currentStory->title, "Dinner");
  EXPECT_EQ(Names(e.queue), (std::vector<std::string>{"walkToStove", "pickPan", "lightStove"}));
  EXPECT_EQ(e.active, nullptr) << "the active action is cancelled for the restored queue";
  EXPECT_TRUE(ran.empty()) << "the task's method waits for the restored actions";
  EXPECT_EQ(Count(services.calls, "Wife.CancelActiveAction"), 1u);
}

// Storing takes a store-and-update story entered over a normal running task. It is skipped when
// the actor is idle, when the entry is a story reference, when a store-and-update reaction is
// running, when the new story is an ending, or when the running story does not resume. The entered
// story starts in every row.
TEST_F(InterruptResume, WhatAStoreAndUpdateStoryDoesToTheRunningTask) {
  struct Case {
    const char* name;
    const char* running;  // the story started first ("" for idle)
    const char* entered;
    UpdateStoryType reason;
    bool dropsRunning;    // the running story does not resume its tasks
    Manager::Actors actor;
    bool stores;
  };
  const Case cases[] = {
      {"panic over a normal task", "Dinner", "Panic", UpdateStoryType::StoryTrigger, false, Manager::Actors::Wife, true},
      {"panic over the idle task", "", "Panic", UpdateStoryType::StoryTrigger, false, Manager::Actors::Wife, false},
      {"panic entered by a story reference", "Dinner", "Panic", UpdateStoryType::StoryReference, false,
       Manager::Actors::Wife, false},
      {"reaction over a normal task", "Dinner", "Scare", UpdateStoryType::StoryTrigger, false, Manager::Actors::Wife,
       true},
      {"reaction over a store-and-update reaction", "Greet", "Scare", UpdateStoryType::StoryTrigger, false,
       Manager::Actors::Wife, false},
      {"reaction from a conversation", "Dinner", "Scare", UpdateStoryType::Dialog, false, Manager::Actors::Wife, true},
      {"an ending never stores", "Dinner", "Ending", UpdateStoryType::StoryTrigger, false, Manager::Actors::Wife,
       false},
      {"a task that does not resume is dropped", "Dinner", "Panic", UpdateStoryType::StoryTrigger, true,
       Manager::Actors::Wife, false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Each row gets a new actor; a task stored by an earlier row would otherwise be counted in
    // this one.
    ClearActors();
    ActorContent& c = Actor(tc.actor);
    // Tests the first character, so an empty string starts nothing and leaves the actor on its
    // idle task.
    if (*tc.running) Start(c, tc.running);
    // Has to be read before UpdateStory, which makes another task current; the stored entry is
    // later compared with this very record.
    const auto running = c.currentTask;
    Graph(c).StoryOf("Dinner")->doesNotResumeIfInterrupted = tc.dropsRunning;
    engine::LogCapture log;
    engine->UpdateStory(c, tc.entered, tc.reason);
    EXPECT_EQ(c.interruptedTasksList.size(), tc.stores ? 1u : 0u);
    if (tc.stores) {
      EXPECT_EQ(c.interruptedTasksList[0], running);
    }
    EXPECT_EQ(Graph(c).StoryOf(tc.entered)->isStarted, true);
  }
}

// The world actor has no action queue to save, so storing is refused with an error while the new
// story still begins. Resuming a task on it is refused too: the second message shows Panic and
// Breathe still current. Only the first error of the start is compared, so others may follow it.
TEST_F(InterruptResume, TheWorldNeverStoresAndSaysSo) {
  ActorContent& c = Actor(Manager::Actors::World);
  Start(c, "Dinner");
  engine::LogCapture log;
  Start(c, "Panic");
  EXPECT_TRUE(c.interruptedTasksList.empty());
  EXPECT_EQ(c.currentStory->title, "Panic") << "the story starts anyway";
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors()[0], "ERROR: World is trying to do a StoreCurrentTask()! (currentStory: Dinner/ currentTask: Cook)");
  EXPECT_EQ(services.calls, std::vector<std::string>{}) << "the world has no action queue";

  log.Clear();
  auto task = Graph(c).TaskOf("Cook");
  engine->UpdateInterruptedTask(c, task);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"World is trying to do a UpdateInterruptedTask(Cook)! (currentStory: "
                                                   "Panic/ currentTask: Breathe)"});
}

// A resettable task is still put on the stack and will come back, but without its queued actions.
// The flag is read when the task is interrupted, so setting it after the story has started is
// early enough.
TEST_F(InterruptResume, AResettableTaskIsStoredWithoutItsActions) {
  ActorContent& c = Actor();
  Start(c, "Dinner");
  Graph(c).TaskOf("Cook")->resetTask = true;
  services.Of(c).queue = {MakeAction("pickPan", true)};
  Start(c, "Panic");
  ASSERT_EQ(c.interruptedTasksList.size(), 1u);
  EXPECT_TRUE(c.interruptedTasksList[0]->interruptedGlobalActions.empty());
}

// Dinner is a normal story, so starting it leaves the stored Purl on the stack. Entering Knitting
// from a dialog then takes Purl off the stack in the apartment, whereas in the office the story
// begins again at Knit. Both paths end on Purl, so only the recorded calls, Purl alone or Knit and
// then Purl, tell them apart.
TEST_F(InterruptResume, AConversationResumesAStartedStoryAtItsStoredTaskOutsideTheOffice) {
  struct Case {
    SceneType scene;
    bool resumesStored;
  };
  for (const Case tc : {Case{SceneType::Apartment, true}, Case{SceneType::Office, false}}) {
    SCOPED_TRACE(static_cast<int>(tc.scene));
    ClearActors();
    // This is static state shared by all actors, so it is set before the actor is built and its
    // stories are started.
    ToolsScenes::activeSceneType = tc.scene;
    ActorContent& c = Actor();
    Start(c, "Knitting");  // Knit completes into Purl, which waits
    ASSERT_EQ(c.currentTask->taskName, "Purl");
    Start(c, "Scare");  // stores Purl
    Start(c, "Dinner");
    ASSERT_EQ(c.interruptedTasksList.size(), 1u);
    ran.clear();

    engine->UpdateStory(c, "Knitting", UpdateStoryType::Dialog);
    EXPECT_EQ(c.currentStory->title, "Knitting");
    if (tc.resumesStored) {
      EXPECT_EQ(c.currentTask->taskName, "Purl");
      EXPECT_TRUE(c.interruptedTasksList.empty());
      EXPECT_EQ(ran, std::vector<std::string>{"Purl"});
    } else {
      EXPECT_EQ(c.currentTask->taskName, "Purl") << "started again: Knit completes into Purl";
      EXPECT_EQ(ran, (std::vector<std::string>{"Knit", "Purl"}));
    }
  }
}

// Having nothing to resume is not fatal: the actor falls back to idle and the idle method runs.
// ResumeStoredTask reports an empty stack as a warning, while handing a null task to
// UpdateInterruptedTask is an error with the same fallback.
TEST_F(InterruptResume, ResumingWithAnEmptyStackReturnsToIdleWithAWarning) {
  ActorContent& c = Actor();
  Start(c, "Dinner");
  ran.clear();
  engine::LogCapture log;
  engine->ResumeStoredTask(c);
  EXPECT_EQ(c.currentStory->title, "IdleStory");
  EXPECT_EQ(c.currentTask, c.IdleTask);
  EXPECT_EQ(ran, std::vector<std::string>{"IdleTask"});
  EXPECT_EQ(log.Warnings(),
            std::vector<std::string>{"Wife's currenTask[IdleTask] is resuming NULL task! (reverting to IdleTask)"});

  log.Clear();
  engine->UpdateInterruptedTask(c, nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "UpdateInterruptedTask(Wife)  interruptedTask is NULL, forcing revert to IdleTask!"});
  EXPECT_EQ(c.currentTask, c.IdleTask);

  Start(c, "Dinner");
  // Scare interrupts Cook, which gives the list an entry to delete. The step id is set by hand on
  // the next line, because deleting must clear both: an id left behind would point to a step whose
  // stored task is gone.
  Start(c, "Scare");
  c.storyReferenceStoredStepId = 10;
  engine->DeleteInterruptedTaskList(c);
  EXPECT_TRUE(c.interruptedTasksList.empty());
  EXPECT_EQ(c.storyReferenceStoredStepId, 999999999);
}

}  // namespace
}  // namespace tasktest
