/*
 * Times writing a large save record to bytes and reading it back, plain and encrypted.
 * LateGameSave fills the record from fixed loops, so each run handles the same data, and UseKey
 * sets the static key and salt before anything is serialised. The reading benchmark makes its own
 * input by writing that record with the same flag.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"

// A late play-through: every fact, trophy and dialogue of the player's content
// touched, most scripts played, the contacts and sting sets reached.
// Goal: storing and reading it each well under 1 ms.
static NewSaveGameFile LateGameSave() {
  NewSaveGameFile save;
  save.saveGameUniqueID = "player_20261231_0415";
  save.buildDescription = "r4821.2026-12-30";
  save.currentDay = "THURSDAY, 31ST";
  save.gotInsideApartment = true;
  save.lastLoopFlower = {true, 2, 3, 1, 4};
  save.totalActorLoopTime = 48211.5f;
  save.totalPlayerLoopTime = 9312.25f;
  // Draws three times from each of six sets and drops the results, so the calls count just for
  // what they change in the save.
  for (MusicStingEvent set : {MusicStingEvent::World_Dinner_Start_Set, MusicStingEvent::Cop_Electrocuted_Set,
                              MusicStingEvent::Cop_Arrival_Intro_Set, MusicStingEvent::Cop_Interrogates_Set,
                              MusicStingEvent::Wife_SaysHi_Set, MusicStingEvent::Player_KnifeAttack_Wife_Set})
    for (int i = 0; i < 3; ++i) save.GetActiveMusicStingFromEventSet(set);
  for (int i = 0; i < 400; ++i) {
    // The reference is valid until the list next grows, so it is used within this pass alone.
    ActorKnowledge& fact = save.playerKnowledgeList.emplace_back("knowledgeFactNumber" + std::to_string(i), i % 9 == 0);
    fact.state = i % 3 != 0;
    fact.actorParent = Manager::Actors::Player;
    // The first 24 facts take the type values 0 to 23 in turn, and the rest take 0.
    fact.restartKnowledgeType = static_cast<KnowledgeType>(i < 24 ? i : 0);
    fact.total = i % 11;
    fact.triggerLoop = i % 17;
    fact.triggerTime = 1.25f * static_cast<float>(i);
    fact.triggerLog = "014-" + std::to_string(100 + i % 500);
  }
  for (int i = 0; i < 30; ++i) {
    ActorKnowledge& trophy =
        save.playerTrophyList.emplace_back(KnowledgeType::Trophy, "trophyNumber" + std::to_string(i), 0);
    trophy.state = i % 2 == 0;
  }
  for (int i = 0; i < 350; ++i) {
    actorDialogStatus& status =
        save.allDialogsStatusList.emplace_back("dialogueNodeNumber" + std::to_string(i), i % 4 == 0);
    status.defaultScriptGroupTotal = i % 6;
    // Gives the dialogues lists of zero to four entries: number 5 gets none and number 7 gets 0
    // and 1, so empty lists are stored too.
    for (int g = 0; g < i % 5; ++g) status.actorKnowledgeScriptGroupsTotals.push_back(g);
  }
  for (int i = 0; i < 250; ++i) save.allScriptStatusList.emplace_back("dialogueScriptNumber" + std::to_string(i));
  save.contactListID = {TextLineID{180}, TextLineID{183}, TextLineID{186}, TextLineID{189}};
  return save;
}

// Sets state shared by writing and reading. Both sides need the same values, so it is called
// before the first serialisation.
static void UseKey() {
  ToolsSaveGame::secretKey = "evening-thunderstorm-k7q2";
  ToolsSaveGame::salt.assign(32, 0x2a);
}

static void BM_SerializeSaveGame(benchmark::State& state) {
  // The benchmark argument selects the form: 0 is plain, 1 is encrypted.
  const bool encrypt = state.range(0) != 0;
  UseKey();
  const NewSaveGameFile save = LateGameSave();
  for (auto _ : state) benchmark::DoNotOptimize(ToolsSaveGame::SerializeSaveGame(save, encrypt));
  state.SetLabel(encrypt ? "encrypted" : "plain");
}
BENCHMARK(BM_SerializeSaveGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_DeserializeSaveGame(benchmark::State& state) {
  const bool encrypt = state.range(0) != 0;
  UseKey();
  const engine::Bytes stored = ToolsSaveGame::SerializeSaveGame(LateGameSave(), encrypt).value();
  // Reports the stored size beside the time, so that a slower run can be told from a bigger save.
  state.counters["bytes"] = static_cast<double>(stored.size());
  for (auto _ : state) {
    ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(stored, encrypt);
    // A failed read could return early and look fast, so it fails the benchmark instead of being
    // timed.
    if (!read) state.SkipWithError("the late-game save did not read back");
    benchmark::DoNotOptimize(read.record);
  }
  state.SetLabel(encrypt ? "encrypted" : "plain");
}
BENCHMARK(BM_DeserializeSaveGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
