/*
 * Builds the list entry of a one-shot and appends it to the caller's list; the form without an
 * actor hands a null one to the full form, so both fill the entry the same way.
 */
#include "audio/SingleAudioInstance.h"

#include "actions/Player_Interactions.h"
#include "audio/AudioObject.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void SingleAudioInstance::AddTo(std::vector<SingleAudioInstance>& list, std::shared_ptr<AudioObject> sound) {
  AddTo(list, std::move(sound), nullptr, PlayerActions::Idle);
}

void SingleAudioInstance::AddTo(std::vector<SingleAudioInstance>& list, std::shared_ptr<AudioObject> sound,
                                engine::Transform* actor, PlayerActions state) {
  SingleAudioInstance entry;
  if (sound) {
    engine::audio::EventDescription description;
    if (sound->eventInstance.getDescription(&description) == engine::audio::Result::Ok)
      description.getPath(&entry.eventPath);
  }
  // The move leaves `sound` null, so the path has to be read first. A null sound still gets an
  // entry, with an empty path.
  entry.audioInstance = std::move(sound);
  if (actor) {
    entry.parentActorInteractions = actor->gameObject().GetComponent<Player_Interactions>();
    entry.triggerPlayerAction = state;
  }
  list.push_back(std::move(entry));
}
