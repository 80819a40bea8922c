// Using a carried object: alone, on another object or on an actor. The rules
// that decide what it means are Use_Interactions'; these starters get the
// actor to the target and hand the pair over.
#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/Use_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ToolsDialog.h"
#include "world/Obj_Properties_Class.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using Parent = Obj_Properties_Class::PickUpParent;
using C = Obj_Properties_Class::objectClassList;
using engine::Transform;

// Puts a clip action at the start of the actor's queue. Without content there is no queue to add
// to, and the request is dropped.
void Push(Player_Interactions& e, ActionID kind, A anim) {
  if (ActorContent* c = e.Content()) ToolsActions::AddAction(*c, kind, anim, ActionAddType::Start);
}

// Inventory and hand both count as carried, but the container must be this very actor; an object
// in someone else's hand gives false.
bool CarriedBy(const Obj_Properties_Class& object, const Transform* actor) {
  const Parent p = object.pickUpProperties.currentParentType;
  return (p == Parent::ActorUI || p == Parent::ActorHand) && object.pickUpProperties.objParentContainer.get() == actor;
}

// A missing mug counts as not full, so callers need no null test of their own.
bool Full(const Obj_Properties_Class* mug) {
  return mug && mug->mugVariables.currentState == Obj_Properties_Class::mugStates::Full;
}

// The clip cannot play on what the objects are now.
bool Invalid(A anim, const Obj_Properties_Class* object, const Obj_Properties_Class* second) {
  using Mug = Obj_Properties_Class::mugStates;
  // A missing plant counts as broken, which makes both plant clips invalid without one.
  const auto plantBroken = [](const Obj_Properties_Class* plant) {
    return !plant || plant->flowerVariables.plantState == Obj_Properties_Class::PlantState::Broken;
  };
  // Each case names what its clip needs: a full mug for drinking or emptying, an empty one for
  // filling, a closed door for breaking it in. Clips not listed are taken as playable.
  switch (anim) {
    case A::DrinkWater:
    case A::EmptyMug: return !Full(object);
    case A::EmptyBowl: return !object || object->plateVariables.currentState == Obj_Properties_Class::plateStates::Empty;
    case A::FillMug:
    case A::FillMug_Drink_DropOnSurface: return !object || object->mugVariables.currentState != Mug::Empty;
    case A::DoorBreakIntro:
      return !second || second->doorProperties.doorState != Obj_Properties_Class::DoorState::Closed;
    case A::BreakVase: return plantBroken(second);
    // Needs both objects in order: with a full mug but a broken plant the clip is still refused.
    case A::WaterPlant: return !Full(object) || plantBroken(second);
    default: return false;
  }
}

// The set and the clips it can resolve to, so a test works before and after the filter has chosen
// one.
bool PresentClip(A anim) {
  return anim == A::OpenPresentSet || anim == A::OpenPresent_Standing || anim == A::OpenPresent_Sit ||
         anim == A::OpenPresent_SitTable || anim == A::OpenPresent_SitTable_Grab;
}

// Clips played where the actor is.
bool InPlace(A anim) {
  // For these clips UseInteractionAction skips the walk and the alignment and starts at once. They
  // are matched by number; the present clips are added through PresentClip.
  switch (static_cast<int>(anim)) {
    case 730: case 740: case 741: case 742: case 750: case 751: case 752: case 2303: case 370: return true;
    default: return PresentClip(anim);
  }
}

// The free slot of the holder nearest the point; none when every slot is taken.
Transform* NearestFreeSlot(const Obj_Properties_Class* object, const Obj_Properties_Class* holder,
                           const engine::Vector3& from) {
  // Null when either object is missing. Callers store the result as the drop slot, so they must
  // accept a null slot.
  if (!object || !holder) return nullptr;
  return ToolsObject::GetClosestTransform(from, ToolsObject::GetAvailableSlotList(object, holder));
}

// The drinking clip by seat. On the couch's left the wife puts the mug on the
// coffee table beside her: from its own slot there, else onto the slot nearest her.
A DrinkWaterClip(Player_Interactions& e, const Obj_Properties_Class* mug) {
  const Player_Properties* me = e.playerProperties.get();
  // Standing, or without a seat object, the plain clip is kept. Everything below may therefore use
  // currentSitObject freely.
  if (!me || me->currentPlayerState != PlayerStates::SittingDown || !e.currentSitObject) return A::DrinkWater;
  switch (me->currentPlayerStateDetail) {
    case PlayerStateDetails::SittingDownChair: return A::DrinkWater_SitChair;
    case PlayerStateDetails::SittingDownCouch: {
      // The side is settled first: on the right the clip is the same for everyone, and no drop
      // slot is chosen.
      if (SeatSideIs(e.currentSitObject->GetActorCurrentSitPivotProperties(&e.transform()), "TriggerRightSide"))
        return A::DrinkWater_SitCouchRight;
      Apartment_Manager* apartment = ApartmentOf(e);
      const Obj_Properties_Class* table = apartment ? apartment->objCoffeeTable.get() : nullptr;
      if (me->actor != Manager::Actors::Wife || !table) return A::DrinkWater_Sit_CouchLeft;
      // A mug standing on the coffee table goes back to the slot it came from, so that slot is
      // remembered rather than a new one searched for.
      if (mug && mug->pickUpProperties.objParentContainer.get() == &table->transform()) {
        e.selectedDropSlot = mug->pickUpProperties.objParentSlot.get();
        return A::DrinkWater_Sit_CouchLeft_PickDropSideTable;
      }
      // Distance is measured from the pelvis where the rig has that bone, which follows the seated
      // body; the actor's own position is the fallback.
      const engine::Vector3 pelvis = me->bonePelvis ? me->bonePelvis->position() : e.transform().position();
      e.selectedDropSlot = NearestFreeSlot(mug, table, pelvis);
      return A::DrinkWater_Sit_CouchLeft_DropSideTable;
    }
    case PlayerStateDetails::SittingDownTable: {
      Transform* glass = e.currentSitObject->sitProperties.glassTrigger.get();
      // The seat's glass trigger becomes the drop slot for both table clips. Which of the two
      // plays depends on whether the trigger has a child; without a trigger it is the drop-surface
      // clip.
      e.selectedDropSlot = glass;
      return glass && glass->childCount() == 0 ? A::DrinkWater_SitTable_Inventory : A::DrinkWater_SitTable_DropSurface;
    }
    default: return A::DrinkWater;
  }
}

}  // namespace

namespace ActionDispatch {

// Binds the five use actions to their member starters. A starter either removes its action from
// the queue or leaves it there behind a preparing step, and is then run again.
void AddUseRows(Tables& t) {
  t.StarterOf(ActionID::UseInteractionAction) = MemberStarter<&Player_Interactions::UseInteractionAction>;
  t.StarterOf(ActionID::CombineObjectsAction) = MemberStarter<&Player_Interactions::CombineObjectsAction>;
  t.StarterOf(ActionID::SortObjectCombinationAction) = MemberStarter<&Player_Interactions::SortObjectCombinationAction>;
  t.StarterOf(ActionID::CombineObjectWithActorAction) =
      MemberStarter<&Player_Interactions::CombineObjectWithActorAction>;
  t.StarterOf(ActionID::UsePickUpObjectAction) = MemberStarter<&Player_Interactions::UsePickUpObjectAction>;
}

}  // namespace ActionDispatch

void Player_Interactions::UsePickUpObjectAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* object = ObjectOf(action->selectedObject.get());
  // Bound hands stop the player before anything else. Trying the handcuffs themselves gives a
  // spoken thought; any other object gives the refusal reaction.
  if (IsPlayer() && Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    if (ActorContent* c = Content()) {
      if (object && object->baseDescription.objectID == ObjectID::Handcuffs)
        ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, ActorLineID::useVentilation_Locked);
      else
        Push(*this, ActionID::ReactionAction, A::Reaction_CantDoItRightNowSet);
    }
    return;
  }
  // An actor still walking is stopped first. This action is not removed, so it waits behind the
  // stop and starts over afterwards.
  if (activeActionInteraction.activePlayerAction == PlayerActions::GoingTo) {
    QueueAtHead(ActionID::StopGoToAction, &transform());
    return;
  }
  // Removed before the rules run, so the use is not started a second time and whatever they queue
  // does not wait behind it.
  RemoveFirstActionFromQueue();
  if (useInteractions)
    useInteractions->UsePickUpObject(Use_Interactions::InteractionTypes::UsePickUpObject, action->selectedObject.get(),
                                     nullptr);
}

// Works in stages: settle the clip, refuse what cannot play, get the actor into place, then start.
// A refusal removes the action. A missing precondition instead queues a step at the head and
// returns, and the whole method runs again later, so every check must bear repeating.
void Player_Interactions::UseInteractionAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* object = ObjectOf(action->selectedObject.get());
  Obj_Properties_Class* second = ObjectOf(action->secondaryObject.get());
  if (Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    Push(*this, ActionID::ReactionAction, A::Reaction_NotDoingThatSet);
    return;
  }
  // The request is kept apart from the clip it resolves to, because the later steps still need to
  // know that a set was asked for.
  const A requested = action->selectedActionAnim;
  A anim = requested;
  const bool isSet = requested == A::UsePillsSet || requested == A::StirMugWaterSet || requested == A::SwapMugWater ||
                     requested == A::OpenPresentSet;
  if (isSet) {
    // A set is only a name for several clips, and the filter picks one for the actor's present
    // situation. Without use interactions the result is None and the use ends.
    anim = useInteractions ? useInteractions->FilterAnimationForGenericAction(*action) : A::None;
    // No clip fits where the actor is: the use ends here rather than start a clip that never returns.
    if (anim == A::None) {
      RemoveFirstActionFromQueue();
      return;
    }
  }
  // Baby clothes are not opened as a present, whichever present clip was chosen.
  const bool presentOnClothes = PresentClip(anim) && object && object->baseDescription.objectID == ObjectID::BabyClothes;
  if (Invalid(anim, object, second) || presentOnClothes) {
    RemoveFirstActionFromQueue();
    return;
  }
  if (IsPlayer() && second && second->objectClass == C::PickUp) {
    Transform* owner = second->pickUpProperties.pickUpActionUser.get();
    // The player may not use a pick-up that is barred to him or claimed by another actor. His own
    // claim does not stop him.
    if (second->pickUpProperties.pickUpImpossibleForPlayer || (owner && owner != &transform())) {
      RemoveFirstActionFromQueue();
      Manager* hub = HubOf(*this);
      if (ActorContent* c = Content())
        ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction,
                                ToolsDialog::GetDialogLineFromID("Spoon_pickUpImpossible",
                                                                 hub ? hub->clonedAllSequencesScriptList : ScriptList{}),
                                ActionAddType::Start);
      return;
    }
  }
  // The set is not played from this seat: the actor stands up first. The action stays queued, and
  // on the next pass the filter chooses again for a standing actor.
  if (requested == A::OpenPresentSet && anim == A::OpenPresent_Sit) {
    QueueAtHead(ActionID::StandUpAction, &transform());
    return;
  }
  // Done after the validity check, which knows DrinkWater but none of the seat clips.
  if (anim == A::DrinkWater) anim = DrinkWaterClip(*this, object);
  // For drinking, the test uses the requested clip, so all seat variants are treated like plain
  // DrinkWater and not looked up one by one.
  if (!InPlace(requested == A::DrinkWater ? A::DrinkWater : anim)) {
    // The second object is the place to go when there is one: to water a plant the actor walks to
    // the plant, not to the mug.
    Transform* at = action->secondaryObject ? action->secondaryObject.get() : action->selectedObject.get();
    Transform* marker = MarkerReachedOrWalkThere(action, at);
    // No marker means the actor is not there yet. The action remains queued and this method is
    // entered again.
    if (!marker) return;
    // A target that is the actor himself needs no alignment. Otherwise the turn is queued first
    // and the clip waits until the heading fits.
    if (at != &transform() && !AlignedWithin5(*this, marker)) {
      QueueAtHead(ActionID::AlignToTargetAction, marker);
      return;
    }
    // She drinks at the sink and puts the mug down on the counter beside it.
    if (anim == A::FillMug_Drink_DropOnSurface) {
      Apartment_Manager* apartment = ApartmentOf(*this);
      selectedDropSlot = NearestFreeSlot(object, apartment ? apartment->ObjCounterOven.get() : nullptr,
                                         transform().position());
    }
  }
  // DoGenericAction receives the action, not the clip, so the resolved clip is written back into
  // it first.
  action->selectedActionAnim = anim;
  DoGenericAction(action);
  // The present has an animation of its own, which starts together with the actor's and is given
  // the set rather than the resolved clip.
  if (requested == A::OpenPresentSet && object) object->StartOpenPresentAnimation(&transform(), A::OpenPresentSet);
}

// Brings actor, object and target together and then hands over to a drop or to
// SortObjectCombinationAction. As long as something is missing, a step is queued at the head and
// this action runs again after it.
void Player_Interactions::CombineObjectsAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* object = ObjectOf(action->selectedObject.get());
  Obj_Properties_Class* second = ObjectOf(action->secondaryObject.get());
  if (!object || !second) {
    RemoveFirstActionFromQueue();
    return;
  }
  Transform* holder = second->pickUpProperties.objParentContainer.get();
  // True when the target is a pick-up in the same container as the object, for example both on one
  // table. The pair can then be used without picking up either.
  const bool lyingWith = second->objectClass == C::PickUp && holder &&
                         holder == object->pickUpProperties.objParentContainer.get();
  if (!CarriedBy(*object, &transform())) {
    // Lying together (or the target carried), the pair is used where the object lies.
    if (!holder || (!lyingWith && holder != &transform())) {
      QueueAtHead(ActionID::PickUpObjectAction, &object->transform());
      return;
    }
    SetGoToMarkerForSelectedTarget(action, &object->transform());
    if (!goToMarker->atDestination) {
      QueueAtHead(ActionID::GoToAction, &object->transform());
      return;
    }
  } else {
    const Parent where = second->pickUpProperties.currentParentType;
    if (second->objectClass == C::PickUp && (where == Parent::ActorUI || where == Parent::ActorHand) && holder &&
        holder != &transform()) {
      const Player_Properties* other = PropertiesOf(holder);
      // A target held by another actor ends the attempt while he is conscious; from an unconscious
      // one the action goes on.
      if (other && !(other->isUnconscious && other->isUnconscious->state)) {
        RemoveFirstActionFromQueue();
        return;
      }
    }
    SetGoToMarkerForSelectedTarget(action, &second->transform());
    const bool containerInUse = currentPlayerIdle == PlayerActionIdles::UsingContainer &&
                                currentPlayerIdleObject.get() == &second->transform();
    // Being at the marker is one way of being there. A target the actor carries, one lying with
    // the object, his own handcuffs or the container he is using need no walk.
    const bool there = goToMarker->atDestination ||
                       (second->objectClass == C::PickUp && (CarriedBy(*second, &transform()) || lyingWith)) ||
                       (playerProperties && playerProperties->currentHandcuffs.get() == second) || containerInUse;
    if (!there) {
      QueueAtHead(ActionID::GoToAction, &second->transform());
      return;
    }
  }
  // Seats and static objects also need the right heading; other targets are used from whatever
  // direction the actor arrived.
  if ((second->objectClass == C::Sit || second->objectClass == C::Static) &&
      !AlignedWithin5(*this, goToMarker->goToTransform.get())) {
    QueueAtHead(ActionID::AlignToTargetAction, goToMarker->goToTransform.get());
    return;
  }
  RemoveFirstActionFromQueue();
  ActorContent* c = Content();
  if (!c) return;
  const auto& box = second->containerProperties;
  // The lock counts only on a container that can be opened. One that is not openable takes the
  // object even if isLocked is set, while an openable locked one goes on to the combination rules,
  // where a key could matter.
  const bool dropInto = second->objectClass == C::DropSurface ||
                        (second->objectClass == C::Container && !(box.isOpenable && box.isLocked));
  // Added at the end of the queue, so actions that are already waiting come first.
  ToolsActions::AddAction(*c, dropInto ? ActionID::DropObjectAction : ActionID::SortObjectCombinationAction,
                          &object->transform(), &second->transform(), ActionAddType::End);
}

// Expects the actor to be in place already, which CombineObjectsAction sees to before queuing
// this. All it decides is whether the target is a character or a thing.
void Player_Interactions::SortObjectCombinationAction(const std::shared_ptr<PlayerAction>& action) {
  RemoveFirstActionFromQueue();
  Transform* second = action->secondaryObject.get();
  if (IsCharacter(second)) {
    // Queued at the start so that it follows directly and nothing else waiting gets in between.
    if (ActorContent* c = Content())
      ToolsActions::AddAction(*c, ActionID::CombineObjectWithActorAction, action->selectedObject.get(), second,
                              ActionAddType::Start);
    return;
  }
  if (useInteractions)
    useInteractions->UsePickUpObject(Use_Interactions::InteractionTypes::CombineObject, action->selectedObject.get(),
                                     second);
}

// The last step for a character target: the action leaves the queue and the pair goes to the
// rules. Without use interactions it ends with no effect.
void Player_Interactions::CombineObjectWithActorAction(const std::shared_ptr<PlayerAction>& action) {
  RemoveFirstActionFromQueue();
  if (useInteractions) useInteractions->CombineObjectWithActor(action->selectedObject.get(), action->secondaryObject.get());
}
