// The bundled game booted into its first level: what the game program wires
// up is there and runs on the content, checked in the running game's state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootFixture.h"
#include "core/World_Interactions.h"
#include "core/platform/PlatformInterface.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Task_Manager.h"
#include "narrative/TaskEngineServices.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Wife.h"

namespace boottest {
namespace {

// These overloads let Named and the copy check read a name from either record kind, dialogName for
// a dialog and scriptTitle for a script. A list of an unrelated record type needs its own overload
// before the templates compile with it.
const std::string& NameOf(const actorDialog& dialog) { return dialog.dialogName; }
const std::string& NameOf(const Script& script) { return script.scriptTitle; }

// Returns the first record with the name, skipping null entries, and a null pointer when nothing
// matches, so callers assert the result before they dereference it.
template <class T>
std::shared_ptr<T> Named(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
  for (const auto& record : list)
    if (record && NameOf(*record) == name) return record;
  return nullptr;
}

class GameWiringTest : public BootTest {
 protected:
  // Boots "SceneLoad" until the start gate is armed: the first level is set up.
  Manager* Boot() {
    engine::SceneManager::LoadScene("SceneLoad");
    // The cap turns a stuck boot into a failure instead of an endless loop. The hub is looked up
    // again after each frame, since it may not exist yet in the early ones.
    for (int frame = 0; frame < 1200; ++frame) {
      runtime->RunFrame();
      Manager* hub = Manager::FindHub();
      if (hub && hub->readyToPressKeyToContinue) return hub;
    }
    // ADD_FAILURE works in a function that returns a value, where a fatal ASSERT would not
    // compile. The test does go on, so callers must still check for null.
    ADD_FAILURE() << "the boot never armed the start gate";
    return nullptr;
  }
};

TEST_F(GameWiringTest, TheLevelRunsOnThisPlaysCopiesOfTheDialogueContent) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(ToolsScenes::activeSceneType, SceneType::Apartment);
  Dialog_Manager* registry = hub->dialogManager.get();
  ASSERT_NE(registry, nullptr);

  // One fresh copy of every authored node and script, in the authored order.
  auto sameNamesNotSameRecords = [](const auto& master, const auto& copies) {
    // Equal sizes are needed before copies is indexed with master's positions. A fatal failure
    // here leaves only the lambda, and the test carries on with the next list.
    ASSERT_EQ(copies.size(), master.size());
    // Two empty lists would otherwise pass without a single record being compared.
    ASSERT_FALSE(copies.empty());
    for (std::size_t i = 0; i < master.size(); ++i) {
      // This compares pointers, so a list that shared the authored records would fail even though
      // the names agree.
      EXPECT_NE(copies[i], master[i]) << i;
      EXPECT_EQ(NameOf(*copies[i]), NameOf(*master[i]));
    }
  };
  sameNamesNotSameRecords(registry->presetAllDialogList, hub->clonedAllDialogList);
  sameNamesNotSameRecords(registry->presetAllScriptsList, hub->clonedAllScriptsList);
  sameNamesNotSameRecords(registry->presetAllSequencesList, hub->clonedAllSequencesList);
  sameNamesNotSameRecords(registry->presetAllSequencesScriptList, hub->clonedAllSequencesScriptList);
  // scriptStepsList is itself a pointer, so a shallow copy of the script would still share its
  // steps with the preset.
  EXPECT_NE(hub->clonedAllScriptsList[0]->scriptStepsList, registry->presetAllScriptsList[0]->scriptStepsList)
      << "the steps are copied too";

  // Every named reference is bound, to the copy.
  EXPECT_EQ(registry->defaultExitDialog, Named(hub->clonedAllDialogList, "defaultExitDialog"));
  EXPECT_EQ(registry->exitDialogWife, Named(hub->clonedAllScriptsList, "exitDialogWife"));
  // Two null pointers would also compare equal in the check above; this rules that out.
  ASSERT_TRUE(registry->exitDialogWife);
// The list macros apply this to the names they hold, and #name puts the unbound reference into the
// failure text. The semicolon belongs to the macro because the uses below add none.
#define EXPECT_BOUND(name) EXPECT_TRUE(registry->name) << #name;
  DIALOG_MANAGER_DIALOGS(EXPECT_BOUND)
  DIALOG_MANAGER_SEQUENCES(EXPECT_BOUND)
  DIALOG_MANAGER_EXIT_SCRIPTS(EXPECT_BOUND)
#undef EXPECT_BOUND

  // The wife's fact switches her first conversation to its group for it.
  const auto start = Named(hub->clonedAllDialogList, "startDialogWife");
  ASSERT_TRUE(start && start->activeScriptGroup);
  EXPECT_EQ(start->activeScriptGroup->scriptNamesList, std::vector<std::string>{"startDialogWife_01"});
  ASSERT_TRUE(hub->storyWife && hub->knowledgeInteractions);
  hub->knowledgeInteractions->GetKnowledge(*hub->storyWife->spokeWithTomas);
  // The group pointer is checked again because granting the fact replaces the active group on the
  // same copy that start already holds.
  ASSERT_TRUE(start->activeScriptGroup);
  EXPECT_EQ(start->activeScriptGroup->parentKnowledge, "spokeWithTomas");
  EXPECT_EQ(start->activeScriptGroup->scriptNamesList, std::vector<std::string>{"startDialogWife_02"});

  // A reply taken off in this play is back after the level restarts in place.
  const auto dinner = Named(hub->clonedAllDialogList, "tellAboutDinner");
  ASSERT_TRUE(dinner);
  // The flag is set on this play's copy, not on the preset, which is why fresh copies can bring
  // the reply back.
  dinner->removeCurrentDialog = true;
  const ActorKnowledgeList& facts = hub->knowledgeManager->allActorKnowledge;
  EXPECT_FALSE(ToolsDialog::IsDialogAvailable(facts, hub->clonedAllDialogList, *dinner));
  // No frame runs after this call, so the new copies and their bindings must be in place when it
  // returns.
  hub->StartSelectedScene(SceneType::Apartment);
  const auto dinnerAgain = Named(hub->clonedAllDialogList, "tellAboutDinner");
  ASSERT_TRUE(dinnerAgain);
  // dinner still owns the old record, so its address cannot be reused and different pointers
  // really mean a new copy.
  EXPECT_NE(dinnerAgain, dinner);
  EXPECT_TRUE(ToolsDialog::IsDialogAvailable(facts, hub->clonedAllDialogList, *dinnerAgain));
  const auto startAgain = Named(hub->clonedAllDialogList, "startDialogWife");
  ASSERT_TRUE(startAgain && startAgain->activeScriptGroup);
  EXPECT_EQ(startAgain->activeScriptGroup->scriptNamesList, std::vector<std::string>{"startDialogWife_01"})
      << "the wife forgot the conversation with the loop";
  // The registry must be bound again on a restart, or it would keep pointing at the previous
  // play's copies.
  EXPECT_EQ(registry->defaultExitDialog, Named(hub->clonedAllDialogList, "defaultExitDialog"));
}

TEST_F(GameWiringTest, TheServicesOfBuiltSubsystemsAreSet) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->taskManager);
  // The address is compared, so the task manager has to use the one shared Game() object and not
  // an equal one.
  EXPECT_EQ(hub->taskManager->services, &TaskEngineServices::Game());
  const World_Interactions::Seams& seams = World_Interactions::seams();
  EXPECT_TRUE(seams.timeScaleFastHeld);
  EXPECT_TRUE(seams.timeScaleSlowHeld);
  EXPECT_TRUE(seams.pauseFluid);
  EXPECT_TRUE(seams.resumeFluid);
  EXPECT_TRUE(seams.getKnowledge);
  EXPECT_TRUE(seams.updateSaveGameWithCurrentGameState);

  // The knowledge seam grants through this hub's knowledge component.
  ASSERT_TRUE(hub->storyWife);
  ActorKnowledge& fact = *hub->storyWife->spokeWithTomas;
  // The fact must start unknown, or the state check after the grant would prove nothing.
  ASSERT_FALSE(fact.state);
  seams.getKnowledge(fact);
  EXPECT_TRUE(fact.state);
  EXPECT_EQ(fact.total, 1);
}

TEST_F(GameWiringTest, AGameStartedInFrenchShowsTheWifesFrenchLines) {
  // The player picks French; the next start of the game reads it back.
  ASSERT_NE(Boot(), nullptr);
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::French;
  auto stored = PlatformInterface::Instance()->SaveGamePrefsToDiskAsync(*Manager::currentGamePrefs);
  // The save is asynchronous, so frames are run until it reports done, 30 at most.
  for (int frame = 0; frame < 30 && !stored->isDone(); ++frame) runtime->RunFrame();
  ASSERT_TRUE(stored->isDone());
  // Dropping the preferences in memory forces the second boot to get French from the stored ones.
  Manager::currentGamePrefs = nullptr;
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(Manager::currentGamePrefs->selectedLanguage, AvailableLanguages::French);
  const auto script = Named(hub->clonedAllScriptsList, "startDialogWife_01");
  ASSERT_TRUE(script && script->scriptStepsList->size() > 2);
  const auto& line = (*script->scriptStepsList)[2]->dialogLine;
  ASSERT_TRUE(line);
  // The English text pins down which line sits at index 2 before its French display is compared.
  EXPECT_EQ(line->en_US, "For you, always. What is it?");
  ASSERT_TRUE(hub->dialogDisplay);
  auto shown = hub->dialogDisplay->CreateDisplayDialogLine(line, TextDisplayType::DialogLine, nullptr, false);
  ASSERT_TRUE(shown && shown->textComponent);
  EXPECT_EQ(shown->textComponent->text(), "Pour toi, toujours. Qu'y a-t-il ?");
}

}  // namespace
}  // namespace boottest
