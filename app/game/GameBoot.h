#pragma once
// The game program's flags, as main reads them.
#include <cstdint>
#include <optional>
#include <string>

struct GameOptions {
  bool headless = false;
  int frames = -1;          // < 0: until the game quits
  double fixedFps = 30.0;   // the frame clock's steps per second when headless
  std::string contentDir = "content";
  std::optional<std::string> dataDir;
  std::uint32_t seed = 0;
  bool development = false;
  // A PNG of the frame after `frames` frames (the first frame without --frames).
  std::string screenshot;
  // Recorded input (JSON lines) fed in from the first frame; live input is ignored.
  std::string replay;
  // A real window; unset: when a display is present and the run is not headless.
  std::optional<bool> window;
};

// Boots the game and runs it to its end (GameProgram); the process exit code:
// 0 after a clean run.
int RunGame(const GameOptions& options);
