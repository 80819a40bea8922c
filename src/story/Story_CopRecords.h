#pragma once
// The names the officer's story graph and the game's code use for its records,
// in declaration order; the fields and the binding table are expanded from
// these lists.

// Facts owned by the script, in declaration order.
#define STORY_COP_FACTS(X) \
  X(copKnowsTomasIsSomewhereHome) \
  X(copKnowsTomasIsHome) \
  X(copKnowsMiraIsHome) \
  X(copSpokeWithTomas) \
  X(sawMiraUnconscious) \
  X(knowsMiraIsUnconscious) \
  X(hasHandcuffedTomas) \
  X(hasHandcuffedMira) \
  X(brokeFrontDoor) \
  X(believesTomasIsNotHome) \
  X(knowsWatchLocation) \
  X(foundWatchOnFloor) \
  X(tomasTriedToStabCop) \
  X(playerStayedHandcuffedTheWholeTime) \
  X(copLeftElevator) \
  X(copRangDoorbell) \
  X(copSaidHello) \
  X(caughtMiraOutside) \
  X(copInsideApartment) \
  X(copIsDead) \
  X(warnedTomasToShutUp) \
  X(copHasWatch) \
  X(copHasMiraPhone) \
  X(copIsHandcuffed) \
  X(copHandcuffedWife) \
  X(copHandcuffedTomas) \
  X(copHasLeftApartment) \
  X(copReturnedHome) \
  X(nadiaKnowsSituation) \
  X(nadiaWontTalkWithPlayer) \
  X(nadiaIsUnavailable) \
  X(nadiaWillHelp) \
  X(nadiaWillStopCop) \
  X(nadiaIsSaved) \
  X(isCompassionate) \
  X(copIsRedeemed) \
  X(isThreatened) \
  X(toldTomasAboutMurder) \
  X(toldTomasAboutWatch) \
  X(toldTomasAboutMonster) \
  X(toldTomasAboutNannyName) \
  X(heardAboutMiraInnocence) \
  X(heardAboutCopAndFather) \
  X(heardAboutCopMotivations) \
  X(rememberedAboutTheNanny) \
  X(heardAboutTheBrother) \
  X(heardBrotherIsKiller) \
  X(knowsTomasMarriedSister) \
  X(knowsTomasKilledViktor) \
  X(tomasMentionedWatch) \
  X(willTakeTomasToJail) \
  X(madeDealWithTomas) \
  X(waitingForTomasToCutHandcuffs) \
  X(waitingForTomasToConfess) \
  X(waitingForWatch) \
  X(waitingForPhone) \
  X(waitingForTomasToCall911) \
  X(tomasFinished911Call) \
  X(startKillTomasStory) \
  X(copInterrogatesTomas) \
  X(playerHasPhone) \
  X(listeningToMiraInnocenceTomasNotHome) \
  X(wifeSaysSheIsInnocent) \
  X(sawNewspaperInFridge) \
  X(justCheckingTheCloset)

// Properties the script makes itself at every level start; not bound.
#define STORY_COP_CUSTOM_PROPERTIES(X) \
  X(isInterrogatingTomas) \
  X(nadiaStartsToCallCop) \
  X(waitForTomasToBeFarTimer) \
  X(warnedTomasToStop)

// Properties of the graph, bound to the content's records.
#define STORY_COP_PROPERTIES(X) \
  X(tomasGettingUpHandcuffed) \
  X(tomasGettingUpWhileIntroMira) \
  X(tomasInSight) \
  X(tomasIsFarAway) \
  X(tomasAtDesiredLocation) \
  X(actorsUnderControl) \
  X(copDecidesToLeaveHouse) \
  X(tiredOfWaitingForWatch) \
  X(copIsHandcuffedByTomas) \
  X(reactToWatchOnFloor) \
  X(learnsTomasIsTheKiller) \
  X(seeBabyClothesCopRedeemed) \
  X(foundActorLockedInBathroom) \
  X(hitBathroomLockedDoor) \
  X(hitLockedFrontDoor) \
  X(isPassingOutFromWounds) \
  X(knowsTomasPassedOutWithoutCopInvolvement) \
  X(reactToPhoneRinging) \
  X(recoveredFromElectrocution) \
  X(searchedLivingRoom) \
  X(searchedBathroom) \
  X(searchedBedroom) \
  X(wifeSaidTomasIsHome) \
  X(readyToSearchApartment) \
  X(seesAtomasAndBelievesHeIsNotHome) \
  X(seesTomasLeavingApartment) \
  X(seeMiraBeingStabbed) \
  X(seeTomasStabSelf) \
  X(seeMiraInCorridor) \
  X(seeMiraUnconscious) \
  X(shotByTomas) \
  X(stabbedByTomas) \
  X(timeToEnterHouse) \
  X(tooMuchDamage) \
  X(torturedByTomas) \
  X(useLightSwitch) \
  X(wantsToIntroduceToTomas) \
  X(wantsToIntroduceToWife) \
  X(wantsToStopTomas) \
  X(wasElectrocuted) \
  X(wifeLeftElevator) \
  X(wifeReturnedToApartment) \
  X(tomasDoesNotBringPhone) \
  X(reactToCopsArrival) \
  X(waitingForBusyDoor)

// The stories of the graph, by title.
#define STORY_COP_STORIES(X) \
  X(DebugStory) \
  X(ReactToCopsArrivalStory) \
  X(AnswerPhoneStory) \
  X(ArrestBothImmediatelyStory) \
  X(BreakInFrontDoorStory) \
  X(CatchMiraInCorridorStory) \
  X(CopEntersApartmentStory) \
  X(CopSearchHouseStory) \
  X(CopWantsToLeaveHouseStory) \
  X(ExitElevatorStory) \
  X(FindWatchOnFloorStory) \
  X(GetOutRoomStory) \
  X(GetInElevatorStory) \
  X(IdleStory) \
  X(InterrogateTomasAboutNadiaStory) \
  X(InterrogateTomasCooperatesStory) \
  X(InterrogateTomasStory) \
  X(InterrogateTomasToDeathStory) \
  X(InterrogateBothStory) \
  X(InterrogateBothForcedStory) \
  X(InterrogateWifeAloneStory) \
  X(InterrogateWifeGetWatchStory) \
  X(IntroductionToTomasStory) \
  X(IntroductionToMiraStory) \
  X(IsDeadStory) \
  X(IsThreatenedByTomasStory) \
  X(IsElectrocutedStory) \
  X(KillTomasStory) \
  X(KillTomasWhileHandcuffedStory) \
  X(KillMiraStory) \
  X(LeaveTheHouseCopStory) \
  X(MakeDealWithTomasStory) \
  X(MakeWifeDeathAccidentalStory) \
  X(PassOutFromWoundsStory) \
  X(PissedAtTomasStory) \
  X(PrepareApartmentStory) \
  X(ReactToTomasBeingKillerStory) \
  X(ReactToTomasShowingBabyClothesStory) \
  X(PrepareRoomWithWifeStory) \
  X(ReactToTomasLeavingApartmentStory) \
  X(ReactToTomasUnconsciousStory) \
  X(ReactToBeingShotStory) \
  X(ReactToBusyDoorStory) \
  X(ReactToKnifeAttackFailStory) \
  X(ReactToKnifeAttackStory) \
  X(ReactToLightSwitchStory) \
  X(ReactToMiraBeingStabbedStory) \
  X(ReactToTomasStabbingSelfStory) \
  X(ReactToMiraInnocenceStory) \
  X(CheckPhotoInFridgeStory) \
  X(BelieveMiraInnocenceStory) \
  X(ReactToMiraUnconsciousStory) \
  X(CheckMiraUnconsciousStory) \
  X(WakeUpFromElectrocutionStory) \
  X(RecoverFromElectrocutionStory) \
  X(ReleaseBothStory) \
  X(SearchHouseBathroomStory) \
  X(StopTomasFromGettingUpStory) \
  X(StopTomasDuringMiraIntroStory) \
  X(TortureTomasStory) \
  X(WarnTomasToStopStory) \
  X(WaitForTomasToConfessStory) \
  X(AskTomasToCall911Story) \
  X(WaitForTomasToBringPhoneStory) \
  X(SayGoodByeToTomasStory)
