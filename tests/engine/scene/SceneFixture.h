/*
 * Lets the scene tests follow the order of callbacks across objects. SetUp registers Probe and
 * empties the journal before it creates the runtime; scenes loaded afterwards create probes that
 * append "<object>.<callback>" lines, and tests read them back with Lines and IndexOf. The
 * functions are inline, so test files linked together share one journal.
 */
#pragma once
// A runtime on the scene fixtures' content folder, and Probe: a component that
// journals its callbacks and carries one field of each kind the files set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace scenetest {

// Scene files and FieldTexts give the mode by number, so these values are part of the file format.
enum class ProbeMode { Zero = 0, One = 1, Two = 2 };

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

class Probe : public engine::Component {
 public:
  int count = 0;
  float speed = 1.0f;
  std::string label;
  bool flag = false;
  engine::Vector3 offset;
  ProbeMode mode = ProbeMode::Zero;
  engine::Ref<engine::GameObject> target;
  // A plain pointer, so unlike the Ref fields it does not turn null when its object is destroyed.
  engine::Transform* anchor = nullptr;
  engine::Ref<Probe> other;
  std::vector<engine::Ref<engine::GameObject>> list;

  // What Awake saw: fields and references are set before it runs.
  int countAtAwake = -1;
  bool targetAtAwake = false;

  // Copies the values first, so that later changes to count or target cannot hide what Awake
  // found.
  void Awake() override {
    countAtAwake = count;
    targetAtAwake = static_cast<bool>(target);
    Note("Awake");
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Bump(int by) { count += by; }
  void Clear() { count = 0; }
  void Rename(std::string text) { label = std::move(text); }

 private:
  // Uses the object's name, not its path, so objects with equal names write identical lines.
  void Note(const char* callback) { Journal().push_back(gameObject().name() + "." + callback); }
};

// These names are the keys used in scene files, and their order is the order in which FieldTexts
// lists them.
inline void RegisterProbe() {
  engine::ComponentRegistry::Instance()
      .Register<Probe>("Probe")
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("flag", &Probe::flag)
      .Field("offset", &Probe::offset)
      .Field("mode", &Probe::mode)
      .Field("target", &Probe::target)
      .Field("anchor", &Probe::anchor)
      .Field("other", &Probe::other)
      .Field("list", &Probe::list)
      .Operation("Bump", &Probe::Bump)
      .Operation("Clear", &Probe::Clear)
      .Operation("Rename", &Probe::Rename);
}

inline std::string FixtureContent() { return GAME_TEST_FIXTURES "/../scene/fixtures/content"; }

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbe();
    // Drops lines left by an earlier test, including those written while its runtime was shut
    // down.
    Journal().clear();
    engine::RuntimeConfig config;
    config.contentDir = FixtureContent();
    config.fixedStep = 1.0f / 60.0f;
    runtime = std::make_unique<engine::Runtime>(config);
  }
  void TearDown() override { runtime.reset(); }

  // Journal lines that end with ".<callback>".
  static std::vector<std::string> Lines(const std::string& callback) {
    std::vector<std::string> out;
    // For "Awake" and "A1.Awake", the comparison starts at 8 - 5 - 1 = 2 and matches ".Awake". The
    // size check keeps the unsigned subtraction from wrapping.
    for (const auto& l : Journal())
      if (l.size() > callback.size() && l.compare(l.size() - callback.size() - 1, std::string::npos, "." + callback) == 0)
        out.push_back(l);
    return out;
  }
  // Gives the position of the first matching line, or -1 if there is none.
  static int IndexOf(const std::string& line) {
    const auto& j = Journal();
    for (std::size_t i = 0; i < j.size(); ++i)
      if (j[i] == line) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace scenetest
