/*
 * Checks opening a document and filling the clipboard against real child processes and a real SDL.
 * The opener is replaced by a small script that writes down its first argument. The opener program
 * is state that outlives a call, so the first test sets it to xdg-open again at its end.
 */
#include "engine/device/Desktop.h"

#include <SDL2/SDL.h>  // the engine links SDL2; its include folder is not on the test path
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace {

TEST(Desktop, OpenPassesThePathAsOneArgumentToTheOpener) {
  enginetest::TempFolder dir;
  const auto opener = dir / "opener.sh";
  ASSERT_TRUE(engine::Files::WriteAtomic(opener, std::string("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt\"\n")));
  ::chmod(opener.c_str(), 0755);
  // Space, semicolon and command substitution would be split or run by a shell; the name arrives
  // whole only as one argument.
  const auto document = dir / "my notes; $(rm -rf x).txt";
  ASSERT_TRUE(engine::Files::WriteAtomic(document, std::string("hello")));

  engine::Desktop::SetOpenerProgram(opener.string());
  EXPECT_TRUE(engine::Desktop::OpenWithDefaultProgram(document));
  EXPECT_EQ(engine::Files::ReadText(dir / "opened.txt"), document.string());

  engine::LogCapture log;
  EXPECT_FALSE(engine::Desktop::OpenWithDefaultProgram(dir / "missing.txt"));
  engine::Desktop::SetOpenerProgram("false");
  EXPECT_FALSE(engine::Desktop::OpenWithDefaultProgram(document));
  // One warning for the missing document, one for the opener that exits with a failure.
  EXPECT_EQ(log.Warnings().size(), 2u);
  engine::Desktop::SetOpenerProgram("xdg-open");
}

TEST(Desktop, ClipboardNeedsAVideoDriver) {
  {
    engine::LogCapture log;
    EXPECT_FALSE(engine::Desktop::SetClipboardText("copied"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no video driver"));
  }
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(engine::Desktop::SetClipboardText("copied"));
  // SDL hands over an allocated copy, which SDL_free must release.
  char* back = SDL_GetClipboardText();
  EXPECT_STREQ(back, "copied");
  SDL_free(back);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
