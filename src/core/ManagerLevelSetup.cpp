// The hub's level life cycle: counting the scenes of a load, the set-up after
// a load and at every restart in place, and the request to start a level.
#include <algorithm>
#include <string>

#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "actions/Player_Interactions.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioListener_Manager.h"
#include "audio/SFX_Interactions.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/GameStateSnapshot.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/core/StringCompare.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsKnowledge.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "content_import/Content_Manager.h"
#include "core/platform/PlatformMobile.h"
#include "engine/ui/Graphic.h"
#include "ui/GUI_MainMenu.h"
#include "ui/GUI_Object.h"
#include "ui/GUI_PopUpManager.h"
#include "world/Apartment_Manager.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Clock_Manager.h"
#include "world/Hotspot_Properties.h"
#include "world/Inventory_Manager.h"
#include "world/Light_Controller.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_Properties_Class.h"
#include "world/Office_Manager.h"
#include "world/Phone_Interactions.h"
#include "world/RefProbe_Manager.h"
#include "world/ToolsObject.h"

namespace {

// Names for log lines only. The return after the switch catches a number that matches no
// enumerator.
const char* SceneTypeName(SceneType type) {
  switch (type) {
    case SceneType::None: return "None";
    case SceneType::Apartment: return "Apartment";
    case SceneType::Office: return "Office";
    case SceneType::ApartmentAlone: return "ApartmentAlone";
    case SceneType::MainMenu: return "MainMenu";
  }
  return "None";
}

const char* LoadModeName(engine::LoadSceneMode mode) {
  return mode == engine::LoadSceneMode::Additive ? "Additive" : "Single";
}

// Empties the target, appends the registrations in order, empties the registrations.
template <class List>
void MoveInto(List& registrations, List& target) {
  target.clear();
  target.insert(target.end(), registrations.begin(), registrations.end());
  registrations.clear();
}

// Empties the target and appends a fresh deep copy of every master, in order.
template <class Record>
void CloneEach(const std::vector<std::shared_ptr<Record>>& masters, std::vector<std::shared_ptr<Record>>& target) {
  // Clearing drops the target's hold on the earlier copies, so a restart in place begins with
  // records that carry nothing over from the previous run.
  target.clear();
  target.reserve(masters.size());
  for (const auto& master : masters) {
    // A null master still produces a default record. The copy of entry 5 is therefore at index 5
    // of the target, and both lists have the same length.
    auto copy = std::make_shared<Record>();
    if (master) copy->Clone(*master);
    target.push_back(std::move(copy));
  }
}

// A template instance by resource path, renamed; null (logged) when the path is unusable.
engine::GameObject* InstantiateNamed(const std::string& path, const std::string& name) {
  // Only an empty path is logged here; a failed load or instantiation returns null without a
  // message from this function. An empty name keeps the name the new object already has.
  if (path.empty()) {
    Utilities::LogError("InstantiateInterface() ERROR: no template is set for " + name + "!");
    return nullptr;
  }
  auto original = engine::Resources::Load(path);
  if (!original) return nullptr;
  engine::GameObject* object = engine::Instantiate(original);
  if (!object) return nullptr;
  if (!name.empty()) object->SetName(name);
  // The object is moved to the persistent scene so that it outlives the level. The set-up relies
  // on this, because it creates the interface once and not again for later levels.
  ToolsObject::MoveToPersistentDataScene(object);
  return object;
}

// The knowledge manager on the content object; the hub's slot is filled the
// first time it is found.
Knowledge_Manager* KnowledgeOf(Manager& hub) {
  // The search by tag is repeated on each call until it succeeds, so callers must handle null.
  if (!hub.knowledgeManager)
    if (engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager"))
      hub.knowledgeManager = content->GetComponent<Knowledge_Manager>();
  return hub.knowledgeManager.get();
}

// The content's actor-side references, and the actor's content.
void AssignContent(ActorContent& content, engine::Transform* actor) {
  // Without an actor the content keeps the references it had.
  if (!actor) return;
  content.actorTransform = actor;
  content.playerProperties = actor->gameObject().GetComponent<Player_Properties>();
  content.playerInteractions = actor->gameObject().GetComponent<Player_Interactions>();
  content.animController = actor->gameObject().GetComponent<AnimController>();
  // The link goes both ways. The actor receives the address of this very content object, not a
  // copy, so changes made through either side are seen by the other.
  if (Player_Properties* properties = content.playerProperties.get()) properties->currentActorContent = &content;
}

const char* StateText(bool state) { return state ? "True" : "False"; }

// Two states of the officer's script, written around the content reset.
void LogCopStates(const Story_Cop* cop, const char* heading) {
  // A state object that is missing is written as False, the same as one that is present and off.
  if (!cop) return;
  const bool knowsHome = cop->copKnowsTomasIsHome && cop->copKnowsTomasIsHome->state;
  const bool introduce = cop->wantsToIntroduceToTomas && cop->wantsToIntroduceToTomas->state;
  engine::Debug::Log(std::string(heading) + " - copKnowsTomasIsHome: " + StateText(knowsHome) +
                     " / wantsToIntroduceToTomas:" + StateText(introduce));
}

template <class T>
T* FindComponentOn(const std::string& objectName) {
  // A missing object is logged, but an object without the wanted component gives null silently.
  engine::GameObject* object = engine::GameObject::Find(objectName);
  if (!object) {
    Utilities::LogError("InstantiateInterface() ERROR: " + objectName + " was not found!");
    return nullptr;
  }
  return object->GetComponent<T>();
}

}  // namespace

// Runs once for each scene of a load and acts only on the last one. With two scenes expected, the
// first call raises the count to 1 and returns; the second reaches 2 and starts the set-up.
void Manager::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode) {
  ++totalLoadedScenes;
  engine::Debug::Log("Loaded scene: " + (scene ? scene->name() : std::string()) +
                     " [totalLoadedScenes: " + std::to_string(totalLoadedScenes) +
                     " / totalScenesLoading: " + std::to_string(totalScenesLoading) + "]");
  if (totalLoadedScenes != totalScenesLoading) return;

  // Must come before the set-up, which chooses actors, managers and sounds by the active type, and
  // before the selection is set back to None below.
  ToolsScenes::activeSceneType = selectedMainSceneToLoad;
  // The enumerator's number doubles as the scene's build index, so the order of SceneType and that
  // of the build's scene list have to agree.
  if (engine::Scene* main = engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(selectedMainSceneToLoad)))
    engine::SceneManager::SetActiveScene(main);
  DefineAssetManager();
  selectedMainSceneToLoad = SceneType::None;
  // The counters and the loading flag are put back before the set-up runs, so the next load counts
  // from zero and StartSelectedScene accepts requests again.
  totalLoadedScenes = 0;
  totalScenesLoading = 0;
  isLoadingNewLevel = false;
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  engine::Debug::Log("StartNewLevelSetup " + (active ? active->name() : std::string()) + "(" + LoadModeName(mode) +
                     ")");
  StartNewLevelSetup(SceneLoadType::SceneLoaded);
}

// Serves both a fresh load and a restart in place. A load additionally finds the level's objects,
// builds the interface if this is the first time, and rebuilds the lists. From the dialog copies
// on, both run the same steps in the same order: reset, content, actors, saved game, level state.
void Manager::StartNewLevelSetup(SceneLoadType loadType) {
  const bool load = loadType == SceneLoadType::SceneLoaded;
  // Stays set for the whole set-up; FinishLevelSetup clears it.
  isStartingNewLevelSetup = true;
  if (inputManager) inputManager->ResetInputKeys();

  if (load) {
    DefineAssetManager();
    // Has to run before RebuildPerLevelLists, because it walks onAwakeAllObjectsList, which is
    // emptied there.
    BakeLevelNavMesh();
  }

  // Done for the first level only. The flag is set at the end of the block, and later loads reuse
  // the interface, the dialog canvas and the input keys made here.
  if (load && !oneTimeGameLevelLoadSetupIsComplete) {
    wifeReact_LaughingSet = BuildActorSingleLineSet(wifeReact_LaughingSet);
    wifeReact_RelaxedSighSet = BuildActorSingleLineSet(wifeReact_RelaxedSighSet);
    // Comes early because the later steps use what it creates, among them the camera controller
    // that is initialised further down.
    InstantiateInterface();
    if (musicInteractions) musicInteractions->InitializeMusicInteractions();
    if (Knowledge_Manager* knowledge = KnowledgeOf(*this)) knowledge->BuildAllActorDynamicContent();
    if (animationManager) animationManager->InitializeAnimationManager();
    if (engine::GameObject* canvas = InstantiateNamed(canvasDialogPrefab, "")) {
      dialogDisplay = canvas->GetComponent<Dialog_Display>();
      if (dialogDisplay) dialogDisplay->InitializeDialogDisplay(this);
      else Utilities::LogError("InstantiateInterface() ERROR: " + canvas->name() + " has no Dialog_Display!");
    }
    if (inputManager) inputManager->InitializeInputKeys();
    if (fade) fade->InitializeFade();
    oneTimeGameLevelLoadSetupIsComplete = true;
  }

  if (load) {
    if (cameraController) {
      cameraController->InitializeCameraController();
      cameraController->UpdateCeilingGeometry(cameraController->mainCam.get());
    }
    DefineWorldAssets();
    if (guiObject) guiObject->InitializeGUIObject();
    // Only a load may do this. The objects' registrations are consumed when the lists are built,
    // so repeating it on a restart, when nothing has registered anew, would leave the level with
    // empty lists.
    RebuildPerLevelLists();
    // Follows the rebuild, so that the lists already describe the new level when unlisted sounds
    // are dropped.
    if (sfxInteractions) sfxInteractions->DropUnlistedSingleAudioInstances();
  }

  if (dialogDisplay) dialogDisplay->SetCanvasBackground(ToolsScenes::activeSceneType);
  // The dialogs are copied again at a restart as well, so changes made to the copies during play
  // vanish while the masters stay as they were.
  BuildClonedDialogs();

  InitializeLevelObjects();
  ResetCurrentLoadedLevel();
  if (Knowledge_Manager* knowledge = KnowledgeOf(*this))
    for (auto& content : knowledge->allActorsContent)
      if (content) content->ResetContent();
  LogCopStates(storyCop.get(), "AFTER ResetContent()");
  // The content is reset first and only then tied to the actors, and the actors are initialised
  // after that, when their currentActorContent is already in place.
  AssignContentToPlayerProperties();
  LogCopStates(storyCop.get(), "AFTER AssignContentToPlayerProperties()");
  InitializeSceneActors(loadType);
  if (audioListener)
    if (auto* listener = audioListener->GetComponent<AudioListener_Manager>())
      listener->parentActorProperties = actorPlayerProperties.get();
  // Applied after the actors and story scripts have been initialised; the other way round, their
  // initialisation could overwrite what the saved game sets.
  if (currentSaveGame) GameStateSnapshot::ApplySelectedSaveGameSettingsToScripts(*this, *currentSaveGame);

  if (guiDebug) {
    if (load) guiDebug->InitializeGUIDebug();
    guiDebug->RefreshAllObjectPropertiesLabels();
  }

  // Follows the saved game, because the flower depends on the saved loop and on the completed
  // endings counted from the story player.
  if (currentFlower && currentSaveGame && storyPlayer)
    currentFlower->flowerVariables.UpdateFlowerFromLoop(currentSaveGame->lastLoopFlower,
                                                        ToolsKnowledge::GetTotalCompletedEndings(*storyPlayer));
  // InitializeLevelObjects only stores the pocket watch. Its clock is set up here and receives the
  // secondary camera, which the fixed clocks do not get.
  if (currentPocketWatch)
    currentPocketWatch->clockVariables.InitializeClockVariables(
        cameraController ? cameraController->secondaryCam.get() : nullptr, storyPlayer.get());

  RefreshStaticReflectionProbes();
  if (inventoryManager) inventoryManager->RefreshInventoryCanvasDisplay();
  if (storyWorld) storyWorld->SetInitialWorldTime();

  // The level's own manager runs near the end, when actors, content, saved settings and world time
  // are in place.
  SetSceneInitialState();
  FinishLevelSetup();
}

void Manager::BakeLevelNavMesh() {
  engine::GameObject* assets = engine::GameObject::Find("AssetManager");
  if (!assets) return;  // DefineAssetManager has said so
  engine::NavMeshSurface* surface = assets->GetComponent<engine::NavMeshSurface>();
  if (!surface) {
    Utilities::LogError("BakeLevelNavMesh() ERROR: the AssetManager has no NavMeshSurface!");
    return;
  }
  // A surface that already has a mesh keeps it, which avoids building it again.
  if (!surface->hasBuiltMesh()) surface->BuildNavMesh();
  // The pivots are checked once a mesh exists, and against the registrations, since allObjectsList
  // is not filled for this level until later.
  for (auto& object : onAwakeAllObjectsList)
    if (object) object->CheckPivotsReachNavMesh();
}

// Turns what the level's objects registered on waking into the hub's working lists. The objects
// are sorted by class while they are still in the registration list; that list itself is moved
// last.
void Manager::RebuildPerLevelLists() {
  // Emptied here and refilled by BuildPerLevelAssetList, which only appends.
  worldParticles.clear();
  allReflectionProbes.clear();
  MoveInto(onAwakeReflectionProbes, allReflectionProbes);

  allPickUpObjectsList.clear();
  allDoorsList.clear();
  allSwitchesList.clear();
  allWindowsList.clear();
  // Both slots are cleared so they cannot point into the previous level. The flower is found in
  // the loop below, the watch later in InitializeLevelObjects.
  currentFlower = nullptr;
  currentPocketWatch = nullptr;
  const bool apartment = ToolsScenes::activeSceneType == SceneType::Apartment;
  using Class = Obj_Properties_Class::objectClassList;
  using Usable = Obj_Properties_Class::usableTypeList;
  for (auto& ref : onAwakeAllObjectsList) {
    Obj_Properties_Class* object = ref.get();
    if (!object) continue;
    switch (object->objectClass) {
      case Class::PickUp:
        allPickUpObjectsList.push_back(object);
        if (apartment && object->usableType == Usable::Candle && apartmentManager)
          apartmentManager->allFakeCandles.push_back(object);
        break;
      case Class::Door:
        // Fake doors stay out of the list, and so also out of the one handed to the shadow plane
        // in BuildActorReferences.
        if (!object->doorProperties.isFakeDoor) allDoorsList.push_back(object);
        break;
      case Class::Static:
        // These are separate tests, not alternatives: the usable type and the identity are
        // independent, so a static object can be both a switch and a window and enter both lists.
        // If there are several flowers, the last one registered is kept.
        if (object->usableType == Usable::Flower) currentFlower = object;
        if (object->usableType == Usable::Switch) allSwitchesList.push_back(object);
        if (object->baseDescription.objectID == ObjectID::Window) allWindowsList.push_back(object);
        break;
      default: break;
    }
  }
  if (apartment && !currentFlower) Utilities::LogError("StartNewLevelSetup() No currentFlower was found!");
  // Gives the pick-ups an order that does not depend on which object woke first. Objects with
  // equal names keep their registration order.
  engine::StringCompare::StableSortByName(allPickUpObjectsList, [](const engine::Ref<Obj_Properties_Class>& o) {
    return std::string_view(o->gameObject().name());
  });

  MoveInto(onAwakeWorldAmbientAudioEventInstances, worldAmbientAudioEventInstances);
  MoveInto(onAwakeWorldAudioEventInstances, worldAudioEventInstances);
  MoveInto(onAwakeAnimatedObjectList, animatedObjectList);
  MoveInto(onAwakeLightControllerList, allLightControllerList);
  MoveInto(onAwakeHotspotList, allHotspotsList);
  MoveInto(onAwakeCameraDisplayDependentObjectList, allCameraDisplayDependentObjectList);
  // Every display-dependent object starts out as the main camera shows it.
  for (auto& display : allCameraDisplayDependentObjectList)
    if (display) display->SetObjectDisplay(Camera_Controller::CameraType::Main);

  BuildPerLevelAssetList();
  // Needs allDoorsList to be complete, as the shadow plane is initialised with it.
  BuildActorReferences();
  // Last on purpose: the move empties the registrations, and the loop above reads from them.
  MoveInto(onAwakeAllObjectsList, allObjectsList);
}

// Runs at a load and at a restart, before the objects are reset. It sorts out phones and clocks by
// class and usable type together, because a clock that can be picked up is the pocket watch and a
// static one is a wall or table fixture.
void Manager::InitializeLevelObjects() {
  using Class = Obj_Properties_Class::objectClassList;
  using Usable = Obj_Properties_Class::usableTypeList;
  for (auto& ref : allObjectsList) {
    Obj_Properties_Class* object = ref.get();
    if (!object) continue;
    if (object->objectClass == Class::PickUp && object->usableType == Usable::Phone) {
      if (object->phoneVariables.phoneInteractions) object->phoneVariables.phoneInteractions->InitializePhoneInteractions();
    } else if (object->objectClass == Class::PickUp && object->usableType == Usable::Clock) {
      // With more than one such clock in the level, the last in the list becomes the pocket watch.
      currentPocketWatch = object;
    } else if (object->objectClass == Class::Static && object->usableType == Usable::Clock) {
      // The clock is marked as static before its variables are initialised, so the initialisation
      // can already see the mark. It gets no camera.
      if (Clock_Manager* clock = object->clockVariables.clockManager.get()) clock->isWorldObjectStatic = true;
      object->clockVariables.InitializeClockVariables(nullptr, storyPlayer.get());
    }
  }
}

// Hands over to the manager of the active level. The fluid colliders are connected after the
// initial state has been set, and only for the Apartment and the Office.
void Manager::SetSceneInitialState() {
  switch (ToolsScenes::activeSceneType) {
    case SceneType::Apartment:
      if (apartmentManager) {
        apartmentManager->SetApartmentInitialState();
        ResetObiCollision(apartmentManager->obiCollisionParent.get());
      }
      break;
    case SceneType::Office:
      if (officeManager) {
        officeManager->SetOfficeInitialState();
        ResetObiCollision(officeManager->obiCollisionParent.get());
      }
      break;
    case SceneType::ApartmentAlone:
      if (apartmentAloneManager) apartmentAloneManager->SetApartmentAloneInitialState();
      break;
    default: break;
  }
}

void Manager::FinishLevelSetup() {
  if (worldInteractions) worldInteractions->InitializeWorldInteractions();
  isStartingNewLevelSetup = false;
  if (guiMainMenu) {
    // The main menu is enabled through the usual call, and then currentMenu is cleared so that no
    // menu counts as the current one when the level begins.
    guiMainMenu->EnableSelectedMenu(guiMainMenu->mainMenu.get(), true);
    guiMainMenu->currentMenu = nullptr;
  }

  // On this path the level waits for a key. The player's interface stays hidden, and the early
  // return means that neither the pending sequence nor the lighting wait is started here. The flag
  // is cleared, so it holds for one set-up only.
  if (isSceneLoader) {
    isSceneLoader = false;
    readyToPressKeyToContinue = true;
    if (Fade::use) Fade::use->SetFadePlane(Fade::FadePlaneStatus::Transparent);
    if (worldInteractions) worldInteractions->showPlayerGUI = false;
    return;
  }
  if (worldInteractions) worldInteractions->showPlayerGUI = true;
  // A sequence requested before the load takes precedence. Only when there is none, and no
  // cutscene is being waited for, does the world wait for the dynamic lighting.
  if (timelineManager && timelineManager->sequenceToStartAfterLoad != TimelineSequences::None) {
    timelineManager->StartSequence(timelineManager->sequenceToStartAfterLoad);
  } else if (worldInteractions && worldInteractions->waitingForCutscene == TimelineSequences::None) {
    worldInteractions->willWaitForDynamicGI = true;
  }
}

// Creates the cameras and the inventory from templates but finds the menu, pop-ups, clock and
// timeline by object name, so renaming one of those objects breaks its lookup. A part that is
// missing leaves its slot null and the rest is still set up.
void Manager::InstantiateInterface() {
  engine::GameObject* secondary = InstantiateNamed(cameraSecondaryPrefab, "Camera_Secondary");
  engine::GameObject* search = InstantiateNamed(cameraSearchPrefab, "Camera_SearchActor");
  engine::GameObject* main = InstantiateNamed(cameraMainPrefab, "Camera_Main");
  // The secondary and search cameras are reached through the main camera's controller; without
  // that controller they exist but are attached to nothing.
  cameraController = main ? main->GetComponent<Camera_Controller>() : nullptr;
  if (cameraController) {
    cameraController->secondaryCam = secondary ? secondary->GetComponent<engine::Camera>() : nullptr;
    cameraController->searchActorCam = search ? search->GetComponent<engine::Camera>() : nullptr;
  }

  guiMainMenu = FindComponentOn<GUI_MainMenu>("CANVAS_MainMenu");
  mainMenuCanvas = guiMainMenu ? guiMainMenu->GetComponent<engine::ui::Canvas>() : nullptr;
  if (guiMainMenu && guiMainMenu->versionDescription)
    guiMainMenu->versionDescription->SetText(
        (contentManager ? contentManager->buildDescription : std::string()) + " " +
        PlatformMobile::QualityName(PlatformMobile::CurrentDeviceQuality()));
  if (guiMainMenu) guiMainMenu->InitializeMainMenu();

  guiPopUpsManager = FindComponentOn<GUI_PopUpManager>("CANVAS_Popups");
  if (guiPopUpsManager) guiPopUpsManager->InitializePopUps();
  // The menu and every pop-up take their texts in the chosen language right after their set-up.
  if (guiMainMenu) guiMainMenu->UpdateAllActiveGameLanguage();

  wallClockManager = FindComponentOn<Clock_Manager>("MENU_CLOCK");
  if (wallClockManager) wallClockManager->InitializeClockManager(false);

  timelineManager = FindComponentOn<Timeline_Manager>("MainMenu_Timeline");
  if (timelineManager) timelineManager->InitializeTimelineManager();

  engine::GameObject* inventory = InstantiateNamed(inventoryPrefab, "");
  inventoryManager = inventory ? inventory->GetComponent<Inventory_Manager>() : nullptr;
  if (inventoryManager) {
    // A camera already set on the template is kept. Otherwise the first one below it is taken,
    // even if it is inactive.
    if (!inventoryManager->cameraInventory)
      inventoryManager->cameraInventory = inventory->GetComponentInChildren<engine::Camera>(true);
    // The controller gets the inventory camera before the inventory is initialised, so both know
    // the same camera by then.
    if (cameraController) cameraController->inventoryCam = inventoryManager->cameraInventory.get();
    inventoryManager->InitializeInventoryManager(this);
  }
}

void Manager::BuildClonedDialogs() {
  // A content object without the registry was reported when the hub was created.
  if (!dialogManager) return;
  Dialog_Manager& registry = *dialogManager;
  // Dialogs and scripts are copied first, since the variables built next belong to the copies.
  // Sequences follow the same pattern with their own pair of lists.
  BuildSingleSelectedCloneList(registry.presetAllDialogList, registry.presetAllScriptsList, clonedAllDialogList,
                               clonedAllScriptsList);
  registry.BuildDialogVariables(clonedAllDialogList);
  registry.BuildExitScriptVariables(clonedAllScriptsList);
  BuildSingleSelectedCloneList(registry.presetAllSequencesList, registry.presetAllSequencesScriptList,
                               clonedAllSequencesList, clonedAllSequencesScriptList);
  registry.BuildSequenceVariables(clonedAllSequencesList);
}

// The two target lists are replaced entirely, so no pointer into the old records should be kept
// across a restart.
void Manager::BuildSingleSelectedCloneList(const std::vector<std::shared_ptr<actorDialog>>& masterDialogs,
                                           const std::vector<std::shared_ptr<Script>>& masterScripts,
                                           std::vector<std::shared_ptr<actorDialog>>& targetDialogs,
                                           std::vector<std::shared_ptr<Script>>& targetScripts) {
  CloneEach(masterDialogs, targetDialogs);
  CloneEach(masterScripts, targetScripts);
}

void Manager::DefineWorldAssets() { fadePlane = engine::GameObject::Find("QuickFade_Plane"); }

// Only appends to worldParticles; RebuildPerLevelLists has to clear the list first.
void Manager::BuildPerLevelAssetList() {
  for (engine::ParticleSystem* particles : engine::FindObjectsOfType<engine::ParticleSystem>()) worldParticles.push_back(particles);
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Collision")) {
    if (object->GetComponent<Obj_Properties_Class>())
      engine::Debug::Log("! " + object->name() + " is tagged as 'Collision' OR 'Floor' and will be visible ingame");
  }
}

void Manager::BuildActorReferences() {
  // The channels are given as 0 to 255 and divided as floats: 206 becomes about 0.81, 176 about
  // 0.69 and 47 about 0.18. Integer division would turn each of them into 0.
  actorCopWifeColor = engine::Color(206 / 255.0f, 176 / 255.0f, 47 / 255.0f, 1.0f);

  struct Found {
    engine::Transform* transform = nullptr;
    Player_Properties* properties = nullptr;
    Player_Interactions* interactions = nullptr;
  };
  // A missing actor is logged and comes back with null members. The callers then skip the
  // assignment, so the hub's slot keeps its earlier value.
  auto find = [](const char* name) {
    Found found;
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
      Utilities::LogError(std::string("BuildActorReferences() ERROR: ") + name + " was not found in the level!");
      return found;
    }
    found.transform = &object->transform();
    found.properties = object->GetComponent<Player_Properties>();
    found.interactions = object->GetComponent<Player_Interactions>();
    return found;
  };

  // The list holds the actors of this level only, with the player first. Actor initialisation,
  // inventory clearing and the elevator door all go through it.
  allActiveSceneActors.clear();
  const Found player = find("ACTOR_PLAYER");
  if (player.transform) {
    actorPlayer = player.transform;
    actorPlayerNavigation = player.transform->GetComponent<Player_Navigation>();
    actorPlayerProperties = player.properties;
    actorPlayerInteractions = player.interactions;
    allActiveSceneActors.push_back(actorPlayer);
  }
  switch (ToolsScenes::activeSceneType) {
    case SceneType::Apartment: {
      const Found wife = find("ACTOR_WIFE");
      if (wife.transform) {
        actorWife = wife.transform;
        actorWifeProperties = wife.properties;
        actorWifeInteractions = wife.interactions;
        allActiveSceneActors.push_back(actorWife);
      }
      const Found cop = find("ACTOR_COP");
      if (cop.transform) {
        actorCop = cop.transform;
        actorCopProperties = cop.properties;
        actorCopInteractions = cop.interactions;
        allActiveSceneActors.push_back(actorCop);
      }
      // Only the transform is kept. This actor is not added to allActiveSceneActors, so the steps
      // that walk that list pass it by.
      if (const Found copWife = find("ACTOR_COP_WIFE"); copWife.transform) actorCopWife = copWife.transform;
      break;
    }
    case SceneType::Office: {
      const Found father = find("ACTOR_FATHER");
      if (father.transform) {
        actorFather = father.transform;
        actorFatherProperties = father.properties;
        actorFatherInteractions = father.interactions;
        allActiveSceneActors.push_back(actorFather);
      }
      break;
    }
    case SceneType::ApartmentAlone:
      if (const Found copWife = find("ACTOR_COP_WIFE"); copWife.transform) actorCopWife = copWife.transform;
      break;
    default: break;
  }

  shadowPlane = player.transform ? player.transform->gameObject().GetComponentInChildren<ShadowRayScanForTargets>(true)
                                 : nullptr;
  if (shadowPlane) {
    // The default targets are set before the script is initialised, so they are available to it at
    // that point.
    shadowPlane->defaultTargets = currentShadowPlaneCollisionTargets;
    shadowPlane->InitializeScript(allDoorsList);
  }
}

// Brings the objects already in the lists back to their starting state without loading anything.
// It also runs after a load, on the freshly built lists.
void Manager::ResetCurrentLoadedLevel() {
  for (auto& emitter : worldAmbientAudioEventInstances)
    if (emitter && emitter->audioObjectInstance) ToolsAudio::StopAudioEvent(*emitter->audioObjectInstance, true);
  for (auto& sound : worldAudioEventInstances)
    if (sound) ToolsAudio::StopAudioEvent(*sound, false);
  for (auto& object : allObjectsList)
    if (object) object->ResetObject();
  for (auto& light : allLightControllerList)
    if (light) light->ResetLight();
  for (auto& hole : allBulletHolesList)
    if (hole) engine::Destroy(hole.get());
  // Emptied after the loop, because the entries refer to objects that have just been destroyed.
  allBulletHolesList.clear();
}

// Connects each content record with its actor in the current level. AssignContent ignores a null
// actor, so an actor that was not found needs no test here.
void Manager::AssignContentToPlayerProperties() {
  Knowledge_Manager* knowledge = KnowledgeOf(*this);
  if (!knowledge) return;
  const SceneType level = ToolsScenes::activeSceneType;
  for (auto& content : knowledge->allActorsContent) {
    if (!content) continue;
    switch (content->actor) {
      case Actors::Player: AssignContent(*content, actorPlayer.get()); break;
      case Actors::Wife:
        // The level is checked because BuildActorReferences does not clear the wife's slot when
        // another level loads, so a filled slot does not prove that she is present. The same holds
        // for the officer and the father.
        if (level == SceneType::Apartment) AssignContent(*content, actorWife.get());
        break;
      case Actors::Cop:
        if (level == SceneType::Apartment) AssignContent(*content, actorCop.get());
        break;
      case Actors::Father:
        if (level == SceneType::Office) AssignContent(*content, actorFather.get());
        break;
      case Actors::World:
        // The world has no actor object; its content goes straight to the world's story script.
        if (storyWorld) storyWorld->currentActorContent = content.get();
        break;
      default: break;
    }
  }
}

// The order is fixed: first the properties of all active actors, then the world's script, then the
// scripts of the level's other characters, and the player's script last, when the others are
// ready.
void Manager::InitializeSceneActors(SceneLoadType loadType) {
  for (auto& actor : allActiveSceneActors) {
    if (!actor) continue;
    if (auto* properties = actor->gameObject().GetComponent<Player_Properties>())
      properties->InitializePlayerProperties(loadType);
  }
  if (storyWorld) storyWorld->InitializeScript();
  switch (ToolsScenes::activeSceneType) {
    case SceneType::Apartment:
      if (storyWife) storyWife->InitializeScript(loadType);
      if (storyCop) storyCop->InitializeScript(loadType);
      break;
    case SceneType::Office:
      if (storyFather) storyFather->InitializeScript(loadType);
      break;
    default: break;
  }
  if (storyPlayer) storyPlayer->InitializeScript(loadType);
}

void Manager::ClearAllActiveSceneActorsProperties() {
  for (auto& actor : allActiveSceneActors) {
    if (!actor) continue;
    auto* properties = actor->gameObject().GetComponent<Player_Properties>();
    if (!properties) continue;
    properties->StopActorEmotionLine();
    // The loop runs over a copy, so it stays valid even if removing an object also changes the
    // actor's inventory. The real inventory is emptied afterwards.
    const auto inventory = properties->currentInventory;
    for (const auto& object : inventory)
      if (object) object->RemoveObjectFromWorld();
    properties->currentInventory.clear();
  }
}

void Manager::RefreshStaticReflectionProbes() {
  // Probes of other types are left alone here. This runs at every set-up, after the objects and
  // lights have been reset, so the probes capture the restored level.
  for (auto& probe : allReflectionProbes)
    if (probe && probe->currentProbeType == RefProbe_Manager::ProbeType::Static) probe->RenderStaticReflectionProbe();
}

// The entry point for both a change of level and a restart. Inventories, music and blood are
// cleared in either case; after that the requested type decides between a set-up in place and a
// real load.
void Manager::StartSelectedScene(SceneType sceneType) {
  // A second request while a level loads would leave both pairs loaded.
  if (isLoadingNewLevel) {
    Utilities::LogError(std::string("StartSelectedScene(") + SceneTypeName(sceneType) +
                        ") ERROR: a level is still loading (" + SceneTypeName(selectedMainSceneToLoad) +
                        "); the request is refused!");
    return;
  }
  ClearAllActiveSceneActorsProperties();
  if (musicInteractions) musicInteractions->ResetMusicInteractions();
  if (!activeBloodEmitterList.empty()) DeleteBloodEmitters();

  // Asking for the level that is already active restarts it without loading: Apartment requested
  // in Apartment goes straight to StartNewLevelSetup, and OnSceneLoaded is not involved.
  if (sceneType == ToolsScenes::activeSceneType) {
    StartNewLevelSetup(SceneLoadType::SceneReset);
    return;
  }
  // From here on the level is being left, so its sounds are stopped before the list that refers to
  // them is emptied.
  for (auto& sound : worldAudioEventInstances)
    if (sound) ToolsAudio::StopAudioEvent(*sound, true);
  if (ToolsScenes::activeSceneType == SceneType::Apartment && apartmentManager && apartmentManager->objRadio)
    apartmentManager->objRadio->audioProperties.Destroy();
  worldAudioEventInstances.clear();
  // Comes last, once the old level's sounds have been stopped and its lists are no longer needed.
  ToolsScenes::LoadNewScene(sceneType, *this);
}
