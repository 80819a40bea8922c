#pragma once
// The SDL side of the input layer: starts SDL's event, joystick, controller
// and (for keyboard and mouse) video subsystems, turns SDL's device events into
// InputEvents, and drives controller rumble. Other SDL events go to a handler.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/input/InputTypes.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::input {

class SdlInput {
 public:
  // headless: SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise.
  explicit SdlInput(bool headless);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  bool ok() const { return ok_; }
  bool videoOk() const { return video_; }

  // Drains SDL's queue. Positions become pixels from the bottom left of a
  // screen of the given size. Mouse events SDL makes from touches are dropped
  // when dropTouchMouse is set (touches already arrive as touches).
  void Pump(std::vector<InputEvent>* out, float screenWidth, float screenHeight, bool dropTouchMouse,
            const std::function<void(const SDL_Event&)>& other);
  // Speeds 0..1 for the low- and high-frequency motors, for durationMs.
  bool Rumble(int controllerId, float low, float high, unsigned durationMs);
  bool HasController(int controllerId) const { return open_.count(controllerId) != 0; }

  void SetCursorVisible(bool visible);
  void SetCursorLock(CursorLockMode mode);

 private:
  bool ok_ = false;
  bool video_ = false;
  std::unordered_map<int, _SDL_GameController*> open_;
};

}  // namespace engine::input
