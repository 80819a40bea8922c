#pragma once
// One authored value per platform graphics setting, and the choice of the one
// for the setting in force, with the consoles' fallbacks.
#include "core/platform/PlatformInterface.h"

namespace Kestrune {

// Each property is the value authored for that setting, or null.
template <class T>
class IQualityProfileSelector {
 public:
  virtual ~IQualityProfileSelector() = default;
  virtual const T* DefaultSetting() const = 0;
  virtual const T* DesktopHigh() const = 0;
  virtual const T* DesktopLow() const = 0;
  virtual const T* MobileHigh() const = 0;
  virtual const T* MobileMid() const = 0;
  virtual const T* MobileLow() const = 0;
  virtual const T* XboxOne() const = 0;
  virtual const T* XboxOneX() const = 0;
  virtual const T* XboxOneX4K() const = 0;
  virtual const T* Scarlett() const = 0;
  virtual const T* Scarlett4K() const = 0;
  virtual const T* SwitchDocked() const = 0;
  virtual const T* SwitchUndocked() const = 0;
  virtual const T* Ps4Base() const = 0;
  virtual const T* Ps4Neo() const = 0;
  virtual const T* Ps5() const = 0;
};

namespace QualityProfileSelectorExtensions {

// The value for the given setting; an unset one falls back to the default.
template <class T>
const T* GetProfile(const IQualityProfileSelector<T>& selector, PlatformGraphicsSetting setting) {
  using S = PlatformGraphicsSetting;
  const T* found = nullptr;
  switch (setting) {
    case S::DesktopHigh: found = selector.DesktopHigh(); break;
    case S::DesktopLow: found = selector.DesktopLow(); break;
    case S::MobileHigh: found = selector.MobileHigh(); break;
    case S::MobileMid: found = selector.MobileMid(); break;
    case S::MobileLow: found = selector.MobileLow(); break;
    case S::XboxOne: found = selector.XboxOne(); break;
    case S::XboxOneX: found = selector.XboxOneX(); break;
    case S::XboxOneX4K: found = selector.XboxOneX4K(); break;
    case S::Scarlett: found = selector.Scarlett(); break;
    case S::Scarlett4K: found = selector.Scarlett4K(); break;
    case S::SwitchDocked: found = selector.SwitchDocked(); break;
    case S::SwitchUndocked: found = selector.SwitchUndocked(); break;
    // The newer consoles fall back to their nearest older kin.
    case S::Ps4Base: found = selector.Ps4Base() ? selector.Ps4Base() : selector.XboxOne(); break;
    case S::Ps4Neo: found = selector.Ps4Neo() ? selector.Ps4Neo() : selector.XboxOneX(); break;
    case S::Ps5: found = selector.Ps5() ? selector.Ps5() : selector.Scarlett4K(); break;
    case S::Default:
    default: break;
  }
  return found ? found : selector.DefaultSetting();
}

// The value for the platform's current graphics setting.
template <class T>
const T* GetProfile(const IQualityProfileSelector<T>& selector) {
  return GetProfile(selector, PlatformInterface::GetGraphicsSetting());
}

}  // namespace QualityProfileSelectorExtensions

// The 16 authored values as fields named after the properties, for the
// selectors that keep them as quality assets.
#define KESTRUNE_QUALITY_SELECTOR_FIELDS(T)                                         \
  QualityAsset<T> defaultSetting, desktopHigh, desktopLow, mobileHigh, mobileMid,   \
      mobileLow, xboxOne, xboxOneX, xboxOneX4K, scarlett, scarlett4K, switchDocked, \
      switchUndocked, ps4Base, ps4Neo, ps5;                                         \
  const T* DefaultSetting() const override { return defaultSetting.get(); }        \
  const T* DesktopHigh() const override { return desktopHigh.get(); }              \
  const T* DesktopLow() const override { return desktopLow.get(); }                \
  const T* MobileHigh() const override { return mobileHigh.get(); }                \
  const T* MobileMid() const override { return mobileMid.get(); }                  \
  const T* MobileLow() const override { return mobileLow.get(); }                  \
  const T* XboxOne() const override { return xboxOne.get(); }                      \
  const T* XboxOneX() const override { return xboxOneX.get(); }                    \
  const T* XboxOneX4K() const override { return xboxOneX4K.get(); }                \
  const T* Scarlett() const override { return scarlett.get(); }                    \
  const T* Scarlett4K() const override { return scarlett4K.get(); }                \
  const T* SwitchDocked() const override { return switchDocked.get(); }            \
  const T* SwitchUndocked() const override { return switchUndocked.get(); }        \
  const T* Ps4Base() const override { return ps4Base.get(); }                      \
  const T* Ps4Neo() const override { return ps4Neo.get(); }                        \
  const T* Ps5() const override { return ps5.get(); }

}  // namespace Kestrune
