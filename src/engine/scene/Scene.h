#pragma once
// A loaded scene: its name, its index in the build list and its root objects.
// Owned by the scene manager; a pointer stays valid until the scene is
// unloaded and its objects are gone.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Position in Scenes/BuildSettings.json; -1 for the keep-alive scene.
  int buildIndex() const { return buildIndex_; }
  // "Scenes/<name>.json"; empty for the keep-alive scene.
  std::string path() const { return buildIndex_ < 0 ? std::string() : "Scenes/" + name_ + ".json"; }
  // True once its objects are built, false again once an unload starts.
  bool isLoaded() const { return isLoaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

 private:
  friend class SceneSystem;
  std::string name_;
  int buildIndex_ = -1;
  bool isLoaded_ = false;
};

}  // namespace engine
