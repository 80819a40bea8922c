/*
 * Carries one engine instance from start to teardown. The constructor resets the clock and
 * application state, loads the content tables, then makes the object world and the routines.
 * RunFrame moves them and the services on by one frame in a fixed order, and Run and RunFrames
 * repeat it until EndOfFrameQuit sets ended_. The destructor takes things down with g_runtime
 * still set, so closing code can reach the runtime.
 */
#include "engine/core/Runtime.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/rendering/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Runtime* g_runtime = nullptr;

double WallSeconds() {
  using namespace std::chrono;
  // The steady clock does not jump when the system time is changed, so frame deltas cannot turn
  // negative here.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

namespace detail {
// Ids count up from 0 in order of first use and index serviceSlots_ directly. They outlast a
// runtime, so a type keeps its number in the next one.
std::size_t NextServiceTypeId() {
  static std::size_t next = 0;
  return next++;
}
}  // namespace detail

Runtime::Runtime(Config config) : config_(std::move(config)) {
  if (g_runtime) {
    Debug::LogError("Runtime ERROR: another runtime is already running");
    std::abort();
  }
  // Current() works from here on, but objects() and routines() must not be used until both are
  // created below.
  g_runtime = this;
  detail::frameclock::Reset();
  detail::application::Reset();
  if (!config_.dataDir.empty()) Application::SetPersistentDataPath(config_.dataDir.string());
  // The project's layer and tag names come with its content.
  if (!config_.contentDir.empty()) {
    const auto layers = config_.contentDir / "Settings" / "Layers.json";
    if (std::filesystem::exists(layers)) LayerMask::LoadTable(layers);
    // So do its font assets and the text renderer's fallback list.
    const auto fonts = config_.contentDir / "Fonts";
    if (std::filesystem::is_directory(fonts)) {
      FontLibrary::Clear();
      FontLibrary::LoadFolder(fonts);
      fontsLoaded_ = true;
    }
  }
  objects_ = std::make_unique<ObjectWorld>();
  routines_ = std::make_unique<RoutineScheduler>();
  // Both start from one reading. With a stepped clock that is 0, so a step of 1/60 makes the first
  // frame's delta 1/60.
  clockStart_ = lastClock_ = ReadClock();
}

Runtime::~Runtime() {
  tearingDown_ = true;
  // Objects first: their OnDisable / OnDestroy may still use services.
  objects_->DestroyAll();
  routines_->StopEverything();
  // A second pass takes objects created by the first pass's hooks or while the routines stopped.
  objects_->DestroyAll();
  while (!services_.empty()) {
    // The service leaves the list and its slot before it is destroyed, so FindService gives null
    // during its destructor. A service created by that destructor joins the list and is destroyed
    // by a later turn of the loop.
    std::unique_ptr<Service> last = std::move(services_.back());
    services_.pop_back();
    for (auto& slot : serviceSlots_)
      if (slot == last.get()) slot = nullptr;
    last.reset();
  }
  routines_.reset();
  objects_.reset();
  detail::frameclock::Reset();
  detail::application::Reset();
  // Engine-wide tables and generators start clean for the next runtime.
  LayerMask::ResetTable();
  if (fontsLoaded_) FontLibrary::Clear();
  Screen::Reset();
  Random::InitState(0);
  g_runtime = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_runtime) {
    Debug::LogError("Runtime.Current ERROR: no runtime is running");
    std::abort();
  }
  return *g_runtime;
}

Runtime* Runtime::CurrentOrNull() { return g_runtime; }

void Runtime::AddService(std::size_t id, std::unique_ptr<Service> service) {
  // Ids without a service keep a null slot: if the first service added has id 3, slots 0 to 2 are
  // null.
  if (serviceSlots_.size() <= id) serviceSlots_.resize(id + 1, nullptr);
  serviceSlots_[id] = service.get();
  services_.push_back(std::move(service));
}

double Runtime::ReadClock() {
  if (config_.clock) return config_.clock();
  if (config_.fixedStep > 0.0f) return steppedClock_;
  return WallSeconds();
}

bool Runtime::RunFrame() {
  if (ended_) return false;
  // A stepped clock moves by exactly one step per frame.
  if (!config_.clock && config_.fixedStep > 0.0f) steppedClock_ += static_cast<double>(config_.fixedStep);
  const double now = ReadClock();
  double delta = now - lastClock_;
  lastClock_ = now;
  // Only the delta is replaced: a capture rate of 25 gives 0.04 s however long the frame took.
  // lastClock_ has already moved on, so switching capture off causes no jump.
  if (Application::captureFramerate() > 0) delta = 1.0 / Application::captureFramerate();
  // quitStartedAt_ is set at the end of a frame, so the frame that accepts the quit is not itself
  // frozen; the following ones are.
  const bool frozen = quitStartedAt_ >= 0.0;
  detail::frameclock::BeginFrame(delta, now - clockStart_, frozen);

  // Index loops throughout: a hook may create a service.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnFrameBegin();
  // Requests to quit from outside (a signal, the window closed) after input.
  if (QuitSignals::detail::TakePending() != 0) Application::RequestQuit();
  detail::application::RunQuitRequest();
  objects_->RunStart();
  while (detail::frameclock::NextFixedStep()) {
    objects_->RunFixedUpdate();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnAfterFixedUpdate();
  }
  detail::frameclock::EndFixedSteps();
  objects_->RunUpdate();
  routines_->ResumeFrameStep();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnAnimate();
  objects_->RunLateUpdate();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnAfterLateUpdate();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnDraw();
  routines_->ResumeEndOfFrame();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnFrameEnd();
  objects_->FlushDestroyed();

  EndOfFrameQuit(now);
  return true;
}

// Runs the quit notification once, then asks each frame whether something still blocks. The time
// passed is measured on the frame clock: a quit accepted at 10.0 and checked at 12.5 passes 2.5.
void Runtime::EndOfFrameQuit(double now) {
  if (!detail::application::quitRequested()) return;
  if (quitStartedAt_ < 0.0) {
    quitStartedAt_ = now;
    detail::application::TakeQuitNotification();
    // RunFrame has already flushed, so objects destroyed by the notification need this extra
    // flush.
    objects_->FlushDestroyed();
  }
  if (!detail::application::QuitBlocked(now - quitStartedAt_)) ended_ = true;
}

int Runtime::RunFrames(int n) {
  int done = 0;
  while (done < n && RunFrame()) ++done;
  return done;
}

void Runtime::Run() {
  const bool wall = !config_.clock && config_.fixedStep <= 0.0f;
  double nextFrame = WallSeconds();
  while (RunFrame()) {
    const int fps = Application::targetFrameRate();
    if (!wall || fps <= 0) continue;
    // Deadlines build on the planned time, so a sleep that overruns shortens the next wait. At 50
    // fps a frame that takes 5 ms sleeps about 15. A late frame, or a stretch without a frame cap,
    // restarts the plan from now instead of rushing frames to catch up.
    nextFrame += 1.0 / fps;
    const double wait = nextFrame - WallSeconds();
    if (wait > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    else
      nextFrame = WallSeconds();
  }
}

}  // namespace engine
