/*
 * Hands files to the desktop's launcher through Process::Run and text to SDL's clipboard, turning
 * failures into a logged warning and false. The launcher name is process-wide state, so a
 * replacement affects later opens.
 */
#include "engine/device/Desktop.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/device/Process.h"

namespace engine::Desktop {
namespace {

std::string& Opener() {
  static std::string program = "xdg-open";
  return program;
}

}  // namespace

void SetOpenerProgram(std::string program) { Opener() = std::move(program); }

bool OpenWithDefaultProgram(const std::filesystem::path& path) {
  // The error_code overload keeps a failed lookup from throwing; it then counts as a missing file.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Debug::LogWarning("OpenWithDefaultProgram(" + path.string() + ") the file does not exist");
    return false;
  }
  Process::Options options;
  options.captureOutput = false;
  options.timeout = std::chrono::seconds(10);
  Process::Result r = Process::Run(Opener(), {path.string()}, options);
  if (!r.started || r.timedOut || r.exitCode != 0) {
    // Process fills error when the start failed or time ran out; otherwise the exit code explains
    // it.
    Debug::LogWarning("OpenWithDefaultProgram(" + path.string() + ") " +
                      (r.error.empty() ? Opener() + " exited with " + std::to_string(r.exitCode) : r.error));
    return false;
  }
  return true;
}

bool SetClipboardText(std::string_view text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetCurrentVideoDriver() == nullptr) {
    Debug::LogWarning("SetClipboardText: no video driver is running, the clipboard is out of reach");
    return false;
  }
  // The copy supplies the terminating zero that a string_view may lack.
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Debug::LogWarning(std::string("SetClipboardText: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::Desktop
