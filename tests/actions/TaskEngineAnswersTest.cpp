// What the task engine asks of an actor, answered from its executor.
#include "ActionsFixture.h"
#include "narrative/TaskEngineServices.h"

namespace actionstest {
namespace {

// Each service call takes the actor's ActorContent, and its effect is checked on that actor's
// executor.
class TaskEngineAnswers : public ActionsTest {
 protected:
  TaskEngineServices services;
};

TEST_F(TaskEngineAnswers, TheExecutorsStateAnswers) {
  ActorContent& c = *wife.content;
  EXPECT_FALSE(services.IsBlockedByAnotherActor(c));
  EXPECT_FALSE(services.IsInDialog(c));
  EXPECT_FALSE(services.HasActiveAction(c));
  EXPECT_TRUE(services.IsInPlainIdle(c));
  EXPECT_TRUE(services.CanActionBeInterrupted(c));

  // These fields are set directly on the executor, so the changed answers below must come from its
  // current state.
  wife.executor->currentBlockActionsBlocker = player.transform();
  wife.executor->currentPlayerIdle = PlayerActionIdles::Reading;
  Start(wife, ActionID::SitDownAction, PlayerActions::SittingDown);
  EXPECT_TRUE(services.IsBlockedByAnotherActor(c));
  EXPECT_TRUE(services.HasActiveAction(c));
  EXPECT_FALSE(services.IsInPlainIdle(c));
  EXPECT_FALSE(services.CanActionBeInterrupted(c)) << "she is sitting down";
  wife.executor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  EXPECT_TRUE(services.IsInDialog(c));

  // With no executor, the queries below answer as for an idle actor with an empty queue.
  ActorContent noExecutor(Actor::Father, "none");
  EXPECT_FALSE(services.IsBlockedByAnotherActor(noExecutor));
  EXPECT_FALSE(services.HasActiveAction(noExecutor));
  EXPECT_TRUE(services.IsInPlainIdle(noExecutor));
  EXPECT_TRUE(services.CanActionBeInterrupted(noExecutor));
  EXPECT_TRUE(services.StorableQueuedActions(noExecutor).empty());
  services.StopAllActions(noExecutor);  // nothing to stop, nothing breaks
}

TEST_F(TaskEngineAnswers, TheQueueIsStoppedClearedStoredAndReplaced) {
  ActorContent& c = *cop.content;
  Start(cop, ActionID::UseRadioAction, PlayerActions::Waiting);
  Queue(cop, ActionID::PickUpObjectAction, wife.transform());
  Queue(cop, ActionID::SayLineAction);  // not stored if interrupted
  // Only the pick-up is left: the radio action is active rather than queued, and the line is
  // filtered out.
  EXPECT_EQ(KindsOf(services.StorableQueuedActions(c)), Kinds{ActionID::PickUpObjectAction});

  // The active action goes to the front, giving 1 + 2 = 3 entries. This comes before the cancel,
  // so the radio action stays queued once it has stopped.
  services.AddActiveActionToStart(c);
  EXPECT_EQ(KindsOf(cop.executor->globalActions),
            (Kinds{ActionID::UseRadioAction, ActionID::PickUpObjectAction, ActionID::SayLineAction}));
  services.CancelActiveAction(c);
  EXPECT_EQ(StateOf(cop), PlayerActions::Idle);

  // Taken before the clear, because the list is built from the queue. The radio action now counts,
  // being queued.
  const PlayerActionList stored = services.StorableQueuedActions(c);
  services.ClearGlobalActions(c);
  EXPECT_TRUE(cop.executor->globalActions.empty());
  services.ReplaceGlobalActions(c, stored);
  // ASSERT stops the test on a mismatch, which keeps the indexing below within bounds.
  ASSERT_EQ(KindsOf(cop.executor->globalActions), (Kinds{ActionID::UseRadioAction, ActionID::PickUpObjectAction}));
  EXPECT_NE(cop.executor->globalActions[0], stored[0]) << "a copy of each";
  EXPECT_EQ(cop.executor->globalActions[1]->selectedObject.get(), wife.transform());

  // An action is active again, so StopAllActions must both end it and leave the queue empty.
  Start(cop, ActionID::UseRadioAction, PlayerActions::Waiting);
  services.StopAllActions(c);
  EXPECT_TRUE(cop.executor->globalActions.empty());
  EXPECT_EQ(StateOf(cop), PlayerActions::Idle);
}

}  // namespace
}  // namespace actionstest
