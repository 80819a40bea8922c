/*
 * Turns two exported CSV tables into records: single lines with their texts per language, and the
 * outcomes of using a held object on a target. Both imports clear the caller's list, read the file
 * into a grid through ReadTable, then walk the cells by fixed column and row numbers and turn
 * names into enum values. The methods are static and keep no state in the class. A failure partway
 * returns false with the records read so far still in the list, so the result, not the list's
 * size, tells whether the import succeeded.
 */
#include "content_import/CSVImporter.h"

#include "content_import/CSVReader.h"
#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/StringCompare.h"
#include "narrative/NarrativeNames.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsDialog.h"

namespace {

// Columns 0 to 2 hold the id, the actor and the recording state. Language n is read from column 3
// + n, so the table's columns must follow the order of AvailableLanguages.
constexpr int kFirstLanguageColumn = 3;

// Tries each value from 0 to World and compares exact names; an enumerator placed after World
// would not be found.
std::optional<Manager::Actors> ParseActor(std::string_view text) {
  for (int i = 0; i <= static_cast<int>(Manager::Actors::World); ++i) {
    const auto actor = static_cast<Manager::Actors>(i);
    if (text == ActorsName(actor)) return actor;
  }
  return std::nullopt;
}

// Works like ParseActor with Recorded as the last value tried. Empty text never matches, even if
// some value had an empty name, so a blank state cell is an error for the single lines.
std::optional<FileAudioState> ParseAudioState(std::string_view text) {
  for (int i = 0; i <= static_cast<int>(FileAudioState::Recorded); ++i) {
    const auto state = static_cast<FileAudioState>(i);
    if (!text.empty() && text == FileAudioStateName(state)) return state;
  }
  return std::nullopt;
}

// A missing cell and an empty one both print as a pair of quotes, so messages do not tell them
// apart.
std::string Quoted(const std::optional<std::string>& cell) { return "\"" + cell.value_or("") + "\""; }

std::optional<CsvGrid> ReadTable(std::string_view operation, const std::filesystem::path& table) {
  std::string error;
  std::optional<CsvGrid> grid = CSVReader::SplitCsvGrid(table, &error);
  if (!grid)
    ToolsImporter::LogError(std::string(operation) + "(" + table.string() + ") ERROR: the table could not be read: " +
                            error);
  return grid;
}

}  // namespace

std::string CSVImporter::AssignStringAndCleanup(const std::optional<std::string>& text) {
  if (!text || text->empty()) return {};
  std::string out;
  out.reserve(text->size());
  for (std::size_t i = 0; i < text->size(); ++i) {
    // The two typed characters become one: a, backslash, n, b gives three characters. A backslash
    // before anything else, or at the very end, is copied as it is.
    if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += (*text)[i];
    }
  }
  return out;
}

bool CSVImporter::ImportSingleLinesFromCSV(DialogLineList& lines) {
  return ImportSingleLinesFromCSV(lines, Content_Manager::actorSingleLinesCSV);
}

bool CSVImporter::ImportSingleLinesFromCSV(DialogLineList& lines, const std::filesystem::path& table) {
  lines.clear();
  const std::optional<CsvGrid> grid = ReadTable("ImportSingleLinesFromCSV", table);
  if (!grid) return false;
  // lines() counts one more than the stored rows, so y + 1 keeps the loop on rows that came from
  // the file.
  for (std::size_t y = 0; y + 1 < grid->lines(); ++y) {
    const std::optional<std::string>& idCell = grid->At(0, y);
    if (!idCell) continue;
    const std::optional<TextLineID> id = ParseTextLineID(*idCell);
    // Rows without a known id, such as headings, are passed over without a message. The name must
    // also read back exactly as typed, so another spelling that the parser accepts is skipped too.
    if (!id || TextLineIDName(*id) != *idCell) continue;

    auto line = std::make_shared<DialogLine>();
    line->lineType = DialogLineType::SingleLine;
    line->parentScriptTitle = *idCell;
    line->audioKeyName = std::string(ToolsDialog::singleLineFolderPath) + *idCell;
    const std::string where = "ImportSingleLinesFromCSV(" + *idCell + " in " + table.string() + ") ERROR: ";
    const std::optional<std::string>& actorCell = grid->At(1, y);
    // A blank actor is allowed and leaves the record's default; only a filled cell that names no
    // actor stops the import.
    if (actorCell && !actorCell->empty()) {
      const std::optional<Manager::Actors> actor = ParseActor(*actorCell);
      if (!actor) {
        ToolsImporter::LogError(where + "the actor " + Quoted(actorCell) + " is no actor (Player, Wife, Cop, ...)");
        return false;
      }
      line->parentActor = *actor;
    }
    const std::optional<FileAudioState> audioState = ParseAudioState(grid->At(2, y).value_or(""));
    if (!audioState) {
      ToolsImporter::LogError(where + "the recording state " + Quoted(grid->At(2, y)) +
                              " is none of None, NotRecorded, Recorded");
      return false;
    }
    line->dialogAudioState = *audioState;
    for (int language = 0; language < kAvailableLanguageCount; ++language)
      line->TextSlot(static_cast<AvailableLanguages>(language)) =
          AssignStringAndCleanup(grid->At(static_cast<std::size_t>(kFirstLanguageColumn + language), y));
    lines.push_back(std::move(line));
  }
  // Sorting waits until all rows are in. The keys share one folder prefix, so the order is that of
  // the ids, and rows with equal keys keep their table order.
  engine::StringCompare::StableSortByName(lines, [](const auto& l) -> std::string_view { return l->audioKeyName; });
  return true;
}

bool CSVImporter::ImportCombineDataFromCSV(ObjectIDCombinationsList& combinations) {
  return ImportCombineDataFromCSV(combinations, Content_Manager::objectCombinationListCSV);
}

bool CSVImporter::ImportCombineDataFromCSV(ObjectIDCombinationsList& combinations,
                                           const std::filesystem::path& table) {
  combinations.clear();
  const std::optional<CsvGrid> grid = ReadTable("ImportCombineDataFromCSV", table);
  if (!grid) return false;
  // The last column holding a field on some line; the grid has one empty column more.
  std::size_t lastColumn = 0;
  // A field counts here even when its text is empty, because a cell between two commas is present
  // and only cells past a row's end are nothing.
  for (std::size_t x = 0; x < grid->columns(); ++x)
    for (std::size_t y = 0; y < grid->lines(); ++y)
      if (grid->At(x, y)) lastColumn = x;

  // Each column from 3 on is one held object: its name in row 0, its state in row 1, its outcomes
  // below. If no row reaches column 3, the import succeeds with an empty list.
  for (std::size_t x = 3; x <= lastColumn; ++x) {
    ObjectIDCombinations combination;
    const std::optional<std::string>& heldCell = grid->At(x, 0);
    std::string failure;
    const std::optional<ObjectID> held = ParseObjectID(heldCell.value_or(""), &failure);
    if (!held) {
      ToolsImporter::LogError("ImportCombineDataFromCSV(" + table.string() + ") ERROR: column " + std::to_string(x) +
                              ": the held object " + Quoted(heldCell) + " is no object: " + failure);
      return false;
    }
    combination.selectedObject = *held;
    combination.objectName = *heldCell;
    if (const std::optional<std::string>& stateCell = grid->At(x, 1); stateCell && !stateCell->empty()) {
      if (const std::optional<ObjectStates> state = ParseObjectStates(*stateCell, &failure))
        combination.objectState = *state;
      else
        engine::Debug::LogError("ImportCombineDataFromCSV() Invalid State: " + *stateCell + " - " + failure + "!");
    }
    // Rows from 2 on are the targets, with the name in column 1 and the state in column 2. They
    // are parsed again for each held object, so one bad target is logged once per column.
    for (std::size_t y = 2; y + 1 < grid->lines(); ++y) {
      ObjectIDLine line;
      const std::string targetText = grid->At(1, y).value_or("");
      const std::string stateText = grid->At(2, y).value_or("");
      std::string lineFailure;
      if (const std::optional<ObjectID> target = ParseObjectID(targetText, &lineFailure)) {
        line.selectedObject = *target;
        line.objectName = targetText;
      }
      if (!stateText.empty()) {
        std::string stateFailure;
        if (const std::optional<ObjectStates> state = ParseObjectStates(stateText, &stateFailure))
          line.objectState = *state;
        else if (lineFailure.empty())
          lineFailure = stateFailure;
      }
      if (!lineFailure.empty())
        engine::Debug::LogError("ImportCombineDataFromCSV(" + targetText + " in " + table.string() +
                                "): " + lineFailure + "!");

      const std::string cell = grid->At(x, y).value_or("");
      line.selectedLine = std::make_shared<DialogLine>();
      line.selectedLine->lineType = DialogLineType::PickUpCombination;
      line.selectedLine->en_US = cell;
      // The empty test must come first, since front() on an empty string is undefined. A leading -
      // or * picks the type and stays in the text, while ThatWontWork is rewritten to
      // Reaction_ThatWontWorkSet.
      if (cell.empty()) {
        line.combinationType = CombinationType::None;
      } else if (cell.front() == '-') {
        line.combinationType = CombinationType::Random;
      } else if (cell.front() == '*') {
        line.combinationType = CombinationType::Action;
      } else if (cell == "ThatMakesNoSense" || cell == "WhyWouldIDoThat" || cell == "NotDoingThat" ||
                 cell == "ThatWontWork") {
        line.combinationType = CombinationType::Reaction;
        line.selectedLine->en_US = "Reaction_" + cell + "Set";
      } else {
        line.combinationType = CombinationType::Line;
      }
      // Rows with a bad target or an empty cell are added too, so entry i of each combination
      // belongs to table row i + 2.
      combination.combinationLines.push_back(std::move(line));
    }
    combinations.push_back(std::move(combination));
  }
  return true;
}
