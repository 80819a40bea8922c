// The dialogue content rules and the translation merge as the dialogue
// import runs them over graph files.
#include "DialogueImportFixture.h"

namespace {

using namespace dialogtest;
using graphtest::MakeGraph;

// Plants three faults over two English files. The dialogue name 'greeting' stands in both files,
// the step after wifeGreets goes to 'nowhere', and cake_exitDialog holds one TextLine and nothing
// that ends or redirects the talk. A script's title is its step 0, so the GoToDialog node right
// after it is reported as step 1.
TEST_F(DialogueImport, ContentFaultsInTheGraphsFailTheImportWithTheirFindings) {
  WriteFlowchart("Dialog_Wife.graphml",
                 MakeGraph({Dialog("n0", "greeting"), Title("n1", "wifeGreets"), Step("n2", "GoToDialog", "nowhere"),
                            Title("n3", "cake_exitDialog"), Step("n4", "TextLine", "Bye.", {{"selectedActor", "Wife"}})},
                           {{"n0", "n1"}, {"n1", "n2"}, {"n3", "n4"}}));
  WriteFlowchart("Dialog_Wife_Sequences.graphml",
                 MakeGraph({Dialog("n0", "greeting"), Title("n1", "seqGreets"), Step("n2", "TextLine", "Hi.")},
                           {{"n0", "n1"}, {"n1", "n2"}}));
  engine::LogCapture capture;
  EXPECT_FALSE(importer_->ImportAllDialogFromGraphML(false));
  const std::string log = LogText();
  for (const char* finding :
       {"CheckForActorDialogInScripts() ERROR: wifeGreets (DialogWife) step 1 [GoToDialog] names the dialog "
        "'nowhere', which does not exist!",
        "CheckForDuplicateDialogAndScriptTitles() ERROR: the dialog name 'greeting' is used more than once!",
        "CheckForExitDialogErrors() ERROR: the exit script cake_exitDialog has no EndOfDialog or GoToDialog step!"})
    EXPECT_NE(log.find(finding), std::string::npos) << finding << "\n" << log;

  // The names are read afresh by the next import, not gathered twice.
  WriteFlowchart("Dialog_Wife_Sequences.graphml", MakeGraph({}, {}));
  // Overwrites the first file with a sound script, while the sequences file above became an empty
  // graph, so 'greeting' now occurs once. If the names of the failed run were kept, it would be
  // counted again and this import would fail too.
  WriteFlowchart("Dialog_Wife.graphml",
                 MakeGraph({Dialog("n0", "greeting"), Title("n1", "wifeGreets"), Step("n2", "EndOfDialog", "")},
                           {{"n0", "n1"}, {"n1", "n2"}}));
  ToolsImporter::CreateNewErrorLogFile();
  EXPECT_TRUE(importer_->ImportAllDialogFromGraphML(false)) << LogText();
}

TEST_F(DialogueImport, TranslationsMergeIntoTheEnglishLinesWhenEveryLanguageIsBuilt) {
  // Builds the same small graph for each language, so that only the text and the number of steps
  // differ. A script counts its title as a step: without `extra` it has 2 steps, with it 3.
  auto talk = [](const std::string& line, bool extra) {
    std::vector<graphtest::TestNode> nodes = {Dialog("n0", "cop"), Title("n1", "copScript"),
                                              Step("n2", "TextLine", line, {{"selectedActor", "Cop"}})};
    std::vector<graphtest::TestEdge> edges = {{"n0", "n1"}, {"n1", "n2"}};
    if (extra) {
      nodes.push_back(Step("n3", "TextLine", line, {{"selectedActor", "Cop"}}));
      edges.push_back({"n2", "n3"});
    }
    return MakeGraph(nodes, edges);
  };
  WriteFlowchart("Dialog_Cop.graphml", talk("Evening.", false));
  WriteFlowchart("Localization/fr_FR/Dialog_Cop.graphml", talk("Bonsoir.", false));
  WriteFlowchart("Localization/de_DE/Dialog_Cop.graphml", talk("Guten Abend.", true));
  // Italian has the file, but not the script; Spanish has no file at all.
  WriteFlowchart("Localization/it_IT/Dialog_Cop.graphml",
                 MakeGraph({Title("n0", "otherScript"), Step("n1", "TextLine", "Buonasera.", {{"selectedActor", "Cop"}})},
                           {{"n0", "n1"}}));
  // Gives Spanish a folder that holds some other file. That puts es_ES under the missing file
  // warning for Dialog_Cop.graphml and keeps it out of the list of languages without a folder.
  WriteFlowchart("Localization/es_ES/Dialog_Wife.graphml", talk("Hola.", false));

  {
    engine::LogCapture capture;
    EXPECT_TRUE(importer_->ImportAllDialogFromGraphML(false)) << LogText();
    // Index 0 is the title step, index 1 the spoken line. An import of English alone leaves the
    // French slot empty, though a French file lies ready on disk.
    EXPECT_EQ((*registry_->presetAllScriptsList[0]->scriptStepsList)[1]->dialogLine->fr_FR, "");
  }
  // A second capture, opened after the first has gone out of scope, so the errors and warnings
  // read below come from the import with all languages.
  engine::LogCapture capture;
  EXPECT_TRUE(importer_->ImportAllDialogFromGraphML(true)) << "translation problems are no build error\n" << LogText();
  const DialogLine& line = *(*registry_->presetAllScriptsList[0]->scriptStepsList)[1]->dialogLine;
  EXPECT_EQ(line.en_US, "Evening.");
  EXPECT_EQ(line.fr_FR, "Bonsoir.");
  // The first German line would pair up with the English one, but the script has 3 steps against
  // 2, so the merge refuses the script as a whole.
  EXPECT_EQ(line.de_DE, "") << "a mismatched script keeps none of that language's text";
  const std::vector<std::string> errors = capture.Errors();
  // The loop below passes when it meets no message that starts with "Found ", so this flag proves
  // that the report was written at all.
  bool reported = false;
  for (const std::string& error : errors)
    if (error.starts_with("Found ")) {
      reported = true;
      // The counts read English first: 2 steps in the English copScript, 3 in the German one.
      EXPECT_NE(error.find("# German\n## DialogCop\nScriptCount: copScript: (2/3)\n"), std::string::npos) << error;
      EXPECT_NE(error.find("# Italian\n## DialogCop\nMissingScript: copScript\n"), std::string::npos) << error;
      EXPECT_EQ(error.find("French"), std::string::npos) << error;
      EXPECT_EQ(error.find("Spanish"), std::string::npos) << "the missing file was reported once\n" << error;
      EXPECT_EQ(error.find("Swedish"), std::string::npos) << "the missing folder was reported once\n" << error;
    }
  EXPECT_TRUE(reported);
  // One line names every language without a folder, one every file a folder lacks.
  const std::vector<std::string> warnings = capture.Messages(engine::LogLevel::Warning);
  // The search compares whole messages, so the codes must come in just this order, and French,
  // German, Italian and Spanish, which have folders, must be absent.
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "BuildAllDialogueData(): no translation folder for es_MX, ru, pl, pt_PT, pt_BR, ja, ko, zn_TW, "
                      "zn_CN, tr, ar, th, sv_SE; those languages show the English text"),
            warnings.end());
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "BuildAllDialogueData(): no translation of es_ES/Dialog_Cop.graphml; their scripts show the "
                      "English text"),
            warnings.end());
}

}  // namespace
