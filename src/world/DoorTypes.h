#pragma once
// What an action asks of a door, and the values a door's animator plays
// (its integer "DoorAnim").
#include "actions/ActionTypes.h"

enum class DoorAnimation {
  None = 0,
  OpenIn = 10,
  OpenIn_Handcuffed = 11,
  OpenInFast = 12,
  CloseIn = 20,
  CloseIn_Handcuffed = 21,
  OpenOut = 30,
  OpenOut_Handcuffed = 31,
  OpenOutFast = 32,
  CloseOut = 40,
  CloseOut_Handcuffed = 41,
  CloseFast = 42,
  OpenWalkIn = 50,
  OpenWalkOut = 60,
  BreakCareful = 70,
  BreakQuick = 80,
  UseKeyIntro = 90,
  IdleMomentOpenClose = 91,
  SlidingOpen = 100,
  SlidingOpenFast = 101,
  SlidingOpen_Handcuffed = 102,
  SlidingClose = 110,
  SlidingCloseFast = 111,
  SlidingClose_Handcuffed = 112,
  ElevatorIdleOpen = 120,
  ElevatorIdleClose = 121,
  ElevatorOpen = 130,
  ElevatorOpenFast = 131,
  ElevatorClose = 140,
  ElevatorCloseFast = 141
};
