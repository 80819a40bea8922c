// A click on the hover: the floor becomes a walk, objects and characters the
// action their kind and state call for.
#include <algorithm>

#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_NavigationRead.h"
#include "animation/Player_Properties.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

using Obj = Obj_Properties_Class;
using namespace PlayerNavigationRead;
using Location = Manager::currentLocation;
using Anim = PlayerActionAnims;

namespace {

// With no hotspot the room is None, so two places that both lie outside any hotspot compare as the
// same room in the checks below.
Location RoomOf(const std::shared_ptr<Hotspot>& room) { return room ? room->location : Location::None; }

// Stories are matched by identity. The test on the story itself keeps an actor without a current
// story from matching a story that was never set, since two null pointers would compare equal.
bool inStoryOf(const Player_Properties* actor, const std::shared_ptr<Story>& story) {
  const ActorContent* content = actor ? actor->currentActorContent : nullptr;
  return content && story && content->currentStory == story;
}

// The talk the officer's story opens when he is clicked; none when his story
// calls for none of its own.
std::shared_ptr<actorDialog> CopStoryDialog(const Player_Properties& cop, const Story_Cop* story,
                                            const Dialog_Manager& dialogs) {
  // The order is the priority. The innocence stories come before the questioning, so an officer
  // who is in one of them while he questions Tomas opens the reasoning talk. A wait for the watch
  // likewise wins over a wait for the phone. The result is also null when the chosen dialog is
  // unset, and CharacterClick then goes on to its busy and default cases.
  if (!story) return nullptr;
  if (inStoryOf(&cop, story->ReactToMiraInnocenceStory) || inStoryOf(&cop, story->CheckPhotoInFridgeStory) ||
      inStoryOf(&cop, story->BelieveMiraInnocenceStory))
    return dialogs.startDialogWife_Reasoning;
  if (Holds(story->isInterrogatingTomas)) return dialogs.startDialogCop_Interrogation;
  if (inStoryOf(&cop, story->WaitForTomasToConfessStory)) return dialogs.startDialogCop_ConfessToCop;
  if (Known(story->waitingForWatch)) return dialogs.startDialogCop_waitingForWatch;
  if (inStoryOf(&cop, story->WaitForTomasToBringPhoneStory) || Known(story->waitingForPhone))
    return Known(story->playerHasPhone) ? dialogs.startDialogCop_playerHasPhone : dialogs.startDialogCop_waitingForPhone;
  return nullptr;
}

}  // namespace

// Copies the hover into the selection, then branches on the target's tag. FloorClick and
// FindValidFloorPosition may later overwrite parts of that copy, so selectedPosition,
// selectedObject and selectedLocation are final only once the branch has returned.
void Player_Navigation::MouseLeftClick(engine::Transform* target) {
  selectedObject = target;
  selectedPosition = hoverPosition;
  selectedCollider = hoverCollider;
  selectedLocation = hoverLocation;
  // The selection is stored before these checks, so it changes even when nothing gets queued. A
  // null target clears selectedObject while the position, collider and location still take the
  // hover's values.
  if (!target || !playerProperties || !playerInteractions) return;
  ActorContent* content = playerProperties->currentActorContent;
  if (!content) return;
  Player_Interactions& executor = *playerInteractions;
  // Comes ahead of the tag branches, so the clearing cannot touch what this click is about to add.
  if (executor.activeActionInteraction.activePlayerAction == PlayerActions::StandingUp &&
      playerProperties->activeActorFloorRef)
    executor.ClearGlobalActions();
  const engine::GameObject& object = target->gameObject();
  Apartment_Manager* tutorial = TutorialApartment();
  // The tutorial step is completed by the click itself, before FloorClick decides whether there is
  // a walk. A click too close to the player to move him still completes it. The same holds for the
  // object step below, and characters complete none.
  if (object.CompareTag("Floor") || object.CompareTag("Collision")) {
    if (tutorial) tutorial->CompleteTutorial(tutorial->Tutorial_PressToMove_01);
    FloorClick(*content, object.CompareTag("Floor"));
  } else if (object.CompareTag("Object")) {
    if (tutorial) tutorial->CompleteTutorial(tutorial->Tutorial_UseInteractiveObject_02);
    ObjectClick(*content, *target);
  } else if (object.CompareTag("Character")) {
    CharacterClick(*content, *target);
  }
}

// Null stands both for no tutorial and for no apartment manager, so callers need just one check
// before completing a step.
Apartment_Manager* Player_Navigation::TutorialApartment() const {
  Manager* hub = Hub();
  if (ToolsScenes::activeSceneType != SceneType::Apartment || !hub || !hub->storyPlayer ||
      !hub->storyPlayer->inTutorialMode)
    return nullptr;
  return hub->apartmentManager.get();
}

// Needs the story and the pose together. While she waits but is not yet lying down this is false,
// and CharacterClick falls to the talk for the same story. The test on currentStory keeps a null
// story from matching an unset WaitingToMakeLoveStory.
bool Player_Navigation::WifeLiesReadyToMakeLove() const {
  const Manager* hub = Hub();
  const Player_Properties* wife =
      hub && hub->actorWife ? hub->actorWife->gameObject().GetComponent<Player_Properties>() : nullptr;
  const ActorContent* content = wife ? wife->currentActorContent : nullptr;
  return content && hub->storyWife && content->currentStory &&
         content->currentStory == hub->storyWife->WaitingToMakeLoveStory &&
         wife->currentPlayerState == PlayerStates::LayingDown;
}

// Settles selectedPosition in stages: a reachable point, then the way around an actor on the
// floor, the closet's entry and the distance to standing actors. After that the floor waypoint
// moves there and the walk is queued. Each stage works on the position the one before it left, so
// their order matters.
void Player_Navigation::FloorClick(ActorContent& content, bool isFloor) {
  Manager* hub = Hub();
  Player_Properties& player = *playerProperties;
  // Hits on collision geometry need a reachable point worked out first, and they do nothing while
  // he sits or lies. A click on real floor skips both, so it can still get a seated player to
  // walk.
  if (!isFloor) {
    if (player.currentPlayerState == PlayerStates::SittingDown || player.currentPlayerState == PlayerStates::LayingDown)
      return;
    if (!FindValidFloorPosition(selectedPosition)) return;
  } else if (hub) {
    // Inside the floor spot of an actor lying there: stand where he is met.
    const engine::Vector2 point{selectedPosition.x, selectedPosition.z};
    // The outline is tested on x and z alone, so height plays no part. The first actor whose
    // active spot contains the point decides, and the probe action is never queued: it just tells
    // the executor which kind of approach to compute.
    for (const auto& actor : hub->allActiveSceneActors) {
      if (!actor || actor.get() == &player.transform()) continue;
      const Player_Properties* other = actor->gameObject().GetComponent<Player_Properties>();
      const Floor_Reference* reference = other ? other->activeActorFloorRef.get() : nullptr;
      if (!reference || !reference->isCurrentlyActive || reference->referenceType == FloorRefType::KnifeAttack ||
          !Utilities::IsPointInPolygon4(reference->GenerateShape(), point))
        continue;
      const PlayerAction probe(ActionID::GoToWaypointAction);
      selectedPosition = playerInteractions->GetSelectedActorGoToPos(probe, actor.get(), false);
      break;
    }
  }

  // For a floor hit the location is still the hover's; for a collision hit it is the one
  // FindValidFloorPosition derived from its destination. One other actor in the closet is enough
  // to refuse the walk with a thought. Otherwise any point clicked inside becomes the door's entry
  // trigger, so the exact spot does not matter.
  if (ToolsScenes::activeSceneType == SceneType::Apartment && hub && hub->apartmentManager &&
      selectedLocation == Location::Closet) {
    const Obj* closetDoor = hub->apartmentManager->doorCloset.get();
    for (const auto& actor : hub->allActiveSceneActors) {
      const Player_Properties* other = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
      if (other && other != &player && RoomOf(other->currentHotspot) == Location::Closet) {
        ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, ActorLineID::useClosetNoSpace);
        return;
      }
    }
    if (closetDoor && closetDoor->doorProperties.triggerEntry)
      selectedPosition = closetDoor->doorProperties.triggerEntry->position();
  }

  if (hub) {
    // Keeps the destination clear of other actors who are standing. The position is adjusted once
    // per actor, each time starting from the previous result, so a later actor in the list has the
    // last word.
    const float minimum = 0.7f * static_cast<float>(ToolsActors::agentRadiusDistance);
    for (const auto& actor : hub->allActiveSceneActors) {
      const Player_Properties* other = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
      if (!other || other == &player || other->currentPlayerState != PlayerStates::Standing) continue;
      selectedPosition =
          ToolsObject::GetPosAtMinimumDistanceFromSelectedPos(selectedPosition, actor->position(), minimum);
    }
  }
  // The queued walk is given this waypoint and not the coordinates, so it has to be placed first.
  // The two returns below leave it at the new place even though no walk is added.
  if (player.actorFloorWaypoint) player.actorFloorWaypoint->SetPosition(selectedPosition);
  if (playerInteractions->currentPlayerIdle == PlayerActionIdles::SearchingActor) return;

  // The target borrows the player's height, so the distance is measured flat. With the default
  // minimum of 0.35, a click 0.2 away on both x and z is about 0.28 off and is ignored, while 0.3
  // and 0.2 give about 0.36 and he walks. A near click still counts when he is not standing, or
  // when the point lies in another room, such as just past a doorway.
  const engine::Vector3 from = player.NavMeshPivotPosition();
  const float distance = (engine::Vector3{selectedPosition.x, from.y, selectedPosition.z} - from).magnitude();
  const Location destinationRoom = RoomOf(ToolsObject::GetSelectedPosHotspot(selectedPosition));
  if (distance < minimumClickToMoveDistance && player.currentPlayerState == PlayerStates::Standing &&
      destinationRoom == RoomOf(player.currentHotspot))
    return;
  ToolsActions::AddAction(content, ActionID::GoToWaypointAction, player.actorFloorWaypoint.get());
}

// True means the click was used up by the meal; false lets ObjectClick treat the object by its
// class. He must sit at a table seat, not be eating already, and his bowl must be full.
bool Player_Navigation::EatMealClick(ActorContent& content, const Obj& target) {
  const Player_Interactions& executor = *playerInteractions;
  const Obj* seat = executor.currentSitObject.get();
  const Manager* hub = Hub();
  const Obj* bowl = hub && hub->apartmentManager ? hub->apartmentManager->objBowlTomas.get() : nullptr;
  if (!seat || !bowl || seat->sitProperties.type != Obj::SitType::Table ||
      playerProperties->currentPlayerState != PlayerStates::SittingDown ||
      executor.currentPlayerIdle == PlayerActionIdles::Eating ||
      bowl->plateVariables.currentState != Obj::plateStates::Full)
    return false;
  // The spoon counts from his inventory or from its place at this seat, but the bowl only from its
  // place at this seat. Testing the slot first keeps an item without a slot from matching a seat
  // whose trigger is unset.
  const auto& slot = target.pickUpProperties.objParentSlot;
  const bool isSpoon = target.baseDescription.objectID == ObjectID::Spoon;
  const bool spoonOfHis = isSpoon && (IsOwnInventoryItem(&target.transform()) ||
                                      (slot && slot.get() == seat->sitProperties.spoonTrigger.get()));
  const bool bowlOnPlace = &target == bowl && slot && slot.get() == seat->sitProperties.plateTrigger.get();
  if (!spoonOfHis && !bowlOnPlace) return false;
  // The cast only gives AddAction the mutable pointer it takes: ObjectClick holds the same object
  // as non-const.
  ToolsActions::AddAction(content, ActionID::EatMealAction, const_cast<engine::Transform*>(&target.transform()));
  return true;
}

// The meal is tried before the class switch, because a spoon or bowl that is ready for eating
// would otherwise get the ordinary action of its class.
void Player_Navigation::ObjectClick(ActorContent& content, engine::Transform& target) {
  Obj* object = ObjectOf(&target);
  if (!object) return;
  if (EatMealClick(content, *object)) return;
  Manager* hub = Hub();
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  const bool inApartment = ToolsScenes::activeSceneType == SceneType::Apartment;
  const bool aloneScene = ToolsScenes::activeSceneType == SceneType::ApartmentAlone;
  Player_Interactions& executor = *playerInteractions;
  const bool idleOnIt = executor.currentPlayerIdleObject.get() == &target;
  using C = Obj::objectClassList;
  using P = PlayerActionParameter;
  switch (object->objectClass) {
    case C::Sit: {
      const auto type = object->sitProperties.type;
      // Refusals come first: a table chair must be marked as valid to sit on, and a bed can be
      // used in the apartment scene alone. Both give the same reaction and queue no walk.
      if ((type == Obj::SitType::Table && !object->sitProperties.chairValidToSit) ||
          (type == Obj::SitType::Bed && !inApartment)) {
        ToolsActions::AddAction(content, ActionID::ReactionAction, &target, Anim::Reaction_NotDoingThatSet);
        return;
      }
      if (type == Obj::SitType::Bed) {
        // While she lies waiting the bed has no other use. The click ends here even if no trigger
        // is found, so he never lies down by the ordinary sit action in that state.
        if (WifeLiesReadyToMakeLove()) {
          if (engine::Transform* trigger = GetClosestMakeLoveTrigger())
            ToolsActions::AddAction(content, ActionID::SitDownMakeLoveStartAction, trigger);
          return;
        }
        // Lying down would skip time, which the evening no longer allows: he
        // goes to the bed and refuses.
        const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
        if (story && Holds(story->noMoreFastTravel)) {
          ToolsActions::AddAction(content, ActionID::GoToWaypointAction, &target);
          ToolsActions::AddAction(content, ActionID::ReactionAction, &target, Anim::Reaction_NotDoingThatSet);
          return;
        }
      }
      ToolsActions::AddAction(content, ActionID::SitDownAction, &target);
      return;
    }
    case C::Container:
      // A locked container is handled as a static object, so the enter and exit pair below is
      // never started on it. The ventilation grid differs once he is already idling at it: a
      // further click then gives a thought instead of repeating the action.
      if (object->containerProperties.isLocked) {
        if (object->baseDescription.objectID == ObjectID::VentilationGrid && idleOnIt)
          ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, ActorLineID::useVentilation_Locked);
        else
          ToolsActions::AddAction(content, ActionID::UseStaticObjectAction, &target);
        return;
      }
      // Clicking the container he is using leaves it; any other case enters. If he is using a
      // drawer and clicks a cupboard, the idle object is not the target, so the cupboard gets
      // Enter.
      ToolsActions::AddAction(content, ActionID::UseContainerAction,
                              idleOnIt && executor.currentPlayerIdle == PlayerActionIdles::UsingContainer ? P::Exit
                                                                                                          : P::Enter,
                              &target);
      return;
    case C::DropSurface:
      ToolsActions::AddAction(content, ActionID::GoToWaypointAction, &target);
      return;
    case C::PickUp:
      PickUpClick(content, *object);
      return;
    case C::Door: {
      const auto& door = object->doorProperties;
      if (door.isAutomatic) {
        // An automatic door is never opened or closed by a click; he walks to whichever of its two
        // triggers is nearer to this component's transform. For the other doors a state that is
        // neither Closed nor Open queues nothing.
        engine::Transform* nearest =
            ToolsObject::GetClosestTransform(transform().position(), {door.triggerEntry, door.triggerExit});
        if (nearest) ToolsActions::AddAction(content, ActionID::GoToWaypointAction, nearest);
      } else if (door.doorState == Obj::DoorState::Closed) {
        ToolsActions::AddAction(content, ActionID::UseDoorAction, P::Open, &target);
      } else if (door.doorState == Obj::DoorState::Open) {
        ToolsActions::AddAction(content, ActionID::UseDoorAction, P::Close, &target);
      }
      return;
    }
    case C::BoltLock:
      // The direction is chosen from the state at the moment of the click, not when the queued
      // action runs. Two clicks on an open bolt before the first has taken effect both queue
      // Close. The radio and the switch below work the same way.
      ToolsActions::AddAction(content, ActionID::UseBoltLockAction,
                              object->boltLockProperties.isOpen ? P::Close : P::Open, &target);
      return;
    case C::Static:
      if (object->usableType == Obj::usableTypeList::Audio) {
        ToolsActions::AddAction(content, ActionID::UseRadioAction,
                                object->audioProperties.isPlaying ? P::Stop : P::Play, &target);
      } else if (object->usableType == Obj::usableTypeList::Switch) {
        ToolsActions::AddAction(content, ActionID::UseSwitchAction,
                                object->switchProperties.switchActive ? P::Off : P::On, &target);
        if (aloneScene)
          ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, ActorLineID::useLightswitch);
      } else {
        ToolsActions::AddAction(content, ActionID::UseStaticObjectAction, &target);
      }
      return;
    default:
      (void)apartment;
      return;
  }
}

// Splits on whether the player himself is the item's container. A carried item is observed or used
// and the method ends there; anything else is picked up, and the paper clipping and pocket watch
// may get a closer look queued behind the pick-up.
void Player_Navigation::PickUpClick(ActorContent& content, Obj& item) {
  Manager* hub = Hub();
  Player_Interactions& executor = *playerInteractions;
  engine::Transform* target = &item.transform();
  const auto& pickUp = item.pickUpProperties;
  if (pickUp.objParentContainer.get() == &playerProperties->transform()) {
    // Clicks on a carried item step through its uses. For an item that can be zoomed, the first
    // click observes it; a second, while it is still being observed, uses it. A knife or gun gets
    // the reaction in place of use unless an item is being dragged.
    const bool observing =
        executor.currentPlayerIdle == PlayerActionIdles::ObservePickUpObject && executor.currentPlayerIdleObject.get() == target;
    if (pickUp.canZoomInObject && !observing)
      ToolsActions::AddAction(content, ActionID::ObservePickUpObjectAction, target);
    else if (!draggedSelectedObject &&
             (item.usableType == Obj::usableTypeList::Knife || item.usableType == Obj::usableTypeList::Gun))
      ToolsActions::AddAction(content, ActionID::ReactionAction, target, Anim::Reaction_ThatMakesNoSenseSet);
    else
      ToolsActions::AddAction(content, ActionID::UsePickUpObjectAction, target);
    return;
  }
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  // The glass standing at the seat he is using stays where it is: the click is dropped without a
  // reaction.
  const Obj* seat = executor.currentSitObject.get();
  if (seat && seat->sitProperties.glassTrigger && pickUp.objParentSlot.get() == seat->sitProperties.glassTrigger.get())
    return;
  const bool inApartment = ToolsScenes::activeSceneType == SceneType::Apartment;
  const Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  // The book is not taken out of her hand: the click asks her for it, or gives a thought once she
  // has been asked. The hub needs no check of its own here, since the apartment pointer was read
  // through it.
  if (inApartment && apartment && Is(target, apartment->objBookWife) && hub->actorWife &&
      pickUp.objParentContainer.get() == hub->actorWife.get() && pickUp.currentParentType == Obj::PickUpParent::ActorHand) {
    if (hub->storyWife && Known(hub->storyWife->askedWifeAboutBook))
      ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, ActorLineID::askedWifeAboutBook_After);
    else if (dialogs)
      ToolsActions::AddAction(content, ActionID::TalkToAction, hub->actorWife.get(), dialogs->grabBookWife);
    return;
  }
  ToolsActions::AddAction(content, ActionID::PickUpObjectAction, target);
  const ApartmentAlone_Manager* alone = hub ? hub->apartmentAloneManager.get() : nullptr;
  const bool clipping = apartment && Is(target, apartment->objPaperClipping);
  const bool watch = (apartment && Is(target, apartment->objPocketWatch)) ||
                     (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && alone &&
                      Is(target, alone->objPocketWatch));
  // Other items end with the plain pick-up. Past this point the hub is known to exist, because
  // both flags can be true only through a manager read from it.
  if (!clipping && !watch) return;
  const Story_Player* story = hub->storyPlayer.get();
  const bool lookedAtWatch = story && Known(story->lookedAtPocketWatch);
  if (clipping) {
    // Looked at until its date is seen, and again while the murder and her
    // confession are known but nothing proves her innocence.
    const bool sawDate = story && Known(story->sawPolaroidDate);
    // Before the date is seen the clipping is observed at each pick-up. Afterwards it takes the
    // murder version and the confession both known and the proof still lacking; once her innocence
    // can be proved, picking it up is all that happens.
    const bool wantsProof = story && Known(story->knowsCopMurderVersion) && Known(story->heardConfession) &&
                            !Known(story->canProveMiraInnocence);
    if (sawDate && !wantsProof) return;
  } else if (lookedAtWatch) {
    // A first look at the watch skips this branch and is not counted. The counter rises when the
    // look is queued, so it counts clicks, whether or not the action gets to finish. At 2 the next
    // click just picks the watch up.
    if (!story || !Known(story->livedOfficeFlashback) || observedWatchAfterFlashback >= 2) return;
    ++observedWatchAfterFlashback;
  }
  // Leaving the container is queued between the pick-up and the look, so he takes the item out
  // first and has closed off the container's idle before he observes.
  if (executor.currentPlayerIdle == PlayerActionIdles::UsingContainer && executor.currentPlayerIdleObject)
    ToolsActions::AddAction(content, ActionID::UseContainerAction, PlayerActionParameter::Exit,
                            executor.currentPlayerIdleObject.get());
  ToolsActions::AddAction(content, ActionID::ObservePickUpObjectAction, target);
  // The spoken description belongs to the apartment scene and, for the watch, to the first look.
  // The clipping is described each time it is observed.
  if (!inApartment || !dialogs || (watch && lookedAtWatch)) return;
  std::shared_ptr<actorDialog> describe = dialogs->analyseNewspaper;
  if (watch)
    describe = item.clockVariables.audioVoiceInstanceIsActive ? dialogs->analysePocketWatchStopped
                                                               : dialogs->analysePocketWatch;
  ToolsActions::AddAction(content, ActionID::DescribePickUpObjectAction, target, describe);
}

// The checks narrow the case in order: himself, out of reach, hiding, unconscious, and only then
// who the actor is. The talks in the switch can therefore count on a conscious partner other than
// the player.
void Player_Navigation::CharacterClick(ActorContent& content, engine::Transform& target) {
  Manager* hub = Hub();
  Player_Properties* actor = target.gameObject().GetComponent<Player_Properties>();
  if (!hub || !actor) return;
  Player_Interactions& executor = *playerInteractions;
  const Dialog_Manager* dialogs = hub->dialogManager.get();
  Story_Player* storyPlayer = hub->storyPlayer.get();
  Story_Wife* storyWife = hub->storyWife.get();
  const bool unconscious = Holds(actor->isUnconscious);
  if (actor == playerProperties.get()) {
    // A click on himself has one meaning: getting up when he lies handcuffed but conscious on the
    // floor.
    if (actor->currentPlayerState == PlayerStates::OnTheFloor && Holds(actor->isHandcuffed) && !unconscious)
      ToolsActions::AddAction(content, ActionID::StandUpInteraction);
    return;
  }
  // From the hall outside he reaches nobody.
  if (RoomOf(playerProperties->currentHotspot) == Location::Outside) return;
  // Hiding blocks dealings with conscious actors only. With an unconscious one he falls through to
  // the search below.
  if (!unconscious && storyPlayer && Holds(storyPlayer->hiddenInCloset)) {
    ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, ActorLineID::Reaction_ThatWontWork_01);
    return;
  }
  if (unconscious) {
    // The first click starts the search. Clicking the same actor again while the search idle runs
    // gives a remark on their condition, chosen by GetUnconsciousDialogLine.
    if (executor.currentPlayerIdle == PlayerActionIdles::SearchingActor &&
        executor.currentPlayerIdleObject.get() == &target)
      ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, GetUnconsciousDialogLine(*actor));
    else
      ToolsActions::AddAction(content, ActionID::SearchActorAction, &target);
    return;
  }
  Story_Cop* storyCop = hub->storyCop.get();
  auto inStory = [actor](const std::shared_ptr<Story>& story) { return inStoryOf(actor, story); };
  auto talk = [&](const std::shared_ptr<actorDialog>& dialog) {
    ToolsActions::AddAction(content, ActionID::TalkToAction, &target, dialog);
  };
  switch (actor->actor) {
    case Manager::Actors::Wife:
      // This mode takes over clicks on her entirely, so it is tested before the dialogs and before
      // any of her stories.
      if (storyWife && Known(storyWife->proveRestartMode)) {
        if (storyPlayer) storyPlayer->ProveRestart(&target);
        return;
      }
      if (!dialogs || !storyWife) return;
      // The offer to dance stands until it is refused, danced or cut short by the doorbell, and
      // while it stands it hides the rest of her talks. With both in the kitchen he walks to the
      // starting point; if one of them is elsewhere, or there is no such waypoint, the too-far
      // talk opens.
      if (Known(storyWife->wantsToDanceWithTomas) && !Known(storyWife->tomasRefusedDancing) &&
          !Known(storyWife->danceWithTomasComplete) && !Holds(storyWife->heardCopRingDoorbell)) {
        const bool bothInKitchen = RoomOf(playerProperties->currentHotspot) == Location::Kitchen &&
                                   RoomOf(actor->currentHotspot) == Location::Kitchen;
        const Apartment_Manager* apartment = hub->apartmentManager.get();
        if (bothInKitchen && apartment && apartment->waypointPlayerDanceStart)
          ToolsActions::AddAction(content, ActionID::GoToWaypointAction, apartment->waypointPlayerDanceStart.get());
        else
          talk(dialogs->startDialogWife_joinMiraToDance_tooFar);
        return;
      }
      // Must come before the test for the same story below. That test is also true while she lies
      // ready, so in the reverse order the talk would always win.
      if (WifeLiesReadyToMakeLove()) {
        if (engine::Transform* trigger = GetClosestMakeLoveTrigger())
          ToolsActions::AddAction(content, ActionID::SitDownMakeLoveStartAction, trigger);
      } else if (inStory(storyWife->WaitingToMakeLoveStory)) {
        talk(dialogs->startDialogWife_joinMiraToMakeLove);
      } else if (inStory(storyWife->WaitForCopArrivalStory)) {
        talk(dialogs->startDialogWife_waitForCopArrival);
      } else if (storyCop && Holds(storyCop->isInterrogatingTomas) && hub->actorCop) {
        // While the officer questions him, what she is asked goes to him.
        const Player_Properties* cop = hub->actorCop->gameObject().GetComponent<Player_Properties>();
        // The same three stories that CopStoryDialog puts first, so clicking either of them opens
        // the reasoning talk. Outside these the two differ: her click opens her own interrogation
        // dialog, though it is still addressed to the officer.
        const bool innocence = cop && (inStoryOf(cop, storyCop->ReactToMiraInnocenceStory) ||
                                       inStoryOf(cop, storyCop->CheckPhotoInFridgeStory) ||
                                       inStoryOf(cop, storyCop->BelieveMiraInnocenceStory));
        ToolsActions::AddAction(content, ActionID::TalkToAction, hub->actorCop.get(),
                                innocence ? dialogs->startDialogWife_Reasoning : dialogs->startDialogWife_Interrogation);
      } else if (inStory(storyWife->CryInBathroomStory)) {
        talk(dialogs->startDialogWife_cryInBathroom);
      } else {
        talk(dialogs->startDialogWife);
      }
      return;
    case Manager::Actors::Cop:
      if (!dialogs) return;
      // Handcuffs override his stories, and a talk from his story overrides his being busy. The
      // busy reaction thus appears only when the story offers nothing, and the general
      // interrogation talk is what remains.
      if (Holds(actor->isHandcuffed)) {
        talk(dialogs->startDialogCop);
      } else if (std::shared_ptr<actorDialog> byStory = CopStoryDialog(*actor, storyCop, *dialogs)) {
        talk(byStory);
      } else if (Holds(actor->isBusy)) {
        // The one call here that names a place in the queue; the others leave it at the default.
        ToolsActions::AddAction(content, ActionID::ReactionAction, &target, Anim::Reaction_ActorBusy,
                                ActionAddType::Start);
      } else {
        talk(dialogs->startDialogCop_Interrogation);
      }
      return;
    case Manager::Actors::Father:
      // No conversation is opened with him: one line is drawn from the dialog at random and queued
      // as a single line, without a target.
      if (dialogs && dialogs->startDialogFather_Random)
        ToolsActions::AddAction(content, ActionID::SayLineAction,
                                ToolsDialog::GetRandomLineFromDialog(*dialogs->startDialogFather_Random));
      return;
    default:
      return;
  }
}

// The first matching condition wins, so the order ranks them. A wife both shot and stabbed gets
// the line for the shot, and an officer electrocuted and dead gets the one for his death.
ActorLineID Player_Navigation::GetUnconsciousDialogLine(const Player_Properties& actor) {
  using L = ActorLineID;
  if (actor.actor == Manager::Actors::Wife) {
    if (Holds(actor.isShot)) return L::wifeUnconsciousIsShot;
    if (Holds(actor.isElectrocuted)) return L::wifeUnconsciousIsElectrocuted;
    if (Holds(actor.isDruggedOut)) return L::wifeUnconsciousIsDruggedOut;
    if (Holds(actor.isStabbed)) return L::wifeUnconsciousIsStabbed;
  } else if (actor.actor == Manager::Actors::Cop) {
    if (Holds(actor.isDead)) return L::copUnconsciousIsDead;
    if (Holds(actor.isElectrocuted)) return L::copUnconsciousIsElectrocuted;
  }
  return L::None;
}

// Looks straight down from the point and chooses by what is there. An interactive object gives a
// door trigger, a nearby point on the navigation mesh or one of its pivots; other geometry goes
// through GetValidFloorPosFromPoint; with no hit the point itself is kept.
bool Player_Navigation::FindValidFloorPosition(const engine::Vector3& point) {
  Manager* hub = Hub();
  if (!hub || !playerProperties) return false;
  const engine::RaycastHit down = ToolsObject::RaycastDown(point, hub->maskMouseRaycastDefault);
  engine::Transform* hitObject = down.collider ? &down.collider->transform() : nullptr;
  Obj* object = hitObject ? ObjectOf(GetObjectFromRaycastHit(hitObject)) : nullptr;
  engine::Vector3 destination = point;
  if (object) {
    // From here the selection is the object beneath the point, no longer the collision geometry
    // that was clicked.
    selectedObject = &object->transform();
    selectedCollider = down.collider;
    // Takes the player's own height, so the nearest trigger, mesh point or pivot is sought from
    // his floor level and not from the top of a table or shelf.
    const engine::Vector3 flat{down.point.x, playerProperties->NavMeshPivotPosition().y, down.point.z};
    using C = Obj::objectClassList;
    Obj* doorOwner = object;
    // A bolt has its walking spots on the door it belongs to, so that door's triggers are used. If
    // neither trigger is set, the destination stays the clicked point.
    if (object->objectClass == C::BoltLock && object->boltLockProperties.parentDoorProperties)
      doorOwner = object->boltLockProperties.parentDoorProperties.get();
    if (object->objectClass == C::Door || object->objectClass == C::BoltLock) {
      const auto& door = doorOwner->doorProperties;
      if (engine::Transform* nearest = ToolsObject::GetClosestTransform(flat, {door.triggerEntry, door.triggerExit}))
        destination = nearest->position();
    } else {
      const engine::Vector3 onMesh = ToolsActors::GetClosestValidNavMeshPos(flat);
      // The nearest mesh point can lie behind a wall. It is accepted only in the room he is in;
      // otherwise the object's own pivots decide where to stand.
      if (RoomOf(ToolsObject::GetSelectedPosHotspot(onMesh)) == RoomOf(playerProperties->currentHotspot)) {
        destination = onMesh;
      } else {
        Obj* pivotOwner = object;
        // An item lying in or on something is reached through its holder, whose class then picks
        // the pivots: all sit pivots of a seat, just the first static pivot of a container, all
        // static pivots of anything else. Without a holder the list stays empty and the click
        // fails below.
        if (object->objectClass == C::PickUp) pivotOwner = ObjectOf(object->pickUpProperties.objParentContainer.get());
        Obj_Properties_Class::TransformList pivots;
        if (pivotOwner && pivotOwner->objectClass == C::Sit) {
          for (const auto& seat : pivotOwner->sitProperties.sitPivotList) pivots.push_back(seat.objPivot);
        } else if (pivotOwner && pivotOwner->objectClass == C::Container) {
          if (!pivotOwner->basicProperties.staticPivotList.empty())
            pivots.push_back(pivotOwner->basicProperties.staticPivotList.front());
        } else if (pivotOwner) {
          pivots = pivotOwner->basicProperties.staticPivotList;
        }
        engine::Transform* pivot = ToolsObject::GetClosestTransform(flat, pivots);
        if (!pivot) {
          // Walking to the world origin helps nobody: the click goes nowhere.
          Utilities::LogError("FindValidFloorPosition() " + object->gameObject().name() + "(type  " +
                              std::string(Obj::ObjectClassName(object->objectClass)) + ")  has no objPivot!");
          // Only the object is cleared. selectedPosition is not written on this path, and
          // FloorClick stops on the false before it moves the waypoint.
          selectedObject = nullptr;
          return false;
        }
        destination = pivot->position();
      }
    }
  } else if (hitObject) {
    destination = ToolsActors::GetValidFloorPosFromPoint(hub, *playerProperties, point);
  }
  selectedPosition = destination;
  // Taken from the final destination and not from the hover, because FloorClick next uses it to
  // decide whether the closet rules apply.
  selectedLocation = RoomOf(ToolsObject::GetSelectedPosHotspot(destination));
  // Being off the mesh is only logged; the result is still true and FloorClick carries on with
  // this destination.
  if (!ToolsActors::IsPosInsideNavMesh(destination))
    Utilities::LogError("Selected position is invalid! selectedObj: " +
                        (selectedObject ? selectedObject->gameObject().name() : std::string("None")));
  return true;
}
