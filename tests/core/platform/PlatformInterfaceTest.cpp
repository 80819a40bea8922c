/*
 * Checks the static side of the platform interface against a dummy platform, then the operation
 * records, file naming, the log file and the loading of achievements. The static accessors answer
 * from the registered instance while it lives and from fixed fallbacks otherwise; a quality
 * override comes before both. Setters go through the same statics and reach subscribers as events
 * of the instance. That state is shared between tests, so the cases that touch it run in the
 * PlatformTest fixture, which puts it back afterwards.
 */
#include <fstream>
#include <vector>

#include "PlatformTestSupport.h"
#include "core/platform/PlatformPaths.h"
#include "engine/data/Files.h"

namespace {

using platformtest::PlatformTest;

// A dummy that has a graphics setting of its own.
class DesktopLikeDummy : public PlatformDummy {
 public:
  // The three answers differ from the fallbacks Default, false and English, so a test can tell an
  // answer of the instance from one given without it.
  PlatformGraphicsSetting GetPlatformGraphicsSetting() const override { return PlatformGraphicsSetting::DesktopHigh; }
  bool IsElevatorPerformanceBoostOn() const override { return true; }
  AvailableLanguages GetSystemDefaultLanguage() const override { return AvailableLanguages::Thai; }
};

TEST_F(PlatformTest, AccessorsFallBackWithoutAnInstance) {
  EXPECT_FALSE(PlatformInterface::HasInstance());
  EXPECT_FALSE(PlatformInterface::IsInstanceValid());
  EXPECT_EQ(PlatformInterface::Instance(), nullptr);
  // The fallback step is 0.02, while a registered dummy gives 0.016; the next test uses the
  // difference to see which source answered.
  EXPECT_FLOAT_EQ(PlatformInterface::DefaultPhysicsTimeStep(), 0.02f);
  EXPECT_EQ(PlatformInterface::GetGraphicsSetting(), PlatformGraphicsSetting::Default);
  EXPECT_EQ(PlatformInterface::GetDefaultLanguage(), AvailableLanguages::English);
  EXPECT_FALSE(PlatformInterface::ElevatorPerformanceBoost());
  // The setters have nobody to tell, and the override is still kept.
  PlatformInterface::SetAntiAliasingSetting(true);
  PlatformInterface::SetBrightnessSetting(0.5f);
  // The override is static and not part of an instance, so it works here with no platform. The
  // fixture's TearDown sets it back to Default; otherwise later tests would resolve MobileLow.
  PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::MobileLow);
  EXPECT_EQ(PlatformInterface::GetGraphicsSetting(), PlatformGraphicsSetting::MobileLow);
}

TEST_F(PlatformTest, AccessorsAskTheInstanceUntilItsObjectIsDestroyed) {
  auto* platform = MakePlatform<DesktopLikeDummy>();
  PlatformInterface::UseInstance(platform);
  EXPECT_TRUE(PlatformInterface::HasInstance());
  EXPECT_TRUE(PlatformInterface::IsInstanceValid());
  EXPECT_FLOAT_EQ(PlatformInterface::DefaultPhysicsTimeStep(), 0.016f);
  EXPECT_EQ(PlatformInterface::GetGraphicsSetting(), PlatformGraphicsSetting::DesktopHigh);
  EXPECT_EQ(PlatformInterface::GetDefaultLanguage(), AvailableLanguages::Thai);
  EXPECT_TRUE(PlatformInterface::ElevatorPerformanceBoost());

  // Nothing calls UseInstance(nullptr) here: once the object is destroyed, the statics must stop
  // reporting it by themselves. The frame is run before they are asked again.
  engine::Destroy(&platform->gameObject());
  runtime->RunFrames(1);
  EXPECT_FALSE(PlatformInterface::HasInstance());
  EXPECT_FLOAT_EQ(PlatformInterface::DefaultPhysicsTimeStep(), 0.02f);
  EXPECT_EQ(PlatformInterface::GetGraphicsSetting(), PlatformGraphicsSetting::Default);
}

TEST_F(PlatformTest, QualityOverrideRaisesOnlyOnChangeAndResolvesBeforeThePlatform) {
  auto* platform = MakePlatform<DesktopLikeDummy>();
  PlatformInterface::UseInstance(platform);
  std::vector<PlatformGraphicsSetting> raised;
  platform->QualityLevelChanged.Subscribe([&](PlatformGraphicsSetting s) { raised.push_back(s); });

  using S = PlatformGraphicsSetting;
  // raisedSoFar is the whole history up to a step, not the events of that step alone: setting
  // MobileMid twice leaves it at one entry, and Ps5 then makes it two.
  struct Step {
    S set;
    std::vector<S> raisedSoFar;
    S resolved;
  } steps[] = {
      {S::Default, {}, S::DesktopHigh},  // already Default: nothing
      {S::MobileMid, {S::MobileMid}, S::MobileMid},
      {S::MobileMid, {S::MobileMid}, S::MobileMid},  // same value again: nothing
      {S::Ps5, {S::MobileMid, S::Ps5}, S::Ps5},
      {S::Default, {S::MobileMid, S::Ps5, S::Default}, S::DesktopHigh},  // back to none raises Default
  };
  // The steps build on each other, since the override and the history carry over, so their order
  // matters. Default means no override: the last step raises it as an event, yet the setting
  // resolves to the platform's DesktopHigh.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    PlatformInterface::SetQualityOverride(steps[i].set);
    EXPECT_EQ(raised, steps[i].raisedSoFar) << "step " << i;
    EXPECT_EQ(PlatformInterface::QualityOverride(), steps[i].set) << "step " << i;
    EXPECT_EQ(PlatformInterface::GetGraphicsSetting(), steps[i].resolved) << "step " << i;
  }
}

TEST_F(PlatformTest, SettingsSettersRaiseEveryTimeInSubscriptionOrder) {
  auto* platform = MakePlatform<PlatformDummy>();
  PlatformInterface::UseInstance(platform);
  std::vector<std::string> calls;
  // std::to_string writes six decimals, so 0.25 arrives in the list as a0.250000.
  platform->BrightnessChanged.Subscribe([&](float b) { calls.push_back("a" + std::to_string(b)); });
  // The token is kept so that this handler can be taken out before the last raise, which only the
  // first handler then hears.
  auto second = platform->BrightnessChanged.Subscribe([&](float b) { calls.push_back("b" + std::to_string(b)); });
  platform->AntiAliasingChanged.Subscribe([&](bool on) { calls.push_back(on ? "aa on" : "aa off"); });

  PlatformInterface::SetBrightnessSetting(0.25f);
  PlatformInterface::SetBrightnessSetting(0.25f);  // no change test
  PlatformInterface::SetAntiAliasingSetting(false);
  platform->BrightnessChanged.Unsubscribe(second);
  PlatformInterface::SetBrightnessSetting(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a0.250000", "b0.250000", "a0.250000", "b0.250000", "aa off",
                                             "a1.000000"}));
}

TEST_F(PlatformTest, HandlerThatSubscribesDuringARaiseWaitsForTheNextOne) {
  auto* platform = MakePlatform<PlatformDummy>();
  int first = 0, late = 0;
  // Declared before the handler because the handler captures it by reference: Subscribe returns
  // the token only after the lambda is made, and the lambda reads it when the event is raised.
  PlatformEvent<>::Token self = 0;
  self = platform->ProfileSignOut.Subscribe([&] {
    ++first;
    platform->ProfileSignOut.Unsubscribe(self);
    platform->ProfileSignOut.Subscribe([&] { ++late; });
  });
  // The handler removes itself and adds another while the event is still being raised. The new one
  // must not run in that same raise, so the counts are 1 and 0; the second raise finds only the
  // new handler and makes them 1 and 1.
  platform->OnProfileSignOut();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0);
  platform->OnProfileSignOut();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 1);
}

TEST(PlatformOperationRecords, CompleteOnceWithTheirPayload) {
  Kestrune::AsyncLoadDataOperation<int> load;
  EXPECT_FALSE(load.isDone());
  // Null data alone does not mean that nothing was found, because a pending record has none
  // either. Callers must ask isDone first; the second record below ends done, null and without an
  // error.
  EXPECT_EQ(load.data(), nullptr);
  load.OnComplete(std::make_shared<int>(7), std::nullopt);
  ASSERT_TRUE(load.isDone());
  EXPECT_EQ(*load.data(), 7);
  EXPECT_FALSE(load.exception());
  // A second completion changes nothing.
  load.OnComplete(nullptr, Kestrune::OperationError{Kestrune::OperationError::Kind::General, "late"});
  EXPECT_EQ(*load.data(), 7);
  EXPECT_FALSE(load.exception());

  Kestrune::AsyncLoadDataOperation<int> none;
  none.OnComplete(nullptr, std::nullopt);
  EXPECT_TRUE(none.isDone());
  EXPECT_EQ(none.data(), nullptr);

  // Defaults delivered with the error that made them necessary.
  Kestrune::AsyncLoadDataOperation<int> defaults;
  defaults.OnComplete(std::make_shared<int>(0), Kestrune::OperationError{Kestrune::OperationError::Kind::Unreadable, "bad"});
  ASSERT_TRUE(defaults.data());
  ASSERT_TRUE(defaults.exception());
  EXPECT_EQ(defaults.exception()->kind, Kestrune::OperationError::Kind::Unreadable);

  Kestrune::AsyncFileExistsOperation exists;
  exists.OnComplete(true, std::nullopt);
  // The first answer stands: the later false leaves exists at true.
  exists.OnComplete(false, std::nullopt);
  EXPECT_TRUE(exists.isDone());
  EXPECT_TRUE(exists.exists());
}

TEST_F(PlatformTest, DummyStoresNothingAndEveryRecordIsDoneOnReturn) {
  auto* platform = MakePlatform<PlatformDummy>();
  EXPECT_FALSE(platform->FinishedInit());
  // No frame runs in this test, so start-up and each request below must finish within their own
  // call.
  platform->StartInit();
  EXPECT_TRUE(platform->FinishedInit());

  auto exists = platform->SaveFileExistsAsync();
  ASSERT_TRUE(exists->isDone());
  EXPECT_FALSE(exists->exists());
  auto load = platform->LoadDefaultSaveGameFileFromDiskAsync();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->data(), nullptr);
  EXPECT_FALSE(load->exception());
  auto erase = platform->DeleteSaveGameOnDiskAsync();
  EXPECT_TRUE(erase->isDone());
  EXPECT_FALSE(erase->exception());

  // The preferences are the defaults the preferences code makes.
  auto defaults = std::make_shared<GamePrefs>();
  int made = 0;
  // The factory captures locals of this test by reference. TearDown clears it, so no later test
  // can call into variables that are gone.
  PlatformRecords::NewDefaultPrefs() = [&] {
    ++made;
    return defaults;
  };
  auto prefs = platform->LoadGamePrefsFromDiskAsync();
  ASSERT_TRUE(prefs->isDone());
  // Comparing shared pointers compares addresses: the load must hand out the very object the
  // factory made, and must ask for it once.
  EXPECT_EQ(prefs->data(), defaults);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(platform->SaveGamePrefsToDiskAsync(*defaults)->isDone());

  const std::string dataPath = data.path().string();
  // The folders lie beside the data folder, and the comparison is textual: the path keeps its /../
  // and is not resolved.
  EXPECT_EQ(platform->GetLogFolder(), dataPath + "/../Logs");
  EXPECT_EQ(platform->GetScreenshotFolder(), dataPath + "/../screenshots");
  EXPECT_EQ(platform->GetGraphImportFolder(), dataPath + "/../GraphImport");
  // Preferences were saved just above, so an empty folder shows that the save wrote nothing there.
  EXPECT_TRUE(engine::Files::List(data.path()).empty());
}

TEST(PlatformPaths, UniqueIdBecomesOneSafeFileName) {
  // Separators, control characters and the characters ?*<>|": each become one underscore, while
  // the bytes of ë pass unchanged. A dot is replaced when it comes first or when the last
  // character written is a dot. For ../../etc/passwd the first dot gives _, the second stays since
  // it follows _, the slash gives _, the next dot stays, the one after it gives _, and the slash
  // gives _ again: _._.__etc_passwd.
  struct Row {
    const char* id;
    const char* name;
  } rows[] = {
      {"alice_20240215_2107", "alice_20240215_2107"},
      {"../../etc/passwd", "_._.__etc_passwd"},
      {"..", "_."},
      {".hidden", "_hidden"},
      {"a/b\\c:d", "a_b_c_d"},
      {"line\nbreak\ttab", "line_break_tab"},
      {"what?*<>|\"", "what______"},
      {"Zoë_20240101_0000", "Zoë_20240101_0000"},
      {"a..b", "a._b"},
  };
  for (const auto& r : rows) EXPECT_EQ(PlatformPaths::SafeFileName(r.id), r.name) << r.id;
}

TEST_F(PlatformTest, LogFilePathStaysInTheLogFolder) {
  auto* platform = MakePlatform<platformtest::TestDesktop>();
  platform->logFolder = (data.path() / "Logs").string();
  EXPECT_EQ(platform->GetLogFilePath(), "");  // no save game yet

  auto save = std::make_shared<NewSaveGameFile>();
  // A reference into the save, so each new id below is seen by the platform through
  // Manager::currentSaveGame.
  std::string& id = save->saveGameUniqueID;
  id = "bob_20240215_2107";
  Manager::currentSaveGame = save;
  EXPECT_EQ(platform->GetLogFilePath(), platform->logFolder + "/bob_20240215_2107.log");

  // Joined as it stands, this id would lead from Logs up two folders, to outside.log beside the
  // data folder. The last check looks in exactly that place.
  id = "../../outside";
  const std::string path = platform->GetLogFilePath();
  EXPECT_EQ(path, platform->logFolder + "/_._.__outside.log");
  platform->CreateLogFile(save.get());
  EXPECT_TRUE(engine::Files::IsFile(path));
  EXPECT_FALSE(engine::Files::Exists(data.path().parent_path() / "outside.log"));

  // An empty id gives no path at all, like a missing save game, and not a file called just .log.
  id = "";
  EXPECT_EQ(platform->GetLogFilePath(), "");
}

TEST_F(PlatformTest, CreateLogFileMakesTheFileOnceAndSaysSo) {
  auto* platform = MakePlatform<platformtest::TestDesktop>();
  platform->logFolder = (data.path() / "Logs").string();
  auto save = std::make_shared<NewSaveGameFile>();
  save->saveGameUniqueID = "carol_20240101_0900";
  Manager::currentSaveGame = save;
  const std::string path = platform->logFolder + "/carol_20240101_0900.log";

  engine::LogCapture log;
  // The Logs folder does not exist yet, so the first call makes both folder and file and reports
  // each. The second call finds the file and reports only that it was loaded.
  platform->CreateLogFile(save.get());
  EXPECT_TRUE(engine::Files::IsFile(path));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CANT FIND LOGFILE: " + path + " CREATING NEW ONE"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "CheckAndCreateSelectedFileToDisk(): CREATED NEW LOG FOLDER: " + platform->logFolder));
  log.Clear();
  platform->CreateLogFile(save.get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SUCCESS LOADING LOGFILE: " + path));
  EXPECT_FALSE(log.HasErrors());
}

TEST_F(PlatformTest, AchievementsSkipDuplicatesAndEntriesWithoutAnId) {
  {
    // No Achievements.json has been written at this point, so loading yields no map and logs an
    // error, which is different from an empty map.
    engine::LogCapture log;
    auto none = PlatformInterface::LoadAchievements<std::string>(
        [](const Kestrune::Achievements::Achievement& a) { return std::optional<std::string>(a.SteamBackendId); });
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load Achievements asset."));
  }
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before the load below reads it.
  std::ofstream(content.path() / "Achievements.json") << R"({"AchievementList": [
    {"TrophyName": "Trophy_A", "GameCoreBackendId": "gc_a", "SteamBackendId": "st_a"},
    {"TrophyName": "Trophy_B", "GameCoreBackendId": "gc_b", "SteamBackendId": ""},
    {"TrophyName": "Trophy_A", "GameCoreBackendId": "gc_a2", "SteamBackendId": "st_a2"},
    {"TrophyName": "Trophy_B", "GameCoreBackendId": "gc_b2", "SteamBackendId": "st_b2"}
  ]})";
  engine::LogCapture log;
  // The callback picks the backend id, and nullopt skips the entry. A skipped entry does not take
  // its name: the first Trophy_B has no id, so the second is added with st_b2. Trophy_A is taken
  // by st_a, so its second entry is a duplicate and is dropped with an error.
  auto map = PlatformInterface::LoadAchievements<std::string>([](const Kestrune::Achievements::Achievement& a) {
    return a.SteamBackendId.empty() ? std::nullopt : std::optional<std::string>(a.SteamBackendId);
  });
  ASSERT_TRUE(map);
  EXPECT_EQ(*map, (std::map<std::string, std::string>{{"Trophy_A", "st_a"}, {"Trophy_B", "st_b2"}}));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Skipping duplicate achievement: Trophy_A: gc_a2"});
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Skipping achievement with no backend Id: Trophy_B"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Added Achievement: Trophy_B gc_b2"));
}

}  // namespace
