// The cutscene player: a sequence plays its timeline for its length; when it
// ends or is stopped, the world starts once after those that open play.
#include "StoryFixture.h"
#include "camera/Fade.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/save/MusicStingEvent.h"
#include "core/World_Interactions.h"
#include "debug/GUI_Debug.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

// Gives each test here a level with its opening over and no cutscene pending. The tests then start
// sequences through the timeline and read the result from three places: the cutscene flag, the
// sequence the world waits for, and how often the world was set up.
class CutsceneTest : public StoryTest {
 protected:
  // The order matters. The base set-up comes first because the timeline and the world are used
  // right after it. The stopped intro then gets two frames for its ending to run, and only after
  // that are the waiting fields reset, so that ending cannot overwrite them. The log is cleared
  // last, which keeps messages from the set-up out of the tests' log checks.
  void SetUp() override {
    StoryTest::SetUp();
    // Past the level's opening intro.
    if (Timeline().playableDirector) Timeline().playableDirector->Stop();
    Frames(2);
    world->waitingForCutscene = TimelineSequences::None;
    world->willWaitForDynamicGI = false;
    log.Clear();
  }
  // Stays 0 unless a test installs the day set-up hook that counts it up.
  int worldStarts = 0;
};

TEST_F(CutsceneTest, ASequenceWithoutATimelinePlaysNothing) {
  Timeline().StartSequence(TimelineSequences::None);
  EXPECT_FALSE(Timeline().inCutscene);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlaySequence() ERROR: No Valid sequence selected!"));
  // Asset names are not the enum names letter for letter: this one starts in lower case.
  EXPECT_EQ(TimelineSequenceAssetName(TimelineSequences::Intro_Default), "intro_Default");
}

TEST_F(CutsceneTest, AThreeSecondSequenceHoldsTheCutsceneThenStartsTheWorldOnce) {
  World_Interactions::seams().onGoingDayWorldSetup = [this](Manager&) { ++worldStarts; };
  // Filled in beforehand so that finding None after the end shows that the ending cleared it.
  Timeline().sequenceToStartAfterLoad = TimelineSequences::RestartLoopStart;
  Timeline().StartSequence(TimelineSequences::RestartLoopStart);
  ASSERT_TRUE(Timeline().inCutscene);
  Frames(170);  // 2.83 s of 60 frames a second
  EXPECT_TRUE(Timeline().inCutscene);
  EXPECT_EQ(worldStarts, 0);
  // Brings the total to 185 frames, about 3.08 s, just past the sequence's three seconds.
  Frames(15);
  EXPECT_FALSE(Timeline().inCutscene);
  EXPECT_EQ(Timeline().sequenceToStartAfterLoad, TimelineSequences::None);
  // Half a second more leaves room for a late start and would also expose a second one, as the
  // count must be exactly 1.
  Frames(30);
  EXPECT_EQ(worldStarts, 1);
  EXPECT_EQ(world->waitingForCutscene, TimelineSequences::None);
}

TEST_F(CutsceneTest, AStoppedSequenceEndsLikeAnEndedOne) {
  World_Interactions::seams().onGoingDayWorldSetup = [this](Manager&) { ++worldStarts; };
  ASSERT_TRUE(hub->guiDebug);
  // An empty list gives an empty string, so the comparison fails cleanly instead of calling back()
  // on an empty container, which is undefined.
  const auto lastEntry = [this] {
    const auto& entries = hub->guiDebug->dialogTimelineList;
    return entries.empty() ? std::string() : entries.back().displayString;
  };
  Timeline().StartSequence(TimelineSequences::Apartment_End);
  EXPECT_EQ(lastEntry(), "START Sequence (Apartment_End) STATE: Playing");
  Frames(3);
  Timeline().playableDirector->Stop();
  // The two entries spell the sequence differently, Apartment_End at the start and apartment_End
  // at the end, and the comparison is case-sensitive. No frame runs after Stop(), so the ending
  // has to be handled inside that call.
  EXPECT_EQ(lastEntry(), "END Sequence (apartment_End) STATE: Paused");
  EXPECT_FALSE(Timeline().inCutscene);
  // Right after the stop the world still waits for this sequence; its set-up follows within the
  // next three frames.
  EXPECT_EQ(world->waitingForCutscene, TimelineSequences::Apartment_End);
  Frames(3);
  EXPECT_EQ(worldStarts, 1);
}

TEST_F(CutsceneTest, ASequenceMutesTheWorldStopsItsStingsAndEndsItsOwnSounds) {
  Music_Interactions* music = hub->musicInteractions.get();
  ASSERT_NE(music, nullptr);
  music->PlayOneShotMusicStingEvent(MusicStingEvent::Player_Restart_ExitOffice_Dream);
  // Holding a shared pointer keeps the sound object readable even if the list drops its entry, so
  // validity can still be checked later.
  const std::shared_ptr<AudioObject> kept = music->musicStingsOneShotEventInstancesList.back().audioInstance;
  ASSERT_TRUE(kept->eventInstance.isValid());
  const std::shared_ptr<AudioObject> cutsceneSound = ToolsAudio::CreateAudioEventInstance(
      ToolsAudio::eventMusicLoadingScreenLogo, hub->musicMenuAudioEventInstances, AudioObjecType::Cutscene);
  ToolsAudio::PlayAudioEvent(*cutsceneSound);
  const auto played = [](const std::shared_ptr<AudioObject>& sound) { return sound->eventInstance.isValid(); };

  Timeline().StartSequence(TimelineSequences::Apartment_End);
  // A true bus state stands for muted: both buses are true during the sequence and false again
  // after the stop.
  EXPECT_TRUE(ToolsAudio::GetAudioBusState(ToolsAudio::busWorld));
  EXPECT_TRUE(ToolsAudio::GetAudioBusState(ToolsAudio::busVO));
  EXPECT_TRUE(played(kept)) << "the restart sting belongs to the sequences";
  music->playedStingEvents.clear();
  music->PlayOneShotMusicStingEvent(MusicStingEvent::Wife_Confession);
  const std::shared_ptr<AudioObject> cut = music->musicStingsOneShotEventInstancesList.back().audioInstance;
  Timeline().playableDirector->Stop();
  // The confession began while the first run was already under way, so a second start is needed to
  // see a start cut it off.
  Timeline().StartSequence(TimelineSequences::Apartment_End);
  EXPECT_FALSE(played(cut)) << "a sequence start stops the confession";

  Timeline().playableDirector->Stop();
  EXPECT_FALSE(ToolsAudio::GetAudioBusState(ToolsAudio::busWorld));
  EXPECT_FALSE(ToolsAudio::GetAudioBusState(ToolsAudio::busVO));
  EXPECT_FALSE(played(cutsceneSound)) << "its sounds end with it";

  // A sequence that keeps its music leaves them playing.
  const std::shared_ptr<AudioObject> kept2 = ToolsAudio::CreateAudioEventInstance(
      ToolsAudio::eventMusicLoadingScreenLogo, hub->musicMenuAudioEventInstances, AudioObjecType::Cutscene);
  ToolsAudio::PlayAudioEvent(*kept2);
  // The new sound has the same event, list and type as the one that ended above, so this entry is
  // what makes the difference.
  Timeline().sequencesKeepingMusic.insert(TimelineSequences::Apartment_End);
  Timeline().StartSequence(TimelineSequences::Apartment_End);
  Timeline().playableDirector->Stop();
  EXPECT_TRUE(played(kept2));
}

TEST_F(CutsceneTest, TheIntrosFadeTheSceneInAndLeaveTheWorldToTheMenus) {
  // Starting from a fully covered screen makes the later alpha of 0 proof that the sequence itself
  // faded the scene in.
  Fade::use->SetFadePlane(Fade::FadePlaneStatus::Opaque);
  Timeline().StartSequence(TimelineSequences::Intro_Quick);
  Frames(70);
  EXPECT_EQ(Fade::use->alpha(), 0.0f) << "the scene shows again";
  // 70 and 120 frames make 190, about 3.17 s, by which time the quick intro is over.
  Frames(120);
  EXPECT_FALSE(Timeline().inCutscene);
  EXPECT_FALSE(world->willWaitForDynamicGI);
  EXPECT_EQ(world->waitingForCutscene, TimelineSequences::None);
}

TEST_F(CutsceneTest, TheEveningsStartOnTheFirstDaySetsTheWorldUp) {
  // This saved flag separates the two halves of the test: false makes it the first evening, set up
  // at the sequence's start, and true further down makes it a later one.
  Manager::currentSaveGame->gotInsideApartment = false;
  Player().introUsingKeyLockOnDoor = false;
  auto* fridge = engine::GameObject::Create("Fridge")->AddComponent<AudioEventInstance>();
  fridge->eventID = AudioEventInstanceID::FridgeHumming;
  hub->worldAmbientAudioEventInstances.push_back(fridge);
  Obj_Properties_Class* radio = hub->apartmentManager->objRadio.get();
  ASSERT_TRUE(radio && radio->audioProperties.musicInstance) << "the apartment has its radio";
  // Dropping the song's timeline data first means that finding it again below must be the work of
  // the sequence start.
  radio->audioProperties.FreeTimelineInfo();
  Timeline().StartSequence(TimelineSequences::Apartment_Start);
  EXPECT_TRUE(Player().introUsingKeyLockOnDoor);
  EXPECT_NE(fridge->audioObjectInstance, nullptr) << "the apartment's ambience";
  EXPECT_TRUE(radio->audioProperties.timelineInfo) << "the radio's song runs";
  if (hub->apartmentManager->blockerApartment) {
    EXPECT_FALSE(hub->apartmentManager->blockerApartment->activeSelf());
  }
  Timeline().playableDirector->Stop();
  Manager::currentSaveGame->gotInsideApartment = true;
  // Reset by hand, since the first start left it true and the last check would otherwise read that
  // old value.
  Player().introUsingKeyLockOnDoor = false;
  Timeline().StartSequence(TimelineSequences::Apartment_Start);
  EXPECT_FALSE(Player().introUsingKeyLockOnDoor) << "a later evening is set up when it ends";
}

}  // namespace
}  // namespace storytest
