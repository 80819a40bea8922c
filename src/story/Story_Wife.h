#pragma once
// The behaviour script of one character, on the content-manager object. It
// owns the character's facts and story records, holds the graph's property
// records once bound, and offers them to the binding by name.
#include <memory>
#include <string>
#include <vector>

#include "animation/DamageType.h"
#include "core/ToolsScenes.h"
#include "core/save/ActorKnowledge.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/ActorProperty.h"
#include "narrative/Story.h"
#include "narrative/StoryScriptRegistry.h"
#include "story/Story_WifeRecords.h"

namespace engine {
class Transform;
}
class Manager;
class Player_Interactions;
class Player_Properties;
class Obj_Properties_Class;
struct actorDialog;
enum class ActorLineID : int;

class Story_Wife : public engine::Component {
 public:
  // The numbers of a reaction dialogue's lines not yet said this loop.
  struct WifeRandomReactionDialog {
    std::string selectedDialogName;
    // 1-based text-line numbers of the dialogue's active script.
    std::vector<int> availableLines;
    WifeRandomReactionDialog() = default;
    WifeRandomReactionDialog(const actorDialog& dialog, const Manager& hub);
  };
  // What she laid on the dinner table and where she sits at it.
  struct DinnerManagement {
    using ObjectList = std::vector<engine::Ref<Obj_Properties_Class>>;
    ObjectList dinnerItemsOutOfPlace;
    ObjectList dinnerItemsAlreadySet;
    ObjectList dinnerItemsSetByWife;
    ObjectList currentDinnerItems;
    engine::Ref<Obj_Properties_Class> objDinnerGlass;
    engine::Ref<Obj_Properties_Class> objDinnerPlate;
    engine::Ref<Obj_Properties_Class> objDinnerSpoon;
    engine::Ref<Obj_Properties_Class> objDinnerSeat;
    bool commentedOnMood = false;
    void Reset();
  };

  engine::Ref<Manager> manager;
  // The actor's executor and state components ("ACTOR_WIFE").
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;

#define STORY_WIFE_FACT_FIELD(name) std::shared_ptr<ActorKnowledge> name = std::make_shared<ActorKnowledge>();
  STORY_WIFE_FACTS(STORY_WIFE_FACT_FIELD)
#undef STORY_WIFE_FACT_FIELD
#define STORY_WIFE_CUSTOM_FIELD(name) std::shared_ptr<ActorProperty> name;
  // Made by the script itself at every level start.
  STORY_WIFE_CUSTOM_PROPERTIES(STORY_WIFE_CUSTOM_FIELD)
#undef STORY_WIFE_CUSTOM_FIELD
#define STORY_WIFE_PROPERTY_FIELD(name) std::shared_ptr<ActorProperty> name;
  // The content's records once bound; none until then.
  STORY_WIFE_PROPERTIES(STORY_WIFE_PROPERTY_FIELD)
#undef STORY_WIFE_PROPERTY_FIELD
#define STORY_WIFE_STORY_FIELD(name) std::shared_ptr<Story> name = std::make_shared<Story>();
  STORY_WIFE_STORIES(STORY_WIFE_STORY_FIELD)
#undef STORY_WIFE_STORY_FIELD

  // ---- working variables, back to their start at every level start
  // The mug or plate the player put pills into in her presence.
  engine::Ref<engine::Transform> objectWithPills;
  // What she waits for: a busy object, a busy chair, the player.
  engine::Ref<engine::Transform> currrentWaitObject;
  // The door she found busy and where she stood to wait for it; her stories react.
  engine::Ref<engine::Transform> currentBusyDoorTrigger;
  engine::Ref<Obj_Properties_Class> currentBusyDoorProperties;
  // The glass of water she chose.
  engine::Ref<Obj_Properties_Class> selectedGlassWaterObj;
  // The vent she heard the player open.
  engine::Ref<Obj_Properties_Class> currentVentBeingOpen;
  DinnerManagement dinnerObjectsManagement;
  int wifeReact_RelaxedSigh_SetTotals = 0;
  std::vector<WifeRandomReactionDialog> allAvailableReactionDialogues;
  float eatMealWaitingTotal = 0.0f;
  int selectedWaitForThunderLineIndex = 0;
  // The player's call she overheard.
  std::shared_ptr<actorDialog> reactToTomasUsingPhoneDialog;
  float readWaitingTotal = 0.0f;

  // The members the character's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();

  void DoIdleTask() {}

  // The per-frame step: the rules, only while the actor is active and the
  // world runs.
  void Update() override;
  bool RulesRunThisFrame() const;
  // The properties and facts read from the scene, in their fixed order; a
  // later rule reads what an earlier one wrote.
  void ActorPropertyManager();
  void ActorKnowledgeManager();
  // Hearing the player open a vent, and what she makes of it.
  void VentBeingOpenByPlayerManager();
  // Her reaction to the far thunder.
  void ReactionToThunder();

  // ---- waits
  // Changing story, she lets go of her waits (busy door, busy object, someone
  // in her path) that the new story is not itself the reaction to.
  void ResetBusyTasks(const std::shared_ptr<Story>& newAssignedStory);
  void ResetReactToBusyDoorTask();
  void ResetWaitForActorInPath();

  // ---- reaction lines
  // A pool per reaction dialogue, all its lines available again.
  void ResetWifeRandomLines();
  // A line number not said yet this loop, taken from its pool; 999 for none.
  int GetAvailableScriptFromWifeRandomLines(const actorDialog& dialog);

  // ---- dinner
  // The dinner items not laid yet: plates and mugs off the table or not
  // full, the other table items off the table.
  std::vector<Obj_Properties_Class*> GetMissingItemsToPrepare() const;
  std::vector<Obj_Properties_Class*> GetAlreadySetDinnerItems() const;
  // Her seat (chosen once) and the plate, glass and spoon laid before it.
  void AssignWifeDinnerItems(Obj_Properties_Class* seat);
  // Her own mug, else the player's: in her hands, in sight, or on a surface.
  Obj_Properties_Class* GetClosestValidGlassOfWater() const;
  // She gives the chosen glass back up.
  void ResetSelectedGlassWater();
  // What she says of the room's mood at dinner; 0 when nothing is amiss.
  ActorLineID GetChangedTheMoodReply() const;

  // The script-made properties anew, into the actor's custom list.
  void GenerateCustomProperties();
  // The working variables back to their start values.
  void ResetCustomScriptVariables();

  // The story's reaction to an attack the actor's body took.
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
