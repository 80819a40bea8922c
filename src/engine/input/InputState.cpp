/*
 * Folds a stream of device events into per-frame input state: held buttons with down and up edges,
 * pointer movement, touches and controllers. BeginFrame retires what belonged to the previous
 * frame, then Apply is called for each new event in order. A press and release within one frame
 * are spread over two frames, for buttons through releaseDeferred and for touches through
 * endDeferred, so code that polls once a frame sees both. The touch functions change touches_, and
 * RebuildTouchList mirrors it into touchList_.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine::input {

namespace {
// A stick has to move this far to make its controller the active one.
constexpr float kActiveAxisThreshold = 0.25f;
// Key and Mouse return references, so an out-of-range code needs an object that outlives the call.
const ButtonEdges kNoEdges{};
}  // namespace

// Repeated down events for a held button are ignored, so key repeat gives no further down edges.
void ButtonEdges::Press() {
  if (held) return;
  held = true;
  down = true;
  releaseDeferred = false;
}

// A release in the frame of the press is only noted. For a tap in frame 10, frame 10 shows down
// and held, frame 11 shows up and not held, and frame 12 shows neither.
void ButtonEdges::Release() {
  if (!held) return;
  if (down) {
    releaseDeferred = true;
    return;
  }
  held = false;
  up = true;
}

void ButtonEdges::NextFrame() {
  // A release held back from the frame of the press lands now. Without
  // branches, so that a whole keyboard is cleared in a few vector steps.
  up = releaseDeferred;
  // The deferred flag feeds both up and held, so it is cleared last.
  held = held && !releaseDeferred;
  down = false;
  releaseDeferred = false;
}

const ButtonEdges& InputState::Key(KeyCode k) const {
  const auto i = static_cast<size_t>(k);
  return i < keys_.size() ? keys_[i] : kNoEdges;
}

const ButtonEdges& InputState::Mouse(int b) const {
  return b >= 0 && b < kMouseButtonCount ? mouse_[static_cast<size_t>(b)] : kNoEdges;
}

// The pointer refers into controllers_, so adding or removing a controller can invalidate it.
const ControllerState* InputState::FindController(int id) const {
  for (const auto& c : controllers_)
    if (c.id == id) return &c;
  return nullptr;
}

ControllerState* InputState::FindControllerMutable(int id) {
  for (auto& c : controllers_)
    if (c.id == id) return &c;
  return nullptr;
}

// A touch that ended this frame still counts, since its slot stays until the next BeginFrame.
bool InputState::anyKey() const {
  auto held = [](const ButtonEdges& b) { return b.held; };
  if (std::any_of(keys_.begin(), keys_.end(), held)) return true;
  if (std::any_of(mouse_.begin(), mouse_.end(), held)) return true;
  for (const auto& c : controllers_)
    if (std::any_of(c.buttons.begin(), c.buttons.end(), held)) return true;
  return !touches_.empty();
}

// Must run before the frame's events are applied; run after them, it would wipe their edges,
// deltas and connection records.
void InputState::BeginFrame() {
  // Buttons only change at a frame start after an edge: most frames there is none.
  if (edgesPending_) {
    bool deferredUp = false;
    auto next = [&](ButtonEdges& b) {
      b.NextFrame();
      deferredUp = deferredUp || b.up;
    };
    for (auto& k : keys_) next(k);
    for (auto& m : mouse_) next(m);
    for (auto& c : controllers_)
      for (auto& b : c.buttons) next(b);
    // A release held back to this frame leaves an up edge for the next to clear.
    edgesPending_ = deferredUp;
  }
  mouseDelta_ = Vector2();
  scroll_ = Vector2();
  connections_.clear();
  anyDown_ = false;
  // Finished touches go first. The loop below then turns deferred ends into Ended or Canceled, and
  // those touches stay visible for this frame before the next call removes them.
  std::erase_if(touches_, [](const TouchSlot& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.touch.deltaPosition = Vector2();
    if (t.endDeferred) {
      t.endDeferred = false;
      t.touch.phase = t.deferredPhase;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
  }
  RebuildTouchList();
}

// Starts from a fresh value, so switching to the keyboard or mouse leaves no controller name or id
// behind.
void InputState::SetActive(ControllerKind kind, const ControllerState* c) {
  ActiveController a;
  a.kind = kind;
  if (c) {
    a.controllerId = c->id;
    a.name = c->name;
    a.hardwareGuid = c->hardwareGuid;
  }
  lastActive_ = a;
}

// The mouse uses source id 0, which a finger may also have, so the flag is part of the key.
InputState::TouchSlot* InputState::FindTouch(std::int64_t sourceId, bool fromMouse) {
  for (auto& t : touches_)
    if (t.sourceId == sourceId && t.fromMouse == fromMouse) return &t;
  return nullptr;
}

void InputState::TouchDown(std::int64_t sourceId, bool fromMouse, const InputEvent& e) {
  if (TouchSlot* existing = FindTouch(sourceId, fromMouse)) {
    // A second down for a touch that is still live is treated as a move, which keeps its finger id
    // and avoids a duplicate slot.
    if (existing->touch.phase != TouchPhase::Ended && existing->touch.phase != TouchPhase::Canceled &&
        !existing->endDeferred) {
      TouchMove(sourceId, fromMouse, e);
      return;
    }
  }
  // The lowest finger id that no live touch uses.
  int id = 0;
  // With ids 0 and 2 in the list the new touch gets 1. A touch that ended this frame blocks its id
  // until BeginFrame drops it.
  while (std::any_of(touches_.begin(), touches_.end(), [&](const TouchSlot& t) { return t.touch.fingerId == id; }))
    ++id;
  TouchSlot slot;
  slot.sourceId = sourceId;
  slot.fromMouse = fromMouse;
  slot.touch.fingerId = id;
  slot.touch.position = e.position;
  slot.touch.phase = TouchPhase::Began;
  slot.touch.radius = e.radius;
  slot.touch.radiusVariance = e.radiusVariance;
  touches_.push_back(slot);
  anyDown_ = true;
  RebuildTouchList();
}

// Unknown or finished touches are ignored. Deltas add up over the frame: moves of 3 and then 4
// along x leave a deltaPosition.x of 7, while position holds the latest point.
void InputState::TouchMove(std::int64_t sourceId, bool fromMouse, const InputEvent& e) {
  TouchSlot* t = FindTouch(sourceId, fromMouse);
  if (!t || t->endDeferred || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return;
  const Vector2 d(e.position.x - t->touch.position.x, e.position.y - t->touch.position.y);
  if (d.x == 0.0f && d.y == 0.0f) return;
  t->touch.deltaPosition = Vector2(t->touch.deltaPosition.x + d.x, t->touch.deltaPosition.y + d.y);
  t->touch.position = e.position;
  if (!fromMouse) {
    t->touch.radius = e.radius;
    t->touch.radiusVariance = e.radiusVariance;
  }
  // Began outlasts moves in the same frame; otherwise a reader polling once a frame could miss the
  // start of the touch.
  if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
  RebuildTouchList();
}

void InputState::TouchEnd(std::int64_t sourceId, bool fromMouse, const InputEvent& e, TouchPhase phase) {
  TouchSlot* t = FindTouch(sourceId, fromMouse);
  if (!t || t->endDeferred || t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return;
  if (t->touch.phase == TouchPhase::Began) {
    // Seen as begun this frame, ended the next.
    t->endDeferred = true;
    t->deferredPhase = phase;
    return;
  }
  // Brings in the final position and delta first. The phase has to be set afterwards, because
  // TouchMove may write Moved and ignores touches that have already ended.
  TouchMove(sourceId, fromMouse, e);
  t = FindTouch(sourceId, fromMouse);
  t->touch.phase = phase;
  RebuildTouchList();
}

// Has to follow each visible change to touches_, since touchList_ holds separate copies. A
// deferred end needs no rebuild, as the touch still shows Began.
void InputState::RebuildTouchList() {
  touchList_.clear();
  for (const auto& t : touches_) touchList_.push_back(t.touch);
}

// Updates the state at once, so the order of events within a frame matters. Events with an
// unusable key, button, axis or controller id leave the matching state unchanged.
void InputState::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::KeyDown:
      if (e.key == KeyCode::None) return;
      // Tested before Press, which sets held; afterwards a new press would look like a repeat.
      if (!keys_[static_cast<size_t>(e.key)].held) anyDown_ = true;
      keys_[static_cast<size_t>(e.key)].Press();
      edgesPending_ = true;
      SetActive(ControllerKind::Keyboard);
      return;
    case InputEventType::KeyUp:
      if (e.key != KeyCode::None) keys_[static_cast<size_t>(e.key)].Release();
      edgesPending_ = true;
      return;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
    case InputEventType::MouseMove: {
      // Button events carry a position as well, so a click at a new point adds to the movement.
      // Going from (10, 10) to (14, 10) and then (15, 12) in one frame gives a delta of (5, 2).
      const Vector2 d(e.position.x - mousePosition_.x, e.position.y - mousePosition_.y);
      mouseDelta_ = Vector2(mouseDelta_.x + d.x, mouseDelta_.y + d.y);
      mousePosition_ = e.position;
      if (e.type == InputEventType::MouseMove) {
        if (d.x != 0.0f || d.y != 0.0f) SetActive(ControllerKind::Mouse);
        // The simulated touch exists only while button 0 is down, so plain hovering creates none.
        if (mouseAsTouch_ && mouse_[0].held) TouchMove(0, true, e);
        return;
      }
      if (e.button < 0 || e.button >= kMouseButtonCount) return;
      auto& b = mouse_[static_cast<size_t>(e.button)];
      edgesPending_ = true;
      if (e.type == InputEventType::MouseDown) {
        if (!b.held) anyDown_ = true;
        b.Press();
        SetActive(ControllerKind::Mouse);
        if (mouseAsTouch_ && e.button == 0) TouchDown(0, true, e);
      } else {
        b.Release();
        if (mouseAsTouch_ && e.button == 0) TouchEnd(0, true, e, TouchPhase::Ended);
      }
      return;
    }
    case InputEventType::MouseWheel:
      scroll_ = Vector2(scroll_.x + e.delta.x, scroll_.y + e.delta.y);
      return;
    case InputEventType::TouchDown: TouchDown(e.finger, false, e); return;
    case InputEventType::TouchMove: TouchMove(e.finger, false, e); return;
    case InputEventType::TouchUp: TouchEnd(e.finger, false, e, TouchPhase::Ended); return;
    case InputEventType::TouchCancel: TouchEnd(e.finger, false, e, TouchPhase::Canceled); return;
    case InputEventType::ControllerAdded: {
      ControllerState* c = FindControllerMutable(e.controller);
      // A known id is reused: its name and guid are refreshed, its buttons and axes keep their
      // values, and a connection is still reported.
      if (!c) {
        controllers_.push_back(ControllerState{});
        c = &controllers_.back();
        c->id = e.controller;
      }
      c->name = e.name;
      c->hardwareGuid = e.guid;
      connections_.push_back({c->id, c->name, c->hardwareGuid, true});
      return;
    }
    case InputEventType::ControllerRemoved: {
      auto it = std::find_if(controllers_.begin(), controllers_.end(),
                             [&](const ControllerState& c) { return c.id == e.controller; });
      if (it == controllers_.end()) return;
      // Recorded before the erase, which invalidates the iterator.
      connections_.push_back({it->id, it->name, it->hardwareGuid, false});
      controllers_.erase(it);
      return;
    }
    case InputEventType::ControllerButtonDown:
    case InputEventType::ControllerButtonUp: {
      ControllerState* c = FindControllerMutable(e.controller);
      // Input for an id that wasn't added is dropped, so ControllerAdded has to come first.
      if (!c || e.button < 0 || e.button >= kControllerButtonCount) return;
      auto& b = c->buttons[static_cast<size_t>(e.button)];
      edgesPending_ = true;
      if (e.type == InputEventType::ControllerButtonDown) {
        if (!b.held) anyDown_ = true;
        b.Press();
        SetActive(ControllerKind::Joystick, c);
      } else {
        b.Release();
      }
      return;
    }
    case InputEventType::ControllerAxisMotion: {
      ControllerState* c = FindControllerMutable(e.controller);
      const auto a = static_cast<size_t>(e.axis);
      if (!c || a >= c->axes.size()) return;
      c->axes[a] = std::clamp(e.value, -1.0f, 1.0f);
      // A drift of 0.1 is stored as the axis value but doesn't take over as the active device.
      if (std::fabs(e.value) >= kActiveAxisThreshold) SetActive(ControllerKind::Joystick, c);
      return;
    }
  }
}

}  // namespace engine::input
