#pragma once
// Animation events as handlers see them, and the closed dispatch table through
// which a component receives them: it registers, in code, one handler per
// function name; the animator calls the handler named by the event on every
// component of its object that registered one.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

struct AnimationEvent {
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.f;
  int intParameter = 0;
  std::string objectReferenceParameter;
  float time = 0.f;  // seconds in the clip
  int layer = 0;
  AnimatorStateInfo animatorStateInfo;
  AnimatorClipInfo animatorClipInfo;
  // The state plays backwards.
  bool isReversed() const { return animatorStateInfo.reversed(); }
};

class AnimationEventReceiver {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;
  virtual ~AnimationEventReceiver() = default;

  // False when this receiver has no handler of that name.
  bool ReceiveAnimationEvent(const AnimationEvent& e) const {
    auto it = handlers_.find(e.functionName);
    if (it == handlers_.end()) return false;
    it->second(e);
    return true;
  }

 protected:
  void OnAnimationEvent(std::string functionName, Handler handler) { handlers_[std::move(functionName)] = std::move(handler); }

 private:
  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace engine
