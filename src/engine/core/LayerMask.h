#pragma once
// Layers (32 numbered slots) and tags by name, from one table in
// content/Settings/Layers.json. Until a table is loaded only the engine's own
// layers ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
// "UI" 5) and tags ("Untagged", "MainCamera") are known.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }

  // The layer's number, or -1 for a name the table does not hold.
  static int NameToLayer(std::string_view name);
  // The layer's name, or "" for an unnamed or out-of-range slot.
  static std::string LayerToName(int layer);
  // The bit of every named layer set; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(const std::vector<std::string>& names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

  static bool IsKnownTag(std::string_view tag);
  static const std::vector<std::string>& Tags();

  // Replaces the table with the file's. A file that cannot be read or parsed
  // logs an error and keeps the current table; a bad entry logs an error and
  // is skipped.
  static bool LoadTable(const std::filesystem::path& path);
  // Back to the engine's own layers and tags.
  static void ResetTable();
};

}  // namespace engine
