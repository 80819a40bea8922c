// The game's sounds come from the shipped sound bank: the boot's loading
// music plays under the prompt and fades at the press, and the level's room
// tone and world sounds are instances of its events.
#include "ProgramFixture.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "engine/scene/SceneManager.h"

namespace programtest {
namespace {

using engine::audio::PlaybackState;

// The out parameter starts as Sustaining, so a call that writes nothing reads as Sustaining and
// can never be mistaken for Playing.
PlaybackState StateOf(const engine::audio::EventInstance& instance) {
  PlaybackState state = PlaybackState::Sustaining;
  instance.getPlaybackState(&state);
  return state;
}

// The replay supplies the key press, so the test only waits for the states on either side of it:
// the prompt first, then the boot scene gone.
TEST_F(ProgramTest, TheLoadingMusicPlaysUntilThePressAndTheLevelSoundsFromTheBank) {
  GameOptions options = Options();
  options.replay = kBundledReplay;
  Boot(options);

  ASSERT_TRUE(RunUntil([] { return Manager::FindHub() && Manager::FindHub()->readyToPressKeyToContinue; }));
  Manager* hub = Manager::FindHub();
  ASSERT_NE(hub->musicInteractions, nullptr);
  // Holding a shared pointer keeps this object alive for the checks, whatever the music controller
  // does with its own.
  const std::shared_ptr<AudioObject> loading = hub->musicInteractions->loadGameMusicInstance;
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->eventPath, ToolsAudio::eventMusicLoadingScreen);
  EXPECT_EQ(loading->PlaybackState(), PlaybackState::Playing);
  // Taken while the music still plays: the controller's pointer is null after the press, and this
  // handle is then the way left to ask about the event.
  const engine::audio::EventInstance loadingInstance = loading->eventInstance;

  // A scene that is no longer found by name counts as gone, just like one that is found but not
  // loaded.
  ASSERT_TRUE(RunUntil([] {
    engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
    return !boot || !boot->isLoaded();
  }));
  EXPECT_EQ(hub->musicInteractions->loadGameMusicInstance, nullptr);
  // Asks for anything but Playing, so an event that is still fading out passes as well as one that
  // has stopped.
  EXPECT_NE(StateOf(loadingInstance), PlaybackState::Playing) << "stopped at the press";

  ASSERT_NE(hub->actorPlayerProperties, nullptr);
  const std::shared_ptr<AudioObject> tone = hub->actorPlayerProperties->currentRoomTone;
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->eventPath, "event:/Sfx/Ambience/BED_RoomTone");
  EXPECT_EQ(tone->audioType, AudioObjecType::RoomTone);
  EXPECT_EQ(tone->PlaybackState(), PlaybackState::Playing);
  // The pointer is tested before its event instance is read, so an empty entry fails the
  // expectation instead of crashing. An empty list passes.
  for (const auto& sound : hub->worldAudioEventInstances)
    EXPECT_TRUE(sound && sound->eventInstance.isValid()) << "a world sound without its event";
}

}  // namespace
}  // namespace programtest
