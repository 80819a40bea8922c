/*
 * Keeps one actor's state: who it is, what it carries, which room it is in, how its agent behaves
 * and what pose it holds. InitializePlayerProperties sets this up; a scene load first finds the
 * hub, the name and the slots, then shares the clearing of run-time state with a scene reset. The
 * inventory list and the slots found by tag together tell which slots are free. The current
 * hotspot, taken from the navigation pivot, also feeds the line-of-sight test. Pose and pose
 * detail are derived afresh from the running action, the seat and the floor.
 */
#include "animation/Player_Properties.h"

#include <algorithm>
#include <utility>

#include "actions/Object_Manager.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Ragdoll.h"
#include "audio/AudioObjecType.h"
#include "audio/ToolsAudio.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "narrative/ActorProperty.h"
#include "narrative/DialogLine.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

// Takes a pointer to member so that one helper can test either fact. A missing hub, player story
// or fact counts as not known.
bool PlayerKnows(const Manager* hub, std::shared_ptr<ActorKnowledge> Story_Player::*fact) {
  const Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  return player && player->*fact && (player->*fact)->state;
}

}  // namespace

// The wife and the cop have two names each, chosen by what the player knows at the time of the
// call. The text does not follow a newly learned fact until this runs again.
void Player_Properties::UpdateActorNameString() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  TextLineID id = TextLineID::None;
  switch (actor) {
    case Manager::Actors::Player: id = TextLineID::NamePlayer; break;
    case Manager::Actors::Wife:
      id = PlayerKnows(hub, &Story_Player::knowsTomasIsKiller) ? TextLineID::NameWife_02 : TextLineID::NameWife_01;
      break;
    case Manager::Actors::Cop:
      id = PlayerKnows(hub, &Story_Player::knowsAboutCop) ? TextLineID::NameCop_02 : TextLineID::NameCop_01;
      break;
    case Manager::Actors::Father: id = TextLineID::NameFather; break;
    default: return;
  }
  const Object_Manager* objects = hub ? hub->objectManager.get() : nullptr;
  if (!objects) return;
  // Lines are found by their audio key, the folder path followed by the id's name. The first match
  // wins; without one, the former actorName stays.
  const std::string key = std::string(ToolsDialog::singleLineFolderPath) + std::string(TextLineIDName(id));
  for (const auto& line : objects->availableTextLines)
    if (line && line->audioKeyName == key) {
      actorName = line->GetActiveLanguageLineFromGamePrefs(true);
      return;
    }
}

// The match is exact and case-sensitive. Any other object name gives None, for which
// UpdateActorNameString changes nothing and DefineInventorySlots finds no slots.
Manager::Actors Player_Properties::ActorFromObjectName(const std::string& objectName) {
  if (objectName == "ACTOR_PLAYER") return Manager::Actors::Player;
  if (objectName == "ACTOR_WIFE") return Manager::Actors::Wife;
  if (objectName == "ACTOR_COP") return Manager::Actors::Cop;
  if (objectName == "ACTOR_FATHER") return Manager::Actors::Father;
  return Manager::Actors::None;
}

std::shared_ptr<ActorProperty> Player_Properties::MakeProperty(std::string name) {
  return std::make_shared<ActorProperty>(std::move(name));
}

void Player_Properties::InitializePlayerProperties(SceneLoadType loadType) {
  // This block belongs to a fresh scene load. A reset keeps the hub, actor, name, slots and
  // footstep instance, and goes straight to the shared clearing below.
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    // An agent that is already assigned is kept; the component is looked up only when there is
    // none.
    if (!actorAgent) actorAgent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = actorAgent.get()) {
      agent->acceleration = 100.0f;
      agent->autoBraking = false;
      agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
      agent->stoppingDistance = 0.001f;
    }
    currentAgentState = AgentState::Obstacle;
    selectedPlayerExpression = currentPlayerExpression = PlayerExpression::None;
    // The actor has to be known before the calls below, because the name, the emotional state and
    // the inventory slots are all chosen by it.
    actor = ActorFromObjectName(gameObject().name());
    UpdateActorNameString();
    activeActorEmotionalState = std::make_shared<ActorEmotionalState>(actor);
    if (!instancePlayerFootsteps)
      instancePlayerFootsteps = ToolsAudio::CreateAudioEventInstance(ToolsAudio::eventFootsteps, AudioObjecType::Footsteps);
    SetupActorObjects();
    DefineInventorySlots();
    DefineOtherActors();
  }
  actorBlockingPath = nullptr;
  // The pivot falls back to the actor's own transform here, before DefineActorHotspot reads it at
  // the end to find the room.
  actorNavMeshPivotPosRef = &transform();
  ResetGlobalProperties();
  actorsInSight.clear();
  closestActorInSight = nullptr;
  expiredActorPropertyList.clear();
  hitLockedDoor = nullptr;
  if (auto* interactions = gameObject().GetComponent<Player_Interactions>())
    interactions->InitializePlayerInteractions(loadType);
  HideWoundOverlays();
  playedEmotionLines.clear();
  if (loadType == SceneLoadType::SceneReset) {
    DestroyInstantiatedObjects();
    if (ragdoll) ragdoll->CancelRagdoll();
  }
  if (ragdoll) ragdoll->ragdollTimer = 0.0f;
  StopActorEmotionLine();
  currentAttackedResult = DamageType::None;
  SetNavMeshAgentState(AgentState::Obstacle);
  // Cleared first because DefineActorHotspot returns early when the location has not changed.
  // Without this, an actor starting in the same room would keep the old hotspot and
  // isInsideApartment would not be refreshed.
  currentHotspot = nullptr;
  DefineActorHotspot();
}

void Player_Properties::PlaceItemInInventory() {
  // What the hands still hold goes into the inventory; the hands let go.
  ToolsActors::PlaceHandSnappedObjectsInInventoryImmediately(&transform());
  handRightSnappedObject = nullptr;
  handLeftSnappedObject = nullptr;
}

// Keeps each object in the list at most once: adding one already held and removing one not held
// both do nothing. Any type other than Add removes.
void Player_Properties::UpdateInventory(Obj_Properties_Class* object, InventoryUpdateType type) {
  if (!object) return;
  auto held = std::find_if(currentInventory.begin(), currentInventory.end(),
                           [object](const engine::Ref<Obj_Properties_Class>& item) { return item.get() == object; });
  if (type == InventoryUpdateType::Add) {
    if (held == currentInventory.end()) currentInventory.push_back(object);
  } else if (held != currentInventory.end()) {
    currentInventory.erase(held);
  }
}

engine::Vector3 Player_Properties::NavMeshPivotPosition() const {
  return actorNavMeshPivotPosRef ? actorNavMeshPivotPosRef->position() : transform().position();
}

void Player_Properties::DefineInventorySlots() {
  // Emptied before the search, so an actor without a UI parent in the scene ends up with no slots
  // instead of stale ones. Only direct children tagged Slot_Actor count.
  totalPlayerUI_Slots.clear();
  const char* parentName = actor == Manager::Actors::Player ? "Player_UI"
                           : actor == Manager::Actors::Wife ? "Wife_UI"
                           : actor == Manager::Actors::Cop  ? "Cop_UI"
                           : actor == Manager::Actors::Father ? "Father_UI"
                                                               : nullptr;
  engine::GameObject* parent = parentName ? engine::GameObject::Find(parentName) : nullptr;
  if (!parent) return;
  for (std::size_t i = 0; i < parent->transform().childCount(); ++i) {
    engine::Transform* slot = parent->transform().GetChild(i);
    if (slot->gameObject().CompareTag("Slot_Actor")) totalPlayerUI_Slots.push_back(slot);
  }
}

std::vector<engine::Transform*> Player_Properties::InventoryFreeSlots() const {
  std::vector<engine::Transform*> free;
  for (const auto& slot : totalPlayerUI_Slots) {
    if (!slot) continue;
    // A slot is taken when a held item names it as its parent slot. An item in the list without a
    // slot blocks none.
    const bool taken = std::any_of(currentInventory.begin(), currentInventory.end(), [&slot](const auto& item) {
      return item && item->pickUpProperties.objParentSlot == slot;
    });
    if (!taken) free.push_back(slot.get());
  }
  // The order is by plain text, so a name ending in 10 comes before the same name ending in 2.
  // Equal names keep the order in which the slots were found.
  std::stable_sort(free.begin(), free.end(), [](const engine::Transform* a, const engine::Transform* b) {
    return a->gameObject().name() < b->gameObject().name();
  });
  return free;
}

// The state is recorded even when there is no agent. Moving and Obstacle give the agent a radius
// of 0.2 and enable it; other states shrink it to 0.0001 and leave its enabled flag as it was.
void Player_Properties::SetNavMeshAgentState(AgentState state) {
  currentAgentState = state;
  engine::NavMeshAgent* agent = actorAgent.get();
  if (!agent) return;
  agent->radius = state == AgentState::Moving || state == AgentState::Obstacle ? 0.2f : 0.0001f;
  if (state == AgentState::Moving || state == AgentState::Obstacle) agent->SetEnabled(true);
}

// Works down a fixed priority: on the floor, then seated, then kneeling, then moving or standing.
// An earlier match returns at once, so an actor who is a ragdoll counts as on the floor even if a
// seat is still set.
void Player_Properties::DefinePlayerCurrentMode() {
  const auto* interactions = GetComponent<Player_Interactions>();
  const PlayerActions state =
      interactions ? interactions->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
  const PlayerActionAnims animation =
      interactions ? interactions->activeActionInteraction.activeActionAnim : PlayerActionAnims::None;
  const bool gettingUpHandcuffed =
      state == PlayerActions::StandingUp &&
      (animation == PlayerActionAnims::GetUpHandcuffed || animation == PlayerActionAnims::GetUpHandcuffed_Slow);
  const bool onFloorSpot = activeActorFloorRef && activeActorFloorRef->refPelvis;
  // Being dead is not enough by itself: the actor must also have been stabbed, or meet one of the
  // other conditions.
  if (gettingUpHandcuffed || onFloorSpot || isRagdoll || (isDead->state && isStabbed->state)) {
    currentPlayerState = PlayerStates::OnTheFloor;
    // An uncuffed actor who already has a detail keeps it on the floor; the default is written
    // only over None or when handcuffed.
    if (isHandcuffed->state || currentPlayerStateDetail == PlayerStateDetails::None)
      currentPlayerStateDetail = PlayerStateDetails::OnTheFloorDefault;
    return;
  }
  const Obj_Properties_Class* seat = interactions ? interactions->currentSitObject.get() : nullptr;
  using Sit = Obj_Properties_Class::SitType;
  if (!seat || seat->sitProperties.type == Sit::None) {
    if (interactions && interactions->currentOnKneesActor) {
      currentPlayerState = PlayerStates::OnKnees;
      return;
    }
    const engine::Transform* parent = transform().parent();
    currentPlayerStateDetail = parent ? PlayerStateDetails::Parented : PlayerStateDetails::None;
    const auto* holder = parent ? parent->gameObject().GetComponent<Player_Interactions>() : nullptr;
    // An actor parented to another one who is walking counts as Moving too, although its own
    // action is something else.
    const bool goingTo = state == PlayerActions::GoingTo ||
                         (holder && holder->activeActionInteraction.activePlayerAction == PlayerActions::GoingTo);
    currentPlayerState = goingTo ? PlayerStates::Moving : PlayerStates::Standing;
    return;
  }
  switch (seat->sitProperties.type) {
    case Sit::Bed: {
      currentPlayerState = PlayerStates::LayingDown;
      const Manager* hub = manager ? manager.get() : Manager::FindHub();
      const Player_Properties* wife = hub ? hub->actorWifeProperties.get() : nullptr;
      // The player's answer reads the detail already stored on the wife, so it follows hers only
      // if her mode was defined first.
      const bool makingLove =
          (actor == Manager::Actors::Wife && !isGettingDrugged->state) ||
          (actor == Manager::Actors::Player && wife && wife->currentPlayerStateDetail == PlayerStateDetails::LayingDownMakeLove);
      if (makingLove) {
        currentPlayerStateDetail = PlayerStateDetails::LayingDownMakeLove;
        return;
      }
      const auto* pivot = const_cast<Obj_Properties_Class*>(seat)->GetActorCurrentSitPivotProperties(&transform());
      // The side is told by the pivot's object name. A missing pivot, or any other name, counts as
      // the left side.
      const bool right = pivot && pivot->objPivot && pivot->objPivot->gameObject().name() == "TriggerRightSide";
      currentPlayerStateDetail = right ? PlayerStateDetails::LayingDownRight : PlayerStateDetails::LayingDownLeft;
      return;
    }
    case Sit::Chair: currentPlayerStateDetail = PlayerStateDetails::SittingDownChair; break;
    case Sit::Couch: currentPlayerStateDetail = PlayerStateDetails::SittingDownCouch; break;
    // Every seat type other than bed, chair and couch is treated as a table seat.
    default: currentPlayerStateDetail = PlayerStateDetails::SittingDownTable; break;
  }
  currentPlayerState = PlayerStates::SittingDown;
}

// Rules out or accepts the cheap cases first and casts a ray only for what is left. An unconscious
// actor sees nothing.
bool Player_Properties::LineOfSight(const Obj_Properties_Class* object) const {
  if (!object || isUnconscious->state) return false;
  using Parent = Obj_Properties_Class::PickUpParent;
  if (object->objectClass == Obj_Properties_Class::objectClassList::PickUp) {
    const Parent parent = object->pickUpProperties.currentParentType;
    if (parent == Parent::ActorUI || parent == Parent::ActorHand || parent == Parent::RemovedFromWorld) return false;
    const engine::Transform* owner = object->pickUpProperties.objParentContainer.get();
    const auto* container = owner ? owner->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
    // A container that can be opened hides its content while closed. One that cannot be opened
    // hides nothing by itself, and the ray decides.
    if (parent == Parent::Container && container && container->containerProperties.isOpenable &&
        !container->containerProperties.isOpen)
      return false;
    const bool sameRoom = currentHotspot && object->basicProperties.currentHotspot &&
                          currentHotspot->location == object->basicProperties.currentHotspot->location;
    // Items lying on the floor or on a surface in the actor's own room count as seen without a
    // ray, so furniture in between does not hide them.
    if (sameRoom && (parent == Parent::Floor || parent == Parent::DropSurface)) return true;
  }
  const Manager* hub = manager ? manager.get() : Manager::FindHub();
  const int mask = hub ? hub->maskColliderLineOfSight : ~0;
  // Without a head bone the eye is taken to be 1.6 units above the actor's position.
  const engine::Vector3 eye = boneHead ? boneHead->position() : transform().position() + engine::Vector3(0, 1.6f, 0);
  const engine::Vector3 target = object->basicProperties.objSnapCenter ? object->basicProperties.objSnapCenter->position()
                                                                       : object->transform().position();
  engine::RaycastHit hit;
  const engine::Vector3 toTarget = target - eye;
  // The ray ends at the target, so things behind it do not matter, and hitting nothing means the
  // view is clear.
  if (!engine::Physics::Raycast(eye, toTarget.normalized(), hit, toTarget.magnitude(), mask) || !hit.collider)
    return true;
  // The ray may also stop at the object's own collider. It is then still seen; any other object in
  // the way blocks it.
  return ToolsObject::GetObjectProperties(&hit.collider->gameObject()) == object;
}

void Player_Properties::DefineActorHotspot() {
  std::shared_ptr<Hotspot> room = ToolsObject::GetSelectedPosHotspot(NavMeshPivotPosition());
  // Rooms are compared by location, not by pointer, so another hotspot of the same location leaves
  // currentHotspot and the apartment flag untouched.
  if (currentHotspot && currentHotspot->location == room->location) return;
  currentHotspot = std::move(room);
  if (isInsideApartment) isInsideApartment->state = ToolsActors::IsInsideApartment(currentHotspot->location);
}

// The handcuffed torso pose comes with the actor's body set-up; until then
// there is nothing for the entries and exits to move.
void Player_Properties::SetEnterAnimHandcuffedTorsoState(const engine::AnimatorStateInfo&, ActionAnimationState) {}

void Player_Properties::SetExitAnimHandcuffedTorsoState(const engine::AnimatorStateInfo&) {}

