#pragma once
// The main menu on "CANVAS_MainMenu": the title menu and the pause menu.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SettingsType.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Camera;
class PostProcessingProfile;
namespace ui {
class Button;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine
namespace Kestrune {
class MainMenuPostProcessingProfileSelector;
}
class Manager;

class GUI_MainMenu : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  engine::Ref<engine::GameObject> menuParent;  // parent of every page
  std::vector<engine::Ref<engine::GameObject>> allPossibleMenus;
  std::vector<engine::Ref<engine::GameObject>> mainMenuButtons;
  // The open page; reads null once that page is gone.
  engine::Ref<engine::GameObject> currentMenu;
  engine::Ref<engine::GameObject> mainMenu, creditsMenu, quitGameMenu, optionsMenu, controlsMenu,
      advancedOptionsMenu, deleteSaveGameMenu, resetPreferencesMenu;
  engine::Ref<engine::GameObject> dropDownOptionPrefab, toggleOptionPrefab, buttonOptionPrefab, sliderOptionPrefab;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::ui::Text> continueButtonText;
  engine::Ref<engine::Animator> continueButtonAnimator;
  // Hidden while the game loads; shown when the loader goes.
  engine::Ref<engine::GameObject> optionsButton;
  engine::Ref<engine::ui::Button> settingsControlsButton, advancedSettingsButton, controlsBackButton,
      advancedBackButton, settingsBackButton;
  engine::Ref<engine::ui::Button> quitGameButton_Yes, quitGameButton_No, deleteSaveGameButton_Yes,
      deleteSaveGameButton_No, resetPreferences_Yes, resetPreferences_No;
  engine::Ref<engine::ui::Text> versionDescription;
  engine::Ref<engine::GameObject> gameInformation;  // only on the advanced page
  engine::Ref<Kestrune::MainMenuPostProcessingProfileSelector> postSelector;
  bool isInitialMenu = true;
  std::shared_ptr<engine::PostProcessingProfile> mainMenuProfile;
  engine::Ref<engine::GameObject> quitButton;
  engine::Ref<engine::GameObject> switchProfileButton, profileCanvas;
  engine::Ref<engine::ui::Text> profileName;
  // The two settings pages: one control per setting.
  using SettingsPage = std::map<SettingsType, engine::Ref<engine::ui::Selectable>>;
  SettingsPage settingsSelectablelDic;
  SettingsPage advancedSelectablelDic;
  std::vector<engine::Ref<engine::ui::Selectable>> mainMenuSelectables, controlsSelectables;
  bool queuePrimaryAccountSignedOutPrompt = false;
  bool blockInput = false;
  bool applicationHasFocus = true;
  bool mainMenuInitialized = false;
  float subMenuFOV = 0.0f, mainMenuFOV = 0.0f;
  engine::Ref<engine::Camera> mainMenuCamera;
  bool enabledContinueButtonOpacity = false;  // the clock puzzle runs
  float totalDurationOnDesiredAngle = 0.0f;
  float minimumDurationOnDesiredAngle = 0.2f;

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  void InitializeMainMenu();
  // Opens the page; reopening the open page changes nothing.
  void EnableSelectedMenu(engine::GameObject* selectedMenu, bool suppressProfileSelector = false);
  // For authored click bindings: the page under `menuParent` of that name.
  void EnableSelectedMenuNamed(const std::string& pageName);
  bool IsShowing() const { return currentMenu.get() != nullptr; }
  void ShowMainMenu(bool inCutscene);
  void HideMainMenu(bool inCutscene);
  void SetRootMenuVisible(bool vis);
  void MenuToggle();
  // The toggle key or the cutscene-skip key was released this frame.
  void OnToggleKeyReleased(bool exitCutsceneKey);
  // Skips the running cutscene when it is one of the skippable ones.
  void SkipCutscene();
  engine::ui::Selectable* GetUISelectable(bool dropdownFallback) const;

  void RefreshMainMenuButtons();
  void ResumeGameButton(bool switchToMainCam);
  void StartNewGameButton();
  void QuitGameButton();
  void AutoStartMenu();

  // The clock puzzle hiding Continue after the office flashback.
  void StartContinueButtonControl();
  void EndContinueButtonControl();
  void EnableContinueButton(bool state);
  void ContinueButtonControlManager_secondsAndMinutes(float unscaledDeltaTime);
  void MainMenuPostProcessEffects();
  void PostProcessEffectInterpolation(float intensity);
  void SetMainMenuCameraPosition(engine::GameObject* selectedMenu);

  // Re-reads every control of the page from the current preferences.
  void RefreshUISettings(const SettingsPage& page);
  // Relabels every active text after a language change.
  void UpdateAllActiveGameLanguage();
  // Once the screen mode is the stored one, the resolution list is rebuilt.
  void RunScreenModeSwapCheck();

 private:
  Manager* Hub() const;
  bool InCutscene() const;
};
