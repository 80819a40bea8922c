#pragma once
// Copies the text of every translated script line into the matching English
// line, so the English scripts carry all 18 texts, and reports translated
// scripts that are missing or do not match the English shape. Only scripts
// are merged; a translation's own dialogue records are dropped. Problems are
// reported to the engine's error log and do not fail the build: the English
// script simply keeps no text of that language.
#include <string>
#include <vector>

#include "narrative/Script.h"

namespace TranslationMerge {

enum class MergeTarget : int { MainScripts = 0, SequenceScripts = 1 };

// Merges one English script from every set other than English.
void UpdateSelectedScriptWithAllLanguages(Script& englishScript, const std::vector<ScriptSet>& sets,
                                          std::vector<LanguageErrorLog>& errorLog, int target);
// Finds the translated script of the same title, compares it and merges it
// when it has the English shape.
void UpdateScriptSelectionSetWithLanguage(Script& englishScript, const ScriptList& translatedScripts,
                                          AvailableLanguages language, std::vector<LanguageErrorLog>& errorLog);
// The translated text of every TextLine and DialogTitle step goes into the
// language's slot of the English step's line.
void UpdateScriptWithSelectedLanguage(Script& englishScript, const Script& translatedScript,
                                      AvailableLanguages language);
// Logs the English scripts that the translation lacks (nothing when none is
// missing); true when any is missing.
bool CheckScriptsTotalsForErrors(const std::string& title, const ScriptList& englishScripts,
                                 AvailableLanguages language, const ScriptList& translatedScripts);
// Fills the 17 translations of one step from the sets by position (English
// first, then the languages in order). A set without that script or step
// leaves its language's text as it was.
void CopyLanguageSetToSelectedScriptList(const std::vector<ScriptSet>& sets, Script& script, std::size_t scriptIndex,
                                         std::size_t stepIndex);

// The report: a head with the count, then the records grouped by language
// and, within it, by file. Empty without records.
std::string BuildLanguageErrorReport(const std::vector<LanguageErrorLog>& errorLog);

// A flowchart that a language's folder lacks.
struct UntranslatedFile {
  AvailableLanguages language = AvailableLanguages::English;
  ScriptDialogFile file = ScriptDialogFile::None;
};

// The whole merge over the English lists; the report (when any) goes to the
// engine's error log as one message. The scripts of an untranslated file are
// not reported one by one: the file was reported once when it was missed.
// Returns the records found.
std::vector<LanguageErrorLog> MergeAllLanguages(ScriptList& englishScripts, ScriptList& englishSequenceScripts,
                                                const std::vector<ScriptSet>& sets,
                                                const std::vector<UntranslatedFile>& untranslated = {});

}  // namespace TranslationMerge
