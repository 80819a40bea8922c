/*
 * Turns SDL's event queue into engine InputEvents and passes rumble and cursor requests back to
 * SDL. The constructor sets hints first and then starts the subsystems; input is usable without
 * video, but keyboard, mouse and cursor control depend on it. Pump, called repeatedly, drains the
 * queue, translates device events through the two mapping helpers and hands the rest to the
 * caller's handler. It also keeps the table of open controllers, keyed by SDL instance id, which
 * Rumble looks up and the destructor closes.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine::input {

namespace {

// Maps by SDL keycode, which follows the active keyboard layout rather than the physical key
// position. A key without a mapping becomes None, and Pump drops it.
KeyCode FromSdlKey(SDL_Keycode k) {
  // The range cases add an offset to the first KeyCode of a run, so the KeyCode values for
  // letters, digits, F1 to F12 and keypad 1 to 9 must stay consecutive. SDLK_d, for example, is
  // SDLK_a + 3 and gives KeyCode::A + 3.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
  switch (k) {
    // SDL numbers keypad 0 after keypad 9, so it can't join the range above and needs its own
    // case.
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
  }
}

// SDL numbers the buttons left, middle, right, while the engine uses left 0, right 1, middle 2, so
// a plain subtraction would swap two of them. Unknown buttons give -1, which Pump skips.
int FromSdlMouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// Shared by the constructor and destructor, because SDL counts subsystem starts and each one must
// be matched by a quit with the same flags. Video is kept apart since it may fail on its own.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

}  // namespace

SdlInput::SdlInput(bool headless) {
  // Controllers must be heard without keyboard focus: headless and unfocused
  // windows never have it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Termination signals are the engine's (QuitSignals), not SDL quit events nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Must come before the video subsystem starts, as SDL picks its driver then. A driver named in
  // the environment wins over the dummy one.
  if (headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Debug::LogError(std::string("SdlInput: SDL could not start its input: ") + SDL_GetError());
    return;
  }
  // Set before video is tried, so a machine without a display still gets its controllers.
  ok_ = true;
  // Keyboard and mouse events come from the video subsystem.
  video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video_) Debug::LogWarning(std::string("SdlInput: no video, so no keyboard or mouse: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
  // Controllers are closed while their subsystem is still running; after the quit these pointers
  // would no longer be valid.
  for (auto& [id, gc] : open_) SDL_GameControllerClose(gc);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (ok_) SDL_QuitSubSystem(kSubsystems);
}

// Appends to out without clearing it, in the order SDL queued the events. Does nothing if SDL
// input failed to start.
void SdlInput::Pump(std::vector<InputEvent>* out, float w, float h, bool dropTouchMouse,
                    const std::function<void(const SDL_Event&)>& other) {
  if (!ok_) return;
  // SDL counts y downwards from the top. With h = 600, an event at y = 150 becomes 450.
  auto pixel = [&](int x, int y) { return Vector2(static_cast<float>(x), h - static_cast<float>(y)); };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key makes SDL send repeated key-downs; skipping them leaves one down and one up
        // per press.
        if (ev.key.repeat) break;
        const KeyCode k = FromSdlKey(ev.key.keysym.sym);
        if (k != KeyCode::None) out->push_back(InputEvent::Key(k, ev.type == SDL_KEYDOWN));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (dropTouchMouse && ev.button.which == SDL_TOUCH_MOUSEID) break;
        const int b = FromSdlMouseButton(ev.button.button);
        if (b >= 0) out->push_back(InputEvent::MouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN, pixel(ev.button.x, ev.button.y)));
        break;
      }
      case SDL_MOUSEMOTION:
        if (dropTouchMouse && ev.motion.which == SDL_TOUCH_MOUSEID) break;
        out->push_back(InputEvent::MouseMove(pixel(ev.motion.x, ev.motion.y)));
        break;
      case SDL_MOUSEWHEEL:
        if (dropTouchMouse && ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        out->push_back(InputEvent::Wheel(Vector2(ev.wheel.preciseX, ev.wheel.preciseY)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const InputEventType t = ev.type == SDL_FINGERDOWN   ? InputEventType::TouchDown
                                 : ev.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                           : InputEventType::TouchMove;
        // SDL gives finger positions as fractions of the window, so they are scaled here instead
        // of going through pixel. On an 800 by 600 screen, (0.25, 0.25) becomes (200, 450).
        out->push_back(InputEvent::Finger(t, static_cast<std::int64_t>(ev.tfinger.fingerId),
                                          Vector2(ev.tfinger.x * w, (1.0f - ev.tfinger.y) * h)));
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: {
        // In an added event, which is a device index; in the removed event below it is an instance
        // id. The table therefore uses the id read from the opened joystick, as indices shift when
        // devices come and go.
        SDL_GameController* gc = SDL_GameControllerOpen(ev.cdevice.which);
        if (!gc) {
          Debug::LogWarning(std::string("SdlInput: a controller could not be opened: ") + SDL_GetError());
          break;
        }
        SDL_Joystick* js = SDL_GameControllerGetJoystick(gc);
        const int id = SDL_JoystickInstanceID(js);
        if (open_.count(id)) {
          SDL_GameControllerClose(gc);  // already open: SDL reports devices present at start-up too
          break;
        }
        open_[id] = gc;
        char guid[64] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(js), guid, sizeof guid);
        const char* name = SDL_GameControllerName(gc);
        // SDL may have no name for the controller, and building a string from a null pointer is
        // undefined, hence the empty fallback.
        out->push_back(InputEvent::ControllerAdded(id, name ? name : "", guid));
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = open_.find(ev.cdevice.which);
        // A controller that could not be opened was never announced, so its removal isn't reported
        // either.
        if (it == open_.end()) break;
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        out->push_back(InputEvent::ControllerRemoved(ev.cdevice.which));
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        // The cast relies on ControllerButton having the same numbering as SDL's buttons; values
        // past the engine's count are dropped. Axes below work the same way.
        if (ev.cbutton.button < kControllerButtonCount)
          out->push_back(InputEvent::Button(ev.cbutton.which, static_cast<ControllerButton>(ev.cbutton.button),
                                            ev.type == SDL_CONTROLLERBUTTONDOWN));
        break;
      case SDL_CONTROLLERAXISMOTION:
        // The raw range is -32768 to 32767, so the lowest value divides to slightly under -1 and
        // is raised to exactly -1.
        if (ev.caxis.axis < kControllerAxisCount)
          out->push_back(InputEvent::Axis(ev.caxis.which, static_cast<ControllerAxis>(ev.caxis.axis),
                                          std::max(-1.0f, static_cast<float>(ev.caxis.value) / 32767.0f)));
        break;
      default:
        if (other) other(ev);
        break;
    }
  }
}

// Returns false for an id that isn't open and when SDL refuses the request. Speeds are clamped
// before scaling, so 1.5 acts as 1 and 0.5 becomes 32767.
bool SdlInput::Rumble(int controllerId, float low, float high, unsigned durationMs) {
  auto it = open_.find(controllerId);
  if (it == open_.end()) return false;
  auto speed = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
  return SDL_GameControllerRumble(it->second, speed(low), speed(high), durationMs) == 0;
}

void SdlInput::SetCursorVisible(bool visible) {
  if (video_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlInput::SetCursorLock(CursorLockMode mode) {
  if (!video_) return;
  // Both settings are written on each call, so switching from Locked to Confined also ends
  // relative mode. The grab applies to the window under the mouse and is skipped when there is
  // none.
  SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  if (SDL_Window* w = SDL_GetMouseFocus()) SDL_SetWindowGrab(w, mode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
}

}  // namespace engine::input
