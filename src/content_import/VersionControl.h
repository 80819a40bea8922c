#pragma once
// The revision of the content sources and the storage format versions.
#include <cstdint>
#include <string>
#include <vector>

namespace VersionControl {

inline constexpr std::uint16_t SaveGameCurrentVersion = 1;
inline constexpr std::uint16_t PrefsCurrentVersion = 1;

// The program that prints the working copy's revision, run directly with
// these arguments (no shell). Empty: no revision is asked for.
extern std::string revisionProgram;
extern std::vector<std::string> revisionArguments;

// The program's standard output without any "\n" or "\r"; empty when no
// program is set, or it cannot be run or fails.
std::string GetSVNRepoVersion();

}  // namespace VersionControl
