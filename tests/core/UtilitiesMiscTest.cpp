// List and record helpers, screenshots, the screen and canvas helpers and the
// debug lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Inner {
  std::vector<int> values;
};
ENGINE_JSON_RECORD(Inner, values)
struct Outer {
  std::string name;
  std::vector<Inner> items;
};
ENGINE_JSON_RECORD(Outer, name, items)

TEST(Duplicates, EachRepeatedStringOnceInOrderOfFirstOccurrence) {
  // The comparison is case-sensitive, so "A" is not a repeat of "a". A string seen three times is
  // still listed once.
  EXPECT_EQ(Utilities::GetDuplicatesFromStringList({"b", "a", "b", "c", "a", "b", "A"}),
            (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(Utilities::GetDuplicatesFromStringList({"x", "X", "y"}).empty());
  EXPECT_TRUE(Utilities::GetDuplicatesFromStringList({}).empty());
}

TEST(ListCopies, ActionListsShareTheirRecords) {
  struct Action {
    int id = 0;
  };
  std::vector<std::shared_ptr<Action>> queue{std::make_shared<Action>(Action{1}), std::make_shared<Action>(Action{2})};
  // The list is new but its pointers are shared: removing an entry from the copy leaves the queue
  // at two, while a change to a record shows through both lists.
  auto copy = Utilities::ActionListDeepCopy(queue);
  copy.pop_back();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(copy.front(), queue.front());
}

TEST(ListCopies, DeepCloneIsIndependent) {
  Outer original{"kitchen", {{{1, 2}}, {{3}}}};
  Outer copy = Utilities::DeepClone(original);
  ASSERT_EQ(copy.items.size(), 2u);
  EXPECT_EQ(copy.name, "kitchen");
  EXPECT_EQ(copy.items[0].values, (std::vector<int>{1, 2}));
  // The change is made two levels down, in a vector inside a list element, where a shallow copy of
  // the nested data would show up in the original.
  copy.items[0].values.push_back(9);
  EXPECT_EQ(original.items[0].values.size(), 2u);
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    // Leftovers are deleted first, as an old file could take the name the test expects.
    folder = std::filesystem::path(::testing::TempDir()) / ("shots_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    now.year = 2026;
    now.month = 3;
    now.day = 7;
    now.hour = 9;
    now.minute = 5;
    // ScreenCapture() hands out a reference to a shared function, and the lambda holds this
    // fixture's address. TearDown has to clear it, or later calls would reach a destroyed fixture.
    Utilities::ScreenCapture() = [this](const std::string& path) {
      captured.push_back(path);
      std::ofstream(path) << "png";
      return true;
    };
  }
  void TearDown() override {
    Utilities::ScreenCapture() = nullptr;
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  engine::DateTime now;
  std::vector<std::string> captured;
  engine::LogCapture log;
};

TEST_F(Screenshots, NamedByDateTimeAndTheFirstFreeCounter) {
  const std::string f = (folder / "nested").string();
  const std::string first = Utilities::CaptureScreenshot(f, now);
  const std::string second = Utilities::CaptureScreenshot(f, now);
  EXPECT_EQ(first, f + "/shot_2026.03.07_time_09_05_n00.png");
  EXPECT_EQ(second, f + "/shot_2026.03.07_time_09_05_n01.png");
  EXPECT_EQ(captured, (std::vector<std::string>{first, second}));
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(log.Messages(engine::LogLevel::Info), (std::vector<std::string>{"CaptureScreenshot(): " + first, "CaptureScreenshot(): " + second}));
  // A new minute changes the name before the counter, so counting starts again at 00.
  now.minute = 6;
  EXPECT_EQ(Utilities::CaptureScreenshot(f, now), f + "/shot_2026.03.07_time_09_06_n00.png");
}

// A capture that reports failure and a capture function that is not set end alike: an empty path,
// one error each and no success message.
TEST_F(Screenshots, AFailedCaptureIsLoggedAndNamesNothing) {
  Utilities::ScreenCapture() = [](const std::string&) { return false; };
  EXPECT_EQ(Utilities::CaptureScreenshot(folder.string(), now), "");
  Utilities::ScreenCapture() = nullptr;
  EXPECT_EQ(Utilities::CaptureScreenshot(folder.string(), now), "");
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(log.Messages(engine::LogLevel::Info).empty());
}

// The borders belong to the screen: (800,600) is still on it and 801 is not. The resolution is
// static, hence the reset at the end.
TEST(ScreenHelpers, OffScreenOutsideTheScreenRectangle) {
  engine::Screen::SetResolution(800, 600);
  const std::pair<engine::Vector2, bool> cases[] = {{{0, 0}, false},   {{800, 600}, false}, {{400, 300}, false},
                                                    {{-1, 10}, true},  {{801, 10}, true},   {{10, 601}, true},
                                                    {{10, -0.5f}, true}};
  for (const auto& [p, off] : cases) EXPECT_EQ(Utilities::IsPointOffScreen(p), off) << p.x << "," << p.y;
  engine::Screen::Reset();
}

TEST(ScreenHelpers, CanvasScaleComesFromTheNearestScreenSizeScaler) {
  engine::Runtime runtime;
  engine::Screen::SetResolution(960, 540);
  engine::ui::RectTransform* root = engine::ui::CreateElement("Root");
  auto* rootCanvas = root->gameObject().AddComponent<engine::ui::Canvas>();
  engine::ui::RectTransform* child = engine::ui::CreateElement("Child", root);
  auto* childCanvas = child->gameObject().AddComponent<engine::ui::Canvas>();

  // No scaler anywhere: unchanged.
  EXPECT_EQ(Utilities::GetCanvasScaledPoint(childCanvas, 10), 10);

  rootCanvas->uiScaleMode = engine::ui::Canvas::ScaleMode::ScaleWithScreenSize;
  rootCanvas->referenceResolution = {1920, 1080};
  rootCanvas->matchWidthOrHeight = 0;
  // The factor is reference over actual size: 1920 / 960 = 2, so 10 becomes 20. Match 0 selects
  // the width.
  EXPECT_EQ(Utilities::GetCanvasScaledPoint(childCanvas, 10), 20);  // found on the parent, by width

  // The width ratio would now be 1280 / 960 = 1.33 and the height ratio 1080 / 540 = 2. At match
  // 0.5 the result is the full 2, so the height is chosen and the two are not blended. z is not
  // scaled.
  rootCanvas->referenceResolution = {1280, 1080};
  rootCanvas->matchWidthOrHeight = 0.5f;
  const engine::Vector3 p = Utilities::GetCanvasScaledPosition(childCanvas, {3, 4, 5});
  EXPECT_EQ(p.x, 6);  // by height: 1080 / 540
  EXPECT_EQ(p.y, 8);
  EXPECT_EQ(p.z, 5);
  // Missing arguments give the zero vector.
  EXPECT_EQ(Utilities::GetRectTransformCenterScreenPoint(nullptr, nullptr), engine::Vector3::zero);
  engine::Screen::Reset();
}

struct Line {
  engine::Vector3 from, to;
};

TEST(DebugLines, DashesAndTheLookAtArrow) {
  std::vector<Line> lines;
  // The sink is shared and captures the local list by reference, so it must be cleared before the
  // test returns.
  Utilities::DebugLineSink() = [&](const engine::Vector3& a, const engine::Vector3& b, const engine::Color&, float) {
    lines.push_back({a, b});
  };
  Utilities::DrawDashedVerticalLine({1, 0, 2}, engine::Color{}, 0.5f, 1);
  ASSERT_EQ(lines.size(), 2u);
  // The second dash runs from 0.2 to 0.3, straight above the given x.
  EXPECT_NEAR(lines[1].from.y, 0.2f, 1e-6);
  EXPECT_NEAR(lines[1].to.y, 0.3f, 1e-6);
  EXPECT_EQ(lines[1].from.x, 1);

  lines.clear();
  Utilities::DrawLookAtDestination({0, 5, 0}, {10, 0, 0}, engine::Color{}, 1);
  // The minimum of three protects the access to the first line and to the last two.
  ASSERT_GE(lines.size(), 3u);
  // The line is drawn at height 1, whatever the heights of the two given points, here 5 and 0.
  EXPECT_EQ(lines.front().from.y, 1);
  EXPECT_EQ(lines.front().to.x, 10);
  // The arrow head is counted from the end, because it is drawn last. Its strokes run back from x
  // = 6 to x = 4 and spread 0.2 above and below the line at height 1.
  const Line& upper = lines[lines.size() - 2];
  const Line& lower = lines.back();
  EXPECT_NEAR(upper.from.x, 6, 1e-5);
  EXPECT_NEAR(upper.to.x, 4, 1e-5);
  EXPECT_NEAR(upper.to.y, 1.2f, 1e-6);
  EXPECT_NEAR(lower.to.y, 0.8f, 1e-6);
  Utilities::DebugLineSink() = nullptr;
}

}  // namespace
