/*
 * Turns device, recorded and injected events into one InputState per frame, then answers queries
 * from that state and keeps controller motors running. PollFrame is the one place where the state
 * advances: it clears the old edges, gathers events, applies them in order, ages the vibration
 * entries and last calls the handlers, which therefore see the finished frame. Queries between
 * polls read the same state and so agree with each other. SDL is optional: without it, replayed
 * and injected events still work, and vibration and cursor calls just update the stored values.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/input/SdlInput.h"

namespace engine::input {

namespace {
// SDL caps one rumble request; long vibrations are sent again before it lapses.
constexpr float kRumbleResendSeconds = 10.0f;
constexpr unsigned kRumbleRequestMs = 15000;
}  // namespace

namespace {
InputSettings RuntimeSettings() {
  InputSettings s;
  // With neither an X11 nor a Wayland display named in the environment, SDL is started headless.
  s.headless = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
  if (const Runtime* rt = Runtime::CurrentOrNull(); rt && !rt->config().contentDir.empty()) {
    const auto map = rt->config().contentDir / "Settings" / "InputMap.json";
    std::error_code ec;
    // The error_code overload keeps a failed file check from throwing. The path then stays empty,
    // and the constructor loads no map.
    if (std::filesystem::exists(map, ec)) s.inputMapPath = map;
  }
  return s;
}
}  // namespace

InputSystem::InputSystem() : InputSystem(RuntimeSettings()) {}

InputSystem::InputSystem(InputSettings settings) : settings_(std::move(settings)) {
  state_.SetMouseAsTouch(settings_.mouseAsTouch);
  if (settings_.useSdl) sdl_ = std::make_unique<SdlInput>(settings_.headless);
  if (!settings_.inputMapPath.empty()) map_.Load(settings_.inputMapPath);
}

// Members are destroyed after this body, so sdl_ still exists to receive the stop requests.
InputSystem::~InputSystem() {
  StopAllVibration();
}

bool InputSystem::sdlAvailable() const { return sdl_ && sdl_->ok(); }

// Frames are 0-based here, so a frame clock count of 1 polls frame 0.
void InputSystem::OnFrameBegin() { PollFrame(Time::frameCount() - 1, Time::unscaledDeltaTime()); }

void InputSystem::PollFrame(std::int64_t frame, float dtSeconds) {
  frame_ = frame;
  state_.BeginFrame();
  // Compared again after all events are applied. A switch from mouse to keyboard and back within
  // one frame therefore reports no change.
  const ActiveController before = state_.lastActiveController();

  std::vector<InputEvent> events;
  // While a replay owns the devices and no window needs its events, SDL's
  // queue is left alone: pumping it costs two poll calls a frame.
  if (sdl_ && (!replaying_ || windowOpen_)) {
    std::vector<InputEvent> live;
    // The callback runs during the pump, so quit, resize and other window events are still handled
    // while a replay discards the live device input.
    sdl_->Pump(&live, settings_.screenWidth, settings_.screenHeight, state_.mouseAsTouch(), [&](const SDL_Event& ev) {
      // The last window closed, or another program asked SDL to end.
      if (ev.type == SDL_QUIT) Application::RequestQuit();
      // For this event data1 and data2 carry the new width and height.
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        SetScreenSize(static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2));
      if (otherHandler_) otherHandler_(ev);
    });
    for (auto& e : live) {
      // A replay owns the devices; only connections of real controllers pass
      // so that their handles stay right.
      const bool connection = e.type == InputEventType::ControllerAdded || e.type == InputEventType::ControllerRemoved;
      if (!replaying_ || connection) events.push_back(std::move(e));
    }
  }
  if (replaying_) replayer_.EventsForFrame(frame_, &events);
  // The order is live, then recorded, then injected, and later events act on the state left by
  // earlier ones.
  for (auto& e : injected_) events.push_back(std::move(e));
  // Cleared before the handlers run, so an event injected by a handler waits for the next poll.
  injected_.clear();
  for (const auto& e : events) state_.Apply(e);

  for (auto it = motors_.begin(); it != motors_.end();) {
    it->sinceSent += dtSeconds;
    // The controller is gone, so the entry is dropped without sending anything. This must follow
    // the Apply loop, which brings in this frame's removals.
    if (!state_.FindController(it->controller)) {
      it = motors_.erase(it);
      continue;
    }
    if (it->timed) {
      // With 0.25 s left and polls of 0.1 s, the remainder goes 0.15, 0.05, -0.05, and the third
      // poll stops the motors. Polling with dtSeconds 0 does not advance the timer.
      it->remaining -= dtSeconds;
      if (it->remaining <= 0.0f) {
        it->low = it->high = 0.0f;
        SendMotors(*it);
        it = motors_.erase(it);
        continue;
      }
    } else if (it->sinceSent >= kRumbleResendSeconds) {
      SendMotors(*it);
    }
    ++it;
  }

  // The copy also means that a handler added during these calls first runs at a later poll, and
  // one removed by another handler may still be called in this one.
  const auto handlers = handlers_;  // a handler may remove itself
  for (const auto& c : state_.connectionsThisFrame())
    for (const auto& h : handlers)
      if (h.connection) h.connection(c);
  if (!(state_.lastActiveController() == before))
    for (const auto& h : handlers)
      if (h.active) h.active(state_.lastActiveController());
}

// The index is a position in the touch list, not a fingerId.
Touch InputSystem::GetTouch(int index) const {
  const auto& t = state_.touches();
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(index)];
}

const ActionBinding* InputSystem::Action(std::string_view name) const {
  const ActionBinding* a = map_.FindAction(name);
  // insert reports true just for the first miss, which limits the log to one line per name. The
  // prefix keeps an action and an axis of the same name apart. The set is not emptied when the map
  // changes, so a name already reported stays silent.
  if (!a && reportedUnknown_.insert("action:" + std::string(name)).second)
    Debug::LogError("InputSystem: the input map has no action \"" + std::string(name) + "\"");
  return a;
}

bool InputSystem::GetButtonDown(std::string_view action) const {
  const ActionBinding* a = Action(action);
  return a && map_.ButtonDown(*a, state_);
}

bool InputSystem::GetButton(std::string_view action) const {
  const ActionBinding* a = Action(action);
  return a && map_.Button(*a, state_);
}

bool InputSystem::GetButtonUp(std::string_view action) const {
  const ActionBinding* a = Action(action);
  return a && map_.ButtonUp(*a, state_);
}

float InputSystem::GetAxis(std::string_view axis) const {
  const AxisBinding* a = map_.FindAxis(axis);
  if (!a) {
    if (reportedUnknown_.insert("axis:" + std::string(axis)).second)
      Debug::LogError("InputSystem: the input map has no axis \"" + std::string(axis) + "\"");
    return 0.0f;
  }
  return map_.Axis(*a, state_);
}

namespace {
// True as soon as one matching controller passes the test; an id that is not connected gives
// false.
template <class Test>
bool AnyController(const InputState& s, int controller, Test test) {
  for (const auto& c : s.controllers())
    if ((controller == kAnyController || c.id == controller) && test(c)) return true;
  return false;
}
}  // namespace

bool InputSystem::GetControllerButton(int controller, ControllerButton b) const {
  // The button indexes the array directly, so it must be a real button and not Count.
  return AnyController(state_, controller,
                       [&](const ControllerState& c) { return c.buttons[static_cast<size_t>(b)].held; });
}

bool InputSystem::GetControllerButtonDown(int controller, ControllerButton b) const {
  return AnyController(state_, controller,
                       [&](const ControllerState& c) { return c.buttons[static_cast<size_t>(b)].down; });
}

bool InputSystem::GetControllerButtonUp(int controller, ControllerButton b) const {
  // With kAnyController, one pad can release a button while another holds it, so up and held can
  // both be true in the same frame.
  return AnyController(state_, controller,
                       [&](const ControllerState& c) { return c.buttons[static_cast<size_t>(b)].up; });
}

float InputSystem::GetControllerAxis(int controller, ControllerAxis a) const {
  float best = 0.0f;
  for (const auto& c : state_.controllers()) {
    if (controller != kAnyController && c.id != controller) continue;
    const float v = c.axes[static_cast<size_t>(a)];
    // Magnitudes are compared but the signed value is kept: -0.8 and 0.5 give -0.8. On a tie the
    // earlier controller wins.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

int InputSystem::AddConnectionHandler(std::function<void(const ControllerConnection&)> handler) {
  // Both kinds of handler share one list and one id sequence, so RemoveHandler serves both. The
  // empty function marks the kind that dispatch skips.
  handlers_.push_back({nextHandler_, std::move(handler), nullptr});
  return nextHandler_++;
}

int InputSystem::AddLastActiveControllerChangedHandler(std::function<void(const ActiveController&)> handler) {
  handlers_.push_back({nextHandler_, nullptr, std::move(handler)});
  return nextHandler_++;
}

void InputSystem::RemoveHandler(int handlerId) {
  std::erase_if(handlers_, [&](const Handler& h) { return h.id == handlerId; });
}

// The pointer is good only until motors_ next grows or loses an entry.
InputSystem::Motors* InputSystem::FindMotors(int controller) {
  for (auto& m : motors_)
    if (m.controller == controller) return &m;
  return nullptr;
}

void InputSystem::SendMotors(const Motors& m) {
  if (sdl_ && sdl_->HasController(m.controller)) {
    // Rounding up keeps a short remainder from becoming 0 ms: 0.0004 s asks for 1 ms, 0.25 s for
    // 250.
    const unsigned ms = m.timed ? static_cast<unsigned>(std::ceil(m.remaining * 1000.0f)) : kRumbleRequestMs;
    sdl_->Rumble(m.controller, m.low, m.high, m.low == 0.0f && m.high == 0.0f ? 0 : ms);
  }
}

bool InputSystem::SetMotorSpeeds(int controller, float low, float high, float durationSeconds) {
  if (!state_.FindController(controller)) return false;
  Motors* m = FindMotors(controller);
  if (!m) {
    motors_.push_back(Motors{controller});
    // Taken after push_back, which may move the whole vector.
    m = &motors_.back();
  }
  m->low = std::clamp(low, 0.0f, 1.0f);
  m->high = std::clamp(high, 0.0f, 1.0f);
  // A zero or negative duration means the motors run until they are stopped.
  m->timed = durationSeconds > 0.0f;
  m->remaining = durationSeconds;
  m->sinceSent = 0.0f;
  SendMotors(*m);
  // The entry goes only after the zero speeds were sent. It leaves m dangling, so nothing may use
  // m below this.
  if (m->low == 0.0f && m->high == 0.0f) std::erase_if(motors_, [&](const Motors& x) { return x.controller == controller; });
  return true;
}

void InputSystem::StopVibration(int controller) { SetMotorSpeeds(controller, 0.0f, 0.0f); }

void InputSystem::StopAllVibration() {
  // Each stop erases its entry from motors_, so the loop has to walk a copy.
  const auto all = motors_;
  for (const auto& m : all) StopVibration(m.controller);
  // SetMotorSpeeds returns early for a disconnected controller and leaves its entry behind; this
  // removes those too.
  motors_.clear();
}

bool InputSystem::GetMotorSpeeds(int controller, float* low, float* high) const {
  // On false, low and high are left untouched. A connected controller without an entry reads 0 for
  // both, and the values are the clamped requests, not readings from the device.
  if (!state_.FindController(controller)) return false;
  *low = *high = 0.0f;
  for (const auto& m : motors_) {
    if (m.controller != controller) continue;
    *low = m.low;
    *high = m.high;
  }
  return true;
}

void InputSystem::SetCursorVisible(bool visible) {
  // Remembered even without SDL, so the getter still reports the last request.
  cursorVisible_ = visible;
  if (sdl_) sdl_->SetCursorVisible(visible);
}

void InputSystem::SetCursorLockMode(CursorLockMode mode) {
  cursorLock_ = mode;
  if (sdl_) sdl_->SetCursorLock(mode);
}

void InputSystem::SetScreenSize(float width, float height) {
  settings_.screenWidth = width;
  settings_.screenHeight = height;
}

void InputSystem::StartReplay(std::vector<TimedInputEvent> events) {
  // Replaces any replay under way. frame_ is not reset, so the recording is asked for events by
  // the running frame number.
  replayer_ = InputReplayer(std::move(events));
  replaying_ = true;
}

bool InputSystem::LoadReplay(const std::filesystem::path& path) {
  std::vector<TimedInputEvent> events;
  // A failed load leaves the current replay or live input as it was.
  if (!LoadInputRecording(path, &events)) return false;
  StartReplay(std::move(events));
  return true;
}

}  // namespace engine::input
