#pragma once
// The platform on the streaming service: builds the service set with save
// support, follows the account events, keeps the save game and the
// preferences in the signed-in account's save slots (unencrypted), asks for
// sign-in, reports the system language and shows the overlay button.
//
// The SDK's account callbacks only set flags; Update turns them into at most
// one profile event per frame. Saves belong to the account that was signed
// in when they were loaded: a save or delete for any other account (or with
// nobody signed in) fails and writes nothing. A stored save that cannot be
// decoded, or whose load failed at the service, is copied aside ("savegame.corrupt",
// then "savegame.corrupt_2" up to "_5") before anything can overwrite it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/IVantrelPlatformInterface.h"
#include "core/platform/PlatformInterface.h"
#include "core/platform/PlatformRecords.h"
#include "engine/objects/Ref.h"
#include "engine/sdk/ZrwServices.h"

class Manager;

class QorvelaPlatformInterface : public PlatformInterface, public IVantrelPlatformInterface {
 public:
  static constexpr const char* SavegameName = "savegame";
  static constexpr const char* PrefsName = "prefs";
  static constexpr const char* CorruptSavegameName = "savegame.corrupt";
  // How many unreadable saves are kept, each in a slot of its own.
  static constexpr int MaxKeptCorruptSaves = 5;
  // "savegame.corrupt" for the first, "savegame.corrupt_N" for the others.
  static std::string CorruptSavegameSlot(int number);

  // Reloads the game after the primary account signed out (the world
  // controller's reload). Set by the world controller.
  static std::function<void(Manager& hub)>& ReloadGame();

  ~QorvelaPlatformInterface() override;

  bool OfflinePlayAllowed() const override { return false; }
  float FixedDeltaTime() const override { return 0.033f; }
  void StartInit() override;
  void AwardAchievement(const std::string& trophyName) override;
  bool FinishedInit() const override { return initialized; }
  std::shared_ptr<Kestrune::AsyncFileExistsOperation> SaveFileExistsAsync() override;
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSelectedGameFileToDiskAsync(
      const NewSaveGameFile& saveInfo) override;
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> LoadDefaultSaveGameFileFromDiskAsync() override;
  std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DeleteSaveGameOnDiskAsync() override;
  std::string GetLogFolder() const override { return "logs"; }
  std::string GetScreenshotFolder() const override { return "screenshots"; }
  std::string GetGraphImportFolder() const override { return "imports"; }
  AvailableLanguages GetSystemDefaultLanguage() const override;
  void ShowSignInPrompt() override;
  void ShowPrimaryAccountSignedOutPrompt() override;
  void CreateLogFile(const NewSaveGameFile*) override {}
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> LoadGamePrefsFromDiskAsync() override;
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveGamePrefsToDiskAsync(const GamePrefs& prefs) override;

  std::shared_ptr<Vantrel::ZrwServices> Services() const override { return services; }
  Vantrel::LocalAccountPtr PrimaryAccount() const override;

  void ShowQorvelaButton();
  void HideQorvelaButton();
  // The chosen language as the service's locale.
  void NotifyLanguageChanged(const std::string& language, const std::string& country);

  // The per-frame step: the account flags become at most one profile event.
  void Update() override;

 protected:
  // The SDK builder for the operating system, made with serviceUpdater.
  virtual Vantrel::ZrwServicesBuilder GetBuilder() = 0;
  virtual std::string PlatformClassName() const { return "QorvelaPlatformInterface"; }
  void OnDestroy() override;

  // The storage of any record kind in a slot; the overrides above use the
  // save game's and the preferences' codecs.
  enum class Binding { SaveGame, Prefs };
  template <class T>
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSlot(Binding binding, const std::string& slot, const T& record,
                                                             const RecordCodec<T>& codec);
  template <class T>
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<T>> LoadSlot(Binding binding, const std::string& slot,
                                                                 const RecordCodec<T>& codec,
                                                                 std::function<std::shared_ptr<T>()> makeDefault);
  std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DeleteSlot(Binding binding, const std::string& slot);

  std::unique_ptr<Vantrel::ServiceUpdater> serviceUpdater;
  std::shared_ptr<Vantrel::ZrwServices> services;
  Vantrel::ILocalAccountManager* accountManager = nullptr;
  Vantrel::ISaveDataManager* saveDataManager = nullptr;
  bool initialized = false;
  bool userSignedOut = false;
  bool userSignedIn = false;

 private:
  engine::Routine StartInitRoutine();
  void OnAccountAdded(const Vantrel::LocalAccountPtr& account);
  void OnAccountLeft(const Vantrel::LocalAccountPtr& account);
  void OnQorvelaUiShown();
  void OnQorvelaUiHidden();
  void Release();

  // The account a request may use; an error (logged) when there is none or
  // it is not the one the data was loaded for.
  struct Permit {
    Vantrel::LocalAccountPtr account;
    std::optional<Kestrune::OperationError> error;
  };
  Permit PermitRead(const std::string& noUserMessage) const;
  Permit PermitWrite(Binding binding, const std::string& noUserMessage, const std::string& what) const;
  void Bind(Binding binding, const Vantrel::LocalAccountPtr& account);
  Kestrune::OperationError GeneralError(const std::string& message) const;
  // Turns a load callback's bytes and error into the record; an unreadable
  // record is logged, reported and (for the save game) kept aside.
  std::optional<Kestrune::OperationError> Decode(const std::string& slot, const Vantrel::LocalAccountPtr& account,
                                                 const engine::Bytes& bytes,
                                                 const std::optional<Vantrel::SaveDataError>& received,
                                                 const std::function<bool(std::string*)>& deserialize);
  static std::optional<Kestrune::OperationError> Convert(const std::optional<Vantrel::SaveDataError>& error);

  // Copies the bytes into the first free kept slot (none past the fifth,
  // logged), then runs `then`. Save-game writes issued meanwhile wait.
  void KeepSaveAside(const Vantrel::LocalAccountPtr& account, engine::Bytes bytes, std::function<void()> then);
  void KeepSaveAsideFrom(const Vantrel::LocalAccountPtr& account, std::shared_ptr<engine::Bytes> bytes, int number,
                         std::function<void()> then);
  // The save-game write, after the stored save is kept aside when that is due.
  void WriteSaveGame(const Vantrel::LocalAccountPtr& account, const std::string& slot, engine::Bytes bytes,
                     const std::shared_ptr<Kestrune::AsyncSaveDataOperation>& op);
  void FinishKeepingAside();

  std::optional<std::string> saveGameAccount_;
  std::optional<std::string> prefsAccount_;
  // The last save-game load failed at the service: its stored bytes are still
  // to be kept aside before the slot is written.
  bool storedSaveUnread_ = false;
  bool keepingAside_ = false;
  std::vector<std::function<void()>> waitingForKeep_;
  Vantrel::Event<const Vantrel::LocalAccountPtr&>::Token addedToken_ = 0, leftToken_ = 0;
  Vantrel::Event<>::Token shownToken_ = 0, hiddenToken_ = 0;
};

template <class T>
std::shared_ptr<Kestrune::AsyncSaveDataOperation> QorvelaPlatformInterface::SaveSlot(Binding binding,
                                                                                     const std::string& slot,
                                                                                     const T& record,
                                                                                     const RecordCodec<T>& codec) {
  auto op = std::make_shared<Kestrune::AsyncSaveDataOperation>();
  Permit permit = PermitWrite(binding, "Save data " + slot + " failed, no user signed in.", "Save data " + slot);
  if (permit.error) {
    op->OnComplete(permit.error);
    return op;
  }
  std::string error = "no serialiser for " + slot;
  std::optional<engine::Bytes> bytes;
  if (codec) {
    error.clear();
    bytes = codec.serialize(record, nullptr, &error);
  }
  if (!bytes || !saveDataManager) {
    if (!saveDataManager) error = "the service has no save support";
    op->OnComplete(GeneralError("Save data " + slot + " failed with general error " + error + "."));
    return op;
  }
  if (binding == Binding::SaveGame) {
    WriteSaveGame(permit.account, slot, std::move(*bytes), op);
    return op;
  }
  saveDataManager->SaveDataAsync(permit.account, slot, std::move(*bytes),
                                 [op](const std::optional<Vantrel::SaveDataError>& e) { op->OnComplete(Convert(e)); });
  return op;
}

template <class T>
std::shared_ptr<Kestrune::AsyncLoadDataOperation<T>> QorvelaPlatformInterface::LoadSlot(
    Binding binding, const std::string& slot, const RecordCodec<T>& codec,
    std::function<std::shared_ptr<T>()> makeDefault) {
  auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<T>>();
  auto finish = [op, makeDefault](std::shared_ptr<T> record, std::optional<Kestrune::OperationError> error) {
    if (!record && makeDefault) record = makeDefault();
    op->OnComplete(std::move(record), std::move(error));
  };
  Permit permit = PermitRead("Load data " + slot + " failed, no user signed in.");
  if (permit.error) {
    finish(nullptr, permit.error);
    return op;
  }
  Bind(binding, permit.account);
  if (!saveDataManager) {
    finish(nullptr, GeneralError("Load data " + slot + " failed with general error the service has no save support."));
    return op;
  }
  // Kept weak: a platform gone before the completion only completes the record.
  engine::Ref<QorvelaPlatformInterface> self(this);
  saveDataManager->LoadDataAsync(
      permit.account, slot,
      [self, op, finish, slot, codec, account = permit.account](const engine::Bytes& bytes,
                                                                const std::optional<Vantrel::SaveDataError>& received) {
        std::shared_ptr<T> record;
        auto deserialize = [&](std::string* error) {
          if (!codec) {
            *error = "no serialiser for " + slot;
            return false;
          }
          record = codec.deserialize(bytes, nullptr, error);
          return record != nullptr;
        };
        std::optional<Kestrune::OperationError> error =
            self ? self->Decode(slot, account, bytes, received, deserialize) : Convert(received);
        finish(std::move(record), std::move(error));
      });
  return op;
}
