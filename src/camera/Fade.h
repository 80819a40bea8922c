#pragma once
// The full-screen fade: one plane in front of every camera, whose alpha runs
// from the scene to opaque and back over a duration of frame time. The plane's
// alpha is the fade's state; callers poll it for the exact end values 0 and 1.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Image;
}

class Fade : public engine::Component {
 public:
  enum class FadeType { None = 0, FadeToOpaque = 1, FadeToScene = 2, FadeToOpaqueEndDay = 3 };
  enum class FadePlaneStatus { Opaque = 0, Transparent = 1, Black = 2, White = 3 };

  // The registered fade; null until one is initialised.
  static Fade* use;

  // The authored canvas with the full-screen image.
  std::string canvasFadePrefab;
  engine::Ref<engine::ui::Image> fadeImage;
  bool isFading = false;
  float totalFadeTime = 0.0f;
  // Progress of the running fade, 0 to 1.
  float currentFadeTime = 0.0f;
  float fadeStart = 0.0f;
  float fadeEnd = 0.0f;
  // The end-of-day lock: while set, new fades are refused.
  bool isRestartFade = false;
  FadeType targetFade = FadeType::None;

  // Creates the fade canvas and registers this fade (warns when one already is).
  void InitializeFade();
  // Fades from the current alpha to opaque (or to the scene) over `seconds`.
  void Alpha(FadeType type, float seconds);
  // Sets alpha or colour at once and lifts the end-of-day lock; a running fade goes on.
  void SetFadePlane(FadePlaneStatus status);
  // Sets the alpha at once, leaving the running fade alone.
  void ForceFadeAlpha(float alpha);
  // Transparent at once, no fade running.
  void ImmediatelyStopFade();
  void ResetFadeValues();
  // One step of the running fade.
  void FadeUpdate();

  // The plane's alpha and colour, also while it has no image.
  float alpha() const { return planeColor_.a; }
  const engine::Color& planeColor() const { return planeColor_; }

  void Update() override;
  void OnDestroy() override;

  static const char* FadeTypeName(FadeType type);

 private:
  void WritePlaneColor(const engine::Color& color);

  engine::Color planeColor_ = engine::Color(0, 0, 0, 0);
};
