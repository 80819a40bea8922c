/*
 * Lets a test run one story task of the player by hand and read the outcome, with no executor in
 * between. PlayerTask looks a body up by name in the player's script registry and makes it the
 * current task, RunTask calls it once, and the readers below then search the action queue, the
 * music stings and the chosen ending. The two halves meet in currentActorContent->currentTask, so
 * PlayerTask has to come before RunTask.
 */
#pragma once
// The player's script on the authored apartment: his content active, a task
// of his made current by body name, and reads of what it queued.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "audio/Music_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "core/World_Interactions.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "story/Story_Cop.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Hotspot.h"

namespace storytest {

class PlayerScriptTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // A fatal failure ends SetUp and GoogleTest then skips the test body, so Body() and Actions()
    // are not reached with null pointers.
    ASSERT_TRUE(Player().playerProperties && Player().playerInteractions);
    Body().currentActorContent->isActive = true;
    Story_World::worldTime = 0.0f;
    World_Interactions::worldDeltaTime = 0.0f;
  }
  void TearDown() override {
    // worldTime is static and outlives the test, so a time set by one test would otherwise leak
    // into the next.
    Story_World::worldTime = 0.0f;
    StoryTest::TearDown();
  }

  Player_Properties& Body() { return *Player().playerProperties; }
  Player_Interactions& Actions() { return *Player().playerInteractions; }
  Story_Wife& Wife() { return *hub->storyWife; }
  Story_Cop& Cop() { return *hub->storyCop; }
  const Dialog_Manager& Dialogs() { return *hub->dialogManager; }

  // The player's current task becomes the named body, at the step.
  ActorTask& PlayerTask(const std::string& body, int step = 1, int runs = 1) {
    auto task = std::make_shared<ActorTask>();
    task->taskName = body;
    task->step = step;
    task->total = runs;
    const NamedTaskMethod* method = Player().GetStoryScriptRegistry().FindTaskMethod(body);
    // ASSERT cannot be used in a function that returns a value. An unknown name fails the test
    // here and leaves taskAction empty, which RunTask skips.
    EXPECT_NE(method, nullptr) << body;
    if (method) task->taskAction = method->method;
    Body().currentActorContent->currentTask = task;
    return *task;
  }
  // Runs the current task's body as the executor does once the queue is empty.
  void RunTask() {
    // The local copy keeps the task alive even if its body replaces currentTask while running.
    const auto task = Body().currentActorContent->currentTask;
    if (task && task->taskAction) task->taskAction();
  }

  void StandIn(Player_Properties& body, Manager::currentLocation location) {
    auto room = std::make_shared<Hotspot>();
    room->location = location;
    body.currentHotspot = room;
  }

  const std::vector<std::shared_ptr<PlayerAction>>& Queue() { return Actions().globalActions; }
  std::shared_ptr<PlayerAction> Queued(ActionID id) {
    // Returns the first match in queue order, so clear the queue between runs that queue the same
    // action.
    for (const auto& action : Queue())
      if (action && action->actionName == id) return action;
    return nullptr;
  }
  std::shared_ptr<PlayerAction> QueuedReaction(PlayerActionAnims anim) {
    for (const auto& action : Queue())
      if (action && action->actionName == ActionID::ReactionAction && action->selectedActionAnim == anim) return action;
    return nullptr;
  }
  bool Played(MusicStingEvent sting) {
    const auto& played = hub->musicInteractions->playedStingEvents;
    return std::find(played.begin(), played.end(), sting) != played.end();
  }
  std::string EndedAs() {
    return Player().restartSelectedKnowledge ? Player().restartSelectedKnowledge->name : std::string("none");
  }
};

}  // namespace storytest
