/*
 * Times single rays, a frame's batch of rays, sphere sweeps and a simulation step against one
 * crowded floor. Each benchmark creates its own Runtime and fills it through BuildScene before
 * timing starts. The casting benchmarks also prepare their rays in advance, so random numbers and
 * trigonometry stay out of the measurement.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// A 50 x 50 m floor with 1,000 boxes and spheres on it, on four layers.
void BuildScene() {
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0.0f, -0.1f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({50.0f, 0.2f, 50.0f});
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-24.0f, 24.0f), size(0.2f, 1.5f), angle(0.0f, 360.0f);
    // 999 props and the floor make up the 1,000 colliders.
    for (int i = 0; i < 999; ++i) {
        auto* go = GameObject::Create("Prop");
        // Layers 8 to 11 repeat every four props and spheres every three, so both shapes occur on
        // each layer.
        go->SetLayer(8 + i % 4);
        const float s = size(rng);
        // Raised by half its size, so a prop of 1.0 m has its centre at 0.5 and rests on the
        // floor.
        go->transform().SetPosition({pos(rng), s * 0.5f, pos(rng)});
        go->transform().SetRotation(Quaternion::Euler(0.0f, angle(rng), 0.0f));
        if (i % 3 == 0) go->AddComponent<SphereCollider>()->SetRadius(s * 0.5f);
        else go->AddComponent<BoxCollider>()->SetSize({s, s, s * 1.5f});
    }
    // Brings physics up to date with the new transforms during set-up, so that this work is not
    // left to the first timed query.
    Physics::SyncTransforms();
}

std::vector<std::pair<Vector3, Vector3>> Rays(int n) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-20.0f, 20.0f), ang(0.0f, 6.2831853f);
    std::vector<std::pair<Vector3, Vector3>> out;
    for (int i = 0; i < n; ++i) {
        const float a = ang(rng);
        // The slight dip lowers a ray by 0.3 m over 15 m, from 0.8 to 0.5, so it passes among the
        // props without reaching the floor.
        out.emplace_back(Vector3(pos(rng), 0.8f, pos(rng)), Vector3(std::sin(a), -0.02f, std::cos(a)));
    }
    return out;
}

}  // namespace

// One ray of 15 m against the 1,000-collider scene.
static void BM_Raycast1000Colliders(benchmark::State& state) {
    Runtime rt{{}};
    BuildScene();
    const auto rays = Rays(1024);
    std::size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // Masking with 1023 wraps the index because the list holds 1024 rays. The count must stay
        // a power of two and change together with the mask.
        const auto& r = rays[i++ & 1023];
        benchmark::DoNotOptimize(Physics::Raycast(r.first, r.second, hit, 15.0f, Physics::DefaultRaycastLayers));
    }
}
BENCHMARK(BM_Raycast1000Colliders);

// A frame's sight and shadow casting: 1,100 rays of 15 m (goal: well under 1 ms).
static void BM_Raycast1100PerFrame(benchmark::State& state) {
    Runtime rt{{}};
    BuildScene();
    const auto rays = Rays(1100);
    RaycastHit hit;
    for (auto _ : state) {
        int hits = 0;
        for (const auto& r : rays) hits += Physics::Raycast(r.first, r.second, hit, 15.0f);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Raycast1100PerFrame)->Unit(benchmark::kMicrosecond);

// The pointer's snapping cast: a sphere sweep into a 20-hit buffer.
static void BM_SphereCastNonAlloc(benchmark::State& state) {
    Runtime rt{{}};
    BuildScene();
    const auto rays = Rays(256);
    // The fixed size caps the hits of one sweep at 20, and the buffer is reused, so a pass
    // allocates nothing here.
    std::array<RaycastHit, 20> buffer{};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& r = rays[i++ & 255];
        benchmark::DoNotOptimize(Physics::SphereCastNonAlloc(r.first, 0.3f, r.second, buffer, 15.0f));
    }
}
BENCHMARK(BM_SphereCastNonAlloc);

// One physics step of the 1,000-collider scene with ten falling boxes and a
// trigger (goal: a small part of a frame).
static void BM_StepWith1000Colliders(benchmark::State& state) {
    Runtime rt{{}};
    BuildScene();
    for (int i = 0; i < 10; ++i) {
        auto* go = GameObject::Create("Falling");
        // Places the boxes 2 m apart along x, from -10 to 8, well inside the floor's edges.
        go->transform().SetPosition({static_cast<float>(i) * 2.0f - 10.0f, 3.0f, 0.0f});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
    }
    auto* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    PhysicsWorld& world = PhysicsWorld::Get();
    // Steps the world directly instead of running frames, so other engine work is not counted.
    // Nothing is reset between passes: the fall takes up the early steps, and later ones measure
    // what follows it.
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_StepWith1000Colliders)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
