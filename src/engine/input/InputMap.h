#pragma once
// Named actions and axes over the devices, as authored per device kind in
// content/Settings/InputMap.json:
//   {"deadZone": 0.2,
//    "actions": [{"name": "Submit", "keyboardMouse": ["Return", "Mouse0"], "controller": ["A"]}],
//    "axes": [{"name": "Vertical",
//              "keyboardMouse": [{"positive": "W", "negative": "S"}],
//              "controller": [{"axis": "LeftY", "invert": true},
//                             {"positive": "DPadUp", "negative": "DPadDown"}]}]}
// Key names are those of KeyCode, button and axis names those of
// ControllerButton and ControllerAxis.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/InputTypes.h"

namespace engine::input {

// A keyboard key or a mouse button ("Mouse0".."Mouse4" in the map).
struct KeyboardMouseInput {
  KeyCode key = KeyCode::None;
  int mouseButton = -1;
};

struct ActionBinding {
  std::string name;
  std::vector<KeyboardMouseInput> keyboardMouse;
  std::vector<ControllerButton> controller;
};

// One source of an axis: a pair of keys or buttons (positive, negative), or a
// controller axis (optionally inverted).
struct AxisSource {
  KeyboardMouseInput positiveKey, negativeKey;
  bool hasPositiveButton = false, hasNegativeButton = false;
  ControllerButton positiveButton = ControllerButton::A, negativeButton = ControllerButton::A;
  bool isControllerAxis = false;
  ControllerAxis axis = ControllerAxis::LeftX;
  bool invert = false;
};

struct AxisBinding {
  std::string name;
  std::vector<AxisSource> keyboardMouse;
  std::vector<AxisSource> controller;
};

class InputMap {
 public:
  // Reads the map; bad entries are logged with their place and skipped. An
  // unreadable file logs an error and leaves the map empty.
  bool Load(const std::filesystem::path& path);
  bool Parse(std::string_view jsonText, std::string_view sourceName);

  const ActionBinding* FindAction(std::string_view name) const;
  const AxisBinding* FindAxis(std::string_view name) const;
  float deadZone() const { return deadZone_; }
  const std::vector<ActionBinding>& actions() const { return actions_; }
  const std::vector<AxisBinding>& axes() const { return axes_; }

  // On every device of `state`: the keyboard and mouse, and each connected controller.
  bool ButtonDown(const ActionBinding& a, const InputState& state) const;
  bool Button(const ActionBinding& a, const InputState& state) const;
  bool ButtonUp(const ActionBinding& a, const InputState& state) const;
  // -1..1: the source with the largest magnitude wins; controller axes go
  // through the dead zone.
  float Axis(const AxisBinding& a, const InputState& state) const;

 private:
  float deadZone_ = 0.2f;
  std::vector<ActionBinding> actions_;
  std::vector<AxisBinding> axes_;
};

}  // namespace engine::input
