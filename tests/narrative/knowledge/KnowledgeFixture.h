/*
 * Runs grants against a fresh runtime and records what reaches the platform. SetUp() builds the
 * content object, the hub, the platform and the save game; a grant then goes from the hub's
 * Knowledge_Interactions to the platform, which notes awards and saves. World time, the seams, the
 * platform instance and the save game are static and outlive the runtime, so TearDown() puts them
 * back by hand.
 */
#pragma once
// A hub with the knowledge component, a content object with the player's, the
// wife's and the officer's story scripts (the player's catalogue built), a
// save game, and a platform that records awards and saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "core/platform/PlatformDummy.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"

namespace knowledgetest {

class RecordingPlatform : public PlatformDummy {
 public:
  void AwardAchievement(const std::string& trophyName) override { awards.push_back(trophyName); }
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSelectedGameFileToDiskAsync(
      const NewSaveGameFile& saveInfo) override {
    ++saves;
    // Describes the latest save alone, whereas awards and saves add up until a test clears them.
    savedTrophies.clear();
    for (const auto& trophy : saveInfo.playerTrophyList)
      if (trophy.state) savedTrophies.push_back(trophy.name);
    return PlatformDummy::SaveSelectedGameFileToDiskAsync(saveInfo);
  }

  std::vector<std::string> awards;
  int saves = 0;
  // The trophies the last save held as earned.
  std::vector<std::string> savedTrophies;
};

class KnowledgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Story_World::worldTime = 0.0f;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    // Lives until SetUp() returns, so log lines from adding the components stay out of a test's
    // own capture.
    engine::LogCapture quiet;
    engine::GameObject* content = engine::GameObject::Create("ContentManager");
    content->SetTag("ContentManager");
    knowledgeManager = content->AddComponent<Knowledge_Manager>();
    player = content->AddComponent<Story_Player>();
    wife = content->AddComponent<Story_Wife>();
    cop = content->AddComponent<Story_Cop>();
    // Fills the player's fact members as well as the lists; the tests reach the same records
    // through either.
    player->BuildActorKnowledge(playerFacts);
    player->BuildActorTrophyList(playerTrophies);

    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
    knowledge = hubObject->AddComponent<Knowledge_Interactions>();

    engine::GameObject* platformObject = engine::GameObject::Create("PlatformInterface");
    platform = platformObject->AddComponent<RecordingPlatform>();
    PlatformInterface::UseInstance(platform);
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
  }
  void TearDown() override {
    // The components hook functions into these seams, which would otherwise refer to objects that
    // are gone after the runtime's reset.
    World_Interactions::seams() = {};
    PlatformInterface::UseInstance(nullptr);
    Manager::currentSaveGame.reset();
    runtime.reset();
    Story_World::worldTime = 0.0f;
  }

  std::unique_ptr<engine::Runtime> runtime;
  // The component pointers do not own anything and are valid until TearDown() resets the runtime.
  Manager* hub = nullptr;
  Knowledge_Interactions* knowledge = nullptr;
  Knowledge_Manager* knowledgeManager = nullptr;
  Story_Player* player = nullptr;
  Story_Wife* wife = nullptr;
  Story_Cop* cop = nullptr;
  RecordingPlatform* platform = nullptr;
  ActorKnowledgeList playerFacts;
  ActorKnowledgeList playerTrophies;
};

}  // namespace knowledgetest
