// The wife's knowledge rules, in their fixed order, the vent she hears the
// player open, and her reaction to the far thunder.
#include <algorithm>

#include "actions/Player_Interactions.h"
#include "audio/Music_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_WifeRules.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using Loc = Manager::currentLocation;
using Door = Obj_Properties_Class::DoorState;
using Parent = Obj_Properties_Class::PickUpParent;
using namespace WifeRules;

namespace {

// A missing door counts as shut, so Hears never lets sound pass through a door that is not there.
bool DoorOpen(const Obj_Properties_Class* door) {
  return door && door->doorProperties.doorState == Door::Open;
}

// The locked container the player is unlocking now, or none.
Obj_Properties_Class* BeingUnlocked(const Scene& s) {
  // Gives null again as soon as the container is unlocked, because isLocked is tested last. The
  // caller therefore has to remember the vent itself if it wants to know how the unlocking ended.
  if (s.PlayerState() != PlayerActions::UnlockContainer || !s.playerActions || !s.playerActions->activeAction)
    return nullptr;
  engine::Transform* target = s.playerActions->activeAction->selectedObject.get();
  Obj_Properties_Class* container = target ? target->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  return container && container->containerProperties.isLocked ? container : nullptr;
}

// Which vent she can hear from where she is.
bool Hears(const Scene& s, const Obj_Properties_Class* vent) {
  // Matches the container against the apartment's three vents, so an ordinary locked cupboard
  // falls through to false. For example, from the kitchen with the bathroom door shut she hears
  // the entry vent but not the bathroom one; opening that door adds the bathroom vent.
  const Apartment_Manager* a = s.apartment;
  if (!a || !vent) return false;
  const Loc room = s.Room();
  const bool bathroomOpen = DoorOpen(a->doorBathroom.get());
  const bool bedroomOpen = DoorOpen(a->doorBedroom.get());
  if (vent == a->objVent_Bathroom.get())
    return room == Loc::Bathroom || ((room == Loc::Kitchen || room == Loc::Closet) && bathroomOpen);
  if (vent == a->objVent_Entry.get())
    return room == Loc::Kitchen || room == Loc::Closet || (room == Loc::Bathroom && bathroomOpen) ||
           (room == Loc::Bedroom && bedroomOpen);
  // From outside the bedroom an open door is not enough here: she must also have the player in
  // sight.
  if (vent == a->objVent_Bedroom.get())
    return room == Loc::Bedroom || (bedroomOpen && s.SeesActor(s.PlayerTransform()));
  return false;
}

void Sting(const Scene& s) {
  if (s.hub && s.hub->musicInteractions) s.hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::Wife_Stressed);
}

// Equal names count as the same dialog even when the two pointers differ. A null on either side is
// never a match, so two missing dialogs are not equal.
bool SameDialog(const std::shared_ptr<actorDialog>& a, const std::shared_ptr<actorDialog>& b) {
  return a && b && (a == b || a->dialogName == b->dialogName);
}

}  // namespace

void Story_Wife::VentBeingOpenByPlayerManager() {
  Scene s(*this);
  if (!s.body) return;
  // Only an empty slot is filled, so the first vent she hears is kept while the player works on it
  // and after it is unlocked, when BeingUnlocked no longer returns it.
  if (!currentVentBeingOpen && !On(confessedHerPast) && !s.Stressed()) {
    Obj_Properties_Class* container = BeingUnlocked(s);
    if (container && Hears(s, container)) currentVentBeingOpen = container;
  }
  Obj_Properties_Class* vent = currentVentBeingOpen.get();
  // With no vent, or once one of these stories has begun or the officer has rung, the three vent
  // facts are cleared on every pass. The vent itself is forgotten only for IgnoreVentOpeningStory;
  // in the other cases it stays remembered, and rules 4 and 19 still see it.
  if (!vent || Started(IgnoreVentOpeningStory) || Started(ReturnToApartmentStory) || Started(LeaveTheHouseStory) ||
      s.CopRang()) {
    Clear(hearVentBeingOpen);
    Clear(ventIsUnlocked);
    Clear(tomasStoppedUsingVent);
    if (Started(IgnoreVentOpeningStory)) currentVentBeingOpen = nullptr;
    return;
  }
  Set(hearVentBeingOpen);
  // Only the hearing fact is held back during the search. The code below still records how the
  // unlocking ended.
  if (s.InProgress(LookForTomasStory)) Clear(hearVentBeingOpen);
  const Obj_Properties_Class* unlocking = BeingUnlocked(s);
  // No verdict is reached while he is still at a locked grid. After that the lock decides: still
  // locked means he gave up, unlocked means he got through. Neither branch clears the other's
  // fact, so both can be set if he stops and later returns to finish.
  if (unlocking && unlocking->baseDescription.objectID == ObjectID::VentilationGrid) return;
  if (vent->containerProperties.isLocked)
    Set(tomasStoppedUsingVent);
  else
    Set(ventIsUnlocked);
}

// The order carries meaning: rule 3 settles isScaredAboutPast before rule 11 reads it, and rule 6
// settles isConfessingToTomas before rule 7 does. Facts written with Assign follow the world both
// ways, while those written with Grant are only ever raised here.
void Story_Wife::ActorKnowledgeManager() {
  Scene s(*this);
  if (!s.body) return;
  Player_Properties& body = *s.body;
  Apartment_Manager* apartment = s.apartment;
  // 1
  const bool panic = StoryPlayerRules::StateOf(s.story) == StoryState::Panic;
  // Written afresh on each pass. While TomasElectrocutedStory runs she is not stressed, even in
  // panic, until tomasUpFromElectrocution is on.
  Assign(body.isStressed, (panic || s.IsAny(ReactToDoorbellStory, AnswerDoorStory)) &&
                              !(s.IsAny(TomasElectrocutedStory) && !On(tomasUpFromElectrocution)));
  // 2
  if (s.IsAny(WaitingToMakeLoveStory) && body.currentPlayerState == PlayerStates::Standing && On(waitingForTomasInBed)) {
    Grant(s.hub, tomasRefusedLove);
    Set(gotUpWhileWaitingToMakeLove);
  }
  // 3
  if (On(knowsSheIsInnocent)) {
    // Innocence must exclude the other branch. The four causes there are not cleared here, so if
    // both ran, the fear would be granted again straight after being cleared.
    Clear(isScaredAboutPast);
    Clear(isConfessingHerPast);
  } else {
    if (On(knowsSheIsAccusedOfMurder) || On(tomasMentionedHerPast) || On(confrontedAboutHerPast) ||
        On(confessedHerPast))
      Grant(s.hub, isScaredAboutPast);
    if (On(confessedHerPast)) Set(isConfessingHerPast);
  }
  // 4
  const Obj_Properties_Class* vent = currentVentBeingOpen.get();
  // Uses the remembered vent and the state of its lock, with no sight test. For the bathroom vent,
  // being within earshot when the unlocking began is enough.
  if (vent && apartment && vent == apartment->objVent_Bathroom.get() && !vent->containerProperties.isLocked)
    Grant(s.hub, sawTomasOpenBathroomVent);
  // 5
  const Obj_Properties_Class* watch = apartment ? apartment->objPocketWatch.get() : nullptr;
  Assign(wifeHasWatch, Scene::Carries(&body, watch));
  Assign(wifeHasPresent, Scene::Carries(&body, apartment ? apartment->objPresent.get() : nullptr));
  // Granted rather than assigned, so putting the clipping down later does not take the fact back,
  // unlike the watch and the present.
  if (Scene::Carries(&body, apartment ? apartment->objPaperClipping.get() : nullptr)) Grant(s.hub, wifeHasPolaroid);
  // A missing watch is treated as removed from the world. Lying on the floor, on a surface or in a
  // container counts as in the world; being held does not.
  const Parent where = watch ? watch->pickUpProperties.currentParentType : Parent::RemovedFromWorld;
  Assign(worldHasWatch, watch && (where == Parent::Floor || where == Parent::DropSurface || where == Parent::Container));
  Assign(playerHasWatch, Scene::Carries(s.playerBody, watch));
  // 6
  const Dialog_Manager* dialogs = s.hub ? s.hub->dialogManager.get() : nullptr;
  // A running conversation takes precedence over her own dialog component, which is asked only
  // when there is no conversation.
  const std::shared_ptr<actorDialog> talking =
      s.actions && s.actions->currentConversation ? Scene::DialogOf(s.actions->currentConversation.get())
      : s.actions && s.actions->dialogInteractions ? s.actions->dialogInteractions->currentDialog
                                                   : nullptr;
  Assign(isConfessingToTomas, s.InDialog() && dialogs && SameDialog(talking, dialogs->miraLongConfession));
  // 7
  if (s.CopRang() && !On(knowsCopIsHome) && !s.InProgress(LeaveBathroomForCopStory) && !On(isConfessingToTomas) &&
      !s.Stressed()) {
    Set(heardCopRingDoorbell);
    // s.cop needs no null test, since CopRang() is false without an officer. Believing in the
    // restart is reason enough to refuse; being accused of murder is one only until she knows she
    // is innocent.
    if (On(heardAboutCop) && !On(s.cop->copSaidHello) && !On(knowsYouKilledViktor) &&
        (On(believesInRestart) || (On(knowsSheIsAccusedOfMurder) && !On(knowsSheIsInnocent))))
      Grant(s.hub, wontAnswerDoor);
  }
  // 8
  const Obj_Properties_Class* present = apartment ? apartment->objPresent.get() : nullptr;
  const Obj_Properties_Class* drawer = apartment ? apartment->objDrawer.get() : nullptr;
  // The drawer is the one place where the present raises no question. Elsewhere she must share the
  // player's room and either see it or have him holding it up to look at, which counts without a
  // line of sight.
  if (present && !On(knowsCopIsHome) && !s.IsAny(GetPresentStory) &&
      !(drawer && present->pickUpProperties.objParentContainer.get() == &drawer->transform()) &&
      !Started(GivePresentToTomasStory) && !On(mentionedBabyClothes) && !On(knowsTomasTookPresent) &&
      !On(believesInRestartPresent) && !On(foundTheWatchInTheWorld) && s.SameRoomAsPlayer()) {
    const bool inHisHand = s.playerActions &&
                           s.playerActions->currentPlayerIdle == PlayerActionIdles::ObservePickUpObject &&
                           present->pickUpProperties.currentParentType == Parent::ActorHand;
    if (s.Sees(present) || inHisHand) Set(seePresentOutsideDrawer);
  }
  // 9
  if (On(body.isDead)) Grant(s.hub, miraIsDead);
  if (On(believesInRestartPresent) || On(believesInRestartWeather) || On(believesInRestartWatch))
    Grant(s.hub, believesInRestartOnce);
  // 10
  if (!On(miraStressedOut) &&
      (On(heardAboutCop) || On(heardAboutDayRestart) || On(tomasMentionedHerPast) || On(knowsSheIsAccusedOfMurder))) {
    // The grant below closes this rule's own guard, so the sting plays once instead of on every
    // pass.
    Sting(s);
    Grant(s.hub, miraStressedOut);
  }
  // 11
  if (!On(gaveUpDinner) &&
      (On(complainedAboutDinner) || On(complainedAboutPills) || On(complainedAboutWaiting) ||
       On(complainedAboutPresent) || On(complainedAboutChair) || On(complainedAboutDinnerItemsAgain) ||
       On(isScaredAboutPast) || On(sadAboutPregnancy) || On(tomasRefusedDancing) || On(knowsTomasTookPresent) ||
       On(sawTomasElectrocuted) || On(tomasConfessedToWife))) {
    // Fear of her past reaches this rule through rule 3. A mention of her past can therefore set
    // off both this rule and rule 10, each with its own sting.
    Sting(s);
    Grant(s.hub, gaveUpDinner);
  }
  // 12
  if (!On(wantsToSleep) && !On(knowsCopIsHome) && On(body.isGettingDrugged) && body.isGettingDrugged->total < 40.0f &&
      !s.Stressed() && On(body.isInsideApartment)) {
    // The drug total must be below 40: 39.9 makes her sleepy, exactly 40 does not yet.
    Grant(s.hub, wantsToSleep);
    // Runs only on the pass that grants the wish to sleep, so a readiness to dance raised later is
    // not cleared here.
    Clear(readyToStartDancing);
  }
  // 13
  bool missing = false;
  // Items can be missing only between the start of preparation and the start of dinner, and only
  // before a seat is assigned; otherwise the fact is written false. If two items are listed and
  // she carries one, it is true.
  if (Started(PrepareDinnerStory) && !Started(DinnerWithTomasStory) && !dinnerObjectsManagement.objDinnerSeat) {
    const std::vector<Obj_Properties_Class*> items = GetMissingItemsToPrepare();
    missing = std::any_of(items.begin(), items.end(),
                          [&body](const Obj_Properties_Class* item) { return !Scene::Carries(&body, item); });
  }
  Assign(missingDinnerItems, missing);
}

// Records the first thunder before any check, so it is learned even when she is drugged, busy or
// has no body.
void Story_Wife::ReactionToThunder() {
  Scene s(*this);
  Grant(s.hub, heardFirstThunder);
  if (!s.body || On(s.body->isGettingDrugged)) return;
  // When she is waiting for the thunder as proof, it counts at once and the filters below are
  // skipped, even if she is in a dialog or blocked.
  if (On(waitingForThunder)) {
    Set(waitingForThunderHeardThunder);
    return;
  }
  Player_Properties& body = *s.body;
  if (!On(body.isInsideApartment) || On(believesInRestart) || On(knowsYouKilledViktor) || s.Stressed() ||
      On(body.isUnconscious) || s.Blocked() || s.InDialog() || On(body.isElectrocuted) || On(proveRestartMode))
    return;
  if (StoryPlayerRules::StateOf(s.story) == StoryState::Panic) return;
  if (s.IsAny(GivePresentToTomasStory, ComplaintLightLivingRoomStory, ComplaintLightBedroomStory,
              ComplaintChairBedroomStory, ComplaintAboutDinnerStory, CancelHaveDinnerStory, WhereYouGoingStory,
              WaitForTomasToGetUpStory, MissingPresentTalkTomasStory, PrepareToDanceWithTomasStory,
              DanceWithTomasStory, ReactToTomasUsingPhoneStory, IdleMomentsCouchStory, TomasElectrocutedStory,
              KnifeAttackedStory, LookForTomasStory, ComplaintAboutPillsStory))
    return;
  if (s.cop && s.CopIsAny(s.cop->IntroductionToMiraStory)) return;
  const PlayerAction* action = s.actions ? s.actions->activeAction.get() : nullptr;
  // Switching on the bedroom light is the one action singled out; she finishes it without
  // reacting.
  if (s.Room() == Loc::Bedroom && s.State() == PlayerActions::UsingSwitch && action &&
      action->actionName == ActionID::UseSwitchAction && action->extraParameter == PlayerActionParameter::On)
    return;
  // Goes through her list of expiring properties, unlike the waiting case above, which sets its
  // fact directly.
  if (heardThunder) ToolsTasks::SetExpireActorProperty(body.expiredActorPropertyList, heardThunder, 5.0f, true);
}
