#pragma once
// A timed light of the level: it fades from its start to its end intensity
// between two events of the loop's world time. Registers itself with the hub
// when created.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Light;
}
namespace Kestrune::Lights {
class LightQualityAdjuster;
}

class Light_Controller : public engine::Component {
 public:
  // Seconds of world time at which the loop's events happen.
  enum class EventsTiming {
    Start = 0,
    StormFar = 100,
    SongStart = 230,
    CopEnterHouse = 270,
    NadiaCall = 272,
    StormStarts = 285,
    BigThunder = 360,
    PoliceArrival = 510,
    ScaledApartmentLoopTime = 600,
    OfficeLoopTime = -120
  };

  EventsTiming startTiming = EventsTiming::Start;
  EventsTiming endTiming = EventsTiming::Start;
  float startIntensity = 1.0f;
  float endIntensity = 1.0f;
  engine::Ref<engine::Light> lightComponent;
  engine::Ref<Kestrune::Lights::LightQualityAdjuster> qualityAdjuster;

  void Awake() override;
  void OnEnable() override;
  void Update() override { IntensityUpdate(); }
  // Takes the light and its adjuster, then resets; false without a light.
  bool InitializeLight();
  // On, at its start intensity, as at world time 0.
  void ResetLight();
  // The intensity the light has at that world time.
  void UpdateIntensity(float worldTime, engine::Light* light);
  // 0 or less switches the light off.
  void SetFixedIntensity(float intensity);
  // UpdateIntensity at the world clock's time.
  void IntensityUpdate();

 private:
  void SetLightOn(bool on);
};
