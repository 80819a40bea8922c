#pragma once
// The engine's logs: errors, warnings and info lines go to stderr and, once a
// log file is set, to that file. Tests capture lines with LogCapture.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
};

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Appends every later line to this file (created if missing). Empty path: stop.
void SetLogFile(const std::filesystem::path& path);
// Lines at or above this level reach stderr (captures see every line).
void SetConsoleLevel(LogLevel level);
// Lines logged at this level since the program started.
std::uint64_t LoggedCount(LogLevel level);
}  // namespace Debug

// Records every line logged while it lives. Nested captures each see all lines.
// With quiet set (the default), captured lines do not also go to stderr.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::vector<std::string> Messages(LogLevel level) const;
  std::vector<std::string> Errors() const { return Messages(LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Messages(LogLevel::Warning); }
  // True if some line of this level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  bool HasErrors() const { return !Errors().empty(); }
  void Clear() { entries_.clear(); }

  bool quiet() const { return quiet_; }
  void Record(const LogEntry& e) { entries_.push_back(e); }

 private:
  std::vector<LogEntry> entries_;
  bool quiet_;
};

}  // namespace engine
