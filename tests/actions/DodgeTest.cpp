// Dodging: an idle actor in a walker's way steps aside to a free spot that
// is not ahead of the walker; the officer never does.
#include <gtest/gtest.h>

#include <cmath>

#include "GoToFixture.h"
#include "actions/ToolsActors.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

class DodgeTest : public GoToTest {
 protected:
  // The player walks north, driven by his clip.
  void Walking(const Vector3& at) {
    Place(player, at);
    Face(player, 0.0f);
    const auto walk = Tap(player, at + Vector3(0, 0, 3));
    player.interactions->SetActiveAction(walk);
    player.interactions->activeActionInteraction.activePlayerAction = S::GoingTo;
    player.interactions->activeActionInteraction.activeGoToActionStep = Step::MoveAgent;
    player.properties->currentPlayerState = PlayerStates::Moving;
    player.interactions->animController->currentControlMode = ControlMode::RootMotion;
  }
  static void Idle(const apartment::Actor& actor, const Vector3& at) {
    Place(actor, at);
    actor.properties->isInsideApartment->state = true;
  }
};

TEST_F(DodgeTest, AnIdleActorCloserThanTheAllowedDistanceStepsAsideButNotTheOfficer) {
  const struct {
    apartment::Actor* actor;
    float distance;
    bool dodges;
  } cases[] = {{&wife, 0.47f, true}, {&wife, 0.49f, false}, {&cop, 0.47f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    Walking(Vector3(0, 0, -1));
    Place(wife, Vector3(2, 0, 2));
    Place(cop, Vector3(-2, 0, 2));
    Idle(*c.actor, Vector3(c.distance, 0, -1));
    c.actor->interactions->ClearGlobalActions();
    player.interactions->MakeActorsDodge();
    const Kinds queued = KindsOf(c.actor->interactions->globalActions);
    EXPECT_EQ(!queued.empty() && queued.front() == ActionID::DodgeActorAction, c.dodges);
  }
}

TEST_F(DodgeTest, TheSpotIsFreeNotAheadOfTheWalkerAndFarthestFromHim) {
  Walking(Vector3(0, 0, -1));
  Place(cop, Vector3(-2, 0, 2));
  Idle(wife, Vector3(0, 0, -0.6f));  // straight ahead of him
  player.interactions->MakeActorsDodge();
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::DodgeActorAction}));
  const auto candidates = ToolsActors::GetActorClosestValidFloorPositions(wife.root, wife.pivot->position());
  ASSERT_TRUE(candidates && candidates->size() > 1);
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::DodgeActorAction}));
  const Vector3 spot = wife.properties->actorFloorWaypoint->position();
  EXPECT_EQ(wife.interactions->globalActions.front()->selectedObject.get(), wife.properties->actorFloorWaypoint.get());
  const float angle = ToolsObject::GetFlatFacingAngle(player.root, spot);
  EXPECT_FALSE(angle > -10.0f && angle < 10.0f) << angle;
  EXPECT_GT(FlatDistance(spot, wife.pivot->position()), 0.1f);
  for (const Vector3& other : *candidates) {
    const float seen = ToolsObject::GetFlatFacingAngle(player.root, other);
    if (seen > -10.0f && seen < 10.0f) continue;
    EXPECT_LE(Vector3::Distance(other, player.pivot->position()), Vector3::Distance(spot, player.pivot->position()) + 1e-4f)
        << "no spot left is farther from him";
  }

  // Far enough now: the dodge is over.
  Place(wife, Vector3(1.5f, 0, -1));
  wife.interactions->ClearGlobalActions();
  ToolsActions::AddAction(ContentOf(wife), ActionID::DodgeActorAction, player.root, ActionAddType::Start);
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  EXPECT_TRUE(wife.interactions->globalActions.empty());
}

TEST_F(DodgeTest, WithNoValidSpotTheDodgeIsDroppedAndSaysSo) {
  Walking(Vector3(0, 0, -1));
  Idle(wife, Vector3(0.3f, 0, -1));
  // Off the floor: no spot around her is valid.
  Place(wife, Vector3(40, 0, 40));
  Place(player, Vector3(40.3f, 0, 40));
  ToolsActions::AddAction(ContentOf(wife), ActionID::DodgeActorAction, player.root, ActionAddType::Start);
  log.Clear();
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DodgeActorAction(" + player.root->gameObject().name() +
                                                        ") ABORTING ACTION: Could not find a valid dodge position!"));
}

}  // namespace
}  // namespace gototest
