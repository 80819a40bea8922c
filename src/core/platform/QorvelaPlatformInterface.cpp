/*
 * Brings the platform services up in a coroutine, follows account and overlay events, and stores
 * the save game and preferences in named slots of the primary account. Account events only set
 * flags, which Update turns into profile calls and clears. Storage requests first obtain a permit,
 * then hand back an operation object that is completed at once on refusal or later from the
 * service's callback. A save that cannot be read is copied to a spare slot, and keepingAside_
 * holds back save writes until that is done.
 */
#include "core/platform/QorvelaPlatformInterface.h"

#include <exception>

#include "core/Manager.h"
#include "core/platform/PlatformLog.h"
#include "engine/objects/GameObject.h"

using Kestrune::OperationError;

// Empty until the game sets it; ShowPrimaryAccountSignedOutPrompt tests it before calling.
std::function<void(Manager& hub)>& QorvelaPlatformInterface::ReloadGame() {
  static std::function<void(Manager&)> reload;
  return reload;
}

// OnDestroy normally releases first; Release clears what it lets go, so this second call finds
// nothing left to do.
QorvelaPlatformInterface::~QorvelaPlatformInterface() { Release(); }

void QorvelaPlatformInterface::StartInit() { StartCoroutine(StartInitRoutine()); }

engine::Routine QorvelaPlatformInterface::StartInitRoutine() {
  serviceUpdater = std::make_unique<Vantrel::ServiceUpdater>();
  std::shared_ptr<Vantrel::ZrwServicesBuildOperation> build = GetBuilder().Build();
  co_await static_cast<engine::AsyncOperation&>(*build);
  // On failure services, accountManager and saveDataManager stay null. The other methods check for
  // that: the language falls back to English and storage requests are refused as not signed in.
  if (!build->Result()) {
    PlatformLog::Error("QorvelaPlatformInterface.StartInit(ERROR) the service set-up failed: " + build->Error());
    co_return;
  }
  services = build->Result();
  Vantrel::IGamePlatform& gamePlatform = services->GamePlatform();
  // The handlers capture a bare this, so the tokens are kept for Release to unsubscribe before the
  // object goes.
  hiddenToken_ = gamePlatform.OverlayHidden().Subscribe([this] { OnQorvelaUiHidden(); });
  shownToken_ = gamePlatform.OverlayShown().Subscribe([this] { OnQorvelaUiShown(); });
  saveDataManager = services->SaveDataManager();
  accountManager = &services->LocalAccountManager();
  // Subscribed before the prompt below, so the account that signs in through it is not missed.
  addedToken_ = accountManager->AccountAdded().Subscribe([this](const Vantrel::LocalAccountPtr& a) { OnAccountAdded(a); });
  leftToken_ = accountManager->AccountLeft().Subscribe([this](const Vantrel::LocalAccountPtr& a) { OnAccountLeft(a); });
  ShowSignInPrompt();
}

// ShowPrimaryAccountSignedOutPrompt clears initialized, so the next account after a restart counts
// as the first again and does not raise userSignedIn.
void QorvelaPlatformInterface::OnAccountAdded(const Vantrel::LocalAccountPtr&) {
  if (!initialized)
    initialized = true;  // the first account: the boot waits for it
  else
    userSignedIn = true;
  PlatformLog::Info("Account added");
}

void QorvelaPlatformInterface::OnAccountLeft(const Vantrel::LocalAccountPtr&) {
  userSignedOut = true;
  PlatformLog::Info("Account left");
}

// Folds the events since the last call into at most one profile call. One account leaving and
// another arriving between two updates gives a single OnProfileChanged, with no sign-out; an
// arrival alone gives no call.
void QorvelaPlatformInterface::Update() {
  // Tested before the sign-out case, whose condition is also true when both flags are set.
  if (userSignedIn && userSignedOut) {
    PlatformLog::Info("User profile has changed");
    OnProfileChanged(PrimaryAccount());
  } else if (userSignedOut) {
    PlatformLog::Info("User has signed out");
    OnProfileSignOut();
  }
  userSignedIn = false;
  userSignedOut = false;
}

void QorvelaPlatformInterface::OnQorvelaUiShown() {
  SetSignInPromptShowing(true);
  OnSignInPromptOpened();
}

void QorvelaPlatformInterface::OnQorvelaUiHidden() {
  SetSignInPromptShowing(false);
  OnProfileSignInCanceled();
}

// Also null before the services are up and after Release, so callers handle "no services" and "no
// user" in the same way.
Vantrel::LocalAccountPtr QorvelaPlatformInterface::PrimaryAccount() const {
  return accountManager ? accountManager->PrimaryAccount() : nullptr;
}

void QorvelaPlatformInterface::ShowSignInPrompt() {
  if (PrimaryAccount()) {
    PlatformLog::Warning("Ignoring sign-in request, user already signed in.");
    return;
  }
  if (accountManager) accountManager->PromptSignIn(Vantrel::SignInPromptOptions::Default);
}

// Restarts the game through the Manager on the object tagged PlayerInputReader. Without that
// object or component there is nothing to restart with, so it only asks for a sign-in.
void QorvelaPlatformInterface::ShowPrimaryAccountSignedOutPrompt() {
  engine::GameObject* reader = engine::GameObject::FindWithTag("PlayerInputReader");
  Manager* hub = reader ? reader->GetComponent<Manager>() : nullptr;
  if (!hub) {
    PlatformLog::Warning(reader ? "No Manager, cannot restart after signing out."
                                : "No input reader, cannot restart after signing out.");
    ShowSignInPrompt();
    return;
  }
  // Cleared before the reload, so the new boot waits for an account as the first one did.
  initialized = false;
  if (ReloadGame())
    ReloadGame()(*hub);
  else
    PlatformLog::Error("Restarting game on signing out failed: no game reload is set");
  PlatformLog::Info("Restarting game on signing out");
}

AvailableLanguages QorvelaPlatformInterface::GetSystemDefaultLanguage() const {
  if (!services) return AvailableLanguages::English;
  return GetLanguageFromLocale(services->LanguageProvider().GetLanguageCode());
}

// The default only logs; a platform with achievements overrides it.
void QorvelaPlatformInterface::AwardAchievement(const std::string& trophyName) {
  PlatformLog::Info("Ignoring achievement " + trophyName + " for platform " + PlatformClassName());
}

void QorvelaPlatformInterface::ShowQorvelaButton() {
  if (services) services->GamePlatform().ShowQorvelaButton();
}

void QorvelaPlatformInterface::HideQorvelaButton() {
  if (services) services->GamePlatform().HideQorvelaButton();
}

void QorvelaPlatformInterface::NotifyLanguageChanged(const std::string& language, const std::string& country) {
  if (services) services->GamePlatform().SetLocale(language, country);
}

// ---- storage

QorvelaPlatformInterface::Permit QorvelaPlatformInterface::PermitRead(const std::string& noUserMessage) const {
  // The permit carries the account that was checked, so the caller passes that same one to the
  // service even if the primary account changes meanwhile.
  Permit permit{PrimaryAccount(), std::nullopt};
  if (!permit.account) {
    PlatformLog::Warning(noUserMessage);
    permit.error = OperationError{OperationError::Kind::NotSignedIn, noUserMessage};
  }
  return permit;
}

// A write needs more than a signed-in user: the data must have been bound to that same account. If
// A's save is bound and B then signs in, the ids differ and B's write is refused, so A's progress
// does not land in B's slot.
QorvelaPlatformInterface::Permit QorvelaPlatformInterface::PermitWrite(Binding binding,
                                                                       const std::string& noUserMessage,
                                                                       const std::string& what) const {
  Permit permit = PermitRead(noUserMessage);
  if (permit.error) return permit;
  const std::optional<std::string>& owner = binding == Binding::SaveGame ? saveGameAccount_ : prefsAccount_;
  // No owner means nothing has been bound yet, which is refused as well. The error kind is the
  // same as for no user; only the message tells them apart.
  if (!owner || *owner != permit.account->Id()) {
    const std::string message = what + " refused: it was not loaded for the signed-in account.";
    PlatformLog::Error(message);
    permit.error = OperationError{OperationError::Kind::NotSignedIn, message};
  }
  return permit;
}

// Keeps the id and not the account object, since PermitWrite compares ids. The account must not be
// null.
void QorvelaPlatformInterface::Bind(Binding binding, const Vantrel::LocalAccountPtr& account) {
  (binding == Binding::SaveGame ? saveGameAccount_ : prefsAccount_) = account->Id();
}

OperationError QorvelaPlatformInterface::GeneralError(const std::string& message) const {
  PlatformLog::Error(message);
  return OperationError{OperationError::Kind::General, message};
}

// No error stays no error, so a successful callback passes through unchanged. Kinds without a case
// of their own become General, with the message kept.
std::optional<OperationError> QorvelaPlatformInterface::Convert(const std::optional<Vantrel::SaveDataError>& error) {
  if (!error) return std::nullopt;
  using K = Vantrel::SaveDataError::Kind;
  switch (error->kind) {
    case K::NotFound: return OperationError{OperationError::Kind::NotFound, error->message};
    case K::NotSignedIn: return OperationError{OperationError::Kind::NotSignedIn, error->message};
    default: return OperationError{OperationError::Kind::General, error->message};
  }
}

// Settles the outcome of a load. Without bytes the service's own error, or none, is the answer;
// with readable bytes the service's error is still passed on beside the record; bytes that do not
// deserialise give Unreadable.
std::optional<OperationError> QorvelaPlatformInterface::Decode(const std::string& slot,
                                                               const Vantrel::LocalAccountPtr& account,
                                                               const engine::Bytes& bytes,
                                                               const std::optional<Vantrel::SaveDataError>& received,
                                                               const std::function<bool(std::string*)>& deserialize) {
  if (received && received->kind == Vantrel::SaveDataError::Kind::NotFound) PlatformLog::Info("File " + slot + " not found.");
  // Worked out again on each load of the save slot. A NotFound leaves it false, as there is
  // nothing to lose; another error without bytes sets it, because a save may still be there, and
  // WriteSaveGame then reads the slot again before writing.
  if (slot == SavegameName)
    storedSaveUnread_ = bytes.empty() && received && received->kind != Vantrel::SaveDataError::Kind::NotFound;
  if (bytes.empty()) return Convert(received);
  std::string error;
  if (deserialize(&error)) return Convert(received);

  PlatformLog::Error("Failed to deserialize save data, possibly corrupted.");
  // Only the save game is kept aside, not preferences. The copy runs on after this returns, and
  // save writes made meanwhile wait for it.
  if (slot == SavegameName && saveDataManager) KeepSaveAside(account, bytes, [] {});
  const std::string message = received ? received->message + "; " + error : error;
  return OperationError{OperationError::Kind::Unreadable, message};
}

// Number 1 has the plain name and number 2 has "_2" added.
std::string QorvelaPlatformInterface::CorruptSavegameSlot(int number) {
  return number <= 1 ? std::string(CorruptSavegameName) : std::string(CorruptSavegameName) + "_" + std::to_string(number);
}

// The flag goes up before the first service call, so a write requested straight afterwards is
// queued and cannot replace the save before it is copied.
void QorvelaPlatformInterface::KeepSaveAside(const Vantrel::LocalAccountPtr& account, engine::Bytes bytes,
                                             std::function<void()> then) {
  keepingAside_ = true;
  KeepSaveAsideFrom(account, std::make_shared<engine::Bytes>(std::move(bytes)), 1, std::move(then));
}

// Looks for the first free spare slot, one service call at a time, calling itself with the next
// number when a slot is taken. With slots 1 and 2 in use the bytes go to slot 3, if the limit
// allows it. The buffer is shared, so the retries do not copy it.
void QorvelaPlatformInterface::KeepSaveAsideFrom(const Vantrel::LocalAccountPtr& account,
                                                 std::shared_ptr<engine::Bytes> bytes, int number,
                                                 std::function<void()> then) {
  // The callbacks can run after the object is gone, so they hold a Ref and test it before each
  // use.
  engine::Ref<QorvelaPlatformInterface> self(this);
  // The order matters: then hands over the write that waited for this copy, and only afterwards
  // are the queued ones let go.
  auto done = [self, then] {
    then();
    if (self) self->FinishKeepingAside();
  };
  // The limit ends the search. The bytes are dropped here, but done still runs, otherwise the
  // queued writes would wait for ever.
  if (number > MaxKeptCorruptSaves || !saveDataManager) {
    PlatformLog::Warning("The unreadable save is not kept: " + std::to_string(MaxKeptCorruptSaves) +
                         " unreadable saves are kept already.");
    done();
    return;
  }
  const std::string keep = CorruptSavegameSlot(number);
  saveDataManager->DataExistsAsync(
      account, keep, [self, account, bytes, number, then, done, keep](bool exists, const std::optional<Vantrel::SaveDataError>&) {
        if (!self || !self->saveDataManager) return done();
        // Passes then and not done, because the next call wraps it in a done of its own; passing
        // done would finish the keeping twice.
        if (exists) return self->KeepSaveAsideFrom(account, bytes, number + 1, then);
        self->saveDataManager->SaveDataAsync(account, keep, *bytes,
                                             [done, keep](const std::optional<Vantrel::SaveDataError>& e) {
                                               if (e)
                                                 PlatformLog::Error("Save data " + keep + " failed with general error " +
                                                                    e->message + ".");
                                               else
                                                 PlatformLog::Warning("The unreadable save is kept as " + keep + ".");
                                               done();
                                             });
      });
}

// The flag must fall before the queue runs, or each write would only queue itself again.
void QorvelaPlatformInterface::FinishKeepingAside() {
  keepingAside_ = false;
  std::vector<std::function<void()>> waiting;
  // The queue is moved to a local first, because a write may start another keeping and the ones
  // after it then push onto waitingForKeep_, which must not change while it is walked.
  waiting.swap(waitingForKeep_);
  for (auto& write : waiting) write();
}

// Takes one of three ways: queued while a save is being kept aside, written at once when the
// stored save is known, or written after the slot has been read again and its content kept. The
// operation is completed with the result or an error.
void QorvelaPlatformInterface::WriteSaveGame(const Vantrel::LocalAccountPtr& account, const std::string& slot,
                                             engine::Bytes bytes,
                                             const std::shared_ptr<Kestrune::AsyncSaveDataOperation>& op) {
  engine::Ref<QorvelaPlatformInterface> self(this);
  // Shared because the callbacks are copied, and the buffer should not be copied with them.
  auto shared = std::make_shared<engine::Bytes>(std::move(bytes));
  if (keepingAside_) {
    waitingForKeep_.push_back([self, account, slot, op, shared] {
      if (self) self->WriteSaveGame(account, slot, *shared, op);
      else op->OnComplete(OperationError{OperationError::Kind::General, "the platform is gone"});
    });
    return;
  }
  // Goes straight to the service and not back through WriteSaveGame, since it can run while
  // keepingAside_ is still set and would then be queued behind itself.
  auto write = [self, account, slot, op, shared] {
    if (!self || !self->saveDataManager)
      return op->OnComplete(OperationError{OperationError::Kind::General, "the platform is gone"});
    self->saveDataManager->SaveDataAsync(account, slot, *shared, [op](const std::optional<Vantrel::SaveDataError>& e) {
      op->OnComplete(Convert(e));
    });
  };
  if (!storedSaveUnread_) return write();
  // The load failed at the service, so the slot may still hold a save: read it
  // again and keep it before it is written over; unread, it is not written.
  keepingAside_ = true;
  saveDataManager->LoadDataAsync(
      account, slot,
      [self, account, op, write, slot](const engine::Bytes& stored, const std::optional<Vantrel::SaveDataError>& e) {
        if (!self) return op->OnComplete(OperationError{OperationError::Kind::General, "the platform is gone"});
        // storedSaveUnread_ stays set here, so the next write tries the read again. A NotFound
        // does not count as a failure, because an empty slot has nothing to keep.
        if (stored.empty() && e && e->kind != Vantrel::SaveDataError::Kind::NotFound) {
          self->FinishKeepingAside();
          op->OnComplete(self->GeneralError("Save data " + slot + " refused: the stored save could not be read (" +
                                            e->message + ") to keep it aside, so it is not written over."));
          return;
        }
        // The content of the slot is now known, so later writes can skip this read.
        self->storedSaveUnread_ = false;
        if (stored.empty()) {
          self->FinishKeepingAside();
          return write();
        }
        // The flag is already up, so this enters at the search for a free slot, with the waiting
        // write as its follow-up.
        self->KeepSaveAsideFrom(account, std::make_shared<engine::Bytes>(stored), 1, write);
      });
}

// Needs only a signed-in user and no bound data, as it changes nothing. On refusal the operation
// is already complete when it is returned, so callers must allow for that.
std::shared_ptr<Kestrune::AsyncFileExistsOperation> QorvelaPlatformInterface::SaveFileExistsAsync() {
  auto op = std::make_shared<Kestrune::AsyncFileExistsOperation>();
  Permit permit = PermitRead("Failed to check if savegame exists, no user signed in.");
  if (permit.error) {
    op->OnComplete(false, permit.error);
    return op;
  }
  if (!saveDataManager) {
    op->OnComplete(false, GeneralError(std::string("Failed to check if ") + SavegameName +
                                           " exists, failed with general error the service has no save support."));
    return op;
  }
  // The callback holds the operation by shared pointer, so it lives until the answer comes even if
  // the caller drops it.
  saveDataManager->DataExistsAsync(permit.account, SavegameName,
                                   [op](bool exists, const std::optional<Vantrel::SaveDataError>& e) {
                                     op->OnComplete(exists, Convert(e));
                                   });
  return op;
}

// Deleting counts as a write: the slot goes only if its data is bound to the signed-in account, so
// a user who has just switched in cannot delete before loading.
std::shared_ptr<Kestrune::AsyncDeleteFileOperation> QorvelaPlatformInterface::DeleteSlot(Binding binding,
                                                                                         const std::string& slot) {
  auto op = std::make_shared<Kestrune::AsyncDeleteFileOperation>();
  Permit permit = PermitWrite(binding, "Failed to delete " + slot + ", no user signed in.", "Delete " + slot);
  if (permit.error) {
    op->OnComplete(permit.error);
    return op;
  }
  if (!saveDataManager) {
    op->OnComplete(GeneralError("Delete " + slot + " failed with general error the service has no save support."));
    return op;
  }
  saveDataManager->DeleteDataAsync(permit.account, slot, [op, slot](const std::optional<Vantrel::SaveDataError>& e) {
    if (e) PlatformLog::Error("Delete " + slot + " failed with general error " + e->message + ".");
    op->OnComplete(Convert(e));
  });
  return op;
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> QorvelaPlatformInterface::SaveSelectedGameFileToDiskAsync(
    const NewSaveGameFile& saveInfo) {
  return SaveSlot(Binding::SaveGame, SavegameName, saveInfo, PlatformRecords::SaveGameCodec());
}

std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>>
QorvelaPlatformInterface::LoadDefaultSaveGameFileFromDiskAsync() {
  // Passes no maker of defaults, unlike the preferences below, so a missing save is not replaced
  // by a new record.
  return LoadSlot<NewSaveGameFile>(Binding::SaveGame, SavegameName, PlatformRecords::SaveGameCodec(), nullptr);
}

std::shared_ptr<Kestrune::AsyncDeleteFileOperation> QorvelaPlatformInterface::DeleteSaveGameOnDiskAsync() {
  return DeleteSlot(Binding::SaveGame, SavegameName);
}

std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> QorvelaPlatformInterface::LoadGamePrefsFromDiskAsync() {
  // The maker is read at the time of the call, so the preferences code must have set it before the
  // first load.
  return LoadSlot<GamePrefs>(Binding::Prefs, PrefsName, PlatformRecords::PrefsCodec(), PlatformRecords::NewDefaultPrefs());
}

std::shared_ptr<Kestrune::AsyncSaveDataOperation> QorvelaPlatformInterface::SaveGamePrefsToDiskAsync(
    const GamePrefs& prefs) {
  return SaveSlot(Binding::Prefs, PrefsName, prefs, PlatformRecords::PrefsCodec());
}

// ---- end

void QorvelaPlatformInterface::OnDestroy() {
  Release();
  PlatformInterface::OnDestroy();
}

// Undoes StartInitRoutine, and also copes with a set-up that stopped half way, as each part is
// tested on its own.
void QorvelaPlatformInterface::Release() {
  // Must come before the services are disposed: accountManager points at an object the services
  // own and would dangle afterwards.
  if (accountManager) {
    accountManager->AccountAdded().Unsubscribe(addedToken_);
    accountManager->AccountLeft().Unsubscribe(leftToken_);
    accountManager = nullptr;
  }
  // Callbacks still under way test this pointer and stop using the service once it is null.
  saveDataManager = nullptr;
  if (services) {
    services->GamePlatform().OverlayHidden().Unsubscribe(hiddenToken_);
    services->GamePlatform().OverlayShown().Unsubscribe(shownToken_);
    services->Dispose();
    services.reset();
  }
  // Tested apart from services, because a failed build leaves an updater without any services.
  if (serviceUpdater) {
    serviceUpdater->Dispose();
    serviceUpdater.reset();
  }
}
