#pragma once
// Files and folders: the persistent data folder, whole-file reads and an
// atomic write that never leaves a half-written file in place of a good one.
// Every call reports failure through its result (and the optional error
// text); none throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bytes.h"

namespace engine::Files {

namespace fs = std::filesystem;

// The user's data folder for a program: $XDG_DATA_HOME/<name>, else
// ~/.local/share/<name> (HOME from the environment or the password entry).
fs::path DefaultDataFolder(std::string_view programName);

// Sets the persistent data folder: the --data-dir flag when given, else the
// default for the program. Creates it; false (and the folder is still set)
// when it cannot be created.
bool InitDataFolder(const std::optional<fs::path>& fromFlag, std::string_view programName,
                    std::string* error = nullptr);
void SetDataFolder(const fs::path& folder);
// The folder set above; before any set, the default for "game".
const fs::path& DataFolder();

std::optional<Bytes> ReadBytes(const fs::path& path, std::string* error = nullptr);
std::optional<std::string> ReadText(const fs::path& path, std::string* error = nullptr);

// Writes through a temporary file in the same folder: write, flush, fsync,
// then rename over the target (and sync the folder). Until the rename the old
// file is untouched; a failure removes the temporary file.
bool WriteAtomic(const fs::path& path, ByteView data, std::string* error = nullptr);
bool WriteAtomic(const fs::path& path, std::string_view text, std::string* error = nullptr);
// The temporary file WriteAtomic uses for a target.
fs::path AtomicTempPath(const fs::path& path);

// Where a write can be cut short, as if the process died there: the
// temporary file is left as it is and the target is not replaced.
enum class WriteStage { None, AfterPartialWrite, BeforeRename };
// Test hook: the next atomic write stops at this stage and reports failure
// (once; later writes run whole).
void SetWriteInterruption(WriteStage stage);

bool Exists(const fs::path& path);
bool IsFile(const fs::path& path);
bool IsFolder(const fs::path& path);
// Deletes a file or an empty folder; a missing path counts as deleted.
bool Delete(const fs::path& path, std::string* error = nullptr);
// Creates the folder and its missing parents; an existing folder is fine.
bool CreateFolders(const fs::path& folder, std::string* error = nullptr);

struct Entry {
  std::string name;  // file or folder name, no path
  bool isFolder = false;
};
// The folder's entries sorted by name; empty (with the error set) when the
// folder cannot be read.
std::vector<Entry> List(const fs::path& folder, std::string* error = nullptr);

}  // namespace engine::Files
