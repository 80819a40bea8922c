#pragma once
// An actor's posture, as the conversations read it.
enum class PlayerStates { Standing = 0, SittingDown = 1, SittingDownTable = 2, OnKnees = 3, OnTheFloor = 4, LayingDown = 5 };
