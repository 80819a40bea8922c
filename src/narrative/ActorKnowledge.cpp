/*
 * Builds facts, copies or clears their progress, and formats the stamp of the first grant. The
 * Create forms share Append, which puts a default fact in the caller's list and returns the same
 * shared object. Clone copies identity and leaves the counters to CloneForUpdate; ResetValues
 * clears the same five fields that CloneForUpdate copies.
 */
#include "narrative/ActorKnowledge.h"

#include <cctype>
#include <cmath>
#include <utility>

const char* KnowledgeTypeName(KnowledgeType type) {
  switch (type) {
    case KnowledgeType::None: return "None";
    case KnowledgeType::Trophy: return "Trophy";
    case KnowledgeType::RestartDay: return "RestartDay";
    case KnowledgeType::RestartDrugged: return "RestartDrugged";
    case KnowledgeType::RestartExitApartment: return "RestartExitApartment";
    case KnowledgeType::RestartExitApartmentAlone: return "RestartExitApartmentAlone";
    case KnowledgeType::RestartElectrocuted: return "RestartElectrocuted";
    case KnowledgeType::RestartBeatUp: return "RestartBeatUp";
    case KnowledgeType::RestartSuffocated: return "RestartSuffocated";
    case KnowledgeType::RestartHeadButted: return "RestartHeadButted";
    case KnowledgeType::RestartShotHimself: return "RestartShotHimself";
    case KnowledgeType::RestartShotByWife: return "RestartShotByWife";
    case KnowledgeType::RestartShotByCop: return "RestartShotByCop";
    case KnowledgeType::RestartForgetEverything: return "RestartForgetEverything";
    case KnowledgeType::RestartOutOfTime: return "RestartOutOfTime";
    case KnowledgeType::RestartRedeemedAll: return "RestartRedeemedAll";
    case KnowledgeType::RestartFlashbackOffice: return "RestartFlashbackOffice";
    case KnowledgeType::RestartExitOffice: return "RestartExitOffice";
    case KnowledgeType::RestartBackToReality: return "RestartBackToReality";
    case KnowledgeType::RestartIdleMoment: return "RestartIdleMoment";
    case KnowledgeType::RestartBetrayWife: return "RestartBetrayWife";
    case KnowledgeType::RestartConfessWife: return "RestartConfessWife";
    case KnowledgeType::RestartLieWife: return "RestartLieWife";
    case KnowledgeType::RestartBeAlone: return "RestartBeAlone";
  }
  // The switch has no default, so a number cast to the enum that matches no case ends here.
  return "";
}

namespace {

// Does not look for an existing entry: creating the same name twice leaves two separate facts in
// the list.
std::shared_ptr<ActorKnowledge> Append(ActorKnowledgeList& list) {
  auto fact = std::make_shared<ActorKnowledge>();
  list.push_back(fact);
  return fact;
}

// Pads the digits before adding the sign, so 7 gives "007", -5 gives "-005" and 1234 stays whole.
std::string PadThree(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::shared_ptr<ActorKnowledge> ActorKnowledge::Create(KnowledgeType selectedRestartType,
                                                       ActorKnowledgeList& selectedList) {
  auto fact = Append(selectedList);
  fact->name = KnowledgeTypeName(selectedRestartType);
  // An unknown kind has an empty name, and the check keeps the first character from being changed
  // then. The cast to unsigned char is needed because tolower is undefined for negative values
  // other than EOF.
  if (!fact->name.empty())
    fact->name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(fact->name[0])));
  fact->restartKnowledgeType = selectedRestartType;
  return fact;
}

// Here total starts at the trophy points. ResetValues sets total to 0, so running it on such a
// fact loses them.
std::shared_ptr<ActorKnowledge> ActorKnowledge::Create(KnowledgeType selectedRestartType, std::string selectedName,
                                                       int totalTrophyPoints, ActorKnowledgeList& selectedList) {
  auto fact = Append(selectedList);
  fact->name = std::move(selectedName);
  fact->restartKnowledgeType = selectedRestartType;
  fact->total = totalTrophyPoints;
  return fact;
}

std::shared_ptr<ActorKnowledge> ActorKnowledge::Create(std::string selectedName, ActorKnowledgeList& selectedList,
                                                       bool hasResetState) {
  auto fact = Append(selectedList);
  fact->name = std::move(selectedName);
  fact->resetState = hasResetState;
  return fact;
}

std::shared_ptr<ActorKnowledge> ActorKnowledge::Create(std::string selectedName, ActorKnowledgeList& selectedList) {
  auto fact = Append(selectedList);
  fact->name = std::move(selectedName);
  return fact;
}

// frameCamera and frameDuration are not copied; the target keeps its own.
void ActorKnowledge::Clone(const ActorKnowledge& selectedMasterKnowledge) {
  name = selectedMasterKnowledge.name;
  state = selectedMasterKnowledge.state;
  actorParent = selectedMasterKnowledge.actorParent;
  resetState = selectedMasterKnowledge.resetState;
  restartKnowledgeType = selectedMasterKnowledge.restartKnowledgeType;
  CloneForUpdate(selectedMasterKnowledge);
}

// A target with its own name, parent, kind or resetState keeps them, so this suits a fact that is
// already matched to its source.
void ActorKnowledge::CloneForUpdate(const ActorKnowledge& selectedMasterKnowledge) {
  state = selectedMasterKnowledge.state;
  total = selectedMasterKnowledge.total;
  triggerLoop = selectedMasterKnowledge.triggerLoop;
  triggerTime = selectedMasterKnowledge.triggerTime;
  triggerLog = selectedMasterKnowledge.triggerLog;
}

// Sets the same values a new fact starts with; "000-000" is also what FormatTriggerLog gives for
// loop 0 at time 0. The name, kind and resetState remain.
void ActorKnowledge::ResetValues() {
  state = false;
  total = 0;
  triggerLoop = 0;
  triggerTime = 0.0f;
  triggerLog = "000-000";
}

std::string ActorKnowledge::FormatTriggerLog(int loop, float worldSeconds) {
  // World time is a few thousand seconds at most; anything not finite is no time.
  const double seconds = std::isfinite(worldSeconds) ? std::trunc(static_cast<double>(worldSeconds)) : 0.0;
  // The limits keep the cast defined, since converting a double beyond the range of long long is
  // not. The fraction is already cut off, not rounded: loop 12 at 59.9 s gives "012-059", and an
  // infinite time gives "012-000".
  const auto wholeSeconds = static_cast<long long>(std::fmax(-1e15, std::fmin(1e15, seconds)));
  return PadThree(loop) + "-" + PadThree(wholeSeconds);
}
