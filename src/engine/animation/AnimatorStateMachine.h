#pragma once
// The running state of one animator over a controller: parameter values and,
// per layer, the current state, the next state of a transition and pending
// Play/CrossFade requests. Step(dt) advances it and reports, in order, state
// enter/update/exit callbacks and clip events for the caller to dispatch once
// the step is done (so handlers may change parameters or request states).
//
// Semantics kept by every path:
// - A transition starts when its conditions hold and, with an exit time, when
//   the source's normalized time crosses it this step (exit times below 1 are
//   crossed again on every later pass); a reversed exit time is crossed only
//   while the source plays backwards (time 0: back at its start). Any-state transitions are tried first,
//   also during a transition; the source's or destination's own transitions
//   interrupt a transition only as its interruption source allows.
// - Triggers stay set until a transition that tests them starts, which clears them.
// - A cross-fade reports the destination's enter when it begins and the
//   source's exit when it ends. Instant changes (Play, zero-length transitions)
//   report the exit, then the enter. Re-entering the current state always
//   reports its exit first, then its enter.
// - Events fire once per pass at their clip time, at any speed, forward and
//   (in reverse order) backwards; a state entered at a time fires the events
//   lying exactly at that time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class AnimatorStateMachine {
 public:
  enum class CallbackKind { StateEnter, StateUpdate, StateExit, Event };
  struct Callback {
    CallbackKind kind = CallbackKind::StateEnter;
    int layer = 0;
    int state = -1;  // index in the layer
    AnimatorStateInfo info;
    const AnimationClip* clip = nullptr;        // events only
    const AnimationEventDef* event = nullptr;   // events only
    float clipWeight = 1.f;                     // events only
  };
  // Root motion of the base layer over the last step, in the root's local frame.
  struct RootMotion {
    float position[3] = {0.f, 0.f, 0.f};
    float turnDegrees = 0.f;
  };

  AnimatorStateMachine() = default;

  // Name used in log lines.
  void SetOwnerName(std::string name) { owner_ = std::move(name); }
  // Resets parameters to their defaults and every layer; default states are
  // entered on the next step. Null leaves the machine empty.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  bool hasController() const { return controller_ != nullptr; }

  // Parameters, by name or by hash. Unknown names log one warning per name.
  void SetFloat(std::string_view name, float v);
  void SetFloat(int32_t id, float v);
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t id) const;
  void SetInteger(std::string_view name, int v);
  void SetInteger(int32_t id, int v);
  int GetInteger(std::string_view name) const;
  int GetInteger(int32_t id) const;
  void SetBool(std::string_view name, bool v);
  void SetBool(int32_t id, bool v);
  bool GetBool(std::string_view name) const;
  bool GetBool(int32_t id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int32_t id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int32_t id);
  bool HasParameter(std::string_view name) const;
  int parameterCount() const { return static_cast<int>(params_.size()); }

  // Layers.
  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  bool ikPass(int layer) const;

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;  // all zero outside a transition
  bool IsInTransition(int layer) const;
  AnimatorTransitionInfo GetTransitionInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentClipInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetNextClipInfo(int layer) const;
  bool HasState(int layer, int32_t stateHash) const;
  // The state record behind the current / next playback (null when none).
  const AnimatorState* currentState(int layer) const;
  const AnimatorState* nextState(int layer) const;

  // Requests, applied at the start of the next step. layer -1: the first layer
  // holding the state. A normalized time that is not finite means 0.
  void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0.f);
  void CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f);
  void CrossFadeInFixedTime(int32_t stateHash, float seconds, int layer = -1, float normalizedOffset = 0.f);

  float speed = 1.f;  // playback speed of the whole animator

  // Which state callbacks to report, per layer and state: kListenEnterExit,
  // kListenUpdate or both (events are always reported). Empty, the default:
  // every state's. A new controller clears it.
  static constexpr std::uint8_t kListenEnterExit = 1, kListenUpdate = 2;
  void ListenToStates(std::vector<std::vector<std::uint8_t>> listened);

  // Advances by dt seconds; appends callbacks in order.
  void Step(float dt, std::vector<Callback>& out);
  const RootMotion& rootMotion() const { return rootMotion_; }

 private:
  struct Param {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  struct Playback {
    int state = -1;
    float time = 0.f;
    bool fresh = false;
  };
  struct Request {
    enum class Kind { None, Play, CrossFade } kind = Kind::None;
    int state = -1;
    float time = 0.f;
    float duration = 0.f;
    bool fixed = true;
  };
  struct Layer {
    float weight = 1.f;
    bool started = false;
    Playback cur, next;
    bool inTransition = false;
    bool curExited = false;
    float elapsed = 0.f, duration = 0.f;
    const AnimatorStateTransition* transition = nullptr;  // null for cross-fades
    bool anyState = false;
    Request pending;
  };

  int FindParam(std::string_view name, AnimatorControllerParameterType type, bool forWrite) const;
  int FindParam(int32_t id, AnimatorControllerParameterType type) const;
  void Warn(const std::string& key, const std::string& message) const;
  const AnimatorState& StateOf(int layer, int state) const;
  float ClipLength(const AnimatorState& s) const;
  float Multiplier(const AnimatorState& s) const;
  float StateSeconds(const AnimatorState& s) const;
  AnimatorStateInfo Info(int layer, const Playback& p) const;
  void Emit(std::vector<Callback>& out, CallbackKind kind, int layer, const Playback& p) const;
  void Advance(int layer, Playback& p, float dt, float motionWeight, std::vector<Callback>& out);
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  bool ExitTimeReached(const AnimatorStateTransition& t, float from, float to, bool fresh) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  void ApplyRequest(int layer, std::vector<Callback>& out);
  void Begin(int layer, int dest, float durationSeconds, float offset, const AnimatorStateTransition* t, bool any,
             std::vector<Callback>& out);
  void Complete(int layer, std::vector<Callback>& out);
  void EvaluateTransitions(int layer, float curFrom, bool curFresh, float nextFrom, bool nextFresh,
                           std::vector<Callback>& out);
  void UpdateCurves();
  int ResolveLayer(int32_t hash, int layer, int& state) const;

  std::string owner_ = "Animator";
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Param> params_;
  // Looked up by a view: names set every frame make no string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> paramByName_;
  std::unordered_map<int32_t, int> paramByHash_;
  std::vector<std::string> curveNames_;
  std::vector<int> curveParams_;
  // Each clip's curves, by their index in curveNames_.
  std::vector<std::vector<std::pair<std::uint32_t, const AnimationCurve*>>> clipCurves_;
  // A step's sums per curve name: over the layer being read, then blended.
  struct CurveSum {
    int layer = -1;
    float sum = 0.f, weight = 0.f;
    float value = 0.f;
    bool have = false;
  };
  std::vector<CurveSum> curveSums_;
  std::vector<std::uint32_t> layerCurves_, touchedCurves_;
  std::vector<std::vector<std::uint8_t>> listened_;
  std::vector<Layer> layers_;
  // Each layer's any-state transitions by a parameter that must be true for
  // them to hold (their first If condition): a step tries only those whose
  // parameter is set, with the unkeyed ones, in their authored order.
  struct TransitionIndex {
    std::vector<std::uint32_t> unkeyed;
    std::vector<std::pair<int, std::vector<std::uint32_t>>> keyed;
  };
  std::vector<TransitionIndex> anyIndex_;
  std::vector<std::uint32_t> candidates_;
  RootMotion rootMotion_;
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
