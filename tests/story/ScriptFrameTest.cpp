// What the five scripts share: their actors, their own properties made anew
// at each level start, and whether their rules run this frame.
#include "StoryFixture.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "story/Story_Cop.h"

namespace storytest {
namespace {

// The scene is started twice, so the records must be replaced and not merely cleared: the one held
// before the reset is compared by pointer with the one found after it, and its state must be false
// again.
TEST_F(StoryTest, TheScriptsFindTheirActorsAndMakeTheirPropertiesAnewAtEachLevelStart) {
  Story_Player& player = Player();
  ASSERT_TRUE(player.playerProperties && player.playerInteractions && player.playerNavigation);
  ASSERT_TRUE(hub->storyWife && hub->storyWife->playerProperties);
  ASSERT_TRUE(hub->storyCop && hub->storyCop->playerProperties);
  ASSERT_TRUE(player.isRestarting);
  const auto& custom = player.playerProperties->customProperties;
  EXPECT_NE(std::find(custom.begin(), custom.end(), player.isRestarting), custom.end());
  EXPECT_EQ(player.restartBetrayWifeTimer->total, 10.0f);

  // This owning copy keeps the old record alive through the reset, so its address cannot be reused
  // and comparing pointers stays meaningful.
  const std::shared_ptr<ActorProperty> before = player.isRestarting;
  player.isRestarting->state = true;
  hub->StartSelectedScene(SceneType::Apartment);  // the same level, reset in place
  Frames(5);
  ASSERT_TRUE(player.isRestarting);
  EXPECT_NE(player.isRestarting, before);
  EXPECT_FALSE(player.isRestarting->state);
  EXPECT_EQ(std::count(custom.begin(), custom.end(), before), 0) << "the old records leave the list";
}

TEST_F(StoryTest, RulesRunOnlyForAnActiveActorAndTheWifeAndOfficerWaitWhileTheWorldIsPaused) {
  Story_Wife& wife = *hub->storyWife;
  Story_Cop& cop = *hub->storyCop;
  ActorContent* content = wife.playerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  content->isActive = true;
  EXPECT_TRUE(wife.RulesRunThisFrame());
  world->PauseWorld(PauseType::InGamePause);
  EXPECT_FALSE(wife.RulesRunThisFrame());
  EXPECT_FALSE(cop.RulesRunThisFrame());
  EXPECT_TRUE(Player().RulesRunThisFrame()) << "the player's rules run while paused";
  world->UnPauseWorld(PauseType::InGamePause);
  // The world runs again at this point, so the refusal below comes from the inactive content and
  // not from the pause.
  content->isActive = false;
  EXPECT_FALSE(wife.RulesRunThisFrame());
  World().currentActorContent->isActive = false;
  EXPECT_FALSE(World().RulesRunThisFrame());
  // The start flag is raised while the world's content is inactive; a clock still at 0 after five
  // frames shows that the flag alone does not advance it.
  World().worldTimeStarted->state = true;
  Frames(5);
  EXPECT_EQ(Story_World::worldTime, 0.0f) << "an inactive world runs no clock";
}

TEST_F(StoryTest, TheFatherHandsControlOnlyWhileHeWaitsForAReply) {
  Story_Father father;
  Player_Properties* body = hub->actorPlayerProperties.get();
  ASSERT_NE(body, nullptr);
  father.playerProperties = body;  // any active actor stands in for his body
  ActorContent& content = *body->currentActorContent;
  content.isActive = true;
  // The father is a local object, so the borrowed body's own story is kept here and put back at
  // the end.
  const std::shared_ptr<Story> before = content.currentStory;
  Timeline().inCutscene = false;
  content.currentStory = father.WaitForTomasReplyStory;
  father.Update();
  EXPECT_TRUE(father.tomasHasControl);
  // The story is still the waiting one and tomasHasControl is true from the last update, so a
  // false result shows that a cutscene withholds control and that the old value does not linger.
  Timeline().inCutscene = true;
  father.Update();
  EXPECT_FALSE(father.tomasHasControl) << "cleared first, every frame";
  Timeline().inCutscene = false;
  content.currentStory = father.IdleStory;
  father.Update();
  EXPECT_FALSE(father.tomasHasControl);
  content.currentStory = before;
}

}  // namespace
}  // namespace storytest
