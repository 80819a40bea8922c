// Instance timelines: start, length, loop, markers, beats, stop modes,
// release, pause, pitch and programmer sounds.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using namespace engine::audio;
using audio_test::AudioFixture;
using audio_test::Fired;

namespace {
// Plays test events one 50 ms update at a time and checks which callbacks arrive, in which update,
// and where the timeline then stands. Tests that watch callbacks hook them up before start, so
// that Started is not missed, and then count updates with Step. The first update after start only
// starts the instance, at position 0. The k-th update after that plays the stretch from (k - 1) *
// 50 ms up to k * 50 ms, and the expected update numbers all rest on this rule.
PlaybackState StateOf(const EventInstance& i) {
  // Sustaining is a state none of these tests expect, so a query that leaves the variable
  // unwritten shows up as a mismatch.
  PlaybackState s = PlaybackState::Sustaining;
  i.getPlaybackState(&s);
  return s;
}
}  // namespace

TEST_F(AudioFixture, NonLoopingInstanceStopsAtItsLengthAndFiresStoppedOnce) {
  Ready();
  EventInstance inst = Make("event:/Test/OneShot");
  Record(inst);
  ASSERT_EQ(inst.start(), Result::Ok);
  EXPECT_EQ(StateOf(inst), PlaybackState::Starting);
  Step();
  EXPECT_EQ(StateOf(inst), PlaybackState::Playing);
  ASSERT_EQ(Of(CallbackType::Started).size(), 1u);
  // The update that fires Started leaves the timeline at 0, which makes it the zero point for the
  // update numbers below.
  const int started = Of(CallbackType::Started)[0].update;

  Step(19);
  EXPECT_EQ(StateOf(inst), PlaybackState::Playing) << "950 ms of 1000";
  int pos = 0;
  inst.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 950);
  EXPECT_TRUE(Of(CallbackType::Stopped).empty());
  Step();
  EXPECT_EQ(StateOf(inst), PlaybackState::Stopped);
  ASSERT_EQ(Of(CallbackType::Stopped).size(), 1u);
  EXPECT_EQ((Of(CallbackType::Stopped)[0].update - started) * 50, 1000);
  // Further updates after the end show that Stopped is not repeated while the instance stays
  // alive.
  Step(5);
  EXPECT_EQ(Of(CallbackType::Stopped).size(), 1u);
  EXPECT_TRUE(inst.isValid()) << "not released: the instance stays for another start";

  // Markers come in the update whose stretch of timeline holds them, the one
  // at the very end included.
  auto markers = Of(CallbackType::TimelineMarker);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].name, "Cue");
  EXPECT_EQ(markers[0].position, 250);
  // 250 ms is the first moment of the stretch from 250 to 300, played by the sixth update after
  // Started: 1 + 250 / 50 = 6.
  EXPECT_EQ(markers[0].update, started + 1 + 250 / 50);
  EXPECT_EQ(markers[1].name, "End");
  // The end of the event has no later stretch to open, so its marker belongs to update 20, the one
  // that plays 950 to 1000, and not to 21 as the formula for Cue would give.
  EXPECT_EQ(markers[1].update, started + 20);
  EXPECT_EQ(fired.back().type, CallbackType::Stopped) << "the last marker comes before the stop";
}

TEST_F(AudioFixture, BeatsArriveAtTheTempoAcrossLoops) {
  Ready();
  EventInstance song = Make("event:/Test/Song");
  Record(song, CallbackType::TimelineBeat | CallbackType::Started);
  song.start();
  Step();
  const int started = Of(CallbackType::Started)[0].update;
  // 160 updates of 50 ms play 8000 ms. The beat that opens a third pass is due at 8000 and would
  // come one update later, so the count is 16 and not 17.
  Step(160);  // two passes of the 4 s loop
  EXPECT_EQ(StateOf(song), PlaybackState::Playing);
  auto beats = Of(CallbackType::TimelineBeat);
  ASSERT_EQ(beats.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    // Positions, bars and beats begin again with each pass, while updates run on. For i = 9,
    // inLoop is 1: position 500, bar 1, beat 2, in update started + 91.
    const int inLoop = i % 8;
    EXPECT_EQ(beats[i].position, inLoop * 500) << "120 bpm: a beat every 500 ms";
    EXPECT_EQ(beats[i].update, started + 1 + i * 10);
    EXPECT_EQ(beats[i].bar, inLoop / 4 + 1);
    EXPECT_EQ(beats[i].beat, inLoop % 4 + 1);
    EXPECT_EQ(beats[i].tempo, 120.0f);
  }
  EXPECT_TRUE(Of(CallbackType::TimelineMarker).empty()) << "not in the mask";
}

TEST_F(AudioFixture, TempoSectionsChangeBeatSpacingAndCarryBarsOn) {
  Ready();
  EventInstance inst = Make("event:/Test/TwoTempos");
  Record(inst, CallbackType::TimelineBeat);
  inst.start();
  // One update starts the event and 199 play up to 9950 ms, far beyond the last expected beat at
  // 4500, so the size check also catches surplus beats.
  Step(200);
  struct Expect {
    int position, bar, beat;
    float tempo;
  };
  // The tempo change at 3000 ms opens a new bar, but the bar number continues from the first
  // section: 2 and not 1. From there beats lie 500 ms apart instead of 1000.
  const Expect want[] = {{0, 1, 1, 60},    {1000, 1, 2, 60},  {2000, 1, 3, 60},  {3000, 2, 1, 120},
                         {3500, 2, 2, 120}, {4000, 2, 3, 120}, {4500, 2, 4, 120}};
  auto beats = Of(CallbackType::TimelineBeat);
  ASSERT_EQ(beats.size(), std::size(want));
  for (size_t i = 0; i < beats.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(beats[i].position, want[i].position);
    EXPECT_EQ(beats[i].bar, want[i].bar);
    EXPECT_EQ(beats[i].beat, want[i].beat);
    EXPECT_EQ(beats[i].tempo, want[i].tempo);
  }
}

TEST_F(AudioFixture, LoopingMarkersRepeatEveryPass) {
  Ready();
  EventInstance song = Make("event:/Test/Song");
  Record(song, CallbackType::TimelineMarker | CallbackType::Started);
  song.start();
  Step();
  // Only one update has run since start, so the update counter itself is the number of the update
  // that fired Started.
  const int started = updates;
  Step(160);
  auto markers = Of(CallbackType::TimelineMarker);
  ASSERT_EQ(markers.size(), 4u);
  const char* names[] = {"timingSongStart", "timingSongEnd", "timingSongStart", "timingSongEnd"};
  // Times count through both passes: 4000 is the start marker of the second pass and 7750 is 4000
  // + 3750. The marker at 0 comes in started + 1, not in the starting update, and the one at 3750
  // in started + 76.
  const int at[] = {0, 3750, 4000, 7750};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(markers[i].name, names[i]);
    EXPECT_EQ(markers[i].update, started + 1 + at[i] / 50) << i;
  }
}

TEST_F(AudioFixture, StopModesFadeOutOrEndAtOnce) {
  Ready();
  EventInstance fade = Make("event:/Test/Fade");
  EventInstance cut = Make("event:/Test/Fade");
  // Only the fading instance is recorded, so the immediate stop of the other one cannot add to the
  // Stopped count.
  Record(fade, CallbackType::Stopped);
  fade.start();
  cut.start();
  Step(3);

  fade.stop(StopMode::AllowFadeOut);
  cut.stop(StopMode::Immediate);
  EXPECT_EQ(StateOf(fade), PlaybackState::Stopping);
  EXPECT_EQ(StateOf(cut), PlaybackState::Stopped) << "an immediate stop reads stopped at once";
  // The release runs on updates like the timeline does: seven make 350 ms, and the eighth
  // completes the 400.
  Step(7);
  EXPECT_EQ(StateOf(fade), PlaybackState::Stopping) << "350 ms of the 400 ms release";
  EXPECT_TRUE(Of(CallbackType::Stopped).empty());
  Step();
  EXPECT_EQ(StateOf(fade), PlaybackState::Stopped);
  EXPECT_EQ(Of(CallbackType::Stopped).size(), 1u);

  // A stop that allows a fade-out on an event without release is immediate.
  EventInstance shot = Make("event:/Test/OneShot");
  shot.start();
  Step();
  shot.stop(StopMode::AllowFadeOut);
  EXPECT_EQ(StateOf(shot), PlaybackState::Stopped);

  // Stopping before the first update means it never started.
  EventInstance early = Make("event:/Test/OneShot");
  // The Stopped of the fading instance is still in the list and would spoil the check for
  // emptiness.
  fired.clear();
  Record(early);
  early.start();
  early.stop(StopMode::Immediate);
  Step(2);
  EXPECT_TRUE(fired.empty());
}

TEST_F(AudioFixture, ReleasedInstanceIsDestroyedOnceStopped) {
  Ready();
  EventInstance playing = Make("event:/Test/OneShot");
  EventInstance idle = Make("event:/Test/OneShot");
  Record(playing, CallbackType::Stopped | CallbackType::Destroyed);
  playing.start();
  Step(5);
  playing.release();
  idle.release();
  EXPECT_TRUE(playing.isValid()) << "a released instance plays on";
  Step();
  EXPECT_FALSE(idle.isValid()) << "never started: goes at the next update";
  EXPECT_TRUE(playing.isValid());
  // Five updates brought the instance to 200 ms and the next one to 250, so these fifteen end
  // exactly at 1000.
  Step(15);
  EXPECT_FALSE(playing.isValid());
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].type, CallbackType::Stopped);
  EXPECT_EQ(fired[1].type, CallbackType::Destroyed);
  // The release was already pending, so stop and destruction share one update, with Stopped first.
  EXPECT_EQ(fired[0].update, fired[1].update);
  EXPECT_EQ(StateOf(playing), PlaybackState::Stopped) << "a destroyed instance reads stopped";

  // Stop and release together, as the game's one-shot upkeep does.
  EventInstance shot = Make("event:/Test/OneShot");
  fired.clear();
  Record(shot);
  shot.start();
  Step();
  shot.stop(StopMode::Immediate);
  shot.release();
  Step();
  EXPECT_FALSE(shot.isValid());
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[1].type, CallbackType::Stopped);
  EXPECT_EQ(fired[2].type, CallbackType::Destroyed);
}

TEST_F(AudioFixture, PauseHoldsTheTimelineAndPitchScalesIt) {
  Ready();
  EventInstance inst = Make("event:/Test/OneShot");
  inst.start();
  // One update to start and five to play: 5 * 50 = 250 ms, which the ten paused updates below must
  // leave alone.
  Step(6);
  inst.setPaused(true);
  Step(10);
  int pos = 0;
  inst.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 250);
  bool paused = false;
  inst.getPaused(&paused);
  EXPECT_TRUE(paused);
  EXPECT_EQ(StateOf(inst), PlaybackState::Playing) << "pausing is not stopping";
  inst.setPaused(false);
  Step();
  inst.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 300);

  EventInstance fast = Make("event:/Test/OneShot");
  Record(fast, CallbackType::Started | CallbackType::Stopped);
  fast.setPitch(2.0f);
  fast.start();
  // At pitch 2 each update covers 100 ms of timeline, so 1000 ms take ten updates after the
  // starting one.
  Step(11);
  ASSERT_EQ(Of(CallbackType::Stopped).size(), 1u);
  EXPECT_EQ(Of(CallbackType::Stopped)[0].update - Of(CallbackType::Started)[0].update, 10);
}

TEST_F(AudioFixture, TimelinePositionJumpsWithoutFiringWhatItSkips) {
  Ready();
  EventInstance inst = Make("event:/Test/OneShot");
  Record(inst, CallbackType::TimelineMarker | CallbackType::Stopped);
  inst.start();
  Step();
  // The jump from 0 to 900 passes the marker Cue at 250, which must stay silent. The two updates
  // after it play 900 to 1000 and still fire End.
  ASSERT_EQ(inst.setTimelinePosition(900), Result::Ok);
  int pos = 0;
  inst.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 900);
  Step(2);
  auto markers = Of(CallbackType::TimelineMarker);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].name, "End");
  EXPECT_EQ(Of(CallbackType::Stopped).size(), 1u);

  // Past the end of a loop the position wraps into the next pass.
  EventInstance song = Make("event:/Test/Song");
  song.start();
  Step();
  // 3990 + 50 = 4040, which is 40 ms into the next pass of the 4000 ms loop.
  song.setTimelinePosition(3990);
  Step();
  song.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 40);
}

TEST_F(AudioFixture, RestartEndsTheRunningPassFirst) {
  Ready();
  EventInstance inst = Make("event:/Test/OneShot");
  Record(inst, CallbackType::Started | CallbackType::Stopped);
  inst.start();
  Step(5);
  // The second start comes while the first pass is at 200 ms. The old pass must report Stopped
  // before the new one reports Started, and the timeline is back at 0.
  inst.start();
  Step();
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[1].type, CallbackType::Stopped);
  EXPECT_EQ(fired[2].type, CallbackType::Started);
  int pos = -1;
  inst.getTimelinePosition(&pos);
  EXPECT_EQ(pos, 0);
}

namespace {
// What the game's voice-line callback does: look the held key up in the audio
// tables, hand the sound over, and release it when it comes back.
struct VoiceHandler {
  AudioSystem* audio;
  std::vector<CallbackType> seen;
  // Stays at -2 until a sound comes back, so the value also tells whether DestroyProgrammerSound
  // was seen.
  int subsound = -2;
  Sound handedBack;

  Result operator()(CallbackType type, EventInstance inst, void* params) {
    seen.push_back(type);
    void* data = nullptr;
    inst.getUserData(&data);
    // The cast is unchecked: user data must be the address of a std::string that is still alive
    // when the create callback reads it.
    const auto* key = static_cast<const std::string*>(data);
    if (type == CallbackType::CreateProgrammerSound) {
      auto* p = static_cast<ProgrammerSoundProperties*>(params);
      EXPECT_EQ(p->name, "VO");
      SoundInfo info;
      // When the lookup fails, p->sound is left as it came and the callback still answers Ok, so
      // the event goes on without a voice.
      if (audio->GetSoundInfo(*key, &info) == Result::Ok) {
        audio->CreateSound(info, &p->sound);
        p->subsoundIndex = info.subsoundIndex;
      }
    } else if (type == CallbackType::DestroyProgrammerSound) {
      auto* p = static_cast<ProgrammerSoundProperties*>(params);
      // This handle is taken before the release, so the test can see that releasing through
      // p->sound invalidates other handles to the same sound too.
      handedBack = p->sound;
      subsound = p->subsoundIndex;
      p->sound.release();
    }
    return Result::Ok;
  }
};
}  // namespace

TEST_F(AudioFixture, ProgrammerSoundComesFromTheGameAndSetsTheLength) {
  Ready();
  std::string key = "Scripts/intro_ID_01";
  VoiceHandler handler{&audio, {}, -2, {}};
  EventInstance voice = Make("event:/Test/Voice");
  voice.setUserData(&key);
  // The lambda holds the handler by reference, so what it records can be read here after the run.
  voice.setCallback([&](CallbackType t, EventInstance i, void* p) { return handler(t, i, p); });
  voice.start();
  Step();
  EXPECT_EQ(audio.liveSoundCount(), 1);
  // The starting update and these 29 reach 1450 ms. The event itself has no length; the 1500 ms
  // come from the sound handed over.
  Step(29);
  EXPECT_EQ(StateOf(voice), PlaybackState::Playing) << "1450 of the recording's 1500 ms";
  Step();
  EXPECT_EQ(StateOf(voice), PlaybackState::Stopped);
  EXPECT_EQ(audio.liveSoundCount(), 0) << "the sound came back and was released";
  EXPECT_EQ(handler.subsound, 3);
  EXPECT_FALSE(handler.handedBack.isValid());
  voice.release();
  Step();
  EXPECT_FALSE(voice.isValid());
  // The sound is requested before Started and given back before Stopped. Destroyed comes last, and
  // only because of the release.
  const std::vector<CallbackType> order = {CallbackType::CreateProgrammerSound, CallbackType::Started,
                                           CallbackType::DestroyProgrammerSound, CallbackType::Stopped,
                                           CallbackType::Destroyed};
  EXPECT_EQ(handler.seen, order);

  // A key the tables lack: the event plays without a voice and ends.
  std::string missing = "Scripts/nobody_ID_01";
  VoiceHandler silent{&audio, {}, -2, {}};
  EventInstance quiet = Make("event:/Test/Voice");
  quiet.setUserData(&missing);
  quiet.setCallback([&](CallbackType t, EventInstance i, void* p) { return silent(t, i, p); });
  quiet.start();
  Step(2);
  EXPECT_EQ(StateOf(quiet), PlaybackState::Stopped);
  // No sound was handed over, so there is no DestroyProgrammerSound, and no Destroyed either since
  // the instance is not released.
  const std::vector<CallbackType> quietOrder = {CallbackType::CreateProgrammerSound, CallbackType::Started,
                                                CallbackType::Stopped};
  EXPECT_EQ(silent.seen, quietOrder);
}

TEST_F(AudioFixture, AudioTableLooksKeysUpUnchanged) {
  Ready();
  SoundInfo info;
  ASSERT_EQ(audio.GetSoundInfo("Scripts/intro_ID_01_A", &info), Result::Ok);
  EXPECT_EQ(info.file, "vo/intro_ID_01_A.ogg");
  EXPECT_EQ(info.lengthMs, 1200u);
  engine::LogCapture log;
  // Unlike event paths and parameter names, table keys are compared with their case: a small s in
  // Scripts is already another key.
  EXPECT_EQ(audio.GetSoundInfo("scripts/intro_ID_01", &info), Result::ErrEventNotFound) << "keys keep their case";
  EXPECT_EQ(audio.GetSoundInfo("Scripts/intro_ID_01_B", &info), Result::ErrEventNotFound);
  EXPECT_FALSE(log.HasErrors()) << "a missing key is an answer, not an error";
}
