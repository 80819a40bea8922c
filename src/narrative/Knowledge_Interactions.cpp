/*
 * Grants facts to the story's actors and carries out what follows from each grant. An ordinary
 * fact gets its state, then the facts it implies are granted through the same GetKnowledge, then
 * the hub's dialogues and sequences are updated, and last its counters change. Trophies take a
 * shorter path: achievement, save, and a check whether a painting series is now complete. Awake
 * registers the component on the hub and gives World_Interactions callbacks, so grants from there
 * arrive here too. Facts are recognised by object identity, so callers must pass the very objects
 * the story scripts hold.
 */
#include "narrative/Knowledge_Interactions.h"

#include <array>
#include <functional>

#include "animation/Player_Properties.h"
#include "audio/Music_Interactions.h"
#include "core/GameStateSnapshot.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "core/platform/PlatformInterface.h"
#include "core/save/MusicStingEvent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/HubDialogLists.h"
#include "narrative/KnowledgeTriggerLog.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsKnowledge.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "core/Utilities.h"

namespace {

// Non-owning pointers gathered afresh for each dependency check. Each may be null, in which case
// the pickers below yield no fact for that actor.
struct Scripts {
  Story_Player* player = nullptr;
  Story_Wife* wife = nullptr;
  Story_Cop* cop = nullptr;
};

// A missing fact counts as not known, so a "not yet known" condition holds for it; the grant is
// then stopped by the null test on the implied fact.
bool Known(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }
// Compares addresses, not names: a copy of a fact with the same name matches no rule.
bool Is(const ActorKnowledge& granted, const std::shared_ptr<ActorKnowledge>& member) {
  return member && member.get() == &granted;
}

using Pick = std::shared_ptr<ActorKnowledge> (*)(const Scripts&);

// One consequence: when either granted fact arrives and the condition holds, the implied fact is
// granted.
struct ImplicationRule {
  std::array<Pick, 2> granted;
  // Called only after a granted fact matched, so the actor owning that fact is known to exist and
  // may be dereferenced without a test. Other actors must be tested, as the rows that read the
  // player from a wife fact do.
  bool (*condition)(const Scripts&);
  Pick implied;
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of Pick.
// They return a shared pointer, so the fact stays alive while it is being granted.
#define PLAYER_FACT(name) [](const Scripts& s) { return s.player ? s.player->name : nullptr; }
#define WIFE_FACT(name) [](const Scripts& s) { return s.wife ? s.wife->name : nullptr; }
#define COP_FACT(name) [](const Scripts& s) { return s.cop ? s.cop->name : nullptr; }
// Fills the second slot of rows with a single trigger; the matching loop skips it.
constexpr Pick kNone = nullptr;
// For implications without a guard. Two rows that imply each other must not both use it, or the
// grants would recurse without end. The pair knowsYouKilledViktor and knowsYouAreHerBrother ends
// because each row first checks that the other fact is still unknown.
bool Always(const Scripts&) { return true; }

// The first row whose granted fact matches applies.
const std::array<ImplicationRule, 11> kRules{{
    {{WIFE_FACT(believesInRestartWatch), kNone},
     [](const Scripts& s) { return s.player && !Known(s.player->provedRestartWatch); },
     PLAYER_FACT(provedRestartWatch)},
    {{WIFE_FACT(isKilledByCop), kNone}, Always, PLAYER_FACT(sawMiraDie)},
    {{WIFE_FACT(sawTomasPutPillsInMug), kNone}, Always, WIFE_FACT(miraStressedOut)},
    {{WIFE_FACT(toldTomasAboutPregnancy), kNone},
     [](const Scripts& s) { return s.player && !Known(s.player->knowsAboutPregnancy); },
     PLAYER_FACT(knowsAboutPregnancy)},
    {{WIFE_FACT(knowsYouKilledViktor), kNone},
     [](const Scripts& s) { return Known(s.wife->knowsBrotherIsKiller) && !Known(s.wife->knowsYouAreHerBrother); },
     WIFE_FACT(knowsYouAreHerBrother)},
    {{WIFE_FACT(knowsYouAreHerBrother), kNone},
     [](const Scripts& s) { return Known(s.wife->knowsBrotherIsKiller) && !Known(s.wife->knowsYouKilledViktor); },
     WIFE_FACT(knowsYouKilledViktor)},
    {{COP_FACT(caughtMiraOutside), kNone}, [](const Scripts& s) { return s.wife && Known(s.wife->knowsYouKilledViktor); },
     WIFE_FACT(heardAboutCop)},
    {{PLAYER_FACT(electrocutedCop), PLAYER_FACT(electrocutedHimself)},
     [](const Scripts& s) { return !Known(s.player->survivedElectrocution); }, PLAYER_FACT(survivedElectrocution)},
    {{COP_FACT(nadiaIsSaved), kNone}, Always, PLAYER_FACT(redeemedAll)},
    {{COP_FACT(nadiaWontTalkWithPlayer), kNone}, Always, COP_FACT(nadiaIsUnavailable)},
    {{PLAYER_FACT(livedOfficeFlashback), kNone}, Always, PLAYER_FACT(setInnerRing)},
}};

#undef PLAYER_FACT
#undef WIFE_FACT
#undef COP_FACT

// Pointers to members keep the table constant while the facts are read from whichever Story_Player
// the hub holds at the time.
struct PaintingSeries {
  std::array<std::shared_ptr<ActorKnowledge> Story_Player::*, 4> members;
  std::shared_ptr<ActorKnowledge> Story_Player::*seriesTrophy;
};

// Series of three paintings fill the fourth slot with null, which the check skips rather than
// counting as missing.
const std::array<PaintingSeries, 3> kPaintingSeries{{
    {{&Story_Player::trophyPaintingBedroom_01, &Story_Player::trophyPaintingBedroom_02,
      &Story_Player::trophyPaintingBedroom_03, nullptr},
     &Story_Player::trophyPaintingBedroom},
    {{&Story_Player::trophyPaintingLivingRoom_01, &Story_Player::trophyPaintingLivingRoom_02,
      &Story_Player::trophyPaintingLivingRoom_03, &Story_Player::trophyPaintingLivingRoom_04},
     &Story_Player::trophyPaintingLivingRoom},
    {{&Story_Player::trophyPaintingKitchen_01, &Story_Player::trophyPaintingKitchen_02,
      &Story_Player::trophyPaintingKitchen_03, nullptr},
     &Story_Player::trophyPaintingKitchen},
}};

}  // namespace

// A Knowledge_Interactions already registered on the hub is kept. The callbacks are installed
// either way, since they look up the hub's registered one themselves.
void Knowledge_Interactions::Awake() {
  manager = GetComponent<Manager>();
  if (manager && !manager->knowledgeInteractions) manager->knowledgeInteractions = this;
  ConnectWorldController();
}

void Knowledge_Interactions::ConnectWorldController() {
  // Through the hub of the moment, so a reload's new hub is the one asked.
  auto& seams = World_Interactions::seams();
  seams.getKnowledge = [](ActorKnowledge& fact) {
    Manager* hub = Manager::FindHub();
    Knowledge_Interactions* knowledge = hub ? hub->knowledgeInteractions.get() : nullptr;
    // Covers a hub whose field has not been filled yet, for instance when a grant comes before
    // Awake.
    if (!knowledge && hub) knowledge = hub->GetComponent<Knowledge_Interactions>();
    if (knowledge) knowledge->GetKnowledge(fact);
    else Utilities::LogError("GetKnowledge(" + fact.name + ") ERROR: the hub has no Knowledge_Interactions!");
  };
  seams.updateSaveGameWithCurrentGameState = [](NewSaveGameFile& saveGame) {
    if (Manager* hub = Manager::FindHub()) GameStateSnapshot::UpdateSelectedSaveGameWithCurrentGameState(*hub, saveGame);
  };
}

// The lookup is repeated for as long as no Manager is held, so the other methods also work before
// Awake has run. The result can be null and each caller tests it.
Manager* Knowledge_Interactions::Hub() {
  if (!manager) manager = GetComponent<Manager>();
  return manager.get();
}

// Prefers the hub's own reference and falls back to the tagged content object; null when neither
// has one.
Knowledge_Manager* Knowledge_Interactions::Knowledge() {
  Manager* hub = Hub();
  if (hub && hub->knowledgeManager) return hub->knowledgeManager.get();
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  return content ? content->GetComponent<Knowledge_Manager>() : nullptr;
}

// Does nothing without a hub or a current save. World_Interactions does the saving when the hub
// has one; otherwise the snapshot is written directly.
void Knowledge_Interactions::SaveGame() {
  if (Manager* hub = Hub(); hub && Manager::currentSaveGame) {
    if (hub->worldInteractions)
      hub->worldInteractions->SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*Manager::currentSaveGame);
    else
      GameStateSnapshot::SaveCurrentGameStateToDisk(*hub, *Manager::currentSaveGame);
  }
}

void Knowledge_Interactions::GetKnowledge(const std::shared_ptr<ActorKnowledge>& selectedKnowledge) {
  if (!selectedKnowledge) {
    Utilities::LogError("GetKnowledge() ERROR: the knowledge does not exist!");
    return;
  }
  GetKnowledge(*selectedKnowledge);
}

void Knowledge_Interactions::GetKnowledge(ActorKnowledge& selectedKnowledge) {
  Manager* hub = Hub();
  if (selectedKnowledge.restartKnowledgeType == KnowledgeType::Trophy) {
    // The achievement and the save belong to the first grant only. The state is set beforehand
    // because the series check below reads it.
    if (!selectedKnowledge.state) {
      selectedKnowledge.state = true;
      if (PlatformInterface* platform = PlatformInterface::Instance())
        platform->AwardAchievement(selectedKnowledge.name);
      SaveGame();
    }
    // Also runs for a trophy already held, so granting a painting again can still complete its
    // series. The return after it means trophies never reach the rules, the dialogue update or the
    // total and trigger fields.
    UpdateTrophyKnowledgeDependencies(selectedKnowledge);
    return;
  }

  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  if (player && Is(selectedKnowledge, player->confessedMurderToWife))
    if (hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::Player_ConfessMurderToWife);
  // Facts with resetState or another knowledge type keep their state as it is, yet still pass
  // through everything below. The state must be set before the rules run, because their guards
  // against mutual grants depend on it.
  if (!selectedKnowledge.state && !selectedKnowledge.resetState &&
      selectedKnowledge.restartKnowledgeType == KnowledgeType::None)
    selectedKnowledge.state = true;

  // Depth first: an implied fact is granted completely, its own dialogue update and counters
  // included, before this fact's dialogues are updated.
  UpdateKnowledgeDependencies(selectedKnowledge);

  if (hub) {
    Knowledge_Manager* knowledge = Knowledge();
    // Empty lists for references that must bind to something when the content object or a script
    // list is absent.
    static const ActorKnowledgeList kNoFacts;
    static const ScriptList kNoScripts;
    const ActorKnowledgeList& allFacts = knowledge ? knowledge->allActorKnowledge : kNoFacts;
    const ScriptList* scripts = HubDialogLists::Scripts(hub);
    const ScriptList* sequenceScripts = HubDialogLists::SequenceScripts(hub);
    if (const actorDialogList* dialogs = HubDialogLists::Dialogs(hub))
      ToolsKnowledge::UpdateDialogScriptGroupFromKnowledge(selectedKnowledge, *dialogs, hub->allActiveSceneActors,
                                                           scripts ? *scripts : kNoScripts, allFacts);
    if (const actorDialogList* sequences = HubDialogLists::Sequences(hub))
      ToolsKnowledge::UpdateDialogScriptGroupFromKnowledge(selectedKnowledge, *sequences, hub->allActiveSceneActors,
                                                           sequenceScripts ? *sequenceScripts : kNoScripts, allFacts);
  }

  // Zero marks the first grant, so later ones leave the stamp alone. Loop 12 at 65.9 seconds gives
  // "012-065". If the fact is restartDay itself, its total is still 0 here, so its first stamp
  // shows loop 0.
  if (selectedKnowledge.total == 0) {
    const int loop = player && player->restartDay ? player->restartDay->total : 0;
    selectedKnowledge.triggerLoop = loop;
    selectedKnowledge.triggerTime = Story_World::worldTime;
    selectedKnowledge.triggerLog = FormatKnowledgeTriggerLog(loop, Story_World::worldTime);
  }
  // Counted after the test above, which needs the old value. Repeated grants count too: three
  // grants give a total of 3.
  selectedKnowledge.total += 1;
}

// Grants a series trophy once all its paintings are known, provided the trophy just granted is one
// of them. Series trophies are not members of a series themselves, so the recursion stops after
// one level.
void Knowledge_Interactions::UpdateTrophyKnowledgeDependencies(ActorKnowledge& selectedKnowledge) {
  Manager* hub = Hub();
  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  if (!player) return;
  for (const auto& series : kPaintingSeries) {
    bool member = false;
    bool complete = true;
    for (auto field : series.members) {
      if (!field) continue;
      const auto& painting = player->*field;
      if (Is(selectedKnowledge, painting)) member = true;
      // A painting whose fact is missing from the player also keeps the series incomplete.
      if (!Known(painting)) complete = false;
    }
    // With living room paintings 01 to 03 known, granting 04 makes both flags true and grants
    // trophyPaintingLivingRoom.
    if (member && complete && player->*series.seriesTrophy) GetKnowledge(*(player->*series.seriesTrophy));
  }
}

void Knowledge_Interactions::UpdateKnowledgeDependencies(ActorKnowledge& selectedKnowledge) {
  Manager* hub = Hub();
  const Scripts scripts{hub ? hub->storyPlayer.get() : nullptr, hub ? hub->storyWife.get() : nullptr,
                        hub ? hub->storyCop.get() : nullptr};
  // Row order matters only if a fact triggers more than one row; in the present table none does.
  for (const auto& rule : kRules) {
    bool matches = false;
    for (Pick granted : rule.granted)
      if (granted && Is(selectedKnowledge, granted(scripts))) matches = true;
    if (!matches) continue;
    if (rule.condition(scripts))
      if (const auto implied = rule.implied(scripts)) GetKnowledge(*implied);
    // Leaves after the first matching row even when its condition failed, so a second row for the
    // same fact would never be reached.
    break;
  }

  // The wife's and the officer's names depend on what the player knows.
  if (hub)
    for (auto& actor : hub->allActiveSceneActors)
      if (actor)
        if (auto* properties = actor->gameObject().GetComponent<Player_Properties>()) properties->UpdateActorNameString();
}

// Needs three facts at once and is not run by GetKnowledge or the rules, so it has to be called
// separately after they change. Once the proof is known, further calls do nothing.
void Knowledge_Interactions::CheckUnlockPolaroidKnowledge() {
  Manager* hub = Hub();
  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  if (!player) return;
  if (Known(player->sawPolaroidDate) && Known(player->heardConfession) && Known(player->knowsCopMurderVersion) &&
      !Known(player->canProveMiraInnocence) && player->canProveMiraInnocence)
    GetKnowledge(*player->canProveMiraInnocence);
}

// Clears the state alone and saves at once. The total and trigger stamp remain, so granting the
// fact again adds to the old count and keeps the first stamp.
void Knowledge_Interactions::ResetKnowledge(ActorKnowledge& selectedKnowledge) {
  selectedKnowledge.state = false;
  SaveGame();
}
