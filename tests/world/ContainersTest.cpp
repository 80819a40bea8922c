// Containers on the game's container controller: opening and closing with
// their sounds, the backward close of a cut-short opening on its speed ramp,
// the ventilation grid opened once per loop, the fridge's light, the vent's
// light and the watch, and what is seen inside.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/AudioObjecType.h"
#include "audio/ObjectType.h"
#include "audio/OneShotEvent.h"
#include "audio/TrackID.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Phone_Interactions.h"

namespace worldobjects {
namespace {

using Container = Obj_Properties_Class::containerPropertiesClass;

// Builds containers and drives their properties block by hand, then steps frames and reads back
// the animator state, the sound parameters and the active flags of what lies inside. MakeContainer
// assembles a container that is awake and active, and PutInside hands it an item. Animation events
// are sent straight to the Obj_Anim_Interactions on the container, so those tests need not wait
// for a clip to reach them. Tests that do depend on a clip step frames until the animator reports
// the state they need.
class ContainersTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    // Set after the base SetUp and before the actor and the containers exist, so they see a step
    // of 1/60 second from their first frame.
    World_Interactions::worldDeltaTime = 1.0f / 60.0f;
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {0, 0, 2}, "Player_UI");
  }

  // An openable container with two slots, its animator on the container
  // controller, set up and active.
  Obj_Properties_Class* MakeContainer(ObjectID id, bool openable = true) {
    // The flags, the animator, the event receiver and the snap point are all in place before Wake,
    // so the container finds them when it sets itself up.
    Obj_Properties_Class* c = MakeHolder("Drawer", C::Container, id, 2);
    c->containerProperties.isOpenable = openable;
    c->containerProperties.hideContentsWhenClosed = true;
    auto* animator = c->gameObject().AddComponent<engine::Animator>();
    // A controller that fails to load is recorded as a failure here, but the helper goes on and
    // still returns the container.
    EXPECT_TRUE(animator->SetRuntimeAnimatorController("Container"));
    c->containerProperties.objAnimator = animator;
    // The receiver sits on the container's own object, which is why the tests fetch it with
    // GetComponent and not from a child.
    c->gameObject().AddComponent<Obj_Anim_Interactions>()->parentObjProperties = c;
    c->basicProperties.objSnapCenter = c->transform().Find("SnapCenter");
    Wake(c);
    c->ActivateObject();
    return c;
  }
  Obj_Properties_Class* PutInside(Obj_Properties_Class* container, const std::string& name, U use, ObjectID id) {
    // The item is woken before it is parented. UpdatePickUpParent does the move into the
    // container, so the item's parent type and the container's list of children follow from it.
    Obj_Properties_Class* item = Wake(MakePickUp(name, use, id));
    item->UpdatePickUpParent(container);
    return item;
  }
  static bool In(const Container& c, const char* state) {
    // States are compared by their full path on layer 0, so callers pass "Base Layer.Open" and not
    // just "Open".
    return c.objAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  static float Played(const Container& c) {
    const engine::AnimatorStateInfo s = c.objAnimator->GetCurrentAnimatorStateInfo(0);
    // normalizedTime is a fraction of the clip, so it is multiplied by the length to get seconds:
    // 0.25 of a 2 second clip is 0.5.
    return s.normalizedTime * s.length;
  }
  bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked once more for the result, so it must not change anything itself.
    for (int i = 0; i < limit && !done(); ++i) runtime->RunFrames(1);
    return done();
  }

  void TearDown() override {
    // The delta time is static and outlives the fixture. Without this line the next test in the
    // program would start with a world clock that still runs.
    World_Interactions::worldDeltaTime = 0.0f;
    ObjectTest::TearDown();
  }

  Actor player;
};

TEST_F(ContainersTest, AnOpeningCutShortClosesBackwardsWithTheShortCloseEarlyAndTheFullCloseLater) {
  // The cut comes in the same opening clip both times. After 0.5 seconds the fast close track is
  // expected, after 1.0 second the full one, so the switch lies somewhere between the two.
  const struct {
    float seconds;
    TrackID track;
  } cases[] = {{0.5f, TrackID::ContainerCloseFast}, {1.0f, TrackID::ContainerClose}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    Obj_Properties_Class* drawer = MakeContainer(ObjectID::Drawer);
    Container& block = drawer->containerProperties;
    block.OpenContainer(player.root, drawer, nullptr);
    ASSERT_TRUE(block.isOpen);
    // This has to be an ASSERT, since the next line dereferences the instance.
    ASSERT_TRUE(block.audioInstance);
    EXPECT_EQ(testsupport::Parameter(*block.audioInstance, "trackID"), static_cast<float>(TrackID::ContainerOpen));
    // Both conditions are needed: the played time means nothing until the animator has entered
    // Open. The cut then falls on the first frame at or past the asked time.
    ASSERT_TRUE(FramesUntil([&] { return In(block, "Base Layer.Open") && Played(block) >= c.seconds; }));
    // The last argument is the speed of the ramp in speed units a second. The open flag and the
    // user are cleared at once, while the door is still on its way back.
    block.CloseContainerReversed(false, nullptr, 6.0f);
    EXPECT_FALSE(block.isOpen);
    EXPECT_FALSE(block.currentUser);
    EXPECT_TRUE(block.useReverseAnimSpeed);
    EXPECT_EQ(testsupport::Parameter(*block.audioInstance, "trackID"), static_cast<float>(c.track));
    // It runs back down to closed without a trigger.
    ASSERT_TRUE(FramesUntil([&] { return In(block, "Base Layer.Idle_Closed"); }));
    // The drawer is destroyed and a frame run, so the next case does not share the scene with a
    // second container of the same ID.
    engine::Destroy(&drawer->gameObject());
    runtime->RunFrames(1);
  }
}

TEST_F(ContainersTest, TheSpeedRampEndsAtExactlyMinusTheStartSpeed) {
  Obj_Properties_Class* drawer = MakeContainer(ObjectID::Drawer);
  Container& block = drawer->containerProperties;
  // The ramp runs from the current speed of 1 to -1. Playing the opening clip at a negative speed
  // is what closes the container.
  block.SetReverseAnimTrigger(6.0f);
  EXPECT_FLOAT_EQ(block.startAnimSpeed, 1.0f);
  EXPECT_FLOAT_EQ(block.targetAnimSpeed, -1.0f);
  block.ReverseAnimSpeedUpdate(0.1f);
  // One step of 0.1 second at 6 units a second takes off 0.6, so 1.0 becomes 0.4.
  EXPECT_FLOAT_EQ(block.objAnimator->GetFloat("MotionSpeed"), 0.4f) << "6 speed units a second";
  // The steps go on through -0.2 and -0.8, and the next would reach -1.4. The count of ten stops
  // the loop if the ramp should never end.
  for (int i = 0; i < 10 && block.useReverseAnimSpeed; ++i) block.ReverseAnimSpeedUpdate(0.1f);
  EXPECT_FALSE(block.useReverseAnimSpeed);
  // Compared exactly and not within a tolerance: the last step must land on the target itself
  // instead of overshooting to -1.4.
  EXPECT_EQ(block.objAnimator->GetFloat("MotionSpeed"), -1.0f);
  // An opening ends any ramp: back at the state's own speed.
  block.SetReverseAnimTrigger(6.0f);
  block.OpenContainer(player.root, drawer, nullptr);
  EXPECT_FALSE(block.useReverseAnimSpeed);
  EXPECT_EQ(block.objAnimator->GetFloat("MotionSpeed"), 1.0f);
}

TEST_F(ContainersTest, ClosingAContainerWithoutADoorOnlyHidesWhatIsInside) {
  Obj_Properties_Class* shelf = MakeContainer(ObjectID::Clothes, false);
  Container& block = shelf->containerProperties;
  // With no door to move, showing and hiding this object is the visible effect of opening and
  // closing.
  block.bodyContents = &Child(&shelf->transform(), "Body", "Untagged")->gameObject();
  block.OpenContainer(player.root, shelf, nullptr);
  EXPECT_TRUE(block.bodyContents->activeSelf());
  EXPECT_FALSE(block.isOpen) << "nothing to open";
  // The flag is forced on by hand, so that a close which cleared it would show up below.
  block.isOpen = true;
  block.CloseContainer(false, nullptr);
  EXPECT_FALSE(block.bodyContents->activeSelf());
  EXPECT_TRUE(block.isOpen) << "the open flag is left alone";
  EXPECT_FALSE(block.currentUser);
}

TEST_F(ContainersTest, TheVentilationGridOpensOncePerLoop) {
  Obj_Properties_Class* vent = MakeContainer(ObjectID::VentilationGrid);
  Container& block = vent->containerProperties;
  // The reset puts the grid into its state at the start of a loop: locked, but still openable.
  vent->ResetObject();
  EXPECT_TRUE(block.isLocked);
  EXPECT_TRUE(block.isOpenable);
  block.OpenContainer(player.root, vent, nullptr);
  // The first opening uses up both flags. With isOpenable gone, a later OpenContainer has no
  // animation to start, which is what the second opening below relies on.
  EXPECT_FALSE(block.isLocked);
  EXPECT_FALSE(block.isOpenable);
  EXPECT_FALSE(block.currentAnimationUser) << "the grid follows no clip";
  ASSERT_TRUE(FramesUntil([&] { return In(block, "Base Layer.Idle_Open"); }));
  // Left and opened again: no animation, it stays open.
  block.CloseContainer(false, nullptr);
  block.OpenContainer(player.root, vent, nullptr);
  // Thirty frames give a wrongly started animation time to leave Idle_Open.
  runtime->RunFrames(30);
  EXPECT_TRUE(In(block, "Base Layer.Idle_Open"));
  // The next loop locks it again and shuts it.
  vent->ResetObject();
  EXPECT_TRUE(block.isLocked);
  EXPECT_TRUE(block.isOpenable);
  ASSERT_TRUE(FramesUntil([&] { return In(block, "Base Layer.Idle_Closed"); }));
}

TEST_F(ContainersTest, TheFridgeLightIsOnStrictlyBetweenThreeAndNinetyDegreesOfItsDoor) {
  Obj_Properties_Class* fridge = MakeContainer(ObjectID::Fridge);
  Container& block = fridge->containerProperties;
  engine::Transform* door = Child(&fridge->transform(), "Door", "Untagged");
  // Replaces the animator that MakeContainer put on the fridge itself. The door has to carry
  // objAnimator, so that the transform turned below belongs to the block.
  block.objAnimator = door->gameObject().AddComponent<engine::Animator>();
  block.interiorLights = &Child(&fridge->transform(), "Light", "Untagged")->gameObject();
  // Both limits are themselves dark: 3 is off and 3.5 on, 89.5 is on and 90 off.
  const struct {
    float yaw;
    bool on;
  } cases[] = {{0, false}, {3, false}, {3.5f, true}, {45, true}, {89.5f, true}, {90, false}, {120, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaw);
    door->SetLocalRotation(engine::Quaternion::Euler(0, c.yaw, 0));
    block.FridgeInteriorLightUpdate();
    EXPECT_EQ(block.interiorLights->activeSelf(), c.on);
  }
  // Asked on, the light comes only while someone uses the fridge.
  block.RefreshInteriorLight(true);
  // Nobody has opened this fridge, so currentUser is still null and the request is turned down.
  EXPECT_FALSE(block.interiorLights->activeSelf());
  block.currentUser = player.root;
  block.RefreshInteriorLight(true);
  EXPECT_TRUE(block.interiorLights->activeSelf());
  block.RefreshInteriorLight(false);
  EXPECT_FALSE(block.interiorLights->activeSelf());
}

TEST_F(ContainersTest, TheWatchInAVentLitByAPhonesScreenOrACandleIsFoundOnce) {
  const struct {
    const char* name;
    bool phone;
  } cases[] = {{"a candle", false}, {"a phone's screen", true}};
  ActorKnowledgeList facts;
  // Runs before the loop, which reads and writes foundTheWatch in each case.
  hub->storyPlayer->BuildActorKnowledge(facts);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one story player, so the first case's find would otherwise still be set
    // when the second checks that nothing is found yet.
    hub->storyPlayer->foundTheWatch->state = false;
    Obj_Properties_Class* vent = MakeContainer(ObjectID::VentilationGrid);
    Obj_Properties_Class* watch = PutInside(vent, "Watch", U::Clock, ObjectID::Watch);
    ASSERT_EQ(watch->pickUpProperties.currentParentType, P::Container);
    Obj_Properties_Class* light = c.phone ? PutInside(vent, "Phone", U::Phone, ObjectID::Phone)
                                          : PutInside(vent, "Candle", U::Candle, ObjectID::Candle);
    Phone_Interactions* screen = nullptr;
    if (c.phone) light->phoneVariables.phoneInteractions = screen = light->gameObject().AddComponent<Phone_Interactions>();
    runtime->RunFrames(2);
    EXPECT_FALSE(vent->containerProperties.lightInBathroomVent) << "dark while it is off";
    EXPECT_FALSE(hub->storyPlayer->foundTheWatch->state);
    // A phone has to be active and have a user before its screen lights, while a candle needs its
    // flag alone.
    if (c.phone) {
      light->ActivateObject();
      light->phoneVariables.currentUser = player.root;
    }
    else light->candleVariables.isOn = true;
    // The screen lights in its own step, which may come after the vent's.
    runtime->RunFrames(2);
    EXPECT_TRUE(vent->containerProperties.lightInBathroomVent);
    EXPECT_TRUE(hub->storyPlayer->foundTheWatch->state);
    // What lies inside is destroyed ahead of the vent that holds it, and the frame after it clears
    // the scene for the next case.
    for (Obj_Properties_Class* o : {watch, light, vent}) engine::Destroy(&o->gameObject());
    runtime->RunFrames(1);
  }
}

TEST_F(ContainersTest, TheClosedEventLeavesTheContentsShownWhileTheUserStillOpens) {
  Obj_Properties_Class* drawer = MakeContainer(ObjectID::Drawer);
  Container& block = drawer->containerProperties;
  Obj_Properties_Class* mug = PutInside(drawer, "Mug", U::Mug, ObjectID::Mug);
  EXPECT_FALSE(mug->pickUpProperties.meshParent->activeSelf()) << "hidden in the closed drawer";
  block.OpenContainer(player.root, drawer, nullptr);
  EXPECT_TRUE(mug->pickUpProperties.meshParent->activeSelf());
  auto* events = drawer->gameObject().GetComponent<Obj_Anim_Interactions>();
  // The event looks at what the container's user is doing. An opening under way means a late
  // closed event must not hide the contents again.
  player.interactions->activeActionInteraction.activePlayerAction = PlayerActions::OpeningContainer;
  // Set by hand, so the two events below differ in nothing but the player's action.
  block.isOpen = false;
  events->ContainerClosed();
  EXPECT_TRUE(mug->pickUpProperties.meshParent->activeSelf()) << "the user opens it again";
  player.interactions->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  events->ContainerClosed();
  EXPECT_FALSE(mug->pickUpProperties.meshParent->activeSelf());
}

TEST_F(ContainersTest, TheFlushTakesTheToiletsFirstObjectOutOfPlayAndAnEmptyToiletDoesNothing) {
  Obj_Properties_Class* toilet = MakeContainer(ObjectID::ToiletSeat, false);
  auto* events = toilet->gameObject().GetComponent<Obj_Anim_Interactions>();
  // Errors logged while the toilet was set up are dropped, so the check below sees those of the
  // flush alone. The message after it is evaluated on a failure, when there is an error to take.
  log.Clear();
  events->RemoveFromWorld();
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  Obj_Properties_Class* watch = PutInside(toilet, "Mug", U::Mug, ObjectID::Mug);
  PutInside(toilet, "Bowl", U::Plate, ObjectID::Bowl);
  events->RemoveFromWorld();
  EXPECT_EQ(watch->pickUpProperties.currentParentType, P::RemovedFromWorld);
  // Two objects went in and the first was taken, so the bowl stays for a later flush.
  EXPECT_EQ(toilet->containerProperties.currentChildren.size(), 1u) << "one object a flush";
  ASSERT_TRUE(watch->pickUpProperties.audioInstance) << "its flushed sound";
  EXPECT_EQ(testsupport::Parameter(*watch->pickUpProperties.audioInstance, "ObjectType"),
            static_cast<float>(ObjectType::Flushed));
}

TEST_F(ContainersTest, AContainersClipSoundsPlayThroughItsOwnOneShotPlayerWhenItHasOne) {
  Obj_Properties_Class* vent = MakeContainer(ObjectID::VentilationGrid);
  auto* events = vent->gameObject().GetComponent<Obj_Anim_Interactions>();
  std::vector<std::pair<OneShotEvent, engine::GameObject*>> played;
  // The function holds references to this test's locals. It returns a null audio object, so the
  // caller has to manage without one.
  vent->containerProperties.playOneShot = [&](OneShotEvent sound, engine::GameObject* at, AudioObjecType type) {
    EXPECT_EQ(type, AudioObjecType::SfxWorld);
    played.emplace_back(sound, at);
    return std::shared_ptr<AudioObject>();
  };
  // Built as a clip would send it: functionName picks the receiver's method, and stringParameter
  // carries the name that is matched to a OneShotEvent.
  engine::AnimationEvent event;
  event.functionName = "PlaySfx";
  event.stringParameter = "VentRemove_Tap";
  ASSERT_TRUE(events->ReceiveAnimationEvent(event));
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].first, OneShotEvent::VentRemove_Tap);
  EXPECT_EQ(played[0].second, &vent->gameObject()) << "on the container itself";
  // A name without a matching event must be dropped before the player is called, so the count
  // stays at 1.
  events->PlaySfx("NoSuchSound");
  EXPECT_EQ(played.size(), 1u) << "an unknown name reaches no player";
  // Without one of its own the audio layer plays it, as for any object.
  vent->containerProperties.playOneShot = nullptr;
  events->PlaySfx("VentRemove_Tap");
  // The count stays at 1 because the recording function is gone, and the call must not trip over
  // the empty one.
  EXPECT_EQ(played.size(), 1u);
}

}  // namespace
}  // namespace worldobjects
