// Pausing the world for menu and in-game reasons.
#include <memory>

#include "WorldFixture.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/save/MusicStingEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "story/Story_World.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace worldtest {
namespace {

// Checks how PauseWorld and UnPauseWorld freeze and restore actors, sounds, animators, particles,
// rain and fluid. Two flags, inMenuPaused and inGamePaused, hold the reasons; the world stops with
// the first and resumes when the last is lifted. SetUp leaves one actor of known state in the
// actor list, starts an ambience sound, a sting and the world music, and counts fluid calls
// through the seams. The tests read results without running a frame, since pausing and resuming
// act within the call.
class PauseTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    hub->allActiveSceneActors.clear();
    actor = AddActor("ACTOR_TEST", Manager::Actors::Wife);
    // SayingLine differs from Idle, which the saved state falls back to after a resume, so the
    // checks cannot confuse the two.
    actor->activeActionInteraction.activePlayerAction = PlayerActions::SayingLine;
    hub->worldAudioEventInstances.clear();
    sound = Playing("event:/Sfx/Ambience/AmbienceApartment", AudioObjecType::Ambience, &hub->worldAudioEventInstances);
    sting = Playing(ToolsAudio::GetPathFromMusicSting(MusicStingEvent::World_Loop_End), AudioObjecType::StingsWorld,
                    &hub->musicWorldAudioEventInstances);
    // A reference, so the assignment replaces the hub's own world music record. No list is passed,
    // so the record is not in musicWorldAudioEventInstances beside the sting.
    auto& music = hub->musicInteractions->musicWorldEventInstance;
    music = Playing(ToolsAudio::musicLayersEventPath, AudioObjecType::MusicWorld);
    music->isTimelineDependent = true;
    World_Interactions::seams().pauseFluid = [this](Manager&) { ++fluidPauses; };
    World_Interactions::seams().resumeFluid = [this](Manager&) { ++fluidResumes; };
  }

  // A started sound; listed when a list is given.
  static std::shared_ptr<AudioObject> Playing(const std::string& path, AudioObjecType type,
                                              ToolsAudio::AudioObjectList* list = nullptr) {
    auto record = ToolsAudio::InternalCreateAudioEventInstance(path, list, type);
    ToolsAudio::PlayAudioEvent(*record, engine::Vector3(1, 0, 0), nullptr);
    return record;
  }

  engine::Animator* AddAnimated(float speed) {
    engine::GameObject* object = engine::GameObject::Create("Animated");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetSpeed(speed);
    hub->animatedObjectList.push_back(object);
    return animator;
  }
  engine::ParticleSystem* AddParticles() {
    auto* particles = engine::GameObject::Create("Particles")->AddComponent<engine::ParticleSystem>();
    hub->worldParticles.push_back(particles);
    return particles;
  }

  Player_Interactions* actor = nullptr;
  std::shared_ptr<AudioObject> sound;
  std::shared_ptr<AudioObject> sting;
  int fluidPauses = 0;
  int fluidResumes = 0;
};

TEST_F(PauseTest, AMenuPauseDuringAnInGamePauseHoldsUntilBothEnd) {
  world->PauseWorld(PauseType::InGamePause);
  world->PauseWorld(PauseType::MenuPause);
  EXPECT_TRUE(world->worldIsPaused);
  // Paused once: a second pause would have remembered Paused as the state.
  EXPECT_EQ(actor->activeActionInteraction.activePlayerAction, PlayerActions::Paused);
  EXPECT_EQ(actor->currentPlayerActionAtPausedState, PlayerActions::SayingLine);
  EXPECT_EQ(actor->GetComponent<engine::Animator>()->speed(), 0.0f);
  EXPECT_TRUE(sound->IsPaused());
  EXPECT_TRUE(sting->IsPaused());
  EXPECT_EQ(fluidPauses, 1);

  // Lifting one reason clears its own flag and nothing else while the other holds: sounds stay
  // paused, the actor stays Paused and the fluid is not resumed.
  world->UnPauseWorld(PauseType::InGamePause);
  EXPECT_TRUE(world->worldIsPaused);
  EXPECT_TRUE(world->inMenuPaused);
  EXPECT_FALSE(world->inGamePaused);
  EXPECT_TRUE(sound->IsPaused());
  EXPECT_EQ(actor->activeActionInteraction.activePlayerAction, PlayerActions::Paused);
  EXPECT_EQ(fluidResumes, 0);

  world->UnPauseWorld(PauseType::MenuPause);
  EXPECT_FALSE(world->worldIsPaused);
  // Resumed once: a second resume would have restored Idle.
  EXPECT_EQ(actor->activeActionInteraction.activePlayerAction, PlayerActions::SayingLine);
  EXPECT_EQ(actor->currentPlayerActionAtPausedState, PlayerActions::Idle);
  EXPECT_EQ(actor->GetComponent<engine::Animator>()->speed(), 1.0f);
  EXPECT_FALSE(sound->IsPaused());
  EXPECT_FALSE(sting->IsPaused());
  EXPECT_EQ(fluidResumes, 1);

  // Nothing left to resume.
  world->UnPauseWorld(PauseType::MenuPause);
  EXPECT_EQ(fluidResumes, 1);
}

// StartSequence raises inGamePaused rather than a flag of its own, so an InGamePause resume lifts
// it.
TEST_F(PauseTest, StartSequenceSharesTheInGameReason) {
  world->PauseWorld(PauseType::StartSequence);
  EXPECT_TRUE(world->inGamePaused);
  EXPECT_FALSE(sting->IsPaused());  // the start sequence leaves the stings playing
  EXPECT_TRUE(sound->IsPaused());
  world->UnPauseWorld(PauseType::InGamePause);
  EXPECT_FALSE(world->worldIsPaused);
}

// InDialog exempts the actor at both ends: neither its action nor its animator speed changes, and
// the resume must not overwrite InDialog with a saved state that this pause did not take.
TEST_F(PauseTest, AnActorInAConversationKeepsGoing) {
  actor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  world->PauseWorld(PauseType::InGamePause);
  EXPECT_EQ(actor->activeActionInteraction.activePlayerAction, PlayerActions::InDialog);
  EXPECT_EQ(actor->GetComponent<engine::Animator>()->speed(), 1.0f);
  world->UnPauseWorld(PauseType::InGamePause);
  EXPECT_EQ(actor->activeActionInteraction.activePlayerAction, PlayerActions::InDialog);
}

// The speed itself marks a slowed animator: the pause turns 1 into 0.001, and the resume turns
// 0.001 back into 1. Speeds of 0.5 and 0 pass through the pause unchanged, but an animator set to
// 0.001 by other code also ends at 1.
TEST_F(PauseTest, OnlyAnimatorsAtFullSpeedSlowAndOnlyTheSlowedOnesResume) {
  engine::Animator* full = AddAnimated(1.0f);
  engine::Animator* half = AddAnimated(0.5f);
  engine::Animator* stopped = AddAnimated(0.0f);
  world->PauseWorld(PauseType::InGamePause);
  EXPECT_FLOAT_EQ(full->speed(), 0.001f);
  EXPECT_EQ(half->speed(), 0.5f);
  EXPECT_EQ(stopped->speed(), 0.0f);
  // Whoever slowed it, an animator at exactly 0.001 comes back to 1.
  half->SetSpeed(0.001f);
  world->UnPauseWorld(PauseType::InGamePause);
  EXPECT_EQ(full->speed(), 1.0f);
  EXPECT_EQ(half->speed(), 1.0f);
  EXPECT_EQ(stopped->speed(), 0.0f);
}

// The resume goes by what is paused at that moment, not by what the pause stopped. So
// pausedBefore, halted before the world was, starts playing again, while idle, which was stopped
// and not paused, stays stopped.
TEST_F(PauseTest, PlayingParticlesPauseAndEveryPausedOneResumes) {
  hub->worldParticles.clear();
  engine::ParticleSystem* playing = AddParticles();
  engine::ParticleSystem* pausedBefore = AddParticles();
  engine::ParticleSystem* idle = AddParticles();
  playing->Play();
  pausedBefore->Play();
  pausedBefore->Pause();
  idle->Stop();
  world->PauseWorld(PauseType::MenuPause);
  EXPECT_TRUE(playing->isPaused());
  engine::ParticleSystem* startedDuringPause = AddParticles();
  startedDuringPause->Play();
  world->UnPauseWorld(PauseType::MenuPause);
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_TRUE(pausedBefore->isPlaying());
  EXPECT_TRUE(startedDuringPause->isPlaying());
  EXPECT_FALSE(idle->isPlaying());
}

TEST_F(PauseTest, TheApartmentRainStopsAndComesBackAsItWas) {
  Apartment_Manager* apartment = hub->apartmentManager.get();
  apartment->rainShader = engine::GameObject::Create("Rain_Window")->AddComponent<engine::MeshRenderer>();
  engine::Material* rain = apartment->rainShader->material();
  // The pause sets the rain speed to 0 but leaves the amount at 1 and currentRainState at High,
  // and that kept state is what the resume needs to bring the speed back to 0.2.
  apartment->SetRainState(Apartment_Manager::RainState::High);
  world->PauseWorld(PauseType::InGamePause);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainSpeed"), 0.0f);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainAmount"), 1.0f);
  EXPECT_EQ(apartment->currentRainState, Apartment_Manager::RainState::High);
  world->UnPauseWorld(PauseType::InGamePause);
  EXPECT_FLOAT_EQ(rain->GetFloat("_RainSpeed"), 0.2f);
  EXPECT_EQ(apartment->currentRainState, Apartment_Manager::RainState::High);
}

TEST_F(PauseTest, ResumingRepositionsTimelineSoundsToTheWorldClock) {
  sound->isTimelineDependent = true;
  auto plain = Playing("event:/Sfx/Ambience/RainWindow", AudioObjecType::Ambience, &hub->worldAudioEventInstances);
  world->PauseWorld(PauseType::InGamePause);
  // The clock is moved during the pause, so the new position has to come from the resume: 42.5
  // seconds become 42500 milliseconds. The plain sound is not timeline dependent and stays at 0.
  Story_World::worldTime = 42.5f;
  world->UnPauseWorld(PauseType::InGamePause);
  EXPECT_EQ(testsupport::TimelinePositionMs(*sound), 42500);
  EXPECT_EQ(testsupport::TimelinePositionMs(*plain), 0);
  EXPECT_EQ(testsupport::TimelinePositionMs(*hub->musicInteractions->musicWorldEventInstance), 42500);
}

TEST_F(PauseTest, AResumeAfterFastForwardLeavesTheStingsAndTheWorldMusic) {
  auto& music = hub->musicInteractions->musicWorldEventInstance;
  hub->worldAudioEventInstances.push_back(music);
  Player_Interactions* player = hub->actorPlayerInteractions.get();
  ASSERT_NE(player, nullptr);
  // SetUp emptied the actor list, so the player is added for the pause to handle it while its
  // action is SpeedingUpTime.
  hub->allActiveSceneActors.push_back(&player->transform());
  player->activeActionInteraction.activePlayerAction = PlayerActions::SpeedingUpTime;
  world->SetTimescale(World_Interactions::TimeScale::Fast);
  Story_World::worldTime = 10.0f;
  // 3 seconds differs from the clock at the pause (10) and at the resume (20), so reading 3000
  // afterwards shows that no repositioning took place; a match to the clock would give 20000.
  music->MatchTimelinePosition(3.0f);
  world->PauseWorld(PauseType::MenuPause);
  Story_World::worldTime = 20.0f;
  world->UnPauseWorld(PauseType::MenuPause);
  // After fast forward the resume leaves the sting paused, unlike the normal resume in the first
  // test.
  EXPECT_TRUE(sting->IsPaused());
  EXPECT_FALSE(music->IsPaused());
  EXPECT_EQ(testsupport::TimelinePositionMs(*music), 3000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "UnPauseWorldAudioEntities(): Skipping MatchTimelinePosition for musicWorldEventInstance "
                           "since we're in 'FastFoward' mode"));
}

TEST_F(PauseTest, TheCanvasMenuPutsADraggedObjectBack) {
  Player_Navigation* navigation = world->playerNavigation.get();
  ASSERT_NE(navigation, nullptr);
  engine::GameObject* mug = engine::GameObject::Create("Mug");
  Obj_Properties_Class* item;
  {
    engine::LogCapture quiet;
    item = mug->AddComponent<Obj_Properties_Class>();
  }
  item->objectClass = Obj_Properties_Class::objectClassList::PickUp;
  engine::GameObject* slot = engine::GameObject::Create("Slot_01");
  slot->transform().SetPosition({1, 2, 3});
  // The slot is where an interrupted drag returns to: the mug goes from (5, 5, 5) to (1, 2, 3)
  // when the menu opens.
  item->pickUpProperties.objParentSlot = &slot->transform();
  mug->transform().SetPosition({5, 5, 5});
  navigation->draggedSelectedObject = &mug->transform();
  navigation->mouseButtonDown = true;
  navigation->hoverObject = &mug->transform();
  world->PauseForCanvasMenu();
  EXPECT_TRUE(world->inMenuPaused);
  EXPECT_EQ(mug->transform().position(), (engine::Vector3{1, 2, 3}));
  EXPECT_FALSE(navigation->mouseButtonDown);
  // Set again while paused, so that the null after the resume is that call's own work and not left
  // over from the pause.
  navigation->hoverObject = &mug->transform();
  world->UnPauseForCanvasMenu();
  EXPECT_FALSE(world->worldIsPaused);
  EXPECT_EQ(navigation->hoverObject, nullptr);
}

}  // namespace
}  // namespace worldtest
