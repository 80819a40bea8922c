/*
 * Creates components by name and writes their fields as text, then checks the typed objects that
 * result. A test starts a Runtime, registers the component types, finds one in the
 * ComponentRegistry, adds it to a GameObject and passes text to SetField. The registry hands back
 * a plain Component pointer, so a dynamic_cast is needed to reach the real fields. Registration
 * has to come before Find, because the lookups here expect the names to be known already.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationComponentTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

using namespace engine;

namespace {

// Content lists colliders and bodies by name with their fields.
TEST(PhysicsComponentTypes, ContentBuildsCollidersBodiesAndAgentsByName) {
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    RegisterPhysicsComponentTypes();
    RegisterNavigationComponentTypes();
    auto& registry = ComponentRegistry::Instance();
    GameObject* go = GameObject::Create("Crate");
    // The raycast further down uses the mask 1 << 11, so it can meet this object only while the
    // layer number and the shift agree.
    go->SetLayer(11);

    const ComponentType* boxType = registry.Find("BoxCollider");
    ASSERT_NE(boxType, nullptr);
    Component* box = boxType->AddTo(*go);
    EXPECT_TRUE(registry.SetField(*box, "size", "[2, 1, 4]"));
    EXPECT_TRUE(registry.SetField(*box, "center", "[0, 0.5, 0]"));
    EXPECT_TRUE(registry.SetField(*box, "isTrigger", "true"));
    auto* collider = dynamic_cast<BoxCollider*>(box);
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    // With no scale set on the object, the bounds depth equals the third number of the size text,
    // which shows that the whole vector was parsed.
    EXPECT_FLOAT_EQ(collider->bounds().size().z, 4.0f);

    Component* body = registry.Find("Rigidbody")->AddTo(*go);
    EXPECT_TRUE(registry.SetField(*body, "isKinematic", "true"));
    EXPECT_TRUE(dynamic_cast<Rigidbody*>(body)->isKinematic);

    // A field set after the collider joined the world moves it for queries.
    EXPECT_TRUE(registry.SetField(*box, "isTrigger", "false"));
    // No frame runs in this test, so the sync is what carries the field writes into the world
    // before the ray is cast.
    Physics::SyncTransforms();
    RaycastHit hit;
    // Height 1 centred at 0.5 puts the top of the box at y = 1. The ray falls at z = 1.9, just
    // inside the half depth of 2, so it also proves that the written size reached the physics
    // shape.
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 1.9f}, Vector3::down, hit, 10.0f, 1 << 11));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);

    Component* agent = registry.Find("NavMeshAgent")->AddTo(*GameObject::Create("Walker"));
    EXPECT_TRUE(registry.SetField(*agent, "stoppingDistance", "0.001"));
    EXPECT_FLOAT_EQ(dynamic_cast<NavMeshAgent*>(agent)->stoppingDistance, 0.001f);
    EXPECT_NE(registry.Find("CharacterJoint"), nullptr);
    EXPECT_NE(registry.Find("NavMeshObstacle"), nullptr);
}

// Every collider kind takes each of its fields by name, as content writes
// them, and reads them back for the debug views.
TEST(PhysicsComponentTypes, EveryColliderKindTakesEachOfItsFieldsByName) {
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    RegisterPhysicsComponentTypes();
    auto& registry = ComponentRegistry::Instance();
    struct Case {
        const char* type;
        const char* field;
        const char* value;
        // Takes the base class so that one table can serve several collider kinds. The casts
        // inside the lambdas are to references, so a component of the wrong kind throws
        // std::bad_cast instead of passing quietly.
        std::function<bool(const Collider&)> took;
    };
    // The numbers compared with == are exactly representable as floats (2.5, 3), so parsing them
    // leaves no rounding to allow for.
    const Case cases[] = {
        {"BoxCollider", "isTrigger", "true", [](const Collider& c) { return c.isTrigger == true; }},
        {"BoxCollider", "center", "[1, 2, 3]",
         [](const Collider& c) { return dynamic_cast<const BoxCollider&>(c).center == Vector3(1, 2, 3); }},
        {"SphereCollider", "isTrigger", "true", [](const Collider& c) { return c.isTrigger == true; }},
        {"SphereCollider", "radius", "2.5",
         [](const Collider& c) { return dynamic_cast<const SphereCollider&>(c).radius == 2.5f; }},
        {"CapsuleCollider", "isTrigger", "true", [](const Collider& c) { return c.isTrigger == true; }},
        {"CapsuleCollider", "height", "3",
         [](const Collider& c) { return dynamic_cast<const CapsuleCollider&>(c).height == 3.0f; }},
        {"CapsuleCollider", "direction", "2",
         [](const Collider& c) { return dynamic_cast<const CapsuleCollider&>(c).direction == 2; }},
        {"MeshCollider", "isTrigger", "true", [](const Collider& c) { return c.isTrigger == true; }},
        {"MeshCollider", "convex", "true",
         [](const Collider& c) { return dynamic_cast<const MeshCollider&>(c).convex == true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const ComponentType* type = registry.Find(c.type);
        ASSERT_NE(type, nullptr);
        // A fresh object for each case keeps a field written by one case from influencing the
        // next.
        Component* added = type->AddTo(*GameObject::Create("Shape"));
        EXPECT_TRUE(registry.SetField(*added, c.field, c.value));
        auto* collider = dynamic_cast<Collider*>(added);
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(c.took(*collider));
        bool listed = false;
        // Once a name matches, the flag stays true for the rest of the loop. Only the presence of
        // the field is checked here, not its text.
        for (const auto& [name, text] : registry.FieldTexts(*added)) listed = listed || name == c.field;
        EXPECT_TRUE(listed);
    }
}

}  // namespace
