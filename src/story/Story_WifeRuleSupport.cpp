/*
 * Gathers the pointers the wife's rules need into one Scene and answers their questions about
 * sight, rooms, inventory, stories and conversations. A Scene is built from her script at the
 * start of a pass; it holds raw pointers, so its answers follow the live objects rather than a
 * stored copy. Most helpers turn a missing actor or object into false, null or an idle state,
 * which lets the rules chain conditions without testing each pointer. Grant is the shared way for
 * the rules to make her learn a fact through the hub's knowledge component.
 */
#include <algorithm>

#include "actions/Player_Interactions.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_WifeRules.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace WifeRules {

// Does nothing for a fact already true, so rules may call it on every pass without it being
// learned again. Without a hub, Learn is still called, with a null component.
void Grant(Manager* hub, const std::shared_ptr<ActorKnowledge>& fact) {
  if (!fact || fact->state) return;
  StoryRecords::Learn(hub ? hub->knowledgeInteractions.get() : nullptr, fact);
}

Scene::Scene(Story_Wife& script) : wife(script) {
  hub = wife.manager.get();
  body = wife.playerProperties.get();
  actions = wife.playerInteractions.get();
  story = StoryPlayerRules::StoryOf(body);
  // Her own body, actions and story need only her script. Everything below comes from the hub, so
  // without one the constructor stops here.
  if (!hub) return;
  player = hub->storyPlayer.get();
  playerBody = player ? player->playerProperties.get() : nullptr;
  playerActions = player ? player->playerInteractions.get() : nullptr;
  playerStory = StoryPlayerRules::StoryOf(playerBody);
  cop = hub->storyCop.get();
  copBody = cop ? cop->playerProperties.get() : nullptr;
  copActions = cop ? cop->playerInteractions.get() : nullptr;
  copStory = StoryPlayerRules::StoryOf(copBody);
  world = hub->storyWorld.get();
  apartment = hub->apartmentManager.get();
}

// Needs her current content as well as the story, because progress is judged against that content.
bool Scene::InProgress(const std::shared_ptr<Story>& s) const {
  return s && body && body->currentActorContent && ToolsTasks::IsStoryInProgress(s, *body->currentActorContent);
}

bool Scene::CopInProgress(const std::shared_ptr<Story>& s) const {
  return s && copBody && copBody->currentActorContent &&
         ToolsTasks::IsStoryInProgress(s, *copBody->currentActorContent);
}

namespace {
// A missing actor reads as Idle, so a rule that tests for Idle cannot tell absent from at rest.
PlayerActions StateOf(const Player_Interactions* a) {
  return a ? a->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
}
PlayerActionAnims AnimOf(const Player_Interactions* a) {
  return a ? a->activeActionInteraction.activeActionAnim : PlayerActionAnims::None;
}
}  // namespace

PlayerActions Scene::State() const { return StateOf(actions); }
PlayerActions Scene::PlayerState() const { return StateOf(playerActions); }
PlayerActionAnims Scene::Anim() const { return AnimOf(actions); }
PlayerActionAnims Scene::PlayerAnim() const { return AnimOf(playerActions); }
bool Scene::Blocked() const { return actions && actions->currentBlockActionsBlocker; }

// Compares the locations of the two hotspots, not the hotspots themselves, so two different spots
// in one room count as together. If either actor has no hotspot, the answer is no.
bool Scene::SameRoomAsPlayer() const {
  return body && playerBody && body->currentHotspot && playerBody->currentHotspot &&
         body->currentHotspot->location == playerBody->currentHotspot->location;
}

engine::Transform* Scene::PlayerTransform() const { return playerBody ? &playerBody->transform() : nullptr; }
engine::Transform* Scene::CopTransform() const { return copBody ? &copBody->transform() : nullptr; }

bool Scene::SeesActor(const engine::Transform* actor) const {
  if (!body || !actor) return false;
  return std::any_of(body->actorsInSight.begin(), body->actorsInSight.end(),
                     [actor](const engine::Ref<engine::Transform>& seen) { return seen.get() == actor; });
}

bool Scene::Sees(const Obj_Properties_Class* object) const { return body && object && body->LineOfSight(object); }

// Compares by identity, so another object of the same kind in the inventory does not count.
bool Scene::Carries(const Player_Properties* actor, const Obj_Properties_Class* object) {
  if (!actor || !object) return false;
  return std::any_of(actor->currentInventory.begin(), actor->currentInventory.end(),
                     [object](const engine::Ref<Obj_Properties_Class>& item) { return item.get() == object; });
}

bool Scene::KnowsPlayerIsHome() const { return On(wife.wifeKnowsTomasIsHome); }
bool Scene::HasPlayerInSight() const { return On(wife.wifeHasTomasInSight); }
bool Scene::CopRang() const { return cop && On(cop->copRangDoorbell); }
bool Scene::CopEntered() const { return cop && On(cop->copInsideApartment); }

// Prefers the dialog actually playing and falls back to the one selected for the conversation,
// which covers the time when nothing is playing.
std::shared_ptr<actorDialog> Scene::DialogOf(const ActorConversation* conversation) {
  if (!conversation) return nullptr;
  const Dialog_Interactions* runtime = conversation->currentDialogInteractions.get();
  if (runtime && runtime->currentDialog) return runtime->currentDialog;
  return conversation->selectedDialog;
}

bool Scene::InConversationWith(const Player_Interactions* a, const engine::Transform* actor) {
  if (!a || !actor || !a->currentConversation) return false;
  const auto& talking = a->currentConversation->dialogActors;
  return std::any_of(talking.begin(), talking.end(),
                     [actor](const engine::Ref<engine::Transform>& t) { return t.get() == actor; });
}

}  // namespace WifeRules
