#pragma once
// An actor's posture. Standing and Moving count as on the feet.
enum class PlayerStates { Standing = 0, Moving = 1, SittingDown = 3, LayingDown = 4, OnTheFloor = 5, OnKnees = 6 };
