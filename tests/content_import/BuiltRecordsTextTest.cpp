// The built records' text: what the build writes reads back the same, and
// reading keeps the records' rules on a file that is damaged or from another
// build (missing, unknown and wrong fields, broken text).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content_import/BuiltContent.h"
#include "engine/core/Log.h"

namespace {

// A little of everything the file holds: a dialogue with its groups, a script
// whose steps carry lines (one without), a text line, a combination, an
// audio length and an actor's story content.
BuiltContent SmallRecords() {
  // Three tests start from these records: the round trip, the phone messages and the broken text.
  // A value changed here also changes what they expect.
  BuiltContent c;
  c.buildDescription = "812.20261231.04.15";
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = "startDialogWife";
  dialog->parentDialogFile = ScriptDialogFile::DialogWife;
  dialog->isTopic = true;
  dialog->interruptedTotal = -3;
  dialog->childrenDialogNames = {"askAboutWork", "askAboutDinner"};
  // Only the default group is made; activeScriptGroup stays null, and the read has to bring it
  // back as null.
  dialog->defaultScriptGroup = std::make_shared<ScriptGroup>();
  dialog->defaultScriptGroup->scriptGroupName = "startDialogWife_default";
  dialog->defaultScriptGroup->scriptNamesList = {"startDialogWife_01"};
  dialog->defaultScriptGroup->priority = 2;
  c.presetAllDialogList.push_back(dialog);

  auto script = std::make_shared<Script>();
  script->scriptTitle = "startDialogWife_01";
  script->scriptStepsList = std::make_shared<ScriptStepList>();
  auto title = std::make_shared<ScriptStep>();
  title->stepType = StepType::ScriptTitle;
  title->textLine = "startDialogWife_01";
  title->stepDuration = 0.1f;
  // A new step comes with a line of its own, as the next step shows by writing through dialogLine
  // straight after make_shared. A step without a line therefore has to drop it.
  title->dialogLine = nullptr;
  auto line = std::make_shared<ScriptStep>();
  line->stepType = StepType::TextLine;
  line->stepActor = Manager::Actors::Wife;
  // The quotes, the backslash, the line break and the tab must be escaped in JSON, and the last
  // two characters lie outside ASCII.
  line->dialogLine->en_US = "She said \"hello\"\\\n\tthen left \u00e9\u4e16";
  line->dialogLine->fr_FR = "Bonsoir.";
  line->dialogLine->lineType = DialogLineType::Script;
  script->scriptStepsList->push_back(title);
  script->scriptStepsList->push_back(line);
  c.presetAllScriptsList.push_back(script);

  auto single = std::make_shared<DialogLine>();
  single->audioKeyName = "ActorSingleLines/Setting_PressToContinue";
  single->en_US = "Press any key to continue";
  c.availableTextLines.push_back(single);
  // A null entry has to keep its place, so this list must come back with two entries, the second
  // one null.
  c.availableTextLines.push_back(nullptr);
  ObjectIDCombinations combination;
  combination.objectName = "Phone";
  combination.combinationLines.push_back({.objectName = "Sink", .selectedLine = nullptr});
  c.availableObjectCombinations.push_back(combination);
  c.allDialogAudioLength.push_back({"Sink", 2.5f});

  BuiltActorContent wife;
  wife.actor = Manager::Actors::Wife;
  wife.filename = "Story_Wife.graphml";
  // The id 7 is the one given to the step added just below.
  wife.storyList.push_back({.title = "IdleStory", .hasMasterStoryStep = true, .masterStoryStepId = 7});
  StoryStep step;
  step.contentName = "IdleTask";
  step.id = 7;
  wife.storyStepList.push_back(step);
  wife.storyActorPropertyList.push_back({"nervous", 1.5f, 0.25f});
  c.allActorsContent.push_back(wife);
  // The cop's message below names the same contactCopFriend id as its sender. That match is what
  // lets ApplyBuiltPhoneContent link the message to this contact.
  c.phoneContent.contacts.push_back({TextLineID::contactCopFriend, TextLineID::contactCopFriend,
                                     TextLineID::contactCopFriendDisplay, "212-555-0190"});
  c.phoneContent.copMessages.push_back({TextLineID::copFriend00, TextLineID::contactCopFriend, TextLineID::copFriend00_Date});
  return c;
}

TEST(BuiltRecordsText, IsStandardJsonThatReadsBackTheSameRecords) {
  const BuiltContent written = SmallRecords();
  const std::string text = BuiltContentFile::ToText(written);
  // A second, independent parser judges the text, since the writer and the reader could share a
  // mistake and still agree with each other.
  EXPECT_TRUE(nlohmann::json::accept(text)) << text;

  engine::LogCapture log;
  BuiltContent read;
  ASSERT_TRUE(BuiltContentFile::FromText(text, read, "built_records.json"));
  // The streamed message is evaluated only when the check fails, so front() isn't called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // Comparing the two texts covers all the written fields at once. A field the writer left out
  // would be absent from both, so values are also checked one by one below.
  EXPECT_EQ(BuiltContentFile::ToText(read), text) << "every field came back";

  EXPECT_EQ(read.buildDescription, "812.20261231.04.15");
  ASSERT_EQ(read.presetAllDialogList.size(), 1u);
  const actorDialog& dialog = *read.presetAllDialogList[0];
  EXPECT_EQ(dialog.parentDialogFile, ScriptDialogFile::DialogWife);
  EXPECT_EQ(dialog.interruptedTotal, -3);
  EXPECT_EQ(dialog.childrenDialogNames, (std::vector<std::string>{"askAboutWork", "askAboutDinner"}));
  EXPECT_FALSE(dialog.activeScriptGroup) << "an absent group stays absent";
  // An ASSERT, because the next line dereferences the group.
  ASSERT_TRUE(dialog.defaultScriptGroup);
  EXPECT_EQ(dialog.defaultScriptGroup->priority, 2);
  const ScriptStepList& steps = *read.presetAllScriptsList.at(0)->scriptStepsList;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]->dialogLine, nullptr) << "a step without a line has none again";
  // 0.1 has no exact binary form, so the comparison allows for rounding in the last digits.
  EXPECT_FLOAT_EQ(steps[0]->stepDuration, 0.1f);
  EXPECT_EQ(steps[1]->stepActor, Manager::Actors::Wife);
  EXPECT_EQ(steps[1]->dialogLine->en_US, "She said \"hello\"\\\n\tthen left \u00e9\u4e16");
  EXPECT_EQ(read.availableObjectCombinations.at(0).combinationLines.at(0).selectedLine, nullptr);
  ASSERT_EQ(read.availableTextLines.size(), 2u) << "a list keeps its empty entries";
  EXPECT_EQ(read.availableTextLines[0]->en_US, "Press any key to continue");
  EXPECT_EQ(read.availableTextLines[1], nullptr);
  EXPECT_FLOAT_EQ(read.allDialogAudioLength.at(0).length, 2.5f);
  ASSERT_EQ(read.allActorsContent.size(), 1u);
  EXPECT_EQ(read.allActorsContent[0].storyList.at(0).masterStoryStepId, 7);
  EXPECT_FLOAT_EQ(read.allActorsContent[0].storyActorPropertyList.at(0).defaultTotal, 0.25f);
}

// One text and the state the read must leave behind. An empty error means that nothing may be
// logged, and audioLengths is the number of entries in the list after the read.
struct DamagedCase {
  const char* name;
  std::string text;
  // The error logged, when one is; the field's value after the read.
  const char* error;
  // The test sets buildDescription to "kept" before reading, so "kept" here says that the read did
  // not touch the field.
  std::string description;
  std::size_t audioLengths;
  int interruptedTotal;
};

// One dialogue with interruptedTotal 4 and one audio length, as a file of
// another build or one damaged by hand might hold them.
std::string Records(const std::string& description, const std::string& dialog, const std::string& lengths) {
  // The caller supplies some of the commas: description is either empty or ends with its own
  // comma, and dialog must hold at least one field, because a comma already stands before it. An
  // empty dialog would leave a trailing comma and make the whole text invalid.
  return "{" + description + "\"presetAllDialogList\":[{\"dialogName\":\"talk\"," + dialog +
         "}],\"allDialogAudioLength\":" + lengths + "}";
}

class BuiltRecordsDamaged : public ::testing::TestWithParam<DamagedCase> {};

// A wrong field doesn't fail the read: FromText still returns true, logs one error with the file
// and the field, and leaves that field's value alone. Broken text is what makes it return false,
// as the last test of the file shows.
TEST_P(BuiltRecordsDamaged, KeepsWhatItCannotReadAndSaysWhere) {
  const DamagedCase& c = GetParam();
  BuiltContent read;
  read.buildDescription = "kept";
  engine::LogCapture log;
  ASSERT_TRUE(BuiltContentFile::FromText(c.text, read, "old/built_records.json"));
  // The table gives "" and not null for no error, so looking at the first character is enough to
  // choose the branch.
  if (*c.error) {
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], std::string("BuiltContent.Read (old/built_records.json) ERROR: ") + c.error);
  } else {
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  }
  EXPECT_EQ(read.buildDescription, c.description);
  EXPECT_EQ(read.allDialogAudioLength.size(), c.audioLengths);
  // Stops the test here when the dialogue is missing, since the next two lines index the list.
  ASSERT_EQ(read.presetAllDialogList.size(), 1u);
  EXPECT_EQ(read.presetAllDialogList[0]->dialogName, "talk");
  EXPECT_EQ(read.presetAllDialogList[0]->interruptedTotal, c.interruptedTotal);
}

// One valid entry: a case that passes it intact expects a list size of 1, and a case with "[]"
// expects 0.
const std::string kLength = "[{\"name\":\"Sink\",\"length\":2.5}]";

// The last two numbers are the list's size and interruptedTotal, where 0 is a new dialogue's own
// value. 1e12 has no fraction and is read as an integer, but doesn't fit an int; 4.5 is no integer
// at all. An entry of the wrong kind gives up the whole list (size 0), while a bad length inside
// an entry keeps the entry (size 1). The lambda turns each case's name into the test's name, so
// names need to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BuiltRecordsDamaged,
    ::testing::Values(
        DamagedCase{"AllWell", Records("\"buildDescription\":\"9\",", "\"interruptedTotal\":4", kLength), "", "9", 1, 4},
        DamagedCase{"MissingKeysKeepTheirValues", Records("", "\"isTopic\":true", "[]"), "", "kept", 0, 0},
        DamagedCase{"FieldsInAnotherOrder",
                    "{\"allDialogAudioLength\":" + kLength +
                        ",\"presetAllDialogList\":[{\"interruptedTotal\":4,\"dialogName\":\"talk\"}]}",
                    "", "kept", 1, 4},
        DamagedCase{"UnknownKeysOfAnyKindAreSkipped",
                    Records("\"facts\":{\"a\":[1,{\"b\":null}],\"c\":\"x\"},",
                            "\"newField\":[[true]],\"interruptedTotal\":4", kLength),
                    "", "kept", 1, 4},
        DamagedCase{"AWrongKindKeepsTheField", Records("", "\"interruptedTotal\":\"four\"", kLength),
                    "actorDialog.interruptedTotal: expected an integer, found a text; kept its value", "kept", 1, 0},
        DamagedCase{"ATextIsNoBoolean", Records("", "\"isTopic\":\"yes\",\"interruptedTotal\":4", kLength),
                    "actorDialog.isTopic: expected a boolean, found a text; kept its value", "kept", 1, 4},
        DamagedCase{"AFractionIsNoInteger", Records("", "\"interruptedTotal\":4.5", kLength),
                    "actorDialog.interruptedTotal: expected an integer, found a number; kept its value", "kept", 1, 0},
        DamagedCase{"AnIntegerOutOfRange", Records("", "\"interruptedTotal\":1e12", kLength),
                    "actorDialog.interruptedTotal: 1000000000000 is out of range; kept its value", "kept", 1, 0},
        DamagedCase{"AnEnumerationOutOfRange", Records("", "\"parentDialogFile\":99999999999,\"interruptedTotal\":4", kLength),
                    "actorDialog.parentDialogFile: 99999999999 is out of range; kept its value", "kept", 1, 4},
        DamagedCase{"ABadEntryKeepsTheWholeList",
                    Records("", "\"interruptedTotal\":4", "[{\"name\":\"Sink\",\"length\":2.5},7]"),
                    "BuiltContent.allDialogAudioLength[1]: expected an object, found a number; kept its value", "kept",
                    0, 4},
        DamagedCase{"ANumberOutOfFloatRange",
                    Records("", "\"interruptedTotal\":4", "[{\"name\":\"Sink\",\"length\":1e300}]"),
                    "DialogLineLength.length: 1e+300 is out of range; kept its value", "kept", 1, 4}),
    [](const auto& param) { return std::string(param.param.name); });

// The phones' messages come back sharing their sender with the contact list.
TEST(BuiltRecordsText, PhoneMessagesShareTheirSenderWithTheContacts) {
  BuiltPhoneContent built = SmallRecords().phoneContent;
  // The player is not in the contact list, so this message has a sender id that can't be matched.
  // The final false is the message's isRead.
  built.wifeMessages.push_back({TextLineID::player00, TextLineID::contactPlayer, TextLineID::player00_Date, false});
  Phone_Manager phones;
  // An old message, there to be replaced: if the new one were added to it, the wife's list would
  // hold two.
  phones.wifePhone.textMessageList.push_back(std::make_shared<Phone_Manager::TextMessage>());
  ApplyBuiltPhoneContent(built, phones);
  ASSERT_EQ(phones.currentContactList.size(), 1u);
  EXPECT_EQ(phones.currentContactList[0]->phoneNumber, "212-555-0190");
  ASSERT_EQ(phones.copPhone.textMessageList.size(), 1u);
  const auto& message = *phones.copPhone.textMessageList[0];
  // Compares pointers, not contents: the message must refer to the very contact object in the
  // list, not to a copy of it.
  EXPECT_EQ(message.sender, phones.currentContactList[0]);
  EXPECT_EQ(message.message, TextLineID::copFriend00);
  EXPECT_EQ(message.date, TextLineID::copFriend00_Date);
  ASSERT_EQ(phones.wifePhone.textMessageList.size(), 1u) << "the lists are replaced";
  EXPECT_FALSE(phones.wifePhone.textMessageList[0]->sender) << "a sender that is no contact";
  EXPECT_FALSE(phones.wifePhone.textMessageList[0]->isRead);

  // The way back turns the shared contact into its id again, so a message still names its sender
  // once it is written as a record.
  const BuiltPhoneContent again = ToBuiltPhoneContent(phones);
  ASSERT_EQ(again.copMessages.size(), 1u);
  EXPECT_EQ(again.copMessages[0].senderID, TextLineID::contactCopFriend);
}

TEST(BuiltRecordsText, BrokenTextFailsTheReadAndLeavesTheRecords) {
  // Half of this text is sure to be broken, because the brace that opens the records closes only
  // at the very end.
  const std::string good = BuiltContentFile::ToText(SmallRecords());
  struct Broken {
    std::string text;
    const char* error;
  };
  // Each text breaks in another way: cut off, followed by a second value, a comma left out, a list
  // in place of an object, and nothing at all. The empty text is reported as no object, not as an
  // unexpected end.
  const Broken cases[] = {
      {good.substr(0, good.size() / 2), "not valid JSON: unexpected end of text"},
      {good + "{}", "not valid JSON: text after the records"},
      {"{\"buildDescription\":\"x\" \"more\":1}", "not valid JSON: unexpected character"},
      {"[1, 2]", "the built records are not a JSON object"},
      {"", "the built records are not a JSON object"},
  };
  for (const Broken& b : cases) {
    // Forty characters are enough to tell the cases apart and keep the long record texts out of
    // the trace.
    SCOPED_TRACE(b.text.substr(0, 40));
    BuiltContent read;
    read.buildDescription = "kept";
    engine::LogCapture log;
    EXPECT_FALSE(BuiltContentFile::FromText(b.text, read, "built_records.json"));
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with position 0 asks whether the message starts with this text, so whatever follows
    // the named error is left open.
    EXPECT_EQ(log.Errors()[0].rfind(std::string("BuiltContent.Read (built_records.json) ERROR: ") + b.error, 0), 0u)
        << log.Errors()[0];
    // In the second case a complete set of records comes before the stray "{}", and still nothing
    // may arrive: the read must not hand over records until the whole text has proved valid.
    EXPECT_EQ(read.buildDescription, "kept");
    EXPECT_TRUE(read.presetAllScriptsList.empty());
  }
}

}  // namespace
