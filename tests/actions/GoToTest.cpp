/*
 * Runs go-to requests through real frames and checks the decisions on the way as well as the final
 * position. A floor tap first puts a go-to ahead of itself, which is why many tests step two
 * frames before they read the starting animation. From there the steps go from Start through
 * MoveAgent and StoppingAgent to EndGoTo, and a finished walk shows as an idle actor with an empty
 * queue. The table-driven tests reuse one player across their cases, so they clear, place or stop
 * him between cases to keep one case from leaking into the next.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GoToFixture.h"
#include "actions/ToolsActors.h"
#include "engine/navigation/NavMesh.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

TEST_F(GoToTest, AFloorTapAcrossTheRoomTurnsIntoTheWalkWalksStopsAndEndsOnTheMarker) {
  const Vector3 target(5, 0, 2);  // in the bedroom, through its doorway
  const auto waypoint = Tap(player, target);
  Frames(1);  // the tap puts the go-to in front of itself
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::GoToWaypointAction}));
  Frames(1);  // the go-to starts
  EXPECT_EQ(player.interactions->activeGoToActionParentID, waypoint->uniqueActionID);
  EXPECT_EQ(StateOf(player), S::GoingTo);
  EXPECT_EQ(StepOf(player), Step::Start);
  EXPECT_EQ(AnimOf(player), A::TurnToWalk);
  EXPECT_TRUE(player.interactions->animController->animMatchTarget->matchTargetRequest.activeMatchTargetRequest);
  EXPECT_FALSE(player.properties->actorAgent->hasPath()) << "the turn is matched before the agent walks";

  // The turn aims along the path: the matched point is on it, half a metre out.
  const Vector3 aim = player.interactions->animController->animMatchTarget->matchTargetRequest.endPos;
  // The player starts at the origin, so the aim's distance from zero is its distance from the
  // start.
  EXPECT_NEAR(FlatDistance(aim, Vector3::zero), 0.5f, 0.01f);

  // Records a step and animation pair only when it changes, so a step lasting many frames gives
  // one entry and the list can be compared as a whole.
  std::vector<std::pair<Step, A>> seen;
  int clipsStarted = 0;  // the animator's entries into the action state
  bool inClip = false;
  // Stays negative if the stopping step is never seen, which the lower bound of 0.3 further down
  // then catches.
  float remainingAtStop = -1.0f;
  using Mode = AnimController::ControlMode;
  // The motion step sets the mode after the executor's frame: any frame of the step counts.
  bool agentWalked = false, matchStopped = false;
  // The condition doubles as the per-frame sampler: it updates the captured variables on each call
  // and returns true once the queue is empty and the player is idle.
  ASSERT_TRUE(RunUntil([&] {
    const engine::Animator& animator = *player.interactions->animController->anim;
    // A blend towards the action state counts as being in it, so a clip is counted from the start
    // of its transition. Only the change from outside to inside adds one.
    const bool nowInClip = animator.GetCurrentAnimatorStateInfo(0).IsName("Action") ||
                           (animator.IsInTransition(0) && animator.GetNextAnimatorStateInfo(0).IsName("Action"));
    if (nowInClip && !inClip) ++clipsStarted;
    inClip = nowInClip;
    const std::pair<Step, A> now{StepOf(player), AnimOf(player)};
    const Mode mode = player.interactions->animController->currentControlMode;
    if (StateOf(player) == S::GoingTo && (seen.empty() || seen.back() != now)) {
      seen.push_back(now);
      if (now.first == Step::StoppingAgent)
        remainingAtStop = ToolsActors::GetNavMeshPathDistanceBetweenPos(player.pivot->position(), target);
    }
    // Accumulated with OR, since the mode may lag the step by a frame and a single matching frame
    // is enough.
    if (StateOf(player) == S::GoingTo && now.first == Step::MoveAgent) agentWalked |= mode == Mode::NavMeshAgent;
    if (StateOf(player) == S::GoingTo && now.first == Step::StoppingAgent) matchStopped |= mode == Mode::TargetMatching;
    return player.interactions->globalActions.empty() && StateOf(player) == S::Idle;
  }, 1500));
  const std::vector<std::pair<Step, A>> expected = {{Step::Start, A::TurnToWalk},
                                                    {Step::MoveAgent, A::TurnToWalk},
                                                    {Step::StoppingAgent, A::StopWalk},
                                                    {Step::EndGoTo, A::StopWalk}};
  EXPECT_EQ(seen, expected);
  // Four recorded steps but two clips: MoveAgent keeps the turn's animation and EndGoTo keeps the
  // stop's, so neither starts another.
  EXPECT_EQ(clipsStarted, 2) << "the turn into the walk and the stop are each triggered";
  EXPECT_LE(remainingAtStop, 0.5f + 0.05f) << "the stop begins in the walk's last half metre";
  EXPECT_GT(remainingAtStop, 0.3f);
  EXPECT_TRUE(agentWalked) << "the agent moves the walker";
  EXPECT_TRUE(matchStopped) << "the stop's match moves it onto the marker";
  EXPECT_NEAR(FlatDistance(player.root->position(), target), 0.0f, 0.01f);
  EXPECT_EQ(player.root->position().y, 0.0f);
  EXPECT_EQ(player.properties->currentHotspot->location, Manager::currentLocation::Bedroom);
  // Once the walk is over the agent is back in its obstacle state.
  EXPECT_EQ(player.properties->currentAgentState, Player_Properties::AgentState::Obstacle);
}

// The waypoint action rewrites its own target when it is served. For a standing actor,
// selectedObject changes from her root to the player's floor waypoint, which has been moved half a
// metre from her; for a seated one it is left alone.
TEST_F(GoToTest, ATapOnAStandingActorGoesToTheFreeSpotBesideHerOnASeatedOneToHerself) {
  Place(player, Vector3(0, 0, -2.0f));
  Place(wife, Vector3(0, 0, 2.0f));
  wife.properties->actorAgent->Warp(Vector3(0, 0, 2.0f));  // her agent keeps her there
  const auto tap = Queue(player, ActionID::GoToWaypointAction, wife.root);
  Frames(1);
  Transform* waypoint = player.properties->actorFloorWaypoint.get();
  ASSERT_EQ(tap->selectedObject.get(), waypoint) << "the spot beside her is the target";
  EXPECT_NEAR(FlatDistance(waypoint->position(), wife.pivot->position()), 0.5f, 0.01f);
  EXPECT_LT(std::abs(ToolsObject::GetFlatFacingAngle(waypoint, wife.pivot->position())), 1.0f) << "it faces her";
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }));
  EXPECT_NEAR(FlatDistance(player.root->position(), waypoint->position()), 0.0f, 0.01f);

  // Seated, her ground pivot is the seat's: she stays the target.
  Transform* seat = apartment::Node(nullptr, "Seat", Vector3(0, 0, 2.0f), "Trigger");
  // Pointing her nav mesh pivot at another transform is all it takes here to make her count as
  // seated; she is not moved or animated.
  wife.properties->actorNavMeshPivotPosRef = seat;
  // Parked at an arbitrary place, so that the exact comparison at the end shows the seated branch
  // never touched the waypoint.
  waypoint->SetPosition(Vector3(-2, 0, -2));
  const auto second = Queue(player, ActionID::GoToWaypointAction, wife.root);
  Frames(1);
  EXPECT_EQ(second->selectedObject.get(), wife.root);
  EXPECT_EQ(waypoint->position(), Vector3(-2, 0, -2));
}

TEST_F(GoToTest, TheStartingAnimationFollowsTheDistanceAndTheTurn) {
  struct Case {
    Vector3 point;
    A start;
    const char* why;
  };
  // All points are measured from the origin with the player facing +z. The first two bracket the
  // walking limit: 0.75 m still is a side step, 0.76 m is not. The last two are equally close at
  // 0.1 m and differ only in angle, 90 degrees against 0, so the turn alone decides between them.
  const Case cases[] = {
      {{0.75f, 0, 0}, A::SideStepAndTurn, "0.75 m is a side step"},
      {{0.76f, 0, 0}, A::TurnToWalk, "0.76 m is walked"},
      {{0.1f, 0, 0}, A::GoToTurnOnSpot, "close and aside: a turn on the spot"},
      {{0, 0, 0.1f}, A::SideStepAndTurn, "close and straight ahead: no turn, a side step"},
  };
  for (const Case& c : cases) {
    Place(player, Vector3::zero);
    Face(player, 0.0f);
    // Clears the go-to state along with the queue, so each case starts from a standing player with
    // nothing pending.
    player.interactions->ResetGoToVariables();
    player.interactions->globalActions.clear();
    Tap(player, c.point);
    Frames(2);
    EXPECT_EQ(StateOf(player), S::GoingTo) << c.why;
    EXPECT_EQ(AnimOf(player), c.start) << c.why;
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }))
        << c.why;
    EXPECT_NEAR(FlatDistance(player.root->position(), c.point), 0.0f, 0.01f) << c.why;
  }
}

TEST_F(GoToTest, TheTurnIntoTheWalkAimsHalfTheWayOnShortWalksAndAtASharpCorner) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float aim;  // distance of the aimed point from the start
  };
  // (Below 0.76 m the go-to is a side step: no turn into the walk to aim.)
  const Case cases[] = {{{0, 0, 0}, {1.0f, 0, 0}, 0.5f}, {{0, 0, 0}, {1.5f, 0, 0}, 0.75f}, {{0, 0, 0}, {1.6f, 0, 0}, 0.5f},
                        {{0, 0, 0}, {2.5f, 0, 0}, 0.5f}};
  for (const Case& c : cases) {
    player.interactions->globalActions.clear();
    player.interactions->ResetGoToVariables();
    Place(player, c.from);
    Tap(player, c.to);
    Frames(2);
    ASSERT_EQ(AnimOf(player), A::TurnToWalk) << c.to.x;
    const Vector3 aim = player.interactions->animController->animMatchTarget->matchTargetRequest.endPos;
    EXPECT_NEAR(aim.x, c.aim, 0.01f) << c.to.x;
    EXPECT_NEAR(aim.z, 0.0f, 0.01f) << c.to.x;
    // The walk has only just begun, so it is cut off here; otherwise the next case would begin
    // with the player still going to this point.
    player.interactions->StopGoToActionImmediately(player.root->position(), true);
  }

  // Out of the kitchen's corner into the bedroom doorway: the path bends hard
  // within the first half metre, and the turn aims at the bend.
  const Vector3 from(2.7f, 0, 0.2f), to(5, 0, -0.5f);
  engine::NavMeshPath path;
  // The path is computed separately to check the premises before the behaviour: a third corner
  // means there is a bend, and the bend must lie nearer than 0.5 m, or the ordinary aim would come
  // first. If the apartment's geometry changes, these assertions fail rather than the aim check.
  ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path));
  ASSERT_GE(path.corners.size(), 3u);
  // Three points in a line give 180 degrees, so less than 160 means the path turns by more than
  // 20.
  ASSERT_LT(ToolsObject::GetAngleBetween3Points(path.corners[0], path.corners[1], path.corners[2]), 160.0f);
  ASSERT_LT(Vector3::Distance(from, path.corners[1]), 0.5f);
  player.interactions->globalActions.clear();
  Place(player, from);
  Tap(player, to);
  Frames(2);
  ASSERT_EQ(AnimOf(player), A::TurnToWalk);
  const Vector3 aim = player.interactions->animController->animMatchTarget->matchTargetRequest.endPos;
  EXPECT_NEAR(FlatDistance(aim, path.corners[1]), 0.0f, 0.02f);
}

TEST_F(GoToTest, InFastTimeNoAnimationPlaysAndTheActorIsSnappedAlongThePath) {
  // Set before the tap, so the go-to is already in fast time when it starts. The scale is global
  // and is put back to 1 in TearDown.
  engine::Time::SetTimeScale(2.0f);
  const Vector3 target(5, 0, 2);
  Tap(player, target);
  // Collects the kinds of animator state seen over the run. One frame in the action state is
  // enough to leave "Action" in the set and fail the test.
  std::set<std::string> states;
  ASSERT_TRUE(RunUntil([&] {
    states.insert(player.interactions->animController->anim->GetCurrentAnimatorStateInfo(0).IsName("Action") ? "Action"
                                                                                                             : "other");
    return StateOf(player) == S::Idle && player.interactions->globalActions.empty();
  }));
  EXPECT_EQ(states.count("Action"), 0u) << "no action animation was triggered";
  EXPECT_NEAR(FlatDistance(player.root->position(), target), 0.0f, 0.01f);
  EXPECT_EQ(player.root->position().y, 0.0f);
}

TEST_F(GoToTest, TheStopIsAStopWalkUnlessTheMarkerLiesMoreThan45DegreesAside) {
  struct Case {
    Vector3 marker;
    A stop;
  };
  // With the player facing +z, (0.4, 0.4) lies at exactly 45 degrees and still gets the stop walk.
  // Shortening z to 0.38 makes it about 46.5 degrees, which is past the limit; the mirrored case
  // shows that the side does not matter.
  const Case cases[] = {{{0, 0, 0.4f}, A::StopWalk},
                        {{0.4f, 0, 0.4f}, A::StopWalk},
                        {{0.4f, 0, 0.38f}, A::SideStepAndTurn},
                        {{-0.4f, 0, 0.38f}, A::SideStepAndTurn}};
  for (const Case& c : cases) {
    Place(player, Vector3::zero);
    Face(player, 0.0f);
    // The walking state is assembled by hand instead of being walked into, so the marker's angle
    // is exact. StopWalk is then called directly, with no frame run between the setup and the
    // checks.
    auto walk = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, Floor());
    player.interactions->globalActions = {walk};
    player.interactions->SetActiveAction(walk);
    player.interactions->activeActionInteraction.activePlayerAction = S::GoingTo;
    player.interactions->activeActionInteraction.activeGoToActionStep = Step::MoveAgent;
    // With no valid rotation on the marker, its position is what varies between the cases.
    player.interactions->goToMarker->rotationIsValid = false;
    Marker(player)->SetPosition(c.marker);
    player.interactions->StopWalk(0.5f);
    EXPECT_EQ(StepOf(player), Step::StoppingAgent) << c.marker.x << "," << c.marker.z;
    EXPECT_EQ(AnimOf(player), c.stop) << c.marker.x << "," << c.marker.z;
    // Whichever animation is chosen, the match ends on the marker itself, hence the exact
    // comparison.
    EXPECT_EQ(player.interactions->animController->animMatchTarget->matchTargetRequest.endPos, c.marker);
    player.interactions->StopGoToActionImmediately(player.root->position(), true);
  }
}

TEST_F(GoToTest, ANewTargetWithin50DegreesOfTheWalkKeepsItOneFartherAsideStopsAndRestartsIt) {
  struct Case {
    float degrees;  // of the new target from where the actor walks
    float distance;
    bool keepsWalking;
  };
  // The limit is bracketed by 45 and 56 degrees, with both signs and a full reversal covered.
  const Case cases[] = {{30, 2.0f, true}, {-45, 1.5f, true}, {56, 1.5f, false}, {-60, 1.5f, false}, {180, 1.2f, false}};
  for (const Case& c : cases) {
    player.interactions->globalActions.clear();
    player.interactions->ResetGoToVariables();
    Place(player, Vector3(0, 0, -2.0f));
    Face(player, 0.0f);
    Tap(player, Vector3(0, 0, 2.5f));
    ASSERT_TRUE(RunUntil([&] { return StepOf(player) == Step::MoveAgent; }));
    // Lets the walk get under way before it is redirected.
    Frames(10);
    // Taken before the second tap: afterwards an equal ID means the same go-to was re-aimed, a
    // different one means it was replaced.
    const int walkID = player.interactions->activeAction->uniqueActionID;
    // The new point is relative to where the player is and looks now, not to the start. For 30
    // degrees at 2 m that is 1 m to his right and about 1.73 m ahead.
    const Vector3 second =
        player.pivot->position() + Quaternion::AngleAxis(c.degrees, Vector3::up) * player.root->forward() * c.distance;
    // The new tap replaces the old one at the head.
    player.interactions->globalActions.clear();
    Tap(player, second);
    Frames(2);
    EXPECT_EQ(StateOf(player), S::GoingTo) << c.degrees;
    if (c.keepsWalking) {
      EXPECT_EQ(StepOf(player), Step::MoveAgent) << c.degrees;
      EXPECT_EQ(player.interactions->activeAction->uniqueActionID, walkID) << "the walk goes on, re-aimed";
      // The agent's own destination is checked as well, since an unchanged ID alone would also fit
      // a walk still heading for the old point.
      EXPECT_NEAR(FlatDistance(player.properties->actorAgent->destination(), second), 0.0f, 0.05f) << c.degrees;
    } else {
      EXPECT_EQ(StepOf(player), Step::Start) << c.degrees << ": stopped and started again";
      EXPECT_NE(player.interactions->activeAction->uniqueActionID, walkID) << c.degrees;
    }
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }));
    EXPECT_NEAR(FlatDistance(player.root->position(), second), 0.0f, 0.01f) << c.degrees;
  }
}

// The walk's way is where its path turns first, not where the target lies:
// out through the front doorway ahead to a spot in the corridor far aside.
TEST_F(GoToTest, ANewTargetRoundACornerIsJudgedByThePathsFirstCorner) {
  Place(player, Vector3(0, 0, -2.0f));
  Face(player, 0.0f);
  Tap(player, Vector3(0, 0, 2.5f));
  ASSERT_TRUE(RunUntil([&] { return StepOf(player) == Step::MoveAgent; }));
  // These frames matter to the premise below. Seen from the start at z = -2, the corridor spot
  // lies about 49 degrees to the left, still inside the limit; facing straight ahead, he has to
  // advance roughly 0.15 m before it passes 50.
  Frames(10);
  const int walkID = player.interactions->activeAction->uniqueActionID;
  const Vector3 corridor(-6.5f, 0, 3.6f);
  // Angles to the left are negative, so below -50 is outside the limit and above it is inside. The
  // target fails the limit while the path's first corner meets it, so the two ways of judging
  // would give opposite results.
  ASSERT_LT(ToolsObject::GetFlatFacingAngle(player.pivot, corridor), -50.0f) << "the spot itself lies far aside";
  const auto path = ToolsActors::CalculateAgentPath(*player.properties, corridor);
  // Corner 0 is the start and corner 1 the first turn. With only two corners, corner 1 would be
  // the target itself and the test would prove nothing.
  ASSERT_GE(path.corners.size(), 3u);
  ASSERT_GT(ToolsObject::GetFlatFacingAngle(player.pivot, path.corners[1]), -50.0f) << "the doorway lies ahead";
  player.interactions->globalActions.clear();
  Tap(player, corridor);
  Frames(2);
  EXPECT_EQ(StepOf(player), Step::MoveAgent);
  EXPECT_EQ(player.interactions->activeAction->uniqueActionID, walkID) << "the walk goes on towards the doorway";
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }));
  EXPECT_NEAR(FlatDistance(player.root->position(), corridor), 0.0f, 0.01f);
}

TEST_F(GoToTest, AStopGoToStopsTheWalkWhereItIsOnlyWhileWalking) {
  // First half: with no walk to stop, the request is used up within one frame and the player stays
  // idle.
  Queue(player, ActionID::StopGoToAction, nullptr);
  Frames(1);
  EXPECT_TRUE(player.interactions->globalActions.empty()) << "not walking: simply removed";
  EXPECT_EQ(StateOf(player), S::Idle);

  Place(player, Vector3(0, 0, -2.0f));
  Tap(player, Vector3(0, 0, 2.5f));
  ASSERT_TRUE(RunUntil([&] { return StepOf(player) == Step::MoveAgent; }));
  Frames(10);
  // Start puts the stop ahead of the go-to and the tap that are still queued; at the end it would
  // stand behind both.
  ToolsActions::AddAction(ContentOf(player), ActionID::StopGoToAction, ActionAddType::Start);
  Frames(1);
  const Vector3 at = player.root->position();
  // The bounds show he was stopped between the start at -2 and the target at 2.5, not at either
  // end.
  EXPECT_GT(at.z, -2.0f) << "it had walked";
  EXPECT_LT(at.z, 2.0f);
  EXPECT_EQ(at.y, 0.0f);
  // The marker is brought to the actor rather than the actor to the marker, so the two positions
  // are exactly equal.
  EXPECT_EQ(Marker(player)->position(), at) << "the marker is where it stopped";
  const engine::NavMeshAgent& agent = *player.properties->actorAgent;
  EXPECT_TRUE(agent.isStopped());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(player.properties->currentAgentState, Player_Properties::AgentState::Obstacle);
  EXPECT_TRUE(player.interactions->inForcedCrossFadeToIdle) << "the idle is forced";
  // No match may stay active, or it would go on pulling him towards the old end point.
  EXPECT_FALSE(player.interactions->animController->animMatchTarget->matchTargetRequest.activeMatchTargetRequest);
}

TEST_F(GoToTest, AGoToAskedForWithoutAParentSaysSoAndStillWalks) {
  player.properties->actorFloorWaypoint->SetPosition(Vector3(2, 0, 0));
  // Placed in the queue directly, so there is no waypoint action behind it to act as parent. The
  // target is the floor node, and the waypoint moved above gives the place to walk to.
  auto walk = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, Floor());
  player.interactions->globalActions = {walk};
  Frames(1);
  EXPECT_EQ(StateOf(player), S::GoingTo);
  const auto& errors = log.Errors();
  // The whole message is compared, so rewording it or changing the actor's name in it breaks this
  // test.
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "GoToAction(ACTOR_PLAYER) doesn't have a globalActions parent! (was it called directly?)"),
            errors.end());
}

TEST_F(GoToTest, AnUnreachableSpotKeepsTheGoToQueuedAndSaysSoAtEachTry) {
  Tap(player, Vector3(30, 0, 30));  // off every floor
  // The first frame puts the go-to in front of the tap, which leaves three for attempts; two
  // logged failures are enough to show that it retries.
  Frames(4);
  // A failed attempt removes neither action, so the pair stays in the queue and the player remains
  // idle.
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::GoToWaypointAction}));
  EXPECT_EQ(StateOf(player), S::Idle);
  int tries = 0;
  for (const std::string& error : log.Errors())
    if (error == "GoToAction(Floor):  distance to destination is INVALID! - ACTOR_PLAYER is currently in the Kitchen at "
                 "position: (0.0000, 0.0000, 0.0000)")
      ++tries;
  EXPECT_GE(tries, 2) << "said again at the next try";
}

TEST_F(GoToTest, ASecondTapAtTheHeadTakesOverFromTheWalk) {
  Tap(player, Vector3(2.5f, 0, 2.5f));
  ASSERT_TRUE(RunUntil([&] { return StepOf(player) == Step::MoveAgent; }));
  Frames(5);
  Transform* waypoint = player.properties->actorFloorWaypoint.get();
  const Vector3 second(-2.5f, 0, -2.5f);
  // The first tap is not cleared, and it reads this same waypoint. Once it has moved, both queued
  // taps lead to the second point, so he ends there and the queue can still run empty.
  waypoint->SetPosition(second);
  // A separate floor node makes this a request for a different object. Its own position at the
  // origin plays no part, since he ends at the waypoint.
  auto other = apartment::Node(nullptr, "Floor_2", Vector3::zero, "Floor");
  ToolsActions::AddAction(ContentOf(player), ActionID::GoToWaypointAction, other, ActionAddType::Start);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }, 1500));
  EXPECT_NEAR(FlatDistance(player.root->position(), second), 0.0f, 0.01f);
}

TEST_F(GoToTest, AWalkToAShotThatIsTakenOverLowersTheRaisedGunFirst) {
  struct Case {
    ActionID served;
    bool lowers;
  };
  // The two cases differ only in the action the walk is made for. Walking to a shot, the takeover
  // clears the torso animation and the held object; walking to a plain waypoint, it leaves both as
  // they are.
  for (const Case& c : {Case{ActionID::FireGunAction, true}, Case{ActionID::GoToWaypointAction, false}}) {
    Place(player, Vector3(0, 0, -2.0f));
    Tap(player, Vector3(0, 0, 2.5f));
    ASSERT_TRUE(RunUntil([&] { return StepOf(player) == Step::MoveAgent; }));
    PlayerAction shot(c.served, PlayerActionParameter::None, Floor());
    // Swaps the running walk's parent, so a walk begun by an ordinary floor tap now counts as
    // serving the action under test.
    player.interactions->activeAction->goToParentAction = std::make_shared<PlayerActionParent>(shot);
    AnimController& control = *player.interactions->animController;
    control.activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Cop;  // the raised arm
    player.properties->handRightSnappedObject =
        apartment::Node(nullptr, "Gun", Vector3::zero, "Object")->gameObject().AddComponent<Obj_Properties_Class>();
    player.properties->actorFloorWaypoint->SetPosition(Vector3(0, 0, -1.0f));
    ToolsActions::AddAction(ContentOf(player), ActionID::GoToWaypointAction,
                            apartment::Node(nullptr, "Floor_2", Vector3::zero, "Floor"), ActionAddType::Start);
    Frames(3);
    // Each check compares a condition with the expected flag, so one line covers both outcomes:
    // cleared when lowers is true, still set when it is false.
    EXPECT_EQ(control.activeTorsoUniqueAnim == PlayerTorsoIntroActionAnims::None, c.lowers) << static_cast<int>(c.served);
    EXPECT_EQ(player.properties->handRightSnappedObject == nullptr, c.lowers) << "the gun is put away";
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }));
    // In the case that does not lower the gun, the raised arm is still set here and has to be
    // cleared by hand.
    control.activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;
  }
}

TEST_F(GoToTest, AnActorHoldingAnotherPlaysTheLockingVariantsAndTheHeldOneTheHeldVariants) {
  Place(wife, Vector3(0, 0, 0.5f));
  // Holding is set up through this one reference; the wife gets no action of her own, and what she
  // plays comes from the player's go-to.
  player.interactions->currentLockedActor = wife.root;
  struct Case {
    Vector3 point;
    A locking;
    A held;
    const char* turn;  // the float both play the turn by
  };
  // The distances fall on either side of the 0.75 m walking limit, so 2 m gives the walk pair and
  // 0.5 m the side step pair. Each pair reads its turn from a different animator float.
  const Case cases[] = {{{2.0f, 0, 0}, A::TurnToWalk_LockActor, A::TurnToWalk_IsLocked, "Direction"},
                        {{0.5f, 0, 0}, A::SideStepAndTurn_LockActor, A::SideStepAndTurn_IsLocked, "turnDirection"}};
  for (const Case& c : cases) {
    player.interactions->globalActions.clear();
    Face(player, 0.0f);
    Tap(player, c.point);
    Frames(2);
    EXPECT_EQ(AnimOf(player), c.locking);
    EXPECT_EQ(AnimOf(wife), c.held);
    const float turn = player.interactions->animController->anim->GetFloat(c.turn);
    EXPECT_NEAR(turn, 90.0f, 1.0f) << c.turn << ": the point lies to his right";
    // Compared exactly, unlike the 90 degrees above: her animator must hold the same value as his,
    // or the two would drift apart during the turn.
    EXPECT_EQ(wife.interactions->animController->anim->GetFloat(c.turn), turn) << "she turns with him";
    EXPECT_EQ(StateOf(wife), S::GoingToLocked);
    EXPECT_EQ(wife.interactions->animController->actionAnimState, AnimController::ActionAnimationState::StartAction)
        << "her own clip was started with his";
    // Ends his go-to after its first frames, so the next case can start a different pair of
    // animations.
    player.interactions->StopGoToActionImmediately(player.root->position(), true);
  }
}

}  // namespace
}  // namespace gototest
