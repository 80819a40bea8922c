// Starting the world after a load or a cutscene, and the level's opening story.
#include <map>
#include <string>

#include "WorldFixture.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "core/SceneLoader.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorProperty.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "world/Obj_Properties_Class.h"

namespace worldtest {
namespace {

// Raises the world controller's start request and reads back what it did. RequestWorldStart makes
// the request and runs one frame; the tests then compare story properties, active camera, timeline
// sequence, menu flags and error log. StartActiveScene is also called directly, to check which
// story property opens a level without the cutscene and menu handling around it.
class StartTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Story_World& w = *hub->storyWorld;
    Story_Player& p = *hub->storyPlayer;
    // Each slot gets a fresh record that the properties map shares under the same name, so a
    // change made through Story_World or Story_Player is visible in the map. Only the first entry
    // spells out std::pair; the others are converted to the type deduced from it, so a new slot
    // must have the same pointer type.
    for (auto [slot, name] : {std::pair{&w.startDebugStory, "startDebugStory"},
                              {&w.startDebugAloneStory, "startDebugAloneStory"},
                              {&w.startFlashback, "startFlashback"},
                              {&w.startFlashbackDebug, "startFlashbackDebug"},
                              {&w.startRestartDayNew, "startRestartDayNew"},
                              {&w.startRestartDayOngoing, "startRestartDayOngoing"},
                              {&p.startElevatorStory, "startElevatorStory"},
                              {&p.startElevatorAloneStory, "startElevatorAloneStory"},
                              {&p.isRestarting, "isRestarting"}}) {
      *slot = std::make_shared<ActorProperty>();
      (*slot)->name = name;
      properties[name] = *slot;
    }
    p.restartDay = std::make_shared<ActorKnowledge>("restartDay");
    p.restartForgetEverything = std::make_shared<ActorKnowledge>("restartForgetEverything");
    p.apartmentAloneCreditsComplete = std::make_shared<ActorKnowledge>("apartmentAloneCreditsComplete");
    // The hook only counts, which shows both whether the ongoing-day branch ran and how often.
    World_Interactions::seams().onGoingDayWorldSetup = [this](Manager&) { ++ongoingDaySetups; };
    // Sequence and camera start out empty, so whatever a test finds there later was set by the
    // start itself.
    hub->timelineManager->currentSequence = TimelineSequences::None;
    hub->cameraController->currentActiveCam = nullptr;
  }

  // The properties set to true, by name.
  std::vector<std::string> SetProperties() const {
    std::vector<std::string> names;
    // The map iterates in key order, so several names would come out alphabetically, not in the
    // order they were set. isRestarting is skipped because it opens no story, and the tests check
    // it separately.
    for (const auto& [name, property] : properties)
      if (name != "isRestarting" && property->state) names.push_back(name);
    return names;
  }

  // None as the sequence means a plain load with no cutscene before it. A test may call this
  // again, since handling a request is expected to clear both fields.
  void RequestWorldStart(TimelineSequences after) {
    world->waitingForCutscene = after;
    world->willWaitForDynamicGI = true;
    runtime->RunFrame();
  }

  std::map<std::string, std::shared_ptr<ActorProperty>> properties;
  int ongoingDaySetups = 0;
};

// What a finished cutscene leads to. Error marks a sequence that has no case of its own and is
// only logged.
enum class Then { OngoingDay, StartScene, MainMenu, Error };

struct AfterCutscene {
  TimelineSequences sequence;
  Then then;
};

class WorldStartTable : public StartTest, public ::testing::WithParamInterface<AfterCutscene> {};

// All outcomes, Error included, must use up the request, clear isRestarting and reactivate the
// objects. The checks from the ongoing-day count onwards depend on the row.
TEST_P(WorldStartTable, EachCaseActsOnceAndClearsTheRequest) {
  const AfterCutscene& c = GetParam();
  // isRestarting, isActive and isInitialMenu are set to the opposite of what a handled request or
  // the menu outcome should leave, so an untouched field can't pass for a changed one.
  hub->storyPlayer->isRestarting->state = true;
  Obj_Properties_Class* object = hub->allObjectsList.front().get();
  object->basicProperties.isActive = false;
  hub->guiMainMenu->isInitialMenu = false;

  RequestWorldStart(c.sequence);
  // A request still standing would be handled again in these two frames, raising ongoingDaySetups
  // above 1 or logging a second error.
  runtime->RunFrames(2);  // once only

  EXPECT_FALSE(world->willWaitForDynamicGI);
  EXPECT_EQ(world->waitingForCutscene, TimelineSequences::None);
  EXPECT_FALSE(hub->storyPlayer->isRestarting->state);
  EXPECT_TRUE(object->basicProperties.isActive);
  EXPECT_EQ(ongoingDaySetups, c.then == Then::OngoingDay ? 1 : 0);
  const bool started = c.then == Then::StartScene;
  // startElevatorStory is also what the OpeningStory rows expect for the Apartment with debug off
  // and gotInsideApartment false.
  EXPECT_EQ(SetProperties(), started ? std::vector<std::string>{"startElevatorStory"} : std::vector<std::string>{});
  const bool menu = c.then == Then::MainMenu;
  // The menu shows the scene through its own camera.
  EXPECT_EQ(hub->cameraController->currentActiveCam.get(),
            started ? hub->cameraController->mainCam.get() : menu ? hub->cameraController->mainMenuCam.get() : nullptr);
  EXPECT_EQ(world->showingMainMenu, menu);
  EXPECT_EQ(world->inMenuPaused, menu);
  EXPECT_EQ(hub->guiMainMenu->isInitialMenu, menu);
  if (c.then == Then::Error) {
    // The expected text takes the name from the same function as the table value, so the row with
    // the raw 77 does not depend on how that number is spelled.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"readyToStartStory and waitingForCutscene (" +
                                                     TimelineSequenceName(c.sequence) + ") but CASE not defined!"});
  } else {
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  }
}

// Apartment_End, for example, expects one ongoing-day setup, no story property and no camera,
// while Apartment_Office expects no setup, startElevatorStory and mainCam.
// Office_ApartmentAloneCredits has its own test below, as it also brings a fact and a save.
INSTANTIATE_TEST_SUITE_P(
    Cutscenes, WorldStartTable,
    ::testing::Values(AfterCutscene{TimelineSequences::Apartment_End, Then::OngoingDay},
                      AfterCutscene{TimelineSequences::Apartment_Start, Then::OngoingDay},
                      AfterCutscene{TimelineSequences::Credits_FakeEnding, Then::OngoingDay},
                      AfterCutscene{TimelineSequences::RestartLoopStart, Then::OngoingDay},
                      AfterCutscene{TimelineSequences::Apartment_OfficeDream, Then::StartScene},
                      AfterCutscene{TimelineSequences::Apartment_Office, Then::StartScene},
                      AfterCutscene{TimelineSequences::RestartBackToReality_Office, Then::StartScene},
                      AfterCutscene{TimelineSequences::Apartment_IdleMoment, Then::MainMenu},
                      AfterCutscene{TimelineSequences::Office_ApartmentAlone, Then::MainMenu},
                      AfterCutscene{TimelineSequences::Office_ForgetEverything, Then::MainMenu},
                      AfterCutscene{TimelineSequences::ApartmentAlone_Exit, Then::MainMenu},
                      AfterCutscene{TimelineSequences::Elevator_Intro, Then::Error},
                      AfterCutscene{TimelineSequences::ApartmentAlone_Start, Then::Error},
                      AfterCutscene{TimelineSequences::Intro_Quick, Then::Error},
                      AfterCutscene{static_cast<TimelineSequences>(77), Then::Error}));

struct IntroCase {
  bool gotInsideApartment, loadingApartmentAlone, backToReality, autoStart;
  TimelineSequences intro;
};

class IntroChoice : public StartTest, public ::testing::WithParamInterface<IntroCase> {};

// Applies while isInitialMenu is true and debug mode is off. The load only selects a timeline
// sequence; no story property may be set yet.
TEST_P(IntroChoice, APlainLoadUnderTheTitleMenuPlaysAnIntro) {
  const IntroCase& c = GetParam();
  NewSaveGameFile& save = *Manager::currentSaveGame;
  save.gotInsideApartment = c.gotInsideApartment;
  save.loadingApartmentAlone = c.loadingApartmentAlone;
  save.backToReality = c.backToReality;
  SceneLoader::AutoStart = c.autoStart;
  hub->guiMainMenu->isInitialMenu = true;
  RequestWorldStart(TimelineSequences::None);
  // AutoStart is static and outlives the test, so it is put back as soon as the frame has run.
  SceneLoader::AutoStart = false;
  EXPECT_EQ(hub->timelineManager->currentSequence, c.intro);
  EXPECT_TRUE(SetProperties().empty());
}

// gotInsideApartment decides first. Without it only autoStart counts, so the second row gets
// Intro_Quick although both other save flags are set. With it loadingApartmentAlone beats
// backToReality, as the last row shows, and Intro_Quick remains when neither is set.
INSTANTIATE_TEST_SUITE_P(
    Saves, IntroChoice,
    ::testing::Values(IntroCase{false, false, false, false, TimelineSequences::Intro_Default},
                      IntroCase{false, true, true, true, TimelineSequences::Intro_Quick},
                      IntroCase{true, false, false, false, TimelineSequences::Intro_Quick},
                      IntroCase{true, true, false, false, TimelineSequences::Intro_Quick_ApartmentAlone},
                      IntroCase{true, false, true, false, TimelineSequences::Intro_RestartBackToReality},
                      IntroCase{true, true, true, true, TimelineSequences::Intro_Quick_ApartmentAlone}));

TEST_F(StartTest, APlainLoadInDebugModeOrPastTheTitleMenuStartsTheScene) {
  hub->debugMode = true;
  hub->guiMainMenu->isInitialMenu = true;
  RequestWorldStart(TimelineSequences::None);
  EXPECT_FALSE(hub->guiMainMenu->isInitialMenu);
  EXPECT_EQ(SetProperties(), std::vector<std::string>{"startDebugStory"});
  EXPECT_EQ(hub->timelineManager->currentSequence, TimelineSequences::None);

  // Cleared by hand, or the first start would still show up in SetProperties. isInitialMenu is
  // already false from the first half, so this request goes past the title menu with debug mode
  // off.
  properties["startDebugStory"]->state = false;
  hub->debugMode = false;
  RequestWorldStart(TimelineSequences::None);
  EXPECT_EQ(SetProperties(), std::vector<std::string>{"startElevatorStory"});
  EXPECT_EQ(hub->cameraController->currentActiveCam.get(), hub->cameraController->mainCam.get());
}

TEST_F(StartTest, TheAloneCreditsGrantTheirFactAndSaveOnlyTheFirstTime) {
  int grants = 0;
  // The lambda has to set the state itself: the second request must find the fact already held,
  // and that is what keeps it from granting and saving again.
  World_Interactions::seams().getKnowledge = [&](ActorKnowledge& fact) {
    ++grants;
    fact.state = true;
  };
  RequestWorldStart(TimelineSequences::Office_ApartmentAloneCredits);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(platform->saves.size(), 1u);
  EXPECT_TRUE(world->showingMainMenu);
  EXPECT_TRUE(hub->guiMainMenu->isInitialMenu);

  // The repeat is still handled as a request, which the cleared sequence shows; just the grant and
  // the save are left out.
  RequestWorldStart(TimelineSequences::Office_ApartmentAloneCredits);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(platform->saves.size(), 1u);
  EXPECT_EQ(world->waitingForCutscene, TimelineSequences::None);
}

struct SceneCase {
  SceneType scene;
  bool debug, gotInsideApartment, restartDay, lastRestartForgetsEverything;
  const char* property;  // "" for none
};

class OpeningStory : public StartTest, public ::testing::WithParamInterface<SceneCase> {};

// Calls StartActiveScene without a request, so the result depends on the scene, the debug switch,
// the save and the restart facts alone.
TEST_P(OpeningStory, StartActiveSceneSetsOneStartProperty) {
  const SceneCase& c = GetParam();
  ToolsScenes::activeSceneType = c.scene;
  hub->debugMode = c.debug;
  Manager::currentSaveGame->gotInsideApartment = c.gotInsideApartment;
  Story_Player& player = *hub->storyPlayer;
  player.restartDay->state = c.restartDay;
  auto forget = player.restartForgetEverything;
  auto other = std::make_shared<ActorKnowledge>("restartShotByCop");
  // A manager is added only if the hub has none, so an existing one is kept.
  if (!hub->knowledgeManager) hub->knowledgeManager = hub->storyPlayer->gameObject().AddComponent<Knowledge_Manager>();
  // The forgetting case uses the very record the player holds, the other case an unrelated fact.
  hub->knowledgeManager->lastRestartKnowledge = c.lastRestartForgetsEverything ? forget : other;
  world->StartActiveScene(false);
  const std::string expected = c.property;
  EXPECT_EQ(SetProperties(), expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
  // Called with false, the method leaves the camera alone, whereas a start through a request ends
  // on mainCam.
  EXPECT_EQ(hub->cameraController->currentActiveCam, nullptr);
}

// In the Apartment debug wins over everything, then a missing gotInsideApartment leads to the
// elevator even when restartDay is set. Once inside, the day is ongoing only if restartDay is set
// and the last restart did not forget everything; otherwise it is new. ApartmentAlone and Office
// look at debug alone, and MainMenu and None set nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, OpeningStory,
    ::testing::Values(SceneCase{SceneType::ApartmentAlone, true, false, false, false, "startDebugAloneStory"},
                      SceneCase{SceneType::ApartmentAlone, false, true, true, false, "startElevatorAloneStory"},
                      SceneCase{SceneType::Office, true, false, false, false, "startFlashbackDebug"},
                      SceneCase{SceneType::Office, false, true, true, false, "startFlashback"},
                      SceneCase{SceneType::Apartment, true, true, true, false, "startDebugStory"},
                      SceneCase{SceneType::Apartment, false, false, true, false, "startElevatorStory"},
                      SceneCase{SceneType::Apartment, false, true, true, false, "startRestartDayOngoing"},
                      SceneCase{SceneType::Apartment, false, true, true, true, "startRestartDayNew"},
                      SceneCase{SceneType::Apartment, false, true, false, false, "startRestartDayNew"},
                      SceneCase{SceneType::MainMenu, false, true, true, false, ""},
                      SceneCase{SceneType::None, true, false, false, false, ""}));

TEST_F(StartTest, AnUnboundStartPropertyIsReported) {
  // Only the player's slot is emptied. The start must report the missing property by name instead
  // of dereferencing the null pointer.
  hub->storyPlayer->startElevatorStory = nullptr;
  world->StartActiveScene(false);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"StartActiveScene(): the story property startElevatorStory is not bound!"});
}

}  // namespace
}  // namespace worldtest
