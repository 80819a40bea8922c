/*
 * Gives each action test a fresh runtime, a wired hub and three actors, plus helpers that queue an
 * action or make one active. SetUp saves the dispatch rows and sets the shared statics, then
 * builds the runtime, the content scripts, the hub and the actors, as later steps use pointers
 * from earlier ones. Queue goes through ToolsActions, while Start and Activate write the executor
 * directly. TearDown restores the rows and releases the runtime.
 */
#pragma once
// A hub with the characters' scripts and the player, the wife and the officer
// as actors: state component, executor, animation control and an animator
// whose one action clip lasts a second and returns to idle by itself, both
// states reporting their entries to the animation control. A test
// may give a kind a starter row of its own; the fixture puts every row back.
// Entering the action cross-fades for 0.1 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SFX_Interactions.h"
#include "actions/ActionDispatch.h"
#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/AnimatorStateBehaviours.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"

namespace actionstest {

using Actor = Manager::Actors;
using Kinds = std::vector<ActionID>;

// Keeps the list's order, so a whole queue can be compared with one expected list. Each entry is
// dereferenced, so the list must hold no null pointers.
inline Kinds KindsOf(const PlayerActionList& list) {
  Kinds kinds;
  for (const auto& action : list) kinds.push_back(action->actionName);
  return kinds;
}

// The exit time is a fraction of the clip, so 1.0 of a 1.0 s clip leaves Action after one second,
// and the zero duration makes that return a cut without a blend. The torso triggers and the
// ReturnToIdleStates number are declared, but no transition here reads them.
inline constexpr const char* kController = R"({
  "name": "TestActor",
  "parameters": [{"name": "doAction", "type": "Trigger"}, {"name": "doReturnToIdle", "type": "Trigger"},
                 {"name": "ReturnToIdleStates", "type": "Int"},
                 {"name": "doActionTorso", "type": "Trigger"}, {"name": "doReturnToIdleTorso", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 2.0, "loop": true}, {"name": "Action", "length": 1.0}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "Idle", "tag": "Idle", "behaviours": ["StateTriggers"]},
      {"name": "Action", "clip": "Action", "behaviours": ["StateTriggers"],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.0}]}],
    "anyStateTransitions": [
      {"to": "Action", "duration": 0.1, "canTransitionToSelf": false, "conditions": [{"parameter": "doAction"}]},
      {"to": "Idle", "duration": 0.0, "canTransitionToSelf": false, "conditions": [{"parameter": "doReturnToIdle"}]}]}]
})";

// The raw pointers own nothing and are set by MakeActor; content alone is held by shared
// ownership. transform() dereferences object, so it needs an actor that has been made.
struct TestActor {
  engine::GameObject* object = nullptr;
  Player_Properties* properties = nullptr;
  Player_Interactions* executor = nullptr;
  AnimController* anim = nullptr;
  std::shared_ptr<ActorContent> content;
  engine::Transform* transform() const { return &object->transform(); }
};

class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ActionDispatch::Rows();
    Manager::actionIDCounter = 0;
    ToolsScenes::activeSceneType = SceneType::Apartment;
    // The same step as the runtime's, so code that reads worldDeltaTime and code driven by frames
    // advance at one rate.
    World_Interactions::worldDeltaTime = kStep;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.fixedStep = kStep});
    // The controller's JSON refers to its state behaviours by name, so they are registered before
    // it is parsed.
    RegisterAnimatorStateBehaviours();
    controller = engine::AnimatorController::FromJson(kController, "TestActor");

    engine::GameObject* contentObject = engine::GameObject::Create("ContentManager");
    contentObject->SetTag("ContentManager");
    storyPlayer = contentObject->AddComponent<Story_Player>();
    storyWife = contentObject->AddComponent<Story_Wife>();
    storyCop = contentObject->AddComponent<Story_Cop>();
    animationManager = contentObject->AddComponent<Animation_Manager>();

    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    {
      engine::LogCapture quiet;  // the hub misses the content scripts these tests do without
      hub = hubObject->AddComponent<Manager>();
      hub->sfxInteractions = hubObject->AddComponent<SFX_Interactions>();
    }
    knowledge = hubObject->AddComponent<Knowledge_Interactions>();
    hub->knowledgeInteractions = knowledge;
    hub->storyPlayer = storyPlayer;
    hub->storyWife = storyWife;
    hub->storyCop = storyCop;
    hub->animationManager = animationManager;
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();

    player = MakeActor("ACTOR_PLAYER", Actor::Player, "Player");
    wife = MakeActor("ACTOR_WIFE", Actor::Wife, "Wife");
    cop = MakeActor("ACTOR_COP", Actor::Cop, "Cop");
    hub->actorPlayer = player.transform();
    hub->actorWife = wife.transform();
    hub->actorCop = cop.transform();
    hub->actorPlayerProperties = player.properties;
  }

  // The rows and these statics outlive the fixture object, so a value left by one test would
  // otherwise reach the next.
  void TearDown() override {
    ActionDispatch::Rows() = saved_;
    Manager::currentSaveGame.reset();
    runtime.reset();
    ToolsScenes::activeSceneType = SceneType::None;
    World_Interactions::worldDeltaTime = 0.0f;
  }

  // Content and components point at each other, and properties keeps only the raw pointer from
  // content.get(). The returned TestActor must therefore be kept for as long as the actor is in
  // use, as the fixture's members do.
  TestActor MakeActor(const std::string& name, Actor id, const std::string& displayName) {
    TestActor actor;
    actor.object = engine::GameObject::Create(name);
    actor.properties = actor.object->AddComponent<Player_Properties>();
    actor.properties->actor = id;
    actor.properties->actorName = displayName;
    actor.executor = actor.object->AddComponent<Player_Interactions>();
    actor.anim = actor.object->AddComponent<AnimController>();
    actor.object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    actor.content = std::make_shared<ActorContent>(id, name + ".graphml");
    actor.content->name = displayName;
    actor.content->isActive = true;
    actor.content->playerInteractions = actor.executor;
    actor.content->playerProperties = actor.properties;
    actor.content->IdleTask = std::make_shared<ActorTask>();
    actor.content->IdleTask->taskName = "IdleTask";
    actor.content->currentTask = actor.content->IdleTask;
    actor.properties->currentActorContent = actor.content.get();
    actor.properties->InitializePlayerProperties(SceneLoadType::SceneLoaded);
    // Set again after the initialisation, so the id given by the caller stands whatever that call
    // did to the field.
    actor.properties->actor = id;
    return actor;
  }

  // A queued request of that kind and target at the end of the actor's queue.
  static std::shared_ptr<PlayerAction> Queue(TestActor& actor, ActionID kind, engine::Transform* target = nullptr) {
    ToolsActions::AddAction(*actor.content, kind, target, ActionAddType::End);
    // Holds only if the call above really appended. While a group is being collected, the back is
    // an older action, and on an empty list back() is undefined.
    return actor.executor->globalActions.back();
  }

  // Makes the action active in that state, as a starter does.
  static void Activate(TestActor& actor, const std::shared_ptr<PlayerAction>& action, PlayerActions state,
                       PlayerActionAnims anim = PlayerActionAnims::None) {
    actor.executor->SetActiveAction(action);
    actor.executor->activeActionInteraction.activePlayerAction = state;
    actor.executor->activeActionInteraction.activeActionAnim = anim;
    actor.anim->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
  }

  // Inserts at the head without AddAction, so no request checks, grouping or add type apply: a
  // queue holding a wait becomes the new action, then the wait.
  static void Start(TestActor& actor, ActionID kind, PlayerActions state, engine::Transform* target = nullptr,
                    PlayerActionAnims anim = PlayerActionAnims::None) {
    auto action = std::make_shared<PlayerAction>(kind, PlayerActionParameter::None, target);
    actor.executor->globalActions.insert(actor.executor->globalActions.begin(), action);
    Activate(actor, action, state, anim);
  }

  static PlayerActions StateOf(const TestActor& actor) {
    return actor.executor->activeActionInteraction.activePlayerAction;
  }

  void Frames(int n) { runtime->RunFrames(n); }

  // Seconds per frame: the 0.1 s blend into Action spans 2 frames and its one-second clip 20, so
  // Frames(20) covers the clip's length.
  static constexpr float kStep = 0.05f;
  std::unique_ptr<engine::Runtime> runtime;
  std::shared_ptr<const engine::AnimatorController> controller;
  Manager* hub = nullptr;
  Knowledge_Interactions* knowledge = nullptr;
  Story_Player* storyPlayer = nullptr;
  Story_Wife* storyWife = nullptr;
  Story_Cop* storyCop = nullptr;
  Animation_Manager* animationManager = nullptr;
  TestActor player;
  TestActor wife;
  TestActor cop;

 private:
  ActionDispatch::Tables saved_;
};

// A starter that makes its head active in a state that ends back at idle.
inline void StartStoppingGoTo(Player_Interactions& executor, const std::shared_ptr<PlayerAction>& action) {
  // Has the parameters of a starter, so a test can put it in a dispatch row. Unlike Activate, it
  // leaves activeActionAnim alone and reaches the animation control through the executor.
  executor.SetActiveAction(action);
  executor.activeActionInteraction.activePlayerAction = PlayerActions::StoppingGoTo;
  executor.animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer,
                                              AnimController::ReturnToIdleStates::None);
}

}  // namespace actionstest
