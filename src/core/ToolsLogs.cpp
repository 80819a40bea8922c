/*
 * Builds the prefixes, headings and actor lines of the play log and appends them to the log file
 * that the platform names. GetBasicLogInfo makes the clock prefix, GetActorBasicLogInfo extends it
 * with the actor's current state, and the writing functions add their text and end in
 * WriteLogHeadingToFile. That last step does not look at writePlayLog itself; its callers here
 * test the flag first. DebugSaveGameFile stands apart: it waits for an asynchronous load and
 * reports to the engine's debug log instead of the file.
 */
#include "core/ToolsLogs.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/platform/PlatformInterface.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/Files.h"
#include "engine/device/SystemInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/NarrativeNames.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"

#ifndef GAME_WRITE_PLAY_LOG
#define GAME_WRITE_PLAY_LOG 0
#endif

namespace ToolsLogs {

// A plain variable rather than a constant, so running code can switch it; the writers read it at
// each call.
bool writePlayLog = GAME_WRITE_PLAY_LOG != 0;
// Built at run time, so static initialisers in other source files can't count on it being filled
// yet.
const std::string kDashedLine = std::string(54, '-') + "\n";

namespace {

// Changes ASCII letters only and ignores the locale. The bytes of multi-byte UTF-8 characters pass
// through unchanged, so "café" becomes "CAFé".
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A whole number with "," between groups of three digits.
std::string GroupedWholeNumber(float value) {
  // Rounds to the nearest whole number, halves away from zero: 0.4 prints as 0 and 2.5 as 3.
  const long long whole = std::llround(static_cast<double>(value));
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in front of a digit when the digits left, this one included, are a multiple of
    // three. For 1234567 that is at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567; the i > 0
    // test keeps 123456 from starting with a comma.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return whole < 0 ? "-" + out : out;
}

// Pads with zeros but does not cut: 7 gives 007 and 1234 stays 1234.
std::string AtLeastThreeDigits(int value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%03d", value);
  return buffer;
}

// The switch has no default, so a compiler can warn when a new LogLineType lacks a name. A value
// outside the enum yields an empty name.
const char* LogLineTypeName(LogLineType type) {
  switch (type) {
    case LogLineType::Action: return "Action";
    case LogLineType::Dialog: return "Dialog";
    case LogLineType::Detail: return "Detail";
    case LogLineType::Animation: return "Animation";
    case LogLineType::Narrative: return "Narrative";
    case LogLineType::Trigger: return "Trigger";
    case LogLineType::Knowledge: return "Knowledge";
    case LogLineType::Manager: return "Manager";
    case LogLineType::GoTo: return "GoTo";
    case LogLineType::Cutscene: return "Cutscene";
    case LogLineType::Marker: return "Marker";
    case LogLineType::Audio: return "Audio";
  }
  return "";
}

// For the save game's list, which holds its records by value. Index 62 needs at least 63 entries;
// an absent or shorter list gives NULL, which keeps "no such fact" apart from a fact that is
// False.
std::string FactState(const std::vector<ActorKnowledge>* list) {
  constexpr std::size_t kIndex = 62;  // guideCopVersionEvents
  if (!list || list->size() <= kIndex) return "NULL";
  return (*list)[kIndex].state ? "True" : "False";
}

// For the live actor's list, which holds pointers, so an empty slot also has to be caught before
// it is followed.
std::string FactState(const ActorKnowledgeList* list) {
  constexpr std::size_t kIndex = 62;
  if (!list || list->size() <= kIndex || !(*list)[kIndex]) return "NULL";
  return (*list)[kIndex]->state ? "True" : "False";
}

// The header and the operation are taken by value because the coroutine outlives the call that
// started it; references could dangle after the first wait.
engine::Routine DebugSaveGameFileRoutine(std::string header,
                                         std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> op) {
  while (!op->isDone()) co_await engine::WaitForNextFrame{};
  const std::shared_ptr<NewSaveGameFile>& stored = op->data();
  const std::string disk = FactState(stored ? &stored->playerKnowledgeList : nullptr);
  // The current save game and the live player are read only after the wait, so all three states
  // are compared at the same moment.
  const std::string file =
      FactState(Manager::currentSaveGame ? &Manager::currentSaveGame->playerKnowledgeList : nullptr);
  // Stays null when the tagged object, its Knowledge_Manager or the player's content is not found,
  // and is then reported as NULL.
  const ActorKnowledgeList* live = nullptr;
  if (engine::GameObject* object = engine::GameObject::FindWithTag("ContentManager"))
    if (const Knowledge_Manager* knowledge = object->GetComponent<Knowledge_Manager>())
      if (const ActorContent* player = knowledge->GetActorContent(Manager::Actors::Player))
        live = &player->actorKnowledgeList;
  engine::Debug::Log("DEBUG SAVE FILE: " + header + "-> DISK: " + disk + " / FILE: " + file +
                     " / PLAYER:" + FactState(live));
}

}  // namespace

std::string GetBasicLogInfo() {
  engine::GameObject* object = engine::GameObject::FindWithTag("ContentManager");
  if (!object) return "contentManager not INITIALIZED";
  std::string restartDay;
  // Without a Story_Player the brackets stay empty; a player without a restartDay counts as 0 and
  // prints 000.
  if (const Story_Player* player = object->GetComponent<Story_Player>())
    restartDay = AtLeastThreeDigits(player->restartDay ? player->restartDay->total : 0);
  std::string text = "[" + restartDay + "] " + Utilities::ConvertTimeToClockFormat(Story_World::worldTime);
  const float scale = engine::Time::timeScale();
  // The scale is shown as a whole number, so a scale of 1.2 appears as (1): the brackets still
  // tell that it is not exactly 1.
  if (scale != 1.0f) text += "(" + GroupedWholeNumber(scale) + ")";
  return text + " - ";
}

namespace {

// " *BLOCKED by WIFE*" while another actor blocks this one, " *BLOCKING COP* "
// while this one blocks another, else nothing.
std::string BlockingNote(const Player_Interactions* interactions) {
  if (!interactions) return "";
  const auto nameOf = [](const engine::Ref<engine::Transform>& actor) {
    const Player_Properties* properties = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
    return Upper(properties ? properties->actorName : actor->gameObject().name());
  };
  // Being blocked is tested first, so an actor that is both blocked and blocking shows only its
  // blocker.
  if (interactions->currentBlockActionsBlocker)
    return " *BLOCKED by " + nameOf(interactions->currentBlockActionsBlocker) + "*";
  if (interactions->currentBlockActionsActor)
    return " *BLOCKING " + nameOf(interactions->currentBlockActionsActor) + "* ";
  return "";
}

}  // namespace

// A full prefix reads like "[007] 03:12:45 - COP [ACTION] - story: task(5|2) [state] - ", where 5
// is the task's total and 2 its step. Without a story, a task or interactions the matching parts
// are empty or 0, and the punctuation stays.
std::string GetActorBasicLogInfo(LogLineType logLineType, const ActorContent& actorContent) {
  std::string text = GetBasicLogInfo() + Upper(ActorsName(actorContent.actor)) + " [" +
                     Upper(LogLineTypeName(logLineType)) + "]";
  if (actorContent.actor == Manager::Actors::World) return text + " - ";
  const std::string story = actorContent.currentStory ? actorContent.currentStory->title : "";
  std::string task;
  int total = 0;
  int step = 0;
  if (actorContent.currentTask) {
    task = actorContent.currentTask->taskName;
    total = actorContent.currentTask->total;
    step = actorContent.currentTask->step;
  }
  const Player_Interactions* interactions = actorContent.playerInteractions.get();
  const std::string state =
      interactions ? PlayerActionsName(interactions->activeActionInteraction.activePlayerAction) : "";
  return text + " - " + story + ": " + task + "(" + std::to_string(total) + "|" + std::to_string(step) + ")" + " [" +
         state + "]" + BlockingNote(interactions) + " - ";
}

std::string WriteLogHeading(WriteLogType type, const HeadingValues& values) {
  std::string text;
  if (type == WriteLogType::NewGame || type == WriteLogType::ResumeGame) {
    const engine::DateTime now = engine::DateTime::Now();
    text += kDashedLine;
    text += "USER: " + engine::SystemInfo::UserName() + "\n";
    text += "OS: " + engine::SystemInfo::Current().operatingSystem + "\n";
    text += "DATE: " + now.ToString("MMMM dd, yyyy") + " at " + now.ToString("HH:mm tt") + "\n";
    text += "BUILD: " + values.buildDescription + "\n";
    text += kDashedLine + "\n";
    if (type == WriteLogType::NewGame)
      text += "NEW GAME: \n" + values.dayText + "\n\n";
    else
      text += "RESUMING GAME: \n";
  } else if (type == WriteLogType::RestartGame) {
    text = "\nRESTART GAME (DAY " + std::to_string(values.restartDayCount) + ")\n\n";
  } else if (type == WriteLogType::EndDayResult) {
    // The save game can be absent here; both totals then print as the time for 0 seconds.
    const NewSaveGameFile* save = Manager::currentSaveGame.get();
    text = "\nEND DAY (" + values.restartCause + ")\n" + kDashedLine;
    text += "TOTAL Tomas game time : " + Utilities::ConvertSecondsToTimer(save ? save->totalActorLoopTime : 0) + "\n";
    text += "TOTAL Player game time : " + Utilities::ConvertSecondsToTimer(save ? save->totalPlayerLoopTime : 0) +
            "\n";
    text += kDashedLine;
  } else if (type == WriteLogType::QuitGame) {
    text = "\nQUIT GAME (Game NOT saved!)\n" + kDashedLine;
  }
  // The text is returned whether or not it was written. These headings go out without the clock
  // prefix, unlike those of the overload below.
  if (writePlayLog && !text.empty()) WriteLogHeadingToFile(text);
  return text;
}

void WriteLogHeading(std::string_view text) {
  if (writePlayLog) WriteLogHeadingToFile(GetBasicLogInfo() + std::string(text));
}

void GenericWriteLogHeading(LogLineType logLineType, std::string_view text) {
  if (writePlayLog) WriteLogHeadingToFile(GetBasicLogInfo() + "[" + Upper(LogLineTypeName(logLineType)) + "] " + std::string(text));
}

void WorldWriteLogHeading(LogLineType logLineType, const ActorContent& actorContent, std::string_view text) {
  if (writePlayLog) WriteLogHeadingToFile(GetActorBasicLogInfo(logLineType, actorContent) + std::string(text));
}

void WriteActorLog(const ActorContent& actorContent, std::string_view text, LogLineType logLineType) {
  if (writePlayLog) WriteLogHeadingToFile(GetActorBasicLogInfo(logLineType, actorContent) + std::string(text));
}

// Each check leaves with a warning that goes to the debug log, not through the play log, so a
// failed write can't call itself again.
void WriteLogHeadingToFile(std::string_view text) {
  PlatformInterface* platform = PlatformInterface::Instance();
  if (!PlatformInterface::IsInstanceValid() || !platform) {
    engine::Debug::LogWarning("WriteLogHeadingToFile(NO PlatformInstance): " + std::string(text) + ")");
    return;
  }
  if (text.empty()) {
    engine::Debug::LogWarning("WriteLogHeadingToFile() Logline is NULL, skipping writeLog!");
    return;
  }
  // The path is the platform's checked one: the save game's id never leaves
  // the log folder.
  const std::string path = platform->GetLogFilePath();
  // Opening in append mode would create a missing file, so this test is what keeps the function
  // from starting a log by itself: the file has to exist beforehand.
  if (path.empty() || !engine::Files::IsFile(path)) {
    engine::Debug::LogWarning("WriteLogHeadingToFile() LogFile " + path + " does not exist! Skipping write: " +
                              std::string(text));
    return;
  }
  // Binary mode keeps "\n" as one byte on Windows too. The stream closes when the function
  // returns, so each entry is handed over before the caller goes on.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) {
    engine::Debug::LogWarning("WriteLogHeadingToFile() LogFile " + path + " can't be opened! Skipping write: " +
                              std::string(text));
    return;
  }
  // The second line break leaves an empty line between entries.
  out << text << "\n" << '\n';
}

void DebugSaveGameFile(const std::string& header) {
  PlatformInterface* platform = PlatformInterface::Instance();
  if (!platform) {
    engine::Debug::LogWarning("DebugSaveGameFile(NO PlatformInstance): " + header);
    return;
  }
  auto op = platform->LoadDefaultSaveGameFileFromDiskAsync();
  if (!op) return;
  // The platform object runs the coroutine, since these free functions have no component of their
  // own to run it on.
  platform->StartCoroutine(DebugSaveGameFileRoutine(header, op));
}

}  // namespace ToolsLogs
