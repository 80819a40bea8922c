// Scene and template files: objects, components and their fields, and the
// references between them, built into a scene and removed again.
#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/scene/ObjectBuild.h"
#include "engine/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  engine::Json::Document document;
  std::string error;
  if (!engine::ParseJson(fuzz::Text(data, size), document.value(), error)) return 0;
  const engine::Json::Value& value = document.value();
  engine::ObjectBuild build("SceneManager.LoadScene (Fuzz)", engine::SceneManager::GetActiveScene());
  // A scene file lists its objects; a template is one object.
  if (const engine::Json::Value* objects = engine::Json::FindMember(value, "objects"); objects && engine::Json::IsArray(*objects)) {
    for (std::size_t i = 0; i < engine::Json::ArraySize(*objects); ++i) build.Build(engine::Json::ArrayAt(*objects, i), nullptr);
  } else {
    build.Build(value, nullptr);
  }
  build.ResolveReferences();
  for (engine::GameObject* root : build.roots()) engine::DestroyImmediate(root);
  return 0;
}
