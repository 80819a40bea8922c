#pragma once
// The two exported line tables: the actors' single lines (every short line
// outside the dialogue flowcharts, in all languages) and the pick-up
// combinations (what using a held object on another gives), read into the
// object content's tables (Object_Manager). On the content-manager object.
#include <filesystem>
#include <optional>
#include <string>

#include "content_import/ObjectCombinations.h"
#include "engine/objects/Component.h"
#include "narrative/DialogLine.h"

class CSVImporter : public engine::Component {
 public:
  // Empty or missing text gives ""; the typed sequence backslash-n becomes a
  // line break.
  static std::string AssignStringAndCleanup(const std::optional<std::string>& text);

  // Clear the list and fill it from the table (Content_Manager's setting when
  // no path is given). False, with the error logged, ends the build: the
  // table cannot be read, or a line names no actor or recording state.
  static bool ImportSingleLinesFromCSV(DialogLineList& lines);
  static bool ImportSingleLinesFromCSV(DialogLineList& lines, const std::filesystem::path& table);
  // False ends the build: the table cannot be read, or a column names no held
  // object. Bad states and targets are logged and the import goes on.
  static bool ImportCombineDataFromCSV(ObjectIDCombinationsList& combinations);
  static bool ImportCombineDataFromCSV(ObjectIDCombinationsList& combinations, const std::filesystem::path& table);
};
