#pragma once
// The bundled game booted headless and led past the start gate by the bundled
// replay, for benchmarks of the running level. Its data folder goes with it.
#include <filesystem>
#include <memory>
#include <string>

#include "GameProgram.h"
#include "engine/core/Log.h"

struct BootedLevel {
  std::filesystem::path data;
  engine::LogCapture quiet;
  std::unique_ptr<GameProgram> program;
  bool booted = false;

  explicit BootedLevel(const std::string& dataName)
      : data(std::filesystem::temp_directory_path() / dataName) {
    std::filesystem::remove_all(data);
    GameOptions options;
    options.headless = true;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = data.string();
    options.replay = GAME_SOURCE_DIR "/scripts/replays/press-to-continue.jsonl";
    program = std::make_unique<GameProgram>(options);
    booted = program->Boot();
  }
  ~BootedLevel() {
    program.reset();
    std::filesystem::remove_all(data);
  }

  // Frames until the level is ready (3,000 at most); whether it got there.
  template <class Ready>
  bool RunUntil(Ready ready) {
    for (int i = 0; i < 3000 && !ready(); ++i) program->RunFrame();
    return ready();
  }
};
