#pragma once
// A hub in the apartment level with a platform whose storage requests finish
// when the test says, a fresh save game, and world controller seams that
// record their calls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../HubFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "core/platform/AsyncOperations.h"
#include "core/platform/PlatformDummy.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"

namespace worldtest {

// Storage requests stay pending until the test completes them.
class HeldPlatform : public PlatformDummy {
 public:
  float FixedDeltaTime() const override { return 0.033f; }
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSelectedGameFileToDiskAsync(const NewSaveGameFile&) override {
    saves.push_back(std::make_shared<Kestrune::AsyncSaveDataOperation>());
    return saves.back();
  }
  std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DeleteSaveGameOnDiskAsync() override {
    deletes.push_back(std::make_shared<Kestrune::AsyncDeleteFileOperation>());
    return deletes.back();
  }
  std::vector<std::shared_ptr<Kestrune::AsyncSaveDataOperation>> saves;
  std::vector<std::shared_ptr<Kestrune::AsyncDeleteFileOperation>> deletes;
};

class WorldTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    World_Interactions::seams() = {};
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    hub = BootIntoLevel(SceneType::Apartment);
    ASSERT_NE(hub, nullptr);
    engine::GameObject* platformObject = engine::GameObject::Create("PlatformInterface");
    ToolsObject::MoveToPersistentDataScene(platformObject);
    platform = platformObject->AddComponent<HeldPlatform>();
    PlatformInterface::UseInstance(platform);
    world = hub->worldInteractions.get();
    ASSERT_NE(world, nullptr);
    runtime->RunFrame();  // the world start of the plain load
    log.Clear();
  }
  void TearDown() override {
    World_Interactions::seams() = {};
    PlatformInterface::UseInstance(nullptr);
    Manager::currentSaveGame.reset();
    World_Interactions::worldDeltaTime = 0.0f;
    HubTest::TearDown();
  }

  // An actor of our own, the only one the controller walks.
  Player_Interactions* AddActor(const std::string& name, Manager::Actors identity) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* properties = object->AddComponent<Player_Properties>();
    properties->actor = identity;
    object->AddComponent<engine::Animator>();
    auto* actions = object->AddComponent<Player_Interactions>();
    hub->allActiveSceneActors.push_back(&object->transform());
    return actions;
  }

  Manager* hub = nullptr;
  World_Interactions* world = nullptr;
  HeldPlatform* platform = nullptr;
};

}  // namespace worldtest
