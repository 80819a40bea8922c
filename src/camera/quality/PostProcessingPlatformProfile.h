/*
 * Holds the post-processing profiles of the platform settings and offers them through the selector
 * interface. Reading a set turns each path into a loaded profile, and writing it stores the paths
 * alone. The getters only report what an entry holds, so the fallback to the default is left to
 * the code that selects.
 */
#pragma once
// One post-processing profile per platform graphics setting, each named by
// its resource path; the profiles themselves are the run's shared ones. As a
// file below "Quality/PostProcessing/":
//   {"defaultProfile": "Quality/PostProcessing/Profiles/Apartment",
//    "mobileLowProfile": "Quality/PostProcessing/Profiles/Apartment_Low"}
#include <memory>
#include <string>

#include "camera/quality/QualityProfileSelector.h"
#include "engine/core/Json.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/PostProcessingProfiles.h"

namespace Kestrune {

// The path is kept beside the asset because JsonWrite needs it. Copies of an entry share one
// profile, so a change made through one shows in the others.
struct PostProcessingProfileAsset {
  std::string path;
  std::shared_ptr<engine::PostProcessingProfile> asset;
  const engine::PostProcessingProfile* get() const { return asset.get(); }
};

// Null clears the entry and counts as a successful read. The path goes into a local first, so a
// value that cannot be read returns false and leaves the entry as it was.
inline bool JsonRead(const engine::Json::Value& j, PostProcessingProfileAsset& out) {
  if (engine::Json::IsNull(j)) {
    out = {};
    return true;
  }
  std::string path;
  if (!engine::Json::ReadScalar(j, path)) return false;
  out.path = path;
  // An empty path means an entry without a profile, and the loader is not called for it.
  out.asset = path.empty() ? nullptr : engine::PostProcessingProfiles::Load(path);
  return true;
}
// An entry cleared by null has an empty path and is written as an empty string, which JsonRead
// again turns into no asset.
inline void JsonWrite(engine::Json::Value& j, const PostProcessingProfileAsset& value) {
  engine::Json::WriteScalar(j, std::string_view(value.path));
}

class PostProcessingPlatformProfile : public IQualityProfileSelector<engine::PostProcessingProfile> {
 public:
  PostProcessingProfileAsset defaultProfile, desktopHighProfile, desktopLowProfile, mobileHighProfile,
      mobileMidProfile, mobileLowProfile, xboxOneProfile, xboxOneXProfile, xboxOneX4KProfile, scarlettProfile,
      scarlett4KProfile, switchDockedProfile, switchUndockedProfile, ps4BaseProfile, ps4NeoProfile, ps5Profile;

  using P = engine::PostProcessingProfile;
  // Each getter lends a plain pointer, null for an entry without an asset. The entry's shared
  // pointer holds the profile, so a caller that must outlive the set needs shared ownership of its
  // own.
  const P* DefaultSetting() const override { return defaultProfile.get(); }
  const P* DesktopHigh() const override { return desktopHighProfile.get(); }
  const P* DesktopLow() const override { return desktopLowProfile.get(); }
  const P* MobileHigh() const override { return mobileHighProfile.get(); }
  const P* MobileMid() const override { return mobileMidProfile.get(); }
  const P* MobileLow() const override { return mobileLowProfile.get(); }
  const P* XboxOne() const override { return xboxOneProfile.get(); }
  const P* XboxOneX() const override { return xboxOneXProfile.get(); }
  const P* XboxOneX4K() const override { return xboxOneX4KProfile.get(); }
  const P* Scarlett() const override { return scarlettProfile.get(); }
  const P* Scarlett4K() const override { return scarlett4KProfile.get(); }
  const P* SwitchDocked() const override { return switchDockedProfile.get(); }
  const P* SwitchUndocked() const override { return switchUndockedProfile.get(); }
  const P* Ps4Base() const override { return ps4BaseProfile.get(); }
  const P* Ps4Neo() const override { return ps4NeoProfile.get(); }
  const P* Ps5() const override { return ps5Profile.get(); }
};

// The member names double as the keys in the files, so renaming one breaks existing assets, and a
// new profile member has to be added here as well to be read and written.
ENGINE_JSON_RECORD(PostProcessingPlatformProfile, defaultProfile, desktopHighProfile, desktopLowProfile,
                   mobileHighProfile, mobileMidProfile, mobileLowProfile, xboxOneProfile, xboxOneXProfile,
                   xboxOneX4KProfile, scarlettProfile, scarlett4KProfile, switchDockedProfile, switchUndockedProfile,
                   ps4BaseProfile, ps4NeoProfile, ps5Profile)

// The shared profile the set gives for the platform's current setting (the
// default for a setting without one); none when neither is authored.
std::shared_ptr<engine::PostProcessingProfile> CurrentPostProcessingProfile(const PostProcessingPlatformProfile& set);

}  // namespace Kestrune
