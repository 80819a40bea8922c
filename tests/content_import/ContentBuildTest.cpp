/*
 * Runs the content build on a throwaway project folder and checks its result, its error log and
 * the reference checks behind it. The fixture points the static folder settings at that folder and
 * puts a tagged Content_Manager object into a fresh runtime. Tests then write flowcharts, call
 * BuildAllGameStaticContent and judge it by its return value, by the log file through LogText and
 * by a LogCapture. Tests outside the fixture call ToolsImporter, ContentChecks and
 * ContentReferences directly. The error flag ToolsImporter::foundErrors is static, so an error
 * provoked in one test has to be cleared before the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "content_import/BuiltContent.h"
#include "content_import/ContentChecks.h"
#include "content_import/ContentReferences.h"
#include "core/save/ActorKnowledge.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Story.h"
#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "content_import/VersionControl.h"
#include "GraphTestDocs.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/device/Desktop.h"
#include "engine/objects/GameObject.h"

namespace {

namespace fs = std::filesystem;

// A log that can't be read gives "<no log>" instead of an empty text, so a check against "" tells
// an empty log from an absent one.
std::string LogText() { return engine::Files::ReadText(ToolsImporter::errorLogFile).value_or("<no log>"); }

// A project folder of its own and a content-manager object.
class ContentBuild : public ::testing::Test {
 protected:
  // The order matters: the folders are set before the object exists, and the built content path is
  // emptied before AddComponent, because a new Content_Manager loads the built records from that
  // path.
  void SetUp() override {
    project_ = fs::path(::testing::TempDir()) / ("content_build_" + std::to_string(getpid()));
    fs::remove_all(project_);
    fs::create_directories(project_ / "Flowcharts");
    // These settings are static and shared by the whole test program, so they are kept for
    // TearDown to put back.
    savedProject_ = Content_Manager::projectPath;
    savedAudio_ = Content_Manager::audioProjectFolder;
    Content_Manager::DefineFolders(project_.string(), (project_ / "Audio").string());
    Content_Manager::builtContentPath.clear();
    runtime_ = std::make_unique<engine::Runtime>();
    object_ = engine::GameObject::Create("Content_Manager");
    // The build looks for its object by this tag and refuses to run without it.
    object_->SetTag("ContentManager");
    content_ = object_->AddComponent<Content_Manager>();
    // The two line tables every build reads, header lines only.
    WriteFlowchart("ExportedCSV/Lines_ActorSingleLines.csv", "TextLineID,Actor,AudioState,en_US\n");
    // Both tables have to exist even for a build of nothing; a test that empties the Flowcharts
    // folder must write them again.
    WriteFlowchart("ExportedCSV/Lines_PickUpCombinations.csv", ",,,\n");
  }
  void TearDown() override {
    // The runtime goes first, while the folders still point at the test's project. The raw
    // pointers object_ and content_ must not be used after this.
    runtime_.reset();
    Content_Manager::DefineFolders(savedProject_, savedAudio_);
    Content_Manager::builtContentPath = GAME_BUILT_CONTENT_FILE;
    // Static too: a revision program left here would change the build description in later tests.
    VersionControl::revisionProgram.clear();
    VersionControl::revisionArguments.clear();
    ToolsImporter::foundErrors = false;
    fs::remove_all(project_);
  }
  // The name is relative to Flowcharts and may contain subfolders, which are created as needed.
  // Writing the same name again replaces the file.
  void WriteFlowchart(const std::string& name, const std::string& text) {
    fs::create_directories((project_ / "Flowcharts" / name).parent_path());
    ASSERT_TRUE(engine::Files::WriteAtomic(project_ / "Flowcharts" / name, text));
  }

  fs::path project_;
  std::string savedProject_, savedAudio_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::GameObject* object_ = nullptr;
  Content_Manager* content_ = nullptr;
};

// Eight digits, then two and two, separated by dots, as in 20261231.04.15. regex_match wants the
// whole text to fit, so the tests cut the revision and its dot off first.
const std::regex kDate(R"(\d{8}\.\d{2}\.\d{2})");

// With no revision program set, the part before the first dot stays empty and the description is
// just "." and the date. The failure is logged as an error, yet a description is still made.
TEST_F(ContentBuild, DescriptionWithoutARevision) {
  engine::LogCapture capture;
  content_->SetBuildDescription();
  EXPECT_TRUE(std::regex_match(content_->buildDescription.substr(1), kDate)) << content_->buildDescription;
  EXPECT_EQ(content_->buildDescription.front(), '.');
  EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"SetBuildDescription() ERROR: Could not GET REPRO version."}));
}

TEST_F(ContentBuild, DescriptionWithTheRevisionProgramsOutput) {
  // The arguments reach the program as they are: no shell reads them.
  VersionControl::revisionProgram = "printf";
  // printf receives the backslashes as they are and turns them into a carriage return and a line
  // feed, so the program's output ends in a line break that the description must not contain. The
  // semicolon would end the command if a shell read it.
  VersionControl::revisionArguments = {"%s\\r\\n", "47;11"};
  engine::LogCapture capture;
  content_->SetBuildDescription();
  // An ASSERT, because the next line cuts off the six characters of "47;11." and needs them to be
  // there.
  ASSERT_TRUE(content_->buildDescription.starts_with("47;11.")) << content_->buildDescription;
  EXPECT_TRUE(std::regex_match(content_->buildDescription.substr(6), kDate)) << content_->buildDescription;
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "SetBuildDescription(): 47;11"));
  EXPECT_FALSE(capture.HasErrors());

  // This standard program does nothing but exit with a failure status.
  VersionControl::revisionProgram = "false";
  EXPECT_EQ(VersionControl::GetSVNRepoVersion(), "") << "a failing program gives no revision";
}

// First pins the names and the order of the default steps, then swaps in recording steps to see
// how the build runs a list.
TEST_F(ContentBuild, StepsRunInOrderAndAFailingStepEndsTheBuild) {
  std::vector<std::string> names;
  for (const Content_Manager::BuildStep& step : Content_Manager::DefaultBuildSteps()) names.push_back(step.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SetBuildDescription", "CreateDialogueXMLDic", "ImportSingleLinesFromCSV",
                                             "ImportCombineDataFromCSV", "BuildNonImportedContent",
                                             "BuildAllActorStaticContent", "ImportAllDialogFromGraphML",
                                             "DefineAnimationStates", "CheckForErrors"}));

  std::vector<std::string> ran;
  // Makes a step that notes its name and returns the given result. The name and the result are
  // captured by value, since the step runs after this call has ended; ran is captured by reference
  // so that the test sees the entries.
  auto record = [&](std::string name, bool result) {
    return Content_Manager::BuildStep{name, [&ran, name, result](Content_Manager&, engine::GameObject& object, bool all) {
                                        EXPECT_TRUE(object.CompareTag("ContentManager"));
                                        EXPECT_TRUE(all);
                                        EXPECT_TRUE(engine::Files::IsFile(ToolsImporter::errorLogFile))
                                            << "the log exists before the first step";
                                        ran.push_back(name);
                                        return result;
                                      }};
  };
  // The second step returns false, so the third must not run, and the log has to name the step
  // that stopped the build.
  content_->buildSteps = {record("a", true), record("b", false), record("c", true)};
  engine::LogCapture capture;
  EXPECT_FALSE(content_->BuildAllGameStaticContent(true));
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_NE(LogText().find("the build stopped at b"), std::string::npos) << LogText();
}

TEST_F(ContentBuild, WithoutTheContentManagerObjectNothingIsBuilt) {
  object_->SetTag("Untagged");
  bool ran = false;
  // The assignment is also the return value, so the step would succeed if it ran; the build's
  // false can only come from the missing object.
  content_->buildSteps = {{"a", [&](Content_Manager&, engine::GameObject&, bool) { return ran = true; }}};
  engine::LogCapture capture;
  EXPECT_FALSE(content_->BuildAllGameStaticContent(false));
  EXPECT_FALSE(ran);
  EXPECT_NE(LogText().find("no object tagged 'ContentManager'"), std::string::npos);
}

// Runs four builds on one object: a clean one, one with a broken dialogue graph, and two with a
// broken translation, without and with the languages.
TEST_F(ContentBuild, ACleanBuildReportsNoErrorsAndABrokenGraphFailsIt) {
  {
    engine::LogCapture capture;
    EXPECT_TRUE(content_->BuildAllGameStaticContent(false)) << LogText();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Import Actor DIALOG: No errors found!"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Import STORY Story_Wife.graphml: No errors found!"));
    EXPECT_EQ(LogText(), "");
  }
  // Neither element is closed, so the file is not well-formed XML.
  WriteFlowchart("Dialog_Cop.graphml", "<graphml xmlns='http://graphml.graphdrawing.org/xmlns'><graph>");
  {
    engine::LogCapture capture;
    EXPECT_FALSE(content_->BuildAllGameStaticContent(false));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "Import Actor DIALOG: No errors found!"));
    // The story graphs are imported before the dialogue graphs, so their clean report stands
    // although the build fails later.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Import STORY Story_Wife.graphml: No errors found!"));
    EXPECT_NE(LogText().find("Dialog_Cop.graphml"), std::string::npos) << LogText();
    EXPECT_FALSE(ToolsImporter::foundErrors) << "cleared at the end of the import that found the error";
  }
  // The translations are read only when asked for.
  fs::remove(project_ / "Flowcharts" / "Dialog_Cop.graphml");
  // The cop's graph is gone by now, which leaves this translation as the one broken file. The same
  // content must then build without the languages and fail with them.
  WriteFlowchart("Localization/fr_FR/Dialog_Wife.graphml", "not xml");
  {
    engine::LogCapture capture;
    EXPECT_TRUE(content_->BuildAllGameStaticContent(false)) << LogText();
    EXPECT_FALSE(content_->BuildAllGameStaticContent(true));
    EXPECT_NE(LogText().find("Localization/fr_FR/Dialog_Wife.graphml"), std::string::npos) << LogText();
    // The broken French file doesn't keep the build from going through the Swedish one.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "FinishedBuidingLanguage: sv_SE"));
  }
}

TEST_F(ContentBuild, TheChecksReadTheActorsStoryContentOnTheObject) {
  // The checks find the actors' stories through this component on the same object, so the step
  // added below is seen without being handed over.
  auto* knowledge = object_->AddComponent<Knowledge_Manager>();
  auto wife = ActorContent::Create(Manager::Actors::Wife, "Story_Wife.graphml", knowledge->allActorsContent);
  auto reference = std::make_shared<StoryStep>();
  // The id is what the error calls the node: 12 here gives "node 12" in the log.
  reference->id = 12;
  reference->content = StoryStepContent::StoryReference;
  reference->contentName = "Sleeping";
  wife->storyStepList.push_back(reference);
  // The content is set here, not imported from graphs.
  std::erase_if(content_->buildSteps, [](const auto& step) { return step.name == "BuildAllActorStaticContent"; });
  engine::LogCapture capture;
  // No actor has a story titled "Sleeping", so the reference points at nothing and the build must
  // fail.
  EXPECT_FALSE(content_->BuildAllGameStaticContent(false));
  EXPECT_NE(LogText().find("Story_Wife.graphml: node 12: story \"Sleeping\" does not exist"), std::string::npos)
      << LogText();
}

// The facts the flowcharts name are those the story scripts own: the
// player's catalogue and the fact members of the other scripts.
TEST_F(ContentBuild, FlowchartsNameTheFactsTheStoryScriptsOwn) {
  // The fixture adds only the Content_Manager; the components added here must be on the object
  // before the build, or the graphs would be checked without them.
  Content_Manager::AddContentBuildComponents(*object_);
  using graphtest::TestNode;
  // One fact name, the way the graph uses it, and whether it exists. builds speaks of the fact
  // alone, not of the return value of the whole build.
  struct Case {
    std::string fact;
    bool asStep;  // granted by a script step, else gating the dialogue
    bool builds;
  };
  // The misspelt fact is tried both as a script step and as an unlock, since the two uses are
  // gathered from different records and reported with different places.
  for (const Case& c : {Case{"spokeWithTomas", false, true}, Case{"copInsideApartment", true, true},
                        Case{"knowsAboutCop", false, true}, Case{"spokeWithTomass", false, false},
                        Case{"spokeWithTomass", true, false}}) {
    SCOPED_TRACE(c.fact + (c.asStep ? " (step)" : " (unlock)"));
    // A dialogue that leads to a script of two steps: its title is step 0 and the spoken line step
    // 1.
    std::vector<TestNode> nodes = {
        {"n0", "actorDialog", "askMira"},
        {"n1", "ScriptStep", "askMira_01", {{"StepType", "ScriptTitle"}}},
        {"n2", "ScriptStep", "Any news?", {{"StepType", "TextLine"}, {"selectedActor", "Player"}}},
    };
    std::vector<graphtest::TestEdge> edges = {{"n0", "n1"}, {"n1", "n2"}};
    if (c.asStep) {
      // Linked after the spoken line, the fact becomes step 2 of the script, the number the
      // expected message carries.
      nodes.push_back({"n3", "ScriptStep", c.fact, {{"StepType", "ActorKnowledgeChange"}, {"selectedActor", "Wife"}}});
      edges.push_back({"n2", "n3"});
    } else {
      // The character reference &#10; is a line break in the node's label: the fact stands on the
      // first line and UNLOCK on the second. Linked to the dialogue, it ends up in the list the
      // message calls "available".
      nodes.push_back({"n3", "actorKnowledge", c.fact + "&#10;UNLOCK"});
      edges.push_back({"n0", "n3"});
    }
    WriteFlowchart("Dialog_Wife.graphml", graphtest::MakeGraph(nodes, edges));
    engine::LogCapture capture;
    // The fixture has no sequence scripts, so the build fails on those anyway.
    content_->BuildAllGameStaticContent(false);
    const std::string where = c.asStep ? "Dialog_Wife.graphml: script \"askMira_01\", step 2 (ActorKnowledgeChange)"
                                       : "Dialog_Wife.graphml: dialogue \"askMira\" (available)";
    // Looks for the full message, place included, so an error about another node or another fact
    // does not count.
    const bool reported = LogText().find(where + ": knowledge \"" + c.fact + "\" does not exist") != std::string::npos;
    EXPECT_EQ(reported, !c.builds) << LogText();
    // Only the misspelt fact is reported.
    EXPECT_EQ(LogText().find("CheckIfReferenceActorKnowledgeExists") != std::string::npos, !c.builds) << LogText();
  }
}

// An edge to a node the graph lacks would drop a step without a word: both
// graph imports report it with the file, the edge and the missing id.
TEST_F(ContentBuild, AnEdgeToAMissingNodeFailsTheBuild) {
  // The dialogue half of this test needs this component, which the fixture does not add.
  object_->AddComponent<Dialog_Manager>();
  using graphtest::TestNode;
  // The file decides which import reads the graph; edge and missing are the ids its message must
  // name.
  struct Case {
    const char* file;
    std::vector<TestNode> nodes;
    const char* edge;
    const char* missing;
  };
  // Both graphs have just n0 and n1, so n7 exists in neither. The first edge is valid and the
  // second is the broken one, reported as e1 because the ids count from 0.
  const std::vector<Case> cases = {
      {"Dialog_Wife.graphml",
       {{"n0", "ScriptStep", "askMira_01", {{"StepType", "ScriptTitle"}}},
        {"n1", "ScriptStep", "Any news?", {{"StepType", "TextLine"}, {"selectedActor", "Player"}}}},
       "e1", "n7"},
      {"Story_Wife.graphml", {{"n0", "Story", "IdleStory"}, {"n1", "ActorTask", "IdleTask"}}, "e1", "n7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Removes the previous case's graph so that its error can't return. The two line tables go
    // with it and have to be written again.
    fs::remove_all(project_ / "Flowcharts");
    WriteFlowchart("ExportedCSV/Lines_ActorSingleLines.csv", "TextLineID,Actor,AudioState,en_US\n");
    WriteFlowchart("ExportedCSV/Lines_PickUpCombinations.csv", ",,,\n");
    WriteFlowchart(c.file, graphtest::MakeGraph(c.nodes, {{"n0", "n1"}, {"n1", c.missing}}));
    engine::LogCapture capture;
    EXPECT_FALSE(content_->BuildAllGameStaticContent(false));
    EXPECT_NE(LogText().find(std::string(c.file) + ": edge \"" + c.edge + "\" links node \"" + c.missing +
                             "\", which the graph does not have"),
              std::string::npos)
        << LogText();
  }
}

// The step logs an error but returns true, so the first build runs to its end and still has to
// report failure: a logged error counts as much as a failing step.
TEST_F(ContentBuild, EveryBuildStartsWithAnEmptyLog) {
  content_->buildSteps = {{"fails", [](Content_Manager&, engine::GameObject&, bool) {
                             ToolsImporter::LogError("first build's error");
                             return true;
                           }}};
  engine::LogCapture capture;
  EXPECT_FALSE(content_->BuildAllGameStaticContent(false));
  EXPECT_EQ(LogText(), "first build's error\n\n");
  // With no steps at all the build can't produce an error, so a false result or any text in the
  // log would be left over from the first build.
  content_->buildSteps = {};
  EXPECT_TRUE(content_->BuildAllGameStaticContent(false)) << "the second build reports nothing of the first";
  EXPECT_EQ(LogText(), "");
}

TEST(ImportErrorLog, MessagesAreAppendedWithAnEmptyLineAfterEach) {
  // Makes ToolsImporter start without a log, whatever ran before this test in the same program.
  ToolsImporter::errorLogFile.clear();
  engine::LogCapture capture;
  ToolsImporter::LogMessage("note");  // before any build: the log is created now
  ASSERT_FALSE(ToolsImporter::errorLogFile.empty());
  EXPECT_TRUE(ToolsImporter::errorLogFile.ends_with("/graphML_Errors.txt"));
  ToolsImporter::LogError("two\nlines");
  // Each message is followed by a line break and an empty line; breaks inside a message are kept
  // as they are.
  EXPECT_EQ(LogText(), "note\n\ntwo\nlines\n\n");
  EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"two\nlines"})) << "errors also reach the engine's log";
  EXPECT_TRUE(ToolsImporter::foundErrors);
  // EndOfGraphImport returns false when an error was logged since the flag was last cleared, and
  // clears it. The second call with the same text therefore returns true, although the error is
  // still in the log file.
  EXPECT_FALSE(ToolsImporter::EndOfGraphImport("clean"));
  EXPECT_FALSE(ToolsImporter::foundErrors);
  EXPECT_TRUE(ToolsImporter::EndOfGraphImport("clean"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "clean"));
  ToolsImporter::CreateNewErrorLogFile();
  EXPECT_EQ(LogText(), "");
}

// Replaces the desktop's opener with a small script that writes down what it was asked to open, so
// the test needs no viewer.
TEST(ImportErrorLog, TheLogOpensInAViewerOnlyWhenAsked) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("viewer_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path opener = folder / "opener.sh";
  const fs::path opened = folder / "opened.txt";
  // The script appends its first argument as a line, so opening the log twice would leave two
  // lines.
  ASSERT_TRUE(engine::Files::WriteAtomic(opener, "#!/bin/sh\necho \"$1\" >> '" + opened.string() + "'\n"));
  // The script has to be executable to be started as a program.
  fs::permissions(opener, fs::perms::owner_all);
  engine::Desktop::SetOpenerProgram(opener.string());
  engine::LogCapture capture;
  // Both rounds log an error and end the import; only the flag differs, so the one line in the
  // file must come from the second round.
  for (bool flag : {false, true}) {
    ToolsImporter::openLogInViewer = flag;
    ToolsImporter::LogError("broken");
    EXPECT_FALSE(ToolsImporter::EndOfGraphImport("clean"));
  }
  // Both settings are static, and without this later failing imports would try to start a script
  // that is deleted below.
  ToolsImporter::openLogInViewer = false;
  engine::Desktop::SetOpenerProgram("xdg-open");
  EXPECT_EQ(engine::Files::ReadText(opened).value_or(""), ToolsImporter::errorLogFile + "\n") << "opened once, with the flag";
  fs::remove_all(folder);
}

TEST(ReferenceChecks, KnowledgeReferences) {
  engine::LogCapture capture;
  const std::vector<std::string> facts = {"knowsCode", "sawPhoto"};
  // The names are compared exactly: a small c in place of the capital makes another fact.
  EXPECT_TRUE(ContentChecks::CheckIfSelectedKnowledgeExists("knowsCode", facts));
  EXPECT_FALSE(ContentChecks::CheckIfSelectedKnowledgeExists("knowscode", facts));
  // Returns the number of references without a fact. Each pair is the fact's name and the place
  // that uses it, which goes into the message so that the node can be found.
  EXPECT_EQ(ContentChecks::CheckIfReferenceActorKnowledgeExists(
                facts, {{"knowsCode", "Dialog_Wife.graphml: dialogue Dinner"},
                        {"knowsSafe", "Dialog_Wife.graphml: script Dinner_Script, node 12"}}),
            1);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("Dialog_Wife.graphml: script Dinner_Script, node 12"), std::string::npos);
  EXPECT_NE(capture.Errors()[0].find("\"knowsSafe\""), std::string::npos);
  // Cleared by hand, as this test has no fixture whose TearDown would do it.
  ToolsImporter::foundErrors = false;
}

// A reference with an actor must find the story among that actor's own; one with the flag set
// needs just the title, whoever owns it. "Cooking" is the wife's, so her own reference and the
// flagged one pass, while the cop's fails. "Sleeping" exists for nobody and fails even with the
// flag, which makes 2.
TEST(ReferenceChecks, StoryReferences) {
  const std::vector<StoryTitle> stories = {{"Cooking", Manager::Actors::Wife}, {"Arrest", Manager::Actors::Cop}};
  engine::LogCapture capture;
  const int errors = ContentChecks::CheckIfReferenceStoryNodesExist(
      stories, {{"Cooking", Manager::Actors::Wife, false, "own actor"},
                {"Cooking", Manager::Actors::Cop, false, "script step of the cop"},
                {"Cooking", Manager::Actors::None, true, "story step"},
                {"Sleeping", Manager::Actors::None, true, "story step 2"}});
  EXPECT_EQ(errors, 2);
  ASSERT_EQ(capture.Errors().size(), 2u);
  EXPECT_NE(capture.Errors()[0].find("script step of the cop"), std::string::npos) << capture.Errors()[0];
  EXPECT_NE(capture.Errors()[0].find("actor Cop"), std::string::npos) << capture.Errors()[0];
  EXPECT_NE(capture.Errors()[1].find("\"Sleeping\""), std::string::npos);
  ToolsImporter::foundErrors = false;
}

// "None" and the two names ending in _Set are passed over without a script, and CopKnocks has one.
// That leaves two names, returned in their given order with a line break after each and logged
// together as one error.
TEST(ReferenceChecks, SequenceLines) {
  engine::LogCapture capture;
  const std::string missing = ContentChecks::CheckIfAllActorLineIDsExist(
      {"None", "WifeGreets", "WifeReact_RelaxedSigh_Set", "CopKnocks", "WifeReact_Laughing_Set", "CopLeaves"},
      {"CopKnocks"});
  EXPECT_EQ(missing, "WifeGreets\nCopLeaves\n");
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("WifeGreets\nCopLeaves\n"), std::string::npos);
  // Empties the capture, as the error from the first call would make HasErrors true below.
  capture.Clear();
  EXPECT_EQ(ContentChecks::CheckIfAllActorLineIDsExist({"None", "CopKnocks"}, {"CopKnocks"}), "");
  EXPECT_FALSE(capture.HasErrors());
  ToolsImporter::foundErrors = false;
}

// Builds the records by hand, one good and one bad reference of each kind, to see that each is
// gathered with its file and place. Three are bad: knowsSafe, sawPhoto and the cop's use of
// "Cooking".
TEST(ReferenceChecks, GatheredFromTheRecords) {
  ActorContentList actors;
  auto wife = ActorContent::Create(Manager::Actors::Wife, "Story_Wife.graphml", actors);
  auto fact = std::make_shared<ActorKnowledge>();
  fact->name = "knowsCode";
  wife->actorKnowledgeList.push_back(fact);
  auto story = std::make_shared<Story>();
  story->title = "Cooking";
  wife->storyList.push_back(story);
  auto split = std::make_shared<StoryStep>();
  split->id = 31;
  split->content = StoryStepContent::ActorPropertySplit;
  // This marks the split's name as a fact; it is then looked up among the known facts, where
  // sawPhoto is missing.
  split->isActorKnowledge = true;
  split->actorPropertyName = "sawPhoto";
  auto reference = std::make_shared<StoryStep>();
  reference->id = 32;
  reference->content = StoryStepContent::StoryReference;
  // Valid, because the story belongs to the wife and so does the step that refers to it.
  reference->contentName = "Cooking";
  wife->storyStepList = {split, reference};

  actorDialogList dialogs = {std::make_shared<actorDialog>()};
  dialogs[0]->dialogName = "Dinner";
  dialogs[0]->parentDialogFile = ScriptDialogFile::DialogWife;
  // This fact exists and the one below does not, so just the dialogue's "unavailable" list is
  // reported.
  dialogs[0]->availableKnowledgeList = {"knowsCode"};
  dialogs[0]->unavailableKnowledgeList = {"knowsSafe"};

  auto script = std::make_shared<Script>();
  script->scriptTitle = "Dinner_Script";
  script->parentDialogFile = ScriptDialogFile::DialogWife;
  // The loop makes steps 0, 1 and 2, all spoken for the cop. The title's text is no reference;
  // step 1 asks for the wife's story "Cooking" in the cop's name and fails; step 2 uses a fact
  // that exists.
  for (StepType type : {StepType::ScriptTitle, StepType::ActorStory, StepType::ActorKnowledgeChange}) {
    auto step = std::make_shared<ScriptStep>();
    step->stepType = type;
    step->stepActor = Manager::Actors::Cop;
    step->textLine = type == StepType::ActorStory ? "Cooking" : "knowsCode";
    script->scriptStepsList->push_back(step);
  }
  ScriptList scripts = {script};

  engine::LogCapture capture;
  // The lists left out stay null and are not checked: no sequences are given, so the absent
  // sequence scripts add nothing to the 3.
  EXPECT_EQ(ContentReferences::CheckAll({.actors = &actors, .dialogs = &dialogs, .scripts = &scripts}), 3);
  const std::vector<std::string> errors = capture.Errors();
  // The order is fixed: facts before stories, and among the facts the dialogues before the story
  // steps.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Dialog_Wife.graphml: dialogue \"Dinner\" (unavailable): knowledge \"knowsSafe\""), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("Story_Wife.graphml: node 31: knowledge \"sawPhoto\""), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("Dialog_Wife.graphml: script \"Dinner_Script\", step 1: story \"Cooking\""), std::string::npos)
      << errors[2];

  // With a sequence list, every sequence line needs its script.
  capture.Clear();
  // Starts from a script for each line id and then takes one away, so the single error must name
  // exactly that one.
  ScriptList sequences;
  for (const std::string& name : ContentReferences::AllActorLineIDNames()) {
    sequences.push_back(std::make_shared<Script>());
    sequences.back()->scriptTitle = name;
  }
  // Copied before the erase, which moves another script into this place.
  const std::string dropped = sequences[5]->scriptTitle;
  sequences.erase(sequences.begin() + 5);
  EXPECT_EQ(ContentReferences::CheckAll({.sequences = &sequences}), 1);
  ASSERT_EQ(capture.Errors().size(), 1u);
  // The name stands alone on the last line of the message; a second missing script would add
  // another line.
  EXPECT_TRUE(capture.Errors()[0].ends_with("\n" + dropped + "\n")) << capture.Errors()[0];
  ToolsImporter::foundErrors = false;
}

TEST_F(ContentBuild, BuiltRecordsAreLoadedWhenTheComponentIsCreated) {
  const fs::path file = project_ / "out" / "built_records.json";
  content_->buildDescription = "812.20261231.04.15";
  // The "out" folder does not exist yet, so the write also has to create it.
  ASSERT_TRUE(BuiltContentFile::Write(content_->ToBuiltContent(), file));
  // Set only now, after the fixture's own component was made, so the component added next is the
  // one that loads the file.
  Content_Manager::builtContentPath = file.string();
  engine::GameObject* other = engine::GameObject::Create("Loaded");
  Content_Manager* loaded = other->AddComponent<Content_Manager>();
  EXPECT_EQ(loaded->buildDescription, "812.20261231.04.15");

  engine::LogCapture capture;
  // Loading by hand from a path without a file returns false and logs one error with the file's
  // name.
  EXPECT_FALSE(loaded->LoadBuiltContent((project_ / "missing.json").string()));
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find("missing.json"), std::string::npos);
  EXPECT_EQ(loaded->buildDescription, "812.20261231.04.15") << "a failed load keeps what was there";
}

}  // namespace
