#pragma once
// An object template ("prefab"): one object description read from content/
// (the format is in content/README.md), instantiated with engine::Instantiate.
#include <string>

#include "engine/core/Json.h"

namespace engine {

class Template {
 public:
  Template(std::string path, Json::Document description);

  // The resource path it was loaded from, e.g. "Prefabs/Managers/Player_Input_Reader".
  const std::string& path() const { return path_; }
  // The root object's name.
  const std::string& name() const { return name_; }
  const Json::Value& description() const { return description_.value(); }

 private:
  std::string path_;
  std::string name_;
  Json::Document description_;
};

}  // namespace engine
