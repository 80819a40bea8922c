// The revolver: aiming at oneself, shooting another actor standing or lying,
// the damage a bullet does, the getting-shot events and the fire event's hit.
#include <gtest/gtest.h>

#include <string>

#include "ViolenceFixture.h"
#include "story/Story_Player.h"

namespace violencetest {
namespace {

// Each test enters the shot at one stage: the evaluated queue, FireGunInteraction, IsShotAction,
// the fire event or a getting-shot clip event. What a stage adds to damage, clip, state and blood
// can then be told apart from what the stages before it did.
class GunActionsTest : public ViolenceTest {
 protected:
  void SetUp() override {
    ViolenceTest::SetUp();
    ToolsActions::AddAction(ContentOf(player), ActionID::WaitAction, 0.0f, ActionAddType::End);
    // Several tests compare the whole queue with an exact list of action kinds, so it has to be
    // empty here, whatever the wait added above has put into it.
    player.interactions->globalActions.clear();
  }

  // The player aims the revolver at himself; the head of his queue is evaluated once.
  std::shared_ptr<PlayerAction> AimAtHimself() {
    // The gun is the selected object and the player's own root the second one. That second object
    // being the shooter himself is what makes this a self-aim. The returned action is the queued
    // one, so a test can look for it in the queue afterwards.
    return Evaluate(player, ActionID::FireGunAction, &revolver->transform(), player.root);
  }

  // The shooter stands at that distance in front of the victim's spine, facing it.
  void Facing(const Actor& shooter, const Actor& victim, float distance) {
    // Distance counts from the spine bone, not the root, and is read once: moving the victim
    // afterwards changes it. With the spine at z = 2 and a distance of 1.5 the shooter stands at z
    // = 0.5, on the floor, and yaw 0 looks along +z at the victim.
    const Vector3 spine = victim.properties->boneSpine->position();
    Place(shooter, Vector3(spine.x, 0, spine.z - distance));
    Face(shooter, 0.0f);
  }

  static Bone_Properties::BoneObject HitAt(Transform* bone) { return Bone_Properties::Of(bone); }

  // The victim's getting-shot clip raises that event, through the clip-event router.
  static void ShotClipEvent(const Actor& victim, int index) {
    // The state is set by hand so the event is handled as one from a getting-shot clip without any
    // clip playing. The clip itself, activeActionAnim, is left to the caller, because both events
    // take the place of the wound from it.
    victim.interactions->activeActionInteraction.activePlayerAction = S::GettingShot;
    victim.interactions->TriggerAnimEvent(index);
  }
};

TEST_F(GunActionsTest, TheSelfAimPicksItsClipByShotsBeforeAndBulletsAndSaysTheLineOnlyWhenLoaded) {
  struct Case {
    int shotSelfTotal;
    int bullets;
    A clip;
    ActorLineID line;
  };
  // Shots before pick the step: 0 the failing clip, 1 the first success, 2 and more the second,
  // which the row with 5 confirms. Bullets pick the variant: with none left the same step gives
  // its _EmptyGun clip and no line.
  const Case cases[] = {
      {0, 6, A::Suicide_Fail, ActorLineID::Suicide_Fail_Start},
      {1, 6, A::Suicide_Success_01, ActorLineID::Suicide_Success_01_Start},
      {2, 6, A::Suicide_Success_02, ActorLineID::Suicide_Success_02_Start},
      {5, 6, A::Suicide_Success_02, ActorLineID::Suicide_Success_02_Start},
      {0, 0, A::Suicide_Fail_EmptyGun, ActorLineID::None},
      {1, 0, A::Suicide_Success_01_EmptyGun, ActorLineID::None},
      {2, 0, A::Suicide_Success_02_EmptyGun, ActorLineID::None},
  };
  // The spot has to exist and the player has to stand on it, otherwise the self-aim turns into a
  // walk or is dropped, as the two tests after this one show.
  Spot("SuicideSpot", FloorRefType::Suicide, {1, 0, 1});
  for (const Case& c : cases) {
    // Shots times ten plus bullets: a failure in the row with 5 shots and 6 bullets is reported as
    // 56.
    SCOPED_TRACE(c.shotSelfTotal * 10 + c.bullets);
    log.Clear();
    player.interactions->EndActiveAction();
    // The rows for 2 and 5 shots expect the same line, so the record of lines already played must
    // not reach from one row into the next.
    player.properties->playedEmotionLines.clear();
    Place(player, {1, 0, 1});
    Fact(storyPlayer->shotSelf, c.shotSelfTotal);
    revolver->gunVariables.currentBullets = c.bullets;
    AimAtHimself();
    EXPECT_EQ(StateOf(player), S::FireGunSelf);
    EXPECT_EQ(AnimOf(player), c.clip);
    EXPECT_EQ(player.interactions->currentGunTarget->targetObject.get(), player.root);
    // All three lines are looked up in each row, so a wrong extra line fails as well as an absent
    // one. For an empty gun the expected line is None, which equals none of the three, so all must
    // be unsaid.
    for (ActorLineID line : {ActorLineID::Suicide_Fail_Start, ActorLineID::Suicide_Success_01_Start,
                             ActorLineID::Suicide_Success_02_Start})
      EXPECT_EQ(Said(line), line == c.line) << ActorLineIDName(line);
  }
}

TEST_F(GunActionsTest, OffTheSuicideSpotThePlayerGetsNervousAndWalksThereFirst) {
  Spot("SuicideSpot", FloorRefType::Suicide, {1, 0, 1});
  Place(player, {-1, 0, -1});
  const auto aim = AimAtHimself();
  // The nervousness is a torso clip only. The player's state stays Idle while the walk waits at
  // the head of the queue.
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_EQ(player.interactions->animController->activeTorsoUniqueAnim, PlayerTorsoIntroActionAnims::Intro_SuicideNervous);
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::FireGunAction}));
  // The aim is kept, not rebuilt: the very same action object stands behind the go-to, ready to
  // come up once the walk is gone.
  EXPECT_EQ(player.interactions->globalActions[1], aim);
}

TEST_F(GunActionsTest, WithoutAFreeSuicideSpotTheSelfAimIsDroppedAndThePlayerSaysHeCannot) {
  // No spot is made in this test. The search for a floor reference fails, an error is logged, and
  // one reaction takes the place of the aim in the queue.
  AimAtHimself();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FireGunAction(ACTOR_PLAYER) ERROR: no free floor reference!"));
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::ReactionAction}));
  EXPECT_EQ(Head(player)->selectedActionAnim, A::Reaction_CantDoItRightNowSet);
}

TEST_F(GunActionsTest, AHandcuffedPlayerThinksHeCannotUseTheGunAndHisQueueIsCleared) {
  player.properties->isHandcuffed->state = true;
  // This wait is here to be lost: the queue ends with the thought alone, which shows that the
  // handcuffs clear everything queued and not just the aim.
  Queue(player, ActionID::WaitAction, nullptr);
  AimAtHimself();
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SaySingleThoughtAction}));
  EXPECT_EQ(LineOf(Head(player)), "actionCantUseGun");
}

TEST_F(GunActionsTest, AStandingVictimIsHitByTheInteractionOnItsSpineAndNotAgainByTheFireEvent) {
  Facing(player, cop, 2.0f);
  auto shot = std::make_shared<PlayerAction>(ActionID::FireGunAction, PlayerActionParameter::None, &revolver->transform());
  // The aim names the head, but for a standing victim the interaction moves it to the spine, as
  // the active action's second object shows below.
  shot->secondaryObject = cop.properties->boneHead.get();
  // FireGunInteraction is called directly, without the evaluation, so the shot is put at the head
  // of the queue by hand.
  player.interactions->globalActions.insert(player.interactions->globalActions.begin(), shot);
  player.interactions->FireGunInteraction(shot, cop.root);

  EXPECT_EQ(StateOf(player), S::FireGun);
  EXPECT_EQ(AnimOf(player), A::FireGun_Standing_Far);
  EXPECT_EQ(player.interactions->activeAction->secondaryObject.get(), cop.properties->boneSpine.get());
  EXPECT_EQ(StateOf(cop), S::GettingShot);
  EXPECT_EQ(AnimOf(cop), A::IsShot_Standing_03);
  EXPECT_FLOAT_EQ(cop.properties->damage, 3.0f);
  EXPECT_EQ(cop.properties->hitBone.get(), cop.properties->boneSpine.get());

  // The fire event comes second and finds the officer already in GettingShot, so his damage stays
  // at 3 instead of rising to 6.
  player.interactions->FireGunAnimEvent(*player.interactions->currentGunTarget, &revolver->transform());
  EXPECT_FLOAT_EQ(cop.properties->damage, 3.0f) << "already shot: the fire event leaves him";
  EXPECT_EQ(revolver->gunVariables.currentBullets, 5);
}

TEST_F(GunActionsTest, AVictimLyingUnconsciousIsHitOnlyByTheFireEventWithItsTwoEventsAtOnce) {
  Facing(player, cop, 1.5f);
  Lying(cop);
  cop.properties->isUnconscious->state = true;
  // No frame is run in this test, so the list of actors in sight is filled by hand.
  player.properties->actorsInSight = {cop.root};
  auto shot = std::make_shared<PlayerAction>(ActionID::FireGunAction, PlayerActionParameter::None, &revolver->transform());
  shot->secondaryObject = cop.properties->boneHead.get();
  player.interactions->globalActions.insert(player.interactions->globalActions.begin(), shot);
  player.interactions->FireGunInteraction(shot, cop.root);
  // Unlike with a standing victim, the aimed bone counts here: the head chooses the shooter's
  // clip.
  EXPECT_EQ(AnimOf(player), A::FireGun_OnTheFloor_Head_01);
  EXPECT_FLOAT_EQ(cop.properties->damage, 0.0f) << "not by the interaction";

  // For a lying victim the work is split the other way round. The interaction leaves the damage at
  // 0; this event deals the 3, starts the victim's clip and applies that clip's events 0 and 1 in
  // the same call. Blood and attacked result can therefore be checked without stepping a frame.
  player.interactions->FireGunAnimEvent(*player.interactions->currentGunTarget, &revolver->transform());
  EXPECT_FLOAT_EQ(cop.properties->damage, 3.0f);
  EXPECT_EQ(StateOf(cop), S::GettingShot);
  EXPECT_EQ(AnimOf(cop), A::IsShot_OnTheFloor_Unconscious);
  EXPECT_EQ(cop.properties->currentAttackedResult, DamageType::IsShot) << "event 1 applied";
  EXPECT_TRUE(Bled(cop, "Head", "Spurt")) << "event 0 at the stored hit bone";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SHOT by")) << "the hit is logged";
  EXPECT_FALSE(cop.properties->isRagdoll) << "lying on the floor";
}

TEST_F(GunActionsTest, TheStandingClipIsCloseUpToOneMetreAndFarBeyondForThePlayerAndTheOfficer) {
  struct Case {
    const char* shooter;
    float distance;
    A clip;
  };
  // The limit belongs to the near side: exactly 1.0 is still the close clip, 1.01 already the far
  // one. Who shoots decides between the plain clips and the _Cop_ ones, not the distance.
  const Case cases[] = {{"player", 1.0f, A::FireGun_Standing_Close},     {"player", 1.01f, A::FireGun_Standing_Far},
                        {"cop", 1.0f, A::FireGun_Standing_Cop_Close},    {"cop", 1.01f, A::FireGun_Standing_Cop_Far}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shooter) + " " + std::to_string(c.distance));
    const Actor& shooter = std::string(c.shooter) == "player" ? player : cop;
    // The wife is the victim in all rows. Without this she would enter the next row still in the
    // action that the last shot gave her.
    wife.interactions->EndActiveAction();
    Facing(shooter, wife, c.distance);
    auto shot = std::make_shared<PlayerAction>(ActionID::FireGunAction, PlayerActionParameter::None, &revolver->transform());
    shot->secondaryObject = wife.root;
    shooter.interactions->globalActions.insert(shooter.interactions->globalActions.begin(), shot);
    shooter.interactions->FireGunInteraction(shot, wife.root);
    EXPECT_EQ(AnimOf(shooter), c.clip);
  }
}

TEST_F(GunActionsTest, ABulletDoesThreeButTwoAndAHalfToTheOfficerLyingHurtInAnArmOrLeg) {
  struct Case {
    const char* name;
    Bone part;
    PlayerStateDetails detail;
    bool electrocuted;
    bool handcuffed;
    float damage;
  };
  // Three things must meet for 2.5: the officer lies, he is electrocuted or handcuffed, and the
  // bone is a leg or an arm. Take one away and it is 3, as with the handcuffed torso and the free
  // leg.
  const Case cases[] = {
      {"electrocuted leg", Bone::Leg, PlayerStateDetails::OnTheFloorElectrocuted, true, false, 2.5f},
      {"electrocuted head", Bone::Head, PlayerStateDetails::OnTheFloorElectrocuted, true, false, 3.0f},
      {"handcuffed leg", Bone::Leg, PlayerStateDetails::OnTheFloorDefault, false, true, 2.5f},
      {"handcuffed arm", Bone::Arm, PlayerStateDetails::OnTheFloorDefault, false, true, 2.5f},
      {"handcuffed torso", Bone::Torso, PlayerStateDetails::OnTheFloorDefault, false, true, 3.0f},
      {"free leg", Bone::Leg, PlayerStateDetails::OnTheFloorDefault, false, false, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Damage carries over from shot to shot, so each row has to start from zero to show what a
    // single bullet does.
    cop.properties->damage = 0.0f;
    cop.interactions->EndActiveAction();
    Lying(cop, c.detail);
    // Both flags are written in each row, false as well as true, so the shock of the first rows
    // does not reach the handcuffed ones.
    cop.properties->isElectrocuted->state = c.electrocuted;
    cop.properties->isHandcuffed->state = c.handcuffed;
    Transform* bone = c.part == Bone::Leg   ? legs[cop.properties]
                      : c.part == Bone::Arm ? arms[cop.properties]
                      : c.part == Bone::Head ? cop.properties->boneHead.get()
                                             : cop.properties->boneSpine.get();
    // The shooter's clip is the leg clip in all rows, even where the head is hit. The damage
    // therefore follows the bone handed in and not the clip.
    cop.interactions->IsShotAction(Manager::GunShot(player.root, &revolver->transform()), HitAt(bone),
                                   A::FireGun_OnTheFloor_Leg);
    EXPECT_FLOAT_EQ(cop.properties->damage, c.damage);
  }
}

TEST_F(GunActionsTest, TheWifeAndTheSelfShotTakeThreeAnywhereAndAVictimStandingUpFallsAsARagdoll) {
  Lying(wife);
  // The same kind of leg wound that costs the hurt officer 2.5 costs the wife the full 3. Her clip
  // comes from the handcuffed set although this test puts no cuffs on her.
  wife.interactions->IsShotAction(Manager::GunShot(player.root, &revolver->transform()), HitAt(legs[wife.properties]),
                                  A::FireGun_OnTheFloor_Leg);
  EXPECT_FLOAT_EQ(wife.properties->damage, 3.0f);
  EXPECT_EQ(AnimOf(wife), A::IsShot_OnTheFloor_Handcuffed_Leg);
  EXPECT_TRUE(wife.properties->isShotLeg->state);

  Lying(player);
  player.interactions->IsShotAction(Manager::GunShot(player.root, &revolver->transform()),
                                    HitAt(legs[player.properties]), A::FireGun_OnTheFloor_Leg);
  EXPECT_FLOAT_EQ(player.properties->damage, 3.0f);
  ASSERT_TRUE(storyPlayer->gunShot);
  EXPECT_EQ(storyPlayer->gunShot->shooter.get(), player.root) << "the player keeps who shot him";

  Lying(cop);
  // Posture on the floor with the action StandingUp is an actor caught halfway up. He takes the
  // damage and becomes a ragdoll, but no getting-shot action replaces the one he was in, so his
  // state is unchanged.
  cop.interactions->activeActionInteraction.activePlayerAction = S::StandingUp;
  cop.interactions->IsShotAction(Manager::GunShot(player.root, &revolver->transform()), HitAt(arms[cop.properties]),
                                 A::FireGun_OnTheFloor_Arm);
  EXPECT_FLOAT_EQ(cop.properties->damage, 3.0f);
  EXPECT_TRUE(cop.properties->isRagdoll);
  EXPECT_EQ(StateOf(cop), S::StandingUp) << "nothing more";
}

TEST_F(GunActionsTest, TheLyingVictimsClipFollowsTheBoneAndTheShootersClipAndItsFearLineTheDamage) {
  struct Case {
    Bone part;
    A shooterClip;
    A victimClip;
    ActorLineID line;
  };
  // The bone chooses the body part of the clip; for the head the shooter's _01 or _02 chooses
  // which of the two variants. Head and torso do 3 and give the line of being shot dead, while leg
  // and arm do 2.5 and give the milder one.
  const Case cases[] = {
      {Bone::Head, A::FireGun_OnTheFloor_Head_02, A::IsShot_OnTheFloor_Handcuffed_Head_02, ActorLineID::afraidBeingShotDead},
      {Bone::Head, A::FireGun_OnTheFloor_Head_01, A::IsShot_OnTheFloor_Handcuffed_Head_01, ActorLineID::afraidBeingShotDead},
      {Bone::Torso, A::FireGun_OnTheFloor_Torso_02, A::IsShot_OnTheFloor_Handcuffed_Torso_02, ActorLineID::afraidBeingShotDead},
      {Bone::Leg, A::FireGun_OnTheFloor_Leg, A::IsShot_OnTheFloor_Handcuffed_Leg, ActorLineID::afraidBeingShot02},
      {Bone::Arm, A::FireGun_OnTheFloor_Arm, A::IsShot_OnTheFloor_Handcuffed_Arm, ActorLineID::afraidBeingShot02},
  };
  cop.properties->isElectrocuted->total = 0.0f;  // his shock has worn off
  // Cuffed and lying, he takes 2.5 instead of 3 from a leg or arm wound, and that difference is
  // what parts the two fear lines of the rows.
  cop.properties->isHandcuffed->state = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(PlayerActionAnimsName(c.victimClip));
    log.Clear();
    cop.properties->damage = 0.0f;
    cop.properties->playedEmotionLines.clear();
    cop.interactions->EndActiveAction();
    Lying(cop);
    Transform* bone = c.part == Bone::Leg   ? legs[cop.properties]
                      : c.part == Bone::Arm ? arms[cop.properties]
                      : c.part == Bone::Head ? cop.properties->boneHead.get()
                                             : cop.properties->boneSpine.get();
    cop.interactions->IsShotAction(Manager::GunShot(player.root, &revolver->transform()), HitAt(bone), c.shooterClip);
    EXPECT_EQ(AnimOf(cop), c.victimClip);
    EXPECT_TRUE(Said(c.line));
  }
  // A second leg wound, above 2.5: the worse fear.
  log.Clear();
  cop.properties->playedEmotionLines.clear();
  // Damage is not set back before this shot, so the 2.5 of the last row is still on him when the
  // new wound comes.
  cop.interactions->IsShotAction(Manager::GunShot(player.root, &revolver->transform()), HitAt(legs[cop.properties]),
                                 A::FireGun_OnTheFloor_Leg);
  EXPECT_TRUE(Said(ActorLineID::afraidBeingShot03));
}

TEST_F(GunActionsTest, EventOneMakesAStandingOrMovingVictimAtThreeARagdollAndPoolsAtTheWound) {
  struct Case {
    PlayerStates posture;
    float damage;
    bool ragdoll;
  };
  // The ragdoll needs both a standing or moving posture and damage of at least 3. The pool of
  // blood needs the damage alone: the row on the floor at 3 pools without a ragdoll, and the one
  // standing at 2.5 does neither.
  const Case cases[] = {{PlayerStates::Standing, 3.0f, true},
                        {PlayerStates::Moving, 3.5f, true},
                        {PlayerStates::Standing, 2.5f, false},
                        {PlayerStates::OnTheFloor, 3.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.posture) * 10 + static_cast<int>(c.damage));
    log.Clear();
    // Two rows end as a ragdoll before the two that must not, so the flag is lowered by hand each
    // time.
    cop.properties->isRagdoll = false;
    cop.properties->currentPlayerState = c.posture;
    cop.properties->damage = c.damage;
    // This clip names the torso, so the pool is expected there in all rows, whatever the posture.
    cop.interactions->activeActionInteraction.activeActionAnim = A::IsShot_OnTheFloor_Handcuffed_Torso_01;
    ShotClipEvent(cop, 1);
    EXPECT_EQ(cop.properties->currentAttackedResult, DamageType::IsShot);
    EXPECT_EQ(cop.properties->isRagdoll, c.ragdoll);
    EXPECT_EQ(Bled(cop, "Torso", "Pool"), c.damage >= 3.0f);
  }
}

TEST_F(GunActionsTest, EventZeroBleedsAtThePartTheClipNamesAndALegOrArmWoundIsRemarkedBelowThree) {
  struct Case {
    A clip;
    const char* part;
    const char* kind;
  };
  // Head and torso spurt, leg and arm pool. The standing clip names no part and bleeds at the
  // torso.
  const Case cases[] = {{A::IsShot_OnTheFloor_Handcuffed_Head_01, "Head", "Spurt"},
                        {A::IsShot_OnTheFloor_Handcuffed_Leg, "Leg", "Pool"},
                        {A::IsShot_OnTheFloor_Handcuffed_Arm, "Arm", "Pool"},
                        {A::IsShot_Standing_03, "Torso", "Spurt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PlayerActionAnimsName(c.clip));
    log.Clear();
    // Below 3 he still remarks on a leg or arm wound, so both lines can be expected in the loop.
    cop.properties->damage = 2.5f;
    cop.interactions->activeActionInteraction.activeActionAnim = c.clip;
    ShotClipEvent(cop, 0);
    EXPECT_TRUE(Bled(cop, c.part, c.kind));
    if (c.clip == A::IsShot_OnTheFloor_Handcuffed_Leg) {
      EXPECT_TRUE(Said(ActorLineID::reactBeingShotLeg));
    }
    if (c.clip == A::IsShot_OnTheFloor_Handcuffed_Arm) {
      EXPECT_TRUE(Said(ActorLineID::reactBeingShotArm));
    }
  }
  log.Clear();
  cop.properties->damage = 3.0f;
  ShotClipEvent(cop, 0);
  EXPECT_FALSE(Said(ActorLineID::reactBeingShotArm)) << "at three he is past remarking";
  log.Clear();
  // A clip from outside the getting-shot set. In these tests a bleeding attempt can be seen by an
  // error line that names a BloodEmitter_, so no such line means nothing tried to bleed.
  cop.interactions->activeActionInteraction.activeActionAnim = A::Suicide_Fail;
  ShotClipEvent(cop, 0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "BloodEmitter_")) << "no blood outside the getting-shot clips";
}

TEST_F(GunActionsTest, TheFireEventLogsAnEmptyGunAShotObjectAndWhoShotWhomWhere) {
  Facing(player, cop, 2.0f);
  Lying(cop);
  player.properties->actorsInSight = {cop.root};
  // No interaction has run before the fire event, so the aim it works with is filled in here: the
  // gun target and the active action's second object both name the head bone.
  Player_Interactions::GunTarget aim;
  aim.targetObject = cop.properties->boneHead.get();
  player.interactions->activeAction->secondaryObject = cop.properties->boneHead.get();

  // With no bullet the event logs a null hit and returns no damage, although the same aim strikes
  // with the next bullet.
  revolver->gunVariables.currentBullets = 0;
  player.interactions->FireGunAnimEvent(aim, &revolver->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "HIT NULL"));
  EXPECT_FLOAT_EQ(cop.properties->damage, 0.0f);

  revolver->gunVariables.currentBullets = 1;
  player.interactions->FireGunAnimEvent(aim, &revolver->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "COP[Kitchen] SHOT by PLAYER[Kitchen] in the HEAD."));
  EXPECT_FLOAT_EQ(cop.properties->damage, 3.0f);
  EXPECT_EQ(revolver->gunVariables.currentBullets, 0);

  // The officer shooting at an object hits that object.
  Obj_Properties_Class* vase = MakePickUp("Vase", U::None, ObjectID::None);
  vase->gameObject().AddComponent<engine::BoxCollider>();
  Player_Interactions::GunTarget atVase;
  atVase.targetObject = &vase->transform();
  // The last shot emptied the gun. Without a new bullet this would end as an empty-gun hit and
  // never get as far as the object.
  revolver->gunVariables.currentBullets = 1;
  cop.interactions->FireGunAnimEvent(atVase, &revolver->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "You can only shoot ACTORS!"));
}

TEST_F(GunActionsTest, LoweringTheGunTurnsTheFailedSelfAimIntoItsOwnStop) {
  // What StopUsingGunAction does depends on the clip that is active. A failed self-aim, here with
  // the empty gun, is exchanged for the stop clip of the self-aim; a successful one, set further
  // down, stays as it is.
  player.interactions->activeActionInteraction.activeActionAnim = A::Suicide_Fail_EmptyGun;
  player.interactions->StopUsingGunAction();
  EXPECT_EQ(StateOf(player), S::StopUseGun);
  EXPECT_EQ(AnimOf(player), A::StopUseGun_Self);
  player.interactions->activeActionInteraction.activeActionAnim = A::Suicide_Success_01;
  player.interactions->StopUsingGunAction();
  EXPECT_EQ(AnimOf(player), A::Suicide_Success_01);
}

TEST_F(GunActionsTest, AtAStandingActorThePlayerBlocksHimAndTurnsToHimBeforeHeFires) {
  Place(cop, {0, 0, 2});
  Place(player, {0, 0, 0});
  // Yaw 180 puts the player's back to the officer at z = 2, so a turn is due before the shot.
  Face(player, 180.0f);
  const auto shot = Evaluate(player, ActionID::FireGunAction, &revolver->transform(), cop.properties->boneHead.get());
  EXPECT_EQ(player.interactions->currentBlockActionsActor.get(), cop.root);
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::LookAtTargetAction, ActionID::FireGunAction}));

  // Stands in for the finished look: its action is taken off and the player set to yaw 0, towards
  // the officer. The same shot evaluated a second time then fires at once.
  player.interactions->globalActions.erase(player.interactions->globalActions.begin());
  Face(player, 0.0f);
  player.interactions->EvaluateSelectedAction(shot);
  EXPECT_EQ(StateOf(player), S::FireGun);
  EXPECT_EQ(StateOf(cop), S::GettingShot);
}

}  // namespace
}  // namespace violencetest
