/*
 * Builds paths for files named by stored text: LogFilePath cleans the id with SafeFileName, joins
 * it to the folder, and gives the path out only after comparing it with the expected one.
 */
#include "core/platform/PlatformPaths.h"

#include <filesystem>

#include "core/platform/PlatformLog.h"
#include "engine/core/Application.h"
#include "engine/data/Files.h"

namespace PlatformPaths {

std::string PersistentDataPath() {
  const std::string& path = engine::Application::persistentDataPath();
  return path.empty() ? engine::Files::DataFolder().string() : path;
}

// Each byte is replaced in place, so the length stays the same; "a...b" gives "a._.b", because the
// third dot then follows a "_".
std::string SafeFileName(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Without the cast, UTF-8 bytes above 0x7f are negative where char is signed and would count
    // as control characters.
    const auto u = static_cast<unsigned char>(c);
    const bool unsafe = u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                        c == '"' || c == '<' || c == '>' || c == '|';
    out.push_back(unsafe ? '_' : c);
  }
  // No "..", and no hidden file: a dot that starts the name or follows a dot goes.
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i] == '.' && (i == 0 || out[i - 1] == '.')) out[i] = '_';
  return out;
}

std::string LogFilePath(const std::string& folder, std::string_view uniqueId) {
  if (uniqueId.empty()) return {};
  const std::string name = SafeFileName(uniqueId) + ".log";
  const std::string path = folder + "/" + name;
  namespace fs = std::filesystem;
  // The comparison works on text alone, without the disk. An empty folder fails it, since "/x.log"
  // is not "x.log".
  const fs::path full = fs::path(path).lexically_normal();
  const fs::path expected = (fs::path(folder) / name).lexically_normal();
  if (full != expected || full.filename() != name) {
    PlatformLog::Error("GetLogFilePath(ERROR) the log file of " + std::string(uniqueId) +
                       " would lie outside " + folder);
    return {};
  }
  return path;
}

}  // namespace PlatformPaths
