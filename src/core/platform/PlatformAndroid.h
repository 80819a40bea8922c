#pragma once
// The Android platform, the one this build creates: classifies the device
// into a quality tier, tells whether it is supported, and gives the service
// its Android builder.
#include "core/platform/PlatformMobile.h"

class PlatformAndroid : public PlatformMobile {
 public:
  static inline int sdkVersion = -1;

  static bool IsDeviceSupported();
  static bool IsSmallScreen();
  static DeviceQuality GetMaxQualityLevel();
  // The tier and the texture limit (-1: leave it) for the device profile.
  static void InitializeDevice(DeviceQuality& quality, int& textureLimit);
  // The score behind the tier (logged by InitializeDevice).
  static int DeviceScore();

 protected:
  Vantrel::ZrwServicesBuilder GetBuilder() override;
  std::string PlatformClassName() const override { return "PlatformAndroid"; }
};
