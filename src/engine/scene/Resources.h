#pragma once
// Authored assets by path below the content folder: object templates
// ("Prefabs/Managers/Player_Input_Reader" is content/Prefabs/Managers/
// Player_Input_Reader.json), loaded at once or over a frame, and JSON assets
// of any other folder as text or straight into a record.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "engine/time/AsyncOperation.h"

namespace engine {

class GameObject;
class Transform;

// An asynchronous template load; asset() is set once isDone (null on failure).
class ResourceRequest : public AsyncOperation {
 public:
  const std::shared_ptr<const Template>& asset() const { return asset_; }

 private:
  friend class ResourceSystem;
  std::string path_;
  std::shared_ptr<const Template> asset_;
};

namespace Resources {

// The template at the path (kept in a cache); null, with an error logged, when
// the file is missing or is not an object description.
std::shared_ptr<const Template> Load(std::string_view path);
// Completes on the next frame.
ResourceRequest* LoadAsync(std::string_view path);
// The text of content/<path>.json (path given without ".json"); nullopt with an error logged.
std::optional<std::string> LoadJsonText(std::string_view path);
// A JSON asset read into a record (see engine/core/Json.h); false with an error logged.
template <class R> bool LoadRecord(std::string_view path, R& record) {
  std::optional<std::string> text = LoadJsonText(path);
  return text && Json::FromText(*text, record, path);
}
// Drops cached templates nobody holds; completes on the next frame.
AsyncOperation* UnloadUnusedAssets();
// content/<path><extension>; nullopt for a path that is absolute or leaves the content folder.
std::optional<std::filesystem::path> ContentFile(std::string_view path, std::string_view extension = ".json");

}  // namespace Resources

// A new object built from the template (or a copy of a live object, with the
// fields of its registered components), named "<name>(Clone)", under the
// parent (keeping its local pose) or at the root of the active scene. Every
// Awake and OnEnable of the new objects runs before this returns; their Start
// comes with the next frame.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

}  // namespace engine
