/*
 * Checks how a save record turns repeated requests for a music set into its numbered members.
 * GetActiveMusicStingFromEventSet keeps one tracker per requested set in musicStingsTracker, and
 * that tracker decides what the next request plays, so the order and number of calls matter in
 * these tests. The parameterized suite runs sets past their end; the single tests cover the first
 * request, a missing member, duplicate trackers and a round trip through storage. The last test
 * pins the names and numbers of the enumeration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/MusicStingEvent.h"
#include "core/save/NewSaveGameFile.h"
#include "core/save/ToolsSaveGame.h"
#include "core/save/SaveTestRecords.h"
#include "engine/core/Log.h"

namespace {

using E = MusicStingEvent;

// One set with the answers expected from successive requests. The list must run at least one
// request past the last member, since the test expects the set to be finished afterwards.
struct SetCase {
  E set;
  std::vector<E> plays;  // one per request
  int total;             // after the requests
};

class MusicStingSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(MusicStingSets, PlayMembersInOrderThenRepeatTheLast) {
  const SetCase& c = GetParam();
  NewSaveGameFile save;
  engine::LogCapture log;
  for (std::size_t i = 0; i < c.plays.size(); ++i) {
    SCOPED_TRACE("request " + std::to_string(i + 1));
    // Compares names, not values, so a failure prints readable text.
    EXPECT_EQ(MusicStingEvents::Name(save.GetActiveMusicStingFromEventSet(c.set)), MusicStingEvents::Name(c.plays[i]));
  }
  // Stops the test here if the list is empty, before element 0 is read.
  ASSERT_EQ(save.musicStingsTracker.size(), 1u);
  EXPECT_EQ(save.musicStingsTracker[0].stingEventSet, c.set);
  EXPECT_EQ(save.musicStingsTracker[0].total, c.total);
  EXPECT_TRUE(save.musicStingsTracker[0].reachedLastEvent);
  EXPECT_TRUE(log.Entries().empty());
}

// With three members, five requests take the total through 1, 2, 3, 4, 4. With one member, three
// requests give 1, 2, 2. The final total is therefore the member count plus one.
INSTANTIATE_TEST_SUITE_P(
    Sets, MusicStingSets,
    ::testing::Values(
        // Past the last member the total grows once more, then stays.
        SetCase{E::Cop_Interrogates_Set,
                {E::Cop_Interrogates_01, E::Cop_Interrogates_02, E::Cop_Interrogates_03, E::Cop_Interrogates_03,
                 E::Cop_Interrogates_03},
                4},
        SetCase{E::World_Dinner_Start_Set, {E::World_Dinner_Start_01, E::World_Dinner_Start_01, E::World_Dinner_Start_01}, 2},
        SetCase{E::Player_KnifeAttack_Wife_Set,
                {E::Player_KnifeAttack_Wife_01, E::Player_KnifeAttack_Wife_02, E::Player_KnifeAttack_Wife_02},
                3},
        SetCase{E::Cop_Interrogates_Both_SuffocatesPlayer_Set,
                {E::Cop_Interrogates_Both_SuffocatesPlayer_01, E::Cop_Interrogates_Both_SuffocatesPlayer_02,
                 E::Cop_Interrogates_Both_SuffocatesPlayer_02},
                3}));

TEST(MusicStingTracker, FirstRequestCreatesTheTrackerAtMemberOne) {
  NewSaveGameFile save;
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::Wife_SaysHi_Set), E::Wife_SaysHi_01);
  ASSERT_EQ(save.musicStingsTracker.size(), 1u);
  // This reference is read only before another set is requested, because adding a tracker may move
  // the vector's elements.
  const MusicSting& tracker = save.musicStingsTracker[0];
  EXPECT_EQ(tracker.activeStingEvent, E::Wife_SaysHi_01);
  EXPECT_EQ(tracker.total, 1);
  EXPECT_FALSE(tracker.reachedLastEvent);
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::Wife_SaysHi_Set), E::Wife_SaysHi_02);

  // Another set keeps its own progress.
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::Cop_Electrocuted_Set), E::Cop_Electrocuted_01);
  // The request for the other set in between did not disturb the count: this set goes from 02 on
  // to 03.
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::Wife_SaysHi_Set), E::Wife_SaysHi_03);
  EXPECT_EQ(save.musicStingsTracker.size(), 2u);
}

TEST(MusicStingTracker, ASetWithoutAFirstMemberLogsAndPlaysNone) {
  NewSaveGameFile save;
  engine::LogCapture log;
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::World_Loop_End), E::None);
  // The member name is built from the set's name by putting 01 in place of its last part, so
  // World_Loop_End looks for World_Loop_01.
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"CreateNewSting(World_Loop_End) Child sting [World_Loop_01] does NOT exist!"});
  // The next request finds no member either: the set is finished, silently.
  log.Clear();
  // The failed first request must not repeat its error, or a missing member would log at each
  // later request.
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::World_Loop_End), E::None);
  EXPECT_TRUE(save.musicStingsTracker.at(0).reachedLastEvent);
  EXPECT_TRUE(log.Entries().empty());
}

TEST(MusicStingTracker, WithSeveralTrackersOfOneSetTheLastIsUsed) {
  NewSaveGameFile save;
  // The two trackers disagree on purpose. The first is finished at member 3 and would play 03
  // again; the second stands at member 1, so 02 proves which one was used.
  save.musicStingsTracker = {{E::Cop_Arrival_Intro_Set, E::Cop_Arrival_Intro_03, 3, true},
                             {E::Cop_Arrival_Intro_Set, E::Cop_Arrival_Intro_01, 1, false}};
  EXPECT_EQ(save.GetActiveMusicStingFromEventSet(E::Cop_Arrival_Intro_Set), E::Cop_Arrival_Intro_02);
  EXPECT_EQ(save.musicStingsTracker[0].total, 3);
  EXPECT_EQ(save.musicStingsTracker[1].total, 2);
}

TEST(MusicStingTracker, ProgressCarriesAcrossStoringAndReading) {
  NewSaveGameFile save;
  // Two requests bring the tracker to member 2, so 03 after reading shows that the progress was
  // stored; a fresh tracker would answer 01.
  save.GetActiveMusicStingFromEventSet(E::Cop_Interrogates_Set);
  save.GetActiveMusicStingFromEventSet(E::Cop_Interrogates_Set);
  ToolsSaveGame::ReadResult<NewSaveGameFile> read =
      ToolsSaveGame::DeserializeSaveGame(*ToolsSaveGame::SerializeSaveGame(save, false), false);
  // The record is used only once the read is known to have succeeded.
  ASSERT_TRUE(read);
  EXPECT_EQ(read.record->GetActiveMusicStingFromEventSet(E::Cop_Interrogates_Set), E::Cop_Interrogates_03);

  // A stored record without the tracker list gets one at its first request.
  ToolsSaveGame::ReadResult<NewSaveGameFile> bare =
      ToolsSaveGame::DeserializeSaveGame(savetest::Framed(R"({"gotInsideApartment":true})"), false);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare.record->GetActiveMusicStingFromEventSet(E::Wife_Drugged_GoingToNap_Set), E::Wife_Drugged_GoingToNap_01);
  EXPECT_EQ(bare.record->musicStingsTracker.size(), 1u);
}

TEST(MusicStingEvents, NamesAndSetsFollowTheEnumeration) {
  EXPECT_EQ(MusicStingEvents::Name(E::World_OfficeEndSequence_UseRevolver_Real), "World_OfficeEndSequence_UseRevolver_Real");
  // Pins the number as well as the name, so inserting or reordering earlier members fails here.
  EXPECT_EQ(static_cast<int>(*MusicStingEvents::Parse("Player_KnifeAttack_Wife_01")), 50);
  EXPECT_FALSE(MusicStingEvents::Parse("cop_interrogates_01"));  // case counts
  // A number outside the enumeration gives an empty name.
  EXPECT_EQ(MusicStingEvents::Name(static_cast<E>(59)), "");
  // Collects the numbers first, so a failure shows the whole list of sets and not just one
  // mismatch.
  std::vector<int> sets;
  for (int i = 0; i < MusicStingEvents::count; ++i)
    if (MusicStingEvents::IsSet(static_cast<E>(i))) sets.push_back(i);
  EXPECT_EQ(sets, (std::vector<int>{3, 11, 15, 19, 22, 28, 35, 49}));
}

}  // namespace
