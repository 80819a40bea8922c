// The implication rules between facts, the polaroid rule and the endings count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "narrative/ToolsKnowledge.h"
#include "narrative/knowledge/KnowledgeFixture.h"

namespace knowledgetest {
namespace {

using Fact = std::shared_ptr<ActorKnowledge>;

// These pointers do not own the actors. The case table is a static that outlives any one test's
// actors, so its functions capture nothing and are handed the current scripts through this struct
// at call time.
struct Scripts {
  Story_Player* player;
  Story_Wife* wife;
  Story_Cop* cop;
};

// Facts are named by functions, not by pointers, because the table is built once while the records
// belong to whichever fixture is running. A function is resolved inside the test loop, after the
// reset, so it reads the live record.
struct RuleCase {
  const char* what;
  // Facts known before the grant.
  std::function<std::vector<Fact>(const Scripts&)> known;
  // This is the fact handed to GetKnowledge. Its own count is not checked here; the row judges the
  // implied fact alone.
  std::function<Fact(const Scripts&)> granted;
  std::function<Fact(const Scripts&)> implied;
  // How often the implied fact is granted by the rule.
  int impliedGrants;
};

// These lambdas capture nothing and return a copy of the shared pointer, so a row can name a
// member of the player, the wife or the officer in one word. They are undefined after the table,
// which keeps such short names away from the tests below.
#define P(name) [](const Scripts& s) -> Fact { return s.player->name; }
#define W(name) [](const Scripts& s) -> Fact { return s.wife->name; }
#define C(name) [](const Scripts& s) -> Fact { return s.cop->name; }
#define NONE [](const Scripts&) { return std::vector<Fact>{}; }

// The local static is built on the first call. No fact is dereferenced at that moment, since the
// rows hold functions and no records.
const std::vector<RuleCase>& RuleCases() {
  static const std::vector<RuleCase> cases = {
      {"restart watch proves the watch", NONE, W(believesInRestartWatch), P(provedRestartWatch), 1},
      {"restart watch, already proved", [](const Scripts& s) { return std::vector<Fact>{s.player->provedRestartWatch}; },
       W(believesInRestartWatch), P(provedRestartWatch), 0},
      {"killed by the officer", NONE, W(isKilledByCop), P(sawMiraDie), 1},
      {"pills in the mug", NONE, W(sawTomasPutPillsInMug), W(miraStressedOut), 1},
      {"pregnancy", NONE, W(toldTomasAboutPregnancy), P(knowsAboutPregnancy), 1},
      {"pregnancy, already known", [](const Scripts& s) { return std::vector<Fact>{s.player->knowsAboutPregnancy}; },
       W(toldTomasAboutPregnancy), P(knowsAboutPregnancy), 0},
      {"killed Viktor, brother is the killer",
       [](const Scripts& s) { return std::vector<Fact>{s.wife->knowsBrotherIsKiller}; }, W(knowsYouKilledViktor),
       W(knowsYouAreHerBrother), 1},
      {"killed Viktor, brother not known as killer", NONE, W(knowsYouKilledViktor), W(knowsYouAreHerBrother), 0},
      {"killed Viktor, already her brother",
       [](const Scripts& s) { return std::vector<Fact>{s.wife->knowsBrotherIsKiller, s.wife->knowsYouAreHerBrother}; },
       W(knowsYouKilledViktor), W(knowsYouAreHerBrother), 0},
      {"her brother, brother is the killer",
       [](const Scripts& s) { return std::vector<Fact>{s.wife->knowsBrotherIsKiller}; }, W(knowsYouAreHerBrother),
       W(knowsYouKilledViktor), 1},
      {"her brother, already knows of Viktor",
       [](const Scripts& s) { return std::vector<Fact>{s.wife->knowsBrotherIsKiller, s.wife->knowsYouKilledViktor}; },
       W(knowsYouAreHerBrother), W(knowsYouKilledViktor), 0},
      {"caught outside, knows of Viktor", [](const Scripts& s) { return std::vector<Fact>{s.wife->knowsYouKilledViktor}; },
       C(caughtMiraOutside), W(heardAboutCop), 1},
      {"caught outside, knows nothing", NONE, C(caughtMiraOutside), W(heardAboutCop), 0},
      {"electrocuted the officer", NONE, P(electrocutedCop), P(survivedElectrocution), 1},
      {"electrocuted himself", NONE, P(electrocutedHimself), P(survivedElectrocution), 1},
      {"electrocuted, survived before",
       [](const Scripts& s) { return std::vector<Fact>{s.player->survivedElectrocution}; }, P(electrocutedCop),
       P(survivedElectrocution), 0},
      {"nadia saved", NONE, C(nadiaIsSaved), P(redeemedAll), 1},
      {"nadia won't talk", NONE, C(nadiaWontTalkWithPlayer), C(nadiaIsUnavailable), 1},
      {"office flashback", NONE, P(livedOfficeFlashback), P(setInnerRing), 1},
      {"a fact of no rule", NONE, P(knowsAboutCop), P(setInnerRing), 0},
  };
  return cases;
}

#undef P
#undef W
#undef C
#undef NONE

// Each row grants one fact and measures how far the implied fact's total moves. With
// knowsBrotherIsKiller known, granting knowsYouKilledViktor takes knowsYouAreHerBrother from 0 to
// 1; without it, or with the brother fact already known, the total stays where it was.
TEST_F(KnowledgeTest, ImplicationRules) {
  for (const auto& c : RuleCases()) {
    SCOPED_TRACE(c.what);
    // Fresh records for every case.
    for (auto& fact : playerFacts) fact->ResetValues();
    // A registry member stores the address of the script's shared pointer, hence the double
    // dereference. The record is reset in place and not replaced, so anything that holds the same
    // fact keeps seeing it.
    for (const auto& member : wife->GetStoryScriptRegistry().knowledgeMembers()) (*member.slot)->ResetValues();
    for (const auto& member : cop->GetStoryScriptRegistry().knowledgeMembers()) (*member.slot)->ResetValues();

    const Scripts s{player, wife, cop};
    // The state is written directly and not through GetKnowledge, so no rule fires while the row
    // is being arranged and no total rises.
    for (const auto& fact : c.known(s)) fact->state = true;
    const Fact implied = c.implied(s);
    const int before = implied->total;
    knowledge->GetKnowledge(*c.granted(s));
    EXPECT_EQ(implied->total - before, c.impliedGrants);
    // A fact marked resetState is left out of the state check, because its state is not expected
    // to stay true after the grant. For such a fact the count is the only evidence.
    if (c.impliedGrants > 0 && !implied->resetState) {
      EXPECT_TRUE(implied->state);
    }
  }
}

// With the brother known as the killer, the Viktor rule and the brother rule imply one another.
// What ends the chain is the test for an already known fact: Viktor grants brother, brother finds
// Viktor's state true, and both totals stop at 1.
TEST_F(KnowledgeTest, AnImpliedFactAppliesItsOwnRuleButTheChainStopsAtKnownFacts) {
  wife->knowsBrotherIsKiller->state = true;
  knowledge->GetKnowledge(*wife->knowsYouKilledViktor);
  EXPECT_TRUE(wife->knowsYouAreHerBrother->state);
  // The brother rule sees Viktor already known and grants nothing back.
  EXPECT_EQ(wife->knowsYouKilledViktor->total, 1);
  EXPECT_EQ(wife->knowsYouAreHerBrother->total, 1);

  // The officer's catch, with Viktor known, reaches the wife.
  knowledge->GetKnowledge(*cop->caughtMiraOutside);
  EXPECT_TRUE(wife->heardAboutCop->state);
}

// The last row has all three clues but expects no grant, so the rule has to look at the
// conclusion's state as well as at the clues.
TEST_F(KnowledgeTest, ThePolaroidProvesInnocenceOnlyWithAllThreeClues) {
  struct Case {
    bool date, confession, version, alreadyProved;
    int grants;
  };
  const std::vector<Case> cases = {
      {true, true, true, false, 1},
      {true, true, false, false, 0},
      {false, true, true, false, 0},
      {true, false, true, false, 0},
      {true, true, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date << c.confession << c.version << c.alreadyProved);
    // The expectation below reads the total itself, not a difference. Without this reset the one
    // grant of the first row would still be counted in the second, which expects 0.
    for (auto& fact : playerFacts) fact->ResetValues();
    player->sawPolaroidDate->state = c.date;
    player->heardConfession->state = c.confession;
    player->knowsCopMurderVersion->state = c.version;
    player->canProveMiraInnocence->state = c.alreadyProved;
    knowledge->CheckUnlockPolaroidKnowledge();
    EXPECT_EQ(player->canProveMiraInnocence->total, c.grants);
  }
}

// The expected counts run 0, 1, 3. If endBeAlone were counted too, the second check would give 2
// and the last one 4.
TEST_F(KnowledgeTest, CompletedEndingsCountsTheThreeEndingsWithTheWife) {
  EXPECT_EQ(ToolsKnowledge::GetTotalCompletedEndings(*player), 0);
  player->endLieWife->state = true;
  player->endBeAlone->state = true;  // not an ending with her
  EXPECT_EQ(ToolsKnowledge::GetTotalCompletedEndings(*player), 1);
  player->endBetrayWife->state = true;
  player->endConfessWife->state = true;
  EXPECT_EQ(ToolsKnowledge::GetTotalCompletedEndings(*player), 3);
}

}  // namespace
}  // namespace knowledgetest
