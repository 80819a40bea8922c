#pragma once
// The scene manager's state for one runtime (a service, so it goes with the
// runtime): the build list, the loaded scenes, the queue of asynchronous loads
// and unloads, and the sceneLoaded handlers. Reached through SceneManager.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class SceneSystem final : public Service {
 public:
  SceneSystem();
  ~SceneSystem() override;

  // The running runtime's instance (created on first use).
  static SceneSystem& Get();

  Scene* Load(std::string_view name, int buildIndex, LoadSceneMode mode);
  AsyncOperation* LoadAsync(std::string_view name, int buildIndex, LoadSceneMode mode);
  AsyncOperation* Unload(Scene* scene, std::string_view subject);

  Scene* active() const { return active_; }
  bool SetActive(Scene* scene);
  Scene* FindByName(std::string_view name) const;
  Scene* FindByBuildIndex(int buildIndex) const;
  const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
  int buildListSize();
  void MoveToScene(GameObject* object, Scene* scene);

  int AddLoadedHandler(SceneManager::LoadedHandler handler);
  void RemoveLoadedHandler(int id);

  void OnFrameBegin() override;

 private:
  struct LoadRequest {
    AsyncOperation* op = nullptr;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    Json::Document file;
    int frames = 0;
  };
  struct UnloadRequest {
    AsyncOperation* op = nullptr;
    Scene* scene = nullptr;
    bool objectsDestroyed = false;
  };

  const std::vector<std::string>& BuildList();
  // Finds the scene by name or index and reads its file; false with an error logged.
  bool Prepare(std::string_view name, int buildIndex, std::string_view operation, LoadRequest& request);
  Scene* Activate(LoadRequest& request);
  // Moves keep-alive roots out, destroys the rest, and retires the scene.
  void Retire(Scene* scene);
  AsyncOperation* NewOperation();

  bool buildListRead_ = false;
  std::vector<std::string> buildList_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<std::unique_ptr<Scene>> retired_;  // freed once their objects are gone
  std::unique_ptr<Scene> keepAlive_;
  Scene* active_ = nullptr;
  std::deque<LoadRequest> loads_;
  std::vector<UnloadRequest> unloads_;
  // Handed-out operations live as long as the runtime, so a pointer held by
  // game code never dangles.
  std::vector<std::unique_ptr<AsyncOperation>> operations_;
  std::vector<std::pair<int, SceneManager::LoadedHandler>> handlers_;
  int nextHandlerId_ = 1;
};

}  // namespace engine
