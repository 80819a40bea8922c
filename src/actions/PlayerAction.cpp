/*
 * Builds, copies, compares and empties the request records that an actor's queue holds. The
 * constructors that take a kind go through InternalPlayerAction, which draws an id from the shared
 * counter in Manager and derives the two per-kind flags. Clone keeps the source's id, while
 * CloneAndResetActiveProperties draws a new one, so a copy can count as a separate request.
 * IsActionEqual compares what is asked for and leaves the id out.
 */
#include "actions/PlayerAction.h"

#include <utility>

#include "core/Manager.h"
#include "narrative/DialogLine.h"

// A snapshot of six fields: a later change to the action's kind, targets or position does not show
// here, while the dialogue record is shared. Line, text, time, sound and animation are not carried
// over.
PlayerActionParent::PlayerActionParent(const PlayerAction& action)
    : actionName(action.actionName),
      selectedObject(action.selectedObject),
      secondaryObject(action.secondaryObject),
      selectedDialog(action.selectedDialog),
      selectedPosition(action.selectedPosition),
      extraParameter(action.extraParameter) {}

// Allocates a line of its own. The constructors that take only a kind, or a kind with parameter
// and target, leave dialogLine null, as Clear does, so readers have to expect both.
PlayerAction::PlayerAction() : dialogLine(std::make_shared<DialogLine>()) {}

PlayerAction::PlayerAction(ActionID selectedActionName) { InternalPlayerAction(selectedActionName); }

PlayerAction::PlayerAction(ActionID selectedActionName, PlayerActionParameter parameter, engine::Transform* target) {
  InternalPlayerAction(selectedActionName);
  extraParameter = parameter;
  selectedObject = target;
}

PlayerAction::PlayerAction(ActionID selectedActionName, engine::Transform* selectedObjectTransform,
                           engine::Transform* secondaryObjectTransform, const engine::Vector3& position,
                           std::shared_ptr<DialogLine> line, std::string text, float time,
                           std::shared_ptr<actorDialog> dialog, OneShotEvent audioEvent, PlayerActionAnims actionAnim,
                           PlayerActionParameter parameter) {
  InternalPlayerAction(selectedActionName);
  selectedObject = selectedObjectTransform;
  secondaryObject = secondaryObjectTransform;
  selectedPosition = position;
  dialogLine = std::move(line);
  selectedText = std::move(text);
  selectedTime = time;
  selectedDialog = std::move(dialog);
  selectedAudioEvent = audioEvent;
  selectedActionAnim = actionAnim;
  extraParameter = parameter;
}

void PlayerAction::InternalPlayerAction(ActionID selectedActionName) {
  // Incremented before it is read: a counter at 7 gives id 8 and then stands at 8.
  uniqueActionID = ++Manager::actionIDCounter;
  actionName = selectedActionName;
  actionNameAsString = ActionIDName(selectedActionName);
  storeIfInterrupted = StoreIfInterrupted(selectedActionName);
  doesntRequireGoTo = DoesNotRequireGoTo(selectedActionName);
  // A new parent for each request, with kind None until it is filled in, so writing to it cannot
  // reach the parent of another action.
  goToParentAction = std::make_shared<PlayerActionParent>();
}

// Kinds not listed are kept: an interrupted WaitAction goes back to the queue, a GoToAction does
// not. A new kind is therefore put back unless it is added here.
bool PlayerAction::StoreIfInterrupted(ActionID kind) {
  switch (kind) {
    case ActionID::StandUpAction:
    case ActionID::DodgeDoorAction:
    case ActionID::DodgeActorAction:
    case ActionID::GoToAction:
    case ActionID::StopGoToAction:
    case ActionID::FaceEachOtherAction:
    case ActionID::LockActorAction:
    case ActionID::UseContainerAction:
    case ActionID::WaitForDoorToMoveAction:
    case ActionID::WaitForDoorAction:
    case ActionID::SayLineAction:
    case ActionID::SaySingleThoughtAction:
    case ActionID::SortObjectCombinationAction:
    case ActionID::GroupSelectedActions:
    case ActionID::DescribePickUpObjectAction:
    case ActionID::UpdatePlayerStoryAction:
    case ActionID::PassOutAction:
    case ActionID::SpeedUpTimeAction:
    case ActionID::AlignToTargetAction:
    case ActionID::LookAtPositionAction:
    case ActionID::LookAtTargetAction:
    case ActionID::WaitForActorAction:
    case ActionID::ReactionAction: return false;
    default: return true;
  }
}

// The default is the reverse of StoreIfInterrupted: a kind not listed needs a walk. SayLineAction
// is in both lists, so it needs no walk and is not put back.
bool PlayerAction::DoesNotRequireGoTo(ActionID kind) {
  switch (kind) {
    case ActionID::FireGunAction:
    case ActionID::PlayAudioAction:
    case ActionID::HandcuffReleaseAction:
    case ActionID::SayLineAction:
    case ActionID::SaySingleThoughtAction:
    case ActionID::UsePickUpObjectAction: return true;
    default: return false;
  }
}

void PlayerAction::Clear() {
  actionName = ActionID::None;
  isActive = false;
  uniqueActionID = 0;
  storeIfInterrupted = false;
  extraParameter = PlayerActionParameter::None;
  actionNameAsString.clear();
  selectedObject = nullptr;
  secondaryObject = nullptr;
  // Replaced, not emptied, because clones share the old parent and would lose their fields with
  // it.
  goToParentAction = std::make_shared<PlayerActionParent>();
  selectedPosition = engine::Vector3();
  // Null from here on, not a new empty line as in the default constructor.
  dialogLine.reset();
  selectedText.clear();
  selectedTime = 0.0f;
  selectedDialog.reset();
  selectedAudioEvent = OneShotEvent::None;
  selectedActionAnim = PlayerActionAnims::None;
}

void PlayerAction::Clone(const PlayerAction& source) {
  actionNameAsString = source.actionNameAsString;
  actionName = source.actionName;
  isActive = false;
  // With the id kept, ActionUpdate would take a clone evaluated straight after its source for a
  // repeat.
  uniqueActionID = source.uniqueActionID;
  extraParameter = source.extraParameter;
  goToParentAction = source.goToParentAction;
  selectedObject = source.selectedObject;
  secondaryObject = source.secondaryObject;
  selectedPosition = source.selectedPosition;
  dialogLine = source.dialogLine;
  selectedText = source.selectedText;
  selectedTime = source.selectedTime;
  selectedDialog = source.selectedDialog;
  selectedAudioEvent = source.selectedAudioEvent;
  selectedActionAnim = source.selectedActionAnim;
  storeIfInterrupted = source.storeIfInterrupted;
}

void PlayerAction::CloneAndResetActiveProperties(const PlayerAction& source) {
  Clone(source);
  // Has to follow Clone, which writes the source's id into this record.
  uniqueActionID = ++Manager::actionIDCounter;
}

// Lines and dialogues compare by pointer, so equal text in two DialogLine objects does not match.
// Two default-built records differ for that reason, while two cleared ones are equal. The go-to
// parent is left out as well.
bool PlayerAction::IsActionEqual(const PlayerAction& other) const {
  return actionName == other.actionName && extraParameter == other.extraParameter &&
         selectedObject.get() == other.selectedObject.get() && secondaryObject.get() == other.secondaryObject.get() &&
         selectedPosition == other.selectedPosition && dialogLine == other.dialogLine &&
         selectedText == other.selectedText && selectedTime == other.selectedTime &&
         selectedDialog == other.selectedDialog && selectedAudioEvent == other.selectedAudioEvent &&
         selectedActionAnim == other.selectedActionAnim;
}
