#pragma once
// The dialogue flowchart import: turns the dialogue graph files of every
// language into the registry's scripts, dialogues and script groups. It sits
// on the content-manager object beside Dialog_Manager and Content_Manager and
// runs only in the content build.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "content_import/GraphEdgeWalk.h"
#include "content_import/GraphRecords.h"
#include "content_import/Graphml.h"
#include "content_import/ImportedGraph.h"
#include "content_import/TranslationMerge.h"
#include "engine/objects/Component.h"
#include "narrative/DialogTypes.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

class Content_Manager;
class Dialog_Manager;
enum class PlayerActionAnims;

class GraphImporter : public engine::Component {
 public:
  // The working set of one graph file.
  struct MasterGraphNodeDataHolder {
    std::vector<graphNodeData> scriptStepScriptTitleNodes;
    std::vector<graphNodeData> scriptStepNodes;
    std::vector<graphNodeData> actorDialogNodes;
    std::vector<graphNodeData> actorDialogReferenceNodes;
    std::vector<graphNodeData> actorKnowledgeNodes;
    std::vector<graphEdgeData> edgesToScriptStepTitle;
    std::vector<graphEdgeData> edgesToActorDialog;
    std::vector<graphEdgeData> edgesToActorDialogReference;
    std::vector<graphEdgeData> edgesToActorKnowledge;
    std::vector<graphEdgeData> edgesToNone;
    std::vector<graphEdgeData> executeScriptActorKnowledgeEdges;
    // The file being read, for messages.
    std::string fileName;
  };

  Dialog_Manager* dialogManager = nullptr;
  Content_Manager* contentManager = nullptr;
  // Every script title and dialogue name read in the English passes, in
  // reading order; they grow with every import in the component's life.
  std::vector<std::string> duplicateScriptTitleNames;
  std::vector<std::string> duplicateDialogNames;

  // The whole import into the registry on this object. False when the
  // object has no registry or the import found errors (they are in the
  // import error log).
  bool ImportAllDialogFromGraphML(bool buildAllLanguages);
  void BuildAllDialogueData(bool buildAllLanguages);
  // Builds one language's set from every dialogue file and appends it.
  void BuildLanguageSpecificData(AvailableLanguagesAbbreviation code, std::vector<ScriptSet>& sets);
  static ScriptDialogFile DefineCurrentParentFile(const std::string& fileName);
  // The graph file of a kind ("Dialog_Wife.graphml"); the member name for None.
  static std::string FileNameOf(ScriptDialogFile kind);
  // Reads one file below the flowcharts folder into the lists; a missing file
  // adds nothing.
  void CreateAllDialogueFromGraphMLFile(ScriptDialogFile kind, AvailableLanguagesAbbreviation code,
                                        const std::string& path, actorDialogList& dialogs, ScriptList& scripts);
  // The same for a document already read; `path` names it in messages.
  void CreateAllDialogueFromGraphDocument(const ImportedGraph& document, ScriptDialogFile kind,
                                          AvailableLanguagesAbbreviation code, const std::string& path,
                                          actorDialogList& dialogs, ScriptList& scripts);
  void CreateAllDialogueFromGraphDocument(const Graphml& document, ScriptDialogFile kind,
                                          AvailableLanguagesAbbreviation code, const std::string& path,
                                          actorDialogList& dialogs, ScriptList& scripts);
  // Every script, then every dialogue, of one file.
  static void BuildAllData(actorDialogList& dialogs, ScriptList& scripts, ScriptDialogFile kind,
                           MasterGraphNodeDataHolder& holder);
  static void BuildScriptFromScriptTitleNode(const graphNodeData& titleNode, ScriptList& scripts,
                                             ScriptDialogFile kind, MasterGraphNodeDataHolder& holder);
  // Appends the step (two for a knowledge test) of one node; a step that
  // cannot be built is reported with the file and node id.
  static void BuildScriptStep(const std::shared_ptr<ScriptStepList>& steps, const graphNodeData& stepNode,
                              MasterGraphNodeDataHolder& holder);
  static PlayerActionAnims GetPlayerActionAnimFromString(std::string_view text);
  // The children of a node along one edge list, consuming the parent's edges
  // of that list; nothing when none is found.
  static std::optional<std::vector<graphNodeData>> GetAllEdgeConnectedNodes(const graphNodeData& parent,
                                                                           std::vector<graphEdgeData>& edges,
                                                                           MasterGraphNodeDataHolder& holder);
  static std::vector<graphNodeData>& GetTargetNodeListForSelectedEdgeType(const std::vector<graphEdgeData>& edges,
                                                                         MasterGraphNodeDataHolder& holder);
  static void DefineEdgeExecuteScriptActorKnowledgeData(const ImportedGraphEdge& edge, graphEdgeData& record,
                                                        const GraphKeyTable& keys);
  static std::string AddSuffix(const std::string& path, const std::string& suffix);

  // ---- dialogue nodes and their script groups ----
  static std::shared_ptr<actorDialog> BuildActorDialogNode(const graphNodeData& dialogNode, const ScriptList& scripts,
                                                           ScriptDialogFile kind, MasterGraphNodeDataHolder& holder);
  // A group of the titles' scripts in ascending title priority, without a
  // name; nothing when two titles share a priority.
  static std::shared_ptr<ScriptGroup> BuildScriptGroupFromGraphNodeList(std::vector<graphNodeData> titleNodes,
                                                                       const actorDialog& dialog,
                                                                       const ScriptList& scripts);
  static int GetNumberofDuplicatePrioritiesInNodeList(const std::vector<graphNodeData>& nodes);
  static int GetNumberofDuplicatePrioritiesInScriptGroupList(const ScriptGroupList& groups);

 private:
  // The walks of one file's build over the holder's edge lists (each to the
  // node list GetTargetNodeListForSelectedEdgeType gives it), and the titles
  // of the scripts list being built.
  struct FileWalks {
    FileWalks(MasterGraphNodeDataHolder& holder, const ScriptList& scripts);
    void Commit();

    GraphEdgeWalk steps;
    GraphEdgeWalk dialogs;
    GraphEdgeWalk references;
    GraphEdgeWalk titles;
    GraphEdgeWalk knowledge;
    std::unordered_set<std::string_view> scriptTitles;
  };

  static void BuildScriptChain(const graphNodeData& titleNode, ScriptList& scripts, ScriptDialogFile kind,
                               MasterGraphNodeDataHolder& holder, FileWalks& walks);
  static std::shared_ptr<actorDialog> BuildActorDialog(const graphNodeData& dialogNode, ScriptDialogFile kind,
                                                       MasterGraphNodeDataHolder& holder, FileWalks& walks);
  static std::shared_ptr<ScriptGroup> BuildScriptGroup(std::vector<graphNodeData> titleNodes,
                                                       const FileWalks& walks);

  // The flowcharts the language folders of this import lack.
  std::vector<TranslationMerge::UntranslatedFile> untranslatedFiles_;
};
