/*
 * Checks how ToolsActors judges who or what is at a place and who may cut into an actor's action:
 * lying bodies, gun rays, interruption and the strips beside the bed. Both fixtures build on the
 * shared apartment, whose player, wife, officer, hub and log the tests change directly. State
 * carries over from one assertion to the next within a test, so the order of the lines matters and
 * each change is undone before the next cause is tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/Ragdoll.h"
#include "actions/PlayerAction.h"
#include "actions/ToolsActors.h"
#include "narrative/ActorContent.h"
#include "narrative/Story.h"
#include "world/ApartmentFixture.h"

namespace {

using engine::Vector3;
using Errors = std::vector<std::string>;

class AreaTest : public apartment::ApartmentTest {};

// Walks one spot through the conditions that decide whether a body lies there: ragdoll state,
// distance, who asks and whether the asker holds the body.
TEST_F(AreaTest, OnlyALyingBodyOfAnotherActorLiesUnderASpot) {
  const Vector3 spot(-2, 0, -2);  // where the wife is
  EXPECT_FALSE(ToolsActors::CheckCollisionWithActors(player.root, hub->allActiveSceneActors, spot)) << "she stands";
  // The component is added when the wife has none, because the next line writes through the
  // pointer.
  if (!wife.properties->ragdoll) wife.properties->ragdoll = wife.properties->gameObject().AddComponent<Ragdoll>();
  wife.properties->ragdoll->isActive = true;
  EXPECT_TRUE(ToolsActors::CheckCollisionWithActors(player.root, hub->allActiveSceneActors, spot));
  // Half a unit along z is already clear of the body, so the check is about the exact spot and not
  // the room.
  EXPECT_FALSE(ToolsActors::CheckCollisionWithActors(player.root, hub->allActiveSceneActors, {-2, 0, -1.5f}))
      << "beside her";
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, hub->allActiveSceneActors, spot), nullptr)
      << "a ragdoll stands nowhere";
  EXPECT_FALSE(ToolsActors::CheckCollisionWithActors(wife.root, hub->allActiveSceneActors, spot)) << "herself";
  player.interactions->currentLockedActor = wife.root;
  EXPECT_FALSE(ToolsActors::CheckCollisionWithActors(player.root, hub->allActiveSceneActors, spot)) << "held by him";
  // The hold must end here; otherwise the true expected below could not come from the ragdoll
  // flag.
  player.interactions->currentLockedActor = nullptr;
  wife.properties->ragdoll->isActive = false;
  // With the component inactive, the actor's own flag alone is enough to count as lying.
  wife.properties->isRagdoll = true;
  EXPECT_TRUE(ToolsActors::CheckCollisionWithActors(player.root, hub->allActiveSceneActors, spot));
  // Only the layers of ragdolls count: the standing officer's body under the spot is no lying body.
  Place(cop, spot);
  wife.properties->isRagdoll = false;
  EXPECT_FALSE(ToolsActors::CheckCollisionWithActors(player.root, hub->allActiveSceneActors, spot));
  // The same officer on the same spot gives false as a lying body and his root as a standing
  // occupant, so the two lookups complement each other.
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, hub->allActiveSceneActors, spot), cop.root);
}

// The second argument is a point to aim at, not a direction: taken as a direction, (-2, 1, -2)
// would carry x away from -2 long before the ray reached the hips.
TEST_F(AreaTest, ABulletStrikesTheFirstColliderOnTheShotLayers) {
  engine::Transform* hips = apartment::Node(wife.root, "Hips", {-2, 1, -2}, "Bone");
  auto* hipsCollider = hips->gameObject().AddComponent<engine::BoxCollider>();
  hipsCollider->SetSize({0.6f, 0.3f, 0.6f});
  // The collider has to be put on an actor layer, since the shot picks its target by layer.
  hips->gameObject().SetLayer(engine::LayerMask::NameToLayer("Wife"));
  const auto hit = ToolsActors::GunRaycast({-2, 1, 2}, {-2, 1, -2});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->hitCollider.get(), hipsCollider);
  // The box is centred on z -2 and is 0.6 deep, so its near face is at -2 + 0.3 = -1.7. The shot
  // comes from z 2, hence the normal pointing back along +z.
  EXPECT_NEAR(hit->hitPosition.z, -1.7f, 1e-3f);
  EXPECT_EQ(hit->hitNormal, Vector3(0, 0, 1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ACTOR_WIFE - Hips (Bone) "));

  // The next check compares the whole list of info messages, so the line of the hit has to go
  // first.
  log.Clear();
  EXPECT_FALSE(ToolsActors::GunRaycast({-2, 1, 2}, {-2, 1, 5}).has_value()) << "into empty space";
  EXPECT_EQ(log.Messages(engine::LogLevel::Info), std::vector<std::string>{"NO HIT"});
  // A room volume is no target.
  EXPECT_FALSE(ToolsActors::GunRaycast({0.8f, 2, 0.8f}, {0.8f, -2, 0.8f}).has_value());
}

// Gives the player a story whose state the tests can switch, and offers helpers to set the
// player's action and to ask whether an actor may be interrupted.
class InterruptTest : public apartment::ApartmentTest {
 protected:
  void SetUp() override {
    ApartmentTest::SetUp();
    content = std::make_shared<ActorContent>(Manager::Actors::Player, "Story_Player.graphml");
    content->currentStory = std::make_shared<Story>();
    // The properties get a raw pointer; the fixture's shared pointer keeps the content alive for
    // the length of the test.
    player.properties->currentActorContent = content.get();
  }
  // Asks with the last flag both off and on and expects the same answer, so each use in the tests
  // below covers both variants.
  bool Interruptible(const apartment::Actor& by, const apartment::Actor& target) {
    const bool answer = ToolsActors::CanTargetActorBeInterrupted(by.root, target.root, false);
    EXPECT_EQ(ToolsActors::CanTargetActorBeInterrupted(by.root, target.root, true), answer) << "start of the action";
    return answer;
  }
  // Replaces the player's whole action. Given a parent, the target moves to the parent action and
  // the action's own target is cleared, so a walk towards someone can be recognised through the
  // parent alone.
  void PlayerDoes(ActionID kind, engine::Transform* target, ActionID parent = ActionID::None) {
    auto action = std::make_shared<PlayerAction>();
    action->actionName = kind;
    action->selectedObject = target;
    if (parent != ActionID::None) {
      action->goToParentAction = std::make_shared<PlayerActionParent>();
      action->goToParentAction->actionName = parent;
      action->goToParentAction->selectedObject = target;
      action->selectedObject = nullptr;
    }
    player.interactions->activeAction = action;
  }
  std::shared_ptr<ActorContent> content;
};

// Takes the two obstacles one at a time: an action that can't be cut, then a blocker who is
// neither the asker nor the target.
TEST_F(InterruptTest, AnActorBusyOrBlockedByAThirdCannotBeInterrupted) {
  EXPECT_TRUE(Interruptible(player, cop));
  cop.interactions->activeActionInteraction.activePlayerAction = PlayerActions::UsingDoor;
  EXPECT_FALSE(Interruptible(player, cop)) << "its action cannot be cut";
  // Back to idle, so that the refusal below can come from the blocker alone.
  cop.interactions->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  cop.interactions->currentBlockActionsBlocker = wife.root;
  EXPECT_FALSE(Interruptible(player, cop)) << "the wife blocks him";
  EXPECT_TRUE(Interruptible(wife, cop)) << "the one who blocks him may";
}

// The first half varies whom the player talks to and who interrupts; the second half varies the
// state of the story.
TEST_F(InterruptTest, ThePlayerTalkingToTheWifeAndThePlayerAtTheEndOfAStoryAreNotInterrupted) {
  PlayerDoes(ActionID::TalkToAction, wife.root);
  EXPECT_FALSE(Interruptible(wife, player));
  EXPECT_TRUE(Interruptible(cop, player)) << "only the wife is kept out";
  PlayerDoes(ActionID::GoToAction, wife.root, ActionID::TalkToAction);
  EXPECT_FALSE(Interruptible(wife, player)) << "walking up to talk to her";
  PlayerDoes(ActionID::TalkToAction, cop.root);
  EXPECT_TRUE(Interruptible(wife, player)) << "talking to the officer";
  // The target is still the wife, but the walk leads to a pick-up, so the purpose in the parent
  // action decides and not the target.
  PlayerDoes(ActionID::GoToAction, wife.root, ActionID::PickUpObjectAction);
  EXPECT_TRUE(Interruptible(wife, player));

  content->currentStory->parentState = StoryState::End;
  EXPECT_FALSE(Interruptible(cop, player));
  // Leaving the end state lifts the ban at once, with the player's action unchanged.
  content->currentStory->parentState = StoryState::Panic;
  EXPECT_TRUE(Interruptible(cop, player));
  // The wife now shares the player's content, so the same ended story is tested on both of them.
  wife.properties->currentActorContent = content.get();
  content->currentStory->parentState = StoryState::End;
  EXPECT_TRUE(Interruptible(player, wife)) << "the end of a story holds the player only";
}

// Areas 0 and 1 are the two strips, 2 accepts either of them, and other numbers accept nothing.
TEST_F(AreaTest, ThePointsBesideTheBedAreInTheirStrip) {
  struct Case {
    Vector3 point;
    int area;
    bool inside;
  };
  // Height plays no part, as the point at y 3 shows. The z of 0 falls in the gap between the
  // strips, while x -5.3 and -2.9 lie just past the ends at about -5.21 and -3.02.
  const Case cases[] = {
      {{-4, 0, -0.5f}, 0, true},     {{-4, 0, -0.5f}, 1, false},   {{-4, 0, -0.5f}, 2, true},
      {{-4, 3, 1.5f}, 1, true},      {{-4, 0, 1.5f}, 0, false},    {{-4, 0, 1.5f}, 2, true},
      {{-4, 0, 0}, 2, false},        {{-4, 0, -0.5f}, 3, false},   {{-4, 0, -0.5f}, -1, false},
      {{-5.3f, 0, -0.5f}, 2, false}, {{-2.9f, 0, 1.5f}, 2, false}, {{-5.2f, 0, -1.0f}, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToolsActors::IsPositionInsideBedroomStripeAreas(c.point, c.area), c.inside)
        << c.point.x << ", " << c.point.z << " in " << c.area;
  // Without an area number a point in either strip passes; z 2 is just inside the second strip,
  // which ends at about 2.017.
  EXPECT_TRUE(ToolsActors::IsPositionInsideBedroomStripeAreas({-3.5f, 0, 2}));
  EXPECT_FALSE(ToolsActors::IsPositionInsideBedroomStripeAreas({-3.5f, 0, 0}));

  // The rectangle starts at its larger x and has a width of about -2.19, so xMax is the smaller
  // edge. A containment test that expects x to be the minimum would reject every point.
  const engine::Rect strip = ToolsActors::GetBedroomStripeArea(1);
  EXPECT_FLOAT_EQ(strip.x, -3.02086f);
  EXPECT_LT(strip.width, 0.0f) << "built inverted";
  EXPECT_FLOAT_EQ(strip.xMax(), -5.20736f);
  EXPECT_FLOAT_EQ(strip.yMin(), 1.174543f);
  EXPECT_FLOAT_EQ(strip.yMax(), 2.017294f);
  // An unknown index gives a rectangle without height instead of an error.
  EXPECT_EQ(ToolsActors::GetBedroomStripeArea(5).height, 0.0f);
}

}  // namespace
