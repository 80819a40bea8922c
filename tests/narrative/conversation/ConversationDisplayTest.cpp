// A conversation with the dialogue canvas: a text step holds until its line
// has been shown for its time.
#include "ConversationFixture.h"
#include "narrative/Dialog_Display.h"
#include "narrative/DisplayDialogLine.h"

namespace conversationtest {
namespace {

class ConversationWithCanvas : public ConversationTest {};

TEST_F(ConversationWithCanvas, ATextStepWaitsForItsLineToEnd) {
  engine::LogCapture log;
  auto* display = hub->gameObject().AddComponent<Dialog_Display>();
  display->InitializeDialogDisplay(hub);
  hub->dialogDisplay = display;

  auto steps = AddScript("shownScript");
  // 12 characters without a voice: 12 x 0.07 + 2 = 2.84 s on screen.
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "Hello there.");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Player, "Hi.");
  auto node = AddDialog("shownDialog", "shownScript");
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(1);
  ASSERT_EQ(player.dialog->currentState, States::ShowTextLine);
  ASSERT_NE(player.dialog->activeDisplayDialogLine, nullptr);
  EXPECT_EQ(player.dialog->currentTalkingActor, Actor::Wife);

  World_Interactions::worldDeltaTime = 1.0f;
  Frames(2);
  EXPECT_EQ(player.dialog->currentState, States::ShowTextLine);
  EXPECT_EQ(Scripts().back()->scriptPosition, 1);
  Frames(3);  // the line's time is over, then the next step (in either update order)
  EXPECT_EQ(Scripts().back()->scriptPosition, 2);
  EXPECT_EQ(player.dialog->currentTalkingActor, Actor::Player);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "no dialog line is displayed"));
}

}  // namespace
}  // namespace conversationtest
