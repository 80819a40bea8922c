/*
 * Steps the registered directors once per animation phase and caches loaded timelines by name.
 * Registration and stepping share one pointer list, with a flag raised while that list is walked.
 */
#include "engine/timeline/TimelineService.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

void TimelineService::OnAnimate() {
  stepping_ = true;
  // The count is taken up front, so a director registered during the walk first advances on the
  // next call.
  const size_t n = directors_.size();
  for (size_t i = 0; i < n; ++i) {
    PlayableDirector* d = directors_[i];
    if (!d || d->timeUpdateMode == DirectorUpdateMode::Manual) continue;
    d->Advance(d->timeUpdateMode == DirectorUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime());
  }
  stepping_ = false;
  directors_.erase(std::remove(directors_.begin(), directors_.end(), nullptr), directors_.end());
}

std::shared_ptr<const TimelineAsset> TimelineService::LoadTimeline(const std::string& name) {
  auto it = assets_.find(name);
  if (it != assets_.end()) return it->second;
  const auto dir = Runtime::Current().config().contentDir;
  auto asset = TimelineAsset::LoadFromFile((dir / "Timelines" / (name + ".json")).string());
  // A failed load is not cached, so the next request tries again.
  if (asset) assets_[name] = asset;
  return asset;
}

void TimelineService::Register(PlayableDirector* d) {
  if (std::find(directors_.begin(), directors_.end(), d) == directors_.end()) directors_.push_back(d);
}

void TimelineService::Unregister(PlayableDirector* d) {
  auto it = std::find(directors_.begin(), directors_.end(), d);
  if (it == directors_.end()) return;
  // Erasing mid-walk would shift later entries under the loop's index; the null is swept
  // afterwards.
  if (stepping_)
    *it = nullptr;
  else
    directors_.erase(it);
}

}  // namespace engine
