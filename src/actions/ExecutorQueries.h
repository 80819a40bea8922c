#pragma once
// Small questions the executor's starters ask of actors, objects and actions
// again and again: the components on an actor, whether it stands, what a
// go-to serves, whether a fact holds or a story runs, rounding and the
// clock's speed.
#include <cmath>
#include <string>

#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/save/ActorKnowledge.h"
#include "engine/animation/Animator.h"
#include "engine/data/Numbers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/DialogLine.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Story.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace ExecutorQueries {

// A fact or property that exists and is set; a missing one does not hold.
template <typename Fact>
bool Holds(const std::shared_ptr<Fact>& fact) {
  return fact && fact->state;
}

// A story that exists and has started.
inline bool Started(const std::shared_ptr<Story>& story) { return story && story->isStarted; }

inline Player_Properties* PropertiesOf(const engine::Transform* actor) {
  return actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
}

inline Obj_Properties_Class* ObjectOf(const engine::Transform* object) {
  return object ? object->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
}

// The object a pivot or trigger belongs to: its own, else the nearest above it.
inline Obj_Properties_Class* OwningObjectOf(const engine::Transform* node) {
  for (const engine::Transform* t = node; t; t = t->parent())
    if (Obj_Properties_Class* object = ObjectOf(t)) return object;
  return nullptr;
}

inline Manager* HubOf(const Player_Interactions& e) { return e.manager ? e.manager.get() : Manager::FindHub(); }

// The apartment's manager while the apartment is the scene played, else none.
inline Apartment_Manager* ApartmentOf(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub && ToolsScenes::activeSceneType == SceneType::Apartment ? hub->apartmentManager.get() : nullptr;
}

// A seat's side by the name of its pivot ("TriggerRightSide", "TriggerLeftSide").
inline bool SeatSideIs(const Obj_Properties_Class::sitPivotProperties* seat, const char* side) {
  return seat && seat->objPivot && seat->objPivot->gameObject().name() == side;
}

// A clip by its number (clip tables hold plain numbers).
inline PlayerActionAnims Anim(int value) { return static_cast<PlayerActionAnims>(value); }

inline bool OnFeet(PlayerStates posture) { return posture == PlayerStates::Standing || posture == PlayerStates::Moving; }

inline bool IsCharacter(const engine::Transform* target) {
  return target && target->gameObject().CompareTag("Character");
}

// The engine's clock runs faster than real time: nothing is animated then.
inline bool FastTime() { return engine::Time::timeScale() > 1.0f; }

// Two decimals, ties to even.
inline float Rounded(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// The kind a go-to or face-each-other serves; any other action serves itself.
inline ActionID ServedKind(const PlayerAction& action) {
  if ((action.actionName == ActionID::GoToAction || action.actionName == ActionID::FaceEachOtherAction) &&
      action.goToParentAction)
    return action.goToParentAction->actionName;
  return action.actionName;
}

// The action becomes active with the state and the animation, and the base
// layer's action trigger fires.
inline void StartWith(Player_Interactions& e, const std::shared_ptr<PlayerAction>& action, PlayerActions state,
                      PlayerActionAnims anim) {
  e.SetActiveAction(action);
  e.activeActionInteraction.activePlayerAction = state;
  e.activeActionInteraction.activeActionAnim = anim;
  if (e.animController)
    e.animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

// No story task runs: the actor's current task is its idle task.
inline bool IdleTaskRuns(const Player_Interactions& e) {
  const ActorContent* content = e.Content();
  return content && content->currentTask == content->IdleTask;
}

// value lies in [low, high], both ends included.
inline bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The actor faces the marker's way within 5 degrees.
inline bool AlignedWithin5(Player_Interactions& e, const engine::Transform* marker) {
  if (!marker) return false;
  const float angle = ToolsObject::GetFlatAlignAngle(&e.transform(), marker);
  return angle > -5.0f && angle < 5.0f;
}

inline bool Handcuffed(const Player_Interactions& e) {
  return e.playerProperties && Holds(e.playerProperties->isHandcuffed);
}

// The object's name in the active language, else its scene name.
inline std::string LocalName(const Obj_Properties_Class& object) {
  return object.baseDescription.objName ? object.baseDescription.objName->GetActiveLanguageLineFromGamePrefs(false)
                                        : object.gameObject().name();
}

inline std::string F4(const engine::Vector3& v) {
  using engine::Numbers::Format;
  return "(" + Format(static_cast<double>(v.x), "F4") + ", " + Format(static_cast<double>(v.y), "F4") + ", " +
         Format(static_cast<double>(v.z), "F4") + ")";
}

inline engine::Vector3 Flat(engine::Vector3 position) {
  position.y = 0.0f;
  return position;
}

// A flat look from one point to another; the given rotation when they meet.
inline engine::Quaternion FlatLook(const engine::Vector3& from, const engine::Vector3& to,
                                   const engine::Quaternion& otherwise) {
  const engine::Vector3 direction = Flat(to) - Flat(from);
  if (direction.sqrMagnitude() < 1e-8f) return otherwise;
  return engine::Quaternion::LookRotation(direction.normalized(), engine::Vector3::up);
}

// The match of a starting, stopping or turning animation; without a match
// component the actor is put on the pose at once and the match is complete.
inline void RequestMatch(Player_Interactions& e, const engine::Vector3& position, const engine::Quaternion& rotation,
                         float delta) {
  AnimMatchTarget* match = e.animController ? e.animController->animMatchTarget.get() : nullptr;
  if (!match) match = e.gameObject().GetComponent<AnimMatchTarget>();
  if (match) {
    match->RequestMatchTarget(e.activeActionInteraction, position, rotation, delta);
    return;
  }
  ToolsActors::SnapActorToPointWithRotation(&e.transform(), position, rotation, true);
  e.MatchTargetEnd(true);
}

// The actor thinks the line over his head before anything else.
inline void Think(Player_Interactions& e, ActorLineID line) {
  if (ActorContent* content = e.Content())
    ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, line, ActionAddType::Start);
}

// A receiver's own record of a paired action: fresh, active at once with the
// state and animation, the base layer's trigger fired. Unlike a queue head it
// leaves the receiver's queue as it is.
inline std::shared_ptr<PlayerAction> StartReceived(Player_Interactions& e, ActionID kind, engine::Transform* selected,
                                                   engine::Transform* secondary, PlayerActions state,
                                                   PlayerActionAnims anim) {
  auto received = std::make_shared<PlayerAction>(kind);
  received->selectedObject = selected;
  received->secondaryObject = secondary;
  received->isActive = true;
  e.activeAction = received;
  e.activeActionInteraction.activePlayerAction = state;
  e.activeActionInteraction.activeActionAnim = anim;
  if (e.animController)
    e.animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
  return received;
}

// A reaction set at the head of the actor's queue, aimed at the target when one is given.
inline void ReactAtHead(Player_Interactions& e, PlayerActionAnims reactionSet, engine::Transform* target = nullptr) {
  if (ActorContent* content = e.Content())
    ToolsActions::AddAction(*content, ActionID::ReactionAction, target, reactionSet, ActionAddType::Start);
}

// The animator state catalogue: the animation control's, else the hub's.
inline const Animation_Manager* CatalogueOf(const Player_Interactions& e) {
  if (e.animController && e.animController->animationManager) return e.animController->animationManager.get();
  const Manager* hub = HubOf(e);
  return hub ? hub->animationManager.get() : nullptr;
}

// The base layer stands in (or, with next, heads for) the catalogue state of that hash.
inline bool InAnimState(const Player_Interactions& e, int32_t hash, bool orNext = false) {
  const engine::Animator* animator = e.animController ? e.animController->anim.get() : nullptr;
  if (!animator || hash == 0) return false;
  return animator->GetCurrentAnimatorStateInfo(0).fullPathHash == hash ||
         (orNext && animator->GetNextAnimatorStateInfo(0).fullPathHash == hash);
}

// A fact of a story script granted through the knowledge engine.
inline void Grant(const Player_Interactions& e, const std::shared_ptr<ActorKnowledge>& fact) {
  Manager* hub = HubOf(e);
  if (hub && hub->knowledgeInteractions && fact) hub->knowledgeInteractions->GetKnowledge(fact);
}

// How often a fact was granted; 0 without the fact.
inline int FactTotal(const std::shared_ptr<ActorKnowledge>& fact) { return fact ? fact->total : 0; }

inline bool LyingOnFloor(const Player_Properties* actor) {
  return actor && actor->currentPlayerState == PlayerStates::OnTheFloor;
}

inline bool GettingUp(const Player_Interactions* executor) {
  return executor && executor->activeActionInteraction.activePlayerAction == PlayerActions::StandingUp;
}

// The actor stands on that trigger.
inline bool StandsAt(engine::Transform* actor, const engine::Transform* trigger) {
  return actor && trigger && ToolsActors::IsActorAtSelectedTransform(actor, trigger->position());
}

// The apartment's floor spots, when the apartment has them.
inline Floor_Reference_Manager* FloorsOf(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  return apartment ? apartment->floorReferenceManager.get() : nullptr;
}

// A floor spot a starter needs is missing: the request goes, logged, and the
// player says he cannot do it now.
inline void DropForWantOfSpot(Player_Interactions& e, const std::string& operation) {
  e.RemoveFirstActionFromQueue();
  Utilities::LogError(operation + "(" + e.gameObject().name() + ") ERROR: no free floor reference!");
  if (e.IsPlayer()) ReactAtHead(e, PlayerActionAnims::Reaction_CantDoItRightNowSet);
}

// The victim is in the closet behind a door that is not open: opening it goes first.
inline bool OpenShutClosetFirst(Player_Interactions& e, const Player_Properties* victim) {
  const Apartment_Manager* apartment = ApartmentOf(e);
  Obj_Properties_Class* closet = apartment ? apartment->doorCloset.get() : nullptr;
  if (!closet || !victim || !victim->currentHotspot ||
      victim->currentHotspot->location != Manager::currentLocation::Closet ||
      closet->doorProperties.doorState == Obj_Properties_Class::DoorState::Open)
    return false;
  if (ActorContent* content = e.Content())
    ToolsActions::AddAction(*content, ActionID::UseDoorAction, &closet->transform(), PlayerActionParameter::Open,
                            ActionAddType::Start);
  return true;
}

// The active action plays that state and clip: the base layer's trigger fires.
inline void PlayActive(Player_Interactions& e, PlayerActions state, PlayerActionAnims anim) {
  e.activeActionInteraction.activePlayerAction = state;
  e.activeActionInteraction.activeActionAnim = anim;
  if (e.animController)
    e.animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

}  // namespace ExecutorQueries
