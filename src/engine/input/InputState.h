#pragma once
// The input of one frame, built from device events: what is held, what went
// down or up this frame, touches with their phases, controllers. A release
// that comes in the same frame as its press is held over to the next frame,
// so every press is seen down for at least one frame.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputTypes.h"

namespace engine::input {

struct ButtonEdges {
  bool held = false;
  bool down = false;
  bool up = false;
  bool releaseDeferred = false;

  void Press();
  void Release();
  void NextFrame();
};

struct ControllerState {
  int id = 0;
  std::string name;
  std::string hardwareGuid;
  std::array<ButtonEdges, kControllerButtonCount> buttons{};
  std::array<float, kControllerAxisCount> axes{};
};

// A controller came or went this frame.
struct ControllerConnection {
  int controllerId = 0;
  std::string name;
  std::string hardwareGuid;
  bool connected = false;
};

class InputState {
 public:
  // Mouse button 0 also drives a touch (touch mode).
  void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
  bool mouseAsTouch() const { return mouseAsTouch_; }

  // Clears this frame's edges and advances touch phases; then Apply the
  // frame's events in order.
  void BeginFrame();
  void Apply(const InputEvent& e);

  bool GetKey(KeyCode k) const { return Key(k).held; }
  bool GetKeyDown(KeyCode k) const { return Key(k).down; }
  bool GetKeyUp(KeyCode k) const { return Key(k).up; }
  bool GetMouseButton(int b) const { return Mouse(b).held; }
  bool GetMouseButtonDown(int b) const { return Mouse(b).down; }
  bool GetMouseButtonUp(int b) const { return Mouse(b).up; }
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mousePositionDelta() const { return mouseDelta_; }
  Vector2 mouseScrollDelta() const { return scroll_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order their fingers came down.
  const std::vector<Touch>& touches() const { return touchList_; }

  const std::vector<ControllerState>& controllers() const { return controllers_; }
  const ControllerState* FindController(int id) const;
  const std::vector<ControllerConnection>& connectionsThisFrame() const { return connections_; }
  const ActiveController& lastActiveController() const { return lastActive_; }

  // Any key, mouse button or controller button went down, or a touch began.
  bool anyKeyDown() const { return anyDown_; }
  bool anyKey() const;

 private:
  struct TouchSlot {
    std::int64_t sourceId = 0;
    bool fromMouse = false;
    Touch touch;
    bool endDeferred = false;
    TouchPhase deferredPhase = TouchPhase::Ended;
  };
  const ButtonEdges& Key(KeyCode k) const;
  const ButtonEdges& Mouse(int b) const;
  ControllerState* FindControllerMutable(int id);
  TouchSlot* FindTouch(std::int64_t sourceId, bool fromMouse);
  void TouchDown(std::int64_t sourceId, bool fromMouse, const InputEvent& e);
  void TouchMove(std::int64_t sourceId, bool fromMouse, const InputEvent& e);
  void TouchEnd(std::int64_t sourceId, bool fromMouse, const InputEvent& e, TouchPhase phase);
  void SetActive(ControllerKind kind, const ControllerState* c = nullptr);
  void RebuildTouchList();

  bool mouseAsTouch_ = true;
  std::array<ButtonEdges, kKeyCount> keys_{};
  std::array<ButtonEdges, kMouseButtonCount> mouse_{};
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector2 scroll_;
  std::vector<TouchSlot> touches_;
  std::vector<Touch> touchList_;
  std::vector<ControllerState> controllers_;
  std::vector<ControllerConnection> connections_;
  ActiveController lastActive_;
  bool anyDown_ = false;
  // Some button changed since the last frame start, or has an edge to clear.
  bool edgesPending_ = false;
};

}  // namespace engine::input
