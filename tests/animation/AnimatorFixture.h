/*
 * A controller is loaded from its JSON file and stepped by hand, with no actor, object or frame
 * loop around it. Each step advances the state machine, adds its root motion to running totals and
 * then goes through the callbacks it returned, which fill logs that grow for the machine's whole
 * life. Events that feed a parameter back do so after the step, so they can influence a transition
 * in the next step at the earliest. Running to a state and jumping to one both go through the same
 * step, so they add to the same logs. States are looked up by the hash of their full path, the
 * same value the logs carry.
 */
#pragma once
// Runs a shipped controller's state machine directly, the way the actor's
// animation-event relay would: foot combinations set "FeetState", parameter
// events set their bool; everything else is recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ControllerModel.h"
#include "engine/animation/AnimationHash.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"

namespace animtest {

// The name goes without folder or extension: "Actor" reads Animators/Actor.json under the content
// directory.
inline std::shared_ptr<const engine::AnimatorController> Shipped(const std::string& name) {
  return engine::AnimatorController::LoadFromFile(std::string(GAME_CONTENT_DIR) + "/Animators/" + name + ".json");
}

struct Fired {
  std::string function;
  int intArg = 0;
  std::string stringArg;
  int32_t state = 0;  // full-path hash of the state whose clip fired it
  int layer = 0;
};

class Machine {
 public:
  // The step of zero length settles the machine in its start states before a test reads it.
  // Whatever it reports is in the logs from the beginning.
  explicit Machine(std::shared_ptr<const engine::AnimatorController> controller) : controller_(std::move(controller)) {
    sm.SetController(controller_);
    Step(0.f);
  }

  engine::AnimatorStateMachine sm;
  std::vector<Fired> fired;
  std::vector<std::pair<int, int32_t>> entered;  // (layer, full-path hash)
  float rootTurn = 0.f;
  float rootTravel[3] = {0.f, 0.f, 0.f};

  void Step(float dt) {
    // The buffer is reused between steps; clearing it keeps an earlier step's callbacks from being
    // recorded twice.
    calls_.clear();
    sm.Step(dt, calls_);
    // Root motion is reported for one step only, so the total has to be summed: three steps of 30
    // degrees make 90.
    rootTurn += sm.rootMotion().turnDegrees;
    for (int i = 0; i < 3; ++i) rootTravel[i] += sm.rootMotion().position[i];
    for (const auto& c : calls_) {
      using Kind = engine::AnimatorStateMachine::CallbackKind;
      if (c.kind == Kind::StateEnter) entered.push_back({c.layer, c.info.fullPathHash});
      if (c.kind != Kind::Event) continue;
      fired.push_back({c.event->functionName, c.event->intParameter, c.event->stringParameter, c.info.fullPathHash, c.layer});
      if (c.event->functionName == "FootCombination") sm.SetInteger("FeetState", c.event->intParameter);
      if (c.event->functionName == "TriggerAnimParameter") sm.SetBool(c.event->stringParameter, true);
    }
  }
  // Steps until the layer rests in the state (not in a transition), at most `seconds`.
  bool RunUntil(const std::string& state, int layer, float seconds, float dt = 1.f / 30.f) {
    // The check comes before the step, so a state already reached costs no time, and the return
    // below covers the last step. dt must be above zero or the loop would not end.
    for (float t = 0.f; t <= seconds; t += dt) {
      if (RestsIn(state, layer)) return true;
      Step(dt);
    }
    return RestsIn(state, layer);
  }
  bool RestsIn(const std::string& state, int layer) const {
    return !sm.IsInTransition(layer) && sm.GetCurrentStateInfo(layer).fullPathHash == engine::AnimatorHash(state);
  }
  void PlayAt(const std::string& state, int layer, float normalizedTime = 0.f) {
    // Play is followed by a step of zero length, so the jump takes effect without the clip moving
    // on from the requested time.
    sm.Play(engine::AnimatorHash(state), layer, normalizedTime);
    Step(0.f);
  }
  // Sets a parameter so that every condition on it holds.
  void Satisfy(const std::vector<AnimatorBuild::Condition>& conditions) {
    for (const auto& c : conditions) {
      const int index = controller_->FindParameter(c.parameter);
      ASSERT_GE(index, 0) << c.parameter;
      const auto type = controller_->parameters[static_cast<size_t>(index)].type;
      // These values mean "no bound" and "no exact value" until a condition on the parameter
      // replaces them.
      float low = -1e9f, high = 1e9f, exact = NAN;
      // All conditions on the same parameter are gathered first, so one value can meet them
      // together. Greater 1 with Less 3 gives 2; Greater 0.5 alone gives 1; Less 2 alone gives 1.
      // An Equals threshold overrides both bounds.
      for (const auto& d : conditions) {
        if (d.parameter != c.parameter) continue;
        if (d.mode == "Equals") exact = d.threshold;
        if (d.mode == "Greater") low = std::max(low, d.threshold);
        if (d.mode == "Less") high = std::min(high, d.threshold);
        if (d.mode == "If") sm.SetBool(c.parameter, true);
        if (d.mode == "IfNot") sm.SetBool(c.parameter, false);
      }
      // Bools were already set in the inner loop and have no number to write.
      if (c.mode == "If" || c.mode == "IfNot") continue;
      float value = !std::isnan(exact) ? exact
                    : low > -1e9f && high < 1e9f ? (low + high) / 2.f
                    : low > -1e9f                ? std::floor(low) + 1.f
                                                 : std::ceil(high) - 1.f;
      if (type == engine::AnimatorControllerParameterType::Int) sm.SetInteger(c.parameter, static_cast<int>(std::lround(value)));
      else sm.SetFloat(c.parameter, value);
    }
  }
  std::vector<int> AnimEventsOf(const std::string& state) const {
    std::vector<int> out;
    for (const auto& f : fired)
      if (f.function == "AnimEvent" && f.state == engine::AnimatorHash(state)) out.push_back(f.intArg);
    return out;
  }
  int Count(const std::string& function) const {
    int n = 0;
    for (const auto& f : fired) n += f.function == function;
    return n;
  }
  const engine::AnimatorController& controller() const { return *controller_; }

 private:
  std::shared_ptr<const engine::AnimatorController> controller_;
  std::vector<engine::AnimatorStateMachine::Callback> calls_;
};

// The layer index and the clip of a full state path of a controller.
inline const engine::AnimatorState* FindState(const engine::AnimatorController& c, const std::string& full, int* layer = nullptr) {
  // The result points into the controller and is valid only as long as the controller is.
  const int32_t hash = engine::AnimatorHash(full);
  for (size_t l = 0; l < c.layers.size(); ++l)
    for (const auto& s : c.layers[l].states)
      if (s.fullPathHash == hash) {
        // The index is written only on a hit, so a caller's starting value such as -1 survives a
        // miss.
        if (layer) *layer = static_cast<int>(l);
        return &s;
      }
  return nullptr;
}

// Null covers two cases: no such state, and a state whose clip index is negative because it has no
// single clip.
inline const engine::AnimationClip* ClipOf(const engine::AnimatorController& c, const std::string& full) {
  const engine::AnimatorState* s = FindState(c, full);
  return s && s->clip >= 0 ? &c.clips[static_cast<size_t>(s->clip)] : nullptr;
}

}  // namespace animtest
