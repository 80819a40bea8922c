/*
 * Builds a small content set in memory and compares the text reports of the ToolsImporter searches
 * with it, character for character, so line order and spacing are part of what is checked. The
 * fixture hangs a dialog manager and a knowledge manager on one game object and fills the dialog
 * manager's preset lists. Most searches get just that object and reach the lists through it, while
 * two list helpers are handed a list directly. The last test adds story content to the knowledge
 * manager before it searches. The object searches answer nullopt when nothing matches, the list
 * helpers an empty string.
 */
#include "content_import/ContentSearch.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogueRecords.h"
#include "actions/PlayerActionAnims.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Story.h"
#include "narrative/StoryStep.h"
#include "narrative/StoryTrigger.h"

namespace {

using dialoguetest::MakeDialog;
using dialoguetest::MakeScript;
using Actors = Manager::Actors;
using File = ScriptDialogFile;

class ContentSearch : public ::testing::Test {
 protected:
  // Runs before every test on a fresh fixture, so content that one test adds does not reach the
  // next. The order of the push_back calls matters, because the expected reports list their lines
  // in that order.
  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>();
    object = engine::GameObject::Create("ContentManager");
    dialogs = object->AddComponent<Dialog_Manager>();
    knowledge = object->AddComponent<Knowledge_Manager>();

    // Index 0 of the step list holds the title step, so the six steps given here sit at 1 to 6.
    // That is why the sound goes to index 2 and the animation to index 6. Both steps have an empty
    // text, so whatever a report shows for them must come from these two fields.
    auto greet = MakeScript("WifeGreets", File::DialogWife,
                            {{StepType::TextLine, "Hello darling", Actors::Wife},
                             {StepType::PlayAudio, "", Actors::Wife},
                             {StepType::ActorKnowledgeChange, "knowsCake", Actors::Player},
                             {StepType::TextLine, "Hello again", Actors::Player},
                             {StepType::EndOfDialog},
                             {StepType::PlayAnimOwner, "", Actors::Wife}});
    (*greet->scriptStepsList)[2]->selectedAudioName = "Door_Knock";
    (*greet->scriptStepsList)[6]->stepSelectedAnim = PlayerActionAnims::GiveObjectStart;
    dialogs->presetAllScriptsList.push_back(greet);
    dialogs->presetAllScriptsList.push_back(
        MakeScript("CopAsks", File::DialogCop, {{StepType::TextLine, "Hello, sir", Actors::Cop}}));
    // Sequences live in lists of their own. The step type and actor reports below do not include
    // this script, but the text search does, after the ordinary scripts.
    dialogs->presetAllSequencesScriptList.push_back(
        MakeScript("SeqHello", File::DialogWifeSequences, {{StepType::TextLine, "Hello from a sequence", Actors::Wife}}));

    // Puts "knowsCake" into four places of one dialogue: its children, both knowledge lists and
    // the parent of a script group. The property search must report each place on its own line.
    auto cake = MakeDialog("AskAboutCake", File::DialogWife, {"knowsCake"});
    cake->availableKnowledgeList = {"knowsCake"};
    cake->unavailableKnowledgeList = {"knowsCake"};
    auto group = std::make_shared<ScriptGroup>();
    group->scriptGroupName = "CakeGroup";
    group->parentKnowledge = "knowsCake";
    cake->actorKnowledgeScriptGroups.push_back(group);
    dialogs->presetAllDialogList.push_back(cake);
    // The one dialogue title that contains "Hello"; the text search finds it when dialogue titles
    // are included.
    dialogs->presetAllSequencesList.push_back(MakeDialog("HelloSequence", File::DialogWifeSequences));
  }

  std::unique_ptr<engine::Runtime> runtime;
  // Plain pointers that the fixture does not delete; they are set anew in SetUp.
  engine::GameObject* object = nullptr;
  Dialog_Manager* dialogs = nullptr;
  Knowledge_Manager* knowledge = nullptr;
};

// Lets a test write the type first and the switch second; StepTypeFilter is filled the other way
// round.
std::vector<StepTypeFilter> Filters(std::initializer_list<std::pair<StepType, bool>> entries) {
  std::vector<StepTypeFilter> out;
  for (const auto& [type, on] : entries) out.push_back({on, type});
  return out;
}

// The number in brackets is the step's index in its script, counted with the title step as 0. Step
// 6 stands behind EndOfDialog at 5 and is still found, so that step does not cut a search short.
TEST_F(ContentSearch, StepTypeAndActorReports) {
  EXPECT_EQ(ToolsImporter::FindNodesOfStepType(StepType::TextLine, *object),
            "ScriptStep (1) [TextLine]: [DialogWife] WifeGreets (Wife): Hello darling\n"
            "ScriptStep (4) [TextLine]: [DialogWife] WifeGreets (Player): Hello again\n"
            "ScriptStep (1) [TextLine]: [DialogCop] CopAsks (Cop): Hello, sir\n");
  // Audio steps show their sound.
  EXPECT_EQ(ToolsImporter::FindNodesOfStepType(StepType::PlayAudio, *object),
            "ScriptStep (2) [PlayAudio]: [DialogWife] WifeGreets (Wife): Door_Knock\n");
  // Animation steps show their animation.
  EXPECT_EQ(ToolsImporter::FindNodesOfStepType(StepType::PlayAnimOwner, *object),
            "ScriptStep (6) [PlayAnimOwner]: [DialogWife] WifeGreets (Wife): GiveObjectStart\n");
  EXPECT_EQ(ToolsImporter::FindNodesOfStepType(StepType::Wait, *object), std::nullopt);

  // This report leaves out the step index and ends with the step's text, which for a knowledge
  // change is the property name.
  EXPECT_EQ(ToolsImporter::FindNodesWithActor(Actors::Player, *object),
            "SCRIPT STEP [ActorKnowledgeChange]: [DialogWife] WifeGreets - Player - knowsCake\n"
            "SCRIPT STEP [TextLine]: [DialogWife] WifeGreets - Player - Hello again\n");
  // None lists the steps without an actor, title steps included.
  EXPECT_EQ(ToolsImporter::FindNodesWithActor(Actors::None, *object),
            "SCRIPT STEP [ScriptTitle]: [DialogWife] WifeGreets - None - WifeGreets\n"
            "SCRIPT STEP [EndOfDialog]: [DialogWife] WifeGreets - None - \n"
            "SCRIPT STEP [ScriptTitle]: [DialogCop] CopAsks - None - CopAsks\n");
  EXPECT_EQ(ToolsImporter::FindNodesWithActor(Actors::Father, *object), std::nullopt);
}

TEST_F(ContentSearch, TextSearchOverScriptsAndDialogues) {
  // EndOfDialog is switched on but its step has no text, so it adds no line. PlayAudio is listed
  // but switched off, which must count the same as not being searched.
  const auto lines = Filters({{StepType::TextLine, true}, {StepType::EndOfDialog, true}, {StepType::PlayAudio, false}});
  // Step ids here are the script title, "_ID_" and the step index in two digits: step 4 of
  // WifeGreets becomes WifeGreets_ID_04.
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("Hello", *object, lines, false, false, Actors::None),
            "SCRIPT STEP [TextLine]: [DialogWife] WifeGreets_ID_01 - Wife - Hello darling\n"
            "SCRIPT STEP [TextLine]: [DialogWife] WifeGreets_ID_04 - Player - Hello again\n"
            "SCRIPT STEP [TextLine]: [DialogCop] CopAsks_ID_01 - Cop - Hello, sir\n"
            "SCRIPT STEP [TextLine]: [DialogWifeSequences] SeqHello_ID_01 - Wife - Hello from a sequence\n");
  // An actor narrows the matches to that actor's steps. None means no restriction here, whereas
  // FindNodesWithActor takes it as a value to match.
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("Hello", *object, lines, false, false, Actors::Wife),
            "SCRIPT STEP [TextLine]: [DialogWife] WifeGreets_ID_01 - Wife - Hello darling\n"
            "SCRIPT STEP [TextLine]: [DialogWifeSequences] SeqHello_ID_01 - Wife - Hello from a sequence\n");
  // Exact and case-sensitive.
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("Hello again", *object, lines, true, false, Actors::None),
            "SCRIPT STEP [TextLine]: [DialogWife] WifeGreets_ID_04 - Player - Hello again\n");
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("hello", *object, lines, false, false, Actors::None),
            std::nullopt);
  // The audio filter is off, so the sound is not found.
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("Door", *object, lines, false, false, Actors::None),
            std::nullopt);

  const auto allOff = Filters({{StepType::TextLine, false}});
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("Hello", *object, allOff, false, false, Actors::None),
            std::nullopt);
  // With all step filters off, the fifth argument alone brings in the dialogue titles, those of
  // the sequences list included.
  EXPECT_EQ(ToolsImporter::FindSelectedStringInStaticData("Hello", *object, allOff, false, true, Actors::None),
            "ACTOR DIALOG [HelloSequence (DialogWifeSequences) ]\n");
  EXPECT_EQ(ToolsImporter::GetPropertyMatchOnDialogList(dialogs->presetAllDialogList, "Cake", false),
            "ACTOR DIALOG [AskAboutCake (DialogWife) ]\n");
  // An exact search needs the whole title: "Cake" is just a part of "AskAboutCake".
  EXPECT_EQ(ToolsImporter::GetPropertyMatchOnDialogList(dialogs->presetAllDialogList, "Cake", true), "");
  EXPECT_EQ(ToolsImporter::GetPropertyMatchOnScriptList(dialogs->presetAllScriptsList, "x", {}, false, Actors::None),
            "");
}

TEST_F(ContentSearch, PropertySearchOverStepsDialoguesAndStories) {
  // The knowledge manager's list is passed in, and this is the one place where the test connects
  // the Wife content with the object being searched.
  auto wife = ActorContent::Create(Actors::Wife, "Story_Wife.graphml", knowledge->allActorsContent);
  auto split = std::make_shared<StoryStep>();
  split->content = StoryStepContent::ActorPropertySplit;
  split->actorPropertyName = "knowsCake";
  split->contentName = "CakeSplit";
  split->id = 42;
  split->parentStoryName = "Evening";
  // A full copy that differs in its content kind alone, so a second CakeSplit line in the report
  // would mean that the kind was not checked.
  auto task = std::make_shared<StoryStep>(*split);
  task->content = StoryStepContent::ActorTask;  // the same name on a task is no split
  wife->storyStepList = {split, task};
  auto global = std::make_shared<StoryTrigger>();
  global->name = "knowsCake";
  global->entryName = "Global";
  global->exitName = "Panic";
  wife->globalTriggerList.push_back(global);
  auto story = std::make_shared<Story>();
  story->title = "Evening";
  // Copying keeps the name "knowsCake", so this trigger matches too; the new entry and exit names
  // tell its report line from the global one.
  auto monitor = std::make_shared<StoryTrigger>(*global);
  monitor->entryName = "Evening";
  monitor->exitName = "Reaction";
  story->monitorTriggerList.push_back(monitor);
  wife->storyList.push_back(story);

  const auto filters = Filters({{StepType::ActorKnowledgeChange, true}});
  // With both flags set the report runs from steps through dialogues to stories. The spacing
  // around brackets and colons differs between the kinds and has to match exactly.
  EXPECT_EQ(ToolsImporter::FindSelectedPropertyVariableInStaticData("knowsCake", *object, filters, true, true),
            "SCRIPT STEP [ActorKnowledgeChange]: WifeGreets (DialogWife)  - Player - knowsCake\n"
            "DIALOG [AvailableKnowledgeList]: AskAboutCake (DialogWife)  contains knowsCake\n"
            "DIALOG [UnavailableKnowledgeList] : AskAboutCake (DialogWife) contains knowsCake\n"
            "DIALOG [UPDATE]: AskAboutCake (DialogWife)  - CakeGroup contains knowsCake\n"
            "DIALOG [CHILDREN]: AskAboutCake (DialogWife)  has child knowsCake\n"
            "STORY [ActorPropertySplit]: WIFE with node: CakeSplit[42] child of Evening contains knowsCake\n"
            "STORY [Trigger]: WIFE globalTriggerList Trigger with ENTRY [Global] and EXIT[Panic], matches knowsCake\n"
            "STORY [Trigger]: WIFE in Evening monitorTriggerList Trigger with ENTRY [Evening] and EXIT[Reaction], "
            "matches knowsCake\n");
  // With both flags off, the dialogue and story lines disappear and the filtered steps remain.
  EXPECT_EQ(ToolsImporter::FindSelectedPropertyVariableInStaticData("knowsCake", *object, filters, false, false),
            "SCRIPT STEP [ActorKnowledgeChange]: WifeGreets (DialogWife)  - Player - knowsCake\n");
  // Property names are compared whole: "knows" does not find "knowsCake", though the text search
  // would accept such a part.
  EXPECT_EQ(ToolsImporter::FindSelectedPropertyVariableInStaticData("knows", *object, filters, true, true),
            std::nullopt);
}

}  // namespace
