// Binding the actors' content to their story scripts by name: task methods,
// facts, property slots, stories and trigger targets, and the list of all facts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/core/StringCompare.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsTasks.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"

namespace {

// A small story script of the test's own: what a script offers the binding.
struct TestScript {
  // The name given here is what the binding's log lines call the script, as in "Story_Wife does
  // not contain graphML story LostStory".
  explicit TestScript(std::string kind) : registry(std::move(kind)) {}
  StoryScriptRegistry registry;
  std::vector<std::string> ran;
  // Facts exist before binding, and the registry takes the pointers themselves. Their names are
  // chosen so that sorting shows: zFact is registered first but has to come out second.
  std::shared_ptr<ActorKnowledge> zFact = std::make_shared<ActorKnowledge>();
  std::shared_ptr<ActorKnowledge> aFact = std::make_shared<ActorKnowledge>();
  // Stays null until Bind(). The registry keeps hold of this slot rather than of a record, so the
  // binding can put a record into it and the test sees the result here.
  std::shared_ptr<ActorProperty> isCooking;
  // Unlike the property slot, story members exist beforehand: the binding copies an imported
  // story's contents into them, and the pointer stays the same.
  std::shared_ptr<Story> IdleStory = std::make_shared<Story>();
  std::shared_ptr<Story> DinnerStory = std::make_shared<Story>();
};

// With onFact the trigger's name is looked up among the facts of owner, otherwise among the
// properties of the actor that has the trigger. Entry and exit are fixed, which lets the tests
// predict the end of a trigger's error text.
std::shared_ptr<StoryTrigger> AddTrigger(StoryTriggerList& list, const std::string& name, bool onFact = false,
                                         Manager::Actors owner = Manager::Actors::None) {
  auto trigger = std::make_shared<StoryTrigger>();
  trigger->name = name;
  trigger->isActorKnowledge = onFact;
  trigger->targetActorKnowledgeActor = owner;
  trigger->entryType = StoryTriggerType::State;
  trigger->entryName = "Global";
  trigger->exitType = StoryTriggerType::Story;
  trigger->exitName = "DinnerStory";
  list.push_back(trigger);
  return trigger;
}

// storeAndUpdate is set so that a test can see a field besides the title being copied into the
// script's member.
std::shared_ptr<Story> AddStory(ActorContent& content, const std::string& title) {
  auto story = std::make_shared<Story>();
  story->title = title;
  story->storeAndUpdate = true;
  content.storyList.push_back(story);
  return story;
}

class ContentBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    knowledge = engine::GameObject::Create("ContentManager")->AddComponent<Knowledge_Manager>();
    // The lambda writes into this fixture's own wifeScript, so a test can call the bound task and
    // read from ran which method it reached.
    wifeScript.registry.AddKnowledge("zFact", wifeScript.zFact)
        .AddKnowledge("aFact", wifeScript.aFact)
        .AddProperty("isCooking", wifeScript.isCooking)
        .AddStory("IdleStory", wifeScript.IdleStory)
        .AddStory("DinnerStory", wifeScript.DinnerStory)
        .AddTask("DoCook", [this] { wifeScript.ran.push_back("Cook"); });
    // The registered name counts, not the member's: "copFact" leads to the member zFact. This also
    // keeps it apart from the wife's zFact in the sorted list of all facts.
    copScript.registry.AddKnowledge("copFact", copScript.zFact);
    // Create() also enters the record in allActorsContent, which is what Bind() works through. The
    // order of these three calls is therefore the binding order: player, wife, cop.
    player = ActorContent::Create(Manager::Actors::Player, "Story_Player.graphml", knowledge->allActorsContent);
    wife = ActorContent::Create(Manager::Actors::Wife, "Story_Wife.graphml", knowledge->allActorsContent);
    cop = ActorContent::Create(Manager::Actors::Cop, "Story_Cop.graphml", knowledge->allActorsContent);
  }
  void TearDown() override { runtime.reset(); }

  // Hands the manager a lookup from actor to script registry. Tests fill the content and add
  // registry entries before calling it. Actors outside the three cases get nullptr, which the
  // manager logs as a missing script.
  void Bind() {
    knowledge->BuildAllActorDynamicContent([this](Manager::Actors actor) -> StoryScriptRegistry* {
      switch (actor) {
        case Manager::Actors::Player: return &playerScript.registry;
        case Manager::Actors::Wife: return &wifeScript.registry;
        case Manager::Actors::Cop: return &copScript.registry;
        default: return nullptr;
      }
    });
  }

  std::unique_ptr<engine::Runtime> runtime;
  Knowledge_Manager* knowledge = nullptr;
  TestScript playerScript{"Story_Player"};
  TestScript wifeScript{"Story_Wife"};
  TestScript copScript{"Story_Cop"};
  std::shared_ptr<ActorContent> player, wife, cop;
};

// The method name is "Do" plus the task name: "Cook" finds the registered "DoCook", while "Sweep"
// would need a "DoSweep" that the wife's script does not have.
TEST_F(ContentBindingTest, TasksAreBoundToTheirDoMethodAndAMissingOneIsLoggedAndLeftUnbound) {
  auto cook = std::make_shared<ActorTask>();
  cook->taskName = "Cook";
  auto sweep = std::make_shared<ActorTask>();
  sweep->taskName = "Sweep";
  sweep->taskAction = [] {};  // whatever it had goes
  wife->taskList = {cook, sweep};
  engine::LogCapture log;
  Bind();
  // Stops the test here if nothing was bound, because calling an empty std::function throws.
  ASSERT_TRUE(cook->taskAction);
  cook->taskAction();
  EXPECT_EQ(wifeScript.ran, std::vector<std::string>{"Cook"});
  EXPECT_FALSE(sweep->taskAction);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "DefineActorTaskListMethods() ERROR: Wife could not find method DoSweep."));
}

// After binding, the content's story list holds the script's own Story objects in place of the
// imported ones, so content and script work on the same story.
TEST_F(ContentBindingTest, StoriesAreCopiedIntoTheScriptsMembersAndAStoryWithoutMemberIsDropped) {
  const auto imported = AddStory(*wife, "DinnerStory");
  AddTrigger(imported->monitorTriggerList, "isCooking");
  AddStory(*wife, "LostStory");
  AddStory(*wife, "IdleStory");
  engine::LogCapture log;
  Bind();
  // Three stories went in and LostStory fell out. The remaining two keep the order of the import,
  // Dinner before Idle, although the script registered them the other way round.
  ASSERT_EQ(wife->storyList.size(), 2u);
  EXPECT_EQ(wife->storyList[0], wifeScript.DinnerStory);
  EXPECT_EQ(wife->storyList[1], wifeScript.IdleStory);
  EXPECT_EQ(wifeScript.DinnerStory->title, "DinnerStory");
  EXPECT_TRUE(wifeScript.DinnerStory->storeAndUpdate);
  // Compares lists of shared pointers: the script's story holds the very trigger objects that were
  // imported, not clones of them.
  EXPECT_EQ(wifeScript.DinnerStory->monitorTriggerList, imported->monitorTriggerList);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "PairActorStoryVariables(): ERROR: Story_Wife does not contain graphML story LostStory"));
  // Opened after Bind(), so HasErrors() speaks for the lookup of the dropped story and not for the
  // binding.
  engine::LogCapture lookup;
  EXPECT_EQ(ToolsTasks::GetStoryFromString("LostStory", wife->storyList), nullptr);
  EXPECT_TRUE(lookup.HasErrors());
}

// Slot, content list and trigger must all point to one record. A copy in any of the three places
// would let a script change a state that the triggers never see.
TEST_F(ContentBindingTest, APropertySlotSharesTheContentsRecord) {
  auto cooking = ActorProperty::Create("isCooking", wife->storyActorPropertyList);
  ActorProperty::Create("isUnknown", wife->storyActorPropertyList);
  const auto trigger = AddTrigger(wife->globalTriggerList, "isCooking");
  engine::LogCapture log;
  Bind();
  EXPECT_EQ(wifeScript.isCooking, cooking);
  EXPECT_EQ(trigger->targetActorProperty, cooking);
  // Writes through the script's slot and reads back through the trigger, the way a rule's change
  // has to reach the story.
  wifeScript.isCooking->state = true;
  EXPECT_TRUE(trigger->targetActorProperty->state);
  // The property without a slot stays in the content.
  EXPECT_EQ(wife->storyActorPropertyList.size(), 2u);
  // The list is compared as a whole, so it also shows that the matched property and its trigger
  // log no error.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "PairActorTriggerVariables(): ERROR: Story_Wife does not contain graphML actorProperty "
                              "isUnknown (did you Build STATIC content with latest changes?)"});
}

// The script's rules write through every slot each frame, graph or not.
TEST_F(ContentBindingTest, ASlotTheGraphLacksGetsARecordOfItsOwnAndOneWarningPerScript) {
  // The registry refers to these local pointers, and Bind() fills them in, so they must still be
  // in scope when it runs.
  std::shared_ptr<ActorProperty> isHiding, isSinging;
  wifeScript.registry.AddProperty("isHiding", isHiding).AddProperty("isSinging", isSinging);
  const auto cooking = ActorProperty::Create("isCooking", wife->storyActorPropertyList);
  engine::LogCapture log;
  Bind();
  EXPECT_EQ(wifeScript.isCooking, cooking) << "a graph property is still the graph's record";
  ASSERT_TRUE(isHiding && isSinging);
  EXPECT_EQ(isHiding->name, "isHiding");
  // Two missing properties must not share one stand-by record, or setting one state would change
  // the other.
  EXPECT_NE(isHiding, isSinging);
  EXPECT_EQ(wife->storyActorPropertyList, ActorPropertyList{cooking}) << "the records belong to no graph";
  isHiding->state = true;  // a rule writes through it
  // Both names go into a single warning. The opposite case, a graph property without a slot in the
  // script, is logged as an error instead.
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                "Story_Wife: graph properties missing from the story graph: isHiding, isSinging"});
  EXPECT_TRUE(log.Errors().empty());
}

// Targets can be resolved only once the facts of all actors are bound. The player's trigger looks
// ahead to the wife, the cop's looks back to her, and the last one stays with its own actor.
// Between them they cover the global, story and task trigger lists.
TEST_F(ContentBindingTest, TriggersReachAnotherActorsFactsWhateverTheActorsOrder) {
  // The player's record is bound first, before the wife's facts exist.
  const auto onWifeFromPlayer = AddTrigger(player->globalTriggerList, "aFact", true, Manager::Actors::Wife);
  const auto story = AddStory(*cop, "IdleStory");
  // Without this entry Bind() would drop the cop's story from the list, as it does with any story
  // the script has no member for.
  copScript.registry.AddStory("IdleStory", copScript.IdleStory);
  const auto onWifeFromCop = AddTrigger(story->monitorTriggerList, "zFact", true, Manager::Actors::Wife);
  auto task = std::make_shared<ActorTask>();
  task->taskName = "Idle";
  cop->taskList.push_back(task);
  copScript.registry.AddTask("DoIdle", [] {});
  const auto onOwnFact = AddTrigger(task->monitorTriggerList, "copFact", true, Manager::Actors::Cop);
  Bind();
  EXPECT_EQ(onWifeFromPlayer->targetActorKnowledge, wifeScript.aFact);
  EXPECT_EQ(onWifeFromCop->targetActorKnowledge, wifeScript.zFact);
  // The name "copFact" leads to the cop's member zFact, a different record from the wife's zFact
  // checked above.
  EXPECT_EQ(onOwnFact->targetActorKnowledge, copScript.zFact);
}

// Three triggers give four errors. The cop has a record but no such fact: one line. The father has
// no record at all: one line for his missing list and one for the fact. The unknown property gives
// the last line.
TEST_F(ContentBindingTest, TriggersWithoutTargetAreLoggedWithTheirEntryAndExit) {
  AddTrigger(wife->globalTriggerList, "noFact", true, Manager::Actors::Cop);
  AddTrigger(wife->globalTriggerList, "fatherFact", true, Manager::Actors::Father);
  AddTrigger(wife->globalTriggerList, "noProperty");
  engine::LogCapture log;
  Bind();
  // Made up of the entry and exit that AddTrigger() sets: "Global" of type State and "DinnerStory"
  // of type Story. The comparison is exact, so the punctuation counts as well.
  const std::string tail = " (entryName: Global[State] - exitName - DinnerStory[Story] )";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "ERROR: Story_Wife could not find ActorKnowledge [Cop] noFact from TRIGGER!" + tail,
                              "ERROR: Story_Wife could not find actorKnowledgeList for Father with knowledge "
                              "fatherFact!" + tail,
                              "ERROR: Story_Wife could not find ActorKnowledge [Father] fatherFact from TRIGGER!" + tail,
                              "ERROR: Story_Wife could not find ActorProperty: noProperty from TRIGGER!" + tail,
                          }));
}

TEST_F(ContentBindingTest, FactsAreTheScriptsNamedAfterTheirMembersAndAllFactsAreSortedWithoutTrophies) {
  // A script can also supply its facts through a builder function, which Bind() calls with the
  // list to fill. The two restart facts are added by kind and get their names from it, such as
  // "restartDay".
  playerScript.registry.buildActorKnowledge = [](ActorKnowledgeList& list) {
    AddActorKnowledge(list, "playerFact");
    AddActorKnowledge(list, KnowledgeType::RestartDay);
    AddActorKnowledge(list, KnowledgeType::RestartShotByCop);
  };
  playerScript.registry.buildActorTrophyList = [](ActorKnowledgeList& list) {
    AddActorKnowledge(list, KnowledgeType::Trophy, "trophyBeAlone", 80);
  };
  // What the content had before is replaced by the script's own records.
  AddActorKnowledge(wife->actorKnowledgeList, "stale");
  Bind();

  // The stale fact is gone, and the two registered ones are in name order, not in the order of
  // registration.
  ASSERT_EQ(wife->actorKnowledgeList.size(), 2u);
  EXPECT_EQ(wife->actorKnowledgeList[0], wifeScript.aFact);
  EXPECT_EQ(wife->actorKnowledgeList[1], wifeScript.zFact);
  // The record was created without a name or an owner; the binding takes the name from the
  // registry entry and the owner from the actor whose content it is.
  EXPECT_EQ(wifeScript.aFact->name, "aFact");
  EXPECT_EQ(wifeScript.aFact->actorParent, Manager::Actors::Wife);
  EXPECT_EQ(copScript.zFact->actorParent, Manager::Actors::Cop);
  EXPECT_EQ(player->actorTrophyList.at(0)->actorParent, Manager::Actors::Player);

  std::vector<std::string> names;
  for (const auto& fact : knowledge->allActorKnowledge) names.push_back(fact->name);
  // One list across the three actors, sorted by name without regard to the owner. The player's
  // trophyBeAlone is left out although it is in his trophy list.
  EXPECT_EQ(names, (std::vector<std::string>{"aFact", "copFact", "playerFact", "restartDay", "restartShotByCop",
                                             "zFact"}));
  // restartDay is among all facts but not here: the day counter is not taken for a cause of a
  // restart.
  ASSERT_EQ(knowledge->allRestartKnowledgeList.size(), 1u);
  EXPECT_EQ(knowledge->allRestartKnowledgeList[0]->name, "restartShotByCop");
}

// The lookup in Bind() has no case for the father and returns nullptr. His facts are then kept,
// not replaced as the wife's are, and still get their owner.
TEST_F(ContentBindingTest, AnActorWithoutScriptIsLoggedAndItsFactsStillGetTheirOwner) {
  const auto father = ActorContent::Create(Manager::Actors::Father, "Story_Father.graphml", knowledge->allActorsContent);
  AddActorKnowledge(father->actorKnowledgeList, "fatherFact");
  engine::LogCapture log;
  Bind();
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"BuildAllActorDynamicContent() ERROR: no story script was found for Father!"});
  EXPECT_EQ(father->actorKnowledgeList[0]->actorParent, Manager::Actors::Father);
}

TEST_F(ContentBindingTest, StaticContentIsOneRecordPerActorFilledFromItsGraphInOrder) {
  // A leftover that must not survive: the static build starts again from empty records, also for
  // the three that SetUp() has already made.
  AddActorKnowledge(wife->actorKnowledgeList, "fromAnEarlierBuild");
  std::vector<std::string> imported;
  // Takes the place of the graph import and notes which file is read into which record, so the
  // test needs no story files.
  knowledge->createActorStoryFromGraphMLFile = [&](const std::string& file, ActorContent& record) {
    imported.push_back(file + ":" + record.name);
  };
  knowledge->BuildAllActorStaticContent();
  EXPECT_EQ(imported, (std::vector<std::string>{"Story_Player.graphml:Player", "Story_Wife.graphml:Wife",
                                                "Story_Cop.graphml:Cop", "Story_Father.graphml:Father",
                                                "Story_World.graphml:World"}));
  ASSERT_EQ(knowledge->allActorsContent.size(), 5u);
  // Index 1 is the wife's record, following the import order above.
  EXPECT_TRUE(knowledge->allActorsContent[1]->actorKnowledgeList.empty());
}

// The game's own scripts on the content object.
class StoryScriptTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{}); }
  void TearDown() override { runtime.reset(); }
  std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(StoryScriptTablesTest, ThePlayersCatalogueIsSortedByNameWithItsKindsAndPulseFacts) {
  auto* script = engine::GameObject::Create("ContentManager")->AddComponent<Story_Player>();
  ActorKnowledgeList facts;
  ActorKnowledgeList trophies;
  script->BuildActorKnowledge(facts);
  script->BuildActorTrophyList(trophies);
  EXPECT_EQ(facts.size(), 94u + 22u);
  EXPECT_EQ(trophies.size(), 22u);
  // Compares neighbours, starting with the second fact. A name that occurs twice would fail too,
  // since neither of two equal names is less than the other.
  for (std::size_t i = 1; i < facts.size(); ++i)
    EXPECT_TRUE(engine::StringCompare::LessInvariant(facts[i - 1]->name, facts[i]->name)) << facts[i]->name;
  int pulses = 0;
  for (const auto& fact : facts) pulses += fact->resetState ? 1 : 0;
  EXPECT_EQ(pulses, 18);
  // The kinds lie among the facts.
  const auto at = [&](const std::string& name) {
    for (std::size_t i = 0; i < facts.size(); ++i)
      if (facts[i]->name == name) return i;
    // The size stands for "not found", one past the last valid index.
    return facts.size();
  };
  EXPECT_LT(at("restartBeAlone"), at("restartBeatUp"));
  // The list and the script's member share one record, so a grant through the member shows in the
  // list.
  EXPECT_EQ(facts[at("restartBeatUp")], script->restartBeatUp);
  EXPECT_EQ(script->restartBeatUp->restartKnowledgeType, KnowledgeType::RestartBeatUp);
  EXPECT_TRUE(script->stabbedMira->resetState);
  // Before a grant, a trophy's total already holds its points. The series trophies and their
  // single paintings are separate records with points of their own.
  EXPECT_EQ(script->trophyGrowAllFlowers->total, 100);
  EXPECT_EQ(script->trophyPaintingKitchen_02->total, 0);
  EXPECT_EQ(script->trophyPaintingKitchen->restartKnowledgeType, KnowledgeType::Trophy);

  // The save game's plain copies come out the same.
  std::vector<ActorKnowledge> copies;
  // This overload fills a vector of plain values and needs no component. Names, pulse flags and
  // kinds have to match at the same index, hence the size check before the loop.
  Story_Player::BuildActorKnowledge(copies);
  ASSERT_EQ(copies.size(), facts.size());
  for (std::size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(copies[i].name, facts[i]->name);
    EXPECT_EQ(copies[i].resetState, facts[i]->resetState);
    EXPECT_EQ(copies[i].restartKnowledgeType, facts[i]->restartKnowledgeType);
  }
}

TEST_F(StoryScriptTablesTest, TheWifesTableBindsHerOwnRecordsByName) {
  auto* script = engine::GameObject::Create("ContentManager")->AddComponent<Story_Wife>();
  StoryScriptRegistry& table = script->GetStoryScriptRegistry();
  ActorKnowledgeList facts;
  // Fills the empty list from the script's table alone, without a manager component or a story
  // graph.
  Knowledge_Manager::PairActorKnowledgeVariables(facts, table);
  EXPECT_EQ(facts.size(), 102u);
  EXPECT_EQ(facts.front()->name, "afraidAboutMoney");
  EXPECT_EQ(script->heardAboutCop->name, "heardAboutCop");
  ASSERT_NE(table.FindStoryMember("IdleStory"), nullptr);
  // The table returns the address of the script's member; dereferencing it must give the same
  // story object.
  EXPECT_EQ(*table.FindStoryMember("IdleStory"), script->IdleStory);
  ASSERT_NE(table.FindPropertySlot("tomasInsideToilet"), nullptr);
  // Names are matched with regard to case.
  EXPECT_EQ(table.FindPropertySlot("tomasinsidetoilet"), nullptr);
  // Task methods are stored under their full name with the "Do" in front, so the bare task name
  // finds nothing.
  EXPECT_NE(table.FindTaskMethod("DoIdleTask"), nullptr);
  EXPECT_EQ(table.FindTaskMethod("IdleTask"), nullptr);
}

// A property that the script creates itself is left out of the table; otherwise the binding could
// replace its record with another.
TEST_F(StoryScriptTablesTest, PropertiesTheScriptMakesItselfAreNotBound) {
  engine::GameObject* object = engine::GameObject::Create("ContentManager");
  StoryScriptRegistry& cop = object->AddComponent<Story_Cop>()->GetStoryScriptRegistry();
  EXPECT_EQ(cop.FindPropertySlot("isInterrogatingTomas"), nullptr);
  EXPECT_NE(cop.FindPropertySlot("tomasInSight"), nullptr);
  Story_World* world = object->AddComponent<Story_World>();
  std::shared_ptr<ActorProperty>* start = world->GetStoryScriptRegistry().FindPropertySlot("startRestartDayNew");
  ASSERT_NE(start, nullptr);
  // The slot is the member itself and not a copy of the pointer, so what the binding stores there
  // is what the script uses.
  EXPECT_EQ(start, &world->startRestartDayNew);
  EXPECT_EQ(world->GetStoryScriptRegistry().FindPropertySlot("worldTimeStarted"), nullptr);
}

}  // namespace
