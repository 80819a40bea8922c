/*
 * Looks a path up in the current runtime's cache and loads it on a miss, storing the result only
 * after a successful load.
 */
#include "engine/rendering/PostProcessingProfiles.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"

namespace engine {

std::shared_ptr<PostProcessingProfile> PostProcessingProfiles::Load(std::string_view path) {
  auto& profiles = Runtime::Current().GetService<PostProcessingProfiles>().profiles_;
  const std::string key(path);
  if (auto it = profiles.find(key); it != profiles.end()) return it->second;
  auto profile = std::make_shared<PostProcessingProfile>();
  if (!Resources::LoadRecord(path, *profile)) return nullptr;
  // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole key becomes the
  // name.
  if (profile->name.empty()) profile->name = key.substr(key.find_last_of('/') + 1);
  profiles.emplace(key, profile);
  return profile;
}

}  // namespace engine
