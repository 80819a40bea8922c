// The graph files: the GraphML model (whole, and its imported parts) and the
// content build's straight read of the imported parts, which must all read the
// same records; the node and edge reading, and both graph imports (dialogue
// flowcharts and story graphs) on the same document.
#include <cstdlib>

#include "FuzzSupport.h"
#include "content_import/GraphImporter.h"
#include "content_import/Graphml.h"
#include "content_import/ImportedGraph.h"
#include "content_import/TaskImporter.h"
#include "content_import/ToolsImporter.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Manager.h"

namespace {

void RequireSame(const GraphDocumentRecords& records, const GraphDocumentRecords& fromWhole) {
  if (records.nodes.size() != fromWhole.nodes.size() || records.edges.size() != fromWhole.edges.size() ||
      records.keys != fromWhole.keys)
    std::abort();
  for (std::size_t i = 0; i < records.nodes.size(); ++i) {
    const graphNodeData& a = records.nodes[i];
    const graphNodeData& b = fromWhole.nodes[i];
    if (a.id != b.id || a.nodeText != b.nodeText || a.nodeType != b.nodeType || a.stepType != b.stepType ||
        a.isDebug != b.isDebug || a.priority != b.priority)
      std::abort();
  }
  for (std::size_t i = 0; i < records.edges.size(); ++i)
    if (records.edges[i].name != fromWhole.edges[i].name || records.edges[i].label != fromWhole.edges[i].label ||
        records.edges[i].state != fromWhole.edges[i].state)
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  fuzz::FreshImportLog();
  std::unique_ptr<Graphml> whole = Graphml::LoadFromText(fuzz::Text(data, size));
  // The content build maps only what the importers read: it must read the
  // same records as the whole model gives.
  std::unique_ptr<Graphml> document = Graphml::LoadFromText(fuzz::Text(data, size), nullptr, Graphml::Parts::Imported);
  std::optional<ImportedGraph> direct = ImportedGraph::FromText(fuzz::Text(data, size));
  if (!whole != !document || !whole != !direct) std::abort();
  if (!document) return 0;
  const GraphDocumentRecords fromWhole = ToolsImporter::ReadGraphDocument(
      *whole, "fuzz.graphml", ScriptDialogFile::DialogWife, AvailableLanguagesAbbreviation::en_US);
  RequireSame(ToolsImporter::ReadGraphDocument(*document, "fuzz.graphml", ScriptDialogFile::DialogWife,
                                               AvailableLanguagesAbbreviation::en_US),
              fromWhole);
  RequireSame(ToolsImporter::ReadGraphDocument(*direct, "fuzz.graphml", ScriptDialogFile::DialogWife,
                                               AvailableLanguagesAbbreviation::en_US),
              fromWhole);

  static engine::GameObject* object = [] {
    engine::GameObject* made = engine::GameObject::Create("Content_Manager");
    made->AddComponent<Dialog_Manager>();
    return made;
  }();
  auto* importer = object->GetComponent<GraphImporter>();
  if (!importer) importer = object->AddComponent<GraphImporter>();
  actorDialogList dialogs;
  ScriptList scripts;
  importer->CreateAllDialogueFromGraphDocument(*direct, ScriptDialogFile::DialogWife,
                                               AvailableLanguagesAbbreviation::en_US, "fuzz.graphml", dialogs, scripts);
  importer->duplicateDialogNames.clear();
  importer->duplicateScriptTitleNames.clear();

  auto* stories = object->GetComponent<TaskImporter>();
  if (!stories) stories = object->AddComponent<TaskImporter>();
  ActorContent content(Manager::Actors::Wife, "Story_Wife.graphml");
  stories->CreateActorStoryFromGraphDocument(*direct, "Story_Wife.graphml", content);
  return 0;
}
