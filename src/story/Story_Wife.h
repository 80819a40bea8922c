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
#include "story/Story_WifeRecords.h"

class Manager;
class Player_Interactions;
class Player_Properties;
class Obj_Properties_Class;

class Story_Wife : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // The actor's executor and state components ("ACTOR_WIFE").
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;

#define STORY_WIFE_FACT_FIELD(name) std::shared_ptr<ActorKnowledge> name = std::make_shared<ActorKnowledge>();
  STORY_WIFE_FACTS(STORY_WIFE_FACT_FIELD)
#undef STORY_WIFE_FACT_FIELD
#define STORY_WIFE_PROPERTY_FIELD(name) std::shared_ptr<ActorProperty> name;
  // The content's records once bound; none until then.
  STORY_WIFE_PROPERTIES(STORY_WIFE_PROPERTY_FIELD)
#undef STORY_WIFE_PROPERTY_FIELD
#define STORY_WIFE_STORY_FIELD(name) std::shared_ptr<Story> name = std::make_shared<Story>();
  STORY_WIFE_STORIES(STORY_WIFE_STORY_FIELD)
#undef STORY_WIFE_STORY_FIELD
  // How long she has lain waiting for him in bed (its total, seconds); her
  // script keeps it.
  std::shared_ptr<ActorProperty> waitingToMakeLove;
  // She sits at dinner with him; her script keeps it.
  std::shared_ptr<ActorProperty> isHavingDinner;
  // The glass of water she was handed.
  engine::Ref<Obj_Properties_Class> selectedGlassWaterObj;
  // The mug or plate the player last put pills into.
  engine::Ref<engine::Transform> objectWithPills;
  // What she waits for: a busy object, a busy chair, the player.
  engine::Ref<engine::Transform> currrentWaitObject;
  // The door she found busy and where she stood to wait for it; her stories react.
  engine::Ref<engine::Transform> currentBusyDoorTrigger;
  engine::Ref<Obj_Properties_Class> currentBusyDoorProperties;
  // She gives the handed glass back up.
  void ResetSelectedGlassWater();
  // Changing story, she lets go of her waits (busy door, busy object, someone
  // in her path) that the new story is not itself the reaction to.
  void ResetBusyTasks(const std::shared_ptr<Story>& newAssignedStory);
  void ResetReactToBusyDoorTask();
  void ResetWaitForActorInPath();
  // Her reaction to the far thunder; it comes with her reaction lines.
  void ReactionToThunder() {}

  // The members the character's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();

  void DoIdleTask() {}

  // The per-frame step: the rules, only while the actor is active and the
  // world runs. The rules themselves come with the script's own rules.
  void Update() override;
  bool RulesRunThisFrame() const;
  void ActorPropertyManager() {}
  void ActorKnowledgeManager() {}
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
