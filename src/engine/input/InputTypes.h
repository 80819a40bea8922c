#pragma once
// Devices, keys and the device-neutral input event of the input layer.
// Screen positions are pixels with the origin at the bottom left.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine::input {

#define ENGINE_INPUT_KEYS(X)                                                                          \
  X(None) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R)  \
  X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4)          \
  X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3)     \
  X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8) X(Keypad9) X(KeypadEnter) X(KeypadPlus)    \
  X(KeypadMinus) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)         \
  X(Escape) X(Return) X(Space) X(Backspace) X(Tab) X(Delete) X(Insert) X(Home) X(End) X(PageUp)     \
  X(PageDown) X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) X(LeftShift) X(RightShift)         \
  X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt) X(Minus) X(Equals) X(Comma) X(Period)       \
  X(Slash) X(Backslash) X(Semicolon) X(Quote) X(LeftBracket) X(RightBracket) X(BackQuote)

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
