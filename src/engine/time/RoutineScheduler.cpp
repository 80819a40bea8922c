/*
 * Keeps one heap-allocated task per started coroutine and decides in which frame step each is
 * resumed. A waiting routine reaches Park, which writes the wait kind, the frame number and any
 * deadline into its task; ResumeFrameStep and ResumeEndOfFrame later read these to pick what to
 * resume. Finish destroys the coroutine frame but leaves the emptied task in the list until
 * Compact runs with depth_ at zero. That lets loops by index and task references survive routines
 * that start or stop others.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/AsyncOperation.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
RoutineScheduler* g_scheduler = nullptr;
// Float steps summed into seconds land a hair short of round targets.
constexpr double kTimeSlack = 1e-6;
}  // namespace

namespace detail {

void Park(Routine::Handle h, WaitKind kind, double seconds) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->current = h;
  task->wait = kind;
  task->waitFrame = Time::frameCount();
  // A wait made while end-of-frame waits are being served belongs to the next frame: parked in
  // frame 10, it gets waitFrame 11 and is not due before then.
  if (kind == WaitKind::EndOfFrame && g_scheduler && g_scheduler->inEndOfFrame_) ++task->waitFrame;
  // The deadline is absolute: 0.5 seconds parked at time 2.0 gives 2.5, which Ready compares with
  // the clock.
  if (kind == WaitKind::Seconds) task->until = Time::timeAsDouble() + seconds;
  if (kind == WaitKind::SecondsRealtime) task->until = Time::realtimeSinceStartupAsDouble() + seconds;
}

void ParkOn(Routine::Handle h, WaitKind kind, const std::function<bool()>& predicate) {
  Park(h, kind);
  if (RoutineTask* task = h.promise().task) task->predicate = predicate;
}

void ParkOnAsync(Routine::Handle h, std::shared_ptr<AsyncState> state) {
  Park(h, WaitKind::Async);
  if (RoutineTask* task = h.promise().task) task->async = std::move(state);
}

}  // namespace detail

using detail::RoutineTask;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler() {
  g_scheduler = this;
  tasks_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed while the global pointer is still set, so code run by their destructors
  // can still reach the scheduler through Current.
  StopEverything();
  // A scheduler constructed later has taken the pointer over, and then it must stay.
  if (g_scheduler == this) g_scheduler = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() { return g_scheduler; }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  if (!routine) return {};
  if (owner && (!owner->alive() || owner->destroying_ || !owner->gameObject().activeInHierarchy())) {
    Debug::LogError("StartCoroutine (" + owner->name() +
                    ") ERROR: the routine cannot start because the game object is inactive");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = owner;
  task->root = routine.Release();
  // Must be set before the first resume: Park finds the task through the promise and records no
  // wait when the pointer is null.
  task->root.promise().task = task.get();
  task->current = task->root;
  // Growing tasks_ moves only the owning pointers, so this reference holds even if the routine
  // starts others.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  // Counted before the first resume, because a routine that ends at once is already uncounted by
  // Finish inside Resume.
  if (owner) ++owner->routineCount_;
  Resume(ref);
  // Id and result are copied out first, since Compact deletes the task if it has ended.
  const RoutineHandle handle{ref.id};
  const bool done = ref.finished;
  if (depth_ == 0) Compact();
  return done ? RoutineHandle{} : handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  ++depth_;
  task.running = true;
  // The old wait is cleared before resuming because the coroutine may park again before resume
  // returns. A task that suspends without parking keeps None, which Ready never picks.
  task.wait = WaitKind::None;
  task.predicate = nullptr;
  task.async.reset();
  task.current.resume();
  task.running = false;
  // A stop asked for by the routine's own code takes effect here, once its frame is no longer
  // executing.
  if (task.finished || task.stopRequested) Finish(task);
  --depth_;
}

void RoutineScheduler::Detach(RoutineTask& task) {
  if (task.owner) --task.owner->routineCount_;
  task.owner = nullptr;
}

void RoutineScheduler::Finish(RoutineTask& task) {
  if (!task.root) return;
  task.finished = true;
  // Root is emptied before the frame is destroyed, so a Stop coming from a destructor in that
  // frame no longer finds this task.
  auto root = std::exchange(task.root, {});
  task.current = {};
  task.predicate = nullptr;
  task.async.reset();
  Detach(task);
  dirty_ = true;
  // Destroying the outermost frame frees the routines it was waiting on.
  ++depth_;
  // The raised depth_ keeps calls made by those destructors from compacting the list and deleting
  // the task still referenced here.
  root.destroy();
  --depth_;
}

// Ids start at 1, so the empty handle with id 0 matches no task.
RoutineTask* RoutineScheduler::FindTask(std::uint64_t id) const {
  for (const auto& t : tasks_)
    if (t->id == id && t->root) return t.get();
  return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component* owner) {
  RoutineTask* task = FindTask(handle.id);
  if (!task || (owner && task->owner != owner)) return;
  // An executing frame cannot be destroyed, so the task is only marked; detaching now lets the
  // owner's count drop at once.
  if (task->running) {
    task->stopRequested = true;
    Detach(*task);
  } else
    Finish(*task);
  if (depth_ == 0) Compact();
}

// A null owner selects the routines that have none.
void RoutineScheduler::StopAll(const Component* owner) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (!task.root || task.owner != owner) continue;
    if (task.running) {
      task.stopRequested = true;
      Detach(task);
    } else {
      Finish(task);
    }
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopEverything() {
  // Destroying a frame can start new routines, so passes repeat until the list is empty, with 64
  // as the limit. Inside a resume nothing can be compacted; one pass marks the running tasks and
  // Resume finishes them later.
  for (int round = 0; round < 64 && !tasks_.empty(); ++round) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
      RoutineTask& task = *tasks_[i];
      if (task.running)
        task.stopRequested = true;
      else
        Finish(task);
    }
    if (depth_ == 0) Compact();
    else break;
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return FindTask(handle.id) != nullptr; }

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return static_cast<bool>(t->root); }));
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
  if (!task.root || task.running || task.wait == WaitKind::None || task.wait == WaitKind::EndOfFrame) return false;
  // Every wait of this step lasts into a later frame at the least.
  if (Time::frameCount() <= task.waitFrame) return false;
  switch (task.wait) {
    case WaitKind::NextFrame: return true;
    // With a deadline of 0.5, a summed time of 0.4999995 already counts as due.
    case WaitKind::Seconds: return Time::timeAsDouble() + kTimeSlack >= task.until;
    case WaitKind::SecondsRealtime: return Time::realtimeSinceStartupAsDouble() + kTimeSlack >= task.until;
    case WaitKind::Until: return !task.predicate || task.predicate();
    case WaitKind::While: return !task.predicate || !task.predicate();
    case WaitKind::Async: return !task.async || task.async->done;
    default: return false;
  }
}

void RoutineScheduler::ResumeFrameStep() {
  ++depth_;
  // Routines started during this step already ran to their first wait.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask& task = *tasks_[i];
    if (Ready(task)) Resume(task);
  }
  --depth_;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++depth_;
  inEndOfFrame_ = true;
  const std::int64_t frame = Time::frameCount();
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask& task = *tasks_[i];
    // Less or equal, so that a routine parked during frame 10 is served at the end of that same
    // frame.
    if (task.root && !task.running && task.wait == WaitKind::EndOfFrame && task.waitFrame <= frame) Resume(task);
  }
  inEndOfFrame_ = false;
  --depth_;
  if (depth_ == 0) Compact();
}

// Callers check that depth_ is zero; erasing earlier would shift entries under the loops and free
// tasks still in use.
void RoutineScheduler::Compact() {
  if (!dirty_) return;
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->root; }), tasks_.end());
  dirty_ = false;
}

}  // namespace engine
