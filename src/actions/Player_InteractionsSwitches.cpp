// Light switches and their flip, sounds an actor plays, the radio, static
// objects seen close up, and reading and eating while seated.
#include "actions/ActionDispatch.h"
#include "actions/ClipEffectSupport.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "audio/AudioObject.h"
#include "camera/Camera_Controller.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Random.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"

namespace {

using namespace ExecutorQueries;
using S = PlayerActions;
using A = PlayerActionAnims;
using P = PlayerActionParameter;
using O = Obj_Properties_Class;

// Both bounds are exclusive: with a limit of 40, an angle of -39 passes and 40 does not. A missing
// marker counts as not aligned.
bool Within(Player_Interactions& e, const engine::Transform* marker, float degrees) {
  if (!marker) return false;
  const float angle = ToolsObject::GetFlatAlignAngle(&e.transform(), marker);
  return angle > -degrees && angle < degrees;
}
// Goes by the fact's total rather than its state flag; a missing fact counts as not electrocuted.
bool Electrocuted(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->total > 0; }
// The seat the actor sits on, by its pivot.
const O::sitPivotProperties* SeatOf(Player_Interactions& e) {
  return e.currentSitObject ? e.currentSitObject->GetActorCurrentSitPivotProperties(&e.transform()) : nullptr;
}
engine::Transform* SpoonPlace(const Player_Interactions& e) {
  return e.currentSitObject ? e.currentSitObject->sitProperties.spoonTrigger.get() : nullptr;
}
// A missing slot counts as empty, so callers can pass SpoonPlace's result unchecked.
bool HoldsChild(const engine::Transform* slot) { return slot && slot->childCount() > 0; }
// The trigger carries no clip, so callers set the fields of activeActionInteraction before they
// fire it.
void FireActionTrigger(Player_Interactions& e) {
  if (e.animController)
    e.animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}
// The book or spoon in hand goes back into the inventory and the seated task is over.
void EndSeatedTask(Player_Interactions& e) {
  if (e.playerProperties) e.playerProperties->PlaceItemInInventory();
  e.ResetPlayerActionIdle();
  e.EndActiveAction();
}

}  // namespace

// ---- switches

void Player_Interactions::UseSwitchAction(const std::shared_ptr<PlayerAction>& action) {
  // A request that can't be met is removed from the queue. One that only needs walking or aligning
  // first stays queued while that is done, so the checks from the top must still hold when the
  // action is started again. The flip itself isn't done here but in FlipSwitchAnimEvent.
  O* lightSwitch = ObjectOf(action->selectedObject.get());
  ActorContent* content = Content();
  Manager* hub = HubOf(*this);
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  if (!lightSwitch || !content || !playerProperties) return RemoveFirstActionFromQueue();
  auto& w = lightSwitch->switchProperties;
  const P parameter = action->extraParameter;
  // Any actor but the player refuses the bedroom switch as long as his electrocution total is
  // zero.
  if (!IsPlayer() && playerProperties->isElectrocuted->total == 0.0f && apartment &&
      apartment->switchBedroom.get() == lightSwitch)
    return RemoveFirstActionFromQueue();
  // Drops requests that would change nothing, such as On for a switch that is already active, and
  // parameters other than On and Off.
  if ((parameter == P::On && w.switchActive) || (parameter == P::Off && !w.switchActive) ||
      (parameter != P::On && parameter != P::Off))
    return RemoveFirstActionFromQueue();
  const Hotspot* here = playerProperties->currentHotspot.get();
  const Hotspot* there = lightSwitch->basicProperties.currentHotspot.get();
  // In the same location with the switch in sight but no go-to pivot available, the actor reacts
  // to the busy object instead of walking. If either hotspot is unknown, this check is skipped.
  if (here && there && here->location == there->location && playerProperties->LineOfSight(lightSwitch) &&
      !ToolsObject::GetObjectClosestAvailableStaticGoToPivot(&transform(), lightSwitch)) {
    RemoveFirstActionFromQueue();
    return ReactToBusyStaticObject(action, &lightSwitch->transform());
  }
  if (Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    // Removed first, so the reaction put at the start doesn't have the refused request behind it.
    // Only the player reacts; other actors just drop the action.
    if (IsPlayer())
      ToolsActions::AddAction(*content, ActionID::ReactionAction, &lightSwitch->transform(),
                              A::Reaction_CantDoItRightNowSet, ActionAddType::Start);
    return;
  }
  engine::Transform* marker = MarkerReachedOrWalkThere(action, &lightSwitch->transform());
  // No marker means the actor isn't at the switch yet, so nothing further may happen in this call.
  if (!marker) return;
  // A broken switch demands a tighter stance. At 20 degrees off, an intact switch passes and the
  // snap below deals with the rest, while a broken one queues an alignment first.
  if (!Within(*this, marker, 40.0f) || (w.isBroken && !Within(*this, marker, 5.0f)))
    return QueueAtHead(ActionID::AlignToTargetAction, marker);
  ToolsActors::SnapActorToTransform(&transform(), marker, true);
  // Broken but disabled isn't live: such a switch gets the plain clip, with no sparks and no
  // shock.
  const bool live = w.isBroken && !w.isDisabled;
  // Exactly 1, not at least 1: a live switch with a count of 0 or 2 goes on to the clips below,
  // and with 1 the actor is electrocuted instead of using it.
  if (parameter == P::On && live && w.switchOnTotal == 1) {
    ToolsActions::AddAction(*content, ActionID::IsElectrocutedAction, P::On, &lightSwitch->transform(),
                            ActionAddType::Start);
    return;
  }
  // Stays in force for On at a switch that isn't live; the branches below replace it.
  A clip = A::UseSwitchOn;
  std::shared_ptr<actorDialog> conversation;
  if (parameter == P::Off) {
    clip = A::UseSwitchOff;
  } else if (live) {
    const Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
    const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
    switch (playerProperties->actor) {
      case Manager::Actors::Cop:
        clip = A::UseSwitchSpark_Cop;
        if (dialogs) conversation = dialogs->copReactToLightswitchIntro;
        break;
      case Manager::Actors::Wife:
        clip = A::UseSwitchSpark_Wife;
        if (dialogs) conversation = dialogs->wifeReactToLightswitchIntro;
        break;
      case Manager::Actors::Player:
        // Once any of the three electrocutions has happened, the player gets the plain UseSwitchOn
        // clip, with no conversation and no usedSwitchOnce.
        if (story && (Electrocuted(story->electrocutedHimself) || Electrocuted(story->electrocutedWife) ||
                      Electrocuted(story->electrocutedCop)))
          break;
        ClipEffects::Grant(*this, &Story_Player::usedSwitchOnce);
        // The random offset is added to the enum value, so the player's spark clips must stay
        // consecutive: offset 1 is whatever member follows UseSwitchSpark_Player01.
        clip = static_cast<A>(static_cast<int>(A::UseSwitchSpark_Player01) + engine::Random::Range(0, 3));
        if (dialogs) conversation = dialogs->reactSwitchSparksIntroConversation;
        break;
      default: clip = A::None; break;
    }
  }
  StartWith(*this, action, S::UsingSwitch, clip);
  // Remains null for Off, for switches that aren't live and when there is no dialog manager; the
  // clip then plays without talk.
  if (conversation) StartAnimationConversation(action, conversation);
}

// Changes the switch that UseSwitchAction only chose a clip for. The state is tested again here,
// since it may have changed between the start of the clip and this call.
void Player_Interactions::FlipSwitchAnimEvent(engine::Transform* selectedSwitch, PlayerActionParameter parameter) {
  Manager* hub = HubOf(*this);
  if (IsPlayer() && hub && hub->inputManager)
    hub->inputManager->VibrateController(Kestrune::Vibration::VibrationEventType::LightSwitch_Toggle);
  O* lightSwitch = ObjectOf(selectedSwitch);
  if (!lightSwitch) return;
  auto& w = lightSwitch->switchProperties;
  SFX_Interactions* sound = hub ? hub->sfxInteractions.get() : nullptr;
  using Mode = O::ObjectTriggerMode;
  if (parameter == P::Off && w.switchActive) {
    lightSwitch->UpdateSwitchState(false, Mode::Default, sound);
  } else if (parameter == P::On && !w.switchActive) {
    // On has three outcomes. An intact switch turns on and its count rises, say from 0 to 1. A
    // broken, disabled one is updated with false and so stays off. A live one is left to
    // TurnBrokenSwitchOn, and the count isn't raised here.
    if (!w.isBroken) {
      lightSwitch->UpdateSwitchState(true, Mode::Default, sound);
      w.switchOnTotal += 1;
    } else if (w.isDisabled) {
      lightSwitch->UpdateSwitchState(false, Mode::Default, sound);
    } else {
      StartCoroutine(lightSwitch->TurnBrokenSwitchOn(&transform()));
    }
  }
  // Recorded even when the switch already was in the wanted state and nothing was flipped.
  w.lastSwitchUser = &transform();
}

// ---- sounds and the radio

void Player_Interactions::PlayAudioAction(const std::shared_ptr<PlayerAction>& action) {
  // A walking actor has to stop first: the stop goes to the front and the sound action stays in
  // the queue behind it.
  if (activeActionInteraction.activePlayerAction == S::GoingTo) {
    if (ActorContent* content = Content()) ToolsActions::AddAction(*content, ActionID::StopGoToAction, ActionAddType::Start);
    return;
  }
  // There is one instance field per actor, and it is overwritten below; a sound still playing must
  // be stopped while its handle is known.
  StopPlayAudioImmediately();
  engine::Transform* at = action->selectedObject.get();
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  // Without a sound system the instance is null, yet the action still becomes active in the
  // PlayingAudio state.
  playAudioActionEventInstance =
      sfx ? sfx->PlayOneShotWorldEventInstance(action->selectedAudioEvent, at ? &at->gameObject() : nullptr,
                                               AudioObjecType::SfxWorld)
          : nullptr;
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::PlayingAudio;
}

void Player_Interactions::StopPlayAudioImmediately() {
  if (playAudioActionEventInstance) ToolsAudio::StopAudioEvent(*playAudioActionEventInstance, false);
}

void Player_Interactions::UseRadioAction(const std::shared_ptr<PlayerAction>& action) {
  O* radio = ObjectOf(action->selectedObject.get());
  const P parameter = action->extraParameter;
  // Play is dropped if the radio is playing and Stop if it is silent, as is any other parameter.
  if (!radio || (parameter == P::Stop && !radio->audioProperties.isPlaying) ||
      (parameter == P::Play && radio->audioProperties.isPlaying) || (parameter != P::Play && parameter != P::Stop))
    return RemoveFirstActionFromQueue();
  engine::Transform* marker = MarkerReachedOrWalkThere(action, &radio->transform());
  if (!marker) return;
  if (!AlignedWithin5(*this, marker)) return QueueAtHead(ActionID::AlignToTargetAction, marker);
  // Tested only once the actor stands aligned at the radio, so a handcuffed actor walks there and
  // then has the thought. At a light switch the same test comes before the walk.
  if (Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    return Think(*this, ActorLineID::actionCutHandcuffsFirst);
  }
  // One clip serves both Play and Stop; which of them is meant stays in the action's
  // extraParameter.
  StartWith(*this, action, S::GenericAction, A::UseRadio);
}

// ---- static objects

void Player_Interactions::UseStaticObjectAction(const std::shared_ptr<PlayerAction>& action) {
  O* object = ObjectOf(action->selectedObject.get());
  ActorContent* content = Content();
  if (!object || !content) return RemoveFirstActionFromQueue();
  // Using the object that is already in use works as a toggle: the request is swapped for a stop.
  if (currentPlayerIdle == PlayerActionIdles::UsingStaticObject && currentPlayerIdleObject.get() == &object->transform()) {
    RemoveFirstActionFromQueue();
    return QueueAtHead(ActionID::StopUseStaticObjectAction, &object->transform());
  }
  engine::Transform* marker = MarkerReachedOrWalkThere(action, &object->transform());
  if (!marker) return;
  if (!AlignedWithin5(*this, marker)) return QueueAtHead(ActionID::AlignToTargetAction, marker);
  // Flushing has no close view; it is passed on as an interaction with its own clip, placed at the
  // start of the queue.
  if (object->usableType == O::usableTypeList::ToiletFlush) {
    RemoveFirstActionFromQueue();
    ToolsActions::AddAction(*content, ActionID::UseInteractionAction, &object->transform(), A::ToiletFlush,
                            ActionAddType::Start);
    return;
  }
  // From here on the action is finished as far as the queue goes. Looking at the object lives on
  // as the actor's idle state, not as an active action.
  RemoveFirstActionFromQueue();
  Manager* hub = HubOf(*this);
  engine::Camera* close = object->basicProperties.detailCam.get();
  // Objects without a detail camera are answered with their description as a thought, if a line
  // with that id exists. The sink says nothing.
  if (!close) {
    if (object->baseDescription.objectID == ObjectID::Sink || !hub) return;
    if (auto line = ToolsDialog::GetDialogLineFromID(object->baseDescription.objDescription,
                                                     hub->clonedAllSequencesScriptList))
      ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, line, ActionAddType::Start);
    return;
  }
  if (hub && hub->cameraController) hub->cameraController->EnableSelectedCam(close);
  // These two fields are what the toggle check above and StopUseStaticObjectAction go by, so they
  // must be set together.
  currentPlayerIdle = PlayerActionIdles::UsingStaticObject;
  currentPlayerIdleObject = &object->transform();
  if (IsPlayer() && ToolsScenes::activeSceneType == SceneType::Apartment &&
      object->usableType == O::usableTypeList::Painting && hub && hub->storyPlayer)
    hub->storyPlayer->TriggerTrophyPaintingKnowledge(object);
}

void Player_Interactions::StopUseStaticObjectAction() {
  // Reads the idle object, so it has to come before ResetPlayerActionIdle.
  PlaceCursorOverObject(ObjectOf(currentPlayerIdleObject.get()));
  Manager* hub = HubOf(*this);
  if (hub && hub->cameraController) hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
  ResetPlayerActionIdle();
  EndActiveAction();
}

// ---- reading

void Player_Interactions::ReadBookAction(const std::shared_ptr<PlayerAction>& action) {
  engine::Transform* book = action->selectedObject.get();
  // None when the actor has no seat, which the check below then refuses.
  const O::SitType seat = currentSitObject ? currentSitObject->sitProperties.type : O::SitType::None;
  // Reading needs a seated actor on a couch or chair. Asking again for the book being read is
  // dropped, but a different book is accepted.
  if (!book || !playerProperties ||
      (currentPlayerIdle == PlayerActionIdles::Reading && currentPlayerIdleObject.get() == book) ||
      playerProperties->currentPlayerState != PlayerStates::SittingDown ||
      (seat != O::SitType::Couch && seat != O::SitType::Chair))
    return RemoveFirstActionFromQueue();
  currentPlayerIdle = PlayerActionIdles::Reading;
  currentPlayerIdleObject = book;
  A clip = A::StartRead_Chair;
  // Only the couch tells its sides apart: a pivot at TriggerRightSide takes the right clip,
  // anything else the left.
  if (seat == O::SitType::Couch) clip = SeatSideIs(SeatOf(*this), "TriggerRightSide") ? A::StartRead_CouchRight : A::StartRead_CouchLeft;
  StartWith(*this, action, S::StartReading, clip);
}

// Only starts the closing animation. The StopReading update row waits for the idle animation and
// then calls StopReadingEnd, which puts the book away.
void Player_Interactions::StopReadingAction() {
  activeActionInteraction.activePlayerAction = S::StopReading;
  FireActionTrigger(*this);
}

void Player_Interactions::StopReadingEnd() {
  EndSeatedTask(*this);
}

// ---- eating

void Player_Interactions::EatMealAction(const std::shared_ptr<PlayerAction>& action) {
  O* meal = ObjectOf(action->selectedObject.get());
  ActorContent* content = Content();
  // Eating needs a seat of type Table; a couch or chair won't do. A repeated request for the same
  // meal is dropped, as with reading.
  if (!meal || !content || !playerProperties ||
      (currentPlayerIdle == PlayerActionIdles::Eating && currentPlayerIdleObject.get() == &meal->transform()) ||
      playerProperties->currentPlayerState != PlayerStates::SittingDown || !currentSitObject ||
      currentSitObject->sitProperties.type != O::SitType::Table)
    return RemoveFirstActionFromQueue();
  engine::Transform* place = SpoonPlace(*this);
  engine::Transform* inventorySpoon = ToolsObject::GetInventoryItemByID(ObjectID::Spoon, playerProperties->currentInventory);
  engine::Transform* spoon = nullptr;
  // The spoon the player chose comes first, then the one lying at the seat, then the one in the
  // inventory. The last may be null.
  if (meal->baseDescription.objectID == ObjectID::Spoon) spoon = &meal->transform();
  else if (HoldsChild(place)) spoon = place->GetChild(0);
  else spoon = inventorySpoon;
  // No spoon is within reach. If the chosen object is itself a spoon, picking it up goes to the
  // front and this action stays queued; if it was a bowl, there is nothing to fetch.
  if (!inventorySpoon && !HoldsChild(place)) {
    if (!spoon) {
      // No spoon anywhere: the bowl's own answer.
      RemoveFirstActionFromQueue();
      return Think(*this, ActorLineID::UseBowlGetSpoon);
    }
    ToolsActions::AddAction(*content, ActionID::PickUpObjectAction, spoon, ActionAddType::Start);
    return;
  }
  SetActiveAction(action);
  currentPlayerIdle = PlayerActionIdles::Eating;
  currentPlayerIdleObject = &meal->transform();
  // With a spoon at the place, choosing the bowl takes the table clip. Choosing an inventory spoon
  // while another lies there takes the inventory clip, because its parent isn't the place.
  const bool spoonOnTable = HoldsChild(place) && (meal->baseDescription.objectID == ObjectID::Bowl ||
                                                 (spoon && spoon->parent() == place));
  activeActionInteraction.activeActionAnim = spoonOnTable ? A::EatStart_SpoonTable : A::EatStart_SpoonInventory;
  // The action's target changes from the meal to the spoon, while currentPlayerIdleObject keeps
  // the meal for the repeat check.
  activeAction->selectedObject = spoon;
  activeActionInteraction.activePlayerAction = S::StartEating;
  FireActionTrigger(*this);
}

void Player_Interactions::StopEatMealAction() {
  // A stop without a meal under way must not touch the active action or fire the trigger.
  if (currentPlayerIdle != PlayerActionIdles::Eating) return;
  Obj_Properties_Class* held = playerProperties ? playerProperties->handRightSnappedObject.get() : nullptr;
  // Expects an activeAction to be set. Its target becomes whatever the right hand holds, or null
  // for an empty hand.
  activeAction->selectedObject = held ? &held->transform() : nullptr;
  // The spoon goes back to the table only if the place is free; if something already lies there,
  // it goes to the inventory.
  activeActionInteraction.activeActionAnim = HoldsChild(SpoonPlace(*this)) ? A::EatStop_SpoonToInventory : A::EatStop_SpoonToTable;
  activeActionInteraction.activePlayerAction = S::StopEating;
  FireActionTrigger(*this);
}

// Also the regular end of a meal: the StopEating update row calls it once the closing animation is
// back at idle.
void Player_Interactions::StopEatingImmediately() {
  EndSeatedTask(*this);
}

namespace {

// Without an animController this is false, so the two stop rows keep waiting.
bool BackAtIdle(const Player_Interactions& e) { return e.animController && e.animController->IsEndActionAnimIdleState(); }

}  // namespace

namespace ActionDispatch {

// Starters that need the action are bound directly; the three stop methods take none, so a lambda
// drops the argument. The two update rows finish what StopReadingAction and StopEatMealAction
// begin.
void AddSwitchRows(Tables& t) {
  t.StarterOf(ActionID::UseSwitchAction) = MemberStarter<&Player_Interactions::UseSwitchAction>;
  t.StarterOf(ActionID::PlayAudioAction) = MemberStarter<&Player_Interactions::PlayAudioAction>;
  t.StarterOf(ActionID::UseRadioAction) = MemberStarter<&Player_Interactions::UseRadioAction>;
  t.StarterOf(ActionID::UseStaticObjectAction) = MemberStarter<&Player_Interactions::UseStaticObjectAction>;
  t.StarterOf(ActionID::StopUseStaticObjectAction) = [](Player_Interactions& e, const std::shared_ptr<PlayerAction>&) {
    e.StopUseStaticObjectAction();
  };
  t.StarterOf(ActionID::ReadBookAction) = MemberStarter<&Player_Interactions::ReadBookAction>;
  t.StarterOf(ActionID::StopReadingAction) = [](Player_Interactions& e, const std::shared_ptr<PlayerAction>&) {
    e.StopReadingAction();
  };
  t.StarterOf(ActionID::EatMealAction) = MemberStarter<&Player_Interactions::EatMealAction>;
  t.StarterOf(ActionID::StopEatMealAction) = [](Player_Interactions& e, const std::shared_ptr<PlayerAction>&) {
    e.StopEatMealAction();
  };
  t.UpdateOf(S::StopReading) = [](Player_Interactions& e) {
    if (BackAtIdle(e)) e.StopReadingEnd();
  };
  t.UpdateOf(S::StopEating) = [](Player_Interactions& e) {
    if (BackAtIdle(e)) e.StopEatingImmediately();
  };
}

}  // namespace ActionDispatch
