// The booted game skips ahead: the player's speed-up darkens the screen, the
// menu's camera takes over and the world runs fast until his next request;
// his wait runs its time out.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"

namespace programtest {
namespace {

// One speed-up is followed from request to cancellation. Time scale, active camera, a one-shot
// sting and the music's FastForward parameter are checked while it runs; the first three are
// checked again once the wait replaces it.
TEST_F(ProgramTest, ThePlayerSpeedsTimeUpBehindTheMenuCameraUntilHisNextRequest) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Camera_Controller* cameras = hub->cameraController.get();
  ASSERT_NE(cameras, nullptr);
  ASSERT_NE(cameras->mainMenuCam, nullptr) << "the menu's camera is the controller's";
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  // The game camera it returns to: the one drawing, else the main one.
  engine::Camera* gameCamera = cameras->currentActiveCam ? cameras->currentActiveCam.get() : cameras->mainCam.get();
  ASSERT_NE(gameCamera, nullptr);

  Music_Interactions* music = hub->musicInteractions.get();
  ASSERT_NE(music, nullptr);
  // Started before the speed-up so that there is a running one-shot whose pause and resumption can
  // be observed.
  music->PlayOneShotMusicStingEvent(MusicStingEvent::Wife_Stressed);
  ASSERT_FALSE(music->musicStingsOneShotEventInstancesList.empty());
  // Takes the newest entry and shares its ownership, so the sting can still be asked about if the
  // list drops it later.
  const std::shared_ptr<AudioObject> sting = music->musicStingsOneShotEventInstancesList.back().audioInstance;
  ToolsActions::AddAction(*player->currentActorContent, ActionID::SpeedUpTimeAction);
  // Compares for exactly 15, so intermediate scales on the way up do not end the wait. The checks
  // below therefore see the speed-up at full rate.
  ASSERT_TRUE(RunUntil([&] { return hub->worldInteractions->timeScaleCurrent == 15.0f; }, 120));
  EXPECT_EQ(executor->activeActionInteraction.activePlayerAction, PlayerActions::SpeedingUpTime);
  EXPECT_EQ(cameras->currentActiveCam.get(), cameras->mainMenuCam.get());
  EXPECT_TRUE(sting->IsPaused());
  EXPECT_EQ(testsupport::Parameter(*music->musicWorldEventInstance, "FastForward"), 1.0f) << "behind the menu camera";

  // CancelCurrentActive makes the wait displace the running speed-up instead of queueing behind
  // it. No frame runs before the next three checks, so normal speed, the game camera and the sting
  // must all be restored inside this call.
  ToolsActions::AddAction(*player->currentActorContent, ActionID::WaitAction, 0.5f, ActionAddType::CancelCurrentActive);
  EXPECT_EQ(hub->worldInteractions->timeScaleCurrent, 1.0f);
  EXPECT_EQ(cameras->currentActiveCam.get(), gameCamera);
  EXPECT_FALSE(sting->IsPaused());
  // Waiting has to be seen first. Without this step, an Idle moment before the wait begins would
  // satisfy the next check, and the wait could be skipped unnoticed.
  ASSERT_TRUE(RunUntil([&] { return executor->activeActionInteraction.activePlayerAction == PlayerActions::Waiting; }, 30));
  EXPECT_TRUE(RunUntil([&] { return executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle; }, 60))
      << "the wait runs out";
}

}  // namespace
}  // namespace programtest
