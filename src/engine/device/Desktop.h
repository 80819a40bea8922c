#pragma once
// The desktop around the game: opening a file with its default program and
// writing to the clipboard.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::Desktop {

// Opens the file with the desktop's default program ("xdg-open <path>",
// run without a shell). False, with a logged warning, when the file is
// missing or the opener fails.
bool OpenWithDefaultProgram(const std::filesystem::path& path);
// The launcher used above; tests point it at a stand-in.
void SetOpenerProgram(std::string program);

// Puts the text on the clipboard when a video driver is running; otherwise
// logs a warning and returns false.
bool SetClipboardText(std::string_view text);

}  // namespace engine::Desktop
