// The preferences: defaults, the check of a stored record, the apply table
// and the order of a full apply, the first-run quality and the load routine.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "core/ToolsSaveGamePrefs.h"
#include "core/platform/AvailableLanguages.h"
#include "engine/audio/AudioSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Resources.h"

namespace boottest {
namespace {

using engine::LogLevel;

// Adds audio and hub helpers to the boot fixture. Each test calls only the helpers it needs,
// because several cases depend on the bank, the hub or the platform being absent.
class GamePrefsTest : public BootTest {
 protected:
  // The audio runtime with the master bank in, so that the master bus exists.
  engine::audio::AudioSystem& AudioWithMasterBank() {
    auto& audio = runtime->GetService<engine::audio::AudioSystem>();
    // Start-up and bank loading both finish over frames, so each is polled for at most ten. The
    // bank is requested only after the first wait. The check below is an EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    for (int i = 0; i < 10 && !audio.isInitialized(); ++i) runtime->RunFrame();
    audio.LoadBank("Master");
    for (int i = 0; i < 10 && !audio.HasBankLoaded("Master"); ++i) runtime->RunFrame();
    EXPECT_TRUE(audio.HasBankLoaded("Master"));
    return audio;
  }
  // The volume starts at -1, a value no test here expects, so a read that writes nothing cannot
  // pass for a real volume.
  static float MasterBusVolume(engine::audio::AudioSystem& audio) {
    engine::audio::Bus bus;
    audio.GetBus(ToolsSaveGame::masterBusPath, &bus);
    float volume = -1.0f;
    bus.getVolume(&volume);
    return volume;
  }
  // The hub object with its input manager, as the boot makes it.
  Manager* MakeHub() {
    // Gives null when the resource does not load or the object carries no Manager, so callers
    // assert on the result before using it.
    auto original = engine::Resources::Load("Prefabs/Managers/Player_Input_Reader");
    engine::GameObject* object = original ? engine::Instantiate(original) : nullptr;
    return object ? object->GetComponent<Manager>() : nullptr;
  }
};

TEST_F(GamePrefsTest, DefaultsComeFromTheDeviceAndThePlatform) {
  // The expected default, 2560 x 1440 at 144 Hz, is both the last and the largest entry of this
  // list.
  engine::Screen::SetSupportedResolutions({{1280, 720, 60}, {2560, 1440, 144}});
  GamePrefs prefs;
  ToolsSaveGame::SetDefault(prefs);
  EXPECT_FALSE(prefs.firstPersonCamera);
  EXPECT_EQ(prefs.fullscreenMode, FullScreenMode::FullScreenWindow);
  EXPECT_TRUE(prefs.musicEnabled && prefs.enableVoiceActing && prefs.enableSubtitles && prefs.enableBlood);
  ASSERT_TRUE(prefs.screenResolution.has_value());
  EXPECT_EQ(*prefs.screenResolution, ScreenResolution(2560, 1440, 144));
  EXPECT_EQ(prefs.selectedLanguage, AvailableLanguages::English);
  EXPECT_FLOAT_EQ(prefs.cursorSensitivity, 0.5f);
  EXPECT_FLOAT_EQ(prefs.volume, 0.5f);
  EXPECT_FLOAT_EQ(prefs.brightness, 0.5f);
  EXPECT_TRUE(prefs.vibration && prefs.antiAliasing);
  EXPECT_FALSE(prefs.hasShownLowFpsPopup || prefs.highDef);
  // A record that is not the current one keeps its quality unchosen.
  EXPECT_EQ(prefs.qualityLevel, -1);

}

// Here a mobile platform is active and the record being filled is the current one itself. Under
// these conditions the defaults also choose a quality level instead of leaving it at -1.
TEST_F(GamePrefsTest, DefaultsProfileTheDeviceIntoTheCurrentPreferencesOnMobile) {
  MakeCountingPlatform();
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  ToolsSaveGame::SetDefault(*Manager::currentGamePrefs);
  EXPECT_EQ(Manager::currentGamePrefs->qualityLevel, static_cast<int>(PlatformMobile::CurrentDeviceQuality()));
}

// One row of the validation table: spoil damages a record of defaults, and repaired tells whether
// the result is the expected one. Both are plain function pointers, so the lambdas in the table
// cannot capture anything.
struct BadValue {
  const char* name;
  void (*spoil)(GamePrefs&);
  bool (*repaired)(const GamePrefs&);
  const char* warning;  // empty: the value is valid and nothing is said
};

// Repairs differ by field. Volume is clamped to the nearer end, so 3 becomes 1 and -0.5 becomes 0,
// while a NaN has no nearer end and becomes 0.5. Brightness 7 and cursor speed -1 are not clamped
// but return to the default 0.5. Quality 7 becomes -1, which means unchosen, so -1 itself has to
// pass without a warning. Rows that need no repair must also leave the return value false.
TEST_F(GamePrefsTest, StoredValuesOutOfRangeFallBackWithAWarning) {
  engine::Screen::SetSupportedResolutions({{1024, 768, 60}, {1920, 1080, 60}});
  const BadValue cases[] = {
      {"language", [](GamePrefs& p) { p.selectedLanguage = static_cast<AvailableLanguages>(42); },
       [](const GamePrefs& p) { return p.selectedLanguage == AvailableLanguages::English; }, "selectedLanguage 42"},
      {"negative language", [](GamePrefs& p) { p.selectedLanguage = static_cast<AvailableLanguages>(-3); },
       [](const GamePrefs& p) { return p.selectedLanguage == AvailableLanguages::English; }, "selectedLanguage -3"},
      {"last language", [](GamePrefs& p) { p.selectedLanguage = AvailableLanguages::Swedish; },
       [](const GamePrefs& p) { return p.selectedLanguage == AvailableLanguages::Swedish; }, ""},
      {"screen mode", [](GamePrefs& p) { p.fullscreenMode = static_cast<FullScreenMode>(9); },
       [](const GamePrefs& p) { return p.fullscreenMode == FullScreenMode::FullScreenWindow; }, "fullscreenMode 9"},
      {"resolution", [](GamePrefs& p) { p.screenResolution = ScreenResolution(0, 0, 0); },
       [](const GamePrefs& p) { return p.screenResolution == ScreenResolution(1920, 1080, 60); }, "screenResolution 0 x 0"},
      {"no resolution", [](GamePrefs& p) { p.screenResolution.reset(); },
       [](const GamePrefs& p) { return !p.screenResolution.has_value(); }, ""},
      {"volume above", [](GamePrefs& p) { p.volume = 3.0f; }, [](const GamePrefs& p) { return p.volume == 1.0f; },
       "volume 3 is outside 0..1; using 1"},
      {"volume below", [](GamePrefs& p) { p.volume = -0.5f; }, [](const GamePrefs& p) { return p.volume == 0.0f; },
       "volume -0.5 is outside 0..1; using 0"},
      {"volume not a number", [](GamePrefs& p) { p.volume = std::numeric_limits<float>::quiet_NaN(); },
       [](const GamePrefs& p) { return p.volume == 0.5f; }, "volume is not a number"},
      {"brightness", [](GamePrefs& p) { p.brightness = 7.0f; }, [](const GamePrefs& p) { return p.brightness == 0.5f; },
       "brightness 7"},
      {"cursor speed", [](GamePrefs& p) { p.cursorSensitivity = -1.0f; },
       [](const GamePrefs& p) { return p.cursorSensitivity == 0.5f; }, "cursorSensitivity -1"},
      {"quality", [](GamePrefs& p) { p.qualityLevel = 7; }, [](const GamePrefs& p) { return p.qualityLevel == -1; },
       "qualityLevel 7"},
      {"quality unchosen", [](GamePrefs& p) { p.qualityLevel = -1; },
       [](const GamePrefs& p) { return p.qualityLevel == -1; }, ""},
      {"quality very low", [](GamePrefs& p) { p.qualityLevel = 3; },
       [](const GamePrefs& p) { return p.qualityLevel == 3; }, ""},
  };
  for (const BadValue& c : cases) {
    SCOPED_TRACE(c.name);
    GamePrefs prefs;
    ToolsSaveGame::SetDefault(prefs);
    c.spoil(prefs);
    // The capture starts after the defaults are set and the value is spoiled, so only what the
    // validation itself logs is judged.
    engine::LogCapture log;
    const bool changed = ToolsSaveGame::ValidateGamePrefs(prefs);
    EXPECT_TRUE(c.repaired(prefs));
    if (*c.warning) {
      EXPECT_TRUE(changed);
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    } else {
      EXPECT_FALSE(changed);
      EXPECT_TRUE(log.Warnings().empty());
    }
  }
}

// The stored range 0..1 maps to a bus gain of 0..2, so the default of 0.5 plays at the neutral
// gain of 1.0.
TEST_F(GamePrefsTest, VolumeDrivesTheMasterBusAtTwiceTheStoredValue) {
  auto& audio = AudioWithMasterBank();
  GamePrefs prefs;
  for (float volume : {0.5f, 1.0f, 0.0f}) {
    prefs.volume = volume;
    ToolsSaveGame::ApplySelectedGamePreference(SettingsType::Volume, prefs);
    EXPECT_FLOAT_EQ(MasterBusVolume(audio), volume * 2.0f) << volume;
  }
}

TEST_F(GamePrefsTest, VolumeWithoutTheMasterBankWarnsAndGoesOn) {
  // The service is fetched but no bank is loaded, so the master bus path has nothing to resolve
  // to. The apply has to log that and return normally.
  runtime->GetService<engine::audio::AudioSystem>();
  GamePrefs prefs;
  engine::LogCapture log;
  ToolsSaveGame::ApplySelectedGamePreference(SettingsType::Volume, prefs);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the bus bus:/ is not loaded"));
}

TEST_F(GamePrefsTest, QualityLevelsSetTheOverrideTheDeviceTierAndTheEngineLevel) {
  CountingAndroid* platform = MakeCountingPlatform();
  struct Row {
    int level;
    PlatformGraphicsSetting setting;
    PlatformMobile::DeviceQuality device;
    engine::GraphicsTier tier;
  };
  using Q = PlatformMobile::DeviceQuality;
  // Each level differs from the one in the row before, which matters because a request for the
  // level already in force is skipped. Levels 2 and 3 share the MobileLow override and are told
  // apart only by the device quality. The graphics tier does not fall steadily with the level: 2
  // gives Tier1, but 3 gives Tier3 again.
  const Row rows[] = {
      {1, PlatformGraphicsSetting::MobileMid, Q::Mid, engine::GraphicsTier::Tier3},
      {2, PlatformGraphicsSetting::MobileLow, Q::Low, engine::GraphicsTier::Tier1},
      {3, PlatformGraphicsSetting::MobileLow, Q::VeryLow, engine::GraphicsTier::Tier3},
      {0, PlatformGraphicsSetting::MobileHigh, Q::High, engine::GraphicsTier::Tier3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    // A fresh record for each row keeps anything written during one apply from reaching the next.
    Manager::currentGamePrefs = std::make_shared<GamePrefs>();
    Manager::currentGamePrefs->qualityLevel = row.level;
    ToolsSaveGame::ApplySelectedGamePreference(SettingsType::Quality, *Manager::currentGamePrefs);
    EXPECT_EQ(PlatformInterface::QualityOverride(), row.setting);
    EXPECT_EQ(PlatformMobile::CurrentDeviceQuality(), row.device);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), row.level);
    EXPECT_EQ(engine::Graphics::activeTier(), row.tier);
  }
  // Applying a level that is already chosen is not a reason to save; only the first-run choice
  // stores the record.
  EXPECT_TRUE(platform->storedPrefs.empty());
}

TEST_F(GamePrefsTest, AskingForTheQualityLevelInForceChangesNothing) {
  engine::QualitySettings::SetQualityLevel(2, true);
  // Tier3 serves as a marker. A real change made through ChangeQualitySettings below sets Tier1,
  // so finding Tier3 after asking for level 2 again shows that the call returned early.
  engine::Graphics::SetActiveTier(engine::GraphicsTier::Tier3);
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  Manager::currentGamePrefs->qualityLevel = 2;
  ToolsSaveGame::ChangeQualitySettings(2);
  EXPECT_EQ(engine::Graphics::activeTier(), engine::GraphicsTier::Tier3);
  ToolsSaveGame::ChangeQualitySettings(1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(engine::Graphics::activeTier(), engine::GraphicsTier::Tier1);
}

TEST_F(GamePrefsTest, FirstRunStoresTheDeviceQualityOnce) {
  CountingAndroid* platform = MakeCountingPlatform();
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  // The level -1 is what triggers the device profiling. With any chosen level the apply would
  // store nothing and the count below would be 0.
  ASSERT_EQ(Manager::currentGamePrefs->qualityLevel, -1);
  ToolsSaveGame::UpdateAllGamePrefs(*Manager::currentGamePrefs);
  const int device = static_cast<int>(PlatformMobile::CurrentDeviceQuality());
  EXPECT_EQ(Manager::currentGamePrefs->qualityLevel, device);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), device);
  ASSERT_EQ(platform->storedPrefs.size(), 1u);
  // The fake platform keeps a copy of each record it is given, so this shows that the level was
  // already written into the record when it was stored, not just afterwards.
  EXPECT_EQ(platform->storedPrefs[0].qualityLevel, device);
  // Applying again finds the level chosen: nothing more is stored.
  ToolsSaveGame::UpdateAllGamePrefs(*Manager::currentGamePrefs);
  EXPECT_EQ(platform->storedPrefs.size(), 1u);
}

TEST_F(GamePrefsTest, FullApplyOnMobileLeavesTheScreenAndAntiAliasingAlone) {
  CountingAndroid* platform = MakeCountingPlatform();
  Manager* hub = MakeHub();
  ASSERT_NE(hub, nullptr);
  std::vector<std::string> events;
  // The handlers are attached before the apply and write to one shared list, so the list records
  // the order of the events as well as their number.
  platform->BrightnessChanged.Subscribe([&](float) { events.push_back("brightness"); });
  platform->AntiAliasingChanged.Subscribe([&](bool) { events.push_back("anti-aliasing"); });
  platform->QualityLevelChanged.Subscribe([&](PlatformGraphicsSetting) { events.push_back("quality"); });
  const engine::FullScreenMode modeBefore = engine::Screen::fullScreenMode();

  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  GamePrefs& prefs = *Manager::currentGamePrefs;
  // A chosen level keeps the first-run profiling out of this test, so the quality events come from
  // applying level 1 alone.
  prefs.qualityLevel = 1;
  prefs.screenResolution = ScreenResolution(640, 480, 30);
  prefs.fullscreenMode = FullScreenMode::Windowed;
  prefs.cursorSensitivity = 1.0f;
  prefs.vibration = false;
  // False is the opposite of what the hub is expected to hold at the end, so a copy made on mobile
  // would show up.
  prefs.hasShownLowFpsPopup = false;
  ToolsSaveGame::UpdateAllGamePrefs(prefs);

  // The tier may lower the render resolution; the stored one and its mode are not applied.
  EXPECT_NE(engine::Screen::width(), 640);
  EXPECT_EQ(engine::Screen::fullScreenMode(), modeBefore);
  // The override and the device tier each tell once that the quality changed.
  EXPECT_EQ(events, (std::vector<std::string>{"brightness", "quality", "quality"}));
  auto* input = hub->GetComponent<Input_Manager>();
  ASSERT_NE(input, nullptr);
  // The stored sensitivity is a fraction of the range, so 1.0 has to arrive at the input manager
  // as its maximum speed.
  EXPECT_FLOAT_EQ(input->cursorSensitivity, Input_Manager::cursorMaxSensitivity);
  EXPECT_FALSE(input->gamepadVibration);
  // The low-frame-rate flag is copied only on the desktop.
  EXPECT_TRUE(hub->HasShownLowFrameRatePopUp);
}

TEST_F(GamePrefsTest, FullApplyOnTheDesktopSetsTheScreenThenQualityTwice) {
  Manager* hub = MakeHub();
  ASSERT_NE(hub, nullptr);
  // Only the active platform is set and no platform object is made, so the desktop path has to
  // work without an instance to notify.
  Manager::activePlatform = Manager::ActivePlatform::Windows;
  // The camera has to exist before the apply, because the viewports are refitted during it.
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  GamePrefs& prefs = *Manager::currentGamePrefs;
  prefs.qualityLevel = 3;
  // At a width of 1600 a 16:9 picture is 900 high, and 900 / 1200 gives the viewport height of
  // 0.75 expected below.
  prefs.screenResolution = ScreenResolution(1600, 1200, 75);
  prefs.fullscreenMode = FullScreenMode::ExclusiveFullScreen;
  prefs.hasShownLowFpsPopup = false;
  ToolsSaveGame::UpdateAllGamePrefs(prefs);

  // Exclusive full screen is the mode in which the stored refresh rate, 75 here, is passed on; the
  // next test covers a mode where it is not.
  EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{1600, 1200, 75}));
  EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::ExclusiveFullScreen);
  // The viewports were refitted to the 16:9 area of the 4:3 screen.
  EXPECT_FLOAT_EQ(camera->rect().height, 0.75f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(PlatformInterface::QualityOverride(), PlatformGraphicsSetting::MobileLow);
  EXPECT_FALSE(hub->HasShownLowFrameRatePopUp);
}

TEST_F(GamePrefsTest, ScreenModesOtherThanExclusiveLeaveTheRefreshRateToTheSystem) {
  GamePrefs prefs;
  prefs.fullscreenMode = FullScreenMode::MaximizedWindow;
  // The size comes from the first argument and the window mode from the record, so the two can be
  // applied together even though the record holds no such resolution.
  ToolsSaveGame::SetScreenResolution(ScreenResolution(1280, 800, 120), prefs);
  EXPECT_NE(engine::Screen::currentResolution().refreshRate, 120);
  EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::MaximizedWindow);

  // No resolution stored: the screen stays as it is.
  engine::LogCapture log;
  prefs.screenResolution.reset();
  ToolsSaveGame::ApplySelectedGamePreference(SettingsType::Resolution, prefs);
  ToolsSaveGame::ApplySelectedGamePreference(SettingsType::FullScreen, prefs);
  EXPECT_EQ(engine::Screen::width(), 1280);
  // Resolution and full screen are separate settings that both need the stored resolution, so each
  // logs its own warning when there is none.
  EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(GamePrefsTest, SettingsReadWhereTheyAreUsedDoNothingWhenApplied) {
  CountingAndroid* platform = MakeCountingPlatform();
  int events = 0;
  platform->BrightnessChanged.Subscribe([&](float) { ++events; });
  platform->AntiAliasingChanged.Subscribe([&](bool) { ++events; });
  platform->QualityLevelChanged.Subscribe([&](PlatformGraphicsSetting) { ++events; });
  GamePrefs prefs;
  // The defaults are set after the handlers are attached, so the zero count below also covers
  // SetDefault on a record that is not the current one.
  ToolsSaveGame::SetDefault(prefs);
  const engine::Resolution before = engine::Screen::currentResolution();
  // Even DeleteSavegame and ResetSettings have to pass through here without an event, a screen
  // change or a store.
  for (SettingsType type : {SettingsType::Blood, SettingsType::Subtitles, SettingsType::HighDef, SettingsType::None,
                            SettingsType::DeleteSavegame, SettingsType::ResetSettings}) {
    ToolsSaveGame::ApplySelectedGamePreference(type, prefs);
  }
  EXPECT_EQ(events, 0);
  EXPECT_EQ(engine::Screen::currentResolution(), before);
  EXPECT_TRUE(platform->storedPrefs.empty());
}

TEST_F(GamePrefsTest, RestoreToDefaultResetsAndAppliesTheCurrentRecord) {
  auto& audio = AudioWithMasterBank();
  Manager* hub = MakeHub();
  ASSERT_NE(hub, nullptr);
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  // This reference is read again after the restore, so the defaults have to be written into the
  // same object. Replacing the current record with a new one would leave the reference dangling.
  GamePrefs& prefs = *Manager::currentGamePrefs;
  // The values differ from the defaults on purpose, so each check after the restore proves a reset
  // and not a value that was right from the start.
  prefs.volume = 0.1f;
  prefs.brightness = 0.9f;
  prefs.enableSubtitles = false;
  prefs.vibration = false;
  float brightness = -1.0f;
  auto* platform = MakeCountingPlatform();
  platform->BrightnessChanged.Subscribe([&](float b) { brightness = b; });

  ToolsSaveGame::RestoreGamePrefsToDefault();
  EXPECT_FLOAT_EQ(prefs.volume, 0.5f);
  EXPECT_TRUE(prefs.enableSubtitles);
  // The restored volume of 0.5 reaches the bus doubled, as 1.0, which shows that the defaults were
  // applied and not just written to the record.
  EXPECT_FLOAT_EQ(MasterBusVolume(audio), 1.0f);
  EXPECT_FLOAT_EQ(brightness, 0.5f);
  EXPECT_TRUE(hub->GetComponent<Input_Manager>()->gamepadVibration);
  // Storing is the caller's; profiling the device on a fresh default does not store.
  EXPECT_TRUE(platform->storedPrefs.empty());
}

TEST_F(GamePrefsTest, LoadRoutineChecksMakesCurrentAppliesThenCallsBack) {
  CountingAndroid* platform = MakeCountingPlatform();
  // With the bank in, the volume step of the apply finds its bus instead of logging a warning.
  AudioWithMasterBank();
  platform->prefsToLoad = std::make_shared<GamePrefs>();
  // One valid value and two bad ones: level 2 has to survive the check and reach the engine, while
  // volume 4 is clamped to 1 and language 99 becomes English.
  platform->prefsToLoad->qualityLevel = 2;
  platform->prefsToLoad->volume = 4.0f;
  platform->prefsToLoad->selectedLanguage = static_cast<AvailableLanguages>(99);

  engine::GameObject* holder = engine::GameObject::Create("Boot");
  auto* host = holder->AddComponent<Input_Manager>();  // any component runs routines
  int calls = 0;
  std::shared_ptr<GamePrefs> seenAtCallback;
  engine::LogCapture log;
  host->StartCoroutine(ToolsSaveGame::LoadAndSetGamePrefs([&] {
    ++calls;
    // Taking the current record inside the callback shows that it was already in place when the
    // callback ran. The shared pointer also keeps that record alive when the second load makes
    // another one current.
    seenAtCallback = Manager::currentGamePrefs;
  }));
  // The routine may need several frames, so the loop stops at the first callback and gives up
  // after five. A callback that never comes then fails the count below instead of hanging the
  // test.
  for (int i = 0; i < 5 && calls == 0; ++i) runtime->RunFrame();

  ASSERT_EQ(calls, 1);
  ASSERT_NE(seenAtCallback, nullptr);
  EXPECT_FLOAT_EQ(seenAtCallback->volume, 1.0f);
  EXPECT_EQ(seenAtCallback->selectedLanguage, AvailableLanguages::English);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(PlatformMobile::CurrentDeviceQuality(), PlatformMobile::DeviceQuality::Low);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "selectedLanguage 99"));

  // A platform that answers with no record still leaves defaults in force.
  platform->prefsToLoad = nullptr;
  // The counter is reset because the loop below stops as soon as it is not 0. The platform now
  // completes the load with neither a record nor an error.
  calls = 0;
  host->StartCoroutine(ToolsSaveGame::LoadAndSetGamePrefs([&] { ++calls; }));
  for (int i = 0; i < 5 && calls == 0; ++i) runtime->RunFrame();
  ASSERT_EQ(calls, 1);
  ASSERT_NE(Manager::currentGamePrefs, nullptr);
  // The first load left a volume of 1.0, so 0.5 here proves that a record of defaults took its
  // place and the old one was not simply kept.
  EXPECT_FLOAT_EQ(Manager::currentGamePrefs->volume, 0.5f);
}

}  // namespace
}  // namespace boottest
