#pragma once
// The apartment level's own set-up, on its "AssetManager" object: the named
// objects, waypoints, cameras and blockers that the story scripts and actions use.
#include <vector>

#include "core/Manager.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class Light;
class ParticleSystem;
class Renderer;
}  // namespace engine
class Floor_Reference_Manager;
class Obj_CarManager;
class Obj_CopCarManager;
class Obj_Properties_Class;
enum class ActorLineID : int;
enum class TimelineSequences;

class Apartment_Manager : public engine::Component {
 public:
  enum class RainState { None = 0, Medium = 1, High = 2, Paused = 3 };

  using Location = Manager::currentLocation;
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  // The rain in force, restored when the world resumes.
  RainState currentRainState = RainState::None;
  // The rain's size on the window; the shader's scale is a multiple of it.
  float rainShaderScale = 1.0f;

  // One copy for the program: the street light is red; the police car is there.
  static bool redLightState;
  static bool copsArrivalState;
  // Counts down to the next change of the street light; runs on through loops.
  float redLightStateTimer = 0.0f;

  // The size of the bathroom switch's box collider.
  engine::Vector3 bathroomLightColliderSize{0.14f, 0.32f, 0.08f};
  bool lightInBathroomVent = false;

  engine::Ref<engine::GameObject> obiCollisionParent;
  // Lights: the rooms' lights, the thunder flashes and the bedroom switch's sparks.
  engine::Ref<engine::Light> lightBathroom;
  engine::Ref<engine::Light> lightBedroom;
  engine::Ref<engine::Light> lightLivingRoom;
  std::vector<engine::Ref<engine::Light>> lightThunderList;
  engine::Ref<engine::Renderer> rainShader;
  engine::Ref<engine::ParticleSystem> switchBedroomSparks;
  engine::Ref<engine::Light> switchBedroomSparkLight;
  // The light switches; apartmentLightSwitches holds these three, in this order.
  engine::Ref<Obj_Properties_Class> switchBathroom;
  engine::Ref<Obj_Properties_Class> switchBedroom;
  engine::Ref<Obj_Properties_Class> switchLivingRoom;
  // Paintings, dinner items, furniture and containers.
  engine::Ref<Obj_Properties_Class> paintingPoster;
  engine::Ref<Obj_Properties_Class> paintingEgg;
  engine::Ref<Obj_Properties_Class> paintingLandscape;
  engine::Ref<Obj_Properties_Class> objBowlMira;
  engine::Ref<Obj_Properties_Class> objBowlTomas;
  engine::Ref<Obj_Properties_Class> objSpoonMira;
  engine::Ref<Obj_Properties_Class> objSpoonTomas;
  engine::Ref<Obj_Properties_Class> objMugMira;
  engine::Ref<Obj_Properties_Class> objMugTomas;
  engine::Ref<Obj_Properties_Class> objKnife;
  engine::Ref<Obj_Properties_Class> objRadio;
  engine::Ref<Obj_Properties_Class> objFakeCandle01;
  engine::Ref<Obj_Properties_Class> objFakeCandle02;
  engine::Ref<Obj_Properties_Class> objFridge;
  engine::Ref<Obj_Properties_Class> objKitchenTable;
  engine::Ref<Obj_Properties_Class> ObjCounterOven;
  engine::Ref<Obj_Properties_Class> objKitchenSink;
  engine::Ref<Obj_Properties_Class> objCoffeeTable;
  engine::Ref<Obj_Properties_Class> objChairMira;
  engine::Ref<Obj_Properties_Class> objChairTomas;
  engine::Ref<Obj_Properties_Class> objClothesCloset;
  engine::Ref<engine::GameObject> objClothesCloset_Pointer;
  engine::Ref<Obj_Properties_Class> objSpecialPlant;
  engine::Ref<Obj_Properties_Class> objBed;
  engine::Ref<Obj_Properties_Class> objChairBedroom;
  engine::Ref<Obj_Properties_Class> objDrawer;
  engine::Ref<Obj_Properties_Class> objDrawerDropSurface;
  engine::Ref<Obj_Properties_Class> objFlowerVase;
  engine::Ref<Obj_Properties_Class> objBathroomSink;
  engine::Ref<Obj_Properties_Class> objCabinet;
  engine::Ref<Obj_Properties_Class> objCouch;
  engine::Ref<Obj_Properties_Class> objWindowKitchen;
  engine::Ref<Obj_Properties_Class> objPlantVase;
  engine::Ref<Obj_Properties_Class> objVent_Bathroom;
  engine::Ref<Obj_Properties_Class> objVent_Entry;
  engine::Ref<Obj_Properties_Class> objVent_Bedroom;
  // The doors between the rooms, the front door to the corridor, the elevator and the neighbours' doors.
  engine::Ref<Obj_Properties_Class> doorFront;
  engine::Ref<Obj_Properties_Class> doorBathroom;
  engine::Ref<Obj_Properties_Class> doorBedroom;
  engine::Ref<Obj_Properties_Class> doorCloset;
  engine::Ref<Obj_Properties_Class> doorElevator;
  engine::Ref<Obj_Properties_Class> doorNeighborLeft;
  engine::Ref<Obj_Properties_Class> doorNeighborRight;
  // Pick-ups.
  engine::Ref<Obj_Properties_Class> objKeyBox;
  // The tutorial's step of taking the key box.
  bool tutorial_pickedUpKeys = false;
  // Set by the camera: it has reached the hall's centre, and it rests over the outside.
  bool tutorial_cameraInExteriorHallCenter = false;
  bool tutorial_cameraInOutsideCenter = false;
  // One prompt of the hallway tutorial; done once the player did what it asks.
  struct TutorialText {
    bool isCompleted = false;
  };
  TutorialText Tutorial_PressToMove_01;
  TutorialText Tutorial_UseInteractiveObject_02;
  TutorialText Tutorial_UseInventoryItem_03;
  TutorialText Tutorial_ExitObserveObject_03a;
  TutorialText Tutorial_CombineItems_04;
  TutorialText Tutorial_ReviewControls_05;
  // The prompt is done and the display moves on to the next step.
  void CompleteTutorial(TutorialText& tutorial);
  // Shows the tutorial prompt of the step reached.
  void ManageTutorialDisplayUpdate();
  // The canvas of the tutorial prompts, shown in tutorial mode outside cutscenes and menus.
  engine::Ref<engine::GameObject> tutorialCanvas;
  engine::Ref<Obj_Properties_Class> objHouseKeys;
  engine::Ref<Obj_Properties_Class> objHouseKeysMira;
  engine::Ref<Obj_Properties_Class> objPocketWatch;
  engine::Ref<Obj_Properties_Class> objPaperClipping;
  engine::Ref<Obj_Properties_Class> objPresent;
  engine::Ref<Obj_Properties_Class> objSleepingPills;
  engine::Ref<Obj_Properties_Class> objBookWife;
  engine::Ref<Obj_Properties_Class> objHandcuffs01;
  engine::Ref<Obj_Properties_Class> objHandcuffs02;
  engine::Ref<Obj_Properties_Class> objKnifeCop;
  engine::Ref<Obj_Properties_Class> objPhoneCop;
  engine::Ref<Obj_Properties_Class> objPhoneWife;
  engine::Ref<Obj_Properties_Class> objRevolver;
  // The street: the police car and the traffic.
  engine::Ref<Obj_CopCarManager> copCarManager;
  std::vector<engine::Ref<Obj_CarManager>> allTrafficCars;
  // Where the story scripts and actions send the actors.
  engine::Ref<engine::Transform> waypointBathroom;
  engine::Ref<engine::Transform> waypointBathroomExit;
  engine::Ref<engine::Transform> waypointBathroomDoor_Out_Rotated;
  engine::Ref<engine::Transform> waypointBedroom;
  engine::Ref<engine::Transform> waypointBedroomEnd;
  engine::Ref<engine::Transform> waypointBedroomDoor_Out_Rotated;
  engine::Ref<engine::Transform> waypointKitchen;
  engine::Ref<engine::Transform> waypointLivingRoom;
  engine::Ref<engine::Transform> waypointMezzanine;
  engine::Ref<engine::Transform> waypointCloset;
  engine::Ref<engine::Transform> waypointSwitchLivingRoom;
  engine::Ref<engine::Transform> waypointLookAtSinkArea;
  engine::Ref<engine::Transform> waypointElevatorStartCop;
  engine::Ref<engine::Transform> waypointElevatorStart;
  engine::Ref<engine::Transform> waypointElevatorOutside;
  engine::Ref<engine::Transform> waypointElevatorOutside_Rotated;
  engine::Ref<engine::Transform> waypointFrontDoor;
  engine::Ref<engine::Transform> waypointFrontDoor_Out_Rotated;
  engine::Ref<engine::Transform> waypointHouseEntry;
  engine::Ref<engine::Transform> waypointPlayerStart;
  engine::Ref<engine::Transform> waypointCopStart;
  engine::Ref<engine::Transform> waypointWifeStart;
  engine::Ref<engine::Transform> waypointWifeDanceStart;
  engine::Ref<engine::Transform> waypointPlayerDanceStart;
  engine::Ref<engine::Transform> waypointPhonecall;
  engine::Ref<engine::Transform> waypointReactCopOutside;
  engine::Ref<engine::Transform> waypointFindHeIsTheKillerStanding_Player;
  engine::Ref<engine::Transform> waypointFindHeIsTheKillerStanding_Cop;
  engine::Ref<engine::Transform> waypointFindHeIsTheKillerStanding_Wife;
  engine::Ref<engine::Transform> waypointMakeLoveWife;
  engine::Ref<engine::Transform> waypointMakeLovePlayer;
  engine::Ref<engine::Transform> hotspotEntry;
  engine::Ref<engine::Transform> hotspotCloset;
  engine::Ref<engine::Transform> hotspotOutside;
  engine::Ref<engine::Transform> hotspotBedroom;
  engine::Ref<engine::Transform> hotspotBathroom;
  // Cameras, navigation blockers (shown or hidden as a whole), corridor lights and collision targets.
  engine::Ref<engine::Camera> cameraCloset;
  engine::Ref<engine::Camera> cameraElevator;
  engine::Ref<engine::GameObject> blockerCorridor;
  engine::Ref<engine::GameObject> blockerApartment;
  std::vector<engine::Ref<engine::Transform>> shadowPlaneCollisionTargets;
  std::vector<engine::Ref<engine::GameObject>> corridorLights;
  engine::Ref<engine::GameObject> corridorLightToTurnOffInElevator;
  // The spots where actors end up lying on the floor.
  engine::Ref<Floor_Reference_Manager> floorReferenceManager;
  // Filled by the hub's level set-up with the level's candles.
  std::vector<engine::Ref<Obj_Properties_Class>> allFakeCandles;
  // Filled at creation from the fields above, in their order.
  std::vector<engine::Ref<Obj_Properties_Class>> dinnerItemsList;
  std::vector<engine::Ref<Obj_Properties_Class>> apartmentLightSwitches;

  // What each room camera shows, joined anew from the hide-for-camera lists at
  // every level start; objectListAll is their union.
  ObjectList objectListBathroom;
  ObjectList objectListBedroom;
  ObjectList objectListCloset;
  ObjectList objectListKitchen;
  ObjectList objectListOutside;
  ObjectList objectListBedroomFlower;
  ObjectList objectListAll;

  void Awake() override;
  // The per-frame step in the apartment: who is locked in the bathroom, the
  // polaroid's holder and the street light.
  void Update() override;

  // The apartment's start state for a new loop: objects, actors, floor spots,
  // hide lists and paintings.
  void SetApartmentInitialState();
  void SetObjectsInitialState();
  void SetActorsInitialState();
  // Paused stops the rain's motion and keeps the stored state; any other
  // value becomes the rain in force.
  void SetRainState(RainState state);
  void StartApartmentAmbientAudio();
  // Every window's description becomes the line's name.
  void UpdateWindowDescription(ActorLineID id);
  // The first handcuffs, else the second, that the actor carries; none (logged) otherwise.
  Obj_Properties_Class* SelectAvailableHandcuffs(engine::Transform* actor);
  void ToggleCorridorLights(bool enable);
  void ToggleMainCorridorLight(bool enable);
  // Whether the switch of the room is on; off for the rooms without one.
  bool GetLightSwitchState(Location room) const;

  // The room lists joined anew, then the main camera's room applied.
  void RegenerateHideForCameraLists();
  // The camera's room (its RoomAssociation, else the room at its position)
  // is applied and announced.
  void SetHideForCameraState(engine::Camera* camera);
  void SetHideForCameraState(Location location);
  // A cutscene's own state: the elevator intro shows only the outside.
  void SetHideForCameraState(TimelineSequences sequence);
  engine::Event<Location, engine::Camera*> CameraStateChanged;
  // The paintings and the polaroid show what the player knows.
  void SetPaintingVariants();

  // Raised after every change of one of the apartment's light switches.
  engine::Event<Obj_Properties_Class*> LightSwitchStateChanged;
  void NotifyLightSwitchChanged(Obj_Properties_Class* lightSwitch) { LightSwitchStateChanged.Raise(lightSwitch); }

  // Who last threw the bathroom's bolt.
  engine::Ref<engine::Transform> actorLockedInBathroom;
  // The closet's own camera is wanted (the player hides or peeks out).
  bool closetCameraState = false;
  // True shows the closet camera; false goes back to the main camera when the
  // closet's is the close-up in use.
  void SetClosetCameraState(bool state);
  // The neighbours' baby starts crying; the player outside comments on it.
  void StartBabyCry();
};
