/*
 * Checks how transforms linked into a tree share their pose, and how objects are found and owned.
 * The tests build small hierarchies through GameObject::Create and SetParent, change one link or
 * value, then read the world pose, the search results or the captured log. Each test gets its own
 * runtime, created before its first object. Expected poses follow one rule: a local value is
 * scaled, then turned, then moved by each parent up the chain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Runtime;
using engine::Transform;
using engine::Vector3;

namespace {

// Compares each axis with a tolerance, since a quarter turn built from float sines and cosines
// leaves tiny remainders where an exact zero is expected.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class HierarchyTest : public ::testing::Test {
 protected:
  Runtime rt{{.fixedStep = 0.02f}};
  // A parent at (10,0,0), turned 90° about Y, scaled 2.
  GameObject* MakeParent() {
    GameObject* p = GameObject::Create("parent");
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform().SetLocalScale({2, 2, 2});
    return p;
  }
};

TEST_F(HierarchyTest, ChildPoseFollowsTheParent) {
  GameObject* p = MakeParent();
  GameObject* c = GameObject::Create("c");
  // Passing false keeps the child's local values, so it takes on the parent's place, turn and
  // scale at once. With true the local values would be recomputed and the expectations below would
  // not hold.
  c->transform().SetParent(&p->transform(), false);
  c->transform().SetLocalPosition({0, 0, 1});
  // Local forward one unit, scaled by 2 and turned to +X.
  ExpectNear(c->transform().position(), {12, 0, 0});
  ExpectNear(c->transform().forward(), {1, 0, 0});
  ExpectNear(c->transform().lossyScale(), {2, 2, 2});
  const Vector3 world{3, 4, 5};
  // A round trip through both conversions must give the point back, which holds only if each
  // undoes scale, turn and move in the reverse order of the other.
  ExpectNear(c->transform().TransformPoint(c->transform().InverseTransformPoint(world)), world);
  ExpectNear(c->transform().localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {12, 0, 0});
}

// A child's world pose, once read, is kept while nothing up its chain
// changes: every change anywhere up the chain is seen at the next read.
TEST_F(HierarchyTest, AChildsWorldPoseReadOnceFollowsEveryChangeUpTheChain) {
  GameObject* top = MakeParent();
  GameObject* middle = GameObject::Create("middle");
  middle->transform().SetParent(&top->transform(), false);
  middle->transform().SetLocalPosition({1, 0, 0});
  // Stays unlinked from the chain until a late case puts the middle under it, so moving it before
  // then must leave the leaf alone.
  GameObject* other = GameObject::Create("other");
  GameObject* leaf = GameObject::Create("leaf");
  leaf->transform().SetParent(&middle->transform(), false);
  leaf->transform().SetLocalPosition({0, 1, 0});
  Transform& t = leaf->transform();
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // The cases build on each other, as nothing is reset between them. The order matters: the
  // unrelated object is moved to (7,7,7) before the middle is put under it, so that the new parent
  // brings a pose of its own.
  const Case cases[] = {
      {"nothing", [] {}},
      {"the top moves", [&] { top->transform().SetPosition({-4, 2, 0}); }},
      {"the top turns", [&] { top->transform().SetRotation(Quaternion::Euler(30, 0, 10)); }},
      {"the top is scaled", [&] { top->transform().SetLocalScale({1, 3, 1}); }},
      {"the middle moves", [&] { middle->transform().SetLocalPosition({0, 0, 2}); }},
      {"the middle turns", [&] { middle->transform().SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
      {"the leaf itself moves", [&] { t.SetLocalPosition({1, 1, 1}); }},
      {"the leaf itself turns", [&] { t.SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
      {"an unrelated object moves", [&] { other->transform().SetPosition({7, 7, 7}); }},
      {"the middle put under another parent", [&] { middle->transform().SetParent(&other->transform(), false); }},
      {"the middle put at the top", [&] { middle->transform().SetParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    // A failure inside ExpectNear is reported at the helper's own lines, so the trace is what
    // tells which case failed.
    SCOPED_TRACE(c.name);
    (void)t.position();
    (void)t.rotation();
    // The two reads just before this make sure a world pose has already been worked out when the
    // change arrives. Without them a pose kept too long could go unnoticed.
    c.change();
    // As the chain gives them now, from the local values alone.
    Quaternion r = t.localRotation();
    // Each parent's rotation is multiplied on the left, from the nearest parent to the top, giving
    // top * middle * leaf. Quaternion products do not commute, so the other order would give a
    // different turn.
    for (const Transform* up = t.parent(); up; up = up->parent()) r = up->localRotation() * r;
    ExpectNear(t.position(), t.localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}));
    // The angle between the two is compared rather than their components, because q and -q stand
    // for the same rotation.
    EXPECT_NEAR(Quaternion::Angle(t.rotation(), r), 0.0f, 1e-2f);
  }
}

TEST_F(HierarchyTest, SetParentKeepsTheWorldPoseOnlyWhenAsked) {
  struct Case {
    bool worldPositionStays;
    Vector3 position;
  };
  // With false, the local position (1,2,3) survives: the parent's scale makes it (2,4,6), the turn
  // sends Z to +X and X to -Z, giving (6,4,-2), and adding the parent's position gives (16,4,-2).
  // With true, the world position (1,2,3) survives instead.
  for (const Case& k : {Case{true, {1, 2, 3}}, Case{false, Vector3{10, 0, 0} + Quaternion::Euler(0, 90, 0) * Vector3{2, 4, 6}}}) {
    GameObject* p = MakeParent();
    GameObject* c = GameObject::Create("c");
    // Set while the object has no parent, so world and local position are both (1,2,3) and either
    // one can be the value that is kept.
    c->transform().SetPosition({1, 2, 3});
    c->transform().SetParent(&p->transform(), k.worldPositionStays);
    ExpectNear(c->transform().position(), k.position);
    if (k.worldPositionStays) {
      // Under a parent scaled by 2, a world scale of 1 means that the child's local scale had to
      // become 0.5 on each axis.
      ExpectNear(c->transform().lossyScale(), {1, 1, 1});
      ExpectNear(c->transform().forward(), {0, 0, 1});
    }
    // Removes this pass's parent before the next pass makes another one with the same name.
    engine::DestroyImmediate(p);
  }
}

TEST_F(HierarchyTest, FindChildrenBySiblingOrderNameAndPath) {
  GameObject* root = GameObject::Create("root");
  auto child = [&](GameObject* parent, const char* name) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent->transform());
    return o;
  };
  GameObject* a = child(root, "a");
  GameObject* b = child(root, "b");
  GameObject* leaf = child(a, "leaf");
  Transform& r = root->transform();
  // Transform::Find takes a path relative to the transform, without its own name, while
  // GameObject::Find below starts its path at a root's name.
  EXPECT_EQ(r.Find("a/leaf"), &leaf->transform());
  EXPECT_EQ(r.Find("b"), &b->transform());
  EXPECT_EQ(r.Find("leaf"), nullptr) << "only direct children by plain name";
  EXPECT_EQ(r.Find("a/nope"), nullptr);
  EXPECT_EQ(GameObject::Find("root/a/leaf"), leaf);
  EXPECT_EQ(GameObject::Find("/a"), nullptr) << "a is no root";

  // Children start in the order they were attached, a then b. Moving b to the front pushes a from
  // index 0 to 1, and with two children index 2 is the first one out of range.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(r.GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  engine::LogCapture log;
  EXPECT_EQ(r.GetChild(2), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GetChild (root) ERROR: index 2 is out of range"});
}

TEST_F(HierarchyTest, ParentingUnderItselfOrADescendantIsRefused) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  b->transform().SetParent(&a->transform());
  engine::LogCapture log;
  // Here b is already under a, so this link would close a loop, and a walk up parent() would never
  // end. This call and the next must each log one error and leave a as a root.
  a->transform().SetParent(&b->transform());
  a->transform().SetParent(&a->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetParent (a) ERROR"));
}

class Marker : public engine::Component {};
// Not attached to an object, so a search for it must come back empty even when inactive objects
// are included.
class OtherMarker : public engine::Component {};

TEST_F(HierarchyTest, FindsByNameTagAndTypeSeeOnlyActiveObjectsUnlessAsked) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetTag("Player");
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  GameObject* shown = GameObject::Create("shown");
  shown->SetTag("Player");
  GameObject* under = GameObject::Create("under");
  under->AddComponent<Marker>();
  under->transform().SetParent(&shown->transform());
  under->SetActive(false);
  // Added after the marker on the child, yet expected before it in the list of children's
  // components: that list follows the hierarchy, parent first, and not the order of adding.
  shown->AddComponent<Marker>();

  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("shown"), shown);
  EXPECT_EQ(GameObject::FindWithTag("Player"), shown);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{shown});
  EXPECT_EQ(engine::FindObjectOfType<Marker>(), shown->GetComponent<Marker>());
  // Including inactive objects changes the answer: the hidden object, made before the shown one,
  // is now found first.
  EXPECT_EQ(engine::FindObjectOfType<Marker>(true), hidden->GetComponent<Marker>());
  EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 3u);
  EXPECT_EQ(engine::FindObjectOfType<OtherMarker>(true), nullptr);

  EXPECT_EQ(shown->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(shown->GetComponentsInChildren<Marker>(true),
            (std::vector<Marker*>{shown->GetComponent<Marker>(), under->GetComponent<Marker>()}));
  EXPECT_EQ(shown->GetComponentInChildren<Marker>(), shown->GetComponent<Marker>());
  // The search upward begins at the object itself. Since that object is inactive, it counts only
  // when inactive ones are asked for; otherwise the search goes on to its parent.
  EXPECT_EQ(under->GetComponentInParent<Marker>(true), under->GetComponent<Marker>());
  EXPECT_EQ(under->GetComponentInParent<Marker>(), shown->GetComponent<Marker>());
  EXPECT_EQ(shown->GetComponentsInChildren<Transform>(true).size(), 2u);
}

TEST_F(HierarchyTest, ObjectsBelongToTheActiveSceneAndChildrenToTheirParentsScene) {
  int sceneA = 0, sceneB = 0;  // stand-ins: the scene manager owns real scenes
  // The addresses serve only as two distinct identities. There is no Scene behind them, so code
  // reached from this test must compare the pointers and not read through them.
  auto* a = reinterpret_cast<engine::Scene*>(&sceneA);
  auto* b = reinterpret_cast<engine::Scene*>(&sceneB);
  auto& world = rt.objects();
  world.SetActiveScene(a);
  GameObject* inA = GameObject::Create("inA");
  world.SetActiveScene(b);
  GameObject* inB = GameObject::Create("inB");
  GameObject* moved = GameObject::Create("moved");
  EXPECT_EQ(inA->scene(), a);
  EXPECT_EQ(moved->scene(), b);
  // The object was made in scene b; linking it under a parent from scene a must move it there, out
  // of b's lists, and make it no longer a root.
  moved->transform().SetParent(&inA->transform());
  EXPECT_EQ(moved->scene(), a);
  EXPECT_EQ(world.ObjectsInScene(a), (std::vector<GameObject*>{inA, moved}));
  EXPECT_EQ(world.RootObjectsInScene(a), std::vector<GameObject*>{inA});
  EXPECT_EQ(world.RootObjectsInScene(b), std::vector<GameObject*>{inB});

  engine::LogCapture log;
  // Only a root can be kept across scene loads: the call on a child leaves the flag unset and logs
  // a warning, while the call on its parent is accepted.
  engine::DontDestroyOnLoad(moved);
  EXPECT_FALSE(moved->dontDestroyOnLoad());
  EXPECT_EQ(log.Warnings().size(), 1u);
  engine::DontDestroyOnLoad(inA);
  EXPECT_TRUE(inA->dontDestroyOnLoad());
}

}  // namespace
