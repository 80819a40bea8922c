// The violent actions: the knife on the officer, on the wife and on oneself,
// beating up, suffocating a lying actor, the office suffocation and passing out.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ViolenceFixture.h"
#include "engine/core/Random.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Office_Manager.h"

namespace violencetest {
namespace {

using worldobjects::C;

// Sets up attacker and victim by hand, drives one action through the queue or straight through the
// actor's interactions, and then compares the state and animation clip chosen for both sides. The
// choice of clip follows story counters, posture, cuffs and seats, so the tests write those values
// first and read the clip afterwards. Actors carry their state from round to round within a test,
// so repeated rounds must end the active action and undo posture before the next try. Clip
// families are checked by number, which ties the tests to the order of the animation enum.
class AssaultActionsTest : public ViolenceTest {
 protected:
  void SetUp() override {
    ViolenceTest::SetUp();
    for (Actor* actor : {&player, &wife, &cop})
      actor->interactions->dialogInteractions = actor->root->gameObject().AddComponent<Dialog_Interactions>();
    // Each slot gets a conversation object of its own. Later checks compare pointers, and slots
    // left empty would all compare equal, so a wrong choice would go unnoticed.
    for (auto* dialog : {&dialogs->knifeAttack_Wife_02, &dialogs->knifeAttack_Wife_03, &dialogs->knifeAttack_Wife_04,
                         &dialogs->knifeAttack_Wife_05, &dialogs->useRevolverConversation_Real,
                         &dialogs->useRevolverConversation_Dream, &dialogs->passOutFromWoundConversation}) {
      *dialog = std::make_shared<actorDialog>();
    }
    // Messages logged during the setup must not satisfy a later check of the log.
    log.Clear();
  }

  // The attack at the end of the attacker's queue: the knife, then the victim.
  std::shared_ptr<PlayerAction> QueueKnife(const Actor& attacker, const Actor& victim) {
    auto attack = std::make_shared<PlayerAction>(ActionID::KnifeAttackAction, PlayerActionParameter::None,
                                                 &knife->transform());
    // The knife is the action's own object and the victim the secondary one. The action the victim
    // receives turns this round: there the attacker is selected and the knife is secondary.
    attack->secondaryObject = victim.root;
    attacker.interactions->globalActions.push_back(attack);
    return attack;
  }

  // The attacker tries again from where he stands, until his clip starts.
  void AttackAgain(const Actor& attacker, const Actor& victim) {
    // Both sides are reset. An attacker still in KnifeAttack from the last round would satisfy the
    // wait below at once, and the old clip would be read as the new one.
    for (const Actor* actor : {&attacker, &victim}) {
      actor->interactions->EndActiveAction();
      actor->interactions->globalActions.clear();
    }
    QueueKnife(attacker, victim);
    // A fatal assertion leaves only this helper, not the test that called it, so after a timeout
    // the caller still runs its own expectations and reports those as well.
    ASSERT_TRUE(RunUntil([&] { return StateOf(attacker) == S::KnifeAttack; }, 600));
  }

  // Face to face a little apart, in the kitchen.
  void FaceToFace(const Actor& a, const Actor& b) {
    // The two stand 0.9 apart along z. A yaw of 0 looks towards positive z and 180 looks back, so
    // each has the other straight ahead.
    Place(a, {0, 0, 0});
    Place(b, {0, 0, 0.9f});
    Face(a, 0.0f);
    Face(b, 180.0f);
  }
};

TEST_F(AssaultActionsTest, FailedKnifeAttacksOnTheOfficerCountUpAndFromTheSeventhDrawOneOfTwo) {
  FaceToFace(player, cop);
  // The first attack needs no reset, as neither actor has done anything yet. It raises the count
  // from 0 to 1, and the clip numbered 01 belongs to that new count.
  QueueKnife(player, cop);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::KnifeAttack; }, 600));
  EXPECT_EQ(AnimOf(player), A::KnifeAttackFail_01_Player);
  EXPECT_EQ(StateOf(cop), S::KnifeAttack) << "the officer wins";
  EXPECT_EQ(AnimOf(cop), A::KnifeAttackFail_01_Cop);
  EXPECT_EQ(storyPlayer->knifeAttackFail->total, 1);
  EXPECT_TRUE(storyPlayer->knifeAttackFail->state);

  // Here total is the count after the attack. The clips lie in pairs, the player's even and the
  // officer's odd: total 2 gives 202 and 203, total 6 gives 210 and 211.
  for (int total = 2; total <= 6; ++total) {
    AttackAgain(player, cop);
    EXPECT_EQ(static_cast<int>(AnimOf(player)), 200 + 2 * (total - 1)) << total;
    EXPECT_EQ(static_cast<int>(AnimOf(cop)), 201 + 2 * (total - 1)) << total;
  }
  // A fixed seed keeps the draws the same on each run. Code that takes more or fewer random
  // numbers during an attack shifts the sequence and may change what is drawn.
  engine::Random::InitState(38);
  std::set<A> drawn;
  // These are attacks 7 to 26. Twenty draws leave ample room for both variants to turn up, and
  // comparing the whole set also rules out a third clip.
  for (int i = 0; i < 20; ++i) {
    AttackAgain(player, cop);
    drawn.insert(AnimOf(player));
    // The officer's clip must be the partner of the one drawn for the player. Two separate draws,
    // one for each actor, would sooner or later mix 07A with 07B.
    EXPECT_EQ(static_cast<int>(AnimOf(cop)), static_cast<int>(AnimOf(player)) + 1);
  }
  EXPECT_EQ(drawn, (std::set<A>{A::KnifeAttackFail_07A_Player, A::KnifeAttackFail_07B_Player}));
}

TEST_F(AssaultActionsTest, TheKnifeOnAHandcuffedOfficerLyingStabsHimByHowOftenHeWasStabbed) {
  FaceToFace(player, cop);
  Lying(cop);
  cop.properties->isHandcuffed->state = true;
  // Out cold (as the body keeps it each frame): reached by the clip's event, not at once.
  cop.properties->isDruggedOut->state = cop.properties->isUnconscious->state = true;
  for (int before = 0; before <= 3; ++before) {
    // The count is written anew each round, so the expected clip rests on this value alone: 0
    // gives 221 and 3 gives 224.
    Fact(storyPlayer->stabbedCop, before);
    AttackAgain(player, cop);
    EXPECT_EQ(StateOf(player), S::KnifeAttack);
    EXPECT_EQ(static_cast<int>(AnimOf(player)), 221 + before) << before;
    // The attacker's clip has started, yet the victim has not reacted. His part begins only with
    // an event inside that clip.
    EXPECT_EQ(StateOf(cop), S::Idle);
  }
  // The pose and cuffs stay as they were, and only the shot is added. It leads to the killing
  // clip, during which the attacker may not be interrupted.
  cop.properties->isShot->state = true;
  AttackAgain(player, cop);
  EXPECT_EQ(AnimOf(player), A::KnifeAttack_Floor_Kill);
  EXPECT_TRUE(player.properties->cantInterruptAction->state);
}

TEST_F(AssaultActionsTest, AnOfficerOutColdIsStabbedAtTheFloorClipsFirstEventOnce) {
  FaceToFace(player, cop);
  Lying(cop);
  cop.properties->isHandcuffed->state = true;
  cop.properties->isDruggedOut->state = cop.properties->isUnconscious->state = true;
  AttackAgain(player, cop);
  // Both are fatal checks because the events fired below mean nothing unless the player is in this
  // floor clip and the officer has not yet reacted.
  ASSERT_EQ(AnimOf(player), A::KnifeAttacked_Floor_01);
  ASSERT_EQ(StateOf(cop), S::Idle);
  // Events are numbered from 0, so this is the second one. It comes first here to show that the
  // hand-over depends on the number and not on whichever event arrives first.
  player.interactions->TriggerAnimEvent(1);
  EXPECT_EQ(StateOf(cop), S::Idle) << "only the first event hands the stab over";
  player.interactions->TriggerAnimEvent(0);
  EXPECT_EQ(StateOf(cop), S::IsBeingStabbed);
  ASSERT_TRUE(cop.interactions->activeAction);
  EXPECT_EQ(cop.interactions->activeAction->selectedObject.get(), player.root);
  EXPECT_EQ(cop.interactions->activeAction->secondaryObject.get(), &knife->transform());

  // A victim already in this clip is not stabbed a second time.
  cop.interactions->activeActionInteraction.activeActionAnim = A::KnifeAttacked_Floor_01;
  // The state goes back to Idle while the clip stays set. A second stab would then show as
  // IsBeingStabbed, and the clip is the one thing left to prevent it.
  cop.interactions->activeActionInteraction.activePlayerAction = S::Idle;
  player.interactions->TriggerAnimEvent(0);
  EXPECT_EQ(StateOf(cop), S::Idle);

  // Only the floor stabs hand over: the standing stab of a cuffed officer has its own start.
  cop.interactions->activeActionInteraction.activeActionAnim = A::None;
  // The victim's clip was cleared just before, so the guard against a second stab no longer
  // applies. If he stays idle now, the attacker's standing clip is the reason.
  player.interactions->activeActionInteraction.activeActionAnim = A::KnifeAttack_Standing_Handcuffed;
  player.interactions->TriggerAnimEvent(0);
  EXPECT_EQ(StateOf(cop), S::Idle);
}

TEST_F(AssaultActionsTest, StabbingHimselfOnTheSpotPlaysTheCountsClipWithItsLine) {
  Spot("StabSpot", FloorRefType::StabSelf, {1, 0, 1});
  // He already stands on the spot, so there is no way to walk and the clip can be checked right
  // after the evaluation, without waiting.
  Place(player, {1, 0, 1});
  // Indexed by the number of earlier stabs. The last entry repeats because the clips stop at the
  // fourth: 3 and 4 earlier stabs both give 226 + 3 = 229.
  const ActorLineID lines[] = {ActorLineID::stabSelf_01, ActorLineID::stabSelf_02, ActorLineID::stabSelf_03,
                               ActorLineID::stabSelf_04, ActorLineID::stabSelf_04};
  for (int before = 0; before <= 4; ++before) {
    SCOPED_TRACE(before);
    // Rounds 3 and 4 expect the same line, so a log kept from round 3 would let round 4 pass in
    // silence.
    log.Clear();
    Fact(storyPlayer->stabbedSelf, before);
    player.interactions->EndActiveAction();
    // The attacker is also the victim here, which is what turns the ordinary knife action into the
    // one on himself.
    auto attack = Evaluate(player, ActionID::KnifeAttackAction, &knife->transform(), player.root);
    EXPECT_EQ(StateOf(player), S::KnifeAttack);
    EXPECT_EQ(static_cast<int>(AnimOf(player)), 226 + std::min(before, 3));
    EXPECT_EQ(player.interactions->currentAttackObject.get(), knife);
    EXPECT_TRUE(Said(lines[before]));
  }
}

TEST_F(AssaultActionsTest, TheKnifeOnTheWifePicksBothClipsAndHerConversationByHowOftenSheWasStabbed) {
  Floor_Reference* waypoint = Spot("KnifeSpot", FloorRefType::KnifeAttack, {0, 0, 2});
  storyPlayer->targetKnifeAttackWaypoint = waypoint;
  FaceToFace(player, wife);
  // These point at the slots in the dialogue catalogue, in the order of the count: no earlier stab
  // selects the 02 conversation, three select 05.
  const std::shared_ptr<actorDialog>* conversations[] = {&dialogs->knifeAttack_Wife_02, &dialogs->knifeAttack_Wife_03,
                                                         &dialogs->knifeAttack_Wife_04, &dialogs->knifeAttack_Wife_05};
  for (int before = 0; before <= 3; ++before) {
    SCOPED_TRACE(before);
    Fact(storyPlayer->stabbedMira, before);
    // The floor spot and the conversation are emptied so that the values found below must have
    // been set by this round's attack.
    wife.properties->activeActorFloorRef = nullptr;
    wife.interactions->currentConversation.reset();
    AttackAgain(player, wife);
    // Again the clips come in pairs, the attacker's even and hers odd: no earlier stab gives 2102
    // and 2103, three give 2108 and 2109.
    EXPECT_EQ(static_cast<int>(AnimOf(player)), 2102 + 2 * before);
    EXPECT_EQ(StateOf(wife), S::IsBeingStabbedWife);
    EXPECT_EQ(static_cast<int>(AnimOf(wife)), 2103 + 2 * before);
    ASSERT_TRUE(wife.interactions->currentConversation);
    EXPECT_EQ(wife.interactions->currentConversation->selectedDialog, *conversations[before]);
    EXPECT_EQ(wife.properties->activeActorFloorRef.get(), waypoint) << "she falls on the knife spot";
  }
  // This fact is not rewritten in the loop, unlike stabbedMira, so it adds up over the four rounds
  // and shows that each attack is counted once.
  EXPECT_EQ(storyWife->isStabbedByTomas->total, 4);
}

TEST_F(AssaultActionsTest, AHandcuffedAttackerCannotUseTheKnife) {
  player.properties->isHandcuffed->state = true;
  Evaluate(player, ActionID::KnifeAttackAction, &knife->transform(), wife.root);
  // The attack is replaced rather than delayed: the queue holds the reaction alone, and that
  // reaction is aimed at the intended victim instead of the knife.
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::ReactionAction}));
  EXPECT_EQ(Head(player)->selectedActionAnim, A::Reaction_CantDoItRightNowSet);
  EXPECT_EQ(Head(player)->selectedObject.get(), wife.root);
}

TEST_F(AssaultActionsTest, AKnifeVictimLyingCuffedOrElectrocutedPlaysItsFloorClipAndBleeds) {
  Lying(cop);
  InFloorIdle(cop, &Animation_Manager::onTheFloor_Electrocuted_Idle);
  // The victim's side is called directly, with the attacker's clip as the last argument. The pose
  // the victim lies in decides whether that clip or one of his own is played.
  cop.interactions->IsKnifeAttackedAction(player.root, &knife->transform(), A::KnifeAttack_Floor_01);
  EXPECT_EQ(StateOf(cop), S::IsBeingStabbed);
  EXPECT_EQ(AnimOf(cop), A::KnifeAttacked_Floor_Electrocuted);
  EXPECT_TRUE(Bled(cop, "Torso", "Pool"));

  log.Clear();
  // With the hash of the electrocuted idle gone, his pose is no longer recognised and the clip
  // handed in by the attacker is used instead.
  animationManager->onTheFloor_Electrocuted_Idle = 0;
  cop.interactions->IsKnifeAttackedAction(player.root, &knife->transform(), A::KnifeAttack_Floor_01);
  EXPECT_EQ(AnimOf(cop), A::KnifeAttack_Floor_01) << "the attacker's clip";
  EXPECT_TRUE(Said(ActorLineID::afraidBeingShot01));

  cop.properties->isRagdoll = true;
  // The previous call left him being stabbed. Without ending that first, the Idle check below
  // could not tell whether the ragdoll had started a new action.
  cop.interactions->EndActiveAction();
  cop.interactions->IsKnifeAttackedAction(player.root, &knife->transform(), A::KnifeAttack_Floor_01);
  EXPECT_EQ(StateOf(cop), S::Idle) << "a ragdoll only takes the wound";
  EXPECT_EQ(cop.properties->currentAttackedResult, DamageType::IsStabbed);
}

TEST_F(AssaultActionsTest, ACatalogueWithoutItsFloorIdlesMatchesNoStateEvenBeforeTheAnimatorsFirstStep) {
  Lying(cop);
  // Before its first step the animator reports a state hash of 0, the same value an unset
  // catalogue entry has. The match must not accept 0 against 0, or he would be taken for lying in
  // a known floor idle.
  ASSERT_EQ(cop.interactions->animController->anim->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
  cop.interactions->IsKnifeAttackedAction(player.root, &knife->transform(), A::KnifeAttack_Floor_02);
  EXPECT_EQ(AnimOf(cop), A::KnifeAttack_Floor_02) << "no floor idle is known: the attacker's clip";
}

TEST_F(AssaultActionsTest, TheWifesStabClipEndsWithItsLineAndAFailedAttackMarksTheOfficer) {
  // Both clips are forced without an attack behind them, so what follows comes from the clips
  // running out: her closing line, and the mark in the officer's story.
  wife.interactions->ForceActionImmediately(player.root, ActionID::KnifeAttackAction, S::IsBeingStabbedWife,
                                            A::KnifeAttack_Wife_03_Wife);
  cop.interactions->ForceActionImmediately(player.root, ActionID::KnifeAttackAction, S::KnifeAttack,
                                           A::KnifeAttackFail_01_Cop);
  ASSERT_TRUE(RunUntil([&] { return StateOf(wife) == S::Idle && StateOf(cop) == S::Idle; }, 300));
  EXPECT_TRUE(Said(ActorLineID::knifeAttack_Wife_03_End));
  EXPECT_TRUE(storyCop->tomasTriedToStabCop->state);
}

// One row of the seat table. The pivot tells the couch sides apart, miraChair makes the seat her
// own chair, and handcuffed refers to the attacker, not the seated victim. Both actors are
// expected to play the same clip.
struct BeatCase {
  const char* name;
  Obj_Properties_Class::SitType seat;
  const char* pivot;
  bool miraChair;
  bool handcuffed;
  A clip;
};

class BeatingASeatedVictim : public AssaultActionsTest, public ::testing::WithParamInterface<BeatCase> {};

TEST_P(BeatingASeatedVictim, TakesTheClipOfTheSeatAndSideAndTheAttackersCuffs) {
  const BeatCase& c = GetParam();
  Place(player, {0, 0, 1});
  Place(cop, {0, 0, -0.5f});
  Face(cop, 0.0f);
  Obj_Properties_Class* seat = SeatFor(player, c.seat, c.pivot);
  // The chair is recognised by being the very object registered here. With null the same table
  // seat counts as another chair and gives BeatUpSitTable_Right.
  layout.apartmentManager->objChairMira = c.miraChair ? seat : nullptr;
  cop.properties->isHandcuffed->state = c.handcuffed;
  Queue(cop, ActionID::BeatUpAction, player.root);
  ASSERT_TRUE(RunUntil([&] { return StateOf(cop) == S::BeatingUpActor; }, 600));
  EXPECT_EQ(AnimOf(cop), c.clip);
  EXPECT_EQ(StateOf(player), S::IsBeingBeatUp);
  EXPECT_EQ(AnimOf(player), c.clip);
  // The posture from before the blow is kept, since the victim's state has by now changed to being
  // beaten.
  EXPECT_EQ(player.interactions->actorModeBeforeHit, PlayerStates::SittingDown);
  EXPECT_EQ(player.interactions->activeAction->selectedObject.get(), cop.root);
}

using Sit = Obj_Properties_Class::SitType;
// The function at the end names each case after its row. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Seats, BeatingASeatedVictim,
    ::testing::Values(BeatCase{"Chair", Sit::Chair, "TriggerChair", false, false, A::BeatUpSitChair},
                      BeatCase{"ChairCuffed", Sit::Chair, "TriggerChair", false, true, A::BeatUpSitChair_Handcuffed},
                      BeatCase{"CouchLeft", Sit::Couch, "TriggerLeftSide", false, false, A::BeatUpSitCouchLeft},
                      BeatCase{"CouchLeftCuffed", Sit::Couch, "TriggerLeftSide", false, true,
                               A::BeatUpSitCouchLeft_Handcuffed},
                      BeatCase{"CouchRight", Sit::Couch, "TriggerRightSide", false, false, A::BeatUpSitCouchRight},
                      BeatCase{"CouchRightCuffed", Sit::Couch, "TriggerRightSide", false, true,
                               A::BeatUpSitCouchRight_Handcuffed},
                      BeatCase{"MirasChair", Sit::Table, "TriggerTable", true, false, A::BeatUpSitTable},
                      BeatCase{"OtherTableChair", Sit::Table, "TriggerTable", false, false, A::BeatUpSitTable_Right},
                      BeatCase{"TableCuffed", Sit::Table, "TriggerTable", true, true, A::BeatUpSitTable_Handcuffed}),
    [](const ::testing::TestParamInfo<BeatCase>& param) { return std::string(param.param.name); });

TEST_F(AssaultActionsTest, SuffocationNeedsALyingHandcuffedVictimElseHeIsForcedDownOrBeatenUp) {
  Place(player, {0, 0, 1});
  Place(cop, {0, 0, 0});
  Face(cop, 0.0f);
  Lying(player);
  player.properties->isHandcuffed->state = true;
  // Two earlier suffocations select the third pair of clips, so both actors are expected in a clip
  // ending in 03.
  Fact(storyPlayer->restartSuffocated, 2);
  Evaluate(cop, ActionID::SuffocateActorAction, player.root);
  ASSERT_TRUE(RunUntil([&] { return StateOf(cop) == S::SuffocateActor; }, 600))
      << KindsOf(cop.interactions->globalActions).size();
  EXPECT_EQ(AnimOf(cop), A::IsSuffocatingActor_03);
  EXPECT_EQ(StateOf(player), S::SuffocateActor);
  EXPECT_EQ(AnimOf(player), A::IsBeingSuffocated_03);
  EXPECT_TRUE(Said(ActorLineID::copSuffocatesHusband));

  // Not handcuffed: forced back first.
  cop.interactions->EndActiveAction();
  player.interactions->EndActiveAction();
  player.properties->isHandcuffed->state = false;
  Queue(cop, ActionID::SuffocateActorAction, player.root);
  // The queue may be empty during some frames of the wait, so its head is tested before it is
  // read.
  EXPECT_TRUE(RunUntil([&] { return Head(cop) && Head(cop)->actionName == ActionID::ForceBackOnFloorAction; }, 600));

  // Standing: beaten up instead.
  cop.interactions->globalActions.clear();
  // Lying is held in two places, the floor spot and the player state. Both are cleared so that he
  // counts as standing.
  player.properties->activeActorFloorRef = nullptr;
  player.properties->currentPlayerState = PlayerStates::Standing;
  Queue(cop, ActionID::SuffocateActorAction, player.root);
  // The whole queue is compared, so the beating must have taken the place of the suffocation and
  // not merely been put in front of it.
  EXPECT_TRUE(RunUntil([&] { return KindsOf(cop.interactions->globalActions) == Kinds{ActionID::BeatUpAction}; }, 600));
}

TEST_F(AssaultActionsTest, TheOfficeSuffocationIsRealOnceTheFlashbackWasLivedAndTheChairFalls) {
  engine::GameObject* officeObject = engine::GameObject::Create("OfficeManager");
  auto* office = officeObject->AddComponent<Office_Manager>();
  hub->officeManager = office;
  for (bool lived : {false, true}) {
    SCOPED_TRACE(lived);
    // A chair of its own each time: its animator reports the unknown trigger once.
    office->objChairTomas = MakeObject("ChairTomas", C::Sit);
    office->objChairTomas->sitProperties.objAnimator =
        office->objChairTomas->gameObject().AddComponent<engine::Animator>();
    office->objChairTomas->sitProperties.objAnimator->SetRuntimeAnimatorController(controller);
    log.Clear();
    storyPlayer->livedOfficeFlashback->state = lived;
    // Set to something other than Idle so that the check below proves the action ended the running
    // idle task.
    player.interactions->currentPlayerIdle = PlayerActionIdles::UsingStaticObject;
    Evaluate(player, ActionID::SuffocateOfficeAction, nullptr, cop.root);
    EXPECT_EQ(StateOf(player), S::SuffocateActor);
    EXPECT_EQ(AnimOf(player), lived ? A::IsSuffocatingActor_OfficeReal : A::IsSuffocatingActor_OfficeDream);
    EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::Idle);
    EXPECT_EQ(StateOf(cop), S::SuffocateActor);
    EXPECT_EQ(AnimOf(cop), lived ? A::IsBeingSuffocated_OfficeReal : A::IsBeingSuffocated_OfficeDream);
    EXPECT_EQ(cop.interactions->activeAction->selectedObject.get(), player.root);
    ASSERT_TRUE(player.interactions->currentConversation);
    EXPECT_EQ(player.interactions->currentConversation->selectedDialog,
              lived ? dialogs->useRevolverConversation_Real : dialogs->useRevolverConversation_Dream);
    // The controller has no parameter of this name, so the animator's warning is the visible trace
    // that the trigger was set on the chair.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Parameter 'fallDown' does not exist"))
        << "the chair's animator is told to fall";
  }
}

TEST_F(AssaultActionsTest, PassingOutInBedEndsThePlayersDayAtOnceAndElsewherePlaysByPostureAndCuffs) {
  Obj_Properties_Class* bed = MakeObject("Bed", C::Sit);
  bed->sitProperties.type = Obj_Properties_Class::SitType::Bed;
  player.interactions->currentSitObject = bed;
  player.properties->currentPlayerState = PlayerStates::LayingDown;
  // In bed no clip is played. The drugged state, the damage and the knowledge chosen for the
  // restart are therefore all checked directly after the evaluation.
  Evaluate(player, ActionID::PassOutAction, nullptr);
  EXPECT_EQ(StateOf(player), S::Idle) << "no clip";
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_TRUE(player.properties->isDruggedOut->state);
  EXPECT_FLOAT_EQ(player.properties->damage, 3.0f);
  EXPECT_EQ(storyPlayer->restartSelectedKnowledge, storyPlayer->restartDrugged);

  struct Case {
    Actor* actor;
    bool lying;
    bool handcuffed;
    A clip;
  };
  // The officer's standing clips are the blood loss variants, the player's are not. A lying
  // officer gets a getting-up clip, with cuffs on or with cut cuffs.
  const Case cases[] = {{&player, false, false, A::PassingOut_Standing},
                        {&player, false, true, A::PassingOut_StandingHandcuffed},
                        {&cop, false, false, A::PassingOut_Standing_BloodLoss},
                        {&cop, false, true, A::PassingOut_StandingHandcuffed_BloodLoss},
                        {&cop, true, true, A::Getup_Handcuffed_PassOut},
                        {&cop, true, false, A::GetUp_CutHandcuffs_PassOut}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PlayerActionAnimsName(c.clip));
    const Actor& actor = *c.actor;
    actor.interactions->EndActiveAction();
    // The player comes from the bed and the officer from his previous case. Seat, floor spot and
    // state are all cleared before Lying is applied, or an old posture would decide the clip.
    actor.interactions->currentSitObject = nullptr;
    actor.properties->activeActorFloorRef = nullptr;
    actor.properties->currentPlayerState = PlayerStates::Standing;
    if (c.lying) Lying(actor);
    actor.properties->isHandcuffed->state = c.handcuffed;
    actor.interactions->PassOutImmediately(std::make_shared<PlayerAction>(ActionID::PassOutAction));
    EXPECT_EQ(StateOf(actor), S::PassingOut);
    EXPECT_EQ(AnimOf(actor), c.clip);
  }
  // Checked once after the loop, so it shows that the officer's cases set the wound conversation
  // but not which of them did.
  ASSERT_TRUE(cop.interactions->currentConversation);
  EXPECT_EQ(cop.interactions->currentConversation->selectedDialog, dialogs->passOutFromWoundConversation);
}

TEST_F(AssaultActionsTest, TheWifeWalksToHerPassOutSpotAndWithoutOnePassesOutWhereSheStands) {
  Place(wife, {-1, 0, -1});
  Floor_Reference* spot = Spot("PassOutSpot", FloorRefType::Handcuffed, {1, 0, 1});
  Queue(wife, ActionID::PassOutAction, nullptr);
  ASSERT_TRUE(RunUntil([&] { return StateOf(wife) == S::PassingOut; }, 900));
  // She is measured against the spot's standing reference, the point she walks to, and not against
  // the position the spot was created with.
  EXPECT_LT(FlatDistance(wife.pivot->position(), spot->refStanding->position()), 0.1f);
  EXPECT_EQ(wife.properties->activeActorFloorRef.get(), spot);
  EXPECT_EQ(AnimOf(wife), A::PassingOut_Standing);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PassOutAction(ACTOR_WIFE): CHECK ALIGN AlignAngle: "));

  // No spot left: she passes out on the spot she stands on, as the player would.
  cop.interactions->globalActions.clear();
  Place(cop, {-1, 0, 1});
  // Both lists are emptied, as a spot left in either could still be found and she would walk there
  // instead.
  floors->allAvailableFloorReferences.clear();
  floors->activeFloorReferences.clear();
  Evaluate(cop, ActionID::PassOutAction, nullptr);
  EXPECT_EQ(StateOf(cop), S::PassingOut);
  wife.interactions->EndActiveAction();
  // She still holds the spot from the first half and is still lying. Both must go, or this would
  // not be the case of a standing actor without a spot.
  wife.properties->activeActorFloorRef = nullptr;
  wife.properties->currentPlayerState = PlayerStates::Standing;
  Place(wife, {-1, 0, -1});
  Evaluate(wife, ActionID::PassOutAction, nullptr);
  EXPECT_EQ(StateOf(wife), S::PassingOut);
  // The tolerance is ten times tighter than after the walk, since she must not have moved at all.
  EXPECT_LT(FlatDistance(wife.pivot->position(), {-1, 0, -1}), 0.01f);
}

TEST_F(AssaultActionsTest, SearchingABodyKneelsAtItAndTheSearchStopsWithTheIdleTask) {
  Place(cop, {0, 0, 1.5f});
  Lying(cop);
  cop.properties->isDruggedOut->state = true;
  Place(player, {0, 0, -1});
  Queue(player, ActionID::SearchActorAction, cop.root);
  // The wait watches the idle task, because the player's action state is back to Idle once the
  // search is under way and would not show it.
  ASSERT_TRUE(RunUntil([&] { return player.interactions->currentPlayerIdle == PlayerActionIdles::SearchingActor; }, 900));
  EXPECT_EQ(player.interactions->currentPlayerIdleObject.get(), cop.root);
  EXPECT_EQ(player.interactions->currentOnKneesActor.get(), cop.root) << "he knelt at the body first";
  EXPECT_EQ(StateOf(player), S::Idle) << "the search lives on as the idle task";

  // Cancelling clears the idle task at once, but he is still on his knees, so a stand-up action
  // has to be waiting at the head of the queue.
  player.interactions->CancelActivePlayerActionIdle(IdleTaskCancelType::Immediate);
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::Idle);
  ASSERT_FALSE(player.interactions->globalActions.empty());
  EXPECT_EQ(Head(player)->actionName, ActionID::StandUpAction) << "up from his knees";
}

}  // namespace
}  // namespace violencetest
