#include "content_import/TranslationMerge.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogueRecords.h"
#include "engine/core/Log.h"

namespace {

using dialoguetest::MakeScript;
using File = ScriptDialogFile;
using Lang = AvailableLanguages;

// The English script of three lines and a copy of its shape in another
// language, each line's text prefixed by the language's tag.
std::shared_ptr<Script> Talk(const std::string& title, File file, const std::string& tag) {
  return MakeScript(title, file,
                    {{StepType::TextLine, tag + "Hello"},
                     {StepType::TextLineEmotion, tag + "Sigh"},
                     {StepType::Wait},
                     {StepType::DialogTitle, tag + "Ask about the cake"},
                     {StepType::EndOfDialog}});
}

ScriptSet Set(Lang language, ScriptList scripts, ScriptList sequences = {}) {
  ScriptSet set;
  set.language = language;
  set.presetAllScriptsList = std::move(scripts);
  set.presetAllSequencesScriptList = std::move(sequences);
  return set;
}

TEST(TranslationMerge, MatchingScriptsCarryEveryLanguageButEmotionLines) {
  ScriptList english = {Talk("WifeGreets", File::DialogWife, "")};
  ScriptList englishSequences = {Talk("SeqGreets", File::DialogWifeSequences, "")};
  const std::vector<ScriptSet> sets = {
      Set(Lang::English, {Talk("WifeGreets", File::DialogWife, "EN ")}),
      Set(Lang::French, {Talk("WifeGreets", File::DialogWife, "FR ")},
          {Talk("SeqGreets", File::DialogWifeSequences, "FR seq ")}),
      // Read from the folder zn_TW, stored in the slot named zn_CN.
      Set(Lang::Chinese_Traditional, {Talk("WifeGreets", File::DialogWife, "TW ")},
          {Talk("SeqGreets", File::DialogWifeSequences, "TW seq ")}),
  };
  engine::LogCapture log;
  EXPECT_TRUE(TranslationMerge::MergeAllLanguages(english, englishSequences, sets).empty());
  EXPECT_TRUE(log.Errors().empty());

  const ScriptStepList& steps = *english[0]->scriptStepsList;
  EXPECT_EQ(steps[1]->dialogLine->en_US, "Hello");  // the English set changes nothing
  EXPECT_EQ(steps[1]->dialogLine->fr_FR, "FR Hello");
  EXPECT_EQ(steps[1]->dialogLine->zn_CN, "TW Hello");
  EXPECT_EQ(steps[1]->dialogLine->zn_TW, "");
  EXPECT_EQ(steps[2]->dialogLine->fr_FR, "");  // emotion lines stay English
  EXPECT_EQ(steps[4]->dialogLine->fr_FR, "FR Ask about the cake");
  EXPECT_EQ(steps[0]->dialogLine->fr_FR, "");  // the title step is no line
  EXPECT_EQ((*englishSequences[0]->scriptStepsList)[1]->dialogLine->fr_FR, "FR seq Hello");
}

TEST(TranslationMerge, MismatchesAreReportedByLanguageThenFileAndKeepNoText) {
  auto extraStep = Talk("CopAsks", File::DialogCop, "FR ");
  extraStep->scriptStepsList->push_back(std::make_shared<ScriptStep>());
  auto otherType = Talk("CopLeaves", File::DialogCop, "FR ");
  (*otherType->scriptStepsList)[3]->stepType = StepType::TextLine;  // English has a Wait there
  ScriptList english = {Talk("CopAsks", File::DialogCop, ""), Talk("CopLeaves", File::DialogCop, ""),
                        Talk("WifeGreets", File::DialogWife, "")};
  ScriptList noSequences;
  const std::vector<ScriptSet> sets = {
      Set(Lang::English, {}),
      // Found in list order: the wife's script before the cop's in German.
      Set(Lang::German, {Talk("CopAsks", File::DialogCop, "DE "), Talk("CopLeaves", File::DialogCop, "DE ")}),
      Set(Lang::French, {extraStep, otherType, Talk("WifeGreets", File::DialogWife, "FR ")}),
  };

  engine::LogCapture log;
  const std::vector<LanguageErrorLog> records = TranslationMerge::MergeAllLanguages(english, noSequences, sets);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].selectedLanguage, Lang::French);
  EXPECT_EQ(records[0].errorType, LanguageErrorType::ScriptCount);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Found 3 ERRORS! Details below:\n"
                                                   "# French\n"
                                                   "## DialogCop\n"
                                                   "ScriptCount: CopAsks: (6/7)\n"
                                                   "ScriptSteps: CopLeaves: StepID: 3 MASTER: Wait, LOC: TextLine\n"
                                                   "# German\n"
                                                   "## DialogWife\n"
                                                   "MissingScript: WifeGreets\n"});
  EXPECT_EQ((*english[0]->scriptStepsList)[1]->dialogLine->fr_FR, "");
  EXPECT_EQ((*english[1]->scriptStepsList)[1]->dialogLine->fr_FR, "");
  EXPECT_EQ((*english[0]->scriptStepsList)[1]->dialogLine->de_DE, "DE Hello");
  EXPECT_EQ((*english[2]->scriptStepsList)[1]->dialogLine->fr_FR, "FR Hello");
}

TEST(TranslationMerge, ReportGroupsByLanguageThenFileKeepingFoundOrder) {
  const std::vector<LanguageErrorLog> records = {
      {Lang::German, LanguageErrorType::MissingScript, File::DialogWife, "W1"},
      {Lang::French, LanguageErrorType::MissingScript, File::DialogCop, "C2"},
      {Lang::French, LanguageErrorType::MissingScript, File::DialogWife, "W3"},
      {Lang::French, LanguageErrorType::MissingScript, File::DialogCop, "C1"},
  };
  EXPECT_EQ(TranslationMerge::BuildLanguageErrorReport(records),
            "Found 4 ERRORS! Details below:\n# French\n## DialogCop\nMissingScript: C2\nMissingScript: C1\n"
            "## DialogWife\nMissingScript: W3\n# German\n## DialogWife\nMissingScript: W1\n");
  EXPECT_EQ(TranslationMerge::BuildLanguageErrorReport({}), "");
}

TEST(TranslationMerge, ScriptTotalsLogOnlyWhatIsMissing) {
  const ScriptList english = {Talk("A", File::DialogCop, ""), Talk("B", File::DialogWife, ""),
                              Talk("C", File::DialogWife, "")};
  {
    engine::LogCapture log;
    EXPECT_FALSE(TranslationMerge::CheckScriptsTotalsForErrors("", english, Lang::French, english));
    EXPECT_TRUE(log.Entries().empty());
  }
  engine::LogCapture log;
  EXPECT_TRUE(TranslationMerge::CheckScriptsTotalsForErrors("", english, Lang::Spanish_MX,
                                                            {Talk("A", File::DialogCop, "")}));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "CheckScriptsTotalsForErrors(): ERROR: Missing 2 scripts! | SPANISH_MX total:1 MASTER "
                              "total:3",
                              "CheckScriptsTotalsForErrors(SPANISH_MX): DialogWife - B",
                              "CheckScriptsTotalsForErrors(SPANISH_MX): DialogWife - C"}));
}

TEST(TranslationMerge, CopyByPositionFillsEachLanguageAndSkipsShortSets) {
  std::vector<ScriptSet> sets;
  for (int i = 0; i < kAvailableLanguageCount; ++i)
    sets.push_back(Set(static_cast<Lang>(i), {Talk("T", File::DialogCop, "L" + std::to_string(i) + " ")}));
  sets[3].presetAllScriptsList.clear();  // German lacks the script
  auto script = Talk("T", File::DialogCop, "");
  TranslationMerge::CopyLanguageSetToSelectedScriptList(sets, *script, 0, 1);
  TranslationMerge::CopyLanguageSetToSelectedScriptList(sets, *script, 0, 2);  // an emotion line
  TranslationMerge::CopyLanguageSetToSelectedScriptList(sets, *script, 0, 99);
  const DialogLine& line = *(*script->scriptStepsList)[1]->dialogLine;
  EXPECT_EQ(line.en_US, "Hello");
  EXPECT_EQ(line.fr_FR, "L1 Hello");
  EXPECT_EQ(line.de_DE, "");
  EXPECT_EQ(line.zn_TW, "L13 Hello");
  EXPECT_EQ(line.sv_SE, "L17 Hello");
  EXPECT_EQ((*script->scriptStepsList)[2]->dialogLine->fr_FR, "");
}

}  // namespace
