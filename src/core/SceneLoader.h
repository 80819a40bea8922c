#pragma once
// The boot of a run, on the loader object of "SceneLoad": the splash, the
// loading bar with the fading title, the audio runtime and its banks, the
// platform, the permanent scenes, the two manager objects, the save game, the
// preferences and the first level, up to the press-to-continue prompt. It
// runs at application start and again after every reload.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/input/Input_Manager.h"
#include "core/platform/PlatformEvent.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

class AudioObject;
class Manager;

class SceneLoader : public engine::Component {
 public:
  // Shares of the loading bar (fractions of 1); with the share earned when
  // every bank has loaded they add up to 1.06, and the display stops at 100 %.
  static constexpr float fmodListenerPercent = 0.02f;
  static constexpr float fmodInitPercent = 0.08f;
  static constexpr float fmodBankLoadPercent = 0.12f;
  static constexpr float fmodAllBanksLoadedPercent = 0.06f;
  static constexpr float platformInitPercent = 0.02f;
  static constexpr float persistentDataPercent = 0.03f;
  static constexpr float mainMenuPercent = 0.08f;
  static constexpr float managersPercent = 0.12f;
  static constexpr float initialLoadPercent = 0.01f;
  static constexpr float prefsLoadPercent = 0.01f;
  static constexpr float mainScenePercent = 0.41f;
  static constexpr float finalSequencePercent = 0.1f;
  static constexpr float splashScreenHoldDuration = 1.0f;
  static constexpr float splashScreenFadeDuration = 1.0f;

  // The title menu starts or resumes the game by itself, without showing.
  static inline bool AutoStart = false;

  static constexpr const char* contentManagerResource = "Prefabs/Managers/Content_Manager";
  static constexpr const char* playerInputReaderResource = "Prefabs/Managers/Player_Input_Reader";

  // ---- authored
  std::string audioListenerPrefab;  // resource path of the listener template
  engine::Ref<engine::ui::Text> loadProgress;
  engine::Ref<engine::Transform> titleParent;
  // The 13 letters of the title; letters leave it as they are chosen to fade.
  std::vector<engine::Ref<engine::ui::Text>> titleTextObjects;
  // The splash picture; its parent is shown and hidden.
  engine::Ref<engine::ui::Image> splashScreen;
  engine::Ref<engine::Transform> pressAnyKeyParent;
  engine::Ref<engine::ui::Text> pressAnyKeyText;

  // ---- the word that remains: ascending indices into the 13 title letters
  std::array<std::vector<int>, 12> wordLists = {{
      {2, 4, 5, 8, 10},
      {6, 7, 8, 9, 12},
      {0, 1, 7, 8, 12},
      {4, 5, 8, 9, 12},
      {3, 5, 8, 12},
      {3, 7, 11, 12},
      {6, 7, 8, 11},
      {6, 9, 10, 11},
      {2, 4, 5, 8},
      {0, 2, 5, 8},
      {3, 7, 11},
      {0, 5, 8},
  }};
  // Only these lists (numbered from 1) are drawn from.
  static constexpr std::array<int, 3> candidateWordLists = {6, 7, 12};

  // ---- state
  std::vector<engine::Ref<engine::ui::Text>> remainingWordsList;
  engine::Ref<Manager> manager;
  float currentLoadBaseline = 0.0f;
  int totalLettersToRemove = 0;
  int totalLettersRemoved = 0;
  float letterGapPercentage = 0.0f;
  std::vector<std::string> allBankNames;
  std::vector<engine::Ref<engine::ui::Text>> letterGoingToBlack;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnInputTypeChange(Input_Manager::InputMode mode);
  // The prompt in the active language for the input mode; its size grows on
  // small screens (applied to the authored scale, kept the first time).
  void UpdatePressToContinueText(Input_Manager::InputMode mode);
  void LoadBankWrapper(const std::string& name);
  void BuildTitleWordList();
  void SetLoadingPercentage(float percentage);
  void RemoveRandomTitleLetter(std::vector<engine::Ref<engine::ui::Text>>& list);
  void RemoveRemainingTitleLetters(const std::vector<engine::Ref<engine::ui::Text>>& list);
  void MakeLetterGoBlack();
  static void SetImageAlpha(engine::ui::Graphic* image, float alpha);

  engine::Routine SplashScreenRoutine();
  engine::Routine DoInitSequence();
  engine::Routine LoadInitialScene(Manager* hub);
  // The preferences are loaded and applied: the log file, then the first level.
  void OnGamePrefsLoaded();

  // The listener of this boot (new, or the one kept over a reload).
  engine::GameObject* audioListenerObject() const { return audioListener_.get(); }

 private:
  bool DevelopmentFlagSet() const;

  engine::Ref<engine::GameObject> audioListener_;
  std::shared_ptr<AudioObject> loadingMusic_;
  PlatformEvent<Input_Manager::InputMode>::Token inputModeToken_ = 0;
  engine::Ref<Input_Manager> subscribedInput_;
  bool promptScaleKept_ = false;
  engine::Vector3 promptAuthoredScale_;
};
