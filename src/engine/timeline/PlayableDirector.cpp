/*
 * Connects a TimelinePlayer to the component's events and to the objects its tracks are bound to.
 * Each control method hands the player an empty list, lets it change state and collect
 * notifications, and only then passes the list to Deliver. Handlers therefore run after the player
 * has settled and may call back into the director, since a nested call fills its own list.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/timeline/TimelineService.h"

namespace engine {

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::Awake() {
  // An asset set before Awake takes precedence over timelineName.
  if (!player_.asset() && !timelineName.empty()) SetPlayableAsset(timelineName);
}

void PlayableDirector::Start() {
  if (playOnAwake && player_.asset()) Play();
}

void PlayableDirector::OnEnable() { Runtime::Current().GetService<TimelineService>().Register(this); }

void PlayableDirector::OnDisable() {
  // Either lookup may come back null, in which case there is nothing to unregister from.
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (auto* s = rt->FindService<TimelineService>()) s->Unregister(this);
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  TimelinePlayer::Out out;
  player_.SetAsset(std::move(asset), out);
  // Delivery follows the swap, so a stopped listener already sees the new asset.
  Deliver(out);
}

bool PlayableDirector::SetPlayableAsset(const std::string& name) {
  auto asset = Runtime::Current().GetService<TimelineService>().LoadTimeline(name);
  // On failure the current asset stays set and its playback is not interrupted.
  if (!asset) {
    Debug::LogError("PlayableDirector(" + gameObject().name() + ") ERROR: timeline \"" + name + "\" could not be loaded");
    return false;
  }
  SetPlayableAsset(std::move(asset));
  return true;
}

void PlayableDirector::Play() {
  TimelinePlayer::Out out;
  player_.Play(out);
  Deliver(out);
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
  SetPlayableAsset(std::move(asset));
  Play();
}

void PlayableDirector::Pause() {
  TimelinePlayer::Out out;
  player_.Pause(out);
  Deliver(out);
}

void PlayableDirector::Stop() {
  TimelinePlayer::Out out;
  player_.Stop(out);
  Deliver(out);
}

void PlayableDirector::Advance(double dt) {
  TimelinePlayer::Out out;
  player_.Advance(dt, out);
  Deliver(out);
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, GameObject* object) {
  bindings_[std::string(trackName)] = object;
}

GameObject* PlayableDirector::GetGenericBinding(std::string_view trackName) {
  auto it = bindings_.find(std::string(trackName));
  // A stored entry wins even when it holds null, so binding a track to null turns off the search
  // by name.
  if (it != bindings_.end()) return it->second.get();
  const auto& asset = player_.asset();
  const TimelineTrack* track = asset ? asset->FindTrack(trackName) : nullptr;
  if (!track || track->binding.empty()) return nullptr;
  GameObject* found = GameObject::Find(track->binding);
  // Only a successful search is remembered; an object that does not exist yet is looked for again
  // on the next request.
  if (found) bindings_[std::string(trackName)] = found;
  return found;
}

void PlayableDirector::Deliver(TimelinePlayer::Out& out) {
  auto keep = player_.asset();  // tracks and markers stay valid through the handlers
  // The list is delivered to its end even if a handler stops the director or changes the asset.
  for (const auto& n : out) {
    switch (n.kind) {
      case TimelineNotification::Kind::Played: played.Invoke(*this); break;
      case TimelineNotification::Kind::Paused: paused.Invoke(*this); break;
      case TimelineNotification::Kind::Stopped: stopped.Invoke(*this); break;
      case TimelineNotification::Kind::Signal: {
        // The binding is resolved at delivery, so a handler run earlier for the same list can
        // still change it. Receivers on the bound object are called before the director's own
        // listeners.
        if (GameObject* bound = GetGenericBinding(n.track->name))
          for (SignalReceiver* r : bound->GetComponents<SignalReceiver>()) r->Receive(n.marker->signal);
        signalRaised.Invoke(*this, *n.track, *n.marker);
        break;
      }
    }
  }
}

bool SignalReceiver::Receive(const std::string& signal) const {
  auto it = handlers_.find(signal);
  if (it == handlers_.end()) return false;
  it->second();
  return true;
}

}  // namespace engine
