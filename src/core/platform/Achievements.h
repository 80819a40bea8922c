#pragma once
// The authored achievement list: one entry per trophy fact, with its
// identifiers on the back ends that have achievements.
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Kestrune {

class Achievements {
 public:
  struct Achievement {
    std::string TrophyName;  // the trophy fact's name: the key
    std::string GameCoreBackendId;
    std::string SteamBackendId;
    std::string iOSBackendId;
    int PlayStation4BackendId = 0;
  };

  std::vector<Achievement> AchievementList;
};

ENGINE_JSON_RECORD(Achievements::Achievement, TrophyName, GameCoreBackendId, SteamBackendId, iOSBackendId,
                   PlayStation4BackendId)
ENGINE_JSON_RECORD(Achievements, AchievementList)

}  // namespace Kestrune
