/*
 * Wraps the ToolsSaveGame functions as two codecs, one for save games and one for preferences. A
 * call with a key first writes it into the serialiser's static settings, then passes on whether to
 * encrypt.
 */
#include "core/platform/PlatformRecords.h"

#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"

namespace PlatformRecords {
namespace {

// The serialiser keeps its key material in its own settings.
void UseKey(const SaveKeyMaterial& key) {
  ToolsSaveGame::secretKey = key.passPhrase;
  ToolsSaveGame::salt = key.salt;
}

// Turns the optional key into the encrypt flag for both record kinds; a call without a key leaves
// the static settings as they are and passes false.
template <class T, class Serialize, class Deserialize>
RecordCodec<T> SaveGameToolsCodec(Serialize serialize, Deserialize deserialize) {
  RecordCodec<T> codec;
  codec.serialize = [serialize](const T& record, const SaveKeyMaterial* key, std::string* error) {
    if (key) UseKey(*key);
    return serialize(record, key != nullptr, error);
  };
  codec.deserialize = [deserialize](engine::ByteView bytes, const SaveKeyMaterial* key, std::string* error) {
    if (key) UseKey(*key);
    ToolsSaveGame::ReadResult<T> result = deserialize(bytes, key != nullptr);
    // The text is set only on failure, and only when the caller gave a place for it.
    if (!result && error) *error = result.error;
    return result.record;
  };
  return codec;
}

}  // namespace

// Built on the first call and returned by reference, so assigning to it changes the codec for the
// whole process.
RecordCodec<NewSaveGameFile>& SaveGameCodec() {
  static RecordCodec<NewSaveGameFile> codec = SaveGameToolsCodec<NewSaveGameFile>(
      [](const NewSaveGameFile& r, bool encrypt, std::string* e) { return ToolsSaveGame::SerializeSaveGame(r, encrypt, e); },
      [](engine::ByteView b, bool encrypted) { return ToolsSaveGame::DeserializeSaveGame(b, encrypted); });
  return codec;
}

RecordCodec<GamePrefs>& PrefsCodec() {
  static RecordCodec<GamePrefs> codec = SaveGameToolsCodec<GamePrefs>(
      [](const GamePrefs& r, bool encrypt, std::string* e) { return ToolsSaveGame::SerializePrefs(r, encrypt, e); },
      [](engine::ByteView b, bool encrypted) { return ToolsSaveGame::DeserializeGamePrefs(b, encrypted); });
  return codec;
}

// Empty until assigned through the returned reference, so test it before calling.
std::function<std::shared_ptr<GamePrefs>()>& NewDefaultPrefs() {
  static std::function<std::shared_ptr<GamePrefs>()> make;
  return make;
}

}  // namespace PlatformRecords
