#pragma once
// The per-actor action executor, one on every actor. Each frame it either
// advances the active action by its state or takes the head of its queue,
// checks it and hands it to the starter its kind names; with an empty queue it
// hands control back to the actor's current story task.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/ActionTypes.h"
#include "actions/GoToProperties.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionAnims.h"
#include "actions/PlayerActions.h"
#include "actions/PlayerInteraction.h"
#include "actions/ReactionSets.h"
#include "animation/Bone_Properties.h"
#include "animation/PlayerStates.h"
#include "core/Manager.h"
#include "core/PauseType.h"
#include "core/ToolsScenes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Transform;
}
struct ActorConversation;
struct ActorContent;
struct actorDialog;
enum class ActorLineID : int;
class AnimController;
class AudioObject;
class Dialog_Interactions;
class Floor_Reference;
class Manager;
class Obj_Properties_Class;
class Player_Navigation;
class Player_Properties;
struct Script;
struct ScriptStep;
class Story_Wife;
class Use_Interactions;

using PlayerActionList = std::vector<std::shared_ptr<PlayerAction>>;

class Player_Interactions : public engine::Component {
 public:
  // What a raised gun aims at: a bone, an actor or the shooter himself.
  struct GunTarget {
    engine::Ref<engine::Transform> targetObject;
    engine::Vector3 targetPos;
  };
  // Where a reaction animation would leave the actor: 0.7 along its facing,
  // turned by the angle the animation's name gives (right positive).
  struct ValidEndPosition {
    PlayerActionAnims endPosAnimation = PlayerActionAnims::None;
    engine::Vector3 endPos;
    ValidEndPosition(PlayerActionAnims animation, const engine::Transform& actor);
  };

  // ---- fields
  engine::Ref<Manager> manager;
  engine::Ref<Use_Interactions> useInteractions;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Navigation> playerNavigation;
  engine::Ref<Dialog_Interactions> dialogInteractions;
  engine::Ref<AnimController> animController;
  float maxSideStepDistance = 0.75f;
  bool hasTargetActorFinalPos = false;
  float remainingPathDistanceToGoToTransform = 0.0f;
  engine::NavMeshPath currentPath;
  std::shared_ptr<GoToProperties> goToMarker = std::make_shared<GoToProperties>();
  PlayerStates currentGoToActorPlayerState = PlayerStates::Standing;
  engine::Ref<Obj_Properties_Class> currentSitObject;
  bool activeSitDownCouchStressed = false;
  engine::Ref<engine::Transform> currentOnKneesActor;
  std::shared_ptr<GunTarget> currentGunTarget = std::make_shared<GunTarget>();
  engine::Ref<Obj_Properties_Class> currentAttackObject;
  engine::Ref<Obj_Properties_Class> currentDropObject;
  engine::Ref<engine::Transform> currentSayLineActor;
  // The phone of a call in progress.
  engine::Ref<Obj_Properties_Class> activePhonecallPhone;
  std::shared_ptr<ActorConversation> currentConversation;
  std::shared_ptr<ActorConversation> interruptedConversation;
  engine::Ref<engine::Transform> currentLockedActor;
  engine::Ref<engine::Transform> currentLockParent;
  bool isLockedInterrupted = false;
  engine::Ref<engine::Transform> currentDodgedActor;
  // The id of the last queue head evaluated (the stall detector).
  int32_t lastEvaluatedActionID = 0;
  // The active action: the very record that was the queue head; never null.
  std::shared_ptr<PlayerAction> activeAction = std::make_shared<PlayerAction>();
  // The running go-to still serves the queue head.
  bool validGoToActionParent = false;
  int32_t activeGoToActionParentID = 0;
  PlayerInteraction activeActionInteraction;
  // The state the actor had when the world paused.
  PlayerActions currentPlayerActionAtPausedState = PlayerActions::Idle;
  PlayerActionIdles currentPlayerIdle = PlayerActionIdles::Idle;
  engine::Ref<engine::Transform> currentPlayerIdleObject;
  engine::Ref<Obj_Properties_Class> currentDoorBeingDodged;
  std::shared_ptr<ReactionSets> currentActorReactions = std::make_shared<ReactionSets>();
  // The queue; index 0 is the head.
  PlayerActionList globalActions;
  // The queue put aside while another actor blocks this one.
  PlayerActionList blockedGlobalActions;
  // A group is being collected (GroupSelectedActions Start .. End).
  bool addToUseObjectActionsList = false;
  PlayerActionList queuedActionsList;
  std::shared_ptr<AudioObject> playAudioActionEventInstance;
  PlayerStates actorModeBeforeHit = PlayerStates::Standing;
  float targetTurn = 0.0f;
  engine::Quaternion targetRotation = engine::Quaternion::identity;
  engine::Vector3 originalLookAtPosition;
  bool turnOnSpotEnd = false;
  bool faceEachOtherComplete = false;
  engine::Ref<engine::Transform> currentDialogPartner;
  engine::Vector3 finalAlignToTarget;
  // The actor this one blocks, and the actor that blocks this one.
  engine::Ref<engine::Transform> currentBlockActionsActor;
  engine::Ref<engine::Transform> currentBlockActionsBlocker;
  engine::Ref<engine::Transform> selectedDropSlot;
  bool cancelPlaceInActorInventoryAfter = false;
  // The animator is cross-fading to idle after a reset; no state update meanwhile.
  bool inForcedCrossFadeToIdle = false;
  bool forcePlayerAnimations = false;
  float interruptedDialogLineTimer = 0.0f;
  float minimumAllowedActorDistance = 0.48f;
  // A script is being turned into actions: every queued action is stored if interrupted.
  bool generatingActionsFromSequence = false;

  Player_Interactions();

  // ---- life cycle
  // The per-frame step.
  void Update() override;
  // At each level set-up: SceneLoaded binds the hub and the siblings,
  // SceneReset cancels and clears everything and cross-fades to idle.
  void InitializePlayerInteractions(SceneLoadType sceneLoadType);
  // Every field back to its empty value.
  void ResetPlayerInteractions();
  // A seated actor leaves its seat, a lying one its floor reference.
  void ClearStandUpTriggers();

  // ---- the queue
  void ClearActionQueue();
  void ClearGlobalActions();
  void StopAllActions();
  void QueueActiveAction();
  void AddActiveActionToStart();
  void RemoveFirstActionFromQueue();
  // The head becomes the active action (the record itself) and leaves the queue.
  void SetActiveAction(const std::shared_ptr<PlayerAction>& newAction);
  // The normal end of the active action: cleared in place, state back to Idle.
  void EndActiveAction();
  // A fresh record of that kind and target becomes active at once with the
  // state and animation, and the base layer's action trigger fires.
  void ForceActionImmediately(engine::Transform* target, ActionID kind, PlayerActions state);
  void ForceActionImmediately(engine::Transform* target, ActionID kind, PlayerActions state,
                              PlayerActionAnims animation);

  // ---- per frame
  // Recomputes the go-to validity, then evaluates the queue or updates the active state.
  void UpdatePlayerActions();
  // Evaluates the queue head, or invokes the current task with an empty queue.
  void ActionUpdate();
  // Calls the starter of the action's kind.
  void EvaluateSelectedAction(const std::shared_ptr<PlayerAction>& action);
  // The animation-event relay of the actor's clips: the effect of the active
  // state's event of that index.
  void TriggerAnimEvent(int index);
  // An event of an upper-body intro clip: the object that intro takes goes
  // into the hand (the index is not used).
  void TriggerIntroAnimEvent(int state);
  // The shooter's fire event: a block it holds ends, a bullet is spent and
  // traced, the actor it strikes is shot, the gun flashes.
  void FireGunAnimEvent(const GunTarget& currentGunTarget, engine::Transform* currentGun);
  // The clip's snap-to-root event: the object comes to rest on the go-to
  // marker, put where the actor stands.
  void SnapSelectedObjectToActorRoot(engine::Transform* selectedObject);
  // Told when a target match ends (completed or cancelled): the go-to, turn
  // or alignment that asked for it continues.
  void MatchTargetEnd(bool completeMatch);

  // ---- pausing
  // Unless the actor is in a dialogue: remembers its state, switches to
  // Paused, stops its agent and halts its animator and cloth.
  void PauseActor(PauseType pauseType);
  // The agent, animator and cloth go on; outside a dialogue the remembered state
  // comes back. The remembered state is then Idle.
  void UnPauseActor();

  // ---- cancelling and idle tasks
  void CancelActiveAction();
  // The per-state undo of the active action; false when the state cannot be
  // cut and runs on.
  bool CancelActivePlayerAction();
  void CancelActivePlayerActionIdle(IdleTaskCancelType selectedCancelType);
  void ResetPlayerActionIdle();
  void ForceReturnToCurrentIdle();

  // ---- blocking and locks
  // Ends this actor's block of currentBlockActionsActor; with cancel its actions are cancelled.
  void EndBlockActorActions(bool cancelBlockedActorActions);
  void EndBlockActorActions() { EndBlockActorActions(false); }
  // Run on the blocked actor: the blocker is cleared, its queue comes back.
  void EndBlockedActorState(engine::Transform* blockingActor, bool cancelActions);
  void StopLockActorAction(bool lockWasInterrupted);
  void StopBeingLockedActorAction(bool lockingWasInterrupted);

  // ---- ends of actions the updates call
  void DropObjectEnd();
  void UseGunExit();
  // The gun at his own head is lowered: the emotion line stops, a failed
  // attempt plays its own lowering clip, the animator is told.
  void StopUsingGunAction();

  // ---- conversations (starters of TalkToAction, SayLineAction, SaySingleThoughtAction)
  void TalkToAction(const std::shared_ptr<PlayerAction>& action);
  void SayLineAction(const std::shared_ptr<PlayerAction>& action);
  void SaySingleThoughtAction(const std::shared_ptr<PlayerAction>& action);
  // The conversation opens with the target as joiner (the type is not used).
  void StartDialogAction(const std::shared_ptr<PlayerAction>& newAction);
  // A water gift the wife no longer needs becomes the failed gift, saying why.
  bool WaterGiftBecameFailedGift(const std::shared_ptr<PlayerAction>& action, const Story_Wife& storyWife,
                                 const Player_Properties& wife);
  void JoinDialogAction();
  // The actor's part in a conversation ends; the story, stored task or
  // interrupted talk it leads to is handed on.
  void EndDialog(bool dialogWasinterrupted);
  void ReactToInterruptedInteraction(engine::Transform* otherActor);
  // A paired animation opens its conversation; the partner of a paired
  // kind joins it.
  void StartAnimationConversation(const std::shared_ptr<PlayerAction>& conversationAction,
                                  const std::shared_ptr<actorDialog>& selectedDialog);
  void EndAnimationConversation(const std::string& dialogName);
  // The dance (starter of DanceAction) and its stop on the partner.
  void DanceAction(const std::shared_ptr<PlayerAction>& action);
  void StopDancingAction();
  void SayLineActionEnd();
  void StopSayLineAction();
  void StopSaySingleThought();
  void SkipSaySingleThought();
  void EndDescribePickUpObjectAction();
  // How the last conversation part ended (false while none has).
  bool lastDialogWasInterrupted = false;

  // ---- going to a place (starters of GoToWaypointAction, GoToAction, StopGoToAction)
  void GoToWaypointAction(const std::shared_ptr<PlayerAction>& action);
  void GoToAction(const std::shared_ptr<PlayerAction>& action);
  void StopGoToAction(const std::shared_ptr<PlayerAction>& action);
  // Per frame while walking (or turning into the walk), and once stopped.
  void GoToActionUpdate();
  void EndGoToUpdate();
  // The starting or stopping animation is over: stop where the go-to ends.
  void EndGoToAction();
  void SetAgentPath(const engine::Vector3& selectedDestination);
  void ResetAgentPath();
  // The walk's last 0.5 m: a stop walk, or a side step towards a marker aside.
  void StopWalk(float remainingDistance);
  // Stops at once on that point (flattened), as an obstacle; forced or in
  // fast time the idle is forced and the action ends here.
  void StopGoToActionImmediately(const engine::Vector3& selectedStopPosition, bool forceReturnToIdle);
  void ResetGoToVariables();
  void TurnOnSpotMatchTargetEnd();
  void TurnOnSpotComplete();
  void DisableActiveFloorReference();

  // ---- go-to markers: where to stand and which way to face
  void SetGoToMarkerForSelectedTarget(const std::shared_ptr<PlayerAction>& selectedAction,
                                      engine::Transform* selectedObject);
  void SetGoToMarkerForObject(const std::shared_ptr<PlayerAction>& selectedAction, engine::Transform* selectedObject);
  void SetGoToMarkerForActor(const std::shared_ptr<PlayerAction>& selectedAction, engine::Transform* selectedObject);
  void SetGoToMarkerForFloor(const std::shared_ptr<PlayerAction>& selectedAction, engine::Transform* selectedObject);
  // The standing place next to an actor; 999 means no distance is given. With
  // no path to it the active action is cancelled and the answer is this
  // actor's own place, the marker invalid.
  engine::Vector3 GetSelectedActorGoToPos(const PlayerAction& selectedAction, engine::Transform* selectedTargetActor,
                                          float remainingDistance, bool writeLog);
  engine::Vector3 GetSelectedActorGoToPos(const PlayerAction& selectedAction, engine::Transform* selectedTargetActor,
                                          bool writeLog);
  bool GetOnTheKneesToTalk(engine::Transform* targetActor, const std::shared_ptr<actorDialog>& selectedDialog);
  // Strictly between the two angles; an actor not on its feet faces anything.
  bool IsFacingTarget(const engine::Vector3& lookAtPos, float maxLeftAngle, float maxRightAngle);
  bool IsFacingTarget(engine::Transform* selectedTarget, float maxLeftAngle, float maxRightAngle);
  // A talk may start where the actor already is.
  bool AtTalkToTargetDestinationException(engine::Transform* selectedActor, const PlayerAction& selectedAction);

  // ---- the way there: doors, busy objects, actors in the path, a busy talk
  // partner. Each answers whether it changed the queue (the walk's step ends).
  bool GoToReactionToDoorsInPath(const std::shared_ptr<PlayerAction>& selectedAction,
                                 const engine::NavMeshPath& selectedPath);
  bool GoToReactionToBusyObjects(const std::shared_ptr<PlayerAction>& selectedGoToAction,
                                 engine::Transform* selectedObject, float currentRemainingDistance);
  // A seat or a static object still taken once its marker was set again.
  void ReactToBusySitObject(engine::Transform* selectedObject);
  void ReactToBusyStaticObject(const std::shared_ptr<PlayerAction>& selectedAction, engine::Transform* selectedObject);
  bool GoToReactionToActorsInPath(const std::shared_ptr<PlayerAction>& selectedAction,
                                  const engine::NavMeshPath& selectedPath);
  bool TalkToReactionToBusyActor(const std::shared_ptr<PlayerAction>& selectedAction);
  // The door a walk passes: the one between the rooms of the first corner in
  // another room, else the one whose doorway holds the path's end; none.
  Obj_Properties_Class* GetConnectionDoorInPath(const engine::NavMeshPath& selectedPath);
  bool GoToReactToConnectionDoor(const std::shared_ptr<PlayerAction>& selectedAction, Obj_Properties_Class* selectedDoor);
  // This actor takes the target's queue over while it acts on it; a target
  // another actor already blocks is refused.
  void BeginBlockActorActions(const std::shared_ptr<PlayerAction>& currentAction, engine::Transform* selectedBlockActor);
  void BlockActorActions(const std::shared_ptr<PlayerAction>& currentGoToAction, engine::Transform* selectedBlockActor);
  // Run on the blocked actor: its queue (the active action at its head) is
  // frozen; the player's is simply cleared.
  void StartBlockedActorState(engine::Transform* blockingActor);
  // The greeting over the head as the talker arrives.
  void SayDefaultDialogIntroLine(const std::shared_ptr<actorDialog>& selectedDialog);
  // The dialogue's active script plays an animation (or is one of the animated scripts).
  bool IsAnimatedDialog(const std::shared_ptr<actorDialog>& dialog) const;

  // ---- posture (starters of StandUpInteraction … SitDownMakeLoveStartAction)
  void StandUpInteraction(const std::shared_ptr<PlayerAction>& action);
  void StandUpAction(const std::shared_ptr<PlayerAction>& action);
  void GetOnKneesAction(const std::shared_ptr<PlayerAction>& action);
  void SitDownAction(const std::shared_ptr<PlayerAction>& action);
  void SitDownMakeLoveWaitAction(const std::shared_ptr<PlayerAction>& action);
  void SitDownMakeLoveStartAction(const std::shared_ptr<PlayerAction>& action);
  // Caught sitting down, the actor plays it backwards; else the stand-up of
  // what it leaves.
  void StandUpImmediately(const std::shared_ptr<PlayerAction>& action);
  // The state is still more than 0.05 before its catalogue exit time.
  bool IsCurrentAnimStateValidForReverseAnim(int32_t currentAnimatorState);
  void SitDownInteraction(engine::Transform* sitObject);
  // None releases the seat.
  void SetCurrentSitObject(engine::Transform* selectedSitObject);

  // ---- facing (starters of FaceEachOtherAction, AlignToTargetAction,
  // LookAtPositionAction, LookAtTargetInteraction, LookAtTargetAction, WaitForActorAction)
  void FaceEachOtherAction(const std::shared_ptr<PlayerAction>& action);
  void AlignToTargetAction(const std::shared_ptr<PlayerAction>& action);
  void LookAtPositionAction(const std::shared_ptr<PlayerAction>& action);
  void LookAtTargetInteraction(const std::shared_ptr<PlayerAction>& action);
  void LookAtTargetAction(const std::shared_ptr<PlayerAction>& action);
  void WaitForActorAction(const std::shared_ptr<PlayerAction>& action);
  // One turn animation towards the point, under target matching.
  void TurnOnSpot(const engine::Vector3& selectedFacingPosition);
  // The heading becomes exact, then the action ends.
  void AlignToTargetEnd();
  void StopAlignToTarget();
  void LookAtTargetEnd();
  void FaceEachOtherComplete();
  // The waiting animation by posture and seat; None for none.
  PlayerActionAnims GetWaitAnimation(const PlayerAction& newAction);

  // ---- dodging (starter of DodgeActorAction)
  // May be told to step aside: standing idle, free, in the apartment.
  bool IsAvailableToDodgeActor();
  // Per frame, before the action update: a walker sends idle actors in its
  // way aside, an idle actor steps away from one that will not move.
  void MakeActorsDodge();
  void DodgeActorAction(const std::shared_ptr<PlayerAction>& action);
  // An actor lying or kneeling on the floor claims that floor reference, and
  // sends the others standing in it out of its way.
  void ActivateFloorReference(Floor_Reference* floorReference);
  void RemoveActorsInFloorReferenceWay(engine::Transform* actorHandcuffing);

  // ---- doors and locks (starters of DodgeDoorAction, WaitForDoorToMoveAction,
  // WaitForDoorAction, UseDoorAction, UseKeyLockAction, UseBoltLockAction)
  void DodgeDoorAction(const std::shared_ptr<PlayerAction>& action);
  void WaitForDoorToMoveAction(const std::shared_ptr<PlayerAction>& action);
  void WaitForDoorAction(const std::shared_ptr<PlayerAction>& action);
  void UseDoorAction(const std::shared_ptr<PlayerAction>& action);
  void UseKeyLockAction(const std::shared_ptr<PlayerAction>& action);
  void UseBoltLockAction(const std::shared_ptr<PlayerAction>& action);
  // The player shutting himself in the closet hands over to its camera.
  void EndUsingClosetDoor();

  // ---- containers (starters of UnlockContainerAction, UseContainerAction)
  void UnlockContainerAction(const std::shared_ptr<PlayerAction>& action);
  void UseContainerAction(const std::shared_ptr<PlayerAction>& action);
  // The actor's "containerID" for that container's clips, then the action trigger.
  void SetContainerIDAnim(engine::Transform* selectedObject);
  // The player's tap while unlocking: the unlock gives up.
  void CancelUnlockContainer();
  // Leaves the container of the idle task: an opening caught early plays
  // backwards, else the container closes.
  void StopUsingContainer();

  // ---- carried objects (starters of PickUpObjectAction, DropObjectAction,
  // ObservePickUpObjectAction, StopObservePickUpObjectAction,
  // DescribePickUpObjectAction, UsePickUpObjectAction)
  void PickUpObjectAction(const std::shared_ptr<PlayerAction>& action);
  void DropObjectAction(const std::shared_ptr<PlayerAction>& action);
  void ObservePickUpObjectAction(const std::shared_ptr<PlayerAction>& action);
  void StopObservePickUpObjectAction(const std::shared_ptr<PlayerAction>& action);
  void DescribePickUpObjectAction(const std::shared_ptr<PlayerAction>& action);
  void UsePickUpObjectAction(const std::shared_ptr<PlayerAction>& action);
  // Into this actor's inventory without animation.
  void PickUpObjectImmediately(engine::Transform* selectedObject);
  // The drop clip's event: the carried object lands.
  void DropObjectImmediately();
  // The pick-up clip's event: the object goes to the right hand.
  void SnapSelectedObjectToHand();
  void StopObservingPhone();
  void StopObservePickUpObjectEnd();
  void PlaceCursorOverObject(Obj_Properties_Class* objectProperties);

  // ---- using a carried object (starters of UseInteractionAction, CombineObjectsAction,
  // SortObjectCombinationAction, CombineObjectWithActorAction)
  void UseInteractionAction(const std::shared_ptr<PlayerAction>& action);
  void CombineObjectsAction(const std::shared_ptr<PlayerAction>& action);
  void SortObjectCombinationAction(const std::shared_ptr<PlayerAction>& action);
  void CombineObjectWithActorAction(const std::shared_ptr<PlayerAction>& action);

  // ---- switches, sounds, the radio, static objects, reading and eating
  // (starters of UseSwitchAction, PlayAudioAction, UseRadioAction,
  // UseStaticObjectAction, ReadBookAction, EatMealAction, and the stops)
  void UseSwitchAction(const std::shared_ptr<PlayerAction>& action);
  void PlayAudioAction(const std::shared_ptr<PlayerAction>& action);
  void UseRadioAction(const std::shared_ptr<PlayerAction>& action);
  void UseStaticObjectAction(const std::shared_ptr<PlayerAction>& action);
  void StopUseStaticObjectAction();
  void ReadBookAction(const std::shared_ptr<PlayerAction>& action);
  void StopReadingAction();
  void StopReadingEnd();
  void EatMealAction(const std::shared_ptr<PlayerAction>& action);
  void StopEatMealAction();
  void StopEatingImmediately();
  void StopPlayAudioImmediately();
  // The switch clip's flip frame: the switch changes as asked, a broken one sparks.
  void FlipSwitchAnimEvent(engine::Transform* selectedSwitch, PlayerActionParameter parameter);
  // The vessel is emptied; its pills drug the drinker (the state is not used).
  void DrinkGlassOfWater(engine::Transform* selectedObject, PlayerActions activePlayerAction);

  // ---- waits (starter of WaitAction)
  void WaitAction(const std::shared_ptr<PlayerAction>& action);
  void ExecuteWaitAction(const std::shared_ptr<PlayerAction>& action);

  // ---- generic and reaction actions (starters of ReactionAction,
  // CopSearchAction, UpdatePlayerStoryAction)
  void DoReactionAction(const std::shared_ptr<PlayerAction>& action);
  void DoCopSearchAction(const std::shared_ptr<PlayerAction>& action);
  void UpdatePlayerStoryAction(const std::shared_ptr<PlayerAction>& action);
  // Resolves the set to one clip by posture, seat or surroundings, starts its
  // conversation and plays it.
  void DoGenericAction(const std::shared_ptr<PlayerAction>& action);
  void LongSequenceAction(const std::shared_ptr<PlayerAction>& action);
  void SetGenericActionAnimationConversation(const std::shared_ptr<PlayerAction>& action);
  static int GetRestartAnimationTotals(PlayerActionAnims restartAnimation);
  // A step-aside clip for an actor whose blocked action was cut: one whose end
  // stays on the mesh in its own room; None when none does.
  PlayerActionAnims GetInterruptedValidAnimation(engine::Transform* thisActor, engine::Transform* interruptingActor);
  // The waypoint a search step starts or ends at; none for no search step.
  engine::Transform* GetCopSearchPosition(PlayerActionAnims selectedAnim, bool isStart);
  // The refusal's spoken line, drawn among the set's lines; None (logged) when missing.
  static ActorLineID GetAudioLineFromReactionSet(PlayerActionAnims selectedAnimation);

  // ---- the revolver (starter of FireGunAction)
  void FireGunAction(const std::shared_ptr<PlayerAction>& action);
  // The shot at another actor becomes active; a victim that is not lying
  // unconscious is hit at once.
  void FireGunInteraction(const std::shared_ptr<PlayerAction>& newAction, engine::Transform* targetActor);
  // The victim's side: damage, the getting-shot clip, the shooter remembered.
  void IsShotAction(const Manager::GunShot& gunShot, const Bone_Properties::BoneObject& hitBone,
                    PlayerActionAnims parentActorAnim);
  // The getting-shot clip's events: 0 the wound and its blood, 1 the result.
  void GettingShotAnimEvent(int state);

  // ---- holding, forcing down, handcuffing, searching, electrocution
  // (starters of LockActorAction, ForceBackOnFloorAction, HandcuffAction,
  // HandcuffReleaseAction, SearchActorAction, StopSearchActorAction, IsElectrocutedAction)
  void LockActorAction(const std::shared_ptr<PlayerAction>& action);
  void IsLockedAction(PlayerActionAnims parentActionAnim);
  void ForceBackOnFloorAction(const std::shared_ptr<PlayerAction>& action);
  void IsForcedBackOnFloorImmediately(int currentGetUpState, PlayerActionAnims targetActionAnim,
                                      engine::Transform* targetActor);
  void HandcuffAction(const std::shared_ptr<PlayerAction>& action);
  void HandcuffActionImmediately(const std::shared_ptr<PlayerAction>& newAction);
  void IsHandcuffedAction(engine::Transform* selectedHandcuffs, engine::Transform* parentActor);
  void HandcuffReleaseAction(const std::shared_ptr<PlayerAction>& action);
  // The released actor plays the releaser's clip with it.
  void IsHandcuffReleased(PlayerActionAnims releaserAnim, engine::Transform* releaser);
  void CancelHandcuffReleased();
  void SearchActorAction(const std::shared_ptr<PlayerAction>& action);
  void StopSearchActorAction();
  void IsElectrocutedAction();

  // ---- beating, the knife, suffocation, passing out (starters of
  // BeatUpAction, KnifeAttackAction, SuffocateActorAction, SuffocateOfficeAction, PassOutAction)
  void BeatUpAction(const std::shared_ptr<PlayerAction>& action);
  void IsBeatUpAction(PlayerActionAnims parentActionAnim, engine::Transform* selectedActor, bool isAttackerHandcuffed);
  void KnifeAttackAction(const std::shared_ptr<PlayerAction>& action);
  void IsKnifeAttackedAction(engine::Transform* selectedActor, engine::Transform* selectedKnife,
                             PlayerActionAnims parentActorAnim);
  void SuffocateActorAction(const std::shared_ptr<PlayerAction>& action);
  void IsBeingSuffocatedAction(engine::Transform* parentActor);
  void SuffocateOfficeAction(const std::shared_ptr<PlayerAction>& action);
  void IsSuffocateOffice(engine::Transform* masterActor);
  void PassOutAction(const std::shared_ptr<PlayerAction>& action);
  void PassOutImmediately(const std::shared_ptr<PlayerAction>& newAction);

  // ---- time speed-up (starter of SpeedUpTimeAction)
  void SpeedUpTimeAction(const std::shared_ptr<PlayerAction>& action);
  void StopSpeedUpTime();
  // The electrocuted player ends the day once the officer is on his way in.
  void SpeedUpTimePlayerImmediateRestartUpdate();
  engine::RoutineHandle speedUpTimeRoutine;

  // ---- action sequences from dialogue scripts
  void GenerateActionSequenceFromDialog(const std::shared_ptr<actorDialog>& selectedDialog,
                                        engine::Transform* targetObject);
  void GenerateActionSequenceFromScript(const std::shared_ptr<actorDialog>& selectedDialog,
                                        const std::shared_ptr<Script>& selectedScript, engine::Transform* targetObject);
  void GeneratePlayerActionForSequence(const ScriptStep& selectedStep, engine::Transform* targetObject,
                                       const std::string& scriptTitle);

  // ---- shared helpers of the rows
  ActorContent* Content() const;
  bool IsPlayer() const;
  // The executor on that actor, or none.
  static Player_Interactions* Of(engine::Transform* actor);
  // Queues a kind with a target at the head of this actor's queue.
  void QueueAtHead(ActionID kind, engine::Transform* target);
  // The go-to marker of that target once this actor stands on it; else the
  // walk there goes in front and none is returned.
  engine::Transform* MarkerReachedOrWalkThere(const std::shared_ptr<PlayerAction>& action, engine::Transform* target);

 private:
  // A cancel of this actor runs; another asked meanwhile returns at once.
  bool cancelRunning_ = false;
};
