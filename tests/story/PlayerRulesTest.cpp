// The player's rules each frame: the loop's last seconds, the way out of the
// apartment, the closet, and how a hit ends his day.
#include "PlayerScriptFixture.h"
#include "actions/ToolsActions.h"
#include "engine/rendering/Camera.h"
#include "camera/Camera_Controller.h"

namespace storytest {
namespace {

using Kind = std::shared_ptr<ActorKnowledge> Story_Player::*;

// ---- the loop's hour

struct ClockCase {
  const char* label;
  float worldTime;
  // Holds back the end of the loop, but not the sting.
  bool finalSceneRuns;  // the wife's love scene has started
  bool sting;
  // The name of the restart fact the day ended with, or "none" while it goes on; the later tables
  // use it the same way.
  const char* endedAs;
};

class LoopClock : public PlayerScriptTest, public ::testing::WithParamInterface<ClockCase> {};

// Sets the world's clock by hand instead of running up to it, which lets the rows sit exactly on
// the limits.
TEST_P(LoopClock, StingsAtItsLastSecondsAndEndsPastItsHour) {
  const ClockCase& c = GetParam();
  Wife().MakeLoveWithTomasStory->isStarted = c.finalSceneRuns;
  Story_World::worldTime = c.worldTime;
  Player().ActorKnowledgeManager();
  // The second call stands for the next frame, with the clock still past the limit. An end that
  // was raised again would log the "already ending" warning checked below.
  Player().ActorKnowledgeManager();
  EXPECT_EQ(Played(MusicStingEvent::World_Loop_End), c.sting);
  EXPECT_EQ(Player().startEndDayResultSting->state, c.sting);
  EXPECT_EQ(EndedAs(), c.endedAs);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "already ending")) << "a second frame ends nothing twice";
}

// The limits differ in kind. The sting is inclusive: nothing at 594.9, played at 595.0. The end is
// exclusive: at 600.0 the day still goes on, and at 600.01 it ends as out of time. In the love
// scene the same 600.01 brings the sting but no end.
INSTANTIATE_TEST_SUITE_P(
    Times, LoopClock,
    ::testing::Values(ClockCase{"BeforeTheSting", 594.9f, false, false, "none"},
                      ClockCase{"TheSting", 595.0f, false, true, "none"},
                      ClockCase{"AtTheHour", 600.0f, false, true, "none"},
                      ClockCase{"PastTheHour", 600.01f, false, true, "restartOutOfTime"},
                      ClockCase{"PastTheHourInTheLoveScene", 600.01f, true, true, "none"}),
    [](const ::testing::TestParamInfo<ClockCase>& param) { return std::string(param.param.label); });

// ---- out of the door

struct ExitCase {
  const char* label;
  bool confessed;   // the wife heard his confession and forces him out
  bool lieTimer;    // he lied to her moments ago
  bool leavingWithHer;  // the idle moment of leaving the house has started
  bool inGetHome;   // still in the welcome-home story
  const char* endedAs;
};

class LeavingTheApartment : public PlayerScriptTest, public ::testing::WithParamInterface<ExitCase> {};

// Puts him outside with at most one special circumstance per row, so the table shows what each one
// does alone and not which wins when two meet.
TEST_P(LeavingTheApartment, EndsTheDayByHowHeLeft) {
  const ExitCase& c = GetParam();
  Story_Player& player = Player();
  StandIn(Body(), Manager::currentLocation::Outside);
  // Leaving counts only once a story of the day has started; without this line each row would end
  // as "none".
  player.GetHomeStory->isStarted = true;
  // Started and current are different things: the welcome-home story may have begun long ago, but
  // only while it is still his current story does it keep the day from ending.
  if (c.inGetHome) Body().currentActorContent->currentStory = player.GetHomeStory;
  Wife().tomasConfessedToWife->state = c.confessed;
  Wife().forceTomasOutOfApartment->state = c.confessed;
  player.restartLieWifeTimer->state = c.lieTimer;
  player.IdleMomentsLeaveHouseStory->isStarted = c.leavingWithHer;
  player.ActorKnowledgeManager();
  EXPECT_EQ(EndedAs(), c.endedAs);
}

// A confession or a running lie changes the kind of end, while the idle moment and the welcome
// home prevent it altogether.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheApartment,
    ::testing::Values(ExitCase{"Plainly", false, false, false, false, "restartExitApartment"},
                      ExitCase{"ForcedOutAfterConfessing", true, false, false, false, "restartConfessWife"},
                      ExitCase{"WhileHisLieRuns", false, true, false, false, "restartLieWife"},
                      ExitCase{"WithTheWifeInHerIdleMoment", false, false, true, false, "none"},
                      ExitCase{"StillInTheWelcomeHome", false, false, false, true, "none"}),
    [](const ::testing::TestParamInfo<ExitCase>& param) { return std::string(param.param.label); });

// The counterpart of the table above: he stands in the same place, but no story has started, so
// being outside has no effect.
TEST_F(PlayerScriptTest, OutsideBeforeAnyDayStoryStartedEndsNothing) {
  StandIn(Body(), Manager::currentLocation::Outside);
  Player().ActorKnowledgeManager();
  EXPECT_EQ(EndedAs(), "none");
}

// ---- the closet

struct ClosetCase {
  const char* label;
  bool knowsAboutCop;
  // Having waited there before halves the time needed, from ten seconds to five.
  bool alreadyWaited;  // WaitInClosetStory has started this loop
  bool doorOpen;
  int seconds;         // frames of one second hidden
  // Expected value of willWaitInCloset, which is separate from merely being hidden there.
  bool waits;
};

class HidingInTheCloset : public PlayerScriptTest, public ::testing::WithParamInterface<ClosetCase> {};

TEST_P(HidingInTheCloset, MakesHimWaitThereOnceLongEnough) {
  const ClosetCase& c = GetParam();
  Story_Player& player = Player();
  Apartment_Manager& rooms = *hub->apartmentManager;
  ASSERT_TRUE(rooms.doorCloset);
  ASSERT_TRUE(hub->cameraController && hub->cameraController->mainCam);
  // Makes the main camera the active one, so that no other view is in use while he hides.
  hub->cameraController->currentActiveCam = hub->cameraController->mainCam;
  StandIn(Body(), Manager::currentLocation::Closet);
  rooms.doorCloset->doorProperties.doorState =
      c.doorOpen ? Obj_Properties_Class::DoorState::Open : Obj_Properties_Class::DoorState::Closed;
  player.knowsAboutCop->state = c.knowsAboutCop;
  player.WaitInClosetStory->isStarted = c.alreadyWaited;
  // He has to be free for this: no global actions are left and his active action is idle.
  Actions().globalActions.clear();
  Actions().activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  World_Interactions::worldDeltaTime = 1.0f;
  // The bound is inclusive, so there is one call more than the seconds given. With one second per
  // call, the ten-second row makes 11 calls and he waits; the nine-second row makes 10 and he does
  // not.
  for (int i = 0; i <= c.seconds; ++i) player.ActorKnowledgeManager();
  EXPECT_EQ(player.willWaitInCloset->state, c.waits);
  // Being hidden depends on the door alone. Without knowing of the officer he still counts as
  // hidden after 20 seconds, although he is not made to wait.
  EXPECT_EQ(player.hiddenInCloset->state, !c.doorOpen);
}

// The rows come in pairs around each limit, 10 against 9 and 5 against 4. The last two stay hidden
// or inside for 20 seconds, far beyond both limits, so time cannot be what stops them.
INSTANTIATE_TEST_SUITE_P(
    Hides, HidingInTheCloset,
    ::testing::Values(ClosetCase{"TenSeconds", true, false, false, 10, true},
                      ClosetCase{"NineSeconds", true, false, false, 9, false},
                      ClosetCase{"FiveSecondsOnceHeWaitedThere", true, true, false, 5, true},
                      ClosetCase{"FourSecondsOnceHeWaitedThere", true, true, false, 4, false},
                      ClosetCase{"BeforeHeKnowsOfTheOfficer", false, false, false, 20, false},
                      ClosetCase{"WithTheDoorOpen", true, false, true, 20, false}),
    [](const ::testing::TestParamInfo<ClosetCase>& param) { return std::string(param.param.label); });

// ---- the hit

struct HitCase {
  const char* label;
  DamageType hit;
  float damage;
  // Nobody means that no shot is recorded at all, unlike Stranger, where one is recorded with a
  // shooter who is none of the three actors.
  enum Shooter { Nobody, Himself, Officer, WifeShot, Stranger } shooter;
  const char* endedAs;
};

class HitsTaken : public PlayerScriptTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitsTaken, EndTheDayByKind) {
  const HitCase& c = GetParam();
  Story_Player& player = Player();
  // The damage is set before the hit is reported, because the result is judged by the amount he
  // has taken so far.
  Body().damage = c.damage;
  engine::Transform* shooter = nullptr;
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  switch (c.shooter) {
    case HitCase::Himself: shooter = hub->actorPlayer.get(); break;
    case HitCase::Officer: shooter = hub->actorCop.get(); break;
    case HitCase::WifeShot: shooter = hub->actorWife.get(); break;
    case HitCase::Stranger: shooter = &stranger->transform(); break;
    case HitCase::Nobody: break;
  }
  // Left out for Nobody, which keeps the player without a recorded shot and leads to the warning
  // checked below.
  if (c.shooter != HitCase::Nobody) player.gunShot = std::make_shared<Manager::GunShot>(shooter, nullptr);
  player.DoAttackedResult(c.hit);
  EXPECT_EQ(EndedAs(), c.endedAs);
  // The end restartShotHimself does not imply suicide: a stranger's shot, an unrecorded shot and a
  // stabbing end the day under the same name, but only his own shot sets this fact.
  EXPECT_EQ(player.commitedSuicide->state, c.shooter == HitCase::Himself);
  // The warning belongs to shots alone. Beatings and stabbings also come without a recorded
  // shooter and must not log it.
  EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no shot was recorded"),
            c.hit == DamageType::IsShot && c.shooter == HitCase::Nobody);
}

// Beating, suffocation and head-butting share one inclusive limit: 2.99 leaves the day running and
// 3.0 ends it. Shots and stabbings end it even at a damage of 0.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitsTaken,
    ::testing::Values(HitCase{"ShotByHimself", DamageType::IsShot, 0.0f, HitCase::Himself, "restartShotHimself"},
                      HitCase{"ShotByTheOfficer", DamageType::IsShot, 0.0f, HitCase::Officer, "restartShotByCop"},
                      HitCase{"ShotByTheWife", DamageType::IsShot, 0.0f, HitCase::WifeShot, "restartShotByWife"},
                      HitCase{"ShotByAnyoneElse", DamageType::IsShot, 0.0f, HitCase::Stranger, "restartShotHimself"},
                      HitCase{"ShotWithNoShotRecorded", DamageType::IsShot, 0.0f, HitCase::Nobody, "restartShotHimself"},
                      HitCase{"BeatenNearlyOut", DamageType::IsBeatUp, 2.99f, HitCase::Nobody, "none"},
                      HitCase{"BeatenOut", DamageType::IsBeatUp, 3.0f, HitCase::Nobody, "restartBeatUp"},
                      HitCase{"Stabbed", DamageType::IsStabbed, 0.0f, HitCase::Nobody, "restartShotHimself"},
                      HitCase{"NearlySuffocated", DamageType::IsSuffocated, 2.99f, HitCase::Nobody, "none"},
                      HitCase{"Suffocated", DamageType::IsSuffocated, 3.0f, HitCase::Nobody, "restartSuffocated"},
                      HitCase{"NearlyHeadButted", DamageType::IsHeadButted, 2.99f, HitCase::Nobody, "none"},
                      HitCase{"HeadButted", DamageType::IsHeadButted, 3.0f, HitCase::Nobody, "restartHeadButted"}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.label); });

// ---- the other flags

TEST_F(PlayerScriptTest, TheWatchFactsJoinAndTheOfficersArrivalEndsFastTravel) {
  Story_Player& player = Player();
  player.knowsAboutWatch->state = true;
  player.ActorKnowledgeManager();
  // One of the two watch facts is not enough; the joined fact needs both.
  EXPECT_FALSE(player.knowsAndFoundAboutTheWatch->state);
  player.foundTheWatch->state = true;
  player.ActorKnowledgeManager();
  EXPECT_TRUE(player.knowsAndFoundAboutTheWatch->state);

  EXPECT_FALSE(player.noMoreFastTravel->state);
  Cop().copRangDoorbell->state = true;
  player.ActorKnowledgeManager();
  EXPECT_TRUE(player.noMoreFastTravel->state);
  // Taking the doorbell back must bring fast travel back too, so the flag follows its cause and
  // does not latch.
  Cop().copRangDoorbell->state = false;
  player.ActorKnowledgeManager();
  EXPECT_FALSE(player.noMoreFastTravel->state) << "recomputed every frame";
}

TEST_F(PlayerScriptTest, HandcuffedTheOfficerBecomesKnownAndAKnifeAttackIsCutWhenHeRings) {
  Story_Player& player = Player();
  Body().isHandcuffed->state = true;
  player.ActorKnowledgeManager();
  EXPECT_TRUE(player.knowsAboutCop->state);

  ASSERT_TRUE(player.knifeAttackWifeWasInterrupted);
  Body().currentActorContent->currentStory = player.SetupKnifeAttackStory;
  // Set to false first, so that a true value afterwards must come from the interruption.
  Body().skipClearActionQueue = false;
  Cop().copRangDoorbell->state = true;
  player.ActorKnowledgeManager();
  EXPECT_TRUE(player.knifeAttackWifeWasInterrupted->state);
  EXPECT_TRUE(Body().skipClearActionQueue) << "the set-up keeps its queue for the cancel";
}

// The remaining time is kept in the total. At 12 he is still under its effect; at 0 he recovers,
// provided he is alive. The dead step comes before the living one, so the fact is still false when
// it is checked.
TEST_F(PlayerScriptTest, HeRecoversFromElectrocutionOnceItsTimeRanOutAlive) {
  Story_Player& player = Player();
  Body().isElectrocuted->total = 12.0f;
  player.ActorKnowledgeManager();
  EXPECT_FALSE(player.recoveredFromElectrocution->state);
  Body().isElectrocuted->total = 0.0f;
  Body().isDead->state = true;
  player.ActorKnowledgeManager();
  EXPECT_FALSE(player.recoveredFromElectrocution->state) << "not once dead";
  Body().isDead->state = false;
  player.ActorKnowledgeManager();
  EXPECT_TRUE(player.recoveredFromElectrocution->state);
}

// Tries each condition alone and then both together. The start flag without the story and the
// story without the start flag both leave the interrupt unset, though the very first call already
// asks her to end the moment.
TEST_F(PlayerScriptTest, EndingTheWifesIdleMomentInterruptsItOnlyOnceItStartedInItsStory) {
  Story_Player& player = Player();
  ActorContent& hers = *Wife().playerProperties->currentActorContent;
  Wife().idleMomentStart->state = true;
  player.InterruptIdleMoment();
  EXPECT_TRUE(Wife().endIdleMoment->state);
  EXPECT_FALSE(player.idleMoment_Interrupt->state) << "not in an idle moment's story";
  hers.currentStory = Wife().IdleMomentsCouchStory;
  Wife().idleMomentStart->state = false;
  player.InterruptIdleMoment();
  EXPECT_FALSE(player.idleMoment_Interrupt->state) << "not yet started";
  Wife().idleMomentStart->state = true;
  player.InterruptIdleMoment();
  EXPECT_TRUE(player.idleMoment_Interrupt->state);
}

TEST_F(PlayerScriptTest, WhatHeSawHappenToHerCountsOnlyWithTheOfficerOutOfSight) {
  Story_Player& player = Player();
  Player_Properties& her = *Wife().playerProperties;
  her.isElectrocuted->state = true;
  player.electrocutedWife->total = 1;
  // Clears the fact and the sight list before each call, so every answer depends only on the
  // actors passed in and not on an earlier sighting.
  const auto seeing = [&](std::vector<engine::Transform*> actors) {
    player.sawMiraBeingElectrocuted->state = false;
    Body().actorsInSight.clear();
    for (engine::Transform* actor : actors) Body().actorsInSight.emplace_back(actor);
    player.ActorKnowledgeManager();
    return player.sawMiraBeingElectrocuted->state;
  };
  EXPECT_FALSE(seeing({})) << "she is out of his sight";
  EXPECT_FALSE(seeing({hub->actorCop.get()}));
  EXPECT_FALSE(seeing({hub->actorWife.get(), hub->actorCop.get()})) << "the officer is in sight too";
  EXPECT_TRUE(seeing({hub->actorWife.get()}));
  // A second electrocution no longer counts, even with the same view that was accepted a line
  // earlier.
  player.electrocutedWife->total = 2;
  EXPECT_FALSE(seeing({hub->actorWife.get()})) << "only the first time";
}

// Each value but None is one reason that on its own keeps him from reacting.
enum class Blocker { None, Busy, HiddenInTheCloset, HimselfHandcuffed, SheKnowsSheIsInnocent, InTheKnifeAttack, Seated };

struct HandcuffedWifeCase {
  const char* name;
  Blocker blocker;
};

class SeeingHerHandcuffed : public PlayerScriptTest, public ::testing::WithParamInterface<HandcuffedWifeCase> {
 protected:
  // Puts exactly one obstacle in place on top of a standing player. It does not remove an earlier
  // one, apart from the seated state, so the test has to clear the others itself before its second
  // half.
  void Arrange(Blocker blocker) {
    Body().currentPlayerState = PlayerStates::Standing;
    switch (blocker) {
      case Blocker::None: break;
      // A real queued action is what makes him busy, so this case starts with a queue of one.
      case Blocker::Busy: ToolsActions::AddAction(*Body().currentActorContent, ActionID::StandUpAction); break;
      case Blocker::HiddenInTheCloset: Player().hiddenInCloset->state = true; break;
      case Blocker::HimselfHandcuffed: Body().isHandcuffed->state = true; break;
      case Blocker::SheKnowsSheIsInnocent: Wife().knowsSheIsInnocent->state = true; break;
      case Blocker::InTheKnifeAttack: Body().currentActorContent->currentStory = Player().KnifeAttackWifeStory; break;
      case Blocker::Seated: Body().currentPlayerState = PlayerStates::SittingDown; break;
    }
  }
};

// Separates two effects of the same sight: the fact is granted in every case, while the reaction
// is queued only when nothing stands in its way.
TEST_P(SeeingHerHandcuffed, MakesHimReactOnceWhenFreeToAndAlwaysGrantsTheFact) {
  const HandcuffedWifeCase& c = GetParam();
  const bool reacts = c.blocker == Blocker::None;
  Story_Player& player = Player();
  Arrange(c.blocker);
  const size_t queuedBefore = Queue().size();
  player.ReactToWifeBeingHandcuffed();
  EXPECT_TRUE(player.sawMiraBeingHandcuffed->state);
  const auto reaction = QueuedReaction(PlayerActionAnims::Reaction_PlayerSeeWifeBeingHandcuffed);
  // Confirms the arrangement itself: one action when busy, none otherwise. The size checks below
  // rely on it.
  ASSERT_EQ(queuedBefore, c.blocker == Blocker::Busy ? 1u : 0u);
  ASSERT_EQ(reaction != nullptr, reacts);
  if (reacts) {
    EXPECT_EQ(Queue().size(), 1u) << "the reaction replaces what he was doing";
    EXPECT_EQ(reaction->selectedObject.get(), hub->actorCop.get()) << "he reacts to the officer";
  } else {
    EXPECT_EQ(Queue().size(), queuedBefore) << "his queue is left as it was";
  }
  // Emptied so that a reaction found after the second call could not be left over from the first.
  Actions().ClearActionQueue();
  Arrange(Blocker::None);
  Player().hiddenInCloset->state = false;
  Body().isHandcuffed->state = false;
  Wife().knowsSheIsInnocent->state = false;
  Body().currentActorContent->currentStory = nullptr;
  // By now all obstacles are gone, yet nothing may be queued, including in the rows where he did
  // not react before. The first sight uses up the chance for the loop, whether or not he was free
  // to react.
  player.ReactToWifeBeingHandcuffed();
  EXPECT_EQ(QueuedReaction(PlayerActionAnims::Reaction_PlayerSeeWifeBeingHandcuffed), nullptr) << "once a loop";
}

// Covers each value of Blocker once, so a new value needs a case in Arrange and a row here.
INSTANTIATE_TEST_SUITE_P(Player, SeeingHerHandcuffed,
                         ::testing::Values(HandcuffedWifeCase{"FreeAndStanding", Blocker::None},
                                           HandcuffedWifeCase{"Busy", Blocker::Busy},
                                           HandcuffedWifeCase{"HiddenInTheCloset", Blocker::HiddenInTheCloset},
                                           HandcuffedWifeCase{"HimselfHandcuffed", Blocker::HimselfHandcuffed},
                                           HandcuffedWifeCase{"SheKnowsSheIsInnocent", Blocker::SheKnowsSheIsInnocent},
                                           HandcuffedWifeCase{"InTheKnifeAttack", Blocker::InTheKnifeAttack},
                                           HandcuffedWifeCase{"Seated", Blocker::Seated}),
                         [](const ::testing::TestParamInfo<HandcuffedWifeCase>& param) {
                           return std::string(param.param.name);
                         });
}  // namespace
}  // namespace storytest
