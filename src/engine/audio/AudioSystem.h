#pragma once
// A silent but faithful model of the audio middleware: it initialises over a
// few updates, loads banks by name from the bank manifest, creates event
// instances by path and runs their timelines (length, loop, markers, beats,
// fade-out) on the frame clock, firing the instances' callbacks from Update.
// Nothing is heard. Calls never throw; they answer a Result and log errors.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioHandles.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/BankManifest.h"
#include "engine/core/Service.h"

namespace engine {
class GameObject;
}

namespace engine::audio {

struct AudioSettings {
  // The bank manifest; empty: no banks until SetManifest.
  std::filesystem::path manifestPath;
  int initUpdates = 2;      // updates until isInitialized()
  int bankLoadUpdates = 2;  // updates a bank spends loading
};

// Fills the attributes of an attached object; false once the object is gone
// (the instance is then detached and keeps its last attributes).
using AttributesProvider = std::function<bool(Attributes3D* attributes)>;

class AudioSystem : public Service {
 public:
  // As a runtime service: the bank manifest of the runtime's content folder
  // (Audio/Banks.json).
  AudioSystem();
  explicit AudioSystem(AudioSettings settings);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void SetManifest(BankManifest manifest);
  const BankManifest& manifest() const;

  // Advances initialisation, bank loads and every instance's timeline by dt
  // seconds of real time, then fires the callbacks that came due.
  void Update(float dtSeconds);
  // The engine's audio phase, after LateUpdate: Update by the frame's real time.
  void OnAfterLateUpdate() override;
  bool isInitialized() const;

  // The settings' bank lists (from the manifest).
  std::vector<std::string> MasterBankNames() const;
  std::vector<std::string> BankNames() const;

  // Starts loading; the bank is Loaded after a few updates. A name that is no
  // bank of the manifest (nor "<master>.strings") answers ErrBankNotFound and
  // the bank reads Error.
  Result LoadBank(std::string_view name);
  LoadingState GetBankLoadingState(std::string_view name) const;
  bool HasBankLoaded(std::string_view name) const;
  bool AnyBankLoading() const;
  // Every bank asked for has loaded (true when none was asked for).
  bool HaveAllBanksLoaded() const;

  // Paths compare without regard to case. A path no loaded bank holds answers
  // ErrEventNotFound and logs an error.
  Result GetEvent(std::string_view path, EventDescription* description) const;
  // GetEvent then createInstance; the instance stays invalid on failure.
  Result CreateInstance(std::string_view path, EventInstance* instance) const;
  Result GetBus(std::string_view path, Bus* bus) const;

  Result SetParameterByName(std::string_view name, float value);
  Result GetParameterByName(std::string_view name, float* value, float* finalValue = nullptr) const;

  // The audio tables of the loaded banks: a voice key (taken unchanged) to a
  // recording. A missing key answers ErrEventNotFound without logging.
  Result GetSoundInfo(std::string_view key, SoundInfo* info) const;
  Result CreateSound(const SoundInfo& info, Sound* sound);
  int liveSoundCount() const;

  // Moves the instance with an object every update.
  Result AttachInstance(const EventInstance& instance, std::uint64_t objectId, AttributesProvider provider);
  // Follows the object's transform (position, forward, up) and the velocity of
  // its rigid body, when it has one, until it is destroyed.
  Result AttachInstanceToGameObject(const EventInstance& instance, GameObject* object);
  Result DetachInstance(const EventInstance& instance);
  // 0 when not attached.
  std::uint64_t GetAttachedObject(const EventInstance& instance) const;

  // Listeners are registered by the object that hears; attributes by index.
  int AddListener(std::uint64_t objectId);
  void RemoveListener(std::uint64_t objectId);
  int numListeners() const;
  std::uint64_t GetListenerObject(int index) const;  // 0 when out of range
  Result SetListenerAttributes(int index, const Attributes3D& attributes);
  Result GetListenerAttributes(int index, Attributes3D* attributes) const;
  // A gain on every instance's final volume; 1 until set.
  void SetListenerVolume(float volume);
  float listenerVolume() const;

  // Live instances (for debug views and tests), in creation order.
  std::vector<EventInstance> Instances() const;

 private:
  std::shared_ptr<detail::State> state_;
};

}  // namespace engine::audio
