/*
 * Measures the device, picks a quality tier and applies it to resolution, density and quality
 * settings. InitializeMobileDevice runs the whole chain: it fills the static device fields, lets
 * PlatformAndroid choose the tier, then calls SetDeviceQualityLevel, which may lower the
 * resolution through SetDeviceResolution. SetNewQualityLevel changes the tier later and also
 * raises the quality event. The native size stays as measured, while activeScreenDPI is scaled
 * along with the resolution.
 */
#include "core/platform/PlatformMobile.h"

#include <algorithm>
#include <cmath>

#include "core/Manager.h"
#include "core/platform/PlatformAndroid.h"
#include "core/platform/PlatformLog.h"
#include "core/platform/PlatformPaths.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/rendering/Screen.h"

namespace {

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

// The density the screen reports, whole, or the default when it reports none.
int ReportedDpi() {
  const float dpi = engine::SystemInfo::Current().screenDpi;
  return dpi > 0 ? static_cast<int>(dpi) : PlatformMobile::DefaultMobileDPI;
}

MobileQualitySettings TierSettings(PlatformMobile::DeviceQuality quality) {
  using Q = PlatformMobile::DeviceQuality;
  using S = MobileQualitySettings;
  switch (quality) {
    case Q::High:
      return {3, S::AnisotropicFiltering::ForceEnable, true, 4, S::ShadowResolution::High, S::ShadowQuality::All, 0};
    case Q::Mid:
      return {2, S::AnisotropicFiltering::Enable, false, 2, S::ShadowResolution::Medium, S::ShadowQuality::HardOnly, 0};
    case Q::Low:
      return {1, S::AnisotropicFiltering::Disable, false, 1, S::ShadowResolution::Low, S::ShadowQuality::HardOnly, 1};
    case Q::VeryLow:
      break;
  }
  // Reached by VeryLow and by a value outside the enum.
  return {1, S::AnisotropicFiltering::Disable, false, 1, S::ShadowResolution::Low, S::ShadowQuality::Disable, 2};
}

std::string Text(float value) {
  std::string s = std::to_string(value);
  // The point stops the trimming: "2.500000" becomes "2.5", and "100.000000" becomes "100." and
  // then "100".
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// One slot, not a list: assigning a callback replaces the one before. It may be empty, so it is
// tested before the call.
std::function<void()>& PlatformMobile::LetterboxChanged() {
  static std::function<void()> changed;
  return changed;
}

const char* PlatformMobile::QualityName(DeviceQuality quality) {
  switch (quality) {
    case DeviceQuality::High: return "High";
    case DeviceQuality::Mid: return "Mid";
    case DeviceQuality::Low: return "Low";
    case DeviceQuality::VeryLow: return "VeryLow";
  }
  return "High";
}

void PlatformMobile::StartInit() {
  QorvelaPlatformInterface::StartInit();
  PlatformLog::Info("******* Used Resolution: " + std::to_string(engine::Screen::width()) + " x " +
                    std::to_string(engine::Screen::height()));
  PlatformLog::Info("******* Base DPI: " + Text(engine::SystemInfo::Current().screenDpi) +
                    "   Used DPI: " + std::to_string(activeScreenDPI));
  PlatformLog::Info("******* Used Master Texture Limit: " + std::to_string(qualitySettings.masterTextureLimit));
}

PlatformGraphicsSetting PlatformMobile::GetPlatformGraphicsSetting() const {
  switch (currentDeviceQuality_) {
    case DeviceQuality::Mid: return PlatformGraphicsSetting::MobileMid;
    // Two tiers share one setting, so a move between them raises the event with the same value.
    case DeviceQuality::Low:
    case DeviceQuality::VeryLow: return PlatformGraphicsSetting::MobileLow;
    default: return PlatformGraphicsSetting::MobileHigh;
  }
}

std::string PlatformMobile::GetLogFolder() const { return PlatformPaths::PersistentDataPath() + "/Logs"; }
std::string PlatformMobile::GetScreenshotFolder() const { return PlatformPaths::PersistentDataPath() + "/screenshots"; }
std::string PlatformMobile::GetGraphImportFolder() const {
  return PlatformPaths::PersistentDataPath() + "/../GraphImport";
}

void PlatformMobile::SetNewQualityLevel(DeviceQuality quality) {
  if (quality == currentDeviceQuality_) return;
  SetDeviceQualityLevel(quality);
  // Raised last, when tier, resolution and settings are already in place for the handlers.
  OnQualityLevelChanged(GetPlatformGraphicsSetting());
}

// Runs the detection afresh, which also overwrites the tier in the current preferences; unlike
// SetNewQualityLevel it raises no quality event.
void PlatformMobile::SetDefaultQuality() { InitializeMobileDevice(); }

void PlatformMobile::InitializeMobileDevice() {
  const engine::DeviceFacts& facts = engine::SystemInfo::Current();
  // Rounds up to whole gigabytes, since devices report a little less than is fitted: 3700 MB
  // becomes 4096. The tier limits divide by 1024 and would otherwise count 3.
  systemMemory = static_cast<int>(std::ceil(facts.systemMemoryMB / 1024.0)) * 1024;
  processorCount = facts.processorCount;
  processorGhz = static_cast<float>(facts.processorFrequencyMHz) / 1024.0f;
  // Both sides or neither, so a reported width is never paired with a height from the screen.
  const bool posed = facts.screenWidth > 0 && facts.screenHeight > 0;
  deviceNativeWidth = posed ? facts.screenWidth : engine::Screen::width();
  deviceNativeHeight = posed ? facts.screenHeight : engine::Screen::height();

  // Back to the reported density first: an earlier tier may have scaled it, and native pixels must
  // be divided by native density. 2400 x 1080 at 400 gives 6 by 2.7 inches, a diagonal of about
  // 6.58.
  activeScreenDPI = ReportedDpi();
  const double w = static_cast<double>(deviceNativeWidth) / activeScreenDPI;
  const double h = static_cast<double>(deviceNativeHeight) / activeScreenDPI;
  deviceScreenInches = static_cast<float>(std::sqrt(w * w + h * h));
  normalizedDeviceScreenSize = std::clamp((deviceScreenInches - MinMobileDeviceInches) /
                                              (MaxMobileDeviceInches - MinMobileDeviceInches),
                                          0.0f, 1.0f);
  // Needs the fields above; the density it prints is still the unscaled one.
  LogDeviceInfo();

  DeviceQuality quality = DeviceQuality::High;
  int textureLimit = -1;
  PlatformAndroid::InitializeDevice(quality, textureLimit);
  PlatformLog::Info("******* *************** ********");

  engine::Application::SetVSyncCount(2);
  engine::Application::SetTargetFrameRate(30);
  if (textureLimit > 0) qualitySettings.masterTextureLimit = textureLimit;

  SetDeviceQualityLevel(quality);
  if (Manager::currentGamePrefs) Manager::currentGamePrefs->qualityLevel = static_cast<int>(quality);
}

void PlatformMobile::SetDeviceQualityLevel(DeviceQuality quality) {
  currentDeviceQuality_ = quality;
  PlatformLog::Info(std::string("******* Device Quality Set to: ") + QualityName(quality));

  // The entry counts units of 1024 x 1024 pixels: 1.3 allows 1363148. Against 2400 x 1080 =
  // 2592000 the side factor is the square root of 0.526, about 0.725, so the height limit is about
  // 783.
  const double budget = std::trunc(static_cast<double>(MaxPixelsMillions[static_cast<int>(quality)]) * 1024 * 1024);
  const double native = static_cast<double>(deviceNativeWidth) * deviceNativeHeight;
  if (budget < native) {
    const double s = std::sqrt(budget / native);
    const double maximumHeight = s * deviceNativeHeight;
    if (maximumHeight > 0) {
      SetDeviceResolution(static_cast<float>(maximumHeight), DefaultClampResolutionMultiple);
      // Scaled from the reported density, not the current one, so repeated changes do not add up.
      // With a factor of 0.725, 400 becomes 290.
      activeScreenDPI = Nearest(s * ReportedDpi());
      PlatformLog::Info("******* Device Screen DPI is now: " + std::to_string(activeScreenDPI));
    }
  }
  qualitySettings = TierSettings(quality);
}

bool PlatformMobile::SetDeviceResolution(float maximumHeight, int multiple) {
  // A limit at or above the native height changes nothing; the other tests keep the divisions
  // below from dividing by zero.
  if (maximumHeight >= static_cast<float>(deviceNativeHeight) || multiple <= 0 || deviceNativeHeight <= 0) return false;
  // Rounds to the nearest multiple, so the height can end slightly above the limit: 783.2 with a
  // multiple of 8 gives 784. The width then follows from the rounded height, 1744 for 2400 x 1080,
  // to keep the aspect ratio close.
  const int h = multiple * Nearest(maximumHeight / multiple);
  const int w = multiple * Nearest(static_cast<double>(deviceNativeWidth) / deviceNativeHeight * h / multiple);
  engine::Screen::SetResolution(w, h);
  if (LetterboxChanged()) LetterboxChanged()();
  PlatformLog::Info("******* New Resolution Set: " + std::to_string(w) + " x " + std::to_string(h));
  return true;
}

// Pixels here are those of the current resolution: with the density at 290, 145 pixels are half an
// inch, so physical sizes hold after scaling.
float PlatformMobile::PixelsToInches(float pixels) { return pixels / static_cast<float>(activeScreenDPI); }
int PlatformMobile::InchesToPixels(float inches) { return Nearest(static_cast<double>(activeScreenDPI) * inches); }

bool PlatformMobile::IsDeviceSupported() { return PlatformAndroid::IsDeviceSupported(); }
bool PlatformMobile::IsSmallScreen() { return PlatformAndroid::IsSmallScreen(); }
PlatformMobile::DeviceQuality PlatformMobile::MaxQualityLevel() { return PlatformAndroid::GetMaxQualityLevel(); }

void PlatformMobile::LogDeviceInfo() {
  const engine::DeviceFacts& facts = engine::SystemInfo::Current();
  const auto line = [](const std::string& text) { PlatformLog::Info(text); };
  line("******* *************** ********");
  line("*******   DEVICE INFO   ********");
  line("******* *************** ********");
  line("******* Device Model: " + facts.deviceModel);
  line("******* Operating System: " + facts.operatingSystem);
  line("******* Graphics Device: " + facts.graphicsDeviceName);
  line("******* Graphics Vendor: " + facts.graphicsDeviceVendor);
  line("******* Processor Count: " + std::to_string(processorCount));
  line("******* Processor Speed: " + Text(processorGhz));
  line("******* Processor Type: " + facts.processorType);
  line(std::string("******* Small Screen: ") + (IsSmallScreen() ? "True" : "False"));
  line("******* RAM: " + std::to_string(systemMemory));
  line("******* VRAM: " + std::to_string(facts.graphicsMemoryMB));
  line("******* Native Resolution: " + std::to_string(deviceNativeWidth) + " x " + std::to_string(deviceNativeHeight));
  // A height of zero prints 0 instead of dividing.
  line("******* Aspect Ratio: " +
       Text(deviceNativeHeight > 0 ? static_cast<float>(deviceNativeWidth) / deviceNativeHeight : 0.0f));
  line("******* DPI: " + std::to_string(activeScreenDPI));
  line("******* Screen Size Inches: " + Text(deviceScreenInches));
  line("******* Language: " + Manager::currentLanguageCulture);
}
