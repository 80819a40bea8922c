/*
 * Checks the JSON layer of the save code from two sides. Text from SaveJsonWriter is parsed by
 * nlohmann::json as well as by SaveJsonReader, and hand-made or re-rendered JSON goes through the
 * ToolsSaveGame readers without encryption. Framed supplies the two version bytes those readers
 * expect before the text. A LogCapture opened before the call under test tells a rejected record,
 * a field that kept its value and a silent success apart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveTestRecords.h"
#include "core/save/ToolsSaveGame.h"
#include "engine/core/Log.h"

namespace {

using savetest::Body;
using savetest::Framed;

TEST(SaveJson, TextsSurviveEveryEscapeAndStayStandardJson) {
  // The explicit length 8 keeps the zero bytes: 0x01, 0x1f, a space, three letters, the written
  // zero and the literal's own terminator. Built from a bare char pointer, the text would end at
  // the first zero.
  const std::vector<std::string> texts = {
      "plain",        "quote\" back\\slash /", "tab\tnew\nline\rfeed\fbell\b", std::string("\x01\x1f nul\0", 8),
      "é ü 日本 😀", "",
  };
  std::string out;
  SaveJsonWriter w(out);
  w.BeginArray();
  for (const std::string& t : texts) w.String(t);
  w.EndArray();

  // An independent parser reads the text first, so a mistake that the writer and reader share
  // cannot cancel itself out.
  const nlohmann::json parsed = nlohmann::json::parse(out);
  ASSERT_EQ(parsed.size(), texts.size());
  SaveJsonReader r(out);
  std::vector<std::string> read;
  // The slot is added before the read, so a failed element still takes its place and later texts
  // stay at their own index.
  r.Elements([&](std::size_t) { read.emplace_back(); EXPECT_TRUE(r.ReadString(read.back())); });
  EXPECT_FALSE(r.failed()) << r.error();
  EXPECT_TRUE(r.AtEnd());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(parsed[i].get<std::string>(), texts[i]) << i;
    EXPECT_EQ(read.at(i), texts[i]) << i;
  }
}

TEST(SaveJson, ReadsTheSameRecordFromAnyStandardRendering) {
  const NewSaveGameFile original = savetest::LateGameSave();
  NewSaveGameFile withUnicode = original;
  withUnicode.playerKnowledgeList[0].name = "fäkt \"😀\"";
  // The ordered variant keeps the keys in the order the serializer wrote them; plain
  // nlohmann::json would sort them by name.
  const nlohmann::ordered_json dom =
      nlohmann::ordered_json::parse(Body(*ToolsSaveGame::SerializeSaveGame(withUnicode, false)));
  // Indented, and with every non-ASCII character as \u escapes (surrogate pairs too).
  const std::string rendered = dom.dump(2, ' ', true);
  // U+1F600 does not fit in 16 bits, so its escape is the pair d83d, de00. Without this check the
  // test could pass on a rendering that holds no surrogate pair.
  ASSERT_NE(rendered.find("\\ud83d\\ude00"), std::string::npos);
  engine::LogCapture log;
  ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(Framed(rendered), false);
  ASSERT_TRUE(read) << read.error;
  savetest::ExpectSameSaveGame(withUnicode, *read.record);
  EXPECT_TRUE(log.Entries().empty());
}

TEST(SaveJson, TextThatIsNotJsonFailsTheWholeRead) {
  // The broken value below the unknown key "later" shows that skipped content is still parsed, and
  // "{} {}" that nothing may follow the record. The 100 brackets below "later" are balanced, so
  // that row pins a limit on nesting depth.
  const std::vector<std::string> texts = {
      R"({"gotInsideApartment":})",        R"({"gotInsideApartment":true,})",   R"({"gotInsideApartment" true})",
      R"({"gotInsideApartment":tru})",     R"({"currentDay":"unterminated})",    R"({"currentDay":"bad \x escape"})",
      R"({"currentDay":"lone \ud800"})",   R"({"currentDay":"\u12"})",          R"({"totalActorLoopTime":01})",
      R"({"totalActorLoopTime":-})",       R"({"totalActorLoopTime":1.})",      R"({"contactListID":[1,2})",
      R"({"later":{"deep":[1,2,{"x":nul}]}})", R"({} {})",                      R"({"a":1)",
      "{\"currentDay\":\"raw\ncontrol\"}", std::string(200, '[') + std::string(200, ']'),
      R"({"later":)" + std::string(100, '[') + std::string(100, ']') + "}",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    engine::LogCapture log;
    ToolsSaveGame::ReadResult<NewSaveGameFile> read = ToolsSaveGame::DeserializeSaveGame(Framed(text), false);
    EXPECT_TRUE(read.unreadable());
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with this
    // heading".
    EXPECT_EQ(log.Errors()[0].rfind("DeserializeData(ERROR)\n", 0), 0u) << log.Errors()[0];
  }
}

TEST(SaveJson, NumbersAreReadByTheFieldsKind) {
  struct Case {
    const char* json;
    int quality;   // qualityLevel after reading (-1: kept)
    float volume;  // volume after reading (0: kept)
    bool error;
    bool warning = false;
  };
  // Whole values such as 2.0 and 1e0 fit an integer field, while 2.5 and 10000000000, which is
  // past the int range, are errors. 1e999 overflows even a double and is an error; 1e300 fits a
  // double but not a float, so it only warns.
  const std::vector<Case> cases = {
      {R"({"qualityLevel":2,"volume":1})", 2, 1.0f, false},
      {R"({"qualityLevel":2.0,"volume":2.5e-1})", 2, 0.25f, false},
      {R"({"qualityLevel":1e0,"volume":-0.0})", 1, 0.0f, false},
      {R"({"qualityLevel":2.5})", -1, 0.0f, true},
      {R"({"qualityLevel":10000000000})", -1, 0.0f, true},
      {R"({"qualityLevel":"2","volume":true})", -1, 0.0f, true},
      {R"({"volume":1e999})", -1, 0.0f, true},
      // A double past the float range would turn into infinity.
      {R"({"volume":1e300})", -1, 0.0f, false, true},
      {R"({"volume":-3.5e38})", -1, 0.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::LogCapture log;
    ToolsSaveGame::ReadResult<GamePrefs> read = ToolsSaveGame::DeserializeGamePrefs(Framed(c.json), false);
    // Even the error rows must give a record: a bad number costs its own field, not the whole
    // read.
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.record->qualityLevel, c.quality);
    EXPECT_EQ(read.record->volume, c.volume);
    EXPECT_EQ(log.HasErrors(), c.error);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is out of float range; kept its value"), c.warning);
  }
}

// JSON has no infinity: written as null, the value was lost at the next load.
TEST(SaveJson, ANumberThatIsNotFiniteIsWrittenAsTheNearestFloat) {
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    GamePrefs prefs;
    prefs.cursorSensitivity = value;
    engine::LogCapture log;
    const std::optional<engine::Bytes> bytes = ToolsSaveGame::SerializePrefs(prefs, false);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(engine::ToString(*bytes).find("\"cursorSensitivity\":null"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a number that is not finite is written as"));
    ToolsSaveGame::ReadResult<GamePrefs> read = ToolsSaveGame::DeserializeGamePrefs(*bytes, false);
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(std::isfinite(read.record->cursorSensitivity));
    // Compared exactly, so the digits written for the limit must read back as the same float:
    // infinity becomes max, minus infinity becomes -max, and NaN becomes 0.
    EXPECT_EQ(read.record->cursorSensitivity,
              std::isnan(value) ? 0.0f : std::copysign(std::numeric_limits<float>::max(), value));
  }
}

}  // namespace
