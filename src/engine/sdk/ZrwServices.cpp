/*
 * Implements the service set that the game holds, as thin managers over the set's Parts and the
 * shared emulator core. A builder asks the running engine's emulator for a set and gets an
 * operation that finishes later. Save-data calls all go through one Request function, which queues
 * the work and checks the set, the account and the slot name when the frame comes, before any file
 * is touched. Once the set, its updater or the core has ended, queued requests are dropped without
 * a callback.
 */
#include "engine/sdk/ZrwServices.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/sdk/EmulatorCore.h"

namespace Vantrel {
namespace {

using engine::sdkdetail::EmulatorCore;
using Operation = engine::StreamingServiceEmulator::Operation;

SaveDataError Error(SaveDataError::Kind kind, std::string message) { return {kind, std::move(message)}; }

// When the set is no longer active, there is no primary account and a sign-in prompt does nothing.
// The events stay reachable, because they live in Parts.
class AccountManager final : public ILocalAccountManager {
 public:
  explicit AccountManager(ZrwServices::Parts& parts) : parts_(parts) {}
  Event<const LocalAccountPtr&>& AccountAdded() override { return parts_.accountAdded; }
  Event<const LocalAccountPtr&>& AccountLeft() override { return parts_.accountLeft; }
  LocalAccountPtr PrimaryAccount() const override { return parts_.Active() ? parts_.core->Primary() : nullptr; }
  void PromptSignIn(SignInPromptOptions) override {
    if (parts_.Active()) parts_.core->PromptSignIn();
  }

 private:
  ZrwServices::Parts& parts_;
};

class SaveDataManager final : public ISaveDataManager {
 public:
  explicit SaveDataManager(ZrwServices::Parts& parts) : parts_(parts) {}

  void DataExistsAsync(const LocalAccountPtr& account, const std::string& name, DataExistsCallback done) override {
    // An error also reports false, so a caller must look at the error before taking false to mean
    // that the slot is missing.
    Request(Operation::DataExists, account, name, [done](const std::optional<SaveDataError>& e) { done(false, e); },
            [done](EmulatorCore&, const std::filesystem::path& path) {
              done(engine::Files::IsFile(path), std::nullopt);
            });
  }

  void SaveDataAsync(const LocalAccountPtr& account, const std::string& name, engine::Bytes data,
                     SaveDataCallback done) override {
    // The callback is copied into both the failure path and the work, because just one of the two
    // will run.
    Request(Operation::Save, account, name, done,
            [done, data = std::move(data)](EmulatorCore&, const std::filesystem::path& path) {
              std::string error;
              // The account's folder may not exist before its first save, so it is made first. If
              // that fails, the write is skipped and the save reports Storage.
              if (!engine::Files::CreateFolders(path.parent_path(), &error) ||
                  !engine::Files::WriteAtomic(path, data, &error)) {
                done(Error(SaveDataError::Kind::Storage, error));
                return;
              }
              done(std::nullopt);
            });
  }

  void LoadDataAsync(const LocalAccountPtr& account, const std::string& name, LoadDataCallback done) override {
    Request(Operation::Load, account, name, [done](const std::optional<SaveDataError>& e) { done({}, e); },
            [done, name](EmulatorCore&, const std::filesystem::path& path) {
              // Tested apart from the read, so that a missing slot gives NotFound while a file
              // that is there but cannot be read gives Storage.
              if (!engine::Files::IsFile(path)) {
                done({}, Error(SaveDataError::Kind::NotFound, "no save data named " + name));
                return;
              }
              std::string error;
              auto bytes = engine::Files::ReadBytes(path, &error);
              if (!bytes) {
                done({}, Error(SaveDataError::Kind::Storage, error));
                return;
              }
              done(*bytes, std::nullopt);
            });
  }

  void DeleteDataAsync(const LocalAccountPtr& account, const std::string& name, SaveDataCallback done) override {
    Request(Operation::Delete, account, name, done, [done](EmulatorCore&, const std::filesystem::path& path) {
      std::string error;
      // There is no test for a missing file here: the promise that deleting an absent slot
      // succeeds rests on how Files::Delete treats one.
      if (!engine::Files::Delete(path, &error)) {
        done(Error(SaveDataError::Kind::Storage, error));
        return;
      }
      done(std::nullopt);
    });
  }

 private:
  using Fail = std::function<void(const std::optional<SaveDataError>&)>;
  using Work = std::function<void(EmulatorCore&, const std::filesystem::path&)>;

  // Every request: checked and run on a later frame; a failure injected for
  // this kind of request replaces the work.
  void Request(Operation op, const LocalAccountPtr& account, const std::string& name, Fail fail, Work work) {
    EmulatorCore& core = *parts_.core;
    // Taken when the request is made and not when it runs, so injected failures go to requests in
    // the order they were called.
    std::optional<SaveDataError> injected = core.TakeFailure(op);
    std::weak_ptr<ZrwServices> set = parts_.self;
    ZrwServices::Parts* parts = &parts_;  // lives as long as the set
    // The account and name are captured by value, since the caller's references may be gone by the
    // time this runs.
    core.Schedule([set, parts, account, name, injected, fail = std::move(fail), work = std::move(work)] {
      // The lock must come before parts is touched, as parts dies with the set. It also keeps the
      // set alive through the callback, even if the callback drops the game's last reference.
      auto live = set.lock();
      if (!live || !parts->Active()) return;  // the game let go: drop the callback
      EmulatorCore& c = *parts->core;
      // The order of the checks decides which error is reported: an injected one wins, then the
      // account, then the name. A signed-out account with a bad name gets NotSignedIn.
      if (injected) return fail(*injected);
      if (!account || !c.IsPresent(account)) {
        return fail(Error(SaveDataError::Kind::NotSignedIn, "the account is not signed in"));
      }
      // Has to pass before SlotPath turns the name into a file path.
      if (!EmulatorCore::ValidName(name)) {
        return fail(Error(SaveDataError::Kind::InvalidName, "not a valid save data name: " + name));
      }
      work(c, c.SlotPath(account->Id(), name));
    });
  }

  ZrwServices::Parts& parts_;
};

class LanguageProvider final : public ILanguageProvider {
 public:
  explicit LanguageProvider(ZrwServices::Parts& parts) : parts_(parts) {}
  // Does not depend on Active: the code can still be read after Dispose, because Parts keeps the
  // core.
  std::string GetLanguageCode() const override { return parts_.core->languageCode; }

 private:
  ZrwServices::Parts& parts_;
};

class GamePlatform final : public IGamePlatform {
 public:
  explicit GamePlatform(ZrwServices::Parts& parts) : parts_(parts) {}
  void ShowQorvelaButton() override {
    if (parts_.Active()) parts_.core->buttonShown = true;
  }
  void HideQorvelaButton() override {
    if (parts_.Active()) parts_.core->buttonShown = false;
  }
  void SetLocale(const std::string& language, const std::string& country) override {
    if (parts_.Active()) parts_.core->locale = {language, country};
  }
  Event<>& OverlayShown() override { return parts_.overlayShown; }
  Event<>& OverlayHidden() override { return parts_.overlayHidden; }

 private:
  ZrwServices::Parts& parts_;
};

}  // namespace

// The managers are made only once parts_ owns the block, because each keeps a reference to it.
ZrwServices::ZrwServices(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
  parts_->accounts = std::make_unique<AccountManager>(*parts_);
  // The word class is needed because inside ZrwServices the bare name means the member function,
  // which hides the type.
  parts_->saveData = std::make_unique<class SaveDataManager>(*parts_);
  parts_->language = std::make_unique<class LanguageProvider>(*parts_);
  parts_->platform = std::make_unique<class GamePlatform>(*parts_);
}

// Defined here, where Parts is a complete type, because unique_ptr cannot delete an incomplete
// one.
ZrwServices::~ZrwServices() = default;

// The manager is built either way; withSave only decides whether it is handed out.
ISaveDataManager* ZrwServices::SaveDataManager() { return parts_->withSave ? parts_->saveData.get() : nullptr; }
ILocalAccountManager& ZrwServices::LocalAccountManager() { return *parts_->accounts; }
ILanguageProvider& ZrwServices::LanguageProvider() { return *parts_->language; }
IGamePlatform& ZrwServices::GamePlatform() { return *parts_->platform; }

// Setting the flag makes Active false, which is what drops requests already in the queue. The
// updater and the core are left alone, so other sets that use them carry on.
void ZrwServices::Dispose() {
  parts_->disposed = true;
  parts_->accountAdded.Clear();
  parts_->accountLeft.Clear();
  parts_->overlayShown.Clear();
  parts_->overlayHidden.Clear();
}

bool ZrwServices::IsDisposed() const { return parts_->disposed; }

ZrwServicesBuilder ZrwServicesBuilder::ForAndroid(ServiceUpdater& updater) { return ZrwServicesBuilder(updater); }

ZrwServicesBuilder& ZrwServicesBuilder::WithSave(bool enabled) {
  withSave_ = enabled;
  return *this;
}

std::shared_ptr<ZrwServicesBuildOperation> ZrwServicesBuilder::Build() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) {
    auto op = std::make_shared<ZrwServicesBuildOperation>();
    engine::Debug::LogError("ZrwServicesBuilder.Build ERROR: no engine runtime is running");
    // Finished before it is returned, so code that waits on it sees a null result and the error at
    // once instead of waiting for a frame that will not come.
    op->Finish(nullptr, "no engine runtime is running");
    return op;
  }
  // The builder holds a plain pointer, so the updater must still exist at this call. The set
  // receives only the shared flag and may outlive the updater.
  return runtime->GetService<engine::StreamingServiceEmulator>().core()->Build(withSave_, updater_->disposedFlag());
}

}  // namespace Vantrel
