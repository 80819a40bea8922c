/*
 * Holds one emulated service: the accounts signed in, those waiting for a prompt, the overlay and
 * button state, and the functions queued for a later frame. Schedule fills that queue, and the
 * engine service calls Pump at each frame begin to run what is due. Each service set has a Parts
 * block that shares ownership of the core, while the core points back at its sets only weakly, so
 * the two do not keep each other alive. Parts also holds the events and managers that the game
 * reaches.
 */
#pragma once
// Inside the streaming-service emulation: state and the frame queue shared by
// the engine service and the library's objects. Not for game code.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/PlatformSettings.h"
#include "engine/sdk/StreamingServiceEmulator.h"
#include "engine/sdk/ZrwServices.h"

namespace engine::sdkdetail {

class EmulatedAccount final : public Vantrel::ILocalAccount {
 public:
  EmulatedAccount(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
  const std::string& Id() const override { return id_; }
  const std::string& DisplayName() const override { return name_; }

 private:
  std::string id_;
  std::string name_;
};

// Must be owned by a shared_ptr for shared_from_this to work; the engine service creates it with
// make_shared.
class EmulatorCore : public std::enable_shared_from_this<EmulatorCore> {
 public:
  using Operation = StreamingServiceEmulator::Operation;

  EmulatorCore();

  void Configure(const PlatformSettings& settings, const std::filesystem::path& folder);
  std::filesystem::path Folder() const;
  std::filesystem::path SlotPath(const std::string& accountId, const std::string& slot) const;
  static bool ValidName(const std::string& name);

  // Runs `run` at the first frame begin at least `delay` frames from now.
  void Schedule(std::function<void()> run);
  void Pump();
  std::size_t PendingCount() const { return pending_.size(); }
  // Anything below 1 becomes 1, so SetDelay(0) still leaves a frame between a request and its
  // answer.
  void SetDelay(int frames) { delay_ = frames < 1 ? 1 : frames; }
  void Shutdown();
  bool alive() const { return alive_; }

  std::optional<Vantrel::SaveDataError> TakeFailure(Operation op);
  // Errors queue up per operation in call order: two calls for Load line up two failures and leave
  // Save alone.
  void FailNext(Operation op, Vantrel::SaveDataError error) { failures_[op].push_back(std::move(error)); }

  // Accounts.
  Vantrel::LocalAccountPtr Primary() const;
  bool IsPresent(const Vantrel::LocalAccountPtr& account) const;
  void AddAccount(const std::string& id, const std::string& name);
  void RemoveAccount(const std::string& id);
  void AddWaiting(const std::string& id, const std::string& name);
  void PromptSignIn();
  int promptCount() const { return promptCount_; }

  // Overlay, button, language.
  void OpenOverlay();
  void CloseOverlay();
  bool overlayShown() const { return overlayShown_; }
  bool buttonShown = false;
  std::pair<std::string, std::string> locale;
  std::string languageCode;

  // Service sets.
  std::shared_ptr<Vantrel::ZrwServicesBuildOperation> Build(bool withSave, std::shared_ptr<bool> updaterDisposed);

 private:
  struct Pending {
    std::int64_t due;
    std::function<void()> run;
  };
  std::vector<std::shared_ptr<Vantrel::ZrwServices>> LiveSets();
  void RaiseAdded(const Vantrel::LocalAccountPtr& account);
  void RaiseLeft(const Vantrel::LocalAccountPtr& account);
  void RaiseOverlay(bool shown);
  void AnswerPrompt();
  void AnnounceToNewListeners();

  bool alive_ = true;
  int delay_ = 1;
  std::vector<Pending> pending_;
  std::map<Operation, std::deque<Vantrel::SaveDataError>> failures_;
  std::vector<std::shared_ptr<EmulatedAccount>> present_;
  std::vector<std::shared_ptr<EmulatedAccount>> waiting_;
  std::vector<std::weak_ptr<Vantrel::ZrwServices>> sets_;
  std::optional<std::filesystem::path> folder_;
  bool overlayShown_ = false;
  bool promptPending_ = false;
  int promptCount_ = 0;
};

}  // namespace engine::sdkdetail

// Owned by its ZrwServices. The managers below keep plain references to this block, so it must
// stay at one address for as long as they exist.
struct Vantrel::ZrwServices::Parts {
  std::shared_ptr<engine::sdkdetail::EmulatorCore> core;
  // The updater's own flag, shared and not copied, so disposing or destroying the updater shows
  // here at once. Active reads through it, so it must not be null.
  std::shared_ptr<bool> updaterDisposed;
  // Lets a queued request test whether the set still exists without keeping it alive; a strong
  // pointer here would make the set own itself.
  std::weak_ptr<ZrwServices> self;
  bool withSave = false;
  bool disposed = false;
  bool announced = false;  // the accounts present were told to its first listeners
  std::int64_t builtFrame = 0;
  Event<const LocalAccountPtr&> accountAdded;
  Event<const LocalAccountPtr&> accountLeft;
  Event<> overlayShown;
  Event<> overlayHidden;
  std::unique_ptr<ILocalAccountManager> accounts;
  std::unique_ptr<ISaveDataManager> saveData;
  std::unique_ptr<ILanguageProvider> language;
  std::unique_ptr<IGamePlatform> platform;

  // Callbacks and events reach the game only while this holds.
  bool Active() const { return !disposed && !*updaterDisposed && core->alive(); }
};
