#include "audio/ToolsAudio.h"

#include "audio/AudioObject.h"

namespace ToolsAudio {

void StopAudioEvent(AudioObject& instance, bool destroy) {
  instance.isPlaying = false;
  if (destroy) instance.isReleased = true;
}

}  // namespace ToolsAudio
