/*
 * Sends plain lines to the engine's log, and warnings and errors through the game's Utilities.
 */
#include "core/platform/PlatformLog.h"

#include "core/Utilities.h"
#include "engine/core/Log.h"

namespace PlatformLog {
void Info(std::string_view text) { engine::Debug::Log(text); }
void Warning(std::string_view text) { Utilities::LogWarning(text); }
void Error(std::string_view text) { Utilities::LogError(text); }
}  // namespace PlatformLog
