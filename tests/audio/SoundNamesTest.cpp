// Sound names to event paths and back: one-shots, menu sounds, stings,
// tracks and the sounds of objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioEventInstanceID.h"
#include "audio/AudioObjecType.h"
#include "audio/ObjectType.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "core/save/MusicStingEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Lines = std::vector<std::string>;

// The path builders run while the table is filled, so the loop compares finished strings.
// One-shots can be given as an enum member or as text, and text is not looked up in the enum: a
// name that matches no member exactly still yields a path.
TEST(SoundNames, OneShotPathsEndInTheNameAndTheReactionPlaysItsOwnEvent) {
  struct Case {
    std::string built;
    std::string path;
  };
  const std::vector<Case> cases = {
      {ToolsAudio::GetPathFromOneShotEvent(OneShotEvent::GunFire), "event:/Sfx/OneShot/GunFire"},
      {ToolsAudio::GetPathFromOneShotEvent(OneShotEvent::actorReaction), "event:/Sfx/Characters/Reactions"},
      {ToolsAudio::GetPathFromOneShotEvent("actorReaction"), "event:/Sfx/Characters/Reactions"},
      // Only the exact name plays the reactions; the text is kept as written.
      {ToolsAudio::GetPathFromOneShotEvent("ActorReaction"), "event:/Sfx/OneShot/ActorReaction"},
      {ToolsAudio::GetPathFromOneShotEvent("gunfire"), "event:/Sfx/OneShot/gunfire"},
      {ToolsAudio::GetPathFromMenuOneShotEvent(OneShotEvent::Menu_HoverButton), "event:/Music/Menu/Menu_HoverButton"},
      {ToolsAudio::GetPathFromMusicSting(MusicStingEvent::World_Loop_End), "event:/Sfx/Music/Stings/World_Loop_End"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.path);
}

// The rows sample the list instead of covering it. A member slipped in between two sampled ones
// that pushes the later numbers up by one fails the next row: after actorReaction (119), for
// example, actorTableHeadImpact would become 125 instead of 124.
TEST(SoundNames, TheOneShotListKeepsItsNumbers) {
  const std::vector<std::pair<OneShotEvent, int>> rows = {
      {OneShotEvent::None, 0},
      {OneShotEvent::actorBabyClothesRemove, 1},
      {OneShotEvent::actorReaction, 119},
      {OneShotEvent::actorTableHeadImpact, 124},
      {OneShotEvent::BangOnDoor, 125},
      {OneShotEvent::actorWifeHumming, 224},
      {OneShotEvent::actorWifeCrying, 225},
      {OneShotEvent::WatchSequence_QuickShake, 229},
      {OneShotEvent::Menu_Open, 230},
      {OneShotEvent::Menu_HoverButton, 232},
      {OneShotEvent::Menu_SelectButton, 233},
      {OneShotEvent::Menu_ChangeToggle, 236},
  };
  for (const auto& [member, value] : rows) EXPECT_EQ(static_cast<int>(member), value) << OneShotEventName(member);
}

// A text, the member it parses to and the errors logged on the way.
template <class Member>
struct ParseCase {
  std::string text;
  Member member;
  // Compared as a whole and in order, so an empty list demands that parsing logs no error at all.
  Lines errors;
};

// Callers name Member explicitly because it cannot be deduced from a braced list of cases; Parse
// is deduced from the lambda.
template <class Member, class Parse>
void ExpectParsed(const std::vector<ParseCase<Member>>& cases, Parse parse) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture for each case keeps the errors of one row out of the next. It has to exist
    // before the parse below, whose errors it collects.
    engine::LogCapture log;
    EXPECT_EQ(parse(c.text), c.member);
    EXPECT_EQ(log.Errors(), c.errors);
  }
}

// A returned None is ambiguous: it stands for the text "None" as well as for empty or unknown
// text. The log tells them apart, since the real name stays silent and the other two produce one
// error each.
TEST(SoundNames, OneShotNamesParseIgnoringCaseAndAnUnknownOneLogsOnce) {
  ExpectParsed<OneShotEvent>({
      {"gunfire", OneShotEvent::GunFire, {}},
      {"MENU_hoverbutton", OneShotEvent::Menu_HoverButton, {}},
      {"None", OneShotEvent::None, {}},
      {"", OneShotEvent::None, {"PlaySfx() Clip name does NOT exist in the OneShotEvent Enum list! ERROR:"}},
      {"Nothing", OneShotEvent::None,
       {"PlaySfx(Nothing) Clip name does NOT exist in the OneShotEvent Enum list! ERROR:"}},
  }, [](const std::string& text) { return ToolsAudio::GetOneShotEventFromString(text); });
}

// "None" is a known name, so it gets just the general report that follows a None result. "Bogus"
// fails the lookup first and therefore logs two lines: one ending in the reason, then the same
// general report.
TEST(SoundNames, TrackNamesParseIgnoringCaseAndNoneIsAlwaysReported) {
  const std::string list = ") Clip name does NOT exist in the TrackID Enum list! ERROR:";
  ExpectParsed<TrackID>({
      {"DoorClose", TrackID::DoorClose, {}},
      {"phoneringtone", TrackID::PhoneRingtone, {}},
      {"None", TrackID::None, {"PlaySfx(None" + list}},
      {"Bogus", TrackID::None, {"PlaySfx(Bogus" + list + " no member named Bogus", "PlaySfx(Bogus" + list}},
  }, [](const std::string& text) { return ToolsAudio::GetTrackIDFromString(text); });
}

// Numbers repeat across families, DoorOpen and ContainerOpen both being 0, so a number alone does
// not say which track is meant. The walk below relies on this: a member numbered 0 marks the start
// of the next family.
TEST(SoundNames, TrackNumbersCountFromZeroInEachFamily) {
  EXPECT_EQ(static_cast<int>(TrackID::None), 999999999);
  for (TrackID first : {TrackID::DoorOpen, TrackID::ContainerOpen, TrackID::InventoryHighlight, TrackID::Drop,
                        TrackID::CursorClickMove, TrackID::ThatMakesNoSense})
    EXPECT_EQ(static_cast<int>(first), 0);
  // In list order each family counts 0, 1, 2, ...: inventory, cursor, time loop,
  // stings, door, container, switch, phone, pick-up, refusal lines.
  std::vector<int> familySizes;
  for (const auto& member : TrackIDs::kMembers) {
    if (member.id == TrackID::None) continue;
    if (static_cast<int>(member.id) == 0) familySizes.push_back(0);
    // A list that did not begin with a 0 would leave no family open, and back() on an empty vector
    // is undefined, so the test stops here instead.
    ASSERT_FALSE(familySizes.empty());
    // The last entry is both the number expected next and the size so far. A family opens at 0,
    // its first member is checked against 0 and raises the entry to 1, and the second member must
    // then be 1.
    EXPECT_EQ(static_cast<int>(member.id), familySizes.back()++) << member.name;
  }
  // The sizes catch what counting cannot: if the last door track were dropped, the rest would
  // still count 0 to 4 without a gap, and only the 6 here would fail.
  EXPECT_EQ(familySizes, (std::vector<int>{3, 12, 3, 9, 6, 4, 3, 5, 3, 5}));
  // Every member parses back from its own name.
  for (const auto& member : TrackIDs::kMembers) {
    // None is skipped because parsing it logs an error even though it is a member, which would
    // break the empty-log check.
    if (member.id == TrackID::None) continue;
    engine::LogCapture log;
    EXPECT_EQ(ToolsAudio::GetTrackIDFromString(member.name), member.id) << member.name;
    EXPECT_TRUE(log.Errors().empty()) << member.name;
  }
}

// Casting each value from 0 to count - 1 relies on the stings being numbered without gaps. One
// capture spans the loop, so an error from any sting fails the final check.
TEST(SoundNames, EveryStingRoundTripsThroughItsPath) {
  engine::LogCapture log;
  for (int value = 0; value < MusicStingEvents::count; ++value) {
    const auto sting = static_cast<MusicStingEvent>(value);
    EXPECT_EQ(ToolsAudio::GetMusicStingFromPath(ToolsAudio::GetPathFromMusicSting(sting)), sting) << value;
  }
  EXPECT_TRUE(log.Errors().empty());
}

// The folder is optional, as the second row shows with a bare name. For an unknown sting the
// folder is removed before reporting, so the message says Nope, and the reason sits in a single
// line where a track name would log two.
TEST(SoundNames, AStingPathParsesIgnoringCaseAndAnUnknownOneIsReported) {
  ExpectParsed<MusicStingEvent>({
      {"event:/Sfx/Music/Stings/world_loop_END", MusicStingEvent::World_Loop_End, {}},
      {"Cop_Electrocuted_02", MusicStingEvent::Cop_Electrocuted_02, {}},
      {"event:/Sfx/Music/Stings/Nope", MusicStingEvent::None,
       {"PlaySfx(Nope) Clip name does NOT exist in the MusicStingEvent Enum list! ERROR: no member named Nope"}},
  }, [](const std::string& text) { return ToolsAudio::GetMusicStingFromPath(text); });
}

// No member has the number 11, and the name function answers with the digits instead of failing.
// The number list further down skips 11 for the same reason.
TEST(SoundNames, AmbienceNamesKeepTheirNumbers) {
  const std::vector<std::pair<AudioEventInstanceID, std::string>> rows = {
      {AudioEventInstanceID::None, "None"},
      {AudioEventInstanceID::FridgeHumming, "FridgeHumming"},
      {AudioEventInstanceID::BED_RoomTone, "BED_RoomTone"},
      {AudioEventInstanceID::PS_Closet_Wall_Left, "PS_Closet_Wall_Left"},
      {AudioEventInstanceID::PS_Alone_Closet_Wall_Left, "PS_Alone_Closet_Wall_Left"},
      {AudioEventInstanceID::PS_Office_Bottom, "PS_Office_Bottom"},
      {static_cast<AudioEventInstanceID>(11), "11"},
  };
  for (const auto& [id, name] : rows) EXPECT_EQ(AudioEventInstanceIDName(id), name);
  // Scenes author emitters by these numbers.
  const std::vector<int> numbers = {0,  1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  12,  13,  14,  20,  21,  22,  30,
                                    31, 40, 41, 42, 50, 120, 121, 122, 130, 131, 140, 141, 142, 150, 200, 201, 202, 203};
  std::vector<int> listed;
// Expanded once per entry of the list macro. It records the enum's own number and ignores the
// value argument, so the comparison tests the enum itself, along with the order of the entries.
#define AMBIENCE_NUMBER(name, value) listed.push_back(static_cast<int>(AudioEventInstanceID::name));
  AUDIO_EVENT_INSTANCE_IDS(AMBIENCE_NUMBER)
#undef AMBIENCE_NUMBER
  EXPECT_EQ(listed, numbers);
}

// Both checks compare the full list in order, so adding, removing or moving an entry means
// updating the numbers here. The surfaces open with 999 before counting from 0 to 12.
TEST(SoundNames, SurfacesAndSoundKindsKeepTheirNumbers) {
  std::vector<int> surfaces;
#define SURFACE_NUMBER(name, value) surfaces.push_back(static_cast<int>(ObjectType::name));
  OBJECT_TYPES(SURFACE_NUMBER)
#undef SURFACE_NUMBER
  EXPECT_EQ(surfaces, (std::vector<int>{999, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  std::vector<int> kinds;
#define KIND_NUMBER(name, value) kinds.push_back(static_cast<int>(AudioObjecType::name));
  AUDIO_OBJEC_TYPES(KIND_NUMBER)
#undef KIND_NUMBER
  EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The kind gives the folder and the identity gives the last part of the path. The suffix depends
// on two door properties, and the elevator wins over sliding when both apply. The mug carries both
// settings too and gets no suffix, because its kind is not Door.
TEST(SoundNames, AnObjectsSoundIsItsKindAndIdentityWithTheDoorsSuffix) {
  using C = Obj_Properties_Class::objectClassList;
  using L = Manager::currentLocation;
  struct Case {
    const char* what;
    C kind;
    ObjectID id;
    L room;
    bool sliding;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"plain door", C::Door, ObjectID::Door, L::Kitchen, false, "event:/Sfx/Objects/Door/Door"},
      {"elevator door, also sliding", C::Door, ObjectID::Door, L::Elevator, true, "event:/Sfx/Objects/Door/DoorElevator"},
      {"sliding door", C::Door, ObjectID::Door, L::Bedroom, true, "event:/Sfx/Objects/Door/DoorSliding"},
      {"a mug in the elevator", C::PickUp, ObjectID::Mug, L::Elevator, true, "event:/Sfx/Objects/PickUp/Mug"},
      {"the radio", C::Static, ObjectID::Radio, L::None, false, "event:/Sfx/Objects/Static/Radio"},
  };
  // Constructed before the loop creates its game objects, and alive until the test ends.
  engine::Runtime runtime(engine::RuntimeConfig{});
  for (const Case& c : cases) {
    engine::GameObject* object = engine::GameObject::Create(c.what);
    object->SetActive(false);  // described, never set up
    auto* properties = object->AddComponent<Obj_Properties_Class>();
    properties->objectClass = c.kind;
    properties->baseDescription.objectID = c.id;
    properties->doorProperties.location = c.room;
    properties->doorProperties.isSlidingDoor = c.sliding;
    EXPECT_EQ(ToolsAudio::GetObjectEventPath(*properties), c.path) << c.what;
  }
}

}  // namespace
