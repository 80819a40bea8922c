#pragma once
// Quality levels: a list of named levels, each with the settings the
// renderer would follow, and the level in force. Game code reads and writes
// the current level's settings through current(). The list comes from the
// content's "Settings/QualitySettings.json" when the running runtime's content
// has one:
//   {"levels": [{"name": "High", "pixelLightCount": 4, "shadows": "All", ...}], "current": 0}
// otherwise from the built-in list "Very Low" .. "Ultra" at "High".
// Vertical sync is the application's (Application::SetVSyncCount).
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class AnisotropicFiltering { Disable = 0, Enable = 1, ForceEnable = 2 };

struct QualityLevel {
  std::string name;
  int pixelLightCount = 4;
  ShadowQuality shadows = ShadowQuality::All;
  ShadowResolution shadowResolution = ShadowResolution::Medium;
  float shadowDistance = 40.0f;
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
  bool realtimeReflectionProbes = true;
  int masterTextureLimit = 0;  // 0 full size, 1 half, 2 quarter
  int antiAliasing = 0;        // multisample count: 0, 2, 4 or 8
  bool softParticles = false;
  float lodBias = 1.0f;
};

class QualitySettings {
 public:
  static std::vector<std::string> names();
  static int levelCount();
  static int GetQualityLevel();
  // An index outside the list is logged and ignored. The expensive changes
  // (anti-aliasing) have nothing to redo here; the flag is kept for callers.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // -1 when no level has the name.
  static int IndexOf(const std::string& name);

  // The settings of the level in force (written through to that level).
  static QualityLevel& current();
  static const QualityLevel& level(int index);

  // Replaces the list; the current index is clamped into it. An empty list
  // is refused (logged).
  static void SetLevels(std::vector<QualityLevel> levels, int currentIndex);
  // Reads a level file (format above). Errors are logged; false leaves the
  // list as it was.
  static bool LoadLevels(const std::filesystem::path& file);

  static void Reset();
};

// The graphics tier the shaders would pick: 1 lowest .. 3 highest.
enum class GraphicsTier { Tier1 = 0, Tier2 = 1, Tier3 = 2 };

class Graphics {
 public:
  static GraphicsTier activeTier() { return tier_; }
  static void SetActiveTier(GraphicsTier tier) { tier_ = tier; }
  static void Reset() { tier_ = GraphicsTier::Tier3; }

 private:
  static inline GraphicsTier tier_ = GraphicsTier::Tier3;
};

}  // namespace engine
