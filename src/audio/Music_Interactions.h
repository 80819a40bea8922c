#pragma once
// Music of the menu and the world, and the one-shot stings. On the hub object.
#include <memory>
#include <vector>

#include "engine/objects/Component.h"

class AudioObject;
enum class MusicStingEvent;

class Music_Interactions : public engine::Component {
 public:
  std::shared_ptr<AudioObject> musicWorldEventInstance;
  std::shared_ptr<AudioObject> musicInventoryEventInstance;
  std::shared_ptr<AudioObject> loadGameMusicInstance;
  // The sting instances playing in the world.
  std::vector<std::shared_ptr<AudioObject>> musicStingInstances;
  // The stings were last paused (the speed-up, a pause) and not resumed yet.
  bool musicStingsPaused = false;
  std::vector<int> playedStings;

  // Creates the menu and world music instances and starts the world music.
  void InitializeMusicInteractions();
  // Forgets the played stings for a level reset.
  void ResetMusicInteractions() { playedStings.clear(); }
  // A sting plays once per level: a repeated request is refused with a warning.
  void PlayOneShotMusicStingEvent(MusicStingEvent musicEvent);
  // Stops a sting that plays; the sting instances by event come with the music.
  void StopOneShotMusicEventSting(MusicStingEvent musicEvent);
  std::vector<int> stoppedStings;
  // Pauses or resumes every world sting.
  void SetMusicStingsPausedState(bool paused);
  // World and inventory music paused while the player is inactive; during an
  // in-game pause the inventory music plays instead of the world's; else the
  // world's plays and the inventory's is paused.
  void UpdateWorldMusicTracks();
};
