/*
 * Copies progress between the running game and a save. FromHub gathers pointers and callbacks from
 * the hub into a LiveGameState; the two main functions work on that, one writing it into the save,
 * the other putting the save back, and the Manager overloads join the steps. Saved facts,
 * trophies, dialogs and scripts are matched to live ones by name, but script group totals by
 * position. When applying, facts come before the dialog totals, because active facts switch script
 * groups first.
 */
#include "core/GameStateSnapshot.h"

#include <string>

#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/platform/PlatformInterface.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsKnowledge.h"
#include "story/Story_Player.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Manager.h"

namespace GameStateSnapshot {

namespace {

Knowledge_Manager* KnowledgeOf(Manager& hub) {
  if (hub.knowledgeManager) return hub.knowledgeManager.get();
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  return content ? content->GetComponent<Knowledge_Manager>() : nullptr;
}

void SwitchGroups(const ActorKnowledge& fact, actorDialogList* dialogs, ScriptList* scripts,
                  const LiveGameState& live, const ActorKnowledgeList& allFacts) {
  static const std::vector<engine::Ref<engine::Transform>> kNoCharacters;
  static const ScriptList kNoScripts;
  if (!dialogs) return;
  ToolsKnowledge::UpdateDialogScriptGroupFromKnowledge(fact, *dialogs, live.characters ? *live.characters : kNoCharacters,
                                                       scripts ? *scripts : kNoScripts, allFacts);
}

}  // namespace

// The result holds raw pointers into the hub and its objects, and the callbacks capture the
// player, phone and flower found now. Use it at once and build a new one after those objects
// change.
LiveGameState FromHub(Manager& hub) {
  LiveGameState live;
  live.knowledgeManager = KnowledgeOf(hub);
  if (Player_Properties* player = hub.actorPlayerProperties.get()) live.playerContent = player->currentActorContent;
  if (!live.playerContent && live.knowledgeManager)
    live.playerContent = live.knowledgeManager->GetActorContent(Manager::Actors::Player);
  live.dialogs = HubDialogLists::Dialogs(&hub);
  live.scripts = HubDialogLists::Scripts(&hub);
  live.sequences = HubDialogLists::Sequences(&hub);
  live.sequenceScripts = HubDialogLists::SequenceScripts(&hub);
  live.characters = &hub.allActiveSceneActors;
  Story_Player* player = hub.storyPlayer.get();
  live.learnedContactIDs = [player] {
    std::vector<TextLineID> ids;
    if (player)
      for (const auto& contact : player->contactList)
        if (contact) ids.push_back(contact->contactID);
    return ids;
  };
  Phone_Manager* phone = hub.phoneManager.get();
  live.relearnContact = [player, phone](TextLineID id) {
    if (!player || !phone) return;
    // The list lives with the script across loops: a contact held already stays once.
    for (const auto& held : player->contactList)
      if (held && held->contactID == id) return;
    // Only contacts that the phone currently lists can come back; an ID it does not list is
    // ignored.
    for (const auto& contact : phone->currentContactList)
      if (contact && contact->contactID == id) player->contactList.push_back(contact);
  };
  live.inApartment = ToolsScenes::activeSceneType == SceneType::Apartment;
  Obj_Properties_Class* flower = hub.currentFlower.get();
  live.readFlower = [flower](FlowerSettings& settings) {
    if (!flower) return false;
    settings.GetWorldFlowerValues(flower->flowerVariables);
    return true;
  };
  return live;
}

void UpdateSelectedSaveGameWithCurrentGameState(const LiveGameState& live, NewSaveGameFile& saveGame) {
  std::vector<actorDialogStatus> dialogStatuses;
  if (live.dialogs) {
    for (const auto& dialog : *live.dialogs) {
      if (!dialog) continue;
      actorDialogStatus& status = dialogStatuses.emplace_back(dialog->dialogName, dialog->neverAvailable);
      status.defaultScriptGroupTotal = dialog->defaultScriptGroup ? dialog->defaultScriptGroup->total : 0;
      // A null group is stored as 0 to keep the positions aligned: live totals 2, null, 5 become
      // 2, 0, 5, and applying them skips the middle one.
      for (const auto& group : dialog->actorKnowledgeScriptGroups)
        status.actorKnowledgeScriptGroupsTotals.push_back(group ? group->total : 0);
    }
  }
  std::vector<actorScriptStatus> scriptStatuses;
  if (live.scripts)
    for (const auto& script : *live.scripts)
      if (script && script->isUsed) scriptStatuses.emplace_back(script->scriptTitle);

  auto copies = [](const ActorKnowledgeList& facts) {
    std::vector<ActorKnowledge> list;
    for (const auto& fact : facts) {
      if (!fact) continue;
      list.emplace_back().Clone(*fact);
    }
    return list;
  };
  std::vector<ActorKnowledge> knowledge;
  std::vector<ActorKnowledge> trophies;
  if (live.playerContent) {
    knowledge = copies(live.playerContent->actorKnowledgeList);
    trophies = copies(live.playerContent->actorTrophyList);
  }
  // The new lists replace the saved ones whole. Without player content, the facts and trophies in
  // the save therefore become empty.
  saveGame.playerKnowledgeList = std::move(knowledge);
  saveGame.playerTrophyList = std::move(trophies);
  saveGame.allDialogsStatusList = std::move(dialogStatuses);
  saveGame.allScriptStatusList = std::move(scriptStatuses);

  saveGame.contactListID.clear();
  if (live.learnedContactIDs)
    for (TextLineID id : live.learnedContactIDs()) saveGame.contactListID.push_back(id);

  if (live.inApartment) {
    // The callback fills a copy, so that a failed read leaves the flower in the save as it was.
    // Outside the apartment the saved flower is not touched at all.
    FlowerSettings flower = saveGame.lastLoopFlower;
    if (live.readFlower && live.readFlower(flower)) saveGame.lastLoopFlower = flower;
    else Utilities::LogError("SaveCurrentGameToDisk() No currentFlower was found!");
  }
}

void ApplySelectedSaveGameSettingsToScripts(const LiveGameState& live, const NewSaveGameFile& saveGame) {
  if (live.relearnContact)
    for (TextLineID id : saveGame.contactListID) live.relearnContact(id);

  static const ActorKnowledgeList kNoFacts;
  ActorKnowledgeList* facts = live.playerContent ? &live.playerContent->actorKnowledgeList : nullptr;
  // Without player content, facts, trophies and group switching are skipped, while dialogs and
  // scripts below are still restored.
  if (facts) {
    for (const auto& saved : saveGame.playerKnowledgeList) {
      for (auto& fact : *facts) {
        if (!fact || fact->name != saved.name) continue;
        fact->CloneForUpdate(saved);
        // A restart cause is remembered and then switched off in the live content, so the loop
        // over active facts below does not switch script groups for it. The save is const here and
        // keeps its own state, which GetLastRestartPlayerKnowledge reads.
        if (KnowledgeTypes::IsRestartCause(fact->restartKnowledgeType) && fact->state) {
          engine::Debug::LogWarning("RESTART - " + fact->name + " (" + std::to_string(fact->total) + ")");
          if (live.knowledgeManager) live.knowledgeManager->lastRestartKnowledge = fact;
          fact->state = false;
        }
      }
    }
    for (const auto& saved : saveGame.playerTrophyList)
      for (auto& trophy : live.playerContent->actorTrophyList)
        if (trophy && trophy->name == saved.name) trophy->CloneForUpdate(saved);

    const ActorKnowledgeList& allFacts = live.knowledgeManager ? live.knowledgeManager->allActorKnowledge : kNoFacts;
    // A separate loop, so that switching starts only when all saved facts have been applied. A
    // live fact that is active but absent from the save switches its groups too.
    for (const auto& fact : *facts) {
      if (!fact || !fact->state) continue;
      SwitchGroups(*fact, live.dialogs, live.scripts, live, allFacts);
      // Saving writes no status for sequences, so here the active facts alone decide their groups.
      SwitchGroups(*fact, live.sequences, live.sequenceScripts, live, allFacts);
    }
  }

  if (live.dialogs) {
    for (const auto& saved : saveGame.allDialogsStatusList) {
      for (auto& dialog : *live.dialogs) {
        if (!dialog || dialog->dialogName != saved.dialogName) continue;
        // Set after the group switching, so the saved values win over whatever it did to them.
        dialog->neverAvailable = saved.neverAvailable;
        if (dialog->defaultScriptGroup) dialog->defaultScriptGroup->total = saved.defaultScriptGroupTotal;
        auto& groups = dialog->actorKnowledgeScriptGroups;
        // An index means the same group only when the counts agree: 3 saved totals for 4 live
        // groups change none of them, though the two values above are already restored.
        if (saved.actorKnowledgeScriptGroupsTotals.size() == groups.size()) {
          for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i]) groups[i]->total = saved.actorKnowledgeScriptGroupsTotals[i];
        } else {
          engine::Debug::LogError("ApplySelectedSaveGameSettings(): Saved actorKnowledgeScriptGroupsTotals(" +
                                  std::to_string(saved.actorKnowledgeScriptGroupsTotals.size()) +
                                  ") doesn't match the actorKnowledgeScriptGroups total (" +
                                  std::to_string(groups.size()) + ") of the actorDialog " + dialog->dialogName + "!");
        }
      }
    }
  }
  // This only sets the flag: a live script already marked as used stays so even when the save does
  // not list it.
  if (live.scripts)
    for (const auto& saved : saveGame.allScriptStatusList)
      for (auto& script : *live.scripts)
        if (script && script->scriptTitle == saved.scriptName) script->isUsed = true;
}

void UpdateSelectedSaveGameWithCurrentGameState(Manager& hub, NewSaveGameFile& saveGame) {
  UpdateSelectedSaveGameWithCurrentGameState(FromHub(hub), saveGame);
}

void ApplySelectedSaveGameSettingsToScripts(Manager& hub, const NewSaveGameFile& saveGame) {
  ApplySelectedSaveGameSettingsToScripts(FromHub(hub), saveGame);
}

// Returns the first match in list order, as a pointer into the save's own list; storing the game
// state again replaces that list and invalidates the pointer.
const ActorKnowledge* GetLastRestartPlayerKnowledge(const NewSaveGameFile& saveGame) {
  for (const auto& fact : saveGame.playerKnowledgeList)
    if (KnowledgeTypes::IsRestartCause(fact.restartKnowledgeType) && fact.state) return &fact;
  return nullptr;
}

const ActorKnowledge* GetLastRestartPlayerKnowledge() {
  return Manager::currentSaveGame ? GetLastRestartPlayerKnowledge(*Manager::currentSaveGame) : nullptr;
}

void SaveCurrentGameStateToDisk(Manager& hub, NewSaveGameFile& saveGame) {
  UpdateSelectedSaveGameWithCurrentGameState(hub, saveGame);
  // Without a platform instance the save is updated in memory only.
  if (PlatformInterface* platform = PlatformInterface::Instance()) platform->SaveSelectedGameFileToDiskAsync(saveGame);
}

}  // namespace GameStateSnapshot
