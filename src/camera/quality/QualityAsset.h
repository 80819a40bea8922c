#pragma once
// A quality asset named by its resource path (a JSON record below content/,
// such as "Quality/Lights/Kitchen_High"), read when the field holding it is
// read. A missing or broken file is logged and leaves the asset none, which
// the selectors treat as not authored.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"

namespace Kestrune {

template <class T>
struct QualityAsset {
  std::string path;
  std::shared_ptr<const T> asset;

  const T* get() const { return asset.get(); }
};

template <class T>
std::shared_ptr<const T> LoadQualityAsset(std::string_view path) {
  auto record = std::make_shared<T>();
  if (!engine::Resources::LoadRecord(path, *record)) return nullptr;
  return record;
}

template <class T>
bool JsonRead(const engine::Json::Value& j, QualityAsset<T>& out) {
  if (engine::Json::IsNull(j)) {
    out = {};
    return true;
  }
  std::string path;
  if (!engine::Json::ReadScalar(j, path)) return false;
  out.path = path;
  out.asset = path.empty() ? nullptr : LoadQualityAsset<T>(path);
  return true;
}

template <class T>
void JsonWrite(engine::Json::Value& j, const QualityAsset<T>& value) {
  engine::Json::WriteScalar(j, std::string_view(value.path));
}

}  // namespace Kestrune
