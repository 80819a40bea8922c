// Whether the player may act this frame: one test after another, all must pass.
#include "actions/Player_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "camera/Fade.h"
#include "debug/GUI_Debug.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Hotspot.h"

using Anim = PlayerActionAnims;

namespace {

// Compares the numeric values of the enum with both ends included, so it relies on the declaration
// order: an animation inserted between first and last joins the range.
bool AnimIn(Anim anim, Anim first, Anim last) {
  return static_cast<int>(anim) >= static_cast<int>(first) && static_cast<int>(anim) <= static_cast<int>(last);
}

// A missing property reads as not set, so it does not block input by itself.
bool Set(const std::shared_ptr<ActorProperty>& property) { return property && property->state; }

}  // namespace

// Works as an allow list: an action that has no case here blocks input through the default branch.
bool Player_Navigation::ActiveStatePasses() const {
  const Player_Interactions& executor = *playerInteractions;
  const Anim anim = executor.activeActionInteraction.activeActionAnim;
  switch (executor.activeActionInteraction.activePlayerAction) {
    case PlayerActions::Idle:
    case PlayerActions::WaitForActor:
    case PlayerActions::Paused:
    case PlayerActions::SittingDown:
    case PlayerActions::HandcuffReleasing:
    case PlayerActions::OpeningContainer:
    case PlayerActions::UnlockContainer:
    case PlayerActions::PickingObject:
    case PlayerActions::DroppingObject:
    case PlayerActions::FireGunSelf:
    case PlayerActions::UsingSwitch:
    case PlayerActions::UsingDoor:
    case PlayerActions::UsingBoltLock:
      return true;
    // Needs a running activeAction, which is read without a test. With no blocking actor, a walk
    // to some object passes, since its target differs from null.
    case PlayerActions::GoingTo:
      // Walking to the actor that holds his actions back is no walk of his own.
      return executor.activeAction->selectedObject.get() != executor.currentBlockActionsActor.get();
    // Only the two handcuffed ways of getting up leave the player in control; other rising
    // animations block him.
    case PlayerActions::StandingUp:
      return anim == Anim::GetUpHandcuffed || anim == Anim::GetUpHandcuffed_Slow;
    case PlayerActions::KnifeAttack:
      return AnimIn(anim, Anim::KnifeAttack_Self_01, Anim::KnifeAttack_Self_04);
    case PlayerActions::StartObservePickUpObject:
      return anim != Anim::ObserveStandingPresent && anim != Anim::ObserveCouchLeftPresent &&
             anim != Anim::ObserveCouchRightPresent && anim != Anim::ObserveChairPresent &&
             anim != Anim::ObserveSittingTablePresent && anim != Anim::ObserveSittingTablePresent_Grab;
    // Here the logic is reversed: generic actions pass unless their animation is listed. The phone
    // call test covers five consecutive enum values, the standing one and the next four.
    case PlayerActions::GenericAction:
      if (AnimIn(anim, Anim::DrinkWater, Anim::DrinkWater_Sit_CouchLeft_PickDropSideTable)) return false;
      // The standing end of a call and the four seated ones that follow it.
      if (AnimIn(anim, Anim::Reaction_EndPhoneCall_Standing,
                 static_cast<Anim>(static_cast<int>(Anim::Reaction_EndPhoneCall_Standing) + 4)))
        return false;
      return anim != Anim::FillMug_Drink_DropOnSurface && anim != Anim::OpenPresentSet &&
             anim != Anim::OpenPresent_Standing && anim != Anim::OpenPresent_SitTable &&
             anim != Anim::OpenPresent_SitTable_Grab && anim != Anim::UseKnifeSwitch_Electrocuted;
    default:
      return false;
  }
}

// The first failed test refuses input. A missing manager or story merely skips its own test,
// whereas missing interactions, properties or actor content refuse outright.
bool Player_Navigation::InputAllowed() const {
  if (!playerInteractions || !playerProperties) return false;
  const Player_Interactions& executor = *playerInteractions;
  const Player_Properties& body = *playerProperties;
  if (!ActiveStatePasses()) return false;

  // Only the head of the queue counts; the same reaction waiting further back does not block yet.
  if (!executor.globalActions.empty()) {
    const PlayerAction& head = *executor.globalActions.front();
    if (head.actionName == ActionID::ReactionAction && head.selectedActionAnim == Anim::Reaction_EndPhoneCallSet)
      return false;
  }
  const bool inBedroom = body.currentHotspot && body.currentHotspot->location == Manager::currentLocation::Bedroom;
  // Lying on the floor blocks input except in the bedroom or while handcuffed.
  if (body.currentPlayerState == PlayerStates::OnTheFloor && !inBedroom && !Set(body.isHandcuffed)) return false;
  if (executor.currentBlockActionsBlocker || executor.currentLockedActor) return false;

  const Manager* hub = Hub();
  if (body.currentAttackedResult != DamageType::None) return false;
  if (hub && hub->storyFather && hub->storyFather->KilledByTomasStory && hub->storyFather->KilledByTomasStory->isStarted)
    return false;
  if (hub && hub->timelineManager && hub->timelineManager->inCutscene) return false;
  const ActorContent* content = body.currentActorContent;
  // The player must be on his idle task; another current task holds input back even if his active
  // action would pass.
  if (!content || content->currentTask != content->IdleTask) return false;
  if (Set(body.isUnconscious)) return false;
  if (hub && hub->storyPlayer && Set(hub->storyPlayer->isRestarting)) return false;
  if (hub && hub->storyWife && Set(hub->storyWife->readyToStartDancing)) return false;
  // The fade has to be completely gone: an alpha of 0.01 still blocks.
  if (hub && hub->fade && hub->fade->alpha() != 0.0f) return false;

  if (const GUI_Debug* debug = hub ? hub->guiDebug.get() : nullptr;
      debug && (debug->showDebugUI || debug->showDialogDebugUI || debug->showLogMarkerDebugUI))
    return false;
  if (hub && hub->readyToPressKeyToContinue) return false;
  // The limit itself is allowed; only damage above maxInputDamage blocks.
  return body.damage <= maxInputDamage;
}

// Stores the answer, so readers of playerInputEnabled see the state as of the last call, not a
// fresh test.
void Player_Navigation::SetPlayerInputEnabledState() { playerInputEnabled = InputAllowed(); }
