/*
 * Runs ordinary command-line programs through Process::Run and reads the result it returns:
 * whether the program started, its exit code, its two output streams and an error text. Options
 * add standard input, a working folder or a time limit.
 */
#include "engine/device/Process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/TempFolder.h"

namespace {

namespace P = engine::Process;

TEST(Process, ArgumentsReachTheProgramLiterallyWithoutAShell) {
  enginetest::TempFolder dir;
  const std::string marker = (dir / "marker").string();
  // The first entry is printf's format, which printf repeats for each later argument, so every one
  // comes back followed by a bar; the empty one shows as a lone bar.
  const std::vector<std::string> args = {"%s|", "a; touch " + marker, "$(touch " + marker + ")",
                                         "`touch " + marker + "`", "'quoted' \"double\"", "*", "", "x > y"};
  auto r = P::Run("printf", args);
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(r.exitCode, 0);
  std::string expected;
  for (std::size_t i = 1; i < args.size(); ++i) expected += args[i] + "|";
  EXPECT_EQ(r.output, expected);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Process, ExitCodesErrorsInputAndWorkingFolder) {
  EXPECT_EQ(P::Run("true", {}).exitCode, 0);
  EXPECT_EQ(P::Run("false", {}).exitCode, 1);

  auto listing = P::Run("ls", {"/no/such/folder"});
  EXPECT_TRUE(listing.started);
  EXPECT_NE(listing.exitCode, 0);
  EXPECT_FALSE(listing.errorOutput.empty());
  EXPECT_TRUE(listing.output.empty());

  engine::Process::Options withInput;
  // cat writes while it still reads, so input and output have to move together; sending all the
  // input first would block both sides.
  withInput.input = std::string(100000, 'z') + "\nend";  // more than a pipe holds
  auto echoed = P::Run("cat", {}, withInput);
  EXPECT_EQ(echoed.output, *withInput.input);

  enginetest::TempFolder dir;
  engine::Process::Options inFolder;
  inFolder.workingFolder = dir.path().string();
  auto pwd = P::Run("pwd", {}, inFolder);
  EXPECT_EQ(pwd.output, std::filesystem::canonical(dir.path()).string() + "\n");

  auto missing = P::Run("no-such-program-anywhere", {"x"});
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.error.find("no-such-program-anywhere"), std::string::npos) << missing.error;
}

TEST(Process, ProgramPastItsTimeLimitIsStopped) {
  engine::Process::Options options;
  options.timeout = std::chrono::milliseconds(100);
  auto r = P::Run("sleep", {"30"}, options);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  // 128 plus the signal number: SIGKILL is 9, giving 137.
  EXPECT_EQ(r.exitCode, 128 + 9);
  EXPECT_FALSE(r.error.empty());
}

}  // namespace
