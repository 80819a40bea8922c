// Containers: unlocking, opening and leaving one. A container use outlives its
// opening clip as the idle task UsingContainer until an Exit closes it; an
// opening stopped early plays backwards.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/AnimationStateCatalog.h"
#include "animation/Player_Properties.h"
#include "audio/SFX_Interactions.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/DialogLine.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using S = PlayerActions;
using P = PlayerActionParameter;
using engine::Transform;

// Gives null both when the target has no object properties and when it has them but is of another
// class, so the starters below need to test just one pointer.
Obj_Properties_Class* ContainerOf(const PlayerAction& action) {
  Obj_Properties_Class* object = ObjectOf(action.selectedObject.get());
  return object && object->objectClass == Obj_Properties_Class::objectClassList::Container ? object : nullptr;
}

std::string AnimStateText(const Player_Interactions& e) {
  return e.animController ? e.animController->DebugAnimState(0) : std::string();
}

SFX_Interactions* SoundOf(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->sfxInteractions.get() : nullptr;
}

// A missing hub, story player or flag counts as not restarting. StopUsingContainer passes the
// result on to CloseContainerInternal.
bool Restarting(const Player_Interactions& e) {
  const Manager* hub = HubOf(e);
  const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  return story && story->isRestarting && story->isRestarting->state;
}

// Other actors run the same clip events as the player, so the IsPlayer test keeps them from taking
// over the view. A null camera leaves the current one in place, which is what happens for an
// object without a detail camera.
void ToCamera(const Player_Interactions& e, engine::Camera* camera) {
  Manager* hub = HubOf(e);
  if (!e.IsPlayer() || !hub || !hub->cameraController || !camera) return;
  hub->cameraController->EnableSelectedCam(camera);
}

engine::Camera* MainCam(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub && hub->cameraController ? hub->cameraController->mainCam.get() : nullptr;
}

// Reads the target of activeAction, not currentPlayerIdleObject, so it has to be called while the
// container action is still the active one.
engine::Camera* DetailCamOf(const Player_Interactions& e) {
  const Obj_Properties_Class* object = ObjectOf(e.activeAction->selectedObject.get());
  return object ? object->basicProperties.detailCam.get() : nullptr;
}

// ---- the clip events of the container states

void OpeningContainerEvent(Player_Interactions& e, int) { ToCamera(e, DetailCamOf(e)); }

// After an unlock the container opens here, at the clip's event, whereas UseContainerAction opens
// it in the starter and leaves its own clip event just the camera.
void UnlockContainerEvent(Player_Interactions& e, int) {
  if (Obj_Properties_Class* object = ObjectOf(e.activeAction->selectedObject.get()))
    object->containerProperties.OpenContainer(&e.transform(), object, SoundOf(e));
}

void CancelUnlockContainerEvent(Player_Interactions& e, int) { ToCamera(e, MainCam(e)); }

// Serves both the unlock and its cancelled form, which differ by activePlayerAction. It does
// nothing until the animator is back in an idle state, then ends the action.
void UnlockUpdate(Player_Interactions& e) {
  if (!e.animController || !e.animController->IsEndActionAnimIdleState()) return;
  // A finished unlock passes into the UsingContainer idle. A cancelled one has had its state
  // changed by CancelUnlockContainer, so it skips this block and simply ends.
  if (e.activeActionInteraction.activePlayerAction == S::UnlockContainer) {
    e.currentPlayerIdle = PlayerActionIdles::UsingContainer;
    // Must be stored before EndActiveAction: the target is read from activeAction, and
    // StopUsingContainer later finds the container through currentPlayerIdleObject alone.
    e.currentPlayerIdleObject = e.activeAction->selectedObject;
    ToCamera(e, DetailCamOf(e));
  }
  e.EndActiveAction();
}

}  // namespace

namespace ActionDispatch {

void AddContainerRows(Tables& t) {
  t.StarterOf(ActionID::UnlockContainerAction) = MemberStarter<&Player_Interactions::UnlockContainerAction>;
  t.StarterOf(ActionID::UseContainerAction) = MemberStarter<&Player_Interactions::UseContainerAction>;
  t.UpdateOf(S::UnlockContainer) = UnlockUpdate;
  t.UpdateOf(S::CancelUnlockContainer) = UnlockUpdate;
  t.AnimEventOf(S::OpeningContainer) = OpeningContainerEvent;
  t.AnimEventOf(S::UnlockContainer) = UnlockContainerEvent;
  t.AnimEventOf(S::CancelUnlockContainer) = CancelUnlockContainerEvent;
}

}  // namespace ActionDispatch

// Runs in stages. While the actor is not yet at the marker or not aligned, it returns without
// making the action active, and the step still needed goes first; once that is done the checks run
// again from the top.
void Player_Interactions::UnlockContainerAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* container = ContainerOf(*action);
  if (!container) {
    RemoveFirstActionFromQueue();
    return;
  }
  // A null marker means the actor has not arrived yet, so the action is left in the queue rather
  // than removed.
  Transform* marker = MarkerReachedOrWalkThere(action, &container->transform());
  if (!marker) return;
  if (!AlignedWithin5(*this, marker)) {
    QueueAtHead(ActionID::AlignToTargetAction, marker);
    return;
  }
  // The lock is looked at after the walk and the turn, so a container that was unlocked in the
  // meantime drops the action here without playing a clip.
  if (!container->containerProperties.isLocked) {
    RemoveFirstActionFromQueue();
    return;
  }
  // The action has to be active before the clip is triggered, because UnlockContainerEvent and the
  // camera events take the container from activeAction.
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::UnlockContainer;
  engine::Debug::Log("UnlockContainerAction() " + LocalName(*container) + AnimStateText(*this));
  SetContainerIDAnim(&container->transform());
}

// Handles both ends of a use, told apart by extraParameter: Exit closes the container at once,
// Enter goes through walking, handcuff, alignment and lock checks before opening it.
void Player_Interactions::UseContainerAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* container = ContainerOf(*action);
  const P parameter = action->extraParameter;
  // Exit needs no marker or alignment, but it counts just for the actor recorded as currentUser.
  // From anyone else it falls through to the removal further down.
  if (container && parameter == P::Exit && container->containerProperties.currentUser.get() == &transform()) {
    SetActiveAction(action);
    StopUsingContainer();
    return;
  }
  if (parameter == P::None) {
    Utilities::LogError(gameObject().name() + " UseContainerAction() doesn't have a extraParameter assigned! (skipping action)");
    RemoveFirstActionFromQueue();
    return;
  }
  // Catches an Exit from an actor who is not the current user as well as an Enter whose target is
  // not a container.
  if (parameter != P::Enter || !container) {
    RemoveFirstActionFromQueue();
    return;
  }
  Transform* marker = MarkerReachedOrWalkThere(action, &container->transform());
  if (!marker) return;
  ActorContent* content = Content();
  // This action is removed before the thought is added at the start of the queue. In the reverse
  // order the removal would take out the thought instead.
  if (Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    if (content)
      ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::actionCutHandcuffsFirst,
                              ActionAddType::Start);
    return;
  }
  if (!AlignedWithin5(*this, marker)) {
    QueueAtHead(ActionID::AlignToTargetAction, marker);
    return;
  }
  if (container->containerProperties.isLocked) {
    Utilities::LogError("Trying to Unlock a container directly! Actor script SHOULD account for this!");
    return;
  }
  // The idle task and its object are set as the opening begins, not when it ends, so an Exit that
  // arrives during the opening clip can already find the container.
  currentPlayerIdleObject = &container->transform();
  container->containerProperties.OpenContainer(&transform(), container, SoundOf(*this));
  SetActiveAction(action);
  currentPlayerIdle = PlayerActionIdles::UsingContainer;
  activeActionInteraction.activePlayerAction = S::OpeningContainer;
  Manager* hub = HubOf(*this);
  // Opening the plant is enough to set the tutorial flag; nothing has to be taken from it.
  if (IsPlayer() && container->baseDescription.objectID == ObjectID::Plant && hub && hub->storyPlayer &&
      hub->storyPlayer->tutorial_FoundKeys)
    hub->storyPlayer->tutorial_FoundKeys->state = true;
  SetContainerIDAnim(&container->transform());
}

// Used for unlocking, opening and the ordinary close alike: it writes the container's number to
// the animator and fires the base layer trigger. An unlisted object, or none, gives 0 and the
// trigger still fires.
void Player_Interactions::SetContainerIDAnim(Transform* selectedObject) {
  const Obj_Properties_Class* container = ObjectOf(selectedObject);
  int id = 0;
  if (container) {
    switch (container->baseDescription.objectID) {
      case ObjectID::VentilationGrid: {
        const auto room = container->basicProperties.currentHotspot ? container->basicProperties.currentHotspot->location
                                                                    : Manager::currentLocation::None;
        // The grid's number depends on its room: 11 in the bedroom, 12 in the kitchen, and 10
        // anywhere else or without a hotspot.
        id = 10;
        if (room == Manager::currentLocation::Bedroom) id += 1;
        else if (room == Manager::currentLocation::Kitchen) id += 2;
        break;
      }
      case ObjectID::Fridge: id = 20; break;
      case ObjectID::MedicineCabinet: id = 30; break;
      case ObjectID::ToiletSeat: id = 40; break;
      case ObjectID::Drawer: id = 50; break;
      default: break;
    }
  }
  if (!animController) return;
  // Written before the trigger fires, so the transition it starts reads this container's number
  // and not the one left by the previous use.
  if (animController->anim) animController->anim->SetInteger("containerID", id);
  animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

// Does not end the action. It switches the state and fires the trigger again; the clip event then
// returns the camera, and UnlockUpdate ends the action once the animator is idle.
void Player_Interactions::CancelUnlockContainer() {
  activeActionInteraction.activePlayerAction = S::CancelUnlockContainer;
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
  const Obj_Properties_Class* container = ObjectOf(activeAction->selectedObject.get());
  engine::Debug::Log("StoppedUnlockingContainer(" + gameObject().name() + ") " +
                     (container ? LocalName(*container) : std::string()) + AnimStateText(*this));
}

// Takes the container from currentPlayerIdleObject, then either reverses an opening still in
// progress or plays the ordinary close. Both ways leave the state at ClosingContainer.
void Player_Interactions::StopUsingContainer() {
  Transform* containerTransform = currentPlayerIdleObject.get();
  Obj_Properties_Class* container = ObjectOf(containerTransform);
  const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
  const int32_t hash = animator ? animator->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
  const Animation_Manager* catalogue = animController ? animController->animationManager.get() : nullptr;
  const AnimationStateCatalog* record = catalogue ? catalogue->GetAnimStateCatalogFromHash(hash) : nullptr;
  // Reversing needs three things: the state is still OpeningContainer, the current clip has a
  // catalogue record, and that clip may be reversed. Otherwise the ordinary close below is used.
  if (activeActionInteraction.activePlayerAction == S::OpeningContainer && record &&
      IsCurrentAnimStateValidForReverseAnim(hash)) {
    // The name and its text form are changed together, so the reversed close runs as a container
    // use whatever name the active action had.
    activeAction->actionName = ActionID::UseContainerAction;
    activeAction->actionNameAsString = ActionIDName(ActionID::UseContainerAction);
    activeActionInteraction.activePlayerAction = S::ClosingContainer;
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    engine::Debug::Log("StopUsingContainer(): SetReverserAnimTrigger() NormalizedTime: " +
                       engine::Numbers::ToText(time) + " exitTime: " + engine::Numbers::ToText(record->transitionExitTime));
    // The container follows with its reversed close.
    animController->SetReverserAnimTrigger(S::OpeningContainer);
  } else {
    // Here the container is closed directly through CloseContainerInternal, alongside the actor's
    // clip, which the reversed branch does not do.
    activeActionInteraction.activePlayerAction = S::ClosingContainer;
    SetContainerIDAnim(containerTransform);
    if (container) container->containerProperties.CloseContainerInternal(Restarting(*this), SoundOf(*this), false, 0.0f);
  }
  // The container pointer was taken from the idle object at the top, so the cursor can still be
  // placed on it after this reset.
  ResetPlayerActionIdle();
  if (IsPlayer()) {
    if (container) PlaceCursorOverObject(container);
    ToCamera(*this, MainCam(*this));
  }
}
