// Waits with their waiting animation, the speed-up of time behind the menu
// camera and its end, the electrocuted player's early end of the day, story
// triggers from actions, and scripts turned into queued actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GoToFixture.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "core/World_Interactions.h"
#include "core/save/ActorKnowledge.h"
#include "core/save/MusicStingEvent.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "narrative/ActorProperty.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Script.h"
#include "narrative/Story.h"
#include "narrative/StoryStep.h"
#include "narrative/Task_Manager.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace gototest {
namespace {

// Each call makes a new object, even for a name used before. The tests flip a fact through the
// story field that holds it and compare facts by pointer, so a fact must be assigned once and then
// kept.
std::shared_ptr<ActorKnowledge> Fact(const std::string& name, bool state) {
  auto fact = std::make_shared<ActorKnowledge>();
  fact->name = name;
  fact->state = state;
  return fact;
}

// ---- waits

using WaitTest = GoToTest;

TEST_F(WaitTest, OnlyAWaitLongerThanThreeSecondsShowsTheWaitingAnimation) {
  for (float seconds : {3.0f, 3.1f}) {
    ToolsActions::AddAction(ContentOf(wife), ActionID::WaitAction, seconds);
    Frames(1);
    EXPECT_EQ(StateOf(wife), S::Waiting) << seconds;
    EXPECT_EQ(AnimOf(wife), seconds > 3.0f ? A::WaitForActor_Standing_Wife : A::None) << seconds;
    // The running wait is ended by hand, so the next length starts from an actor with nothing
    // active instead of queueing behind it.
    wife.interactions->EndActiveAction();
  }
  // The fact has to be in place before the frame below, because that frame starts the wait and
  // chooses its animation.
  storyCop->copIsRedeemed = Fact("copIsRedeemed", true);
  ToolsActions::AddAction(ContentOf(cop), ActionID::WaitAction, 5.0f);
  Frames(1);
  EXPECT_EQ(AnimOf(cop), A::WaitForActor_Standing_Player) << "the redeemed officer waits as the player does";
}

// The facing is checked when the wait starts. If the target is not faced, a look-at goes in front
// and the wait stays queued behind it, so the wait is put off and not lost.
TEST_F(WaitTest, AWaitFacingSomethingNotFacedLooksAtItFirst) {
  // The officer stands square to her right.
  Place(cop, wife.root->position() + Vector3(3, 0, 0));
  ToolsActions::AddAction(ContentOf(wife), ActionID::WaitAction, 5.0f, cop.root);
  Frames(1);
  EXPECT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::LookAtTargetAction, ActionID::WaitAction}));
  // Both queued actions go, otherwise the second wait would stand behind the look-at of the first.
  wife.interactions->ClearGlobalActions();

  // Square to her right is 90 degrees, so a facing of 60 leaves 90 - 60 = 30 degrees to him and
  // the wait starts at once.
  Face(wife, 60);  // within 45 degrees of him
  ToolsActions::AddAction(ContentOf(wife), ActionID::WaitAction, 5.0f, cop.root);
  Frames(1);
  EXPECT_EQ(StateOf(wife), S::Waiting);
}

// ---- the speed-up

class SpeedUpTest : public GoToTest {
 protected:
  // The base fixture must run first, since it provides the hub, the story player and the runtime
  // used here. The components are stored both in the hub, where the game code reads them, and in
  // the members, where the tests do.
  void SetUp() override {
    GoToTest::SetUp();
    engine::GameObject& hubObject = hub->gameObject();
    hub->worldInteractions = world = hubObject.AddComponent<World_Interactions>();
    hub->musicInteractions = music = hubObject.AddComponent<Music_Interactions>();
    fade = hubObject.AddComponent<Fade>();
    // A static pointer, not part of the hub, so TearDown() has to clear it again.
    Fade::use = fade;
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    hub->cameraController = cameras = cameraObject->AddComponent<Camera_Controller>();
    cameras->mainMenuCam = engine::GameObject::Create("Camera_MainMenu")->AddComponent<engine::Camera>();
    // Starts each test from a known camera. The menu camera remembers whichever one is active when
    // it takes over, and the tests expect that to be mainCam.
    cameras->SwitchToSelectedCamImmediately(cameras->mainCam.get());
    storyPlayer->willWaitInCloset = std::make_shared<ActorProperty>("willWaitInCloset");
    storyPlayer->isRestarting = std::make_shared<ActorProperty>("isRestarting");
    // Has to come before SpeedUp(), which creates and plays an event instance.
    testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas_Dialogues");
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    hub->dialogDisplay = canvasObject->AddComponent<Dialog_Display>();
    hub->dialogDisplay->canvasDialogues = canvas;
  }
  // Fade::use outlives the fixture while the fade belongs to this test's hub object. Clearing it
  // keeps the next test from reading a pointer to an object of this one.
  void TearDown() override {
    Fade::use = nullptr;
    GoToTest::TearDown();
  }

  // Brings the world to full speed: one frame enters the state at normal time, then frames run
  // until the scale has changed. Whatever the speed-up depends on, such as the story, the facts
  // and the closet camera, must be set before the call. It returns void because the ASSERT macros
  // need that.
  void SpeedUp() {
    // The sting is created in the world music list and played before the action is queued, so
    // there is something for the speed-up to pause and for its end to resume.
    sting = ToolsAudio::CreateAudioEventInstance(ToolsAudio::GetPathFromMusicSting(MusicStingEvent::World_Loop_End),
                                                 hub->musicWorldAudioEventInstances, AudioObjecType::StingsWorld);
    ToolsAudio::PlayAudioEvent(*sting);
    ToolsActions::AddAction(ContentOf(player), ActionID::SpeedUpTimeAction);
    Frames(1);
    ASSERT_EQ(StateOf(player), S::SpeedingUpTime);
    ASSERT_EQ(world->timeScaleCurrent, 1.0f) << "not before the screen is dark";
    // The scale is compared exactly. It is 1 on the first frame and must reach 15; one that
    // stopped at 14.9 would run into the limit of 90 and fail.
    ASSERT_TRUE(RunUntil([&] { return world->timeScaleCurrent == 15.0f; }, 90));
  }

  // These pointers own nothing. The components sit on the game objects made in SetUp() and are
  // valid only while the test runs.
  World_Interactions* world = nullptr;
  Music_Interactions* music = nullptr;
  // A sting that plays when the speed-up starts.
  std::shared_ptr<AudioObject> sting;
  Fade* fade = nullptr;
  Camera_Controller* cameras = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(SpeedUpTest, AfterTheFadeTheWorldRunsFastBehindTheMenuCamera) {
  SpeedUp();
  EXPECT_FALSE(canvas->enabled()) << "no subtitles over the fast world";
  EXPECT_TRUE(sting->IsPaused());
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainMenuCam.get());
  // The camera that was active before is kept here, and ending the speed-up switches back to it.
  EXPECT_EQ(cameras->currentActiveGameCamDuringMenu.get(), cameras->mainCam.get());
}

// Walks the toggle through its cases. Off with nothing remembered logs an error and leaves the
// cameras alone; on stores the active camera and disables it; off again restores that camera and
// forgets it.
TEST_F(SpeedUpTest, TheMenuCameraGoesOffOnlyToARememberedCamera) {
  cameras->ToggleMainMenuCam(false);
  // Comparing the whole list also proves that there was exactly one error.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"SwitchToSelectedCam() ERROR: selectedCameraRef is null!"});
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainCam.get()) << "nothing changes";
  cameras->ToggleMainMenuCam(true);
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainMenuCam.get());
  EXPECT_FALSE(cameras->mainCam->enabled());
  cameras->ToggleMainMenuCam(false);
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainCam.get());
  EXPECT_FALSE(cameras->mainMenuCam->enabled());
  // The remembered camera is cleared after use, which is the same empty state the first call met.
  EXPECT_FALSE(cameras->currentActiveGameCamDuringMenu);
}

// Cancelling the action has to undo everything the speed-up did: time scale, paused sting, camera
// and subtitles. The closet outcome depends on two things together, the current story and the
// willWaitInCloset fact. The next test keeps the fact and leaves out the story.
TEST_F(SpeedUpTest, ThePlayersNextRequestEndsItAndInTheClosetStoryTheClosetCameraStays) {
  ContentOf(player).currentStory = storyPlayer->WaitInClosetStory;
  storyPlayer->willWaitInCloset->state = true;
  SpeedUp();
  // No frame runs after this call, so all the results below must be in place when it returns.
  player.interactions->CancelActiveAction();
  EXPECT_EQ(world->timeScaleCurrent, 1.0f);
  EXPECT_FALSE(sting->IsPaused());
  // An ASSERT and not an EXPECT, because back() on an empty list is undefined behaviour.
  ASSERT_FALSE(hub->musicWorldAudioEventInstances.empty()) << "the cursor's sound, among the interface sounds";
  // The end sound is the newest entry, behind the sting that SpeedUp() added. Parameters are read
  // as floats, hence the cast of the track number.
  EXPECT_EQ(testsupport::Parameter(*hub->musicWorldAudioEventInstances.back(), "trackID"),
            static_cast<float>(TrackID::CursorFastForwardEnd));
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainCam.get());
  EXPECT_TRUE(layout.apartmentManager->closetCameraState);
  // The fact is used up here, while outside the closet story it stays true.
  EXPECT_FALSE(storyPlayer->willWaitInCloset->state);
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_TRUE(canvas->enabled());
}

TEST_F(SpeedUpTest, OutsideTheClosetStoryTheClosetCameraGoesOff) {
  // Set to true beforehand, so that the false expected below shows a real change and not the
  // starting value.
  layout.apartmentManager->closetCameraState = true;
  storyPlayer->willWaitInCloset->state = true;
  SpeedUp();
  player.interactions->CancelActiveAction();
  EXPECT_FALSE(layout.apartmentManager->closetCameraState);
  EXPECT_TRUE(storyPlayer->willWaitInCloset->state);
}

// The day ends by putting restartElectrocuted into restartSelectedKnowledge. That waits for the
// officer: with both of his facts false nothing is selected, and the doorbell alone is enough,
// since copInsideApartment stays false throughout.
TEST_F(SpeedUpTest, AnElectrocutedPlayerEndsTheDayOnceTheOfficerIsOnHisWay) {
  storyPlayer->restartElectrocuted = Fact("restartElectrocuted", false);
  storyCop->copRangDoorbell = Fact("copRangDoorbell", false);
  storyCop->copInsideApartment = Fact("copInsideApartment", false);
  player.properties->isElectrocuted->state = true;
  SpeedUp();
  EXPECT_FALSE(storyPlayer->restartSelectedKnowledge) << "the officer has not come yet";
  storyCop->copRangDoorbell->state = true;
  Frames(1);
  EXPECT_EQ(storyPlayer->restartSelectedKnowledge, storyPlayer->restartElectrocuted);
  // The doorbell and the electrocution still hold at this point, so only the action's own memory
  // of having fired keeps the field null on the next frame.
  storyPlayer->restartSelectedKnowledge = nullptr;
  Frames(1);
  EXPECT_FALSE(storyPlayer->restartSelectedKnowledge) << "once only";
}

// ---- story triggers

TEST_F(WaitTest, AStoryUpdateActionFeedsItsTextToTheTaskEngine) {
  hub->taskManager = hub->gameObject().AddComponent<Task_Manager>();
  auto story = std::make_shared<Story>();
  story->title = "FallAsleepStory";
  // The story step and the task below share no pointer, only the name SleepTask, so the two
  // strings must stay equal.
  story->masterStoryStep = std::make_shared<StoryStep>();
  story->masterStoryStep->contentName = "SleepTask";
  auto task = std::make_shared<ActorTask>();
  task->taskName = "SleepTask";
  ContentOf(player).storyList.push_back(story);
  ContentOf(player).taskList.push_back(task);
  // The action carries the story by its title. The check below compares pointers, so the title has
  // to lead to this very story object.
  ToolsActions::AddAction(ContentOf(player), ActionID::UpdatePlayerStoryAction, nullptr, std::string("FallAsleepStory"),
                          ActionAddType::Start);
  Frames(1);
  EXPECT_EQ(ContentOf(player).currentStory, story);
  EXPECT_TRUE(story->isStarted);
}

// ---- sequences

class SequenceTest : public GoToTest {
 protected:
  // The AddStep() overload used here puts the title step into steps and appends the new script to
  // the hub's list, which is why back() is the script just made. The title takes index 0, so the
  // first step a test adds is at index 1.
  std::shared_ptr<Script> NewScript(const std::string& title, std::shared_ptr<ScriptStepList>& steps) {
    steps = std::make_shared<ScriptStepList>();
    Dialog_Manager::AddStep(steps, title, 0.0f, hub->clonedAllSequencesScriptList);
    return hub->clonedAllSequencesScriptList.back();
  }
  // The wife's queue receives the actions and the player is the other party, who becomes the
  // target of her lines and waits.
  void Generate(const std::shared_ptr<Script>& script) {
    wife.interactions->GenerateActionSequenceFromScript(nullptr, script, player.root);
  }
  const PlayerActionList& Queue() const { return wife.interactions->globalActions; }

  // Switches join the hub's list in call order, and the choice of a switch depends on that order.
  Obj_Properties_Class* SwitchIn(const std::string& name, Manager::currentLocation room) {
    Obj_Properties_Class* light = MakeObject(name, C_Static());
    light->basicProperties.currentHotspot = std::make_shared<Hotspot>();
    light->basicProperties.currentHotspot->location = room;
    hub->allSwitchesList.push_back(light);
    return light;
  }
  static Obj_Properties_Class::objectClassList C_Static() { return Obj_Properties_Class::objectClassList::Static; }

  // The text holds its arguments on separate lines: the action's name, then for a switch the
  // parameter and the room.
  void PlayerActionStep(const std::string& text, const std::string& title = "switchSequence") {
    std::shared_ptr<ScriptStepList> steps;
    auto script = NewScript(title, steps);
    Dialog_Manager::AddStep(steps, StepType::PlayerAction, text);
    Generate(script);
  }
};

// No frame runs here, so the queue still holds just what the generator made, one action for each
// step after the title.
TEST_F(SequenceTest, AScriptBecomesItsActionsInOrderAllStoredWhenInterrupted) {
  std::shared_ptr<ScriptStepList> steps;
  auto script = NewScript("wifeSequence", steps);
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Come here.");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Player, "Why?");
  Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, A::Reaction_WifeSurprisedSet);
  Dialog_Manager::AddStep(steps, StepType::Wait, 2.0f);
  Dialog_Manager::AddStep(steps, StepType::PlayerAction, "StandUpInteraction");
  Generate(script);

  ASSERT_EQ(KindsOf(Queue()), (Kinds{ActionID::SayLineAction, ActionID::SayLineAction, ActionID::ReactionAction,
                                     ActionID::WaitAction, ActionID::StandUpInteraction}));
  for (const auto& action : Queue()) EXPECT_TRUE(action->storeIfInterrupted) << ActionIDName(action->actionName);
  EXPECT_FALSE(wife.interactions->generatingActionsFromSequence);
  EXPECT_EQ(Queue()[0]->selectedObject.get(), player.root);
  // Index 1 because the title step is at 0. The action shares the step's line object instead of
  // holding a copy.
  EXPECT_EQ(Queue()[0]->dialogLine, (*steps)[1]->dialogLine);
  EXPECT_EQ(Queue()[0]->dialogLine->parentScriptTitle, "wifeSequence");
  // Both lines sit in her queue. For her own line the selected object is the listener; for the
  // other party's line it is the speaker, and she moves to the secondary object.
  EXPECT_EQ(Queue()[1]->selectedObject.get(), player.root) << "the player says it";
  EXPECT_EQ(Queue()[1]->secondaryObject.get(), wife.root) << "looking at her";
  EXPECT_EQ(Queue()[2]->selectedActionAnim, A::Reaction_WifeSurprisedSet);
  EXPECT_EQ(Queue()[3]->selectedTime, 2.0f);
  EXPECT_EQ(Queue()[3]->selectedObject.get(), player.root);
}

// When the fact has the wanted value, the named script takes over and the steps behind the test
// are dropped: "Tomas?" then the wait. When it has not, the test step queues nothing and both
// lines remain.
TEST_F(SequenceTest, AKnowledgeStepThatHoldsReplacesTheRestOfTheScript) {
  std::shared_ptr<ScriptStepList> other;
  auto branch = NewScript("wifeSequence_knows", other);
  Dialog_Manager::AddStep(other, StepType::Wait, 1.0f);
  for (bool known : {true, false}) {
    // Without this the second pass would find the actions of the first one in front of its own.
    wife.interactions->ClearGlobalActions();
    ContentOf(wife).actorKnowledgeList = {Fact("wifeKnowsTomasIsHome", known)};
    std::shared_ptr<ScriptStepList> steps;
    auto script = NewScript("wifeSequence", steps);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Tomas?");
    auto test = std::make_shared<ScriptStep>();
    test->stepType = StepType::ExecuteScriptActorKnowledge;
    test->textLine = "wifeKnowsTomasIsHome";
    // This is the value the fact must have for the branch to be taken, so the pass with known =
    // true takes it.
    test->stepResult = true;
    // The branch is found by title among the hub's scripts, so it has to be registered before
    // Generate() runs.
    test->extraTextLine = "wifeSequence_knows";
    steps->push_back(test);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Nobody here.");
    Generate(script);
    EXPECT_EQ(KindsOf(Queue()), known ? (Kinds{ActionID::SayLineAction, ActionID::WaitAction})
                                      : (Kinds{ActionID::SayLineAction, ActionID::SayLineAction}));
    for (const auto& action : Queue()) EXPECT_TRUE(action->storeIfInterrupted);
    EXPECT_FALSE(wife.interactions->generatingActionsFromSequence);
  }
}

// Kitchen_B is expected although the bathroom switch was added after it, so the choice is the last
// match for the room and not the last entry of the list.
TEST_F(SequenceTest, ASwitchStepUsesTheLastSwitchOfItsRoom) {
  SwitchIn("SwitchKitchen_A", Manager::currentLocation::Kitchen);
  Obj_Properties_Class* last = SwitchIn("SwitchKitchen_B", Manager::currentLocation::Kitchen);
  SwitchIn("SwitchBathroom", Manager::currentLocation::Bathroom);
  PlayerActionStep("UseSwitchAction\nOn\nKitchen");
  ASSERT_EQ(KindsOf(Queue()), (Kinds{ActionID::UseSwitchAction}));
  EXPECT_EQ(Queue()[0]->selectedObject.get(), &last->transform());
  EXPECT_EQ(Queue()[0]->extraParameter, PlayerActionParameter::On);
  EXPECT_FALSE(log.HasErrors());
}

// Each bad step must log exactly one error, queue nothing and still leave the generating flag off.
TEST_F(SequenceTest, BadPlayerActionStepsAreLoggedAndQueueNothing) {
  SwitchIn("SwitchKitchen", Manager::currentLocation::Kitchen);
  struct Case {
    const char* text;
    std::string error;
  };
  const std::string head = "GenerateActionSequenceFromScript(sequence): ERROR ScriptStep: PlayerAction ";
  int n = 0;
  // The second case has Windows line ends. The text is split at both characters, giving
  // UseSwitchAction, empty, On, empty, Kitchen, which is the 5 in its message.
  for (const Case& c : {Case{"UseSwitchAction\nBright\nKitchen",
                             head + "[UseSwitchAction] does not have a valid PlayerActionParameter. Value: Bright"},
                        Case{"UseSwitchAction\r\nOn\r\nKitchen",
                             head + "[UseSwitchAction] does not have the required arguments! (needs 3, has 5."},
                        Case{"UseSwitchAction\nOn", head + "[UseSwitchAction] does not have the required arguments! (needs 3, has 2."},
                        Case{"UseSwitchAction\nOn\nCloset", head + "[UseSwitchAction] found no switch in Closet!"},
                        Case{"DanceAlone", head + "[DanceAlone] is not an ActionID!"}}) {
    // The errors are compared as a whole list, so those of the previous case must be gone.
    log.Clear();
    const std::string title = "sequence" + std::to_string(++n);
    PlayerActionStep(c.text, title);
    EXPECT_TRUE(Queue().empty()) << c.text;
    std::string error = c.error;
    // The expected text is written with a fixed title and patched here. The 10 is the length of
    // "(sequence)", which becomes "(sequence1)" in the first case.
    error.replace(error.find("(sequence)"), 10, "(" + title + ")");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{error});
    EXPECT_FALSE(wife.interactions->generatingActionsFromSequence);
  }
  // A go-to needs the other party; a kind the sequences do not make queues nothing.
  std::shared_ptr<ScriptStepList> steps;
  auto script = NewScript("walkSequence", steps);
  Dialog_Manager::AddStep(steps, StepType::PlayerAction, "GoToWaypointAction");
  Dialog_Manager::AddStep(steps, StepType::PlayerAction, "DanceAction");
  // With no other party the go-to has no target and is left out. The same script generated again
  // with the player queues the go-to, and DanceAction is passed over both times.
  wife.interactions->GenerateActionSequenceFromScript(nullptr, script, nullptr);
  EXPECT_TRUE(Queue().empty());
  Generate(script);
  EXPECT_EQ(KindsOf(Queue()), (Kinds{ActionID::GoToWaypointAction}));
}

}  // namespace
}  // namespace gototest
