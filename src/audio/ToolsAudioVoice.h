#pragma once
// Voice lines: every spoken line plays through one of the generic voice
// events, whose sound the middleware asks the game for at run time; the game
// answers with the recording that the line's key names in the loaded banks'
// audio tables.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/audio/AudioHandles.h"

class AudioObject;
struct DialogLine;
struct DialogLineLength;
namespace engine {
class GameObject;
}

namespace ToolsAudio {

// The one callback every voice-line instance registers; the sound-effect
// component sets it when it starts, before any line can play.
inline engine::audio::EventCallback dialogueCallback;

// Every comma-separated part, taken unchanged, names a recording of the
// loaded audio tables; false without an initialised middleware.
bool IsAudioKeyValid(std::string_view targetKey);
bool IsAudioKeyValid(const DialogLine& selectedLine);
// key_A, key_B, ... while each is recorded; the first missing letter ends the list.
std::vector<std::string> GetAllRandomKeyVariations(std::string_view targetKey);
// The key itself or one of its recorded takes, each as likely (engine random).
std::string GetRandomKeyVariation(std::string_view targetKey);

// Starts a voice line at the speaker's head and adds it to the list. The
// record is never null: for an invalid key it holds the key in `selectedKey`
// and nothing plays.
std::shared_ptr<AudioObject> PlayDialogLine(std::string_view key, engine::GameObject* headBone,
                                            Manager::Actors parentLineActor,
                                            std::vector<std::shared_ptr<AudioObject>>& worldAudioEventInstances,
                                            bool isLocalLine);
// The same on the whisper event, without an actor.
std::shared_ptr<AudioObject> PlayWhisperLine(std::string_view key, engine::GameObject* headBone,
                                             std::vector<std::shared_ptr<AudioObject>>& worldAudioEventInstances);
// The same on the voice event, into no list and without an actor; an invalid
// key gives an empty record.
std::shared_ptr<AudioObject> PlayDebugDialogLine(std::string_view key, engine::GameObject* headBone);

// The voice callback: makes the instance's sound from its held key when the
// middleware asks, releases it when handed back, and ends the hold when the
// instance is destroyed. It touches nothing but the key, the sounds and the
// parameters it is given.
engine::audio::Result DialogueEventCallback(engine::audio::CallbackType type, engine::audio::EventInstance instance,
                                            void* parameters);

// The part after the first "/", or the whole key.
std::string GetAudioKeyNameWithoutFolderPath(std::string_view audioKeyName);
// How long an unvoiced line stays: UTF-16 units of its text in the player's
// language x 0.07 + 2 seconds. The length table is not consulted.
float GetAudioDialogLineStringLength(const DialogLine& dialogLine, const std::vector<DialogLineLength>& table);

}  // namespace ToolsAudio
