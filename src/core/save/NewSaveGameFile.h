#pragma once
// The save game: the only state that survives from one loop of the day to the
// next and from one run to the next. The field names are the keys of the stored
// record, in this order (ToolsSaveGame writes and reads it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/ActorKnowledge.h"
#include "core/save/FlowerSettings.h"
#include "core/save/MusicSting.h"
#include "core/save/MusicStingEvent.h"
#include "core/save/actorDialogStatus.h"
#include "core/save/actorScriptStatus.h"
#include "core/save/SaveJson.h"

// The single-line identities (contacts among them); defined with the dialogue records.
enum class TextLineID : int;

// Room for fields added to format version 1 later.
struct SaveGameVersion1Data {
  int lastActiveActivity = 0;
};

void WriteStoredRecord(SaveJsonWriter& w, const SaveGameVersion1Data& block);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, SaveGameVersion1Data& block);

// What a new play-through takes from the content: the content build's
// description, and the player's story script to fill the fact and trophy lists.
struct NewGameContent {
  std::string buildDescription;
  std::function<void(std::vector<ActorKnowledge>&)> BuildActorKnowledge;
  std::function<void(std::vector<ActorKnowledge>&)> BuildActorTrophyList;
};

struct NewSaveGameFile {
  static constexpr const char* kMissingContentManager = "MISSING CONTENT MANAGER";

  std::string saveGameUniqueID;
  std::string buildDescription;
  std::string currentDay;
  bool gotInsideApartment = false;
  bool loadingApartmentAlone = false;
  bool backToReality = false;
  FlowerSettings lastLoopFlower;
  float totalActorLoopTime = 0;
  float totalPlayerLoopTime = 0;
  std::vector<MusicSting> musicStingsTracker;
  std::vector<ActorKnowledge> playerKnowledgeList;
  std::vector<ActorKnowledge> playerTrophyList;
  std::vector<actorDialogStatus> allDialogsStatusList;
  std::vector<actorScriptStatus> allScriptStatusList;
  std::vector<TextLineID> contactListID;
  SaveGameVersion1Data version1Data;

  // A new play-through, named by ToolsSaveGame::DefineNewGameUniqueID and dated
  // `currentDay` (the calendar day the game shows). Without content there is no
  // record: the error is logged and the caller must not go on with a save game.
  static std::shared_ptr<NewSaveGameFile> CreateNewGame(const NewGameContent* contentManager,
                                                        std::string currentDay);

  // The member of a "_Set" sting to play now; advances the set's progress.
  MusicStingEvent GetActiveMusicStingFromEventSet(MusicStingEvent selectedSet);
  // The progress of a set that has not played yet, at its first member.
  MusicSting CreateNewSting(MusicStingEvent selectedSet) const;

  // Editor starts: inside the apartment with every fact cleared ...
  void EditorGetFirstDayKnowledge();
  // ... or with every ordinary, non-pulse fact known.
  void EditorGetAllKnowledge();
};

// Reading skips, with a warning, list entries that name no member (contacts,
// sting sets) and entries of the wrong kind, so one bad entry loses only itself.
void WriteStoredRecord(SaveJsonWriter& w, const NewSaveGameFile& save);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, NewSaveGameFile& save);
