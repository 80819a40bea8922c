#pragma once
// The world controller on the hub object: the world clock's rate and the
// paused world. Every frame it publishes worldDeltaTime, the seconds of world
// time that passed (0 while the world is paused or the main menu shows), which
// every game timer advances by. It starts the world after a level set-up or a
// cutscene, and carries the commands that leave the current game.
#include <functional>
#include <memory>
#include <string>

#include "animation/Timeline_Manager.h"
#include "core/PauseType.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
namespace Kestrune {
class AsyncDeleteFileOperation;
class AsyncSaveDataOperation;
}  // namespace Kestrune
class Manager;
class Player_Navigation;
struct ActorKnowledge;
struct NewSaveGameFile;

class World_Interactions : public engine::Component {
 public:
  enum class TimeScale { Default = 0, Fast = 1, Slow = 2 };

  // The upper bound of the fixed physics step, seconds.
  static constexpr float MaxFixedDeltaTime = 0.2f;
  // Seconds of world time this frame; read by every subsystem.
  static float worldDeltaTime;

  // Calls into parts of the game that are not built yet; each is skipped
  // while unset. The owners of those parts fill them in.
  struct Seams {
    // Input_Manager's inputTimeScaleFast / inputTimeScaleSlow keys are held.
    std::function<bool()> timeScaleFastHeld;
    std::function<bool()> timeScaleSlowHeld;
    // Manager.PauseFluid / Manager.ResumeFluid.
    std::function<void(Manager&)> pauseFluid;
    std::function<void(Manager&)> resumeFluid;
    // Story_Player.OnGoingDayWorldSetup.
    std::function<void(Manager&)> onGoingDayWorldSetup;
    // Knowledge_Interactions.GetKnowledge.
    std::function<void(ActorKnowledge&)> getKnowledge;
    // UpdateSelectedSaveGameWithCurrentGameState: the running game copied
    // into the record before a save.
    std::function<void(NewSaveGameFile&)> updateSaveGameWithCurrentGameState;
  };
  static Seams& seams();

  // ---- fields
  engine::Ref<Manager> manager;
  engine::Ref<Player_Navigation> playerNavigation;
  // Set and cleared by the main menu.
  bool showingMainMenu = false;
  // Whether the player's in-game interface shows.
  bool showPlayerGUI = false;
  float timeScaleCurrent = 1.0f;
  float timeScaleDebug = 1.0f;
  float timeScaleDefault = 1.0f;
  float timeScaleFast = 15.0f;
  float timeScaleSlow = 0.1f;
  // Compared with, never applied here.
  float timeScalePause = 0.0001f;
  bool worldIsPaused = false;
  bool inGamePaused = false;
  bool inMenuPaused = false;
  // The debug slider: 0 slow, 1 off, 2 fast.
  int timeScaleDebugSliderValue = 1;
  // World-start request: the next frame starts the world.
  bool willWaitForDynamicGI = false;
  // The cutscene after which the world start was requested.
  TimelineSequences waitingForCutscene = TimelineSequences::None;
  // The span of the slow-motion ramp, seconds of world time.
  float startWorldTimeToTransitionToRealWorld = 30.0f;

  // ---- life cycle
  void Awake() override;
  void OnDestroy() override;
  // The per-frame step: world start, time scale, worldDeltaTime, loop totals.
  void Update() override;

  // Prepares the controller at every level start.
  void InitializeWorldInteractions();

  // ---- time scale
  void SetTimescale(TimeScale scale);
  // Debug keys and slider, then UpdateTimeScale.
  void TimeScaleManagerUpdate();
  // 0 slow, 1 off, 2 fast; another value only switches the debug scale on.
  void SetDebugTimeScale(int state);
  // The scale to the engine and to the fixed physics step.
  void UpdateTimeScale();
  // 0.1 at world time 0 rising linearly to 1 at the end of the ramp.
  float SlowDownTimeInterpolationUpdate(float worldTime) const;
  // The world properties re-applied to every world sound.
  void UpdateAudioToTimescale();

  // ---- pause
  void PauseWorld(PauseType type);
  void UnPauseWorld(PauseType type);
  void PauseWorldAudioEntities(PauseType type);
  void UnPauseWorldAudioEntities();
  void PauseForCanvasMenu();
  void UnPauseForCanvasMenu();

  // ---- starting the world
  void ActivateWorldObjects();
  // Sets the active level's opening story property.
  void StartActiveScene(bool switchToMainCamera);

  // ---- leaving the current game
  // The main menu's new-game command.
  void StartNewGame();
  // Deletes the stored save game and, once the delete has succeeded, reloads.
  void ForceStartNewGame();
  // True while a forced new game waits for its delete.
  bool isWaitingForSaveGameDelete() const { return pendingDelete_ != nullptr; }
  // Tears the game down and reruns the boot.
  void ReloadGame();
  void QuitGame();

  // The snapshot of the running game into the record, then the platform's
  // save; none when there is no platform.
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(
      NewSaveGameFile& saveGame);

  // Copies B's position and rotation onto A.
  static void MatchPosition(engine::Transform* a, const engine::Transform* b);
  static void MatchPosition(engine::GameObject* a, const engine::Transform* b);

 private:
  Manager* hub() const;
  void StartWorld();
  void RunWorldStartTable();
  void OnApplicationQuitting();
  void FinishPendingDelete();

  std::shared_ptr<Kestrune::AsyncDeleteFileOperation> pendingDelete_;
  int quittingListener_ = -1;
};
