// Errors reach the debug timeline once the hub exists; warnings never do.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "core/Utilities.h"
#include "debug/GUI_Debug.h"

using hubtest::HubTest;

// This is a plain TEST with no fixture, so neither a runtime nor a scene exists here. LogError has
// to get by without looking up a hub successfully.
TEST(Utilities, LogErrorBeforeAnyRuntimeWritesTheEngineLogOnly) {
  engine::LogCapture log;
  Utilities::LogError("boot failed");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"boot failed"});
}

TEST_F(HubTest, LogErrorBeforeTheHubExistsWritesTheEngineLogOnly) {
  // Only the scene is loaded, without the rest of the boot, so a runtime exists but the timeline's
  // owner does not.
  engine::SceneManager::LoadScene("PersistentData", engine::LoadSceneMode::Single);
  Utilities::LogError("too early");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"too early"});
}

TEST_F(HubTest, ErrorsGoToTheTimelineAndWarningsDoNot) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  // The count is taken after the boot and compared as a difference, so entries that the boot
  // itself adds do not matter.
  const std::size_t before = hub->guiDebug->dialogTimelineList.size();
  Utilities::LogError("the radio is missing");
  Utilities::LogWarning("the radio is quiet");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"the radio is missing"});
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"the radio is quiet"});
  const auto& timeline = hub->guiDebug->dialogTimelineList;
  ASSERT_EQ(timeline.size(), before + 1);
  EXPECT_EQ(timeline.back().displayString, "ERROR: the radio is missing");
  EXPECT_EQ(timeline.back().lineType, LogLineType::Manager);
}

TEST_F(HubTest, TheTimelineKeepsTheNewestEntries) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  GUI_Debug& debug = *hub->guiDebug;
  for (int i = 0; i < 250; ++i) debug.AddStringToDialogTimeline("line " + std::to_string(i), LogLineType::Detail);
  ASSERT_EQ(debug.dialogTimelineList.size(), GUI_Debug::kMaxTimelineEntries);
  EXPECT_EQ(debug.dialogTimelineList.front().displayString, "line 49");
  EXPECT_EQ(debug.dialogTimelineList.back().displayString, "line 249");
}
