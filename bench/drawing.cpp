// Drawing one frame of an apartment-sized scene at 1280 x 720: 200 floor and
// wall boxes, 30 moving objects, 4 agents and a canvas of 20 images and 20
// labels; and a frame of a headless run that draws nothing (the cost the
// drawing adds when nothing is shown).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawingService.h"
#include "engine/rendering/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

using namespace engine;

// Fills the current world, so the callers construct their Runtime first. The font goes into
// FontLibrary, which they clear at the end.
void BuildScene() {
  GameObject* camObject = GameObject::Create("Camera_Main");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 14, -6});
  // The direction is the negated camera position, so the camera looks straight at the world
  // origin, around which the boxes are laid out.
  camObject->transform().SetRotation(Quaternion::LookRotation(Vector3(0, -14, 6)));
  camObject->AddComponent<Camera>()->SetFieldOfView(50);
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Static_" + std::to_string(i));
    // A grid of 20 columns and 10 rows; the integer division picks the row. Box 45 lands at x = 5
    // - 10 = -5 and z = 2 - 5 = -3.
    go->transform().SetPosition({static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) - 5.0f});
    auto* box = go->AddComponent<BoxCollider>();
    // Every third box is a thin wall 2.5 high and the rest are floor slabs 0.1 thick, which makes
    // 67 walls and 133 slabs.
    box->SetSize(i % 3 == 0 ? Vector3(0.2f, 2.5f, 1.0f) : Vector3(1.0f, 0.1f, 1.0f));
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("Object_" + std::to_string(i));
    // Six columns by five rows at height 0.8: object 8 stands at x = -1, z = -1.
    go->transform().SetPosition({static_cast<float>(i % 6) - 3.0f, 0.8f, static_cast<float>(i / 6) - 2.0f});
    go->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    // Kinematic bodies are not pulled down by gravity, so the objects stay in place from frame to
    // frame.
    go->AddComponent<Rigidbody>()->isKinematic = true;
  }
  for (int i = 0; i < 4; ++i) {
    GameObject* go = GameObject::Create("ACTOR_" + std::to_string(i));
    go->transform().SetPosition({static_cast<float>(i) * 2.0f - 3.0f, 0, 1});
    go->AddComponent<NavMeshAgent>();
  }
  FontAsset* font = FontLibrary::Add(FontAsset("Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  ui::RectTransform* root = ui::CreateElement("Canvas");
  root->gameObject().AddComponent<ui::Canvas>();
  for (int i = 0; i < 20; ++i) {
    ui::RectTransform* box = ui::CreateElement("Slot_" + std::to_string(i), root);
    // Slots run from x = -600 to 540 in steps of 60. At 56 wide they leave gaps of 4, while the
    // label rectangles, 200 wide, overlap their neighbours.
    box->SetAnchoredPosition({static_cast<float>(i * 60 - 600), -300});
    box->sizeDelta = {56, 56};
    box->gameObject().AddComponent<ui::Image>()->color = {0, 0, 0, 0.5f};
    ui::RectTransform* labelRect = ui::CreateElement("Label_" + std::to_string(i), root);
    labelRect->SetAnchoredPosition({static_cast<float>(i * 60 - 600), 300});
    labelRect->sizeDelta = {200, 30};
    auto* label = labelRect->gameObject().AddComponent<ui::Text>();
    label->SetFont(font);
    label->fontSize = 18;
    label->SetText("Caption " + std::to_string(i));
  }
}

void BM_DrawFrame(benchmark::State& state) {
  Screen::SetResolution(1280, 720);
  Runtime rt;
  BuildScene();
  // One full frame before timing, so that the components' start work is not counted as drawing.
  rt.RunFrame();
  auto& drawing = rt.GetService<DrawingService>();
  // Calls the drawing directly rather than through RunFrame, so the rest of the frame stays out of
  // the figure. The address of the returned reference is enough to keep the result in use.
  for (auto _ : state) benchmark::DoNotOptimize(&drawing.DrawFrame());
  FontLibrary::Clear();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrameWithoutDrawing(benchmark::State& state) {
  Screen::SetResolution(1280, 720);
  Runtime rt;
  BuildScene();
  rt.GetService<DrawingService>();  // there, but with nothing to show
  // Times the whole frame of the same scene, not the drawing's share alone.
  for (auto _ : state) rt.RunFrame();
  FontLibrary::Clear();
}
BENCHMARK(BM_HeadlessFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
