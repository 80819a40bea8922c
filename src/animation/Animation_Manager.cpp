/*
 * Turns the state path tables into hashes and loads the generated state records and clip data that
 * go with them. Awake runs both halves: DefineAnimationStates needs no file, so the hashes exist
 * even when no catalogue is set or its file fails to load. LoadCatalogue then supplies the records
 * that the two hash lookups search. Named states are reached through one table of names and member
 * pointers, which serves both filling and lookup by name.
 */
#include "animation/Animation_Manager.h"

#include <span>

#include "animation/AnimationStatePaths.h"
#include "core/Utilities.h"
#include "engine/animation/AnimationHash.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"

namespace {

// The generated file: the state records and the baked clip data.
struct AnimationCatalogueFile {
  // The member names double as the JSON keys of the generated file, so renaming one changes the
  // file format.
  std::vector<AnimationStateCatalog> allAnimStates;
  ExtractedAnimationData extractedAnimData;
};
ENGINE_JSON_RECORD(AnimationCatalogueFile, allAnimStates, extractedAnimData)

struct NamedField {
  std::string_view name;
  int32_t Animation_Manager::*member;
};
// Expanded from the same macro list that declares the header's fields, so a state added there gets
// its row here without a second edit.
constexpr NamedField kNamedFields[] = {
#define ANIMATION_NAMED_STATE_ENTRY(field) {#field, &Animation_Manager::field},
    ANIMATION_NAMED_STATES(ANIMATION_NAMED_STATE_ENTRY)
#undef ANIMATION_NAMED_STATE_ENTRY
};

void Fill(AnimStateHashList& list, std::span<const std::string_view> paths) {
  // Clearing first lets DefineAnimationStates run again without doubling the entries.
  list.Clear();
  for (std::string_view path : paths) list.Add(engine::AnimatorHash(path));
}

}  // namespace

void Animation_Manager::Awake() {
  DefineAnimationStates();
  if (catalogue.empty()) return;
  // The content folder comes from the runtime's configuration; without a running runtime the
  // records stay empty and nothing is logged.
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
  // Reached only after a successful parse, so a failed load keeps the earlier records. Moving the
  // clip data also replaces its private name index with an unbuilt one, which is then rebuilt from
  // the new records on first use.
  allAnimStates = std::move(file.allAnimStates);
  extractedAnimData = std::move(file.extractedAnimData);
  return true;
}

void Animation_Manager::InitializeAnimationManager() {
  // Useful only after Awake. The records are also empty when no catalogue name was set, so that
  // case logs this error too.
  if (allAnimStates.empty() || allIdleStates.empty() || allTalkToIdleStates.empty() ||
      allWeigthedIdleStates.empty() || allMirroredStates.empty() || allWaitStates.empty() ||
      allTransitionWithObjectToIdleStates.empty())
    Utilities::LogError("InitializeAnimationManager() ERROR: Some lists have not been generated and are empty!");
}

void Animation_Manager::DefineAnimationStates() {
  Fill(allIdleStates, AnimationStatePaths::IdleStates());
  Fill(allMirroredStates, AnimationStatePaths::MirroredStates());
  Fill(allTalkToIdleStates, AnimationStatePaths::TalkToIdleStates());
  Fill(allWaitStates, AnimationStatePaths::WaitStates());
  Fill(allWeigthedIdleStates, AnimationStatePaths::WeightedIdleStates());
  Fill(allTransitionWithObjectToIdleStates, AnimationStatePaths::TransitionWithObjectToIdleStates());
  for (const NamedField& f : kNamedFields)
    this->*f.member = engine::AnimatorHash(AnimationStatePaths::NamedStatePath(f.name));
}

std::string Animation_Manager::GetAnimStateNameFromHash(int32_t hash) const {
  for (const AnimationStateCatalog& record : allAnimStates)
    if (record.hash == hash) return record.name;
  // An unknown hash stays readable in logs: -42 comes back as the text "-42".
  return std::to_string(hash);
}

// The pointer leads into allAnimStates, so a later LoadCatalogue invalidates it; callers should
// not keep it across a reload.
const AnimationStateCatalog* Animation_Manager::GetAnimStateCatalogFromHash(int32_t hash) const {
  for (const AnimationStateCatalog& record : allAnimStates)
    if (record.hash == hash) return &record;
  Utilities::LogWarning("GetAnimStateTargetStartTime(" + std::to_string(hash) + ") State was NOT found in the library!");
  return nullptr;
}

int32_t Animation_Manager::NamedStateHash(std::string_view field) const {
  for (const NamedField& f : kNamedFields)
    if (f.name == field) return this->*f.member;
  // A named field also holds 0 until DefineAnimationStates has run, so 0 does not by itself prove
  // that the name is unknown.
  return 0;
}
