#include "engine/scene/SceneManager.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return SceneSystem::Get().Load(name.empty() ? std::string_view("(no name)") : name, -1, mode);
}
Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { return SceneSystem::Get().Load({}, buildIndex, mode); }
AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return SceneSystem::Get().LoadAsync(name.empty() ? std::string_view("(no name)") : name, -1, mode);
}
AsyncOperation* SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return SceneSystem::Get().LoadAsync({}, buildIndex, mode);
}
AsyncOperation* SceneManager::UnloadSceneAsync(std::string_view name) {
  SceneSystem& system = SceneSystem::Get();
  return system.Unload(system.FindByName(name), name);
}
AsyncOperation* SceneManager::UnloadSceneAsync(Scene* scene) {
  return SceneSystem::Get().Unload(scene, scene ? scene->name() : std::string("null"));
}
Scene* SceneManager::GetActiveScene() { return SceneSystem::Get().active(); }
bool SceneManager::SetActiveScene(Scene* scene) { return SceneSystem::Get().SetActive(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return SceneSystem::Get().FindByName(name); }
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) { return SceneSystem::Get().FindByBuildIndex(buildIndex); }
int SceneManager::sceneCount() { return static_cast<int>(SceneSystem::Get().loaded().size()); }
Scene* SceneManager::GetSceneAt(int index) {
  const auto& loaded = SceneSystem::Get().loaded();
  if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
  return loaded[static_cast<std::size_t>(index)].get();
}
int SceneManager::sceneCountInBuildSettings() { return SceneSystem::Get().buildListSize(); }
void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  SceneSystem::Get().MoveToScene(object, scene);
}
int SceneManager::AddSceneLoaded(LoadedHandler handler) {
  return SceneSystem::Get().AddLoadedHandler(std::move(handler));
}
void SceneManager::RemoveSceneLoaded(int id) {
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (SceneSystem* system = rt->FindService<SceneSystem>()) system->RemoveLoadedHandler(id);
}

}  // namespace engine
