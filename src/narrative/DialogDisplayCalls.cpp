/*
 * Lets callers show and end dialog lines and replies through the hub's dialogDisplay. Whether the
 * display header is found at compile time decides which of two sets of bodies is built. The
 * signatures are the same in both, so calling code need not change, but it must accept a null
 * line.
 */
#include "narrative/DialogDisplayCalls.h"

#include "core/Manager.h"

#if __has_include("narrative/Dialog_Display.h")
#include "narrative/Dialog_Display.h"
// Defined in both branches, as 1 or 0, because the #if below tests its value.
#define GAME_HAS_DIALOG_DISPLAY 1
#else
#define GAME_HAS_DIALOG_DISPLAY 0
#endif

namespace DialogDisplayCalls {

#if GAME_HAS_DIALOG_DISPLAY

std::shared_ptr<DisplayDialogLine> CreateDisplayDialogLine(Manager* hub, const std::shared_ptr<DialogLine>& line,
                                                           LineKind kind, engine::Transform* soundSource,
                                                           bool talkAnimation) {
  if (!hub || !hub->dialogDisplay) return nullptr;
  // The kind is converted by number, so LineKind and TextDisplayType must keep matching values;
  // KindOf relies on the same match in reverse.
  return hub->dialogDisplay->CreateDisplayDialogLine(line, static_cast<TextDisplayType>(kind), soundSource,
                                                     talkAnimation);
}

// A null line is ignored, so the result of a creation that gave nothing can be passed here
// unchecked.
void EndDisplayDialogLine(Manager* hub, const std::shared_ptr<DisplayDialogLine>& line) {
  if (hub && hub->dialogDisplay && line) hub->dialogDisplay->EndDisplayDialogLine(line);
}

bool IsEnabled(const DisplayDialogLine& line) { return line.isEnabled; }
LineKind KindOf(const DisplayDialogLine& line) { return static_cast<LineKind>(line.textType); }
float ShownFor(const DisplayDialogLine& line) { return line.currentDisplayDuration; }

void GenerateDisplayReplies(Manager* hub, const std::shared_ptr<actorDialog>& dialog, const actorDialogList& replies,
                            engine::Transform* owner) {
  if (hub && hub->dialogDisplay) hub->dialogDisplay->GenerateDisplayReplies(dialog, replies, owner);
}

void EndDisplayReplies(Manager* hub) {
  if (hub && hub->dialogDisplay) hub->dialogDisplay->EndDisplayReplies();
}

#else

// Without the display header no line is created, the same null result as with no hub. The queries
// below answer disabled, None and zero, and the remaining calls do nothing.
std::shared_ptr<DisplayDialogLine> CreateDisplayDialogLine(Manager*, const std::shared_ptr<DialogLine>&, LineKind,
                                                           engine::Transform*, bool) {
  return nullptr;
}
void EndDisplayDialogLine(Manager*, const std::shared_ptr<DisplayDialogLine>&) {}
bool IsEnabled(const DisplayDialogLine&) { return false; }
LineKind KindOf(const DisplayDialogLine&) { return LineKind::None; }
float ShownFor(const DisplayDialogLine&) { return 0.0f; }
void GenerateDisplayReplies(Manager*, const std::shared_ptr<actorDialog>&, const actorDialogList&,
                            engine::Transform*) {}
void EndDisplayReplies(Manager*) {}

#endif

}  // namespace DialogDisplayCalls
