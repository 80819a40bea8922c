/*
 * Registers a software game controller with SDL, feeds it button and axis values, and records the
 * rumble requests SDL sends back. The open joystick handle marks the object as attached: the
 * setters and Detach do nothing without it. Detach runs from the destructor too, so SDL doesn't
 * keep a callback pointer to a dead object.
 */
#include "engine/input/VirtualController.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::input {

VirtualController::VirtualController(const std::string& name) : name_(name) {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = name_.c_str();
  // SDL hands this pointer back to OnRumble, so the object must stay at the same address while
  // attached.
  desc.userdata = this;
  desc.Rumble = [](void* self, Uint16 low, Uint16 high) { return OnRumble(self, low, high); };
  device_ = SDL_JoystickAttachVirtualEx(&desc);
  if (device_ < 0) {
    Debug::LogError("VirtualController(" + name_ + ") could not be attached: " + SDL_GetError());
    return;
  }
  joystick_ = SDL_JoystickOpen(device_);
  if (!joystick_) {
    Debug::LogError("VirtualController(" + name_ + ") could not be opened: " + SDL_GetError());
    // Without this, a device nobody holds a handle to would stay registered.
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
  }
}

VirtualController::~VirtualController() { Detach(); }

void VirtualController::Detach() {
  if (!joystick_) return;
  // The id has to be read before the close, which ends the handle's validity.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // The device index may have moved since attaching; find it by instance id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  }
  device_ = -1;
}

void VirtualController::SetButton(ControllerButton button, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(button), down ? 1 : 0);
}

void VirtualController::SetAxis(ControllerAxis axis, float value) {
  if (!joystick_) return;
  const float v = std::clamp(value, -1.0f, 1.0f);
  // Full deflection maps to 32767 either way, so -1 sends -32767.
  SDL_JoystickSetVirtualAxis(joystick_, static_cast<int>(axis), static_cast<Sint16>(v * 32767.0f));
}

int VirtualController::OnRumble(void* self, unsigned short low, unsigned short high) {
  auto* c = static_cast<VirtualController*>(self);
  ++c->rumbleRequests_;
  c->low_ = static_cast<float>(low) / 65535.0f;
  c->high_ = static_cast<float>(high) / 65535.0f;
  // Zero tells SDL the rumble succeeded.
  return 0;
}

}  // namespace engine::input
