// The stored save game: the framing, the version and the record's JSON.
#include "FuzzSupport.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  const engine::ByteView bytes(data, size);
  ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(bytes, false);
  // What was read is written again as the next save would write it.
  if (read) ToolsSaveGame::SerializeSaveGame(*read.record, false);
  ToolsSaveGame::DeserializeSaveGame(bytes, true);
  return 0;
}
