// The officer's task bodies, a table per family: the facts and the scene set,
// the body at its step, what it queues at his queue's tail, the facts it
// writes and how its step moves.
#include "CopTaskFixture.h"
#include "actions/ToolsActions.h"
#include "audio/ToolsAudioVoice.h"
#include "engine/core/Random.h"
#include "narrative/ToolsDialog.h"
#include "engine/math/Vector3.h"
#include "narrative/Dialog_Manager.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"
#include "world/Phone_Interactions.h"

namespace storytest {
namespace {

using A = PlayerActionAnims;
using P = PlayerActionParameter;
using ID = ActionID;
using Loc = Manager::currentLocation;
using DoorState = Obj_Properties_Class::DoorState;

// GoogleTest builds a new CopBodies object for every row of the five tables below and hands it the
// row through GetParam, so a row doesn't see the members another row's object changed. A new case
// needs a new BodyRow in one of the tables and no test code of its own.
class CopBodies : public CopTaskTest, public ::testing::WithParamInterface<BodyRow> {};

// A row makes one call of one body at one step. A body with several steps is therefore spread over
// several rows, and a row for a later step starts there directly, with the facts it needs set by
// its own setUp. DoKnockAtFrontDoor, for example, has separate rows for steps 1, 2, 3 and 4, and
// none of them relies on another having run.
TEST_P(CopBodies, QueueTheirActionsWriteTheirFactsAndMoveTheirStep) {
  const BodyRow& r = GetParam();
  // The queue is emptied twice. This first time gives setUp an empty queue to work with, whatever
  // the fixture's own preparation left there.
  CopActions().globalActions.clear();
  // Many rows pass nullptr here, which makes an empty std::function. Calling an empty one throws
  // std::bad_function_call, hence the test before the call; the same holds for check at the end.
  if (r.setUp) r.setUp(*this);
  // Anything setUp caused to be queued is dropped, so that the queue read below holds what came
  // after it. Without this, a row expecting an empty queue could fail on a leftover, and a check
  // that reads Queue().front() could look at the wrong action.
  CopActions().globalActions.clear();
  // The task is made after setUp, because Task() replaces Content().currentTask and would discard
  // a task that setUp had put there. Keeping the returned pointer lets the step and completion be
  // read from this very task afterwards, even if the body makes another one current.
  const std::shared_ptr<ActorTask> task = Task(r.body, r.step, r.runs);
  // If the registry has no method of that name, Task() has already recorded a failure and left
  // taskAction empty, so Call() does nothing and the row goes on to its other expectations. A
  // misspelt body name therefore shows up first as a null method printed with that name.
  Call();
  // An empty list and a filled list are checked with different strictness. Empty means that not a
  // single action may be queued, while a filled list names only the actions that must be there. A
  // row that has to rule out one particular extra action does so in its check, as BedroomLit does
  // with Has(ID::UseSwitchAction).
  if (r.queued.empty()) {
    EXPECT_TRUE(Queue().empty()) << Listing();
  } else {
    // The match goes through the queue once, from front to back, and moves past each action it has
    // used. One queued action can't satisfy two entries, so BothReleased, which lists
    // HandcuffReleaseAction twice, needs two such actions after the wait. Fields left at None or
    // nullptr in an entry are not compared, so {ID::WaitAction} accepts a wait with any clip, name
    // or parameter.
    EXPECT_TRUE(QueuedInOrder(r.queued));
  }
  // Zero stands for "not checked", and the rows that use it are the ones that expect the task to
  // complete. A body that must stay where it is gives its own step instead: CatchMiraNeverEnds
  // starts at 5 and expects 5, and BusyDoorWaitedForByARedeemedOfficer starts at 1 and expects 1.
  if (r.stepAfter) {
    EXPECT_EQ(task->step, r.stepAfter);
  }
  // Completion is compared in both directions for each row, so false is a real expectation: a body
  // that finishes too early fails even when its queue and its step are right.
  EXPECT_EQ(task->isComplete, r.completes);
  // The row's own check comes last and sees the queue, the facts and the current task just as the
  // call left them. The EXPECT_ failures above don't end the test, so it runs after a mismatch
  // too.
  if (r.check) r.check(*this);
}

// The label becomes the last part of the test's name, after the table's name and the test's.
// GoogleTest accepts only letters, digits and underscores there and wants no duplicates within one
// table, which is why a distance such as 2.01 is written 2_01 in GettingUpAt2_01m.
std::string RowName(const ::testing::TestParamInfo<BodyRow>& info) { return info.param.label; }

// Wraps statements in a lambda that fits both setUp and check. It is variadic so that a comma
// outside parentheses doesn't split the body into several macro arguments, and it adds the last
// semicolon itself. The lambda captures nothing and isn't a member of the fixture, so a row
// reaches the scene through fx and its public names, for instance Hub() for the manager. An
// ASSERT_ inside leaves only the lambda, not the test that called it.
#define FIX(...) [](CopTaskTest & fx) { __VA_ARGS__; }

// The actor stands in a room lit by that switch.
void LitRoom(Player_Properties& actor, const engine::Ref<Obj_Properties_Class>& lightSwitch) {
  // A new Hotspot is made for each call, so two actors lit in the same row stand in two separate
  // rooms, each with its own switch. Calling this twice for one actor replaces his earlier room.
  auto room = std::make_shared<Hotspot>();
  // The location is Bedroom whichever switch is passed.
  // PrepareApartmentLightsTomasRoomWhenSheIsOut gives Mira the bedroom switch and Tomas the
  // bathroom switch, yet both rooms carry this location; that row tells them apart by the switch
  // found on the queued action.
  room->location = Loc::Bedroom;
  room->lightSwitch = lightSwitch;
  actor.currentHotspot = room;
}

// Height and depth are zero for everyone placed this way, so the distance between two placed
// actors is simply the difference of their x values. With the officer at 0 and Tomas at 2.01, they
// are 2.01 apart, which lets the rows below test a distance limit exactly on it and just past it.
void Place(Player_Properties& actor, float x) { actor.transform().SetPosition(engine::Vector3(x, 0.0f, 0.0f)); }

// The knock shows how a fact can lag behind the queue. At step 3 the body queues the Break action
// but brokeFrontDoor is still expected to be false; it becomes true only at step 4, where the task
// completes. DoIntroductionToTomas then depends on that fact: at step 2 it talks to Tomas while
// the fact is false and queues nothing once it is true, moving to step 3 either way. Steps 1 and 3
// also move on when there is nothing to queue, as with Tomas in the kitchen or an officer without
// handcuffs.
INSTANTIATE_TEST_SUITE_P(
    ArrivalAndEntry, CopBodies,
    ::testing::Values(
        BodyRow{"KnockRingsTheDoorbell", "DoKnockAtFrontDoor", 1, nullptr, {{ID::ReactionAction, A::Reaction_CopRingDoorbell}},
                2, false, FIX(EXPECT_TRUE(fx.Played(MusicStingEvent::Cop_Arrival_Intro_Set)))},
        BodyRow{"KnockTriesTheDoorOnce", "DoKnockAtFrontDoor", 2, nullptr,
                {{ID::UseDoorAction, A::None, nullptr, P::Open}}, 3, false, FIX(EXPECT_TRUE(fx.Cop().copRangDoorbell->state))},
        BodyRow{"KnockAgainThenBreaksIn", "DoKnockAtFrontDoor", 3, nullptr,
                {{ID::UseDoorAction, A::None, nullptr, P::Open},
                 {ID::UseInteractionAction, A::DoorBreakIntro},
                 {ID::UseDoorAction, A::None, nullptr, P::Break}},
                4, false, FIX(EXPECT_FALSE(fx.Cop().brokeFrontDoor->state))},
        BodyRow{"KnockEndsWithTheDoorBroken", "DoKnockAtFrontDoor", 4, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().brokeFrontDoor->state))},
        BodyRow{"ExitElevatorStartsAtHisElevatorSpot", "DoExitElevator", 1, nullptr, {{ID::WaitAction}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().ExitElevatorStory->doesNotResumeIfInterrupted);
                    EXPECT_EQ(fx.CopBody().transform().position(), fx.Apartment().waypointElevatorStartCop->position()))},
        BodyRow{"ExitElevatorWalksOut", "DoExitElevator", 2, nullptr, {{ID::GoToWaypointAction}}, 3, false,
                FIX(EXPECT_TRUE(fx.Cop().copLeftElevator->state);
                    EXPECT_EQ(fx.Queue().front()->selectedObject.get(), fx.Apartment().waypointElevatorOutside_Rotated.get()))},
        BodyRow{"ExitElevatorEnds", "DoExitElevator", 3, nullptr, {}, 0, true, nullptr},
        BodyRow{"WalkToFrontDoorGoesToItsExitTrigger", "DoWalkToFrontDoor", 1, nullptr, {{ID::GoToWaypointAction}}, 2, false,
                FIX(EXPECT_EQ(fx.Queue().front()->selectedObject.get(),
                              fx.Apartment().doorFront->doorProperties.triggerExit.get()))},
        BodyRow{"WalkToFrontDoorEnds", "DoWalkToFrontDoor", 2, nullptr, {}, 0, true, nullptr},
        BodyRow{"BreakInFrontDoor", "DoBreakInFrontDoor", 1, FIX(fx.Cop().hitLockedFrontDoor->state = true),
                {{ID::UseInteractionAction, A::DoorBreakIntro}, {ID::UseDoorAction, A::None, nullptr, P::Break}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().hitLockedFrontDoor->state))},
        BodyRow{"CatchMiraTalksToHer", "DoCatchMiraInCorridor", 1, nullptr,
                {{ID::TalkToAction, A::None, "introductionToMira_Outside"}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().caughtMiraOutside->state))},
        BodyRow{"CatchMiraEscortsHer", "DoCatchMiraInCorridor", 3, nullptr, {{ID::WaitAction}}, 4, false,
                FIX(EXPECT_TRUE(fx.Wife().escortedWifeToApartment->state))},
        BodyRow{"CatchMiraNeverEnds", "DoCatchMiraInCorridor", 5, nullptr, {}, 5, false, nullptr},
        BodyRow{"PrepareApartmentClosesTheDoorBehindHer", "DoPrepareApartment", 1,
                FIX(fx.WifeBody().isInsideApartment->state = true), {{ID::UseDoorAction, A::None, nullptr, P::Close}}, 2,
                false, nullptr},
        BodyRow{"PrepareApartmentTellsTheCuffedWifeTheyAreAlone", "DoPrepareApartment", 1,
                FIX(fx.WifeBody().isHandcuffed->state = true; fx.Hub()->storyPlayer->hiddenInCloset->state = true),
                {{ID::SayLineAction, A::None, "searchApartment_JustUs"}}, 2, false, nullptr},
        BodyRow{"PrepareApartmentLightsHerRoom", "DoPrepareApartment", 1,
                FIX(LitRoom(fx.WifeBody(), fx.Apartment().switchBedroom)),
                {{ID::UseSwitchAction, A::None, nullptr, P::On}}, 2, false,
                FIX(EXPECT_EQ(fx.Queue().back()->selectedObject.get(), &fx.Apartment().switchBedroom->transform()))},
        BodyRow{"PrepareApartmentLightsTomasRoomWhenSheIsOut", "DoPrepareApartment", 1,
                FIX(LitRoom(fx.WifeBody(), fx.Apartment().switchBedroom);
                    LitRoom(fx.PlayerBody(), fx.Apartment().switchBathroom); fx.WifeBody().isUnconscious->state = true),
                {{ID::UseSwitchAction, A::None, nullptr, P::On}}, 2, false,
                FIX(EXPECT_EQ(fx.Queue().back()->selectedObject.get(), &fx.Apartment().switchBathroom->transform()))},
        BodyRow{"IntroductionFindsTomasInTheCloset", "DoIntroductionToTomas", 1,
                FIX(fx.Cop().sawMiraUnconscious->state = true; fx.Cop().justCheckingTheCloset->state = true;
                    CopTaskTest::Room(fx.PlayerBody(), Loc::Closet)),
                {{ID::LookAtTargetInteraction}, {ID::ReactionAction, A::Reaction_CopFindTomasInCloset}}, 2, false, nullptr},
        BodyRow{"IntroductionStopsTomasOutsideTheKitchen", "DoIntroductionToTomas", 1,
                FIX(fx.Cop().hasHandcuffedMira->state = true; CopTaskTest::Room(fx.PlayerBody(), Loc::Bedroom)),
                {{ID::ReactionAction, A::Reaction_CopStopRightThere_01}}, 2, false, nullptr},
        BodyRow{"IntroductionLeavesTomasInTheKitchen", "DoIntroductionToTomas", 1,
                FIX(fx.Cop().hasHandcuffedMira->state = true; CopTaskTest::Room(fx.PlayerBody(), Loc::Kitchen)), {}, 2, false,
                nullptr},
        BodyRow{"IntroductionTalksUnlessHeBrokeIn", "DoIntroductionToTomas", 2, nullptr,
                {{ID::TalkToAction, A::None, "introductionToTomas"}}, 3, false,
                FIX(EXPECT_TRUE(fx.Wife().suspectsTomasIsHome->state))},
        BodyRow{"IntroductionAfterBreakingIn", "DoIntroductionToTomas", 2, FIX(fx.Cop().brokeFrontDoor->state = true), {}, 3,
                false, nullptr},
        BodyRow{"IntroductionCuffsTomas", "DoIntroductionToTomas", 3,
                FIX(fx.Give(fx.CopBody(), fx.Apartment().objHandcuffs01)), {{ID::HandcuffAction}}, 4, false,
                FIX(EXPECT_EQ(fx.Queue().front()->selectedObject.get(), &fx.Apartment().objHandcuffs01->transform());
                    EXPECT_EQ(fx.Queue().front()->secondaryObject.get(), &fx.PlayerBody().transform()))},
        BodyRow{"IntroductionWithoutHandcuffsGoesOn", "DoIntroductionToTomas", 3, FIX(fx.Take(fx.CopBody())), {}, 4, false,
                nullptr},
        BodyRow{"IntroductionToAFreeMira", "DoIntroductionToMira", 1, nullptr,
                {{ID::TalkToAction, A::None, "introductionToMira"}}, 2, false, nullptr},
        BodyRow{"CopsArrivalSeenFromTheWindow", "DoReactToCopsArrival", 1, nullptr,
                {{ID::SayLineAction, A::None, "reactTomasLeaving01"}, {ID::SayLineAction, A::None, "reactCopsArriving"}}, 2,
                false, nullptr}),
    RowName);

// The closet search has three outcomes at step 1. With no facts set he skips the door and comes to
// believe Tomas is out; if he knows Tomas is home he skips it without that belief; if he saw Mira
// unconscious and the door is closed he opens it and sets justCheckingTheCloset, a fact the closet
// introduction above starts from. Rows on objects set the object's state explicitly, both ways:
// the bedroom switch on and off, the clipping inside the fridge and in no container.
// BathroomDoorApproached sets its fact first so that the clearing can be seen.
INSTANTIATE_TEST_SUITE_P(
    Search, CopBodies,
    ::testing::Values(
        BodyRow{"LivingRoomClosesTheDoorOnACuffedTomas", "DoSearchHouse_LivingRoom", 1,
                FIX(fx.Cop().hasHandcuffedTomas->state = true),
                {{ID::UseDoorAction, A::None, nullptr, P::Close},
                 {ID::GoToWaypointAction, A::None, nullptr, P::AlignToWaypoint},
                 {ID::CopSearchAction, A::CopSearch_LivingRoomSwitch}},
                2, false, nullptr},
        BodyRow{"LivingRoomFromTheFrontDoor", "DoSearchHouse_LivingRoom", 2, nullptr,
                {{ID::CopSearchAction, A::CopSearch_FrontDoor_LivingRoom}}, 3, false,
                FIX(EXPECT_TRUE(fx.Cop().copSaidHello->state); EXPECT_TRUE(fx.Cop().copRangDoorbell->state))},
        BodyRow{"LivingRoomSearched", "DoSearchHouse_LivingRoom", 3, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().searchedLivingRoom->state))},
        BodyRow{"BathroomFromTheLivingRoom", "DoSearchHouse_Bathroom", 1, nullptr,
                {{ID::CopSearchAction, A::CopSearch_LivingRoom_Bathroom}}, 2, false, nullptr},
        BodyRow{"BathroomSearched", "DoSearchHouse_Bathroom", 3, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().searchedBathroom->state))},
        BodyRow{"BedroomInTheDarkTurnsTheLightOn", "DoSearchHouse_Bedroom", 2,
                FIX(fx.Apartment().switchBedroom->switchProperties.switchActive = false),
                {{ID::UseSwitchAction, A::None, nullptr, P::On}, {ID::CopSearchAction, A::CopSearch_BedroomSwitch_Empty}}, 3,
                false, nullptr},
        BodyRow{"BedroomLit", "DoSearchHouse_Bedroom", 2,
                FIX(fx.Apartment().switchBedroom->switchProperties.switchActive = true),
                {{ID::CopSearchAction, A::CopSearch_Bedroom_Empty}}, 3, false, FIX(EXPECT_FALSE(fx.Has(ID::UseSwitchAction)))},
        BodyRow{"BedroomSearched", "DoSearchHouse_Bedroom", 3, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().searchedBedroom->state))},
        BodyRow{"ClosetCheckedAfterFindingMira", "DoSearchHouse_Closet", 1,
                FIX(fx.Cop().sawMiraUnconscious->state = true;
                    fx.Apartment().doorCloset->doorProperties.doorState = DoorState::Closed),
                {{ID::CopSearchAction, A::CopSearch_Bedroom_LivingRoom},
                 {ID::CopSearchAction, A::CopSearch_LivingRoom_Closet},
                 {ID::UseDoorAction, A::None, nullptr, P::Open}},
                2, false, FIX(EXPECT_TRUE(fx.Cop().justCheckingTheCloset->state))},
        BodyRow{"ClosetSkippedHeBelievesTomasIsOut", "DoSearchHouse_Closet", 1, nullptr,
                {{ID::CopSearchAction, A::CopSearch_Bedroom_LivingRoom}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().believesTomasIsNotHome->state); EXPECT_FALSE(fx.Has(ID::UseDoorAction)))},
        BodyRow{"ClosetSkippedHeKnowsTomasIsIn", "DoSearchHouse_Closet", 1, FIX(fx.Cop().copKnowsTomasIsHome->state = true),
                {{ID::CopSearchAction, A::CopSearch_Bedroom_LivingRoom}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().believesTomasIsNotHome->state))},
        BodyRow{"WifeClosetOpenedOnAHiddenTomas", "DoSearchHouse_WifeCloset", 1,
                FIX(fx.Hub()->storyPlayer->hiddenInCloset->state = true),
                {{ID::CopSearchAction, A::CopSearch_Bathroom_Closet}, {ID::UseDoorAction, A::None, nullptr, P::Open}}, 2,
                false, nullptr},
        BodyRow{"WifeClosetLeftWhileTomasIsInTheBedroom", "DoSearchHouse_WifeCloset", 1,
                FIX(fx.Hub()->storyPlayer->hiddenInCloset->state = false; CopTaskTest::Room(fx.PlayerBody(), Loc::Bedroom)), {}, 2,
                false, nullptr},
        BodyRow{"BathroomDoorApproached", "DoSearchHouseBathroom", 1, FIX(fx.Cop().hitBathroomLockedDoor->state = true),
                {{ID::GoToWaypointAction}}, 2, false, FIX(EXPECT_FALSE(fx.Cop().hitBathroomLockedDoor->state))},
        BodyRow{"BathroomDoorWhileWaitingForTheWatch", "DoSearchHouseBathroom", 2,
                FIX(fx.Cop().waitingForWatch->state = true; CopTaskTest::Room(fx.PlayerBody(), Loc::Kitchen)),
                {{ID::SayLineAction, A::None, "searchBathroom02"}, {ID::WaitAction}, {ID::UseDoorAction, A::None, nullptr, P::Open}},
                3, false, FIX(EXPECT_TRUE(fx.Cop().wantsToStopTomas->state))},
        BodyRow{"BathroomDoorTriedOnceMore", "DoSearchHouseBathroom", 3, nullptr,
                {{ID::GoToWaypointAction}, {ID::SayLineAction, A::None, "searchBathroomEnough"}}, 4, false, nullptr},
        BodyRow{"BathroomDoorForcedOpen", "DoSearchHouseBathroom", 4, nullptr,
                {{ID::UseDoorAction, A::None, nullptr, P::Break}, {ID::GoToWaypointAction}}, 5, false, nullptr},
        BodyRow{"MiraFoundUnconsciousInTheKitchen", "DoFindMiraUnconscious", 1, FIX(CopTaskTest::Room(fx.CopBody(), Loc::Kitchen)),
                {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().sawMiraUnconscious->state); EXPECT_TRUE(fx.Cop().searchedLivingRoom->state))},
        BodyRow{"MiraSeenUnconscious", "DoCheckMiraUnconscious", 1, FIX(fx.Sees({&fx.WifeBody()})),
                {{ID::ReactionAction, A::Reaction_CopSeesDeadWife}}, 2, false, nullptr},
        BodyRow{"MiraCheckedUnconscious", "DoCheckMiraUnconscious", 4, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().knowsMiraIsUnconscious->state))},
        BodyRow{"PhotoFoundInTheFridge", "DoCheckPhotoInFridge", 2,
                FIX(fx.Apartment().objPaperClipping->pickUpProperties.objParentContainer =
                        &fx.Apartment().objFridge->transform()),
                {{ID::SayLineAction, A::None, "seePhotoInFridge"}}, 3, false,
                FIX(EXPECT_TRUE(fx.Cop().sawNewspaperInFridge->state))},
        BodyRow{"NoPhotoInTheFridge", "DoCheckPhotoInFridge", 2,
                FIX(fx.Apartment().objPaperClipping->pickUpProperties.objParentContainer = nullptr),
                {{ID::SayLineAction, A::None, "noPhotoInFridge"}}, 3, false,
                FIX(EXPECT_FALSE(fx.Cop().sawNewspaperInFridge->state))}),
    RowName);

// Step 2 of DoInterrogateTomas_Cooperates depends on where the watch is. In the bathroom vent, it
// queues the officer's knife on the vent and then a pick-up; in no container, the pick-up alone;
// in Tomas's inventory, nothing. All three go on to step 3. The first two rows empty Tomas's
// inventory so that he can't count as carrying it. A number after the check is the run count, 1
// when omitted: DoPrepareRoomWithWife speaks on run 1 and is silent on run 2, while the
// DoWaitForTomasToLeaveLocation row is given run 2 to get its line.
INSTANTIATE_TEST_SUITE_P(
    InterrogationAndTheWatch, CopBodies,
    ::testing::Values(
        BodyRow{"InterrogateTomas", "DoInterrogateTomas", 1, nullptr, {{ID::TalkToAction, A::None, "copInterrogatesTomas"}}, 2,
                false, FIX(EXPECT_TRUE(fx.Cop().copInterrogatesTomas->state))},
        BodyRow{"InterrogateTomasNeverEnds", "DoInterrogateTomas", 2, nullptr, {}, 2, false, nullptr},
        BodyRow{"CooperatingTomasConfessesWhereItIs", "DoInterrogateTomas_Cooperates", 1, nullptr,
                {{ID::TalkToAction, A::None, "confessWatchLocationToCop"}}, 2, false, nullptr},
        BodyRow{"CooperatingTomasHasTheVentOpenedForTheWatch", "DoInterrogateTomas_Cooperates", 2,
                FIX(fx.Take(fx.PlayerBody()); fx.Apartment().objPocketWatch->pickUpProperties.objParentContainer =
                                                  &fx.Apartment().objVent_Bathroom->transform()),
                {{ID::CombineObjectsAction}, {ID::PickUpObjectAction}}, 3, false,
                FIX(EXPECT_EQ(fx.Queue().front()->selectedObject.get(), &fx.Apartment().objKnifeCop->transform());
                    EXPECT_EQ(fx.Queue().front()->secondaryObject.get(), &fx.Apartment().objVent_Bathroom->transform()))},
        BodyRow{"CooperatingTomasHasTheWatchPickedUp", "DoInterrogateTomas_Cooperates", 2,
                FIX(fx.Apartment().objPocketWatch->pickUpProperties.objParentContainer = nullptr; fx.Take(fx.PlayerBody())),
                {{ID::PickUpObjectAction}}, 3, false, nullptr},
        BodyRow{"CooperatingTomasCarriesTheWatch", "DoInterrogateTomas_Cooperates", 2,
                FIX(fx.Give(fx.PlayerBody(), fx.Apartment().objPocketWatch)), {}, 3, false, nullptr},
        BodyRow{"CooperatingTomasIsThanked", "DoInterrogateTomas_Cooperates", 3, nullptr,
                {{ID::ReactionAction, A::Reaction_ThankYouForTheWatch}}, 4, false,
                FIX(const auto& held = fx.CopBody().currentInventory;
                    EXPECT_NE(std::find(held.begin(), held.end(), fx.Apartment().objPocketWatch), held.end())
                    << "the watch is his at once")},
        BodyRow{"CooperatingTomasDuringMirasInnocence", "DoInterrogateTomas_Cooperates", 3,
                FIX(fx.Cop().ReactToMiraInnocenceStory->isStarted = true), {}, 4, false, nullptr},
        BodyRow{"CooperatingTomasEnds", "DoInterrogateTomas_Cooperates", 4, nullptr, {}, 0, true, nullptr},
        BodyRow{"ToDeathWithAWarning", "DoInterrogateTomas_ToDeath", 1, nullptr,
                {{ID::SayLineAction, A::None, "interrogateNoMorePatience"}, {ID::SuffocateActorAction}}, 2, false, nullptr},
        BodyRow{"ToDeathKnowingHeKilledViktor", "DoInterrogateTomas_ToDeath", 1,
                FIX(fx.Cop().knowsTomasKilledViktor->state = true), {{ID::SuffocateActorAction}}, 2, false,
                FIX(EXPECT_FALSE(fx.Has(ID::SayLineAction)))},
        BodyRow{"BothAfterHerConfession", "DoInterrogateBoth", 1, FIX(fx.Wife().confessedHerPast->state = true),
                {{ID::TalkToAction, A::None, "copIntBoth_confessedHerPast"}}, 2, false,
                FIX(EXPECT_TRUE(fx.Played(MusicStingEvent::Cop_Interrogates_Set)))},
        BodyRow{"BothArrestedAfterAWarning", "DoInterrogateBoth_ArrestBothImmediately", 1,
                FIX(fx.Cop().WarnTomasToStopStory->isStarted = true),
                {{ID::SayLineAction, A::None, "arrestBothImmediately01"}}, 2, false, nullptr},
        BodyRow{"BothArrestedSheIsCuffedFirst", "DoInterrogateBoth_ArrestBothImmediately", 2,
                FIX(fx.Give(fx.CopBody(), fx.Apartment().objHandcuffs01)), {{ID::HandcuffAction}}, 3, false,
                FIX(EXPECT_EQ(fx.Queue().front()->secondaryObject.get(), &fx.WifeBody().transform()))},
        BodyRow{"BothArrestedSheIsCuffedAlready", "DoInterrogateBoth_ArrestBothImmediately", 2,
                FIX(fx.WifeBody().isHandcuffed->state = true; fx.Give(fx.CopBody(), fx.Apartment().objHandcuffs01)), {}, 3,
                false, nullptr},
        BodyRow{"BothArrestedTomasCuffedLast", "DoInterrogateBoth_ArrestBothImmediately", 3,
                FIX(fx.Give(fx.CopBody(), fx.Apartment().objHandcuffs01)), {{ID::HandcuffAction}}, 4, false,
                FIX(EXPECT_EQ(fx.Queue().front()->secondaryObject.get(), &fx.PlayerBody().transform()))},
        BodyRow{"BothArrestedTomasCuffedAlready", "DoInterrogateBoth_ArrestBothImmediately", 3,
                FIX(fx.PlayerBody().isHandcuffed->state = true; fx.Give(fx.CopBody(), fx.Apartment().objHandcuffs01)), {}, 4,
                false, nullptr},
        BodyRow{"TortureMakesHerGiveTheWatch", "DoInterrogateBoth_TortureTomas", 2,
                FIX(fx.Wife().wifeHasWatch->state = true), {{ID::SuffocateActorAction}}, 3, false,
                FIX(EXPECT_TRUE(fx.Wife().tomasTorturedGiveWatch->state);
                    EXPECT_FALSE(fx.Wife().tomasTorturedConfessWatch->state))},
        BodyRow{"TortureMakesHerConfessTheWatch", "DoInterrogateBoth_TortureTomas", 2, nullptr, {{ID::SuffocateActorAction}}, 3,
                false, FIX(EXPECT_TRUE(fx.Wife().tomasTorturedConfessWatch->state))},
        BodyRow{"BothReleased", "DoInterrogateBoth_ReleaseBoth", 1,
                FIX(fx.WifeBody().isHandcuffed->state = true; fx.PlayerBody().isHandcuffed->state = true),
                {{ID::WaitAction}, {ID::HandcuffReleaseAction}, {ID::HandcuffReleaseAction}}, 2, false, nullptr},
        BodyRow{"MiraInterrogatedWhileTomasHides", "DoInterrogateMira", 3,
                FIX(fx.Hub()->storyPlayer->hiddenInCloset->state = true; fx.Hub()->storyPlayer->sawMiraDie->total = 1),
                {{ID::TalkToAction, A::None, "copInterrogatesMira"}}, 4, false,
                FIX(ASSERT_TRUE(fx.PlayerBody().activeActorEmotionalState);
                    EXPECT_EQ(fx.PlayerBody().activeActorEmotionalState->emotionalState, EmotionalState::Breathing);
                    EXPECT_EQ(fx.PlayerBody().activeActorEmotionalState->parentKnowledge,
                              fx.Hub()->storyPlayer->hiddenInCloset))},
        BodyRow{"WhereIsYourHusbandEnds", "DoWhereIsYourHusband", 2, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().copKnowsTomasIsSomewhereHome->state))},
        BodyRow{"InnocenceHeardThenAnswered", "DoReactToMiraInnocence", 1, nullptr,
                {{ID::WaitAction}, {ID::SayLineAction, A::None, "reactMiraInnocence"}}, 2, false,
                FIX(const auto line = ToolsDialog::GetDialogLineFromID(ActorLineID::wifeIsInnocent); ASSERT_TRUE(line);
                    // Voice acting off: the text-length rule times it.
                    EXPECT_FLOAT_EQ(fx.Queue().front()->selectedTime,
                                    ToolsAudio::GetAudioDialogLineStringLength(
                                        *line, fx.Hub()->dialogManager->allDialogAudioLength));
                    EXPECT_EQ(fx.Queue().front()->selectedObject.get(), &fx.WifeBody().transform()))},
        BodyRow{"InnocenceListenedToWithCompassion", "DoListenToMiraInnocence", 1,
                FIX(fx.Cop().isCompassionate->state = true; fx.Wife().understandsCopMotivations->state = true),
                {{ID::TalkToAction, A::None, "copIntBoth_knowsSheIsInnocent"}}, 2, false,
                FIX(EXPECT_TRUE(fx.Played(MusicStingEvent::World_CopInterrogatesBoth_Innocence)))},
        BodyRow{"InnocenceListenedTo", "DoListenToMiraInnocence", 1, nullptr,
                {{ID::TalkToAction, A::None, "copIntBoth_knowsSheIsInnocent"}}, 2, false,
                FIX(EXPECT_FALSE(fx.Played(MusicStingEvent::World_CopInterrogatesBoth_Innocence)))},
        BodyRow{"WatchTakenFromTheBathroomVent", "DoInterrogateWifeGetWatch", 1,
                FIX(fx.Apartment().objPocketWatch->pickUpProperties.objParentContainer =
                        &fx.Apartment().objVent_Bathroom->transform()),
                {{ID::UnlockContainerAction}, {ID::PickUpObjectAction}}, 2, false,
                FIX(EXPECT_TRUE(fx.Wife().isAboutToBeMurdered->state))},
        BodyRow{"VentOpenedWithoutTheWatch", "DoInterrogateWifeGetWatch", 1,
                FIX(fx.Apartment().objPocketWatch->pickUpProperties.objParentContainer = nullptr),
                {{ID::UnlockContainerAction}}, 2, false, FIX(EXPECT_FALSE(fx.Has(ID::PickUpObjectAction)))},
        BodyRow{"ConfessionAwaited", "DoWaitForTomasToConfess", 1, nullptr,
                {{ID::LookAtTargetInteraction}, {ID::SayLineAction, A::None, "waitTomasConfess"}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().waitingForTomasToConfess->state))},
        BodyRow{"WatchOnTheFloorPickedUp", "DoKnowsWatchLocation", 1,
                FIX(fx.Apartment().objPocketWatch->pickUpProperties.objParentContainer = nullptr; fx.Take(fx.PlayerBody())),
                {{ID::GoToWaypointAction}, {ID::PickUpObjectAction}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().foundWatchOnFloor->state))},
        BodyRow{"WatchAskedForWithHisThingsBack", "DoAskForWatch", 1,
                FIX(fx.Give(fx.CopBody(), fx.Apartment().objKnifeCop); fx.Give(fx.CopBody(), fx.Apartment().objRevolver);
                    fx.Give(fx.CopBody(), fx.Apartment().objPhoneCop)),
                {{ID::StandUpInteraction}, {ID::TalkToAction, A::None, "askForTheWatch"}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().waitingForWatch->state))},
        BodyRow{"WatchAskedForWithHisPhoneMissing", "DoAskForWatch", 1,
                FIX(fx.Take(fx.CopBody()); fx.Apartment().objPhoneCop->pickUpProperties.objParentContainer = nullptr;
                    fx.Give(fx.CopBody(), fx.Apartment().objKnifeCop);
                    fx.Give(fx.CopBody(), fx.Apartment().objRevolver)),
                {{ID::StandUpInteraction}, {ID::TalkToAction, A::None, "neverTakeMyStuff"}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().waitingForWatch->state))},
        BodyRow{"LeaveLocationSaidOnTheSecondRun", "DoWaitForTomasToLeaveLocation", 1, nullptr,
                {{ID::SayLineAction, A::None, "waitTomasToLeaveLocation"}}, 2, false, nullptr, 2},
        BodyRow{"RoomWithWifeSaidOnTheFirstRun", "DoPrepareRoomWithWife", 1, nullptr,
                {{ID::WaitAction}, {ID::SayLineAction, A::None, "prepareRoomWife"}}, 2, false, nullptr},
        BodyRow{"RoomWithWifeQuietAfterwards", "DoPrepareRoomWithWife", 1, nullptr, {}, 2, false, nullptr, 2},
        BodyRow{"WifeDeathMadeAccidental", "DoMakeWifeDeathAccidental", 1, nullptr,
                {{ID::ReactionAction, A::Reaction_MakeWifeDeathAccidentalSet}}, 2, false, nullptr}),
    RowName);

// Many rows sit on both sides of a limit. At a distance of 2 he speaks to Tomas, at 2.01 he plays
// the stop reaction instead. Gunshot damage of 1.99 gives reactBeingShot and 2 gives
// reactBeingShotDamage; knife damage of 1, 1.5, 2 and 2.5 gives line families 01, 02, 02 and 03.
// For the busy door, a redeemed officer on run 1 waits, stays at step 1 and has his count raised
// to 2, but on run 3 he forces it and moves to step 2. ThreatenedAgainSaysALine seeds the random
// generator and matches the line by its beginning.
INSTANTIATE_TEST_SUITE_P(
    ViolenceWoundsAndHandcuffs, CopBodies,
    ::testing::Values(
        BodyRow{"MiraStoppedImmediately", "DoStopMiraImmediately", 1, nullptr,
                {{ID::ReactionAction, A::Reaction_CopStopRightThere_01},
                 {ID::BeatUpAction},
                 {ID::SayLineAction, A::None, "stopTomasAfterMira"}},
                2, false, nullptr},
        BodyRow{"MiraCuffedIsLeftAlone", "DoStopMiraImmediately", 1, FIX(fx.WifeBody().isHandcuffed->state = true), {}, 2, false,
                nullptr},
        BodyRow{"GettingUpAt2m", "DoStopTomasFromGettingUp", 1, FIX(Place(fx.CopBody(), 0.0f); Place(fx.PlayerBody(), 2.0f)),
                {{ID::StandUpInteraction}, {ID::SayLineAction, A::None, "holdRightThere"}}, 2, false, nullptr},
        BodyRow{"GettingUpAt2_01m", "DoStopTomasFromGettingUp", 1,
                FIX(Place(fx.CopBody(), 0.0f); Place(fx.PlayerBody(), 2.01f)),
                {{ID::ReactionAction, A::Reaction_CopStopRightThere_01}}, 2, false,
                FIX(EXPECT_FALSE(fx.Has(ID::SayLineAction)))},
        BodyRow{"GettingUpAfterAWarning", "DoStopTomasFromGettingUp", 1, FIX(fx.Cop().warnedTomasToShutUp->state = true),
                {{ID::SayLineAction, A::None, "stopTomasFromGettingUp"}}, 2, false, nullptr},
        BodyRow{"PissedAt2m", "DoPissedAtTomas", 2,
                FIX(fx.CopBody().isElectrocuted->total = 1.0f; Place(fx.CopBody(), 0.0f); Place(fx.PlayerBody(), 2.0f)),
                {{ID::SayLineAction, A::None, "actorMaleHeyGrunt"}}, 3, false, nullptr},
        BodyRow{"PissedAt2_01m", "DoPissedAtTomas", 2,
                FIX(fx.CopBody().isElectrocuted->total = 1.0f; Place(fx.CopBody(), 0.0f); Place(fx.PlayerBody(), 2.01f)),
                {{ID::ReactionAction, A::Reaction_CopStopRightThere_01}}, 3, false, nullptr},
        BodyRow{"PissedNeverElectrocuted", "DoPissedAtTomas", 2, nullptr,
                {{ID::StandUpInteraction}, {ID::SayLineAction, A::None, "actorMaleHeyGrunt"}}, 3, false, nullptr},
        BodyRow{"KillWhileCuffedCutsHisOwnCuffs", "DoKillTomasWhileHandcuffed", 1,
                FIX(fx.Give(fx.CopBody(), fx.Apartment().objKnifeCop); fx.Cop().tomasIsFarAway->state = true),
                {{ID::HandcuffReleaseAction}, {ID::BeatUpAction}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().tomasIsFarAway->state))},
        BodyRow{"KillWhileCuffedJumpsToItsLastStep", "DoKillTomasWhileHandcuffed", 2, nullptr, {}, 3, false, nullptr},
        BodyRow{"ThreatenedWhileTheFarTimerRuns", "DoIsThreatenedByTomas", 1,
                FIX(fx.Cop().waitForTomasToBeFarTimer->total = 1.0f; fx.Cop().torturedByTomas->state = true), {}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().torturedByTomas->state))},
        BodyRow{"ThreatenedTheFirstTimeAnswers", "DoIsThreatenedByTomas", 1,
                FIX(fx.Cop().torturedByTomas->state = true; fx.Cop().torturedByTomas->total = 1.0f),
                {{ID::TalkToAction, A::None, "startDialogCopReply_isThreatened"}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().torturedByTomas->state))},
        BodyRow{"ThreatenedAgainSaysALine", "DoIsThreatenedByTomas", 1,
                FIX(engine::Random::InitState(7); fx.Cop().torturedByTomas->state = true;
                    fx.Cop().torturedByTomas->total = 2.0f),
                {{ID::WaitAction}, {ID::SayLineAction, A::None, "cop*"}, {ID::WaitAction}}, 2, false,
                FIX(EXPECT_FLOAT_EQ(fx.Queue().front()->selectedTime, 2.0f);
                    EXPECT_FLOAT_EQ(fx.Queue().back()->selectedTime, 8.0f))},
        BodyRow{"ShotBelowTwo", "DoReactToBeingShot", 1,
                FIX(fx.CopBody().damage = 1.99f; fx.Cop().shotByTomas->state = true),
                {{ID::SayLineAction, A::None, "reactBeingShot"}}, 2, false, FIX(EXPECT_FALSE(fx.Cop().shotByTomas->state))},
        BodyRow{"ShotAtTwo", "DoReactToBeingShot", 1, FIX(fx.CopBody().damage = 2.0f),
                {{ID::SayLineAction, A::None, "reactBeingShotDamage"}}, 2, false, nullptr},
        BodyRow{"StabbedAt1", "DoReactToKnifeAttack", 1, FIX(fx.CopBody().damage = 1.0f),
                {{ID::SayLineAction, A::None, "copIsStabbed01_Random*"}}, 2, false, nullptr},
        BodyRow{"StabbedAt1_5", "DoReactToKnifeAttack", 1, FIX(fx.CopBody().damage = 1.5f),
                {{ID::SayLineAction, A::None, "copIsStabbed02_Random*"}}, 2, false, nullptr},
        BodyRow{"StabbedAt2", "DoReactToKnifeAttack", 1, FIX(fx.CopBody().damage = 2.0f),
                {{ID::SayLineAction, A::None, "copIsStabbed02_Random*"}}, 2, false, nullptr},
        BodyRow{"StabbedAt2_5", "DoReactToKnifeAttack", 1,
                FIX(fx.CopBody().damage = 2.5f; fx.Cop().stabbedByTomas->state = true),
                {{ID::SayLineAction, A::None, "copIsStabbed03_Random*"}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().stabbedByTomas->state))},
        BodyRow{"KnifeAttackFailedThenCuffsMira", "DoReactToKnifeAttackFail", 2,
                FIX(fx.Cop().copKnowsMiraIsHome->state = true; fx.Give(fx.CopBody(), fx.Apartment().objHandcuffs02)),
                {{ID::SayLineAction, A::None, "holdRightThere"}, {ID::HandcuffAction}}, 3, false, nullptr},
        BodyRow{"PassedOut", "DoPassOutFromWounds", 1, nullptr, {{ID::PassOutAction}}, 2, false, nullptr},
        BodyRow{"PassedOutAtFullDamage", "DoPassOutFromWounds", 2, nullptr, {}, 3, false,
                FIX(EXPECT_FLOAT_EQ(fx.CopBody().damage, 3.0f))},
        BodyRow{"Electrocuted", "DoIsElectrocuted", 1, FIX(fx.Cop().copKnowsTomasIsHome->state = true), {}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().copKnowsTomasIsHome->state);
                    EXPECT_TRUE(fx.Played(MusicStingEvent::Cop_Electrocuted_Set)))},
        BodyRow{"WakesUpFree", "DoWakeUpFromElectrocution", 1,
                FIX(fx.Cop().searchedBedroom->state = true; fx.Cop().sawMiraUnconscious->state = true),
                {{ID::StandUpInteraction}}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().searchedBedroom->state); EXPECT_TRUE(fx.Cop().knowsMiraIsUnconscious->state))},
        BodyRow{"WakesUpCuffedStaysDown", "DoWakeUpFromElectrocution", 1, FIX(fx.CopBody().isHandcuffed->state = true), {},
                2, false, nullptr},
        BodyRow{"RecoversCuffedAndCalm", "DoRecoverFromElectrocution", 1, FIX(fx.CopBody().isHandcuffed->state = true),
                {{ID::WaitAction}}, 2, false,
                FIX(EXPECT_TRUE(fx.Cop().copKnowsTomasIsSomewhereHome->state); EXPECT_TRUE(fx.Cop().searchedBedroom->state))},
        BodyRow{"RecoversCuffedAndBleeding", "DoRecoverFromElectrocution", 1,
                FIX(fx.CopBody().isHandcuffed->state = true; fx.Cop().isThreatened->state = true;
                    fx.CopBody().isStabbed->state = true),
                {{ID::SayLineAction, A::None, "copElectrocutedGetUp_Bleeding"},
                 {ID::WaitAction},
                 {ID::SayLineAction, A::None, "reactBeingShotDamage"}},
                2, false, nullptr},
        BodyRow{"RecoversFree", "DoRecoverFromElectrocution", 1, nullptr, {}, 2, false,
                FIX(EXPECT_FALSE(fx.Cop().copKnowsTomasIsSomewhereHome->state); EXPECT_TRUE(fx.Cop().searchedBedroom->state))},
        BodyRow{"MiraStabbedFromOutside", "DoReactToMiraBeingStabbed", 1, nullptr,
                {{ID::GoToWaypointAction}, {ID::ReactionAction, A::Reaction_CopStopRightThere_01}, {ID::FireGunAction}}, 2,
                false, nullptr},
        BodyRow{"BusyDoorWaitedForByARedeemedOfficer", "DoReactToBusyDoor", 1, FIX(fx.Cop().copIsRedeemed->state = true),
                {{ID::SayLineAction, A::None, "reactToBusyDoorCop"}, {ID::WaitAction}}, 1, false,
                FIX(EXPECT_EQ(fx.Content().currentTask->total, 2))},
        BodyRow{"BusyDoorForced", "DoReactToBusyDoor", 1, nullptr,
                {{ID::SayLineAction, A::None, "reactToBusyDoorCop"}, {ID::BeatUpAction}}, 2, false, nullptr},
        BodyRow{"BusyDoorRedeemedButOutOfPatience", "DoReactToBusyDoor", 1, FIX(fx.Cop().copIsRedeemed->state = true),
                {{ID::SayLineAction, A::None, "reactToBusyDoorCop"}, {ID::BeatUpAction}}, 2, false, nullptr, 3},
        BodyRow{"BusyDoorSettles", "DoReactToBusyDoor", 2, nullptr, {}, 3, false, nullptr},
        BodyRow{"DeadDoesNothing", "DoIsDead", 1, nullptr, {}, 1, false, nullptr}),
    RowName);

// DoAnswerPhone at step 2 sends him to a waypoint when he is outside the apartment and queues
// nothing when he is inside, and reaches step 3 in both cases. DoLeaveTheHouse is followed through
// its three steps: the open door, with a walk added only if the accidental-death story has
// started; then Mira's decision to go after him when she wants to give him the watch and he
// carries nothing; then copHasLeftApartment together with completion. Where the same kind is
// listed twice, as for TomasLeavingIsFollowed, the lines between the two walks fix their order.
INSTANTIATE_TEST_SUITE_P(
    PhoneDepartureAndEndings, CopBodies,
    ::testing::Values(
        BodyRow{"PhoneAnswered", "DoAnswerPhone", 1, nullptr, {{ID::SayLineAction, A::None, "answerPhoneReaction"}}, 2, false,
                nullptr},
        BodyRow{"PhoneTakenOutside", "DoAnswerPhone", 2, nullptr, {{ID::GoToWaypointAction}}, 3, false, nullptr},
        BodyRow{"PhoneStopsRinging", "DoAnswerPhone", 2, FIX(fx.Apartment().objPhoneCop->phoneVariables.isRinging = true),
                {{ID::GoToWaypointAction}}, 3, false,
                FIX(EXPECT_FALSE(fx.Apartment().objPhoneCop->phoneVariables.isRinging))},
        BodyRow{"PhoneNotTakenInside", "DoAnswerPhone", 2, FIX(fx.CopBody().isInsideApartment->state = true), {}, 3, false,
                nullptr},
        BodyRow{"PhoneInterrupted", "DoInterruptAnswerPhone", 1,
                FIX(fx.Apartment().objPhoneCop->phoneVariables.isRinging = false),
                {{ID::SayLineAction, A::None, "interruptAnswerPhone"}}, 2, false, nullptr},
        BodyRow{"PhoneAskedFor", "DoAskForPhone", 1, nullptr, {{ID::TalkToAction, A::None, "askForPhone"}}, 2, false, nullptr},
        BodyRow{"GoodbyeSaid", "DoSayGoodByeToTomas", 1, nullptr, {{ID::TalkToAction, A::None, "goodbyeTomas"}}, 2, false,
                nullptr},
        BodyRow{"ApologyMakesHerWantToGiveTheWatch", "DoApologizeBoth_StartLeaveHouse", 2, nullptr, {}, 3, false,
                FIX(EXPECT_TRUE(fx.Wife().wantsToGiveWatchToCop->state))},
        BodyRow{"WantsToLeave", "DoCopWantsToLeaveHouse", 1, nullptr,
                {{ID::LookAtTargetInteraction},
                 {ID::WaitAction},
                 {ID::SayLineAction, A::None, "copWantsLeaveHouse01"},
                 {ID::SayLineAction, A::None, "copWantsLeaveWifeWait"},
                 {ID::WaitAction},
                 {ID::SayLineAction, A::None, "copWantsLeaveHouse02"}},
                2, false, nullptr},
        BodyRow{"LeavesAfterMakingItLookAccidental", "DoLeaveTheHouse", 1,
                FIX(fx.Cop().MakeWifeDeathAccidentalStory->isStarted = true),
                {{ID::UseDoorAction, A::None, nullptr, P::Open}, {ID::GoToWaypointAction}}, 2, false, nullptr},
        BodyRow{"LeavesByTheOpenDoor", "DoLeaveTheHouse", 1, nullptr, {{ID::UseDoorAction, A::None, nullptr, P::Open}}, 2,
                false, FIX(EXPECT_FALSE(fx.Has(ID::GoToWaypointAction)))},
        BodyRow{"LeavesWithoutTheWatchSheFollows", "DoLeaveTheHouse", 2,
                FIX(fx.Wife().wantsToGiveWatchToCop->state = true; fx.Take(fx.CopBody())), {}, 3, false,
                FIX(EXPECT_TRUE(fx.Wife().wifeLeaveHouseAfterCop->state))},
        BodyRow{"LeftTheApartment", "DoLeaveTheHouse", 3, nullptr, {}, 0, true,
                FIX(EXPECT_TRUE(fx.Cop().copHasLeftApartment->state))},
        BodyRow{"ElevatorEntered", "DoGetInElevator", 2, nullptr, {{ID::GoToWaypointAction}, {ID::LookAtTargetInteraction}}, 3,
                false, nullptr},
        BodyRow{"KillerFoundAfterTheBabyClothes", "DoReactToTomasBeingKiller", 1,
                FIX(fx.Hub()->storyPlayer->showBabyClothesCopRedeemed->state = true),
                {{ID::ReactionAction, A::Reaction_FindsHeIsTheKiller_Standing_Cop}}, 2, false, nullptr},
        BodyRow{"KillerFound", "DoReactToTomasBeingKiller", 1, nullptr,
                {{ID::ReactionAction, A::Reaction_FindsHeIsTheKiller_Cop}}, 2, false, nullptr},
        BodyRow{"TomasLeavingIsFollowed", "DoReactToTomasLeavingApartment", 1, nullptr,
                {{ID::SayLineAction, A::None, "reactTomasLeaving01"},
                 {ID::GoToWaypointAction},
                 {ID::SayLineAction, A::None, "reactTomasLeaving02"},
                 {ID::GoToWaypointAction}},
                2, false, nullptr}),
    RowName);

// ---- cases across calls

TEST_F(CopTaskTest, EveryBodyIsBoundByItsName) {
// #name turns the entry into the string the registry is searched with, and prints it again on
// failure so that the missing body can be told from the rest. The macro ends in its own semicolon
// because the list is expanded with nothing between its entries.
#define COP_TASK_IS_BOUND(name) EXPECT_NE(Cop().GetStoryScriptRegistry().FindTaskMethod(#name), nullptr) << #name;
  // The names come from the STORY_COP_TASKS list and not from the tables above, so a task added to
  // the list without a method bound under the same name fails here even if no row mentions it. The
  // macro is undefined straight afterwards to keep it out of the rest of the file.
  STORY_COP_TASKS(COP_TASK_IS_BOUND)
#undef COP_TASK_IS_BOUND
}

// This stands outside the tables because a row can't say "exactly one line": QueuedInOrder lets
// other actions lie between the expected ones, and the waits also need their times compared. The
// table's row for this same step has him waiting for the watch and expects searchBathroom02; here
// that fact isn't set and searchBathroom01 is expected.
TEST_F(CopTaskTest, TheBathroomSearchedASecondTimeOnlySaysItsFirstLineThenWaitsAndOpens) {
  CopActions().globalActions.clear();
  // The first 2 is the step, the second the run count. With the default count of 1 this would be
  // his first search and not the repeated one the test is about.
  const auto task = Task("DoSearchHouseBathroom", 2, 2);
  Call();
  EXPECT_TRUE(QueuedInOrder({{ID::SayLineAction, A::None, "searchBathroom01"},
                             {ID::WaitAction},
                             {ID::UseDoorAction, A::None, nullptr, P::Open}}));
  // The order check above would still pass with a second spoken line in the queue, so the lines
  // are counted separately.
  int lines = 0;
  for (const auto& a : Queue())
    if (a->actionName == ID::SayLineAction) ++lines;
  EXPECT_EQ(lines, 1) << Listing();
  // Each wait in the queue has to last 5, however many there are. The loop alone would pass on a
  // queue without waits, but the order check has already required one between the line and the
  // door.
  for (const auto& a : Queue())
    if (a->actionName == ID::WaitAction) {
      EXPECT_FLOAT_EQ(a->selectedTime, 5.0f);
    }
  // Step 3 is where the BathroomDoorTriedOnceMore row takes up the same body.
  EXPECT_EQ(task->step, 3);
}

// Both passes have him know that Tomas is home, and only the belief that Tomas is out differs. The
// error is expected when the two facts don't contradict each other, that is, when he knows Tomas
// is in and doesn't believe otherwise; the task completes in either case.
TEST_F(CopTaskTest, TheClosetSearchLogsWhenHeThinksTomasIsHomeButFoundNoOne) {
  for (const bool believesHeIsOut : {false, true}) {
    SCOPED_TRACE(believesHeIsOut);
    ResetScene();
    // Clearing the log matters for the second pass. The first one, with the belief false, is
    // expected to log the error, and Contains would still find that entry when the second pass
    // expects none.
    log.Clear();
    Cop().copKnowsTomasIsHome->state = true;
    Cop().believesTomasIsNotHome->state = believesHeIsOut;
    // Starting at step 2 leaves out the step that can itself write believesTomasIsNotHome, as
    // ClosetSkippedHeBelievesTomasIsOut shows, so the belief set above is the one the body reads.
    const auto task = Task("DoSearchHouse_Closet", 2);
    Call();
    EXPECT_TRUE(task->isComplete);
    // Both sides are bool, so one comparison covers the two passes: the message must be present
    // with the belief false and absent with it true.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "he thinks Tomas is home but didn't find him"), !believesHeIsOut);
  }
}

TEST_F(CopTaskTest, ARunWithoutHandcuffsQueuesNothingLogsTheMissAndGoesOn) {
  // Take() empties his whole inventory and not just the handcuffs, so the search for a pair finds
  // nothing whatever the fixture gave him.
  Take(CopBody());
  // Log and queue are both cleared after the inventory is emptied, so the message found and the
  // empty queue seen below belong to this one call.
  log.Clear();
  CopActions().globalActions.clear();
  const auto task = Task("DoQuicklyArrestMira", 1);
  Call();
  EXPECT_TRUE(Queue().empty()) << Listing();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "didn't find any handcuffs"));
  // Missing handcuffs don't hold the task at its step. IntroductionWithoutHandcuffsGoesOn in the
  // first table expects the same of another body, without looking at the log.
  EXPECT_EQ(task->step, 2);
}

// Two things are kept apart here: the body, run by Call(), adds to copReturnedHome every time,
// while the placing at the start waypoint is looked for after Rules() and must happen once only.
// The test therefore goes through Call() and Rules() twice and compares the count and the position
// after each.
TEST_F(CopTaskTest, GettingInTheElevatorGrantsHisReturnAtEveryCallAndHeIsPlacedHomeOnce) {
  // Both objects are dereferenced further down, the waypoint for its position and the elevator
  // door for its state, so the test stops here if either is missing.
  ASSERT_TRUE(Apartment().waypointCopStart && hub->objElevatorDoor);
  const auto task = Task("DoGetInElevator", 4);
  Call();
  EXPECT_EQ(Cop().copReturnedHome->total, 1);
  // Because the step stays at 4, the second Call() below runs the same branch on the same task
  // without any need to set it up again.
  EXPECT_EQ(task->step, 4) << "it never advances";
  // The door is closed by hand before the rules run, as nothing in this test plays the elevator's
  // own movement.
  hub->objElevatorDoor->doorProperties.doorState = DoorState::Closed;
  Rules();
  EXPECT_EQ(CopBody().transform().position(), Apartment().waypointCopStart->position());
  // The count is read again after the rules have run and not assumed to be 1, so the later
  // comparison measures only what the second call adds.
  const float afterPlacing = Cop().copReturnedHome->total;

  // He is moved well away from the start waypoint first. If he still stood on it, a second placing
  // would leave him where he was and the last check couldn't notice it.
  CopBody().transform().SetPosition(engine::Vector3(5.0f, 0.0f, 5.0f));
  Call();
  EXPECT_EQ(Cop().copReturnedHome->total, afterPlacing + 1) << "each call grants it again";
  Rules();
  EXPECT_EQ(CopBody().transform().position(), engine::Vector3(5.0f, 0.0f, 5.0f)) << "placed only once";
}

// This body acts through two queues: the task is the officer's, but the call it starts is queued
// for the player. The expectations therefore read PlayerExec().globalActions, and the fixture's
// Queue(), which is the officer's, isn't used.
TEST_F(CopTaskTest, TheEmergencyCallIsDialledOnTheWifesPhoneInThePlayersHand) {
  Obj_Properties_Class* phone = Apartment().objPhoneWife.get();
  // The conditions are tested from left to right, so each pointer is known to be set before the
  // next one is reached through it. If any of them is missing the test ends here and the body
  // isn't run.
  ASSERT_TRUE(phone && phone->phoneVariables.phoneInteractions && phone->phoneVariables.phoneInteractions->inputNumber);
  // The player's queue is emptied before the call, so that the action found at its back can't be
  // one that was waiting there already.
  PlayerExec().globalActions.clear();
  const auto task = Task("DoAskTomasToCall911", 2);
  Call();
  EXPECT_TRUE(Cop().waitingForTomasToCall911->state);
  EXPECT_EQ(phone->PhoneHolder(), &PlayerBody().transform()) << "the phone is in his hand";
  // back() on an empty vector is undefined behaviour, so this has to be an ASSERT_ that ends the
  // test and not an EXPECT_ that lets it go on.
  ASSERT_FALSE(PlayerExec().globalActions.empty());
  // This is a reference to an element of the queue, not a copy of the pointer, and it holds only
  // while the queue isn't changed. Its last use comes before the second Call() for that reason;
  // later checks that need the action should go above that call.
  const auto& call = PlayerExec().globalActions.back();
  EXPECT_EQ(call->actionName, ID::TalkToAction);
  ASSERT_TRUE(call->selectedDialog);
  // Either opening dialogue is accepted, because the test doesn't set up what decides between
  // them. The name is printed on failure to show which other one was chosen.
  EXPECT_TRUE(call->selectedDialog == hub->dialogManager->call911Start ||
              call->selectedDialog == hub->dialogManager->call911Valid)
      << call->selectedDialog->dialogName;
  EXPECT_EQ(task->step, 3);
  // The same task is called again at step 3, where it must stay: a body at its last step can be
  // called repeatedly without moving on.
  Call();
  EXPECT_EQ(task->step, 3) << "its last step does nothing";
}

// The two passes differ only in the player's state. Idle, his queued action is removed by the
// officer's body; in the GoingTo state it stays. The officer's own queue for this body is covered
// by the ConfessionAwaited row.
TEST_F(CopTaskTest, WaitingForTheConfessionStopsWhatThePlayerDoesUnlessHeIsWalking) {
  for (const bool walking : {false, true}) {
    SCOPED_TRACE(walking ? "walking" : "idle");
    // The player's body is reset at the start of each pass, before the state is chosen, so the
    // walking pass builds on a reset body and not on what the idle pass left.
    ResetBody(PlayerBody(), PlayerExec());
    if (walking) State(PlayerExec(), PlayerActions::GoingTo);
    // A stand-up action is queued only to give the body something to remove; its kind isn't looked
    // at afterwards.
    ToolsActions::AddAction(*PlayerBody().currentActorContent, ActionID::StandUpAction);
    // Exactly one action must be waiting before the call. If none had been added, the idle pass
    // would find an empty queue and succeed without the body having removed anything.
    ASSERT_EQ(PlayerExec().globalActions.size(), 1u);
    Task("DoWaitForTomasToConfess", 1);
    Call();
    // Idle expects an empty queue and walking a queue that isn't empty, so one comparison with
    // !walking serves both passes.
    EXPECT_EQ(PlayerExec().globalActions.empty(), !walking);
  }
}

// The body loops: from step 2 on run 1 it goes back to step 1 with the count at 2 and doesn't
// complete. This count belongs to the task. The table rows for the same body set
// torturedByTomas->total instead, which counts the fact, and it is that number which decides
// between the dialogue and the single line.
TEST_F(CopTaskTest, AThreatRepeatsItsBodyCountingItsRuns) {
  const auto task = Task("DoIsThreatenedByTomas", 2, 1);
  Call();
  EXPECT_EQ(task->step, 1);
  EXPECT_EQ(task->total, 2);
  EXPECT_FALSE(task->isComplete);
}

}  // namespace
}  // namespace storytest
