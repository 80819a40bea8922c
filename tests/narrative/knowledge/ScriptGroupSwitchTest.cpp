// The dialogue script groups a learned fact switches, with the priority rule
// and the switch kept for later while the dialogue is being spoken; and the
// duplicate-name check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ToolsKnowledge.h"

namespace {

// The group's name is built from its fact, so "x" gives "xGroup", and the logged error text in a
// later test depends on that. The default list has one script because an empty list is a case of
// its own, in which the group is refused.
std::shared_ptr<ScriptGroup> Group(const std::string& fact, int priority, std::vector<std::string> scripts = {"s"}) {
  auto group = std::make_shared<ScriptGroup>();
  group->scriptGroupName = fact + "Group";
  group->parentKnowledge = fact;
  group->priority = priority;
  group->scriptNamesList = std::move(scripts);
  return group;
}

// A dialogue starts on its default group with removeCurrentDialog set. A switch therefore shows in
// two places: the active pointer moves to another group and the flag drops to false. The tests
// compare groups by pointer, so the default one can stay blank.
std::shared_ptr<actorDialog> Dialog(const std::string& name, ScriptGroupList groups) {
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = name;
  dialog->defaultScriptGroup = std::make_shared<ScriptGroup>();
  dialog->activeScriptGroup = dialog->defaultScriptGroup;
  dialog->removeCurrentDialog = true;
  dialog->actorKnowledgeScriptGroups = std::move(groups);
  return dialog;
}

// The title is stored on the script and again as the text of a ScriptTitle step, so both places
// agree. The step list is used straight after construction, which means Script has to create that
// list itself.
std::shared_ptr<Script> TitledScript(const std::string& title) {
  auto script = std::make_shared<Script>();
  script->scriptTitle = title;
  auto step = std::make_shared<ScriptStep>();
  step->stepType = StepType::ScriptTitle;
  step->textLine = title;
  script->scriptStepsList->push_back(step);
  return script;
}

class ScriptGroupSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{}); }
  void TearDown() override {
    // The callback is global state, and the one installed below captures locals of its test by
    // reference. Those are gone once the test body returns, so it must be removed here or a later
    // test could call into dead variables.
    ToolsKnowledge::delayedScriptGroupUpdate() = nullptr;
    runtime.reset();
  }

  // The record also goes into the list passed to the switch, where a group's parentKnowledge is
  // matched by name. The returned pointer and the list share one record.
  std::shared_ptr<ActorKnowledge> Fact(const std::string& name, bool state) {
    auto fact = std::make_shared<ActorKnowledge>(name);
    fact->state = state;
    facts.push_back(fact);
    return fact;
  }
  // Nothing is learned here: the fact's state is whatever Fact() gave it, and this runs just the
  // switch over the dialogues passed in.
  void Grant(const ActorKnowledge& fact, const actorDialogList& dialogs) {
    ToolsKnowledge::UpdateDialogScriptGroupFromKnowledge(fact, dialogs, characters, scripts, facts);
  }

  std::unique_ptr<engine::Runtime> runtime;
  ActorKnowledgeList facts;
  ScriptList scripts;
  // This stays empty in most tests, so no character can claim a dialogue and the switch happens at
  // once.
  std::vector<engine::Ref<engine::Transform>> characters;
};

TEST_F(ScriptGroupSwitchTest, TheFactsGroupBecomesActiveInEveryDialogueThatHasOne) {
  const auto fact = Fact("knowsAboutCop", true);
  const auto groupA = Group("knowsAboutCop", 1);
  const auto groupB = Group("knowsAboutCop", 3);
  // Priority 0 would outrank groupA, and this group comes first in its dialogue. It holds nothing
  // back because its fact was not added to the list and so does not count as known.
  const auto other = Group("knowsAboutWatch", 0);
  const auto first = Dialog("first", {other, groupA});
  const auto second = Dialog("second", {groupB});
  const auto untouched = Dialog("untouched", {other});
  Grant(*fact, {first, second, untouched});
  EXPECT_EQ(first->activeScriptGroup, groupA);
  EXPECT_FALSE(first->removeCurrentDialog);
  EXPECT_EQ(second->activeScriptGroup, groupB);
  EXPECT_EQ(untouched->activeScriptGroup, untouched->defaultScriptGroup);
  EXPECT_TRUE(untouched->removeCurrentDialog);
}

// A smaller number means a higher rank, and the comparison is strict. Against groupB's 2, a known
// earlier group with 1 blocks the switch, while one with 2 or 3 lets it through. An unknown fact
// blocks nothing whatever its number.
TEST_F(ScriptGroupSwitchTest, AnEarlierGroupWithASmallerNumberAndAKnownFactOutranks) {
  struct Case {
    const char* what;
    int earlierPriority;
    bool earlierKnown;
    bool switched;
  };
  const std::vector<Case> cases = {
      {"higher priority, known", 1, true, false},
      {"higher priority, not known", 1, false, true},
      {"same priority, known", 2, true, true},
      {"lower priority, known", 3, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fact x is made anew for each row with a different state. If old records stayed, several
    // facts named x would share the list and a lookup by name could read the state of an earlier
    // row.
    facts.clear();
    Fact("x", c.earlierKnown);
    const auto y = Fact("y", true);
    const auto groupA = Group("x", c.earlierPriority);
    const auto groupB = Group("y", 2);
    const auto dialog = Dialog("d", {groupA, groupB});
    dialog->activeScriptGroup = groupA;
    Grant(*y, {dialog});
    EXPECT_EQ(dialog->activeScriptGroup, c.switched ? groupB : groupA);
  }
}

TEST_F(ScriptGroupSwitchTest, OnlyEarlierGroupsOutrankAndEachGroupOfTheFactIsTreatedAlone) {
  Fact("z", true);
  const auto y = Fact("y", true);
  // A known, higher-ranked group listed after does not hold this one back.
  const auto groupY = Group("y", 5);
  // Its number 0 beats groupY's 5 and its fact is known, so the order in the list is the one thing
  // that keeps it from holding groupY back.
  const auto later = Group("z", 0);
  const auto dialog = Dialog("d", {groupY, later});
  Grant(*y, {dialog});
  EXPECT_EQ(dialog->activeScriptGroup, groupY);

  // Two groups of the same fact: the second, with a larger number, is skipped
  // because the first has a smaller number and a known fact.
  const auto firstY = Group("y", 1);
  const auto secondY = Group("y", 4);
  const auto twice = Dialog("twice", {firstY, secondY});
  Grant(*y, {twice});
  EXPECT_EQ(twice->activeScriptGroup, firstY);
  // Listed the other way round, the last one processed wins.
  const auto reversed = Dialog("reversed", {Group("y", 4), Group("y", 1)});
  // The group with 4 is activated first. The group with 1 then finds an earlier known group, but 4
  // is not smaller than 1, so it takes over.
  Grant(*y, {reversed});
  EXPECT_EQ(reversed->activeScriptGroup, reversed->actorKnowledgeScriptGroups[1]);
}

TEST_F(ScriptGroupSwitchTest, ADialogueBeingSpokenKeepsTheSwitchForItsConversation) {
  engine::GameObject* idle = engine::GameObject::Create("ACTOR_WIFE");
  engine::GameObject* talking = engine::GameObject::Create("ACTOR_PLAYER");
  characters = {&idle->transform(), &talking->transform()};
  const auto scriptLater = TitledScript("Wife_Later");
  // The script list runs opposite to the group's own name list. Expecting Wife_Later thus shows
  // that the first name in the group decides, not the first script found.
  scripts = {TitledScript("Wife_Other"), scriptLater};
  const auto fact = Fact("heardAboutCop", true);
  const auto group = Group("heardAboutCop", 1, {"Wife_Later", "Wife_Other"});
  const auto spoken = Dialog("spoken", {group});
  const auto notSpoken = Dialog("notSpoken", {Group("heardAboutCop", 1)});

  struct Kept {
    std::string character;
    std::shared_ptr<actorDialog> dialog;
    std::shared_ptr<Script> script;
  };
  std::vector<Kept> kept;
  std::vector<std::string> asked;
  // The callback's answer steers the switch. True means this character is speaking the dialogue
  // and has taken over the switch, so the dialogue is left as it is; false passes the question to
  // the next character.
  ToolsKnowledge::delayedScriptGroupUpdate() = [&](engine::Transform& character,
                                                   const std::shared_ptr<actorDialog>& dialog,
                                                   const std::shared_ptr<Script>& script) {
    asked.push_back(character.gameObject().name());
    if (&character != &talking->transform() || dialog != spoken) return false;
    kept.push_back({character.gameObject().name(), dialog, script});
    return true;
  };

  Grant(*fact, {spoken, notSpoken});
  // This has to be a fatal check, since the lines below index the first element.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].character, "ACTOR_PLAYER");
  EXPECT_EQ(kept[0].dialog, spoken);
  EXPECT_EQ(kept[0].script, scriptLater);
  EXPECT_EQ(spoken->activeScriptGroup, spoken->defaultScriptGroup);
  EXPECT_TRUE(spoken->removeCurrentDialog);
  EXPECT_EQ(notSpoken->activeScriptGroup, notSpoken->actorKnowledgeScriptGroups[0]);
  // Characters are asked in order until one speaks the dialogue.
  EXPECT_EQ(asked, (std::vector<std::string>{"ACTOR_WIFE", "ACTOR_PLAYER", "ACTOR_WIFE", "ACTOR_PLAYER"}));
}

// The script check must come before the switch: the fact is known and nothing outranks the group,
// yet the dialogue stays on its default group and one error names the dialogue, the group and the
// fact.
TEST_F(ScriptGroupSwitchTest, AGroupWithoutScriptsIsLoggedAndLeftInactive) {
  engine::LogCapture log;
  const auto fact = Fact("x", true);
  const auto dialog = Dialog("d", {Group("x", 1, {})});
  Grant(*fact, {dialog});
  EXPECT_EQ(dialog->activeScriptGroup, dialog->defaultScriptGroup);
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"UpdateDialogScriptGroupFromKnowledge(d) ERROR: script group xGroup of x has no scripts!"});
}

// Here b occurs three times and a twice, yet each is named once, and both share a single error
// entry. A name's further repeats must not add lines.
TEST(KnowledgeNames, DuplicatesAreLoggedOnceEachAndUniqueNamesLogNothing) {
  ActorKnowledgeList facts;
  for (const char* name : {"b", "a", "b", "c", "a", "b"}) facts.push_back(std::make_shared<ActorKnowledge>(name));
  {
    // The inner scope ends this capture before the next one starts, so the error expected here
    // cannot reach the check for an empty log.
    engine::LogCapture log;
    ToolsKnowledge::CheckForDuplicateKnowledgeNames(facts);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Duplicate knowledge: \nb\na\n"});
  }
  // The first two entries are b and a, which leaves a list without repeats.
  facts.resize(2);
  engine::LogCapture log;
  ToolsKnowledge::CheckForDuplicateKnowledgeNames(facts);
  EXPECT_FALSE(log.HasErrors());
}

// The lookup is exact and minds the case: the third spelling matches none of the records, and a
// property name short of one letter finds nothing. With two equal names the earlier record is
// returned, and a miss gives null.
TEST(KnowledgeLookups, FirstExactMatchOrNone) {
  ActorKnowledgeList facts;
  for (const char* name : {"heardAboutCop", "HeardAboutCop", "heardAboutCop"})
    facts.push_back(std::make_shared<ActorKnowledge>(name));
  EXPECT_EQ(ToolsKnowledge::GetActorKnowledgeByString("heardAboutCop", facts), facts[0]);
  EXPECT_EQ(ToolsKnowledge::GetActorKnowledgeByString("HeardAboutCop", facts), facts[1]);
  EXPECT_EQ(ToolsKnowledge::GetActorKnowledgeByString("heardaboutcop", facts), nullptr);
  ActorPropertyList properties;
  ActorProperty::Create("inStress", properties);
  EXPECT_EQ(ToolsKnowledge::GetActorPropertyByString("inStress", properties), properties[0]);
  EXPECT_EQ(ToolsKnowledge::GetActorPropertyByString("inStres", properties), nullptr);
}

}  // namespace
