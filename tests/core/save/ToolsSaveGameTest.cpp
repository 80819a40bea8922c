/*
 * Pins the stored form of saves and preferences: a two-byte version, then a JSON body that is
 * either plain or an IV with cipher text. Records go out through the Serialize calls of
 * ToolsSaveGame and come back through the Deserialize calls, while a LogCapture shows which stage
 * complained. Damage to the frame or body makes the whole record unreadable, whereas a bad value
 * inside valid JSON costs only its field or entry. The encrypted cases depend on the static key
 * pair that KeyedTest sets, so the order of writing, changing the key and reading matters in them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"
#include "core/save/SaveTestRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Crypto.h"
#include "engine/device/SystemInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"

namespace {

using savetest::Body;
using savetest::Framed;
using savetest::KeyedTest;
using savetest::LateGameSave;

// Adds only a suite name; the key pair comes from the base class, so encrypted calls work from the
// first line of a test.
class SaveFraming : public KeyedTest {};

engine::Bytes Stored(bool prefs, bool encrypt) {
  // Both records are serialized from fixed contents, so a difference between two plain results can
  // come only from the serializer.
  std::optional<engine::Bytes> bytes = prefs ? ToolsSaveGame::SerializePrefs(GamePrefs(), encrypt)
                                             : ToolsSaveGame::SerializeSaveGame(LateGameSave(), encrypt);
  // EXPECT is used because ASSERT cannot be used in a function that returns a value. The empty
  // fallback below then avoids dereferencing a missing result.
  EXPECT_TRUE(bytes);
  return bytes.value_or(engine::Bytes());
}

TEST_F(SaveFraming, EveryStoredRecordStartsWithVersionOneLittleEndian) {
  for (bool prefs : {false, true}) {
    for (bool encrypt : {false, true}) {
      SCOPED_TRACE(std::string(prefs ? "prefs" : "save game") + (encrypt ? ", encrypted" : ", plain"));
      engine::Bytes bytes = Stored(prefs, encrypt);
      // Guards the two indexed reads below and the cut made by Body when serialization gave
      // nothing.
      ASSERT_GE(bytes.size(), 2u);
      EXPECT_EQ(bytes[0], 0x01);
      EXPECT_EQ(bytes[1], 0x00);
      if (encrypt) {
        // IV, then whole cipher blocks; none of the record's text shows through
        // (a first byte of '{' alone proves nothing: the IV is random).
        EXPECT_EQ((bytes.size() - 2 - 16) % 16, 0u);
        // The search is for a key that the plain form of the same record contains, so a match
        // would mean that text was left unencrypted.
        const std::string body = Body(bytes);
        EXPECT_EQ(body.find(prefs ? "\"qualityLevel\"" : "\"saveGameUniqueID\""), std::string::npos);
      } else {
        EXPECT_EQ(Body(bytes).front(), '{');
      }
    }
  }
}

TEST_F(SaveFraming, PlainBodyIsCompactJsonByFieldNameInDeclarationOrder) {
  GamePrefs prefs;
  prefs.screenResolution = ScreenResolution(1920, 1080, 60);
  prefs.volume = 0.5f;
  // The whole text is compared, so renaming, moving or adding a member fails here. Enums are plain
  // numbers, whole floats keep a ".0", and a resolution is an object once it is set.
  EXPECT_EQ(Body(*ToolsSaveGame::SerializePrefs(prefs, false)),
            R"({"firstPersonCamera":false,"qualityLevel":-1,"fullscreenMode":0,"musicEnabled":false,)"
            R"("enableVoiceActing":false,"enableSubtitles":false,"enableBlood":false,)"
            R"("screenResolution":{"width":1920,"height":1080,"refreshRate":60},"selectedLanguage":0,)"
            R"("highDef":false,"cursorSensitivity":0.0,"vibration":false,"volume":0.5,"brightness":0.0,)"
            R"("antiAliasing":false,"hasShownLowFpsPopup":false})");

  // One fact and one ID in an otherwise empty save show the form of list entries: a fact is
  // written with all its members, including those the constructor filled such as "000-000", and an
  // ID is a bare 7.
  NewSaveGameFile save;
  save.playerKnowledgeList.emplace_back("knowsAboutRestart");
  save.contactListID = {TextLineID{7}};
  EXPECT_EQ(Body(*ToolsSaveGame::SerializeSaveGame(save, false)),
            R"({"saveGameUniqueID":"","buildDescription":"","currentDay":"","gotInsideApartment":false,)"
            R"("loadingApartmentAlone":false,"backToReality":false,"lastLoopFlower":{"isValid":false,)"
            R"("plantState":0,"flowerState":0,"waterLevel":0,"loopsWithoutWater":0},"totalActorLoopTime":0.0,)"
            R"("totalPlayerLoopTime":0.0,"musicStingsTracker":[],"playerKnowledgeList":[{"name":"knowsAboutRestart",)"
            R"("state":false,"actorParent":0,"resetState":false,"restartKnowledgeType":0,"total":0,"triggerLoop":0,)"
            R"("triggerTime":0.0,"triggerLog":"000-000","frameDuration":0.0}],"playerTrophyList":[],)"
            R"("allDialogsStatusList":[],"allScriptStatusList":[],"contactListID":[7],)"
            R"("version1Data":{"lastActiveActivity":0}})");
}

TEST_F(SaveFraming, LateGameSaveSurvivesFieldForFieldPlainAndEncrypted) {
  // One original serves both passes, so the plain and the encrypted route are held to the same
  // values.
  const NewSaveGameFile original = LateGameSave();
  for (bool encrypt : {false, true}) {
    SCOPED_TRACE(encrypt ? "encrypted" : "plain");
    engine::LogCapture log;
    std::optional<engine::Bytes> bytes = ToolsSaveGame::SerializeSaveGame(original, encrypt);
    ASSERT_TRUE(bytes);
    ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(*bytes, encrypt);
    ASSERT_TRUE(read) << read.error;
    savetest::ExpectSameSaveGame(original, *read.record);
    // A record written by this code must read back without even a warning.
    EXPECT_TRUE(log.Entries().empty());
  }
}

TEST_F(SaveFraming, PreferencesSurviveFieldForField) {
  GamePrefs prefs;
  prefs.firstPersonCamera = true;
  prefs.qualityLevel = 2;
  prefs.fullscreenMode = FullScreenMode::Windowed;
  // A fresh record has these flags off, so reading true back proves they were stored and not
  // merely defaulted.
  prefs.musicEnabled = prefs.enableVoiceActing = prefs.enableSubtitles = prefs.enableBlood = true;
  prefs.screenResolution = ScreenResolution(2560, 1440, 144);
  prefs.selectedLanguage = AvailableLanguages{15};
  prefs.highDef = prefs.vibration = prefs.antiAliasing = prefs.hasShownLowFpsPopup = true;
  // 0.3, 0.7 and 0.9 have no exact binary form, so the exact comparisons below also test the
  // digits that are written.
  prefs.cursorSensitivity = 0.3f;
  prefs.volume = 0.7f;
  prefs.brightness = 0.9f;
  for (bool encrypt : {false, true}) {
    SCOPED_TRACE(encrypt ? "encrypted" : "plain");
    // The same flag goes to both calls. It is the caller who knows whether a body is encrypted;
    // the frame only holds the version.
    ToolsSaveGame::ReadResult<GamePrefs> read =
        ToolsSaveGame::DeserializeGamePrefs(*ToolsSaveGame::SerializePrefs(prefs, encrypt), encrypt);
    ASSERT_TRUE(read) << read.error;
    const GamePrefs& p = *read.record;
    EXPECT_TRUE(p.firstPersonCamera);
    EXPECT_EQ(p.qualityLevel, 2);
    EXPECT_EQ(p.fullscreenMode, FullScreenMode::Windowed);
    EXPECT_TRUE(p.musicEnabled && p.enableVoiceActing && p.enableSubtitles && p.enableBlood);
    EXPECT_EQ(p.screenResolution, ScreenResolution(2560, 1440, 144));
    EXPECT_EQ(p.selectedLanguage, AvailableLanguages{15});
    EXPECT_TRUE(p.highDef && p.vibration && p.antiAliasing && p.hasShownLowFpsPopup);
    EXPECT_EQ(p.cursorSensitivity, 0.3f);
    EXPECT_EQ(p.volume, 0.7f);
    EXPECT_EQ(p.brightness, 0.9f);
  }
  // An empty record's resolution is none, stored as null, and reads back as none.
  ToolsSaveGame::ReadResult<GamePrefs> empty =
      ToolsSaveGame::DeserializeGamePrefs(*ToolsSaveGame::SerializePrefs(GamePrefs(), false), false);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty.record->screenResolution);
  EXPECT_EQ(empty.record->qualityLevel, -1);
}

TEST_F(SaveFraming, TwoEncryptionsDifferAndBothDecryptToTheSameJson) {
  // Both encryptions take the same save under the same key, so a difference between the results
  // comes from the random IV.
  const NewSaveGameFile save = LateGameSave();
  const engine::Bytes first = *ToolsSaveGame::SerializeSaveGame(save, true);
  const engine::Bytes second = *ToolsSaveGame::SerializeSaveGame(save, true);
  EXPECT_NE(first, second);
  // Bytes 2 to 17 are the 16-byte IV, directly after the version. Comparing them separately shows
  // that the IV itself changes.
  EXPECT_NE(engine::Bytes(first.begin() + 2, first.begin() + 18), engine::Bytes(second.begin() + 2, second.begin() + 18));

  // The key is PBKDF2-HMAC-SHA1 over the pass phrase and salt, 1000 iterations.
  const engine::Bytes key = engine::Crypto::Pbkdf2HmacSha1(ToolsSaveGame::secretKey, ToolsSaveGame::salt, 1000, 32);
  // The plain body is the yardstick: decrypting must give exactly this text, so encryption is a
  // layer around the same JSON.
  const std::string plain = Body(*ToolsSaveGame::SerializeSaveGame(save, false));
  for (const engine::Bytes* stored : {&first, &second}) {
    // Only the version is cut off; AesDecrypt receives the IV and cipher text in one piece.
    // Decrypting here with a separately derived key ties the file format to these parameters, so
    // changing the iteration count or key length would fail the test.
    std::optional<engine::Bytes> decrypted =
        engine::Crypto::AesDecrypt(key, engine::ByteView(*stored).subspan(2));
    ASSERT_TRUE(decrypted);
    EXPECT_EQ(engine::ToString(*decrypted), plain);
  }
}

TEST_F(SaveFraming, VersionZeroReadsAsOneAndNewerVersionsAreUnreadable) {
  const std::string json = Body(*ToolsSaveGame::SerializeSaveGame(LateGameSave(), false));
  const std::string prefsJson = R"({"volume":0.25})";
  struct Case {
    std::uint16_t version;
    bool readable;
  };
  // 0x0100 is stored as 00 01. A reader that swapped the bytes would take it for 1, and one that
  // looked at the first byte alone would take it for 0, so this row catches both mistakes.
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{0x0100, false}, Case{65535, false}}) {
    SCOPED_TRACE(c.version);
    // One capture spans both reads, so the expected list holds the save game's error first and the
    // preferences' error second.
    engine::LogCapture log;
    ToolsSaveGame::ReadResult<NewSaveGameFile> save = ToolsSaveGame::DeserializeSaveGame(Framed(json, c.version), false);
    ToolsSaveGame::ReadResult<GamePrefs> prefs =
        ToolsSaveGame::DeserializeGamePrefs(Framed(prefsJson, c.version), false);
    EXPECT_EQ(bool(save), c.readable);
    EXPECT_EQ(bool(prefs), c.readable);
    if (c.readable) {
      EXPECT_EQ(save.record->totalActorLoopTime, 12345.625f);
      EXPECT_EQ(prefs.record->volume, 0.25f);
      EXPECT_TRUE(log.Entries().empty());
    } else {
      const std::string number = std::to_string(c.version);
      // The heading names the record's own function because the version is checked before the
      // shared body step, whose errors begin with DeserializeData.
      EXPECT_EQ(log.Errors(), (std::vector<std::string>{"DeserializeSaveGame(ERROR)\nUnsupported version " + number,
                                                        "DeserializeGamePrefs(ERROR)\nUnsupported version " + number}));
      // The caller receives the same text that was logged.
      EXPECT_EQ(save.error, "DeserializeSaveGame(ERROR)\nUnsupported version " + number);
    }
  }
}

TEST_F(SaveFraming, BodyReadWithTheWrongEncryptionFlagFailsAsDeserializeDataError) {
  for (bool prefs : {false, true}) {
    for (bool writtenEncrypted : {false, true}) {
      SCOPED_TRACE(std::string(prefs ? "prefs" : "save game") + (writtenEncrypted ? " written encrypted" : " written plain"));
      const engine::Bytes bytes = Stored(prefs, writtenEncrypted);
      // Opened after the record is written, so the count below covers the read alone.
      engine::LogCapture log;
      // The flag is inverted on purpose: plain JSON is handed to the decryption, and cipher text
      // to the JSON reader. Both must end in one error of the shared body step.
      const bool unreadable = prefs ? ToolsSaveGame::DeserializeGamePrefs(bytes, !writtenEncrypted).unreadable()
                                    : ToolsSaveGame::DeserializeSaveGame(bytes, !writtenEncrypted).unreadable();
      EXPECT_TRUE(unreadable);
      ASSERT_EQ(log.Errors().size(), 1u);
      EXPECT_EQ(log.Errors()[0].rfind("DeserializeData(ERROR)\n", 0), 0u) << log.Errors()[0];
    }
  }
}

TEST_F(SaveFraming, DamagedOrForeignBytesAreUnreadableNotAbsent) {
  const engine::Bytes good = *ToolsSaveGame::SerializeSaveGame(LateGameSave(), true);
  // One byte less leaves the cipher text at a length that is not a multiple of 16.
  engine::Bytes truncated(good.begin(), good.end() - 1);
  engine::Bytes badLastBlock = good;
  // XOR with a value other than zero always changes the byte, while the length stays a whole
  // number of blocks.
  badLastBlock.back() ^= 0x5a;
  // Sixteen bytes less still leaves whole blocks, so a length check alone cannot find this damage.
  engine::Bytes wholeBlockShort(good.begin(), good.end() - 16);
  struct Case {
    const char* what;
    engine::Bytes bytes;
    bool encrypted;
    const char* heading;
  };
  // Under two bytes there is no version, so the heading is that of the record's function. With a
  // version present, the failure moves to the body step, even when the body is empty. The "IV
  // only" row takes 18 bytes, which are 2 of version and 16 of IV, with no cipher block after
  // them.
  const std::vector<Case> cases = {
      {"empty", {}, false, "DeserializeSaveGame(ERROR)\n"},
      {"one byte", {0x01}, false, "DeserializeSaveGame(ERROR)\n"},
      {"version only", {0x01, 0x00}, false, "DeserializeData(ERROR)\n"},
      {"bad JSON", Framed(R"({"gotInsideApartment":true,)"), false, "DeserializeData(ERROR)\n"},
      {"JSON that is no record", Framed("[1,2,3]"), false, "DeserializeData(ERROR)\n"},
      {"truncated cipher text", truncated, true, "DeserializeData(ERROR)\n"},
      {"cipher text a block short", wholeBlockShort, true, "DeserializeData(ERROR)\n"},
      {"damaged final block", badLastBlock, true, "DeserializeData(ERROR)\n"},
      {"IV only", engine::Bytes(good.begin(), good.begin() + 18), true, "DeserializeData(ERROR)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(c.bytes, c.encrypted);
    // unreadable() lets a caller tell damaged data from data that is not there, so a damaged save
    // need not be taken for a new game.
    EXPECT_TRUE(read.unreadable());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind(c.heading, 0), 0u) << log.Errors()[0];
    EXPECT_EQ(read.error, log.Errors()[0]);
  }
}

TEST_F(SaveFraming, DataWrittenUnderOneKeyPairReadsBackOnlyUnderTheSamePair) {
  // Written before the loop, while the pair from SetUp is still in place; that is the pair the
  // first row repeats.
  const engine::Bytes stored = *ToolsSaveGame::SerializeSaveGame(LateGameSave(), true);
  struct Case {
    const char* what;
    std::string passPhrase;
    std::uint8_t saltStart;
    bool readable;
  };
  // Each failing row changes one half of the pair and keeps the other, so the pass phrase and the
  // salt are each shown to matter.
  for (const Case& c : {Case{"same pair", "evening-thunderstorm-k7q2", 0, true},
                        Case{"other pass phrase", "evening-thunderstorm-k7q3", 0, false},
                        Case{"other salt", "evening-thunderstorm-k7q2", 1, false}}) {
    SCOPED_TRACE(c.what);
    // Replaces the static pair for this row. The last one stays set after the loop, and TearDown
    // clears it.
    UseKey(c.passPhrase, c.saltStart);
    engine::LogCapture log;
    EXPECT_EQ(bool(ToolsSaveGame::DeserializeSaveGame(stored, true)), c.readable);
    EXPECT_EQ(log.HasErrors(), !c.readable);
  }
}

TEST_F(SaveFraming, WithoutKeyMaterialEncryptedWritesAndReadsFail) {
  // Has to come before the key is cleared, because the read below needs bytes that were properly
  // encrypted.
  const engine::Bytes stored = *ToolsSaveGame::SerializeSaveGame(LateGameSave(), true);
  // The salt stays in place, so a missing pass phrase alone must be enough to stop both
  // directions.
  ToolsSaveGame::secretKey.clear();
  engine::LogCapture log;
  std::string error;
  // A failed write returns no bytes and puts its message in the out parameter, and the first
  // logged error must be the same text.
  EXPECT_FALSE(ToolsSaveGame::SerializeSaveGame(LateGameSave(), true, &error));
  EXPECT_EQ(error.rfind("SerializeData(ERROR)\n", 0), 0u) << error;
  EXPECT_TRUE(ToolsSaveGame::DeserializeSaveGame(stored, true).unreadable());
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[0], error);
  EXPECT_EQ(log.Errors()[1].rfind("DeserializeData(ERROR)\n", 0), 0u);
  // Plain records need no key.
  EXPECT_TRUE(ToolsSaveGame::SerializeSaveGame(LateGameSave(), false));
}

TEST_F(SaveFraming, ReadingFillsTheEmptyRecordKeyByKey) {
  engine::LogCapture log;
  // No lists at all, an unknown key, a byte-order mark in front.
  ToolsSaveGame::ReadResult<NewSaveGameFile> save = ToolsSaveGame::DeserializeSaveGame(
      Framed("\xEF\xBB\xBF" R"({"gotInsideApartment":true,"someLaterField":{"x":[1,2]},"currentDay":"MONDAY, 1ST"})"),
      false);
  ASSERT_TRUE(save) << save.error;
  EXPECT_TRUE(save.record->gotInsideApartment);
  EXPECT_EQ(save.record->currentDay, "MONDAY, 1ST");
  EXPECT_TRUE(save.record->playerKnowledgeList.empty());
  EXPECT_TRUE(save.record->musicStingsTracker.empty());
  EXPECT_TRUE(save.record->contactListID.empty());
  EXPECT_FALSE(save.record->lastLoopFlower.isValid);
  EXPECT_EQ(save.record->version1Data.lastActiveActivity, 0);

  ToolsSaveGame::ReadResult<GamePrefs> prefs =
      ToolsSaveGame::DeserializeGamePrefs(Framed(R"({"volume":1,"unknown":true})"), false);
  ASSERT_TRUE(prefs);
  // The text holds the integer 1, which a float field takes without a warning.
  EXPECT_EQ(prefs.record->volume, 1.0f);
  EXPECT_EQ(prefs.record->qualityLevel, -1);  // absent: the empty record's value
  // Absent and unknown keys are normal for records of another build, so neither leaves a log
  // entry.
  EXPECT_TRUE(log.Entries().empty());

  // A fact missing keys keeps its constructor values.
  ToolsSaveGame::ReadResult<NewSaveGameFile> facts =
      ToolsSaveGame::DeserializeSaveGame(Framed(R"({"playerKnowledgeList":[{"name":"heardAboutCop","total":2}]})"), false);
  ASSERT_TRUE(facts);
  ASSERT_EQ(facts.record->playerKnowledgeList.size(), 1u);
  EXPECT_EQ(facts.record->playerKnowledgeList[0].triggerLog, "000-000");
  EXPECT_EQ(facts.record->playerKnowledgeList[0].total, 2);
}

TEST_F(SaveFraming, StoredNumbersThatNameNoMemberAreSkippedWithAWarning) {
  engine::LogCapture log;
  // Each list mixes good and bad numbers. 12 and 1 name members; 24, 99 and -1 do not and fall
  // back to None. Of the IDs, 204 and -3 drop out. Of the trackers, those with the sets 6 and 99
  // are dropped, while set 35 stays although its active number 77 is unknown.
  ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(
      Framed(R"({"playerKnowledgeList":[)"
             R"({"name":"restartShotByCop","restartKnowledgeType":12,"actorParent":1},)"
             R"({"name":"fromNewerBuild","restartKnowledgeType":24,"actorParent":99,"total":5},)"
             R"({"name":"negative","restartKnowledgeType":-1}],)"
             R"("contactListID":[0,203,204,-3,12],)"
             R"("musicStingsTracker":[)"
             R"({"stingEventSet":22,"activeStingEvent":24,"total":2},)"
             R"({"stingEventSet":6,"activeStingEvent":6,"total":1},)"
             R"({"stingEventSet":99,"activeStingEvent":1,"total":1},)"
             R"({"stingEventSet":35,"activeStingEvent":77,"total":1}]})"),
      false);
  ASSERT_TRUE(read) << read.error;
  const NewSaveGameFile& s = *read.record;
  ASSERT_EQ(s.playerKnowledgeList.size(), 3u);
  EXPECT_EQ(s.playerKnowledgeList[0].restartKnowledgeType, KnowledgeType::RestartShotByCop);
  EXPECT_EQ(s.playerKnowledgeList[0].actorParent, Manager::Actors::Player);
  EXPECT_EQ(s.playerKnowledgeList[1].restartKnowledgeType, KnowledgeType::None);
  EXPECT_EQ(s.playerKnowledgeList[1].actorParent, Manager::Actors::None);
  // Read after the two rejected members of the same fact, so an unknown enum number does not end
  // the reading of its entry.
  EXPECT_EQ(s.playerKnowledgeList[1].total, 5);
  EXPECT_EQ(s.playerKnowledgeList[2].restartKnowledgeType, KnowledgeType::None);
  // The accepted IDs close up and keep their order; no placeholder is left for 204 or -3.
  EXPECT_EQ(s.contactListID, (std::vector<TextLineID>{TextLineID{0}, TextLineID{203}, TextLineID{12}}));
  // A tracker is kept only for a sting set; an unknown active member is none.
  ASSERT_EQ(s.musicStingsTracker.size(), 2u);
  EXPECT_EQ(s.musicStingsTracker[0].stingEventSet, MusicStingEvent::Cop_Interrogates_Set);
  EXPECT_EQ(s.musicStingsTracker[0].activeStingEvent, MusicStingEvent::Cop_Interrogates_02);
  EXPECT_EQ(s.musicStingsTracker[1].stingEventSet, MusicStingEvent::Wife_SaysHi_Set);
  EXPECT_EQ(s.musicStingsTracker[1].activeStingEvent, MusicStingEvent::None);

  // An unknown number is a warning and not an error, unlike a value of the wrong JSON kind.
  EXPECT_FALSE(log.HasErrors());
  const std::vector<std::string> warnings = log.Warnings();
  EXPECT_EQ(warnings.size(), 9u);
  for (const std::string& w : warnings) EXPECT_EQ(w.rfind("DeserializeData(WARNING)\n", 0), 0u) << w;
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ActorKnowledge.restartKnowledgeType of fromNewerBuild: 24"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ActorKnowledge.actorParent of fromNewerBuild: 99"));
  // The index is the position in the stored list, where 204 is the third entry.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NewSaveGameFile.contactListID[2]: 204"));
}

TEST_F(SaveFraming, AnEntryOfTheWrongKindCostsOnlyItself) {
  engine::LogCapture log;
  // The bad values sit at three levels: a number where a fact belongs, a text in a bool member,
  // and a text in place of a whole list.
  ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(
      Framed(R"({"playerKnowledgeList":[{"name":"a"},17,{"name":"b","state":"yes"}],)"
             R"("allScriptStatusList":"broken","contactListID":[1,"two",3]})"),
      false);
  ASSERT_TRUE(read) << read.error;
  // The 17 leaves no empty fact behind, so "b" moves up to index 1. Its unusable state keeps the
  // constructor's false while its name is still read.
  ASSERT_EQ(read.record->playerKnowledgeList.size(), 2u);
  EXPECT_EQ(read.record->playerKnowledgeList[1].name, "b");
  EXPECT_FALSE(read.record->playerKnowledgeList[1].state);
  EXPECT_TRUE(read.record->allScriptStatusList.empty());
  EXPECT_EQ(read.record->contactListID, (std::vector<TextLineID>{TextLineID{1}, TextLineID{3}}));
  // One error for each bad value: 17, "yes", "broken" and "two".
  EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(SaveFraming, TheCameraReferenceOfAFactIsNeverStored) {
  // Declared before the save, so it is destroyed after it and the fact's camera reference never
  // outlives the engine.
  engine::Runtime runtime;
  engine::Camera* camera = engine::GameObject::Create("Frame Camera")->AddComponent<engine::Camera>();
  NewSaveGameFile save;
  // The reference points into the vector's storage and stays valid only while nothing more is
  // appended.
  ActorKnowledge& fact = save.playerKnowledgeList.emplace_back("analysePocketWatch");
  fact.frameCamera = camera;
  fact.frameDuration = 2.5f;
  const engine::Bytes stored = *ToolsSaveGame::SerializeSaveGame(save, false);
  // The key itself must be missing; a null entry would fail here.
  EXPECT_EQ(Body(stored).find("frameCamera"), std::string::npos);
  ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(stored, false);
  ASSERT_TRUE(read);
  // The reference comes back empty, while the duration next to it survives.
  EXPECT_FALSE(read.record->playerKnowledgeList[0].frameCamera);
  EXPECT_EQ(read.record->playerKnowledgeList[0].frameDuration, 2.5f);
}

TEST_F(SaveFraming, TextThatIsNoUtf8IsStoredWithReplacementsRatherThanLost) {
  NewSaveGameFile save = LateGameSave();
  // The byte 0xff cannot occur in UTF-8. It is written as U+FFFD, the three bytes EF BF BD
  // expected below, and the text around it stays.
  save.currentDay = "FRIDAY\xff, 3RD";
  std::optional<engine::Bytes> stored = ToolsSaveGame::SerializeSaveGame(save, false);
  ASSERT_TRUE(stored);
  ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(*stored, false);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.record->currentDay, "FRIDAY\xEF\xBF\xBD, 3RD");
  // One bad byte must not cut off the lists that are written after currentDay.
  EXPECT_EQ(read.record->playerKnowledgeList.size(), save.playerKnowledgeList.size());
}

TEST(DefineNewGameUniqueID, IsTheUserNameThenTheLocalDateAndTime) {
  const std::string id = ToolsSaveGame::DefineNewGameUniqueID();
  const std::string user = engine::SystemInfo::UserName();
  // Establishes that the user name and the underscore lead the ID, so the cut in the next check
  // falls right before the underscore.
  ASSERT_EQ(id.rfind(user + "_", 0), 0u) << id;
  // Only the part after the user name is matched, so special characters in a name cannot disturb
  // the pattern. "_20240215_2107" fits: year, month and day, then hours and minutes.
  EXPECT_TRUE(std::regex_match(id.substr(user.size()), std::regex("_20[0-9]{2}(0[1-9]|1[0-2])[0-3][0-9]_([01][0-9]|2[0-3])[0-5][0-9]")))
      << id;
}

}  // namespace
