// The apartment as the game starts it: blood meets only the colliders its
// collision parent names, the ceiling is the camera's to hide, the boat rocks,
// the markers below objects point back at them and each camera-bound poster
// shows for its own camera; the actors are built from the hub's templates.
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "SoundSupport.h"
#include "animation/IKController.h"
#include "audio/AudioObject.h"
#include "actions/Player_Interactions.h"
#include "animation/Anim_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/physics/Cloth.h"
#include "engine/core/Log.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/DialogLine.h"
#include "narrative/DisplayDialogLine.h"
#include "world/Hotspot.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_CollisionPointer.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using ApartmentStart = ProgramTest;

TEST_F(ApartmentStart, TheApartmentStartsWithItsBloodCollidersCeilingBoatMarkersAndPosters) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);

  // Blood meets the mesh collider on each fluid collider's own object.
  ASSERT_NE(hub->apartmentManager, nullptr);
  engine::GameObject* collisionParent = hub->apartmentManager->obiCollisionParent.get();
  ASSERT_NE(collisionParent, nullptr);
  const std::vector<engine::FluidCollider*> fluidColliders =
      collisionParent->GetComponentsInChildren<engine::FluidCollider>(true);
  ASSERT_FALSE(fluidColliders.empty());
  for (const engine::FluidCollider* fluidCollider : fluidColliders) {
    const auto* mesh = fluidCollider->GetComponent<engine::MeshCollider>();
    ASSERT_NE(mesh, nullptr) << fluidCollider->gameObject().name();
    EXPECT_EQ(fluidCollider->sourceCollider.get(), mesh) << fluidCollider->gameObject().name();
  }
  EXPECT_EQ(engine::FluidCollider::Enabled(), fluidColliders);

  // The ceiling's meshes are the hub's, moved to the layer the main camera
  // hides once play starts on it (the intro's menu camera sees them).
  engine::GameObject* ceiling = engine::GameObject::Find("Ceiling");
  ASSERT_NE(ceiling, nullptr);
  const std::vector<engine::MeshRenderer*> meshes = ceiling->GetComponentsInChildren<engine::MeshRenderer>(true);
  std::vector<engine::MeshRenderer*> handed;
  for (const auto& mesh : hub->ceilingMeshList) handed.push_back(mesh.get());
  EXPECT_EQ(handed, meshes);
  ASSERT_FALSE(meshes.empty());
  for (const engine::MeshRenderer* mesh : meshes) EXPECT_EQ(mesh->gameObject().layer(), 25) << mesh->gameObject().name();
  ASSERT_TRUE(hub->worldInteractions && hub->cameraController);
  hub->worldInteractions->StartActiveScene(true);
  for (const engine::MeshRenderer* mesh : meshes) EXPECT_EQ(mesh->gameObject().layer(), 8) << mesh->gameObject().name();

  // The boat rides the water by game time.
  engine::GameObject* boat = engine::GameObject::Find("Boat");
  ASSERT_NE(boat, nullptr);
  ASSERT_TRUE(program->RunFrame());
  const float t = engine::Time::time();
  EXPECT_NEAR(boat->transform().position().y, std::cos(t) * 0.06f - 0.15f, 1e-5f);
  EXPECT_FLOAT_EQ(boat->transform().position().x, 18.0f);
  EXPECT_NEAR(boat->transform().eulerAngles().y, 70.0f, 0.01f);

  // The markers below objects point back at them and know the hub.
  const auto* animationEvents = engine::GameObject::Find("Door_Bedroom")
                                    ->GetComponentInChildren<Obj_Anim_Interactions>(true);
  ASSERT_NE(animationEvents, nullptr);
  EXPECT_EQ(animationEvents->parentObjProperties.get(),
            engine::GameObject::Find("Door_Bedroom")->GetComponent<Obj_Properties_Class>());
  EXPECT_EQ(animationEvents->manager.get(), hub);
  const auto* contacts = engine::GameObject::Find("Radio")->GetComponentInChildren<Obj_CollisionPointer>(true);
  ASSERT_NE(contacts, nullptr);
  EXPECT_EQ(contacts->parentObjProperties.get(), engine::GameObject::Find("Radio")->GetComponent<Obj_Properties_Class>());
  EXPECT_EQ(contacts->manager.get(), hub);

  // Under the main camera the poster bound to it shows and the first-person one does not.
  struct Poster {
    const char* name;
    bool shown;
  };
  for (const Poster& p : std::vector<Poster>{{"Poster_Cutout", true}, {"Poster_FirstPerson", false}}) {
    SCOPED_TRACE(p.name);
    const Obj_CameraDisplay* display = nullptr;
    for (const auto& d : hub->allCameraDisplayDependentObjectList)
      if (d && d->gameObject().name() == p.name) display = d.get();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->manager.get(), hub);
    EXPECT_EQ(display->gameObject().activeSelf(), p.shown);
  }
}

// The actors' triggers, markers, guide and model come from the hub's
// templates, the model's bones are found, and each actor runs its own step.
TEST_F(ApartmentStart, TheApartmentActorsAreBuiltFromTheHubsTemplatesAndStepThemselves) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);

  for (const char* name : {"ACTOR_PLAYER", "ACTOR_WIFE", "ACTOR_COP"}) {
    SCOPED_TRACE(name);
    engine::GameObject* actor = engine::GameObject::Find(name);
    ASSERT_NE(actor, nullptr);
    auto* body = actor->GetComponent<Player_Properties>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->manager.get(), hub);

    engine::Transform* triggers = actor->transform().Find("TRIGGERS");
    ASSERT_NE(triggers, nullptr);
    ASSERT_TRUE(body->triggerStanding);
    EXPECT_TRUE(body->triggerStanding->IsChildOf(*triggers));
    EXPECT_TRUE(body->triggerRagdoll && body->triggerRagdoll->IsChildOf(*triggers));
    EXPECT_NE(actor->transform().Find("Radius_Guide"), nullptr);

    const auto* executor = actor->GetComponent<Player_Interactions>();
    ASSERT_NE(executor, nullptr);
    ASSERT_TRUE(executor->goToMarker->goToTransform);
    EXPECT_EQ(executor->goToMarker->goToTransform->gameObject().name(), std::string("GoToMarker_") + name);
    EXPECT_TRUE(executor->goToMarker->rightFootIdleRef);
    EXPECT_TRUE(executor->goToMarker->leftFootIdleRef);
    EXPECT_NE(engine::GameObject::Find(std::string("WaypointFloor_") + name), nullptr);

    // The model with the actors' controller, every raycast bone and the relays.
    ASSERT_TRUE(body->actorModel);
    EXPECT_TRUE(body->actorModel->transform().IsChildOf(actor->transform()));
    EXPECT_EQ(body->raycastBoneList.size(), 6u);
    EXPECT_TRUE(body->actorModel->GetComponent<Anim_Interactions>());
    ASSERT_TRUE(body->ragdoll);
    EXPECT_EQ(&body->ragdoll->gameObject(), body->actorModel.get());
    EXPECT_TRUE(body->bloodTarget_Head && body->bloodTarget_Head->parent() == body->boneHead.get());
    EXPECT_EQ(body->globalProperties.size(), 17u);
    EXPECT_EQ(body->allOtherActors.size(), 2u);
  }

  // The models' wounds are found and hidden, the heads take the expressions,
  // the feet sound the actor's footsteps.
  auto* wife = engine::GameObject::Find("ACTOR_WIFE")->GetComponent<Player_Properties>();
  auto* player = engine::GameObject::Find("ACTOR_PLAYER")->GetComponent<Player_Properties>();
  auto* cop = engine::GameObject::Find("ACTOR_COP")->GetComponent<Player_Properties>();
  for (const auto* wound :
       {&wife->wifeShotInHead, &wife->wifeStabbedChest, &wife->wifeSlicedNeck, &player->playerSuicideFail,
        &player->playerSuicideHead, &player->playerStabTorso, &player->playerSliceNeck,
        &player->playerWifeBloodStains, &cop->copShotHead, &cop->copShotLeg_Left, &cop->copShotLeg_Right,
        &cop->copShotArm_Left, &cop->copShotArm_Right, &cop->copShotTorso})
    ASSERT_TRUE(*wound && !(*wound)->activeSelf());
  for (const Player_Properties* body : {wife, player, cop}) {
    ASSERT_TRUE(body->headSkinnedMeshRenderer);
    EXPECT_EQ(body->headSkinnedMeshRenderer->gameObject().name(), "Head");
  }
  // Each wears its cloth, held still while the world is paused.
  const std::pair<const Player_Properties*, const char*> cloths[] = {
      {wife, "Wife_Hair_Cloth_Bottom"}, {player, "Tie_Cloth"}, {cop, "Cop_Final_Cloth"}};
  for (const auto& [body, cloth] : cloths) {
    ASSERT_TRUE(body->usesCloth && body->actorClothComponent) << cloth;
    EXPECT_EQ(body->actorClothComponent->gameObject().name(), cloth);
  }
  ASSERT_TRUE(hub->worldInteractions);
  hub->worldInteractions->PauseWorld(PauseType::InGamePause);
  EXPECT_FLOAT_EQ(wife->actorClothComponent->damping, 1.0f);
  hub->worldInteractions->UnPauseWorld(PauseType::InGamePause);
  EXPECT_FLOAT_EQ(wife->actorClothComponent->damping, wife->actorClothInitialDamping);
  EXPECT_LT(wife->actorClothInitialDamping, 1.0f);
  ASSERT_TRUE(wife->instancePlayerFootsteps && wife->instancePlayerFootsteps->eventInstance.isValid());
  EXPECT_EQ(wife->ikController->leftFootIK.audioInstance, wife->instancePlayerFootsteps);
  EXPECT_EQ(wife->ikController->rightFootIK.footBoneRef.get(), wife->boneRightFoot.get());

  // A shot shows on her, her crying is heard, the player's room tone knows his room.
  wife->SetIsShotTexture();
  EXPECT_TRUE(wife->wifeShotInHead->activeSelf());
  wife->StartActorEmotionalState(EmotionalState::Crying, true, false);
  program->RunFrame();
  ASSERT_TRUE(wife->activeActorEmotionLine && wife->activeActorEmotionLine->isEnabled);
  EXPECT_EQ(wife->activeActorEmotionLine->dialogLine->parentScriptTitle, "actorWifeCrying");
  ASSERT_TRUE(player->currentRoomTone && player->currentHotspot);
  EXPECT_EQ(testsupport::Parameter(*player->currentRoomTone, "CurrentLocation"),
            static_cast<float>(player->currentHotspot->location));

  // The step runs in the game: damage reaching the maximum kills the wife.
  wife->damage = wife->maxDamage;
  ASSERT_TRUE(wife->currentActorContent && wife->currentActorContent->isActive);
  program->RunFrame();
  program->RunFrame();
  EXPECT_TRUE(wife->isDead->state);
  EXPECT_TRUE(wife->isUnconscious->state);
}

TEST_F(ApartmentStart, EveryActorPlantsItsFeetOnTheSolverAndStepsOnTheFloorsSurface) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->finalIKTargetsPrefab, "Prefabs/Actors/Final_IK_Targets");
  EXPECT_EQ(engine::GameObject::Find("Final_IK_Targets"), nullptr);
  const std::pair<const char*, const char*> actors[] = {{"ACTOR_PLAYER", "Player"}, {"ACTOR_WIFE", "Wife"}, {"ACTOR_COP", "Cop"}};
  for (const auto& [name, identity] : actors) {
    SCOPED_TRACE(name);
    auto* body = engine::GameObject::Find(name)->GetComponent<Player_Properties>();
    ASSERT_TRUE(body && body->ikController);
    IKController& ik = *body->ikController;
    EXPECT_EQ(&ik.gameObject(), body->actorModel.get());
    EXPECT_TRUE(ik.enableFootIK && ik.enableHandIK && ik.enableHeadIK);
    ASSERT_TRUE(ik.fullBodyIK);
    EXPECT_TRUE(ik.fullBodyIK->references.isFilled());
    EXPECT_FALSE(ik.fullBodyIK->solver.fixTransforms);
    EXPECT_EQ(ik.fullBodyIK->solver.leftLegChain.pull, 0.f);
    EXPECT_EQ(ik.leftFootIK.selectedEffector, &ik.fullBodyIK->solver.leftFootEffector);
    EXPECT_EQ(ik.rightFootIK.actorFootIdleRef.get(), body->finalIKRightFootIdleRef.get());
    EXPECT_TRUE(ik.rightFootIK.goToMarkerFootIdleRef);
    ASSERT_TRUE(ik.actorIKTargets.rightHand);
    EXPECT_EQ(ik.actorIKTargets.rightHand->gameObject().name(), std::string(identity) + "_IK_RightHand");
    EXPECT_EQ(ik.actorIKTargets.rightHand->parent(), nullptr);
    EXPECT_EQ(ik.leftFootIK.maskFootsteps, hub->maskFootsteps);
  }

  // The game steps the feet after animation: the clock of the IK runs, and the
  // player's step names the surface he stands on, without a warning.
  auto* player = engine::GameObject::Find("ACTOR_PLAYER")->GetComponent<Player_Properties>();
  IKController& ik = *player->ikController;
  const float before = ik.ikTime;
  for (int i = 0; i < 5; ++i) program->RunFrame();
  ASSERT_FALSE(hub->worldInteractions->worldIsPaused);
  EXPECT_GT(ik.ikTime, before);
  engine::LogCapture log;
  ik.leftFootIK.PlayFootStepAudio(0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No surfaceType was found"));
  EXPECT_GT(testsupport::Parameter(*player->instancePlayerFootsteps, "SurfaceType"), 0.f);
  EXPECT_EQ(testsupport::Parameter(*player->instancePlayerFootsteps, "Actors"), 1.f);
}

}  // namespace
}  // namespace programtest
