/*
 * Binds the folder's component classes to the type names that scene and template data use, and
 * selected members to the keys that fill them. One call first passes the animator state behaviours
 * to their own registration, then works through the ComponentRegistry singleton. A type registered
 * with no field chained after it gets no authored values from here. The strings are the data's
 * vocabulary: renaming a class or member in code leaves them as they are, so existing files keep
 * loading.
 */
#include "animation/AnimationComponents.h"

#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Anim_Interactions.h"
#include "animation/Animation_Manager.h"
#include "animation/AnimatorStateBehaviours.h"
#include "animation/IKController.h"
#include "animation/PlayerActorExtras.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "animation/Timeline_PocketWatch.h"
#include "engine/physics/PhysicsAssets.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/timeline/PlayableDirector.h"
#include "world/RefProbe_Manager.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAnimationComponents() {
  RegisterAnimatorStateBehaviours();
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<AnimController>("AnimController");
  registry.Register<AnimMatchTarget>("AnimMatchTarget");
  registry.Register<Anim_Interactions>("Anim_Interactions");
  registry.Register<IKController>("IKController");
  registry.Register<Player_Navigation>("Player_Navigation");
  registry.Register<Player_Actions>("Player_Actions");
  // The marker exposes one member to data; anything else it holds has to be set in code.
  registry.Register<Player_DestinationMarker>("Player_DestinationMarker")
      .Field("rotationIsValid", &Player_DestinationMarker::rotationIsValid);
  registry.Register<Player_InputRecorder>("Player_InputRecorder");
  registry.Register<SlowmoToggler>("SlowmoToggler");
  // The bone and pivot entries are bound per actor model, so each authored actor names its own
  // transforms.
  registry.Register<Player_Properties>("Player_Properties")
      .Field("actorName", &Player_Properties::actorName)
      .Field("actorModelPrefab", &Player_Properties::actorModelPrefab)
      .CustomField(
          "actorPhysicMaterial", "a path",
          [](Player_Properties& p, const engine::Json::Value& j) {
            // The data holds a path while the member holds a material, so a plain field binding
            // would not do; PhysicsAssets translates, and its result goes back to the registry.
            return engine::PhysicsAssets::ReadMaterial(j, p.actorPhysicMaterial);
          },
          [](const Player_Properties& p, engine::Json::Value& j) {
            // Counterpart of the reader above; both must agree on the format, or a written actor
            // could not be read back.
            engine::PhysicsAssets::WriteMaterial(j, p.actorPhysicMaterial);
          })
      .Field("ikController", &Player_Properties::ikController)
      .Field("actorNavMeshPivotPosRef", &Player_Properties::actorNavMeshPivotPosRef)
      .Field("boneHead", &Player_Properties::boneHead)
      .Field("boneSpine", &Player_Properties::boneSpine)
      .Field("bonePelvis", &Player_Properties::bonePelvis)
      .Field("boneRightHand", &Player_Properties::boneRightHand)
      .Field("boneLeftHand", &Player_Properties::boneLeftHand);
  // Only the catalogue's name is authored. The hashes and lists are computed in Awake, and the
  // records come from the file that this name selects.
  registry.Register<Animation_Manager>("Animation_Manager").Field("catalogue", &Animation_Manager::catalogue);
  registry.Register<Timeline_Manager>("Timeline_Manager")
      .Field("mainMenuCam", &Timeline_Manager::mainMenuCam)
      .Field("sequenceToStartAfterLoad", &Timeline_Manager::sequenceToStartAfterLoad)
      .Field("canvasRenderToTexturePlane", &Timeline_Manager::canvasRenderToTexturePlane)
      .Field("cameraOffice", &Timeline_Manager::cameraOffice)
      .Field("camTargetMainMenuTop", &Timeline_Manager::camTargetMainMenuTop)
      .Field("camTargetMainMenuBottom", &Timeline_Manager::camTargetMainMenuBottom)
      .Field("camTargetOffice", &Timeline_Manager::camTargetOffice)
      .Field("reflectionOffice", &Timeline_Manager::reflectionOffice)
      .Field("reflectionApartment", &Timeline_Manager::reflectionApartment)
      .Field("reflectionApartmentAlone", &Timeline_Manager::reflectionApartmentAlone);
  // The keys match the member names exactly, as in the blocks above, so a new binding should keep
  // that pattern.
  registry.Register<Timeline_PocketWatch>("Timeline_PocketWatch")
      .Field("pocketWatch", &Timeline_PocketWatch::pocketWatch)
      .Field("playableDirector", &Timeline_PocketWatch::playableDirector);
}
