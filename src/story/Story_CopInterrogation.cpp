// The officer's interrogations and his dealings over the pocket watch.
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "audio/ToolsAudioDialogLines.h"
#include "audio/ToolsAudioVoice.h"
#include "core/save/GamePrefs.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorEmotionalState.h"
#include "narrative/ActorTask.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "animation/Player_Navigation.h"
#include "engine/math/Vector3.h"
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
using StoryPlayerRules::On;
using StoryPlayerRules::Started;
using Loc = Manager::currentLocation;
using A = PlayerActionAnims;
using P = PlayerActionParameter;

namespace {

Obj_Properties_Class* Watch(const CopTaskContext& c) { return c.rooms ? c.rooms->objPocketWatch.get() : nullptr; }
Obj_Properties_Class* Knife(const CopTaskContext& c) { return c.rooms ? c.rooms->objKnifeCop.get() : nullptr; }

// The grid the watch lies behind, when it does.
Obj_Properties_Class* VentHoldingWatch(const CopTaskContext& c) {
  // Goes from the watch to its container and from there to the object that owns it. No container,
  // or one that is not a ventilation grid, gives null, and the caller then picks the watch up
  // without using the knife.
  const Obj_Properties_Class* watch = Watch(c);
  const Transform* parent = watch ? watch->pickUpProperties.objParentContainer.get() : nullptr;
  // The const is cast away only to reach the game object and its component; nothing is changed
  // through it.
  auto* owner = parent ? const_cast<Transform*>(parent)->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  return owner && owner->baseDescription.objectID == ObjectID::VentilationGrid ? owner : nullptr;
}

// The line's length: its voice take's with voice acting on and a valid key,
// else the time its text is shown.
float LineSeconds(const CopTaskContext& c, ActorLineID id) {
  std::shared_ptr<DialogLine> line = ToolsDialog::GetDialogLineFromID(id);
  // An unknown line lasts no time, so DoReactToMiraInnocence then answers without a pause.
  if (!line) return 0.0f;
  // Stands in when there are no dialogs. It is static because lengths is a reference and needs
  // something that outlives the expression.
  static const std::vector<DialogLineLength> noLengths;
  const auto& lengths = c.dialogs ? c.dialogs->allDialogAudioLength : noLengths;
  const GamePrefs* prefs = Manager::currentGamePrefs.get();
  if (prefs && prefs->enableVoiceActing && ToolsAudio::IsAudioKeyValid(line->audioKeyName)) {
    const float voiced = ToolsAudio::GetAudioDialogLineLength(line->audioKeyName, lengths);
    // A length of 0 does not count as voiced: with voice acting on and a valid key but no recorded
    // length, the result is the time the text is shown.
    if (voiced > 0.0f) return voiced;
  }
  return ToolsAudio::GetAudioDialogLineStringLength(*line, lengths);
}

}  // namespace

void Story_Cop::DoInterrogateTomas() {
  CopTaskContext c(*this, "DoInterrogateTomas");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Grant(copInterrogatesTomas);
    c.Talk(c.Tomas(), c.dialogs ? c.dialogs->copInterrogatesTomas : nullptr);
  }, false);
}

void Story_Cop::DoInterrogateTomas_AboutNadia() {
  CopTaskContext c(*this, "DoInterrogateTomas_AboutNadia");
  StoryScriptFrame::OneStep(c.me, [&] { c.Talk(c.Tomas(), c.dialogs ? c.dialogs->copInterrogatesTomas_AboutNadia : nullptr); },
                            false);
}

void Story_Cop::DoInterrogateTomas_Cooperates() {
  CopTaskContext c(*this, "DoInterrogateTomas_Cooperates");
  Obj_Properties_Class* watch = Watch(c);
  switch (c.Step()) {
    case 1:
      // Has to come before the Talk, because the confession tells where the watch is and must fit
      // its present place.
      UpdateWatchLocationConfessionDialog();
      c.Talk(c.Tomas(), c.dialogs ? c.dialogs->confessWatchLocationToCop : nullptr);
      // Mira's story hears of the handover only if she is on her feet, free of handcuffs and has
      // already had her innocence reacted to.
      if (c.wife && c.Standing(c.wifeBody) && !c.Handcuffed(c.wifeBody) && Started(ReactToMiraInnocenceStory))
        c.Grant(c.wife->tomasSuddenlyGivesWatchToCop);
      c.Next();
      break;
    case 2:
      if (!watch) {
        c.Missing("pocket watch");
      } else if (!c.Carries(c.Tomas(), watch)) {
        if (Obj_Properties_Class* grid = VentHoldingWatch(c))
          c.Act(ActionID::CombineObjectsAction, c.Of(Knife(c)), c.Of(grid));
        c.Act(ActionID::PickUpObjectAction, c.Of(watch));
      }
      c.Next();
      break;
    case 3:
      // Puts the watch into the officer's inventory directly. This covers both ways through step
      // 2: the watch he has picked up and the one Tomas still carries.
      if (watch) ToolsActors::PlaceInActorInventoryImmediately(watch, c.Self());
      if (!Started(ReactToMiraInnocenceStory))
        c.ReactWith(watch, c.Tomas(), A::Reaction_ThankYouForTheWatch);
      c.Next();
      break;
    case 4: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoInterrogateTomas_ToDeath() {
  CopTaskContext c(*this, "DoInterrogateTomas_ToDeath");
  StoryScriptFrame::OneStep(c.me, [&] {
    // The line is dropped once he knows about Viktor; the choking follows in both cases.
    if (!Known(knowsTomasKilledViktor)) c.Say(c.Tomas(), ActorLineID::interrogateNoMorePatience);
    c.Choke(c.Tomas());
  }, false);
}

void Story_Cop::DoInterrogateBoth() {
  CopTaskContext c(*this, "DoInterrogateBoth");
  StoryScriptFrame::OneStep(c.me, [&] {
    c.Sting(MusicStingEvent::Cop_Interrogates_Set);
    const bool confessed = c.wife && On(c.wife->confessedHerPast);
    if (c.dialogs) c.Talk(c.Mira(), confessed ? c.dialogs->copIntBoth_confessedHerPast : c.dialogs->copIntBoth);
  }, false);
}

void Story_Cop::DoInterrogateBoth_ArrestBothImmediately() {
  CopTaskContext c(*this, "DoInterrogateBoth_ArrestBothImmediately");
  switch (c.Step()) {
    case 1:
      // After a warning the line is meant for Tomas. Without one it goes to whoever is closest in
      // sight, which can be null.
      if (Started(WarnTomasToStopStory)) c.Say(c.Tomas(), ActorLineID::arrestBothImmediately01);
      else c.Say(c.me ? c.me->closestActorInSight.get() : nullptr, ActorLineID::arrestBothImmediately02);
      c.Next();
      break;
    case 2:
      // Each arrest has its own step, so the second begins after the first is done. Someone
      // already cuffed is passed over: with Tomas cuffed and Mira free, step 2 cuffs her and step
      // 3 queues nothing.
      if (!c.Handcuffed(c.wifeBody)) c.Cuff(c.Mira());
      c.Next();
      break;
    case 3:
      if (!c.Handcuffed(c.tomasBody)) c.Cuff(c.Tomas());
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoInterrogateBothForced() {
  CopTaskContext c(*this, "DoInterrogateBothForced");
  StoryScriptFrame::OneStep(c.me, [&] { c.Talk(c.Mira(), c.dialogs ? c.dialogs->copDemandsWatch : nullptr); }, false);
}

void Story_Cop::DoInterrogateBoth_TortureTomas() {
  CopTaskContext c(*this, "DoInterrogateBoth_TortureTomas");
  switch (c.Step()) {
    case 1:
      c.GoTo(c.Tomas());
      c.Next();
      break;
    case 2:
      c.Choke(c.Tomas());
      // Mira's story gets one of two rules, depending on whether she has the watch at this moment:
      // to give it up, or to confess about it.
      if (c.wife) c.Grant(On(c.wife->wifeHasWatch) ? c.wife->tomasTorturedGiveWatch : c.wife->tomasTorturedConfessWatch);
      c.Next();
      break;
    default: break;
  }
}

void Story_Cop::DoInterrogateBoth_ReleaseBoth() {
  CopTaskContext c(*this, "DoInterrogateBoth_ReleaseBoth");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Queued first and without a condition, so the step has something to run even when neither of
    // them is cuffed.
    c.Wait(0.1f);
    if (c.Handcuffed(c.tomasBody)) c.Release(c.Tomas());
    if (c.Handcuffed(c.wifeBody)) c.Release(c.Mira());
  });
}

void Story_Cop::DoInterrogateMira() {
  CopTaskContext c(*this, "DoInterrogateMira");
  switch (c.Step()) {
    case 1:
      c.Door(P::Close, c.FrontDoor());
      c.SwitchOn(c.SwitchOf(c.me));
      c.Next();
      break;
    case 2:
      if (On(knowsTomasPassedOutWithoutCopInvolvement))
        c.Talk(c.Mira(), c.dialogs ? c.dialogs->askWhatHappenToTomas : nullptr);
      c.Next();
      break;
    case 3:
      // Tomas's breathing belongs to the early occasions only: a total of 3 still starts it, a
      // total of 4 does not. It is started before the talk is queued, so it is there while Mira is
      // questioned.
      if (c.TomasHidden() && c.player && c.player->sawMiraDie && c.player->sawMiraDie->total <= 3 && c.tomasBody) {
        c.tomasBody->StartActorEmotionalState(EmotionalState::Breathing, true, false);
        if (c.tomasBody->activeActorEmotionalState) {
          // These fields belong to the state just started, so they can be set only after the start
          // and only if a state is active.
          c.tomasBody->activeActorEmotionalState->parentKnowledge = c.player->hiddenInCloset;
          c.tomasBody->activeActorEmotionalState->parentKnowledgeStartState = true;
        }
      }
      c.Talk(c.Mira(), c.dialogs ? c.dialogs->copInterrogatesMira : nullptr);
      c.Next();
      break;
    case 4: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoInterrogateWifeGetWatch() {
  CopTaskContext c(*this, "DoInterrogateWifeGetWatch");
  StoryScriptFrame::OneStep(c.me, [&] {
    if (c.wife) c.Grant(c.wife->isAboutToBeMurdered);
    Obj_Properties_Class* vent = c.rooms ? c.rooms->objVent_Bathroom.get() : nullptr;
    c.Act(ActionID::UnlockContainerAction, c.Of(vent), c.Of(Knife(c)));
    // The vent's content is tested while the unlocking is still waiting in the queue. An empty
    // vent is therefore still unlocked, but no pick up follows.
    if (Obj_Properties_Class* watch = Watch(c); watch && vent && c.Carries(c.Of(vent), watch))
      c.Act(ActionID::PickUpObjectAction, c.Of(watch));
  });
}

void Story_Cop::DoInterrogateWifeDemandWatch() {
  CopTaskContext c(*this, "DoInterrogateWifeDemandWatch");
  StoryScriptFrame::OneStep(c.me, [&] {
    // If Mira is in her panic story, it is moved on to step 3 and her queue is emptied, so that
    // actions left from an earlier step do not hold it up. In any other story she is left alone.
    if (c.wife && StoryPlayerRules::Is(StoryPlayerRules::StoryOf(c.wifeBody), c.wife->PanicAtBeingMurderedStory)) {
      StoryScriptFrame::SetStep(c.wifeBody, 3);
      if (c.wife->playerInteractions) c.wife->playerInteractions->ClearActionQueue();
    }
    c.Seq(c.dialogs ? c.dialogs->interrogateWifeDemandWatchSequence01 : nullptr, c.Mira());
  });
}

void Story_Cop::DoWhereIsYourHusband() {
  CopTaskContext c(*this, "DoWhereIsYourHusband");
  switch (c.Step()) {
    case 1:
      c.Talk(c.Mira(), c.dialogs ? c.dialogs->askIfTomasIsHome_knowsSheIsInnocent : nullptr);
      c.Next();
      break;
    case 2:
      // Granted only when the talk is over, since it rests on what he asked her there.
      c.Grant(copKnowsTomasIsSomewhereHome);
      c.Complete();
      break;
    default: break;
  }
}

void Story_Cop::DoQuicklyArrestMira() {
  CopTaskContext c(*this, "DoQuicklyArrestMira");
  StoryScriptFrame::OneStep(c.me, [&] { c.Cuff(c.Mira()); });
}

void Story_Cop::DoReactToMiraInnocence() {
  CopTaskContext c(*this, "DoReactToMiraInnocence");
  StoryScriptFrame::OneStep(c.me, [&] {
    // He waits as long as Mira's own line lasts, so his answer does not cut into it. The time
    // therefore changes with the voice acting setting.
    c.Wait(LineSeconds(c, ActorLineID::wifeIsInnocent), c.Mira());
    c.Say(c.Mira(), ActorLineID::reactMiraInnocence);
  });
}

void Story_Cop::DoListenToMiraInnocence() {
  CopTaskContext c(*this, "DoListenToMiraInnocence");
  StoryScriptFrame::OneStep(c.me, [&] {
    // The music needs the three conditions together: he is compassionate, Mira understands his
    // motives and the player does not know them yet. The talk takes place regardless.
    if (Known(isCompassionate) && c.wife && On(c.wife->understandsCopMotivations) && c.player &&
        !Known(c.player->knowsCopMotivations))
      c.Sting(MusicStingEvent::World_CopInterrogatesBoth_Innocence);
    c.Talk(c.Mira(), c.dialogs ? c.dialogs->copIntBoth_knowsSheIsInnocent : nullptr);
  }, false);
}

void Story_Cop::DoBelieveMiraInnocence() {
  CopTaskContext c(*this, "DoBelieveMiraInnocence");
  StoryScriptFrame::OneStep(c.me, [&] { c.Talk(c.Mira(), c.dialogs ? c.dialogs->copIntBoth_knowsAboutCopAndFather : nullptr); },
                            false);
}

void Story_Cop::DoWaitForTomasToConfess() {
  CopTaskContext c(*this, "DoWaitForTomasToConfess");
  switch (c.Step()) {
    case 1:
      c.Grant(waitingForTomasToConfess);
      if (c.hub && c.hub->actorPlayerNavigation) c.hub->actorPlayerNavigation->CheckIfStopCurrentPlayerActions(true);
      c.Act(ActionID::LookAtTargetInteraction, c.Mira());
      c.Say(c.Tomas(), ActorLineID::waitTomasConfess);
      c.Next();
      break;
    case 2:
      // Added to Mira's content, so she turns to Tomas while the officer's sequence runs in his
      // own queue.
      if (ActorContent* her = c.wifeBody ? c.wifeBody->currentActorContent : nullptr; her && c.Tomas())
        ToolsActions::AddAction(*her, ActionID::LookAtTargetInteraction, c.Tomas());
      c.Seq(c.dialogs ? c.dialogs->waitForTomasToConfessSequence : nullptr, c.Tomas());
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoKnowsWatchLocation() {
  CopTaskContext c(*this, "DoKnowsWatchLocation");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Granted before the two cases part, so it also holds when Tomas has the watch on him and
    // nothing lies on the floor.
    c.Grant(foundWatchOnFloor);
    Obj_Properties_Class* watch = Watch(c);
    if (c.Carries(c.Tomas(), watch)) {
      c.Seq(c.dialogs ? c.dialogs->knowsWatchLocationSequence : nullptr, c.Tomas());
    } else {
      c.GoTo(c.Of(watch));
      c.Act(ActionID::PickUpObjectAction, c.Of(watch));
    }
  });
}

void Story_Cop::DoAskForWatch() {
  CopTaskContext c(*this, "DoAskForWatch");
  switch (c.Step()) {
    case 1: {
      c.Act(ActionID::StandUpInteraction);
      if (Known(waitingForTomasToCutHandcuffs)) c.Say(c.Tomas(), ActorLineID::askForWatch);
      // He asks for the watch only while his knife, revolver and phone are all still on him. If
      // just the phone is gone, kept is false: he plays neverTakeMyStuff, and waitingForWatch,
      // which also changes how DoSearchHouseBathroom proceeds, is not granted. Step 2 follows
      // either way.
      const bool kept = c.rooms && c.Carries(c.Self(), c.rooms->objKnifeCop.get()) &&
                        c.Carries(c.Self(), c.rooms->objRevolver.get()) && c.Carries(c.Self(), c.rooms->objPhoneCop.get());
      if (kept) {
        c.Talk(c.Tomas(), c.dialogs ? c.dialogs->askForTheWatch : nullptr);
        c.Grant(waitingForWatch);
      } else {
        c.Talk(c.Tomas(), c.dialogs ? c.dialogs->neverTakeMyStuff : nullptr);
      }
      c.Next();
      break;
    }
    case 2:
      c.Seq(c.dialogs ? c.dialogs->askForWatchSequence : nullptr, c.Tomas());
      c.Next();
      break;
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoWaitForTomasToLeaveLocation() {
  CopTaskContext c(*this, "DoWaitForTomasToLeaveLocation");
  StoryScriptFrame::OneStep(c.me, [&] {
    // Spoken on the second run alone, neither on the first nor from the third on; the sequence is
    // queued on each run.
    if (c.Runs() == 2) c.Say(c.Tomas(), ActorLineID::waitTomasToLeaveLocation);
    c.Seq(c.dialogs ? c.dialogs->waitTomasLeaveLocationSequence : nullptr, nullptr);
  });
}

void Story_Cop::DoPrepareRoomWithWife() {
  CopTaskContext c(*this, "DoPrepareRoomWithWife");
  Obj_Properties_Class* door = c.rooms ? c.rooms->doorBedroom.get() : nullptr;
  switch (c.Step()) {
    case 1:
      // Later runs skip the pause and the line and go on to the door.
      if (c.Runs() == 1) {
        c.Wait(1.0f, c.Tomas());
        c.Say(c.Tomas(), ActorLineID::prepareRoomWife);
      }
      c.Next();
      break;
    case 2: {
      c.Sting(MusicStingEvent::Player_CooperatesWithCop);
      Transform* entry = c.DoorTrigger(door, false);
      Transform* exit = c.DoorTrigger(door, true);
      // Distances are measured from her nav mesh pivot if she has one, else from her own
      // transform.
      const Transform* pivot = c.wifeBody && c.wifeBody->actorNavMeshPivotPosRef ? c.wifeBody->actorNavMeshPivotPosRef.get()
                                                                                 : c.Mira();
      // The trigger nearer to Mira is chosen, so that he is on her side when the door closes. The
      // entry is the default and wins a tie: with the exit 2 units away and the entry 3, the exit
      // is taken; at 3 and 3 it is the entry. A null entry gives way to the exit below.
      Transform* closest = entry;
      if (pivot && entry && exit &&
          engine::Vector3::Distance(exit->position(), pivot->position()) <
              engine::Vector3::Distance(entry->position(), pivot->position()))
        closest = exit;
      if (!closest) closest = exit;
      c.GoTo(closest);
      // Queued between the two walks: he must have reached her side before the door shuts, and he
      // goes up to her only afterwards.
      c.Door(P::Close, door);
      c.GoTo(c.Mira());
      c.Next();
      break;
    }
    case 3: c.Complete(); break;
    default: break;
  }
}

void Story_Cop::DoMakeWifeDeathAccidental() {
  CopTaskContext c(*this, "DoMakeWifeDeathAccidental");
  StoryScriptFrame::OneStep(c.me, [&] {
    // The revolver goes along with the reaction as its object, as the watch does in
    // DoInterrogateTomas_Cooperates; without rooms that object is null.
    c.ReactWith(c.rooms ? c.rooms->objRevolver.get() : nullptr, c.Mira(), A::Reaction_MakeWifeDeathAccidentalSet);
  });
}
