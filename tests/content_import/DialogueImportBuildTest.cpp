// The import over every file and language, its place in the content build,
// the built file, and the bundled first conversation.
#include "DialogueImportFixture.h"
#include "content_import/BuiltContent.h"

namespace {

using namespace dialogtest;
using graphtest::MakeGraph;
using Names = std::vector<std::string>;

// A file with a dialogue playing one script of one line.
std::string OneDialogue(const std::string& dialog, const std::string& title, const std::string& line) {
  // Chains dialogue, title and line, so the built script has two steps: the title at index 0 and
  // the spoken line at index 1. The tests below read the text at [1] for that reason.
  return MakeGraph({Dialog("n0", dialog), Title("n1", title), Step("n2", "TextLine", line, {{"selectedActor", "Wife"}})},
                   {{"n0", "n1"}, {"n1", "n2"}});
}

// Keeps the order of the list, so comparing the result with expected names checks the sorting as
// well as the content.
Names DialogNames(const actorDialogList& dialogs) {
  Names names;
  for (const auto& dialog : dialogs) names.push_back(dialog->dialogName);
  return names;
}

Names ScriptTitles(const ScriptList& scripts) {
  Names titles;
  for (const auto& script : scripts) titles.push_back(script->scriptTitle);
  return titles;
}

// Runs the pass for one language at a time. Translations come from Localization/<code>, while
// en_US comes from the Flowcharts folder itself. The dialogue file kind follows from the file name
// and not from the folder, so each version of Dialog_Cop.graphml yields DialogCop.
TEST_F(DialogueImport, TranslationsAreReadFromTheirLanguageFolder) {
  WriteFlowchart("Dialog_Cop.graphml", OneDialogue("cop", "copScript", "Evening."));
  WriteFlowchart("Localization/pt_BR/Dialog_Cop.graphml", OneDialogue("cop", "copScript", "Boa noite."));
  WriteFlowchart("Localization/zn_TW/Dialog_Cop.graphml", OneDialogue("cop", "copScript", "晚上好。"));
  WriteFlowchart("Localization/zn_TW/Dialog_Cop_Sequences.graphml", OneDialogue("seq", "seqScript", "序列"));
  struct Case {
    AvailableLanguagesAbbreviation code;
    std::string title;
    AvailableLanguages language;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{
           {AvailableLanguagesAbbreviation::pt_BR, "ScriptSet_pt_BR", AvailableLanguages::Portuguese_BR, "Boa noite."},
           {AvailableLanguagesAbbreviation::zn_TW, "ScriptSet_zn_TW", AvailableLanguages::Chinese_Traditional,
            "晚上好。"},
           {AvailableLanguagesAbbreviation::en_US, "ScriptSet_en_US", AvailableLanguages::English, "Evening."}}) {
    SCOPED_TRACE(c.title);
    // Starts with one set in the vector, so that a size of 2 afterwards shows that the pass adds
    // its set at the end and leaves earlier ones in place.
    std::vector<ScriptSet> sets(1);
    engine::LogCapture capture;
    importer_->BuildLanguageSpecificData(c.code, sets);
    ASSERT_EQ(sets.size(), 2u) << "appended";
    const ScriptSet& set = sets.back();
    EXPECT_EQ(set.scriptSetTitle, c.title);
    EXPECT_EQ(set.language, c.language);
    ASSERT_EQ(set.presetAllScriptsList.size(), 1u);
    const Script& script = *set.presetAllScriptsList[0];
    EXPECT_EQ(script.parentDialogFile, ScriptDialogFile::DialogCop);
    EXPECT_EQ((*script.scriptStepsList)[1]->dialogLine->en_US, c.text) << "the file's own text, in the English slot";
    // Only zn_TW has a sequences file here. Its script must land in the separate sequence list,
    // and the other two languages must get an empty list instead of an error.
    EXPECT_EQ(ScriptTitles(set.presetAllSequencesScriptList),
              c.code == AvailableLanguagesAbbreviation::zn_TW ? Names{"seqScript"} : Names{});
  }
  EXPECT_TRUE(registry_->presetAllDialogList.size() == 1 && registry_->presetAllScriptsList.size() == 1)
      << "only the English pass fills the registry";
  // The name 'cop' is read from three files and 'seq' from a Chinese one. If translations were
  // gathered as well, the check for duplicate names would report each translated dialogue against
  // its English original.
  EXPECT_EQ(importer_->duplicateDialogNames, Names{"cop"}) << "names are gathered in the English pass only";
}

// Four English files feed four lists: dialogues and scripts from the plain files, and the same
// pair again from the files ending in _Sequences. The lists are sorted over all files of their
// kind, which is why 'middle' from the wife's file lands between two names from the player's file.
TEST_F(DialogueImport, TheImportFillsTheRegistryFromEveryFileSortedByName) {
  // zeta stands before Alpha and z_script before a_script, so lists left in file order would fail
  // the comparisons below.
  WriteFlowchart("Dialog_Player.graphml", MakeGraph({Dialog("n0", "zeta"), Dialog("n1", "Alpha"), Title("n2", "z_script"),
                                                     Title("n3", "a_script")},
                                                    {{"n0", "n2"}, {"n1", "n3"}}));
  WriteFlowchart("Dialog_Wife.graphml", OneDialogue("middle", "m_script", "Hm."));
  WriteFlowchart("Dialog_Wife_Sequences.graphml", OneDialogue("wifeSequence", "talkWifeUnconscious", "Wake up!"));
  WriteFlowchart("Dialog_Player_Sequences.graphml", OneDialogue("playerSequence", "talkCopDead", "No..."));
  WriteFlowchart("Localization/fr_FR/Dialog_Wife.graphml", OneDialogue("middle", "m_script", "Hm."));
  // The nameless record would show up as an extra name in the comparison below if the import added
  // to the old lists instead of starting them anew.
  registry_->presetAllDialogList.push_back(std::make_shared<actorDialog>());  // an earlier build's

  engine::LogCapture capture;
  EXPECT_TRUE(importer_->ImportAllDialogFromGraphML(false)) << LogText();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Import Actor DIALOG: No errors found!"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "FinishedBuidingLanguage: en_US"));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "FinishedBuidingLanguage: fr_FR"));
  EXPECT_EQ(DialogNames(registry_->presetAllDialogList), (Names{"Alpha", "middle", "zeta"}));
  EXPECT_EQ(ScriptTitles(registry_->presetAllScriptsList), (Names{"a_script", "m_script", "z_script"}));
  EXPECT_EQ(DialogNames(registry_->presetAllSequencesList), (Names{"playerSequence", "wifeSequence"}));
  EXPECT_EQ(ScriptTitles(registry_->presetAllSequencesScriptList), (Names{"talkCopDead", "talkWifeUnconscious"}));
  EXPECT_EQ(FindDialog(registry_->presetAllSequencesList, "wifeSequence")->parentDialogFile,
            ScriptDialogFile::DialogWifeSequences);

  // Drops the messages of the first run, so that the checks below see the second one. That run
  // imports into a registry which is already full, and the three names must come out once each.
  capture.Clear();
  EXPECT_TRUE(importer_->ImportAllDialogFromGraphML(true)) << LogText();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "FinishedBuidingLanguage: fr_FR"));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "FinishedBuidingLanguage: sv_SE")) << "it has no folder";
  EXPECT_EQ(DialogNames(registry_->presetAllDialogList), (Names{"Alpha", "middle", "zeta"}))
      << "a translation's dialogues are dropped";
}

// A Wait step labelled "later" makes the import fail. The second half runs an importer on an
// object that has no Dialog_Manager, which ends in an error that names the object.
TEST_F(DialogueImport, AnImportWithErrorsFailsAndWithoutARegistryBuildsNothing) {
  WriteFlowchart("Dialog_Player.graphml", MakeGraph({Title("n0", "S"), Step("n1", "Wait", "later")}, {{"n0", "n1"}}));
  engine::LogCapture capture;
  EXPECT_FALSE(importer_->ImportAllDialogFromGraphML(false));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "Import Actor DIALOG: No errors found!"));
  // The flag is static and already lowered when the import returns, so callers must go by the
  // return value to learn whether it failed.
  EXPECT_FALSE(ToolsImporter::foundErrors) << "cleared at the end of the import";
  // A failed import does not roll back: the script with the faulty step is in the registry all the
  // same.
  EXPECT_EQ(ScriptTitles(registry_->presetAllScriptsList), Names{"S"});

  engine::GameObject* bare = engine::GameObject::Create("Bare");
  GraphImporter* lonely = bare->AddComponent<GraphImporter>();
  EXPECT_FALSE(lonely->ImportAllDialogFromGraphML(false));
  EXPECT_NE(LogText().find("ImportAllDialogFromGraphML() ERROR: no Dialog_Manager on the object 'Bare'"),
            std::string::npos)
      << LogText();
}

// Follows the records through the whole round trip: graph file, content build, built file on disk,
// then a new runtime that loads them. The build itself returns false because of content findings,
// yet its records are still complete enough to write and compare.
TEST_F(DialogueImport, TheBuildWritesTheRecordsAndChecksTheSequenceLines) {
  // The part of a label after &#10; is its second line: TOPIC marks the dialogue, UPDATE makes the
  // knowledge node a script group, and Phone is the object of the animation step. 'talk' thus gets
  // one child (reply), one default script (talk_01) and one group gated by Fact at priority 2,
  // which plays talk_fact.
  WriteFlowchart("Dialog_Player.graphml",
                 MakeGraph({Dialog("n0", "talk&#10;TOPIC"), Dialog("n1", "reply", 1),
                            {"n2", "actorKnowledge", "Fact&#10;UPDATE", {{"priority", "2"}}}, Title("n3", "talk_01"),
                            Step("n4", "TextLine", "Hi.", {{"selectedActor", "Player"}}), Title("n5", "talk_fact"),
                            Step("n6", "PlayAnimOwner", "None&#10;Phone")},
                           {{"n0", "n1"}, {"n0", "n3"}, {"n0", "n2"}, {"n2", "n5"}, {"n3", "n4"}, {"n5", "n6"}}));
  WriteFlowchart("Dialog_Wife_Sequences.graphml", OneDialogue("wifeSequence", "talkWifeUnconscious", "Wake up!"));
  engine::LogCapture capture;
  EXPECT_FALSE(content_->BuildAllGameStaticContent(false)) << "the content names lines no sequence carries";
  const std::string log = LogText();
  EXPECT_NE(log.find("CheckIfAllActorLineIDsExist() ERROR: sequence lines without a sequence script:\n"),
            std::string::npos)
      << log;
  // The line breaks on both sides make this match a whole line of the list, not a part of a longer
  // title. No sequence file here has a script for talkCopDead, while the wife's file supplies
  // talkWifeUnconscious.
  EXPECT_NE(log.find("\ntalkCopDead\n"), std::string::npos);
  EXPECT_EQ(log.find("\ntalkWifeUnconscious\n"), std::string::npos) << "its sequence script exists";
  EXPECT_NE(log.find("Dialog_Player.graphml: dialogue \"talk\", group \"talk_Fact\": knowledge \"Fact\" does not exist"),
            std::string::npos)
      << "the dialogues reach the knowledge check\n" << log;

  const fs::path file = project_ / "built_records.json";
  // The records must be written before the runtime is reset below, since `content_` belongs to an
  // object created under that runtime. From there on the test reads through `loaded` instead of
  // the fixture's pointers.
  ASSERT_TRUE(BuiltContentFile::Write(content_->ToBuiltContent(), file));
  runtime_.reset();  // a fresh run of the game
  runtime_ = std::make_unique<engine::Runtime>();
  engine::GameObject* game = engine::GameObject::Create("Content_Manager");
  Dialog_Manager* loaded = game->AddComponent<Dialog_Manager>();
  // The path must be set before the Content_Manager is added, because adding that component is
  // what loads the file: no other call stands between it and the checks. The Dialog_Manager is
  // already on the object by then, ready to take the records.
  Content_Manager::builtContentPath = file.string();
  game->AddComponent<Content_Manager>();

  EXPECT_EQ(DialogNames(loaded->presetAllDialogList), (Names{"reply", "talk"}));
  EXPECT_EQ(DialogNames(loaded->presetAllSequencesList), Names{"wifeSequence"});
  EXPECT_EQ(ScriptTitles(loaded->presetAllSequencesScriptList), Names{"talkWifeUnconscious"});
  const actorDialog* talk = FindDialog(loaded->presetAllDialogList, "talk");
  ASSERT_TRUE(talk && talk->defaultScriptGroup);
  EXPECT_TRUE(talk->isTopic);
  EXPECT_EQ(talk->childrenDialogNames, Names{"reply"});
  EXPECT_EQ(talk->defaultScriptGroup->scriptNamesList, Names{"talk_01"});
  // The loaded dialogue has its default group but no active one, so no choice between the groups
  // has been made at load.
  EXPECT_FALSE(talk->activeScriptGroup);
  ASSERT_EQ(talk->actorKnowledgeScriptGroups.size(), 1u);
  // The priority comes from the knowledge node's data, and the knowledge name from the first line
  // of its label.
  EXPECT_EQ(talk->actorKnowledgeScriptGroups[0]->priority, 2);
  EXPECT_EQ(talk->actorKnowledgeScriptGroups[0]->parentKnowledge, "Fact");
  const Script* script = FindScript(loaded->presetAllScriptsList, "talk_01");
  ASSERT_TRUE(script && script->scriptStepsList->size() == 2u);
  const ScriptStep& line = *(*script->scriptStepsList)[1];
  EXPECT_EQ(line.stepActor, Manager::Actors::Player);
  // The key is put together from "Scripts/", the script's title and a two-digit number, so
  // renaming a title in the flowchart also changes the audio key of its lines.
  EXPECT_EQ(line.dialogLine->audioKeyName, "Scripts/talk_01_ID_01");
  EXPECT_EQ(line.dialogLine->lineType, DialogLineType::Script);
  EXPECT_EQ(script->parentDialogFile, ScriptDialogFile::DialogPlayer);
  const ScriptStep& anim = *(*FindScript(loaded->presetAllScriptsList, "talk_fact")->scriptStepsList)[1];
  EXPECT_EQ(anim.stepSelectedObject, ObjectID::Phone);
}

// The bundled flowcharts: the first conversation with the wife, and its
// French translation of the same shape.
TEST_F(DialogueImport, TheBundledFirstConversation) {
  // Points the importer at the game's own content instead of the temporary project. TearDown puts
  // back the folders that were saved before the test.
  Content_Manager::DefineFolders(GAME_CONTENT_DIR, GAME_CONTENT_DIR "/Audio");
  engine::LogCapture capture;
  ASSERT_TRUE(importer_->ImportAllDialogFromGraphML(false)) << LogText();

  const actorDialog* start = FindDialog(registry_->presetAllDialogList, "startDialogWife");
  ASSERT_TRUE(start);
  EXPECT_TRUE(start->isTopic);
  EXPECT_EQ(start->parentDialogFile, ScriptDialogFile::DialogPlayerWife);
  EXPECT_EQ(start->childrenDialogNames, (Names{"tellAboutDinner", "notTheRightTime"}));
  // Follows each reply the player can choose down to its scripts. A child name without a dialogue,
  // a dialogue without a default group or a title without a script would break the conversation at
  // that reply.
  for (const std::string& child : start->childrenDialogNames) {
    const actorDialog* reply = FindDialog(registry_->presetAllDialogList, child);
    ASSERT_TRUE(reply && reply->defaultScriptGroup) << child;
    for (const std::string& title : reply->defaultScriptGroup->scriptNamesList)
      EXPECT_TRUE(FindScript(registry_->presetAllScriptsList, title)) << title;
  }
  ASSERT_TRUE(FindDialog(registry_->presetAllDialogList, "defaultExitDialog"));
  ASSERT_TRUE(FindScript(registry_->presetAllScriptsList, "exitDialogWife"));

  std::vector<ScriptSet> sets;
  // Starts from an empty vector, so the French set is sets[0]. Its text stands in the en_US slot,
  // because this call reads the file without merging it into the English lines.
  importer_->BuildLanguageSpecificData(AvailableLanguagesAbbreviation::fr_FR, sets);
  ASSERT_EQ(sets.size(), 1u);
  // Every English script of the two translated flowcharts has its French one.
  Names translatedFiles;
  // Picks the English titles of the two translated files in registry order. Comparing whole lists
  // then finds a missing script, an extra one and a differing order alike.
  for (const auto& script : registry_->presetAllScriptsList)
    if (script->parentDialogFile == ScriptDialogFile::DialogPlayer ||
        script->parentDialogFile == ScriptDialogFile::DialogPlayerWife)
      translatedFiles.push_back(script->scriptTitle);
  EXPECT_EQ(ScriptTitles(sets[0].presetAllScriptsList), translatedFiles);
  std::vector<LanguageErrorLog> shapeErrors;
  for (const auto& script : sets[0].presetAllScriptsList) {
    const Script* english = FindScript(registry_->presetAllScriptsList, script->scriptTitle);
    ASSERT_TRUE(english);
    // Compares the build of the two scripts and not their wording, which has to differ: the merge
    // takes a translation only when its steps match the English ones.
    EXPECT_TRUE(script->IsEqual(*english, AvailableLanguages::French, shapeErrors)) << script->scriptTitle;
    for (std::size_t i = 0; i < script->scriptStepsList->size(); ++i) {
      const ScriptStep& step = *(*script->scriptStepsList)[i];
      // Steps are paired by index with the English script. Only spoken lines must differ, since
      // the other step types carry names and commands that stay the same in every language.
      if (step.stepType == StepType::TextLine) {
        EXPECT_NE(step.dialogLine->en_US, (*english->scriptStepsList)[i]->dialogLine->en_US)
            << script->scriptTitle << " step " << i << " is translated";
      }
    }
  }
  // Covers both passes, so neither the English nor the French files may leave a finding in the
  // error log.
  EXPECT_EQ(LogText(), "");
}

}  // namespace
