// Scene files list the animation components by type with their fields.
#include <gtest/gtest.h>

#include "engine/animation/AnimationComponentTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

TEST(AnimationComponentTypesTest, ASceneFileSetsControllersTimelinesAndEmitters) {
  // Must come before LoadScene, because the scene file names its components by registered type.
  RegisterAnimationComponentTypes();
  Runtime rt{{.contentDir = GAME_TEST_FIXTURES "/animation", .fixedStep = 0.25f}};
  LogCapture log;
  // Binds the behaviour name used by the fixture controller to the plain base class, as this test
  // needs no callbacks from it.
  StateMachineBehaviours::Register<StateMachineBehaviour>("Recorder");
  ASSERT_NE(SceneManager::LoadScene("Animated"), nullptr);
  rt.RunFrames(1);
  // The streamed message is evaluated only when the expectation fails, so front() runs only on a
  // list that has an entry.
  EXPECT_FALSE(log.HasErrors()) << log.Errors().front();

  Animator* animator = GameObject::Find("Actor")->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(animator->runtimeAnimatorController()->name, "TestActor");
  EXPECT_TRUE(animator->applyRootMotion);

  PlayableDirector* director = GameObject::Find("Cutscenes")->GetComponent<PlayableDirector>();
  ASSERT_NE(director->playableAsset(), nullptr);
  EXPECT_EQ(director->state(), PlayState::Playing) << "played on awake";
  // The emitter exists but has not started by itself, unlike the director above.
  EXPECT_FALSE(GameObject::Find("Sparks")->GetComponent<ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace engine
