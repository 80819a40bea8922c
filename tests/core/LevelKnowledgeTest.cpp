// The actors' content through the level life cycle: bound to the story
// scripts once per hub, reset and assigned to the actors at every level
// start, and given back what the save game kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"

using hubtest::HubTest;

namespace {

class LevelKnowledgeTest : public HubTest {
 protected:
  void TearDown() override {
    Manager::currentSaveGame.reset();
    HubTest::TearDown();
  }

  // The hub with the five actors' records as the content build leaves them,
  // and a save game from earlier loops.
  Manager* BootWithContent() {
    Manager* hub = Boot();
    if (!hub || !hub->knowledgeManager) return nullptr;
    knowledge = hub->knowledgeManager.get();
    // These records stand in for the ones the hub loaded from the built content.
    knowledge->allActorsContent.clear();
    for (auto [actor, file] : {std::pair{Manager::Actors::Player, "Story_Player.graphml"},
                               {Manager::Actors::Wife, "Story_Wife.graphml"},
                               {Manager::Actors::Cop, "Story_Cop.graphml"},
                               {Manager::Actors::Father, "Story_Father.graphml"},
                               {Manager::Actors::World, "Story_World.graphml"}})
      ActorContent::Create(actor, file, knowledge->allActorsContent);
    auto save = std::make_shared<NewSaveGameFile>();
    AddActorKnowledge(save->playerKnowledgeList, "knowsAboutCop").state = true;
    auto& shot = AddActorKnowledge(save->playerKnowledgeList, KnowledgeType::RestartShotByCop);
    shot.state = true;
    shot.total = 1;
    AddActorKnowledge(save->playerKnowledgeList, KnowledgeType::RestartDay).total = 5;
    Manager::currentSaveGame = save;
    return hub;
  }

  ActorContent* Content(Manager::Actors actor) const { return knowledge->GetActorContent(actor); }

  Knowledge_Manager* knowledge = nullptr;
};

TEST_F(LevelKnowledgeTest, TheFirstLevelBindsAssignsAndRestoresTheContent) {
  Manager* hub = BootWithContent();
  ASSERT_NE(hub, nullptr);
  RequestLevel(*hub, SceneType::Apartment);
  RunUntilLoaded(*hub);

  // Bound: every actor's facts in one sorted list, the scripts' own records.
  const ActorContent* player = Content(Manager::Actors::Player);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->actorKnowledgeList.size(), 116u);
  EXPECT_EQ(player->actorTrophyList.size(), 22u);
  EXPECT_EQ(knowledge->allActorKnowledge.size(), 116u + 102u + 65u + 2u + 10u);
  EXPECT_EQ(Content(Manager::Actors::Wife)->actorKnowledgeList.front(), hub->storyWife->afraidAboutMoney);
  EXPECT_EQ(hub->storyWife->heardAboutCop->actorParent, Manager::Actors::Wife);

  // Assigned.
  EXPECT_EQ(hub->actorPlayerProperties->currentActorContent, player);
  EXPECT_EQ(player->playerProperties.get(), hub->actorPlayerProperties.get());
  EXPECT_EQ(hub->actorWifeProperties->currentActorContent, Content(Manager::Actors::Wife));
  EXPECT_EQ(hub->storyWorld->currentActorContent, Content(Manager::Actors::World));

  // Restored from the save game.
  EXPECT_TRUE(hub->storyPlayer->knowsAboutCop->state);
  EXPECT_EQ(hub->storyPlayer->restartDay->total, 5);
  EXPECT_EQ(knowledge->lastRestartKnowledge, hub->storyPlayer->restartShotByCop);
  EXPECT_FALSE(hub->storyPlayer->restartShotByCop->state);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RESTART - restartShotByCop (1)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "AFTER ResetContent() - copKnowsTomasIsHome: False / wantsToIntroduceToTomas:False"));
}

TEST_F(LevelKnowledgeTest, ARestartInPlaceResetsTheContentWithoutBindingItAgain) {
  Manager* hub = BootWithContent();
  ASSERT_NE(hub, nullptr);
  RequestLevel(*hub, SceneType::Apartment);
  RunUntilLoaded(*hub);
  const auto factsBefore = knowledge->allActorKnowledge;

  // Learned during the loop, but not saved.
  hub->storyWife->heardAboutCop->state = true;
  hub->storyPlayer->knowsAboutWatch->state = true;
  hub->worldInteractions->SetEnabled(false);
  hub->StartSelectedScene(SceneType::Apartment);
  runtime->RunFrames(2);

  EXPECT_EQ(knowledge->allActorKnowledge, factsBefore);
  EXPECT_FALSE(hub->storyWife->heardAboutCop->state);
  EXPECT_FALSE(hub->storyPlayer->knowsAboutWatch->state);
  EXPECT_TRUE(hub->storyPlayer->knowsAboutCop->state);
  EXPECT_EQ(hub->actorPlayerProperties->currentActorContent, Content(Manager::Actors::Player));
}

}  // namespace

namespace {

TEST_F(LevelKnowledgeTest, TheOfficeStartsLaterOnceTheFlashbackIsLived) {
  Manager* hub = BootWithContent();
  ASSERT_NE(hub, nullptr);
  AddActorKnowledge(Manager::currentSaveGame->playerKnowledgeList, "livedOfficeFlashback").state = true;
  RequestLevel(*hub, SceneType::Office);
  RunUntilLoaded(*hub);
  EXPECT_TRUE(hub->storyPlayer->livedOfficeFlashback->state);
  EXPECT_FLOAT_EQ(Story_World::worldTime, -135.0f);

  hub->storyPlayer->livedOfficeFlashback->state = false;
  hub->storyWorld->SetInitialWorldTime();
  EXPECT_FLOAT_EQ(Story_World::worldTime, -153.0f);
}

}  // namespace
