#pragma once
// The game program once its flags are read: the engine on the content folder,
// the boot from the launch scene, the drawing the flags ask for, and the end
// of the run: after the frames asked for, or the game's quit. A termination
// signal or the window's close button quit through the game's own quit path.
#include <cstdint>
#include <memory>
#include <string>

#include "GameBoot.h"

namespace engine {
class Runtime;
}

class GameProgram {
 public:
  explicit GameProgram(GameOptions options);
  ~GameProgram();
  GameProgram(const GameProgram&) = delete;
  GameProgram& operator=(const GameProgram&) = delete;

  // The engine, the signals, the replay, the launch scene and the drawing;
  // false (logged) when the game cannot start.
  bool Boot();
  // One frame; false once the run has ended.
  bool RunFrame();
  // Frames until the run ends; the exit code.
  int Run();
  bool hasEnded() const;

  engine::Runtime& runtime() { return *runtime_; }
  const GameOptions& options() const { return options_; }

 private:
  GameOptions options_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::int64_t framesRun_ = 0;
};
