#pragma once
// A hub in a level (the apartment unless asked) with a fresh save game and a
// held platform, its scripts set up by the level start, and helpers to make a
// task of the world actor current.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/Timeline_Manager.h"
#include "core/world/WorldFixture.h"
#include "engine/timeline/PlayableDirector.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "animation/Ragdoll.h"
#include "world/Apartment_Manager.h"

namespace storytest {

class StoryTest : public worldtest::WorldTest {
 protected:
  Story_World& World() { return *hub->storyWorld; }
  Story_Player& Player() { return *hub->storyPlayer; }
  Timeline_Manager& Timeline() { return *hub->timelineManager; }

  // The world actor's current task becomes the named body, at the step.
  ActorTask& WorldTask(const std::string& body, int step = 1) {
    ActorContent& content = *World().currentActorContent;
    auto task = std::make_shared<ActorTask>();
    task->taskName = body;
    task->step = step;
    const NamedTaskMethod* method = World().GetStoryScriptRegistry().FindTaskMethod(body);
    EXPECT_NE(method, nullptr) << body;
    if (method) task->taskAction = method->method;
    content.currentTask = task;
    return *task;
  }

  // Frames of the fixed step with the world running (or paused).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame();
  }
};

}  // namespace storytest
