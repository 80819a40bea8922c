/*
 * Turns trees of nodes into JSON text. Builder calls collect values in a node, ToJson walks the
 * tree from parent to children, and SceneText or TemplateText wraps the result. Keys appear in the
 * order they are inserted, so the order of the assignments is the file's key order.
 */
#include "SceneWriter.h"

#include <cmath>

namespace SceneBuild {

namespace {
// For example, -0.00003 rounds to negative zero, which equals 0.0 and is returned as plain 0.0.
double Round(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;  // no "-0"
}
}  // namespace

Json Vec(const V3& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

Node& Node::Comp(std::string type, Json fields, bool enabled) {
  Json c = Json::object();
  c["type"] = std::move(type);
  if (!enabled) c["enabled"] = false;
  if (!fields.empty()) c["fields"] = std::move(fields);
  components_.push_back(std::move(c));
  return *this;
}

// Values at their defaults are left out: no layer key means layer 0, and no active key means
// active.
Json Node::ToJson() const {
  Json j = Json::object();
  j["name"] = name_;
  if (!tag_.empty()) j["tag"] = tag_;
  if (layer_ != 0) j["layer"] = layer_;
  if (!active_) j["active"] = false;
  if (hasPosition_) j["position"] = Vec(position_);
  if (hasRotation_) j["rotation"] = Vec(rotation_);
  if (hasScale_) j["scale"] = Vec(scale_);
  if (!components_.empty()) j["components"] = components_;
  if (!children_.empty()) {
    Json children = Json::array();
    for (const Node& c : children_) children.push_back(c.ToJson());
    j["children"] = std::move(children);
  }
  return j;
}

Node Trigger(const std::string& name, V3 local, double yaw) { return Marker(name, local, yaw).Tag("Trigger"); }

Node Marker(const std::string& name, V3 local, double yaw) {
  Node n(name);
  n.At(local);
  if (yaw != 0.0) n.Yaw(yaw);
  return n;
}

Json Box(V3 size, V3 center, bool trigger) {
  Json f = Json::object();
  // A centre at the origin is omitted.
  if (center.x != 0.0 || center.y != 0.0 || center.z != 0.0) f["center"] = Vec(center);
  f["size"] = Vec(size);
  if (trigger) f["isTrigger"] = true;
  return f;
}

std::string JsonText(const Json& value) { return value.dump(1) + "\n"; }

std::string SceneText(const std::vector<Node>& roots) {
  Json objects = Json::array();
  for (const Node& r : roots) objects.push_back(r.ToJson());
  Json scene = Json::object();
  scene["objects"] = std::move(objects);
  return JsonText(scene);
}

std::string TemplateText(const Node& root) { return JsonText(root.ToJson()); }

}  // namespace SceneBuild
