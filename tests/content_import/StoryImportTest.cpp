// The story-graph import: the records one graph gives, the entry and exit of
// triggers, the content rules and their reports, and a pass of the task
// engine over imported content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphTestDocs.h"
#include "content_import/TaskImporter.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/StoryScriptRegistry.h"
#include "narrative/Task_Manager.h"
#include "narrative/ToolsTasks.h"

namespace {

using graphtest::TestEdge;
using graphtest::TestNode;

// Used as the name of the content and as the file name for the import, and the rule tests look for
// it in the error lines.
constexpr char kFile[] = "Story_Test.graphml";

// What one import leaves behind. The content is created with the struct, so it is not null even if
// the graph text could not be read, and the shared pointer lets the last test hand the same record
// to the Knowledge_Manager.
struct Imported {
  std::shared_ptr<ActorContent> content = std::make_shared<ActorContent>(Manager::Actors::World, kFile);
  std::vector<std::string> errors;
};

Imported Import(const std::vector<TestNode>& nodes, const std::vector<TestEdge>& edges) {
  Imported result;
  std::string error;
  std::unique_ptr<Graphml> document = Graphml::LoadFromText(graphtest::MakeGraph(nodes, edges), &error);
  // ASSERT_TRUE needs a function that returns void, so the failure is recorded with EXPECT_TRUE
  // and the function leaves by hand. The caller then gets empty content.
  EXPECT_TRUE(document) << error;
  if (!document) return result;
  // Opened after the text is parsed, so the errors are those of the story import alone.
  engine::LogCapture capture;
  TaskImporter importer;
  importer.CreateActorStoryFromGraphDocument(*document, kFile, *result.content);
  result.errors = capture.Errors();
  // The flag is static and outlives this call. Clearing it lets the next test start without what
  // the broken graphs of this one may have left in it.
  ToolsImporter::foundErrors = false;
  return result;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
  // An empty list gives false, so a test that expects a report fails when nothing was logged, and
  // a test that expects none passes.
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Finds a step by its node id: n5 in a graph is id 5 here. The pointer belongs to the content and
// is valid as long as the Imported lives; an id without a step gives null.
const StoryStep* Step(const ActorContent& c, int id) {
  for (const auto& s : c.storyStepList)
    if (s->id == id) return s.get();
  return nullptr;
}

// The titles keep the order of the list, so comparing them also checks how the import sorted the
// stories.
std::vector<std::string> Titles(const StoryList& stories) {
  std::vector<std::string> titles;
  for (const auto& s : stories) titles.push_back(s->title);
  return titles;
}

// An actor that idles, and on the state "Panic" hides; hiding checks the door
// and waits behind it (then returns) or runs.
//
//   Global -> IdleStory -> IdleTask          IdleStory: wifeScreams (a fact of the wife) -> WaitTask
//   Panic -> heardShot -> HideStory -> HideTask -> doorIsLocked? TRUE WaitTask -> Exit, FALSE RunTask
//                                      HideTask: sawCop -> RunTask
const std::vector<TestNode> kHideNodes = {
    {"n0", "State", "Global", {}},
    {"n1", "State", "Panic", {}},
    {"n2", "Story", "IdleStory", {}},
    {"n3", "ActorTask", "IdleTask", {}},
    {"n4", "Story", "HideStory", {{"StoreUpdate", "true"}}},
    {"n5", "ActorTask", "HideTask", {{"isReset", "true"}}},
    {"n6", "Trigger", "heardShot", {{"oneShot", "true"}}},
    {"n7", "ActorPropertySplit", "doorIsLocked", {}},
    {"n8", "ActorTask", "WaitTask", {}},
    {"n9", "ActorTask", "RunTask", {}},
    {"n10", "Trigger", "sawCop&#10;false", {}},
    {"n11", "Trigger", "wifeScreams", {{"isActorKnowledge", "true"}, {"selectedActor", "Wife"}}},
    {"n12", "ExitStory", "Exit", {}},
};
// The third field is the edge label, and here the two edges out of the split n7 have one. WaitTask
// can be reached from both stories, through the split and through wifeScreams, and RunTask both
// through the split and through sawCop.
const std::vector<TestEdge> kHideEdges = {
    {"n0", "n2", {}},  {"n2", "n3", {}},  {"n1", "n6", {}},       {"n6", "n4", {}},        {"n4", "n5", {}},
    {"n5", "n7", {}},  {"n7", "n8", "TRUE"}, {"n7", "n9", "FALSE"}, {"n5", "n10", {}},     {"n10", "n9", {}},
    {"n2", "n11", {}}, {"n11", "n8", {}}, {"n8", "n12", {}},
};

TEST(StoryImport, AGraphGivesItsStoriesStepsTasksTriggersAndProperties) {
  const Imported imported = Import(kHideNodes, kHideEdges);
  const ActorContent& c = *imported.content;
  // Checked first, because a reported rule would explain the differences further down. The nodes
  // and edges above are meant to break no content rule.
  EXPECT_TRUE(imported.errors.empty()) << Joined(imported.errors);

  // Properties: the triggers and splits that do not watch a fact, sorted.
  std::vector<std::string> properties;
  for (const auto& p : c.storyActorPropertyList) properties.push_back(p->name);
  // Compared in sorted order: heardShot is n6 and doorIsLocked n7, yet doorIsLocked comes first.
  // wifeScreams is missing because it is marked isActorKnowledge.
  EXPECT_EQ(properties, (std::vector<std::string>{"doorIsLocked", "heardShot", "sawCop"}));

  // The global list holds the state entries only.
  ASSERT_EQ(c.globalTriggerList.size(), 1u);
  const StoryTrigger& heardShot = *c.globalTriggerList[0];
  EXPECT_EQ(heardShot.name, "heardShot");
  EXPECT_TRUE(heardShot.isOneShot);
  // The label of heardShot has no second line, and the wanted state is then true. The label of
  // sawCop has the second line "false" and gives the opposite.
  EXPECT_TRUE(heardShot.desiredtargetState);
  EXPECT_EQ(heardShot.entryType, StoryTriggerType::State);
  EXPECT_EQ(heardShot.entryName, "Panic");
  EXPECT_EQ(heardShot.exitType, StoryTriggerType::Story);
  EXPECT_EQ(heardShot.exitName, "HideStory");
  EXPECT_EQ(heardShot.exitId, 4);

  // Sorted by title, not by node: HideStory is n4 and IdleStory n2. The indices 0 and 1 below rely
  // on this order, hence the ASSERT.
  ASSERT_EQ(Titles(c.storyList), (std::vector<std::string>{"HideStory", "IdleStory"}));
  const Story& hide = *c.storyList[0];
  EXPECT_EQ(hide.parentState, StoryState::Panic) << "through its one trigger up to the state";
  EXPECT_TRUE(hide.storeAndUpdate);
  ASSERT_TRUE(hide.masterStoryStep);
  // Pointers are compared, so a copy of the step with equal fields would fail.
  EXPECT_EQ(hide.masterStoryStep.get(), Step(c, 5)) << "the master step is the actor's own step record";
  // heardShot leads into HideStory but does not hang under it. A story's list holds the triggers
  // that are its children, as wifeScreams is for IdleStory.
  EXPECT_TRUE(hide.monitorTriggerList.empty());

  const Story& idle = *c.storyList[1];
  EXPECT_EQ(idle.parentState, StoryState::Global);
  ASSERT_TRUE(idle.masterStoryStep);
  EXPECT_EQ(idle.masterStoryStep->contentName, "IdleTask");
  ASSERT_EQ(idle.monitorTriggerList.size(), 1u);
  const StoryTrigger& wifeScreams = *idle.monitorTriggerList[0];
  EXPECT_EQ(wifeScreams.entryType, StoryTriggerType::Story);
  EXPECT_EQ(wifeScreams.entryName, "IdleStory");
  EXPECT_TRUE(wifeScreams.isActorKnowledge);
  EXPECT_EQ(wifeScreams.targetActorKnowledgeActor, Manager::Actors::Wife);
  EXPECT_EQ(wifeScreams.exitType, StoryTriggerType::ActorTask);
  // The trigger goes straight to a task, so the exit type is ActorTask and the id is that of
  // WaitTask, n8.
  EXPECT_EQ(wifeScreams.exitId, 8);

  std::vector<std::string> tasks;
  for (const auto& t : c.taskList) tasks.push_back(t->taskName);
  EXPECT_EQ(tasks, (std::vector<std::string>{"HideTask", "IdleTask", "RunTask", "WaitTask"}));
  const ActorTask& hideTask = *c.taskList[0];
  // The link from a task to its step is the node id, so this task and the step with id 5 come from
  // the same node, n5.
  EXPECT_EQ(hideTask.parentStoryStepId, 5);
  EXPECT_TRUE(hideTask.resetTask);
  EXPECT_EQ(hideTask.step, 1);
  ASSERT_EQ(hideTask.monitorTriggerList.size(), 1u);
  const StoryTrigger& sawCop = *hideTask.monitorTriggerList[0];
  EXPECT_EQ(sawCop.name, "sawCop");
  EXPECT_FALSE(sawCop.desiredtargetState) << "the label's second line";
  EXPECT_EQ(sawCop.entryType, StoryTriggerType::ActorTask);
  EXPECT_EQ(sawCop.entryName, "HideTask");
  EXPECT_EQ(sawCop.exitType, StoryTriggerType::ActorTask);
  EXPECT_EQ(sawCop.exitName, "RunTask");
  EXPECT_EQ(sawCop.exitId, 9);
  EXPECT_NE(&sawCop, &heardShot);

  // Steps, sorted by content name, with their successors and branches.
  ASSERT_EQ(c.storyStepList.size(), 6u);
  // The sort ignores case. By plain character codes the capital letters of HideTask and IdleTask
  // would come before the small d.
  EXPECT_EQ(c.storyStepList.front()->contentName, "doorIsLocked");
  const StoryStep* hideStep = Step(c, 5);
  ASSERT_TRUE(hideStep);
  EXPECT_EQ(hideStep->content, StoryStepContent::ActorTask);
  EXPECT_EQ(hideStep->parentStoryName, "HideStory");
  // HideTask has two outgoing edges, to the split n7 and to the trigger sawCop. The split becomes
  // the successor; the trigger went to the monitor list.
  EXPECT_EQ(hideStep->nextStoryStepContent, StoryStepContent::ActorPropertySplit);
  EXPECT_EQ(hideStep->nextStoryStepName, "doorIsLocked");
  EXPECT_EQ(hideStep->nextStoryStepId, 7);
  const StoryStep* split = Step(c, 7);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->actorPropertyName, "doorIsLocked");
  EXPECT_FALSE(split->isActorKnowledge);
  EXPECT_EQ(split->nextStoryStepContent, StoryStepContent::None) << "a split continues through its branches";
  // The labels choose the branch: TRUE on the edge from n7 to n8 gives WaitTask, FALSE on the edge
  // to n9 gives RunTask.
  EXPECT_EQ(split->trueType, StoryStepContent::ActorTask);
  EXPECT_EQ(split->trueName, "WaitTask");
  EXPECT_EQ(split->trueNameId, 8);
  EXPECT_EQ(split->falseType, StoryStepContent::ActorTask);
  EXPECT_EQ(split->falseName, "RunTask");
  EXPECT_EQ(split->falseNameId, 9);
  const StoryStep* wait = Step(c, 8);
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->nextStoryStepContent, StoryStepContent::ExitStory);
  EXPECT_EQ(wait->nextStoryStepId, 12);
  const StoryStep* run = Step(c, 9);
  ASSERT_TRUE(run);
  // RunTask has no outgoing edge, so type and name keep their empty values.
  EXPECT_EQ(run->nextStoryStepContent, StoryStepContent::None);
  EXPECT_EQ(run->nextStoryStepName, "");
  // RunTask has no edge from the story itself. The import finds its story by way of the split and
  // the task in front of it.
  EXPECT_EQ(run->parentStoryName, "HideStory");
  ASSERT_TRUE(Step(c, 12));
  EXPECT_EQ(Step(c, 12)->content, StoryStepContent::ExitStory);
}

TEST(StoryImport, BeatAndDebugNodesAreIgnoredWithTheirEdges) {
  // Starts from a graph that imports without errors, so a difference in the result comes from the
  // three added nodes. Their ids begin at n20 because n0 to n12 are in use.
  std::vector<TestNode> nodes = kHideNodes;
  nodes.push_back({"n20", "Beat", "TheShot", {}});
  nodes.push_back({"n21", "ActorTask", "DebugTask", {{"isDebug", "true"}}});
  nodes.push_back({"n22", "Trigger", "debugTrigger", {{"isDebug", "true"}}});
  // Kept, these edges would give RunTask a successor, HideStory a second
  // master task and IdleStory a second parent.
  std::vector<TestEdge> used = kHideEdges;
  used.push_back({"n9", "n20", {}});
  used.push_back({"n4", "n21", {}});
  used.push_back({"n22", "n2", {}});

  const Imported imported = Import(nodes, used);
  const ActorContent& c = *imported.content;
  EXPECT_TRUE(imported.errors.empty()) << Joined(imported.errors);
  // The same six steps as without the added nodes: DebugTask has given no record although it is an
  // ActorTask.
  EXPECT_EQ(c.storyStepList.size(), 6u);
  EXPECT_EQ(Step(c, 9)->nextStoryStepContent, StoryStepContent::None);
  // A story gets its master step when exactly one task hangs under it. If the edge to DebugTask
  // counted, HideStory would have two and this pointer would be null.
  ASSERT_TRUE(c.storyList[0]->masterStoryStep);
  EXPECT_EQ(c.storyList[0]->masterStoryStep->id, 5);
  EXPECT_EQ(c.globalTriggerList.size(), 1u);
  EXPECT_EQ(c.storyList[1]->parentState, StoryState::Global) << "the debug trigger is no parent of IdleStory";
}

// ---- entry and exit of triggers ------------------------------------------------------------

struct TriggerCase {
  const char* name;
  std::vector<TestNode> extraNodes;  // beside IdleStory/IdleTask (n0, n1) and the trigger n5
  std::vector<TestEdge> edges;
  // Whether the trigger must be found in the global list. With false it has to be in the monitor
  // list of a story or a task.
  bool inGlobalList;
  StoryTriggerType entryType;
  std::string entryName;
  StoryTriggerType exitType;
  std::string exitName;
  // The node id of the exit, or 0 if the trigger has none, as in the case with two children.
  int exitId;
};

class TriggerEntryAndExit : public ::testing::TestWithParam<TriggerCase> {};

const StoryTrigger* FindWatch(const ActorContent& c, bool& inGlobal) {
  // The global list is searched first, so a trigger that stood both there and under a story would
  // be found as global. That is how the test notices one that should be in a story's list alone.
  for (const auto& t : c.globalTriggerList)
    if (t->name == "watch") return inGlobal = true, t.get();
  inGlobal = false;
  for (const auto& s : c.storyList)
    for (const auto& t : s->monitorTriggerList)
      if (t->name == "watch") return t.get();
  for (const auto& task : c.taskList)
    for (const auto& t : task->monitorTriggerList)
      if (t->name == "watch") return t.get();
  return nullptr;
}

TEST_P(TriggerEntryAndExit, FollowTheTriggersParentsAndChildren) {
  const TriggerCase& k = GetParam();
  // The ids n0, n1 and n5 are taken by this base, so the cases number their own nodes from n6.
  std::vector<TestNode> nodes = {{"n0", "Story", "IdleStory", {}},
                                 {"n1", "ActorTask", "IdleTask", {}},
                                 {"n5", "Trigger", "watch", {}}};
  nodes.insert(nodes.end(), k.extraNodes.begin(), k.extraNodes.end());
  std::vector<TestEdge> edges = {{"n0", "n1", {}}};
  edges.insert(edges.end(), k.edges.begin(), k.edges.end());
  // The errors are not looked at. Some cases break a content rule on purpose, such as a trigger
  // with two parents, and the point is what the trigger record still holds.
  const Imported imported = Import(nodes, edges);
  bool inGlobal = false;
  const StoryTrigger* trigger = FindWatch(*imported.content, inGlobal);
  ASSERT_TRUE(trigger);
  EXPECT_EQ(inGlobal, k.inGlobalList);
  EXPECT_EQ(trigger->entryType, k.entryType);
  EXPECT_EQ(trigger->entryName, k.entryName);
  EXPECT_EQ(trigger->exitType, k.exitType);
  EXPECT_EQ(trigger->exitName, k.exitName);
  EXPECT_EQ(trigger->exitId, k.exitId);
}

// S gets its one master task T through the edge from n6 to n7 that the cases add. The pair gives a
// trigger a story to enter besides IdleStory.
const TestNode kStoryS = {"n6", "Story", "S", {}};
const TestNode kTaskT = {"n7", "ActorTask", "T", {}};

// The parent decides the entry and the child the exit. No parent counts as the state Global; two
// parents give a state with an empty name, still in the global list. A split as child is entered
// like a task, so isDark gives ActorTask and 8. A trigger as child gives a State exit with the
// child's name and id. With two children no exit is picked: the type stays Story, the name is ""
// and the id 0.
INSTANTIATE_TEST_SUITE_P(
    StoryImport, TriggerEntryAndExit,
    ::testing::Values(
        TriggerCase{"NoParentIsGlobal", {kStoryS, kTaskT}, {{"n5", "n6", {}}, {"n6", "n7", {}}},
                    true, StoryTriggerType::State, "Global", StoryTriggerType::Story, "S", 6},
        TriggerCase{"UnderTheStatePanic", {{"n8", "State", "Panic", {}}, kStoryS, kTaskT},
                    {{"n8", "n5", {}}, {"n5", "n6", {}}, {"n6", "n7", {}}},
                    true, StoryTriggerType::State, "Panic", StoryTriggerType::Story, "S", 6},
        TriggerCase{"UnderAStoryOnlyInItsList", {kStoryS, kTaskT},
                    {{"n0", "n5", {}}, {"n5", "n6", {}}, {"n6", "n7", {}}},
                    false, StoryTriggerType::Story, "IdleStory", StoryTriggerType::Story, "S", 6},
        TriggerCase{"UnderATaskIntoAStep", {kStoryS, kTaskT, {"n9", "ActorTask", "U", {}}},
                    {{"n6", "n7", {}}, {"n7", "n5", {}}, {"n5", "n9", {}}, {"n7", "n9", {}}},
                    false, StoryTriggerType::ActorTask, "T", StoryTriggerType::ActorTask, "U", 9},
        TriggerCase{"SeveralParentsGiveANamelessState",
                    {{"n8", "State", "Panic", {}}, {"n9", "State", "End", {}}, kStoryS, kTaskT},
                    {{"n8", "n5", {}}, {"n9", "n5", {}}, {"n5", "n6", {}}, {"n6", "n7", {}}},
                    true, StoryTriggerType::State, "", StoryTriggerType::Story, "S", 6},
        TriggerCase{"ATriggerChildGivesAStateExit", {{"n8", "Trigger", "other", {}}},
                    {{"n5", "n8", {}}, {"n8", "n0", {}}},
                    true, StoryTriggerType::State, "Global", StoryTriggerType::State, "other", 8},
        TriggerCase{"IntoASplit",
                    {{"n8", "ActorPropertySplit", "isDark", {}}},
                    {{"n5", "n8", {}}},
                    true, StoryTriggerType::State, "Global", StoryTriggerType::ActorTask, "isDark", 8},
        TriggerCase{"TwoChildrenGiveNoExit", {kStoryS, kTaskT},
                    {{"n5", "n6", {}}, {"n5", "n0", {}}, {"n6", "n7", {}}},
                    true, StoryTriggerType::State, "Global", StoryTriggerType::Story, "", 0}),
    [](const ::testing::TestParamInfo<TriggerCase>& param) { return std::string(param.param.name); });

TEST(StoryImport, StoryStates) {
  // A story without parents is Global; under a node with two parents, Null.
  const Imported imported = Import(
      {{"n0", "Story", "IdleStory", {}},
       {"n1", "ActorTask", "IdleTask", {}},
       {"n2", "State", "Reaction", {}},
       {"n3", "State", "End", {}},
       {"n4", "Trigger", "both", {}},
       {"n5", "Story", "Torn", {}},
       {"n6", "ActorTask", "TornTask", {}},
       {"n7", "Trigger", "ends", {}},
       {"n8", "Story", "Ending", {}},
       {"n9", "ActorTask", "EndingTask", {}}},
      {{"n0", "n1", {}}, {"n2", "n4", {}}, {"n3", "n4", {}}, {"n4", "n5", {}}, {"n5", "n6", {}},
       {"n3", "n7", {}}, {"n7", "n8", {}}, {"n8", "n9", {}}});
  const ActorContent& c = *imported.content;
  ASSERT_EQ(Titles(c.storyList), (std::vector<std::string>{"Ending", "IdleStory", "Torn"}));
  // Ending is reached from the state n3 through the trigger n7, and the story takes the state
  // above its trigger.
  EXPECT_EQ(c.storyList[0]->parentState, StoryState::End);
  EXPECT_EQ(c.storyList[1]->parentState, StoryState::Global);
  // Torn hangs under the trigger n4, which has the states Reaction and End as parents. Neither is
  // chosen.
  EXPECT_EQ(c.storyList[2]->parentState, StoryState::Null);
}

// ---- content rules -------------------------------------------------------------------------

struct RuleCase {
  // Becomes the last part of the gtest name, so it must be unique in the table and made of letters
  // and digits.
  const char* name;
  std::vector<TestNode> nodes;  // beside IdleStory (n0) and IdleTask (n1)
  std::vector<TestEdge> edges;
  // Each expected in some error line.
  std::vector<std::string> reports;
};

class ContentRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContentRules, AreReportedWithTheFileAndTheNode) {
  const RuleCase& k = GetParam();
  // The base graph has the IdleStory and IdleTask that the rules ask for, so a case needs just the
  // nodes that break its own rule.
  std::vector<TestNode> nodes = {{"n0", "Story", "IdleStory", {}}, {"n1", "ActorTask", "IdleTask", {}}};
  nodes.insert(nodes.end(), k.nodes.begin(), k.nodes.end());
  std::vector<TestEdge> edges = {{"n0", "n1", {}}};
  edges.insert(edges.end(), k.edges.begin(), k.edges.end());
  const Imported imported = Import(nodes, edges);
  // Both loops pass on an empty list or may be skipped, so this line makes sure that something was
  // reported at all.
  ASSERT_FALSE(imported.errors.empty());
  for (const std::string& report : k.reports)
    EXPECT_TRUE(AnyContains(imported.errors, report)) << "expected: " << report << "\ngot:\n" << Joined(imported.errors);
  // Goes over the reported lines and not the expected ones, so a side message without the file
  // name fails as well.
  for (const std::string& line : imported.errors) EXPECT_NE(line.find(kFile), std::string::npos) << line;
}

// Where two nodes share a name, the later one in the file is reported: the second IdleStory is
// node 2, the second IdleTask node 3 and the second global trigger x node 4. Counts in the
// messages are those of the graph, such as 2 master tasks for "Twice" with edges to A and B. The
// two cases with no edges of their own show that a lone story, and a lone task, are checked too.
INSTANTIATE_TEST_SUITE_P(
    StoryImport, ContentRules,
    ::testing::Values(
        RuleCase{"SplitWithThreeEdges",
                 {{"n2", "ActorPropertySplit", "isDark", {}}, {"n3", "ActorTask", "A", {}},
                  {"n4", "ActorTask", "B", {}}, {"n5", "ActorTask", "C", {}}},
                 {{"n1", "n2", {}}, {"n2", "n3", "TRUE"}, {"n2", "n4", "FALSE"}, {"n2", "n5", "TRUE"}},
                 {"node 2 (\"isDark\"): a split needs exactly two edges"}},
        RuleCase{"SplitWithTwoTrueEdges",
                 {{"n2", "ActorPropertySplit", "isDark", {}}, {"n3", "ActorTask", "A", {}},
                  {"n4", "ActorTask", "B", {}}},
                 {{"n1", "n2", {}}, {"n2", "n3", "TRUE"}, {"n2", "n4", "TRUE"}},
                 {"node 2 (\"isDark\"): a split needs exactly two edges, one labelled TRUE and one labelled FALSE"}},
        RuleCase{"SplitIntoATrigger",
                 {{"n2", "ActorPropertySplit", "isDark", {}}, {"n3", "ActorTask", "A", {}},
                  {"n4", "Trigger", "x", {}}},
                 {{"n1", "n2", {}}, {"n2", "n3", "TRUE"}, {"n2", "n4", "FALSE"}, {"n4", "n3", {}}},
                 {"node 2 (\"isDark\"): both edges of a split must lead to story steps"}},
        RuleCase{"StoryWithTwoMasterTasks",
                 {{"n2", "Story", "Twice", {}}, {"n3", "ActorTask", "A", {}}, {"n4", "ActorTask", "B", {}}},
                 {{"n2", "n3", {}}, {"n2", "n4", {}}},
                 {"node 2 (\"Twice\"): a story needs exactly one master task, this one has 2"}},
        RuleCase{"StoryWithoutAMasterTask", {{"n2", "Story", "Empty", {}}}, {},
                 {"node 2 (\"Empty\"): a story needs exactly one master task, this one has 0"}},
        RuleCase{"SameStoryTitleTwice",
                 {{"n2", "Story", "IdleStory", {}}, {"n3", "ActorTask", "A", {}}}, {{"n2", "n3", {}}},
                 {"node 2 (\"IdleStory\"): another story of this graph has the same title"}},
        RuleCase{"SameTaskNameTwice",
                 {{"n2", "Story", "Busy", {}}, {"n3", "ActorTask", "IdleTask", {}}}, {{"n2", "n3", {}}},
                 {"node 3 (\"IdleTask\"): another task of this graph has the same name"}},
        RuleCase{"TriggerWithTwoParents",
                 {{"n2", "State", "Panic", {}}, {"n3", "Trigger", "x", {}}},
                 {{"n2", "n3", {}}, {"n0", "n3", {}}, {"n3", "n1", {}}},
                 {"node 3 (\"x\"): a trigger may have one parent at most"}},
        RuleCase{"TriggerWithoutAChild", {{"n3", "Trigger", "x", {}}}, {},
                 {"node 3 (\"x\"): a trigger needs exactly one child, a story or a step; this one has 0"}},
        RuleCase{"TriggerIntoATrigger",
                 {{"n3", "Trigger", "x", {}}, {"n4", "Trigger", "y", {}}}, {{"n3", "n4", {}}, {"n4", "n0", {}}},
                 {"node 3 (\"x\"): the child of a trigger must be a story or a step, not node 4"}},
        RuleCase{"TriggerUnderASplit",
                 {{"n2", "ActorPropertySplit", "isDark", {}}, {"n3", "Trigger", "x", {}},
                  {"n4", "ExitStory", "Exit", {}}},
                 {{"n1", "n2", {}}, {"n2", "n4", "TRUE"}, {"n2", "n3", "FALSE"}, {"n3", "n0", {}}},
                 {"node 3 (\"x\"): the parent of a trigger must be a state, a story or a task"}},
        RuleCase{"SameGlobalTriggerTwice",
                 {{"n3", "Trigger", "x", {}}, {"n4", "Trigger", "x", {}}}, {{"n3", "n0", {}}, {"n4", "n0", {}}},
                 {"node 4 (\"x\"): another global trigger has the same name"}},
        RuleCase{"ReferenceToAMissingStory",
                 {{"n2", "StoryReference", "Sleeping", {}}}, {{"n1", "n2", {}}},
                 {"node 2 (\"Sleeping\"): the story reference names no story of this graph"}},
        RuleCase{"StepOutsideAnyStory", {{"n2", "ActorTask", "Lost", {}}}, {},
                 {"node 2 (\"Lost\"): the step belongs to no story"}},
        RuleCase{"StepOfAnotherKind", {{"n2", "Note", "remember the milk", {}}}, {{"n1", "n2", {}}},
                 {"node 2 (\"remember the milk\"): a story step must be an ActorTask"}},
        RuleCase{"StateOfNoKnownName",
                 {{"n2", "State", "Sleepy", {}}, {"n3", "Trigger", "x", {}}}, {{"n2", "n3", {}}, {"n3", "n0", {}}},
                 {"node 2 (\"Sleepy\"): a state must be named End, Panic, Reaction or Global"}}),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

TEST(StoryImport, RulesAboutTheIdleStory) {
  {
    const Imported imported = Import({{"n0", "Story", "Rest", {}}, {"n1", "ActorTask", "RestTask", {}}},
                                     {{"n0", "n1", {}}});
    // There is no node to name when the story is missing, so the message has the file name
    // followed directly by the rule. The second block has an IdleStory, and its message names node
    // 0.
    EXPECT_TRUE(AnyContains(imported.errors, std::string(kFile) + ": there is no story \"IdleStory\""))
        << Joined(imported.errors);
  }
  {
    const Imported imported = Import({{"n0", "Story", "IdleStory", {}}, {"n1", "ActorTask", "Doze", {}}},
                                     {{"n0", "n1", {}}});
    EXPECT_TRUE(AnyContains(imported.errors, "node 0 (\"IdleStory\"): the master task of IdleStory must be IdleTask"))
        << Joined(imported.errors);
  }
}

TEST(StoryImport, BrokenRulesStillImportWhatThePartsGive) {
  // Two task nodes of one name give two tasks, the master step only comes
  // with exactly one story-to-task edge, and three split edges give no branches.
  const Imported imported = Import(
      {{"n0", "Story", "IdleStory", {}},
       {"n1", "ActorTask", "IdleTask", {}},
       {"n2", "Story", "Twice", {}},
       {"n3", "ActorTask", "IdleTask", {}},
       {"n4", "ActorTask", "B", {}},
       {"n5", "ActorPropertySplit", "isDark", {}},
       {"n6", "ActorTask", "C", {}},
       {"n7", "ActorTask", "D", {}},
       {"n8", "ActorTask", "E", {}},
       {"n9", "Trigger", "x", {}},
       {"n10", "Trigger", "x", {}}},
      {{"n0", "n1", {}}, {"n2", "n3", {}}, {"n2", "n4", {}}, {"n1", "n5", {}}, {"n5", "n6", "TRUE"},
       {"n5", "n7", "FALSE"}, {"n5", "n8", "TRUE"}, {"n0", "n9", {}}, {"n1", "n10", {}}, {"n9", "n2", {}},
       {"n10", "n2", {}}});
  const ActorContent& c = *imported.content;
  // Tasks n1 and n3 share a name. The second is reported elsewhere as a breach, but it still gets
  // its own record.
  const auto idleTasks = std::count_if(c.taskList.begin(), c.taskList.end(),
                                       [](const auto& t) { return t->taskName == "IdleTask"; });
  EXPECT_EQ(idleTasks, 2);
  // Both tasks named IdleTask sit next to each other after sorting, with n1 before n3, so the
  // lookup gives the one with step id 1.
  ASSERT_EQ(ToolsTasks::GetTaskFromString("IdleTask", c.taskList)->parentStoryStepId, 1)
      << "lookups find the first in file order among equal names";
  ASSERT_EQ(Titles(c.storyList), (std::vector<std::string>{"IdleStory", "Twice"}));
  // The edges from n2 to n3 and n4 are two candidates, and the import takes neither.
  EXPECT_FALSE(c.storyList[1]->masterStoryStep);
  const StoryStep* split = Step(c, 5);
  ASSERT_TRUE(split);
  // The labels TRUE, FALSE and TRUE would allow a FALSE branch to be read, but with three edges
  // both sides stay empty: type None, id 0 and name "".
  EXPECT_EQ(split->trueType, StoryStepContent::None);
  EXPECT_EQ(split->trueNameId, 0);
  EXPECT_EQ(split->falseType, StoryStepContent::None);
  EXPECT_EQ(split->falseName, "");
  // One name in two different lists (IdleStory's and IdleTask's) is no breach.
  EXPECT_FALSE(AnyContains(imported.errors, "another trigger of node")) << Joined(imported.errors);
  EXPECT_FALSE(AnyContains(imported.errors, "another global trigger")) << Joined(imported.errors);
  EXPECT_FALSE(AnyContains(imported.errors, "node 10 (\"x\")")) << Joined(imported.errors);
}

// ---- the import, the binding and the task engine ------------------------------------------

// The world actor: "startStorm" (Global) enters StormStory; its master task
// completes at once, and the split on "stormIsOver" goes to CalmTask or RainTask.
TEST(StoryImport, ImportBindAndOneTaskEnginePassFollowTheGraph) {
  // Declared first so that it is destroyed last, after the content, the script and the task
  // functions of this test.
  engine::Runtime runtime;
  engine::GameObject* object = engine::GameObject::Create("Content");
  Task_Manager* taskEngine = object->AddComponent<Task_Manager>();
  Knowledge_Manager* knowledge = object->AddComponent<Knowledge_Manager>();
  // Not const, unlike in the other tests: the binding and the task engine change the imported
  // content.
  Imported imported = Import(
      {{"n0", "State", "Global", {}},
       {"n1", "Story", "IdleStory", {}},
       {"n2", "ActorTask", "IdleTask", {}},
       {"n3", "Trigger", "startStorm", {}},
       {"n4", "Story", "StormStory", {}},
       {"n5", "ActorTask", "StormTask", {}},
       {"n6", "ActorPropertySplit", "stormIsOver", {}},
       {"n7", "ActorTask", "CalmTask", {}},
       {"n8", "ActorTask", "RainTask", {}}},
      {{"n0", "n1", {}}, {"n1", "n2", {}}, {"n0", "n3", {}}, {"n3", "n4", {}}, {"n4", "n5", {}},
       {"n5", "n6", {}}, {"n6", "n7", "TRUE"}, {"n6", "n8", "FALSE"}});
  // The later checks assume a graph without breaches, so the test stops here if the import
  // reported one.
  ASSERT_TRUE(imported.errors.empty()) << Joined(imported.errors);
  // The Knowledge_Manager gets the shared pointer, so the content it binds is the same object that
  // the test goes on using as world.
  knowledge->allActorsContent.push_back(imported.content);
  ActorContent& world = *imported.content;

  // A test story script with the members the graph names.
  std::vector<std::string> ran;
  // Both pointers start out null and are filled by the binding, which the ASSERT after it checks
  // before they are used.
  std::shared_ptr<ActorProperty> startStorm, stormIsOver;
  // The script creates its own story records. After the binding, the current story of the actor
  // must be one of these very objects, not a second record with the same title.
  auto idleStory = std::make_shared<Story>();
  auto stormStory = std::make_shared<Story>();
  StoryScriptRegistry script("Story_World");
  script.AddProperty("startStorm", startStorm).AddProperty("stormIsOver", stormIsOver);
  script.AddStory("IdleStory", idleStory).AddStory("StormStory", stormStory);
  // A task function is registered under "Do" and the task name, so IdleTask is run by DoIdleTask.
  // The name is captured by value because the loop variable is gone when the function runs, while
  // ran is shared by reference.
  for (const std::string name : {"IdleTask", "CalmTask", "RainTask"})
    script.AddTask("Do" + name, [&ran, name] { ran.push_back(name); });
  // Kept out of the loop because it reports its own completion while it is running. It notes its
  // name before calling TaskComplete, so that StormTask stands in front of whatever the engine
  // starts next.
  script.AddTask("DoStormTask", [&] {
    ran.push_back("StormTask");
    taskEngine->TaskComplete(world);
  });

  // Opened before the binding, so the check at the end covers errors from the binding as well as
  // from the engine passes.
  engine::LogCapture capture;
  // The registry is found through this function, and actors other than World get null, meaning
  // that they have no script here.
  knowledge->BuildAllActorDynamicContent(
      [&](Manager::Actors actor) { return actor == Manager::Actors::World ? &script : nullptr; });
  ASSERT_TRUE(startStorm && stormIsOver) << "the script's slots hold the graph's properties";
  // Puts the actor at its start, IdleStory with IdleTask, now that the stories are bound. The two
  // checks below would not hold without it.
  world.ResetContent();
  world.isActive = true;
  ASSERT_EQ(world.currentStory, idleStory);
  ASSERT_EQ(world.currentTask->taskName, "IdleTask");

  // startStorm is still false, so the pass leaves the story alone. The final list of ran has no
  // IdleTask, so neither the reset nor this pass ran its function.
  taskEngine->ManageActorTriggerList(world, nullptr);
  EXPECT_EQ(world.currentTask->taskName, "IdleTask") << "nothing is valid yet";

  // Set through the script's slot and not through the content. The engine notices it because the
  // binding made both use one property record.
  startStorm->state = true;
  // One call goes the whole way: startStorm is true, StormStory is entered, StormTask runs and
  // completes, the split reads stormIsOver as false, and RainTask starts.
  taskEngine->ManageActorTriggerList(world, nullptr);
  EXPECT_EQ(world.currentStory, stormStory) << "the script's own story record";
  ASSERT_TRUE(world.currentTask);
  EXPECT_EQ(world.currentTask->taskName, "RainTask") << "the storm is not over: the FALSE branch";
  // Shows the order in which the functions ran and that each ran once. CalmTask is missing because
  // the TRUE branch was not taken.
  EXPECT_EQ(ran, (std::vector<std::string>{"StormTask", "RainTask"}));
  EXPECT_FALSE(capture.HasErrors()) << Joined(capture.Errors());
}

}  // namespace
