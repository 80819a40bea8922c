#pragma once
// The input devices service: reads SDL's device events (or a recording, or
// injected events) once at the start of each frame into the frame's input
// state, answers key, mouse, touch and controller queries and the named
// actions and axes of the input map, and drives controller vibration.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputState.h"
#include "engine/input/InputTypes.h"

union SDL_Event;

namespace engine::input {

class SdlInput;

struct InputSettings {
  bool useSdl = true;
  // Use SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise.
  bool headless = false;
  // Mouse button 0 also arrives as a touch, as the game's touch mode wants.
  bool mouseAsTouch = true;
  float screenWidth = 1280.0f;
  float screenHeight = 720.0f;
  std::filesystem::path inputMapPath;  // empty: no named actions
};

// Pass as a controller id to ask about every connected controller.
constexpr int kAnyController = -1;

class InputSystem : public Service {
 public:
  // As a runtime service: SDL (headless when there is no display), the input
  // map of the runtime's content folder (Settings/InputMap.json).
  InputSystem();
  explicit InputSystem(InputSettings settings);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The engine's input phase: reads the frame numbered by the frame clock.
  void OnFrameBegin() override;
  // Reads the next frame of input. dtSeconds (real time) runs vibration timers.
  void Poll(float dtSeconds = 0.0f) { PollFrame(frame_ + 1, dtSeconds); }
  // Reads frame `frame` (0-based; a recording's events up to it are fed in).
  void PollFrame(std::int64_t frame, float dtSeconds);
  // The frame the state describes: 0 after the first Poll; -1 before it.
  std::int64_t frame() const { return frame_; }

  // Keyboard and mouse.
  bool GetKey(KeyCode k) const { return state_.GetKey(k); }
  bool GetKeyDown(KeyCode k) const { return state_.GetKeyDown(k); }
  bool GetKeyUp(KeyCode k) const { return state_.GetKeyUp(k); }
  bool GetMouseButton(int b) const { return state_.GetMouseButton(b); }
  bool GetMouseButtonDown(int b) const { return state_.GetMouseButtonDown(b); }
  bool GetMouseButtonUp(int b) const { return state_.GetMouseButtonUp(b); }
  Vector2 mousePosition() const { return state_.mousePosition(); }
  Vector2 mousePositionDelta() const { return state_.mousePositionDelta(); }
  Vector2 mouseScrollDelta() const { return state_.mouseScrollDelta(); }
  bool anyKeyDown() const { return state_.anyKeyDown(); }
  bool anyKey() const { return state_.anyKey(); }

  // Touches.
  int touchCount() const { return state_.touchCount(); }
  Touch GetTouch(int index) const;  // a default touch when out of range
  const std::vector<Touch>& touches() const { return state_.touches(); }
  void SetMouseAsTouch(bool on) { state_.SetMouseAsTouch(on); }
  bool mouseAsTouch() const { return state_.mouseAsTouch(); }

  // Named actions and axes; an unknown name logs an error once and reads false or 0.
  bool GetButtonDown(std::string_view action) const;
  bool GetButton(std::string_view action) const;
  bool GetButtonUp(std::string_view action) const;
  float GetAxis(std::string_view axis) const;
  bool LoadInputMap(const std::filesystem::path& path) { return map_.Load(path); }
  void SetInputMap(InputMap map) { map_ = std::move(map); }
  const InputMap& inputMap() const { return map_; }

  // Controllers.
  const std::vector<ControllerState>& controllers() const { return state_.controllers(); }
  bool AreAnyControllersConnected() const { return !state_.controllers().empty(); }
  bool GetControllerButton(int controller, ControllerButton b) const;
  bool GetControllerButtonDown(int controller, ControllerButton b) const;
  bool GetControllerButtonUp(int controller, ControllerButton b) const;
  float GetControllerAxis(int controller, ControllerAxis a) const;  // the largest magnitude for kAnyController
  const std::vector<ControllerConnection>& connectionsThisFrame() const { return state_.connectionsThisFrame(); }
  const ActiveController& lastActiveController() const { return state_.lastActiveController(); }
  // Called from Poll, after the frame's state is built.
  int AddConnectionHandler(std::function<void(const ControllerConnection&)> handler);
  int AddLastActiveControllerChangedHandler(std::function<void(const ActiveController&)> handler);
  void RemoveHandler(int handlerId);

  // Vibration: motor speeds 0..1; a duration of 0 runs until stopped.
  bool SetMotorSpeeds(int controller, float low, float high, float durationSeconds = 0.0f);
  void StopVibration(int controller);
  void StopAllVibration();
  // False when the controller is not connected.
  bool GetMotorSpeeds(int controller, float* low, float* high) const;

  // Cursor.
  void SetCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }
  void SetCursorLockMode(CursorLockMode mode);
  CursorLockMode cursorLockMode() const { return cursorLock_; }

  void SetScreenSize(float width, float height);
  float screenWidth() const { return settings_.screenWidth; }
  float screenHeight() const { return settings_.screenHeight; }

  // Recorded input: from the next Poll on, the recording's events for each
  // frame are fed in and live device input is ignored.
  void StartReplay(std::vector<TimedInputEvent> events);
  bool LoadReplay(const std::filesystem::path& path);
  void StopReplay() { replaying_ = false; }
  bool replaying() const { return replaying_; }
  bool replayFinished() const { return replayer_.finished(); }

  // Events for the next Poll, after the devices' own.
  void Inject(const InputEvent& e) { injected_.push_back(e); }

  // SDL events that are not device input (window, ...), during Poll; SDL's
  // quit event becomes Application::RequestQuit.
  void SetOtherEventHandler(std::function<void(const SDL_Event&)> handler) { otherHandler_ = std::move(handler); }
  bool sdlAvailable() const;
  // A window's events come through SDL's queue: the drawing says when one is open.
  void SetWindowOpen(bool open) { windowOpen_ = open; }

 private:
  struct Motors {
    int controller = 0;
    float low = 0.0f, high = 0.0f;
    float remaining = 0.0f;  // seconds; <= 0 with `timed` false means until stopped
    bool timed = false;
    float sinceSent = 0.0f;
  };
  const ActionBinding* Action(std::string_view name) const;
  Motors* FindMotors(int controller);
  void SendMotors(const Motors& m);

  InputSettings settings_;
  InputState state_;
  InputMap map_;
  std::unique_ptr<SdlInput> sdl_;
  std::int64_t frame_ = -1;
  std::vector<InputEvent> injected_;
  InputReplayer replayer_;
  bool replaying_ = false;
  bool windowOpen_ = false;
  std::vector<Motors> motors_;
  bool cursorVisible_ = true;
  CursorLockMode cursorLock_ = CursorLockMode::None;
  std::function<void(const SDL_Event&)> otherHandler_;
  struct Handler {
    int id;
    std::function<void(const ControllerConnection&)> connection;
    std::function<void(const ActiveController&)> active;
  };
  std::vector<Handler> handlers_;
  int nextHandler_ = 1;
  mutable std::unordered_set<std::string> reportedUnknown_;
};

}  // namespace engine::input
