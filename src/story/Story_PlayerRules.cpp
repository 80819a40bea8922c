// The player's per-frame step and rules: the loop timer, the exits, fast
// travel, the closet, stress and the watch; and his reaction to an attack.
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/Music_Interactions.h"
#include "camera/Camera_Controller.h"
#include "camera/ShadowRayScanForTargets.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/save/MusicStingEvent.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/actorDialog.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "actions/ToolsActions.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using namespace StoryPlayerRules;

namespace {

// Moving counts as standing too, so a walking player passes.
bool Standing(const Player_Properties* body) {
  return body && (body->currentPlayerState == PlayerStates::Standing || body->currentPlayerState == PlayerStates::Moving);
}

// A press counts on the frame the trigger goes down, unless the world is paused or the main menu
// is open. Without a hub neither can be checked and the key alone decides.
bool ActionKeyPressed(Manager* hub) {
  const World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  const bool menuOpen = hub && hub->mainMenuCanvas && hub->mainMenuCanvas->gameObject().activeInHierarchy();
  return Input_Manager::inputPlayerAction && Input_Manager::inputPlayerAction->triggerDown &&
         !(world && world->worldIsPaused) && !menuOpen;
}

}  // namespace

// The elevator doors and the tutorial canvas are handled before the rules. The canvas state is set
// again on each frame that gets here, so it returns by itself after a cutscene or menu.
void Story_Player::Update() {
  if (!RulesRunThisFrame()) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub) hub->AutomaticallyCloseOpenElevatorDoors();
  if (ToolsScenes::activeSceneType == SceneType::Apartment && hub && hub->apartmentManager) {
    Apartment_Manager* apartment = hub->apartmentManager.get();
    engine::GameObject* canvas = apartment->tutorialCanvas.get();
    if (inTutorialMode) {
      apartment->ManageTutorialDisplayUpdate();
      const bool inCutscene = hub->timelineManager && hub->timelineManager->inCutscene;
      const bool inMenu = hub->mainMenuCanvas && hub->mainMenuCanvas->gameObject().activeInHierarchy();
      if (canvas) canvas->SetActive(!inCutscene && !inMenu);
    } else if (canvas) {
      canvas->SetActive(false);
    }
  }
  ActorKnowledgeManager();
}

// The rules run in a fixed order and share the stories read at the top. Some depend on what an
// earlier rule wrote in this frame, and some on what a later rule left from the frame before, so
// moving one can shift its effect.
void Story_Player::ActorKnowledgeManager() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  const Actors a(hub);
  Story_Wife* wife = hub->storyWife.get();
  Story_Cop* cop = hub->storyCop.get();
  Player_Properties* me = playerProperties.get();
  Player_Interactions* myActions = playerInteractions.get();
  const auto mine = StoryOf(me);
  const auto hers = StoryOf(a.wife);
  const auto his = StoryOf(a.cop);
  const bool apartment = ToolsScenes::activeSceneType == SceneType::Apartment;
  const bool restarting = On(isRestarting);
  const float worldTime = Story_World::worldTime;

  // 1. The dance is cut while the wife leaves her dance.
  if (Is(mine, DanceWithMiraStory) && wife && Started(wife->PrepareToDanceWithTomasStory) &&
      !Is(hers, wife->PrepareToDanceWithTomasStory) && !Is(hers, wife->DanceWithTomasStory))
    Raise(dancingWasInterrupted);
  // 2.
  if (Is(mine, ShowBabyClothesCopRedeemedStory) && cop && Started(cop->GetInElevatorStory))
    Raise(showBabyClothesToCopWasInterrupted);
  // 3. The shadow plane stops following once the elevator has closed behind him.
  if (introClosingElevatorDoors) {
    Obj_Properties_Class* door = nullptr;
    if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && hub->apartmentAloneManager)
      door = hub->apartmentAloneManager->doorElevator.get();
    else if (hub->apartmentManager)
      door = hub->apartmentManager->doorElevator.get();
    // The flag stays set until a door is found and is closed, so the shadow plane is switched off
    // once and not on every frame.
    if (door && door->doorProperties.doorState == Obj_Properties_Class::DoorState::Closed) {
      if (hub->shadowPlane) hub->shadowPlane->actorIsActive = false;
      introClosingElevatorDoors = false;
    }
  }
  // 4.
  if (introUsingKeyLockOnDoor && myActions &&
      myActions->activeActionInteraction.activeActionAnim != PlayerActionAnims::UseKeyDoorIntro) {
    // The intro counts as done when the key animation is no longer the active one. Clearing the
    // flag keeps the story from being raised again.
    Raise(startFirstDayInsideStory);
    introUsingKeyLockOnDoor = false;
  }
  // 5. Stress.
  Lower(inStress);
  // Stress was lowered just above and is worked out anew, so it ends on the first frame when none
  // of these tests holds. It needs both the wife and the officer active in the level.
  if (apartment && a.wife && a.cop && Runs(a.wife) && Runs(a.cop)) {
    const bool stressed =
        StateOf(hers) == StoryState::End || StateOf(his) == StoryState::End || StateOf(his) == StoryState::Panic ||
        StateOf(mine) == StoryState::Reaction ||
        (cop && (Is(his, cop->KillTomasStory) || Is(his, cop->TortureTomasStory) || Is(his, cop->ReactToBusyDoorStory)));
    if (stressed) Raise(inStress);
  }
  // 6. Betrayal: the officer's deal kept while he leaves with it.
  if (cop && On(cop->madeDealWithTomas) && Started(cop->SayGoodByeToTomasStory) && On(cop->copReturnedHome) &&
      !restarting) {
    Raise(restartBetrayWifeTimer);
    // EndDayResult does not swap this kind, so it goes through as given and brings the betrayal
    // ending and trophy.
    EndDayResult(restartBetrayWife);
    // The value of restarting was read before this end was accepted. Going on would let the later
    // rules act as if the day were still running.
    return;
  }
  // 7. A locked bathroom door tells the wife he is home.
  if (me && me->hitLockedDoor) {
    if (apartment && wife && LocationOf(me) == Manager::currentLocation::Bathroom &&
        Is(hers, wife->WaitInBathroomStory) && LocationOf(a.wife) == Manager::currentLocation::Bathroom &&
        !On(wife->tomasSaidHeIsHome))
      Grant(hub, wife->tomasSaidHeIsHome);
    // The hit is used up whichever door it was and whether or not the wife could hear it, so it
    // cannot count later when she has moved to the bathroom.
    me->hitLockedDoor = nullptr;
  }
  // 8. The knife attack cut short.
  if (apartment && wife && !On(knifeAttackWifeWasInterrupted)) {
    // The attack is cut in three cases: the set-up is blocked before she is attacked, her attacked
    // story has started but is no longer current, or the officer rang or is inside.
    const bool cut =
        (Is(mine, SetupKnifeAttackStory) && !On(wife->isKnifeAttacked) && myActions && myActions->currentBlockActionsBlocker) ||
        (Started(wife->KnifeAttackedStory) && !Is(hers, wife->KnifeAttackedStory)) ||
        (cop && (On(cop->copRangDoorbell) || On(cop->copInsideApartment)));
    if (cut) {
      Raise(knifeAttackWifeWasInterrupted);
      // The clean-up depends on how far the attack got. Once she is attacked, clearing isStarted
      // also stops the second test above from holding again until that story restarts. Before
      // that, the player's set-up is what has to be handled.
      if (On(wife->isKnifeAttacked)) {
        if (wife->KnifeAttackedStory) wife->KnifeAttackedStory->isStarted = false;
      } else if (Is(mine, SetupKnifeAttackStory) && me) {
        me->skipClearActionQueue = true;
      }
    }
  }
  // 9. The sting of the loop's last seconds.
  if (apartment && worldTime >= 595.0f && !On(startEndDayResultSting)) {
    // The property makes the sting play once, and EndDayResult reads it to know whether there is a
    // sting to stop. It is raised at 595, 5 before the limit of the next rule.
    Raise(startEndDayResultSting);
    if (hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::World_Loop_End);
  }
  // 10. Out of time, unless a final scene runs on past the hour.
  if (apartment && worldTime > 600.0f && !restarting && !FinalSceneRuns(hub)) {
    // A time of exactly 600.0 does not end the day yet; 600.1 does. FinalSceneRuns is asked again
    // on each frame, so a day held open ends on the first frame it reports no such scene.
    EndDayResult(restartOutOfTime);
    return;
  }

  // To leave, he must have come in first: the inside story has started and is no longer current,
  // or debugMode waives the start. The rules after this block belong to the apartment alone.
  if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
    // 24.
    if (LocationOf(me) == Manager::currentLocation::Outside && !Parented(me) &&
        !Is(mine, FirstDayInsideAloneStory) && (Started(FirstDayInsideAloneStory) || hub->debugMode) && !restarting)
      Raise(startExitApartmentAloneStory);
    return;
  }
  if (!apartment) return;

  // 11. Sleep and waiting skipped ahead.
  const bool sleeping = Is(mine, FallAsleepStory) && me && me->currentPlayerState == PlayerStates::LayingDown;
  const bool waiting = Is(mine, WaitForCopStory);
  // The noMoreFastTravel value comes from the frame before, since rule 17 runs further down. Sleep
  // or waiting may therefore end one frame after the evening turns, which the order of the rules
  // allows for.
  if ((sleeping || waiting) && (ActionKeyPressed(hub) || On(noMoreFastTravel)))
    Raise(sleeping ? wantsToWakeUp : stopWaitingForCop);
  // 12.
  if (me) {
    const int detail = static_cast<int>(me->currentPlayerStateDetail);
    // The state is assigned and not raised, so it drops by itself when the cause is gone, and a
    // value set elsewhere lasts until this rule runs again. The two detail numbers count only
    // while he is sitting down.
    me->isBusy->state = Is(mine, WakeUpStory) || Is(mine, PlayerGetDruggedOutStory) ||
                        (me->currentPlayerState == PlayerStates::SittingDown && (detail == 30 || detail == 40)) ||
                        restarting;
  }
  // 13.
  Apartment_Manager* rooms = hub->apartmentManager.get();
  // Being in the closet is not enough: the door must be fully closed. If the rooms or the door are
  // missing, he counts as not hidden. ClosetRule reads this state later in the same frame.
  if (hiddenInCloset)
    hiddenInCloset->state = LocationOf(me) == Manager::currentLocation::Closet && rooms && rooms->doorCloset &&
                            rooms->doorCloset->doorProperties.doorState == Obj_Properties_Class::DoorState::Closed;
  // 14.
  if (myActions && me) {
    // The property outlasts the animation. After he has got up it stays raised, and it is lowered
    // when he is on the floor again without standing up.
    const PlayerActionAnims anim = myActions->activeActionInteraction.activeActionAnim;
    const bool standingUp = myActions->activeActionInteraction.activePlayerAction == PlayerActions::StandingUp;
    if (standingUp && (anim == PlayerActionAnims::GetUpHandcuffed || anim == PlayerActionAnims::GetUpHandcuffed_Slow))
      Raise(gettingUpHandcuffed);
    else if (!standingUp && me->currentPlayerState == PlayerStates::OnTheFloor)
      Lower(gettingUpHandcuffed);
  }
  // 15. Close enough to join her dance.
  if (wife && !Started(DanceWithMiraStory) && On(wife->wantsToDanceWithTomas) && !On(wife->tomasRefusedDancing) &&
      !On(wife->danceWithTomasComplete) && !On(wife->heardCopRingDoorbell) && rooms && rooms->waypointWifeDanceStart &&
      me && engine::Vector3::Distance(me->NavMeshPivotPosition(), rooms->waypointWifeDanceStart->position()) <= 1.0f)
    Raise(tomasCloseEnoughToDance);
  // 16.
  if (Known(knowsAboutWatch) && Known(foundTheWatch) && !Known(knowsAndFoundAboutTheWatch))
    Grant(hub, knowsAndFoundAboutTheWatch);
  // 17. The evening has gone too far to skip time.
  if (noMoreFastTravel)
    noMoreFastTravel->state =
        (cop && (On(cop->copRangDoorbell) || On(cop->copInsideApartment) || Started(cop->CopSearchHouseStory) ||
                 Started(cop->AnswerPhoneStory))) ||
        (me && me->isHandcuffed->state) ||
        (wife && (Is(hers, wife->ReasonWithCopStory) || Started(wife->WaitingToMakeLoveStory)));
  // 18. The call with the officer's wife.
  if (onThePhone) onThePhone->state = InDialogWith(myActions, hub->actorCopWife.get());
  // 19. Out cold while sleeping, hiding or waiting: the speed-up ends.
  if (me && me->isUnconscious->state &&
      (Is(mine, FallAsleepStory) || Is(mine, WaitInClosetStory) || Is(mine, WaitForCopStory))) {
    if (hub->worldInteractions) hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Default);
    if (hub->cameraController && hub->cameraController->mainCam)
      hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
    // While he is out cold in one of these stories, the rules below do not run. The closet timer,
    // for example, neither grows nor resets during that time.
    return;
  }
  // 20.
  if (me && me->isElectrocuted->total <= 0.0f && !me->isDead->state) Raise(recoveredFromElectrocution);
  // One sign is enough: handcuffs on him or his wife, the officer telling or questioning him, or a
  // beating. The first test avoids further grants, which would raise the count. ClosetRule does
  // not count time until this fact is known.
  if (!Known(knowsAboutCop) && me &&
      (me->isHandcuffed->state || (a.wife && a.wife->isHandcuffed->state) ||
       (cop && (On(cop->toldTomasAboutMurder) || On(cop->isInterrogatingTomas))) ||
       (myActions && myActions->activeActionInteraction.activePlayerAction == PlayerActions::IsBeingBeatUp)))
    Grant(hub, knowsAboutCop);
  // 21. Out of the door ends the day.
  if (LocationOf(me) == Manager::currentLocation::Outside && !Parented(me) && !Is(mine, FirstDayStory) &&
      !Is(mine, FirstDayInsideStory) && !Is(mine, GetHomeStory) &&
      (Started(FirstDayStory) || Started(FirstDayInsideStory) || Started(GetHomeStory) || hub->debugMode) &&
      !restarting) {
    // The confession is tested before the plain exit, which would otherwise take its place.
    // EndDayResult may still swap restartExitApartment for a betrayal or a lie, but leaves
    // restartConfessWife alone.
    if (wife && On(wife->tomasConfessedToWife) && On(wife->forceTomasOutOfApartment)) {
      EndDayResult(restartConfessWife);
      return;
    }
    // Once the idle moment's leaving story has started, going outside belongs to it and does not
    // end the day.
    if (!Started(IdleMomentsLeaveHouseStory)) {
      EndDayResult(restartExitApartment);
      return;
    }
  }
  // 22. What he saw happen to her.
  if (a.wife && me && SeesWithoutOfficer(me, hub)) {
    // The property is raised while the fact's total is 1. At 2 or more, the same sight does not
    // raise it again.
    if (a.wife->isElectrocuted->state && electrocutedWife && electrocutedWife->total == 1)
      Raise(sawMiraBeingElectrocuted);
    if (a.wife->isDead->state && cop && WifeKilledByOfficer(hub) && sawMiraDie && sawMiraDie->total == 1)
      Raise(sawMiraMurderedByCop);
  }
  // 23. Hiding in the closet long enough makes him wait there.
  ClosetRule(hub, ActionKeyPressed(hub));
}

// The hiddenInCloset record carries both the hidden state, written by rule 13, and the time hidden
// in its total. This must run after that rule, and the caller guarantees a hub.
void Story_Player::ClosetRule(Manager* hub, bool actionKeyPressed) {
  if (!hiddenInCloset) return;
  Story_Wife* wife = hub->storyWife.get();
  Story_Cop* cop = hub->storyCop.get();
  const auto mine = StoryOf(playerProperties.get());
  const auto hers = StoryOf(hub->actorWifeProperties.get());
  // If one of these conditions fails, the time goes back to 0, so hiding has to be unbroken. Two
  // stays of 6 do not add up to the 10 needed at first.
  const bool counts = Known(knowsAboutCop) && !(wife && Is(hers, wife->LookForTomasStory)) &&
                      !(cop && Started(cop->ExitElevatorStory)) && !On(noMoreFastTravel) &&
                      !(wife && On(wife->proveRestartMode)) && hiddenInCloset->state;
  Camera_Controller* cams = hub->cameraController.get();
  const engine::Camera* closetCam = hub->apartmentManager ? hub->apartmentManager->cameraCloset.get() : nullptr;
  const bool closetCamActive = cams && closetCam && cams->currentActiveCam.get() == closetCam;
  if (!counts) {
    hiddenInCloset->total = 0.0f;
  } else {
    const float needed = Started(WaitInClosetStory) ? 5.0f : 10.0f;
    // The time is tested before this frame's share is added. With steps of 0.5 and a need of 10,
    // twenty frames fill the timer and the twenty-first raises the property. After the story has
    // started, 5 is enough.
    if (hiddenInCloset->total >= needed) {
      hiddenInCloset->total = 0.0f;
      Raise(willWaitInCloset);
    }
    const bool mainActive = cams && cams->mainCam && cams->currentActiveCam == cams->mainCam;
    const Player_Interactions* actions = playerInteractions.get();
    const bool idle = actions && actions->activeActionInteraction.activePlayerAction == PlayerActions::Idle &&
                      actions->globalActions.empty();
    // Under the closet camera time counts whatever he does. Under the main camera he must be idle
    // with no queued global actions, and another camera or an action starts the count over.
    if (closetCamActive || (mainActive && idle)) hiddenInCloset->total += World_Interactions::worldDeltaTime;
    else hiddenInCloset->total = 0.0f;
  }
  // This comes after the raise, so a key press that ends the wait wins over a timer that fills in
  // the same frame.
  if ((Is(mine, WaitInClosetStory) && actionKeyPressed && closetCamActive) || On(noMoreFastTravel))
    Lower(willWaitInCloset);
}

// The attack is turned into a restart kind, and a kind left null lets the day go on. EndDayResult
// then ignores the call if an end is already under way.
void Story_Player::DoAttackedResult(DamageType attackedResult) {
  // Without player properties the damage reads as 0, so the kinds with a threshold do not end the
  // day.
  const float damage = playerProperties ? playerProperties->damage : 0.0f;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  std::shared_ptr<ActorKnowledge> kind;
  switch (attackedResult) {
    case DamageType::IsShot: {
      engine::Transform* shooter = gunShot ? gunShot->shooter.get() : nullptr;
      if (!gunShot) Utilities::LogWarning("DoAttackedResult(IsShot) WARNING: no shot was recorded!");
      if (shooter && hub && shooter == hub->actorPlayer.get()) {
        // The suicide fact is granted for a recorded shot by the player himself. The fallback
        // further down uses the same restart kind without this grant.
        Grant(hub, commitedSuicide);
        kind = restartShotHimself;
      } else if (shooter && hub && shooter == hub->actorCop.get()) {
        kind = restartShotByCop;
      } else if (shooter && hub && shooter == hub->actorWife.get()) {
        kind = restartShotByWife;
      } else {
        // A missing shot record or an unknown shooter still ends the day, since no better kind can
        // be told.
        kind = restartShotHimself;
      }
      break;
    }
    case DamageType::IsBeatUp:
      // Blows add up before they end the day: at a damage of 2.5 he goes on, at 3.0 the loop ends.
      // Suffocation and head butts use the same limit.
      if (damage >= 3.0f) kind = restartBeatUp;
      break;
    case DamageType::IsStabbed:
      // A stab has no damage limit. It shares the kind of a self-inflicted shot, so the wife
      // timers in EndDayResult can swap it too.
      kind = restartShotHimself;
      break;
    case DamageType::IsSuffocated:
      if (damage >= 3.0f) kind = restartSuffocated;
      break;
    case DamageType::IsHeadButted:
      if (damage >= 3.0f) kind = restartHeadButted;
      break;
    default:
      break;
  }
  if (kind) EndDayResult(kind);
}

void Story_Player::InterruptIdleMoment() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Story_Wife* wife = hub ? hub->storyWife.get() : nullptr;
  if (!wife) return;
  // This is granted even if no idle moment is running. The interrupt below also needs her to be in
  // one of the two idle stories with the moment begun.
  Grant(hub, wife->endIdleMoment);
  const auto hers = StoryOf(hub->actorWifeProperties.get());
  if ((Is(hers, wife->IdleMomentsStory) || Is(hers, wife->IdleMomentsCouchStory)) && On(wife->idleMomentStart))
    Raise(idleMoment_Interrupt);
  engine::Debug::Log("PLAYER ENDED IDLE MOMENT!");
}

void Story_Player::ReactToWifeBeingHandcuffed() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub || Known(sawMiraBeingHandcuffed)) return;
  // The fact is granted before the checks on his situation. If he is hidden, busy or handcuffed
  // now, the reaction is lost, and later calls return early while the fact stays known.
  Grant(hub, sawMiraBeingHandcuffed);
  Player_Interactions* actions = playerInteractions.get();
  Player_Properties* me = playerProperties.get();
  Story_Wife* wife = hub->storyWife.get();
  if (!actions || !me || !actions->globalActions.empty() || On(hiddenInCloset) || me->isHandcuffed->state ||
      (wife && On(wife->knowsSheIsInnocent)) || StoryOf(me) == KnifeAttackWifeStory || !Standing(me))
    return;
  // The queue must be emptied before the reaction is added, or the reaction could be cleared with
  // it.
  actions->ClearActionQueue();
  me->StartActorEmotionalState(EmotionalState::Breathing, true, false);
  if (ActorContent* content = me->currentActorContent)
    ToolsActions::AddAction(*content, ActionID::ReactionAction, hub->actorCop.get(),
                            PlayerActionAnims::Reaction_PlayerSeeWifeBeingHandcuffed);
}
