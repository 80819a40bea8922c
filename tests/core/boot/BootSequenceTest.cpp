// The boot: the title letters and the loading bar, the choice of the first
// level, the preference callback, and whole boots on the game's content (the
// first one, and a second one after a reload).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "audio/AudioListener_Manager.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/SceneLoader.h"
#include "engine/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include <cmath>
#include "engine/rendering/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace boottest {
namespace {

using engine::LogLevel;
using TextRef = engine::Ref<engine::ui::Text>;

// A loader that does not boot by itself: the test drives its parts.
class QuietLoader : public SceneLoader {
 public:
  void Start() override {}
};

class LoaderTest : public BootTest {
 protected:
  // A loader with a bar and the 13 title letters "A".."M".
  QuietLoader* MakeLoader() {
    engine::GameObject* object = engine::GameObject::Create("Loader");
    auto* loader = object->AddComponent<QuietLoader>();
    loader->loadProgress = engine::GameObject::Create("LoadProgress")->AddComponent<engine::ui::Text>();
    for (int i = 0; i < 13; ++i) {
      auto* letter = engine::GameObject::Create("Letter")->AddComponent<engine::ui::Text>();
      letter->SetText(std::string(1, static_cast<char>('A' + i)));
      loader->titleTextObjects.push_back(letter);
    }
    return loader;
  }
  static std::string Letters(const std::vector<TextRef>& list) {
    std::string text;
    for (const TextRef& letter : list) text += letter ? letter->text() : "?";
    return text;
  }
};

TEST_F(LoaderTest, TheWordIsOneOfTheThreeCandidatesAndSetsTheLetterGap) {
  // Lists 6, 7 and 12 over the letters A..M, descending (the order they are taken out).
  const std::set<std::string> words = {"MLHD", "LIHG", "IFA"};
  std::set<std::string> seen;
  for (std::uint32_t seed = 1; seed < 60 && seen.size() < words.size(); ++seed) {
    engine::Random::InitState(seed);
    QuietLoader* loader = MakeLoader();
    loader->BuildTitleWordList();
    const std::string word = Letters(loader->remainingWordsList);
    ASSERT_TRUE(words.count(word)) << word;
    seen.insert(word);
    const int outside = 13 - static_cast<int>(word.size());
    EXPECT_EQ(loader->totalLettersToRemove, outside);
    EXPECT_EQ(static_cast<int>(loader->titleTextObjects.size()), outside);
    EXPECT_EQ(loader->totalLettersRemoved, 0);
    EXPECT_FLOAT_EQ(loader->letterGapPercentage, 0.9f / static_cast<float>(outside));
    for (const TextRef& letter : loader->remainingWordsList)
      EXPECT_EQ(std::count(loader->titleTextObjects.begin(), loader->titleTextObjects.end(), letter), 0);
  }
  EXPECT_EQ(seen, words);
}

TEST_F(LoaderTest, TheBarClampsAtOneHundredAndLetsAtMostOneLetterGoPerUpdate) {
  QuietLoader* loader = MakeLoader();
  // Nine letters outside the word: one leaves at every tenth of the bar.
  for (std::uint32_t seed = 1; loader->titleTextObjects.size() != 9; ++seed) {
    ASSERT_LT(seed, 60u);
    engine::Random::InitState(seed);
    engine::Destroy(&loader->gameObject());
    loader = MakeLoader();
    loader->BuildTitleWordList();
  }
  ASSERT_FLOAT_EQ(loader->letterGapPercentage, 0.1f);
  struct Step {
    float value;
    const char* shown;
    int letterGone;  // letters queued to fade after this update
  };
  const Step steps[] = {
      {0.0f, "0 %", 0},    {0.099f, "9 %", 0}, {0.1f, "10 %", 1},  {0.15f, "15 %", 1},
      {0.95f, "95 %", 2},  {0.96f, "96 %", 3}, {1.06f, "100 %", 4}, {1.06f, "100 %", 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    loader->SetLoadingPercentage(step.value);
    EXPECT_EQ(loader->loadProgress->text(), step.shown);
    EXPECT_EQ(static_cast<int>(loader->letterGoingToBlack.size()), step.letterGone);
    EXPECT_EQ(loader->totalLettersRemoved, step.letterGone);
  }
}

TEST_F(LoaderTest, LettersFadeOneAfterAnotherInAFewFrames) {
  QuietLoader* loader = MakeLoader();
  loader->RemoveRemainingTitleLetters(loader->titleTextObjects);
  ASSERT_EQ(loader->letterGoingToBlack.size(), 13u);
  // The list itself is left as it was.
  EXPECT_EQ(loader->titleTextObjects.size(), 13u);
  TextRef first = loader->letterGoingToBlack[0];
  TextRef second = loader->letterGoingToBlack[1];
  runtime->RunFrame();
  runtime->RunFrame();  // the loader's own update fades too
  const float dt = engine::Time::deltaTime();
  const float left = first->color.a;
  ASSERT_LT(left, 1.0f);
  int frames = 0;
  while (first->color.a > 0.0f && frames < 20) {
    loader->MakeLetterGoBlack();
    ++frames;
  }
  // At 30 frames a second a frame would take 9 / 30 = 0.3 of the alpha; it is capped at 0.25.
  EXPECT_FLOAT_EQ(std::min(dt * 9.0f, 0.25f), 0.25f);
  EXPECT_EQ(frames, static_cast<int>(std::ceil(left / 0.25f - 1e-4f)));
  EXPECT_FLOAT_EQ(second->color.a, 1.0f);
  EXPECT_EQ(loader->letterGoingToBlack.size(), 12u);
  EXPECT_EQ(loader->letterGoingToBlack.front(), second);
}

TEST_F(LoaderTest, PromptScaleGrowsOnceOverInputModeChanges) {
  QuietLoader* loader = MakeLoader();
  loader->pressAnyKeyText = engine::GameObject::Create("Prompt")->AddComponent<engine::ui::Text>();
  loader->pressAnyKeyText->transform().SetLocalScale(engine::Vector3(2.0f, 2.0f, 1.0f));
  PlatformMobile::normalizedDeviceScreenSize = 0.0f;  // a small screen: 1.6
  using Mode = Input_Manager::InputMode;
  for (Mode mode : {Mode::Touch, Mode::Keyboard, Mode::Gamepad, Mode::Touch}) {
    loader->OnInputTypeChange(mode);
    EXPECT_FLOAT_EQ(loader->pressAnyKeyText->transform().localScale().x, 3.2f);
    EXPECT_FLOAT_EQ(loader->pressAnyKeyText->transform().localScale().z, 1.6f);
  }
  EXPECT_EQ(loader->pressAnyKeyText->text(), "- Setting_PressToContinue_Touch -");
  loader->UpdatePressToContinueText(Mode::Gamepad);
  EXPECT_EQ(loader->pressAnyKeyText->text(), "- Setting_PressToContinue_Controller -");
}

// The permanent scenes and the hub, as the boot has them when the level is chosen.
class LevelChoiceTest : public LoaderTest {
 protected:
  Manager* BootHub() {
    engine::SceneManager::LoadScene("PersistentData", engine::LoadSceneMode::Single);
    engine::SceneManager::LoadScene("MainMenu", engine::LoadSceneMode::Additive);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("PersistentData"));
    for (const char* path : {SceneLoader::contentManagerResource, SceneLoader::playerInputReaderResource}) {
      auto original = engine::Resources::Load(path);
      if (!original) return nullptr;
      engine::Instantiate(original);
    }
    Manager* hub = Manager::FindHub();
    if (hub) hub->isSceneLoader = true;
    return hub;
  }
  void RunUntilArmed(Manager& hub, int limit = 200) {
    for (int i = 0; i < limit && !hub.readyToPressKeyToContinue; ++i) runtime->RunFrame();
  }
};

TEST_F(LevelChoiceTest, TheSaveGameAndTheOfficeFlagChooseTheFirstLevel) {
  struct Row {
    bool alone, backToReality, debugFromOffice;
    SceneType level;
    const char* staticScene;
  };
  const Row rows[] = {
      {false, false, false, SceneType::Apartment, "Apartment_Static"},
      {true, false, false, SceneType::ApartmentAlone, "Apartment_Alone_Static"},
      {true, true, false, SceneType::Office, "Library_Static"},
      {false, false, true, SceneType::Office, "Library_Static"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.level));
    TearDown();
    SetUp();
    Manager* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    hub->debugFromOffice = row.debugFromOffice;
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    Manager::currentSaveGame->loadingApartmentAlone = row.alone;
    Manager::currentSaveGame->backToReality = row.backToReality;
    QuietLoader* loader = MakeLoader();
    loader->manager = hub;
    loader->StartCoroutine(loader->LoadInitialScene(hub));
    RunUntilArmed(*hub);
    ASSERT_TRUE(hub->readyToPressKeyToContinue);
    EXPECT_EQ(ToolsScenes::activeSceneType, row.level);
    EXPECT_NE(engine::SceneManager::GetSceneByName(row.staticScene), nullptr);
  }
}

TEST_F(LevelChoiceTest, ThePreferenceCallbackLogsBarsAndClearsFlagsOutsideDevelopment) {
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    TearDown();
    SetUp();
    engine::Application::SetDevelopmentBuild(development);
    CountingAndroid* platform = MakeCountingPlatform();
    Manager* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    hub->debugFromOffice = true;
    hub->debugMode = true;
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    QuietLoader* loader = MakeLoader();
    loader->manager = hub;
    loader->currentLoadBaseline = 0.54f;

    loader->OnGamePrefsLoaded();
    EXPECT_EQ(platform->logFilesCreated, 1);
    EXPECT_EQ(platform->logFileSave, Manager::currentSaveGame.get());
    EXPECT_FLOAT_EQ(loader->currentLoadBaseline, 0.55f);
    EXPECT_EQ(loader->loadProgress->text(), "55 %");
    EXPECT_EQ(hub->debugFromOffice, development);
    EXPECT_EQ(hub->debugMode, development);
    RunUntilArmed(*hub, 300);
    ASSERT_TRUE(hub->readyToPressKeyToContinue);
    EXPECT_EQ(ToolsScenes::activeSceneType, development ? SceneType::Office : SceneType::Apartment);
  }
}

TEST_F(LevelChoiceTest, DevelopmentFlagsLetTheWordFadeWithTheOtherLettersWithoutPauses) {
  for (bool flagged : {false, true}) {
    SCOPED_TRACE(flagged);
    TearDown();
    SetUp();
    engine::Application::SetDevelopmentBuild(true);
    Manager* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    hub->debugMode = flagged;
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    QuietLoader* loader = MakeLoader();
    loader->manager = hub;
    engine::Random::InitState(3);
    loader->BuildTitleWordList();
    const std::vector<TextRef> word = loader->remainingWordsList;
    loader->pressAnyKeyParent = &engine::GameObject::Create("PressToContinue")->transform();
    loader->pressAnyKeyParent->gameObject().SetActive(false);
    loader->StartCoroutine(loader->LoadInitialScene(hub));
    for (int i = 0; i < 600 && !loader->pressAnyKeyParent->gameObject().activeSelf(); ++i) runtime->RunFrame();
    ASSERT_TRUE(loader->pressAnyKeyParent->gameObject().activeSelf());
    if (!flagged) {
      EXPECT_TRUE(loader->letterGoingToBlack.empty());
      continue;
    }
    // Shown at once: the word still waits behind letters of the rest of the title.
    const auto& queue = loader->letterGoingToBlack;
    for (const TextRef& letter : word) EXPECT_EQ(std::count(queue.begin(), queue.end(), letter), 1);
    EXPECT_GT(queue.size(), word.size());
  }
}

// Whole boots from "SceneLoad" on the game's content and the emulated service.
class WholeBootTest : public BootTest {
 protected:
  struct Result {
    bool armed = false;
    int frames = 0;
    std::vector<std::string> bar;  // each value the bar showed, in order
  };
  Result RunBoot(int limit = 1200) {
    Result result;
    for (; result.frames < limit; ++result.frames) {
      runtime->RunFrame();
      if (engine::GameObject* bar = engine::GameObject::Find("CANVAS_Loading/LoadProgress"))
        if (auto* text = bar->GetComponent<engine::ui::Text>())
          if (result.bar.empty() || result.bar.back() != text->text()) result.bar.push_back(text->text());
      Manager* hub = Manager::FindHub();
      engine::GameObject* prompt = engine::GameObject::Find("CANVAS_Loading/PressToContinue");
      if (hub && hub->readyToPressKeyToContinue && prompt && prompt->activeInHierarchy()) {
        result.armed = true;
        break;
      }
    }
    return result;
  }
  static int Percent(const std::string& shown) { return std::stoi(shown.substr(0, shown.find(' '))); }
};

TEST_F(WholeBootTest, FirstBootReachesThePromptWithTheGateArmedAndTheCamerasOff) {
  engine::LogCapture log;
  ASSERT_NE(engine::SceneManager::LoadScene("SceneLoad"), nullptr);
  const Result boot = RunBoot();
  ASSERT_TRUE(boot.armed) << "after " << boot.frames << " frames";

  // The steps in order: the permanent scenes, the managers, then the level.
  std::vector<std::string> loads;
  for (const std::string& line : log.Messages(LogLevel::Info))
    if (line.rfind("SceneManager: loaded scene", 0) == 0) loads.push_back(line);
  ASSERT_EQ(loads.size(), 5u);
  EXPECT_NE(loads[0].find("\"SceneLoad\""), std::string::npos);
  EXPECT_NE(loads[1].find("\"PersistentData\""), std::string::npos);
  EXPECT_NE(loads[2].find("\"MainMenu\""), std::string::npos);
  EXPECT_NE(loads[3].find("\"Apartment_02\""), std::string::npos);
  EXPECT_NE(loads[4].find("\"Apartment_Static\""), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no saved game, creating a NEW one!"));
  std::vector<std::string> setups;
  for (const std::string& line : log.Messages(LogLevel::Info))
    if (line.rfind("StartNewLevelSetup", 0) == 0) setups.push_back(line);
  EXPECT_EQ(setups.size(), 1u);

  // The bar never goes back, and shows 100 % for the last steps (the shares add up to 106 %).
  ASSERT_GE(boot.bar.size(), 5u);
  EXPECT_EQ(boot.bar.front(), "0%");
  for (std::size_t i = 2; i < boot.bar.size(); ++i) EXPECT_LE(Percent(boot.bar[i - 1]), Percent(boot.bar[i])) << i;
  EXPECT_EQ(boot.bar.back(), "100 %");

  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->isSceneLoader);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
  ASSERT_NE(Manager::currentSaveGame, nullptr);
  // A new game starts with the player's catalogue of facts and trophies.
  EXPECT_FALSE(Manager::currentSaveGame->playerKnowledgeList.empty());
  EXPECT_FALSE(Manager::currentSaveGame->playerTrophyList.empty());
  ASSERT_NE(Manager::currentGamePrefs, nullptr);
  EXPECT_EQ(Manager::currentGamePrefs->qualityLevel, static_cast<int>(PlatformMobile::CurrentDeviceQuality()));
  EXPECT_FALSE(engine::GameObject::Find("CANVAS_Loading/LoadProgress"));
  const std::set<std::string> offCameras = {"Camera_Main", "Camera_Secondary", "Camera_SearchActor", "Camera_MainMenu"};
  int found = 0;
  for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>(true)) {
    if (!offCameras.count(camera->gameObject().name())) continue;
    ++found;
    EXPECT_FALSE(camera->enabled()) << camera->gameObject().name() << " still draws";
  }
  EXPECT_EQ(found, 4);
  // Every letter has faded.
  for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>()) {
    if (text->gameObject().name().rfind("Letter_", 0) == 0) {
      EXPECT_LE(text->color.a, 0.0f);
    }
  }
  // Every actor's action executor is set up for the level: bound to the hub
  // and its siblings, with nothing to do.
  ASSERT_FALSE(hub->allActiveSceneActors.empty());
  for (const auto& actor : hub->allActiveSceneActors) {
    auto* executor = actor ? actor->gameObject().GetComponent<Player_Interactions>() : nullptr;
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->manager.get(), hub) << actor->gameObject().name();
    EXPECT_EQ(executor->playerProperties.get(), actor->gameObject().GetComponent<Player_Properties>());
    EXPECT_TRUE(executor->globalActions.empty());
    EXPECT_EQ(executor->activeActionInteraction.activePlayerAction, PlayerActions::Idle);
    // Its animation control drives the model's animator with the actors'
    // controller, rests in the catalogue's idle and has nothing pending.
    auto* control = executor->animController.get();
    ASSERT_NE(control, nullptr) << actor->gameObject().name();
    EXPECT_EQ(control->animationManager.get(), hub->animationManager.get());
    EXPECT_EQ(control->playerInteractions.get(), executor);
    ASSERT_TRUE(control->animMatchTarget);
    EXPECT_EQ(control->animMatchTarget->animController.get(), control);
    ASSERT_TRUE(control->anim);
    ASSERT_TRUE(control->anim->runtimeAnimatorController());
    EXPECT_EQ(control->anim->runtimeAnimatorController()->name, "Actor");
    EXPECT_EQ(control->anim->GetInteger("currentIdleStateHash"), hub->animationManager->idleState);
    // The apartment's set-up forces the wife and the officer into their main idle.
    const bool forced = actor == hub->actorWife || actor == hub->actorCop;
    EXPECT_EQ(control->actionAnimState, forced ? ActionAnimationState::ForcedToIdle : ActionAnimationState::AtIdle)
        << actor->gameObject().name();
  }
  // The animation catalogue holds the generated state records and baked clip data.
  ASSERT_TRUE(hub->animationManager);
  EXPECT_FALSE(hub->animationManager->allAnimStates.empty());
  EXPECT_FALSE(hub->animationManager->extractedAnimData.data.empty());
  EXPECT_EQ(hub->animationManager->idleState, engine::AnimatorHash("Base Layer.Idle"));
  EXPECT_TRUE(hub->animationManager->allIdleStates.Contains(hub->animationManager->idleState));
  // The hub holds the listener, which the middleware hears by.
  ASSERT_TRUE(hub->audioListener);
  EXPECT_EQ(hub->audioListener->name(), "AudioListener");
  EXPECT_EQ(runtime->GetService<engine::audio::AudioSystem>().numListeners(), 1);
  // The loading music plays from the sound bank under the prompt.
  ASSERT_NE(hub->musicInteractions, nullptr);
  const auto& loadingMusic = hub->musicInteractions->loadGameMusicInstance;
  ASSERT_NE(loadingMusic, nullptr);
  EXPECT_EQ(loadingMusic->eventPath, ToolsAudio::eventMusicLoadingScreen);
  EXPECT_EQ(loadingMusic->PlaybackState(), engine::audio::PlaybackState::Playing);
  // The host is no Android device: the platform says so, and nothing else goes wrong.
  for (const std::string& error : log.Errors())
    EXPECT_EQ(error, "Couldn't retrieve android SDK version of device.");
}

TEST_F(WholeBootTest, ASecondBootAfterAReloadKeepsThePlatformAndTheListener) {
  engine::SceneManager::LoadScene("SceneLoad");
  ASSERT_TRUE(RunBoot().armed);
  PlatformInterface* platform = PlatformInterface::Instance();
  engine::GameObject* listener = Manager::FindHub()->audioListener.get();
  ASSERT_NE(platform, nullptr);
  ASSERT_NE(listener, nullptr);
  Manager* firstHub = Manager::FindHub();
  engine::Ref<Manager> firstHubRef(firstHub);

  engine::LogCapture log;
  // The world controller's reload: the boot scene alone.
  engine::SceneManager::LoadScene("SceneLoad");
  const Result second = RunBoot();
  ASSERT_TRUE(second.armed);
  EXPECT_FALSE(firstHubRef);
  EXPECT_EQ(PlatformInterface::Instance(), platform);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "InitPlatform ignored, since we already had a platform instance."));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "the audio listener kept over the reload"));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->audioListener.get(), listener);
  EXPECT_EQ(engine::FindObjectsOfType<AudioListener_Manager>(true).size(), 1u);
  EXPECT_EQ(runtime->GetService<engine::audio::AudioSystem>().numListeners(), 1);
  // The save game written by nobody yet: a new one again.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no saved game, creating a NEW one!"));
}

}  // namespace
}  // namespace boottest
