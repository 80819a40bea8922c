#pragma once
// The game program once its flags are read: the engine on the content folder,
// the boot from the launch scene, the drawing the flags ask for, and the end
// of the run. A run ends after the frames asked for; else a replay ends it a
// few seconds after its last event, through the game's own quit path, as a
// termination signal or the window's close button do; else the game's quit.
// Its last line says what the run did.
#include <cstdint>
#include <memory>
#include <string>

#include "GameBoot.h"

namespace engine {
class Runtime;
}

struct GameRunSummary {
  std::int64_t frames = 0;
  // The world clock (Story_World.worldTime), seconds.
  float worldTime = 0.0f;
  int scenesLoaded = 0;
  std::uint64_t errorsLogged = 0;

  std::string Text() const;
};

class GameProgram {
 public:
  // Seconds of frames after a replay's last event before the run quits: the
  // game shows what the last input led to.
  static constexpr double ReplaySettleSeconds = 3.0;

  explicit GameProgram(GameOptions options);
  ~GameProgram();
  GameProgram(const GameProgram&) = delete;
  GameProgram& operator=(const GameProgram&) = delete;

  // The engine, the signals, the replay, the launch scene and the drawing;
  // false (logged) when the game cannot start.
  bool Boot();
  // One frame; false once the run has ended.
  bool RunFrame();
  // Frames until the run ends, then the summary line; the exit code.
  int Run();
  bool hasEnded() const;
  GameRunSummary Summary() const;

  engine::Runtime& runtime() { return *runtime_; }
  const GameOptions& options() const { return options_; }

 private:
  void EndReplayWhenSettled();

  GameOptions options_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::int64_t framesRun_ = 0;
  std::uint64_t errorsBefore_ = 0;
  int scenesLoaded_ = 0;
  int sceneLoadedHandler_ = -1;
  double replayEndedAt_ = -1.0;
  bool replayQuitAsked_ = false;
};
