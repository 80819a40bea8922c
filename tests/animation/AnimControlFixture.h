#pragma once
// One actor as the levels hold it: state component, executor, animation
// control, agent and target match on the root, the model below it with the actors'
// shipped controller and the event relay; a hub, the content manager's
// catalogue, and the actor's content (active). The frame clock is stepped by
// the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SFX_Interactions.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Anim_Interactions.h"
#include "animation/Animation_Manager.h"
#include "animation/AnimatorStateBehaviours.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "engine/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"

namespace animtest {

struct ActorRig {
  engine::GameObject* object = nullptr;
  Player_Properties* body = nullptr;
  Player_Interactions* actions = nullptr;
  AnimController* control = nullptr;
  AnimMatchTarget* match = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  engine::Animator* animator = nullptr;
  std::shared_ptr<ActorContent> content;
  engine::Transform* transform() const { return &object->transform(); }
};

class AnimControlTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.05f;

  void SetUp() override {
    RegisterAnimatorStateBehaviours();
    World_Interactions::worldDeltaTime = kStep;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR, .fixedStep = kStep});
    engine::GameObject* contentObject = engine::GameObject::Create("ContentManager");
    contentObject->SetTag("ContentManager");
    {
      engine::ObjectBatch batch;  // the catalogue's name is in place before it wakes
      catalogue = contentObject->AddComponent<Animation_Manager>();
      catalogue->catalogue = "Actor";
    }
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    {
      engine::LogCapture quiet;  // the hub misses the managers these tests do without
      hub = hubObject->AddComponent<Manager>();
      hub->sfxInteractions = hubObject->AddComponent<SFX_Interactions>();
    }
    hub->animationManager = catalogue;
    wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife);
  }

  void TearDown() override {
    runtime.reset();
    ToolsScenes::activeSceneType = SceneType::None;
    World_Interactions::worldDeltaTime = 0.0f;
  }

  // With a model template the set-up makes the model from it (bones and all);
  // without one a bare model with the actors' controller stands in.
  ActorRig MakeActor(const std::string& name, Manager::Actors id, const std::string& modelTemplate = {}) {
    ActorRig a;
    a.object = engine::GameObject::Create(name);
    a.body = a.object->AddComponent<Player_Properties>();
    a.actions = a.object->AddComponent<Player_Interactions>();
    a.control = a.object->AddComponent<AnimController>();
    a.match = a.object->AddComponent<AnimMatchTarget>();
    a.agent = a.object->AddComponent<engine::NavMeshAgent>();
    if (modelTemplate.empty()) {
      engine::GameObject* model = engine::GameObject::Create("Model");
      model->transform().SetParent(a.transform());
      a.animator = model->AddComponent<engine::Animator>();
      EXPECT_TRUE(a.animator->SetRuntimeAnimatorController("Actor"));
      model->AddComponent<Anim_Interactions>();
    }
    a.content = std::make_shared<ActorContent>(id, name + ".graphml");
    a.content->isActive = true;
    a.body->currentActorContent = a.content.get();
    a.body->actorModelPrefab = modelTemplate;
    a.body->InitializePlayerProperties(SceneLoadType::SceneLoaded);
    if (!a.animator) a.animator = a.body->actorModel ? a.body->actorModel->GetComponent<engine::Animator>() : nullptr;
    a.body->actor = id;
    hub->allActiveSceneActors.push_back(a.transform());
    return a;
  }

  // The executor's active state and animation, as a starter leaves them.
  static void Doing(ActorRig& a, PlayerActions state, PlayerActionAnims anim = PlayerActionAnims::None) {
    a.actions->activeActionInteraction.activePlayerAction = state;
    a.actions->activeActionInteraction.activeActionAnim = anim;
  }

  // The base layer rests in that state (the control's capture follows next frame).
  static void Rest(ActorRig& a, std::string_view state, float normalizedTime = 0.0f) {
    a.animator->Play(state, 0, normalizedTime);
    a.animator->Update(0.0f);
  }

  static int32_t Hash(std::string_view path) { return engine::AnimatorHash(path); }
  static engine::AnimatorStateInfo Entered(std::string_view path) {
    engine::AnimatorStateInfo info;
    info.fullPathHash = engine::AnimatorHash(path);
    return info;
  }

  void Frames(int n) { runtime->RunFrames(n); }

  // A 10 m square of walkable floor round the origin; the actor's agent
  // stands on it at the origin.
  static bool BakeFloor() {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.25f;
    settings.cellSize = 0.1f;
    engine::NavMeshBuildSource walkable;
    walkable.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    walkable.triangles = {0, 2, 1, 0, 3, 2};
    return engine::NavMesh::Bake(settings, {walkable});
  }
  static bool StandOnFloor(ActorRig& a) {
    a.agent->SetEnabled(false);
    a.agent->SetEnabled(true);
    return a.agent->Warp({0, 0, 0});
  }
  // The world controller, still: only its pause flag is read.
  World_Interactions* MakeWorld() {
    engine::GameObject* worldObject = engine::GameObject::Create("World");
    World_Interactions* world = nullptr;
    {
      engine::LogCapture quiet;
      world = worldObject->AddComponent<World_Interactions>();
    }
    world->SetEnabled(false);
    hub->worldInteractions = world;
    return world;
  }

  std::unique_ptr<engine::Runtime> runtime;
  Animation_Manager* catalogue = nullptr;
  Manager* hub = nullptr;
  ActorRig wife;
};

}  // namespace animtest
