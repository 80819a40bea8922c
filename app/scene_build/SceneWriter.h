#pragma once
// Small builders for scene files: objects with their components and children,
// written in the scene format's key order.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace SceneBuild {

using Json = nlohmann::ordered_json;

struct V3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

// A list of numbers, rounded to 0.1 mm so the text stays free of float noise.
Json Vec(const V3& v);

class Node {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}

  Node& Tag(std::string tag) { tag_ = std::move(tag); return *this; }
  Node& Layer(int layer) { layer_ = layer; return *this; }
  Node& Inactive() { active_ = false; return *this; }
  Node& At(V3 position) { position_ = position; hasPosition_ = true; return *this; }
  Node& Yaw(double degrees) { rotation_ = {0.0, degrees, 0.0}; hasRotation_ = degrees != 0.0; return *this; }
  Node& Rot(V3 euler) { rotation_ = euler; hasRotation_ = true; return *this; }
  Node& Scale(V3 scale) { scale_ = scale; hasScale_ = true; return *this; }
  Node& Comp(std::string type, Json fields = Json::object(), bool enabled = true);
  Node& Child(Node child) { children_.push_back(std::move(child)); return *this; }
  const std::string& name() const { return name_; }

  Json ToJson() const;

 private:
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  V3 position_, rotation_, scale_;
  bool hasPosition_ = false, hasRotation_ = false, hasScale_ = false;
  Json components_ = Json::array();
  std::vector<Node> children_;
};

// A child at a local position, tagged "Trigger" (where actors stand or sit).
Node Trigger(const std::string& name, V3 local, double yaw = 0.0);
// A plain marker child.
Node Marker(const std::string& name, V3 local, double yaw = 0.0);
// A box collider's fields.
Json Box(V3 size, V3 center = {}, bool trigger = false);

// The scene file's text: {"objects": [...]}, one-space indents, a final newline.
std::string SceneText(const std::vector<Node>& roots);
// A template file: one object description.
std::string TemplateText(const Node& root);
std::string JsonText(const Json& value);

}  // namespace SceneBuild
