// The graph files: the GraphML model, the node and edge reading, and both
// graph imports (dialogue flowcharts and story graphs) on the same document.
#include "FuzzSupport.h"
#include "content_import/GraphImporter.h"
#include "content_import/Graphml.h"
#include "content_import/TaskImporter.h"
#include "content_import/ToolsImporter.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  fuzz::FreshImportLog();
  std::unique_ptr<Graphml> document = Graphml::LoadFromText(fuzz::Text(data, size));
  if (!document) return 0;
  ToolsImporter::ReadGraphDocument(*document, "fuzz.graphml", ScriptDialogFile::DialogWife,
                                   AvailableLanguagesAbbreviation::en_US);

  static engine::GameObject* object = [] {
    engine::GameObject* made = engine::GameObject::Create("Content_Manager");
    made->AddComponent<Dialog_Manager>();
    return made;
  }();
  auto* importer = object->GetComponent<GraphImporter>();
  if (!importer) importer = object->AddComponent<GraphImporter>();
  actorDialogList dialogs;
  ScriptList scripts;
  importer->CreateAllDialogueFromGraphDocument(*document, ScriptDialogFile::DialogWife,
                                               AvailableLanguagesAbbreviation::en_US, "fuzz.graphml", dialogs, scripts);
  importer->duplicateDialogNames.clear();
  importer->duplicateScriptTitleNames.clear();

  auto* stories = object->GetComponent<TaskImporter>();
  if (!stories) stories = object->AddComponent<TaskImporter>();
  ActorContent content(Manager::Actors::Wife, "Story_Wife.graphml");
  stories->CreateActorStoryFromGraphDocument(*document, "Story_Wife.graphml", content);
  return 0;
}
