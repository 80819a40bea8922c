#pragma once
// The one door to everything that differs between platforms: the physics
// step, start-up and the ready state, achievements, the graphics setting,
// storage of the save game and the preferences, the folders for logs,
// screenshots and graph imports, the system language, the account service's
// prompts, and the events about quality, brightness, anti-aliasing and
// accounts. Exactly one instance per run, on the persistent "PlatformInterface"
// object, reached through the static accessors (which all work without it).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/platform/Achievements.h"
#include "core/platform/AsyncOperations.h"
#include "core/platform/AvailableLanguages.h"
#include "core/platform/PlatformEvent.h"
#include "engine/objects/Component.h"
#include "engine/sdk/Accounts.h"

struct NewSaveGameFile;
struct GamePrefs;

// One authored quality profile per value.
enum class PlatformGraphicsSetting {
  Default = 0,
  DesktopHigh = 1,
  DesktopLow = 2,
  MobileHigh = 3,
  MobileMid = 4,
  MobileLow = 5,
  XboxOne = 6,
  XboxOneX = 7,
  XboxOneX4K = 8,
  Scarlett = 9,
  Scarlett4K = 10,
  SwitchDocked = 11,
  SwitchUndocked = 12,
  Ps4Base = 13,
  Ps4Neo = 14,
  Ps5 = 15,
};

class PlatformInterface : public engine::Component {
 public:
  using Account = Vantrel::LocalAccountPtr;

  static const std::string AchievementsAssetPath;  // "Achievements"

  // ---- events
  PlatformEvent<PlatformGraphicsSetting> QualityLevelChanged;
  PlatformEvent<float> BrightnessChanged;  // 0 to 1
  PlatformEvent<bool> AntiAliasingChanged;
  PlatformEvent<const Account&> ProfileChanged;  // another account became the primary one
  PlatformEvent<> ProfileSignOut;                // the primary account left, none replaced it
  PlatformEvent<> ProfileSignInCanceled;         // the account overlay closed
  PlatformEvent<> SignInPromptOpened;            // the account overlay opened
  bool SignInPromptShowing() const { return signInPromptShowing_; }

  // ---- what each platform answers
  virtual bool OfflinePlayAllowed() const { return true; }
  virtual bool ShowUserProfileInfo() const { return false; }
  virtual bool IsElevatorPerformanceBoostOn() const { return false; }
  virtual float FixedDeltaTime() const = 0;
  virtual void StartInit() = 0;
  virtual void AwardAchievement(const std::string& trophyName) = 0;
  virtual PlatformGraphicsSetting GetPlatformGraphicsSetting() const { return PlatformGraphicsSetting::Default; }
  virtual bool FinishedInit() const = 0;
  virtual std::shared_ptr<Kestrune::AsyncFileExistsOperation> SaveFileExistsAsync() = 0;
  virtual std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSelectedGameFileToDiskAsync(
      const NewSaveGameFile& saveInfo) = 0;
  virtual std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> LoadDefaultSaveGameFileFromDiskAsync() = 0;
  virtual std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DeleteSaveGameOnDiskAsync() = 0;
  virtual std::string GetLogFolder() const = 0;
  virtual std::string GetScreenshotFolder() const = 0;
  virtual std::string GetGraphImportFolder() const = 0;
  virtual AvailableLanguages GetSystemDefaultLanguage() const { return AvailableLanguages::English; }
  // The play log of the current save game: the log folder + "/" + its unique
  // id (made safe as a file name) + ".log"; empty without a save game or id.
  virtual std::string GetLogFilePath() const;
  virtual void ShowSignInPrompt() {}
  virtual void ShowPrimaryAccountSignedOutPrompt() {}
  virtual void ShowPlayOfflineDialog() {}
  virtual void CreateLogFile(const NewSaveGameFile* currentSaveGame) = 0;
  virtual std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> LoadGamePrefsFromDiskAsync() = 0;
  virtual std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveGamePrefsToDiskAsync(const GamePrefs& prefs) = 0;
  virtual float GetCursorScale() const { return 1.0f; }
  virtual void OnProfileChanged(const Account& account) { ProfileChanged.Raise(account); }
  virtual void OnProfileSignOut() { ProfileSignOut.Raise(); }
  virtual void OnProfileSignInCanceled() { ProfileSignInCanceled.Raise(); }
  virtual void OnSignInPromptOpened() { SignInPromptOpened.Raise(); }

  // ---- the settings events
  void OnQualityLevelChanged(PlatformGraphicsSetting setting) { QualityLevelChanged.Raise(setting); }
  void OnAntiAliasingChanged(bool on) { AntiAliasingChanged.Raise(on); }
  void OnBightnessChanged(float brightness) { BrightnessChanged.Raise(brightness); }

  // ---- languages and locales
  // Exact, case-sensitive lookup; a longer text falls back to its first two
  // characters; anything else is English.
  static AvailableLanguages GetLanguageFromLocale(std::string_view locale);
  // (language code, region). A value outside the 18 languages logs an error
  // and gives the English pair.
  static std::pair<std::string, std::string> GetLocaleFromLanguage(AvailableLanguages language);

  // ---- the one instance
  // Creates the build's platform (Android) once, on a "PlatformInterface"
  // object that survives scene loads; false when one already exists.
  static bool InitPlatform();
  static PlatformInterface* Instance();
  static bool HasInstance();
  static bool IsInstanceValid();
  // Makes this component the instance (tools and tests that run another
  // platform than the build's). Null clears it.
  static void UseInstance(PlatformInterface* platform);

  // ---- static accessors (each has a fallback without an instance)
  static float DefaultPhysicsTimeStep();  // 0.02 without an instance
  static PlatformGraphicsSetting QualityOverride();
  // Raises QualityLevelChanged only when the value changes.
  static void SetQualityOverride(PlatformGraphicsSetting setting);
  static void SetAntiAliasingSetting(bool on);
  static void SetBrightnessSetting(float brightness);
  static bool ElevatorPerformanceBoost();
  // The override, else the instance's own setting, else Default.
  static PlatformGraphicsSetting GetGraphicsSetting();
  static AvailableLanguages GetDefaultLanguage();

  // The per-platform achievement objects by trophy name; none when the asset
  // is missing. `create` gives none for an entry without an identifier here.
  template <class T>
  static std::optional<std::map<std::string, T>> LoadAchievements(
      const std::function<std::optional<T>(const Kestrune::Achievements::Achievement&)>& create);

 protected:
  void OnDestroy() override;
  void SetSignInPromptShowing(bool showing) { signInPromptShowing_ = showing; }

 private:
  static std::optional<Kestrune::Achievements> LoadAchievementsAsset();
  static void LogDuplicateAchievement(const Kestrune::Achievements::Achievement& a);
  static void LogAchievement(const Kestrune::Achievements::Achievement& a, bool added);

  bool signInPromptShowing_ = false;
};

template <class T>
std::optional<std::map<std::string, T>> PlatformInterface::LoadAchievements(
    const std::function<std::optional<T>(const Kestrune::Achievements::Achievement&)>& create) {
  std::optional<Kestrune::Achievements> asset = LoadAchievementsAsset();
  if (!asset) return std::nullopt;
  std::map<std::string, T> result;
  for (const auto& entry : asset->AchievementList) {
    if (result.count(entry.TrophyName)) {
      LogDuplicateAchievement(entry);
      continue;
    }
    std::optional<T> made = create(entry);
    LogAchievement(entry, made.has_value());
    if (made) result.emplace(entry.TrophyName, std::move(*made));
  }
  return result;
}
