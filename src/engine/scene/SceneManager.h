#pragma once
// Scenes by name or build index from content/Scenes/, loaded alone (Single:
// every other scene goes, objects marked DontDestroyOnLoad stay) or next to
// the others (Additive), at once or over frames.
//
// An asynchronous load advances over frames: progress climbs to 0.9 while the
// scene loads and holds there while allowSceneActivation is false; the frame
// after, the scene's objects are built (every Awake and OnEnable runs), the
// sceneLoaded handlers run, and the operation completes (progress 1, isDone).
// Loads are served one after the other in request order. Start of the new
// objects comes after the sceneLoaded handlers, in the next frame step.
#include <functional>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/time/AsyncOperation.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
 public:
  using LoadedHandler = std::function<void(Scene*, LoadSceneMode)>;

  // Loads at once; the scene, or null with an error logged (unknown name,
  // index out of range, unreadable file).
  static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null with an error logged when the scene cannot be loaded.
  static AsyncOperation* LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation* LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects over the next frame and completes once they
  // are gone. Null with an error when the scene is not loaded or is the last one.
  static AsyncOperation* UnloadSceneAsync(std::string_view name);
  static AsyncOperation* UnloadSceneAsync(Scene* scene);

  // New objects are created in the active scene. Null before any load.
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  // Loaded scenes in load order (the keep-alive scene is not among them).
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static int sceneCountInBuildSettings();
  // Root objects only; the object and its children change scene.
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);

  // sceneLoaded: returns an id for RemoveSceneLoaded.
  static int AddSceneLoaded(LoadedHandler handler);
  static void RemoveSceneLoaded(int id);
};

}  // namespace engine
