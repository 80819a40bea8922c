// The game program: reads its flags, then hands over to RunGame.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "GameBoot.h"

#ifndef GAME_DEVELOPMENT_DEFAULT
// A build that defines this as nonzero makes development behaviour the default; --development and
// --no-development still override it.
#define GAME_DEVELOPMENT_DEFAULT 0
#endif

int main(int argc, char** argv) {
  CLI::App app{"The game"};
  GameOptions options;
  options.development = GAME_DEVELOPMENT_DEFAULT != 0;
  std::string dataDir;
  app.add_flag("--headless", options.headless, "Run without a window, on a fixed frame clock");
  // A validator returns an empty string to accept the text and a message to refuse it. Here 0, -5
  // and abc are refused, which also keeps the 1.0 / fixedFps in the game from dividing by zero.
  const CLI::Validator positive(
      [](std::string& text) {
        double v = 0;
        return CLI::detail::lexical_cast(text, v) && v > 0 ? std::string() : "must be a number above 0, not " + text;
      },
      "> 0");
  // So -1, which GameOptions uses for running until the game quits, cannot be typed; leaving
  // --frames out is the way to get it.
  const CLI::Validator notNegative(
      [](std::string& text) {
        long long v = 0;
        return CLI::detail::lexical_cast(text, v) && v >= 0 ? std::string() : "must be a whole number from 0, not " + text;
      },
      ">= 0");
  app.add_option("--frames", options.frames, "Run this many frames, then quit")->check(notNegative);
  app.add_option("--fixed-fps", options.fixedFps, "Frame clock steps per second in headless runs")->check(positive);
  app.add_option("--content", options.contentDir, "Content folder");
  app.add_option("--data-dir", dataDir, "Data folder (saves, preferences, logs, platform.json)");
  app.add_option("--seed", options.seed, "Seed of the engine's random numbers");
  app.add_flag("--development,!--no-development", options.development,
               "Development build behaviour (default from the build)");
  app.add_option("--screenshot", options.screenshot, "Write the frame after --frames frames to this PNG file");
  app.add_option("--replay", options.replay, "Feed the recorded input of this file (JSON lines) instead of the devices")
      ->check(CLI::ExistingFile);
  bool window = false;
  auto* windowFlag = app.add_flag("--window", window, "Open a window (default when a display is present and not --headless)");
  CLI11_PARSE(app, argc, argv);
  // count() tells a flag that was not given from one that was: left unset, window lets
  // SetupDrawing decide from the display and --headless, while --headless --window opens a window.
  if (windowFlag->count() > 0) options.window = window;

  if (!std::filesystem::is_directory(options.contentDir)) {
    std::cerr << "game: content folder not found: " << options.contentDir << '\n';
    return 2;
  }
  if (!dataDir.empty()) options.dataDir = dataDir;
  return RunGame(options);
}
