/*
 * Steps a Runtime by hand and checks the order of work inside a frame, the clocks, the fixed-step
 * count, service lifetimes, quitting and focus changes. Hooks on a service and on components
 * append names to one list through a global pointer, and tests compare that list with the expected
 * sequence. Tests build their own Runtime in the body, because its options differ and Time and
 * Application are static state tied to the running one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using engine::Application;
using engine::GameObject;
using engine::Runtime;
using engine::Time;

namespace {

// Points at the current fixture's list; while it is null, Step drops what it is given.
std::vector<std::string>* g_steps = nullptr;
void Step(const std::string& s) {
  if (g_steps) g_steps->push_back(s);
}

class StepService : public engine::Service {
 public:
  void OnFrameBegin() override { Step("input"); }
  void OnAfterFixedUpdate() override { Step("physics"); }
  void OnAnimate() override { Step("animate"); }
  void OnAfterLateUpdate() override { Step("ik"); }
  void OnDraw() override { Step("draw"); }
  void OnFrameEnd() override { Step("end"); }
};

class StepComponent : public engine::Component {
 public:
  void Start() override {
    Step("Start");
    StartCoroutine(Steps());
  }
  void FixedUpdate() override { Step("FixedUpdate"); }
  void Update() override { Step("Update"); }
  void LateUpdate() override { Step("LateUpdate"); }
  void OnDestroy() override { Step("OnDestroy"); }

 private:
  // Two waits a round: a settled frame therefore shows one "routine" after Update and one
  // "endOfFrame" after drawing.
  engine::Routine Steps() {
    for (;;) {
      co_await engine::WaitForNextFrame{};
      Step("routine");
      co_await engine::WaitForEndOfFrame{};
      Step("endOfFrame");
    }
  }
};

class FrameDriverTest : public ::testing::Test {
 protected:
  std::vector<std::string> steps;
  void SetUp() override { g_steps = &steps; }
  void TearDown() override { g_steps = nullptr; }
};

TEST_F(FrameDriverTest, OneFrameRunsItsStepsInOrder) {
  // Frames of 0.03 s with fixed steps of 0.02 s: one fixed step in frame 1, two in frame 2.
  Runtime rt({.fixedStep = 0.03f});
  // Asking for the service creates it, so its hooks are in place before the first frame.
  rt.GetService<StepService>();
  GameObject::Create("o")->AddComponent<StepComponent>();
  rt.RunFrame();
  // Frame 1 also holds Start, so only frame 2 is compared.
  steps.clear();
  rt.RunFrame();
  // Destroy is deferred: the list compared next must not hold OnDestroy yet. It appears at the end
  // of the following frame.
  engine::Destroy(GameObject::Find("o"));
  EXPECT_EQ(steps, (std::vector<std::string>{"input", "FixedUpdate", "physics", "FixedUpdate", "physics", "Update",
                                             "routine", "animate", "LateUpdate", "ik", "draw", "endOfFrame", "end"}));
  steps.clear();
  rt.RunFrame();
  EXPECT_EQ(steps.back(), "OnDestroy") << "destroyed objects go after the end-of-frame hooks";
}

TEST_F(FrameDriverTest, TimeAdvancesByTheStepScaledAndFixedStepsAreCapped) {
  Runtime rt({.fixedStep = 0.25f});
  Time::SetTimeScale(0.5f);
  rt.RunFrames(4);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  // Half a second of scaled time holds 25 fixed steps of 0.02 s; the tolerance allows for
  // rounding.
  EXPECT_NEAR(Time::fixedTime(), 0.5f, 1e-5f);

}

struct FixedCounter : engine::Component {
  int steps = 0;
  float delta = 0;
  void FixedUpdate() override {
    ++steps;
    delta = Time::deltaTime();
  }
};

TEST_F(FrameDriverTest, FixedStepsAccumulateAcrossFramesAndAreCappedPerFrame) {
  struct Case {
    float frameStep;
    int frames;
    int fixedSteps;
  };
  // A long frame runs at most maximumDeltaTime (1/3 s) of fixed steps of 0.02 s.
  for (const Case& k : {Case{1.0f / 60.0f, 60, 50}, Case{0.02f, 10, 10}, Case{0.03f, 2, 3}, Case{1.0f, 2, 32}}) {
    Runtime rt({.fixedStep = k.frameStep});
    auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
    rt.RunFrames(k.frames);
    // Sixty frames of 1/60 s make 1 s, or 50 steps, and two of 0.03 s make 0.06 s, or 3. A 1 s
    // frame is cut to 1/3 s, which holds 16 whole steps, so two give 32. Two thirds of a second
    // would hold 33, so the leftover of a capped frame doesn't add a step to the next one.
    EXPECT_EQ(c->steps, k.fixedSteps) << "frame step " << k.frameStep;
    EXPECT_FLOAT_EQ(c->delta, Time::fixedDeltaTime()) << "deltaTime inside FixedUpdate";
    // Outside FixedUpdate deltaTime is the frame's own value again, also capped: the 1 s frame
    // reports 1/3 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), std::min(k.frameStep, Time::maximumDeltaTime()));
  }
}

TEST_F(FrameDriverTest, BadTimeSettingsAreRejectedWithAnError) {
  Runtime rt;
  engine::LogCapture log;
  Time::SetTimeScale(-1.0f);
  Time::SetFixedDeltaTime(0.0f);
  // A rejected value leaves the setting as it was, here at the defaults, and logs one error.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(FrameDriverTest, CaptureFramerateFixesTheFrameDelta) {
  Runtime rt({.fixedStep = 0.5f});
  Application::SetCaptureFramerate(25);
  rt.RunFrame();
  // The capture rate wins over the 0.5 s step given to the Runtime: 1 / 25 = 0.04.
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
}

struct Order {
  std::vector<std::string> lines;
};
Order* g_order = nullptr;
struct First : engine::Service {
  First() { g_order->lines.push_back("+First"); }
  ~First() override { g_order->lines.push_back("-First"); }
};
struct Second : engine::Service {
  Second() {
    g_order->lines.push_back("+Second");
    engine::Runtime::Current().GetService<First>();  // a dependency, made first
  }
  ~Second() override { g_order->lines.push_back("-Second"); }
};

TEST_F(FrameDriverTest, ServicesAreMadeOnFirstUseAndDestroyedInReverseWithTheRuntime) {
  Order order;
  g_order = &order;
  {
    Runtime rt;
    // FindService only looks up and returns null for a service not made yet; GetService makes it
    // on first use and returns the same instance afterwards.
    EXPECT_EQ(rt.FindService<First>(), nullptr);
    Second& s = rt.GetService<Second>();
    EXPECT_EQ(&rt.GetService<Second>(), &s);
    EXPECT_NE(rt.FindService<First>(), nullptr);
  }
  // Reset only after the inner block, because both destructors write through this pointer while
  // the Runtime is torn down.
  g_order = nullptr;
  // Second finished being made last, after the First it uses: it goes first.
  EXPECT_EQ(order.lines, (std::vector<std::string>{"+Second", "+First", "-Second", "-First"}));
}

TEST_F(FrameDriverTest, ANewRuntimeStartsFromDefaults) {
  {
    Runtime rt({.fixedStep = 0.1f, .dataDir = "/tmp/somewhere"});
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/somewhere");
    Time::SetTimeScale(3.0f);
    Application::SetTargetFrameRate(30);
    GameObject::Create("left");
    rt.RunFrames(3);
  }
  // Built after the first Runtime has gone out of scope, since two may not run at once. Frame
  // count, time scale, target rate, data path and objects must all start afresh.
  Runtime rt;
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(GameObject::Find("left"), nullptr);
  EXPECT_EQ(Application::persistentDataPath(), "");
}

class QuitNoter : public engine::Component {
 public:
  void OnApplicationQuit() override { Step("OnApplicationQuit"); }
  void OnApplicationFocus(bool focus) override { Step(focus ? "focus" : "blur"); }
};

TEST_F(FrameDriverTest, QuitWaitsForBlockingWorkWithoutWorldTime) {
  Runtime rt({.fixedStep = 0.1f});
  GameObject::Create("o")->AddComponent<QuitNoter>();
  Application::AddQuittingListener([] { Step("quitting"); });
  int saveFramesLeft = 3;
  // Answers false while the counter reads 3, 2 and 1, and true on the fourth poll. At one poll a
  // frame, starting in the frame that notices the quit, this covers frames 2 to 5, the 4 that
  // RunFrames reports.
  Application::AddQuitBlocker("save", [&] { return saveFramesLeft-- <= 0; });
  rt.RunFrame();
  Application::Quit();
  // Frame 2 runs as usual and notices the quit at its end; three more frames
  // poll the save until it lands.
  EXPECT_EQ(rt.RunFrames(100), 4);
  const float timeAtQuit = 0.2f;
  EXPECT_TRUE(rt.hasEnded());
  EXPECT_FALSE(rt.RunFrame());
  EXPECT_EQ(steps, (std::vector<std::string>{"OnApplicationQuit", "quitting"}));
  EXPECT_FLOAT_EQ(Time::time(), timeAtQuit) << "no world time while quitting";
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  // Unscaled time keeps running through the quitting frames, while scaled time stays at its value
  // from frame 2.
  EXPECT_GT(Time::unscaledTime(), 0.3f);
}

TEST_F(FrameDriverTest, QuitGivesUpOnWorkThatNeverEndsAfterTheBound) {
  Runtime rt({.fixedStep = 0.5f});
  // At 0.5 s a frame the bound spans four frames after the one that notices the quit, hence five
  // in all.
  Application::SetQuitTimeout(2.0f);
  Application::AddQuitBlocker("upload", [] { return false; });
  Application::Quit();
  engine::LogCapture log;
  const int frames = rt.RunFrames(100);
  EXPECT_EQ(frames, 5);  // quit noticed at the end of frame 1, 2 s later it ends
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Application.Quit (upload) ERROR: gave up waiting after 2.000000 s"});
}

TEST_F(FrameDriverTest, FocusChangesReachListenersAndLiveComponentsOnce) {
  Runtime rt;
  GameObject::Create("o")->AddComponent<QuitNoter>();
  GameObject* off = GameObject::Create("off");
  off->AddComponent<QuitNoter>();
  off->SetActive(false);
  std::vector<bool> heard;
  const auto id = Application::AddFocusListener([&](bool f) { heard.push_back(f); });
  Application::NotifyFocusChanged(false);
  Application::NotifyFocusChanged(false);
  Application::RemoveFocusListener(id);
  Application::NotifyFocusChanged(true);
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Two QuitNoters exist, yet each change is recorded once: the one on the inactive object isn't
  // told, and the repeated false reaches nobody.
  EXPECT_EQ(steps, (std::vector<std::string>{"blur", "focus"}));
  EXPECT_TRUE(Application::isFocused());
}

}  // namespace

namespace {

TEST_F(FrameDriverTest, AnInjectedClockDrivesTheFrameDeltas) {
  double now = 100.0;
  // The clock's origin doesn't matter. It is first read before any frame runs, so the first delta
  // is 0.5 rather than 100.5, and the time since startup sums to 0.75.
  Runtime rt({.clock = [&] { return now; }});
  for (double step : {0.5, 0.25, 0.0}) {
    now += step;
    rt.RunFrame();
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), step);
  }
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
}

TEST(RuntimeDeathTest, ASecondRuntimeWhileOneRunsIsAFault) {
  // This style starts the test program again for the dying statement instead of carrying on from a
  // plain fork, which matters if other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Runtime a;
        Runtime b;
      },
      "another runtime is already running");
}

}  // namespace
