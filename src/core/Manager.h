#pragma once
// The hub of the game: one per run, on the "Player_Input_Reader" object (tag
// "PlayerInputReader") in "PersistentData". Every component finds it by that
// tag and reaches the rest of the game through its references. It runs the
// level life cycle: counting the scenes of a level load, the level set-up
// after a load and at every restart in place, and the request to start a level.
#include <memory>
#include <string>
#include <vector>

#include "core/ToolsScenes.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Camera;
class FluidFixedUpdater;
class FontAsset;
class MeshRenderer;
class ParticleSystem;
class Scene;
enum class LoadSceneMode;
namespace ui {
class Canvas;
}
}  // namespace engine

// Records and components of other folders, reached through pointers only.
enum class ActorLineID : int;
enum class ObjectID;
enum class AvailableLanguages : int;
class ActorContent;
struct actorDialog;
struct Script;
class Analytics_Manager;
class Animation_Manager;
class Apartment_Manager;
class ApartmentAlone_Manager;
class AudioEventInstance;
class AudioObject;
class BloodEmitter;
class BloodQualityProfiles;
enum class AudioEventInstanceID;
class Camera_Controller;
class Clock_Manager;
class Content_Manager;
class Dialog_Display;
class Dialog_Manager;
class Fade;
class GamePrefs;
class GraphImporter;
class GUI_Debug;
class GUI_MainMenu;
class GUI_Object;
class GUI_PopUpManager;
class Hotspot_Properties;
class IKController;
class Input_Manager;
class Inventory_Manager;
class Knowledge_Interactions;
class Knowledge_Manager;
class Light_Controller;
class Music_Interactions;
class NewSaveGameFile;
class Obj_CameraDisplay;
class Obj_Properties_Class;
class Object_Manager;
class Office_Manager;
class Phone_Manager;
class Player_Interactions;
class Player_Navigation;
class Player_Properties;
class RefProbe_Manager;
class SFX_Interactions;
class ShadowRayScanForTargets;
class Story_Cop;
class Story_Father;
class Story_Player;
class Story_Wife;
class Story_World;
class Task_Manager;
class Timeline_Manager;
class World_Interactions;

class Manager : public engine::Component {
 public:
  enum class ActivePlatform { None = 0, Windows = 1, XboxOne = 2, PS4 = 3, NintendoSwitch = 4, Mobile = 5, PS5 = 6 };
  enum class Actors { None = 0, Player = 1, Wife = 2, Cop = 3, Father = 4, Phone = 5, World = 6 };
  enum class currentLocation {
    Bathroom = 0,
    Bedroom = 1,
    Kitchen = 2,
    Outside = 4,
    Exterior = 5,
    Elevator = 6,
    Street = 7,
    None = 8,
    ExteriorHall = 9,
    Closet = 10,
    Office = 11,
    OfficeExit = 12,
    OfficeBathroom = 13,
    BedroomFlower = 14,
    KitchenFridge = 15
  };

  // ---- shared state of the run (survives reloads)
  static constexpr const char* DefaultLanguageCode = "en-US";
  static int actionIDCounter;
  static std::shared_ptr<NewSaveGameFile> currentSaveGame;
  static std::shared_ptr<GamePrefs> currentGamePrefs;
  static ActivePlatform activePlatform;
  static std::string currentLanguageCulture;

  // The hub of the run: the Manager on the object tagged "PlayerInputReader".
  static Manager* FindHub();

  // ---- 1. development start flags (authored)
  bool debugMode = false;
  bool debugFromElevator = false;
  bool debugFromOffice = false;

  // ---- 2. level life cycle
  bool oneTimeGameLevelLoadSetupIsComplete = false;
  bool isLoadingNewLevel = false;
  int totalScenesLoading = 0;
  SceneType selectedMainSceneToLoad = SceneType::None;
  int totalLoadedScenes = 0;

  // ---- 3. content scripts (on the object tagged "ContentManager")
  engine::Ref<Content_Manager> contentManager;
  engine::Ref<Dialog_Manager> dialogManager;
  engine::Ref<GraphImporter> graphImporter;
  engine::Ref<Knowledge_Manager> knowledgeManager;
  engine::Ref<Object_Manager> objectManager;
  engine::Ref<Phone_Manager> phoneManager;
  engine::Ref<Task_Manager> taskManager;
  engine::Ref<Animation_Manager> animationManager;
  engine::Ref<Story_Wife> storyWife;
  engine::Ref<Story_Cop> storyCop;
  engine::Ref<Story_Father> storyFather;
  engine::Ref<Story_Player> storyPlayer;
  engine::Ref<Story_World> storyWorld;

  // ---- 4. level and camera references
  engine::Ref<Camera_Controller> cameraController;
  engine::Ref<Apartment_Manager> apartmentManager;
  engine::Ref<ApartmentAlone_Manager> apartmentAloneManager;
  engine::Ref<Office_Manager> officeManager;
  engine::Ref<Timeline_Manager> timelineManager;

  // ---- 5. components on the hub object
  engine::Ref<Music_Interactions> musicInteractions;
  engine::Ref<Input_Manager> inputManager;
  engine::Ref<Analytics_Manager> analyticsManager;
  engine::Ref<World_Interactions> worldInteractions;
  engine::Ref<Fade> fade;
  engine::Ref<Knowledge_Interactions> knowledgeInteractions;
  engine::Ref<SFX_Interactions> sfxInteractions;
  engine::Ref<GUI_Object> guiObject;
  engine::Ref<GUI_Debug> guiDebug;

  // ---- 6. interface
  engine::Ref<Dialog_Display> dialogDisplay;
  engine::Ref<ShadowRayScanForTargets> shadowPlane;
  engine::Ref<engine::GameObject> fadePlane;
  engine::Ref<engine::ui::Canvas> mainMenuCanvas;
  engine::Ref<GUI_MainMenu> guiMainMenu;
  engine::Ref<GUI_PopUpManager> guiPopUpsManager;
  engine::Ref<Clock_Manager> wallClockManager;
  engine::Ref<Inventory_Manager> inventoryManager;

  // ---- 8. object templates (resource paths, authored)
  std::string canvasDialogPrefab;
  std::string cameraMainPrefab;
  std::string cameraSecondaryPrefab;
  std::string cameraSearchPrefab;
  std::string inventoryPrefab;
  // Each actor's set-up copies these: its triggers, go-to marker, floor
  // waypoint and radius guide; the models get the actors' controller.
  std::string playerTriggersPrefab;
  std::string goToMarkerPrefab;
  // The four IK targets each actor takes at its IK set-up.
  std::string finalIKTargetsPrefab;
  std::string waypointFloorPrefab;
  std::string radiusGuidePrefab;
  std::string actorAnimatorController;

  // ---- 9.
  engine::Color actorCopWifeColor;

  // ---- 10. actors
  engine::Ref<engine::Transform> actorPlayer;
  engine::Ref<engine::Transform> actorWife;
  engine::Ref<engine::Transform> actorCop;
  engine::Ref<engine::Transform> actorCopWife;
  engine::Ref<engine::Transform> actorFather;
  std::vector<engine::Ref<engine::Transform>> allActiveSceneActors;
  engine::Ref<Player_Navigation> actorPlayerNavigation;
  engine::Ref<Player_Properties> actorPlayerProperties;
  engine::Ref<Player_Properties> actorWifeProperties;
  engine::Ref<Player_Properties> actorCopProperties;
  engine::Ref<Player_Properties> actorFatherProperties;
  engine::Ref<Player_Interactions> actorPlayerInteractions;
  engine::Ref<Player_Interactions> actorWifeInteractions;
  engine::Ref<Player_Interactions> actorCopInteractions;
  engine::Ref<Player_Interactions> actorFatherInteractions;
  engine::Ref<engine::GameObject> audioListener;

  // ---- 11. registration lists (filled as scene objects are created) and per-level lists
  std::vector<engine::Ref<Obj_Properties_Class>> allObjectsList;
  std::vector<engine::Ref<Obj_Properties_Class>> onAwakeAllObjectsList;
  std::vector<std::shared_ptr<AudioObject>> onAwakeWorldAudioEventInstances;
  std::vector<std::shared_ptr<AudioObject>> worldAudioEventInstances;
  std::vector<engine::Ref<AudioEventInstance>> onAwakeWorldAmbientAudioEventInstances;
  std::vector<engine::Ref<AudioEventInstance>> worldAmbientAudioEventInstances;
  std::vector<std::shared_ptr<AudioObject>> musicWorldAudioEventInstances;
  std::vector<std::shared_ptr<AudioObject>> musicMenuAudioEventInstances;
  std::vector<engine::Ref<engine::GameObject>> onAwakeAnimatedObjectList;
  std::vector<engine::Ref<RefProbe_Manager>> onAwakeReflectionProbes;
  std::vector<engine::Ref<RefProbe_Manager>> allReflectionProbes;
  std::vector<engine::Ref<Obj_Properties_Class>> allPickUpObjectsList;
  std::vector<engine::Ref<Obj_Properties_Class>> allDoorsList;
  std::vector<engine::Ref<Obj_Properties_Class>> allSwitchesList;
  std::vector<engine::Ref<Obj_Properties_Class>> allWindowsList;
  std::vector<engine::Ref<Light_Controller>> onAwakeLightControllerList;
  std::vector<engine::Ref<Light_Controller>> allLightControllerList;
  std::vector<engine::Ref<engine::GameObject>> allBulletHolesList;
  engine::Ref<Obj_Properties_Class> currentFlower;
  engine::Ref<Obj_Properties_Class> currentPocketWatch;
  std::vector<engine::Ref<engine::GameObject>> animatedObjectList;
  std::vector<engine::Ref<engine::ParticleSystem>> worldParticles;
  std::vector<engine::Ref<Obj_CameraDisplay>> onAwakeCameraDisplayDependentObjectList;
  std::vector<engine::Ref<Obj_CameraDisplay>> allCameraDisplayDependentObjectList;
  std::vector<engine::Ref<Hotspot_Properties>> onAwakeHotspotList;
  std::vector<engine::Ref<Hotspot_Properties>> allHotspotsList;
  std::vector<engine::Ref<engine::Transform>> currentShadowPlaneCollisionTargets;
  std::vector<ActorLineID> wifeReact_RelaxedSighSet;
  std::vector<ActorLineID> wifeReact_LaughingSet;

  // ---- 12. layer masks
  int maskMainCam = 0;
  int maskSecondaryCam = 0;
  int maskSecondaryCamNoActors = 0;
  int maskMainMenuCam = 0;
  int maskHeadCam = 0;
  int maskMouseRaycastDefault = 0;
  int maskMouseRaycastPlayer = 0;
  int maskMouseRaycastActors = 0;
  int maskColliderLineOfSight = 0;
  int maskBulletHit = 0;
  int maskFootsteps = 0;

  // ---- 13. this play's copies of the authored dialogue content, rebuilt at every level set-up
  std::vector<std::shared_ptr<actorDialog>> clonedAllDialogList;
  std::vector<std::shared_ptr<actorDialog>> clonedAllSequencesList;
  std::vector<std::shared_ptr<Script>> clonedAllScriptsList;
  std::vector<std::shared_ptr<Script>> clonedAllSequencesScriptList;

  // ---- 14. hub level items
  engine::Ref<Obj_Properties_Class> objElevatorDoor;
  engine::Ref<Obj_Properties_Class> objPeephole;
  // The shader of pick-ups drawn in an inventory slot (authored).
  std::string inventoryItemShader = "InventoryItem";
  engine::Ref<engine::GameObject> elevatorDoorMirrorLeft;
  engine::Ref<engine::GameObject> elevatorDoorMirrorRight;
  std::vector<engine::Ref<engine::MeshRenderer>> ceilingMeshList;

  // ---- 15. steps the blood fluid solvers at the physics step
  engine::Ref<engine::FluidFixedUpdater> sharedFixedUpdater;
  std::vector<std::shared_ptr<BloodEmitter>> activeBloodEmitterList;
  // The blood's quality settings, a component on this object.
  engine::Ref<BloodQualityProfiles> bloodProfiles;

  // ---- 16. fonts (font asset names, authored)
  std::string Font_JP;
  std::string Font_KR;
  std::string Font_SC;
  std::string Font_TC;
  std::string Font_General;
  float NonLatinFontMultiplier = 0.7f;

  // ---- 17. low frame rate notice
  float deltaTime = 0.0f;  // smoothed unscaled frame time
  float fps = 0.0f;
  float WindowsLowBarFramerate = 12.0f;
  float WindowsLowFramerateDuration = 5.0f;
  float currentLowFrameRateDuration = 0.0f;
  bool HasShownLowFrameRatePopUp = true;

  // ---- 18. flags
  bool isCensored = false;
  bool isSceneLoader = false;
  bool readyToPressKeyToContinue = false;
  bool isStartingNewLevelSetup = false;
  float elevatorDoorTimer = 0.0f;

  // ---- creation and wiring
  void Awake() override;
  void OnDestroy() override;
  void DefineContentManagerScripts();
  void DefineManagerScripts();
  void SetupMasks();
  void DefineAssetManager();

  // ---- queries
  engine::Transform* GetActorFromName(Actors actor) const;
  // The font of the canvas text for a language that needs its own; null for
  // the languages the default font covers (Arabic and Thai included).
  engine::FontAsset* GetCurrentNonLatinFont(AvailableLanguages language) const;

  // ---- level life cycle
  void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
  void StartNewLevelSetup(SceneLoadType loadType);
  // Starts a level: the active one restarts in place, another is loaded.
  void StartSelectedScene(SceneType sceneType);

  void InstantiateInterface();
  void DefineWorldAssets();
  // Fresh copies of the registry's authored dialogues and scripts, then the
  // registry's named references bound to those copies.
  void BuildClonedDialogs();
  // Empties both targets and appends a clone of every master, in master order.
  static void BuildSingleSelectedCloneList(const std::vector<std::shared_ptr<actorDialog>>& masterDialogs,
                                           const std::vector<std::shared_ptr<Script>>& masterScripts,
                                           std::vector<std::shared_ptr<actorDialog>>& targetDialogs,
                                           std::vector<std::shared_ptr<Script>>& targetScripts);
  void BuildPerLevelAssetList();
  void BuildActorReferences();
  void ResetCurrentLoadedLevel();
  void AssignContentToPlayerProperties();
  void InitializeSceneActors(SceneLoadType loadType);
  void ClearAllActiveSceneActorsProperties();
  void RefreshStaticReflectionProbes();

  // ---- the wife's reaction lines
  std::vector<ActorLineID> BuildActorSingleLineSet(const std::vector<ActorLineID>& set) const;
  // One line of the set without repeats until the set is used up.
  ActorLineID GetActorSingleLineFromSet(ActorLineID setID);

  // ---- level services (ManagerLevelServices.cpp)
  // One shot: who fired and the gun, handed to the hit handling of the actor hit.
  struct GunShot {
    engine::Ref<engine::Transform> shooter;
    engine::Ref<engine::Transform> weapon;
    GunShot(engine::Transform* shooterTransform, engine::Transform* weaponTransform)
        : shooter(shooterTransform), weapon(weaponTransform) {}
  };

  // The physics step: the blood emitters.
  void FixedUpdate() override;

  void InitializeElevatorDoors();
  void SetElevatorMirrors(bool show);
  // DoorState of Obj_Properties_Class: ForceClosed, Closed or Open.
  void SetElevatorDoors(int doorState);
  // Run every frame by the player's story script.
  void AutomaticallyCloseOpenElevatorDoors();
  void SetNonElevatorSceneItems(bool enable);

  std::shared_ptr<AudioObject> CreatePlayerRoomToneAudioInstance();
  std::shared_ptr<AudioObject> SetAudioAmbientInstance(AudioEventInstanceID eventID, bool startPlaying);
  std::shared_ptr<AudioObject> SetAudioAmbientInstance(AudioEventInstanceID eventID, bool startPlaying,
                                                       bool isTimelineDependent);
  std::shared_ptr<AudioObject> SetAudioAmbientInstance(AudioEventInstanceID eventID, bool startPlaying,
                                                       bool isTimelineDependent, currentLocation locationDependent);
  AudioEventInstance* GetAudioAmbientInstance(AudioEventInstanceID eventID);

  void BloodEmitterManager();
  void RegisterBloodEmitter(std::shared_ptr<BloodEmitter> emitter);
  void RemoveBloodSolver(BloodEmitter* emitter);
  void PauseFluid();
  void ResumeFluid();
  void DeleteBloodEmitters();
  // Every fluid collider under the parent names the mesh collider on its own object.
  void ResetObiCollision(engine::GameObject* parent);

  bool IsInHallway() const;
  Obj_Properties_Class* GetPickUpObjectFromID(ObjectID id) const;
  void SetWallClockFadeToOfficeFlashbackClockDials(bool enablingMainMenu);

  // ---- start gate and intro (ManagerStartGate.cpp)
  // The hub's per-frame step: the start gate while it is armed.
  void Update() override;
  // Once a key, button or touch went down (or a development flag is set) and
  // the prompt shows: the loading music stops, the prompt hides and the intro runs.
  void PressAnyKeyToContinue();
  engine::Routine PressToContinueRoutine();
  engine::Routine HeadphonesAnimation(bool playTune);
  engine::Routine QkLogoAnimation();
  engine::Routine AnimateObject(engine::GameObject* object, bool playTune);
  // The boot scene goes; the world controller starts the level.
  void RemoveSceneLoader();
  // Sustained low frame rate in the hallway tutorial shows the notice once per
  // preferences record. Nothing calls it in this build.
  void LowFrameratePopupCheck();
  void ResetLowFrameRatePopUpChecks();
  // The logo tune while it plays.
  std::shared_ptr<AudioObject> logoMusicInstance;
  bool isPlayingIntro = false;
  // The alpha of the object's image colour and of its canvas group.
  static void SetGameObjectAlpha(engine::GameObject* object, float alpha);
  // The cutscene skip button's fades, started by the input manager.
  engine::Routine FadeInSkipButton(engine::GameObject* button);
  engine::Routine FadeOutSkipButton(engine::GameObject* button);

  // The scene-loaded subscription of this hub (-1: none).
  int sceneLoadedSubscription() const { return sceneLoadedSubscription_; }

 private:
  void RebuildPerLevelLists();
  // The level's walkable mesh, from the pair's marked colliders, before any actor is
  // placed; objects that woke before it have their pivots' reach checked then.
  void BakeLevelNavMesh();
  void InitializeLevelObjects();
  void SetSceneInitialState();
  void FinishLevelSetup();

  int sceneLoadedSubscription_ = -1;
  bool contentManagerMissingLogged_ = false;
  bool assetManagerMissingLogged_ = false;
};

// Fills the world controller's calls into the hub's fluid and room tone and
// into the time-scale input keys.
void InstallHubServicesForWorldController();

// The wife's reaction-line identities the hub hands out.
namespace ReactionLines {
inline constexpr int RelaxedSighSet = 250;
inline constexpr int LaughingSet = 251;
inline constexpr int LaughingFirst = 252;  // WifeReact_Laughing_01 .. _05 = 252 .. 256
inline constexpr int LaughingCount = 5;
}  // namespace ReactionLines
