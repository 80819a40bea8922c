#pragma once
// The one running engine: the object world, step routines, time, the frame
// driver and the services. Tests and the game make one:
//   engine::Runtime rt({.contentDir = dir, .fixedStep = 1 / 60.f});
//   rt.RunFrames(10);
// Its destructor destroys every object and service and resets the statics.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class ObjectWorld;
class RoutineScheduler;

// The config is meant for designated initialisers naming only what differs
// from the defaults.

struct RuntimeConfig {
  std::filesystem::path contentDir;
  // The frame clock's step in seconds; 0 or less: the wall clock.
  float fixedStep = 1.0f / 60.0f;
  // The persistent data path (Application::persistentDataPath).
  std::filesystem::path dataDir;
  // A clock of your own, in seconds; when set it replaces fixedStep.
  std::function<double()> clock;
};

namespace detail {
std::size_t NextServiceTypeId();
template <class T>
std::size_t ServiceTypeId() {
  static const std::size_t id = NextServiceTypeId();
  return id;
}
}  // namespace detail

class Runtime {
 public:
  using Config = RuntimeConfig;

  // Only one runtime lives at a time; making a second is a fault (aborts).
  explicit Runtime(Config config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The running runtime; aborts with a message when there is none.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  const Config& config() const { return config_; }
  ObjectWorld& objects() { return *objects_; }
  RoutineScheduler& routines() { return *routines_; }

  template <class T>
  T& GetService();
  // The service if it exists, without creating it.
  template <class T>
  T* FindService() const;

  // One frame in order; false (and nothing done) once the run has ended.
  bool RunFrame();
  // Up to n frames, fewer if the run ends; returns the frames run.
  int RunFrames(int n);
  // Frames until the run ends (Application::Quit and its blocking work).
  void Run();
  bool hasEnded() const { return ended_; }

 private:
  void AddService(std::size_t id, std::unique_ptr<Service> service);
  double ReadClock();
  void EndOfFrameQuit(double now);

  Config config_;
  std::unique_ptr<ObjectWorld> objects_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<Service*> serviceSlots_;              // by type id
  std::vector<std::unique_ptr<Service>> services_;  // creation order
  double clockStart_ = 0.0;
  double lastClock_ = 0.0;
  double steppedClock_ = 0.0;
  double quitStartedAt_ = -1.0;
  bool ended_ = false;
  bool tearingDown_ = false;
  bool fontsLoaded_ = false;
};

template <class T>
T& Runtime::GetService() {
  static_assert(std::is_base_of_v<Service, T>, "GetService needs a Service type");
  const std::size_t id = detail::ServiceTypeId<T>();
  if (id < serviceSlots_.size() && serviceSlots_[id]) return static_cast<T&>(*serviceSlots_[id]);
  auto service = std::make_unique<T>();
  T& ref = *service;
  AddService(id, std::move(service));
  return ref;
}

template <class T>
T* Runtime::FindService() const {
  const std::size_t id = detail::ServiceTypeId<T>();
  return id < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[id]) : nullptr;
}

}  // namespace engine
