/*
 * Checks that a Ref follows its target's lifetime: copies and upward conversions share one target,
 * and all read null once it is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

class Base : public Component {};
class Derived : public Base {};

TEST(Ref, ComparesByTargetConvertsUpwardAndReadsNullOnceTheTargetGoes) {
  engine::Runtime rt;
  GameObject* o = GameObject::Create("o");
  Derived* d = o->AddComponent<Derived>();
  Ref<Derived> rd = d;
  Ref<Base> rb = rd;
  Ref<Component> other = o->AddComponent<Base>();
  EXPECT_EQ(rb.get(), d);
  EXPECT_TRUE(rb == rd.get());
  // Two components on one object remain different targets, even when both are held through the
  // same base type.
  EXPECT_FALSE(Ref<Component>(rb) == other);
  EXPECT_TRUE(Ref<Derived>() == nullptr);
  Ref<GameObject> ro = o;
  Ref<GameObject> copy = ro;

  engine::DestroyImmediate(d);
  EXPECT_FALSE(rd);
  EXPECT_FALSE(rb);
  EXPECT_EQ(rb.operator->(), nullptr);
  EXPECT_TRUE(other);
  // Destroying the object also ends its remaining component.
  engine::DestroyImmediate(o);
  EXPECT_FALSE(other);
  EXPECT_TRUE(copy == nullptr);
  EXPECT_TRUE(ro == copy);
}

}  // namespace
