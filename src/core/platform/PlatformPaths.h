#pragma once
// Paths built from stored text. A save game's unique id comes back from a
// stored file and holds the user's name, so it is made safe before it names
// a file: it must never reach outside its folder.
#include <string>
#include <string_view>

namespace PlatformPaths {

// The persistent data folder: the engine's persistent data path, else the
// data folder.
std::string PersistentDataPath();

// The text as one file name: separators, "..", a leading dot, control
// characters and the characters file systems refuse become "_".
std::string SafeFileName(std::string_view text);

// folder + "/" + SafeFileName(id) + ".log"; empty for an empty id, or (with
// an error logged) when the result would not lie inside the folder.
std::string LogFilePath(const std::string& folder, std::string_view uniqueId);

}  // namespace PlatformPaths
