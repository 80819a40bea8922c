#include "audio/Music_Interactions.h"

#include <algorithm>
#include <string>

#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "engine/core/Log.h"
#include "narrative/ActorContent.h"

void Music_Interactions::InitializeMusicInteractions() {
  // loadGameMusicInstance is the boot's loading music: it plays on until the press to continue.
  musicWorldEventInstance = std::make_shared<AudioObject>();
  musicWorldEventInstance->isTimelineDependent = true;
  musicInventoryEventInstance = std::make_shared<AudioObject>();
  playedStings.clear();
}

void Music_Interactions::PlayOneShotMusicStingEvent(MusicStingEvent musicEvent) {
  const int id = static_cast<int>(musicEvent);
  if (std::find(playedStings.begin(), playedStings.end(), id) != playedStings.end()) {
    engine::Debug::LogWarning("PlayOneShotMusicStingEvent(" + std::string(MusicStingEvents::Name(musicEvent)) +
                              ") WARNING: the sting has already played!");
    return;
  }
  playedStings.push_back(id);
}

void Music_Interactions::StopOneShotMusicEventSting(MusicStingEvent musicEvent) {
  stoppedStings.push_back(static_cast<int>(musicEvent));
}

void Music_Interactions::SetMusicStingsPausedState(bool paused) {
  musicStingsPaused = paused;
  for (auto& sting : musicStingInstances)
    if (sting) sting->eventInstance.setPaused(paused);
}

void Music_Interactions::UpdateWorldMusicTracks() {
  Manager* hub = Manager::FindHub();
  const Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
  const bool playerActive = player && player->currentActorContent && player->currentActorContent->isActive;
  const bool inGamePause = hub && hub->worldInteractions && hub->worldInteractions->inGamePaused;
  auto set = [](const std::shared_ptr<AudioObject>& music, bool paused) {
    if (music) music->eventInstance.setPaused(paused);
  };
  if (!playerActive) {
    set(musicWorldEventInstance, true);
    set(musicInventoryEventInstance, true);
  } else if (inGamePause) {
    set(musicWorldEventInstance, true);
    set(musicInventoryEventInstance, false);
  } else {
    set(musicWorldEventInstance, false);
    if (musicWorldEventInstance && musicWorldEventInstance->eventInstance.isValid())
      musicWorldEventInstance->eventInstance.setVolume(1.0f);
    set(musicInventoryEventInstance, true);
  }
}
