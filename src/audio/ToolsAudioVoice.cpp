// Voice lines: recordings looked up by key in the loaded banks' audio tables and
// handed to the voice events' run-time sound.
#include "audio/ToolsAudioVoice.h"

#include <string>

#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Utf8.h"
#include "engine/time/Time.h"
#include "narrative/DialogLine.h"
#include "narrative/Script.h"

namespace ToolsAudio {

namespace {

// Folds three cases into one null: no current runtime, no audio service, or a service not yet
// initialised. Callers need a single check.
engine::audio::AudioSystem* ReadyAudio() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  return audio && audio->isInitialized() ? audio : nullptr;
}

bool IsRecorded(engine::audio::AudioSystem& audio, std::string_view key) {
  engine::audio::SoundInfo info;
  return audio.GetSoundInfo(key, &info) == engine::audio::Result::Ok;
}

// The steps every voice event shares. An invalid key gives a record without
// instance, holding the key when asked to.
std::shared_ptr<AudioObject> StartVoice(std::string_view key, const char* eventPath, engine::GameObject* headBone,
                                        AudioObjectList* list, const Manager::Actors* actor, bool keepInvalidKey) {
  // The check precedes creation, so a bad key makes no instance and joins no list. While the audio
  // system is not ready every key counts as invalid and ends here as well.
  if (!IsAudioKeyValid(key)) {
    auto record = std::make_shared<AudioObject>();
    if (keepInvalidKey) record->selectedKey = std::string(key);
    return record;
  }
  auto record = InternalCreateAudioEventInstance(eventPath, list, AudioObjecType::ActorLine);
  engine::audio::EventInstance& instance = record->eventInstance;
  if (instance.isValid()) {
    // The middleware hands the key back to the callback, which ends the hold
    // at Destroyed; without the callback nothing would, so nothing is held.
    if (dialogueCallback) {
      // A heap copy is needed because the view's text may be gone by the time a callback runs. It
      // is attached before the callback and before the start, so the first callback already finds
      // its key.
      instance.setUserData(new std::string(key));
      instance.setCallback(dialogueCallback, engine::audio::CallbackType::All);
    }
    // Written before the start so that the event begins with the right actor. Whispers and debug
    // lines pass no actor and leave the parameter alone.
    if (actor) instance.setParameterByName("Actors", static_cast<float>(*actor));
  }
  if (headBone) {
    PlayAudioEvent(*record, headBone);
  } else if (instance.isValid()) {
    // A voice with no body to come from (the phone's) starts where it is, unreported.
    instance.getParameterByName("roomOcclusion", &record->roomOcclusion);
    // This branch bypasses PlayAudioEvent, so the time scale has to be applied here: at 0.5 the
    // voice runs at half speed. It is read once, at the start.
    instance.setPitch(engine::Time::timeScale());
    instance.start();
  }
  return record;
}

}  // namespace

// Accepts a comma-separated list and requires every part to be recorded: "a,b" looks up "a" and
// then "b". Parts are not trimmed, so a space after the comma belongs to the next key, and an
// empty key is looked up as it stands.
bool IsAudioKeyValid(std::string_view targetKey) {
  engine::audio::AudioSystem* audio = ReadyAudio();
  if (!audio) return false;
  for (std::size_t start = 0;;) {
    const std::size_t comma = targetKey.find(',', start);
    if (!IsRecorded(*audio, targetKey.substr(start, comma == std::string_view::npos ? comma : comma - start)))
      return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

bool IsAudioKeyValid(const DialogLine& selectedLine) { return IsAudioKeyValid(selectedLine.audioKeyName); }

std::vector<std::string> GetAllRandomKeyVariations(std::string_view targetKey) {
  std::vector<std::string> variations;
  engine::audio::AudioSystem* audio = ReadyAudio();
  if (!audio) return variations;
  // Stops at the first missing letter: with _A, _B and _D recorded, only _A and _B are returned.
  // New variations must therefore continue the sequence without a gap.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string variation = std::string(targetKey) + "_" + letter;
    if (!IsRecorded(*audio, variation)) break;
    variations.push_back(std::move(variation));
  }
  return variations;
}

std::string GetRandomKeyVariation(std::string_view targetKey) {
  std::vector<std::string> candidates = GetAllRandomKeyVariations(targetKey);
  if (candidates.empty()) return std::string(targetKey);
  // The plain key joins the draw beside its variations, so two variations make three candidates.
  // It is not checked for a recording here; StartVoice does that when the line is played.
  candidates.emplace_back(targetKey);
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<AudioObject> PlayDialogLine(std::string_view key, engine::GameObject* headBone,
                                            Manager::Actors parentLineActor,
                                            std::vector<std::shared_ptr<AudioObject>>& worldAudioEventInstances,
                                            bool isLocalLine) {
  // Passing the address of the by-value actor is fine because StartVoice reads it only during the
  // call.
  return StartVoice(key, isLocalLine ? dialogLineLocalEventPath : dialogLineEventPath, headBone,
                    &worldAudioEventInstances, &parentLineActor, true);
}

std::shared_ptr<AudioObject> PlayWhisperLine(std::string_view key, engine::GameObject* headBone,
                                             std::vector<std::shared_ptr<AudioObject>>& worldAudioEventInstances) {
  return StartVoice(key, whispersDialogEventPath, headBone, &worldAudioEventInstances, nullptr, true);
}

std::shared_ptr<AudioObject> PlayDebugDialogLine(std::string_view key, engine::GameObject* headBone) {
  // Without a list, the record is not covered by any list upkeep, and an invalid key is not kept
  // in it.
  return StartVoice(key, dialogLineEventPath, headBone, nullptr, nullptr, false);
}

// Runs through the life of a voice event: the key stored by StartVoice is turned into a sound when
// the event asks for one, that sound is released when the event gives it up, and the key is freed
// when the instance ends.
engine::audio::Result DialogueEventCallback(engine::audio::CallbackType type, engine::audio::EventInstance instance,
                                            void* parameters) {
  using engine::audio::CallbackType;
  void* userData = nullptr;
  // A failed read is logged but does not end the callback; the branches below cope with a null
  // key.
  if (const engine::audio::Result read = instance.getUserData(&userData); read != engine::audio::Result::Ok)
    engine::Debug::LogError(std::string("Timeline Callback error: ") + engine::audio::ResultString(read));
  auto* key = static_cast<std::string*>(userData);
  auto* sound = static_cast<engine::audio::ProgrammerSoundProperties*>(parameters);
  switch (type) {
    case CallbackType::CreateProgrammerSound: {
      engine::audio::AudioSystem* audio = ReadyAudio();
      engine::audio::SoundInfo info;
      // A key gone from the tables plays the event without a voice.
      if (!audio || !key || !sound || audio->GetSoundInfo(*key, &info) != engine::audio::Result::Ok) break;
      audio->CreateSound(info, &sound->sound);
      // The index comes from the same lookup as the sound, so the two must be set together to
      // select the right recording.
      sound->subsoundIndex = info.subsoundIndex;
      break;
    }
    case CallbackType::DestroyProgrammerSound:
      if (sound) sound->sound.release();
      break;
    case CallbackType::Destroyed:
      // Ends the ownership taken in StartVoice; deleting null does nothing. The user data is
      // cleared next so that the instance does not keep a dangling pointer.
      delete key;
      instance.setUserData(nullptr);
      break;
    default: break;
  }
  return engine::audio::Result::Ok;
}

std::string GetAudioKeyNameWithoutFolderPath(std::string_view audioKeyName) {
  // Cuts at the first slash only: "a/b/c" gives "b/c", and a key without a slash comes back whole.
  const std::size_t slash = audioKeyName.find('/');
  return std::string(slash == std::string_view::npos ? audioKeyName : audioKeyName.substr(slash + 1));
}

float GetAudioDialogLineStringLength(const DialogLine& dialogLine, const std::vector<DialogLineLength>&) {
  // Estimates from the text instead of a recording: 50 UTF-16 units give 50 * 0.07 + 2 = 5.5, and
  // an empty line still gives 2. A character outside the basic plane counts as two units.
  return static_cast<float>(engine::Utf8::Utf16Length(dialogLine.GetActiveLanguageLineFromGamePrefs(false))) * 0.07f +
         2.0f;
}

}  // namespace ToolsAudio
