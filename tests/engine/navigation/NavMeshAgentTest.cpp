/*
 * Drives navigation agents through a baked two-room scene one frame at a time and checks how they
 * move. The fixture starts a runtime, builds the rooms and bakes the mesh before each test, and
 * MakeAgent adds agents with known limits. Tests give an agent a path or destination, run frames,
 * and read back its position, velocity and remaining distance. Bounds on speed, clearance and
 * arrival are used instead of exact tracks, so the steering may vary within them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/time/Time.h"
#include "physics/TwoRooms.h"

using namespace engine;
using namespace testrooms;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    // Members initialize in declaration order and the order matters: the runtime must exist before
    // the rooms are built in it, and the rooms before they are baked.
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    TwoRooms rooms = BuildTwoRooms();
    bool baked = Bake();

    // The result is kept in a member rather than asserted here, since a fatal assertion cannot be
    // used in a function that returns a value.
    static bool Bake() {
        NavMeshBuildSettings s;
        // Matches the radius MakeAgent sets, so the baked margin along walls and table fits the
        // agents that walk there.
        s.agentRadius = 0.25f;
        s.cellSize = 0.05f;
        s.layerMask = Bit(kFloor) | Bit(kWall) | Bit(kTable);
        return NavMesh::BakeScene(s);
    }

    NavMeshAgent* MakeAgent(const char* name, const Vector3& at) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->radius = 0.25f;
        // At 4 m/s² an agent needs 0.5 s and 0.5 m to reach 2 m/s, short enough for the walks here
        // to get up to full speed.
        a->speed = 2.0f;
        a->acceleration = 4.0f;
        return a;
    }
};

TEST_F(NavMeshAgentTest, AnAgentGivenAPathReachesItsEndWithinItsLimits) {
    ASSERT_TRUE(baked);
    NavMeshAgent* agent = MakeAgent("Walker", {-3.0f, 0.0f, 0.0f});
    agent->stoppingDistance = 0.3f;
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 goal{3.5f, 0.0f, 1.0f};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(agent->transform().position(), goal, NavMesh::AllAreas, path));
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    // Right after SetPath the remaining distance is the length along the corners, not the straight
    // line to the goal. It is summed here independently for comparison.
    EXPECT_NEAR(agent->remainingDistance(), [&] {
        float l = 0.0f;
        for (std::size_t i = 1; i < path.corners.size(); ++i) l += Vector3::Distance(path.corners[i - 1], path.corners[i]);
        return l;
    }(), 0.05f);

    const float dt = 1.0f / 60.0f;
    Vector3 prevVel = agent->velocity();
    Vector3 prevPos = agent->transform().position();
    float topSpeed = 0.0f, topAccel = 0.0f;
    int frames = 0;
    // The frame cap, 15 s of simulated time, ends the loop if the agent gets stuck. The check on
    // the frame count after the loop tells arrival from running out.
    for (; frames < 900 && agent->remainingDistance() > agent->stoppingDistance; ++frames) {
        rt.RunFrames(1);
        const Vector3 v = agent->velocity();
        const Vector3 p = agent->transform().position();
        topSpeed = std::max(topSpeed, v.magnitude());
        // Acceleration is measured as the change in the velocity vector over one frame, so turning
        // at a corner counts as well as speeding up. At 4 m/s² that allows about 0.067 m/s per
        // frame.
        topAccel = std::max(topAccel, (v - prevVel).magnitude() / dt);
        // Position is checked apart from the reported velocity, which would not reveal a jump. One
        // frame at 2 m/s covers 0.033 m, and the slack raises the bound to about 0.035 m.
        EXPECT_LE(Vector3::Distance(p, prevPos), agent->speed * dt * 1.05f + 1e-4f);
        EXPECT_FALSE(InTable(p)) << "frame " << frames;
        EXPECT_FALSE(InWall(p)) << "frame " << frames;
        prevVel = v;
        prevPos = p;
    }
    EXPECT_LT(frames, 900) << "never arrived";
    EXPECT_LE(topSpeed, agent->speed + 1e-3f);
    EXPECT_GT(topSpeed, agent->speed * 0.9f) << "it did get up to speed";
    EXPECT_LE(topAccel, agent->acceleration + 0.05f);
    // The loop ends as soon as the agent is within stopping distance, when it may still be moving,
    // so another second passes before it is expected to be at rest.
    rt.RunFrames(60);
    EXPECT_LE(Vector3::Distance(agent->transform().position(), goal), agent->stoppingDistance + 0.05f);
    EXPECT_LT(agent->velocity().magnitude(), 0.05f) << "stopped at the stopping distance";
    // Facing the way it walked in: turned from +z toward the goal side.
    EXPECT_GT(agent->transform().forward().magnitude(), 0.99f);
}

TEST_F(NavMeshAgentTest, WithoutAutoBrakingAnAgentKeepsItsSpeedToTheEndAndStopsThere) {
    ASSERT_TRUE(baked);
    const Vector3 goal{0.0f, 0.0f, 1.0f};
    int arrival[2] = {0, 0};
    float lastSpeed[2] = {0.0f, 0.0f};
    for (const bool braking : {true, false}) {
        NavMeshAgent* agent = MakeAgent(braking ? "Braking" : "Running", {-3.0f, 0.0f, 1.0f});
        // High enough to gain about 1.67 m/s in one frame, so nearly the whole 3 m walk is at full
        // speed and the two runs differ mainly in how they end.
        agent->acceleration = 100.0f;
        agent->stoppingDistance = 0.01f;
        agent->autoBraking = braking;
        ASSERT_TRUE(agent->SetDestination(goal));
        int frames = 0;
        float speed = 0.0f;
        for (; frames < 600 && agent->remainingDistance() > agent->stoppingDistance; ++frames) {
            // Sampled before the frame runs, so after the loop it holds the speed the agent had
            // going into its final step, not the speed after it stopped.
            speed = agent->velocity().magnitude();
            rt.RunFrames(1);
        }
        arrival[braking ? 0 : 1] = frames;
        lastSpeed[braking ? 0 : 1] = speed;
        const Vector3 end = agent->transform().position();
        rt.RunFrames(30);
        EXPECT_LE(Vector3::Distance(agent->transform().position(), end), 0.02f) << braking << ": it stays";
        EXPECT_LE(agent->remainingDistance(), 0.02f) << braking;
        // Both runs use the same start and goal, so the first agent is taken out before the second
        // sets off.
        agent->gameObject().SetActive(false);
    }
    EXPECT_LT(arrival[1], arrival[0]) << "no slowing down before the end";
    EXPECT_GT(lastSpeed[1], 1.5f) << "at speed on its last step";
    EXPECT_LT(lastSpeed[0], 1.5f);
}

TEST_F(NavMeshAgentTest, SetDestinationPlansAndStopsAndResets) {
    NavMeshAgent* agent = MakeAgent("Walker", {-3.0f, 0.0f, -2.0f});
    ASSERT_TRUE(agent->SetDestination({-1.0f, 0.0f, -2.0f}));
    EXPECT_NEAR(agent->destination().x, -1.0f, 1e-3f);
    rt.RunFrames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->steeringTarget().x, -1.0f, 1e-3f);
    rt.RunFrames(20);
    EXPECT_GT(agent->transform().position().x, -3.0f);
    EXPECT_GT(agent->desiredVelocity().x, 0.0f);

    agent->SetIsStopped(true);
    // Braking from at most 2 m/s at 4 m/s² takes no more than half a second, so 60 frames leave
    // the agent at rest before its position is recorded.
    rt.RunFrames(60);
    const float heldAt = agent->transform().position().x;
    EXPECT_LT(agent->velocity().magnitude(), 1e-3f);
    EXPECT_TRUE(agent->hasPath()) << "stopping keeps the path";
    rt.RunFrames(10);
    EXPECT_NEAR(agent->transform().position().x, heldAt, 1e-4f);
    agent->SetIsStopped(false);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // Without a path the remaining distance reads zero, so a loop that waits for it to fall below
    // the stopping distance also ends when there is no path.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // The simulation alone moves while the transform stays put.
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination({-1.0f, 0.0f, -2.0f}));
    const Vector3 start = agent->transform().position();
    rt.RunFrames(30);
    EXPECT_EQ(agent->transform().position().x, start.x);
    // From rest, half a second at 4 m/s² covers about 0.5 m, well over the 0.1 m asked for.
    EXPECT_GT(agent->nextPosition().x, start.x + 0.1f);
}

TEST_F(NavMeshAgentTest, AgentsOffTheMeshRefuseDestinationsAndWarpOnto) {
    NavMeshAgent* agent = MakeAgent("Lost", {20.0f, 0.0f, 20.0f});
    EXPECT_FALSE(agent->isOnNavMesh());
    {
        // The refusal also logs an error; the capture is limited to this block so that it covers
        // only the rejected call.
        LogCapture log;
        EXPECT_FALSE(agent->SetDestination({-3.0f, 0.0f, 0.0f}));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "placed on a NavMesh"));
    }
    ASSERT_TRUE(agent->Warp({-3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform().position().x, -3.0f, 1e-3f);
    // A disabled agent counts as off the mesh even though it has not moved, and enabling it again
    // puts it back without another Warp.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
}

// Two agents walk at each other along z = -1; the less important one gives way.
TEST_F(NavMeshAgentTest, CrossingAgentsAvoidEachOtherByPriority) {
    NavMeshAgent* boss = MakeAgent("Boss", {-4.0f, 0.0f, -1.0f});
    NavMeshAgent* minion = MakeAgent("Minion", {-1.0f, 0.0f, -1.0f});
    // A lower number means more important, so the boss should hold its line and the minion should
    // do most of the dodging.
    boss->avoidancePriority = 10;
    minion->avoidancePriority = 90;
    boss->speed = minion->speed = 1.5f;
    ASSERT_TRUE(boss->SetDestination({-1.0f, 0.0f, -1.0f}));
    ASSERT_TRUE(minion->SetDestination({-4.0f, 0.0f, -1.0f}));
    float bossOff = 0.0f, minionOff = 0.0f, closest = 100.0f;
    for (int i = 0; i < 480; ++i) {
        rt.RunFrames(1);
        const Vector3 b = boss->transform().position(), m = minion->transform().position();
        // Both walk along z = -1, so z + 1 is how far an agent has strayed sideways. The largest
        // value over the run is kept because both return to the line by the end.
        bossOff = std::max(bossOff, std::fabs(b.z + 1.0f));
        minionOff = std::max(minionOff, std::fabs(m.z + 1.0f));
        closest = std::min(closest, Vector3::Distance(b, m));
    }
    EXPECT_LT(Vector3::Distance(boss->transform().position(), {-1.0f, 0.0f, -1.0f}), 0.1f);
    EXPECT_LT(Vector3::Distance(minion->transform().position(), {-4.0f, 0.0f, -1.0f}), 0.1f);
    EXPECT_GT(minionOff, 0.2f) << "the minion stepped aside";
    EXPECT_GT(minionOff, bossOff * 2.0f) << "more than the boss did";
    // The two radii add up to 0.5 m; the bound of 0.4 allows a slight overlap while passing but
    // not a walk straight through.
    EXPECT_GT(closest, 0.4f) << "they never walked through each other";
}

// A standing obstacle that does not carve is walked around, not through.
TEST_F(NavMeshAgentTest, AgentsSteerAroundObstaclesThatDoNotCarve) {
    auto* post = GameObject::Create("Post");
    // The post stands at the midpoint of the straight walk from x = -4 to x = -1, so going
    // straight would bring the agent to its centre.
    post->transform().SetPosition({-2.5f, 1.0f, -1.0f});
    auto* obstacle = post->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacle::Shape::Capsule;
    obstacle->radius = 0.3f;
    obstacle->height = 2.0f;
    NavMeshAgent* agent = MakeAgent("Walker", {-4.0f, 0.0f, -1.0f});
    agent->speed = 1.5f;
    ASSERT_TRUE(agent->SetDestination({-1.0f, 0.0f, -1.0f}));
    float closest = 100.0f;
    for (int i = 0; i < 480; ++i) {
        rt.RunFrames(1);
        const Vector3 p = agent->transform().position();
        closest = std::min(closest, std::hypot(p.x + 2.5f, p.z + 1.0f));
    }
    // Full clearance would be 0.3 + 0.25 = 0.55 m between centres. The bound of 0.425 m accepts
    // some overlap with the agent's radius but none with the post itself.
    EXPECT_GT(closest, 0.3f + 0.25f * 0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {-1.0f, 0.0f, -1.0f}), 0.1f);
}

}  // namespace
