// The wife's per-frame property rules 1 to 21, in their fixed order (a later
// rule reads what an earlier one wrote): her own state, the front door, her
// waits, the lights, the dinner table and the welcome.
#include "story/Story_WifeRules.h"

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

using Loc = Manager::currentLocation;
using Door = Obj_Properties_Class::DoorState;
using Kind = Obj_Properties_Class::objectClassList;

namespace WifeRules {
namespace {

using Anim = PlayerActionAnims;

bool DoorIs(const Obj_Properties_Class* door, Door state) { return door && door->doorProperties.doorState == state; }

// A missing player or object is treated as very far away, so tests for being near fail and tests
// for being far pass.
float DistanceToPlayer(const Scene& s, const Obj_Properties_Class* object) {
  if (!s.playerBody || !object) return 1e9f;
  return engine::Vector3::Distance(s.playerBody->transform().position(), object->transform().position());
}

// 3: the officer stages her death; any other time these poses are let go.
void AccidentGuard(Scene& s) {
  // Acts only during a generic action. While the officer's own story is the staging one, her pose
  // is left alone.
  if (!s.actions || s.State() != PlayerActions::GenericAction) return;
  if (s.cop && Is(s.copStory, s.cop->MakeWifeDeathAccidentalStory)) return;
  const Anim anim = s.Anim();
  // Each pose needs its own cause to stay. Handcuffed, she needs damage of at least 3, so 2
  // cancels it and 3 keeps it; the other three poses need her to have been shot.
  bool cancel = false;
  if (anim == Anim::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife)
    cancel = s.body && s.body->damage < 3.0f;
  else if (anim == Anim::Reaction_MakeWifeDeathAccidental_BedLeft_Wife ||
           anim == Anim::Reaction_MakeWifeDeathAccidental_BedRight_Wife ||
           anim == Anim::Reaction_MakeWifeDeathAccidental_PassedOut_Wife)
    cancel = !On(s.wife.isShot);
  if (cancel) s.actions->CancelActiveAction();
}

// 4
void Patience(Scene& s) {
  Story_Wife& w = s.wife;
  // Once she is tired of waiting, the countdown stops for good here, as nothing in this rule
  // clears the fact.
  if (!w.tiredOfWaitingForCopArrival || On(w.tiredOfWaitingForCopArrival)) return;
  if (!s.IsAny(w.WaitForCopArrivalStory) || !s.cop || !On(s.cop->copReturnedHome)) return;
  if (Story_World::worldTime <= 272.0f) return;
  // Time is taken off only on passes where every condition above holds, so an interrupted wait
  // resumes with what was left. The fact is set on the pass that brings the total to zero or
  // below.
  w.tiredOfWaitingForCopArrival->total -= World_Interactions::worldDeltaTime;
  if (w.tiredOfWaitingForCopArrival->total <= 0.0f) Set(w.tiredOfWaitingForCopArrival);
}

// 9
void FrontDoorBeforeCop(Scene& s) {
  Story_Wife& w = s.wife;
  const std::shared_ptr<ActorProperty>& open = w.frontDoorOpenBeforeCop;
  if (!open) return;
  const Obj_Properties_Class* door = s.apartment ? s.apartment->doorFront.get() : nullptr;
  // Any of these reasons clears the fact at once and ends the rule for this pass. The last one is
  // a cap: with a total of 3 or more, the open door no longer counts.
  const bool stop = On(w.proveRestartMode) || On(w.tomasConfessedToWife) || On(w.isScaredAboutPast) ||
                    On(w.believesInRestart) || On(w.confessedHerPast) || s.CopRang() || s.CopEntered() ||
                    On(w.knowsCopIsHome) || s.Stressed() || Started(w.LeaveTheHouseStory) ||
                    s.IsAny(w.WelcomeTomasStory, w.LookForTomasStory) || s.InDialog() || s.Blocked() ||
                    open->total >= 3.0f;
  if (stop) return Clear(open);
  // She must see the open door. If she knows he is home, he must also be more than 2 units away:
  // at 2.5 the door is noted, at 1.5 it is not.
  if (DoorIs(door, Door::Open) && s.Sees(door) && (!s.KnowsPlayerIsHome() || DistanceToPlayer(s, door) > 2.0f))
    Set(open);
  // Sight is needed only to raise the fact. After that it lasts while she looks away, until the
  // door is closed or he is near it.
  if (!On(open)) return;
  // A closed door does not clear the fact while she is in CloseFrontDoorStory, so closing it does
  // not remove the fact in the middle of that story.
  if (DoorIs(door, Door::Closed) && !s.IsAny(w.CloseFrontDoorStory))
    Clear(open);
  else if (s.KnowsPlayerIsHome() && DistanceToPlayer(s, door) <= 2.0f)
    Clear(open);
}

// 10: the object she waits for is free once a place at it is.
bool FreeForHer(const Scene& s, engine::Transform* waited) {
  if (!waited->gameObject().CompareTag("Object")) return false;
  Obj_Properties_Class* object = waited->gameObject().GetComponent<Obj_Properties_Class>();
  if (!object || !s.body) return false;
  engine::Transform* her = &s.body->transform();
  // These cases must match the kinds accepted by WaitedKind. A kind accepted there but missing
  // here would reach the default, never count as free, and keep her waiting for as long as it is
  // her wait object.
  switch (object->objectClass) {
    case Kind::Container:
    case Kind::Static:
    case Kind::DropSurface:
      // An object without pivots has no place for her and is never free, so the list is checked
      // before a pivot is looked for.
      return !object->basicProperties.staticPivotList.empty() &&
             ToolsObject::GetObjectClosestAvailableStaticGoToPivot(her, object);
    case Kind::Sit: return object->GetClosestAvailableSitPivotProperties(her) != nullptr;
    default: return false;
  }
}

// Separates objects with places to use from everything else she may be waiting for. Only these
// kinds are put to FreeForHer.
bool WaitedKind(const engine::Transform* waited) {
  if (!waited->gameObject().CompareTag("Object")) return false;
  const Obj_Properties_Class* object = waited->gameObject().GetComponent<Obj_Properties_Class>();
  if (!object) return false;
  const Kind kind = object->objectClass;
  return kind == Kind::Container || kind == Kind::Static || kind == Kind::DropSurface || kind == Kind::Sit;
}

// Decides anew on each pass whether the wait goes on. Setting objectIsBusy keeps the wait object;
// ending the wait drops both together, so the fact does not outlive its cause.
void WaitForObject(Scene& s) {
  Story_Wife& w = s.wife;
  engine::Transform* waited = w.currrentWaitObject.get();
  if (!waited) return Clear(w.objectIsBusy);
  auto endWait = [&w] {
    w.currrentWaitObject = nullptr;
    Clear(w.objectIsBusy);
  };
  if (WaitedKind(waited)) {
    if (FreeForHer(s, waited)) return endWait();
    return Set(w.objectIsBusy);
  }
  if (waited == s.PlayerTransform()) {
    Story_Player* p = s.player;
    // playerBody is not null here: PlayerTransform() gives null without it, and waited has already
    // been found non-null.
    const bool busy = On(s.playerBody->isBusy) || (p && (On(p->onThePhone) || On(p->isSleeping))) ||
                      (p && (Is(s.playerStory, p->FallAsleepStory) || Is(s.playerStory, p->WakeUpStory) ||
                             Is(s.playerStory, p->WaitForCopStory)));
    if (busy) return Set(w.objectIsBusy);
  }
  // Reached when the player is free, and also for any other target, such as another actor or an
  // object of a different kind. Those never hold her up.
  endWait();
}

// 11
void ActorInPath(Scene& s) {
  Story_Wife& w = s.wife;
  const engine::Transform* blocking = s.body ? s.body->actorBlockingPath.get() : nullptr;
  // The blocker counts only while it is within 0.5 units of the position recorded with it. Once it
  // has moved further off, or there is no blocker, the wait is reset.
  if (blocking && engine::Vector3::Distance(blocking->position(), s.body->actorBlockingPathPosition) < 0.5f)
    Set(w.waitingForActorInPath);
  else
    w.ResetWaitForActorInPath();
}

// 12
void BusyDoor(Scene& s) {
  Story_Wife& w = s.wife;
  engine::Transform* trigger = w.currentBusyDoorTrigger.get();
  if (!trigger) return Clear(w.waitingForBusyDoor);
  const Obj_Properties_Class* door = w.currentBusyDoorProperties.get();
  const engine::Transform* user = door ? door->doorProperties.currentDoorUser.get() : nullptr;
  // Looks for an actor standing at the trigger she wants. Together with the door's current user
  // this covers both someone in the way and someone using the door.
  const engine::Transform* standing =
      s.hub && s.body ? ToolsActors::FindActorsAtSelectedPos(&s.body->transform(), s.hub->allActiveSceneActors,
                                                             trigger->position())
                      : nullptr;
  if (!standing && !user) return w.ResetReactToBusyDoorTask();
  const Obj_Properties_Class* front = s.apartment ? s.apartment->doorFront.get() : nullptr;
  const engine::Transform* player = s.PlayerTransform();
  const bool playerThere = player && (standing == player || user == player);
  // Special case while she answers the front door: the player is at the open door, so she stops
  // waiting for it. The test looks at the player's place, not the officer's.
  if (s.InProgress(w.AnswerDoorStory) && front && trigger == front->doorProperties.triggerEntry.get() &&
      playerThere && DoorIs(front, Door::Open)) {
    w.ResetReactToBusyDoorTask();
    Set(w.wifeSeesCopInsideApartment);
    return;
  }
  Set(w.waitingForBusyDoor);
}

// 13, 14
void Reading(Scene& s) {
  Story_Wife& w = s.wife;
  const Obj_Properties_Class* living = s.apartment ? s.apartment->switchLivingRoom.get() : nullptr;
  const Obj_Properties_Class* bedroom = s.apartment ? s.apartment->switchBedroom.get() : nullptr;
  const engine::Transform* player = s.PlayerTransform();
  // The light must be off and the player must have been the last to use the switch, so a light put
  // out by someone else is not held against him.
  auto stopped = [player](const Obj_Properties_Class* light) {
    return light && player && light->switchProperties.lastSwitchUser.get() == player &&
           !light->switchProperties.switchActive;
  };
  // Raising the state first makes this count once for each time the light goes out: a lamp left
  // dark for 100 passes adds 1, not 100.
  auto count = [](const std::shared_ptr<ActorProperty>& stop) {
    if (!stop || stop->state) return;
    stop->state = true;
    stop->total += 1.0f;
  };
  if (s.actions && s.actions->currentPlayerIdle == PlayerActionIdles::Reading) {
    if (s.IsAny(w.ReadInLivingRoomStory) && stopped(living)) count(w.playerStopWifeReadingLivingRoom);
    if (s.IsAny(w.ReadInBedroomStory) && stopped(bedroom)) count(w.playerStopWifeReadingBedroom);
  }
  const bool livingOn = living && living->switchProperties.switchActive;
  const bool bedroomOn = bedroom && bedroom->switchProperties.switchActive;
  Assign(w.livingRoomLightIsOn, livingOn);
  Assign(w.bedroomLightIsOn, bedroomOn);
  // Light back on re-arms the counter, so the next time he switches it off while she reads is
  // counted again.
  if (livingOn) Clear(w.playerStopWifeReadingLivingRoom);
  if (bedroomOn) Clear(w.playerStopWifeReadingBedroom);
}

// 15
void DinnerSeats(Scene& s) {
  Story_Wife& w = s.wife;
  const Obj_Properties_Class* seat = w.dinnerObjectsManagement.objDinnerSeat.get();
  const Obj_Properties_Class* sitting = s.playerActions ? s.playerActions->currentSitObject.get() : nullptr;
  // The test for a seat matters: with no seat assigned and the player standing, both pointers are
  // null and would otherwise compare equal.
  Assign(w.tomasUsesMiraSeat, seat && sitting == seat);
  if (!sitting || sitting->sitProperties.type != Obj_Properties_Class::SitType::Table) {
    Clear(w.tomasSittingDownAtDinnerTable);
    return;
  }
  Set(w.tomasSittingDownAtDinnerTable);
  // Assigns the places once, since an existing seat ends the rule. It also waits until rule 13 of
  // the knowledge pass finds nothing missing.
  if (!Started(w.CallTomasForDinnerStory) || seat || On(w.missingDinnerItems) || !s.apartment) return;
  Obj_Properties_Class* hers = s.apartment->objChairMira.get();
  // Only the first pivot of her chair is looked at. If somebody is on it, she takes the other
  // chair.
  const bool hersTaken = hers && !hers->sitProperties.sitPivotList.empty() &&
                         hers->sitProperties.sitPivotList.front().currentUser;
  w.AssignWifeDinnerItems(hersTaken ? s.apartment->objChairTomas.get() : hers);
}

// 17
void CancelDinner(Scene& s) {
  Story_Wife& w = s.wife;
  if (On(w.proveRestartMode) || s.InDialog()) return;
  // Runs before HavingDinner, so isHavingDinner still has the value left by the previous pass. A
  // complaint about the items counts as under way only until she has called him to the table.
  const bool underWay = s.InProgress(w.PrepareDinnerStory) || s.InProgress(w.CallTomasForDinnerStory) ||
                        On(w.isHavingDinner) ||
                        (On(w.complainedAboutDinnerItems) && !Started(w.CallTomasForDinnerStory));
  if (underWay && (On(w.isScaredAboutPast) || On(w.sadAboutPregnancy) || On(w.knowsTomasTookPresent) ||
                   On(w.complainedAboutPills) || On(w.sawTomasElectrocuted)))
    Set(w.wifeDecidesToCancelDinner);
}

// 18: her items are hers while she eats.
void HavingDinner(Scene& s) {
  Story_Wife& w = s.wife;
  // Covers the items listed at the moment of the change. One added to the list during the meal is
  // not locked by this rule.
  auto lock = [&w](bool locked) {
    for (const auto& item : w.dinnerObjectsManagement.currentDinnerItems)
      if (item) item->pickUpProperties.pickUpImpossibleForPlayer = locked;
  };
  // Giving up dinner ends the meal here even if its story is still in progress, and that hands the
  // items back to the player.
  if (s.InProgress(w.DinnerWithTomasStory) && !On(w.gaveUpDinner)) {
    if (!On(w.isHavingDinner)) {
      Set(w.isHavingDinner);
      lock(true);
    }
  } else if (On(w.isHavingDinner)) {
    Clear(w.isHavingDinner);
    lock(false);
  }
}

// 20, 21
void PlayerAtHome(Scene& s) {
  Story_Wife& w = s.wife;
  // Sharing a room is enough for the player, even behind her back. The officer, further down, must
  // actually be seen.
  const bool inSight = s.SeesActor(s.PlayerTransform()) || s.SameRoomAsPlayer();
  Assign(w.wifeHasTomasInSight, inSight);
  if (inSight) Grant(s.hub, w.wifeKnowsTomasIsHome);
  if (s.SeesActor(s.CopTransform())) Grant(s.hub, w.knowsCopIsHome);

  // Reads the fact that may have just been granted above, so a first sighting can lead to the
  // welcome in the same pass.
  if (!s.KnowsPlayerIsHome()) return;
  const bool noWelcome =
      On(w.knowsCopIsHome) || On(w.proveRestartMode) || On(w.knowsYouKilledViktor) || On(w.believesInRestart) ||
      On(w.gaveUpDinner) || On(w.wifeHasWatch) ||
      s.IsAny(w.LookForTomasStory, w.MissingPresentWorldStory, w.MissingPresentTalkTomasStory,
              w.PrepareToDanceWithTomasStory, w.DanceWithTomasStory, w.GiveUpDancingStory, w.LeaveTheHouseStory,
              w.GetInElevatorStory, w.AnswerDoorStory, w.ReactToDoorbellStory, w.ReactToCopInsideStory,
              w.ReactToCopOutsideStory, w.ReactToActorInPathStory);
  if (noWelcome) {
    // A reason against the welcome withdraws the wish. With no such reason but the player out of
    // sight, the wish keeps its last value.
    Clear(w.wantsToWelcomeTomas);
  } else if (s.HasPlayerInSight()) {
    Set(w.wantsToWelcomeTomas);
    // Rule 19 may have raised the suspicion earlier in this same pass; running after it lets the
    // sighting settle the matter.
    Clear(w.suspectsTomasIsHome);
  }
}

}  // namespace

// Uses her body without testing it, so the caller must have checked it first, as
// ActorPropertyManager does.
void HouseRules(Scene& s) {
  Story_Wife& w = s.wife;
  Player_Properties& body = *s.body;
  // 1
  if (On(body.isUnconscious)) Set(w.wifeIsUnconscious);
  // Waits until she is idle again, so the fact is not raised while another action is still active.
  if (On(body.isElectrocuted) && s.State() == PlayerActions::Idle) Set(w.wasElectrocuted);
  // 2
  if (s.cop && On(s.cop->copHasLeftApartment) && On(body.isInsideApartment) &&
      !Started(w.LeaveTheHouseAfterCopStory) && !Started(w.WatchTomasConfessStory))
    Set(w.startConclusionWithTomas);
  // 3, 4
  AccidentGuard(s);
  Patience(s);
  // 5
  if (!s.InDialog() && !On(w.lookedForPresent) &&
      (On(w.toldTomasAboutPregnancy) || On(w.mentionedBabyClothes) || On(w.knowsTomasTookPresent)))
    Set(w.tomasMentionedPregnancyBefore);
  // 6, 7
  Assign(w.isStressedInCouch, On(w.knowsSheIsInnocent) || On(w.believesInRestart) ||
                                  On(w.forceTomasOutOfApartment) || On(w.tomasConfessedToWife));
  // Must come before rules 9, 17 and 21, which all read it. Knowing that the officer is home
  // switches it off even while one of the two stories runs.
  Assign(w.proveRestartMode,
         !On(w.knowsCopIsHome) && s.IsAny(w.WaitingForRestartProofStory, w.WaitForThunderStory));
  // 8
  const Obj_Properties_Class* front = s.apartment ? s.apartment->doorFront.get() : nullptr;
  // An open door is not enough; she has to see it during her reaction to the doorbell.
  if (s.IsAny(w.ReactToDoorbellStory) && DoorIs(front, Door::Open) && s.Sees(front)) Set(w.frontDoorOpenAfterCop);
  // 9 to 15
  FrontDoorBeforeCop(s);
  WaitForObject(s);
  ActorInPath(s);
  BusyDoor(s);
  Reading(s);
  DinnerSeats(s);
  // 16, 17, 18
  if (On(w.willStartDinner) && !s.InDialog()) Set(w.tomasAskedForDinner);
  CancelDinner(s);
  HavingDinner(s);
  // 19
  const Obj_Properties_Class* radio = s.apartment ? s.apartment->objRadio.get() : nullptr;
  // The remembered vent is the one left from the previous pass, since rule 22 runs only after
  // these rules. A playing radio arouses the same suspicion.
  if (!Started(w.WelcomeTomasStory) &&
      (On(w.tomasSaidHeIsHome) || (radio && radio->audioProperties.isPlaying) || w.currentVentBeingOpen))
    Set(w.suspectsTomasIsHome);
  // 20, 21
  PlayerAtHome(s);
}

}  // namespace WifeRules

// Runs one pass of her property rules. The vent rule comes between the two groups, so its facts
// are fresh when SightRules runs. With no body, none of it happens.
void Story_Wife::ActorPropertyManager() {
  WifeRules::Scene s(*this);
  if (!s.body) return;
  WifeRules::HouseRules(s);
  // 22
  VentBeingOpenByPlayerManager();
  WifeRules::SightRules(s);
}
