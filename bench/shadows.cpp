// One frame of the visibility fan placed where the player starts in the
// authored apartment (1,024 rays of 15 m) plus a rebuild of the shadow plane
// from the apartment's outline seen from the hallway. Goal: well under
// 0.3 ms, so that a headless day of 18,000 frames stays within a few seconds.
// The same rays cast one by one are measured beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera/ShadowRayScan.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/GameComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/SceneManager.h"

namespace {

const engine::Vector3 kScanPoint{2.6f, 1.0f, -1.0f};

struct Apartment {
  std::unique_ptr<engine::Runtime> runtime;
  engine::LogCapture quiet;
  ShadowRayScan* scan = nullptr;
  ShadowRayScanForTargets* plane = nullptr;

  Apartment() {
    RegisterGameComponents();
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    engine::SceneManager::LoadScene("Apartment_02", engine::LoadSceneMode::Single);
    engine::SceneManager::LoadScene("Apartment_Static", engine::LoadSceneMode::Additive);
    engine::GameObject* holder = engine::GameObject::Create("LightMesh");
    holder->AddComponent<engine::MeshFilter>();
    engine::GameObject* eye = engine::GameObject::Create("Scan");
    eye->SetActive(false);
    eye->transform().SetPosition(kScanPoint);
    scan = eye->AddComponent<ShadowRayScan>();
    scan->lightmeshHolder = holder;
    eye->SetActive(true);
    // The shadow plane as the hallway sees it.
    engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER");
    plane = player ? player->GetComponentInChildren<ShadowRayScanForTargets>(true) : nullptr;
    engine::GameObject* assets = engine::GameObject::Find("ShadowTargets");
    if (plane && assets) {
      plane->defaultTargets.clear();
      for (std::size_t i = 0; i < assets->transform().childCount(); ++i)
        plane->defaultTargets.push_back(assets->transform().GetChild(i));
      plane->InitializeScript({});
      player->transform().SetPosition({3.0f, 0.0f, -7.0f});
      plane->LateUpdate();
    }
    engine::Physics::SyncTransforms();
  }
};

void BM_ShadowScanFrame(benchmark::State& state) {
  Apartment apartment;
  if (!apartment.plane || !apartment.plane->staticShadowMesh) {
    state.SkipWithError("the apartment has no shadow plane");
    return;
  }
  for (auto _ : state) {
    apartment.scan->LateUpdate();
    apartment.plane->RebuildShadowMesh(*apartment.plane->staticShadowMesh);
    benchmark::DoNotOptimize(apartment.scan->vertices.data());
  }
}
BENCHMARK(BM_ShadowScanFrame)->Unit(benchmark::kMicrosecond);

void BM_SameRaysOneByOne(benchmark::State& state) {
  Apartment apartment;
  std::vector<engine::Vector3> directions;
  for (int i = 0; i < 1024; ++i) {
    const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 1024.0f;
    directions.push_back({std::sin(a), 0.0f, std::cos(a)});
  }
  engine::RaycastHit hit;
  for (auto _ : state) {
    int hits = 0;
    for (const engine::Vector3& d : directions) hits += engine::Physics::Raycast(kScanPoint, d, hit, 15.0f);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_SameRaysOneByOne)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
