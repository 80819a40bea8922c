#include "camera/Fade.h"

#include "core/Utilities.h"

Fade* Fade::use = nullptr;

void Fade::InitializeFade() {
  if (use && use != this) {
    Utilities::LogWarning("Only one instance of the Fade script in a scene is allowed");
    return;
  }
  use = this;
}

void Fade::SetFadePlane(FadePlaneStatus status) {
  switch (status) {
    case FadePlaneStatus::Opaque: color.a = 1.0f; break;
    case FadePlaneStatus::Transparent: color.a = 0.0f; break;
    case FadePlaneStatus::Black: color = engine::Color(0, 0, 0, color.a); break;
    case FadePlaneStatus::White: color = engine::Color(1, 1, 1, color.a); break;
  }
}

void Fade::OnDestroy() {
  if (use == this) use = nullptr;
}
