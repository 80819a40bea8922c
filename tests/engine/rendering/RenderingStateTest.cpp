/*
 * Checks rendering state one piece at a time, without comparing pixels: quality levels, materials,
 * meshes, reflection probes, debug lines and fields set by name. The fixture owns a Runtime for
 * each test, and objects made with GameObject::Create live in it. Quality levels, the development
 * build flag and the screen are reached through static calls, so a test that depends on such state
 * sets it itself or counts on the starting values. The last test stands outside the fixture and
 * makes its own Runtime before registering component types.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/RenderingComponentTypes.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Adjacent string literals are joined here, so GAME_TEST_FIXTURES has to expand to a string
// literal.
const std::filesystem::path kFixtures = GAME_TEST_FIXTURES "/rendering";

class RenderingState : public ::testing::Test {
 protected:
  // Runs before rt_ is destroyed, so the screen is reset while the runtime still exists.
  void TearDown() override { Screen::Reset(); }
  // The 0.1 s step matters to the debug line test, which counts frames against a duration in
  // seconds.
  Runtime rt_{{.fixedStep = 0.1f}};
};

// The file supplies the list of levels and also which one is current: index 1, "Mid".
TEST_F(RenderingState, QualityLevelsByNameFromAFile) {
  ASSERT_TRUE(QualitySettings::LoadLevels(kFixtures / "QualitySettings.json"));
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"High", "Mid", "Low", "Very Low"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::current().shadows, ShadowQuality::HardOnly);
  EXPECT_FALSE(QualitySettings::current().realtimeReflectionProbes);

  // "Low" resolves to 2 in the order High 0, Mid 1, Low 2, Very Low 3, which is the index level(2)
  // reads further down.
  QualitySettings::SetQualityLevel(QualitySettings::IndexOf("Low"));
  EXPECT_EQ(QualitySettings::names()[static_cast<std::size_t>(QualitySettings::GetQualityLevel())], "Low");
  EXPECT_EQ(QualitySettings::current().masterTextureLimit, 1);
  // Writing the current settings writes that level.
  QualitySettings::current().pixelLightCount = 3;
  // Moving to another level first shows that the 3 was stored in "Low" itself and not in a
  // separate copy of the current settings.
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::level(2).pixelLightCount, 3);
  // An unknown name gives -1, which SetQualityLevel refuses, as the next test shows.
  EXPECT_EQ(QualitySettings::IndexOf("Ultra"), -1);
}

// Starts from six levels, not the four of QualitySettings.json, so it needs the default list to be
// in place.
TEST_F(RenderingState, BadQualityRequestsAreLoggedAndChangeNothing) {
  LogCapture log;
  const int before = QualitySettings::GetQualityLevel();
  const auto names = QualitySettings::names();
  QualitySettings::SetQualityLevel(-1);
  // With six levels the valid indices are 0 to 5, so the size itself is the first one past the
  // end.
  QualitySettings::SetQualityLevel(static_cast<int>(names.size()));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), before);

  // A rejected file must leave the old list whole; the names are compared after all three failed
  // replacements.
  EXPECT_FALSE(QualitySettings::LoadLevels(kFixtures / "BadQualitySettings.json"));
  EXPECT_FALSE(QualitySettings::LoadLevels(kFixtures / "NoSuchFile.json"));
  QualitySettings::SetLevels({}, 0);
  EXPECT_EQ(QualitySettings::names(), names);
  // Two bad indices, two bad files and one empty list log one error each. The assertion also
  // guards the indexing below.
  ASSERT_EQ(log.Errors().size(), 5u);
  EXPECT_EQ(log.Errors()[0], "QualitySettings.SetQualityLevel(-1) ERROR: there are only 6 quality levels");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "level \"High\" has an unknown shadow or filtering value"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the file"));
}

TEST_F(RenderingState, RendererMaterialsArePerRendererOnceTouched) {
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color::red);
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first material() call gives this renderer a material of its own. The second call returns
  // that same one: a fresh copy of the shared material would turn the drawn colour back to red.
  a->material()->SetColor(Color::green);
  a->material()->SetFloat("_Scale", 6.6f);
  EXPECT_EQ(a->drawnColor(), Color::green);
  EXPECT_EQ(b->drawnColor(), Color::red);
  EXPECT_EQ(shared->color(), Color::red);
  // Once touched, sharedMaterial() returns the renderer's own material, while the original still
  // reads 0 for a float that was not set on it.
  EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_Scale"), 6.6f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Scale"), 0.0f);

  // A property block overrides the colour for one renderer only.
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::blue);
  // This renderer still uses the shared material, so its blue comes from the block alone.
  b->SetPropertyBlock(block);
  EXPECT_EQ(b->drawnColor(), Color::blue);
  EXPECT_EQ(shared->color(), Color::red);

  b->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
  EXPECT_FALSE(b->isVisible());
  // Casting is turned back on so that the next check fails visibility through the disabled state
  // alone.
  b->shadowCastingMode = ShadowCastingMode::On;
  b->SetEnabled(false);
  EXPECT_FALSE(b->isVisible());
}

TEST_F(RenderingState, RuntimeMeshesCheckTheirTrianglesAndFollowTheTransform) {
  GameObject* go = GameObject::Create("ShadowPlane");
  go->transform().SetPosition({10, 0, 0});
  auto* filter = go->AddComponent<MeshFilter>();
  auto* renderer = go->AddComponent<MeshRenderer>();
  Mesh* mesh = filter->mesh();
  // Vertices go in before triangles, because SetTriangles checks each index against the current
  // vertex count.
  mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 0, 4}, {0, 0, 4}});
  ASSERT_TRUE(mesh->SetTriangles({0, 2, 1, 0, 3, 2}));
  // The vertices span 0 to 2 in x and 0 to 4 in z, so the centre is (1, 0, 2); the object's offset
  // of 10 makes it 11 in world space.
  EXPECT_EQ(mesh->bounds().center, Vector3(1, 0, 2));
  EXPECT_EQ(renderer->bounds().center, Vector3(11, 0, 2));
  EXPECT_EQ(renderer->bounds().size(), Vector3(2, 0, 4));

  {
    LogCapture log;
    // Two indices do not make a whole triangle; in the next call, 4 is one past the last of four
    // vertices. Both calls leave the six accepted indices in place.
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 4}));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[1], "Mesh.SetTriangles() ERROR: index 4 is outside the 4 vertices");
  }
  EXPECT_EQ(mesh->triangles().size(), 6u);

  mesh->RecalculateNormals();
  // For the first triangle 0, 2, 1 the cross product (2,0,4) x (2,0,0) is (0,8,0), so this winding
  // faces up.
  EXPECT_EQ(mesh->normals()[0], Vector3(0, 1, 0));

  // A second object's filter with the same shared mesh keeps it when the first changes its own.
  auto* other = GameObject::Create("Copy")->AddComponent<MeshFilter>();
  other->sharedMesh = filter->sharedMesh;
  // mesh() gives this filter a mesh of its own before Clear empties it, and sharedMesh then refers
  // to that new mesh.
  other->mesh()->Clear();
  EXPECT_EQ(filter->sharedMesh->vertexCount(), 4);
  EXPECT_EQ(other->sharedMesh->vertexCount(), 0);
}

TEST_F(RenderingState, ProbeRendersFinishAtOnce) {
  auto* probe = GameObject::Create("Probe")->AddComponent<ReflectionProbe>();
  // Before the first render, even id 0 counts as unfinished.
  EXPECT_FALSE(probe->IsFinishedRendering(0));
  const int first = probe->RenderProbe();
  const int second = probe->RenderProbe();
  EXPECT_NE(first, second);
  // No frame runs between request and check, so a render is complete when RenderProbe returns.
  EXPECT_TRUE(probe->IsFinishedRendering(first));
  EXPECT_TRUE(probe->IsFinishedRendering(second));
  EXPECT_FALSE(probe->IsFinishedRendering(second + 1));
  EXPECT_EQ(probe->renderCount(), 2);
}

TEST_F(RenderingState, DebugLinesOnlyInDevelopmentBuildsAndForTheirDuration) {
  // With the flag off, the line is dropped when drawn, whatever its duration.
  Application::SetDevelopmentBuild(false);
  Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::green, 5.0f);
  EXPECT_TRUE(Debug::ActiveLines().empty());

  Application::SetDevelopmentBuild(true);
  rt_.RunFrame();
  Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::green, 0.25f);  // this frame and the two after
  Debug::DrawRay({0, 0, 0}, {0, 2, 0}, Color::red);            // this frame only
  ASSERT_EQ(Debug::ActiveLines().size(), 2u);
  EXPECT_EQ(Debug::ActiveLines()[1].end, Vector3(0, 2, 0));
  // At 0.1 s a frame, 0.2 s have passed here and the 0.25 s line remains; the third frame brings
  // 0.3 s and removes it.
  rt_.RunFrames(2);
  EXPECT_EQ(Debug::ActiveLines().size(), 1u);
  rt_.RunFrame();
  EXPECT_TRUE(Debug::ActiveLines().empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RenderingComponentTypes, ContentSetsLightsProbesAndRenderersByName) {
  Runtime rt;
  // Has to come before the Find calls, whose results are used directly.
  RegisterRenderingComponentTypes();
  auto& registry = ComponentRegistry::Instance();
  GameObject* go = GameObject::Create("Lamp");
  Component* light = registry.Find("Light")->AddTo(*go);
  // Values are JSON text: enums are given by number, here 0 for Spot and 2 for Soft, and a string
  // keeps its own quotes.
  EXPECT_TRUE(registry.SetField(*light, "type", "0"));
  EXPECT_TRUE(registry.SetField(*light, "spotAngle", "45"));
  EXPECT_TRUE(registry.SetField(*light, "shadows", "2"));
  EXPECT_TRUE(registry.SetField(*light, "cookie", "\"Blinds\""));
  auto* l = dynamic_cast<Light*>(light);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->type, LightType::Spot);
  EXPECT_FLOAT_EQ(l->spotAngle, 45.0f);
  EXPECT_EQ(l->shadows, LightShadows::Soft);
  EXPECT_EQ(l->cookie, "Blinds");

  Component* probe = registry.Find("ReflectionProbe")->AddTo(*go);
  EXPECT_TRUE(registry.SetField(*probe, "boxProjection", "true"));
  EXPECT_TRUE(dynamic_cast<ReflectionProbe*>(probe)->boxProjection);

  Component* renderer = registry.Find("MeshRenderer")->AddTo(*go);
  EXPECT_TRUE(registry.SetField(*renderer, "shadowCastingMode", "3"));
  // Mode 3 reaches the renderer as ShadowsOnly, which makes it invisible although it is enabled.
  EXPECT_FALSE(dynamic_cast<Renderer*>(renderer)->isVisible());
}

}  // namespace
}  // namespace engine
