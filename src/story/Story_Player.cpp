/*
 * Builds the player's catalogue of facts, restart kinds and trophies, and readies his script at
 * each level start. The catalogue comes from macro lists and is made in two forms: shared records
 * kept both in the fields and in a list, and plain copies that leave the fields alone.
 * InitializeScript binds the actor on a scene load, then makes the script's own properties anew
 * and clears the working variables. Two player actions are handled here as well: dialling a chosen
 * contact and awarding a painting's trophy through the records the catalogue made.
 */
#include "story/Story_Player.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "story/StoryScriptFrame.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/core/StringCompare.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "narrative/Knowledge_Interactions.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"

namespace {

// The sort is stable, so facts with equal names keep the order in which they were added.
void SortByName(ActorKnowledgeList& list) {
  engine::StringCompare::StableSortByName(
      list, [](const std::shared_ptr<ActorKnowledge>& fact) -> std::string_view { return fact->name; });
}

void SortByName(std::vector<ActorKnowledge>& list) {
  engine::StringCompare::StableSortByName(list, [](const ActorKnowledge& fact) -> std::string_view { return fact.name; });
}

}  // namespace

// Field and list share one record, so a change made through either is seen by both. The list is
// not cleared first: a second call on it would add everything again and point the fields at the
// new records only.
void Story_Player::BuildActorKnowledge(ActorKnowledgeList& knowledgeList) {
// The field's own name becomes the fact's name, so renaming a list entry also renames the fact.
// Restart records below are made from their kind instead.
#define STORY_PLAYER_MAKE_FACT(name, pulse) \
  name = std::make_shared<ActorKnowledge>(#name, pulse); \
  knowledgeList.push_back(name);
  STORY_PLAYER_FACTS(STORY_PLAYER_MAKE_FACT)
#undef STORY_PLAYER_MAKE_FACT
#define STORY_PLAYER_MAKE_RESTART(name, kind) \
  name = std::make_shared<ActorKnowledge>(KnowledgeType::kind); \
  knowledgeList.push_back(name);
  STORY_PLAYER_RESTART_FACTS(STORY_PLAYER_MAKE_RESTART)
#undef STORY_PLAYER_MAKE_RESTART
  SortByName(knowledgeList);
}

void Story_Player::BuildActorTrophyList(ActorKnowledgeList& knowledgeList) {
#define STORY_PLAYER_MAKE_TROPHY(name, points) \
  name = std::make_shared<ActorKnowledge>(KnowledgeType::Trophy, #name, points); \
  knowledgeList.push_back(name);
  STORY_PLAYER_TROPHIES(STORY_PLAYER_MAKE_TROPHY)
#undef STORY_PLAYER_MAKE_TROPHY
  SortByName(knowledgeList);
}

// Expands the same lists in the same order as the shared version, so both forms come out sorted
// alike when they start from an empty list.
void Story_Player::BuildActorKnowledge(std::vector<ActorKnowledge>& knowledgeList) {
#define STORY_PLAYER_COPY_FACT(name, pulse) knowledgeList.emplace_back(#name, pulse);
  STORY_PLAYER_FACTS(STORY_PLAYER_COPY_FACT)
#undef STORY_PLAYER_COPY_FACT
#define STORY_PLAYER_COPY_RESTART(name, kind) knowledgeList.emplace_back(KnowledgeType::kind);
  STORY_PLAYER_RESTART_FACTS(STORY_PLAYER_COPY_RESTART)
#undef STORY_PLAYER_COPY_RESTART
  SortByName(knowledgeList);
}

void Story_Player::BuildActorTrophyList(std::vector<ActorKnowledge>& knowledgeList) {
#define STORY_PLAYER_COPY_TROPHY(name, points) knowledgeList.emplace_back(KnowledgeType::Trophy, #name, points);
  STORY_PLAYER_TROPHIES(STORY_PLAYER_COPY_TROPHY)
#undef STORY_PLAYER_COPY_TROPHY
  SortByName(knowledgeList);
}

void Story_Player::InitializeScript(SceneLoadType loadType) {
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_PLAYER", playerInteractions, playerProperties);
    engine::GameObject* actor = engine::GameObject::Find("ACTOR_PLAYER");
    // Cleared when the actor is not found, so no pointer component from an earlier scene is kept.
    playerNavigation = actor ? actor->GetComponent<Player_Navigation>() : nullptr;
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  // Has to follow the binding, because the new properties go into the bound actor's custom list.
  GenerateCustomProperties();
  ResetCustomVariables();
  // Set after GenerateCustomProperties, which replaces both timer records; a total set earlier
  // would be lost with the old ones.
  restartLieWifeTimer->total = 10.0f;
  restartBetrayWifeTimer->total = 10.0f;
  introUsingKeyLockOnDoor = false;
}

void Story_Player::GenerateCustomProperties() {
  ActorPropertyList* list = playerProperties ? &playerProperties->customProperties : nullptr;
  // Emptied first, or each level start would add another set beside the old one. A pointer kept
  // from before this call still refers to the old record, so read these through the fields.
  if (list) list->clear();
  StoryScriptFrame::PropertyMaker make{list};
  onThePhone = make("onThePhone");
  onThePhoneWithNadia = make("onThePhoneWithNadia");
  gettingUpHandcuffed = make("gettingUpHandcuffed");
  noMoreFastTravel = make("noMoreFastTravel");
  hiddenInCloset = make("hiddenInCloset");
  isSleeping = make("isSleeping");
  restartLieWifeTimer = make("restartLieWifeTimer");
  restartBetrayWifeTimer = make("restartBetrayWifeTimer");
  startEndDayResultSting = make("startEndDayResultSting");
  isRestarting = make("isRestarting");
  tutorial_FoundKeys = make("tutorial_FoundKeys");
}

// Covers only what belongs to one loop's play; the stored watch ring states and
// restartSelectedKnowledge keep their values.
void Story_Player::ResetCustomVariables() {
  proveRestartItemsList.clear();
  contactList.clear();
  currentProveRestartItem = nullptr;
  targetKnifeAttackWaypoint = nullptr;
  closestBedTarget = nullptr;
  gunShot.reset();
}

bool Story_Player::RulesRunThisFrame() const { return StoryScriptFrame::ActorRuns(playerProperties.get()); }

void Story_Player::ExecuteSelectedContactListNumber(const Phone_Manager::Contact& contact) {
  Phone_Interactions* phone = displayContactListPhone.get();
  if (!phone) {
    Utilities::LogError("ExecuteSelectedContactListNumber(" + contact.phoneNumber + ") ERROR: no phone shows the contacts!");
    return;
  }
  // The number is entered before dialling. A phone without an input field is still told to dial.
  if (phone->inputNumber) phone->inputNumber->SetText(contact.phoneNumber);
  phone->DialNumber();
}

void Story_Player::TriggerTrophyPaintingKnowledge(Obj_Properties_Class* painting) {
  Manager* hub = Manager::FindHub();
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  // A null hub gives a null apartment, so the test stops before hub is dereferenced.
  if (!painting || !apartment || !hub->knowledgeInteractions) return;
  using Trophies = std::vector<std::shared_ptr<ActorKnowledge>>;
  // Stays empty for a painting that is none of the three, and the loop below then awards nothing.
  Trophies trophies;
  if (painting == apartment->paintingLandscape.get())
    trophies = {trophyPaintingLivingRoom_01, trophyPaintingLivingRoom_02, trophyPaintingLivingRoom_03,
                trophyPaintingLivingRoom_04};
  else if (painting == apartment->paintingEgg.get())
    trophies = {trophyPaintingKitchen_01, trophyPaintingKitchen_02, trophyPaintingKitchen_03};
  else if (painting == apartment->paintingPoster.get())
    trophies = {trophyPaintingBedroom_01, trophyPaintingBedroom_02, trophyPaintingBedroom_03};
  const auto& p = painting->paintingVariables;
  const engine::Ref<engine::GameObject> pieces[] = {p.painting01, p.painting02, p.painting03, p.painting04};
  // Trophies and pieces are paired by index, so no trophy list may be longer than the four pieces.
  // The first active piece wins: with the landscape's piece 1 hidden and pieces 2 and 3 shown,
  // only trophyPaintingLivingRoom_02 is given.
  for (std::size_t i = 0; i < trophies.size(); ++i)
    if (pieces[i] && pieces[i]->activeSelf()) return hub->knowledgeInteractions->GetKnowledge(trophies[i]);
}
