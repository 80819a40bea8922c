// The game sets up the screen fade on its own canvas, the debug timeline and
// the voice lines' callback: the fade lies transparent over the start gate and
// the gate's press leaves it opaque and black; errors and voice lines reach
// the timeline and the sound tables as they play.
#include "ProgramFixture.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "audio/ToolsAudioVoice.h"
#include "camera/Fade.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "debug/GUI_Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace programtest {
namespace {

TEST_F(ProgramTest, TheFadeTheTimelineAndTheVoiceCallbackAreSetUpByTheGame) {
  ToolsAudio::dialogueCallback = nullptr;
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);
  ASSERT_TRUE(RunUntil([] { return Manager::FindHub() && Manager::FindHub()->readyToPressKeyToContinue; }));
  Manager* hub = Manager::FindHub();

  // The fade: the hub's, on its authored canvas in the persistent scene, transparent over the gate.
  ASSERT_NE(Fade::use, nullptr);
  EXPECT_EQ(hub->fade.get(), Fade::use);
  engine::ui::Image* image = Fade::use->fadeImage.get();
  ASSERT_NE(image, nullptr);
  engine::GameObject& canvas = image->transform().root().gameObject();
  EXPECT_EQ(canvas.name(), "Canvas_Fade(Clone)");
  EXPECT_EQ(canvas.scene(), engine::SceneManager::GetSceneByName("PersistentData"));
  const engine::ui::Canvas* fadeCanvas = canvas.GetComponent<engine::ui::Canvas>();
  ASSERT_NE(fadeCanvas, nullptr);
  for (const engine::ui::Canvas* other : engine::FindObjectsOfType<engine::ui::Canvas>(true)) {
    if (other == fadeCanvas) continue;
    EXPECT_LT(other->sortingOrder, fadeCanvas->sortingOrder) << other->gameObject().name() << " is drawn over the fade";
  }
  EXPECT_EQ(image->color.a, 0.0f);

  // The timeline after the debug set-up, and the errors it gets.
  ASSERT_NE(hub->guiDebug, nullptr);
  EXPECT_TRUE(hub->guiDebug->isInitialized());
  EXPECT_TRUE(hub->guiDebug->dialogTimelineSnapToBottom);
  EXPECT_FALSE(hub->guiDebug->dialogTimelineShowID);
  Utilities::LogError("x");
  ASSERT_FALSE(hub->guiDebug->dialogTimelineList.empty());
  EXPECT_EQ(hub->guiDebug->dialogTimelineList.back().displayString, "ERROR: x");
  EXPECT_EQ(hub->guiDebug->dialogTimelineList.back().lineType, LogLineType::Manager);

  // A voice line of the bundled recordings gets its sound through the game's callback.
  ASSERT_TRUE(static_cast<bool>(ToolsAudio::dialogueCallback));
  auto& audio = program->runtime().GetService<engine::audio::AudioSystem>();
  const int soundsBefore = audio.liveSoundCount();
  engine::GameObject* head = engine::GameObject::Create("Head");
  auto voice = ToolsAudio::PlayDialogLine("ActorSingleLines/Sink", head, Manager::Actors::Player,
                                          hub->worldAudioEventInstances, false);
  ASSERT_TRUE(voice->eventInstance.isValid());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(audio.liveSoundCount(), soundsBefore + 1);
  ToolsAudio::StopAudioEvent(*voice, true);
  std::erase(hub->worldAudioEventInstances, voice);
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(audio.liveSoundCount(), soundsBefore);

  // The press: the gate leaves the plane opaque and black, and the intro
  // that plays next fades the scene in.
  ASSERT_TRUE(RunUntil([] {
    engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
    return !boot || !boot->isLoaded();
  }));
  EXPECT_EQ(image->color.r, 0.0f);
  EXPECT_GT(Fade::use->alpha(), 0.9f);
  EXPECT_TRUE(RunUntil([] { return Fade::use->alpha() == 0.0f; }, 60));
}

}  // namespace
}  // namespace programtest
