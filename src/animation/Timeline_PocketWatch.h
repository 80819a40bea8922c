#pragma once
// The pocket watch's own sequence player: plays the watch's short timelines on
// the director beside it and hands the end back to the watch, also when the
// playback is stopped early.
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "world/Obj_Properties_Class.h"

namespace engine {
class PlayableDirector;
}

class Timeline_PocketWatch : public engine::Component {
 public:
  using PocketWatchSequences = Obj_Properties_Class::PocketWatchSequences;

  // The watch the sequences belong to (authored).
  engine::Ref<Obj_Properties_Class> pocketWatch;
  engine::Ref<engine::PlayableDirector> playableDirector;
  // Timeline assets by name, one per sequence (authored).
  std::string observeWatchShakeTimeline = "PocketWatch_ObserveWatchShake";
  std::string clickShakeTimeline = "PocketWatch_ClickShake";

  // Takes the director on its own object (unless one is set) and listens for its stop.
  void InitializeTimelineManager();
  // Plays the sequence's timeline from its start; None plays nothing.
  void StartSequence(PocketWatchSequences selectedSequence);
  void OnDestroy() override;

 private:
  void Unsubscribe();
  engine::Ref<engine::PlayableDirector> subscribed_;
  int stoppedListener_ = 0;
};
