#pragma once
// The letterbox keeper: the game is shown at one aspect ratio; on a screen of
// another shape it keeps the largest centred area of that ratio and leaves
// black bars beside it (pillarbox) or above and below (letterbox). After a
// resolution or screen-mode change, Refit moves every camera's viewport onto
// that area. Pointer positions and the screen size "within the letterboxed
// area" are measured from the area's bottom-left corner.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Letterbox {
 public:
  // Width over height of the game view; 16:9 unless set. 0 or less keeps the
  // whole screen.
  static float targetAspect() { return aspect_; }
  static void SetTargetAspect(float aspect) { aspect_ = aspect; }

  // The area of a width x height screen that shows the game, in whole pixels
  // (origin bottom-left). The bars share the spare pixels, the odd one going
  // to the right or top bar.
  static Rect Compute(int width, int height, float aspect);
  // The area of the current screen.
  static Rect area();

  // Every camera, enabled or not, gets the area as its viewport.
  static void Refit();

  // A screen pixel as a pixel of the area; points on the bars fall outside
  // 0..areaSize.
  static Vector2 ToAreaPoint(const Vector2& screenPoint);
  static Vector2 areaSize();
  static bool Contains(const Vector2& screenPoint);

  static void Reset() { aspect_ = 16.0f / 9.0f; }

 private:
  static inline float aspect_ = 16.0f / 9.0f;
};

}  // namespace engine
