/*
 * Connects coroutines to each other and to the frame scheduler. Awaiting another routine runs it
 * immediately and resumes the outer one when it ends, while the wait types and unfinished async
 * operations park the handle with the scheduler.
 */
#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/AsyncOperation.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying the source leaves one owner, so the frame is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  // A nested routine hands control straight back to its awaiter; only an outermost one marks the
  // task finished.
  if (promise.continuation) return promise.continuation;
  if (promise.task) promise.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) noexcept {
  // Both links must be set before returning inner, because that starts it at once.
  inner.promise().task = outer.promise().task;
  inner.promise().continuation = outer;
  return inner;
}

// The exception ends here: it is logged, the routine finishes, and an awaiting outer routine
// continues without seeing it.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine ERROR: unhandled exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine ERROR: unhandled exception");
  }
}

Routine::AsyncAwaiter Routine::promise_type::await_transform(AsyncOperation* operation) {
  // A null operation gives a null state, which await_ready treats as done, so the routine
  // continues without waiting.
  return {operation ? operation->state() : nullptr};
}

bool Routine::AsyncAwaiter::await_ready() const noexcept { return !state || state->done; }
void Routine::AsyncAwaiter::await_suspend(Handle h) const { detail::ParkOnAsync(h, state); }

void WaitForNextFrame::await_suspend(Routine::Handle h) const { detail::Park(h, detail::WaitKind::NextFrame); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { detail::Park(h, detail::WaitKind::EndOfFrame); }
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  detail::Park(h, detail::WaitKind::Seconds, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  detail::Park(h, detail::WaitKind::SecondsRealtime, seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const { detail::ParkOn(h, detail::WaitKind::Until, predicate); }
void WaitWhile::await_suspend(Routine::Handle h) const { detail::ParkOn(h, detail::WaitKind::While, predicate); }

}  // namespace engine
