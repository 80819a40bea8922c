// The booted game talks: the player taps the wife across the room, walks up
// to her, and their conversation opens on the level's own dialogue.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/ActorConversation.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"

namespace programtest {
namespace {

using TalkProgramTest = ProgramTest;

// Follows both sides of one talk: the player's executor takes the request, the wife's is blocked
// for his arrival, and both must end up in the same conversation on the dialogue that was asked
// for.
TEST_F(TalkProgramTest, ThePlayerTalksToTheWifeAndTheirConversationOpens) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Player_Properties* player = hub->actorPlayerProperties.get();
  Player_Properties* wife = hub->actorWifeProperties.get();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(wife, nullptr);
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  auto* her = wife->gameObject().GetComponent<Player_Interactions>();
  ASSERT_NE(executor->dialogInteractions, nullptr) << "the talker runs the conversation";
  // Looked up in the hub's cloned list, so the pointer can be compared later with what the
  // conversation selected.
  const auto dialog = ToolsDialog::GetActorDialogFromString("startDialogWife", hub->clonedAllDialogList);
  ASSERT_NE(dialog, nullptr) << "the level's own dialogue";

  ToolsActions::AddAction(*player->currentActorContent, ActionID::TalkToAction, &wife->transform(), dialog,
                          ActionAddType::End);
  // Remembers a state that does not last: the block is already gone when the dialogue opens, so it
  // has to be sampled in every pass of the wait and cannot be checked afterwards.
  bool blocked = false;
  ASSERT_TRUE(RunUntil([&] {
    // Updated before the return value is worked out, so a block seen in the final pass still
    // counts. It must point at the player; a block by anyone else is ignored.
    blocked = blocked || her->currentBlockActionsBlocker.get() == &player->transform();
    return executor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog;
  }, 900));
  EXPECT_TRUE(blocked) << "she waited for him as he arrived";
  EXPECT_EQ(her->activeActionInteraction.activePlayerAction, PlayerActions::InDialog);
  ASSERT_NE(executor->currentConversation, nullptr);
  // Both executors must hold one shared conversation, not two equal ones.
  EXPECT_EQ(executor->currentConversation, her->currentConversation);
  EXPECT_EQ(executor->currentConversation->selectedDialog, dialog);
  EXPECT_FALSE(her->currentBlockActionsBlocker) << "the block ends as the conversation opens";
}

// Guards against a talk that keeps using a dialogue object from before the reset. The old clone is
// marked, the level is reset, and the new clone is then followed through the request into the
// conversation and the dialogue runtime.
TEST_F(TalkProgramTest, AfterALevelResetATalkReadsTheFreshCloneOfItsDialogue) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  const auto before = ToolsDialog::GetActorDialogFromString("startDialogWife", hub->clonedAllDialogList);
  ASSERT_NE(before, nullptr);
  before->interruptedTotal = 3;  // what the last loop did to it

  // No frame runs between this call and the lookup, so the clones must be replaced before it
  // returns.
  hub->StartNewLevelSetup(SceneLoadType::SceneReset);
  const auto fresh = ToolsDialog::GetActorDialogFromString("startDialogWife", hub->clonedAllDialogList);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, before) << "a new clone for the new loop";
  // The old clone was set to 3; a 0 here shows that the count was not carried over into the new
  // one.
  EXPECT_EQ(fresh->interruptedTotal, 0);

  // The actors are read from the hub after the reset, so the talk uses the ones the hub refers to
  // now.
  Player_Properties* player = hub->actorPlayerProperties.get();
  Player_Properties* wife = hub->actorWifeProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  ToolsActions::AddAction(*player->currentActorContent, ActionID::TalkToAction, &wife->transform(), fresh,
                          ActionAddType::End);
  ASSERT_TRUE(RunUntil([&] { return executor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog; },
                       900));
  ASSERT_NE(executor->currentConversation, nullptr);
  // Identity again: a dialogue with the same name but another object would fail, which is how a
  // leftover pointer to the old clone would show up.
  EXPECT_EQ(executor->currentConversation->selectedDialog, fresh);
  EXPECT_EQ(executor->dialogInteractions->currentDialog, fresh) << "the runtime plays the fresh clone";
}

}  // namespace
}  // namespace programtest
