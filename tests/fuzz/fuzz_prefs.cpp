// The stored preferences: the framing, the record's JSON and its checks.
#include "FuzzSupport.h"
#include "core/ToolsSaveGamePrefs.h"
#include "core/save/GamePrefs.h"
#include "core/save/ToolsSaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  ToolsSaveGame::ReadResult<GamePrefs> read = ToolsSaveGame::DeserializeGamePrefs(engine::ByteView(data, size), false);
  if (!read) return 0;
  ToolsSaveGame::ValidateGamePrefs(*read.record);
  ToolsSaveGame::SerializePrefs(*read.record, false);
  return 0;
}
