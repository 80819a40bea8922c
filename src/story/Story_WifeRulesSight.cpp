// The wife's per-frame property rules 23 to 46, in their fixed order: the
// doors she ran into, the watch and the present, whether she is busy, the
// radio's song, and what she sees or overhears the player do.
#include <algorithm>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "core/World_Interactions.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "audio/TimelineInfo.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_WifeRules.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using Loc = Manager::currentLocation;
using Parent = Obj_Properties_Class::PickUpParent;

namespace WifeRules {
namespace {

using Anim = PlayerActionAnims;

// True when the player's idle is ObservePickUpObject and its object is this very one, compared by
// the address of the transform, so a second object of the same kind does not count. A missing
// object or player gives false.
bool ObservedByPlayer(const Scene& s, const Obj_Properties_Class* object) {
  return object && s.playerActions && s.playerActions->currentPlayerIdle == PlayerActionIdles::ObservePickUpObject &&
         s.playerActions->currentPlayerIdleObject.get() == &object->transform();
}

// 25
void WatchFound(Scene& s) {
  Story_Wife& w = s.wife;
  // A fact that is missing or already on ends the rule, so once the watch is found none of the
  // costlier tests below run again.
  if (!w.foundTheWatchInTheWorld || On(w.foundTheWatchInTheWorld)) return;
  if (On(w.knowsCopIsHome) || s.CopRang() || s.CopEntered() || s.Stressed() || On(w.confessedHerPast)) return;
  const Obj_Properties_Class* watch = s.apartment ? s.apartment->objPocketWatch.get() : nullptr;
  if (!watch) return;
  // There are two ways to find it: her own line of sight, or the player holding it up in the room
  // she is in, which asks for no line of sight from her.
  const bool seen = s.Sees(watch) || (ObservedByPlayer(s, watch) && s.SameRoomAsPlayer());
  // A sighting held back by one of these stories is not stored. The whole test is made afresh next
  // frame, so she still finds the watch later if it is in view once the story no longer stands in
  // the way.
  if (seen && !s.IsAny(w.ReactToOpeningVentStory) && !Started(w.IgnoreVentOpeningStory) &&
      !s.IsAny(w.IdleMomentsCouchStory) && !Started(w.IdleMomentsCouchStory))
    Set(w.foundTheWatchInTheWorld);
}

// 26
void Busy(Scene& s) {
  Story_Wife& w = s.wife;
  const Story_Cop* c = s.cop;
  // Kept as a bare address for the comparison with the officer below, where the null test stops
  // "no blocker" from matching "no officer".
  const engine::Transform* blocker = s.actions ? s.actions->currentBlockActionsBlocker.get() : nullptr;
  const PlayerActions state = s.State();
  // Worked out from nothing each frame and written with Assign, so she stops being busy as soon as
  // no cause is left. A cause added elsewhere has to join this list, or the next run of the rule
  // overwrites it.
  const bool busy =
      On(w.foundTheWatchInTheWorld) || StoryPlayerRules::StateOf(s.story) == StoryState::Panic ||
      s.IsAny(w.MissingPresentTalkTomasStory, w.FoundPastItemStory, w.AskCopToWaitStory, w.GiveWatchToCopStory,
              w.WifeFinalDialogWithCopStory, w.GetInElevatorStory, w.LeaveHouseAfterCryStory,
              w.ReturnToApartmentStory, w.BelieveInRestartThunderStory, w.BelieveInRestartPresentStory,
              w.ForceTomasOutStory) ||
      (c && s.CopIsAny(c->IntroductionToTomasStory, c->IntroductionToMiraStory, c->InterrogateBothStory,
                       c->KillTomasStory)) ||
      (blocker && blocker == s.CopTransform()) || state == PlayerActions::IsBeingHandcuffed ||
      state == PlayerActions::IsBeingHandcuffReleased || state == PlayerActions::IsBeingLocked;
  Assign(s.body->isBusy, busy);
}

// 27: the radio's markers say where the song is.
void SpecialSong(Scene& s) {
  Story_Wife& w = s.wife;
  const Obj_Properties_Class* radio = s.apartment ? s.apartment->objRadio.get() : nullptr;
  // With the radio off or without timeline data, both song flags keep the value they had. It is
  // the end marker that lowers them.
  if (!radio || !radio->audioProperties.isPlaying || !radio->audioProperties.timelineInfo) return;
  const std::string marker = radio->audioProperties.timelineInfo->lastMarker.get();
  // Her flag and the world's are written in one place so that they agree; without a world only
  // hers changes.
  auto both = [&](bool value) {
    Assign(w.isSpecialSongPlaying, value);
    if (s.world) Assign(s.world->isSpecialSongPlaying, value);
  };
  // The last marker can stay the same for many frames, so her flag serves as the memory: the start
  // marker acts only while the flag is off, the end marker only while it is on.
  if (!On(w.isSpecialSongPlaying)) {
    if (marker != "timingSongStart") return;
    both(true);
    // Whether she notices the song is decided in the single frame that takes up the start marker.
    // If she is talking, stressed or busy just then, this playing is lost to her, since the flag
    // is already up on the next frame. isBusy is fresh here because Busy runs first.
    if (!s.InDialog() && !s.Blocked() && !s.Stressed() && !On(s.body->isBusy) && !On(w.proveRestartMode) &&
        !On(w.gaveUpDinner) && !On(w.knowsCopIsHome) && !s.CopRang() && !Started(w.PrepareToDanceWithTomasStory) &&
        !Started(w.GivePresentToTomasStory) && !s.IsAny(w.ReactToTomasUsingPhoneStory))
      Set(w.realizeSpecialSongPlaying);
  } else if (marker == "timingSongEnd") {
    both(false);
  }
}

// 29
void PlayerHurtsHimself(Scene& s) {
  Story_Wife& w = s.wife;
  // Both facts below need her to know that the player is home and to have him in sight. The
  // returns that follow rule out times when she is restrained herself or a story leaves no room
  // for a reaction.
  if (!s.KnowsPlayerIsHome() || !s.HasPlayerInSight() || !s.playerBody) return;
  if (On(s.body->isHandcuffed) || s.Blocked() || (s.actions && s.actions->currentLockParent)) return;
  if (s.IsAny(w.GoToSleepStory, w.AnswerDoorStory)) return;
  if (s.cop && s.CopIsAny(s.cop->IntroductionToMiraStory)) return;
  if (Started(w.LeaveTheHouseStory) || Started(w.LeaveTheHouseAfterCopStory)) return;
  if (s.State() == PlayerActions::IsBeingHandcuffed || s.State() == PlayerActions::IsBeingLocked) return;
  // Electrocution is read from the player's body alone. The stabbing below needs three things at
  // once: unconscious, in the KnifeAttack state and on one of the three self clips, so a player
  // who passes out for another reason does not set it.
  if (On(s.playerBody->isElectrocuted)) Set(w.seesTomasBeingElectrocuted);
  const Anim anim = s.PlayerAnim();
  if (On(s.playerBody->isUnconscious) && s.PlayerState() == PlayerActions::KnifeAttack &&
      (anim == Anim::KnifeAttack_Self_02 || anim == Anim::KnifeAttack_Self_03 || anim == Anim::KnifeAttack_Self_04))
    Set(w.seesTomasStabSelf);
}

// The clips are listed by name and everything else is false, so a new failed-attack clip has to be
// added here before PlayerDying takes notice of it.
bool FailedAttack(Anim anim) {
  switch (anim) {
    case Anim::KnifeAttackFail_01_Player:
    case Anim::KnifeAttackFail_02_Player:
    case Anim::KnifeAttackFail_03_Player:
    case Anim::KnifeAttackFail_04_Player:
    case Anim::KnifeAttackFail_05_Player:
    case Anim::KnifeAttackFail_06_Player:
    case Anim::KnifeAttackFail_07A_Player:
    case Anim::KnifeAttackFail_07B_Player: return true;
    default: return false;
  }
}

// 31
void PlayerDying(Scene& s) {
  Story_Wife& w = s.wife;
  // Sight is the one condition shared by all three causes. Unlike the rule for self-harm, this one
  // does not ask whether she knows that the player is home.
  if (!s.HasPlayerInSight()) return;
  const Story_Cop* c = s.cop;
  const bool failedAttack = s.PlayerState() == PlayerActions::KnifeAttack && FailedAttack(s.PlayerAnim());
  // Being in the SuffocateActor state stops counting once she knows about Viktor or the officer's
  // torture story has started. Without an officer, the second exception cannot apply.
  const bool suffocating = s.PlayerState() == PlayerActions::SuffocateActor && !On(w.knowsYouKilledViktor) &&
                           !(c && Started(c->TortureTomasStory));
  const bool killed = c && Started(c->KillTomasStory) &&
                      (Started(w.WatchTomasConfessStory) || Started(w.ReactToTomasGivingCopTheWatchStory));
  if (failedAttack || suffocating || killed) Set(w.seeTomasDying);
}

// 36: the calls she reacts to, and when.
bool CallWorthHearing(const Scene& s, const std::shared_ptr<actorDialog>& call) {
  const Dialog_Manager* d = s.hub ? s.hub->dialogManager.get() : nullptr;
  if (!d || !call) return false;
  // A dialogue matches by identity or by dialogName, so another instance with the same name is
  // recognised too. A named dialogue that is missing matches nothing.
  auto is = [&call](const std::shared_ptr<actorDialog>& named) {
    return named && (named == call || named->dialogName == call->dialogName);
  };
  const Story_Player* p = s.player;
  if (is(d->call911_AskForHelp) || is(d->call911_ExplainAboutDayRestart) || is(d->call911_MiraIsKiller) ||
      is(d->explainSituation_Arrest) || is(d->explainTomasIsKiller))
    return true;
  // This one depends on how far things have gone: the player must know about Nadia and the call's
  // active script group must have a total of at least 1. Without a player or an active group the
  // answer is no.
  if (is(d->startDialogCopWife))
    return p && On(p->knowsAboutNadia) && call->activeScriptGroup && call->activeScriptGroup->total >= 1;
  if (is(d->askIfSheCanHelp)) return p && On(p->canProveMiraInnocence);
  // The condition is turned round here: the call is worth hearing until the player knows about the
  // cancer, and a missing player counts as not knowing.
  if (is(d->explainCopMotivations)) return !(p && On(p->knowsAboutCancer));
  return false;
}

void OverheardCall(Scene& s) {
  Story_Wife& w = s.wife;
  const Player_Interactions* pa = s.playerActions;
  // The remembered dialogue doubles as a lock. While it is set, nothing else is examined, and it
  // is let go only when the player has no active phone call, so one call gives at most one
  // reaction.
  if (w.reactToTomasUsingPhoneDialog) {
    if (!pa || !pa->activePhonecallPhone) w.reactToTomasUsingPhoneDialog = nullptr;
    return;
  }
  if (!pa || !pa->activePhonecallPhone || s.PlayerState() != PlayerActions::InDialog || !pa->dialogInteractions)
    return;
  const Dialog_Interactions& call = *pa->dialogInteractions;
  if (!call.currentDialog || On(w.hearTomasUsingPhone) || On(w.knowsYouKilledViktor)) return;
  if (s.IsAny(w.ReactToTomasUsingPhoneStory, w.WaitForCopArrivalStory) || Started(w.LeaveTheHouseStory)) return;
  if (!s.SameRoomAsPlayer() || s.CopRang()) return;
  const DisplayDialogLine* shown = call.activeDisplayDialogLine.get();
  // It has to be one of the player's own lines that is on display; while the other end speaks, or
  // between lines, she overhears nothing and the test is repeated next frame.
  if (!shown || shown->parentActor != Manager::Actors::Player || !CallWorthHearing(s, call.currentDialog)) return;
  // The path is asked for last: it costs the most.
  const bool nearEnough =
      s.Room() == Loc::Bathroom || s.Room() == Loc::Bedroom ||
      ToolsActors::GetNavMeshPathDistanceBetweenPos(s.body->NavMeshPivotPosition(),
                                                    s.playerBody->NavMeshPivotPosition()) <=
          ToolsActors::maximumDistanceForDialog;
  // In the bathroom or bedroom, being in the same room is enough and no path is measured.
  // Elsewhere the walking path must be no longer than maximumDistanceForDialog.
  if (!nearEnough) return;
  Set(w.hearTomasUsingPhone);
  w.reactToTomasUsingPhoneDialog = call.currentDialog;
}

// 38
void HidingInCloset(Scene& s) {
  Story_Wife& w = s.wife;
  const std::shared_ptr<ActorProperty>& stay = w.seeTomasHideAndStayInCloset;
  const std::shared_ptr<ActorProperty>& coolDown = w.seeTomasHideAndStayInClosetCoolDown;
  const float dt = World_Interactions::worldDeltaTime;
  const bool hiding = s.KnowsPlayerIsHome() && s.player && On(s.player->hiddenInCloset) && s.Room() == Loc::Kitchen;
  // The knowledge comes at once, without the wait below, and even when stress or the officer keeps
  // the timer from running.
  if (hiding) Grant(s.hub, w.sawTomasHidingInCloset);
  const bool counting = hiding && !s.Stressed() && !On(w.proveRestartMode) && !On(w.knowsYouKilledViktor) &&
                        !On(w.knowsCopIsHome) && !s.CopRang() && !On(coolDown);
  if (stay) {
    if (counting) {
      // The stay must be unbroken: more than 8 seconds in a row raise the fact, and any frame that
      // does not count puts the total back to 0. Five seconds, a short break and five more seconds
      // therefore give nothing.
      stay->total += dt;
      if (stay->total > 8.0f) {
        stay->state = true;
        stay->total = 0.0f;
      }
    } else {
      stay->total = 0.0f;
    }
  }
  // The cool-down is not switched on in this rule, only run down. While it is on, the closet timer
  // is reset every frame, and after more than 30 seconds the cool-down resets itself so that
  // counting can begin again.
  if (!On(coolDown)) return;
  coolDown->total += dt;
  if (stay) stay->ResetValues();
  if (coolDown->total > 30.0f) coolDown->ResetValues();
}

// 40: the doorbell cuts into a restart talk; the player's line is said again after.
void DoorbellDuringRestartTalk(Scene& s) {
  Story_Wife& w = s.wife;
  const std::shared_ptr<ActorProperty>& talking = w.talkingWhileCopRangDoorbell;
  const Dialog_Manager* d = s.hub ? s.hub->dialogManager.get() : nullptr;
  if (!talking || !d || !s.CopRang() || !s.actions || !s.actions->currentConversation) return;
  const ActorConversation& conversation = *s.actions->currentConversation;
  // The player must be the first actor of the conversation; being somewhere further down the list
  // is not enough.
  if (conversation.dialogActors.empty() || conversation.dialogActors.front().get() != s.PlayerTransform()) return;
  const std::shared_ptr<actorDialog> dialog = Scene::DialogOf(&conversation);
  auto is = [&dialog](const std::shared_ptr<actorDialog>& named) {
    return dialog && named && (named == dialog || named->dialogName == dialog->dialogName);
  };
  if (!is(d->tellAboutDayRestart) && !is(d->proveRestart_Again) && !is(d->proveRestart_Null)) return;
  const Dialog_Interactions* runtime = conversation.currentDialogInteractions.get();
  const DisplayDialogLine* shown = runtime ? runtime->activeDisplayDialogLine.get() : nullptr;
  Dialog_Interactions* playerRuntime = s.playerActions ? s.playerActions->dialogInteractions.get() : nullptr;
  // total is used as a phase mark, not as time. At 0 the rule waits until the player's line is on
  // display or no line is; it then writes 1 and waits for the player's dialogue runtime to go
  // idle. Comparing floats exactly works because the rule writes just 0 and 1.
  if (talking->total == 0.0f) {
    if (!shown || shown->parentActor == Manager::Actors::Player) talking->total = 1.0f;
  } else if (talking->total == 1.0f && playerRuntime &&
             playerRuntime->currentState == Dialog_Interactions::DialogStates::Idle) {
    // One step back makes the interrupted line the next to be said: position 3 becomes 2. Position
    // 0 is left alone so that it cannot turn negative.
    if (playerRuntime->currentScript && playerRuntime->currentScript->scriptPosition > 0)
      playerRuntime->currentScript->scriptPosition -= 1;
    talking->total = 0.0f;
    talking->state = true;
  }
}

// 41
void CopInside(Scene& s) {
  Story_Wife& w = s.wife;
  const Story_Cop* c = s.cop;
  // The one case that lowers the fact. It returns at once, so the test below cannot raise it again
  // in the same frame.
  if (c && Started(w.ReasonWithCopStory) && Started(c->CatchMiraInCorridorStory)) return Clear(w.wifeSeesCopInsideApartment);
  if (!c || !On(w.knowsCopIsHome) || !s.copBody || !On(s.copBody->isInsideApartment)) return;
  const engine::Transform* player = s.PlayerTransform();
  const bool talkingWithPlayer =
      Scene::InConversationWith(s.actions, player) || Scene::InConversationWith(s.copActions, player);
  // Before the officer's introduction to her has started, his being inside is enough. While it is
  // in progress, she or he must also be in conversation with the player. Once it has started and
  // is no longer in progress, this rule adds nothing.
  if (!Started(c->IntroductionToMiraStory) || (s.CopInProgress(c->IntroductionToMiraStory) && talkingWithPlayer))
    Set(w.wifeSeesCopInsideApartment);
}

// 42
void Thirst(Scene& s) {
  Story_Wife& w = s.wife;
  const std::shared_ptr<ActorProperty>& thirsty = w.wantsToGetWater;
  if (!thirsty || On(w.heardCopRingDoorbell) || On(thirsty) || On(w.willStartDinner) || On(w.drankGlassOfWater) ||
      On(w.sawTomasPutPillsInMug) || s.CopRang() || s.CopEntered() || s.InDialog())
    return;
  // Leaving these three stories pauses the count but does not clear it. Reading for 25 seconds and
  // relaxing for another 15 later on add up to the 40 that make her thirsty.
  if (!s.IsAny(w.ReadInLivingRoomStory, w.RelaxInLivingRoomStory, w.ReadInBedroomStory)) return;
  thirsty->total += World_Interactions::worldDeltaTime;
  if (thirsty->total >= 40.0f) {
    thirsty->total = 0.0f;
    thirsty->state = true;
  }
}

// Any state other than Full counts, and a missing bowl does not, so an absent object cannot pass
// for an eaten dinner.
bool PlateNotFull(const Obj_Properties_Class* bowl) {
  return bowl && bowl->plateVariables.currentState != Obj_Properties_Class::plateStates::Full;
}

}  // namespace

// Her body must be present, as it is used without a test, while other actors may be missing. The
// order carries meaning: Busy reads what WatchFound wrote, and SpecialSong reads what Busy wrote.
// Facts written with Set stay up when their cause has passed; those written with Assign follow it
// in both directions.
void SightRules(Scene& s) {
  Story_Wife& w = s.wife;
  Player_Properties& body = *s.body;
  Apartment_Manager* apartment = s.apartment;
  const Player_Interactions* pa = s.playerActions;
  const Obj_Properties_Class* sitting = pa ? pa->currentSitObject.get() : nullptr;
  // 23: a locked door she walked into, then forgotten.
  if (const Obj_Properties_Class* door = body.hitLockedDoor.get()) {
    if (door->doorProperties.location == Loc::Bathroom) Set(w.hitBathroomLockedDoor);
    // Cleared for every door, not just the bathroom's, so that one bump is handled once and an old
    // one cannot raise the fact later.
    body.hitLockedDoor = nullptr;
  }
  // 24
  Assign(w.bedroomChairTaken, sitting && apartment && sitting == apartment->objChairBedroom.get());
  const Obj_Properties_Class* present = apartment ? apartment->objPresent.get() : nullptr;
  if ((present && present->baseDescription.objectID == ObjectID::BabyClothes && Scene::Carries(s.playerBody, present)) ||
      On(w.believesInRestartPresent))
    Set(w.tomasOpenedPresent);
  // 25 to 27
  WatchFound(s);
  Busy(s);
  SpecialSong(s);
  // 28
  if (!On(w.spokeWithTomas) && s.KnowsPlayerIsHome() &&
      (Scene::InConversationWith(s.actions, s.PlayerTransform()) || Started(w.TomasElectrocutedStory) ||
       Started(w.ReactToOpeningVentStory)))
    Set(w.spokeWithTomas);
  // 29 to 31
  PlayerHurtsHimself(s);
  if (s.playerBody && On(s.playerBody->isHandcuffed) && !On(body.isHandcuffed) && s.HasPlayerInSight() &&
      !On(w.knowsYouKilledViktor) && !s.IsAny(w.CryInBathroomStory))
    Set(w.seeTomasBeingHandcuffed);
  PlayerDying(s);
  // 32
  const bool cuffing = s.actions && s.actions->activeAction && s.actions->activeAction->actionName == ActionID::HandcuffAction;
  // She must be lying on the floor with the handcuff action over, so the fact does not come up
  // while the cuffs are still being put on.
  if (On(body.isHandcuffed) && !cuffing && body.currentPlayerState == PlayerStates::OnTheFloor &&
      !(s.cop && Started(s.cop->ReleaseBothStory)))
    Set(w.isBeingHandcuffed);
  // 33: the drug timer ran out, but not when she fell asleep in bed.
  if (body.isGettingDrugged->total == 0.0f && (!Started(w.GoToSleepStory) || s.Room() != Loc::Bedroom))
    Set(w.wifeIsDruggedOut);
  // 34
  if (w.objectWithPills) {
    if (s.HasPlayerInSight() && s.SameRoomAsPlayer() && !On(w.knowsCopIsHome) && !On(w.gaveUpDinner))
      Set(w.wifeSeesTomasPutPillsOnFood);
    // Dropped whether she saw it or not: she has this one frame to catch the player, and walking
    // in later does not count.
    w.objectWithPills = nullptr;
  }
  // 35
  const Obj_Properties_Class* vase = apartment ? apartment->objFlowerVase.get() : nullptr;
  if (!On(w.isScaredAboutPast) && !On(w.sadAboutPregnancy) && (!On(w.confessedHerPast) || On(w.knowsSheIsInnocent)) &&
      vase && vase->flowerVariables.plantState == Obj_Properties_Class::PlantState::Broken && s.Sees(vase))
    Set(w.seeBrokenFlower);
  // 36, 37
  OverheardCall(s);
  Story_Player* p = s.player;
  // The null test comes first because two missing pieces of knowledge would otherwise compare as
  // equal.
  if (p && On(p->isRestarting) && p->restartSelectedKnowledge && p->restartSelectedKnowledge == p->restartExitApartment &&
      s.HasPlayerInSight())
    Set(w.seeTomasLeaveApartment);
  // 38, 39
  HidingInCloset(s);
  if (s.playerBody && On(s.playerBody->isDruggedOut) && s.HasPlayerInSight() &&
      !(s.cop && s.CopIsAny(s.cop->IntroductionToMiraStory, s.cop->InterrogateBothStory)))
    Set(w.seeTomasPassOut);
  // 40 to 42
  DoorbellDuringRestartTalk(s);
  CopInside(s);
  Thirst(s);
  // 43
  if (On(w.hasSelectedGlassOfWater) && Started(w.GrabGlassWaterStory) &&
      !s.IsAny(w.GrabGlassWaterStory, w.DrinkGlassWaterStory, w.ReactToThunderStory))
    w.ResetSelectedGlassWater();
  // 44, 45
  const Obj_Properties_Class* bowlTomas = apartment ? apartment->objBowlTomas.get() : nullptr;
  const Obj_Properties_Class* bowlMira = apartment ? apartment->objBowlMira.get() : nullptr;
  if ((PlateNotFull(bowlTomas) && s.Sees(bowlTomas)) || (PlateNotFull(bowlMira) && s.Sees(bowlMira)))
    Grant(s.hub, w.sawEmptyDinnerPlate);
  // Once she knows of the emptied plate, that stands in for the eating idle, so the result below
  // can hold after the player has got up. It still drops when he leaves her sight.
  const bool eating = (pa && pa->currentPlayerIdle == PlayerActionIdles::Eating) || On(w.sawEmptyDinnerPlate);
  Assign(w.tomasStartsEatingDinnerAlone,
         eating && !On(w.knowsCopIsHome) && !On(w.believesInRestart) && !On(body.isGettingDrugged) &&
             !On(w.gaveUpDinner) && !s.IsAny(w.CallTomasForDinnerStory) && !Started(w.DinnerWithTomasStory) &&
             s.HasPlayerInSight());
  // 46
  Assign(w.tomasInsideToilet, s.PlayerRoom() == Loc::Bathroom);
}

}  // namespace WifeRules
