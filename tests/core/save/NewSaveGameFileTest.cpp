/*
 * Checks the states a save record can start from: default construction, a new game, and the two
 * editor starts. CreateNewGame takes the build text from the content it is given and calls that
 * content's two callbacks to fill the knowledge and trophy lists; without content it logs an error
 * and returns null. The editor methods work instead on facts already in the record, so their test
 * fills the list first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"
#include "engine/core/Log.h"

namespace {

TEST(NewSaveGameFile, EmptyRecordHoldsNothingYet) {
  NewSaveGameFile save;
  EXPECT_TRUE(save.saveGameUniqueID.empty());
  EXPECT_TRUE(save.buildDescription.empty());
  EXPECT_FALSE(save.gotInsideApartment || save.loadingApartmentAlone || save.backToReality);
  EXPECT_FALSE(save.lastLoopFlower.isValid);
  EXPECT_EQ(save.totalActorLoopTime, 0.0f);
  EXPECT_TRUE(save.musicStingsTracker.empty() && save.playerKnowledgeList.empty() && save.playerTrophyList.empty() &&
              save.allDialogsStatusList.empty() && save.allScriptStatusList.empty() && save.contactListID.empty());
  EXPECT_EQ(save.version1Data.lastActiveActivity, 0);
}

TEST(NewSaveGameFile, NewGameWithoutContentGivesNoRecordAndSaysWhy) {
  engine::LogCapture log;
  // Missing content is reported by a null result and exactly one logged error, so callers must
  // check the pointer before using it.
  EXPECT_EQ(NewSaveGameFile::CreateNewGame(nullptr, "FRIDAY, 3RD"), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "Initiating NEW SaveGameFile() but ContentManager does not exist! (If doing it from the "
                              "editor, remember to catch this exception.)"});
}

TEST(NewSaveGameFile, NewGameTakesItsFactsAndTrophiesFromThePlayersScript) {
  NewGameContent content;
  content.buildDescription = "r512.2026-12-30";
  // The callback appends to the list it is handed; the order of these calls is the order checked
  // in the finished record.
  content.BuildActorKnowledge = [](std::vector<ActorKnowledge>& list) {
    AddActorKnowledge(list, KnowledgeType::RestartDay);
    AddActorKnowledge(list, "knowsAboutRestart");
  };
  content.BuildActorTrophyList = [](std::vector<ActorKnowledge>& list) {
    AddActorKnowledge(list, KnowledgeType::Trophy, "trophyRedeemedAll", 0);
  };
  engine::LogCapture log;
  std::shared_ptr<NewSaveGameFile> save = NewSaveGameFile::CreateNewGame(&content, "MONDAY, 1ST");
  // Ends the test on null, since the lines below dereference the record.
  ASSERT_NE(save, nullptr);
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(save->buildDescription, "r512.2026-12-30");
  EXPECT_EQ(save->currentDay, "MONDAY, 1ST");
  // The identity has the new-game form (its exact text is the clock's).
  EXPECT_EQ(save->saveGameUniqueID.size(), ToolsSaveGame::DefineNewGameUniqueID().size());
  ASSERT_EQ(save->playerKnowledgeList.size(), 2u);
  EXPECT_EQ(save->playerKnowledgeList[0].name, "restartDay");
  EXPECT_EQ(save->playerKnowledgeList[1].name, "knowsAboutRestart");
  ASSERT_EQ(save->playerTrophyList.size(), 1u);
  EXPECT_EQ(save->playerTrophyList[0].restartKnowledgeType, KnowledgeType::Trophy);
  EXPECT_FALSE(save->gotInsideApartment);
  EXPECT_FALSE(save->lastLoopFlower.isValid);
  // Progress lists start empty in a new game; only the two callbacks contribute entries.
  EXPECT_TRUE(save->musicStingsTracker.empty() && save->allDialogsStatusList.empty() &&
              save->allScriptStatusList.empty() && save->contactListID.empty());
}

// Clearing applies to the four facts alike, whereas granting turns on just the fact that has
// neither a kind nor the pulse flag.
TEST(NewSaveGameFile, EditorStartsClearOrGrantTheOrdinaryFacts) {
  struct Case {
    const char* name;
    KnowledgeType kind;
    // Passed as the constructor's flag, which sets resetState.
    bool pulse;
    bool allState;  // after EditorGetAllKnowledge
  };
  const std::vector<Case> cases = {
      {"knowsAboutRestart", KnowledgeType::None, false, true},
      {"heardThunder", KnowledgeType::None, true, false},
      {"restartDay", KnowledgeType::RestartDay, false, false},
      {"restartShotByCop", KnowledgeType::RestartShotByCop, false, false},
  };
  NewSaveGameFile save;
  for (const Case& c : cases) {
    // Every fact starts switched on with used values, so a field that is not cleared stands out.
    ActorKnowledge& fact = save.playerKnowledgeList.emplace_back(c.name, c.pulse);
    fact.restartKnowledgeType = c.kind;
    fact.state = true;
    fact.total = 9;
    fact.triggerLoop = 4;
    fact.triggerTime = 123.7f;
    fact.triggerLog = "004-123";
  }
  // The copy is taken before either method runs, so both start from the same used facts.
  NewSaveGameFile all = save;
  save.EditorGetFirstDayKnowledge();
  all.EditorGetAllKnowledge();
  EXPECT_TRUE(save.gotInsideApartment);
  EXPECT_TRUE(all.gotInsideApartment);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const ActorKnowledge& first = save.playerKnowledgeList[i];
    EXPECT_FALSE(first.state);
    EXPECT_EQ(first.total, 0);
    EXPECT_EQ(first.triggerLoop, 0);
    EXPECT_EQ(first.triggerTime, 0.0f);
    EXPECT_EQ(first.triggerLog, "000-000");
    const ActorKnowledge& granted = all.playerKnowledgeList[i];
    // The pulse fact and the two restart causes end up off even though they began on, so granting
    // also switches facts off.
    EXPECT_EQ(granted.state, cases[i].allState);
    // The total becomes 1 for facts left off too: the starting 9 is replaced, neither kept nor
    // increased.
    EXPECT_EQ(granted.total, 1);
    EXPECT_EQ(granted.triggerLog, "000-000");
  }
}

}  // namespace
