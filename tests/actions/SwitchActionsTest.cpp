// The switch, radio, static-object, reading and eating actions in the small
// apartment: a light switch on a wall with its stand point, and the clip's
// flip event.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GoToFixture.h"
#include "audio/AudioObject.h"
#include "camera/Camera_Controller.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"

namespace gototest {
namespace {

using Param = PlayerActionParameter;
using worldobjects::C;
using worldobjects::U;
using O = Obj_Properties_Class;

// Queues actions on objects in the apartment, lets the player's update take them up, and checks
// whether each one starts, is replaced by another action, or is dropped. Starting an action sets
// the actor's state and clip, while the switch itself changes later, when the clip's event fires,
// so the tests fire that event by hand. Several tests run more than one use in a row and must
// clear the queue, the active action and sometimes the idle in between, because leftovers would
// decide the next outcome. Frames runs whole frames, and ActionUpdate takes a single step of one
// actor.
class SwitchActionsTest : public GoToTest {
 protected:
  // The base fixture comes first, since the hub and the actors used below are its work. The switch
  // is woken after its children, pivot list and lights are in place, so that waking finds them.
  void SetUp() override {
    GoToTest::SetUp();
    hub->storyPlayer->BuildActorKnowledge(facts);
    // Created only if the hub has none yet, so an existing manager is kept.
    if (!hub->apartmentManager)
      hub->apartmentManager = engine::GameObject::Create("AssetManager")->AddComponent<Apartment_Manager>();
    lightSwitch = MakeObject("Switch", C::Static, U::Switch, ObjectID::Switch, {1, 0, 1});
    Child(&lightSwitch->transform(), "SnapCenter", "Untagged", {0, 1.2f, 0});
    // The stand point lies 0.65 in front of the switch: with the switch at z = 1, the player
    // stands at z = 0.35 and looks along positive z.
    pivot = Child(&lightSwitch->transform(), "Pivot", "Trigger", {0, 0, -0.65f});
    lightSwitch->basicProperties.staticPivotList = {pivot};
    light = engine::GameObject::Create("Light")->AddComponent<engine::Light>();
    lightSwitch->switchProperties.switchLights = {light};
    lightSwitch->switchProperties.handIKTarget = Child(&lightSwitch->transform(), "HandIK", "Untagged", {0, 1.2f, 0});
    Wake(lightSwitch);
    for (apartment::Actor* actor : {&player, &wife}) actor->properties->DefineActorHotspot();
    Place(player, pivot->position());
    Face(player, 0);  // the stand point faces the switch, north
    // Drops what the setup logged, so that a test sees its own messages only.
    log.Clear();
  }
  // The action is added at the end of the queue, so the last entry is the one just made.
  std::shared_ptr<PlayerAction> QueueSwitch(const apartment::Actor& actor, Param parameter) {
    ToolsActions::AddAction(ContentOf(actor), ActionID::UseSwitchAction, parameter, &lightSwitch->transform(),
                            ActionAddType::End);
    return actor.interactions->globalActions.back();
  }
  // Returns a reference, so writing through it changes the real switch.
  O::switchPropertiesClass& W() { return lightSwitch->switchProperties; }

  ActorKnowledgeList facts;
  O* lightSwitch = nullptr;
  Transform* pivot = nullptr;
  engine::Light* light = nullptr;
};

TEST_F(SwitchActionsTest, ThePlayerSwitchesTheLightOnAtTheClipsFlip) {
  // Turned off first, so that the lit lamp at the end can only come from the flip.
  light->SetEnabled(false);
  QueueSwitch(player, Param::On);
  Frames(1);
  ASSERT_EQ(StateOf(player), S::UsingSwitch);
  EXPECT_EQ(AnimOf(player), A::UseSwitchOn);
  EXPECT_FALSE(W().switchActive) << "nothing changes before the flip";
  // Stands in for the running clip reaching its flip. The switch state, the lamp, the count and
  // the last user all change here and not when the action starts.
  player.interactions->TriggerAnimEvent(0);
  EXPECT_TRUE(W().switchActive);
  EXPECT_TRUE(light->enabled());
  EXPECT_EQ(W().switchOnTotal, 1);
  EXPECT_EQ(W().lastSwitchUser.get(), player.root);
}

TEST_F(SwitchActionsTest, ASwitchAlreadyAsAskedIsLeftAlone) {
  // The switch is already on, so the request to turn it on leaves the queue without a state or a
  // clip.
  W().switchActive = true;
  QueueSwitch(player, Param::On);
  Frames(1);
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_TRUE(player.interactions->globalActions.empty());
}

TEST_F(SwitchActionsTest, TheActorAlignsBeyondFortyDegreesOrFiveOnTheBrokenSwitch) {
  struct Case {
    float yaw;
    bool broken, aligns;
  };
  // Traced by case: 45 exceeds 40 and aligns; 10 is within 40 on an intact switch but beyond 5 on
  // a broken one; 3 is within both limits.
  for (const Case& c : {Case{45, false, true}, Case{10, false, false}, Case{10, true, true}, Case{3, true, false}}) {
    player.interactions->ClearGlobalActions();
    player.interactions->EndActiveAction();
    // A switch that is already on would drop the request before any alignment, so it is turned off
    // for each case.
    W().switchActive = false;
    W().isBroken = c.broken;
    Place(player, pivot->position());
    Face(player, c.yaw);
    QueueSwitch(player, Param::On);
    player.interactions->ActionUpdate();
    const auto& queue = player.interactions->globalActions;
    // The alignment is put ahead of the switch action, so it is looked for at the front. The check
    // for an empty queue must come first, because front needs an element.
    const bool aligning = !queue.empty() && queue.front()->actionName == ActionID::AlignToTargetAction;
    EXPECT_EQ(aligning, c.aligns) << c.yaw << (c.broken ? " broken" : " intact");
  }
}

TEST_F(SwitchActionsTest, TheBrokenSwitchElectrocutesAtItsSecondUseAndSparksOtherwise) {
  W().isBroken = true;
  // One earlier use is on the count, so this is the second, and it leads to the electrocution,
  // which is queued as an action of its own.
  W().switchOnTotal = 1;
  QueueSwitch(player, Param::On);
  player.interactions->ActionUpdate();
  ASSERT_FALSE(player.interactions->globalActions.empty());
  EXPECT_EQ(player.interactions->globalActions.front()->actionName, ActionID::IsElectrocutedAction);

  player.interactions->ClearGlobalActions();
  // With no use on the count the same switch only sparks, and the action starts directly with one
  // of the clips numbered 1020 to 1022.
  W().switchOnTotal = 0;
  QueueSwitch(player, Param::On);
  player.interactions->ActionUpdate();
  ASSERT_EQ(StateOf(player), S::UsingSwitch);
  const int clip = static_cast<int>(AnimOf(player));
  EXPECT_GE(clip, 1020);
  EXPECT_LE(clip, 1022);
  EXPECT_EQ(hub->storyPlayer->usedSwitchOnce->total, 1);

  // Once anybody was electrocuted, the player switches it on as any switch.
  player.interactions->EndActiveAction();
  // The switch is still broken here, so the ordinary clip must come from the story count and not
  // from a repair.
  hub->storyPlayer->electrocutedWife->total = 1;
  QueueSwitch(player, Param::On);
  player.interactions->ActionUpdate();
  EXPECT_EQ(AnimOf(player), A::UseSwitchOn);
}

TEST_F(SwitchActionsTest, TheFlipTurnsABlownSwitchOffAndSparksALiveBrokenOne) {
  W().isBroken = true;
  W().isDisabled = true;
  // The event is called directly, without a queued action. The disabled switch ends up off
  // although On was asked for, and the use is not counted.
  player.interactions->FlipSwitchAnimEvent(&lightSwitch->transform(), Param::On);
  EXPECT_FALSE(W().switchActive);
  EXPECT_FALSE(light->enabled()) << "a blown switch lights nothing";
  EXPECT_EQ(W().switchOnTotal, 0);

  W().isDisabled = false;
  player.interactions->FlipSwitchAnimEvent(&lightSwitch->transform(), Param::On);
  EXPECT_TRUE(W().switchActive) << "the sparks start with the switch on";
  // The switch goes on within the call, but the count and the user follow with the sparks, which
  // need some frames to run.
  Frames(10);
  EXPECT_EQ(W().switchOnTotal, 1) << "the sparks counted it";
  EXPECT_EQ(W().lastSwitchUser.get(), player.root);
}

// ---- static objects, reading, eating and sounds

TEST_F(SwitchActionsTest, AStaticObjectInUseClosesItsViewAndAToiletFlushIsAUse) {
  // Three kinds of static object follow: one with a close-up camera, one whose use becomes another
  // action, and one with neither.
  O* painting = MakeObject("Painting", C::Static, U::Painting, ObjectID::None, {1, 0, 1});
  Transform* paintingPivot = Child(&painting->transform(), "Pivot", "Trigger", {0, 0, -0.65f});
  painting->basicProperties.staticPivotList = {paintingPivot};
  Place(player, paintingPivot->position());
  painting->basicProperties.detailCam = engine::GameObject::Create("Camera_Painting")->AddComponent<engine::Camera>();
  Wake(painting);
  auto* cameras = engine::GameObject::Create("Camera_Main")->AddComponent<Camera_Controller>();
  cameras->mainCam = cameras->gameObject().AddComponent<engine::Camera>();
  cameras->secondaryCam = engine::GameObject::Create("Camera_Secondary")->AddComponent<engine::Camera>();
  // The view starts on the main camera, so both the change to the close-up and the way back can be
  // seen.
  cameras->currentActiveCam = cameras->mainCam;
  hub->cameraController = cameras;
  Queue(player, ActionID::UseStaticObjectAction, &painting->transform());
  player.interactions->ActionUpdate();
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->secondaryCam.get()) << "its close-up";
  EXPECT_EQ(cameras->activeSecondaryCamRef.get(), painting->basicProperties.detailCam.get());
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::UsingStaticObject);
  EXPECT_EQ(player.interactions->currentPlayerIdleObject.get(), &painting->transform());
  Queue(player, ActionID::UseStaticObjectAction, &painting->transform());
  // The second use does not close the view itself. It queues the stop action, and the next update
  // carries that out, hence the two updates.
  player.interactions->ActionUpdate();
  EXPECT_EQ(KindsOf(player.interactions->globalActions), Kinds{ActionID::StopUseStaticObjectAction});
  player.interactions->ActionUpdate();
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainCam.get()) << "the use again closes the view";
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::Idle);

  player.interactions->ClearGlobalActions();
  // Clears the idle as well as the queue, since an idle still tied to an object could turn the
  // next use into a stop, as it did with the painting.
  player.interactions->ResetPlayerActionIdle();
  O* flush = MakeObject("Flush", C::Static, U::ToiletFlush, ObjectID::None, {1, 0, 1});
  Transform* flushPivot = Child(&flush->transform(), "Pivot", "Trigger", {0, 0, -0.65f});
  flush->basicProperties.staticPivotList = {flushPivot};
  Wake(flush);
  Place(player, flushPivot->position());
  Queue(player, ActionID::UseStaticObjectAction, &flush->transform());
  player.interactions->ActionUpdate();
  // The flush is replaced by a generic interaction that carries the flush clip, so the result is
  // read from the queue and not from the state.
  ASSERT_EQ(KindsOf(player.interactions->globalActions), Kinds{ActionID::UseInteractionAction});
  EXPECT_EQ(player.interactions->globalActions.front()->selectedActionAnim, A::ToiletFlush);

  player.interactions->ClearGlobalActions();
  O* sink = MakeObject("Sink", C::Static, U::None, ObjectID::Sink, {1, 0, 1});
  Transform* sinkPivot = Child(&sink->transform(), "Pivot", "Trigger", {0, 0, -0.65f});
  sink->basicProperties.staticPivotList = {sinkPivot};
  Place(player, sinkPivot->position());
  // The sink is given a description on purpose: even with a text to say, it must not queue a
  // thought.
  sink->baseDescription.objDescription = "SinkLine";
  Wake(sink);
  Queue(player, ActionID::UseStaticObjectAction, &sink->transform());
  player.interactions->ActionUpdate();
  EXPECT_TRUE(player.interactions->globalActions.empty()) << "a sink without close-up says nothing";

  // A target that is no object is dropped.
  Queue(player, ActionID::UseStaticObjectAction, Child(nullptr, "NoObject", "Untagged"));
  // The target is a plain transform without object properties, and the action leaves the queue
  // with nothing put in its place.
  player.interactions->ActionUpdate();
  EXPECT_TRUE(player.interactions->globalActions.empty());
}

TEST_F(SwitchActionsTest, ReadingNeedsACouchOrAChair) {
  O* book = MakeObject("Book", C::PickUp, U::Book, ObjectID::Book, {1, 0, 1});
  Wake(book);
  O* seat = MakeObject("Bed", C::Sit, U::None, ObjectID::None, {2, 0, 2});
  Wake(seat);
  // Reading depends on both the seat and the posture, so the two are set together.
  player.interactions->currentSitObject = seat;
  player.properties->currentPlayerState = PlayerStates::SittingDown;
  // The chair comes last, because the checks after the loop read the clip and the idle that its
  // pass leaves behind.
  for (const auto& [type, reads] : {std::pair{O::SitType::Bed, false}, std::pair{O::SitType::Table, false},
                                    std::pair{O::SitType::Chair, true}}) {
    player.interactions->ClearGlobalActions();
    player.interactions->EndActiveAction();
    player.interactions->ResetPlayerActionIdle();
    seat->sitProperties.type = type;
    Queue(player, ActionID::ReadBookAction, &book->transform());
    player.interactions->ActionUpdate();
    EXPECT_EQ(StateOf(player) == S::StartReading, reads) << static_cast<int>(type);
  }
  EXPECT_EQ(AnimOf(player), A::StartRead_Chair);
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::Reading);

  player.interactions->ClearGlobalActions();
  player.interactions->EndActiveAction();
  // The chair is still the current seat, so it is the standing posture alone that refuses the book
  // here.
  player.properties->currentPlayerState = PlayerStates::Standing;
  player.interactions->ResetPlayerActionIdle();
  Queue(player, ActionID::ReadBookAction, &book->transform());
  player.interactions->ActionUpdate();
  EXPECT_EQ(StateOf(player), S::Idle) << "not while standing";
}

TEST_F(SwitchActionsTest, EatingStartsAndStopsByWhereTheSpoonIs) {
  O* table = MakeObject("Table", C::Sit, U::None, ObjectID::None, {2, 0, 2});
  table->sitProperties.type = O::SitType::Table;
  // The spoon's place on the table; whether it holds a spoon decides the clips for starting and
  // stopping.
  Transform* place = Child(&table->transform(), "SpoonTrigger", "Slot_Object", {0, 0.8f, 0});
  table->sitProperties.spoonTrigger = place;
  Wake(table);
  O* bowl = MakeObject("Bowl", C::PickUp, U::Plate, ObjectID::Bowl, {2, 0.8f, 2});
  Wake(bowl);
  O* spoon = MakeObject("Spoon", C::PickUp, U::None, ObjectID::Spoon, {2, 0.8f, 2});
  Wake(spoon);
  player.interactions->currentSitObject = table;
  player.properties->currentPlayerState = PlayerStates::SittingDown;
  // Gives the player somewhere to carry the spoon, which the later steps need.
  GiveInventory(player, "Player_UI");

  // No spoon anywhere: the bowl's own thought.
  Queue(player, ActionID::EatMealAction, &bowl->transform());
  // The spoon exists in the world but is neither in its place nor carried, and that counts as
  // having none.
  player.interactions->ActionUpdate();
  EXPECT_EQ(KindsOf(player.interactions->globalActions), Kinds{ActionID::SaySingleThoughtAction});

  // The spoon by the plate.
  player.interactions->ClearGlobalActions();
  spoon->UpdatePickUpParent(place);
  Queue(player, ActionID::EatMealAction, &bowl->transform());
  player.interactions->ActionUpdate();
  ASSERT_EQ(StateOf(player), S::StartEating);
  EXPECT_EQ(AnimOf(player), A::EatStart_SpoonTable);
  // The action was queued for the bowl, but once it starts its target is the spoon.
  EXPECT_EQ(player.interactions->activeAction->selectedObject.get(), &spoon->transform());
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::Eating);

  // It stops putting the spoon in the inventory while its place holds one, else on the table.
  player.interactions->StopEatMealAction();
  EXPECT_EQ(StateOf(player), S::StopEating);
  EXPECT_EQ(AnimOf(player), A::EatStop_SpoonToInventory);
  // Taking the spoon empties its place on the table, so the same stop call now picks the other
  // clip.
  player.interactions->PickUpObjectImmediately(&spoon->transform());
  player.interactions->StopEatMealAction();
  EXPECT_EQ(AnimOf(player), A::EatStop_SpoonToTable);

  // The spoon carried.
  player.interactions->EndActiveAction();
  player.interactions->ResetPlayerActionIdle();
  player.interactions->ClearGlobalActions();
  // The spoon is still in the inventory from the step above, so eating starts with the inventory
  // clip this time.
  Queue(player, ActionID::EatMealAction, &bowl->transform());
  player.interactions->ActionUpdate();
  ASSERT_EQ(StateOf(player), S::StartEating);
  EXPECT_EQ(AnimOf(player), A::EatStart_SpoonInventory);
}

TEST_F(SwitchActionsTest, TheRadioIsPlayedOnlyWhenSilentAndNotWithCuffedHands) {
  O* radio = MakeObject("Radio", C::Static, U::Audio, ObjectID::None, {1, 0, 1});
  Transform* radioPivot = Child(&radio->transform(), "Pivot", "Trigger", {0, 0, -0.65f});
  radio->basicProperties.staticPivotList = {radioPivot};
  Place(player, radioPivot->position());
  Wake(radio);
  // Clears the queue and the active action before every use, so that each result comes from its
  // own request.
  const auto use = [&](Param parameter) {
    player.interactions->ClearGlobalActions();
    player.interactions->EndActiveAction();
    ToolsActions::AddAction(ContentOf(player), ActionID::UseRadioAction, parameter, &radio->transform(), ActionAddType::End);
    player.interactions->ActionUpdate();
  };
  // Comes before any playing, while the radio is still silent, so the stop request has nothing to
  // act on and is dropped.
  use(Param::Stop);
  EXPECT_TRUE(player.interactions->globalActions.empty()) << "a silent radio is not stopped";
  EXPECT_EQ(StateOf(player), S::Idle);
  player.properties->isHandcuffed->state = true;
  // With cuffed hands the request turns into a spoken thought. The same request starts the radio
  // clip once the cuffs are off.
  use(Param::Play);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), Kinds{ActionID::SaySingleThoughtAction});
  EXPECT_EQ(StateOf(player), S::Idle);
  player.properties->isHandcuffed->state = false;
  use(Param::Play);
  EXPECT_EQ(StateOf(player), S::GenericAction);
  EXPECT_EQ(AnimOf(player), A::UseRadio);
}

TEST_F(SwitchActionsTest, APlayedSoundEndsTheActionOnceStopped) {
  ToolsActions::AddAction(ContentOf(player), ActionID::PlayAudioAction, OneShotEvent::SwitchSpark, &lightSwitch->transform());
  player.interactions->ActionUpdate();
  ASSERT_EQ(StateOf(player), S::PlayingAudio);
  // The sound must really be running before it is stopped, or the idle state at the end would
  // prove nothing.
  ASSERT_TRUE(player.interactions->playAudioActionEventInstance);
  // Stopping the sound does not end the action by itself; the frames that follow notice it and
  // bring the player back to idle.
  player.interactions->StopPlayAudioImmediately();
  Frames(2);
  EXPECT_EQ(StateOf(player), S::Idle);
}

}  // namespace
}  // namespace gototest
