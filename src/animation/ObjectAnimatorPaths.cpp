/*
 * Holds the tables of door idle states, covering plain doors, mirror doors and the elevator, and
 * hands them out as views.
 */
#include "animation/ObjectAnimatorPaths.h"

namespace ObjectAnimatorPaths {

namespace {
constexpr std::string_view kDoorOpenIdles[] = {
    "Base Layer.Door.IdleOpenIn",           "Base Layer.Door.IdleOpenOut",       "Base Layer.Door.IdleSlidingOpen",
    "Base Layer.DoorMirror.IdleOpenIn",     "Base Layer.DoorMirror.IdleOpenOut", "Base Layer.DoorMirror.IdleSlidingOpen",
    "Base Layer.Elevator.IdleElevatorOpen",
};
constexpr std::string_view kDoorCloseIdles[] = {
    "Base Layer.Door.IdleClose",       "Base Layer.Door.IdleSlidingClose", "Base Layer.DoorMirror.IdleClose",
    "Base Layer.DoorMirror.IdleSlidingClose", "Base Layer.Elevator.IdleElevatorClose",
};
}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// without copying.
std::span<const std::string_view> DoorOpenIdles() { return kDoorOpenIdles; }
std::span<const std::string_view> DoorCloseIdles() { return kDoorCloseIdles; }

}  // namespace ObjectAnimatorPaths
