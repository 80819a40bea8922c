#pragma once
// The director component: plays a named timeline asset from content/Timelines/
// for its duration, raises its signals on the bound objects' SignalReceiver
// (and to its own listeners), and reports played, paused and stopped. It
// advances in the animation phase by game time, unscaled time, or only when
// told (Manual).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/timeline/TimelinePlayer.h"

namespace engine {

enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

class PlayableDirector;

// A list of listeners; Add returns an id for Remove.
template <class... Args>
class DirectorEvent {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    listeners_.push_back({++last_, std::move(fn)});
    return last_;
  }
  void Remove(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  void Invoke(Args... args) const {
    const auto copy = listeners_;  // listeners may add or remove others
    for (const auto& [id, fn] : copy) fn(args...);
  }

 private:
  std::vector<std::pair<int, Fn>> listeners_;
  int last_ = 0;
};

class PlayableDirector : public Component {
 public:
  ~PlayableDirector() override;

  const std::shared_ptr<const TimelineAsset>& playableAsset() const { return player_.asset(); }
  // Changing the asset stops the running one (raising its stop).
  void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
  // content/Timelines/<name>.json, loaded once per runtime; false (logged) when missing or bad.
  bool SetPlayableAsset(const std::string& name);

  void Play();
  void Play(std::shared_ptr<const TimelineAsset> asset);
  void Pause();
  void Resume() { Play(); }
  void Stop();

  double time() const { return player_.time(); }
  void SetTime(double t) { player_.SetTime(t); }
  double duration() const { return player_.duration(); }
  PlayState state() const { return player_.state(); }
  DirectorWrapMode extrapolationMode() const { return player_.extrapolationMode; }
  void SetExtrapolationMode(DirectorWrapMode m) { player_.extrapolationMode = m; }
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  bool playOnAwake = false;
  // Loaded by name at Awake when no asset was set (scene files set it).
  std::string timelineName;

  // Advances by dt seconds now (the service calls it each frame unless Manual).
  void Advance(double dt);

  // Objects the tracks drive; by default the object named by the track's binding.
  void SetGenericBinding(std::string_view trackName, GameObject* object);
  GameObject* GetGenericBinding(std::string_view trackName);

  DirectorEvent<PlayableDirector&> played;
  DirectorEvent<PlayableDirector&> paused;
  DirectorEvent<PlayableDirector&> stopped;
  DirectorEvent<PlayableDirector&, const TimelineTrack&, const TimelineMarker&> signalRaised;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Deliver(TimelinePlayer::Out& out);

  TimelinePlayer player_;
  std::unordered_map<std::string, Ref<GameObject>> bindings_;
};

// Receives timeline signals on a bound object: one handler per signal name.
class SignalReceiver : public Component {
 public:
  void On(std::string signal, std::function<void()> handler) { handlers_[std::move(signal)] = std::move(handler); }
  // False when no handler has that name.
  bool Receive(const std::string& signal) const;

 private:
  std::unordered_map<std::string, std::function<void()>> handlers_;
};

}  // namespace engine
