/*
 * Turns device state into named keys, a virtual cursor and mode events for the rest of the game.
 * Awake finds the hub and starts in touch mode, but Update does nothing until InitializeInputKeys
 * has built the keys. From then on each frame first lets ModuleSwitch change between keyboard and
 * gamepad, then runs the step of the mode in force. The mode, controller type, touch mode and
 * action key are static, so they outlive a single component, while the other keys belong to the
 * instance. Controller changes pick the definition that VibrateController later uses for its
 * vibration set.
 */
#include "core/input/Input_Manager.h"

#include <algorithm>

#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIInput.h"

// The manager's list holds plain pointers and owns nothing; the shared pointers in the key slots
// keep the keys alive. A key must therefore leave the list before its slot lets it go.
Input_Manager::InputKey::InputKey(Input_Manager& owner, std::string keyDescription)
    : description(std::move(keyDescription)) {
  owner.availableInputKeys.push_back(this);
}

// Clears the flags and the held time only; the two positions and the description stay as they
// were.
void Input_Manager::InputKey::ResetInputKey() {
  triggerDown = false;
  triggerUp = false;
  state = false;
  duration = 0.0f;
}

engine::input::InputSystem& Input_Manager::Input() const {
  return engine::Runtime::Current().GetService<engine::input::InputSystem>();
}

void Input_Manager::Awake() {
  manager = GetComponent<Manager>();
  // The hub lookup is the fallback for a component that does not share its object with the
  // Manager.
  if (!manager) manager = Manager::FindHub();
  // The cameras may come after the hub; then the viewport is taken when the keys are made.
  RecordMainCameraViewport(false);
  currentInputMode = InputMode::Touch;
  // The last-active-controller subscription and the keyboard default belong
  // to the other modes; this build never starts in them.
  if (currentInputMode == InputMode::Keyboard) currentControllerType = ControllerType::MouseKeyboard;
  // Seeds the controller type from the device used last. When there is none yet, the call returns
  // without touching the type or the definition.
  OnLastActiveControllerChanged(Input().lastActiveController());
  // The interface's event system on this object reads the devices.
  if (auto* events = GetComponent<engine::ui::EventSystem>(); events && !events->actionSource)
    engine::ui::UseInputSystem(*events);
}

void Input_Manager::OnDestroy() {
  if (inputPlayerAction) {
    // The action key is static and can outlive this component, so only its entry in this
    // instance's list is dropped, not the key itself. If the entry is absent, remove returns the
    // end and nothing is erased.
    auto& keys = availableInputKeys;
    keys.erase(std::remove(keys.begin(), keys.end(), inputPlayerAction.get()), keys.end());
  }
}

// Takes the viewport once. Awake calls this quietly, so a missing camera leaves the question open
// for InitializeInputKeys; that call logs the error and marks the viewport as recorded, which
// keeps the full-screen default of 0, 0, 1, 1 and stops further tries.
void Input_Manager::RecordMainCameraViewport(bool logWhenMissing) {
  if (viewportRecorded_) return;
  if (engine::Camera* camera = engine::Camera::main()) {
    mainCameraViewport = camera->rect();
    viewportRecorded_ = true;
  } else if (logWhenMissing) {
    Utilities::LogError("[Input_Manager]MainCamera is missing");
    viewportRecorded_ = true;
  }
}

// Returns the addresses of the slots rather than the keys, so the caller can fill them. The order
// is a contract with kDescriptions in InitializeInputKeys: both have 41 entries matched by index,
// so a key added or moved here needs the same change there. The first address is that of the
// static action key; the rest are valid only as long as this component.
std::vector<std::shared_ptr<Input_Manager::InputKey>*> Input_Manager::AllKeySlots() {
  return {&inputPlayerAction,
          &inputSelectDebugObject,
          &inputToggleMainMenu,
          &inputToggleExitCutscene,
          &inputToggleDebugMenu,
          &inputEnableDebugOptions,
          &inputUpdatePlayerDestination,
          &inputSnapActorPlayer,
          &inputSnapActorWife,
          &inputSnapActorCop,
          &inputSnapActorFather,
          &inputStopPlayerAction,
          &inputStopWifeActions,
          &inputStopCopActions,
          &inputStopFatherActions,
          &inputControlCop,
          &inputControlWife,
          &inputLookAtPosition,
          &inputSnapGoToMarkerToMousePos,
          &inputFadeIn,
          &inputFadeOut,
          &inputTimeScaleFast,
          &inputTimeScaleSlow,
          &inputToggleShadowPlane,
          &inputToggleShadows,
          &inputGetCursorHotspot,
          &inputShowGlobalStats,
          &inputShowPlayerNavigationDebug,
          &inputShowPlayerActions,
          &inputShowDialogTimeline,
          &inputShowLineOfSight,
          &inputShowAudioDebug,
          &inputShowMusicDebug,
          &inputToggleDialogDebugMenu,
          &inputShowActorPivots,
          &inputTogglePickUpObjectOffsetEdit,
          &inputToggleDebugCam,
          &inputBackButton,
          &inputShoulderLeft,
          &inputShoulderRight,
          &inputKeyAlternateFullScreenMode};
}

void Input_Manager::InitializeInputKeys() {
  static const char* const kDescriptions[] = {
      "Player Action",           "Select Debug Object",       "Toggle Main Menu",
      "Toggle Exit Cutscene",    "Toggle Debug Menu",         "Enable Debug Options",
      "Update Player Destination", "Snap Actor Player",       "Snap Actor Wife",
      "Snap Actor Cop",          "Snap Actor Father",         "Stop Player Action",
      "Stop Wife Actions",       "Stop Cop Actions",          "Stop Father Actions",
      "Control Cop",             "Control Wife",              "Look At Position",
      "Snap GoTo Marker To Mouse Pos", "Fade In",             "Fade Out",
      "Time Scale Fast",         "Time Scale Slow",           "Toggle Shadow Plane",
      "Toggle Shadows",          "Get Cursor Hotspot",        "Show Global Stats",
      "Show Player Navigation Debug", "Show Player Actions",  "Show Dialog Timeline",
      "Show Line Of Sight",      "Show Audio Debug",          "Show Music Debug",
      "Toggle Dialog Debug Menu", "Show Actor Pivots",        "Toggle PickUp Object Offset Edit",
      "Toggle Debug Cam",        "Back Button",               "Shoulder Left",
      "Shoulder Right",          "Alternate Full Screen Mode"};
  RecordMainCameraViewport(true);
  // The key constructor appends to this list, so it is emptied first. On a second call the old
  // entries would otherwise point at keys that the loop below has just replaced.
  availableInputKeys.clear();
  const auto slots = AllKeySlots();
  // Index i joins a slot to its description, for example slot 2 is inputToggleMainMenu and gets
  // "Toggle Main Menu".
  for (std::size_t i = 0; i < slots.size(); ++i) *slots[i] = std::make_shared<InputKey>(*this, kDescriptions[i]);
  // Opens the gate at the top of Update.
  keysInitialized_ = true;
  SetEnabled(true);
}

// Besides the keys this resets the touch state directly, without going through SetTouchMode. It is
// harmless before the keys exist, as the list is then empty.
void Input_Manager::ResetInputKeys() {
  for (InputKey* key : availableInputKeys)
    if (key) key->ResetInputKey();
  touchCount = 0;
  touchRadius = 0.0f;
  CurrentTouchMode = TouchMode::PlayerRest;
}

void Input_Manager::Update() {
  if (!keysInitialized_) return;
  engine::input::InputSystem& input = Input();
  // Runs before the dispatch, so a mode chosen here already reads its own device in the same
  // frame.
  ModuleSwitch(input);
  switch (currentInputMode) {
    case InputMode::Touch: TouchUpdate(input); break;
    case InputMode::Gamepad: GamepadUpdate(input); break;
    case InputMode::Keyboard: KeyboardUpdate(input); break;
  }
}

// ---- devices and modes

void Input_Manager::OnLastActiveControllerChanged(const engine::input::ActiveController& controller) {
  using Kind = engine::input::ControllerKind;
  // Starts from the current type, so a device kind that sets nothing new raises no event.
  ControllerType type = currentControllerType;
  switch (controller.kind) {
    case Kind::None: return;
    case Kind::Keyboard:
    case Kind::Mouse:
      type = ControllerType::MouseKeyboard;
      // Without a definition VibrateController returns early, so keyboard and mouse never rumble.
      currentGamePadDefinition = nullptr;
      break;
    case Kind::Joystick: {
      // Remembered because VibrateController sends its motor speeds to this joystick.
      lastJoystickId = controller.controllerId;
      struct Family {
        const std::vector<GamePadDefinition>* list;
        ControllerType type;
      };
      const Family families[] = {{&xboxOneControllers, ControllerType::XboxOne},
                                 {&playstationControllers, ControllerType::Playstation},
                                 {&nxControllers, ControllerType::Switch}};
      const GamePadDefinition* match = nullptr;
      // The families are searched in the order listed and the first matching hardware id wins, so
      // an id entered in two lists counts for the earlier one. Definitions without an id are
      // passed over; they would otherwise match a device that reports none.
      for (const Family& family : families) {
        for (const GamePadDefinition& definition : *family.list)
          if (!definition.HardwareJoystickMap.hardwareGuid.empty() &&
              definition.HardwareJoystickMap.hardwareGuid == controller.hardwareGuid) {
            match = &definition;
            break;
          }
        if (match) {
          type = family.type;
          break;
        }
      }
      if (match) {
        // A copy is kept, so the definition in use does not point into the authored vectors, whose
        // elements move when a vector grows.
        currentGamePadDefinition = std::make_shared<GamePadDefinition>(*match);
      } else {
        // A pad found in no list still gets a definition, holding just the default vibration set,
        // so it can rumble.
        type = ControllerType::Unknown;
        currentGamePadDefinition = std::make_shared<GamePadDefinition>();
        currentGamePadDefinition->VibrationTypeSet = VibrationDefaultTypeSet;
      }
      break;
    }
  }
  // The definition and joystick id are already updated at this point. Changing between two models
  // of one family replaces the definition but raises nothing, so a subscriber that needs the exact
  // model cannot rely on this event.
  if (type == currentControllerType) return;
  currentControllerType = type;
  ControllerTypeChanged.Raise(type);
}

bool Input_Manager::AreAnyControllersConnected() const { return Input().AreAnyControllersConnected(); }

// Reads the axes afresh on each call; GamepadUpdate stores the result in analogStickAxis for the
// checks of the next frame.
engine::Vector2 Input_Manager::GetAnalogStickAxis() const {
  const engine::input::InputSystem& input = Input();
  return {input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
}

// Loads each path once and keeps the result. The two vectors run in parallel, so they must grow
// together. A null result is stored as well, which means such a path is not loaded again.
std::shared_ptr<const Kestrune::Vibration::VibrationTypeSet> Input_Manager::FindVibrationSet(const std::string& path) {
  for (std::size_t i = 0; i < loadedSetPaths_.size(); ++i)
    if (loadedSetPaths_[i] == path) return loadedSets_[i];
  auto set = Kestrune::Vibration::LoadVibrationTypeSet(path);
  loadedSetPaths_.push_back(path);
  loadedSets_.push_back(set);
  return set;
}

void Input_Manager::VibrateController(Kestrune::Vibration::VibrationEventType type) {
  if (!gamepadVibration || !currentGamePadDefinition) return;
  // Only the gamepad types pass, including Unknown; None and MouseKeyboard leave here.
  switch (currentControllerType) {
    case ControllerType::XboxOne:
    case ControllerType::Playstation:
    case ControllerType::Switch:
    case ControllerType::Unknown: break;
    default: return;
  }
  const auto set = FindVibrationSet(currentGamePadDefinition->VibrationTypeSet);
  if (!set) return;
  const Kestrune::Vibration::VibrationSettings& settings = set->GetSettings(type);
  Input().SetMotorSpeeds(lastJoystickId, settings.lowAmplitude, settings.lowAmplitude, settings.duration);
}

void Input_Manager::SkipControllerNextMoveEvent() {
  if (controllerInputModule) controllerInputModule->SkipNextMoveEvent();
}

// Sends a scroll to the handler found for the first raycast hit under the virtual cursor. A zero
// delta, no current event system or no hit ends the call without an event.
void Input_Manager::SendScrollEvent(float delta) {
  if (delta == 0.0f) return;
  engine::ui::EventSystem* system = engine::ui::EventSystem::current();
  if (!system) return;
  const engine::Vector2 point(cursorPosition.x, cursorPosition.y);
  const auto hits = system->RaycastAll(point);
  if (hits.empty()) return;
  engine::ui::PointerEventData data;
  data.position = point;
  data.scrollDelta = engine::Vector2(0.0f, delta);
  engine::ui::EventSystem::Send(engine::ui::EventSystem::HandlerTarget(hits.front()),
                                [&](engine::ui::EventHandler& handler) { handler.OnScroll(data); });
}

// The mode is stored before the event, so subscribers already see the new one. There is no test
// for an unchanged mode, so repeating Pointer or UI raises the event again, while None raises
// none. Pointer also drops the selection, as the cursor and not navigation then picks the control.
void Input_Manager::SetGamePadMode(GamePadMode mode) {
  gamePadMode = mode;
  engine::ui::EventSystem* system = engine::ui::EventSystem::current();
  switch (mode) {
    case GamePadMode::Pointer:
      // Clears the press that may have caused the change, so it does not also act in the new mode.
      if (inputPlayerAction) inputPlayerAction->ResetInputKey();
      GamePadModeChanged.Raise(mode);
      if (system) {
        system->SetSelectedGameObject(nullptr);
        system->sendNavigationEvents = false;
      }
      break;
    case GamePadMode::UI:
      if (inputPlayerAction) inputPlayerAction->ResetInputKey();
      GamePadModeChanged.Raise(mode);
      if (system) system->sendNavigationEvents = true;
      break;
    case GamePadMode::None:
      if (system) system->sendNavigationEvents = false;
      break;
  }
}

void Input_Manager::SetInputMode(InputMode mode) {
  // Without this test, each repeated call would raise the event and release the snap.
  if (mode == currentInputMode) return;
  currentInputMode = mode;
  InputModeChanged.Raise(mode);
  SetCurorSnapped(false);
}

void Input_Manager::ModuleSwitch(engine::input::InputSystem& input) {
  // IsInputInUse is true only in gamepad mode, so this holds back the change to keyboard while a
  // pad control is held; a nudge of the mouse then changes nothing. Touch mode matches neither
  // branch below and is never left here.
  if (IsInputInUse()) return;
  using Button = engine::input::ControllerButton;
  if (currentInputMode == InputMode::Keyboard) {
    // Only the pads count here: the keyboard drives the named axes too.
    const int any = engine::input::kAnyController;
    bool joystick = false;
    // Buttons 0 to 9 count on the frame they go down, and the loop stops at the first one found.
    for (int b = 0; b < 10 && !joystick; ++b) joystick = input.GetControllerButtonDown(any, static_cast<Button>(b));
    const bool dpad = input.GetControllerButton(any, Button::DPadUp) || input.GetControllerButton(any, Button::DPadDown) ||
                      input.GetControllerButton(any, Button::DPadLeft) ||
                      input.GetControllerButton(any, Button::DPadRight);
    const bool stick = input.GetControllerAxis(any, engine::input::ControllerAxis::LeftX) != 0.0f ||
                       input.GetControllerAxis(any, engine::input::ControllerAxis::LeftY) != 0.0f;
    if (joystick || dpad || stick) {
      if (controllerInputModule) controllerInputModule->SetEnabled(true);
      if (standaloneInputModule) standaloneInputModule->SetEnabled(false);
      SetInputMode(InputMode::Gamepad);
    }
  } else if (currentInputMode == InputMode::Gamepad) {
    if (input.mousePositionDelta().sqrMagnitude() > 0.0f) {
      // Leaving UI mode first clears the selection and stops navigation events before the modules
      // are swapped. In both directions the modules are swapped before InputModeChanged is raised.
      if (gamePadMode == GamePadMode::UI) SetGamePadMode(GamePadMode::Pointer);
      if (controllerInputModule) controllerInputModule->SetEnabled(false);
      if (standaloneInputModule) standaloneInputModule->SetEnabled(true);
      SetInputMode(InputMode::Keyboard);
    }
  }
}

bool Input_Manager::IsInputInUse() const {
  if (currentInputMode != InputMode::Gamepad) return false;
  for (const InputKey* key : availableInputKeys)
    if (key && key->state) return true;
  // The limit 0.015625 is 0.125 squared, which avoids a square root. A stick at 0.1 gives 0.01 and
  // is at rest; at 0.2 it gives 0.04 and is in use. Both vectors come from the last GamepadUpdate,
  // as this runs before the new one.
  return navigationMoveVector.sqrMagnitude() > InputInUseSqrMagnitude ||
         analogStickAxis.sqrMagnitude() > InputInUseSqrMagnitude;
}

// ---- cursor

float Input_Manager::ScreenDpi() const { return engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : 96.0f; }

// The viewport holds fractions of the screen. On 1920 by 1080 with a viewport height of 0.8 and
// full width, the area is 1920 by 864 pixels.
engine::Vector2 Input_Manager::LetterboxedScreenSize() const {
  return {static_cast<float>(engine::Screen::width()) * mainCameraViewport.width,
          static_cast<float>(engine::Screen::height()) * mainCameraViewport.height};
}

// Moves the origin to the corner of the viewport. With a height of 1080 and a viewport y of 0.1, a
// point at 540 becomes 432. Nothing is clamped, so points outside the area can come out negative
// or beyond its size.
engine::Vector3 Input_Manager::Letterboxed(const engine::Vector2& screenPoint) const {
  return {screenPoint.x - static_cast<float>(engine::Screen::width()) * mainCameraViewport.x,
          screenPoint.y - static_cast<float>(engine::Screen::height()) * mainCameraViewport.y, 0.0f};
}

void Input_Manager::SetCursorPosition(const engine::Vector3& position) { cursorPosition = position; }

void Input_Manager::CenterCursorOnScreen(const engine::Vector2& offset) {
  // Clamping keeps the result inside the letterboxed area. An x offset of 0.5 on a width of 1920
  // gives 0.75 times 1920, so 1440.
  const float x = engine::Mathf::Clamp(offset.x, -1.0f, 1.0f);
  const float y = engine::Mathf::Clamp(offset.y, -1.0f, 1.0f);
  const engine::Vector2 size = LetterboxedScreenSize();
  cursorPosition = engine::Vector3((x / 2.0f + 0.5f) * size.x, (0.5f - y / 2.0f) * size.y, 0.0f);
}

void Input_Manager::SetCursorSensitivity(float value) {
  // The range is 1 to 2, so a value of 0.5 gives 1.5, which is also the starting sensitivity.
  cursorSensitivity = engine::Mathf::Lerp(cursorMinSensitivity, cursorMaxSensitivity, value);
}

float Input_Manager::GetNormalizedCursorSensitivity() const {
  return engine::Mathf::InverseLerp(cursorMinSensitivity, cursorMaxSensitivity, cursorSensitivity);
}

// Stops only the stick movement in GamepadUpdate; SetCursorPosition and snapping still move a
// locked cursor.
void Input_Manager::LockCursor(bool locked) { cursorIsLocked = locked; }

// A snap does not pin the cursor: it places it once, and GamepadUpdate then slows the stick by
// SnappedCursorSpeedScale. On release the position argument is ignored and the cursor stays where
// it is.
void Input_Manager::SetCurorSnapped(bool snapped, const engine::Vector3& position) {
  cursorIsSnapped = snapped;
  if (snapped) cursorPosition = position;
}
