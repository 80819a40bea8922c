// The wife's script in the booted game: set up with her own properties, every
// graph property backed by a record, and her rules running in the game's own
// frames: the player walking into her room is someone she knows is home.
#include <algorithm>

#include "ProgramFixture.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/core/Log.h"
#include "narrative/ActorContent.h"
#include "story/Story_Wife.h"
#include "world/Hotspot.h"

namespace programtest {
namespace {

TEST_F(ProgramTest, TheWifesScriptIsSetUpAndRunsHerRulesInPlay) {
  engine::LogCapture log;
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->storyWife && hub->actorPlayerProperties);
  Story_Wife& wife = *hub->storyWife;
  ASSERT_TRUE(wife.playerProperties && wife.playerInteractions);
  EXPECT_EQ(wife.playerProperties.get(), hub->actorWifeProperties.get());
  EXPECT_EQ(wife.manager.get(), hub);
  const auto& custom = wife.playerProperties->customProperties;
  ASSERT_EQ(custom.size(), 12u);
  EXPECT_EQ(custom[0], wife.tomasPreparedPlates);
  EXPECT_EQ(custom[11], wife.wifeIsTryingToRead);
  EXPECT_EQ(wife.tiredOfWaitingForCopArrival ? wife.tiredOfWaitingForCopArrival->total : 0.0f, 30.0f);
#define WIFE_HAS_RECORD(name) EXPECT_TRUE(wife.name) << #name;
  STORY_WIFE_PROPERTIES(WIFE_HAS_RECORD)
#undef WIFE_HAS_RECORD
  // The two properties only her script writes are not in her graph yet.
  std::vector<std::string> lacking;
  for (const std::string& line : log.Warnings())
    if (line.find("Story_Wife: graph properties missing from the story graph: ") != std::string::npos)
      lacking.push_back(line);
  ASSERT_EQ(lacking.size(), 1u) << "what her graph lacks is told once";
  EXPECT_NE(lacking[0].find("tomasAskedForDinner"), std::string::npos);
  EXPECT_NE(lacking[0].find("isConfessingToTomas"), std::string::npos);

  ActorContent* content = wife.playerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(RunUntil([&] { return content->isActive && wife.RulesRunThisFrame(); }, 900))
      << "the wife takes part in the evening";
  ASSERT_TRUE(program->RunFrame());
  EXPECT_FALSE(wife.wifeKnowsTomasIsHome->state) << "she has not met him yet";

  // He steps in beside her.
  Player_Properties& player = *hub->actorPlayerProperties;
  ToolsActors::SnapActorToPoint(&player.transform(),
                                wife.playerProperties->NavMeshPivotPosition() + engine::Vector3(0.6f, 0, 0), true);
  ASSERT_TRUE(RunUntil([&] { return wife.wifeKnowsTomasIsHome->state; }, 30)) << "her rules run in the game's frames";
  EXPECT_TRUE(wife.wifeHasTomasInSight->state);
  ASSERT_TRUE(player.currentHotspot && wife.playerProperties->currentHotspot);
  EXPECT_EQ(player.currentHotspot->location, wife.playerProperties->currentHotspot->location);

  // A record her graph lacks is still written by her rules.
  wife.willStartDinner->state = true;
  EXPECT_TRUE(RunUntil([&] { return wife.tomasAskedForDinner->state; }, 10));
}

}  // namespace
}  // namespace programtest
