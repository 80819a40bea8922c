/*
 * Passes the calls of the engine and of tests on to one shared core, which holds all the state.
 * Settings such as the delay or an injected failure change the core directly, while queued work
 * moves on only through OnFrameBegin. Service sets share ownership of the core, so it can outlive
 * this object; the destructor therefore shuts it down and does not count on its being freed.
 */
#include "engine/sdk/StreamingServiceEmulator.h"

#include "engine/sdk/EmulatorCore.h"

namespace engine {

StreamingServiceEmulator::StreamingServiceEmulator() : core_(std::make_shared<sdkdetail::EmulatorCore>()) {}

// A service set the game still holds fails quietly from here on.
StreamingServiceEmulator::~StreamingServiceEmulator() { core_->Shutdown(); }

void StreamingServiceEmulator::Configure(const PlatformSettings& settings, const std::filesystem::path& folder) {
  core_->Configure(settings, folder);
}

void StreamingServiceEmulator::AddAccount(const std::string& id, const std::string& name) { core_->AddAccount(id, name); }
void StreamingServiceEmulator::RemoveAccount(const std::string& id) { core_->RemoveAccount(id); }
void StreamingServiceEmulator::AddWaitingAccount(const std::string& id, const std::string& name) {
  core_->AddWaiting(id, name);
}
void StreamingServiceEmulator::OpenOverlay() { core_->OpenOverlay(); }
void StreamingServiceEmulator::CloseOverlay() { core_->CloseOverlay(); }
void StreamingServiceEmulator::SetCompletionDelay(int frames) { core_->SetDelay(frames); }
void StreamingServiceEmulator::FailNext(Operation operation, Vantrel::SaveDataError error) {
  core_->FailNext(operation, std::move(error));
}
// Seen at once, with no frame in between: the language provider reads this field on every call.
void StreamingServiceEmulator::SetLanguageCode(const std::string& code) { core_->languageCode = code; }

bool StreamingServiceEmulator::IsButtonShown() const { return core_->buttonShown; }
bool StreamingServiceEmulator::IsOverlayShown() const { return core_->overlayShown(); }
std::pair<std::string, std::string> StreamingServiceEmulator::Locale() const { return core_->locale; }
int StreamingServiceEmulator::SignInPromptCount() const { return core_->promptCount(); }
std::size_t StreamingServiceEmulator::PendingCount() const { return core_->PendingCount(); }
std::filesystem::path StreamingServiceEmulator::SlotPath(const std::string& accountId, const std::string& slot) const {
  return core_->SlotPath(accountId, slot);
}

// Drives every queued completion. Until it runs, a request stays in PendingCount and its callback
// is not called.
void StreamingServiceEmulator::OnFrameBegin() { core_->Pump(); }

}  // namespace engine
