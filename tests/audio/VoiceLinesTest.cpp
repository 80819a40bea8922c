// Voice lines: which keys play, how a take is drawn, the callback that makes
// and frees each line's sound from its key, and how long a line lasts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "audio/ToolsAudioDialogLines.h"
#include "audio/ToolsAudioVoice.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "narrative/DialogLine.h"
#include "narrative/Script.h"

namespace soundtest {
namespace {

using engine::audio::CallbackType;
using engine::audio::PlaybackState;
using Lines = std::vector<std::string>;

// The fixture bank records "Scripts/a_ID_01" (1.5 s, sub-sound 2), "Scripts/a_ID_02",
// and K with its takes K_A, K_B and K_D (no K_C).
class VoiceLinesTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ToolsAudio::dialogueCallback = ToolsAudio::DialogueEventCallback;
  }
  void TearDown() override {
    // The callback is static and would outlive the test. One case installs a lambda that captures
    // its own locals by reference, so it must be gone before the base fixture tears down and
    // before another test plays a line.
    ToolsAudio::dialogueCallback = nullptr;
    SoundTest::TearDown();
  }
  // The instance's user data points to a std::string holding the line's key. A null pointer is
  // turned into readable text, so a lost key shows up as a failed comparison and not as a crash.
  static std::string HeldKey(const AudioObject& sound) {
    void* held = nullptr;
    sound.eventInstance.getUserData(&held);
    return held ? *static_cast<std::string*>(held) : std::string("<none>");
  }
};

// A key may join several recordings with commas, and one unrecorded part spoils it wherever it
// stands. Parts are not trimmed: a trailing comma leaves an empty part, and a blank after a comma
// becomes part of the name, so both keys are invalid.
TEST_F(VoiceLinesTest, AKeyIsValidOnlyWhenEveryPartIsRecordedAsWritten) {
  const struct {
    const char* key;
    bool valid;
  } cases[] = {
      {"Scripts/a_ID_01", true},
      {"Scripts/a_ID_01,Scripts/a_ID_02", true},
      {"Scripts/a_ID_01,Scripts/a_ID_02,K", true},
      {"Scripts/a_ID_01,Scripts/a_ID_02,Scripts/nobody_ID_01", false},
      {"Scripts/a_ID_01,Scripts/nobody_ID_01", false},
      {"Scripts/nobody_ID_01,Scripts/a_ID_01", false},
      {"Scripts/a_ID_01,", false},
      {"Scripts/a_ID_01, Scripts/a_ID_02", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ToolsAudio::IsAudioKeyValid(c.key), c.valid);
    DialogLine line;
    line.audioKeyName = c.key;
    // The overload for a whole line has to agree with the one for plain text; it gets the key from
    // audioKeyName.
    EXPECT_EQ(ToolsAudio::IsAudioKeyValid(line), c.valid);
  }
  EXPECT_EQ(log.Errors(), Lines{}) << "a missing recording is no error";
}

TEST_F(VoiceLinesTest, TakesRunFromAUntilTheFirstMissingLetterAndTheKeyCountsAsOneMore) {
  // K_D is recorded too, but the search stops at the missing K_C and never reaches it.
  EXPECT_EQ(ToolsAudio::GetAllRandomKeyVariations("K"), (Lines{"K_A", "K_B"}));
  EXPECT_EQ(ToolsAudio::GetAllRandomKeyVariations("Scripts/a_ID_01"), Lines{});
  // Without takes the key itself is the only candidate, so the draw returns it unchanged.
  EXPECT_EQ(ToolsAudio::GetRandomKeyVariation("Scripts/a_ID_01"), "Scripts/a_ID_01");

  engine::Random::InitState(11);
  std::map<std::string, int> drawn;
  constexpr int kDraws = 3000;
  Lines first;
  for (int i = 0; i < kDraws; ++i) {
    const std::string take = ToolsAudio::GetRandomKeyVariation("K");
    if (first.size() < 20) first.push_back(take);
    ++drawn[take];
  }
  // Three candidates: K itself, K_A and K_B.
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn.count("K_D"), 0u) << "a take after the gap is never drawn";
  for (const char* take : {"K", "K_A", "K_B"}) {
    SCOPED_TRACE(take);
    // With 3000 draws each candidate is expected 1000 times, give or take 150. The fixed seed
    // makes the counts repeatable, so this does not fail by chance from run to run.
    EXPECT_NEAR(drawn[take], kDraws / 3, kDraws / 20);
  }
  // The engine's seeded generator: the same seed draws the same takes.
  engine::Random::InitState(11);
  // Holds only while the number of random values used per draw stays the same from one run to the
  // next; the first twenty draws are compared.
  for (const std::string& take : first) EXPECT_EQ(ToolsAudio::GetRandomKeyVariation("K"), take);
}

TEST_F(VoiceLinesTest, AValidKeyPlaysAtTheHeadAndAnInvalidOneGivesARecordHoldingIt) {
  engine::GameObject* head = engine::GameObject::Create("Head");
  const struct Case {
    const char* name;
    bool local;
    const char* path;
  } cases[] = {{"a line", false, ToolsAudio::dialogLineEventPath},
               {"a local line", true, ToolsAudio::dialogLineLocalEventPath}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsAudio::AudioObjectList list;
    auto sound = ToolsAudio::PlayDialogLine("Scripts/a_ID_01", head, Manager::Actors::Wife, list, c.local);
    ASSERT_NE(sound, nullptr);
    // An empty selectedKey marks success. The field is filled when the key could not be played, as
    // the invalid case below shows, so a caller can tell the two apart without a null check.
    EXPECT_EQ(sound->selectedKey, "");
    EXPECT_EQ(sound->eventPath, c.path);
    EXPECT_EQ(sound->audioType, AudioObjecType::ActorLine);
    EXPECT_FALSE(sound->noRoomOcclusion);
    EXPECT_EQ(testsupport::Parameter(*sound, "Actors"), 2.0f);
    EXPECT_EQ(sound->parentGameObject.get(), head);
    // The middleware identifies the attached object by the head's address, taken as an integer.
    EXPECT_EQ(audio->GetAttachedObject(sound->eventInstance), reinterpret_cast<std::uintptr_t>(head));
    EXPECT_EQ(list, ToolsAudio::AudioObjectList{sound});
    EXPECT_EQ(HeldKey(*sound), "Scripts/a_ID_01");
    // The state is read after an update, once the middleware has had a chance to process the
    // start.
    Update();
    EXPECT_EQ(sound->PlaybackState(), PlaybackState::Playing);

    auto invalid = ToolsAudio::PlayDialogLine("Scripts/nobody_ID_01", head, Manager::Actors::Wife, list, c.local);
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->selectedKey, "Scripts/nobody_ID_01");
    EXPECT_FALSE(invalid->eventInstance.isValid());
    EXPECT_EQ(list.size(), 1u) << "nothing joins the list";
  }

  ToolsAudio::AudioObjectList whispers;
  auto whisper = ToolsAudio::PlayWhisperLine("Scripts/a_ID_02", head, whispers);
  EXPECT_EQ(whisper->eventPath, ToolsAudio::whispersDialogEventPath);
  EXPECT_EQ(testsupport::Parameter(*whisper, "Actors"), 0.0f) << "a whisper has no speaker";
  EXPECT_EQ(whispers, ToolsAudio::AudioObjectList{whisper});
  EXPECT_EQ(ToolsAudio::PlayWhisperLine("Scripts/nobody_ID_01", head, whispers)->selectedKey, "Scripts/nobody_ID_01");

  // The debug call takes no list, so the number of live instances is what shows that exactly one
  // was started.
  const std::size_t live = audio->Instances().size();
  auto debugLine = ToolsAudio::PlayDebugDialogLine("Scripts/a_ID_01", head);
  EXPECT_EQ(debugLine->eventPath, ToolsAudio::dialogLineEventPath);
  EXPECT_EQ(testsupport::Parameter(*debugLine, "Actors"), 0.0f);
  EXPECT_EQ(audio->Instances().size(), live + 1);
  auto debugMissing = ToolsAudio::PlayDebugDialogLine("Scripts/nobody_ID_01", head);
  EXPECT_EQ(debugMissing->selectedKey, "") << "the debug record stays empty";
  EXPECT_FALSE(debugMissing->eventInstance.isValid());
  EXPECT_EQ(log.Errors(), Lines{});
}

TEST_F(VoiceLinesTest, TheCallbackMakesTheSoundFromTheKeyReleasesItAndEndsTheHold) {
  std::vector<CallbackType> seen;
  // Starts at a value the recording does not have, so that the 2 expected later proves the
  // callback filled it in.
  int subsound = -9;
  // Starts non-null for the same reason: only a real read of cleared user data can turn it into
  // nullptr.
  void* heldAtTheEnd = &seen;
  // Wraps the real callback, and is installed before the line is played. The real one runs first
  // because the sub-sound index and the cleared user data are its results; reading them earlier
  // would miss both.
  ToolsAudio::dialogueCallback = [&](CallbackType type, engine::audio::EventInstance instance, void* parameters) {
    const auto result = ToolsAudio::DialogueEventCallback(type, instance, parameters);
    seen.push_back(type);
    if (type == CallbackType::CreateProgrammerSound)
      subsound = static_cast<engine::audio::ProgrammerSoundProperties*>(parameters)->subsoundIndex;
    if (type == CallbackType::Destroyed) instance.getUserData(&heldAtTheEnd);
    return result;
  };
  ToolsAudio::AudioObjectList list;
  engine::Time::SetTimeScale(15.0f);
  auto sound = ToolsAudio::PlayDialogLine("Scripts/a_ID_01", nullptr, Manager::Actors::Phone, list, false);
  EXPECT_EQ(testsupport::Pitch(*sound), 15.0f) << "a voice without a head follows the time scale too";
  EXPECT_EQ(sound->roomOcclusion, 0.5f) << "the occlusion it starts with";
  engine::Time::SetTimeScale(1.0f);
  // The pitch of 15 was set on this instance when it started, so it is put back by hand. At that
  // speed the 1.5 s recording would last a tenth of a second and could end before the check for
  // Playing below.
  sound->eventInstance.setPitch(1.0f);
  Update();
  EXPECT_EQ(audio->liveSoundCount(), 1);
  EXPECT_EQ(subsound, 2);
  Update(10);
  EXPECT_EQ(sound->PlaybackState(), PlaybackState::Playing) << "as long as the recording";
  ToolsAudio::StopAudioEvent(*sound, true);
  Update(2);
  EXPECT_EQ(audio->liveSoundCount(), 0) << "handed back and released";
  // The sound is handed back before the instance reports Stopped, and Destroyed comes last, which
  // is where the key held as user data is given up.
  EXPECT_EQ(seen, (std::vector<CallbackType>{CallbackType::CreateProgrammerSound, CallbackType::Started,
                                             CallbackType::DestroyProgrammerSound, CallbackType::Stopped,
                                             CallbackType::Destroyed}));
  EXPECT_EQ(heldAtTheEnd, nullptr) << "the hold ends with the instance";
  EXPECT_EQ(log.Errors(), Lines{});
}

TEST_F(VoiceLinesTest, AKeyGoneFromTheTablesWhenTheSoundIsAskedForPlaysSilently) {
  ToolsAudio::AudioObjectList list;
  engine::GameObject* head = engine::GameObject::Create("Head");
  auto sound = ToolsAudio::PlayDialogLine("Scripts/a_ID_01", head, Manager::Actors::Wife, list, false);
  // The key was valid when the line was started. Overwriting the held string before the first
  // update means the callback looks up a name that is no longer recorded, which the check at the
  // start cannot catch.
  void* held = nullptr;
  sound->eventInstance.getUserData(&held);
  ASSERT_NE(held, nullptr);
  *static_cast<std::string*>(held) = "Scripts/gone_ID_01";
  Update(3);
  EXPECT_EQ(audio->liveSoundCount(), 0);
  EXPECT_EQ(sound->PlaybackState(), PlaybackState::Stopped) << "an event without its voice ends";
  EXPECT_EQ(log.Errors(), Lines{});
  ToolsAudio::StopAudioEvent(*sound, true);
  Update();
}

// A default-constructed instance has an invalid handle, so reading its user data fails. The
// callback logs the middleware's text for that result and still returns Ok.
TEST_F(VoiceLinesTest, AnInstanceWithoutReadableDataIsReportedAndAnsweredOk) {
  EXPECT_EQ(ToolsAudio::DialogueEventCallback(CallbackType::Started, engine::audio::EventInstance{}, nullptr),
            engine::audio::Result::Ok);
  EXPECT_EQ(log.Errors(), Lines{std::string("Timeline Callback error: ") +
                                engine::audio::ResultString(engine::audio::Result::ErrInvalidHandle)});
}

// Uses plain TEST and its own runtime, because the fixture would bring its recordings along. The
// outcome matches that of an unrecorded key: a record holding the key, nothing added to the list
// and no error.
TEST(VoiceLinesWithoutMiddleware, NoKeyIsValidAndNothingPlays) {
  engine::Runtime runtime;  // its middleware never initialised
  engine::LogCapture log;
  EXPECT_FALSE(ToolsAudio::IsAudioKeyValid("Scripts/a_ID_01"));
  EXPECT_EQ(ToolsAudio::GetAllRandomKeyVariations("K"), Lines{});
  ToolsAudio::AudioObjectList list;
  auto sound = ToolsAudio::PlayDialogLine("Scripts/a_ID_01", nullptr, Manager::Actors::Wife, list, false);
  EXPECT_EQ(sound->selectedKey, "Scripts/a_ID_01");
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(log.Errors(), Lines{});
}

// Only the part up to the first slash is dropped, so "A/b/c" becomes "b/c". Of two rows with the
// same name the later one counts, giving 3.0 for "twice", and the comparison respects case, so
// "A_ID_01" finds nothing.
TEST(VoiceLineLengths, TheKeyWithoutItsFolderFindsTheLastRowOfItsName) {
  const std::vector<DialogLineLength> table = {
      {"a_ID_01", 1.5f}, {"b/c", 2.0f}, {"twice", 1.0f}, {"twice", 3.0f}, {"silent", 0.0f}, {"Sink", 2.5f}};
  const struct {
    const char* key;
    const char* name;
    float length;
  } cases[] = {
      {"Scripts/a_ID_01", "a_ID_01", 1.5f},
      {"A/b/c", "b/c", 2.0f},
      {"twice", "twice", 3.0f},
      {"Folder/twice", "twice", 3.0f},
      {"ActorSingleLines/Sink", "Sink", 2.5f},
      {"Scripts/a_ID_09", "a_ID_09", 0.0f},
      {"Scripts/A_ID_01", "A_ID_01", 0.0f},
      {"Scripts/silent", "silent", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    engine::LogCapture log;
    EXPECT_EQ(ToolsAudio::GetAudioKeyNameWithoutFolderPath(c.key), c.name);
    EXPECT_EQ(ToolsAudio::GetAudioDialogLineLength(c.key, table), c.length);
    // A length of 0 stands for not found. The "silent" row is in the table with 0.0 and is
    // reported exactly like a name that is absent.
    if (c.length > 0.0f) {
      EXPECT_EQ(log.Errors(), Lines{});
    } else {
      EXPECT_EQ(log.Errors(), Lines{"GetDialogLineLength(" + std::string(c.name) +
                                    "): Dialog was NOT FOUND! (Import the new lines into the audio tool so that its "
                                    "XML export is regenerated, then rebuild the audio-length table.)"});
    }
  }
}

// The expected times follow 2 seconds plus 0.07 per UTF-16 unit: 100 units give 9.0 and 10 give
// 2.7. Two accented letters are four bytes but two units, and one character past U+FFFF is a
// surrogate pair, so both last 2.14.
TEST(VoiceLineLengths, AnUnvoicedLineLastsByTheUtf16UnitsOfItsTextInThePlayersLanguage) {
  // The preferences are static and shared with other tests, so the previous pointer is kept and
  // put back at the end. The checks in the loop are non-fatal, which means a failing case still
  // reaches that restore.
  const auto saved = Manager::currentGamePrefs;
  auto prefs = std::make_shared<GamePrefs>();
  Manager::currentGamePrefs = prefs;
  const struct Case {
    const char* name;
    std::string english;
    std::string german;
    AvailableLanguages language;
    float seconds;
  } cases[] = {
      {"100 characters", std::string(100, 'x'), "", AvailableLanguages::English, 9.0f},
      {"no text", "", "", AvailableLanguages::English, 2.0f},
      {"two-byte letters count once", "\xC3\xA9\xC3\xA9", "", AvailableLanguages::English, 2.14f},
      {"a character past U+FFFF counts twice", "\xF0\x9F\x98\x80", "", AvailableLanguages::English, 2.14f},
      {"the player's language", "short", std::string(10, 'y'), AvailableLanguages::German, 2.7f},
      {"English where the language has no text", "short", "", AvailableLanguages::German, 2.35f},
  };
  // The lines below have no audio key, so the 50 seconds in this table must not show up in any
  // result.
  const std::vector<DialogLineLength> unused = {{"x", 50.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager holds the same shared object, so the change takes effect without assigning the
    // preferences again.
    prefs->selectedLanguage = c.language;
    DialogLine line;
    line.en_US = c.english;
    line.de_DE = c.german;
    EXPECT_NEAR(ToolsAudio::GetAudioDialogLineStringLength(line, unused), c.seconds, 1e-5f);
  }
  Manager::currentGamePrefs = saved;
}

}  // namespace
}  // namespace soundtest
