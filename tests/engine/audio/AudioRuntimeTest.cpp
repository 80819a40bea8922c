// The audio model as a runtime service: the frame clock drives it after
// LateUpdate, and attached sounds follow scene objects.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine::audio;

// Runs the audio service inside a whole engine runtime, so that frames and not direct Update calls
// move it on. Each test waits for initialisation, loads the Master bank and gives it five frames
// before it creates instances. Attached sounds are then checked by changing the object or its
// body, running frames, and reading the instance's 3D attributes back.
TEST(AudioRuntime, FrameClockDrivesTheServiceAndAttachedSoundsFollowObjects) {
  engine::Runtime rt({.contentDir = GAME_CONTENT_DIR, .fixedStep = 0.05f});
  auto& audio = rt.GetService<AudioSystem>();
  EXPECT_EQ(audio.MasterBankNames(), std::vector<std::string>{"Master"}) << "the shipped manifest";
  int frames = 0;
  // The limit of ten frames turns an initialisation that never finishes into a failed assertion
  // instead of a hang.
  while (!audio.isInitialized() && frames < 10) {
    rt.RunFrame();
    ++frames;
  }
  ASSERT_TRUE(audio.isInitialized());
  EXPECT_GT(frames, 1) << "initialisation takes some frames";
  ASSERT_EQ(audio.LoadBank("Master"), Result::Ok);
  rt.RunFrames(5);
  ASSERT_TRUE(audio.HaveAllBanksLoaded());

  EventInstance logo;
  ASSERT_EQ(audio.CreateInstance("event:/Music/Music_Logo", &logo), Result::Ok);
  logo.start();
  // This frame only starts the instance at position 0, so it is kept apart from the ten that are
  // measured.
  rt.RunFrame();
  rt.RunFrames(10);
  int pos = 0;
  logo.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 500) << "ten frames of 50 ms";

  engine::GameObject* go = engine::GameObject::Create("Emitter");
  go->transform().SetPosition(engine::Vector3(3, 0, 4));
  EventInstance line;
  ASSERT_EQ(audio.CreateInstance("event:/Sfx/Characters/DialogLine", &line), Result::Ok);
  ASSERT_EQ(audio.AttachInstanceToGameObject(line, go), Result::Ok);
  // The object moves after attaching, so the new position can only come from the frame's own
  // update. The instance was never started: following does not depend on playback.
  go->transform().SetPosition(engine::Vector3(5, 1, 2));
  rt.RunFrame();
  Attributes3D a;
  line.get3DAttributes(&a);
  EXPECT_EQ(a.position, engine::Vector3(5, 1, 2));
  engine::Destroy(go);
  // Object id 0 means not attached. The attributes keep the last position and are not reset.
  rt.RunFrames(2);
  EXPECT_EQ(audio.GetAttachedObject(line), 0u) << "detached once the object is gone";
  line.get3DAttributes(&a);
  EXPECT_EQ(a.position, engine::Vector3(5, 1, 2));
}

TEST(AudioRuntime, AnAttachedSoundTakesTheVelocityOfItsObjectsRigidBody) {
  engine::Runtime rt({.contentDir = GAME_CONTENT_DIR, .fixedStep = 0.05f});
  auto& audio = rt.GetService<AudioSystem>();
  for (int i = 0; i < 10 && !audio.isInitialized(); ++i) rt.RunFrame();
  ASSERT_EQ(audio.LoadBank("Master"), Result::Ok);
  rt.RunFrames(5);

  engine::GameObject* thrown = engine::GameObject::Create("Thrown");
  thrown->AddComponent<engine::BoxCollider>();
  auto* body = thrown->AddComponent<engine::Rigidbody>();
  // Gravity would add to the velocity at every physics step, and the value set below would not
  // hold.
  body->SetUseGravity(false);
  rt.RunFrame();
  body->SetVelocity(engine::Vector3(2, 0, -1));
  engine::GameObject* still = engine::GameObject::Create("Still");
  EventInstance onThrown;
  EventInstance onStill;
  ASSERT_EQ(audio.CreateInstance("event:/Sfx/Characters/DialogLine", &onThrown), Result::Ok);
  ASSERT_EQ(audio.CreateInstance("event:/Sfx/Characters/DialogLine", &onStill), Result::Ok);
  ASSERT_EQ(audio.AttachInstanceToGameObject(onThrown, thrown), Result::Ok);
  ASSERT_EQ(audio.AttachInstanceToGameObject(onStill, still), Result::Ok);
  rt.RunFrames(2);
  Attributes3D a;
  onThrown.get3DAttributes(&a);
  // The sound must carry the body's current velocity exactly; the two checks below allow a small
  // tolerance against the values set earlier.
  EXPECT_EQ(a.velocity, body->velocity());
  EXPECT_NEAR(a.velocity.x, 2.0f, 1e-4f);
  EXPECT_NEAR(a.velocity.z, -1.0f, 1e-4f);
  onStill.get3DAttributes(&a);
  EXPECT_EQ(a.velocity, engine::Vector3()) << "no rigid body: no velocity";
}
