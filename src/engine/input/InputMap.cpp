/*
 * Turns a JSON document into named action and axis bindings and evaluates those bindings against
 * an InputState. Parsing validates one entry at a time, so a rejected name costs its own action or
 * axis and leaves the others in place. The queries take a binding found earlier and combine the
 * keyboard, the mouse and every controller in the state. Bindings live in two vectors that each
 * Load or Parse empties first, so pointers from FindAction and FindAxis do not outlive a reload.
 */
#include "engine/input/InputMap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::input {

using nlohmann::json;

namespace {

// "Mouse3" sets mouseButton to 3 and leaves key at None. The exact length check sends longer names
// such as "Mouse10" on to the key name lookup. Since mouseButton stays -1 for keys, its sign tells
// readers which of the two fields counts.
bool ParseKeyboardMouse(const std::string& name, KeyboardMouseInput* out) {
  if (name.size() == 6 && name.rfind("Mouse", 0) == 0 && name[5] >= '0' && name[5] < '0' + kMouseButtonCount) {
    out->mouseButton = name[5] - '0';
    return true;
  }
  out->key = KeyCodeFromName(name);
  return out->key != KeyCode::None;
}

struct Reader {
  std::string source;
  void Bad(const std::string& where, const std::string& what) const {
    Debug::LogError("InputMap(" + source + ") " + where + ": " + what + "; skipped");
  }

  // Fills one axis source, or logs the reason and returns false. An "axis" entry takes precedence
  // and ends the read, so "positive" and "negative" beside it are ignored. Either side may be left
  // out; the missing one then counts as not held.
  bool Source(const json& j, bool controller, const std::string& where, AxisSource* s) const {
    if (!j.is_object()) {
      Bad(where, "an axis source is an object");
      return false;
    }
    if (j.contains("axis")) {
      if (!controller) {
        Bad(where, "keyboard and mouse have no axis \"" + j["axis"].dump() + "\"");
        return false;
      }
      if (!j["axis"].is_string() || !ControllerAxisFromName(j["axis"].get<std::string>(), &s->axis)) {
        Bad(where, "unknown controller axis " + j["axis"].dump());
        return false;
      }
      s->isControllerAxis = true;
      s->invert = j.value("invert", false);
      return true;
    }
    for (const char* side : {"positive", "negative"}) {
      if (!j.contains(side)) continue;
      if (!j[side].is_string()) {
        Bad(where, std::string(side) + " must name a key or button");
        return false;
      }
      const std::string n = j[side].get<std::string>();
      // The two side names differ in their first letter, which is enough to tell them apart.
      const bool positive = side[0] == 'p';
      if (controller) {
        ControllerButton b{};
        if (!ControllerButtonFromName(n, &b)) {
          Bad(where, "unknown controller button \"" + n + "\"");
          return false;
        }
        (positive ? s->positiveButton : s->negativeButton) = b;
        (positive ? s->hasPositiveButton : s->hasNegativeButton) = true;
      } else if (!ParseKeyboardMouse(n, positive ? &s->positiveKey : &s->negativeKey)) {
        Bad(where, "unknown key \"" + n + "\"");
        return false;
      }
    }
    return true;
  }
};

// A mouse button is tested first, and a key of None counts as not held. Axis relies on this for
// sources that name just one side.
bool Held(const KeyboardMouseInput& k, const InputState& s) {
  return k.mouseButton >= 0 ? s.GetMouseButton(k.mouseButton) : k.key != KeyCode::None && s.GetKey(k.key);
}

// True as soon as one bound input on one device passes its test. Inputs are tested separately, so
// pressing a second bound key while the first is held gives another down edge, and an up edge can
// occur while the action is still held.
template <class KeyTest, class ButtonTest>
bool AnyDevice(const ActionBinding& a, const InputState& state, KeyTest keyTest, ButtonTest buttonTest) {
  for (const auto& k : a.keyboardMouse)
    if (keyTest(k)) return true;
  for (const auto& c : state.controllers())
    for (ControllerButton b : a.controller)
      if (buttonTest(c.buttons[static_cast<size_t>(b)])) return true;
  return false;
}

}  // namespace

bool InputMap::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Old bindings are dropped even when the file can't be opened, while the dead zone keeps its
    // earlier value.
    actions_.clear();
    axes_.clear();
    Debug::LogError("InputMap(" + path.string() + ") could not be opened");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path.string());
}

bool InputMap::Parse(std::string_view jsonText, std::string_view sourceName) {
  actions_.clear();
  axes_.clear();
  Reader r{std::string(sourceName)};
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::exception& ex) {
    Debug::LogError("InputMap(" + r.source + ") is not valid JSON: " + ex.what());
    return false;
  }
  if (!root.is_object()) {
    Debug::LogError("InputMap(" + r.source + ") must be an object");
    return false;
  }
  // The upper limit keeps the divisor 1 - deadZone_ in Axis at 0.05 or more.
  deadZone_ = std::clamp(root.value("deadZone", 0.2f), 0.0f, 0.95f);
  int i = 0;
  for (const auto& a : root.value("actions", json::array())) {
    // The index advances for rejected entries too, so the logged number matches the position in
    // the JSON array.
    const std::string where = "action " + std::to_string(i++);
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
      r.Bad(where, "an action needs a \"name\"");
      continue;
    }
    ActionBinding b;
    b.name = a["name"].get<std::string>();
    // One unknown name drops the whole action, so a binding is never stored with part of its
    // inputs.
    bool ok = true;
    for (const auto& k : a.value("keyboardMouse", json::array())) {
      KeyboardMouseInput in;
      if (!k.is_string() || !ParseKeyboardMouse(k.get<std::string>(), &in)) {
        r.Bad(where + " (" + b.name + ")", "unknown key " + k.dump());
        ok = false;
        break;
      }
      b.keyboardMouse.push_back(in);
    }
    for (const auto& c : a.value("controller", json::array())) {
      ControllerButton btn{};
      // After a bad key the controller list is not examined, so an action logs at most one
      // problem.
      if (!ok) break;
      if (!c.is_string() || !ControllerButtonFromName(c.get<std::string>(), &btn)) {
        r.Bad(where + " (" + b.name + ")", "unknown controller button " + c.dump());
        ok = false;
        break;
      }
      b.controller.push_back(btn);
    }
    if (ok) actions_.push_back(std::move(b));
  }
  i = 0;
  for (const auto& a : root.value("axes", json::array())) {
    const std::string where = "axis " + std::to_string(i++);
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
      r.Bad(where, "an axis needs a \"name\"");
      continue;
    }
    AxisBinding b;
    b.name = a["name"].get<std::string>();
    bool ok = true;
    // The same reader serves both device kinds; the flag picks the JSON list, the accepted names
    // and the destination vector.
    for (const bool controller : {false, true}) {
      for (const auto& s : a.value(controller ? "controller" : "keyboardMouse", json::array())) {
        AxisSource src;
        if (!r.Source(s, controller, where + " (" + b.name + ")", &src)) {
          ok = false;
          break;
        }
        (controller ? b.controller : b.keyboardMouse).push_back(src);
      }
      if (!ok) break;
    }
    if (ok) axes_.push_back(std::move(b));
  }
  return true;
}

// Linear search in file order, so the first of two actions with the same name wins. Gives null for
// an unknown name.
const ActionBinding* InputMap::FindAction(std::string_view name) const {
  for (const auto& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

const AxisBinding* InputMap::FindAxis(std::string_view name) const {
  for (const auto& a : axes_)
    if (a.name == name) return &a;
  return nullptr;
}

bool InputMap::ButtonDown(const ActionBinding& a, const InputState& s) const {
  return AnyDevice(
      a, s,
      [&](const KeyboardMouseInput& k) {
        return k.mouseButton >= 0 ? s.GetMouseButtonDown(k.mouseButton) : s.GetKeyDown(k.key);
      },
      [](const ButtonEdges& b) { return b.down; });
}

bool InputMap::Button(const ActionBinding& a, const InputState& s) const {
  return AnyDevice(
      a, s, [&](const KeyboardMouseInput& k) { return Held(k, s); }, [](const ButtonEdges& b) { return b.held; });
}

bool InputMap::ButtonUp(const ActionBinding& a, const InputState& s) const {
  return AnyDevice(
      a, s,
      [&](const KeyboardMouseInput& k) {
        return k.mouseButton >= 0 ? s.GetMouseButtonUp(k.mouseButton) : s.GetKeyUp(k.key);
      },
      [](const ButtonEdges& b) { return b.up; });
}

// The comparison is strict, so on equal magnitudes the earlier source stays: a held negative key
// (-1) beats a stick at +1. Holding both keys of a pair gives 0, which lets another source decide.
float InputMap::Axis(const AxisBinding& a, const InputState& s) const {
  float best = 0.0f;
  auto consider = [&](float v) {
    if (std::fabs(v) > std::fabs(best)) best = v;
  };
  for (const auto& src : a.keyboardMouse)
    consider((Held(src.positiveKey, s) ? 1.0f : 0.0f) - (Held(src.negativeKey, s) ? 1.0f : 0.0f));
  for (const auto& c : s.controllers()) {
    for (const auto& src : a.controller) {
      if (src.isControllerAxis) {
        float v = c.axes[static_cast<size_t>(src.axis)];
        const float mag = std::fabs(v);
        // Rescales what lies beyond the dead zone so the output starts at 0 instead of jumping.
        // With a dead zone of 0.2, a reading of -0.6 becomes -(0.6 - 0.2) / 0.8 = -0.5.
        v = mag <= deadZone_ ? 0.0f : std::copysign((mag - deadZone_) / (1.0f - deadZone_), v);
        consider(src.invert ? -v : v);
      } else {
        // The flag is needed because an unset button field holds A, which is a real button.
        const float pos = src.hasPositiveButton && c.buttons[static_cast<size_t>(src.positiveButton)].held ? 1.0f : 0.0f;
        const float neg = src.hasNegativeButton && c.buttons[static_cast<size_t>(src.negativeButton)].held ? 1.0f : 0.0f;
        consider(pos - neg);
      }
    }
  }
  return std::clamp(best, -1.0f, 1.0f);
}

}  // namespace engine::input
