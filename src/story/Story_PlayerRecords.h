#pragma once
// The names the player's story graph and the game's code use for the
// player's records, in declaration order. The fields, the binding table and the
// knowledge catalogue are expanded from these lists, so the three cannot drift.

// The persistent facts, in catalogue order: X(name, resetState); a pulse fact
// is counted on every grant but never set.
#define STORY_PLAYER_FACTS(X) \
  X(triedLockedFrontDoor, false) \
  X(knowsAboutRestart, false) \
  X(knowsAboutCop, false) \
  X(knowsAboutPast, false) \
  X(knowsAboutWatch, false) \
  X(knowsAboutSellingWatch, false) \
  X(tomasKeepsInsistingAboutWatch, false) \
  X(heardConfession, false) \
  X(foundTheWatch, false) \
  X(knowsAndFoundAboutTheWatch, false) \
  X(canProveMiraInnocence, false) \
  X(knowsAboutCopAndMiraFather, false) \
  X(knowsCopMurderVersion, false) \
  X(knowsAboutPregnancy, false) \
  X(knowsMotherName, false) \
  X(madeLoveWithMira, false) \
  X(commitedSuicide, false) \
  X(confessedMurderToWife, false) \
  X(confessedMurderToCop, false) \
  X(knowsCopMotivations, false) \
  X(knowsAboutNadia, false) \
  X(knowsAboutCancer, false) \
  X(usedSwitchOnce, false) \
  X(sawWifeUseSwitchOnce, false) \
  X(electrocutedWife, true) \
  X(electrocutedHimself, true) \
  X(electrocutedCop, true) \
  X(survivedElectrocution, false) \
  X(wentToSleep, false) \
  X(usedRadioOnce, false) \
  X(usedPillsOnMugOnce, false) \
  X(knowsAboutBabyClothes, false) \
  X(observedBabyClothes, false) \
  X(heardAboutNannyName, false) \
  X(knowsAboutStorm, false) \
  X(playerHasPolaroid, false) \
  X(sawPolaroidDate, false) \
  X(lookedAtPocketWatch, false) \
  X(sawCopBreakingIn, false) \
  X(handcuffedByCop, false) \
  X(shotCop, true) \
  X(shotSelf, true) \
  X(knifeAttackFail, true) \
  X(stabbedSelf, true) \
  X(stabbedCop, true) \
  X(killedAllActors, true) \
  X(triedToStabMira, false) \
  X(stabbedMira, true) \
  X(stabbedViktor, true) \
  X(sawMiraDie, true) \
  X(sawMiraBeingHandcuffed, false) \
  X(warningAboutStabbingWife, false) \
  X(kissedByMira, true) \
  X(nadiaHasHelped, false) \
  X(knowsTomasIsKiller, false) \
  X(provedRestart, false) \
  X(provedRestartPresent, true) \
  X(provedRestartWeather, true) \
  X(provedRestartWatch, true) \
  X(knowsRestartExitApartment, false) \
  X(guideInsistAboutTheWatch, false) \
  X(guideInterrogateCop, false) \
  X(guideCopVersionEvents, false) \
  X(guideLearnAboutNadia, false) \
  X(guideProveMiraInnocence, false) \
  X(guideCallNadia, false) \
  X(guideNanny, false) \
  X(redeemedAll, false) \
  X(knowsAboutDinner, false) \
  X(druggedWife, true) \
  X(druggedWifeWithDinner, true) \
  X(gotNadiaToHelp, false) \
  X(setInnerRing, false) \
  X(setMiddleRing, false) \
  X(setOuterRing, false) \
  X(knowsAboutNannyAffair, false) \
  X(knowsAboutBrother, false) \
  X(knowsAboutMonster, false) \
  X(knowsMiraBrotherIsKiller, false) \
  X(provedMiraInnocenceOnce, false) \
  X(explainedCopMotivationsOnce, false) \
  X(explainedAboutCopAndMiraFatherOnce, false) \
  X(knowsMiraWantToDance, false) \
  X(knowsAboutBookOnMeditations, false) \
  X(learnedAboutBookQuote, false) \
  X(livedOfficeFlashback, false) \
  X(metViktor, false) \
  X(killedViktor, false) \
  X(endBeAlone, false) \
  X(endBetrayWife, false) \
  X(endConfessWife, false) \
  X(endLieWife, false) \
  X(apartmentAloneCreditsComplete, false) \
  X(reactToBoltLock, false)

// One fact per way a day ends, after the facts: X(name, KnowledgeType member).
#define STORY_PLAYER_RESTART_FACTS(X) \
  X(restartDay, RestartDay) \
  X(restartDrugged, RestartDrugged) \
  X(restartExitApartment, RestartExitApartment) \
  X(restartExitApartmentAlone, RestartExitApartmentAlone) \
  X(restartElectrocuted, RestartElectrocuted) \
  X(restartBeatUp, RestartBeatUp) \
  X(restartSuffocated, RestartSuffocated) \
  X(restartHeadButted, RestartHeadButted) \
  X(restartShotHimself, RestartShotHimself) \
  X(restartShotByWife, RestartShotByWife) \
  X(restartShotByCop, RestartShotByCop) \
  X(restartForgetEverything, RestartForgetEverything) \
  X(restartOutOfTime, RestartOutOfTime) \
  X(restartRedeemedAll, RestartRedeemedAll) \
  X(restartFlashbackOffice, RestartFlashbackOffice) \
  X(restartExitOffice, RestartExitOffice) \
  X(restartBackToReality, RestartBackToReality) \
  X(restartIdleMoment, RestartIdleMoment) \
  X(restartBetrayWife, RestartBetrayWife) \
  X(restartConfessWife, RestartConfessWife) \
  X(restartLieWife, RestartLieWife) \
  X(restartBeAlone, RestartBeAlone)

// The trophies, each an achievement of the same name: X(name, points).
#define STORY_PLAYER_TROPHIES(X) \
  X(trophyPaintingBedroom_01, 0) \
  X(trophyPaintingBedroom_02, 0) \
  X(trophyPaintingBedroom_03, 0) \
  X(trophyPaintingLivingRoom_01, 0) \
  X(trophyPaintingLivingRoom_02, 0) \
  X(trophyPaintingLivingRoom_03, 0) \
  X(trophyPaintingLivingRoom_04, 0) \
  X(trophyPaintingKitchen_01, 0) \
  X(trophyPaintingKitchen_02, 0) \
  X(trophyPaintingKitchen_03, 0) \
  X(trophyForgetEverything, 80) \
  X(trophyBackToReality, 80) \
  X(trophyBeAlone, 80) \
  X(trophyLoopEndConfessWife, 80) \
  X(trophyLoopEndBetrayWife, 80) \
  X(trophyLoopEndMakeLove, 80) \
  X(trophyPaintingBedroom, 80) \
  X(trophyPaintingLivingRoom, 80) \
  X(trophyPaintingKitchen, 80) \
  X(trophyWaterPlant, 80) \
  X(trophyIdleMoment, 100) \
  X(trophyGrowAllFlowers, 100)

// Properties of the graph, bound to the content's records.
#define STORY_PLAYER_PROPERTIES(X) \
  X(tomasCloseEnoughToDance) \
  X(dancingWasInterrupted) \
  X(interruptedWaitingForThunder) \
  X(killedCopAndMiraIsDead) \
  X(playerIsDruggedOut) \
  X(recoveredFromElectrocution) \
  X(sawMiraBeingElectrocuted) \
  X(sawMiraMurderedByCop) \
  X(startElevatorStory) \
  X(startElevatorAloneStory) \
  X(startExitApartmentAloneStory) \
  X(startFinalDialogWithCop) \
  X(startFirstDayInsideStory) \
  X(startFirstDayInsideAloneStory) \
  X(startFirstDayAloneStory) \
  X(startFirstDayStory) \
  X(startGetHomeStory) \
  X(startForgetEverythingStory) \
  X(wantsToWakeUp) \
  X(stopWaitingForCop) \
  X(willWaitInCloset) \
  X(wontFallAsleep) \
  X(showBabyClothesCopRedeemed) \
  X(showBabyClothesToCopWasInterrupted) \
  X(idleMoment_Interrupt) \
  X(idleMoment_PrepareToLeaveHouse) \
  X(knifeAttackWife) \
  X(knifeAttackWifeWasInterrupted) \
  X(knifeAttackWifeGiveUp) \
  X(inStress)

// The stories of the graph, by title.
#define STORY_PLAYER_STORIES(X) \
  X(ShowBabyClothesCopRedeemedStory) \
  X(TomasFindsHeIsTheKillerStory) \
  X(ElevatorAloneStartStory) \
  X(ElevatorStartStory) \
  X(ExitApartmentAloneStory) \
  X(BeAloneStory) \
  X(DanceWithMiraStory) \
  X(WaitForCopStory) \
  X(FallAsleepStory) \
  X(FinalDialogWithCopStory) \
  X(FindAboutRestartStory) \
  X(FirstDayInsideStory) \
  X(FirstDayInsideAloneStory) \
  X(FirstDayAloneStory) \
  X(FirstDayStory) \
  X(ForgetEverythingStory) \
  X(GetHomeStory) \
  X(IdleStory) \
  X(SetupKnifeAttackStory) \
  X(KnifeAttackWifeStory) \
  X(CancelKnifeAttackWifeStory) \
  X(GiveUpKnifeAttackWifeStory) \
  X(NotFallAsleepStory) \
  X(PanicAtMiraElectrocutedStory) \
  X(PanicAtMiraMurderedStory) \
  X(ReactAtDeadCopStory) \
  X(RecoverFromElectrocutionStory) \
  X(WaitInClosetStory) \
  X(WakeUpStory) \
  X(PlayerGetDruggedOutStory) \
  X(IdleMomentsReactStory) \
  X(IdleMomentsLeaveHouseStory) \
  X(IdleMomentsInterruptStory)

// The task bodies of the graph, bound by name.
#define STORY_PLAYER_TASKS(X) \
  X(DoIdleTask) \
  X(DoElevatorStart) \
  X(DoElevatorAloneStart) \
  X(DoFirstDay) \
  X(DoFirstDayAlone) \
  X(DoFirstDayInside) \
  X(DoFirstDayInsideAlone) \
  X(DoExitApartmentAlone) \
  X(DoGetHome) \
  X(DoFindAboutRestart) \
  X(DoWaitForCop) \
  X(DoStopWaitingForCop) \
  X(DoNotFallAsleep) \
  X(DoFallAsleep) \
  X(DoWakeUp) \
  X(DoPlayerGetDruggedOut) \
  X(DoWaitInCloset) \
  X(DoStopWaitingInCloset) \
  X(DoRecoverFromElectrocution) \
  X(DoReactAtDeadCop) \
  X(DoPanicAtMiraElectrocuted) \
  X(DoPanicAtMiraMurdered) \
  X(DoDanceWithMira) \
  X(DoSetupKnifeAttack) \
  X(DoKnifeAttackWife) \
  X(DoCancelKnifeAttackWife) \
  X(DoGiveUpKnifeAttackWife) \
  X(DoFinalDialogWithCop) \
  X(DoShowBabyClothesCopRedeemed) \
  X(DoTomasFindsHeIsTheKiller) \
  X(DoBeAlone) \
  X(DoForgetEverything) \
  X(DoIdleMomentsReact) \
  X(DoIdleMomentsLeaveHouse) \
  X(DoIdleMomentsInterrupt)
