#pragma once
// The play log: one text file per play-through, named after the save game's
// unique id, with headings and per-actor lines each prefixed by the loop
// count and the world clock. Writing it is a build option (GAME_WRITE_PLAY_LOG,
// off by default); with it off the headings are built and nothing is
// written. The line prefix is always in use: the debug tools put it in front
// of their own entries.
#include <string>
#include <string_view>

#include "debug/GUI_Debug.h"

struct ActorContent;

namespace ToolsLogs {

enum class WriteLogType { NewGame = 0, RestartGame = 1, QuitGame = 2, EndDayResult = 3, ResumeGame = 4 };

// Whether headings and actor lines reach the log file; set from the build
// option.
extern bool writePlayLog;

// The dashed line of the headings: 54 "-" and "\n".
extern const std::string kDashedLine;

// "[007] 03:12:45(15) - ": the player's restart-day count, the world clock
// and (when the engine's time scale is not 1) the scale.
std::string GetBasicLogInfo();
// The prefix, the actor in capitals and the line type; for an actor other
// than the world also its story, task, action state and blocking.
std::string GetActorBasicLogInfo(LogLineType logLineType, const ActorContent& actorContent);

// What a heading of a kind carries besides its type.
struct HeadingValues {
  std::string buildDescription;  // NewGame, ResumeGame
  std::string dayText;           // NewGame
  int restartDayCount = 0;       // RestartGame
  std::string restartCause;      // EndDayResult: the cause's member name
};
// The heading's text (empty for a type without one); written only when the
// option is on.
std::string WriteLogHeading(WriteLogType type, const HeadingValues& values);
void WriteLogHeading(std::string_view text);
void GenericWriteLogHeading(LogLineType logLineType, std::string_view text);
void WorldWriteLogHeading(LogLineType logLineType, const ActorContent& actorContent, std::string_view text);
void WriteActorLog(const ActorContent& actorContent, std::string_view text, LogLineType logLineType = LogLineType::Action);

// Appends text + "\n" as one line to the current save game's log file; skips
// with a warning without a platform, without text or without the file.
void WriteLogHeadingToFile(std::string_view text);

// Logs the state of one player fact in the stored save game, the current save
// game and the live player, once the platform has loaded the stored one.
void DebugSaveGameFile(const std::string& header);

}  // namespace ToolsLogs
