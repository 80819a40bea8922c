// The wife's script in the booted game: set up with her own properties, every
// graph property backed by a record, and her rules running in the game's own
// frames: the player walking into her room is someone she knows is home.
#include <algorithm>

#include "ProgramFixture.h"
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
  const auto warnings = log.Warnings();
  const auto lacking = std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) {
    return line.find("Story_Wife: graph properties missing from the story graph: ") != std::string::npos;
  });
  EXPECT_LE(lacking, 1) << "what her graph lacks is told once";

  ActorContent* content = wife.playerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(RunUntil([&] { return content->isActive && wife.RulesRunThisFrame(); }, 900))
      << "the wife takes part in the evening";
  ASSERT_TRUE(program->RunFrame());
  EXPECT_FALSE(wife.wifeKnowsTomasIsHome->state) << "she has not met him yet";

  // He walks in beside her.
  Player_Properties& player = *hub->actorPlayerProperties;
  player.transform().SetPosition(wife.playerProperties->transform().position() + engine::Vector3(0.8f, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return wife.wifeKnowsTomasIsHome->state; }, 30)) << "her rules run in the game's frames";
  EXPECT_TRUE(wife.wifeHasTomasInSight->state);
  ASSERT_TRUE(player.currentHotspot && wife.playerProperties->currentHotspot);
  EXPECT_EQ(player.currentHotspot->location, wife.playerProperties->currentHotspot->location);
}

}  // namespace
}  // namespace programtest
