#pragma once
// The player as a level holds him, his model made from its template with its
// IK set-up done; the IK steps are then driven by hand, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "AnimControlFixture.h"
#include "animation/IKController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/rendering/RenderingComponentTypes.h"
#include "engine/time/Time.h"

namespace animtest {

inline float Horizontal(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class IKRigTest : public AnimControlTest {
 protected:
  void SetUp() override {
    AnimControlTest::SetUp();
    world = MakeWorld();
    // The model template's animator, colliders and meshes.
    engine::RegisterAnimationComponentTypes();
    engine::RegisterPhysicsComponentTypes();
    engine::RegisterRenderingComponentTypes();
    hub->playerTriggersPrefab = "Prefabs/Actors/Actor_Triggers";
    hub->goToMarkerPrefab = "Prefabs/Actors/GoToMarker";
    hub->finalIKTargetsPrefab = "Prefabs/Actors/Final_IK_Targets";
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, "Prefabs/Actors/Model_Player");
    player.control->InitializeAnimController();
    player.match->InitializeAnimMatchTarget();
    ik = player.body->ikController.get();
    ASSERT_NE(ik, nullptr);
    Frames(1);  // the template's instance goes at the end of the frame
    // From here the steps are driven by hand, frame by frame.
    ik->SetEnabled(false);
    ik->fullBodyIK->SetEnabled(false);
    left = &ik->leftFootIK;
    leftBone = left->footBoneRef.get();
    ASSERT_NE(leftBone, nullptr);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    AnimControlTest::TearDown();
  }

  // The first clip of the state the base layer rests in, with a record of
  // when each foot stands still: the whole clip, or never.
  void ClipRecord(bool leftStationary, bool rightStationary) {
    const auto clips = player.animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_FALSE(clips.empty());
    ExtractedAnimationClipData record;
    record.clip = clips.front().clip->name;
    record.length = clips.front().clip->length;
    const StationaryTimeRange whole{0.f, record.length};
    if (leftStationary) record.leftFootStationaryTimes = {whole};
    if (rightStationary) record.rightFootStationaryTimes = {whole};
    catalogue->extractedAnimData = ExtractedAnimationData{};
    catalogue->extractedAnimData.data = {record};
  }

  void Walking() {
    Doing(player, PlayerActions::GoingTo);
    player.actions->activeActionInteraction.activeGoToActionStep = GoToActionSteps::MoveAgent;
  }
  // One after-animation step of both feet.
  void Late() { ik->FootIKTracking_LateUpdate(); }
  engine::IKEffector& effector() { return *left->selectedEffector; }
  void MoveBone(const engine::Vector3& by) { leftBone->SetPosition(leftBone->position() + by); }

  World_Interactions* world = nullptr;
  ActorRig player;
  IKController* ik = nullptr;
  FootIKProperties* left = nullptr;
  engine::Transform* leftBone = nullptr;
};

}  // namespace animtest
