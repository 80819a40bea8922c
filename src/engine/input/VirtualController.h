#pragma once
// A game controller made in software through SDL's virtual joysticks, for
// tests and headless runs: SDL sees it as real hardware, so it travels the
// same path as a plugged-in pad. Needs SDL input running (an InputSystem
// with SDL). Detached when destroyed.
#include <string>

#include "engine/input/InputTypes.h"

struct _SDL_Joystick;

namespace engine::input {

class VirtualController {
 public:
  explicit VirtualController(const std::string& name);
  ~VirtualController();
  VirtualController(const VirtualController&) = delete;
  VirtualController& operator=(const VirtualController&) = delete;

  bool attached() const { return joystick_ != nullptr; }
  void SetButton(ControllerButton button, bool down);
  void SetAxis(ControllerAxis axis, float value);  // -1..1 (triggers 0..1)
  // Unplugs it now (SDL reports the removal at the next poll).
  void Detach();

  // What the last rumble request asked of the motors (0..1), and how many came.
  int rumbleRequests() const { return rumbleRequests_; }
  float lowMotor() const { return low_; }
  float highMotor() const { return high_; }

 private:
  static int OnRumble(void* self, unsigned short low, unsigned short high);
  int device_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
  std::string name_;
  int rumbleRequests_ = 0;
  float low_ = 0.0f, high_ = 0.0f;
};

}  // namespace engine::input
