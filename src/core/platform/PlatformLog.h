#pragma once
// The platform layer's log lines: errors and warnings go where the game's
// own go.
#include <string_view>

namespace PlatformLog {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
}  // namespace PlatformLog
