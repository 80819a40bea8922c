/*
 * Names the knowledge kinds and builds, copies, resets and stores single facts. Clone takes over a
 * fact's identity and its progress, while CloneForUpdate moves only the progress. The writer and
 * the reader share nothing but their key strings, so a key changed in one has to change in the
 * other. Kind and owner are stored as numbers, and the reader checks both before they become enum
 * values.
 */
#include "core/save/ActorKnowledge.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "core/save/SaveFieldChecks.h"

namespace KnowledgeTypes {
namespace {
// Indexed by the enum's number, so the order must follow KnowledgeType: RestartShotByCop is 12 and
// its text is kNames[12].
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

// Takes 64 bits so that a stored number is judged before it is narrowed: 4294967297 is refused
// here, while a cast to a 32-bit int first would turn it into 1, Trophy.
bool IsMember(std::int64_t value) { return value >= 0 && value < count; }

std::string_view Name(KnowledgeType kind) {
  const auto value = static_cast<std::int64_t>(kind);
  return IsMember(value) ? kNames[static_cast<std::size_t>(value)] : std::string_view();
}

}  // namespace KnowledgeTypes

ActorKnowledge::ActorKnowledge(KnowledgeType selectedRestartType)
    : name(KnowledgeTypes::Name(selectedRestartType)), restartKnowledgeType(selectedRestartType) {
  // A kind outside the enum has an empty name and so no first letter to change. The cast to
  // unsigned char is needed because tolower is undefined for negative char values.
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

// Name, owner, kind and resetState stay those of the target. Nothing here compares the two names,
// so the caller has to pair the right facts.
void ActorKnowledge::CloneForUpdate(const ActorKnowledge& selectedMasterKnowledge) {
  state = selectedMasterKnowledge.state;
  total = selectedMasterKnowledge.total;
  triggerLoop = selectedMasterKnowledge.triggerLoop;
  triggerTime = selectedMasterKnowledge.triggerTime;
  triggerLog = selectedMasterKnowledge.triggerLog;
}

// Points given to a trophy at construction live in total, so they are cleared too.
void ActorKnowledge::ResetValues() {
  state = false;
  total = 0;
  triggerLoop = 0;
  triggerTime = 0;
  triggerLog = std::string(kNoTriggerLog);
}

void WriteStoredRecord(SaveJsonWriter& w, const ActorKnowledge& k) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "name", k.name);
  Write(w, "state", k.state);
  Write(w, "actorParent", k.actorParent);
  Write(w, "resetState", k.resetState);
  Write(w, "restartKnowledgeType", k.restartKnowledgeType);
  Write(w, "total", k.total);
  Write(w, "triggerLoop", k.triggerLoop);
  Write(w, "triggerTime", k.triggerTime);
  Write(w, "triggerLog", k.triggerLog);
  Write(w, "frameDuration", k.frameDuration);
  w.EndObject();
}

// Most fields go straight into k as their keys turn up, so a key that is absent leaves the value k
// already had.
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, ActorKnowledge& k) {
  using SaveJson::Read;
  // Empty until a whole number was read, which keeps a missing or wrongly typed value apart from a
  // stored 0.
  std::optional<std::int64_t> actor;
  std::optional<std::int64_t> kind;
  auto readNumber = [&](const SaveJsonPlace& at, std::optional<std::int64_t>& out) {
    std::int64_t value = 0;
    if (r.ReadInt(value)) out = value;
    else r.WrongKind(at, "an integer");
  };
  const bool read = SaveJson::ReadObject(r, place, [&](std::string_view key) {
    const SaveJsonPlace at{"ActorKnowledge", key};
    if (key == "name") Read(r, at, k.name);
    else if (key == "state") Read(r, at, k.state);
    else if (key == "actorParent") readNumber(at, actor);
    else if (key == "resetState") Read(r, at, k.resetState);
    else if (key == "restartKnowledgeType") readNumber(at, kind);
    else if (key == "total") Read(r, at, k.total);
    else if (key == "triggerLoop") Read(r, at, k.triggerLoop);
    else if (key == "triggerTime") Read(r, at, k.triggerTime);
    else if (key == "triggerLog") Read(r, at, k.triggerLog);
    else if (key == "frameDuration") Read(r, at, k.frameDuration);
  });
  // Checked once the name is known, whatever the order of the keys.
  if (actor) {
    if (SaveFieldChecks::IsActor(*actor)) k.actorParent = static_cast<Manager::Actors>(*actor);
    else SaveJson::WarnUnknown({"ActorKnowledge", "actorParent"}, k.name, *actor);
  }
  if (kind) {
    if (KnowledgeTypes::IsMember(*kind)) k.restartKnowledgeType = static_cast<KnowledgeType>(*kind);
    else SaveJson::WarnUnknown({"ActorKnowledge", "restartKnowledgeType"}, k.name, *kind);
  }
  // An unknown owner or kind does not change the result: k keeps its former value for that field
  // and the rest of the record still counts.
  return read;
}
