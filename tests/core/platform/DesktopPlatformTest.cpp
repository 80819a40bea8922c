/*
 * Runs the desktop platform on a data directory of its own and checks what ends up on disk, in the
 * returned operations and in the log. Each operation is expected to be done on return and carries
 * its data, an exception, or both, so no frames are run. Saves go through a codec and the key from
 * DesktopSaveKey, while preferences are stored unencrypted. The failure tests damage or block
 * files and then check that the earlier bytes survive. The last tests cover where the key comes
 * from and what happens when its file cannot be read.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "PlatformTestSupport.h"
#include "core/platform/DesktopSaveKey.h"
#include "engine/data/Files.h"

namespace {

using platformtest::PlatformTest;
using platformtest::TestCodec;
using platformtest::TestDesktop;
using platformtest::TestRecord;
using Kind = Kestrune::OperationError::Kind;

// Keeps the key variables out of the environment around each test, so the key comes from the data
// directory unless a test sets them itself.
class DesktopTest : public PlatformTest {
 protected:
  void SetUp() override {
    // Cleared before the base set-up, because variables left in the developer's shell would take
    // precedence over the other key sources.
    unsetenv(DesktopSaveKey::kPassPhraseVariable);
    unsetenv(DesktopSaveKey::kSaltVariable);
    PlatformTest::SetUp();
  }
  void TearDown() override {
    PlatformTest::TearDown();
    unsetenv(DesktopSaveKey::kPassPhraseVariable);
    unsetenv(DesktopSaveKey::kSaltVariable);
  }
  // The save must exist: the optional is dereferenced without a check.
  engine::Bytes SaveBytes() const { return *engine::Files::ReadBytes(data.path() / "test.savegame"); }
  // Makes a new record per call, with a text that shows in a check that the defaults were used.
  std::shared_ptr<TestRecord> Defaults() {
    return std::make_shared<TestRecord>(TestRecord{"defaults"});
  }

  RecordCodec<TestRecord> codec = TestCodec();
};

TEST_F(DesktopTest, SaveGameAndPreferencesRoundTrip) {
  auto* platform = MakePlatform<TestDesktop>();
  // Neither the environment nor a settings file gives a key here, so the platform has made one.
  ASSERT_TRUE(platform->saveKey());
  EXPECT_EQ(platform->GetSaveGameFilePath(), (data.path() / "test.savegame").string());
  EXPECT_EQ(platform->GetGamePreferencesFilePath(), (data.path() / "settings.mng").string());
  EXPECT_EQ(platform->GetVersionControlFilePath(), (data.path() / "version.mng").string());
  EXPECT_FALSE(platform->SaveFileExistsAsync()->exists());

  engine::LogCapture log;
  auto saved = platform->SaveGameFile(TestRecord{"{\"loops\":3}"}, codec);
  ASSERT_TRUE(saved->isDone());
  EXPECT_FALSE(saved->exception());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SaveGameFile(UPDATED): " + platform->GetSaveGameFilePath()));
  EXPECT_TRUE(platform->SaveFileExistsAsync()->exists());

  // Stored as version 01 00, then IV and cipher text: the record is not readable in the file.
  const engine::Bytes stored = SaveBytes();
  // Two version bytes, a 16-byte IV and at least one 16-byte cipher block make 34 bytes; the
  // 11-byte record fits into that one block.
  ASSERT_GE(stored.size(), 2u + 16u + 16u);
  EXPECT_EQ(stored[0], 1);
  EXPECT_EQ(stored[1], 0);
  EXPECT_EQ(engine::ToString(stored).find("loops"), std::string::npos);

  auto loaded = platform->LoadGameFile(codec);
  ASSERT_TRUE(loaded->isDone());
  ASSERT_TRUE(loaded->data());
  EXPECT_EQ(loaded->data()->text, "{\"loops\":3}");
  EXPECT_FALSE(loaded->exception());

  auto prefsSaved = platform->SavePrefsFile(TestRecord{"{\"volume\":7}"}, codec);
  EXPECT_FALSE(prefsSaved->exception());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SaveGamePrefs(SUCCESS): " + platform->GetGamePreferencesFilePath()));
  // Preferences are stored in the clear.
  EXPECT_EQ(engine::ToString(*engine::Files::ReadBytes(data.path() / "settings.mng")).substr(2), "{\"volume\":7}");
  auto prefs = platform->LoadPrefsFile<TestRecord>(codec, [this] { return Defaults(); });
  ASSERT_TRUE(prefs->data());
  EXPECT_EQ(prefs->data()->text, "{\"volume\":7}");
  EXPECT_FALSE(prefs->exception());
  EXPECT_FALSE(log.HasErrors());

  // A second platform (the next run) reads the save under the same key.
  auto* next = MakePlatform<TestDesktop>();
  auto again = next->LoadGameFile(codec);
  ASSERT_TRUE(again->data());
  EXPECT_EQ(again->data()->text, "{\"loops\":3}");

  auto erased = platform->DeleteSaveGameOnDiskAsync();
  ASSERT_TRUE(erased->isDone());
  EXPECT_FALSE(erased->exception());
  EXPECT_FALSE(engine::Files::Exists(data.path() / "test.savegame"));
}

// A missing file gives no data, no exception and one warning, so a first start is not treated as a
// failure. Unreadable bytes give an Unreadable error and a copy beside the save.
TEST_F(DesktopTest, MissingSaveIsNoSaveButABrokenOneIsAnErrorAndIsKeptAside) {
  auto* platform = MakePlatform<TestDesktop>();
  {
    engine::LogCapture log;
    auto none = platform->LoadGameFile(codec);
    ASSERT_TRUE(none->isDone());
    EXPECT_EQ(none->data(), nullptr);
    EXPECT_FALSE(none->exception());
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"LoadGameFile(ERROR) No saved game found!"});
  }
  // The rows fail at different depths: the first lacks the version bytes, the second has them but
  // clear text where IV and cipher text belong, and the third has 3 bytes where the IV alone needs
  // 16. The explicit length 13 in the second row is needed because its zero byte would otherwise
  // end the string after one character.
  struct Row {
    const char* name;
    engine::Bytes bytes;
  } rows[] = {
      {"not framed", engine::ToBytes("garbage")},
      {"framed but not encrypted", engine::ToBytes(std::string("\x01\x00{\"loops\":3}", 13))},
      {"cut short", engine::Bytes{1, 0, 9, 9, 9}},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(engine::Files::WriteAtomic(data.path() / "test.savegame", r.bytes));
    // Removes the copy left by the row before, so the one found below must come from this load.
    engine::Files::Delete(data.path() / "test.savegame.corrupt");
    engine::LogCapture log;
    auto load = platform->LoadGameFile(codec);
    ASSERT_TRUE(load->isDone()) << r.name;
    EXPECT_EQ(load->data(), nullptr) << r.name;
    ASSERT_TRUE(load->exception()) << r.name;
    EXPECT_EQ(load->exception()->kind, Kind::Unreadable) << r.name;
    ASSERT_FALSE(log.Errors().empty()) << r.name;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the text after the line break is left open.
    EXPECT_EQ(log.Errors()[0].rfind("LoadSaveGameFile(ERROR) test.savegame IS INVALID!\n", 0), 0u) << log.Errors()[0];
    auto kept = engine::Files::ReadBytes(data.path() / "test.savegame.corrupt");
    ASSERT_TRUE(kept) << r.name;
    EXPECT_EQ(*kept, r.bytes) << r.name;
    // A new game saved afterwards replaces the save but not the copy.
    ASSERT_FALSE(platform->SaveGameFile(TestRecord{"new"}, codec)->exception());
    EXPECT_EQ(*engine::Files::ReadBytes(data.path() / "test.savegame.corrupt"), r.bytes) << r.name;
  }
}

// Unlike a broken save, broken preferences give both data and an exception: the caller can go on
// with defaults and still report what happened.
TEST_F(DesktopTest, PreferencesThatCannotBeReadAreReplacedByDefaultsWithTheError) {
  auto* platform = MakePlatform<TestDesktop>();
  struct Row {
    const char* name;
    std::optional<std::string> stored;  // none: no file
    Kind kind;
  } rows[] = {
      {"missing", std::nullopt, Kind::NotFound},
      {"broken", "broken", Kind::Unreadable},
  };
  for (const auto& r : rows) {
    // Both rows start without the file, since the load in the row before has written one.
    engine::Files::Delete(data.path() / "settings.mng");
    if (r.stored) {
      ASSERT_TRUE(engine::Files::WriteAtomic(data.path() / "settings.mng", *r.stored));
    }
    engine::LogCapture log;
    auto prefs = platform->LoadPrefsFile<TestRecord>(codec, [this] { return Defaults(); });
    ASSERT_TRUE(prefs->isDone()) << r.name;
    ASSERT_TRUE(prefs->data()) << r.name;
    EXPECT_EQ(prefs->data()->text, "defaults") << r.name;
    ASSERT_TRUE(prefs->exception()) << r.name;
    EXPECT_EQ(prefs->exception()->kind, r.kind) << r.name;
    ASSERT_FALSE(log.Warnings().empty()) << r.name;
    EXPECT_EQ(log.Warnings()[0].rfind("LoadGamePrefs() settings.mng IS INVALID! (creating new one)\n", 0), 0u);
    // The defaults were saved, so the next load reads them without an error.
    auto next = platform->LoadPrefsFile<TestRecord>(codec, [] { return std::make_shared<TestRecord>(); });
    ASSERT_TRUE(next->data()) << r.name;
    // The factory passed to this load gives a default-built record, so the text "defaults" can
    // only have come from the file.
    EXPECT_EQ(next->data()->text, "defaults") << r.name;
    EXPECT_FALSE(next->exception()) << r.name;
  }
}

// A save must either replace the file as a whole or leave it as it was. Both interruption points
// are tried, one during the write and one just before the rename, for saves and for preferences.
TEST_F(DesktopTest, FailedWriteIsReportedAndLeavesThePreviousFileWhole) {
  auto* platform = MakePlatform<TestDesktop>();
  ASSERT_FALSE(platform->SaveGameFile(TestRecord{"first"}, codec)->exception());
  ASSERT_FALSE(platform->SavePrefsFile(TestRecord{"prefs"}, codec)->exception());
  // Comparing the raw bytes shows that the file was not touched at all, which is stricter than
  // finding the same record in it.
  const engine::Bytes before = SaveBytes();

  for (auto stage : {engine::Files::WriteStage::AfterPartialWrite, engine::Files::WriteStage::BeforeRename}) {
    engine::LogCapture log;
    engine::Files::SetWriteInterruption(stage);
    auto save = platform->SaveGameFile(TestRecord{"second"}, codec);
    ASSERT_TRUE(save->isDone());
    ASSERT_TRUE(save->exception());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("SaveGameFile(UPDATING CURRENT) " + platform->GetSaveGameFilePath() +
                                        " - Can't access file!\n",
                                    0),
              0u);
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_EQ(platform->LoadGameFile(codec)->data()->text, "first");

    // Set again because the preferences are a second write, to be stopped at the same stage.
    engine::Files::SetWriteInterruption(stage);
    EXPECT_TRUE(platform->SavePrefsFile(TestRecord{"other"}, codec)->exception());
    // No default factory is given: the earlier preferences must still be readable, so none is
    // needed.
    EXPECT_EQ(platform->LoadPrefsFile<TestRecord>(codec, nullptr)->data()->text, "prefs");
  }

  // A serialiser that fails writes nothing and reports its error.
  RecordCodec<TestRecord> failing = codec;
  // The contract of a serialiser that fails: fill in the error text and return no bytes. The text
  // must reach the caller unchanged as the exception's message.
  failing.serialize = [](const TestRecord&, const SaveKeyMaterial*, std::string* error) -> std::optional<engine::Bytes> {
    *error = "cannot serialise";
    return std::nullopt;
  };
  auto save = platform->SaveGameFile(TestRecord{"third"}, failing);
  ASSERT_TRUE(save->exception());
  EXPECT_EQ(save->exception()->message, "cannot serialise");
  EXPECT_EQ(SaveBytes(), before);
}

TEST_F(DesktopTest, OperationsWithoutARegisteredSerialiserFailInsteadOfPretending) {
  auto* platform = MakePlatform<TestDesktop>();
  engine::LogCapture log;
  // A default-built codec has no functions set, which stands for a record type without a
  // registered serialiser.
  RecordCodec<TestRecord> none;
  auto save = platform->SaveGameFile(TestRecord{"x"}, none);
  ASSERT_TRUE(save->exception());
  EXPECT_FALSE(engine::Files::Exists(data.path() / "test.savegame"));
  ASSERT_TRUE(engine::Files::WriteAtomic(data.path() / "test.savegame", engine::ToBytes("kept")));
  auto load = platform->LoadGameFile(none);
  ASSERT_TRUE(load->exception());
  // General marks a failure of the program's set-up. Unreadable is the kind that goes with moving
  // the bytes aside, and it would blame a file nobody has tried to read.
  EXPECT_EQ(load->exception()->kind, Kind::General);
  EXPECT_FALSE(engine::Files::Exists(data.path() / "test.savegame.corrupt"));  // the file itself may be fine
}

// No codec is passed here: these calls use the ones the platform has for the game's own record
// types.
TEST_F(DesktopTest, TheGamesOwnRecordsRoundTripEncryptedAndInTheClear) {
  auto* platform = MakePlatform<TestDesktop>();
  NewSaveGameFile save;
  save.saveGameUniqueID = "dana_20240215_2107";
  save.currentDay = "15";
  save.gotInsideApartment = true;
  save.totalPlayerLoopTime = 812.5f;
  ASSERT_FALSE(platform->SaveSelectedGameFileToDiskAsync(save)->exception());
  // A part of the id is enough to search for: any trace of it would mean clear text in the save.
  EXPECT_EQ(engine::ToString(SaveBytes()).find("dana"), std::string::npos);

  auto loaded = platform->LoadDefaultSaveGameFileFromDiskAsync();
  ASSERT_TRUE(loaded->isDone());
  ASSERT_TRUE(loaded->data());
  EXPECT_EQ(loaded->data()->saveGameUniqueID, "dana_20240215_2107");
  EXPECT_EQ(loaded->data()->currentDay, "15");
  EXPECT_TRUE(loaded->data()->gotInsideApartment);
  EXPECT_FLOAT_EQ(loaded->data()->totalPlayerLoopTime, 812.5f);

  GamePrefs prefs;
  prefs.volume = 0.75f;
  prefs.qualityLevel = 2;
  ASSERT_FALSE(platform->SaveGamePrefsToDiskAsync(prefs)->exception());
  // The field name can be found in the file because preferences are not encrypted.
  EXPECT_NE(engine::ToString(*engine::Files::ReadBytes(data.path() / "settings.mng")).find("\"volume\""),
            std::string::npos);
  auto read = platform->LoadGamePrefsFromDiskAsync();
  ASSERT_TRUE(read->data());
  EXPECT_FLOAT_EQ(read->data()->volume, 0.75f);
  EXPECT_EQ(read->data()->qualityLevel, 2);

  // Damaged on disk: an error, and the bytes kept aside.
  engine::Bytes damaged = SaveBytes();
  // Flips bits in the last cipher byte. The length and the version bytes stay right, so the damage
  // has to be noticed while decrypting or parsing.
  damaged.back() ^= 0x5a;
  ASSERT_TRUE(engine::Files::WriteAtomic(data.path() / "test.savegame", damaged));
  engine::LogCapture log;
  auto broken = platform->LoadDefaultSaveGameFileFromDiskAsync();
  EXPECT_EQ(broken->data(), nullptr);
  ASSERT_TRUE(broken->exception());
  EXPECT_EQ(broken->exception()->kind, Kind::Unreadable);
  EXPECT_EQ(*engine::Files::ReadBytes(data.path() / "test.savegame.corrupt"), damaged);
}

// ---- the desktop key

std::string ModeOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return "missing";
  char text[8];
  std::snprintf(text, sizeof text, "%03o", st.st_mode & 0777);
  return text;
}

TEST_F(DesktopTest, KeyIsMadeOnceUserOnlyAndReusedAfterwards) {
  const auto file = data.path() / DesktopSaveKey::kFileName;
  auto* first = MakePlatform<TestDesktop>();
  ASSERT_TRUE(first->saveKey());
  EXPECT_EQ(ModeOf(file), "600");
  // Ten letters, nine letters and four letters or digits with two hyphens, 25 characters in all.
  EXPECT_TRUE(std::regex_match(first->saveKey()->passPhrase, std::regex("[a-z]{10}-[a-z]{9}-[a-z0-9]{4}")))
      << first->saveKey()->passPhrase;
  EXPECT_EQ(first->saveKey()->salt.size(), 32u);

  // The second platform must read the key file and not make a new key, or saves from the run
  // before could not be decrypted.
  auto* second = MakePlatform<TestDesktop>();
  ASSERT_TRUE(second->saveKey());
  EXPECT_EQ(second->saveKey()->passPhrase, first->saveKey()->passPhrase);
  EXPECT_EQ(second->saveKey()->salt, first->saveKey()->salt);

  // Two makes give two different keys.
  auto a = DesktopSaveKey::Generate(), b = DesktopSaveKey::Generate();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->passPhrase, b->passPhrase);
  EXPECT_NE(a->salt, b->salt);
}

// The environment wins over platform.json, which wins over the generated key file. The test adds
// the sources from the lower to the higher, so each step shows the new one taking over.
TEST_F(DesktopTest, KeyFromTheEnvironmentOrThePlatformSettingsComesFirst) {
  const std::string salt = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Resolve reads it.
  std::ofstream(data.path() / "platform.json")
      << R"({"desktopSave": {"passPhrase": "from-settings-file-ab12", "salt": ")" << salt << R"("}})";
  auto fromSettings = DesktopSaveKey::Resolve(data.path());
  ASSERT_TRUE(fromSettings);
  EXPECT_EQ(fromSettings->passPhrase, "from-settings-file-ab12");
  EXPECT_EQ(engine::Crypto::ToHex(fromSettings->salt), salt);
  // A key from the settings must not leave a generated key file behind.
  EXPECT_FALSE(engine::Files::Exists(data.path() / DesktopSaveKey::kFileName));

  setenv(DesktopSaveKey::kPassPhraseVariable, "from-the-environment-cd34", 1);
  setenv(DesktopSaveKey::kSaltVariable, "ffee", 1);
  auto fromEnvironment = DesktopSaveKey::Resolve(data.path());
  ASSERT_TRUE(fromEnvironment);
  EXPECT_EQ(fromEnvironment->passPhrase, "from-the-environment-cd34");
  // Two hex digits make one byte, so "ffee" becomes ff and ee; a salt this short is accepted.
  EXPECT_EQ(fromEnvironment->salt, (engine::Bytes{0xff, 0xee}));

  // A salt that is not hex is refused, with an error, and the next source is used.
  setenv(DesktopSaveKey::kSaltVariable, "not hex", 1);
  engine::LogCapture log;
  auto fallback = DesktopSaveKey::Resolve(data.path());
  ASSERT_TRUE(fallback);
  // The environment's pass phrase is dropped along with its bad salt: the two are taken as a pair
  // and not mixed between sources.
  EXPECT_EQ(fallback->passPhrase, "from-settings-file-ab12");
  EXPECT_TRUE(log.HasErrors());
}

// A new key could not decrypt saves made under the old one, so an unreadable key file has to stay
// as it is for repair by hand.
TEST_F(DesktopTest, BrokenKeyFileIsNeverReplacedAndSavesFail) {
  const auto file = data.path() / DesktopSaveKey::kFileName;
  ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string_view("{\"passPhrase\": 3")));
  engine::LogCapture log;
  auto* platform = MakePlatform<TestDesktop>();
  EXPECT_FALSE(platform->saveKey());
  EXPECT_TRUE(log.HasErrors());
  EXPECT_EQ(*engine::Files::ReadText(file), "{\"passPhrase\": 3");
  // Without a key the save fails and leaves no file, where falling back to clear text would hide
  // the problem.
  auto save = platform->SaveGameFile(TestRecord{"x"}, codec);
  ASSERT_TRUE(save->exception());
  EXPECT_FALSE(engine::Files::Exists(data.path() / "test.savegame"));
}

}  // namespace
