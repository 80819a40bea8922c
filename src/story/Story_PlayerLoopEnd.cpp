// The end of a loop: the restart kind's remaps and grants, the wait for the
// camera and the player's fall, the day count, the save and the next scene.
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "animation/Timeline_Manager.h"
#include "audio/Music_Interactions.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "story/Story_Player.h"
#include "world/Obj_Properties_Class.h"

namespace {

bool Set(const std::shared_ptr<ActorProperty>& property) { return property && property->state; }
bool Known(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }

// Two facts match by pointer or by name, so separate records under one name count as the same
// kind. A null on either side gives false, even against another null, so a restart fact that was
// not bound cannot pick a branch.
bool SameKind(const std::shared_ptr<ActorKnowledge>& a, const std::shared_ptr<ActorKnowledge>& b) {
  return a && b && (a == b || a->name == b->name);
}

void Grant(Manager* hub, const std::shared_ptr<ActorKnowledge>& fact) {
  if (hub && hub->knowledgeInteractions && fact) hub->knowledgeInteractions->GetKnowledge(fact);
}

void DefaultTimescale(Manager* hub) {
  if (hub && hub->worldInteractions) hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Default);
}

}  // namespace

// Everything up to StartCoroutine runs at once, so isRestarting is already set when the caller
// gets control back. The waiting and the restart itself happen in EndDayResultRoutine.
void Story_Player::EndDayResult(std::shared_ptr<ActorKnowledge> selectedKnowledge) {
  if (!selectedKnowledge) return;
  if (Set(isRestarting)) {
    // One loop end per loop: a second one would count, save and load twice.
    Utilities::LogWarning("EndDayResult(" + selectedKnowledge->name + ") WARNING: the day is already ending with " +
                          (restartSelectedKnowledge ? restartSelectedKnowledge->name : std::string("None")) + "!");
    return;
  }
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // ActorKnowledgeManager starts this sting shortly before the hour. An end by time lets it play
  // out, while another kind of end cuts it short.
  if (!SameKind(selectedKnowledge, restartOutOfTime) && Set(startEndDayResultSting) && hub && hub->musicInteractions)
    hub->musicInteractions->StopOneShotMusicEventSting(MusicStingEvent::World_Loop_End);

  // These three kinds can hide a story ending, so they are swapped when one of the wife timers is
  // set. Betrayal is tested first: with both timers set, restartExitApartment becomes
  // restartBetrayWife.
  if (SameKind(selectedKnowledge, restartExitApartment) || SameKind(selectedKnowledge, restartOutOfTime) ||
      SameKind(selectedKnowledge, restartShotHimself)) {
    if (Set(restartBetrayWifeTimer) && restartBetrayWife) selectedKnowledge = restartBetrayWife;
    else if (Set(restartLieWifeTimer) && restartLieWife) selectedKnowledge = restartLieWife;
  }
  // This has to follow the swap, so that a swapped kind also brings its ending fact and trophy.
  if (SameKind(selectedKnowledge, restartLieWife)) {
    Grant(hub, endLieWife);
    Grant(hub, trophyLoopEndMakeLove);
  } else if (SameKind(selectedKnowledge, restartConfessWife)) {
    Grant(hub, endConfessWife);
    Grant(hub, trophyLoopEndConfessWife);
  } else if (SameKind(selectedKnowledge, restartBetrayWife)) {
    Grant(hub, endBetrayWife);
    Grant(hub, trophyLoopEndBetrayWife);
  }

  restartSelectedKnowledge = selectedKnowledge;
  // Without a record the guard at the top would keep reading off and let a second end through, so
  // one is made when it is missing.
  if (!isRestarting) isRestarting = std::make_shared<ActorProperty>("isRestarting");
  isRestarting->state = true;

  Player_Interactions* player = playerInteractions ? playerInteractions.get() : nullptr;
  if (player && player->activeActionInteraction.activePlayerAction == PlayerActions::InDialog &&
      player->dialogInteractions)
    player->dialogInteractions->EndSkipDialogLine();
  DefaultTimescale(hub);
  StartCoroutine(EndDayResultRoutine(selectedKnowledge));
}

// The fact is taken by value because the coroutine outlives the call that started it. A reference
// could dangle after the first co_await.
engine::Routine Story_Player::EndDayResultRoutine(std::shared_ptr<ActorKnowledge> selectedKnowledge) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // A flashback lived before and the return to reality keep the current action and camera. The
  // first flashback still cancels the idle action and goes to the main camera.
  const bool keepsTheView = (SameKind(selectedKnowledge, restartFlashbackOffice) && Known(livedOfficeFlashback)) ||
                            SameKind(selectedKnowledge, restartBackToReality);
  if (!keepsTheView) {
    if (playerInteractions) playerInteractions->CancelActivePlayerActionIdle(IdleTaskCancelType::Immediate);
    Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
    if (cameras && cameras->mainCam) cameras->EnableSelectedCam(cameras->mainCam.get());
  }
  // A camera enabled now draws from the next frame on.
  co_await engine::WaitForNextFrame{};
  // The falling body is seen landing before the day goes.
  engine::Ref<Ragdoll> ragdoll = playerProperties ? playerProperties->ragdoll : nullptr;
  while (ragdoll && ragdoll->isActive && ragdoll->ragdollTimer < 1.0f) co_await engine::WaitForNextFrame{};
  // The wait ends when the ragdoll turns inactive or its timer reaches 1.0; at 0.4 it goes on.
  // With no ragdoll, one frame is all that passes before this call.
  RestartDay(selectedKnowledge);
}

// The order matters: counts and flags first, then a possible wipe, the plant, the save and the
// scene. A change made after the save would not be in it.
void Story_Player::RestartDay(const std::shared_ptr<ActorKnowledge>& selectedKnowledge) {
  if (!selectedKnowledge) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  NewSaveGameFile* save = Manager::currentSaveGame.get();
  // The total of restartDay is the day count. ResetAllProgress zeroes it too, so the first loop
  // end after a wipe counts as 1 again.
  if (restartDay) {
    restartDay->state = true;
    restartDay->total += 1;
  }
  const std::shared_ptr<ActorKnowledge> lastRestart = hub && hub->knowledgeManager ? hub->knowledgeManager->lastRestartKnowledge : nullptr;
  // After an office flashback both flags stay as they are. Otherwise they are cleared here, before
  // the branches below may set them again.
  if (!SameKind(lastRestart, restartFlashbackOffice) && save) {
    save->backToReality = false;
    if (!SameKind(selectedKnowledge, restartExitApartmentAlone)) save->loadingApartmentAlone = false;
  }
  if (restartDay && restartDay->total == 1) Grant(hub, knowsAboutRestart);
  if (SameKind(selectedKnowledge, restartExitApartment)) Grant(hub, knowsRestartExitApartment);
  // The fact is written directly rather than through Grant. DefineNewSceneAndSequence reads this
  // total later, so it must be raised before that call.
  selectedKnowledge->state = true;
  selectedKnowledge->total += 1;

  const bool forget = SameKind(selectedKnowledge, restartForgetEverything);
  const bool idle = SameKind(selectedKnowledge, restartIdleMoment);
  if (forget || idle) {
    Grant(hub, forget ? trophyForgetEverything : trophyIdleMoment);
    // The ring facts are in the list that ResetAllProgress wipes. Read after it, all three would
    // be false.
    storedOuterRingState = Known(setOuterRing);
    storedMiddleRingState = Known(setMiddleRing);
    storedInnerRingState = Known(setInnerRing);
    ResetAllProgress();
    if (save) save->gotInsideApartment = false;
  } else if (SameKind(selectedKnowledge, restartBeAlone)) {
    Grant(hub, trophyBeAlone);
    if (save) save->loadingApartmentAlone = true;
  } else if (SameKind(selectedKnowledge, restartBackToReality)) {
    Grant(hub, trophyBackToReality);
    if (save) save->backToReality = true;
  }
  DefaultTimescale(hub);
  if (Obj_Properties_Class* plant = hub ? hub->currentFlower.get() : nullptr) {
    auto& water = plant->flowerVariables;
    // Water left at the loop's end resets the dry count to 0. With a level of 0 and a count of 2,
    // the count becomes 3.
    water.loopsWithoutWater = water.waterLevel != 0 ? 0 : water.loopsWithoutWater + 1;
  }
  // The save comes before the scene change. Without a save the next scene is still chosen.
  if (save && hub && hub->worldInteractions) hub->worldInteractions->SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*save);
  DefineNewSceneAndSequence(selectedKnowledge);
}

// Records are reset in place and not replaced, so pointers held elsewhere stay valid. The kind
// that ended the day is in the restart list and loses its state and count as well.
void Story_Player::ResetAllProgress() {
  auto wipe = [](const std::shared_ptr<ActorKnowledge>& fact) {
    if (!fact) return;
    fact->state = false;
    fact->total = 0;
  };
// The two lists pass different second arguments, and the variadic parameter drops both. Each entry
// becomes one wipe call, so a fact added to a list is wiped without a change here.
#define STORY_PLAYER_WIPE_FACT(name, ...) wipe(name);
  STORY_PLAYER_FACTS(STORY_PLAYER_WIPE_FACT)
  STORY_PLAYER_RESTART_FACTS(STORY_PLAYER_WIPE_FACT)
#undef STORY_PLAYER_WIPE_FACT
  if (playerProperties && playerProperties->currentActorContent)
    for (const auto& fact : playerProperties->currentActorContent->actorKnowledgeList) wipe(fact);
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub) {
    for (const auto& dialog : hub->clonedAllDialogList) {
      if (!dialog) continue;
      if (dialog->defaultScriptGroup) dialog->defaultScriptGroup->total = 0;
      for (const auto& group : dialog->actorKnowledgeScriptGroups)
        if (group) group->total = 0;
      // Dialogs closed for good can be offered again after a wipe.
      dialog->neverAvailable = false;
    }
  }
  contactList.clear();
}

// A kind without a branch below keeps the defaults, the apartment with RestartLoopStart. The scene
// active now also decides whether the sequence starts at once or waits for a load.
void Story_Player::DefineNewSceneAndSequence(const std::shared_ptr<ActorKnowledge>& selectedKnowledge) {
  const SceneType current = ToolsScenes::activeSceneType;
  SceneType scene = SceneType::Apartment;
  TimelineSequences sequence = TimelineSequences::RestartLoopStart;
  const auto is = [&](const std::shared_ptr<ActorKnowledge>& kind) { return SameKind(selectedKnowledge, kind); };
  // From the apartment, a flashback with a livedOfficeFlashback total of 0 gives
  // Apartment_OfficeDream; with a total of 1 it gives Apartment_Office.
  if (is(restartFlashbackOffice) || is(restartBackToReality)) {
    scene = SceneType::Office;
    if (current == SceneType::ApartmentAlone) sequence = TimelineSequences::Apartment_Office;
    else if (is(restartBackToReality)) sequence = TimelineSequences::Office_RestartBackToReality;
    else if (livedOfficeFlashback && livedOfficeFlashback->total != 0) sequence = TimelineSequences::Apartment_Office;
    else sequence = TimelineSequences::Apartment_OfficeDream;
  } else if (is(restartBeAlone) || is(restartExitApartmentAlone)) {
    scene = SceneType::ApartmentAlone;
    if (current == SceneType::Office)
      sequence = Known(apartmentAloneCreditsComplete) ? TimelineSequences::Office_ApartmentAlone
                                                      : TimelineSequences::Office_ApartmentAloneCredits;
    else sequence = TimelineSequences::ApartmentAlone_Exit;
  } else if (is(restartIdleMoment)) {
    sequence = TimelineSequences::Apartment_IdleMoment;
  } else if (is(restartForgetEverything)) {
    sequence = TimelineSequences::Office_ForgetEverything;
  } else if (is(restartExitOffice) && selectedKnowledge->total != 2) {
    // RestartDay has already counted this exit. A total of 1 plays the ending, 2 falls back to
    // RestartLoopStart, and 3 plays the ending again.
    sequence = TimelineSequences::Office_Ending;
  } else if (is(restartOutOfTime)) {
    sequence = TimelineSequences::Apartment_End;
  }

  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  // Office_ForgetEverything starts in place even from the office, where the chosen scene, the
  // apartment, differs from the current one.
  if (sequence == TimelineSequences::Office_ForgetEverything || scene == current) {
    if (hub && hub->worldInteractions) hub->worldInteractions->waitingForCutscene = sequence;
    if (timeline) timeline->StartSequence(sequence);
  } else {
    // The sequence is left with the timeline to start after the load, and its rings, camera and
    // fades are set beforehand. A sequence not prepared for this logs an error, but the load below
    // still goes ahead.
    if (timeline) timeline->sequenceToStartAfterLoad = sequence;
    if (TimelineSequencePreparedBeforeLoad(sequence)) {
      if (timeline) {
        timeline->SetSequenceRingsProperties(sequence);
        timeline->SetSequenceCameraAndFades(sequence);
      }
    } else {
      Utilities::LogError("DefineNewSceneAndSequence(" + TimelineSequenceName(sequence) +
                          ") ERROR: Did not take this variation into account!");
    }
  }
  // These two sequences request no scene here. Others do even when the scene stays the same:
  // running out of time starts Apartment_End and then asks for the apartment again.
  if (sequence != TimelineSequences::Office_RestartBackToReality &&
      sequence != TimelineSequences::Office_ForgetEverything && hub)
    hub->StartSelectedScene(scene);
}
