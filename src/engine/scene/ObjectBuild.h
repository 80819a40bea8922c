#pragma once
// Builds game objects from their file description (scene and template files;
// the format is in content/README.md) and resolves references by path once
// everything is built. The caller opens the object world's batch around it,
// so Awake and OnEnable run only after every field and reference is set.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class ObjectBuild {
 public:
  // Levels of objects one file may nest, its roots being the first.
  static constexpr int kMaxDepth = 100;

  // `subject` starts every message, e.g. "SceneManager.LoadScene (Office)".
  ObjectBuild(std::string subject, Scene* scene);

  // One object and its children, under the parent (or at the root of the
  // scene). Null, with an error, when the description is not an object.
  GameObject* Build(const Json::Value& description, Transform* parent);
  // Sets every reference field read so far; errors name the missing paths.
  // False when some path led nowhere (those references are null).
  bool ResolveReferences();

  const std::vector<GameObject*>& roots() const { return roots_; }
  const std::string& subject() const { return subject_; }

  // For reference fields (see ComponentRegistry.h).
  bool Defer(const Json::Value& j, std::type_index targetType, std::function<bool(GameObject*)> assign);

 private:
  struct Pending {
    std::string path;
    std::string where;  // "object \"A/B\": Door.frame"
    std::type_index targetType;
    std::function<bool(GameObject*)> assign;
  };
  GameObject* FindByPath(std::string_view path) const;
  void Error(const std::string& detail) const;
  void Warning(const std::string& detail) const;

  std::string subject_;
  Scene* scene_ = nullptr;
  std::vector<GameObject*> roots_;
  std::unordered_map<std::string, std::vector<GameObject*>> rootsByName_;
  std::vector<Pending> pending_;
  std::string where_;  // the field being set, for messages
  int depth_ = 0;
};

// The file description of a live object and its children (registered
// component types only), as Build reads it. Used to clone objects.
void DescribeObject(const GameObject& object, Json::Value& out);

// "Root/Child/Leaf" of an object in its hierarchy.
std::string PathOf(const GameObject& object);

// A template or scene file as text to its JSON value; false with `error` set.
bool ParseJson(std::string_view text, Json::Value& out, std::string& error);

}  // namespace engine
