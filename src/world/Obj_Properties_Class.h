#pragma once
// The one component of every interactive object: its kind, what it is used
// as, its identity and one property block per kind. It sets itself up when
// its scene object is created, parents a pick-up on its first enable, steps
// its kind every frame, wakes when the world starts and goes back to its
// start state at every level start. Behaviour per kind is a switch in these
// operations; the blocks are plain records.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/PlayerActionAnims.h"
#include "core/Manager.h"
#include "engine/audio/AudioHandles.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"
#include "narrative/TextLineID.h"
#include "world/Clock_Manager.h"
#include "world/DoorTypes.h"
#include "world/ObjectID.h"

namespace engine {
class Animator;
class BoxCollider;
class Camera;
class Collider;
class Light;
class Renderer;
class Transform;
struct AnimatorStateInfo;
}  // namespace engine
class AudioObject;
struct TimelineInfo;
enum class AudioObjecType;
enum class OneShotEvent : int;
class Candle_Flicker;
class DialogLine;
struct actorDialog;
class Phone_Interactions;
class Player_Interactions;
class Player_Properties;
class RefProbe_Manager;
class SFX_Interactions;
class Story_Player;
class Timeline_PocketWatch;
struct FlowerSettings;
struct Hotspot;
enum class TrackID;

// An object's identity and the keys of its texts.
struct ObjBaseDescription {
  std::string editorDisplayName;
  ObjectID objectID = ObjectID::None;
  std::shared_ptr<DialogLine> objName;
  std::shared_ptr<DialogLine> objNameDetail;
  std::string objDescription;
  std::string pickUpImpossible;

  ObjBaseDescription() = default;
  // The member's name, two empty lines and the two keys formed from the name.
  explicit ObjBaseDescription(ObjectID selectedObjectID);
  // Everything but objNameDetail.
  void Clone(const ObjBaseDescription& masterDescription);
};
ENGINE_JSON_RECORD(ObjBaseDescription, objectID)

class Obj_Properties_Class : public engine::Component {
 public:
  enum class objectClassList { None = 0, Sit = 1, Container = 2, DropSurface = 3, PickUp = 4, Door = 5, BoltLock = 6, Static = 11 };
  enum class usableTypeList {
    None = 0,
    Gun = 2,
    Clock = 3,
    Book = 4,
    Mug = 6,
    Plate = 8,
    Phone = 9,
    Mirror = 10,
    Knife = 11,
    Peephole = 12,
    Switch = 13,
    Audio = 14,
    ToiletFlush = 15,
    Painting = 16,
    Handcuffs = 17,
    Candle = 18,
    Badge = 19,
    Flower = 20,
    Present = 21
  };
  // Where a pick-up is.
  enum class PickUpParent { Floor = 0, DropSurface = 1, Container = 2, ActorUI = 3, ActorHand = 4, ActorBody = 5, RemovedFromWorld = 6 };
  enum class DoorState { None = 0, Opening = 1, Open = 2, Closing = 3, Closed = 4, ForceClosed = 5 };
  enum class SitType { None = 0, Bed = 1, Table = 2, Couch = 3, Chair = 4 };
  enum class mugStates { Empty = 0, Full = 1 };
  enum class plateStates { Empty = 0, Dirty = 1, Full = 2 };

  using TransformList = std::vector<engine::Ref<engine::Transform>>;

  struct basicPropertiesClass {
    // False until the world starts, and again at every reset.
    bool isActive = false;
    // Where actors stand to use the object.
    TransformList staticPivotList;
    std::shared_ptr<Hotspot> currentHotspot;
    engine::Ref<engine::Transform> objSnapCenter;
    engine::Ref<engine::Transform> textSnapCenter;
    bool textSnapLeftAligned = false;
    engine::Ref<engine::Camera> detailCam;
    engine::Ref<engine::Transform> detailCamOnlyEnabledObject;
    engine::Ref<engine::Collider> mainCollider;
    float focusCamTimeStart = 0.0f;
    basicPropertiesClass();
  };
  struct staticPropertiesClass {
    std::string isInteractiveDescription;
  };
  struct dropSurfacePropertiesClass {
    TransformList totalSlotsList;
    // Slots reserved for one object kind (they carry a Slot_Custom).
    TransformList customSlotList;
    TransformList currentChildren;
    TextLineID objName = TextLineID::None;
  };
  struct sitPivotProperties {
    engine::Ref<engine::Transform> objPivot;
    engine::Ref<engine::Transform> goToActorPivot;
    engine::Ref<engine::Transform> currentUser;
  };
  struct sitPropertiesClass {
    SitType type = SitType::None;
    std::vector<sitPivotProperties> sitPivotList;
    // A table is sat at only while its chair stands at it.
    bool chairValidToSit = true;
    engine::Ref<engine::Transform> parentTable;
    engine::Ref<engine::Transform> plateTrigger;
    engine::Ref<engine::Transform> glassTrigger;
    engine::Ref<engine::Transform> spoonTrigger;
    engine::Ref<engine::Animator> objAnimator;
    // The actor whose clip the seat's animation follows.
    engine::Ref<engine::Transform> currentAnimationUser;
    bool useReverseAnimSpeed = false;
    float reverseAnimSpeedMultiplier = 1.0f;

    // "PlayerActionAnim" = the clip and "doAction"; the seat then plays in
    // step with the user's clip.
    void PlayAnimation(PlayerActionAnims clip, engine::Transform* user);
    // Plays the current state backwards, its speed falling by the multiplier
    // per second of world time down to minus the start speed.
    void SetReverseAnimTrigger(float multiplier);
    // Back to the idle, at normal speed.
    void ResetAnimation();
    // The per-frame step: the reverse ramp and the following of the user.
    void SitAnimationUpdate(float worldDeltaTime);

   private:
    float reverseSpeed_ = 0.0f;
    float targetSpeed_ = 0.0f;
  };
  struct containerPropertiesClass {
    engine::Ref<engine::Transform> currentUser;
    engine::Ref<engine::Animator> objAnimator;
    engine::Ref<engine::Transform> currentAnimationUser;
    // The rest states, open and closed, by full-path hash.
    std::vector<int32_t> allIdleStates;
    engine::Ref<Manager> manager;
    bool isOpenable = false;
    bool isOpen = false;
    bool hideContentsWhenClosed = false;
    engine::Ref<engine::GameObject> doorContents;
    engine::Ref<engine::GameObject> bodyContents;
    engine::Ref<engine::GameObject> interiorLights;
    bool isLocked = false;
    std::string isLockedDescription;
    bool oneObjectOnly = false;
    TransformList totalSlotsList;
    TransformList customSlotList;
    TransformList currentChildren;
    std::shared_ptr<AudioObject> audioInstance;
    engine::Ref<engine::GameObject> audioParent;
    std::string audioObjectEventPath;
    // Optional: plays the container's one-shot sounds in place of the audio layer.
    using PlayOneShotWorldObjectEventInstance =
        std::function<std::shared_ptr<AudioObject>(OneShotEvent, engine::GameObject*, AudioObjecType)>;
    PlayOneShotWorldObjectEventInstance playOneShot;
    bool lightInBathroomVent = false;
    engine::Ref<RefProbe_Manager> reflectionProbe;
    // The speed ramp of a reversed close: speed units per second of world time.
    bool useReverseAnimSpeed = false;
    float reverseAnimSpeedMultiplier = 1.0f;
    float startAnimSpeed = 0.0f;
    float targetAnimSpeed = 0.0f;

    // The user opens it; its animator follows the user's clip.
    void OpenContainer(engine::Transform* user, Obj_Properties_Class* containerObject, SFX_Interactions* sfxInteractions);
    void CloseContainer(bool isRestarting, SFX_Interactions* sfxInteractions);
    // An interrupted opening closes by playing backwards to where it began.
    void CloseContainerReversed(bool isRestarting, SFX_Interactions* sfxInteractions, float multiplier);
    void CloseContainerInternal(bool isRestarting, SFX_Interactions* sfxInteractions, bool reversed, float multiplier);
    // Shows or hides what lies inside; every object inside re-applies its render rules.
    void SetContainerContentsState(bool shown);
    // A one-shot of the container's own clips, on that object, through its player when it has one.
    std::shared_ptr<AudioObject> PlayOneShot(OneShotEvent sound, engine::GameObject* at) const;
    // The grid opens for good this loop.
    void OpenVentilationGrid();
    // Not open; the ventilation grid locked and openable again; an animated
    // container snaps shut.
    void ResetContainer(const ObjBaseDescription& description);
    void ResetReverseAnimSpeed();
    void SetReverseAnimTrigger(float multiplier);
    void ReverseAnimSpeedUpdate(float worldDeltaTime);
    // The current state plays at the user's clip time while the user opens or closes it.
    void ContainerAnimationUpdate();
    // On strictly between 3 and 90 degrees of the door's yaw.
    void FridgeInteriorLightUpdate();
    // The probe renders the new inside.
    void RefreshReflectionProbe();
    // On only while the container has a user.
    void RefreshInteriorLight(bool state);
    void GenerateIdleStatesList();
    bool IsIdleState(int32_t hash) const;

   private:
    // The interior light was last set to this (the fridge's light switches once per change).
    int interiorLightState_ = -1;
  };
  struct pickUpPropertiesClass {
    bool canZoomInObject = false;
    int zoomInPose = 0;
    engine::Vector3 zoomInAngle;
    float zoomInDistanceY = 0.0f;
    // The grip points of the right and the left hand.
    engine::Ref<engine::Transform> boneHandSnapOffset;
    engine::Ref<engine::Transform> boneHandLeftSnapOffset;
    bool pickUpImpossibleForPlayer = false;
    // The actor whose pick-up animation owns the object now.
    engine::Ref<engine::Transform> pickUpActionUser;
    // The owner (drop surface, container or actor root) and the slot.
    engine::Ref<engine::Transform> objParentContainer;
    engine::Ref<engine::Transform> objParentSlot;
    PickUpParent currentParentType = PickUpParent::Floor;
    bool isBroken = false;
    engine::Ref<engine::GameObject> meshParent;
    std::vector<engine::Ref<engine::Renderer>> rendererComponents;
    std::shared_ptr<AudioObject> audioInstance;
    std::string audioObjectEventPath;

    void ResetPickUp();
  };
  // How a lock, switch or door change is applied.
  enum class ObjectTriggerMode { Default = 0, Remote = 1, RemoteBrokenSwitch = 2 };
  // The values of a bolt lock's (and a container's) animator integer "ContainerAnimation".
  enum class ContainerAnimation { Open = 0, OpenFast = 10, Close = 20, CloseFast = 30 };
  using DoorAnimation = ::DoorAnimation;

  struct doorPropertiesClass {
    Manager::currentLocation location = Manager::currentLocation::None;
    // The door object itself.
    engine::Ref<engine::Transform> rootPivot;
    // Authored start state (Open or Closed), then the live state.
    DoorState doorState = DoorState::None;
    engine::Ref<engine::Animator> doorAnimator;
    std::vector<int32_t> idleOpenHashList;
    std::vector<int32_t> idleCloseHashList;
    // The running change was asked with a fast animation.
    bool isSetupStateChange = false;
    bool isSlidingDoor = false;
    // The hinged leaf opens to the other side (negative angles).
    bool isMirrorOpen = false;
    // Degrees; 0 = no limit.
    float openAngleLimit = 0.0f;
    float doorMaximumOpenAngle = 120.0f;
    // Animates only: no user, no actor requests, no doorway collider, no dodging.
    bool isFakeDoor = false;
    // Opens by itself (the elevator): no user, no handles, no dodging.
    bool isAutomatic = false;
    // The leaf's collider (its size gives the swing and the safe area) and the
    // one that blocks the doorway while the door is not open.
    engine::Ref<engine::BoxCollider> doorCollider;
    engine::Ref<engine::BoxCollider> doorBaseCollider;
    // The moving part: its animator drives the leaf, its first child carries
    // the leaf's angle (local z), its parent is the safe area's frame.
    engine::Ref<engine::Transform> doorMoveTransform;
    engine::Ref<Obj_Properties_Class> peepholeObject;
    // The actor whose clip drives the running change.
    engine::Ref<engine::Transform> currentDoorUser;
    bool actorStartedDoorAnimation = false;
    // Standing actors in the doorway while the door is open (every frame).
    TransformList idleActorsInDoorFrameArea;
    // Actors already told to step aside during the running change.
    TransformList activeActorsDodgingDoor;
    bool isLocked = false;
    // The lock is worked with a key.
    bool usesKey = false;
    // Broken open; cleared at each loop reset.
    bool isBroken = false;
    // The bolt lock fitted to this door; written by the lock at its set-up.
    engine::Ref<Obj_Properties_Class> doorLockObject;
    engine::Ref<engine::Transform> triggerEntry;
    engine::Ref<engine::Transform> triggerExit;
    // The entry then the exit trigger, filled at set-up.
    TransformList triggersArray;
    engine::Ref<engine::Transform> triggerSideStepEntry;
    engine::Ref<engine::Transform> triggerSideStepExit;
    // The handle the current user's hand reaches for.
    engine::Ref<engine::Transform> activeHandleIK;
    engine::Ref<engine::Transform> handleEntryIKLeftHand;
    engine::Ref<engine::Transform> handleEntryIKRightHand;
    engine::Ref<engine::Transform> handleExitIKLeftHand;
    engine::Ref<engine::Transform> handleExitIKRightHand;
    // The door's current sound; always a record.
    std::shared_ptr<AudioObject> audioInstance;
    std::string audioObjectEventPath;
    // Shown while the door is closed.
    engine::Ref<engine::GameObject> customDoorShadowBlocker;
    // Raised with the new state at every change.
    engine::Event<DoorState> DoorStateChanged;
    float doorSafeAreaExtraWidth = 0.15f;
    float doorSafeAreaPositionOffset = 0.08f;

    doorPropertiesClass();
    // Set-up, once, by the object set-up: checks, animator, the authored state.
    void InitializeDoor(engine::Transform* door, Manager* hub);
    // Loop reset: user, dodgers and breakage cleared; the state stays.
    void Reset();
    // Open or Close with the door kind's fast animation and no user.
    void SetDoorState(PlayerActionParameter parameter, SFX_Interactions* sfx);
    // Only plays an animation: no state change, no user.
    void SetDoorState(DoorAnimation animation);
    void SetDoorState(PlayerActionParameter parameter, DoorAnimation animation, SFX_Interactions* sfx);
    // An actor's request from its action clip; fake doors ignore it.
    void SetDoorState(PlayerActionParameter parameter, PlayerActionAnims actorAnimation, engine::Transform* actor,
                      Obj_Properties_Class* doorObject, SFX_Interactions* sfx);
    void InternalSetDoorState(PlayerActionParameter parameter, DoorAnimation animation, engine::Transform* user,
                              SFX_Interactions* sfx);
    void PlayDoorAnimation(engine::Transform* user, DoorAnimation animation);
    // The door animation of the actor's clip; sets the handle and the mirror.
    DoorAnimation SetDoorAnimationAndHandIKTarget(engine::Transform* user, PlayerActionAnims actorAnimation);
    // Per frame while Opening or Closing: the leaf follows its user's clip; a
    // settled idle ends the change.
    void DoorAnimationUpdate();
    void EndDoorAnimation(int32_t idleHash);
    // Settles the door after its user's action was cancelled.
    void CancelDoorAction(PlayerActionAnims cancelledAnimation, Obj_Properties_Class* doorObject,
                          SFX_Interactions* sfx);
    float InternalGetCurrentDoorAngle() const;
    void LimitDoorAngle();
    void LockDoor(ObjectTriggerMode mode, SFX_Interactions* sfx);
    void UnlockDoor(ObjectTriggerMode mode, SFX_Interactions* sfx);
    void BreakDoor();
    // Close only while Opening or Open; Open and Break only while Closing or Closed.
    bool DoorStateIsValid(PlayerActionParameter parameter) const;
    // The entry trigger when strictly nearer, else the exit trigger.
    engine::Transform* GetClosestDoorTriggerToPos(const engine::Vector3& position) const;
    engine::Transform* GetClosestDoorHandle(const engine::Vector3& position) const;
    // In the leaf's swing, or in the doorway of an open sliding door.
    bool IsActorInsideDoorMoveArea(const engine::Transform* actor) const;
    bool IsPosInsideDoorSafeArea(const engine::Vector3& position) const;
    void UpdateActorsInDoorSafeArea(Manager* hub);
    // Where an actor steps to out of the leaf's way, given the door's user.
    engine::Transform* GetClosestValidPosOutsideDoorMoveArea(engine::Transform* actor,
                                                             engine::Transform* doorUser) const;
    bool IsOpenIdle(int32_t hash) const;
    bool IsCloseIdle(int32_t hash) const;
    static bool IsFastAnimation(DoorAnimation animation);

   private:
    void SetPeepholeColliders(bool enabled);
    // The doorway's collider and its cut in the walkable mesh go together.
    void SetDoorwayClosed(bool closed);
  };
  struct boltLockPropertiesClass {
    // The bolt is drawn (the door can be opened).
    bool isOpen = false;
    bool isBroken = false;
    engine::Ref<Obj_Properties_Class> parentDoorProperties;
    engine::Ref<engine::Animator> objAnimator;
    engine::Ref<engine::GameObject> normalLockMesh;
    engine::Ref<engine::GameObject> brokenLockMesh;
    engine::Ref<engine::GameObject> boltLockMesh;
    engine::Ref<engine::Transform> boltLockMeshParent;
    std::shared_ptr<AudioObject> audioInstance;
    std::string audioObjectEventPath;

    // Set-up by the object set-up; false when the lock is left unattached.
    bool InitializeBoltLock(Obj_Properties_Class* lockObject, Manager* hub);
    // Draws (true) or throws the bolt; the door's isLocked follows.
    void SetBoltLock(bool open, ObjectTriggerMode mode, SFX_Interactions* sfx);
    // Only while the door is Closing or Closed: Close with the bolt drawn, Open with it thrown.
    bool LockStateIsValid(PlayerActionParameter parameter) const;
    // Forced: the door broken and unlocked, the bolt flies off.
    void BreakBoltLock();
    // Loop reset: a broken lock comes back whole.
    void Reset();
  };
  struct hotspotPropertiesClass {
    engine::Ref<engine::Transform> hotspotEntry;
    engine::Ref<engine::Transform> hotspotExit;
  };
  struct switchPropertiesClass {
    // The stored state (on).
    bool switchActive = false;
    // The actor who last flipped it.
    engine::Ref<engine::Transform> lastSwitchUser;
    Manager::currentLocation location = Manager::currentLocation::None;
    // Lit while on, and lit while off.
    std::vector<engine::Ref<engine::Light>> switchLights;
    std::vector<engine::Ref<engine::Light>> switchExteriorLights;
    // How often it was switched on in this loop; 1 prepares the broken switch to blow.
    int switchOnTotal = 0;
    bool isBroken = false;
    // Blown for the rest of the loop.
    bool isDisabled = false;
    std::shared_ptr<AudioObject> audioInstance;
    std::string audioObjectEventPath;
    // A neon tube buzzes while lit.
    bool isNeonLight = false;
    std::shared_ptr<AudioObject> audioBackgroundBuzzInstance;
    engine::Ref<engine::GameObject> audioBackgroundBuzzParent;
    engine::Ref<engine::Transform> handIKTarget;
    // Loop reset: not switched on yet, not disabled, no last user.
    void Reset();
  };
  struct peepHolePropertiesClass {
    engine::Ref<Obj_Properties_Class> parentDoorObject;
    engine::Ref<engine::GameObject> peepHoleLow;
    engine::Ref<engine::GameObject> peepHoleHigh;
    // True shows the high model, false the low one.
    void SetPeepholeDisplay(bool high);
  };
  struct audioPropertiesClass {
    engine::Ref<engine::GameObject> parentObject;
    std::shared_ptr<AudioObject> musicInstance;
    std::shared_ptr<AudioObject> audioInstance;
    std::string audioObjectEventPath;
    // The song's beat record, held at one address while the music instance
    // points at it; timelineHandle is that address.
    std::shared_ptr<TimelineInfo> timelineInfo;
    void* timelineHandle = nullptr;
    engine::audio::EventCallback beatCallback;
    bool isPlaying = false;

    // A new beat record for the song, which starts at the radio unheard.
    void StartRadioMusic();
    // The record is freed, the music no longer pointing at it.
    void FreeTimelineInfo();
    // Leaving the scene: the music stops at once and is released.
    void Destroy();
  };
  struct buttonPropertiesClass {
    int number = 0;
    engine::Ref<Obj_Properties_Class> parent;
  };
  struct knifeVariablesClass {
    bool hasInventoryMesh = false;
    bool hasBlood = false;
    engine::Ref<engine::GameObject> bloodMesh;
    engine::Ref<engine::Transform> knifeTransform;
  };
  struct gunVariablesClass {
    engine::Ref<engine::Transform> muzzleFlash;
    engine::Ref<engine::Transform> fireTransform;
    int currentBullets = 6;
  };
  // The pocket watch's own short sequences.
  enum class PocketWatchSequences { None = 0, ObserveWatchShake = 1, ClickShake = 2 };
  struct clockVariablesClass {
    engine::Ref<engine::GameObject> clockColor;
    engine::Ref<engine::GameObject> clockBlack;
    engine::Ref<Clock_Manager> clockManager;
    engine::Ref<Timeline_PocketWatch> timelinePocketWatch;
    bool startedApartmentFadeToOfficeFlashback = false;
    // The apartment-alone fade was started in this loop, and runs.
    bool startedFadeToOfficeFlashback = false;
    bool isFadingToOfficeFlashback = false;
    float fadeToOfficeStartTime = 0.0f;
    // A duration for the apartment fade, a world time for the apartment-alone one.
    float fadeToOfficeEndTime = 120.0f;
    float fadeToOfficeApartmentAloneMusicTimer = 30.0f;
    bool apartmentAloneMusicStingReady = false;
    // The apartment-alone fade's start time is held.
    bool setLastActiveFadeTime = false;
    // Set by the camera controller while the player looks at the watch close up.
    bool playerIsLookingAtWatch = false;
    PocketWatchSequences activeWatchSequence = PocketWatchSequences::None;
    bool isWorldObject = false;
    // The time voices of the pocket watch.
    std::shared_ptr<AudioObject> audioVoicesInstance;
    bool audioVoiceInstanceIsActive = false;
    // Prepares the clock for a new loop; camera may be null.
    void InitializeClockVariables(engine::Camera* camera, Story_Player* storyPlayer);
    // true: the black watch shows; false: the coloured one.
    void EnableBlackPocketWatch(bool state);
    void StopAtSelectedTime(float targetTime);
    void PlaySequence(PocketWatchSequences selectedSequence);
    void EndSequence();
    // Minute hand: 6° a minute; second hand: 6° a second; other parts: nothing.
    void SetSelectedHandAngle(Clock_Manager::ClockPartType clockPart, float selectedTime, bool isNegativeTime);
  };
  struct handcuffVariablesClass {
    engine::Ref<engine::GameObject> handcuffDefault;
    engine::Ref<engine::GameObject> handcuffSkinned;
    engine::Ref<engine::Transform> boneRoot;
    engine::Ref<engine::Transform> boneLeftWrist;
    engine::Ref<engine::Transform> boneRightWrist;
    engine::Ref<engine::GameObject> colliderParent;
    engine::Ref<engine::GameObject> colliderInventory;
    engine::Ref<engine::GameObject> colliderHands;
    // Not used yet: the plain model and the inventory collider; worn: the skinned
    // model and the hands' collider.
    void SetHandcuffState(bool notUsedYet);
  };
  enum class BookAnimation { None = 0, Open = 1, Close = 2, PageTurn = 3, Reset = 4 };
  struct bookVariablesClass {
    engine::Ref<engine::Animator> objAnimator;
    void SetBookAnim(BookAnimation animation);
    void ResetBook() { SetBookAnim(BookAnimation::Reset); }
  };
  struct candleVariablesClass {
    bool isOn = false;
    engine::Ref<engine::Light> light;
    engine::Ref<Candle_Flicker> candleFlicker;
  };
  struct mugVariablesClass {
    mugStates currentState = mugStates::Empty;
    bool hasSleepingPills = false;
    engine::Ref<engine::GameObject> mugObject;
    engine::Ref<engine::GameObject> waterObject;
    engine::Ref<engine::GameObject> pillsObject;
    // The water shows while full.
    void UpdateMugContentState(mugStates state);
  };
  struct plateClass {
    plateStates currentState = plateStates::Empty;
    // Seconds of world time eaten, and the meal's length.
    float totalEatTime = 0.0f;
    float currentEatTime = 0.0f;
    engine::Ref<engine::GameObject> emptyMesh;
    engine::Ref<engine::GameObject> dirtyMesh;
    engine::Ref<engine::GameObject> fullMesh;
    // Exactly the state's mesh shows.
    void UpdatePlateState(plateStates state);
  };
  struct phoneClass {
    static constexpr float kScreenLitSeconds = 10.0f;
    // Whose phone: the wife's or the officer's; chooses the message list.
    Manager::Actors owner = Manager::Actors::Wife;
    engine::Ref<Phone_Interactions> phoneInteractions;
    // The actor holding it to look at or to call.
    engine::Ref<engine::Transform> currentUser;
    std::shared_ptr<AudioObject> audioInstance;
    // Where the phone's sounds play: the phone, or the pelvis of the actor carrying it.
    engine::Ref<engine::GameObject> audioInstanceParent;
    std::string audioObjectEventPath;
    // Seconds of world time before an unanswered ring stops.
    float ringingDuration = 0.0f;
    bool isRinging = false;
    std::shared_ptr<actorDialog> phoneCallDialog;
    bool screenShouldBeActive = false;
    bool screenIsActive = false;
    // Seconds of world time the screen stays lit after its use ends.
    float screenIsActiveTimer = 0.0f;
    engine::Ref<engine::GameObject> phoneLight;
    engine::Ref<engine::GameObject> phoneBlackScreen;
  };
  struct toiletFlushClass {
    engine::Ref<Obj_Properties_Class> parentToilet;
    // The running flush.
    engine::RoutineHandle flushRoutine;
    engine::Ref<engine::Animator> handle;
    engine::Ref<engine::Animator> waterBottom;
    bool isFlushing = false;
  };
  enum class keySetType { SparePlain = 0, SpareEmbossed = 1, Wife = 2 };
  struct keyClass {
    // The door the keys open.
    engine::Ref<Obj_Properties_Class> parentDoor;
    keySetType keyType = keySetType::SparePlain;
    engine::Ref<engine::GameObject> keySetSparePlain;
    engine::Ref<engine::GameObject> keySetSpareEmbossed;
    engine::Ref<engine::GameObject> keySetSpareEmbossedFirstPerson;
    engine::Ref<engine::GameObject> keySetWife;
    // Shows only the model of that kind.
    void SetKeyModel(keySetType type);
    // An embossed spare key swaps to its close-up model and back.
    void SetKeyModelFirstPersonScale(bool firstPerson);
    void ResetAllKeyModels();
  };
  struct paintingClass {
    engine::Ref<engine::GameObject> painting01;
    engine::Ref<engine::GameObject> painting02;
    engine::Ref<engine::GameObject> painting03;
    engine::Ref<engine::GameObject> painting04;
    // 1 to 4 shows that variant alone; anything else (or a missing variant) is logged.
    void SetPaintingState(int state);
  };
  // The apartment plant; the save game keeps these from one loop to the next.
  enum class PlantState { None = 0, Healthy = 1, Normal = 2, Growing = 3, Drying = 4, Dry = 5, Dead = 6, Broken = 7 };
  enum class FlowerState { None = 0, Baby = 1, Small = 2, Medium = 3, MediumDry = 4, Final = 5, FinalDry = 6, FinalDead = 7 };
  // One flower of the plant: its model per growth state.
  struct flowerObject {
    engine::Ref<engine::GameObject> flowerDahlia_00;
    engine::Ref<engine::GameObject> flowerDahlia_01;
    engine::Ref<engine::GameObject> flowerDahlia_02;
    engine::Ref<engine::GameObject> flowerDahlia_03;
    engine::Ref<engine::GameObject> flowerDahlia_03_Dead;
    engine::Ref<engine::GameObject> flowerDahlia_03_Dry;
    engine::Ref<engine::GameObject> flowerDahlia_Dry;
    // Shows the model of the state and hides the others (None hides all).
    void DefineFlowerMesh(FlowerState state);
  };
  struct flowerVariablesClass {
    PlantState plantState = PlantState::None;
    FlowerState flowerState = FlowerState::None;
    int waterLevel = 0;
    int loopsWithoutWater = 0;
    flowerObject flower01;
    flowerObject flower02;
    flowerObject flower03;
    // The plant's model per state, and its pot whole and broken.
    engine::Ref<engine::GameObject> plantDahlia_Dead;
    engine::Ref<engine::GameObject> plantDahlia_Dry;
    engine::Ref<engine::GameObject> plantDahlia_Drying;
    engine::Ref<engine::GameObject> plantDahlia_Growing;
    engine::Ref<engine::GameObject> plantDahlia_Healthy;
    engine::Ref<engine::GameObject> plantDahlia_Normal;
    engine::Ref<engine::GameObject> vase;
    engine::Ref<engine::GameObject> vaseBroken;

    // At every level start: how the last loop's watering grows or dries the
    // plant and its flowers; the endings completed decide how many flowers show.
    void UpdateFlowerFromLoop(FlowerSettings& saved, int endings);
    // One step of the plant's and the flower's growth (the flower grows only
    // on a healthy or normal plant).
    void SetPlantGrowthState(bool growing);
    void SetFlowerGrowthState(bool growing);
    // The vase, the plant's model and up to three flowers.
    void UpdateMeshes(int endings);
    void DefaultFlowerState();
    // The record's four values become the live ones.
    void GetStoredFlowerSettings(const FlowerSettings& settings);
    void BreakPlantPot();
  };
  struct presentVariablesClass {
    engine::Ref<engine::GameObject> presentTop;
    engine::Ref<engine::GameObject> presentBottom;
    engine::Ref<engine::GameObject> babyClothes;
    engine::Ref<engine::Animator> objAnimator;
    engine::Ref<engine::Transform> boneBabyClothes;
    engine::Ref<engine::Transform> boneHandTableSnapOffset;
    bool isOpen = false;
    engine::Ref<engine::Transform> currentAnimationUser;
    std::vector<int32_t> allIdleStates;
  };
  struct IKTargets {
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
  };
  // ---- fields
  engine::Ref<Manager> manager;
  engine::Ref<Player_Interactions> playerInteractions;
  bool isDebugOnly = false;
  bool notInteractive = false;
  objectClassList objectClass = objectClassList::None;
  usableTypeList usableType = usableTypeList::None;
  ObjBaseDescription baseDescription;
  basicPropertiesClass basicProperties;
  containerPropertiesClass containerProperties;
  staticPropertiesClass staticProperties;
  dropSurfacePropertiesClass dropSurfaceProperties;
  sitPropertiesClass sitProperties;
  pickUpPropertiesClass pickUpProperties;
  doorPropertiesClass doorProperties;
  boltLockPropertiesClass boltLockProperties;
  hotspotPropertiesClass hotspotProperties;
  switchPropertiesClass switchProperties;
  peepHolePropertiesClass peepHoleProperties;
  audioPropertiesClass audioProperties;
  buttonPropertiesClass buttonProperties;
  knifeVariablesClass knifeVariables;
  gunVariablesClass gunVariables;
  clockVariablesClass clockVariables;
  handcuffVariablesClass handcuffVariables;
  bookVariablesClass bookVariables;
  candleVariablesClass candleVariables;
  mugVariablesClass mugVariables;
  plateClass plateVariables;
  phoneClass phoneVariables;
  toiletFlushClass toiletFlushVariables;
  keyClass keyVariables;
  paintingClass paintingVariables;
  flowerVariablesClass flowerVariables;
  presentVariablesClass presentVariables;
  IKTargets boneTargets;
  std::vector<engine::Ref<engine::Collider>> allColliders;

  // ---- life cycle
  void Awake() override { InitializeObject(); }
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  // Set-up at the creation of the scene object.
  void InitializeObject();
  void ActivateObject();
  // Every level start, before the scene's start states.
  void ResetObject();
  // Takes a pick-up out of play: parked outside the level, owner and room gone.
  void RemoveObjectFromWorld() { RemoveObjectFromWorld(false); }
  void RemoveObjectFromWorld(bool stopObjectAudio);
  // The object's animator entered a state: a warning line.
  void GetOnStateEnter(const engine::AnimatorStateInfo& stateInfo, int layerIndex);

  // ---- snap centre, pivots, room and description
  bool SetupSnapCenter();
  void SetObjectPivotsAndHotspot();
  // Whether every pivot lies on the walkable mesh; checked once, at set-up when
  // the mesh exists, else by the level set-up right after its bake.
  void CheckPivotsReachNavMesh();
  void SetObjectInitialDescription();
  // A child tagged "Slot_Object" becomes a slot of this container (reserved
  // when it carries a Slot_Custom).
  void SetupContainerTriggers(engine::Transform* child);
  // One of the phone's sounds; it takes over the phone's sound and where it plays.
  void PlayPhoneSound(TrackID track);

  // ---- the phone
  void InitializePhone();
  void SetPhoneRingAudioParent(engine::GameObject* selectedParent);
  // The phone rings for ringDuration seconds of world time, showing the caller's line.
  void StartPhoneRing(float ringDuration, TextLineID callerID, std::shared_ptr<actorDialog> selectedDialog);
  void StopPhoneRing();
  void ResetPhone();
  // The actor whose inventory holds the phone; none on a surface or in a container.
  engine::Transform* PhoneHolder() const;
  // The per-frame steps: the ring's time, the screen's light and the canvas.
  void PhoneUpdate(float worldDeltaTime);

  // ---- the pocket watch and its fades to the office flashback
  // The watch's step: voices, the two fades, the sting, the menu clock, its
  // name and its black version.
  void ClockObjectUpdates();
  void SetClockVoicesAudioParent(engine::GameObject* selectedParent);
  void UpdateClockVoicesAudio(const engine::Vector3& playerPosition, Manager::currentLocation playerLocation,
                              bool inInventory);
  void StartApartmentFadeToOfficeFlashback();
  void StartApartmentAloneFadeToOfficeFlashback();
  void ApartmentFadeToOfficeFlashbackUpdate();
  void FadeToOfficeFlashbackUpdate();
  void EndFadeToOfficeFlashback(bool fadeIsValid);
  void PhoneRingingUpdate(float worldDeltaTime);
  void RefreshPhoneCanvasState();

  // ---- pick-up parenting
  // The one road by which a pick-up changes parent: the slot's tag decides.
  void UpdatePickUpParent(engine::Transform* newParentDropSlot);
  // Into the first free slot of a drop surface or container.
  void UpdatePickUpParent(Obj_Properties_Class* newPickUpParent);
  void SetupPickUpObjectOnFloorProperties(engine::Transform* goToMarkerTransform);
  void SetupPickUpContainerParentProperties(engine::Transform* slot);
  void SetupPickUpActorParentProperties(engine::Transform* actorFreeSlot);
  void SnapToParentSlot(engine::Transform* slot);
  // The actor owning an inventory slot, by the slot parent's name; none for another name.
  engine::Transform* GetSlotParentActor(engine::Transform* slot) const;
  void UpdatePickUpObjectRenderProperties();
  void SetPickUpObjectLayer(int layer);
  void SetPickUpRenderState(bool visible);
  void SetCollidersState(bool enabled);
  void SetCollidersTriggerState(bool trigger);
  // The object's own colliders go into the list (the transform is not used).
  void AddCollidersToList(engine::Transform* transform, std::vector<engine::Ref<engine::Collider>>& list);
  // Puts the grip point of the holding hand exactly on the hand bone.
  void AlignUsingBoneHandSnapOffset();
  void SetAndPlayPickUpObjectAudio(engine::Transform* previousParentContainer, PickUpParent previousParentType,
                                   engine::Transform* newParentDropSlot);

  // ---- containers
  // The per-frame step: the fridge's light, the vent's light and the watch,
  // the speed ramp and the following of the user.
  void ContainerUpdate(float worldDeltaTime);

  // ---- small kinds
  // Wrapped (true) or open: the look, the zoom and the name follow.
  void SetPresentState(bool state);
  void ResetToPresent(bool state);
  // The present opens with the actor's clip (one step on at a table when it
  // lies on a surface before him); its animator then follows that clip.
  void StartOpenPresentAnimation(engine::Transform* parentActor, PlayerActionAnims selectedAnim);
  void PresentAnimationUpdate();
  // The opening clip's event: the world and the player learn of it.
  void SetOpenPresent();
  // The look follows isOpen, then the present goes into the actor's inventory.
  void EndPresentAnimation(engine::Transform* parentActor);
  void InitializeHandcuffs();
  void SetHandcuffsRigidBodyState();
  // Used: named as zipped and not for the player; then the models follow.
  void UpdateHandcuffState(bool notUsedYet);
  void SnapHandcuffsToActorHands(Player_Properties* actor);
  void CutHandcuffsFromActorHands(Player_Properties* actor);
  // With pills the detail name says so and the pills show.
  void UpdateMugPillsState(bool hasPills);
  // A bullet flashes and fires, an empty gun clicks.
  void FireGunFX(bool hasBullets);
  void InitializeKnifeProperties();
  void SetBloodState(bool hasBlood);
  // The handle moves every time; a flush already running is not started again.
  void UseToiletFlush();
  void ResetToiletFlush();
  // The book's animation with its sound.
  void TriggerBookAnim(BookAnimation animation);
  // The radio's music runs on while off: only its volume changes.
  void SetAudioState(bool state);

  // ---- light switches
  // Stores the state (unless the lights only flicker), sets the lights and
  // probes, and clicks, buzzes and learns as the mode allows.
  void UpdateSwitchState(bool state, ObjectTriggerMode mode, SFX_Interactions* sfx = nullptr);
  // The room's lights follow the state, the exterior ones the opposite; the
  // probes and the apartment follow.
  void UpdateSwitchLightsAndProbes(bool state);
  // The broken switch is switched on: a tenth of a second of sparks darkens
  // every lit switch; prepared, it blows and stays dark. Runs on the actor.
  engine::Routine TurnBrokenSwitchOn(engine::Transform* actor);

  // ---- doors
  // Standing or walking actors in the swing of this door's moving leaf step aside.
  void MakeActorsDodgeMovingDoorArea();

  // ---- seats
  // The seat the actor uses, or none.
  sitPivotProperties* GetActorCurrentSitPivotProperties(engine::Transform* actor);
  // The free seat nearest the actor: no user and nobody standing on it; none when all are taken.
  sitPivotProperties* GetClosestAvailableSitPivotProperties(engine::Transform* actor);

  // The member's name ("PickUp").
  static std::string_view ObjectClassName(objectClassList objectClass);

  // The layers a pick-up is drawn on, in the world and in an inventory.
  static constexpr int kWorldObjectLayer = 11;
  static constexpr int kInventoryLayer = 17;
  // Where a removed pick-up waits, outside the level.
  static constexpr engine::Vector3 kRemovedPosition{-26.0f, 0.0f, 0.0f};

 private:
  void FirstEnable();
  void SetupKindOnCreation();
  void ResetKind();
  void ResetPickUpKind();
  void CheckPivotHeights(const TransformList& pivots, bool sit);
  Player_Properties* ActorOfContainer(engine::Transform* container) const;
  void SetOwnerChildren(engine::Transform* owner, PickUpParent type, bool add);
  bool CollidersOnAndVisible(bool& visible) const;

  bool firstEnableDone_ = false;
  bool pivotsReachPending_ = false;
};

ENGINE_JSON_RECORD(Obj_Properties_Class::doorPropertiesClass, location, doorState, isSlidingDoor, isMirrorOpen,
                   openAngleLimit, doorMaximumOpenAngle, isFakeDoor, isAutomatic, isLocked, usesKey,
                   doorSafeAreaExtraWidth, doorSafeAreaPositionOffset)
ENGINE_JSON_RECORD(Obj_Properties_Class::boltLockPropertiesClass, isOpen)
ENGINE_JSON_RECORD(Obj_Properties_Class::keyClass, keyType)
ENGINE_JSON_RECORD(Obj_Properties_Class::pickUpPropertiesClass, canZoomInObject, zoomInPose, zoomInDistanceY,
                   pickUpImpossibleForPlayer, currentParentType)
ENGINE_JSON_RECORD(Obj_Properties_Class::sitPropertiesClass, type)
ENGINE_JSON_RECORD(Obj_Properties_Class::containerPropertiesClass, isOpenable, isOpen, hideContentsWhenClosed,
                   isLocked, isLockedDescription, oneObjectOnly)
ENGINE_JSON_RECORD(Obj_Properties_Class::dropSurfacePropertiesClass, objName)
