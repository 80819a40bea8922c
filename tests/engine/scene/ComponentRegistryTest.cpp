/*
 * Exercises the component registry from both sides: through a scene file that fills a Probe's
 * fields, and through direct calls that list, set and invoke members by name. The fixture
 * registers Probe before each test, so its names are known to the scene loader and to the calls
 * made here. Values travel as JSON text, and references travel as object paths that are looked up
 * among the loaded objects. Failed calls return false and log one error each, which the tests
 * compare with the exact wording.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

using engine::ComponentRegistry;
using engine::GameObject;
using scenetest::Probe;
using scenetest::ProbeMode;

namespace {

// Adds nothing to the base; it gives these tests their own suite name.
class Registry : public scenetest::SceneTest {};

TEST_F(Registry, SceneFileSetsObjectsFieldsAndReferencesByPathBeforeAwake) {
  engine::LogCapture log;
  ASSERT_NE(engine::SceneManager::LoadScene("Fields"), nullptr);
  // The streamed Errors()[0] is evaluated when the check fails, so an empty list is not indexed on
  // success.
  EXPECT_FALSE(log.HasErrors()) << log.Errors()[0];
  EXPECT_TRUE(log.Warnings().empty());

  GameObject* holder = GameObject::Find("Holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->tag(), "Player");
  EXPECT_EQ(holder->layer(), 8);
  EXPECT_TRUE(holder->transform().localPosition().Equals({1, 2, 3}));
  // The angle is read back from a rotation, so it gets a small tolerance instead of an exact
  // comparison.
  EXPECT_NEAR(holder->transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(holder->transform().localScale().Equals({2, 2, 2}));
  GameObject& hidden = holder->transform().Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_THAT(Lines("Awake"), ::testing::Not(::testing::Contains("Hidden.Awake"))) << "inactive: no Awake yet";

  // One object may carry several components of the same type; they come back in order, with the
  // configured one first and the disabled one second.
  std::vector<Probe*> probes = holder->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  Probe& p = *probes[0];
  EXPECT_EQ(p.count, 7);
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_EQ(p.label, "hi");
  EXPECT_TRUE(p.flag);
  EXPECT_TRUE(p.offset.Equals({1, 2, 3}));
  EXPECT_EQ(p.mode, ProbeMode::Two);
  EXPECT_TRUE(probes[1]->label == "second" && !probes[1]->enabled());

  // References to objects listed later in the file are set before Awake.
  GameObject* inner = GameObject::Find("Targets/Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(p.target.get(), inner);
  // The same kind of path fills different field types: the object itself, its Transform, or, for
  // the next field, the Probe found on it.
  EXPECT_EQ(p.anchor, &GameObject::Find("Targets")->transform());
  EXPECT_EQ(p.other.get(), inner->GetComponent<Probe>());
  ASSERT_EQ(p.list.size(), 3u);
  EXPECT_EQ(p.list[0].get(), GameObject::Find("Targets"));
  EXPECT_EQ(p.list[1].get(), &inner->transform().GetChild(0)->gameObject());
  // A null entry keeps its place in the list, so the size stays 3.
  EXPECT_FALSE(p.list[2]);
  // -1 would mean that Awake did not run, and 0 that it ran before the fields were set.
  EXPECT_EQ(p.countAtAwake, 7);
  EXPECT_TRUE(p.targetAtAwake);
}

TEST_F(Registry, FieldsListByNameWithTheirValueAsText) {
  ASSERT_NE(engine::SceneManager::LoadScene("Fields"), nullptr);
  // GetComponent returns the first of the holder's two probes, the one whose count is 7.
  const Probe& p = *GameObject::Find("Holder")->GetComponent<Probe>();
  using Pair = std::pair<std::string, std::string>;
  // Fields come in the order of their registration. An enum is written as its number, a vector as
  // a list, and a component reference as the path of the object it sits on.
  EXPECT_THAT(ComponentRegistry::Instance().FieldTexts(p),
              ::testing::ElementsAre(Pair{"count", "7"}, Pair{"speed", "2.5"}, Pair{"label", "\"hi\""},
                                     Pair{"flag", "true"}, Pair{"offset", "[1.0,2.0,3.0]"}, Pair{"mode", "2"},
                                     Pair{"target", "\"Targets/Inner\""}, Pair{"anchor", "\"Targets\""},
                                     Pair{"other", "\"Targets/Inner\""},
                                     Pair{"list", "[\"Targets\",\"Targets/Inner/Leaf\",null]"}));
  const engine::ComponentType* type = ComponentRegistry::Instance().TypeOf(p);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->name(), "Probe");
  // Both lookups return the same type object, and names are case-sensitive.
  EXPECT_EQ(ComponentRegistry::Instance().Find("Probe"), type);
  EXPECT_EQ(ComponentRegistry::Instance().Find("probe"), nullptr);
}

TEST_F(Registry, BoundOperationsRunByNameWithTheirArgumentKind) {
  GameObject* o = GameObject::Create("O");
  Probe* p = o->AddComponent<Probe>();
  const ComponentRegistry& r = ComponentRegistry::Instance();
  EXPECT_TRUE(r.Invoke(*p, "Bump", 3));
  EXPECT_TRUE(r.Invoke(*p, "Bump", 2));
  // Bump adds its argument, so 0 + 3 + 2 gives 5.
  EXPECT_EQ(p->count, 5);
  EXPECT_TRUE(r.Invoke(*p, "Rename", std::string("x")));
  EXPECT_EQ(p->label, "x");
  EXPECT_TRUE(r.Invoke(*p, "Clear"));
  EXPECT_EQ(p->count, 0);

  // The capture starts after the successful calls, so the list below holds the four refusals
  // alone.
  engine::LogCapture log;
  // The text "3" is not converted to an integer; the kind of argument must match the bound method.
  EXPECT_FALSE(r.Invoke(*p, "Bump", std::string("3")));
  EXPECT_FALSE(r.Invoke(*p, "Bump"));
  EXPECT_FALSE(r.Invoke(*p, "Explode"));
  // A Transform fails on its type before the operation's name matters.
  EXPECT_FALSE(r.Invoke(o->transform(), "Bump", 1));
  EXPECT_EQ(p->count, 0);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "ComponentRegistry.Invoke (Probe.Bump) ERROR: takes an integer, given a text",
                              "ComponentRegistry.Invoke (Probe.Bump) ERROR: takes an integer, given no argument",
                              "ComponentRegistry.Invoke (Explode) ERROR: Probe has no such operation",
                              "ComponentRegistry.Invoke (Bump) ERROR: the component's type is not registered"}));
}

TEST_F(Registry, SetFieldTakesJsonTextAndReferencesByPath) {
  ASSERT_NE(engine::SceneManager::LoadScene("Fields"), nullptr);
  Probe& p = *GameObject::Find("Targets/Inner")->GetComponent<Probe>();
  const ComponentRegistry& r = ComponentRegistry::Instance();
  EXPECT_TRUE(r.SetField(p, "count", "12"));
  EXPECT_TRUE(r.SetField(p, "offset", "[0, 0, 9]"));
  // The path reaches an inactive object too: Hidden is inactive in this scene.
  EXPECT_TRUE(r.SetField(p, "target", "\"Holder/Hidden\""));
  EXPECT_EQ(p.count, 12);
  EXPECT_FLOAT_EQ(p.offset.z, 9.0f);
  EXPECT_EQ(p.target.get(), &GameObject::Find("Holder")->transform().Find("Hidden")->gameObject());

  engine::LogCapture log;
  // The five refusals differ in kind: wrong type, malformed JSON, unknown field, a number beyond a
  // 32-bit int (5000000000 against 2147483647), and a path that leads nowhere.
  EXPECT_FALSE(r.SetField(p, "count", "\"twelve\""));
  EXPECT_FALSE(r.SetField(p, "count", "{"));
  EXPECT_FALSE(r.SetField(p, "colour", "1"));
  EXPECT_FALSE(r.SetField(p, "count", "5000000000"));
  EXPECT_FALSE(r.SetField(p, "target", "\"Holder/Nobody\""));
  EXPECT_EQ(p.count, 12);
  // A failed lookup clears the reference, which pointed to Hidden before, whereas a failed number
  // leaves the old count of 12.
  EXPECT_FALSE(p.target);
  ASSERT_EQ(log.Errors().size(), 5u);
  EXPECT_EQ(log.Errors()[0], "ComponentRegistry.SetField (Probe.count) ERROR: expected an integer, found a text");
  // Checks just the start of the message, since the parser's own text follows; rfind with position
  // 0 can match nowhere else.
  EXPECT_EQ(log.Errors()[1].rfind("ComponentRegistry.SetField (Probe.count) ERROR: the value is not JSON: ", 0), 0u);
  EXPECT_EQ(log.Errors()[2], "ComponentRegistry.SetField (Probe.colour) ERROR: Probe has no such field");
  EXPECT_EQ(log.Errors()[3], "ComponentRegistry.SetField (Probe.count) ERROR: expected an integer, found 5000000000");
  EXPECT_EQ(log.Errors()[4], "ComponentRegistry.SetField (Probe.target) ERROR: no object at \"Holder/Nobody\"");
}

}  // namespace
