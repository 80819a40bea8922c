#pragma once
// The idle states of the world objects' animator controllers that the object
// blocks hash at set-up; the content generator writes the same states.
#include <span>
#include <string_view>

namespace ObjectAnimatorPaths {

// A door settled open or closed.
std::span<const std::string_view> DoorOpenIdles();
std::span<const std::string_view> DoorCloseIdles();
// A container, a bolt lock's two ends and the book.
inline constexpr std::string_view kContainerIdleOpen = "Base Layer.Idle_Open";
inline constexpr std::string_view kContainerIdleClosed = "Base Layer.Idle_Closed";
// The wrapped present, a seat at rest, the police car parked and away.
inline constexpr std::string_view kObjectIdle = "Base Layer.Idle";

}  // namespace ObjectAnimatorPaths
