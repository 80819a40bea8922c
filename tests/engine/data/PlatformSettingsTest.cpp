/*
 * Checks how platform settings are read from JSON, loaded from the data folder and overridden from
 * the command line. Parse fails only as a whole when the text is not a JSON object; a single bad
 * field is skipped and reported, and the rest is kept. Load turns a broken file into a logged
 * error and default settings. Optional fields stay empty when not given, so callers can tell "not
 * set" from a set but empty value.
 */
#include "engine/data/PlatformSettings.h"

#include <gtest/gtest.h>

#include "data/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace {

using engine::PlatformSettings;

TEST(PlatformSettings, ExampleFileReadsEveryField) {
  auto text = engine::Files::ReadText(std::string(GAME_CONTENT_DIR) + "/Settings/platform.example.json");
  ASSERT_TRUE(text);
  std::vector<std::string> problems;
  auto s = PlatformSettings::Parse(*text, &problems);
  ASSERT_TRUE(s);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(s->language, "en-US");
  ASSERT_TRUE(s->accounts);
  ASSERT_EQ(s->accounts->size(), 2u);
  EXPECT_EQ((*s->accounts)[1].id, "guest");
  EXPECT_FALSE((*s->accounts)[1].signedIn);
  EXPECT_EQ(s->device.memoryMB, 6144);
  EXPECT_EQ(s->device.screenDpi, 400.f);
  EXPECT_EQ(s->device.sdkLevel, 31);
  EXPECT_EQ(s->device.model, "Example Phone 6");
  EXPECT_EQ(s->savePassPhrase, "replace-with-your-own-pass");
  ASSERT_TRUE(s->saveSalt);
  EXPECT_EQ(s->saveSalt->size(), 32u);
  EXPECT_EQ((*s->saveSalt)[31], 0x1f);
}

TEST(PlatformSettings, BadFieldsAreSkippedAndReportedWithoutTheirSecretValues) {
  std::vector<std::string> problems;
  auto s = PlatformSettings::Parse(R"({
      "service": {"language": 5, "accounts": [{"name": "no id"}, {"id": "ok", "signedIn": "yes"}]},
      "device": {"memoryMB": "lots", "processorCount": 4, "colour": "red"},
      "desktopSave": {"salt": "secretzz"},
      "extra": 1})",
                                   &problems);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->language);
  ASSERT_TRUE(s->accounts);
  // The entry without an id is dropped, while the one whose signedIn has the wrong type is kept
  // without that field.
  ASSERT_EQ(s->accounts->size(), 1u);
  EXPECT_EQ((*s->accounts)[0].name, "ok");  // the name defaults to the id
  EXPECT_FALSE(s->device.memoryMB);
  EXPECT_EQ(s->device.processorCount, 4);
  EXPECT_FALSE(s->saveSalt);
  // One for each of language, the account without an id, signedIn, memoryMB, colour, salt and
  // extra. Unknown names are reported like wrong types.
  EXPECT_EQ(problems.size(), 7u);
  for (const auto& p : problems) EXPECT_EQ(p.find("secretzz"), std::string::npos) << p;

  EXPECT_FALSE(PlatformSettings::Parse("[1,2]"));
  EXPECT_FALSE(PlatformSettings::Parse("{oops"));
  // An empty account list means nobody is signed in, unlike a missing one.
  auto nobody = PlatformSettings::Parse(R"({"service": {"accounts": []}})");
  ASSERT_TRUE(nobody && nobody->accounts);
  EXPECT_TRUE(nobody->accounts->empty());
  EXPECT_FALSE(PlatformSettings::Parse("{}")->accounts);
}

TEST(PlatformSettings, LoadFromDataFolderLogsBrokenFilesAndIgnoresMissingOnes) {
  enginetest::TempFolder dir;
  {
    // The inner scope ends this capture before the next one starts, so each counts only its own
    // messages.
    engine::LogCapture log;
    auto s = PlatformSettings::Load(dir.path());
    EXPECT_FALSE(s.accounts);
    // Having no settings file is normal, so nothing may be logged.
    EXPECT_TRUE(log.Entries().empty());
  }
  // One closing brace is left out here, so the text breaks off after a complete language field.
  ASSERT_TRUE(engine::Files::WriteAtomic(dir / "platform.json", std::string("{\"service\": {\"language\": \"tr-TR\"}")));
  {
    engine::LogCapture log;
    auto s = PlatformSettings::Load(dir.path());
    // The language was readable before the break, yet nothing from a malformed file may be
    // applied.
    EXPECT_FALSE(s.language);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("platform.json"), std::string::npos);
  }
  ASSERT_TRUE(engine::Files::WriteAtomic(dir / "platform.json", std::string("{\"service\": {\"language\": \"tr-TR\"}}")));
  EXPECT_EQ(PlatformSettings::Load(dir.path()).language, "tr-TR");
}

TEST(PlatformSettings, CommandLineOverrides) {
  PlatformSettings s;
  s.language = "en-US";
  // The rows are applied in order to the same settings, so accepted values add up and a refused
  // row must leave earlier ones alone: memoryMB stays 3072 after "lots".
  struct Row {
    const char* assignment;
    bool ok;
  } rows[] = {{"service.language=tr-TR", true},  {"service.accounts=alice,,bob", true},
              {"device.memoryMB=3072", true},     {"device.screenDpi=401.5", true},
              {"device.model=Phone X", true},     {"device.memoryMB=lots", false},
              {"desktopSave.passPhrase=x", false}, {"nonsense", false},
              {"device.colour=red", false}};
  for (const auto& r : rows) {
    std::string error;
    EXPECT_EQ(s.ApplyOverride(r.assignment, &error), r.ok) << r.assignment;
    EXPECT_EQ(error.empty(), r.ok) << r.assignment << ": " << error;
  }
  EXPECT_EQ(s.language, "tr-TR");
  ASSERT_TRUE(s.accounts);
  // The empty part between the two commas is dropped, not turned into an account without an id.
  ASSERT_EQ(s.accounts->size(), 2u);
  EXPECT_EQ((*s.accounts)[1].id, "bob");
  EXPECT_EQ(s.device.memoryMB, 3072);
  EXPECT_EQ(s.device.screenDpi, 401.5f);
  EXPECT_EQ(s.device.model, "Phone X");
  // The pass phrase cannot be set by an override, although Parse reads it from the file.
  EXPECT_FALSE(s.savePassPhrase);
  // An empty value replaces the list with an empty one, which means that nobody is signed in. It
  // does not unset the field.
  ASSERT_TRUE(s.ApplyOverride("service.accounts="));
  EXPECT_TRUE(s.accounts->empty());
}

}  // namespace
