#pragma once
// Shared operations of the game. Errors also go to the debug event timeline
// once the hub exists.
#include <string>
#include <string_view>

namespace Utilities {

// The engine's error log; then, when the hub exists, "ERROR: " + text on the
// debug event timeline as a Manager line.
void LogError(std::string_view text);
// The engine's warning log only.
void LogWarning(std::string_view text);

}  // namespace Utilities
