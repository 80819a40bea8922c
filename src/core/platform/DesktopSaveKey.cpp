/*
 * Finds the pass phrase and salt for the desktop save by asking the sources in turn: environment,
 * platform settings, key file. The first usable pair wins, and phrase and salt are taken from the
 * same source. When no source has one and there is no key file, a new pair is generated, and it is
 * handed out only after it has been stored.
 */
#include "core/platform/DesktopSaveKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/platform/PlatformLog.h"
#include "engine/core/Json.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/PlatformSettings.h"

namespace DesktopSaveKey {
namespace {

struct StoredKey {
  std::string passPhrase;
  std::string salt;  // hex
};
ENGINE_JSON_RECORD(StoredKey, passPhrase, salt)

bool Usable(const SaveKeyMaterial& key) { return !key.passPhrase.empty() && !key.salt.empty(); }

std::optional<SaveKeyMaterial> FromEnvironment() {
  const char* phrase = std::getenv(kPassPhraseVariable);
  const char* salt = std::getenv(kSaltVariable);
  // One variable without the other counts as not set, and the search goes on quietly.
  if (!phrase || !salt) return std::nullopt;
  std::optional<engine::Bytes> bytes = engine::Crypto::FromHex(salt);
  SaveKeyMaterial key{phrase, bytes ? *bytes : engine::Bytes{}};
  if (!bytes || !Usable(key)) {
    PlatformLog::Error(std::string("DesktopSaveKey(ERROR) ") + kSaltVariable + " is not a hex salt; ignoring " +
                       kPassPhraseVariable + " and " + kSaltVariable);
    return std::nullopt;
  }
  return key;
}

std::optional<SaveKeyMaterial> FromSettings(const std::filesystem::path& dataFolder) {
  engine::PlatformSettings settings = engine::PlatformSettings::Load(dataFolder);
  if (!settings.savePassPhrase || !settings.saveSalt) return std::nullopt;
  SaveKeyMaterial key{*settings.savePassPhrase, *settings.saveSalt};
  return Usable(key) ? std::optional<SaveKeyMaterial>(key) : std::nullopt;
}

std::optional<SaveKeyMaterial> FromKeyFile(const std::filesystem::path& file) {
  if (!engine::Files::Exists(file)) return std::nullopt;
  std::string error;
  std::optional<std::string> text = engine::Files::ReadText(file, &error);
  StoredKey stored;
  std::optional<engine::Bytes> salt;
  // salt stays empty if reading, parsing or hex decoding fails, so the one test below covers all
  // three.
  if (text && engine::Json::FromText(*text, stored, kFileName)) salt = engine::Crypto::FromHex(stored.salt);
  if (!salt || stored.passPhrase.empty() || salt->empty()) {
    PlatformLog::Error("DesktopSaveKey(ERROR) " + file.string() + " is not a readable key file" +
                       (error.empty() ? "" : ": " + error));
    return std::nullopt;
  }
  return SaveKeyMaterial{stored.passPhrase, *salt};
}

// Written through a temporary file that is user-only from its creation.
bool StorePrivately(const std::filesystem::path& file, const std::string& text, std::string* error) {
  // Beside the final file, so the rename stays within one file system and puts the finished file
  // in place in one step.
  const std::filesystem::path temp = file.string() + ".tmp";
  ::unlink(temp.c_str());
  // O_EXCL refuses a name that already exists, which is why any leftover is unlinked first.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  // The umask can take bits away from the mode given to open; this sets exactly read and write for
  // the user.
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  std::size_t written = 0;
  // write may take only part of the text, so the loop goes on from what was written and repeats a
  // call broken off by a signal.
  while (ok && written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) written += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so the final name does not come to stand for data that has not been
  // written out.
  ok = ok && ::fsync(fd) == 0;
  // errno is read before close, which could change it.
  if (!ok) *error = std::strerror(errno);
  ::close(fd);
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
    *error = std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::optional<SaveKeyMaterial> Generate() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
  static constexpr char kGroup[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // 10 + 1 + 9 + 1 + 4 = 25 characters.
  engine::Bytes random = engine::Crypto::RandomBytes(23);
  engine::Bytes salt = engine::Crypto::RandomBytes(32);
  if (random.size() != 23 || salt.size() != 32) return std::nullopt;
  std::string phrase;
  // The dashes use no random byte. One goes in before i 10 and one before i 19, and a byte of 27
  // gives 27 % 26 = 1, the letter b.
  for (std::size_t i = 0; i < 23; ++i) {
    if (i == 10 || i == 19) phrase.push_back('-');
    phrase.push_back(i < 19 ? kLetters[random[i] % 26] : kGroup[random[i] % 36]);
  }
  return SaveKeyMaterial{phrase, salt};
}

std::optional<SaveKeyMaterial> Resolve(const std::filesystem::path& dataFolder) {
  if (auto key = FromEnvironment()) return key;
  if (auto key = FromSettings(dataFolder)) return key;
  const std::filesystem::path file = dataFolder / kFileName;
  if (engine::Files::Exists(file)) return FromKeyFile(file);  // a broken key file is never replaced

  std::optional<SaveKeyMaterial> key = Generate();
  std::string error = "no random source";
  if (key) {
    StoredKey stored{key->passPhrase, engine::Crypto::ToHex(key->salt)};
    // A key that could not be stored is not returned: the next start would make a different one,
    // and saves written with this one could not be read.
    if (engine::Files::CreateFolders(dataFolder, &error) &&
        StorePrivately(file, engine::Json::ToText(stored), &error)) {
      PlatformLog::Info("DesktopSaveKey: created a new save key in " + file.string());
      return key;
    }
  }
  PlatformLog::Error("DesktopSaveKey(ERROR) cannot create " + file.string() + ": " + error);
  return std::nullopt;
}

}  // namespace DesktopSaveKey
