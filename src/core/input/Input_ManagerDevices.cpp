// The gamepad and keyboard-and-mouse steps of the input manager.
#include <array>

#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/input/Input_Manager.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "narrative/Dialog_Display.h"
#include "story/Story_Player.h"
#include "ui/GUI_MainMenu.h"
#include "ui/GUI_PopUpManager.h"
#include "world/Inventory_Manager.h"
#include "world/Phone_Interactions.h"

namespace {

using engine::input::KeyCode;

// Down, up and held from one source.
void Feed(Input_Manager::InputKey* key, bool down, bool up, bool held) {
  // Slots are null until the keys are created, so callers can pass them unchecked. Duration and
  // positions are not written here.
  if (!key) return;
  key->triggerDown = down;
  key->triggerUp = up;
  key->state = held;
}

// All three flags come from one named action, so the mapping of buttons to actions stays with the
// input system.
void FeedAction(Input_Manager::InputKey* key, const engine::input::InputSystem& input, const char* action) {
  Feed(key, input.GetButtonDown(action), input.GetButtonUp(action), input.GetButton(action));
}

void FeedKey(Input_Manager::InputKey* key, const engine::input::InputSystem& input, KeyCode code) {
  Feed(key, input.GetKeyDown(code), input.GetKeyUp(code), input.GetKey(code));
}

}  // namespace

// Asks the screens in a fixed order of priority and stops at the first that is open. Its answer is
// final even when it is null: an open pop-up without a control does not let the menu behind it
// take the selection. The fallback flag matters to the main menu only.
engine::ui::Selectable* Input_Manager::FindUIMainSelectable(bool dropdownFallback) const {
  Manager* hub = manager.get();
  if (!hub) return nullptr;
  if (hub->guiPopUpsManager && hub->guiPopUpsManager->IsPopupsOpen()) return hub->guiPopUpsManager->GetUISelectable();
  if (hub->guiMainMenu && hub->guiMainMenu->IsShowing()) return hub->guiMainMenu->GetUISelectable(dropdownFallback);
  if (hub->dialogDisplay && hub->dialogDisplay->IsShowing()) return hub->dialogDisplay->GetUISelectable();
  if (hub->storyPlayer && hub->storyPlayer->displayContactListPhone)
    return hub->storyPlayer->displayContactListPhone->GetUISelectable();
  return nullptr;
}

void Input_Manager::GamepadUpdate(engine::input::InputSystem& input) {
  input.SetCursorVisible(false);
  // The action key takes its flags from Submit here, but no position, unlike in KeyboardUpdate;
  // gamepad pointing goes through cursorPosition.
  FeedAction(inputPlayerAction.get(), input, "Submit");
  // Pause feeds this key and the cutscene key below, so one press sets both in the same frame.
  FeedAction(inputToggleMainMenu.get(), input, "Pause");
  FeedAction(inputToggleExitCutscene.get(), input, "Pause");

  // The controller step.
  navigationMoveVector = engine::Vector2(input.GetAxis("UI Horizontal"), input.GetAxis("UI Vertical"));
  FeedAction(inputBackButton.get(), input, "Back");
  FeedAction(inputShoulderLeft.get(), input, "Shoulder Left");
  FeedAction(inputShoulderRight.get(), input, "Shoulder Right");

  // A shown inventory canvas hands the gamepad back to the pointer.
  Manager* hub = manager.get();
  // This must come after the action key is fed and before the selection step. SetGamePadMode
  // resets the action key, which discards a Submit read in this frame, and with the mode now
  // Pointer the step below no longer selects a control.
  if (gamePadMode == GamePadMode::UI && hub && hub->inventoryManager &&
      hub->inventoryManager->inventoryCanvasIsBeingDisplayed)
    SetGamePadMode(GamePadMode::Pointer);

  // In UI mode with nothing selected the cursor lands on the screen's main control.
  if (gamePadMode == GamePadMode::UI)
    if (engine::ui::EventSystem* system = engine::ui::EventSystem::current();
        system && !system->currentSelectedGameObject())
      if (engine::ui::Selectable* main = FindUIMainSelectable(false)) system->SetSelectedGameObject(&main->gameObject());

  // Stored in every gamepad mode, even with the cursor locked, because IsInputInUse looks at it
  // next frame to decide whether the mouse may take over.
  analogStickAxis = GetAnalogStickAxis();
  moveVector = analogStickAxis;
  if (gamePadMode == GamePadMode::Pointer && !cursorIsLocked) {
    const engine::Vector2 size = LetterboxedScreenSize();
    // At full tilt and sensitivity 1 the cursor crosses half the area's height per second. With a
    // height of 864 and the starting sensitivity of 1.5 that is 648 pixels per second, or 162 when
    // snapped at the default scale of 0.25. Width uses the same speed, so both axes feel alike.
    // Unscaled time keeps the cursor moving when game time is slowed or stopped.
    const float speed = engine::Time::unscaledDeltaTime() * size.y * 0.5f * cursorSensitivity *
                        (cursorIsSnapped ? SnappedCursorSpeedScale : 1.0f);
    // The limits are those of the letterboxed area, with 0 at its edge, so the cursor cannot enter
    // the bars.
    cursorPosition.x = engine::Mathf::Clamp(cursorPosition.x + analogStickAxis.x * speed, 0.0f, size.x);
    cursorPosition.y = engine::Mathf::Clamp(cursorPosition.y + analogStickAxis.y * speed, 0.0f, size.y);
  }
}

void Input_Manager::KeyboardUpdate(engine::input::InputSystem& input) {
  // The modifiers are read first because the full-screen key and DebugKeyboardKeys below depend on
  // this frame's values. Left and right keys count alike.
  isShiftPressed = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  isControlPressed = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  isAltPressed = input.GetKey(KeyCode::LeftAlt) || input.GetKey(KeyCode::RightAlt);

  if (InputKey* action = inputPlayerAction.get()) {
    Feed(action, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.GetMouseButton(0));
    const engine::Vector2 mouse = input.mousePosition();
    // Both forms of the mouse position are refreshed each frame, pressed or not: the raw screen
    // point, and the same point measured from the corner of the camera's viewport.
    action->rawPosition = engine::Vector3(mouse.x, mouse.y, 0.0f);
    action->aspectRatioPosition = Letterboxed(mouse);
  }
  // Mouse button 1 opens the menu here and Escape leaves a cutscene, whereas the gamepad uses
  // Pause for both.
  Feed(inputToggleMainMenu.get(), input.GetMouseButtonDown(1), input.GetMouseButtonUp(1), input.GetMouseButton(1));
  FeedKey(inputToggleExitCutscene.get(), input, KeyCode::Escape);
  if (inputKeyAlternateFullScreenMode)
    inputKeyAlternateFullScreenMode->triggerDown =
        isAltPressed && (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter));

  DebugKeyboardKeys(input);
}

// Relies on the modifier flags that KeyboardUpdate has just set. The debug menu and option keys
// are handled first and do not need keyboardShortcutsEnabled; the table of shortcuts after them
// does.
void Input_Manager::DebugKeyboardKeys(engine::input::InputSystem& input) {
  const bool chordDown = isShiftPressed && input.GetKeyDown(KeyCode::X);
  const bool chordHeld = isShiftPressed && input.GetKey(KeyCode::X);
  // A short Shift+X toggles the menu only once the options are on; before that the chord has to be
  // held.
  if (inputToggleDebugMenu) inputToggleDebugMenu->triggerDown = chordDown && debugOptionsEnabled;
  // Cleared every frame, so the signal raised by the long hold below lasts for one frame.
  if (inputEnableDebugOptions) inputEnableDebugOptions->triggerDown = false;

  // Holding the chord in a level switches the debug options on and opens the menu.
  const bool inLevel = ToolsScenes::activeSceneType != SceneType::None;
  // Counts only in a level and only while the options are off. If the level ends with the chord
  // still held, neither branch runs and the time counted so far is kept.
  if (chordHeld && inLevel && !debugOptionsEnabled) {
    debugChordTimer_ += engine::Time::unscaledDeltaTime();
    // The hold must exceed 5 seconds of unscaled time. The fired flag allows one signal per hold:
    // should the options be switched off while the chord is still down, they do not come back
    // until it has been released and held again.
    if (debugChordTimer_ > DebugChordHoldSeconds && !debugChordFired_) {
      debugChordFired_ = true;
      debugOptionsEnabled = true;
      if (inputEnableDebugOptions) inputEnableDebugOptions->triggerDown = true;
      if (inputToggleDebugMenu) inputToggleDebugMenu->triggerDown = true;
    }
  } else if (!chordHeld) {
    // Letting go of either Shift or X starts the count from zero, so holds of 3 and 4 seconds do
    // not add up.
    debugChordTimer_ = 0.0f;
    debugChordFired_ = false;
  }

  // From here on only the 31 shortcut keys are concerned.
  if (!keyboardShortcutsEnabled) return;
  // The kind decides which field counts: Mouse uses mouseButton and ignores the modifiers,
  // ShiftKey needs Shift, and Key needs both Shift and Control up.
  struct Source {
    enum Kind { Key, ShiftKey, Mouse } kind;
    KeyCode key;
    int mouseButton;
  };
  // In the order of the debug keys they feed.
  static const std::array<Source, 31> kSources = {{
      {Source::ShiftKey, KeyCode::D, 0}, {Source::Mouse, KeyCode::None, 2}, {Source::Key, KeyCode::K, 0},
      {Source::Key, KeyCode::Alpha1, 0}, {Source::Key, KeyCode::Alpha2, 0}, {Source::Key, KeyCode::Alpha3, 0},
      {Source::Key, KeyCode::Alpha4, 0}, {Source::Key, KeyCode::O, 0},      {Source::Key, KeyCode::I, 0},
      {Source::Key, KeyCode::U, 0},      {Source::Key, KeyCode::C, 0},      {Source::Key, KeyCode::X, 0},
      {Source::Key, KeyCode::L, 0},      {Source::Key, KeyCode::R, 0},      {Source::Key, KeyCode::F, 0},
      {Source::Key, KeyCode::G, 0},      {Source::Key, KeyCode::Space, 0},  {Source::Key, KeyCode::A, 0},
      {Source::Key, KeyCode::F11, 0},    {Source::Key, KeyCode::F10, 0},    {Source::Key, KeyCode::Alpha5, 0},
      {Source::Key, KeyCode::F3, 0},     {Source::Key, KeyCode::F4, 0},     {Source::Key, KeyCode::F5, 0},
      {Source::Key, KeyCode::F6, 0},     {Source::Key, KeyCode::F7, 0},     {Source::Key, KeyCode::F8, 0},
      {Source::Key, KeyCode::F9, 0},     {Source::Key, KeyCode::Alpha8, 0}, {Source::Key, KeyCode::Alpha9, 0},
      {Source::Key, KeyCode::Q, 0},
  }};
  // Entry i is fed by kSources[i], so both tables must change together; for example entry 11 joins
  // X to inputControlWife. The sources are fixed and static, but this array is built on each call
  // because InitializeInputKeys can replace the keys.
  const std::array<InputKey*, 31> targets = {
      inputSelectDebugObject.get(),         inputUpdatePlayerDestination.get(), inputSnapActorPlayer.get(),
      inputSnapActorWife.get(),             inputSnapActorCop.get(),            inputSnapActorFather.get(),
      inputStopPlayerAction.get(),          inputStopWifeActions.get(),         inputStopCopActions.get(),
      inputStopFatherActions.get(),         inputControlCop.get(),              inputControlWife.get(),
      inputLookAtPosition.get(),            inputSnapGoToMarkerToMousePos.get(), inputFadeIn.get(),
      inputFadeOut.get(),                   inputTimeScaleFast.get(),           inputTimeScaleSlow.get(),
      inputToggleShadowPlane.get(),         inputToggleShadows.get(),           inputGetCursorHotspot.get(),
      inputShowGlobalStats.get(),           inputShowPlayerNavigationDebug.get(), inputShowPlayerActions.get(),
      inputShowDialogTimeline.get(),        inputShowLineOfSight.get(),         inputShowAudioDebug.get(),
      inputShowMusicDebug.get(),            inputToggleDialogDebugMenu.get(),   inputShowActorPivots.get(),
      inputTogglePickUpObjectOffsetEdit.get()};
  // Keeps plain X apart from the Shift+X chord, which would otherwise feed inputControlWife as
  // well. Alt is not tested, so a plain key still works with it held.
  const bool plain = !isShiftPressed && !isControlPressed;
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    const Source& source = kSources[i];
    switch (source.kind) {
      case Source::Mouse:
        Feed(targets[i], input.GetMouseButtonDown(source.mouseButton), input.GetMouseButtonUp(source.mouseButton),
             input.GetMouseButton(source.mouseButton));
        break;
      case Source::ShiftKey:
        Feed(targets[i], isShiftPressed && input.GetKeyDown(source.key), isShiftPressed && input.GetKeyUp(source.key),
             isShiftPressed && input.GetKey(source.key));
        break;
      case Source::Key:
        // The condition covers all three flags, so pressing Shift or Control while a key is held
        // drops its state at once, and letting the key go then gives no triggerUp.
        Feed(targets[i], plain && input.GetKeyDown(source.key), plain && input.GetKeyUp(source.key),
             plain && input.GetKey(source.key));
        break;
    }
  }
}
