/*
 * Fills the record of a new play-through, steps sting sets through their numbered members, and
 * turns the record into JSON text and back. A set's progress lives in musicStingsTracker and so
 * travels with the save: the counter there is made into a member name, and a failed lookup of that
 * name marks the end of the set. Writer and reader meet only through the key strings, so a key
 * renamed on one side alone is skipped as unknown on load and the field keeps the value it had.
 */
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
  // The check comes before the first use of the pointer; on null the half-filled record is dropped
  // and the caller gets an empty pointer.
  if (contentManager == nullptr) {
    save->buildDescription = kMissingContentManager;
    Utilities::LogError(
        "Initiating NEW SaveGameFile() but ContentManager does not exist! (If doing it from the editor, "
        "remember to catch this exception.)");
    return nullptr;
  }
  save->buildDescription = contentManager->buildDescription;
  // Either callback may be left unset: calling an empty std::function throws, so each is tested
  // first and its list then stays empty.
  if (contentManager->BuildActorKnowledge) contentManager->BuildActorKnowledge(save->playerKnowledgeList);
  if (contentManager->BuildActorTrophyList) contentManager->BuildActorTrophyList(save->playerTrophyList);
  return save;
}

namespace {

// The set's member numbered `number`: the set's name without "Set", then the
// number with at least two digits.
std::string SetMemberName(MusicStingEvent selectedSet, int number) {
  // Cop_Electrocuted_Set loses its last three letters and becomes Cop_Electrocuted_, so number 2
  // gives Cop_Electrocuted_02. The underscore has to stay, as the member names carry it.
  std::string_view setName = MusicStingEvents::Name(selectedSet);
  // A number that is no member has an empty name; the size check keeps remove_suffix from cutting
  // more than there is, which is undefined.
  setName.remove_suffix(setName.size() < 3 ? setName.size() : 3);
  return std::string(setName) + engine::Numbers::Format(number, "D2");
}

}  // namespace

// With Cop_Electrocuted_Set the first call stores a tracker and gives _01, the next two give _02
// and _03. The fourth finds no _04, sets reachedLastEvent and gives _03 again, as do all later
// calls.
MusicStingEvent NewSaveGameFile::GetActiveMusicStingFromEventSet(MusicStingEvent selectedSet) {
  MusicSting* tracker = nullptr;
  // There is no early exit: should a loaded list hold two trackers for one set, the later one is
  // used and advanced.
  for (MusicSting& sting : musicStingsTracker)
    if (sting.stingEventSet == selectedSet) tracker = &sting;
  if (tracker == nullptr) {
    musicStingsTracker.push_back(CreateNewSting(selectedSet));
    return musicStingsTracker.back().activeStingEvent;
  }
  if (tracker->reachedLastEvent) return tracker->activeStingEvent;
  tracker->total += 1;
  // The name lookup decides where a set ends, so its members must be numbered without a gap: a
  // missing _02 would end the set at _01.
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
    // Only facts with no restart type and no resetState are turned on; the others keep the state
    // ResetValues left, though total becomes 1 for them too.
    if (knowledge.restartKnowledgeType == KnowledgeType::None && !knowledge.resetState) knowledge.state = true;
    knowledge.total = 1;
  }
}

void WriteStoredRecord(SaveJsonWriter& w, const SaveGameVersion1Data& block) {
  w.BeginObject();
  SaveJson::Write(w, "lastActiveActivity", block.lastActiveActivity);
  w.EndObject();
}

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, SaveGameVersion1Data& block) {
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    if (key == "lastActiveActivity") SaveJson::Read(r, {"SaveGameVersion1Data", key}, block.lastActiveActivity);
  });
}

namespace {

template <class T>
void WriteRecords(SaveJsonWriter& w, std::string_view key, const std::vector<T>& items) {
  SaveJson::WriteList(w, key, items, [](SaveJsonWriter& out, const T& item) { WriteStoredRecord(out, item); });
}

template <class T>
void ReadRecords(SaveJsonReader& r, const SaveJsonPlace& place, std::vector<T>& items) {
  SaveJson::ReadList(r, place, items, [](SaveJsonReader& in, const SaveJsonPlace& entry, T& item) {
    return ReadStoredRecord(in, entry, item);
  });
}

}  // namespace

void WriteStoredRecord(SaveJsonWriter& w, const NewSaveGameFile& s) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "saveGameUniqueID", s.saveGameUniqueID);
  Write(w, "buildDescription", s.buildDescription);
  Write(w, "currentDay", s.currentDay);
  Write(w, "gotInsideApartment", s.gotInsideApartment);
  Write(w, "loadingApartmentAlone", s.loadingApartmentAlone);
  Write(w, "backToReality", s.backToReality);
  // Key leaves the writer waiting for a value, so the nested record's BeginObject follows it
  // without a comma.
  w.Key("lastLoopFlower");
  WriteStoredRecord(w, s.lastLoopFlower);
  Write(w, "totalActorLoopTime", s.totalActorLoopTime);
  Write(w, "totalPlayerLoopTime", s.totalPlayerLoopTime);
  WriteRecords(w, "musicStingsTracker", s.musicStingsTracker);
  WriteRecords(w, "playerKnowledgeList", s.playerKnowledgeList);
  WriteRecords(w, "playerTrophyList", s.playerTrophyList);
  WriteRecords(w, "allDialogsStatusList", s.allDialogsStatusList);
  WriteRecords(w, "allScriptStatusList", s.allScriptStatusList);
  SaveJson::WriteList(w, "contactListID", s.contactListID,
                      [](SaveJsonWriter& out, TextLineID id) { out.Int(static_cast<std::int64_t>(id)); });
  w.Key("version1Data");
  WriteStoredRecord(w, s.version1Data);
  w.EndObject();
}

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, NewSaveGameFile& s) {
  using SaveJson::Read;
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    // key may point into a buffer that a later key overwrites, so this place is good only within
    // the callback.
    const SaveJsonPlace at{"NewSaveGameFile", key};
    if (key == "saveGameUniqueID") {
      Read(r, at, s.saveGameUniqueID);
    } else if (key == "buildDescription") {
      Read(r, at, s.buildDescription);
    } else if (key == "currentDay") {
      Read(r, at, s.currentDay);
    } else if (key == "gotInsideApartment") {
      Read(r, at, s.gotInsideApartment);
    } else if (key == "loadingApartmentAlone") {
      Read(r, at, s.loadingApartmentAlone);
    } else if (key == "backToReality") {
      Read(r, at, s.backToReality);
    } else if (key == "lastLoopFlower") {
      ReadStoredRecord(r, at, s.lastLoopFlower);
    } else if (key == "totalActorLoopTime") {
      Read(r, at, s.totalActorLoopTime);
    } else if (key == "totalPlayerLoopTime") {
      Read(r, at, s.totalPlayerLoopTime);
    } else if (key == "musicStingsTracker") {
      // A tracker is only of use for a sting set.
      SaveJson::ReadList(r, at, s.musicStingsTracker, [](SaveJsonReader& in, const SaveJsonPlace& entry, MusicSting& sting) {
        if (!ReadStoredRecord(in, entry, sting)) return false;
        // GetActiveMusicStingFromEventSet looks trackers up by set; one stored with 4
        // (World_Dinner_Start_01) is dropped and logged with its list index.
        if (MusicStingEvents::IsSet(sting.stingEventSet)) return true;
        SaveJson::WarnUnknown({"NewSaveGameFile", "musicStingsTracker (no sting set)", entry.index}, "",
                              static_cast<std::int64_t>(sting.stingEventSet));
        return false;
      });
    } else if (key == "playerKnowledgeList") {
      ReadRecords(r, at, s.playerKnowledgeList);
    } else if (key == "playerTrophyList") {
      ReadRecords(r, at, s.playerTrophyList);
    } else if (key == "allDialogsStatusList") {
      ReadRecords(r, at, s.allDialogsStatusList);
    } else if (key == "allScriptStatusList") {
      ReadRecords(r, at, s.allScriptStatusList);
    } else if (key == "contactListID") {
      // Each number is checked before it is cast to TextLineID; one that fails is left out and the
      // other contacts stay.
      SaveJson::ReadList(r, at, s.contactListID, [](SaveJsonReader& in, const SaveJsonPlace& entry, TextLineID& id) {
        return SaveJson::ReadEnum(in, entry, "", SaveFieldChecks::IsTextLineID, id);
      });
    } else if (key == "version1Data") {
      ReadStoredRecord(r, at, s.version1Data);
    }
  });
}
