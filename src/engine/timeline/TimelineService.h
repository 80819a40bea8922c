#pragma once
// Advances every enabled director in the animation phase and keeps the
// timeline assets loaded from content/Timelines/ by name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

class PlayableDirector;

class TimelineService : public Service {
 public:
  void OnAnimate() override;
  std::shared_ptr<const TimelineAsset> LoadTimeline(const std::string& name);
  void Register(PlayableDirector* d);
  void Unregister(PlayableDirector* d);

 private:
  std::vector<PlayableDirector*> directors_;
  bool stepping_ = false;
  std::unordered_map<std::string, std::shared_ptr<const TimelineAsset>> assets_;
};

}  // namespace engine
