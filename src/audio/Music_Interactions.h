#pragma once
// Music of the menu and the world, and the one-shot stings. On the hub object.
#include <memory>
#include <vector>

#include "engine/objects/Component.h"

class AudioObject;

class Music_Interactions : public engine::Component {
 public:
  std::shared_ptr<AudioObject> musicWorldEventInstance;
  std::shared_ptr<AudioObject> loadGameMusicInstance;
  std::vector<int> playedStings;

  // Creates the menu and world music instances and starts the world music.
  void InitializeMusicInteractions();
  // Forgets the played stings for a level reset.
  void ResetMusicInteractions() { playedStings.clear(); }
};
