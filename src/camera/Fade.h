#pragma once
// The full-screen fade plane; one shared instance.
#include "engine/math/Color.h"
#include "engine/objects/Component.h"

class Fade : public engine::Component {
 public:
  enum class FadePlaneStatus { Opaque = 0, Transparent = 1, Black = 2, White = 3 };

  // The shared fade; null until one is initialised.
  static Fade* use;

  engine::Color color = engine::Color(0, 0, 0, 1);

  // Makes this fade the shared one (warns when another already is).
  void InitializeFade();
  void SetFadePlane(FadePlaneStatus status);
  void OnDestroy() override;
};
