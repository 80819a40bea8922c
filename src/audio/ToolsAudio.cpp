// Sound instances: creation, start, stop, release and the one-shot upkeep.
#include "audio/ToolsAudio.h"

#include <algorithm>
#include <string>

#include "actions/Player_Interactions.h"
#include "audio/AudioObject.h"
#include "audio/SingleAudioInstance.h"
#include "audio/TimelineInfo.h"
#include "core/Utilities.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "story/Story_World.h"
#include "world/Obj_Properties_Class.h"

namespace ToolsAudio {

namespace {

// The middleware once it is initialised; none before.
engine::audio::AudioSystem* InitializedMiddleware() {
  // No current runtime, no audio service in it and a service not yet initialised all give null, so
  // callers need only one test.
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  return audio && audio->isInitialized() ? audio : nullptr;
}

// The bus when the middleware is up; invalid otherwise.
engine::audio::Bus FindBus(std::string_view busPath, std::string_view what) {
  engine::audio::Bus bus;
  engine::audio::AudioSystem* audio = InitializedMiddleware();
  if (!audio) {
    Utilities::LogWarning(std::string(what) + "(" + std::string(busPath) + "): " + middlewareName +
                          " is not initialised");
    return bus;
  }
  // The result of the lookup is not passed on: callers must test isValid() on the returned bus
  // before using it.
  audio->GetBus(busPath, &bus);
  return bus;
}

// An instance whose description can't be read counts as 2D.
bool Is3D(const AudioObject& audioInstance) {
  engine::audio::EventDescription description;
  bool is3D = false;
  if (audioInstance.eventInstance.getDescription(&description) == engine::audio::Result::Ok)
    description.is3D(&is3D);
  return is3D;
}

// Decides at the start of a sound whether its pitch is set to the current time scale; sounds of
// other types start with their pitch untouched.
bool FollowsTheTimeScale(AudioObjecType type) {
  return type == AudioObjecType::ActorLine || type == AudioObjecType::SfxWorld || type == AudioObjecType::Footsteps;
}

}  // namespace

// ---- creation

std::shared_ptr<AudioObject> InternalCreateAudioEventInstance(std::string_view eventRef,
                                                              AudioObjectList* parentInstanceList,
                                                              AudioObjecType audioType) {
  // The record is made before anything can fail and is returned in every case, so the result is
  // never null. Callers tell success from failure by eventInstance.isValid().
  auto record = std::make_shared<AudioObject>();
  record->audioType = audioType;
  engine::audio::AudioSystem* audio = InitializedMiddleware();
  if (!audio) {
    Utilities::LogError("InternalCreateAudioEventInstance(" + std::string(eventRef) + "): " + middlewareName +
                        " is NOT initialized!");
    return record;
  }
  // An unknown event logs this warning and then also the error below, because its instance stays
  // invalid. Only a valid instance enters the parent list, and the stored path is the one the
  // event itself reports, not eventRef.
  if (audio->CreateInstance(eventRef, &record->eventInstance) == engine::audio::Result::ErrEventNotFound) {
    engine::Debug::LogWarning("InternalCreateAudioEventInstance() There is no " + std::string(middlewareName) +
                              " event for " + std::string(eventRef) + "!");
  } else if (record->eventInstance.isValid()) {
    engine::audio::EventDescription description;
    record->eventInstance.getDescription(&description);
    description.getPath(&record->eventPath);
    if (parentInstanceList) parentInstanceList->push_back(record);
  }
  if (!record->eventInstance.isValid())
    engine::Debug::LogError("InternalCreateAudioEventInstance() " + std::string(eventRef) + " instanced is NOT VALID!");
  return record;
}

// Without a list the returned pointer is the only owner of the record, and a list-based pass such
// as ManageSingleAudioInstanceList won't find the sound.
std::shared_ptr<AudioObject> CreateAudioEventInstance(std::string_view eventRef, AudioObjecType audioType) {
  return InternalCreateAudioEventInstance(eventRef, nullptr, audioType);
}

std::shared_ptr<AudioObject> CreateAudioEventInstance(std::string_view eventRef, AudioObjectList& parentInstanceList,
                                                      AudioObjecType audioType) {
  return InternalCreateAudioEventInstance(eventRef, &parentInstanceList, audioType);
}

std::shared_ptr<AudioObject> CreateAudioEventInstance(const Obj_Properties_Class& objProperties,
                                                      AudioObjectList& parentInstanceList, AudioObjecType audioType) {
  return InternalCreateAudioEventInstance(GetObjectEventPath(objProperties), &parentInstanceList, audioType);
}

// ---- starting

void InternalPlayAudioEvent(AudioObject& audioInstance, const engine::Vector3& targetPos,
                            engine::GameObject* parentObject) {
  // Places the sound, sets its pitch and starts it, in that order. A living parent wins over a
  // position, and a zero vector means that no position was given, so a sound meant for the exact
  // origin needs a parent.
  engine::audio::EventInstance& instance = audioInstance.eventInstance;
  if (!instance.isValid()) return;
  // Copies the instance's current "roomOcclusion" value into the record, so that the record begins
  // in step with the instance.
  instance.getParameterByName("roomOcclusion", &audioInstance.roomOcclusion);
  // A destroyed parent is treated like none: the sound then falls back to targetPos if that isn't
  // zero.
  if (parentObject && parentObject->alive()) {
    audioInstance.parentGameObject = parentObject;
    if (engine::audio::AudioSystem* audio = InitializedMiddleware()) {
      audio->AttachInstanceToGameObject(instance, parentObject);
    } else {
      Utilities::LogError("InternalPlayAudioEvent(" + audioInstance.eventPath +
                          "): Skipping AttachInstanceToGameObject(" + parentObject->name() + ") since " +
                          middlewareName + " is NOT initialized!");
    }
  } else if (targetPos != engine::Vector3()) {
    audioInstance.position = targetPos;
    engine::audio::Attributes3D attributes;
    attributes.position = targetPos;
    // The position is set once, here; unlike an attached sound, this one is not tied to an object.
    instance.set3DAttributes(attributes);
  } else if (Is3D(audioInstance)) {
    // Only logged: the sound still starts, without a place in the world. 2D sounds come through
    // here silently, since they need neither parent nor position.
    engine::Debug::LogError("PlayAudioEvent(" + audioInstance.eventPath +
                            ") No parentSource OR targetPos defined! (Check if its correct!)");
  }
  // With a time scale of 0.5 an actor's line starts at pitch 0.5. Later changes of the scale reach
  // the sound through SetAudioInstanceToWorldProperties.
  if (FollowsTheTimeScale(audioInstance.audioType)) instance.setPitch(engine::Time::timeScale());
  instance.start();
}

void PlayAudioEvent(AudioObject& audioInstance) { InternalPlayAudioEvent(audioInstance, engine::Vector3(), nullptr); }

void PlayAudioEvent(AudioObject& audioInstance, engine::GameObject* parentObject) {
  InternalPlayAudioEvent(audioInstance, engine::Vector3(), parentObject);
}

void PlayAudioEvent(AudioObject& audioInstance, const engine::Vector3& targetPos, engine::GameObject* parentObject) {
  InternalPlayAudioEvent(audioInstance, targetPos, parentObject);
}

void PlayAudioEvent(AudioObject& audioInstance, TrackID trackID) {
  PlayAudioEvent(audioInstance, trackID, nullptr);
}

// The track is written before the start, so the event already has it when it begins to play. It is
// written whatever its value, while the one-shot path leaves the parameter alone for
// TrackID::None.
void PlayAudioEvent(AudioObject& audioInstance, TrackID trackID, engine::GameObject* parentObject) {
  audioInstance.eventInstance.setParameterByName("trackID", static_cast<float>(trackID));
  InternalPlayAudioEvent(audioInstance, engine::Vector3(), parentObject);
}

// ---- stopping and releasing

void StopAudioEvent(AudioObject& audioInstance, engine::audio::StopMode mode, bool destroyInstance) {
  // With destroyInstance the instance is stopped, released and its handle cleared, so a later
  // start through this record returns at the validity test. Without it the handle is kept and the
  // same instance can be started again.
  audioInstance.eventInstance.stop(mode);
  if (!destroyInstance) return;
  audioInstance.eventInstance.release();
  audioInstance.eventInstance = {};
}

void StopAudioEvent(AudioObject& audioInstance, bool destroyInstance) {
  StopAudioEvent(audioInstance, engine::audio::StopMode::Immediate, destroyInstance);
}

// Gives back the middleware instances only: nothing is stopped, and the list and its records stay
// as they are. Null records are skipped.
void ReleaseAudioObjectListInstances(const AudioObjectList& list) {
  for (const auto& record : list)
    if (record) record->eventInstance.release();
}

// ---- one-shots

std::shared_ptr<AudioObject> InternalPlaySingleAudioEventInstance(
    std::string_view eventPath, TrackID trackID, ObjectType objectType, Manager::Actors parentActor,
    engine::GameObject* parentObject, engine::Transform* targetActor, PlayerActions targetAction,
    bool noRoomOcclusion, const engine::Vector3& selectedPos, SingleAudioInstanceList* oneShotEventInstancesList,
    AudioObjectList* parentAudioEventInstanceList, AudioObjecType audioType) {
  // The casts to int select the overload below, which does the work; with the enums passed on
  // unchanged this function would call itself.
  return InternalPlaySingleAudioEventInstance(eventPath, static_cast<int>(trackID), static_cast<int>(objectType),
                                              static_cast<int>(parentActor), parentObject, targetActor, targetAction,
                                              noRoomOcclusion, selectedPos, oneShotEventInstancesList,
                                              parentAudioEventInstanceList, audioType);
}

// Creates the sound, writes its parameters, enters it in both lists and starts it. Null comes back
// only when a list is missing; a sound that could not be created is still returned, with an
// invalid instance and in neither list.
std::shared_ptr<AudioObject> InternalPlaySingleAudioEventInstance(
    std::string_view eventPath, int trackID, int objectType, int parentActor, engine::GameObject* parentObject,
    engine::Transform* targetActor, PlayerActions targetAction, bool noRoomOcclusion,
    const engine::Vector3& selectedPos, SingleAudioInstanceList* oneShotEventInstancesList,
    AudioObjectList* parentAudioEventInstanceList, AudioObjecType audioType) {
  if (!oneShotEventInstancesList || !parentAudioEventInstanceList) {
    engine::Debug::LogError("InternalPlayOneShotEventInstance() ERROR: Missing variables!");
    return nullptr;
  }
  std::shared_ptr<AudioObject> sound =
      InternalCreateAudioEventInstance(eventPath, parentAudioEventInstanceList, audioType);
  engine::audio::EventInstance& instance = sound->eventInstance;
  // A None value leaves the event's own default for that parameter in place; the same goes for the
  // object type and the actor below.
  if (trackID != static_cast<int>(TrackID::None)) instance.setParameterByName("trackID", static_cast<float>(trackID));
  if (objectType != static_cast<int>(ObjectType::None))
    instance.setParameterByName("ObjectType", static_cast<float>(objectType));
  if (parentActor != static_cast<int>(Manager::Actors::None))
    instance.setParameterByName("Actors", static_cast<float>(parentActor));
  // A sound that was never made could not end: it gets no entry.
  if (instance.isValid()) {
    // Only a sound with a parent or a non-zero position keeps the actor and the occlusion choice.
    // With neither, targetActor and targetAction are dropped, and the entry ends only with its
    // sound.
    if (parentObject || selectedPos != engine::Vector3()) {
      sound->noRoomOcclusion = noRoomOcclusion;
      SingleAudioInstance::AddTo(*oneShotEventInstancesList, sound, targetActor, targetAction);
    } else {
      SingleAudioInstance::AddTo(*oneShotEventInstancesList, sound);
    }
  }
  // Starting comes last, when the parameters are set. For an invalid instance this call does
  // nothing.
  PlayAudioEvent(*sound, selectedPos, parentObject);
  return sound;
}

// Ends at most one one-shot per call, the first finished one in list order: three that finish
// together take three calls. It therefore has to be called repeatedly, as an upkeep pass.
void ManageSingleAudioInstanceList(SingleAudioInstanceList& selectedOneShotInstanceList,
                                   AudioObjectList& parentAudioEventList) {
  for (auto entry = selectedOneShotInstanceList.begin(); entry != selectedOneShotInstanceList.end(); ++entry) {
    // The copy keeps the record alive while both lists drop their own pointers to it.
    const std::shared_ptr<AudioObject> sound = entry->audioInstance;
    const auto listed = std::find(parentAudioEventList.begin(), parentAudioEventList.end(), sound);
    // A paused sound is kept even if its actor has moved on; it is judged again after it resumes.
    // An entry whose sound is not in the parent list is passed over and stays.
    if (!sound || listed == parentAudioEventList.end() || sound->IsPaused()) continue;
    const Player_Interactions* actor = entry->parentActorInteractions.get();
    // Either reason is enough. A sound tied to an action is cut off mid-play as soon as the
    // actor's active action differs from the stored one; without an actor only the stopped state
    // counts.
    const bool finished = sound->PlaybackState() == engine::audio::PlaybackState::Stopped ||
                          (actor && actor->activeActionInteraction.activePlayerAction != entry->triggerPlayerAction);
    if (!finished) continue;
    StopAudioEvent(*sound, true);
    // Erasing invalidates the loop's iterator, so the function returns right after the two erases
    // instead of stepping on.
    selectedOneShotInstanceList.erase(entry);
    parentAudioEventList.erase(listed);
    return;
  }
}

// ---- the world clock

void SetAudioInstanceToWorldProperties(float selectedTimeScale, AudioObject& audioInstance, Manager* manager) {
  // The pitch is set here for whichever type of sound is passed in, without the type test made at
  // the start. A sound marked as timeline dependent is also moved to the place that fits the world
  // time.
  audioInstance.eventInstance.setPitch(selectedTimeScale);
  if (audioInstance.isTimelineDependent) audioInstance.MatchTimelinePosition(Story_World::worldTime);
  UpdateAudioObjectRoomOcclusion(audioInstance, manager);
}

float GetAudioEventLength(const AudioObject* selectedAudio) {
  if (!selectedAudio) return 0.0f;
  engine::audio::EventDescription description;
  int lengthMs = 0;
  if (selectedAudio->eventInstance.getDescription(&description) == engine::audio::Result::Ok)
    description.getLength(&lengthMs);
  // The integer division drops the fraction: 2999 ms gives 2.0 and 999 ms gives 0.0. Zero also
  // stands for a null record or a description that can't be read.
  return static_cast<float>(lengthMs / 1000);
}

// ---- buses

bool GetAudioBusState(std::string_view selectedBusPath) {
  // False means "not muted" but also "no such bus" or "middleware not up"; only the last of these
  // logs a warning from here.
  engine::audio::Bus bus = FindBus(selectedBusPath, "GetAudioBusState");
  bool muted = false;
  if (bus.isValid()) bus.getMute(&muted);
  return muted;
}

void MuteSpecificAudioBus(std::string_view selectedBus, bool state) {
  engine::audio::Bus bus = FindBus(selectedBus, "MuteSpecificAudioBus");
  bool muted = false;
  // If the current state can't be read, the bus is left alone; otherwise it is written only when
  // it differs from the wanted state.
  if (!bus.isValid() || bus.getMute(&muted) != engine::audio::Result::Ok) return;
  if (muted != state) bus.setMute(state);
}

void MuteSelectedAudioBus(std::string_view selectedBus, bool state) {
  // Tested up front so that a missing middleware gives one error here, rather than a warning for
  // each bus from FindBus.
  if (!InitializedMiddleware()) {
    Utilities::LogError("MuteSelectedAudioBus(" + std::string(selectedBus) + "): Skipping SET MUTE since " +
                        middlewareName + " is NOT initialized!");
    return;
  }
  MuteSpecificAudioBus(selectedBus, state);
  // Muting or unmuting the world bus takes the voice bus along. Code that wants just one of the
  // two has to call MuteSpecificAudioBus.
  if (selectedBus == busWorld) MuteSpecificAudioBus(busVO, state);
}

void StopAllBusEventsImmediately(std::string_view busPath) {
  engine::audio::Bus bus = FindBus(busPath, "StopAllBusEvents");
  if (bus.isValid()) bus.stopAllEvents(engine::audio::StopMode::Immediate);
}

// ---- diagnostics

engine::audio::Result BeatEventCallback(engine::audio::CallbackType type, engine::audio::EventInstance instance,
                                        void* parameters) {
  using engine::audio::CallbackType;
  // The record comes from the instance's user data, which must be a TimelineInfo that outlives the
  // callbacks, because the cast can't check it. An instance without user data is ignored.
  void* data = nullptr;
  const engine::audio::Result result = instance.getUserData(&data);
  if (result != engine::audio::Result::Ok) {
    engine::Debug::LogError(std::string("Timeline Callback error: ") + engine::audio::ResultString(result));
    // The error is logged but Ok is returned, as on every other path, so the middleware never sees
    // a failure from this callback.
    return engine::audio::Result::Ok;
  }
  auto* info = static_cast<TimelineInfo*>(data);
  if (!info || !parameters) return engine::audio::Result::Ok;
  // The type decides which structure `parameters` points to, so it must be tested before the cast.
  // Other callback types change nothing. The marker name is copied into the record's own string.
  if (type == CallbackType::TimelineMarker)
    info->lastMarker.set(static_cast<engine::audio::TimelineMarkerProperties*>(parameters)->name);
  else if (type == CallbackType::TimelineBeat)
    info->currentMusicBar = static_cast<engine::audio::TimelineBeatProperties*>(parameters)->bar;
  return engine::audio::Result::Ok;
}

// Looks up each fixed path without creating an instance, and gathers the failures into a single
// message.
void CheckIfEventPathsAreValid() {
  static constexpr const char* kFixedEvents[] = {
      whispersDialogEventPath, dialogLineEventPath, dialogLineLocalEventPath, musicLayersEventPath,
      musicInventoryEventPath, eventRadioMusic,     eventFootsteps,           eventInventory,
      eventMusicMainMenu};
  engine::audio::AudioSystem* audio = InitializedMiddleware();
  std::vector<std::string> missing;
  for (const char* path : kFixedEvents) {
    engine::audio::EventDescription description;
    // Without the middleware each path counts as missing, so all nine are then reported as
    // invalid.
    if (!audio || audio->GetEvent(path, &description) != engine::audio::Result::Ok) missing.emplace_back(path);
  }
  if (missing.empty()) {
    engine::Debug::Log("CheckIfEventPathsAreValid() No errors found!");
    return;
  }
  std::string message = "CheckIfEventPathsAreValid() Found " + std::to_string(missing.size()) + " invalid paths:";
  for (const std::string& path : missing) message += "\n" + std::string(middlewareName) + " Invalid path: " + path;
  engine::Debug::LogError(message);
}

}  // namespace ToolsAudio
