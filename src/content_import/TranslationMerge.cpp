/*
 * Copies translated dialog text into the language slots of the English scripts and collects what
 * could not be matched. MergeAllLanguages drives it: each English script is paired by title with
 * its counterpart in every non-English set, compared with it, and only then filled step by step.
 * The translated scripts carry their text in the en_US field, which is why that field is the
 * source of each copy. Mismatches gather in one error log that is passed down through the calls,
 * filtered at the end and written out as a single report. CopyLanguageSetToSelectedScriptList is a
 * separate way in that pairs scripts by position instead of title.
 */
#include "content_import/TranslationMerge.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace TranslationMerge {

namespace {

// Changes only the ASCII letters a to z; other bytes, such as those of multi-byte characters, pass
// through unchanged whatever the locale.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The gate for both copying functions: steps of other types keep their slots untouched even when
// they have a dialog line.
bool IsMergedLine(StepType type) { return type == StepType::TextLine || type == StepType::DialogTitle; }

// The match is exact, case included, and the first script with the title wins. Empty entries are
// skipped.
std::shared_ptr<Script> FindByTitle(const ScriptList& scripts, const std::string& title) {
  for (const auto& script : scripts)
    if (script && script->scriptTitle == title) return script;
  return nullptr;
}

// Null stands for three cases alike: the script has no step list, the index is past its end, or
// the entry is empty. Callers therefore need one check only.
const ScriptStep* StepAt(const Script& script, std::size_t index) {
  if (!script.scriptStepsList || index >= script.scriptStepsList->size()) return nullptr;
  return (*script.scriptStepsList)[index].get();
}

}  // namespace

// `target` is a MergeTarget as an int and picks which list of each set is searched; a value
// matching neither case leaves the script and the log as they were.
void UpdateSelectedScriptWithAllLanguages(Script& englishScript, const std::vector<ScriptSet>& sets,
                                          std::vector<LanguageErrorLog>& errorLog, int target) {
  for (const ScriptSet& set : sets) {
    if (set.language == AvailableLanguages::English) continue;
    if (target == static_cast<int>(MergeTarget::MainScripts))
      UpdateScriptSelectionSetWithLanguage(englishScript, set.presetAllScriptsList, set.language, errorLog);
    else if (target == static_cast<int>(MergeTarget::SequenceScripts))
      UpdateScriptSelectionSetWithLanguage(englishScript, set.presetAllSequencesScriptList, set.language, errorLog);
  }
}

void UpdateScriptSelectionSetWithLanguage(Script& englishScript, const ScriptList& translatedScripts,
                                          AvailableLanguages language, std::vector<LanguageErrorLog>& errorLog) {
  const std::shared_ptr<Script> translated = FindByTitle(translatedScripts, englishScript.scriptTitle);
  if (!translated) {
    // The record carries the English script's dialog file, because there is no translated script
    // to take it from. MergeAllLanguages later matches on that file to drop expected gaps.
    errorLog.emplace_back(language, LanguageErrorType::MissingScript, englishScript.parentDialogFile,
                          englishScript.scriptTitle);
    return;
  }
  // The copy below pairs steps by index, so it runs only after the comparison succeeds; otherwise
  // this script gets no text for the language.
  if (translated->IsEqual(englishScript, language, errorLog))
    UpdateScriptWithSelectedLanguage(englishScript, *translated, language);
}

// Pairs steps by index: step 4 of the translated script fills the slot of step 4 here. A step
// without a counterpart or without a dialog line on either side is passed over, and its slot keeps
// what it held.
void UpdateScriptWithSelectedLanguage(Script& englishScript, const Script& translatedScript,
                                      AvailableLanguages language) {
  if (language == AvailableLanguages::English || !englishScript.scriptStepsList) return;
  const ScriptStepList& steps = *englishScript.scriptStepsList;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    ScriptStep* step = steps[i].get();
    if (!step || !step->dialogLine || !IsMergedLine(step->stepType)) continue;
    const ScriptStep* source = StepAt(translatedScript, i);
    if (!source || !source->dialogLine) continue;
    step->dialogLine->TextSlot(language) = source->dialogLine->en_US;
  }
}

// The result depends on titles, not on the totals: with 10 scripts on both sides, one unmatched
// English title still returns true. Extra translated scripts alone are not reported. The first
// parameter is unused.
bool CheckScriptsTotalsForErrors(const std::string&, const ScriptList& englishScripts, AvailableLanguages language,
                                 const ScriptList& translatedScripts) {
  std::vector<const Script*> missing;
  for (const auto& script : englishScripts)
    if (script && !FindByTitle(translatedScripts, script->scriptTitle)) missing.push_back(script.get());
  if (missing.empty()) return false;
  const std::string name = Upper(AvailableLanguagesName(language));
  // Both sizes are made signed before subtracting, as an unsigned difference would wrap to a huge
  // number when the translated list is the longer one.
  const long long difference =
      static_cast<long long>(englishScripts.size()) - static_cast<long long>(translatedScripts.size());
  engine::Debug::LogError("CheckScriptsTotalsForErrors(): ERROR: Missing " + std::to_string(difference) +
                          " scripts! | " + name + " total:" + std::to_string(translatedScripts.size()) +
                          " MASTER total:" + std::to_string(englishScripts.size()));
  for (const Script* script : missing)
    engine::Debug::LogError("CheckScriptsTotalsForErrors(" + name +
                            "): " + std::string(ScriptDialogFileName(script->parentDialogFile)) + " - " +
                            script->scriptTitle);
  return true;
}

// Fills the slots of a single step. Here a set's position in `sets` must equal its language's
// number, and the script must sit at the same index in each set, since neither languages nor
// titles are compared.
void CopyLanguageSetToSelectedScriptList(const std::vector<ScriptSet>& sets, Script& script, std::size_t scriptIndex,
                                         std::size_t stepIndex) {
  const ScriptStep* target = StepAt(script, stepIndex);
  if (!target || !target->dialogLine || !IsMergedLine(target->stepType)) return;
  for (int language = 1; language < kAvailableLanguageCount; ++language) {
    const std::size_t position = static_cast<std::size_t>(language);
    // Positions only rise, so the first one past the end finishes the loop; a missing script or
    // step further down skips just that language.
    if (position >= sets.size()) break;
    const ScriptList& scripts = sets[position].presetAllScriptsList;
    if (scriptIndex >= scripts.size() || !scripts[scriptIndex]) continue;
    const ScriptStep* source = StepAt(*scripts[scriptIndex], stepIndex);
    if (!source || !source->dialogLine) continue;
    // The step is const but the line it points to is not, so the slot can be written through it.
    target->dialogLine->TextSlot(static_cast<AvailableLanguages>(language)) = source->dialogLine->en_US;
  }
}

std::string BuildLanguageErrorReport(const std::vector<LanguageErrorLog>& errorLog) {
  if (errorLog.empty()) return {};
  std::vector<LanguageErrorLog> ordered = errorLog;
  // Sorting by language, then file, brings records of one group together so that each heading is
  // written once. The stable sort keeps records within a group in the order they were logged.
  std::stable_sort(ordered.begin(), ordered.end(), [](const LanguageErrorLog& a, const LanguageErrorLog& b) {
    if (a.selectedLanguage != b.selectedLanguage) return a.selectedLanguage < b.selectedLanguage;
    return a.parentDialogFile < b.parentDialogFile;
  });
  std::string report = "Found " + std::to_string(ordered.size()) + " ERRORS! Details below:\n";
  AvailableLanguages language = AvailableLanguages::English;
  ScriptDialogFile file = ScriptDialogFile::None;
  for (const LanguageErrorLog& record : ordered) {
    if (record.selectedLanguage != language) {
      language = record.selectedLanguage;
      report += "# " + std::string(AvailableLanguagesName(language)) + "\n";
      // Resetting the file makes its heading appear again under the new language. Two records for
      // file F in one language and one in the next give: language, F, two lines, language, F, one
      // line.
      file = ScriptDialogFile::None;
    }
    if (record.parentDialogFile != file) {
      file = record.parentDialogFile;
      report += "## " + std::string(ScriptDialogFileName(file)) + "\n";
    }
    const char* type = "None";
    switch (record.errorType) {
      case LanguageErrorType::None: type = "None"; break;
      case LanguageErrorType::MissingScript: type = "MissingScript"; break;
      case LanguageErrorType::ScriptCount: type = "ScriptCount"; break;
      case LanguageErrorType::ScriptSteps: type = "ScriptSteps"; break;
    }
    report += std::string(type) + ": " + record.errorMessage + "\n";
  }
  return report;
}

std::vector<LanguageErrorLog> MergeAllLanguages(ScriptList& englishScripts, ScriptList& englishSequenceScripts,
                                                const std::vector<ScriptSet>& sets,
                                                const std::vector<UntranslatedFile>& untranslated) {
  std::vector<LanguageErrorLog> errorLog;
  for (const auto& script : englishScripts)
    if (script) UpdateSelectedScriptWithAllLanguages(*script, sets, errorLog, static_cast<int>(MergeTarget::MainScripts));
  for (const auto& script : englishSequenceScripts)
    if (script)
      UpdateSelectedScriptWithAllLanguages(*script, sets, errorLog, static_cast<int>(MergeTarget::SequenceScripts));
  // Drops missing-script records for language and file pairs listed as untranslated, where the gap
  // is expected. Other error types for the same pair stay. This must come before the report, whose
  // total counts the records left.
  std::erase_if(errorLog, [&](const LanguageErrorLog& record) {
    return record.errorType == LanguageErrorType::MissingScript &&
           std::any_of(untranslated.begin(), untranslated.end(), [&](const UntranslatedFile& file) {
             return file.language == record.selectedLanguage && file.file == record.parentDialogFile;
           });
  });
  if (!errorLog.empty()) engine::Debug::LogError(BuildLanguageErrorReport(errorLog));
  return errorLog;
}

}  // namespace TranslationMerge
