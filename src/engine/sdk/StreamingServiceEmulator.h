#pragma once
// The streaming service, emulated locally behind the platform-services
// library: accounts and language from the platform settings, one folder per
// account holding its save slots, an overlay with shown and hidden events.
// Every request completes on a later frame (OnFrameBegin); tests can add and
// remove accounts, delay completions and make any operation fail.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Service.h"
#include "engine/data/PlatformSettings.h"
#include "engine/sdk/SaveData.h"

namespace engine {

namespace sdkdetail {
class EmulatorCore;
}

class StreamingServiceEmulator : public Service {
 public:
  enum class Operation { Build, DataExists, Save, Load, Delete };

  StreamingServiceEmulator();
  ~StreamingServiceEmulator() override;

  // Accounts and language from the settings; slots under `folder` (one
  // sub-folder per account id). Without a call: one account "player" signed
  // in, the host's language, slots in <data folder>/service.
  void Configure(const PlatformSettings& settings, const std::filesystem::path& folder);

  // Test controls. Account changes and overlay changes reach the game on the
  // next completion frame, like any other callback.
  void AddAccount(const std::string& id, const std::string& name = "");
  void RemoveAccount(const std::string& id);
  // An account that signs in when the sign-in prompt is next answered.
  void AddWaitingAccount(const std::string& id, const std::string& name = "");
  void OpenOverlay();
  void CloseOverlay();
  // Frames from a request to its completion (at least 1).
  void SetCompletionDelay(int frames);
  // The next request of this kind fails with the error instead of running.
  void FailNext(Operation operation, Vantrel::SaveDataError error);
  void SetLanguageCode(const std::string& code);

  // What the game did.
  bool IsButtonShown() const;
  bool IsOverlayShown() const;
  std::pair<std::string, std::string> Locale() const;
  int SignInPromptCount() const;
  std::size_t PendingCount() const;
  std::filesystem::path SlotPath(const std::string& accountId, const std::string& slot) const;

  // Delivers what is due this frame.
  void OnFrameBegin() override;

  // The emulation behind the library's calls; shared so that a service set
  // the game still holds outlives the engine safely.
  const std::shared_ptr<sdkdetail::EmulatorCore>& core() const { return core_; }

 private:
  std::shared_ptr<sdkdetail::EmulatorCore> core_;
};

}  // namespace engine
