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
#include "story/Story_FatherRecords.h"

class Manager;
class Player_Interactions;
class Player_Properties;
struct actorDialog;

class Story_Father : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // The father's executor and state components ("ACTOR_FATHER").
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;

#define STORY_FATHER_FACT_FIELD(name) std::shared_ptr<ActorKnowledge> name = std::make_shared<ActorKnowledge>();
  STORY_FATHER_FACTS(STORY_FATHER_FACT_FIELD)
#undef STORY_FATHER_FACT_FIELD
#define STORY_FATHER_PROPERTY_FIELD(name) std::shared_ptr<ActorProperty> name;
  // The content's records once bound; none until then.
  STORY_FATHER_PROPERTIES(STORY_FATHER_PROPERTY_FIELD)
#undef STORY_FATHER_PROPERTY_FIELD
#define STORY_FATHER_STORY_FIELD(name) std::shared_ptr<Story> name = std::make_shared<Story>();
  STORY_FATHER_STORIES(STORY_FATHER_STORY_FIELD)
#undef STORY_FATHER_STORY_FIELD

  // The player may act in the office: set each frame while the father waits
  // for his reply, no cutscene plays and no inventory is open.
  bool tomasHasControl = false;
  bool triggeredStartToRealitySequence = false;
  // The reply dialogue the player chose.
  std::shared_ptr<actorDialog> selectedTomasDialogReply;
  // The wall clock's close-up: from the menu camera to the main one and back.
  void OfficeClockCamToggle();

  // The members the character's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();

  // ---- task bodies, bound by name ("Do" + the graph's task name)
#define STORY_FATHER_DECLARE_TASK(name) void name();
  STORY_FATHER_TASKS(STORY_FATHER_DECLARE_TASK)
#undef STORY_FATHER_DECLARE_TASK

  void Update() override;
  void ResetCustomScriptVariables() { tomasHasControl = false; }

  // Shot or stabbed by the player: the graph hears of it.
  void DoAttackedResult(DamageType attackedResult);
  // Resets the script for a level start; after a scene load also binds it to the hub.
  void InitializeScript(SceneLoadType loadType);
  SceneLoadType lastInitialization() const { return lastInitialization_; }
  bool isInitialized() const { return initialized_; }

 private:
  SceneLoadType lastInitialization_ = SceneLoadType::SceneLoaded;
  bool initialized_ = false;
  std::unique_ptr<StoryScriptRegistry> registry_;
};
