#pragma once
// The playback of one timeline asset: play state, time, wrap mode and the
// signals crossed while it advances. The director component wraps it.
#include <memory>
#include <vector>

#include "engine/timeline/TimelineAsset.h"

namespace engine {

enum class PlayState { Paused, Playing };
// Hold: stays at the end, playing. Loop: starts over. None: stops at the end.
enum class DirectorWrapMode { Hold, Loop, None };

struct TimelineNotification {
  enum class Kind { Played, Paused, Stopped, Signal } kind = Kind::Played;
  const TimelineTrack* track = nullptr;    // signals only
  const TimelineMarker* marker = nullptr;  // signals only
};

class TimelinePlayer {
 public:
  using Out = std::vector<TimelineNotification>;

  // Stops the current asset first (raising its stop when it ran).
  void SetAsset(std::shared_ptr<const TimelineAsset> asset, Out& out);
  const std::shared_ptr<const TimelineAsset>& asset() const { return asset_; }

  // Starts, or resumes after Pause. Signals lying exactly at the start time fire.
  void Play(Out& out);
  void Pause(Out& out);
  // Back to the start; raises the stop when the asset was playing or paused mid-way.
  void Stop(Out& out);
  // Jumps without raising the signals in between; clamped to the duration.
  void SetTime(double t);
  void Advance(double dt, Out& out);

  PlayState state() const { return state_; }
  double time() const { return time_; }
  double duration() const { return asset_ ? asset_->duration : 0.0; }
  bool active() const { return active_; }
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;

 private:
  void Signals(double from, double to, bool inclusiveFrom, Out& out) const;

  std::shared_ptr<const TimelineAsset> asset_;
  PlayState state_ = PlayState::Paused;
  double time_ = 0.0;
  bool active_ = false;  // played and not yet stopped
  bool fresh_ = false;   // the next advance includes signals at the current time
};

}  // namespace engine
