#include "engine/sdk/EmulatorCore.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/time/Time.h"

namespace engine::sdkdetail {
namespace {

std::int64_t Now() { return Time::frameCount(); }

// "fr_FR.UTF-8" -> "fr-FR"; "C", "POSIX" or nothing -> "en-US".
std::string HostLanguage() {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* n : names) {
    const char* v = std::getenv(n);
    if (!v || !*v) continue;
    std::string text = v;
    text = text.substr(0, text.find_first_of(".@"));
    if (text == "C" || text == "POSIX" || text.empty()) return "en-US";
    for (char& c : text) {
      if (c == '_') c = '-';
    }
    return text;
  }
  return "en-US";
}

}  // namespace

EmulatorCore::EmulatorCore() {
  languageCode = HostLanguage();
  present_.push_back(std::make_shared<EmulatedAccount>("player", "Player"));
}

void EmulatorCore::Configure(const PlatformSettings& settings, const std::filesystem::path& folder) {
  folder_ = folder;
  languageCode = settings.language.value_or(HostLanguage());
  if (!settings.accounts) return;  // the default account stays
  present_.clear();
  waiting_.clear();
  for (const auto& a : settings.accounts.value()) {
    if (!ValidName(a.id)) {
      Debug::LogError("StreamingServiceEmulator(" + a.id + ") ERROR: not a valid account id");
      continue;
    }
    auto account = std::make_shared<EmulatedAccount>(a.id, a.name.empty() ? a.id : a.name);
    (a.signedIn ? present_ : waiting_).push_back(std::move(account));
  }
}

std::filesystem::path EmulatorCore::Folder() const {
  if (folder_) return *folder_;
  const std::string& persistent = Application::persistentDataPath();
  return std::filesystem::path(persistent.empty() ? Files::DataFolder().string() : persistent) / "service";
}

std::filesystem::path EmulatorCore::SlotPath(const std::string& accountId, const std::string& slot) const {
  return Folder() / accountId / slot;
}

bool EmulatorCore::ValidName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.';
    if (!ok) return false;
  }
  return true;
}

void EmulatorCore::Schedule(std::function<void()> run) {
  pending_.push_back({Now() + delay_, std::move(run)});
}

void EmulatorCore::Pump() {
  if (!alive_) return;
  AnnounceToNewListeners();
  // Most frames nothing is under way.
  if (pending_.empty()) return;
  const std::int64_t now = Now();
  std::vector<Pending> items = std::move(pending_);
  pending_.clear();
  std::vector<Pending> later;
  for (auto& item : items) {
    if (item.due <= now) {
      item.run();
    } else {
      later.push_back(std::move(item));
    }
  }
  // Not yet due first, then what this pass scheduled, keeping request order.
  for (auto& item : pending_) later.push_back(std::move(item));
  pending_ = std::move(later);
}

void EmulatorCore::Shutdown() {
  alive_ = false;
  pending_.clear();
}

std::optional<Vantrel::SaveDataError> EmulatorCore::TakeFailure(Operation op) {
  auto it = failures_.find(op);
  if (it == failures_.end() || it->second.empty()) return std::nullopt;
  Vantrel::SaveDataError e = std::move(it->second.front());
  it->second.pop_front();
  return e;
}

Vantrel::LocalAccountPtr EmulatorCore::Primary() const {
  return present_.empty() ? nullptr : present_.front();
}

bool EmulatorCore::IsPresent(const Vantrel::LocalAccountPtr& account) const {
  for (const auto& a : present_) {
    if (a == account) return true;
  }
  return false;
}

std::vector<std::shared_ptr<Vantrel::ZrwServices>> EmulatorCore::LiveSets() {
  std::vector<std::shared_ptr<Vantrel::ZrwServices>> live;
  std::vector<std::weak_ptr<Vantrel::ZrwServices>> kept;
  for (auto& weak : sets_) {
    if (auto set = weak.lock()) {
      kept.push_back(weak);
      if (set->parts_->Active()) live.push_back(std::move(set));
    }
  }
  sets_ = std::move(kept);
  return live;
}

void EmulatorCore::RaiseAdded(const Vantrel::LocalAccountPtr& account) {
  for (auto& set : LiveSets()) {
    if (set->parts_->announced) set->parts_->accountAdded.Raise(account);
  }
}

void EmulatorCore::RaiseLeft(const Vantrel::LocalAccountPtr& account) {
  for (auto& set : LiveSets()) {
    if (set->parts_->announced) set->parts_->accountLeft.Raise(account);
  }
}

void EmulatorCore::RaiseOverlay(bool shown) {
  for (auto& set : LiveSets()) (shown ? set->parts_->overlayShown : set->parts_->overlayHidden).Raise();
}

// A set hears of the accounts already signed in once it has a listener, on a
// frame after it was built (the game subscribes when the build completes).
void EmulatorCore::AnnounceToNewListeners() {
  // Checked every frame: the lists are only gathered when some set is due.
  const std::int64_t now = Now();
  const bool due = std::any_of(sets_.begin(), sets_.end(), [now](const auto& weak) {
    const auto set = weak.lock();
    return set && set->parts_->Active() && !set->parts_->announced && set->parts_->accountAdded.HasSubscribers() &&
           now > set->parts_->builtFrame;
  });
  if (!due) return;
  for (auto& set : LiveSets()) {
    auto& parts = *set->parts_;
    if (parts.announced || !parts.accountAdded.HasSubscribers() || Now() <= parts.builtFrame) continue;
    parts.announced = true;
    auto accounts = present_;
    for (const auto& a : accounts) parts.accountAdded.Raise(a);
  }
}

void EmulatorCore::AddAccount(const std::string& id, const std::string& name) {
  if (!ValidName(id)) {
    Debug::LogError("StreamingServiceEmulator(" + id + ") ERROR: not a valid account id");
    return;
  }
  auto account = std::make_shared<EmulatedAccount>(id, name.empty() ? id : name);
  Schedule([this, account] {
    for (const auto& a : present_) {
      if (a->Id() == account->Id()) return;  // already signed in
    }
    present_.push_back(account);
    RaiseAdded(account);
  });
}

void EmulatorCore::RemoveAccount(const std::string& id) {
  Schedule([this, id] {
    for (auto it = present_.begin(); it != present_.end(); ++it) {
      if ((*it)->Id() != id) continue;
      Vantrel::LocalAccountPtr gone = *it;
      present_.erase(it);
      RaiseLeft(gone);
      return;
    }
  });
}

void EmulatorCore::AddWaiting(const std::string& id, const std::string& name) {
  if (!ValidName(id)) {
    Debug::LogError("StreamingServiceEmulator(" + id + ") ERROR: not a valid account id");
    return;
  }
  waiting_.push_back(std::make_shared<EmulatedAccount>(id, name.empty() ? id : name));
}

void EmulatorCore::PromptSignIn() {
  ++promptCount_;
  if (promptPending_ || overlayShown_) return;
  promptPending_ = true;
  Schedule([this] {
    overlayShown_ = true;
    RaiseOverlay(true);
    Schedule([this] { AnswerPrompt(); });
  });
}

// The player answers the prompt with a waiting account, if there is one;
// otherwise the overlay stays until closed.
void EmulatorCore::AnswerPrompt() {
  promptPending_ = false;
  if (waiting_.empty() || !overlayShown_) return;
  auto account = waiting_.front();
  waiting_.erase(waiting_.begin());
  present_.push_back(account);
  RaiseAdded(account);
  overlayShown_ = false;
  RaiseOverlay(false);
}

void EmulatorCore::OpenOverlay() {
  Schedule([this] {
    if (overlayShown_) return;
    overlayShown_ = true;
    RaiseOverlay(true);
  });
}

void EmulatorCore::CloseOverlay() {
  Schedule([this] {
    if (!overlayShown_) return;
    overlayShown_ = false;
    RaiseOverlay(false);
  });
}

std::shared_ptr<Vantrel::ZrwServicesBuildOperation> EmulatorCore::Build(bool withSave,
                                                                        std::shared_ptr<bool> updaterDisposed) {
  auto op = std::make_shared<Vantrel::ZrwServicesBuildOperation>();
  std::optional<Vantrel::SaveDataError> injected = TakeFailure(Operation::Build);
  std::weak_ptr<EmulatorCore> self = weak_from_this();
  Schedule([self, op, withSave, injected, updaterDisposed] {
    auto core = self.lock();
    if (!core) return;
    if (injected) {
      Debug::LogError("ZrwServicesBuilder.Build ERROR: " + injected->message);
      op->Finish(nullptr, injected->message);
      return;
    }
    auto parts = std::make_unique<Vantrel::ZrwServices::Parts>();
    parts->core = core;
    parts->updaterDisposed = updaterDisposed;
    parts->withSave = withSave;
    parts->builtFrame = Now();
    Vantrel::ZrwServices::Parts* raw = parts.get();
    std::shared_ptr<Vantrel::ZrwServices> set(new Vantrel::ZrwServices(std::move(parts)));
    raw->self = set;
    core->sets_.push_back(set);
    op->Finish(std::move(set), "");
  });
  return op;
}

}  // namespace engine::sdkdetail
