/*
 * Sends the three level functions through Write, which under one mutex counts the line, hands it
 * to each live capture, then writes it to stderr and the log file. The setters and LogCapture's
 * constructor and destructor change the same state under that mutex. It is not recursive, so
 * nothing may log while holding it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  LogLevel consoleLevel = LogLevel::Info;
  std::vector<LogCapture*> captures;
  // Indexed by the level's number (Info 0, Warning 1, Error 2), so a new level needs a longer
  // array.
  std::uint64_t counts[3] = {0, 0, 0};
};

// Built on first use, so static initialisers elsewhere can log too.
LogState& State() {
  static LogState s;
  return s;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

namespace Debug {

void Write(LogLevel level, std::string_view message) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  ++s.counts[static_cast<int>(level)];
  bool quiet = false;
  for (LogCapture* c : s.captures) {
    c->Record(LogEntry{level, std::string(message)});
    // One quiet capture is enough to silence stderr, even inside a capture that is not quiet; the
    // file still gets the line.
    quiet = quiet || c->quiet();
  }
  if (!quiet && level >= s.consoleLevel) {
    std::cerr << Prefix(level) << message << '\n';
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << message << '\n';
    s.file.flush();
  }
}

void Log(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }

void SetLogFile(const std::filesystem::path& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Opening a stream that is already open fails, so the old file must be closed first.
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void SetConsoleLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

std::uint64_t LoggedCount(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.counts[static_cast<int>(level)];
}

}  // namespace Debug

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Removal goes by address, so captures may end in any order.
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level == level) out.push_back(e.message);
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

}  // namespace engine
