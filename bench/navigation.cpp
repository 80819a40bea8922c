/*
 * Times path queries, nearest-point samples and whole frames of walking agents in an apartment
 * made of box colliders. Each benchmark creates a Runtime, builds and bakes the apartment, and
 * then draws 64 spots from the mesh, all before its timed loop. That order matters, because the
 * bake reads the scene and the spots are sampled from the bake. Fixed seeds keep the spots the
 * same from run to run.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

void Box(const Vector3& center, const Vector3& size) {
    auto* go = GameObject::Create("Box");
    go->transform().SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
}

// A 12 x 10 m apartment: four rooms off a hall, doorways of 0.9 m, furniture.
void BuildApartment() {
    // The centre lies at -0.1 and the slab is 0.2 thick, so its top is at y = 0, the height
    // SpotsOnMesh samples at.
    Box({0.0f, -0.1f, 0.0f}, {12.0f, 0.2f, 10.0f});
    const float h = 2.6f, t = 0.15f;
    Box({0.0f, h / 2, -5.0f}, {12.0f, h, t});
    Box({0.0f, h / 2, 5.0f}, {12.0f, h, t});
    Box({-6.0f, h / 2, 0.0f}, {t, h, 10.0f});
    Box({6.0f, h / 2, 0.0f}, {t, h, 10.0f});
    // Hall along z in x -1..1; rooms west and east, split at z = 0.
    for (float x : {-1.0f, 1.0f}) {
        Box({x, h / 2, -3.5f}, {t, h, 3.0f});  // z -5..-2, door -2..-1.1
        Box({x, h / 2, 0.0f}, {t, h, 2.2f});   // z -1.1..1.1, door 1.1..2
        Box({x, h / 2, 3.5f}, {t, h, 3.0f});   // z 2..5
    }
    // Centred at 3.5 and 5 m long, each cross wall runs from the hall wall at 1 to the outer wall
    // at 6, so the rooms on one side connect through the hall alone.
    Box({-3.5f, h / 2, 0.0f}, {5.0f, h, t});
    Box({3.5f, h / 2, 0.0f}, {5.0f, h, t});
    // Furniture.
    Box({-4.0f, 0.375f, -3.0f}, {1.2f, 0.75f, 0.8f});
    // Each piece is centred at half its height, here 0.25 for 0.5 m, so that it stands on the
    // floor.
    Box({-3.0f, 0.25f, 3.0f}, {2.0f, 0.5f, 1.6f});
    Box({3.5f, 0.45f, -3.5f}, {1.6f, 0.9f, 0.6f});
    Box({4.0f, 0.4f, 2.5f}, {1.0f, 0.8f, 1.0f});
    Box({-5.3f, 1.0f, -1.0f}, {0.6f, 2.0f, 1.2f});
    Box({5.3f, 1.0f, 4.0f}, {0.6f, 2.0f, 1.2f});
    NavMeshBuildSettings s;
    // A 0.9 m doorway keeps 0.9 - 2 * 0.24 = 0.42 m of walkable width, about five cells of 0.08 m.
    // A much larger radius or cell would close the doors and cut the rooms off.
    s.agentRadius = 0.24f;
    s.cellSize = 0.08f;
    NavMesh::BakeScene(s);
}

std::vector<Vector3> SpotsOnMesh(int n) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-5.8f, 5.8f), z(-4.8f, 4.8f);
    std::vector<Vector3> out;
    // Needs a baked mesh: a miss is simply drawn again, without a limit on the tries. The snapped
    // position is stored, not the random point, so each spot lies on the mesh.
    while (static_cast<int>(out.size()) < n) {
        NavMeshHit hit;
        if (NavMesh::SamplePosition({x(rng), 0.0f, z(rng)}, hit, 0.5f, NavMesh::AllAreas)) out.push_back(hit.position);
    }
    return out;
}

}  // namespace

// One path query between two rooms of the apartment (goal: a few microseconds).
static void BM_CalculatePathApartment(benchmark::State& state) {
    Runtime rt{{}};
    BuildApartment();
    const auto spots = SpotsOnMesh(64);
    NavMeshPath path;
    std::size_t i = 0;
    for (auto _ : state) {
        const Vector3& a = spots[i & 63];
        // The two indices differ by 6i + 13, which is odd, so a query never starts and ends at the
        // same spot. For i = 1 it goes from spot 1 to spot 20.
        const Vector3& b = spots[(i * 7 + 13) & 63];
        ++i;
        benchmark::DoNotOptimize(NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path));
    }
}
BENCHMARK(BM_CalculatePathApartment);

static void BM_SamplePositionApartment(benchmark::State& state) {
    Runtime rt{{}};
    BuildApartment();
    const auto spots = SpotsOnMesh(64);
    NavMeshHit hit;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh::SamplePosition(spots[i++ & 63] + Vector3(0.1f, 0.5f, 0.1f), hit, 2.0f, 1));
}
BENCHMARK(BM_SamplePositionApartment);

// A whole frame with 4 walking agents and 1,100 raycasts (goal: well under 1 ms).
static void BM_FrameFourAgentsAnd1100Rays(benchmark::State& state) {
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    BuildApartment();
    const auto spots = SpotsOnMesh(64);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("Agent");
        go->transform().SetPosition(spots[static_cast<std::size_t>(i)]);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->radius = 0.2f;
        agents.push_back(a);
    }
    // The first four spots are the agents' starting places, so destinations begin with the fifth.
    std::size_t next = 4;
    RaycastHit hit;
    for (auto _ : state) {
        for (NavMeshAgent* a : agents)
            if (!a->hasPath() || a->remainingDistance() < 0.3f) a->SetDestination(spots[next++ & 63]);
        rt.RunFrames(1);
        int hits = 0;
        for (int r = 0; r < 1100; ++r) {
            // Spreads the rays evenly over a full turn, about 0.33 degrees apart. The farthest
            // corner is under 8 m from the centre, so 15 m reaches the outer walls in each
            // direction.
            const float ang = static_cast<float>(r) * 6.2831853f / 1100.0f;
            hits += Physics::Raycast({0.0f, 1.0f, 0.0f}, {std::sin(ang), 0.0f, std::cos(ang)}, hit, 15.0f);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_FrameFourAgentsAnd1100Rays)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
