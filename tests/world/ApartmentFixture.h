#pragma once
// The apartment of ApartmentLayout.h with the hub, the player's story script
// and the player, the wife and the officer standing in the kitchen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApartmentLayout.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "story/Story_Player.h"

namespace apartment {

class ApartmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    engine::GameObject* content = engine::GameObject::Create("ContentManager");
    content->SetTag("ContentManager");
    storyPlayer = content->AddComponent<Story_Player>();
    storyPlayer->hiddenInCloset = std::make_shared<ActorProperty>("hiddenInCloset");
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
    hub->storyPlayer = storyPlayer;
    layout.Build(hub);
    player = layout.MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {0, 0, 0}, "Player");
    wife = layout.MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {-2, 0, -2}, "Wife");
    cop = layout.MakeActor("ACTOR_COP", Manager::Actors::Cop, {2, 0, -2}, "Burglar");
    log.Clear();
  }
  void TearDown() override {
    runtime.reset();
    engine::LayerMask::ResetTable();
    ToolsScenes::activeSceneType = SceneType::None;
  }

  // Moves the actor and its ground pivot.
  static void Place(const Actor& actor, const engine::Vector3& position) {
    actor.root->SetPosition(position);
    actor.pivot->SetPosition(position);
  }

  engine::LogCapture log;
  std::unique_ptr<engine::Runtime> runtime;
  Manager* hub = nullptr;
  Story_Player* storyPlayer = nullptr;
  Layout layout;
  Actor player;
  Actor wife;
  Actor cop;
};

}  // namespace apartment
