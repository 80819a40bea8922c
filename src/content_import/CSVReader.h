#pragma once
// The reader of the exported line tables: a file into a grid of cells.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A grid of columns and lines, both from 0: one column and one line more than
// the widest line and the line count; a cell no field filled is empty
// (nothing). Only the fields are stored, line by line, so a file with one
// wide line takes no more memory than its fields.
struct CsvGrid {
  std::vector<std::vector<std::optional<std::string>>> rows;
  std::size_t width = 0;

  std::size_t columns() const { return width + 1; }
  std::size_t lines() const { return rows.size() + 1; }
  // Nothing outside the grid as well.
  const std::optional<std::string>& At(std::size_t column, std::size_t line) const;
};

namespace CSVReader {

// Cuts text into lines at CR LF, LF or CR; a break at the end adds no line.
std::vector<std::string> SplitLines(std::string_view text);
// The fields of one line. A field is empty (between commas), quoted (a
// double quote closed by the first lone double quote with something between;
// commas inside belong to the value) or unquoted (up to the next comma). One
// comma after a field is consumed, so a trailing comma adds no field. Every
// pair of double quotes in a value then reads as one.
std::vector<std::string> SplitCsvLine(std::string_view line);
CsvGrid SplitCsvText(std::string_view text);
// Nothing, with the reason, when the file cannot be read. A byte-order mark
// picks the encoding.
std::optional<CsvGrid> SplitCsvGrid(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace CSVReader
