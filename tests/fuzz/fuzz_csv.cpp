// The exported line tables: the CSV reader and both table imports.
#include "FuzzSupport.h"
#include "content_import/CSVImporter.h"
#include "content_import/CSVReader.h"
#include "content_import/ToolsImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  fuzz::FreshImportLog();
  // One scratch file feeds both imports, so each input is read as either kind of table. The filled
  // lists are not checked; a failure shows as a crash or an escaping exception.
  const std::filesystem::path table = fuzz::ScratchFile("table.csv", fuzz::Text(data, size));
  DialogLineList lines;
  CSVImporter::ImportSingleLinesFromCSV(lines, table);
  ObjectIDCombinationsList combinations;
  CSVImporter::ImportCombineDataFromCSV(combinations, table);
  return 0;
}
