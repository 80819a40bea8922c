// Leaving the current game: new game, forced new game, reload and quit.
#include <memory>

#include "WorldFixture.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioListener_Manager.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "camera/ShadowRayScanForTargets.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "story/Story_Player.h"
#include "ui/GUI_MainMenu.h"

namespace worldtest {
namespace {

using Kestrune::OperationError;

// Drives the ways out of a running game and checks what each must finish first. A reload sets the
// scene type to None, and SceneLoad appears a frame later; a forced new game gets there through a
// save game delete, and quitting may hold the run open for a save. The tests complete those
// storage requests by hand through the fixture's platform, then run frames so that the waiting
// code sees the result.
TEST_F(WorldTest, StartNewGameRefusesOnceInsideTheApartment) {
  world->timeScaleCurrent = 15.0f;
  hub->timelineManager->currentSequence = TimelineSequences::None;
  Manager::currentSaveGame->gotInsideApartment = true;
  world->StartNewGame();
  EXPECT_EQ(world->timeScaleCurrent, 1.0f);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"StartNewGame() but already gotInsideApartment! (This should NOT be possible!)"});
  EXPECT_EQ(hub->timelineManager->currentSequence, TimelineSequences::None);
  EXPECT_TRUE(hub->guiMainMenu->isInitialMenu);

  Manager::currentSaveGame->gotInsideApartment = false;
  // Set to false beforehand so that the true below must come from StartNewGame, which goes ahead
  // now that the flag is cleared.
  hub->shadowPlane->actorIsActive = false;
  world->StartNewGame();
  EXPECT_EQ(hub->timelineManager->currentSequence, TimelineSequences::Elevator_Intro);
  EXPECT_FALSE(hub->guiMainMenu->isInitialMenu);
  EXPECT_TRUE(hub->shadowPlane->actorIsActive);
}

TEST_F(WorldTest, ReloadReleasesTheSoundsKeepsTheListenerAndRerunsTheBoot) {
  // Emptied so that the exact comparison with world1 after the reload is not upset by sounds that
  // were already listed.
  hub->worldAudioEventInstances.clear();
  hub->musicWorldAudioEventInstances.clear();
  hub->musicMenuAudioEventInstances.clear();
  auto world1 = ToolsAudio::CreateAudioEventInstance(ToolsAudio::GetPathFromOneShotEvent(OneShotEvent::GunFire),
                                                     hub->worldAudioEventInstances, AudioObjecType::SfxWorld);
  auto music = ToolsAudio::CreateAudioEventInstance(ToolsAudio::musicLayersEventPath,
                                                    hub->musicWorldAudioEventInstances, AudioObjecType::MusicWorld);
  auto menu = ToolsAudio::CreateAudioEventInstance(ToolsAudio::eventMusicMainMenu, hub->musicMenuAudioEventInstances,
                                                   AudioObjecType::MusicMenu);
  for (const auto& sound : {world1, music, menu}) ToolsAudio::PlayAudioEvent(*sound, engine::Vector3(1, 0, 0), nullptr);
  runtime->RunFrame();
  // The handles are copied before the reload, so the later validity check asks about these very
  // instances, whatever the records hold by then.
  const std::vector<engine::audio::EventInstance> instances = {world1->eventInstance, music->eventInstance,
                                                               menu->eventInstance};
  // The listener rides on the player until the reload.
  engine::Ref<engine::GameObject> listener = engine::GameObject::Create("AudioListener");
  auto* listenerManager = listener->AddComponent<AudioListener_Manager>();
  // Under the player, the listener would go with the level when it unloads; its survival and the
  // cleared parentActorProperties show that the reload detaches it first.
  listener->transform().SetParent(&hub->actorPlayer->transform());
  hub->audioListener = listener;
  listenerManager->parentActorProperties = hub->actorPlayerProperties.get();
  world->timeScaleCurrent = 15.0f;

  world->ReloadGame();
  EXPECT_EQ(world->timeScaleCurrent, 1.0f);
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None);
  EXPECT_EQ(hub->worldAudioEventInstances, std::vector<std::shared_ptr<AudioObject>>{world1}) << "records stay listed";
  EXPECT_EQ(listenerManager->parentActorProperties, nullptr);

  runtime->RunFrame();
  // Released and stopped with their buses, the instances are gone after the update.
  for (const auto& instance : instances) EXPECT_FALSE(instance.isValid());
  ASSERT_NE(engine::SceneManager::GetSceneByName("SceneLoad"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("PersistentData"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Apartment_02"), nullptr);
  EXPECT_TRUE(listener);  // survived the load
  EXPECT_EQ(Manager::FindHub(), nullptr);
}

class ForcedNewGame : public WorldTest {
 protected:
  // Reads the scene type first, then runs a frame before looking for SceneLoad, because a
  // requested load shows up only after a frame. Each call therefore moves the run on by one frame.
  void ExpectStillInTheLevel() {
    EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
    runtime->RunFrame();
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SceneLoad"), nullptr);
  }
};

TEST_F(ForcedNewGame, ReloadsOnlyOnceTheDeleteHasCompleted) {
  world->ForceStartNewGame();
  ASSERT_EQ(platform->deletes.size(), 1u);
  EXPECT_TRUE(world->isWaitingForSaveGameDelete());
  runtime->RunFrames(3);
  ExpectStillInTheLevel();
  world->ForceStartNewGame();  // a second press while it runs
  // The pending delete blocks another: the count stays at 1, so deletes[0] is still the request
  // the game waits for.
  EXPECT_EQ(platform->deletes.size(), 1u);

  // Completion without an error leads to the reload in two steps: the next frame notices it and
  // sets the scene type to None, the one after has SceneLoad.
  platform->deletes[0]->OnComplete(std::nullopt);
  runtime->RunFrame();
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None);
  runtime->RunFrame();
  EXPECT_NE(engine::SceneManager::GetSceneByName("SceneLoad"), nullptr);
}

TEST_F(ForcedNewGame, AFailedDeleteIsLoggedAndThePlayerCanTryAgain) {
  world->ForceStartNewGame();
  // A general error ends the wait without a reload. The waiting flag must fall back to false, or
  // the next ForceStartNewGame would be ignored like a second press.
  platform->deletes[0]->OnComplete(OperationError{OperationError::Kind::General, "disk full"});
  runtime->RunFrame();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "ForceStartNewGame(): the save game could not be deleted (disk full), the game goes on!"});
  EXPECT_FALSE(world->isWaitingForSaveGameDelete());
  ExpectStillInTheLevel();

  world->ForceStartNewGame();
  ASSERT_EQ(platform->deletes.size(), 2u);
  // Nothing stored counts as deleted.
  platform->deletes[1]->OnComplete(OperationError{OperationError::Kind::NotFound, "no save"});
  runtime->RunFrame();
  EXPECT_EQ(ToolsScenes::activeSceneType, SceneType::None);
}

TEST_F(WorldTest, QuitWithADayRestartPendingSavesAndWaitsForTheWrite) {
  Story_Player& player = *hub->storyPlayer;
  player.restartDay = std::make_shared<ActorKnowledge>("restartDay");
  player.restartDay->state = true;
  // Raised so that the timeout does not end the wait during the frames below; the run staying open
  // is then due to the pending save.
  engine::Application::SetQuitTimeout(100.0f);
  world->QuitGame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Application.Quit();"));
  runtime->RunFrame();
  EXPECT_FALSE(player.restartDay->state);
  ASSERT_EQ(platform->saves.size(), 1u);
  runtime->RunFrames(5);
  EXPECT_FALSE(runtime->hasEnded());  // the write is still under way

  platform->saves[0]->OnComplete(std::nullopt);
  runtime->RunFrames(3);
  EXPECT_TRUE(runtime->hasEnded());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(WorldTest, QuitWithoutAPendingRestartSavesNothing) {
  Story_Player& player = *hub->storyPlayer;
  // The state is not set to true here, so the record's mere existence must not trigger a save, and
  // two frames are enough to end the run.
  player.restartDay = std::make_shared<ActorKnowledge>("restartDay");
  world->QuitGame();
  runtime->RunFrames(2);
  EXPECT_TRUE(platform->saves.empty());
  EXPECT_TRUE(runtime->hasEnded());
}

TEST_F(WorldTest, AFailedSaveOnQuitIsLoggedAndTheRunEnds) {
  Story_Player& player = *hub->storyPlayer;
  player.restartDay = std::make_shared<ActorKnowledge>("restartDay");
  player.restartDay->state = true;
  world->QuitGame();
  runtime->RunFrame();
  ASSERT_EQ(platform->saves.size(), 1u);
  // An error releases the quit just as success does; the difference is the logged line, which
  // carries the operation's own message in parentheses.
  platform->saves[0]->OnComplete(OperationError{OperationError::Kind::NotSignedIn, "no account"});
  runtime->RunFrames(3);
  EXPECT_TRUE(runtime->hasEnded());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"OnApplicationQuit(): the save game could not be written (no account)!"});
}

TEST_F(WorldTest, MatchPositionCopiesPositionAndRotation) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  b->transform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler({0, 90, 0}));
  World_Interactions::MatchPosition(a, &b->transform());
  EXPECT_EQ(a->transform().position(), (engine::Vector3{1, 2, 3}));
  // The angle passes through a quaternion and back, so it is compared with a tolerance, while the
  // copied position must match exactly.
  EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 1e-3);
}

}  // namespace
}  // namespace worldtest
