// The hub's start gate after the first load, the intro notice and logo, and
// the fades of the cutscene skip button.
#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

// Alpha from `from` to `to` over `duration` seconds of frame time, one step a
// frame; the end value exactly, then one more frame.
engine::Routine FadePhase(engine::Ref<engine::GameObject> object, float from, float to, float duration) {
  float t = 0.0f;
  while (t < duration) {
    if (!object) co_return;
    Manager::SetGameObjectAlpha(object.get(), engine::Mathf::Lerp(from, to, t / duration));
    t += engine::Time::deltaTime();
    co_await engine::WaitForNextFrame{};
  }
  if (!object) co_return;
  Manager::SetGameObjectAlpha(object.get(), to);
  co_await engine::WaitForNextFrame{};
}

}  // namespace

void Manager::SetGameObjectAlpha(engine::GameObject* object, float alpha) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::ui::Image>()) image->color.a = alpha;
  if (auto* group = object->GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
}

engine::Routine Manager::FadeInSkipButton(engine::GameObject* button) {
  engine::Ref<engine::GameObject> target = button;
  SetGameObjectAlpha(target.get(), 0.0f);
  co_await FadePhase(target, 0.0f, 0.2f, 0.25f);
  co_await FadePhase(target, 0.2f, 1.0f, 0.15f);
  SetGameObjectAlpha(target.get(), 1.0f);
  if (inputManager) inputManager->ButtonVisible = true;
}

engine::Routine Manager::FadeOutSkipButton(engine::GameObject* button) {
  engine::Ref<engine::GameObject> target = button;
  SetGameObjectAlpha(target.get(), 1.0f);
  co_await FadePhase(target, 1.0f, 0.2f, 0.25f);
  co_await FadePhase(target, 0.2f, 0.0f, 0.15f);
  SetGameObjectAlpha(target.get(), 0.0f);
  if (inputManager) {
    inputManager->FadingOut = false;
    inputManager->ButtonVisible = false;
  }
}
