/*
 * Checks in which frame, and where within it, a routine resumes after each kind of wait. Notes
 * carry the current frame number, so an expected list reads as a timeline, and LateUpdate notes
 * mark a fixed point inside each frame. Routines run up to their first wait within StartCoroutine,
 * which is why notes made before any RunFrame carry frame 0. The same fixture also checks when a
 * routine's frame is freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/time/AsyncOperation.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::Routine;
using engine::Runtime;
using engine::Time;

namespace {

// Sets a flag when the coroutine frame holding it is freed.
struct FrameGuard {
  bool* freed;
  ~FrameGuard() { *freed = true; }
};

struct Trace {
  std::vector<std::string> lines;
  // Joins the text and the frame number, so "real" noted in frame 4 becomes "real@4".
  void Note(const std::string& what) { lines.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

// A component that runs whatever routine a test gives it and notes LateUpdate.
class Host : public engine::Component {
 public:
  Trace* trace = nullptr;
  bool noteLate = false;
  void LateUpdate() override {
    if (noteLate) trace->Note("late");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Trace trace;
  // A step of 0.25 s, like its half, is exact in binary floating point, so summed waits end on a
  // definite frame without rounding.
  Runtime rt{{.fixedStep = 0.25f}};
  Host* host = nullptr;
  void SetUp() override {
    host = GameObject::Create("host")->AddComponent<Host>();
    host->trace = &trace;
  }
};

Routine RealThenScaled(Trace& t, bool& freed) {
  // Declared first, so it lives as long as the body does, through both waits.
  FrameGuard guard{&freed};
  t.Note("begin");
  co_await engine::WaitForSecondsRealtime{1.0f};
  t.Note("real");
  co_await engine::WaitForSeconds{1.0f};
  t.Note("scaled");
}

TEST_F(RoutineTest, RealTimeThenScaledTimeAtHalfSpeedResumeOnTheExpectedFrames) {
  Time::SetTimeScale(0.5f);
  bool freed = false;
  host->StartCoroutine(RealThenScaled(trace, freed));
  rt.RunFrames(20);
  // Frames of 0.25 s: 1 s of real time is frame 4; by then scaled time is
  // 0.5 s, so 1 s more of it (0.125 s a frame) ends on frame 12.
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"begin@0", "real@4", "scaled@12"}));
  EXPECT_TRUE(freed);
}

TEST_F(RoutineTest, StopsAndIsFreedWhenItsOwnerIsDestroyed) {
  Time::SetTimeScale(0.5f);
  bool freed = false;
  host->StartCoroutine(RealThenScaled(trace, freed));
  rt.RunFrames(5);  // past the real-time wait
  // By now the routine is in its second, scaled wait, so the test covers freeing it while
  // suspended. "scaled" must never appear, however many frames follow.
  engine::Destroy(&host->gameObject());
  EXPECT_FALSE(freed) << "the owner lives to the end of the frame";
  rt.RunFrame();
  EXPECT_TRUE(freed);
  rt.RunFrames(20);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"begin@0", "real@4"}));
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

Routine Nothing(int& runs, bool& freed) {
  FrameGuard guard{&freed};
  ++runs;
  co_return;
}

TEST_F(RoutineTest, ARoutineThatWaitsForNothingFinishesWithinStartCoroutine) {
  int runs = 0;
  bool freed = false;
  const auto handle = host->StartCoroutine(Nothing(runs, freed));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(freed);
  // The routine is already finished and freed when StartCoroutine returns, so there is nothing
  // left for the handle to refer to.
  EXPECT_FALSE(handle);
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

struct WaitCase {
  const char* name;
  std::function<Routine(Trace&)> make;
  std::vector<std::string> expected;
  // GoogleTest finds this through the argument's type and prints the case name instead of raw
  // bytes.
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

Routine NextFrames(Trace& t) {
  co_await engine::WaitForNextFrame{};
  t.Note("a");
  co_await engine::WaitForNextFrame{};
  t.Note("b");
}
Routine EndOfFrames(Trace& t) {
  co_await engine::WaitForEndOfFrame{};
  t.Note("eof");
  co_await engine::WaitForEndOfFrame{};
  t.Note("eof");
}
Routine ZeroSeconds(Trace& t) {
  // Even a wait of zero seconds suspends until the next frame.
  co_await engine::WaitForSeconds{0.0f};
  t.Note("zero");
}
Routine HalfSecond(Trace& t) {
  co_await engine::WaitForSeconds{0.5f};
  t.Note("half");
}
Routine Inner(Trace& t) {
  t.Note("inner");
  co_await engine::WaitForNextFrame{};
  t.Note("inner-done");
}
Routine InnerAtOnce(Trace& t) {
  t.Note("quick");
  co_return;
}
Routine Outer(Trace& t) {
  co_await Inner(t);
  t.Note("outer");
  // The inner routine never suspends, so the outer one carries on in the same frame: both notes
  // fall in frame 1.
  co_await InnerAtOnce(t);
  t.Note("outer-again");
}

// RoutineTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RoutineWaits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhereExpected) {
  // Started before the first frame (frame 0); LateUpdate lines show where in
  // the frame each resumption falls.
  host->noteLate = true;
  host->StartCoroutine(GetParam().make(trace));
  rt.RunFrames(3);
  EXPECT_EQ(trace.lines, GetParam().expected);
}

// "a@1" before "late@1" shows that next-frame and timed waits resume ahead of LateUpdate, while
// "eof@1" after it shows the end-of-frame wait resuming later in the same frame. Half a second at
// 0.25 s a frame ends in frame 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaits,
    ::testing::Values(
        WaitCase{"NextFrame", NextFrames, {"a@1", "late@1", "b@2", "late@2", "late@3"}},
        WaitCase{"EndOfFrame", EndOfFrames, {"late@1", "eof@1", "late@2", "eof@2", "late@3"}},
        WaitCase{"ZeroSecondsWaitsAFrame", ZeroSeconds, {"zero@1", "late@1", "late@2", "late@3"}},
        WaitCase{"HalfSecond", HalfSecond, {"late@1", "half@2", "late@2", "late@3"}},
        WaitCase{"AnotherRoutine", Outer,
                 {"inner@0", "inner-done@1", "outer@1", "quick@1", "outer-again@1", "late@1", "late@2", "late@3"}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
