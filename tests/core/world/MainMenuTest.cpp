// The main menu on the bundled menu scene: pages, show and hide, Continue,
// the toggle key, cutscene skip, auto start, the clock puzzle and the office
// aberration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "core/SceneLoader.h"
#include "core/ToolsScenes.h"
#include "core/input/Input_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/Screen.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "world/Clock_Manager.h"

namespace {

using worldtest::WorldTest;
using T = TimelineSequences;

// Starts each test on the title menu of the loaded scene, with the intro over and the log empty.
// The tests then call the menu directly or through button clicks and read the result from the
// menu, world, timeline and camera objects. Static state that they change is put back in TearDown
// or in the test itself.
class MainMenuTest : public WorldTest {
 protected:
  // The base has to run first, since hub and runtime come from it.
  void SetUp() override {
    WorldTest::SetUp();
    menu = hub->guiMainMenu.get();
    // A fatal failure here keeps the test body from running, so the tests use menu without
    // checking it again.
    ASSERT_NE(menu, nullptr);
    timeline = hub->timelineManager.get();
    cams = hub->cameraController.get();
    // The plain load plays the intro; its end shows the title menu.
    if (timeline->inCutscene) timeline->playableDirector->Stop();
    // Lets the stopped intro take effect before a test looks at the menu.
    runtime->RunFrame();
    // Drops what loading logged, so a test that counts errors sees only its own.
    log.Clear();
  }
  // These members are static and would carry over into the next test. They are reset while the
  // world still exists, and the base takes it down last.
  void TearDown() override {
    SceneLoader::AutoStart = false;
    Manager::activePlatform = platformBefore;
    Story_World::worldTime = 0.0f;
    WorldTest::TearDown();
  }
  // Goes through the button's own click handler, so the bindings authored in the scene are tested
  // along with the menu methods they call. The assertion leaves only this helper; the test itself
  // goes on.
  void Click(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::ui::PointerEventData data;
    button->OnPointerClick(data);
  }
  // An empty text stands for a missing label, so a comparison fails instead of dereferencing null.
  std::string ContinueLabel() const { return menu->continueButtonText ? menu->continueButtonText->text() : ""; }
  // The values are angles in degrees around z, not minutes and seconds of time.
  void SetHands(float minutes, float seconds) {
    Clock_Manager* clock = hub->wallClockManager.get();
    clock->handMinutes->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, minutes));
    clock->handSeconds->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, seconds));
  }

  // Read when the fixture is constructed, before any test code can change the platform.
  Manager::ActivePlatform platformBefore = Manager::activePlatform;
  GUI_MainMenu* menu = nullptr;
  Timeline_Manager* timeline = nullptr;
  Camera_Controller* cams = nullptr;
};

TEST_F(MainMenuTest, TheBundledMenuLoadsWholeAndTheIntroEndsOnTheTitleMenu) {
  EXPECT_TRUE(log.Errors().empty());
  // The same eight pages that the Pages cases below go through; a new page needs a row there as
  // well.
  EXPECT_EQ(menu->allPossibleMenus.size(), 8u);
  EXPECT_EQ(menu->currentMenu.get(), menu->mainMenu.get());
  EXPECT_TRUE(menu->isInitialMenu);
  EXPECT_TRUE(world->showingMainMenu);
  EXPECT_TRUE(world->inMenuPaused);
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainMenuCam.get());
  EXPECT_FALSE(menu->quitButton->activeSelf());
  EXPECT_TRUE(menu->continueButtonAnimator && menu->continueButtonText);
  EXPECT_NE(menu->versionDescription->text().find(' '), std::string::npos);
  // The main page's entries, and only they, are its buttons.
  ASSERT_EQ(menu->mainMenuButtons.size(), menu->mainMenu->transform().childCount());
  for (const auto& button : menu->mainMenuButtons)
    EXPECT_EQ(button->transform().parent(), &menu->mainMenu->transform()) << button->name();
}

TEST_F(MainMenuTest, AMissingReferenceIsReportedOnceAtCreation) {
  engine::GameObject* object = engine::GameObject::Create("Bare");
  object->AddComponent<GUI_MainMenu>();
  // The exact list shows that one message covers the whole component, however many references are
  // empty.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GUI_MainMenu is missing EDITOR variables!"});
}

struct PageCase {
  // A pointer to member, because the cases are built before any scene or menu exists; the test
  // body applies it to the live menu.
  engine::Ref<engine::GameObject> GUI_MainMenu::* page;
  bool options;  // the settings view and the lower camera target
  bool information;
};

class MainMenuPages : public MainMenuTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MainMenuPages, APageShowsAloneWithItsViewAndCameraTarget) {
  const PageCase& c = GetParam();
  engine::GameObject* page = (menu->*c.page).get();
  // Another page is opened first because opening the current page again does nothing. The title
  // page is already open after SetUp, so its row would otherwise test only the starting state. The
  // detour is the options page, or the controls page when options is the one under test.
  menu->EnableSelectedMenu(menu->optionsMenu.get() == page ? menu->controlsMenu.get() : menu->optionsMenu.get());
  menu->EnableSelectedMenu(page);
  EXPECT_EQ(menu->currentMenu.get(), page);
  // Checks every page, so one left open behind the new one is found.
  for (const auto& other : menu->allPossibleMenus) EXPECT_EQ(other->activeSelf(), other.get() == page) << other->name();
  EXPECT_EQ(menu->gameInformation->activeSelf(), c.information);
  auto* selector = menu->postSelector.get();
  ASSERT_NE(selector, nullptr);
  // The two views exclude each other: exactly one is enabled for any page.
  EXPECT_EQ(selector->optionsSelector->enabled(), c.options);
  EXPECT_EQ(selector->defaultSelector->enabled(), !c.options);
  // No frame runs after the page is opened, so EnableSelectedMenu itself must have placed the
  // camera on its target.
  engine::Transform* target =
      c.options ? timeline->camTargetMainMenuBottom.get() : timeline->camTargetMainMenuTop.get();
  EXPECT_EQ(cams->mainMenuCam->transform().position(), target->position());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MainMenuPages,
    ::testing::Values(PageCase{&GUI_MainMenu::mainMenu, false, false},
                      PageCase{&GUI_MainMenu::optionsMenu, true, false},
                      PageCase{&GUI_MainMenu::advancedOptionsMenu, true, true},
                      PageCase{&GUI_MainMenu::controlsMenu, true, false},
                      PageCase{&GUI_MainMenu::deleteSaveGameMenu, true, false},
                      PageCase{&GUI_MainMenu::resetPreferencesMenu, true, false},
                      PageCase{&GUI_MainMenu::quitGameMenu, false, false},
                      PageCase{&GUI_MainMenu::creditsMenu, false, false}));

TEST_F(MainMenuTest, ReopeningTheOpenPageChangesNothingAndAGonePageReadsClosed) {
  menu->EnableSelectedMenu(menu->advancedOptionsMenu.get());
  // Turned off by hand as a marker. Truly opening the advanced page switches the information on,
  // so finding it still off shows that the second call returned early.
  menu->gameInformation->SetActive(false);
  menu->EnableSelectedMenu(menu->advancedOptionsMenu.get());
  EXPECT_FALSE(menu->gameInformation->activeSelf());
  // The menu still points to this page; once the object is gone the reference counts as empty, and
  // IsShowing must cope with that.
  engine::DestroyImmediate(menu->advancedOptionsMenu.get());
  EXPECT_FALSE(menu->IsShowing());
}

TEST_F(MainMenuTest, AuthoredClicksOpenTheSettingsPagesAndTheAnswersGoBack) {
  auto* settings = menu->optionsButton->GetComponent<engine::ui::Button>();
  Click(settings);
  EXPECT_EQ(menu->currentMenu.get(), menu->optionsMenu.get());
  Click(menu->advancedSettingsButton.get());
  EXPECT_EQ(menu->currentMenu.get(), menu->advancedOptionsMenu.get());
  Click(menu->advancedBackButton.get());
  EXPECT_EQ(menu->currentMenu.get(), menu->optionsMenu.get());
  Click(menu->settingsControlsButton.get());
  EXPECT_EQ(menu->currentMenu.get(), menu->controlsMenu.get());
  Click(menu->controlsBackButton.get());
  // The click above returned to the options page, and this one leads from there to the main page.
  Click(menu->settingsBackButton.get());
  EXPECT_EQ(menu->currentMenu.get(), menu->mainMenu.get());
  // Opened directly, so this part covers only where the No button leads: the advanced page, not
  // the main one.
  menu->EnableSelectedMenu(menu->resetPreferencesMenu.get());
  Click(menu->resetPreferences_No.get());
  EXPECT_EQ(menu->currentMenu.get(), menu->advancedOptionsMenu.get());
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MainMenuTest, AClickBindingToAMissingOperationIsReportedAndSkipped) {
  auto* button = menu->optionsButton->GetComponent<engine::ui::Button>();
  // Each binding names an object, a component, an operation and its argument. The broken one comes
  // first, so the second can open the controls page only if the loop carries on after the error.
  button->onClickBindings = {{"CANVAS_MainMenu", "GUI_MainMenu", "NoSuchOperation", ""},
                             {"CANVAS_MainMenu", "GUI_MainMenu", "EnableSelectedMenu", "ControlsMenu"}};
  Click(button);
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(menu->currentMenu.get(), menu->controlsMenu.get());
}

struct ContinueCase {
  bool initial, gotInside, backToReality;
  std::string label;
};

class MainMenuContinue : public MainMenuTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(MainMenuContinue, TheLabelFollowsTheMenuAndTheSave) {
  const ContinueCase& c = GetParam();
  // The suffix in brackets is expected only in a development build, so the flag is set here and
  // not left to the environment.
  engine::Application::SetDevelopmentBuild(true);
  Manager::currentSaveGame->gotInsideApartment = c.gotInside;
  Manager::currentSaveGame->backToReality = c.backToReality;
  menu->isInitialMenu = c.initial;
  // The save and the menu kind are set directly, so the label has to be rebuilt by hand.
  menu->RefreshMainMenuButtons();
  EXPECT_EQ(ContinueLabel(), c.label);
}

// On the title menu gotInside chooses between Resume and New. On the pause menu backToReality
// chooses between Resume and Hide.
INSTANTIATE_TEST_SUITE_P(Saves, MainMenuContinue,
                         ::testing::Values(ContinueCase{true, true, false, "CONTINUE (Resume)"},
                                           ContinueCase{true, false, false, "CONTINUE (New)"},
                                           ContinueCase{false, false, true, "CONTINUE (Resume)"},
                                           ContinueCase{false, false, false, "CONTINUE (Hide)"}));

TEST_F(MainMenuTest, AReleaseBuildKeepsTheLocalisedLabel) {
  engine::Application::SetDevelopmentBuild(false);
  const std::string before = ContinueLabel();
  // In a development build this change would give the label "(Hide)", so an unchanged label shows
  // that the release branch leaves it alone.
  menu->isInitialMenu = false;
  menu->RefreshMainMenuButtons();
  EXPECT_EQ(ContinueLabel(), before);
}

TEST_F(MainMenuTest, ResumingASaveFromTheTitleMenuPlaysOnTheMainCamera) {
  Manager::currentSaveGame->gotInsideApartment = true;
  menu->RefreshMainMenuButtons();
  // The same click without gotInsideApartment starts the elevator intro, as the next test shows;
  // the flag alone makes the difference.
  Click(menu->continueButton.get());
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainCam.get());
}

TEST_F(MainMenuTest, ContinueOnTheTitleMenuStartsTheElevatorIntroAndHidesTheMenu) {
  Click(menu->continueButton.get());
  EXPECT_EQ(timeline->currentSequence, T::Elevator_Intro);
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_FALSE(menu->isInitialMenu);
}

TEST_F(MainMenuTest, ThePauseMenuShowsOverPlayAndContinueHidesIt) {
  // The argument tells whether the menu makes way for a cutscene; false means that play goes on.
  menu->HideMainMenu(false);
  EXPECT_FALSE(world->showingMainMenu);
  EXPECT_FALSE(world->inMenuPaused);
  // The display is kept awake during play, and showing the menu hands that back to the system
  // setting.
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SleepTimeoutNeverSleep);
  // The title menu's camera stays until play starts on the main camera.
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainMenuCam.get());
  // Moves the view off the menu camera. Without this step the camera check after ShowMainMenu
  // would pass even if the call did nothing.
  world->StartActiveScene(true);
  EXPECT_NE(cams->currentActiveCam.get(), cams->mainMenuCam.get());
  menu->ShowMainMenu(false);
  EXPECT_TRUE(world->showingMainMenu);
  EXPECT_TRUE(world->inMenuPaused);
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainMenuCam.get());
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SleepTimeoutSystemSetting);
  EXPECT_TRUE(menu->menuParent->activeSelf());
  Click(menu->continueButton.get());
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_FALSE(world->inMenuPaused);
  EXPECT_FALSE(menu->menuParent->activeSelf());
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainCam.get());
}

TEST_F(MainMenuTest, AGamepadSwitchesToTheInterfaceWhileTheMenuShows) {
  Input_Manager& input = *Manager::FindHub()->inputManager;
  // The input mode is static, so it is kept here and restored on the last line.
  const auto before = Input_Manager::currentInputMode;
  Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
  menu->HideMainMenu(false);
  // With a gamepad the mode follows the menu: Pointer in play, UI while the menu shows, None when
  // a cutscene takes over.
  EXPECT_EQ(input.gamePadMode, Input_Manager::GamePadMode::Pointer);
  menu->ShowMainMenu(false);
  EXPECT_EQ(input.gamePadMode, Input_Manager::GamePadMode::UI);
  menu->HideMainMenu(true);
  EXPECT_EQ(input.gamePadMode, Input_Manager::GamePadMode::None) << "a cutscene takes no pointer";
  Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
  // The mode was None before this call. On touch it stays so, where a gamepad would have switched
  // to UI.
  menu->ShowMainMenu(false);
  EXPECT_EQ(input.gamePadMode, Input_Manager::GamePadMode::None) << "no pad, no change";
  Input_Manager::currentInputMode = before;
}

TEST_F(MainMenuTest, HidingUnderAnInGamePauseKeepsTheWorldPaused) {
  menu->HideMainMenu(false);
  // The world is paused for a reason of its own before the menu adds another. Hiding the menu must
  // lift only the menu's pause.
  world->PauseWorld(PauseType::InGamePause);
  menu->ShowMainMenu(false);
  menu->HideMainMenu(false);
  EXPECT_TRUE(world->worldIsPaused);
  // Lifts the remaining pause, so the fixture is not taken down with a paused world.
  world->UnPauseWorld(PauseType::InGamePause);
}

TEST_F(MainMenuTest, HidingDuringACutsceneKeepsTheTitleMenuAndItsCamera) {
  // Only the flag is raised and no timeline plays, so the result comes from the flag alone.
  // HideMainMenu must then leave both the title state and the menu camera as they are.
  timeline->inCutscene = true;
  menu->HideMainMenu(false);
  EXPECT_TRUE(menu->isInitialMenu);
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainMenuCam.get());
  timeline->inCutscene = false;
}

struct ToggleCase {
  engine::Ref<engine::GameObject> GUI_MainMenu::* open;  // null: closed
  bool initial;
  Manager::ActivePlatform platform;
  engine::Ref<engine::GameObject> GUI_MainMenu::* then;  // null: closed
};

class MainMenuToggle : public MainMenuTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(MainMenuToggle, TheToggleKeyMovesBetweenPages) {
  const ToggleCase& c = GetParam();
  Manager::activePlatform = c.platform;
  // A null case means that the menu starts closed, which is reached by hiding it.
  if (c.open) menu->EnableSelectedMenu((menu->*c.open).get());
  else menu->HideMainMenu(false);
  // Set after the step above because HideMainMenu itself clears the title flag when no cutscene
  // runs.
  menu->isInitialMenu = c.initial;
  menu->OnToggleKeyReleased(false);
  // A closed menu must have no current page at all, so the null cases compare against nullptr.
  EXPECT_EQ(menu->currentMenu.get(), c.then ? (menu->*c.then).get() : nullptr);
}

// From the pause menu the key closes the main page, while on the title menu it asks about
// quitting, except on mobile, where it stays. The delete and reset questions go back to the
// advanced page; the controls and quit pages go back to the main page.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuToggle,
    ::testing::Values(ToggleCase{nullptr, false, Manager::ActivePlatform::Windows, &GUI_MainMenu::mainMenu},
                      ToggleCase{&GUI_MainMenu::mainMenu, false, Manager::ActivePlatform::Windows, nullptr},
                      ToggleCase{&GUI_MainMenu::mainMenu, true, Manager::ActivePlatform::Windows, &GUI_MainMenu::quitGameMenu},
                      ToggleCase{&GUI_MainMenu::mainMenu, true, Manager::ActivePlatform::Mobile, &GUI_MainMenu::mainMenu},
                      ToggleCase{&GUI_MainMenu::deleteSaveGameMenu, true, Manager::ActivePlatform::Windows,
                                 &GUI_MainMenu::advancedOptionsMenu},
                      ToggleCase{&GUI_MainMenu::resetPreferencesMenu, true, Manager::ActivePlatform::Windows,
                                 &GUI_MainMenu::advancedOptionsMenu},
                      ToggleCase{&GUI_MainMenu::controlsMenu, true, Manager::ActivePlatform::Windows, &GUI_MainMenu::mainMenu},
                      ToggleCase{&GUI_MainMenu::quitGameMenu, true, Manager::ActivePlatform::Windows, &GUI_MainMenu::mainMenu}));

TEST_F(MainMenuTest, TheToggleKeyWaitsForACutsceneToLoadOrARestart) {
  menu->HideMainMenu(false);
  // With the menu closed the key would open the main page, as the first Keys row shows. A pending
  // cutscene has to block that, even though none is playing yet.
  world->waitingForCutscene = T::Apartment_End;
  menu->OnToggleKeyReleased(false);
  EXPECT_FALSE(menu->IsShowing());
  world->waitingForCutscene = T::None;
}

TEST_F(MainMenuTest, LosingFocusInPlayOpensTheMenuSilentlyButNotOverACutscene) {
  menu->HideMainMenu(false);
  timeline->inCutscene = true;
  // The first loss of focus falls into a cutscene and must do nothing; the second, with the flag
  // cleared, opens the main page.
  menu->OnApplicationFocus(false);
  EXPECT_FALSE(menu->IsShowing());
  timeline->inCutscene = false;
  menu->OnApplicationFocus(false);
  EXPECT_EQ(menu->currentMenu.get(), menu->mainMenu.get());
  EXPECT_FALSE(menu->applicationHasFocus);
}

struct SkipCase {
  T sequence;
  SceneType scene;
  bool skipped;
};

class MainMenuSkip : public MainMenuTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(MainMenuSkip, OnlyTheListedCutscenesStopOnTheSkipKey) {
  const SkipCase& c = GetParam();
  // The scene type is static, so it is kept here and put back after the check.
  const SceneType scene = ToolsScenes::activeSceneType;
  ToolsScenes::activeSceneType = c.scene;
  engine::PlayableDirector* director = timeline->playableDirector.get();
  // A sequence without a loadable asset fails here instead of passing as "not playing" below.
  ASSERT_TRUE(director->SetPlayableAsset(TimelineSequenceAssetName(c.sequence)));
  // Builds the state of a running cutscene by hand: flag, sequence and a playing director. The
  // skip decision can draw on all three.
  timeline->inCutscene = true;
  timeline->currentSequence = c.sequence;
  director->Play();
  menu->OnToggleKeyReleased(true);
  // Stopped and skipped mean the same here, so a single comparison covers both kinds of row.
  EXPECT_EQ(director->state() != engine::PlayState::Playing, c.skipped);
  ToolsScenes::activeSceneType = scene;
  // A cutscene that was not skipped is ended here, so it does not play on into TearDown.
  if (director->state() == engine::PlayState::Playing) director->Stop();
}

// Office_ForgetEverything appears twice: it can be skipped in the apartment but not in the office,
// so the choice depends on the scene as well as on the sequence.
INSTANTIATE_TEST_SUITE_P(
    Cutscenes, MainMenuSkip,
    ::testing::Values(SkipCase{T::Intro_Default, SceneType::Apartment, true},
                      SkipCase{T::Office_RestartBackToReality, SceneType::Office, true},
                      SkipCase{T::Office_ApartmentAloneCredits, SceneType::Office, true},
                      SkipCase{T::Credits_FakeEnding, SceneType::Apartment, true},
                      SkipCase{T::Office_ForgetEverything, SceneType::Apartment, true},
                      SkipCase{T::Office_ForgetEverything, SceneType::Office, false},
                      SkipCase{T::Apartment_End, SceneType::Apartment, false}));

TEST_F(MainMenuTest, AutoStartOpensTheTitleMenuHiddenThenStartsOnTheNextFrame) {
  menu->HideMainMenu(false);
  // HideMainMenu has just cleared the title flag. It is set again so that ShowMainMenu opens the
  // title menu and not the pause menu.
  menu->isInitialMenu = true;
  SceneLoader::AutoStart = true;
  menu->ShowMainMenu(true);
  // The menu counts as open although its parent object is inactive, so nothing is drawn during the
  // frame before the start.
  EXPECT_TRUE(menu->IsShowing());
  EXPECT_FALSE(menu->menuParent->activeSelf());
  runtime->RunFrame();
  // The flag is used up by the start; left set, it would start the game again at the next title
  // menu.
  EXPECT_FALSE(SceneLoader::AutoStart);
  EXPECT_EQ(timeline->currentSequence, T::Elevator_Intro);
}

struct PuzzleCase {
  float minutes, seconds, held;  // the hold before this frame
  bool tappable;
  float alpha;  // to one decimal; negative: not checked
};

class MainMenuPuzzle : public MainMenuTest, public ::testing::WithParamInterface<PuzzleCase> {};

TEST_P(MainMenuPuzzle, TheClockHandsUnlockContinue) {
  const PuzzleCase& c = GetParam();
  menu->StartContinueButtonControl();
  EXPECT_EQ(hub->wallClockManager->currentClockMode, Clock_Manager::ClockModes::Manual);
  EXPECT_FALSE(menu->continueButtonAnimator->enabled());
  // Set after StartContinueButtonControl, so that starting the puzzle cannot overwrite the hold
  // this case needs.
  menu->totalDurationOnDesiredAngle = c.held;
  SetHands(c.minutes, c.seconds);
  // Stands for one frame of 0.05. A hold of 0.2 becomes 0.25 and unlocks the button, while 0.1
  // becomes 0.15 and does not.
  menu->ContinueButtonControlManager_secondsAndMinutes(0.05f);
  EXPECT_EQ(menu->continueButtonAnimator->enabled(), c.tappable);
  // The animator and the raycast target must change together, or the label could look ready
  // without taking a tap.
  EXPECT_EQ(menu->continueButtonText->raycastTarget, c.tappable);
  if (c.alpha >= 0.0f) {
    EXPECT_NEAR(menu->continueButtonText->color.a, c.alpha, 0.05f);
  }
}

// The first row has a long hold but a wrong minute angle, and the last two have a sufficient hold
// with one hand off. Both angles and the hold are therefore needed together.
INSTANTIATE_TEST_SUITE_P(Hands, MainMenuPuzzle,
                         ::testing::Values(PuzzleCase{345.0f, 0.0f, 1.0f, false, 0.0f},  // 3 degrees off: outside
                                           PuzzleCase{348.0f, 0.0f, 0.2f, true, 1.0f},
                                           PuzzleCase{348.0f, 0.0f, 0.1f, false, 0.15f},  // hold too short
                                           PuzzleCase{348.0f, 20.0f, 0.3f, false, -1.0f},
                                           PuzzleCase{350.0f, 0.0f, 0.3f, false, -1.0f}));

TEST_F(MainMenuTest, TheHoldResetsOutsideTheWindowAndHidingEndsThePuzzle) {
  menu->StartContinueButtonControl();
  SetHands(348.0f, 0.0f);
  // Together the two calls hold the angle for 0.31, more than the 0.25 that unlocks in the Hands
  // cases.
  menu->ContinueButtonControlManager_secondsAndMinutes(0.3f);
  menu->ContinueButtonControlManager_secondsAndMinutes(0.01f);
  EXPECT_TRUE(menu->continueButtonAnimator->enabled());
  // Back at 345 the hold must fall to zero and not just stop growing, otherwise short passes over
  // the right angle would add up.
  SetHands(345.0f, 0.0f);
  menu->ContinueButtonControlManager_secondsAndMinutes(0.01f);
  EXPECT_EQ(menu->totalDurationOnDesiredAngle, 0.0f);
  EXPECT_FALSE(menu->continueButtonAnimator->enabled());
  // Leaving the menu in mid-puzzle has to undo it all: the clock runs on game time again, and the
  // button gets back its animator and full opacity, so the next menu does not inherit a locked
  // button.
  menu->HideMainMenu(false);
  EXPECT_EQ(hub->wallClockManager->currentClockMode, Clock_Manager::ClockModes::GameTime);
  EXPECT_TRUE(menu->continueButtonAnimator->enabled());
  EXPECT_EQ(menu->continueButtonText->color.a, 1.0f);
  EXPECT_FALSE(menu->enabledContinueButtonOpacity);
}

struct AberrationCase {
  SceneType scene;
  bool menuCamera;
  float worldTime, intensity;  // negative: left as it was
};

class MainMenuAberration : public MainMenuTest, public ::testing::WithParamInterface<AberrationCase> {};

TEST_P(MainMenuAberration, TheOfficeClockDrivesTheMenuCameraAberration) {
  const AberrationCase& c = GetParam();
  menu->HideMainMenu(false);
  auto profile = std::make_shared<engine::PostProcessingProfile>();
  // 0.7 is a marker: no case expects it as a computed result, so finding it again means the effect
  // left the value alone.
  profile->chromaticAberration.settings.intensity = 0.7f;
  menu->mainMenuProfile = profile;
  const SceneType scene = ToolsScenes::activeSceneType;
  ToolsScenes::activeSceneType = c.scene;
  // Assigned directly, so only the effect's own test of the active camera is involved and no
  // camera switch runs.
  cams->currentActiveCam = c.menuCamera ? cams->mainMenuCam.get() : cams->mainCam.get();
  Story_World::worldTime = c.worldTime;
  menu->MainMenuPostProcessEffects();
  // Put back before the check, since the intensity was already set by the call above.
  ToolsScenes::activeSceneType = scene;
  EXPECT_FLOAT_EQ(profile->chromaticAberration.settings.intensity, c.intensity < 0.0f ? 0.7f : c.intensity);
}

// In the office with the menu camera, time 0 gives full strength, and -15, halfway from -30, gives
// 0.5. At -30 and at 5 the value is not touched. With another camera or in another scene it is set
// to 0, which differs from being left alone.
INSTANTIATE_TEST_SUITE_P(Times, MainMenuAberration,
                         ::testing::Values(AberrationCase{SceneType::Office, true, 0.0f, 1.0f},
                                           AberrationCase{SceneType::Office, true, -15.0f, 0.5f},
                                           AberrationCase{SceneType::Office, true, -30.0f, -1.0f},
                                           AberrationCase{SceneType::Office, true, 5.0f, -1.0f},
                                           AberrationCase{SceneType::Office, false, 0.0f, 0.0f},
                                           AberrationCase{SceneType::Apartment, true, 0.0f, 0.0f}));

}  // namespace
