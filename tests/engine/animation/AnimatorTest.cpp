// The animator component inside a running frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

// Shared by the behaviours and the Relay component, so that one list shows the order of their
// calls relative to each other. It is a function static and outlives a single test, which is why
// SetUp clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Registered under the name the fixture's action state lists.
class Recorder : public StateMachineBehaviour {
 public:
  // Compares the full path hash, layer name included, while OnStateExit goes by the short name.
  // Any other state is written as " ?", which makes the journal comparison fail visibly.
  void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int layer) override {
    Journal().push_back("enter " + a.gameObject().name() + " " + std::to_string(layer) +
                        (info.fullPathHash == Animator::StringToHash("Base Layer.Actions.Action") ? " Action" : " ?"));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
    Journal().push_back(std::string("exit") + (info.IsName("Action") ? " Action" : " ?"));
  }
};

// Receives the fixture's clip events and notes the animation step's callbacks.
class Relay : public Component, public AnimationEventReceiver {
 public:
  // Handlers are keyed by the function name stored in the clip's event. Attaching a Relay is
  // therefore what gives these events a receiver; tests without one see an error logged instead.
  Relay() {
    OnAnimationEvent("AnimEvent", [this](const AnimationEvent& e) {
      Journal().push_back("AnimEvent " + std::to_string(e.intParameter) + (e.isReversed() ? " reversed" : ""));
    });
    OnAnimationEvent("FootstepAudio", [](const AnimationEvent& e) {
      Journal().push_back("FootstepAudio " + std::to_string(e.intParameter));
    });
  }
  void OnAnimatorIK(int layer) override { Journal().push_back("ik " + std::to_string(layer)); }
  void OnAnimatorMove() override {
    Journal().push_back("move");
    // deltaPosition covers just the current frame, so the sum over the frames is the whole
    // distance that the clip delivered.
    moved += GetComponent<Animator>()->deltaPosition();
  }
  Vector3 moved;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The behaviour name is bound before the controller is assigned, since the controller's action
  // state refers to it. Binding it for each test also keeps the Updater that another test puts
  // under the same name from carrying over.
  void SetUp() override {
    Journal().clear();
    StateMachineBehaviours::Register<Recorder>("Recorder");
    actor = GameObject::Create("Actor");
    animator = actor->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetRuntimeAnimatorController("TestActor"));
  }
  // Built with the fixture object, before SetUp creates the actor, so the actor and its components
  // live inside a running engine. A step of 0.05 s makes 20 frames one second, the base for the
  // frame counts below.
  Runtime rt{{.contentDir = GAME_TEST_FIXTURES "/animation", .fixedStep = 0.05f}};
  GameObject* actor = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ServiceStepsTheActionWithBehavioursEventsIkAndMotionInOrder) {
  Relay* relay = actor->AddComponent<Relay>();
  animator->SetInteger("PlayerAction", 5);
  animator->SetTrigger("doAction");
  // Both conditions of the transition already hold, so this single frame starts the cross-fade.
  // The action is entered at its time 0, which leaves a full 0.5 s to its first event.
  rt.RunFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Actor 0 Action", "ik 0", "move"}))
      << "the enter comes on the transition's first frame; only the base layer has an IK pass";
  EXPECT_TRUE(animator->IsInTransition(0));
  Journal().clear();
  rt.RunFrames(10);  // 0.5 s: the event at 0.5 s of the clip
  // Ten frames give ten pairs of IK and move calls. The event falls in the tenth frame and is
  // delivered before that frame's pair, so handlers run ahead of the IK pass and the root motion
  // callback.
  const std::vector<std::string> expected = {"ik 0", "move", "ik 0", "move", "ik 0", "move", "ik 0", "move",
                                             "ik 0", "move", "ik 0", "move", "ik 0", "move", "ik 0", "move",
                                             "ik 0", "move", "AnimEvent 0", "ik 0", "move"};
  EXPECT_EQ(Journal(), expected);
  (void)relay;
}

TEST_F(AnimatorTest, BackwardsPlaybackReachesHandlersInReverseOrderAndMarked) {
  actor->AddComponent<Relay>();
  animator->SetFloat("MotionSpeed", -1.f);
  // Starts at normalized time 1, the end of the 2 s clip, with the speed parameter at -1. The 50
  // frames below are 2.5 s, enough to run back over all three events.
  animator->Play("Base Layer.Actions.Action", 0, 1.f);
  rt.RunFrames(50);
  // The journal also holds the enter, IK and move lines, so only the event lines are picked out
  // for the comparison.
  std::vector<std::string> events;
  for (const auto& j : Journal())
    if (j.rfind("AnimEvent", 0) == 0) events.push_back(j);
  EXPECT_EQ(events, (std::vector<std::string>{"AnimEvent 2 reversed", "AnimEvent 1 reversed", "AnimEvent 0 reversed"}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLogged) {
  LogCapture log;
  // Without this the walk state would leave for its stop state.
  animator->SetBool("isWalking", true);
  animator->Play("Walk", 0);
  rt.RunFrames(6);  // past 0.25 s
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator(Actor) ERROR: AnimationEvent 'FootstepAudio' on clip 'Walk' has no receiver"));
}

TEST_F(AnimatorTest, RootMotionReachesOnAnimatorMoveOrMovesTheObjectItself) {
  // Delivered to the object's OnAnimatorMove, which decides; the object stays.
  actor->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  // With this component present and applyRootMotion off, the walk's motion goes to the callback
  // and the transform is left alone, so the relay reads 1.5 while the object stays at x = 0.
  Relay* relay = actor->AddComponent<Relay>();
  animator->SetBool("isWalking", true);
  animator->Play("Base Layer.Locomotion.Walk", 0);
  rt.RunFrames(20);  // one full 1 s pass
  EXPECT_NEAR(relay->moved.x, 1.5f, 1e-3f) << "forward of an object turned 90 degrees is +x";
  EXPECT_NEAR(relay->moved.z, 0.f, 1e-3f);
  EXPECT_NEAR(actor->transform().position().x, 0.f, 1e-6f);

  // With applyRootMotion the animator moves the object.
  animator->applyRootMotion = true;
  // The relay is still attached here: turning applyRootMotion on is enough to make the animator
  // move the object. One more 1 s pass adds 1.5 along the object's forward axis, which is world
  // +x.
  rt.RunFrames(20);
  EXPECT_NEAR(actor->transform().position().x, 1.5f, 1e-3f);
  EXPECT_TRUE((animator->rootRotation() == actor->transform().rotation()));
}

TEST_F(AnimatorTest, ATurningClipTurnsTheRootAboutUp) {
  animator->applyRootMotion = true;
  animator->Play("Base Layer.Locomotion.WalkStop", 0);
  rt.RunFrames(2);
  // Taken right before a single frame, so that exactly one frame's turn lies between this rotation
  // and the root rotation checked below.
  const Quaternion before = actor->transform().rotation();
  rt.RunFrame();
  EXPECT_GT(std::fabs(animator->deltaRotation().y), 0.f) << "a turning frame gives a turn";
  // The frame's turn is multiplied on the right of the old rotation, so it applies in the object's
  // own space.
  EXPECT_TRUE((animator->rootRotation() == before * animator->deltaRotation()));
  // 23 frames in all are 1.15 s. The clip's 90 degrees are then complete, and what plays after the
  // stop adds no further turn.
  rt.RunFrames(20);  // past the stop's 0.8 s
  EXPECT_NEAR(actor->transform().rotation().eulerAngles().y, 90.f, 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorsDoNotStep) {
  rt.RunFrames(2);
  // Read after two frames, so that the time is already running and a frozen value can be told from
  // a fresh start.
  const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  animator->SetEnabled(false);
  rt.RunFrames(5);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
  animator->SetEnabled(true);
  rt.RunFrames(1);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST_F(AnimatorTest, ControllersAreLoadedByNameOnceAndBadNamesFail) {
  auto& service = rt.GetService<AnimatorService>();
  // Loading the same name again gives the very object the animator holds, so controllers can be
  // compared by pointer.
  EXPECT_EQ(service.LoadController("TestActor"), animator->runtimeAnimatorController());
  LogCapture log;
  EXPECT_FALSE(animator->SetRuntimeAnimatorController("Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "controller \"Missing\" could not be loaded"));
  EXPECT_NE(animator->runtimeAnimatorController(), nullptr) << "a failed assignment keeps the controller";
}

// A small humanoid: hips, a right arm and a head, named after the roles.
struct Skeleton {
  Transform* Make(const char* name, Transform* parent, Vector3 local) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(parent, false);
    // Set after the parenting, so the vector is an offset from the parent bone.
    o->transform().SetLocalPosition(local);
    return &o->transform();
  }
  explicit Skeleton(Transform& root) {
    hips = Make("Hips", &root, {0, 1, 0});
    upper = Make("RightUpperArm", hips, {0.2f, 0.5f, 0});
    // The small z offset keeps shoulder, elbow and hand off one straight line, so the resting arm
    // has a plane to bend in.
    lower = Make("RightLowerArm", upper, {0, -0.3f, -0.01f});
    hand = Make("RightHand", lower, {0, -0.3f, 0});
    head = Make("Head", hips, {0, 0.7f, 0});
  }
  Transform *hips, *upper, *lower, *hand, *head;
};

TEST_F(AnimatorTest, BonesByRoleKeepTheirPoseAndFollowTheAnimatorsOwnIk) {
  Skeleton s(actor->transform());
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), s.hand);
  // The skeleton has no bone of that name, and a role without a bone gives null.
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);

  const Vector3 rest = s.hand->position();
  // The shoulder rests at (0.2, 1.5, 0), so the goal is about 0.37 away and within the arm's reach
  // of about 0.6.
  const Vector3 goal{0.5f, 1.4f, 0.2f};
  animator->SetIKPosition(AvatarIKGoal::RightHand, goal);
  animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.f);
  rt.RunFrames(1);
  EXPECT_LT((s.hand->position() - goal).magnitude(), 1e-3f);

  animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.f);
  rt.RunFrames(1);
  // The first frame bent the arm. If IK worked on top of the previous result, the hand would stay
  // near the goal; the match with rest shows that each step begins from the authored pose.
  EXPECT_LT((s.hand->position() - rest).magnitude(), 1e-5f) << "the authored pose comes back every step";

  // An avatar maps roles to other names.
  auto avatar = Avatar::FromJson(R"({"name": "Renamed", "bones": {"RightHand": "Head"}})", "test");
  ASSERT_NE(avatar, nullptr);
  animator->SetAvatar(avatar);
  // This role was looked up before under the default names, so SetAvatar has to replace earlier
  // lookups too.
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), s.head);
}

TEST_F(AnimatorTest, MatchTargetIsRecordedUntilTheStateMovesOn) {
  LogCapture quiet;  // the action's events have no receiver here
  animator->Play("Base Layer.Actions.Action", 0);
  rt.RunFrames(1);
  // The last two numbers are the window in normalized time, 0.1 to 0.5. One frame is 0.05 s of a 2
  // s clip, or 0.025: after 11 frames the state is at 0.275, inside the window, and after 21 at
  // 0.525, beyond it.
  animator->MatchTarget({1, 0, 2}, Quaternion::identity, AvatarTarget::Root, Vector3::one, 0.f, 0.1f, 0.5f);
  EXPECT_TRUE(animator->isMatchingTarget());
  EXPECT_EQ(animator->matchTargetRequest().stateHash, Animator::StringToHash("Base Layer.Actions.Action"));
  rt.RunFrames(10);
  EXPECT_TRUE(animator->isMatchingTarget());
  rt.RunFrames(10);  // past normalized 0.5
  EXPECT_FALSE(animator->isMatchingTarget());

  animator->MatchTarget({1, 0, 2}, Quaternion::identity, AvatarTarget::Root, Vector3::one, 0.f, 0.f, 1.f);
  // Passing true completes the match on the spot: no frame runs between this call and the position
  // check, yet the actor stands on the target.
  animator->InterruptMatchTarget(true);
  EXPECT_FALSE(animator->isMatchingTarget());
  EXPECT_NEAR((actor->transform().position() - Vector3{1, 0, 2}).magnitude(), 0.f, 1e-6f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Notes every step of its state, unlike Recorder, which only enters and leaves.
class Updater : public StateMachineBehaviour {
 public:
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
    Journal().push_back("update " + std::to_string(layer) + (info.IsName("Action") ? " Action" : " ?"));
  }
};

TEST_F(AnimatorTest, OnlyBehavioursThatUpdateAreCalledEveryStep) {
  // Recorder does not override OnStateUpdate, and registering by type lets the registry know that.
  // A bare factory hides the type it makes, so it has to count as updating.
  EXPECT_FALSE(StateMachineBehaviours::Updates("Recorder"));
  StateMachineBehaviours::Register("Made", [] { return std::make_unique<Recorder>(); });
  EXPECT_TRUE(StateMachineBehaviours::Updates("Made")) << "a bare factory may update";
  EXPECT_FALSE(StateMachineBehaviours::Updates("Unregistered"));

  animator->Play("Base Layer.Actions.Action", 0);
  rt.RunFrames(3);
  // Three frames passed in the state, yet only the enter arrived.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Actor 0 Action"}));

  StateMachineBehaviours::Register<Updater>("Recorder");
  EXPECT_TRUE(StateMachineBehaviours::Updates("Recorder"));
  // Assigned again after the name was bound to Updater, so that the controller runs with the new
  // behaviour. The journal is cleared next because it still holds Recorder's enter line.
  ASSERT_TRUE(animator->SetRuntimeAnimatorController("TestActor"));
  Journal().clear();
  animator->Play("Base Layer.Actions.Action", 0);
  rt.RunFrames(3);
  // The first of the three updates comes in the same frame in which Play enters the state.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"update 0 Action", "update 0 Action", "update 0 Action"}));
}

}  // namespace
}  // namespace engine
