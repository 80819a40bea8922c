#pragma once
// The conversation's calls into the dialogue canvas, in one place. Until the
// canvas exists in the build a line cannot be shown: creating one gives none
// and the conversation goes on without waiting.
#include <memory>

#include "narrative/actorDialog.h"

namespace engine {
class Transform;
}
class Manager;
struct DialogLine;
struct DisplayDialogLine;

namespace DialogDisplayCalls {

// The kinds of shown line, by their numbers on the canvas.
enum class LineKind : int { None = 0, DialogLine = 1, DialogEmotion = 2, SingleLine = 3, ActorEmotion = 4,
                            ActorEmotionText = 5, Thought = 6 };

std::shared_ptr<DisplayDialogLine> CreateDisplayDialogLine(Manager* hub, const std::shared_ptr<DialogLine>& line,
                                                           LineKind kind, engine::Transform* soundSource,
                                                           bool talkAnimation);
void EndDisplayDialogLine(Manager* hub, const std::shared_ptr<DisplayDialogLine>& line);
bool IsEnabled(const DisplayDialogLine& line);
LineKind KindOf(const DisplayDialogLine& line);
float ShownFor(const DisplayDialogLine& line);

void GenerateDisplayReplies(Manager* hub, const std::shared_ptr<actorDialog>& dialog, const actorDialogList& replies,
                            engine::Transform* owner);
void EndDisplayReplies(Manager* hub);

}  // namespace DialogDisplayCalls
