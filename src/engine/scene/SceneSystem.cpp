#include "engine/scene/SceneSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ObjectBuild.h"

namespace engine {
namespace {

// Frames an asynchronous load spends loading before it is ready (0.9).
constexpr int kLoadFrames = 3;

std::filesystem::path ContentDir() { return Runtime::Current().config().contentDir; }

bool SafeSceneName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name != "." && name != "..";
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  ObjectWorld* world = ObjectWorld::Current();
  if (world == nullptr) return {};
  std::vector<GameObject*> roots = world->RootObjectsInScene(this);
  std::erase_if(roots, [](GameObject* o) { return o == nullptr || o->destroyPending(); });
  return roots;
}

SceneSystem::SceneSystem() : keepAlive_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  keepAlive_->isLoaded_ = true;
}

SceneSystem::~SceneSystem() {
  if (ObjectWorld* world = ObjectWorld::Current()) {
    if (world->activeScene() == active_) world->SetActiveScene(nullptr);
  }
}

SceneSystem& SceneSystem::Get() { return Runtime::Current().GetService<SceneSystem>(); }

const std::vector<std::string>& SceneSystem::BuildList() {
  if (buildListRead_) return buildList_;
  buildListRead_ = true;
  const std::filesystem::path file = ContentDir() / "Scenes" / "BuildSettings.json";
  std::string error;
  std::optional<std::string> text = Files::ReadText(file, &error);
  if (!text) {
    Debug::LogError("SceneManager (BuildSettings) ERROR: cannot read " + file.string() + ": " + error);
    return buildList_;
  }
  Json::Document doc;
  if (!ParseJson(*text, doc.value(), error)) {
    Debug::LogError("SceneManager (BuildSettings) ERROR: Scenes/BuildSettings.json is not valid JSON: " + error);
    return buildList_;
  }
  const Json::Value* scenes = Json::FindMember(doc.value(), "scenes");
  if (scenes == nullptr || !Json::Read(*scenes, buildList_)) {
    Debug::LogError("SceneManager (BuildSettings) ERROR: Scenes/BuildSettings.json must hold a \"scenes\" list of names");
    buildList_.clear();
  }
  return buildList_;
}

int SceneSystem::buildListSize() { return static_cast<int>(BuildList().size()); }

bool SceneSystem::Prepare(std::string_view name, int buildIndex, std::string_view operation, LoadRequest& request) {
  const std::vector<std::string>& list = BuildList();
  const std::string subject = std::string(operation) + " (" +
                              (name.empty() ? std::to_string(buildIndex) : std::string(name)) + ") ERROR: ";
  if (name.empty()) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
      Debug::LogError(subject + "no scene at this build index (the build list has " + std::to_string(list.size()) +
                      ")");
      return false;
    }
    request.name = list[static_cast<std::size_t>(buildIndex)];
    request.buildIndex = buildIndex;
  } else {
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) {
      Debug::LogError(subject + "the scene is not in the build list (Scenes/BuildSettings.json)");
      return false;
    }
    request.name = std::string(name);
    request.buildIndex = static_cast<int>(it - list.begin());
  }
  if (!SafeSceneName(request.name)) {
    Debug::LogError(subject + "a scene name cannot be a path");
    return false;
  }
  const std::string relative = "Scenes/" + request.name + ".json";
  std::string error;
  std::optional<std::string> text = Files::ReadText(ContentDir() / relative, &error);
  if (!text) {
    Debug::LogError(subject + "cannot read " + relative + ": " + error);
    return false;
  }
  Json::Value& file = request.file.value();
  if (!ParseJson(*text, file, error)) {
    Debug::LogError(subject + relative + " is not valid JSON: " + error);
    return false;
  }
  const Json::Value* objects = Json::FindMember(file, "objects");
  if (objects == nullptr || !objects->is_array()) {
    Debug::LogError(subject + relative + " must hold an object with an \"objects\" list");
    return false;
  }
  return true;
}

void SceneSystem::Retire(Scene* scene) {
  scene->isLoaded_ = false;
  for (UnloadRequest& u : unloads_)
    if (u.scene == scene) u.objectsDestroyed = true;
  if (ObjectWorld* world = ObjectWorld::Current()) {
    for (GameObject* root : world->RootObjectsInScene(scene)) {
      if (root == nullptr || root->destroyPending()) continue;
      if (root->dontDestroyOnLoad()) root->SetScene(keepAlive_.get());
      else Destroy(root);
    }
  }
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
  if (it != loaded_.end()) {
    retired_.push_back(std::move(*it));
    loaded_.erase(it);
  }
  if (active_ == scene) SetActive(loaded_.empty() ? nullptr : loaded_.front().get());
}

namespace {

// A scene's "navMesh": {"agentRadius": r, "cellSize": c, "floors": [[xMin, zMin, xMax, zMax], ...]}:
// flat walkable floors at height 0, baked as the level's navigation mesh.
void BakeSceneNavMesh(const Json::Value& description, const std::string& sceneName) {
  NavMeshBuildSettings settings;
  double value = 0.0;
  if (const Json::Value* radius = Json::FindMember(description, "agentRadius"); radius && Json::ReadScalar(*radius, value))
    settings.agentRadius = static_cast<float>(value);
  if (const Json::Value* cell = Json::FindMember(description, "cellSize"); cell && Json::ReadScalar(*cell, value))
    settings.cellSize = static_cast<float>(value);
  std::vector<NavMeshBuildSource> sources;
  const Json::Value* floors = Json::FindMember(description, "floors");
  for (std::size_t i = 0; floors && Json::IsArray(*floors) && i < Json::ArraySize(*floors); ++i) {
    std::vector<float> rect;
    if (!Json::Read(Json::ArrayAt(*floors, i), rect) || rect.size() != 4) {
      Debug::LogError("SceneManager.LoadScene (" + sceneName + "): navMesh floor " + std::to_string(i) +
                      " is not [xMin, zMin, xMax, zMax]");
      continue;
    }
    NavMeshBuildSource floor;
    floor.vertices = {{rect[0], 0.0f, rect[1]}, {rect[2], 0.0f, rect[1]}, {rect[2], 0.0f, rect[3]}, {rect[0], 0.0f, rect[3]}};
    floor.triangles = {0, 2, 1, 0, 3, 2};
    sources.push_back(std::move(floor));
  }
  if (!NavMesh::Bake(settings, sources))
    Debug::LogError("SceneManager.LoadScene (" + sceneName + "): its navMesh has no walkable floor");
}

}  // namespace

Scene* SceneSystem::Activate(LoadRequest& request) {
  ObjectWorld& world = Runtime::Current().objects();
  if (request.mode == LoadSceneMode::Single) {
    while (!loaded_.empty()) Retire(loaded_.back().get());
    // Objects made before any scene was loaded belong to no scene; they go too.
    for (GameObject* root : world.RootObjectsInScene(nullptr)) {
      if (root == nullptr || root->destroyPending()) continue;
      if (root->dontDestroyOnLoad()) root->SetScene(keepAlive_.get());
      else Destroy(root);
    }
  }
  loaded_.push_back(std::make_unique<Scene>(request.name, request.buildIndex));
  Scene* scene = loaded_.back().get();
  if (request.mode == LoadSceneMode::Single || active_ == nullptr) SetActive(scene);

  world.BeginBatch();
  ObjectBuild build("SceneManager.LoadScene (" + request.name + ")", scene);
  for (const Json::Value& entry : request.file.value()["objects"]) build.Build(entry, nullptr);
  build.ResolveReferences();
  // The level's walkable floor is there before its objects wake and check their pivots.
  if (const Json::Value* navMesh = Json::FindMember(request.file.value(), "navMesh")) BakeSceneNavMesh(*navMesh, request.name);
  scene->isLoaded_ = true;
  world.EndBatch();
  request.file = Json::Document();

  Debug::Log("SceneManager: loaded scene \"" + scene->name() + "\" (" +
             (request.mode == LoadSceneMode::Single ? "Single" : "Additive") + ")");
  auto handlers = handlers_;
  for (auto& [id, handler] : handlers)
    if (handler) handler(scene, request.mode);
  return scene;
}

Scene* SceneSystem::Load(std::string_view name, int buildIndex, LoadSceneMode mode) {
  LoadRequest request;
  if (!Prepare(name, buildIndex, "SceneManager.LoadScene", request)) return nullptr;
  request.mode = mode;
  return Activate(request);
}

AsyncOperation* SceneSystem::NewOperation() {
  operations_.push_back(std::make_unique<AsyncOperation>());
  return operations_.back().get();
}

AsyncOperation* SceneSystem::LoadAsync(std::string_view name, int buildIndex, LoadSceneMode mode) {
  LoadRequest request;
  if (!Prepare(name, buildIndex, "SceneManager.LoadSceneAsync", request)) return nullptr;
  request.mode = mode;
  request.op = NewOperation();
  loads_.push_back(std::move(request));
  return loads_.back().op;
}

AsyncOperation* SceneSystem::Unload(Scene* scene, std::string_view subject) {
  const std::string prefix = "SceneManager.UnloadSceneAsync (" + std::string(subject) + ") ERROR: ";
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
  if (scene == nullptr || it == loaded_.end()) {
    Debug::LogError(prefix + "the scene is not loaded");
    return nullptr;
  }
  for (const UnloadRequest& u : unloads_)
    if (u.scene == scene) return u.op;
  const auto pending = std::count_if(unloads_.begin(), unloads_.end(), [](const UnloadRequest& u) { return !u.objectsDestroyed; });
  if (loaded_.size() <= static_cast<std::size_t>(pending) + 1) {
    Debug::LogError(prefix + "the last loaded scene cannot be unloaded");
    return nullptr;
  }
  AsyncOperation* op = NewOperation();
  unloads_.push_back({op, scene, false});
  return op;
}

void SceneSystem::OnFrameBegin() {
  ObjectWorld& world = Runtime::Current().objects();
  std::erase_if(retired_, [&](const std::unique_ptr<Scene>& s) { return world.ObjectsInScene(s.get()).empty(); });

  // Unloads: objects are destroyed this frame (they go at its end); the
  // operation completes the frame after.
  for (std::size_t i = 0; i < unloads_.size();) {
    UnloadRequest& u = unloads_[i];
    if (!u.objectsDestroyed) {
      u.op->SetProgress(0.5f);
      Retire(u.scene);
      ++i;
    } else {
      AsyncOperation* op = u.op;
      unloads_.erase(unloads_.begin() + static_cast<std::ptrdiff_t>(i));
      op->Complete();
    }
  }

  if (loads_.empty()) return;
  LoadRequest& front = loads_.front();
  if (front.frames < kLoadFrames) {
    ++front.frames;
    front.op->SetProgress(0.9f * static_cast<float>(front.frames) / kLoadFrames);
    return;
  }
  if (!front.op->allowSceneActivation) return;
  LoadRequest request = std::move(front);
  loads_.pop_front();
  Activate(request);
  request.op->Complete();
}

bool SceneSystem::SetActive(Scene* scene) {
  if (scene != nullptr &&
      std::none_of(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; })) {
    Debug::LogError("SceneManager.SetActiveScene (" + scene->name() + ") ERROR: the scene is not loaded");
    return false;
  }
  active_ = scene;
  Runtime::Current().objects().SetActiveScene(scene);
  return true;
}

Scene* SceneSystem::FindByName(std::string_view name) const {
  for (const auto& s : loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneSystem::FindByBuildIndex(int buildIndex) const {
  for (const auto& s : loaded_)
    if (s->buildIndex() == buildIndex) return s.get();
  return nullptr;
}

void SceneSystem::MoveToScene(GameObject* object, Scene* scene) {
  if (object == nullptr || scene == nullptr) {
    Debug::LogError("SceneManager.MoveGameObjectToScene ERROR: the object or the scene is null");
    return;
  }
  const bool listed = std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
  if (!listed || !scene->isLoaded()) {
    Debug::LogError("SceneManager.MoveGameObjectToScene (" + object->name() + ") ERROR: scene \"" + scene->name() +
                    "\" is not loaded");
    return;
  }
  if (object->transform().parent() != nullptr) {
    Debug::LogError("SceneManager.MoveGameObjectToScene (" + object->name() + ") ERROR: only root objects can move");
    return;
  }
  object->SetScene(scene);
}

int SceneSystem::AddLoadedHandler(SceneManager::LoadedHandler handler) {
  handlers_.emplace_back(nextHandlerId_, std::move(handler));
  return nextHandlerId_++;
}

void SceneSystem::RemoveLoadedHandler(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
