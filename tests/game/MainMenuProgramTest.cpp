// The title and pause menu in the real program: the bundled main-menu replay
// passes the gate, continues into the level, and pauses and resumes with a
// two-finger tap; the title menu's main page against its committed picture.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "animation/Timeline_Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/DrawingService.h"
#include "engine/rendering/GoldenPicture.h"
#include "engine/rendering/Screen.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Graphic.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"

namespace programtest {
namespace {

const std::string kMenuReplay = GAME_SOURCE_DIR "/scripts/replays/main-menu.jsonl";
const std::string kMenuPicture = GAME_SOURCE_DIR "/tests/fixtures/ui/main-menu.png";

// Looked up again on each call, so no pointer is held while scenes load. Null without a hub or a
// menu, which lets the conditions below be polled from the first frame.
GUI_MainMenu* Menu() {
  Manager* hub = Manager::FindHub();
  return hub ? hub->guiMainMenu.get() : nullptr;
}

// The world counts as playing only once no cutscene runs and none is awaited, so the gap between
// asking for a cutscene and its start is not taken for play.
bool Playing() {
  Manager* hub = Manager::FindHub();
  return hub && Menu() && !Menu()->IsShowing() && !Menu()->isInitialMenu && hub->timelineManager &&
         !hub->timelineManager->inCutscene && hub->worldInteractions &&
         hub->worldInteractions->waitingForCutscene == TimelineSequences::None &&
         !hub->worldInteractions->worldIsPaused;
}

// A menu can only come from a hub, so once Menu() is non-null the hub needs no check of its own.
bool TitleMenuShows() {
  Manager* hub = Manager::FindHub();
  return Menu() && Menu()->IsShowing() && Menu()->isInitialMenu && hub->timelineManager &&
         !hub->timelineManager->inCutscene;
}

class MainMenuProgramTest : public ProgramTest {};

TEST_F(MainMenuProgramTest, TheReplayContinuesIntoTheLevelThenPausesAndResumes) {
  GameOptions options = Options();
  options.replay = kMenuReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil(TitleMenuShows)) << "the title menu after the intro";
  // Latched over the frames: Playing() requires that no cutscene runs, so the elevator's cutscene
  // is already over when the wait ends and could not be seen then.
  bool elevator = false;
  ASSERT_TRUE(RunUntil([&] {
    Manager* hub = Manager::FindHub();
    elevator = elevator || (hub->timelineManager->inCutscene &&
                            hub->timelineManager->currentSequence == TimelineSequences::Elevator_Intro);
    return Playing();
  })) << "Continue starts the level";
  EXPECT_TRUE(elevator);
  ASSERT_TRUE(RunUntil([] { return Menu()->IsShowing(); })) << "the two-finger tap pauses";
  EXPECT_FALSE(Menu()->isInitialMenu);
  EXPECT_TRUE(Manager::FindHub()->worldInteractions->showingMainMenu);
  const float paused = Story_World::worldTime;
  // The replay may close the menu within these ten frames, after which the clock may rightly move.
  // The times are therefore compared only if the menu is still up, and exactly, since a paused
  // clock must not advance at all.
  for (int i = 0; i < 10 && Menu()->IsShowing(); ++i) program->RunFrame();
  if (Menu()->IsShowing()) {
    EXPECT_EQ(Story_World::worldTime, paused);
  }
  ASSERT_TRUE(RunUntil(Playing)) << "Continue closes the pause menu";
  EXPECT_FALSE(Manager::FindHub()->worldInteractions->showingMainMenu);
}

class MainMenuPictureTest : public ProgramTest {
 protected:
  enginetest::Picture DrawTitleMenu() {
    engine::Application::SetDevelopmentBuild(false);
    // The version line names the build; the picture is of the page.
    Menu()->versionDescription->SetText("0.0 High");
    engine::Screen::SetResolution(1280, 720);
    return enginetest::Picture::Of(program->runtime().GetService<engine::DrawingService>().DrawFrame());
  }
  void BootToTitleMenu() {
    GameOptions options = Options();
    options.replay = kBundledReplay;
    Boot(options);
    // This condition acts as well as tests: each poll during a cutscene stops its director, then
    // asks whether the title menu shows.
    ASSERT_TRUE(RunUntil([] {
      Manager* hub = Manager::FindHub();
      // The intro ends on the title menu; skipping it there is the same.
      if (hub && hub->timelineManager && hub->timelineManager->inCutscene && hub->timelineManager->playableDirector)
        hub->timelineManager->playableDirector->Stop();
      return TitleMenuShows();
    }));
    Menu()->RefreshMainMenuButtons();
    for (int i = 0; i < 3; ++i) program->RunFrame();
  }
};

TEST_F(MainMenuPictureTest, TheMainPageMatchesItsPicture) {
  BootToTitleMenu();
  enginetest::ExpectMatchesGolden(DrawTitleMenu(), kMenuPicture);
}

// The counterpart of the test above: with one label tinted, the same comparison must count at
// least one differing pixel, so a match there means something.
TEST_F(MainMenuPictureTest, AnotherLabelColourFailsThePicture) {
  BootToTitleMenu();
  auto* label = engine::GameObject::Find("CANVAS_MainMenu/MenuParent/MainMenu/Button_Settings/Label")
                    ->GetComponent<engine::ui::Text>();
  // Set before drawing; DrawTitleMenu() itself changes only the version line's text, so the tint
  // reaches the picture.
  label->color = engine::Color(1.0f, 0.2f, 0.2f, 1.0f);
  EXPECT_GT(enginetest::DifferingPixels(DrawTitleMenu(), enginetest::ReadGolden(kMenuPicture)), 0);
}

}  // namespace
}  // namespace programtest
