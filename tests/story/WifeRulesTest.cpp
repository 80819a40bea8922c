// The wife's per-frame rules, a table per family: the conditions that must
// write a value and the ones that must not.
#include "WifeFixture.h"
#include "actions/ToolsActors.h"
#include "audio/Music_Interactions.h"
#include "audio/TimelineInfo.h"
#include "core/save/MusicStingEvent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"

namespace storytest {
namespace {

using Loc = Manager::currentLocation;
using Door = Obj_Properties_Class::DoorState;

// The two-argument Frames below hides the inherited one: it repeats her rules alone with a chosen
// frame time, while the inherited one runs the whole runtime.
class WifeRulesTest : public WifeTest {
 protected:
  // The lambda holds the record itself, not the script's member. That works because ResetScene
  // clears the records in place; a record replaced by a new one in mid-test would no longer be the
  // one read.
  static auto Is(const std::shared_ptr<ActorProperty>& p) {
    return [p] { return p->state; };
  }
  static auto Is(const std::shared_ptr<ActorKnowledge>& k) {
    return [k] { return k->state; };
  }
  void Frames(int n, float dt) {
    // The frame time stays set after the call until ResetScene or another call changes it, and the
    // simulated time is n times dt: 16 frames of 0.5 make 8 seconds.
    World_Interactions::worldDeltaTime = dt;
    for (int i = 0; i < n; ++i) Rules();
  }
  Obj_Properties_Class& FrontDoor() { return *Apartment().doorFront; }
  void PlayerAt(const engine::Vector3& position) { PlayerBody().transform().SetPosition(position); }
};

// A false row often differs from a true one by a single condition, so a failure points at the
// condition that was lost. The numbers in the traces name groups of rules.
TEST_F(WifeRulesTest, HerOwnStateAndWhatSheBelieves) {
  Story_Wife& w = Wife();
  SCOPED_TRACE("1: unconscious, electrocuted");
  Check(Is(w.wifeIsUnconscious), {{"out", [&] { WifeBody().isUnconscious->state = true; }, true},
                                  {"awake", [] {}, false}});
  // Being electrocuted is not enough: while an action still runs on her the flag stays false, and
  // it is raised once she is idle.
  Check(Is(w.wasElectrocuted),
        {{"electrocuted, idle", [&] { WifeBody().isElectrocuted->state = true; }, true},
         {"electrocuted, still acting", [&] {
            WifeBody().isElectrocuted->state = true;
            State(WifeActions(), PlayerActions::GenericAction);
          }, false}});
  SCOPED_TRACE("2: the conclusion after the officer left");
  // His leaving starts the conclusion only if she is inside the apartment and has not started
  // watching the confession. The last row shows that nothing happens while he is still there.
  Check(Is(w.startConclusionWithTomas),
        {{"left, she is home", [&] { Cop().copHasLeftApartment->state = true; }, true},
         {"left, she is out", [&] {
            Cop().copHasLeftApartment->state = true;
            WifeBody().isInsideApartment->state = false;
          }, false},
         {"left, she watches the confession", [&] {
            Cop().copHasLeftApartment->state = true;
            w.WatchTomasConfessStory->isStarted = true;
          }, false},
         {"still here", [] {}, false}});
  SCOPED_TRACE("5: the pregnancy came up");
  // Either the pregnancy or the baby clothes will do, but the fact waits until her dialog is over
  // and is held back once she has looked for the present.
  Check(Is(w.tomasMentionedPregnancyBefore),
        {{"told", [&] { w.toldTomasAboutPregnancy->state = true; }, true},
         {"baby clothes", [&] { w.mentionedBabyClothes->state = true; }, true},
         {"told, talking", [&] {
            w.toldTomasAboutPregnancy->state = true;
            State(WifeActions(), PlayerActions::InDialog);
          }, false},
         {"told, looked for the present", [&] {
            w.toldTomasAboutPregnancy->state = true;
            w.lookedForPresent->state = true;
          }, false}});
  SCOPED_TRACE("6, 7: stressed in the couch, proving the restart");
  // In the last row the flag is raised beforehand, so a rule that merely did nothing would fail:
  // it has to write false when neither reason holds.
  Check(Is(w.isStressedInCouch), {{"innocent", [&] { w.knowsSheIsInnocent->state = true; }, true},
                                  {"forced out", [&] { w.forceTomasOutOfApartment->state = true; }, true},
                                  {"nothing", [&] { w.isStressedInCouch->state = true; }, false}});
  // Two waiting stories count as proving the restart. Knowing that the officer is home ends the
  // mode even in one of them, and the idle row checks that an old true value is cleared.
  Check(Is(w.proveRestartMode),
        {{"waiting for proof", [&] { InStory(w.WaitingForRestartProofStory); }, true},
         {"waiting for thunder", [&] { InStory(w.WaitForThunderStory); }, true},
         {"the officer is home", [&] {
            InStory(w.WaitForThunderStory);
            w.knowsCopIsHome->state = true;
          }, false},
         {"idle", [&] { w.proveRestartMode->state = true; }, false}});
  SCOPED_TRACE("16, 17: dinner asked for, dinner cancelled");
  // The wish to start dinner turns into his having asked for it once she is out of the dialog.
  Check(Is(w.tomasAskedForDinner), {{"will start", [&] { w.willStartDinner->state = true; }, true},
                                    {"will start, talking", [&] {
                                       w.willStartDinner->state = true;
                                       State(WifeActions(), PlayerActions::InDialog);
                                     }, false}});
  // Cancelling takes a reason to be upset and a dinner in progress or in preparation. A complaint
  // about the items counts only until she has called him to the table: the same complaint with the
  // same present gives true before the call and false after it.
  Check(Is(w.wifeDecidesToCancelDinner),
        {{"preparing, scared", [&] {
            InStory(w.PrepareDinnerStory);
            w.isScaredAboutPast->state = true;
          }, true},
         {"eating, pills", [&] {
            w.isHavingDinner->state = true;
            w.complainedAboutPills->state = true;
          }, true},
         {"complained of items before the call, present taken", [&] {
            w.complainedAboutDinnerItems->state = true;
            w.knowsTomasTookPresent->state = true;
          }, true},
         {"complained of items after the call", [&] {
            w.complainedAboutDinnerItems->state = true;
            w.CallTomasForDinnerStory->isStarted = true;
            w.knowsTomasTookPresent->state = true;
          }, false},
         {"preparing, proving the restart", [&] {
            InStory(w.PrepareDinnerStory);
            w.isScaredAboutPast->state = true;
            InStory(w.WaitForThunderStory);
          }, false},
         {"preparing, nothing wrong", [&] { InStory(w.PrepareDinnerStory); }, false}});
}

// The countdown loses the frame time on each frame in which the world clock is past the limit. The
// test sets worldTime by hand and it stays there, because these frames run only her rules and not
// the world's clock.
TEST_F(WifeRulesTest, HerPatienceWithTheOfficerRunsOnlyPast272Seconds) {
  Story_Wife& w = Wife();
  InStory(w.WaitForCopArrivalStory);
  Cop().copReturnedHome->state = true;
  Story_World::worldTime = 272.0f;
  // Forty seconds would use up the whole 30 if they counted, so an untouched total shows that
  // exactly 272 is still too early.
  Frames(40, 1.0f);
  EXPECT_EQ(w.tiredOfWaitingForCopArrival->total, 30.0f) << "not at 272 s";
  Story_World::worldTime = 272.5f;
  // From 30, 29 frames of one second leave 1 and the flag stays down; the next frame brings it to
  // 0 and raises the flag.
  Frames(29, 1.0f);
  EXPECT_FALSE(w.tiredOfWaitingForCopArrival->state);
  Frames(1, 1.0f);
  EXPECT_TRUE(w.tiredOfWaitingForCopArrival->state) << "30 s of world time later";

  // The time and the story are right this time, but the reset has cleared the officer's return,
  // and 40 seconds of waiting change nothing.
  ResetScene();
  Story_World::worldTime = 300.0f;
  InStory(w.WaitForCopArrivalStory);
  Frames(40, 1.0f);
  EXPECT_FALSE(w.tiredOfWaitingForCopArrival->state) << "not before he is back";
}

// Seeing the open door counts for her only under certain conditions: where the player stands, how
// often it happened, what the officer did and which story she is in. Each row starts from the same
// open door and changes one of these.
TEST_F(WifeRulesTest, TheFrontDoorSeenOpenBeforeTheOfficer) {
  Story_Wife& w = Wife();
  Obj_Properties_Class& door = FrontDoor();
  // A copy of the position, so the distances in the rows are measured from a fixed point.
  const engine::Vector3 at = door.transform().position();
  // Sets the player 5 units from the door, well away from it, so a row that needs him near moves
  // him again afterwards.
  auto open = [&] {
    door.doorProperties.doorState = Door::Open;
    NextTo(door);
    PlayerAt(at + engine::Vector3(0, 0, 5));
  };
  ResetScene();
  open();
  // Without a clear line of sight the false rows would pass for the wrong reason, so the view is
  // proved before the table runs.
  ASSERT_TRUE(WifeBody().LineOfSight(&door)) << "she sees the door from beside it";
  // The rows at 2.1 and 1.9 stand on either side of a distance of 2: once she knows he is home, an
  // open door with him beside it no longer counts. The totals do the same for the number of times,
  // where 2 still lets the fact be set and 3 does not.
  Check(Is(w.frontDoorOpenBeforeCop),
        {{"open, seen", open, true},
         {"open, he is home far from it", [&] {
            open();
            w.wifeKnowsTomasIsHome->state = true;
            PlayerAt(at + engine::Vector3(0, 0, 2.1f));
          }, true},
         {"open, he is home at it", [&] {
            open();
            w.wifeKnowsTomasIsHome->state = true;
            PlayerAt(at + engine::Vector3(0, 0, 1.9f));
          }, false},
         {"open, third time", [&] {
            open();
            w.frontDoorOpenBeforeCop->total = 3.0f;
          }, false},
         {"open, second time", [&] {
            open();
            w.frontDoorOpenBeforeCop->total = 2.0f;
          }, true},
         {"open, the officer rang", [&] {
            open();
            Cop().copRangDoorbell->state = true;
          }, false},
         {"open, welcoming him", [&] {
            open();
            InStory(w.WelcomeTomasStory);
          }, false},
         {"closed, already seen", [&] {
            // The fact is raised beforehand, so this row shows that a closed door clears it, while
            // the next one shows that it is kept as long as her current story is the one of
            // closing the door.
            NextTo(door);
            door.doorProperties.doorState = Door::Closed;
            w.frontDoorOpenBeforeCop->state = true;
          }, false},
         {"closed while she closes it", [&] {
            NextTo(door);
            door.doorProperties.doorState = Door::Closed;
            w.frontDoorOpenBeforeCop->state = true;
            InStory(w.CloseFrontDoorStory);
          }, true}});
  // The same open door sets the other fact only when she has come to answer the bell.
  Check(Is(w.frontDoorOpenAfterCop), {{"answering the bell", [&] {
                                         open();
                                         InStory(w.ReactToDoorbellStory);
                                       }, true},
                                      {"open otherwise", open, false}});
  // ResetScene does not touch doors, so the door is closed by hand for whatever follows.
  door.doorProperties.doorState = Door::Closed;
}

// Three waits with one shape: she holds a pointer to what she waits for, and when the obstacle is
// gone the rules must clear both the flag and the pointer, or she would go on waiting for nothing.
TEST_F(WifeRulesTest, HerWaitsForAnObjectSomeoneInHerPathAndABusyDoor) {
  Story_Wife& w = Wife();
  SCOPED_TRACE("10: the awaited object");
  Obj_Properties_Class& chair = *Apartment().objChairMira;
  ASSERT_FALSE(chair.sitProperties.sitPivotList.empty());
  auto wait = [&](engine::Transform* what) { w.currrentWaitObject = what; };
  // Reads the flag and the pointer together: a row expects false only if the object is not busy
  // and the wait for it has been dropped as well.
  Check([&] { return w.objectIsBusy->state || w.currrentWaitObject; },
        {{"a free chair", [&] { wait(&chair.transform()); }, false},
         {"a taken chair", [&] {
            wait(&chair.transform());
            // Every seat is taken, so no free place is left on the chair that could end the wait.
            for (auto& seat : chair.sitProperties.sitPivotList) seat.currentUser = &PlayerBody().transform();
          }, true},
         {"the player, busy", [&] {
            wait(&PlayerBody().transform());
            // For the player there are three separate reasons to wait: his busy flag, the phone,
            // or his own wait for the officer. With none of them the wait ends at once.
            PlayerBody().isBusy->state = true;
          }, true},
         {"the player, on the phone", [&] {
            wait(&PlayerBody().transform());
            Player().onThePhone->state = true;
          }, true},
         {"the player, waiting for the officer", [&] {
            wait(&PlayerBody().transform());
            PlayerBody().currentActorContent->currentStory = Player().WaitForCopStory;
          }, true},
         {"the player, free", [&] { wait(&PlayerBody().transform()); }, false},
         {"the officer", [&] { wait(&CopBody().transform()); }, false},
         {"nothing", [&] { w.objectIsBusy->state = true; }, false}});
  // Seats keep their user through a reset, and the later parts of the test need the chair free.
  for (auto& seat : chair.sitProperties.sitPivotList) seat.currentUser = nullptr;
  if (PlayerBody().currentActorContent) PlayerBody().currentActorContent->currentStory = nullptr;

  SCOPED_TRACE("11: someone in her path");
  // The player is not moved by ResetScene, so a position read once holds for both rows.
  const engine::Vector3 where = PlayerBody().transform().position();
  // She remembers where the other actor stood when he blocked her. An offset of 0.49 means he is
  // still there and 0.51 that he has moved on, so the limit lies at half a unit.
  Check(Is(w.waitingForActorInPath),
        {{"still there", [&] {
            WifeBody().actorBlockingPath = &PlayerBody().transform();
            WifeBody().actorBlockingPathPosition = where + engine::Vector3(0.49f, 0, 0);
          }, true},
         {"moved on", [&] {
            WifeBody().actorBlockingPath = &PlayerBody().transform();
            WifeBody().actorBlockingPathPosition = where + engine::Vector3(0.51f, 0, 0);
            w.ReactToActorInPathStory->isStarted = true;
          }, false}});
  // The last row was the one where he moved on, and these lines read what it left: the blocker is
  // forgotten and the reaction story can start again the next time.
  EXPECT_FALSE(WifeBody().actorBlockingPath);
  EXPECT_FALSE(w.ReactToActorInPathStory->isStarted) << "the wait is reset";

  SCOPED_TRACE("12: a busy door");
  Obj_Properties_Class& door = FrontDoor();
  engine::Transform* entry = door.doorProperties.triggerEntry.get();
  ASSERT_NE(entry, nullptr);
  // All four values belong together: the closed door, the trigger she waits at, the door that goes
  // with it, and the player as its current user. The rows then take one of them away.
  auto busyFront = [&] {
    door.doorProperties.doorState = Door::Closed;
    w.currentBusyDoorTrigger = entry;
    w.currentBusyDoorProperties = &door;
    door.doorProperties.currentDoorUser = &PlayerBody().transform();
  };
  Check(Is(w.waitingForBusyDoor), {{"he uses it", busyFront, true},
                                   {"nobody there", [&] {
                                      busyFront();
                                      door.doorProperties.currentDoorUser = nullptr;
                                    }, false}});
  // If the door she came to answer is opened by someone else, she takes it that the officer is
  // inside; a door that stays closed tells her nothing.
  Check(Is(w.wifeSeesCopInsideApartment),
        {{"answering, he opened it", [&] {
            busyFront();
            InStory(w.AnswerDoorStory);
            door.doorProperties.doorState = Door::Open;
          }, true},
         {"answering, still closed", [&] {
            busyFront();
            InStory(w.AnswerDoorStory);
          }, false}});
  // The opened door again, outside the table, because here two more results of the same frame are
  // read: the trigger is dropped and the wait is over.
  ResetScene();
  busyFront();
  InStory(w.AnswerDoorStory);
  door.doorProperties.doorState = Door::Open;
  Rules();
  EXPECT_FALSE(w.currentBusyDoorTrigger) << "she stops waiting at it";
  EXPECT_FALSE(w.waitingForBusyDoor->state);
  // The door belongs to the apartment and keeps its user and state, so both are put back by hand.
  door.doorProperties.currentDoorUser = nullptr;
  door.doorProperties.doorState = Door::Closed;
}

// The count must go up once for each time he switches the light off, not once for each frame the
// light stays off.
TEST_F(WifeRulesTest, ThePlayerSwitchingTheLightOffWhileSheReadsCountsEachTime) {
  Story_Wife& w = Wife();
  Obj_Properties_Class& lamp = *Apartment().switchLivingRoom;
  auto& light = lamp.switchProperties;
  InStory(w.ReadInLivingRoomStory);
  WifeActions().currentPlayerIdle = PlayerActionIdles::Reading;
  light.lastSwitchUser = &PlayerBody().transform();
  // Two full rounds of on and off, without a reset between them, so the total must be 1 after the
  // first and 2 after the second.
  for (int time = 1; time <= 2; ++time) {
    light.switchActive = true;
    Rules();
    EXPECT_TRUE(w.livingRoomLightIsOn->state);
    EXPECT_FALSE(w.playerStopWifeReadingLivingRoom->state);
    light.switchActive = false;
    Rules();
    // A second frame in the dark: if the rule counted frames, the total would already be 2 in the
    // first round.
    Rules();
    EXPECT_TRUE(w.playerStopWifeReadingLivingRoom->state);
    EXPECT_EQ(w.playerStopWifeReadingLivingRoom->total, static_cast<float>(time)) << "once per setting";
  }
  light.switchActive = true;
  Rules();
  EXPECT_FALSE(w.playerStopWifeReadingLivingRoom->state) << "the light on clears it";
  EXPECT_EQ(w.playerStopWifeReadingLivingRoom->total, 2.0f) << "and keeps the count";

  // The lamp keeps its state through a reset, so each row sets the switch and its last user
  // itself. The first row changes who did it, the second leaves her without the reading idle.
  Check(Is(w.playerStopWifeReadingLivingRoom),
        {{"she switched it off", [&] {
            InStory(w.ReadInLivingRoomStory);
            WifeActions().currentPlayerIdle = PlayerActionIdles::Reading;
            light.switchActive = false;
            light.lastSwitchUser = &WifeBody().transform();
          }, false},
         {"not reading", [&] {
            InStory(w.ReadInLivingRoomStory);
            light.switchActive = false;
            light.lastSwitchUser = &PlayerBody().transform();
          }, false}});
  // Takes the player's transform out of the lamp, which would otherwise still name him as its last
  // user.
  light.lastSwitchUser = nullptr;
}

// In all four cases the player sits on his own chair; what changes is whether hers is free,
// whether she has called him, and whether items are lacking. She picks a seat only after the call
// and with the table complete.
TEST_F(WifeRulesTest, AtDinnerSheTakesHerChairUnlessItIsTaken) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  Obj_Properties_Class& hers = *a.objChairMira;
  Obj_Properties_Class& his = *a.objChairTomas;
  ASSERT_FALSE(hers.sitProperties.sitPivotList.empty());
  struct Case {
    const char* name;
    bool hersTaken;
    bool called;
    bool missing;
    // The chair she is expected to choose, or null if she should choose none.
    Obj_Properties_Class* seat;
  } cases[] = {
      {"her chair free", false, true, false, &hers},
      {"her chair taken", true, true, false, &his},
      {"not called yet", false, false, false, nullptr},
      {"items missing", false, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also clears the started flag of the call and the sitting player from the case before, so the
    // order of the cases does not matter.
    ResetScene();
    PlayerExec().currentSitObject = &his;
    // The front seat's user is written in every case, even to null, because the chair keeps the
    // value from the case before.
    hers.sitProperties.sitPivotList.front().currentUser = c.hersTaken ? &PlayerBody().transform() : nullptr;
    w.CallTomasForDinnerStory->isStarted = c.called;
    w.missingDinnerItems->state = c.missing;
    w.ActorPropertyManager();
    w.ActorPropertyManager();  // the seat she chose is read the frame after
    // The expected value is taken from the chair's own type, so the test holds whether or not the
    // authored chair counts as a table seat.
    EXPECT_EQ(w.tomasSittingDownAtDinnerTable->state, his.sitProperties.type == Obj_Properties_Class::SitType::Table);
    if (his.sitProperties.type == Obj_Properties_Class::SitType::Table) {
      EXPECT_EQ(w.dinnerObjectsManagement.objDinnerSeat.get(), c.seat);
    }
    // True only in the second case, where her chair is taken and his is the one she turns to.
    EXPECT_EQ(w.tomasUsesMiraSeat->state, c.seat == &his);
  }
  hers.sitProperties.sitPivotList.front().currentUser = nullptr;
  // After a reset the player sits on nothing, so the fact must be false once the rules have run.
  ResetScene();
  Rules();
  EXPECT_FALSE(w.tomasSittingDownAtDinnerTable->state) << "standing";
}

// The items on her list are closed to the player for as long as she is eating, and the lock has to
// be undone by the same rules that set it.
TEST_F(WifeRulesTest, WhileSheEatsHerItemsAreHers) {
  Story_Wife& w = Wife();
  Obj_Properties_Class& bowl = *Apartment().objBowlMira;
  w.dinnerObjectsManagement.currentDinnerItems = {Apartment().objBowlMira};
  InStory(w.DinnerWithTomasStory);
  Rules();
  EXPECT_TRUE(w.isHavingDinner->state);
  EXPECT_TRUE(bowl.pickUpProperties.pickUpImpossibleForPlayer);
  // Her story is still the dinner, so giving up must be enough by itself to end it, and the bowl
  // must be released in that same frame.
  w.gaveUpDinner->state = true;
  Rules();
  EXPECT_FALSE(w.isHavingDinner->state);
  EXPECT_FALSE(bowl.pickUpProperties.pickUpImpossibleForPlayer);
}

// What she knows for sure, what she only suspects, and what she then wants to do. Seeing him
// settles the matter: it gives certainty and removes the suspicion.
TEST_F(WifeRulesTest, ThePlayerAtHomeInHerSightAndHerWelcome) {
  Story_Wife& w = Wife();
  // Sight and a shared room work separately. In the second row he is not in her list of seen
  // actors, and in the third he is left in the bedroom while she is in the kitchen.
  Check(Is(w.wifeKnowsTomasIsHome), {{"seen", [&] { Sees({&PlayerBody()}); }, true},
                                     {"in her room", [&] { Room(PlayerBody(), Loc::Kitchen); }, true},
                                     {"elsewhere", [] {}, false}});
  Check(Is(w.knowsCopIsHome), {{"the officer seen", [&] { Sees({&CopBody()}); }, true}, {"not", [] {}, false}});
  // Seeing him is the basis of every row; the officer at home, a door to answer or the watch in
  // her possession each stops the welcome.
  Check(Is(w.wantsToWelcomeTomas),
        {{"seen", [&] { Sees({&PlayerBody()}); }, true},
         {"seen, the officer is home", [&] {
            Sees({&PlayerBody()});
            w.knowsCopIsHome->state = true;
          }, false},
         {"seen, answering the door", [&] {
            Sees({&PlayerBody()});
            InStory(w.AnswerDoorStory);
          }, false},
         {"seen, she has the watch", [&] {
            Sees({&PlayerBody()});
            w.wifeHasWatch->state = true;
          }, false}});
  // Three indirect signs raise the suspicion. It no longer arises once the welcome has started or
  // when she sees him, because then there is nothing left to suspect.
  Check(Is(w.suspectsTomasIsHome),
        {{"he said so", [&] { w.tomasSaidHeIsHome->state = true; }, true},
         {"the radio plays", [&] { Apartment().objRadio->audioProperties.isPlaying = true; }, true},
         {"a vent is opened", [&] { w.currentVentBeingOpen = Apartment().objVent_Entry; }, true},
         {"said so, welcomed already", [&] {
            w.tomasSaidHeIsHome->state = true;
            w.WelcomeTomasStory->isStarted = true;
          }, false},
         {"said so, then seen", [&] {
            w.tomasSaidHeIsHome->state = true;
            Sees({&PlayerBody()});
          }, false}});
  // The radio is not part of the reset and would play on into later checks.
  Apartment().objRadio->audioProperties.isPlaying = false;
}

// Most rows put him in her sight first and then give him a state, so the pairs of true and false
// rows separate what happened to him from whether she could see it.
TEST_F(WifeRulesTest, WhatSheSeesThePlayerDoOrSuffer) {
  Story_Wife& w = Wife();
  auto inSight = [&] { Sees({&PlayerBody()}); };
  // Cuffed, or in the story of going to sleep, she does not react even to what is in her sight.
  Check(Is(w.seesTomasBeingElectrocuted),
        {{"seen", [&] {
            inSight();
            PlayerBody().isElectrocuted->state = true;
          }, true},
         {"seen, she is cuffed", [&] {
            inSight();
            PlayerBody().isElectrocuted->state = true;
            WifeBody().isHandcuffed->state = true;
          }, false},
         {"seen, going to sleep", [&] {
            inSight();
            PlayerBody().isElectrocuted->state = true;
            InStory(w.GoToSleepStory);
          }, false},
         {"unseen", [&] { PlayerBody().isElectrocuted->state = true; }, false}});
  // The clip tells the cases apart: he is unconscious from a knife action in both rows, but only
  // the one with the clip aimed at himself counts.
  Check(Is(w.seesTomasStabSelf),
        {{"stabs himself", [&] {
            inSight();
            PlayerBody().isUnconscious->state = true;
            State(PlayerExec(), PlayerActions::KnifeAttack, PlayerActionAnims::KnifeAttack_Self_03);
          }, true},
         {"another knife clip", [&] {
            inSight();
            PlayerBody().isUnconscious->state = true;
            State(PlayerExec(), PlayerActions::KnifeAttack, PlayerActionAnims::KnifeAttackFail_01_Player);
          }, false}});
  // Several roads lead to the same fact: a certain failed attack, suffocation, or the officer's
  // killing story while she watches the confession. Once the torture has started, suffocation no
  // longer counts.
  Check(Is(w.seeTomasDying),
        {{"a failed attack", [&] {
            inSight();
            State(PlayerExec(), PlayerActions::KnifeAttack, PlayerActionAnims::KnifeAttackFail_07B_Player);
          }, true},
         {"suffocating", [&] {
            inSight();
            State(PlayerExec(), PlayerActions::SuffocateActor);
          }, true},
         {"suffocating, tortured", [&] {
            inSight();
            State(PlayerExec(), PlayerActions::SuffocateActor);
            Cop().TortureTomasStory->isStarted = true;
          }, false},
         {"killed while she watches him confess", [&] {
            inSight();
            Cop().KillTomasStory->isStarted = true;
            w.WatchTomasConfessStory->isStarted = true;
          }, true},
         {"a failed attack, unseen", [&] {
            State(PlayerExec(), PlayerActions::KnifeAttack, PlayerActionAnims::KnifeAttackFail_07B_Player);
          }, false}});
  Check(Is(w.seeTomasBeingHandcuffed), {{"cuffed", [&] {
                                           inSight();
                                           PlayerBody().isHandcuffed->state = true;
                                         }, true},
                                        {"both cuffed", [&] {
                                           inSight();
                                           PlayerBody().isHandcuffed->state = true;
                                           WifeBody().isHandcuffed->state = true;
                                         }, false}});
  Check(Is(w.seeTomasPassOut), {{"drugged out", [&] {
                                   inSight();
                                   PlayerBody().isDruggedOut->state = true;
                                 }, true},
                                {"drugged out, interrogated", [&] {
                                   inSight();
                                   PlayerBody().isDruggedOut->state = true;
                                   CopInStory(Cop().InterrogateBothStory);
                                 }, false}});
  // The choice is compared by pointer with the player's own fact for leaving the apartment, so a
  // newly made fact stands for any other restart.
  Check(Is(w.seeTomasLeaveApartment), {{"leaves for good", [&] {
                                          inSight();
                                          Player().isRestarting->state = true;
                                          Player().restartSelectedKnowledge = Player().restartExitApartment;
                                        }, true},
                                       {"another restart", [&] {
                                          inSight();
                                          Player().isRestarting->state = true;
                                          Player().restartSelectedKnowledge = std::make_shared<ActorKnowledge>();
                                        }, false}});
  // ResetScene leaves the chosen restart alone, so it is cleared here.
  Player().restartSelectedKnowledge = nullptr;
  // This rule asks for the same room and not for sight: a view from another room is not enough. A
  // dinner already given up also makes the pills irrelevant.
  Check(Is(w.wifeSeesTomasPutPillsOnFood),
        {{"in her room", [&] {
            Room(PlayerBody(), Loc::Kitchen);
            w.objectWithPills = &Apartment().objMugMira->transform();
          }, true},
         {"seen from another room", [&] {
            inSight();
            w.objectWithPills = &Apartment().objMugMira->transform();
          }, false},
         {"in her room, dinner given up", [&] {
            Room(PlayerBody(), Loc::Kitchen);
            w.gaveUpDinner->state = true;
            w.objectWithPills = &Apartment().objMugMira->transform();
          }, false}});
  // The last row expected false and still had to lose the object, so the pills are dropped whether
  // or not she noticed them.
  EXPECT_FALSE(w.objectWithPills) << "the pills are forgotten after one look";
  Check(Is(w.tomasInsideToilet), {{"in the bathroom", [&] { Room(PlayerBody(), Loc::Bathroom); }, true},
                                  {"in the bedroom", [] {}, false}});
  Check(Is(w.bedroomChairTaken), {{"on the bedroom chair", [&] {
                                     PlayerExec().currentSitObject = Apartment().objChairBedroom;
                                   }, true},
                                  {"standing", [] {}, false}});
  // Both rows have a conversation that includes him; it counts as having spoken with him only when
  // she already knows that he is home.
  Check(Is(w.spokeWithTomas), {{"talking with him", [&] {
                                  w.wifeKnowsTomasIsHome->state = true;
                                  WifeActions().currentConversation = std::make_shared<ActorConversation>();
                                  WifeActions().currentConversation->dialogActors = {&PlayerBody().transform(),
                                                                                     &WifeBody().transform()};
                                }, true},
                               {"talking, before she knows he is home", [&] {
                                  WifeActions().currentConversation = std::make_shared<ActorConversation>();
                                  WifeActions().currentConversation->dialogActors = {&PlayerBody().transform()};
                                }, false}});
}

// States of her own body, some caused by her stories and some by what others do to her.
TEST_F(WifeRulesTest, HerBusyStateAndHerCuffs) {
  Story_Wife& w = Wife();
  Check([&] { return WifeBody().isBusy->state; },
        {{"found the watch", [&] { w.foundTheWatchInTheWorld->state = true; }, true},
         {"in a panic", [&] {
            // The busy state here comes from the kind of story, read through its parent state,
            // which this row sets by hand before making the story current.
            w.PanicAtTomasDeadStory->parentState = StoryState::Panic;
            InStory(w.PanicAtTomasDeadStory);
          }, true},
         {"giving the watch", [&] { InStory(w.GiveWatchToCopStory); }, true},
         {"the officer interrogates", [&] { CopInStory(Cop().InterrogateBothStory); }, true},
         {"the officer blocks her", [&] { WifeActions().currentBlockActionsBlocker = &CopBody().transform(); }, true},
         {"being locked", [&] { State(WifeActions(), PlayerActions::IsBeingLocked); }, true},
         {"the player blocks her", [&] {
            // The flag is raised beforehand: a block by the player must not keep her busy, while
            // the same block by the officer in the row above does.
            WifeActions().currentBlockActionsBlocker = &PlayerBody().transform();
            WifeBody().isBusy->state = true;
          }, false}});
  // Cuffs alone are not enough; she must also be on the floor, and the officer must not have
  // started to release them both.
  Check(Is(w.isBeingHandcuffed), {{"cuffed on the floor", [&] {
                                     WifeBody().isHandcuffed->state = true;
                                     WifeBody().currentPlayerState = PlayerStates::OnTheFloor;
                                   }, true},
                                  {"cuffed, standing", [&] { WifeBody().isHandcuffed->state = true; }, false},
                                  {"cuffed on the floor, released", [&] {
                                     WifeBody().isHandcuffed->state = true;
                                     WifeBody().currentPlayerState = PlayerStates::OnTheFloor;
                                     Cop().ReleaseBothStory->isStarted = true;
                                   }, false}});
  // The amount left counts down, so 0 means that the drug has taken full effect and 0.1 that it
  // has not yet.
  Check(Is(w.wifeIsDruggedOut),
        {{"the drug ran out", [&] { WifeBody().isGettingDrugged->total = 0.0f; }, true},
         {"a tenth of a second left", [&] { WifeBody().isGettingDrugged->total = 0.1f; }, false},
         {"ran out asleep in bed", [&] {
            // Two conditions excuse her here, the sleep story having started and her being in the
            // bedroom. The next row keeps the first and drops the second, and she is drugged out
            // after all.
            WifeBody().isGettingDrugged->total = 0.0f;
            w.GoToSleepStory->isStarted = true;
            Room(WifeBody(), Loc::Bedroom);
          }, false},
         {"ran out, went to sleep elsewhere", [&] {
            WifeBody().isGettingDrugged->total = 0.0f;
            w.GoToSleepStory->isStarted = true;
          }, true}});
  Obj_Properties_Class& bathroom = *Apartment().doorBathroom;
  // The door's authored location, kept because the rows overwrite it to make one door pass for
  // another.
  const Loc room = bathroom.doorProperties.location;
  auto hit = [&](Loc location) {
    // The location is captured by value, since the outer lambda's parameter is gone by the time
    // the row runs; the door and her body outlive the table and are captured by reference.
    return [&, location] {
      bathroom.doorProperties.location = location;
      WifeBody().hitLockedDoor = &bathroom;
    };
  };
  Check(Is(w.hitBathroomLockedDoor), {{"the bathroom's door", hit(Loc::Bathroom), true},
                                      {"the bedroom's door", hit(Loc::Bedroom), false}});
  // The last row used the bedroom location and set no fact, yet the door must be forgotten there
  // too, so that one hit is not judged again in the next frame.
  EXPECT_FALSE(WifeBody().hitLockedDoor) << "forgotten in any case";
  bathroom.doorProperties.location = room;
}

// She hears a vent when she is in its room or when the door between them is open. The table
// crosses three vents with her room and two doors, then the test follows one vent through what
// happens once he stops.
TEST_F(WifeRulesTest, HeardThroughTheVentsByRoomAndDoors) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  // The case table refers to this array by index: 0 is the bathroom, 1 the entry and 2 the
  // bedroom.
  Obj_Properties_Class* vents[] = {a.objVent_Bathroom.get(), a.objVent_Entry.get(), a.objVent_Bedroom.get()};
  for (Obj_Properties_Class* vent : vents) ASSERT_NE(vent, nullptr);
  // Take the bathroom vent: from the kitchen it is heard if the bathroom door is open and not if
  // it is closed, and from the bedroom not even with both doors open and him in sight. The bedroom
  // vent heard from outside needs both an open bedroom door and a view of him.
  struct Case {
    const char* name;
    int vent;
    Loc room;
    bool bathroomOpen, bedroomOpen, seesPlayer;
    bool heard;
  } cases[] = {
      {"bathroom vent, in the bathroom", 0, Loc::Bathroom, false, false, false, true},
      {"bathroom vent, kitchen, door open", 0, Loc::Kitchen, true, false, false, true},
      {"bathroom vent, closet, door open", 0, Loc::Closet, true, false, false, true},
      {"bathroom vent, kitchen, door closed", 0, Loc::Kitchen, false, false, false, false},
      {"bathroom vent, bedroom", 0, Loc::Bedroom, true, true, true, false},
      {"entry vent, kitchen", 1, Loc::Kitchen, false, false, false, true},
      {"entry vent, bathroom, door open", 1, Loc::Bathroom, true, false, false, true},
      {"entry vent, bathroom, door closed", 1, Loc::Bathroom, false, false, false, false},
      {"entry vent, bedroom, door open", 1, Loc::Bedroom, false, true, false, true},
      {"entry vent, bedroom, door closed", 1, Loc::Bedroom, false, false, false, false},
      {"bedroom vent, bedroom", 2, Loc::Bedroom, false, false, false, true},
      {"bedroom vent, door open, he is seen", 2, Loc::Kitchen, false, true, true, true},
      {"bedroom vent, door open, unseen", 2, Loc::Kitchen, false, true, false, false},
  };
  const auto door = [](bool open) { return open ? Door::Open : Door::Closed; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    Obj_Properties_Class& vent = *vents[c.vent];
    // The vent must still be locked, because an unlocked one would already count as finished.
    vent.containerProperties.isLocked = true;
    Room(WifeBody(), c.room);
    // Both doors are written in every case, since they keep their state through a reset.
    a.doorBathroom->doorProperties.doorState = door(c.bathroomOpen);
    a.doorBedroom->doorProperties.doorState = door(c.bedroomOpen);
    if (c.seesPlayer) Sees({&PlayerBody()});
    // He counts as working on the vent through two values: the unlocking action as his state and
    // the vent as the object selected by that action.
    State(PlayerExec(), PlayerActions::UnlockContainer);
    PlayerExec().activeAction->selectedObject = &vent.transform();
    w.VentBeingOpenByPlayerManager();
    // Compared by pointer, so hearing some other vent would fail as well.
    EXPECT_EQ(w.currentVentBeingOpen.get() == &vent, c.heard);
    EXPECT_EQ(w.hearVentBeingOpen->state, c.heard);
    EXPECT_FALSE(w.tomasStoppedUsingVent->state || w.ventIsUnlocked->state) << "he is still at it";
  }

  SCOPED_TRACE("after the unlocking");
  // From here the steps build on each other without a reset: he stops, the vent is unlocked, she
  // looks for him, she ignores it.
  Obj_Properties_Class& bathroomVent = *vents[0];
  ResetScene();
  Room(WifeBody(), Loc::Bathroom);
  w.currentVentBeingOpen = &bathroomVent;
  bathroomVent.containerProperties.isLocked = true;
  // The player's state is idle after the reset while she still remembers the vent, and a vent that
  // is still locked means that he gave up.
  w.VentBeingOpenByPlayerManager();
  EXPECT_TRUE(w.tomasStoppedUsingVent->state) << "he stopped with the vent still locked";
  // With the lock open, the same memory of the vent now means that he succeeded, and since she
  // stands in the bathroom she also knows which vent it was.
  bathroomVent.containerProperties.isLocked = false;
  Rules();
  EXPECT_TRUE(w.ventIsUnlocked->state);
  EXPECT_TRUE(w.sawTomasOpenBathroomVent->state);
  // The story is both marked as started and made current before the vent is judged again.
  w.LookForTomasStory->isStarted = true;
  InStory(w.LookForTomasStory);
  w.VentBeingOpenByPlayerManager();
  EXPECT_FALSE(w.hearVentBeingOpen->state) << "quiet while she looks for him";
  // Ignoring the vent ends the whole episode: the pointer and all three facts are cleared
  // together, so a later vent starts from nothing.
  w.IgnoreVentOpeningStory->isStarted = true;
  w.VentBeingOpenByPlayerManager();
  EXPECT_FALSE(w.currentVentBeingOpen) << "ignored, the vent is dropped";
  EXPECT_FALSE(w.hearVentBeingOpen->state || w.ventIsUnlocked->state || w.tomasStoppedUsingVent->state);
  a.doorBathroom->doorProperties.doorState = Door::Closed;
  a.doorBedroom->doorProperties.doorState = Door::Closed;
}

// Each wait is tested just below and just above its limit. The closet time and its cool-down must
// go past their limits, while the thirst is there as soon as the limit is reached.
TEST_F(WifeRulesTest, HerTimersTheClosetAndTheThirst) {
  Story_Wife& w = Wife();
  auto hiding = [&] {
    w.wifeKnowsTomasIsHome->state = true;
    Player().hiddenInCloset->state = true;
  };
  hiding();
  // 16 frames of 0.5 add up to exactly 8.0, a sum without rounding, so this really tests the limit
  // itself; the extra 0.1 then takes it past.
  Frames(16, 0.5f);
  EXPECT_TRUE(w.sawTomasHidingInCloset->state);
  EXPECT_FALSE(w.seeTomasHideAndStayInCloset->state) << "8.0 s is not enough";
  Frames(1, 0.1f);
  EXPECT_TRUE(w.seeTomasHideAndStayInCloset->state) << "past 8 s";
  EXPECT_EQ(w.seeTomasHideAndStayInCloset->total, 0.0f);

  w.seeTomasHideAndStayInClosetCoolDown->state = true;  // her graph reacts
  // This first second of the cool-down also withdraws the fact. With the 29 that follow it makes
  // 30, which is not enough, and the next one makes 31 and ends it.
  Frames(1, 1.0f);
  EXPECT_FALSE(w.seeTomasHideAndStayInCloset->state) << "the cool-down clears it";
  Frames(29, 1.0f);
  EXPECT_TRUE(w.seeTomasHideAndStayInClosetCoolDown->state);
  Frames(1, 1.0f);
  EXPECT_FALSE(w.seeTomasHideAndStayInClosetCoolDown->state) << "past 30 s it ends";
  EXPECT_EQ(w.seeTomasHideAndStayInClosetCoolDown->total, 0.0f);

  ResetScene();
  hiding();
  Frames(5, 1.0f);
  // He comes out after 5 of the 8 seconds; the time gathered so far is thrown away and not kept
  // for the next time he hides.
  Player().hiddenInCloset->state = false;
  Frames(1, 1.0f);
  EXPECT_EQ(w.seeTomasHideAndStayInCloset->total, 0.0f) << "hiding must be continuous";
  ResetScene();
  hiding();
  // The same hiding for 10 seconds, but from the bedroom she does not see it at all.
  Room(WifeBody(), Loc::Bedroom);
  Frames(10, 1.0f);
  EXPECT_FALSE(w.sawTomasHidingInCloset->state) << "only from the kitchen";

  ResetScene();
  InStory(w.ReadInLivingRoomStory);
  // 39 seconds are too few and the 40th is enough; the timer then goes back to 0 while the wish
  // stays.
  Frames(39, 1.0f);
  EXPECT_FALSE(w.wantsToGetWater->state);
  Frames(1, 1.0f);
  EXPECT_TRUE(w.wantsToGetWater->state) << "thirsty at 40 s of reading";
  EXPECT_EQ(w.wantsToGetWater->total, 0.0f);
  ResetScene();
  InStory(w.ReadInLivingRoomStory);
  // 50 seconds would be more than enough, so only the glass she has already drunk can explain that
  // there is no wish.
  w.drankGlassOfWater->state = true;
  Frames(50, 1.0f);
  EXPECT_FALSE(w.wantsToGetWater->state) << "she drank already";
}

// The last marker reached in the music tells whether the special part is playing: the start marker
// turns it on and the end marker turns it off.
TEST_F(WifeRulesTest, TheRadiosSpecialSongByItsMarkers) {
  Story_Wife& w = Wife();
  Obj_Properties_Class& radio = *Apartment().objRadio;
  auto& audio = radio.audioProperties;
  // The radio's own timeline record is kept and a new one put in its place, so the markers set
  // here do not end up in the original.
  const auto savedInfo = audio.timelineInfo;
  audio.timelineInfo = std::make_shared<TimelineInfo>();
  audio.isPlaying = true;
  audio.timelineInfo->lastMarker.set("timingSongStart");
  Rules();
  EXPECT_TRUE(w.isSpecialSongPlaying->state);
  // Only the wife's rules have run, so it is they that pass the state on to the world script as
  // well.
  EXPECT_TRUE(World().isSpecialSongPlaying->state);
  EXPECT_TRUE(w.realizeSpecialSongPlaying->state);
  audio.timelineInfo->lastMarker.set("timingSongEnd");
  Rules();
  EXPECT_FALSE(w.isSpecialSongPlaying->state);
  EXPECT_FALSE(World().isSpecialSongPlaying->state);

  ResetScene();
  // The marker still says the end after the first part and is set to the start again. This time
  // she is in a dialog: the song plays, but she does not take notice of it.
  audio.timelineInfo->lastMarker.set("timingSongStart");
  State(WifeActions(), PlayerActions::InDialog);
  Rules();
  EXPECT_TRUE(w.isSpecialSongPlaying->state);
  EXPECT_FALSE(w.realizeSpecialSongPlaying->state) << "talking, she does not notice it";
  audio.isPlaying = false;
  audio.timelineInfo = savedInfo;
}

// Whether she overhears a call depends on its subject, on how near she is, on who is speaking and
// on whether the officer has rung. The usual scene of the table is one in which she hears it, and
// the rows change the subject or spoil one condition.
TEST_F(WifeRulesTest, SheOverhearsTheCallsThatConcernHer) {
  Story_Wife& w = Wife();
  Dialog_Manager& d = *hub->dialogManager;
  ASSERT_TRUE(PlayerExec().dialogInteractions);
  Dialog_Interactions& call = *PlayerExec().dialogInteractions;
  // Two places of the apartment more than a talk's distance apart by the floor.
  engine::Vector3 here, there;
  // Looks through all pairs of the known places and keeps the two with the longest walking path.
  // Paths of 1000 or more are passed over, and the distance is taken along the floor and not
  // through walls.
  float apart = 0.0f;
  Apartment_Manager& a = Apartment();
  std::vector<engine::Vector3> places;
  for (const auto& waypoint : {a.waypointFrontDoor, a.waypointLivingRoom, a.waypointKitchen, a.waypointSwitchLivingRoom,
                        a.waypointWifeStart, a.waypointPlayerStart, a.waypointHouseEntry, a.waypointMezzanine})
    if (waypoint) places.push_back(waypoint->position());
  for (const auto& p : places)
    for (const auto& q : places)
      if (const float path = ToolsActors::GetNavMeshPathDistanceBetweenPos(p, q); path > apart && path < 1000.0f) {
        apart = path;
        here = p;
        there = q;
      }
  // If no pair were farther apart than the limit for a talk, the rows for a great distance would
  // prove nothing.
  ASSERT_GT(apart, ToolsActors::maximumDistanceForDialog);
  // Runs as part of a row, after the usual scene has put the two side by side, and so replaces
  // those positions.
  auto farApart = [&] {
    PlayerBody().transform().SetPosition(here);
    WifeBody().transform().SetPosition(there);
  };
  struct Case {
    const char* name;
    std::shared_ptr<actorDialog> dialog;
    std::function<void()> arrange;
    bool heard;
  } cases[] = {
      {"asks for help", d.call911_AskForHelp, [] {}, true},
      {"explains the restart", d.call911_ExplainAboutDayRestart, [] {}, true},
      {"says she is the killer", d.call911_MiraIsKiller, [] {}, true},
      {"explains the arrest", d.explainSituation_Arrest, [] {}, true},
      {"says he is the killer", d.explainTomasIsKiller, [] {}, true},
      {"the officer's wife, knowing her, again", d.startDialogCopWife, [&] {
         // This subject needs two things: he knows about her, and the dialog has been held before,
         // shown by a total of 1. The next row has only the first and is not heard.
         Player().knowsAboutNadia->state = true;
         d.startDialogCopWife->activeScriptGroup->total = 1;
       }, true},
      {"the officer's wife, first time", d.startDialogCopWife, [&] { Player().knowsAboutNadia->state = true; }, false},
      {"asks if she can help, able to prove", d.askIfSheCanHelp, [&] { Player().canProveMiraInnocence->state = true; },
       true},
      {"asks if she can help", d.askIfSheCanHelp, [] {}, false},
      {"the officer's motives", d.explainCopMotivations, [] {}, true},
      {"the officer's motives, knowing of the cancer", d.explainCopMotivations,
       [&] { Player().knowsAboutCancer->state = true; }, false},
      {"another call", d.tellAboutDayRestart, [] {}, false},
      {"the officer rang", d.call911_AskForHelp, [&] { Cop().copRangDoorbell->state = true; }, false},
      {"another room", d.call911_AskForHelp, [&] { Room(PlayerBody(), Loc::Bedroom); }, false},
      {"far apart in the same room", d.call911_AskForHelp, [&] { farApart(); }, false},
      {"far apart, in the bedroom", d.call911_AskForHelp, [&] {
         // The same great distance that hides the call in the kitchen does not matter when both
         // are in the bedroom.
         farApart();
         Room(PlayerBody(), Loc::Bedroom);
         Room(WifeBody(), Loc::Bedroom);
       }, true},
      {"her line showing", d.call911_AskForHelp, [&] { call.activeDisplayDialogLine->parentActor = Manager::Actors::Wife; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop reads and writes the script group's total, so the group must exist before that.
    ASSERT_TRUE(c.dialog && c.dialog->activeScriptGroup);
    // The reset leaves her in the kitchen, where the player is now put as well, one unit away from
    // her, in a phone dialog with his own line showing.
    ResetScene();
    Room(PlayerBody(), Loc::Kitchen);
    WifeBody().transform().SetPosition(PlayerBody().transform().position() + engine::Vector3(1, 0, 0));
    State(PlayerExec(), PlayerActions::InDialog);
    PlayerExec().activePhonecallPhone = Apartment().objPhoneWife;
    call.currentDialog = c.dialog;
    call.activeDisplayDialogLine = std::make_shared<DisplayDialogLine>();
    call.activeDisplayDialogLine->parentActor = Manager::Actors::Player;
    // The dialogs belong to the dialog manager and are shared by several cases, so a total changed
    // by one of them is put back after the rules have run.
    const int total = c.dialog->activeScriptGroup->total;
    // Comes after the usual scene so that a row can override any part of it, such as the speaker,
    // the room or the positions.
    c.arrange();
    Rules();
    c.dialog->activeScriptGroup->total = total;
    EXPECT_EQ(w.hearTomasUsingPhone->state, c.heard);
    // Whether she heard it and which dialog she remembers have to agree: the case's dialog must be
    // stored exactly when the call was heard.
    EXPECT_EQ(w.reactToTomasUsingPhoneDialog == c.dialog, c.heard);
  }
  ResetScene();
  w.reactToTomasUsingPhoneDialog = d.call911_AskForHelp;
  // The player is not in a dialog state after the reset; the phone he still holds is enough to
  // keep her reaction.
  PlayerExec().activePhonecallPhone = Apartment().objPhoneWife;
  Rules();
  EXPECT_EQ(w.reactToTomasUsingPhoneDialog, d.call911_AskForHelp) << "kept while the call goes on";
  PlayerExec().activePhonecallPhone = nullptr;
  Rules();
  EXPECT_FALSE(w.reactToTomasUsingPhoneDialog) << "the call ended";
  // Takes the test's dialog and line out of the player's interactions, which a reset does not
  // clear.
  call.currentDialog = nullptr;
  call.activeDisplayDialogLine = nullptr;
}

// When the bell rings during the talk, the line the player is saying gets noted, and once it has
// ended the script goes back by one so that the line is said again. The steps between are run
// frame by frame.
TEST_F(WifeRulesTest, TheDoorbellDuringARestartTalkRepeatsThePlayersLineButNeverBeforeTheFirst) {
  Story_Wife& w = Wife();
  Dialog_Manager& d = *hub->dialogManager;
  ASSERT_TRUE(PlayerExec().dialogInteractions && d.tellAboutDayRestart);
  Dialog_Interactions& talk = *PlayerExec().dialogInteractions;
  auto conversation = std::make_shared<ActorConversation>();
  conversation->dialogActors = {&PlayerBody().transform(), &WifeBody().transform()};
  conversation->currentDialogInteractions = &talk;
  struct Case {
    // The script position when the bell rings, and the one expected afterwards: 3 goes back to 2,
    // while 0 stays at 0, since there is no line before the first.
    int position;
    int after;
  } cases[] = {{3, 2}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ResetScene();
    Cop().copRangDoorbell->state = true;
    // The reset clears her conversation, so the same one is given to her again for each case.
    WifeActions().currentConversation = conversation;
    talk.currentDialog = d.tellAboutDayRestart;
    talk.currentScript = std::make_shared<Script>();
    talk.currentScript->scriptPosition = c.position;
    talk.currentState = Dialog_Interactions::DialogStates::ShowTextLine;
    talk.activeDisplayDialogLine = std::make_shared<DisplayDialogLine>();
    // While she is the one speaking, nothing of his has been interrupted, so the total must stay
    // at 0.
    talk.activeDisplayDialogLine->parentActor = Manager::Actors::Wife;
    Rules();
    EXPECT_EQ(w.talkingWhileCopRangDoorbell->total, 0.0f) << "not during her line";
    // From his line on the total is 1, which marks that the bell was noticed, but the fact itself
    // has to wait.
    talk.activeDisplayDialogLine->parentActor = Manager::Actors::Player;
    Rules();
    EXPECT_EQ(w.talkingWhileCopRangDoorbell->total, 1.0f);
    // Another frame with the line still showing must not raise the fact, or the script would jump
    // back in the middle of a sentence.
    Rules();
    EXPECT_FALSE(w.talkingWhileCopRangDoorbell->state) << "not before the line ends";
    // The idle state stands for the end of the line: the fact is raised, the mark returns to 0 and
    // the script position moves.
    talk.currentState = Dialog_Interactions::DialogStates::Idle;
    Rules();
    EXPECT_TRUE(w.talkingWhileCopRangDoorbell->state);
    EXPECT_EQ(w.talkingWhileCopRangDoorbell->total, 0.0f);
    EXPECT_EQ(talk.currentScript->scriptPosition, c.after);
  }
  talk.currentDialog = nullptr;
  talk.currentScript = nullptr;
  talk.activeDisplayDialogLine = nullptr;
}

// Two separate themes share this test: the moment when the officer inside becomes a fact for her,
// and the signs that the player has eaten without her.
TEST_F(WifeRulesTest, TheOfficerInsideAndTheEmptyPlates) {
  Story_Wife& w = Wife();
  // She has to know that he is home and he has to be inside. A started introduction normally ends
  // the fact, but not while that story is still current and he is talking with the player.
  Check(Is(w.wifeSeesCopInsideApartment),
        {{"he is inside, not introduced", [&] {
            w.knowsCopIsHome->state = true;
            CopBody().isInsideApartment->state = true;
          }, true},
         {"introducing himself, talking with the player", [&] {
            w.knowsCopIsHome->state = true;
            CopBody().isInsideApartment->state = true;
            Cop().IntroductionToMiraStory->isStarted = true;
            CopInStory(Cop().IntroductionToMiraStory);
            CopActions().currentConversation = std::make_shared<ActorConversation>();
            CopActions().currentConversation->dialogActors = {&CopBody().transform(), &PlayerBody().transform()};
          }, true},
         {"introduced", [&] {
            w.knowsCopIsHome->state = true;
            CopBody().isInsideApartment->state = true;
            Cop().IntroductionToMiraStory->isStarted = true;
          }, false},
         {"caught in the corridor, reasoning", [&] {
            // Raised beforehand, so the row shows that reasoning with him after being caught in
            // the corridor clears it.
            w.wifeSeesCopInsideApartment->state = true;
            w.ReasonWithCopStory->isStarted = true;
            Cop().CatchMiraInCorridorStory->isStarted = true;
          }, false}});
  Obj_Properties_Class& bowl = *Apartment().objBowlTomas;
  const auto savedState = bowl.plateVariables.currentState;
  const auto savedParent = bowl.pickUpProperties.currentParentType;
  const auto savedRoom = bowl.basicProperties.currentHotspot;
  // On a surface of her room: seen at once.
  auto onHerTable = [&](Obj_Properties_Class::plateStates state) {
    return [&, state] {
      bowl.pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::DropSurface;
      bowl.basicProperties.currentHotspot = WifeBody().currentHotspot;
      bowl.plateVariables.currentState = state;
    };
  };
  Check(Is(w.sawEmptyDinnerPlate), {{"his bowl empty, seen", onHerTable(Obj_Properties_Class::plateStates::Empty), true},
                                    {"his bowl dirty, seen", onHerTable(Obj_Properties_Class::plateStates::Dirty), true},
                                    {"his bowl full", onHerTable(Obj_Properties_Class::plateStates::Full), false},
                                    {"his bowl empty, she is out", [&] {
                                       // The first pair of parentheses makes the arrangement and
                                       // the second runs it at once, so that her unconsciousness
                                       // can be added in the same row.
                                       onHerTable(Obj_Properties_Class::plateStates::Empty)();
                                       WifeBody().isUnconscious->state = true;
                                     }, false}});
  // The bowl goes back to its place before the next table, so that what she sees in it has no part
  // in those rows.
  bowl.pickUpProperties.currentParentType = savedParent;
  bowl.basicProperties.currentHotspot = savedRoom;
  // The eating idle counts only if she sees it and the shared dinner has not started.
  Check(Is(w.tomasStartsEatingDinnerAlone),
        {{"eating in her sight", [&] {
            Sees({&PlayerBody()});
            PlayerExec().currentPlayerIdle = PlayerActionIdles::Eating;
          }, true},
         {"eating, dinner under way", [&] {
            Sees({&PlayerBody()});
            PlayerExec().currentPlayerIdle = PlayerActionIdles::Eating;
            w.DinnerWithTomasStory->isStarted = true;
          }, false},
         {"eating, unseen", [&] { PlayerExec().currentPlayerIdle = PlayerActionIdles::Eating; }, false}});
  bowl.plateVariables.currentState = savedState;
}

// These facts come from the second set of rules. They are derived mostly from other facts, so the
// rows write those directly instead of playing the scenes that lead to them.
TEST_F(WifeRulesTest, TheKnowledgeRules) {
  Story_Wife& w = Wife();
  SCOPED_TRACE("1: stressed");
  // The kind of each story is set once for the whole test, because ResetScene clears only the
  // started flag of a story; a later row about the doorbell relies on it too.
  w.PanicAtTomasDeadStory->parentState = StoryState::Panic;
  w.TomasElectrocutedStory->parentState = StoryState::Panic;
  // A panic counts as stress, with one exception: in the story of his electrocution the stress
  // comes only after he has got up.
  Check([&] { return WifeBody().isStressed->state; },
        {{"a panic", [&] { InStory(w.PanicAtTomasDeadStory); }, true},
         {"the doorbell", [&] { InStory(w.ReactToDoorbellStory); }, true},
         {"he lies electrocuted", [&] { InStory(w.TomasElectrocutedStory); }, false},
         {"he got up from it", [&] {
            InStory(w.TomasElectrocutedStory);
            w.tomasUpFromElectrocution->state = true;
          }, true},
         {"idle", [&] { WifeBody().isStressed->state = true; }, false}});
  SCOPED_TRACE("2: up from the bed");
  // She waited in bed for him and now stands, the default pose after a reset, which she takes as a
  // refusal. Lying down, she is still waiting.
  Check(Is(w.tomasRefusedLove), {{"she got up", [&] {
                                    InStory(w.WaitingToMakeLoveStory);
                                    w.waitingForTomasInBed->state = true;
                                  }, true},
                                 {"still lying", [&] {
                                    InStory(w.WaitingToMakeLoveStory);
                                    w.waitingForTomasInBed->state = true;
                                    WifeBody().currentPlayerState = PlayerStates::LayingDown;
                                  }, false}});
  SCOPED_TRACE("3: her past");
  // Knowing that she is innocent outweighs the accusation; the fear is raised beforehand to show
  // that it is also taken back.
  Check(Is(w.isScaredAboutPast), {{"accused", [&] { w.knowsSheIsAccusedOfMurder->state = true; }, true},
                                  {"accused, knows she is innocent", [&] {
                                     w.knowsSheIsAccusedOfMurder->state = true;
                                     w.isScaredAboutPast->state = true;
                                     w.knowsSheIsInnocent->state = true;
                                   }, false}});
  Check(Is(w.isConfessingHerPast), {{"confessed", [&] { w.confessedHerPast->state = true; }, true},
                                    {"confessed, innocent", [&] {
                                       w.confessedHerPast->state = true;
                                       w.knowsSheIsInnocent->state = true;
                                     }, false}});
  SCOPED_TRACE("5: the watch");
  // Possession is read from the inventories, so the fact follows the watch itself and not an
  // earlier event.
  Check(Is(w.wifeHasWatch), {{"in her pocket", [&] { WifeBody().currentInventory = {Apartment().objPocketWatch}; }, true},
                             {"not", [] {}, false}});
  Check(Is(w.playerHasWatch),
        {{"in his pocket", [&] { PlayerBody().currentInventory = {Apartment().objPocketWatch}; }, true}});
  SCOPED_TRACE("7: the doorbell");
  Check(Is(w.heardCopRingDoorbell), {{"rang", [&] { Cop().copRangDoorbell->state = true; }, true},
                                     {"rang, she knows he is here", [&] {
                                        Cop().copRangDoorbell->state = true;
                                        w.knowsCopIsHome->state = true;
                                      }, false},
                                     {"rang, stressed", [&] {
                                        Cop().copRangDoorbell->state = true;
                                        // The panic kind set at the start of the test makes her
                                        // stressed here, and in that state she does not take in
                                        // the bell.
                                        InStory(w.PanicAtTomasDeadStory);
                                      }, false}});
  // She refuses only if he has rung and she has heard about him, and then for either of two
  // reasons: belief in the restart or the accusation. His greeting ends the refusal.
  Check(Is(w.wontAnswerDoor), {{"believes the restart", [&] {
                                  Cop().copRangDoorbell->state = true;
                                  w.heardAboutCop->state = true;
                                  w.believesInRestart->state = true;
                                }, true},
                               {"accused", [&] {
                                  Cop().copRangDoorbell->state = true;
                                  w.heardAboutCop->state = true;
                                  w.knowsSheIsAccusedOfMurder->state = true;
                                }, true},
                               {"he said hello", [&] {
                                  Cop().copRangDoorbell->state = true;
                                  w.heardAboutCop->state = true;
                                  w.believesInRestart->state = true;
                                  Cop().copSaidHello->state = true;
                                }, false}});
  SCOPED_TRACE("9, 12: dead, sleepy");
  Check(Is(w.miraIsDead), {{"dead", [&] { WifeBody().isDead->state = true; }, true}});
  Check(Is(w.believesInRestartOnce), {{"the weather", [&] { w.believesInRestartWeather->state = true; }, true}});
  // The total is captured by value for the row. Readiness to dance is raised as well, so that the
  // last part of the test can see it taken away.
  auto drugged = [&](float total) {
    return [this, total] {
      WifeBody().isGettingDrugged->state = true;
      WifeBody().isGettingDrugged->total = total;
      Wife().readyToStartDancing->state = true;
    };
  };
  // The amount counts down and the limit itself does not count: 39.9 makes her sleepy and 40 does
  // not yet.
  Check(Is(w.wantsToSleep), {{"39.9 left", drugged(39.9f), true}, {"40 left", drugged(40.0f), false}});
  ResetScene();
  // 10 is well below 40, so the sleepiness is certain and must take back the readiness that was
  // set along with it.
  drugged(10.0f)();
  Rules();
  EXPECT_FALSE(w.readyToStartDancing->state) << "sleepy, no dancing";
}

// The sting belongs to the moment she becomes stressed, so it must sound in the frame where that
// happens and not in the frames that follow.
TEST_F(WifeRulesTest, TheStressStingPlaysOnceAndDinnerIsGivenUp) {
  Story_Wife& w = Wife();
  ASSERT_TRUE(hub->musicInteractions);
  // A reference to the live list, so each later count includes what the rules have added.
  const auto& played = hub->musicInteractions->playedStingEvents;
  const auto stings = [&] { return std::count(played.begin(), played.end(), MusicStingEvent::Wife_Stressed); };
  // Stings played during the level start may already be in the list, so only the difference
  // counts.
  const auto before = stings();
  // Having heard about the officer is enough to trigger it; the fact stays true in the second
  // frame, which is what makes a repeat possible and worth testing.
  w.heardAboutCop->state = true;
  Rules();
  EXPECT_TRUE(w.miraStressedOut->state);
  EXPECT_EQ(w.miraStressedOut->total, 1);
  EXPECT_EQ(stings(), before + 1) << "the stress sting";
  Rules();
  EXPECT_EQ(w.miraStressedOut->total, 1) << "once";
  EXPECT_EQ(stings(), before + 1);
  // The complaint about the chair and the electrocution each end the dinner at once, while a first
  // complaint about the items still leaves it open.
  Check(Is(w.gaveUpDinner), {{"complained of the chair", [&] { w.complainedAboutChair->state = true; }, true},
                             {"electrocuted him", [&] { w.sawTomasElectrocuted->state = true; }, true},
                             {"complained once of the items", [&] { w.complainedAboutDinnerItems->state = true; },
                              false}});
}

// An item is looked for only during the preparation, which ends for this rule as soon as she has
// chosen a seat or started to eat.
TEST_F(WifeRulesTest, ItemsAreMissingOnlyWhilePreparingWithoutASeat) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  // A copy of the full list, put back at the end; in between the spoon is the one item on it, so
  // each result depends on that object alone.
  const auto saved = a.dinnerItemsList;
  a.dinnerItemsList = {a.objSpoonMira};
  a.objSpoonMira->pickUpProperties.objParentContainer = nullptr;
  Check(Is(w.missingDinnerItems), {{"preparing", [&] { w.PrepareDinnerStory->isStarted = true; }, true},
                                   {"preparing, the spoon in her hand", [&] {
                                      w.PrepareDinnerStory->isStarted = true;
                                      // What she carries herself does not count as lacking, and
                                      // with nothing else on the list the table is complete.
                                      WifeBody().currentInventory = {a.objSpoonMira};
                                    }, false},
                                   {"seated", [&] {
                                      w.PrepareDinnerStory->isStarted = true;
                                      w.dinnerObjectsManagement.objDinnerSeat = a.objChairMira;
                                    }, false},
                                   {"eating", [&] {
                                      w.PrepareDinnerStory->isStarted = true;
                                      w.DinnerWithTomasStory->isStarted = true;
                                    }, false}});
  a.dinnerItemsList = saved;
}

}  // namespace
}  // namespace storytest

namespace storytest {
namespace {

// Each pose belongs to a scene that the officer stages. Outside that scene she must not stay
// frozen in it, unless what happened to her justifies the pose.
TEST_F(WifeRulesTest, TheOfficersStagedPosesAreLetGoOutsideHisStaging) {
  Story_Wife& w = Wife();
  using A = PlayerActionAnims;
  struct Case {
    const char* name;
    A anim;
    float damage;
    bool shot, staging, cancelled;
  } cases[] = {
      {"cuffed pose, unhurt", A::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife, 0.0f, false, false, true},
      {"cuffed pose, beaten", A::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife, 3.0f, false, false, false},
      {"bed pose, not shot", A::Reaction_MakeWifeDeathAccidental_BedLeft_Wife, 0.0f, false, false, true},
      {"bed pose, shot", A::Reaction_MakeWifeDeathAccidental_BedRight_Wife, 0.0f, true, false, false},
      {"passed-out pose while he stages it", A::Reaction_MakeWifeDeathAccidental_PassedOut_Wife, 0.0f, false, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    // Starts a real action with the clip, where the State helper would only write the two values,
    // so the rules have something to cancel.
    WifeActions().ForceActionImmediately(&WifeBody().transform(), ActionID::ReactionAction,
                                         PlayerActions::GenericAction, c.anim);
    // A pose that never started would look like one that was cancelled, so the start is checked
    // first.
    ASSERT_EQ(WifeActions().activeActionInteraction.activePlayerAction, PlayerActions::GenericAction);
    WifeBody().damage = c.damage;
    w.isShot->state = c.shot;
    if (c.staging) CopInStory(Cop().MakeWifeDeathAccidentalStory);
    w.ActorPropertyManager();
    // The pose counts as let go when her state is no longer the generic action it was started
    // with.
    EXPECT_EQ(WifeActions().activeActionInteraction.activePlayerAction != PlayerActions::GenericAction, c.cancelled);
  }
}

// Both objects are first moved into her view and then, row by row, placed under the conditions
// that make her overlook them.
TEST_F(WifeRulesTest, TheWatchAndThePresentSheComesUpon) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  Obj_Properties_Class& watch = *a.objPocketWatch;
  Obj_Properties_Class& present = *a.objPresent;
  ASSERT_TRUE(a.objDrawer);
  // The two objects belong to the apartment and are moved by the rows, so their places are kept
  // here for putting back.
  const auto watchParent = watch.pickUpProperties;
  const auto watchRoom = watch.basicProperties.currentHotspot;
  const auto presentParent = present.pickUpProperties;
  const auto presentRoom = present.basicProperties.currentHotspot;
  // On a surface of her room: seen at once.
  auto lying = [&](Obj_Properties_Class& object) {
    object.pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::DropSurface;
    object.pickUpProperties.objParentContainer = &a.objKitchenTable->transform();
    object.basicProperties.currentHotspot = WifeBody().currentHotspot;
  };
  // The officer's ring, her confession or a vent she is reacting to each keeps the find from
  // counting. In the last row the watch lies nowhere: he is looking at it in his hand, in the same
  // room as she is.
  Check(Is(w.foundTheWatchInTheWorld), {{"seen", [&] { lying(watch); }, true},
                                        {"seen, the officer rang", [&] {
                                           lying(watch);
                                           Cop().copRangDoorbell->state = true;
                                         }, false},
                                        {"seen, she confessed", [&] {
                                           lying(watch);
                                           w.confessedHerPast->state = true;
                                         }, false},
                                        {"seen while she reacts to the vent", [&] {
                                           lying(watch);
                                           InStory(w.ReactToOpeningVentStory);
                                         }, false},
                                        {"in his hand in her room", [&] {
                                           Room(PlayerBody(), Loc::Kitchen);
                                           // Three values describe him studying the watch: it is
                                           // in a hand, his idle is the observing one, and the
                                           // idle's object is the watch.
                                           watch.pickUpProperties.currentParentType =
                                               Obj_Properties_Class::PickUpParent::ActorHand;
                                           PlayerExec().currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
                                           PlayerExec().currentPlayerIdleObject = &watch.transform();
                                         }, true}});
  watch.pickUpProperties.currentParentType = watchParent.currentParentType;
  watch.pickUpProperties.objParentContainer = watchParent.objParentContainer;
  watch.basicProperties.currentHotspot = watchRoom;
  // Placed and judged once more outside the table, because here the effect on her busy state is
  // read and not the fact itself.
  ResetScene();
  lying(watch);
  Rules();
  EXPECT_TRUE(WifeBody().isBusy->state) << "the watch she found keeps her busy";

  // The watch out of her sight, so that finding it does not come first.
  watch.pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorUI;
  // He has to be in her room while the present lies outside its drawer; with him elsewhere, or
  // once she has mentioned the clothes, it means nothing to her.
  Check(Is(w.seePresentOutsideDrawer),
        {{"out of the drawer in his room", [&] {
            Room(PlayerBody(), Loc::Kitchen);
            lying(present);
          }, true},
         {"in the drawer", [&] {
            Room(PlayerBody(), Loc::Kitchen);
            lying(present);
            // Replaces the table that the helper has just entered as the container, so only the
            // place of the present differs from the first row.
            present.pickUpProperties.objParentContainer = &a.objDrawer->transform();
          }, false},
         {"out, he is elsewhere", [&] { lying(present); }, false},
         {"out, she mentioned the clothes", [&] {
            Room(PlayerBody(), Loc::Kitchen);
            lying(present);
            w.mentionedBabyClothes->state = true;
          }, false}});
  watch.pickUpProperties.currentParentType = watchParent.currentParentType;
  present.pickUpProperties.currentParentType = presentParent.currentParentType;
  present.pickUpProperties.objParentContainer = presentParent.objParentContainer;
  present.basicProperties.currentHotspot = presentRoom;
}

}  // namespace
}  // namespace storytest

namespace storytest {
namespace {

// One rule lets go of a choice that her story has left behind, the other notices from the object
// itself that the present has been unwrapped.
TEST_F(WifeRulesTest, TheGlassSheLetsGoAndThePresentHeOpened) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  Obj_Properties_Class& mug = *a.objMugMira;
  // Started but not current: after the reset she is in the idle story, which is what the first row
  // needs to show the glass being let go.
  auto chosen = [&] {
    w.hasSelectedGlassOfWater->state = true;
    w.GrabGlassWaterStory->isStarted = true;
    w.selectedGlassWaterObj = &mug;
  };
  // Both the flag and the pointer have to survive for true, since one without the other would be
  // of no use to the fetching story.
  Check([&] { return w.hasSelectedGlassOfWater->state && w.selectedGlassWaterObj; },
        {{"she went on to something else", chosen, false},
         {"she still fetches it", [&] {
            chosen();
            InStory(w.GrabGlassWaterStory);
          }, true},
         {"the thunder interrupts her", [&] {
            chosen();
            InStory(w.ReactToThunderStory);
          }, true}});
  Obj_Properties_Class& present = *a.objPresent;
  // The rows change the identity of the present, which no reset puts back, so the original is
  // kept.
  const ObjectID id = present.baseDescription.objectID;
  // Wrapped and opened present are the same object with a different ID. It counts only while he
  // carries it; the last row needs neither, because her belief through the present is enough by
  // itself.
  Check(Is(w.tomasOpenedPresent), {{"he holds the baby clothes", [&] {
                                      present.baseDescription.objectID = ObjectID::BabyClothes;
                                      PlayerBody().currentInventory = {a.objPresent};
                                    }, true},
                                   {"he holds the wrapped present", [&] {
                                      present.baseDescription.objectID = ObjectID::None;
                                      PlayerBody().currentInventory = {a.objPresent};
                                    }, false},
                                   {"the clothes lie about", [&] {
                                      present.baseDescription.objectID = ObjectID::BabyClothes;
                                    }, false},
                                   {"she believes by the present", [&] { w.believesInRestartPresent->state = true; },
                                    true}});
  present.baseDescription.objectID = id;
}

}  // namespace
}  // namespace storytest
