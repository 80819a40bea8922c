// The touch gestures: tap as the action key, two-finger tap for the menu and
// to leave a cutscene, downward swipe for the inventory, the skip slider.
#include <algorithm>

#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/input/InputSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Slider.h"
#include "world/Inventory_Manager.h"

namespace {

void ClearFlags(Input_Manager::InputKey* key) {
  if (!key) return;
  key->triggerDown = false;
  key->triggerUp = false;
  key->state = false;
}

engine::Vector3 ToVector3(const engine::Vector2& v) { return {v.x, v.y, 0.0f}; }

}  // namespace

// The timers restart only on a real change of mode; setting Menu again while it is current keeps
// the time already counted.
void Input_Manager::SetTouchMode(TouchMode mode) {
  if (mode != CurrentTouchMode) {
    menuTimer_ = 0.0f;
    tapTimer_ = 0.0f;
  }
  CurrentTouchMode = mode;
}

// Rebuilds the key flags on each call. The clearing comes first because the later steps only set
// flags, so a trigger left from the last call would otherwise fire again.
void Input_Manager::TouchUpdate(engine::input::InputSystem& input) {
  input.SetCursorVisible(false);
  ClearFlags(inputToggleMainMenu.get());
  ClearFlags(inputToggleExitCutscene.get());
  ClearFlags(inputPlayerAction.get());
  if (inputTimeScaleFast) inputTimeScaleFast->state = false;

  if (!skipObjectsSearched_) {
    // Set before the lookup, so a scene without these objects is not searched again on each call.
    skipObjectsSearched_ = true;
    if (engine::GameObject* skip = engine::GameObject::Find("SkipButtonCanvas")) {
      skipButtonCanvas = skip;
      skipButtonSlider = skip->GetComponentInChildren<engine::ui::Slider>(true);
    }
    if (engine::GameObject* timeline = engine::GameObject::Find("MainMenu_Timeline"))
      mainMenuDirector = timeline->GetComponent<engine::PlayableDirector>();
  }

  const float dt = engine::Time::unscaledDeltaTime();
  const float dpi = ScreenDpi();
  const int count = input.touchCount();
  // The mode follows changes in the finger count. Counts of 1, 2, 1, 0 after none give
  // PlayerAction, Menu, still Menu, then PlayerRest; a third finger leaves the mode as it is.
  if (count != touchCount) {
    if (count == 2 && touchCount < 2) {
      SetTouchMode(TouchMode::Menu);
    } else if (count == 1 && touchCount == 0) {
      wasTapAction = true;
      storeRevealedObjects = true;
      SetTouchMode(TouchMode::PlayerAction);
    } else if (count == 0) {
      // The menu tap fires when the last finger lifts, so this test must come before the change to
      // PlayerRest. menuPoints_ still holds the positions from the last call with two fingers
      // down.
      if (CurrentTouchMode == TouchMode::Menu &&
          engine::Vector2::Distance(menuPoints_[0], menuPoints_[1]) < MaxInchesForMenuTap * dpi) {
        if (inputToggleMainMenu) inputToggleMainMenu->triggerUp = true;
        if (inputToggleExitCutscene) inputToggleExitCutscene->triggerUp = true;
      }
      SetTouchMode(TouchMode::PlayerRest);
    }
    touchCount = count;
  }
  // Once one of the two fingers is lifted, the other has to follow within MenuTriggerGap; after
  // that the mode is PlayerRest and lifting it is no menu tap.
  if (CurrentTouchMode == TouchMode::Menu && count == 1) {
    menuTimer_ += dt;
    if (menuTimer_ >= MenuTriggerGap) SetTouchMode(TouchMode::PlayerRest);
  }

  if (inputToggleExitCutscene) {
    if (input.GetKeyDown(engine::input::KeyCode::Escape)) inputToggleExitCutscene->triggerDown = true;
    if (input.GetKeyUp(engine::input::KeyCode::Escape)) inputToggleExitCutscene->triggerUp = true;
  }

  switch (CurrentTouchMode) {
    case TouchMode::Menu:
      if (count >= 2) {
        menuPoints_[0] = input.GetTouch(0).position;
        menuPoints_[1] = input.GetTouch(1).position;
      }
      break;
    case TouchMode::PlayerAction:
      if (count >= 1) PlayerActionTouch(input);
      break;
    case TouchMode::Debug:
      if (inputTimeScaleFast && count == 3) inputTimeScaleFast->state = true;
      break;
    case TouchMode::PlayerRest: break;
  }

  if (mainMenuDirector && mainMenuDirector->state() == engine::PlayState::Playing) CutsceneSkipUpdate(input);
}

void Input_Manager::PlayerActionTouch(engine::input::InputSystem& input) {
  using Phase = engine::input::TouchPhase;
  InputKey* action = inputPlayerAction.get();
  if (!action) return;
  const engine::input::Touch touch = input.GetTouch(0);
  const float dpi = ScreenDpi();
  switch (touch.phase) {
    case Phase::Began:
      action->triggerDown = true;
      action->state = true;
      break;
    case Phase::Stationary:
    case Phase::Moved: action->state = true; break;
    // state stays false from the clearing in TouchUpdate, so a release shows as triggerUp alone.
    case Phase::Ended:
    case Phase::Canceled: action->triggerUp = true; break;
  }
  action->rawPosition = ToVector3(touch.position);
  action->aspectRatioPosition = Letterboxed(touch.position);
  touchRadius = std::max(dpi * MinFingerChonkInches * 0.5f, touch.radius + touch.radiusVariance);

  if (touch.phase == Phase::Began) {
    touchStart_ = touch.position;
    tapTimer_ = 0.0f;
    swipeChecked_ = false;
    InventorySwipe = false;
    return;
  }
  tapTimer_ += engine::Time::unscaledDeltaTime();
  const float moved = engine::Vector2::Distance(touch.position, touchStart_);
  // The distance is measured from the start of the touch, so a slow drift ends the tap too. It
  // stays ended until a finger comes down where there was none.
  if (wasTapAction && (tapTimer_ > MaxTimeForTap || moved >= MaxFingerInchesForTap * dpi)) {
    wasTapAction = false;
    storeRevealedObjects = false;
  }
  if (wasTapAction || swipeChecked_) return;

  const float height = static_cast<float>(engine::Screen::height());
  Manager* hub = manager.get();
  Inventory_Manager* inventory = hub ? hub->inventoryManager.get() : nullptr;
  const bool inventoryBusy = inventory && inventory->IsFullyOpenOrDraggingItem();
  // A start too low or a swipe too slow settles the touch for good. A busy inventory only
  // postpones the answer: if it frees up within the time limit, the same touch can still count.
  if (touchStart_.y <= InventorySwipeLowerLimitFactor * height || inventoryBusy || tapTimer_ > MaxTimeForInventorySwipe) {
    // Not a swipe for the inventory: this touch is done with that question.
    if (touchStart_.y <= InventorySwipeLowerLimitFactor * height || tapTimer_ > MaxTimeForInventorySwipe)
      swipeChecked_ = true;
    return;
  }
  // y grows upward, so a finger going from 900 down to 700 has travelled 200 pixels, compared with
  // the wanted inches times dpi.
  if (touchStart_.y - touch.position.y >= MinVerticalDistanceForInventorySwipe * dpi) {
    swipeChecked_ = true;
    InventorySwipe = true;
    Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::Inventory;
  }
}

// Keeps skipSliderValue as the progress towards skipping: holding and tapping raise it, a pause
// lowers it, and at SliderMax the exit key fires.
void Input_Manager::CutsceneSkipUpdate(engine::input::InputSystem& input) {
  using Phase = engine::input::TouchPhase;
  engine::ui::Slider* slider = skipButtonSlider.get();
  Manager* hub = manager.get();
  const float dt = engine::Time::unscaledDeltaTime();
  const int count = input.touchCount();
  float value = skipSliderValue;

  bool finishedTap = false;
  for (const engine::input::Touch& touch : input.touches()) {
    if (touch.phase == Phase::Began) ++skipTapCount;
    if (touch.phase == Phase::Ended) finishedTap = true;
  }
  if (count > 0) {
    noFingerTimer_ = 0.0f;
    waitBeforeFadeOutTimer = -1.0f;
    if (!ButtonVisible) {
      // fadingIn_ holds until ButtonVisible is seen, so a resting finger does not start another
      // fade on each call.
      if (!fadingIn_ && hub && skipButtonCanvas) {
        fadingIn_ = true;
        FadingOut = false;
        value = SliderDefault;
        engine::GameObject* button = skipButtonCanvas.get();
        hub->StartCoroutine(hub->FadeInSkipButton(button));
      }
    } else if (skipTapCount >= NumTapsToStartSkip) {
      value += dt;
    }
  } else {
    noFingerTimer_ += dt;
    if (noFingerTimer_ > WaitBeforeDecreaseSlider) value = std::max(0.0f, value - dt);
  }
  // Added once per call, however many fingers ended in it.
  if (finishedTap) value += AddedValuePerTap;
  value = std::min(value, SliderMax);
  if (ButtonVisible) fadingIn_ = false;
  if (value >= SliderMax && inputToggleExitCutscene) inputToggleExitCutscene->triggerUp = true;

  // A negative waitBeforeFadeOutTimer means not running. With the slider empty and no finger down
  // it starts at 0; past MaxWaitTime the taps count from zero again.
  if (count == 0 && value <= 0.0f) {
    if (waitBeforeFadeOutTimer < 0.0f) waitBeforeFadeOutTimer = 0.0f;
    waitBeforeFadeOutTimer += dt;
    if (waitBeforeFadeOutTimer > MaxWaitTime) {
      if (ButtonVisible && !FadingOut && hub && skipButtonCanvas) {
        FadingOut = true;
        engine::GameObject* button = skipButtonCanvas.get();
        hub->StartCoroutine(hub->FadeOutSkipButton(button));
      }
      skipTapCount = 0;
      waitBeforeFadeOutTimer = -1.0f;
    }
  }
  skipSliderValue = value;
  if (slider) slider->SetValueWithoutNotify(value);
}
