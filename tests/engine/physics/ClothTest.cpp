/*
 * Checks the offset by which a cloth lags behind its object. Each test moves the object, runs a
 * frame and reads motion(), which depends on the position seen in the frame before.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/scene/ComponentRegistry.h"

using namespace engine;

namespace {

class ClothTest : public ::testing::Test {
protected:
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    GameObject* tie = nullptr;
    Cloth* cloth = nullptr;

    void SetUp() override {
        RegisterPhysicsComponentTypes();
        tie = GameObject::Create("Tie_Cloth");
        // Created by name through the registry, so the types must be registered first.
        Component* c = ComponentRegistry::Instance().Find("Cloth")->AddTo(*tie);
        ASSERT_TRUE(ComponentRegistry::Instance().SetField(*c, "damping", "0.5"));
        cloth = dynamic_cast<Cloth*>(c);
        ASSERT_NE(cloth, nullptr);
        // Lets the cloth take in its starting position before a test moves it.
        rt.RunFrame();
    }
};

TEST_F(ClothTest, ItTrailsAMoveAndSwingsBackByItsDamping) {
    EXPECT_FLOAT_EQ(cloth->damping, 0.5f);
    EXPECT_EQ(cloth->motion(), Vector3::zero) << "standing still";
    tie->transform().SetPosition({2.0f, 0.0f, 0.0f});
    rt.RunFrame();
    // A move of 2 leaves a lag of -2, halved by the damping to -1; the next frame, without a move,
    // halves it again to -0.5.
    EXPECT_FLOAT_EQ(cloth->motion().x, -1.0f) << "behind the move, half damped";
    rt.RunFrame();
    EXPECT_FLOAT_EQ(cloth->motion().x, -0.5f);

    cloth->damping = 1.0f;
    tie->transform().SetPosition({5.0f, 0.0f, 0.0f});
    rt.RunFrame();
    EXPECT_EQ(cloth->motion(), Vector3::zero) << "full damping holds it still";
}

TEST_F(ClothTest, ClearedMotionForgetsATeleportAndSwitchedOffItIgnoresMoves) {
    tie->transform().SetPosition({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(ComponentRegistry::Instance().Invoke(*cloth, "ClearTransformMotion"));
    rt.RunFrame();
    EXPECT_EQ(cloth->motion(), Vector3::zero) << "the teleport is not swung through";

    // The move made while disabled must not show up as a swing after enabling.
    cloth->SetEnabled(false);
    tie->transform().SetPosition({0.0f, 0.0f, 0.0f});
    rt.RunFrame();
    cloth->SetEnabled(true);
    rt.RunFrame();
    EXPECT_EQ(cloth->motion(), Vector3::zero);
}

}  // namespace
