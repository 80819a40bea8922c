/*
 * Loads templates from JSON files in the content folder and creates new objects from them or from
 * live objects. A loaded template goes into a cache held by the runtime's ResourceSystem, which
 * Load consults before reading a file. Asynchronous loads and unload requests are queued and
 * carried out in OnFrameBegin. The Instantiate overloads end in one Build helper, which runs
 * ObjectBuild over a description inside a world batch.
 */
#include "engine/scene/Resources.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/scene/ObjectBuild.h"

namespace engine {

// The name is read from description_, since the parameter has been moved from by then. Without a
// "name" it stays "GameObject", the same default ObjectBuild uses.
Template::Template(std::string path, Json::Document description)
    : path_(std::move(path)), name_("GameObject"), description_(std::move(description)) {
  if (const Json::Value* n = Json::FindMember(description_.value(), "name")) Json::ReadScalar(*n, name_);
}

// The cache and the pending requests of one runtime.
class ResourceSystem final : public Service {
 public:
  static ResourceSystem& Get() { return Runtime::Current().GetService<ResourceSystem>(); }

  // The cache key is the path text as given, so two spellings of one file are cached apart.
  // Failures are not cached: the next call reads the file again.
  std::shared_ptr<const Template> Load(std::string_view path, std::string_view operation) {
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const std::string subject = std::string(operation) + " (" + key + ") ERROR: ";
    std::optional<std::string> text = ReadAsset(path, subject);
    if (!text) return nullptr;
    Json::Document doc;
    std::string error;
    if (!ParseJson(*text, doc.value(), error)) {
      Debug::LogError(subject + key + ".json is not valid JSON: " + error);
      return nullptr;
    }
    if (!Json::IsObject(doc.value())) {
      Debug::LogError(subject + key + ".json must hold one object description, found " + Json::KindName(doc.value()));
      return nullptr;
    }
    auto asset = std::make_shared<const Template>(key, std::move(doc));
    cache_.emplace(key, asset);
    return asset;
  }

  static std::optional<std::string> ReadAsset(std::string_view path, const std::string& subject) {
    std::optional<std::filesystem::path> file = Resources::ContentFile(path);
    if (!file) {
      Debug::LogError(subject + "a resource path must stay inside the content folder");
      return std::nullopt;
    }
    std::string error;
    std::optional<std::string> text = Files::ReadText(*file, &error);
    if (!text) Debug::LogError(subject + "no resource at this path (" + error + ")");
    return text;
  }

  // Nothing is read until the next OnFrameBegin. The returned pointer stays valid as requests_
  // grows, because the vector moves the owning pointers and not the requests.
  ResourceRequest* LoadAsync(std::string_view path) {
    auto request = std::make_unique<ResourceRequest>();
    request->path_ = std::string(path);
    ResourceRequest* raw = request.get();
    requests_.push_back(std::move(request));
    pending_.push_back(raw);
    return raw;
  }

  AsyncOperation* UnloadUnused() {
    operations_.push_back(std::make_unique<AsyncOperation>());
    unloads_.push_back(operations_.back().get());
    return operations_.back().get();
  }

  // Both queues are moved out before they are worked through, so a request added while one
  // completes waits for the next call and does not disturb the loop. A failed load still
  // completes, with a null asset.
  void OnFrameBegin() override {
    std::vector<ResourceRequest*> pending = std::move(pending_);
    pending_.clear();
    for (ResourceRequest* r : pending) {
      r->asset_ = Load(r->path_, "Resources.LoadAsync");
      r->Complete();
    }
    std::vector<AsyncOperation*> unloads = std::move(unloads_);
    unloads_.clear();
    // A count of 1 means the cache alone holds the template; one that a caller still holds counts
    // at least 2 and stays. One sweep serves all the queued unload requests.
    if (!unloads.empty())
      std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
    for (AsyncOperation* op : unloads) op->Complete();
  }

 private:
  std::unordered_map<std::string, std::shared_ptr<const Template>> cache_;
  // Handed-out operations live as long as the runtime.
  std::vector<std::unique_ptr<ResourceRequest>> requests_;
  std::vector<std::unique_ptr<AsyncOperation>> operations_;
  std::vector<ResourceRequest*> pending_;
  std::vector<AsyncOperation*> unloads_;
};

namespace Resources {

// Gives no path for an empty or rooted one, or one with a ".." part, such as "../Desk". The
// extension is added only if absent: with ".json", both "Props/Desk" and "Props/Desk.json" end as
// Props/Desk.json. Rooted paths must be refused before the final join, where an absolute right
// side would replace contentDir.
std::optional<std::filesystem::path> ContentFile(std::string_view path, std::string_view extension) {
  std::filesystem::path relative{std::string(path)};
  if (path.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::string file(path);
  if (file.size() < extension.size() || file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
    file += extension;
  return Runtime::Current().config().contentDir / file;
}

std::shared_ptr<const Template> Load(std::string_view path) { return ResourceSystem::Get().Load(path, "Resources.Load"); }

ResourceRequest* LoadAsync(std::string_view path) { return ResourceSystem::Get().LoadAsync(path); }

std::optional<std::string> LoadJsonText(std::string_view path) {
  return ResourceSystem::ReadAsset(path, "Resources.LoadJsonText (" + std::string(path) + ") ERROR: ");
}

AsyncOperation* UnloadUnusedAssets() { return ResourceSystem::Get().UnloadUnused(); }

}  // namespace Resources

namespace {

GameObject* Build(const Json::Value& description, const std::string& name, Transform* parent) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (runtime == nullptr) {
    Debug::LogError("Instantiate (" + name + ") ERROR: no runtime is running");
    return nullptr;
  }
  ObjectWorld& world = runtime->objects();
  Scene* scene = parent ? parent->gameObject().scene() : world.activeScene();
  // There is no return between here and EndBatch, so the batch is closed even when Build gives
  // null. Unresolved references do not cancel the copy; they are logged and left null.
  world.BeginBatch();
  ObjectBuild build("Instantiate (" + name + ")", scene);
  GameObject* root = build.Build(description, parent);
  build.ResolveReferences();
  // Renamed only after the references are resolved, because their paths begin with the
  // description's own root name: "Lamp/Bulb" would no longer match a root called "Lamp(Clone)".
  if (root != nullptr) root->SetName(name + "(Clone)");
  world.EndBatch();
  return root;
}

}  // namespace

GameObject* Instantiate(const Template& original, Transform* parent) {
  return Build(original.description(), original.name(), parent);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate (null) ERROR: the template is null");
    return nullptr;
  }
  return Instantiate(*original, parent);
}

// The copy goes through a JSON description, so it carries only what DescribeObject writes:
// registered components and their registered fields, not other member state.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (original == nullptr || !original->alive()) {
    Debug::LogError("Instantiate (null) ERROR: the object to copy is null");
    return nullptr;
  }
  Json::Document description;
  DescribeObject(*original, description.value());
  return Build(description.value(), original->name(), parent);
}

}  // namespace engine
