#pragma once
// The save game and the preferences as stored bytes, and the identity of a new
// play-through. Stored form: a 16-bit little-endian format version (1), then the
// record as compact UTF-8 JSON by field name, or, encrypted, a 16-byte random
// IV and that JSON under AES-256-CBC (PKCS#7) with a PBKDF2-HMAC-SHA1 key
// (1000 iterations) from `secretKey` and `salt`. Which records are encrypted is
// the platform's choice.
//
// Failures never throw: they are logged with the operation's "(ERROR)" heading
// and come back as no result, with the reason in `error`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Bytes.h"

struct GamePrefs;
struct NewSaveGameFile;

namespace ToolsSaveGame {

inline constexpr std::uint16_t kFormatVersion = 1;

// The key material of encrypted records: a pass phrase and a 32-byte salt.
// Empty until the platform sets them from its settings; encrypting or
// decrypting without them fails. Data written under one pair reads back only
// under the same pair.
extern std::string secretKey;
extern engine::Bytes salt;

// A stored record read back. No record means the bytes were there but could not
// be read (bad framing or JSON, a wrong key or damaged cipher text, or a format
// version newer than this build reads) - not that nothing was stored.
template <class T>
struct ReadResult {
  std::shared_ptr<T> record;
  std::string error;

  bool unreadable() const { return record == nullptr; }
  explicit operator bool() const { return record != nullptr; }
};

std::optional<engine::Bytes> SerializeSaveGame(const NewSaveGameFile& saveGame, bool encrypt,
                                               std::string* error = nullptr);
ReadResult<NewSaveGameFile> DeserializeSaveGame(engine::ByteView data, bool encrypted);

std::optional<engine::Bytes> SerializePrefs(const GamePrefs& prefs, bool encrypt, std::string* error = nullptr);
ReadResult<GamePrefs> DeserializeGamePrefs(engine::ByteView data, bool encrypted);

// The body alone (what follows the version): appended to `output`. False on a failure.
bool SerializeData(engine::Bytes& output, const NewSaveGameFile& saveGame, bool encrypt,
                   std::string* error = nullptr);
bool SerializeData(engine::Bytes& output, const GamePrefs& prefs, bool encrypt, std::string* error = nullptr);
// Fills a record (normally one made by its empty constructor) from a body: the
// stored keys replace its values. False on a failure, which leaves it as it was.
bool DeserializeData(engine::ByteView body, bool encrypted, NewSaveGameFile& saveGame,
                     std::string* error = nullptr);
bool DeserializeData(engine::ByteView body, bool encrypted, GamePrefs& prefs, std::string* error = nullptr);

// The user's name, "_", the local date as yyyyMMdd, "_", the local time as HHmm.
std::string DefineNewGameUniqueID();

}  // namespace ToolsSaveGame
