// The wife's laughing lines come out once each before any repeats.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Random.h"

using hubtest::HubTest;

namespace {
ActorLineID Id(int v) { return static_cast<ActorLineID>(v); }
// Plain integers go into the std::set<int> and are readable when a comparison fails.
int Value(ActorLineID id) { return static_cast<int>(id); }
}  // namespace

TEST_F(HubTest, LaughingLinesComeOutOnceEachThenStartOver) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  const std::set<int> all = {252, 253, 254, 255, 256};
  for (std::uint32_t seed : {1u, 7u, 12345u}) {
    engine::Random::InitState(seed);
    // The member itself is passed, not a copy, because the refill depends on which object it is
    // given. Rebuilding after the seed makes each seed start from a full set.
    hub->wifeReact_LaughingSet = hub->BuildActorSingleLineSet(hub->wifeReact_LaughingSet);
    for (int round = 0; round < 3; ++round) {
      std::set<int> seen;
      // 251 names the set and 252 to 256 are its lines. A line drawn twice within five draws would
      // leave fewer than five values in seen, so equality proves there was no repeat.
      for (int i = 0; i < 5; ++i) seen.insert(Value(hub->GetActorSingleLineFromSet(Id(251))));
      EXPECT_EQ(seen, all) << "seed " << seed << " round " << round;
      // The draw that empties the set also refills it, so the size is 5 here and not 0.
      EXPECT_EQ(hub->wifeReact_LaughingSet.size(), 5u) << "refilled after the fifth";
    }
  }
}

TEST_F(HubTest, TheFirstSetUpFillsTheReactionSets) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->wifeReact_LaughingSet, (std::vector<ActorLineID>{Id(252), Id(253), Id(254), Id(255), Id(256)}));
  EXPECT_TRUE(hub->wifeReact_RelaxedSighSet.empty());
}

TEST_F(HubTest, SetsWithoutLinesGiveNone) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  log.Clear();
  EXPECT_EQ(Value(hub->GetActorSingleLineFromSet(Id(250))), 0);  // the relaxed sigh has no lines
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"GetActorSingleLineFromSet(250) the set has no lines!"});
  log.Clear();
  // An id that names no set gives 0 without a warning, unlike a known set that is empty, and it
  // takes nothing from the laughing lines.
  EXPECT_EQ(Value(hub->GetActorSingleLineFromSet(Id(252))), 0);  // a line, not a set
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(hub->wifeReact_LaughingSet.size(), 5u);
}

TEST_F(HubTest, OnlyTheLaughingSetObjectIsRefilled) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  const std::vector<ActorLineID> copy = hub->wifeReact_LaughingSet;
  // The copy holds the same lines but is another object, and it comes back empty: identity
  // decides, not content.
  EXPECT_TRUE(hub->BuildActorSingleLineSet(copy).empty());
  EXPECT_TRUE(hub->BuildActorSingleLineSet(hub->wifeReact_RelaxedSighSet).empty());
  EXPECT_EQ(hub->BuildActorSingleLineSet(hub->wifeReact_LaughingSet).size(), 5u);
}
