#pragma once
// Runs the started step routines: resumes them in the routine step and at the
// end of the frame, stops them by handle, by owner, or all.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Component;

namespace detail {

enum class WaitKind : std::uint8_t {
  None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, While, Async
};

struct RoutineTask {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> current;  // innermost suspended routine
  WaitKind wait = WaitKind::None;
  std::int64_t waitFrame = 0;
  double until = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncState> async;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

// Called by the wait awaiters.
void Park(Routine::Handle h, WaitKind kind, double seconds = 0.0);
void ParkOn(Routine::Handle h, WaitKind kind, const std::function<bool()>& predicate);
void ParkOnAsync(Routine::Handle h, std::shared_ptr<AsyncState> state);

}  // namespace detail

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler* Current();

  // Runs the routine up to its first wait. The owner may be null (a routine
  // of the engine itself); otherwise it must be on an active object. Empty
  // handle when the routine ended at once or could not start.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(RoutineHandle handle, const Component* owner = nullptr);
  void StopAll(const Component* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t runningCount() const;

  // Frame steps.
  void ResumeFrameStep();
  void ResumeEndOfFrame();

 private:
  friend void detail::Park(Routine::Handle, detail::WaitKind, double);
  friend void detail::ParkOn(Routine::Handle, detail::WaitKind, const std::function<bool()>&);
  friend void detail::ParkOnAsync(Routine::Handle, std::shared_ptr<detail::AsyncState>);

  bool Ready(const detail::RoutineTask& task) const;
  void Resume(detail::RoutineTask& task);
  void Finish(detail::RoutineTask& task);
  void Detach(detail::RoutineTask& task);
  void Compact();
  detail::RoutineTask* FindTask(std::uint64_t id) const;

  std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  bool inEndOfFrame_ = false;
  bool dirty_ = false;
};

}  // namespace engine
