/*
 * Puts the wife, the officer and the player into known states and runs the wife's rules by direct
 * calls, without a runtime frame. SetUp builds a graph from her property and story lists, binds
 * her script to it and lends content to any actor that has none; TearDown takes the lent content
 * back. A test then arranges the scene with the small helpers, calls Rules for one frame and reads
 * the script's facts. Check does this for a table of rows, with ResetScene before each one. The
 * actors' bodies, the script and the static world clock are shared by all rows, so what ResetScene
 * leaves alone carries over.
 */
#pragma once
// The wife's script in the authored apartment, bound to a story graph that
// holds every property and story of her records, her content active and the
// clock at 0; helpers to put the three actors in the states her rules read.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "StoryFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Cop.h"
#include "story/Story_Wife.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {

class WifeTest : public StoryTest {
 protected:
  // The graph must hold its properties and stories before it is built against her script registry,
  // and each actor must have content before ResetScene runs, because the story helpers write to
  // that content.
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_TRUE(hub->storyWife && hub->storyWife->playerProperties && hub->storyCop && hub->storyCop->playerProperties);
    ASSERT_TRUE(Player().playerProperties && hub->apartmentManager && hub->knowledgeManager);
    Story_Wife& w = *hub->storyWife;
    graph_ = std::make_unique<ActorContent>(Manager::Actors::Wife, "Story_Wife.graphml");
    ActorContent& graph = *graph_;
// The preprocessor turns each listed name into a string, so a record in the graph carries exactly
// the name of the script member; a name added to the list is picked up here without further work.
#define WIFE_GRAPH_PROPERTY(name) graph.storyActorPropertyList.push_back(std::make_shared<ActorProperty>(#name));
    STORY_WIFE_PROPERTIES(WIFE_GRAPH_PROPERTY)
#undef WIFE_GRAPH_PROPERTY
#define WIFE_GRAPH_STORY(name)                          \
  graph.storyList.push_back(std::make_shared<Story>()); \
  graph.storyList.back()->title = #name;
    STORY_WIFE_STORIES(WIFE_GRAPH_STORY)
#undef WIFE_GRAPH_STORY
    hub->knowledgeManager->BuildSingleActorDynamicContent(graph, w.GetStoryScriptRegistry());
    // A hub without built content gives her none: the graph is her content then.
    if (!WifeBody().currentActorContent) {
      // Her body gets a plain pointer while graph_ keeps ownership, which is why TearDown has to
      // clear it.
      WifeBody().currentActorContent = graph_.get();
      graph_->actorTransform = &WifeBody().transform();
      graph_->playerProperties = &WifeBody();
      graph_->playerInteractions = &WifeActions();
    }
    // The officer and the player need content only as a place for a current story, so theirs stays
    // without properties or stories.
    if (!CopBody().currentActorContent) {
      copGraph_ = std::make_unique<ActorContent>(Manager::Actors::Cop, "Story_Cop.graphml");
      CopBody().currentActorContent = copGraph_.get();
    }
    if (!PlayerBody().currentActorContent) {
      playerGraph_ = std::make_unique<ActorContent>(Manager::Actors::Player, "Story_Player.graphml");
      PlayerBody().currentActorContent = playerGraph_.get();
    }
    // Only empty pointers are filled, so a fact the level start has already provided keeps its
    // record.
    for (auto* fact : {&Player().restartExitApartment, &Player().knowsAboutNadia, &Player().canProveMiraInnocence,
                       &Player().knowsAboutCancer})
      if (!*fact) *fact = std::make_shared<ActorKnowledge>();
    Content().isActive = true;
    ResetScene();
    log.Clear();
  }
  // The clock and the frame time are static and would otherwise leak into the next test. The
  // content pointers are cleared before the base class tears the hub down, and only where they
  // still point at this fixture's graphs, so content the hub built itself is left in place.
  void TearDown() override {
    Story_World::worldTime = 0.0f;
    World_Interactions::worldDeltaTime = 0.0f;
    if (WifeBody().currentActorContent == graph_.get()) WifeBody().currentActorContent = nullptr;
    if (copGraph_ && CopBody().currentActorContent == copGraph_.get()) CopBody().currentActorContent = nullptr;
    if (playerGraph_ && PlayerBody().currentActorContent == playerGraph_.get()) PlayerBody().currentActorContent = nullptr;
    StoryTest::TearDown();
  }

  std::unique_ptr<ActorContent> graph_, copGraph_, playerGraph_;
  Story_Wife& Wife() { return *hub->storyWife; }
  Player_Properties& WifeBody() { return *Wife().playerProperties; }
  Player_Interactions& WifeActions() { return *Wife().playerInteractions; }
  Story_Cop& Cop() { return *hub->storyCop; }
  Player_Properties& CopBody() { return *Cop().playerProperties; }
  Player_Interactions& CopActions() { return *Cop().playerInteractions; }
  Player_Properties& PlayerBody() { return *Player().playerProperties; }
  Player_Interactions& PlayerExec() { return *Player().playerInteractions; }
  ActorContent& Content() { return *WifeBody().currentActorContent; }
  Apartment_Manager& Apartment() { return *hub->apartmentManager; }

  // Sets the current story but not its isStarted flag; a row whose rule reads that flag sets it
  // separately.
  void InStory(const std::shared_ptr<Story>& story) { Content().currentStory = story; }
  void CopInStory(const std::shared_ptr<Story>& story) {
    if (CopBody().currentActorContent) CopBody().currentActorContent->currentStory = story;
  }
  // She sees exactly these actors.
  void Sees(std::initializer_list<Player_Properties*> actors) {
    WifeBody().actorsInSight.clear();
    for (Player_Properties* a : actors) WifeBody().actorsInSight.push_back(&a->transform());
  }
  // Makes a new Hotspot on each call, so two actors sent to the same location match by location
  // and not by pointer.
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
  // Positions are not touched, so an actor stands where the last row or test code put him.
  static void ResetBody(Player_Properties& body, Player_Interactions& actions) {
    for (auto* p : {&body.isHandcuffed, &body.isUnconscious, &body.isDead, &body.isElectrocuted, &body.isDruggedOut,
                    &body.isInsideApartment, &body.isBusy, &body.isStressed})
      (*p)->ResetValues();
    body.isGettingDrugged->state = false;
    // The amount goes back to full, not to 0, since a total of 0 counts as the drug having run out
    // and would make her drugged out in every row.
    body.isGettingDrugged->total = Player_Properties::gettingDruggedTotal;
    body.damage = 0.0f;
    body.currentPlayerState = PlayerStates::Standing;
    body.hitLockedDoor = nullptr;
    body.actorBlockingPath = nullptr;
    body.actorsInSight.clear();
    body.currentInventory.clear();
    actions.activeActionInteraction.Clear();
    // A fresh action also drops the selected object that a row may have written into the old one.
    actions.activeAction = std::make_shared<PlayerAction>();
    actions.currentBlockActionsActor = nullptr;
    actions.currentBlockActionsBlocker = nullptr;
    actions.currentConversation = nullptr;
    actions.activePhonecallPhone = nullptr;
    actions.currentSitObject = nullptr;
    actions.currentLockParent = nullptr;
    actions.currentPlayerIdle = PlayerActionIdles::Idle;
    actions.currentPlayerIdleObject = nullptr;
  }
  // Every value the rules read back to its start, between the rows of a table.
  void ResetScene() {
    // Doors, seats, the radio, lamps and carried objects are not written here, so a row or test
    // that changes one must set it again or put it back.
    Story_Wife& w = Wife();
#define WIFE_RESET_FACT(name) w.name->state = false, w.name->total = 0;
    STORY_WIFE_FACTS(WIFE_RESET_FACT)
#undef WIFE_RESET_FACT
#define WIFE_RESET_PROPERTY(name) w.name->ResetValues();
    STORY_WIFE_PROPERTIES(WIFE_RESET_PROPERTY)
    STORY_WIFE_CUSTOM_PROPERTIES(WIFE_RESET_PROPERTY)
#undef WIFE_RESET_PROPERTY
#define WIFE_RESET_STORY(name) w.name->isStarted = false;
    STORY_WIFE_STORIES(WIFE_RESET_STORY)
#undef WIFE_RESET_STORY
    Story_Cop& c = Cop();
#define COP_RESET_FACT(name) c.name->state = false, c.name->total = 0;
    STORY_COP_FACTS(COP_RESET_FACT)
#undef COP_RESET_FACT
#define COP_RESET_STORY(name) c.name->isStarted = false;
    STORY_COP_STORIES(COP_RESET_STORY)
#undef COP_RESET_STORY
    for (auto* fact : {&Player().knowsAboutNadia, &Player().canProveMiraInnocence, &Player().knowsAboutCancer})
      if (*fact) (*fact)->state = false;
    if (PlayerBody().currentActorContent) PlayerBody().currentActorContent->currentStory = nullptr;
    for (auto* p : {&Player().onThePhone, &Player().isSleeping, &Player().hiddenInCloset, &Player().isRestarting})
      if (*p) (*p)->ResetValues();
    w.ResetCustomScriptVariables();
    // Written after the script's own variables are reset, so each row starts with the full 30
    // seconds.
    w.tiredOfWaitingForCopArrival->total = 30.0f;
    InStory(w.IdleStory);
    CopInStory(c.IdleStory);
    ResetBody(WifeBody(), WifeActions());
    ResetBody(PlayerBody(), PlayerExec());
    ResetBody(CopBody(), CopActions());
    // Three different rooms, so that no one shares hers until a row says so.
    Room(WifeBody(), Manager::currentLocation::Kitchen);
    Room(PlayerBody(), Manager::currentLocation::Bedroom);
    Room(CopBody(), Manager::currentLocation::Elevator);
    // Has to follow ResetBody, which clears this flag along with the others.
    WifeBody().isInsideApartment->state = true;
    Story_World::worldTime = 0.0f;
    World_Interactions::worldDeltaTime = 0.0f;
  }
  // She stands a step from the object, in its room.
  void NextTo(const Obj_Properties_Class& object) {
    WifeBody().currentHotspot = object.basicProperties.currentHotspot;
    WifeBody().transform().SetPosition(object.transform().position() + engine::Vector3(0.8f, 0, 0));
  }
  // One frame of her rules: the knowledge rules run second and see what the property rules have
  // just written.
  void Rules() {
    Wife().ActorPropertyManager();
    Wife().ActorKnowledgeManager();
  }

  struct Row {
    const char* name;
    std::function<void()> arrange;
    bool expected;
  };
  // Each row on a fresh scene: arranged, one frame of both rule sets, then the value read.
  template <class Value>
  void Check(const Value& value, std::initializer_list<Row> rows) {
    // The reset comes before a row and not after it, so the scene of the last row is still in
    // place when Check returns; several tests read it then.
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      ResetScene();
      row.arrange();
      Rules();
      EXPECT_EQ(value(), row.expected);
    }
  }
};

}  // namespace storytest
