#pragma once
// An actor's posture and its detail (which seat, which side of the bed, how
// it lies on the floor). Standing and Moving count as on the feet. The values
// are written to the animator's "PlayerState" and "PlayerStateDetail".
#include <string>

#define PLAYER_STATES(X) \
  X(Standing, 0)         \
  X(Moving, 1)           \
  X(SittingDown, 3)      \
  X(LayingDown, 4)       \
  X(OnTheFloor, 5)       \
  X(OnKnees, 6)

#define PLAYER_STATE_DETAILS(X)  \
  X(None, 0)                     \
  X(SittingDownChair, 11)        \
  X(SittingDownCouch, 12)        \
  X(SittingDownTable, 20)        \
  X(LayingDownRight, 30)         \
  X(LayingDownLeft, 40)          \
  X(LayingDownMakeLove, 50)      \
  X(Parented, 60)                \
  X(OnTheFloorElectrocuted, 70)  \
  X(OnTheFloorDefault, 80)

#define PLAYER_STATES_MEMBER(name, value) name = value,
enum class PlayerStates { PLAYER_STATES(PLAYER_STATES_MEMBER) };
enum class PlayerStateDetails { PLAYER_STATE_DETAILS(PLAYER_STATES_MEMBER) };
#undef PLAYER_STATES_MEMBER

// The member's name; its number for a value that is no member.
std::string PlayerStatesName(PlayerStates state);
std::string PlayerStateDetailsName(PlayerStateDetails detail);
