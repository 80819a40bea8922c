/*
 * Runs a single full-screen fade as a small state machine stepped once per frame. Alpha records
 * the start, target and duration, Update advances the progress through FadeUpdate, and the end
 * value is written exactly before the state is cleared. All changes of colour go through
 * WritePlaneColor, which keeps planeColor_ as the true state and the image as its copy, so waiting
 * callers still see progress when there is no image.
 */
#include "camera/Fade.h"

#include <algorithm>

#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "world/ToolsObject.h"

Fade* Fade::use = nullptr;

const char* Fade::FadeTypeName(FadeType type) {
  switch (type) {
    case FadeType::None: return "None";
    case FadeType::FadeToOpaque: return "FadeToOpaque";
    case FadeType::FadeToScene: return "FadeToScene";
    case FadeType::FadeToOpaqueEndDay: return "FadeToOpaqueEndDay";
  }
  return "None";
}

void Fade::InitializeFade() {
  engine::GameObject* canvas = nullptr;
  if (auto original = canvasFadePrefab.empty() ? nullptr : engine::Resources::Load(canvasFadePrefab))
    canvas = engine::Instantiate(original);
  if (!canvas) {
    Utilities::LogError("InitializeFade() ERROR: the fade canvas (" + canvasFadePrefab + ") could not be created!");
  } else {
    ToolsObject::MoveToPersistentDataScene(canvas);
    fadeImage = canvas->GetComponentInChildren<engine::ui::Image>(true);
    // Takes over the authored colour and alpha, so the first fade starts from what the image
    // shows.
    if (fadeImage) planeColor_ = fadeImage->color;
    else Utilities::LogError("InitializeFade() ERROR: " + canvas->name() + " has no image to fade!");
  }
  if (use) {
    Utilities::LogWarning("Only one instance of the Fade script in a scene is allowed");
    return;
  }
  use = this;
}

void Fade::Alpha(FadeType type, float seconds) {
  if (isRestartFade) return;
  ResetFadeValues();
  // Starting from the present alpha lets a fade be reversed midway without a jump: at 0.6, a fade
  // to the scene runs from 0.6 to 0.
  fadeStart = alpha();
  fadeEnd = 1.0f;
  // Set after the check at the top, so the end-of-day fade itself gets through and later ones are
  // refused.
  if (type == FadeType::FadeToOpaqueEndDay) isRestartFade = true;
  if (type == FadeType::FadeToScene) fadeEnd = 0.0f;
  targetFade = type;
  totalFadeTime = seconds;
  isFading = true;
}

// During a running fade a new colour stays, but a new alpha lasts only until the next step
// overwrites it.
void Fade::SetFadePlane(FadePlaneStatus status) {
  engine::Color color = planeColor_;
  switch (status) {
    case FadePlaneStatus::Opaque: color.a = 1.0f; break;
    case FadePlaneStatus::Transparent: color.a = 0.0f; break;
    case FadePlaneStatus::Black: color = engine::Color(0, 0, 0, color.a); break;
    case FadePlaneStatus::White: color = engine::Color(1, 1, 1, color.a); break;
  }
  WritePlaneColor(color);
  isRestartFade = false;
}

void Fade::ForceFadeAlpha(float alpha) {
  engine::Color color = planeColor_;
  color.a = alpha;
  WritePlaneColor(color);
}

void Fade::ImmediatelyStopFade() {
  ForceFadeAlpha(0.0f);
  ResetFadeValues();
}

// Leaves the plane's alpha and the end-of-day lock as they are.
void Fade::ResetFadeValues() {
  isFading = false;
  totalFadeTime = 0.0f;
  currentFadeTime = 0.0f;
  targetFade = FadeType::None;
}

void Fade::Update() {
  if (isFading) {
    FadeUpdate();
    return;
  }
  // A fade that was recorded but did not end on its value.
  if ((targetFade == FadeType::FadeToOpaque || targetFade == FadeType::FadeToOpaqueEndDay) && alpha() != 1.0f) {
    Utilities::LogError(std::string("FADE error - END of ") + FadeTypeName(targetFade) + " and alpha is NOT 1.0f");
    ForceFadeAlpha(1.0f);
    ResetFadeValues();
  } else if (targetFade == FadeType::FadeToScene && alpha() != 0.0f) {
    Utilities::LogError("FADE error - END of FadeToScene and alpha is NOT 0.0f (forcing it to 0.0f)");
    ForceFadeAlpha(0.0f);
    ResetFadeValues();
  }
}

void Fade::FadeUpdate() {
  // A level load holds the fade where it is; it finishes after the load.
  if (const Manager* hub = GetComponent<Manager>(); hub && hub->isLoadingNewLevel) return;
  // A fade without duration ends at its first step (frame time x 1/0 would never get there).
  if (totalFadeTime > 0.0f) currentFadeTime += engine::Time::deltaTime() * (1.0f / totalFadeTime);
  else currentFadeTime = 1.0f;
  // From 0 to 1 over 0.2 s, a frame of 0.05 s adds 0.25 to the progress and gives alpha 0.25. The
  // clamp keeps a long frame from overshooting.
  ForceFadeAlpha(engine::Mathf::Lerp(fadeStart, fadeEnd, std::clamp(currentFadeTime, 0.0f, 1.0f)));
  if (currentFadeTime >= 1.0f) {
    // Camera_Controller waits for exactly 0 or 1, so the end value is written directly and not
    // left to rounding.
    ForceFadeAlpha(fadeEnd);
    ResetFadeValues();
  }
}

void Fade::WritePlaneColor(const engine::Color& color) {
  planeColor_ = color;
  if (fadeImage) fadeImage->color = color;
}

void Fade::OnDestroy() {
  // Destroying an unregistered instance must not remove the registered one.
  if (use == this) use = nullptr;
}
