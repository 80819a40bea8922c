// The dialogue registry: binding its named references to a level's clones,
// and the step builders that write scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Manager.h"

namespace {

// Turns each entry of the registry's own name macros into a string, so the lists below follow the
// registry's entries and their order without being kept by hand. The trailing comma after the last
// entry is allowed in a braced list.
#define NAME_OF(name) #name,
const std::vector<std::string> kDialogNames = {DIALOG_MANAGER_DIALOGS(NAME_OF)};
const std::vector<std::string> kSequenceNames = {DIALOG_MANAGER_SEQUENCES(NAME_OF)};
const std::vector<std::string> kExitNames = {DIALOG_MANAGER_EXIT_SCRIPTS(NAME_OF)};
#undef NAME_OF

// Gives each test a new runtime with one Dialog_Manager in it. The log capture is a member, so it
// is already listening when SetUp runs and still exists when TearDown ends the runtime.
class DialogRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    // The object is created after the runtime, and the fixture keeps only a plain pointer to the
    // component: it never deletes it, and no test may use it once TearDown has reset the runtime.
    registry = engine::GameObject::Create("Content_Manager")->AddComponent<Dialog_Manager>();
  }
  void TearDown() override { runtime.reset(); }

  // The tag is stored in interruptedTotal purely as a marker, so a test can tell which list a
  // bound record came from when several hold the same name.
  static actorDialogList DialogsNamed(const std::vector<std::string>& names, int tag) {
    actorDialogList list;
    for (const auto& name : names) {
      auto dialog = std::make_shared<actorDialog>();
      dialog->dialogName = name;
      dialog->interruptedTotal = tag;
      list.push_back(dialog);
    }
    return list;
  }

  std::unique_ptr<engine::Runtime> runtime;
  engine::LogCapture log;
  Dialog_Manager* registry = nullptr;
};

// The counts, the order and the ends of the lists are fixed here, so adding, removing or moving a
// registry entry means updating these numbers too.
TEST_F(DialogRegistryTest, NameListsAreDistinctAndInBindingOrder) {
  EXPECT_EQ(kDialogNames.size(), 309u);
  EXPECT_EQ(kSequenceNames.size(), 60u);
  EXPECT_EQ(kExitNames.size(), 4u);
  std::set<std::string> all(kDialogNames.begin(), kDialogNames.end());
  all.insert(kSequenceNames.begin(), kSequenceNames.end());
  // 309 dialogues and 60 sequences give 369 distinct names, so no name is repeated within a list
  // or shared between the two.
  EXPECT_EQ(all.size(), 369u);
  EXPECT_EQ(kDialogNames.front(), "startDialogWife");
  EXPECT_EQ(kDialogNames.back(), "useRevolverConversation_Real");
  // The callInvalidNumber_ family sits between these two.
  const auto at = [&](const std::string& n) { return std::find(kDialogNames.begin(), kDialogNames.end(), n) - kDialogNames.begin(); };
  EXPECT_EQ(at("callInvalidNumber_01"), at("call911_hasTopics") + 1);
  // Number 01 stands one place after call911_hasTopics and number 49 stands 49 places after it,
  // which leaves exactly 47 places for the numbers between them.
  EXPECT_EQ(at("callInvalidNumber_49"), at("call911_hasTopics") + 49);
  EXPECT_EQ(at("call911_AskForHelp"), at("callInvalidNumber_49") + 1);
  EXPECT_EQ(kSequenceNames.front(), "panicAtDeadMiraSequence");
  EXPECT_EQ(kSequenceNames.back(), "finalEndingSequence");
}

TEST_F(DialogRegistryTest, EveryFieldBindsTheFirstRecordOfItsName) {
  actorDialogList dialogs = DialogsNamed(kDialogNames, 1);
  // A second record of a name comes later in the list and loses.
  actorDialogList duplicates = DialogsNamed({"startDialogWife", "callInvalidNumber_17"}, 2);
  // The duplicates carry tag 2 and stand behind the originals, so a search that let the last match
  // win would show 2 where the checks below expect 1.
  dialogs.insert(dialogs.end(), duplicates.begin(), duplicates.end());
  registry->BuildDialogVariables(dialogs);
  actorDialogList sequences = DialogsNamed(kSequenceNames, 3);
  registry->BuildSequenceVariables(sequences);

// Expanded once for each dialogue name, with #name in the message to tell which field failed.
// ASSERT_TRUE leaves the test on an empty reference before the next lines would dereference it.
#define CHECK_DIALOG(name)                              \
  ASSERT_TRUE(registry->name) << #name;                 \
  EXPECT_EQ(registry->name->dialogName, #name);         \
  EXPECT_EQ(registry->name->interruptedTotal, 1) << #name;
  DIALOG_MANAGER_DIALOGS(CHECK_DIALOG)
#undef CHECK_DIALOG
#define CHECK_SEQUENCE(name)                    \
  ASSERT_TRUE(registry->name) << #name;         \
  EXPECT_EQ(registry->name->dialogName, #name); \
  EXPECT_EQ(registry->name->interruptedTotal, 3) << #name;
  DIALOG_MANAGER_SEQUENCES(CHECK_SEQUENCE)
#undef CHECK_SEQUENCE
  EXPECT_FALSE(log.HasErrors());

  // The next level's clones replace the references.
  actorDialogList next = DialogsNamed(kDialogNames, 4);
  // Binding again needs no clearing step between levels. The records are built in binding order,
  // so the first and last fields must point at the ends of the new list.
  registry->BuildDialogVariables(next);
  EXPECT_EQ(registry->startDialogWife, next.front());
  EXPECT_EQ(registry->useRevolverConversation_Real, next.back());
}

// A missing name is logged as an error and its field ends up empty, while the remaining fields are
// still bound.
TEST_F(DialogRegistryTest, MissingNamesStayEmptyAndBindingGoesOn) {
  std::vector<std::string> names = kDialogNames;
  names.erase(std::find(names.begin(), names.end(), "defaultExitDialog"));
  names.erase(std::find(names.begin(), names.end(), "callInvalidNumber_03"));
  registry->startDialogWife = std::make_shared<actorDialog>();  // from a previous level
  // Filled beforehand, so an empty field afterwards proves that a failed lookup clears the old
  // reference instead of leaving a record from the previous level.
  registry->defaultExitDialog = std::make_shared<actorDialog>();
  registry->BuildDialogVariables(DialogsNamed(names, 1));
  EXPECT_FALSE(registry->defaultExitDialog);
  EXPECT_FALSE(registry->callInvalidNumber_03);
  ASSERT_TRUE(registry->callInvalidNumber_04);
  ASSERT_TRUE(registry->startDialogWife);
  // The record placed here earlier had no name, so finding the name shows that it was replaced.
  EXPECT_EQ(registry->startDialogWife->dialogName, "startDialogWife");
  const std::vector<std::string> expected = {
      "GetDialogFromString(defaultExitDialog): ERROR: Could not find selected dialogue in selected dialogList",
      "GetDialogFromString(callInvalidNumber_03): ERROR: Could not find selected dialogue in selected dialogList"};
  // Compares the whole list, so the order of the errors counts as well: it follows the binding
  // order, and a further message would fail the test.
  EXPECT_EQ(log.Errors(), expected);
}

// Exit scripts are found by the text of their first step, which AddStep writes together with the
// title when it registers the script.
TEST_F(DialogRegistryTest, ExitScriptsBindByTheTitleOnTheirFirstStep) {
  ScriptList scripts;
  for (const auto& name : kExitNames) {
    auto steps = std::make_shared<ScriptStepList>();
    Dialog_Manager::AddStep(steps, name, 0.0f, scripts);
  }
  // A record titled alike whose first step names something else is not it.
  auto impostor = std::make_shared<Script>("exitDialogCop", std::make_shared<ScriptStepList>());
  // Stands in front of the real script, so a search by scriptTitle would pick it. Its step list is
  // empty, so the lookup also has to get past a script that has no first step.
  scripts.insert(scripts.begin(), impostor);
  registry->BuildExitScriptVariables(scripts);
#define CHECK_EXIT(name)                                          \
  ASSERT_TRUE(registry->name) << #name;                           \
  EXPECT_EQ((*registry->name->scriptStepsList)[0]->textLine, #name);
  DIALOG_MANAGER_EXIT_SCRIPTS(CHECK_EXIT)
#undef CHECK_EXIT
  EXPECT_NE(registry->exitDialogCop, impostor);
  EXPECT_FALSE(log.HasErrors());
}

// The number in a voice key is the step's position in the list, with the title at 0. The Wait at
// position 3 gets no key but still uses up its number, so "Fine." becomes ID_04, not ID_03.
// Inserting a step before a text line is added therefore changes the recording it asks for.
TEST_F(DialogRegistryTest, TextLinesTakeVoiceKeysFromTitleAndIndex) {
  ScriptList scripts;
  auto steps = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(steps, "askAboutVase", 2.5f, scripts);
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Where is it?", 2);
  Dialog_Manager::AddStep(steps, StepType::TextLineEmotion, Manager::Actors::Player, "No idea.", 1);
  Dialog_Manager::AddStep(steps, StepType::Wait, 1.5f);
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Fine.", 3);
  ASSERT_EQ(steps->size(), 5u);

  struct Expect {
    std::size_t index;
    const char* key;
    Manager::Actors actor;
    TalkState mood;
    const char* text;
  };
  // The last argument of the text builder is the mood: 2 gives Stressed, 1 Neutral and 3 Angry.
  // The text is stored twice, in the step's textLine and in the line's en_US.
  for (const Expect& e : {Expect{1, "Scripts/askAboutVase_ID_01", Manager::Actors::Wife, TalkState::Stressed, "Where is it?"},
                          Expect{2, "Scripts/askAboutVase_ID_02", Manager::Actors::Player, TalkState::Neutral, "No idea."},
                          Expect{4, "Scripts/askAboutVase_ID_04", Manager::Actors::Wife, TalkState::Angry, "Fine."}}) {
    const ScriptStep& step = *(*steps)[e.index];
    EXPECT_EQ(step.dialogLine->audioKeyName, e.key);
    EXPECT_EQ(step.dialogLine->parentActor, e.actor);
    EXPECT_EQ(step.dialogLine->actorTalkState, e.mood);
    EXPECT_EQ(step.dialogLine->lineType, DialogLineType::Script);
    EXPECT_EQ(step.dialogLine->en_US, e.text);
    EXPECT_EQ(step.textLine, e.text);
    EXPECT_EQ(step.stepActor, e.actor);
  }
  // A step without speech keeps the default line: no voice key and no type.
  const ScriptStep& wait = *(*steps)[3];
  EXPECT_EQ(wait.stepDuration, 1.5f);
  EXPECT_TRUE(wait.dialogLine->audioKeyName.empty());
  EXPECT_EQ(wait.dialogLine->lineType, DialogLineType::None);

  // The title step and the registered script.
  EXPECT_EQ((*steps)[0]->stepType, StepType::ScriptTitle);
  EXPECT_EQ((*steps)[0]->stepDuration, 2.5f);
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0]->scriptTitle, "askAboutVase");
  EXPECT_EQ(scripts[0]->scriptStepsList, steps);  // the same list: later steps belong to it
  EXPECT_FALSE(log.HasErrors());
}

// Keys are padded to at least two digits and never cut: position 1 gives "01" and position 100
// gives "100".
TEST_F(DialogRegistryTest, IndexesPastNinetyNineKeepAllTheirDigits) {
  ScriptList scripts;
  auto steps = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(steps, "long", 0.0f, scripts);
  // The title holds position 0, so the line added in round i lands at position i and the list ends
  // with 101 steps.
  for (int i = 1; i <= 100; ++i) Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Cop, "x", 1);
  EXPECT_EQ((*steps)[10]->dialogLine->audioKeyName, "Scripts/long_ID_10");
  EXPECT_EQ((*steps)[99]->dialogLine->audioKeyName, "Scripts/long_ID_99");
  // 99 is the append position, never an index.
  Dialog_Manager::InsertStep(steps, StepType::PlayAnimOwner, PlayerActionAnims{}, Dialog_Manager::kAppend);
  EXPECT_EQ((*steps)[100]->dialogLine->audioKeyName, "Scripts/long_ID_100");
  // With 101 steps in the list, a real insertion at 99 would have left a text line at the end.
  // Finding the animation step there shows that kAppend was taken as "at the end".
  EXPECT_EQ(steps->back()->stepType, StepType::PlayAnimOwner);
}

// The first registration of a title keeps its place. Steps written to the second list are not
// reachable through scripts, so two scripts must not share a title.
TEST_F(DialogRegistryTest, SecondTitleOfTheSameNameRegistersNothing) {
  ScriptList scripts;
  auto first = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(first, "proveRestart_Mug", 0.0f, scripts);
  auto second = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(second, "proveRestart_Mug", 0.0f, scripts);
  auto other = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(other, "proveRestart_Radio", 0.0f, scripts);
  ASSERT_EQ(scripts.size(), 2u);
  EXPECT_EQ(scripts[0]->scriptStepsList, first);
  EXPECT_EQ(scripts[1]->scriptTitle, "proveRestart_Radio");
}

// Calls the AddStep overloads one after another; the argument types and their order decide which
// one runs. The final insertion at 1 moves all steps but the title down, so the step added second
// is read as s[2], the third as s[3], and so on.
TEST_F(DialogRegistryTest, EachBuilderSetsItsFields) {
  auto steps = std::make_shared<ScriptStepList>();
  ScriptList scripts;
  Dialog_Manager::AddStep(steps, "s", 0.0f, scripts);
  Dialog_Manager::AddStep(steps, StepType::DialogTitle, "Ask about the vase");
  Dialog_Manager::AddStep(steps, StepType::PlayAudio, Manager::Actors::Wife, "Phone_Ring");
  Dialog_Manager::AddStep(steps, StepType::ActorStory, Manager::Actors::Cop, "SearchStory");
  Dialog_Manager::AddStep(steps, StepType::PlayAnimJoiner, static_cast<PlayerActionAnims>(1305), ObjectID::Phone);
  Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, static_cast<PlayerActionAnims>(1301));
  ActorTask task;
  task.taskName = "WaitForCop";
  Dialog_Manager::AddStep(steps, StepType::ActorStory, Manager::Actors::Wife, task);
  Dialog_Manager::AddStep(steps, StepType::ResumeStoredTask, Manager::Actors::Father);
  Dialog_Manager::AddStep(steps, StepType::EndOfDialog);
  // This overload takes no step type: giving an actor, a knowledge name, the expected result and a
  // script name always makes an ExecuteScriptActorKnowledge step.
  Dialog_Manager::AddStep(steps, Manager::Actors::Player, "knowsAboutVase", true, "vase_true");
  Dialog_Manager::AddStep(steps, Manager::Actors::Player, StepType::PlayerAction, ObjectID::Window);
  Dialog_Manager::InsertStep(steps, StepType::PlayAnimOwner, static_cast<PlayerActionAnims>(1393), 1);

  const ScriptStepList& s = *steps;
  // Eleven added steps and one inserted. ASSERT stops the test before the fixed indexes below
  // could run past the list.
  ASSERT_EQ(s.size(), 12u);
  // Inserted at 1 with an empty line; the others moved down.
  EXPECT_EQ(s[1]->stepType, StepType::PlayAnimOwner);
  EXPECT_EQ(static_cast<int>(s[1]->stepSelectedAnim), 1393);
  const ScriptStep& title = *s[2];
  EXPECT_EQ(title.stepType, StepType::DialogTitle);
  // A dialogue title is shown text without voice, so it has an English line but no key, speaker or
  // line type.
  EXPECT_EQ(title.dialogLine->en_US, "Ask about the vase");
  EXPECT_TRUE(title.dialogLine->audioKeyName.empty());
  EXPECT_EQ(title.dialogLine->parentActor, Manager::Actors::None);
  EXPECT_EQ(title.dialogLine->lineType, DialogLineType::None);
  // PlayAudio and ActorStory are called with the same argument types, but the step type decides
  // where the string goes: selectedAudioName for audio, textLine for a story.
  EXPECT_EQ(s[3]->selectedAudioName, "Phone_Ring");
  EXPECT_TRUE(s[3]->textLine.empty());
  EXPECT_EQ(s[3]->stepActor, Manager::Actors::Wife);
  EXPECT_EQ(s[4]->textLine, "SearchStory");
  EXPECT_TRUE(s[4]->selectedAudioName.empty());
  EXPECT_EQ(static_cast<int>(s[5]->stepSelectedAnim), 1305);
  EXPECT_EQ(s[5]->stepSelectedObject, ObjectID::Phone);
  EXPECT_EQ(static_cast<int>(s[6]->stepSelectedAnim), 1301);
  // An ActorTask passed in place of a story name leaves its taskName in textLine.
  EXPECT_EQ(s[7]->textLine, "WaitForCop");
  EXPECT_EQ(s[7]->stepActor, Manager::Actors::Wife);
  EXPECT_EQ(s[8]->stepActor, Manager::Actors::Father);
  EXPECT_EQ(s[9]->stepType, StepType::EndOfDialog);
  const ScriptStep& branch = *s[10];
  EXPECT_EQ(branch.stepType, StepType::ExecuteScriptActorKnowledge);
  EXPECT_EQ(branch.textLine, "knowsAboutVase");
  EXPECT_TRUE(branch.stepResult);
  EXPECT_EQ(branch.extraTextLine, "vase_true");
  EXPECT_EQ(s[11]->stepType, StepType::PlayerAction);
  EXPECT_EQ(s[11]->stepSelectedObject, ObjectID::Window);
  EXPECT_EQ(s[11]->stepActor, Manager::Actors::Player);
  EXPECT_FALSE(log.HasErrors());
}

// Mistakes in step order are reported but do not drop the step, so the script keeps everything
// written to it.
TEST_F(DialogRegistryTest, MisplacedStepsAreLoggedAndKept) {
  auto steps = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, "Hello", 1);
  ASSERT_EQ(steps->size(), 1u);
  // With no title step before it, the key has an empty title and position 0, hence
  // "Scripts/_ID_00".
  EXPECT_EQ((*steps)[0]->dialogLine->audioKeyName, "Scripts/_ID_00");
  // The list holds one step, so position 5 lies past its end and the step goes to the back
  // instead.
  Dialog_Manager::InsertStep(steps, StepType::PlayAnimOwner, PlayerActionAnims{}, 5);
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ(steps->back()->stepType, StepType::PlayAnimOwner);
  const std::vector<std::string> expected = {
      "AddStepResult(Hello) ERROR: a text line comes after the script's title step!",
      "AddStepResult() ERROR: position 5 is outside the step list; the step is appended!"};
  // The brackets hold the step's text: "Hello" for the spoken line, nothing for the animation
  // step.
  EXPECT_EQ(log.Errors(), expected);
}

}  // namespace
