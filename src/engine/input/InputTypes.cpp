/*
 * Maps the input enumerations to names and back, and builds InputEvents with just the fields their
 * type uses. The name tables are indexed by enumerator value, so table order and enumeration order
 * must stay the same in both directions. The returned views point at string literals and stay
 * valid for the whole run.
 */
#include "engine/input/InputTypes.h"

#include <array>
#include <utility>

namespace engine::input {

namespace {
// Expanded from the same list as KeyCode, so the two cannot drift apart: None is 0, A is 1, B is
// 2.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
#define ENGINE_INPUT_KEY_NAME(name) #name,
    ENGINE_INPUT_KEYS(ENGINE_INPUT_KEY_NAME)
#undef ENGINE_INPUT_KEY_NAME
};
// Written by hand in ControllerButton order. A missing entry would still compile and leave an
// empty name at the end, so a new button needs its name at the matching place.
constexpr std::array<std::string_view, kControllerButtonCount> kButtonNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
constexpr std::array<std::string_view, kControllerAxisCount> kAxisNames = {"LeftX",  "LeftY",       "RightX",
                                                                           "RightY", "TriggerLeft", "TriggerRight"};
// InputEventType has no Count, so the 15 is kept by hand: a new event type needs a name here and a
// larger size.
constexpr std::array<std::string_view, 15> kEventNames = {
    "KeyDown",     "KeyUp",     "MouseDown",       "MouseUp",           "MouseMove",
    "MouseWheel",  "TouchDown", "TouchMove",       "TouchUp",           "TouchCancel",
    "ControllerAdded", "ControllerRemoved", "ControllerButtonDown", "ControllerButtonUp", "ControllerAxisMotion"};

// Exact, case-sensitive linear search; the position found is the enumerator's value, and -1 means
// no match.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const auto i = static_cast<size_t>(key);
  // Count and anything above it read as "None".
  return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

KeyCode KeyCodeFromName(std::string_view name) {
  const int i = IndexOf(kKeyNames, name);
  // An unknown name and the name "None" give the same result, so a caller cannot tell them apart.
  return i < 0 ? KeyCode::None : static_cast<KeyCode>(i);
}

std::string_view TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  // Reached just for a value outside the enumeration.
  return "Began";
}

std::string_view ControllerButtonName(ControllerButton b) {
  const auto i = static_cast<size_t>(b);
  // A negative value becomes a huge size_t, so this one test covers both ends of the range.
  return i < kButtonNames.size() ? kButtonNames[i] : "";
}

bool ControllerButtonFromName(std::string_view name, ControllerButton* out) {
  const int i = IndexOf(kButtonNames, name);
  // out is written only on success, so a caller's default survives an unknown name. "DPadUp" is
  // found at 11 and "Count" is not found.
  if (i < 0) return false;
  *out = static_cast<ControllerButton>(i);
  return true;
}

std::string_view ControllerAxisName(ControllerAxis a) {
  const auto i = static_cast<size_t>(a);
  return i < kAxisNames.size() ? kAxisNames[i] : "";
}

bool ControllerAxisFromName(std::string_view name, ControllerAxis* out) {
  const int i = IndexOf(kAxisNames, name);
  if (i < 0) return false;
  *out = static_cast<ControllerAxis>(i);
  return true;
}

// Indexes without a range check, so t must be one of the declared event types.
std::string_view InputEventTypeName(InputEventType t) { return kEventNames[static_cast<size_t>(t)]; }

bool InputEventTypeFromName(std::string_view name, InputEventType* out) {
  const int i = IndexOf(kEventNames, name);
  if (i < 0) return false;
  *out = static_cast<InputEventType>(i);
  return true;
}

InputEvent InputEvent::Key(KeyCode key, bool down) {
  InputEvent e;
  e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
  e.key = key;
  return e;
}

InputEvent InputEvent::MouseButton(int button, bool down, Vector2 position) {
  InputEvent e;
  e.type = down ? InputEventType::MouseDown : InputEventType::MouseUp;
  e.button = button;
  // A release carries its position too, not only a press.
  e.position = position;
  return e;
}

InputEvent InputEvent::MouseMove(Vector2 position) {
  InputEvent e;
  e.type = InputEventType::MouseMove;
  // delta stays zero here, as that field belongs to wheel events.
  e.position = position;
  return e;
}

InputEvent InputEvent::Wheel(Vector2 delta) {
  InputEvent e;
  e.type = InputEventType::MouseWheel;
  e.delta = delta;
  return e;
}

InputEvent InputEvent::Finger(InputEventType type, std::int64_t finger, Vector2 position, float radius,
                              float radiusVariance) {
  InputEvent e;
  // The caller picks the type, which should be one of the four touch types; it is not checked. The
  // finger is the device's own id, not the small fingerId of a Touch.
  e.type = type;
  e.finger = finger;
  e.position = position;
  e.radius = radius;
  e.radiusVariance = radiusVariance;
  return e;
}

InputEvent InputEvent::ControllerAdded(int controller, std::string name, std::string guid) {
  InputEvent e;
  e.type = InputEventType::ControllerAdded;
  e.controller = controller;
  e.name = std::move(name);
  e.guid = std::move(guid);
  return e;
}

InputEvent InputEvent::ControllerRemoved(int controller) {
  InputEvent e;
  e.type = InputEventType::ControllerRemoved;
  e.controller = controller;
  return e;
}

InputEvent InputEvent::Button(int controller, ControllerButton button, bool down) {
  InputEvent e;
  e.type = down ? InputEventType::ControllerButtonDown : InputEventType::ControllerButtonUp;
  e.controller = controller;
  // Shares the integer field with mouse buttons, so type decides how it is read: 1 is B here and
  // the right button in a mouse event.
  e.button = static_cast<int>(button);
  return e;
}

InputEvent InputEvent::Axis(int controller, ControllerAxis axis, float value) {
  InputEvent e;
  e.type = InputEventType::ControllerAxisMotion;
  e.controller = controller;
  e.axis = axis;
  // Stored as given, with no scaling, clamping or dead zone.
  e.value = value;
  return e;
}

}  // namespace engine::input
