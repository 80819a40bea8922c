#pragma once
// Reading graph documents into node and edge records, the walks over those
// records that the importers use, the fixed lists of graph files, and the
// import error log that every finding of the content build goes to.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content_import/GraphRecords.h"
#include "content_import/Graphml.h"
#include "content_import/ImportedGraph.h"
#include "narrative/ActorProperty.h"

// The records of one document, read in document order.
struct GraphDocumentRecords {
  std::string fileName;
  GraphKeyTable keys;
  std::vector<graphNodeData> nodes;
  std::vector<graphEdgeData> edges;
};

namespace ToolsImporter {

enum class ImportMessageType { Message = 0, Error = 1 };

// ---- the error log --------------------------------------------------------------------------

// Full path of the error log; empty until the log is created.
extern std::string errorLogFile;
// Set by LogError; read and cleared at the end of each graph import.
extern bool foundErrors;
// Set by LogError and never cleared during a build: the build program exits
// with a failure when it is set.
extern bool errorsLoggedThisBuild;
// The folder the log is written to (the build program sets it); empty: the
// "GraphImport" folder in the current folder.
extern std::string graphImportFolder;
// Off by default: a graph import that ends with errors opens the log with
// the desktop's default program.
extern bool openLogInViewer;
// The graph file being read, named in the messages of the reading and walks.
extern std::string currentGraphFile;

// The error log's folder, created when missing.
std::string DefineGraphImportFolderPath();
// Points errorLogFile at "graphML_Errors.txt" in the folder and empties it.
void CreateNewErrorLogFile();
void LogMessage(std::string_view message, ImportMessageType type);
void LogMessage(std::string_view message);
void LogError(std::string_view message);
// The end of one graph import: without errors the engine log receives
// `cleanLine`; with errors foundErrors is cleared (and the log opened when
// asked). True when the import found no error.
bool EndOfGraphImport(std::string_view cleanLine);

// ---- node and edge reading -------------------------------------------------------------------

GraphKeyTable DefineGraphKeys(const std::vector<ImportedGraphKey>& keys);
// The node's record, or nothing for a node without text (debug nodes are
// always returned).
std::optional<graphNodeData> DefineSelectedNodeData(const ImportedGraphNode& node, const GraphKeyTable& keys,
                                                    ScriptDialogFile dialogFile,
                                                    AvailableLanguagesAbbreviation language);
graphEdgeData DefineSelectedEdgeData(const ImportedGraphEdge& edge, const std::vector<graphNodeData>& nodes,
                                     const GraphKeyTable& keys);

// The node records of a list by id, each id with its records in list order;
// the list must outlive the index and stay as it is.
class GraphNodeIndex {
 public:
  explicit GraphNodeIndex(const std::vector<graphNodeData>& nodes);
  // Over records kept elsewhere, in the given order.
  explicit GraphNodeIndex(const std::vector<const graphNodeData*>& nodes);
  // Empty when no record has the id.
  std::span<const graphNodeData* const> Find(int id) const;

 private:
  void Sort();
  // By id, each id's records in list order.
  std::vector<const graphNodeData*> byId_;
};
// The same edge reading over an index of the records.
graphEdgeData DefineSelectedEdgeData(const ImportedGraphEdge& edge, const GraphNodeIndex& nodes,
                                     const GraphKeyTable& keys);

// The ids of the document's nodes, sorted, for CheckEdgeEnds; they are the
// document's own text, valid while it is.
std::vector<std::string_view> DocumentNodeIds(const ImportedGraph& document);
// False, with a finding naming the file, the edge and the missing id, when an
// end of the edge is no node of the graph: the step it links would vanish.
bool CheckEdgeEnds(const ImportedGraphEdge& edge, const std::vector<std::string_view>& sortedNodeIds);

NodeType GetNodeTypeFromString(std::string_view text);
StepType GetStepTypeFromString(std::string_view text);
Manager::Actors GetNodeSelectedActor(std::string_view text);
actorKnowledgeNodeType GetActorKnowledgeNodeTypeFromString(std::string_view text);
bool GetBoolFromDataString(std::string_view text);

// Loads a file below the flowcharts folder and reads every node and edge:
// the sequence every graph import runs per document. Nothing when the file is
// missing or cannot be mapped.
std::optional<GraphDocumentRecords> ReadGraphFile(const std::string& fileName, ScriptDialogFile dialogFile,
                                                  AvailableLanguagesAbbreviation language);
// The same for a document already mapped; `fileName` names it in messages.
GraphDocumentRecords ReadGraphDocument(const ImportedGraph& document, const std::string& fileName,
                                       ScriptDialogFile dialogFile, AvailableLanguagesAbbreviation language);
GraphDocumentRecords ReadGraphDocument(const Graphml& document, const std::string& fileName,
                                       ScriptDialogFile dialogFile, AvailableLanguagesAbbreviation language);

// ---- walks --------------------------------------------------------------------------------

const graphNodeData* GetNodeByID(int id, const std::vector<graphNodeData>& nodes);
std::vector<int> GetAllEdgeSourceIDs(int id, const std::vector<graphEdgeData>& edges);
// Nothing (rather than an empty list) when no parent is found.
std::optional<std::vector<const graphNodeData*>> GetAllEdgeParentNodes(const graphNodeData& node,
                                                                      const std::vector<graphEdgeData>& edges,
                                                                      const std::vector<graphNodeData>& nodes);
// Nothing when no child is found (and then nothing is removed).
std::optional<std::vector<const graphNodeData*>> GetAllEdgeChildNodes(const graphNodeData& parent,
                                                                     std::vector<graphEdgeData>& edges,
                                                                     const std::vector<graphNodeData>& nodes,
                                                                     bool removeFoundEdges);
// The edges leaving the parent, from the end of the list to its start.
std::vector<graphEdgeData> GetAllConnectedEdges(const graphNodeData& parent, std::vector<graphEdgeData>& edges,
                                                bool removeFoundEdges);
StoryState GetSelectedNodeParentState(const graphNodeData& node, const std::vector<graphEdgeData>& edges,
                                      const std::vector<graphNodeData>& nodes);
std::optional<std::string> GetSelectedNodeParentStory(const graphNodeData& node,
                                                      const std::vector<graphEdgeData>& edges,
                                                      const std::vector<graphNodeData>& nodes);
std::optional<std::vector<const GraphmlElements::Node*>> GetEdgeConnectedNodes(
    const GraphmlElements::Node& node, const std::vector<GraphmlElements::Edge>& edges,
    const std::vector<GraphmlElements::Node>& nodes);

// Each text that occurs more than once, once, in the order of first occurrence.
std::vector<std::string> CheckForNodeListNameDuplicates(const std::vector<graphNodeData>& nodes);

// One story property per name of the triggers, then of the property splits
// among the steps, that is not a knowledge fact; each name once, first
// occurrence kept.
ActorPropertyList BuildStoryActorPropertyList(const std::vector<graphNodeData>& triggers,
                                              const std::vector<graphNodeData>& steps);

std::vector<std::string> GenerateDialogFileNameList();
std::vector<std::string> GenerateStoryFileNameList();

}  // namespace ToolsImporter
