// Dialogue nodes: children by priority, references, flags, the default
// group and the knowledge-gated groups.
#include "DialogueImportFixture.h"

namespace {

using namespace dialogtest;
using graphtest::MakeGraph;
using graphtest::TestEdge;
using graphtest::TestNode;
using Names = std::vector<std::string>;

// The children of 'first' are linked with priorities 3, 1, 2, 5, 0 and 4, the 0 coming from the
// reference to 'both'. Sorted, and with the direct 5 winning over that 0, they read childOne,
// childTwo, childThree, shared, both. If the reference counted, 'both' would come first.
TEST_F(DialogueImport, TwoDialogueNodesWithChildrenReferencesAndFlags) {
  const std::string xml = MakeGraph(
      {
          Dialog("n0", "first&#10;TOPIC"),
          Dialog("n1", "second&#10;NOPARENT"),
          Dialog("n2", "childThree", 3),
          Dialog("n3", "childOne", 1),
          Dialog("n4", "childTwo", 2),
          {"n5", "actorDialogReference", "shared&#10;REFERENCE", {{"priority", "4"}}},
          // Reached directly (priority 5) and through a reference (priority 0).
          Dialog("n6", "both", 5),
          {"n7", "actorDialogReference", "both&#10;REFERENCE", {{"priority", "0"}}},
      },
      {{"n0", "n2"}, {"n0", "n3"}, {"n0", "n4"}, {"n0", "n6"}, {"n0", "n7"}, {"n0", "n5"}, {"n1", "n5"}});
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(xml, dialogs, scripts, ScriptDialogFile::DialogWife, "Dialog_Wife.graphml");
  EXPECT_EQ(LogText(), "");

  const actorDialog* first = FindDialog(dialogs, "first");
  const actorDialog* second = FindDialog(dialogs, "second");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->childrenDialogNames, (Names{"childOne", "childTwo", "childThree", "shared", "both"}))
      << "ascending priority; a child reached twice keeps its direct priority";
  EXPECT_TRUE(first->isTopic);
  EXPECT_FALSE(first->dontGoToParent);
  EXPECT_EQ(first->parentDialogFile, ScriptDialogFile::DialogWife);
  EXPECT_FALSE(first->defaultScriptGroup) << "no script titles: no default group";

  EXPECT_TRUE(second->childrenDialogNames.empty()) << "the reference served the first dialogue only";
  EXPECT_TRUE(second->dontGoToParent);
  EXPECT_FALSE(second->isTopic);
  // Every dialogue node is a dialogue, children included, in file order.
  ASSERT_EQ(dialogs.size(), 6u);
  // Six of the eight nodes are dialogues. The two references add neither a record nor a gathered
  // name, or 'both' would look like a duplicate of itself.
  EXPECT_EQ(dialogs[2]->dialogName, "childThree");
  EXPECT_EQ(importer_->duplicateDialogNames,
            (Names{"first", "second", "childThree", "childOne", "childTwo", "both"}));
}

// a and b both have priority 0 while c has 4. The clash costs the parent all its children, c
// included, though the message names just the two that collide.
TEST_F(DialogueImport, ChildrenSharingAPriorityAreReportedAndDropped) {
  const std::string xml = MakeGraph({Dialog("n0", "parent"), Dialog("n1", "a"), Dialog("n2", "b"),
                                     Dialog("n3", "c", 4), Dialog("n4", "lonely"), Dialog("n5", "only")},
                                    {{"n0", "n1"}, {"n0", "n2"}, {"n0", "n3"}, {"n4", "n5"}});
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(xml, dialogs, scripts);
  EXPECT_TRUE(FindDialog(dialogs, "parent")->childrenDialogNames.empty());
  EXPECT_NE(LogText().find("Dialog_Player.graphml: dialogue node 0 (\"parent\"): children share a priority (0: a, b)"),
            std::string::npos)
      << LogText();
  EXPECT_EQ(FindDialog(dialogs, "lonely")->childrenDialogNames, Names{"only"}) << "one child at 0 is no conflict";
  // The flag is still raised here, because Import() handles one document and does not reach the
  // end of a full import, where it is lowered.
  EXPECT_TRUE(ToolsImporter::foundErrors);
}

// A dialogue D with a default group, knowledge conditions and UPDATE groups.
std::string KnowledgeGraph(const std::string& defaultPriorities) {
  // Splits the two priorities at the comma: "2,1" gives T_late 2 and T_early 1, so the title
  // linked first has to play second.
  const auto comma = defaultPriorities.find(',');
  // The ids leave out n4, so D is the fifth node in the list but is reported as node 5: the number
  // in messages comes from the id and not from the position. 'Later' links to two knowledge nodes
  // that D has reached before it.
  return MakeGraph(
      {
          Title("n0", "T_late", {{"priority", defaultPriorities.substr(0, comma)}}),
          Title("n1", "T_early", {{"priority", defaultPriorities.substr(comma + 1)}}),
          Title("n2", "T_five"),
          Title("n3", "T_one"),
          Dialog("n5", "D"),
          {"n6", "actorKnowledge", "K5&#10;UPDATE", {{"priority", "5"}}},
          {"n7", "actorKnowledge", "K1&#10;UPDATE", {{"priority", "1"}}},
          {"n8", "actorKnowledge", "KU&#10;UNLOCK", {}},
          {"n9", "actorKnowledge", "KR&#10;REMOVE", {}},
          {"n10", "actorKnowledge", "KU2&#10;UNLOCK", {}},
          Dialog("n11", "Later"),
      },
      {{"n5", "n0"}, {"n5", "n1"}, {"n5", "n6"}, {"n5", "n7"}, {"n5", "n8"}, {"n5", "n9"}, {"n5", "n10"},
       {"n6", "n2"}, {"n7", "n3"}, {"n11", "n6"}, {"n11", "n8"}});
}

// The second line of a knowledge label decides its use: UPDATE makes a group of the scripts linked
// below it, UNLOCK adds the name to the available list and REMOVE to the unavailable one. K5
// stands before K1 in the file, so the order of the groups shows the sort by priority.
TEST_F(DialogueImport, DefaultAndKnowledgeGroupsOrderedByPriority) {
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(KnowledgeGraph("2,1"), dialogs, scripts);
  EXPECT_EQ(LogText(), "");
  const actorDialog* d = FindDialog(dialogs, "D");
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->defaultScriptGroup);
  // Group names join the dialogue's name with "default" or with the knowledge that gates the
  // group, as in D_K1. The default group has no parent knowledge.
  EXPECT_EQ(d->defaultScriptGroup->scriptGroupName, "D_default");
  EXPECT_EQ(d->defaultScriptGroup->scriptNamesList, (Names{"T_early", "T_late"}));
  EXPECT_EQ(d->defaultScriptGroup->parentKnowledge, "");
  EXPECT_EQ(d->availableKnowledgeList, (Names{"KU", "KU2"}));
  EXPECT_EQ(d->unavailableKnowledgeList, Names{"KR"});
  ASSERT_EQ(d->actorKnowledgeScriptGroups.size(), 2u);
  const ScriptGroup& early = *d->actorKnowledgeScriptGroups[0];
  const ScriptGroup& late = *d->actorKnowledgeScriptGroups[1];
  EXPECT_EQ(early.scriptGroupName, "D_K1");
  EXPECT_EQ(early.parentKnowledge, "K1");
  EXPECT_EQ(early.priority, 1);
  EXPECT_EQ(early.scriptNamesList, Names{"T_one"});
  EXPECT_EQ(late.scriptGroupName, "D_K5");
  EXPECT_EQ(late.priority, 5);
  EXPECT_EQ(late.scriptNamesList, Names{"T_five"});

  const actorDialog* later = FindDialog(dialogs, "Later");
  EXPECT_TRUE(later->actorKnowledgeScriptGroups.empty() && later->availableKnowledgeList.empty())
      << "a knowledge node serves the first dialogue that reaches it";
}

// Both titles get priority 3, so their order is undecided and no default group is made. The groups
// of K1 and K5 have one script each and stay.
TEST_F(DialogueImport, ScriptTitlesSharingAPriorityAreReportedAndMakeNoGroup) {
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(KnowledgeGraph("3,3"), dialogs, scripts);
  const actorDialog* d = FindDialog(dialogs, "D");
  EXPECT_FALSE(d->defaultScriptGroup);
  EXPECT_EQ(d->actorKnowledgeScriptGroups.size(), 2u) << "the knowledge groups are not touched";
  EXPECT_NE(LogText().find("Dialog_Player.graphml: dialogue node 5 (\"D\"): its scripts share a priority "
                           "(3: T_late, T_early); the dialogue gets no default script group"),
            std::string::npos)
      << LogText();
}

// Two faults that each cost a knowledge node its group. Under 'Shared', A and B both have priority
// 1. Under 'Twice', two title nodes carry the same name C, which is reported as a double link.
// Neither node sets a priority of its own, but with both groups dropped that is not what is
// reported.
TEST_F(DialogueImport, KnowledgeGroupFaultsAreReported) {
  const std::string xml = MakeGraph(
      {Title("n0", "A", {{"priority", "1"}}), Title("n1", "B", {{"priority", "1"}}), Title("n2", "C"),
       Title("n3", "C"), Dialog("n4", "D"), {"n5", "actorKnowledge", "Shared&#10;UPDATE", {}},
       {"n6", "actorKnowledge", "Twice&#10;UPDATE", {}}},
      {{"n4", "n5"}, {"n4", "n6"}, {"n5", "n0"}, {"n5", "n1"}, {"n6", "n2"}, {"n6", "n3"}});
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(xml, dialogs, scripts);
  EXPECT_TRUE(FindDialog(dialogs, "D")->actorKnowledgeScriptGroups.empty());
  const std::string log = LogText();
  EXPECT_NE(log.find("knowledge node 5 (\"Shared\"): its scripts share a priority (1: A, B)"), std::string::npos)
      << log;
  EXPECT_NE(log.find("knowledge node 6 (\"Twice\"): the script \"C\" is linked twice"), std::string::npos) << log;
}

TEST_F(DialogueImport, NeverGreyedOutAndTheDefaultGroupInTitlePriority) {
  TestNode never = Dialog("n0", "neverGrey");
  // The flag of a dialogue node travels in its StepType data, unlike TOPIC and NOPARENT, which
  // stand in the label.
  never.data["StepType"] = "DoesNotGreyOut";
  const std::string xml =
      MakeGraph({never, Title("n1", "Real", {{"priority", "2"}}), Title("n2", "Ghost", {{"priority", "1"}})},
                {{"n0", "n1"}, {"n0", "n2"}});
  actorDialogList dialogs;
  // The list already holds a script whose title begins with "Ghost". The group must still take the
  // exact title from the graph, and put it first, as its priority 1 comes before the 2 of 'Real'
  // despite the order of the links.
  ScriptList scripts = {std::make_shared<Script>("Ghost_other_file", nullptr)};
  engine::LogCapture capture;
  Import(xml, dialogs, scripts);
  const actorDialog* d = FindDialog(dialogs, "neverGrey");
  EXPECT_TRUE(d->neverGreyedOut);
  EXPECT_EQ(d->defaultScriptGroup->scriptNamesList, (Names{"Ghost", "Real"}));
}

// Needs no fixture, as both counters are static functions over plain lists. The result is the
// number of entries beyond the first of each priority: {2, 2, 5} has 3 entries and 2 different
// values, which gives 1, and {0, 0, 0} gives 2. Zero counts like any other priority, and an empty
// list gives 0.
TEST(DuplicatePriorities, CountedOverNodesAndGroups) {
  struct Case {
    std::vector<int> priorities;
    int duplicates;
  };
  for (const Case& c : std::vector<Case>{{{}, 0}, {{2, 2, 5}, 1}, {{0, 0, 0}, 2}, {{1, 2, 3}, 0}}) {
    std::vector<graphNodeData> nodes;
    ScriptGroupList groups;
    // Fills both containers with the same priorities, so the node counter and the group counter
    // are held to the same answer.
    for (int p : c.priorities) {
      nodes.push_back({});
      nodes.back().priority = p;
      groups.push_back(std::make_shared<ScriptGroup>());
      groups.back()->priority = p;
    }
    EXPECT_EQ(GraphImporter::GetNumberofDuplicatePrioritiesInNodeList(nodes), c.duplicates);
    EXPECT_EQ(GraphImporter::GetNumberofDuplicatePrioritiesInScriptGroupList(groups), c.duplicates);
  }
}

}  // namespace
