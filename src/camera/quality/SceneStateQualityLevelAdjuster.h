#pragma once
// A component that applies, on events only, the settings its profile chooses
// for the room the camera shows and the apartment's light switches: after
// every camera change the scene managers announce, every light switch change
// and every change of the platform's quality.
#include <memory>
#include <vector>

#include "camera/quality/QualityAsset.h"
#include "camera/quality/QualityProfileSelector.h"
#include "camera/quality/QualitySelectionCondition.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "core/Manager.h"
#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}
class Apartment_Manager;
class ApartmentAlone_Manager;
class Obj_Properties_Class;
class PlatformInterface;

namespace Kestrune {

// What every adjuster shares, whatever it applies.
class SceneStateQualityAdjusterBase : public engine::Component {
 public:
  using Location = Manager::currentLocation;

  engine::Ref<Apartment_Manager> apartmentManager;
  engine::Ref<ApartmentAlone_Manager> apartmentAloneManager;
  engine::Ref<Manager> manager;
  // The camera last announced is the head camera.
  bool secondaryCameraState = false;
  // The room last announced by a camera change.
  Location lastLocation = Location::Bathroom;

  // The creation step: finds the scene managers and the hub, and follows
  // their events and the platform's (never twice).
  void Awake() override;
  void OnDestroy() override;

  // Chooses the settings for the location and applies them.
  virtual void UpdateQuality(Location location) = 0;
  bool ProfileConditionMatches(const QualitySelectionCondition& condition, Location location) const;
  static bool TestLocation(Room filter, Location testLocation, Location cameraLocation);

  void OnCameraStateChanged(Location location, engine::Camera* camera);
  void OnLightStateChanged(Obj_Properties_Class* lightSwitch);
  void OnQualityChanged(PlatformGraphicsSetting setting);

 private:
  void Unsubscribe();
  bool LightSwitchState(Location location) const;

  engine::Ref<PlatformInterface> platform_;
  // The managers subscribed to, kept apart from the fields so that the
  // tokens always go back to the event they came from.
  engine::Ref<Apartment_Manager> subscribedApartment_;
  engine::Ref<ApartmentAlone_Manager> subscribedAlone_;
  engine::Event<>::Token apartmentCameraToken_ = 0, apartmentSwitchToken_ = 0, aloneCameraToken_ = 0,
                         qualityToken_ = 0;
};

// TProfile is an ISceneStateQualityProfile of TState and TStateConditionsPair;
// the 16 fields hold one profile per platform graphics setting.
template <class TProfile, class TState, class TStateConditionsPair>
class SceneStateQualityLevelAdjuster : public SceneStateQualityAdjusterBase, public IQualityProfileSelector<TProfile> {
 public:
  KESTRUNE_QUALITY_SELECTOR_FIELDS(TProfile)

  // Applies one settings asset.
  virtual void AdjustQuality(const TState& state) = 0;

  void UpdateQuality(Location location) final {
    if (const TState* state = SelectAppropriateQuality(location)) AdjustQuality(*state);
  }

  // The first pair whose criteria match, else the profile's default; none
  // without any profile for the setting.
  const TState* SelectAppropriateQuality(Location location) const {
    const TProfile* profile = QualityProfileSelectorExtensions::GetProfile<TProfile>(*this);
    if (!profile) return nullptr;
    for (const TStateConditionsPair& pair : profile->Settings()) {
      if (!ProfileConditionMatches(pair.criteria, location)) continue;
      if (const TState* chosen = pair.setting.get()) return chosen;
      break;
    }
    return profile->Default();
  }

  // Registers the 16 profile fields for scene and template files.
  template <class Registration>
  static Registration& RegisterProfileFields(Registration& registration) {
    using A = SceneStateQualityLevelAdjuster;
    return registration.Field("defaultSetting", &A::defaultSetting)
        .Field("desktopHigh", &A::desktopHigh)
        .Field("desktopLow", &A::desktopLow)
        .Field("mobileHigh", &A::mobileHigh)
        .Field("mobileMid", &A::mobileMid)
        .Field("mobileLow", &A::mobileLow)
        .Field("xboxOne", &A::xboxOne)
        .Field("xboxOneX", &A::xboxOneX)
        .Field("xboxOneX4K", &A::xboxOneX4K)
        .Field("scarlett", &A::scarlett)
        .Field("scarlett4K", &A::scarlett4K)
        .Field("switchDocked", &A::switchDocked)
        .Field("switchUndocked", &A::switchUndocked)
        .Field("ps4Base", &A::ps4Base)
        .Field("ps4Neo", &A::ps4Neo)
        .Field("ps5", &A::ps5);
  }
};

}  // namespace Kestrune
