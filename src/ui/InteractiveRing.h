#pragma once
// One touch ring over a revealed thing: full while it is asked for, then it
// waits, pops a little larger, fades and shrinks, and reports its end.
#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/sdk/Pool.h"
#include "engine/time/Routine.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

class InteractiveRing : public engine::Component, public Vantrel::Pooling::IPoolable {
 public:
  engine::RoutineHandle fadeOutCoroutine;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::Transform> child;  // authored: the visible part, which is scaled
  float elapsedTime = 0.0f;
  static constexpr float waitTime = 0.2f;
  static constexpr float scaleTime = 0.3f;
  static constexpr float fadeTime = 1.0f;
  static constexpr float overScale = 1.3f;
  static constexpr float endScale = 0.4f;
  // Raised with iD when the fade ends.
  engine::Event<int> InteractiveRingOff;
  int iD = 0;

  void SetOwner(Vantrel::Pooling::IPool* owner) override { owner_ = owner; }
  Vantrel::Pooling::IPool* Owner() const override { return owner_; }

  void Awake() override;
  void StartFadeOut(int id);
  engine::Routine FadeOut();
  void ResetFade() { elapsedTime = 0.0f; }
  void TurnOff();

 private:
  void SetLook(float opacity, float childScale);
  Vantrel::Pooling::IPool* owner_ = nullptr;
};
