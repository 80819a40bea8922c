/*
 * Poses as various phones and checks what the mobile platform makes of them: score, quality tier,
 * scaled resolution and density. Pose sets the device values and the native screen size, then
 * InitializeMobileDevice reads them and fills the static state of PlatformMobile that the checks
 * look at. This state outlives a single row, so a new pose must be followed by a new
 * initialisation. Later tests change the tier at run time through a platform object and follow the
 * events, the screen and the engine settings.
 */
#include <vector>

#include "PlatformTestSupport.h"
#include "core/platform/PlatformAndroid.h"
#include "engine/core/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/rendering/Screen.h"

namespace {

using platformtest::PlatformTest;
using Q = PlatformMobile::DeviceQuality;

// A dpi of 0 stands for a device that reports no density, and an sdk of -1 for one whose SDK level
// cannot be read.
struct Phone {
  int width, height;
  float dpi;
  int memoryMB, cores, mhz, sdk;
};

class MobileTest : public PlatformTest {
 protected:
  void TearDown() override {
    engine::SystemInfo::Reset();
    engine::Screen::Reset();
    // LetterboxChanged returns a reference to a static handler. A test may have put in a lambda
    // that refers to its local variables, so it must be gone before the next test.
    PlatformMobile::LetterboxChanged() = nullptr;
    PlatformTest::TearDown();
  }
  static void Pose(const Phone& p) {
    engine::DeviceOverrides o;
    o.screenWidth = p.width;
    o.screenHeight = p.height;
    o.screenDpi = p.dpi;
    o.memoryMB = p.memoryMB;
    o.processorCount = p.cores;
    o.processorMHz = p.mhz;
    o.sdkLevel = p.sdk;
    engine::SystemInfo::Configure(o);
    // Puts the native size back, because the initialisation of an earlier row may have left the
    // screen scaled down.
    engine::Screen::SetResolution(p.width, p.height);
  }
};

// The inches come from the native size: 2400 x 1080 has a diagonal of about 2631.8 pixels, and at
// 400 dpi that is 6.580 in, whatever the scaled resolution. Without a reported density 350 is
// used, so 1280 x 720 gives 1468.6 / 350 = 4.196 in.
TEST_F(MobileTest, DeviceProfileGivesTierResolutionAndDensity) {
  struct Row {
    const char* name;
    Phone phone;
    int memory, score;
    Q tier;
    int width, height, dpi;
    float inches;
  } rows[] = {
      {"6 GB flagship", {2400, 1080, 400, 6144, 8, 2400, 31}, 6144, 13, Q::High, 2268, 1020, 377, 6.580f},
      {"same with 3 GB", {2400, 1080, 400, 3072, 8, 2400, 31}, 3072, 7, Q::Low, 1076, 484, 180, 6.580f},
      {"same with 2 GB", {2400, 1080, 400, 2048, 8, 2400, 31}, 2048, 4, Q::VeryLow, 1076, 484, 180, 6.580f},
      {"no reported density", {1280, 720, 0, 4096, 8, 2000, 29}, 4096, 4, Q::VeryLow, 968, 544, 264, 4.196f},
      {"no SDK level", {1920, 1080, 480, 8192, 8, 2800, -1}, 8192, 11, Q::Mid, 1556, 876, 389, 4.589f},
      {"slow, odd memory", {1280, 720, 320, 3000, 4, 1600, 30}, 3072, 2, Q::VeryLow, 968, 544, 241, 4.589f},
      {"portrait", {1080, 2340, 420, 5800, 8, 2200, 33}, 6144, 16, Q::High, 1032, 2236, 401, 6.136f},
      {"small and fast: fits the budget", {1280, 720, 320, 6144, 8, 3000, 33}, 6144, 18, Q::High, 1280, 720, 320, 4.589f},
  };
  for (const auto& r : rows) {
    Pose(r.phone);
    engine::LogCapture log;
    PlatformMobile::InitializeMobileDevice();
    // Odd sizes come out as whole multiples of 1024: 3000 gives 3072 and 5800 gives 6144.
    EXPECT_EQ(PlatformMobile::systemMemory, r.memory) << r.name;
    EXPECT_EQ(PlatformAndroid::DeviceScore(), r.score) << r.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "******* Android Device Score: " + std::to_string(r.score)))
        << r.name;
    EXPECT_EQ(PlatformMobile::CurrentDeviceQuality(), r.tier) << r.name;
    EXPECT_EQ(engine::Screen::width(), r.width) << r.name;
    EXPECT_EQ(engine::Screen::height(), r.height) << r.name;
    EXPECT_EQ(PlatformMobile::activeScreenDPI, r.dpi) << r.name;
    EXPECT_NEAR(PlatformMobile::deviceScreenInches, r.inches, 0.001f) << r.name;
    EXPECT_EQ(PlatformMobile::deviceNativeWidth, r.phone.width) << r.name;
    // Compares two truth values, so the error must appear when the SDK level is unknown and must
    // be absent otherwise.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Couldn't retrieve android SDK version of device."),
              r.phone.sdk < 0)
        << r.name;
    // Waiting for every second refresh of a 60 Hz screen gives the same 30 frames per second as
    // the target rate.
    EXPECT_EQ(engine::Application::vSyncCount(), 2);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  }
}

// Linear between the ends and clamped outside them: 8.5 in gives (8.5 - 4) / (13 - 4) = 0.5, while
// 3.67 in stays at 0 and 25 in at 1.
TEST_F(MobileTest, ScreenSizeNormalisesBetweenFourAndThirteenInches) {
  struct Row {
    Phone phone;
    float normalized;
  } rows[] = {
      {{1280, 720, 400, 4096, 8, 2000, 30}, 0.0f},   // 3.67 in
      {{2000, 1500, 294.1176f, 8192, 8, 2000, 30}, 0.5f},  // 8.5 in
      {{4000, 3000, 200, 8192, 8, 2000, 30}, 1.0f},  // 25 in
  };
  for (const auto& r : rows) {
    Pose(r.phone);
    PlatformMobile::InitializeMobileDevice();
    EXPECT_NEAR(PlatformMobile::normalizedDeviceScreenSize, r.normalized, 0.001f) << r.phone.width;
  }
}

TEST_F(MobileTest, NewQualityLevelRaisesOnlyForAnotherTierAndOnlyLowersFromNative) {
  Pose({1280, 720, 320, 6144, 8, 3000, 33});
  PlatformMobile::InitializeMobileDevice();
  ASSERT_EQ(PlatformMobile::CurrentDeviceQuality(), Q::High);
  auto* platform = MakePlatform<PlatformAndroid>();
  std::vector<PlatformGraphicsSetting> raised;
  platform->QualityLevelChanged.Subscribe([&](PlatformGraphicsSetting s) { raised.push_back(s); });
  int letterboxed = 0;
  PlatformMobile::LetterboxChanged() = [&] { ++letterboxed; };

  using S = PlatformGraphicsSetting;
  // The steps build on one another: the raised list holds all events so far, and the size carries
  // over. Once Low has shrunk the screen to 968 x 544, going back to High raises its event but
  // leaves the size. VeryLow has no setting of its own and reports MobileLow.
  struct Step {
    Q tier;
    std::vector<S> raised;
    int width, height, dpi;
  } steps[] = {
      {Q::High, {}, 1280, 720, 320},                  // the tier in force: nothing
      {Q::Mid, {S::MobileMid}, 1280, 720, 320},       // the budget holds the native size
      {Q::Low, {S::MobileMid, S::MobileLow}, 968, 544, 241},
      {Q::High, {S::MobileMid, S::MobileLow, S::MobileHigh}, 968, 544, 241},  // never raised back
      {Q::VeryLow, {S::MobileMid, S::MobileLow, S::MobileHigh, S::MobileLow}, 968, 544, 241},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    platform->SetNewQualityLevel(steps[i].tier);
    EXPECT_EQ(raised, steps[i].raised) << "step " << i;
    EXPECT_EQ(engine::Screen::width(), steps[i].width) << "step " << i;
    EXPECT_EQ(engine::Screen::height(), steps[i].height) << "step " << i;
    EXPECT_EQ(PlatformMobile::activeScreenDPI, steps[i].dpi) << "step " << i;
    EXPECT_EQ(platform->GetPlatformGraphicsSetting(), i == 0 || steps[i].tier == Q::High ? S::MobileHigh
                                                      : steps[i].tier == Q::Mid           ? S::MobileMid
                                                                                          : S::MobileLow);
  }
  // The handler ran twice over the five steps, although the event was raised four times and the
  // size changed once.
  EXPECT_EQ(letterboxed, 2);
}

TEST_F(MobileTest, EachTierAppliesItsEngineSettings) {
  using M = MobileQualitySettings;
  struct Row {
    Q tier;
    M settings;
  } rows[] = {
      {Q::High, {3, M::AnisotropicFiltering::ForceEnable, true, 4, M::ShadowResolution::High, M::ShadowQuality::All, 0}},
      {Q::Mid, {2, M::AnisotropicFiltering::Enable, false, 2, M::ShadowResolution::Medium, M::ShadowQuality::HardOnly, 0}},
      {Q::Low, {1, M::AnisotropicFiltering::Disable, false, 1, M::ShadowResolution::Low, M::ShadowQuality::HardOnly, 1}},
      {Q::VeryLow, {1, M::AnisotropicFiltering::Disable, false, 1, M::ShadowResolution::Low, M::ShadowQuality::Disable, 2}},
  };
  Pose({1280, 720, 320, 6144, 8, 3000, 33});
  PlatformMobile::InitializeMobileDevice();
  for (const auto& r : rows) {
    engine::LogCapture log;
    // The first row sets High on a phone that already starts in High, and the log line is still
    // expected: this call applies the tier without comparing it, unlike SetNewQualityLevel.
    PlatformMobile::SetDeviceQualityLevel(r.tier);
    EXPECT_TRUE(PlatformMobile::qualitySettings == r.settings) << PlatformMobile::QualityName(r.tier);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             std::string("******* Device Quality Set to: ") + PlatformMobile::QualityName(r.tier)));
  }
}

// Support needs enough memory and enough cores: 2048 MB passes with 4 cores and fails with 3, and
// 1000 MB fails even with 8. The highest tier follows memory alone and is also given for
// unsupported devices. 4000 MB counts as 4096 and so reaches Mid.
TEST_F(MobileTest, MemoryDecidesSupportAndTheHighestTierOffered) {
  struct Row {
    int memoryMB, cores;
    bool supported;
    Q max;
  } rows[] = {
      {1000, 8, false, Q::VeryLow}, {1536, 8, true, Q::VeryLow}, {2048, 4, true, Q::VeryLow}, {2048, 3, false, Q::VeryLow},
      {3072, 8, true, Q::Low},      {4000, 8, true, Q::Mid},     {4096, 8, true, Q::Mid},
      {5120, 8, true, Q::High},     {12288, 8, true, Q::High},
  };
  for (const auto& r : rows) {
    Pose({1280, 720, 320, r.memoryMB, r.cores, 2000, 30});
    PlatformMobile::InitializeMobileDevice();
    EXPECT_EQ(PlatformAndroid::IsDeviceSupported(), r.supported) << r.memoryMB << " MB, " << r.cores;
    EXPECT_EQ(PlatformMobile::MaxQualityLevel(), r.max) << r.memoryMB << " MB";
  }
}

// With 350 dots per inch, 0.25 in is 87.5 pixels and 0.75 in is 262.5. Halves go to the even
// neighbour, so always rounding them up would give 263 for the second.
TEST_F(MobileTest, InchesAndPixelsFollowTheActiveDensity) {
  Pose({1280, 720, 0, 6144, 8, 3000, 33});  // no density: 350
  PlatformMobile::InitializeMobileDevice();
  EXPECT_EQ(PlatformMobile::activeScreenDPI, 350);
  EXPECT_FLOAT_EQ(PlatformMobile::PixelsToInches(175), 0.5f);
  EXPECT_EQ(PlatformMobile::InchesToPixels(0.25f), 88);  // 87.5 to the even neighbour
  EXPECT_EQ(PlatformMobile::InchesToPixels(0.75f), 262);  // 262.5 likewise
  EXPECT_TRUE(PlatformAndroid::IsSmallScreen());
}

TEST_F(MobileTest, MobileAnswersOfThePlatform) {
  Pose({2400, 1080, 400, 6144, 8, 2400, 31});
  PlatformMobile::InitializeMobileDevice();
  auto* platform = MakePlatform<PlatformAndroid>();
  // Capturing starts after the platform is made, so the empty log below speaks for the achievement
  // call alone.
  engine::LogCapture log;
  platform->AwardAchievement("Trophy_A");
  EXPECT_TRUE(log.Entries().empty());
  const std::string dataPath = data.path().string();
  EXPECT_EQ(platform->GetLogFolder(), dataPath + "/Logs");
  EXPECT_EQ(platform->GetScreenshotFolder(), dataPath + "/screenshots");
  // The text is compared as it is built, with the step up to the parent directory left unresolved.
  EXPECT_EQ(platform->GetGraphImportFolder(), dataPath + "/../GraphImport");
  EXPECT_FLOAT_EQ(platform->FixedDeltaTime(), 0.033f);
  // Reports the scaled values beside the native density, so the initialisation above must have run
  // first.
  platform->StartInit();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "******* Used Resolution: 2268 x 1020"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "******* Base DPI: 400   Used DPI: 377"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "******* Used Master Texture Limit: 0"));
}

}  // namespace
