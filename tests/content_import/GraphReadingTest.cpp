/*
 * Checks how a graph document turns into node and edge records. Most tests describe a graph with
 * TestNode and TestEdge tables, have MakeGraph write it as XML and Read import it, and then look
 * at the records and at the errors caught by an engine::LogCapture. Node tests cover label
 * cutting, data keys and values that cannot be read; edge tests cover names, states and the kinds
 * of both ends. A few tests call the ToolsImporter functions directly. Tests that provoke import
 * errors set ToolsImporter::foundErrors back to false at the end, since the flag is shared.
 */
#include <gtest/gtest.h>

#include "GraphTestDocs.h"
#include "engine/core/Log.h"

namespace {

using graphtest::MakeGraph;
using graphtest::Read;
using graphtest::TestEdge;
using graphtest::TestNode;

// Stands in the table for a language other than en_US: a one-line reference label loses its
// REFERENCE mark under this value and keeps it under en_US.
const auto kFrench = static_cast<AvailableLanguagesAbbreviation>(1);

// One label with the record it must give. The defaults describe a plain node, so a row spells out
// just what differs; the rows are positional, which makes the order of the fields part of the
// table. The what field also becomes the test name, so it must be unique and made of letters,
// digits or underscores.
struct LabelCase {
  const char* what;
  std::string nodeType;
  std::string label;
  std::map<std::string, std::string> data;
  AvailableLanguagesAbbreviation language;
  std::string text;
  bool isTopic = false;
  bool dontGoToParent = false;
  bool stepResult = false;
  actorKnowledgeNodeType knowledgeType = actorKnowledgeNodeType::None;
};

class LabelRules : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelRules, CutTheLabelByKind) {
  const LabelCase& c = GetParam();
  engine::LogCapture capture;
  // The node id n7 must come out as the number 7: the letter is dropped and the rest is parsed.
  GraphDocumentRecords records =
      Read(MakeGraph({{.id = "n7", .nodeType = c.nodeType, .label = c.label, .data = c.data}}), c.language);
  ASSERT_EQ(records.nodes.size(), 1u);
  const graphNodeData& node = records.nodes[0];
  EXPECT_EQ(node.id, 7);
  EXPECT_EQ(node.nodeText, c.text);
  EXPECT_EQ(node.isTopic, c.isTopic);
  EXPECT_EQ(node.dontGoToParent, c.dontGoToParent);
  EXPECT_EQ(node.stepResult, c.stepResult);
  EXPECT_EQ(node.actorKnowledgeType, c.knowledgeType);
  // The knowledge name is compared just for nodes with a knowledge type. The lower-case and
  // one-line rows expect None, and nothing is asserted about this field for them.
  if (c.knowledgeType != actorKnowledgeNodeType::None) {
    EXPECT_EQ(node.selectedActorKnowledge, c.text);
  }
  EXPECT_FALSE(capture.HasErrors());
}

const auto en = AvailableLanguagesAbbreviation::en_US;

// A CR LF counts as two breaks. Dinner CR LF TOPIC therefore has three parts, the middle one
// empty, and is still cut to Dinner, while adding CR LF NOPARENT makes five parts, and a label of
// more than three stays whole. For triggers the label decides and not the stepResult data: one
// line means true even with false in the data, and a second line of false wins over true in the
// data.
INSTANTIATE_TEST_SUITE_P(
    GraphNodes, LabelRules,
    ::testing::Values(
        LabelCase{"TopicLF", "actorDialog", "Dinner\nTOPIC", {}, en, "Dinner", true},
        LabelCase{"TopicCRLF", "actorDialog", "Dinner&#13;&#10;TOPIC", {}, en, "Dinner", true},
        LabelCase{"TopicAndNoParent", "actorDialog", "Dinner\nTOPIC\nNOPARENT", {}, en, "Dinner", true, true},
        LabelCase{"KeywordsAreCaseSensitive", "actorDialog", "Dinner\ntopic", {}, en, "Dinner"},
        LabelCase{"FourLinesStayWhole", "actorDialog", "A\nB\nTOPIC\nD", {}, en, "A\nB\nTOPIC\nD"},
        LabelCase{"OneLineTriggerIsTrue", "Trigger", "doorOpen", {{"stepResult", "false"}}, en, "doorOpen", false, false, true},
        LabelCase{"TriggerSecondLineFalse", "Trigger", "doorOpen\nfalse", {{"stepResult", "true"}}, en, "doorOpen"},
        LabelCase{"TriggerSecondLineTrue", "Trigger", "doorOpen\nTRUE", {}, en, "doorOpen", false, false, true},
        LabelCase{"KnowledgeUnlock", "actorKnowledge", "knowsCode\nUNLOCK", {}, en, "knowsCode", false, false, false,
                  actorKnowledgeNodeType::Unlock},
        LabelCase{"KnowledgeLowerCaseIsNone", "actorKnowledge", "knowsCode\nunlock", {}, en, "knowsCode"},
        LabelCase{"KnowledgeOneLineStaysWhole", "actorKnowledge", "knowsCode", {}, en, "knowsCode"},
        LabelCase{"ReferenceTwoLines", "actorDialogReference", "Dinner\nREFERENCE", {}, en, "Dinner"},
        LabelCase{"ReferenceOneLineEnglish", "actorDialogReference", "DinnerREFERENCE", {}, en, "DinnerREFERENCE"},
        LabelCase{"ReferenceOneLineTranslated", "actorDialogReference", "DinnerREFERENCE", {}, kFrench, "Dinner"},
        LabelCase{"ReferenceEveryMarkRemoved", "actorDialogReference", "REFERENCEDinnerREFERENCE", {}, kFrench, "Dinner"},
        LabelCase{"CRLFIsTwoBreaks", "actorDialog", "Dinner&#13;&#10;TOPIC&#13;&#10;NOPARENT", {}, en,
                  "Dinner\r\nTOPIC\r\nNOPARENT"},
        LabelCase{"OtherKindsKeepBreaks", "State", "Panic&#13;&#10;second", {}, en, "Panic\r\nsecond"}),
    [](const ::testing::TestParamInfo<LabelCase>& param) { return std::string(param.param.what); });

// Fills the keys of one node and reads them back as typed values: enum members, a float, an
// integer and flags. The three spellings true, TRUE and True are used on purpose, because the last
// one must not count as true.
TEST(GraphNodes, DataKeysFillTheRecord) {
  engine::LogCapture capture;
  GraphDocumentRecords records = Read(MakeGraph({{.id = "n3",
                                                  .nodeType = "ScriptStep",
                                                  .label = "Wait here",
                                                  .data = {{"StepType", "Wait"},
                                                           {"stepDuration", "1.5"},
                                                           {"selectedActor", "Wife"},
                                                           {"priority", "4"},
                                                           {"isReset", "TRUE"},
                                                           {"StoreUpdate", "true"},
                                                           {"oneShot", "True"},
                                                           {"isActorKnowledge", "true"}}}}));
  ASSERT_EQ(records.nodes.size(), 1u);
  const graphNodeData& node = records.nodes[0];
  EXPECT_EQ(node.nodeType, NodeType::ScriptStep);
  EXPECT_EQ(StepTypeName(node.stepType), "Wait");
  EXPECT_FLOAT_EQ(node.stepDuration, 1.5f);
  EXPECT_EQ(node.selectedActor, Manager::Actors::Wife);
  EXPECT_EQ(node.priority, 4);
  EXPECT_TRUE(node.isReset);
  EXPECT_TRUE(node.storeAndUpdate);
  EXPECT_FALSE(node.oneShot) << "only \"true\" and \"TRUE\" are true";
  EXPECT_TRUE(node.isActorKnowledge);
  EXPECT_FALSE(capture.HasErrors());
}

// Names are matched exactly, including case: actordialog, wait and wife differ from real members
// just in their first or inner capitals and give None. An empty actor name gives None too, without
// needing a special value.
TEST(GraphNodes, NamesThatAreNoMemberGiveNone) {
  EXPECT_EQ(ToolsImporter::GetNodeTypeFromString("actordialog"), NodeType::None);
  EXPECT_EQ(ToolsImporter::GetNodeTypeFromString("Note"), NodeType::Note);
  EXPECT_EQ(StepTypeName(ToolsImporter::GetStepTypeFromString("wait")), "None");
  EXPECT_EQ(ToolsImporter::GetNodeSelectedActor("wife"), Manager::Actors::None);
  EXPECT_EQ(ToolsImporter::GetNodeSelectedActor(""), Manager::Actors::None);
  EXPECT_EQ(ToolsImporter::GetNodeSelectedActor("World"), Manager::Actors::World);
}

TEST(GraphNodes, NodesWithoutTextAreDroppedButDebugNodesKept) {
  // n0 has no text and is dropped, n1 has none either but survives through isDebug, and n2 shows
  // that a debug label is not cut, so its TOPIC line neither disappears nor sets isTopic.
  GraphDocumentRecords records =
      Read(MakeGraph({{.id = "n0", .nodeType = "actorDialog", .label = ""},
                      {.id = "n1", .nodeType = "actorDialog", .label = "", .data = {{"isDebug", "true"}}},
                      {.id = "n2", .nodeType = "actorDialog", .label = "Debug\nTOPIC", .data = {{"isDebug", "TRUE"}}}}));
  // Two records are left of three nodes, so the index in the list no longer matches the position
  // in the document; the ids have to be compared instead.
  ASSERT_EQ(records.nodes.size(), 2u);
  EXPECT_EQ(records.nodes[0].id, 1);
  EXPECT_EQ(records.nodes[1].nodeText, "Debug\nTOPIC") << "a debug node keeps its label whole";
  EXPECT_FALSE(records.nodes[1].isTopic);
}

// An id that cannot be parsed costs the whole node, while a bad priority or duration is reported
// and the node stays. The comma in 1,5 must be refused and not read as 1.
TEST(GraphNodes, UnreadableValuesAreImportErrorsWithFileAndNode) {
  struct Case {
    TestNode node;
    const char* expected;
    // Number of node records expected after the error: 0 when the node is skipped, 1 when just a
    // value is refused.
    std::size_t kept;
  };
  const Case cases[] = {
      {{.id = "n0::n1", .nodeType = "actorDialog", .label = "In a group"},
       "node \"n0::n1\": the id is not a letter followed by a number; the node is skipped", 0},
      {{.id = "n4", .nodeType = "ScriptStep", .label = "x", .data = {{"priority", "high"}}},
       "node \"n4\": priority \"high\" is not a whole number", 1},
      {{.id = "n5", .nodeType = "ScriptStep", .label = "x", .data = {{"stepDuration", "1,5"}}},
       "node \"n5\": stepDuration \"1,5\" is not a number", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Cleared for each row, or the flag set by the first row would make the check at the end of
    // the loop pass for the later ones.
    ToolsImporter::foundErrors = false;
    engine::LogCapture capture;
    GraphDocumentRecords records = Read(MakeGraph({c.node}));
    EXPECT_EQ(records.nodes.size(), c.kept);
    // Exactly one error is demanded before the first is indexed, so a row that logs nothing fails
    // here instead of reading past the end.
    ASSERT_EQ(capture.Errors().size(), 1u);
    // The file name in the message is the one that Read hands to the importer.
    EXPECT_EQ(capture.Errors()[0], "DefineSelectedNodeData() ERROR: Test.graphml: " + std::string(c.expected));
    EXPECT_TRUE(ToolsImporter::foundErrors);
  }
  ToolsImporter::foundErrors = false;
}

TEST(GraphKeys, KeysAreKnownByNameOrGraphicsType) {
  const std::vector<ImportedGraphKey> keys = {
      {.attrName = "NodeType", .id = "d0"},
      {.id = "d1", .yfilesType = "nodegraphics"},
      {.attrName = "url", .id = "d2"},
      {.attrName = "priority", .id = "d0"},  // a later key of the same id replaces the entry
      {.attrName = "nodetype", .id = "d4"},
  };
  // Five keys give two entries. The second d0 overwrites NodeType with priority, d1 is known by
  // its graphics type alone, url is no known property, and nodetype fails on its case.
  const GraphKeyTable table = ToolsImporter::DefineGraphKeys(keys);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("d0"), graphProperties::priority);
  EXPECT_EQ(table.at("d1"), graphProperties::nodegraphics);
}

// The edge name is source and target joined by an underscore, but an edge leaving an
// ActorPropertySplit has its label in between: 1_TRUE_2 against 1_2. The state follows the label
// whatever the source kind, and True does not count as true.
TEST(GraphEdges, EdgeRecordsKnowBothEnds) {
  struct Case {
    const char* what;
    std::string sourceType;
    std::string label;
    std::string name;
    bool state;
  };
  const Case cases[] = {
      {"split TRUE", "ActorPropertySplit", "TRUE", "1_TRUE_2", true},
      {"split FALSE", "ActorPropertySplit", "FALSE", "1_FALSE_2", false},
      {"other TRUE", "ActorTask", "TRUE", "1_2", true},
      {"other True", "ActorTask", "True", "1_2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphDocumentRecords records = Read(MakeGraph({{.id = "n1", .nodeType = c.sourceType, .label = "isOpen"},
                                                   {.id = "n2", .nodeType = "ActorTask", .label = "Close"}},
                                                  {{.source = "n1", .target = "n2", .label = c.label}}));
    ASSERT_EQ(records.edges.size(), 1u);
    const graphEdgeData& edge = records.edges[0];
    EXPECT_EQ(edge.name, c.name);
    EXPECT_EQ(edge.state, c.state);
    EXPECT_EQ(edge.label, c.label);
    EXPECT_EQ(edge.source, 1);
    EXPECT_EQ(edge.target, 2);
    // The edge also carries the texts of its end nodes, looked up by id among the node records.
    EXPECT_EQ(edge.parentNodeName, "isOpen");
    EXPECT_EQ(edge.childNodeName, "Close");
    EXPECT_EQ(edge.childType, NodeType::ActorTask);
  }
}

// The title step n2 is the target of two edges and gets a different child kind each time: from the
// knowledge step n1 the edge takes over ExecuteScriptActorKnowledge, from the dialog n4 it is a
// ScriptStep. An edge to the ordinary text step n3 has the child kind None.
TEST(GraphEdges, ChildKindOfScriptSteps) {
  const std::vector<TestNode> nodes = {
      {.id = "n1", .nodeType = "ScriptStep", .label = "branch", .data = {{"StepType", "ExecuteScriptActorKnowledge"}}},
      {.id = "n2", .nodeType = "ScriptStep", .label = "Title", .data = {{"StepType", "ScriptTitle"}}},
      {.id = "n3", .nodeType = "ScriptStep", .label = "Line", .data = {{"StepType", "TextLine"}}},
      {.id = "n4", .nodeType = "actorDialog", .label = "Dinner"},
  };
  GraphDocumentRecords records = Read(MakeGraph(nodes, {{.source = "n1", .target = "n2"},
                                                        {.source = "n4", .target = "n2"},
                                                        {.source = "n2", .target = "n3"},
                                                        {.source = "n3", .target = "n4"}}));
  ASSERT_EQ(records.edges.size(), 4u);
  EXPECT_EQ(records.edges[0].childType, NodeType::ExecuteScriptActorKnowledge);
  EXPECT_EQ(records.edges[1].childType, NodeType::ScriptStep);
  EXPECT_EQ(records.edges[2].childType, NodeType::None);
  EXPECT_EQ(records.edges[3].childType, NodeType::actorDialog);
  EXPECT_EQ(records.edges[3].parentType, NodeType::ScriptStep);
  // The record-list reading answers the same as the document reading.
  std::unique_ptr<Graphml> document = Graphml::LoadFromText(MakeGraph(nodes, {{.source = "n1", .target = "n2"}}));
  ASSERT_TRUE(document);
  // The nodes and keys come from the first reading and the edge from a second document. That works
  // because both are written from the same node table, so ids and key ids agree. The temporary
  // ImportedGraph lives until the end of this statement, and the result is held by value.
  const graphEdgeData single =
      ToolsImporter::DefineSelectedEdgeData(ImportedGraph::Of(*document).edges[0], records.nodes, records.keys);
  EXPECT_EQ(single.childType, NodeType::ExecuteScriptActorKnowledge);
  EXPECT_EQ(single.name, "1_2");
}

// With source and target the same, the node is taken as the child and the parent stays unset. The
// parent kind is then None, so the split naming does not apply and the name is 1_1 and not
// 1_TRUE_1.
TEST(GraphEdges, SelfLoopFillsOnlyTheChild) {
  GraphDocumentRecords records =
      Read(MakeGraph({{.id = "n1", .nodeType = "ActorPropertySplit", .label = "again"}},
                     {{.source = "n1", .target = "n1", .label = "TRUE"}}));
  ASSERT_EQ(records.edges.size(), 1u);
  EXPECT_EQ(records.edges[0].childNodeName, "again");
  EXPECT_EQ(records.edges[0].parentType, NodeType::None);
  EXPECT_EQ(records.edges[0].name, "1_1");
}

TEST(GraphEdges, UnreadableEdgesAreImportErrors) {
  // Written by hand because MakeGraph puts edge labels in a PolyLineEdge, and this case needs a
  // BezierEdge.
  const std::string curved =
      "<graphml xmlns='http://graphml.graphdrawing.org/xmlns' xmlns:y='http://www.yworks.com/xml/graphml'>"
      "<key id='eg' for='edge' yfiles.type='edgegraphics'/><graph id='G'><node id='n1'/><node id='n2'/>"
      "<edge id='e0' source='n1' target='n2'><data key='eg'><y:BezierEdge><y:EdgeLabel>TRUE</y:EdgeLabel>"
      "</y:BezierEdge></data></edge>"
      "<edge id='e1' source='n1' target='n0::n2'/></graph></graphml>";
  engine::LogCapture capture;
  GraphDocumentRecords records = Read(curved);
  ASSERT_EQ(records.edges.size(), 1u) << "the edge into a node inside a group is skipped";
  // The curved edge itself is kept; its label TRUE is not taken over, and the error for e0 reports
  // it.
  EXPECT_EQ(records.edges[0].label, "");
  ASSERT_EQ(capture.Errors().size(), 2u);
  EXPECT_NE(capture.Errors()[0].find("edge \"e0\""), std::string::npos) << capture.Errors()[0];
  EXPECT_NE(capture.Errors()[1].find("\"n0::n2\""), std::string::npos) << capture.Errors()[1];
  // The errors above were provoked, so the shared flag must not stay set for later tests.
  ToolsImporter::foundErrors = false;
}

}  // namespace
