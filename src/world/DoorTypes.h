#pragma once
// What an action asks of a door, and the door animations the game names.
#include "actions/ActionTypes.h"

enum class DoorAnimation { None = 0, ElevatorOpen = 130, ElevatorClose = 140 };
