#pragma once
// The parts of a graph document that the importers read (the keys, the
// nodes' and edges' ids, ends and data, and the labels' text), as views in one
// flat store. The content build reads them straight from the parsed XML,
// without the GraphML model; over a model already mapped they are views into
// it. An absent attribute or text is null, as in the model. Every view is
// valid while the ImportedGraph lives (it keeps what it was read from) and,
// over a model, while the model does.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Graphml;

using OptView = std::optional<std::string_view>;

struct ImportedGraphData {
  OptView key;
  OptView text;
  // Which graphics the data holds; of each, the last one counts, as in the
  // model, with the first label of a node's graphics and the label of an edge's.
  bool shapeNode = false;
  bool genericNode = false;
  bool polyLineEdge = false;
  bool shapeLabel = false;
  OptView shapeLabelText;
  bool genericLabel = false;
  OptView genericLabelText;
  bool edgeLabel = false;
  OptView edgeLabelText;
};

struct ImportedGraphKey {
  OptView attrName, id, yfilesType;
};

struct ImportedGraphNode {
  OptView id;
  std::span<const ImportedGraphData> data;
};

struct ImportedGraphEdge {
  OptView id, source, target;
  std::span<const ImportedGraphData> data;
};

class ImportedGraph {
 public:
  ImportedGraph() = default;
  ImportedGraph(ImportedGraph&&) = default;
  ImportedGraph& operator=(ImportedGraph&&) = default;
  ImportedGraph(const ImportedGraph&) = delete;
  ImportedGraph& operator=(const ImportedGraph&) = delete;

  std::vector<ImportedGraphKey> keys;
  // False for a document without a graph element (then nodes and edges are empty).
  bool hasGraph = false;
  std::vector<ImportedGraphNode> nodes;
  std::vector<ImportedGraphEdge> edges;

  // Over a mapped model.
  static ImportedGraph Of(const Graphml& document);
  // Read as Graphml::Load and LoadPath read, with the same messages; nothing
  // where they give null.
  static std::optional<ImportedGraph> Load(const std::string& fileName);
  static std::optional<ImportedGraph> LoadPath(const std::filesystem::path& path);
  // A document held in memory (copied); nothing with the reason in `error`.
  static std::optional<ImportedGraph> FromText(std::string_view text, std::string* error = nullptr);

  // ---- filled by the readers ----
  // Every data element, the nodes' and edges' spans point into it.
  std::vector<ImportedGraphData> dataStore;
  // Texts made of several pieces, joined.
  std::deque<std::string> joinedTexts;
  // What the views point into.
  std::shared_ptr<const void> source;
};
