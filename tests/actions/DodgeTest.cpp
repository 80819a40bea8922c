// Dodging: an idle actor in a walker's way steps aside to a free spot that
// is not ahead of the walker; the officer never does.
#include <gtest/gtest.h>

#include <cmath>

#include "GoToFixture.h"
#include "actions/ToolsActors.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ObjectID.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

// These tests drive a dodge in two separate steps. MakeActorsDodge decides who has to move and
// queues a DodgeActorAction, and EvaluateSelectedAction on that queued action either puts a
// GoToAction in front of it or drops it. The helpers write the actors' states directly and no test
// steps frames, so distances stay exactly as placed. The later tests cover what changes the rule:
// staged stories, the wife leaving the couch, and an actor lying on a floor spot, where a shape
// replaces the distance.
class DodgeTest : public GoToTest {
 protected:
  // The player walks north, driven by his clip.
  void Walking(const Vector3& at) {
    // Yaw 0 faces +z, the same way as the target three units ahead, so "ahead of the walker" means
    // an angle near 0 in the tests below.
    Place(player, at);
    Face(player, 0.0f);
    const auto walk = Tap(player, at + Vector3(0, 0, 3));
    // Tap only supplies the action. Making it active and setting the states by hand puts him in
    // the middle of the walk while he still stands exactly at the given point.
    player.interactions->SetActiveAction(walk);
    player.interactions->activeActionInteraction.activePlayerAction = S::GoingTo;
    player.interactions->activeActionInteraction.activeGoToActionStep = Step::MoveAgent;
    player.properties->currentPlayerState = PlayerStates::Moving;
    player.interactions->animController->currentControlMode = ControlMode::RootMotion;
  }
  // Sets only the place and the inside flag. It leaves the queue and the active action alone, so a
  // test that reuses an actor has to clear his queue itself.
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
  // 0.47 and 0.49 lie on either side of the 0.48 limit. The actor differs from the walker in x
  // alone, so the table's number is the whole distance between them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    Walking(Vector3(0, 0, -1));
    // Both others go back to about 3.6 from the walker first, so only the actor of this row is
    // near him.
    Place(wife, Vector3(2, 0, 2));
    Place(cop, Vector3(-2, 0, 2));
    Idle(*c.actor, Vector3(c.distance, 0, -1));
    // The first row leaves a dodge in the wife's queue. Without the clear, the second row would
    // find it and seem to dodge at 0.49.
    c.actor->interactions->ClearGlobalActions();
    player.interactions->MakeActorsDodge();
    const Kinds queued = KindsOf(c.actor->interactions->globalActions);
    EXPECT_EQ(!queued.empty() && queued.front() == ActionID::DodgeActorAction, c.dodges);
  }
}

TEST_F(DodgeTest, TheSpotIsFreeNotAheadOfTheWalkerAndFarthestFromHim) {
  Walking(Vector3(0, 0, -1));
  Place(cop, Vector3(-2, 0, 2));
  // She is 0.4 from him, inside the 0.48 limit, at angle 0.
  Idle(wife, Vector3(0, 0, -0.6f));  // straight ahead of him
  storyWife->currentBusyDoorTrigger = cop.root;  // she was waiting for a door
  storyWife->ReactToBusyDoorStory->isStarted = true;
  player.interactions->MakeActorsDodge();
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::DodgeActorAction}));
  EXPECT_FALSE(storyWife->currentBusyDoorTrigger) << "stepping aside, she gives up the wait";
  EXPECT_FALSE(storyWife->ReactToBusyDoorStory->isStarted);
  // Taken around the place where she still stands, this list is the yardstick for the chosen spot.
  // It needs more than one entry, or "farthest" would be proved by having no rival.
  const auto candidates = ToolsActors::GetActorClosestValidFloorPositions(wife.root, wife.pivot->position());
  ASSERT_TRUE(candidates && candidates->size() > 1);
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  // The dodge stays queued behind the walk it asked for. It ends only when it is evaluated again
  // and finds her far enough away, as at the end of this test.
  ASSERT_EQ(KindsOf(wife.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::DodgeActorAction}));
  // The target is her own floor waypoint, moved to the chosen spot, so its position has to be read
  // after the evaluation.
  const Vector3 spot = wife.properties->actorFloorWaypoint->position();
  EXPECT_EQ(wife.interactions->globalActions.front()->selectedObject.get(), wife.properties->actorFloorWaypoint.get());
  const float angle = ToolsObject::GetFlatFacingAngle(player.root, spot);
  EXPECT_FALSE(angle > -10.0f && angle < 10.0f) << angle;
  EXPECT_GT(FlatDistance(spot, wife.pivot->position()), 0.1f);
  for (const Vector3& other : *candidates) {
    const float seen = ToolsObject::GetFlatFacingAngle(player.root, other);
    // A spot within 10 degrees of his facing may well be farther away, but it lies in his path and
    // is no rival. The small tolerance below only absorbs float rounding.
    if (seen > -10.0f && seen < 10.0f) continue;
    EXPECT_LE(Vector3::Distance(other, player.pivot->position()), Vector3::Distance(spot, player.pivot->position()) + 1e-4f)
        << "no spot left is farther from him";
  }

  // Far enough now: the dodge is over.
  Place(wife, Vector3(1.5f, 0, -1));
  // The walk and the first dodge are still queued, so they go first. At 1.5 from him the new dodge
  // has nothing left to do and leaves the queue without adding a walk.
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
  // He moves along with her and stays 0.3 away. That is still too close, so the dodge can't end as
  // already done and has to look for a spot.
  Place(player, Vector3(40.3f, 0, 40));
  ToolsActions::AddAction(ContentOf(wife), ActionID::DodgeActorAction, player.root, ActionAddType::Start);
  // Cleared right before the evaluation, so the error found below comes from this dodge.
  log.Clear();
  wife.interactions->EvaluateSelectedAction(wife.interactions->globalActions.front());
  EXPECT_TRUE(wife.interactions->globalActions.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DodgeActorAction(" + player.root->gameObject().name() +
                                                        ") ABORTING ACTION: Could not find a valid dodge position!"));
}

TEST_F(DodgeTest, NobodyStepsAsideDuringTheStoriesStagedClosely) {
  // Each row pairs the started flag of one story with the actor who must stay put while it is set.
  // The flag is reached by pointer, so the loop can switch it on and off in the live story object.
  const struct {
    const char* name;
    apartment::Actor* actor;
    bool* story;
  } cases[] = {{"the dance", &wife, &storyWife->DanceWithTomasStory->isStarted},
               {"reasoning with the officer", &wife, &storyWife->ReasonWithCopStory->isStarted},
               {"catching her in the corridor", &cop, &storyCop->CatchMiraInCorridorStory->isStarted},
               {"the knife", &player, &storyPlayer->KnifeAttackWifeStory->isStarted}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Idle(*c.actor, Vector3(1, 0, 1));
    // Available before the flag goes up, so the refusal that follows can only come from the flag.
    // It is lowered again after the check because the wife appears in two rows.
    ASSERT_TRUE(c.actor->interactions->IsAvailableToDodgeActor());
    *c.story = true;
    EXPECT_FALSE(c.actor->interactions->IsAvailableToDodgeActor());
    *c.story = false;
  }
}

TEST_F(DodgeTest, ThePlayerStaysClearOfTheWifeGettingUpFromTheCouchToGoSomewhere) {
  auto* couch = apartment::Node(nullptr, "Couch_Test", Vector3(3, 0, 3), "Object")
                    ->gameObject()
                    .AddComponent<Obj_Properties_Class>();
  couch->baseDescription.objectID = ObjectID::Couch;
  // 5 units from the player, so the officer plays no part in the distances below.
  Place(cop, Vector3(-3, 0, 3));
  // Builds the moment of rising: she still has the couch as her seat and counts as sitting down,
  // while her action is already StandingUp. Only the queued waypoint walk tells leaving from
  // staying, which is why her queue is emptied first.
  const auto standingUp = [&](bool leaves) {
    wife.interactions->ClearGlobalActions();
    wife.interactions->currentSitObject = couch;
    wife.interactions->activeActionInteraction.activePlayerAction = S::StandingUp;
    wife.properties->currentPlayerState = PlayerStates::SittingDown;
    if (leaves) Queue(wife, ActionID::GoToWaypointAction, Floor());
  };
  // 0.49 is already beyond the usual 0.48, so the first row dodges only because of the wider limit
  // for her leaving. 0.52 is outside that limit too, and the last row shows that rising without a
  // walk queued doesn't widen it.
  const struct {
    float distance;
    bool leaves;
    bool dodges;
  } cases[] = {{0.49f, true, true}, {0.52f, true, false}, {0.49f, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << (c.leaves ? " leaving" : " staying"));
    Idle(player, Vector3(0, 0, -1));
    player.interactions->ClearGlobalActions();
    Place(wife, Vector3(c.distance, 0, -1));
    standingUp(c.leaves);
    // The roles are turned round here: the player makes the call, and the dodge lands in his own
    // queue.
    player.interactions->MakeActorsDodge();
    const Kinds queued = KindsOf(player.interactions->globalActions);
    EXPECT_EQ(!queued.empty() && queued.front() == ActionID::DodgeActorAction, c.dodges);
  }

  // He keeps 0.6 from her, where anyone else would be far enough at 0.48.
  Idle(player, Vector3(0, 0, -1));
  // 0.55 lies between the two limits: too far for a dodge to begin, as the 0.52 row shows, but too
  // near for one to end. That is why the dodge is added by hand below.
  Place(wife, Vector3(0.55f, 0, -1));
  standingUp(true);
  player.interactions->ClearGlobalActions();
  ToolsActions::AddAction(ContentOf(player), ActionID::DodgeActorAction, wife.root, ActionAddType::Start);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::DodgeActorAction}));
  // Nobody moves; only her action changes. With her no longer standing up the usual 0.48 applies,
  // and at 0.55 the same dodge is over at once.
  wife.interactions->activeActionInteraction.activePlayerAction = S::Idle;
  player.interactions->ClearGlobalActions();
  ToolsActions::AddAction(ContentOf(player), ActionID::DodgeActorAction, wife.root, ActionAddType::Start);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_TRUE(player.interactions->globalActions.empty());
}

TEST_F(DodgeTest, AnActorLyingOnAFloorSpotClaimsItAndSendsTheOthersOutOfItsShape) {
  engine::GameObject* managerObject = engine::GameObject::Create("FloorRefs_Test");
  auto* floors = managerObject->AddComponent<Floor_Reference_Manager>();
  // Activating a floor spot enters it in the manager's list, so the manager has to be reachable
  // through the hub before the first activation.
  hub->apartmentManager->floorReferenceManager = floors;
  // A spot 0.8 by 1.6 round (0, 0, 1).
  engine::GameObject* spotObject = engine::GameObject::Create("FloorRef_Test");
  auto* spot = spotObject->AddComponent<Floor_Reference>();
  spot->referenceType = FloorRefType::Handcuffed;
  // The corners follow one another round the outline, so each pair of neighbours is an edge of the
  // rectangle.
  for (const Vector3& corner : {Vector3(-0.4f, 0, 0.2f), Vector3(-0.4f, 0, 1.8f), Vector3(0.4f, 0, 1.8f),
                                Vector3(0.4f, 0, 0.2f)})
    spot->shapeBoundTransformList.push_back(apartment::Node(&spotObject->transform(), "Corner", corner));
  // The obstacle starts disabled, so if it is enabled later, the activation did it.
  const auto carving = [](Floor_Reference& ref) {
    auto* carve = apartment::Node(&ref.transform(), "Carve", Vector3(0, 0, 1))->gameObject().AddComponent<engine::NavMeshObstacle>();
    carve->carving = true;
    carve->SetEnabled(false);
    ref.navmeshCarve = carve;
    return carve;
  };
  engine::NavMeshObstacle* carve = carving(*spot);

  log.Clear();
  // Called before she has a floor spot. The call reports this in the log and returns instead of
  // using the missing spot.
  wife.interactions->RemoveActorsInFloorReferenceWay(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RemoveActorsInFloorReferenceWay(" + wife.root->gameObject().name() +
                                                        "): But I dont have a floor reference!"));

  Place(wife, Vector3(0, 0, 1));
  wife.interactions->ActivateFloorReference(spot);
  EXPECT_EQ(wife.properties->activeActorFloorRef.get(), spot);
  EXPECT_TRUE(spot->isCurrentlyActive);
  EXPECT_EQ(wife.properties->currentAgentState, Player_Properties::AgentState::Floor);
  EXPECT_TRUE(carve->enabled()) << "the others walk round her lying handcuffed";
  ASSERT_EQ(floors->activeFloorReferences.size(), 1u);
  EXPECT_EQ(floors->activeFloorReferences.front().get(), spot);

  // He stands in it, the officer handcuffing her too: only he steps out.
  Idle(player, Vector3(0.2f, 0, 1.6f));
  Idle(cop, Vector3(-0.2f, 0, 1.4f));
  // Both men stand inside the outline, at (0.2, 1.6) and (-0.2, 1.4). The argument names the actor
  // who may stay, here the officer.
  wife.interactions->RemoveActorsInFloorReferenceWay(cop.root);
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::DodgeActorAction}));
  EXPECT_EQ(player.interactions->globalActions.front()->selectedObject.get(), wife.root);
  EXPECT_TRUE(cop.interactions->globalActions.empty());

  // 0.6 from her pivot but inside the shape: he goes to a spot outside it.
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::DodgeActorAction}));
  const Vector3 out = player.properties->actorFloorWaypoint->position();
  // Being past one side of the rectangle is enough, hence the "or" between the tests.
  EXPECT_TRUE(std::fabs(out.x) > 0.4f || out.z < 0.2f || out.z > 1.8f) << out.x << ", " << out.z;

  // Just outside the shape, though closer than 0.48 to her: far enough.
  Place(player, Vector3(0.45f, 0, 1));
  // At x 0.45 he is past the edge at 0.4 and yet only 0.45 from her pivot, so the shape also
  // overrules the distance in the other direction.
  player.interactions->ClearGlobalActions();
  ToolsActions::AddAction(ContentOf(player), ActionID::DodgeActorAction, wife.root, ActionAddType::Start);
  player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
  EXPECT_TRUE(player.interactions->globalActions.empty());

  wife.interactions->DisableActiveFloorReference();
  EXPECT_TRUE(floors->activeFloorReferences.empty());

  // The officer lying handcuffed is not walked round.
  engine::GameObject* hisObject = engine::GameObject::Create("FloorRef_Cop");
  auto* his = hisObject->AddComponent<Floor_Reference>();
  his->referenceType = FloorRefType::Handcuffed;
  // His obstacle is built the same way as hers and starts disabled too. The spot still becomes
  // active; only the carving stays off for him.
  engine::NavMeshObstacle* hisCarve = carving(*his);
  cop.interactions->ActivateFloorReference(his);
  EXPECT_TRUE(his->isCurrentlyActive);
  EXPECT_FALSE(hisCarve->enabled());
}

}  // namespace
}  // namespace gototest
