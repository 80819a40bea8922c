/*
 * Tracks progress and completion in a shared state that waiters can hold, and runs the stored
 * callbacks once, from Complete; destroying an unfinished operation marks it done without calling
 * them.
 */
#include "engine/time/AsyncOperation.h"

#include <algorithm>

namespace engine {

AsyncOperation::AsyncOperation() : state_(std::make_shared<detail::AsyncState>()) {}

AsyncOperation::~AsyncOperation() {
  // Waiters see a finished operation rather than one that never ends.
  state_->done = true;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (state_->done) {
    callback(*this);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
  if (state_->done) return;
  state_->progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
  if (state_->done) return;
  state_->progress = 1.0f;
  state_->done = true;
  // The list is moved out first, so a callback that calls OnCompleted cannot disturb this loop;
  // done is already set, so the new callback runs at once.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& cb : callbacks) cb(*this);
}

}  // namespace engine
