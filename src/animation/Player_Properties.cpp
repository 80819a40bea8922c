#include "animation/Player_Properties.h"

#include <algorithm>
#include <utility>

#include "actions/Object_Manager.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorProperty.h"
#include "narrative/DialogLine.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

bool PlayerKnows(const Manager* hub, std::shared_ptr<ActorKnowledge> Story_Player::*fact) {
  const Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  return player && player->*fact && (player->*fact)->state;
}

}  // namespace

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
  const std::string key = std::string(ToolsDialog::singleLineFolderPath) + std::string(TextLineIDName(id));
  for (const auto& line : objects->availableTextLines)
    if (line && line->audioKeyName == key) {
      actorName = line->GetActiveLanguageLineFromGamePrefs(true);
      return;
    }
}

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
  StopActorEmotionLine();
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    actor = ActorFromObjectName(gameObject().name());
    if (!actorAgent) actorAgent = GetComponent<engine::NavMeshAgent>();
    DefineInventorySlots();
  }
  if (auto* interactions = gameObject().GetComponent<Player_Interactions>())
    interactions->InitializePlayerInteractions(loadType);
}

void Player_Properties::PlaceItemInInventory() {
  // The hands let go; the inventory slots take the object with the pick-ups.
  handRightSnappedObject = nullptr;
  handLeftSnappedObject = nullptr;
}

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
    const bool taken = std::any_of(currentInventory.begin(), currentInventory.end(), [&slot](const auto& item) {
      return item && item->pickUpProperties.objParentSlot == slot;
    });
    if (!taken) free.push_back(slot.get());
  }
  std::stable_sort(free.begin(), free.end(), [](const engine::Transform* a, const engine::Transform* b) {
    return a->gameObject().name() < b->gameObject().name();
  });
  return free;
}

void Player_Properties::DefineActorHotspot() {
  std::shared_ptr<Hotspot> room = ToolsObject::GetSelectedPosHotspot(NavMeshPivotPosition());
  if (currentHotspot && currentHotspot->location == room->location) return;
  currentHotspot = std::move(room);
  if (isInsideApartment) isInsideApartment->state = ToolsActors::IsInsideApartment(currentHotspot->location);
}

// The handcuffed torso pose comes with the actor's body set-up; until then
// there is nothing for the entries and exits to move.
void Player_Properties::SetEnterAnimHandcuffedTorsoState(const engine::AnimatorStateInfo&, ActionAnimationState) {}

void Player_Properties::SetExitAnimHandcuffedTorsoState(const engine::AnimatorStateInfo&) {}
