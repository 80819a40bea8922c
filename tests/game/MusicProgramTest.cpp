// The booted game's music: the three musics exist and the world music follows
// the player's room while the world plays.
#include "ProgramFixture.h"
#include "SoundSupport.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/Hotspot.h"

namespace programtest {
namespace {

TEST_F(ProgramTest, TheWorldMusicPlaysThePlayersRoomAndTheMenuMusicWaits) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Music_Interactions* music = hub->musicInteractions.get();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->musicWorldEventInstance && music->musicMenuEventInstance && music->musicInventoryEventInstance);
  EXPECT_TRUE(music->musicWorldEventInstance->eventInstance.isValid());
  EXPECT_TRUE(music->musicMenuEventInstance->eventInstance.isValid());
  EXPECT_FALSE(music->locationStrings.empty());
  // Booting returns once the player and the apartment exist, which may be before his content is
  // active, so that is waited for separately.
  ASSERT_TRUE(RunUntil([hub] {
    const Player_Properties* player = hub->actorPlayerProperties.get();
    return player && player->currentActorContent && player->currentActorContent->isActive;
  }));
  ASSERT_TRUE(hub->timelineManager);
  // Ends the cutscene state by hand; the one frame that follows is enough for the music to change
  // over to the world's.
  hub->timelineManager->inCutscene = false;
  ASSERT_TRUE(program->RunFrame());
  const Player_Properties* player = hub->actorPlayerProperties.get();
  ASSERT_TRUE(player->currentHotspot);
  EXPECT_FALSE(music->musicWorldEventInstance->IsPaused());
  EXPECT_TRUE(music->musicMenuEventInstance->IsPaused());
  EXPECT_TRUE(music->musicInventoryEventInstance->IsPaused());
  // The room is read after the frame, so both sides describe the same moment.
  EXPECT_EQ(music->currentMusicLocation, player->currentHotspot->location);
  // The location's name is also the name of a parameter on the world music's event, and the
  // current room's parameter stands at 1.
  EXPECT_EQ(testsupport::Parameter(*music->musicWorldEventInstance, LocationName(music->currentMusicLocation)), 1.0f);
}

}  // namespace
}  // namespace programtest
