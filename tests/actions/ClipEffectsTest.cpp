// What the actors' clips do at their events: the router by state, animation
// and index, and the effects it reaches.
#include <gtest/gtest.h>

#include <string>

#include "ActionsFixture.h"
#include "actions/ToolsActors.h"
#include "camera/Camera_Controller.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/Office_Manager.h"

namespace actionstest {
namespace {

using S = PlayerActions;
using A = PlayerActionAnims;
using P = PlayerActionParameter;
using O = Obj_Properties_Class;
using States = PlayerStates;

// Event hands a state, a clip and an index straight to an actor's executor, so a test reaches one
// effect without playing an animation. Damage, flags and results stay on the actors between events
// of a test, which is why the table loops put back what they check at the head of each row.
class ClipEffectsTest : public ActionsTest {
 protected:
  // The base goes first: hub, the actors and storyPlayer are used below and nothing in this class
  // creates them.
  void SetUp() override {
    ActionsTest::SetUp();
    hub->actorWifeProperties = wife.properties;
    hub->actorCopProperties = cop.properties;
    hub->storyWorld = engine::GameObject::FindWithTag("ContentManager")->AddComponent<Story_World>();
    apartment = engine::GameObject::Create("AssetManager")->AddComponent<Apartment_Manager>();
    hub->apartmentManager = apartment;
    // This one revolver is both the apartment's and the pointer that tests compare with, as when
    // it turns up in the officer's hand, in the wife's hand or as the weapon of a gunshot. Most
    // events get no revolver passed in, so a second one would break those comparisons.
    revolver = Object("Revolver", ObjectID::Revolver, O::usableTypeList::Gun);
    apartment->objRevolver = revolver;
    // The lists are built into a member rather than a local, so whatever refers to it outlives
    // SetUp.
    storyPlayer->BuildActorKnowledge(facts);
    storyPlayer->BuildActorTrophyList(facts);
  }
  // An object tagged as the game's objects are, of that identity and use.
  O* Object(const std::string& name, ObjectID id, O::usableTypeList use = O::usableTypeList::None,
            O::objectClassList kind = O::objectClassList::PickUp) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetTag("Object");
    // The object is off while the component is added and its class, use and identity are filled
    // in, so whatever runs on activation finds them set. Turning it on earlier would show it the
    // defaults.
    o->SetActive(false);
    auto* object = o->AddComponent<O>();
    object->objectClass = kind;
    object->usableType = use;
    object->baseDescription.objectID = id;
    o->SetActive(true);
    return object;
  }
  O* Mug(const std::string& name, O::mugStates state, bool pills) {
    O* mug = Object(name, ObjectID::Mug, O::usableTypeList::Mug);
    // Object has already activated the mug by now, so its state and pills are set after
    // activation, unlike the fields that Object fills in itself.
    mug->mugVariables.currentState = state;
    mug->mugVariables.hasSleepingPills = pills;
    return mug;
  }
  // The actor's action in that state and clip, on those objects, and one event.
  static void Event(TestActor& actor, S state, A anim, int index, engine::Transform* selected = nullptr,
                    engine::Transform* secondary = nullptr, P parameter = P::None) {
    // Every event goes out under the same ActionID, so the differences the tests see come from the
    // state, clip, index, objects and parameter.
    auto action = std::make_shared<PlayerAction>(ActionID::UseInteractionAction, parameter, selected);
    action->secondaryObject = secondary;
    actor.executor->activeAction = action;
    actor.executor->activeActionInteraction.activePlayerAction = state;
    actor.executor->activeActionInteraction.activeActionAnim = anim;
    // The call carries just the index; the action, state and clip are read from the executor, so
    // they have to be stored before it.
    actor.executor->TriggerAnimEvent(index);
  }
  // Null means that the day goes on. Tests compare the pointer with a restart field of
  // storyPlayer, so they check which ending was chosen and not merely that there was one.
  std::shared_ptr<ActorKnowledge> DayEnd() const { return storyPlayer->restartSelectedKnowledge; }

  ActorKnowledgeList facts;
  Apartment_Manager* apartment = nullptr;
  O* revolver = nullptr;
};

TEST_F(ClipEffectsTest, ABeatingHurtsLessOnTheFloorButStunsLongerAndHeadButtsWhenTheOfficerIsCuffed) {
  struct Case {
    TestActor* victim;
    States before;
    // Whether the officer is cuffed, not the victim: it goes to cop.properties in each row.
    bool copCuffed;
    float damage, stun;
    DamageType result;
  };
  // The first two rows differ in posture alone: on the floor the wife takes 1 damage and 3 of
  // stun, standing 3 and 0. The last two have the officer cuffed, which turns the beating into a
  // head butt for the player but not for the wife.
  for (const Case& c : {Case{&wife, States::OnTheFloor, false, 1, 3, DamageType::IsBeatUp},
                        Case{&wife, States::Standing, false, 3, 0, DamageType::IsBeatUp},
                        Case{&player, States::Standing, true, 3, 0, DamageType::IsHeadButted},
                        Case{&wife, States::Standing, true, 3, 0, DamageType::IsBeatUp}}) {
    Player_Properties* p = c.victim->properties;
    // Damage adds up from event to event, so without this the second row would read 1 + 3 = 4
    // instead of 3.
    p->damage = 0;
    p->isStunned->total = 0;
    p->isStunned->state = false;
    cop.properties->isHandcuffed->state = c.copCuffed;
    // A beating judges posture by the mode held before the hit, not by currentPlayerState, which
    // the stabbing test sets instead.
    c.victim->executor->actorModeBeforeHit = c.before;
    Event(*c.victim, S::IsBeingBeatUp, A::None, 2);
    EXPECT_FLOAT_EQ(p->damage, c.damage);
    EXPECT_FLOAT_EQ(p->isStunned->total, c.stun);
    // The stunned flag goes up in every row, even where the stun total stays 0.
    EXPECT_TRUE(p->isStunned->state);
    EXPECT_EQ(p->currentAttackedResult, c.result);
  }
}

TEST_F(ClipEffectsTest, TheOfficersFirstStabOnTheFloorTakesLessAndAStandingVictimFalls) {
  O* knife = Object("Knife", ObjectID::Knife, O::usableTypeList::Knife);
  struct Case {
    TestActor* victim;
    States posture;
    bool stabbedBefore, shotBefore;
    float damage;
    bool ragdoll;
  };
  // The officer on the floor takes 2.5 as long as he was neither stabbed nor shot before; either
  // earlier wound brings it back to 3. The last row gives the wife the same unwounded floor
  // posture and she takes 3, so the reduction is his. The standing row is the one that ends in a
  // ragdoll.
  for (const Case& c : {Case{&cop, States::OnTheFloor, false, false, 2.5f, false},
                        Case{&cop, States::OnTheFloor, true, false, 3, false},
                        Case{&cop, States::OnTheFloor, false, true, 3, false},
                        Case{&cop, States::Standing, false, false, 3, true},
                        Case{&wife, States::OnTheFloor, false, false, 3, false}}) {
    Player_Properties* p = c.victim->properties;
    p->damage = 0;
    p->isRagdoll = false;
    p->currentPlayerState = c.posture;
    // The stab itself may change these facts, so both are written for each row instead of relying
    // on what the row before left.
    p->isStabbed->state = c.stabbedBefore;
    p->isShot->state = c.shotBefore;
    knife->knifeVariables.hasBlood = false;
    // The knife travels as the secondary object, with nothing selected; the blood checked below
    // lands on that one.
    Event(*c.victim, S::IsBeingStabbed, A::None, 0, nullptr, &knife->transform());
    EXPECT_FLOAT_EQ(p->damage, c.damage);
    EXPECT_EQ(p->isRagdoll, c.ragdoll);
    EXPECT_EQ(p->currentAttackedResult, DamageType::IsStabbed);
    EXPECT_TRUE(knife->knifeVariables.hasBlood);
  }
}

TEST_F(ClipEffectsTest, TheDayEndsAtTheEventsThatEndIt) {
  struct Case {
    TestActor* actor;
    S state;
    A anim;
    int index;
    States posture;
    // A pointer to member lets a row name the restart field, and the loop reads it from
    // storyPlayer once the event has run.
    std::shared_ptr<ActorKnowledge> Story_Player::*restart;  // null: the day goes on
  };
  // Passing out depends on posture: standing, the player's day ends at index 1, while sitting it
  // goes on at 1 and ends at 0. The wife passing out ends nothing at that same index 0.
  for (const Case& c : {Case{&player, S::PassingOut, A::None, 1, States::Standing, &Story_Player::restartDrugged},
                        Case{&player, S::PassingOut, A::None, 1, States::SittingDown, nullptr},
                        Case{&player, S::PassingOut, A::None, 0, States::SittingDown, &Story_Player::restartDrugged},
                        Case{&wife, S::PassingOut, A::None, 0, States::Standing, nullptr},
                        Case{&player, S::MakeLove, A::None, 1, States::Standing, &Story_Player::restartLieWife},
                        Case{&player, S::InDialog, A::WifeSequence_WhatDoWeDoNow_Player, 3, States::Standing,
                             &Story_Player::restartRedeemedAll},
                        Case{&player, S::GenericAction, A::Reaction_FindsHeIsTheKiller_Player, 0, States::Standing,
                             &Story_Player::restartFlashbackOffice},
                        Case{&player, S::GenericAction, A::Reaction_IdleMoment_ExitApartment_Player, 0, States::Standing,
                             &Story_Player::restartIdleMoment},
                        Case{&player, S::GenericAction, A::UseKnifeSwitch_Electrocuted, 1, States::Standing,
                             &Story_Player::restartElectrocuted},
                        Case{&player, S::GenericAction, A::Restart_ExitOfficeDream_Player, 0, States::Standing,
                             &Story_Player::restartExitOffice}}) {
    storyPlayer->restartSelectedKnowledge = nullptr;
    // isRestarting can still be null here, hence the check. It is lowered together with the
    // selection so that an ending from one row doesn't carry into the next.
    if (storyPlayer->isRestarting) storyPlayer->isRestarting->state = false;
    c.actor->properties->currentPlayerState = c.posture;
    Event(*c.actor, c.state, c.anim, c.index);
    const std::string what = std::to_string(static_cast<int>(c.state)) + "/" + std::to_string(static_cast<int>(c.anim)) +
                             " at " + std::to_string(c.index);
    if (c.restart) {
      // Without this assertion a restart field that is null would equal a DayEnd that is null, and
      // the row would pass although no ending was chosen.
      ASSERT_TRUE(storyPlayer->*c.restart);
      EXPECT_EQ(DayEnd(), storyPlayer->*c.restart) << what;
    } else {
      EXPECT_FALSE(DayEnd()) << what;
    }
  }
}

TEST_F(ClipEffectsTest, AnEventNoRowNamesChangesNothing) {
  // Zeroed once and not per row: none of these events may wound, so the value has to hold through
  // the whole loop.
  player.properties->damage = 0;
  // Several rows sit right beside an index that does act: Suicide_Success_01 works at 1 and 2 and
  // is tried at 3, MakeLove ends the day at 1 and is tried at 2.
  for (const auto& [state, anim, index] : {std::tuple{S::Waiting, A::None, 0}, std::tuple{S::FireGunSelf, A::Suicide_Success_01, 3},
                                           std::tuple{S::MakeLove, A::None, 2}, std::tuple{S::KnifeAttack, A::KnifeAttack_Self_02, 4},
                                           std::tuple{S::SuffocateActor, A::None, 1}}) {
    Event(player, state, anim, index);
    EXPECT_FLOAT_EQ(player.properties->damage, 0.0f) << static_cast<int>(state);
    EXPECT_FALSE(DayEnd()) << static_cast<int>(state);
  }
}

TEST_F(ClipEffectsTest, TheWifeStabbedAtHerFirstEventBleedsAndWearsTheWoundOfHerClip) {
  O* knife = Object("Knife", ObjectID::Knife, O::usableTypeList::Knife);
  Player_Properties* p = wife.properties;
  p->wifeStabbedChest = engine::GameObject::Create("StabbedChest");
  p->wifeSlicedNeck = engine::GameObject::Create("SlicedNeck");
  struct Case {
    A anim;
    bool chest, neck;
  };
  // Clips 02 and 03 show the chest wound, 04 and 05 the neck. Each row checks both objects, so
  // showing the wrong one, or both, fails.
  for (const Case& c : {Case{A::KnifeAttack_Wife_02_Wife, true, false}, Case{A::KnifeAttack_Wife_03_Wife, true, false},
                        Case{A::KnifeAttack_Wife_04_Wife, false, true}, Case{A::KnifeAttack_Wife_05_Wife, false, true}}) {
    p->damage = 0;
    p->currentAttackedResult = DamageType::None;
    // Both wounds are hidden again, since the one shown by the previous clip would otherwise still
    // be on.
    p->wifeStabbedChest->SetActive(false);
    p->wifeSlicedNeck->SetActive(false);
    knife->knifeVariables.hasBlood = false;
    // Index 1 is fired before index 0 while damage is still 0. The other way round, the 3 points
    // of the real stab would hide whether index 1 adds anything.
    Event(wife, S::IsBeingStabbedWife, c.anim, 1, nullptr, &knife->transform());
    EXPECT_FLOAT_EQ(p->damage, 0.0f) << "only the first event wounds";
    Event(wife, S::IsBeingStabbedWife, c.anim, 0, nullptr, &knife->transform());
    const int clip = static_cast<int>(c.anim);
    EXPECT_FLOAT_EQ(p->damage, 3.0f) << clip;
    EXPECT_EQ(p->currentAttackedResult, DamageType::IsStabbed) << clip;
    EXPECT_TRUE(knife->knifeVariables.hasBlood) << clip;
    EXPECT_EQ(p->wifeStabbedChest->activeSelf(), c.chest) << clip;
    EXPECT_EQ(p->wifeSlicedNeck->activeSelf(), c.neck) << clip;
  }
}

TEST_F(ClipEffectsTest, SuffocationWoundsInItsFourClipsAndInTheOfficeShootsAtOneAndDropsTheBooksAtZero) {
  struct Case {
    SceneType scene;
    A anim;
    int index;
    float damage;
    DamageType result;
  };
  // The scene chooses the meaning of the same state. In the apartment the IsBeingSuffocated clips
  // deal 3 as suffocation; in the office the two IsSuffocatingActor clips deal 3 as a shot at
  // index 1. IsBeingSuffocated_01 in the office does nothing at that index, and neither does the
  // dream clip at 2.
  for (const Case& c : {Case{SceneType::Apartment, A::IsBeingSuffocated_01, 0, 3, DamageType::IsSuffocated},
                        Case{SceneType::Apartment, A::IsBeingSuffocated_04, 2, 3, DamageType::IsSuffocated},
                        Case{SceneType::Apartment, static_cast<A>(699), 0, 0, DamageType::None},
                        Case{SceneType::Apartment, A::UseRadio, 0, 0, DamageType::None},
                        Case{SceneType::Office, A::IsSuffocatingActor_OfficeReal, 1, 3, DamageType::IsShot},
                        Case{SceneType::Office, A::IsSuffocatingActor_OfficeDream, 1, 3, DamageType::IsShot},
                        Case{SceneType::Office, A::IsSuffocatingActor_OfficeDream, 2, 0, DamageType::None},
                        Case{SceneType::Office, A::IsBeingSuffocated_01, 1, 0, DamageType::None}}) {
    // The scene type is static state outside the actors, so it is written before each event and
    // keeps the last row's value after the loop.
    ToolsScenes::activeSceneType = c.scene;
    player.properties->damage = 0;
    player.properties->currentAttackedResult = DamageType::None;
    Event(player, S::SuffocateActor, c.anim, c.index);
    const std::string what = std::to_string(static_cast<int>(c.anim)) + " at " + std::to_string(c.index);
    EXPECT_FLOAT_EQ(player.properties->damage, c.damage) << what;
    EXPECT_EQ(player.properties->currentAttackedResult, c.result) << what;
  }

  auto* office = engine::GameObject::Create("OfficeManager")->AddComponent<Office_Manager>();
  hub->officeManager = office;
  auto* book = engine::GameObject::Create("Book")->AddComponent<engine::Rigidbody>();
  // A kinematic body is not moved by physics, so the book stays put until something clears the
  // flag. The checks below read that flag as the sign of falling, with no simulation step needed.
  book->SetIsKinematic(true);
  // The events below are given no book, so they have to reach it through the office set on the hub
  // and this list.
  Office_Manager::PhysicsBook(book, office->allPhysicBooks);
  ToolsScenes::activeSceneType = SceneType::Office;
  // The shot at 1 comes before the drop at 0, because a dropped book stays non-kinematic and could
  // no longer show that the shot leaves it alone.
  Event(player, S::SuffocateActor, A::IsSuffocatingActor_OfficeDream, 1);
  EXPECT_TRUE(book->isKinematic) << "the shot leaves the shelf alone";
  Event(player, S::SuffocateActor, A::IsSuffocatingActor_OfficeDream, 0);
  EXPECT_FALSE(book->isKinematic) << "the books fall";
}

TEST_F(ClipEffectsTest, ForcedBackOnTheFloorHurtsAndTheOfficersGetUpWithTheWifeSuffocates) {
  auto* animator = cop.object->GetComponent<engine::Animator>();
  // The controller has one idle state and no transitions. It is there to declare targetID, so that
  // the value set for each row can be read back when the event fires.
  animator->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(R"({"name": "GetUp",
    "parameters": [{"name": "targetID", "type": "Int"}],
    "clips": [{"name": "Idle", "length": 1.0, "loop": true}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]}]})", "GetUp"));
  struct Case {
    S state;
    A anim;
    int target;
    DamageType result;
  };
  // Suffocation needs both a fitting clip and target 1: the electrocuted get-up gives it on 1 but
  // a beating on 0, and the handcuffed get-up gives a beating even on 1. The damage is 3 in all
  // four rows.
  for (const Case& c : {Case{S::IsForcedBackOnFloor, A::ForceBackOnFloor_GetUpCutHandcuffs_Cop, 1, DamageType::IsSuffocated},
                        Case{S::ForcingActorBackOnFloor, A::ForceBackOnFloor_GetUpElectrocuted, 1, DamageType::IsSuffocated},
                        Case{S::IsForcedBackOnFloor, A::ForceBackOnFloor_GetUpElectrocuted, 0, DamageType::IsBeatUp},
                        Case{S::IsForcedBackOnFloor, A::ForceBackOnFloor_GetUpHandcuffed, 1, DamageType::IsBeatUp}}) {
    cop.properties->damage = 0;
    cop.properties->currentAttackedResult = DamageType::None;
    animator->SetInteger("targetID", c.target);
    Event(cop, c.state, c.anim, 0);
    const std::string what = std::to_string(static_cast<int>(c.anim)) + " on target " + std::to_string(c.target);
    EXPECT_FLOAT_EQ(cop.properties->damage, 3.0f) << what;
    EXPECT_EQ(cop.properties->currentAttackedResult, c.result) << what;
  }
}

TEST_F(ClipEffectsTest, TheElectrocutedWifeFallsAtTheSecondEventOnlyInTheApartment) {
  // Indices count from 0, so the second event is index 1. The cases that must do nothing run
  // first, because once the fact is raised it would stay up and spoil their checks.
  Event(player, S::IsBeingElectrocuted, A::None, 1);
  Event(wife, S::IsBeingElectrocuted, A::None, 2);
  EXPECT_FALSE(storyWife->miraFallOnFloorFromElectrocution->state) << "the player's, or another event";
  ToolsScenes::activeSceneType = SceneType::Office;
  // The same actor, state and index as the call that succeeds below; the scene is the sole
  // difference.
  Event(wife, S::IsBeingElectrocuted, A::None, 1);
  EXPECT_FALSE(storyWife->miraFallOnFloorFromElectrocution->state) << "outside the apartment";
  ToolsScenes::activeSceneType = SceneType::Apartment;
  Event(wife, S::IsBeingElectrocuted, A::None, 1);
  EXPECT_TRUE(storyWife->miraFallOnFloorFromElectrocution->state);
}

TEST_F(ClipEffectsTest, TheOfficersAnswerToAFailedAttackTakesTheRevolverThenShootsThePlayer) {
  player.properties->playerStabTorso = engine::GameObject::Create("StabTorso");
  // Hidden first, so that finding it active later can be put down to event 1 and not to how it was
  // created.
  player.properties->playerStabTorso->SetActive(false);
  Event(cop, S::KnifeAttack, A::KnifeAttackFail_04_Cop, 0);
  EXPECT_EQ(cop.properties->handRightSnappedObject.get(), revolver);
  EXPECT_FALSE(player.properties->playerStabTorso->activeSelf());
  // The event runs on the officer, but its wound shows on the player. The officer's own damage is
  // checked for that reason.
  Event(cop, S::KnifeAttack, A::KnifeAttackFail_04_Cop, 1);
  EXPECT_TRUE(player.properties->playerStabTorso->activeSelf()) << "the player wears the shot";
  EXPECT_FLOAT_EQ(cop.properties->damage, 0.0f) << "the officer takes no wound";
}

TEST_F(ClipEffectsTest, TheCuffsGoOnAtTheHandcuffersEventAndComeOffAtTheReleasers) {
  O* cuffs = Object("Handcuffs", ObjectID::Handcuffs, O::usableTypeList::Handcuffs);
  // The cuffs are the selected object and the one being cuffed is the secondary.
  Event(cop, S::Handcuffing, A::None, 0, &cuffs->transform(), wife.transform());
  EXPECT_EQ(wife.properties->currentHandcuffs.get(), cuffs);
  EXPECT_TRUE(wife.properties->isHandcuffed->state);
  // The release is given the prisoner but no cuffs, so the pair to take off is the one held in
  // currentHandcuffs. It also works for another actor than the one who put them on.
  Event(player, S::HandcuffReleasing, A::None, 0, nullptr, wife.transform());
  EXPECT_FALSE(wife.properties->currentHandcuffs);
  EXPECT_FALSE(wife.properties->isHandcuffed->state);
}

TEST_F(ClipEffectsTest, LookingAtThePresentOpensIt) {
  O* present = Object("Present", ObjectID::Present);
  O* mug = Mug("Mug", O::mugStates::Full, false);
  // Same state and index as for the present, with a mug selected, so identity is what decides. It
  // goes first because the story fact would stay raised afterwards.
  Event(player, S::StartObservePickUpObject, A::None, 0, &mug->transform());
  EXPECT_FALSE(hub->storyWorld->presentIsOpen->state) << "another object opens nothing";
  Event(player, S::StartObservePickUpObject, A::None, 0, &present->transform());
  // Opening is recorded twice, on the object and as a fact of the story world, and both have to
  // agree.
  EXPECT_TRUE(present->presentVariables.isOpen);
  EXPECT_TRUE(hub->storyWorld->presentIsOpen->state);
}

TEST_F(ClipEffectsTest, AShotAtOneselfWoundsAtOneAndEndsTheDayAtTwoOrAtOnceWhenCensored) {
  revolver->gunVariables.currentBullets = 6;
  Event(player, S::FireGunSelf, A::Suicide_Success_01, 1);
  EXPECT_FLOAT_EQ(player.properties->damage, 3.0f);
  EXPECT_EQ(storyPlayer->shotSelf->total, 1);
  EXPECT_FALSE(DayEnd());
  Event(player, S::FireGunSelf, A::Suicide_Success_01, 2);
  EXPECT_EQ(DayEnd(), storyPlayer->restartShotHimself);

  // Just the ending is undone for the second half. The shot count and damage carry over on
  // purpose, so the next wound reads as 2 shots and 3 + 3 = 6 damage.
  storyPlayer->restartSelectedKnowledge = nullptr;
  storyPlayer->isRestarting->state = false;
  hub->isCensored = true;
  // With censoring on, index 1 does the work of both events: it wounds and ends the day, and no
  // index 2 is fired.
  Event(player, S::FireGunSelf, A::Suicide_Success_02, 1);
  EXPECT_EQ(storyPlayer->shotSelf->total, 2);
  EXPECT_EQ(DayEnd(), storyPlayer->restartShotHimself) << "censored, the day ends at the wound itself";
  EXPECT_FLOAT_EQ(player.properties->damage, 6.0f);
}

TEST_F(ClipEffectsTest, AFailedShotLeavesTheRevolverOnTheFloorUnderWhereItWas) {
  // The player's go-to marker doubles as the resting place of the dropped revolver, which ends up
  // as its child. Moving the marker afterwards would move the revolver too.
  engine::Transform* marker = player.executor->goToMarker->goToTransform.get();
  ASSERT_TRUE(marker);
  revolver->transform().SetPosition({1.5f, 0.9f, -2.0f});
  // The revolver is pitched by 30 degrees and turned by 70. The marker has to take over the
  // heading of 70, while x and z stay at 1.5 and -2 and the height drops from 0.9 to 0.0116.
  revolver->transform().SetRotation(engine::Quaternion::Euler(30.0f, 70.0f, 0.0f));
  Event(player, S::FireGunSelf, A::Suicide_Fail, 1);
  const engine::Vector3 at = revolver->transform().position();
  EXPECT_NEAR(at.x, 1.5f, 1e-4f);
  EXPECT_NEAR(at.y, 0.0116f, 1e-4f);
  EXPECT_NEAR(at.z, -2.0f, 1e-4f);
  // The looser tolerance is in degrees and allows for rounding on the way through a quaternion and
  // back to Euler angles.
  EXPECT_NEAR(marker->rotation().eulerAngles().y, 70.0f, 0.01f);
  EXPECT_EQ(revolver->transform().parent(), marker);

  // The failed clip has its own indices: it wounds at 0, drops the revolver at 1 and ends the day
  // at 4, where the successful one wounds at 1 and ends the day at 2.
  Event(player, S::FireGunSelf, A::Suicide_Fail, 0);
  EXPECT_FLOAT_EQ(player.properties->damage, 3.0f);
  EXPECT_EQ(storyPlayer->shotSelf->total, 1);
  Event(player, S::FireGunSelf, A::Suicide_Fail, 4);
  EXPECT_EQ(DayEnd(), storyPlayer->restartShotHimself);
}

TEST_F(ClipEffectsTest, SelfStabsWoundAtOneAndCensoredAlsoAtThree) {
  O* knife = Object("Knife", ObjectID::Knife, O::usableTypeList::Knife);
  Event(player, S::KnifeAttack, A::KnifeAttack_Self_03, 1, &knife->transform());
  EXPECT_FLOAT_EQ(player.properties->damage, 3.0f);
  EXPECT_EQ(storyPlayer->stabbedSelf->total, 1);
  Event(player, S::KnifeAttack, A::KnifeAttack_Self_03, 3, &knife->transform());
  EXPECT_FLOAT_EQ(player.properties->damage, 3.0f) << "uncensored, index 3 does nothing";
  hub->isCensored = true;
  // Raised by hand so that its clearing can be seen: the censored stab at index 3 wounds, taking
  // damage from 3 to 6, and also lowers this fact.
  storyPlayer->knifeAttackFail->state = true;
  Event(player, S::KnifeAttack, A::KnifeAttack_Self_03, 3, &knife->transform());
  EXPECT_FLOAT_EQ(player.properties->damage, 6.0f);
  EXPECT_EQ(player.properties->currentAttackedResult, DamageType::IsStabbed);
  EXPECT_FALSE(storyPlayer->knifeAttackFail->state);

  // The player's failed attacks at 0: a shot, a fall or a beating.
  struct Case {
    A anim;
    DamageType result;
    bool ragdoll;
  };
  for (const Case& c : {Case{A::KnifeAttackFail_04_Player, DamageType::IsShot, false},
                        Case{A::KnifeAttackFail_07A_Player, DamageType::IsBeatUp, true},
                        Case{A::KnifeAttackFail_01_Player, DamageType::IsBeatUp, false}}) {
    // The second row leaves the player a ragdoll and the third expects none, so the flag is
    // cleared for each row.
    player.properties->isRagdoll = false;
    Event(player, S::KnifeAttack, c.anim, 0, &knife->transform());
    EXPECT_EQ(player.properties->currentAttackedResult, c.result);
    EXPECT_EQ(player.properties->isRagdoll, c.ragdoll);
  }
  // The gunshot comes from the first row, whose result is IsShot. It is asserted because the next
  // lines dereference it.
  ASSERT_TRUE(storyPlayer->gunShot);
  // The event ran on the player, yet the shooter on record is the officer and the weapon is the
  // apartment's revolver.
  EXPECT_EQ(storyPlayer->gunShot->shooter.get(), cop.transform());
  EXPECT_EQ(storyPlayer->gunShot->weapon.get(), &revolver->transform());
  // The knife has been through several stabs by now; wiping it ties the blood below to index 2 of
  // this clip.
  knife->knifeVariables.hasBlood = false;
  Event(player, S::KnifeAttack, A::KnifeAttackFail_03_Player, 2, &knife->transform());
  EXPECT_TRUE(knife->knifeVariables.hasBlood);
}

TEST_F(ClipEffectsTest, AGiftGoesFromTheGiversHandToThePartnersAndTheWifeDrinksHerChosenGlass) {
  O* mug = Mug("Mug", O::mugStates::Full, true);
  auto dialog = player.object->AddComponent<Dialog_Interactions>();
  // The gift event is passed no objects. What is given comes from the conversation's dialog and
  // who receives it from the executor's dialog partner, so both must be set beforehand.
  dialog->currentAnimationObject = &mug->transform();
  player.executor->currentConversation = std::make_shared<ActorConversation>();
  player.executor->currentConversation->currentDialogInteractions = dialog;
  player.executor->currentDialogPartner = wife.transform();
  player.properties->handRightSnappedObject = mug;
  Event(player, S::InDialog, A::GiveObjectMugSuccess, 0);
  EXPECT_FALSE(player.properties->handRightSnappedObject);
  EXPECT_EQ(wife.properties->handRightSnappedObject.get(), mug);

  storyWife->selectedGlassWaterObj = mug;
  for (A anim : {A::GetMug_DrinkWater_Standing, A::GetMug_DrinkWater_CouchRight}) {
    // Refilled for each clip, or the second would find the mug already empty and pass without a
    // drink.
    mug->mugVariables.currentState = O::mugStates::Full;
    Event(wife, S::InDialog, anim, 0);
    EXPECT_EQ(mug->mugVariables.currentState, O::mugStates::Empty);
  }
  // The mug began with pills in it. After the drinks the wife is being drugged and the mug has
  // none left, so the pills moved from the glass to her.
  EXPECT_TRUE(storyWife->drankGlassOfWater->state);
  EXPECT_TRUE(wife.properties->isGettingDrugged->state);
  EXPECT_FALSE(mug->mugVariables.hasSleepingPills);
}

TEST_F(ClipEffectsTest, WhenTheWifeCallsTheOfficerHisPhoneGoesToHisHandAtTheFirstEvent) {
  O* phone = Object("Phone_Cop", ObjectID::None);
  apartment->objPhoneCop = phone;
  for (A anim : {A::NadiaCallsCop_Listen, A::NadiaCallsCop_StopCop}) {
    // Emptied for each clip, so that a phone left from the first can't stand in for the second.
    // The hand checked is the officer's, although the wife plays the clip.
    cop.properties->handRightSnappedObject = nullptr;
    Event(wife, S::InDialog, anim, 2);
    EXPECT_FALSE(cop.properties->handRightSnappedObject) << static_cast<int>(anim) << ": not at another event";
    Event(wife, S::InDialog, anim, 0);
    EXPECT_EQ(cop.properties->handRightSnappedObject.get(), phone) << static_cast<int>(anim);
  }
}

TEST_F(ClipEffectsTest, MugsFillDrinkTakePillsAndPour) {
  O* mug = Mug("Mug", O::mugStates::Empty, false);
  Event(player, S::GenericAction, A::FillMug, 0, &mug->transform());
  EXPECT_EQ(mug->mugVariables.currentState, O::mugStates::Full);
  // The same clip fills at 0 and drinks at 1, so a full cycle leaves the mug empty again.
  Event(player, S::GenericAction, A::FillMug, 1, &mug->transform());
  EXPECT_EQ(mug->mugVariables.currentState, O::mugStates::Empty);
  EXPECT_FALSE(storyWife->drankGlassOfWater->state) << "the player drank it";
  EXPECT_FALSE(player.properties->isGettingDrugged->state);

  O* pills = Object("Pills", ObjectID::Pills);
  Event(player, S::GenericAction, A::UsePillsStandingInventory, 0, &pills->transform(), &mug->transform());
  EXPECT_TRUE(mug->mugVariables.hasSleepingPills);
  // Besides the mug's own flag, the wife's story remembers which object holds the pills.
  EXPECT_EQ(storyWife->objectWithPills.get(), &mug->transform());

  // Pouring: the sound by the mugs, the pills stay in the target or move there.
  struct Case {
    O::mugStates from, to;
    bool fromPills, toPills;
    O::mugStates fromAfter, toAfter;
    bool toPillsAfter;
  };
  // In these rows the target ends full if either mug held water, and drugged if either held pills;
  // the poured mug ends empty and without pills. For example, an empty mug with pills poured into
  // a full one without gives a full one with pills.
  for (const Case& c : {Case{O::mugStates::Full, O::mugStates::Empty, false, true, O::mugStates::Empty, O::mugStates::Full, true},
                        Case{O::mugStates::Empty, O::mugStates::Empty, true, false, O::mugStates::Empty, O::mugStates::Empty, true},
                        Case{O::mugStates::Empty, O::mugStates::Full, true, false, O::mugStates::Empty, O::mugStates::Full, true},
                        Case{O::mugStates::Full, O::mugStates::Empty, false, false, O::mugStates::Empty, O::mugStates::Full, false}}) {
    // New mugs are made for each row, so nothing needs resetting between pours.
    O* poured = Mug("Poured", c.from, c.fromPills);
    O* target = Mug("Target", c.to, c.toPills);
    Event(player, S::GenericAction, A::SwapMugWaterStandingInventory, 0, &poured->transform(), &target->transform());
    EXPECT_EQ(poured->mugVariables.currentState, c.fromAfter);
    EXPECT_EQ(target->mugVariables.currentState, c.toAfter);
    EXPECT_FALSE(poured->mugVariables.hasSleepingPills);
    EXPECT_EQ(target->mugVariables.hasSleepingPills, c.toPillsAfter);
  }
}

TEST_F(ClipEffectsTest, WateringThePlantRaisesItsLevelAndTheFlowersTrophyNeedsThePlantInFullBloom) {
  O* plant = Object("Plant", ObjectID::None, O::usableTypeList::Flower, O::objectClassList::Static);
  O* mug = Mug("Mug", O::mugStates::Full, false);
  plant->flowerVariables.plantState = O::PlantState::Healthy;
  plant->flowerVariables.flowerState = O::FlowerState::Medium;
  // Each watering adds one level, so the three in this test go 1, 2, 3. The mug is emptied by the
  // first and isn't refilled for the others.
  Event(player, S::GenericAction, A::WaterPlant, 0, &mug->transform(), &plant->transform());
  EXPECT_EQ(plant->flowerVariables.waterLevel, 1);
  EXPECT_EQ(mug->mugVariables.currentState, O::mugStates::Empty);
  EXPECT_TRUE(storyPlayer->trophyWaterPlant->state);
  EXPECT_FALSE(storyPlayer->trophyGrowAllFlowers->state) << "not in full bloom";

  plant->flowerVariables.flowerState = O::FlowerState::Final;
  Event(player, S::GenericAction, A::WaterPlant, 0, &mug->transform(), &plant->transform());
  EXPECT_FALSE(storyPlayer->trophyGrowAllFlowers->state) << "in bloom, but not every ending completed";
  // The flowers trophy needs the final bloom and these three endings together. The loop holds
  // addresses of the fields, hence the double dereference.
  for (auto* ending : {&storyPlayer->endLieWife, &storyPlayer->endBetrayWife, &storyPlayer->endConfessWife})
    (*ending)->state = true;
  Event(player, S::GenericAction, A::WaterPlant, 0, &mug->transform(), &plant->transform());
  EXPECT_TRUE(storyPlayer->trophyGrowAllFlowers->state);
  EXPECT_EQ(plant->flowerVariables.waterLevel, 3);

  // Breaking the vase undoes all the progress at once: the level goes from 3 to 0 and the bloom
  // from Final to None.
  Event(player, S::GenericAction, A::BreakVase, 0, &mug->transform(), &plant->transform());
  EXPECT_EQ(plant->flowerVariables.waterLevel, 0);
  EXPECT_EQ(plant->flowerVariables.plantState, O::PlantState::Broken);
  EXPECT_EQ(plant->flowerVariables.flowerState, O::FlowerState::None);
}

TEST_F(ClipEffectsTest, TheSearchingPlayerOnHisKneesGetsTheSearchCamera) {
  auto* camera = hub->gameObject().AddComponent<Camera_Controller>();
  hub->cameraController = camera;
  camera->searchActorCam = engine::GameObject::Create("SearchCam")->AddComponent<engine::Camera>();
  // Who is being searched isn't passed to the event: the camera's target is the player's idle
  // object, and the idle itself has to be SearchingActor.
  player.executor->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  player.executor->currentPlayerIdleObject = cop.transform();
  Event(wife, S::GettingOnKnees, A::None, 0);
  EXPECT_FALSE(camera->searchActorCamTargetActor) << "only the player";
  Event(player, S::GettingOnKnees, A::None, 0);
  EXPECT_EQ(camera->searchActorCamTargetActor.get(), cop.transform());
}

TEST_F(ClipEffectsTest, StoppingToEatPutsTheSpoonInItsPlaceAtTheTable) {
  O* table = Object("Table", ObjectID::None, O::usableTypeList::None, O::objectClassList::Sit);
  table->sitProperties.type = O::SitType::Table;
  engine::GameObject* place = engine::GameObject::Create("SpoonTrigger");
  place->SetTag("Slot_Object");
  place->transform().SetParent(&table->transform(), false);
  table->sitProperties.spoonTrigger = &place->transform();
  O* spoon = Object("Spoon", ObjectID::Spoon);
  // The event is given the spoon alone. Its place is found from the seat the wife occupies,
  // through that table's spoonTrigger.
  wife.executor->currentSitObject = table;
  Event(wife, S::StopEating, A::EatStop_SpoonToTable, 0, &spoon->transform());
  EXPECT_EQ(spoon->transform().parent(), &place->transform());
}

TEST_F(ClipEffectsTest, TheOfficerShootsTheWifeAndCutsHerCuffsAtTheirIndices) {
  O* cuffs = Object("Handcuffs", ObjectID::Handcuffs, O::usableTypeList::Handcuffs);
  wife.properties->currentHandcuffs = cuffs;
  wife.properties->isHandcuffed->state = true;
  // One clip of the officer acts on the wife in three steps: the shot at 0, the cuffs off at 2 and
  // the revolver into her hand at 4.
  Event(cop, S::GenericAction, A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop, 0);
  EXPECT_EQ(cop.executor->currentGunTarget->targetObject.get(), wife.transform());
  EXPECT_FLOAT_EQ(wife.properties->damage, 3.0f);
  EXPECT_EQ(wife.properties->currentAttackedResult, DamageType::IsShot);
  Event(cop, S::GenericAction, A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop, 2);
  EXPECT_FALSE(wife.properties->isHandcuffed->state);
  Event(cop, S::GenericAction, A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop, 4);
  EXPECT_EQ(wife.properties->handRightSnappedObject.get(), revolver);

  // Damage and result are cleared because the bed clip sets the result without adding damage,
  // which the 3 points from the first clip would hide.
  wife.properties->damage = 0;
  wife.properties->currentAttackedResult = DamageType::None;
  Event(cop, S::GenericAction, A::Reaction_MakeWifeDeathAccidental_BedLeft_Cop, 1);
  EXPECT_EQ(wife.properties->currentAttackedResult, DamageType::IsShot);
  EXPECT_FLOAT_EQ(wife.properties->damage, 0.0f) << "the bed halves leave the wound to the shot";
}

TEST_F(ClipEffectsTest, TheRadioPlaysAndStopsAtItsClipAndThePlayersFirstUseIsKnown) {
  O* radio = Object("Radio", ObjectID::None, O::usableTypeList::Audio, O::objectClassList::Static);
  // One clip both starts and stops the radio, and the parameter says which. The wife goes first,
  // since usedRadioOnce must still be down after her use.
  Event(wife, S::GenericAction, A::UseRadio, 0, &radio->transform(), nullptr, P::Play);
  EXPECT_TRUE(radio->audioProperties.isPlaying);
  EXPECT_TRUE(hub->storyWorld->radioIsPlaying->state);
  EXPECT_FALSE(storyPlayer->usedRadioOnce->state) << "the wife's use is not the player's";
  Event(player, S::GenericAction, A::UseRadio, 0, &radio->transform(), nullptr, P::Stop);
  EXPECT_FALSE(radio->audioProperties.isPlaying);
  EXPECT_FALSE(hub->storyWorld->radioIsPlaying->state);
  Event(player, S::GenericAction, A::UseRadio, 0, &radio->transform(), nullptr, P::Play);
  EXPECT_TRUE(storyPlayer->usedRadioOnce->state);
}

TEST_F(ClipEffectsTest, ReadingOpensAndClosesTheWifesBook) {
  O* book = Object("Book", ObjectID::Book, O::usableTypeList::Book);
  auto* animator = book->gameObject().AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(R"({"name": "Book",
    "parameters": [{"name": "bookAction", "type": "Int"}, {"name": "doAction", "type": "Trigger"}],
    "clips": [{"name": "Idle", "length": 1.0, "loop": true}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]}]})", "Book"));
  book->bookVariables.objAnimator = animator;
  // Neither reading event is given the book, so it is found through the apartment and its animator
  // through bookVariables.
  apartment->objBookWife = book;
  Event(wife, S::StartReading, A::StartRead_Chair, 0);
  EXPECT_EQ(animator->GetInteger("bookAction"), static_cast<int>(O::BookAnimation::Open));
  // Closing is tied to the state here: the event goes out with no clip at all.
  Event(wife, S::StopReading, A::None, 0);
  EXPECT_EQ(animator->GetInteger("bookAction"), static_cast<int>(O::BookAnimation::Close));
}

TEST_F(ClipEffectsTest, AnEffectWhoseObjectLacksItsPartIsSkippedAndSaysWhere) {
  engine::LogCapture log;
  // Neither mug nor plant is passed. The effect has to back out with a warning before it reaches
  // the trophy, which is checked last.
  Event(player, S::GenericAction, A::WaterPlant, 0);
  // The message prints the state and clip as their enum numbers, so renumbering either enum
  // changes the text expected here.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state 62, animation 970, index 0"));
  EXPECT_FALSE(storyPlayer->trophyWaterPlant->state);
}

}  // namespace
}  // namespace actionstest
