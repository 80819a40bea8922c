#include "engine/rendering/Screen.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
  // A zero size would divide by zero in every aspect ratio.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

void Screen::Reset() {
  width_ = 1920;
  height_ = 1080;
  dpi_ = 96.0f;
}

}  // namespace engine
