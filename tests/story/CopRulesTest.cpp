// The officer's per-frame flag rules, a table per family: the conditions that
// must write a value and the ones that must not.
#include <functional>

#include "CopFixture.h"
#include "narrative/ActorConversation.h"
#include "story/Story_CopRules.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

using Loc = Manager::currentLocation;

// A row states just what differs from the reset scene. Its arrange function runs inside Check,
// after the reset, so it can rely on nobody being in sight, the idle story being current and the
// flags being down.
struct Row {
  const char* name;
  std::function<void()> arrange;
  bool expected;
};

class CopRulesTest : public CopTest {
 protected:
  // Each row on a fresh scene: arranged, one frame of both rule sets, then the value read.
  void Check(const std::function<bool()>& value, std::initializer_list<Row> rows) {
    // Rows run in order on the same hub. A row that raises the flag itself and expects false tests
    // that the rule clears it. Whatever ResetScene leaves alone, such as a bolt or a world flag,
    // carries over into the next row.
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      ResetScene();
      row.arrange();
      Rules();
      EXPECT_EQ(value(), row.expected);
    }
  }
  static bool Is(const std::shared_ptr<ActorProperty>& p) { return p->state; }
  static bool Is(const std::shared_ptr<ActorKnowledge>& k) { return k->state; }
  void At(Player_Properties& actor, const engine::Vector3& position) { actor.transform().SetPosition(position); }
  // It is read anew at each call, because one of the tests moves the door.
  engine::Vector3 FrontDoor() { return Apartment().doorFront->transform().position(); }
  void FrontDoorState(Obj_Properties_Class::DoorState state) { Apartment().doorFront->doorProperties.doorState = state; }
};

// The property rules are called alone here, since the scene is built up over three frames and
// Check would reset it in between.
TEST_F(CopRulesTest, HeWaitsAtABusyDoorWhileSomeoneStandsAtItsTrigger) {
  Story_Cop& cop = Cop();
  engine::GameObject* trigger = engine::GameObject::Create("BusyDoorTrigger");
  ResetScene();
  // Placing the trigger on the player's own pivot makes the distance 0, so the test does not
  // depend on the radius the rule uses.
  trigger->transform().SetPosition(PlayerBody().NavMeshPivotPosition());
  cop.currentBusyDoorTrigger = &trigger->transform();
  cop.ActorPropertyManager();
  EXPECT_TRUE(cop.waitingForBusyDoor->state);
  EXPECT_EQ(cop.currentBusyDoorTrigger.get(), &trigger->transform());

  // About 28 units away, far enough for the trigger to count as deserted. The flag and the stored
  // door are dropped in the same frame.
  trigger->transform().SetPosition(PlayerBody().NavMeshPivotPosition() + engine::Vector3(20, 0, 20));
  cop.ActorPropertyManager();
  EXPECT_FALSE(cop.waitingForBusyDoor->state);
  EXPECT_FALSE(cop.currentBusyDoorTrigger) << "nobody there: he lets go of the door";

  // The flag is raised by hand with no door stored. The rule has to clear it even then, or he
  // would go on waiting for nothing.
  cop.waitingForBusyDoor->state = true;
  cop.ActorPropertyManager();
  EXPECT_FALSE(cop.waitingForBusyDoor->state) << "no door, no wait";
}

TEST_F(CopRulesTest, BackFromTheElevatorHeIsPlacedAtHisStartOnceALoop) {
  Story_Cop& cop = Cop();
  ASSERT_TRUE(hub->objElevatorDoor && Apartment().waypointCopStart);
  const engine::Vector3 start = Apartment().waypointCopStart->position();
  // Three units off lets the two outcomes be told apart: a distance under 0.01 means he was
  // placed, and one above 1 means he was left where he stood.
  const engine::Vector3 away = start + engine::Vector3(3, 0, 0);
  auto& door = hub->objElevatorDoor->doorProperties.doorState;
  using D = Obj_Properties_Class::DoorState;

  ResetScene();
  door = D::Open;
  // This is the state after a first grant: known, with a total of 1. The open elevator is then the
  // one thing that holds the placing back.
  cop.copReturnedHome->state = true;
  cop.copReturnedHome->total = 1;
  At(CopBody(), away);
  cop.ActorPropertyManager();
  EXPECT_EQ(cop.copReturnedHome->total, 1) << "not while the elevator is open";

  door = D::Closed;
  // Placing him also grants the fact again, from 1 to 2. That count is what marks the placing as
  // done for the loop, and the steps below check that it is not repeated.
  cop.ActorPropertyManager();
  EXPECT_LT(engine::Vector3::Distance(CopBody().transform().position(), start), 0.01f);
  EXPECT_EQ(cop.copReturnedHome->total, 2);

  // Later grants count, never snap again; nor do the frames of the executor in between.
  At(CopBody(), away);
  Frames(2);
  cop.ActorPropertyManager();
  // Another grant takes the total to 3. A rule that answered to new grants, and not to the first
  // one, would move him again here.
  CopRules::GrantAgain(cop, cop.copReturnedHome);
  EXPECT_EQ(cop.copReturnedHome->total, 3);
  cop.ActorPropertyManager();
  Frames(2);
  EXPECT_EQ(cop.copReturnedHome->total, 3);
  // The limit is looser than the three units he was set at, since the frames run in between may
  // move him a little.
  EXPECT_GT(engine::Vector3::Distance(CopBody().transform().position(), start), 1.0f);
}

TEST_F(CopRulesTest, ThePropertyRulesOfTheApartment) {
  Story_Cop& c = Cop();
  SCOPED_TRACE("3: the phone is not brought");
  // Two conditions count while he waits for the phone: a call in progress, or the player being
  // outside. The reset leaves isInsideApartment false, so the row for having left needs no more
  // than the story, and the rows about being inside must raise the flag.
  Check([&] { return Is(c.tomasDoesNotBringPhone); },
        {{"on a call", [&] {
            InStory(c.WaitForTomasToBringPhoneStory);
            PlayerBody().isInsideApartment->state = true;
            PlayerExec().activePhonecallPhone = Apartment().objPhoneWife;
          }, true},
         {"left the apartment", [&] { InStory(c.WaitForTomasToBringPhoneStory); }, true},
         {"inside, no call", [&] {
            InStory(c.WaitForTomasToBringPhoneStory);
            PlayerBody().isInsideApartment->state = true;
          }, false},
         {"another story", [&] { PlayerExec().activePhonecallPhone = Apartment().objPhoneWife; }, false}});

  SCOPED_TRACE("4b: someone locked in the bathroom");
  // The bolt's state is no part of the scene reset. The rows for an empty bathroom set it
  // themselves, and it is made whole again after the table.
  Obj_Properties_Class* bolt = Apartment().doorBathroom->doorProperties.doorLockObject.get();
  ASSERT_NE(bolt, nullptr);
  Check([&] { return Is(c.foundActorLockedInBathroom); },
        {{"seen locked in", [&] {
            InStory(c.SearchHouseBathroomStory);
            Apartment().actorLockedInBathroom = &PlayerBody().transform();
            Sees({&PlayerBody()});
          }, true},
         {"locked in, at the door", [&] {
            InStory(c.SearchHouseBathroomStory);
            Apartment().actorLockedInBathroom = &PlayerBody().transform();
            Sees({&PlayerBody()});
            // The scene is the same as in the first row except for this action. A person locked in
            // but busy with the door is not yet counted as found.
            State(PlayerExec(), PlayerActions::UsingDoor);
          }, false},
         {"locked in, unseen", [&] {
            InStory(c.SearchHouseBathroomStory);
            Apartment().actorLockedInBathroom = &PlayerBody().transform();
          }, false},
         {"nobody, bolt broken", [&] {
            InStory(c.SearchHouseBathroomStory);
            // With nobody locked in and nobody in sight, the broken bolt alone is enough for the
            // search to report a find.
            Apartment().actorLockedInBathroom = nullptr;
            bolt->boltLockProperties.isBroken = true;
          }, true},
         {"nobody, bolt whole", [&] {
            InStory(c.SearchHouseBathroomStory);
            bolt->boltLockProperties.isBroken = false;
          }, false},
         {"another story", [&] {
            // The bolt alone would satisfy the rule, and the flag is already up. Outside the
            // bathroom search the rule still has to clear it.
            bolt->boltLockProperties.isBroken = true;
            c.foundActorLockedInBathroom->state = true;
          }, false}});
  bolt->boltLockProperties.isBroken = false;
  EXPECT_FALSE(Apartment().actorLockedInBathroom) << "the found actor is let go of";

  SCOPED_TRACE("5: he spoke with him");
  // Three things must hold together: he knows Tomas is home, his own action is a dialogue, and the
  // player is among the conversation's actors. The second row swaps the partner and the third
  // drops the knowledge.
  Check([&] { return Is(c.copSpokeWithTomas); },
        {{"in a talk with him", [&] {
            c.copKnowsTomasIsHome->state = true;
            State(CopActions(), PlayerActions::InDialog);
            CopActions().currentConversation = std::make_shared<ActorConversation>();
            CopActions().currentConversation->dialogActors = {&CopBody().transform(), &PlayerBody().transform()};
          }, true},
         {"in a talk with the wife", [&] {
            c.copKnowsTomasIsHome->state = true;
            State(CopActions(), PlayerActions::InDialog);
            CopActions().currentConversation = std::make_shared<ActorConversation>();
            CopActions().currentConversation->dialogActors = {&CopBody().transform(), &WifeBody().transform()};
          }, false},
         {"not knowing he is home", [&] {
            State(CopActions(), PlayerActions::InDialog);
            CopActions().currentConversation = std::make_shared<ActorConversation>();
            CopActions().currentConversation->dialogActors = {&PlayerBody().transform()};
          }, false}});

  SCOPED_TRACE("6: waiting for the phone");
  // This flag mirrors the current story in both directions, so one left over from an earlier frame
  // goes down as soon as the story is another.
  Check([&] { return c.waitingForPhone->state; },
        {{"in its story", [&] { InStory(c.WaitForTomasToBringPhoneStory); }, true},
         {"follows the story", [&] { c.waitingForPhone->state = true; }, false}});

  SCOPED_TRACE("7: the wife is ready to reason with him");
  ASSERT_TRUE(Wife().readyToReasonWithCop);
  // A queued action is enough; it need not have begun. The reset empties the queue, so no row
  // inherits the cuffing of the row before.
  const auto cuffQueued = [&] {
    CopActions().globalActions.push_back(std::make_shared<PlayerAction>(ActionID::HandcuffAction));
  };
  // The rule needs a started introduction, a reason and a queued cuffing. The reason is either her
  // knowing she is innocent, or having heard of the officer together with knowing of the killing;
  // one half of the second is not enough.
  Check([&] { return Is(Wife().readyToReasonWithCop); },
        {{"innocent, he cuffs", [&] {
            c.IntroductionToTomasStory->isStarted = true;
            Wife().knowsSheIsInnocent->state = true;
            cuffQueued();
          }, true},
         {"heard of him and the killing, intro of her", [&] {
            c.IntroductionToMiraStory->isStarted = true;
            Wife().heardAboutCop->state = Wife().knowsYouKilledViktor->state = true;
            cuffQueued();
          }, true},
         {"heard of him only", [&] {
            c.IntroductionToMiraStory->isStarted = true;
            Wife().heardAboutCop->state = true;
            cuffQueued();
          }, false},
         {"he queues something else", [&] {
            c.IntroductionToTomasStory->isStarted = true;
            Wife().knowsSheIsInnocent->state = true;
            CopActions().globalActions.push_back(std::make_shared<PlayerAction>(ActionID::ReactionAction));
          }, false},
         {"nothing queued", [&] {
            c.IntroductionToTomasStory->isStarted = true;
            Wife().knowsSheIsInnocent->state = true;
          }, false},
         {"no introduction", [&] {
            Wife().knowsSheIsInnocent->state = true;
            cuffQueued();
          }, false}});

  SCOPED_TRACE("8: the player where the room wants him");
  for (bool stay : {true, false}) {
    // It is set outside the rows because the scene reset does not touch it. With true the bedroom
    // is right and the kitchen wrong, and with false the other way round, so each value runs the
    // same rows with opposite results.
    c.playerStayInBedroom = stay;
    Check([&] { return c.tomasAtDesiredLocation->state; },
          {{"in the bedroom", [&] {
              c.PrepareRoomWithWifeStory->isStarted = true;
              Room(PlayerBody(), Loc::Bedroom);
            }, stay},
           {"in the kitchen", [&] {
              c.PrepareRoomWithWifeStory->isStarted = true;
              Room(PlayerBody(), Loc::Kitchen);
            }, !stay},
           {"story not started", [&] { Room(PlayerBody(), stay ? Loc::Bedroom : Loc::Kitchen); }, false}});
  }
  // The value would outlast the reset, so it is put back by hand.
  c.playerStayInBedroom = false;

  SCOPED_TRACE("9: cuffed by Tomas");
  // The flag copies the body's own handcuffed state. The second row raises it on a free officer
  // and expects it to fall.
  Check([&] { return c.copIsHandcuffedByTomas->state; },
        {{"cuffed", [&] { CopBody().isHandcuffed->state = true; }, true},
         {"free", [&] { c.copIsHandcuffedByTomas->state = true; }, false}});
}

TEST_F(CopRulesTest, HeIsReadyToSearchOnceInsideOrRightAtTheOpenFrontDoor) {
  Story_Cop& c = Cop();
  using D = Obj_Properties_Class::DoorState;
  const auto entered = [&] { c.CopEntersApartmentStory->isStarted = true; };
  // He is put at a chosen distance from the front door without being marked as inside, so that the
  // door alone decides. The limit is strict: 0.59 is close enough and 0.6 is not, and even at 0.2
  // a closed door keeps him from being ready.
  const auto atDoor = [&](float distance, D state) {
    entered();
    FrontDoorState(state);
    // From the origin, so the distance is exact.
    Apartment().doorFront->transform().SetPosition(engine::Vector3(0, 0, 0));
    At(CopBody(), engine::Vector3(distance, 0, 0));
  };
  // There are two ways to qualify, entering the apartment, or catching her in the corridor and
  // having met her. On top of either he must be inside or right at the open door.
  Check([&] { return c.readyToSearchApartment->state; },
        {{"inside", [&] { entered(), c.copInsideApartment->state = true; }, true},
         {"caught her in the corridor and met her", [&] {
            // Both stories have to have started. The next row leaves out the introduction and
            // fails with the same position.
            c.CatchMiraInCorridorStory->isStarted = c.IntroductionToMiraStory->isStarted = true;
            c.copInsideApartment->state = true;
          }, true},
         {"caught her only", [&] {
            c.CatchMiraInCorridorStory->isStarted = true;
            c.copInsideApartment->state = true;
          }, false},
         {"0.59 from the open door", [&] { atDoor(0.59f, D::Open); }, true},
         {"0.6 from the open door", [&] { atDoor(0.6f, D::Open); }, false},
         {"at the closed door", [&] { atDoor(0.2f, D::Closed); }, false},
         {"outside, away", [&] { atDoor(3.0f, D::Open); }, false},
         {"preparing the apartment", [&] {
            entered(), c.copInsideApartment->state = true;
            // This row and the ones after it start from the first, passing scene and add one
            // obstacle, so a failure points at that obstacle.
            c.PrepareApartmentStory->isStarted = true;
          }, false},
         {"electrocuted", [&] {
            entered(), c.copInsideApartment->state = true;
            c.IsElectrocutedStory->isStarted = true;
          }, false},
         {"hears her innocence", [&] {
            entered(), c.copInsideApartment->state = true;
            c.ReactToMiraInnocenceStory->isStarted = true;
          }, false},
         {"introducing himself to Tomas", [&] {
            entered(), c.copInsideApartment->state = true;
            // This obstacle is read from the current story, unlike the ones above that look at
            // isStarted. An introduction that is over does not keep him from searching.
            InStory(c.IntroductionToTomasStory);
          }, false},
         {"checking on her", [&] {
            entered(), c.copInsideApartment->state = true;
            InStory(c.CheckMiraUnconsciousStory);
          }, false},
         {"knows both are home", [&] {
            entered(), c.copInsideApartment->state = true;
            // Knowing where both of them are stops the search. The last row keeps just one of the
            // two and the search goes on.
            c.copKnowsTomasIsHome->state = c.copKnowsMiraIsHome->state = true;
          }, false},
         {"knows Tomas is home only", [&] {
            entered(), c.copInsideApartment->state = true;
            c.copKnowsTomasIsHome->state = true;
          }, true}});
  // The door's state lives in the scene object and is not reset with the actors, so it is closed
  // again here.
  FrontDoorState(D::Closed);
}

TEST_F(CopRulesTest, TheAuthoredDoorsBelongToTheirRooms) {
  // The rules read a locked door's room: an authored door without one is never recognised.
  Apartment_Manager& a = Apartment();
  // The front door belongs to the kitchen, so a rule about the front door has to look for the
  // kitchen's location.
  const std::pair<Obj_Properties_Class*, Loc> doors[] = {
      {a.doorFront.get(), Loc::Kitchen},   {a.doorBathroom.get(), Loc::Bathroom}, {a.doorBedroom.get(), Loc::Bedroom},
      {a.doorCloset.get(), Loc::Closet},   {a.doorElevator.get(), Loc::Elevator},
  };
  for (const auto& [door, room] : doors) {
    // A fatal check, since the next line reads through the pointer.
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->doorProperties.location, room) << door->gameObject().name();
  }
  // One authored door is run through the rule as it stands. The table in the following test writes
  // the rooms itself and would pass even if the authored ones were missing.
  CopBody().hitLockedDoor = a.doorBathroom.get();
  Cop().ActorPropertyManager();
  EXPECT_TRUE(Cop().hitBathroomLockedDoor->state);
}

// The rule goes by the door's location and not by which object it is. The last row gives the
// bathroom door the bedroom's location, and neither flag is raised.
TEST_F(CopRulesTest, ALockedDoorHeHitIsReadByItsRoomAndForgotten) {
  Story_Cop& c = Cop();
  Obj_Properties_Class* front = Apartment().doorFront.get();
  Obj_Properties_Class* bath = Apartment().doorBathroom.get();
  struct Case {
    const char* name;
    Obj_Properties_Class* door;
    Loc room;
    // Null leaves him in the idle story from the reset. The named stories are those in which a
    // locked door of that room is already being dealt with and must not count as news.
    std::shared_ptr<Story> story;
    bool front, bathroom;
  } cases[] = {
      {"front door", front, Loc::Kitchen, nullptr, true, false},
      {"front door while entering", front, Loc::Kitchen, c.CopEntersApartmentStory, false, false},
      {"bathroom door", bath, Loc::Bathroom, nullptr, false, true},
      {"bathroom door while searching it", bath, Loc::Bathroom, c.SearchHouseBathroomStory, false, false},
      {"another room's door", bath, Loc::Bedroom, nullptr, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetScene();
    if (k.story) InStory(k.story);
    k.door->doorProperties.location = k.room;
    CopBody().hitLockedDoor = k.door;
    c.ActorPropertyManager();
    EXPECT_EQ(c.hitLockedFrontDoor->state, k.front);
    EXPECT_EQ(c.hitBathroomLockedDoor->state, k.bathroom);
    // The hit is dropped in each row, also where no flag went up. If it stayed, the door would be
    // reported later, once his story had changed.
    EXPECT_FALSE(CopBody().hitLockedDoor) << "forgotten";
  }
}

TEST_F(CopRulesTest, HeStopsThePlayerOrPassesOutFromHisWounds) {
  Story_Cop& c = Cop();
  // The gate's common ground: he sees the player and knows he is home.
  const auto facing = [&] {
    // This has to run after the reset, which empties his sight and his knowledge. Most refusing
    // rows below start from it and add one reason against.
    Sees({&PlayerBody()});
    c.copKnowsTomasIsHome->state = true;
  };
  SCOPED_TRACE("14: he stayed cuffed the whole time");
  Check([&] { return Is(c.playerStayedHandcuffedTheWholeTime); },
        {{"cuffed on the floor, unhurt", [&] {
            // The officer's own record of the cuffing and the state of the player's body are two
            // separate values, and the rule wants both, together with the player lying on the
            // floor.
            c.hasHandcuffedTomas->state = PlayerBody().isHandcuffed->state = true;
            PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
          }, true},
         {"standing", [&] { c.hasHandcuffedTomas->state = PlayerBody().isHandcuffed->state = true; }, false},
         {"the officer hurt", [&] {
            c.hasHandcuffedTomas->state = PlayerBody().isHandcuffed->state = true;
            PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
            CopBody().damage = 0.5f;
          }, false},
         {"the officer was electrocuted", [&] {
            c.hasHandcuffedTomas->state = PlayerBody().isHandcuffed->state = true;
            PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
            // The total remembers an electrocution even when the state is false, so an officer who
            // has recovered still counts as hurt.
            CopBody().isElectrocuted->total = 1.0f;
          }, false},
         {"cleared first", [&] { c.playerStayedHandcuffedTheWholeTime->state = true; }, false}});

  SCOPED_TRACE("15: wants to stop him");
  // Several independent ways in lead to this flag, and a common set of conditions on the officer
  // can close them. The early rows try the ways in; the later ones take a scene that passes and
  // add one condition against it.
  Check([&] { return Is(c.wantsToStopTomas); },
        {{"home, not cuffed all along", facing, true},
         {"unseen", [&] { c.copKnowsTomasIsHome->state = true; }, false},
         // Rule 14 sets the fact in the same frame, which closes this way in.
         {"cuffed the whole time", [&] {
            facing();
            c.hasHandcuffedTomas->state = PlayerBody().isHandcuffed->state = true;
            PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
          }, false},
         {"cuffed, but the fact stale from before", [&] {
            facing();
            // Rule 14 runs before this one in the same frame and clears the stale fact, as the
            // player is not cuffed. By the time rule 15 reads it, the way in is open again.
            c.playerStayedHandcuffedTheWholeTime->state = true;
          }, true},
         {"he cuffed Tomas, now free", [&] {
            Sees({&PlayerBody()});
            c.hasHandcuffedTomas->state = true;
          }, true},
         {"he cuffed Mira, now free", [&] {
            Sees({&PlayerBody()});
            c.hasHandcuffedMira->state = true;
          }, true},
         {"he cuffed Mira, still cuffed", [&] {
            Sees({&PlayerBody()});
            // The captive must have come free. With her still in cuffs, having cuffed her is no
            // reason to stop the player.
            c.hasHandcuffedMira->state = WifeBody().isHandcuffed->state = true;
          }, false},
         {"thought him away, then found him", [&] {
            Sees({&PlayerBody()});
            c.believesTomasIsNotHome->state = true;
            c.copKnowsTomasIsHome->state = true;
            // A past electrocution closes the plain way in, as a later row with a total of 1
            // shows. This way, opened by having thought the player away, is not held back by it.
            CopBody().isElectrocuted->total = 2.0f;
          }, true},
         {"he passed out by himself, now awake", [&] {
            Sees({&PlayerBody()});
            c.knowsTomasPassedOutWithoutCopInvolvement->state = true;
          }, true},
         {"he passed out by himself, still out", [&] {
            Sees({&PlayerBody()});
            c.knowsTomasPassedOutWithoutCopInvolvement->state = true;
            PlayerBody().isUnconscious->state = true;
          }, false},
         {"he passed out by himself, drugged", [&] {
            Sees({&PlayerBody()});
            c.knowsTomasPassedOutWithoutCopInvolvement->state = true;
            // A started drugging story counts as still being out, even though the body is not yet
            // marked unconscious.
            Player().PlayerGetDruggedOutStory->isStarted = true;
          }, false},
         {"electrocuted once", [&] { facing(), CopBody().isElectrocuted->total = 1.0f; }, false},
         {"the officer cuffed", [&] { facing(), CopBody().isHandcuffed->state = true; }, false},
         {"the officer dead", [&] { facing(), CopBody().isDead->state = true; }, false},
         {"the officer out", [&] { facing(), CopBody().isUnconscious->state = true; }, false},
         {"blocked", [&] { facing(), CopActions().currentBlockActionsBlocker = &WifeBody().transform(); }, false},
         {"redeemed", [&] { facing(), c.copIsRedeemed->state = true; }, false},
         {"in the deal", [&] { facing(), c.MakeDealWithTomasStory->isStarted = true; }, false},
         {"being stabbed", [&] { facing(), State(CopActions(), PlayerActions::IsBeingStabbed); }, false},
         {"being cuffed", [&] { facing(), State(CopActions(), PlayerActions::IsBeingHandcuffed); }, false},
         {"cuffs coming off", [&] { facing(), State(CopActions(), PlayerActions::IsBeingHandcuffReleased); }, false},
         {"waking up", [&] { facing(), InStory(c.WakeUpFromElectrocutionStory); }, false}});

  SCOPED_TRACE("15: threatened and hurt, he passes out instead");
  // The threshold includes 2.0. At that damage a threatened officer passes out and does not want
  // to stop the player; at 1.99 it is the other way round, so the two flags exclude one another in
  // a single frame.
  for (float damage : {2.0f, 1.99f}) {
    ResetScene();
    facing();
    c.isThreatened->state = true;
    CopBody().damage = damage;
    Rules();
    EXPECT_EQ(c.isPassingOutFromWounds->state, damage >= 2.0f) << damage;
    EXPECT_EQ(c.wantsToStopTomas->state, damage < 2.0f) << damage;
  }
  ResetScene();
  // Both flags are raised on a scene that gives no reason for either. These rules leave them up,
  // so whatever acts on them has to lower them.
  c.wantsToStopTomas->state = c.isPassingOutFromWounds->state = true;
  Rules();
  EXPECT_TRUE(c.wantsToStopTomas->state && c.isPassingOutFromWounds->state) << "never cleared here";
}

TEST_F(CopRulesTest, TheWatchHeSeesAndTheControlHeHas) {
  Story_Cop& c = Cop();
  Obj_Properties_Class& watch = *Apartment().objPocketWatch;
  using P = Obj_Properties_Class::PickUpParent;
  SCOPED_TRACE("16: he sees the watch");
  Check([&] { return Is(c.knowsWatchLocation); },
        {{"on the floor of his room", [&] {
            watch.pickUpProperties.currentParentType = P::Floor;
            Room(CopBody(), Loc::Kitchen);
            // The hotspot has to be shared after Room() has run, since that call creates a new
            // one. The reset leaves both hotspots alone, so the second row differs just in where
            // the watch is held.
            watch.basicProperties.currentHotspot = CopBody().currentHotspot;
          }, true},
         {"in a hand", [&] { watch.pickUpProperties.currentParentType = P::ActorHand; }, false}});

  SCOPED_TRACE("17: actors under control");
  // Each of the two must be accounted for. For Tomas it is enough that he is cuffed, passed out or
  // believed away, and for Mira that she is cuffed or unconscious. The last two rows satisfy both
  // halves and are refused for what he is doing.
  Check([&] { return c.actorsUnderControl->state; },
        {{"both cuffed", [&] { c.hasHandcuffedTomas->state = c.hasHandcuffedMira->state = true; }, true},
         {"Tomas passed out, Mira out", [&] {
            c.knowsTomasPassedOutWithoutCopInvolvement->state = c.knowsMiraIsUnconscious->state = true;
          }, true},
         {"Tomas cuffed only", [&] { c.hasHandcuffedTomas->state = true; }, false},
         {"Mira cuffed, Tomas away", [&] { c.hasHandcuffedMira->state = c.believesTomasIsNotHome->state = true; }, true},
         {"Mira cuffed only", [&] { c.hasHandcuffedMira->state = true; }, false},
         {"both cuffed, reacting to the watch", [&] {
            c.hasHandcuffedTomas->state = c.hasHandcuffedMira->state = true;
            c.reactToWatchOnFloor->state = true;
          }, false},
         {"both cuffed, electrocuted", [&] {
            c.hasHandcuffedTomas->state = c.hasHandcuffedMira->state = true;
            c.IsElectrocutedStory->isStarted = true;
          }, false}});

  SCOPED_TRACE("18: he reacts to the watch on the floor");
  // The location is given as known, so this table does not depend on rule 16 finding the watch.
  // Cuffing Tomas is the second condition; the row with the location alone fails.
  const auto sawIt = [&] {
    c.knowsWatchLocation->state = true;
    c.hasHandcuffedTomas->state = true;
  };
  Check([&] { return Is(c.reactToWatchOnFloor); },
        {{"Tomas cuffed, Mira free", sawIt, true},
         {"Tomas away", [&] { c.knowsWatchLocation->state = c.believesTomasIsNotHome->state = true; }, true},
         {"Tomas free and home", [&] { c.knowsWatchLocation->state = true; }, false},
         {"has the watch", [&] { sawIt(), c.copHasWatch->state = true; }, false},
         {"everyone settled", [&] {
            sawIt();
            // It takes all three to silence the reaction. The row after this one leaves out the
            // redemption, and he reacts again.
            c.hasHandcuffedMira->state = c.knowsMiraIsUnconscious->state = c.copIsRedeemed->state = true;
          }, false},
         {"Mira cuffed and out, not redeemed", [&] {
            sawIt();
            c.hasHandcuffedMira->state = c.knowsMiraIsUnconscious->state = true;
          }, true},
         {"getting the watch from her", [&] { sawIt(), InStory(c.InterrogateWifeGetWatchStory); }, false},
         {"Tomas cooperates", [&] { sawIt(), InStory(c.InterrogateTomasCooperatesStory); }, false}});
  // The parent type outlives the reset, so the watch is not left in a hand.
  watch.pickUpProperties.currentParentType = P::Container;
}

TEST_F(CopRulesTest, TheArrivalOfTheOthersTheGettingUpAndTheRecovery) {
  Story_Cop& c = Cop();
  Story_Player& p = Player();
  SCOPED_TRACE("13: Tomas leaving");
  Check([&] { return Is(c.seesTomasLeavingApartment); },
        {{"restarting by leaving, seen", [&] {
            p.isRestarting->state = true;
            // The chosen restart is matched by the record itself. On a hub without content the
            // fixture creates both exit facts without names, and there nothing else sets them
            // apart.
            p.restartSelectedKnowledge = p.restartExitApartment;
            Sees({&PlayerBody()});
          }, true},
         {"another restart", [&] {
            p.isRestarting->state = true;
            p.restartSelectedKnowledge = p.restartExitApartmentAlone;
            Sees({&PlayerBody()});
          }, false},
         {"cuffed", [&] {
            p.isRestarting->state = true;
            p.restartSelectedKnowledge = p.restartExitApartment;
            Sees({&PlayerBody()});
            CopBody().isHandcuffed->state = true;
          }, false},
         {"not restarting", [&] {
            // The player's restart fields are not in the scene reset. This row must lower the flag
            // that the previous one raised, and both fields are put back after the table.
            p.isRestarting->state = false;
            p.restartSelectedKnowledge = p.restartExitApartment;
            Sees({&PlayerBody()});
          }, false}});
  p.isRestarting->state = false;
  p.restartSelectedKnowledge = nullptr;

  SCOPED_TRACE("19: the police arrive");
  Check([&] { return Is(c.reactToCopsArrival); },
        {{"arrived", [&] { World().copsHaveArrived->state = true; }, true},
         {"after the call", [&] {
            World().copsHaveArrived->state = true;
            c.tomasFinished911Call->state = true;
          }, false},
         {"not yet", [&] { World().copsHaveArrived->state = false; }, false}});
  // The arrival belongs to the world and not to an actor, so no reset lowers it. Left up, it would
  // raise the officer's reaction in the tables below.
  World().copsHaveArrived->state = false;

  SCOPED_TRACE("20: Tomas getting up cuffed");
  // This sets what the rule asks for: he cuffed the player, sees him, and the player is cuffed and
  // getting up. The rows after the first remove one of these or add a story that has priority.
  const auto gettingUp = [&] {
    c.hasHandcuffedTomas->state = true;
    Sees({&PlayerBody()});
    PlayerBody().isHandcuffed->state = true;
    p.gettingUpHandcuffed->state = true;
  };
  Check([&] { return Is(c.tomasGettingUpHandcuffed); },
        {{"getting up", gettingUp, true},
         {"unseen", [&] { gettingUp(), Sees({}); }, false},
         {"not cuffed", [&] { gettingUp(), PlayerBody().isHandcuffed->state = false; }, false},
         {"lying still", [&] { gettingUp(), p.gettingUpHandcuffed->state = false; }, false},
         {"in the interrogation to death", [&] { gettingUp(), c.InterrogateTomasToDeathStory->isStarted = true; }, false},
         {"released", [&] { gettingUp(), c.ReleaseBothStory->isStarted = true; }, false},
         {"recovering", [&] { gettingUp(), c.RecoverFromElectrocutionStory->isStarted = true; }, false},
         {"killing him", [&] { gettingUp(), InStory(c.KillTomasStory); }, false},
         {"waking up", [&] { gettingUp(), InStory(c.WakeUpFromElectrocutionStory); }, false},
         {"during her introduction", [&] { gettingUp(), InStory(c.IntroductionToMiraStory); }, false},
         {"kept while it was her introduction", [&] {
            gettingUp();
            c.tomasGettingUpWhileIntroMira->state = c.tomasGettingUpHandcuffed->state = true;
          }, true},
         {"cleared when he is not", [&] { c.tomasGettingUpHandcuffed->state = true; }, false}});
  // The same scene during her introduction raises this flag in place of the other, which a row of
  // the table above expects to stay down. The bathroom search counts as part of the introduction
  // only if that story has started.
  Check([&] { return Is(c.tomasGettingUpWhileIntroMira); },
        {{"her introduction", [&] { gettingUp(), InStory(c.IntroductionToMiraStory); }, true},
         {"the bathroom after her introduction", [&] {
            gettingUp();
            InStory(c.SearchHouseBathroomStory);
            c.IntroductionToMiraStory->isStarted = true;
          }, true},
         {"the bathroom alone", [&] { gettingUp(), InStory(c.SearchHouseBathroomStory); }, false}});
  // The player's own flag is outside the reset and would go on looking like an attempt to get up.
  p.gettingUpHandcuffed->state = false;

  SCOPED_TRACE("21: recovered from the electrocution");
  // An untouched scene already gives true, so being recovered is the resting state and the other
  // rows are what prevents it. The first obstacle is the total, which can still be counting after
  // the state has gone down.
  Check([&] { return Is(c.recoveredFromElectrocution); },
        {{"nothing running", [] {}, true},
         {"still counting", [&] { CopBody().isElectrocuted->total = 1.0f; }, false},
         {"dead", [&] { CopBody().isDead->state = true; }, false},
         {"blocked", [&] { CopActions().currentBlockActionsBlocker = &PlayerBody().transform(); }, false},
         {"acting", [&] { CopActions().activeAction = std::make_shared<PlayerAction>(ActionID::ReactionAction); }, false}});

  SCOPED_TRACE("22: the wife said he is home");
  Check([&] { return Is(c.wifeSaidTomasIsHome); },
        {{"somewhere home", [&] { c.copKnowsTomasIsSomewhereHome->state = true; }, true},
         {"knows he is home", [&] {
            // Both facts are known here and the player is in sight. Once the officer knows for
            // himself that Tomas is home, her word adds nothing and the flag stays down.
            c.copKnowsTomasIsSomewhereHome->state = true;
            c.copKnowsTomasIsHome->state = true;
            Sees({&PlayerBody()});
          }, false}});
}

TEST_F(CopRulesTest, TheKnowledgeRulesOfWhatHeDoesAndCarries) {
  Story_Cop& c = Cop();
  SCOPED_TRACE("1: interrogating");
  // The flag covers a family of stories and is read from the current one. Two members and one
  // outsider are tried.
  Check([&] { return c.isInterrogatingTomas->state; },
        {{"torturing", [&] { InStory(c.TortureTomasStory); }, true},
         {"waiting for the confession", [&] { InStory(c.WaitForTomasToConfessStory); }, true},
         {"searching", [&] { InStory(c.CopSearchHouseStory); }, false}});
  SCOPED_TRACE("2: was electrocuted");
  Check([&] { return Is(c.wasElectrocuted); },
        {{"electrocuted, idle", [&] { CopBody().isElectrocuted->state = true; }, true},
         {"electrocuted, acting", [&] {
            CopBody().isElectrocuted->state = true;
            State(CopActions(), PlayerActions::StandingUp);
          }, false}});
  SCOPED_TRACE("3, 12: cuffing");
  // One cuffed wife has to grant two facts, so both are read in a single value and the row fails
  // if either is missing.
  Check([&] { return Is(c.copHandcuffedWife) && Is(c.hasHandcuffedMira); },
        {{"she is cuffed", [&] { WifeBody().isHandcuffed->state = true; }, true}});
  Check([&] { return Is(c.copHandcuffedTomas); }, {{"he is cuffed", [&] { PlayerBody().isHandcuffed->state = true; }, true}});
  // While his own action is still Handcuffing, the cuffs already show on the player's body. The
  // fact waits until that action is over.
  Check([&] { return Is(c.hasHandcuffedTomas); },
        {{"cuffed", [&] { PlayerBody().isHandcuffed->state = true; }, true},
         {"while cuffing him", [&] {
            PlayerBody().isHandcuffed->state = true;
            State(CopActions(), PlayerActions::Handcuffing);
          }, false}});
  SCOPED_TRACE("4: what is carried");
  Obj_Properties_Class* watch = Apartment().objPocketWatch.get();
  Obj_Properties_Class* wifePhone = Apartment().objPhoneWife.get();
  // The value also demands that the other two facts stay down, so a rule that mistook one carried
  // object for another would be noticed.
  Check([&] { return Is(c.copHasWatch) && !Is(c.copHasMiraPhone) && !Is(c.playerHasPhone); },
        {{"the watch", [&] { CopBody().currentInventory.push_back(watch); }, true}});
  // Inventories are not reset between rows or tables. The watch has to be taken out before the
  // phone is tried, or the later check that he has no watch would fail.
  CopBody().currentInventory.pop_back();
  Check([&] { return Is(c.copHasMiraPhone); }, {{"her phone", [&] { CopBody().currentInventory.push_back(wifePhone); }, true}});
  CopBody().currentInventory.pop_back();
  Check([&] { return Is(c.playerHasPhone) && !Is(c.copHasWatch); },
        {{"the player has her phone", [&] { PlayerBody().currentInventory.push_back(wifePhone); }, true}});
  PlayerBody().currentInventory.pop_back();
  SCOPED_TRACE("5: cuffed");
  // He counts as cuffed while the cuffs are coming off, even though the body's flag is down in
  // that row. The last row checks that the fact does not stick once he is free.
  Check([&] { return Is(c.copIsHandcuffed); },
        {{"cuffed", [&] { CopBody().isHandcuffed->state = true; }, true},
         {"cuffs coming off", [&] { State(CopActions(), PlayerActions::IsBeingHandcuffReleased); }, true},
         {"free", [&] { c.copIsHandcuffed->state = true; }, false}});
  SCOPED_TRACE("13, 14: inside, dead");
  // The room he stands in decides this, not the body's isInsideApartment flag, which both rows
  // leave false. The elevator is a location like the others but does not count as inside.
  Check([&] { return Is(c.copInsideApartment); },
        {{"in the kitchen", [&] { Room(CopBody(), Loc::Kitchen); }, true},
         {"in the elevator", [&] { Room(CopBody(), Loc::Elevator); }, false}});
  Check([&] { return Is(c.copIsDead); }, {{"dead", [&] { CopBody().isDead->state = true; }, true}, {"alive", [] {}, false}});
  SCOPED_TRACE("15: stressed");
  // This rule writes to the officer's body and not to his script. Stress is tied to certain
  // stories and is taken away when none of them is current.
  Check([&] { return CopBody().isStressed->state; },
        {{"the bathroom search", [&] { InStory(c.SearchHouseBathroomStory); }, true},
         {"the police arrive", [&] { InStory(c.ReactToCopsArrivalStory); }, true},
         {"idle", [&] { CopBody().isStressed->state = true; }, false}});
}

TEST_F(CopRulesTest, TheKnowledgeRulesOfWhoHeSees) {
  Story_Cop& c = Cop();
  SCOPED_TRACE("16: Tomas in sight");
  // This part spans several frames whose totals build on each other, so it resets once and does
  // not use Check.
  ResetScene();
  Sees({&PlayerBody()});
  Rules();
  EXPECT_TRUE(c.tomasInSight->state);
  EXPECT_TRUE(c.copKnowsTomasIsSomewhereHome->state && c.copKnowsTomasIsHome->state);
  // Forgetting that he is home reopens the grant. The next frame raises the total from 1 to 2 and
  // marks him home again, which is why the frame after that adds nothing.
  c.copKnowsTomasIsHome->state = false;
  Rules();
  EXPECT_EQ(c.copKnowsTomasIsSomewhereHome->total, 2) << "granted again while he was not known home";
  Rules();
  EXPECT_EQ(c.copKnowsTomasIsSomewhereHome->total, 2);
  Sees({});
  Rules();
  EXPECT_FALSE(c.tomasInSight->state);

  SCOPED_TRACE("16: he passed out without him");
  // Being drugged or electrocuted, or a started drugging story, each suffice as long as the player
  // is in sight. The fourth row drops the sight and fails.
  Check([&] { return Is(c.knowsTomasPassedOutWithoutCopInvolvement); },
        {{"drugged out", [&] { Sees({&PlayerBody()}), PlayerBody().isDruggedOut->state = true; }, true},
         {"electrocuted", [&] { Sees({&PlayerBody()}), PlayerBody().isElectrocuted->state = true; }, true},
         {"drugging started", [&] { Sees({&PlayerBody()}), Player().PlayerGetDruggedOutStory->isStarted = true; }, true},
         {"unseen", [&] { PlayerBody().isDruggedOut->state = true; }, false},
         {"in her introduction", [&] {
            Sees({&PlayerBody()}), PlayerBody().isDruggedOut->state = true;
            InStory(c.IntroductionToMiraStory);
          }, false},
         {"cuffed on the floor while he talks to her", [&] {
            Sees({&PlayerBody()}), PlayerBody().isDruggedOut->state = true;
            PlayerBody().isHandcuffed->state = true;
            PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
            State(CopActions(), PlayerActions::InDialog);
            // Cuffed, on the floor, and the officer talking to her: together these keep him from
            // noticing. The next row changes just the partner to Tomas, and he notices again.
            CopActions().currentDialogPartner = &WifeBody().transform();
          }, false},
         {"cuffed on the floor while he talks to Tomas", [&] {
            Sees({&PlayerBody()}), PlayerBody().isDruggedOut->state = true;
            PlayerBody().isHandcuffed->state = true;
            PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
            State(CopActions(), PlayerActions::InDialog);
            CopActions().currentDialogPartner = &PlayerBody().transform();
          }, true}});

  SCOPED_TRACE("17: Mira is home");
  Check([&] { return Is(c.copKnowsMiraIsHome); },
        {{"seen", [&] { Sees({&WifeBody()}); }, true},
         {"heard crying inside", [&] {
            CopBody().isInsideApartment->state = true;
            // She is not in sight here, so hearing her is the second way to know. It requires him
            // to be inside; the third row has the crying without that and fails.
            WifeBody().activeActorEmotionalState->emotionalState = EmotionalState::Crying;
          }, true},
         {"crying, he outside", [&] { WifeBody().activeActorEmotionalState->emotionalState = EmotionalState::Crying; }, false}});
  // The emotional state is not reset with the body, and left crying she would be noticed in later
  // tables wherever he is inside.
  WifeBody().activeActorEmotionalState->emotionalState = EmotionalState::None;

  SCOPED_TRACE("8: Mira in the corridor");
  // Both must be outside, which is what the reset leaves them as. She must also be conscious, and
  // the search of the house must not have started.
  Check([&] { return c.seeMiraInCorridor->state; },
        {{"seen outside", [&] { Sees({&WifeBody()}); }, true},
         {"she is inside", [&] { Sees({&WifeBody()}), WifeBody().isInsideApartment->state = true; }, false},
         {"he is inside", [&] { Sees({&WifeBody()}), CopBody().isInsideApartment->state = true; }, false},
         {"she is out", [&] { Sees({&WifeBody()}), WifeBody().isUnconscious->state = true; }, false},
         {"searching", [&] { Sees({&WifeBody()}), c.CopSearchHouseStory->isStarted = true; }, false}});

  SCOPED_TRACE("9: Mira unconscious");
  const auto hurtNear = [&](float distance) {
    // Nobody is put in his sight, so the rule works from knowledge and distance. She sits at the
    // origin to make his coordinate the distance.
    c.copKnowsMiraIsHome->state = true;
    WifeBody().isDruggedOut->state = true;
    At(WifeBody(), engine::Vector3(0, 0, 0));
    At(CopBody(), engine::Vector3(distance, 0, 0));
  };
  // Outside he has to be nearer than 6 units: 5.99 passes and 6.0 does not. Inside the apartment
  // the same 6.0 is accepted.
  Check([&] { return Is(c.seeMiraUnconscious); },
        {{"5.99 away", [&] { hurtNear(5.99f); }, true},
         {"6.0 away outside", [&] { hurtNear(6.0f); }, false},
         {"6.0 away inside", [&] { hurtNear(6.0f), CopBody().isInsideApartment->state = true; }, true},
         {"stabbed", [&] {
            hurtNear(1.0f);
            // The drugging is taken back so that the stabbing is the one injury left. The row
            // after this one removes it without a replacement and fails.
            WifeBody().isDruggedOut->state = false;
            Wife().isStabbedByTomas->state = true;
          }, true},
         {"unhurt", [&] { hurtNear(1.0f), WifeBody().isDruggedOut->state = false; }, false},
         {"lying down in Tomas's introduction", [&] {
            hurtNear(1.0f);
            WifeBody().currentPlayerState = PlayerStates::LayingDown;
            c.IntroductionToTomasStory->isStarted = true;
          }, false},
         {"lying down in it, Tomas cuffed", [&] {
            hurtNear(1.0f);
            WifeBody().currentPlayerState = PlayerStates::LayingDown;
            c.IntroductionToTomasStory->isStarted = true;
            // Once the introduction to Tomas has started, a wife who is lying down is not taken
            // for unconscious, unless Tomas is in cuffs. The last row has that introduction as the
            // current story, and there it blocks the rule even if she is not lying down.
            PlayerBody().isHandcuffed->state = true;
          }, true},
         {"during Tomas's introduction", [&] { hurtNear(1.0f), InStory(c.IntroductionToTomasStory); }, false}});

  SCOPED_TRACE("10, 11: the stabbings he sees");
  // It is the player he has in sight, while the stabbing is read from her action. An unconscious
  // officer notices nothing.
  Check([&] { return Is(c.seeMiraBeingStabbed); },
        {{"she is stabbed", [&] { Sees({&PlayerBody()}), State(WifeActions(), PlayerActions::IsBeingStabbedWife); }, true},
         {"he is out", [&] {
            Sees({&PlayerBody()}), State(WifeActions(), PlayerActions::IsBeingStabbedWife);
            CopBody().isUnconscious->state = true;
          }, false}});
  const auto stabsSelf = [&](PlayerActionAnims anim) {
    // The player must be seen and both others must be out. The animation is a parameter because it
    // separates this act from other knife attacks.
    Sees({&PlayerBody()});
    WifeBody().isUnconscious->state = PlayerBody().isUnconscious->state = true;
    State(PlayerExec(), PlayerActions::KnifeAttack, anim);
  };
  // Not each self-inflicted animation counts: Self_02 and Self_04 do, Self_01 does not. The last
  // row fails because she is awake.
  Check([&] { return Is(c.seeTomasStabSelf); },
        {{"Self_02", [&] { stabsSelf(PlayerActionAnims::KnifeAttack_Self_02); }, true},
         {"Self_04", [&] { stabsSelf(PlayerActionAnims::KnifeAttack_Self_04); }, true},
         {"Self_01", [&] { stabsSelf(PlayerActionAnims::KnifeAttack_Self_01); }, false},
         {"she is awake", [&] {
            stabsSelf(PlayerActionAnims::KnifeAttack_Self_03);
            WifeBody().isUnconscious->state = false;
          }, false}});
}

TEST_F(CopRulesTest, HeWantsToIntroduceHimselfToWhomHeFinds) {
  Story_Cop& c = Cop();
  SCOPED_TRACE("6: to Tomas");
  const auto home = [&] { c.copKnowsTomasIsHome->state = true; };
  // While Mira is unknown to him, Tomas being home is enough, even unseen. Once he knows of her
  // too, it matters who is closest, unless she is out or cuffed.
  Check([&] { return Is(c.wantsToIntroduceToTomas); },
        {{"home, Mira unknown", home, true},
         {"Mira known, Tomas closest", [&] { home(), c.copKnowsMiraIsHome->state = true, Sees({&PlayerBody(), &WifeBody()}); }, true},
         {"Mira known, she closest", [&] { home(), c.copKnowsMiraIsHome->state = true, Sees({&WifeBody(), &PlayerBody()}); }, false},
         {"Mira known and out, Tomas seen", [&] {
            home(), c.copKnowsMiraIsHome->state = true, Sees({&WifeBody(), &PlayerBody()});
            // She is still named first and so is the closest, but an unconscious wife no longer
            // competes for his attention.
            WifeBody().isUnconscious->state = true;
          }, true},
         {"Tomas closest after the corridor", [&] {
            home(), c.copKnowsMiraIsHome->state = true, Sees({&PlayerBody()});
            c.CatchMiraInCorridorStory->isStarted = true;
          }, false},
         {"Mira cuffed", [&] { home(), c.copKnowsMiraIsHome->state = WifeBody().isHandcuffed->state = true; }, true},
         {"Tomas cuffed", [&] { home(), PlayerBody().isHandcuffed->state = true; }, false},
         {"Tomas passed out alone", [&] { home(), c.knowsTomasPassedOutWithoutCopInvolvement->state = true; }, false},
         {"leaving the elevator", [&] { home(), InStory(c.ExitElevatorStory); }, false},
         {"waiting for the confession", [&] { home(), c.waitingForTomasToConfess->state = true; }, false},
         {"redeemed", [&] { home(), c.copIsRedeemed->state = true; }, false},
         {"kept while Tomas uses a door", [&] {
            // A door in use freezes the flag. Here it was up before and stays up; in the next row
            // it was down and is not raised, though the rest of the scene is the same.
            home(), c.wantsToIntroduceToTomas->state = true;
            State(PlayerExec(), PlayerActions::UsingDoor);
          }, true},
         {"not set while Tomas uses a door", [&] { home(), State(PlayerExec(), PlayerActions::UsingDoor); }, false}});

  SCOPED_TRACE("7: to the wife");
  const auto bothInside = [&] {
    // These are the bodies' own flags, not their rooms. The rows that follow take one away or add
    // a competing condition.
    WifeBody().isInsideApartment->state = CopBody().isInsideApartment->state = true;
    c.copKnowsMiraIsHome->state = true;
  };
  Check([&] { return Is(c.wantsToIntroduceToWife); },
        {{"both inside", bothInside, true},
         {"she outside", [&] { bothInside(), WifeBody().isInsideApartment->state = false; }, false},
         {"in the corridor", [&] {
            // Neither of them is inside in this row. The corridor story replaces that condition,
            // as standing at the front door does in the next.
            c.CatchMiraInCorridorStory->isStarted = true;
            c.copKnowsMiraIsHome->state = true;
          }, true},
         {"at the front door", [&] {
            c.copKnowsMiraIsHome->state = true;
            At(CopBody(), FrontDoor());
          }, true},
         {"she unknown", [&] { bothInside(), c.copKnowsMiraIsHome->state = false; }, false},
         {"Tomas home, she not closest", [&] { bothInside(), c.copKnowsTomasIsHome->state = true, Sees({&PlayerBody()}); }, false},
         {"Tomas home, she closest", [&] { bothInside(), c.copKnowsTomasIsHome->state = true, Sees({&WifeBody()}); }, true},
         {"Tomas home and cuffed", [&] { bothInside(), c.copKnowsTomasIsHome->state = PlayerBody().isHandcuffed->state = true; }, true},
         {"she cuffed", [&] { bothInside(), WifeBody().isHandcuffed->state = true; }, false},
         {"saw her unconscious", [&] { bothInside(), c.sawMiraUnconscious->state = true; }, false},
         {"arresting both", [&] { bothInside(), InStory(c.ArrestBothImmediatelyStory); }, false},
         {"electrocuted", [&] { bothInside(), c.IsElectrocutedStory->isStarted = true; }, false},
         {"kept while she uses a door", [&] {
            // The same freeze as for Tomas, here read from her action: a wish already there
            // survives her use of a door, and a new one has to wait.
            bothInside(), c.wantsToIntroduceToWife->state = true;
            State(WifeActions(), PlayerActions::UsingDoor);
          }, true},
         {"not set while she uses a door", [&] { bothInside(), State(WifeActions(), PlayerActions::UsingDoor); }, false}});
}

}  // namespace
}  // namespace storytest

namespace storytest {
namespace {

TEST_F(CopRulesTest, AMissingSceneObjectSkipsItsRulesAndIsToldOnceALevel) {
  Story_Cop& c = Cop();
  Apartment().waypointCopStart = nullptr;
  Apartment().objPhoneCop = nullptr;
  // The return is made due in the same way as in the elevator test, with the elevator closed. The
  // missing waypoint is then the single reason why the total stays at 1.
  c.copReturnedHome->state = true;
  c.copReturnedHome->total = 1;
  hub->objElevatorDoor->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  c.nadiaWillHelp->state = true;
  Story_World::worldTime = 273.5f;
  // Whatever was logged so far is dropped, so the counts below cover these two frames.
  log.Clear();
  Rules();
  // The second frame meets the same missing objects. It must not warn again, or the log would fill
  // up at frame rate.
  Rules();
  EXPECT_EQ(c.copReturnedHome->total, 1) << "no start to be placed at";
  EXPECT_TRUE(c.nadiaIsUnavailable->state) << "the call's other steps go on";
  const auto count = [&](const std::string& text) {
    int n = 0;
    // The comparison yields 0 or 1, so a warning counts once however often it contains the text.
    for (const std::string& line : log.Warnings()) n += line.find(text) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("waypointCopStart"), 1);
  EXPECT_EQ(count("officer's phone"), 1);
  c.InitializeScript(SceneLoadType::SceneReset);
  Rules();
  // The log was not cleared in between, so one warning from before the restart and one after it
  // make 2. Starting the script anew has to forget what was already reported.
  EXPECT_EQ(count("waypointCopStart"), 2) << "told again at the next level start";
}

}  // namespace
}  // namespace storytest
