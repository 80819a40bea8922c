// The shipped sound bank holds every event and bus the game's path rules
// build, spelled as built, on its bus, with the parameters the game writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundSupport.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "audio/ToolsAudioDialogLines.h"
#include "audio/ToolsAudioVoice.h"
#include "content_import/XMLParsing.h"
#include "core/save/MusicStingEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// Compares what the game's path builders return with the manifest of the loaded sound bank.
// Families() groups the built paths with the bus and parameter ranges they need, and the fixture's
// Definition() finds each one's event by exact spelling. The bus, voice and fixed-event tests do
// the same for names that are constants. The last test goes the other way round the data: it reads
// measured line lengths from the content folder and looks for a matching recording in the banks'
// audio tables.
struct Range {
  const char* name;
  float minimum;
  float maximum;
};
const Range kTrack{"trackID", 0.0f, 999999999.0f};
const Range kObjectType{"ObjectType", 0.0f, 999.0f};
const Range kActors{"Actors", 0.0f, 6.0f};
const Range kOcclusion{"roomOcclusion", 0.0f, 1.0f};
const Range kRoom{"roomID", 0.0f, 1.0f};

// A family of built paths: the bus they play on and the parameters written to them.
struct Family {
  const char* what;
  std::vector<std::string> paths;
  const char* bus;
  std::vector<Range> parameters;
};

// Casts each number from first to last, both included, to a one-shot and asks the game for its
// path. The menu flag picks the builder, so a range must not mix world and menu members.
std::vector<std::string> OneShots(int first, int last, bool menu) {
  std::vector<std::string> paths;
  for (int value = first; value <= last; ++value) {
    const auto member = static_cast<OneShotEvent>(value);
    // Its path is covered by the "reactions" family, which expects the voice bus rather than the
    // world bus.
    if (member == OneShotEvent::actorReaction) continue;  // plays the reactions event
    paths.push_back(menu ? ToolsAudio::GetPathFromMenuOneShotEvent(member) : ToolsAudio::GetPathFromOneShotEvent(member));
  }
  return paths;
}

// Starts at 1, so the member with value 0 is never asked for a path, and members for which IsSet
// is true are left out as well.
std::vector<std::string> Stings() {
  std::vector<std::string> paths;
  for (int value = 1; value < MusicStingEvents::count; ++value) {
    const auto sting = static_cast<MusicStingEvent>(value);
    if (!MusicStingEvents::IsSet(sting)) paths.push_back(ToolsAudio::GetPathFromMusicSting(sting));
  }
  return paths;
}

std::vector<std::string> Ambience() {
  std::vector<std::string> paths;
// Expands once per entry of the ID list and uses the enumerator's own name as the last part of the
// path. Renaming an enumerator therefore changes the event that the bank has to hold. None is
// skipped because it stands for no event.
#define AMBIENCE_PATH(name, value) \
  if (AudioEventInstanceID::name != AudioEventInstanceID::None) paths.push_back(std::string(ToolsAudio::ambienceEventPath) + #name);
  AUDIO_EVENT_INSTANCE_IDS(AMBIENCE_PATH)
#undef AMBIENCE_PATH
  return paths;
}

std::vector<Family> Families() {
  using namespace ToolsAudio;
  // The ranges in a row apply to every path of that row. One-shots 1 to 229 are looked for on the
  // world bus and 230 to 236 on the menu bus, so a member numbered above 236 is not checked until
  // a range is extended. An empty parameter list, as for the logo music, leaves only path and bus
  // to compare.
  return {
      {"world one-shots", OneShots(1, 229, false), busWorld, {kTrack, kObjectType, kActors, kOcclusion}},
      {"footsteps", {eventFootsteps}, busWorld, {kTrack, kObjectType, kActors, kOcclusion}},
      {"voices", {dialogLineEventPath, dialogLineLocalEventPath, whispersDialogEventPath}, busVO, {kActors, kOcclusion}},
      {"reactions", {eventActorReactionsPath}, busVO, {kTrack, kObjectType, kActors, kOcclusion}},
      {"ambience", Ambience(), busWorld, {kOcclusion, kRoom}},
      {"music", {musicLayersEventPath, musicInventoryEventPath}, busMusic, {kTrack}},
      {"radio", {eventRadioMusic}, busMusic, {kTrack, kOcclusion}},
      {"stings", Stings(), busMusic, {kTrack}},
      {"menu music", {eventMusicMainMenu, eventMusicLoadingScreen}, busMenu, {kTrack}},
      {"logo music", {eventMusicLoadingScreenLogo}, busMenu, {}},
      {"menu sounds", OneShots(230, 236, true), busMenu, {kTrack}},
      {"interface", {eventInventory, eventCursor}, busMenu, {kTrack}},
  };
}

class SoundBank : public ::testing::Test {
 protected:
  // Must stay above audio: members are initialised in the order they are declared, and the
  // reference below is obtained from this runtime.
  engine::Runtime runtime{{.contentDir = GAME_CONTENT_DIR}};
  engine::audio::AudioSystem& audio = testsupport::ReadyAudio(runtime);

  // Compares case-sensitively, so a path that differs from the bank only in its capitals yields
  // null. The pointer refers into the manifest and stays useful only as long as the fixture's
  // audio system.
  const engine::audio::EventDefinition* Definition(const std::string& path) const {
    for (const auto& bank : audio.manifest().banks)
      for (const auto& event : bank.events)
        if (event.path == path) return &event;
    return nullptr;
  }
};

TEST_F(SoundBank, EveryBusIsThereAsSpelled) {
  for (const char* path : {"bus:/", "Bus:/Master", ToolsAudio::busVO, ToolsAudio::busWorld, ToolsAudio::busMusic,
                           ToolsAudio::busMenu}) {
    engine::audio::Bus bus;
    ASSERT_EQ(audio.GetBus(path, &bus), engine::audio::Result::Ok) << path;
    std::string spelled;
    bus.getPath(&spelled);
    // Finding the bus is not enough; the path it reports must equal the one asked for, capitals
    // included, as with "Bus:/Master".
    EXPECT_EQ(spelled, path);
  }
}

TEST_F(SoundBank, EveryBuiltPathIsAnEventOnItsBusWithTheParametersWritten) {
  engine::LogCapture log;
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.what);
    // Without this, a builder that returned nothing would pass, because the loop below would have
    // no path to test.
    EXPECT_FALSE(family.paths.empty());
    for (const std::string& path : family.paths) {
      const engine::audio::EventDefinition* event = Definition(path);
      // Ends the whole test, since event is dereferenced next; families after the first missing
      // path are then not looked at.
      ASSERT_NE(event, nullptr) << path << " is not spelled as the game builds it";
      EXPECT_EQ(event->bus, family.bus) << path;
      for (const Range& wanted : family.parameters) {
        // A range is compared only where the names match, so a parameter that is absent altogether
        // has to be noticed through this flag.
        bool found = false;
        for (const auto& parameter : event->parameters) {
          if (parameter.name != wanted.name) continue;
          found = true;
          EXPECT_EQ(parameter.minimum, wanted.minimum) << path << " " << wanted.name;
          EXPECT_EQ(parameter.maximum, wanted.maximum) << path << " " << wanted.name;
        }
        EXPECT_TRUE(found) << path << " lacks " << wanted.name;
      }
      // The middleware finds it by that path and reports the same spelling.
      auto sound = ToolsAudio::CreateAudioEventInstance(path, AudioObjecType::SfxWorld);
      EXPECT_EQ(sound->eventPath, path);
    }
  }
  // The streamed front() is evaluated only when the expectation fails, which means there is at
  // least one error to read.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SoundBank, TheFixedEventsAreAllThere) {
  engine::LogCapture log;
  ToolsAudio::CheckIfEventPathsAreValid();
  // The info line shows that the check ran to its good end; an empty error list alone would also
  // result from a check that did nothing.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CheckIfEventPathsAreValid() No errors found!"));
  EXPECT_TRUE(log.Errors().empty());
}


TEST_F(SoundBank, TheVoiceEventsTakeTheirSoundFromTheGameIn3D) {
  for (const char* path :
       {ToolsAudio::dialogLineEventPath, ToolsAudio::dialogLineLocalEventPath, ToolsAudio::whispersDialogEventPath}) {
    const engine::audio::EventDefinition* event = Definition(path);
    ASSERT_NE(event, nullptr) << path;
    EXPECT_TRUE(event->hasProgrammerSound) << path;
    EXPECT_TRUE(event->is3D) << path;
    // A programmer sound is supplied at run time, so the event itself carries no length of its
    // own.
    EXPECT_EQ(event->lengthMs, 0) << path << ": the recording decides";
  }
}

TEST_F(SoundBank, TheAudioTablesHoldEveryMeasuredRecordingAtItsLength) {
  std::vector<DialogLineLength> lengths;
  {
    engine::LogCapture quiet;
    ASSERT_TRUE(XMLParsing::CreateDialogueXMLDic(lengths, std::string(GAME_CONTENT_DIR) + "/Audio/Metadata/AudioFile"));
  }
  ASSERT_FALSE(lengths.empty());
  // Each measured row needs at least one recording, but a recording without a row goes unnoticed.
  // There is no early exit, so if several tables hold the same name, all of them must have the
  // right length.
  for (const DialogLineLength& row : lengths) {
    SCOPED_TRACE(row.name);
    bool found = false;
    for (const auto& bank : audio.manifest().banks)
      for (const auto& entry : bank.audioTable) {
        if (ToolsAudio::GetAudioKeyNameWithoutFolderPath(entry.key) != row.name) continue;
        found = true;
        EXPECT_TRUE(ToolsAudio::IsAudioKeyValid(entry.key));
        // Adding 0.5 before the cast rounds to the nearest millisecond: 2.5 s gives 2500.5 and so
        // 2500. A plain cast would lose a millisecond whenever the float product falls just below
        // a whole number.
        EXPECT_EQ(entry.lengthMs, static_cast<unsigned>(row.length * 1000.0f + 0.5f));
      }
    EXPECT_TRUE(found) << "no recording of that name in the tables";
  }
  EXPECT_TRUE(ToolsAudio::IsAudioKeyValid("ActorSingleLines/Sink"));
  // The key is given with its folder, although the rows are matched above by the name without it.
  EXPECT_EQ(ToolsAudio::GetAudioDialogLineLength("ActorSingleLines/Sink", lengths), 2.5f);
}

}  // namespace
