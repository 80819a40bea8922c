/*
 * Creates the build's one platform and sorts Android devices into quality tiers. InitPlatform puts
 * the component in place and starts it; InitializeDevice turns DeviceScore into a tier for
 * PlatformMobile::InitializeMobileDevice. The support, size and score methods read static device
 * fields which that method fills first, so they are meant to be called after it.
 */
#include "core/platform/PlatformAndroid.h"

#include <algorithm>
#include <cmath>

#include "core/Manager.h"
#include "core/platform/PlatformLog.h"
#include "engine/device/SystemInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

bool PlatformInterface::InitPlatform() {
  if (HasInstance()) {
    PlatformLog::Info("InitPlatform ignored, since we already had a platform instance.");
    return false;
  }
  engine::GameObject* object = engine::GameObject::Create("PlatformInterface");
  if (!object) return false;
  Manager::activePlatform = Manager::ActivePlatform::Mobile;
  // Must precede DefaultPhysicsTimeStep, which asks the instance for its step and would otherwise
  // give the 0.02 fallback.
  UseInstance(object->AddComponent<PlatformAndroid>());
  engine::Time::SetFixedDeltaTime(DefaultPhysicsTimeStep());
  engine::DontDestroyOnLoad(object);
  Instance()->StartInit();
  return true;
}

Vantrel::ZrwServicesBuilder PlatformAndroid::GetBuilder() {
  return Vantrel::ZrwServicesBuilder::ForAndroid(*serviceUpdater).WithSave(true);
}

bool PlatformAndroid::IsDeviceSupported() { return systemMemory >= 2048 && processorCount > 3; }
bool PlatformAndroid::IsSmallScreen() { return deviceScreenInches <= 7.0f; }

PlatformMobile::DeviceQuality PlatformAndroid::GetMaxQualityLevel() {
  const int g = systemMemory / 1024;
  if (g < 3) return DeviceQuality::VeryLow;
  if (g == 3) return DeviceQuality::Low;
  if (g == 4) return DeviceQuality::Mid;
  return DeviceQuality::High;
}

int PlatformAndroid::DeviceScore() {
  const engine::DeviceFacts& facts = engine::SystemInfo::Current();
  const int g = systemMemory / 1024;
  const int mp = static_cast<int>(
      std::nearbyint(static_cast<double>(deviceNativeWidth) * deviceNativeHeight / 1000000.0));
  // Floor keeps slow processors negative: 1900 MHz gives -1, where a plain cast would give 0.
  const int speed = static_cast<int>(std::floor((facts.processorFrequencyMHz - 2000) / 200.0));
  int score = mp + std::max(g - 2, 0) / 2 + speed + processorCount / 4 + std::max(0, sdkVersion - 29) * 2;
  // Memory caps the score at the top of a tier, matching GetMaxQualityLevel. With 4096 MB, 2400 x
  // 1080, 2800 MHz, 8 cores and SDK 33 the sum is 3 + 1 + 4 + 2 + 8 = 18, cut to 11: Mid.
  if (g <= 2)
    score = std::min(score, 4);
  else if (g == 3)
    score = std::min(score, 7);
  else if (g == 4)
    score = std::min(score, 11);
  return score;
}

void PlatformAndroid::InitializeDevice(DeviceQuality& quality, int& textureLimit) {
  sdkVersion = -1;
  const int level = engine::SystemInfo::Current().sdkLevel;
  if (level >= 0) {
    sdkVersion = level;
    PlatformLog::Info("******* SDK Version: " + std::to_string(level));
  } else {
    PlatformLog::Error("Couldn't retrieve android SDK version of device.");
  }
  // Pixel budgets that SetDeviceQualityLevel looks up by tier value, so they are set before it
  // runs.
  MaxPixelsMillions = {2.2f, 1.3f, 0.5f, 0.5f};
  const int score = DeviceScore();
  PlatformLog::Info("******* Android Device Score: " + std::to_string(score));
  textureLimit = -1;
  if (score <= 4) {
    quality = DeviceQuality::VeryLow;
    PlatformLog::Info("******* Android Device assigned very low profile.");
  } else if (score <= 7) {
    quality = DeviceQuality::Low;
    PlatformLog::Info("******* Android Device assigned low profile.");
  } else if (score <= 11) {
    quality = DeviceQuality::Mid;
    PlatformLog::Info("******* Android Device assigned mid profile.");
  } else {
    quality = DeviceQuality::High;
    PlatformLog::Info("******* Android Device assigned high profile.");
  }
}
