// The audio tool's length metadata, one XML file per recording.
#include "FuzzSupport.h"
#include "content_import/ToolsImporter.h"
#include "content_import/XMLParsing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  fuzz::FreshImportLog();
  const std::filesystem::path file = fuzz::ScratchFile("{00000000-0000-0000-0000-000000000000}.xml", fuzz::Text(data, size));
  std::vector<DialogLineLength> lengths;
  XMLParsing::ReadXML(file, lengths);
  return 0;
}
