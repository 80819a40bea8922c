/*
 * Checks the namespace-aware layer over pugixml, which itself sees only raw names such as
 * "y:NodeLabel". Lookups take a namespace URI and a local name and resolve prefixes through the
 * declarations in scope, so documents may use any prefix. The fixture tests read a prepared file,
 * and the writing test builds a document, saves it and finds its parts again by URI.
 */
#include "engine/data/Xml.h"

#include <gtest/gtest.h>

#include "data/TempFolder.h"
#include "engine/data/Files.h"

namespace {

namespace Xml = engine::Xml;
constexpr std::string_view kGraphMl = "http://graphml.graphdrawing.org/xmlns";
constexpr std::string_view kY = "http://www.yworks.com/xml/graphml";

// The document owns the tree and graph is only a handle into it, so doc must stay loaded while
// graph is used. A failed ASSERT in SetUp keeps the test body from running.
class XmlPrefixes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Xml::LoadFile(doc, std::string(GAME_TEST_FIXTURES) + "/data/prefixes.graphml", &error))
        << error;
    graph = Xml::Child(Xml::Child(doc, kGraphMl, "graphml"), kGraphMl, "graph");
    ASSERT_TRUE(graph);
  }
  pugi::xml_document doc;
  pugi::xml_node graph;
};

TEST_F(XmlPrefixes, ElementsMatchByUriWhateverPrefixOrDefaultNamespace) {
  auto nodes = Xml::Children(graph, kGraphMl, "node");
  ASSERT_EQ(nodes.size(), 2u);  // "other:node" is in another namespace
  EXPECT_STREQ(nodes[1].attribute("id").value(), "n1");

  // Bound to "q" in one node, to "z" in the other; "y" there is a decoy URI.
  std::vector<std::string> labels;
  for (auto node : nodes) {
    auto label = Xml::Descendant(node, kY, "NodeLabel");
    ASSERT_TRUE(label);
    // The trailing space of "First " is kept, so text is not trimmed on loading or reading.
    labels.push_back(Xml::FirstText(label));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"First ", "second"}));
  EXPECT_EQ(Xml::Descendants(graph, kY, "NodeLabel").size(), 2u);
  EXPECT_EQ(Xml::Descendants(graph, "urn:not-yworks", "NodeLabel").size(), 1u);
  // The right local name under the wrong URI must not match.
  EXPECT_FALSE(Xml::Child(graph, kY, "node"));
  EXPECT_TRUE(Xml::Is(Xml::Child(graph, "urn:other", "node"), "urn:other", "node"));
}

TEST_F(XmlPrefixes, TextHelpersAndAttributesByNamespace) {
  auto label = Xml::Descendant(graph, kY, "NodeLabel");
  EXPECT_EQ(Xml::FirstText(label), "First ");
  // FirstText stops at the first piece of text, while AllText also gathers the pieces that follow
  // it.
  EXPECT_EQ(Xml::AllText(label), "First label text and more");

  auto key = Xml::Child(Xml::Child(doc, kGraphMl, "graphml"), kGraphMl, "key");
  EXPECT_EQ(Xml::AttributeValue(key, kY, "yfiles.type"), "nodegraphics");
  EXPECT_EQ(Xml::AttributeValue(key, "", "for"), "node");
  // An unprefixed attribute is in no namespace, not in the element's default one.
  EXPECT_FALSE(Xml::Attribute(key, kGraphMl, "for"));
  // An empty URI means "no namespace", so it does not find an attribute that has a prefix.
  EXPECT_FALSE(Xml::Attribute(key, "", "yfiles.type"));
  EXPECT_EQ(Xml::NamespaceUri(key), kGraphMl);
  EXPECT_EQ(Xml::LookupNamespaceUri(key, "missing"), "");
}

TEST(Xml, WrittenDocumentKeepsDeclarationsAndReadsBackByUri) {
  enginetest::TempFolder dir;
  pugi::xml_document doc;
  auto root = doc.append_child("graphml");
  // Declared before any child is added, because AppendChild picks its prefix from the declarations
  // in scope. The default namespace gives plain "graph", and kY gives "y:NodeLabel".
  Xml::DeclareNamespace(root, "", kGraphMl);
  Xml::DeclareNamespace(root, "y", kY);
  auto graph = Xml::AppendChild(root, kGraphMl, "graph");
  EXPECT_STREQ(graph.name(), "graph");
  auto label = Xml::AppendChild(graph, kY, "NodeLabel");
  EXPECT_STREQ(label.name(), "y:NodeLabel");
  label.append_child(pugi::node_pcdata).set_value("Ünïcode & <text>");
  // No declaration in scope covers this URI, so the last argument supplies the prefix and an
  // xmlns:n declaration is added with it.
  auto extra = Xml::AppendChild(graph, "urn:new", "thing", "n");
  EXPECT_STREQ(extra.name(), "n:thing");
  Xml::SetAttribute(label, kY, "kind", "main");
  Xml::SetAttribute(label, "", "id", "l0");

  const auto file = dir / "out.graphml";
  std::string error;
  ASSERT_TRUE(Xml::SaveFile(doc, file, &error)) << error;

  pugi::xml_document back;
  ASSERT_TRUE(Xml::LoadFile(back, file, &error)) << error;
  // The raw text is checked as well, since lookups by URI would not show which prefixes and
  // declarations were written.
  const std::string text = *engine::Files::ReadText(file);
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // file begins with the XML declaration.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>", 0), 0u) << text;
  EXPECT_NE(text.find("xmlns=\"http://graphml.graphdrawing.org/xmlns\""), std::string::npos) << text;
  EXPECT_NE(text.find("xmlns:n=\"urn:new\""), std::string::npos) << text;
  auto backLabel = Xml::Descendant(back, kY, "NodeLabel");
  ASSERT_TRUE(backLabel);
  EXPECT_EQ(Xml::FirstText(backLabel), "Ünïcode & <text>");
  EXPECT_EQ(Xml::AttributeValue(backLabel, kY, "kind"), "main");
  EXPECT_EQ(Xml::AttributeValue(backLabel, "", "id"), "l0");
  EXPECT_TRUE(Xml::Descendant(back, "urn:new", "thing"));
}

TEST(Xml, BadDocumentReportsReasonAndOffset) {
  pugi::xml_document doc;
  std::string error;
  // The tags are closed in the wrong order, and the reason must say where in the text parsing
  // stopped.
  EXPECT_FALSE(Xml::LoadString(doc, "<a><b></a>", &error));
  EXPECT_NE(error.find("offset"), std::string::npos) << error;
  EXPECT_FALSE(Xml::LoadFile(doc, "/no/such/file.xml", &error));
  EXPECT_NE(error.find("/no/such/file.xml"), std::string::npos) << error;
}

}  // namespace
