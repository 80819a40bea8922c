/*
 * Registers the audio components with the engine's component registry under text names and exposes
 * two fields of AudioEventInstance the same way.
 */
#include "audio/AudioComponents.h"

#include "audio/AudioEventInstance.h"
#include "audio/AudioListener_Manager.h"
#include "audio/Menu_AudioEventsController.h"
#include "audio/Music_Interactions.h"
#include "audio/SFX_Interactions.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAudioComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Each field name is tied to a member pointer, so a renamed member must be followed here while
  // the name string can stay.
  registry.Register<AudioEventInstance>("AudioEventInstance")
      .Field("eventID", &AudioEventInstance::eventID)
      .Field("noRoomOcclusion", &AudioEventInstance::noRoomOcclusion);
  registry.Register<AudioListener_Manager>("AudioListener_Manager");
  registry.Register<Menu_AudioEventsController>("Menu_AudioEventsController");
  registry.Register<Music_Interactions>("Music_Interactions");
  registry.Register<SFX_Interactions>("SFX_Interactions");
}
