#include "audio/Music_Interactions.h"

#include "audio/AudioObject.h"

void Music_Interactions::InitializeMusicInteractions() {
  loadGameMusicInstance = std::make_shared<AudioObject>();
  musicWorldEventInstance = std::make_shared<AudioObject>();
  musicWorldEventInstance->isTimelineDependent = true;
  musicWorldEventInstance->isPlaying = true;
  playedStings.clear();
}
