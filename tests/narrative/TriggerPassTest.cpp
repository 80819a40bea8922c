// The per-frame pass: when it stops at once, which valid trigger fires, and
// what makes a trigger valid.
#include <gtest/gtest.h>

#include "TaskEngineFixture.h"
#include "actions/Player_Interactions.h"

namespace tasktest {
namespace {

using TT = StoryTriggerType;

// Tests start from the same small graph: Actor() builds it, EnterDinner() moves it from the idle
// story into Dinner, and the test then adds triggers and calls Pass() for a single evaluation.
// Stories, tasks and properties are found by name, so the strings must match those used in
// Actor().
class TriggerPass : public TaskEngineTest {
 public:
  void SetUp() override {
    TaskEngineTest::SetUp();
    // The same five task names that Actor() hands out below, one for each story it adds.
    Runs({"Cook", "Shout", "Hide", "Sleep", "Stare"});
  }

  // Idle → Dinner (Cook) by "isHungry"; Dinner holds a story trigger to
  // "Sleep" and Cook a task trigger to "Shout"; a global trigger to "Alarm".
  ActorContent& Actor(Manager::Actors who = Manager::Actors::Player) {
    ActorContent& c = NewActor(who);
    GraphBuilder& g = Graph(c);
    dinner = g.AddStory("Dinner");
    // The numbers 10 to 50 are step ids. A trigger that exits into a task passes the id along with
    // the name, for example 40 with "Hide" or 10 with "Cook".
    g.Task(10, "Dinner", "Cook");
    g.AddStory("Alarm", StoryState::Global);
    g.Task(20, "Alarm", "Shout");
    g.AddStory("Sleep");
    g.Task(30, "Sleep", "Sleep");
    g.AddStory("Panic", StoryState::Panic);
    g.Task(40, "Panic", "Hide");
    g.AddStory("Ending", StoryState::End);
    g.Task(50, "Ending", "Stare");
    // First in the global list, so tests read its fire count as globalTriggerList[0]->total.
    // Further triggers are added by the tests that need them.
    g.IntoStory(c.globalTriggerList, "isHungry", TT::State, "Global", "Dinner");
    // Comes after the graph is complete, because this is also the level-start reset that
    // OneShotFiresOnceUntilTheNextLevelStart repeats later.
    c.ResetContent();
    return c;
  }

  // Raises isHungry for one pass and lowers it again, which leaves that trigger's total at 1. Left
  // true, it would become valid again once the actor leaves Dinner: in the test where the alarm
  // waits, the earlier Dinner trigger would then be picked before the alarm on the second pass.
  void EnterDinner(ActorContent& c) {
    Graph(c).Property("isHungry")->state = true;
    Pass(c);
    // ASSERT_EQ returns from this helper only, so the calling test goes on after a failure. The
    // macro also requires the helper to return void.
    ASSERT_EQ(c.currentStory, dinner);
    Graph(c).Property("isHungry")->state = false;
  }

  // The Dinner story of the actor built last. Each Actor() call replaces it, so comparing it with
  // currentStory makes sense only for that actor.
  std::shared_ptr<Story> dinner;
};

// The first pass runs while isHungry is false and must leave the idle story in place. EnterDinner
// then makes the second pass, and the total of 1 shows that the empty pass was not counted.
TEST_F(TriggerPass, AValidTriggerEntersItsStoryAndStartsTheMasterTask) {
  ActorContent& c = Actor();
  Pass(c);
  EXPECT_EQ(c.currentStory->title, "IdleStory") << "nothing valid: nothing happens";
  EnterDinner(c);
  EXPECT_EQ(c.currentTask->taskName, "Cook");
  EXPECT_TRUE(dinner->isStarted);
  EXPECT_EQ(ran, (std::vector<std::string>{"Cook"}));
  EXPECT_EQ(c.globalTriggerList[0]->total, 1);
}

// Each case builds a new actor, arranges one situation, raises isHungry and runs one pass. The
// trigger itself is valid in all of them, so a pass without effect can only come from the arranged
// situation.
TEST_F(TriggerPass, StopsAtOnceWhileTheActorCannotTakeANewStory) {
  struct Case {
    const char* name;
    Manager::Actors actor;
    // Runs after the graph is built and before isHungry is raised, so it may move the actor
    // itself, as the "Ending" cases do through UpdateStory.
    std::function<void(TriggerPass&, ActorContent&)> arrange;
    bool fires;
  };
  // Adds an officer so that the wife's cases can vary two facts separately: inside is the state of
  // copInsideApartment, arrived the isStarted flag of ExitElevatorStory. Either one lets her
  // trigger fire during a dialogue. With both false, or with no officer content, the pass holds.
  auto copContent = [](TriggerPass& t, bool inside, bool arrived) {
    ActorContent& cop = *ActorContent::Create(Manager::Actors::Cop, "", t.knowledge->allActorsContent);
    AddActorKnowledge(cop.actorKnowledgeList, "copInsideApartment");
    cop.actorKnowledgeList.back()->state = inside;
    auto story = std::make_shared<Story>();
    story->title = "ExitElevatorStory";
    story->isStarted = arrived;
    cop.storyList.push_back(story);
  };
  const std::vector<Case> cases = {
      {"blocked by another actor", Manager::Actors::Player,
       [](TriggerPass& t, ActorContent& c) { t.services.Of(c).blocked = true; }, false},
      {"action cannot be interrupted", Manager::Actors::Cop,
       [](TriggerPass& t, ActorContent& c) { t.services.Of(c).canInterrupt = false; }, false},
      {"in an ending story", Manager::Actors::Player,
       [](TriggerPass& t, ActorContent& c) { t.engine->UpdateStory(c, "Ending", UpdateStoryType::StoryTrigger); },
       false},
      {"wife in dialogue before the officer is in", Manager::Actors::Wife,
       [&](TriggerPass& t, ActorContent& c) {
         t.services.Of(c).inDialog = true;
         copContent(t, false, false);
       },
       false},
      {"wife in dialogue, no officer content", Manager::Actors::Wife,
       [](TriggerPass& t, ActorContent& c) { t.services.Of(c).inDialog = true; }, false},
      {"wife in dialogue, officer inside", Manager::Actors::Wife,
       [&](TriggerPass& t, ActorContent& c) {
         t.services.Of(c).inDialog = true;
         copContent(t, true, false);
       },
       true},
      {"wife in dialogue, officer leaving the elevator", Manager::Actors::Wife,
       [&](TriggerPass& t, ActorContent& c) {
         t.services.Of(c).inDialog = true;
         copContent(t, false, true);
       },
       true},
      {"player in dialogue", Manager::Actors::Player,
       [](TriggerPass& t, ActorContent& c) { t.services.Of(c).inDialog = true; }, true},
      {"the world ignores blockers and endings", Manager::Actors::World,
       [](TriggerPass& t, ActorContent& c) {
         // The three conditions that stop the player and the officer in the cases above are set
         // together here, and the pass must still leave the end story for Dinner.
         t.services.Of(c).blocked = true;
         t.services.Of(c).canInterrupt = false;
         t.engine->UpdateStory(c, "Ending", UpdateStoryType::StoryTrigger);
       },
       true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Without this the officer added for one of the wife's cases would still be present in the
    // next, and "no officer content" would not test what it says.
    ClearActors();
    ActorContent& c = Actor(tc.actor);
    tc.arrange(*this, c);
    // Read after arrange, because the end-story case has already left IdleStory by then.
    const auto storyBefore = c.currentStory;
    Graph(c).Property("isHungry")->state = true;
    Pass(c);
    EXPECT_EQ(c.globalTriggerList[0]->total, tc.fires ? 1 : 0);
    EXPECT_EQ(c.currentStory == dinner, tc.fires);
    if (!tc.fires) {
      EXPECT_EQ(c.currentStory, storyBefore);
    }
  }
}

// Both triggers are valid in the first pass, but one pass fires only one. The trigger on the
// running task Cook wins although the global one was added before it. After the move to Sleep the
// task Cook no longer runs, so the alarm is the valid trigger that is left. The totals show that
// the loser was not counted.
TEST_F(TriggerPass, TheTriggerOfWhereTheActorIsWinsAndTheOtherWaits) {
  ActorContent& c = Actor();
  EnterDinner(c);
  GraphBuilder& g = Graph(c);
  auto global = g.IntoStory(c.globalTriggerList, "alarm", TT::State, "Global", "Alarm");
  auto onCook = g.IntoStory(g.TaskOf("Cook")->monitorTriggerList, "tired", TT::ActorTask, "Cook", "Sleep");
  g.Property("alarm")->state = true;
  g.Property("tired")->state = true;

  Pass(c);
  EXPECT_EQ(c.currentStory->title, "Sleep");
  EXPECT_EQ(onCook->total, 1);
  EXPECT_EQ(global->total, 0);
  Pass(c);
  EXPECT_EQ(c.currentStory->title, "Alarm") << "the global trigger fires on a later pass";
  EXPECT_EQ(global->total, 1);
}

// The expected order has two ranks. Entries on the current story and the states Panic, End and
// Reaction come before plain Global entries. Within a rank the earlier trigger wins, and the last
// case shows the global list being considered ahead of the story's own list.
TEST_F(TriggerPass, PreferenceOrderAmongSeveralValidTriggers) {
  struct Candidate {
    TT entryType;
    const char* entryName;
    const char* exitStory;
  };
  struct Case {
    const char* name;
    std::vector<Candidate> global;  // all valid in Dinner running Cook
    std::vector<Candidate> story;
    const char* expectedStory;
  };
  const std::vector<Case> cases = {
      {"first of several plain global triggers", {{TT::State, "Global", "Sleep"}, {TT::State, "Global", "Alarm"}}, {},
       "Sleep"},
      {"an urgent state beats an earlier global",
       {{TT::State, "Global", "Sleep"}, {TT::State, "Panic", "Panic"}, {TT::State, "End", "Ending"}}, {}, "Panic"},
      {"a reaction entry is urgent too", {{TT::State, "Global", "Sleep"}, {TT::State, "Reaction", "Alarm"}}, {},
       "Alarm"},
      {"the current story's trigger beats a global one", {{TT::State, "Global", "Sleep"}},
       {{TT::Story, "Dinner", "Alarm"}}, "Alarm"},
      {"an earlier preferred one wins over a later one", {{TT::State, "End", "Ending"}},
       {{TT::Story, "Dinner", "Alarm"}}, "Ending"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    ClearActors();
    ActorContent& c = Actor();
    EnterDinner(c);
    GraphBuilder& g = Graph(c);
    // One counter runs over both lists, so each candidate gets a property of its own. The case
    // with three global triggers uses p0, p1 and p2, and n ends at 3.
    int n = 0;
    for (const auto& cand : tc.global)
      g.IntoStory(c.globalTriggerList, "p" + std::to_string(n++), cand.entryType, cand.entryName, cand.exitStory);
    for (const auto& cand : tc.story)
      g.IntoStory(dinner->monitorTriggerList, "p" + std::to_string(n++), cand.entryType, cand.entryName,
                  cand.exitStory);
    // Raised only when all triggers are in place, so that they compete in the same pass.
    for (int i = 0; i < n; ++i) g.Property("p" + std::to_string(i))->state = true;
    Pass(c);
    EXPECT_EQ(c.currentStory->title, tc.expectedStory);
  }
}

// Both properties stay true throughout. Back in IdleStory the "done" trigger no longer matches its
// entry Dinner, and only the one-shot flag keeps the actor from entering Dinner a second time.
TEST_F(TriggerPass, OneShotFiresOnceUntilTheNextLevelStart) {
  ActorContent& c = Actor();
  c.globalTriggerList[0]->isOneShot = true;
  GraphBuilder& g = Graph(c);
  g.IntoStory(dinner->monitorTriggerList, "done", TT::Story, "Dinner", "IdleStory");
  g.Property("isHungry")->state = true;
  g.Property("done")->state = true;

  Pass(c);
  EXPECT_EQ(c.currentStory, dinner);
  Pass(c);
  EXPECT_EQ(c.currentStory->title, "IdleStory");
  Pass(c);
  EXPECT_EQ(c.currentStory->title, "IdleStory") << "the one-shot trigger is spent";
  EXPECT_EQ(c.globalTriggerList[0]->total, 1);

  // The reset makes the spent one-shot trigger usable again. isHungry is raised once more after
  // it, so the next pass has a valid trigger.
  c.ResetContent();
  g.Property("isHungry")->state = true;
  Pass(c);
  EXPECT_EQ(c.currentStory, dinner);
}

// Asks the filter alone, through GetValidStoryTrigger, and fires nothing, so the actor stays in
// Panic running Hide for all cases. Each trigger is passed in a list of its own and cannot
// influence another. Unless a case changes the trigger, its property is true as wanted, and the
// result depends on entry and exit only.
TEST_F(TriggerPass, WhatMakesATriggerValid) {
  ActorContent& c = Actor();
  EnterDinner(c);
  engine->UpdateStory(c, "Panic", UpdateStoryType::StoryTrigger);
  ASSERT_EQ(c.currentStory->title, "Panic");
  GraphBuilder& g = Graph(c);
  auto& list = c.globalTriggerList;
  list.clear();

  struct Case {
    const char* name;
    std::shared_ptr<StoryTrigger> trigger;
    bool valid;
  };
  // Builds a trigger on the property "on" and empties the global list again; the returned
  // shared_ptr keeps the trigger alive. exitId is given only for exits into a task.
  auto t = [&](TT entry, const std::string& entryName, TT exit, const std::string& exitName, int exitId = 0) {
    auto trigger = g.Trigger(list, "on", entry, entryName, exit, exitName, exitId);
    list.clear();
    return trigger;
  };
  g.Property("on")->state = true;
  auto wrongState = t(TT::State, "Panic", TT::Story, "Sleep");
  // "on" is true, so wanting false fails the condition while entry and exit remain valid.
  wrongState->desiredtargetState = false;
  auto unbound = t(TT::State, "Panic", TT::Story, "Sleep");
  unbound->targetActorProperty.reset();
  auto fact = t(TT::State, "Panic", TT::Story, "Sleep");
  // The property binding is still there and true, but a trigger marked as a fact trigger must not
  // fall back on it when its fact is missing.
  fact->isActorKnowledge = true;
  auto knownFact = std::make_shared<ActorKnowledge>("heardShot");
  knownFact->state = true;
  auto factTrigger = t(TT::State, "Panic", TT::Story, "Sleep");
  // The same mark with a fact that is true. It shows that the case before fails for the missing
  // fact and not for the mark.
  factTrigger->isActorKnowledge = true;
  factTrigger->targetActorKnowledge = knownFact;

  // The state rows describe a rank: while the actor is in Panic, entries for Panic and End pass,
  // while the less urgent Reaction and Global do not. An exit must also lead somewhere else, so
  // the current story and the running step 40 are refused, while step 10 is accepted.
  const std::vector<Case> cases = {
      {"state Panic while panicking", t(TT::State, "Panic", TT::Story, "Sleep"), true},
      {"state End while panicking", t(TT::State, "End", TT::Story, "Sleep"), true},
      {"state Reaction while panicking", t(TT::State, "Reaction", TT::Story, "Sleep"), false},
      {"state Global while panicking", t(TT::State, "Global", TT::Story, "Sleep"), false},
      {"an unknown state name", t(TT::State, "Whatever", TT::Story, "Sleep"), false},
      {"entry is the current story", t(TT::Story, "Panic", TT::Story, "Sleep"), true},
      {"entry is another story", t(TT::Story, "Dinner", TT::Story, "Sleep"), false},
      {"entry is the current task", t(TT::ActorTask, "Hide", TT::Story, "Sleep"), true},
      {"entry is another task", t(TT::ActorTask, "Cook", TT::Story, "Sleep"), false},
      {"exit into the current story", t(TT::State, "Panic", TT::Story, "Panic"), false},
      {"exit into the running task", t(TT::State, "Panic", TT::ActorTask, "Hide", 40), false},
      {"exit into another step", t(TT::State, "Panic", TT::ActorTask, "Cook", 10), true},
      {"target not in the desired state", wrongState, false},
      {"target never bound", unbound, false},
      {"fact trigger without its fact", fact, false},
      {"fact trigger on a known fact", factTrigger, true},
  };
  for (const auto& tc : cases) {
    const StoryTriggerList one = {tc.trigger};
    EXPECT_EQ(engine->GetValidStoryTrigger(c, one).size(), tc.valid ? 1u : 0u) << tc.name;
  }
}

// The exits name the existing story Dinner and isHungry is true, so nothing but the unknown entry
// names holds these triggers back. The messages follow the order of the list.
TEST_F(TriggerPass, AnEntryNamingNothingLogsAtEveryPassAndNeverFires) {
  ActorContent& c = Actor();
  GraphBuilder& g = Graph(c);
  c.globalTriggerList.clear();
  g.IntoStory(c.globalTriggerList, "isHungry", TT::Story, "Brunch", "Dinner");
  g.IntoStory(c.globalTriggerList, "isHungry", TT::ActorTask, "Bake", "Dinner");
  g.Property("isHungry")->state = true;
  for (int pass = 0; pass < 2; ++pass) {
    // Created inside the loop, so each pass is compared with exactly two messages and not with the
    // sum of both passes.
    engine::LogCapture log;
    Pass(c);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GetStoryFromString() ERROR: Story Brunch does not exist",
                                                      "GetTaskFromString() ERROR: Task Bake does not exist"}));
    EXPECT_EQ(c.currentStory->title, "IdleStory");
  }
}

// The first trigger exits into step 10 and never names a story; Dinner becomes current because it
// owns that step. The second trigger exits into a story, and only there is ResetBusyTasks expected
// among the calls.
TEST_F(TriggerPass, AStepExitRunsThatStepAndFiringDropsTheDialogueAssignedStory) {
  ActorContent& c = Actor(Manager::Actors::Wife);
  GraphBuilder& g = Graph(c);
  c.globalTriggerList.clear();
  g.Trigger(c.globalTriggerList, "isHungry", TT::State, "Global", TT::ActorTask, "Cook", 10);
  c.dialogAssignedStory = g.StoryOf("Sleep");
  g.Property("isHungry")->state = true;
  Pass(c);
  EXPECT_EQ(c.currentStory, dinner) << "the step's story becomes current";
  EXPECT_EQ(c.currentTask->taskName, "Cook");
  EXPECT_EQ(c.dialogAssignedStory, nullptr);
  // The check for an empty list comes first because back() must not be called on one.
  EXPECT_TRUE(services.calls.empty() || services.calls.back().find("ResetBusyTasks") == std::string::npos);

  g.IntoStory(c.globalTriggerList, "sleepy", TT::State, "Global", "Sleep");
  g.Property("isHungry")->state = false;
  g.Property("sleepy")->state = true;
  Pass(c);
  EXPECT_EQ(c.currentStory->title, "Sleep");
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "ResetBusyTasks(Sleep)"), services.calls.end())
      << "the wife's waiting tasks let go when a trigger moves her to another story";
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

// With services unset, the engine has to read activePlayerAction from the wife's own executor.
// isHungry stays true over both passes, so the change from InDialog to Idle is the only difference
// between being held and entering Dinner. There is no officer content here, which would otherwise
// lift the hold.
TEST_F(TriggerPass, WithoutAnExecutorLinkTheWifesDialogueStateComesFromHerExecutor) {
  engine->services = nullptr;
  ActorContent& c = Actor(Manager::Actors::Wife);
  engine::GameObject* wifeObject = engine::GameObject::Create("ACTOR_WIFE");
  auto* executor = wifeObject->AddComponent<Player_Interactions>();
  c.playerInteractions = executor;
  executor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  Graph(c).Property("isHungry")->state = true;
  Pass(c);
  EXPECT_EQ(c.currentStory->title, "IdleStory") << "held while she talks";
  executor->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  Pass(c);
  EXPECT_EQ(c.currentStory, dinner);
}

}  // namespace
}  // namespace tasktest
