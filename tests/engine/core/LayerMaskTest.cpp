/*
 * Checks the table of layer names, layer numbers and tags behind engine::LayerMask, and the bit
 * masks built from it. The table is shared by the whole process, so the fixture resets it around
 * each of its tests, and Write produces the small JSON files handed to LoadTable. A file of the
 * wrong shape leaves the table as it was, whereas one with some bad entries is loaded without them
 * and replaces the earlier layers. The closing test reaches the same table through Runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"

namespace {

using engine::LayerMask;
namespace fs = std::filesystem;

class LayerMaskTest : public ::testing::Test {
 protected:
  // Resetting brings back the engine's own table, so a test that loads nothing can still rely on
  // names such as Water at 4.
  void SetUp() override { LayerMask::ResetTable(); }
  void TearDown() override {
    LayerMask::ResetTable();
    // The folder exists only if the test called Write, hence the check.
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // The folder is made on first use and carries the process id, so test processes running side by
  // side do not share it. The counter gives each call a new file: t0.json, then t1.json.
  fs::path Write(const std::string& text) {
    if (dir_.empty()) {
      dir_ = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()));
      fs::create_directories(dir_);
    }
    fs::path p = dir_ / ("t" + std::to_string(counter_++) + ".json");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is returned.
    std::ofstream(p) << text;
    return p;
  }
  fs::path dir_;
  int counter_ = 0;
};

TEST_F(LayerMaskTest, ShippedTableHoldsEveryNameAndNumberTheGameUses) {
  ASSERT_TRUE(LayerMask::LoadTable(fs::path(GAME_CONTENT_DIR) / "Settings" / "Layers.json"));
  // These numbers are pinned in both directions; the names in the next loop only have to exist, as
  // a missing one gives -1.
  const std::pair<const char*, int> fixed[] = {
      {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
      {"Static", 8},  {"DynamicObjs", 11},  {"RoomVolumes", 12},   {"UI_Objects", 17}, {"Ceiling", 25}};
  for (const auto& [name, layer] : fixed) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  for (const char* name : {"Collision", "Player", "Wife", "Burglar", "Rain", "City", "LensFlare", "ShadowPlane",
                           "MainMenu"}) {
    EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
  }
  // Room volumes are cast against with mask 4096.
  EXPECT_EQ(LayerMask::GetMask("RoomVolumes"), 4096);
  for (const char* tag : {"Untagged", "MainCamera", "PlayerInputReader", "ContentManager", "Object", "Character",
                          "Trigger", "Slot_Object", "Slot_Actor", "Bone", "Floor", "Collision"}) {
    EXPECT_TRUE(LayerMask::IsKnownTag(tag)) << tag;
  }
  // Tags are case-sensitive: "Object" is known, "object" is not.
  EXPECT_FALSE(LayerMask::IsKnownTag("object"));
}

TEST_F(LayerMaskTest, MasksIgnoreUnknownNames) {
  EXPECT_EQ(LayerMask::GetMask("Default", "Water"), (1 << 0) | (1 << 4));
  // An unknown name adds no bit and does not spoil the others: 1 + 32 = 33.
  EXPECT_EQ(LayerMask::GetMask("Default", "NoSuchLayer", "UI"), (1 << 0) | (1 << 5));
  EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), 0);
  EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Ignore Raycast", "Water"}), (1 << 2) | (1 << 4));
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed slots are not a name
  EXPECT_EQ(LayerMask::NameToLayer("default"), -1);
  // Slot 3 is in range but unnamed, while 32 and -1 are out of range; all three give an empty
  // name.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // Slot 31 reaches the sign bit without trouble.
  ASSERT_TRUE(LayerMask::LoadTable(Write(R"({"layers": {"0": "Default", "31": "Top"}})")));
  // Bits 31 and 0 together make a negative int, -2147483647, so a mask must not be tested with ">
  // 0".
  EXPECT_EQ(LayerMask::GetMask("Top", "Default"), static_cast<int>(0x80000001u));
  LayerMask m = LayerMask::GetMask("Default");
  EXPECT_EQ(static_cast<int>(m), 1);
}

TEST_F(LayerMaskTest, BadFilesKeepTheTableAndLog) {
  // In turn: no JSON at all, no "layers" key, layers as a list, and a list at the top.
  const std::string bad[] = {"not json", R"({"tags": []})", R"({"layers": ["Default"]})", "[]"};
  for (const auto& text : bad) {
    engine::LogCapture capture;
    EXPECT_FALSE(LayerMask::LoadTable(Write(text))) << text;
    ASSERT_EQ(capture.Errors().size(), 1u) << text;
    EXPECT_NE(capture.Errors()[0].find("Layer table"), std::string::npos);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  }
  engine::LogCapture capture;
  // The Write calls above have set dir_, so the folder exists and just the file is absent.
  EXPECT_FALSE(LayerMask::LoadTable(dir_ / "missing.json"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "cannot open"));
}

TEST_F(LayerMaskTest, BadEntriesAreSkippedWithAnError) {
  engine::LogCapture capture;
  ASSERT_TRUE(LayerMask::LoadTable(Write(R"({
    "layers": {"0": "Default", "32": "TooHigh", "x": "NotANumber", "3": "", "6": 7, "7": "Default", "9": "Good"},
    "tags": ["Floor", 3, "", "Floor"]
  })")));
  EXPECT_EQ(LayerMask::NameToLayer("Good"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TooHigh"), -1);
  // Slot 0 keeps "Default", and slot 7, which repeats the name, stays unnamed.
  EXPECT_EQ(LayerMask::LayerToName(7), "");
  EXPECT_EQ(LayerMask::LayerToName(6), "");
  EXPECT_EQ(capture.Errors().size(), 7u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "layer number \"32\" is not between 0 and 31"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"Default\" is used twice"));
  EXPECT_TRUE(LayerMask::IsKnownTag("Floor"));
  EXPECT_TRUE(LayerMask::IsKnownTag("Untagged"));  // the engine's own tags stay
  EXPECT_EQ(LayerMask::Tags().size(), 3u);         // Floor once, plus the two built in
  // The engine's own layers are gone when the file does not name them.
  EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
}

}  // namespace

#include "engine/core/Runtime.h"

// A runtime on a content folder knows the project's layers, and the next
// runtime without one starts from the engine's own table again.
TEST(LayerMaskRuntime, RuntimeLoadsTheContentTableAndResetsItAfter) {
  {
    // The inner block destroys this runtime before the next one is made. Player is in the content
    // table but not in the engine's own, so it tells the two apart.
    engine::Runtime rt({.contentDir = GAME_CONTENT_DIR, .fixedStep = 1 / 60.f});
    EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), 10);
  }
  engine::Runtime rt({.fixedStep = 1 / 60.f});
  EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), -1);
}
