// The end of a loop: the kind's remaps and grants, the day count, the save
// and the next scene with its opening cutscene.
#include "StoryFixture.h"
#include "core/World_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/actorDialog.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

using Kind = std::shared_ptr<ActorKnowledge> Story_Player::*;

struct EndCase {
  // Becomes part of the test's name through the lambda at the instantiation, so it must be unique
  // in its table and hold only letters, digits and underscores.
  const char* label;
  SceneType scene;
  // Pointers to members are used because the table is filled before a level or a player exists;
  // each test applies them to its own player.
  Kind kind;
  int priorTotal;  // the kind's total before this end
  bool betrayTimer;
  bool creditsKnown;
  // expected
  Kind endedAs;
  // For rows that play at once this is the running sequence; for the others it is the one stored
  // to start after the load.
  TimelineSequences sequence;
  // True in the apartment rows, where the level is set up again in place, and false in the office
  // rows, where the sequence waits for the next level.
  bool playsNow;
  // Whether the end is expected to log that its variation was not taken into account; the second
  // office exit is the one row that does.
  bool variationError;
};

class LoopEnds : public StoryTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LoopEnds, ChooseTheNextLoopsCutscene) {
  const EndCase& c = GetParam();
  Story_Player& player = Player();
  // The active scene belongs to the inputs of the choice, so it has to be set before the day is
  // ended.
  ToolsScenes::activeSceneType = c.scene;
  (player.*c.kind)->total = c.priorTotal;
  player.restartBetrayWifeTimer->state = c.betrayTimer;
  player.apartmentAloneCreditsComplete->state = c.creditsKnown;
  // Cleared so that a true value afterwards can only come from this end's own sequence, and the
  // log is emptied for the same reason.
  Timeline().inCutscene = false;
  log.Clear();

  player.EndDayResult(player.*c.kind);
  Frames(1);
  // In the same scene the level is set up again at once, with the facts as saved.
  ASSERT_TRUE(player.restartSelectedKnowledge);
  // Names are compared instead of pointers, so the check still holds if setting the level up again
  // replaced the fact objects.
  EXPECT_EQ(player.restartSelectedKnowledge->name, (player.*c.endedAs)->name);
  EXPECT_EQ(player.restartDay->total, 1);
  if (c.playsNow) {
    EXPECT_TRUE(Timeline().inCutscene);
    EXPECT_EQ(Timeline().currentSequence, c.sequence);
    EXPECT_EQ(world->waitingForCutscene, c.sequence);
  } else {
    // With the next level still to come, the restart remains open and the kind's fact stays
    // raised, so whatever runs after the load can still read both.
    EXPECT_TRUE(player.isRestarting->state) << "until the next level is set up";
    EXPECT_TRUE((player.*c.endedAs)->state);
    EXPECT_EQ(Timeline().sequenceToStartAfterLoad, c.sequence);
  }
  EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Did not take this variation into account!"), c.variationError);
}

// The first two rows differ only in the betrayal timer: running, it turns the out-of-time end into
// the betrayal end and its sequence into RestartLoopStart; not running, the kind stays and
// Apartment_End plays. The office exits differ only in their prior total: 0 and 2 give
// Office_Ending, while 1 falls back to RestartLoopStart and logs the error. Known credits swap the
// credits sequence for the plain one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoopEnds,
    ::testing::Values(
        EndCase{"OutOfTimeWhileBetraying", SceneType::Apartment, &Story_Player::restartOutOfTime, 0, true, false,
                &Story_Player::restartBetrayWife, TimelineSequences::RestartLoopStart, true, false},
        EndCase{"OutOfTime", SceneType::Apartment, &Story_Player::restartOutOfTime, 0, false, false,
                &Story_Player::restartOutOfTime, TimelineSequences::Apartment_End, true, false},
        EndCase{"FirstOfficeExit", SceneType::Office, &Story_Player::restartExitOffice, 0, false, false,
                &Story_Player::restartExitOffice, TimelineSequences::Office_Ending, false, false},
        EndCase{"SecondOfficeExit", SceneType::Office, &Story_Player::restartExitOffice, 1, false, false,
                &Story_Player::restartExitOffice, TimelineSequences::RestartLoopStart, false, true},
        EndCase{"ThirdOfficeExit", SceneType::Office, &Story_Player::restartExitOffice, 2, false, false,
                &Story_Player::restartExitOffice, TimelineSequences::Office_Ending, false, false},
        EndCase{"AloneFromTheOffice", SceneType::Office, &Story_Player::restartBeAlone, 0, false, false,
                &Story_Player::restartBeAlone, TimelineSequences::Office_ApartmentAloneCredits, false, false},
        EndCase{"AloneOnceTheCreditsAreKnown", SceneType::Office, &Story_Player::restartBeAlone, 0, false, true,
                &Story_Player::restartBeAlone, TimelineSequences::Office_ApartmentAlone, false, false}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return std::string(param.param.label); });

// The wife's three ends, each reached its own way: the kind the loop ends with,
// the timer running, the end and the trophy it grants.
struct WifeEndCase {
  const char* label;
  Kind raised;
  // Null for the confession, which needs no timer. A null member pointer tests as false, so it is
  // checked before it is applied to the player.
  std::shared_ptr<ActorProperty> Story_Player::*timer;
  Kind end;
  Kind trophy;
};

class WifeEnds : public StoryTest, public ::testing::WithParamInterface<WifeEndCase> {};

// The timer has to run before the day ends, because it turns the raised kind into one of the
// wife's ends. Out of time with the betrayal timer running, for example, grants endBetrayWife and
// its trophy and leaves the other two ends false.
TEST_P(WifeEnds, GrantTheirEndAndTrophyAlone) {
  const WifeEndCase& c = GetParam();
  Story_Player& player = Player();
  if (c.timer) (player.*c.timer)->state = true;
  player.EndDayResult(player.*c.raised);
  Frames(1);
  EXPECT_TRUE((player.*c.end)->state);
  EXPECT_TRUE((player.*c.trophy)->state);
  // Walks all three ends and skips the expected one, so an end granted by mistake is reported by
  // its name.
  for (Kind other : {&Story_Player::endLieWife, &Story_Player::endConfessWife, &Story_Player::endBetrayWife}) {
    if (other != c.end) {
      EXPECT_FALSE((player.*other)->state) << (player.*other)->name;
    }
  }
  // With a timer the raised kind was swapped for another, so its own fact must not stay set. The
  // confession is raised as itself and is left out of this check.
  if (c.timer) {
    EXPECT_FALSE((player.*c.raised)->state) << "the day ended as the wife's end";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WifeEnds,
    ::testing::Values(WifeEndCase{"BetrayalOutOfTime", &Story_Player::restartOutOfTime,
                                  &Story_Player::restartBetrayWifeTimer, &Story_Player::endBetrayWife,
                                  &Story_Player::trophyLoopEndBetrayWife},
                      WifeEndCase{"LieOnLeaving", &Story_Player::restartExitApartment,
                                  &Story_Player::restartLieWifeTimer, &Story_Player::endLieWife,
                                  &Story_Player::trophyLoopEndMakeLove},
                      WifeEndCase{"Confession", &Story_Player::restartConfessWife, nullptr,
                                  &Story_Player::endConfessWife, &Story_Player::trophyLoopEndConfessWife}),
    [](const ::testing::TestParamInfo<WifeEndCase>& param) { return std::string(param.param.label); });

// Asks for the scene choice directly, without ending a day. A lived total of 0 selects
// Apartment_OfficeDream and a total of 1 selects Apartment_Office.
TEST_F(StoryTest, TheOfficeFlashbackIsADreamUntilItWasLived) {
  for (const int lived : {0, 1}) {
    SCOPED_TRACE(lived);
    Story_Player& player = Player();
    player.livedOfficeFlashback->total = lived;
    player.DefineNewSceneAndSequence(player.restartFlashbackOffice);
    EXPECT_EQ(Timeline().sequenceToStartAfterLoad,
              lived ? TimelineSequences::Apartment_Office : TimelineSequences::Apartment_OfficeDream);
    // Cleared so that the second pass cannot read the first one's choice.
    Timeline().sequenceToStartAfterLoad = TimelineSequences::None;
  }
}

// Sets one example of each sort of fact, ends the day by forgetting, and then sorts the survivors
// from the wiped: knowledge, day count and dialogue progress go, while trophies and the stored
// ring state stay.
TEST_F(StoryTest, ForgettingEverythingInTheOfficePlaysAtOnceWipesTheKnowledgeAndKeepsTrophiesAndRings) {
  ToolsScenes::activeSceneType = SceneType::Office;
  Story_Player& player = Player();
  player.knowsAboutStorm->state = true;
  player.setMiddleRing->state = true;
  player.trophyBeAlone->state = true;
  player.restartDay->total = 3;
  // A dialogue the player went through: its progress goes too.
  std::shared_ptr<actorDialog> talked;
  // There is no break, so the last dialogue that has both a default group and knowledge groups is
  // the one used.
  for (const auto& dialog : hub->clonedAllDialogList)
    if (dialog && dialog->defaultScriptGroup && !dialog->actorKnowledgeScriptGroups.empty()) talked = dialog;
  ASSERT_TRUE(talked) << "the level has its dialogues";
  // The totals are raised to 2 so that reading 0 afterwards shows a real reset.
  talked->defaultScriptGroup->total = 2;
  for (const auto& group : talked->actorKnowledgeScriptGroups)
    if (group) group->total = 2;
  talked->neverAvailable = true;
  player.EndDayResult(player.restartForgetEverything);
  Frames(1);
  EXPECT_EQ(talked->defaultScriptGroup->total, 0);
  for (const auto& group : talked->actorKnowledgeScriptGroups) {
    if (group) {
      EXPECT_EQ(group->total, 0);
    }
  }
  EXPECT_FALSE(talked->neverAvailable);
  EXPECT_TRUE(Timeline().inCutscene);
  EXPECT_EQ(Timeline().currentSequence, TimelineSequences::Office_ForgetEverything);
  EXPECT_FALSE(hub->isLoadingNewLevel) << "no scene is loaded";
  EXPECT_FALSE(player.knowsAboutStorm->state);
  EXPECT_FALSE(player.restartDay->state);
  // The count of 3 goes back to 0 instead of on to 4: this end wipes the days and does not add
  // one.
  EXPECT_EQ(player.restartDay->total, 0);
  EXPECT_TRUE(player.trophyBeAlone->state);
  EXPECT_TRUE(player.trophyForgetEverything->state);
  // Only the middle ring was set beforehand, so the stored states must differ; storing true for
  // both would fail on the next line.
  EXPECT_TRUE(player.storedMiddleRingState);
  EXPECT_FALSE(player.storedOuterRingState);
  EXPECT_FALSE(Manager::currentSaveGame->gotInsideApartment);
}

TEST_F(StoryTest, TheDayCountGoesOnTheFirstRestartIsLearnedAndTheSaveHoldsTheTotals) {
  Story_Player& player = Player();
  // Raised first so that the check below sees the end of the loop clear it.
  Manager::currentSaveGame->backToReality = true;
  player.EndDayResult(player.restartShotByCop);
  Frames(1);
  EXPECT_EQ(player.restartDay->total, 1);
  EXPECT_TRUE(player.knowsAboutRestart->state);
  EXPECT_EQ(player.restartShotByCop->total, 1);
  EXPECT_FALSE(Manager::currentSaveGame->backToReality);
  ASSERT_FALSE(platform->saves.empty()) << "the loop's end is written";
  const auto& saved = Manager::currentSaveGame->playerKnowledgeList;
  auto total = [&](const std::string& name) {
    for (const auto& fact : saved)
      if (fact.name == name) return fact.total;
    // A fact that is absent from the save gives -1, which cannot be mistaken for a saved total of
    // 0.
    return -1;
  };
  EXPECT_EQ(total("restartDay"), 1);
  EXPECT_EQ(total(player.restartShotByCop->name), 1);

  // A later loop: the count goes on from what was loaded.
  player.isRestarting->state = false;
  player.knowsAboutRestart->state = false;
  // Six days loaded must become seven, which shows that the count is carried on and not started
  // over at 1. The restart fact was put back to false just before, so it would show if a later
  // restart taught it again.
  player.restartDay->total = 6;
  player.RestartDay(player.restartShotByCop);
  EXPECT_EQ(player.restartDay->total, 7);
  EXPECT_FALSE(player.knowsAboutRestart->state) << "only the first restart teaches it";
}

// An active ragdoll with its timer at 0 keeps the first end pending, which opens the gap in which
// the second one arrives.
TEST_F(StoryTest, ASecondEndWhileTheFirstWaitsChangesNothing) {
  Story_Player& player = Player();
  Player_Properties* body = hub->actorPlayerProperties.get();
  ASSERT_TRUE(body && body->ragdoll);
  body->ragdoll->isActive = true;
  body->ragdoll->ragdollTimer = 0.0f;
  player.EndDayResult(player.restartShotByCop);
  // Emptied between the two calls so that the warning can only come from the second.
  log.Clear();
  player.EndDayResult(player.restartBeatUp);
  EXPECT_EQ(player.restartSelectedKnowledge, player.restartShotByCop);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already ending"));
  // Two seconds is past the fall's wait, so the pending end now goes through, with the kind chosen
  // first.
  body->ragdoll->ragdollTimer = 2.0f;
  Frames(2);
  EXPECT_EQ(player.restartDay->total, 1) << "one day counted";
  EXPECT_FALSE(player.restartBeatUp->state);
  body->ragdoll->isActive = false;
}

// The plant's water at the restart decides: at level 0 the dry loops go from 2 to 3, and at level
// 1 they drop to 0. RestartDay is called directly, so no frames are needed.
TEST_F(StoryTest, ADryPlantCountsALoopAndAWateredOneStartsAgain) {
  Obj_Properties_Class* plant = hub->currentFlower.get();
  ASSERT_NE(plant, nullptr);
  plant->flowerVariables.waterLevel = 0;
  plant->flowerVariables.loopsWithoutWater = 2;
  Player().RestartDay(Player().restartShotByCop);
  EXPECT_EQ(plant->flowerVariables.loopsWithoutWater, 3);
  plant->flowerVariables.waterLevel = 1;
  Player().RestartDay(Player().restartShotByCop);
  EXPECT_EQ(plant->flowerVariables.loopsWithoutWater, 0);
}

TEST_F(StoryTest, TheEndWaitsForAFallingBodyUnderASecond) {
  Player_Properties* body = hub->actorPlayerProperties.get();
  ASSERT_TRUE(body && body->ragdoll);
  body->ragdoll->isActive = true;
  // Halfway through the wait. Even if two frames of 1/60 s were added, the timer would stand at
  // about 0.53, still short of a second.
  body->ragdoll->ragdollTimer = 0.5f;
  Player().EndDayResult(Player().restartShotByCop);
  EXPECT_EQ(Player().restartDay->total, 0) << "the fall is still seen";
  Frames(2);
  EXPECT_EQ(Player().restartDay->total, 0);
  // Setting the timer to a full second releases the waiting end on the next frame, with no second
  // call to EndDayResult.
  body->ragdoll->ragdollTimer = 1.0f;
  Frames(1);
  EXPECT_EQ(Player().restartDay->total, 1);
  body->ragdoll->isActive = false;
}

}  // namespace
}  // namespace storytest
