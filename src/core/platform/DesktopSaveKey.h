#pragma once
// The desktop save's key material. Never built into the program: it comes
// from the environment (GAME_SAVE_PASS_PHRASE with GAME_SAVE_SALT in hex),
// else from platform.json's "desktopSave", else from the key file this
// game made earlier in the data folder; when there is none, a random pair is
// made once and stored there, readable by the user only.
#include <filesystem>
#include <optional>

#include "core/platform/PlatformRecords.h"

namespace DesktopSaveKey {

constexpr const char* kFileName = "savekey.json";
constexpr const char* kPassPhraseVariable = "GAME_SAVE_PASS_PHRASE";
constexpr const char* kSaltVariable = "GAME_SAVE_SALT";

// None (with the error logged) when no key can be had or stored.
std::optional<SaveKeyMaterial> Resolve(const std::filesystem::path& dataFolder);

// A new random pair: a 25-character pass phrase of two lower-case words and a
// group of four letters and digits joined by "-", and a 32-byte salt.
std::optional<SaveKeyMaterial> Generate();

}  // namespace DesktopSaveKey
