/*
 * Checks that a log capture records the lines logged during its lifetime, split by level, and that
 * the per-level counters advance even while a capture is open.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesLinesByLevelAndNestedCapturesBothRecord) {
  LogCapture outer;
  engine::Debug::LogError("Load (savegame) ERROR: missing");
  {
    LogCapture inner;
    engine::Debug::LogWarning("slow");
    EXPECT_EQ(inner.Warnings(), std::vector<std::string>{"slow"});
    EXPECT_TRUE(inner.Errors().empty());
  }
  engine::Debug::LogWarning("after");
  EXPECT_EQ(outer.Errors(), std::vector<std::string>{"Load (savegame) ERROR: missing"});
  // The inner capture does not take "slow" away from the outer one, and the outer keeps both
  // warnings in the order logged.
  EXPECT_EQ(outer.Warnings(), (std::vector<std::string>{"slow", "after"}));
  EXPECT_TRUE(outer.Contains(LogLevel::Error, "ERROR: missing"));
  EXPECT_FALSE(outer.Contains(LogLevel::Warning, "ERROR"));
}

TEST(Log, EveryLineIsCountedByLevelAlsoWhenCaptured) {
  // The counters may already hold lines from earlier tests in the process, so the expectations
  // compare against these starting values.
  const auto errors = engine::Debug::LoggedCount(LogLevel::Error);
  const auto warnings = engine::Debug::LoggedCount(LogLevel::Warning);
  {
    LogCapture quiet;
    engine::Debug::LogError("one");
    engine::Debug::LogError("two");
    engine::Debug::LogWarning("three");
  }
  EXPECT_EQ(engine::Debug::LoggedCount(LogLevel::Error), errors + 2);
  EXPECT_EQ(engine::Debug::LoggedCount(LogLevel::Warning), warnings + 1);
}
