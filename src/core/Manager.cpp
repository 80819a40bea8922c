/*
 * Finds and wires the game's hub, and answers small lookups from the references it gathers. Waking
 * subscribes to scene loads, then fills the references in two passes: one from the object tagged
 * "ContentManager", one from the hub's own object. The level set-up references come from a
 * separate search by object name, which also starts the elevator doors for the apartment levels.
 * The save record, preferences, platform and language are static, so they belong to the run and
 * not to one hub. The reaction lines work as a draw pile kept in the hub's own lists.
 */
#include "core/Manager.h"

#include <string>
#include <vector>

#include "actions/Object_Manager.h"
#include "animation/Animation_Manager.h"
#include "audio/Music_Interactions.h"
#include "audio/SFX_Interactions.h"
#include "camera/Fade.h"
#include "content_import/Content_Manager.h"
#include "core/Analytics_Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/Fluid.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/FontLibrary.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Task_Manager.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "ui/GUI_Object.h"
#include "world/Apartment_Manager.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Office_Manager.h"
#include "world/Phone_Manager.h"

int Manager::actionIDCounter = 0;
// This record and the preferences below start empty, so code that runs before they are assigned
// reads a null pointer.
std::shared_ptr<NewSaveGameFile> Manager::currentSaveGame;
std::shared_ptr<GamePrefs> Manager::currentGamePrefs;
Manager::ActivePlatform Manager::activePlatform = Manager::ActivePlatform::None;
// The default code is a compile-time constant, so this initialisation does not depend on the order
// in which other statics are built.
std::string Manager::currentLanguageCulture = Manager::DefaultLanguageCode;

Manager* Manager::FindHub() {
  // Asked several times a frame: the hub found last stands while it is alive,
  // active and tagged; only then is the world searched again.
  static const std::string kTag = "PlayerInputReader";
  static engine::Ref<Manager> found;
  // The reference is tested first because the hub may have been destroyed since the last call;
  // activity and tag are then read only from a live object.
  if (Manager* hub = found.get(); hub && hub->gameObject().activeInHierarchy() && hub->gameObject().CompareTag(kTag))
    return hub;
  engine::GameObject* object = engine::GameObject::FindWithTag(kTag);
  Manager* hub = object ? object->GetComponent<Manager>() : nullptr;
  // A failed search stores null, so the next call searches again instead of keeping the miss.
  found = hub;
  return hub;
}

void Manager::Awake() {
  // An id of -1 means no subscription; the test keeps a second call from registering the handler
  // twice and running it twice per loaded scene.
  if (sceneLoadedSubscription_ < 0)
    sceneLoadedSubscription_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene* scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  guiMainMenu = nullptr;
  DefineContentManagerScripts();
  DefineManagerScripts();
  SetupMasks();
  sharedFixedUpdater = GetComponent<engine::FluidFixedUpdater>();
  // The platform is read once here, so it must be set before the hub wakes. The flag is only
  // raised, so a value already true stays true on the other platforms.
  if (activePlatform == ActivePlatform::PS4 || activePlatform == ActivePlatform::PS5) isCensored = true;
}

void Manager::OnDestroy() {
  // The handler captures this hub's pointer, so it must be removed before the hub is gone or the
  // next scene load would call into a dead object.
  if (sceneLoadedSubscription_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedSubscription_);
  sceneLoadedSubscription_ = -1;
}

namespace {

// Takes the component into the slot; names it in `missing` when absent.
template <class T>
void Take(engine::GameObject& object, engine::Ref<T>& slot, const char* typeName, std::string& missing) {
  // The slot is overwritten even when the component is absent, so a reference from an earlier call
  // does not linger.
  slot = object.GetComponent<T>();
  if (slot) return;
  // The separator goes in only after a first name: with Task_Manager and Story_Cop absent the text
  // becomes "Task_Manager, Story_Cop".
  if (!missing.empty()) missing += ", ";
  missing += typeName;
}

}  // namespace

void Manager::DefineContentManagerScripts() {
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  if (!content) {
    if (!contentManagerMissingLogged_)
      Utilities::LogError("DefineContentManagerScripts() ERROR: no object tagged 'ContentManager' was found!");
    contentManagerMissingLogged_ = true;
    // Leaves the content references as they were; nothing is cleared on this path.
    return;
  }
  std::string missing;
  Take(*content, contentManager, "Content_Manager", missing);
  Take(*content, dialogManager, "Dialog_Manager", missing);
  Take(*content, knowledgeManager, "Knowledge_Manager", missing);
  Take(*content, taskManager, "Task_Manager", missing);
  // Services that were set beforehand are kept; the game's own fill in only when there are none.
  if (taskManager && !taskManager->services) taskManager->services = &TaskEngineServices::Game();
  Take(*content, objectManager, "Object_Manager", missing);
  Take(*content, phoneManager, "Phone_Manager", missing);
  Take(*content, animationManager, "Animation_Manager", missing);
  Take(*content, storyWife, "Story_Wife", missing);
  Take(*content, storyCop, "Story_Cop", missing);
  Take(*content, storyFather, "Story_Father", missing);
  Take(*content, storyPlayer, "Story_Player", missing);
  Take(*content, storyWorld, "Story_World", missing);
  if (!missing.empty())
    Utilities::LogError("DefineContentManagerScripts() ERROR: " + content->name() + " is missing " + missing + "!");
}

// Unlike the content pass, an absent component is not reported here; its reference is simply null.
void Manager::DefineManagerScripts() {
  inputManager = GetComponent<Input_Manager>();
  analyticsManager = GetComponent<Analytics_Manager>();
  musicInteractions = GetComponent<Music_Interactions>();
  worldInteractions = GetComponent<World_Interactions>();
  knowledgeInteractions = GetComponent<Knowledge_Interactions>();
  fade = GetComponent<Fade>();
  sfxInteractions = GetComponent<SFX_Interactions>();
  guiObject = GetComponent<GUI_Object>();
  guiDebug = GetComponent<GUI_Debug>();
}

void Manager::SetupMasks() {
  using engine::LayerMask;
  // The main view leaves out "Ceiling", which the secondary and head views include; the secondary
  // view in turn leaves out "Player".
  maskMainCam = LayerMask::GetMask("Default", "Ignore Raycast", "Water", "Static", "DynamicObjs", "Rain", "City", "UI",
                                   "Player", "Wife", "Burglar", "LensFlare", "ShadowPlane");
  maskSecondaryCam = LayerMask::GetMask("Default", "Ignore Raycast", "Water", "Static", "DynamicObjs", "Rain", "City",
                                        "UI", "Ceiling", "Wife", "Burglar");
  maskSecondaryCamNoActors =
      LayerMask::GetMask("Default", "Ignore Raycast", "Water", "Static", "DynamicObjs", "Rain", "City", "UI", "Ceiling");
  maskMainMenuCam = LayerMask::GetMask("UI", "MainMenu");
  maskHeadCam = LayerMask::GetMask("Default", "Ignore Raycast", "Water", "Static", "DynamicObjs", "Rain", "City", "UI",
                                   "Ceiling", "Player", "Wife", "Burglar");
  maskMouseRaycastDefault = LayerMask::GetMask("Default", "Collision", "DynamicObjs", "UI_Objects", "Wife", "Burglar");
  maskMouseRaycastPlayer =
      LayerMask::GetMask("Default", "Collision", "DynamicObjs", "UI_Objects", "Wife", "Burglar", "Player");
  maskMouseRaycastActors = LayerMask::GetMask("Default", "Wife", "Burglar", "Player");
  // No actor layer is included, so an actor's collider does not count as blocking the line.
  maskColliderLineOfSight = LayerMask::GetMask("Default", "Collision", "DynamicObjs");
  maskBulletHit = LayerMask::GetMask("Default", "DynamicObjs", "Wife", "Burglar", "Player");
  maskFootsteps = LayerMask::GetMask("Collision");
}

void Manager::DefineAssetManager() {
  engine::GameObject* assets = engine::GameObject::Find("AssetManager");
  if (!assets) {
    // Cleared so that no caller takes a previous level's set-up component for the current one.
    apartmentManager = nullptr;
    apartmentAloneManager = nullptr;
    officeManager = nullptr;
    if (!assetManagerMissingLogged_)
      Utilities::LogError("DefineAssetManager() ERROR: no 'AssetManager' object was found in the loaded scenes!");
    assetManagerMissingLogged_ = true;
    return;
  }
  // Re-arms the error, so a later level without the object is reported again.
  assetManagerMissingLogged_ = false;
  // Each level carries only its own set-up component: the others stay null.
  apartmentManager = assets->GetComponent<Apartment_Manager>();
  apartmentAloneManager = assets->GetComponent<ApartmentAlone_Manager>();
  officeManager = assets->GetComponent<Office_Manager>();
  if (apartmentManager || apartmentAloneManager) InitializeElevatorDoors();
}

engine::Transform* Manager::GetActorFromName(Actors actor) const {
  switch (actor) {
    case Actors::Player: return actorPlayer.get();
    case Actors::Wife: return actorWife.get();
    case Actors::Cop: return actorCop.get();
    case Actors::Father: return actorFather.get();
    // None, Phone and World have no transform here and give null, so callers must check the
    // result.
    default: return nullptr;
  }
}

engine::FontAsset* Manager::GetCurrentNonLatinFont(AvailableLanguages language) const {
  const std::string* name = nullptr;
  switch (static_cast<int>(language)) {
    case 6:   // Russian
    case 7:   // Polish
    case 14:  // Turkish
      name = &Font_General;
      break;
    case 10: name = &Font_JP; break;  // Japanese
    case 11: name = &Font_KR; break;  // Korean
    case 12: name = &Font_TC; break;  // Chinese (traditional)
    case 13: name = &Font_SC; break;  // Chinese (simplified)
    default: return nullptr;
  }
  // Null therefore has two meanings: the language uses the default font, or its font name was left
  // empty.
  return name->empty() ? nullptr : engine::FontLibrary::Find(*name);
}

std::vector<ActorLineID> Manager::BuildActorSingleLineSet(const std::vector<ActorLineID>& set) const {
  std::vector<ActorLineID> lines;
  // Compares addresses, not contents: only the hub's own laughing list gets lines, and an equal
  // copy gets an empty result. For that list the loop yields 252 to 256.
  if (&set != &wifeReact_LaughingSet) return lines;
  for (int i = 0; i < ReactionLines::LaughingCount; ++i)
    lines.push_back(static_cast<ActorLineID>(ReactionLines::LaughingFirst + i));
  return lines;
}

ActorLineID Manager::GetActorSingleLineFromSet(ActorLineID setID) {
  const int id = static_cast<int>(setID);
  if (id != ReactionLines::LaughingSet && id != ReactionLines::RelaxedSighSet) return static_cast<ActorLineID>(0);
  // Must stay a reference: the erase and the refill below change the hub's list, and the refill
  // recognises the list by its address.
  std::vector<ActorLineID>& set = id == ReactionLines::LaughingSet ? wifeReact_LaughingSet : wifeReact_RelaxedSighSet;
  if (set.empty()) {
    Utilities::LogWarning("GetActorSingleLineFromSet(" + std::to_string(id) + ") the set has no lines!");
    return static_cast<ActorLineID>(0);
  }
  const int index = engine::Random::Range(0, static_cast<int>(set.size()));
  // Copied out before the erase, which shifts the later entries down.
  const ActorLineID line = set[static_cast<std::size_t>(index)];
  set.erase(set.begin() + index);
  // The laughing list refills as soon as its last line is drawn. After five draws all five lines
  // are back, so the sixth may repeat the fifth.
  if (set.empty()) set = BuildActorSingleLineSet(set);
  return line;
}
