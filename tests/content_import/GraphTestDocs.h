/*
 * Turns tables of nodes and edges into GraphML text and reads that text into records, so a test
 * can state a graph in a few lines. MakeGraph declares one key for each name in KeyNames and
 * refers to it through KeyId, which keeps declarations and data in step. Read then parses the text
 * and passes the document to ToolsImporter::ReadGraphDocument under a fixed file name. Values go
 * into the XML unescaped, so a caller must write markup characters as entities.
 */
#pragma once
// Small graph documents in the editor's format, written from tables.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content_import/Graphml.h"
#include "content_import/ToolsImporter.h"

namespace graphtest {

struct TestNode {
  std::string id;
  std::string nodeType;
  // Inserted as XML text as it is: "&#13;&#10;" writes a CR LF that the
  // parser keeps.
  std::string label;
  // Further data by key name ("StepType", "stepResult", ...).
  std::map<std::string, std::string> data;
};

struct TestEdge {
  std::string source;
  std::string target;
  // Unset writes no label data at all, while an empty string would write an empty EdgeLabel
  // element.
  std::optional<std::string> label;
};

// The position of a name is its key id: NodeType is k0, StepType k1, stepResult k2. A new key must
// be added here before a node can use it in its data.
inline const std::vector<std::string>& KeyNames() {
  static const std::vector<std::string> names = {"NodeType", "StepType",     "stepResult", "stepDuration",
                                                 "selectedActor", "priority", "isDebug",    "isActorKnowledge",
                                                 "isReset",  "StoreUpdate",  "oneShot"};
  return names;
}

inline std::string KeyId(const std::string& name) {
  const auto& names = KeyNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return "k" + std::to_string(i);
  // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
  // returned.
  ADD_FAILURE() << "no test key " << name;
  return "k?";
}

inline std::string MakeGraph(const std::vector<TestNode>& nodes, const std::vector<TestEdge>& edges = {}) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"http://www.yworks.com/xml/graphml\">\n";
  for (const std::string& name : KeyNames())
    xml += "  <key attr.name=\"" + name + "\" attr.type=\"string\" for=\"node\" id=\"" + KeyId(name) + "\"/>\n";
  xml += "  <key for=\"node\" id=\"ng\" yfiles.type=\"nodegraphics\"/>\n";
  xml += "  <key for=\"edge\" id=\"eg\" yfiles.type=\"edgegraphics\"/>\n";
  xml += "  <graph edgedefault=\"directed\" id=\"G\">\n";
  for (const TestNode& node : nodes) {
    xml += "    <node id=\"" + node.id + "\">\n";
    // A node without a type gets no NodeType data, which is different from an empty one.
    if (!node.nodeType.empty()) xml += "      <data key=\"" + KeyId("NodeType") + "\">" + node.nodeType + "</data>\n";
    for (const auto& [name, value] : node.data)
      xml += "      <data key=\"" + KeyId(name) + "\">" + value + "</data>\n";
    // Written even for an empty label, so a node without text still has its graphics element.
    xml += "      <data key=\"ng\"><y:ShapeNode><y:NodeLabel>" + node.label + "</y:NodeLabel></y:ShapeNode></data>\n";
    xml += "    </node>\n";
  }
  int e = 0;
  for (const TestEdge& edge : edges) {
    // Edge ids count up from e0 in table order, whatever the ends are.
    xml += "    <edge id=\"e" + std::to_string(e++) + "\" source=\"" + edge.source + "\" target=\"" + edge.target + "\">";
    if (edge.label)
      xml += "<data key=\"eg\"><y:PolyLineEdge><y:EdgeLabel>" + *edge.label + "</y:EdgeLabel></y:PolyLineEdge></data>";
    xml += "</edge>\n";
  }
  xml += "  </graph>\n</graphml>\n";
  return xml;
}

inline GraphDocumentRecords Read(const std::string& xml,
                                 AvailableLanguagesAbbreviation language = AvailableLanguagesAbbreviation::en_US) {
  std::string error;
  std::unique_ptr<Graphml> document = Graphml::LoadFromText(xml, &error);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
  // and the next line returns empty records. Callers should check the record count before
  // indexing.
  EXPECT_TRUE(document) << error;
  if (!document) return {};
  return ToolsImporter::ReadGraphDocument(*document, "Test.graphml", ScriptDialogFile::None, language);
}

}  // namespace graphtest
