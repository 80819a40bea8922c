/*
 * Gives each dialogue import test a fresh project folder on disk and a running engine with one
 * object that carries the registry, the content manager and the importer. A test either writes
 * flowcharts into the folder and runs the full import, which fills the registry, or hands the text
 * of one graph to the importer and gets the records in its own lists. Findings go to the
 * importer's error log, which the tests read back as text. The folder paths, the error flag and
 * the step names are static state shared by the tests of a process, so they are set before each
 * test and put back after it.
 */
#pragma once
// A project folder of its own with a content-manager object carrying the
// dialogue registry and the importer, and readers of one graph document.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GraphTestDocs.h"
#include "content_import/Content_Manager.h"
#include "content_import/DialogStepNames.h"
#include "content_import/GraphImporter.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"

namespace dialogtest {

namespace fs = std::filesystem;

class DialogueImport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // of one process share the path, hence the removal first.
    project_ = fs::path(::testing::TempDir()) / ("dialogue_import_" + std::to_string(getpid()));
    fs::remove_all(project_);
    fs::create_directories(project_ / "Flowcharts" / "ExportedCSV");
    // The two line tables every build reads, header lines only.
    engine::Files::WriteAtomic(project_ / "Flowcharts/ExportedCSV/Lines_ActorSingleLines.csv",
                               std::string_view("TextLineID,Actor,AudioState,en_US\n"));
    engine::Files::WriteAtomic(project_ / "Flowcharts/ExportedCSV/Lines_PickUpCombinations.csv",
                               std::string_view(",,,\n"));
    // Must be read before DefineFolders overwrites both paths, as TearDown restores them from
    // these copies.
    savedProject_ = Content_Manager::projectPath;
    savedAudio_ = Content_Manager::audioProjectFolder;
    Content_Manager::DefineFolders(project_.string(), (project_ / "Audio").string());
    // Cleared before the Content_Manager is added below, because that component loads the built
    // file named here as it is added. The tests are to start without its records.
    Content_Manager::builtContentPath.clear();
    runtime_ = std::make_unique<engine::Runtime>();
    object_ = engine::GameObject::Create("Content_Manager");
    object_->SetTag("ContentManager");
    registry_ = object_->AddComponent<Dialog_Manager>();
    content_ = object_->AddComponent<Content_Manager>();
    importer_ = object_->AddComponent<GraphImporter>();
    importer_->dialogManager = registry_;
    ToolsImporter::CreateNewErrorLogFile();
    ToolsImporter::foundErrors = false;
  }
  void TearDown() override {
    // The runtime goes first, while the paths and the folder its components were set up with still
    // exist.
    runtime_.reset();
    DialogStepNames::InstallDefaults();
    Content_Manager::DefineFolders(savedProject_, savedAudio_);
    // Set from the build's constant, since SetUp clears this path without saving it.
    Content_Manager::builtContentPath = GAME_BUILT_CONTENT_FILE;
    ToolsImporter::foundErrors = false;
    fs::remove_all(project_);
  }

  void WriteFlowchart(const std::string& name, const std::string& text) {
    // The name may hold folders, as in "Localization/fr_FR/Dialog_Cop.graphml", so the whole
    // parent path is created.
    fs::create_directories((project_ / "Flowcharts" / name).parent_path());
    ASSERT_TRUE(engine::Files::WriteAtomic(project_ / "Flowcharts" / name, text));
  }

  // Builds one document's records into the lists, as the file `path`.
  void Import(const std::string& xml, actorDialogList& dialogs, ScriptList& scripts,
              ScriptDialogFile kind = ScriptDialogFile::DialogPlayer, const std::string& path = "Dialog_Player.graphml",
              AvailableLanguagesAbbreviation code = AvailableLanguagesAbbreviation::en_US) {
    std::string error;
    std::unique_ptr<Graphml> document = Graphml::LoadFromText(xml, &error);
    ASSERT_TRUE(document) << error;
    // Runs the step for a single document directly, without the sorting and the checks over all
    // files that the full import adds. The records therefore stay in file order, and `path` merely
    // names the file in messages.
    importer_->CreateAllDialogueFromGraphDocument(*document, kind, code, path, dialogs, scripts);
  }

  static std::string LogText() {
    // A log that cannot be read gives a text of its own, so a test that expects an empty log fails
    // instead of passing by accident.
    return engine::Files::ReadText(ToolsImporter::errorLogFile).value_or("<no log>");
  }

  fs::path project_;
  std::string savedProject_, savedAudio_;
  std::unique_ptr<engine::Runtime> runtime_;
  // These pointers belong to the runtime made in SetUp and must not be used once `runtime_` is
  // reset.
  engine::GameObject* object_ = nullptr;
  Dialog_Manager* registry_ = nullptr;
  Content_Manager* content_ = nullptr;
  GraphImporter* importer_ = nullptr;
};

inline graphtest::TestNode Title(std::string id, std::string title, std::map<std::string, std::string> data = {}) {
  // Set after the caller's data has come in, so a StepType passed by mistake is overwritten.
  // Titles and steps share the node type ScriptStep, and this value alone tells them apart.
  data["StepType"] = "ScriptTitle";
  return {std::move(id), "ScriptStep", std::move(title), std::move(data)};
}

inline graphtest::TestNode Step(std::string id, std::string type, std::string label,
                                std::map<std::string, std::string> data = {}) {
  data["StepType"] = std::move(type);
  return {std::move(id), "ScriptStep", std::move(label), std::move(data)};
}

// Siblings under one parent need different priorities, so a test with several children must pass
// them. The default 0 suits a root or an only child.
inline graphtest::TestNode Dialog(std::string id, std::string label, int priority = 0) {
  return {std::move(id), "actorDialog", std::move(label), {{"priority", std::to_string(priority)}}};
}

// Returns the first match, or null when there is none. The record still belongs to the list, so
// the pointer is good only as long as the list keeps it.
inline const Script* FindScript(const ScriptList& scripts, const std::string& title) {
  for (const auto& script : scripts)
    if (script->scriptTitle == title) return script.get();
  return nullptr;
}

inline const actorDialog* FindDialog(const actorDialogList& dialogs, const std::string& name) {
  for (const auto& dialog : dialogs)
    if (dialog->dialogName == name) return dialog.get();
  return nullptr;
}

}  // namespace dialogtest
