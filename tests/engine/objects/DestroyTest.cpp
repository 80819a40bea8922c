/*
 * Checks when destroyed objects and components disappear, which callbacks run and in what order.
 * Destroy is queued and takes effect at the end of the frame, while DestroyImmediate acts during
 * the call; Ref handles turn false once their target is gone, which lets the tests look at an
 * object after its death. Noter components write their OnDisable and OnDestroy calls to a shared
 * Journal, whose lines are compared as one ordered list. Small helper components trigger
 * destruction from inside callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Ref.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Runtime;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

class Noter : public Component {
 public:
  // The journal is borrowed, not owned, and must outlive the component, because OnDestroy still
  // writes to it.
  Noter(Journal* j, std::string id) : journal_(j), id_(std::move(id)) {}
  void OnDisable() override { journal_->lines.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { journal_->lines.push_back(id_ + ".OnDestroy"); }

 private:
  Journal* journal_;
  std::string id_;
};

// Destroys a target during its Update and checks what is visible afterwards
// in the same frame.
class Destroyer : public Component {
 public:
  Ref<GameObject> target;
  bool sawTargetAfterDestroy = false;
  bool refLiveAfterDestroy = false;
  void Update() override {
    // The target is reset after the first pass and reads as false once destroyed, so the flags are
    // recorded once and later updates do nothing.
    if (!target) return;
    engine::Destroy(target.get());
    sawTargetAfterDestroy = GameObject::Find("target") != nullptr;
    refLiveAfterDestroy = static_cast<bool>(target);
    target.reset();
  }
};

class DestroyTest : public ::testing::Test {
 protected:
  // Declared before the runtime so that it is destroyed after it: components still alive at
  // teardown write their last lines here.
  Journal journal;
  Runtime rt{{.fixedStep = 0.02f}};
};

TEST_F(DestroyTest, ADestroyedObjectIsGoneAtTheEndOfTheFrameNotBefore) {
  GameObject* target = GameObject::Create("target");
  GameObject* child = GameObject::Create("child");
  child->transform().SetParent(&target->transform());
  target->AddComponent<Noter>(&journal, "t");
  Ref<GameObject> ref = target;
  Ref<Noter> childNoter = child->AddComponent<Noter>(&journal, "c");
  auto* killer = GameObject::Create("killer")->AddComponent<Destroyer>();
  killer->target = target;

  rt.RunFrame();
  EXPECT_TRUE(killer->sawTargetAfterDestroy);
  EXPECT_TRUE(killer->refLiveAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childNoter) << "children go with their parent";
  EXPECT_EQ(GameObject::Find("target"), nullptr);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  // Only the killer object is left. The count covers game objects, not their components.
  EXPECT_EQ(rt.objects().objectCount(), 1u);
  // Every OnDisable of the tree before any OnDestroy.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"t.OnDisable", "c.OnDisable", "c.OnDestroy", "t.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyImmediateActsAtOnceAndDestroyingAComponentLeavesItsObject) {
  GameObject* o = GameObject::Create("o");
  Ref<Noter> a = o->AddComponent<Noter>(&journal, "a");
  Ref<Noter> b = o->AddComponent<Noter>(&journal, "b");
  // Asked before each change: what was found before is never given after.
  EXPECT_EQ(o->GetComponent<Noter>(), a.get());
  engine::Destroy(a.get());
  EXPECT_TRUE(a);
  EXPECT_EQ(o->GetComponent<Noter>(), a.get()) << "still there until the end of the frame";
  rt.RunFrame();
  EXPECT_FALSE(a);
  EXPECT_EQ(o->GetComponent<Noter>(), b.get());

  engine::DestroyImmediate(b.get());
  EXPECT_FALSE(b);
  EXPECT_EQ(o->GetComponent<Noter>(), nullptr);
  Ref<Noter> c = o->AddComponent<Noter>(&journal, "c");
  EXPECT_EQ(o->GetComponent<Noter>(), c.get()) << "found once added, though none was found before";
  engine::DestroyImmediate(c.get());
  Ref<GameObject> ref = o;
  engine::Destroy(o);
  // The object now has both an immediate destroy and an entry still waiting in the queue. The
  // frame run below must pass over that entry without touching the dead object.
  engine::DestroyImmediate(o);  // before the queued destroy runs
  EXPECT_FALSE(ref);
  rt.RunFrame();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
                                                       "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
  engine::LogCapture log;
  GameObject* o = GameObject::Create("o");
  engine::Destroy(&o->transform());
  rt.RunFrame();
  // The request is refused with an error, not passed on to the owner, so the object survives the
  // end of the frame.
  EXPECT_TRUE(o->alive());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "Destroy (o) ERROR: a Transform cannot be destroyed; destroy its game object instead"});
}

TEST_F(DestroyTest, ANeverActivatedObjectGetsNoOnDisableOrOnDestroy) {
  GameObject* o = GameObject::Create("o");
  // Deactivated before the component is added, so the Noter is never enabled and has nothing to
  // undo when the object goes.
  o->SetActive(false);
  o->AddComponent<Noter>(&journal, "n");
  engine::Destroy(o);
  rt.RunFrame();
  EXPECT_TRUE(journal.lines.empty());
}

// Destroys another object from its own OnDestroy.
class Chain : public Component {
 public:
  Ref<GameObject> next;
  void OnDestroy() override { engine::Destroy(next.get()); }
};

TEST_F(DestroyTest, DestroysQueuedWhileDestroyingGoInTheSameFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->AddComponent<Chain>()->next = b;
  Ref<GameObject> rb = b;
  engine::Destroy(a);
  // One frame is run on purpose: b is queued only while a is being destroyed, so the end of the
  // frame must keep working through the queue until it is empty.
  rt.RunFrame();
  EXPECT_FALSE(rb);
}

// Destroys its own object at once from inside a callback.
class SelfDestruct : public Component {
 public:
  explicit SelfDestruct(int when) : when_(when) {}
  void Awake() override { Maybe(0); }
  void OnEnable() override { Maybe(1); }
  void Start() override { Maybe(2); }
  void Update() override { Maybe(3); }
  void OnDisable() override { Maybe(4); }

 private:
  void Maybe(int at) {
    // Destroying the object also triggers OnDisable, which calls this again with 4. Comparing with
    // the chosen number keeps that nested call from starting a second destroy in cases 0 to 3.
    // Nothing may follow the call here, since this component goes with its object.
    if (at == when_) engine::DestroyImmediate(&gameObject());
  }
  int when_;
};

TEST_F(DestroyTest, AnObjectCanDestroyItselfAtOnceFromAnyCallback) {
  for (int when = 0; when <= 4; ++when) {
    GameObject* o = GameObject::Create("self");
    Ref<GameObject> ref = o;
    o->AddComponent<Noter>(&journal, "n");
    o->AddComponent<SelfDestruct>(when);
    rt.RunFrame();
    // Nothing else disables the object in case 4, so it is done by hand. In the other cases the
    // object is already gone and o must not be used, which is why the call depends on the case.
    if (when == 4) o->SetActive(false);
    EXPECT_FALSE(ref) << "destroyed from callback " << when;
    rt.RunFrame();
  }
  EXPECT_EQ(rt.objects().objectCount(), 0u);
}

// The journal and the Ref live outside the inner block, so both can be read after the runtime has
// ended. The object is never destroyed explicitly; its callbacks come from the teardown alone, and
// the Ref must read as empty although the world that held its target no longer exists.
TEST(DestroyAtTeardown, RefsOutliveTheRuntimeAndEveryComponentIsDestroyed) {
  Journal journal;
  Ref<GameObject> ref;
  {
    Runtime rt({.fixedStep = 0.02f});
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Noter>(&journal, "n");
    ref = o;
    rt.RunFrame();
  }
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"n.OnDisable", "n.OnDestroy"}));
}

}  // namespace
