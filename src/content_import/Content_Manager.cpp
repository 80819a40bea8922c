/*
 * Runs the content build as an ordered list of steps and moves the finished records between
 * components and the built file. The state lives in the components of the object tagged
 * "ContentManager": import steps fill them, later steps read them, and the reference checks run
 * last over the result. A step ends the build by returning false, while errors logged along the
 * way still turn the final result false. ToBuiltContent collects the records from the components
 * and ApplyBuiltContent puts them back, which is also what happens when the component wakes with a
 * built file configured.
 */
#include "content_import/Content_Manager.h"

#include "actions/Object_Manager.h"
#include "content_import/BuiltImportedContent.h"
#include "content_import/CSVImporter.h"
#include "content_import/GraphImporter.h"
#include "content_import/TaskImporter.h"
#include "content_import/ToolsImporter.h"
#include "content_import/VersionControl.h"
#include "content_import/XMLParsing.h"
#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/NarrativeNames.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/Phone_Manager.h"

#ifndef GAME_SOURCE_DIR
// Without a value from the build, the folders are relative to the working directory, as in
// "./content/Flowcharts/".
#define GAME_SOURCE_DIR "."
#endif

namespace {

// "content" becomes "content/", and "content/" stays as it is. An empty text becomes "/", so
// callers must pass a real folder.
std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Finds the component or adds it, so repeated calls for one type keep working on the same
// instance. Code for which a missing component has a meaning calls GetComponent directly instead.
template <class T>
T& ComponentOf(engine::GameObject& object) {
  T* component = object.GetComponent<T>();
  return component ? *component : *object.AddComponent<T>();
}

// The importer's result is passed straight on, so a failed import ends the whole build at this
// step. The two CSV steps below work the same way.
bool CreateDialogueXMLDic(Content_Manager&, engine::GameObject& object, bool) {
  return XMLParsing::CreateDialogueXMLDic(*ImportedContent::AudioLengthTable(object));
}

bool ImportSingleLinesFromCSV(Content_Manager&, engine::GameObject& object, bool) {
  return CSVImporter::ImportSingleLinesFromCSV(*ImportedContent::TextLineTable(object));
}

bool ImportCombineDataFromCSV(Content_Manager&, engine::GameObject& object, bool) {
  return CSVImporter::ImportCombineDataFromCSV(*ImportedContent::CombinationTable(object));
}

// This step reports success whatever the graphs held, so it can't end the build by itself.
bool BuildAllActorStaticContent(Content_Manager&, engine::GameObject& object, bool) {
  // One record per actor from its story graph; a missing graph is skipped.
  Knowledge_Manager& knowledge = ComponentOf<Knowledge_Manager>(object);
  TaskImporter& importer = ComponentOf<TaskImporter>(object);
  // Must be set before BuildAllActorStaticContent runs, which builds the records through it. The
  // callback stays installed afterwards and holds the importer by reference, so the importer has
  // to live as long as the knowledge component; both sit on the same object.
  knowledge.createActorStoryFromGraphMLFile = [&importer](const std::string& file, ActorContent& content) {
    importer.CreateActorStoryFromGraphMLFile(file, content);
  };
  knowledge.BuildAllActorStaticContent();
  return true;
}

bool ReadDialogueFlowcharts(Content_Manager&, engine::GameObject& object, bool buildAllLanguages) {
  // With the registry on the object the flowcharts become its records;
  // without it they are only read and checked.
  if (object.GetComponent<Dialog_Manager>()) {
    // The importer is added only when it is needed, because AddContentBuildComponents doesn't put
    // one on the object.
    GraphImporter* importer = object.GetComponent<GraphImporter>();
    if (!importer) importer = object.AddComponent<GraphImporter>();
    return importer->ImportAllDialogFromGraphML(buildAllLanguages);
  }
  for (int i = 0; i < kAvailableLanguageCount; ++i) {
    const auto language = static_cast<AvailableLanguagesAbbreviation>(i);
    // en_US is read in every build; the other languages are read only when all of them were asked
    // for.
    if (language != AvailableLanguagesAbbreviation::en_US && !buildAllLanguages) continue;
    for (const std::string& file : ToolsImporter::GenerateDialogFileNameList()) {
      // The en_US files sit at their listed path, and a translation uses the same path below
      // "Localization/" and its language abbreviation.
      const std::string path = language == AvailableLanguagesAbbreviation::en_US
                                   ? file
                                   : "Localization/" + std::string(AvailableLanguagesAbbreviationName(language)) + "/" + file;
      ToolsImporter::ReadGraphFile(path, ScriptDialogFile::None, language);
    }
    engine::Debug::Log("FinishedBuidingLanguage: " + std::string(AvailableLanguagesAbbreviationName(language)));
  }
  ToolsImporter::EndOfGraphImport("Import Actor DIALOG: No errors found!");
  return true;
}

// Holds a named place in the step order and lets the build pass through it.
bool Nothing(Content_Manager&, engine::GameObject&, bool) { return true; }

}  // namespace

std::string Content_Manager::projectPath;
std::string Content_Manager::audioProjectFolder;
std::string Content_Manager::audioFolderPath;
std::string Content_Manager::flowchartsFolderPath;
std::string Content_Manager::actorSingleLinesCSV;
std::string Content_Manager::objectCombinationListCSV;
// GAME_SOURCE_DIR has a fallback above but this macro has none, so the build or a header must
// define it.
std::string Content_Manager::builtContentPath = GAME_BUILT_CONTENT_FILE;

namespace {
// The settings exist from the first use of the type.
const bool kFoldersDefined = [] {
  // This has to stay below the definitions of the static strings: initialisers in one source file
  // run from top to bottom, and an earlier call would have its values overwritten or write to
  // strings not yet constructed.
  Content_Manager::DefineFolders(GAME_SOURCE_DIR "/content/", GAME_SOURCE_DIR "/content/Audio/");
  return true;
}();
}  // namespace

// The lower paths are worked out once, here, so assigning projectPath directly would leave them
// pointing to the old folder. With "content" and "content/Audio", audioFolderPath becomes
// "content/Audio/Metadata/AudioFile/" and the CSV files are looked for in
// "content/Flowcharts/ExportedCSV/".
void Content_Manager::DefineFolders(std::string projectFolder, std::string audioFolder) {
  projectPath = WithSlash(std::move(projectFolder));
  audioProjectFolder = WithSlash(std::move(audioFolder));
  audioFolderPath = audioProjectFolder + "Metadata/AudioFile/";
  flowchartsFolderPath = projectPath + "Flowcharts/";
  actorSingleLinesCSV = flowchartsFolderPath + "ExportedCSV/Lines_ActorSingleLines.csv";
  objectCombinationListCSV = flowchartsFolderPath + "ExportedCSV/Lines_PickUpCombinations.csv";
}

// The order is part of the contract: the text lines must be imported before
// BuildNonImportedContent, and CheckForErrors needs the records of every step before it.
std::vector<Content_Manager::BuildStep> Content_Manager::DefaultBuildSteps() {
  // The table imports, the story content, the phone and the animation
  // catalogue join these steps as their importers and components land.
  return {
      {"SetBuildDescription",
       [](Content_Manager& self, engine::GameObject&, bool) {
         self.SetBuildDescription();
         return true;
       }},
      {"CreateDialogueXMLDic", CreateDialogueXMLDic},
      {"ImportSingleLinesFromCSV", ImportSingleLinesFromCSV},
      {"ImportCombineDataFromCSV", ImportCombineDataFromCSV},
      {"BuildNonImportedContent",
       [](Content_Manager& self, engine::GameObject& object, bool) {
         self.BuildNonImportedContent(object);
         return true;
       }},
      {"BuildAllActorStaticContent", BuildAllActorStaticContent},
      {"ImportAllDialogFromGraphML", ReadDialogueFlowcharts},
      {"DefineAnimationStates", Nothing},
      {"CheckForErrors",
       [](Content_Manager& self, engine::GameObject& object, bool) {
         const std::vector<std::string> scriptKnowledge = GatherStoryScriptKnowledge(object);
         ReferenceSources sources;
         // Only pointers are gathered here, to the local name list and to lists inside the
         // components, so the sources must not be kept beyond the check. A component that is
         // absent leaves its pointers at their defaults.
         sources.scriptKnowledge = &scriptKnowledge;
         if (const Knowledge_Manager* knowledge = object.GetComponent<Knowledge_Manager>())
           sources.actors = &knowledge->allActorsContent;
         if (const Dialog_Manager* dialogs = object.GetComponent<Dialog_Manager>()) {
           sources.dialogs = &dialogs->presetAllDialogList;
           sources.scripts = &dialogs->presetAllScriptsList;
           sources.sequences = &dialogs->presetAllSequencesScriptList;
         }
         self.CheckForErrors(sources);
         return true;
       }},
  };
}

// To start without records, the path must be emptied before the component is created. A failed
// load is not passed on, and the component then carries on with the records it had.
void Content_Manager::Awake() {
  if (!builtContentPath.empty()) LoadBuiltContent(builtContentPath);
}

bool Content_Manager::BuildAllGameStaticContent(bool buildAllLanguages) {
  // These flags are shared by all importers and outlive a build, so without the reset an error
  // from an earlier run would fail this one.
  ToolsImporter::errorsLoggedThisBuild = false;
  ToolsImporter::foundErrors = false;
  ToolsImporter::CreateNewErrorLogFile();
  // The steps work on the object found by tag, but ToBuiltContent reads the object this driver
  // sits on. The driver must therefore be on the tagged object for the built records to reach the
  // file.
  engine::GameObject* object = engine::GameObject::FindWithTag("ContentManager");
  if (!object) {
    ToolsImporter::LogError("BuildAllGameStaticContent() ERROR: no object tagged 'ContentManager' was found!");
    return false;
  }
  for (const BuildStep& step : buildSteps) {
    // Records made by the steps before a failure stay in their components; nothing is rolled back.
    if (!step.run(*this, *object, buildAllLanguages)) {
      ToolsImporter::LogError("BuildAllGameStaticContent() ERROR: the build stopped at " + step.name);
      return false;
    }
  }
  // Catches errors from steps that logged a problem but still returned true so that the build
  // could go on and report more.
  return !ToolsImporter::errorsLoggedThisBuild;
}

// Revision "1234" gives "1234." followed by the date and time. Without a revision the description
// starts with the dot, and the build goes on because its step returns true regardless.
void Content_Manager::SetBuildDescription() {
  const std::string date = engine::DateTime::Now().ToString("yyyyMMdd.HH.mm");
  const std::string revision = VersionControl::GetSVNRepoVersion();
  if (revision.empty())
    engine::Debug::LogError("SetBuildDescription() ERROR: Could not GET REPRO version.");
  else
    engine::Debug::Log("SetBuildDescription(): " + revision);
  buildDescription = revision + "." + date;
}

void Content_Manager::BuildNonImportedContent(engine::GameObject& object) {
  // After the line tables: the contacts' numbers are texts of their lines.
  ComponentOf<Phone_Manager>(object).BuildTextMessages();
}

void Content_Manager::CheckForErrors(const ReferenceSources& sources) { ContentReferences::CheckAll(sources); }

namespace {

// A script that is not on the object adds no names. The registry is turned into a temporary fact
// list, from which only the names are kept, and null entries are skipped.
template <class Script>
void AddScriptFacts(engine::GameObject& object, std::vector<std::string>& names) {
  Script* script = object.GetComponent<Script>();
  if (!script) return;
  ActorKnowledgeList facts;
  Knowledge_Manager::PairActorKnowledgeVariables(facts, script->GetStoryScriptRegistry());
  for (const auto& fact : facts)
    if (fact) names.push_back(fact->name);
}

}  // namespace

// The player's facts come from a static catalogue and are present even without a Story_Player
// component, while the other four scripts count only when they are on the object. Names are not
// checked for repeats.
std::vector<std::string> Content_Manager::GatherStoryScriptKnowledge(engine::GameObject& object) {
  std::vector<std::string> names;
  std::vector<ActorKnowledge> player;
  Story_Player::BuildActorKnowledge(player);
  for (const ActorKnowledge& fact : player) names.push_back(fact.name);
  AddScriptFacts<Story_Wife>(object, names);
  AddScriptFacts<Story_Cop>(object, names);
  AddScriptFacts<Story_Father>(object, names);
  AddScriptFacts<Story_World>(object, names);
  return names;
}

// Safe to repeat, since components already present are kept along with their records.
void Content_Manager::AddContentBuildComponents(engine::GameObject& object) {
  ComponentOf<Knowledge_Manager>(object);
  ComponentOf<Dialog_Manager>(object);
  ComponentOf<Object_Manager>(object);
  ComponentOf<Phone_Manager>(object);
  ComponentOf<Story_Wife>(object);
  ComponentOf<Story_Cop>(object);
  ComponentOf<Story_Father>(object);
  ComponentOf<Story_Player>(object);
  ComponentOf<Story_World>(object);
}

Content_Manager* Content_Manager::CreateContentManagerObject() {
  engine::GameObject* object = engine::GameObject::Create("Content_Manager");
  object->SetTag("ContentManager");
  AddContentBuildComponents(*object);
  // The driver goes on last because its Awake may apply built content at once, and
  // ApplyBuiltContent passes over the dialogue lists when there is no Dialog_Manager yet.
  return object->AddComponent<Content_Manager>();
}

// Without a Dialog_Manager the four dialogue lists stay empty. A list added here must be added to
// ApplyBuiltContent too, or it would be written but not restored.
BuiltContent Content_Manager::ToBuiltContent() const {
  BuiltContent content;
  content.buildDescription = buildDescription;
  if (const Dialog_Manager* dialogs = gameObject().GetComponent<Dialog_Manager>()) {
    content.presetAllDialogList = dialogs->presetAllDialogList;
    content.presetAllSequencesList = dialogs->presetAllSequencesList;
    content.presetAllScriptsList = dialogs->presetAllScriptsList;
    content.presetAllSequencesScriptList = dialogs->presetAllSequencesScriptList;
  }
  ImportedContent::Collect(gameObject(), content);
  return content;
}

// Replaces the current lists instead of merging into them, so records from an earlier load do not
// linger.
void Content_Manager::ApplyBuiltContent(const BuiltContent& content) {
  buildDescription = content.buildDescription;
  if (Dialog_Manager* dialogs = gameObject().GetComponent<Dialog_Manager>()) {
    dialogs->presetAllDialogList = content.presetAllDialogList;
    dialogs->presetAllSequencesList = content.presetAllSequencesList;
    dialogs->presetAllScriptsList = content.presetAllScriptsList;
    dialogs->presetAllSequencesScriptList = content.presetAllSequencesScriptList;
  }
  ImportedContent::Apply(content, gameObject());
}

bool Content_Manager::LoadBuiltContent(const std::string& path) {
  // Reading into a local record first means a file that fails to read leaves the present content
  // untouched.
  BuiltContent content;
  if (!BuiltContentFile::Read(path, content)) return false;
  ApplyBuiltContent(content);
  return true;
}
