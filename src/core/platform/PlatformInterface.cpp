/*
 * Keeps the single platform instance and the quality override, and serves the static accessors,
 * locale lookups and achievement loading. Accessors that need the instance ask it when there is
 * one and otherwise fall back or do nothing. The instance is set by UseInstance and cleared by
 * OnDestroy; the override is kept apart from it, so it outlives a change of platform.
 */
#include "core/platform/PlatformInterface.h"

#include <array>

#include "core/Manager.h"
#include "core/platform/PlatformLog.h"
#include "core/platform/PlatformPaths.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/objects/Ref.h"
#include "engine/scene/Resources.h"

const std::string PlatformInterface::AchievementsAssetPath = "Achievements";

namespace {

// A static inside a function is built on first use, so code that runs during static start-up can
// already call it.
engine::Ref<PlatformInterface>& StoredInstance() {
  static engine::Ref<PlatformInterface> instance;
  return instance;
}

PlatformGraphicsSetting& StoredOverride() {
  static PlatformGraphicsSetting setting = PlatformGraphicsSetting::Default;
  return setting;
}

struct LocaleEntry {
  const char* locale;
  AvailableLanguages language;
};

using L = AvailableLanguages;
// Rows are compared whole, so their order does not matter. A regional locale needs its own row
// when its language differs from the two-letter one: without "zh-HK" the fallback would find "zh"
// and give Simplified Chinese.
constexpr LocaleEntry kLocales[] = {
    {"en", L::English},          {"en-GB", L::English},         {"en-US", L::English},
    {"fr", L::French},           {"fr-FR", L::French},          {"fr-BE", L::French},
    {"fr-CH", L::French},        {"it", L::Italian},            {"it-IT", L::Italian},
    {"de", L::German},           {"de-DE", L::German},          {"de-AT", L::German},
    {"de-CH", L::German},        {"es", L::Spanish_ES},         {"es-ES", L::Spanish_ES},
    {"es-MX", L::Spanish_MX},    {"es-CL", L::Spanish_MX},      {"es-CO", L::Spanish_MX},
    {"es-AR", L::Spanish_MX},    {"es-419", L::Spanish_MX},     {"ru", L::Russian},
    {"ru-RU", L::Russian},       {"pl", L::Polish},             {"pl-PL", L::Polish},
    {"pt", L::Portuguese_PT},    {"pt-PT", L::Portuguese_PT},   {"pt-BR", L::Portuguese_BR},
    {"ja", L::Japanese},         {"ja-JP", L::Japanese},        {"ko", L::Korean},
    {"ko-KR", L::Korean},        {"zh-Hant", L::Chinese_Traditional}, {"zh-HK", L::Chinese_Traditional},
    {"zh-Hant-TW", L::Chinese_Traditional}, {"zh-TW", L::Chinese_Traditional},
    {"zh", L::Chinese_Simplified}, {"zh-Hans", L::Chinese_Simplified}, {"zh-CN", L::Chinese_Simplified},
    {"zh-SG", L::Chinese_Simplified}, {"zh-Hans-SG", L::Chinese_Simplified},
    {"tr", L::Turkish},          {"tr-TR", L::Turkish},         {"ar", L::Arabic},
    {"ar-SA", L::Arabic},        {"th", L::Thai},               {"th-TH", L::Thai},
    {"sv", L::Swedish},          {"sv-SE", L::Swedish},
};

// By language value, 0 to 17.
constexpr std::array<std::pair<const char*, const char*>, 18> kPairs = {{
    {"en", "US"}, {"fr", "FR"}, {"it", "IT"}, {"de", "DE"}, {"es", "ES"}, {"es", "419"},
    {"ru", "RU"}, {"pl", "PL"}, {"pt", "PT"}, {"pt", "BR"}, {"ja", "JP"}, {"ko", "KR"},
    {"zh", "Hant"}, {"zh", "Hans"}, {"tr", "TR"}, {"ar", "SA"}, {"th", "TH"}, {"sv", "SE"},
}};

}  // namespace

AvailableLanguages PlatformInterface::GetLanguageFromLocale(std::string_view locale) {
  for (const auto& entry : kLocales)
    if (locale == entry.locale) return entry.language;
  // Ends the recursion: the shortened text is two characters long and gets one more lookup.
  // "de-LU" becomes "de", German; "FR-fr" becomes "FR", which has no row, so English; empty text
  // is English too.
  if (locale.size() <= 2) return AvailableLanguages::English;
  return GetLanguageFromLocale(locale.substr(0, 2));
}

std::pair<std::string, std::string> PlatformInterface::GetLocaleFromLanguage(AvailableLanguages language) {
  const int value = static_cast<int>(language);
  // The value indexes kPairs, so the range is checked first: -1 and 18 both give English. The
  // second part need not be a country: 5 gives "es" and "419", 12 gives "zh" and "Hant".
  if (value < 0 || value >= static_cast<int>(kPairs.size())) {
    PlatformLog::Error("GetLocaleFromLanguage(ERROR) language " + std::to_string(value) +
                       " is not one of the game's languages; using English");
    return {kPairs[0].first, kPairs[0].second};
  }
  return {kPairs[value].first, kPairs[value].second};
}

std::string PlatformInterface::GetLogFilePath() const {
  const std::shared_ptr<NewSaveGameFile>& save = Manager::currentSaveGame;
  if (!save) return {};
  return PlatformPaths::LogFilePath(GetLogFolder(), save->saveGameUniqueID);
}

PlatformInterface* PlatformInterface::Instance() { return StoredInstance().get(); }
bool PlatformInterface::HasInstance() { return StoredInstance().get() != nullptr; }
// Stricter than HasInstance: an instance whose object is marked for destruction can still count
// there until OnDestroy clears it, but not here.
bool PlatformInterface::IsInstanceValid() {
  PlatformInterface* p = StoredInstance().get();
  return p != nullptr && !p->gameObject().destroyPending();
}
void PlatformInterface::UseInstance(PlatformInterface* platform) { StoredInstance() = platform; }

void PlatformInterface::OnDestroy() {
  // Only the current instance clears the slot; a component that UseInstance has replaced must not
  // take its successor away.
  if (StoredInstance().get() == this) StoredInstance().reset();
}

float PlatformInterface::DefaultPhysicsTimeStep() {
  PlatformInterface* p = Instance();
  return p ? p->FixedDeltaTime() : 0.02f;
}

PlatformGraphicsSetting PlatformInterface::QualityOverride() { return StoredOverride(); }

void PlatformInterface::SetQualityOverride(PlatformGraphicsSetting setting) {
  if (StoredOverride() == setting) return;
  // Stored before the event, so handlers that call GetGraphicsSetting see the new value. Without
  // an instance the value is kept and no event is raised.
  StoredOverride() = setting;
  if (PlatformInterface* p = Instance()) p->OnQualityLevelChanged(setting);
}

// Nothing is stored here or for brightness: without an instance the change is lost.
void PlatformInterface::SetAntiAliasingSetting(bool on) {
  if (PlatformInterface* p = Instance()) p->OnAntiAliasingChanged(on);
}

void PlatformInterface::SetBrightnessSetting(float brightness) {
  if (PlatformInterface* p = Instance()) p->OnBightnessChanged(brightness);
}

bool PlatformInterface::ElevatorPerformanceBoost() {
  PlatformInterface* p = Instance();
  return p ? p->IsElevatorPerformanceBoostOn() : false;
}

PlatformGraphicsSetting PlatformInterface::GetGraphicsSetting() {
  // Default falls through to the platform, so setting the override to Default hands the choice
  // back.
  if (StoredOverride() != PlatformGraphicsSetting::Default) return StoredOverride();
  if (PlatformInterface* p = Instance()) return p->GetPlatformGraphicsSetting();
  return PlatformGraphicsSetting::Default;
}

AvailableLanguages PlatformInterface::GetDefaultLanguage() {
  PlatformInterface* p = Instance();
  return p ? p->GetSystemDefaultLanguage() : AvailableLanguages::English;
}

std::optional<Kestrune::Achievements> PlatformInterface::LoadAchievementsAsset() {
  Kestrune::Achievements asset;
  if (!engine::Resources::LoadRecord(AchievementsAssetPath, asset)) {
    PlatformLog::Error("Failed to load Achievements asset.");
    return std::nullopt;
  }
  return asset;
}

// The caller keeps the first entry stored under a trophy name. One skipped for lack of an id was
// never stored, so a later entry of that name is not a duplicate.
void PlatformInterface::LogDuplicateAchievement(const Kestrune::Achievements::Achievement& a) {
  PlatformLog::Error("Skipping duplicate achievement: " + a.TrophyName + ": " + a.GameCoreBackendId);
}

void PlatformInterface::LogAchievement(const Kestrune::Achievements::Achievement& a, bool added) {
  if (added)
    PlatformLog::Info("Added Achievement: " + a.TrophyName + " " + a.GameCoreBackendId);
  else
    PlatformLog::Warning("Skipping achievement with no backend Id: " + a.TrophyName);
}
