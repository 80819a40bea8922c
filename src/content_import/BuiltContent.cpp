/*
 * Moves the built records between memory and disk as text, leaving the JSON itself to
 * BuiltRecordsJson.
 */
#include "content_import/BuiltContent.h"

#include "content_import/BuiltRecordsJson.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace BuiltContentFile {

std::filesystem::path DefaultPath() { return GAME_BUILT_CONTENT_FILE; }

bool Write(const BuiltContent& content, const std::filesystem::path& path, std::string* error) {
  // A bare file name has no parent path and needs no folder; if the folder cannot be made, the
  // write ends before the file is attempted.
  if (path.has_parent_path() && !engine::Files::CreateFolders(path.parent_path(), error)) return false;
  return engine::Files::WriteAtomic(path, ToText(content), error);
}

std::string ToText(const BuiltContent& content) { return BuiltRecordsJson::ToText(content); }

bool Read(const std::filesystem::path& path, BuiltContent& content) {
  std::string error;
  std::optional<std::string> text = engine::Files::ReadText(path, &error);
  if (!text) {
    engine::Debug::LogError("BuiltContent.Read() ERROR: the built content " + path.string() +
                            " could not be read (run the content build): " + error);
    return false;
  }
  // The path serves as the name in parse messages; text that fails to parse leaves the content
  // unchanged.
  return FromText(*text, content, path.string());
}

bool FromText(std::string_view text, BuiltContent& content, std::string_view what) {
  return BuiltRecordsJson::FromText(text, content, what);
}

}  // namespace BuiltContentFile
