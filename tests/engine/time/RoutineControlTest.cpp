/*
 * Checks how routines end other than by finishing: stopped by handle or all together, by
 * deactivating or destroying their object, from inside themselves, or by an exception. It also
 * covers waits on conditions and on operations. Routines count their steps or record frame
 * numbers, and a guard local to the coroutine reports when its frame is released, so tests can
 * tell a routine that is merely suspended from one that is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/AsyncOperation.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Runtime;
using engine::Time;

namespace {

class Host : public engine::Component {};

struct Counter {
  int ticks = 0;
  bool freed = false;
};

// As a coroutine local it is destroyed when the body ends, throws, or is freed while suspended.
struct Guard {
  bool* freed;
  ~Guard() { *freed = true; }
};

// Ticks once inside StartCoroutine and then once in each frame, so the count is always the frames
// run plus one.
Routine TickForever(Counter& c) {
  Guard g{&c.freed};
  for (;;) {
    ++c.ticks;
    co_await engine::WaitForNextFrame{};
  }
}

class RoutineControlTest : public ::testing::Test {
 protected:
  // Declared before host, because members are initialised in order and creating an object needs a
  // running Runtime.
  Runtime rt{{.fixedStep = 0.1f}};
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineControlTest, StopByHandleOrAllStopsOnlyThoseAndFreesThem) {
  Counter a, b, c;
  const RoutineHandle ha = host->StartCoroutine(TickForever(a));
  host->StartCoroutine(TickForever(b));
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartCoroutine(TickForever(c));
  rt.RunFrames(2);
  host->StopCoroutine(ha);
  EXPECT_TRUE(a.freed);
  other->StopCoroutine(ha);  // not its own: nothing
  rt.RunFrames(2);
  // One tick at the start and two frames; the frames after the stop add nothing. The routine on b
  // goes on to 5, and c ends at 1 + 5 = 6.
  EXPECT_EQ(a.ticks, 3);
  EXPECT_EQ(b.ticks, 5);
  host->StopAllCoroutines();
  EXPECT_TRUE(b.freed);
  EXPECT_FALSE(c.freed);
  rt.RunFrame();
  EXPECT_EQ(c.ticks, 6);
}

TEST_F(RoutineControlTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  Counter a;
  host->StartCoroutine(TickForever(a));
  host->SetEnabled(false);
  rt.RunFrames(2);
  EXPECT_EQ(a.ticks, 3);
  // Deactivation frees the routine at once, with no frame in between, whereas disabling the
  // component above let it go on ticking.
  host->gameObject().SetActive(false);
  EXPECT_TRUE(a.freed);

  engine::LogCapture log;
  Counter b;
  // The refused routine gives an empty handle and its body never begins, so the tick count stays
  // 0.
  EXPECT_FALSE(host->StartCoroutine(TickForever(b)));
  EXPECT_EQ(b.ticks, 0);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "StartCoroutine (host) ERROR: the routine cannot start because the game object is inactive"});
}

Routine UntilFlag(const bool& flag, std::vector<std::int64_t>& resumed) {
  co_await engine::WaitUntil{[&] { return flag; }};
  resumed.push_back(Time::frameCount());
  co_await engine::WaitWhile{[&] { return flag; }};
  resumed.push_back(Time::frameCount());
}

TEST_F(RoutineControlTest, ConditionsResumeOnTheFirstRoutineStepTheyHoldAndDontWaitWhenAlreadyMet) {
  bool flag = false;
  std::vector<std::int64_t> resumed;
  host->StartCoroutine(UntilFlag(flag, resumed));
  rt.RunFrames(2);
  flag = true;
  rt.RunFrames(2);
  flag = false;
  rt.RunFrame();
  // The flag rises after frame 2 and is seen in frame 3; it falls after frame 4 and is seen in
  // frame 5.
  EXPECT_EQ(resumed, (std::vector<std::int64_t>{3, 5}));

  bool met = true;
  resumed.clear();
  // The condition already holds, so the first wait is passed inside StartCoroutine, still in frame
  // 5. The second wait then holds the routine, as the flag stays true.
  host->StartCoroutine(UntilFlag(met, resumed));
  EXPECT_EQ(resumed, std::vector<std::int64_t>{5});
}

Routine AwaitOperation(engine::AsyncOperation* op, std::vector<std::int64_t>& resumed) {
  co_await op;
  resumed.push_back(Time::frameCount());
}

TEST_F(RoutineControlTest, AnOperationResumesItsWaiterTheFrameAfterItCompletesEvenIfDeleted) {
  std::vector<std::int64_t> resumed;
  auto op = std::make_unique<engine::AsyncOperation>();
  int callbacks = 0;
  op->OnCompleted([&](engine::AsyncOperation& o) { callbacks += o.isDone(); });
  host->StartCoroutine(AwaitOperation(op.get(), resumed));
  rt.RunFrame();
  op->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(op->progress(), 0.5f);
  // The callback runs inside Complete, but the waiting routine resumes only when the next frame
  // runs.
  op->Complete();
  EXPECT_EQ(callbacks, 1);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  rt.RunFrame();
  EXPECT_EQ(resumed, std::vector<std::int64_t>{2});

  auto doomed = std::make_unique<engine::AsyncOperation>();
  host->StartCoroutine(AwaitOperation(doomed.get(), resumed));
  // Deleting a pending operation also releases its waiter on the next frame. AwaitOperation
  // doesn't touch the pointer after its co_await, which would be dangling by then.
  doomed.reset();
  rt.RunFrame();
  EXPECT_EQ(resumed, (std::vector<std::int64_t>{2, 3}));
}

// Stops every routine of its host from inside one of them, mid-step.
Routine StopsItself(Host* h, Counter& c) {
  Guard g{&c.freed};
  co_await engine::WaitForNextFrame{};
  ++c.ticks;
  h->StopAllCoroutines();
  ++c.ticks;  // runs on to its next wait, then goes
  co_await engine::WaitForNextFrame{};
  ++c.ticks;
}

Routine Throws(Counter& c) {
  Guard g{&c.freed};
  co_await engine::WaitForNextFrame{};
  throw std::runtime_error("bad step");
}

TEST_F(RoutineControlTest, ARoutineCanStopItselfAndOneThatThrowsIsLoggedAndFreed) {
  Counter self, thrower;
  host->StartCoroutine(StopsItself(host, self));
  GameObject::Create("other")->AddComponent<Host>()->StartCoroutine(Throws(thrower));
  engine::LogCapture log;
  rt.RunFrames(3);
  EXPECT_EQ(self.ticks, 2);
  EXPECT_TRUE(self.freed);
  EXPECT_TRUE(thrower.freed);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Routine ERROR: unhandled exception: bad step"});
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

// Deep(c, 3) nests four coroutine frames, depths 3 to 0, and only the innermost ticks: once at the
// start and once in each of two frames, 3 in all.
Routine Deep(Counter& c, int depth) {
  Guard g{&c.freed};
  if (depth == 0) {
    for (;;) {
      ++c.ticks;
      co_await engine::WaitForNextFrame{};
    }
  }
  co_await Deep(c, depth - 1);
}

TEST_F(RoutineControlTest, DestroyingTheOwnerFreesEveryNestedRoutine) {
  Counter c;
  host->StartCoroutine(Deep(c, 3));
  rt.RunFrames(2);
  engine::DestroyImmediate(&host->gameObject());
  EXPECT_TRUE(c.freed);
  EXPECT_EQ(c.ticks, 3);
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

}  // namespace
