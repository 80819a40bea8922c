#pragma once
// Sound instance operations.
class AudioObject;

namespace ToolsAudio {
// Stops the instance at once; releases it when destroy is set.
void StopAudioEvent(AudioObject& instance, bool destroy);
}  // namespace ToolsAudio
