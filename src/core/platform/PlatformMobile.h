#pragma once
// The mobile layer: profiles the device once when the application has loaded
// (memory, processors, screen size and density), sets vertical sync, the
// frame-rate target and a quality tier with its render resolution cap and
// engine quality settings, and converts between inches and pixels for the
// touch gestures. The profile lives in statics for the whole process.
#include <array>
#include <functional>
#include <string>

#include "core/platform/QorvelaPlatformInterface.h"

// The engine quality settings a tier asks for.
struct MobileQualitySettings {
  enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
  enum class ShadowResolution { Low, Medium, High, VeryHigh };
  enum class ShadowQuality { Disable, HardOnly, All };

  int graphicsTier = 3;  // 1 lowest to 3 highest
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::ForceEnable;
  bool realtimeReflectionProbes = true;
  int pixelLightCount = 4;
  ShadowResolution shadowResolution = ShadowResolution::High;
  ShadowQuality shadows = ShadowQuality::All;
  int masterTextureLimit = 0;  // 0 full size, 1 half, 2 quarter

  friend bool operator==(const MobileQualitySettings&, const MobileQualitySettings&) = default;
};

class PlatformMobile : public QorvelaPlatformInterface {
 public:
  enum class DeviceQuality { High = 0, Mid = 1, Low = 2, VeryLow = 3 };

  static constexpr int DefaultClampResolutionMultiple = 4;
  static constexpr int DefaultMobileDPI = 350;
  static constexpr float MinMobileDeviceInches = 4.0f;
  static constexpr float MaxMobileDeviceInches = 13.0f;

  static inline int systemMemory = 0;  // MB, rounded up to whole GB
  static inline int deviceNativeWidth = 0;
  static inline int deviceNativeHeight = 0;
  static inline int processorCount = 0;
  static inline float processorGhz = 0;  // MHz / 1024
  static inline float deviceScreenInches = 0;
  static inline float normalizedDeviceScreenSize = 0;
  static inline int activeScreenDPI = DefaultMobileDPI;
  // Pixel budget per tier in units of 1024 x 1024 pixels.
  static inline std::array<float, 4> MaxPixelsMillions = {3, 2, 1, 1};
  // The engine quality settings in force (the renderer reads them).
  static inline MobileQualitySettings qualitySettings;
  // Recomputes the cameras' letterboxed viewports after a resolution change.
  static std::function<void()>& LetterboxChanged();

  static DeviceQuality CurrentDeviceQuality() { return currentDeviceQuality_; }
  static void SetCurrentDeviceQuality(DeviceQuality quality) { currentDeviceQuality_ = quality; }
  static int SystemMemoryMB() { return systemMemory; }
  static int NumProcessors() { return processorCount; }
  static float ProcessorSpeed() { return processorGhz; }
  static float DeviceScreenSize() { return deviceScreenInches; }
  static float NormalizedDeviceScreenSize() { return normalizedDeviceScreenSize; }
  static int DeviceScreenDPI() { return activeScreenDPI; }

  void StartInit() override;
  void AwardAchievement(const std::string&) override {}
  PlatformGraphicsSetting GetPlatformGraphicsSetting() const override;
  std::string GetLogFolder() const override;
  std::string GetScreenshotFolder() const override;
  std::string GetGraphImportFolder() const override;
  void CreateLogFile(const NewSaveGameFile*) override {}

  // A new tier: applied, then QualityLevelChanged with its setting; nothing
  // when it is the tier in force.
  void SetNewQualityLevel(DeviceQuality quality);
  static void SetDeviceQualityLevel(DeviceQuality quality);
  static void SetDefaultQuality();
  static void InitializeMobileDevice();
  // Lowers the screen to at most this height, both sides multiples of
  // `multiple`; false when the height is not below the native one.
  static bool SetDeviceResolution(float maximumHeight, int multiple);
  static float PixelsToInches(float pixels);
  static int InchesToPixels(float inches);
  static bool IsDeviceSupported();
  static bool IsSmallScreen();
  static DeviceQuality MaxQualityLevel();
  static void LogDeviceInfo();
  static const char* QualityName(DeviceQuality quality);

 private:
  static inline DeviceQuality currentDeviceQuality_ = DeviceQuality::High;
};
