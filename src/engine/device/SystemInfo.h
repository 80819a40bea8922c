#pragma once
// Device facts: memory, processors, screen, OS and model, read from the host
// (/proc, sysconf, SDL when video is up) and overridable by the platform
// settings, so a run can pose as any phone.
#include <string>

#include "engine/data/PlatformSettings.h"

namespace engine {

struct DeviceFacts {
  int systemMemoryMB = 0;
  int processorCount = 0;
  int processorFrequencyMHz = 0;
  std::string processorType;
  int screenWidth = 0;   // 0: unknown (no display)
  int screenHeight = 0;
  float screenDpi = 0;   // 0: not reported
  std::string operatingSystem;
  std::string deviceModel;
  std::string graphicsDeviceName;
  std::string graphicsDeviceVendor;
  int graphicsMemoryMB = 0;
  int sdkLevel = -1;     // the mobile OS's API level; -1: none (a desktop)
};

namespace SystemInfo {

DeviceFacts ReadHost();
DeviceFacts WithOverrides(DeviceFacts facts, const DeviceOverrides& overrides);

// The facts in force: the host's (read once) with the configured overrides.
const DeviceFacts& Current();
void Configure(const DeviceOverrides& overrides);
// Back to the host's facts with no overrides.
void Reset();

// The user this process runs as.
std::string UserName();

}  // namespace SystemInfo
}  // namespace engine
