// The release where the story and the object's own state decide: the toilet's
// flush, the watch's face, the gun at his head, the closet's close-up, the
// officer's and the wife's talks, the bed, the clipping and the watch looked
// at, the open container's item, the hallway tutorial and the searched actor's
// inventory.
#include <cstdint>
#include <string>

#include "ClickFixture.h"
#include "animation/Animation_Manager.h"
#include "animation/Timeline_PocketWatch.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/BankManifest.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "engine/ui/EventSystem.h"
#include "world/Clock_Manager.h"

namespace pointertest {
namespace {

using actionstest::Kinds;
using actionstest::KindsOf;
using L = Manager::currentLocation;
using C = Obj::objectClassList;
using U = Obj::usableTypeList;

// Each call allocates a new fact, so a test can flip the state of one without changing another
// that was made with the same starting value.
std::shared_ptr<ActorKnowledge> Fact(bool state) {
  auto fact = std::make_shared<ActorKnowledge>();
  fact->state = state;
  return fact;
}
// The name goes in through the constructor and the state is written afterwards, so the caller gets
// a property with the wanted state, shared with whatever field it is assigned to.
std::shared_ptr<ActorProperty> Property(const char* name, bool state) {
  auto property = std::make_shared<ActorProperty>(name);
  property->state = state;
  return property;
}

// The four cases vary what the player is using, what the toilet holds and whether it flushes
// already. The toilet in use is flushed within the release itself, with at most a thought queued,
// while with another container in use the flush becomes an ordinary queued action.
TEST_F(ClickTest, TheFlushOfTheToiletInUseIsPulledWithALaughWhenTheToiletHoldsSomething) {
  Obj* toilet = Object("Toilet", -3.5f, -5, C::Container);
  toilet->baseDescription.objectID = ObjectID::ToiletSeat;
  Obj* flush = Object("Toilet_Flush", -3.5f, -5.4f, C::Static, U::ToiletFlush);
  flush->toiletFlushVariables.parentToilet = toilet;
  Obj* fridge = Object("Fridge", 2, -2, C::Container);
  Obj* spoon = Object("Spoon", -3.5f, -5, C::PickUp);
  Frames(1);
  struct Case {
    const char* name;
    Obj* inUse;
    bool holdsSomething;
    bool flushing;
    Kinds queued;
    // Whether a flush is expected as the outcome. It is joined with the starting flag in the check
    // below, so a flush already running counts as still running.
    bool flushed;
  };
  const Case cases[] = {
      {"something inside", toilet, true, false, Kinds{ActionID::SaySingleThoughtAction}, true},
      {"empty", toilet, false, false, Kinds{}, true},
      {"flushing already", toilet, true, true, Kinds{}, true},
      {"using the fridge: it is left, the flush clicked as ever", fridge, true, false,
       Kinds{ActionID::UseContainerAction, ActionID::UseStaticObjectAction}, false},
  };
  for (const Case& c : cases) {
    player.executor->ClearGlobalActions();
    // The toilet flush outlives the loop round, so it is reset before the case's own flag is
    // written. In the other order the reset could wipe the flag that the "flushing already" case
    // depends on.
    flush->ResetToiletFlush();
    flush->toiletFlushVariables.isFlushing = c.flushing;
    // The first case leaves the spoon in the list. Without this clear the "empty" case would still
    // find something inside and expect no thought in vain.
    toilet->containerProperties.currentChildren.clear();
    if (c.holdsSomething) toilet->containerProperties.currentChildren.push_back(&spoon->transform());
    player.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
    player.executor->currentPlayerIdleObject = &c.inUse->transform();
    ReleaseOn(&flush->transform());
    EXPECT_EQ(KindsOf(Queued()), c.queued) << c.name;
    // No frame runs between the release and this check, so the flag has to change during the
    // click. In the fridge case it is false || false: the two actions are queued, but nothing
    // flushes yet.
    EXPECT_EQ(flush->toiletFlushVariables.isFlushing, c.flushed || c.flushing) << c.name;
  }
}

// An action under way and one still waiting are both set up, because a release over nothing could
// disturb either. A null hover must leave the active radio action and the waiting pick-up as they
// were.
TEST_F(ClickTest, AReleaseOverNothingLeavesWhatHeDoesAndHisQueueAlone) {
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  ToolsActions::AddAction(*player.content, ActionID::UseRadioAction, PlayerActionParameter::Play, &radio->transform());
  // The front of the queue is made the active action before the pick-up is added. The last check
  // expects only the pick-up as queued, so the running action must not show up there.
  Activate(player, player.executor->globalActions.front(), PlayerActions::Waiting);
  Queue(player, ActionID::PickUpObjectAction);
  ReleaseOn(nullptr);
  EXPECT_EQ(player.executor->activeAction->actionName, ActionID::UseRadioAction);
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::PickUpObjectAction});
}

// One inventory and one event system serve the whole table, so their state is put back at the top
// of each round. Searching an actor is the exception to closing, as the inventory is then part of
// what the player is doing.
TEST_F(ClickTest, AReleaseClosesTheOpenInventoryAndGivesTheGamepadsStickBackToThePointer) {
  Inventory_Manager* inventory;
  {
    // The log capture ends with this block, while the component added in it is used to the end of
    // the test. That is why the pointer is declared outside.
    engine::LogCapture quiet;
    inventory = hub->gameObject().AddComponent<Inventory_Manager>();
  }
  hub->inventoryManager = inventory;
  auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  using M = Input_Manager::InputMode;
  struct Case {
    const char* name;
    M mode;
    bool searching;
    bool closes;
    bool navigates;
  };
  const Case cases[] = {
      {"gamepad", M::Gamepad, false, true, false},
      {"touch", M::Touch, false, true, true},
      {"gamepad, searching someone", M::Gamepad, true, false, true},
  };
  for (const Case& c : cases) {
    player.executor->ClearGlobalActions();
    Input_Manager::currentInputMode = c.mode;
    inventory->isFullyOpen = true;
    inventory->currentInventoryState = Inventory_Manager::PlayerInventoryState::Enabled;
    // The gamepad case turns this off. It must be on again before the touch case, which expects it
    // untouched and would otherwise read the false left from the round before.
    events->sendNavigationEvents = true;
    player.executor->currentPlayerIdle = c.searching ? PlayerActionIdles::SearchingActor : PlayerActionIdles::Idle;
    // The idle and its object are set as a pair: the search needs the wife as its object, and the
    // plain idle has none.
    player.executor->currentPlayerIdleObject = c.searching ? wife.transform() : nullptr;
    ReleaseOn(&radio->transform());
    // The release only starts the closing, so the forced transition is the state to look for.
    // Being disabled in the end is not what is compared here.
    EXPECT_EQ(inventory->currentInventoryState == Inventory_Manager::PlayerInventoryState::ForcedTransitionToDisabled,
              c.closes)
        << c.name;
    EXPECT_EQ(events->sendNavigationEvents, c.navigates) << c.name;
    // Only the last queued kind is compared, so an action queued ahead of the radio in order to
    // leave the search does not matter.
    EXPECT_EQ(KindsOf(Queued()).back(), ActionID::UseRadioAction) << c.name << ": the click goes on";
  }
}

// Puts the player in the state of looking at the watch and loads a bank holding the shake sound,
// so that a test can observe both the watch's sequence and the sound attached to the player.
class WatchFaceTest : public ClickTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since the object helper, the player and the runtime used
    // below belong to the fixture it prepares.
    ClickTest::SetUp();
    watch = Object("PocketWatch", 0.5f, 0, C::PickUp, U::Clock);
    {
      engine::LogCapture quiet;
      clock = watch->gameObject().AddComponent<Clock_Manager>();
      watch->clockVariables.timelinePocketWatch = watch->gameObject().AddComponent<Timeline_PocketWatch>();
    }
    watch->clockVariables.clockManager = clock;
    player.executor->currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
    player.executor->currentPlayerIdleObject = &watch->transform();
    // The same path goes into the manifest and into the count of playing sounds. Taking it from
    // the game's own lookup keeps the two in step if the event's path changes.
    shakePath = ToolsAudio::GetPathFromOneShotEvent(OneShotEvent::WatchSequence_QuickShake);
    auto& audio = runtime->GetService<engine::audio::AudioSystem>();
    engine::audio::BankManifest manifest;
    // The path is spliced between two raw string literals to form the JSON. The result is one
    // master bank with one bus and a single event, so the shake is the sole event this manifest
    // offers.
    const std::string bank = R"({"banks": [{"name": "Master", "master": true, "buses": ["bus:/"], "events": [{"path": ")" +
                             shakePath + R"(", "lengthMs": 1000, "is3D": true}]}]})";
    ASSERT_TRUE(engine::audio::ParseBankManifest(bank, "test", &manifest));
    audio.SetManifest(manifest);
    // The audio system may need some frames before it is ready. The loop stops as soon as it is
    // and gives up after 20 frames, so a failed start ends in the assertion below and not in an
    // endless wait.
    for (int i = 0; i < 20 && !audio.isInitialized(); ++i) Frames(1);
    audio.LoadBank("Master");
    Frames(5);
    // A fatal failure in SetUp keeps the test body from running, so banks that did not load are
    // reported here and not as a puzzling count of zero shakes.
    ASSERT_TRUE(audio.HaveAllBanksLoaded());
  }
  // How many shake sounds follow the player.
  int ShakesOnThePlayer() {
    // Goes through the live sound instances, keeps those attached to the player's object, and asks
    // each one's description for its path. Both filters are needed: another sound on the player or
    // a shake attached elsewhere must not count.
    auto& audio = runtime->GetService<engine::audio::AudioSystem>();
    int count = 0;
    for (const auto& instance : audio.Instances()) {
      // The audio system identifies the attached object by an integer, so the player's pointer is
      // cast to the same form before the two are compared.
      if (audio.GetAttachedObject(instance) != reinterpret_cast<std::uintptr_t>(player.object)) continue;
      engine::audio::EventDescription description;
      std::string path;
      instance.getDescription(&description);
      description.getPath(&path);
      if (path == shakePath) ++count;
    }
    return count;
  }
  Obj* watch = nullptr;
  Clock_Manager* clock = nullptr;
  std::string shakePath;
};

// The first case is the one that shakes, and each of the others changes one condition of it: the
// hand hovered, the hand held, the hand turned, the scene or the clock mode. A failing row
// therefore names the condition that broke.
TEST_F(WatchFaceTest, AWatchSetByHandIsUsedInPlaceAndItsFaceShakesWhenClickedAwayFromTheHandAlone) {
  struct Case {
    const char* name;
    SceneType scene;
    Clock_Manager::ClockModes mode;
    bool hoveringHand;
    bool handHeld;
    float handAngle;
    // Kept apart from the shake, since a watch set by hand is used in place even where its face
    // does not shake, as in the apartment or with the hand at -12.
    bool inPlace;
    bool shakes;
  };
  using M = Clock_Manager::ClockModes;
  const Case cases[] = {
      {"alone, on its face", SceneType::ApartmentAlone, M::Manual, false, false, 0.0f, true, true},
      {"alone, on its hand", SceneType::ApartmentAlone, M::Manual, true, false, 0.0f, true, false},
      {"alone, the hand held", SceneType::ApartmentAlone, M::Manual, false, true, 0.0f, true, false},
      {"alone, the hand at -12", SceneType::ApartmentAlone, M::Manual, false, false, -12.0f, true, false},
      {"in the apartment", SceneType::Apartment, M::Manual, false, false, 0.0f, true, false},
      {"not set by hand", SceneType::ApartmentAlone, M::GameTime, false, false, 0.0f, false, false},
  };
  for (const Case& c : cases) {
    player.executor->ClearGlobalActions();
    ToolsScenes::activeSceneType = c.scene;
    clock->currentClockMode = c.mode;
    clock->hoveringMinuteHand = c.hoveringHand;
    clock->hasManualControl = c.handHeld;
    clock->desiredManualHandAngle = c.handAngle;
    // The first case leaves the sequence at ClickShake. Without this reset the later cases, which
    // expect no shake, would read that old value.
    watch->clockVariables.activeWatchSequence = Obj::PocketWatchSequences::None;
    // A shake from an earlier case may still be among the live instances, as its event lasts 1000
    // ms and the loop runs no frames of its own. Comparing before and after counts just the shake
    // this click adds.
    const int shakesBefore = ShakesOnThePlayer();
    // The capture has to exist before the release, because the logged line is the sign by which
    // the test knows that the watch was used in place.
    engine::LogCapture log;
    ReleaseOn(&watch->transform());
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Using phone UI."), c.inPlace) << c.name;
    if (c.inPlace) {
      // The queue is only held to be empty for use in place. For a watch not set by hand the test
      // makes no claim about what the click queues.
      EXPECT_TRUE(Queued().empty()) << c.name;
    }
    EXPECT_EQ(watch->clockVariables.activeWatchSequence == Obj::PocketWatchSequences::ClickShake, c.shakes) << c.name;
    EXPECT_EQ(ShakesOnThePlayer() - shakesBefore, c.shakes ? 1 : 0) << c.name;
  }
}

// Lowering the gun depends on the animator as well as on the action's state. The test first denies
// each animator condition in turn, then lets each of the three start states match alone, and last
// tries an attempt of the other kind.
TEST_F(ClickTest, TheGunAtHisHeadIsLoweredOnlyWhileItsAimPlaysOutsideATransition) {
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  engine::Animator* animator = player.object->GetComponent<engine::Animator>();
  Start(player, ActionID::FireGunAction, PlayerActions::FireGunSelf, player.transform(), PlayerActionAnims::Suicide_Fail);
  Frames(1);
  ASSERT_TRUE(animator->IsInTransition(0));
  // This hash is read during the transition and then stored as the start state. The current state
  // therefore matches, and only the running transition can keep the gun from being lowered.
  const int32_t idle = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;

  // The aim still blending in: nothing is lowered, the click is queued.
  animationManager->suicide_Fail_Start = idle;
  ReleaseOn(&radio->transform());
  EXPECT_EQ(StateOf(player), PlayerActions::FireGunSelf);
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::UseRadioAction});

  Frames(3);
  ASSERT_FALSE(animator->IsInTransition(0));
  const int32_t aim = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
  // The transition is over by now, so this time it is the state that must not match: with 0 here
  // the clip playing no longer counts as the start of the failed attempt.
  animationManager->suicide_Fail_Start = 0;
  ReleaseOn(&radio->transform());
  EXPECT_EQ(StateOf(player), PlayerActions::FireGunSelf) << "another clip of the shot plays out";

  // Walks the three fields through pointers to members. Any one of them matching the playing clip
  // has to be enough, whichever clip the attempt began with.
  for (int32_t Animation_Manager::*state : {&Animation_Manager::suicide_Fail_Start,
                                            &Animation_Manager::suicide_Success_Start,
                                            &Animation_Manager::suicide_Success_02_Start}) {
    // All three are zeroed before one is set, so a match left from the round before cannot lower
    // the gun in place of the field under test.
    animationManager->suicide_Fail_Start = animationManager->suicide_Success_Start =
        animationManager->suicide_Success_02_Start = 0;
    animationManager->*state = aim;
    // The previous round's release turned the action into StopUseGun. Writing state and clip back
    // by hand restores the attempt while the animator stays in the aim whose hash was taken.
    player.executor->activeActionInteraction.activePlayerAction = PlayerActions::FireGunSelf;
    player.executor->activeActionInteraction.activeActionAnim = PlayerActionAnims::Suicide_Fail;
    ReleaseOn(&radio->transform());
    EXPECT_EQ(StateOf(player), PlayerActions::StopUseGun);
    EXPECT_EQ(player.executor->activeActionInteraction.activeActionAnim, PlayerActionAnims::StopUseGun_Self)
        << "a failed attempt lowers with its own clip";
    // Nothing in this test clears the queue by hand, so finding it empty covers the radio click
    // queued at the start as well as the one just made.
    EXPECT_TRUE(Queued().empty()) << "the click is dropped";
  }
  // The last loop round left a start state that still matches the aim, so the clip of the attempt
  // is what differs here. An attempt begun with Suicide_Success_01 keeps that clip and does not
  // change to StopUseGun_Self.
  player.executor->activeActionInteraction.activePlayerAction = PlayerActions::FireGunSelf;
  player.executor->activeActionInteraction.activeActionAnim = PlayerActionAnims::Suicide_Success_01;
  ReleaseOn(&radio->transform());
  EXPECT_EQ(player.executor->activeActionInteraction.activeActionAnim, PlayerActionAnims::Suicide_Success_01);
}

// Both outcomes are played in one go: a click answered by a thought keeps the closet's camera, and
// a click that sends him walking ends it.
TEST_F(ClickTest, TheClosetsCloseUpEndsWithAClickThatIsNoLine) {
  for (auto* actor : {&wife, &cop}) actor->object->SetTag("Character");
  storyPlayer->hiddenInCloset = Property("hiddenInCloset", true);
  layout.apartmentManager->SetClosetCameraState(true);
  ReleaseOn(wife.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SaySingleThoughtAction});
  EXPECT_TRUE(layout.apartmentManager->closetCameraState) << "his thought keeps the close-up";

  // The floor click is built by hand from hover location, position, object and button, and the
  // release is then called directly. The queued walk confirms that it was taken as a real floor
  // click.
  floor->SetTag("Floor");
  nav->hoverLocation = L::Kitchen;
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  nav->hoverPosition = {2, 0, 2};
  nav->hoverObject = &floor->transform();
  nav->mouseButtonDown = true;
  nav->DefineTriggerUpAction(false);
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction});
  EXPECT_FALSE(layout.apartmentManager->closetCameraState);

  // The walk above switched the camera off, so it is switched on again. The same floor click then
  // leaves it on, because the scene is now ApartmentAlone.
  layout.apartmentManager->SetClosetCameraState(true);
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  nav->hoverObject = &floor->transform();
  nav->mouseButtonDown = true;
  nav->DefineTriggerUpAction(false);
  EXPECT_TRUE(layout.apartmentManager->closetCameraState) << "only the apartment's closet";
}

// Each row names a story, an extra change to the officer's facts and the dialog expected from
// them. After the table come the conditions that compete with his story: handcuffs win over it,
// while being busy counts only without it.
TEST_F(ClickTest, TheOfficerIsTalkedToAsHisStoryCallsFor) {
  cop.object->SetTag("Character");
  struct Case {
    const char* name;
    std::shared_ptr<Story> story;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Each
    // gets the officer's story as its argument and changes it after the common reset.
    void (*set)(Story_Cop&);
    // A pointer to a member, so the dialog is read from the dialog manager at the time of the
    // check and the table need not hold a copy of it.
    std::shared_ptr<actorDialog> Dialog_Manager::*dialog;
  };
  const auto none = [](Story_Cop&) {};
  const Case cases[] = {
      {"her innocence", storyCop->ReactToMiraInnocenceStory, none, &Dialog_Manager::startDialogWife_Reasoning},
      {"the fridge's photo", storyCop->CheckPhotoInFridgeStory, none, &Dialog_Manager::startDialogWife_Reasoning},
      {"believing her", storyCop->BelieveMiraInnocenceStory, none, &Dialog_Manager::startDialogWife_Reasoning},
      {"questioning him", nullptr,
       [](Story_Cop& s) { s.isInterrogatingTomas = Property("isInterrogatingTomas", true); },
       &Dialog_Manager::startDialogCop_Interrogation},
      {"waiting for his confession", storyCop->WaitForTomasToConfessStory, none,
       &Dialog_Manager::startDialogCop_ConfessToCop},
      {"waiting for the watch", nullptr, [](Story_Cop& s) { s.waitingForWatch->state = true; },
       &Dialog_Manager::startDialogCop_waitingForWatch},
      {"waiting for the phone", storyCop->WaitForTomasToBringPhoneStory, none,
       &Dialog_Manager::startDialogCop_waitingForPhone},
      {"the phone brought", storyCop->WaitForTomasToBringPhoneStory,
       [](Story_Cop& s) { s.playerHasPhone->state = true; }, &Dialog_Manager::startDialogCop_playerHasPhone},
      {"nothing of his own", nullptr, none, &Dialog_Manager::startDialogCop_Interrogation},
  };
  for (const Case& c : cases) {
    player.executor->ClearGlobalActions();
    cop.content->currentStory = c.story;
    // The property is removed altogether and not just set to false, so all rows but the one that
    // makes it anew also show that a click works without it.
    storyCop->isInterrogatingTomas = nullptr;
    storyCop->waitingForWatch->state = storyCop->playerHasPhone->state = false;
    // Has to follow the resets above, or they would undo it. The last two phone rows share one
    // story and differ only in this step: with the phone fact set, the dialog changes from
    // waitingForPhone to playerHasPhone.
    c.set(*storyCop);
    Click(cop.transform());
    ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction}) << c.name;
    EXPECT_EQ(Queued().front()->selectedDialog, dialogs->*c.dialog) << c.name;
    EXPECT_EQ(Queued().front()->selectedObject.get(), cop.transform()) << c.name;
  }

  player.executor->ClearGlobalActions();
  cop.content->currentStory = storyCop->WaitForTomasToConfessStory;
  // His story still waits for the confession, which by the table has its own dialog. Getting the
  // plain startDialogCop shows that the handcuffs are looked at before the story.
  cop.properties->isHandcuffed->state = true;
  Click(cop.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogCop) << "handcuffed comes first";

  player.executor->ClearGlobalActions();
  cop.properties->isHandcuffed->state = false;
  cop.properties->isBusy->state = true;
  Click(cop.transform());
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogCop_ConfessToCop) << "his story over being busy";
  player.executor->ClearGlobalActions();
  // He is still marked busy. With the story gone nothing outranks that any more, and the click
  // gives a reaction where it gave a talk before.
  cop.content->currentStory = nullptr;
  Click(cop.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::ReactionAction});
  EXPECT_EQ(Queued().front()->selectedActionAnim, PlayerActionAnims::Reaction_ActorBusy);
}

TEST_F(ClickTest, FromTheHallOutsideNobodyIsReached) {
  for (auto* actor : {&wife, &cop}) actor->object->SetTag("Character");
  player.properties->currentHotspot = layout.corridor->hotspot;
  // Guards what the test rests on: if the corridor's hotspot were no longer Outside, the empty
  // queues below would prove nothing about being outside.
  ASSERT_EQ(layout.corridor->hotspot->location, L::Outside);
  for (auto* actor : {&wife, &cop}) {
    Click(actor->transform());
    EXPECT_TRUE(Queued().empty()) << actor->properties->actorName;
  }
  // The same click on the wife now queues a talk. Only the player's hotspot has changed, so that
  // alone was what kept her out of reach.
  player.properties->currentHotspot = layout.kitchen->hotspot;
  Click(wife.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
}

// The officer's questioning stays on through most of the test while the stories of both change.
// The wife's wait for the officer outranks it, her crying does not, and once it ends her own story
// decides again.
TEST_F(ClickTest, WhileTheOfficerQuestionsHimTheWifeIsAnsweredThroughTheOfficer) {
  wife.object->SetTag("Character");
  storyCop->isInterrogatingTomas = Property("isInterrogatingTomas", true);
  Click(wife.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
  EXPECT_EQ(Queued().front()->selectedObject.get(), cop.transform()) << "the talk is with the officer";
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_Interrogation);

  // These three stories of the officer change only which of the wife's dialogs is used. The last
  // of them stays set after the loop, and the checks below build on it.
  for (const auto& story : {storyCop->ReactToMiraInnocenceStory, storyCop->CheckPhotoInFridgeStory,
                            storyCop->BelieveMiraInnocenceStory}) {
    player.executor->ClearGlobalActions();
    cop.content->currentStory = story;
    Click(wife.transform());
    ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
    EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_Reasoning);
  }

  player.executor->ClearGlobalActions();
  wife.content->currentStory = storyWife->WaitForCopArrivalStory;
  Click(wife.transform());
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_waitForCopArrival) << "her waiting comes first";
  EXPECT_EQ(Queued().front()->selectedObject.get(), wife.transform());

  player.executor->ClearGlobalActions();
  // The officer still has the last story of the loop. That is why the reasoning dialog is expected
  // here and not the plain interrogation one.
  wife.content->currentStory = storyWife->CryInBathroomStory;
  Click(wife.transform());
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_Reasoning) << "his questioning over her tears";
  player.executor->ClearGlobalActions();
  // The property stays in place and only its state goes false. The officer's story is unchanged,
  // so this shows that the reasoning dialog also needs the questioning to be going on.
  storyCop->isInterrogatingTomas->state = false;
  Click(wife.transform());
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_cryInBathroom);
}

TEST_F(ClickTest, ADanceTheDoorbellCutShortIsNoLongerAskedFor) {
  wife.object->SetTag("Character");
  Place(wife, {-5, 0, 2}, layout.bathroom);
  // Her wish to dance stays true for both clicks. Only the doorbell property changes between them,
  // so it alone accounts for the dialog falling back to the plain one.
  storyWife->wantsToDanceWithTomas->state = true;
  storyWife->heardCopRingDoorbell = Property("heardCopRingDoorbell", false);
  Click(wife.transform());
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_joinMiraToDance_tooFar);
  player.executor->ClearGlobalActions();
  storyWife->heardCopRingDoorbell->state = true;
  Click(wife.transform());
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife);
}

// Three clicks on the same bed give three results: he sits down, then he walks over and refuses,
// and then the love scene starts. The last one comes with the refusal's condition still set, so
// her lying ready outranks it.
TEST_F(ClickTest, TheBedStartsTheLoveSceneWhenSheLiesReadyAndRefusesOnceTimeCanNoLongerBeSkipped) {
  Obj* bed = Object("Bed", 5, 2.5f, C::Sit);
  bed->sitProperties.type = Obj::SitType::Bed;
  bed->sitProperties.sitPivotList.resize(2);
  // The two places to sit are 1 apart along x, at 4.5 and 5.5, so that the wife's position can
  // later decide clearly between them.
  bed->sitProperties.sitPivotList[0].objPivot = apartment::Node(&bed->transform(), "SitPivot_0", {4.5f, 0, 2.5f});
  bed->sitProperties.sitPivotList[1].objPivot = apartment::Node(&bed->transform(), "SitPivot_1", {5.5f, 0, 2.5f});
  layout.apartmentManager->objBed = bed;
  layout.apartmentManager->waypointMakeLoveWife = apartment::Node(nullptr, "MakeLove", {5, 0, 4});
  storyPlayer->InitializeScript(SceneLoadType::SceneReset);
  ASSERT_NE(storyPlayer->noMoreFastTravel, nullptr) << "made at every level start";
  EXPECT_EQ(storyPlayer->noMoreFastTravel->name, "noMoreFastTravel");
  EXPECT_FALSE(storyPlayer->noMoreFastTravel->state);

  Click(&bed->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SitDownAction});

  player.executor->ClearGlobalActions();
  storyPlayer->noMoreFastTravel->state = true;
  Click(&bed->transform());
  // The inner parentheses are needed because the preprocessor does not see braces as grouping, and
  // the comma in the list would otherwise split the macro's arguments.
  ASSERT_EQ(KindsOf(Queued()), (Kinds{ActionID::GoToWaypointAction, ActionID::ReactionAction}));
  EXPECT_EQ(Queued().front()->selectedObject.get(), &bed->transform());
  EXPECT_EQ(Queued().back()->selectedActionAnim, PlayerActionAnims::Reaction_NotDoingThatSet);

  player.executor->ClearGlobalActions();
  // She lies at (5.4, 2.6) in x and z. That is about 0.14 from the second pivot at (5.5, 2.5) and
  // about 0.91 from the first at (4.5, 2.5), so the second one is expected.
  Place(wife, {5.4f, 0, 2.6f}, layout.bedroom);
  wife.content->currentStory = storyWife->WaitingToMakeLoveStory;
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  Click(&bed->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::SitDownMakeLoveStartAction});
  EXPECT_EQ(Queued().front()->selectedObject.get(), bed->sitProperties.sitPivotList[1].objPivot.get())
      << "the trigger nearest to her";
}

// Registers a clipping and a watch with the apartment and starts with every story fact used here
// at false, so a test only has to set the facts it is about.
class LookAtTest : public ClickTest {
 protected:
  void SetUp() override {
    ClickTest::SetUp();
    clipping = Object("PaperClipping", 1, 1, C::PickUp);
    watch = Object("PocketWatch", 1, 2, C::PickUp, U::Clock);
    layout.apartmentManager->objPaperClipping = clipping;
    layout.apartmentManager->objPocketWatch = watch;
    // Goes over the six facts through pointers to members and gives each its own new object. The
    // tests can then write to the state of any of them without a null check.
    for (auto fact : {&Story_Player::sawPolaroidDate, &Story_Player::knowsCopMurderVersion,
                       &Story_Player::heardConfession, &Story_Player::canProveMiraInnocence,
                       &Story_Player::lookedAtPocketWatch, &Story_Player::livedOfficeFlashback})
      storyPlayer->*fact = Fact(false);
  }
  Kinds ClickAndClear(Obj* item) {
    // The clearing comes before the click and not after it, so the returned kinds are still in the
    // queue and a test can go on to look at the dialog of the last action.
    player.executor->ClearGlobalActions();
    Click(&item->transform());
    return KindsOf(Queued());
  }
  Obj* clipping = nullptr;
  Obj* watch = nullptr;
};

const Kinds kLookedAt{ActionID::PickUpObjectAction, ActionID::ObservePickUpObjectAction,
                      ActionID::DescribePickUpObjectAction};
const Kinds kTaken{ActionID::PickUpObjectAction};

// The rows add up to one rule: he looks at the clipping while its date is unseen, or while both
// murder and confession are known and the proof is missing. Either of the two facts without the
// other is not enough.
TEST_F(LookAtTest, TheClippingIsLookedAtUntilItsDateIsSeenAndAgainWhileHerInnocenceWantsProof) {
  struct Case {
    const char* name;
    bool sawDate, murder, confession, proof;
    Kinds queued;
  };
  const Case cases[] = {
      {"its date not seen", false, false, false, false, kLookedAt},
      {"its date seen", true, false, false, false, kTaken},
      {"the murder alone known", true, true, false, false, kTaken},
      {"murder and confession known", true, true, true, false, kLookedAt},
      {"and her innocence proved", true, true, true, true, kTaken},
  };
  for (const Case& c : cases) {
    storyPlayer->sawPolaroidDate->state = c.sawDate;
    storyPlayer->knowsCopMurderVersion->state = c.murder;
    storyPlayer->heardConfession->state = c.confession;
    storyPlayer->canProveMiraInnocence->state = c.proof;
    EXPECT_EQ(ClickAndClear(clipping), c.queued) << c.name;
    // The dialog belongs to the describing action, which is last in the list. When the clipping is
    // only taken there is no such action to ask.
    if (c.queued == kLookedAt) {
      EXPECT_EQ(Queued().back()->selectedDialog, dialogs->analyseNewspaper) << c.name;
    }
  }
}

// The steps build on one another: the facts and the number of looks already taken carry over from
// one click to the next, so the order of the clicks matters.
TEST_F(LookAtTest, TheWatchIsLookedAtUntilItWasAndTwiceMoreAfterTheFlashbackWithoutItsDescription) {
  EXPECT_EQ(ClickAndClear(watch), kLookedAt);
  EXPECT_EQ(Queued().back()->selectedDialog, dialogs->analysePocketWatch);
  watch->clockVariables.audioVoiceInstanceIsActive = true;
  ClickAndClear(watch);
  EXPECT_EQ(Queued().back()->selectedDialog, dialogs->analysePocketWatchStopped) << "its voices play";

  storyPlayer->lookedAtPocketWatch->state = true;
  EXPECT_EQ(ClickAndClear(watch), kTaken) << "looked at once";
  storyPlayer->livedOfficeFlashback->state = true;
  // Like the full look but without the describing action, so the later looks bring no dialog with
  // them.
  const Kinds observed{ActionID::PickUpObjectAction, ActionID::ObservePickUpObjectAction};
  EXPECT_EQ(ClickAndClear(watch), observed);
  EXPECT_EQ(ClickAndClear(watch), observed);
  // Two looks have been spent by now, and the third click only takes the watch. Clearing the queue
  // between clicks does not give a look back.
  EXPECT_EQ(ClickAndClear(watch), kTaken) << "twice at most";

  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  layout.apartmentManager->objPocketWatch = nullptr;
  // The watch changes from one manager to the other together with the scene, so it can only be
  // recognised as the watch through the manager of the scene he is alone in.
  layout.apartmentAloneManager->objPocketWatch = watch;
  storyPlayer->lookedAtPocketWatch->state = false;
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  player.executor->currentPlayerIdleObject = &Object("Vent", 1, 3, C::Container)->transform();
  EXPECT_EQ(ClickAndClear(watch), (Kinds{ActionID::PickUpObjectAction, ActionID::UseContainerAction,
                                         ActionID::ObservePickUpObjectAction}))
      << "alone: out of the vent in use and looked at, not described";
}

// The bowl changes its parent during the drop itself, before the queued actions have run, so that
// it is already the player's when the fridge closes. An item whose container is not in use stays
// where it is.
TEST_F(DragTest, AnItemOfTheOpenContainerIsTakenOutAtOnceToBeCombined) {
  engine::Transform* ui = apartment::Node(player.transform(), "Player_UI", {0, 0, 0});
  engine::Transform* free = apartment::Node(ui, "Slot_02", {0, 1, 0}, "Slot_Actor");
  // With a single slot in the list there is just one place the bowl can go, which makes the
  // expected slot certain.
  player.properties->totalPlayerUI_Slots = {free};
  Obj* fridge = Object("Fridge", 2, -2, C::Container);
  Obj* bowl = Object("Bowl", 2, -2, C::PickUp);
  bowl->pickUpProperties.objParentContainer = &fridge->transform();
  bowl->pickUpProperties.currentParentType = Obj::PickUpParent::Container;
  Obj* mug = Object("Mug", 1, 1, C::PickUp, U::Mug);
  mug->pickUpProperties.objParentContainer = &fridge->transform();

  DropOn(knife, &mug->transform());
  // The mug has the fridge as its parent too, but the player is not using the fridge yet. Being
  // inside a container is therefore not enough to be taken out.
  EXPECT_EQ(mug->pickUpProperties.objParentContainer.get(), &fridge->transform()) << "no container in use";

  player.executor->ClearGlobalActions();
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  player.executor->currentPlayerIdleObject = &fridge->transform();
  DropOn(knife, &bowl->transform());
  EXPECT_EQ(bowl->pickUpProperties.objParentContainer.get(), player.transform());
  EXPECT_EQ(bowl->pickUpProperties.objParentSlot.get(), free);
  ASSERT_EQ(KindsOf(Queued()), (Kinds{ActionID::UseContainerAction, ActionID::CombineObjectsAction}))
      << "the fridge is closed first";
  // The bowl is the object dropped on, so it must be the second of the pair to combine even though
  // its parent has changed in the meantime.
  EXPECT_EQ(Queued().back()->secondaryObject.get(), &bowl->transform());
}

// The same three actions are done twice, first with the tutorial off and then with it on. The
// steps not yet due are checked as well, so one action completing another's step would show.
TEST_F(DragTest, TheHallwayTutorialsStepsCompleteByMovingUsingAndCombining) {
  Apartment_Manager& apartment = *layout.apartmentManager;
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  Obj* mug = Object("Mug", 1, 2, C::PickUp, U::Mug);
  FloorClick({2, 0, 2}, L::Kitchen);
  Click(&radio->transform());
  DropOn(knife, &mug->transform());
  EXPECT_FALSE(apartment.Tutorial_PressToMove_01.isCompleted || apartment.Tutorial_UseInteractiveObject_02.isCompleted ||
               apartment.Tutorial_CombineItems_04.isCompleted)
      << "not in the tutorial";

  storyPlayer->inTutorialMode = true;
  FloorClick({2, 0, 2}, L::Kitchen);
  EXPECT_TRUE(apartment.Tutorial_PressToMove_01.isCompleted);
  EXPECT_FALSE(apartment.Tutorial_UseInteractiveObject_02.isCompleted);
  Click(&radio->transform());
  EXPECT_TRUE(apartment.Tutorial_UseInteractiveObject_02.isCompleted);
  EXPECT_FALSE(apartment.Tutorial_CombineItems_04.isCompleted);
  // The knife is let go here too, but without another object to join it with. This separates the
  // end of a drag from a combination that really takes place.
  DropOn(knife, &floor->transform());
  EXPECT_FALSE(apartment.Tutorial_CombineItems_04.isCompleted) << "a drop on the floor combines nothing";
  DropOn(knife, &mug->transform());
  EXPECT_TRUE(apartment.Tutorial_CombineItems_04.isCompleted);
}

// Asks the check directly for its answer and queues nothing. The idle lasts while the hovered
// thing is the idle's object or lies in it, and a drag over the inventory also keeps a container
// or a search open.
TEST_F(DragTest, AReleaseEndsTheIdleUnlessItStaysWithWhatTheIdleUses) {
  Inventory_Manager* inventory;
  {
    engine::LogCapture quiet;
    inventory = hub->gameObject().AddComponent<Inventory_Manager>();
  }
  hub->inventoryManager = inventory;
  Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::Inventory;
  Obj* fridge = Object("Fridge", 2, -2, C::Container);
  Obj* bowl = Object("Bowl", 2, -2, C::PickUp);
  bowl->pickUpProperties.objParentContainer = &fridge->transform();
  Obj* wifesPhone = Object("Phone_Wife", -5, 2, C::PickUp, U::Phone);
  // For a carried item the parent container is the actor, so the phone belongs to the wife in the
  // same way as the bowl belongs to the fridge.
  wifesPhone->pickUpProperties.objParentContainer = wife.transform();
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  using I = PlayerActionIdles;
  struct Case {
    const char* name;
    I idle;
    engine::Transform* idleObject;
    engine::Transform* hover;
    bool dragging;
    bool overInventory;
    // True when the check should answer that the idle must stop, false when the release stays with
    // what the player is using.
    bool ends;
  };
  engine::Transform* const none = nullptr;
  const Case cases[] = {
      {"nothing selected", I::UsingStaticObject, &radio->transform(), none, false, false, true},
      {"the container in use", I::UsingContainer, &fridge->transform(), &fridge->transform(), false, false, false},
      {"an item in it", I::UsingContainer, &fridge->transform(), &bowl->transform(), false, false, false},
      {"something else", I::UsingContainer, &fridge->transform(), &radio->transform(), false, false, true},
      {"an item dragged onto it", I::UsingContainer, &fridge->transform(), &fridge->transform(), true, false, false},
      {"an item dragged over the inventory", I::UsingContainer, &fridge->transform(), &radio->transform(), true, true,
       false},
      {"an item dragged elsewhere", I::UsingContainer, &fridge->transform(), &radio->transform(), true, false, true},
      {"the searched actor", I::SearchingActor, wife.transform(), wife.transform(), false, false, false},
      {"one of her items", I::SearchingActor, wife.transform(), &wifesPhone->transform(), false, false, false},
      {"dragged onto one of her items", I::SearchingActor, wife.transform(), &wifesPhone->transform(), true, false,
       false},
      {"dragged over the inventory", I::SearchingActor, wife.transform(), none, true, true, false},
      {"dragged out of it", I::SearchingActor, wife.transform(), none, true, false, true},
      {"someone else", I::SearchingActor, wife.transform(), cop.transform(), false, false, true},
      {"the object in use", I::UsingStaticObject, &radio->transform(), &radio->transform(), false, false, false},
      {"another object", I::UsingStaticObject, &radio->transform(), &fridge->transform(), false, false, true},
      {"the item looked at", I::ObservePickUpObject, &knife->transform(), &knife->transform(), false, false, false},
      {"the item looked at, dragged", I::ObservePickUpObject, &knife->transform(), &radio->transform(), true, false,
       true},
      {"no idle", I::Idle, none, &radio->transform(), false, false, true},
  };
  for (const Case& c : cases) {
    player.executor->currentPlayerIdle = c.idle;
    player.executor->currentPlayerIdleObject = c.idleObject;
    nav->hoverObject = c.hover;
    // The drag is described by two fields, the flag and the dragged object, and both are written
    // in every round so that a dragging case leaves nothing behind for the next one.
    nav->secondarySelection = c.dragging;
    nav->draggedSelectedObject = c.dragging ? &knife->transform() : nullptr;
    inventory->inputOverInventoryArea = c.overInventory;
    // For example, the search with nothing hovered and an item dragged goes on with the pointer
    // over the inventory, and ends when the same drag is outside it.
    EXPECT_EQ(nav->CheckIfStopCurrentPlayerActionIdle(), c.ends) << c.name;
  }
}

// Goes from finding the slot, through the drag that moves the knife there, to the release that
// hands it over. Each part uses what the one before has left in the navigation's fields.
TEST_F(DragTest, OverTheSearchedActorsInventoryTheItemSnapsToHisNearSlotAndLandsThere) {
  Inventory_Manager* inventory;
  {
    engine::LogCapture quiet;
    inventory = hub->gameObject().AddComponent<Inventory_Manager>();
  }
  hub->inventoryManager = inventory;
  Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::Inventory;
  inventory->inputOverInventoryArea = true;
  engine::Transform* wifeSlot = Slots(wife.transform(), "Wife_UI");
  wife.properties->totalPlayerUI_Slots = {wifeSlot};
  engine::Transform* playerSlot = Slots(player.transform(), "Player_UI");
  player.properties->totalPlayerUI_Slots = {playerSlot};
  nav->draggedSelectedObject = &knife->transform();
  nav->hoverObject = nullptr;

  // The pointer is put exactly on the player's own slot, so distance cannot be the reason that
  // none is chosen. The player is simply not searching anyone yet.
  nav->mouseInputUIWorldPos = playerSlot->position();
  nav->DefineSnappedUIObjectSlot();
  EXPECT_EQ(nav->snappedObjectSlot.selectedSlot.get(), nullptr) << "his own inventory: no slot";

  player.executor->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  player.executor->currentPlayerIdleObject = wife.transform();
  struct Case {
    const char* name;
    engine::Vector3 offset;
    bool snaps;
  };
  // The two distances lie on either side of the snapping limit: 0.2 still finds the slot and 0.31
  // no longer does. They run along different axes, so the height counts as well as the side.
  const Case cases[] = {
      {"0.2 from her slot", {0.2f, 0, 0}, true},
      {"0.31 from it", {0, 0.31f, 0}, false},
  };
  for (const Case& c : cases) {
    nav->mouseInputUIWorldPos = wifeSlot->position() + c.offset;
    nav->DefineSnappedUIObjectSlot();
    EXPECT_EQ(nav->snappedObjectSlot.selectedSlot.get(), c.snaps ? wifeSlot : nullptr) << c.name;
  }

  // Dragged there while searching her: the item follows into her slot and the search goes on.
  nav->mouseInputUIWorldPos = wifeSlot->position();
  nav->selectedObject = &knife->transform();
  nav->mouseButtonDown = true;
  inventory->currentInventoryState = Inventory_Manager::PlayerInventoryState::Enabled;
  cameras->inventoryCam = engine::GameObject::Create("CameraInventory")->AddComponent<engine::Camera>();
  nav->currentHoverCam = cameras->inventoryCam;
  nav->DragSelectedObject();
  // The knife does not lie in the slot's own position but is raised from it along the world's up
  // axis by the drag offset.
  EXPECT_EQ(knife->transform().position(), wifeSlot->position() + engine::Vector3::up * nav->UIDragObjectDepthOffset);
  EXPECT_EQ(knife->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(nav->smoothSnap);

  nav->secondarySelection = true;
  // Nothing is hovered at the release, so the slot found while dragging has to decide where the
  // knife goes.
  nav->hoverObject = nullptr;
  nav->DefineTriggerUpAction(false);
  EXPECT_EQ(knife->pickUpProperties.objParentContainer.get(), wife.transform());
  EXPECT_EQ(knife->pickUpProperties.objParentSlot.get(), wifeSlot);
  // The pointer still counts as over the inventory, which was set at the start. By the table of
  // the test before, the same release outside it would end the search.
  EXPECT_EQ(player.executor->currentPlayerIdle, PlayerActionIdles::SearchingActor);
}

}  // namespace
}  // namespace pointertest
