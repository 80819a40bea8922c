#pragma once
// An actor's state and body: identity, inventory, the content it acts on.
#include <memory>
#include <string>
#include <vector>

#include "animation/AnimControllerTypes.h"
#include "animation/Bone_Properties.h"
#include "animation/DamageType.h"
#include "animation/PlayerStates.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/ActorEmotionalState.h"
#include "narrative/ActorLineID.h"
#include "narrative/ActorProperty.h"
#include "narrative/DialogTypes.h"
#include "world/BloodEmitter.h"
#include "world/Floor_Reference.h"

namespace engine {
struct AnimatorStateInfo;
}
struct ActorContent;
struct ActorProperty;
struct Hotspot;
class AudioObject;
class IKController;
class Ragdoll;
class Anim_Interactions;
class Obj_Properties_Class;
struct DisplayDialogLine;
namespace engine {
class Cloth;
class NavMeshAgent;
class PhysicMaterial;
class SkinnedMeshRenderer;
}  // namespace engine

class Player_Properties : public engine::Component {
 public:
  Manager::Actors actor = Manager::Actors::None;
  std::string actorName;
  engine::Ref<Manager> manager;
  // Set by the hub when the content is bound to this actor.
  ActorContent* currentActorContent = nullptr;
  std::vector<engine::Ref<Obj_Properties_Class>> currentInventory;
  engine::Ref<IKController> ikController;
  // Story property: the actor is inside the apartment.
  std::shared_ptr<ActorProperty> isInsideApartment = MakeProperty("isInsideApartment");
  // The room the actor is in (none before the first one).
  std::shared_ptr<Hotspot> currentHotspot;
  // The ground pivot: its position is where the actor stands on the mesh.
  engine::Ref<engine::Transform> actorNavMeshPivotPosRef;
  // The room tone that follows the player.
  std::shared_ptr<AudioObject> currentRoomTone;

  // Prepares the actor for a level start; after a scene load also binds it to
  // the hub and takes its identity from its object name.
  void InitializePlayerProperties(SceneLoadType loadType);
  // The displayed name from the localised name lines: the wife's and the
  // officer's change once the player knows knowsTomasIsKiller and
  // knowsAboutCop. A name line the table lacks keeps the current name.
  void UpdateActorNameString();
  // ---- emotions (Player_PropertiesEmotion.cpp)
  // The looping emotion the actor is in; made at the first set-up.
  std::shared_ptr<ActorEmotionalState> activeActorEmotionalState;
  // The emotion line on screen; none when silent.
  std::shared_ptr<DisplayDialogLine> activeActorEmotionLine;
  // The lines heard once per loop that were heard.
  std::vector<ActorLineID> playedEmotionLines;
  // Shows and voices step 1 of the sequence script of that identity at the
  // head, as emotion text when that step is a text line.
  void PlayActorEmotionLine(ActorLineID id);
  // Ends the emotion line the actor is speaking, but a dead actor's own death line.
  void StopActorEmotionLine();
  // The emotion starts; tied to the story the actor is in, it ends with that story.
  void StartActorEmotionalState(EmotionalState state, bool loopable, bool tiedToActiveStory);
  // Ends the emotion when its story or its property moved on; otherwise keeps
  // its line going while the actor says nothing else.
  void UpdateCurrentEmotionalState();
  // The talk mood the debug menu forces on the actor's lines (None: not forced).
  TalkState forcedDebugTalkState = TalkState::None;

  // ---- facial expression: one head blend shape at full weight
  enum class PlayerExpression { None = 999, Blink = 0, Scared = 1, Angry = 2 };
  PlayerExpression selectedPlayerExpression = PlayerExpression::None;
  PlayerExpression currentPlayerExpression = PlayerExpression::None;
  engine::Ref<engine::SkinnedMeshRenderer> headSkinnedMeshRenderer;
  void UpdatePlayerExpression();

  // ---- wounds and blood
  enum class TextureState {
    Default = 0,
    Wife_Stabbed = 1,
    Wife_ThroatSlit = 2,
    Wife_Shot = 3,
    Player_SuicideFail = 4,
    Player_SuicideSuccess = 5,
    Player_IsShot = 6,
    Player_StabSelf = 7,
    Player_ThroatSlit = 8,
    Cop_ShotTorso = 9,
    Cop_ShotHead = 10,
    Cop_ShotLeg = 11,
    Cop_ShotArm = 12,
    Father_Shot = 13
  };
  // The wound overlays of the actor's model, found by name at the set-up.
  engine::Ref<engine::GameObject> wifeShotInHead, wifeStabbedChest, wifeSlicedNeck;
  engine::Ref<engine::GameObject> playerSuicideFail, playerSuicideHead, playerStabTorso, playerSliceNeck,
      playerWifeBloodStains;
  engine::Ref<engine::GameObject> copShotHead, copShotLeg_Left, copShotLeg_Right, copShotArm_Left, copShotArm_Right,
      copShotTorso;
  engine::Ref<engine::GameObject> fatherShotTorso;
  // Every overlay of the actor hidden, then the one of the state shown.
  void SetActorTexture(TextureState state);
  // The wound of a shot where the actor was hit.
  void SetIsShotTexture();
  // The father's model as the office starts: no wound shows.
  void SetFatherInitialModelState() { SetActorTexture(TextureState::Default); }
  void HideWoundOverlays();
  // Blood at the body part's target: one of a kind per part when checked, a
  // new pool stopping the others.
  void CreateBloodEmitter(Bone_Properties::BoneType boneType, BloodEmitterType emitterType, bool checkForDuplicates);
  // The footsteps sound of the actor.
  std::shared_ptr<AudioObject> instancePlayerFootsteps;
  // The cloth of the actor's model (the player's tie, the officer's coat, the
  // wife's hair), found by name at the set-up; actors without one skip cloth.
  bool usesCloth = false;
  engine::Ref<engine::Cloth> actorClothComponent;
  float actorClothInitialDamping = 0.0f;
  // Clears the accumulated motion of the actor's cloth (after a teleport).
  void ResetActorCloth();
  // A paused cloth is held still; resumed, it swings with its own damping again.
  void SetActorClothPausedState(bool paused);

  // ---- body
  // The model template instantiated under the root at the first set-up (its
  // humanoid bones carry the hit colliders), and the material of the actor's colliders.
  std::string actorModelPrefab;
  std::shared_ptr<engine::PhysicMaterial> actorPhysicMaterial;

  // ---- read by the conversations
  PlayerStates currentPlayerState = PlayerStates::Standing;
  engine::Ref<engine::Transform> boneHead;
  engine::Ref<engine::Transform> bonePelvis;
  engine::Ref<engine::Transform> boneSpine;
  // Out cold: what the actor hears is not learned.
  std::shared_ptr<ActorProperty> isUnconscious = MakeProperty("isUnconscious");

  // ---- read and set by the actions
  PlayerStateDetails currentPlayerStateDetail = PlayerStateDetails::None;
  // Raised in steps by the assaults; a shot victim at 3 or more is a ragdoll.
  float damage = 0.0f;
  bool isRagdoll = false;
  // Added to the model by SetupAvatarBones.
  engine::Ref<Ragdoll> ragdoll;
  // The running action must not be cut.
  std::shared_ptr<ActorProperty> cantInterruptAction = MakeProperty("cantInterruptAction");
  // The property records of the actor's state; total counts, where it does.
  std::shared_ptr<ActorProperty> isDead = MakeProperty("isDead");
  std::shared_ptr<ActorProperty> isElectrocuted = MakeProperty("isElectrocuted");
  std::shared_ptr<ActorProperty> isHandcuffed = MakeProperty("isHandcuffed");
  // Where the actor stands up to, and the floor reference it lies on (none standing).
  engine::Ref<engine::Transform> triggerStanding;
  engine::Ref<Floor_Reference> activeActorFloorRef;
  engine::Ref<engine::Transform> boneRightHand;
  engine::Ref<engine::Transform> boneLeftHand;
  // Derives the posture and its detail again from the seat, the floor spot,
  // the kneel partner and the action.
  void DefinePlayerCurrentMode();
  // The actor this one ran into while walking; the attack waiting for the
  // story script.
  engine::Ref<engine::Transform> currentHitActor;
  DamageType currentAttackedResult = DamageType::None;
  // Told of every animator state the actor enters and leaves (but on the
  // upper-torso layer): the handcuffed actor's torso pose follows them.
  void SetEnterAnimHandcuffedTorsoState(const engine::AnimatorStateInfo& stateInfo, ActionAnimationState actionAnimState);
  void SetExitAnimHandcuffedTorsoState(const engine::AnimatorStateInfo& stateInfo);
  // What the actor holds in its hands goes back into its inventory.
  engine::Ref<Obj_Properties_Class> handRightSnappedObject;
  engine::Ref<Obj_Properties_Class> handLeftSnappedObject;
  // The handcuffs the actor wears; they fall with its hands as a ragdoll.
  engine::Ref<Obj_Properties_Class> currentHandcuffs;
  void PlaceItemInInventory();
  enum class InventoryUpdateType { Add = 0, Remove = 1 };
  // Adds the object to the inventory (once) or takes it out.
  void UpdateInventory(Obj_Properties_Class* object, InventoryUpdateType type);
  // The nav-mesh pivot's position, else the actor's own.
  engine::Vector3 NavMeshPivotPosition() const;

  // ---- navigation and placement
  // How the actor takes part in the navigation mesh: walking agent, floor
  // obstacle or carving obstacle.
  enum class AgentState { Disabled = 0, Floor = 1, Moving = 2, Obstacle = 3 };
  AgentState currentAgentState = AgentState::Disabled;
  engine::Ref<engine::NavMeshAgent> actorAgent;
  // The actor's inventory slots (children of its slot parent "Player_UI" and the like).
  std::vector<engine::Ref<engine::Transform>> totalPlayerUI_Slots;
  // Takes the slots from the actor's slot parent, when the level has one.
  void DefineInventorySlots();
  // The slots that no object of the inventory occupies, by slot name.
  std::vector<engine::Transform*> InventoryFreeSlots() const;
  // The room under the ground pivot; a new room is kept and decides isInsideApartment.
  void DefineActorHotspot();
  // Moving and Obstacle switch the agent on; every state is kept. The agent
  // is never switched off here.
  void SetNavMeshAgentState(AgentState state);
  // A free marker the actor may place (its floor taps, dodges, spots round
  // an actor): "WaypointFloor_" + the object's name.
  engine::Ref<engine::Transform> actorFloorWaypoint;
  // The actors it sees, and the nearest of them.
  std::vector<engine::Ref<engine::Transform>> actorsInSight;
  engine::Ref<engine::Transform> closestActorInSight;
  // The actor sees the object: not while unconscious, not in a hand, an
  // inventory or a closed container; at once in the same room on the floor or
  // a surface; else when nothing stands between its head and the object.
  bool LineOfSight(const Obj_Properties_Class* object) const;
  std::shared_ptr<ActorProperty> isGettingDrugged = MakeProperty("isGettingDrugged");
  std::shared_ptr<ActorProperty> isDruggedOut = MakeProperty("isDruggedOut");
  std::shared_ptr<ActorProperty> isShot = MakeProperty("isShot");
  std::shared_ptr<ActorProperty> isStabbed = MakeProperty("isStabbed");

  // ---- the global properties, rebuilt in this order at every level start
  std::shared_ptr<ActorProperty> isHandcuffedStanding = MakeProperty("isHandcuffedStanding");
  std::shared_ptr<ActorProperty> isBusy = MakeProperty("isBusy");
  std::shared_ptr<ActorProperty> isStressed = MakeProperty("isStressed");
  std::shared_ptr<ActorProperty> isStunned = MakeProperty("isStunned");
  std::shared_ptr<ActorProperty> isShotArm = MakeProperty("isShotArm");
  std::shared_ptr<ActorProperty> isShotLeg = MakeProperty("isShotLeg");
  std::shared_ptr<ActorProperty> isInvisible = MakeProperty("isInvisible");
  ActorPropertyList globalProperties;
  // Story scripts' own properties of this actor.
  ActorPropertyList customProperties;
  static constexpr float electrocutedTotal = 40.0f;
  static constexpr float gettingDruggedTotal = 60.0f;
  void ResetGlobalProperties();
  // The task engine keeps the queue across the next task start once.
  bool skipClearActionQueue = false;
  // Counting down on the world clock; set by the actions.
  std::vector<std::shared_ptr<ActorProperty>> expiredActorPropertyList;

  // ---- damage
  float maxDamage = 3.0f;
  engine::Ref<engine::Transform> hitBone;
  // The first locked door the actor ran into.
  engine::Ref<Obj_Properties_Class> hitLockedDoor;
  void HitLockedDoor(Obj_Properties_Class* door);

  // ---- the per-frame step
  void Update() override;
  // Unconscious while electrocuted, drugged out, dead or stunned.
  void UpdateUnconsciousState();
  // Hands a pending attack to the actor's story script once.
  void IsAttackedUpdate();

  // ---- agent
  static constexpr float agentMinRadiusSize = 0.0001f;
  static constexpr float agentMaxRadiusSize = 0.2f;
  static constexpr float defaultAgentRadius = 0.24f;
  static constexpr float stationaryAgentRadius = 0.1f;
  static constexpr float animAgentRadius = 0.01f;
  // The avoidance priority for the actor's current business.
  int AgentPriorityManager() const;
  float SetAgentRadius() const;

  // ---- body
  engine::Ref<engine::GameObject> actorModel;
  engine::Ref<engine::Transform> boneNeck;
  engine::Ref<engine::Transform> boneRightIndexProximal;
  engine::Ref<engine::Transform> boneRightArm;
  engine::Ref<engine::Transform> boneLeftArm;
  engine::Ref<engine::Transform> boneRightUpperArm;
  engine::Ref<engine::Transform> boneLeftShoulder;
  engine::Ref<engine::Transform> boneLeftFoot;
  engine::Ref<engine::Transform> boneRightFoot;
  engine::Ref<engine::Transform> boneGunHolster;
  engine::Vector3 boneHeadEyeOffset{-0.05f, 0.05f, 0.0f};
  engine::Ref<engine::Transform> boneIKTargetRightHandLocked;
  engine::Ref<engine::Transform> boneIKTargetLeftHandLocked;
  engine::Ref<engine::Transform> boneIKTargetRightHandForcedBackOnFloor;
  engine::Ref<engine::Transform> boneIKTargetTopLeftShoulder_TalkGrab;
  engine::Ref<engine::Transform> bloodTarget_Torso;
  engine::Ref<engine::Transform> bloodTarget_Back;
  engine::Ref<engine::Transform> bloodTarget_Head;
  engine::Ref<engine::Transform> bloodTarget_Neck;
  engine::Ref<engine::Transform> bloodTarget_Arm;
  engine::Ref<engine::Transform> bloodTarget_Leg;
  // Bones with a capsule collider; the six the sight rays aim at.
  std::vector<engine::Ref<engine::Transform>> actorBonesList;
  std::vector<engine::Ref<engine::Transform>> raycastBoneList;
  engine::Ref<engine::Transform> triggerRagdoll;
  engine::Ref<engine::Transform> finalIKLeftFootIdleRef;
  engine::Ref<engine::Transform> finalIKRightFootIdleRef;
  engine::Ref<engine::Transform> radiusGuide;
  // Objects made for this actor; they go with a level reset.
  std::vector<engine::Ref<engine::GameObject>> instantiatedObjectsList;
  void SetupAvatarBones();
  // The model's wound overlays of this actor and its head mesh.
  void FindModelMeshes();
  // Triggers, markers, guide and model of a newly loaded actor.
  void SetupActorObjects();
  // One sight record per other actor of the scene.
  void DefineOtherActors();
  // What a level reset takes away: the copies made for this actor.
  void DestroyInstantiatedObjects();
  engine::Ref<engine::Transform> actorBlockingPath;
  engine::Vector3 actorBlockingPathPosition;
  engine::Transform* CreateBodyTransformTarget(const std::string& name, engine::Transform* parentBone,
                                               const engine::Vector3& localPosition,
                                               const engine::Vector3& localEulerAngles);

  // ---- sight
  // What the rays from the eye to another actor's bones last found, and
  // from where: while the eye, the bones and every collider stand, the rays
  // would find it again and are not cast.
  struct SightRays {
    bool valid = false;
    bool seen = false;
    int mask = 0;
    std::uint64_t queryVersion = 0;
    engine::Vector3 eye;
    std::vector<const engine::Transform*> bones;
    std::vector<engine::Vector3> bonePositions;
  };
  struct ActorInSight {
    engine::Ref<Player_Properties> actor;
    SightRays rays;
  };
  std::vector<ActorInSight> allOtherActors;
  // Rebuilt each frame, kept while the actor is out, dead or the world paused.
  void ActorsInSight();
  bool LineOfSightActor(const Player_Properties& other, SightRays* rays = nullptr) const;
  // The officer entering the apartment sees the actor using a door he sees
  // open wider than this.
  static constexpr float seenOpenDoorAngle = 10.0f;
  bool SeenAtAnOpenDoor(const Player_Properties& other) const;

  // The identity an actor object's name stands for; None for another name.
  static Manager::Actors ActorFromObjectName(const std::string& objectName);

 private:
  static std::shared_ptr<ActorProperty> MakeProperty(std::string name);
};
