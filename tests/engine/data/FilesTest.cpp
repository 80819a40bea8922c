/*
 * Checks file access on real folders: atomic writes, listing, deletion and the choice of the data
 * folder. Each test works inside its own TempFolder, which removes whatever was created. Some
 * state reaches beyond a test's folder: the write interruption hook, the current data folder and
 * the environment variables. The tests therefore set these just before the call they affect.
 */
#include "engine/data/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/TempFolder.h"

namespace {

using engine::Files::WriteStage;
using enginetest::TempFolder;

class AtomicWriteInterrupted : public ::testing::TestWithParam<WriteStage> {};

// Runs once per stage, stopping the write either partway through the data or just before the
// rename. In both cases a reader must still find the old contents.
TEST_P(AtomicWriteInterrupted, LeavesTheOldFileWholeAndTheNextWriteSucceeds) {
  TempFolder dir;
  const auto file = dir / "savegame.dat";
  const std::string oldText(5000, 'o');
  ASSERT_TRUE(engine::Files::WriteAtomic(file, oldText));

  // Set only after the first write has succeeded, because the hook fires on the next write,
  // whichever that is.
  engine::Files::SetWriteInterruption(GetParam());
  std::string error;
  // The new text differs from the old in both length and letter, so any mixture of the two would
  // fail the comparison below.
  EXPECT_FALSE(engine::Files::WriteAtomic(file, std::string(8000, 'n'), &error));
  EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
  EXPECT_EQ(engine::Files::ReadText(file), oldText);

  // The hook fires once; a later write replaces the file and leaves no temporary behind.
  ASSERT_TRUE(engine::Files::WriteAtomic(file, std::string("new")));
  EXPECT_EQ(engine::Files::ReadText(file), "new");
  EXPECT_FALSE(engine::Files::Exists(engine::Files::AtomicTempPath(file)));
}

INSTANTIATE_TEST_SUITE_P(Stages, AtomicWriteInterrupted,
                         ::testing::Values(WriteStage::AfterPartialWrite, WriteStage::BeforeRename));

TEST(Files, WriteIntoMissingFolderFailsWithReasonAndReadOfMissingFileFails) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(engine::Files::WriteAtomic(dir / "no/such/file", std::string("x"), &error));
  EXPECT_NE(error.find("no/such/file"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(engine::Files::ReadBytes(dir / "missing", &error).has_value());
  EXPECT_FALSE(error.empty());
}

TEST(Files, BinaryRoundTripAndFolderOperations) {
  TempFolder dir;
  engine::Bytes bytes;
  // The values wrap after 255, so the data holds every byte value, including zero and line ends,
  // and any text conversion would show.
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  ASSERT_TRUE(engine::Files::CreateFolders(dir / "a/b/c"));
  ASSERT_TRUE(engine::Files::CreateFolders(dir / "a/b/c"));  // already there: fine
  ASSERT_TRUE(engine::Files::WriteAtomic(dir / "a/b/zeta.bin", bytes));
  ASSERT_TRUE(engine::Files::WriteAtomic(dir / "a/b/alpha.txt", std::string("t")));
  EXPECT_EQ(engine::Files::ReadBytes(dir / "a/b/zeta.bin"), bytes);

  auto entries = engine::Files::List(dir / "a/b");
  // Entries come back ordered by name with folders mixed in, not in order of creation: "c" was
  // made first and "alpha.txt" last. Only direct children are listed.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "alpha.txt");
  EXPECT_FALSE(entries[0].isFolder);
  EXPECT_EQ(entries[1].name, "c");
  EXPECT_TRUE(entries[1].isFolder);
  EXPECT_EQ(entries[2].name, "zeta.bin");

  EXPECT_TRUE(engine::Files::Delete(dir / "a/b/zeta.bin"));
  EXPECT_FALSE(engine::Files::Exists(dir / "a/b/zeta.bin"));
  EXPECT_TRUE(engine::Files::Delete(dir / "a/b/zeta.bin"));  // already gone counts as deleted
  std::string error;
  EXPECT_FALSE(engine::Files::Delete(dir / "a", &error));  // not empty
  EXPECT_TRUE(engine::Files::Exists(dir / "a/b/alpha.txt"));
  // A missing folder and an empty one both give an empty list, so the error text is what tells
  // them apart.
  EXPECT_TRUE(engine::Files::List(dir / "nothing", &error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(Files, DataFolderComesFromFlagElseXdgElseHome) {
  TempFolder dir;
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once, since a later setenv may invalidate the pointer that getenv returned.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";

  ASSERT_TRUE(engine::Files::InitDataFolder(dir / "flag", "thegame"));
  // A folder given by flag is used as it is, without the game's name appended, unlike the defaults
  // below.
  EXPECT_EQ(engine::Files::DataFolder(), dir / "flag");
  EXPECT_TRUE(engine::Files::IsFolder(dir / "flag"));

  ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_EQ(engine::Files::DefaultDataFolder("thegame"), dir / "xdg" / "thegame");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // only an absolute path counts
  ::setenv("HOME", dir.path().c_str(), 1);
  EXPECT_EQ(engine::Files::DefaultDataFolder("thegame"), dir / ".local/share/thegame");
  ::unsetenv("XDG_DATA_HOME");
  // Without a flag and with XDG_DATA_HOME unset, the folder under HOME is chosen and also created,
  // whereas DefaultDataFolder above was only asked for its path.
  ASSERT_TRUE(engine::Files::InitDataFolder(std::nullopt, "thegame"));
  EXPECT_EQ(engine::Files::DataFolder(), dir / ".local/share/thegame");
  EXPECT_TRUE(engine::Files::IsFolder(dir / ".local/share/thegame"));

  // Restored for later tests in the same process. If XDG_DATA_HOME was not set at the start, the
  // unsetenv above has already put that back.
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
