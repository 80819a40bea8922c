/*
 * Builds the sample save, the key pair and the framed bytes that the save tests share, and
 * compares two saves member by member. Framed and Body are opposites: one puts the two version
 * bytes in front of a JSON text, the other cuts them off. The key pair lives in static members of
 * ToolsSaveGame, so tests that encrypt derive from KeyedTest, which sets it before and clears it
 * after the test body.
 */
#pragma once
// Records and key material shared by the save tests.
#include <gtest/gtest.h>

#include <string>

#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"
#include "engine/data/Bytes.h"

namespace savetest {

// Sets a key pair for the test and clears it afterwards.
class KeyedTest : public ::testing::Test {
 protected:
  // A test that needs another pair calls UseKey again in its body; the next test still starts from
  // this one.
  void SetUp() override { UseKey("evening-thunderstorm-k7q2", 0); }
  // Runs after a failed assertion too, so a key changed by one test does not leak into the next.
  void TearDown() override {
    ToolsSaveGame::secretKey.clear();
    ToolsSaveGame::salt.clear();
  }
  static void UseKey(const std::string& passPhrase, std::uint8_t saltStart) {
    ToolsSaveGame::secretKey = passPhrase;
    // The loop below appends, so without this a second call would leave a 64-byte salt.
    ToolsSaveGame::salt.clear();
    // Gives 32 consecutive byte values: a start of 0 yields 0 to 31, a start of 1 yields 1 to 32,
    // so moving the start by one changes every byte.
    for (std::uint8_t i = 0; i < 32; ++i) ToolsSaveGame::salt.push_back(static_cast<std::uint8_t>(saltStart + i));
  }
};

// A play-through far along: every list filled, every flag and counter off its default.
inline NewSaveGameFile LateGameSave(int facts = 40, int dialogs = 30) {
  // Filled from constants and loop indexes only, so equal arguments give equal saves.
  NewSaveGameFile save;
  save.saveGameUniqueID = "player_20240215_2107";
  save.buildDescription = "r1234.2024-02-15";
  save.currentDay = "FRIDAY, 3RD";
  save.gotInsideApartment = true;
  save.loadingApartmentAlone = true;
  save.backToReality = true;
  // The four numbers differ from one another, so two members swapped on the way through the file
  // would show.
  save.lastLoopFlower = {true, 2, 1, 3, 4};
  // 12345.625 is exact in binary and 0.1 is not, so the pair covers both kinds of float.
  save.totalActorLoopTime = 12345.625f;
  save.totalPlayerLoopTime = 0.1f;
  save.musicStingsTracker = {
      {MusicStingEvent::Cop_Interrogates_Set, MusicStingEvent::Cop_Interrogates_03, 4, true},
      {MusicStingEvent::Wife_SaysHi_Set, MusicStingEvent::Wife_SaysHi_02, 2, false},
  };
  for (int i = 0; i < facts; ++i) {
    // The periods 5, 2 and 7 keep the flags and loops from moving in step. Fact 10 gets true here,
    // state true, total 30, triggerLoop 3 and triggerLog "000-123".
    ActorKnowledge fact("fact_" + std::to_string(i), i % 5 == 0);
    fact.state = i % 2 == 0;
    fact.actorParent = Manager::Actors::Player;
    // The remainder keeps the cast inside the enum however many facts are asked for.
    fact.restartKnowledgeType = static_cast<KnowledgeType>(i % KnowledgeTypes::count);
    fact.total = i * 3;
    fact.triggerLoop = i % 7;
    fact.triggerTime = 0.37f * static_cast<float>(i);
    fact.triggerLog = "00" + std::to_string(i % 10) + "-123";
    fact.frameDuration = 1.5f;
    save.playerKnowledgeList.push_back(fact);
  }
  // emplace_back returns the stored element, so the assignment reaches the list and not a copy.
  save.playerTrophyList.emplace_back(KnowledgeType::Trophy, "trophyRedeemedAll", 0).state = true;
  save.playerTrophyList.emplace_back(KnowledgeType::Trophy, "trophyKilledEveryone", 7).triggerLog = "012-599";
  for (int i = 0; i < dialogs; ++i) {
    actorDialogStatus status("dialog_" + std::to_string(i), i % 3 == 0);
    status.defaultScriptGroupTotal = i;
    // Gives i % 4 entries: dialog 6 holds 6 and 7, dialog 4 holds none, so empty inner lists are
    // covered too.
    for (int g = 0; g < i % 4; ++g) status.actorKnowledgeScriptGroupsTotals.push_back(g + i);
    save.allDialogsStatusList.push_back(status);
  }
  save.allScriptStatusList = {actorScriptStatus("tellAboutDayRestart"), actorScriptStatus("miraConfession")};
  // 0 and 203 are the outer IDs the reader tests accept; 204 and -3 are skipped there.
  save.contactListID = {TextLineID{0}, TextLineID{150}, TextLineID{203}};
  save.version1Data.lastActiveActivity = 3;
  return save;
}

inline void ExpectSameKnowledge(const std::vector<ActorKnowledge>& a, const std::vector<ActorKnowledge>& b) {
  // Stops this function before b is indexed past its end. It returns only from here, so a caller
  // goes on with its own checks.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].name);
    EXPECT_EQ(a[i].name, b[i].name);
    EXPECT_EQ(a[i].state, b[i].state);
    EXPECT_EQ(a[i].actorParent, b[i].actorParent);
    EXPECT_EQ(a[i].resetState, b[i].resetState);
    EXPECT_EQ(a[i].restartKnowledgeType, b[i].restartKnowledgeType);
    EXPECT_EQ(a[i].total, b[i].total);
    EXPECT_EQ(a[i].triggerLoop, b[i].triggerLoop);
    EXPECT_EQ(a[i].triggerTime, b[i].triggerTime);
    EXPECT_EQ(a[i].triggerLog, b[i].triggerLog);
    // frameCamera is left out because it is not stored. A new stored member has to be added to
    // these comparisons, or its loss goes unnoticed.
    EXPECT_EQ(a[i].frameDuration, b[i].frameDuration);
  }
}

inline void ExpectSameSaveGame(const NewSaveGameFile& a, const NewSaveGameFile& b) {
  EXPECT_EQ(a.saveGameUniqueID, b.saveGameUniqueID);
  EXPECT_EQ(a.buildDescription, b.buildDescription);
  EXPECT_EQ(a.currentDay, b.currentDay);
  EXPECT_EQ(a.gotInsideApartment, b.gotInsideApartment);
  EXPECT_EQ(a.loadingApartmentAlone, b.loadingApartmentAlone);
  EXPECT_EQ(a.backToReality, b.backToReality);
  EXPECT_EQ(a.lastLoopFlower.isValid, b.lastLoopFlower.isValid);
  EXPECT_EQ(a.lastLoopFlower.plantState, b.lastLoopFlower.plantState);
  EXPECT_EQ(a.lastLoopFlower.flowerState, b.lastLoopFlower.flowerState);
  EXPECT_EQ(a.lastLoopFlower.waterLevel, b.lastLoopFlower.waterLevel);
  EXPECT_EQ(a.lastLoopFlower.loopsWithoutWater, b.lastLoopFlower.loopsWithoutWater);
  // Float members are compared exactly, so the decimal text must carry enough digits to restore
  // the same value.
  EXPECT_EQ(a.totalActorLoopTime, b.totalActorLoopTime);
  EXPECT_EQ(a.totalPlayerLoopTime, b.totalPlayerLoopTime);
  ASSERT_EQ(a.musicStingsTracker.size(), b.musicStingsTracker.size());
  for (std::size_t i = 0; i < a.musicStingsTracker.size(); ++i) {
    EXPECT_EQ(a.musicStingsTracker[i].stingEventSet, b.musicStingsTracker[i].stingEventSet);
    EXPECT_EQ(a.musicStingsTracker[i].activeStingEvent, b.musicStingsTracker[i].activeStingEvent);
    EXPECT_EQ(a.musicStingsTracker[i].total, b.musicStingsTracker[i].total);
    EXPECT_EQ(a.musicStingsTracker[i].reachedLastEvent, b.musicStingsTracker[i].reachedLastEvent);
  }
  ExpectSameKnowledge(a.playerKnowledgeList, b.playerKnowledgeList);
  ExpectSameKnowledge(a.playerTrophyList, b.playerTrophyList);
  ASSERT_EQ(a.allDialogsStatusList.size(), b.allDialogsStatusList.size());
  for (std::size_t i = 0; i < a.allDialogsStatusList.size(); ++i) {
    EXPECT_EQ(a.allDialogsStatusList[i].dialogName, b.allDialogsStatusList[i].dialogName);
    EXPECT_EQ(a.allDialogsStatusList[i].neverAvailable, b.allDialogsStatusList[i].neverAvailable);
    EXPECT_EQ(a.allDialogsStatusList[i].defaultScriptGroupTotal, b.allDialogsStatusList[i].defaultScriptGroupTotal);
    EXPECT_EQ(a.allDialogsStatusList[i].actorKnowledgeScriptGroupsTotals,
              b.allDialogsStatusList[i].actorKnowledgeScriptGroupsTotals);
  }
  ASSERT_EQ(a.allScriptStatusList.size(), b.allScriptStatusList.size());
  for (std::size_t i = 0; i < a.allScriptStatusList.size(); ++i)
    EXPECT_EQ(a.allScriptStatusList[i].scriptName, b.allScriptStatusList[i].scriptName);
  EXPECT_EQ(a.contactListID, b.contactListID);
  EXPECT_EQ(a.version1Data.lastActiveActivity, b.version1Data.lastActiveActivity);
}

// Version 1 framing around a JSON text.
inline engine::Bytes Framed(const std::string& json, std::uint16_t version = 1) {
  // Low byte first: version 1 gives 01 00, and 0x0100 gives 00 01.
  engine::Bytes bytes = {static_cast<std::uint8_t>(version & 0xff), static_cast<std::uint8_t>(version >> 8)};
  bytes.insert(bytes.end(), json.begin(), json.end());
  return bytes;
}

// Needs at least the two version bytes; on fewer, begin() + 2 would lie past the end. For an
// encrypted record the result is the IV followed by the cipher text.
inline std::string Body(const engine::Bytes& stored) { return std::string(stored.begin() + 2, stored.end()); }

}  // namespace savetest
