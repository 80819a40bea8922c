/*
 * Runs the dialogue content rules against small hand-built scripts and dialogues and compares the
 * logged errors word for word. The fixture starts a runtime with a Dialog_Manager. Two tests fill
 * the manager's preset lists and run the whole check, passing the dialog and script names as
 * separate arguments, so a title can be in one place and not in the other. The other tests call
 * single rules with lists of their own. An engine::LogCapture opened before the call gathers the
 * messages. The ToolsImporter flags are shared by the whole program, hence the resets around each
 * test.
 */
#include "content_import/DialogueValidation.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogueRecords.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"

namespace {

using dialoguetest::MakeDialog;
using dialoguetest::MakeScript;
using File = ScriptDialogFile;

class DialogueValidationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One test reads the log file back and searches it, so it must start new here; otherwise text
    // from an earlier test could satisfy that search.
    ToolsImporter::CreateNewErrorLogFile();
    ToolsImporter::errorsLoggedThisBuild = false;
    runtime = std::make_unique<engine::Runtime>();
    dialogs = engine::GameObject::Create("ContentManager")->AddComponent<Dialog_Manager>();
  }
  // The flags outlive the fixture, so a test that provokes errors would otherwise leave them set
  // for whatever runs next in the same process.
  void TearDown() override {
    ToolsImporter::errorsLoggedThisBuild = false;
    ToolsImporter::foundErrors = false;
  }
  std::unique_ptr<engine::Runtime> runtime;
  // A plain pointer to the component made in SetUp; the fixture does not delete it.
  Dialog_Manager* dialogs = nullptr;
};

// One fixture with a fault of every rule, and content around it that is sound.
TEST_F(DialogueValidationTest, EachFaultIsFoundByItsRulesAndFailsTheBuild) {
  dialogs->presetAllDialogList = {MakeDialog("Greeting", File::DialogWife, {"AskCake", "NoSuchChild"}),
                                  MakeDialog("AskCake", File::DialogWife)};
  dialogs->presetAllScriptsList = {
      MakeScript("WifeGreets", File::DialogWife,
                 {{StepType::TextLine, "Hello"},
                  {StepType::ExecuteScript, "SeqOnly"},  // only a sequence script has this title
                  {StepType::GoToDialog, "AskCake"},
                  {StepType::UpdateCurrentDialogScript, "CakeTalk"}}),
      MakeScript("CakeTalk", File::DialogWife, {{StepType::DialogExitScript, "Cake_exitDialog"}}),
      MakeScript("Cake_exitDialog", File::DialogWife, {{StepType::TextLine, "Bye"}}),
      MakeScript("Sofa_ExitDialog", File::DialogWife, {{StepType::TextLine, "not an exit script"}}),
  };
  // SeqOnly is also in scriptNames below, yet two rules report it as a script that does not exist:
  // neither the sequence list nor the name list makes a title a valid target for ExecuteScript.
  dialogs->presetAllSequencesScriptList = {MakeScript("SeqOnly", File::DialogWifeSequences, {})};
  const std::vector<std::string> dialogNames = {"Greeting", "AskCake", "Greeting"};  // the last from the sequences file
  const std::vector<std::string> scriptNames = {"WifeGreets", "CakeTalk", "Cake_exitDialog", "Sofa_ExitDialog",
                                                "SeqOnly"};

  engine::LogCapture log;
  EXPECT_FALSE(DialogueValidation::CheckDialogueContent(*dialogs, dialogNames, scriptNames));
  // Steps are numbered with the title step as 0, so Hello is step 1 and the ExecuteScript row is
  // step 2. Comparing the whole vector fixes the order of the messages as well as their text. It
  // also shows that Sofa_ExitDialog, with a capital E, is not judged as an exit script although it
  // has no ending step.
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{
                "CheckForActorDialogInScripts() ERROR: WifeGreets (DialogWife) step 2 [ExecuteScript] names the "
                "script 'SeqOnly', which does not exist!",
                "ConfirmAllActorDialogChildrenAreValid() ERROR: Greeting (DialogWife) has the child 'NoSuchChild', "
                "which is no dialog!",
                "CheckForCrossReferencedScripts() ERROR: WifeGreets (DialogWife) step 2 [ExecuteScript] references "
                "the script 'SeqOnly', which does not exist!",
                "CheckForDuplicateDialogAndScriptTitles() ERROR: the dialog name 'Greeting' is used more than once!",
                "CheckForExitDialogErrors() ERROR: the exit script Cake_exitDialog has no EndOfDialog or GoToDialog "
                "step!",
            }));
  EXPECT_TRUE(ToolsImporter::errorsLoggedThisBuild);
  const auto written = engine::Files::ReadText(ToolsImporter::errorLogFile);
  // Stops the test here on failure, because the next line dereferences the result.
  ASSERT_TRUE(written);
  EXPECT_NE(written->find("the dialog name 'Greeting' is used more than once!"), std::string::npos);
}

TEST_F(DialogueValidationTest, SoundContentPassesEveryRule) {
  dialogs->presetAllDialogList = {MakeDialog("Greeting", File::DialogWife, {"AskCake"}),
                                  MakeDialog("AskCake", File::DialogWife)};
  // Both accepted endings of an exit script occur here: EndOfDialog in Cake_exitDialog and
  // GoToDialog in Door_exitDialog.
  dialogs->presetAllScriptsList = {
      MakeScript("WifeGreets", File::DialogWife,
                 {{StepType::ExecuteScript, "Cake_exitDialog"}, {StepType::GoToDialog, "AskCake"}}),
      MakeScript("Cake_exitDialog", File::DialogWife, {{StepType::TextLine, "Bye"}, {StepType::EndOfDialog}}),
      MakeScript("Door_exitDialog", File::DialogWife, {{StepType::GoToDialog, "Greeting"}}),
  };
  engine::LogCapture log;
  // The script names hold just one of the three titles and the check still passes, so that list
  // need not cover the manager's scripts.
  EXPECT_TRUE(DialogueValidation::CheckDialogueContent(*dialogs, {"Greeting", "AskCake"}, {"WifeGreets"}));
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(ToolsImporter::errorsLoggedThisBuild);
}

TEST_F(DialogueValidationTest, ExitScriptEndingInAKnowledgeTestIsJudgedByItsBranch) {
  // branchEnd is the last step of the script Branch, while branchTitle is the title that the
  // knowledge test names. The third row sets the two apart: Branch ends well, but the exit script
  // points at Missing, so the title lookup logs one error and the rule logs a second.
  struct Row {
    const char* name;
    StepType branchEnd;
    const char* branchTitle;
    std::vector<std::string> errors;
  } rows[] = {
      {"branch ends the dialogue", StepType::EndOfDialog, "Branch", {}},
      {"branch goes nowhere",
       StepType::Wait,
       "Branch",
       {"CheckForExitDialogErrors() ERROR: the exit script Knock_exitDialog through its branch Branch has no "
        "EndOfDialog or GoToDialog step!"}},
      {"branch missing",
       StepType::EndOfDialog,
       "Missing",
       {"GetScriptFromTitle (Missing) ERROR: Script not found!",
        "CheckForExitDialogErrors() ERROR: the exit script Knock_exitDialog ends in a knowledge test on the script "
        "'Missing', which does not exist!"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The exit script itself would pass: what counts is the branch.
    ScriptList scripts = {
        MakeScript("Knock_exitDialog", File::DialogCop,
                   {{StepType::EndOfDialog}, {StepType::ExecuteScriptActorKnowledge, "knowsCop", {}, row.branchTitle}}),
        MakeScript("Branch", File::DialogCop, {{StepType::TextLine, "Go"}, {row.branchEnd}}),
    };
    // Opened inside the loop so that a row is compared with its own errors and not with those of
    // the rows before it.
    engine::LogCapture log;
    EXPECT_EQ(DialogueValidation::CheckForExitDialogErrors(scripts), row.errors.empty());
    EXPECT_EQ(log.Errors(), row.errors);
  }
}

TEST_F(DialogueValidationTest, NameTestsAreExactAndCaseSensitive) {
  EXPECT_TRUE(DialogueValidation::FindStringInStringList("AskCake", {"Greeting", "AskCake"}));
  EXPECT_FALSE(DialogueValidation::FindStringInStringList("askCake", {"Greeting", "AskCake"}));
  EXPECT_FALSE(DialogueValidation::FindStringInStringList("Ask", {"AskCake"}));

  engine::LogCapture log;
  // A and a count as different names. T occurs three times and U twice, yet each gives one
  // message: a title is reported once, however often it is repeated.
  EXPECT_FALSE(DialogueValidation::CheckForDuplicateDialogAndScriptTitles({"A", "a"}, {"T", "T", "T", "U", "U"}));
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{
                "CheckForDuplicateDialogAndScriptTitles() ERROR: the script title 'T' is used more than once!",
                "CheckForDuplicateDialogAndScriptTitles() ERROR: the script title 'U' is used more than once!"}));
}

}  // namespace
