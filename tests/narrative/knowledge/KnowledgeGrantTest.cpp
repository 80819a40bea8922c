// Learning a fact: state, counters, the first-grant stamp, trophies and the
// painting series, the confession sting and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/World_Interactions.h"
#include "narrative/KnowledgeTriggerLog.h"
#include "narrative/knowledge/KnowledgeFixture.h"

namespace knowledgetest {
namespace {

// The stamp is the loop in three digits, a dash and the world time in whole seconds. Loop 4 at
// 123.7 gives "004-123": the fraction is cut off, not rounded.
TEST_F(KnowledgeTest, FirstGrantStampsTheLoopAndWorldTimeAndLaterGrantsOnlyCount) {
  player->restartDay->total = 4;
  Story_World::worldTime = 123.7f;
  ActorKnowledge& fact = *player->knowsAboutCop;

  knowledge->GetKnowledge(fact);
  EXPECT_TRUE(fact.state);
  EXPECT_EQ(fact.total, 1);
  EXPECT_EQ(fact.triggerLoop, 4);
  EXPECT_FLOAT_EQ(fact.triggerTime, 123.7f);
  EXPECT_EQ(fact.triggerLog, "004-123");

  // Loop and time both change before the second grant, so a stamp written again would read
  // "006-300".
  player->restartDay->total = 6;
  Story_World::worldTime = 300.0f;
  knowledge->GetKnowledge(fact);
  EXPECT_TRUE(fact.state);
  EXPECT_EQ(fact.total, 2);
  EXPECT_EQ(fact.triggerLoop, 4);
  EXPECT_EQ(fact.triggerLog, "004-123");
  // An ordinary fact causes neither an award nor a save.
  EXPECT_TRUE(platform->awards.empty());
  EXPECT_EQ(platform->saves, 0);
}

// Only ordinary facts become known by a grant; pulse facts and the restart
// kinds are counted and stamped only.
TEST_F(KnowledgeTest, GrantedTwiceOnlyOrdinaryFactsBecomeKnown) {
  struct Case {
    const char* what;
    std::shared_ptr<ActorKnowledge> fact;
    bool state;
  };
  Story_World::worldTime = 12.0f;
  const std::vector<Case> cases = {
      {"ordinary", player->knowsAboutWatch, true},
      {"pulse", player->electrocutedWife, false},
      {"restart cause", player->restartShotByCop, false},
      {"the wife's ordinary fact", wife->heardFirstThunder, true},
      // Last: its total is the loop the others are stamped with.
      {"day counter", player->restartDay, false},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, since the checks are the same for each case.
    SCOPED_TRACE(c.what);
    knowledge->GetKnowledge(*c.fact);
    knowledge->GetKnowledge(*c.fact);
    EXPECT_EQ(c.fact->state, c.state);
    EXPECT_EQ(c.fact->total, 2);
    // The loop is the day counter's total, still 0 here. The counter itself also reads "000", so
    // its stamp is taken before its first grant raises the total to 1.
    EXPECT_EQ(c.fact->triggerLog, "000-012");
  }
}

// For a trophy, total means points and not a count of grants: it is 80 before and after. The
// second grant finds the state already set and neither awards nor saves again.
TEST_F(KnowledgeTest, ATrophyIsAwardedAndSavedOnceAndKeepsItsPointsAndStamp) {
  ActorKnowledge& trophy = *player->trophyWaterPlant;
  Story_World::worldTime = 50.0f;
  knowledge->GetKnowledge(trophy);
  knowledge->GetKnowledge(trophy);
  EXPECT_TRUE(trophy.state);
  EXPECT_EQ(platform->awards, std::vector<std::string>{"trophyWaterPlant"});
  EXPECT_EQ(platform->saves, 1);
  EXPECT_EQ(trophy.total, 80);
  EXPECT_EQ(trophy.triggerLog, std::string(ActorKnowledge::kNoTriggerLog));
}

TEST_F(KnowledgeTest, TheSaveAfterATrophyHoldsIt) {
  auto& content =
      *ActorContent::Create(Manager::Actors::Player, "Story_Player.graphml", knowledgeManager->allActorsContent);
  // The save game is filled from the player's content record, so that record has to hold the same
  // facts and trophies that the grant changes.
  content.actorKnowledgeList = playerFacts;
  content.actorTrophyList = playerTrophies;
  knowledge->GetKnowledge(*player->trophyIdleMoment);
  // The trophy must be marked as earned and copied into the save game before the save starts, or
  // the recorded save would lack it.
  EXPECT_EQ(platform->savedTrophies, std::vector<std::string>{"trophyIdleMoment"});
  EXPECT_EQ(Manager::currentSaveGame->playerKnowledgeList.size(), playerFacts.size());
}

TEST_F(KnowledgeTest, ATrophyGrantWithoutSaveGameOrPlatformStillCounts) {
  Manager::currentSaveGame.reset();
  PlatformInterface::UseInstance(nullptr);
  knowledge->GetKnowledge(*player->trophyBeAlone);
  EXPECT_TRUE(player->trophyBeAlone->state);
  // The recording platform still exists but is no longer the instance in use, so no save reaches
  // it.
  EXPECT_EQ(platform->saves, 0);
}

// A series trophy is never granted directly here; it follows from the painting that completes the
// set.
TEST_F(KnowledgeTest, TheLastPaintingOfASeriesAlsoGrantsTheSeriesTrophy) {
  knowledge->GetKnowledge(*player->trophyPaintingBedroom_01);
  knowledge->GetKnowledge(*player->trophyPaintingBedroom_02);
  EXPECT_FALSE(player->trophyPaintingBedroom->state);
  // Drops the awards of the first two paintings, so the checks below cover the third grant alone.
  platform->awards.clear();
  platform->saves = 0;

  knowledge->GetKnowledge(*player->trophyPaintingBedroom_03);
  // The painting comes first and the series trophy after it, and each brings its own save, which
  // makes two.
  EXPECT_EQ(platform->awards, (std::vector<std::string>{"trophyPaintingBedroom_03", "trophyPaintingBedroom"}));
  EXPECT_EQ(platform->saves, 2);
  EXPECT_TRUE(player->trophyPaintingBedroom->state);

  // Granted again, the series trophy is not awarded a second time.
  knowledge->GetKnowledge(*player->trophyPaintingBedroom_03);
  EXPECT_EQ(platform->awards.size(), 2u);
}

TEST_F(KnowledgeTest, ASeriesTrophyWaitsForEveryPaintingOfItsOwnSeries) {
  // Three of the four living-room paintings, and every kitchen painting but
  // one: neither series is complete.
  for (const auto& painting : {player->trophyPaintingLivingRoom_01, player->trophyPaintingLivingRoom_02,
                               player->trophyPaintingLivingRoom_04, player->trophyPaintingKitchen_01,
                               player->trophyPaintingKitchen_03, player->trophyPaintingBedroom_01,
                               player->trophyPaintingBedroom_02})
    knowledge->GetKnowledge(*painting);
  EXPECT_FALSE(player->trophyPaintingLivingRoom->state);
  EXPECT_FALSE(player->trophyPaintingKitchen->state);
  // A painting of another series completes nothing here.
  knowledge->GetKnowledge(*player->trophyPaintingKitchen_02);
  // Kitchen 02 comes after 01 and 03, so completeness depends on which paintings are held, not on
  // granting the highest number last.
  EXPECT_TRUE(player->trophyPaintingKitchen->state);
  EXPECT_FALSE(player->trophyPaintingLivingRoom->state);
  EXPECT_FALSE(player->trophyPaintingBedroom->state);
  knowledge->GetKnowledge(*player->trophyPaintingLivingRoom_03);
  EXPECT_TRUE(player->trophyPaintingLivingRoom->state);
}

// Only the state is cleared; the total keeps its count of 1. The grant of an ordinary fact does
// not save, so the one save comes from the reset.
TEST_F(KnowledgeTest, ResetKnowledgeClearsTheFactAndSaves) {
  knowledge->GetKnowledge(*player->knowsAboutStorm);
  knowledge->ResetKnowledge(*player->knowsAboutStorm);
  EXPECT_FALSE(player->knowsAboutStorm->state);
  EXPECT_EQ(player->knowsAboutStorm->total, 1);
  EXPECT_EQ(platform->saves, 1);
}

// Uses the overload that takes a shared pointer, which checks for null before it touches the fact.
TEST_F(KnowledgeTest, AMissingFactIsLoggedAndNothingElseHappens) {
  engine::LogCapture log;
  knowledge->GetKnowledge(std::shared_ptr<ActorKnowledge>());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GetKnowledge() ERROR: the knowledge does not exist!"});
}

TEST_F(KnowledgeTest, TheWorldControllerLearnsThroughThisHub) {
  auto& seams = World_Interactions::seams();
  // The hook was set while SetUp() added the components; calling it empty would throw.
  ASSERT_TRUE(seams.getKnowledge);
  seams.getKnowledge(*player->knowsAboutRestart);
  EXPECT_TRUE(player->knowsAboutRestart->state);
  EXPECT_EQ(player->knowsAboutRestart->total, 1);
}

TEST_F(KnowledgeTest, AHubWithoutKnowledgeComponentIsReportedWhenTheWorldControllerGrants) {
  engine::Destroy(knowledge);
  // Runs a frame so that the destruction takes effect before the test goes on.
  runtime->RunFrame();
  // The hub keeps its own pointer to the component, which must not be left pointing at the
  // destroyed one.
  hub->knowledgeInteractions = nullptr;
  // The content object alone connects the world controller's calls.
  World_Interactions::seams() = {};
  engine::GameObject::Create("ContentManager")->AddComponent<Knowledge_Manager>();
  ASSERT_TRUE(World_Interactions::seams().getKnowledge);
  ASSERT_TRUE(World_Interactions::seams().updateSaveGameWithCurrentGameState);
  engine::LogCapture log;
  // The call gets as far as the hub and stops there: the error names the fact, and its state stays
  // unset.
  World_Interactions::seams().getKnowledge(*player->knowsAboutNadia);
  EXPECT_FALSE(player->knowsAboutNadia->state);
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"GetKnowledge(knowsAboutNadia) ERROR: the hub has no Knowledge_Interactions!"});
}

}  // namespace
}  // namespace knowledgetest
