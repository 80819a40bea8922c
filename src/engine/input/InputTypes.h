#pragma once
// Devices, keys and the device-neutral input event of the input layer.
// Screen positions are pixels with the origin at the bottom left.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine::input {

#define ENGINE_INPUT_KEYS(KEY_)                                                                          \
  KEY_(None) KEY_(A) KEY_(B) KEY_(C) KEY_(D) KEY_(E) KEY_(F) KEY_(G) KEY_(H) KEY_(I) KEY_(J) KEY_(K) KEY_(L) KEY_(M) KEY_(N) KEY_(O) KEY_(P) KEY_(Q) KEY_(R)  \
  KEY_(S) KEY_(T) KEY_(U) KEY_(V) KEY_(W) KEY_(X) KEY_(Y) KEY_(Z) KEY_(Alpha0) KEY_(Alpha1) KEY_(Alpha2) KEY_(Alpha3) KEY_(Alpha4)          \
  KEY_(Alpha5) KEY_(Alpha6) KEY_(Alpha7) KEY_(Alpha8) KEY_(Alpha9) KEY_(Keypad0) KEY_(Keypad1) KEY_(Keypad2) KEY_(Keypad3)     \
  KEY_(Keypad4) KEY_(Keypad5) KEY_(Keypad6) KEY_(Keypad7) KEY_(Keypad8) KEY_(Keypad9) KEY_(KeypadEnter) KEY_(KeypadPlus)    \
  KEY_(KeypadMinus) KEY_(F1) KEY_(F2) KEY_(F3) KEY_(F4) KEY_(F5) KEY_(F6) KEY_(F7) KEY_(F8) KEY_(F9) KEY_(F10) KEY_(F11) KEY_(F12)         \
  KEY_(Escape) KEY_(Return) KEY_(Space) KEY_(Backspace) KEY_(Tab) KEY_(Delete) KEY_(Insert) KEY_(Home) KEY_(End) KEY_(PageUp)     \
  KEY_(PageDown) KEY_(UpArrow) KEY_(DownArrow) KEY_(LeftArrow) KEY_(RightArrow) KEY_(LeftShift) KEY_(RightShift)         \
  KEY_(LeftControl) KEY_(RightControl) KEY_(LeftAlt) KEY_(RightAlt) KEY_(Minus) KEY_(Equals) KEY_(Comma) KEY_(Period)       \
  KEY_(Slash) KEY_(Backslash) KEY_(Semicolon) KEY_(Quote) KEY_(LeftBracket) KEY_(RightBracket) KEY_(BackQuote)

enum class KeyCode : std::uint16_t {
#define ENGINE_INPUT_KEY_ENUM(name) name,
  ENGINE_INPUT_KEYS(ENGINE_INPUT_KEY_ENUM)
#undef ENGINE_INPUT_KEY_ENUM
  Count
};
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
std::string_view KeyCodeName(KeyCode key);
// Exact names of the enumeration ("Escape", "Alpha1"); None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

// Mouse buttons: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
constexpr int kMouseButtonCount = 5;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
std::string_view TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;  // the lowest id free when the finger came down
  Vector2 position;
  Vector2 deltaPosition;  // movement this frame
  TouchPhase phase = TouchPhase::Began;
  float radius = 0.0f;
  float radiusVariance = 0.0f;
};

// Buttons and axes of a standard game controller layout.
enum class ControllerButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, Count
};
constexpr int kControllerButtonCount = static_cast<int>(ControllerButton::Count);
enum class ControllerAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
constexpr int kControllerAxisCount = static_cast<int>(ControllerAxis::Count);
std::string_view ControllerButtonName(ControllerButton b);
bool ControllerButtonFromName(std::string_view name, ControllerButton* out);
std::string_view ControllerAxisName(ControllerAxis a);
bool ControllerAxisFromName(std::string_view name, ControllerAxis* out);

enum class CursorLockMode { None, Locked, Confined };

enum class ControllerKind { None, Keyboard, Mouse, Joystick };

// The device that was used last.
struct ActiveController {
  ControllerKind kind = ControllerKind::None;
  int controllerId = -1;  // for a joystick
  std::string name;
  std::string hardwareGuid;
  bool operator==(const ActiveController&) const = default;
};

enum class InputEventType {
  KeyDown, KeyUp,
  MouseDown, MouseUp, MouseMove, MouseWheel,
  TouchDown, TouchMove, TouchUp, TouchCancel,
  ControllerAdded, ControllerRemoved, ControllerButtonDown, ControllerButtonUp, ControllerAxisMotion,
};
std::string_view InputEventTypeName(InputEventType t);
bool InputEventTypeFromName(std::string_view name, InputEventType* out);

// One thing a device did. Fields beyond `type` are read by type:
// keys: key; mouse: button, position, delta (wheel); touches: finger (the
// device's own finger id), position, radius, radiusVariance; controllers:
// controller, button (a ControllerButton), axis and value, name and guid.
struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  KeyCode key = KeyCode::None;
  int button = 0;
  std::int64_t finger = 0;
  int controller = 0;
  ControllerAxis axis = ControllerAxis::LeftX;
  float value = 0.0f;
  Vector2 position;
  Vector2 delta;
  float radius = 0.0f;
  float radiusVariance = 0.0f;
  std::string name;
  std::string guid;

  static InputEvent Key(KeyCode key, bool down);
  static InputEvent MouseButton(int button, bool down, Vector2 position);
  static InputEvent MouseMove(Vector2 position);
  static InputEvent Wheel(Vector2 delta);
  static InputEvent Finger(InputEventType type, std::int64_t finger, Vector2 position, float radius = 0.0f,
                           float radiusVariance = 0.0f);
  static InputEvent ControllerAdded(int controller, std::string name, std::string guid);
  static InputEvent ControllerRemoved(int controller);
  static InputEvent Button(int controller, ControllerButton button, bool down);
  static InputEvent Axis(int controller, ControllerAxis axis, float value);
};

}  // namespace engine::input
