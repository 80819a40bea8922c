// Spoken lines on the dialogue canvas: voice or text timing, subtitle rows,
// one line per speaker, the looping lines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "audio/AudioObject.h"
#include "audio/ToolsAudioVoice.h"
#include "engine/core/Random.h"
#include "DialogDisplayFixture.h"
#include "engine/ui/Graphic.h"
#include "narrative/ActorLineID.h"

namespace display_test {
namespace {

// The voice acting setting silences a DialogLine, while a SingleLine or a Thought keeps its voice
// with the setting off. In a list of keys one unknown key is enough to leave the whole line to the
// text rule, so the mixed pair lasts 2.7 s and not the 1.5 s of its known part.
TEST_F(DialogDisplayTest, VoiceIsUsedOnlyForValidKeysAndVoiceActingForConversationLines) {
  struct Case {
    const char* key;
    TextDisplayType type;
    bool voiceActing;
    bool voiced;
    float duration;
  };
  // "0123456789" has ten characters: 10 x 0.07 + 2 = 2.7 s without a voice.
  const Case cases[] = {
      {"Scripts/a_ID_01", TextDisplayType::DialogLine, true, true, 1.5f},
      {"Scripts/a_ID_01", TextDisplayType::DialogLine, false, false, 2.7f},
      {"Scripts/a_ID_01", TextDisplayType::SingleLine, false, true, 1.5f},
      {"Scripts/a_ID_01", TextDisplayType::Thought, false, true, 1.5f},
      {"Scripts/nobody_ID_01", TextDisplayType::DialogLine, true, false, 2.7f},
      {"Scripts/a_ID_01,Scripts/nobody_ID_01", TextDisplayType::DialogLine, true, false, 2.7f},
      {"", TextDisplayType::SingleLine, true, false, 2.7f},
  };
  for (const Case& c : cases) {
    prefs->enableVoiceActing = c.voiceActing;
    auto shown = display->CreateDisplayDialogLine(Line(c.key, "0123456789"), c.type, nullptr, false);
    SCOPED_TRACE(std::string(c.key) + " type " + std::to_string(static_cast<int>(c.type)));
    EXPECT_EQ(shown->usesAudio, c.voiced);
    EXPECT_FLOAT_EQ(shown->totalDisplayDuration, c.duration);
    EXPECT_EQ(shown->audioEventInstance != nullptr, c.voiced);
    display->EndDisplayDialogLine(shown);
  }
}

// Time alone ends the line here; the test does not call EndDisplayDialogLine. With 2.7 s to show,
// 2.6 s leaves it open, and the further 0.2 s makes 2.8 s, past the end. Ending takes the record
// out of the active list and removes its row.
TEST_F(DialogDisplayTest, UnvoicedLineEndsAfterItsTextLength) {
  prefs->enableVoiceActing = false;
  auto shown = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "0123456789"), TextDisplayType::DialogLine,
                                                nullptr, false);
  Advance(2.6f);
  EXPECT_TRUE(shown->isEnabled);
  EXPECT_EQ(SubtitleRows(), 1u);
  Advance(0.2f);
  EXPECT_FALSE(shown->isEnabled);
  EXPECT_TRUE(display->currentlyActiveDisplayDialogLines.empty());
  EXPECT_EQ(SubtitleRows(), 0u) << "the row goes with the line";
}

TEST_F(DialogDisplayTest, TwoKeysPlayInTurnAndTheLineLastsBoth) {
  engine::GameObject* head = engine::GameObject::Create("Head");
  auto shown = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01,Scripts/a_ID_02", "Two parts."),
                                                TextDisplayType::DialogLine, &head->transform(), false);
  ASSERT_TRUE(shown->usesAudio);
  EXPECT_FLOAT_EQ(shown->totalDisplayDuration, 1.5f);
  EXPECT_EQ(shown->audioKeyNameList, std::vector<std::string>{"Scripts/a_ID_02"});
  EXPECT_EQ(shown->audioSource.get(), head);
  auto first = shown->audioEventInstance;
  ASSERT_EQ(hub->worldAudioEventInstances.size(), 1u);

  Advance(1.5f);
  EXPECT_TRUE(shown->isEnabled) << "the second key follows the first";
  EXPECT_FLOAT_EQ(shown->totalDisplayDuration, 2.0f);
  // The elapsed time starts again at zero for the second part; if it went on from 1.5 s, that part
  // would be cut to 0.5 s.
  EXPECT_FLOAT_EQ(shown->currentDisplayDuration, 0.0f);
  EXPECT_TRUE(shown->audioKeyNameList.empty());
  EXPECT_NE(shown->audioEventInstance, first);
  EXPECT_EQ(SubtitleRows(), 1u) << "the subtitle stays for both";

  Advance(1.9f);
  EXPECT_TRUE(shown->isEnabled);
  Advance(0.1f);
  EXPECT_FALSE(shown->isEnabled);
  EXPECT_EQ(SubtitleRows(), 0u);
  EXPECT_TRUE(hub->worldAudioEventInstances.empty()) << "each part leaves the world sounds when it ends";
}

// One key can stand for several takes, here the plain name and the same name with _A. The duration
// has to come from the take that was picked: with 1.0 s and 4.0 s on record, the wrong one would
// cut the long take short or leave the line standing for 3 s after the short one.
TEST_F(DialogDisplayTest, AVoicedLineLastsAsLongAsTheTakeThatPlays) {
  ToolsAudio::dialogueCallback = ToolsAudio::DialogueEventCallback;
  const std::map<std::string, float> lengths = {{"Scripts/take_ID_01", 1.0f}, {"Scripts/take_ID_01_A", 4.0f}};
  std::map<std::string, int> played;
  // A fixed seed makes the random draws repeat from run to run, so whether both takes turn up
  // within 40 lines does not depend on luck.
  engine::Random::InitState(7);
  for (int i = 0; i < 40; ++i) {
    auto shown = display->CreateDisplayDialogLine(Line("Scripts/take_ID_01", "Takes."), TextDisplayType::DialogLine,
                                                  nullptr, false);
    ASSERT_TRUE(shown->audioEventInstance && shown->audioEventInstance->eventInstance.isValid());
    void* held = nullptr;
    shown->audioEventInstance->eventInstance.getUserData(&held);
    ASSERT_NE(held, nullptr);
    // Copied out of the user data before the line is ended, so the checks and the count do not
    // read through a pointer obtained from the voice.
    const std::string take = *static_cast<std::string*>(held);
    ASSERT_EQ(lengths.count(take), 1u) << take;
    EXPECT_FLOAT_EQ(shown->totalDisplayDuration, lengths.at(take)) << take;
    ++played[take];
    display->EndDisplayDialogLine(shown);
  }
  EXPECT_EQ(played.size(), 2u) << "both takes play";
  rt.RunFrames(3);
  ToolsAudio::dialogueCallback = nullptr;
}

// The key has a voice but no measured length, so the line counts as voiced and still takes its
// duration from the text: 10 x 0.07 + 2 = 2.7 s. A duration of zero would end it on its first
// update.
TEST_F(DialogDisplayTest, MissingAudioLengthFallsBackToTheTextRuleAndIsLogged) {
  engine::LogCapture log;
  auto shown = display->CreateDisplayDialogLine(Line("Scripts/unmeasured_ID_01", "0123456789"),
                                                TextDisplayType::DialogLine, nullptr, false);
  EXPECT_TRUE(shown->usesAudio);
  EXPECT_FLOAT_EQ(shown->totalDisplayDuration, 2.7f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scripts/unmeasured_ID_01"));
  Advance(0.5f);
  EXPECT_TRUE(shown->isEnabled) << "it does not vanish on the next frame";
}

// A row needs a kind that shows text and a text other than TBD. ActorEmotionText passes where
// ActorEmotion, with the same words, does not. Turning subtitles off hides a voiced line, but an
// unvoiced one keeps its row.
TEST_F(DialogDisplayTest, SubtitleRowsByKindTextAndSubtitleSetting) {
  struct Case {
    TextDisplayType type;
    const char* text;
    bool subtitles;
    const char* key;
    bool row;
  };
  const Case cases[] = {
      {TextDisplayType::DialogLine, "Hello.", true, "Scripts/a_ID_01", true},
      {TextDisplayType::Thought, "Hmm.", true, "Scripts/a_ID_01", true},
      {TextDisplayType::ActorEmotionText, "Sob.", true, "Scripts/a_ID_01", true},
      {TextDisplayType::DialogEmotion, "Sigh.", true, "Scripts/a_ID_01", false},
      {TextDisplayType::ActorEmotion, "Sob.", true, "Scripts/a_ID_01", false},
      {TextDisplayType::DialogLine, "TBD", true, "Scripts/a_ID_01", false},
      {TextDisplayType::DialogLine, "", true, "Scripts/a_ID_01", false},
      {TextDisplayType::DialogLine, "Hello.", false, "Scripts/a_ID_01", false},
      // Nothing voices it, so the text is the only way to follow it.
      {TextDisplayType::DialogLine, "Hello.", false, "Scripts/nobody_ID_01", true},
  };
  for (const Case& c : cases) {
    prefs->enableSubtitles = c.subtitles;
    SCOPED_TRACE(std::string(c.text) + " type " + std::to_string(static_cast<int>(c.type)));
    auto shown = display->CreateDisplayDialogLine(Line(c.key, c.text), c.type, nullptr, false);
    EXPECT_EQ(SubtitleRows(), c.row ? 1u : 0u);
    EXPECT_EQ(shown->canvasDisplayLineObject != nullptr, c.row);
    display->EndDisplayDialogLine(shown);
    // SubtitleRows does not ask for one line's row, so this one has to be gone before the next
    // pass expects 0 or 1.
    rt.RunFrame();
  }
}

// The row object is named after the speaker and the key; Line speaks for the wife when no actor is
// given. The platform is switched before the second line is created, since the font size depends
// on it: 36 before the switch, 40 after.
TEST_F(DialogDisplayTest, RowCarriesSpeakerNameColourItalicsAndPlatformSize) {
  display->wifeColor = engine::Color(1, 0, 0, 1);
  display->copColor = engine::Color(0, 0, 1, 1);
  auto wife = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "Hello."), TextDisplayType::DialogLine,
                                               nullptr, false);
  ASSERT_TRUE(wife->textComponent);
  EXPECT_EQ(wife->canvasDisplayLineObject->name(), "WIFE_Scripts/a_ID_01");
  EXPECT_EQ(wife->textComponent->text(), "Hello.");
  EXPECT_EQ(wife->textComponent->color, display->wifeColor);
  EXPECT_FALSE(wife->textComponent->italic);
  EXPECT_FLOAT_EQ(wife->textComponent->fontSize, 36.0f);

  Manager::activePlatform = Manager::ActivePlatform::NintendoSwitch;
  auto thought = display->CreateDisplayDialogLine(Line("Scripts/a_ID_02", "Think.", Manager::Actors::Father),
                                                  TextDisplayType::Thought, nullptr, false);
  ASSERT_TRUE(thought->textComponent);
  EXPECT_TRUE(thought->textComponent->italic);
  EXPECT_EQ(thought->textComponent->color, display->copColor) << "the father shares the officer's colour";
  EXPECT_FLOAT_EQ(thought->textComponent->fontSize, 40.0f);
}

// With subtitles off a voiced DialogLine has no row. The exception needs two things: its script is
// named in the sequence's default group, and the player's fact knowsAboutWatch is not yet true.
// The second line below fails the first condition, the third line the second one, and both lose
// the row.
TEST_F(DialogDisplayTest, KnowledgeGatedScriptsKeepTheirRowsWithSubtitlesOff) {
  prefs->enableSubtitles = false;
  auto sequence = std::make_shared<actorDialog>();
  sequence->dialogName = "tomasTorturedConfessWatchSequence";
  sequence->defaultScriptGroup = std::make_shared<ScriptGroup>();
  sequence->defaultScriptGroup->scriptNamesList = {"confessWatch"};
  dialogs->tomasTorturedConfessWatchSequence = sequence;
  auto player = std::make_shared<ActorContent>(Manager::Actors::Player, "Player");
  auto fact = std::make_shared<ActorKnowledge>();
  fact->name = "knowsAboutWatch";
  player->actorKnowledgeList.push_back(fact);
  knowledge->allActorsContent.push_back(player);

  auto gated = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "The watch.", Manager::Actors::Wife,
                                                     "confessWatch"),
                                                TextDisplayType::DialogLine, nullptr, false);
  EXPECT_TRUE(gated->canvasDisplayLineObject) << "the player does not know about the watch yet";
  display->EndDisplayDialogLine(gated);

  auto other = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "Other.", Manager::Actors::Wife, "other"),
                                                TextDisplayType::DialogLine, nullptr, false);
  EXPECT_FALSE(other->canvasDisplayLineObject);
  display->EndDisplayDialogLine(other);

  // The player's list holds this same shared record, so setting it here is enough for the next
  // line to find the fact known.
  fact->state = true;
  auto known = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "The watch.", Manager::Actors::Wife,
                                                     "confessWatch"),
                                                TextDisplayType::DialogLine, nullptr, false);
  EXPECT_FALSE(known->canvasDisplayLineObject) << "once known, the setting decides again";
}

// Different speakers can have lines active side by side, the same speaker cannot. Creating the
// wife's second line ends her first and takes it off the active list; the new line goes to the
// back, which leaves the cop's line at index 0 and hers at index 1.
TEST_F(DialogDisplayTest, ANewLineOfTheSameSpeakerEndsThePreviousOne) {
  auto first = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "One."), TextDisplayType::DialogLine,
                                                nullptr, false);
  auto cop = display->CreateDisplayDialogLine(Line("Scripts/a_ID_02", "Two.", Manager::Actors::Cop),
                                              TextDisplayType::DialogLine, nullptr, false);
  EXPECT_TRUE(first->isEnabled) << "another speaker leaves it alone";
  auto second = display->CreateDisplayDialogLine(Line("Scripts/a_ID_02", "Three."), TextDisplayType::DialogLine,
                                                 nullptr, false);
  EXPECT_FALSE(first->isEnabled);
  EXPECT_EQ(first->parentActor, Manager::Actors::None) << "the record is reset";
  EXPECT_TRUE(cop->isEnabled);
  EXPECT_TRUE(second->isEnabled);
  ASSERT_EQ(display->currentlyActiveDisplayDialogLines.size(), 2u);
  EXPECT_EQ(display->currentlyActiveDisplayDialogLines[0], cop);
  EXPECT_EQ(display->currentlyActiveDisplayDialogLines[1], second);
}

// A line of this kind does not end when its time is up: the elapsed time goes back to zero and a
// new voice replaces the stopped one. It takes an EndDisplayDialogLine from the caller to finish
// it, so whoever starts such a line has to keep its record.
TEST_F(DialogDisplayTest, LoopingLinesLoopUntilEndedFromOutside) {
  auto crying = display->CreateDisplayDialogLine(
      Line("ActorSingleLines/actorWifeCrying", "", Manager::Actors::Wife, "actorWifeCrying"),
      TextDisplayType::ActorEmotion, nullptr, false);
  ASSERT_TRUE(crying->usesAudio);
  EXPECT_EQ(crying->audioEventInstance->eventPath, "event:/Sfx/Characters/DialogLine_Local");
  for (int loop = 0; loop < 3; ++loop) {
    auto voice = crying->audioEventInstance;
    Advance(3.0f);
    EXPECT_TRUE(crying->isEnabled);
    EXPECT_FLOAT_EQ(crying->currentDisplayDuration, 0.0f);
    EXPECT_NE(crying->audioEventInstance, voice) << "the voice starts again";
    EXPECT_EQ(voice->PlaybackState(), engine::audio::PlaybackState::Stopped);
  }
  // Four voices have been started by now, one at creation and one in each pass; a count of 1 shows
  // that the three replaced ones were removed.
  EXPECT_EQ(hub->worldAudioEventInstances.size(), 1u) << "each stopped voice leaves the world sounds";
  display->EndDisplayDialogLine(crying);
  EXPECT_FALSE(crying->isEnabled);
  EXPECT_TRUE(hub->worldAudioEventInstances.empty());
}

// Both faults are logged as errors and creation goes on: the caller gets an enabled record for a
// line with no speaker and for an emotion with no voice to play, and has no null to handle in
// either case.
TEST_F(DialogDisplayTest, LineFaultsAreLoggedAndTheLineStillShows) {
  engine::LogCapture log;
  auto noActor = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "Who?", Manager::Actors::None),
                                                  TextDisplayType::DialogLine, nullptr, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CreateDisplayDialogLine(Scripts/a_ID_01)ERROR: No parentActor assigned!"));
  EXPECT_TRUE(noActor->isEnabled);
  auto emotion = display->CreateDisplayDialogLine(Line("Scripts/nobody_ID_01", "Sigh."),
                                                  TextDisplayType::DialogEmotion, nullptr, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "CreateDisplayDialogLine(Scripts/nobody_ID_01): is EMOTION but doesn't have a AUDIO file!"));
  EXPECT_TRUE(emotion->isEnabled);
}

// EndDisplayDialogLine accepts null and a line that is already over, so callers need not check
// whether time or a newer line of the same speaker has ended it first.
TEST_F(DialogDisplayTest, EndingAMissingOrEndedLineDoesNothing) {
  display->EndDisplayDialogLine(nullptr);
  auto shown = display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "One."), TextDisplayType::DialogLine,
                                                nullptr, false);
  display->EndDisplayDialogLine(shown);
  display->EndDisplayDialogLine(shown);
  EXPECT_TRUE(display->currentlyActiveDisplayDialogLines.empty());
}

// IsTextEmotionLocalLine decides from the title alone and needs no display, hence a plain TEST
// without the fixture. The title actorWifeCrying counts as local, which agrees with the
// DialogLine_Local event its looping voice plays through.
TEST(DialogDisplayRules, EmotionLinesHeardOnlyNearby) {
  struct Case {
    std::string title;
    bool local;
  };
  const Case cases[] = {
      {std::string(ActorLineIDName(static_cast<ActorLineID>(86))), false},
      {std::string(ActorLineIDName(static_cast<ActorLineID>(262))), false},
      {std::string(ActorLineIDName(static_cast<ActorLineID>(361))), false},
      {"Emotion_Anything", false},
      {std::string(ActorLineIDName(static_cast<ActorLineID>(88))), true},
      {"actorWifeCrying", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Dialog_Display::IsTextEmotionLocalLine(c.title), c.local) << c.title;
}

// The caption object starts inactive and is switched together with its text. The background is one
// object turned off for the office and on for the apartment; asking for the office first means the
// second call has to switch it back on.
TEST_F(DialogDisplayTest, CaptionAndBackground) {
  ASSERT_TRUE(display->selectedObjectDescObj);
  EXPECT_FALSE(display->selectedObjectDescObj->activeSelf());
  display->SetSelectedObjectDescription("Lamp");
  EXPECT_TRUE(display->selectedObjectDescObj->activeSelf());
  EXPECT_EQ(display->selectedObjDescText->text(), "Lamp");
  display->SetSelectedObjectDescription("");
  EXPECT_FALSE(display->selectedObjectDescObj->activeSelf());

  ASSERT_TRUE(display->canvasBackground);
  display->SetCanvasBackground(SceneType::Office);
  EXPECT_FALSE(display->canvasBackground->activeSelf());
  display->SetCanvasBackground(SceneType::Apartment);
  EXPECT_TRUE(display->canvasBackground->activeSelf());
}

}  // namespace
}  // namespace display_test
