/*
 * Cuts delimited text into a grid of cells in two stages: first into lines, then each line into
 * fields. LineViews yields views into the caller's text, and SplitCsvLine copies the fields out,
 * so the finished grid does not depend on that text. Because lines are cut before quotes are
 * looked at, a quoted field cannot span a line break.
 */
#include "content_import/CSVReader.h"

#include <algorithm>

#include "engine/data/TextEncoding.h"

// Rows differ in length, so both indexes are checked against what is stored. The shared empty
// value lets a reference be returned for any position.
const std::optional<std::string>& CsvGrid::At(std::size_t column, std::size_t line) const {
  static const std::optional<std::string> none;
  if (line >= rows.size() || column >= rows[line].size()) return none;
  return rows[line][column];
}

namespace CSVReader {

namespace {

// The end of a quoted field that opens at `open`: the last position, among
// those reachable through at least one character or doubled quote, that holds
// a double quote. Nothing when the field cannot be closed.
std::optional<std::size_t> QuotedFieldEnd(std::string_view line, std::size_t open) {
  // Records a candidate at each quote it reaches, including the first of a doubled pair, in case
  // the line ends before a lone quote. In "a""b" the candidates are index 2 and then 5, and 5
  // wins.
  std::optional<std::size_t> close;
  std::size_t i = open + 1;
  bool consumedOne = false;
  while (i < line.size()) {
    if (consumedOne && line[i] == '"') close = i;
    if (line[i] != '"') {
      i += 1;
    } else if (i + 1 < line.size() && line[i + 1] == '"') {
      i += 2;
    } else {
      break;
    }
    consumedOne = true;
  }
  if (consumedOne && i < line.size() && line[i] == '"') close = i;
  return close;
}

// Each pair is consumed whole, so a""b gives a"b and four quotes in a row give two.
std::string UndoubleQuotes(std::string_view value) {
  if (value.find('"') == std::string_view::npos) return std::string(value);
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    out += value[i];
    if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"') ++i;
  }
  return out;
}

// The lines as views into the text: each ends at a CR, an LF or a CR LF.
std::vector<std::string_view> LineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF counts as one break. Two breaks in a row still yield an empty line, so row numbers
    // stay in step with the file.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = LineViews(text);
  return {views.begin(), views.end()};
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::string_view value;
    // Reached when a comma stands where a field should start: a,,b gives a, an empty field and b.
    if (line[pos] == ',') {
      value = {};
    } else if (line[pos] == '"' && QuotedFieldEnd(line, pos)) {
      const std::size_t close = *QuotedFieldEnd(line, pos);
      value = line.substr(pos + 1, close - pos - 1);
      pos = close + 1;
    } else {
      const std::size_t end = std::min(line.find(',', pos), line.size());
      value = line.substr(pos, end - pos);
      pos = end;
    }
    fields.push_back(UndoubleQuotes(value));
    // Without a comma here the next field starts at once, so "a"b,c gives the three fields a, b
    // and c.
    if (pos < line.size() && line[pos] == ',') ++pos;
  }
  return fields;
}

CsvGrid SplitCsvText(std::string_view text) {
  const std::vector<std::string_view> lines = LineViews(text);
  CsvGrid grid;
  grid.rows.reserve(lines.size());
  for (std::string_view line : lines) {
    std::vector<std::string> fields = SplitCsvLine(line);
    grid.width = std::max(grid.width, fields.size());
    auto& row = grid.rows.emplace_back();
    row.reserve(fields.size());
    for (std::string& field : fields) row.emplace_back(std::move(field));
  }
  return grid;
}

std::optional<CsvGrid> SplitCsvGrid(const std::filesystem::path& path, std::string* error) {
  std::optional<std::string> text = engine::TextEncoding::ReadFile(path, error);
  if (!text) return std::nullopt;
  return SplitCsvText(*text);
}

}  // namespace CSVReader
