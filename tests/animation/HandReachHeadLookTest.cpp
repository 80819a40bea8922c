// Hand reach in the IK pass (each case by the running action, weights from
// the clip's hand curve) and head look: the target each action gives, and the
// tracking that holds, limits, blends and nods.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IKRigFixture.h"
#include "engine/core/Log.h"
#include "narrative/ActorConversation.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Wife.h"
#include "world/Obj_Properties_Class.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;
using engine::AvatarIKGoal;
using engine::Quaternion;
using engine::Vector3;

// The weight sits strictly between 0 and 1, so a passing check shows that the clip's value was
// handed on. A cleared effector (0) or one of the stale 1s planted by the first test can't be
// mistaken for it.
constexpr float kHandWeight = 0.8f;

// Calls the hand IK pass directly. The base set-up has switched the controller and its solver off,
// so the effectors still hold what the last HandIKUpdate wrote when a test reads them.
class HandReachTest : public IKRigTest {
 protected:
  void SetUp() override {
    IKRigTest::SetUp();
    // This is the one hand parameter the tests set, and the left hand's expected weights below are
    // compared with it too. The clip has a single hand curve, and the action decides which hand
    // uses it.
    player.animator->SetFloat("IK_RightHand", kHandWeight);
    solver = &ik->fullBodyIK->solver;
  }
  // The parent is set before the position, and the position is a world one, so `at` means the same
  // place with or without a parent. A parented point still moves along when its parent is moved
  // later.
  engine::Transform* Point(const std::string& name, const Vector3& at, engine::Transform* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name);
    if (parent) o->transform().SetParent(parent, false);
    o->transform().SetPosition(at);
    return &o->transform();
  }
  // Builds a tagged object whose snap centre is a child half a unit above it. An object at y 1
  // therefore has its snap centre at y 1.5, which lets a test tell a reach for the object itself
  // from a reach for its snap centre.
  Obj_Properties_Class* Object(const std::string& name, const Vector3& at, const std::string& tag = "Object") {
    engine::Transform* t = Point(name, at);
    t->gameObject().SetTag(tag);
    engine::LogCapture quiet;  // a bare object misses its set-up parts
    auto* o = t->gameObject().AddComponent<Obj_Properties_Class>();
    o->basicProperties.objSnapCenter = Point(name + "_Snap", at + Vector3{0, 0.5f, 0}, t);
    return o;
  }
  // Both object references are written on every call, null included. A table row that names no
  // object therefore can't inherit the one from the row before it.
  void Acting(S state, A anim, Obj_Properties_Class* selected, Obj_Properties_Class* secondary = nullptr) {
    Doing(player, state, anim);
    player.actions->activeAction->selectedObject = selected ? &selected->transform() : nullptr;
    player.actions->activeAction->secondaryObject = secondary ? &secondary->transform() : nullptr;
  }
  engine::IKSolverFullBodyBiped* solver = nullptr;
};

TEST_F(HandReachTest, EveryPassStartsFromNothing) {
  // Leftovers are planted in both output paths, the solver's effectors and the animator's own IK
  // goals. Different actions use different paths, so a pass that cleared just one would leave a
  // hand stuck to the last target of the other.
  solver->rightHandEffector.positionWeight = 1.f;
  solver->leftHandEffector.rotationWeight = 1.f;
  solver->rightHandEffector.target = Point("Old", {1, 1, 1});
  player.animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.f);
  ik->IKTargetPos = {1, 1, 1};
  ik->HandIKUpdate();
  for (const engine::IKEffector* e : {&solver->rightHandEffector, &solver->leftHandEffector}) {
    EXPECT_EQ(e->positionWeight, 0.f);
    EXPECT_EQ(e->rotationWeight, 0.f);
    EXPECT_EQ(e->target.get(), nullptr);
  }
  EXPECT_EQ(player.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f);
  EXPECT_EQ(ik->IKTargetPos, Vector3::zero);

  // Nothing at all while the content rests or hand IK is off.
  for (const char* why : {"content inactive", "hand IK off"}) {
    SCOPED_TRACE(why);
    const bool inactive = std::string(why) == "content inactive";
    // Exactly one of the two conditions fails on each turn: first the content is inactive with
    // hand IK on, then the content is active with hand IK off. Each is thereby shown to stop the
    // pass without help from the other.
    player.content->isActive = !inactive;
    ik->enableHandIK = inactive;
    solver->rightHandEffector.positionWeight = 1.f;
    ik->HandIKUpdate();
    // The planted 1 survives, so the pass leaves before its reset. This differs from a pass that
    // runs and finds nothing to reach, which would write 0 here.
    EXPECT_EQ(solver->rightHandEffector.positionWeight, 1.f);
  }
}

// The other tests of this fixture call HandIKUpdate themselves. Here the controller is switched
// back on and a frame is run instead, so the test fails if the pass is no longer hooked into the
// animator's update.
TEST_F(HandReachTest, TheRunningGameReachesInTheAnimatorsIKPass) {
  player.actions->SetEnabled(false);  // the switch use stays as set
  ik->SetEnabled(true);
  Obj_Properties_Class* lever = Object("Switch", {1, 1, 0});
  lever->switchProperties.handIKTarget = Point("Lever", {1, 1.2f, 0});
  Acting(S::UsingSwitch, A::None, lever);
  Frames(1);
  EXPECT_EQ(solver->rightHandEffector.target.get(), lever->switchProperties.handIKTarget.get());
  // The target must go in the very next frame. Nothing tells the solver that the action ended; the
  // reset at the start of the pass is what lets go of the lever.
  Acting(S::Idle, A::None, nullptr);
  Frames(1);
  EXPECT_EQ(solver->rightHandEffector.target.get(), nullptr);
}

// The grab is tested while a switch use with a valid target of its own is running. The two compete
// for the right hand, and the grab must win it.
TEST_F(HandReachTest, TheShoulderGrabAndAHandcuffReleaseComeFirst) {
  engine::Transform* grab = Point("Grab", {0.3f, 1.4f, 0.2f});
  player.control->activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab;
  player.control->activeTorsoUniqueAnimIKTarget = grab;
  Obj_Properties_Class* lever = Object("Switch", {1, 1, 0});
  lever->switchProperties.handIKTarget = Point("Lever", {1, 1.2f, 0});
  Acting(S::UsingSwitch, A::None, lever);
  ik->HandIKUpdate();
  EXPECT_EQ(solver->rightHandEffector.target.get(), grab);
  EXPECT_EQ(solver->rightHandEffector.positionWeight, kHandWeight);
  EXPECT_EQ(solver->rightHandEffector.rotationWeight, kHandWeight);
  // Cleared before the handcuff cases because the grab takes precedence and would otherwise hold
  // the right hand through them.
  player.control->activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;

  // The wife in cuffs: both hands by the animator's own goals.
  Obj_Properties_Class* cuffs = Object("Handcuffs", {0.5f, 1.f, 0.5f});
  // The two hands get different sources. The left is expected at this offset point, the right at
  // the cuffs' own position (0.5, 1, 0.5) and not at their snap centre, which Object() put at y
  // 1.5.
  cuffs->pickUpProperties.boneHandLeftSnapOffset = Point("CuffsLeft", {0.45f, 1.f, 0.5f});
  wife.body->currentHandcuffs = cuffs;
  // A reach needs two things at once: a clip that releases somebody else, standing or on the
  // floor, and a wife who is still cuffed. The remaining rows each break one of them.
  const struct {
    A anim;
    bool handcuffed, reached;
  } cases[] = {{A::HandcuffReleaseOtherStanding, true, true},
               {A::HandcuffReleaseOtherFloor, true, true},
               {A::HandcuffReleaseOtherStanding, false, false},
               {A::HandcuffReleaseSelfStanding, true, false},
               {A::HandcuffReleaseSelfFloor, true, false},
               {A::None, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.anim) << " " << c.handcuffed);
    wife.body->isHandcuffed->state = c.handcuffed;
    // The state is the same in all rows, so the clip and the cuffed flag alone make the
    // difference.
    Doing(player, S::HandcuffReleasing, c.anim);
    // The wife is passed as the secondary object, since it is her cuffs that the hands reach for.
    player.actions->activeAction->secondaryObject = wife.transform();
    ik->HandIKUpdate();
    const float expected = c.reached ? kHandWeight : 0.f;
    EXPECT_EQ(player.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), expected);
    EXPECT_EQ(player.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), expected);
    if (c.reached) {
      EXPECT_EQ(player.animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(0.45f, 1.f, 0.5f));
      EXPECT_EQ(player.animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(0.5f, 1.f, 0.5f));
    }
  }
}

TEST_F(HandReachTest, SwitchesDoorsAndBoltLocksTakeTheHandTheirSideNeeds) {
  Obj_Properties_Class* lever = Object("Switch", {1, 1, 0});
  lever->switchProperties.handIKTarget = Point("Lever", {1, 1.2f, 0});
  Obj_Properties_Class* door = Object("Door", {0, 1, 1});
  // A reference, not a copy: the loops below change the active handle and the key flag on the live
  // door through it.
  auto& d = door->doorProperties;
  d.handleEntryIKLeftHand = Point("EntryLeft", {-0.1f, 1, 1});
  d.handleEntryIKRightHand = Point("EntryRight", {0.1f, 1, 1});
  d.handleExitIKLeftHand = Point("ExitLeft", {-0.1f, 1, 1.1f});
  d.handleExitIKRightHand = Point("ExitRight", {0.1f, 1, 1.1f});
  // For a plain door the active handle picks the hand, whatever the mirror flag says. A mirrored
  // cuffed clip needs both hands: although the entry right handle is active, the right hand goes
  // to the exit left point and the left hand to the exit right one. The same cuffed clip
  // unmirrored goes back to one hand on the active handle. For a switch, mirroring moves the
  // single target from the right hand to the left.
  const struct {
    const char* name;
    S state;
    A anim;
    Obj_Properties_Class* object;
    engine::Transform* handle;
    bool mirror;
    engine::Transform* right;
    engine::Transform* left;
  } cases[] = {
      {"switch", S::UsingSwitch, A::None, lever, nullptr, false, lever->switchProperties.handIKTarget.get(), nullptr},
      {"mirrored switch", S::UsingSwitch, A::None, lever, nullptr, true, nullptr, lever->switchProperties.handIKTarget.get()},
      {"right handle", S::UsingDoor, A::DoorOpenIn, door, d.handleEntryIKRightHand.get(), false, d.handleEntryIKRightHand.get(), nullptr},
      {"left entry handle", S::UsingDoor, A::DoorOpenIn, door, d.handleEntryIKLeftHand.get(), false, nullptr, d.handleEntryIKLeftHand.get()},
      {"left exit handle", S::UsingDoor, A::DoorOpenIn, door, d.handleExitIKLeftHand.get(), true, nullptr, d.handleExitIKLeftHand.get()},
      {"cuffed, mirrored", S::UsingDoor, A::DoorCloseIn_Handcuffed, door, d.handleEntryIKRightHand.get(), true,
       d.handleExitIKLeftHand.get(), d.handleExitIKRightHand.get()},
      {"cuffed", S::UsingDoor, A::DoorCloseIn_Handcuffed, door, d.handleEntryIKRightHand.get(), false,
       d.handleEntryIKRightHand.get(), nullptr},
      {"no active handle", S::UsingDoor, A::DoorOpenIn, door, nullptr, false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set per row because the handle is state of the door, not of the action. With null here the
    // door use is still running, but neither hand gets a target or a weight.
    d.activeHandleIK = c.handle;
    player.animator->SetBool("Mirror", c.mirror);
    Acting(c.state, c.anim, c.object);
    ik->HandIKUpdate();
    EXPECT_EQ(solver->rightHandEffector.target.get(), c.right);
    EXPECT_EQ(solver->leftHandEffector.target.get(), c.left);
    // Weight is checked with the target on both sides. A weight left on a hand without a target
    // would still pull it, and a target without weight would do nothing.
    EXPECT_EQ(solver->rightHandEffector.positionWeight, c.right ? kHandWeight : 0.f);
    EXPECT_EQ(solver->leftHandEffector.positionWeight, c.left ? kHandWeight : 0.f);
  }
  // The flag stays on the animator until it is set again, so it is put back here to keep the bolt
  // lock cases independent of the order of the rows above.
  player.animator->SetBool("Mirror", false);

  // A bolt lock: the left hand with a key, the right without, by the animator's goals.
  Obj_Properties_Class* lock = Object("BoltLock", {0.3f, 1.3f, 1});
  // The lock has no key flag of its own. Whether a key is used is read through its parent door,
  // which is why the loop changes d.usesKey and not the lock.
  lock->boltLockProperties.parentDoorProperties = door;
  for (bool key : {true, false}) {
    SCOPED_TRACE(key);
    d.usesKey = key;
    Acting(S::UsingBoltLock, A::None, lock);
    ik->HandIKUpdate();
    const AvatarIKGoal hand = key ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
    const AvatarIKGoal other = key ? AvatarIKGoal::RightHand : AvatarIKGoal::LeftHand;
    EXPECT_EQ(player.animator->GetIKPositionWeight(hand), kHandWeight);
    // These goals hold a copied position, not a transform to follow as the solver's effectors do,
    // so coordinates are compared here: the snap centre at (0.3, 1.8, 1).
    EXPECT_EQ(player.animator->GetIKPosition(hand), lock->basicProperties.objSnapCenter->position());
    EXPECT_EQ(player.animator->GetIKPositionWeight(other), 0.f);
  }
  // A lock without its snap centre gives the hands nothing to reach for.
  lock->basicProperties.objSnapCenter = nullptr;
  // The keyless bolt lock from the loop's last turn is still running. The right hand had a weight
  // a moment ago, so both zeros also show that the reset comes before the missing centre ends the
  // reach.
  ik->HandIKUpdate();
  EXPECT_EQ(player.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f);
  EXPECT_EQ(player.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.f);
}

TEST_F(HandReachTest, TheDropSurfacePointIsBesideTheCentreTowardsTheActor) {
  const Vector3 centre{1.f, 0.8f, 0.f};  // the actor stands at the origin
  // The sideways distance depends on the model's hand: wrist to index knuckle, plus 0.04. It is
  // measured on the rig, so a different skeleton changes the expected value along with the result.
  const float reach = Vector3::Distance(player.body->boneRightIndexProximal->position(), player.body->boneRightHand->position()) +
                      0.04f;
  // There are three lifts: 0.1 for a pick-up or drop, 0.25 for other uses of a surface, and 0.17
  // for the couch side-table clips, which go straight above the centre. The
  // DrinkWater_Sit_CouchLeft_DropSideTable clip is listed twice because it gets the side-table
  // treatment only when the caller asks for a pick-up or drop. With the centre at y 0.8 it gives
  // 0.97 in that case, and 1.05 beside the centre in the other.
  const struct {
    S state;
    A anim;
    bool pickUpOrDrop;
    float up;
    bool beside;
  } cases[] = {
      {S::PickingObject, A::None, true, 0.1f, true},
      {S::GenericAction, A::UsePillsStandingDropSurface, false, 0.25f, true},
      {S::PickingObject, A::PickUpObject_Couch_SideTable, true, 0.17f, false},
      {S::DroppingObject, A::Drop_SitCouch_SideTable, true, 0.17f, false},
      {S::GenericAction, A::DrinkWater_Sit_CouchLeft_DropSideTable, true, 0.17f, false},
      {S::GenericAction, A::DrinkWater_Sit_CouchLeft_DropSideTable, false, 0.25f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.anim) << " " << c.pickUpOrDrop);
    // The action has to be set first, because the point depends on the running clip as well as on
    // the two arguments.
    Doing(player, c.state, c.anim);
    const Vector3 p = ik->DropSurfaceHandPoint(centre, c.pickUpOrDrop);
    EXPECT_NEAR(p.y, centre.y + c.up, 1e-5f);
    if (!c.beside) {
      EXPECT_NEAR(Horizontal(p, centre), 0.f, 1e-6f);
      continue;
    }
    EXPECT_NEAR(Horizontal(p, centre), reach, 1e-5f);
    // 60 degrees off the line to the actor, turned the negative way about the vertical.
    const Vector3 toActor{-1, 0, 0};
    Vector3 side = p - centre;
    // The lift is taken out before the angle is measured. Left in, it would tilt the vector and
    // the angle would no longer be 60 degrees.
    side.y = 0.f;
    EXPECT_NEAR(Vector3::Angle(toActor, side), 60.f, 0.01f);
    // Angle() has no sign, so 60 degrees would fit either side of the line. The sign of the cross
    // product settles it: towards the actor is (-1, 0, 0), so the point lies at about (-0.5, 0,
    // -0.87) times the reach from the centre, on the negative Z side.
    EXPECT_LT(Vector3::Cross(toActor, side).y, 0.f);
  }
}

TEST_F(HandReachTest, ARadioOrDropSurfacePointIsLatchedOnTheFirstFrame) {
  Obj_Properties_Class* radio = Object("Radio", {1, 1, 1});
  Obj_Properties_Class* mug = Object("Mug", {0.5f, 0.9f, 0.8f});
  Obj_Properties_Class* knifeSwitch = Object("FuseBox", {0, 1, 1});
  knifeSwitch->switchProperties.handIKTarget = Point("Knife", {0.1f, 1.2f, 1});
  // `moved` is the transform each reach is taken from. Shifting it after the first pass is what
  // tells a latched point from one that is read again each frame.
  const struct {
    const char* name;
    A anim;
    Obj_Properties_Class* selected;
    Obj_Properties_Class* secondary;
    engine::Transform* moved;
  } cases[] = {
      {"radio", A::UseRadio, radio, nullptr, radio->basicProperties.objSnapCenter.get()},
      {"pills", A::UsePillsStandingDropSurface, nullptr, mug, mug->basicProperties.objSnapCenter.get()},
      {"plant", A::WaterPlant, nullptr, mug, mug->basicProperties.objSnapCenter.get()},
      {"knife switch", A::UseKnifeSwitch_02, nullptr, knifeSwitch, knifeSwitch->switchProperties.handIKTarget.get()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Acting(S::Idle, A::None, nullptr);
    ik->HandIKUpdate();  // a frame of something else ends the last latch
    Acting(S::GenericAction, c.anim, c.selected, c.secondary);
    // Worked out after Acting, since the surface point depends on the clip, and before the pass
    // that latches it. The radio and the knife switch are reached at the transform itself; pills
    // and plant use the point beside the surface with the 0.25 lift.
    const Vector3 first = c.anim == A::UseRadio || c.secondary == knifeSwitch
                              ? c.moved->position()
                              : ik->DropSurfaceHandPoint(c.moved->position(), false);
    ik->HandIKUpdate();
    EXPECT_EQ(ik->IKTargetPos, first);
    EXPECT_EQ(solver->rightHandEffector.position, first);
    EXPECT_EQ(solver->rightHandEffector.positionWeight, kHandWeight);
    c.moved->SetPosition(c.moved->position() + Vector3{0.3f, 0, 0});
    ik->HandIKUpdate();
    EXPECT_EQ(solver->rightHandEffector.position, first) << "held where it was taken";
    // The mug serves both the pills and the plant row, so it is moved back to let each start from
    // the same place.
    c.moved->SetPosition(c.moved->position() - Vector3{0.3f, 0, 0});
  }
}

TEST_F(HandReachTest, DropSlotsAreReachedButNotInAnInventoryOrAnActorsSlot) {
  auto* story = engine::GameObject::Create("WifeStory")->AddComponent<Story_Wife>();
  // The talk row has no selected object. The wife's glass is made known through her story instead,
  // so that there is a glass to go with that talk.
  hub->storyWife = story;
  Obj_Properties_Class* glass = Object("Glass", {0.4f, 0.9f, 0.4f});
  Obj_Properties_Class* spoon = Object("Spoon", {0.4f, 0.9f, 0.4f});
  // The ID alone sets the spoon and the candle apart from the glass, as all three stand in the
  // same place. These two are put exactly on the slot, without the lift or the step to the side.
  spoon->baseDescription.objectID = ObjectID::Spoon;
  Obj_Properties_Class* candle = Object("Candle", {0.4f, 0.9f, 0.4f});
  candle->baseDescription.objectID = ObjectID::Candle;
  story->selectedGlassWaterObj = glass;
  engine::Transform* slot = Point("Slot", {0.6f, 0.75f, 0.2f});
  slot->gameObject().SetTag("Slot_Object");
  engine::Transform* actorSlot = Point("ActorSlot", {0.6f, 0.75f, 0.2f});
  actorSlot->gameObject().SetTag("Slot_Actor");
  // Three rows share this point, taken before any of them runs, so their clips must all give the
  // ordinary lift: 0.75 + 0.1 = 0.85, beside the slot. The wife's glass in a talk goes straight
  // above the slot instead, at 0.75 + 0.17 = 0.92.
  const Vector3 handPoint = ik->DropSurfaceHandPoint(slot->position(), true);
  // The rows that aren't reached differ from the plain pick-up or drop in one thing each: the
  // object's parent type, the slot's tag or the missing slot. The actor's slot even stands at the
  // same position, so its tag must be what rules it out.
  const struct {
    const char* name;
    S state;
    A anim;
    Obj_Properties_Class* object;
    engine::Transform* slot;
    bool inInventory;
    bool reached;
    Vector3 at;
  } cases[] = {
      {"pick up", S::PickingObject, A::None, glass, slot, false, true, handPoint},
      {"drop", S::DroppingObject, A::None, glass, slot, false, true, handPoint},
      {"spoon", S::DroppingObject, A::None, spoon, slot, false, true, slot->position()},
      {"candle", S::PickingObject, A::None, candle, slot, false, true, slot->position()},
      {"the wife's glass in a talk", S::InDialog, A::GetMug_DrinkWater_CouchLeft, nullptr, slot, false, true,
       slot->position() + Vector3{0, 0.17f, 0}},
      {"drink at the table", S::GenericAction, A::DrinkWater_SitTable_DropSurface, glass, slot, false, true, handPoint},
      {"in an inventory", S::PickingObject, A::None, glass, slot, true, false, {}},
      {"an actor's slot", S::DroppingObject, A::None, glass, actorSlot, false, false, {}},
      {"no slot", S::DroppingObject, A::None, glass, nullptr, false, false, {}},
      {"another talk", S::InDialog, A::None, nullptr, slot, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Acting(c.state, c.anim, c.object);
    player.actions->selectedDropSlot = c.slot;
    // A row without an object uses the glass here, so the parent type is still written for the
    // object that row is about and isn't left over from the row before.
    Obj_Properties_Class* held = c.object ? c.object : glass;
    held->pickUpProperties.currentParentType =
        c.inInventory ? Obj_Properties_Class::PickUpParent::ActorUI : Obj_Properties_Class::PickUpParent::DropSurface;
    ik->HandIKUpdate();
    EXPECT_EQ(solver->rightHandEffector.positionWeight, c.reached ? kHandWeight : 0.f);
    // The rows that aren't reached carry an empty point, so a position is compared only where a
    // reach is expected.
    if (c.reached) {
      EXPECT_LT((solver->rightHandEffector.position - c.at).magnitude(), 1e-5f);
    }
  }
}

// Drives the head tracking by hand. CalcHeadLookTarget proposes a target, and
// UpdateNewHeadTracking decides over a number of frames whether and how far the head follows, so
// most tests here run many frames before they check anything.
class HeadLookTest : public IKRigTest {
 protected:
  void SetUp() override {
    IKRigTest::SetUp();
    hub->actorPlayerProperties = player.body;
    head = player.body->boneHead.get();
    ASSERT_NE(head, nullptr);
    // Taken before any tracking has touched the bone. It stands for the authored pose in HeadFrame
    // and is the zero from which the swing is measured.
    restHead = head->localRotation();
  }
  engine::Transform* Thing(const std::string& name, const Vector3& at, const std::string& tag) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetTag(tag);
    o->transform().SetPosition(at);
    return &o->transform();
  }
  Obj_Properties_Class* Object(const std::string& name, const Vector3& at, bool door = false) {
    engine::Transform* t = Thing(name, at, "Object");
    engine::LogCapture quiet;
    auto* o = t->gameObject().AddComponent<Obj_Properties_Class>();
    // A door carries the same "Object" tag as a lamp, so its class is the one thing that keeps the
    // head from looking at it while the actor waits.
    if (door) o->objectClass = Obj_Properties_Class::objectClassList::Door;
    engine::GameObject* snap = engine::GameObject::Create(name + "_Snap");
    snap->transform().SetParent(t, false);
    // A local position under the object: the centre stays 0.4 above it, a point clearly different
    // from the object's own origin.
    snap->transform().SetLocalPosition({0, 0.4f, 0});
    o->basicProperties.objSnapCenter = &snap->transform();
    return o;
  }
  // One frame of the head: the animation puts the authored pose back first.
  void HeadFrame(const HeadLookTarget& candidate) {
    // Without this, each frame would start from the head as the last frame turned it, and the look
    // would build up on itself instead of being laid over the animation.
    head->SetLocalRotation(restHead);
    // The controller is switched off, so its clock has to be moved on here. If it stood still, a
    // target could not be held long enough to count and no blend would advance.
    ik->ikTime += kStep;
    ik->UpdateNewHeadTracking(candidate);
  }
  // The bone's own axes need not match the face, so the fix-up is applied first, on the right-hand
  // side, to find where the face points.
  Vector3 HeadForward() const { return (head->rotation() * IKController::LocalHeadFixup()) * Vector3::forward; }
  // Built from the parent and the stored rest rotation and not from the head's present rotation,
  // so it gives the same direction before and after tracking has turned the head.
  Vector3 RestForward() const {
    return (head->parent()->rotation() * restHead * IKController::LocalHeadFixup()) * Vector3::forward;
  }

  engine::Transform* head = nullptr;
  Quaternion restHead;
};

TEST_F(HeadLookTest, EachActionGivesItsOwnLookTarget) {
  Obj_Properties_Class* lamp = Object("Lamp", {1, 1, 2});
  Obj_Properties_Class* door = Object("Door", {-1, 1, 2}, true);
  // The two floor points differ in distance from the actor at the origin: about 0.36 for the near
  // one and 1.5 for the far one. The near one is under his feet and gives no look.
  engine::Transform* floorNear = Thing("FloorNear", {0.2f, 0, 0.3f}, "Floor");
  engine::Transform* floorFar = Thing("FloorFar", {0.2f, 0, 1.5f}, "Floor");
  engine::Transform* trigger = Thing("Trigger", {0, 0, 2}, "Trigger");
  engine::Transform* chair = Thing("Chair", {0, 0, 2}, "Untagged");
  engine::Transform* wifeHead = Thing("Head", {0, 1.6f, 2}, "Bone");
  // Replaces her head bone with a separate object, so a look at her face can't be confused with
  // one at her root.
  wife.body->boneHead = wifeHead;
  wife.transform()->gameObject().SetTag("Character");
  engine::Transform* marker = player.actions->goToMarker->goToTransform.get();
  auto& match = player.match->matchTargetRequest;
  // A walking look needs the middle of the match and enough path: at 0.5 with 1 left he looks at
  // the marker, while 0.15, 0.95 or only 0.4 of path give nothing. Objects are looked at by their
  // snap centre, people by the head, and other things by their own transform. Height is ignored
  // for the marker and the floor, which would otherwise pull the gaze down.
  const struct {
    const char* name;
    S state;
    A anim;
    engine::Transform* selected;
    float matchTime, pathLeft;
    engine::Transform* expected;
    bool ignoreHeight;
  } cases[] = {
      {"walking", S::GoingTo, A::None, nullptr, 0.5f, 1.f, marker, true},
      {"walking, just started", S::GoingTo, A::None, nullptr, 0.15f, 1.f, nullptr, false},
      {"walking, nearly there", S::GoingTo, A::None, nullptr, 0.95f, 1.f, nullptr, false},
      {"walking, little path left", S::GoingTo, A::None, nullptr, 0.5f, 0.4f, nullptr, false},
      {"waiting for an object", S::Waiting, A::None, &lamp->transform(), 0, 0, lamp->basicProperties.objSnapCenter.get(), false},
      {"waiting at a door", S::Waiting, A::None, &door->transform(), 0, 0, nullptr, false},
      {"waiting for the wife", S::Waiting, A::None, wife.transform(), 0, 0, wifeHead, false},
      {"waiting by a chair", S::Waiting, A::None, chair, 0, 0, chair, false},
      {"a switch", S::UsingSwitch, A::None, &lamp->transform(), 0, 0, lamp->basicProperties.objSnapCenter.get(), false},
      {"the wife says hi", S::GenericAction, A::Reaction_WifeSaysHi_DoorFrame_03, nullptr, 0, 0, head, false},
      {"aligning to near floor", S::AligningToTarget, A::None, floorNear, 0, 0, nullptr, false},
      {"aligning to far floor", S::AligningToTarget, A::None, floorFar, 0, 0, floorFar, true},
      {"a line to the wife", S::SayingLine, A::None, wife.transform(), 0, 0, wifeHead, false},
      {"a line to an object", S::SayingLine, A::None, &lamp->transform(), 0, 0, lamp->basicProperties.objSnapCenter.get(), false},
      {"a line at a trigger", S::SayingLine, A::None, trigger, 0, 0, nullptr, false},
      {"a line to himself", S::SayingLine, A::None, player.transform(), 0, 0, nullptr, false},
      {"nothing to do", S::Idle, A::None, nullptr, 0, 0, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doing(player, c.state, c.anim);
    player.actions->activeAction->selectedObject = c.selected;
    // With a duration of 1 the match time in the table is also the fraction of the match that has
    // passed.
    match.interpolationDuration = 1.f;
    match.currentLerpTime = c.matchTime;
    player.actions->remainingPathDistanceToGoToTransform = c.pathLeft;
    const HeadLookTarget t = ik->CalcHeadLookTarget();
    EXPECT_EQ(t.xf.get(), c.expected);
    if (c.expected) {
      // Compared only when there is a target, since the flag has no meaning without one.
      EXPECT_EQ(t.ignoreHeight, c.ignoreHeight);
    }
  }

  // In a talk: the partner's face.
  auto* talk = player.object->AddComponent<Dialog_Interactions>();
  Doing(player, S::InDialog);
  player.actions->currentConversation = std::make_shared<ActorConversation>();
  player.actions->currentConversation->currentDialogInteractions = talk;
  player.actions->currentDialogPartner = wife.transform();
  EXPECT_EQ(ik->CalcHeadLookTarget().xf.get(), wifeHead);
  // The talk and the partner stay as they were, so the flag alone takes the look away. It is
  // cleared again so that the checks below start from a valid look at the wife's face.
  talk->isAnimatedScript = true;
  EXPECT_TRUE(ik->CalcHeadLookTarget().IsNone()) << "an animated script plays its own looks";
  talk->isAnimatedScript = false;

  // Never out cold or on the floor.
  player.body->isUnconscious->state = true;
  // The talk would still give the wife's face, so each empty result from here on comes from the
  // one condition changed just before it. Each is put back before the next is tried.
  EXPECT_TRUE(ik->CalcHeadLookTarget().IsNone());
  player.body->isUnconscious->state = false;
  player.body->currentPlayerState = PlayerStates::OnTheFloor;
  EXPECT_TRUE(ik->CalcHeadLookTarget().IsNone());
  player.body->currentPlayerState = PlayerStates::Standing;
  ik->enableHeadIK = false;
  EXPECT_TRUE(ik->CalcHeadLookTarget().IsNone());
}

TEST_F(HeadLookTest, AFlickeringTargetDoesNotMoveTheHeadAndAHeldOneIsFollowed) {
  engine::Transform* one = Thing("One", head->position() + Vector3{-2, 0, 2}, "Untagged");
  engine::Transform* other = Thing("Other", head->position() + Vector3{2, 0, 2}, "Untagged");
  // Taken before the first frame, as the pose that the head has to keep for as long as neither
  // target is accepted.
  const Quaternion animated = head->rotation();
  // The targets change every second frame: 0 and 1 show one, 2 and 3 the other. Each change must
  // restart the wait, otherwise the times would add up and a target would be accepted.
  for (int i = 0; i < 12; ++i) {
    HeadFrame({i % 4 < 2 ? one : other});  // 0.1 s each way, never held long enough
    EXPECT_TRUE(ik->htTarget.IsNone()) << i;
    EXPECT_LT(Quaternion::Angle(head->rotation(), animated), 0.01f) << i;
  }
  for (int i = 0; i < 40; ++i) HeadFrame({other});
  EXPECT_EQ(ik->htTarget.xf.get(), other);
  // Inside the neck's swing: the head faces it.
  const Vector3 to = other->position() - head->position();
  // An offset of (2, 0, 2) is 45 degrees off the Z axis, just under the 50-degree limit in the
  // next test, so nothing is cut off and the head can face the target fully.
  EXPECT_NEAR(Vector3::Angle(HeadForward(), to), 0.f, 1.f);
}

TEST_F(HeadLookTest, TheSwingIsLimitedAndATargetBehindLeavesTheAnimatedForward) {
  const Vector3 f = RestForward();
  // Up to 50 degrees the head follows fully, and from there to 80 it stays at 50. Beyond 80 the
  // look fades by a smoothstep over 90 degrees: 125 gives half of 50, that is 25, while at 175 the
  // ratio 95 / 90 is over 1 and is held at 1, which leaves 0.
  const struct {
    float degrees;
    float expected;
  } cases[] = {
      {30.f, 30.f},
      {70.f, 50.f},
      {80.f, 50.f},
      {125.f, 50.f * (1.f - 0.5f)},  // (125 - 80) / 90 = 0.5: smoothstep 0.5
      {175.f, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    const Vector3 dir = Quaternion::AngleAxis(c.degrees, Vector3::up) * f;
    engine::Transform* target = Thing("Target", head->position() + dir * 2.f, "Untagged");
    // Enough frames for the target to be accepted and the blend to finish. The look also has to
    // get over the previous row, as the same controller is used throughout.
    for (int i = 0; i < 80; ++i) HeadFrame({target});
    EXPECT_NEAR(Vector3::Angle(HeadForward(), f), c.expected, 1.f);
    engine::DestroyImmediate(&target->gameObject());
  }
}

TEST_F(HeadLookTest, ATargetAtTheHeadCountsAsNoneAndTheLookBlendsOutAfterATarget) {
  // About 0.14 away across and half a unit below the head. So close to the neck, a small movement
  // would swing the look direction wildly.
  engine::Transform* close = Thing("Close", head->position() + Vector3{0.1f, -0.5f, 0.1f}, "Untagged");
  for (int i = 0; i < 5; ++i) HeadFrame({close});
  EXPECT_TRUE(ik->htTarget.IsNone());

  // 40 degrees is below the swing limit, so the head reaches the target fully and the blend-out
  // starts from a known angle.
  engine::Transform* target = Thing("Target", head->position() + Quaternion::AngleAxis(40, Vector3::up) * RestForward() * 2.f, "Untagged");
  for (int i = 0; i < 40; ++i) HeadFrame({target});
  // An assertion, because the way back proves nothing if the head never turned in the first place.
  ASSERT_NEAR(Vector3::Angle(HeadForward(), RestForward()), 40.f, 1.f);
  // Let go: the head comes back over the 0.65 s blend and is then left to the animation.
  float last = 40.f;
  for (int i = 0; i < 30; ++i) {
    HeadFrame({});
    const float now = Vector3::Angle(HeadForward(), RestForward());
    // The angle may not grow from one frame to the next, apart from rounding. That rules out a
    // jump or an overshoot on the way back, which the final check alone would miss.
    EXPECT_LE(now, last + 0.01f) << i;
    last = now;
  }
  EXPECT_LT(last, 0.5f);
}

TEST_F(HeadLookTest, TheHeadNodsOnlyWhileThisActorTalksToAFace) {
  // The face is straight ahead of the resting head, so looking at it takes almost no turn. An
  // angle measured later between the gaze and the face therefore comes from the nod.
  engine::Transform* wifeHead = Thing("Head", head->position() + RestForward() * 1.5f, "Bone");
  wife.body->boneHead = wifeHead;
  auto* talk = player.object->AddComponent<Dialog_Interactions>();
  Doing(player, S::InDialog);
  player.actions->currentConversation = std::make_shared<ActorConversation>();
  player.actions->currentConversation->currentDialogInteractions = talk;
  player.actions->currentDialogPartner = wife.transform();
  talk->allowIKHeadNodding = true;
  // A line is present in every row, so its absence can't explain a missing nod.
  talk->activeDisplayDialogLine = std::make_shared<DisplayDialogLine>();
  // The nodding row comes first on purpose for the rows after it: they start with the weight
  // already up, and so also show that it falls back to 0.
  const struct {
    const char* name;
    Manager::Actors talking;
    bool allowed;
    bool nods;
  } cases[] = {{"he talks", Manager::Actors::Player, true, true},
               {"she talks", Manager::Actors::Wife, true, false},
               {"no nodding in this talk", Manager::Actors::Player, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    talk->currentTalkingActor = c.talking;
    talk->allowIKHeadNodding = c.allowed;
    for (int i = 0; i < 60; ++i) HeadFrame(ik->CalcHeadLookTarget());
    // The face is still the target in the rows without a nod, so a zero weight there isn't caused
    // by a lost look.
    ASSERT_EQ(ik->htTarget.xf.get(), wifeHead);
    if (c.nods) {
      EXPECT_GT(ik->nodWeight, 0.9f);
      // A nod swings to and fro and may pass through zero in any single frame, so the largest
      // angle over 40 frames is what counts.
      float most = 0.f;
      for (int i = 0; i < 40; ++i) {
        HeadFrame(ik->CalcHeadLookTarget());
        most = std::max(most, Vector3::Angle(HeadForward(), wifeHead->position() - head->position()));
      }
      EXPECT_GT(most, 1.f) << "the nod tips the head off the face";
      // The nod may tip the head by at most 30 degrees, scaled by its weight, with one degree of
      // slack. A weight of 0.95 allows 29.5.
      EXPECT_LE(most, 30.f * ik->nodWeight + 1.f);
    } else {
      EXPECT_EQ(ik->nodWeight, 0.f);
    }
  }
}

}  // namespace
}  // namespace animtest
