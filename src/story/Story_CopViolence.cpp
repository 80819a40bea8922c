// The officer's violence, his wounds, the handcuffs on him and the player's
// attacks on him.
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/AnimControllerTypes.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/core/Random.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Cop.h"
#include "story/Story_CopTaskContext.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

using engine::Transform;
using StoryPlayerRules::Known;
using StoryPlayerRules::Lower;
using StoryPlayerRules::On;
using StoryPlayerRules::Started;
using Loc = Manager::currentLocation;
using A = PlayerActionAnims;

namespace {

// Farther than this from the player he only shouts him down.
constexpr float kStopDistance = 2.0f;

// The rooms test must come first because the knife is read through it; a level without the knife
// gives false through Carries.
bool CarriesKnife(const CopTaskContext& c) { return c.rooms && c.Carries(c.Self(), c.rooms->objKnifeCop.get()); }

// A line of that dialogue said to the player; nothing when the dialogue has none.
void SayRandomLine(const CopTaskContext& c, const std::shared_ptr<actorDialog>& dialog) {
  std::shared_ptr<DialogLine> line = dialog ? ToolsDialog::GetRandomLineFromDialog(*dialog) : nullptr;
  // Covers both a null dialogue and one that yields no line, so the log names the dialogue or
  // "none" and Say is never handed a null line.
  if (!line) {
    Utilities::LogError("SayRandomLine(" + std::string(dialog ? dialog->dialogName : "none") + "): no line to say!");
    return;
  }
  c.Say(c.Tomas(), line);
}

}  // namespace

// The reaction, the beating and the line to the player are queued in that order within one step.
void Story_Cop::DoStopMiraImmediately() {
  CopTaskContext c(*this, "DoStopMiraImmediately");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Leaves only the lambda, with nothing queued; OneStep still gets control back and handles the
    // step.
    if (c.Handcuffed(c.wifeBody) || c.WifeLockedInBathroom()) return;
    c.React(c.Mira(), A::Reaction_CopStopRightThere_01);
    c.Beat(c.Mira());
    c.Say(c.Tomas(), ActorLineID::stopTomasAfterMira);
  });
}

// One blow, then the choking, each queued in its own step. After step 2 no case matches, so
// further calls queue nothing.
void Story_Cop::DoStopTomasAfterMira() {
  CopTaskContext c(*this, "DoStopTomasAfterMira");
  switch (c.Step()) {
    case 1:
      c.Beat(c.Tomas());
      c.Next();
      break;
    case 2:
      c.Choke(c.Tomas());
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoKillTomas() {
  CopTaskContext c(*this, "DoKillTomas");
  switch (c.Step()) {
    case 1:
      c.Choke(c.Tomas());
      c.Next();
      break;
    case 2:
      c.Wait(2.0f, c.Tomas());
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoStopTomasFromGettingUp() {
  CopTaskContext c(*this, "DoStopTomasFromGettingUp");
  StoryScriptFrame::OneStep(c.me, [&] {
    // DoForceTomasBackOnFloor grants this fact, so after he has been forced down once the officer
    // just speaks, without getting up or measuring distance.
    if (Known(warnedTomasToShutUp)) {
      c.Say(c.Tomas(), ActorLineID::stopTomasFromGettingUp);
    } else if (!c.Standing(c.me) || c.DistanceToTomas() <= kStopDistance) {
      // Taken when he is not on his feet or the player is near. Exactly 2.0 counts as near; 2.1
      // while standing goes to the reaction below.
      c.Act(ActionID::StandUpInteraction);
      c.Say(c.Tomas(), ActorLineID::holdRightThere);
    } else {
      c.React(c.Tomas(), A::Reaction_CopStopRightThere_01);
    }
  });
}

void Story_Cop::DoForceTomasBackOnFloor() {
  CopTaskContext c(*this, "DoForceTomasBackOnFloor");
  switch (c.Step()) {
    case 1:
      c.Beat(c.Tomas());
      c.Next();
      break;
    case 2:
      // Granted a step after the beating is queued; from then on DoStopTomasFromGettingUp takes
      // its short branch.
      c.Grant(warnedTomasToShutUp);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoPissedAtTomas() {
  CopTaskContext c(*this, "DoPissedAtTomas");
  switch (c.Step()) {
    case 1:
      // She is hit only if still up, conscious, uncuffed and not locked in the bathroom. The null
      // test guards the direct read of currentPlayerState; the helpers accept null themselves.
      if (c.wifeBody && c.wifeBody->currentPlayerState != PlayerStates::OnTheFloor && !c.Unconscious(c.wifeBody) &&
          !c.Handcuffed(c.wifeBody) && !c.WifeLockedInBathroom())
        c.Beat(c.Mira());
      // Advances whether or not she was hit, so the turn on the player always follows.
      c.Next();
      break;
    case 2:
      // The closet is tested first, so with the player in there he only gets up and says nothing.
      if (c.RoomOf(c.tomasBody) == Loc::Closet) {
        c.Act(ActionID::StandUpInteraction);
      } else if (c.me && c.me->isElectrocuted->total == 0.0f) {
        c.Act(ActionID::StandUpInteraction);
        if (Known(copSpokeWithTomas)) c.Seq(c.dialogs ? c.dialogs->pissedAtTomasSequence : nullptr, c.Tomas());
        else c.Say(c.Tomas(), ActorLineID::actorMaleHeyGrunt);
      } else if (!c.Standing(c.me) || c.DistanceToTomas() <= kStopDistance) {
        // Reached only with a nonzero isElectrocuted total or no body, and then the same 2.0 limit
        // picks a grunt over the full reaction.
        c.Say(c.Tomas(), ActorLineID::actorMaleHeyGrunt);
      } else {
        c.React(c.Tomas(), A::Reaction_CopStopRightThere_01);
      }
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoKillTomasWhileHandcuffed() {
  CopTaskContext c(*this, "DoKillTomasWhileHandcuffed");
  switch (c.Step()) {
    case 1:
      Lower(tomasIsFarAway);
      // With the knife he frees himself and one beating follows. Without it he gets up and three
      // are queued: two in this branch and the shared one after it.
      if (CarriesKnife(c)) {
        c.Release(c.Self());
      } else {
        c.Act(ActionID::StandUpInteraction);
        c.Beat(c.Tomas());
        // Silent only when the player is unconscious and not stunned; unconscious but stunned
        // still gets the line. Unconscious is false for a null body, so isStunned is not read
        // through one.
        if (!(c.Unconscious(c.tomasBody) && !On(c.tomasBody->isStunned)))
          c.Say(c.Tomas(), ActorLineID::killTomasHandcuffed01);
        c.Beat(c.Tomas());
      }
      c.Beat(c.Tomas());
      c.Next();
      break;
    // There is no case for 3, so the body then queues nothing and leaves the step where it is.
    case 2: c.SetStep(3); break;
    default: break;
  }
}

void Story_Cop::DoStandUpFromFloor() {
  CopTaskContext c(*this, "DoStandUpFromFloor");
  switch (c.Step()) {
    case 1:
      c.Act(ActionID::StandUpInteraction);
      c.Next();
      break;
    case 2:
      // Cuffs are looked at a step after standing up is queued. With the knife he cuts himself
      // loose; otherwise he asks the player and records that he is waiting.
      if (c.Handcuffed(c.me)) {
        if (CarriesKnife(c)) {
          c.Release(c.Self());
        } else {
          c.Talk(c.Tomas(), c.dialogs ? c.dialogs->cutMyHandcuffs : nullptr);
          c.Grant(waitingForTomasToCutHandcuffs);
        }
      }
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoWaitForTomasToUntieCop() {
  CopTaskContext c(*this, "DoWaitForTomasToUntieCop");
  StoryScriptFrame::OneStep(c.me, [&] { c.Seq(c.dialogs ? c.dialogs->waitForTomasToUntieCopSequence : nullptr, c.Tomas()); });
}

void Story_Cop::DoIsThreatenedByTomas() {
  CopTaskContext c(*this, "DoIsThreatenedByTomas");
  switch (c.Step()) {
    case 1:
      // Talks only while the timer is at exactly 0; at other values the step still lowers the flag
      // and moves on.
      if (waitForTomasToBeFarTimer && waitForTomasToBeFarTimer->total == 0.0f) {
        // A total of exactly 1 gets the reply dialogue; any other value falls to the random lines.
        if (On(torturedByTomas) && torturedByTomas->total == 1.0f) {
          c.Talk(c.Tomas(), c.dialogs ? c.dialogs->startDialogCopReply_isThreatened : nullptr);
        } else if (c.dialogs) {
          const std::shared_ptr<actorDialog> pools[] = {c.dialogs->copIsStabbed02_Random, c.dialogs->copIsStabbed03_Random,
                                                        c.dialogs->copIsThreatened_Random};
          c.Wait(2.0f);
          // There are three pools, so the index has to stay within 0 to 2. The waits of 2 and 8
          // seconds around the line space out the repeats.
          SayRandomLine(c, pools[engine::Random::Range(0, 3)]);
          c.Wait(8.0f);
        }
      }
      // Must come after the test above, which still needs the value.
      Lower(torturedByTomas);
      c.Next();
      break;
    case 2:
      // Counts one round and returns to step 1, so this body loops until something else ends the
      // task.
      if (ActorTask* task = c.Task()) task->total += 1;
      c.SetStep(1);
      break;
    default: break;
  }
}

void Story_Cop::DoReactToBeingShot() {
  CopTaskContext c(*this, "DoReactToBeingShot");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Lowered before speaking, so the same hit is not answered again on a later run.
    Lower(shotByTomas);
    const float damage = c.me ? c.me->damage : 0.0f;
    // The limit is exclusive: damage 1.9 gives the lighter line, 2.0 the heavier one.
    c.Say(c.Tomas(), damage < 2.0f ? ActorLineID::reactBeingShot : ActorLineID::reactBeingShotDamage);
  });
}

void Story_Cop::DoReactToKnifeAttack() {
  CopTaskContext c(*this, "DoReactToKnifeAttack");
  StoryScriptFrame::OneStep(c.me, [&] {
    Lower(stabbedByTomas);
    if (!c.dialogs) return;
    const float damage = c.me ? c.me->damage : 0.0f;
    // The three wound bands, by position.
    const std::shared_ptr<actorDialog> bands[] = {c.dialogs->copIsStabbed01_Random, c.dialogs->copIsStabbed02_Random,
                                                  c.dialogs->copIsStabbed03_Random};
    // Upper bounds are inclusive: 1.0 picks the first band, 1.5 and 2.0 the second, 2.5 the third.
    const int position = damage <= 1.0f ? 0 : damage <= 2.0f ? 1 : 2;
    SayRandomLine(c, bands[position]);
  });
}

void Story_Cop::DoReactToKnifeAttackFail() {
  CopTaskContext c(*this, "DoReactToKnifeAttackFail");
  switch (c.Step()) {
    case 1:
      c.Say(c.Tomas(), ActorLineID::reactKnifeAttackFail);
      c.Next();
      break;
    case 2:
      // Mira is cuffed for the failed attack only if he knows she is home and she is neither
      // cuffed nor unconscious.
      if (Known(copKnowsMiraIsHome) && !c.Handcuffed(c.wifeBody) && !c.Unconscious(c.wifeBody)) {
        c.Say(c.Tomas(), ActorLineID::holdRightThere);
        c.Cuff(c.Mira());
      }
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoPassOutFromWounds() {
  CopTaskContext c(*this, "DoPassOutFromWounds");
  switch (c.Step()) {
    case 1:
      c.Act(ActionID::PassOutAction);
      c.Next();
      break;
    case 2:
      // An assignment, not a minimum: a higher damage is brought down to 3 as well. At 3 the knife
      // reaction uses its third band and the shot reaction its heavier line.
      if (c.me) c.me->damage = 3.0f;
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoIsElectrocuted() {
  CopTaskContext c(*this, "DoIsElectrocuted");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Sting(MusicStingEvent::Cop_Electrocuted_Set);
    // Only the state is dropped; the shared fact object stays, so other holders of the pointer see
    // the change.
    if (copKnowsTomasIsHome) copKnowsTomasIsHome->state = false;
  }, false);
}

void Story_Cop::DoWakeUpFromElectrocution() {
  CopTaskContext c(*this, "DoWakeUpFromElectrocution");
  StoryScriptFrame::OneStep(c.me, [&] {
    // He forgets where he has looked; DoRecoverFromElectrocution then grants the bedroom as
    // searched.
    ResetAllSearchedLocations();
    if (Known(sawMiraUnconscious)) c.Grant(knowsMiraIsUnconscious);
    if (c.Handcuffed(c.me)) {
      // Set on the animator directly, not queued: in cuffs he is put in the floor idle instead of
      // being told to stand.
      if (playerInteractions && playerInteractions->animController)
        playerInteractions->animController->SetAnimatorToForcedTargetIdleState(ReturnToIdleStates::OnTheFloor_Handcuffed_Idle);
    } else {
      c.Act(ActionID::StandUpInteraction);
    }
    // Ends the player's phone call in the bedroom at once, through the player's own interactions
    // rather than the officer's queue.
    if (c.player && On(c.player->onThePhone) && c.RoomOf(c.tomasBody) == Loc::Bedroom && c.player->playerInteractions)
      c.player->playerInteractions->StopAllActions();
  });
}

void Story_Cop::DoRecoverFromElectrocution() {
  CopTaskContext c(*this, "DoRecoverFromElectrocution");
  StoryScriptFrame::OneStep(c.me, [&] {
    if (c.Handcuffed(c.me)) {
      c.Grant(copKnowsTomasIsSomewhereHome);
      if (Known(isThreatened)) {
        // Stab and shot are tested separately, so both can speak. Stabbed and shot with isShotArm
        // off, he says the bleeding line, the shot line, the leg line and then the damage line.
        if (On(c.me->isStabbed)) c.Say(c.Tomas(), ActorLineID::copElectrocutedGetUp_Bleeding);
        if (On(c.me->isShot)) {
          c.Say(c.Tomas(), ActorLineID::reactBeingShot);
          c.Wait(2.0f);
          c.Say(c.Tomas(), On(c.me->isShotArm) ? ActorLineID::reactBeingShotArm : ActorLineID::reactBeingShotLeg);
        }
        c.Wait(2.0f);
        c.Say(c.Tomas(), ActorLineID::reactBeingShotDamage);
      } else {
        c.Seq(c.dialogs ? c.dialogs->recoverFromElectrocutionHandcuffedSequence : nullptr, c.Tomas());
        c.Wait(2.0f);
      }
    }
    // Outside the handcuff test, so the bedroom counts as searched whether he is cuffed or free.
    c.Grant(searchedBedroom);
  });
}

void Story_Cop::DoReactToMiraBeingStabbed() {
  CopTaskContext c(*this, "DoReactToMiraBeingStabbed");
  switch (c.Step()) {
    case 1:
      // Queued first so that from outside he walks in before reacting and firing. A level without
      // the revolver logs it and drops just the shot.
      if (c.me && !On(c.me->isInsideApartment)) c.GoTo(c.rooms ? c.rooms->waypointHouseEntry.get() : nullptr);
      c.React(c.Tomas(), A::Reaction_CopStopRightThere_01);
      c.Act(ActionID::FireGunAction, c.rooms ? c.Of(c.rooms->objRevolver.get()) : nullptr, c.Tomas());
      c.Next();
      break;
    case 2:
      c.Seq(c.dialogs ? c.dialogs->reactMiraStabbedSequence : nullptr, c.Mira());
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoReactToTomasStabbingSelf() {
  CopTaskContext c(*this, "DoReactToTomasStabbingSelf");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Say(c.Tomas(), ActorLineID::copSurprisedReaction);
    c.Wait(1.0f);
    // The same sequence as in DoReactToMiraBeingStabbed, aimed at the player instead of her.
    c.Seq(c.dialogs ? c.dialogs->reactMiraStabbedSequence : nullptr, c.Tomas());
  }, false);
}

void Story_Cop::DoReactToBusyDoor() {
  CopTaskContext c(*this, "DoReactToBusyDoor");
  switch (c.Step()) {
    case 1:
      c.Say(c.Tomas(), ActorLineID::reactToBusyDoorCop);
      // The step stays at 1 while he waits, and each wait adds a run. From a total of 0 he waits
      // at 0, 1 and 2, and at 3 he attacks; without copIsRedeemed he attacks the first time.
      if (Known(copIsRedeemed) && c.Runs() <= 2) {
        c.Wait(10.0f, c.Tomas());
        if (ActorTask* task = c.Task()) task->total += 1;
      } else {
        c.Beat(c.Tomas());
        c.SetStep(2);
      }
      break;
    case 2: c.SetStep(3); break;
    default: break;
  }
}

void Story_Cop::DoIsDead() {}
