// Story steps: chains of tasks, splits, calls of other stories and their
// return, the end of a chain, and cycles in the content.
#include <gtest/gtest.h>

#include "TaskEngineFixture.h"

namespace tasktest {
namespace {

using TT = StoryTriggerType;

// Puts one actor on a fixed graph and starts stories by title. A task from Completes ends itself
// inside its own start, so the engine runs on to the next step before UpdateStory returns; a task
// from Runs just notes its name and stays current until the test completes it.
class StorySteps : public TaskEngineTest {
 public:
  void SetUp() override {
    TaskEngineTest::SetUp();
    // These names have to be in the script before Actor() builds the graph, because
    // GraphBuilder::Task looks a method up at the moment it adds the step. A name registered later
    // would leave the task with an empty method.
    Runs({"Rest", "Umbrella", "Walk", "Breathe", "Ping", "Pong"});
    Completes({"Tidy", "Shop", "Hide", "Spin", "Guard", "Look", "Peek"});
  }

  // Evening: Tidy → call Errand → Rest. Errand: Shop → exit. Outside:
  // Look → split on isRaining → Umbrella or Walk.
  ActorContent& Actor(Manager::Actors who = Manager::Actors::Player, bool errandStores = true) {
    // NewActor also makes this the fixture's `actor`, the one on which the self-completing methods
    // act. With two actors, the one built last is therefore the one that moves on.
    ActorContent& c = NewActor(who);
    GraphBuilder& g = Graph(c);
    g.AddStory("Evening");
    g.Task(60, "Evening", "Tidy");
    // The id of this step, 61, is what the actor remembers as its return while Errand runs. The
    // link from 61 to 62 then tells where the chain goes on.
    g.Reference(61, "Evening", "Errand");
    g.Task(62, "Evening", "Rest");
    g.Link(60, 61);
    g.Link(61, 62);
    // The last argument becomes the story's storeAndUpdate flag. The engine refuses a call that
    // has a return into a story without it, which one test provokes by passing false.
    g.AddStory("Errand", StoryState::Null, errandStores);
    g.Task(70, "Errand", "Shop");
    g.Exit(71, "Errand");
    g.Link(70, 71);
    g.AddStory("Panic", StoryState::Panic, true);
    g.Task(20, "Panic", "Hide");
    g.AddStory("Outside");
    // Look is added first and so becomes the master step of Outside. It completes itself, which
    // brings the engine to the split without help from the test.
    g.Task(79, "Outside", "Look");
    g.Split(80, "Outside", "isRaining", 81, 82);
    g.Link(79, 80);
    g.Task(81, "Outside", "Umbrella");
    g.Task(82, "Outside", "Walk");
    g.AddStory("Watch", StoryState::Global);
    g.Task(90, "Watch", "Guard");
    // Done once the graph is complete: the reset puts the actor on its idle story and idle task,
    // the state from which the tests start.
    c.ResetContent();
    return c;
  }
  void Start(ActorContent& c, const std::string& story) {
    engine->UpdateStory(c, story, UpdateStoryType::StoryTrigger);
  }
};

TEST_F(StorySteps, ACalledStoryReturnsToTheStepAfterTheCall) {
  ActorContent& c = Actor();
  engine::LogCapture log;
  Start(c, "Evening");
  // The steps taken are 60, 61, then 70 and 71 in Errand, then 62. Rest does not complete itself,
  // so the chain comes to a halt there.
  EXPECT_EQ(ran, (std::vector<std::string>{"Tidy", "Shop", "Rest"})) << "the whole chain runs within one call";
  EXPECT_EQ(c.currentStory->title, "Evening");
  EXPECT_EQ(c.currentTask->taskName, "Rest");
  // During the call this field holds 61; it reads 999999999 again once the return has been taken.
  EXPECT_EQ(c.storyReferenceStoredStepId, 999999999);
  EXPECT_TRUE(c.interruptedTasksList.empty()) << "a call never stores the calling task";
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StorySteps, ACallWithAReturnIntoAStoryThatDoesNotStoreIsRefused) {
  ActorContent& c = Actor(Manager::Actors::Player, /*errandStores=*/false);
  engine::LogCapture log;
  Start(c, "Evening");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"ERROR: ExecuteStoryStep() Player, Story(Evening), "
                                                   "StoryStep(StoryReference) is starting Story(Errand) with EXIT "
                                                   "step that is NOT StoreAndUpdate!"});
  // Tidy has run and completed, but Shop has not started: the refusal comes at step 61, before the
  // engine enters Errand, and it leaves no return behind.
  EXPECT_EQ(ran, std::vector<std::string>{"Tidy"});
  EXPECT_EQ(c.currentStory->title, "Evening");
  EXPECT_EQ(c.storyReferenceStoredStepId, 999999999);
}

TEST_F(StorySteps, ATriggerDuringACalledStoryTakesTheReturnWithTheStoredTask) {
  script.Add("DoShopSlowly", [this] { ran.push_back("ShopSlowly"); });
  ActorContent& c = Actor();
  GraphBuilder& g = Graph(c);
  // Shopping that waits for the executor.
  g.TaskOf("Shop")->taskAction = [this] { ran.push_back("ShopWaits"); };
  Start(c, "Evening");
  ASSERT_EQ(c.currentTask->taskName, "Shop");
  ASSERT_EQ(c.storyReferenceStoredStepId, 61);

  g.IntoStory(c.globalTriggerList, "heardShot", TT::State, "Panic", "Panic");
  // Property() finds the property that IntoStory has just created, and the trigger wants it to be
  // true, so this assignment is what makes it fire on the next pass.
  g.Property("heardShot")->state = true;
  Pass(c);  // Panic stores Shop with the return; Hide completes and resumes it
  EXPECT_EQ(c.currentStory->title, "Errand");
  EXPECT_EQ(c.currentTask->taskName, "Shop");
  EXPECT_EQ(c.storyReferenceStoredStepId, 61) << "the return came back with the stored task";
  // The stored task carries its own copy of the return step. That copy is what lets the actor get
  // 61 back after Panic.
  EXPECT_EQ(g.TaskOf("Shop")->storyReferenceStoredStepId, 61);

  // Drops the starts made so far, so that the next check sees just what follows the return.
  ran.clear();
  // Completing Shop leads from 70 to the exit 71, back to the call at 61 and on to its next step
  // 62, where Rest starts.
  engine->TaskComplete(c);  // the shopping is done at last
  EXPECT_EQ(ran, std::vector<std::string>{"Rest"});
  EXPECT_EQ(c.currentStory->title, "Evening");
  EXPECT_EQ(c.storyReferenceStoredStepId, 999999999);
}

TEST_F(StorySteps, ASplitTakesTheBranchOfThePropertyOrFact) {
  struct Case {
    bool onFact;
    bool value;
    const char* expected;
  };
  for (const Case tc : {Case{false, true, "Umbrella"}, Case{false, false, "Walk"}, Case{true, true, "Umbrella"},
                        Case{true, false, "Walk"}}) {
    SCOPED_TRACE(std::string(tc.onFact ? "fact " : "property ") + (tc.value ? "true" : "false"));
    // Each case needs a new actor: the step ids and story titles are the same every time, and the
    // lookups by id or title return the first match.
    ClearActors();
    ActorContent& c = Actor();
    // Step 80 is built as a property split; changing the flag on the finished step turns it into a
    // split on a fact of the same name.
    Graph(c).Find(80)->isActorKnowledge = tc.onFact;
    // The property of the same name says the opposite, so the wrong source shows.
    Graph(c).Property("isRaining")->state = tc.onFact ? !tc.value : tc.value;
    // The facts belong to the knowledge manager, not to the actor, so ClearActors leaves them in
    // place. Without this line an isRaining from the previous case could be found first.
    knowledge->allActorKnowledge.clear();
    AddActorKnowledge(knowledge->allActorKnowledge, "isRaining");
    // For the case "fact true" the fact is true and the property false: reading the fact gives
    // Umbrella, reading the property by mistake would give Walk.
    knowledge->allActorKnowledge.back()->state = tc.onFact ? tc.value : !tc.value;
    Start(c, "Outside");
    EXPECT_EQ(c.currentTask->taskName, tc.expected);
    EXPECT_EQ(c.currentStory->title, "Outside");
  }
}

TEST_F(StorySteps, ASplitOnSomethingMissingLogsAndStops) {
  ActorContent& c = Actor();
  // The split holds just the name isRaining, not the property itself, so with an empty list the
  // lookup at step 80 finds nothing.
  c.storyActorPropertyList.clear();
  engine::LogCapture log;
  Start(c, "Outside");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"ExecuteStoryStep() ERROR: Player, Story(Outside), "
                                                   "StoryStep(ActorPropertySplit) could not find ActorProperty "
                                                   "isRaining!"});
  EXPECT_EQ(c.currentTask->taskName, "Look") << "the actor stays where the split failed";
}

TEST_F(StorySteps, TheEndOfAChainResumesTheStackExceptForAGlobalTaskOfACharacter) {
  struct Case {
    Manager::Actors actor;
    bool logs;
  };
  for (const Case tc : {Case{Manager::Actors::Cop, true}, Case{Manager::Actors::World, false}}) {
    SCOPED_TRACE(tc.logs ? "Cop" : "World");
    ClearActors();
    ActorContent& c = Actor(tc.actor);
    // The scripted Guard would complete itself during Start. This one waits, so the end of the
    // chain is reached by the explicit TaskComplete below, after the log capture has begun.
    Graph(c).TaskOf("Guard")->taskAction = [this] { ran.push_back("Guard"); };
    Start(c, "Watch");
    engine::LogCapture log;
    engine->TaskComplete(c);
    if (tc.logs) {
      EXPECT_EQ(log.Errors(), std::vector<std::string>{"TaskComplete(Cop) ERROR: Task Guard doesn't have any Steps "
                                                       "after and its a GLOBAL state task!"});
      EXPECT_EQ(c.currentTask->taskName, "Guard") << "the task stays current";
    } else {
      EXPECT_TRUE(log.Errors().empty());
      // No task was stored for this actor, so resuming the stack ends at the idle task.
      EXPECT_EQ(c.currentTask, c.IdleTask);
      EXPECT_EQ(c.currentStory->title, "IdleStory");
    }
  }
}

TEST_F(StorySteps, CyclesWithinOneCallAreCutAndNamed) {
  ActorContent& c = Actor();
  GraphBuilder& g = Graph(c);
  g.AddStory("Loop");
  g.Task(99, "Loop", "Peek");
  // Both branches lead to 100, so the value of isRaining does not matter. The property still has
  // to exist, or the split would stop with a lookup error instead of looping.
  g.Split(100, "Loop", "isRaining", 100, 100);  // a split that leads back to itself
  g.Link(99, 100);
  g.Property("isRaining");
  g.AddStory("Carousel");
  g.Task(110, "Carousel", "Spin");  // a task that completes into itself
  g.Link(110, 110);

  engine::LogCapture log;
  Start(c, "Loop");
  // One error for the whole cut chain: the nested calls must unwind without each reporting the
  // limit again.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], "ExecuteStoryStep() ERROR: Player, Story(Loop), StoryStep(isRaining/100) nests more "
                             "than 100 engine calls within one call: the story graph loops back on itself; the "
                             "chain stops here!");
  // The nesting count is kept on the actor. If the cut left a remainder, later chains of this
  // actor would reach the limit too early.
  EXPECT_EQ(c.taskEngineNesting, 0);

  log.Clear();
  ran.clear();
  Start(c, "Carousel");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Story(Carousel)"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("Spin"), std::string::npos) << log.Errors()[0];
  // The check is a range because one round of Spin may take more than one nested engine call. More
  // than ten rounds show that the chain really looped, and maxNesting bounds it from above.
  EXPECT_GT(ran.size(), 10u);
  EXPECT_LE(ran.size(), static_cast<std::size_t>(Task_Manager::maxNesting));
  EXPECT_EQ(c.taskEngineNesting, 0);

  // The engine goes on working afterwards.
  log.Clear();
  Start(c, "Evening");
  EXPECT_EQ(c.currentTask->taskName, "Rest");
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StorySteps, AChainThatComesBackOnALaterFrameIsNotLimited) {
  ActorContent& c = Actor();
  GraphBuilder& g = Graph(c);
  g.AddStory("Rally");
  g.Task(120, "Rally", "Ping");
  g.Task(121, "Rally", "Pong");
  g.Link(120, 121);
  g.Link(121, 120);
  engine::LogCapture log;
  Start(c, "Rally");
  // Ping and Pong do not complete themselves, so each TaskComplete starts one task and returns.
  // The nesting falls back to zero between frames, and the cycle never adds up to the limit.
  for (int frame = 0; frame < 500; ++frame) engine->TaskComplete(c);  // the executor finishes one task per frame
  EXPECT_TRUE(log.Errors().empty());
  // One start by the story plus 500 by completions.
  EXPECT_EQ(ran.size(), 501u);
  EXPECT_EQ(c.currentTask->taskName, "Ping");
  // Ping has the odd starts, 1, 3, up to 501, which makes 251; Pong has the other 250.
  EXPECT_EQ(g.TaskOf("Ping")->total, 251);
}

TEST_F(StorySteps, TheEngineKeepsNoStateOfItsOwn) {
  // A second engine on the same object carries on where the first left off,
  // and a task method may drive another actor from inside its own start.
  auto* other = engine->gameObject().AddComponent<Task_Manager>();
  // The fixture sets the services for its own engine alone, so the second one needs them set by
  // hand.
  other->services = &services;
  ActorContent& wife = Actor(Manager::Actors::Wife);
  // The player has to be built second. Shop keeps its scripted method, which completes `actor`,
  // and that must be the player here.
  ActorContent& player = Actor(Manager::Actors::Player);
  Graph(player).TaskOf("Tidy")->taskAction = [&] {
    ran.push_back("Tidy");
    // Runs the wife's chain to its halt at Umbrella before the player's Tidy is completed. This is
    // why Look and Umbrella stand between Tidy and Shop in the expected order.
    other->UpdateStory(wife, "Outside", UpdateStoryType::StoryTrigger);
    // Completes a task that the first engine started and is still in the middle of starting. Shop
    // then completes through the first engine again, so the two take turns within one chain.
    other->TaskComplete(player);
  };
  Graph(wife).TaskOf("Look")->taskAction = [&] {
    ran.push_back("Look");
    other->TaskComplete(wife);
  };
  Graph(wife).Property("isRaining")->state = true;
  engine->UpdateStory(player, "Evening", UpdateStoryType::StoryTrigger);
  EXPECT_EQ(ran, (std::vector<std::string>{"Tidy", "Look", "Umbrella", "Shop", "Rest"}));
  EXPECT_EQ(player.currentTask->taskName, "Rest");
  EXPECT_EQ(wife.currentTask->taskName, "Umbrella");
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

TEST_F(StorySteps, MissingRecordsAreLoggedAndSkippedWithoutHarm) {
  ActorContent& c = Actor();
  GraphBuilder& g = Graph(c);
  // Reset without the idle records: no current story or task at all.
  c.storyList.erase(c.storyList.begin());
  c.taskList.erase(c.taskList.begin());
  // Actor() has already reset once and set the idle records as current. A second reset is needed
  // to drop them.
  c.ResetContent();
  ASSERT_EQ(c.currentStory, nullptr);
  ASSERT_EQ(c.currentTask, nullptr);

  engine::LogCapture log;
  engine->TaskComplete(c);
  engine->ResumeStoredTask(c);
  engine->UpdateInterruptedTask(c, nullptr);
  engine->StoreCurrentTask(c);
  EXPECT_TRUE(c.interruptedTasksList.empty());
  engine->ExecuteStoryStep(nullptr, c);
  engine->UpdateStory(c, "Nowhere", UpdateStoryType::StoryTrigger);
  // Which of these calls log is left open; what counts is that they return and leave the actor
  // without a task.
  EXPECT_FALSE(log.Errors().empty());
  EXPECT_EQ(c.currentTask, nullptr);

  // A story without a master step, a master step naming no task, and a
  // trigger into a step that does not exist.
  auto bare = g.AddStory("Bare");
  auto ghost = g.AddStory("Ghost");
  // Set by hand rather than through Task(), which would create the task Haunt along with the step.
  ghost->masterStoryStep = std::make_shared<StoryStep>();
  ghost->masterStoryStep->contentName = "Haunt";
  log.Clear();
  engine->UpdateStory(c, "Bare", UpdateStoryType::StoryTrigger);
  engine->UpdateStory(c, "Ghost", UpdateStoryType::StoryTrigger);
  // Leads straight to a step by its id. No step 4242 is in the graph, so the lookup fails when the
  // trigger fires.
  g.Trigger(c.globalTriggerList, "lost", TT::State, "Global", TT::ActorTask, "Vanish", 4242);
  g.Property("lost")->state = true;
  Pass(c);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"UpdateStory() ERROR: Player, Story(Bare) has no master story step!",
                                                    "GetTaskFromString() ERROR: Task Haunt does not exist",
                                                    "GetStoryStepFromString() ERROR: Story Step with ID 4242 does "
                                                    "not exist!"}));
  // A start that fails must not mark the story as started.
  EXPECT_FALSE(bare->isStarted);
  EXPECT_FALSE(ghost->isStarted);

  // The actor still takes a story that exists.
  Start(c, "Evening");
  EXPECT_EQ(c.currentTask->taskName, "Rest");
}

}  // namespace
}  // namespace tasktest
