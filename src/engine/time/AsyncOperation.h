#pragma once
// A piece of work that completes over frames (scene loads, asset requests):
// progress from 0 to 1, isDone, completion callbacks. Routines can co_await
// one. Its state outlives the operation, so a routine waiting on an operation
// that is deleted resumes instead of reading freed memory.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct AsyncState {
  float progress = 0.0f;
  bool done = false;
};
}  // namespace detail

class AsyncOperation {
 public:
  AsyncOperation();
  virtual ~AsyncOperation();
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  float progress() const { return state_->progress; }
  bool isDone() const { return state_->done; }
  // Scene loads hold at 0.9 until this is set.
  bool allowSceneActivation = true;
  int priority = 0;

  // Called once when the operation completes (at once if it already has).
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // For the operation's owner.
  void SetProgress(float progress);
  // Progress 1, done, then the completion callbacks in the order added.
  void Complete();

  const std::shared_ptr<detail::AsyncState>& state() const { return state_; }

 private:
  std::shared_ptr<detail::AsyncState> state_;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
