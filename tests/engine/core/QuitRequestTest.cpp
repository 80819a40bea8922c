// Requests to quit from outside the game: a signal or the window's close
// button reaches the game's quit handler at the next frame, once; a second
// signal ends the process at once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

TEST(QuitRequest, TheHandlerRunsOnceAtTheNextFrameAndTheGameQuitsItsOwnWay) {
  Runtime rt({.fixedStep = 0.1f});
  int handled = 0;
  Application::SetQuitRequestHandler([&] {
    ++handled;
    Application::Quit();
  });
  rt.RunFrame();
  Application::RequestQuit();
  Application::RequestQuit();
  EXPECT_TRUE(Application::quitRequestPending());
  EXPECT_EQ(handled, 0) << "not inside the caller (a signal handler or an SDL event)";
  rt.RunFrame();
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(Application::quitRequestPending());
  EXPECT_TRUE(rt.hasEnded());
  Application::RequestQuit();
  EXPECT_FALSE(Application::quitRequestPending()) << "the run is already quitting";
}

TEST(QuitRequest, WithoutAHandlerTheRunQuitsAndAHandlerThatWaitsIsNotAskedAgain) {
  {
    Runtime rt({.fixedStep = 0.1f});
    Application::RequestQuit();
    rt.RunFrame();
    EXPECT_TRUE(rt.hasEnded());
  }
  Runtime rt({.fixedStep = 0.1f});
  int handled = 0;
  // A game that finishes something first and quits later.
  Application::SetQuitRequestHandler([&] { ++handled; });
  Application::RequestQuit();
  rt.RunFrames(3);
  Application::RequestQuit();
  rt.RunFrames(3);
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(rt.hasEnded());
  Application::Quit();
  rt.RunFrame();
  EXPECT_TRUE(rt.hasEnded());
}

// A child process of its own for each case: the handlers are process-wide.
TEST(QuitSignalsDeathTest, TheFirstSignalAsksTheGameToQuit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(
        {
          Runtime rt({.fixedStep = 0.1f});
          int handled = 0;
          Application::SetQuitRequestHandler([&] {
            ++handled;
            Application::Quit();
          });
          QuitSignals::Install();
          std::raise(signal);
          rt.RunFrame();
          std::_Exit(handled == 1 && rt.hasEnded() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

TEST(QuitSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Runtime rt({.fixedStep = 0.1f});
        QuitSignals::Install();
        std::raise(SIGTERM);
        rt.RunFrame();  // taken: the game quits (its save may still be under way)
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::raise(SIGINT);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGINT), "");
}

// timeout and the like signal the process and then its group: one request.
TEST(QuitSignalsDeathTest, TheSameSignalSentTwiceAtOnceIsOneRequest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Runtime rt({.fixedStep = 0.1f});
        int handled = 0;
        Application::SetQuitRequestHandler([&] { ++handled; });
        QuitSignals::Install();
        std::raise(SIGTERM);
        rt.RunFrame();
        std::raise(SIGTERM);
        rt.RunFrame();
        std::_Exit(handled == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(QuitSignalsDeathTest, UninstallGivesBackTheDefaultAction) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(
        {
          QuitSignals::Install();
          QuitSignals::Uninstall();
          std::raise(signal);
          std::_Exit(0);
        },
        testing::KilledBySignal(signal), "");
  }
}

}  // namespace
}  // namespace engine
