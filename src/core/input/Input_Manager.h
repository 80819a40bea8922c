#pragma once
// The input manager on the hub object: turns touch, gamepad or keyboard and
// mouse input into the game's named input keys, read by play, menus and the
// debug tools. It keeps the input mode and the controller type, runs the touch
// gestures (tap for the action key, two-finger tap for the menu and to leave a
// cutscene, downward swipe for the inventory, the cutscene skip slider),
// moves a virtual cursor for the gamepad, switches the interface's input
// modules and rumbles gamepads from the authored vibration sets. This build
// plays by touch: the mode is forced to it when the component is created.
#include <memory>
#include <string>
#include <vector>

#include "core/input/Vibration.h"
#include "core/platform/PlatformEvent.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class PlayableDirector;
namespace input {
class InputSystem;
}
namespace ui {
class ControllerInputModule;
class PointerInputModule;
class Selectable;
class Slider;
}  // namespace ui
}  // namespace engine
class Manager;

class Input_Manager : public engine::Component {
 public:
  enum class InputMode { Keyboard = 0, Gamepad = 1, Touch = 2 };
  enum class GamePadMode { None = 0, Pointer = 1, UI = 2 };
  enum class ControllerType { None = 0, MouseKeyboard = 1, XboxOne = 2, Playstation = 3, Switch = 4, Unknown = 5 };
  enum class TouchMode { PlayerRest = 0, PlayerAction = 1, Menu = 2, Debug = 3 };

  // One logical key. Creating it adds it to its manager's availableInputKeys.
  struct InputKey {
    InputKey(Input_Manager& owner, std::string keyDescription);
    bool triggerDown = false;  // pressed this frame
    bool triggerUp = false;    // released this frame
    bool state = false;        // held
    engine::Vector3 rawPosition;
    engine::Vector3 aspectRatioPosition;  // within the letterboxed area
    std::string description;
    float duration = 0.0f;  // seconds held, where counted
    void ResetInputKey();
  };

  // The input-mapping package's description of one joystick model.
  struct HardwareJoystickMap {
    std::string name;
    std::string hardwareGuid;
  };
  struct GamePadDefinition {
    Input_Manager::HardwareJoystickMap HardwareJoystickMap;
    // Resource path of the vibration set of this model.
    std::string VibrationTypeSet;
  };

  // ---- gesture constants
  static constexpr float MinFingerChonkInches = 0.5f;
  static constexpr float MenuTriggerGap = 0.2f;
  static constexpr float MaxTimeForTap = 0.4f;
  static constexpr float MaxFingerInchesForTap = 0.2f;
  static constexpr float MaxTimeForInventorySwipe = 0.8f;
  static constexpr float MinVerticalDistanceForInventorySwipe = 0.45f;
  static constexpr float InventorySwipeLowerLimitFactor = 0.7f;
  static constexpr int NumTapsToStartSkip = 2;
  static constexpr float AddedValuePerTap = 0.18f;
  static constexpr float SliderDefault = 0.17f;
  static constexpr float SliderMax = 1.0f;
  static constexpr float WaitBeforeDecreaseSlider = 0.25f;
  static constexpr float MaxWaitTime = 1.0f;
  static constexpr float MaxInchesForMenuTap = 1.5f;
  static constexpr float DebugChordHoldSeconds = 5.0f;
  static constexpr float cursorMinSensitivity = 1.0f;
  static constexpr float cursorMaxSensitivity = 2.0f;
  // Below this squared length a stick or navigation vector is at rest.
  static constexpr float InputInUseSqrMagnitude = 0.015625f;

  // ---- shared state
  static inline InputMode currentInputMode = InputMode::Touch;
  static inline ControllerType currentControllerType = ControllerType::None;
  static inline TouchMode CurrentTouchMode = TouchMode::PlayerRest;
  static inline std::shared_ptr<InputKey> inputPlayerAction;  // the action key
  static inline bool inMenu = false;

  // ---- events
  PlatformEvent<GamePadMode> GamePadModeChanged;
  PlatformEvent<InputMode> InputModeChanged;
  PlatformEvent<ControllerType> ControllerTypeChanged;

  // ---- authored
  std::vector<GamePadDefinition> xboxOneControllers;
  std::vector<GamePadDefinition> playstationControllers;
  std::vector<GamePadDefinition> nxControllers;
  std::string VibrationDefaultTypeSet;

  // ---- state
  engine::Ref<Manager> manager;
  engine::Ref<engine::ui::PointerInputModule> standaloneInputModule;
  engine::Ref<engine::ui::ControllerInputModule> controllerInputModule;
  std::vector<InputKey*> availableInputKeys;
  GamePadMode gamePadMode = GamePadMode::None;
  // The definition of the controller in use (none for keyboard and mouse).
  std::shared_ptr<GamePadDefinition> currentGamePadDefinition;
  int lastJoystickId = -1;
  bool wasTapAction = true;
  bool storeRevealedObjects = true;
  // Set by a downward swipe that opened the inventory.
  bool InventorySwipe = false;
  int touchCount = 0;
  float touchRadius = 0.0f;
  engine::Vector3 cursorPosition;
  float cursorSensitivity = 1.5f;
  float SnappedCursorSpeedScale = 0.25f;
  bool cursorIsLocked = false;
  bool cursorIsSnapped = false;
  bool gamepadVibration = true;
  bool isShiftPressed = false;
  bool isControlPressed = false;
  bool isAltPressed = false;
  // The debug layer's switches for the keyboard's debug keys.
  bool debugOptionsEnabled = false;
  bool keyboardShortcutsEnabled = false;
  engine::Vector2 navigationMoveVector;
  // The stick, x and y, as read this frame.
  engine::Vector2 moveVector;
  engine::Vector2 analogStickAxis;
  // The main camera's viewport when the component was created.
  engine::Rect mainCameraViewport{0.0f, 0.0f, 1.0f, 1.0f};
  // The cutscene skip button.
  engine::Ref<engine::GameObject> skipButtonCanvas;
  engine::Ref<engine::ui::Slider> skipButtonSlider;
  engine::Ref<engine::PlayableDirector> mainMenuDirector;
  bool ButtonVisible = false;
  bool FadingOut = false;
  int skipTapCount = 0;
  float skipSliderValue = 0.0f;
  float waitBeforeFadeOutTimer = -1.0f;

  // ---- the 41 keys (null until InitializeInputKeys)
  std::shared_ptr<InputKey> inputSelectDebugObject, inputToggleMainMenu, inputToggleExitCutscene,
      inputToggleDebugMenu, inputEnableDebugOptions, inputUpdatePlayerDestination, inputSnapActorPlayer,
      inputSnapActorWife, inputSnapActorCop, inputSnapActorFather, inputStopPlayerAction, inputStopWifeActions,
      inputStopCopActions, inputStopFatherActions, inputControlCop, inputControlWife, inputLookAtPosition,
      inputSnapGoToMarkerToMousePos, inputFadeIn, inputFadeOut, inputTimeScaleFast, inputTimeScaleSlow,
      inputToggleShadowPlane, inputToggleShadows, inputGetCursorHotspot, inputShowGlobalStats,
      inputShowPlayerNavigationDebug, inputShowPlayerActions, inputShowDialogTimeline, inputShowLineOfSight,
      inputShowAudioDebug, inputShowMusicDebug, inputToggleDialogDebugMenu, inputShowActorPivots,
      inputTogglePickUpObjectOffsetEdit, inputToggleDebugCam, inputBackButton, inputShoulderLeft,
      inputShoulderRight, inputKeyAlternateFullScreenMode;

  // ---- life cycle
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Creates the 41 keys in their order; the per-frame step runs from then on.
  void InitializeInputKeys();
  bool inputKeysInitialized() const { return keysInitialized_; }
  // Every key's flags and duration, the touch count and radius; touch mode PlayerRest.
  void ResetInputKeys();

  // ---- modes and devices
  void SetGamePadMode(GamePadMode mode);
  // The control a gamepad in UI mode selects when nothing is: an open
  // pop-up's, else the showing menu's, else the reply list's, else the phone's.
  engine::ui::Selectable* FindUIMainSelectable(bool dropdownFallback) const;
  // Switches the mode, tells the subscribers and releases the cursor snap;
  // nothing when it is the mode in force.
  void SetInputMode(InputMode mode);
  // The controller-change step: the controller type and definition of the
  // device used last. Raises ControllerTypeChanged when the type changes.
  void OnLastActiveControllerChanged(const engine::input::ActiveController& controller);
  bool AreAnyControllersConnected() const;
  engine::Vector2 GetNavigationMoveVector() const { return navigationMoveVector; }
  engine::Vector2 GetAnalogStickAxis() const;
  // Both motors at the event type's lowAmplitude for its duration.
  void VibrateController(Kestrune::Vibration::VibrationEventType type);
  void SkipControllerNextMoveEvent();
  void SendScrollEvent(float delta);

  // ---- the virtual cursor
  void SetCursorPosition(const engine::Vector3& position);
  // Offsets -1..1 from the centre of the letterboxed screen, y up.
  void CenterCursorOnScreen(const engine::Vector2& offset);
  // value 0..1 maps onto the cursor speed range.
  void SetCursorSensitivity(float value);
  float GetCursorSensitivity() const { return cursorSensitivity; }
  float GetNormalizedCursorSensitivity() const;
  void LockCursor(bool locked);
  // Snaps the cursor to the position, or releases the snap.
  void SetCurorSnapped(bool snapped, const engine::Vector3& position = {});

  // The keys in creation order (null entries before InitializeInputKeys).
  std::vector<std::shared_ptr<InputKey>*> AllKeySlots();

 private:
  engine::input::InputSystem& Input() const;
  void RecordMainCameraViewport(bool logWhenMissing);
  void ModuleSwitch(engine::input::InputSystem& input);
  bool IsInputInUse() const;
  float ScreenDpi() const;
  engine::Vector2 LetterboxedScreenSize() const;
  engine::Vector3 Letterboxed(const engine::Vector2& screenPoint) const;

  void TouchUpdate(engine::input::InputSystem& input);
  void SetTouchMode(TouchMode mode);
  void PlayerActionTouch(engine::input::InputSystem& input);
  void CutsceneSkipUpdate(engine::input::InputSystem& input);
  void GamepadUpdate(engine::input::InputSystem& input);
  void KeyboardUpdate(engine::input::InputSystem& input);
  void DebugKeyboardKeys(engine::input::InputSystem& input);

  bool keysInitialized_ = false;
  bool viewportRecorded_ = false;
  bool skipObjectsSearched_ = false;
  // Touch gestures.
  float menuTimer_ = 0.0f;
  float tapTimer_ = 0.0f;
  engine::Vector2 menuPoints_[2];
  engine::Vector2 touchStart_;
  bool swipeChecked_ = false;
  // Cutscene skip.
  float noFingerTimer_ = 0.0f;
  bool fadingIn_ = false;
  // Keyboard debug chord.
  float debugChordTimer_ = 0.0f;
  bool debugChordFired_ = false;
  std::vector<std::shared_ptr<const Kestrune::Vibration::VibrationTypeSet>> loadedSets_;
  std::vector<std::string> loadedSetPaths_;
  std::shared_ptr<const Kestrune::Vibration::VibrationTypeSet> FindVibrationSet(const std::string& path);
};

ENGINE_JSON_RECORD(Input_Manager::HardwareJoystickMap, name, hardwareGuid)
ENGINE_JSON_RECORD(Input_Manager::GamePadDefinition, HardwareJoystickMap, VibrationTypeSet)
