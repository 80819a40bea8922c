#pragma once
// platform.json in the data folder: what a real device and service would
// supply (the emulated service's accounts and language, device facts to pose
// as, the desktop save's key material). Read at start, never written by the
// game; command-line overrides are applied on top of it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.h"

namespace engine {

struct PlatformAccount {
  std::string id;     // also the account's save folder name
  std::string name;   // shown to the player
  bool signedIn = true;  // false: signs in when the sign-in prompt is answered
};

// Device facts to pose as; each one left empty keeps the host's value.
struct DeviceOverrides {
  std::optional<int> memoryMB;
  std::optional<int> processorCount;
  std::optional<int> processorMHz;
  std::optional<std::string> processorType;
  std::optional<int> screenWidth;
  std::optional<int> screenHeight;
  std::optional<float> screenDpi;
  std::optional<std::string> model;
  std::optional<std::string> operatingSystem;
  std::optional<std::string> graphicsDevice;
  std::optional<std::string> graphicsVendor;
  std::optional<int> graphicsMemoryMB;
  std::optional<int> sdkLevel;
};

struct PlatformSettings {
  static constexpr std::string_view kFileName = "platform.json";

  // None: the service starts with one default account signed in. An empty
  // list: nobody is signed in.
  std::optional<std::vector<PlatformAccount>> accounts;
  // The service's system language code ("fr-FR"); none: the host's.
  std::optional<std::string> language;
  DeviceOverrides device;
  // The desktop save's key material; none: the game's built-in defaults.
  std::optional<std::string> savePassPhrase;
  std::optional<Bytes> saveSalt;

  // Reads <dataFolder>/platform.json. A missing file gives the defaults
  // silently; a broken file or field is logged and skipped.
  static PlatformSettings Load(const std::filesystem::path& dataFolder);
  // Parses JSON text. No result for text that is not a JSON object; bad
  // fields are skipped and described in problems.
  static std::optional<PlatformSettings> Parse(std::string_view json, std::vector<std::string>* problems = nullptr);

  // A command-line override "key=value" with the file's key paths:
  // "service.language=tr-TR", "service.accounts=alice,bob" (empty: none),
  // "device.memoryMB=3072", "device.model=Phone X" … Key material is
  // settable only in the file, so it never shows in a process list.
  bool ApplyOverride(std::string_view assignment, std::string* error = nullptr);
};

}  // namespace engine
