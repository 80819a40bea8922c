/*
 * Checks which trigger callbacks a pair of colliders receives, and in which step. The fixture
 * builds the rooms and offers helpers for a trigger zone and a ball; recorders attached to them
 * log what arrives. Tests move or change one side, run frames and count the logged letters. A
 * frame is one physics step, so counts of stays can be exact. A pair is heard when one side is a
 * trigger, one side has a body and their layers do not ignore each other, and the tests take these
 * conditions away and give them back one by one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "physics/TwoRooms.h"

using namespace engine;
using namespace testrooms;

namespace {

// Records trigger callbacks as "E", "S" and "X" with the other collider.
struct Recorder : Component {
    // In order of arrival. The pointers serve for comparing identity and are not followed, so
    // entries may outlive their colliders.
    std::vector<std::pair<char, Collider*>> log;
    void OnTriggerEnter(Collider* c) override { log.emplace_back('E', c); }
    void OnTriggerStay(Collider* c) override { log.emplace_back('S', c); }
    void OnTriggerExit(Collider* c) override { log.emplace_back('X', c); }
    int Count(char kind) const {
        int n = 0;
        // The comparison adds 1 or 0.
        for (auto& [k, c] : log) n += k == kind;
        return n;
    }
    // Enter, then stays, then exit: nothing out of order.
    bool Ordered() const {
        // For "ESSX" the enter is at 0, the stays at 1 and 2 and the exit at 3, which passes. "EX"
        // fails: without a stay, rfind gives npos, which is not less than the exit's place. A
        // second exit is not noticed here, so callers also count the exits.
        std::string s;
        for (auto& [k, c] : log) s += k;
        const auto e = s.find('E'), x = s.find('X');
        return e != std::string::npos && x != std::string::npos && e < x && s.find('S') > e &&
               s.rfind('S') < x && s.find('E', e + 1) == std::string::npos;
    }
};

class TriggerTest : public ::testing::Test {
protected:
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    // One physics step per frame.
    bool stepped = (Time::SetFixedDeltaTime(1.0f / 60.0f), true);
    TwoRooms rooms = BuildTwoRooms();

    // The zone has no body of its own, so its pairs depend on the other side having one. It
    // reaches 0.5 from its centre along each of its axes.
    BoxCollider* MakeZone(const Vector3& at, const Quaternion& rotation = Quaternion::identity) {
        BoxCollider* zone = MakeBox("Zone", at, {1.0f, 1.0f, 1.0f}, kProps, rotation);
        zone->SetIsTrigger(true);
        return zone;
    }
    // The body is kinematic, so the ball stays where a test puts it instead of falling. Without a
    // body it is a static collider.
    SphereCollider* MakeBall(const Vector3& at, float radius, bool withBody = true) {
        auto* go = GameObject::Create("Ball");
        go->SetLayer(kProps);
        go->transform().SetPosition(at);
        auto* ball = go->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        if (withBody) go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return ball;
    }
};

TEST_F(TriggerTest, ABodyPassingThroughEntersAndExitsOnceEach) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    SphereCollider* ball = MakeBall({-4.0f, 0.5f, 0.0f}, 0.25f);
    auto* ballLog = ball->gameObject().AddComponent<Recorder>();
    // With a radius of 0.25 the ball touches the zone while its x is between -2.75 and -1.25, well
    // inside the path at both ends. One frame per move lets the physics see each position.
    for (int i = 0; i < 34; ++i) {  // x from -4 to -0.6, through the zone at -2.5..-1.5
        ball->transform().SetPosition({-4.0f + 0.1f * static_cast<float>(i + 1), 0.5f, 0.0f});
        rt.RunFrames(1);
    }
    EXPECT_EQ(zoneLog->Count('E'), 1);
    EXPECT_EQ(zoneLog->Count('X'), 1);
    EXPECT_GT(zoneLog->Count('S'), 0);
    EXPECT_TRUE(zoneLog->Ordered());
    // Neither the floor nor the walls may show up in the log: like the zone, they have no body.
    for (auto& [k, other] : zoneLog->log) EXPECT_EQ(other, ball);
    EXPECT_EQ(ballLog->Count('E'), 1);
    EXPECT_EQ(ballLog->Count('X'), 1);
    EXPECT_TRUE(ballLog->Ordered());
    for (auto& [k, other] : ballLog->log) EXPECT_EQ(other, zone);
}

TEST_F(TriggerTest, InsideTheBoundingBoxCornerIsNotInsideTheTrigger) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, -2.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    // The turned zone's faces are 0.5 from its centre, its corners 0.707 along x and z. The ball
    // is 0.65 away on both axes: inside the bounding box, but 0.92 along the diagonal, and 0.92 -
    // 0.1 is still beyond the face. The later position, 0.35 on both axes, is 0.495 along the
    // diagonal and so inside.
    SphereCollider* ball = MakeBall({-1.35f, 0.5f, -1.35f}, 0.1f);
    rt.RunFrames(3);
    EXPECT_TRUE(zone->bounds().Intersects(ball->bounds()));
    EXPECT_EQ(zoneLog->Count('E'), 0);
    ball->transform().SetPosition({-1.65f, 0.5f, -1.65f});
    rt.RunFrames(1);
    EXPECT_EQ(zoneLog->Count('E'), 1);
}

TEST_F(TriggerTest, PairsWithoutABodyOrOnIgnoredLayersStaySilent) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    MakeBall({-2.0f, 0.5f, 0.0f}, 0.25f, /*withBody=*/false);
    rt.RunFrames(3);
    EXPECT_TRUE(zoneLog->log.empty()) << "two static colliders";

    Physics::IgnoreLayerCollision(kProps, kWall);
    SphereCollider* ball = MakeBall({-4.0f, 0.5f, 0.0f}, 0.25f);
    // The layer changes before the ball is moved into the zone and before a frame runs, so no step
    // sees the overlap on layers that collide.
    ball->gameObject().SetLayer(kWall);
    ball->transform().SetPosition({-2.0f, 0.5f, 0.0f});
    rt.RunFrames(3);
    EXPECT_TRUE(zoneLog->log.empty()) << "layers that ignore each other";
    // Passing false lifts the rule again. The next step must report the enter although neither
    // collider has moved.
    Physics::IgnoreLayerCollision(kProps, kWall, false);
    rt.RunFrames(1);
    EXPECT_EQ(zoneLog->Count('E'), 1);
}

TEST_F(TriggerTest, ABodyDestroyedInsideLeavesWithoutAnExit) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    SphereCollider* ball = MakeBall({-2.0f, 0.5f, 0.0f}, 0.25f);
    rt.RunFrames(2);
    ASSERT_EQ(zoneLog->Count('E'), 1);
    Destroy(&ball->gameObject());
    rt.RunFrames(3);
    EXPECT_EQ(zoneLog->Count('X'), 0);
    // Taken after the destruction has gone through; a further stay would mean that the pair lives
    // on without its ball.
    const auto stays = zoneLog->Count('S');
    rt.RunFrames(2);
    EXPECT_EQ(zoneLog->Count('S'), stays);
}

// A ball standing inside a standing zone; then one change to either. The
// world tests only what changed, so each change must reach the pair.
struct StandingChange {
    // Also becomes the test's name, so it has to be unique and free of spaces.
    const char* name;
    std::function<void(BoxCollider& zone, SphereCollider& ball)> change;
    // Counts exits heard by the zone. With 0 exits and staysAfter false, the pair ends silently,
    // as when the zone is switched off.
    int exits;            // after the change
    bool staysAfter;      // the pair still overlaps
};

class TriggerStandingTest : public TriggerTest, public ::testing::WithParamInterface<StandingChange> {};

TEST_P(TriggerStandingTest, AChangeToEitherSideReachesThePair) {
    Physics::IgnoreLayerCollision(kProps, kWall);
    // Needed by the case that puts the zone on kWall and the ball on kFloor; the rule above covers
    // the ball moving to kWall alone.
    Physics::IgnoreLayerCollision(kWall, kFloor);
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    SphereCollider* ball = MakeBall({-2.35f, 0.5f, 0.0f}, 0.1f);
    rt.RunFrames(3);
    ASSERT_EQ(zoneLog->Count('E'), 1);
    // Three frames: the enter comes in the first, a stay in the second and in the third.
    ASSERT_EQ(zoneLog->Count('S'), 2) << "a pair that nothing moves near is heard every step";
    GetParam().change(*zone, *ball);
    rt.RunFrames(1);
    EXPECT_EQ(zoneLog->Count('X'), GetParam().exits) << "heard at the first step after the change";
    rt.RunFrames(2);
    // Counted once the change has settled, so two more frames must add exactly two stays if the
    // pair still overlaps, and none if it does not.
    const int stays = zoneLog->Count('S');
    rt.RunFrames(2);
    EXPECT_EQ(zoneLog->Count('E'), 1);
    EXPECT_EQ(zoneLog->Count('X'), GetParam().exits);
    EXPECT_EQ(zoneLog->Count('S'), GetParam().staysAfter ? stays + 2 : stays);
}

// The zone spans x from -2.5 to -1.5 and the ball from -2.45 to -2.25. BallLeaves puts the ball's
// near side at -1.4, just outside. ZoneShrinksAway leaves the zone from -2.1 to -1.9, and
// ZoneCentreMovesAway from -1.7 to -0.7, both clear of the ball. BallMovesWithin ends at -1.6,
// still inside, so no exit may come. Taking the body away leaves two static colliders, which ends
// the pair with an exit.
INSTANTIATE_TEST_SUITE_P(
    Changes, TriggerStandingTest,
    ::testing::Values(
        StandingChange{"Nothing", [](BoxCollider&, SphereCollider&) {}, 0, true},
        StandingChange{"BallMovesWithin", [](BoxCollider&, SphereCollider& b) { b.transform().SetPosition({-1.7f, 0.5f, 0.0f}); }, 0, true},
        StandingChange{"BallLeaves", [](BoxCollider&, SphereCollider& b) { b.transform().SetPosition({-1.3f, 0.5f, 0.0f}); }, 1, false},
        StandingChange{"ZoneMovesAway", [](BoxCollider& z, SphereCollider&) { z.transform().SetPosition({-1.0f, 0.5f, 0.0f}); }, 1, false},
        StandingChange{"ZoneShrinksAway", [](BoxCollider& z, SphereCollider&) { z.SetSize({0.2f, 1.0f, 1.0f}); }, 1, false},
        StandingChange{"ZoneCentreMovesAway", [](BoxCollider& z, SphereCollider&) { z.center = {0.8f, 0.0f, 0.0f}; }, 1, false},
        StandingChange{"BallGrowsPastTheZone", [](BoxCollider&, SphereCollider& b) { b.SetRadius(2.0f); }, 0, true},
        StandingChange{"BallOnAnIgnoredLayer", [](BoxCollider&, SphereCollider& b) { b.gameObject().SetLayer(kWall); }, 1, false},
        StandingChange{"BothOnLayersThatIgnoreEachOther", [](BoxCollider& z, SphereCollider& b) {
            z.gameObject().SetLayer(kWall);
            b.gameObject().SetLayer(kFloor);
        }, 1, false},
        StandingChange{"ZoneNoLongerATrigger", [](BoxCollider& z, SphereCollider&) { z.SetIsTrigger(false); }, 1, false},
        StandingChange{"BallItselfATrigger", [](BoxCollider&, SphereCollider& b) { b.SetIsTrigger(true); }, 0, true},
        StandingChange{"BodyTakenAway", [](BoxCollider&, SphereCollider& b) { DestroyImmediate(b.GetComponent<Rigidbody>()); }, 1, false},
        StandingChange{"ZoneSwitchedOff", [](BoxCollider& z, SphereCollider&) { z.SetEnabled(false); }, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TriggerTest, AZoneSwitchedBackOnAndABodyGivenToAStandingBallEnterAgain) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    SphereCollider* ball = MakeBall({-2.0f, 0.5f, 0.0f}, 0.25f, /*withBody=*/false);
    rt.RunFrames(2);
    EXPECT_EQ(zoneLog->Count('E'), 0);
    // The ball does not move; gaining a body is what makes the pair count.
    ball->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    rt.RunFrames(2);
    EXPECT_EQ(zoneLog->Count('E'), 1);
    zone->SetEnabled(false);
    rt.RunFrames(2);
    zone->SetEnabled(true);
    rt.RunFrames(2);
    EXPECT_EQ(zoneLog->Count('E'), 2);
    // Switching the zone off ended the pair without an exit, yet switching it on again gave a
    // second enter.
    EXPECT_EQ(zoneLog->Count('X'), 0);
}

// A ball without a body moved under a standing body between frames, and
// synced there by a query, which looks up no bodies: the next step still
// finds the body it now has, though nothing changed after that query.
TEST_F(TriggerTest, ABallPutUnderABodyBetweenFramesEntersAtTheNextStep) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    SphereCollider* ball = MakeBall({-2.0f, 0.5f, 0.0f}, 0.25f, /*withBody=*/false);
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    rt.RunFrames(2);
    // The ball overlaps the zone, but neither has a body yet.
    ASSERT_EQ(zoneLog->Count('E'), 0);
    // As a child of the carrier, the ball's collider now belongs to the carrier's body.
    ball->transform().SetParent(&carrier->transform());
    Physics::SyncTransforms();
    rt.RunFrames(1);
    EXPECT_EQ(zoneLog->Count('E'), 1);
}

// A trigger carried by a body over colliders that never move (no body of
// their own) enters and leaves each of them.
TEST_F(TriggerTest, AMovingTriggerPassesOverStandingColliders) {
    BoxCollider* zone = MakeZone({-4.0f, 0.5f, 0.0f});
    zone->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* zoneLog = zone->gameObject().AddComponent<Recorder>();
    BoxCollider* crate = MakeBox("Crate", {-2.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}, kProps);
    auto* crateLog = crate->gameObject().AddComponent<Recorder>();
    rt.RunFrames(2);
    // The zone reaches 0.5 and the crate 0.25, so they touch while the zone's x is between -2.75
    // and -1.25; the path starts and ends clear of that.
    for (int i = 0; i < 40; ++i) {  // x from -4 to 0: past the crate at -2.25..-1.75
        zone->transform().SetPosition({-4.0f + 0.1f * static_cast<float>(i + 1), 0.5f, 0.0f});
        rt.RunFrames(1);
    }
    EXPECT_EQ(crateLog->Count('E'), 1);
    EXPECT_EQ(crateLog->Count('X'), 1);
    EXPECT_TRUE(crateLog->Ordered());
    for (auto& [k, other] : crateLog->log) EXPECT_EQ(other, zone);
    // The walls' and floor's pairs too: the zone starts over the floor's top.
    int crateEnters = 0;
    // Counts enters from the crate alone, since the moving zone has a body and therefore also
    // pairs with the static room.
    for (auto& [k, other] : zoneLog->log) crateEnters += k == 'E' && other == crate;
    EXPECT_EQ(crateEnters, 1);
}

// A listener that destroys the other object from inside the callback.
struct Eater : Component {
    // Goes up once per enter, so a ball reported twice would show as well as one never reported.
    int eaten = 0;
    void OnTriggerEnter(Collider* c) override {
        ++eaten;
        Destroy(&c->gameObject());
    }
};

TEST_F(TriggerTest, CallbacksMayDestroyWhatEntered) {
    BoxCollider* zone = MakeZone({-2.0f, 0.5f, 0.0f});
    auto* eater = zone->gameObject().AddComponent<Eater>();
    MakeBall({-2.0f, 0.5f, 0.0f}, 0.25f);
    // Both balls are inside from the first step, so destroying one in its callback must not lose
    // the enter of the other.
    MakeBall({-2.2f, 0.5f, 0.0f}, 0.25f);
    rt.RunFrames(4);
    EXPECT_EQ(eater->eaten, 2);
}

}  // namespace
