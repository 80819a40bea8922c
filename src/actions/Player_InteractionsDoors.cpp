// Doors and locks: opening, closing and breaking a door, trying a locked one,
// the key and the bolt, waiting for a door that moves or is in use, and
// stepping out of a moving leaf's way. The door itself changes with the
// actor's clip; the clip's events end the use and move the bolt.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/TrackID.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsTasks.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using P = PlayerActionParameter;
using DoorState = Obj_Properties_Class::DoorState;
using Mode = Obj_Properties_Class::ObjectTriggerMode;
using L = Manager::currentLocation;
using engine::Transform;
using engine::Vector3;

// Both bounds are strict: with n = 5, an angle of 4.9 or -4.9 passes, while exactly 5 or -5 does
// not.
bool Within(float angle, float n) { return angle > -n && angle < n; }

// A null marker counts as not aligned. The angle compares the actor with the marker's own heading,
// not with the direction towards the marker.
bool AlignedTo(Player_Interactions& e, const Transform* marker, float n) {
  return marker && Within(ToolsObject::GetFlatAlignAngle(&e.transform(), marker), n);
}


// Missing properties or a missing flag read as outside, so in UsingKeyLockEvent such a player
// unlocks the door instead of starting a sequence.
bool InsideApartment(const Player_Properties* properties) {
  return properties && properties->isInsideApartment && properties->isInsideApartment->state;
}

// An actor without a hotspot is in None, so the comparisons with Outside, Kitchen, Bathroom and
// Closet below fail for it instead of needing a null check.
L RoomOf(const Player_Properties* properties) {
  return properties && properties->currentHotspot ? properties->currentHotspot->location : L::None;
}

// An unset reference matches nothing, not even a null object, so a scene that lacks one of the
// named doors falls through to the general case.
bool Is(const engine::Ref<Obj_Properties_Class>& named, const Obj_Properties_Class* object) {
  return named && named.get() == object;
}

// May be null. The door and lock calls receive the pointer as it is; code that plays a sound
// itself has to test it first.
SFX_Interactions* SoundOf(Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->sfxInteractions.get() : nullptr;
}

// Null for a missing object and for one of another class, a bolt lock included, so callers treat
// "no door" and "wrong kind of object" alike.
Obj_Properties_Class* DoorOf(const PlayerAction& action) {
  Obj_Properties_Class* object = ObjectOf(action.selectedObject.get());
  return object && object->objectClass == Obj_Properties_Class::objectClassList::Door ? object : nullptr;
}

// The side is judged by which door trigger is nearest to the actor right now. A door with no entry
// trigger answers false, which leads to the Out clips.
bool FromEntrySide(const Player_Interactions& e, const Obj_Properties_Class::doorPropertiesClass& door) {
  return door.triggerEntry && door.GetClosestDoorTriggerToPos(e.transform().position()) == door.triggerEntry.get();
}

// Sliding doors are settled first and have no walking clips. On a hinged door the length of the
// queue decides: an uncuffed player on the entry side with one entry in globalActions gets
// DoorOpenIn, with three entries DoorOpenWalkIn, because there is something to walk on to.
A OpenClip(Player_Interactions& e, const Obj_Properties_Class::doorPropertiesClass& door) {
  const bool entry = FromEntrySide(e, door);
  const bool cuffed = Handcuffed(e);
  if (door.isSlidingDoor)
    return entry ? (cuffed ? A::DoorSlideOpenIn_Handcuffed : A::DoorSlideOpenIn)
                 : (cuffed ? A::DoorSlideOpenOut_Handcuffed : A::DoorSlideOpenOut);
  Manager* hub = HubOf(e);
  const ActorContent* content = e.Content();
  // These two stories force the standing clip even when more actions are queued. Without a hub,
  // content or properties the flags stay false and the queue length decides alone.
  const bool copSearching = content && hub && hub->storyCop && e.playerProperties &&
                            e.playerProperties->actor == Manager::Actors::Cop &&
                            ToolsTasks::IsStoryInProgress(hub->storyCop->CopSearchHouseStory, *content);
  const bool wifeWelcoming = content && hub && hub->storyWife && e.playerProperties &&
                             e.playerProperties->actor == Manager::Actors::Wife &&
                             ToolsTasks::IsStoryInProgress(hub->storyWife->WelcomeTomasStory, *content);
  // Cuffs belong in this test because the walking clips have no cuffed variant; a cuffed actor
  // with a long queue must still land in the standing branch.
  const bool standing = e.globalActions.size() <= 1 || cuffed || copSearching || wifeWelcoming;
  if (standing)
    return entry ? (cuffed ? A::DoorOpenIn_Handcuffed : A::DoorOpenIn) : (cuffed ? A::DoorOpenOut_Handcuffed : A::DoorOpenOut);
  return entry ? A::DoorOpenWalkIn : A::DoorOpenWalkOut;
}

// Closing has no walking clips, so unlike OpenClip this does not look at the queue or the stories:
// side, cuffs and door type settle it.
A CloseClip(Player_Interactions& e, const Obj_Properties_Class::doorPropertiesClass& door) {
  const bool entry = FromEntrySide(e, door);
  const bool cuffed = Handcuffed(e);
  if (door.isSlidingDoor)
    return entry ? (cuffed ? A::DoorSlideCloseIn_Handcuffed : A::DoorSlideCloseIn)
                 : (cuffed ? A::DoorSlideCloseOut_Handcuffed : A::DoorSlideCloseOut);
  return entry ? (cuffed ? A::DoorCloseIn_Handcuffed : A::DoorCloseIn) : (cuffed ? A::DoorCloseOut_Handcuffed : A::DoorCloseOut);
}

// The side a locked door is tried from is told by the facing angle to the leaf.
A LockedClip(Player_Interactions& e, const Obj_Properties_Class::doorPropertiesClass& door) {
  // The moving leaf is preferred and the root pivot stands in for it. An angle of -30 gives the In
  // clip; 0 or 30 gives the Out clip, and so does a door with neither transform, since its angle
  // is taken as 0.
  const Transform* leaf = door.doorMoveTransform ? door.doorMoveTransform.get() : door.rootPivot.get();
  const float angle = leaf ? ToolsObject::GetFlatFacingAngle(&e.transform(), leaf->position()) : 0.0f;
  const bool cuffed = Handcuffed(e);
  if (angle < 0.0f) return cuffed ? A::DoorLockedIn_Handcuffed : A::DoorLockedIn;
  return cuffed ? A::DoorLockedOut_Handcuffed : A::DoorLockedOut;
}

// ---- the rows

void WaitForDoorUpdate(Player_Interactions& e) {
  // A selected object that is no longer a door is read as Closed, so the wait can finish instead
  // of hanging on a missing door.
  const Obj_Properties_Class* door = DoorOf(*e.activeAction);
  const DoorState state = door ? door->doorProperties.doorState : DoorState::Closed;
  // Any state other than fully closed or fully open means the door is still moving, and the wait
  // goes on to the next update.
  if (state != DoorState::Closed && state != DoorState::Open) return;
  Manager* hub = HubOf(e);
  const Transform* marker = e.goToMarker->goToTransform.get();
  // A resting door is not enough: the spot must also be clear of other actors. WaitForDoorAction
  // has put this marker on the door trigger, so the search looks at the place in front of the
  // door. Without a hub or marker the search is skipped and the wait ends.
  if (hub && marker &&
      ToolsActors::FindActorsAtSelectedPos(&e.transform(), hub->allActiveSceneActors, marker->position()))
    return;
  e.EndActiveAction();
}

// Cutting a door use settles the door; a locked-door try leaves it alone.
bool UndoUsingDoor(Player_Interactions& e) {
  // The test works on the numeric value of the clip: 60 to 63 are handled as locked-door tries,
  // here and in UsingDoorEvent. Reordering PlayerActionAnims or adding clips in that range means
  // changing both places together.
  const int anim = static_cast<int>(e.activeActionInteraction.activeActionAnim);
  if (anim < 60 || anim > 63) {
    if (Obj_Properties_Class* door = DoorOf(*e.activeAction))
      door->doorProperties.CancelDoorAction(e.activeActionInteraction.activeActionAnim, door, SoundOf(e));
  }
  e.ForceReturnToCurrentIdle();
  return true;
}

// Queues a talk addressed to the actorCopWife reference of the hub. With no hub or no content for
// the speaker nothing is queued.
void TalkTutorial(Player_Interactions& e, const std::shared_ptr<actorDialog>& dialog) {
  Manager* hub = HubOf(e);
  ActorContent* content = e.Content();
  if (!hub || !content) return;
  ToolsActions::AddAction(*content, ActionID::TalkToAction, hub->actorCopWife.get(), dialog);
}

// The locked-door try at its clip's event: the handle rattles and the player
// is told why, or somebody on the other side answers.
void TriedLockedDoor(Player_Interactions& e, Obj_Properties_Class& doorObject) {
  auto& door = doorObject.doorProperties;
  Manager* hub = HubOf(e);
  ActorContent* content = e.Content();
  // The rattle comes ahead of the content check, so an actor without content is still heard at the
  // handle. The instance is kept on the door.
  if (SFX_Interactions* sfx = SoundOf(e))
    door.audioInstance = sfx->PlayObjectWorldEventInstance(door.audioObjectEventPath, TrackID::DoorHandle, &e.gameObject());
  if (!hub || !content) return;
  Apartment_Manager* apartment = ApartmentOf(e);
  Story_Player* story = hub->storyPlayer.get();
  // This splits two kinds of door. One with a location leads to the hallway talks or the plain
  // "locked" thought; one with None goes on to the bolt handling further down.
  if (door.location != L::None) {
    // True while the restart counter is 0; at 1 the hallway talks are skipped and the player just
    // thinks that the door is locked. It also proves story is not null, which the front door
    // branch relies on when it reads the story flags unchecked.
    const bool firstDay = story && story->restartDay && story->restartDay->total == 0;
    if (apartment && firstDay && RoomOf(e.playerProperties.get()) == L::Outside) {
      const Dialog_Manager* dialogs = hub->dialogManager.get();
      if (Is(apartment->doorFront, &doorObject)) {
        if (!dialogs) return;
        // Stays false when the apartment has no house keys object or the player has no properties,
        // so those cases get the talks meant for a player without the key.
        bool hasKeys = false;
        if (e.playerProperties && apartment->objHouseKeys)
          for (const auto& item : e.playerProperties->currentInventory) hasKeys = hasKeys || item == apartment->objHouseKeys;
        // The order matters: an earlier try on the front door outranks the key. After that, a
        // player without keys whose tutorial_FoundKeys is set hears
        // tutorial_OpenDoor_knowsAboutKeys, one without that flag hears tutorial_OpenDoor, and one
        // carrying the keys hears tutorial_OpenDoor_HasKey.
        if (story->triedLockedFrontDoor && story->triedLockedFrontDoor->state)
          TalkTutorial(e, dialogs->tutorial_OpenDoor_TriedLockedDoor);
        else if (!hasKeys)
          TalkTutorial(e, story->tutorial_FoundKeys && story->tutorial_FoundKeys->state
                              ? dialogs->tutorial_OpenDoor_knowsAboutKeys
                              : dialogs->tutorial_OpenDoor);
        else
          TalkTutorial(e, dialogs->tutorial_OpenDoor_HasKey);
      } else if (Is(apartment->doorNeighborLeft, &doorObject)) {
        apartment->StartBabyCry();
      } else if (Is(apartment->doorNeighborRight, &doorObject) && dialogs) {
        TalkTutorial(e, dialogs->neighbourEmpty);
      }
      // Leaves even when none of the three named doors matched, so the plain "locked" thought is
      // not added on top during this phase.
      return;
    }
    ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::doorLocked);
    return;
  }
  // Tried from inside the room it locks: the bolt is on the other side.
  if (e.playerProperties) e.playerProperties->HitLockedDoor(&doorObject);
  const ActorContent* wifeContent = hub->actorWifeProperties ? hub->actorWifeProperties->currentActorContent : nullptr;
  // While the wife's crying story runs she answers through the door. The line goes into her own
  // action list, with the player as the one spoken to, and not into the list of whoever tried the
  // handle.
  if (apartment && hub->storyWife && wifeContent &&
      ToolsTasks::IsStoryInProgress(hub->storyWife->CryInBathroomStory, *wifeContent)) {
    const Dialog_Manager* dialogs = hub->dialogManager.get();
    if (dialogs && dialogs->leaveDoorAlone_Random)
      ToolsActions::AddAction(*hub->actorWifeProperties->currentActorContent, ActionID::SayLineAction,
                              hub->actorPlayer.get(), ToolsDialog::GetRandomLineFromDialog(*dialogs->leaveDoorAlone_Random),
                              ActionAddType::QueueCurrentActive);
    // Returns whether or not a line was found, so during this story the player's queue is kept and
    // the bolt is not commented on.
    return;
  }
  // What the player had queued may depend on getting through this door, so it is dropped. Other
  // actors keep their queue.
  if (e.IsPlayer()) e.ClearGlobalActions();
  // The remark about the bolt is tied to the knowledge flag being unset and to standing in the
  // kitchen. From another room the try ends with the rattle and HitLockedDoor.
  if (story && story->reactToBoltLock && !story->reactToBoltLock->state &&
      RoomOf(e.playerProperties.get()) == L::Kitchen) {
    if (hub->knowledgeInteractions) hub->knowledgeInteractions->GetKnowledge(story->reactToBoltLock);
    ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::lockOnTheOtherSide);
  }
}

void UsingDoorEvent(Player_Interactions& e, int /*index*/) {
  // The object must carry the "Object" tag and also be a door; otherwise door is null and the
  // event simply ends the action below.
  Obj_Properties_Class* door = e.activeAction->selectedObject && e.activeAction->selectedObject->gameObject().CompareTag("Object")
                                   ? DoorOf(*e.activeAction)
                                   : nullptr;
  const int anim = static_cast<int>(e.activeActionInteraction.activeActionAnim);
  // The clip alone is not enough: the lock is read again at the event. If the door was unlocked
  // after the try began, the event ends the action and nobody comments on a locked door. A real
  // try returns before EndActiveAction, so the action is not ended from here.
  if (anim >= 60 && anim <= 63 && door && door->doorProperties.isLocked) {
    TriedLockedDoor(e, *door);
    return;
  }
  e.EndActiveAction();
}

// The clip carries the direction, chosen earlier in UseBoltLockAction, so the action's parameter
// is not read again. An Open clip passes true to SetBoltLock and a Close clip passes false; keep
// that sense in mind, as true means unbolted.
void UsingBoltLockEvent(Player_Interactions& e, int /*index*/) {
  Obj_Properties_Class* lock = ObjectOf(e.activeAction->selectedObject.get());
  if (!lock) return;
  switch (e.activeActionInteraction.activeActionAnim) {
    case A::BoltLockOpen:
    case A::DoorLockOpen: lock->boltLockProperties.SetBoltLock(true, Mode::Default, SoundOf(e)); break;
    case A::BoltLockClose:
    case A::DoorLockClose:
      lock->boltLockProperties.SetBoltLock(false, Mode::Default, SoundOf(e));
      // Closing also records the acting transform on the apartment as the one locked in; the Open
      // cases leave that field alone.
      if (Apartment_Manager* apartment = ApartmentOf(e)) apartment->actorLockedInBathroom = &e.transform();
      break;
    default: break;
  }
}

// One event, three outcomes. A player inside the apartment starts the scene's opening sequence, a
// player outside unlocks the door, and any other actor toggles the lock.
void UsingKeyLockEvent(Player_Interactions& e, int /*index*/) {
  Obj_Properties_Class* door = DoorOf(*e.activeAction);
  Manager* hub = HubOf(e);
  if (e.IsPlayer()) {
    if (InsideApartment(e.playerProperties.get())) {
      Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
      // Which sequence starts depends on the active scene type. Tutorial mode is switched off
      // before Apartment_Start begins, so the sequence starts with the flag already cleared.
      if (ToolsScenes::activeSceneType == SceneType::Apartment) {
        if (hub && hub->storyPlayer) hub->storyPlayer->inTutorialMode = false;
        if (timeline) timeline->StartSequence(TimelineSequences::Apartment_Start);
      } else if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && timeline) {
        timeline->StartSequence(TimelineSequences::ApartmentAlone_Start);
      }
    } else if (door) {
      door->doorProperties.UnlockDoor(Mode::Default, SoundOf(e));
    }
    // The player's path stops here whatever happened above, so the toggle below, and with it the
    // locking of a door, is reserved for other actors.
    return;
  }
  if (!door) return;
  auto& block = door->doorProperties;
  if (SFX_Interactions* sfx = SoundOf(e))
    block.audioInstance = sfx->PlayObjectWorldEventInstance(block.audioObjectEventPath, TrackID::DoorLocked, &e.gameObject());
  // The current lock state picks the direction: a locked door is unlocked and an unlocked one is
  // locked. The action itself does not say which was wanted.
  if (block.isLocked)
    block.UnlockDoor(Mode::Default, SoundOf(e));
  else
    block.LockDoor(Mode::Default, SoundOf(e));
}

}  // namespace

namespace ActionDispatch {

// Starters are keyed by the requested ActionID, while the other rows are keyed by the
// PlayerActions state a starter sets. A starter that sets a different state would therefore lose
// its update, undo or clip event. UsingDoor alone has an undo here, because cutting it short can
// leave a door half moved.
void AddDoorRows(Tables& t) {
  t.StarterOf(ActionID::DodgeDoorAction) = MemberStarter<&Player_Interactions::DodgeDoorAction>;
  t.StarterOf(ActionID::WaitForDoorToMoveAction) = MemberStarter<&Player_Interactions::WaitForDoorToMoveAction>;
  t.StarterOf(ActionID::WaitForDoorAction) = MemberStarter<&Player_Interactions::WaitForDoorAction>;
  t.StarterOf(ActionID::UseDoorAction) = MemberStarter<&Player_Interactions::UseDoorAction>;
  t.StarterOf(ActionID::UseKeyLockAction) = MemberStarter<&Player_Interactions::UseKeyLockAction>;
  t.StarterOf(ActionID::UseBoltLockAction) = MemberStarter<&Player_Interactions::UseBoltLockAction>;
  t.UpdateOf(S::WaitForDoor) = WaitForDoorUpdate;
  t.UndoOf(S::UsingDoor) = UndoUsingDoor;
  t.AnimEventOf(S::UsingDoor) = UsingDoorEvent;
  t.AnimEventOf(S::UsingBoltLock) = UsingBoltLockEvent;
  t.AnimEventOf(S::UsingKeyLock) = UsingKeyLockEvent;
}

}  // namespace ActionDispatch

// ---- starters

void Player_Interactions::UseDoorAction(const std::shared_ptr<PlayerAction>& action) {
  // This starter may run several times for one use. When the actor must first walk or turn, that
  // step is put in front and the method returns with this action still queued, so the next run
  // goes through all the checks again with fresh state.
  Obj_Properties_Class* doorObject = DoorOf(*action);
  if (!doorObject) {
    RemoveFirstActionFromQueue();
    return;
  }
  auto& door = doorObject->doorProperties;
  const P parameter = action->extraParameter;
  // Checked before any walking, so an actor does not cross the room for a request the door's state
  // already rules out.
  if (!door.DoorStateIsValid(parameter)) {
    RemoveFirstActionFromQueue();
    return;
  }
  Transform* target = &doorObject->transform();
  // Null means the actor is not at the marker yet and has been sent there; the action stays queued
  // for the next run.
  Transform* marker = MarkerReachedOrWalkThere(action, target);
  if (!marker) return;
  Manager* hub = HubOf(*this);
  Apartment_Manager* apartment = ApartmentOf(*this);
  if (IsPlayer()) {
    // These refusals apply to the player alone. A door held by someone else, or an open kitchen
    // door with the wife standing in the path of its leaf, drops the request. A player who is
    // already the recorded user is not refused.
    const bool inOthersUse = door.currentDoorUser && door.currentDoorUser.get() != &transform();
    const bool wifeInTheSwing = apartment && hub && door.doorState == DoorState::Open && door.location == L::Kitchen &&
                                hub->actorWife && door.IsActorInsideDoorMoveArea(hub->actorWife.get());
    if (inOthersUse || wifeInTheSwing) {
      RemoveFirstActionFromQueue();
      return;
    }
  }
  // At 3 degrees off the use goes on; at 7 an AlignToTargetAction is put in front. That action
  // takes the same 5 degree limit, so a heading refused here is not waved through there for an
  // actor standing on the marker.
  if (!AlignedTo(*this, marker, 5.0f)) {
    QueueAtHead(ActionID::AlignToTargetAction, marker);
    return;
  }
  // A player hidden behind the closed closet door whose idle task asks for it gets a view change,
  // not a moving door: the queue and active action are cleared and the closet camera is switched
  // on. If another camera than the main one is active, the door is used normally.
  if (IsPlayer() && IdleTaskRuns(*this) && apartment && hub && hub->storyPlayer &&
      hub->storyPlayer->hiddenInCloset && hub->storyPlayer->hiddenInCloset->state && Is(apartment->doorCloset, doorObject) &&
      door.doorState == DoorState::Closed) {
    const Camera_Controller* cameras = hub->cameraController.get();
    if (cameras && cameras->mainCam && cameras->currentActiveCam == cameras->mainCam) {
      ClearGlobalActions();
      CancelActiveAction();
      apartment->SetClosetCameraState(true);
      return;
    }
  }
  SFX_Interactions* sfx = SoundOf(*this);
  switch (parameter) {
    case P::Break: {
      const A clip = Handcuffed(*this) ? A::DoorBreakQuick_Handcuffed : A::DoorBreakQuick;
      // The same clip goes to the actor and to the door, here and in the cases below. The door
      // moves along with the actor's animation, so handing over two different clips would pull
      // them apart.
      StartWith(*this, action, S::UsingDoor, clip);
      door.SetDoorState(P::Break, clip, &transform(), doorObject, sfx);
      if (apartment) apartment->StartBabyCry();
      return;
    }
    case P::Open: {
      if (door.doorState != DoorState::Closed) return;
      // A broken door opens even if its lock flag is still set.
      if (!door.isLocked || door.isBroken) {
        // OpenClip reads the length of the queue, so it is asked before StartWith takes the action
        // up.
        const A clip = OpenClip(*this, door);
        // Someone other than the player sliding a door open ends the closet view before the leaf
        // starts to move.
        if (apartment && !IsPlayer() && door.isSlidingDoor) apartment->SetClosetCameraState(false);
        StartWith(*this, action, S::UsingDoor, clip);
        door.SetDoorState(P::Open, clip, &transform(), doorObject, sfx);
        return;
      }
      Obj_Properties_Class* lock = door.doorLockObject.get();
      ActorContent* content = Content();
      if (!IsPlayer()) {
        // The positions are compared exactly: when the lock's first pivot lies where the door
        // marker does, the actor is on the bolt's side and can draw it. The bolt action goes to
        // the front and this open request stays behind it, to be tried again once the bolt is
        // back.
        const auto& pivots = lock ? lock->basicProperties.staticPivotList : Obj_Properties_Class::TransformList{};
        if (lock && !pivots.empty() && pivots.front() && pivots.front()->position() == marker->position()) {
          if (content)
            ToolsActions::AddAction(*content, ActionID::UseBoltLockAction, P::Open, &lock->transform(), ActionAddType::Start);
          return;
        }
        // All of this must hold for the key to be used: it is the wife, at the front door, still
        // outside, with her return story running. Anyone else who is not on the bolt's side just
        // hits the locked door.
        const bool wifeComingHome = apartment && playerProperties && playerProperties->actor == Manager::Actors::Wife &&
                                    Is(apartment->doorFront, doorObject) && !InsideApartment(playerProperties.get()) &&
                                    hub && hub->storyWife && content &&
                                    ToolsTasks::IsStoryInProgress(hub->storyWife->ReturnToApartmentStory, *content);
        // Removed before the key action is queued, so this open request does not wait behind it.
        RemoveFirstActionFromQueue();
        if (wifeComingHome)
          QueueAtHead(ActionID::UseKeyLockAction, target);
        else if (playerProperties)
          playerProperties->HitLockedDoor(doorObject);
        return;
      }
      // From inside the bathroom the player does not have to pick the bolt separately: it is drawn
      // first and the open request follows. An idle task gets no such help and goes on to the
      // locked-door clip.
      if (RoomOf(playerProperties.get()) == L::Bathroom && !IdleTaskRuns(*this) && lock && content) {
        ToolsActions::AddAction(*content, ActionID::UseBoltLockAction, P::Open, &lock->transform(), ActionAddType::Start);
        return;
      }
      const A clip = LockedClip(*this, door);
      StartWith(*this, action, S::UsingDoor, clip);
      // The door is told Locked, not Open, so it plays the try and not the swing. The lock itself
      // is not changed here; the reaction follows at the clip's event in UsingDoorEvent.
      door.SetDoorState(P::Locked, clip, &transform(), doorObject, sfx);
      return;
    }
    case P::Close: {
      if (door.doorState != DoorState::Open) return;
      const A clip = CloseClip(*this, door);
      StartWith(*this, action, S::UsingDoor, clip);
      door.SetDoorState(P::Close, clip, &transform(), doorObject, sfx);
      return;
    }
    default: RemoveFirstActionFromQueue(); return;
  }
}

// The preparations run in a fixed order: door closed, actor at the marker, actor facing it, lock
// not broken. The first three put another action in front and return, so a key used on an open
// door from across the room takes several runs before the clip starts.
void Player_Interactions::UseKeyLockAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* doorObject = DoorOf(*action);
  ActorContent* content = Content();
  if (!doorObject || !content) {
    RemoveFirstActionFromQueue();
    return;
  }
  auto& door = doorObject->doorProperties;
  Transform* target = &doorObject->transform();
  // Set before the checks because atDestination below is read from this marker and must refer to
  // this door.
  SetGoToMarkerForSelectedTarget(action, target);
  if (door.doorState != DoorState::Closed) {
    ToolsActions::AddAction(*content, ActionID::UseDoorAction, P::Close, target, ActionAddType::Start);
    return;
  }
  if (!goToMarker->atDestination) {
    QueueAtHead(ActionID::GoToAction, target);
    return;
  }
  Transform* root = door.rootPivot ? door.rootPivot.get() : target;
  if (!IsFacingTarget(root, 5.0f, -5.0f)) {
    QueueAtHead(ActionID::LookAtTargetAction, target);
    return;
  }
  // Tested after the walk and the turn, so the player finds out about the broken lock at the door
  // and not from a distance.
  if (door.isBroken) {
    RemoveFirstActionFromQueue();
    Think(*this, ActorLineID::actionLockIsBroken);
    return;
  }
  // The player gets an intro clip that the door animates along with, while others play a plain key
  // clip. Both run under UsingKeyLock, so their events arrive at the same handler.
  if (IsPlayer()) {
    StartWith(*this, action, S::UsingKeyLock, A::UseKeyDoorIntro);
    door.PlayDoorAnimation(nullptr, DoorAnimation::UseKeyIntro);
  } else {
    StartWith(*this, action, S::UsingKeyLock, A::UseKeyDoor);
  }
}

// The request names the lock, but the parent door decides most of it: whether it must be closed
// first, whether it is locked, and whether a key is used. A lock without a parent door is
// therefore refused.
void Player_Interactions::UseBoltLockAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* lockObject = ObjectOf(action->selectedObject.get());
  auto* lock = lockObject && lockObject->objectClass == Obj_Properties_Class::objectClassList::BoltLock
                   ? &lockObject->boltLockProperties
                   : nullptr;
  Obj_Properties_Class* doorObject = lock ? lock->parentDoorProperties.get() : nullptr;
  ActorContent* content = Content();
  const P parameter = action->extraParameter;
  if (!lock || !doorObject || !content || !lock->LockStateIsValid(parameter)) {
    RemoveFirstActionFromQueue();
    return;
  }
  auto& door = doorObject->doorProperties;
  // A bolt can't be shot on an open door, so the door is closed first and this action stays queued
  // behind that.
  if (parameter == P::Close && door.doorState == DoorState::Open) {
    ToolsActions::AddAction(*content, ActionID::UseDoorAction, P::Close, &doorObject->transform(), ActionAddType::Start);
    return;
  }
  Transform* target = &lockObject->transform();
  Transform* marker = MarkerReachedOrWalkThere(action, target);
  if (!marker) return;
  // Checked on arrival, so a cuffed player walks up to the lock before thinking of the cuffs.
  // Other actors are not stopped.
  if (IsPlayer() && Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    Think(*this, ActorLineID::actionCutHandcuffsFirst);
    return;
  }
  if (!lock->LockStateIsValid(parameter)) {
    RemoveFirstActionFromQueue();
    return;
  }
  if (lock->isBroken) {
    RemoveFirstActionFromQueue();
    Think(*this, ActorLineID::actionBoltLockBroken);
    return;
  }
  // Much looser than the 5 degrees for the door itself: 20 degrees off is accepted, 30 calls for a
  // turn. The turn then corrects the whole angle, not just the part beyond 25.
  if (!AlignedTo(*this, marker, 25.0f)) {
    QueueAtHead(ActionID::AlignToTargetAction, marker);
    return;
  }
  // The door's present state picks the direction and usesKey the kind of clip. A locked door
  // without a key gives BoltLockOpen, which UsingBoltLockEvent turns into SetBoltLock(true).
  const A clip = door.isLocked ? (door.usesKey ? A::DoorLockOpen : A::BoltLockOpen)
                               : (door.usesKey ? A::DoorLockClose : A::BoltLockClose);
  StartWith(*this, action, S::UsingBoltLock, clip);
}

// Reads the door from activeAction, so it has to be called before that action is cleared. The
// closet view starts when the player is in the closet, its door is closing or closed, and the main
// camera is still the active one.
void Player_Interactions::EndUsingClosetDoor() {
  Apartment_Manager* apartment = ApartmentOf(*this);
  Manager* hub = HubOf(*this);
  const Obj_Properties_Class* doorObject = activeAction ? DoorOf(*activeAction) : nullptr;
  if (!IsPlayer() || !apartment || !hub || !doorObject || !Is(apartment->doorCloset, doorObject)) return;
  const DoorState state = doorObject->doorProperties.doorState;
  const Camera_Controller* cameras = hub->cameraController.get();
  if ((state == DoorState::Closing || state == DoorState::Closed) && cameras && cameras->mainCam &&
      cameras->currentActiveCam == cameras->mainCam && RoomOf(playerProperties.get()) == L::Closet)
    apartment->SetClosetCameraState(true);
}

// Takes no clip and looks at no door. Unlike WaitForDoor, this state gets no update row in
// AddDoorRows.
void Player_Interactions::WaitForDoorToMoveAction(const std::shared_ptr<PlayerAction>& action) {
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::WaitForDoorToMove;
}

// Who is waiting decides the outcome, in this order: a player on an idle task gives up, the wife
// leaves the matter to her story, the cop does so when the player is in the way, and whoever
// remains turns to the door and waits.
void Player_Interactions::WaitForDoorAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* doorObject = DoorOf(*action);
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  if (!doorObject || !hub || !content) {
    RemoveFirstActionFromQueue();
    return;
  }
  auto& door = doorObject->doorProperties;
  Transform* trigger = door.GetClosestDoorTriggerToPos(transform().position());
  // Null when the door has no trigger or nobody else stands on it; the cop's case below depends on
  // who this is.
  Transform* standing =
      trigger ? ToolsActors::FindActorsAtSelectedPos(&transform(), hub->allActiveSceneActors, trigger->position()) : nullptr;
  const Manager::Actors actor = playerProperties ? playerProperties->actor : Manager::Actors::None;
  // An idle task isn't worth waiting for: the whole queue goes, and the player remarks that the
  // door is busy.
  if (IsPlayer() && IdleTaskRuns(*this)) {
    ClearGlobalActions();
    CancelActiveAction();
    ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, &doorObject->transform(),
                            ActorLineID::doorObjectBusy);
    return;
  }
  // She does not wait in place. The action is dropped and her story receives the door and the
  // trigger, which may be null.
  if (actor == Manager::Actors::Wife) {
    RemoveFirstActionFromQueue();
    if (hub->storyWife) {
      hub->storyWife->currentBusyDoorTrigger = trigger;
      hub->storyWife->currentBusyDoorProperties = doorObject;
    }
    return;
  }
  // Applies when the player in person blocks the trigger. With another actor there, the cop turns
  // and waits like everybody else.
  if (actor == Manager::Actors::Cop && standing && standing == hub->actorPlayer.get()) {
    if (hub->storyCop) hub->storyCop->currentBusyDoorTrigger = trigger;
    return;
  }
  if (!IsFacingTarget(&doorObject->transform(), 5.0f, -5.0f)) {
    QueueAtHead(ActionID::LookAtTargetAction, &doorObject->transform());
    return;
  }
  // Moves the marker onto the trigger before the wait starts, because WaitForDoorUpdate looks for
  // other actors at the marker's position. Left at an old target, it would test the wrong place.
  if (Transform* marker = goToMarker->goToTransform.get(); marker && trigger) marker->SetPosition(trigger->position());
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::WaitForDoor;
}

// The action removes itself at once and, if a free spot exists, leaves a walk in its place. With
// no door or no spot the actor stays where it is.
void Player_Interactions::DodgeDoorAction(const std::shared_ptr<PlayerAction>& action) {
  RemoveFirstActionFromQueue();
  Obj_Properties_Class* doorObject = DoorOf(*action);
  if (!doorObject) return;
  auto& door = doorObject->doorProperties;
  Transform* spot = door.GetClosestValidPosOutsideDoorMoveArea(&transform(), action->secondaryObject.get());
  if (!spot) return;
  Transform* destination = spot;
  // Looks for another dodging actor that already has a walk to the same spot in its queue. If
  // actor B is heading for spot X and X was also found for this one, a floor position around X is
  // used instead, so the two don't end up on top of each other.
  for (const auto& other : door.activeActorsDodgingDoor) {
    const Player_Interactions* executor = Of(other.get());
    if (!executor || executor == this) continue;
    bool headsThere = false;
    for (const auto& queued : executor->globalActions)
      headsThere = headsThere || (queued->actionName == ActionID::GoToWaypointAction && queued->selectedObject.get() == spot);
    if (!headsThere) continue;
    const auto spots = ToolsActors::GetActorClosestValidFloorPositions(&transform(), spot->position());
    const auto closest = ToolsActors::GetClosestPathFromList(playerProperties ? playerProperties->actorAgent.get() : nullptr, spots);
    Transform* waypoint = playerProperties ? playerProperties->actorFloorWaypoint.get() : nullptr;
    // The substitute point is written into the actor's own floor waypoint, since the walk needs a
    // transform as its target. With no reachable position or no waypoint, the shared spot is kept
    // and the clash is logged.
    if (closest && waypoint) {
      waypoint->SetPosition(*closest);
      destination = waypoint;
    } else {
      Utilities::LogError("GetClosestValidPosOutsideDoorMoveArea() targetTrigger " + spot->gameObject().name() +
                          " is already being used to dodge the door by " + other->gameObject().name() +
                          " and  could not find a valid pos around it!");
    }
    // One rival is enough: the destination has been settled, and the remaining actors are not
    // compared with it.
    break;
  }
  currentDoorBeingDodged = doorObject;
  QueueAtHead(ActionID::GoToWaypointAction, destination);
}
