// Reactions: an actor first gets into position for a reaction clip (looks at
// the actor it reacts to, or walks to the object), then plays it through the
// generic state. The player's refusals come from his reaction sets; the
// officer's search of the apartment walks him from step to step.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ReactionSets.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/core/Random.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/HubDialogLists.h"
#include "narrative/ToolsDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using L = Manager::currentLocation;
using engine::Transform;
using engine::Vector3;


// What a reaction needs before its clip: nothing, to look at a point, or to walk.
enum class Need { None, LookAt, GoTo };

// Lists by clip number the reactions to a character that need the actor to face that character.
// 2376 falls inside the 2374 to 2379 range, but NeedOf tests it first and sends the actor walking,
// so the order of those two tests matters.
bool ActorReactionLooks(int a) {
  return a == 2817 || a == 2801 || InRange(a, 2541, 2545) || a == 2565 || InRange(a, 2570, 2572) || a == 2370 ||
         a == 2371 || InRange(a, 2374, 2379) || a == 2381;
}

// True for a pick-up whose current parent is one of four kinds. NeedOf then lets the reaction play
// where the actor stands instead of walking him to the object. Null and objects of another class
// give false.
bool CarriedPlacedOrHeld(const Obj_Properties_Class* object) {
  if (!object || object->objectClass != Obj_Properties_Class::objectClassList::PickUp) return false;
  using P = Obj_Properties_Class::PickUpParent;
  const P parent = object->pickUpProperties.currentParentType;
  return parent == P::ActorUI || parent == P::ActorHand || parent == P::ActorBody || parent == P::DropSurface;
}

// Sorts a reaction by target first, then by clip number. Without a target there is nothing to
// approach. Characters default to no preparation, while objects default to a walk, so a new object
// reaction walks unless it is listed as an exception here.
Need NeedOf(Transform* target, PlayerActionAnims anim, bool sitting) {
  if (!target) return Need::None;
  const int a = static_cast<int>(anim);
  if (IsCharacter(target)) {
    // The watch is handed over and the body checked up close.
    if (a == 2376 || a == 2380) return Need::GoTo;
    if (ActorReactionLooks(a)) return Need::LookAt;
    return Need::None;
  }
  if (a == 2810 || a == 2811 || anim == A::Reaction_WifeSurprisedSet ||
      (anim == A::Reaction_ThatMakesNoSenseSet && sitting) || CarriedPlacedOrHeld(ObjectOf(target)))
    return Need::None;
  return Need::GoTo;
}

// Tests the actor's heading against a point one forward length ahead of the marker, with five
// degrees of tolerance either way. The result means something only when the actor stands on the
// marker, so callers check arrival first.
bool AlignedWith(Player_Interactions& e, const Transform* marker) {
  return e.IsFacingTarget(marker->position() + marker->forward(), 5.0f, -5.0f);
}

// The first line of a script, said aloud; none without the script or a line.
std::shared_ptr<DialogLine> FirstScriptLine(Manager* hub, const char* title) {
  const ScriptList* scripts = HubDialogLists::Scripts(hub);
  const auto script = scripts ? ToolsDialog::GetScriptFromTitle(title, *scripts) : nullptr;
  if (script)
    for (const auto& step : *script->scriptStepsList)
      if (step && step->stepType == StepType::TextLine && step->dialogLine) {
        // The line is tied to its script before it is handed out, because the caller queues the
        // line alone and passes no script with it.
        step->dialogLine->SetParentScript(*script);
        return step->dialogLine;
      }
  // Reached both when the script is missing and when it has no usable text line. The caller gets
  // null in either case and queues nothing.
  Utilities::LogError(std::string("DoReactionAction() ERROR: no line in the script ") + title + "!");
  return nullptr;
}

// Maps 0 to the bathroom door, 1 to the bedroom door and any other number to the front door. The
// result is null when the apartment or that door is missing.
Obj_Properties_Class* Door(Apartment_Manager* apartment, int which) {
  if (!apartment) return nullptr;
  switch (which) {
    case 0: return apartment->doorBathroom.get();
    case 1: return apartment->doorBedroom.get();
    default: return apartment->doorFront.get();
  }
}

// A missing door counts as not open, so code that wants to open a door has to test for null
// separately.
bool DoorOpen(const Obj_Properties_Class* door) {
  return door && door->doorProperties.doorState == Obj_Properties_Class::DoorState::Open;
}

}  // namespace

namespace ActionDispatch {

void AddReactionRows(Tables& t) {
  t.StarterOf(ActionID::ReactionAction) = MemberStarter<&Player_Interactions::DoReactionAction>;
  t.StarterOf(ActionID::CopSearchAction) = MemberStarter<&Player_Interactions::DoCopSearchAction>;
  t.StarterOf(ActionID::UpdatePlayerStoryAction) = MemberStarter<&Player_Interactions::UpdatePlayerStoryAction>;
}

}  // namespace ActionDispatch

// Picks one of a set's recorded lines at random. The last three letters, "Set", are cut from the
// clip's name and a number is added, so Reaction_NotDoingThatSet with a draw of 3 becomes
// Reaction_NotDoingThat_03. The fixed "_0" prefix suits counts up to 9.
ActorLineID Player_Interactions::GetAudioLineFromReactionSet(PlayerActionAnims selectedAnimation) {
  int count = 0;
  switch (selectedAnimation) {
    case A::Reaction_ThatMakesNoSenseSet:
    case A::Reaction_ThatWontWorkSet:
    case A::Reaction_CantDoItRightNowSet: count = 6; break;
    case A::Reaction_WhyWouldIDoThatSet:
    case A::Reaction_NotDoingThatSet: count = 4; break;
    // Sets without recordings give None without an error, and DoReactionAction then drops the
    // refusal silently.
    default: return ActorLineID::None;
  }
  std::string name = PlayerActionAnimsName(selectedAnimation);
  name = name.substr(0, name.size() - 3) + "_0" + std::to_string(engine::Random::Range(1, count + 1));
  const ActorLineID line = ToolsDialog::GetActorLineIDFromString(name, false);
  if (line == ActorLineID::None)
    Utilities::LogError("GetAudioLineFromReactionSet(" + PlayerActionAnimsName(selectedAnimation) +
                        ") ERROR: Could not find the corresponding audio file");
  return line;
}

// Works in passes. When something is missing, a preparing action is queued at the head and the
// method returns with the reaction still waiting behind it. The next start repeats the checks from
// the top, and the clip plays once none of them intervenes.
void Player_Interactions::DoReactionAction(const std::shared_ptr<PlayerAction>& action) {
  ActorContent* content = Content();
  if (!content || !playerProperties) {
    RemoveFirstActionFromQueue();
    return;
  }
  Manager* hub = HubOf(*this);
  const PlayerActionAnims anim = action->selectedActionAnim;
  // The secondary object, when there is one, is what the actor positions himself for. The busy
  // reply further down still addresses the selected object.
  Transform* target = action->secondaryObject ? action->secondaryObject.get() : action->selectedObject.get();
  const PlayerStates posture = playerProperties->currentPlayerState;
  const bool standing = posture == PlayerStates::Standing;
  const bool refusal = ReactionSets::CheckIfPlayerRandomReactionSet(anim);
  const Need need = NeedOf(target, anim, posture == PlayerStates::SittingDown);

  // Has to come before the general refusal branch below, which would also match an actor on the
  // floor and speak a random line instead of the thought about the handcuffs.
  if (refusal && Handcuffed(*this) && posture == PlayerStates::OnTheFloor) {
    RemoveFirstActionFromQueue();
    Think(*this, ActorLineID::actionCutHandcuffsFirst);
    return;
  }
  // Away from standing, the busy reaction becomes a spoken line instead of a clip. The wife has
  // her own script, and any other selection uses the cop's. The reaction is removed first because
  // the line is added at the start of the queue.
  if (anim == A::Reaction_ActorBusy && !standing) {
    RemoveFirstActionFromQueue();
    const bool toWife = hub && action->selectedObject && action->selectedObject.get() == hub->actorWife.get();
    if (auto line = FirstScriptLine(hub, toWife ? "startDialogWife_Busy" : "startDialogCop_Busy"))
      ToolsActions::AddAction(*content, ActionID::SayLineAction, action->selectedObject.get(), line,
                              ActionAddType::Start);
    return;
  }
  // A refusal made while not standing is reduced to its voice line. A standing actor falls through
  // to the clip.
  if (refusal && !standing) {
    RemoveFirstActionFromQueue();
    const ActorLineID line = GetAudioLineFromReactionSet(anim);
    if (line != ActorLineID::None)
      ToolsActions::AddAction(*content, ActionID::SayLineAction, line, ActionAddType::Start);
    return;
  }
  if (need != Need::None) {
    // Turning and walking both start from the feet, so the actor gets up first and the reaction is
    // checked again afterwards.
    if (!OnFeet(posture)) {
      QueueAtHead(ActionID::StandUpAction, nullptr);
      return;
    }
    if (need == Need::LookAt) {
      Vector3 point = action->selectedPosition;
      // A zero position stands for "no point given", and the point is then worked out from the
      // target.
      if (point == Vector3::zero) point = ToolsObject::GetLookAtTargetStaticPos(&transform(), target);
      if (!IsFacingTarget(point, 5.0f, -5.0f)) {
        ToolsActions::AddAction(*content, ActionID::LookAtPositionAction, point, ActionAddType::Start);
        return;
      }
    } else {
      // The marker is shared with other actions of this actor, so it is set again for this target
      // on each pass before its arrival flag is read.
      SetGoToMarkerForSelectedTarget(action, target);
      Transform* marker = goToMarker->goToTransform.get();
      // A refusal whose marker is invalid plays on the spot, since the actor can refuse without
      // reaching the object. Other reactions still go through the walk.
      const bool skip = refusal && goToMarker->isInvalid;
      if (!skip && marker) {
        if (!goToMarker->atDestination) {
          QueueAtHead(ActionID::GoToAction, target);
          return;
        }
        // Alignment waits for arrival, because AlignedWith measures from where the actor stands.
        if (!AlignedWith(*this, marker)) {
          QueueAtHead(ActionID::AlignToTargetAction, marker);
          return;
        }
      }
    }
    // Runs once the actor is in place. Reactions that need no preparation skip this and leave a
    // current block as it is.
    if (currentBlockActionsActor) EndBlockActorActions(false);
  }
  DoGenericAction(action);
}

// ---- the officer's search

engine::Transform* Player_Interactions::GetCopSearchPosition(PlayerActionAnims selectedAnim, bool isStart) {
  // Gives the waypoint where a search step starts or ends. The isStart flag makes a difference for
  // 2402 and 2440 alone; for the other steps both ends are the same place. Null means no
  // apartment, no such waypoint or an unknown step.
  Manager* hub = HubOf(*this);
  Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  if (!apartment) return nullptr;
  const int a = static_cast<int>(selectedAnim);
  // Each step starts at a door or a spot of its room; a step that moves on
  // ends where the next room's search begins.
  if (a == 2400 || a == 2401) return apartment->waypointBathroomDoor_Out_Rotated.get();
  // Step 2402 starts at the bathroom exit and ends at the bedroom door, which is where 2410
  // starts.
  if (a == 2402) return isStart ? apartment->waypointBathroomExit.get() : apartment->waypointBedroomDoor_Out_Rotated.get();
  if (InRange(a, 2403, 2404)) return apartment->waypointBathroomExit.get();
  if (InRange(a, 2410, 2412)) return apartment->waypointBedroomDoor_Out_Rotated.get();
  if (InRange(a, 2420, 2422)) return apartment->waypointCloset.get();
  // Prefers the first pivot of the bedroom switch and falls back to the bedroom waypoint when the
  // switch, its list or that pivot is missing.
  if (a == 2423) {
    Obj_Properties_Class* bedroomSwitch = apartment->switchBedroom.get();
    Transform* first = bedroomSwitch && !bedroomSwitch->basicProperties.staticPivotList.empty()
                           ? bedroomSwitch->basicProperties.staticPivotList.front().get()
                           : nullptr;
    return first ? first : apartment->waypointBedroom.get();
  }
  if (a == 2430) return apartment->waypointLivingRoom.get();
  if (a == 2440) return isStart ? apartment->waypointLivingRoom.get() : apartment->waypointBathroomDoor_Out_Rotated.get();
  if (InRange(a, 2441, 2442)) return apartment->waypointFrontDoor_Out_Rotated.get();
  if (a == 2443) return apartment->waypointSwitchLivingRoom.get();
  return nullptr;
}

// Has three outcomes. At the start point the clip plays, after any turn or door opening.
// Elsewhere, if the current room suits the step, the officer walks to the start and the step is
// tried again. Otherwise the step is skipped and he walks to its end.
void Player_Interactions::DoCopSearchAction(const std::shared_ptr<PlayerAction>& action) {
  ActorContent* content = Content();
  Manager* hub = HubOf(*this);
  Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  int a = static_cast<int>(action->selectedActionAnim);
  if (!content || !apartment) {
    RemoveFirstActionFromQueue();
    return;
  }
  // With the living room switch already active there is nothing left for this step, so it is
  // dropped before he walks there.
  if (a == 2443 && apartment->switchLivingRoom && apartment->switchLivingRoom->switchProperties.switchActive) {
    RemoveFirstActionFromQueue();
    return;
  }
  Transform* start = GetCopSearchPosition(action->selectedActionAnim, true);
  Transform* end = GetCopSearchPosition(action->selectedActionAnim, false);
  if (!start) {
    RemoveFirstActionFromQueue();
    return;
  }
  const Vector3 here = Flat(playerProperties && playerProperties->actorNavMeshPivotPosRef
                                ? playerProperties->actorNavMeshPivotPosRef->position()
                                : transform().position());
  // Arrival is judged within 0.05 units on the flattened positions, from the navigation pivot when
  // the actor has one.
  const bool atStart = (here - Flat(start->position())).magnitude() < 0.05f;
  if (atStart) {
    if (!AlignedWith(*this, start)) {
      QueueAtHead(ActionID::AlignToTargetAction, start);
      return;
    }
    // Steps 2410 to 2412 need the bedroom door open and 2400 the bathroom door. The value -1 means
    // no door has to be opened.
    const int doorToOpen = InRange(a, 2410, 2412) ? 1 : a == 2400 ? 0 : -1;
    if (doorToOpen >= 0) {
      Obj_Properties_Class* door = Door(apartment, doorToOpen);
      // The step stays queued behind the door action, so the next pass finds the door open and
      // goes on. A missing door is passed over instead of blocking the search.
      if (door && !DoorOpen(door)) {
        ToolsActions::AddAction(*content, ActionID::UseDoorAction, &door->transform(), PlayerActionParameter::Open,
                                ActionAddType::Start);
        return;
      }
    }
    // Two steps change to fit the apartment as he finds it: 2441 becomes 2442 if the front door
    // already stands open, and 2400 becomes 2401 if the bathroom switch is inactive.
    if (a == 2441 && DoorOpen(Door(apartment, 2))) a = 2442;
    if (a == 2400 && apartment->switchBathroom && !apartment->switchBathroom->switchProperties.switchActive) a = 2401;
    // Written back because DoGenericAction receives just the action and has to find the adjusted
    // clip there.
    action->selectedActionAnim = static_cast<PlayerActionAnims>(a);
    DoGenericAction(action);
    return;
  }
  // Without a hotspot the room is None, which counts as outside both rooms: 2400 and 2410 may walk
  // to their start, while 2402 and 2423 are skipped.
  const L room = playerProperties && playerProperties->currentHotspot ? playerProperties->currentHotspot->location : L::None;
  const bool inBathroom = room == L::Bathroom;
  const bool inBedroom = room == L::Bedroom;
  // Steps that enter a room are allowed from outside it, and steps that finish inside a room are
  // allowed from within it. The remaining steps are allowed anywhere.
  bool roomAllows = false;
  if (a == 2400 || a == 2401) roomAllows = !inBathroom;
  else if (InRange(a, 2402, 2404)) roomAllows = inBathroom;
  else if (InRange(a, 2410, 2422)) roomAllows = !inBedroom;
  else if (a == 2423) roomAllows = inBedroom;
  else roomAllows = true;
  if (roomAllows) {
    ToolsActions::AddAction(*content, ActionID::GoToWaypointAction, start, PlayerActionParameter::AlignToWaypoint,
                            ActionAddType::Start);
    return;
  }
  // The step is removed before the walk is added at the start of the queue; the other way round,
  // the removal would hit the walk. Skipping 2402 outside the bathroom, for instance, still brings
  // him to the bedroom door for the next steps.
  RemoveFirstActionFromQueue();
  if (end)
    ToolsActions::AddAction(*content, ActionID::GoToWaypointAction, end, PlayerActionParameter::AlignToWaypoint,
                            ActionAddType::Start);
}
