#include "core/save/NewSaveGameFile.h"

#include <string_view>
#include <utility>

#include "core/save/SaveFieldChecks.h"
#include "core/save/ToolsSaveGame.h"
#include "core/Utilities.h"
#include "engine/data/Numbers.h"

std::shared_ptr<NewSaveGameFile> NewSaveGameFile::CreateNewGame(const NewGameContent* contentManager,
                                                                std::string currentDay) {
  auto save = std::make_shared<NewSaveGameFile>();
  save->saveGameUniqueID = ToolsSaveGame::DefineNewGameUniqueID();
  save->currentDay = std::move(currentDay);
  if (contentManager == nullptr) {
    save->buildDescription = kMissingContentManager;
    Utilities::LogError(
        "Initiating NEW SaveGameFile() but ContentManager does not exist! (If doing it from the editor, "
        "remember to catch this exception.)");
    return nullptr;
  }
  save->buildDescription = contentManager->buildDescription;
  if (contentManager->BuildActorKnowledge) contentManager->BuildActorKnowledge(save->playerKnowledgeList);
  if (contentManager->BuildActorTrophyList) contentManager->BuildActorTrophyList(save->playerTrophyList);
  return save;
}

namespace {

// The set's member numbered `number`: the set's name without "Set", then the
// number with at least two digits.
std::string SetMemberName(MusicStingEvent selectedSet, int number) {
  std::string_view setName = MusicStingEvents::Name(selectedSet);
  setName.remove_suffix(setName.size() < 3 ? setName.size() : 3);
  return std::string(setName) + engine::Numbers::Format(number, "D2");
}

}  // namespace

MusicStingEvent NewSaveGameFile::GetActiveMusicStingFromEventSet(MusicStingEvent selectedSet) {
  MusicSting* tracker = nullptr;
  for (MusicSting& sting : musicStingsTracker)
    if (sting.stingEventSet == selectedSet) tracker = &sting;
  if (tracker == nullptr) {
    musicStingsTracker.push_back(CreateNewSting(selectedSet));
    return musicStingsTracker.back().activeStingEvent;
  }
  if (tracker->reachedLastEvent) return tracker->activeStingEvent;
  tracker->total += 1;
  const std::optional<MusicStingEvent> next =
      MusicStingEvents::Parse(SetMemberName(selectedSet, tracker->total));
  if (next && *next != MusicStingEvent::None) {
    tracker->activeStingEvent = *next;
  } else {
    tracker->reachedLastEvent = true;
  }
  return tracker->activeStingEvent;
}

MusicSting NewSaveGameFile::CreateNewSting(MusicStingEvent selectedSet) const {
  MusicSting sting;
  sting.total = 1;
  sting.stingEventSet = selectedSet;
  sting.reachedLastEvent = false;
  const std::string firstName = SetMemberName(selectedSet, sting.total);
  const std::optional<MusicStingEvent> first = MusicStingEvents::Parse(firstName);
  if (first) {
    sting.activeStingEvent = *first;
  } else {
    Utilities::LogError("CreateNewSting(" + std::string(MusicStingEvents::Name(selectedSet)) +
                            ") Child sting [" + firstName + "] does NOT exist!");
    sting.activeStingEvent = MusicStingEvent::None;
  }
  return sting;
}

void NewSaveGameFile::EditorGetFirstDayKnowledge() {
  gotInsideApartment = true;
  for (ActorKnowledge& knowledge : playerKnowledgeList) knowledge.ResetValues();
}

void NewSaveGameFile::EditorGetAllKnowledge() {
  gotInsideApartment = true;
  for (ActorKnowledge& knowledge : playerKnowledgeList) {
    knowledge.ResetValues();
    if (knowledge.restartKnowledgeType == KnowledgeType::None && !knowledge.resetState) knowledge.state = true;
    knowledge.total = 1;
  }
}

void to_json(engine::Json::Value& j, const NewSaveGameFile& s) {
  using engine::Json::WriteField;
  engine::Json::MakeObject(j);
  WriteField(j, "saveGameUniqueID", s.saveGameUniqueID);
  WriteField(j, "buildDescription", s.buildDescription);
  WriteField(j, "currentDay", s.currentDay);
  WriteField(j, "gotInsideApartment", s.gotInsideApartment);
  WriteField(j, "loadingApartmentAlone", s.loadingApartmentAlone);
  WriteField(j, "backToReality", s.backToReality);
  WriteField(j, "lastLoopFlower", s.lastLoopFlower);
  WriteField(j, "totalActorLoopTime", s.totalActorLoopTime);
  WriteField(j, "totalPlayerLoopTime", s.totalPlayerLoopTime);
  WriteField(j, "musicStingsTracker", s.musicStingsTracker);
  WriteField(j, "playerKnowledgeList", s.playerKnowledgeList);
  WriteField(j, "playerTrophyList", s.playerTrophyList);
  WriteField(j, "allDialogsStatusList", s.allDialogsStatusList);
  WriteField(j, "allScriptStatusList", s.allScriptStatusList);
  WriteField(j, "contactListID", s.contactListID);
  WriteField(j, "version1Data", s.version1Data);
}

namespace {

constexpr std::string_view kRecord = "NewSaveGameFile";

void ReadContacts(const engine::Json::Value& j, std::vector<TextLineID>& out) {
  const engine::Json::Value* member = engine::Json::FindMember(j, "contactListID");
  if (member == nullptr) return;
  std::vector<std::int64_t> values;
  SaveFieldChecks::ReadList(j, kRecord, "contactListID", values);
  if (!engine::Json::IsArray(*member)) return;
  out.clear();
  for (std::int64_t value : values) {
    if (SaveFieldChecks::IsTextLineID(value)) {
      out.push_back(static_cast<TextLineID>(value));
    } else {
      SaveFieldChecks::WarnUnknown(kRecord, "contactListID", "", value);
    }
  }
}

void ReadStingTrackers(const engine::Json::Value& j, std::vector<MusicSting>& out) {
  const engine::Json::Value* member = engine::Json::FindMember(j, "musicStingsTracker");
  if (member == nullptr) return;
  std::vector<MusicSting> trackers;
  SaveFieldChecks::ReadList(j, kRecord, "musicStingsTracker", trackers);
  if (!engine::Json::IsArray(*member)) return;
  out.clear();
  for (MusicSting& tracker : trackers) {
    if (MusicStingEvents::IsSet(tracker.stingEventSet)) {
      out.push_back(tracker);
    } else {
      SaveFieldChecks::WarnUnknown(kRecord, "musicStingsTracker (no sting set)", "",
                                   static_cast<std::int64_t>(tracker.stingEventSet));
    }
  }
}

}  // namespace

void from_json(const engine::Json::Value& j, NewSaveGameFile& s) {
  using engine::Json::ReadField;
  using SaveFieldChecks::ReadList;
  ReadField(j, kRecord, "saveGameUniqueID", s.saveGameUniqueID);
  ReadField(j, kRecord, "buildDescription", s.buildDescription);
  ReadField(j, kRecord, "currentDay", s.currentDay);
  ReadField(j, kRecord, "gotInsideApartment", s.gotInsideApartment);
  ReadField(j, kRecord, "loadingApartmentAlone", s.loadingApartmentAlone);
  ReadField(j, kRecord, "backToReality", s.backToReality);
  ReadField(j, kRecord, "lastLoopFlower", s.lastLoopFlower);
  ReadField(j, kRecord, "totalActorLoopTime", s.totalActorLoopTime);
  ReadField(j, kRecord, "totalPlayerLoopTime", s.totalPlayerLoopTime);
  ReadStingTrackers(j, s.musicStingsTracker);
  ReadList(j, kRecord, "playerKnowledgeList", s.playerKnowledgeList);
  ReadList(j, kRecord, "playerTrophyList", s.playerTrophyList);
  ReadList(j, kRecord, "allDialogsStatusList", s.allDialogsStatusList);
  ReadList(j, kRecord, "allScriptStatusList", s.allScriptStatusList);
  ReadContacts(j, s.contactListID);
  ReadField(j, kRecord, "version1Data", s.version1Data);
}
