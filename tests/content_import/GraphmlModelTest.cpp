/*
 * Loads GraphML text, from fixture files and from XML written inline, and checks what comes out as
 * a Graphml tree and as the flatter ImportedGraph. The Digest overloads and ImportDigest turn a
 * loaded document into plain text, so that two documents, or two ways of reading one, compare as
 * two strings. The tests go from the single fields of one fixture to namespaces, the reduced read,
 * encodings, saving and failing loads. The last test changes a static folder path of
 * Content_Manager and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content_import/Content_Manager.h"
#include "content_import/Graphml.h"
#include "content_import/ImportedGraph.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace GraphmlElements;

std::string Fixture(const std::string& name) { return std::string(GAME_TEST_FIXTURES) + "/" + name; }

// The capture is alive during the load, so an error logged there fails the calling test. The
// result can still be null, which is why callers assert on it before they look inside.
std::unique_ptr<Graphml> LoadFixture(const std::string& name) {
  engine::LogCapture capture;
  std::unique_ptr<Graphml> document = Graphml::LoadPath(Fixture(name));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list of errors.
  EXPECT_FALSE(capture.HasErrors()) << capture.Errors().front();
  return document;
}

// What the readers take from a document, as plain text, to compare
// documents mapped from different spellings of the same XML.
std::string Digest(const Graphml& g) {
  // A missing value prints as a hyphen, which keeps it apart from an empty one: a key with an
  // empty default ends in "default=", a key without one in "default=-".
  std::string out;
  for (const Key& key : g.Key)
    out += "key " + key.Id.value_or("-") + " " + key.AttrName.value_or("-") + " " + key.YfilesType.value_or("-") +
           " default=" + key.Default.value_or("-") + "\n";
  // Leaving here keeps the loops below from following a null Graph.
  if (!g.Graph) return out + "no graph\n";
  for (const Node& node : g.Graph->Node) {
    out += "node " + node.Id.value_or("-") + "\n";
    for (const Data& data : node.Data) {
      out += "  data " + data.Key.value_or("-") + " text=" + data.Text.value_or("-");
      // The two node kinds get different tags, so a label that moved from one kind to the other
      // would change the digest even with the same text.
      if (data.ShapeNode)
        for (const NodeLabel& label : data.ShapeNode->NodeLabel) out += " shape[" + label.Text.value_or("-") + "]";
      if (data.GenericNode)
        for (const NodeLabel& label : data.GenericNode->NodeLabel) out += " generic[" + label.Text.value_or("-") + "]";
      out += "\n";
    }
  }
  // An edge from n0 to n1 labelled TRUE gives "edge n0->n1 label[TRUE]". Its id is not printed,
  // and an edge without a label ends after the target.
  for (const Edge& edge : g.Graph->Edge) {
    out += "edge " + edge.Source.value_or("-") + "->" + edge.Target.value_or("-");
    for (const Data& data : edge.Data)
      if (data.PolyLineEdge && data.PolyLineEdge->EdgeLabel)
        out += " label[" + data.PolyLineEdge->EdgeLabel->Text.value_or("-") + "]";
    out += "\n";
  }
  return out;
}

// The same for the importers' views, as the content build reads them.
std::string Digest(const ImportedGraph& g) {
  // Present texts are quoted, so an empty text prints as '' and a text that is itself a hyphen as
  // '-', both distinct from the bare hyphen of a missing one.
  const auto text = [](const OptView& t) { return t ? "'" + std::string(*t) + "'" : std::string("-"); };
  std::string out;
  for (const ImportedGraphKey& key : g.keys)
    out += "key " + text(key.id) + " " + text(key.attrName) + " " + text(key.yfilesType) + "\n";
  if (!g.hasGraph) return out + "no graph\n";
  // Serves nodes and edges alike. The flags tell three cases apart: a shape without a label prints
  // " shape", one whose label has no text " shape[-]", and one labelled one " shape['one']".
  const auto data = [&](const ImportedGraphData& d) {
    std::string line = "  data " + text(d.key) + " text=" + text(d.text);
    if (d.shapeNode) line += " shape" + (d.shapeLabel ? "[" + text(d.shapeLabelText) + "]" : "");
    if (d.genericNode) line += " generic" + (d.genericLabel ? "[" + text(d.genericLabelText) + "]" : "");
    if (d.polyLineEdge) line += " poly" + (d.edgeLabel ? "[" + text(d.edgeLabelText) + "]" : "");
    return line + "\n";
  };
  // A data entry holds at most one label text per kind here, where the model keeps a list of
  // labels for a node. The two Digest overloads therefore give different text, and a model must
  // pass through ImportedGraph::Of before it is compared with this one.
  for (const ImportedGraphNode& node : g.nodes) {
    out += "node " + text(node.id) + "\n";
    for (const ImportedGraphData& d : node.data) out += data(d);
  }
  for (const ImportedGraphEdge& edge : g.edges) {
    out += "edge " + text(edge.id) + " " + text(edge.source) + "->" + text(edge.target) + "\n";
    for (const ImportedGraphData& d : edge.data) out += data(d);
  }
  return out;
}

TEST(GraphmlModel, MapsTheEditorsFormat) {
  std::unique_ptr<Graphml> g = LoadFixture("yed_flowchart.graphml");
  ASSERT_TRUE(g);
  // ASSERT ends the test on a wrong size, where EXPECT would go on and index past the end in the
  // lines below.
  ASSERT_EQ(g->Key.size(), 5u);
  // An empty optional is unequal to any text, so a comparison like this one checks that the
  // attribute is there as well as what it says.
  EXPECT_EQ(g->Key[0].AttrName, "NodeType");
  EXPECT_EQ(g->Key[0].Default, "") << "an empty default element is an empty text, not a missing one";
  EXPECT_EQ(g->Key[1].Default, "None");
  EXPECT_EQ(g->Key[2].YfilesType, "nodegraphics");
  EXPECT_FALSE(g->Key[2].AttrName) << "an absent attribute stays null";
  EXPECT_FALSE(g->Key[2].Default);

  ASSERT_TRUE(g->Graph);
  EXPECT_EQ(g->Graph->Edgedefault, "directed");
  ASSERT_EQ(g->Graph->Node.size(), 3u);
  const Node& dialog = g->Graph->Node[0];
  // The first data element carries plain text and the second the graphics, which is why text and
  // shape are looked for in different entries.
  ASSERT_EQ(dialog.Data.size(), 2u);
  EXPECT_EQ(dialog.Data[0].Text, "actorDialog");
  const Data& graphics = dialog.Data[1];
  EXPECT_FALSE(graphics.Text) << "whitespace between child elements is not text";
  ASSERT_TRUE(graphics.ShapeNode);
  EXPECT_FALSE(graphics.GenericNode);
  const ShapeNode& shape = *graphics.ShapeNode;
  ASSERT_TRUE(shape.Geometry);
  // Sizes stay the text of the attribute and are not turned into numbers, hence the comparison
  // with "120.0".
  EXPECT_EQ(shape.Geometry->Width, "120.0");
  ASSERT_TRUE(shape.Shape);
  EXPECT_EQ(shape.Shape->Type, "roundrectangle");
  ASSERT_EQ(shape.NodeLabel.size(), 1u);
  const NodeLabel& label = shape.NodeLabel[0];
  EXPECT_EQ(label.Text, "Ask about dinner\nTOPIC") << "a two-line label keeps its line break";
  EXPECT_EQ(label.FontSize, "12");
  // The short circuit stops at a missing ModelParameter, so the inner pointer is read only when
  // the outer one is set.
  ASSERT_TRUE(label.ModelParameter && label.ModelParameter->SmartNodeLabelModelParameter);
  EXPECT_EQ(label.ModelParameter->SmartNodeLabelModelParameter->UpY, "-1.0");

  const Data& generic = g->Graph->Node[1].Data[2];
  ASSERT_TRUE(generic.GenericNode);
  EXPECT_EQ(generic.GenericNode->Configuration, "com.yworks.flowchart.process");
  // A generic node keeps a list of labels just as a shape node does; this one has two, where the
  // shape above has one.
  ASSERT_EQ(generic.GenericNode->NodeLabel.size(), 2u);
  EXPECT_EQ(generic.GenericNode->NodeLabel[0].Text, "Dinner_Script");
  ASSERT_TRUE(generic.GenericNode->StyleProperties);
  ASSERT_EQ(generic.GenericNode->StyleProperties->Property.size(), 1u);
  EXPECT_EQ(generic.GenericNode->StyleProperties->Property[0].Value, "true");

  ASSERT_EQ(g->Graph->Edge.size(), 1u);
  const Edge& edge = g->Graph->Edge[0];
  EXPECT_EQ(edge.Source, "n0");
  EXPECT_EQ(edge.Target, "n1");
  ASSERT_TRUE(edge.Data[0].PolyLineEdge && edge.Data[0].PolyLineEdge->EdgeLabel);
  const EdgeLabel& edgeLabel = *edge.Data[0].PolyLineEdge->EdgeLabel;
  EXPECT_EQ(edgeLabel.Text, "TRUE");
  ASSERT_TRUE(edgeLabel.PreferredPlacementDescriptor);
  EXPECT_EQ(edgeLabel.PreferredPlacementDescriptor->SideReference, "relative_to_edge_flow");

  // The root keeps its namespace declarations as members of their own: Y is what the prefix y is
  // bound to, Xmlns the default namespace. The schema location is a single attribute value in
  // which a space parts the namespace from its schema.
  EXPECT_EQ(g->Y, "http://www.yworks.com/xml/graphml");
  EXPECT_EQ(g->Xmlns, "http://graphml.graphdrawing.org/xmlns");
  EXPECT_EQ(g->SchemaLocation,
            "http://graphml.graphdrawing.org/xmlns http://www.yworks.com/xml/schema/graphml/1.1/ygraphml.xsd");
}

TEST(GraphmlModel, UnknownElementsAndOtherNodeKindsMapEmpty) {
  std::unique_ptr<Graphml> g = LoadFixture("yed_flowchart.graphml");
  ASSERT_TRUE(g && g->Graph);
  const Node& image = g->Graph->Node[2];
  ASSERT_EQ(image.Data.size(), 2u) << "the unknown element beside the data is skipped";
  // The data element is mapped although its graphics are of a kind the model does not take. A
  // reader must therefore expect a data element with all three of these pointers null.
  const Data& graphics = image.Data[1];
  EXPECT_FALSE(graphics.ShapeNode);
  EXPECT_FALSE(graphics.GenericNode);
  EXPECT_FALSE(graphics.PolyLineEdge);
  // This data element belongs to the root and not to a node or an edge, so it is found on the
  // document itself.
  ASSERT_TRUE(g->Data);
  EXPECT_EQ(g->Data->Key, "d4");
}

TEST(GraphmlModel, NamespacesMatchByUriNotByPrefix) {
  std::unique_ptr<Graphml> standard = LoadFixture("yed_flowchart.graphml");
  std::unique_ptr<Graphml> renamed = LoadFixture("other_prefixes.graphml");
  ASSERT_TRUE(standard && renamed);
  // The digests can only agree if elements are recognised by the namespace their prefix stands
  // for, since the two fixtures spell the prefixes differently.
  EXPECT_EQ(Digest(*renamed), Digest(*standard));
  // Both members being empty also shows that the root of the second fixture does declare other
  // prefixes, so the equal digests above do not come from equal spelling.
  EXPECT_FALSE(renamed->Y) << "the member holds the declaration of the prefix y only";
  EXPECT_FALSE(renamed->Xmlns);
}

TEST(GraphmlModel, ElementsOutsideTheirNamespaceAreNotTaken) {
  // The prefix o is bound to a foreign namespace, while the local names ShapeNode, NodeLabel and
  // node are ones the model knows. Matching by local name alone would take them.
  const std::string text =
      "<graphml xmlns='http://graphml.graphdrawing.org/xmlns' xmlns:o='urn:other'>"
      "<graph id='G'><node id='n0'><data key='d0'><o:ShapeNode><o:NodeLabel>no</o:NodeLabel></o:ShapeNode></data>"
      "</node><o:node id='n1'/></graph></graphml>";
  std::string error;
  std::unique_ptr<Graphml> g = Graphml::LoadFromText(text, &error);
  ASSERT_TRUE(g) << error;
  // Counting o:node as well would give 2. The data element of n0 is in the right namespace and
  // stays, but without a shape.
  ASSERT_EQ(g->Graph->Node.size(), 1u);
  EXPECT_FALSE(g->Graph->Node[0].Data[0].ShapeNode);
}

// What the importers read: the digest less the keys' defaults, plus the ids
// of the edges and the data keys of every data element.
std::string ImportDigest(const Graphml& g) {
  std::string out;
  for (const Key& key : g.Key)
    out += "key " + key.Id.value_or("-") + " " + key.AttrName.value_or("-") + " " + key.YfilesType.value_or("-") + "\n";
  if (!g.Graph) return out + "no graph\n";
  // One lambda prints the data of nodes and edges, so graphics that turned up under the wrong
  // parent would show as well.
  auto data = [&](const std::vector<Data>& list) {
    for (const Data& d : list) {
      out += "  data " + d.Key.value_or("-") + " text=" + d.Text.value_or("-");
      if (d.ShapeNode)
        for (const NodeLabel& label : d.ShapeNode->NodeLabel) out += " shape[" + label.Text.value_or("-") + "]";
      if (d.GenericNode)
        for (const NodeLabel& label : d.GenericNode->NodeLabel) out += " generic[" + label.Text.value_or("-") + "]";
      // An edge line without a label prints " line[no label]" and one whose label has no text "
      // line[-]", so the two are not mixed up.
      if (d.PolyLineEdge)
        out += " line[" + (d.PolyLineEdge->EdgeLabel ? d.PolyLineEdge->EdgeLabel->Text.value_or("-") : "no label") + "]";
      out += "\n";
    }
  };
  for (const Node& node : g.Graph->Node) {
    out += "node " + node.Id.value_or("-") + "\n";
    data(node.Data);
  }
  for (const Edge& edge : g.Graph->Edge) {
    out += "edge " + edge.Id.value_or("-") + " " + edge.Source.value_or("-") + "->" + edge.Target.value_or("-") + "\n";
    data(edge.Data);
  }
  return out;
}

// The content build maps only what its importers read: that part is the same
// as in the whole model, whatever the prefixes, declarations and skipped
// elements around it.
TEST(GraphmlModel, TheImportedPartsAreThoseOfTheWholeModel) {
  std::vector<std::string> texts;
  for (const char* name : {"yed_flowchart.graphml", "other_prefixes.graphml"})
    texts.push_back(*engine::Files::ReadText(Fixture(name)));
  // By the XML rules for scope, y stands for a foreign namespace at the root and is bound anew on
  // single data elements: y:ShapeNode is foreign inside d0 and real graphics inside d1. The
  // unprefixed data d2 is in no namespace, while n1 declares the default namespace on itself. Its
  // label consists of a, a CDATA section b and c, which read as one text are "abc". Edge e1 has a
  // line without a label.
  texts.push_back(
      "<g:graphml xmlns:g='http://graphml.graphdrawing.org/xmlns' xmlns:y='urn:other'>"
      "<g:key id='d0' attr.name='NodeType' for='node'><g:default>x</g:default></g:key>"
      "<g:graph><g:node id='n0'><g:data key='d0'>actorDialog<y:ShapeNode/></g:data>"
      "<g:data key='d1' xmlns:y='http://www.yworks.com/xml/graphml'><y:ShapeNode><y:NodeLabel>one</y:NodeLabel>"
      "<y:NodeLabel>two</y:NodeLabel></y:ShapeNode></g:data>"
      "<data key='d2'>outside</data></g:node>"
      "<node xmlns='http://graphml.graphdrawing.org/xmlns' id='n1'><data key='d1'>"
      "<GenericNode xmlns='http://www.yworks.com/xml/graphml'><NodeLabel>a<![CDATA[b]]>c</NodeLabel></GenericNode>"
      "</data></node>"
      "<g:edge id='e0' source='n0' target='n1'><g:data key='d3'><y:PolyLineEdge/></g:data>"
      "<g:data key='d3' xmlns:y='http://www.yworks.com/xml/graphml'><y:PolyLineEdge><y:EdgeLabel>TRUE</y:EdgeLabel>"
      "</y:PolyLineEdge></g:data></g:edge>"
      "<g:edge id='e1' source='n1' target='n0'><g:data key='d3' xmlns:q='http://www.yworks.com/xml/graphml'>"
      "<q:PolyLineEdge/></g:data></g:edge></g:graph></g:graphml>");
  // The last graph, the last graphics of a kind and the last edge label count;
  // text pieces around elements join; a prefix bound to nothing leaves an
  // attribute in no namespace.
  texts.push_back(
      "<graphml xmlns='http://graphml.graphdrawing.org/xmlns' xmlns:y='http://www.yworks.com/xml/graphml'>"
      "<key id='d0' yfiles.type='nodegraphics'/><key attr.name='NodeType' u:id='d1'/>"
      "<graph><node id='n9'/></graph>"
      "<graph><node id='n0'><data key='d1'>act<!-- c -->or<y:Fill/>Dialog</data>"
      "<data key='d0'><y:ShapeNode><y:NodeLabel>first</y:NodeLabel></y:ShapeNode>"
      "<y:ShapeNode><y:NodeLabel/><y:NodeLabel>later</y:NodeLabel></y:ShapeNode>"
      "<y:GenericNode/></data><graph><node id='n5'/></graph></node>"
      "<node id='n1'><data key='d0'><y:ShapeNode><y:NodeLabel>kept</y:NodeLabel></y:ShapeNode>"
      "<y:ShapeNode/></data></node>"
      "<edge id='e0' source='n0' target='n1'><data key='d3'><y:PolyLineEdge><y:EdgeLabel>TRUE</y:EdgeLabel>"
      "<y:EdgeLabel/></y:PolyLineEdge></data></edge></graph></graphml>");
  // The text goes through three reads: the whole model, the model cut to the imported parts, and
  // ImportedGraph straight from the text. The whole model is the yardstick for the other two. In
  // the last document, for example, "act", "or" and "Dialog" stand around a comment and an element
  // and join to "actorDialog".
  for (const std::string& text : texts) {
    std::string error;
    std::unique_ptr<Graphml> whole = Graphml::LoadFromText(text, &error);
    ASSERT_TRUE(whole) << error;
    std::unique_ptr<Graphml> imported = Graphml::LoadFromText(text, &error, Graphml::Parts::Imported);
    ASSERT_TRUE(imported) << error;
    EXPECT_EQ(ImportDigest(*imported), ImportDigest(*whole));
    // Two empty digests would be equal too, so this makes sure that the comparison above had
    // something to compare.
    EXPECT_NE(ImportDigest(*whole).find("node "), std::string::npos) << "the document has nodes to compare";
    // The content build's straight read sees what the model holds.
    std::optional<ImportedGraph> direct = ImportedGraph::FromText(text, &error);
    ASSERT_TRUE(direct) << error;
    EXPECT_EQ(Digest(*direct), Digest(ImportedGraph::Of(*whole)));
  }
  // The drawing is left out.
  std::unique_ptr<Graphml> imported = Graphml::LoadFromText(texts[0], nullptr, Graphml::Parts::Imported);
  // The first text is the fixture whose first node has a Geometry of width 120.0 when read whole,
  // as the first test shows. A null Geometry here is thus the effect of Parts::Imported and not a
  // gap in the document.
  ASSERT_TRUE(imported && imported->Graph);
  EXPECT_FALSE(imported->Graph->Node[0].Data.back().ShapeNode->Geometry);
}

TEST(GraphmlModel, EncodingFollowsTheDeclarationAndByteOrderMark) {
  // The document is cut in two around the one character whose bytes differ between the cases.
  const std::string body =
      "<graphml xmlns='http://graphml.graphdrawing.org/xmlns' xmlns:y='http://www.yworks.com/xml/graphml'><graph>"
      "<node id='n0'><data key='d0'><y:ShapeNode><y:NodeLabel>Caf";
  const std::string end = "</y:NodeLabel></y:ShapeNode></data></node></graph></graphml>";
  // The same letter is the single byte e9 in ISO-8859-1 and the pair c3 a9 in UTF-8. The first
  // case names its encoding, the second has only the byte order mark ef bb bf, and the third has
  // neither, which in XML means UTF-8.
  const std::string texts[] = {
      "<?xml version='1.0' encoding='ISO-8859-1'?>" + body + "\xe9" + end,
      "\xef\xbb\xbf<?xml version='1.0'?>" + body + "\xc3\xa9" + end,
      body + "\xc3\xa9" + end,
  };
  for (const std::string& text : texts) {
    std::string error;
    std::unique_ptr<Graphml> g = Graphml::LoadFromText(text, &error);
    ASSERT_TRUE(g) << error;
    // The model holds UTF-8 whatever came in: the byte e9 of the first case must arrive as c3 a9.
    EXPECT_EQ(g->Graph->Node[0].Data[0].ShapeNode->NodeLabel[0].Text, "Caf\xc3\xa9");
  }
}

TEST(GraphmlModel, SaveAndLoadRoundTrip) {
  for (const char* name : {"yed_flowchart.graphml", "other_prefixes.graphml"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<Graphml> original = LoadFixture(name);
    ASSERT_TRUE(original);
    // The fixture's name is part of the file name, so the two rounds write to different files.
    const fs::path path = fs::path(::testing::TempDir()) / ("round_trip_" + std::string(name));
    std::string error;
    ASSERT_TRUE(original->Save(path, &error)) << error;
    std::unique_ptr<Graphml> again = Graphml::LoadPath(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(Digest(*again), Digest(*original));
    // The digest does not cover attributes of the root, so they are compared one by one through
    // member pointers, which must share one type to stand in this list. Y is not among them: the
    // second fixture has no declaration of y, yet its saved text is required to have one below, so
    // Y would come back filled.
    for (auto member : {&Graphml::Java, &Graphml::Sys, &Graphml::X, &Graphml::Xsi, &Graphml::Yed,
                        &Graphml::SchemaLocation})
      EXPECT_EQ((*again).*member, (*original).*member);
    // An unreadable file becomes an empty text, on which the searches below fail with a message.
    const std::string saved = engine::Files::ReadText(path).value_or("");
    EXPECT_NE(saved.find("xmlns:y=\"http://www.yworks.com/xml/graphml\""), std::string::npos) << saved.substr(0, 600);
    EXPECT_NE(saved.find("xmlns:yed=\"http://www.yworks.com/xml/yed/3\""), std::string::npos);
    fs::remove(path);
  }
}

TEST(GraphmlModel, FailuresToLoad) {
  struct Case {
    // False means that the load gives null without logging an error, as for a file that does not
    // exist; the expected text is then not looked at.
    const char* file;
    bool logs;
    const char* expected;
  };
  const Case cases[] = {
      {"no_such_file.graphml", false, ""},
      {"malformed.graphml", true, "line 5, column"},
      {"no_namespace.graphml", true, "not \"graphml\" in the GraphML namespace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A fresh capture in each round keeps the errors of one case out of the count of the next.
    engine::LogCapture capture;
    EXPECT_FALSE(Graphml::LoadPath(Fixture(c.file)));
    // The content build's read fails alike, with the same message.
    EXPECT_FALSE(ImportedGraph::LoadPath(Fixture(c.file)));
    if (!c.logs) {
      EXPECT_FALSE(capture.HasErrors());
      continue;
    }
    // The two loaders above log one error each, in that order, so entry 0 is from Graphml and
    // entry 1 from ImportedGraph.
    ASSERT_EQ(capture.Errors().size(), 2u);
    EXPECT_EQ(capture.Errors()[1], capture.Errors()[0]);
    const std::string message = capture.Errors()[0];
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

// Load takes a name below the static flowcharts folder, where LoadPath takes a full path. The
// check is an EXPECT and not an ASSERT so that the line restoring the folder runs even after a
// failure; tests run later in the same process see that static.
TEST(GraphmlModel, LoadReadsBelowTheFlowchartsFolder) {
  const std::string saved = Content_Manager::flowchartsFolderPath;
  Content_Manager::flowchartsFolderPath = std::string(GAME_TEST_FIXTURES) + "/";
  EXPECT_TRUE(Graphml::Load("yed_flowchart.graphml"));
  Content_Manager::flowchartsFolderPath = saved;
}

}  // namespace
