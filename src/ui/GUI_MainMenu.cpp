/*
 * Runs the title and pause menu as a set of pages under menuParent, with currentMenu naming the
 * open page and being null while the menu is closed. Awake wires the fixed buttons;
 * InitializeMainMenu then collects the pages, and Update does nothing until it has run.
 * ShowMainMenu and HideMainMenu pause and unpause the world and switch camera, gamepad mode, music
 * and inventory display, while EnableSelectedMenu moves between pages. isInitialMenu separates the
 * title menu, which the toggle key can't close, from the menu opened during play, and together
 * with the save it decides what the continue button does.
 */
#include "ui/GUI_MainMenu.h"

#include "animation/Timeline_Manager.h"
#include "audio/Menu_AudioEventsController.h"
#include "audio/Music_Interactions.h"
#include "audio/OneShotEvent.h"
#include "camera/Camera_Controller.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "core/Manager.h"
#include "core/SceneLoader.h"
#include "core/ToolsSaveGamePrefs.h"
#include "engine/core/Application.h"
#include "engine/objects/Object.h"
#include "engine/time/Time.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "core/input/Input_Manager.h"
#include "core/platform/PlatformInterface.h"
#include "core/platform/QorvelaPlatformInterface.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "narrative/Dialog_Display.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "ui/GUI_PopUpManager.h"
#include "world/Inventory_Manager.h"

namespace {

// Sub-pages of the settings: the options view and the lower camera target.
bool IsSettingsPage(const GUI_MainMenu& m, const engine::GameObject* page) {
  // The null test comes first so that a null page can't match a menu reference that is itself
  // unset.
  return page && (page == m.optionsMenu.get() || page == m.advancedOptionsMenu.get() ||
                  page == m.controlsMenu.get() || page == m.deleteSaveGameMenu.get() ||
                  page == m.resetPreferencesMenu.get());
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// Takes the page as a member pointer, so the listener reads the field at click time and opens
// whatever page it holds then. A null button is skipped.
void BindOpen(GUI_MainMenu& menu, engine::ui::Button* button, engine::Ref<engine::GameObject> GUI_MainMenu::* page) {
  if (!button) return;
  engine::Ref<GUI_MainMenu> self(&menu);
  button->onClick.AddListener([self, page] {
    if (self) self->EnableSelectedMenu((self.get()->*page).get());
  });
}

}  // namespace

// Falls back to a lookup while manager is unset, so the methods also work before
// InitializeMainMenu has stored it. The result can still be null, and callers check it.
Manager* GUI_MainMenu::Hub() const { return manager ? manager.get() : Manager::FindHub(); }

bool GUI_MainMenu::InCutscene() const {
  Manager* hub = Hub();
  return hub && hub->timelineManager && hub->timelineManager->inCutscene;
}

void GUI_MainMenu::Awake() {
  // A missing reference is logged but doesn't stop the set-up; each binding below tests its own
  // button.
  const bool missing = !menuParent || !mainMenu || !creditsMenu || !quitGameMenu || !deleteSaveGameMenu ||
                       !resetPreferencesMenu || !optionsMenu || !controlsMenu || !advancedOptionsMenu ||
                       !dropDownOptionPrefab || !toggleOptionPrefab || !buttonOptionPrefab || !continueButton ||
                       !settingsBackButton || !settingsControlsButton || !advancedSettingsButton ||
                       !controlsBackButton || !advancedBackButton || !quitGameButton_Yes || !quitGameButton_No ||
                       !deleteSaveGameButton_Yes || !deleteSaveGameButton_No || !resetPreferences_Yes ||
                       !resetPreferences_No || !versionDescription || !gameInformation;
  if (missing) Utilities::LogError("GUI_MainMenu is missing EDITOR variables!");
  // No account display is ever shown.
  if (profileCanvas) engine::Destroy(profileCanvas.get());
  switchProfileButton = nullptr;
  profileCanvas = nullptr;
  profileName = nullptr;
  if (continueButton) {
    continueButtonText = continueButton->GetComponentInChildren<engine::ui::Text>(true);
    continueButtonAnimator = continueButton->GetComponent<engine::Animator>();
  }
  BindOpen(*this, settingsBackButton.get(), &GUI_MainMenu::mainMenu);
  BindOpen(*this, controlsBackButton.get(), &GUI_MainMenu::optionsMenu);
  BindOpen(*this, advancedBackButton.get(), &GUI_MainMenu::optionsMenu);
  BindOpen(*this, quitGameButton_No.get(), &GUI_MainMenu::mainMenu);
  BindOpen(*this, deleteSaveGameButton_No.get(), &GUI_MainMenu::advancedOptionsMenu);
  BindOpen(*this, resetPreferences_No.get(), &GUI_MainMenu::advancedOptionsMenu);
  engine::Ref<GUI_MainMenu> self(this);
  if (quitGameButton_Yes)
    quitGameButton_Yes->onClick.AddListener([self] {
      if (self) self->QuitGameButton();
    });
  if (deleteSaveGameButton_Yes)
    deleteSaveGameButton_Yes->onClick.AddListener([self] {
      // A destroyed menu and a missing hub both end up as a null hub here, so one test covers
      // them.
      Manager* hub = self ? self->Hub() : nullptr;
      if (hub && hub->worldInteractions) hub->worldInteractions->ForceStartNewGame();
    });
  if (resetPreferences_Yes)
    resetPreferences_Yes->onClick.AddListener([self] {
      if (!self) return;
      ToolsSaveGame::RestoreGamePrefsToDefault();
      // Tested a second time because the menu may have gone while the preferences were being
      // restored.
      if (self) self->EnableSelectedMenu(self->advancedOptionsMenu.get());
    });
  SetActive(gameInformation, false);
}

void GUI_MainMenu::InitializeMainMenu() {
  manager = Manager::FindHub();
  // Emptied first so that a repeated call doesn't list pages and buttons twice.
  allPossibleMenus.clear();
  mainMenuButtons.clear();
  if (menuParent) {
    engine::Transform& root = menuParent->transform();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      engine::GameObject& page = root.GetChild(i)->gameObject();
      allPossibleMenus.emplace_back(&page);
      // The root page is recognised by its object name, not by the mainMenu reference. If that
      // object were renamed, mainMenuButtons and later mainMenuSelectables would stay empty.
      if (page.name() != "MainMenu") continue;
      for (std::size_t j = 0; j < page.transform().childCount(); ++j)
        mainMenuButtons.emplace_back(&page.transform().GetChild(j)->gameObject());
    }
    for (engine::ui::Button* button : menuParent->GetComponentsInChildren<engine::ui::Button>(true)) {
      auto* sounds = button->GetComponent<Menu_AudioEventsController>();
      // A controller already on the button is reused, so a repeated call doesn't stack a second
      // one on it.
      if (!sounds) sounds = button->gameObject().AddComponent<Menu_AudioEventsController>();
      sounds->InitializeController(manager.get(), true, button != continueButton.get(), OneShotEvent::Menu_SelectButton,
                                   OneShotEvent::Menu_HoverButton);
    }
  }
  SetActive(quitButton, false);
  isInitialMenu = true;
  // Set last: it opens the gate in Update once pages and sounds are ready.
  mainMenuInitialized = true;
}

// Searches the pages collected by InitializeMainMenu and takes the first match. An unknown name is
// logged and leaves the open page as it is.
void GUI_MainMenu::EnableSelectedMenuNamed(const std::string& pageName) {
  for (const auto& page : allPossibleMenus)
    if (page && page->name() == pageName) return EnableSelectedMenu(page.get());
  Utilities::LogError("GUI_MainMenu has no page named " + pageName);
}

void GUI_MainMenu::EnableSelectedMenu(engine::GameObject* selectedMenu, bool suppressProfileSelector) {
  // Asking for the page already open does nothing. This is why HideMainMenu has to clear
  // currentMenu: otherwise the next ShowMainMenu would stop here and the page, camera and effects
  // would not be set again.
  if (!selectedMenu || selectedMenu == currentMenu.get()) return;
  SetActive(gameInformation, selectedMenu == advancedOptionsMenu.get());
  for (const auto& page : allPossibleMenus)
    if (page && page.get() != selectedMenu) page->SetActive(false);
  selectedMenu->SetActive(true);
  currentMenu = selectedMenu;
  // A mainMenuFOV of 0 turns off the field of view change for all pages, whatever subMenuFOV
  // holds.
  if (mainMenuCamera && mainMenuFOV > 0.0f)
    mainMenuCamera->SetFieldOfView(selectedMenu == mainMenu.get() ? mainMenuFOV : subMenuFOV);
  if (postSelector) {
    if (IsSettingsPage(*this, selectedMenu)) postSelector->SetForOptions();
    else postSelector->SetDefault();
  }
  SetMainMenuCameraPosition(selectedMenu);
  // The cast gives null on any other platform, which skips the button. On this one it shows on the
  // root page alone, and not even there when the caller suppresses it.
  if (auto* platform = dynamic_cast<QorvelaPlatformInterface*>(PlatformInterface::Instance())) {
    if (selectedMenu == mainMenu.get() && !suppressProfileSelector) platform->ShowQorvelaButton();
    else platform->HideQorvelaButton();
  }
}

// Jumps straight to the target: the bottom one for settings pages, the top one for the rest. If
// the camera or target is missing, the view stays where it was.
void GUI_MainMenu::SetMainMenuCameraPosition(engine::GameObject* selectedMenu) {
  Manager* hub = Hub();
  if (!hub || !hub->timelineManager || !hub->cameraController || !hub->cameraController->mainMenuCam) return;
  Timeline_Manager& t = *hub->timelineManager;
  engine::Transform* target =
      IsSettingsPage(*this, selectedMenu) ? t.camTargetMainMenuBottom.get() : t.camTargetMainMenuTop.get();
  if (!target) return;
  hub->cameraController->mainMenuCam->transform().SetPositionAndRotation(target->position(), target->rotation());
}

// Changes visibility alone; currentMenu keeps its value, so a hidden root page still counts as
// open.
void GUI_MainMenu::SetRootMenuVisible(bool vis) { SetActive(mainMenu, vis); }

// inCutscene does no more than mute the opening sound, and it isn't compared with the timeline.
// OnApplicationFocus passes true outside a cutscene to open the menu silently.
void GUI_MainMenu::ShowMainMenu(bool inCutscene) {
  engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeoutSystemSetting);
  // With AutoStart set at the title, the menu goes through its whole opening but stays unseen, so
  // currentMenu, pause and camera are in their usual state when the game is started.
  const bool rootVisible = !(isInitialMenu && SceneLoader::AutoStart);
  Manager* hub = Hub();
  if (hub && hub->inputManager && Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad)
    hub->inputManager->SetGamePadMode(Input_Manager::GamePadMode::UI);
  if (hub && hub->dialogDisplay && hub->dialogDisplay->canvasDialogues)
    hub->dialogDisplay->canvasDialogues->SetEnabled(false);
  if (hub && hub->inventoryManager) {
    using S = Inventory_Manager::PlayerInventoryState;
    const S state = hub->inventoryManager->currentInventoryState;
    // In other states no transition is triggered and the music tracks are not refreshed.
    if (state == S::Enabled || state == S::TransitionToEnabled) {
      hub->inventoryManager->TriggerInventoryTransitionToDisabled(S::ForcedTransitionToDisabled);
      if (hub->musicInteractions) hub->musicInteractions->UpdateWorldMusicTracks();
    }
  }
  SetActive(menuParent, rootVisible);
  Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  if (timeline && timeline->canvasRenderToTexturePlane)
    timeline->canvasRenderToTexturePlane->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
  EnableSelectedMenu(mainMenu.get());
  // Has to follow EnableSelectedMenu, which has just switched the root page on.
  if (!rootVisible) SetRootMenuVisible(false);
  if (hub && hub->worldInteractions) hub->worldInteractions->PauseForCanvasMenu();
  if (hub && hub->musicInteractions) {
    // Stings are spared if a cutscene is running and its sequence is listed; a listed sequence
    // that has already ended doesn't count. Those spared are then paused by the next call rather
    // than stopped.
    const bool keep = timeline && timeline->inCutscene && timeline->keepPlayingInMenu.count(timeline->currentSequence);
    if (!keep) hub->musicInteractions->StopAllActiveCutsceneStings();
    hub->musicInteractions->SetMusicStingsPausedState(true);
    if (!inCutscene) hub->musicInteractions->PlayOneShotMenuEventInstance(OneShotEvent::Menu_Open);
  }
  if (hub && hub->worldInteractions) hub->worldInteractions->showingMainMenu = true;
  if (hub) hub->SetWallClockFadeToOfficeFlashbackClockDials(true);
  if (hub && hub->cameraController) hub->cameraController->ToggleMainMenuCam(true);
  // Repeated at each showing because the continue button's action depends on isInitialMenu and the
  // save, which may both have changed since the last one.
  RefreshMainMenuButtons();
  if (hub && hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
}

// Uses two separate cutscene tests: the parameter picks the gamepad mode, while the timeline's own
// state decides about the title flag and the camera.
void GUI_MainMenu::HideMainMenu(bool inCutscene) {
  engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeoutNeverSleep);
  Manager* hub = Hub();
  if (hub && hub->inputManager && Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad)
    hub->inputManager->SetGamePadMode(inCutscene ? Input_Manager::GamePadMode::None
                                                 : Input_Manager::GamePadMode::Pointer);
  EndContinueButtonControl();
  const bool cutscene = InCutscene();
  currentMenu = nullptr;
  // Closing the menu under a running cutscene keeps the title state, so the next showing still
  // offers the title's continue action.
  if (!cutscene) isInitialMenu = false;
  World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  if (world) {
    world->UnPauseForCanvasMenu();
    world->showingMainMenu = false;
  }
  SetActive(menuParent, false);
  SetActive(gameInformation, false);
  Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  // Stays true without a camera controller as well, and then the clock dials and the dialogue
  // canvas below are left as they are.
  bool menuCamStays = true;
  if (cams) {
    const bool rememberedIsMenu = cams->currentActiveGameCamDuringMenu.get() == cams->mainMenuCam.get();
    // The menu camera is given up when no cutscene runs and there is something to go back to: a
    // remembered camera other than the menu's own, or one now being enabled. Otherwise the
    // remembered camera is dropped and the menu camera stays on.
    if (!cutscene && (!rememberedIsMenu || cams->currentCameraBeingEnabled)) {
      // Reads inGamePaused after the unpause above, so the stings stay paused if the game is still
      // paused in its own right.
      if (hub->musicInteractions && world) hub->musicInteractions->SetMusicStingsPausedState(world->inGamePaused);
      cams->ToggleMainMenuCam(false);
      menuCamStays = false;
    } else {
      cams->currentActiveGameCamDuringMenu = nullptr;
    }
  }
  if (hub && !menuCamStays) {
    hub->SetWallClockFadeToOfficeFlashbackClockDials(false);
    if (hub->dialogDisplay && hub->dialogDisplay->canvasDialogues) hub->dialogDisplay->canvasDialogues->SetEnabled(true);
  }
  if (hub && hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
  if (auto* platform = dynamic_cast<QorvelaPlatformInterface*>(PlatformInterface::Instance()))
    platform->HideQorvelaButton();
}

// Steps back from the open page. A closed menu opens, and the root page closes during play; at the
// title it leads to the quit page on Windows and does nothing elsewhere. The two confirmation
// pages return to the advanced options, and other pages go to the root: from the controls page the
// key skips the options page, while its back button stops there.
void GUI_MainMenu::MenuToggle() {
  engine::GameObject* open = currentMenu.get();
  if (!open) return ShowMainMenu(false);
  if (open == mainMenu.get()) {
    if (!isInitialMenu) {
      HideMainMenu(false);
      Manager* hub = Hub();
      if (hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMenuEventInstance(OneShotEvent::Menu_Close);
    } else if (Manager::activePlatform == Manager::ActivePlatform::Windows) {
      EnableSelectedMenu(quitGameMenu.get());
    }
    return;
  }
  if (open == deleteSaveGameMenu.get() || open == resetPreferencesMenu.get())
    return EnableSelectedMenu(advancedOptionsMenu.get());
  EnableSelectedMenu(mainMenu.get());
}

void GUI_MainMenu::OnToggleKeyReleased(bool exitCutsceneKey) {
  // A running cutscene takes the key completely: the exit key may skip it, the menu key is
  // ignored, and the menu can't open over it.
  if (InCutscene()) {
    if (exitCutsceneKey) SkipCutscene();
    return;
  }
  Manager* hub = Hub();
  World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  // The key is also ignored while a cutscene is waiting to start or the player is restarting, so
  // the menu can't come in between.
  if (world && world->waitingForCutscene != TimelineSequences::None) return;
  if (hub && hub->storyPlayer && hub->storyPlayer->isRestarting && hub->storyPlayer->isRestarting->state) return;
  // In the office the key works the clock camera instead of the menu. Without a storyFather it
  // falls through to the menu.
  if (ToolsScenes::activeSceneType == SceneType::Office && hub && hub->storyFather) {
    hub->storyFather->OfficeClockCamToggle();
    return;
  }
  MenuToggle();
}

void GUI_MainMenu::SkipCutscene() {
  Manager* hub = Hub();
  Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  if (!timeline || !timeline->playableDirector || !timeline->playableDirector->playableAsset()) return;
  const std::string& asset = timeline->playableDirector->playableAsset()->name;
  using T = TimelineSequences;
  bool skippable = false;
  // Goes by the name of the asset in the director, not by currentSequence. A sequence outside this
  // list plays to its end whatever key is pressed.
  for (T s : {T::Intro_Default, T::Office_RestartBackToReality, T::Office_ApartmentAloneCredits, T::Credits_FakeEnding})
    skippable = skippable || asset == TimelineSequenceAssetName(s);
  // Office_ForgetEverything can be skipped when the active scene is the apartment, but not from
  // the other scene types.
  if (ToolsScenes::activeSceneType == SceneType::Apartment)
    skippable = skippable || asset == TimelineSequenceAssetName(T::Office_ForgetEverything);
  if (!skippable) return;
  if (hub->musicInteractions) hub->musicInteractions->StopAllActiveCutsceneStings();
  timeline->playableDirector->Stop();
}

// Gives the control to select first on the open page. The quit, delete and reset pages have none
// here, so callers must expect null even while the menu is open. The parameter has no effect.
engine::ui::Selectable* GUI_MainMenu::GetUISelectable(bool /*dropdownFallback*/) const {
  engine::GameObject* open = currentMenu.get();
  if (!open) return nullptr;
  if (open == mainMenu.get()) return continueButton.get();
  if (open == optionsMenu.get()) return settingsBackButton.get();
  if (open == advancedOptionsMenu.get()) return advancedBackButton.get();
  if (open == controlsMenu.get()) return controlsBackButton.get();
  return nullptr;
}

void GUI_MainMenu::RefreshMainMenuButtons() {
  if (!continueButton) return;
  // Without this, each showing would add one more action and a single click would run them all.
  continueButton->onClick.RemoveAllListeners();
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  engine::Ref<GUI_MainMenu> self(this);
  std::string label;
  // At the title, gotInsideApartment chooses between resuming and a new game. During play that
  // flag no longer matters: a save with gotInsideApartment set and backToReality clear gets the
  // last branch, which just closes the menu.
  if (isInitialMenu && save && save->gotInsideApartment) {
    label = "CONTINUE (Resume)";
    continueButton->onClick.AddListener([self] {
      if (self) self->ResumeGameButton(true);
    });
  } else if (isInitialMenu) {
    label = "CONTINUE (New)";
    continueButton->onClick.AddListener([self] {
      if (self) self->StartNewGameButton();
    });
  } else if (save && save->backToReality) {
    label = "CONTINUE (Resume)";
    continueButton->onClick.AddListener([self] {
      if (self) self->ResumeGameButton(true);
    });
  } else {
    label = "CONTINUE (Hide)";
    continueButton->onClick.AddListener([self] {
      if (!self) return;
      self->HideMainMenu(false);
      Manager* hub = self->Hub();
      if (hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMenuEventInstance(OneShotEvent::Menu_Close);
    });
  }
  // Other builds keep the button's own text; the label just shows which branch was taken.
  if (engine::Application::isDevelopmentBuild() && continueButtonText) continueButtonText->SetText(label);
  mainMenuSelectables.clear();
  // Entries without a selectable are left out, so an index into this list need not match one into
  // mainMenuButtons.
  for (const auto& entry : mainMenuButtons)
    if (entry)
      if (auto* s = entry->GetComponentInChildren<engine::ui::Selectable>(false)) mainMenuSelectables.emplace_back(s);
}

// Two scene types resume through a sequence and leave the menu open at this point; the others
// close it and start the scene directly. switchToMainCam matters in that last case alone.
void GUI_MainMenu::ResumeGameButton(bool switchToMainCam) {
  Manager* hub = Hub();
  Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
    // Cleared by hand because HideMainMenu isn't called on this path, and during a cutscene it
    // would keep the flag.
    isInitialMenu = false;
    if (timeline) timeline->StartSequence(TimelineSequences::Elevator_Intro_ApartmentAlone);
  } else if (ToolsScenes::activeSceneType == SceneType::Office) {
    if (timeline) timeline->StartSequence(TimelineSequences::RestartBackToReality_Office);
  } else {
    // Closing comes first, so the world is unpaused before the scene starts.
    HideMainMenu(false);
    if (hub && hub->worldInteractions) hub->worldInteractions->StartActiveScene(switchToMainCam);
  }
}

void GUI_MainMenu::StartNewGameButton() {
  Manager* hub = Hub();
  if (hub && hub->worldInteractions) hub->worldInteractions->StartNewGame();
}

void GUI_MainMenu::QuitGameButton() {
  Manager* hub = Hub();
  if (hub && hub->worldInteractions) hub->worldInteractions->QuitGame();
}

// Makes the same choice from the save as the continue button does at the title, but resumes
// without asking for the switch to the main camera.
void GUI_MainMenu::AutoStartMenu() {
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  if (save && save->gotInsideApartment) ResumeGameButton(false);
  else StartNewGameButton();
}

void GUI_MainMenu::Update() {
  Manager* hub = Hub();
  if (!mainMenuInitialized || !hub || hub->readyToPressKeyToContinue || blockInput) return;
  Input_Manager* input = hub->inputManager.get();
  if (input && input->inputToggleMainMenu && input->inputToggleExitCutscene) {
    // The exit key is tested first. If both toggles are released in one frame, a cutscene is
    // skipped instead of the key being ignored, and outside a cutscene the menu still toggles
    // once.
    if (input->inputToggleExitCutscene->triggerUp) OnToggleKeyReleased(true);
    else if (input->inputToggleMainMenu->triggerUp) OnToggleKeyReleased(false);
  }
  // Unscaled time keeps this moving even when the time scale is 0.
  if (enabledContinueButtonOpacity) ContinueButtonControlManager_secondsAndMinutes(engine::Time::unscaledDeltaTime());
  MainMenuPostProcessEffects();
  if (SceneLoader::AutoStart && IsShowing() && isInitialMenu && !InCutscene()) {
    // Cleared before the start so that the next frame doesn't start the game again.
    SceneLoader::AutoStart = false;
    AutoStartMenu();
  }
}

void GUI_MainMenu::OnApplicationFocus(bool hasFocus) {
  applicationHasFocus = hasFocus;
  if (hasFocus) {
    queuePrimaryAccountSignedOutPrompt = false;
    return;
  }
  // Losing focus opens the menu, which pauses the world, unless a cutscene runs or the menu
  // already shows. Getting focus back doesn't close it; the player has to.
  if (Manager::FindHub() && !InCutscene() && !IsShowing()) ShowMainMenu(true);
}

// The settings pages, their labels and the resolution list come with the
// settings rows; until then there is nothing on them to refresh.
void GUI_MainMenu::RefreshUISettings(const SettingsPage& /*page*/) {}
// Passes the change on to the pop-ups; the menu's own texts are not touched here.
void GUI_MainMenu::UpdateAllActiveGameLanguage() {
  Manager* hub = Hub();
  if (hub && hub->guiPopUpsManager) hub->guiPopUpsManager->UpdatePopUpsLanguage();
}
void GUI_MainMenu::RunScreenModeSwapCheck() {}
