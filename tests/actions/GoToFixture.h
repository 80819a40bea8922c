/*
 * Extends the apartment fixture so that a go-to can be queued, stepped frame by frame and read
 * back. SetUp gives the process-wide state that the actions share a known start, adds the
 * animation and story components to the content object, and readies the three actors with one
 * shared animator controller. A test then moves actors or waypoints, queues work with Queue or
 * Tap, advances with Frames or RunUntil, and reads the outcome through the small accessors.
 * TearDown restores or clears the global state before the base fixture goes down.
 */
#pragma once
// The apartment of the world fixture with its three actors made ready to
// walk (WalkingActors.h). Apartment seats and waypoints are added by the tests
// that need them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/ActionDispatch.h"
#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "story/Story_Cop.h"
#include "story/Story_Wife.h"
#include "WalkingActors.h"
#include "world/ApartmentFixture.h"

namespace gototest {

using A = PlayerActionAnims;
using S = PlayerActions;
using Step = GoToActionSteps;
using Kinds = std::vector<ActionID>;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

inline Kinds KindsOf(const PlayerActionList& list) {
  Kinds kinds;
  for (const auto& action : list) kinds.push_back(action->actionName);
  return kinds;
}

inline float FlatDistance(const Vector3& a, const Vector3& b) {
  return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

class GoToTest : public apartment::ApartmentTest {
 protected:
  // The base SetUp runs first, because the lines after it use the hub, the actors and the content
  // object as already present.
  void SetUp() override {
    ApartmentTest::SetUp();
    // Kept as a copy, so changes a test makes to the dispatch tables are undone in TearDown.
    saved_ = ActionDispatch::Rows();
    // Restarting the counter keeps a test's action IDs independent of the tests that ran before
    // it.
    Manager::actionIDCounter = 0;
    World_Interactions::worldDeltaTime = kStep;  // the frame clock's own step
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    controller = walking::Controller();
    engine::GameObject* content = engine::GameObject::Find("ContentManager");
    animationManager = content->AddComponent<Animation_Manager>();
    hub->animationManager = animationManager;
    hub->storyWife = storyWife = content->AddComponent<Story_Wife>();
    hub->storyCop = storyCop = content->AddComponent<Story_Cop>();
    for (apartment::Actor* actor : {&player, &wife, &cop}) contents_.push_back(walking::Ready(*actor, controller));
    // Drops whatever the setup logged, so log.Errors() holds messages from the test body alone.
    log.Clear();
  }

  void TearDown() override {
    ActionDispatch::Rows() = saved_;
    engine::Time::SetTimeScale(1.0f);
    Manager::currentSaveGame.reset();
    World_Interactions::worldDeltaTime = 0.0f;
    ApartmentTest::TearDown();
  }

  static ActorContent& ContentOf(const apartment::Actor& actor) { return *actor.properties->currentActorContent; }

  // A request at the end of the actor's queue.
  static std::shared_ptr<PlayerAction> Queue(const apartment::Actor& actor, ActionID kind, Transform* target) {
    // Returning back() relies on the End mode appending. The shared pointer lets a test read the
    // action's ID or target after the queue has dropped it.
    ToolsActions::AddAction(ContentOf(actor), kind, target, ActionAddType::End);
    return actor.interactions->globalActions.back();
  }

  // A point on the floor: the actor's floor waypoint goes there and a tap queues the walk.
  std::shared_ptr<PlayerAction> Tap(const apartment::Actor& actor, const Vector3& point) {
    // Each actor has one floor waypoint, so a second Tap also moves the target of a first one that
    // is still queued.
    Transform* waypoint = actor.properties->actorFloorWaypoint.get();
    waypoint->SetPosition(point);
    return Queue(actor, ActionID::GoToWaypointAction, Floor());
  }

  Transform* Floor() {
    if (!floor_) floor_ = apartment::Node(nullptr, "Floor", Vector3::zero, "Floor");
    return floor_;
  }

  static S StateOf(const apartment::Actor& actor) { return actor.interactions->activeActionInteraction.activePlayerAction; }
  static Step StepOf(const apartment::Actor& actor) {
    return actor.interactions->activeActionInteraction.activeGoToActionStep;
  }
  static A AnimOf(const apartment::Actor& actor) { return actor.interactions->activeActionInteraction.activeActionAnim; }
  static Kinds Queued(const apartment::Actor& actor) { return KindsOf(actor.interactions->globalActions); }
  static Transform* Marker(const apartment::Actor& actor) { return actor.interactions->goToMarker->goToTransform.get(); }

  // Frames until the condition holds, at most that many.
  template <typename Condition>
  bool RunUntil(Condition condition, int maxFrames = 1500) {
    // The condition is tested before each frame, so one that already holds costs no frame, and a
    // condition with side effects samples every frame once. The default of 1500 frames is 25
    // seconds at kStep.
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      runtime->RunFrames(1);
    }
    return condition();
  }
  void Frames(int n) { runtime->RunFrames(n); }

  // Two inventory slots in a row of that name ("Player_UI", "Wife_UI"), the actor's.
  static void GiveInventory(const apartment::Actor& actor, const char* row) {
    engine::GameObject* parent = engine::GameObject::Create(row);
    parent->transform().SetPosition({0, -10, 0});
    for (const char* name : {"Slot_01", "Slot_02"}) {
      engine::GameObject* slot = engine::GameObject::Create(name);
      slot->SetTag("Slot_Actor");
      slot->transform().SetParent(&parent->transform(), false);
    }
    // Called last, when both slots are tagged and parented.
    actor.properties->DefineInventorySlots();
  }

  // Yaw is in degrees about the vertical: 0 looks along +z, 90 along +x.
  static void Face(const apartment::Actor& actor, float yaw) {
    actor.root->SetRotation(Quaternion::AngleAxis(yaw, Vector3::up));
  }

  static constexpr float kStep = 1.0f / 60.0f;
  std::shared_ptr<const engine::AnimatorController> controller;
  Animation_Manager* animationManager = nullptr;
  Story_Wife* storyWife = nullptr;
  Story_Cop* storyCop = nullptr;

 private:
  ActionDispatch::Tables saved_;
  // Holds a share of each actor's content for the length of the test.
  std::vector<std::shared_ptr<ActorContent>> contents_;
  Transform* floor_ = nullptr;
};

}  // namespace gototest
