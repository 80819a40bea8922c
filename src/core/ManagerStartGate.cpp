// The hub's start gate after the first load, the intro notice and logo, and
// the fades of the cutscene skip button.
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Fade.h"
#include "core/BootTexts.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/SettingsType.h"
#include "core/ToolsSaveGamePrefs.h"
#include "core/platform/PlatformInterface.h"
#include "core/save/GamePrefs.h"
#include "ui/GUI_PopUpManager.h"
#include "ui/popups/PopUp_LowFramerate.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "narrative/TextLineID.h"
#include "engine/ui/Button.h"
#include "ui/GUI_MainMenu.h"

namespace {

// Alpha from `from` to `to` over `duration` seconds of frame time, one step a
// frame; the end value exactly, then one more frame.
engine::Routine FadePhase(engine::Ref<engine::GameObject> object, float from, float to, float duration) {
  // Time counts from zero, so the start value is written at once, before the first wait. With a
  // duration of 0.25 and frames of 0.1 s the steps fall at t = 0, 0.1 and 0.2; at 0.3 the loop
  // ends and the exact end value follows. The object is tested again after each wait because it
  // may be destroyed in between.
  float t = 0.0f;
  while (t < duration) {
    if (!object) co_return;
    Manager::SetGameObjectAlpha(object.get(), engine::Mathf::Lerp(from, to, t / duration));
    t += engine::Time::deltaTime();
    co_await engine::WaitForNextFrame{};
  }
  if (!object) co_return;
  Manager::SetGameObjectAlpha(object.get(), to);
  co_await engine::WaitForNextFrame{};
}

// A child of "Logo_Parent", hidden or not; null (logged) when the boot scene lacks it.
engine::GameObject* LogoChild(const char* name) {
  // The search goes through the parent because SceneLoader::Start hides both children, and a
  // hidden object must still be found here.
  engine::GameObject* parent = engine::GameObject::Find("Logo_Parent");
  engine::Transform* child = parent ? parent->transform().Find(name) : nullptr;
  if (!child) {
    Utilities::LogError(std::string("PressToContinueRoutine() ERROR: the boot scene has no Logo_Parent/") + name +
                        "; that part of the intro is skipped!");
    return nullptr;
  }
  return &child->gameObject();
}

}  // namespace

// The gate is polled each frame while the flag is set; RemoveSceneLoader clears it when the intro
// is over.
void Manager::Update() {
  if (readyToPressKeyToContinue) PressAnyKeyToContinue();
}

void Manager::PressAnyKeyToContinue() {
  const auto& input = engine::Runtime::Current().GetService<engine::input::InputSystem>();
  // Any of the three debug flags stands in for a key press, so the gate then opens as soon as the
  // prompt is there.
  if (!input.anyKeyDown() && !debugMode && !debugFromElevator && !debugFromOffice) return;
  // Until the boot shows the prompt, a press does nothing and is not remembered.
  engine::GameObject* prompt = engine::GameObject::Find("PressToContinue");
  if (!prompt) return;
  if (musicInteractions && musicInteractions->loadGameMusicInstance) {
    ToolsAudio::StopAudioEvent(*musicInteractions->loadGameMusicInstance, engine::audio::StopMode::AllowFadeOut, true);
    musicInteractions->loadGameMusicInstance = nullptr;
  }
  // Hiding the prompt also locks the gate: the ready flag stays set through the whole intro, and
  // only the failed lookup above keeps a second press from starting a second routine.
  prompt->SetActive(false);
  StartCoroutine(PressToContinueRoutine());
}

// The tune plays once, with the last part of the intro. Before the apartment has been entered, the
// notice runs silently and the logo carries the tune; afterwards the logo is left out and the
// notice carries it. The boot scene is unloaded last, since the intro's objects live in it.
engine::Routine Manager::PressToContinueRoutine() {
  isPlayingIntro = true;
  const bool willPlayQkLogo = !(currentSaveGame && currentSaveGame->gotInsideApartment);
  co_await HeadphonesAnimation(!willPlayQkLogo);
  if (willPlayQkLogo) co_await QkLogoAnimation();
  isPlayingIntro = false;
  RemoveSceneLoader();
}

engine::Routine Manager::HeadphonesAnimation(bool playTune) {
  engine::GameObject* notice = LogoChild("Headphones");
  // A missing notice ends only this routine, so the caller still goes on to the logo and the
  // unloading.
  if (!notice) co_return;
  notice->SetActive(true);
  if (auto* label = notice->GetComponentInChildren<engine::ui::Text>(true))
    label->SetText(BootTexts::ActiveLanguageText(TextLineID::Setting_Headphones_Recommended));
  co_await AnimateObject(notice, playTune);
}

engine::Routine Manager::QkLogoAnimation() {
  engine::GameObject* logo = LogoChild("Qk_Logo");
  if (!logo) co_return;
  logo->SetActive(true);
  co_await AnimateObject(logo, true);
}

// One part of the intro takes about 6.5 seconds: 3 + 1 to fade in, 1 at full alpha and 1.5 dark,
// with the tune stopped only after the dark pause.
engine::Routine Manager::AnimateObject(engine::GameObject* object, bool playTune) {
  // The raw pointer could dangle across the waits; the reference turns null instead, which
  // SetGameObjectAlpha accepts.
  engine::Ref<engine::GameObject> target = object;
  SetGameObjectAlpha(target.get(), 0.0f);
  std::shared_ptr<AudioObject> tune;
  if (playTune) {
    tune = ToolsAudio::CreateAudioEventInstance(ToolsAudio::eventMusicLoadingScreenLogo, AudioObjecType::MusicMenu);
    if (tune) ToolsAudio::PlayAudioEvent(*tune);
    logoMusicInstance = tune;
  }
  // The first phase climbs 0.2 in three seconds, the second 0.8 in one, so the picture creeps in
  // and then brightens quickly.
  co_await FadePhase(target, 0.0f, 0.2f, 3.0f);
  co_await FadePhase(target, 0.2f, 1.0f, 1.0f);
  SetGameObjectAlpha(target.get(), 1.0f);
  co_await engine::WaitForSeconds{1.0f};
  SetGameObjectAlpha(target.get(), 0.0f);
  co_await engine::WaitForSeconds{1.5f};
  if (tune) {
    ToolsAudio::StopAudioEvent(*tune, engine::audio::StopMode::AllowFadeOut, true);
    // The member is cleared only if it still holds this tune, so an instance stored there during
    // the waits is kept.
    if (logoMusicInstance == tune) logoMusicInstance = nullptr;
  }
  if (target) target->SetActive(false);
}

// Ends the boot: the menu buttons that LoadInitialScene hid come back, the gate is closed and the
// boot scene starts to unload.
void Manager::RemoveSceneLoader() {
  if (guiMainMenu) {
    if (guiMainMenu->optionsButton) guiMainMenu->optionsButton->SetActive(true);
    if (guiMainMenu->continueButton) guiMainMenu->continueButton->gameObject().SetActive(true);
  }
  if (Fade::use) {
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Opaque);
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Black);
  }
  readyToPressKeyToContinue = false;
  engine::Debug::Log("RemoveSceneLoader(): the boot scene unloads; the world controller starts the level");
  engine::SceneManager::UnloadSceneAsync("SceneLoad");
  if (worldInteractions) {
    worldInteractions->willWaitForDynamicGI = true;
    worldInteractions->showPlayerGUI = true;
  }
}

// An image and a canvas group are both set when the object has both; an object with neither stays
// as it is.
void Manager::SetGameObjectAlpha(engine::GameObject* object, float alpha) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::ui::Image>()) image->color.a = alpha;
  if (auto* group = object->GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
}

engine::Routine Manager::FadeInSkipButton(engine::GameObject* button) {
  engine::Ref<engine::GameObject> target = button;
  SetGameObjectAlpha(target.get(), 0.0f);
  co_await FadePhase(target, 0.0f, 0.2f, 0.25f);
  co_await FadePhase(target, 0.2f, 1.0f, 0.15f);
  SetGameObjectAlpha(target.get(), 1.0f);
  // The button counts as visible only once the whole fade of 0.4 seconds is over.
  if (inputManager) inputManager->ButtonVisible = true;
}

// Starts from full alpha whatever the button showed before, and clears both input flags only at
// the end, so FadingOut holds until the fade is done.
engine::Routine Manager::FadeOutSkipButton(engine::GameObject* button) {
  engine::Ref<engine::GameObject> target = button;
  SetGameObjectAlpha(target.get(), 1.0f);
  co_await FadePhase(target, 1.0f, 0.2f, 0.25f);
  co_await FadePhase(target, 0.2f, 0.0f, 0.15f);
  SetGameObjectAlpha(target.get(), 0.0f);
  if (inputManager) {
    inputManager->FadingOut = false;
    inputManager->ButtonVisible = false;
  }
}

void Manager::ResetLowFrameRatePopUpChecks() {
  deltaTime = 0.0f;
  fps = 0.0f;
  currentLowFrameRateDuration = 0.0f;
}

// Tracks a smoothed frame time and raises the popup once the rate has stayed at or below the bar
// for the whole set duration.
void Manager::LowFrameratePopupCheck() {
  if (!currentGamePrefs || currentGamePrefs->qualityLevel == -1) return;
  // Leaving the hallway discards the measurement, so time from separate visits does not add up.
  if (!IsInHallway() || HasShownLowFrameRatePopUp) {
    ResetLowFrameRatePopUpChecks();
    return;
  }
  const float frame = engine::Time::unscaledDeltaTime();
  // A single long frame (a load, a hitch) says nothing about the rate.
  if (frame > 0.2f * WindowsLowFramerateDuration) return;
  // Each frame moves the average a tenth of the way. After a reset, frames of 0.05 s give 0.005,
  // then 0.0095, so the rate reads 200 and about 105 before it nears the true 20, and the low
  // count starts late.
  deltaTime += (frame - deltaTime) * 0.1f;
  fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  // One reading above the bar restarts the count; only an unbroken low stretch leads to the popup.
  if (fps > WindowsLowBarFramerate) {
    currentLowFrameRateDuration = 0.0f;
    return;
  }
  currentLowFrameRateDuration += deltaTime;
  if (currentLowFrameRateDuration < WindowsLowFramerateDuration) return;
  if (guiPopUpsManager) guiPopUpsManager->EnablePopup<PopUp_LowFramerate>();
  currentGamePrefs->hasShownLowFpsPopup = true;
  ToolsSaveGame::ApplySelectedGamePreference(SettingsType::HasShownLowFrameRatePopUp, *currentGamePrefs);
  if (PlatformInterface::HasInstance()) PlatformInterface::Instance()->SaveGamePrefsToDiskAsync(*currentGamePrefs);
}
