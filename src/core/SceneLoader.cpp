/*
 * Runs the boot as a chain of coroutines, from the splash through audio, platform, scenes,
 * managers and save game to the first level and the prompt. Each step adds its share to a running
 * baseline, and the reported percentage drives both the number on screen and the title, whose
 * letters are queued for fading as progress grows. Update fades that queue one letter at a time,
 * and the end of the boot waits for it to empty. The order of the steps matters: banks come before
 * music, the content manager before the hub, and the save game before the choice of level. The
 * prompt is shown last and hands over to the hub's start gate.
 */
#include "core/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/Timeline_Manager.h"
#include "audio/AudioListener_Manager.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "content_import/Content_Manager.h"
#include "core/BootTexts.h"
#include "core/Manager.h"
#include "core/ToolsSaveGamePrefs.h"
#include "core/Utilities.h"
#include "core/platform/PlatformInterface.h"
#include "core/platform/PlatformMobile.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Letterbox.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "narrative/TextLineID.h"
#include "story/Story_Player.h"
#include "engine/ui/Button.h"
#include "ui/GUI_MainMenu.h"
#include "world/ToolsObject.h"

namespace {

engine::audio::AudioSystem& Audio() { return engine::Runtime::Current().GetService<engine::audio::AudioSystem>(); }

void SetShown(engine::Transform* transform, bool shown) {
  if (transform) transform->gameObject().SetActive(shown);
}

// The object of the middleware's first listener, when it is one of ours.
engine::GameObject* FirstListenerObject(const engine::audio::AudioSystem& audio) {
  const std::uint64_t id = audio.GetListenerObject(0);
  // Only objects with an AudioListener_Manager are compared, so a first listener from elsewhere
  // yields null and the boot makes its own.
  for (AudioListener_Manager* listener : engine::FindObjectsOfType<AudioListener_Manager>(true))
    if (AudioListener_Manager::ListenerId(listener->gameObject()) == id) return &listener->gameObject();
  return nullptr;
}

float Clamp01(float value) { return engine::Mathf::Clamp01(value); }

}  // namespace

// The title is split before the init sequence starts, because progress reports rely on the letter
// lists and the gap worked out there.
void SceneLoader::Start() {
  // A lowered device resolution moves the cameras' viewports with it.
  if (!PlatformMobile::LetterboxChanged()) PlatformMobile::LetterboxChanged() = [] { engine::Letterbox::Refit(); };
  if (auto* input = engine::Runtime::Current().FindService<engine::input::InputSystem>()) input->SetCursorVisible(false);
  BuildTitleWordList();
  SetShown(pressAnyKeyParent.get(), false);
  if (loadProgress) {
    if (auto* rect = loadProgress->GetComponent<engine::ui::RectTransform>()) {
      rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(-50.0f, 0.0f));
    } else {
      engine::Transform& t = loadProgress->transform();
      t.SetLocalPosition(t.localPosition() + engine::Vector3(-50.0f, 0.0f, 0.0f));
    }
  }
  // The intro shows them later.
  if (engine::GameObject* logo = engine::GameObject::Find("Qk_Logo")) logo->SetActive(false);
  if (engine::GameObject* headphones = engine::GameObject::Find("Headphones")) headphones->SetActive(false);
  if (loadProgress) loadProgress->SetText("0%");
  StartCoroutine(DoInitSequence());
}

void SceneLoader::Update() { MakeLetterGoBlack(); }

// The subscribed callback holds a bare pointer to this loader, so it must be removed before the
// loader goes. A token of zero means there is no subscription.
void SceneLoader::OnDestroy() {
  if (manager && subscribedInput_ && inputModeToken_ != 0) subscribedInput_->InputModeChanged.Unsubscribe(inputModeToken_);
  inputModeToken_ = 0;
}

// OnGamePrefsLoaded clears these flags outside development builds, so there the title's closing
// waits are kept. Without a hub the answer is false.
bool SceneLoader::DevelopmentFlagSet() const {
  return manager && (manager->debugMode || manager->debugFromElevator || manager->debugFromOffice);
}

void SceneLoader::OnInputTypeChange(Input_Manager::InputMode mode) { UpdatePressToContinueText(mode); }

// Called on each change of input mode and once more just before the prompt is shown, so the
// wording fits the device in use. Modes other than touch and gamepad get the general line.
void SceneLoader::UpdatePressToContinueText(Input_Manager::InputMode mode) {
  TextLineID line = TextLineID::Setting_PressToContinue;
  if (mode == Input_Manager::InputMode::Touch) line = TextLineID::Setting_PressToContinue_Touch;
  else if (mode == Input_Manager::InputMode::Gamepad) line = TextLineID::Setting_PressToContinue_Controller;
  if (pressAnyKeyText) {
    pressAnyKeyText->SetText("- " + BootTexts::ActiveLanguageText(line) + " -");
    // The authored scale is the base: switching input modes back and forth must not grow the prompt.
    engine::Transform& t = pressAnyKeyText->transform();
    if (!promptScaleKept_) {
      promptAuthoredScale_ = t.localScale();
      promptScaleKept_ = true;
    }
    // Small screens get the larger prompt: size 0 gives 1.6, 0.5 gives 1.4 and 1 gives 1.2.
    // Scaling the current value instead of the authored one would turn 1.6 into 2.56 at the second
    // call.
    const float factor = engine::Mathf::Lerp(1.6f, 1.2f, PlatformMobile::NormalizedDeviceScreenSize());
    t.SetLocalScale(promptAuthoredScale_ * factor);
  }
}

void SceneLoader::LoadBankWrapper(const std::string& name) {
  // The name is noted so that the init sequence can wait for this bank later; the call itself does
  // not wait.
  allBankNames.push_back(name);
  Audio().LoadBank(name);
}

// Picks one of the word lists and takes its letters out of the title. These letters stay lit to
// the end of the boot, while the others go out as loading advances. There must be at least one
// candidate.
void SceneLoader::BuildTitleWordList() {
  // Candidates are numbered from one, so candidate 3 means wordLists[2].
  const int pick = candidateWordLists[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(candidateWordLists.size())))];
  std::vector<int>& word = wordLists[static_cast<std::size_t>(pick - 1)];
  // The lists are expected in ascending order. For 1, 4, 6 the removal runs 6, 4, 1; going
  // upwards, removing 1 would shift letter 4 to place 3. The stored list itself is reversed, so
  // the method counts on being called once, as Start does.
  std::reverse(word.begin(), word.end());
  // Descending, so the indices still to come stay valid.
  for (int index : word) {
    if (index < 0 || index >= static_cast<int>(titleTextObjects.size())) {
      Utilities::LogError("BuildTitleWordList() ERROR: the title has no letter " + std::to_string(index) + "!");
      // A bad index is logged and skipped, and the rest of the word is still taken out.
      continue;
    }
    remainingWordsList.push_back(titleTextObjects[static_cast<std::size_t>(index)]);
    titleTextObjects.erase(titleTextObjects.begin() + index);
  }
  totalLettersRemoved = 0;
  totalLettersToRemove = static_cast<int>(titleTextObjects.size());
  // Spreads the removals over the first 90 percent: nine letters give a gap of 0.1, so the last is
  // due at 0.9. The other branch avoids a division by zero when no letters are left.
  letterGapPercentage = totalLettersToRemove > 0 ? 0.9f / static_cast<float>(totalLettersToRemove) : 0.9f;
}

// Shows whole percents, rounded down and held within 0 to 100, and queues at most one letter per
// call. After a jump in progress the letters therefore catch up over the following calls.
void SceneLoader::SetLoadingPercentage(float percentage) {
  if (loadProgress)
    loadProgress->SetText(std::to_string(static_cast<int>(std::floor(Clamp01(percentage) * 100.0f))) + " %");
  // The next letter is due at its own multiple of the gap: with a gap of 0.1 and two already gone,
  // the third waits for 0.3.
  if (!titleTextObjects.empty() && percentage >= letterGapPercentage * static_cast<float>(totalLettersRemoved + 1)) {
    RemoveRandomTitleLetter(titleTextObjects);
    ++totalLettersRemoved;
  }
}

void SceneLoader::RemoveRandomTitleLetter(std::vector<engine::Ref<engine::ui::Text>>& list) {
  if (list.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(list.size()));
  // The letter is queued before it is erased, since the list would no longer hold it afterwards.
  // Erasing it also ensures that no later draw picks it again.
  letterGoingToBlack.push_back(list[static_cast<std::size_t>(index)]);
  list.erase(list.begin() + index);
}

// Queues the letters but leaves the source list as it is. It is therefore called after the last
// progress report; a later one could queue a letter a second time.
void SceneLoader::RemoveRemainingTitleLetters(const std::vector<engine::Ref<engine::ui::Text>>& list) {
  letterGoingToBlack.insert(letterGoingToBlack.end(), list.begin(), list.end());
}

// Only the front of the queue fades, so letters go out one after another. Destroyed letters are
// dropped first; otherwise they would block the queue, and LoadInitialScene would wait for it
// forever.
void SceneLoader::MakeLetterGoBlack() {
  while (!letterGoingToBlack.empty() && !letterGoingToBlack.front()) letterGoingToBlack.erase(letterGoingToBlack.begin());
  if (letterGoingToBlack.empty()) return;
  engine::ui::Text* letter = letterGoingToBlack.front().get();
  // At 60 frames a second a step is 0.15, so a letter is gone after seven frames. The cap holds a
  // long loading frame to a quarter, so a letter takes at least four frames from full alpha.
  const float alpha = letter->color.a - std::min(engine::Time::deltaTime() * 9.0f, 0.25f);
  SetImageAlpha(letter, alpha);
  if (alpha <= 0.0f) letterGoingToBlack.erase(letterGoingToBlack.begin());
}

void SceneLoader::SetImageAlpha(engine::ui::Graphic* image, float alpha) {
  if (!image) return;
  image->color.a = alpha;
}

// Holds the splash, fades it and holds the empty screen for the same time again. Without a splash
// image the boot goes straight on.
engine::Routine SceneLoader::SplashScreenRoutine() {
  if (!splashScreen) co_return;
  // The parent, if there is one, is switched on and off as a whole, so whatever sits beside the
  // image goes with it.
  engine::Transform* holder = splashScreen->transform().parent();
  if (!holder) holder = &splashScreen->transform();
  holder->gameObject().SetActive(true);
  SetImageAlpha(splashScreen.get(), 1.0f);
  co_await engine::WaitForSecondsRealtime{splashScreenHoldDuration};
  for (float t = 0.0f; t < splashScreenFadeDuration; t += engine::Time::deltaTime()) {
    SetImageAlpha(splashScreen.get(), 1.0f - t / splashScreenFadeDuration);
    co_await engine::WaitForNextFrame{};
  }
  // The loop stops short of zero, and with no fade time it does not run at all; this line sets the
  // end value in both cases.
  SetImageAlpha(splashScreen.get(), 0.0f);
  co_await engine::WaitForSecondsRealtime{splashScreenHoldDuration};
  if (splashScreen) {
    // The holder is looked up again because the pointer from before the waits may no longer be
    // valid.
    holder = splashScreen->transform().parent();
    if (!holder) holder = &splashScreen->transform();
    holder->gameObject().SetActive(false);
  }
}

// The main line of the boot. Waits inside a step report progress on top of the baseline without
// changing it; the step's share is added once, when the step is done.
engine::Routine SceneLoader::DoInitSequence() {
  // Closes a step: its share joins the baseline, and the new total is shown.
  auto add = [this](float share) {
    currentLoadBaseline += share;
    SetLoadingPercentage(currentLoadBaseline);
  };

  // 1. the splash
  co_await SplashScreenRoutine();
  currentLoadBaseline = 0.0f;
  SetLoadingPercentage(currentLoadBaseline);
  co_await engine::WaitForNextFrame{};

  // 2. the listener: the one kept over a reload, or a new one
  engine::audio::AudioSystem& audio = Audio();
  if (audio.numListeners() == 0 || !FirstListenerObject(audio)) {
    std::shared_ptr<const engine::Template> listenerTemplate;
    if (!audioListenerPrefab.empty()) listenerTemplate = engine::Resources::Load(audioListenerPrefab);
    engine::GameObject* listener = listenerTemplate ? engine::Instantiate(listenerTemplate) : nullptr;
    if (!listener) {
      Utilities::LogError("DoInitSequence() ERROR: the audio listener template '" + audioListenerPrefab +
                          "' could not be made; an empty listener stands in");
      listener = engine::GameObject::Create("AudioListener");
      if (listener) listener->AddComponent<AudioListener_Manager>();
    }
    if (listener) {
      listener->SetName("AudioListener");
      // A listener from the template may lack this component, and without it FirstListenerObject
      // could not recognise the listener after a reload.
      if (!listener->GetComponent<AudioListener_Manager>()) listener->AddComponent<AudioListener_Manager>();
      // The listener outlives a reload.
      engine::DontDestroyOnLoad(listener);
    }
    audioListener_ = listener;
    engine::Debug::Log("DoInitSequence(): a new audio listener");
  } else {
    audioListener_ = FirstListenerObject(audio);
    engine::Debug::Log("DoInitSequence(): the audio listener kept over the reload");
  }
  add(fmodListenerPercent);
  co_await engine::WaitForNextFrame{};

  // 3. the audio runtime
  float timer = 0.0f;
  while (!audio.isInitialized()) {
    // No real progress is known here, so the bar creeps by one percent a second, up to this step's
    // share: 0.03 after three seconds, if the share allows it.
    SetLoadingPercentage(currentLoadBaseline + std::min(timer * 0.01f, fmodInitPercent));
    co_await engine::WaitForNextFrame{};
    timer += engine::Time::deltaTime();
  }
  add(fmodInitPercent);
  co_await engine::WaitForNextFrame{};

  // 4. the banks, master banks first with their strings
  for (const std::string& name : audio.MasterBankNames()) {
    LoadBankWrapper(name + ".strings");
    LoadBankWrapper(name);
  }
  for (const std::string& name : audio.BankNames()) LoadBankWrapper(name);
  // The requests are all made first and waited for afterwards, so one slow bank does not delay the
  // start of the others.
  for (const std::string& name : allBankNames) {
    while (!audio.HasBankLoaded(name)) {
      SetLoadingPercentage(currentLoadBaseline + std::min(timer * 0.01f, fmodAllBanksLoadedPercent));
      co_await engine::WaitForNextFrame{};
      timer += engine::Time::deltaTime();
    }
  }
  add(fmodAllBanksLoadedPercent);
  timer = 0.0f;

  // 5. nothing loading any more
  while (audio.AnyBankLoading()) {
    SetLoadingPercentage(currentLoadBaseline + std::min(timer * 0.01f, fmodAllBanksLoadedPercent));
    co_await engine::WaitForNextFrame{};
    timer += engine::Time::deltaTime();
  }
  add(fmodBankLoadPercent);

  // 6. the loading music and the platform
  loadingMusic_ = ToolsAudio::CreateAudioEventInstance(ToolsAudio::eventMusicLoadingScreen, AudioObjecType::MusicMenu);
  // The music can only start now, since its event needs the banks. The instance is kept until the
  // hub exists and can take it over.
  if (loadingMusic_) ToolsAudio::PlayAudioEvent(*loadingMusic_);
  // A failed start asks the player to sign in; in either case the boot then waits until the
  // platform reports that it has finished.
  if (!PlatformInterface::InitPlatform())
    if (PlatformInterface* platform = PlatformInterface::Instance()) platform->ShowSignInPrompt();
  while (!PlatformInterface::Instance() || !PlatformInterface::Instance()->FinishedInit())
    co_await engine::WaitForNextFrame{};
  add(platformInitPercent);

  // 7. "PersistentData"
  if (engine::AsyncOperation* load = engine::SceneManager::LoadSceneAsync("PersistentData", engine::LoadSceneMode::Additive)) {
    // Without a load operation the wait is skipped, but the share below is still added, so the
    // later steps keep their place on the bar.
    while (!load->isDone()) {
      SetLoadingPercentage(currentLoadBaseline + Clamp01(load->progress() * persistentDataPercent));
      co_await engine::WaitForNextFrame{};
    }
  }
  co_await engine::WaitForNextFrame{};
  add(persistentDataPercent);

  // 8. "MainMenu", with new objects made in "PersistentData" from now on
  if (engine::Scene* persistent = engine::SceneManager::GetSceneByName("PersistentData"))
    engine::SceneManager::SetActiveScene(persistent);
  if (engine::AsyncOperation* load = engine::SceneManager::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive)) {
    while (!load->isDone()) {
      SetLoadingPercentage(currentLoadBaseline + Clamp01(load->progress() * mainMenuPercent));
      co_await engine::WaitForNextFrame{};
    }
  }
  co_await engine::WaitForNextFrame{};
  add(mainMenuPercent);

  // 9.-11. the content manager first, so that the hub finds it when it is made
  engine::ResourceRequest* contentRequest = engine::Resources::LoadAsync(contentManagerResource);
  while (contentRequest && !contentRequest->isDone()) {
    // The content manager takes up to four fifths of the managers' share, which leaves room for
    // the hub.
    SetLoadingPercentage(currentLoadBaseline + Clamp01(contentRequest->progress() * managersPercent * 0.8f));
    co_await engine::WaitForNextFrame{};
  }
  co_await engine::WaitForNextFrame{};
  SetLoadingPercentage(currentLoadBaseline + 0.096f);
  if (contentRequest && contentRequest->asset()) {
    if (engine::GameObject* content = engine::Instantiate(contentRequest->asset())) content->SetName("Content_Manager");
  } else {
    // A missing content manager is only logged, whereas a missing hub further down ends the boot.
    Utilities::LogError(std::string("DoInitSequence() ERROR: ") + contentManagerResource + " could not be loaded!");
  }
  engine::ResourceRequest* hubRequest = engine::Resources::LoadAsync(playerInputReaderResource);
  while (hubRequest && !hubRequest->isDone()) co_await engine::WaitForNextFrame{};
  SetLoadingPercentage(currentLoadBaseline + 0.108f);
  engine::GameObject* hubObject = hubRequest && hubRequest->asset() ? engine::Instantiate(hubRequest->asset()) : nullptr;
  if (hubObject) hubObject->SetName("Player_Input_Reader");
  manager = hubObject ? hubObject->GetComponent<Manager>() : nullptr;
  if (!manager) {
    Utilities::LogError(std::string("DoInitSequence() ERROR: ") + playerInputReaderResource +
                        " gave no hub; the boot stops here!");
    // The steps from here on write to the hub, so nothing is left to run without it; the loading
    // screen stays.
    co_return;
  }
  if (Input_Manager* input = manager->inputManager.get()) {
    subscribedInput_ = input;
    // The token is kept so that OnDestroy can take this callback out again.
    inputModeToken_ = input->InputModeChanged.Subscribe([this](Input_Manager::InputMode mode) { OnInputTypeChange(mode); });
  }
  manager->isSceneLoader = true;
  // From here the hub holds the loading music, and PressAnyKeyToContinue can fade it out at the
  // key press.
  if (manager->musicInteractions) manager->musicInteractions->loadGameMusicInstance = loadingMusic_;
  manager->audioListener = audioListener_.get();
  // In the persistent scene the listener is not taken down when the boot scene unloads.
  if (audioListener_) ToolsObject::MoveToPersistentDataScene(audioListener_.get());
  if (Input_Manager* input = manager->inputManager.get()) {
    input->standaloneInputModule = hubObject->GetComponent<engine::ui::PointerInputModule>();
    auto* controller = hubObject->AddComponent<engine::ui::ControllerInputModule>();
    input->controllerInputModule = controller;
    // Both input modules exist from the start, but only the pointer module begins enabled, so the
    // two do not handle the same input.
    if (controller) controller->SetEnabled(false);
    if (input->standaloneInputModule) input->standaloneInputModule->SetEnabled(true);
  }
  add(managersPercent);
  co_await engine::WaitForNextFrame{};

  // 12. the save game
  PlatformInterface* platform = PlatformInterface::Instance();
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> saveLoad =
      platform ? platform->LoadDefaultSaveGameFileFromDiskAsync() : nullptr;
  while (saveLoad && !saveLoad->isDone()) co_await engine::WaitForNextFrame{};
  add(initialLoadPercent);
  co_await engine::WaitForNextFrame{};

  // 13. a new game when there is none, then the preferences
  Manager::currentSaveGame = saveLoad ? saveLoad->data() : nullptr;
  // Null stands both for a load that gave no data and for a missing platform; either way a new
  // game is created, so the later steps find a save.
  if (!Manager::currentSaveGame) {
    Utilities::LogWarning("There is no saved game, creating a NEW one!");
    NewGameContent content;
    engine::GameObject* contentObject = engine::GameObject::FindWithTag("ContentManager");
    Content_Manager* contentManager = contentObject ? contentObject->GetComponent<Content_Manager>() : nullptr;
    if (contentManager) content.buildDescription = contentManager->buildDescription;
    // The player's script holds the catalogues of facts and trophies a new game starts with.
    content.BuildActorKnowledge = [](std::vector<ActorKnowledge>& list) { Story_Player::BuildActorKnowledge(list); };
    content.BuildActorTrophyList = [](std::vector<ActorKnowledge>& list) { Story_Player::BuildActorTrophyList(list); };
    // The extra content is passed only when the tagged object was found. If that object lacks its
    // component, the content still goes along, with the build description left at its default.
    Manager::currentSaveGame = NewSaveGameFile::CreateNewGame(contentObject ? &content : nullptr,
                                                              Utilities::FormatCurrentDayString());
  }
  // The boot continues in the callback, since the level may only be chosen once the preferences
  // are in place.
  StartCoroutine(ToolsSaveGame::LoadAndSetGamePrefs([this] { OnGamePrefsLoaded(); }));
}

// Takes up the boot again after the preferences, closes their share of the progress and starts the
// level load.
void SceneLoader::OnGamePrefsLoaded() {
  if (PlatformInterface* platform = PlatformInterface::Instance()) platform->CreateLogFile(Manager::currentSaveGame.get());
  currentLoadBaseline += prefsLoadPercent;
  SetLoadingPercentage(currentLoadBaseline);
  if (!manager) return;
  // Cleared before the level is chosen, so that outside development builds no flag can force the
  // office, skip the title's waits or stand in for the key press.
  if (!engine::Application::isDevelopmentBuild()) {
    manager->debugMode = false;
    manager->debugFromElevator = false;
    manager->debugFromOffice = false;
  }
  StartCoroutine(LoadInitialScene(manager.get()));
}

// Loads the chosen level and its static partner, lets the title fade out and shows the prompt. The
// hub is held through a reference that is tested again after the waits.
engine::Routine SceneLoader::LoadInitialScene(Manager* hub) {
  if (engine::Application::isDevelopmentBuild()) co_await engine::WaitForSecondsRealtime{1.0f};
  engine::Ref<Manager> hubRef(hub);
  if (!hubRef) co_return;

  // 2. the level: the office beats the apartment alone, which beats the apartment
  SceneType level = SceneType::Apartment;
  const std::shared_ptr<NewSaveGameFile>& save = Manager::currentSaveGame;
  if (save && save->loadingApartmentAlone) level = SceneType::ApartmentAlone;
  // The later test overrides the earlier one: a save with both loadingApartmentAlone and
  // backToReality set goes to the office.
  if (hubRef->debugFromOffice || (save && save->backToReality)) level = SceneType::Office;
  hubRef->selectedMainSceneToLoad = level;

  // 3. the hub counts the two loads and sets the level up after the second
  hubRef->totalScenesLoading += 2;
  // Set before either load begins, so the count already covers both when the first one ends.
  hubRef->isLoadingNewLevel = true;

  // 4. the main scene
  engine::AsyncOperation* mainLoad =
      engine::SceneManager::LoadSceneAsync(static_cast<int>(level), engine::LoadSceneMode::Additive);
  if (mainLoad) {
    // The loop covers progress up to 0.9, scaled to the full share, so 0.45 shows as half of it.
    // The await below then covers the rest of the load.
    while (mainLoad->progress() < 0.9f && !mainLoad->isDone()) {
      SetLoadingPercentage(currentLoadBaseline + Clamp01(mainLoad->progress() / 0.9f * mainScenePercent));
      co_await engine::WaitForNextFrame{};
    }
    co_await *mainLoad;
  }
  currentLoadBaseline += mainScenePercent;
  SetLoadingPercentage(currentLoadBaseline);

  // 5. its static partner
  engine::AsyncOperation* staticLoad = engine::SceneManager::LoadSceneAsync(
      ToolsScenes::GetPairedStaticSceneName(level), engine::LoadSceneMode::Additive);
  if (staticLoad) {
    while (!staticLoad->isDone()) {
      SetLoadingPercentage(currentLoadBaseline + Clamp01(staticLoad->progress() / 0.9f * finalSequencePercent));
      co_await engine::WaitForNextFrame{};
    }
    co_await *staticLoad;
  }

  // 6. the intro shows the menu's buttons again
  if (hubRef && hubRef->guiMainMenu) {
    if (hubRef->guiMainMenu->optionsButton) hubRef->guiMainMenu->optionsButton->SetActive(false);
    if (hubRef->guiMainMenu->continueButton) hubRef->guiMainMenu->continueButton->gameObject().SetActive(false);
  }
  currentLoadBaseline += finalSequencePercent;
  SetLoadingPercentage(currentLoadBaseline);

  // 7.-10. the other letters fade, then the word
  RemoveRemainingTitleLetters(titleTextObjects);
  // The queue drains because Update keeps fading during the wait. With a debug flag set the waits
  // are skipped, and both groups of letters are simply queued one behind the other.
  if (!DevelopmentFlagSet()) {
    co_await engine::WaitUntil{[this] { return letterGoingToBlack.empty(); }};
    co_await engine::WaitForSeconds{0.8f};
  }
  // The word was collected from its highest index down, so its letters go out from the last to the
  // first.
  RemoveRemainingTitleLetters(remainingWordsList);
  if (!DevelopmentFlagSet()) {
    co_await engine::WaitUntil{[this] { return letterGoingToBlack.empty(); }};
    co_await engine::WaitForSeconds{0.1f};
  }

  // 11.
  if (engine::AsyncOperation* unload = engine::Resources::UnloadUnusedAssets()) co_await *unload;

  // 12. the prompt; the start gate acts once "PressToContinue" is active
  if (hubRef && hubRef->cameraController) hubRef->cameraController->TurnOffAllCameras();
  // The text is set while the prompt is still hidden, so the right wording is there when it
  // appears; later changes of input mode come through the subscription.
  UpdatePressToContinueText(Input_Manager::currentInputMode);
  if (loadProgress) loadProgress->gameObject().SetActive(false);
  SetShown(pressAnyKeyParent.get(), true);
  // The gate needs both the visible prompt and the hub's ready flag. The log names the flag's
  // state because without it Update does not poll, and a key press has no effect.
  engine::Debug::Log(std::string("LoadInitialScene(): loaded at frame ") + std::to_string(engine::Time::frameCount()) +
                     "; press to continue (start gate " +
                     (hubRef && hubRef->readyToPressKeyToContinue ? "armed" : "NOT armed") + ")");
}
