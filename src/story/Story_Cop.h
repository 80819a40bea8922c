#pragma once
// The behaviour script of one character, on the content-manager object. It
// owns the character's facts and story records, holds the graph's property
// records once bound, and offers them to the binding by name.
#include <memory>

#include "animation/DamageType.h"
#include "core/ToolsScenes.h"
#include "core/save/ActorKnowledge.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/ActorProperty.h"
#include "narrative/Story.h"
#include "narrative/StoryScriptRegistry.h"
#include "story/Story_CopRecords.h"

namespace engine {
class Transform;
}
class Manager;
class Player_Interactions;
class Player_Properties;

class Story_Cop : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // The actor's executor and state components ("ACTOR_COP").
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;

#define STORY_COP_FACT_FIELD(name) std::shared_ptr<ActorKnowledge> name = std::make_shared<ActorKnowledge>();
  STORY_COP_FACTS(STORY_COP_FACT_FIELD)
#undef STORY_COP_FACT_FIELD
#define STORY_COP_CUSTOM_FIELD(name) std::shared_ptr<ActorProperty> name;
  // Made by the script itself at every level start.
  STORY_COP_CUSTOM_PROPERTIES(STORY_COP_CUSTOM_FIELD)
#undef STORY_COP_CUSTOM_FIELD
#define STORY_COP_PROPERTY_FIELD(name) std::shared_ptr<ActorProperty> name;
  // The content's records once bound; none until then.
  STORY_COP_PROPERTIES(STORY_COP_PROPERTY_FIELD)
#undef STORY_COP_PROPERTY_FIELD
#define STORY_COP_STORY_FIELD(name) std::shared_ptr<Story> name = std::make_shared<Story>();
  STORY_COP_STORIES(STORY_COP_STORY_FIELD)
#undef STORY_COP_STORY_FIELD

  // The door trigger he found busy (the player stood at it); his stories react.
  engine::Ref<engine::Transform> currentBusyDoorTrigger;

  // The members the character's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();

  void DoIdleTask() {}

  // The per-frame step: the rules, only while the actor is active and the
  // world runs. The rules themselves come with the script's own rules.
  void Update() override;
  bool RulesRunThisFrame() const;
  void ActorPropertyManager() {}
  void ActorKnowledgeManager() {}
  void ManageBusyState() {}
  // The script-made properties anew, into the actor's custom list.
  void GenerateCustomProperties();
  // The working variables back to their start values.
  void ResetCustomScriptVariables();

  // The story's reaction to an attack the actor's body took; its attack
  // rules come with the script's reactions.
  void DoAttackedResult(DamageType /*attackedResult*/) {}
  // Resets the script for a level start; after a scene load also binds it to the hub.
  void InitializeScript(SceneLoadType loadType);
  SceneLoadType lastInitialization() const { return lastInitialization_; }
  bool isInitialized() const { return initialized_; }

 private:
  SceneLoadType lastInitialization_ = SceneLoadType::SceneLoaded;
  bool initialized_ = false;
  std::unique_ptr<StoryScriptRegistry> registry_;
};
