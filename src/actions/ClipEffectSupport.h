#pragma once
// What the clip-event effects share: the objects of the active action, the
// actors by identity, the story facts and the end of the day.
#include <memory>

#include "actions/ExecutorQueries.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObjecType.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Utilities.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Player.h"

namespace ClipEffects {

// The object's component, only for an object tagged "Object".
inline Obj_Properties_Class* TaggedObject(const engine::Transform* object) {
  return object && object->gameObject().CompareTag("Object") ? ExecutorQueries::ObjectOf(object) : nullptr;
}
inline Obj_Properties_Class* Selected(const Player_Interactions& e) {
  return e.activeAction ? TaggedObject(e.activeAction->selectedObject.get()) : nullptr;
}
inline Obj_Properties_Class* Secondary(const Player_Interactions& e) {
  return e.activeAction ? TaggedObject(e.activeAction->secondaryObject.get()) : nullptr;
}
inline int AnimOf(const Player_Interactions& e) { return static_cast<int>(e.activeActionInteraction.activeActionAnim); }
inline bool Is(const Player_Interactions& e, const engine::Ref<engine::Transform>& actor) {
  return actor && actor.get() == &e.transform();
}
inline Story_Player* PlayerStory(const Player_Interactions& e) {
  Manager* hub = ExecutorQueries::HubOf(e);
  return hub ? hub->storyPlayer.get() : nullptr;
}
inline void Grant(const Player_Interactions& e, const std::shared_ptr<ActorKnowledge>& fact) {
  Manager* hub = ExecutorQueries::HubOf(e);
  if (hub && hub->knowledgeInteractions && fact) hub->knowledgeInteractions->GetKnowledge(fact);
}
// Grants one of the player's story facts.
inline void Grant(const Player_Interactions& e, std::shared_ptr<ActorKnowledge> Story_Player::*fact) {
  if (Story_Player* story = PlayerStory(e)) Grant(e, story->*fact);
}
inline void EndDay(const Player_Interactions& e, std::shared_ptr<ActorKnowledge> Story_Player::*restart) {
  if (Story_Player* story = PlayerStory(e)) story->EndDayResult(story->*restart);
}
// A one-shot world sound at the object; None plays nothing.
inline void SoundAt(OneShotEvent sound, const engine::Transform* at) {
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  if (sound == OneShotEvent::None || !at || !sfx) return;
  sfx->PlayOneShotWorldEventInstance(sound, at->position(), AudioObjecType::SfxWorld);
}
// The object needed for the effect is missing: the authored clip was used on
// something else.
inline void Skipped(const Player_Interactions& e, int index) {
  Utilities::LogWarning("TriggerAnimEvent(" + e.gameObject().name() + "): state " +
                        std::to_string(static_cast<int>(e.activeActionInteraction.activePlayerAction)) + ", animation " +
                        std::to_string(AnimOf(e)) + ", index " + std::to_string(index) +
                        ": the object it acts on is missing its part; skipped");
}

}  // namespace ClipEffects
