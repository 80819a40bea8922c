// The start gate after the first load: a press continues only once the
// prompt shows; then the headphones notice, the logo for a save game that has
// never been inside the apartment, and the hand-over to the world controller.
#include <string>

#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "boot/BootFixture.h"
#include "core/World_Interactions.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

using engine::input::InputEvent;
using engine::input::KeyCode;
constexpr float kFrame = 1 / 30.f;

class StartGateTest : public boottest::BootTest {
 protected:
  // The boot from "SceneLoad" up to the armed gate with the prompt showing.
  Manager* BootToGate(bool pressEarly = false) {
    if (!engine::SceneManager::LoadScene("SceneLoad")) return nullptr;
    for (int frame = 0; frame < 1200; ++frame) {
      if (pressEarly && frame % 10 == 5) Press();
      if (pressEarly && frame % 10 == 6) Release();
      runtime->RunFrame();
      Manager* hub = Manager::FindHub();
      if (hub && hub->readyToPressKeyToContinue && engine::GameObject::Find("PressToContinue")) return hub;
    }
    return nullptr;
  }
  void Press() { runtime->GetService<engine::input::InputSystem>().Inject(InputEvent::Key(KeyCode::Space, true)); }
  void Release() { runtime->GetService<engine::input::InputSystem>().Inject(InputEvent::Key(KeyCode::Space, false)); }
  static engine::GameObject* LogoPart(const char* name) {
    engine::GameObject* parent = engine::GameObject::Find("Logo_Parent");
    engine::Transform* child = parent ? parent->transform().Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
  }
  static bool Shown(const char* name) {
    engine::GameObject* part = LogoPart(name);
    return part && part->activeSelf();
  }
  static bool BootSceneLoaded() {
    engine::Scene* scene = engine::SceneManager::GetSceneByName("SceneLoad");
    return scene && scene->isLoaded();
  }
  // Frames until the gate is released (at most `limit`); -1 when never.
  int FramesUntilReleased(Manager& hub, int limit) {
    for (int i = 1; i <= limit; ++i) {
      runtime->RunFrame();
      if (!hub.readyToPressKeyToContinue) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(StartGateTest, ANewSaveShowsTheNoticeSilentlyThenTheLogoWithItsTune) {
  Manager* hub = BootToGate(/*pressEarly=*/true);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(Manager::currentSaveGame, nullptr);
  ASSERT_FALSE(Manager::currentSaveGame->gotInsideApartment);
  Release();
  // The presses before the prompt were not remembered.
  for (int i = 0; i < 10; ++i) runtime->RunFrame();
  EXPECT_FALSE(hub->isPlayingIntro);
  EXPECT_TRUE(hub->readyToPressKeyToContinue);
  ASSERT_NE(hub->musicInteractions, nullptr);
  auto loadingMusic = hub->musicInteractions->loadGameMusicInstance;
  ASSERT_NE(loadingMusic, nullptr);
  EXPECT_EQ(loadingMusic->PlaybackState(), engine::audio::PlaybackState::Playing) << "the boot's music plays on";
  const engine::audio::EventInstance loadingInstance = loadingMusic->eventInstance;

  Press();
  runtime->RunFrame();
  EXPECT_TRUE(hub->isPlayingIntro);
  EXPECT_EQ(engine::GameObject::Find("PressToContinue"), nullptr);
  EXPECT_EQ(hub->musicInteractions->loadGameMusicInstance, nullptr);
  EXPECT_FALSE(loadingMusic->eventInstance.isValid()) << "released";
  engine::audio::PlaybackState fading = engine::audio::PlaybackState::Playing;
  loadingInstance.getPlaybackState(&fading);
  EXPECT_EQ(fading, engine::audio::PlaybackState::Stopping) << "it fades out";
  EXPECT_TRUE(Shown("Headphones"));
  EXPECT_FALSE(Shown("Qk_Logo"));
  EXPECT_EQ(hub->logoMusicInstance, nullptr) << "the notice is silent when the logo follows";
  auto* label = LogoPart("Headphones")->GetComponentInChildren<engine::ui::Text>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Headphones recommended") << "the authored single line";
  Release();

  // Half way up the slow fade.
  for (int i = 0; i < 45; ++i) runtime->RunFrame();
  auto* group = LogoPart("Headphones")->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_NEAR(group->alpha, 0.1f, 0.01f);
  // 6.5 s and a frame per phase for the notice, then the logo with the tune.
  for (int i = 0; i < 160; ++i) runtime->RunFrame();
  EXPECT_FALSE(Shown("Headphones"));
  EXPECT_TRUE(Shown("Qk_Logo"));
  ASSERT_NE(hub->logoMusicInstance, nullptr);
  auto tune = hub->logoMusicInstance;
  EXPECT_EQ(tune->PlaybackState(), engine::audio::PlaybackState::Playing);
  EXPECT_EQ(tune->eventPath, "event:/Music/Music_Logo");

  const int rest = FramesUntilReleased(*hub, 400);
  ASSERT_GT(rest, 0);
  // Notice and logo together take about 13 s.
  EXPECT_NEAR((rest + 206) * kFrame, 13.0f, 0.5f);
  EXPECT_FALSE(Shown("Qk_Logo"));
  EXPECT_FALSE(tune->eventInstance.isValid()) << "released";
  ASSERT_NE(hub->worldInteractions, nullptr);
  EXPECT_TRUE(hub->worldInteractions->showPlayerGUI);
  for (int i = 0; i < 3; ++i) runtime->RunFrame();
  EXPECT_FALSE(BootSceneLoaded());
  EXPECT_FALSE(hub->isPlayingIntro);
  // Later presses find no gate.
  Press();
  runtime->RunFrame();
  EXPECT_FALSE(hub->isPlayingIntro);
}

TEST_F(StartGateTest, AContinuedSaveShowsOnlyTheNoticeWithTheTune) {
  Manager* hub = BootToGate();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(Manager::currentSaveGame, nullptr);
  Manager::currentSaveGame->gotInsideApartment = true;
  Press();
  runtime->RunFrame();
  EXPECT_TRUE(Shown("Headphones"));
  ASSERT_NE(hub->logoMusicInstance, nullptr) << "the notice plays the tune when no logo follows";
  const int frames = FramesUntilReleased(*hub, 400);
  ASSERT_GT(frames, 0);
  // 3 + 1 + 1 + 1.5 s and a frame at each phase boundary.
  EXPECT_NEAR((frames + 1) * kFrame, 6.5f, 0.25f);
  EXPECT_FALSE(Shown("Headphones"));
  EXPECT_FALSE(Shown("Qk_Logo"));
  EXPECT_EQ(hub->logoMusicInstance, nullptr);
}

TEST_F(StartGateTest, ADevelopmentFlagContinuesWithoutAKeyOnceThePromptShows) {
  Manager* hub = BootToGate();
  ASSERT_NE(hub, nullptr);
  for (int i = 0; i < 5; ++i) runtime->RunFrame();
  EXPECT_FALSE(hub->isPlayingIntro);
  hub->debugMode = true;
  runtime->RunFrame();
  EXPECT_TRUE(hub->isPlayingIntro);
  EXPECT_TRUE(Shown("Headphones"));
}
