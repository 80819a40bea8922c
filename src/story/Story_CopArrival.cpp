// The officer's arrival, his entry, and his search of the apartment. Each
// body runs when his queue is empty and handles the current step.
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Manager.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Cop.h"
#include "story/Story_CopTaskContext.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

using StoryPlayerRules::Known;
using StoryPlayerRules::On;
using StoryPlayerRules::Started;
using engine::Transform;
using Loc = Manager::currentLocation;
using A = PlayerActionAnims;
using P = PlayerActionParameter;
using DoorState = Obj_Properties_Class::DoorState;

namespace {

// Acts on the hub directly instead of going through the officer's queue, so the doors change as
// the step runs. Without a hub they stay as they are and the step goes on.
void Elevator(const CopTaskContext& c, DoorState state) {
  if (c.hub) c.hub->SetElevatorDoors(static_cast<int>(state));
}

bool InElevator(const CopTaskContext& c) { return c.RoomOf(c.me) == Loc::Elevator; }

// A null door counts as not open, so DoSearchHouse_Closet treats an absent closet door like a shut
// one.
bool DoorOpen(const Obj_Properties_Class* door) { return door && door->doorProperties.doorState == DoorState::Open; }

}  // namespace

// ---- arrival and entry

void Story_Cop::DoExitElevator() {
  CopTaskContext c(*this, "DoExitElevator");
  switch (c.Step()) {
    case 1:
      ExitElevatorStory->doesNotResumeIfInterrupted = true;
      // He is placed here, not walked. If the rooms or the waypoint are absent, that is reported
      // and the steps still go on from wherever he stands.
      if (c.rooms && c.rooms->waypointElevatorStartCop)
        ToolsActors::SnapActorToTransform(c.Self(), c.rooms->waypointElevatorStartCop.get(), true);
      else
        c.Missing("elevator start of the officer");
      c.Wait(0.5f);
      c.Next();
      break;
    case 2:
      // Granted before the walk out is asked for, so whatever depends on this rule need not wait
      // until he has reached the corridor.
      c.Grant(copLeftElevator);
      if (InElevator(c)) Elevator(c, DoorState::Open);
      c.GoTo(c.rooms ? c.rooms->waypointElevatorOutside_Rotated.get() : nullptr);
      c.Next();
      break;
    case 3:
      // A step runs only when his queue is empty, so the doors close after the walk of step 2 and
      // not while he is still passing through.
      Elevator(c, DoorState::Closed);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoWalkToFrontDoor() {
  CopTaskContext c(*this, "DoWalkToFrontDoor");
  StoryScriptFrame::OneStep(c.me, [&] { c.GoTo(c.DoorTrigger(c.FrontDoor())); });
}

void Story_Cop::DoKnockAtFrontDoor() {
  CopTaskContext c(*this, "DoKnockAtFrontDoor");
  // The steps escalate: the bell, then a knocking sequence with one try at the door, then two more
  // sequences around a second try, and at last the break. No step tests whether Open worked, so a
  // run that is not stopped goes on to the break.
  switch (c.Step()) {
    case 1:
      c.Sting(MusicStingEvent::Cop_Arrival_Intro_Set);
      c.React(nullptr, A::Reaction_CopRingDoorbell);
      c.Next();
      break;
    case 2:
      // Waits for step 2 so that the ring reaction is over first. DoSearchHouse_LivingRoom grants
      // the same rule, so it also holds when he came in without ringing.
      c.Grant(copRangDoorbell);
      c.Seq(c.dialogs ? c.dialogs->knockAtFrontDoorSequence : nullptr, c.Of(c.FrontDoor()));
      c.Door(P::Open, c.FrontDoor());
      c.Next();
      break;
    case 3:
      c.Seq(c.dialogs ? c.dialogs->knockAtFrontDoorAgainSequence : nullptr, c.Of(c.FrontDoor()));
      c.Door(P::Open, c.FrontDoor());
      c.Seq(c.dialogs ? c.dialogs->knockAtFrontDoorEndSequence : nullptr, c.Of(c.FrontDoor()));
      c.Act(ActionID::UseInteractionAction, c.Of(c.FrontDoor()), A::DoorBreakIntro);
      c.Door(P::Break, c.FrontDoor());
      c.Next();
      break;
    case 4:
      // Both introductions test this rule. Once it holds, DoIntroductionToTomas leaves out its
      // talk and DoIntroductionToMira leaves out the whole greeting, so she goes straight to the
      // handcuffs.
      c.Grant(brokeFrontDoor);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoBreakInFrontDoor() {
  CopTaskContext c(*this, "DoBreakInFrontDoor");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Lowered before the break is queued, so the rule no longer stands when the door gives way.
    // DoSearchHouseBathroom treats hitBathroomLockedDoor the same way.
    StoryPlayerRules::Lower(hitLockedFrontDoor);
    c.Act(ActionID::UseInteractionAction, c.Of(c.FrontDoor()), A::DoorBreakIntro);
    c.Door(P::Break, c.FrontDoor());
  });
}

void Story_Cop::DoCatchMiraInCorridor() {
  CopTaskContext c(*this, "DoCatchMiraInCorridor");
  switch (c.Step()) {
    case 1:
      c.Grant(caughtMiraOutside);
      c.Talk(c.Mira(), c.dialogs ? c.dialogs->introductionToMira_Outside : nullptr);
      c.Next();
      break;
    case 2:
      // Only needed while he is still inside, since the walk of step 4 has to leave through these
      // doors.
      if (InElevator(c)) Elevator(c, DoorState::Open);
      c.Wait(0.1f);
      c.Next();
      break;
    case 3:
      if (c.wife) c.Grant(c.wife->escortedWifeToApartment);
      c.Wait(1.0f);
      c.Next();
      break;
    case 4:
      c.GoTo(c.rooms ? c.rooms->waypointPlayerStart.get() : nullptr);
      // No Complete follows: after this step the body does nothing more, and the task is not ended
      // from here.
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoPrepareApartment() {
  CopTaskContext c(*this, "DoPrepareApartment");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Closed only when Mira is already inside, so that she is not shut out.
    if (c.wifeBody && On(c.wifeBody->isInsideApartment)) c.Door(P::Close, c.FrontDoor());
    if (c.Handcuffed(c.wifeBody) && c.TomasHidden()) c.Say(c.Mira(), ActorLineID::searchApartment_JustUs);
    // The light follows the person who matters next: with Mira unconscious it is the switch for
    // Tomas, otherwise the one for her.
    c.SwitchOn(c.SwitchOf(c.Unconscious(c.wifeBody) ? c.tomasBody : c.wifeBody));
  });
}

void Story_Cop::DoIntroductionToTomas() {
  CopTaskContext c(*this, "DoIntroductionToTomas");
  switch (c.Step()) {
    case 1:
      // The first match wins. With Mira seen unconscious, he looks at Tomas and then reacts. With
      // her only cuffed or known to be unconscious, he gives the stop reaction unless Tomas is in
      // the kitchen. In any other case this step queues nothing.
      if (Known(sawMiraUnconscious)) {
        c.Act(ActionID::LookAtTargetInteraction, c.Tomas());
        // Both halves are needed: Tomas in the closet without justCheckingTheCloset, which
        // DoSearchHouse_Closet grants, still gets the plain stop reaction.
        const bool inCloset = c.RoomOf(c.tomasBody) == Loc::Closet && Known(justCheckingTheCloset);
        c.React(c.Tomas(), inCloset ? A::Reaction_CopFindTomasInCloset : A::Reaction_CopStopRightThere_01);
      } else if ((Known(hasHandcuffedMira) || Known(knowsMiraIsUnconscious)) && c.RoomOf(c.tomasBody) != Loc::Kitchen) {
        c.React(c.Tomas(), A::Reaction_CopStopRightThere_01);
      }
      c.Next();
      break;
    case 2:
      // Granted even when a broken door makes the talk drop out, so Mira's story gets the rule on
      // both ways.
      if (c.wife) c.Grant(c.wife->suspectsTomasIsHome);
      if (!Known(brokeFrontDoor)) c.Talk(c.Tomas(), c.dialogs ? c.dialogs->introductionToTomas : nullptr);
      c.Next();
      break;
    case 3:
      c.Cuff(c.Tomas());
      c.Next();
      break;
    case 4: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoIntroductionToMira() {
  CopTaskContext c(*this, "DoIntroductionToMira");
  switch (c.Step()) {
    case 1:
      // With Tomas already cuffed she gets a single line instead of the talk, and none at all
      // while she cries in the bathroom. For example, with Tomas cuffed and Mira awake in another
      // room, he walks to her and then says introductionToWife; in the same room he speaks from
      // where he stands.
      if (!c.Handcuffed(c.wifeBody) && !c.Unconscious(c.wifeBody) && !Known(brokeFrontDoor)) {
        if (c.Handcuffed(c.tomasBody)) {
          if (!c.WifeCriesInBathroom()) {
            if (c.RoomOf(c.wifeBody) != c.RoomOf(c.me)) c.GoTo(c.Mira());
            c.Say(c.Mira(), ActorLineID::introductionToWife);
          }
        } else {
          c.Talk(c.Mira(), c.dialogs ? c.dialogs->introductionToMira : nullptr);
        }
      }
      c.Next();
      break;
    case 2:
      if (c.player) c.player->ReactToWifeBeingHandcuffed();
      c.Cuff(c.Mira());
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoReactToCopsArrival() {
  CopTaskContext c(*this, "DoReactToCopsArrival");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Say(c.rooms ? c.Of(c.rooms->objWindowKitchen.get()) : nullptr, ActorLineID::reactTomasLeaving01);
    c.Say(c.Tomas(), ActorLineID::reactCopsArriving);
  });
}

// ---- the search

void Story_Cop::DoSearchHouse_LivingRoom() {
  CopTaskContext c(*this, "DoSearchHouse_LivingRoom");
  switch (c.Step()) {
    case 1:
      if (Known(hasHandcuffedTomas)) c.Door(P::Close, c.FrontDoor());
      c.GoTo(c.rooms ? c.rooms->waypointFrontDoor_Out_Rotated.get() : nullptr, P::AlignToWaypoint);
      c.Search(A::CopSearch_LivingRoomSwitch);
      c.Next();
      break;
    case 2:
      // From here on he counts as having said hello and rung, whichever way he came in.
      c.Grant(copSaidHello);
      c.Grant(copRangDoorbell);
      c.Search(A::CopSearch_FrontDoor_LivingRoom);
      c.Next();
      break;
    case 3:
      // Granted in a step of its own, so the search animation has left the queue before the room
      // counts as searched. The bathroom and bedroom bodies keep the same order.
      c.Grant(searchedLivingRoom);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoSearchHouse_Bathroom() {
  CopTaskContext c(*this, "DoSearchHouse_Bathroom");
  switch (c.Step()) {
    case 1:
      c.Search(A::CopSearch_LivingRoom_Bathroom);
      c.Next();
      break;
    case 2:
      c.Search(A::CopSearch_Bathroom);
      c.Next();
      break;
    case 3:
      c.Grant(searchedBathroom);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoSearchHouse_Bedroom() {
  CopTaskContext c(*this, "DoSearchHouse_Bedroom");
  switch (c.Step()) {
    case 1:
      c.Search(A::CopSearch_Bathroom_Bedroom);
      c.Next();
      break;
    case 2: {
      Obj_Properties_Class* bedroomSwitch = c.rooms ? c.rooms->switchBedroom.get() : nullptr;
      // The switch is read when step 2 begins, so what counts is the light after his walk. A null
      // switch is handled like a lit room.
      if (bedroomSwitch && !bedroomSwitch->switchProperties.switchActive) {
        c.SwitchOn(bedroomSwitch);
        c.Search(A::CopSearch_BedroomSwitch_Empty);
      } else {
        c.Search(A::CopSearch_Bedroom_Empty);
      }
      c.Next();
      break;
    }
    case 3:
      c.Grant(searchedBedroom);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoSearchHouse_Closet() {
  CopTaskContext c(*this, "DoSearchHouse_Closet");
  switch (c.Step()) {
    case 1: {
      c.Search(A::CopSearch_Bedroom_LivingRoom);
      Obj_Properties_Class* closet = c.rooms ? c.rooms->doorCloset.get() : nullptr;
      // The closet is opened only if he has seen Mira unconscious and its door is not open yet. An
      // open door leads to the other branch, where he concludes that Tomas is away unless he knows
      // better.
      if (Known(sawMiraUnconscious) && !DoorOpen(closet)) {
        c.Grant(justCheckingTheCloset);
        c.Search(A::CopSearch_LivingRoom_Closet);
        c.Door(P::Open, closet);
      } else if (!Known(copKnowsTomasIsHome)) {
        c.Grant(believesTomasIsNotHome);
      }
      c.Next();
      break;
    }
    case 2:
      // Getting here means the search ran to its end. If he still does not believe that Tomas is
      // away, his knowledge contradicts the result, so it is logged; the task completes all the
      // same.
      if (!Known(believesTomasIsNotHome))
        Utilities::LogError(
            "SearchHouse_Closet(): ERROR: Cop ENDED Apartment search, he thinks Tomas is home but didn't find him!");
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoSearchHouse_WifeCloset() {
  CopTaskContext c(*this, "DoSearchHouse_WifeCloset");
  StoryScriptFrame::OneStep(c.me, [&] {
    const Loc room = c.RoomOf(c.tomasBody);
    // With Tomas in view in any other room there is no reason to look in the closet, and the step
    // queues nothing.
    if (c.TomasHidden() || room == Loc::Kitchen || room == Loc::Closet) {
      c.Search(A::CopSearch_Bathroom_Closet);
      c.Door(P::Open, c.rooms ? c.rooms->doorCloset.get() : nullptr);
    }
  });
}

void Story_Cop::DoSearchHouseBathroom() {
  CopTaskContext c(*this, "DoSearchHouseBathroom");
  Obj_Properties_Class* door = c.rooms ? c.rooms->doorBathroom.get() : nullptr;
  switch (c.Step()) {
    case 1:
      StoryPlayerRules::Lower(hitBathroomLockedDoor);
      c.GoTo(c.DoorTrigger(door));
      c.Next();
      break;
    case 2: {
      // The order matters, since a repeated run outranks everything else. On a second run with
      // waitingForWatch set, Runs() is 2, so he says only searchBathroom01 and wantsToStopTomas is
      // not granted.
      if (c.Runs() >= 2) {
        c.Say(c.Of(door), ActorLineID::searchBathroom01);
      } else if (Known(waitingForTomasToConfess) || Known(waitingForWatch) || Known(waitingForTomasToCutHandcuffs) ||
                 On(wantsToStopTomas) || Started(KillTomasWhileHandcuffedStory)) {
        if (c.RoomOf(c.tomasBody) != Loc::Bathroom) c.Grant(wantsToStopTomas);
        c.Say(c.Of(door), ActorLineID::searchBathroom02);
      } else {
        std::shared_ptr<actorDialog> sequence;
        if (c.dialogs) {
          // Here too the first match wins. Without dialogs the sequence stays null, and the wait
          // and the try at the door still follow.
          if (Known(sawMiraUnconscious)) {
            sequence = c.dialogs->searchBathroomPlayerSequence;
          } else if (c.Handcuffed(c.wifeBody)) {
            sequence = c.dialogs->searchBathroomWifeHandcuffedSequence;
          } else if (c.WifeCriesInBathroom()) {
            sequence = c.dialogs->searchBathroomWifeSequence;
            // The knock reaches Mira's story only while she does not already want to hide in
            // there.
            if (c.wife && !On(c.wife->wantsToHideInBathroom)) c.Grant(c.wife->copKnocksAtBathroomDoor);
          } else {
            sequence = c.dialogs->searchBathroomSequence;
          }
        }
        c.Seq(sequence, c.Of(door));
      }
      c.Wait(5.0f);
      c.Door(P::Open, door);
      c.Next();
      break;
    }
    case 3:
      // The walk to the trigger is repeated, so the last warning and the break start at the door
      // even if he has moved since step 1.
      c.GoTo(c.DoorTrigger(door));
      c.Say(c.Of(door), ActorLineID::searchBathroomEnough);
      c.Next();
      break;
    case 4:
      c.Door(P::Break, door);
      c.GoTo(c.rooms ? c.rooms->waypointBathroom.get() : nullptr);
      c.Next();
      break;
    case 5: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoFindMiraUnconscious() {
  CopTaskContext c(*this, "DoFindMiraUnconscious");
  if (c.Step() != 1) return;
  c.Grant(sawMiraUnconscious);
  c.Complete();
  // Only the kitchen is marked as searched at the first sight of her. For other rooms this waits
  // until step 4 of DoCheckMiraUnconscious.
  if (c.RoomOf(c.me) == Loc::Kitchen) SetLocationAsSearched(Loc::Kitchen);
}

void Story_Cop::DoCheckMiraUnconscious() {
  CopTaskContext c(*this, "DoCheckMiraUnconscious");
  switch (c.Step()) {
    case 1:
      if (c.Sees(c.wifeBody)) c.React(c.Mira(), A::Reaction_CopSeesDeadWife);
      if (Started(IntroductionToTomasStory) && !c.Handcuffed(c.tomasBody))
        c.React(c.Tomas(), A::Reaction_CopStayRightThere_01);
      c.Next();
      break;
    case 2: {
      Obj_Properties_Class* lightSwitch = c.SwitchOf(c.wifeBody);
      if (lightSwitch && !lightSwitch->switchProperties.switchActive) c.SwitchOn(lightSwitch);
      c.Next();
      break;
    }
    case 3:
      c.React(c.Mira(), A::Reaction_CheckDeadWifeSet);
      c.Next();
      break;
    case 4:
      // The room is read from where he stands after the check. Seeing her and knowing her state
      // are separate rules: DoFindMiraUnconscious grants the first, this step the second.
      SetLocationAsSearched(c.RoomOf(c.me));
      c.Grant(knowsMiraIsUnconscious);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoReactToTomasUnconscious() {
  CopTaskContext c(*this, "DoReactToTomasUnconscious");
  switch (c.Step()) {
    case 1:
      c.Wait(2.0f);
      c.Seq(c.dialogs ? c.dialogs->reactTomasUnconsciousSequence : nullptr, c.Tomas());
      c.Next();
      break;
    case 2:
      c.Wait(3.0f);
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoCheckPhotoInFridge() {
  CopTaskContext c(*this, "DoCheckPhotoInFridge");
  Transform* fridge = c.rooms ? c.Of(c.rooms->objFridge.get()) : nullptr;
  switch (c.Step()) {
    case 1:
      c.GoTo(fridge);
      // This action is added to Mira's content, not his, so she can look at the fridge while he
      // walks to it.
      if (ActorContent* her = c.wifeBody ? c.wifeBody->currentActorContent : nullptr; her && fridge)
        ToolsActions::AddAction(*her, ActionID::LookAtTargetInteraction, fridge);
      c.Next();
      break;
    case 2:
      // Checked only after the walk, so a clipping taken out in the meantime is not found. The
      // task completes either way.
      if (c.Carries(fridge, c.rooms ? c.rooms->objPaperClipping.get() : nullptr)) {
        c.Say(fridge, ActorLineID::seePhotoInFridge);
        c.Grant(sawNewspaperInFridge);
      } else {
        c.Say(fridge, ActorLineID::noPhotoInFridge);
      }
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}
