#pragma once
// The animation state catalogues, on the content-manager object: the state
// lists of the game's path tables, and the generated catalogue data (state
// records and baked clip data) read from content/Animators/Catalogue/.
#include <string>
#include <vector>

#include "animation/AnimationStateCatalog.h"
#include "animation/ExtractedAnimationData.h"
#include "engine/objects/Component.h"

class Animation_Manager : public engine::Component {
 public:
  Animation_Manager();

  std::vector<std::string> idleStates;
  std::vector<std::string> talkToIdleStates;
  std::vector<std::string> waitStates;
  // The generated catalogue to read at wake-up (content/Animators/Catalogue/<name>.json).
  std::string catalogue;
  std::vector<AnimationStateCatalog> allAnimStates;
  ExtractedAnimationData extractedAnimData;

  void Awake() override;
  // Reads the catalogue file into allAnimStates and extractedAnimData; false
  // (logged) when it is missing or unreadable.
  bool LoadCatalogue(const std::string& path);
  // Checks that the generated catalogues are filled.
  void InitializeAnimationManager();
};
