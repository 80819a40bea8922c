/*
 * Keeps the executor states in one list of names and numbers and expands it into the enum.
 * Expanding the same list elsewhere gives matching names and values without a second copy to
 * maintain.
 */
#pragma once
// The active states of an actor's action executor; each has its per-frame
// update. Values are written to the animator's "PlayerAction".
#include <string>

// X(name, value), in value order.
#define PLAYER_ACTIONS(X) \
  X(Idle, 0) \
  X(LookingAtTarget, 1) \
  X(AligningToTarget, 2) \
  X(FacingEachOther, 3) \
  X(GoingTo, 4) \
  X(StandingUp, 5) \
  X(GoingToLocked, 6) \
  X(SittingDown, 7) \
  X(InDialog, 8) \
  X(StoppingGoTo, 9) \
  X(BeatingUpActor, 10) \
  X(IsBeingBeatUp, 11) \
  X(IsBeingStabbed, 12) \
  X(IsBeingElectrocuted, 13) \
  X(Waiting, 14) \
  X(KnifeAttack, 15) \
  X(GettingShot, 17) \
  X(Handcuffing, 21) \
  X(IsBeingHandcuffed, 22) \
  X(HandcuffReleasing, 23) \
  X(IsBeingHandcuffReleased, 24) \
  X(StartObservePickUpObject, 25) \
  X(StopObservePickUpObject, 26) \
  X(PassingOut, 27) \
  X(WaitForActor, 28) \
  X(Paused, 29) \
  X(SayingLine, 30) \
  X(SayingSingleThought, 31) \
  X(OpeningContainer, 32) \
  X(ClosingContainer, 33) \
  X(UnlockContainer, 34) \
  X(CancelUnlockContainer, 35) \
  X(IsLockingActor, 36) \
  X(IsBeingLocked, 37) \
  X(PlayingAudio, 40) \
  X(SpeedingUpTime, 42) \
  X(PickingObject, 44) \
  X(DroppingObject, 45) \
  X(StopSearchActor, 47) \
  X(FireGun, 48) \
  X(StopUseGun, 49) \
  X(FireGunSelf, 50) \
  X(UsingSwitch, 52) \
  X(UsingDoor, 53) \
  X(UsingBoltLock, 54) \
  X(DancingStartPartner, 55) \
  X(DancingStart, 56) \
  X(StartReading, 58) \
  X(StopReading, 59) \
  X(StartEating, 60) \
  X(StopEating, 61) \
  X(GenericAction, 62) \
  X(DescribePickUpObject, 63) \
  X(WaitForDoor, 64) \
  X(WaitForDoorToMove, 65) \
  X(IsBeingStabbedWife, 66) \
  X(GettingOnKnees, 67) \
  X(ForcingActorBackOnFloor, 68) \
  X(IsForcedBackOnFloor, 69) \
  X(UsingKeyLock, 71) \
  X(MakeLove, 73) \
  X(SuffocateActor, 77)

// The numbers have gaps, such as 16 and 18 to 20, and serve as table indexes in
// UpdatePlayerActions and TriggerAnimEvent. The highest is 77; a larger one also needs tables that
// reach it, since both methods skip a slot beyond the end.
enum class PlayerActions : int {
// X(Waiting, 14) becomes "Waiting = 14,". The helper is undefined again below, so it does not leak
// into files that include this header.
#define PLAYER_ACTIONS_MEMBER(name, value) name = value,
  PLAYER_ACTIONS(PLAYER_ACTIONS_MEMBER)
#undef PLAYER_ACTIONS_MEMBER
};

// The member's name; its number for an unused value.
std::string PlayerActionsName(PlayerActions state);
