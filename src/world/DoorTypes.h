#pragma once
// What an action asks of a door, and the door animations the game names.
enum class PlayerActionParameter { None = 0, Close = 5, Open = 6 };
enum class DoorAnimation { None = 0, ElevatorOpen = 130, ElevatorClose = 140 };
