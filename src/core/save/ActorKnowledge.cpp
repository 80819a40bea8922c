#include "core/save/ActorKnowledge.h"

#include <array>
#include <cctype>
#include <utility>

#include "core/save/SaveFieldChecks.h"

namespace KnowledgeTypes {
namespace {
constexpr std::array<std::string_view, count> kNames = {
    "None",
    "Trophy",
    "RestartDay",
    "RestartDrugged",
    "RestartExitApartment",
    "RestartExitApartmentAlone",
    "RestartElectrocuted",
    "RestartBeatUp",
    "RestartSuffocated",
    "RestartHeadButted",
    "RestartShotHimself",
    "RestartShotByWife",
    "RestartShotByCop",
    "RestartForgetEverything",
    "RestartOutOfTime",
    "RestartRedeemedAll",
    "RestartFlashbackOffice",
    "RestartExitOffice",
    "RestartBackToReality",
    "RestartIdleMoment",
    "RestartBetrayWife",
    "RestartConfessWife",
    "RestartLieWife",
    "RestartBeAlone",
};
}  // namespace

bool IsMember(std::int64_t value) { return value >= 0 && value < count; }

std::string_view Name(KnowledgeType kind) {
  const auto value = static_cast<std::int64_t>(kind);
  return IsMember(value) ? kNames[static_cast<std::size_t>(value)] : std::string_view();
}

}  // namespace KnowledgeTypes

ActorKnowledge::ActorKnowledge(KnowledgeType selectedRestartType)
    : name(KnowledgeTypes::Name(selectedRestartType)), restartKnowledgeType(selectedRestartType) {
  if (!name.empty())
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
}

ActorKnowledge::ActorKnowledge(KnowledgeType selectedRestartType, std::string selectedName,
                               int totalTrophyPoints)
    : name(std::move(selectedName)), restartKnowledgeType(selectedRestartType), total(totalTrophyPoints) {}

ActorKnowledge::ActorKnowledge(std::string selectedName, bool hasResetState)
    : name(std::move(selectedName)), resetState(hasResetState) {}

ActorKnowledge::ActorKnowledge(std::string selectedName) : name(std::move(selectedName)) {}

void ActorKnowledge::Clone(const ActorKnowledge& selectedMasterKnowledge) {
  name = selectedMasterKnowledge.name;
  state = selectedMasterKnowledge.state;
  actorParent = selectedMasterKnowledge.actorParent;
  resetState = selectedMasterKnowledge.resetState;
  restartKnowledgeType = selectedMasterKnowledge.restartKnowledgeType;
  CloneForUpdate(selectedMasterKnowledge);
}

void ActorKnowledge::CloneForUpdate(const ActorKnowledge& selectedMasterKnowledge) {
  state = selectedMasterKnowledge.state;
  total = selectedMasterKnowledge.total;
  triggerLoop = selectedMasterKnowledge.triggerLoop;
  triggerTime = selectedMasterKnowledge.triggerTime;
  triggerLog = selectedMasterKnowledge.triggerLog;
}

void ActorKnowledge::ResetValues() {
  state = false;
  total = 0;
  triggerLoop = 0;
  triggerTime = 0;
  triggerLog = std::string(kNoTriggerLog);
}

void to_json(engine::Json::Value& j, const ActorKnowledge& k) {
  using engine::Json::WriteField;
  engine::Json::MakeObject(j);
  WriteField(j, "name", k.name);
  WriteField(j, "state", k.state);
  WriteField(j, "actorParent", k.actorParent);
  WriteField(j, "resetState", k.resetState);
  WriteField(j, "restartKnowledgeType", k.restartKnowledgeType);
  WriteField(j, "total", k.total);
  WriteField(j, "triggerLoop", k.triggerLoop);
  WriteField(j, "triggerTime", k.triggerTime);
  WriteField(j, "triggerLog", k.triggerLog);
  WriteField(j, "frameDuration", k.frameDuration);
}

void from_json(const engine::Json::Value& j, ActorKnowledge& k) {
  using engine::Json::ReadField;
  constexpr std::string_view record = "ActorKnowledge";
  ReadField(j, record, "name", k.name);
  ReadField(j, record, "state", k.state);
  SaveFieldChecks::ReadMember(j, record, "actorParent", k.name, SaveFieldChecks::IsActor, k.actorParent);
  ReadField(j, record, "resetState", k.resetState);
  SaveFieldChecks::ReadMember(j, record, "restartKnowledgeType", k.name, KnowledgeTypes::IsMember,
                              k.restartKnowledgeType);
  ReadField(j, record, "total", k.total);
  ReadField(j, record, "triggerLoop", k.triggerLoop);
  ReadField(j, record, "triggerTime", k.triggerTime);
  ReadField(j, record, "triggerLog", k.triggerLog);
  ReadField(j, record, "frameDuration", k.frameDuration);
}
