/*
 * Moves a play position over a timeline and records what happens in the caller's list, calling no
 * listeners itself. A run lasts from Play through any pauses until Stop, tracked by active_, so
 * its stop is reported once.
 */
#include "engine/timeline/TimelinePlayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxLoopsPerStep = 1000;
}

void TimelinePlayer::SetAsset(std::shared_ptr<const TimelineAsset> asset, Out& out) {
  if (asset == asset_) return;
  Stop(out);
  asset_ = std::move(asset);
  time_ = 0.0;
}

void TimelinePlayer::Play(Out& out) {
  if (!asset_) {
    Debug::LogError("PlayableDirector.Play() ERROR: no timeline asset is set");
    return;
  }
  if (state_ == PlayState::Playing) return;
  // Only a start from the stopped state includes markers exactly at the starting time; resuming
  // after a pause does not raise them again.
  if (!active_) fresh_ = true;
  active_ = true;
  state_ = PlayState::Playing;
  out.push_back({TimelineNotification::Kind::Played});
}

void TimelinePlayer::Pause(Out& out) {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  out.push_back({TimelineNotification::Kind::Paused});
}

void TimelinePlayer::Stop(Out& out) {
  const bool ran = active_;
  active_ = false;
  fresh_ = false;
  state_ = PlayState::Paused;
  time_ = 0.0;
  if (ran) out.push_back({TimelineNotification::Kind::Stopped});
}

void TimelinePlayer::SetTime(double t) {
  time_ = std::clamp(t, 0.0, duration());
  fresh_ = false;
}

// The start is normally excluded and the end included, so steps 0 to 0.5 and 0.5 to 1 raise a
// marker at 0.5 once. The entries point into the asset, which must outlive them.
void TimelinePlayer::Signals(double from, double to, bool inclusiveFrom, Out& out) const {
  for (const auto& track : asset_->tracks)
    for (const auto& m : track.markers) {
      const double t = m.time;
      if ((t > from || (inclusiveFrom && t == from)) && t <= to)
        out.push_back({TimelineNotification::Kind::Signal, &track, &m});
    }
}

void TimelinePlayer::Advance(double dt, Out& out) {
  if (state_ != PlayState::Playing || !asset_ || dt < 0.0) return;
  const double end = duration();
  double from = time_;
  double to = time_ + dt;
  bool inclusive = fresh_;
  fresh_ = false;
  for (int loops = 0; to >= end && loops < kMaxLoopsPerStep; ++loops) {
    Signals(from, end, inclusive, out);
    switch (extrapolationMode) {
      case DirectorWrapMode::Hold:
        // The state remains Playing; later steps start at the excluded end and raise nothing more.
        time_ = end;
        return;
      case DirectorWrapMode::None:
        Stop(out);
        return;
      case DirectorWrapMode::Loop:
        if (end <= 0.0) {
          time_ = 0.0;
          return;
        }
        // With duration 2, time 1.5 and dt 3, the passes cover 1.5 to 2, then 0 to 2, and the rest
        // below covers 0 to 0.5.
        to -= end;
        from = 0.0;
        inclusive = true;
        break;
    }
  }
  Signals(from, to, inclusive, out);
  // The limit matters when the loop cap was reached with time still left over.
  time_ = std::min(to, end);
}

}  // namespace engine
