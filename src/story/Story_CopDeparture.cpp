// The officer's phone, his leaving and the endings he takes part in.
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/BootTexts.h"
#include "engine/ui/Graphic.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/TextLineID.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Cop.h"
#include "story/Story_CopTaskContext.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"

using engine::Transform;
using StoryPlayerRules::Known;
using StoryPlayerRules::On;
using StoryPlayerRules::Started;
using A = PlayerActionAnims;
using P = PlayerActionParameter;
using DoorState = Obj_Properties_Class::DoorState;

namespace {

Obj_Properties_Class* Phone(const CopTaskContext& c) { return c.rooms ? c.rooms->objPhoneCop.get() : nullptr; }
// True implies that Phone(c) is not null, which is why step 2 of DoInterruptAnswerPhone can use it
// without a further test.
bool Rings(const CopTaskContext& c) { return Phone(c) && Phone(c)->phoneVariables.isRinging; }
Transform* CopWife(const CopTaskContext& c) { return c.hub ? c.hub->actorCopWife.get() : nullptr; }

void Elevator(const CopTaskContext& c, DoorState state) {
  if (c.hub) c.hub->SetElevatorDoors(static_cast<int>(state));
}

}  // namespace

void Story_Cop::DoAnswerPhone() {
  CopTaskContext c(*this, "DoAnswerPhone");
  switch (c.Step()) {
    case 1:
      c.Say(c.Of(c.FrontDoor()), ActorLineID::answerPhoneReaction);
      c.Next();
      break;
    case 2: {
      // The ring stops before the call is decided on, so a call he does not take goes quiet as
      // well.
      if (Phone(c)) Phone(c)->StopPhoneRing();
      // One of these is enough to keep him from the call. Calm and still outside, but with
      // copKnowsMiraIsHome set, he silences the phone and neither walks to the waypoint nor talks.
      const bool held = (c.me && (On(c.me->isStressed) || On(c.me->isInsideApartment))) || Known(copKnowsTomasIsHome) ||
                        Known(copKnowsMiraIsHome) || Started(CopSearchHouseStory);
      if (!held) {
        c.GoTo(c.rooms ? c.rooms->waypointPhonecall.get() : nullptr);
        c.Talk(CopWife(c), c.dialogs ? c.dialogs->nadiaCallsCop : nullptr);
      }
      c.Next();
      break;
    }
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoInterruptAnswerPhone() {
  CopTaskContext c(*this, "DoInterruptAnswerPhone");
  switch (c.Step()) {
    case 1:
      // A ringing phone gets an emotion line played on the actor himself; otherwise he speaks
      // towards the front door.
      if (Rings(c) && c.me) c.me->PlayActorEmotionLine(ActorLineID::answerPhoneReaction);
      else c.Say(c.Of(c.FrontDoor()), ActorLineID::interruptAnswerPhone);
      c.Next();
      break;
    case 2:
      // Asked again here, because the ringing may have ended since step 1.
      if (Rings(c)) Phone(c)->StopPhoneRing();
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoReactToLightSwitch() {
  CopTaskContext c(*this, "DoReactToLightSwitch");
  StoryScriptFrame::OneStep(c.me, [&] { c.Talk(CopWife(c), c.dialogs ? c.dialogs->copReactToLightswitch : nullptr); });
}

void Story_Cop::DoAskForPhone() {
  CopTaskContext c(*this, "DoAskForPhone");
  StoryScriptFrame::OneStep(c.me, [&] { c.Talk(c.Tomas(), c.dialogs ? c.dialogs->askForPhone : nullptr); });
}

void Story_Cop::DoWaitForTomasToBringPhone() {
  CopTaskContext c(*this, "DoWaitForTomasToBringPhone");
  StoryScriptFrame::OneStep(c.me, [&] { c.Seq(c.dialogs ? c.dialogs->waitForTomasToBringPhoneSequence : nullptr, nullptr); });
}

void Story_Cop::DoAskTomasToCall911() {
  CopTaskContext c(*this, "DoAskTomasToCall911");
  switch (c.Step()) {
    case 1:
      c.Talk(c.Tomas(), c.dialogs ? c.dialogs->tellTomasToCall911 : nullptr);
      c.Next();
      break;
    case 2: {
      c.Grant(waitingForTomasToCall911);
      Obj_Properties_Class* phone = c.rooms ? c.rooms->objPhoneWife.get() : nullptr;
      Phone_Interactions* dial = phone ? phone->phoneVariables.phoneInteractions.get() : nullptr;
      if (!phone || !c.Tomas()) {
        c.Missing("wife's phone");
      } else {
        // The phone goes into Tomas's hand before the dial pad is looked at, so he holds it even
        // when there is nothing to dial with.
        ToolsActors::SnapItemToHand(phone, c.Tomas());
        if (dial && dial->inputNumber) {
          // The emergency contact's number as the player's language writes it;
          // the contact's name would reach no one.
          dial->inputNumber->SetText(BootTexts::ActiveLanguageText(TextLineID::contactEmergency_Number));
          // The number must be in the input field before this call, which is given no number of
          // its own.
          dial->DialNumber();
        } else {
          c.Missing("dial pad of the wife's phone");
        }
      }
      c.Next();
      break;
    }
    default: break;
  }
}

void Story_Cop::DoSayGoodByeToTomas() {
  CopTaskContext c(*this, "DoSayGoodByeToTomas");
  StoryScriptFrame::OneStep(c.me, [&] { c.Talk(c.Tomas(), c.dialogs ? c.dialogs->goodbyeTomas : nullptr); });
}

void Story_Cop::DoApologizeBoth_StartLeaveHouse() {
  CopTaskContext c(*this, "DoApologizeBoth_StartLeaveHouse");
  switch (c.Step()) {
    case 1:
      c.Say(c.Mira(), ActorLineID::startLeaveHouse01);
      c.Next();
      break;
    case 2:
      // Step 2 of DoLeaveTheHouse tests this rule when it decides whether Mira follows him out.
      if (c.wife) c.Grant(c.wife->wantsToGiveWatchToCop);
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoCopWantsToLeaveHouse() {
  CopTaskContext c(*this, "DoCopWantsToLeaveHouse");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Act(ActionID::LookAtTargetInteraction, c.Mira());
    // The whole scene is queued in one step and plays in this order: 30 seconds, two lines, 10
    // seconds, the last line. That is 40 seconds of waiting besides the speech, during which this
    // body checks nothing again.
    c.Wait(30.0f, c.Mira());
    c.Say(c.Mira(), ActorLineID::copWantsLeaveHouse01);
    c.Say(c.Mira(), ActorLineID::copWantsLeaveWifeWait);
    c.Wait(10.0f, c.Mira());
    c.Say(c.Mira(), ActorLineID::copWantsLeaveHouse02);
  });
}

void Story_Cop::DoCopStartsToLeaveHouse() {
  CopTaskContext c(*this, "DoCopStartsToLeaveHouse");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Wait(2.0f, c.Mira());
    c.Say(c.Mira(), ActorLineID::startLeaveHouse02);
  });
}

void Story_Cop::DoLeaveTheHouse() {
  CopTaskContext c(*this, "DoLeaveTheHouse");
  switch (c.Step()) {
    case 1:
      c.Door(P::Open, c.FrontDoor());
      // Only after MakeWifeDeathAccidentalStory has started is he also sent to the door's trigger
      // in this step.
      if (Started(MakeWifeDeathAccidentalStory)) c.GoTo(c.DoorTrigger(c.FrontDoor()));
      c.Next();
      break;
    case 2: {
      // Without rooms this is false, so the watch counts as not handed over. Mira is sent after
      // him only if she wants to give it, he lacks it and her own leaving has not started; if he
      // already carries it, she gets no rule.
      const bool hasWatch = c.rooms && c.Carries(c.Self(), c.rooms->objPocketWatch.get());
      if (c.wife && On(c.wife->wantsToGiveWatchToCop) && !hasWatch && !Started(c.wife->LeaveTheHouseAfterCopStory))
        c.Grant(c.wife->wifeLeaveHouseAfterCop);
      c.Next();
      break;
    }
    case 3:
      c.Grant(copHasLeftApartment);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoGetInElevator() {
  CopTaskContext c(*this, "DoGetInElevator");
  switch (c.Step()) {
    case 1:
      c.GoTo(c.rooms ? c.rooms->waypointElevatorOutside.get() : nullptr);
      c.Next();
      break;
    case 2:
      // The doors open once he has reached the outside waypoint. He then walks in and looks back
      // at the point he came from, which turns him towards the doors.
      Elevator(c, DoorState::Open);
      c.GoTo(c.rooms ? c.rooms->waypointElevatorStart.get() : nullptr);
      c.Act(ActionID::LookAtTargetInteraction, c.rooms ? c.rooms->waypointElevatorOutside.get() : nullptr);
      c.Next();
      break;
    case 3:
      // The doors are set by a direct call while the wait goes through his queue, so the 3 seconds
      // hold back the grant of step 4 and not the closing.
      c.Wait(3.0f);
      Elevator(c, DoorState::Closed);
      c.Next();
      break;
    case 4:
      // Granted again at each call; a second grant only counts.
      c.Grant(copReturnedHome);
      break;
    default: break;
  }
}

void Story_Cop::DoReactToTomasShowingBabyClothes() {
  CopTaskContext c(*this, "DoReactToTomasShowingBabyClothes");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.GoTo(c.rooms ? c.rooms->waypointFindHeIsTheKillerStanding_Cop.get() : nullptr);
    c.Talk(c.Tomas(), c.dialogs ? c.dialogs->showBabyClothesToCop_endRedeemed : nullptr);
  }, false);
}

void Story_Cop::DoReactToTomasBeingKiller() {
  CopTaskContext c(*this, "DoReactToTomasBeingKiller");
  StoryScriptFrame::OneStep(c.me, [&] {
    // The standing variant matches the waypoint that DoReactToTomasShowingBabyClothes sends him
    // to. Without a player story the other variant is used.
    const bool redeemed = c.player && On(c.player->showBabyClothesCopRedeemed);
    c.React(nullptr, redeemed ? A::Reaction_FindsHeIsTheKiller_Standing_Cop : A::Reaction_FindsHeIsTheKiller_Cop);
  }, false);
}

void Story_Cop::DoReactToTomasLeavingApartment() {
  CopTaskContext c(*this, "DoReactToTomasLeavingApartment");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Say(c.Tomas(), ActorLineID::reactTomasLeaving01);
    // With false, DoorTrigger gives the side that DoPrepareRoomWithWife calls the entry. He speaks
    // there a second time before he goes after Tomas himself.
    c.GoTo(c.DoorTrigger(c.FrontDoor(), false));
    c.Say(c.Tomas(), ActorLineID::reactTomasLeaving02);
    c.GoTo(c.Tomas());
  }, false);
}
