#pragma once
// What every fuzz target shares: one engine runtime for the process, the
// input as text, and a scratch file for the readers that take a path.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "content_import/ToolsImporter.h"
#include "core/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One runtime over the bundled content, made at the first input and never
// destroyed: at exit the engine's own statics may already be gone.
inline engine::Runtime& Runtime() {
  static engine::Runtime* runtime = [] {
    RegisterGameComponents();
    return new engine::Runtime(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
  }();
  return *runtime;
}

// The readers log every finding; for one input, those lines are held here
// and dropped, which keeps the console readable and the run fast.
using QuietLog = engine::LogCapture;

// A folder of this process for the files the readers take or write.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = std::filesystem::temp_directory_path() / ("game_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

// The input written to a file of this process, for readers that take a path.
inline std::filesystem::path ScratchFile(std::string_view name, std::string_view contents) {
  const std::filesystem::path file = ScratchFolder() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  return file;
}

// The import error log, empty again for this input and kept in the scratch
// folder; the import's error flags cleared.
inline void FreshImportLog() {
  ToolsImporter::graphImportFolder = ScratchFolder().string();
  ToolsImporter::CreateNewErrorLogFile();
  ToolsImporter::foundErrors = false;
  ToolsImporter::errorsLoggedThisBuild = false;
}

}  // namespace fuzz
