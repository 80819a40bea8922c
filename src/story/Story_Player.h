#pragma once
// The player character's story script, on the content-manager object. It
// names the player's records of the story graph in fields, defines the
// catalogue of facts and trophies that the time loop carries, and offers its
// members to the binding by name.
#include <memory>
#include <vector>

#include "actions/PlayerActionAnims.h"
#include "animation/DamageType.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/save/ActorKnowledge.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"
#include "narrative/ActorProperty.h"
#include "narrative/Story.h"
#include "narrative/StoryScriptRegistry.h"
#include "story/Story_PlayerRecords.h"

namespace engine {
class Transform;
}
#include "world/Phone_Manager.h"

class Floor_Reference;
class Manager;
class Player_Interactions;
class Player_Navigation;
class Player_Properties;

class Obj_Properties_Class;

class Story_Player : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // The player's executor, state and pointer components ("ACTOR_PLAYER").
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Navigation> playerNavigation;

#define STORY_PLAYER_FACT_FIELD(name, ...) std::shared_ptr<ActorKnowledge> name;
  // Made by BuildActorKnowledge and BuildActorTrophyList; none until then.
  STORY_PLAYER_FACTS(STORY_PLAYER_FACT_FIELD)
  STORY_PLAYER_RESTART_FACTS(STORY_PLAYER_FACT_FIELD)
  STORY_PLAYER_TROPHIES(STORY_PLAYER_FACT_FIELD)
#undef STORY_PLAYER_FACT_FIELD
#define STORY_PLAYER_PROPERTY_FIELD(name) std::shared_ptr<ActorProperty> name;
  // The content's records once bound; none until then.
  STORY_PLAYER_PROPERTIES(STORY_PLAYER_PROPERTY_FIELD)
#undef STORY_PLAYER_PROPERTY_FIELD
  // Made by the script itself at every level start (GenerateCustomProperties),
  // so none of them outlives a loop.
  std::shared_ptr<ActorProperty> onThePhone;
  std::shared_ptr<ActorProperty> onThePhoneWithNadia;
  std::shared_ptr<ActorProperty> gettingUpHandcuffed;
  // Set once the evening has gone too far for sleep, waiting or the bed to
  // skip time (the officer arrived, the player is handcuffed and the like).
  std::shared_ptr<ActorProperty> noMoreFastTravel;
  // Set while the player hides in the closet.
  std::shared_ptr<ActorProperty> hiddenInCloset;
  std::shared_ptr<ActorProperty> isSleeping;
  // While set, a loop that ends by leaving, running out of time or shooting
  // himself ends as a lie to, or a betrayal of, the wife.
  std::shared_ptr<ActorProperty> restartLieWifeTimer;
  std::shared_ptr<ActorProperty> restartBetrayWifeTimer;
  // The loop-end sting is playing.
  std::shared_ptr<ActorProperty> startEndDayResultSting;
  // From the loop's end until the next level start.
  std::shared_ptr<ActorProperty> isRestarting;
  // Set once the player found the spare key in the plant.
  std::shared_ptr<ActorProperty> tutorial_FoundKeys;
  // The last shot that hit the player (who fired it, and with what), for the
  // hit handling.
  std::shared_ptr<Manager::GunShot> gunShot;
#define STORY_PLAYER_STORY_FIELD(name) std::shared_ptr<Story> name = std::make_shared<Story>();
  STORY_PLAYER_STORIES(STORY_PLAYER_STORY_FIELD)
#undef STORY_PLAYER_STORY_FIELD

  // Appends the 94 facts and the 22 restart kinds, keeps each in its field,
  // then sorts the list by name.
  void BuildActorKnowledge(ActorKnowledgeList& knowledgeList);
  // Appends the 22 trophies, keeps each in its field, sorts by name.
  void BuildActorTrophyList(ActorKnowledgeList& knowledgeList);
  // The same catalogues as plain copies (a new save game's lists); the fields
  // are not touched.
  static void BuildActorKnowledge(std::vector<ActorKnowledge>& knowledgeList);
  static void BuildActorTrophyList(std::vector<ActorKnowledge>& knowledgeList);

  // The members the player's story graph binds by name.
  StoryScriptRegistry& GetStoryScriptRegistry();


  // The loop ends with that restart kind: the chain waits for the camera and
  // the player's fall, counts the day, saves and opens the next loop. A second
  // call before the next level start is refused with a warning.
  void EndDayResult(std::shared_ptr<ActorKnowledge> selectedKnowledge);
  // The restart kind the loop ended with; none while the loop runs.
  std::shared_ptr<ActorKnowledge> restartSelectedKnowledge;
  void RestartDay(const std::shared_ptr<ActorKnowledge>& selectedKnowledge);
  // Every fact false and at 0, the dialogues' progress and the contacts gone;
  // the trophies stay.
  void ResetAllProgress();
  // The next scene and the cutscene that opens it.
  void DefineNewSceneAndSequence(const std::shared_ptr<ActorKnowledge>& selectedKnowledge);

  // The day set-ups: a later loop, the first day, the first day alone.
  void OnGoingDayWorldSetup();
  void FirstDayWorldSetup();
  void FirstDayAloneInsideWorldSetup();
  // The player turns the key in the front door's lock at the first evening's start.
  bool introUsingKeyLockOnDoor = false;
  // The player looks at a painting: its first piece shown gives that piece's trophy.
  void TriggerTrophyPaintingKnowledge(Obj_Properties_Class* painting);

  // The player ends an idle moment of the wife: she ends it, and his story hears of it.
  void InterruptIdleMoment();
  // Once a loop: unless he is busy, hidden, cuffed or attacking, he reacts to
  // the officer cuffing the wife.
  void ReactToWifeBeingHandcuffed();
  // The phone contacts the player has learned, in the order learned.
  std::vector<std::shared_ptr<Phone_Manager::Contact>> contactList;
  // The phone whose screen shows the contact list on the dialogue canvas.
  engine::Ref<Phone_Interactions> displayContactListPhone;
  // A contact chosen from that list: its number goes into the phone, which dials it.
  void ExecuteSelectedContactListNumber(const Phone_Manager::Contact& contact);
  // The phone's input field of the key pad, where a chosen number goes.
  int informerInputID = 0;
  // The bed side he lies down on to sleep.
  engine::Ref<engine::Transform> closestBedTarget;

  // The floor spot where the wife lies when the player attacks her with the knife.
  engine::Ref<Floor_Reference> targetKnifeAttackWaypoint;

  // The object the player showed the wife to prove the restart.
  engine::Ref<engine::Transform> currentProveRestartItem;
  // The objects she already answered as no proof, so a second try says so.
  std::vector<engine::Ref<engine::Transform>> proveRestartItemsList;
  // The chosen object becomes the proof item, the player's actions stop and
  // he offers it as a proof: the thunder's countdown while she waits for it,
  // else the object's own dialogue.
  void ProveRestart(engine::Transform* selectedObject);
  // The reaction clip of a later loop's welcome home for that restart kind.
  PlayerActionAnims GetRestartReactionAnim(const std::shared_ptr<ActorKnowledge>& restartKind) const;
  // One guide hint at most per loop; the first row that holds takes it.
  void ManageGuideHints();

  // The hallway tutorial runs; set by the player's story.
  bool inTutorialMode = false;
  // The elevator doors closed behind the player at the start of the evening.
  bool introClosingElevatorDoors = false;
  // The pocket watch's rings as set before a wipe of his knowledge.
  bool storedInnerRingState = false;
  bool storedMiddleRingState = false;
  bool storedOuterRingState = false;

  // The per-frame step: the elevator door's automatic closing, then the
  // player's rules while his content is active (no pause test).
  void Update() override;
  bool RulesRunThisFrame() const;
  // The rules, in order; an ending rule ends the frame's rules.
  void ActorKnowledgeManager();
  // Each script-made property anew, state false, into the actor's custom list.
  void GenerateCustomProperties();
  // The working variables back to their start values.
  void ResetCustomVariables();

  // The hit the player's body took ends the day by its kind.
  void DoAttackedResult(DamageType attackedResult);

  // ---- task bodies, bound by name ("Do" + the graph's task name)
#define STORY_PLAYER_DECLARE_TASK(name) void name();
  STORY_PLAYER_TASKS(STORY_PLAYER_DECLARE_TASK)
#undef STORY_PLAYER_DECLARE_TASK
  // Resets the script for a level start; after a scene load also binds it to the hub.
  void InitializeScript(SceneLoadType loadType);
  SceneLoadType lastInitialization() const { return lastInitialization_; }
  bool isInitialized() const { return initialized_; }

 private:
  void ClosetRule(Manager* hub, bool actionKeyPressed);
  // Of the knife-attack spots free near him, those not under the wife; the
  // one he reaches facing it best.
  Floor_Reference* ChooseKnifeAttackWaypoint(Manager* hub) const;
  // The no-proof answer names the object: its second line is the object's own.
  void SetNullProofLine(const Obj_Properties_Class* object, ObjectID id);
  engine::Routine EndDayResultRoutine(std::shared_ptr<ActorKnowledge> selectedKnowledge);
  SceneLoadType lastInitialization_ = SceneLoadType::SceneLoaded;
  bool initialized_ = false;
  std::unique_ptr<StoryScriptRegistry> registry_;
};
