/*
 * Keeps the save game, preferences and log as files under the persistent data path. The public
 * requests pass a codec from PlatformRecords to the shared save and load routines, while the Write
 * and Read methods here deal only in bytes and files. The existence check and the delete do their
 * work at once, so their records are already completed when returned. Failures are logged and
 * reported as an OperationError.
 */
#include "core/platform/DotNetPlatformInterface.h"

#include <filesystem>

#include "core/platform/DesktopSaveKey.h"
#include "core/platform/PlatformLog.h"
#include "core/platform/PlatformPaths.h"
#include "engine/data/Files.h"

namespace fs = std::filesystem;
using Kestrune::OperationError;

namespace {

std::string Joined(const std::string& name) { return (fs::path(PlatformPaths::PersistentDataPath()) / name).string(); }

OperationError Failure(OperationError::Kind kind, std::string message) { return {kind, std::move(message)}; }

}  // namespace

// Resolve may create the key file, so constructing this object can write to the data folder.
DotNetPlatformInterface::DotNetPlatformInterface()
    : key_(DesktopSaveKey::Resolve(PlatformPaths::PersistentDataPath())) {}

std::string DotNetPlatformInterface::GetVersionControlFilePath() const { return Joined("version.mng"); }
std::string DotNetPlatformInterface::GetSaveGameFilePath() const { return Joined(GetSaveGameName() + ".savegame"); }
std::string DotNetPlatformInterface::GetGamePreferencesFilePath() const { return Joined("settings.mng"); }
// Appended to the full save path: a save named slot1 gives slot1.savegame.corrupt beside
// slot1.savegame.
std::string DotNetPlatformInterface::GetCorruptSaveGameFilePath() const { return GetSaveGameFilePath() + ".corrupt"; }

// None means that a key is there. Otherwise the text is only a short reason; Resolve logs the
// details when it fails.
std::optional<std::string> DotNetPlatformInterface::KeyProblem() const {
  if (key_) return std::nullopt;
  return std::string("no save key");
}

// Looks at the path without reading the file, so a yes does not promise that ReadSaveGame will
// find usable bytes.
std::shared_ptr<Kestrune::AsyncFileExistsOperation> DotNetPlatformInterface::SaveFileExistsAsync() {
  auto op = std::make_shared<Kestrune::AsyncFileExistsOperation>();
  op->OnComplete(engine::Files::IsFile(GetSaveGameFilePath()), std::nullopt);
  return op;
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> DotNetPlatformInterface::SaveSelectedGameFileToDiskAsync(
    const NewSaveGameFile& saveInfo) {
  return SaveGameFile(saveInfo, PlatformRecords::SaveGameCodec());
}

std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>>
DotNetPlatformInterface::LoadDefaultSaveGameFileFromDiskAsync() {
  return LoadGameFile(PlatformRecords::SaveGameCodec());
}

// The default preferences are made on each call and handed over with the codec, before it is known
// whether the file can be read.
std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> DotNetPlatformInterface::LoadGamePrefsFromDiskAsync() {
  return LoadPrefsFile(PlatformRecords::PrefsCodec(), PlatformRecords::NewDefaultPrefs());
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> DotNetPlatformInterface::SaveGamePrefsToDiskAsync(
    const GamePrefs& prefs) {
  return SavePrefsFile(prefs, PlatformRecords::PrefsCodec());
}

std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DotNetPlatformInterface::DeleteSaveGameOnDiskAsync() {
  auto op = std::make_shared<Kestrune::AsyncDeleteFileOperation>();
  const std::string path = GetSaveGameFilePath();
  std::string error;
  if (!engine::Files::Delete(path, &error)) {
    // The error goes both to the log and into the record, so a caller that polls the record can
    // tell the failure from a finished delete.
    PlatformLog::Error("DeleteSaveGame(ERROR) " + path + " - Can't access file!\n" + error);
    op->OnComplete(Failure(OperationError::Kind::General, error));
    return op;
  }
  op->OnComplete(std::nullopt);
  return op;
}

void DotNetPlatformInterface::CreateLogFile(const NewSaveGameFile*) {
  const std::string path = GetLogFilePath();
  // An empty path means there is no log file to make.
  if (path.empty()) return;
  if (engine::Files::IsFile(path)) {
    PlatformLog::Info("SUCCESS LOADING LOGFILE: " + path);
    return;
  }
  PlatformLog::Info("CANT FIND LOGFILE: " + path + " CREATING NEW ONE");
  // The result is not needed: a failure is already logged inside, and a missing log file does not
  // stop the caller.
  CheckAndCreateSelectedFileToDisk(path);
}

// True when the file is there at the end, whether it was found or made. An existing file keeps its
// content.
bool DotNetPlatformInterface::CheckAndCreateSelectedFileToDisk(const std::string& path) {
  std::string error;
  const fs::path folder = fs::path(path).parent_path();
  // A bare file name has no parent folder, so there is nothing to create.
  if (!folder.empty() && !engine::Files::IsFolder(folder)) {
    if (!engine::Files::CreateFolders(folder, &error)) {
      PlatformLog::Error("CheckForSelectedFile() ERROR for" + path + " - Can't access file!\n" + error);
      return false;
    }
    PlatformLog::Info("CheckAndCreateSelectedFileToDisk(): CREATED NEW LOG FOLDER: " + folder.string());
  }
  if (engine::Files::IsFile(path)) return true;
  // Writing an empty view makes a file of zero length.
  if (!engine::Files::WriteAtomic(path, std::string_view{}, &error)) {
    PlatformLog::Error("CheckForSelectedFile() ERROR for" + path + " - Can't access file!\n" + error);
    return false;
  }
  PlatformLog::Info("CheckForSelectedFile() Doe not exist, so CREATED : " + path);
  return true;
}

// bytes is none when the record could not be serialised. The condition below then stops at its
// first part, so the save on disk is not touched, and serialiseError becomes the reported message.
std::optional<OperationError> DotNetPlatformInterface::WriteSaveGame(const std::optional<engine::Bytes>& bytes,
                                                                     const std::string& serialiseError) {
  const std::string path = GetSaveGameFilePath();
  std::string error = serialiseError;
  // Only the folder is made beforehand: an empty placeholder file would read
  // as a broken save if the write then failed.
  if (bytes && engine::Files::CreateFolders(fs::path(path).parent_path(), &error) &&
      engine::Files::WriteAtomic(path, *bytes, &error)) {
    PlatformLog::Info("SaveGameFile(UPDATED): " + path);
    return std::nullopt;
  }
  PlatformLog::Error("SaveGameFile(UPDATING CURRENT) " + path + " - Can't access file!\n" + error);
  return Failure(OperationError::Kind::General, error);
}

// Works as WriteSaveGame does: without bytes nothing is written, and the serialising error is
// passed on.
std::optional<OperationError> DotNetPlatformInterface::WritePrefs(const std::optional<engine::Bytes>& bytes,
                                                                  const std::string& serialiseError) {
  const std::string path = GetGamePreferencesFilePath();
  std::string error = serialiseError;
  if (bytes && engine::Files::CreateFolders(fs::path(path).parent_path(), &error) &&
      engine::Files::WriteAtomic(path, *bytes, &error)) {
    PlatformLog::Info("SaveGamePrefs(SUCCESS): " + path);
    return std::nullopt;
  }
  PlatformLog::Error("SaveGamePrefs(ERROR) settings.mng IS INVALID!\n" + error);
  return Failure(OperationError::Kind::General, error);
}

// Has three outcomes: bytes when something was read, an error when the file could not be read, and
// neither when there is no save. A caller must look at both fields to tell the last two apart.
DotNetPlatformInterface::Stored DotNetPlatformInterface::ReadSaveGame() const {
  const std::string path = GetSaveGameFilePath();
  Stored stored;
  if (!engine::Files::Exists(path)) {
    PlatformLog::Warning("LoadGameFile(ERROR) No saved game found!");
    return stored;
  }
  std::string error;
  stored.bytes = engine::Files::ReadBytes(path, &error);
  if (!stored.bytes) {
    PlatformLog::Error("LoadSaveGameFile(ERROR) " + fs::path(path).filename().string() + " IS INVALID!\n" + error);
    stored.error = Failure(OperationError::Kind::General, error);
  } else if (stored.bytes->empty()) {  // nothing was ever written into it
    PlatformLog::Warning("LoadGameFile(ERROR) No saved game found!");
    // Reset so that an empty file looks to the caller just like a missing one, not like a save
    // that fails to decode.
    stored.bytes.reset();
  }
  return stored;
}

// Unlike ReadSaveGame, a missing file is an error here, of kind NotFound, and an empty file is
// passed on as empty bytes.
DotNetPlatformInterface::Stored DotNetPlatformInterface::ReadPrefs() const {
  const std::string path = GetGamePreferencesFilePath();
  Stored stored;
  if (!engine::Files::Exists(path)) {
    stored.error = Failure(OperationError::Kind::NotFound, "no file " + path);
    return stored;
  }
  std::string error;
  stored.bytes = engine::Files::ReadBytes(path, &error);
  if (!stored.bytes) stored.error = Failure(OperationError::Kind::General, error);
  return stored;
}

// Copies the undecodable bytes aside, because the next successful WriteSaveGame replaces the file
// at the save path. The copy has one fixed name, so a later unreadable save takes the place of an
// earlier copy.
OperationError DotNetPlatformInterface::KeepUnreadableSave(const engine::Bytes& bytes, const std::string& error) {
  const std::string path = GetSaveGameFilePath();
  PlatformLog::Error("LoadSaveGameFile(ERROR) " + fs::path(path).filename().string() + " IS INVALID!\n" + error);
  const std::string keep = GetCorruptSaveGameFilePath();
  std::string keepError;
  // Failing to keep the copy is only logged; the caller gets the Unreadable error with the
  // decoding message either way.
  if (engine::Files::WriteAtomic(keep, bytes, &keepError))
    PlatformLog::Warning("LoadSaveGameFile: the unreadable save is kept as " + keep);
  else
    PlatformLog::Error("LoadSaveGameFile(ERROR) cannot keep the unreadable save as " + keep + ": " + keepError);
  return Failure(OperationError::Kind::Unreadable, error);
}

void DotNetPlatformInterface::LogPrefsReplaced(const std::optional<OperationError>& error) const {
  // error may be none, in which case the message ends after the fixed text.
  PlatformLog::Warning("LoadGamePrefs() settings.mng IS INVALID! (creating new one)\n" +
                       (error ? error->message : std::string()));
}

void DotNetPlatformInterface::LogNoDefaultPrefs() const {
  PlatformLog::Error("LoadGamePrefs(ERROR) no default preferences can be made");
}
