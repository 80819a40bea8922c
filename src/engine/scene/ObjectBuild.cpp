/*
 * Turns JSON descriptions into live game objects, and live objects back into descriptions. Build
 * creates an object, sets its pose, adds registered components, sets their fields and recurses
 * into the children, while path references are only queued through Defer. ResolveReferences then
 * looks up each queued path and hands the result to the field's setter. It has to follow the last
 * Build, since a path may name an object created later than the field pointing at it.
 * DescribeObject and PathOf go the other way, sharing describeRoot so that paths start at the
 * object being described.
 */
#include "engine/scene/ObjectBuild.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonMath.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Set while an object is described for cloning: references into its own
// hierarchy are written from its root, so they land on the clone's objects.
thread_local const GameObject* describeRoot = nullptr;

// The text "component" doubles as a marker: ResolveReferences compares against it to decide
// whether to ask the registry for the registered name, so both places must change together.
std::string TypeName(std::type_index type) {
  if (type == std::type_index(typeid(GameObject))) return "GameObject";
  if (type == std::type_index(typeid(Transform))) return "Transform";
  return "component";
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

ObjectBuild::ObjectBuild(std::string subject, Scene* scene) : subject_(std::move(subject)), scene_(scene) {}

void ObjectBuild::Error(const std::string& detail) const { Debug::LogError(subject_ + " ERROR: " + detail); }
void ObjectBuild::Warning(const std::string& detail) const { Debug::LogWarning(subject_ + " WARNING: " + detail); }

// Problems inside the description are logged and skipped, so a bad tag or component does not cost
// the whole object. Null comes back when there is no world, the entry is not a JSON object, or
// CreateObject gives none.
GameObject* ObjectBuild::Build(const Json::Value& d, Transform* parent) {
  ObjectWorld* world = ObjectWorld::Current();
  if (world == nullptr) {
    Error("no runtime is running");
    return nullptr;
  }
  if (!d.is_object()) {
    Error("an object entry must be an object, found " + Json::KindName(d));
    return nullptr;
  }
  std::string name = "GameObject";
  if (const Json::Value* n = Json::FindMember(d, "name"); n && !Json::ReadScalar(*n, name))
    Error("an object's \"name\" must be a text, found " + Json::KindName(*n));

  GameObject* object = world->CreateObject(name, scene_);
  if (object == nullptr) return nullptr;
  if (parent != nullptr) object->transform().SetParent(parent, false);
  // Paths start at the objects built at the top, under a parent or not.
  if (depth_ == 0) roots_.push_back(object);
  const std::string where = "object " + Quoted(PathOf(*object));

  // False covers both a missing key and a value of the wrong kind, and only the second logs.
  // Callers act on true alone, so the object keeps what it had in either case.
  auto read = [&](const char* key, auto& value) {
    const Json::Value* v = Json::FindMember(d, key);
    if (v == nullptr) return false;
    if (Json::Read(*v, value)) return true;
    const std::string expected = Json::ExpectedKind<std::remove_cvref_t<decltype(value)>>();
    Error(where + ": " + Quoted(key) + " must be " + expected + ", found " + Json::FoundText(*v, expected));
    return false;
  };

  // A key newly read by this method must be added here too, or files using it will be warned
  // about. An unlisted key such as "postion" is reported and otherwise ignored.
  static const char* const kKeys[] = {"name",  "tag",   "layer",      "active",  "position",
                                      "rotation", "scale", "components", "children"};
  for (const auto& [key, value] : Json::Members(d)) {
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (!known) Warning(where + ": unknown key " + Quoted(key));
  }

  std::string tag;
  if (read("tag", tag)) object->SetTag(tag);
  int layer = 0;
  if (read("layer", layer)) {
    if (layer < 0 || layer > 31) Error(where + ": \"layer\" must be from 0 to 31, found " + std::to_string(layer));
    else object->SetLayer(layer);
  }
  auto readVector = [&](const char* key, const char* expected, auto apply) {
    const Json::Value* v = Json::FindMember(d, key);
    if (v == nullptr) return;
    Vector3 value;
    if (JsonRead(*v, value)) apply(value);
    else Error(where + ": " + Quoted(key) + " must be " + expected);
  };
  Transform& pose = object->transform();
  readVector("position", "a list of 3 numbers", [&](const Vector3& p) { pose.SetLocalPosition(p); });
  readVector("rotation", "a list of 3 numbers (degrees)", [&](const Vector3& e) { pose.SetLocalRotation(Quaternion::Euler(e)); });
  readVector("scale", "a list of 3 numbers", [&](const Vector3& s) { pose.SetLocalScale(s); });

  if (const Json::Value* list = Json::FindMember(d, "components")) {
    if (!list->is_array()) Error(where + ": \"components\" must be a list, found " + Json::KindName(*list));
    // The conditional yields a temporary list, which the loop keeps alive until it ends. For a
    // value that is not a list it is empty, so the error above is followed by no rounds at all.
    for (const Json::Value& entry : list->is_array() ? *list : Json::Value::array()) {
      std::string typeName;
      const Json::Value* t = Json::FindMember(entry, "type");
      if (t == nullptr || !Json::ReadScalar(*t, typeName)) {
        Error(where + ": a component entry needs a \"type\" text");
        continue;
      }
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (type == nullptr) {
        Error(where + ": unknown component type " + Quoted(typeName));
        continue;
      }
      Component* component = type->AddTo(*object);
      if (component == nullptr) {
        Error(where + ": could not add " + typeName);
        continue;
      }
      for (const auto& [key, value] : Json::Members(entry))
        if (key != "type" && key != "fields" && key != "enabled")
          Warning(where + ": " + typeName + ": unknown key " + Quoted(key));
      bool enabled = true;
      if (const Json::Value* e = Json::FindMember(entry, "enabled")) {
        if (!Json::ReadScalar(*e, enabled)) Error(where + ": " + typeName + ": \"enabled\" must be a boolean");
      }
      if (const Json::Value* fields = Json::FindMember(entry, "fields")) {
        if (!fields->is_object()) Error(where + ": " + typeName + ": \"fields\" must be an object");
        for (const auto& [fieldName, value] : Json::Members(*fields)) {
          const ComponentField* field = type->FindField(fieldName);
          if (field == nullptr) {
            Warning(where + ": " + typeName + " has no field " + Quoted(fieldName));
            continue;
          }
          // Defer copies where_ into the queued entry, so it must name this field before set runs;
          // when the path is looked up, this loop is long over.
          where_ = where + ": " + typeName + "." + fieldName;
          if (!field->set(*component, *value, *this))
            Error(where_ + ": expected " + field->expected + ", found " + Json::FoundText(*value, field->expected));
        }
        where_.clear();
      }
      if (!enabled) component->SetEnabled(false);
    }
  }

  // A canvas element is placed by its rectangle, which would silently undo the position.
  if (const auto* rect = object->GetComponent<ui::RectTransform>();
      rect && rect->parent() && Json::FindMember(d, "position"))
    Warning(where + ": \"position\" does not place a canvas element; give its RectTransform an \"anchoredPosition\"");

  if (const Json::Value* children = Json::FindMember(d, "children")) {
    if (!children->is_array()) {
      Error(where + ": \"children\" must be a list, found " + Json::KindName(*children));
    } else if (depth_ + 1 >= kMaxDepth && !children->empty()) {
      // Each level is a call of its own; a runaway nesting would end the program.
      Error(where + ": \"children\" nest deeper than " + std::to_string(kMaxDepth) +
            " levels; the deeper objects are not built");
    } else {
      // Roots run at depth_ 0; at 99 the check above refuses further children, so 100 levels are
      // built. A depth_ above 0 also keeps children out of roots_. A child that fails gives null,
      // which is ignored, and its siblings still follow.
      for (const Json::Value& child : *children) {
        ++depth_;
        Build(child, &object->transform());
        --depth_;
      }
    }
  }

  bool active = true;
  if (read("active", active) && !active) object->SetActive(false);
  return object;
}

// False means the value is neither null nor text, which Build reports as the wrong kind. Null
// needs no lookup and is assigned at once. A queued setter may refer directly to the component's
// field, as the registry's reference fields do, so the component has to stay alive until
// ResolveReferences has run.
bool ObjectBuild::Defer(const Json::Value& j, std::type_index targetType, std::function<bool(GameObject*)> assign) {
  if (j.is_null()) {
    assign(nullptr);
    return true;
  }
  if (!j.is_string()) return false;
  pending_.push_back({j.get<std::string>(), where_, targetType, std::move(assign)});
  return true;
}

// Splits "/Hall/Door/Frame" into the root name "Hall" and the rest "Door/Frame"; the leading slash
// is optional. The search widens in three steps: this build's roots, the scene's roots, then every
// parentless object of the world.
GameObject* ObjectBuild::FindByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string first(path.substr(0, slash));
  const std::string rest = slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
  // A root with the right name but without the rest of the path gives null, so the search moves
  // on: with two roots named "Desk", "Desk/Lamp" finds the one that has a Lamp.
  auto tryRoot = [&](GameObject* root) -> GameObject* {
    if (root == nullptr || root->destroyPending() || root->name() != first) return nullptr;
    if (rest.empty()) return root;
    Transform* t = root->transform().Find(rest);
    return t ? &t->gameObject() : nullptr;
  };
  // This build's roots come first because a clone is built under its original's name; otherwise
  // the original could match and the copy would refer to it. Roots placed under a parent are also
  // covered here, while the last loop skips them.
  if (auto it = rootsByName_.find(first); it != rootsByName_.end())
    for (GameObject* root : it->second)
      if (GameObject* found = tryRoot(root)) return found;
  ObjectWorld* world = ObjectWorld::Current();
  if (world == nullptr) return nullptr;
  for (GameObject* root : world->RootObjectsInScene(scene_))
    if (GameObject* found = tryRoot(root)) return found;
  for (GameObject* object : world->objectsRaw())
    if (object && object->transform().parent() == nullptr)
      if (GameObject* found = tryRoot(object)) return found;
  return nullptr;
}

// Takes the whole queue, so a second call handles just what was deferred since. A bad path is
// logged and the remaining ones are still resolved.
bool ObjectBuild::ResolveReferences() {
  bool all = true;
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  rootsByName_.clear();
  for (GameObject* root : roots_) rootsByName_[root->name()].push_back(root);
  for (Pending& p : pending) {
    const std::string where = p.where.empty() ? std::string() : p.where + ": ";
    GameObject* target = FindByPath(p.path);
    if (target == nullptr) {
      Error(where + "no object at " + Quoted(p.path));
      p.assign(nullptr);
      all = false;
      continue;
    }
    // The object was found, so false here means it lacks the wanted type: a field for a component
    // registered as "Hinge" with the path "Hall/Door" logs that the object has no Hinge.
    if (!p.assign(target)) {
      const ComponentType* type = nullptr;
      std::string wanted = TypeName(p.targetType);
      if (wanted == "component") {
        type = ComponentRegistry::Instance().FindByType(p.targetType);
        wanted = type ? type->name() : "the wanted component";
      }
      Error(where + "object " + Quoted(p.path) + " has no " + wanted);
      all = false;
    }
  }
  return all;
}

// Walks up the parents, putting each name in front. While describeRoot is set, the walk ends on
// reaching it: in House/Lamp/Bulb, described from Lamp, Bulb gives "Lamp/Bulb". Otherwise it runs
// to the topmost parent.
std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    if (describeRoot != nullptr && &t->gameObject() == describeRoot) {
      path = t->gameObject().name() + "/" + path;
      break;
    }
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

namespace detail {

// An unset reference becomes JSON null, which Defer accepts without an error when the description
// is built again.
void WritePath(Json::Value& j, GameObject* target) {
  if (target == nullptr) {
    j = nullptr;
    return;
  }
  j = PathOf(*target);
}

bool DeferPath(ObjectBuild& build, const Json::Value& j, std::type_index targetType,
               std::function<bool(GameObject*)> assign) {
  return build.Defer(j, targetType, std::move(assign));
}

}  // namespace detail

void DescribeObject(const GameObject& object, Json::Value& out) {
  // Only the first call sets describeRoot and clears it at the end. The recursive calls for
  // children find it set and leave it, so paths in the whole tree share one starting object.
  const bool outermost = describeRoot == nullptr;
  if (outermost) describeRoot = &object;
  out = Json::Value::object();
  out["name"] = object.name();
  if (object.tag() != "Untagged") out["tag"] = object.tag();
  if (object.layer() != 0) out["layer"] = object.layer();
  // A canvas element's rectangle places it (its anchoredPosition goes with the
  // RectTransform); a root canvas keeps its position (a world canvas needs it).
  const auto* rect = object.GetComponent<ui::RectTransform>();
  if (!rect || (!rect->parent() && object.GetComponent<ui::Canvas>()))
    JsonWrite(out["position"], object.transform().localPosition());
  JsonWrite(out["rotation"], object.transform().localEulerAngles());
  JsonWrite(out["scale"], object.transform().localScale());
  Json::Value& components = out["components"] = Json::Value::array();
  for (const auto& c : object.components()) {
    // The transform travels as the pose keys above instead of as a component entry.
    if (c.get() == &object.transform() || !c->alive()) continue;
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(*c);
    const Component& component = *c;
    if (type == nullptr) {
      Debug::LogWarning("Instantiate (" + object.name() + ") WARNING: a component of an unregistered type (" +
                        typeid(component).name() + ") is not copied");
      continue;
    }
    Json::Value entry = Json::Value::object();
    entry["type"] = type->name();
    if (!c->enabled()) entry["enabled"] = false;
    Json::Value& fields = entry["fields"] = Json::Value::object();
    for (const ComponentField& f : type->fields()) f.get(*c, fields[f.name]);
    components.push_back(std::move(entry));
  }
  Json::Value& children = out["children"] = Json::Value::array();
  for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
    Json::Value child;
    DescribeObject(object.transform().GetChild(i)->gameObject(), child);
    children.push_back(std::move(child));
  }
  if (!object.activeSelf()) out["active"] = false;
  if (outermost) describeRoot = nullptr;
}

// The parser throws on malformed text, which becomes false and a message here. The assignment
// follows a successful parse, so on failure out keeps its old value.
bool ParseJson(std::string_view text, Json::Value& out, std::string& error) {
  try {
    out = Json::Value::parse(text);
    return true;
  } catch (const Json::Value::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace engine
