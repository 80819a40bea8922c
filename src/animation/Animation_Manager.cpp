#include "animation/Animation_Manager.h"

#include "animation/AnimationStatePaths.h"
#include "core/Utilities.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"

namespace {

std::vector<std::string> Texts(std::span<const std::string_view> paths) { return {paths.begin(), paths.end()}; }

// The generated file: the state records and the baked clip data.
struct AnimationCatalogueFile {
  std::vector<AnimationStateCatalog> allAnimStates;
  ExtractedAnimationData extractedAnimData;
};
ENGINE_JSON_RECORD(AnimationCatalogueFile, allAnimStates, extractedAnimData)

}  // namespace

Animation_Manager::Animation_Manager()
    : idleStates(Texts(AnimationStatePaths::IdleStates())),
      talkToIdleStates(Texts(AnimationStatePaths::TalkToIdleStates())),
      waitStates(Texts(AnimationStatePaths::WaitStates())) {}

void Animation_Manager::Awake() {
  if (catalogue.empty()) return;
  const engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  LoadCatalogue((runtime->config().contentDir / "Animators" / "Catalogue" / (catalogue + ".json")).string());
}

bool Animation_Manager::LoadCatalogue(const std::string& path) {
  std::string error;
  const auto text = engine::Files::ReadText(path, &error);
  if (!text) {
    Utilities::LogError("LoadCatalogue(" + path + ") ERROR: " + error);
    return false;
  }
  AnimationCatalogueFile file;
  if (!engine::Json::FromText(*text, file, "AnimationCatalogue")) {
    Utilities::LogError("LoadCatalogue(" + path + ") ERROR: the catalogue could not be read!");
    return false;
  }
  allAnimStates = std::move(file.allAnimStates);
  extractedAnimData = std::move(file.extractedAnimData);
  return true;
}

void Animation_Manager::InitializeAnimationManager() {
  if (idleStates.empty() || talkToIdleStates.empty() || waitStates.empty() || allAnimStates.empty())
    Utilities::LogError("InitializeAnimationManager() ERROR: Some lists have not been generated and are empty!");
}
