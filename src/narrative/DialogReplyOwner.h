#pragma once
// What the reply buttons call on the conversation that shows them: the
// conversation owner's component implements it.
#include <memory>
#include <vector>

struct actorDialog;

class DialogReplyOwner {
 public:
  virtual ~DialogReplyOwner() = default;
  // The player chose a reply of the parent node.
  virtual void ExecuteDialogReply(const std::shared_ptr<actorDialog>& parentDialog,
                                  const std::shared_ptr<actorDialog>& reply) = 0;
  // The player went back to the topic at that index of the topic path.
  virtual void ExecutePreviousTopicReply(int index) = 0;
  // The player chose to leave the conversation.
  virtual void ExecuteLeaveConversationReply() = 0;
  // The parent nodes of the current topic, the most recent first.
  virtual std::vector<std::shared_ptr<actorDialog>>& ReplyTopicPath() = 0;
};
