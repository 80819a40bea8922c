/*
 * Answers storage requests without touching a disk: each storage method builds an operation,
 * completes it and returns it, so the caller finds the result already there. Saves and deletes
 * report success, and nothing saved can be read back later.
 */
#include "core/platform/PlatformDummy.h"

#include "core/platform/PlatformLog.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PlatformRecords.h"

std::shared_ptr<Kestrune::AsyncFileExistsOperation> PlatformDummy::SaveFileExistsAsync() {
  auto op = std::make_shared<Kestrune::AsyncFileExistsOperation>();
  op->OnComplete(false, std::nullopt);
  return op;
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> PlatformDummy::SaveSelectedGameFileToDiskAsync(
    const NewSaveGameFile&) {
  auto op = std::make_shared<Kestrune::AsyncSaveDataOperation>();
  op->OnComplete(std::nullopt);
  return op;
}

std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> PlatformDummy::LoadDefaultSaveGameFileFromDiskAsync() {
  auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>>();
  // Null without an error means there is no save game, as opposed to a load that failed.
  op->OnComplete(nullptr, std::nullopt);
  return op;
}

std::shared_ptr<Kestrune::AsyncDeleteFileOperation> PlatformDummy::DeleteSaveGameOnDiskAsync() {
  auto op = std::make_shared<Kestrune::AsyncDeleteFileOperation>();
  op->OnComplete(std::nullopt);
  return op;
}

// The three folders lie beside the persistent data folder, one level up; only the path is built,
// nothing is created.
std::string PlatformDummy::GetLogFolder() const { return PlatformPaths::PersistentDataPath() + "/../Logs"; }
std::string PlatformDummy::GetScreenshotFolder() const {
  return PlatformPaths::PersistentDataPath() + "/../screenshots";
}
std::string PlatformDummy::GetGraphImportFolder() const {
  return PlatformPaths::PersistentDataPath() + "/../GraphImport";
}

std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> PlatformDummy::LoadGamePrefsFromDiskAsync() {
  auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<GamePrefs>>();
  const auto& make = PlatformRecords::NewDefaultPrefs();
  if (!make) PlatformLog::Error("LoadGamePrefs(ERROR) no default preferences can be made");
  // With no factory the operation still completes, with null and no error, so a caller must check
  // the record itself; the log line is the only sign.
  op->OnComplete(make ? make() : nullptr, std::nullopt);
  return op;
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> PlatformDummy::SaveGamePrefsToDiskAsync(const GamePrefs&) {
  auto op = std::make_shared<Kestrune::AsyncSaveDataOperation>();
  op->OnComplete(std::nullopt);
  return op;
}
