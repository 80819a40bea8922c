/*
 * Prepares a scene in which the officer's rules can be run one frame at a time, and puts it back
 * between checks. Set-up expands the property and story lists into a graph, binds it to his
 * registry, and lends it to him as content when the hub gave him none; teardown takes that loan
 * back. A test then resets the scene, arranges it with the small setters, calls Rules() and reads
 * the flags. The setters write straight into the hub's objects, so a reset has to come before the
 * arranging, and whatever it does not cover stays until the test undoes it.
 */
#pragma once
// The officer's script in the authored apartment, bound to a story graph that
// holds every property and story of his records, his content active and the
// clock at 0; helpers to put the three actors in the states the rules read.
#include <algorithm>
#include <memory>
#include <string>

#include "StoryFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Cop.h"
#include "world/Hotspot.h"

namespace storytest {

class CopTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The accessors below dereference these pointers unchecked. A fatal failure here keeps the
    // test body from running, so it cannot reach a null script or body.
    ASSERT_TRUE(hub->storyCop && hub->storyCop->playerProperties && hub->storyWife && hub->storyWife->playerProperties);
    ASSERT_TRUE(Player().playerProperties && hub->apartmentManager && hub->knowledgeManager);
    Story_Cop& c = *hub->storyCop;
    graph_ = std::make_unique<ActorContent>(Manager::Actors::Cop, "Story_Cop.graphml");
    ActorContent& graph = *graph_;
// The list macro calls this once per property, and the # turns the member's name into the record's
// name. A property added to the list therefore gets its graph record without a change here.
#define COP_GRAPH_PROPERTY(name) graph.storyActorPropertyList.push_back(std::make_shared<ActorProperty>(#name));
    STORY_COP_PROPERTIES(COP_GRAPH_PROPERTY)
#undef COP_GRAPH_PROPERTY
#define COP_GRAPH_STORY(name)            \
  graph.storyList.push_back(std::make_shared<Story>()); \
  graph.storyList.back()->title = #name;
    STORY_COP_STORIES(COP_GRAPH_STORY)
#undef COP_GRAPH_STORY
    hub->knowledgeManager->BuildSingleActorDynamicContent(graph, c.GetStoryScriptRegistry());
    // A hub without built content gives him none: the graph is his content then.
    if (!CopBody().currentActorContent) {
      // The content is borrowed, with graph_ as its owner. The three back pointers are set by hand
      // because a borrowed graph has no one else to tie it to the officer's body.
      CopBody().currentActorContent = graph_.get();
      graph_->actorTransform = &CopBody().transform();
      graph_->playerProperties = &CopBody();
      graph_->playerInteractions = &CopActions();
    }
    // Records the rules read that such a hub lacks.
    if (!Wife().readyToReasonWithCop) Wife().readyToReasonWithCop = std::make_shared<ActorProperty>("readyToReasonWithCop");
    for (auto* fact : {&Player().restartExitApartment, &Player().restartExitApartmentAlone})
      if (!*fact) *fact = std::make_shared<ActorKnowledge>();
    Content().isActive = true;
    ResetScene();
    // Messages logged during the building are dropped, so a test that counts warnings starts from
    // none.
    log.Clear();
  }
  void TearDown() override {
    Story_World::worldTime = 0.0f;
    // The graph dies with the fixture, and a pointer left here would dangle. The comparison leaves
    // content that came from the hub alone, and the base teardown comes last because this line
    // still needs the hub.
    if (CopBody().currentActorContent == graph_.get()) CopBody().currentActorContent = nullptr;
    StoryTest::TearDown();
  }

  std::unique_ptr<ActorContent> graph_;
  Story_Cop& Cop() { return *hub->storyCop; }
  Player_Properties& CopBody() { return *Cop().playerProperties; }
  Player_Interactions& CopActions() { return *Cop().playerInteractions; }
  Player_Properties& PlayerBody() { return *Player().playerProperties; }
  Player_Interactions& PlayerExec() { return *Player().playerInteractions; }
  Story_Wife& Wife() { return *hub->storyWife; }
  Player_Properties& WifeBody() { return *Wife().playerProperties; }
  Player_Interactions& WifeActions() { return *Wife().playerInteractions; }
  ActorContent& Content() { return *CopBody().currentActorContent; }
  Apartment_Manager& Apartment() { return *hub->apartmentManager; }

  // This changes the current story and leaves its isStarted flag as it was. Some rules read one
  // and some the other, so a row has to set the one it means.
  void InStory(const std::shared_ptr<Story>& story) { Content().currentStory = story; }
  // The officer sees exactly these actors; the first is the closest.
  void Sees(std::initializer_list<Player_Properties*> actors) {
    // Both values are replaced, so an empty list means he sees nobody. "Closest" comes from the
    // argument order and not from positions: naming the wife first makes her the closest wherever
    // she stands.
    CopBody().actorsInSight.clear();
    CopBody().closestActorInSight = nullptr;
    for (Player_Properties* a : actors) CopBody().actorsInSight.push_back(&a->transform());
    if (actors.size() > 0) CopBody().closestActorInSight = &(*actors.begin())->transform();
  }
  // This sets just the hotspot's location. The body's isInsideApartment flag is separate and has
  // to be set by rows that need it.
  static void Room(Player_Properties& actor, Manager::currentLocation location) {
    auto room = std::make_shared<Hotspot>();
    room->location = location;
    actor.currentHotspot = room;
  }
  static void State(Player_Interactions& actions, PlayerActions state,
                    PlayerActionAnims anim = PlayerActionAnims::None) {
    actions.activeActionInteraction.activePlayerAction = state;
    actions.activeActionInteraction.activeActionAnim = anim;
  }
  // Position, hotspot, inventory and emotional state are not touched here, so a test that changes
  // one of them restores it or sets it again in the rows that read it.
  static void ResetBody(Player_Properties& body, Player_Interactions& actions) {
    for (auto* p : {&body.isHandcuffed, &body.isUnconscious, &body.isDead, &body.isElectrocuted, &body.isDruggedOut,
                    &body.isInsideApartment, &body.isBusy, &body.isStressed})
      (*p)->ResetValues();
    body.damage = 0.0f;
    body.currentPlayerState = PlayerStates::Standing;
    body.activeActorFloorRef = nullptr;
    body.hitLockedDoor = nullptr;
    actions.activeActionInteraction.Clear();
    // An empty action stands for doing nothing. One rule counts him as recovered with this in
    // place and not with a real action.
    actions.activeAction = std::make_shared<PlayerAction>();
    actions.currentBlockActionsActor = nullptr;
    actions.currentBlockActionsBlocker = nullptr;
    actions.globalActions.clear();
    actions.currentConversation = nullptr;
    actions.activePhonecallPhone = nullptr;
    actions.currentDialogPartner = nullptr;
  }
  // Every value the rules read back to its start, between the rows of a table.
  void ResetScene() {
    Story_Cop& c = *hub->storyCop;
#define COP_RESET_FACT(name) c.name->state = false, c.name->total = 0;
    STORY_COP_FACTS(COP_RESET_FACT)
#undef COP_RESET_FACT
#define COP_RESET_PROPERTY(name) c.name->ResetValues();
    STORY_COP_PROPERTIES(COP_RESET_PROPERTY)
    STORY_COP_CUSTOM_PROPERTIES(COP_RESET_PROPERTY)
#undef COP_RESET_PROPERTY
#define COP_RESET_STORY(name) c.name->isStarted = false;
    STORY_COP_STORIES(COP_RESET_STORY)
#undef COP_RESET_STORY
    c.currentBusyDoorTrigger = nullptr;
    InStory(c.IdleStory);
    ResetBody(CopBody(), CopActions());
    ResetBody(PlayerBody(), PlayerExec());
    ResetBody(WifeBody(), WifeActions());
    Sees({});
    // Only the states of these facts of the wife are cleared; their totals run on. A rule that
    // came to read one of the totals would need it reset here too.
    for (auto* fact : {&Wife().knowsSheIsInnocent, &Wife().heardAboutCop, &Wife().knowsYouKilledViktor,
                       &Wife().wifeGotInsideElevator, &Wife().isStabbedByTomas})
      (*fact)->state = false;
    if (Wife().readyToReasonWithCop) Wife().readyToReasonWithCop->state = false;
    Story_World::worldTime = 0.0f;
  }
  // The property rules go first, so a fact written by the knowledge rules reaches them on the next
  // call. Rows that need such a fact at once set it themselves.
  void Rules() {
    Cop().ActorPropertyManager();
    Cop().ActorKnowledgeManager();
  }
};

}  // namespace storytest
