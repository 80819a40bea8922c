/*
 * Checks that a routine can co_await an object of a class derived from AsyncOperation without a
 * cast, staying suspended until Complete is called.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/time/AsyncOperation.h"
#include "engine/time/Routine.h"

namespace {

// An operation type of its own, as the platform layers return them.
class CountdownOperation : public engine::AsyncOperation {};

struct Waiter : engine::Component {
  CountdownOperation* op = nullptr;
  bool resumed = false;
  engine::Routine WaitOn() {
    co_await *op;
    resumed = true;
  }
};

}  // namespace

TEST(RoutineAwait, DerivedOperationIsAwaitedDirectly) {
  engine::Runtime rt({.fixedStep = 1 / 60.f});
  CountdownOperation op;
  auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  // Must be set before StartCoroutine, which runs the body up to its first wait and so
  // dereferences op at once.
  w->op = &op;
  w->StartCoroutine(w->WaitOn());
  rt.RunFrames(3);
  EXPECT_FALSE(w->resumed);
  op.Complete();
  rt.RunFrames(2);
  EXPECT_TRUE(w->resumed);
}
