// The animator's state machine over the fixture controller, stepped directly.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Kind = AnimatorStateMachine::CallbackKind;

// Loaded once and shared by the tests as a const object; the running state lives in each test's
// own machine. A failed load stays null for the whole run, which is why SetUp asserts on it first.
std::shared_ptr<const AnimatorController> Fixture() {
  static auto c = AnimatorController::LoadFromFile(GAME_TEST_FIXTURES "/animation/Animators/TestActor.json");
  return c;
}

// Puts the controller on the machine and takes its first, empty step.
void Start(AnimatorStateMachine& sm, std::shared_ptr<const AnimatorController> controller,
           std::vector<AnimatorStateMachine::Callback>& calls) {
  sm.SetController(std::move(controller));
  // The zero-length step enters the default state, so parameters set afterwards are judged from a
  // settled state and not during the first entry.
  sm.Step(0.f, calls);
}

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(Fixture(), nullptr);
    sm.SetController(Fixture());
    // Takes the "enter Idle" callback out of the way. Step clears the list each time, so a test's
    // first own step shows only what the test caused.
    Step(0.f);
  }
  // Steps and keeps the callbacks of this step.
  void Step(float dt) {
    calls.clear();
    sm.Step(dt, calls);
  }
  // Turns the last step's callbacks for one layer into text, in the order reported. Updates are
  // left out because they would drown the enters, exits and events. Names are looked up in the
  // fixture, so this fits only while the machine runs that controller, and they are paths without
  // the layer name, such as "Actions.Action".
  std::vector<std::string> Lines(int layer = 0) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.layer != layer || c.kind == Kind::StateUpdate) continue;
      const std::string name = c.state >= 0 ? Fixture()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(c.state)].path : "?";
      switch (c.kind) {
        case Kind::StateEnter: out.push_back("enter " + name); break;
        case Kind::StateExit: out.push_back("exit " + name); break;
        case Kind::Event: out.push_back("event " + c.event->functionName + " " + std::to_string(c.event->intParameter)); break;
        default: break;
      }
    }
    return out;
  }
  // Collects from all layers, unlike Lines, and keeps only the number that tells the fixture's
  // events apart.
  std::vector<int> EventInts() const {
    std::vector<int> out;
    for (const auto& c : calls)
      if (c.kind == Kind::Event) out.push_back(c.event->intParameter);
    return out;
  }
  // Brings the machine into the action with the cross-fade finished. The zero step only starts the
  // transition; the second step moves the action by 0.25 s of its 2 s clip, so callers begin at
  // normalized time 0.125.
  void EnterAction() {
    sm.SetInteger("PlayerAction", 5);
    sm.SetTrigger("doAction");
    Step(0.f);
    Step(0.25f);  // past the 0.2 s cross-fade
    ASSERT_TRUE(sm.GetCurrentStateInfo(0).IsName("Base Layer.Actions.Action"));
    ASSERT_FALSE(sm.IsInTransition(0));
  }

  AnimatorStateMachine sm;
  std::vector<AnimatorStateMachine::Callback> calls;
};

TEST(AnimatorHashTest, IsCrc32OfTheUtf8TextAsSignedInt) {
  const struct {
    const char* text;
    int32_t hash;
  } cases[] = {{"", 0},
               {"Idle", 2081823275},
               {"Base Layer.Idle", 1432961145},
               {"Base Layer.Locomotion.Walk.WalkRun", -497086404}};
  // Content and code have to agree on the signed form: a CRC with its top bit set turns negative.
  // The last case would be 3797880892 when read as unsigned.
  for (const auto& c : cases) EXPECT_EQ(AnimatorHash(c.text), c.hash) << c.text;
}

TEST_F(StateMachineTest, StateInfoCarriesFullPathShortNameAndTagHashes) {
  sm.Play(AnimatorHash("Base Layer.Locomotion.Walk"), 0);
  Step(0.f);
  const AnimatorStateInfo info = sm.GetCurrentStateInfo(0);
  EXPECT_EQ(info.fullPathHash, AnimatorHash("Base Layer.Locomotion.Walk"));
  EXPECT_EQ(info.shortNameHash, AnimatorHash("Walk"));
  EXPECT_EQ(info.tagHash, AnimatorHash("Moving"));
  EXPECT_TRUE(info.IsName("Walk"));
  EXPECT_TRUE(info.IsName("Base Layer.Locomotion.Walk"));
  // A name matches as the bare state name or as the full path with the layer. A path that lacks
  // the layer matches neither hash.
  EXPECT_FALSE(info.IsName("Locomotion.Walk"));
  EXPECT_TRUE(info.IsTag("Moving"));
  EXPECT_FLOAT_EQ(info.length, 1.f);
  EXPECT_TRUE(info.loop);
  // Play by short name on any layer finds the first layer that holds it.
  sm.Play(AnimatorHash("TorsoAction"));
  Step(0.f);
  // No layer was given, and the base layer has no state of this name, so the search goes on to
  // layer 1.
  EXPECT_TRUE(sm.GetCurrentStateInfo(1).IsName("TorsoLayer.TorsoAction"));
}

TEST_F(StateMachineTest, TriggerAndIntConditionEnterTheActionFrameByFrame) {
  sm.SetTrigger("doAction");
  // Half of the condition is met. The trigger must survive this step, as it is what completes the
  // condition once the number arrives.
  Step(0.05f);
  EXPECT_FALSE(sm.IsInTransition(0)) << "PlayerAction is not 5 yet";
  EXPECT_TRUE(sm.GetBool("doAction")) << "an unused trigger stays set";

  sm.SetInteger("PlayerAction", 5);
  Step(0.05f);
  EXPECT_EQ(Lines(), std::vector<std::string>{"enter Actions.Action"});
  ASSERT_EQ(calls.front().info.fullPathHash, AnimatorHash("Base Layer.Actions.Action"));
  EXPECT_TRUE(sm.IsInTransition(0));
  EXPECT_FALSE(sm.GetBool("doAction")) << "the transition consumed the trigger";
  EXPECT_EQ(sm.GetNextStateInfo(0).fullPathHash, AnimatorHash("Base Layer.Actions.Action"));
  // The step that starts a cross-fade does not move the destination, although it was 0.05 s long.
  // The times below therefore count from the following step.
  EXPECT_FLOAT_EQ(sm.GetNextStateInfo(0).normalizedTime, 0.f);
  EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(sm.GetTransitionInfo(0).anyState);

  // The action's clip lasts 2 s, so every 0.05 s step adds 0.025 to its normalized time.
  const float expectedNext[] = {0.05f / 2, 0.10f / 2, 0.15f / 2};
  for (float expected : expectedNext) {
    Step(0.05f);
    EXPECT_TRUE(sm.IsInTransition(0));
    EXPECT_TRUE(Lines().empty());
    EXPECT_NEAR(sm.GetNextStateInfo(0).normalizedTime, expected, 1e-5f);
  }
  Step(0.05f);  // 0.2 s: the cross-fade ends
  EXPECT_EQ(Lines(), std::vector<std::string>{"exit Idle"});
  EXPECT_FALSE(sm.IsInTransition(0));
  // Four steps after the start are 0.2 s, or 0.2 / 2 = 0.1. The destination keeps the time it
  // gained during the fade when it becomes the current state.
  EXPECT_NEAR(sm.GetCurrentStateInfo(0).normalizedTime, 0.1f, 1e-5f);
  EXPECT_EQ(sm.GetNextStateInfo(0).fullPathHash, 0);

  // The trigger was consumed once: setting PlayerAction again starts nothing.
  Step(0.05f);
  EXPECT_TRUE(Lines().empty());
  // PlayerAction is still 5 here, so only the used-up trigger keeps the any-state transition from
  // starting again.
  EXPECT_FALSE(sm.IsInTransition(0));
}

TEST_F(StateMachineTest, ExitTimeStartsTheTransitionOnTheFrameItIsCrossed) {
  EnterAction();
  // Normalized time is 0.125; exit time 0.9 of a 2 s clip lies 1.55 s ahead.
  for (int i = 0; i < 15; ++i) {
    Step(0.1f);
    ASSERT_FALSE(sm.IsInTransition(0)) << "frame " << i;
  }
  // Each step adds 0.1 / 2 = 0.05. Fifteen steps lead from 0.125 to 0.875, still short of 0.9;
  // this one reaches 0.925 and crosses the exit time. The current state keeps that overshoot and
  // is not set back to 0.9.
  Step(0.1f);
  EXPECT_TRUE(sm.IsInTransition(0));
  EXPECT_TRUE(sm.GetNextStateInfo(0).IsName("ReturnToIdle"));
  EXPECT_NEAR(sm.GetCurrentStateInfo(0).normalizedTime, 0.925f, 1e-4f);
}

TEST_F(StateMachineTest, WalkCycleFollowsBoolAndExitTimes) {
  sm.SetBool("isWalking", true);
  Step(0.05f);
  EXPECT_EQ(Lines(), std::vector<std::string>{"enter Locomotion.WalkStart"});
  // The start clip leaves by its exit time, so the loop waits for the walk. The limit of 40 steps,
  // 2 s, ends the loop if the walk is not reached, and the expectation after it then fails.
  for (int i = 0; i < 40 && !sm.GetCurrentStateInfo(0).IsName("Walk"); ++i) Step(0.05f);
  EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Walk"));
  sm.SetBool("isWalking", false);
  Step(0.05f);
  EXPECT_TRUE(sm.GetNextStateInfo(0).IsName("WalkStop"));
  for (int i = 0; i < 40 && !sm.GetCurrentStateInfo(0).IsName("Base Layer.Idle"); ++i) Step(0.05f);
  EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Base Layer.Idle"));
}

TEST_F(StateMachineTest, NormalizedTimeRunsPastOneInLoopingStates) {
  for (int i = 0; i < 5; ++i) Step(1.f);  // Idle is a 2 s loop
  // Five seconds of a 2 s loop are 5 / 2 = 2.5: the whole part counts finished passes and the
  // fraction is the place in the current one.
  EXPECT_NEAR(sm.GetCurrentStateInfo(0).normalizedTime, 2.5f, 1e-5f);
}

// Start times are normalized while steps are in seconds. In the paused case the action starts at
// 0.4 of 2 s, which is 0.8 s; every 10 s step moves it by 10 * 0.001 = 0.01 s, so 30 steps end
// near 1.1 s and pass only the event at 1.0 s. The many tiny moves must still fire it exactly
// once. The single step of 1.7 s ends at 0.85, before the exit time of 0.9.
TEST_F(StateMachineTest, EventsFireOncePerPassAtTheirClipTime) {
  const struct {
    const char* what;
    float motionSpeed;
    float startTime;
    float dt;
    int steps;
    std::vector<int> expected;
  } cases[] = {
      {"normal speed in small steps", 1.f, 0.f, 0.1f, 19, {0, 1, 2}},
      {"one large step over all three", 1.f, 0.f, 1.7f, 1, {0, 1, 2}},
      {"almost paused", 0.001f, 0.4f, 10.f, 30, {1}},
      {"backwards from the end", -1.f, 1.f, 0.1f, 20, {2, 1, 0}},
      {"backwards in one step", -1.f, 1.f, 2.f, 1, {2, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Setting the controller again resets parameters and states, so one case's speed does not leak
    // into the next.
    sm.SetController(Fixture());
    sm.SetFloat("MotionSpeed", c.motionSpeed);
    sm.Play(AnimatorHash("Base Layer.Actions.Action"), 0, c.startTime);
    std::vector<int> fired;
    // Step 0 has no length and only carries out the Play; the counted steps follow it, hence the
    // <=.
    for (int i = 0; i <= c.steps; ++i) {
      Step(i == 0 ? 0.f : c.dt);
      // The machine may move on to other states within these steps, so only events of the action
      // on the base layer are counted.
      for (const auto& call : calls)
        if (call.kind == Kind::Event && call.layer == 0 &&
            call.info.fullPathHash == AnimatorHash("Base Layer.Actions.Action"))
          fired.push_back(call.event->intParameter);
    }
    EXPECT_EQ(fired, c.expected);
  }
}

// The walk clip is 1 s long with two events per pass. Each row passes both events twice, so each
// must list 0, 1, 0, 1 whether a wrap falls between steps, inside a step, or twice in one step.
TEST_F(StateMachineTest, EventsOfALoopFireEachPassAcrossWrapsAndLargeSteps) {
  const struct {
    float dt;
    int steps;
    std::vector<int> expected;
  } cases[] = {
      {0.1f, 20, {0, 1, 0, 1}},   // two passes in small steps
      {0.6f, 3, {0, 1, 0, 1}},    // steps straddling the wrap: 0.6, 1.2, 1.8
      {2.0f, 1, {0, 1, 0, 1}},    // one step over two passes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dt);
    sm.SetController(Fixture());
    // Keeps the walk looping; with the flag off the state would leave for its stop clip.
    sm.SetBool("isWalking", true);
    sm.Play(AnimatorHash("Base Layer.Locomotion.Walk"), 0);
    Step(0.f);
    std::vector<int> fired;
    for (int i = 0; i < c.steps; ++i) {
      Step(c.dt);
      for (int v : EventInts()) fired.push_back(v);
    }
    EXPECT_EQ(fired, c.expected);
  }
}

TEST_F(StateMachineTest, EventArgumentsReachTheCallback) {
  // 0.5 of the 2 s clip is 1.0 s, exactly where the second event sits. The step that follows has
  // no length, so the event can only come from the entry itself.
  sm.Play(AnimatorHash("Action"), 0, 0.5f);
  Step(0.f);
  ASSERT_EQ(EventInts(), std::vector<int>{1}) << "a state entered at an event's time fires it";
  // The assertion above has shown that there is one event, so the search finds it and the iterator
  // can be dereferenced.
  const auto& e = *std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == Kind::Event; });
  EXPECT_EQ(e.event->functionName, "AnimEvent");
  EXPECT_EQ(e.event->stringParameter, "half");
  EXPECT_FLOAT_EQ(e.event->floatParameter, 0.5f);
  EXPECT_EQ(e.event->objectReferenceParameter, "Knife");
  EXPECT_EQ(e.clip->name, "Action");
}

TEST_F(StateMachineTest, EnterAndExitOrder) {
  // Cross-fade: the destination enters when it begins, the source exits when it ends.
  sm.SetInteger("PlayerAction", 5);
  sm.SetTrigger("doAction");
  std::vector<std::string> seen;
  // The first step starts the fade, the next four cover its 0.2 s, and the sixth shows that
  // nothing more is reported. The action is then at 0.25 s, before its first event at 0.5 s, so no
  // event line gets into the list.
  for (int i = 0; i < 6; ++i) {
    Step(0.05f);
    for (auto& l : Lines()) seen.push_back(l);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"enter Actions.Action", "exit Idle"}));

  // Re-entering the current state, by Play or by a cross-fade: exit, then enter.
  for (bool crossFade : {false, true}) {
    SCOPED_TRACE(crossFade);
    if (crossFade)
      sm.CrossFadeInFixedTime(AnimatorHash("Base Layer.Actions.Action"), 0.1f, 0);
    else
      sm.Play(AnimatorHash("Base Layer.Actions.Action"), 0);
    seen.clear();
    for (int i = 0; i < 4; ++i) {
      Step(0.05f);
      for (auto& l : Lines()) seen.push_back(l);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"exit Actions.Action", "enter Actions.Action"}));
    EXPECT_FALSE(sm.IsInTransition(0));
  }

  // An instant change to another state: exit, then enter.
  sm.Play(AnimatorHash("Idle"), 0);
  Step(0.f);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"exit Actions.Action", "enter Idle"}));
}

// Each step reports only its own share of the motion, so the sum must not depend on how time is
// cut up. Mirroring negates the sideways x and the turn but leaves the forward z, which makes
// (0.3, 0, 0.4) with 90 degrees into (-0.3, 0, 0.4) with -90.
TEST_F(StateMachineTest, RootMotionSumsToTheClipDisplacement) {
  const struct {
    const char* state;
    bool mirror;
    float expected[3];
    float turn;
  } cases[] = {
      {"Base Layer.Locomotion.Walk", false, {0.f, 0.f, 1.5f}, 0.f},
      {"Base Layer.Locomotion.WalkStop", false, {0.3f, 0.f, 0.4f}, 90.f},
      {"Base Layer.Locomotion.WalkStop", true, {-0.3f, 0.f, 0.4f}, -90.f},
  };
  // The first six steps add up to 0.8 s, the length of the stop clip, and the last runs past it.
  // For the 1 s walk the seven make one full pass.
  const float steps[] = {0.013f, 0.2f, 0.05f, 0.3f, 0.137f, 0.1f, 0.2f};  // 1.0 s in uneven frames
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    sm.SetController(Fixture());
    sm.SetBool("Mirror", c.mirror);
    sm.SetBool("isWalking", true);  // stays in the walk loop
    sm.Play(AnimatorHash(c.state), 0);
    Step(0.f);
    float sum[3] = {0, 0, 0}, turn = 0;
    for (float dt : steps) {
      Step(dt);  // the stop's 0.8 s end inside these steps: its transition adds nothing more
      // rootMotion() has to be read after every step, as it holds only that step's movement.
      for (int k = 0; k < 3; ++k) sum[k] += sm.rootMotion().position[k];
      turn += sm.rootMotion().turnDegrees;
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sum[k], c.expected[k], 1e-4f);
    EXPECT_NEAR(turn, c.turn, 1e-3f);
  }
}

// Every enabled layer feeds the same named value, so a reader sees one blended number. The curve
// reads 0.5 at 0.5 s of the action and 1 at 1.0 s.
TEST_F(StateMachineTest, CurvesReadAsFloatParametersAcrossLayers) {
  EXPECT_TRUE(sm.HasParameter("IK_RightHand")) << "an undeclared curve still reads as a parameter";
  sm.Play(AnimatorHash("Base Layer.Actions.Action"), 0, 0.25f);  // 0.5 s of the clip
  Step(0.f);
  // Layer 1 has full weight already, but the state it plays has no such curve, so the base value
  // comes through unchanged.
  EXPECT_NEAR(sm.GetFloat("IK_RightHand"), 0.5f, 1e-5f);
  Step(0.5f);
  EXPECT_NEAR(sm.GetFloat("IK_RightHand"), 1.f, 1e-5f);
  // The torso layer's constant 0.5 overrides by its weight.
  sm.Play(AnimatorHash("TorsoAction"), 1);
  sm.SetLayerWeight(1, 0.5f);
  Step(0.f);
  // Half of the base layer's 1 and half of the torso's 0.5: 0.5 + 0.25 = 0.75. The step had no
  // length, so the base value did not move meanwhile.
  EXPECT_NEAR(sm.GetFloat("IK_RightHand"), 0.75f, 1e-5f);
}

TEST_F(StateMachineTest, LayerWeightsAndSpeed) {
  EXPECT_FLOAT_EQ(sm.GetLayerWeight(0), 1.f);
  EXPECT_FLOAT_EQ(sm.GetLayerWeight(1), 1.f);
  sm.SetLayerWeight(1, 0.25f);
  EXPECT_FLOAT_EQ(sm.GetLayerWeight(1), 0.25f);
  sm.SetLayerWeight(0, 0.f);
  EXPECT_FLOAT_EQ(sm.GetLayerWeight(0), 1.f) << "the base layer always counts fully";
  EXPECT_EQ(sm.GetLayerIndex("TorsoLayer"), 1);
  EXPECT_TRUE(sm.ikPass(0));
  EXPECT_FALSE(sm.ikPass(1));
  sm.speed = 0.5f;
  Step(1.f);
  // The machine's speed scales the step: 1 s at 0.5 is 0.5 s, a quarter of Idle's 2 s clip.
  EXPECT_NEAR(sm.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(StateMachineTest, ReplacingTheControllerResetsParametersAndStates) {
  sm.SetInteger("PlayerAction", 7);
  sm.Play(AnimatorHash("Base Layer.Locomotion.Walk"), 0);
  Step(0.5f);
  sm.SetController(Fixture());
  EXPECT_EQ(sm.GetInteger("PlayerAction"), 0);
  // Parameters return to the defaults written in the controller, which is 1 for this one and not
  // zero.
  EXPECT_FLOAT_EQ(sm.GetFloat("MotionSpeed"), 1.f);
  Step(0.f);
  // The walk that was playing is dropped without an exit callback. Listeners see only the new
  // enter, so cleanup that relies on an exit does not run when the controller is replaced.
  EXPECT_EQ(Lines(), std::vector<std::string>{"enter Idle"});
}

TEST_F(StateMachineTest, UnknownParametersAndStatesWarnAndChangeNothing) {
  LogCapture log;
  sm.SetFloat("NoSuchThing", 1.f);
  // The second use of the same unknown name adds no warning, nor does reading it below; that is
  // why the count at the end is 3 for all these calls.
  sm.SetFloat("NoSuchThing", 2.f);
  EXPECT_FLOAT_EQ(sm.GetFloat("NoSuchThing"), 0.f);
  // The parameter exists but has another type. The value is not converted, so the Int stays 0 and
  // does not become 3.
  sm.SetFloat("PlayerAction", 3.f);  // an Int
  EXPECT_EQ(sm.GetInteger("PlayerAction"), 0);
  sm.Play(AnimatorHash("Base Layer.Nowhere"), 0);
  Step(0.f);
  // A Play to an unknown state is dropped and the current state goes on.
  EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Idle"));
  const auto w = log.Warnings();
  ASSERT_EQ(w.size(), 3u) << "one warning per unknown name";
  EXPECT_NE(w[0].find("Parameter 'NoSuchThing' does not exist."), std::string::npos);
  EXPECT_NE(w[1].find("'PlayerAction' is a Int, not a Float"), std::string::npos);
  EXPECT_NE(w[2].find("Play could not find state"), std::string::npos);
}

// Two outcomes are told apart. Text that is not a JSON object, or has no layer to use, gives no
// controller at all; a bad clip, transition, condition or mode is reported while the rest of the
// controller still loads. The error texts are matched as fragments.
TEST(AnimatorControllerTest, BadContentIsReportedAndSkipped) {
  const struct {
    const char* json;
    bool loads;
    const char* error;
  } cases[] = {
      {"{oops", false, "not a JSON object"},
      {R"({"layers": []})", false, "no usable layer"},
      {R"({"layers": [{"name": "Base Layer", "states": [{"name": "A", "clip": "Missing"}]}]})", true,
       "state \"Base Layer.A\" uses unknown clip \"Missing\""},
      {R"({"layers": [{"name": "Base Layer", "states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
       true, "transition A -> B: unknown destination state"},
      {R"({"layers": [{"name": "Base Layer", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]}]}]})",
       true, "condition on unknown parameter \"x\""},
      {R"({"parameters": [{"name": "f", "type": "Float"}], "layers": [{"name": "Base Layer", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "f", "mode": "Equals"}]}]}]}]})",
       true, "mode \"Equals\" does not fit parameter \"f\""},
      {R"({"clips": [{"name": "c", "length": 0}], "layers": [{"name": "Base Layer", "states": [{"name": "A", "clip": "c"}]}]})",
       true, "length that is not positive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    auto ctl = AnimatorController::FromJson(c.json, "test");
    EXPECT_EQ(ctl != nullptr, c.loads);
    // The list can be empty when this expectation fails, so the message checks before it takes the
    // front entry.
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << (log.Errors().empty() ? "" : log.Errors().front());
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Interruptions of a running cross-fade.
class InterruptionTest : public ::testing::Test {
 protected:
  // Builds the controller with the given interruption mode on the transition from A to B and
  // leaves the machine just inside that cross-fade. The first step enters A; "go" then starts a
  // fade of 1 s, long enough to be still running when a test sets its own trigger. The list is
  // cleared last, so the enters of A and B do not show up in the expectations.
  void Load(const char* interruption) {
    const std::string json = std::string(R"({
      "parameters": [{"name": "go", "type": "Trigger"}, {"name": "next", "type": "Trigger"},
                     {"name": "alt", "type": "Trigger"}, {"name": "any", "type": "Trigger"}],
      "clips": [{"name": "loop", "length": 1.0, "loop": true}],
      "layers": [{"name": "Base Layer", "states": [
        {"name": "A", "clip": "loop", "transitions": [
          {"to": "B", "duration": 1.0, "interruption": ")") + interruption + R"(", "conditions": [{"parameter": "go"}]},
          {"to": "D", "duration": 0.5, "conditions": [{"parameter": "alt"}]}]},
        {"name": "B", "clip": "loop", "transitions": [{"to": "C", "duration": 0.5, "conditions": [{"parameter": "next"}]}]},
        {"name": "C", "clip": "loop"}, {"name": "D", "clip": "loop"}, {"name": "E", "clip": "loop"}],
       "anyStateTransitions": [{"to": "E", "duration": 0.2, "conditions": [{"parameter": "any"}]}]}]})";
    controller = AnimatorController::FromJson(json, "interruption");
    ASSERT_NE(controller, nullptr);
    sm.SetController(controller);
    Step();
    sm.SetTrigger("go");
    Step();
    ASSERT_TRUE(sm.IsInTransition(0));
    seen.clear();
  }
  void Step(float dt = 0.1f) {
    std::vector<AnimatorStateMachine::Callback> calls;
    sm.Step(dt, calls);
    for (const auto& c : calls) {
      const std::string& name = controller->layers[0].states[static_cast<size_t>(c.state)].name;
      if (c.kind == AnimatorStateMachine::CallbackKind::StateEnter) seen.push_back("enter " + name);
      if (c.kind == AnimatorStateMachine::CallbackKind::StateExit) seen.push_back("exit " + name);
    }
  }
  // Kept beside the machine because Step looks up the state names in it.
  std::shared_ptr<const AnimatorController> controller;
  AnimatorStateMachine sm;
  std::vector<std::string> seen;
};

TEST_F(InterruptionTest, TheDestinationsTransitionsInterruptOnlyWhenAllowed) {
  for (const char* mode : {"None", "Destination"}) {
    SCOPED_TRACE(mode);
    Load(mode);
    sm.SetTrigger("next");
    Step();
    if (std::string(mode) == "None") {
      EXPECT_TRUE(seen.empty());
      // A trigger is used up only by a transition that starts. Refused during the fade, it stays
      // set and can still take B to C later.
      EXPECT_TRUE(sm.GetBool("next")) << "kept for after the cross-fade";
    } else {
      // The old destination B becomes the source of the new fade. It was entered when the first
      // fade began, so it is not entered again, and A, which drops out, gets its exit right away.
      EXPECT_EQ(seen, (std::vector<std::string>{"exit A", "enter C"}));
      EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("B"));
      EXPECT_TRUE(sm.GetNextStateInfo(0).IsName("C"));
    }
  }
}

TEST_F(InterruptionTest, TheSourcesTransitionsInterruptOnlyWhenAllowed) {
  for (const char* mode : {"Destination", "Source"}) {
    SCOPED_TRACE(mode);
    Load(mode);
    sm.SetTrigger("alt");
    Step();
    if (std::string(mode) == "Source") {
      // Here the source A stays and the destination is swapped. B was already entered, so it needs
      // an exit before D enters, although it never became the current state.
      EXPECT_EQ(seen, (std::vector<std::string>{"exit B", "enter D"}));
      EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("A"));
      EXPECT_TRUE(sm.GetNextStateInfo(0).IsName("D"));
    } else {
      EXPECT_TRUE(seen.empty());
    }
  }
}

// Mode "None" blocks the transitions of both states but not those from any state.
TEST_F(InterruptionTest, AnyStateTransitionsInterruptAlwaysAndKeepEnterExitPaired) {
  Load("None");
  sm.SetTrigger("any");
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"exit B", "enter E"}));
  Step(0.2f);
  // The 0.2 s fade into E is over and A leaves last. A and B have each been entered once and
  // exited once, so a behaviour that acquires something on enter can release it on exit.
  EXPECT_EQ(seen, (std::vector<std::string>{"exit B", "enter E", "exit A"}));
  EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("E"));
  EXPECT_FALSE(sm.IsInTransition(0));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A one-shot state that leaves forwards at its exit time, and backwards (a
// reversed exit time) once played back through 0.3 or to its start.
TEST(ReversedExitTest, BackwardsPlaybackLeavesAtTheReversedExitTimeOnly) {
  const auto controller = AnimatorController::FromJson(R"({
    "parameters": [{"name": "MotionSpeed", "type": "Float", "default": 1}],
    "clips": [{"name": "sit", "length": 2.0}, {"name": "loop", "length": 1.0, "loop": true}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "loop"},
      {"name": "Seated", "clip": "loop"},
      {"name": "HalfBack", "clip": "loop"},
      {"name": "Sit", "clip": "sit", "speedParameter": "MotionSpeed", "transitions": [
        {"to": "Seated", "hasExitTime": true, "exitTime": 0.7, "duration": 0},
        {"to": "HalfBack", "hasExitTime": true, "exitTime": 0.3, "reverse": true, "duration": 0},
        {"to": "Idle", "hasExitTime": true, "exitTime": 0, "reverse": true, "duration": 0}]}]}]})",
                                                       "reversed");
  // Going forwards from 0, the state passes 0.3 without leaving, since that exit is marked as
  // reversed, and goes to Seated at 0.7, which is 1.4 s into the 2 s clip. Going backwards from
  // 0.5, it meets 0.3 after 0.4 s and goes to HalfBack.
  ASSERT_NE(controller, nullptr);
  const struct {
    const char* what;
    float startTime;
    float speed;
    const char* expected;
  } cases[] = {
      {"forwards it passes the reversed exits and leaves at 0.7", 0.f, 1.f, "Seated"},
      {"backwards from 0.5 it falls through 0.3 first", 0.5f, -1.f, "HalfBack"},
      {"backwards from 0.2 it runs back to its start", 0.2f, -1.f, "Idle"},
      {"backwards in one large step it stops at its start and leaves", 0.2f, -50.f, "Idle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AnimatorStateMachine sm;
    std::vector<AnimatorStateMachine::Callback> calls;
    Start(sm, controller, calls);
    sm.SetFloat("MotionSpeed", c.speed);
    sm.Play(AnimatorHash("Base Layer.Sit"), 0, c.startTime);
    for (int i = 0; i < 40 && !sm.GetCurrentStateInfo(0).IsName(c.expected); ++i) sm.Step(0.1f, calls);
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName(c.expected));
  }

  // Reversed without an exit time it can never fire: said at load, and so it stays.
  LogCapture log;
  // The speed defaults to -1 and the condition asks for less than 0, so the condition holds from
  // the start. Only the missing exit time keeps the transition from firing.
  const auto never = AnimatorController::FromJson(R"({
    "parameters": [{"name": "MotionSpeed", "type": "Float", "default": -1}],
    "clips": [{"name": "sit", "length": 2.0}],
    "layers": [{"name": "Base Layer", "defaultState": "Sit", "states": [
      {"name": "Idle"},
      {"name": "Sit", "clip": "sit", "speedParameter": "MotionSpeed", "transitions": [
        {"to": "Idle", "reverse": true, "conditions": [{"parameter": "MotionSpeed", "mode": "Less", "threshold": 0}]}]}]}]})",
                                                   "never");
  ASSERT_NE(never, nullptr);
  // Compares the whole list, so the loader must give this warning once and no other. Message text
  // and order are part of the check.
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            std::vector<std::string>{"AnimatorController(never): layer \"Base Layer\" transition Sit -> Idle is reversed "
                                     "without an exit time and never fires"});
  AnimatorStateMachine sm;
  sm.SetController(never);
  std::vector<AnimatorStateMachine::Callback> calls;
  for (int i = 0; i < 10; ++i) sm.Step(0.1f, calls);
  EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName("Sit"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Any-state transitions are tried in their authored order whatever guards
// them: a trigger's, a bool's, a number's, or a trigger named after a number.
TEST(AnyStateOrderTest, TheFirstAuthoredTransitionThatHoldsWins) {
  // Several rows meet the conditions of more than one transition to prove the order. With flag,
  // last and kind 4, the transitions to C, D and E all hold and C wins because it is written
  // first. With "first" set but kind 4, the transition to A fails on its number, and the trigger
  // alone starts nothing. D stands before E, so E is reached only when the number does not fit D.
  // All durations are 0, so the new state is current right after the step.
  const auto controller = AnimatorController::FromJson(R"({
    "parameters": [{"name": "first", "type": "Trigger"}, {"name": "flag", "type": "Bool"},
                   {"name": "speed", "type": "Float"}, {"name": "last", "type": "Trigger"},
                   {"name": "kind", "type": "Int"}],
    "clips": [{"name": "loop", "length": 1.0, "loop": true}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
      "states": [{"name": "Idle", "clip": "loop"}, {"name": "A", "clip": "loop"}, {"name": "B", "clip": "loop"},
                 {"name": "C", "clip": "loop"}, {"name": "D", "clip": "loop"}, {"name": "E", "clip": "loop"}],
      "anyStateTransitions": [
        {"to": "A", "duration": 0, "conditions": [{"parameter": "kind", "mode": "Equals", "threshold": 3}, {"parameter": "first"}]},
        {"to": "B", "duration": 0, "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]},
        {"to": "C", "duration": 0, "conditions": [{"parameter": "flag"}]},
        {"to": "D", "duration": 0, "conditions": [{"parameter": "last"}, {"parameter": "kind", "mode": "Equals", "threshold": 4}]},
        {"to": "E", "duration": 0, "conditions": [{"parameter": "last"}]}]}]})",
                                                       "order");
  ASSERT_NE(controller, nullptr);
  const struct {
    const char* what;
    bool first, flag, last;
    float speed;
    int kind;
    const char* expected;
  } cases[] = {
      {"nothing set", false, false, false, 0.f, 0, "Idle"},
      {"a trigger whose number does not fit", true, false, false, 0.f, 4, "Idle"},
      {"a trigger and its number", true, false, false, 0.f, 3, "A"},
      {"a number before a bool", false, true, false, 1.f, 0, "B"},
      {"a bool before a later trigger", false, true, true, 0.f, 4, "C"},
      {"the first trigger of two", true, false, true, 1.f, 3, "A"},
      {"a later trigger with its number", false, false, true, 0.f, 4, "D"},
      {"a later trigger alone", false, false, true, 0.f, 0, "E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new machine for each row, so no trigger or state is left over from the row before.
    AnimatorStateMachine sm;
    std::vector<AnimatorStateMachine::Callback> calls;
    Start(sm, controller, calls);
    if (c.first) sm.SetTrigger("first");
    if (c.last) sm.SetTrigger("last");
    sm.SetBool("flag", c.flag);
    sm.SetFloat("speed", c.speed);
    sm.SetInteger("kind", c.kind);
    sm.Step(0.1f, calls);
    EXPECT_TRUE(sm.GetCurrentStateInfo(0).IsName(std::string("Base Layer.") + c.expected));
  }
}

// An any-state transition into the state already playing starts it again
// only when the transition may go to its own state.
TEST(AnyStateOrderTest, TheStatePlayingIsEnteredAgainOnlyWhenAllowed) {
  // The flag is a Bool and is not used up like a trigger, so the condition holds in both steps.
  // When the state may go to itself, each step starts it again and it ends at 0; otherwise the two
  // steps add up to 0.6 of the 1 s loop.
  for (const bool toSelf : {false, true}) {
    SCOPED_TRACE(toSelf ? "may go to itself" : "may not");
    const auto controller = AnimatorController::FromJson(std::string(R"({
      "parameters": [{"name": "flag", "type": "Bool"}],
      "clips": [{"name": "loop", "length": 1.0, "loop": true}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "loop"}],
        "anyStateTransitions": [{"to": "Idle", "duration": 0, "canTransitionToSelf": )") +
                                                             (toSelf ? "true" : "false") +
                                                             R"(, "conditions": [{"parameter": "flag"}]}]}]})",
                                                         "self");
    ASSERT_NE(controller, nullptr);
    AnimatorStateMachine sm;
    std::vector<AnimatorStateMachine::Callback> calls;
    Start(sm, controller, calls);
    sm.SetBool("flag", true);
    sm.Step(0.3f, calls);
    sm.Step(0.3f, calls);
    EXPECT_NEAR(sm.GetCurrentStateInfo(0).normalizedTime, toSelf ? 0.f : 0.6f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The states listened to report only the callbacks asked for; events always
// come, and a new controller reports every state again.
TEST_F(StateMachineTest, ListenedStatesReportOnlyTheirCallbacks) {
  // Base layer: Idle enters and leaves, the action only updates; the torso layer is left out.
  sm.ListenToStates({{AnimatorStateMachine::kListenEnterExit, 0, 0, 0, AnimatorStateMachine::kListenUpdate}});
  // Lines skips updates, so this gathers them for one layer, again as paths from the fixture.
  auto updates = [&](int layer) {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.kind == Kind::StateUpdate && c.layer == layer)
        out.push_back(Fixture()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(c.state)].path);
    return out;
  };
  // The masks are looked up by layer and then by state index: Idle is the first entry and the
  // action the fifth. Layer 1 has no row at all, which silences it completely.
  Step(0.05f);
  EXPECT_TRUE(updates(0).empty()) << "Idle does not update";
  EXPECT_TRUE(updates(1).empty()) << "the torso layer is not listened to";
  sm.SetInteger("PlayerAction", 5);
  sm.SetTrigger("doAction");
  // The fade starts here. The action's enter is suppressed, but its update is reported already,
  // because a destination updates from the step in which it begins.
  Step(0.f);
  EXPECT_TRUE(Lines().empty()) << "the action does not report its enter";
  EXPECT_EQ(updates(0), std::vector<std::string>{"Actions.Action"}) << "the cross-fade's destination updates";
  Step(0.25f);
  EXPECT_EQ(Lines(), std::vector<std::string>{"exit Idle"});
  // The action is at 0.25 + 0.3 = 0.55 s, so it has passed the event. The mask asks only for
  // updates and the event still arrives.
  Step(0.3f);  // past the first event at 0.5 s of the action's 2 s
  EXPECT_EQ(Lines(), std::vector<std::string>{"event AnimEvent 0"});
  EXPECT_EQ(updates(0), std::vector<std::string>{"Actions.Action"});

  // Masks belong to the controller they were set for, as state indices mean nothing in another
  // one. They have to be given again after a change, even when the same controller is set.
  sm.SetController(Fixture());
  Step(0.f);
  EXPECT_EQ(Lines(), std::vector<std::string>{"enter Idle"});
  EXPECT_EQ(updates(1), std::vector<std::string>{"Idle"});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Through a cross-fade each curve is the mean of the clips that have it, by
// their weights; a curve no playing clip has keeps its last value.
TEST(CurveBlendTest, ACrossFadeWeighsOnlyTheClipsThatHaveTheCurve) {
  const auto controller = AnimatorController::FromJson(R"({
    "parameters": [],
    "clips": [{"name": "a", "length": 1.0, "loop": true, "curves": {"Lift": [[0, 1], [1, 1]], "Lean": [[0, 2], [1, 2]]}},
              {"name": "b", "length": 1.0, "loop": true, "curves": {"Lift": [[0, 3], [1, 3]]}},
              {"name": "c", "length": 1.0, "loop": true}],
    "layers": [{"name": "Base Layer", "defaultState": "A",
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}, {"name": "C", "clip": "c"}]}]})",
                                                       "blend");
  // The curves are constant, so the values depend only on the blend weights and not on where in
  // its loop a clip stands.
  ASSERT_NE(controller, nullptr);
  AnimatorStateMachine sm;
  std::vector<AnimatorStateMachine::Callback> calls;
  Start(sm, controller, calls);
  EXPECT_FLOAT_EQ(sm.GetFloat("Lift"), 1.f);
  EXPECT_FLOAT_EQ(sm.GetFloat("Lean"), 2.f);
  sm.CrossFadeInFixedTime(AnimatorHash("B"), 1.f, 0);
  // Starts the fade without using up any of its time, so the next step is exactly a quarter of its
  // 1 s.
  sm.Step(0.f, calls);
  sm.Step(0.25f, calls);
  // The weights are 0.75 and 0.25: 0.75 * 1 + 0.25 * 3 = 1.5.
  EXPECT_FLOAT_EQ(sm.GetFloat("Lift"), 1.5f) << "a quarter of the way to b";
  // The weights are normalized over the clips that have the curve. Counting b as zero would give
  // 0.75 * 2 = 1.5 instead of 2.
  EXPECT_FLOAT_EQ(sm.GetFloat("Lean"), 2.f) << "only a has it: its value alone";
  sm.Step(1.f, calls);
  EXPECT_FLOAT_EQ(sm.GetFloat("Lift"), 3.f);
  // The fade has ended and b plays alone. A curve does not fall back to zero when its last clip
  // stops, so code that reads it sees the old value until some clip drives it again.
  EXPECT_FLOAT_EQ(sm.GetFloat("Lean"), 2.f) << "no clip has it: kept";
  sm.Play(AnimatorHash("C"), 0);
  sm.Step(0.1f, calls);
  // Clip c has no curves at all, so Lift stays at the 3 that b left behind, even though the change
  // was instant.
  EXPECT_FLOAT_EQ(sm.GetFloat("Lift"), 3.f);
}

}  // namespace
}  // namespace engine
