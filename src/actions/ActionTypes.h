#pragma once
// The enumerations that describe actions: the kinds, their modifiers, how a
// request enters the queue, the idle tasks that outlive their action and the
// steps of a go-to. Values are stable: the animator and callers compare them.
#include <string>

// X(name, value), in value order.
#define ACTION_IDS(X) \
  X(None, 0) \
  X(StandUpInteraction, 1) \
  X(StandUpAction, 2) \
  X(GetOnKneesAction, 3) \
  X(DodgeDoorAction, 4) \
  X(DodgeActorAction, 5) \
  X(GoToWaypointAction, 6) \
  X(GoToAction, 7) \
  X(StopGoToAction, 8) \
  X(PickUpObjectAction, 9) \
  X(DropObjectAction, 10) \
  X(FaceEachOtherAction, 11) \
  X(LockActorAction, 12) \
  X(SitDownAction, 13) \
  X(SitDownMakeLoveWaitAction, 14) \
  X(SitDownMakeLoveStartAction, 15) \
  X(ForceBackOnFloorAction, 16) \
  X(TalkToAction, 17) \
  X(FireGunAction, 18) \
  X(UseSwitchAction, 19) \
  X(PlayAudioAction, 20) \
  X(UseRadioAction, 21) \
  X(SearchActorAction, 22) \
  X(StopSearchActorAction, 23) \
  X(UnlockContainerAction, 24) \
  X(UseContainerAction, 25) \
  X(WaitForDoorToMoveAction, 26) \
  X(WaitForDoorAction, 27) \
  X(UseDoorAction, 28) \
  X(UseKeyLockAction, 29) \
  X(UseBoltLockAction, 30) \
  X(BeatUpAction, 31) \
  X(HandcuffAction, 32) \
  X(HandcuffReleaseAction, 33) \
  X(DanceAction, 34) \
  X(MakeLoveResumeAction, 35) \
  X(EndStruggleAction, 36) \
  X(SuffocateOfficeAction, 37) \
  X(GiveHugAction, 38) \
  X(UseInteractionAction, 39) \
  X(WaitAction, 40) \
  X(SayLineAction, 41) \
  X(SaySingleThoughtAction, 42) \
  X(CombineObjectWithActorAction, 43) \
  X(CombineObjectsAction, 44) \
  X(SortObjectCombinationAction, 45) \
  X(GroupSelectedActions, 46) \
  X(ObservePickUpObjectAction, 47) \
  X(StopObservePickUpObjectAction, 48) \
  X(DescribePickUpObjectAction, 49) \
  X(UsePickUpObjectAction, 50) \
  X(UseStaticObjectAction, 51) \
  X(StopUseStaticObjectAction, 52) \
  X(ReadBookAction, 53) \
  X(StopReadingAction, 54) \
  X(EatMealAction, 55) \
  X(StopEatMealAction, 56) \
  X(KnifeAttackAction, 57) \
  X(UpdatePlayerStoryAction, 58) \
  X(SuffocateActorAction, 59) \
  X(PassOutAction, 60) \
  X(SpeedUpTimeAction, 61) \
  X(AlignToTargetAction, 62) \
  X(LookAtPositionAction, 63) \
  X(LookAtTargetInteraction, 64) \
  X(LookAtTargetAction, 65) \
  X(WaitForActorAction, 66) \
  X(IsElectrocutedAction, 67) \
  X(ReactionAction, 68) \
  X(CopSearchAction, 69)

enum class ActionID : int {
#define ACTION_ID_MEMBER(name, value) name = value,
  ACTION_IDS(ACTION_ID_MEMBER)
#undef ACTION_ID_MEMBER
};
inline constexpr int kActionIDCount = 70;

// The member's name ("GoToAction"); its number for a value that is no member.
std::string ActionIDName(ActionID id);

#define PLAYER_ACTION_PARAMETERS(X) \
  X(None, 0) \
  X(Start, 1) \
  X(End, 2) \
  X(Play, 3) \
  X(Stop, 4) \
  X(Close, 5) \
  X(Open, 6) \
  X(Break, 7) \
  X(Locked, 8) \
  X(Enter, 9) \
  X(Exit, 10) \
  X(On, 11) \
  X(Off, 12) \
  X(IntroMirror, 13) \
  X(Fast, 14) \
  X(HandcuffEntry, 15) \
  X(AlignToWaypoint, 16)

enum class PlayerActionParameter : int {
#define PLAYER_ACTION_PARAMETER_MEMBER(name, value) name = value,
  PLAYER_ACTION_PARAMETERS(PLAYER_ACTION_PARAMETER_MEMBER)
#undef PLAYER_ACTION_PARAMETER_MEMBER
};

// Start: at the head. End: appended. QueueCurrentActive: the active action
// goes back to the head when it is stored if interrupted, is cancelled, and
// the new one goes in front of it. CancelCurrentActive: the active action is
// cancelled, the new one goes to the head.
enum class ActionAddType : int { Start = 0, End = 1, QueueCurrentActive = 2, CancelCurrentActive = 3 };

// The idle task that outlives the action that started it.
enum class PlayerActionIdles : int {
  Idle = 0,
  UsingContainer = 1,
  SearchingActor = 2,
  UsingStaticObject = 3,
  ObservePickUpObject = 4,
  Reading = 7,
  Eating = 8
};
// How an idle task is stopped: at once, or by queueing its stop action.
enum class IdleTaskCancelType : int { Immediate = 0, LineUp = 1 };

#define GO_TO_ACTION_STEPS(X) X(None, 0) X(Start, 1) X(MoveAgent, 2) X(StoppingAgent, 3) X(EndGoTo, 4)

enum class GoToActionSteps : int {
#define GO_TO_ACTION_STEPS_MEMBER(name, value) name = value,
  GO_TO_ACTION_STEPS(GO_TO_ACTION_STEPS_MEMBER)
#undef GO_TO_ACTION_STEPS_MEMBER
};

// Member names ("Open", "MoveAgent"); the number for a value that is no member.
std::string PlayerActionParameterName(PlayerActionParameter parameter);
std::string GoToActionStepsName(GoToActionSteps step);
