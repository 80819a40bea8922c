#pragma once
// The platform-services library's service set for the streaming service:
// built by ZrwServicesBuilder over frames, it hands out the save-data
// manager, the local account manager, the language provider and the game
// platform (overlay button, locale, overlay events). Here it talks to the
// local emulation (engine::StreamingServiceEmulator) of the running engine.
#include <memory>
#include <string>
#include <utility>

#include "engine/sdk/Accounts.h"
#include "engine/sdk/Event.h"
#include "engine/sdk/SaveData.h"
#include "engine/time/AsyncOperation.h"

namespace engine::sdkdetail {
class EmulatorCore;
}

namespace Vantrel {

class ILanguageProvider {
 public:
  virtual ~ILanguageProvider() = default;
  // The system language code, such as "en-US" or "tr-TR".
  virtual std::string GetLanguageCode() const = 0;
};

class IGamePlatform {
 public:
  virtual ~IGamePlatform() = default;
  virtual void ShowQorvelaButton() = 0;
  virtual void HideQorvelaButton() = 0;
  virtual void SetLocale(const std::string& language, const std::string& country) = 0;
  // The service's overlay opened or closed (sign-in prompt, overlay button).
  virtual Event<>& OverlayShown() = 0;
  virtual Event<>& OverlayHidden() = 0;
};

// Carries the service's callbacks to the main thread: the engine pumps it
// once per frame. Disposing it stops every delivery.
class ServiceUpdater {
 public:
  ServiceUpdater() = default;
  ~ServiceUpdater() { *disposed_ = true; }
  ServiceUpdater(const ServiceUpdater&) = delete;
  ServiceUpdater& operator=(const ServiceUpdater&) = delete;

  void Dispose() { *disposed_ = true; }
  bool IsDisposed() const { return *disposed_; }
  // Shared with the service sets it serves, so they notice its end.
  const std::shared_ptr<bool>& disposedFlag() const { return disposed_; }

 private:
  std::shared_ptr<bool> disposed_ = std::make_shared<bool>(false);
};

class ZrwServices {
 public:
  ~ZrwServices();
  ZrwServices(const ZrwServices&) = delete;
  ZrwServices& operator=(const ZrwServices&) = delete;

  // None when the set was built without save support.
  ISaveDataManager* SaveDataManager();
  ILocalAccountManager& LocalAccountManager();
  ILanguageProvider& LanguageProvider();
  IGamePlatform& GamePlatform();

  // Ends the set: pending callbacks are dropped, events cleared, later
  // requests fail.
  void Dispose();
  bool IsDisposed() const;

  struct Parts;  // the emulated managers

 private:
  friend class engine::sdkdetail::EmulatorCore;
  explicit ZrwServices(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// The awaitable result of Build: in a step routine co_await it as an
// engine::AsyncOperation& (or poll isDone), then read Result() (none, with
// Error(), when the set-up failed).
class ZrwServicesBuildOperation : public engine::AsyncOperation {
 public:
  std::shared_ptr<ZrwServices> Result() const { return result_; }
  const std::string& Error() const { return error_; }

  void Finish(std::shared_ptr<ZrwServices> result, std::string error) {
    result_ = std::move(result);
    error_ = std::move(error);
    Complete();
  }

 private:
  std::shared_ptr<ZrwServices> result_;
  std::string error_;
};

class ZrwServicesBuilder {
 public:
  static ZrwServicesBuilder ForAndroid(ServiceUpdater& updater);
  ZrwServicesBuilder& WithSave(bool enabled);
  // Starts the set-up; it completes on a later frame.
  std::shared_ptr<ZrwServicesBuildOperation> Build();

 private:
  explicit ZrwServicesBuilder(ServiceUpdater& updater) : updater_(&updater) {}
  ServiceUpdater* updater_;
  bool withSave_ = false;
};

}  // namespace Vantrel
