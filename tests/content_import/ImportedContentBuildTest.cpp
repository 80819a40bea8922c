// The build steps of the story graphs, the line tables and the audio lengths
// over a small project, and their records through the built file and back.
#include <gtest/gtest.h>

#include "actions/Object_Manager.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "content_import/BuiltContent.h"
#include "content_import/CSVImporter.h"
#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsTasks.h"

namespace {

namespace fs = std::filesystem;

// Expected numbers in the tests below, such as the wife's two stories and four tasks or the two
// text lines, are tied to the files in this folder and change with them.
const fs::path kProject = fs::path(GAME_TEST_FIXTURES) / "story_content";

// Gives each test a new runtime and one object with the three managers on it, pointed at the small
// project. The folders are static members of Content_Manager and outlive a test, so SetUp keeps
// the old values and TearDown puts them back.
class ImportedContentBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    savedProject_ = Content_Manager::projectPath;
    savedAudio_ = Content_Manager::audioProjectFolder;
    Content_Manager::DefineFolders(kProject.string(), (kProject / "Audio").string());
    // No built file is named while the tests run the build steps; TearDown sets the path again.
    Content_Manager::builtContentPath.clear();
    runtime_ = std::make_unique<engine::Runtime>();
    object_ = engine::GameObject::Create("Content_Manager");
    object_->SetTag("ContentManager");
    knowledge_ = object_->AddComponent<Knowledge_Manager>();
    dialogs_ = object_->AddComponent<Dialog_Manager>();
    // The steps are already in the list when AddComponent returns, so one of them can be taken out
    // by name straight away, before a build runs.
    content_ = object_->AddComponent<Content_Manager>();
    // The project holds no dialogues; the reference checks would only report
    // the sequence lines they lack.
    std::erase_if(content_->buildSteps, [](const auto& step) { return step.name == "CheckForErrors"; });
  }
  void TearDown() override {
    // The runtime goes first, while the paths still point at the test project. The raw pointers to
    // the object and its components must not be used after this.
    runtime_.reset();
    Content_Manager::DefineFolders(savedProject_, savedAudio_);
    // This comes from the constant of the build and not from a saved copy, since SetUp keeps only
    // the two folders.
    Content_Manager::builtContentPath = GAME_BUILT_CONTENT_FILE;
    // The flag is static as well, so an error found in one test would otherwise still be set in
    // the next.
    ToolsImporter::foundErrors = false;
  }
  std::string savedProject_, savedAudio_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::GameObject* object_ = nullptr;
  Knowledge_Manager* knowledge_ = nullptr;
  Dialog_Manager* dialogs_ = nullptr;
  Content_Manager* content_ = nullptr;
};

TEST_F(ImportedContentBuild, TheStepsFillTheRecordsAndASecondBuildReplacesThem) {
  // The second round expects the same counts as the first. A step that appended to its list would
  // leave 10 actors instead of 5 and 4 text lines instead of 2.
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build);
    engine::LogCapture capture;
    // When the build fails, the error log it wrote becomes the message of the check, or nothing if
    // that file cannot be read.
    ASSERT_TRUE(content_->BuildAllGameStaticContent(false))
        << engine::Files::ReadText(ToolsImporter::errorLogFile).value_or("");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Import STORY Story_Wife.graphml: No errors found!"));

    ASSERT_EQ(knowledge_->allActorsContent.size(), 5u);
    // The position in the list is part of the contract: index 1 is the wife here and in the next
    // test, and index 0 the player, who keeps an entry although there is no graph to fill it.
    const Manager::Actors order[] = {Manager::Actors::Player, Manager::Actors::Wife, Manager::Actors::Cop,
                                     Manager::Actors::Father, Manager::Actors::World};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(knowledge_->allActorsContent[i]->actor, order[i]);
    const ActorContent& wife = *knowledge_->allActorsContent[1];
    EXPECT_EQ(wife.filename, "Story_Wife.graphml");
    EXPECT_EQ(wife.storyList.size(), 2u);
    EXPECT_EQ(wife.taskList.size(), 4u);
    EXPECT_TRUE(knowledge_->allActorsContent[0]->storyList.empty()) << "a missing graph is skipped";

    ASSERT_EQ(dialogs_->allDialogAudioLength.size(), 1u);
    EXPECT_EQ(dialogs_->allDialogAudioLength[0].name, "Sink");

    // SetUp does not add this component itself, hence the check for null before its tables are
    // read.
    const Object_Manager* tables = object_->GetComponent<Object_Manager>();
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->availableTextLines.size(), 2u);
    EXPECT_EQ(tables->availableTextLines[0]->audioKeyName, "ActorSingleLines/Counter");
    ASSERT_EQ(tables->availableObjectCombinations.size(), 1u);
  }
}

TEST_F(ImportedContentBuild, TheBuiltFileGivesTheSameRecordsBack) {
  ASSERT_TRUE(content_->BuildAllGameStaticContent(false));
  // The process id in the name keeps test processes that run side by side from writing to the same
  // file.
  const fs::path file = fs::path(::testing::TempDir()) / ("built_" + std::to_string(getpid()) + ".json");
  ASSERT_TRUE(BuiltContentFile::Write(content_->ToBuiltContent(), file));

  // A second object with managers of its own receives the records, so what is checked below was
  // read from the file and is not what the build left on the first object.
  engine::GameObject* loaded = engine::GameObject::Create("Loaded");
  auto* knowledge = loaded->AddComponent<Knowledge_Manager>();
  auto* dialogs = loaded->AddComponent<Dialog_Manager>();
  auto* manager = loaded->AddComponent<Content_Manager>();
  ASSERT_TRUE(manager->LoadBuiltContent(file.string()));
  fs::remove(file);

  ASSERT_EQ(knowledge->allActorsContent.size(), 5u);
  // The names differ by one underscore: knowledge_ holds the records just built, knowledge those
  // read back.
  const ActorContent& built = *knowledge_->allActorsContent[1];
  const ActorContent& read = *knowledge->allActorsContent[1];
  EXPECT_EQ(read.actor, Manager::Actors::Wife);
  EXPECT_EQ(read.name, "Wife");
  ASSERT_EQ(read.storyList.size(), built.storyList.size());
  for (std::size_t i = 0; i < read.storyList.size(); ++i) {
    const Story& a = *built.storyList[i];
    const Story& b = *read.storyList[i];
    EXPECT_EQ(b.title, a.title);
    EXPECT_EQ(b.parentState, a.parentState);
    EXPECT_EQ(b.storeAndUpdate, a.storeAndUpdate);
    // The step is looked up by the id of the built side in the list of the read side. A master
    // step restored as a separate copy would have the right id and still fail the comparison.
    ASSERT_TRUE(b.masterStoryStep);
    EXPECT_EQ(b.masterStoryStep, ToolsTasks::GetStoryStepFromId(a.masterStoryStep->id, read.storyStepList))
        << "the master step is one of the actor's steps again";
  }
  ASSERT_EQ(read.storyStepList.size(), built.storyStepList.size());
  // Steps refer to their successors by id, so these fields must survive for the story to be
  // followed after loading.
  for (std::size_t i = 0; i < read.storyStepList.size(); ++i) {
    EXPECT_EQ(read.storyStepList[i]->id, built.storyStepList[i]->id);
    EXPECT_EQ(read.storyStepList[i]->nextStoryStepId, built.storyStepList[i]->nextStoryStepId);
    EXPECT_EQ(read.storyStepList[i]->trueNameId, built.storyStepList[i]->trueNameId);
    EXPECT_EQ(read.storyStepList[i]->falseName, built.storyStepList[i]->falseName);
  }
  ASSERT_EQ(read.taskList.size(), 4u);
  const auto hide = ToolsTasks::GetTaskFromString("HideTask", read.taskList);
  ASSERT_TRUE(hide);
  ASSERT_EQ(hide->monitorTriggerList.size(), 1u);
  EXPECT_EQ(hide->monitorTriggerList[0]->exitName, "RunTask");
  EXPECT_EQ(hide->monitorTriggerList[0]->entryType, StoryTriggerType::ActorTask);
  ASSERT_EQ(read.globalTriggerList.size(), 1u);
  EXPECT_EQ(read.globalTriggerList[0]->entryName, "Panic");
  EXPECT_TRUE(read.globalTriggerList[0]->isOneShot);
  ASSERT_EQ(read.storyActorPropertyList.size(), 3u);

  ASSERT_EQ(dialogs->allDialogAudioLength.size(), 1u);
  EXPECT_FLOAT_EQ(dialogs->allDialogAudioLength[0].length, 2.5f);
  const Object_Manager* tables = loaded->GetComponent<Object_Manager>();
  ASSERT_TRUE(tables);
  ASSERT_EQ(tables->availableTextLines.size(), 2u);
  // The line break inside the text has to come through the JSON file unchanged.
  EXPECT_EQ(tables->availableTextLines[1]->en_US, "The sink.\nStill dripping.");
  EXPECT_EQ(tables->availableTextLines[1]->parentActor, Manager::Actors::Wife);
  ASSERT_EQ(tables->availableObjectCombinations.size(), 1u);
  ASSERT_EQ(tables->availableObjectCombinations[0].combinationLines.size(), 1u);
  EXPECT_EQ(tables->availableObjectCombinations[0].combinationLines[0].combinationType, CombinationType::Reaction);
  EXPECT_EQ(tables->availableObjectCombinations[0].combinationLines[0].selectedLine->en_US,
            "Reaction_ThatWontWorkSet");
}

TEST_F(ImportedContentBuild, WithoutTheDialogueRegistryTheLengthsStillReachTheBuiltRecords) {
  // As in the build program, whose object carries no dialogue registry.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  // The tag moves from the fixture's object to this one, so the object with the dialogue registry
  // no longer carries it during the build.
  bare->SetTag("ContentManager");
  object_->SetTag("Untagged");
  // This manager has its own list of steps; the removal in SetUp touched only the other one and is
  // repeated here.
  Content_Manager* manager = bare->AddComponent<Content_Manager>();
  std::erase_if(manager->buildSteps, [](const auto& step) { return step.name == "CheckForErrors"; });
  ASSERT_TRUE(manager->BuildAllGameStaticContent(false));
  // The records are taken from the manager's own result, as there is no Dialog_Manager on this
  // object from which the length of Sink could be read.
  const BuiltContent built = manager->ToBuiltContent();
  ASSERT_EQ(built.allDialogAudioLength.size(), 1u);
  EXPECT_EQ(built.allDialogAudioLength[0].name, "Sink");
  EXPECT_EQ(built.availableTextLines.size(), 2u);
  EXPECT_EQ(built.allActorsContent.size(), 5u) << "the knowledge manager is added for the story graphs";
}

}  // namespace
