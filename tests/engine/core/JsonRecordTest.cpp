/*
 * Drives the record side of engine::Json: structs listed in ENGINE_JSON_RECORD are written by
 * ToText and filled by FromText, and the expected texts and log messages are compared exactly. A
 * field of the wrong type is reported through the log while FromText still returns true; it
 * returns false when the text as a whole is not a record. That is why the reading tests open a
 * LogCapture before the call and check both the result and the errors. Filled supplies a Save that
 * differs from a default one, and ExpectSame compares two of them to tell kept values from
 * overwritten ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/JsonMath.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace jsontest {

// The gap before High shows that the enumerator's value is written, not its position: High appears
// in the text as 7.
enum class Mode { Off = 0, Low = 1, High = 7 };

struct Item {
  std::string id;
  int count = 1;
};
// The type and field names given here turn up in error messages, as in "Item.count", so a rename
// also changes the expected strings.
ENGINE_JSON_RECORD(Item, id, count)

struct Save {
  int version = 3;
  std::string day = "Monday";
  bool tutorialDone = false;
  float volume = 0.5f;
  Mode mode = Mode::Low;
  std::vector<Item> inventory;
  std::map<std::string, bool> flags;
  std::unordered_map<std::string, int> totals;
  std::vector<float> times;
  Item held;
};
// Keys are expected in this order in the written text. A field added here changes the exact text
// in the round trip test and needs a line in Filled and ExpectSame to be covered.
ENGINE_JSON_RECORD(Save, version, day, tutorialDone, volume, mode, inventory, flags, totals, times, held)

struct Pose {
  // A default other than zero lets a test tell a position that was kept from one that was cleared.
  engine::Vector3 position{1, 2, 3};
  engine::Quaternion rotation = engine::Quaternion::identity;
  // Alpha is not 1 by default, so a read that leaves alpha out can be seen to set it to 1 instead
  // of keeping 0.25.
  engine::Color tint{0.5f, 0.5f, 0.5f, 0.25f};
};
ENGINE_JSON_RECORD(Pose, position, rotation, tint)

}  // namespace jsontest

using jsontest::Item;
using jsontest::Mode;
using jsontest::Pose;
using jsontest::Save;

namespace {

Save Filled() {
  Save s;
  s.version = 9;
  s.day = "Día 2";
  s.tutorialDone = true;
  s.volume = 0.25f;
  s.mode = Mode::High;
  s.inventory = {{"key", 1}, {"note", 3}};
  // Both maps are filled out of key order. The unordered one has no order of its own, yet the
  // expected text has "y" before "z", so the writer has to sort its keys.
  s.flags = {{"b", true}, {"a", false}};
  s.totals = {{"z", 2}, {"y", -1}};
  s.times = {1.5f, 2.0f};
  s.held = {"watch", 1};
  return s;
}

// The size check must be an ASSERT: it leaves this helper before the loop could index past the end
// of a shorter list. It does not end the calling test.
void ExpectSame(const Save& a, const Save& b) {
  EXPECT_EQ(a.version, b.version);
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.tutorialDone, b.tutorialDone);
  EXPECT_FLOAT_EQ(a.volume, b.volume);
  EXPECT_EQ(a.mode, b.mode);
  ASSERT_EQ(a.inventory.size(), b.inventory.size());
  for (std::size_t i = 0; i < a.inventory.size(); ++i) {
    EXPECT_EQ(a.inventory[i].id, b.inventory[i].id);
    EXPECT_EQ(a.inventory[i].count, b.inventory[i].count);
  }
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.totals, b.totals);
  EXPECT_EQ(a.times, b.times);
  EXPECT_EQ(a.held.id, b.held.id);
}

TEST(JsonRecord, RoundTripKeepsEveryFieldAndWritesInDeclarationOrder) {
  Save original = Filled();
  // With -1 the text comes out on one line without spaces, which the exact comparison relies on.
  std::string text = engine::Json::ToText(original, -1);
  EXPECT_EQ(text,
            R"({"version":9,"day":"Día 2","tutorialDone":true,"volume":0.25,"mode":7,)"
            R"("inventory":[{"id":"key","count":1},{"id":"note","count":3}],"flags":{"a":false,"b":true},)"
            R"("totals":{"y":-1,"z":2},"times":[1.5,2.0],"held":{"id":"watch","count":1}})");
  Save back;
  engine::LogCapture log;
  ASSERT_TRUE(engine::Json::FromText(text, back));
  EXPECT_FALSE(log.HasErrors());
  ExpectSame(original, back);
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Save s;
  engine::LogCapture log;
  ASSERT_TRUE(engine::Json::FromText(R"({"day":"Friday","extra":{"x":1},"held":{"id":"cup"}})", s));
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(s.day, "Friday");
  EXPECT_EQ(s.version, 3);
  EXPECT_FLOAT_EQ(s.volume, 0.5f);
  EXPECT_EQ(s.mode, Mode::Low);
  EXPECT_EQ(s.held.id, "cup");
  EXPECT_EQ(s.held.count, 1) << "a nested record keeps its own defaults";
}

// One bad text and the complete log message it must produce.
struct WrongType {
  const char* text;
  const char* message;
};

class JsonRecordWrongType : public ::testing::TestWithParam<WrongType> {};

// Reading starts from a default Save, so a kept value equals that of Save{}. Lists are taken whole
// or not at all: [1,"x"] leaves times empty, without the valid 1.
TEST_P(JsonRecordWrongType, LogsTheFieldAndKeepsItsValue) {
  Save s;
  engine::LogCapture log;
  ASSERT_TRUE(engine::Json::FromText(GetParam().text, s));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], GetParam().message);
  ExpectSame(s, Save{});
}

// A 32-bit int ends at 2147483647, so 5000000000 does not fit and is quoted in the message, while
// 2.5 and 1e20 are reported as "a number". For a container with a bad item, the expected part also
// says what each item should be.
INSTANTIATE_TEST_SUITE_P(
    Fields, JsonRecordWrongType,
    ::testing::Values(
        WrongType{R"({"version":"9"})", "Json.FromText (Save.version) ERROR: expected an integer, found a text"},
        WrongType{R"({"version":2.5})", "Json.FromText (Save.version) ERROR: expected an integer, found a number"},
        WrongType{R"({"version":true})", "Json.FromText (Save.version) ERROR: expected an integer, found a boolean"},
        WrongType{R"({"version":5000000000})", "Json.FromText (Save.version) ERROR: expected an integer, found 5000000000"},
        WrongType{R"({"tutorialDone":1})", "Json.FromText (Save.tutorialDone) ERROR: expected a boolean, found an integer"},
        WrongType{R"({"day":null})", "Json.FromText (Save.day) ERROR: expected a text, found null"},
        WrongType{R"({"times":[1,"x"]})", "Json.FromText (Save.times) ERROR: expected a list (each item a number), found a list"},
        WrongType{R"({"inventory":{"id":"key"}})", "Json.FromText (Save.inventory) ERROR: expected a list (each item an object), found an object"},
        WrongType{R"({"flags":{"a":1}})", "Json.FromText (Save.flags) ERROR: expected an object (each value a boolean), found an object"},
        WrongType{R"({"held":[1]})", "Json.FromText (Save.held) ERROR: expected an object, found a list"},
        // Numbers past the field's range are refused, never cast.
        WrongType{R"({"version":1e20})", "Json.FromText (Save.version) ERROR: expected an integer, found a number"},
        WrongType{R"({"version":-1e300})", "Json.FromText (Save.version) ERROR: expected an integer, found a number"},
        WrongType{R"({"mode":1e20})", "Json.FromText (Save.mode) ERROR: expected an integer, found a number"},
        WrongType{R"({"mode":5000000000})", "Json.FromText (Save.mode) ERROR: expected an integer, found 5000000000"}));

// The value decides, not the spelling: 4.0 is whole and accepted, while 2.5 is refused above.
TEST(JsonRecord, AWholeNumberWrittenWithAFractionIsStillAnInteger) {
  Save s;
  engine::LogCapture log;
  ASSERT_TRUE(engine::Json::FromText(R"({"version":4.0,"mode":7.0})", s));
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(s.version, 4);
  EXPECT_EQ(s.mode, Mode::High);
}

TEST(JsonRecord, AFieldErrorNamesTheFileBeingRead) {
  Save s;
  engine::LogCapture log;
  ASSERT_TRUE(engine::Json::FromText(R"({"version":1e20})", s, "content/built_records.json"));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Json.FromText (Save.version) ERROR: expected an integer, found a number "
                                                   "in content/built_records.json"});
  EXPECT_EQ(s.version, Save{}.version);
}

// A bad field inside a nested record costs that field alone: the item stays in the list with its
// id, and count falls back to 1. The message names Item, not Save.inventory.
TEST(JsonRecord, WrongTypeInsideANestedRecordNamesThatRecord) {
  Save s;
  engine::LogCapture log;
  ASSERT_TRUE(engine::Json::FromText(R"({"version":4,"inventory":[{"id":"key","count":"two"}]})", s));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "Json.FromText (Item.count) ERROR: expected an integer, found a text"});
  EXPECT_EQ(s.version, 4);
  ASSERT_EQ(s.inventory.size(), 1u);
  EXPECT_EQ(s.inventory[0].id, "key");
  EXPECT_EQ(s.inventory[0].count, 1);
}

// The last two texts are valid JSON but not objects. Starting from Filled means that a reset to
// defaults would be noticed as well as a partial read.
TEST(JsonRecord, TextThatIsNotARecordFailsAndLeavesTheRecordUntouched) {
  for (const char* text : {"{oops", "", "[1,2]", "42"}) {
    Save s = Filled();
    engine::LogCapture log;
    EXPECT_FALSE(engine::Json::FromText(text, s, "save game")) << text;
    ASSERT_EQ(log.Errors().size(), 1u) << text;
    // A result of 0 from rfind with position 0 means the message starts with this prefix; the rest
    // is left unchecked.
    EXPECT_EQ(log.Errors()[0].rfind("Json.FromText (save game) ERROR: ", 0), 0u) << log.Errors()[0];
    ExpectSame(s, Filled());
  }
}

TEST(JsonRecord, MathFieldsAreListsOfNumbers) {
  Pose p;
  p.position = {0.5f, -1, 4};
  // This rotation is not of unit length. Reading y back as 0.5 shows that it is not normalised on
  // the way, which would give about 0.707.
  p.rotation = engine::Quaternion(0, 0.5f, 0, 0.5f);
  std::string text = engine::Json::ToText(p, -1);
  EXPECT_EQ(text, R"({"position":[0.5,-1.0,4.0],"rotation":[0.0,0.5,0.0,0.5],"tint":[0.5,0.5,0.5,0.25]})");
  Pose back;
  ASSERT_TRUE(engine::Json::FromText(text, back));
  EXPECT_TRUE(back.position.Equals(p.position));
  EXPECT_FLOAT_EQ(back.rotation.y, 0.5f);
  EXPECT_FLOAT_EQ(back.tint.a, 0.25f);

  Pose opaque;
  ASSERT_TRUE(engine::Json::FromText(R"({"tint":[1,0,0]})", opaque));
  EXPECT_FLOAT_EQ(opaque.tint.r, 1.0f);
  EXPECT_FLOAT_EQ(opaque.tint.a, 1.0f) << "alpha left out is opaque";

  engine::LogCapture log;
  Pose bad;
  // Two numbers are too few for a position and an object is no list, so each field logs one error
  // and the read still succeeds.
  ASSERT_TRUE(engine::Json::FromText(R"({"position":[1,2],"rotation":{"x":1}})", bad));
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(bad.position.Equals(engine::Vector3(1, 2, 3)));
}

}  // namespace
