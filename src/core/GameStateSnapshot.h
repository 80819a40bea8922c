#pragma once
// The bridge between the running game and the save game: before every save the
// part of the game state that survives a loop is copied into the record; at
// every level start the record is applied back to the freshly reset content.
// These are the world controller's snapshot and restore.
#include <functional>
#include <vector>

#include "core/save/NewSaveGameFile.h"
#include "engine/objects/Ref.h"
#include "narrative/ActorContent.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace engine {
class Transform;
}
class Knowledge_Manager;
class Manager;

namespace GameStateSnapshot {

// What the snapshot reads and the restore writes. A missing list is skipped.
struct LiveGameState {
  ActorContent* playerContent = nullptr;
  actorDialogList* dialogs = nullptr;
  ScriptList* scripts = nullptr;
  actorDialogList* sequences = nullptr;
  ScriptList* sequenceScripts = nullptr;
  const std::vector<engine::Ref<engine::Transform>>* characters = nullptr;
  Knowledge_Manager* knowledgeManager = nullptr;
  // The identities of the player's learned contacts, in order.
  std::function<std::vector<TextLineID>()> learnedContactIDs;
  // Appends every contact of the phone's list with that identity to the
  // player's learned contacts.
  std::function<void(TextLineID)> relearnContact;
  // Only in the apartment: fills the record from the live plant; false when
  // the level has none.
  bool inApartment = false;
  std::function<bool(FlowerSettings&)> readFlower;
};

// The live state of the hub's game.
LiveGameState FromHub(Manager& hub);

void UpdateSelectedSaveGameWithCurrentGameState(const LiveGameState& live, NewSaveGameFile& saveGame);
void ApplySelectedSaveGameSettingsToScripts(const LiveGameState& live, const NewSaveGameFile& saveGame);
void UpdateSelectedSaveGameWithCurrentGameState(Manager& hub, NewSaveGameFile& saveGame);
void ApplySelectedSaveGameSettingsToScripts(Manager& hub, const NewSaveGameFile& saveGame);

// The first saved fact of a specific restart cause (above RestartDay) whose
// state is set; null when there is none.
const ActorKnowledge* GetLastRestartPlayerKnowledge(const NewSaveGameFile& saveGame);
// In Manager::currentSaveGame.
const ActorKnowledge* GetLastRestartPlayerKnowledge();

// The snapshot, then the platform's save of the record; not awaited. Nothing
// is written without a platform.
void SaveCurrentGameStateToDisk(Manager& hub, NewSaveGameFile& saveGame);

}  // namespace GameStateSnapshot
