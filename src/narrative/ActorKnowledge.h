#pragma once
// A named boolean fact an actor can learn. The field names are also the keys
// of the fact's stored form in the save game, in this order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}

enum class KnowledgeType {
  None = 0,
  Trophy = 1,
  RestartDay = 2,
  // How a loop ended.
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

// The member name ("RestartShotByCop"); "" for a value that is no member.
const char* KnowledgeTypeName(KnowledgeType type);

struct ActorKnowledge;
using ActorKnowledgeList = std::vector<std::shared_ptr<ActorKnowledge>>;

struct ActorKnowledge {
  std::string name;
  bool state = false;
  Manager::Actors actorParent = Manager::Actors::None;
  // A pulse fact: granting counts it but never sets state.
  bool resetState = false;
  KnowledgeType restartKnowledgeType = KnowledgeType::None;
  int total = 0;
  int triggerLoop = 0;
  float triggerTime = 0.0f;
  std::string triggerLog = "000-000";
  // Authoring only.
  engine::Ref<engine::Camera> frameCamera;
  float frameDuration = 0.0f;

  // For save-game copies.
  ActorKnowledge() = default;

  // Named after the kind, first letter lower-cased ("restartShotByCop").
  static std::shared_ptr<ActorKnowledge> Create(KnowledgeType selectedRestartType, ActorKnowledgeList& selectedList);
  static std::shared_ptr<ActorKnowledge> Create(KnowledgeType selectedRestartType, std::string selectedName,
                                                int totalTrophyPoints, ActorKnowledgeList& selectedList);
  static std::shared_ptr<ActorKnowledge> Create(std::string selectedName, ActorKnowledgeList& selectedList,
                                                bool hasResetState);
  static std::shared_ptr<ActorKnowledge> Create(std::string selectedName, ActorKnowledgeList& selectedList);

  // Every field the save game keeps.
  void Clone(const ActorKnowledge& selectedMasterKnowledge);
  // Only the state, counters and first-grant stamp; identity stays.
  void CloneForUpdate(const ActorKnowledge& selectedMasterKnowledge);
  void ResetValues();

  // The first-grant stamp: loop and whole seconds, each at least three digits,
  // joined by "-" (loop 4 at 123.7 s gives "004-123").
  static std::string FormatTriggerLog(int loop, float worldSeconds);
};
