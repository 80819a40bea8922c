#include "core/platform/PlatformRecords.h"

namespace PlatformRecords {

RecordCodec<NewSaveGameFile>& SaveGameCodec() {
  static RecordCodec<NewSaveGameFile> codec;
  return codec;
}

RecordCodec<GamePrefs>& PrefsCodec() {
  static RecordCodec<GamePrefs> codec;
  return codec;
}

std::function<std::shared_ptr<GamePrefs>()>& NewDefaultPrefs() {
  static std::function<std::shared_ptr<GamePrefs>()> make;
  return make;
}

std::function<void(GamePrefs&, int)>& SetPrefsQualityLevel() {
  static std::function<void(GamePrefs&, int)> set;
  return set;
}

std::function<std::string(const NewSaveGameFile&)>& SaveGameUniqueID() {
  static std::function<std::string(const NewSaveGameFile&)> read;
  return read;
}

}  // namespace PlatformRecords
