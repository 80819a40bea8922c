/*
 * Lets the game run with no real storage or services behind it: StartInit makes it ready at once,
 * achievements and play logs are dropped, and storage requests are answered on the spot.
 * InitPlatform does not create it; UseInstance has to make it the instance.
 */
#pragma once
// A stand-alone platform that stores nothing: every storage request is done
// when it returns; loads give no save game and default preferences.
#include "core/platform/PlatformInterface.h"

class PlatformDummy : public PlatformInterface {
 public:
  // This is 62.5 physics steps a second; DefaultPhysicsTimeStep gives this value once this is the
  // instance.
  float FixedDeltaTime() const override { return 0.016f; }
  void StartInit() override { initialized = true; }
  void AwardAchievement(const std::string&) override {}
  bool FinishedInit() const override { return initialized; }
  std::shared_ptr<Kestrune::AsyncFileExistsOperation> SaveFileExistsAsync() override;
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveSelectedGameFileToDiskAsync(
      const NewSaveGameFile& saveInfo) override;
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> LoadDefaultSaveGameFileFromDiskAsync() override;
  std::shared_ptr<Kestrune::AsyncDeleteFileOperation> DeleteSaveGameOnDiskAsync() override;
  std::string GetLogFolder() const override;
  std::string GetScreenshotFolder() const override;
  std::string GetGraphImportFolder() const override;
  void CreateLogFile(const NewSaveGameFile*) override {}
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<GamePrefs>> LoadGamePrefsFromDiskAsync() override;
  std::shared_ptr<Kestrune::AsyncSaveDataOperation> SaveGamePrefsToDiskAsync(const GamePrefs& prefs) override;

  // False until StartInit runs; FinishedInit reports it as is.
  bool initialized = false;
};
