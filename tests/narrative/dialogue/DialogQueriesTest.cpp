// The dialogue queries: active scripts, availability, used replies, titles,
// sequence and single lines, random lines, speakers and language families.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/save/ActorKnowledge.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"

namespace {

// The UTF-8 bytes of U+200B. Titles are expected to hold it in place of each "|" when an Asian
// language is selected.
const std::string kZeroWidthSpace = "\xE2\x80\x8B";

// Holds the lists that the queries take as arguments. GoogleTest makes a new fixture for each
// test, so they start empty. One log capture spans the whole test, so errors add up in call order,
// and a query added in the middle of a test can upset a later comparison of Errors().
class DialogQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{}); }
  // The preferences are shared by the whole program, so they are dropped after each test.
  // Otherwise a language set by one test would still apply in the next, and the language test's
  // opening checks without preferences would fail.
  void TearDown() override {
    Manager::currentGamePrefs.reset();
    runtime.reset();
  }

  // A script made by the builders: title, then the given steps.
  std::shared_ptr<Script> AddScript(const std::string& title) {
    auto steps = std::make_shared<ScriptStepList>();
    // Places the title step at index 0 and adds the script to the list, so the first step that a
    // test adds afterwards has index 1.
    Dialog_Manager::AddStep(steps, title, 0.0f, scripts);
    return scripts.back();
  }
  static const std::shared_ptr<ScriptStepList>& Steps(const std::shared_ptr<Script>& s) { return s->scriptStepsList; }

  // Without script names the dialogue plays the script that bears its own name, so AddDialog("s")
  // pairs with AddScript("s"). The default and active groups start as one shared object: a change
  // made through one is seen through the other.
  std::shared_ptr<actorDialog> AddDialog(const std::string& name, std::vector<std::string> scriptNames = {}) {
    auto dialog = std::make_shared<actorDialog>();
    dialog->dialogName = name;
    dialog->defaultScriptGroup = std::make_shared<ScriptGroup>();
    dialog->defaultScriptGroup->scriptGroupName = name;
    dialog->defaultScriptGroup->scriptNamesList = scriptNames.empty() ? std::vector<std::string>{name} : scriptNames;
    dialog->activeScriptGroup = dialog->defaultScriptGroup;
    dialogs.push_back(dialog);
    return dialog;
  }

  // Sets state, resetState and total independently, so tests can build combinations such as a true
  // state with a total of 0. The returned pointer is the one in the list, so later changes reach
  // the queries.
  std::shared_ptr<ActorKnowledge> AddFact(const std::string& name, bool state, bool resetState = false, int total = 0) {
    auto fact = std::make_shared<ActorKnowledge>(name, resetState);
    fact->state = state;
    fact->total = total;
    knowledge.push_back(fact);
    return fact;
  }

  // Replaces the preferences as a whole. Until a test calls this there are none, and the queries
  // must cope with that.
  static void SetLanguage(AvailableLanguages language) {
    Manager::currentGamePrefs = std::make_shared<GamePrefs>();
    Manager::currentGamePrefs->selectedLanguage = language;
  }

  std::unique_ptr<engine::Runtime> runtime;
  engine::LogCapture log;
  ScriptList scripts;
  actorDialogList dialogs;
  std::vector<std::shared_ptr<ActorKnowledge>> knowledge;
};

// ---- lookups and the active script

TEST_F(DialogQueriesTest, LookupsTakeTheFirstExactMatchAndLogMisses) {
  // Two dialogues share the name, and the one added first is returned. Matching respects case, so
  // "ObserveKeys" finds nothing.
  auto first = AddDialog("observeKeys");
  AddDialog("observeKeys");
  EXPECT_EQ(ToolsDialog::GetActorDialogFromString("observeKeys", dialogs), first);
  EXPECT_FALSE(ToolsDialog::GetActorDialogFromString("ObserveKeys", dialogs));
  auto script = AddScript("observeKeys_01");
  script->scriptTitle = "renamed";  // the first step's title is the one compared
  EXPECT_EQ(ToolsDialog::GetScriptFromTitle("observeKeys_01", scripts), script);
  EXPECT_FALSE(ToolsDialog::GetScriptFromTitle("renamed", scripts));
  const std::vector<std::string> expected = {
      "GetDialogFromString(ObserveKeys): ERROR: Could not find selected dialogue in selected dialogList",
      "GetScriptFromTitle (renamed) ERROR: Script not found!"};
  EXPECT_EQ(log.Errors(), expected);
}

// The group's total serves as the index into its script names and stops at the last: 0, 1 and 2
// give a, b and c, and 3 to 5 still give c.
TEST_F(DialogQueriesTest, GroupPlaysItsScriptsInOrderThenRepeatsTheLast) {
  AddScript("a");
  AddScript("b");
  auto c = AddScript("c");
  auto dialog = AddDialog("d", {"a", "b", "c"});
  const std::vector<std::string> expected = {"a", "b", "c", "c", "c", "c"};
  for (int plays = 0; plays < 6; ++plays) {
    dialog->activeScriptGroup->total = plays;
    auto script = ToolsDialog::GetDialogActiveScript(*dialog, scripts);
    ASSERT_TRUE(script) << plays;
    EXPECT_EQ(script->scriptTitle, expected[static_cast<std::size_t>(plays)]) << plays;
  }
  ToolsDialog::UpdateDialogActiveScript(*dialog, *c);
  // The update has to put a new group in place. Both pointers start on the same object, so editing
  // it would also overwrite the default list of a, b and c. The new group counts from 0 again.
  EXPECT_NE(dialog->activeScriptGroup, dialog->defaultScriptGroup);
  EXPECT_EQ(dialog->activeScriptGroup->scriptNamesList, std::vector<std::string>{"c"});
  EXPECT_EQ(dialog->activeScriptGroup->total, 0);
  EXPECT_FALSE(log.HasErrors());
}

// An empty name list and a missing group are both answered with null and one error. IsDialogUsed
// meets the same missing group, answers false and adds the third error.
TEST_F(DialogQueriesTest, EmptyGroupGivesNoScriptWithAnError) {
  auto dialog = AddDialog("d");
  dialog->activeScriptGroup->scriptNamesList.clear();
  EXPECT_FALSE(ToolsDialog::GetDialogActiveScript(*dialog, scripts));
  dialog->activeScriptGroup.reset();
  EXPECT_FALSE(ToolsDialog::GetDialogActiveScript(*dialog, scripts));
  EXPECT_FALSE(ToolsDialog::IsDialogUsed(knowledge, dialogs, scripts, *dialog));
  ASSERT_EQ(log.Errors().size(), 3u);
  EXPECT_EQ(log.Errors()[0], "GetDialogActiveScript(d) ERROR: the active script group has no script!");
}

// ---- knowledge tests

TEST_F(DialogQueriesTest, RequiredFactsJudgePulseFactsByTotalAndExcludingFactsByEither) {
  // With resetState false the state alone decides, so a total of 5 with a false state satisfies
  // nothing. With resetState true a requirement looks at the total: state true with total 0 does
  // not satisfy it, yet the same fact still excludes, because for exclusion either a true state or
  // a counted total is enough.
  struct Case {
    bool state;
    bool resetState;
    int total;
    bool satisfiesRequired;
    bool excludes;
  };
  const std::vector<Case> cases = {
      {true, false, 0, true, true},   {false, false, 5, false, false}, {false, true, 1, true, true},
      {true, true, 0, false, true},   {false, true, 0, false, false},  {true, true, 2, true, true},
  };
  for (const Case& c : cases) {
    // Each case reuses the name "fact", so the one from the case before must be gone or the lookup
    // could read the wrong entry.
    knowledge.clear();
    // This requirement is met in every case, which leaves the outcome of the required list to
    // "fact" alone.
    AddFact("known", true);
    AddFact("fact", c.state, c.resetState, c.total);
    actorDialog dialog;
    dialog.dialogName = "d";
    dialog.availableKnowledgeList = {"known", "fact"};
    dialog.unavailableKnowledgeList = {"fact"};
    EXPECT_EQ(ToolsDialog::CheckKnowledgeListAvailability(knowledge, dialog), c.satisfiesRequired)
        << c.state << c.resetState << c.total;
    EXPECT_EQ(ToolsDialog::CheckKnowledgeListUnavailability(knowledge, dialog), c.excludes)
        << c.state << c.resetState << c.total;
  }
  // Empty lists are neutral: nothing is required, so the first query gives true, and nothing
  // excludes, so the second gives false.
  actorDialog open;
  EXPECT_TRUE(ToolsDialog::CheckKnowledgeListAvailability(knowledge, open));
  EXPECT_FALSE(ToolsDialog::CheckKnowledgeListUnavailability(knowledge, open));
  EXPECT_FALSE(log.HasErrors());
}

// "DialogNotAvailable" is not added as a fact, since the name itself blocks the dialogue. It
// stands behind a false fact, so the query has to read past the first entry to find it.
TEST_F(DialogQueriesTest, DialogNotAvailableBlocksWhateverTheFacts) {
  AddFact("free", false);
  auto dialog = AddDialog("d");
  dialog->unavailableKnowledgeList = {"free", "DialogNotAvailable"};
  EXPECT_TRUE(ToolsDialog::CheckKnowledgeListUnavailability(knowledge, *dialog));
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *dialog));
}

// The same unknown name has opposite effects on availability: as a requirement it cannot be met
// and blocks the dialogue, as an exclusion it does not apply and lets it through. Both are logged
// with the dialogue and fact names.
TEST_F(DialogQueriesTest, UnknownFactNamesAreLoggedAndNeverCountAsKnown) {
  auto dialog = AddDialog("d");
  dialog->availableKnowledgeList = {"noSuchFact"};
  EXPECT_FALSE(ToolsDialog::CheckKnowledgeListAvailability(knowledge, *dialog));
  dialog->unavailableKnowledgeList = {"noSuchFact"};
  EXPECT_FALSE(ToolsDialog::CheckKnowledgeListUnavailability(knowledge, *dialog));
  const std::vector<std::string> expected = {
      "CheckKnowledgeListAvailability(d) ERROR: knowledge noSuchFact does not exist!",
      "CheckKnowledgeListUnavailability(d) ERROR: knowledge noSuchFact does not exist!"};
  EXPECT_EQ(log.Errors(), expected);
}

// ---- availability, topics and children

TEST_F(DialogQueriesTest, AvailabilityTestsInOrder) {
  // All required facts must be known, so "known" followed by "unknown" fails. One known excluding
  // fact is enough, so "unknown" followed by "known" blocks. The mixed order keeps a query that
  // reads just the first entry from passing.
  AddFact("known", true);
  AddFact("unknown", false);
  struct Case {
    const char* what;
    bool neverAvailable;
    bool removed;
    std::vector<std::string> required;
    std::vector<std::string> excluding;
    bool available;
  };
  const std::vector<Case> cases = {
      {"plain", false, false, {}, {}, true},
      {"never available", true, false, {}, {}, false},
      {"removed", false, true, {}, {}, false},
      {"required known", false, false, {"known"}, {}, true},
      {"required unknown", false, false, {"known", "unknown"}, {}, false},
      {"excluded by a known fact", false, false, {"known"}, {"unknown", "known"}, false},
      {"excluding facts unknown", false, false, {}, {"unknown"}, true},
  };
  for (const Case& c : cases) {
    // The dialogue is not put in the list. For one that is no topic, the query works from the
    // object it is given.
    actorDialog dialog;
    dialog.neverAvailable = c.neverAvailable;
    dialog.removeCurrentDialog = c.removed;
    dialog.availableKnowledgeList = c.required;
    dialog.unavailableKnowledgeList = c.excluding;
    EXPECT_EQ(ToolsDialog::IsDialogAvailable(knowledge, dialogs, dialog), c.available) << c.what;
  }
}

// The three children are blocked in three different ways: removed, excluded by name, and never
// available. Clearing the exclusion of b then opens the topic, and b alone is listed as a reply.
TEST_F(DialogQueriesTest, TopicIsAvailableExactlyWhenOneOfItsChildrenIs) {
  auto topic = AddDialog("topic");
  topic->isTopic = true;
  topic->childrenDialogNames = {"a", "b", "c"};
  auto a = AddDialog("a");
  auto b = AddDialog("b");
  AddDialog("c")->neverAvailable = true;
  a->removeCurrentDialog = true;
  b->unavailableKnowledgeList = {"DialogNotAvailable"};
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *topic));
  EXPECT_TRUE(ToolsDialog::GetAvailableRepliesList(*topic, knowledge, dialogs).empty());
  b->unavailableKnowledgeList.clear();
  EXPECT_TRUE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *topic));
  EXPECT_EQ(ToolsDialog::GetAvailableRepliesList(*topic, knowledge, dialogs), actorDialogList{b});

  // A topic whose only reply is a topic without available replies.
  auto outer = AddDialog("outer");
  outer->isTopic = true;
  outer->childrenDialogNames = {"inner"};
  auto inner = AddDialog("inner");
  inner->isTopic = true;
  inner->childrenDialogNames = {"c"};
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *outer));
  // Availability is judged through both levels. With just "c", inner has no available reply and so
  // outer has none. Adding "b" opens inner, and through it outer.
  inner->childrenDialogNames = {"c", "b"};
  EXPECT_TRUE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *outer));

  // A topic without children, and one that is never available despite replies.
  auto empty = AddDialog("empty");
  empty->isTopic = true;
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *empty));
  // The topic's own flag wins over its replies: b is still available, yet the topic is not.
  topic->neverAvailable = true;
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *topic));
  EXPECT_FALSE(log.HasErrors());
}

// loop has back as its reply and back has loop, so judging one by its replies leads round to
// itself. The query must notice this, since it would otherwise recurse without end, and the topic
// counts as unavailable.
TEST_F(DialogQueriesTest, TopicAmongItsOwnRepliesIsUnavailableWithAnError) {
  auto topic = AddDialog("loop");
  topic->isTopic = true;
  topic->childrenDialogNames = {"back"};
  auto back = AddDialog("back");
  back->isTopic = true;
  back->childrenDialogNames = {"loop"};
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(knowledge, dialogs, *topic));
  EXPECT_TRUE(ToolsDialog::GetAvailableRepliesList(*topic, knowledge, dialogs).empty());
  ASSERT_TRUE(log.HasErrors());
  // Just the first entry is compared, because the second query walks the same loop and may log
  // again.
  EXPECT_EQ(log.Errors()[0], "IsDialogAvailable(loop) ERROR: the topic is one of its own replies!");
}

// The result follows the parent's names, y before x, although x was added first. Both dialogues
// called "y" are kept in list order. A name without a dialogue is skipped silently, unlike in
// GetActorDialogFromString, which logs it.
TEST_F(DialogQueriesTest, ChildrenFollowTheNameOrderAndKeepSharedNames) {
  auto parent = AddDialog("parent");
  parent->childrenDialogNames = {"y", "missing", "x"};
  auto x = AddDialog("x");
  auto y1 = AddDialog("y");
  auto y2 = AddDialog("y");
  const actorDialogList expected = {y1, y2, x};
  EXPECT_EQ(ToolsDialog::GetChildActorDialogFromSelectedDialog(*parent, dialogs), expected);
  EXPECT_FALSE(log.HasErrors());
}

// ---- used replies

TEST_F(DialogQueriesTest, DialogWithChildrenIsNeverUsed) {
  // The parent's script is marked used as well, so the false answer can come only from its having
  // children. The child has none and is judged by its script.
  AddScript("parent")->isUsed = true;
  AddScript("child")->isUsed = true;
  auto parent = AddDialog("parent");
  parent->childrenDialogNames = {"child"};
  auto child = AddDialog("child");
  EXPECT_FALSE(ToolsDialog::IsDialogUsed(knowledge, dialogs, scripts, *parent));
  EXPECT_TRUE(ToolsDialog::IsDialogUsed(knowledge, dialogs, scripts, *child));
}

// The query follows the branch that fits the fact, through further pairs, to a script that ends
// without one, and reads that script's flag. With the fact false this is start_false, and with it
// true the path runs over start_true to deep_true.
TEST_F(DialogQueriesTest, UsedFollowsTheKnowledgeBranchPairAtTheScriptEnd) {
  auto fact = AddFact("knowsSecret", false);
  auto start = AddScript("start");
  Dialog_Manager::AddStep(Steps(start), StepType::TextLine, Manager::Actors::Player, "Hm.", 1);
  Dialog_Manager::AddStep(Steps(start), Manager::Actors::Player, "knowsSecret", false, "start_false");
  Dialog_Manager::AddStep(Steps(start), Manager::Actors::Player, "knowsSecret", true, "start_true");
  auto whenFalse = AddScript("start_false");
  auto whenTrue = AddScript("start_true");
  // The true branch ends in another pair, on the same fact.
  Dialog_Manager::AddStep(Steps(whenTrue), Manager::Actors::Player, "knowsSecret", true, "deep_true");
  // This inner pair lists true before false, the reverse of the pair in "start", so the choice
  // must depend on the state and not on the position.
  Dialog_Manager::AddStep(Steps(whenTrue), Manager::Actors::Player, "knowsSecret", false, "deep_false");
  auto deepTrue = AddScript("deep_true");
  AddScript("deep_false");
  auto dialog = AddDialog("d", {"start"});

  struct Case {
    bool factState;
    bool falseUsed;
    bool deepTrueUsed;
    bool used;
  };
  // In the third row the fact is true, so the used flag of start_false is ignored and the unused
  // deep_true makes the answer false. The second row is its mirror image: deep_true is used, but
  // the false fact leads to the unused start_false.
  for (const Case& c : {Case{false, true, false, true}, Case{false, false, true, false},
                        Case{true, true, false, false}, Case{true, false, true, true}}) {
    fact->state = c.factState;
    whenFalse->isUsed = c.falseUsed;
    deepTrue->isUsed = c.deepTrueUsed;
    start->isUsed = !c.used;  // the start script's own flag is not what counts
    EXPECT_EQ(ToolsDialog::IsDialogUsed(knowledge, dialogs, scripts, *dialog), c.used)
        << c.factState << c.falseUsed << c.deepTrueUsed;
  }
  EXPECT_FALSE(log.HasErrors());
}

// The fact is true, so the path goes from a to b and back to a. The false branches, which point at
// their own scripts, are not taken.
TEST_F(DialogQueriesTest, BranchesLeadingBackStopWithAnError) {
  AddFact("k", true);
  auto a = AddScript("a");
  Dialog_Manager::AddStep(Steps(a), Manager::Actors::Player, "k", false, "a");
  Dialog_Manager::AddStep(Steps(a), Manager::Actors::Player, "k", true, "b");
  auto b = AddScript("b");
  Dialog_Manager::AddStep(Steps(b), Manager::Actors::Player, "k", false, "b");
  Dialog_Manager::AddStep(Steps(b), Manager::Actors::Player, "k", true, "a");
  // Both scripts are marked used so that the false result can come only from the detected cycle
  // and not from a flag.
  a->isUsed = b->isUsed = true;
  EXPECT_FALSE(ToolsDialog::IsSelectedScriptUsed(knowledge, scripts, *a));
  const std::vector<std::string> expected = {"IsSelectedScriptUsed(a) ERROR: knowledge branches lead back to script a!"};
  EXPECT_EQ(log.Errors(), expected);
}

// Waits and dialogue titles do not count as spoken, even though a title carries text. A
// TextLineEmotion step is enough without a plain TextLine.
TEST_F(DialogQueriesTest, ScriptHasDialogLinesOnlyWithTextSteps) {
  auto s = AddScript("s");
  Dialog_Manager::AddStep(Steps(s), StepType::Wait, 1.0f);
  Dialog_Manager::AddStep(Steps(s), StepType::DialogTitle, "Title");
  EXPECT_FALSE(ToolsDialog::DoesScriptHaveDialogLines(*s));
  Dialog_Manager::AddStep(Steps(s), StepType::TextLineEmotion, Manager::Actors::Wife, "Oh.", 1);
  EXPECT_TRUE(ToolsDialog::DoesScriptHaveDialogLines(*s));
}

// ---- titles

TEST_F(DialogQueriesTest, TitleIsTheLastDialogTitleInThePreferredLanguage) {
  // Step 0 is the script's title, so "First" is step 1, the spoken line step 2 and "Second|title"
  // step 3, which is the step given a Japanese text below.
  auto s = AddScript("s");
  Dialog_Manager::AddStep(Steps(s), StepType::DialogTitle, "First");
  Dialog_Manager::AddStep(Steps(s), StepType::TextLine, Manager::Actors::Player, "Hi.", 1);
  Dialog_Manager::AddStep(Steps(s), StepType::DialogTitle, "Second|title");
  (*Steps(s))[3]->dialogLine->ja = "二番目|です";
  auto dialog = AddDialog("s");
  // No preferences exist at this point, so the English text comes back with its "|" untouched.
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*dialog, scripts, dialogs, knowledge), "Second|title");
  SetLanguage(AvailableLanguages::Japanese);
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*dialog, scripts, dialogs, knowledge), "二番目" + kZeroWidthSpace + "です");
  SetLanguage(AvailableLanguages::Korean);  // empty Korean slot: English, wrapped the Asian way
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*dialog, scripts, dialogs, knowledge), "Second" + kZeroWidthSpace + "title");
  EXPECT_FALSE(log.HasErrors());
}

// Neither script has a title step of its own, so the title is found by following the branch that
// fits the fact in the first case and the GoToDialog step in the second.
TEST_F(DialogQueriesTest, TitleFallsBackToTheMatchingBranchOrTheGoToDialog) {
  AddFact("k", true);
  auto branching = AddScript("branching");
  Dialog_Manager::AddStep(Steps(branching), Manager::Actors::Player, "k", false, "branch_false");
  Dialog_Manager::AddStep(Steps(branching), Manager::Actors::Player, "k", true, "branch_true");
  auto bf = AddScript("branch_false");
  Dialog_Manager::AddStep(Steps(bf), StepType::DialogTitle, "False title");
  auto bt = AddScript("branch_true");
  Dialog_Manager::AddStep(Steps(bt), StepType::DialogTitle, "True title");
  // Through a branch the first title of the target script is taken, whereas a script's own titles
  // yield the last one. This second title tells the two rules apart.
  Dialog_Manager::AddStep(Steps(bt), StepType::DialogTitle, "Later true title");
  auto branchDialog = AddDialog("branching");
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*branchDialog, scripts, dialogs, knowledge), "True title");

  auto going = AddScript("going");
  Dialog_Manager::AddStep(Steps(going), StepType::GoToDialog, "target");
  // No dialogue is called "elsewhere", so looking it up would log an error. The empty log at the
  // end shows that just the first GoToDialog step is followed.
  Dialog_Manager::AddStep(Steps(going), StepType::GoToDialog, "elsewhere");
  auto target = AddScript("target");
  Dialog_Manager::AddStep(Steps(target), StepType::DialogTitle, "Target title");
  AddDialog("target");
  auto goingDialog = AddDialog("going");
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*goingDialog, scripts, dialogs, knowledge), "Target title");
  EXPECT_FALSE(log.HasErrors());
}

TEST_F(DialogQueriesTest, UntitledDialogIsMissingTitleWithItsError) {
  AddFact("k", false);
  auto s = AddScript("untitled");
  // The fact is false and there is no step for that state, so no branch applies and the script
  // "never" is not looked up. The search moves on to the GoToDialog step, whose failed lookup
  // gives the first error below.
  Dialog_Manager::AddStep(Steps(s), Manager::Actors::Player, "k", true, "never");
  Dialog_Manager::AddStep(Steps(s), StepType::GoToDialog, "noSuchDialog");
  auto dialog = AddDialog("untitled");
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*dialog, scripts, dialogs, knowledge), "MISSING TITLE");
  // An empty title step gives its empty text, with the same error.
  auto e = AddScript("emptyTitle");
  Dialog_Manager::AddStep(Steps(e), StepType::DialogTitle, "");
  auto emptyDialog = AddDialog("emptyTitle");
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*emptyDialog, scripts, dialogs, knowledge), "");
  const std::vector<std::string> expected = {
      "GetDialogFromString(noSuchDialog): ERROR: Could not find selected dialogue in selected dialogList",
      "GetScriptTitle(untitled) Found a ScriptTitle but its empty!",
      "GetScriptTitle(emptyTitle) Found a ScriptTitle but its empty!"};
  EXPECT_EQ(log.Errors(), expected);
}

// a leads to b and b back to a. The search must stop there instead of recursing without end, and
// it then reports the title as missing like any untitled dialogue.
TEST_F(DialogQueriesTest, GoToDialogCycleStopsWithAnError) {
  auto a = AddScript("a");
  Dialog_Manager::AddStep(Steps(a), StepType::GoToDialog, "b");
  auto b = AddScript("b");
  Dialog_Manager::AddStep(Steps(b), StepType::GoToDialog, "a");
  auto dialog = AddDialog("a");
  AddDialog("b");
  EXPECT_EQ(ToolsDialog::GetDialogTitle(*dialog, scripts, dialogs, knowledge), "MISSING TITLE");
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors()[0], "GetDialogTitle(a) ERROR: GoToDialog steps lead back to this dialogue!");
}

// ---- sequence lines

TEST_F(DialogQueriesTest, SequenceLineIsTheScriptsOwnFirstSpokenLine) {
  // The sequences have a list of their own, passed in place of the fixture's scripts.
  ScriptList sequences;
  auto steps = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(steps, "actorWifeCrying", 0.0f, sequences);
  Dialog_Manager::AddStep(steps, StepType::TextLineEmotion, Manager::Actors::Wife, "(sobs)", 1);
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Why?", 1);
  // Set on the script after its steps were built, so the line can show this value only if the
  // lookup passes it on from the script.
  sequences[0]->parentDialogFile = ScriptDialogFile::DialogWifeSequences;
  auto line = ToolsDialog::GetDialogLineFromID(ActorLineID::actorWifeCrying, sequences);
  ASSERT_TRUE(line);
  // The result must be the very object held by step 1 and not an equal copy. That step is a
  // TextLineEmotion, so it counts as the first spoken line ahead of the plain one.
  EXPECT_EQ(line, (*steps)[1]->dialogLine);
  EXPECT_EQ(line->parentScriptTitle, "actorWifeCrying");
  EXPECT_EQ(line->parentDialogFile, ScriptDialogFile::DialogWifeSequences);
  EXPECT_EQ(ToolsDialog::GetDialogLineFromID("actorWifeCrying", sequences), line);
  EXPECT_FALSE(log.HasErrors());

  // A miss logs twice, first from the script lookup and then from the line lookup that relied on
  // it.
  EXPECT_FALSE(ToolsDialog::GetDialogLineFromID(ActorLineID::actorWifeSleeping, sequences));
  const std::vector<std::string> expected = {
      "GetScriptFromTitle (actorWifeSleeping) ERROR: Script not found!",
      "GetDialogLineFromID(actorWifeSleeping): ERROR: Script was not found!"};
  EXPECT_EQ(log.Errors(), expected);
}

// ---- single lines

std::shared_ptr<DialogLine> SingleLine(const std::string& key, const std::string& text) {
  // Makes a table entry as the single line lookup expects it. The part of the key after the slash
  // names the identity, so each test chooses matches and misses through the key alone.
  auto line = std::make_shared<DialogLine>();
  line->lineType = DialogLineType::SingleLine;
  line->audioKeyName = key;
  line->en_US = text;
  return line;
}

// The entries with an empty key and with "None" come before the wanted one. The walk must pass
// both without a match, and the check at the end shows that neither logs an error.
TEST_F(DialogQueriesTest, SingleLineIsFoundByKeyAndCachedOnceFound) {
  DialogLineList table = {SingleLine("", "no key"), SingleLine("ActorSingleLines/None", "none"),
                          SingleLine("ActorSingleLines/Menu_Quit", "Quit"),
                          SingleLine("ActorSingleLines/Menu_Settings", "Settings")};
  auto quit = ToolsDialog::GetTextLineFromID(TextLineID::Menu_Quit, table);
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit, table[2]);
  // Once found it comes from the cache, even from another table.
  DialogLineList rebuilt = {SingleLine("ActorSingleLines/Menu_Quit", "Quit again")};
  EXPECT_EQ(ToolsDialog::GetTextLineFromID(TextLineID::Menu_Quit, rebuilt), quit);
  // The table is empty here, so the line can have come only from the cache.
  EXPECT_EQ(ToolsDialog::GetTextLineFromID(TextLineID::Menu_Quit, DialogLineList{}, true), quit);
  // A plain number in the key stands for the value.
  DialogLineList numbered = {SingleLine("ActorSingleLines/12", "Yes")};
  EXPECT_EQ(ToolsDialog::GetTextLineFromID(TextLineID::Menu_Yes, numbered), numbered[0]);
  EXPECT_FALSE(log.HasErrors());
}

// A miss still returns a line, whose text names the missing identity, so a caller has something to
// show. The error is logged as well.
TEST_F(DialogQueriesTest, MissingSingleLineGivesAStandInThatIsNotCached) {
  DialogLineList table = {SingleLine("ActorSingleLines/Menu_Back", "Back")};
  auto missing = ToolsDialog::GetTextLineFromID(TextLineID::ObjKnife, table);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->en_US, "Missing DialogLine: ObjKnife");
  const std::vector<std::string> expected = {"GetTextLineFromID(ObjKnife) Line does not exists in library!"};
  EXPECT_EQ(log.Errors(), expected);
  table.push_back(SingleLine("ActorSingleLines/ObjKnife", "A knife."));
  EXPECT_EQ(ToolsDialog::GetTextLineFromID(TextLineID::ObjKnife, table), table[1]);
}

// The misspelt key stands first, so both lookups pass it and each logs it once. The first goes on
// to find ObjSpoon, the second reaches the end and adds its own error, which makes three in this
// order.
TEST_F(DialogQueriesTest, KeyNamingNoIdentityLogsEveryWalkAndNeverMatches) {
  DialogLineList table = {SingleLine("ActorSingleLines/Menu_Quitt", "typo"),
                          SingleLine("ActorSingleLines/ObjSpoon", "A spoon.")};
  EXPECT_EQ(ToolsDialog::GetTextLineFromID(TextLineID::ObjSpoon, table), table[1]);
  EXPECT_EQ(ToolsDialog::GetTextLineFromID(TextLineID::ObjMug, table)->en_US, "Missing DialogLine: ObjMug");
  const std::string csv =
      "ERROR: ActorLineID (Menu_Quitt) doesn't exist. Did you 'Build CSV files' first?\n"
      "Requested value 'Menu_Quitt' was not found.";
  const std::vector<std::string> expected = {csv, csv, "GetTextLineFromID(ObjMug) Line does not exists in library!"};
  EXPECT_EQ(log.Errors(), expected);
}

TEST_F(DialogQueriesTest, SingleLineWithoutContentObjectIsNone) {
  EXPECT_FALSE(ToolsDialog::GetTextLineFromID(TextLineID::ObjBook));
  const std::vector<std::string> expected = {"GetTextLineFromID(ObjBook) Could not find ContentManager!"};
  EXPECT_EQ(log.Errors(), expected);
}

// ---- random lines

TEST_F(DialogQueriesTest, RandomLineIsNeverTheTitleStep) {
  engine::Random::InitState(7);
  auto s = AddScript("random");
  Dialog_Manager::AddStep(Steps(s), StepType::TextLine, Manager::Actors::Wife, "one", 1);
  Dialog_Manager::AddStep(Steps(s), StepType::TextLine, Manager::Actors::Wife, "two", 1);
  std::set<std::string> seen;
  // Sixty draws between two lines make it practically certain that both turn up. Had the title
  // step been drawn, the null check or the exact comparison of the seen texts would fail.
  for (int i = 0; i < 60; ++i) {
    auto line = ToolsDialog::GetRandomLineFromCustomScript(*s);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->parentScriptTitle, "random");
    seen.insert(line->en_US);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"one", "two"}));
}

// A script with just its title step and a script built without any steps both give null and one
// error each, so the choice must not index into an empty range.
TEST_F(DialogQueriesTest, RandomLineFromAScriptWithoutSpokenStepsIsNone) {
  auto s = AddScript("titleOnly");
  EXPECT_FALSE(ToolsDialog::GetRandomLineFromCustomScript(*s));
  EXPECT_FALSE(ToolsDialog::GetRandomLineFromCustomScript(Script()));
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[0], "GetRandomLineFromCustomScript(titleOnly) ERROR: the script has no spoken line!");
}

// ---- words, identities and speakers

TEST_F(DialogQueriesTest, WordCount) {
  // Spaces, line feeds and carriage returns separate words, and runs of them count once, so "\r\n"
  // adds no empty word. A tab does not separate: "tab\tis part" is the two words "tab\tis" and
  // "part".
  struct Case {
    const char* text;
    int words;
  };
  for (const Case& c : {Case{"", 0}, Case{" \r\n  \n", 0}, Case{"one", 1}, Case{"  two  words ", 2},
                        Case{"line\nbreak\r\nand\rreturn", 4}, Case{"tab\tis part", 2}}) {
    EXPECT_EQ(ToolsDialog::GetWordCountFromString(c.text), c.words) << c.text;
  }
}

// Names match with their exact case, and the decimal text "310" is accepted as the number of
// unconsciousBreathing. The flag controls logging: the failed lookup with false stays silent, the
// one with true logs, and both give None.
TEST_F(DialogQueriesTest, ActorLineIdentityFromName) {
  EXPECT_EQ(ToolsDialog::GetActorLineIDFromString("unconsciousBreathing", false), ActorLineID::unconsciousBreathing);
  EXPECT_EQ(ToolsDialog::GetActorLineIDFromString("310", false), ActorLineID::unconsciousBreathing);
  EXPECT_EQ(ToolsDialog::GetActorLineIDFromString("UnconsciousBreathing", false), ActorLineID::None);
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(ToolsDialog::GetActorLineIDFromString("noSuchLine", true), ActorLineID::None);
  const std::vector<std::string> expected = {
      "GetActorLineIDFromString(noSuchLine) ActorLineID does not exist in library! ERROR:Requested value "
      "'noSuchLine' was not found."};
  EXPECT_EQ(log.Errors(), expected);
}

// The search starts at the step under the cursor. From 2 it skips the wait and finds Player at 3.
// From 4 it stops at EndOfDialog and gives None although Cop speaks at 5, and from 6 it is past
// the end.
TEST_F(DialogQueriesTest, NextSpeakerFromTheCursor) {
  auto s = AddScript("talk");
  Dialog_Manager::AddStep(Steps(s), StepType::TextLine, Manager::Actors::Wife, "a", 1);       // 1
  Dialog_Manager::AddStep(Steps(s), StepType::Wait, 1.0f);                                      // 2
  Dialog_Manager::AddStep(Steps(s), StepType::TextLineEmotion, Manager::Actors::Player, "b", 1);  // 3
  Dialog_Manager::AddStep(Steps(s), StepType::EndOfDialog);                                     // 4
  Dialog_Manager::AddStep(Steps(s), StepType::TextLine, Manager::Actors::Cop, "c", 1);          // 5
  struct Case {
    int position;
    Manager::Actors speaker;
  };
  for (const Case& c : {Case{0, Manager::Actors::Wife}, Case{1, Manager::Actors::Wife}, Case{2, Manager::Actors::Player},
                        Case{4, Manager::Actors::None}, Case{5, Manager::Actors::Cop}, Case{6, Manager::Actors::None}}) {
    s->scriptPosition = c.position;
    EXPECT_EQ(ToolsDialog::GetNextTalkingActorInScript(Manager::Actors::Wife, s.get()), c.speaker) << c.position;
  }
  // A title and one spoken line are too few for a next speaker, so the answer is None even though
  // the cursor was not moved, while the longer script gives Wife from position 0.
  auto shortScript = AddScript("short");
  Dialog_Manager::AddStep(Steps(shortScript), StepType::TextLine, Manager::Actors::Wife, "a", 1);
  EXPECT_EQ(ToolsDialog::GetNextTalkingActorInScript(Manager::Actors::Wife, shortScript.get()), Manager::Actors::None);
  EXPECT_FALSE(log.HasErrors());
  // A null script is a permitted argument, answered with None and an error. The actor passed in is
  // named in that message.
  EXPECT_EQ(ToolsDialog::GetNextTalkingActorInScript(Manager::Actors::Cop, nullptr), Manager::Actors::None);
  const std::vector<std::string> expected = {"GetNextTalkingActorInScript(Cop) Does not have a VALID currentScript!"};
  EXPECT_EQ(log.Errors(), expected);
}

// ---- the hub's lists

TEST_F(DialogQueriesTest, QueriesOnTheHubsListsWithoutAHubAreNone) {
  // These overloads take no lists and read them from the manager. None exists in this test, so
  // they return null and log which query lacked it.
  auto dialog = AddDialog("d");
  EXPECT_FALSE(ToolsDialog::GetDialogLineFromID(ActorLineID::miraDeadSobbing));
  EXPECT_FALSE(ToolsDialog::GetRandomLineFromDialog(*dialog));
  const std::vector<std::string> expected = {"GetDialogLineFromID(miraDeadSobbing): ERROR: Missing MANAGER!",
                                             "GetRandomLineFromSelectedDialogScript(d) ERROR: Missing MANAGER!"};
  EXPECT_EQ(log.Errors(), expected);
}

// ---- language families

TEST_F(DialogQueriesTest, LanguageFamiliesOfThePreferences) {
  // No preferences have been set yet, and both queries must answer false instead of reading
  // through the empty pointer.
  EXPECT_FALSE(ToolsDialog::IsUsingAsianLanguage());
  EXPECT_FALSE(ToolsDialog::IsUsingNonLatinLanguage());
  // The numbers are values of AvailableLanguages. Asian languages also count as non-Latin, so the
  // second set lists just the remaining ones. As the two sets share no number, the sum of the two
  // counts below is 1 for a non-Latin language and 0 for any other.
  const std::set<int> asian = {10, 11, 12, 13, 16};
  const std::set<int> nonLatinOnly = {6, 7, 14, 15};
  // Runs through every value below the language count, so a new language has to be sorted into
  // these sets if it belongs to either family.
  for (int i = 0; i < kAvailableLanguageCount; ++i) {
    SetLanguage(static_cast<AvailableLanguages>(i));
    EXPECT_EQ(ToolsDialog::IsUsingAsianLanguage(), asian.count(i) == 1) << i;
    EXPECT_EQ(ToolsDialog::IsUsingNonLatinLanguage(), asian.count(i) + nonLatinOnly.count(i) == 1) << i;
  }
}

}  // namespace
