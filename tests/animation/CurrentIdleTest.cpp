// The idle a forced return picks when none is asked for: by the action being
// left, the seat and its side, what the idle actor does, and the posture.
#include <gtest/gtest.h>

#include "AnimControlFixture.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace animtest {
namespace {

using Idle = ReturnToIdleStates;
using S = PlayerActions;
using SitType = Obj_Properties_Class::SitType;
using PS = PlayerStates;
using PD = PlayerStateDetails;
using engine::LogLevel;

// Each test poses the wife through her action, body state, seat and animator, then asks for the
// idle. The pose persists between queries in a test, so a case inherits whatever it does not set
// again.
class CurrentIdleTest : public AnimControlTest {
 protected:
  void SetUp() override {
    AnimControlTest::SetUp();
    // Lives until SetUp returns, so it also covers the frame run at the end.
    engine::LogCapture quiet;  // objects without their scene parts
    seatObject = engine::GameObject::Create("Seat");
    seat = seatObject->AddComponent<Obj_Properties_Class>();
    spoon = engine::GameObject::Create("SpoonTrigger");
    seat->sitProperties.spoonTrigger = &spoon->transform();
    // The order fixes the indices that Seat relies on: pivot 0 is the left side and pivot 1 the
    // right.
    for (const char* side : {"TriggerLeftSide", "TriggerRightSide"}) {
      Obj_Properties_Class::sitPivotProperties pivot;
      pivot.objPivot = &engine::GameObject::Create(side)->transform();
      seat->sitProperties.sitPivotList.push_back(pivot);
    }
    usedObject = engine::GameObject::Create("Used")->AddComponent<Obj_Properties_Class>();
    // Runs a frame so that the new components have been through one before a test poses them.
    Frames(1);
  }

  // Seated (or not) on that side of a seat of that kind.
  void Seat(SitType type, bool right) {
    // Writes both pivots on every call, so the wife occupies exactly one side and a former side is
    // cleared. With SitType::None the seat object is taken from her actions, but the pivots are
    // still written.
    seat->sitProperties.type = type;
    wife.actions->currentSitObject = type == SitType::None ? nullptr : seat;
    seat->sitProperties.sitPivotList[0].currentUser = right ? nullptr : wife.transform();
    seat->sitProperties.sitPivotList[1].currentUser = right ? wife.transform() : nullptr;
  }

  // Asks afresh on each call, so a test can change one field and query again.
  Idle Current() { return wife.control->GetCurrentIdleState(); }

  engine::GameObject* seatObject = nullptr;
  Obj_Properties_Class* seat = nullptr;
  engine::GameObject* spoon = nullptr;
  Obj_Properties_Class* usedObject = nullptr;
};

TEST_F(CurrentIdleTest, SittingDownGoesToTheSeatsIdleBySide) {
  // Side matters for the bed and the unstressed couch. The stressed couch row has her on the right
  // and still expects the stressed idle, so stress outranks the side. Without a seat the result is
  // the standing idle.
  const struct {
    SitType type;
    bool right, stressed;
    Idle expected;
  } cases[] = {
      {SitType::Bed, true, false, Idle::LayDownRight_Idle},     {SitType::Bed, false, false, Idle::LayDownLeft_Idle},
      {SitType::Table, true, false, Idle::SitTable_Idle},       {SitType::Couch, true, true, Idle::SitCouchStressed_Idle},
      {SitType::Couch, true, false, Idle::SitCouchRight_Idle},  {SitType::Couch, false, false, Idle::SitCouchLeft_Idle},
      {SitType::Chair, true, false, Idle::SitChair_Idle},       {SitType::None, false, false, Idle::Main_Idle},
  };
  Doing(wife, S::SittingDown);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.right);
    Seat(c.type, c.right);
    // Written for every row; otherwise the stressed row would carry over into the plain couch rows
    // after it.
    wife.actions->activeSitDownCouchStressed = c.stressed;
    EXPECT_EQ(Current(), c.expected);
  }
}

// Three steps share one action, StandingUp: on the floor with handcuffs, on the floor without
// them, and from a seat. Only the second one logs an error, and it still returns a usable idle.
TEST_F(CurrentIdleTest, StandingUpFromTheFloorNeedsHandcuffs) {
  Doing(wife, S::StandingUp);
  wife.body->currentPlayerState = PS::OnTheFloor;
  wife.body->isHandcuffed->state = true;
  EXPECT_EQ(Current(), Idle::OnTheFloor_Handcuffed_Idle);

  wife.body->isHandcuffed->state = false;
  // Opened after the handcuffed query, so the list compared below holds the message of the next
  // query alone.
  engine::LogCapture log;
  EXPECT_EQ(Current(), Idle::Main_Idle);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "ForceReturnToCurrentIdle(ACTOR_WIFE): Actor is standing up from floor BUT is NOT "
                              "handcuffed! He should be attacking the actor that is blocking him!"});
  // Drops the expected error so that the final check speaks for the seated case only. That check
  // uses Entries, which would also show messages that are not errors.
  log.Clear();
  wife.body->currentPlayerState = PS::SittingDown;
  EXPECT_EQ(Current(), Idle::Main_Idle);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CurrentIdleTest, AnIdleActorReturnsByWhatItIsDoing) {
  Doing(wife, S::Idle);
  // Eating: the spoon goes back to the table, or stays in hand when its anchor holds it.
  wife.actions->currentPlayerIdle = PlayerActionIdles::Eating;
  // An eating actor's idle depends on the seat's spoonTrigger, so the seat must be in place first.
  // The trigger has no child yet, which gives the table variant.
  Seat(SitType::Table, false);
  EXPECT_EQ(Current(), Idle::SitTable_EatingToIdle_Table);
  // Giving the trigger a child is the one change between the two queries, and it switches the
  // result to the inventory variant.
  engine::GameObject::Create("Spoon")->transform().SetParent(&spoon->transform());
  EXPECT_EQ(Current(), Idle::SitTable_EatingToIdle_Inventory);

  // Observing an object: by the observe idle the body rests in.
  wife.actions->currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
  // The seat is still the table from the eating step, yet each row expects the idle named by the
  // animator's state. So the chair row gives SitChair_Idle although currentSitObject is a table.
  const struct {
    const char* state;
    Idle expected;
  } observes[] = {
      {"Base Layer.ObservePickUp.Observe_Chair_Idle", Idle::SitChair_Idle},
      {"Base Layer.ObservePickUp.ObserveSitTable_Idle", Idle::SitTable_Idle},
      {"Base Layer.ObservePickUp.Observe_CouchLeft_Idle", Idle::SitCouchLeft_Idle},
      {"Base Layer.ObservePickUp.Observe_CouchRight_Idle", Idle::SitCouchRight_Idle},
      {"Base Layer.ObservePickUp.ObserveStand_Idle", Idle::Main_Idle},
  };
  for (const auto& o : observes) {
    SCOPED_TRACE(o.state);
    Rest(wife, o.state);
    EXPECT_EQ(Current(), o.expected);
  }
  // During a cross-fade the state it heads to counts.
  wife.animator->CrossFadeInFixedTime(Hash("Base Layer.ObservePickUp.Observe_Chair_Idle"), 0.5f, 0);
  // One step is enough to enter the half-second fade but not to finish it. The body is leaving
  // ObserveStand_Idle, the last row's state, which alone would give Main_Idle; getting the chair
  // idle shows that the target state is read.
  wife.animator->Update(kStep);
  // Without a running transition the next check would no longer test the fade, so the test stops
  // here.
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  EXPECT_EQ(Current(), Idle::SitChair_Idle);

  // Reading: by the seat and its side.
  wife.actions->currentPlayerIdle = PlayerActionIdles::Reading;
  // Only the occupied side changes between the two couch queries, which isolates the pivot's
  // effect. For the chair a single reading exit is expected.
  Seat(SitType::Couch, false);
  EXPECT_EQ(Current(), Idle::SitCouchLeft_ReadingToIdle);
  Seat(SitType::Couch, true);
  EXPECT_EQ(Current(), Idle::SitCouchRight_ReadingToIdle);
  Seat(SitType::Chair, true);
  EXPECT_EQ(Current(), Idle::SitChair_ReadingToIdle);

  // Any other idle task returns to the standing idle.
  wife.actions->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  // She still has the chair from the reading step as her seat, so the result shows that a seat
  // alone does not lead to a seated idle for this task.
  EXPECT_EQ(Current(), Idle::Main_Idle);
}

TEST_F(CurrentIdleTest, OnACallThePhoneIdleOfThePostureAndSeat) {
  Doing(wife, S::Idle);
  wife.actions->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  // A non-null phone is what marks the call; the UsingContainer task set above it does not lead to
  // a container idle here.
  wife.actions->activePhonecallPhone = usedObject;
  // Standing needs no seat, while a seated posture is refined by the seat's type and, for the
  // couch, its side. The bed has no phone idle in these rows: both postures on it fall back to
  // Main_Idle.
  const struct {
    PS posture;
    SitType seat;
    bool right;
    Idle expected;
  } cases[] = {
      {PS::Standing, SitType::None, false, Idle::Main_OnPhone_Idle},
      {PS::SittingDown, SitType::Table, false, Idle::SitTable_OnPhone_Idle},
      {PS::SittingDown, SitType::Chair, false, Idle::SitChair_OnPhone_Idle},
      {PS::SittingDown, SitType::Couch, false, Idle::SitCouchLeft_OnPhone_Idle},
      {PS::SittingDown, SitType::Couch, true, Idle::SitCouchRight_OnPhone_Idle},
      {PS::SittingDown, SitType::Bed, false, Idle::Main_Idle},
      {PS::LayingDown, SitType::Bed, false, Idle::Main_Idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    wife.body->currentPlayerState = c.posture;
    // Posture and seat are set as a pair, since a seated row left with the former seat would
    // select another phone idle.
    Seat(c.seat, c.right);
    EXPECT_EQ(Current(), c.expected);
  }

  // After the call, from a phone idle to the plain idle of the posture (the
  // animator still holds the phone).
  wife.animator->SetBool("isUsingPhone", true);
  // Clearing the phone and the task leaves the animator's flag and state as the remaining signs of
  // the call.
  wife.actions->activePhonecallPhone = nullptr;
  wife.actions->currentPlayerIdle = PlayerActionIdles::Idle;
  // The body is still LayingDown on the bed from the last row above, so the chair, couch and table
  // results come from the animator's state. The final row rests in a state that is not a phone
  // idle and gets Main_Idle.
  const struct {
    const char* state;
    Idle expected;
  } ends[] = {
      {"Base Layer.Idle_OnPhone", Idle::Main_Idle},
      {"Base Layer.SitDown.Sit_Chair_Idle_OnPhone", Idle::SitChair_Idle},
      {"Base Layer.SitDown.Sit_CouchLeft_Idle_OnPhone", Idle::SitCouchLeft_Idle},
      {"Base Layer.SitDown.Sit_CouchRight_Idle_OnPhone", Idle::SitCouchRight_Idle},
      {"Base Layer.SitDown.SitTable_Idle_OnPhone", Idle::SitTable_Idle},
      {"Base Layer.SitDown.Sit_CouchStressed_Idle", Idle::Main_Idle},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.state);
    Rest(wife, e.state);
    EXPECT_EQ(Current(), e.expected);
  }
}

TEST_F(CurrentIdleTest, OtherwiseThePostureDecides) {
  // A door action has no rule of its own for the idle, so the query falls through to posture,
  // detail and the body's flags.
  Doing(wife, S::UsingDoor);
  // Posture selects the group and detail the idle within it; a detail that fits no idle gives
  // Main_Idle. On the floor, consciousness is checked before the detail: "floor awake" has the
  // electrocuted detail and no handcuffs, yet gets the handcuffed idle. When unconscious, the
  // electrocuted detail has its own idle, and the default detail splits by handcuffs.
  const struct {
    const char* name;
    PS posture;
    PD detail;
    bool unconscious, handcuffed, stressed, right;
    Idle expected;
  } cases[] = {
      {"standing", PS::Standing, PD::None, false, false, false, false, Idle::Main_Idle},
      {"moving", PS::Moving, PD::None, false, false, false, false, Idle::Main_Idle},
      {"chair", PS::SittingDown, PD::SittingDownChair, false, false, false, false, Idle::SitChair_Idle},
      {"table", PS::SittingDown, PD::SittingDownTable, false, false, false, false, Idle::SitTable_Idle},
      {"couch stressed", PS::SittingDown, PD::SittingDownCouch, false, false, true, false, Idle::SitCouchStressed_Idle},
      {"couch right", PS::SittingDown, PD::SittingDownCouch, false, false, false, true, Idle::SitCouchRight_Idle},
      {"couch left", PS::SittingDown, PD::SittingDownCouch, false, false, false, false, Idle::SitCouchLeft_Idle},
      {"seated, no detail", PS::SittingDown, PD::None, false, false, false, false, Idle::Main_Idle},
      {"bed right", PS::LayingDown, PD::LayingDownRight, false, false, false, false, Idle::LayDownRight_Idle},
      {"bed left", PS::LayingDown, PD::LayingDownLeft, false, false, false, false, Idle::LayDownLeft_Idle},
      {"bed waiting", PS::LayingDown, PD::LayingDownMakeLove, false, false, false, false, Idle::LayDownWait_Idle},
      {"lying, no detail", PS::LayingDown, PD::Parented, false, false, false, false, Idle::Main_Idle},
      {"floor awake", PS::OnTheFloor, PD::OnTheFloorElectrocuted, false, false, false, false,
       Idle::OnTheFloor_Handcuffed_Idle},
      {"floor electrocuted", PS::OnTheFloor, PD::OnTheFloorElectrocuted, true, false, false, false,
       Idle::OnTheFloor_Electrocuted_Idle},
      {"floor out, handcuffed", PS::OnTheFloor, PD::OnTheFloorDefault, true, true, false, false,
       Idle::OnTheFloor_Handcuffed_Unconscious_Idle},
      {"floor out", PS::OnTheFloor, PD::OnTheFloorDefault, true, false, false, false, Idle::OnTheFloor_Unconscious_Idle},
      {"floor, other detail", PS::OnTheFloor, PD::None, true, false, false, false, Idle::Main_Idle},
      {"knees", PS::OnKnees, PD::None, false, false, false, false, Idle::OnTheKnees_Idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wife.body->currentPlayerState = c.posture;
    wife.body->currentPlayerStateDetail = c.detail;
    // All flags are rewritten for each row, so an unconscious or handcuffed row cannot affect the
    // next.
    wife.body->isUnconscious->state = c.unconscious;
    wife.body->isHandcuffed->state = c.handcuffed;
    wife.actions->activeSitDownCouchStressed = c.stressed;
    // Seated rows all get a couch, even "chair" and "table", so their results must come from the
    // state detail and not from the seat's type. The couch rows still need the seat, as its pivots
    // tell left from right.
    Seat(c.posture == PS::SittingDown ? SitType::Couch : SitType::None, c.right);
    EXPECT_EQ(Current(), c.expected);
  }
  // An unconscious idle actor is placed by its posture too.
  Doing(wife, S::Idle);
  wife.body->currentPlayerState = PS::OnKnees;
  // The last row left her conscious, so the flag has to be set here. With it, an Idle action no
  // longer goes by the idle task but reaches the posture rules, here the kneeling idle.
  wife.body->isUnconscious->state = true;
  EXPECT_EQ(Current(), Idle::OnTheKnees_Idle);
}

TEST_F(CurrentIdleTest, AStandingActorUsingTheFridgeOrAVentKeepsItsIdle) {
  // The action is not Idle here, so these container idles are reached through the standing
  // posture.
  Doing(wife, S::UsingDoor);
  wife.body->currentPlayerState = PS::Standing;
  wife.actions->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  wife.actions->currentPlayerIdleObject = &usedObject->transform();
  // The vent picks its idle by room: Bathroom and Bedroom have their own, and Kitchen maps to the
  // entry vent. A vent in the Closet matches none and gives Main_Idle, as does an object in the
  // Kitchen whose ID is neither fridge nor vent.
  const struct {
    ObjectID object;
    Manager::currentLocation room;
    Idle expected;
  } cases[] = {
      {ObjectID::Fridge, Manager::currentLocation::Kitchen, Idle::UseContainer_Fridge_Idle},
      {ObjectID::VentilationGrid, Manager::currentLocation::Bathroom, Idle::UseContainer_VentBathroom_Idle},
      {ObjectID::VentilationGrid, Manager::currentLocation::Bedroom, Idle::UseContainer_VentBedroom_Idle},
      {ObjectID::VentilationGrid, Manager::currentLocation::Kitchen, Idle::UseContainer_VentEntry_Idle},
      {ObjectID::VentilationGrid, Manager::currentLocation::Closet, Idle::Main_Idle},
      {ObjectID::None, Manager::currentLocation::Kitchen, Idle::Main_Idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    usedObject->baseDescription.objectID = c.object;
    // A new hotspot per row replaces the former one, so no room carries over.
    usedObject->basicProperties.currentHotspot = std::make_shared<Hotspot>();
    usedObject->basicProperties.currentHotspot->location = c.room;
    EXPECT_EQ(Current(), c.expected);
  }
  // Another idle task at the fridge is the plain idle.
  usedObject->baseDescription.objectID = ObjectID::Fridge;
  // The hotspot is still in the Kitchen from the last row, so this differs from the fridge row in
  // the idle task alone.
  wife.actions->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  EXPECT_EQ(Current(), Idle::Main_Idle);
}

}  // namespace
}  // namespace animtest
