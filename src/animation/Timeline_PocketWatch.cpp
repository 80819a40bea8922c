/*
 * Plays one of two short timelines on a director and tells the watch when playback stops.
 * InitializeTimelineManager has to run first: it finds the director and adds the listener through
 * which a stop, natural or forced, reaches EndSequence.
 */
#include "animation/Timeline_PocketWatch.h"

#include "core/Utilities.h"
#include "engine/timeline/PlayableDirector.h"

void Timeline_PocketWatch::InitializeTimelineManager() {
  if (!playableDirector) playableDirector = GetComponent<engine::PlayableDirector>();
  // Dropping the old listener first keeps a repeated call from reporting one end twice.
  Unsubscribe();
  if (!playableDirector) return;
  // A sequence ends with its timeline; the watch hears of it.
  playableDirector->SetExtrapolationMode(engine::DirectorWrapMode::None);
  subscribed_ = playableDirector;
  stoppedListener_ = playableDirector->stopped.Add([this](engine::PlayableDirector&) {
    if (pocketWatch) pocketWatch->clockVariables.EndSequence();
  });
}

void Timeline_PocketWatch::StartSequence(PocketWatchSequences selectedSequence) {
  if (!playableDirector) {
    Utilities::LogError("StartSequence(POCKET WATCH): ERROR: no director to play on!");
    return;
  }
  const std::string* name = nullptr;
  switch (selectedSequence) {
    case PocketWatchSequences::ObserveWatchShake: name = &observeWatchShakeTimeline; break;
    case PocketWatchSequences::ClickShake: name = &clickShakeTimeline; break;
    // None returns before the stop below, so a sequence that is already running plays on.
    case PocketWatchSequences::None: return;
  }
  // A sequence still playing is stopped first; its end reaches the watch before the new one starts.
  if (playableDirector->state() == engine::PlayState::Playing) playableDirector->Stop();
  if (!playableDirector->SetPlayableAsset(*name)) return;
  playableDirector->SetTime(0.0);
  playableDirector->Play();
}

void Timeline_PocketWatch::OnDestroy() { Unsubscribe(); }

void Timeline_PocketWatch::Unsubscribe() {
  // The listener is removed from the director it was added to, even if playableDirector has been
  // changed since.
  if (subscribed_) subscribed_->stopped.Remove(stoppedListener_);
  subscribed_ = nullptr;
  stoppedListener_ = 0;
}
