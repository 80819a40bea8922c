#pragma once
// A named boolean fact an actor can learn, and the kinds of fact. The save game
// keeps copies of the player's facts and trophies; the field names are the keys
// of the stored form, in this order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Manager.h"
#include "core/save/SaveJson.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}

enum class KnowledgeType {
  None = 0,        // an ordinary fact
  Trophy = 1,      // an achievement
  RestartDay = 2,  // the day counter: its total is the loop number
  // The ways a loop ends (3 to 23).
  RestartDrugged = 3,
  RestartExitApartment = 4,
  RestartExitApartmentAlone = 5,
  RestartElectrocuted = 6,
  RestartBeatUp = 7,
  RestartSuffocated = 8,
  RestartHeadButted = 9,
  RestartShotHimself = 10,
  RestartShotByWife = 11,
  RestartShotByCop = 12,
  RestartForgetEverything = 13,
  RestartOutOfTime = 14,
  RestartRedeemedAll = 15,
  RestartFlashbackOffice = 16,
  RestartExitOffice = 17,
  RestartBackToReality = 18,
  RestartIdleMoment = 19,
  RestartBetrayWife = 20,
  RestartConfessWife = 21,
  RestartLieWife = 22,
  RestartBeAlone = 23,
};

namespace KnowledgeTypes {
inline constexpr int count = 24;
bool IsMember(std::int64_t value);
// The member's name ("RestartShotByCop"); empty for a number that is no member.
std::string_view Name(KnowledgeType kind);
// A kind that ends a loop: RestartDrugged to RestartBeAlone.
inline bool IsRestartCause(KnowledgeType kind) {
  return kind >= KnowledgeType::RestartDrugged && kind <= KnowledgeType::RestartBeAlone;
}
}  // namespace KnowledgeTypes

struct ActorKnowledge {
  static constexpr std::string_view kNoTriggerLog = "000-000";

  std::string name;
  bool state = false;
  Manager::Actors actorParent = Manager::Actors::None;
  // A pulse fact: granting counts it but never sets `state`.
  bool resetState = false;
  KnowledgeType restartKnowledgeType = KnowledgeType::None;
  // How often it was granted; for trophies made with points, the points.
  int total = 0;
  int triggerLoop = 0;
  float triggerTime = 0;
  std::string triggerLog = std::string(kNoTriggerLog);
  // Authoring only; never stored.
  engine::Ref<engine::Camera> frameCamera;
  float frameDuration = 0;

  // A save-game copy.
  ActorKnowledge() = default;
  // A fact named after its kind, first letter lower-cased ("restartShotByCop").
  explicit ActorKnowledge(KnowledgeType selectedRestartType);
  ActorKnowledge(KnowledgeType selectedRestartType, std::string selectedName, int totalTrophyPoints);
  ActorKnowledge(std::string selectedName, bool hasResetState);
  explicit ActorKnowledge(std::string selectedName);

  // Everything but the authoring fields (the save game's copy of a live fact).
  void Clone(const ActorKnowledge& selectedMasterKnowledge);
  // Only the run-time values: state, counters and log (a save-game copy applied to a live fact).
  void CloneForUpdate(const ActorKnowledge& selectedMasterKnowledge);
  void ResetValues();
};

// The list forms of the constructors: the new fact goes to the end of the list,
// which holds facts or shared facts; returns the new fact.
template <class List, class... Args>
ActorKnowledge& AddActorKnowledge(List& selectedList, Args&&... args) {
  using Item = typename List::value_type;
  if constexpr (std::is_same_v<Item, ActorKnowledge>) {
    return selectedList.emplace_back(std::forward<Args>(args)...);
  } else {
    selectedList.push_back(std::make_shared<ActorKnowledge>(std::forward<Args>(args)...));
    return *selectedList.back();
  }
}

// Stored form: every field but frameCamera. Reading checks the kind and the
// owner: a number that names no member is skipped with a warning.
void WriteStoredRecord(SaveJsonWriter& w, const ActorKnowledge& knowledge);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, ActorKnowledge& knowledge);
