#pragma once
#include <type_traits>
// Step routines: C++20 coroutines started per component that wait across
// frames.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds{0.5f};
//     co_await engine::WaitUntil{[this] { return ready_; }};
//     co_await OtherRoutine();          // runs at once, resumes us when done
//     co_await engine::WaitForNextFrame{};
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait inside StartCoroutine. Waits
// on frames, seconds, conditions and operations resume in the routine step
// after Update of a later frame; WaitForEndOfFrame resumes at the end of the
// current frame. A condition already met, or an operation already done, does
// not wait.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
namespace detail {
struct RoutineTask;
struct AsyncState;
}  // namespace detail

// Names a started routine, for StopCoroutine. Empty when nothing was started.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct Awaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}
  };

  struct AsyncAwaiter {
    std::shared_ptr<detail::AsyncState> state;
    bool await_ready() const noexcept;
    void await_suspend(Handle h) const;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Operations derived from AsyncOperation go through the overloads below.
    template <class A>
      requires(!std::is_base_of_v<AsyncOperation, std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<A>>>>)
    A&& await_transform(A&& awaitable) noexcept {
      return std::forward<A>(awaitable);
    }
    AsyncAwaiter await_transform(AsyncOperation* operation);
    AsyncAwaiter await_transform(AsyncOperation& operation) { return await_transform(&operation); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }

  Awaiter operator co_await() & noexcept { return {handle_}; }
  Awaiter operator co_await() && noexcept { return {handle_}; }

  // Hands the coroutine frame over (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Resumes in the routine step of the next frame.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of the current frame (after drawing).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Seconds of scaled time (Time::time); a later frame at the soonest.
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Seconds of real time (Time::realtimeSinceStartup), unaffected by time scale.
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first routine step in which the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first routine step in which the predicate no longer holds.
struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
