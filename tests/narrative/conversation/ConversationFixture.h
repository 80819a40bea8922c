/*
 * Builds a small running scene in which a conversation can be started and stepped frame by frame.
 * SetUp creates the runtime first, then the content managers, the hub that links them, and the
 * platform and save game; the actors come last because they register with what exists by then.
 * Tests put scripts and nodes into the hub's cloned lists, call DoDialog on the owner's
 * Dialog_Interactions and advance with Frames. The debug timeline tells them afterwards what was
 * shown. TearDown puts back the static state that would otherwise reach the next test.
 */
#pragma once
// A hub with knowledge and the dialogue registry, the player and the wife as
// actors with their executors and conversation runtimes, and scripts and
// dialogue nodes built by the registry's step builders. The player owns the
// conversation, the wife joins it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SFX_Interactions.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "core/platform/PlatformDummy.h"
#include "core/save/NewSaveGameFile.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Player.h"

namespace conversationtest {

using Actor = Manager::Actors;
using States = Dialog_Interactions::DialogStates;
using Mode = Dialog_Interactions::DialogMode;

// Plain pointers to the components of one actor, not to be used after TearDown, together with the
// shared content. The properties hold the bare pointer to that same content, so it has to live as
// long as they are used.
struct TestActor {
  engine::GameObject* object = nullptr;
  Player_Properties* properties = nullptr;
  Player_Interactions* interactions = nullptr;
  Dialog_Interactions* dialog = nullptr;
  std::shared_ptr<ActorContent> content;
};

// A subclass that overrides SetUp calls this one first, since hub, registry and both actors exist
// only afterwards.
class ConversationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ToolsScenes::activeSceneType = SceneType::Apartment;
    // With zero world time per frame a Wait step does not run down by itself; a test sets a value
    // when it wants time to pass, such as 0.4 s per frame.
    World_Interactions::worldDeltaTime = 0.0f;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    // Lives until SetUp returns and takes the messages logged while the scene is put together.
    // Tests open a capture of their own for the messages they check.
    engine::LogCapture quiet;
    engine::GameObject* contentObject = engine::GameObject::Create("ContentManager");
    contentObject->SetTag("ContentManager");
    knowledgeManager = contentObject->AddComponent<Knowledge_Manager>();
    registry = contentObject->AddComponent<Dialog_Manager>();
    storyPlayer = contentObject->AddComponent<Story_Player>();

    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
    hub->sfxInteractions = hubObject->AddComponent<SFX_Interactions>();
    knowledge = hubObject->AddComponent<Knowledge_Interactions>();
    debug = hubObject->AddComponent<GUI_Debug>();
    // Only the links shared by the conversation tests are set here. dialogDisplay,
    // worldInteractions, musicInteractions and cameraController are assigned by the tests that
    // need them.
    hub->knowledgeManager = knowledgeManager;
    hub->knowledgeInteractions = knowledge;
    hub->dialogManager = registry;
    hub->guiDebug = debug;
    hub->storyPlayer = storyPlayer;

    platformObject = engine::GameObject::Create("PlatformInterface");
    PlatformInterface::UseInstance(platformObject->AddComponent<PlatformDummy>());
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();

    player = MakeActor("ACTOR_PLAYER", Actor::Player);
    wife = MakeActor("ACTOR_WIFE", Actor::Wife);
    hub->actorPlayer = &player.object->transform();
    hub->actorWife = &wife.object->transform();
    hub->actorPlayerProperties = player.properties;
    hub->actorWifeProperties = wife.properties;

    // True from the start because skipping a line is refused without it. learnedThing starts false
    // so that a test can see a script grant it.
    knowsAboutRestart = AddFact("knowsAboutRestart", true);
    learnedThing = AddFact("learnedThing", false);

    StartConversation(player, wife);
  }

  // The static platform pointer refers to a component of this test's scene, so it is cleared
  // before the runtime goes. Scene type and world time are static too: a test that switched to the
  // office would otherwise change the replies and exits of the next one.
  void TearDown() override {
    PlatformInterface::UseInstance(nullptr);
    Manager::currentSaveGame.reset();
    runtime.reset();
    ToolsScenes::activeSceneType = SceneType::None;
    World_Interactions::worldDeltaTime = 0.0f;
  }

  // Needs knowledgeManager to be set, because the new content is added to its list as well as to
  // the actor's properties.
  TestActor MakeActor(const std::string& name, Actor id) {
    TestActor actor;
    actor.object = engine::GameObject::Create(name);
    actor.properties = actor.object->AddComponent<Player_Properties>();
    actor.properties->actor = id;
    actor.interactions = actor.object->AddComponent<Player_Interactions>();
    actor.dialog = actor.object->AddComponent<Dialog_Interactions>();
    actor.content = std::make_shared<ActorContent>(id, name + ".graphml");
    actor.properties->currentActorContent = actor.content.get();
    knowledgeManager->allActorsContent.push_back(actor.content);
    return actor;
  }

  // Brings both sides into the state a running conversation needs: the owner holds the
  // conversation and the partner, the joiner gets only the InDialog action. Ending a dialogue sets
  // both actions back to Idle, so a test that starts another conversation calls this again.
  void StartConversation(TestActor& owner, TestActor& joiner) {
    auto conversation = std::make_shared<ActorConversation>();
    conversation->dialogActors = {&owner.object->transform(), &joiner.object->transform()};
    conversation->currentDialogInteractions = owner.dialog;
    owner.interactions->currentConversation = conversation;
    owner.interactions->currentDialogPartner = &joiner.object->transform();
    owner.interactions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
    joiner.interactions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  }

  // The returned pointer is the object in the manager's list. A test can change its state for the
  // runtime to read, or watch a script change it.
  std::shared_ptr<ActorKnowledge> AddFact(const std::string& name, bool state) {
    auto fact = std::make_shared<ActorKnowledge>(name, false);
    fact->state = state;
    knowledgeManager->allActorKnowledge.push_back(fact);
    return fact;
  }

  // A script: its title step, then what the caller adds.
  std::shared_ptr<ScriptStepList> AddScript(const std::string& title) {
    auto steps = std::make_shared<ScriptStepList>();
    // This overload also puts the new script into the given list, so Scripts().back() is this
    // script until another is added. The title takes index 0; the caller's first step is at index
    // 1.
    Dialog_Manager::AddStep(steps, title, 0.0f, Scripts());
    return steps;
  }

  // children lists the replies by dialogue name, and an empty list makes a dialogue without
  // replies. scriptName must be the title given to AddScript.
  std::shared_ptr<actorDialog> AddDialog(const std::string& name, const std::string& scriptName,
                                         std::vector<std::string> children = {}, bool isTopic = false) {
    auto node = std::make_shared<actorDialog>();
    node->dialogName = name;
    node->isTopic = isTopic;
    node->childrenDialogNames = std::move(children);
    node->defaultScriptGroup = std::make_shared<ScriptGroup>();
    node->defaultScriptGroup->scriptGroupName = name;
    node->defaultScriptGroup->scriptNamesList = {scriptName};
    // Default and active group are the same object here, so changing the names in one changes them
    // in the other until a different group is assigned.
    node->activeScriptGroup = node->defaultScriptGroup;
    Dialogs().push_back(node);
    return node;
  }

  // A dialogue with a one-line script of its own name.
  std::shared_ptr<actorDialog> AddSpokenDialog(const std::string& name, std::vector<std::string> children = {},
                                               bool isTopic = false) {
    auto steps = AddScript(name);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, name + " line");
    return AddDialog(name, name, std::move(children), isTopic);
  }

  void Frames(int n) { runtime->RunFrames(n); }

  // A text entry's text, a line entry's English line.
  static std::string Shown(const GUI_Debug::DialogTimelineDisplay& entry) {
    return entry.displayLine ? entry.displayLine->en_US : entry.displayString;
  }
  std::string LastShown() const { return debug->dialogTimelineList.empty() ? "" : Shown(debug->dialogTimelineList.back()); }

  // Compares whole texts and searches everything since the start of the test, so an entry from an
  // earlier dialogue counts as well.
  bool TimelineHas(const std::string& text) const {
    for (const auto& entry : debug->dialogTimelineList)
      if (Shown(entry) == text) return true;
    return false;
  }

  std::unique_ptr<engine::Runtime> runtime;
  Manager* hub = nullptr;
  Knowledge_Manager* knowledgeManager = nullptr;
  Knowledge_Interactions* knowledge = nullptr;
  Dialog_Manager* registry = nullptr;
  GUI_Debug* debug = nullptr;
  Story_Player* storyPlayer = nullptr;
  engine::GameObject* platformObject = nullptr;
  TestActor player;
  TestActor wife;
  std::shared_ptr<ActorKnowledge> knowsAboutRestart;
  std::shared_ptr<ActorKnowledge> learnedThing;
  // The level's copies on the hub, which the conversations read.
  actorDialogList& Dialogs() { return hub->clonedAllDialogList; }
  ScriptList& Scripts() { return hub->clonedAllScriptsList; }
};

}  // namespace conversationtest
