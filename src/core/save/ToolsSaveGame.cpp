/*
 * Turns save games and preferences into stored bytes and back. The public functions are thin
 * wrappers over templates: the record templates add or check the two version bytes, and the body
 * templates handle the JSON and the optional encryption. Both directions get their key from one
 * cached derivation that reads the shared `secretKey` and `salt`, so both must be set before an
 * encrypted call. A failure is logged once, by the template that detects it, and its text passes
 * up through `error`.
 */
#include "core/save/ToolsSaveGame.h"

#include <mutex>
#include <string_view>

#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/SaveJson.h"
#include "core/Utilities.h"
#include "engine/data/Crypto.h"
#include "engine/data/DateTime.h"
#include "engine/device/SystemInfo.h"

namespace ToolsSaveGame {

std::string secretKey;
engine::Bytes salt;

namespace {

// Part of the stored format in effect: another count derives another key, and records already
// encrypted would no longer read.
constexpr unsigned kKeyIterations = 1000;

// A null `error` means the caller doesn't want the text, which is the default in the header.
void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

// Fails (logged with the heading) and gives false.
bool Fail(std::string_view heading, const std::string& reason, std::string* error) {
  const std::string text = std::string(heading) + "(ERROR)\n" + reason;
  Utilities::LogError(text);
  SetError(error, text);
  return false;
}

// The derivation is the slow part of a save; the pair changes at most a few
// times per run, so the last key is kept.
engine::Bytes DeriveKey(std::string* reason) {
  // These statics serve both record types and both directions. The lock covers the comparison, the
  // refill and the copy that is returned, so no caller sees a key paired with another phrase or
  // salt.
  static std::mutex mutex;
  static std::string cachedPhrase;
  static engine::Bytes cachedSalt;
  static engine::Bytes cachedKey;
  std::lock_guard lock(mutex);
  // Tested before the cache, so clearing either value makes the next call fail even while a key
  // from the earlier pair is still held.
  if (secretKey.empty() || salt.empty()) {
    *reason = "No save key: the pass phrase and the salt are not set";
    return {};
  }
  // An empty cached key counts as a miss, so a derivation that failed is tried again on the next
  // call rather than remembered.
  if (cachedKey.empty() || cachedPhrase != secretKey || cachedSalt != salt) {
    cachedKey = engine::Crypto::Pbkdf2HmacSha1(secretKey, salt, kKeyIterations, engine::Crypto::kAesKeySize);
    cachedPhrase = secretKey;
    cachedSalt = salt;
  }
  if (cachedKey.empty()) *reason = "The save key could not be derived";
  return cachedKey;
}

// Room for a late save game without growing the text as it is written.
constexpr std::size_t kTextReserve = 256 * 1024;

// Appends the record's body behind whatever `output` already holds. Nothing is appended until the
// text, and the cipher text if wanted, is complete, so a failure leaves `output` as it was.
template <class T>
bool SerializeBody(engine::Bytes& output, const T& record, bool encrypt, std::string* error) {
  constexpr std::string_view heading = "SerializeData";
  std::string text;
  text.reserve(kTextReserve);
  SaveJsonWriter writer(text);
  WriteStoredRecord(writer, record);
  if (!encrypt) {
    const engine::ByteView bytes = engine::AsBytes(text);
    output.insert(output.end(), bytes.begin(), bytes.end());
    return true;
  }
  std::string reason;
  const engine::Bytes key = DeriveKey(&reason);
  if (key.empty()) return Fail(heading, reason, error);
  const std::optional<engine::Bytes> cipher = engine::Crypto::AesEncrypt(key, engine::AsBytes(text), &reason);
  if (!cipher) return Fail(heading, reason, error);
  output.insert(output.end(), cipher->begin(), cipher->end());
  return true;
}

template <class T>
bool DeserializeBody(engine::ByteView body, bool encrypted, T& record, std::string* error) {
  constexpr std::string_view heading = "DeserializeData";
  engine::ByteView textBytes = body;
  // Declared outside the branch because `textBytes`, and the reader built on it, only view this
  // buffer; it has to live until the record has been read.
  std::optional<engine::Bytes> plain;
  if (encrypted) {
    std::string reason;
    const engine::Bytes key = DeriveKey(&reason);
    if (key.empty()) return Fail(heading, reason, error);
    plain = engine::Crypto::AesDecrypt(key, body, &reason);
    if (!plain) return Fail(heading, reason, error);
    textBytes = *plain;
  }
  SaveJsonReader reader(std::string_view(reinterpret_cast<const char*>(textBytes.data()), textBytes.size()));
  const SaveJsonReader::Kind kind = reader.Next();
  if (kind != SaveJsonReader::Kind::Object) {
    if (kind == SaveJsonReader::Kind::Invalid) reader.Skip();  // names the bad text
    return Fail(heading, reader.failed() ? reader.error()
                                         : "expected an object, found " + std::string(SaveJsonReader::KindName(kind)),
                error);
  }
  // Read into a copy, so a failure part-way leaves the caller's record untouched.
  T read = record;
  // The result is not tested here: the reader's own failed state decides below. Stored keys
  // replace the values copied from the caller's record.
  ReadStoredRecord(reader, {}, read);
  // The end check runs only on a reader that hasn't failed, so an earlier and more precise error
  // isn't replaced by this one.
  if (!reader.failed() && !reader.AtEnd()) reader.Fail("text after the record");
  if (reader.failed()) return Fail(heading, reader.error(), error);
  record = std::move(read);
  return true;
}

template <class T>
std::optional<engine::Bytes> SerializeRecord(const T& record, bool encrypt, std::string* error) {
  // Low byte first, so version 1 is stored as 01 00. The version stays outside the encryption and
  // can be checked without a key.
  engine::Bytes output = {static_cast<std::uint8_t>(kFormatVersion & 0xff),
                          static_cast<std::uint8_t>(kFormatVersion >> 8)};
  if (!SerializeBody(output, record, encrypt, error)) return std::nullopt;
  return output;
}

template <class T>
ReadResult<T> DeserializeRecord(engine::ByteView data, bool encrypted, std::string_view heading) {
  ReadResult<T> result;
  // Guards the two byte reads below. Data of exactly two bytes passes, and its empty body is then
  // left to DeserializeBody.
  if (data.size() < 2) {
    Fail(heading, "No format version: the data holds " + std::to_string(data.size()) + " bytes", &result.error);
    return result;
  }
  // Bytes 01 00 give 1 and are accepted; bytes 00 01 give 256 and are refused as newer than this
  // build.
  const unsigned version = data[0] | (static_cast<unsigned>(data[1]) << 8);
  if (version > kFormatVersion) {
    Fail(heading, "Unsupported version " + std::to_string(version), &result.error);
    return result;
  }
  auto record = std::make_shared<T>();
  // The record is handed over only after a full read, so a non-null record means success. A
  // failure here has already been logged under the body's own heading, not `heading`.
  if (DeserializeBody(data.subspan(2), encrypted, *record, &result.error)) result.record = std::move(record);
  return result;
}

}  // namespace

std::optional<engine::Bytes> SerializeSaveGame(const NewSaveGameFile& saveGame, bool encrypt, std::string* error) {
  return SerializeRecord(saveGame, encrypt, error);
}

ReadResult<NewSaveGameFile> DeserializeSaveGame(engine::ByteView data, bool encrypted) {
  return DeserializeRecord<NewSaveGameFile>(data, encrypted, "DeserializeSaveGame");
}

std::optional<engine::Bytes> SerializePrefs(const GamePrefs& prefs, bool encrypt, std::string* error) {
  return SerializeRecord(prefs, encrypt, error);
}

ReadResult<GamePrefs> DeserializeGamePrefs(engine::ByteView data, bool encrypted) {
  return DeserializeRecord<GamePrefs>(data, encrypted, "DeserializeGamePrefs");
}

bool SerializeData(engine::Bytes& output, const NewSaveGameFile& saveGame, bool encrypt, std::string* error) {
  return SerializeBody(output, saveGame, encrypt, error);
}

bool SerializeData(engine::Bytes& output, const GamePrefs& prefs, bool encrypt, std::string* error) {
  return SerializeBody(output, prefs, encrypt, error);
}

bool DeserializeData(engine::ByteView body, bool encrypted, NewSaveGameFile& saveGame, std::string* error) {
  return DeserializeBody(body, encrypted, saveGame, error);
}

bool DeserializeData(engine::ByteView body, bool encrypted, GamePrefs& prefs, std::string* error) {
  return DeserializeBody(body, encrypted, prefs, error);
}

// The clock is read once, so both parts describe the same instant. Two reads around midnight could
// join the old date to the new day's 0000.
std::string DefineNewGameUniqueID() {
  const engine::DateTime now = engine::DateTime::Now();
  return engine::SystemInfo::UserName() + "_" + now.ToString("yyyyMMdd") + "_" + now.ToString("HHmm");
}

}  // namespace ToolsSaveGame
