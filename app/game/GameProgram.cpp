#include "GameProgram.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameDrawing.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationService.h"
#include "engine/scene/SceneManager.h"

namespace {

// The game's own way out for a request from outside (a signal, the window's
// close button, the end of a replay): the world controller's quit, with its
// quit-blocking save; before the hub exists, the engine's.
void QuitThroughTheGame() {
  Manager* hub = Manager::FindHub();
  if (hub && hub->worldInteractions) hub->worldInteractions->QuitGame();
  else engine::Application::Quit();
}

}  // namespace

GameProgram::GameProgram(GameOptions options) : options_(std::move(options)) {}

GameProgram::~GameProgram() {
  runtime_.reset();
  engine::QuitSignals::Uninstall();
}

bool GameProgram::Boot() {
  std::string error;
  if (!engine::Files::InitDataFolder(options_.dataDir ? std::optional<std::filesystem::path>(*options_.dataDir)
                                                      : std::nullopt,
                                     "game", &error))
    engine::Debug::LogWarning("Game (data folder) WARNING: " + error);

  engine::RuntimeConfig config;
  config.contentDir = options_.contentDir;
  config.dataDir = engine::Files::DataFolder();
  // Headless runs step the clock by a fixed delta, so the same input gives the same frames.
  config.fixedStep = options_.headless ? static_cast<float>(1.0 / options_.fixedFps) : 0.0f;
  RegisterGameComponents();
  runtime_ = std::make_unique<engine::Runtime>(config);
  // Services step in the order they were made: agents move before animators.
  runtime_->GetService<engine::NavigationService>();
  engine::Application::SetDevelopmentBuild(options_.development);
  engine::Random::InitState(options_.seed);
  engine::Application::SetQuitRequestHandler(QuitThroughTheGame);
  engine::QuitSignals::Install();
  if (!options_.replay.empty() && !runtime_->GetService<engine::input::InputSystem>().LoadReplay(options_.replay)) {
    engine::Debug::LogError("Game (replay) ERROR: the recording " + options_.replay + " could not be read");
    return false;
  }

  if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
    engine::Debug::LogError("Game (boot) ERROR: the build list has no scenes (Scenes/BuildSettings.json)");
    return false;
  }
  // The launch scene starts the boot (it loads "SceneLoad" alone).
  if (engine::SceneManager::LoadScene("Launch") == nullptr) return false;
  SetupDrawing(options_);
  return true;
}

bool GameProgram::hasEnded() const {
  return runtime_->hasEnded() || (options_.frames >= 0 && framesRun_ >= options_.frames);
}

bool GameProgram::RunFrame() {
  if (hasEnded() || !runtime_->RunFrame()) return false;
  ++framesRun_;
  return true;
}

int GameProgram::Run() {
  // A headless run that nothing ends but the game or a signal keeps to the
  // frame rate instead of spinning a core.
  const bool paced = options_.headless && options_.frames < 0;
  const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / options_.fixedFps));
  auto next = std::chrono::steady_clock::now();
  while (RunFrame()) {
    if (!paced) continue;
    next += step;
    const auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_until(next);
    else next = now;
  }
  return 0;
}

int RunGame(const GameOptions& options) {
  GameProgram program(options);
  if (!program.Boot()) return 1;
  return program.Run();
}
