/*
 * Checks how a fact record gets its values from its constructors, passes them on through two kinds
 * of copy, loses them on reset, and joins a list. The clone test takes its source from Saved(),
 * whose values differ from a fresh record, so a value that was not copied shows up. The other
 * tests build their own facts and share nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/ActorKnowledge.h"

namespace {

// The name is the kind's own name with its first letter lowered: RestartDay becomes "restartDay".
TEST(ActorKnowledge, AFactMadeFromAKindIsNamedAfterIt) {
  struct Case {
    KnowledgeType kind;
    const char* name;
  };
  for (Case c : {Case{KnowledgeType::RestartBeAlone, "restartBeAlone"},
                 Case{KnowledgeType::RestartShotByCop, "restartShotByCop"}, Case{KnowledgeType::RestartDay, "restartDay"},
                 Case{KnowledgeType::Trophy, "trophy"}}) {
    ActorKnowledge fact(c.kind);
    EXPECT_EQ(fact.name, c.name);
    EXPECT_EQ(fact.restartKnowledgeType, c.kind);
    EXPECT_FALSE(fact.state);
    EXPECT_EQ(fact.triggerLog, "000-000");
  }
  // A name passed in replaces the derived one, and the third argument becomes the total.
  ActorKnowledge trophy(KnowledgeType::Trophy, "trophyRedeemedAll", 5);
  EXPECT_EQ(trophy.total, 5);
  // The flag after a plain name sets resetState; such a fact keeps the kind None.
  ActorKnowledge pulse("heardThunder", true);
  EXPECT_TRUE(pulse.resetState);
  EXPECT_EQ(pulse.restartKnowledgeType, KnowledgeType::None);
}

TEST(ActorKnowledge, RestartCausesAreKindsThreeToTwentyThree) {
  // Walks the whole enumeration, so both ends of the range are pinned: 2 is no cause, 3 and 23
  // are.
  for (int i = 0; i < KnowledgeTypes::count; ++i)
    EXPECT_EQ(KnowledgeTypes::IsRestartCause(static_cast<KnowledgeType>(i)), i >= 3 && i <= 23) << i;
  EXPECT_FALSE(KnowledgeTypes::IsMember(24));
  EXPECT_EQ(KnowledgeTypes::Name(KnowledgeType::RestartLieWife), "RestartLieWife");
}

ActorKnowledge Saved() {
  ActorKnowledge saved("knowsAboutRestart", true);
  saved.state = true;
  saved.actorParent = Manager::Actors::Wife;
  saved.restartKnowledgeType = KnowledgeType::RestartDrugged;
  saved.total = 3;
  saved.triggerLoop = 4;
  saved.triggerTime = 123.7f;
  saved.triggerLog = "004-123";
  // Differs from the default 0, so the clone test would notice if Clone copied it.
  saved.frameDuration = 9;
  return saved;
}

TEST(ActorKnowledge, CloneCopiesTheFactAndCloneForUpdateOnlyItsRunTimeValues) {
  const ActorKnowledge saved = Saved();
  ActorKnowledge copy;
  copy.Clone(saved);
  EXPECT_EQ(copy.name, "knowsAboutRestart");
  EXPECT_EQ(copy.actorParent, Manager::Actors::Wife);
  EXPECT_TRUE(copy.resetState);
  EXPECT_EQ(copy.restartKnowledgeType, KnowledgeType::RestartDrugged);
  EXPECT_TRUE(copy.state);
  EXPECT_EQ(copy.total, 3);
  EXPECT_EQ(copy.triggerLog, "004-123");
  EXPECT_EQ(copy.frameDuration, 0.0f);  // authoring fields stay

  // Has its own name and parent, so an overwrite by CloneForUpdate would be seen.
  ActorKnowledge live("liveName");
  live.actorParent = Manager::Actors::Player;
  live.CloneForUpdate(saved);
  EXPECT_EQ(live.name, "liveName");
  EXPECT_EQ(live.actorParent, Manager::Actors::Player);
  EXPECT_FALSE(live.resetState);
  EXPECT_EQ(live.restartKnowledgeType, KnowledgeType::None);
  EXPECT_TRUE(live.state);
  EXPECT_EQ(live.total, 3);
  EXPECT_EQ(live.triggerLoop, 4);
  EXPECT_EQ(live.triggerTime, 123.7f);
  EXPECT_EQ(live.triggerLog, "004-123");

  // Clears the five values CloneForUpdate brought over; the log returns to "000-000", not to an
  // empty string.
  live.ResetValues();
  EXPECT_FALSE(live.state);
  EXPECT_EQ(live.total, 0);
  EXPECT_EQ(live.triggerLoop, 0);
  EXPECT_EQ(live.triggerTime, 0.0f);
  EXPECT_EQ(live.triggerLog, "000-000");
  EXPECT_EQ(live.name, "liveName");
}

TEST(ActorKnowledge, ListFormsAppendToListsOfFactsOrOfSharedFacts) {
  std::vector<ActorKnowledge> facts;
  // The returned reference is used at once, because the next append may move the vector's
  // elements.
  AddActorKnowledge(facts, KnowledgeType::RestartOutOfTime).state = true;
  AddActorKnowledge(facts, "heardThunder", true);
  ASSERT_EQ(facts.size(), 2u);
  EXPECT_TRUE(facts[0].state);
  EXPECT_EQ(facts[0].name, "restartOutOfTime");
  EXPECT_TRUE(facts[1].resetState);

  std::vector<std::shared_ptr<ActorKnowledge>> shared;
  ActorKnowledge& added = AddActorKnowledge(shared, KnowledgeType::Trophy, "trophyRedeemedAll", 0);
  ASSERT_EQ(shared.size(), 1u);
  // The reference is to the shared object itself, not to a copy of it.
  EXPECT_EQ(&added, shared[0].get());
}

}  // namespace
