/*
 * Checks when and in what order the runtime calls a component's callbacks. Recorder components
 * append a line to a shared journal from each callback, the tests change objects or run frames,
 * and the journal is then compared with the expected sequence. Clearing the journal between steps
 * splits what an action causes at once from what later frames cause. Awake, OnEnable and OnDisable
 * arrive inside the call that triggers them, while Start waits for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Ref.h"
#include "engine/time/Time.h"

using engine::Component;
using engine::GameObject;
using engine::Runtime;

namespace {

// Records "<name>.<callback>" lines, with the frame, into a shared journal.
struct Journal {
  std::vector<std::string> lines;
  std::vector<std::string> Only(const std::string& callback) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.find("." + callback) != std::string::npos) out.push_back(l);
    return out;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
  // Gives the first match, or -1 when the line is absent. The order checks rely on this: a missing
  // update yields -1, which is not greater than the index of a Start, so the check fails.
  int IndexOf(const std::string& line) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }
};

// Reports each of its callbacks. It borrows the journal, which must therefore outlive the
// component, including the OnDestroy written at teardown.
class Recorder : public Component {
 public:
  explicit Recorder(Journal* j, std::string id) : journal_(j), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal_->lines.push_back(id_ + "." + what); }
  Journal* journal_;
  std::string id_;
};

// Looks up its sibling in Awake: only works if the sibling was built first.
class NeedsPeer : public Component {
 public:
  explicit NeedsPeer(Journal* j) : journal_(j) {}
  void Awake() override {
    journal_->lines.push_back(GetComponent<Recorder>() ? "peer.Awake.found" : "peer.Awake.missing");
  }

 private:
  Journal* journal_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the runtime, whose teardown still reports
  // The tests expect one RunFrame to contain exactly one fixed step, so changing the frame or step
  // length could alter the FixedUpdate lines they compare.
  Runtime rt{{.fixedStep = 0.02f}};
};

TEST_F(LifecycleTest, InABatchEveryAwakeRunsBeforeAnyStartAndStartOnceBeforeFirstUpdate) {
  auto& world = rt.objects();
  // While the batch is open, adding a component builds it but holds back its Awake. That lets the
  // first component find a sibling added after it.
  world.BeginBatch();
  GameObject* a = GameObject::Create("a");
  a->AddComponent<NeedsPeer>(&journal);  // added before its peer
  a->AddComponent<Recorder>(&journal, "a");
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Recorder>(&journal, "b");
  b->transform().SetParent(&a->transform());
  EXPECT_TRUE(journal.lines.empty()) << "nothing wakes while the batch is open";
  world.EndBatch();

  // Waking goes component by component, in the order they were added and parent before child, with
  // each Awake followed directly by that component's OnEnable.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"peer.Awake.found", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.lines.clear();
  rt.RunFrames(3);
  EXPECT_EQ(journal.Count("a.Start"), 1);
  EXPECT_EQ(journal.Count("b.Start"), 1);
  EXPECT_EQ(journal.Count("a.Update"), 3);
  // Takes the later of the two starts: no component may get an update until both have started, not
  // merely until it has started itself.
  const int lastStart = std::max(journal.IndexOf("a.Start"), journal.IndexOf("b.Start"));
  EXPECT_LT(lastStart, journal.IndexOf("a.FixedUpdate"));
  EXPECT_LT(lastStart, journal.IndexOf("a.Update"));
  EXPECT_LT(lastStart, journal.IndexOf("b.Update"));
}

TEST_F(LifecycleTest, OneFrameRunsFixedUpdateThenUpdateThenLateUpdate) {
  GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
  // Drops the Awake and OnEnable lines that AddComponent wrote at once, leaving only what the
  // frame produces.
  journal.lines.clear();
  rt.RunFrame();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoUpdateUntilEnabledAgain) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>(&journal, "r");
  rt.RunFrame();
  r->SetEnabled(false);
  // No frame has run since the switch, so OnDisable must have come from within SetEnabled.
  EXPECT_EQ(journal.lines.back(), "r.OnDisable");
  EXPECT_FALSE(r->isActiveAndEnabled());
  journal.lines.clear();
  rt.RunFrames(2);
  EXPECT_TRUE(journal.lines.empty());
  r->SetEnabled(true);
  rt.RunFrame();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"}))
      << "no second Start";
}

TEST_F(LifecycleTest, DisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
  auto* r = GameObject::Create("o")->AddComponent<Recorder>(&journal, "r");
  // Awake and OnEnable have already run by now, but Start is still pending. It must wait for the
  // first frame in which the component is enabled, however many frames pass before that.
  r->SetEnabled(false);
  rt.RunFrames(2);
  EXPECT_EQ(journal.Count("r.Start"), 0);
  r->SetEnabled(true);
  rt.RunFrame();
  EXPECT_EQ(journal.Count("r.Start"), 1);
  EXPECT_EQ(journal.Count("r.Update"), 1);
}

TEST_F(LifecycleTest, AnInactiveObjectWakesOnFirstActivationAndStopsWithItsParent) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  // Must come before the recorder is added; on an active object AddComponent would wake it
  // immediately.
  child->SetActive(false);
  child->AddComponent<Recorder>(&journal, "c");
  child->transform().SetParent(&parent->transform());
  rt.RunFrame();
  EXPECT_TRUE(journal.lines.empty()) << "no Awake while inactive";

  child->SetActive(true);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  rt.RunFrame();
  EXPECT_EQ(journal.Count("c.Start"), 1);

  journal.lines.clear();
  parent->SetActive(false);
  // The child's own flag is untouched by its parent. Only the combined state turns false, which is
  // enough to disable its components, and it lets the child come back with the parent.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.OnDisable"}));
  rt.RunFrame();
  EXPECT_EQ(journal.Count("c.Update"), 0);
  parent->SetActive(true);
  EXPECT_EQ(journal.lines.back(), "c.OnEnable");
  EXPECT_EQ(journal.Count("c.Awake"), 0) << "Awake runs once in a life";
}

// Adds a Recorder to its object during Update of frame 1.
class Spawner : public Component {
 public:
  explicit Spawner(Journal* j) : journal_(j) {}
  void Update() override {
    // Limited to the first frame, so the second frame does not add another recorder.
    if (engine::Time::frameCount() == 1) gameObject().AddComponent<Recorder>(journal_, "late");
  }

 private:
  Journal* journal_;
};

TEST_F(LifecycleTest, AComponentAddedDuringAFrameStartsNextFrame) {
  GameObject::Create("o")->AddComponent<Spawner>(&journal);
  rt.RunFrame();
  // The newcomer wakes at once, but even the LateUpdate still to come in this frame passes it by.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  journal.lines.clear();
  rt.RunFrame();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

// Counts Update only: it should never be listed for the phases it lacks.
class UpdateOnly : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};
class Quiet : public Component {};
class PrivateUpdate : public Component {
 public:
  int updates = 0;

 private:
  // Being private, this override is out of reach for a check of the class made from outside it.
  void Update() override { ++updates; }
};

// The mask holds one bit for each per-frame callback a class overrides. Recorder overrides
// FixedUpdate, Update and LateUpdate, giving binary 111, or 7; its other callbacks add nothing to
// the mask.
TEST_F(LifecycleTest, PerFrameListsHoldOnlyTheCallbacksAComponentOverrides) {
  EXPECT_EQ(engine::detail::PhaseMaskOf<UpdateOnly>(), 1u << engine::detail::kPhaseUpdate);
  EXPECT_EQ(engine::detail::PhaseMaskOf<Quiet>(), 0u);
  EXPECT_EQ(engine::detail::PhaseMaskOf<Recorder>(), 7u);
  // A private override cannot be inspected, so it is called anyway.
  auto* p = GameObject::Create("p")->AddComponent<PrivateUpdate>();
  rt.RunFrames(2);
  EXPECT_EQ(p->updates, 2);
}

}  // namespace
