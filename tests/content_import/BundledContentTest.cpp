// The content build over the bundled content folder, on an object set up as
// the build program sets it up: the records it would write must hold the
// sequence scripts the game finds by line id and the first conversation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content_import/BuiltContent.h"
#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"

namespace {

const Script* FindScript(const ScriptList& scripts, const std::string& title) {
  for (const auto& script : scripts)
    if (script && script->scriptTitle == title) return script.get();
  return nullptr;
}

const actorDialog* FindDialog(const actorDialogList& dialogs, const std::string& name) {
  for (const auto& dialog : dialogs)
    if (dialog && dialog->dialogName == name) return dialog.get();
  return nullptr;
}

class BundledContent : public ::testing::Test {
 protected:
  void SetUp() override {
    savedProject_ = Content_Manager::projectPath;
    savedAudio_ = Content_Manager::audioProjectFolder;
    Content_Manager::DefineFolders(GAME_CONTENT_DIR, GAME_CONTENT_DIR "/Audio");
    Content_Manager::builtContentPath.clear();
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    content_ = Content_Manager::CreateContentManagerObject();
    object_ = &content_->gameObject();
  }
  void TearDown() override {
    runtime_.reset();
    Content_Manager::DefineFolders(savedProject_, savedAudio_);
    Content_Manager::builtContentPath = GAME_BUILT_CONTENT_FILE;
    ToolsImporter::foundErrors = false;
  }

  std::string savedProject_, savedAudio_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::GameObject* object_ = nullptr;
  Content_Manager* content_ = nullptr;
};

TEST_F(BundledContent, BuildsWithoutErrorsAndHoldsSequencesAndTheFirstConversation) {
  engine::LogCapture capture;
  ASSERT_TRUE(content_->BuildAllGameStaticContent(false))
      << engine::Files::ReadText(ToolsImporter::errorLogFile).value_or("<no log>");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Import Actor DIALOG: No errors found!"));
  const BuiltContent built = content_->ToBuiltContent();

  // Each sequence script is found by its line id's name and speaks one line.
  struct Case {
    ActorLineID id;
    Manager::Actors actor;
    ScriptDialogFile file;
  };
  for (const Case& c : {Case{ActorLineID::talkWifeUnconscious, Manager::Actors::Player,
                             ScriptDialogFile::DialogPlayerSequences},
                        Case{ActorLineID::WifeReact_Laughing_01, Manager::Actors::Wife,
                             ScriptDialogFile::DialogWifeSequences},
                        Case{ActorLineID::Emotion_Cop_Shot_Arm, Manager::Actors::Cop,
                             ScriptDialogFile::DialogCopSequences},
                        Case{ActorLineID::Emotion_Tomas_Sip, Manager::Actors::Father,
                             ScriptDialogFile::DialogFatherSequences},
                        Case{static_cast<ActorLineID>(471), Manager::Actors::Player,
                             ScriptDialogFile::DialogPlayerSequences}}) {
    const std::string name(ActorLineIDName(c.id));
    SCOPED_TRACE(name);
    ASSERT_FALSE(name.empty());
    const Script* script = FindScript(built.presetAllSequencesScriptList, name);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->parentDialogFile, c.file);
    ASSERT_GE(script->scriptStepsList->size(), 2u) << "a sequence line needs its title and a spoken line";
    const ScriptStep& line = *(*script->scriptStepsList)[1];
    EXPECT_EQ(line.stepType, StepType::TextLine);
    EXPECT_EQ(line.stepActor, c.actor);
    EXPECT_FALSE(FindScript(built.presetAllScriptsList, name)) << "sequences stay out of the conversation scripts";
  }

  // The first conversation with the wife, with every script its replies play.
  const actorDialog* start = FindDialog(built.presetAllDialogList, "startDialogWife");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->parentDialogFile, ScriptDialogFile::DialogPlayerWife);
  ASSERT_FALSE(start->childrenDialogNames.empty());
  for (const std::string& child : start->childrenDialogNames) {
    const actorDialog* reply = FindDialog(built.presetAllDialogList, child);
    ASSERT_TRUE(reply && reply->defaultScriptGroup) << child;
    for (const std::string& title : reply->defaultScriptGroup->scriptNamesList)
      EXPECT_TRUE(FindScript(built.presetAllScriptsList, title)) << title;
  }
  EXPECT_TRUE(FindScript(built.presetAllScriptsList, "exitDialogWife"));
}

// The whole built records file of the bundled content, as a size and a hash
// committed beside this test: any change to the bytes the build writes shows.
// After an intended change to the content or the file, run this test with
// GAME_UPDATE_GOLDEN=1 and commit the new fingerprint.
TEST_F(BundledContent, WritesTheSameBuiltRecordsFile) {
  const std::filesystem::path golden = GAME_SOURCE_DIR "/tests/content_import/BundledBuiltRecords.fingerprint";
  engine::LogCapture capture;
  // Every language, as the build program does by default.
  ASSERT_TRUE(content_->BuildAllGameStaticContent(true));
  BuiltContent built = content_->ToBuiltContent();
  // The description holds the build's date.
  built.buildDescription.clear();
  const std::string text = BuiltContentFile::ToText(built);
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  std::ostringstream fingerprint;
  fingerprint << text.size() << " " << std::hex << hash << "\n";
  if (std::getenv("GAME_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << fingerprint.str();
  const std::string expected = engine::Files::ReadText(golden).value_or("<missing " + golden.string() + ">");
  if (fingerprint.str() != expected) {
    const auto actual = std::filesystem::path(testing::TempDir()) / "BundledBuiltRecords-actual.json";
    std::ofstream(actual, std::ios::binary) << text;
    ADD_FAILURE() << "the built records differ from the committed fingerprint (" << expected
                  << "); they are in " << actual;
  }
}

}  // namespace
