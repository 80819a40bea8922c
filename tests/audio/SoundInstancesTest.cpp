// Sound instances: creation with and without the middleware, starting with
// an object, a position or neither, the pitch rule, stopping and releasing,
// the world clock and the event length, the diagnostics and the emitters.
#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "audio/AudioEventInstance.h"
#include "core/Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "story/Story_World.h"

namespace soundtest {
namespace {

using engine::audio::PlaybackState;
using Lines = std::vector<std::string>;

// Follows sound records made by ToolsAudio from creation through start, stop and release, and
// reads the results back from the middleware, the log and the hub. Creation returns a record even
// when it fails; the failure shows in an invalid instance, an empty path and a log entry. This
// first test builds its own runtimes to reach the state before the middleware is up. The others
// use the SoundTest fixture, where playback advances only when Update() is called, 50 ms at a
// time.
TEST(SoundCreation, BeforeTheMiddlewareIsUpARecordWithoutInstanceIsReportedAndListedNowhere) {
  struct Case {
    const char* what;
    bool withService;
  };
  for (const Case c : {Case{"no middleware", false}, Case{"middleware still starting", true}}) {
    SCOPED_TRACE(c.what);
    engine::Runtime runtime(engine::RuntimeConfig{});
    // Merely asks for the service and does not go through ReadyAudio as the fixture does, which
    // leaves the middleware present but not yet initialised.
    if (c.withService) runtime.GetService<engine::audio::AudioSystem>();
    Manager* hub = nullptr;
    GUI_Debug* debug = nullptr;
    {
      engine::LogCapture quiet;  // a bare hub misses the scene's objects
      engine::GameObject* hubObject = engine::GameObject::Create("Hub");
      hubObject->SetTag("PlayerInputReader");
      hub = hubObject->AddComponent<Manager>();
      debug = hubObject->AddComponent<GUI_Debug>();
      // Connects the debug view by hand, so that the error can also be read from its timeline
      // list.
      hub->guiDebug = debug;
    }
    // Opened only after the hub is built, because the error list is compared as a whole below and
    // must hold nothing but the creation's own message.
    engine::LogCapture log;
    ToolsAudio::AudioObjectList list;
    auto record = ToolsAudio::CreateAudioEventInstance("event:/x", list, AudioObjecType::SfxWorld);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->eventInstance.isValid());
    EXPECT_EQ(record->audioType, AudioObjecType::SfxWorld);
    // The requested path appears only in the message. The record's path stays empty, so it cannot
    // be taken for a sound that exists.
    EXPECT_EQ(record->eventPath, "");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(log.Errors(), Lines{"InternalCreateAudioEventInstance(event:/x): AudioSystem is NOT initialized!"});
    ASSERT_FALSE(debug->dialogTimelineList.empty());
    // The debug timeline gets the same text as the log, with "ERROR: " in front.
    EXPECT_EQ(debug->dialogTimelineList.back().displayString,
              "ERROR: InternalCreateAudioEventInstance(event:/x): AudioSystem is NOT initialized!");
    EXPECT_EQ(debug->dialogTimelineList.back().lineType, LogLineType::Manager);
    EXPECT_EQ(record->PlaybackState(), PlaybackState::Stopped);
    EXPECT_FALSE(record->IsPaused()) << "an invalid instance reads stopped, not paused";
  }
}

// Callers need not test a record before using it: starting, aligning, changing world properties
// and stopping must all pass over an invalid instance without effect or message.
TEST_F(SoundTest, APathWithoutAnEventGivesARecordOnWhichEverythingDoesNothing) {
  ToolsAudio::AudioObjectList list;
  auto record = ToolsAudio::CreateAudioEventInstance("event:/x", list, AudioObjecType::SfxWorld);
  EXPECT_FALSE(record->eventInstance.isValid());
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(record->eventPath, "");
  EXPECT_EQ(log.Warnings(), Lines{"InternalCreateAudioEventInstance() There is no AudioSystem event for event:/x!"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InternalCreateAudioEventInstance() event:/x instanced is NOT VALID!"));

  // Discards the creation's warning and error, so the empty log expected below speaks only for the
  // calls that follow.
  log.Clear();
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  ToolsAudio::PlayAudioEvent(*record, TrackID::DoorOpen, parent);
  ToolsAudio::PlayAudioEvent(*record);
  record->MatchTimelinePosition(10.0f);
  ToolsAudio::SetAudioInstanceToWorldProperties(15.0f, *record, nullptr);
  ToolsAudio::StopAudioEvent(*record, true);
  // The parent is not stored either, since no sound was started on it.
  EXPECT_EQ(record->parentGameObject.get(), nullptr);
  EXPECT_TRUE(log.Entries().empty()) << "nothing to start, stop or report";
  EXPECT_EQ(audio->Instances().size(), 0u);
}

TEST_F(SoundTest, ARecordCarriesTheBanksSpellingAndJoinsItsList) {
  ToolsAudio::AudioObjectList list;
  // The middleware finds events regardless of capitals. The record then takes the bank's spelling
  // and not the caller's, so later comparisons with path constants work.
  auto record = ToolsAudio::CreateAudioEventInstance("EVENT:/sfx/oneshot/GUNFIRE", list, AudioObjecType::SfxWorld);
  EXPECT_TRUE(record->eventInstance.isValid());
  EXPECT_EQ(record->eventPath, kGunFire);
  EXPECT_EQ(list, ToolsAudio::AudioObjectList{record});
  // Everything else of a new record starts empty, zero or false.
  EXPECT_EQ(record->instanceLocation, Manager::currentLocation::None);
  EXPECT_EQ(record->selectedKey, "");
  EXPECT_FALSE(record->isDoor || record->noRoomOcclusion || record->isTimelineDependent);
  EXPECT_EQ(record->position, engine::Vector3());
  EXPECT_EQ(record->parentGameObject.get(), nullptr);
  EXPECT_EQ(record->roomOcclusion, 0.0f);
  // The overload without a list makes an equally valid record, but the caller's pointer is then
  // the one to keep; the list above still has one entry.
  auto unlisted = ToolsAudio::CreateAudioEventInstance(kHover, AudioObjecType::SfxMenu);
  EXPECT_TRUE(unlisted->eventInstance.isValid());
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundTest, AStartFollowsTheObjectOrSitsAtThePositionOrIsReportedWhenA3DEventHasNeither) {
  engine::GameObject* radio = engine::GameObject::Create("Radio");
  radio->transform().SetPosition({4, 0, 2});
  struct Case {
    const char* what;
    const char* path;
    engine::Vector3 position;
    engine::GameObject* parent;
    Lines errors;
  };
  // The first row passes both a parent and the position (9, 9, 9), and the parent wins: the sound
  // ends up at the radio's (4, 0, 2). The last two rows pass a zero position, which counts as
  // none. That is an error for a 3D event but normal for a 2D one.
  const std::vector<Case> cases = {
      {"attached", kGunFire, {9, 9, 9}, radio, {}},
      {"at a position", kGunFire, {1, 2, 3}, nullptr, {}},
      {"a 3D event with neither", kGunFire, {}, nullptr,
       {"PlayAudioEvent(event:/Sfx/OneShot/GunFire) No parentSource OR targetPos defined! (Check if its correct!)"}},
      {"a 2D event with neither", kHover, {}, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    auto sound = ToolsAudio::CreateAudioEventInstance(c.path, AudioObjecType::SfxWorld);
    ToolsAudio::PlayAudioEvent(*sound, c.position, c.parent);
    EXPECT_EQ(log.Errors(), c.errors);
    EXPECT_EQ(sound->parentGameObject.get(), c.parent);
    EXPECT_EQ(audio->GetAttachedObject(sound->eventInstance) != 0, c.parent != nullptr);
    // An attached sound keeps a zero position in its record, so a given position is ignored rather
    // than stored beside the parent.
    EXPECT_EQ(sound->position, c.parent ? engine::Vector3() : c.position);
    // One update of 50 ms lets the start take effect. Even the shortest event here lasts 0.5 s, so
    // each is still playing when its state is read.
    Update();
    EXPECT_EQ(sound->PlaybackState(), PlaybackState::Playing) << "started in every case";
    engine::audio::Attributes3D placed;
    sound->eventInstance.get3DAttributes(&placed);
    EXPECT_EQ(placed.position, c.parent ? engine::Vector3(4, 0, 2) : c.position);
  }
}

TEST_F(SoundTest, StartingReadsTheRoomOcclusionThatWasSet) {
  auto sound = ToolsAudio::CreateAudioEventInstance(kGunFire, AudioObjecType::SfxWorld);
  // A new record's own field reads 0, so the 1.0 expected below must have been fetched from the
  // instance when it started.
  sound->eventInstance.setParameterByName("roomOcclusion", 1.0f);
  ToolsAudio::PlayAudioEvent(*sound, engine::Vector3(1, 0, 0), nullptr);
  EXPECT_EQ(sound->roomOcclusion, 1.0f);
}

TEST_F(SoundTest, WorldEffectsVoicesAndFootstepsTakeTheTimeScaleAsPitchOtherKindsKeepOne) {
  // Must come before the starts, because the pitch is taken from the time scale at that moment.
  // TearDown puts the scale back to 1.
  engine::Time::SetTimeScale(15.0f);
  struct Case {
    AudioObjecType type;
    float pitch;
  };
  const std::vector<Case> cases = {
      {AudioObjecType::Footsteps, 15.0f}, {AudioObjecType::SfxWorld, 15.0f}, {AudioObjecType::ActorLine, 15.0f},
      {AudioObjecType::Ambience, 1.0f},   {AudioObjecType::RoomTone, 1.0f},  {AudioObjecType::MusicWorld, 1.0f},
      {AudioObjecType::StingsWorld, 1.0f}, {AudioObjecType::SfxMenu, 1.0f},
  };
  std::shared_ptr<AudioObject> ambience;
  for (const Case& c : cases) {
    // Every kind uses the same event, so a difference in pitch can come only from the kind.
    auto sound = ToolsAudio::CreateAudioEventInstance(kFootsteps, c.type);
    ToolsAudio::PlayAudioEvent(*sound, engine::Vector3(1, 0, 0), nullptr);
    EXPECT_EQ(testsupport::Pitch(*sound), c.pitch) << static_cast<int>(c.type);
    // Kept as an example of a sound that started at pitch 1, to show below that a later change of
    // scale does reach it.
    if (c.type == AudioObjecType::Ambience) ambience = sound;
  }
  // The next change of the world's time scale sets every world sound's pitch.
  ToolsAudio::SetAudioInstanceToWorldProperties(15.0f, *ambience, nullptr);
  EXPECT_EQ(testsupport::Pitch(*ambience), 15.0f);
}

TEST_F(SoundTest, AStartWithATrackWritesItWhateverItsValue) {
  struct Case {
    TrackID track;
    float written;
  };
  // No value means "leave the parameter alone". None is written as 999999999, the top of the
  // parameter's range, and Drop is written as 0.
  for (const Case c : {Case{TrackID::None, 999999999.0f}, Case{TrackID::DoorClose, 1.0f}, Case{TrackID::Drop, 0.0f}}) {
    auto sound = ToolsAudio::CreateAudioEventInstance(kGunFire, AudioObjecType::SfxWorld);
    engine::GameObject* door = engine::GameObject::Create("Door");
    ToolsAudio::PlayAudioEvent(*sound, c.track, door);
    EXPECT_EQ(testsupport::Parameter(*sound, "trackID"), c.written);
    EXPECT_EQ(sound->parentGameObject.get(), door);
  }
  auto menu = ToolsAudio::CreateAudioEventInstance(kHover, AudioObjecType::SfxMenu);
  ToolsAudio::PlayAudioEvent(*menu, TrackID::None);
  EXPECT_EQ(testsupport::Parameter(*menu, "trackID"), 999999999.0f);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SoundTest, AStopEndsTheSoundAndAReleaseForgetsItsInstanceButTheRecordStaysListed) {
  ToolsAudio::AudioObjectList list;
  auto kept = ToolsAudio::CreateAudioEventInstance(kRain, list, AudioObjecType::Ambience);
  auto released = ToolsAudio::CreateAudioEventInstance(kRain, list, AudioObjecType::Ambience);
  auto fading = ToolsAudio::CreateAudioEventInstance(kSting, list, AudioObjecType::StingsWorld);
  // The position is deliberately not zero, since a zero one would count as missing and be reported
  // for the 3D rain.
  for (const auto& sound : list) ToolsAudio::PlayAudioEvent(*sound, engine::Vector3(1, 0, 0), nullptr);
  Update();
  // A second handle to the same instance. The release clears the one in the record, so only this
  // copy can show when the middleware itself lets go, which happens at the next update.
  const engine::audio::EventInstance releasedInstance = released->eventInstance;

  // The last argument decides about the release. False leaves the instance usable for another
  // start, true gives it up together with the stop.
  ToolsAudio::StopAudioEvent(*kept, false);
  ToolsAudio::StopAudioEvent(*released, true);
  ToolsAudio::StopAudioEvent(*fading, engine::audio::StopMode::AllowFadeOut, false);
  EXPECT_EQ(kept->PlaybackState(), PlaybackState::Stopped);
  EXPECT_TRUE(kept->eventInstance.isValid()) << "kept for another start";
  EXPECT_FALSE(released->eventInstance.isValid());
  // With a fade allowed, the state passes through Stopping first, so code that waits for the end
  // must not treat this as Stopped.
  EXPECT_EQ(fading->PlaybackState(), PlaybackState::Stopping) << "its authored release runs";
  Update();
  EXPECT_FALSE(releasedInstance.isValid()) << "the middleware let it go";
  // Ten updates are 500 ms, and with the one before them 550 ms, enough for the sting's release to
  // run out.
  Update(10);
  EXPECT_EQ(fading->PlaybackState(), PlaybackState::Stopped);
  // Neither stopping nor releasing takes a record out of its list; that is left to whoever owns
  // the list.
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(SoundTest, ReleasingAListLetsEachInstanceGoWithoutStoppingIt) {
  ToolsAudio::AudioObjectList list;
  auto first = ToolsAudio::CreateAudioEventInstance(kRain, list, AudioObjecType::Ambience);
  auto second = ToolsAudio::CreateAudioEventInstance(kSting, list, AudioObjecType::StingsWorld);
  // A list may contain null entries, and the release has to step over them.
  list.push_back(nullptr);
  for (const auto& sound : {first, second}) ToolsAudio::PlayAudioEvent(*sound, engine::Vector3(1, 0, 0), nullptr);
  Update();
  // A release only marks the instances to be let go once they have stopped. Both keep playing, and
  // their handles stay valid until then.
  ToolsAudio::ReleaseAudioObjectListInstances(list);
  Update();
  EXPECT_EQ(first->PlaybackState(), PlaybackState::Playing);
  EXPECT_EQ(second->PlaybackState(), PlaybackState::Playing);
  EXPECT_EQ(list.size(), 3u);
  // Stops the rain but not the sting, which plays on another bus. The released rain then
  // disappears with the next update.
  ToolsAudio::StopAllBusEventsImmediately(ToolsAudio::busWorld);
  Update();
  EXPECT_FALSE(first->eventInstance.isValid()) << "released and stopped: gone";
  EXPECT_TRUE(second->eventInstance.isValid()) << "another bus";
}

TEST_F(SoundTest, TheTimelineGoesToTheWorldClockWrappedOutsideTheApartmentAndTruncated) {
  struct Case {
    SceneType scene;
    float seconds;
    int ms;
  };
  // Outside the apartment the time wraps at 180 s: 200 becomes 20, -120 becomes 60 and 360 becomes
  // 0. In the apartment 200 s stays 200000 ms. Fractions of a millisecond are cut off, so 179.9996
  // s gives 179999 and does not round up into the next lap.
  const std::vector<Case> cases = {
      {SceneType::Office, 200.0f, 20000},    {SceneType::Office, -120.0f, 60000},
      {SceneType::ApartmentAlone, 0.0f, 0},  {SceneType::Apartment, 200.0f, 200000},
      {SceneType::Apartment, 0.0f, 0},       {SceneType::Apartment, 1.0009f, 1000},
      {SceneType::Office, 360.0f, 0},        {SceneType::Office, 179.9996f, 179999},
  };
  // One sound serves all rows. Each row that expects 0 comes after one that left another position,
  // so it proves a real write and not an untouched start value.
  auto sound = ToolsAudio::CreateAudioEventInstance(kRain, AudioObjecType::Ambience);
  for (const Case& c : cases) {
    ToolsScenes::activeSceneType = c.scene;
    sound->MatchTimelinePosition(c.seconds);
    EXPECT_EQ(testsupport::TimelinePositionMs(*sound), c.ms) << static_cast<int>(c.scene) << " " << c.seconds;
  }
}

TEST_F(SoundTest, WorldPropertiesSetThePitchAndAlignOnlyTimelineSounds) {
  // The world clock is static and outlives the test, which is why it is set back to 0 at the end;
  // TearDown does not do it.
  Story_World::worldTime = 42.5f;
  auto follows = ToolsAudio::CreateAudioEventInstance(kRain, AudioObjecType::Ambience);
  // Only this flag separates the two sounds: the flagged one jumps to 42.5 s, or 42500 ms, while
  // the other stays at 0 and takes just the pitch.
  follows->isTimelineDependent = true;
  auto plain = ToolsAudio::CreateAudioEventInstance(kRain, AudioObjecType::Ambience);
  for (const auto& sound : {follows, plain}) ToolsAudio::SetAudioInstanceToWorldProperties(0.1f, *sound, nullptr);
  EXPECT_EQ(testsupport::TimelinePositionMs(*follows), 42500);
  EXPECT_EQ(testsupport::TimelinePositionMs(*plain), 0);
  EXPECT_FLOAT_EQ(testsupport::Pitch(*follows), 0.1f);
  EXPECT_FLOAT_EQ(testsupport::Pitch(*plain), 0.1f);
  Story_World::worldTime = 0.0f;
}

TEST_F(SoundTest, AnEventsLengthIsItsWholeSeconds) {
  auto sting = ToolsAudio::CreateAudioEventInstance(kSting, AudioObjecType::StingsWorld);
  // The milliseconds are cut down to whole seconds, so 2999 gives 2 and not 3. Code that waits for
  // this length may go on almost a second before the sound ends.
  EXPECT_EQ(ToolsAudio::GetAudioEventLength(sting.get()), 2.0f) << "2999 ms";
  auto rain = ToolsAudio::CreateAudioEventInstance(kRain, AudioObjecType::Ambience);
  EXPECT_EQ(ToolsAudio::GetAudioEventLength(rain.get()), 180.0f);
  EXPECT_EQ(ToolsAudio::GetAudioEventLength(nullptr), 0.0f);
  auto none = ToolsAudio::CreateAudioEventInstance("event:/x", AudioObjecType::SfxWorld);
  // A null record and one without an instance both count as length 0, so callers get a number in
  // either case.
  EXPECT_EQ(ToolsAudio::GetAudioEventLength(none.get()), 0.0f);
}

TEST_F(SoundTest, TheDiagnosticsNameEachMissingFixedEvent) {
  // The fixture bank lacks exactly one of the fixed events. Adding that event to the bank, or a
  // new fixed path to the check, changes the count and the text expected here.
  ToolsAudio::CheckIfEventPathsAreValid();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "CheckIfEventPathsAreValid() Found 1 invalid paths:\n"
                           "AudioSystem Invalid path: event:/Sfx/UI/Inventory"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "No errors found!"));
}

TEST_F(SoundTest, AnEmitterRegistersWithTheHubUnlessItHasNoIdentity) {
  Manager* hub = nullptr;
  {
    engine::LogCapture quiet;
    engine::GameObject* hubObject = engine::GameObject::Create("Hub");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
  }
  // Drops what building the hub left behind, because the errors are compared as a complete list at
  // the end.
  log.Clear();
  auto makeEmitter = [](const char* name, AudioEventInstanceID id) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The object stays inactive until eventID is set. Otherwise the emitter would wake without an
    // identity and report an error even for the rain.
    object->SetActive(false);
    auto* emitter = object->AddComponent<AudioEventInstance>();
    emitter->eventID = id;
    object->SetActive(true);
    return emitter;
  };
  AudioEventInstance* rain = makeEmitter("Rain", AudioEventInstanceID::RainWindow);
  AudioEventInstance* nameless = makeEmitter("Nameless", AudioEventInstanceID::None);
  EXPECT_EQ(rain->manager.get(), hub);
  ASSERT_NE(rain->audioObjectInstance, nullptr);
  EXPECT_EQ(rain->audioObjectInstance->instanceLocation, Manager::currentLocation::None);
  // Two emitters exist but only one is registered. The nameless one still gets a record, so its
  // pointer is not null, but the hub never sees it.
  ASSERT_EQ(hub->onAwakeWorldAmbientAudioEventInstances.size(), 1u);
  EXPECT_EQ(hub->onAwakeWorldAmbientAudioEventInstances[0].get(), rain);
  EXPECT_NE(nameless->audioObjectInstance, nullptr);
  EXPECT_EQ(log.Errors(), Lines{"AudioEventInstance(Nameless) was created but no eventID was assigned!"});
}

}  // namespace
}  // namespace soundtest
