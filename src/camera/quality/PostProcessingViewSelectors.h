#pragma once
// The view switches of the cameras with several post-processing views: each
// enables the selector of one view and disables the others, so that exactly
// one applies its profile to the camera. Selectors left unassigned are the
// camera's own, taken in component order (the order of the fields).
#include "camera/quality/PostProcessingProfileSelector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace Kestrune {

// The main camera: apartment or office.
class MainCameraPostProcessingProfileSelector : public engine::Component {
 public:
  engine::Ref<PostProcessingProfileSelector> apartmentSelector;
  engine::Ref<PostProcessingProfileSelector> officeSelector;
  void Awake() override;
  void SetForApartment();
  void SetForOffice();
};

// The main-menu camera: the default view, or the settings pages'.
class MainMenuPostProcessingProfileSelector : public engine::Component {
 public:
  engine::Ref<PostProcessingProfileSelector> defaultSelector;
  engine::Ref<PostProcessingProfileSelector> optionsSelector;
  void Awake() override;
  void SetDefault();
  // The options view applies before the default one lets go.
  void SetForOptions();
};

// The close-up camera: default, peephole or closet.
class SecondaryCameraPostProcessingProfileSelector : public engine::Component {
 public:
  engine::Ref<PostProcessingProfileSelector> defaultSelector;
  engine::Ref<PostProcessingProfileSelector> peepholeSelector;
  engine::Ref<PostProcessingProfileSelector> closetSelector;
  void Awake() override;
  void SetForDefault();
  void SetForPeephole();
  void SetForCloset();
};

}  // namespace Kestrune
