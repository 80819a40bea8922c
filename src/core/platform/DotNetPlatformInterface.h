#pragma once
// The desktop layer: the save game, the preferences and the play log are
// files in the persistent data folder. Storage is immediate, so every record
// comes back done. Writes are atomic (a crash mid-write leaves the previous
// file whole); the save game is encrypted under the desktop key (see
// DesktopSaveKey.h), the preferences are not. A save that cannot be read is
// copied to "<save name>.savegame.corrupt" before anything can overwrite it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/platform/PlatformInterface.h"
#include "core/platform/PlatformRecords.h"
#include "engine/data/Bytes.h"

class DotNetPlatformInterface : public PlatformInterface {
 public:
  DotNetPlatformInterface();

  std::shared_ptr<Kestrune::AsyncFileExistsOperation> SaveFileExistsAsync() override;
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSelectedGameFileToDiskAsync(
      const NewSaveGameFile& saveInfo) override;
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> LoadDefaultSaveGameFileFromDiskAsync() override;
  std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DeleteSaveGameOnDiskAsync() override;
  void CreateLogFile(const NewSaveGameFile* currentSaveGame) override;
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> LoadGamePrefsFromDiskAsync() override;
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveGamePrefsToDiskAsync(const GamePrefs& prefs) override;

  // Creates the folder and an empty file when missing; false on an error.
  virtual bool CheckAndCreateSelectedFileToDisk(const std::string& path);
  virtual std::string GetVersionControlFilePath() const;
  virtual std::string GetSaveGameFilePath() const;
  virtual std::string GetGamePreferencesFilePath() const;
  virtual std::string GetSaveGameName() const = 0;
  // Where an unreadable save is kept: the save's path + ".corrupt".
  std::string GetCorruptSaveGameFilePath() const;

  // None when no key could be had (saves and loads of the game then fail).
  const std::optional<SaveKeyMaterial>& saveKey() const { return key_; }

 protected:
  // The storage of any record kind; the overrides above use the save game's
  // and the preferences' codecs.
  template <class T>
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveGameFile(const T& save, const RecordCodec<T>& codec);
  template <class T>
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<T>> LoadGameFile(const RecordCodec<T>& codec);
  template <class T>
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SavePrefsFile(const T& prefs, const RecordCodec<T>& codec);
  template <class T>
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<T>> LoadPrefsFile(const RecordCodec<T>& codec,
                                                                     const std::function<std::shared_ptr<T>()>& makeDefault);

 private:
  struct Stored {
    std::optional<engine::Bytes> bytes;  // none: absent or unreadable
    std::optional<Kestrune::OperationError> error;
  };
  std::optional<Kestrune::OperationError> WriteSaveGame(const std::optional<engine::Bytes>& bytes, const std::string& error);
  std::optional<Kestrune::OperationError> WritePrefs(const std::optional<engine::Bytes>& bytes, const std::string& error);
  Stored ReadSaveGame() const;
  Stored ReadPrefs() const;
  Kestrune::OperationError KeepUnreadableSave(const engine::Bytes& bytes, const std::string& error);
  void LogPrefsReplaced(const std::optional<Kestrune::OperationError>& error) const;
  void LogNoDefaultPrefs() const;
  std::optional<std::string> KeyProblem() const;

  std::optional<SaveKeyMaterial> key_;
};

template <class T>
std::shared_ptr<Kestrune::AsyncSaveDataOperation> DotNetPlatformInterface::SaveGameFile(const T& save,
                                                                                        const RecordCodec<T>& codec) {
  auto op = std::make_shared<Kestrune::AsyncSaveDataOperation>();
  std::string error;
  std::optional<engine::Bytes> bytes;
  if (auto problem = KeyProblem())
    error = *problem;
  else if (!codec)
    error = "no serialiser for the save game";
  else
    bytes = codec.serialize(save, &*key_, &error);
  op->OnComplete(WriteSaveGame(bytes, error));
  return op;
}

template <class T>
std::shared_ptr<Kestrune::AsyncLoadDataOperation<T>> DotNetPlatformInterface::LoadGameFile(const RecordCodec<T>& codec) {
  auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<T>>();
  Stored stored = ReadSaveGame();
  if (!stored.bytes) {
    op->OnComplete(nullptr, stored.error);
    return op;
  }
  std::optional<std::string> problem = KeyProblem();
  if (!problem && !codec) problem = "no serialiser for the save game";
  if (problem) {  // the file may be fine: it is not set aside
    op->OnComplete(nullptr, Kestrune::OperationError{Kestrune::OperationError::Kind::General, *problem});
    return op;
  }
  std::string error;
  std::shared_ptr<T> record = codec.deserialize(*stored.bytes, &*key_, &error);
  if (!record) {
    op->OnComplete(nullptr, KeepUnreadableSave(*stored.bytes, error));
    return op;
  }
  op->OnComplete(std::move(record), std::nullopt);
  return op;
}

template <class T>
std::shared_ptr<Kestrune::AsyncSaveDataOperation> DotNetPlatformInterface::SavePrefsFile(const T& prefs,
                                                                                         const RecordCodec<T>& codec) {
  auto op = std::make_shared<Kestrune::AsyncSaveDataOperation>();
  std::string error = "no serialiser for the preferences";
  std::optional<engine::Bytes> bytes;
  if (codec) {
    error.clear();
    bytes = codec.serialize(prefs, nullptr, &error);
  }
  op->OnComplete(WritePrefs(bytes, error));
  return op;
}

template <class T>
std::shared_ptr<Kestrune::AsyncLoadDataOperation<T>> DotNetPlatformInterface::LoadPrefsFile(
    const RecordCodec<T>& codec, const std::function<std::shared_ptr<T>()>& makeDefault) {
  auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<T>>();
  Stored stored = ReadPrefs();
  std::optional<Kestrune::OperationError> error = stored.error;
  std::shared_ptr<T> prefs;
  if (stored.bytes) {
    std::string text = "no serialiser for the preferences";
    if (codec) {
      text.clear();
      prefs = codec.deserialize(*stored.bytes, nullptr, &text);
    }
    if (!prefs) error = Kestrune::OperationError{Kestrune::OperationError::Kind::Unreadable, text};
  }
  if (!prefs) {
    LogPrefsReplaced(error);
    prefs = makeDefault ? makeDefault() : nullptr;
    if (prefs)
      SavePrefsFile(*prefs, codec);
    else
      LogNoDefaultPrefs();
  }
  op->OnComplete(std::move(prefs), std::move(error));
  return op;
}
