/*
 * Keeps one process-wide table of layer names and tags, and answers name, number, bit mask and tag
 * lookups from it. The table starts with built-in entries, and LoadTable replaces it as a whole
 * with one read from a JSON file. Masks and layer numbers obtained earlier are plain integers and
 * do not follow such a change.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A layer's number is its index, and an empty string marks a number without a name.
struct Table {
  std::array<std::string, LayerMask::kLayerCount> layers;
  std::vector<std::string> tags;
};

Table BuiltIn() {
  Table t;
  t.layers[0] = "Default";
  t.layers[1] = "TransparentFX";
  t.layers[2] = "Ignore Raycast";
  t.layers[4] = "Water";
  t.layers[5] = "UI";
  t.tags = {"Untagged", "MainCamera"};
  return t;
}

Table& Current() {
  // Built on first use, so lookups work before any table is loaded.
  static Table table = BuiltIn();
  return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match the first of
  // them, layer 3 in the built-in table.
  if (name.empty()) return -1;
  const auto& layers = Current().layers;
  for (int i = 0; i < kLayerCount; ++i) {
    if (layers[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Current().layers[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // Unknown names add no bit and are not reported. With the built-in table, "Default" and "UI"
    // give 1 | 32 = 33. The unsigned 1 keeps a shift into the top bit well defined.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  unsigned mask = 0;
  for (const auto& n : names) {
    int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool LayerMask::IsKnownTag(std::string_view tag) {
  for (const auto& t : Current().tags) {
    if (t == tag) return true;
  }
  return false;
}

// The reference leads into the live table, so its contents change when a table is loaded or reset.
const std::vector<std::string>& LayerMask::Tags() { return Current().tags; }

// Returns false, with the current table kept, when the file cannot be opened, is not JSON or has
// no "layers" object. Bad single entries are logged and skipped, and the load still succeeds.
bool LayerMask::LoadTable(const std::filesystem::path& path) {
  const std::string where = "Layer table " + path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError(where + ": cannot open the file");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(where + ": not valid JSON: " + e.what());
    return false;
  }
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_object()) {
    Debug::LogError(where + ": expected an object with a \"layers\" object");
    return false;
  }

  // Starts empty, so built-in layer names the file leaves out are gone after the load.
  Table table;
  for (const auto& [key, value] : doc["layers"].items()) {
    int index = -1;
    try {
      std::size_t used = 0;
      index = std::stoi(key, &used);
      // stoi stops at the first character that is not a digit: "5x" yields 5 with one character
      // used out of two, and is refused.
      if (used != key.size()) index = -1;
    } catch (const std::exception&) {
      index = -1;
    }
    if (index < 0 || index >= kLayerCount) {
      Debug::LogError(where + ": layer number \"" + key + "\" is not between 0 and 31");
      continue;
    }
    if (!value.is_string() || value.get<std::string>().empty()) {
      Debug::LogError(where + ": layer " + key + " needs a non-empty name");
      continue;
    }
    std::string name = value.get<std::string>();
    bool duplicate = false;
    // Names must be unique for NameToLayer to have one answer. Keys arrive in text order, so if
    // "10" and "2" share a name, "10" keeps it.
    for (const auto& existing : table.layers) duplicate = duplicate || existing == name;
    if (duplicate) {
      Debug::LogError(where + ": layer name \"" + name + "\" is used twice; layer " + key + " skipped");
      continue;
    }
    table.layers[static_cast<std::size_t>(index)] = name;
  }

  if (doc.contains("tags")) {
    if (!doc["tags"].is_array()) {
      // A malformed tag list does not discard the layers already read.
      Debug::LogError(where + ": \"tags\" must be a list of names");
    } else {
      for (const auto& tag : doc["tags"]) {
        if (!tag.is_string() || tag.get<std::string>().empty()) {
          Debug::LogError(where + ": a tag must be a non-empty name");
          continue;
        }
        std::string name = tag.get<std::string>();
        bool known = false;
        for (const auto& t : table.tags) known = known || t == name;
        // Repeated tags are dropped without a message, and file order is kept.
        if (!known) table.tags.push_back(name);
      }
    }
  }
  // The engine's own tags are always there.
  for (const char* builtIn : {"Untagged", "MainCamera"}) {
    bool known = false;
    for (const auto& t : table.tags) known = known || t == builtIn;
    if (!known) table.tags.push_back(builtIn);
  }

  // Replaced only once complete, so the early returns above never leave a half-filled table.
  Current() = std::move(table);
  return true;
}

void LayerMask::ResetTable() { Current() = BuiltIn(); }

}  // namespace engine
