/*
 * Boots the engine, steps frames until something ends the run, and prints a summary. Boot must
 * come first, as it makes the runtime that hasEnded and RunFrame use. Run then loops over
 * RunFrame, which counts the frame and checks whether a finished replay should ask for the quit.
 * Such a request goes to the handler set in Boot, so it reaches the game's own quit. The error
 * count taken at the start of Boot is subtracted in Summary.
 */
#include "GameProgram.h"

#include <chrono>
#include <cstdio>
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
#include "engine/time/Time.h"
#include "story/Story_World.h"

namespace {

// The game's own way out for a request from outside (a signal, the window's
// close button, the end of a replay): the world controller's quit, with its
// quit-blocking save; before the hub exists, the engine's.
void QuitThroughTheGame() {
  // The hub is looked up at each request, since it may not exist yet; its worldInteractions may
  // also still be null, and then the engine's quit is used too.
  Manager* hub = Manager::FindHub();
  if (hub && hub->worldInteractions) hub->worldInteractions->QuitGame();
  else engine::Application::Quit();
}

}  // namespace

std::string GameRunSummary::Text() const {
  char worldTimeText[32];
  std::snprintf(worldTimeText, sizeof worldTimeText, "%.1f", static_cast<double>(worldTime));
  return "Game over: " + std::to_string(frames) + (frames == 1 ? " frame" : " frames") + ", world time " + worldTimeText + " s, " +
         std::to_string(scenesLoaded) + (scenesLoaded == 1 ? " scene" : " scenes") + " loaded, " +
         std::to_string(errorsLogged) + (errorsLogged == 1 ? " error" : " errors") + " logged";
}

GameProgram::GameProgram(GameOptions options) : options_(std::move(options)) {}

// The scene handler captures this, so it is removed before the object goes; -1 means Boot never
// got as far as adding it. The runtime is destroyed here by hand, so that the signal handling is
// uninstalled after it rather than before.
GameProgram::~GameProgram() {
  if (sceneLoadedHandler_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedHandler_);
  runtime_.reset();
  engine::QuitSignals::Uninstall();
}

bool GameProgram::Boot() {
  errorsBefore_ = engine::Debug::LoggedCount(engine::LogLevel::Error);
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
  // Added before the launch scene is loaded, so that scene is not missed.
  sceneLoadedHandler_ = engine::SceneManager::AddSceneLoaded([this](engine::Scene*, engine::LoadSceneMode) { ++scenesLoaded_; });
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
  // A limit of 0 is a real limit: 0 >= 0 holds at once and no frame runs, while -1 switches the
  // limit off.
  return runtime_->hasEnded() || (options_.frames >= 0 && framesRun_ >= options_.frames);
}

bool GameProgram::RunFrame() {
  if (hasEnded() || !runtime_->RunFrame()) return false;
  ++framesRun_;
  EndReplayWhenSettled();
  return true;
}

void GameProgram::EndReplayWhenSettled() {
  // An explicit --frames count takes precedence over the replay's end, and replayQuitAsked_ keeps
  // the quit from being asked for again on later frames.
  if (options_.replay.empty() || options_.frames >= 0 || replayQuitAsked_) return;
  const auto* input = runtime_->FindService<engine::input::InputSystem>();
  if (!input || !input->replayFinished()) return;
  const double now = engine::Time::realtimeSinceStartup();
  if (replayEndedAt_ < 0.0) replayEndedAt_ = now;
  // The small term absorbs rounding: 2.9999999999 seconds since the end was first seen still
  // counts as 3.0, where a bare comparison would wait for one more frame.
  if (now - replayEndedAt_ + 1e-9 < ReplaySettleSeconds) return;
  replayQuitAsked_ = true;
  engine::Application::RequestQuit();
}

int GameProgram::Run() {
  // A headless run that nothing ends but the game or a signal keeps to the
  // frame rate instead of spinning a core.
  const bool paced = options_.headless && options_.frames < 0 && options_.replay.empty();
  const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / options_.fixedFps));
  auto next = std::chrono::steady_clock::now();
  while (RunFrame()) {
    if (!paced) continue;
    // The deadline moves by a whole step from the last deadline, not from now, so small oversleeps
    // do not add up. At 30 fps a step is about 33.3 ms. A frame that ends past its deadline resets
    // it to now, so lost time is not made up in a burst.
    next += step;
    const auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_until(next);
    else next = now;
  }
  std::printf("%s\n", Summary().Text().c_str());
  std::fflush(stdout);
  return 0;
}

GameRunSummary GameProgram::Summary() const {
  GameRunSummary summary;
  summary.frames = framesRun_;
  summary.worldTime = Story_World::worldTime;
  summary.scenesLoaded = scenesLoaded_;
  summary.errorsLogged = engine::Debug::LoggedCount(engine::LogLevel::Error) - errorsBefore_;
  return summary;
}

int RunGame(const GameOptions& options) {
  GameProgram program(options);
  if (!program.Boot()) return 1;
  return program.Run();
}
