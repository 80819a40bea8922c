// Foot planting: the IK set-up on a real actor model, the fixed step's
// planting requests, and the after-animation machine of each foot driven
// frame by frame with hand-written clip records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "IKRigFixture.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "animation/IKController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/rendering/RenderingComponentTypes.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/time/Time.h"
#include "story/Story_Player.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;
using Status = FootIKProperties::Status;
using Ref = FootIKProperties::TargetFootRef;
using engine::Vector3;

constexpr const char* kWalkRun = "Base Layer.Locomotion.Walk.WalkRun";
constexpr const char* kIdle = "Base Layer.Idle";
// The weight test runs this state with the Mirror bool false and still expects the left and right
// curves swapped, so mirroring can come from the state as well as from the parameter.
constexpr const char* kTurnMirrored = "Base Layer.Locomotion.TurnOnSpot.TurnSpot_Left_90";

// Adds nothing to IKRigTest; the derived type gives these tests their own suite name. gtest
// constructs a new fixture object for each TEST_F, so fixture members changed in one test don't
// reach the next. Statics do, which is why a test that writes them has to leave them at their
// usual values.
class FootPlantingTest : public IKRigTest {};

TEST_F(FootPlantingTest, TheSetUpDetachesTheTargetsBuildsTheSolverAndForcesTheFeetToIdle) {
  // Once more, to read the feet as the set-up leaves them.
  ik->InitializeIKController();
  // Pairs the name each target must carry with the field that must hold it. A target stored in the
  // wrong field, say the left foot in rightFoot, then fails on its name although both pointers are
  // set.
  const struct {
    const char* name;
    engine::Transform* field;
  } targets[] = {{"Player_IK_RightFoot", ik->actorIKTargets.rightFoot.get()},
                 {"Player_IK_LeftFoot", ik->actorIKTargets.leftFoot.get()},
                 {"Player_IK_Head", ik->actorIKTargets.head.get()},
                 {"Player_IK_RightHand", ik->actorIKTargets.rightHand.get()}};
  for (const auto& t : targets) {
    SCOPED_TRACE(t.name);
    ASSERT_NE(t.field, nullptr);
    EXPECT_EQ(t.field->gameObject().name(), t.name);
    EXPECT_EQ(t.field->parent(), nullptr);
  }

  const engine::FullBodyIKSolver& solver = *ik->fullBodyIK;
  EXPECT_EQ(&solver.gameObject(), player.body->actorModel.get());
  EXPECT_TRUE(solver.references.isFilled());
  EXPECT_EQ(solver.solver.iterations, 2);
  // With no pull the leg chains don't drag the body towards a foot target. The effector targets
  // below are null as well, so the feet are steered through each effector's position and
  // positionWeight, which is what the later tests read and write.
  EXPECT_EQ(solver.solver.leftLegChain.pull, 0.f);
  EXPECT_EQ(solver.solver.rightLegChain.pull, 0.f);
  EXPECT_FALSE(solver.solver.fixTransforms);
  EXPECT_EQ(solver.solver.leftFootEffector.target.get(), nullptr);
  EXPECT_EQ(solver.solver.rightFootEffector.target.get(), nullptr);

  // One body checks both feet; isLeft comes from comparing addresses and picks the expected side
  // in each ternary. A set-up that wires a left reference into the right foot therefore fails
  // under the matching trace.
  for (FootIKProperties* foot : {&ik->leftFootIK, &ik->rightFootIK}) {
    const bool isLeft = foot == &ik->leftFootIK;
    SCOPED_TRACE(isLeft ? "left" : "right");
    EXPECT_EQ(foot->parentActor, Manager::Actors::Player);
    EXPECT_EQ(foot->footWeightParameter, isLeft ? "leftFootWeight" : "rightFootWeight");
    EXPECT_EQ(foot->footBoneRef.get(), isLeft ? player.body->boneLeftFoot.get() : player.body->boneRightFoot.get());
    EXPECT_EQ(foot->actorFootIdleRef.get(),
              isLeft ? player.body->finalIKLeftFootIdleRef.get() : player.body->finalIKRightFootIdleRef.get());
    EXPECT_EQ(foot->goToMarkerFootIdleRef.get(), isLeft ? player.actions->goToMarker->leftFootIdleRef.get()
                                                        : player.actions->goToMarker->rightFootIdleRef.get());
    EXPECT_EQ(foot->footIKTarget.get(), isLeft ? ik->actorIKTargets.leftFoot.get() : ik->actorIKTargets.rightFoot.get());
    EXPECT_EQ(foot->audioInstance, player.body->instancePlayerFootsteps);
    EXPECT_EQ(foot->maskFootsteps, hub->maskFootsteps);
    // Two layers of state start out differently. The fixed step's side is already planted on the
    // idle reference with full weight, while the after-animation side is Free with an effector
    // weight of 0, so the feet aren't pulled anywhere until that weight rises.
    EXPECT_TRUE(foot->footIsPlanted);
    EXPECT_EQ(foot->targetFootRef, Ref::Idle);
    EXPECT_EQ(foot->finalFootWeight, 1.f);
    EXPECT_EQ(foot->status, Status::Free);
    ASSERT_NE(foot->selectedEffector, nullptr);
    EXPECT_EQ(foot->selectedEffector->positionWeight, 0.f);
    EXPECT_EQ(foot->selectedEffector->position, foot->actorFootIdleRef->position());
  }
  EXPECT_TRUE(ik->enableFootIK && ik->enableHandIK && ik->enableHeadIK);
  // The lookup by name waits for one frame, so that a destruction put off to the end of the frame
  // has taken effect. The head target is then read again to show that it didn't go down with its
  // former parent.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Final_IK_Targets"), nullptr) << "the template's instance is destroyed";
  EXPECT_NE(ik->actorIKTargets.head.get(), nullptr) << "the detached targets stay";
}

TEST_F(FootPlantingTest, TheSetUpLogsAMissingTemplateAndAModelWithoutBones) {
  // The capture has to exist before InitializeIKController runs, because both errors are logged
  // during that call.
  engine::LogCapture log;
  hub->finalIKTargetsPrefab = "Prefabs/Actors/NoSuchTargets";
  // A child of the player that has an Animator but no biped bones. Both expected messages name
  // ACTOR_PLAYER, although the controller sits on this bare object and not on the player's model.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->transform().SetParent(player.transform());
  bare->AddComponent<engine::Animator>();
  auto* other = bare->AddComponent<IKController>();
  other->InitializeIKController();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ACTOR_PLAYER: the template Prefabs/Actors/NoSuchTargets was not found!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InitializeIKController(ACTOR_PLAYER) ERROR: the model has no biped bones!"));
  // The null effector is the state the next three calls must cope with: they have to return
  // without touching it, and a dereference there would end the test run.
  EXPECT_EQ(other->leftFootIK.selectedEffector, nullptr);
  // Without a solver every step passes over the feet.
  other->FootIKTracking_FixedUpdate();
  other->FootIKTracking_LateUpdate();
  other->ForceFootIKToIdlePos();
  EXPECT_TRUE(other->leftFootIK.footIsPlanted);
}

// FootManager acts on crossings of 0.1 in the weight's size, with both comparisons strict. A
// planted foot lifts below 0.1 and an unplanted one plants above it, so exactly 0.1 changes
// neither. On planting, the sign and the marker flag choose the reference: 0.5 with the flag gives
// GoToMarker at 0.5, while -0.5 gives FootBone, also at 0.5. Without apply the foot is aimed at
// its bone with weight 0, yet it may still count as planted.
TEST_F(FootPlantingTest, TheFixedStepPlantsAndUnplantsByTheWeightsEdges) {
  const struct {
    bool planted;
    float weight;
    bool apply, goToMarker;
    bool plantedAfter;
    Ref ref;
    float final;
  } cases[] = {
      {true, 0.05f, true, false, false, Ref::FootBone, 0.f},   // lifted inside ±0.1
      {true, -0.05f, true, false, false, Ref::FootBone, 0.f},
      {true, 0.1f, true, false, true, Ref::Idle, 0.7f},        // 0.1 keeps a planted foot
      {true, 0.5f, false, false, true, Ref::FootBone, 0.f},    // no apply: back on the bone
      {false, 0.1f, true, false, false, Ref::Idle, 0.7f},      // 0.1 keeps an unplanted one too
      {false, -0.1f, true, false, false, Ref::Idle, 0.7f},
      {false, 0.11f, true, false, true, Ref::Idle, 0.11f},
      {false, 0.5f, true, true, true, Ref::GoToMarker, 0.5f},
      {false, -0.5f, true, true, true, Ref::FootBone, 0.5f},   // negative: the bone, by its size
      {false, 0.5f, false, true, true, Ref::FootBone, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.planted << " " << c.weight << " " << c.apply << " " << c.goToMarker);
    left->footIsPlanted = c.planted;
    // Idle and 0.7 are seeded as markers of an untouched foot. No case passes a weight of 0.7, so
    // a final weight of 0.7 in the table means that the call left the reference and the weight as
    // they were.
    left->targetFootRef = Ref::Idle;
    left->finalFootWeight = 0.7f;
    ik->FootManager(*left, c.apply, c.weight, c.goToMarker);
    // The raw weight is stored with its sign in every case, even where no edge is crossed or where
    // the final weight becomes its absolute value.
    EXPECT_EQ(left->animationFootWeight, c.weight);
    EXPECT_EQ(left->footIsPlanted, c.plantedAfter);
    EXPECT_EQ(left->targetFootRef, c.ref);
    EXPECT_FLOAT_EQ(left->finalFootWeight, c.final);
  }
}

TEST_F(FootPlantingTest, WeightedIdlesGiveBothFeetFullWeightAndMirroringSwapsTheCurves) {
  Rest(player, kIdle);
  // The left curve says 0.3, yet 1 is expected for both feet: in this idle the weights don't come
  // from the animator's parameters.
  player.animator->SetFloat("leftFootWeight", 0.3f);
  ik->FootIKTracking_FixedUpdate();
  EXPECT_EQ(ik->finalLeftFootWeight, 1.f);
  EXPECT_EQ(ik->finalRightFootWeight, 1.f);

  // The two curve values differ, so a swap shows up: left 0.7 and right 0.2 must come out as 0.2
  // and 0.7 once mirrored. The last row keeps the bool false and gets the same swap from the state
  // alone.
  const struct {
    const char* state;
    bool mirrorBool;
    float left, right;
  } cases[] = {{kWalkRun, false, 0.7f, 0.2f}, {kWalkRun, true, 0.2f, 0.7f}, {kTurnMirrored, false, 0.2f, 0.7f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.mirrorBool);
    Rest(player, c.state);
    player.animator->SetBool("Mirror", c.mirrorBool);
    player.animator->SetFloat("leftFootWeight", 0.7f);
    player.animator->SetFloat("rightFootWeight", 0.2f);
    ik->FootIKTracking_FixedUpdate();
    EXPECT_FLOAT_EQ(ik->finalLeftFootWeight, c.left);
    EXPECT_FLOAT_EQ(ik->finalRightFootWeight, c.right);
  }
}

// Each case first restores every condition to its good value and then spoils just one, so a
// failure points at that condition. The idle gives weight 1 and both feet start unplanted, so the
// planting edge is crossed each time. The foot counts as planted even where aiming is refused;
// what changes is the reference, which becomes FootBone, and the weight, which becomes 0.
TEST_F(FootPlantingTest, FeetAreAimedOnlyWhileTheContentIsActiveInNormalTimeUnlockedAndIdleOrWalking) {
  engine::GameObject* lockParent = engine::GameObject::Create("Lock");
  const struct {
    const char* name;
    std::function<void()> spoil;
    Ref expected;
  } cases[] = {
      {"idle", [] {}, Ref::Idle},
      {"walking", [&] { Doing(player, S::GoingTo); }, Ref::Idle},
      {"content inactive", [&] { player.content->isActive = false; }, Ref::FootBone},
      {"fast time", [] { engine::Time::SetTimeScale(1.5f); }, Ref::FootBone},
      {"locked", [&] { player.actions->currentLockParent = &lockParent->transform(); }, Ref::FootBone},
      {"using a door", [&] { Doing(player, S::UsingDoor); }, Ref::FootBone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rest(player, kIdle);  // weighted: both weights 1
    Doing(player, S::Idle);
    // These resets have to come before spoil(), or they would undo it. They also clear what the
    // previous case left behind, such as the time scale of 1.5 before the locked case.
    player.content->isActive = true;
    engine::Time::SetTimeScale(1.0f);
    player.actions->currentLockParent = nullptr;
    c.spoil();
    // Both feet are cleared, not just the left one, because a foot still planted on its idle
    // reference holds the go-to-marker flag down and FootManager acts on the change from unplanted
    // to planted.
    left->footIsPlanted = ik->rightFootIK.footIsPlanted = false;
    ik->FootIKTracking_FixedUpdate();
    EXPECT_TRUE(left->footIsPlanted);
    EXPECT_EQ(left->targetFootRef, c.expected);
    EXPECT_EQ(left->finalFootWeight, c.expected == Ref::Idle ? 1.f : 0.f);
  }
}

TEST_F(FootPlantingTest, TheGoToMarkerFlagFollowsTheActionAndYieldsToAFootPlantedOnItsIdle) {
  using G = GoToActionSteps;
  // The rows show which field decides. Looking and aligning need nothing more, standing up depends
  // on the animation, and going depends on the step or on the pair of both: GoToTurnOnSpot sets
  // the flag at Start but not at MoveAgent, while StoppingAgent and EndGoTo set it without any
  // animation.
  const struct {
    S action;
    A anim;
    G step;
    bool expected;
  } cases[] = {
      {S::LookingAtTarget, A::None, G::None, true},
      {S::AligningToTarget, A::None, G::None, true},
      {S::StandingUp, A::StandUpLayingLeft, G::None, true},
      {S::StandingUp, A::StandUpLayingRight, G::None, true},
      {S::StandingUp, A::None, G::None, false},
      {S::GoingTo, A::None, G::StoppingAgent, true},
      {S::GoingTo, A::None, G::EndGoTo, true},
      {S::GoingTo, A::None, G::MoveAgent, false},
      {S::GoingTo, A::None, G::Start, false},
      {S::GoingTo, A::SideStepAndTurn, G::Start, true},
      {S::GoingTo, A::SideStepAndTurn_LockActor, G::Start, true},
      {S::GoingTo, A::SideStepAndTurn_IsLocked, G::Start, true},
      {S::GoingTo, A::GoToTurnOnSpot, G::Start, true},
      {S::GoingTo, A::GoToTurnOnSpot_LockActor, G::Start, true},
      {S::GoingTo, A::GoToTurnOnSpot_IsLocked, G::Start, true},
      {S::GoingTo, A::GoToTurnOnSpot, G::MoveAgent, false},
      {S::Idle, A::None, G::None, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.action) << " " << static_cast<int>(c.anim) << " "
                                    << static_cast<int>(c.step));
    Doing(player, c.action, c.anim);
    player.actions->activeActionInteraction.activeGoToActionStep = c.step;
    // With both feet unplanted the result depends on the action alone. The right foot is then
    // planted on Idle, which must force false even in the rows that expect true, and finally on
    // GoToMarker, which must give the row's own answer back.
    left->footIsPlanted = ik->rightFootIK.footIsPlanted = false;
    EXPECT_EQ(ik->CalcGoToMarkerFlag(), c.expected);
    ik->rightFootIK.footIsPlanted = true;
    ik->rightFootIK.targetFootRef = Ref::Idle;
    EXPECT_FALSE(ik->CalcGoToMarkerFlag());
    ik->rightFootIK.targetFootRef = Ref::GoToMarker;
    EXPECT_EQ(ik->CalcGoToMarkerFlag(), c.expected);
  }
}

TEST_F(FootPlantingTest, AWalkingFootPlantsHoldsUnderTheLimitAndIsFreedAtIt) {
  Rest(player, kWalkRun);
  ClipRecord(true, true);
  Walking();
  // The foot must start Free for the first Late() to be a status change, since that change is what
  // records the time, the plant position and the blend offset checked below.
  left->status = Status::Free;
  const Vector3 start = leftBone->position();
  const Vector3 before = effector().position;
  Late();
  EXPECT_EQ(left->status, Status::Planted);
  EXPECT_FLOAT_EQ(left->lastStatusChangeTime, ik->ikTime);
  EXPECT_EQ(left->plantPosition, start);
  // The offset runs from the new plant point to where the effector was, so plant plus offset
  // equals the old position at the moment of planting. Fading the offset to zero then slides the
  // effector onto the plant without a jump.
  EXPECT_EQ(left->blendOffset, before - start);
  // The jump from where the effector was fades by (1 - x)^4 over 0.2 s.
  for (float x : {0.25f, 0.5f, 0.75f, 1.f, 1.25f}) {
    SCOPED_TRACE(x);
    // Each Late() adds 0.05 s, a quarter of the blend, so x grows by 0.25 per pass. The first pass
    // keeps 0.75^4, about 0.32 of the offset, and the second 0.5^4, about 0.06. At x = 1.25 the
    // clamp matters: without it the even power would bring back a little of the offset.
    const float f = std::pow(std::max(0.f, 1.f - x), 4.f);
    Late();
    Vector3 expected = start + left->blendOffset * f;
    // The offset fades in x and z only; the height is taken from the bone, which stands at start.y
    // until the loop further down moves it.
    expected.y = start.y;
    EXPECT_NEAR(effector().position.x, expected.x, 1e-5f);
    EXPECT_NEAR(effector().position.z, expected.z, 1e-5f);
    EXPECT_NEAR(effector().position.y, start.y, 1e-6f);
  }
  // The bone moves on under the planted foot: only the horizontal stays.
  const struct {
    float away, lift;
    Status expected;
  } steps[] = {{0.25f, 0.05f, Status::Planted}, {0.359f, 0.f, Status::Planted}, {0.36f, 0.f, Status::Free}};
  // Declared outside the loop because the checks after it need the effector's position from just
  // before the freeing frame.
  Vector3 held;
  for (const auto& st : steps) {
    SCOPED_TRACE(st.away);
    // Distances are measured from the original plant point, not from the previous step. At 0.359
    // the foot still holds and at 0.36 it is freed, so the limit itself belongs to the freed side.
    leftBone->SetPosition({start.x, start.y + st.lift, start.z + st.away});
    held = effector().position;
    Late();
    EXPECT_EQ(left->status, st.expected);
    EXPECT_NEAR(effector().position.y, leftBone->position().y, 1e-6f) << "the height follows the animation";
    if (st.expected == Status::Planted) {
      EXPECT_NEAR(Horizontal(effector().position, start), 0.f, 1e-5f);
    }
  }
  EXPECT_FLOAT_EQ(left->lastStatusChangeTime, ik->ikTime);
  // Freeing uses the same blend with the bone as the new goal. The effector stood at the plant and
  // the bone is 0.36 further along z, so the offset is about -0.36 there, and bone plus offset
  // lands on the held position in this first frame.
  EXPECT_LT((left->blendOffset - (held - leftBone->position())).magnitude(), 1e-5f);
  EXPECT_LT((effector().position - held).magnitude(), 1e-5f) << "freed without a jump";
}

TEST_F(FootPlantingTest, AFootLiftedByTheClipIsFreedAndAFreeFootWaitsAfterAnInterrupt) {
  Rest(player, kWalkRun);
  ClipRecord(false, false);
  Walking();
  Late();
  EXPECT_EQ(left->status, Status::Free);
  ClipRecord(true, true);
  left->lastInterruptTime = ik->ikTime + 0.05f - 0.3f;  // the next frame is 0.3 s after it
  Late();
  EXPECT_EQ(left->status, Status::Free);
  // This frame adds another 0.05 s and brings the time since the interrupt to 0.35 s. The wait
  // ends at 0.32 s, so 0.30 s was still too early and this is the first frame that can plant.
  Late();
  EXPECT_EQ(left->status, Status::Planted) << "0.32 s after the interrupt";
  ClipRecord(false, false);
  Late();
  EXPECT_EQ(left->status, Status::Free);
}

TEST_F(FootPlantingTest, TheWeightRisesWalkingAndFallsStandingCriticallyDamped) {
  Rest(player, kWalkRun);
  ClipRecord(false, false);
  Walking();
  float last = 0.f;
  for (int i = 1; i <= 12; ++i) {
    Late();
    // Critical damping rises towards 1 without passing it, so each frame must be strictly higher
    // than the last while the upper bound of 1 still holds.
    EXPECT_GT(effector().positionWeight, last);
    EXPECT_LE(effector().positionWeight, 1.f);
    last = effector().positionWeight;
  }
  EXPECT_GT(last, 0.95f);
  ik->debugDisableNewFootIK = true;
  Late();
  EXPECT_LT(effector().positionWeight, last) << "debug switch: towards 0 even walking";
  ik->debugDisableNewFootIK = false;
  effector().positionWeight = 1.f;
  // derivWeight is the speed the damping carries from frame to frame. Clearing it along with
  // setting the weight to 1 starts the fall from rest, so the bounds below don't depend on the
  // rise or on the frame with the debug switch.
  left->derivWeight = 0.f;
  Doing(player, S::Idle);
  for (int i = 1; i <= 4; ++i) Late();  // 0.2 s
  EXPECT_LT(effector().positionWeight, 0.45f);
  for (int i = 1; i <= 8; ++i) Late();
  EXPECT_LT(effector().positionWeight, 0.03f);
  EXPECT_EQ(left->status, Status::Disabled) << "below 0.03 the feet follow their idle references";
  EXPECT_EQ(left->plantPosition, left->actorFootIdleRef->position());
}

TEST_F(FootPlantingTest, TheFinalStepLerpsOntoTheMarkerOrTheMatchsEndPose) {
  // A bent knee leaves the leg room to reach the step's end (each animator
  // step puts the authored pose back).
  auto bend = [&] {
    leftBone->parent()->parent()->SetLocalRotation(engine::Quaternion::Euler(-60, 0, 0));
    leftBone->parent()->SetLocalRotation(engine::Quaternion::Euler(120, 0, 0));
  };
  // The marker is moved before the table is built, because the expected destinations are computed
  // once from these positions and from the foot reference's local offset.
  engine::Transform* marker = player.actions->goToMarker->goToTransform.get();
  marker->SetPosition({0.1f, 0, 0.2f});
  const engine::Quaternion facing = engine::Quaternion::Euler(0, 90, 0);
  // Without a match the foot goes to the marker position plus the local foot offset. With an
  // active match it goes to the match's endPos plus that offset turned by endRotation. The 90
  // degree turn and the separate end point make a mix-up of the two sources, or a rotation left
  // out, visible in the destination.
  const struct {
    const char* name;
    bool match;
    Vector3 destination;
  } cases[] = {
      // the marker's foot reference, turned by the actor's idle frame (unturned)
      {"marker", false, Vector3{0.1f, 0, 0.2f} + left->goToMarkerFootIdleRef->localPosition()},
      {"match", true, Vector3{-0.2f, 0, 0.15f} + facing * left->goToMarkerFootIdleRef->localPosition()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rest(player, kWalkRun, 0.5f);  // half way through its last step
    bend();
    ClipRecord(false, false);
    ik->stopCount = 1;
    Doing(player, S::GoingTo);
    player.actions->activeActionInteraction.activeGoToActionStep = GoToActionSteps::StoppingAgent;
    auto& m = player.match->matchTargetRequest;
    m.activeMatchTargetRequest = c.match;
    m.endPos = {-0.2f, 0, 0.15f};
    m.endRotation = facing;
    m.interpolationDuration = 1.f;
    // The match is half done and stays active. Its timer happens to equal the clip's 0.5, but the
    // later step to 0.8 is made by changing the clip's time alone, so the foot's progress follows
    // the clip.
    m.currentLerpTime = 0.5f;
    left->status = Status::Free;
    effector().positionWeight = 1.f;
    // The lerp starts at the bone's position on entry, so b is read after bend() and before the
    // first Late(). The second stage below still measures from this same point.
    const Vector3 b = leftBone->position();
    const Vector3 before = effector().position;
    Late();
    ASSERT_EQ(left->status, Status::FinalStep);
    EXPECT_LT((left->savedDestinationPosition - c.destination).magnitude(), 1e-5f);
    const Vector3 halfway = Vector3::Lerp(b, c.destination, 0.5f);  // smoothstep(0.5) = 0.5
    EXPECT_LT((left->plantPosition - halfway).magnitude(), 1e-5f);
    EXPECT_NEAR(effector().position.x, before.x, 1e-5f) << "no jump on entering the step";
    // Together with the entering frame these cover the 0.2 s blend, so the entry offset has faded
    // out and the effector sits on the plant position itself.
    for (int i = 0; i < 4; ++i) Late();
    EXPECT_NEAR(effector().position.x, halfway.x, 1e-5f);
    EXPECT_NEAR(effector().position.z, halfway.z, 1e-5f);
    Rest(player, kWalkRun, 0.8f);
    bend();
    Late();
    // The same smoothstep, x * x * (3 - 2x), at x = 0.8 gives 0.64 * 1.4 = 0.896, so the foot has
    // covered nearly nine tenths of the way from b to the destination.
    const Vector3 further = Vector3::Lerp(b, c.destination, 0.8f * 0.8f * (3.f - 1.6f));
    EXPECT_NEAR(effector().position.x, further.x, 1e-5f);
    EXPECT_NEAR(effector().position.z, further.z, 1e-5f);
  }
}

TEST_F(FootPlantingTest, ThePlayerHeadingOffAgainFreesTheStepAndHoldsTheNextOneBack) {
  Rest(player, kWalkRun, 0.5f);
  ClipRecord(false, false);
  ik->stopCount = 1;
  Doing(player, S::GoingTo);
  player.actions->activeActionInteraction.activeGoToActionStep = GoToActionSteps::StoppingAgent;
  effector().positionWeight = 1.f;
  Late();
  ASSERT_EQ(left->status, Status::FinalStep);

  // A walk followed by another action in the queue is what breaks off the final step here. Cutting
  // the queue back to the walk alone, further down, removes that cause and leaves just the waiting
  // time to hold the next step back.
  player.actions->globalActions = {std::make_shared<PlayerAction>(ActionID::GoToWaypointAction),
                                   std::make_shared<PlayerAction>(ActionID::PickUpObjectAction)};
  const Vector3 held = effector().position;
  Late();
  EXPECT_EQ(left->status, Status::Free);
  EXPECT_FLOAT_EQ(left->lastInterruptTime, ik->ikTime);
  EXPECT_LT((effector().position - held).magnitude(), 1e-5f);
  const float interrupted = ik->ikTime;

  player.actions->globalActions.resize(1);
  // The condition looks one frame ahead and runs while that frame would still fall short of 0.32
  // s. With frames of 0.05 s it passes at 0.05 up to 0.30, six frames, and the Late() after it
  // lands at 0.35. The slack of 1e-4 absorbs rounding in the summed time.
  while (ik->ikTime + 0.05f - interrupted < 0.32f - 1e-4f) {
    Late();
    EXPECT_EQ(left->status, Status::Free) << ik->ikTime - interrupted;
  }
  Late();
  EXPECT_EQ(left->status, Status::FinalStep) << "0.32 s on";

  // One queued walk alone is no change of mind; nor is anyone else's queue.
  player.actions->globalActions = {std::make_shared<PlayerAction>(ActionID::GoToAction)};
  Late();
  EXPECT_EQ(left->status, Status::FinalStep);
}

TEST_F(FootPlantingTest, ASettlingFootStaysNearItsGoalOrMovesOntoIt) {
  const Vector3 idle = left->actorFootIdleRef->position();
  // Nearness is judged on the horizontal distance: 0.06 away stays put although it is also 0.2
  // higher, while 0.07 moves to the goal. After a final step the goal is the saved destination and
  // not the idle reference, and the third row stands 0.1 from it, so it moves too.
  const struct {
    const char* name;
    Status from;
    Vector3 effectorAt;
    bool staysPut;
  } cases[] = {
      {"near the idle reference", Status::Planted, idle + Vector3{0.06f, 0.2f, 0.f}, true},
      {"far from it", Status::Planted, idle + Vector3{0.f, 0.f, 0.07f}, false},
      {"after the final step", Status::FinalStep, Vector3{1, 0, 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stop hands over to the idle.
    Rest(player, kWalkRun);
    player.animator->CrossFadeInFixedTime(kIdle, 0.5f, 0);
    // A short update lets the cross-fade begin, so that the walk is still the current state and
    // the idle is the next one. The assertion after it guards this, since the case is about
    // settling during the hand-over.
    player.animator->Update(0.01f);
    ASSERT_EQ(player.animator->GetNextAnimatorStateInfo(0).fullPathHash, Hash(kIdle));
    Doing(player, S::Idle);
    left->status = c.from;
    left->savedDestinationPosition = {1.1f, 0.f, 1.f};
    effector().position = c.effectorAt;
    // Standing makes the weight fall, and below 0.03 the foot would become Disabled. Starting at 1
    // keeps it well above that for both frames.
    effector().positionWeight = 1.f;
    Late();
    EXPECT_EQ(left->status, Status::PlantedIdle);
    const Vector3 goal = c.from == Status::FinalStep ? left->savedDestinationPosition : idle;
    EXPECT_EQ(left->plantPosition, c.staysPut ? c.effectorAt : goal);
    EXPECT_EQ(left->plantDirection, left->actorFootIdleRef->rotation() * ik->localToeFwd);
    // Settled and still facing the idle reference's way: it keeps its spot.
    const Vector3 plant = left->plantPosition;
    const float changed = left->lastStatusChangeTime;
    // A second frame must change neither the plant nor the time of the last change. Settling again
    // each frame would restart the blend each time.
    Late();
    EXPECT_EQ(left->plantPosition, plant);
    EXPECT_EQ(left->lastStatusChangeTime, changed);
  }
}

TEST_F(FootPlantingTest, AnOverstretchedTargetIsPulledOntoTheLegsReachFromTheHip) {
  Rest(player, kIdle);
  ClipRecord(false, false);
  Doing(player, S::Idle);
  effector().positionWeight = 0.f;  // standing: the feet follow the idle references
  // Two metres sideways is far beyond the leg, so the reach limit has to act. The five frames that
  // follow let any blend offset fade before the distance is measured.
  left->actorFootIdleRef->SetPosition(left->actorFootIdleRef->position() + Vector3{2.f, 0.f, 0.f});
  for (int i = 0; i < 5; ++i) Late();
  ASSERT_EQ(left->status, Status::Disabled);
  const engine::Transform* knee = leftBone->parent();
  const engine::Transform* hip = knee->parent();
  // The reach is thigh plus shin with one per cent on top: two bones of 0.4 each would allow 0.808
  // from the hip. It is measured on the posed bones, so it follows the size of the model.
  const float reach = 1.01f * (Vector3::Distance(leftBone->position(), knee->position()) +
                               Vector3::Distance(knee->position(), hip->position()));
  EXPECT_NEAR(Vector3::Distance(effector().position, hip->position()), reach, 1e-4f);
  Vector3 wanted = left->actorFootIdleRef->position();
  // The target takes its height from the foot bone and not from the idle reference. The small
  // angle then shows that the effector was shortened along the line from the hip to that target,
  // not moved to some other point at the right distance.
  wanted.y = leftBone->position().y;
  EXPECT_NEAR(Vector3::Angle(effector().position - hip->position(), wanted - hip->position()), 0.f, 0.05f);
}

TEST_F(FootPlantingTest, AfterARestartTheFeetFollowTheirIdleReferencesForAMoment) {
  auto* story = engine::GameObject::Create("Story")->AddComponent<Story_Player>();
  story->isRestarting = std::make_shared<ActorProperty>("isRestarting");
  hub->storyPlayer = story;
  Rest(player, kIdle);
  ClipRecord(true, true);
  Doing(player, S::Idle);
  // A weight of 0.5 is far above 0.03 and the clip record holds both feet, so Disabled can here
  // come only from the restart. The weight is set again further down because it falls while
  // standing and would otherwise blur the cause.
  effector().positionWeight = 0.5f;
  story->isRestarting->state = true;
  Late();
  EXPECT_EQ(left->status, Status::Disabled);
  EXPECT_EQ(left->plantPosition, left->actorFootIdleRef->position());
  EXPECT_FLOAT_EQ(left->lastRestartTime, ik->ikTime);
  story->isRestarting->state = false;
  effector().positionWeight = 0.5f;
  Late();
  Late();
  Late();
  EXPECT_EQ(left->status, Status::Disabled) << "0.15 s after the restart";
  effector().positionWeight = 0.5f;
  // The fourth frame after the flag was last seen set, 4 * 0.05 = 0.2 s, ends the pause. The foot
  // is then planted at once, as the clip record asks.
  Late();
  EXPECT_EQ(left->status, Status::Planted) << "0.2 s on the machine runs again";
}

TEST_F(FootPlantingTest, NothingMovesWhileTheWorldIsPausedOrFootIKIsOff) {
  Rest(player, kWalkRun);
  ClipRecord(true, true);
  Walking();
  for (const char* why : {"paused", "foot IK off"}) {
    SCOPED_TRACE(why);
    world->worldIsPaused = std::string(why) == "paused";
    // Foot IK is on exactly when the world is paused, so each pass has a single reason to stand
    // still. The clock has to stop too, as blends and waiting times are measured against ikTime
    // and would otherwise run on during the pause.
    ik->enableFootIK = world->worldIsPaused;
    const float time = ik->ikTime;
    const Vector3 position = effector().position;
    Late();
    EXPECT_EQ(ik->ikTime, time);
    EXPECT_EQ(effector().position, position);
    EXPECT_EQ(effector().positionWeight, 0.f);
  }
  world->worldIsPaused = false;
  ik->enableFootIK = true;
  Late();
  // The same set-up moves the weight once both switches are back, which shows that the zeros above
  // came from the switches and not from a rig at rest.
  EXPECT_GT(effector().positionWeight, 0.f);
}

TEST_F(FootPlantingTest, TheRunningGamePlantsTheFeetAfterAnimationAndTheSolverHoldsTheBone) {
  // Driven by the frames themselves; the executor stays out of the way.
  player.actions->SetEnabled(false);
  ik->SetEnabled(true);
  ik->fullBodyIK->SetEnabled(true);
  Rest(player, kWalkRun);
  ClipRecord(true, true);
  Walking();
  player.animator->SetSpeed(0.f);  // the clip's root motion stays out of it: the body moves by hand
  Frames(12);
  EXPECT_GT(effector().positionWeight, 0.9f);
  ASSERT_EQ(left->status, Status::Planted);
  // Read before the body moves, so the comparison is with the old spot and not with one planted
  // anew after the move.
  const Vector3 plant = left->plantPosition;
  // The body goes on; the planted foot is put back where it stands that same frame.
  player.transform()->SetPosition(player.transform()->position() + Vector3{0.1f, 0.f, 0.f});
  Frames(1);
  EXPECT_EQ(left->status, Status::Planted);
  // This reads the bone after solving, not the effector. The body moved 0.1, so a leg that wasn't
  // solved would carry the foot about that far, well over the 0.015 allowed here.
  EXPECT_LT(Horizontal(leftBone->position(), plant), 0.015f);
}

TEST_F(FootPlantingTest, AMirroredClipSwapsTheFeetsDataAndSomeGoesAreNoWalk) {
  constexpr const char* kWideTurn = "Base Layer.Locomotion.TurnOnSpot.TurnSpot_Right_180";
  const struct {
    const char* name;
    const char* state;
    bool mirror;
    SceneType scene;
    Manager::Actors actor;
    bool walking;
    Status left, right;
  } cases[] = {
      {"a walk", kWalkRun, false, SceneType::Apartment, Manager::Actors::Player, true, Status::Planted, Status::Free},
      {"a mirrored walk", kWalkRun, true, SceneType::Apartment, Manager::Actors::Player, true, Status::Free, Status::Planted},
      {"in the office", kWalkRun, false, SceneType::Office, Manager::Actors::Player, false, Status::Disabled, Status::Disabled},
      {"his wide turn", kWideTurn, false, SceneType::Apartment, Manager::Actors::Player, true, Status::Planted, Status::Free},
      {"her wide turn", kWideTurn, false, SceneType::Apartment, Manager::Actors::Wife, false, Status::Disabled, Status::Disabled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rest(player, c.state);
    player.animator->SetBool("Mirror", c.mirror);
    // Recording just one foot as held makes the mirrored row readable: the same record must plant
    // the right foot there and leave the left one Free.
    ClipRecord(true, false);  // the clip holds its left foot
    ToolsScenes::activeSceneType = c.scene;
    player.body->actor = c.actor;
    Walking();
    for (FootIKProperties* foot : {left, &ik->rightFootIK}) {
      foot->status = Status::Free;
      // Starting from weight 0 and speed 0, one frame tells the two kinds of going apart. A walk
      // lifts the weight above 0, while a go that doesn't count as one leaves it at 0, below 0.03,
      // and both feet become Disabled.
      foot->selectedEffector->positionWeight = 0.f;
      foot->derivWeight = 0.f;
    }
    Late();
    EXPECT_EQ(left->status, c.left);
    EXPECT_EQ(ik->rightFootIK.status, c.right);
    EXPECT_EQ(effector().positionWeight > 0.f, c.walking);
  }
  player.body->actor = Manager::Actors::Player;
}

TEST_F(FootPlantingTest, AFootstepNamesTheFloorsSurfaceAndPlaysAtTheFootEitherWay) {
  testsupport::ReadyAudio(*runtime);
  left->audioInstance = ToolsAudio::CreateAudioEventInstance(ToolsAudio::eventFootsteps, AudioObjecType::Footsteps);
  constexpr int kFloorLayer = 20;
  // The floor gets a layer and the mask is narrowed to it, so colliders on other layers can't
  // answer in place of the floor built for the case.
  left->maskFootsteps = 1 << kFloorLayer;
  const Vector3 foot = leftBone->position();
  auto floor = [&](const char* kind, float friction) {
    engine::GameObject* o = engine::GameObject::Create(std::string("Floor_") + kind);
    o->SetLayer(kFloorLayer);
    o->transform().SetPosition({foot.x, foot.y - 0.2f, foot.z});
    engine::Collider* collider = nullptr;
    if (std::string(kind) == "mesh") {
      auto* mesh = o->AddComponent<engine::MeshCollider>();
      auto shape = std::make_shared<engine::CollisionMesh>();
      shape->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
      // Each triangle is listed in both windings, so the quad can be hit from above whichever side
      // counts as its front.
      shape->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};  // both faces
      mesh->SetSharedMesh(shape);
      collider = mesh;
    } else {
      auto* box = o->AddComponent<engine::BoxCollider>();
      box->SetSize({2, 0.1f, 2});
      collider = box;
    }
    auto material = std::make_shared<engine::PhysicMaterial>("Floor");
    material->dynamicFriction = friction;
    collider->SetSharedMaterial(material);
    return o;
  };
  // The surface number is the mesh material's dynamic friction rounded to the nearest whole: 2.4
  // gives 2 and 2.6 gives 3. A box gives 0 and a warning even with friction 2, the same as no
  // floor at all. Type 0 sets Walk, type 1 sets Slide, and 7 sets neither.
  const struct {
    const char* floorKind;  // "mesh", "box" or none
    float friction;
    int type;
    float surface, walk, slide;
    bool warned;
  } cases[] = {
      {"mesh", 2.4f, 0, 2, 1, 0, false}, {"mesh", 2.6f, 1, 3, 0, 1, false}, {"mesh", 1.f, 7, 1, 0, 0, false},
      {"box", 2.f, 0, 0, 1, 0, true},    {nullptr, 0.f, 0, 0, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.floorKind ? c.floorKind : "gap") << " " << c.friction << " " << c.type);
    engine::GameObject* ground = c.floorKind ? floor(c.floorKind, c.friction) : nullptr;
    // A new capture for each case keeps a warning logged by one case from counting in the next.
    engine::LogCapture log;
    left->PlayFootStepAudio(c.type);
    const AudioObject& step = *left->audioInstance;
    EXPECT_EQ(testsupport::Parameter(step, "SurfaceType"), c.surface);
    EXPECT_EQ(testsupport::Parameter(step, "Walk"), c.walk);
    EXPECT_EQ(testsupport::Parameter(step, "Slide"), c.slide);
    EXPECT_EQ(testsupport::Parameter(step, "Actors"), 1.f);
    EXPECT_EQ(step.parentGameObject.get(), &leftBone->gameObject());
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "No surfaceType was found for Player! (LeftFoot)"), c.warned);
    // The floor must be gone before the next case casts against the same layer; the last row
    // expects a gap and would otherwise find the old box.
    if (ground) engine::DestroyImmediate(ground);
  }
}

}  // namespace
}  // namespace animtest
