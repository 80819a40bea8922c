#pragma once
// A component that applies, on events only, the settings its profile chooses
// for the room the camera shows and the apartment's light switches: after
// every camera change the scene managers announce, every light switch change
// and every change of the platform's quality.
#include <memory>
#include <utility>
#include <vector>

#include "camera/quality/QualityAsset.h"
#include "camera/quality/QualityProfileSelector.h"
#include "camera/quality/QualitySelectionCondition.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "core/Manager.h"
#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/scene/ComponentRegistry.h"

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

  // Registers the 16 profile fields of a concrete adjuster for scene and
  // template files, each a profile's resource path.
  template <class Derived>
  static engine::ComponentTypeBuilder<Derived>& RegisterProfileFields(engine::ComponentTypeBuilder<Derived>& type) {
    using A = SceneStateQualityLevelAdjuster;
    using Member = QualityAsset<TProfile> Derived::*;
    const std::pair<const char*, QualityAsset<TProfile> A::*> fields[] = {
        {"defaultSetting", &A::defaultSetting}, {"desktopHigh", &A::desktopHigh},   {"desktopLow", &A::desktopLow},
        {"mobileHigh", &A::mobileHigh},         {"mobileMid", &A::mobileMid},       {"mobileLow", &A::mobileLow},
        {"xboxOne", &A::xboxOne},               {"xboxOneX", &A::xboxOneX},         {"xboxOneX4K", &A::xboxOneX4K},
        {"scarlett", &A::scarlett},             {"scarlett4K", &A::scarlett4K},     {"switchDocked", &A::switchDocked},
        {"switchUndocked", &A::switchUndocked}, {"ps4Base", &A::ps4Base},           {"ps4Neo", &A::ps4Neo},
        {"ps5", &A::ps5}};
    for (const auto& [name, member] : fields) type.Field(name, static_cast<Member>(member));
    return type;
  }
};

}  // namespace Kestrune
