/*
 * Turns the many short ways of asking for an action into one full record and places it in an
 * actor's queue. The AddAction forms pass through the Queue helpers, which fill in the unused
 * fields, and end in AddActionResult. That function checks the request, then either collects the
 * record in an open group or inserts it by addType. The group is state on the executor: a Start
 * marker opens it, later records gather in queuedActionsList, and an End marker moves them to the
 * front of globalActions. The last two functions stand apart: one tests whether an action still
 * makes sense, the other draws a random animation.
 */
#include "actions/ToolsActions.h"

#include <utility>

#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/NarrativeNames.h"
#include "narrative/ToolsDialog.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace ToolsActions {

namespace {

// Filler for the forms that carry no position.
const Vector3 kZero;

// Keeps the argument order of AddActionResult, so the filler values in the helpers below can be
// matched to its parameters one by one.
void Queue(ActorContent& c, ActionID id, Transform* first, Transform* second, const Vector3& position,
           DialogLineRef line, const std::string& text, float time, DialogRef dialog, OneShotEvent sound,
           PlayerActionAnims anim, PlayerActionParameter parameter, ActionAddType addType) {
  AddActionResult(c, id, first, second, position, std::move(line), text, time, std::move(dialog), sound, anim,
                  parameter, addType);
}

// The common forms: targets, parameter and addType; the rest empty.
void Queue(ActorContent& c, ActionID id, Transform* first, Transform* second, PlayerActionParameter parameter,
           ActionAddType addType) {
  Queue(c, id, first, second, kZero, nullptr, "", 0.0f, nullptr, OneShotEvent::None, PlayerActionAnims::None, parameter,
        addType);
}

// Differs from the overload before it only in the enum type of the fifth argument, which is what
// selects between the two.
void Queue(ActorContent& c, ActionID id, Transform* first, Transform* second, PlayerActionAnims anim,
           ActionAddType addType) {
  Queue(c, id, first, second, kZero, nullptr, "", 0.0f, nullptr, OneShotEvent::None, anim, PlayerActionParameter::None,
        addType);
}

// A null line is passed on unchecked and the action is queued all the same.
void QueueLine(ActorContent& c, ActionID id, Transform* first, Transform* second, DialogLineRef line,
               ActionAddType addType) {
  Queue(c, id, first, second, kZero, std::move(line), "", 0.0f, nullptr, OneShotEvent::None, PlayerActionAnims::None,
        PlayerActionParameter::None, addType);
}

void QueueDialog(ActorContent& c, ActionID id, Transform* first, Transform* second, DialogRef dialog,
                 ActionAddType addType) {
  Queue(c, id, first, second, kZero, nullptr, "", 0.0f, std::move(dialog), OneShotEvent::None, PlayerActionAnims::None,
        PlayerActionParameter::None, addType);
}

// The time lands in selectedTime, the same field that the music track form uses for its number.
void QueueTime(ActorContent& c, ActionID id, Transform* first, float time, ActionAddType addType) {
  Queue(c, id, first, nullptr, kZero, nullptr, "", time, nullptr, OneShotEvent::None, PlayerActionAnims::None,
        PlayerActionParameter::None, addType);
}

void QueuePosition(ActorContent& c, ActionID id, Transform* first, Transform* second, const Vector3& position,
                   ActionAddType addType) {
  Queue(c, id, first, second, position, nullptr, "", 0.0f, nullptr, OneShotEvent::None, PlayerActionAnims::None,
        PlayerActionParameter::None, addType);
}

// Opens or closes the group on the executor. A parameter other than Start or End changes nothing.
// Groups do not nest: a second Start is logged and the group already open goes on collecting.
void StartOrEndGroup(ActorContent& c, Player_Interactions& executor, PlayerActionParameter parameter) {
  if (parameter == PlayerActionParameter::Start) {
    if (executor.addToUseObjectActionsList) {
      Utilities::LogError("AddActionResult(" + c.name + ") ERROR: STARTING a GroupSelectedActions TWICE!");
      return;
    }
    engine::Debug::Log("AddActionResult(" + c.name + ") STARTING addtoUseObjectActionsList!");
    executor.addToUseObjectActionsList = true;
  } else if (parameter == PlayerActionParameter::End) {
    // An End without a Start is logged and leaves both lists as they were.
    if (!executor.addToUseObjectActionsList) {
      Utilities::LogError("AddActionResult(" + c.name +
                          ") ERROR: ENDING a GroupSelectedActions, but they weren't started!");
      return;
    }
    // The total is read here, before the list is cleared below.
    std::string text = "AddActionResult(" + c.name + ") ENDING addtoUseObjectActionsList. Total[" +
                       std::to_string(executor.queuedActionsList.size()) + "]: ";
    auto& queue = executor.globalActions;
    // The group goes in as one block ahead of what was waiting and keeps its own order. With A
    // waiting and B, then C grouped, the queue becomes B, C, A.
    queue.insert(queue.begin(), executor.queuedActionsList.begin(), executor.queuedActionsList.end());
    for (const auto& grouped : executor.queuedActionsList) text += ActionIDName(grouped->actionName) + ", ";
    engine::Debug::Log(text);
    // Both the insert and the log loop read this list, so it is emptied only after them. Leftovers
    // would be inserted again by the next End.
    executor.queuedActionsList.clear();
    executor.addToUseObjectActionsList = false;
  }
}

// Only reports: the caller queues the action whatever is found here. At most two messages appear,
// since a missing target rules out the same-actor check.
void CheckTalkRequest(const ActorContent& c, const PlayerAction& action) {
  const std::string prefix = "INVALID ACTION (" + ActionIDName(action.actionName) + "): ";
  if (!action.selectedObject)
    engine::Debug::LogError(prefix +
                            "No Target actor was defined! If you want to make Tomas talk to self, then use "
                            "actorCopWife, but don't keep it null!");
  // Stays null when the target has no Player_Properties, and the same-actor check is then skipped.
  const auto* target =
      action.selectedObject ? action.selectedObject->gameObject().GetComponent<Player_Properties>() : nullptr;
  if (target && target->actor == c.actor)
    engine::Debug::LogError(prefix + "Target actor (" + ActorsName(target->actor) +
                            ") is the same actor as the dialog starting actor (" + ActorsName(c.actor) + ")!");
  if (!action.selectedDialog) engine::Debug::LogError(prefix + "ERROR: No dialog (selectedDialog) was assigned!");
}

// The parent type alone is not enough, because an object carried by another actor can have it too.
// The container must also be this actor's own transform.
bool IsInInventoryOf(const Obj_Properties_Class& object, const Player_Properties& actor) {
  return object.pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::ActorUI &&
         object.pickUpProperties.objParentContainer.get() == &actor.transform();
}

}  // namespace

// The steps depend on their order: the parent link is taken while the queue still has its old
// head, group markers are handled before the test for an open group, and addType counts only for a
// record that reaches the switch.
void AddActionResult(ActorContent& selectedActorContent, ActionID selectedActionName, Transform* selectedObject,
                     Transform* secondaryObject, const Vector3& selectedPosition, DialogLineRef selectedDialogLine,
                     const std::string& selectedText, float selectedTime, DialogRef selectedDialog,
                     OneShotEvent selectedAudioEvent, PlayerActionAnims selectedActionAnim,
                     PlayerActionParameter extraParameter, ActionAddType addType) {
  // Built before the executor is looked up, so a bad talk request is reported even when the action
  // then has nowhere to go.
  auto action = std::make_shared<PlayerAction>(
      selectedActionName, selectedObject, secondaryObject, selectedPosition, std::move(selectedDialogLine),
      selectedText, selectedTime, std::move(selectedDialog), selectedAudioEvent, selectedActionAnim, extraParameter);
  if (selectedActionName == ActionID::TalkToAction) CheckTalkRequest(selectedActorContent, *action);

  Player_Interactions* executor = selectedActorContent.playerInteractions.get();
  // Without an executor the new record is dropped after the log.
  if (!executor) {
    Utilities::LogError("AddActionResult(" + selectedActorContent.name +
                        ") ERROR: " + ActionIDName(selectedActionName) + " has no action executor to go to!");
    return;
  }
  // Marks records made while the executor is unrolling a sequence; those queued at other times
  // keep the value their constructor gave them.
  if (executor->generatingActionsFromSequence) action->storeIfInterrupted = true;

  auto& queue = executor->globalActions;
  // These two actions serve another one, taken to be the current queue head. The link must be made
  // before the insert below, or an action added with Start would find itself at the front. With an
  // empty queue the error is logged, and the action is still added without a parent.
  if (selectedActionName == ActionID::GoToAction || selectedActionName == ActionID::FaceEachOtherAction) {
    if (!queue.empty())
      action->goToParentAction = std::make_shared<PlayerActionParent>(*queue.front());
    else
      Utilities::LogError("AddActionResult(" + selectedActorContent.name + ") ERROR: " +
                          ActionIDName(selectedActionName) + " was called without having a parentAction!");
  }

  // Must come before the open-group test: otherwise the End marker would be collected as a member
  // and the group would never close. The marker itself is not queued.
  if (selectedActionName == ActionID::GroupSelectedActions) {
    StartOrEndGroup(selectedActorContent, *executor, extraParameter);
    return;
  }
  // While a group is open, addType is ignored. Even CancelCurrentActive leaves the active action
  // alone, and the record waits for the End marker.
  if (executor->addToUseObjectActionsList) {
    executor->queuedActionsList.push_back(action);
    return;
  }

  switch (addType) {
    // Repeated Start calls come out in reverse: adding A and then B gives B, A. Use a group to put
    // several actions in front in their written order.
    case ActionAddType::Start: queue.insert(queue.begin(), action); break;
    case ActionAddType::End: queue.push_back(action); break;
    // The active action is dealt with first, so the new one is inserted ahead of whatever that
    // call leaves in the queue.
    case ActionAddType::QueueCurrentActive:
      executor->QueueActiveAction();
      executor->globalActions.insert(executor->globalActions.begin(), action);
      break;
    // The same order as above: cancel first, then insert at the head.
    case ActionAddType::CancelCurrentActive:
      executor->CancelActiveAction();
      executor->globalActions.insert(executor->globalActions.begin(), action);
      break;
  }
}

// ---- the fixed forms

void AddAction(ActorContent& c, ActionID id) { AddAction(c, id, ActionAddType::End); }

// The form without an addType forwards here, so it ignores a wait as well. A wait from here would
// carry a time of 0; the float forms are the ones that give it a duration.
void AddAction(ActorContent& c, ActionID id, ActionAddType addType) {
  if (id == ActionID::WaitAction) return;
  Queue(c, id, nullptr, nullptr, PlayerActionParameter::None, addType);
}

void AddAction(ActorContent& c, ActionID id, PlayerActionAnims anim) {
  Queue(c, id, nullptr, nullptr, anim, ActionAddType::End);
}

// The number is stored as a float, so track 3 is kept as 3.0.
void AddAction(ActorContent& c, ActionID id, PlayerActionAnims anim, int trackNumber) {
  Queue(c, id, nullptr, nullptr, kZero, nullptr, "", static_cast<float>(trackNumber), nullptr, OneShotEvent::None, anim,
        PlayerActionParameter::None, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, PlayerActionAnims anim, ActionAddType addType) {
  Queue(c, id, nullptr, nullptr, anim, addType);
}

// The sound is stored twice, as the event and as its name in selectedText. A null target is
// accepted.
void AddAction(ActorContent& c, ActionID id, OneShotEvent sound, Transform* target) {
  Queue(c, id, target, nullptr, kZero, nullptr, OneShotEventName(sound), 0.0f, nullptr, sound, PlayerActionAnims::None,
        PlayerActionParameter::None, ActionAddType::End);
}

// A bare nullptr as third argument selects this overload, since a raw pointer is a better match
// than the shared pointer forms, and so queues nothing.
void AddAction(ActorContent& c, ActionID id, Transform* target) {
  if (!target) return;
  AddAction(c, id, target, ActionAddType::End);
}

// Unlike the form above, this one queues the action even when the target is null. Passing End
// explicitly is therefore not the same as leaving it out.
void AddAction(ActorContent& c, ActionID id, Transform* target, ActionAddType addType) {
  Queue(c, id, target, nullptr, PlayerActionParameter::None, addType);
}

// A null target is queued here too; only the plain target form filters it.
void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionAnims anim) {
  Queue(c, id, target, nullptr, anim, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionAnims anim, ActionAddType addType) {
  Queue(c, id, target, nullptr, anim, addType);
}

void AddAction(ActorContent& c, ActionID id, PlayerActionParameter parameter) {
  Queue(c, id, nullptr, nullptr, parameter, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, PlayerActionParameter parameter, Transform* target) {
  Queue(c, id, target, nullptr, parameter, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, PlayerActionParameter parameter, Transform* target,
               ActionAddType addType) {
  Queue(c, id, target, nullptr, parameter, addType);
}

// Gives the same record as the form with the parameter before the target; only the argument order
// differs.
void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionParameter parameter) {
  Queue(c, id, target, nullptr, parameter, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* target, PlayerActionParameter parameter,
               ActionAddType addType) {
  Queue(c, id, target, nullptr, parameter, addType);
}

// Leaves both object fields null, so the position is the only place the action carries.
void AddAction(ActorContent& c, ActionID id, const Vector3& position) {
  QueuePosition(c, id, nullptr, nullptr, position, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, const Vector3& position, ActionAddType addType) {
  QueuePosition(c, id, nullptr, nullptr, position, addType);
}

void AddAction(ActorContent& c, ActionID id, DialogLineRef line) {
  QueueLine(c, id, nullptr, nullptr, std::move(line), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, DialogLineRef line, ActionAddType addType) {
  QueueLine(c, id, nullptr, nullptr, std::move(line), addType);
}

// The look-at target goes into selectedObject here, because no speaker is named.
void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, DialogLineRef line) {
  QueueLine(c, id, lookAtTarget, nullptr, std::move(line), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, DialogLineRef line, ActionAddType addType) {
  QueueLine(c, id, lookAtTarget, nullptr, std::move(line), addType);
}

// With a speaker named, the speaker takes selectedObject and the look-at target moves to
// secondaryObject. Code reading these fields has to tell the two layouts apart.
void AddAction(ActorContent& c, ActionID id, Transform* talkingActor, Transform* lookAtTarget, DialogLineRef line) {
  QueueLine(c, id, talkingActor, lookAtTarget, std::move(line), ActionAddType::End);
}

// The id is looked up now, when the action is queued, not when it runs; the record holds the line
// that was found and not the id.
void AddAction(ActorContent& c, ActionID id, ActorLineID line) {
  QueueLine(c, id, nullptr, nullptr, ToolsDialog::GetDialogLineFromID(line), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, ActorLineID line, ActionAddType addType) {
  QueueLine(c, id, nullptr, nullptr, ToolsDialog::GetDialogLineFromID(line), addType);
}

void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, ActorLineID line) {
  QueueLine(c, id, lookAtTarget, nullptr, ToolsDialog::GetDialogLineFromID(line), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, ActorLineID line, ActionAddType addType) {
  QueueLine(c, id, lookAtTarget, nullptr, ToolsDialog::GetDialogLineFromID(line), addType);
}

// Same field layout as the three-part form that takes a line object: speaker first, look-at target
// second.
void AddAction(ActorContent& c, ActionID id, Transform* talkingActor, Transform* lookAtTarget, ActorLineID line) {
  QueueLine(c, id, talkingActor, lookAtTarget, ToolsDialog::GetDialogLineFromID(line), ActionAddType::End);
}

// Names no target, so a TalkToAction queued this way logs the missing target error and is still
// added.
void AddAction(ActorContent& c, ActionID id, DialogRef dialog) {
  QueueDialog(c, id, nullptr, nullptr, std::move(dialog), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* targetActor, DialogRef dialog) {
  QueueDialog(c, id, targetActor, nullptr, std::move(dialog), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* targetActor, DialogRef dialog, ActionAddType addType) {
  QueueDialog(c, id, targetActor, nullptr, std::move(dialog), addType);
}

// The two transforms are swapped on purpose of the field layout: the talk check reads the actor
// from selectedObject, so the location must not land there.
void AddAction(ActorContent& c, ActionID id, Transform* location, Transform* targetActor, DialogRef dialog) {
  QueueDialog(c, id, targetActor, location, std::move(dialog), ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, const std::string& text) {
  AddAction(c, id, lookAtTarget, text, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* lookAtTarget, const std::string& text, ActionAddType addType) {
  Queue(c, id, lookAtTarget, nullptr, kZero, nullptr, text, 0.0f, nullptr, OneShotEvent::None, PlayerActionAnims::None,
        PlayerActionParameter::None, addType);
}

void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject) {
  Queue(c, id, firstObject, secondObject, PlayerActionParameter::None, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject, ActionAddType addType) {
  Queue(c, id, firstObject, secondObject, PlayerActionParameter::None, addType);
}

// The only fixed form that sets both objects and a position.
void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject, const Vector3& position) {
  QueuePosition(c, id, firstObject, secondObject, position, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, Transform* firstObject, Transform* secondObject, PlayerActionAnims anim) {
  Queue(c, id, firstObject, secondObject, anim, ActionAddType::End);
}

// Write the time as a float, such as 0.0f. A plain 0 also converts to a null Transform pointer,
// which makes the call ambiguous.
void AddAction(ActorContent& c, ActionID id, float time) { QueueTime(c, id, nullptr, time, ActionAddType::End); }

void AddAction(ActorContent& c, ActionID id, float time, Transform* target) {
  QueueTime(c, id, target, time, ActionAddType::End);
}

void AddAction(ActorContent& c, ActionID id, float time, ActionAddType addType) {
  QueueTime(c, id, nullptr, time, addType);
}

// ---- checks and sets

bool IsActionStillValid(const Player_Properties& playerProperties, const PlayerAction& newAction) {
  // Null both when the action has no target and when the target has no object properties; the
  // cases below treat the two alike.
  const auto* object =
      newAction.selectedObject ? newAction.selectedObject->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  switch (newAction.actionName) {
    // Picking up is pointless once this actor holds the object. Without an object there is nothing
    // to compare, and the action passes.
    case ActionID::PickUpObjectAction: return !object || !IsInInventoryOf(*object, playerProperties);
    // The reverse of picking up, also for a missing object: a drop without one is refused.
    case ActionID::DropObjectAction: return object && IsInInventoryOf(*object, playerProperties);
    case ActionID::UseSwitchAction: {
      if (!object) return true;
      const Hotspot* room = object->basicProperties.currentHotspot.get();
      // Refuses a bedroom switch to an actor other than Player whose isElectrocuted total is 0,
      // whichever way it is to be turned. An object with no known hotspot skips this rule.
      if (playerProperties.actor != Manager::Actors::Player && playerProperties.isElectrocuted->total == 0.0f && room &&
          room->location == Manager::currentLocation::Bedroom)
        return false;
      // A request for the state the switch already has is refused: Off when it is off, On when it
      // is on. Other parameters pass in either state.
      const bool on = object->switchProperties.switchActive;
      if (newAction.extraParameter == PlayerActionParameter::Off && !on) return false;
      if (newAction.extraParameter == PlayerActionParameter::On && on) return false;
      return true;
    }
    default: return true;
  }
}

// Draws are independent, so the same animation can come twice in a row, unlike the sets in
// ReactionSets.
PlayerActionAnims GetRandomAnimationFromSet(PlayerActionAnims selectedSet) {
  struct Set {
    PlayerActionAnims key;
    int first;
    int last;
  };
  // The key is an enum name, but the range is written as plain numbers with both ends included. If
  // the enum is renumbered, these must be changed with it.
  static constexpr Set kSets[] = {
      {PlayerActionAnims::SitDownTableRight_01, 170, 171},
      {PlayerActionAnims::PassingOut_OnTheFloor_01, 195, 196},
      {PlayerActionAnims::LockActorStanding_Random_01, 272, 276},
      {PlayerActionAnims::LockActorCloset_01, 277, 279},
      {PlayerActionAnims::StandUpSittingTableRight_01, 340, 341},
      {PlayerActionAnims::Reaction_ReleaseFromLocked_01, 762, 763},
      {PlayerActionAnims::IsShot_Standing_01, 1200, 1202},
      {PlayerActionAnims::BeatUpOnTheFloor_Kick_01, 2140, 2146},
      {PlayerActionAnims::UseKnifeSwitch_01, 2300, 2301},
      {PlayerActionAnims::Reaction_CopStopRightThere_01, 2385, 2387},
      {PlayerActionAnims::Reaction_CopStayRightThere_01, 2388, 2389},
      {PlayerActionAnims::Reaction_WifeSaysHi_DoorFrameSet, 2532, 2532},
      {PlayerActionAnims::Reaction_WifeSaysHi_DefaultSet, 2541, 2541},
  };
  // Range leaves out its upper bound, hence the + 1: 272 to 276 is drawn as Range(272, 277). A row
  // with equal ends, such as 2532 and 2532, gives that one member each time.
  for (const Set& set : kSets)
    if (set.key == selectedSet) return static_cast<PlayerActionAnims>(engine::Random::Range(set.first, set.last + 1));
  engine::Debug::LogError("GetRandomAnimationFromSet(" + PlayerActionAnimsName(selectedSet) +
                          "): ERROR, selectedSet is not VALID!");
  return PlayerActionAnims::None;
}

}  // namespace ToolsActions
