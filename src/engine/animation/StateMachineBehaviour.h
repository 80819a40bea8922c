#pragma once
// Code attached to animator states by name: the controller lists behaviour
// names per state; each animator gets its own instances, made from the types
// registered here, and calls them as its states are entered, updated and left.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
  }
};

namespace StateMachineBehaviours {
using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
// Registering a name again replaces its factory. updates: whether the made
// behaviours override OnStateUpdate (states without one are not reported
// every step).
void Register(std::string name, Factory factory, bool updates = true);
template <class T>
void Register(std::string name) {
  constexpr bool updates = !requires {
    requires std::is_same_v<decltype(&T::OnStateUpdate),
                            void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int)>;
  };
  Register(std::move(name), [] { return std::make_unique<T>(); }, updates);
}
// Null when the name is not registered.
std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
// Whether the behaviours made for the name override OnStateUpdate (false when
// the name is not registered).
bool Updates(std::string_view name);
}  // namespace StateMachineBehaviours

}  // namespace engine
