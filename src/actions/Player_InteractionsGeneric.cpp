// The generic state: most one-off clips (reactions, gestures, scripted
// scenes, the restart sequences, the officer's search steps) run through it.
// A set id is resolved here to the one clip that fits the actor's posture,
// seat or surroundings; the conversation that belongs to the clip starts with it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ReactionSets.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "audio/Music_Interactions.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/save/MusicStingEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Task_Manager.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/DoorTypes.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Sit = Obj_Properties_Class::SitType;
using engine::Transform;
using engine::Vector3;

// Compares the state running on animator layer 0 with a stored full path hash. A hash of 0 counts
// as "not set" and never matches, so an unset state in Animation_Manager can't make a reaction
// look as if it were already playing.
bool InState(const Player_Interactions& e, int32_t hash) {
  const engine::Animator* animator = e.animController ? e.animController->anim.get() : nullptr;
  return animator && hash != 0 && animator->GetCurrentAnimatorStateInfo(0).fullPathHash == hash;
}

// Prefers the actor's nav mesh pivot and falls back to the transform when there is none. A null
// actor gives the world origin instead of failing.
Vector3 PivotOf(const Player_Properties* actor) {
  if (!actor) return Vector3::zero;
  return actor->actorNavMeshPivotPosRef ? actor->actorNavMeshPivotPosRef->position() : actor->transform().position();
}

// The side comes from the pivot this actor occupies on the seat, not from the seat itself. Without
// a seat the answer is false, so the left variant is the fallback wherever a left and a right clip
// are offered.
bool OnRightSide(Player_Interactions& e) {
  Obj_Properties_Class* seat = e.currentSitObject.get();
  return seat && SeatSideIs(seat->GetActorCurrentSitPivotProperties(&e.transform()), "TriggerRightSide");
}

// Sit::None stands for "no seat", which sends BySeat to its last argument.
Sit SeatOf(const Player_Interactions& e) {
  return e.currentSitObject ? e.currentSitObject->sitProperties.type : Sit::None;
}

// A sitting actor's variant by seat: chair, couch (right pivot), table.
A BySeat(Player_Interactions& e, int chair, int couch, int couchRight, int table, int otherwise) {
  // With the 2390 set, a chair gives 2392, the couch 2393 or, on its right pivot, 2394, and a
  // table 2395. No seat or another seat type gives the final argument, here 2391.
  switch (SeatOf(e)) {
    case Sit::Chair: return Anim(chair);
    case Sit::Couch: return Anim(OnRightSide(e) ? couchRight : couch);
    case Sit::Table: return Anim(table);
    default: return Anim(otherwise);
  }
}

bool Sitting(const Player_Interactions& e) {
  return e.playerProperties && e.playerProperties->currentPlayerState == PlayerStates::SittingDown;
}

// The seven step-aside clips of an interrupted actor.
constexpr A kInterruptedCandidates[] = {
    A::Reaction_InterruptedBlockedActor_Back,    A::Reaction_InterruptedBlockedActor_Right45,
    A::Reaction_InterruptedBlockedActor_Right90, A::Reaction_InterruptedBlockedActor_Right135,
    A::Reaction_InterruptedBlockedActor_Left45,  A::Reaction_InterruptedBlockedActor_Left90,
    A::Reaction_InterruptedBlockedActor_Left135};

// Pads to match the names of the numbered restart conversations: 3 becomes "03", 10 stays "10".
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// How many numbered variants a restart clip has. Zero means "not a counted restart", and
// SetGenericActionAnimationConversation relies on that: 3002 and 3003 lie inside its 3000 to 3099
// range but return 0 here, so they go on to its switch.
int Player_Interactions::GetRestartAnimationTotals(PlayerActionAnims restartAnimation) {
  switch (static_cast<int>(restartAnimation)) {
    case 3004: case 3020: case 3030: case 3040: case 3050: case 3062: case 3063: case 3090: return 3;
    case 3010: return 10;
    case 3060: case 3061: case 3070: return 2;
    case 3080: return 4;
    case 3091: return 5;
    default: return 0;
  }
}

// Tries each step-aside clip by where it would leave the actor, keeps those that end on walkable
// ground in the actor's present room, and picks one at random. A::None means the actor has to stay
// put: it has no known room, is outside, or no candidate fits.
PlayerActionAnims Player_Interactions::GetInterruptedValidAnimation(engine::Transform* thisActor,
                                                                    engine::Transform* /*interruptingActor*/) {
  const Player_Properties* me = PropertiesOf(thisActor);
  if (!thisActor || !me || !me->currentHotspot) return A::None;
  const Manager::currentLocation room = me->currentHotspot->location;
  if (room == Manager::currentLocation::Outside) return A::None;
  std::vector<A> valid;
  for (A candidate : kInterruptedCandidates) {
    const ValidEndPosition end(candidate, *thisActor);
    engine::NavMeshHit hit;
    // The small 0.1 radius means the end point itself has to be on the nav mesh; a wider one would
    // accept a spot that is merely near walkable floor.
    if (!engine::NavMesh::SamplePosition(end.endPos, hit, 0.1f, engine::NavMesh::AllAreas)) continue;
    const auto endRoom = ToolsObject::GetSelectedPosHotspot(end.endPos);
    // Walkable is not enough, as the end point may lie on the other side of a wall or a door. An
    // end point in no room is refused too.
    if (endRoom && endRoom->location == room) valid.push_back(candidate);
  }
  if (valid.empty()) return A::None;
  // Passing the size relies on an exclusive upper bound: three valid clips give an index of 0, 1
  // or 2. The empty list has to be ruled out first, or there would be nothing to index.
  return valid[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(valid.size())))];
}

// Keys on the final clip id, so it has to run after DoGenericAction has replaced the set id.
// Counted restarts are handled first and return; the player's mug lines come next and don't
// return, so the same clip can still reach the fixed conversations below.
void Player_Interactions::SetGenericActionAnimationConversation(const std::shared_ptr<PlayerAction>& action) {
  Manager* hub = HubOf(*this);
  Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  const int a = static_cast<int>(action->selectedActionAnim);
  const auto start = [&](const std::shared_ptr<actorDialog>& dialog) {
    if (dialog) StartAnimationConversation(action, dialog);
  };
  if (InRange(a, 3000, 3099) && GetRestartAnimationTotals(action->selectedActionAnim) > 0) {
    const int total = GetRestartAnimationTotals(action->selectedActionAnim);
    // selectedTime carries the number of the restart here, not a duration. It is cut to a whole
    // number and capped at the total: 3010 with 14 becomes 10 and looks for a name ending in
    // "_10", while 3060 with 5 becomes 2 and "_02". The capped value is written back, so the
    // action, the animator's targetID and the conversation name all agree.
    int count = static_cast<int>(action->selectedTime);
    if (count > total) count = total;
    action->selectedTime = static_cast<float>(count);
    if (animController && animController->anim) animController->anim->SetInteger("targetID", count);
    const std::string name = PlayerActionAnimsName(action->selectedActionAnim) + "_" + TwoDigits(count);
    const actorDialogList* cloned = HubDialogLists::Dialogs(hub);
    // A missing conversation is logged by the lookup; the clip plays without it.
    start(cloned ? ToolsDialog::GetActorDialogFromString(name, *cloned) : nullptr);
    return;
  }
  Story_Player* storyPlayer = hub ? hub->storyPlayer.get() : nullptr;
  if (IsPlayer() && storyPlayer && playerProperties) {
    // Drinking from a drugged mug before he was ever drugged, and drugging a mug the first time.
    const auto pills = [](const Transform* t) {
      const Obj_Properties_Class* mug = ObjectOf(t);
      return mug && mug->mugVariables.hasSleepingPills;
    };
    // A missing restartDrugged entry counts as never drugged, so the line can still be spoken.
    const bool neverDrugged = !storyPlayer->restartDrugged || storyPlayer->restartDrugged->total == 0;
    if (InRange(a, 370, 377) && neverDrugged &&
        (pills(action->selectedObject.get()) || pills(action->secondaryObject.get())))
      playerProperties->PlayActorEmotionLine(ActorLineID::UseMugWithPills);
    const bool pillAnimation = a == 720 || a == 730 || InRange(a, 740, 742) || InRange(a, 750, 752);
    // The state of usedPillsOnMugOnce is what keeps this to the first time. The knowledge is
    // handed over before the line is played, and a missing entry skips both.
    if (pillAnimation && storyPlayer->usedPillsOnMugOnce && !storyPlayer->usedPillsOnMugOnce->state) {
      if (hub->knowledgeInteractions) hub->knowledgeInteractions->GetKnowledge(storyPlayer->usedPillsOnMugOnce);
      playerProperties->PlayActorEmotionLine(ActorLineID::UsePillsOnMug);
    }
  }
  // From here on hub can be used without a check, because dialogs can only be set when hub is. The
  // restart branch above has no need of dialogs, as it reads its list through HubDialogLists.
  if (!dialogs) return;
  const Story_Wife* storyWife = hub->storyWife.get();
  const Story_Cop* storyCop = hub->storyCop.get();
  switch (a) {
    case 2376: start(dialogs->reactionCopThankYouForTheWatchConversation); return;
    case 2550: start(dialogs->askIfTomasIsOk); return;
    case 2570: start(dialogs->confessPastToTomasConversation); return;
    case 2571: start(dialogs->confessPastToTomasConversation_01); return;
    case 2572: start(dialogs->confessPastToTomasConversation_02); return;
    case 2802:
    case 2804: start(dialogs->findsHeIsTheKillerConversation); return;
    case 2811:
      start(dialogs->idleMoment_ExitApartment);
      // The front door has its own animation for this scene and is set going together with the
      // conversation; without a door the conversation still plays.
      if (Apartment_Manager* apartment = hub->apartmentManager.get(); apartment && apartment->doorFront)
        apartment->doorFront->doorProperties.SetDoorState(DoorAnimation::IdleMomentOpenClose);
      return;
    case 2812: start(dialogs->reactToSameDayConversation); return;
    case 2813: start(dialogs->reactionKilledAllActorsConversation); return;
    case 2814: start(dialogs->panicAtMiraElectrocutedConversation); return;
    case 2815: start(dialogs->panicAtMiraElectrocutedConversation_knowsAboutRestart); return;
    case 2816: start(dialogs->panicAtMiraElectrocutedConversation_survivedElectrocution); return;
    case 2901: start(dialogs->waitForReply_Dream); return;
    case 2902: start(dialogs->waitForReply_Real); return;
    case 2903: start(dialogs->waitForReply_Book); return;
    case 2904: start(dialogs->forgetEverythingSpeech); return;
    case 3002:
    case 3003: {
      // Both clips begin from a fixed place, so the actor is put there first. Only 3002 has a
      // conversation.
      if (Transform* location = action->selectedObject.get())
        ToolsActors::SnapActorToLocation(&transform(), location->position(), location->rotation(), true, true);
      if (a == 3002) start(dialogs->restartExitOfficeDream);
      return;
    }
    case 4201:
      // Without a Story_Cop the version without the watch is used.
      start(storyCop && Holds(storyCop->copHasWatch) ? dialogs->copMakesWifeDeathAccidentalConversation
                                                      : dialogs->copMakesWifeDeathAccidentalConversation_NoWatch);
      return;
    default: break;
  }
  if (a == 2400 || a == 2401 || a == 2402 || a == 2430 || a == 2440) {
    const Player_Properties* wife = hub->actorWifeProperties.get();
    // The officer's search steps stay silent unless the wife is handcuffed, the player is hidden
    // in the closet and she doesn't know that he is home. Missing story data also means silence.
    const bool wifeAlone = wife && Holds(wife->isHandcuffed) && storyPlayer && Holds(storyPlayer->hiddenInCloset) &&
                           storyWife && !Holds(storyWife->wifeKnowsTomasIsHome);
    if (!wifeAlone) return;
    if (a == 2402) start(dialogs->wifeAlone_CopSearchBathroomToBedroomConversation);
    else if (a == 2430) start(dialogs->wifeAlone_CopSearchLivingRoomConversation);
    else if (a == 2440) start(dialogs->wifeAlone_CopSearchLivingRoomToBathroomConversation);
    else start(dialogs->wifeAlone_CopSearchBathroomDoorConversation);
  }
}

// Runs in two halves. Up to SetActiveAction the action may be dropped, or left in the queue behind
// a step that has to come first, such as stopping or standing up; nothing has been marked as
// active by then. After it, the set id is narrowed to one clip, and the conversation, the paired
// actor and the animator trigger all work from that id.
void Player_Interactions::DoGenericAction(const std::shared_ptr<PlayerAction>& action) {
  Manager* hub = HubOf(*this);
  const Animation_Manager* states = hub ? hub->animationManager.get() : nullptr;
  const A set = action->selectedActionAnim;
  const Player_Properties* me = playerProperties.get();
  const PlayerStates posture = me ? me->currentPlayerState : PlayerStates::Standing;
  // 999 stands for "player unknown" and is far above the 1.1 limit below, so a greeting is then
  // not dropped for being too close.
  const float toPlayer = hub && hub->actorPlayerProperties ? (PivotOf(me) - PivotOf(hub->actorPlayerProperties.get())).magnitude()
                                                            : 999.0f;

  // 1. Nothing to do: already stressed, already calm, or greeting someone close by.
  const bool dropped =
      (set == A::Reaction_GetStressedSet && states && InState(*this, states->sitCouchStressedIdleState)) ||
      (set == A::Reaction_EndStressedSet && states &&
       (InState(*this, states->sitCouchLeftIdleState) || InState(*this, states->sitCouchRightIdleState))) ||
      ((set == A::Reaction_WifeSaysHi_DefaultSet || set == A::Reaction_WifeSaysHi_DoorFrameSet) && toPlayer <= 1.1f);
  if (dropped) {
    // The action isn't active yet, so taking it off the queue is all the clearing up it needs.
    RemoveFirstActionFromQueue();
    return;
  }
  // 2. Stop walking, get up for a greeting or a present.
  if (activeActionInteraction.activePlayerAction == S::GoingTo) {
    // The stop goes in front while this action keeps its place, so it meets these checks again
    // once the walk has ended. Walking is tested before posture, so at most one preparatory step
    // is queued per pass.
    QueueAtHead(ActionID::StopGoToAction, nullptr);
    return;
  }
  if (posture != PlayerStates::Standing &&
      (set == A::Reaction_WifeSaysHi_DefaultSet || set == A::Reaction_GetPresentSet)) {
    QueueAtHead(ActionID::StandUpAction, currentSitObject ? &currentSitObject->transform() : nullptr);
    return;
  }
  // 3. A cut actor steps aside, or not at all.
  if (set == A::Reaction_InterruptedBlockedActor_Set) {
    Transform* interrupting = nullptr;
    if (hub)
      for (const auto& actor : hub->allActiveSceneActors)
        if (actor && actor.get() != &transform() && actor.get() != action->selectedObject.get()) {
          interrupting = actor.get();
          break;
        }
    // The choice is made before the action becomes active, so A::None can still drop it quietly.
    const A chosen = GetInterruptedValidAnimation(&transform(), interrupting);
    if (chosen == A::None) {
      RemoveFirstActionFromQueue();
      return;
    }
    // The set id is overwritten with a single clip and the action gets a fresh id. On the next
    // pass it no longer matches the set, so it skips this step and plays like any other clip.
    action->selectedActionAnim = chosen;
    action->uniqueActionID = ++Manager::actionIDCounter;
    return;
  }

  // 4.
  SetActiveAction(action);
  // Clip events are looked up by this value, and GenericEvent is registered under GenericAction.
  // Set it before the clip starts, or the clip's events won't reach their effects.
  activeActionInteraction.activePlayerAction = S::GenericAction;

  // 5. The one clip.
  A anim = set;
  const bool refusal = ReactionSets::CheckIfPlayerRandomReactionSet(set);
  if (refusal) {
    // Refusals come from the actor's own reactions rather than from a shared table, and they go to
    // the torso layer further down.
    anim = currentActorReactions->SelectRandomPlayerReactionFromSet(set);
  } else {
    switch (static_cast<int>(set)) {
      case 2380: {
        Player_Interactions* wifeExecutor = hub ? Of(hub->actorWife.get()) : nullptr;
        const Player_Properties* wife = hub ? hub->actorWifeProperties.get() : nullptr;
        // On the bed the clip depends on the side she lies on, which only her executor can tell;
        // on the floor her posture is enough. In any other case the error is logged and the id
        // stays 2380.
        if (wife && wife->currentPlayerState == PlayerStates::LayingDown && wifeExecutor) {
          anim = OnRightSide(*wifeExecutor) ? A::Reaction_CheckDeadWife_Bed_Right : A::Reaction_CheckDeadWife_Bed_Left;
        } else if (wife && wife->currentPlayerState == PlayerStates::OnTheFloor) {
          anim = A::Reaction_CheckDeadWife_OnFloor;
        } else {
          Utilities::LogError("Cop is REACTING to DeadWife, but wife is NOT on the floor OR laying down!");
        }
        break;
      }
      case 2385:
      case 2388:
      case 2530:
      case 2540: anim = ToolsActions::GetRandomAnimationFromSet(set); break;
      case 2390: anim = Sitting(*this) ? BySeat(*this, 2392, 2393, 2394, 2395, 2391) : Anim(2391); break;
      case 2500: {
        // A seated actor can't turn, so the seat alone decides and the direction of the surprise
        // is ignored. A seat that is not a chair, couch or table gives 2502.
        if (Sitting(*this)) {
          anim = BySeat(*this, 2505, 2506, 2507, 2508, 2502);
          break;
        }
        anim = A::Reaction_WifeSurprised_Front;
        if (Transform* object = action->selectedObject.get()) {
          // Splits the circle around the actor into quarters, with positive angles to the right:
          // 20 is front, 100 right, -60 left, 150 and -150 back. Back has to be tested first,
          // since 150 would also pass the test for right. Without an object the front clip stays.
          const float angle = ToolsObject::GetFlatFacingAngle(&transform(), object->position());
          if (angle >= 135.0f || angle <= -135.0f) anim = A::Reaction_WifeSurprised_Back;
          else if (angle >= 45.0f) anim = A::Reaction_WifeSurprised_Right;
          else if (angle <= -45.0f) anim = A::Reaction_WifeSurprised_Left;
        }
        break;
      }
      case 2560: {
        Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
        Obj_Properties_Class* couch = apartment ? apartment->objCouch.get() : nullptr;
        // Pivots 0 and 1 are both read below, so a couch with fewer leaves the set id as it is.
        if (!couch || couch->sitProperties.sitPivotList.size() < 2) break;
        const auto& pivots = couch->sitProperties.sitPivotList;
        Transform* first = pivots[0].objPivot.get();
        Transform* second = pivots[1].objPivot.get();
        if (!first || !second) break;
        const Vector3 here = transform().position();
        Transform* pivot = (first->position() - here).magnitude() <= (second->position() - here).magnitude() ? first : second;
        // The actor has to be on the nearer pivot already: within 0.001 on the floor plane, height
        // ignored, and turned to within 5 degrees of the pivot's forward direction. The point one
        // unit ahead of the pivot serves as the target to face.
        const bool onIt = (Flat(pivot->position()) - Flat(here)).magnitude() < 1e-3f &&
                          IsFacingTarget(pivot->position() + pivot->forward(), 5.0f, -5.0f);
        if (!onIt) {
          if (ActorContent* content = Content(); content && apartment->waypointBedroom)
            ToolsActions::AddAction(*content, ActionID::GoToWaypointAction, apartment->waypointBedroom.get(),
                                    ActionAddType::Start);
          // The action is already active here, unlike in the early exits above, so it has to be
          // ended and not just taken off the queue. The return also keeps the conversation and the
          // trigger from running.
          EndActiveAction();
          return;
        }
        // Removes the small offset and turn the test above lets through, so that the clip starts
        // exactly on the pivot.
        ToolsActors::SnapActorToLocation(&transform(), pivot->position(), pivot->rotation(), true, true);
        const bool right = pivot->gameObject().name() == "TriggerRightSide";
        const bool bedroomOpen = apartment->doorBedroom &&
                                 apartment->doorBedroom->doorProperties.doorState == Obj_Properties_Class::DoorState::Open;
        // Only DoorState::Open counts as open; a missing door or another state gives the closed
        // variant. Right pivot with the door open is 2564, left pivot with it closed is 2561.
        anim = right ? (bedroomOpen ? Anim(2564) : Anim(2563)) : (bedroomOpen ? Anim(2562) : Anim(2561));
        break;
      }
      case 2580:
      case 2585: {
        if (!Sitting(*this)) {
          Utilities::LogError("GenericAction() Doing a Reaction_GetStressedSet, but actor is not sitting down!");
          break;
        }
        if (SeatOf(*this) != Sit::Couch) {
          Utilities::LogError(
              "GenericAction() Doing a Reaction_GetStressedSet, but actors is NOT sitting in the couch! (sitObject: " +
              std::to_string(static_cast<int>(SeatOf(*this))) + ")");
          break;
        }
        // Both sets need the couch, as their clips exist just for its two pivots. On the right
        // pivot, getting stressed gives 2582 and calming down 2587; on the left, 2581 and 2586.
        const bool right = OnRightSide(*this);
        anim = set == A::Reaction_GetStressedSet ? Anim(right ? 2582 : 2581) : Anim(right ? 2587 : 2586);
        break;
      }
      case 4200: {
        Transform* wifeObject = action->secondaryObject.get();
        Player_Interactions* wifeExecutor = Of(wifeObject);
        const Player_Properties* wife = PropertiesOf(wifeObject);
        // The scene has two halves that must match, so each branch sets the officer's clip and
        // hers together. The handcuffed pair is the default and is also used for a wife on the
        // floor who isn't drugged out. Only that branch plays the music sting.
        A hers = A::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife;
        anim = A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop;
        if (wife && wife->currentPlayerState == PlayerStates::OnTheFloor && Holds(wife->isDruggedOut)) {
          anim = A::Reaction_MakeWifeDeathAccidental_PassedOut_Cop;
          hers = A::Reaction_MakeWifeDeathAccidental_PassedOut_Wife;
        } else if (wife && wife->currentPlayerState == PlayerStates::LayingDown && wifeExecutor) {
          const bool right = OnRightSide(*wifeExecutor);
          anim = right ? A::Reaction_MakeWifeDeathAccidental_BedRight_Cop : A::Reaction_MakeWifeDeathAccidental_BedLeft_Cop;
          hers = right ? A::Reaction_MakeWifeDeathAccidental_BedRight_Wife : A::Reaction_MakeWifeDeathAccidental_BedLeft_Wife;
        } else if (hub && hub->musicInteractions) {
          hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::Cop_Interrogates_Wife_MakeDeathAccidental);
        }
        // Her half is forced instead of queued, so it begins in the same call as the officer's and
        // the two clips stay in step.
        if (wifeExecutor) wifeExecutor->ForceActionImmediately(&transform(), ActionID::ReactionAction, S::GenericAction, hers);
        break;
      }
      default: break;
    }
  }
  // Has to come before the conversation lookup, which knows the single clips: for set 2390 on a
  // chair the action now holds 2392.
  action->selectedActionAnim = anim;

  // 6. Its conversation and its clip.
  SetGenericActionAnimationConversation(action);
  activeActionInteraction.activeActionAnim = anim;
  // In both paired scenes the other actor's controller is told about this actor and clip before
  // this actor's own trigger is set below.
  if (anim == A::Restart_ExitOfficeDream_Player && hub && hub->actorWife)
    if (AnimController* wifeAnim = hub->actorWife->gameObject().GetComponent<AnimController>())
      wifeAnim->activeAnimationPairActor.DefineAnimPairForSlaveActor(&transform(), anim);
  if (anim == A::Reaction_IdleMoment_ExitApartment_Wife && hub && hub->actorPlayer)
    if (AnimController* playerAnim = hub->actorPlayer->gameObject().GetComponent<AnimController>())
      playerAnim->activeAnimationPairActor.DefineAnimPairForSlaveActor(&transform(), anim);
  // The call gets no clip id, so activeActionAnim has to be in place by now. A refusal uses the
  // torso layer and leaves the base layer, with its sitting or standing pose, to carry on.
  if (animController)
    animController->SetAnimatorTrigger(refusal ? AnimController::AnimLayer::TorsoLayer : AnimController::AnimLayer::BaseLayer,
                                       AnimController::ReturnToIdleStates::None);

  // 7. The object it handles is in use.
  if (Obj_Properties_Class* object = ObjectOf(action->secondaryObject.get());
      object && object->objectClass == Obj_Properties_Class::objectClassList::PickUp &&
      object->pickUpProperties.objParentContainer.get() != &transform())
    object->pickUpProperties.pickUpActionUser = &transform();
}

// Same as the generic action, but started from a set place. The snap comes first so that the clip
// is chosen and played from there; without a location the actor plays it where he is.
void Player_Interactions::LongSequenceAction(const std::shared_ptr<PlayerAction>& action) {
  if (Transform* location = action->selectedObject.get())
    ToolsActors::SnapActorToLocation(&transform(), location->position(), location->rotation(), true, true);
  DoGenericAction(action);
}

void Player_Interactions::UpdatePlayerStoryAction(const std::shared_ptr<PlayerAction>& action) {
  SetActiveAction(action);
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  // Taken as a copy, so the text stays valid even if the story update replaces or ends the active
  // action. SetActiveAction has to come first, since the text is read from activeAction.
  const std::string trigger = activeAction->selectedText;
  if (hub && hub->taskManager && content)
    hub->taskManager->UpdateStory(*content, trigger, UpdateStoryType::StoryTrigger);
}
