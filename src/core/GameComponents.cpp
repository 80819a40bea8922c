/*
 * Fills the engine's component registry with the types that scene and template files can name.
 * RegisterGameComponents runs the engine's own registrations first and the game's modules after
 * them; RegisterCoreComponents is one of these modules and adds the hub with its fields. That
 * order matters, because the core step looks up two fluid types in the registry and adds them only
 * when an earlier step has not.
 */
#include "core/GameComponents.h"

#include "actions/ActionsComponents.h"
#include "animation/AnimationComponents.h"
#include "audio/AudioComponents.h"
#include "camera/BloodQualityProfiles.h"
#include "camera/CameraComponents.h"
#include "content_import/ContentImportComponents.h"
#include "core/Analytics_Manager.h"
#include "core/BootComponents.h"
#include "core/Manager.h"
#include "core/VR_Support.h"
#include "core/World_Interactions.h"
#include "core/input/InputComponents.h"
#include "debug/DebugComponents.h"
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/navigation/NavigationComponentTypes.h"
#include "engine/particles/Fluid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/rendering/RenderingComponentTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"
#include "narrative/NarrativeComponents.h"
#include "story/StoryComponents.h"
#include "ui/UiComponents.h"
#include "world/WorldComponents.h"

void RegisterCoreComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Each string is the name a file uses for the member and is independent of the C++ name.
  // Renaming a member needs no change to the string, but changing a string breaks the files that
  // still use the old one.
  registry.Register<Manager>("Manager")
      .Field("debugMode", &Manager::debugMode)
      .Field("debugFromElevator", &Manager::debugFromElevator)
      .Field("debugFromOffice", &Manager::debugFromOffice)
      .Field("canvasDialogPrefab", &Manager::canvasDialogPrefab)
      .Field("cameraMainPrefab", &Manager::cameraMainPrefab)
      .Field("cameraSecondaryPrefab", &Manager::cameraSecondaryPrefab)
      .Field("cameraSearchPrefab", &Manager::cameraSearchPrefab)
      .Field("inventoryPrefab", &Manager::inventoryPrefab)
      .Field("playerTriggersPrefab", &Manager::playerTriggersPrefab)
      .Field("goToMarkerPrefab", &Manager::goToMarkerPrefab)
      .Field("finalIKTargetsPrefab", &Manager::finalIKTargetsPrefab)
      .Field("waypointFloorPrefab", &Manager::waypointFloorPrefab)
      .Field("radiusGuidePrefab", &Manager::radiusGuidePrefab)
      .Field("bloodProfiles", &Manager::bloodProfiles)
      .Field("actorAnimatorController", &Manager::actorAnimatorController)
      .Field("Font_JP", &Manager::Font_JP)
      .Field("Font_KR", &Manager::Font_KR)
      .Field("Font_SC", &Manager::Font_SC)
      .Field("Font_TC", &Manager::Font_TC)
      .Field("Font_General", &Manager::Font_General)
      .Field("NonLatinFontMultiplier", &Manager::NonLatinFontMultiplier)
      .Field("isCensored", &Manager::isCensored)
      .Field("WindowsLowBarFramerate", &Manager::WindowsLowBarFramerate)
      .Field("WindowsLowFramerateDuration", &Manager::WindowsLowFramerateDuration);
  // The hub object's fluid updater, unless the engine names it itself.
  if (!registry.Find("FluidFixedUpdater")) registry.Register<engine::FluidFixedUpdater>("FluidFixedUpdater");
  // If another registration has already supplied the type, its field bindings are left as they are
  // and sourceCollider is not bound a second time.
  if (!registry.Find("FluidCollider"))
    registry.Register<engine::FluidCollider>("FluidCollider").Field("sourceCollider", &engine::FluidCollider::sourceCollider);
  // These three are registered without fields, so a file can create them but sets no member
  // through this registration.
  registry.Register<World_Interactions>("World_Interactions");
  registry.Register<Analytics_Manager>("Analytics_Manager");
  registry.Register<VR_Support>("VR_Support");
  RegisterInputComponents();
  // In the full sequence this runs before RegisterWorldComponents, so the installation cannot rely
  // on that step having run.
  InstallHubServicesForWorldController();
}

void RegisterGameComponents() {
  engine::RegisterAnimationComponentTypes();
  engine::RegisterPhysicsComponentTypes();
  engine::RegisterNavigationComponentTypes();
  engine::RegisterRenderingComponentTypes();
  engine::ui::RegisterComponents();
  // RegisterBootComponents below calls this again, so it runs twice in a full registration and
  // must stay repeatable.
  RegisterContentImportComponents();
  RegisterNarrativeComponents();
  RegisterCoreComponents();
  RegisterBootComponents();
  RegisterWorldComponents();
  RegisterActionsComponents();
  RegisterAnimationComponents();
  RegisterStoryComponents();
  RegisterAudioComponents();
  RegisterCameraComponents();
  RegisterUiComponents();
  RegisterDebugComponents();
}
