#pragma once
// Voice lines: recordings of the loaded banks' audio tables, played through the
// dialogue event's programmer sound.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioObject;
namespace engine {
class GameObject;
}

namespace ToolsAudio {

// Every comma-separated key names a recording of the loaded banks; false
// without an initialised audio runtime or for an empty key.
bool IsAudioKeyValid(std::string_view audioKeyNames);
// The key to play for a line; recordings have one take each, so the key itself.
std::string GetRandomKeyVariation(std::string_view audioKeyName);
// Plays the recording of the key at the source (3D, following it); the new
// instance is added to the world sounds. Local lines skip room occlusion.
// Null without an audio runtime.
std::shared_ptr<AudioObject> PlayDialogLine(std::string_view audioKeyName, engine::GameObject* source, int actor,
                                            std::vector<std::shared_ptr<AudioObject>>& worldAudioEventInstances,
                                            bool isLocal);
// How long an unvoiced text stays: characters x 0.07 + 2 seconds.
float GetAudioDialogLineStringLength(std::string_view text);

}  // namespace ToolsAudio
