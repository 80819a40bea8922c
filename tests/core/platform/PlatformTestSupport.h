#pragma once
// Shared pieces of the platform tests: a record kind of their own with a
// codec shaped like the game's (version 01 00, then the text, encrypted under
// the desktop key when asked), a desktop platform over a temporary data
// folder, and a runtime around each test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Manager.h"
#include "core/platform/DotNetPlatformInterface.h"
#include "core/platform/PlatformDummy.h"
#include "core/platform/PlatformInterface.h"
#include "core/platform/PlatformRecords.h"
#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Crypto.h"
#include "engine/data/TempFolder.h"
#include "engine/objects/GameObject.h"

namespace platformtest {

struct TestRecord {
  std::string text;
};

inline RecordCodec<TestRecord> TestCodec() {
  RecordCodec<TestRecord> codec;
  codec.serialize = [](const TestRecord& r, const SaveKeyMaterial* key, std::string* error) -> std::optional<engine::Bytes> {
    engine::Bytes out{1, 0};
    engine::Bytes body = engine::ToBytes(r.text);
    if (key) {
      auto sealed = engine::Crypto::AesEncrypt(engine::Crypto::Pbkdf2HmacSha1(key->passPhrase, key->salt), body, error);
      if (!sealed) return std::nullopt;
      body = *sealed;
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
  };
  codec.deserialize = [](engine::ByteView bytes, const SaveKeyMaterial* key,
                         std::string* error) -> std::shared_ptr<TestRecord> {
    if (bytes.size() < 2 || bytes[0] != 1 || bytes[1] != 0) {
      *error = "not a stored record";
      return nullptr;
    }
    engine::Bytes body(bytes.begin() + 2, bytes.end());
    if (key) {
      auto opened = engine::Crypto::AesDecrypt(engine::Crypto::Pbkdf2HmacSha1(key->passPhrase, key->salt), body, error);
      if (!opened) return nullptr;
      body = *opened;
    }
    return std::make_shared<TestRecord>(TestRecord{engine::ToString(body)});
  };
  return codec;
}

// A concrete desktop platform, as a desktop build would make one.
class TestDesktop : public DotNetPlatformInterface {
 public:
  float FixedDeltaTime() const override { return 0.02f; }
  void StartInit() override { ready = true; }
  void AwardAchievement(const std::string&) override {}
  bool FinishedInit() const override { return ready; }
  std::string GetLogFolder() const override { return logFolder; }
  std::string GetScreenshotFolder() const override { return "screenshots"; }
  std::string GetGraphImportFolder() const override { return "imports"; }
  std::string GetSaveGameName() const override { return "test"; }

  using DotNetPlatformInterface::LoadGameFile;
  using DotNetPlatformInterface::LoadPrefsFile;
  using DotNetPlatformInterface::SaveGameFile;
  using DotNetPlatformInterface::SavePrefsFile;

  bool ready = false;
  std::string logFolder;
};

// A runtime over a fresh data folder; the platform statics are put back after.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { StartRuntime(); }
  void TearDown() override {
    PlatformInterface::UseInstance(nullptr);
    PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::Default);
    PlatformRecords::NewDefaultPrefs() = nullptr;
    Manager::currentSaveGame = nullptr;
    runtime.reset();
  }
  void StartRuntime() {
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeConfig{.contentDir = content.path(), .fixedStep = 1 / 60.f, .dataDir = data.path()});
  }
  template <class T>
  T* MakePlatform() {
    return engine::GameObject::Create("PlatformInterface")->AddComponent<T>();
  }

  enginetest::TempFolder data;
  enginetest::TempFolder content;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace platformtest
