#pragma once
// The behaviour script of one character, on the content-manager object. It
// owns the character's facts and story records, holds the graph's property
// records once bound, and offers them to the binding by name.
#include <memory>
#include <string>
#include <vector>

#include "animation/DamageType.h"
#include "core/Manager.h"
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
class Player_Interactions;
class Player_Properties;
struct DialogLine;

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
  // Whether, while he prepares the room with the wife, the player is wanted in
  // the bedroom (true) or out of it; nothing sets it yet.
  bool playerStayInBedroom = false;

  // The members the character's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();

  // The task bodies (Story_CopArrival.cpp, Story_CopInterrogation.cpp,
  // Story_CopViolence.cpp, Story_CopDeparture.cpp); DoIdleTask does nothing,
  // DoDebugTask says "stay right there" to the player.
#define STORY_COP_TASK_MEMBER(name) void name();
  STORY_COP_TASKS(STORY_COP_TASK_MEMBER)
#undef STORY_COP_TASK_MEMBER

  // The per-frame step: the rules, only while the actor is active and the
  // world runs.
  void Update() override;
  bool RulesRunThisFrame() const;
  // The facts and properties read from the scene, in their fixed order
  // (Story_CopRules.cpp); a later rule reads what an earlier one wrote.
  void ActorPropertyManager();
  void ActorKnowledgeManager();
  // Busy unless his story or his state lets the player talk to him.
  void ManageBusyState();
  // She can no longer be reached; a call with her in progress is told so.
  void MakeNadiaUnavailable();
  void SetLocationAsSearched(Manager::currentLocation location);
  void ResetAllSearchedLocations();
  // Where the pocket watch is, as the wife or the player tells it.
  std::shared_ptr<DialogLine> ConfessWatchLocationDialogLine(Manager::Actors speakingActor);
  // The played confession script rebuilt from the authored one, with the
  // watch's place and, when the player carries it, its hand-over.
  void UpdateWatchLocationConfessionDialog();
  // A rule's scene object is missing: logged the first time this level.
  void ReportMissingSceneObject(const std::string& what);
  // The script-made properties anew, into the actor's custom list.
  void GenerateCustomProperties();
  // The working variables back to their start values.
  void ResetCustomScriptVariables();

  // The story's reaction to an attack the actor's body took.
  void DoAttackedResult(DamageType typeOfAttack);
  // Resets the script for a level start; after a scene load also binds it to the hub.
  void InitializeScript(SceneLoadType loadType);
  SceneLoadType lastInitialization() const { return lastInitialization_; }
  bool isInitialized() const { return initialized_; }

 private:
  SceneLoadType lastInitialization_ = SceneLoadType::SceneLoaded;
  bool initialized_ = false;
  std::unique_ptr<StoryScriptRegistry> registry_;
  // Scene objects a rule needs that the level lacks, each logged once a level.
  std::vector<std::string> missingSceneObjects_;
};
