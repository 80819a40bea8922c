/*
 * Keeps one process-wide list of quality levels and the index of the current one. The first query
 * fills it with the built-in levels and then lets the content folder's settings file replace them.
 * Changes go through checks that keep the list non-empty and the index inside it, which the
 * unchecked lookup in current() relies on. Reset drops everything, so the next query starts over.
 */
#include "engine/rendering/QualitySettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Until ready is set the list is empty and the index points at nothing, so public methods that
// read the levels call EnsureReady first.
struct State {
  std::vector<QualityLevel> levels;
  int current = 0;
  bool ready = false;
};

State& TheState() {
  static State state;
  return state;
}

// The order is the quality index, and EnsureReady picks its starting level by position. Values are
// positional too, so a change to QualityLevel's field order must be matched here.
std::vector<QualityLevel> BuiltInLevels() {
  using SQ = ShadowQuality;
  using SR = ShadowResolution;
  using AF = AnisotropicFiltering;
  return {
      {"Very Low", 0, SQ::Disable, SR::Low, 15.0f, AF::Disable, false, 1, 0, false, 0.3f},
      {"Low", 0, SQ::Disable, SR::Low, 20.0f, AF::Disable, false, 0, 0, false, 0.4f},
      {"Medium", 1, SQ::HardOnly, SR::Low, 20.0f, AF::Enable, false, 0, 0, false, 0.7f},
      {"High", 2, SQ::All, SR::Medium, 40.0f, AF::Enable, true, 0, 2, false, 1.0f},
      {"Very High", 3, SQ::All, SR::High, 70.0f, AF::Enable, true, 0, 4, true, 1.5f},
      {"Ultra", 4, SQ::All, SR::High, 150.0f, AF::Enable, true, 0, 4, true, 2.0f},
  };
}

// An absent key succeeds and leaves the default in out. A present one may be a number within the
// list or an exact name, whose position becomes the enum value: "All" for shadows is the third
// name and gives 2. The names must therefore follow the enum's order.
template <class E>
bool ReadEnum(const nlohmann::json& j, const char* key, std::initializer_list<const char*> names, E& out) {
  if (!j.contains(key)) return true;
  const auto& v = j.at(key);
  if (v.is_number_integer()) {
    const int n = v.get<int>();
    if (n < 0 || n >= static_cast<int>(names.size())) return false;
    out = static_cast<E>(n);
    return true;
  }
  if (!v.is_string()) return false;
  int i = 0;
  for (const char* name : names) {
    if (v.get<std::string>() == name) {
      out = static_cast<E>(i);
      return true;
    }
    ++i;
  }
  return false;
}

void EnsureReady() {
  State& s = TheState();
  if (s.ready) return;
  // Set before loading, so a missing or rejected file isn't tried again at each query; the
  // built-in levels then stay until they are replaced or Reset is called.
  s.ready = true;
  s.levels = BuiltInLevels();
  // Index 3 is "High" in the built-in list.
  s.current = 3;
  if (const Runtime* rt = Runtime::CurrentOrNull(); rt && !rt->config().contentDir.empty()) {
    const auto file = rt->config().contentDir / "Settings" / "QualitySettings.json";
    std::error_code ec;
    // A missing file is normal and passes silently; only one that exists and fails to load logs an
    // error.
    if (std::filesystem::exists(file, ec)) QualitySettings::LoadLevels(file);
  }
}

}  // namespace

std::vector<std::string> QualitySettings::names() {
  EnsureReady();
  std::vector<std::string> out;
  for (const auto& l : TheState().levels) out.push_back(l.name);
  return out;
}

int QualitySettings::levelCount() {
  EnsureReady();
  return static_cast<int>(TheState().levels.size());
}

int QualitySettings::GetQualityLevel() {
  EnsureReady();
  return TheState().current;
}

// An index out of range is logged and the current level stays. The unnamed second argument has no
// effect.
void QualitySettings::SetQualityLevel(int index, bool) {
  EnsureReady();
  State& s = TheState();
  if (index < 0 || index >= static_cast<int>(s.levels.size())) {
    Debug::LogError("QualitySettings.SetQualityLevel(" + std::to_string(index) + ") ERROR: there are only " +
                    std::to_string(s.levels.size()) + " quality levels");
    return;
  }
  s.current = index;
}

// The match is exact, the first of any duplicate names wins, and -1 means not found.
int QualitySettings::IndexOf(const std::string& name) {
  EnsureReady();
  const auto& levels = TheState().levels;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == name) return static_cast<int>(i);
  return -1;
}

// Refers to the stored level itself, so edits last, but replacing the list or calling Reset leaves
// the reference dangling.
QualityLevel& QualitySettings::current() {
  EnsureReady();
  return TheState().levels[static_cast<std::size_t>(TheState().current)];
}

// An index out of range gives the current level, so callers get a usable level without checking.
const QualityLevel& QualitySettings::level(int index) {
  EnsureReady();
  const auto& levels = TheState().levels;
  if (index < 0 || index >= static_cast<int>(levels.size())) return current();
  return levels[static_cast<std::size_t>(index)];
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int currentIndex) {
  // Needed before storing: otherwise the next query would find the state not ready and overwrite
  // the new list with the built-in one.
  EnsureReady();
  if (levels.empty()) {
    Debug::LogError("QualitySettings.SetLevels ERROR: a list of quality levels needs at least one level");
    return;
  }
  State& s = TheState();
  s.levels = std::move(levels);
  // With three levels, an index of 5 becomes 2 and -1 becomes 0.
  s.current = std::clamp(currentIndex, 0, static_cast<int>(s.levels.size()) - 1);
}

// Builds the new list aside and swaps it in only after all checks pass, so a failed load leaves
// the levels in use untouched.
bool QualitySettings::LoadLevels(const std::filesystem::path& file) {
  const std::string where = "QualitySettings.LoadLevels(" + file.string() + ") ERROR: ";
  std::ifstream in(file);
  if (!in) {
    Debug::LogError(where + "cannot read the file");
    return false;
  }
  std::vector<QualityLevel> levels;
  int currentIndex = 0;
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& j : doc.at("levels")) {
      QualityLevel l;
      // The name is required and throws when missing; the other fields fall back to QualityLevel's
      // defaults. A value of the wrong type also throws and ends in the catch below.
      l.name = j.at("name").get<std::string>();
      l.pixelLightCount = j.value("pixelLightCount", l.pixelLightCount);
      l.shadowDistance = j.value("shadowDistance", l.shadowDistance);
      l.realtimeReflectionProbes = j.value("realtimeReflectionProbes", l.realtimeReflectionProbes);
      l.masterTextureLimit = j.value("masterTextureLimit", l.masterTextureLimit);
      l.antiAliasing = j.value("antiAliasing", l.antiAliasing);
      l.softParticles = j.value("softParticles", l.softParticles);
      l.lodBias = j.value("lodBias", l.lodBias);
      if (!ReadEnum(j, "shadows", {"Disable", "HardOnly", "All"}, l.shadows) ||
          !ReadEnum(j, "shadowResolution", {"Low", "Medium", "High", "VeryHigh"}, l.shadowResolution) ||
          !ReadEnum(j, "anisotropicFiltering", {"Disable", "Enable", "ForceEnable"}, l.anisotropicFiltering)) {
        Debug::LogError(where + "level \"" + l.name + "\" has an unknown shadow or filtering value");
        return false;
      }
      levels.push_back(std::move(l));
    }
    currentIndex = doc.value("current", 0);
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(where + e.what());
    return false;
  }
  if (levels.empty()) {
    Debug::LogError(where + "the file lists no levels");
    return false;
  }
  State& s = TheState();
  // Marks the state ready directly, as EnsureReady calls this method and would otherwise load the
  // default file first on a direct call.
  s.ready = true;
  s.levels = std::move(levels);
  s.current = std::clamp(currentIndex, 0, static_cast<int>(s.levels.size()) - 1);
  return true;
}

void QualitySettings::Reset() {
  // Clears ready as well, so the next query rebuilds the levels and reads the settings file again.
  TheState() = State{};
  Graphics::Reset();
}

}  // namespace engine
