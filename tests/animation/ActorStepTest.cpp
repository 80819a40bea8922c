// The actor's state component: its global properties, body timers, attack
// hand-over, agent rules, bones and targets, sight of the other actors and
// the ragdoll.
#include <gtest/gtest.h>

#include <functional>

#include "AnimControlFixture.h"
#include "SoundSupport.h"
#include "actions/ToolsActors.h"
#include "animation/Ragdoll.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "actions/Object_Manager.h"
#include "narrative/ActorTask.h"
#include "narrative/DialogLine.h"
#include "narrative/TaskEngineServices.h"
#include "narrative/Task_Manager.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace animtest {
namespace {

// Adds to the control fixture what several cases here share: a skeleton that can be hung on any
// rig, and a bare room. The cases set public fields by hand, drive the component through Frames,
// Update or one method, and read the fields back. The wife's rig and the hub come from the base
// class; other actors are made in the test that needs them.
class ActorStepTest : public AnimControlTest {
 protected:
  // Humanoid bones named after their roles below the model, where the
  // animator looks for them; each carries a small collider.
  static void GiveBones(ActorRig& a, float height = 1.0f) {
    engine::Transform* model = &a.animator->transform();
    const std::pair<const char*, engine::Vector3> bones[] = {
        {"Hips", {0, 0.9f, 0}},
        {"Spine", {0, 1.1f, 0}},
        {"Neck", {0, 1.5f, 0}},
        {"Head", {0, 1.65f, 0}},
        {"RightUpperArm", {0.2f, 1.4f, 0}},
        {"RightLowerArm", {0.3f, 1.2f, 0}},
        {"LeftLowerArm", {-0.3f, 1.2f, 0}},
        {"RightHand", {0.35f, 1.0f, 0}},
        {"LeftHand", {-0.35f, 1.0f, 0}},
        {"RightUpperLeg", {0.1f, 0.8f, 0}},
        {"RightFoot", {0.1f, 0.05f, 0}},
        {"LeftFoot", {-0.1f, 0.05f, 0}},
    };
    for (const auto& [name, at] : bones) {
      engine::GameObject* bone = engine::GameObject::Create(name);
      // Passing false keeps the local pose instead of the world pose, so a scaled model scales its
      // bones too, which the target test relies on.
      bone->transform().SetParent(model, false);
      bone->transform().SetLocalPosition(at * height);
      bone->AddComponent<engine::SphereCollider>()->SetRadius(0.08f);
    }
    a.animator->SetAvatar(a.animator->avatar());  // binds the new bones
    a.body->actorModel = &model->gameObject();
    // Comes last because it needs actorModel set and the bones bound. Called on a model without
    // bones it logs an error and leaves the bone fields empty.
    a.body->SetupAvatarBones();
  }

  // Sets nothing but the location. The result is assigned straight to currentHotspot, so no
  // hotspot object has to be placed in the scene.
  static std::shared_ptr<Hotspot> Room(Manager::currentLocation location) {
    auto room = std::make_shared<Hotspot>();
    room->location = location;
    return room;
  }
};

TEST_F(ActorStepTest, TheGlobalPropertiesAreRebuiltInOrderWithTheirTotals) {
  wife.body->isDead->state = true;
  // Holding the old property keeps it alive, so the rebuilt one cannot be given the same address
  // and the inequality check further down means a truly new object.
  const auto oldDead = wife.body->isDead;
  wife.body->InitializePlayerProperties(SceneLoadType::SceneReset);
  const std::vector<std::string> expected = {"isElectrocuted",    "isDruggedOut",
                                             "isUnconscious",     "isDead",
                                             "isHandcuffed",      "isHandcuffedStanding",
                                             "isGettingDrugged",  "isBusy",
                                             "isInsideApartment", "isStressed",
                                             "isStunned",         "isShot",
                                             "isShotArm",         "isShotLeg",
                                             "isStabbed",         "cantInterruptAction",
                                             "isInvisible"};
  std::vector<std::string> names;
  // The names are compared as one vector, so a missing, doubled or swapped property fails, not
  // just an unknown one.
  for (const auto& p : wife.body->globalProperties) names.push_back(p->name);
  EXPECT_EQ(names, expected);
  // The totals are the seconds left on a body timer: other tests here watch them count down from
  // these starting values.
  EXPECT_FLOAT_EQ(wife.body->isElectrocuted->total, 40.0f);
  EXPECT_FLOAT_EQ(wife.body->isGettingDrugged->total, 60.0f);
  EXPECT_NE(wife.body->isDead, oldDead);
  EXPECT_FALSE(wife.body->isDead->state);
  // The list and the named field must share one object. If they were two, code walking
  // globalProperties would see a different state from code reading isDead.
  EXPECT_EQ(wife.body->globalProperties[3], wife.body->isDead);
}

TEST_F(ActorStepTest, ExactlyMaxDamageKillsInThatFrameAndClearsTheQueue) {
  struct Case {
    float damage;
    bool dead;
  };
  // The limit of 3 is inclusive: 2.99 leaves her alive and her queue intact, 3.0 kills, and 4.5
  // shows that overshooting works the same way.
  for (const Case c : {Case{2.99f, false}, Case{3.0f, true}, Case{4.5f, true}}) {
    // Without a rebuild the death from the 3.0 case would still be set when 4.5 is tried, and that
    // case would prove nothing.
    wife.body->InitializePlayerProperties(SceneLoadType::SceneReset);
    // Queued after the rebuild and asserted to be there, so an empty queue afterwards can only be
    // the work of Update.
    wife.actions->globalActions.push_back(std::make_shared<PlayerAction>());
    ASSERT_FALSE(wife.actions->globalActions.empty());
    wife.body->damage = c.damage;
    wife.body->Update();
    EXPECT_EQ(wife.body->isDead->state, c.dead) << c.damage;
    EXPECT_EQ(wife.body->isUnconscious->state, c.dead) << c.damage;
    EXPECT_EQ(wife.actions->globalActions.empty(), c.dead) << c.damage;
    // A surviving case leaves its action behind; clearing it starts the next case with exactly
    // one.
    wife.actions->globalActions.clear();
  }
}

TEST_F(ActorStepTest, ElectrocutionWearsOffOnceForTheOfficerAndNeverForTheWife) {
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  // Both actors get the same short shock, so any difference after the frames comes from who they
  // are. The officer counts 0.1 s down, while the wife's total is never touched.
  for (ActorRig* a : {&cop, &wife}) {
    a->body->isElectrocuted->state = true;
    a->body->isElectrocuted->total = 0.1f;
  }
  engine::LogCapture log;
  // The first frame must leave part of the 0.1 s over, and three frames together must use it up.
  // Being shocked also makes him unconscious, and both states end together.
  Frames(1);
  EXPECT_TRUE(cop.body->isElectrocuted->state);
  EXPECT_TRUE(cop.body->isUnconscious->state);
  Frames(2);
  EXPECT_FALSE(cop.body->isElectrocuted->state);
  EXPECT_FALSE(cop.body->isUnconscious->state);
  // The total stops at exactly zero instead of going negative.
  EXPECT_FLOAT_EQ(cop.body->isElectrocuted->total, 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Done being electrocuted!"));
  EXPECT_TRUE(wife.body->isElectrocuted->state);
  EXPECT_FLOAT_EQ(wife.body->isElectrocuted->total, 0.1f);

  // A second shock in the same loop has nothing left to count down.
  cop.body->isElectrocuted->state = true;
  // The total is still zero from the first shock, so the end of the countdown does not come round
  // again. He stays shocked and unconscious through all hundred frames; a new shock that should
  // wear off needs its total set again.
  Frames(100);
  EXPECT_TRUE(cop.body->isElectrocuted->state);
  EXPECT_TRUE(cop.body->isUnconscious->state);
}

TEST_F(ActorStepTest, TheStunEndsAtZeroOrAtDeathAndAPausedWorldFreezesEveryTimer) {
  wife.body->isStunned->state = true;
  wife.body->isStunned->total = 0.12f;
  wife.body->isElectrocuted->state = true;
  wife.body->isGettingDrugged->state = true;
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  cop.body->isElectrocuted->state = true;

  // Body timers run on world time. With a step of zero, twenty frames may not take anything off
  // the stun, the drug or the officer's shock.
  World_Interactions::worldDeltaTime = 0.0f;
  Frames(20);
  EXPECT_TRUE(wife.body->isStunned->state);
  EXPECT_FLOAT_EQ(wife.body->isStunned->total, 0.12f);
  EXPECT_FLOAT_EQ(wife.body->isGettingDrugged->total, 60.0f);
  EXPECT_FLOAT_EQ(cop.body->isElectrocuted->total, 40.0f);

  World_Interactions::worldDeltaTime = kStep;
  // The 0.12 s stun has to outlast two steps and end within the third, which holds for any kStep
  // from 0.04 up to just under 0.06.
  Frames(2);
  EXPECT_TRUE(wife.body->isStunned->state);
  EXPECT_TRUE(wife.body->isUnconscious->state);
  Frames(1);
  EXPECT_FALSE(wife.body->isStunned->state);
  // The drug timer runs beside the stun and is charged for all three frames, the one that ended
  // the stun included.
  EXPECT_FLOAT_EQ(wife.body->isGettingDrugged->total, 60.0f - 3 * kStep);

  cop.body->isStunned->state = true;
  // With 50 s left the stun cannot run out in one frame, so if it ends, the fatal damage of 3.0
  // ended it.
  cop.body->isStunned->total = 50.0f;
  cop.body->damage = 3.0f;
  Frames(1);
  EXPECT_FALSE(cop.body->isStunned->state);
  EXPECT_TRUE(cop.body->isDead->state);
}

// Going out cold she forgets the confession; told while already out, she keeps it.
TEST_F(ActorStepTest, TheWifeForgetsTheConfessionAsSheGoesOutCold) {
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  hub->storyWife = engine::GameObject::Find("ContentManager")->AddComponent<Story_Wife>();
  hub->storyWife->tomasConfessedToWife = std::make_shared<ActorKnowledge>();
  // A reference into the knowledge object, so writing it here and the component clearing it are
  // the same bool. It holds as long as tomasConfessedToWife is not replaced.
  auto& confessed = hub->storyWife->tomasConfessedToWife->state;
  confessed = true;
  // The officer goes first, to show that the loss belongs to the wife's own fainting and not to
  // anybody's.
  cop.body->isStunned->state = true;
  cop.body->UpdateUnconsciousState();
  EXPECT_TRUE(confessed) << "the officer going out cold";
  wife.body->UpdateUnconsciousState();
  EXPECT_TRUE(confessed) << "she is awake";
  wife.body->isStunned->state = true;
  // The change from awake to unconscious is what clears the knowledge, not the stun flag by
  // itself.
  wife.body->UpdateUnconsciousState();
  EXPECT_FALSE(confessed);
  confessed = true;
  // She is still stunned, so this call sees no change of state and leaves the newly set confession
  // alone. Clearing on each call while unconscious would fail here.
  wife.body->UpdateUnconsciousState();
  EXPECT_TRUE(confessed);
}

TEST_F(ActorStepTest, TheDrugTakesThePlayerOnceItRunsOutUnlessHisActionHoldsIt) {
  ActorRig player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
  engine::GameObject* content = engine::GameObject::Find("ContentManager");
  hub->storyPlayer = content->AddComponent<Story_Player>();
  // The drugged state belongs to the player's story, not to his body, so the story component and
  // this property must exist before the timer runs out.
  hub->storyPlayer->playerIsDruggedOut = std::make_shared<ActorProperty>("playerIsDruggedOut");
  player.body->isGettingDrugged->state = true;
  // Short enough to be used up by one Update, so the two halves of the test differ in the action
  // alone.
  player.body->isGettingDrugged->total = 0.04f;
  Doing(player, PlayerActions::FireGun);
  // The timer reaches zero during the shot, but the consequence is held back while he is firing.
  player.body->Update();
  EXPECT_FLOAT_EQ(player.body->isGettingDrugged->total, 0.0f);
  EXPECT_FALSE(hub->storyPlayer->playerIsDruggedOut->state);
  Doing(player, PlayerActions::Idle);
  // The total is already zero here, so the end has to be checked whenever the timer stands at
  // zero, not just in the step that reaches it; otherwise a drug that ran out during a held action
  // would never take effect.
  player.body->Update();
  EXPECT_FLOAT_EQ(player.body->isGettingDrugged->total, 0.0f);
  EXPECT_TRUE(hub->storyPlayer->playerIsDruggedOut->state);
}

TEST_F(ActorStepTest, APendingShotReachesTheStoryOnceAndMaxDamageEndsTheStun) {
  wife.body->currentAttackedResult = DamageType::IsShot;
  wife.body->isStunned->state = true;
  wife.body->isStunned->total = 10.0f;
  wife.body->damage = 3.0f;
  // One Update handles both: the pending result becomes the isShot property and goes back to None
  // so it is not delivered again, and the damage of 3.0 ends a stun that still had 10 s to go.
  wife.body->Update();
  EXPECT_TRUE(wife.body->isShot->state);
  EXPECT_FALSE(wife.body->isStabbed->state);
  EXPECT_FALSE(wife.body->isStunned->state);
  EXPECT_EQ(wife.body->currentAttackedResult, DamageType::None);

  // The rebuild drops isShot from the first half, which the last expectation needs to be false.
  wife.body->InitializePlayerProperties(SceneLoadType::SceneReset);
  wife.body->currentAttackedResult = DamageType::IsStabbed;
  wife.body->Update();
  EXPECT_TRUE(wife.body->isStabbed->state);
  EXPECT_FALSE(wife.body->isShot->state);
}

TEST_F(ActorStepTest, AgentPriorityAndRadiusFollowTheActorsBusiness) {
  EXPECT_EQ(wife.body->AgentPriorityManager(), 60);
  wife.body->isStressed->state = true;
  // The values go down as matters get more pressing: 60 undisturbed, 50 stressed, 40 blocked.
  // Stress stays set when the blocker is added, so 40 also shows that being blocked wins.
  EXPECT_EQ(wife.body->AgentPriorityManager(), 50);
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  wife.actions->currentBlockActionsBlocker = cop.transform();
  EXPECT_EQ(wife.body->AgentPriorityManager(), 40);
  // The method just returns a number; the frame is what hands it to the navigation agent.
  Frames(1);
  EXPECT_EQ(wife.agent->avoidancePriority, 40);

  wife.body->currentPlayerState = PlayerStates::Standing;
  // The blocker is still set, yet standing gives 0.1: being blocked shrinks the radius when she
  // moves, not when she stands.
  EXPECT_FLOAT_EQ(wife.body->SetAgentRadius(), 0.1f);
  wife.body->currentPlayerState = PlayerStates::Moving;
  EXPECT_FLOAT_EQ(wife.body->SetAgentRadius(), 0.01f);  // blocked
  wife.actions->currentBlockActionsBlocker = nullptr;
  EXPECT_FLOAT_EQ(wife.body->SetAgentRadius(), 0.24f);
  // In a dialogue the radius depends on the animation's progress as well: still at idle she keeps
  // the full 0.24, and from the start of the action she shrinks to 0.01.
  Doing(wife, PlayerActions::InDialog);
  wife.control->actionAnimState = ActionAnimationState::AtIdle;
  EXPECT_FLOAT_EQ(wife.body->SetAgentRadius(), 0.24f);
  wife.control->actionAnimState = ActionAnimationState::StartAction;
  EXPECT_FLOAT_EQ(wife.body->SetAgentRadius(), 0.01f);

  // Disabled does not switch the agent off. It shrinks the radius to almost nothing and leaves the
  // component enabled.
  wife.body->SetNavMeshAgentState(Player_Properties::AgentState::Disabled);
  EXPECT_FLOAT_EQ(wife.agent->radius, 0.0001f);
  EXPECT_TRUE(wife.agent->enabled());
  // Switched off by hand, so the next state change has to switch it back on itself. The same is
  // done again before Obstacle.
  wife.agent->SetEnabled(false);
  wife.body->SetNavMeshAgentState(Player_Properties::AgentState::Moving);
  EXPECT_FLOAT_EQ(wife.agent->radius, 0.2f);
  EXPECT_TRUE(wife.agent->enabled());
  wife.agent->SetEnabled(false);
  wife.body->SetNavMeshAgentState(Player_Properties::AgentState::Obstacle);
  EXPECT_TRUE(wife.agent->enabled());
  EXPECT_EQ(wife.body->currentAgentState, Player_Properties::AgentState::Obstacle);
}

TEST_F(ActorStepTest, TheBonesAreFoundAndTheTargetsSitUnderThemAtTheirPoses) {
  // A scaled model: the targets still take their bones' scale.
  wife.animator->transform().SetLocalScale({2, 2, 2});
  GiveBones(wife);
  EXPECT_EQ(wife.body->raycastBoneList.size(), 6u);
  ASSERT_TRUE(wife.body->boneHead);
  EXPECT_EQ(wife.body->boneHead->gameObject().name(), "Head");
  EXPECT_EQ(wife.body->bonePelvis->gameObject().name(), "Hips");
  // The right arm bone is the lower arm, not the upper one; some targets hang on the upper arm
  // instead, so the two must not be mixed up.
  EXPECT_EQ(wife.body->boneRightArm->gameObject().name(), "RightLowerArm");
  EXPECT_EQ(wife.body->boneHead->gameObject().tag(), "Bone");
  EXPECT_EQ(wife.body->boneHead->gameObject().layer(), wife.object->layer());
  ASSERT_TRUE(wife.body->ragdoll);
  EXPECT_TRUE(wife.body->ikController);

  struct Target {
    // A pointer to a member lets one loop check ten different fields, so a new target needs just
    // one more row in the table.
    engine::Ref<engine::Transform> Player_Properties::*field;
    const char* name;
    const char* bone;
    engine::Vector3 local;
  };
  // Read the bone column on its own and do not infer it from the target's name: the locked left
  // hand's target hangs under RightLowerArm, for example.
  const Target targets[] = {
      {&Player_Properties::boneIKTargetRightHandLocked,
       "IKTarget_Locked_RightHand",
       "RightUpperArm",
       {-0.0773f, 0.0903f, -0.0371f}},
      {&Player_Properties::boneIKTargetLeftHandLocked,
       "IKTarget_Locked_LeftHand",
       "RightLowerArm",
       {-0.2206804f, 0.06300056f, 0.00109756f}},
      {&Player_Properties::boneIKTargetRightHandForcedBackOnFloor,
       "IKTarget_BackOnFloor_RightHand",
       "Spine",
       {-0.508f, -0.057f, -0.018f}},
      {&Player_Properties::boneIKTargetTopLeftShoulder_TalkGrab,
       "IKTarget_TopLeftShoulder_TalkGrab",
       "Spine",
       {-0.4097f, 0.0805f, 0.1914f}},
      {&Player_Properties::bloodTarget_Torso, "BloodTarget_Torso", "Spine", {-0.184f, 0.087f, 0.012f}},
      {&Player_Properties::bloodTarget_Back, "BloodTarget_Back", "Spine", {-0.374f, -0.055f, -0.004f}},
      {&Player_Properties::bloodTarget_Head, "BloodTarget_Head", "Head", {-0.1354f, 0.0567f, 0.0f}},
      {&Player_Properties::bloodTarget_Neck, "BloodTarget_Neck", "Neck", {-0.041f, 0.0f, 0.0f}},
      {&Player_Properties::bloodTarget_Arm, "BloodTarget_Arm", "RightUpperArm", {-0.176f, 0.0f, 0.0f}},
      {&Player_Properties::bloodTarget_Leg, "BloodTarget_Leg", "RightUpperLeg", {-0.13f, 0.0f, 0.0f}},
  };
  for (const Target& t : targets) {
    const engine::Transform* target = (wife.body->*t.field).get();
    ASSERT_TRUE(target) << t.name;
    EXPECT_EQ(target->gameObject().name(), t.name);
    EXPECT_EQ(target->parent()->gameObject().name(), t.bone) << t.name;
    EXPECT_LT((target->localPosition() - t.local).magnitude(), 1e-5f) << t.name;
    // The local scale stays one although the model is scaled by two, so the targets inherit the
    // scale through their bones rather than cancelling it.
    EXPECT_EQ(target->localScale(), engine::Vector3::one) << t.name;
  }
  const engine::Vector3 angles = wife.body->bloodTarget_Neck->localEulerAngles();
  const engine::Quaternion expected = engine::Quaternion::Euler(-111.783f, 268.461f, -180.0f);
  // The same rotation can be written as different Euler angles, so the angles are turned back into
  // quaternions. A quaternion and its negative are also one rotation, hence the absolute value: a
  // dot product of 1 or -1 both mean equal.
  EXPECT_GT(std::abs(engine::Quaternion::Dot(engine::Quaternion::Euler(angles), expected)), 0.9999f);

  ActorRig player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
  GiveBones(player);
  // This one offset depends on the actor: the player's shoulder target sits at x -0.4326, while
  // the wife's in the table above is at -0.4097.
  EXPECT_LT(
      (player.body->boneIKTargetTopLeftShoulder_TalkGrab->localPosition() - engine::Vector3(-0.4326f, 0.0928f, 0.2045f))
          .magnitude(),
      1e-5f);
}

TEST_F(ActorStepTest, AModelMissingBonesSaysSoAndSetsUpWhatItHas) {
  engine::LogCapture log;
  wife.body->actorModel = &wife.animator->gameObject();
  // The model has no bones yet, so this is the fully empty case: one error naming the actor, no
  // sight bones and no targets, but no crash.
  wife.body->SetupAvatarBones();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ACTOR_WIFE has missing bones!"));
  EXPECT_TRUE(wife.body->raycastBoneList.empty());
  EXPECT_FALSE(wife.body->bloodTarget_Head);

  // Hands without their lower arms hang on nothing, and nothing breaks; set up
  // again, the sight bones are listed once.
  GiveBones(wife);
  // Immediate destruction matters, because the avatar is bound again on the next line and must no
  // longer find the arms. No other actor here has bones, so looking them up by name finds hers.
  for (const char* arm : {"RightLowerArm", "LeftLowerArm"}) engine::DestroyImmediate(engine::GameObject::Find(arm));
  wife.animator->SetAvatar(wife.animator->avatar());
  wife.body->SetupAvatarBones();
  EXPECT_TRUE(wife.body->boneRightHand);
  EXPECT_FALSE(wife.body->boneRightArm);
  // The setup has now run once more on the same component; still six means the list was not
  // appended to, which would have made twelve.
  EXPECT_EQ(wife.body->raycastBoneList.size(), 6u);
}

TEST_F(ActorStepTest, SightFollowsWallsDoorsHidingAndInvisibility) {
  ActorRig player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  player.object->transform().SetPosition({1.5f, 0, 2});
  cop.object->transform().SetPosition({0, 0, 6});
  // All three actors exist before any of them looks for the others. An actor made after this loop
  // would be unknown to them.
  for (ActorRig* a : {&wife, &player, &cop}) {
    GiveBones(*a);
    a->body->DefineOtherActors();
  }
  wife.body->ActorsInSight();
  ASSERT_EQ(wife.body->actorsInSight.size(), 2u);
  // Seen from the origin the player is 2.5 away (1.5 across, 2 ahead) and the officer 6, so the
  // player is the closest.
  EXPECT_EQ(wife.body->closestActorInSight.get(), player.transform());

  player.body->isInvisible->state = true;
  wife.body->ActorsInSight();
  ASSERT_EQ(wife.body->actorsInSight.size(), 1u);
  // Losing sight of the nearest actor has to move the closest reference on to the next one, not
  // leave it on somebody unseen.
  EXPECT_EQ(wife.body->closestActorInSight.get(), cop.transform());
  player.body->isInvisible->state = false;

  // A wall between her and the officer; the player stands in front of it.
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, 4.5f});
  // The wall spans x from -2 to 2, y from -1 to 3 and z from 4.4 to 4.6: in front of the officer
  // at 6, but behind the player at 2.
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
  // The rays work on the physics world, so the moved transforms are pushed there before anyone
  // looks.
  engine::Physics::SyncTransforms();
  wife.body->ActorsInSight();
  ASSERT_EQ(wife.body->actorsInSight.size(), 1u);
  EXPECT_EQ(wife.body->actorsInSight[0].get(), player.transform());

  // Dead, she keeps what she last saw.
  wife.body->isDead->state = true;
  wall->transform().SetPosition({50, 0, 50});
  engine::Physics::SyncTransforms();
  // The wall is gone and a living actor would now see two. The count stays at one because a dead
  // actor's list is not refreshed; it catches up as soon as isDead is cleared.
  wife.body->ActorsInSight();
  EXPECT_EQ(wife.body->actorsInSight.size(), 1u);
  wife.body->isDead->state = false;
  wife.body->ActorsInSight();
  EXPECT_EQ(wife.body->actorsInSight.size(), 2u);

  // The player hiding is never seen.
  hub->storyPlayer = engine::GameObject::Find("ContentManager")->AddComponent<Story_Player>();
  hub->storyPlayer->hiddenInCloset = std::make_shared<ActorProperty>("hiddenInCloset");
  hub->storyPlayer->hiddenInCloset->state = true;
  EXPECT_FALSE(wife.body->LineOfSightActor(*player.body));
  hub->storyPlayer->hiddenInCloset->state = false;
  EXPECT_TRUE(wife.body->LineOfSightActor(*player.body));

  // In another room, across a door: closed blocks, open shows.
  engine::GameObject* doorObject = engine::GameObject::Create("Door_Bedroom");
  // Halfway between the origin and the player. No collider is added to it here, so it is the
  // door's recorded state that decides and not a ray striking it.
  doorObject->transform().SetPosition({0.75f, 0, 1});
  auto* door = doorObject->AddComponent<Obj_Properties_Class>();
  door->doorProperties.location = Manager::currentLocation::Bedroom;
  // The door is found through the hub's list and recognised by its location, the bedroom the
  // player is put in below.
  hub->allDoorsList = {door};
  // Different rooms are what bring the door into play. The checks above ran without any and never
  // depended on it.
  wife.body->currentHotspot = Room(Manager::currentLocation::Kitchen);
  player.body->currentHotspot = Room(Manager::currentLocation::Bedroom);
  door->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  EXPECT_FALSE(wife.body->LineOfSightActor(*player.body));
  door->doorProperties.doorState = Obj_Properties_Class::DoorState::Open;
  EXPECT_TRUE(wife.body->LineOfSightActor(*player.body));
}

// What the rays last found is kept from frame to frame; every change on the
// way or to either end is seen at the next look, however it was made.
TEST_F(ActorStepTest, SightLookedAgainSeesEveryChangeOnTheWay) {
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  cop.object->transform().SetPosition({0, 0, 6});
  for (ActorRig* a : {&wife, &cop}) {
    GiveBones(*a);
    a->body->DefineOtherActors();
  }
  engine::GameObject* wallObject = engine::GameObject::Create("Wall");
  wallObject->transform().SetPosition({0, 1, 4.5f});
  auto* wall = wallObject->AddComponent<engine::BoxCollider>();
  wall->SetSize({4, 4, 0.2f});
  // The cases are not independent: each change is applied on top of the earlier ones, so rows
  // cannot be reordered or removed without checking those after them.
  struct Case {
    const char* name;
    std::function<void()> change;
    bool seen;
  };
  // Size is changed once by writing the field and once through the setter, and the wall is
  // switched off, turned into a trigger and walked around. A kept result that only noticed changes
  // made through setters would fail on the field row.
  const Case cases[] = {
    {"behind the wall", [] {}, false},
    {"looked again", [] {}, false},
    {"the wall switched off", [&] { wall->SetEnabled(false); }, true},
    {"and on", [&] { wall->SetEnabled(true); }, false},
    {"the wall narrowed by its field", [&] { wall->size = {0.1f, 0.1f, 0.1f}; }, true},
    {"and widened by its setter", [&] { wall->SetSize({4, 4, 0.2f}); }, false},
    {"the wall a trigger that queries pass", [&] {
       // Two changes are needed together: as a trigger the wall is still there, and the query
       // setting lets rays pass it. The next row turns just the setting back, and the same trigger
       // blocks again.
       wall->isTrigger = true;
       engine::Physics::SetQueriesHitTriggers(false);
     }, true},
    {"queries stopped by triggers", [] { engine::Physics::SetQueriesHitTriggers(true); }, false},
    {"the officer steps out from behind it", [&] { cop.object->transform().SetPosition({6, 0, 6}); }, true},
    {"and back", [&] { cop.object->transform().SetPosition({0, 0, 6}); }, false},
    {"she walks round it", [&] { wife.object->transform().SetPosition({0, 0, 8}); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    engine::Physics::SyncTransforms();
    wife.body->ActorsInSight();
    EXPECT_EQ(wife.body->actorsInSight.size(), c.seen ? 1u : 0u);
    // The list and the direct question must agree, so neither may answer from an older result than
    // the other.
    EXPECT_EQ(wife.body->LineOfSightActor(*cop.body), c.seen);
  }
}

TEST_F(ActorStepTest, ARagdollLetsGoOfTheBodyMovesThePivotAndFreezesOnWorldTime) {
  GiveBones(wife);
  engine::GameObject* trigger = engine::GameObject::Create("Trigger_Ragdoll");
  // The object the navigation pivot is handed to once the body has come to rest or lain long
  // enough.
  wife.body->triggerRagdoll = &trigger->transform();
  Ragdoll& ragdoll = *wife.body->ragdoll;
  ragdoll.TriggerRagdollAction();
  EXPECT_TRUE(wife.body->isRagdoll);
  EXPECT_EQ(wife.body->currentAgentState, Player_Properties::AgentState::Disabled);
  EXPECT_FALSE(wife.animator->enabled());

  // With the world paused the timer must not start, and neither the pivot nor the freeze may come
  // any closer.
  World_Interactions::worldDeltaTime = 0.0f;
  ragdoll.Update();
  EXPECT_FLOAT_EQ(ragdoll.ragdollTimer, 0.0f);
  EXPECT_FALSE(ragdoll.pivotMoved);

  // The pelvis stays high: the pivot follows after 3 s.
  World_Interactions::worldDeltaTime = 1.0f;
  // Each update now counts as one second: after two the pivot is still in place, and the third
  // reaches the 3 s limit.
  ragdoll.Update();
  ragdoll.Update();
  EXPECT_FALSE(ragdoll.pivotMoved);
  ragdoll.Update();
  EXPECT_TRUE(ragdoll.pivotMoved);
  EXPECT_EQ(wife.body->actorNavMeshPivotPosRef.get(), &trigger->transform());
  EXPECT_FALSE(ragdoll.isFrozen);
  // Brings the total from 3 to 30 s, by which time the body must be frozen. At 3 s it was not.
  World_Interactions::worldDeltaTime = 27.0f;
  ragdoll.Update();
  EXPECT_TRUE(ragdoll.isFrozen);

  ragdoll.CancelRagdoll();
  EXPECT_FALSE(wife.body->isRagdoll);
  EXPECT_TRUE(wife.animator->enabled());

  // A body lying low moves its pivot at once.
  wife.body->bonePelvis->SetPosition({0, 0.3f, 0});
  World_Interactions::worldDeltaTime = kStep;
  ragdoll.TriggerRagdollAction();
  ragdoll.Update();
  EXPECT_TRUE(ragdoll.pivotMoved);
}

TEST_F(ActorStepTest, TheTaskEngineKeepsTheQueueOnceWhenTheActorAsks) {
  engine::GameObject* content = engine::GameObject::Find("ContentManager");
  auto* tasks = content->AddComponent<Task_Manager>();
  // The manager works through this services table, so it must be set before the first UpdateTask.
  tasks->services = &TaskEngineServices::Game();
  wife.content->playerInteractions = wife.actions;
  wife.content->playerProperties = wife.body;
  wife.content->currentTask = std::make_shared<ActorTask>();
  wife.actions->globalActions.push_back(std::make_shared<PlayerAction>());
  // A one-time request: the next task change keeps the queue and resets the flag, and the change
  // after that clears the queue as usual.
  wife.body->skipClearActionQueue = true;
  tasks->UpdateTask(*wife.content, std::make_shared<ActorTask>());
  EXPECT_EQ(wife.actions->globalActions.size(), 1u);
  EXPECT_FALSE(wife.body->skipClearActionQueue);
  tasks->UpdateTask(*wife.content, std::make_shared<ActorTask>());
  EXPECT_TRUE(wife.actions->globalActions.empty());
}

TEST_F(ActorStepTest, TheRoomDecidesInsideTheApartmentAndTheFirstLockedDoorIsKept) {
  // Standing on no room after the bedroom: the new room decides.
  wife.body->currentHotspot = Room(Manager::currentLocation::Bedroom);
  // The expected value is taken from the same helper for no room, and the actor is then given the
  // opposite. The last check can therefore only pass if DefineActorHotspot really writes the
  // property.
  const bool outside = ToolsActors::IsInsideApartment(Manager::currentLocation::None);
  wife.body->isInsideApartment->state = !outside;
  auto* first = engine::GameObject::Create("Door_Front")->AddComponent<Obj_Properties_Class>();
  auto* second = engine::GameObject::Create("Door_Bedroom")->AddComponent<Obj_Properties_Class>();
  wife.body->HitLockedDoor(first);
  // The second door is ignored while the first is held, so whoever handles the locked door gets
  // the one she ran into first.
  wife.body->HitLockedDoor(second);
  EXPECT_EQ(wife.body->hitLockedDoor.get(), first);
  // She stands on no hotspot, yet currentHotspot is not left null or on the bedroom: it becomes
  // one whose location is None.
  wife.body->DefineActorHotspot();
  EXPECT_EQ(wife.body->currentHotspot->location, Manager::currentLocation::None);
  EXPECT_EQ(wife.body->isInsideApartment->state, outside);
}

TEST_F(ActorStepTest, TheModelsEventsReachTheFeetTheParametersAndTheRagdoll) {
  GiveBones(wife);
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  auto* relay = wife.animator->gameObject().GetComponent<Anim_Interactions>();
  ASSERT_NE(relay, nullptr);
  // Without a locked partner the feet value stays on her own animator; the officer's remains 0.
  relay->FootCombination(2);
  EXPECT_EQ(wife.animator->GetInteger("FeetState"), 2);
  EXPECT_EQ(cop.animator->GetInteger("FeetState"), 0);
  // Once she holds the officer locked, the same event sets both animators, which keeps the feet of
  // a paired animation in step.
  wife.actions->currentLockedActor = cop.transform();
  relay->FootCombination(1);
  EXPECT_EQ(wife.animator->GetInteger("FeetState"), 1);
  EXPECT_EQ(cop.animator->GetInteger("FeetState"), 1) << "the actor she holds locked";

  // The clip passes the parameter by name, and the relay sets that bool on the animator to true.
  relay->TriggerAnimParameter("isUnconscious");
  EXPECT_TRUE(wife.animator->GetBool("isUnconscious"));

  relay->TriggerRagdoll();
  EXPECT_TRUE(wife.body->ragdoll->isActive);
  EXPECT_TRUE(wife.body->isRagdoll);
}

TEST_F(ActorStepTest, ADoorSoundOfAClipIsSilentBackwardsAndWhileTheFrontDoorStandsOpen) {
  auto& audio = testsupport::ReadyAudio(*runtime);
  auto* relay = wife.animator->gameObject().GetComponent<Anim_Interactions>();
  // Counts the live instances of this one sound by comparing event paths, so other sounds playing
  // do not disturb the numbers. The description and its path are used only when the call that
  // fetched them returned Ok.
  auto playing = [&audio] {
    int n = 0;
    for (const auto& instance : audio.Instances()) {
      engine::audio::EventDescription description;
      std::string path;
      if (instance.getDescription(&description) == engine::audio::Result::Ok &&
          description.getPath(&path) == engine::audio::Result::Ok &&
          path == ToolsAudio::GetPathFromOneShotEvent(OneShotEvent::DoorBuzzerNormal))
        ++n;
    }
    return n;
  };
  ToolsScenes::activeSceneType = SceneType::Apartment;
  engine::GameObject* apartment = engine::GameObject::Create("Apartment");
  hub->apartmentManager = apartment->AddComponent<Apartment_Manager>();
  auto* door = engine::GameObject::Create("Door_Front")->AddComponent<Obj_Properties_Class>();
  hub->apartmentManager->doorFront = door;

  // The three plays differ in one condition at a time: door open, then closed but running
  // backwards, then closed and forwards. The last one must be heard, which shows that the two
  // silences come from the conditions and not from the audio setup.
  door->doorProperties.doorState = Obj_Properties_Class::DoorState::Open;
  relay->PlaySfx("DoorBuzzerNormal");
  EXPECT_EQ(playing(), 0) << "the front door is open";
  door->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  wife.control->useReverseAnimSpeed = true;
  relay->PlaySfx("DoorBuzzerNormal");
  EXPECT_EQ(playing(), 0) << "backwards";
  wife.control->useReverseAnimSpeed = false;
  relay->PlaySfx("DoorBuzzerNormal");
  EXPECT_EQ(playing(), 1);
}

TEST_F(ActorStepTest, OnlyALevelResetTakesTheActorsCopiesAndTheirAnimatorsAndNoLoadStepRunsTwice) {
  engine::GameObject* copy = engine::GameObject::Create("Knife(Clone)");
  engine::GameObject* copyModel = engine::GameObject::Create("Model");
  // The animated list below holds this child and not the copy itself, so the cleanup has to
  // recognise objects underneath a copy.
  copyModel->transform().SetParent(&copy->transform());
  engine::GameObject* other = engine::GameObject::Create("Lamp");
  wife.body->instantiatedObjectsList = {copy};
  hub->animatedObjectList = {copyModel, other};
  const engine::Transform* marker = wife.actions->goToMarker->goToTransform.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->gameObject().name(), "GoToMarker_ACTOR_WIFE");

  // An ordinary load keeps the copies, the animated objects and the marker; the reset further down
  // is what removes the copies.
  wife.body->InitializePlayerProperties(SceneLoadType::SceneLoaded);
  EXPECT_EQ(wife.body->instantiatedObjectsList.size(), 1u);
  EXPECT_EQ(hub->animatedObjectList.size(), 2u);
  EXPECT_EQ(wife.actions->goToMarker->goToTransform.get(), marker) << "the marker is made once";

  wife.body->actorsInSight = {&other->transform()};
  // The reset empties the sight list and the copies and takes out the copy's animated child, while
  // the lamp, which is not part of any copy, stays listed.
  wife.body->InitializePlayerProperties(SceneLoadType::SceneReset);
  EXPECT_TRUE(wife.body->actorsInSight.empty());
  EXPECT_TRUE(wife.body->instantiatedObjectsList.empty());
  ASSERT_EQ(hub->animatedObjectList.size(), 1u);
  EXPECT_EQ(hub->animatedObjectList[0].get(), other);
  // The lists are empty at once, but the object is looked up only after a frame has run, since
  // destruction need not happen during the call.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Knife(Clone)"), nullptr);
  EXPECT_EQ(wife.body->actorNavMeshPivotPosRef.get(), wife.transform());
}

TEST_F(ActorStepTest, TheStepDerivesThePostureFromTheSeat) {
  engine::GameObject* chairObject = engine::GameObject::Create("Chair");
  // The chair stays inactive throughout. The posture is read from the seat she refers to, so the
  // object does not have to be active.
  chairObject->SetActive(false);
  auto* chair = chairObject->AddComponent<Obj_Properties_Class>();
  chair->objectClass = Obj_Properties_Class::objectClassList::Sit;
  chair->sitProperties.type = Obj_Properties_Class::SitType::Couch;
  wife.actions->currentSitObject = chair;
  // One step derives both values: the sitting state from having a seat at all, and the detail from
  // its type, here the couch.
  wife.body->Update();
  EXPECT_EQ(wife.body->currentPlayerState, PlayerStates::SittingDown);
  EXPECT_EQ(wife.body->currentPlayerStateDetail, PlayerStateDetails::SittingDownCouch);
}

TEST_F(ActorStepTest, TheNamesOfTheWifeAndTheOfficerFollowWhatThePlayerKnows) {
  engine::GameObject* content = engine::GameObject::Find("ContentManager");
  hub->objectManager = content->AddComponent<Object_Manager>();
  hub->storyPlayer = content->AddComponent<Story_Player>();
  hub->storyPlayer->knowsTomasIsKiller = std::make_shared<ActorKnowledge>("knowsTomasIsKiller", false);
  hub->storyPlayer->knowsAboutCop = std::make_shared<ActorKnowledge>("knowsAboutCop", false);
  // The lines have to exist before names are looked up. Their text differs from their key ("the
  // NameFather" against "ActorSingleLines/NameFather"), so the expectations show that the text is
  // used and not the key.
  for (const char* name : {"NamePlayer", "NameWife_01", "NameWife_02", "NameCop_01", "NameCop_02", "NameFather"}) {
    auto line = std::make_shared<DialogLine>();
    line->audioKeyName = std::string("ActorSingleLines/") + name;
    line->en_US = std::string("the ") + name;
    hub->objectManager->availableTextLines.push_back(line);
  }
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  // Both names are refreshed on each call, so every step also shows which name did not change: one
  // piece of knowledge belongs to the wife's name, the other to the officer's.
  auto names = [&] {
    wife.body->UpdateActorNameString();
    cop.body->UpdateActorNameString();
    return wife.body->actorName + ", " + cop.body->actorName;
  };
  EXPECT_EQ(names(), "the NameWife_01, the NameCop_01");
  hub->storyPlayer->knowsTomasIsKiller->state = true;
  EXPECT_EQ(names(), "the NameWife_02, the NameCop_01");
  hub->storyPlayer->knowsAboutCop->state = true;
  EXPECT_EQ(names(), "the NameWife_02, the NameCop_02");
  ActorRig father = MakeActor("ACTOR_FATHER", Manager::Actors::Father);
  // Nothing asked for an update here: the name is already filled when the actor has been made.
  EXPECT_EQ(father.body->actorName, "the NameFather");
}

TEST_F(ActorStepTest, TheModelsClothIsHeldStillWhilePausedAndForgetsATeleport) {
  engine::GameObject* hair = engine::GameObject::Create("Wife_Hair_Cloth_Bottom");
  hair->transform().SetParent(&wife.animator->transform(), false);
  auto* cloth = hair->AddComponent<engine::Cloth>();
  // Neither zero nor the paused value of 1, so restoring it can be told apart from simply
  // resetting it.
  cloth->damping = 0.3f;
  // The officer's cloth on her model is not hers.
  engine::GameObject::Create("Cop_Final_Cloth")->transform().SetParent(&wife.animator->transform(), false);
  // Looks through the model's children and records the cloth with its damping at that moment. The
  // recorded value is what unpausing goes back to.
  wife.body->FindModelMeshes();
  ASSERT_TRUE(wife.body->usesCloth);
  EXPECT_EQ(wife.body->actorClothComponent.get(), cloth);
  EXPECT_FLOAT_EQ(wife.body->actorClothInitialDamping, 0.3f);

  wife.actions->PauseActor(PauseType::InGamePause);
  EXPECT_FLOAT_EQ(cloth->damping, 1.0f);
  wife.actions->UnPauseActor();
  EXPECT_FLOAT_EQ(cloth->damping, 0.3f);

  // Put somewhere else at once, the hair does not swing across the room.
  wife.transform()->SetPosition({4, 0, 0});
  // Called after the move and before the next frame, so the jump of four units does not reach the
  // cloth as motion.
  wife.body->ResetActorCloth();
  Frames(1);
  EXPECT_EQ(cloth->motion(), engine::Vector3::zero);
  // The same distance back without a reset, to prove that the zero above came from the reset and
  // not from cloth that never moves.
  wife.transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_NE(cloth->motion(), engine::Vector3::zero) << "a walk still swings it";

  // Without cloth there is nothing to pause or clear.
  ActorRig father = MakeActor("ACTOR_FATHER", Manager::Actors::Father);
  EXPECT_FALSE(father.body->usesCloth);
  // No expectation follows: pausing, resetting and unpausing must simply pass when there is no
  // cloth component to reach.
  father.actions->PauseActor(PauseType::MenuPause);
  father.body->ResetActorCloth();
  father.actions->UnPauseActor();
}

TEST_F(ActorStepTest, WornHandcuffsFallJoinedToBothHands) {
  GiveBones(wife);
  auto* leftHand = wife.body->boneLeftHand->gameObject().AddComponent<engine::Rigidbody>();
  auto* rightHand = wife.body->boneRightHand->gameObject().AddComponent<engine::Rigidbody>();
  engine::GameObject* cuffsObject = engine::GameObject::Create("Handcuffs");
  cuffsObject->transform().SetParent(wife.body->boneSpine.get(), false);
  auto* cuffs = cuffsObject->AddComponent<Obj_Properties_Class>();
  auto* cuffsBody = cuffsObject->AddComponent<engine::Rigidbody>();
  // The state of worn cuffs: moved with the body, not by physics. The fall has to undo both
  // settings, and getting up has to restore them.
  cuffsBody->SetIsKinematic(true);
  cuffsBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  wife.body->currentHandcuffs = cuffs;

  // Lists the bodies the cuffs are joined to in component order, so the comparison checks the
  // number of joints as well as left before right.
  auto joinedHands = [&] {
    std::vector<engine::Rigidbody*> hands;
    for (auto* joint : cuffsObject->GetComponents<engine::FixedJoint>()) hands.push_back(joint->connectedBody.get());
    return hands;
  };
  // The second fall catches joints left over from the first: if cancelling did not take them away,
  // there would be four here instead of two.
  for (int fall = 0; fall < 2; ++fall) {
    wife.body->ragdoll->TriggerRagdollAction();
    EXPECT_FALSE(cuffsBody->isKinematic) << fall;
    EXPECT_EQ(cuffsBody->constraints, engine::RigidbodyConstraints::None) << fall;
    EXPECT_FLOAT_EQ(cuffsBody->mass, 2.0f);
    EXPECT_EQ(joinedHands(), (std::vector<engine::Rigidbody*>{leftHand, rightHand})) << "fall " << fall;
    wife.body->ragdoll->CancelRagdoll();
    EXPECT_TRUE(leftHand->isKinematic && rightHand->isKinematic) << "animated again";
    EXPECT_TRUE(cuffsBody->isKinematic);
    EXPECT_EQ(cuffsBody->constraints, engine::RigidbodyConstraints::FreezeAll) << "held on the body again";
  }
}

TEST_F(ActorStepTest, TheModelsEventsReachTheIntroHandTheGunAndTheActorsRoot) {
  GiveBones(wife);
  auto* relay = wife.animator->gameObject().GetComponent<Anim_Interactions>();
  hub->apartmentManager = engine::GameObject::Create("Apartment")->AddComponent<Apartment_Manager>();
  auto* revolver = engine::GameObject::Create("Revolver")->AddComponent<Obj_Properties_Class>();
  auto* knife = engine::GameObject::Create("Knife")->AddComponent<Obj_Properties_Class>();
  auto* copKnife = engine::GameObject::Create("KnifeCop")->AddComponent<Obj_Properties_Class>();
  hub->apartmentManager->objRevolver = revolver;
  hub->apartmentManager->objKnife = knife;
  wife.actions->activeAction->goToParentAction = std::make_shared<PlayerActionParent>();
  // The knife for the attack on the player comes from the action's parent, while the other two
  // objects come from the apartment manager. Giving the cop's knife its own object makes the two
  // sources distinguishable.
  wife.actions->activeAction->goToParentAction->selectedObject = &copKnife->transform();

  // Each intro takes its object into the right hand; another intro takes nothing.
  using I = PlayerTorsoIntroActionAnims;
  const std::pair<I, Obj_Properties_Class*> intros[] = {{I::Intro_TalkShoulderGrab, nullptr},
                                                        {I::Intro_KnifeAttack_Player, copKnife},
                                                        {I::Intro_KnifeAttackWife_Player, knife},
                                                        {I::Intro_SuicideNervous, revolver}};
  for (const auto& [intro, taken] : intros) {
    // Emptied before each intro, so an object taken in one round cannot pass for the result of the
    // next, above all for the one that takes nothing.
    wife.body->handRightSnappedObject = nullptr;
    // The event itself does not say which intro is running; the relay reads that from this
    // animator parameter.
    wife.animator->SetInteger("PlayerIntroActionAnims", static_cast<int>(intro));
    relay->AnimEventIntro(0);
    EXPECT_EQ(wife.body->handRightSnappedObject.get(), taken) << static_cast<int>(intro);
    if (taken) {
      EXPECT_EQ(taken->transform().parent(), wife.body->boneRightHand.get());
    }
  }

  // The fire: no gun in the action is said; a gun spends a bullet, none below
  // zero, and a block the shooter holds ends.
  {
    engine::LogCapture log;
    relay->FireGun();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FireGun(): Missing selectedObject (revolver)!"));
  }
  // A block is recorded on both sides, the shooter's actor and the victim's blocker, and firing
  // has to clear both or one of them would stay blocked.
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  wife.actions->currentBlockActionsActor = cop.transform();
  cop.actions->currentBlockActionsBlocker = wife.transform();
  wife.actions->activeAction->selectedObject = &revolver->transform();
  revolver->gunVariables.currentBullets = 1;
  relay->FireGun();
  EXPECT_EQ(revolver->gunVariables.currentBullets, 0);
  EXPECT_FALSE(wife.actions->currentBlockActionsActor);
  EXPECT_FALSE(cop.actions->currentBlockActionsBlocker);
  // From one bullet the first shot goes to 0, and the second must leave it there instead of
  // reaching -1.
  relay->FireGun();
  EXPECT_EQ(revolver->gunVariables.currentBullets, 0) << "an empty gun";

  // Set down at the actor's root: it stays on the marker where she stood.
  auto* present = engine::GameObject::Create("Present")->AddComponent<Obj_Properties_Class>();
  present->transform().SetParent(wife.body->boneLeftHand.get(), false);
  // This offset from the hand is what must survive the change of parent as a local position, now
  // measured from the marker.
  present->transform().SetLocalPosition({0.2f, 0.1f, 0});
  present->pickUpProperties.pickUpActionUser = wife.transform();
  wife.transform()->SetPositionAndRotation({1, 0, 2}, engine::Quaternion::Euler(0, 90, 0));
  engine::Transform* marker = wife.actions->goToMarker->goToTransform.get();
  ASSERT_NE(marker, nullptr);
  engine::GameObject* notAnObject = engine::GameObject::Create("Bare");
  // An object without the properties component is refused entirely: it gets no parent, and the
  // marker is not moved either.
  wife.actions->activeAction->selectedObject = &notAnObject->transform();
  relay->SnapToActorRoot();
  EXPECT_EQ(notAnObject->transform().parent(), nullptr) << "only an object is set down";
  EXPECT_NE(marker->position(), engine::Vector3(1, 0, 2));
  wife.actions->activeAction->selectedObject = &present->transform();
  // The marker is first brought to where the actor stands, then takes the present as its child
  // with the local offset unchanged, and the pick-up user is released.
  relay->SnapToActorRoot();
  EXPECT_EQ(present->transform().parent(), marker);
  EXPECT_FALSE(present->pickUpProperties.pickUpActionUser) << "no longer being picked up";
  EXPECT_EQ(marker->position(), engine::Vector3(1, 0, 2));
  EXPECT_EQ(present->transform().localPosition(), engine::Vector3(0.2f, 0.1f, 0));
  // The marker does not hang on the actor, so when she walks away the present stays at the
  // marker's spot.
  wife.transform()->SetPosition({-3, 0, 0});
  EXPECT_EQ(present->transform().position(), marker->TransformPoint({0.2f, 0.1f, 0})) << "left behind";
}

}  // namespace
}  // namespace animtest
