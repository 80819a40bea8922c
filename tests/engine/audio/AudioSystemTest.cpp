// The audio model's system level: initialisation, banks, lookups, parameters,
// listeners and attachment.
#include <gtest/gtest.h>
#include <string_view>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using namespace engine::audio;
using audio_test::AudioFixture;
using audio_test::kStep;

// Checks the audio system around playback: when it accepts banks, how names are looked up, how
// buses and the listener volume combine, how attachments and listeners are kept, and what the
// manifest parser skips. Bank loading is driven by Update, so lookups succeed only after enough
// updates have followed LoadBank. The startup tests build their own system to watch this, most
// others use the fixture's, and the manifest tests parse JSON first and read the log for errors.
TEST(AudioSystemStartup, InitialisesAfterSomeUpdatesThenLoadsBanksAsynchronously) {
  engine::LogCapture log;
  AudioSystem audio(audio_test::FixtureSettings());
  EXPECT_EQ(audio.MasterBankNames(), std::vector<std::string>{"Master"});
  EXPECT_EQ(audio.BankNames(), std::vector<std::string>{"Music"});

  EXPECT_FALSE(audio.isInitialized());
  // A request refused before initialisation does not count as asked for: HaveAllBanksLoaded is
  // still true further down.
  EXPECT_EQ(audio.LoadBank("Master"), Result::ErrNotInitialized);
  audio.Update(kStep);
  EXPECT_FALSE(audio.isInitialized());
  audio.Update(kStep);
  ASSERT_TRUE(audio.isInitialized());
  EXPECT_TRUE(audio.HaveAllBanksLoaded()) << "nothing asked for yet";

  // Ok means the request was accepted, not that the bank is there. With these settings loading
  // takes two updates, and all three banks arrive together.
  EXPECT_EQ(audio.LoadBank("Master.strings"), Result::Ok);
  EXPECT_EQ(audio.LoadBank("Master"), Result::Ok);
  EXPECT_EQ(audio.LoadBank("Music"), Result::Ok);
  EXPECT_EQ(audio.GetBankLoadingState("Music"), LoadingState::Loading);
  EXPECT_TRUE(audio.AnyBankLoading());
  EXPECT_FALSE(audio.HaveAllBanksLoaded());
  EventDescription d;
  EXPECT_EQ(audio.GetEvent("event:/Test/Song", &d), Result::ErrEventNotFound) << "its bank is still loading";

  audio.Update(kStep);
  EXPECT_FALSE(audio.HasBankLoaded("Music"));
  audio.Update(kStep);
  EXPECT_TRUE(audio.HasBankLoaded("Master.strings"));
  EXPECT_TRUE(audio.HasBankLoaded("Master"));
  EXPECT_TRUE(audio.HasBankLoaded("Music"));
  EXPECT_FALSE(audio.AnyBankLoading());
  EXPECT_TRUE(audio.HaveAllBanksLoaded());
  EXPECT_EQ(audio.GetEvent("event:/Test/Song", &d), Result::Ok);
  EXPECT_EQ(audio.LoadBank("Music"), Result::Ok) << "asking again for a loaded bank is harmless";
}

TEST(AudioSystemStartup, UnknownBankFailsAndKeepsAllBanksLoadedFalse) {
  engine::LogCapture log;
  AudioSystem audio(audio_test::FixtureSettings());
  audio.Update(kStep);
  audio.Update(kStep);
  EXPECT_EQ(audio.LoadBank("Master"), Result::Ok);
  // The failed request is remembered as a bank in state Error. From then on AnyBankLoading is
  // false while HaveAllBanksLoaded stays false, so code that waits for the latter alone would not
  // get past a wrong bank name.
  EXPECT_EQ(audio.LoadBank("Dialogue"), Result::ErrBankNotFound);
  EXPECT_EQ(audio.LoadBank("Music.strings"), Result::ErrBankNotFound) << "only master banks have strings banks";
  for (int i = 0; i < 5; ++i) audio.Update(kStep);
  EXPECT_EQ(audio.GetBankLoadingState("Dialogue"), LoadingState::Error);
  EXPECT_TRUE(audio.HasBankLoaded("Master"));
  EXPECT_FALSE(audio.AnyBankLoading());
  EXPECT_FALSE(audio.HaveAllBanksLoaded());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadBank(Dialogue) ERR_BANK_NOTFOUND"));
}

TEST_F(AudioFixture, MissingEventPathGivesInvalidInstanceErrorCodeAndLoggedError) {
  Ready();
  // Capturing starts after the banks are up, so exactly one error can be expected from the one
  // failing call.
  engine::LogCapture log;
  EventInstance inst;
  EXPECT_EQ(audio.CreateInstance("event:/Test/Missing", &inst), Result::ErrEventNotFound);
  EXPECT_FALSE(inst.isValid());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("event:/Test/Missing"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("ERR_EVENT_NOTFOUND"), std::string::npos);

  // Every later call on it answers an error and does nothing.
  EXPECT_EQ(inst.start(), Result::ErrInvalidHandle);
  EXPECT_EQ(inst.setParameterByName("trackID", 1), Result::ErrInvalidHandle);
  EXPECT_EQ(inst.stop(StopMode::Immediate), Result::ErrInvalidHandle);
  EXPECT_EQ(inst.release(), Result::ErrInvalidHandle);
  // The variable starts as Playing to show that the call writes Stopped even though it answers an
  // error.
  PlaybackState st = PlaybackState::Playing;
  EXPECT_EQ(inst.getPlaybackState(&st), Result::ErrInvalidHandle);
  EXPECT_EQ(st, PlaybackState::Stopped);
  Step(3);
  EXPECT_TRUE(audio.Instances().empty());
}

TEST_F(AudioFixture, EventDescriptionsReportTheirAuthoredFacts) {
  Ready();
  struct Case {
    const char* path;
    int length;
    bool is3D;
    bool oneshot;
  };
  // The voice event has length 0 because its length comes from the sound supplied at play time.
  // Its path is written in other letter case on purpose, as lookups must ignore it.
  for (const Case& c : {Case{"event:/Test/OneShot", 1000, true, true}, Case{"event:/Test/Song", 4000, false, false},
                        Case{"EVENT:/test/voice", 0, true, true}}) {
    SCOPED_TRACE(c.path);
    EventDescription d;
    ASSERT_EQ(audio.GetEvent(c.path, &d), Result::Ok);
    int len = -1;
    // Each output starts as the opposite of the expected value, so a getter that writes nothing
    // fails the check.
    bool is3D = !c.is3D, oneshot = !c.oneshot;
    d.getLength(&len);
    d.is3D(&is3D);
    d.isOneshot(&oneshot);
    EXPECT_EQ(len, c.length);
    EXPECT_EQ(is3D, c.is3D);
    EXPECT_EQ(oneshot, c.oneshot);
  }
  EventDescription d;
  audio.GetEvent("Event:/Test/oneshot", &d);
  std::string path;
  d.getPath(&path);
  EXPECT_EQ(path, "event:/Test/OneShot") << "the authored spelling comes back";
  EventInstance a, b;
  d.createInstance(&a);
  d.createInstance(&b);
  // Both instances count although neither has been started.
  int count = 0;
  d.getInstanceCount(&count);
  EXPECT_EQ(count, 2);
}

TEST_F(AudioFixture, ParametersAreClampedAndUnknownNamesFail) {
  Ready();
  EventInstance inst = Make("event:/Test/OneShot");
  float v = -1, fin = -1;
  EXPECT_EQ(inst.getParameterByName("trackID", &v, &fin), Result::Ok);
  EXPECT_EQ(v, 0.0f);
  // A float cannot hold 999999999 exactly. The check below uses the same literal, so both sides
  // round alike and compare equal.
  EXPECT_EQ(inst.setParameterByName("trackID", 999999999.0f), Result::Ok);
  inst.getParameterByName("TRACKID", &v);
  EXPECT_EQ(v, 999999999.0f);
  // A value out of range is not an error: the call answers Ok and 5 is stored as 1, the top of the
  // range.
  EXPECT_EQ(inst.setParameterByName("roomOcclusion", 5.0f), Result::Ok);
  inst.getParameterByName("roomOcclusion", &v, &fin);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(fin, 1.0f);
  EXPECT_EQ(inst.setParameterByName("Kitchen", 1.0f), Result::ErrEventNotFound);
  // Names match whatever the case of their letters, but whole.
  EXPECT_EQ(inst.setParameterByName("TrackId", 2.0f), Result::Ok);
  inst.getParameterByName("trackid", &v);
  EXPECT_EQ(v, 2.0f);
  for (std::string_view near : {"trackI", "trackIDs", "track_D", "xrackID", ""})
    EXPECT_EQ(inst.setParameterByName(near, 3.0f), Result::ErrEventNotFound) << near;
  // None of the failed names may have touched the parameter, so the 2 set before them is still
  // there.
  inst.getParameterByName("trackID", &v);
  EXPECT_EQ(v, 2.0f);

  EXPECT_EQ(audio.SetParameterByName("Office_Room_Stare", 0.25f), Result::Ok);
  audio.GetParameterByName("Office_Room_Stare", &v);
  EXPECT_EQ(v, 0.25f);
  // Global parameters are clamped in the same way, here at the lower end: -3 becomes 0.
  EXPECT_EQ(audio.SetParameterByName("Office_Room_Stare", -3.0f), Result::Ok);
  audio.GetParameterByName("Office_Room_Stare", &v);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(audio.SetParameterByName("NoSuchGlobal", 1.0f), Result::ErrEventNotFound);
}

TEST_F(AudioFixture, BusesScaleMuteAndStopTheEventsBelowThem) {
  Ready();
  // The four handles lie on different levels: bus:/ is the root, Master is below it, and WorldSfx
  // and WorldVO are below Master.
  Bus master, group, sfx, vo;
  ASSERT_EQ(audio.GetBus("bus:/", &master), Result::Ok);
  ASSERT_EQ(audio.GetBus("Bus:/Master", &group), Result::Ok);
  ASSERT_EQ(audio.GetBus("bus:/Master/WorldSfx", &sfx), Result::Ok);
  ASSERT_EQ(audio.GetBus("Bus:/Master/WorldVO", &vo), Result::Ok) << "bus paths ignore case";
  {
    engine::LogCapture log;
    Bus none;
    EXPECT_EQ(audio.GetBus("bus:/Master/Nowhere", &none), Result::ErrEventNotFound);
    EXPECT_FALSE(none.isValid());
  }

  EventInstance shot = Make("event:/Test/OneShot");
  EventInstance song = Make("event:/Test/Song");
  shot.start();
  song.start();
  Step();
  shot.setVolume(0.5f);
  sfx.setVolume(0.5f);
  master.setVolume(0.8f);
  float vol = 0, fin = 0;
  shot.getVolume(&vol, &fin);
  EXPECT_FLOAT_EQ(vol, 0.5f);
  // The final volume is the product along the chain: 0.5 of the instance * 0.5 of WorldSfx * 0.8
  // of the root = 0.2. The first output stays the instance's own 0.5.
  EXPECT_FLOAT_EQ(fin, 0.2f);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
  audio.SetListenerVolume(0.5f);
  shot.getVolume(&vol, &fin);
  EXPECT_FLOAT_EQ(fin, 0.1f) << "the listener's volume is a gain on every instance";
  // A negative listener volume must act as silence; a plain product would make the final volume
  // negative.
  audio.SetListenerVolume(-1.0f);
  shot.getVolume(&vol, &fin);
  EXPECT_EQ(fin, 0.0f);
  audio.SetListenerVolume(1.0f);

  // Muting Master silences the instance two levels further down, yet WorldVO, also below Master,
  // does not report itself muted.
  group.setMute(true);
  bool muted = false;
  vo.getMute(&muted);
  EXPECT_FALSE(muted) << "mute is the bus's own flag";
  shot.getVolume(&vol, &fin);
  EXPECT_EQ(fin, 0.0f);
  group.setMute(false);

  sfx.setPaused(true);
  int before = 0, after = 0;
  shot.getTimelinePosition(&before);
  // Only the WorldSfx bus is paused, not the instance, but four updates still move its timeline by
  // nothing.
  Step(4);
  shot.getTimelinePosition(&after);
  EXPECT_EQ(after, before) << "a paused bus holds its events";
  sfx.setPaused(false);

  sfx.stopAllEvents(StopMode::Immediate);
  PlaybackState s1, s2;
  shot.getPlaybackState(&s1);
  song.getPlaybackState(&s2);
  EXPECT_EQ(s1, PlaybackState::Stopped);
  EXPECT_EQ(s2, PlaybackState::Playing) << "the song is on another bus";
  // A stop at the root reaches the song as well, which the stop on WorldSfx had left playing.
  master.stopAllEvents(StopMode::Immediate);
  song.getPlaybackState(&s2);
  EXPECT_EQ(s2, PlaybackState::Stopped);
}

// An event's bus chain is kept with the event: a bank loaded later that
// brings the buses above it still counts.
TEST_F(AudioFixture, BusesOfABankLoadedAfterTheEventsStillHoldThem) {
  while (!audio.isInitialized()) audio.Update(kStep);
  // Only the Music bank is loaded here. The song's event is in it, but the bus above the song
  // comes with the Master bank.
  ASSERT_EQ(audio.LoadBank("Music"), Result::Ok);
  Step(3);
  EventInstance song = Make("event:/Test/Song");
  song.start();
  Step(2);
  float vol = 0, fin = 0;
  song.getVolume(&vol, &fin);
  // Buses that are not loaded yet count as gain 1 and do not silence the event.
  EXPECT_FLOAT_EQ(fin, 1.0f) << "no bus above it yet";

  ASSERT_EQ(audio.LoadBank("Master"), Result::Ok);
  Step(3);
  Bus music;
  ASSERT_EQ(audio.GetBus("bus:/Master/WorldMusic", &music), Result::Ok);
  // The song was created before this bus existed and is not made again, so the new volume must
  // reach a running instance.
  music.setVolume(0.25f);
  song.getVolume(&vol, &fin);
  EXPECT_FLOAT_EQ(fin, 0.25f);
  music.setPaused(true);
  int before = 0, after = 0;
  song.getTimelinePosition(&before);
  Step(3);
  song.getTimelinePosition(&after);
  EXPECT_EQ(after, before) << "its bus pauses it";
}

TEST_F(AudioFixture, AttachedInstanceFollowsItsObjectUntilTheObjectGoes) {
  Ready();
  EventInstance inst = Make("event:/Test/OneShot");
  engine::Vector3 objectPos(1, 2, 3);
  bool alive = true;
  // The callback fills in the attributes and returns whether the object still exists. It is called
  // once while attaching, as the check before the next Step shows, and again on updates.
  ASSERT_EQ(audio.AttachInstance(inst, 42,
                                 [&](Attributes3D* a) {
                                   if (!alive) return false;
                                   a->position = objectPos;
                                   return true;
                                 }),
            Result::Ok);
  EXPECT_EQ(audio.GetAttachedObject(inst), 42u);
  Attributes3D a;
  inst.get3DAttributes(&a);
  EXPECT_EQ(a.position, objectPos) << "attaching places the sound at once";
  objectPos = engine::Vector3(4, 5, 6);
  Step();
  inst.get3DAttributes(&a);
  EXPECT_EQ(a.position, objectPos);
  alive = false;
  // The position changes together with the loss of the object. If the values were used in spite of
  // the false, the sound would jump to (7, 8, 9).
  objectPos = engine::Vector3(7, 8, 9);
  Step();
  inst.get3DAttributes(&a);
  EXPECT_EQ(a.position, engine::Vector3(4, 5, 6)) << "keeps its last place";
  EXPECT_EQ(audio.GetAttachedObject(inst), 0u);
}

TEST_F(AudioFixture, ListenersRegisterByObjectAndCarryAttributes) {
  Ready();
  EXPECT_EQ(audio.numListeners(), 0);
  EXPECT_EQ(audio.AddListener(7), 0);
  EXPECT_EQ(audio.AddListener(9), 1);
  // Registering an object again returns the index it already has and adds no listener.
  EXPECT_EQ(audio.AddListener(7), 0) << "one listener per object";
  Attributes3D a;
  a.position = engine::Vector3(1, 2, 0);
  EXPECT_EQ(audio.SetListenerAttributes(1, a), Result::Ok);
  // Two listeners are registered, so 0 and 1 are the valid indices and 2 is just past the end.
  EXPECT_EQ(audio.SetListenerAttributes(2, a), Result::ErrInvalidParam);
  // Removing the first listener moves the others down: object 9 goes from index 1 to 0 and takes
  // its attributes along. An index is therefore not to be kept across a removal.
  audio.RemoveListener(7);
  EXPECT_EQ(audio.numListeners(), 1);
  EXPECT_EQ(audio.GetListenerObject(0), 9u);
  Attributes3D back;
  ASSERT_EQ(audio.GetListenerAttributes(0, &back), Result::Ok);
  EXPECT_EQ(back.position, a.position);
}

TEST(AudioManifest, BadEntriesAreLoggedAndSkippedWhileTheRestLoads) {
  struct Case {
    const char* bankJson;
    const char* message;
  };
  // Each case has exactly one fault. A bad marker or tempo entry costs the whole event, not just
  // that entry.
  const Case cases[] = {
      {R"({"name":"B","events":[{"lengthMs":5}]})", "an event needs a \"path\""},
      {R"({"name":"B","events":[{"path":"Sfx/NoPrefix"}]})", "does not begin with event:/"},
      {R"({"name":"B","events":[{"path":"event:/L","looping":true}]})", "a looping event needs a length"},
      {R"({"name":"B","events":[{"path":"event:/M","lengthMs":100,"markers":[{"name":"x","timeMs":200}]}]})",
       "lies outside the event"},
      {R"({"name":"B","events":[{"path":"event:/T","lengthMs":100,"tempo":[{"bpm":0}]}]})", "positive bpm"},
      {R"({"name":"B","events":[{"path":"event:/N","lengthMs":"long"}]})", "bank B event 0"},
      {R"({"name":"B","buses":["Bus/NoPrefix"]})", "does not begin with bus:/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bankJson);
    engine::LogCapture log;
    // The faulty bank comes first, so the good one is reached only if parsing goes on after the
    // error.
    const std::string json = std::string(R"({"banks":[)") + c.bankJson +
                             R"(,{"name":"Good","events":[{"path":"event:/Good","lengthMs":10}]}]})";
    BankManifest m;
    // Bad entries do not make the parse fail. It returns false for text that is not JSON, as
    // checked at the end.
    ASSERT_TRUE(ParseBankManifest(json, "test", &m));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(c.message), std::string::npos) << log.Errors()[0];
    ASSERT_NE(m.FindBank("Good"), nullptr);
    EXPECT_EQ(m.FindBank("Good")->events.size(), 1u);
    // Bank B itself survives with its faulty entry left out.
    ASSERT_NE(m.FindBank("B"), nullptr);
    EXPECT_TRUE(m.FindBank("B")->events.empty());
    EXPECT_TRUE(m.FindBank("B")->buses.empty());
  }
  engine::LogCapture log;
  BankManifest m;
  EXPECT_FALSE(ParseBankManifest("{not json", "broken", &m));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BankManifest(broken) is not valid JSON"));
  EXPECT_FALSE(LoadBankManifest("/nonexistent/Banks.json", &m));
  // Neither the unparsable text nor the file that does not exist has put a bank into the manifest.
  EXPECT_TRUE(m.banks.empty());
}

TEST(AudioManifest, ShippedManifestHasTheMasterBankAndTheGameBuses) {
  engine::LogCapture log;
  BankManifest m;
  ASSERT_TRUE(LoadBankManifest(std::string(GAME_CONTENT_DIR) + "/Audio/Banks.json", &m));
  // Since bad entries are skipped with a logged error, an empty error log means that nothing in
  // the shipped file was dropped.
  EXPECT_FALSE(log.HasErrors());
  // With 0 updates for initialisation LoadBank is accepted at once, and with 1 for loading a
  // single Update brings in all the banks.
  AudioSystem audio({.manifestPath = {}, .initUpdates = 0, .bankLoadUpdates = 1});
  audio.SetManifest(m);
  for (const auto& name : audio.MasterBankNames()) {
    // Each master bank has a strings bank beside it, which has to be asked for by name. The other
    // banks have none, so the second loop loads them alone.
    audio.LoadBank(name + ".strings");
    audio.LoadBank(name);
  }
  for (const auto& name : audio.BankNames()) audio.LoadBank(name);
  audio.Update(kStep);
  ASSERT_TRUE(audio.HaveAllBanksLoaded());
  for (const char* bus : {"bus:/", "Bus:/Master/WorldVO", "Bus:/Master/WorldSfx", "Bus:/Master/WorldMusic",
                          "Bus:/Master/Menu"}) {
    Bus b;
    EXPECT_EQ(audio.GetBus(bus, &b), Result::Ok) << bus;
  }
}
