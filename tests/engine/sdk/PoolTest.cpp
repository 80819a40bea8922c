#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/sdk/Pool.h"

namespace {

class Pooled : public engine::Component, public Vantrel::Pooling::IPoolable {
 public:
  void SetOwner(Vantrel::Pooling::IPool* owner) override { owner_ = owner; }
  Vantrel::Pooling::IPool* Owner() const override { return owner_; }

 private:
  Vantrel::Pooling::IPool* owner_ = nullptr;
};

class PoolTest : public ::testing::Test {
 protected:
  Vantrel::Pooling::Pool<Pooled> MakePool(int initialCapacity) {
    return Vantrel::Pooling::Pool<Pooled>(
        [this] {
          ++made;
          return engine::GameObject::Create("Item")->AddComponent<Pooled>();
        },
        initialCapacity);
  }
  engine::Runtime runtime;
  int made = 0;
};

TEST_F(PoolTest, GetHandsOutItemsNotOutAndMakesOnlyWhenNoneIsFree) {
  auto pool = MakePool(0);
  EXPECT_EQ(made, 0);
  Pooled* a = pool.Get();
  Pooled* b = pool.Get();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(a->Owner(), &pool);
  pool.Return(a);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(made, 2);
  EXPECT_NE(pool.Get(), b);  // b is still out
  EXPECT_EQ(made, 3);
}

TEST_F(PoolTest, InitialCapacityIsMadeUpFrontAndIsFree) {
  auto pool = MakePool(2);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.Count(), 2u);
  pool.Get();
  pool.Get();
  EXPECT_EQ(made, 2);
  pool.Get();
  EXPECT_EQ(made, 3);
}

TEST_F(PoolTest, ForeignReturnsAreIgnoredAndDestroyedItemsAreNeverHandedOut) {
  auto pool = MakePool(0);
  Pooled* a = pool.Get();
  Pooled* stranger = engine::GameObject::Create("Stranger")->AddComponent<Pooled>();
  pool.Return(stranger);
  pool.Return(nullptr);
  EXPECT_NE(pool.Get(), stranger);

  pool.Return(a);
  engine::DestroyImmediate(&a->gameObject());
  Pooled* next = pool.Get();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->alive());
  EXPECT_EQ(pool.Count(), 2u);
}

TEST_F(PoolTest, AFactoryThatGivesNothingGivesNothing) {
  Vantrel::Pooling::Pool<Pooled> pool([] { return nullptr; }, 3);
  EXPECT_EQ(pool.Count(), 0u);
  EXPECT_EQ(pool.Get(), nullptr);
}

}  // namespace
