#include "GameBoot.h"
#include "GameDrawing.h"

#include <filesystem>

#include "core/GameComponents.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationService.h"
#include "engine/scene/SceneManager.h"

int RunGame(const GameOptions& options) {
  std::string error;
  if (!engine::Files::InitDataFolder(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                     : std::nullopt,
                                     "game", &error))
    engine::Debug::LogWarning("Game (data folder) WARNING: " + error);

  engine::RuntimeConfig config;
  config.contentDir = options.contentDir;
  config.dataDir = engine::Files::DataFolder();
  // Headless runs step the clock by a fixed delta, so the same input gives the same frames.
  config.fixedStep = options.headless ? static_cast<float>(1.0 / options.fixedFps) : 0.0f;
  RegisterGameComponents();
  engine::Runtime runtime(config);
  // Services step in the order they were made: agents move before animators.
  runtime.GetService<engine::NavigationService>();
  engine::Application::SetDevelopmentBuild(options.development);
  engine::Random::InitState(options.seed);
  if (!options.replay.empty() && !runtime.GetService<engine::input::InputSystem>().LoadReplay(options.replay)) {
    engine::Debug::LogError("Game (replay) ERROR: the recording " + options.replay + " could not be read");
    return 1;
  }

  if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
    engine::Debug::LogError("Game (boot) ERROR: the build list has no scenes (Scenes/BuildSettings.json)");
    return 1;
  }
  // The launch scene starts the boot (it loads "SceneLoad" alone).
  if (engine::SceneManager::LoadScene("Launch") == nullptr) return 1;
  SetupDrawing(options);

  if (options.frames >= 0) runtime.RunFrames(options.frames);
  else runtime.Run();
  return 0;
}
