// Seizing another actor: the grip and its clip by where both stand, forcing a
// getting-up actor back down, handcuffing with its refusals, cutting handcuffs,
// electrocution, and what a cancel does to these pairs.
#include <gtest/gtest.h>

#include <string>

#include "ViolenceFixture.h"
#include "animation/Ragdoll.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"

namespace violencetest {
namespace {

using worldobjects::C;

// Most of these actions come in pairs: one actor acts, the other gets a matching action with the
// same clip and the roles turned round. The tests therefore check both actors after one
// evaluation, and the links between them.
class RestraintActionsTest : public ViolenceTest {
 protected:
  // The officer, facing the target, takes hold of it.
  void CopLocks(const Actor& target) {
    // Marks the turn to each other as already done, so that the evaluation goes straight to the
    // grip instead of arranging the turn first.
    cop.interactions->faceEachOtherComplete = true;
    Evaluate(cop, ActionID::LockActorAction, target.root);
  }

  // The cuffer holds the target and stands on the spot's trigger turned by yaw.
  Floor_Reference* HoldAtSpot(const Actor& cuffer, const Actor& target, float yaw) {
    // The cuffer stands exactly on the spot and the target 0.6 ahead, so the yaw is the one thing
    // that can be out of line.
    Place(cuffer, {0, 0, 0});
    Place(target, {0, 0, 0.6f});
    Floor_Reference* spot = Spot("CuffSpot", FloorRefType::Handcuffed, {0, 0, 0});
    Face(cuffer, yaw);
    // A hold is recorded at both ends. No grip was played here, so both are set by hand; the
    // cuffing must later clear both.
    cuffer.interactions->currentLockedActor = target.root;
    target.interactions->currentLockParent = cuffer.root;
    return spot;
  }
};

TEST_F(RestraintActionsTest, HandcuffingIsRefusedWithAThoughtForTheCuffedTheCufferCuffedAndTheHelpless) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table capture nothing and get the two
    // actors' properties passed in, cuffer first.
    void (*prepare)(Player_Properties& cuffer, Player_Properties& target);
    const char* thought;
  };
  const Case cases[] = {
      {"already cuffed", [](Player_Properties&, Player_Properties& t) { t.isHandcuffed->state = true; },
       "actionAlreadyHandcuffed"},
      {"cuffer cuffed", [](Player_Properties& c, Player_Properties&) { c.isHandcuffed->state = true; },
       "actionCutHandcuffsFirst"},
      {"a ragdoll", [](Player_Properties&, Player_Properties& t) { t.isRagdoll = true; }, "actionNoNeedForHandcuffs"},
      {"drugged out", [](Player_Properties&, Player_Properties& t) { t.isDruggedOut->state = true; },
       "actionNoNeedForHandcuffs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears all three flags on both actors, so that each refusal has a single cause and none is
    // left over from the case before.
    for (Player_Properties* p : {player.properties, wife.properties}) {
      p->isHandcuffed->state = p->isRagdoll = p->isDruggedOut->state = false;
    }
    player.interactions->globalActions.clear();
    c.prepare(*player.properties, *wife.properties);
    // The handcuffs are the selected object and the actor to be cuffed is the secondary one. The
    // other handcuffing calls in these tests keep the same order.
    Evaluate(player, ActionID::HandcuffAction, &handcuffs->transform(), wife.root);
    // The thought alone is left. A refused handcuffing is given up, not kept for another try.
    ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SaySingleThoughtAction}));
    EXPECT_EQ(LineOf(Head(player)), c.thought);
  }
}

TEST_F(RestraintActionsTest, ThePlayerCuffingABusyOfficerTellsHimSo) {
  cop.properties->isBusy->state = true;
  Evaluate(player, ActionID::HandcuffAction, &handcuffs->transform(), cop.root);
  // To the officer he speaks aloud instead of thinking, so the line carries the officer as its
  // target. Here too the handcuffing itself is gone from the queue.
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SayLineAction}));
  EXPECT_EQ(LineOf(Head(player)), "copHandcuffActor");
  EXPECT_EQ(Head(player)->selectedObject.get(), cop.root);
}

TEST_F(RestraintActionsTest, AnUninterruptibleTargetIsAwaitedAndOneInTheShutClosetHasItsDoorOpenedFirst) {
  wife.properties->cantInterruptAction->state = true;
  Evaluate(cop, ActionID::HandcuffAction, &handcuffs->transform(), wife.root);
  // Unlike a refusal, this keeps the handcuffing: a wait of one second goes in front and the
  // action is then tried again.
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::WaitAction, ActionID::HandcuffAction}));
  EXPECT_FLOAT_EQ(Head(cop)->selectedTime, 1.0f);

  cop.interactions->globalActions.clear();
  wife.properties->cantInterruptAction->state = false;
  // Moves her into the closet. Her hotspot is worked out anew after the move, since the shut door
  // matters only if she counts as being behind it.
  Place(wife, {0, 0, -4});
  wife.properties->DefineActorHotspot();
  layout.doorCloset->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  Evaluate(cop, ActionID::HandcuffAction, &handcuffs->transform(), wife.root);
  // The same pattern as the wait: the obstacle is dealt with first, and the handcuffing stays
  // second in the queue.
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::UseDoorAction, ActionID::HandcuffAction}));
  EXPECT_EQ(Head(cop)->selectedObject.get(), &layout.doorCloset->transform());
  EXPECT_EQ(Head(cop)->extraParameter, PlayerActionParameter::Open);
}

TEST_F(RestraintActionsTest, TheStandingPlayersCuffClipCountsHisArrestsAndTheWifesFollowsHerInnocence) {
  // Runs past the last numbered clip on purpose. Totals 0 to 5 give 243 to 248, and both 6 and 7
  // give the cooperating one.
  for (int total = 0; total <= 7; ++total) {
    SCOPED_TRACE(total);
    Fact(storyPlayer->handcuffedByCop, total);
    // Each pass starts with him uncuffed, so that the count of arrests is all that differs.
    player.properties->isHandcuffed->state = false;
    auto cuff = std::make_shared<PlayerAction>(ActionID::HandcuffAction, PlayerActionParameter::None,
                                               &handcuffs->transform());
    cuff->secondaryObject = player.root;
    cop.interactions->globalActions.insert(cop.interactions->globalActions.begin(), cuff);
    // Called directly, which skips the checks made on evaluation, such as the refusals and the
    // alignment to a spot. The action is put at the head of the queue first, where a running
    // action would be.
    cop.interactions->HandcuffActionImmediately(cuff);
    const A expected = total > 5 ? A::HandcuffingStanding_Cooperates : static_cast<A>(243 + total);
    EXPECT_EQ(AnimOf(cop), expected);
    EXPECT_EQ(StateOf(cop), S::Handcuffing);
    EXPECT_EQ(AnimOf(player), expected);
    EXPECT_EQ(StateOf(player), S::IsBeingHandcuffed);
    // The roles are turned round for the cuffed actor: his selected object is the cuffer and the
    // handcuffs are the secondary one.
    EXPECT_EQ(player.interactions->activeAction->selectedObject.get(), cop.root);
    EXPECT_EQ(player.interactions->activeAction->secondaryObject.get(), &handcuffs->transform());
    // The clip is chosen by the count before this arrest, and the arrest is added afterwards. With
    // a total of 3 the clip is 246 and the total then reads 4; counting first would shift every
    // clip by one.
    EXPECT_EQ(storyPlayer->handcuffedByCop->total, total + 1) << "granted to the cuffed player";
  }
  // For the wife no count is kept in play: what she knows about her innocence picks between two
  // clips.
  for (bool innocent : {false, true}) {
    storyWife->knowsSheIsInnocent->state = innocent;
    auto cuff = std::make_shared<PlayerAction>(ActionID::HandcuffAction, PlayerActionParameter::None,
                                               &handcuffs->transform());
    cuff->secondaryObject = wife.root;
    cop.interactions->HandcuffActionImmediately(cuff);
    EXPECT_EQ(AnimOf(wife), innocent ? A::HandcuffingStanding_WifeKnowsSheIsInnocent : A::HandcuffingStanding_WifeDefault);
  }
}

TEST_F(RestraintActionsTest, AHeldTargetFiveDegreesOffTheSpotIsAlignedFirstAndAtFourPointNineCuffed) {
  // Five degrees is already too far off. The limit itself is outside the allowed range, which is
  // why 4.9 is tried below and not 5 again.
  Floor_Reference* spot = HoldAtSpot(cop, wife, 5.0f);
  const auto cuff = Evaluate(cop, ActionID::HandcuffAction, &handcuffs->transform(), wife.root);
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::AlignToTargetAction, ActionID::HandcuffAction}));
  EXPECT_EQ(Head(cop)->selectedObject.get(), spot->refTrigger.get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "HandcuffAction(ACTOR_COP): CHECK ALIGN AlignAngle: "));

  // Takes the alignment out by hand, as if it had been carried out, so that the same handcuffing
  // is at the head again when it is evaluated a second time.
  cop.interactions->globalActions.erase(cop.interactions->globalActions.begin());
  Face(cop, 4.9f);
  cop.interactions->EvaluateSelectedAction(cuff);
  EXPECT_EQ(StateOf(cop), S::Handcuffing);
  EXPECT_EQ(StateOf(wife), S::IsBeingHandcuffed);
  EXPECT_EQ(wife.properties->activeActorFloorRef.get(), spot) << "she is laid on the spot";
  // The hold ends as the cuffing starts, at both ends. If one stayed, an actor would still count
  // as held by someone who has let go.
  EXPECT_EQ(cop.interactions->currentLockedActor.get(), nullptr) << "no longer held";
  EXPECT_EQ(wife.interactions->currentLockParent.get(), nullptr);
}

TEST_F(RestraintActionsTest, WithoutAHandcuffingSpotThePlayerSaysHeCannotAndNothingIsTouched) {
  Place(player, {0, 0, 0});
  Place(wife, {0, 0, 0.6f});
  player.interactions->currentLockedActor = wife.root;
  Evaluate(player, ActionID::HandcuffAction, &handcuffs->transform(), wife.root);
  // No spot was made in this test, so the search for a free one fails. That is logged as an error,
  // and he also gives a refusal the player can see.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HandcuffAction(ACTOR_PLAYER) ERROR: no free floor reference!"));
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::ReactionAction}));
  EXPECT_EQ(Head(player)->selectedActionAnim, A::Reaction_CantDoItRightNowSet);
  // The failure comes before her half is started, so she must not be left in a cuffed state
  // without a partner.
  EXPECT_EQ(StateOf(wife), S::Idle);
}

TEST_F(RestraintActionsTest, TheOfficerHoldsAStandingPlayerByHisArrestsSnappedAndDisabledThenParentedAndReleased) {
  Place(cop, {0, 0, 0});
  Place(player, {0, 0, 0.8f});
  Face(cop, 0.0f);
  // The spot lies straight ahead of the officer, at 0 degrees, so the ordinary standing grip
  // applies and not the one for a spot behind him.
  Spot("CuffSpot", FloorRefType::Handcuffed, {0, 0, 2});
  CopLocks(player);
  EXPECT_EQ(StateOf(cop), S::IsLockingActor);
  EXPECT_EQ(AnimOf(cop), A::LockActorStanding_Player_01);
  EXPECT_EQ(StateOf(player), S::IsBeingLocked);
  EXPECT_EQ(AnimOf(player), A::LockActorStanding_Player_01);
  EXPECT_EQ(player.interactions->currentLockParent.get(), cop.root);
  EXPECT_EQ(cop.interactions->currentLockedActor.get(), player.root);
  // She or he who is seized is moved at once onto the officer's standing trigger, away from the
  // 0.8 set above, so that the two halves of the clip meet.
  EXPECT_LT(FlatDistance(player.root->position(), cop.properties->triggerStanding->position()), 0.01f);
  // The navigation agent is switched off while he is held, so that it cannot pull him away from
  // the place the clip needs.
  EXPECT_EQ(player.properties->currentAgentState, Player_Properties::AgentState::Disabled);

  // The parenting is checked once the grip has played out and the officer is Idle again. From then
  // on the player hangs half a metre in front of him and moves along with him.
  ASSERT_TRUE(RunUntil([&] { return StateOf(cop) == S::Idle; }, 200));
  EXPECT_EQ(player.root->parent(), cop.root);
  EXPECT_LT(Vector3::Distance(player.root->localPosition(), Vector3(0, 0, 0.5f)), 1e-4f);

  // Letting go undoes the parenting and turns the agent into an obstacle, not back into a walking
  // one. With false the release is not marked as an interruption.
  cop.interactions->StopLockActorAction(false);
  EXPECT_EQ(player.root->parent(), nullptr);
  EXPECT_EQ(player.properties->currentAgentState, Player_Properties::AgentState::Obstacle);
  EXPECT_FALSE(player.interactions->isLockedInterrupted);

  // Held once before: the second grip.
  storyPlayer->handcuffedByCop->state = true;
  Place(player, {0, 0, 0.8f});
  CopLocks(player);
  EXPECT_EQ(AnimOf(cop), A::LockActorStanding_Player_02);
}

TEST_F(RestraintActionsTest, ATargetBehindTheSpotOrInTheClosetDoorwayOrSeatedGetsItsOwnGrip) {
  // The spot's trigger 120 degrees round from the officer's facing: the bed corner.
  Place(cop, {0, 0, 0});
  Place(wife, {0, 0, 0.8f});
  Face(cop, 0.0f);
  // At 120 degrees and a distance of 2 this comes to about (1.73, 0, -1), to the officer's right
  // and behind him.
  Spot("CuffSpot", FloorRefType::Handcuffed,
       Vector3(std::sin(120.0f * 3.14159265f / 180.0f), 0, std::cos(120.0f * 3.14159265f / 180.0f)) * 2.0f);
  CopLocks(wife);
  EXPECT_EQ(AnimOf(cop), A::LockActorBedCorner);
  cop.interactions->StopLockActorAction(false);
  cop.interactions->EndActiveAction();

  // The closet doorway: a clip of the closet set, no snap.
  const Vector3 exit = layout.doorCloset->doorProperties.triggerExit->position();
  const Vector3 entry = layout.doorCloset->doorProperties.triggerEntry->position();
  Place(cop, exit);
  Place(wife, entry);
  CopLocks(wife);
  // One of three clips may come up, so a range is checked. She has to stay on the entry trigger,
  // as a snap would move her in the doorway.
  EXPECT_GE(static_cast<int>(AnimOf(cop)), 277);
  EXPECT_LE(static_cast<int>(AnimOf(cop)), 279);
  EXPECT_LT(FlatDistance(wife.root->position(), entry), 0.01f) << "not snapped";
  cop.interactions->StopLockActorAction(false);
  cop.interactions->EndActiveAction();

  // One row for each grip on a seated actor. For the couch the pivot she sits at tells right from
  // left; the two table rows differ in the pivot and in whether the seat is registered as
  // objChairTomas.
  struct Seated {
    Obj_Properties_Class::SitType type;
    const char* pivot;
    bool tomasChair;
    A clip;
  };
  const Seated seats[] = {{Obj_Properties_Class::SitType::Couch, "TriggerRightSide", false, A::LockActorSitCouchRight},
                          {Obj_Properties_Class::SitType::Couch, "TriggerLeftSide", false, A::LockActorSitCouchLeft},
                          {Obj_Properties_Class::SitType::Table, "TriggerTable", false, A::LockActorSitTableLeft},
                          {Obj_Properties_Class::SitType::Table, "TriggerTableTomas", true, A::LockActorSitTableRight},
                          {Obj_Properties_Class::SitType::Chair, "TriggerChair", false, A::LockActorSitChair}};
  for (const Seated& s : seats) {
    SCOPED_TRACE(s.pivot);
    Place(cop, {0, 0, 0});
    Place(wife, {0, 0, 0.8f});
    Obj_Properties_Class* seat = SeatFor(wife, s.type, s.pivot);
    // Set to null for the other rows, so that a seat from an earlier pass is not taken for the
    // special chair.
    layout.apartmentManager->objChairTomas = s.tomasChair ? seat : nullptr;
    CopLocks(wife);
    EXPECT_EQ(AnimOf(cop), s.clip);
    // Only the table clips move the seat too, and so the officer is entered as the one who
    // animates it. For the couch and the chair the entry stays empty.
    EXPECT_EQ(seat->sitProperties.currentAnimationUser.get(),
              s.type == Obj_Properties_Class::SitType::Table ? cop.root : nullptr)
        << "a table seat plays the clip too";
    cop.interactions->StopLockActorAction(false);
    cop.interactions->EndActiveAction();
    wife.interactions->currentSitObject = nullptr;
  }
}

TEST_F(RestraintActionsTest, ForcingBackPicksTheClipByTheFloorIdleOrTheGetUpAndPassesTheGetUpState) {
  struct Case {
    const char* name;
    bool copIsTarget;
    A getUp;
    // A pointer to the idle's field in the animation manager, or null where the get-up clip
    // decides. In the one row that sets it the get-up is None, so nothing but the floor idle can
    // lead to the clip.
    int32_t Animation_Manager::*idle;
    A clip;
  };
  const Case cases[] = {
      {"handcuffed get-up", true, A::GetUpHandcuffed, nullptr, A::ForceBackOnFloor_GetUpHandcuffed},
      {"slow handcuffed get-up", true, A::GetUpHandcuffed_Slow, nullptr, A::ForceBackOnFloor_GetUpHandcuffed},
      {"handcuffed idle", true, A::None, &Animation_Manager::onTheFloor_Handcuffed_Idle,
       A::ForceBackOnFloor_GetUpHandcuffed},
      {"electrocuted get-up", true, A::GetUpElectrocuted_Cop_Bleeding, nullptr, A::ForceBackOnFloor_GetUpElectrocuted},
      {"unconscious get-up of the officer", true, A::GetUpFast_Cop, nullptr, A::ForceBackOnFloor_GetUpCutHandcuffs_Cop},
      {"unconscious get-up of the player", false, A::GetUpFast_Player, nullptr,
       A::ForceBackOnFloor_GetUpCutHandcuffs_Player},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Actor& forcer = c.copIsTarget ? player : cop;
    const Actor& target = c.copIsTarget ? cop : player;
    // Back to zero on every pass, so that an idle given to one row does not match in the next.
    animationManager->onTheFloor_Handcuffed_Idle = 0;
    if (c.idle) InFloorIdle(target, c.idle);
    // The forcer may have been the target in an earlier row: the officer is forced down in all but
    // the last, where he does the forcing. His action, floor spot and posture must be put back
    // first.
    forcer.interactions->EndActiveAction();
    forcer.properties->activeActorFloorRef = nullptr;
    forcer.properties->currentPlayerState = PlayerStates::Standing;
    // Puts the target in the middle of getting up by hand, with the clip of this row, as no get-up
    // is played here.
    target.interactions->activeActionInteraction.activePlayerAction = S::StandingUp;
    target.interactions->activeActionInteraction.activeActionAnim = c.getUp;
    Lying(target);
    Evaluate(forcer, ActionID::ForceBackOnFloorAction, target.root);
    EXPECT_EQ(StateOf(forcer), S::ForcingActorBackOnFloor);
    EXPECT_EQ(AnimOf(forcer), c.clip);
    EXPECT_EQ(StateOf(target), S::IsForcedBackOnFloor);
    EXPECT_EQ(AnimOf(target), c.clip);
    EXPECT_EQ(target.interactions->activeAction->selectedObject.get(), forcer.root);
    // The test animator has no "motionState": it reads 0, taken as 1.
    EXPECT_EQ(forcer.interactions->animController->anim->GetInteger("targetID"), 1);
    EXPECT_EQ(target.interactions->animController->anim->GetInteger("targetID"), 1);
  }
}

TEST_F(RestraintActionsTest, ForcingBackAnOfficerAlreadyForcedIsDroppedAndAnUnexpectedClipIsLoggedAndGoesOn) {
  Lying(cop);
  // The officer is already in a clip of being forced down. A second try is thrown away with a
  // warning, so the clip does not start over and the player stays free.
  cop.interactions->activeActionInteraction.activeActionAnim = A::ForceBackOnFloor_GetUpElectrocuted;
  Evaluate(player, ActionID::ForceBackOnFloorAction, cop.root);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cancel ForceBackOnFloor because I'm already doing it!"));
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_EQ(StateOf(player), S::Idle);

  Lying(wife);
  wife.interactions->activeActionInteraction.activePlayerAction = S::StandingUp;
  // Sitting down on a chair is no way of getting up from the floor, so no clip matches it. That is
  // logged as an error, yet both actors still enter their states and neither is left waiting for
  // the other.
  wife.interactions->activeActionInteraction.activeActionAnim = A::SitDownChair;
  Evaluate(player, ActionID::ForceBackOnFloorAction, wife.root);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ForceBackOnFloorAction(WIFE[Kitchen]) ERROR: Unexpected animation: SitDownChair"));
  EXPECT_EQ(StateOf(player), S::ForcingActorBackOnFloor);
  EXPECT_EQ(StateOf(wife), S::IsForcedBackOnFloor);
}

TEST_F(RestraintActionsTest, ReleasingOnesOwnCuffsStandsUpFirstWhenSeatedAndPlaysByPosture) {
  player.properties->isHandcuffed->state = true;
  SeatFor(player, Obj_Properties_Class::SitType::Chair, "TriggerChair");
  Evaluate(player, ActionID::HandcuffReleaseAction, nullptr, player.root);
  // Standing up goes in front with his own seat as its object, and the release waits behind it.
  ASSERT_EQ(KindsOf(player.interactions->globalActions),
            (Kinds{ActionID::StandUpAction, ActionID::HandcuffReleaseAction}));
  EXPECT_EQ(Head(player)->selectedObject.get(), &player.interactions->currentSitObject->transform());

  player.interactions->globalActions.clear();
  // The seat and the posture are both reset, since the stand-up was queued but not played.
  player.interactions->currentSitObject = nullptr;
  player.properties->currentPlayerState = PlayerStates::Standing;
  // He is his own secondary object, and that is how a release of oneself is told from that of
  // another.
  Evaluate(player, ActionID::HandcuffReleaseAction, nullptr, player.root);
  EXPECT_EQ(StateOf(player), S::HandcuffReleasing);
  EXPECT_EQ(AnimOf(player), A::HandcuffReleaseSelfStanding);

  player.interactions->EndActiveAction();
  Lying(player);
  Evaluate(player, ActionID::HandcuffReleaseAction, nullptr, player.root);
  EXPECT_EQ(AnimOf(player), A::HandcuffReleaseSelfFloor);

  // Uncuffed there is nothing to release; a cuffed actor cannot free another.
  player.interactions->EndActiveAction();
  player.interactions->globalActions.clear();
  Evaluate(player, ActionID::HandcuffReleaseAction, nullptr, wife.root);
  EXPECT_TRUE(player.interactions->globalActions.empty());
  // Now there is something to release, but the player himself still counts as cuffed, and his own
  // cuffs come first.
  wife.properties->isHandcuffed->state = true;
  Evaluate(player, ActionID::HandcuffReleaseAction, nullptr, wife.root);
  EXPECT_EQ(LineOf(Head(player)), "actionCutHandcuffsFirst");
}

struct ReleaseCase {
  const char* name;
  PlayerStates posture;
  bool unconscious;
  A clip;
};

// Joins the fixture with gtest's parameter interface, so that one test body has both the helpers
// above and its case from GetParam.
class ReleasingAnothersCuffs : public RestraintActionsTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleasingAnothersCuffs, PlaysByTheirPostureAndTheyPlayAlong) {
  const ReleaseCase& c = GetParam();
  wife.properties->isHandcuffed->state = true;
  // Out cold, as the body keeps it each frame.
  wife.properties->isDruggedOut->state = wife.properties->isUnconscious->state = c.unconscious;
  // Comes before Place, so that whatever Lying does to her position, she ends one metre in front
  // of the player.
  if (c.posture == PlayerStates::OnTheFloor) Lying(wife);
  Place(wife, {0, 0, 1});
  Place(player, {0, 0, 0});
  Face(player, 0.0f);
  Evaluate(player, ActionID::HandcuffReleaseAction, nullptr, wife.root);
  // He may need some frames to get into place, so the start of the clip is waited for. It is
  // asserted because the checks below follow her active action, which would not be there without
  // it.
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::HandcuffReleasing; }, 400));
  EXPECT_EQ(AnimOf(player), c.clip);
  EXPECT_EQ(StateOf(wife), S::IsBeingHandcuffReleased);
  EXPECT_EQ(AnimOf(wife), c.clip);
  EXPECT_EQ(wife.interactions->activeAction->selectedObject.get(), player.root);
}

// The last argument names each test by its case, such as Unconscious, instead of by a number.
// gtest wants these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Postures, ReleasingAnothersCuffs,
    ::testing::Values(ReleaseCase{"OnTheFloor", PlayerStates::OnTheFloor, false, A::HandcuffReleaseOtherFloor},
                      ReleaseCase{"Unconscious", PlayerStates::OnTheFloor, true, A::HandcuffReleaseOtherFloorUnconscious},
                      ReleaseCase{"Standing", PlayerStates::Standing, false, A::HandcuffReleaseOtherStanding}),
    [](const ::testing::TestParamInfo<ReleaseCase>& param) { return std::string(param.param.name); });

// The reaction is started directly on each actor in turn, without a queue. All three share the one
// spot, which is why it has to be freed between them.
TEST_F(RestraintActionsTest, ElectrocutionLaysEachActorOnTheSpotWithItsOwnClipAndFacts) {
  floors->electrocutedFloorReference = Spot("ElectrocutedSpot", FloorRefType::Handcuffed, {1, 0, 1});
  storyWife->suspectsTomasIsHome = std::make_shared<ActorProperty>("suspectsTomasIsHome");
  struct Case {
    Actor* actor;
    A clip;
    // Points to the member of the story player that counts this actor's shock, so that the loop
    // can check a different fact for each row.
    std::shared_ptr<ActorKnowledge> Story_Player::*fact;
    float damage;
  };
  const Case cases[] = {{&cop, A::Electrocuted_Cop, &Story_Player::electrocutedCop, 0.0f},
                        {&wife, A::Electrocuted_Wife, &Story_Player::electrocutedWife, 3.0f},
                        {&player, A::Electrocuted_Player, &Story_Player::electrocutedHimself, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PlayerActionAnimsName(c.clip));
    const Actor& actor = *c.actor;
    actor.interactions->IsElectrocutedAction();
    EXPECT_EQ(StateOf(actor), S::IsBeingElectrocuted);
    EXPECT_EQ(AnimOf(actor), c.clip);
    EXPECT_EQ(actor.properties->currentPlayerStateDetail, PlayerStateDetails::OnTheFloorElectrocuted);
    EXPECT_TRUE(actor.properties->isElectrocuted->state);
    EXPECT_EQ(actor.properties->activeActorFloorRef.get(), floors->electrocutedFloorReference.get());
    EXPECT_EQ((storyPlayer->*c.fact)->total, 1);
    EXPECT_FLOAT_EQ(actor.properties->damage, c.damage);
    // Frees the spot at both ends, the actor's reference and the spot's own mark, before the next
    // actor is laid on it.
    actor.properties->activeActorFloorRef = nullptr;
    floors->electrocutedFloorReference->isCurrentlyActive = false;
  }
  // Checked after the loop, so this and the cry of pain show that they came from one of the three
  // shocks, but not from which.
  EXPECT_TRUE(storyWife->suspectsTomasIsHome->state);
  EXPECT_TRUE(Said(ActorLineID::actorMaleShockPain));
}

TEST_F(RestraintActionsTest, CancellingTheCufferCancelsTheCuffedOnceAndTheShotBeatenStabbedLockedRunOn) {
  auto cuff = std::make_shared<PlayerAction>(ActionID::HandcuffAction, PlayerActionParameter::None,
                                             &handcuffs->transform());
  cuff->secondaryObject = wife.root;
  cop.interactions->HandcuffActionImmediately(cuff);
  ASSERT_EQ(StateOf(wife), S::IsBeingHandcuffed);
  // The cancel is asked of the officer alone and must reach the wife through the pair. Otherwise
  // she would stay in her half with nobody cuffing her.
  cop.interactions->CancelActiveAction();
  EXPECT_EQ(StateOf(cop), S::Idle);
  EXPECT_EQ(StateOf(wife), S::Idle) << "the cuffed actor's part is cancelled with it";

  // These states cannot be cancelled: the call leaves the state as it was and logs a warning that
  // names it.
  for (S state : {S::GettingShot, S::IsBeingBeatUp, S::IsBeingStabbed, S::IsBeingElectrocuted, S::IsBeingLocked,
                  S::PassingOut, S::IsBeingStabbedWife, S::BeatingUpActor, S::FireGunSelf}) {
    SCOPED_TRACE(PlayerActionsName(state));
    log.Clear();
    // The same action id is used for every state, so the state alone decides that the cancel is
    // refused.
    wife.interactions->ForceActionImmediately(cop.root, ActionID::FireGunAction, state);
    wife.interactions->CancelActiveAction();
    EXPECT_EQ(StateOf(wife), state);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "CancelActivePlayerAction(ACTOR_WIFE): Impossible to Cancel selectedAction: " +
                                 PlayerActionsName(state)));
  }
}

}  // namespace
}  // namespace violencetest
