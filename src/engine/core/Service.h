#pragma once
// An engine service (physics world, navigation, animators, audio, input, UI,
// drawing). Reached by Runtime::Current().GetService<T>(): created on first
// use with T's default constructor, destroyed with the runtime in reverse
// order of creation. Override the frame hooks the service needs.
namespace engine {

class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service();

  // Step 1: input events are read into the input state.
  virtual void OnFrameBegin() {}
  // After each fixed step's FixedUpdate: physics step, trigger callbacks.
  virtual void OnAfterFixedUpdate() {}
  // After Update and the routine step: animators (state machine, IK pass,
  // motion step).
  virtual void OnAnimate() {}
  // After LateUpdate: IK solver, audio update.
  virtual void OnAfterLateUpdate() {}
  // Drawing, then the immediate-mode interface.
  virtual void OnDraw() {}
  // End of frame, after routines waiting for it; before destroyed objects go.
  virtual void OnFrameEnd() {}
};

}  // namespace engine
