/*
 * Runs one ring's wait, pop and fade as a coroutine driven by elapsedTime, then raises
 * InteractiveRingOff with the ring's id. TurnOff stops the coroutine and clears that state, which
 * a pooled ring needs because StartFadeOut does not reset elapsedTime itself.
 */
#include "ui/InteractiveRing.h"

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

void InteractiveRing::Awake() { canvasGroup = GetComponent<engine::ui::CanvasGroup>(); }

void InteractiveRing::StartFadeOut(int id) {
  iD = id;
  fadeOutCoroutine = StartCoroutine(FadeOut());
}

void InteractiveRing::SetLook(float opacity, float childScale) {
  if (canvasGroup) canvasGroup->alpha = opacity;
  if (child) child->SetLocalScale({childScale, childScale, childScale});
}

engine::Routine InteractiveRing::FadeOut() {
  // Every lerp runs over the ring's whole life, not its phase, so the pop
  // stays small and the fade starts below full opacity.
  constexpr float total = waitTime + scaleTime + fadeTime;
  // Setting elapsedTime back to zero during this phase prolongs it.
  while (elapsedTime < waitTime) {
    SetLook(1.0f, 1.0f);
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForNextFrame{};
  }
  while (elapsedTime >= waitTime && elapsedTime < waitTime + scaleTime) {
    // With a total of 1.5 s the scale runs from about 1.04 at 0.2 s to about 1.1 at 0.5 s, never
    // reaching overScale.
    SetLook(1.0f, engine::Mathf::Lerp(1.0f, overScale, elapsedTime / total));
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForNextFrame{};
  }
  while (elapsedTime >= waitTime + scaleTime && elapsedTime < total) {
    // The scale is read back each frame, so the shrinking builds on the previous frame's result.
    // The opacity starts this phase at about 0.67.
    const float current = child ? child->localScale().x : 1.0f;
    SetLook(engine::Mathf::Lerp(1.0f, 0.0f, elapsedTime / total),
            engine::Mathf::Lerp(current, endScale, elapsedTime / total));
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForNextFrame{};
  }
  InteractiveRingOff.Raise(iD);
  co_await engine::WaitForNextFrame{};
}

void InteractiveRing::TurnOff() {
  if (fadeOutCoroutine) StopCoroutine(fadeOutCoroutine);
  fadeOutCoroutine = {};
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  elapsedTime = 0.0f;
  iD = 0;
}
