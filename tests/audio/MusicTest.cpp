// The music component: which music is heard each frame, the world music's
// room and fast-time layers, the stings and the menu sounds.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SoundWorldFixture.h"
#include "actions/Player_Interactions.h"
#include "audio/Music_Interactions.h"
#include "audio/OneShotEvent.h"
#include "camera/Camera_Controller.h"
#include "core/save/MusicStingEvent.h"
#include "core/save/NewSaveGameFile.h"
#include "debug/GUI_Debug.h"
#include "engine/rendering/Camera.h"

namespace soundtest {
namespace {

using Sting = MusicStingEvent;
using PS = engine::audio::PlaybackState;

// Gives the hub a real music component together with the cameras, the player and the debug
// timeline it works with. The tests change those, call Update or a sting method by hand, and then
// read event parameters, pause states and the hub's lists of sounds.
class MusicTest : public SoundWorldTest {
 protected:
  void SetUp() override {
    SoundWorldTest::SetUp();
    engine::GameObject& hubObject = hub->gameObject();
    hub->musicInteractions = music = hubObject.AddComponent<Music_Interactions>();
    hub->guiDebug = debug = hubObject.AddComponent<GUI_Debug>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera_Main");
    cameraObject->SetActive(false);
    mainCam = cameraObject->AddComponent<engine::Camera>();
    hub->cameraController = cameras = cameraObject->AddComponent<Camera_Controller>();
    // A second camera beside the main one, because both the fast-time layer and the pausing of
    // stings depend on whether the menu camera is the active one.
    cameras->mainMenuCam = engine::GameObject::Create("Camera_MainMenu")->AddComponent<engine::Camera>();
    cameras->currentActiveCam = mainCam;
    // Without an active player the world music is paused, so the player counts as active unless a
    // test says otherwise.
    playerContent.isActive = true;
    player->currentActorContent = &playerContent;
    engine::GameObject* actionsObject = Inactive("ACTOR_PLAYER_ACTIONS");
    hub->actorPlayerInteractions = actions = actionsObject->AddComponent<Player_Interactions>();
    // The save game holds the tracker of the sting sets and the flag that picks the menu track.
    // Every test starts with a fresh one.
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    // Called once the hub is filled in. The log is cleared after it, since some tests compare the
    // whole list of warnings.
    music->InitializeMusicInteractions();
    log.Clear();
  }
  void TearDown() override {
    // The save game is static and would outlive the test, taking its sting tracker along into the
    // next one.
    Manager::currentSaveGame = nullptr;
    SoundWorldTest::TearDown();
  }

  // Rooms and fast-time layers are both parameters of the one world music event, so this reads
  // either kind by name.
  float Layer(const std::string& name) const { return testsupport::Parameter(*music->musicWorldEventInstance, name); }
  // Every room parameter at 1.
  std::vector<std::string> RoomsOn() const {
    std::vector<std::string> on;
    for (const std::string& room : music->locationStrings)
      if (Layer(room) == 1.0f) on.push_back(room);
    return on;
  }
  // The sting records still sounding (not stopped, not fading out), by path.
  std::vector<std::string> StingsSounding() const {
    std::vector<std::string> paths;
    // The instance's validity is tested before its state: stopping a sting releases its instance,
    // while its record can still be in the list.
    for (const auto& sound : hub->musicWorldAudioEventInstances)
      if (sound->audioType == AudioObjecType::StingsWorld && sound->eventInstance.isValid() &&
          sound->PlaybackState() != PS::Stopping && sound->PlaybackState() != PS::Stopped)
        paths.push_back(sound->eventPath);
    return paths;
  }
  std::shared_ptr<AudioObject> LastSting() const {
    // Searches from the newest record back and also returns a sting that has stopped. The result
    // is null when none was played, so the tests call it after playing one.
    for (auto it = hub->musicWorldAudioEventInstances.rbegin(); it != hub->musicWorldAudioEventInstances.rend(); ++it)
      if ((*it)->audioType == AudioObjecType::StingsWorld) return *it;
    return nullptr;
  }
  static std::string Path(Sting sting) { return ToolsAudio::GetPathFromMusicSting(sting); }
  std::vector<std::string> TimelineAudio() const {
    std::vector<std::string> lines;
    // The debug timeline keeps lines in the order they were added, which lets a test check that
    // the old stings stop before the new one starts.
    for (const auto& line : debug->dialogTimelineList)
      if (line.lineType == LogLineType::Audio) lines.push_back(line.displayString);
    return lines;
  }

  Music_Interactions* music = nullptr;
  GUI_Debug* debug = nullptr;
  Camera_Controller* cameras = nullptr;
  engine::Camera* mainCam = nullptr;
  Player_Interactions* actions = nullptr;
  ActorContent playerContent{Manager::Actors::Player, "Story_Player.graphml"};
};

// The inventory music is kept in the world list, behind the world music, and the menu list begins
// with the menu music alone. Other tests count on this when they check the list sizes.
TEST_F(MusicTest, InitializingCreatesListsAndStartsTheThreeMusics) {
  ASSERT_EQ(hub->musicMenuAudioEventInstances.size(), 1u);
  EXPECT_EQ(hub->musicMenuAudioEventInstances[0], music->musicMenuEventInstance);
  ASSERT_EQ(hub->musicWorldAudioEventInstances.size(), 2u);
  EXPECT_EQ(hub->musicWorldAudioEventInstances[0], music->musicWorldEventInstance);
  EXPECT_EQ(hub->musicWorldAudioEventInstances[1], music->musicInventoryEventInstance);
  EXPECT_EQ(music->musicWorldEventInstance->audioType, AudioObjecType::MusicWorld);
  EXPECT_EQ(music->musicMenuEventInstance->audioType, AudioObjecType::MusicMenu);
  EXPECT_TRUE(music->musicWorldEventInstance->isTimelineDependent);
  for (const auto& sound : {music->musicMenuEventInstance, music->musicWorldEventInstance,
                            music->musicInventoryEventInstance})
    EXPECT_NE(sound->PlaybackState(), PS::Stopped) << sound->eventPath;
  // The room names double as names of the world music's parameters; RoomsOn reads them back that
  // way.
  EXPECT_EQ(music->locationStrings.front(), "Bathroom");
  EXPECT_EQ(music->locationStrings.back(), "KitchenFridge");
  EXPECT_EQ(music->locationStrings.size(), 15u);
  EXPECT_EQ(music->musicLayerStrings,
            (std::vector<std::string>{"None", "FastForward", "FastForward_Speech", "Main_Locations"}));
  EXPECT_EQ(music->ffwdString, "FastForward");
  EXPECT_EQ(music->ffwdSpeechString, "FastForward_Speech");
  EXPECT_FALSE(log.HasErrors());
}

// A cutscene wins over everything else and leaves the inventory music untouched. The main menu
// plays the menu music alone, the in-game pause the inventory music alone, and normal play the
// world music alone. With no active player all three are paused.
TEST_F(MusicTest, EachFrameChoosesTheMusicThatIsHeard) {
  World_Interactions& world = *hub->worldInteractions;
  struct Case {
    const char* what;
    bool cutscene, mainMenu, inGamePause, playerActive, inventoryBefore;
    bool worldPaused, menuPaused, inventoryPaused;
  };
  const Case cases[] = {
      {"a cutscene leaves the inventory music as it was", true, false, false, true, false, true, true, false},
      {"... paused or not", true, false, false, true, true, true, true, true},
      {"the main menu", false, true, false, true, true, true, false, true},
      {"in-game pause swaps in the inventory music", false, false, true, true, true, true, true, false},
      {"play", false, false, false, true, false, false, true, true},
      {"no active player: world and inventory pause", false, false, false, false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hub->timelineManager->inCutscene = c.cutscene;
    world.showingMainMenu = c.mainMenu;
    world.inGamePaused = c.inGamePause;
    playerContent.isActive = c.playerActive;
    // In the in-game pause and play rows this starts as the opposite of what is expected, so
    // Update has to write it. In the cutscene rows the same value must come out again.
    music->musicInventoryEventInstance->eventInstance.setPaused(c.inventoryBefore);
    music->Update();
    EXPECT_EQ(music->musicWorldEventInstance->IsPaused(), c.worldPaused);
    EXPECT_EQ(music->musicMenuEventInstance->IsPaused(), c.menuPaused);
    EXPECT_EQ(music->musicInventoryEventInstance->IsPaused(), c.inventoryPaused);
  }
}

TEST_F(MusicTest, TheMenuMusicTrackFollowsTheBackToRealityFlag) {
  hub->worldInteractions->showingMainMenu = true;
  music->Update();
  EXPECT_EQ(testsupport::Parameter(*music->musicMenuEventInstance, "trackID"), 0.0f);
  // The flag is read from the save game on each update, so the track changes with the next one and
  // without a restart of the menu music.
  Manager::currentSaveGame->backToReality = true;
  music->Update();
  EXPECT_EQ(testsupport::Parameter(*music->musicMenuEventInstance, "trackID"), 1.0f);
  EXPECT_TRUE(music->musicWorldEventInstance->IsPaused());
}

TEST_F(MusicTest, TheWorldMusicFollowsTheRoomAndTheFastTimeLayers) {
  World_Interactions& world = *hub->worldInteractions;
  // The hall has no parameter of its own: it counts as Outside, both in the music and in the
  // stored location.
  PlayerIn(Room::ExteriorHall);
  music->Update();
  EXPECT_EQ(RoomsOn(), std::vector<std::string>{"Outside"});
  EXPECT_EQ(music->currentMusicLocation, Room::Outside);
  PlayerIn(Room::Kitchen);
  music->Update();
  EXPECT_EQ(RoomsOn(), std::vector<std::string>{"Kitchen"});

  // Fast time switches the room off and one of two layers on: the speech layer while the game
  // camera is active, the plain one under the menu camera. The other layer must be at 0.
  world.timeScaleCurrent = 15.0f;
  music->Update();
  EXPECT_TRUE(RoomsOn().empty());
  EXPECT_EQ(Layer("FastForward_Speech"), 1.0f);
  EXPECT_EQ(Layer("FastForward"), 0.0f);
  cameras->currentActiveCam = cameras->mainMenuCam;
  music->Update();
  EXPECT_EQ(Layer("FastForward"), 1.0f);
  EXPECT_EQ(Layer("FastForward_Speech"), 0.0f);

  // The menu camera is still active here. At normal speed it makes no difference, and the room
  // comes back.
  world.timeScaleCurrent = 1.0f;
  music->Update();
  EXPECT_EQ(RoomsOn(), std::vector<std::string>{"Kitchen"}) << "back in the same frame";
  EXPECT_EQ(Layer("FastForward"), 0.0f);

  // Written every frame: a value set elsewhere does not last.
  music->musicWorldEventInstance->eventInstance.setParameterByName("Bedroom", 1.0f);
  music->Update();
  EXPECT_EQ(Layer("Bedroom"), 0.0f);
}

TEST_F(MusicTest, ACutsceneSoundPlaysFromTheSequencesFolderAndStopsWithTheOthers) {
  // The name is given relative to the sequences folder; the path checked below has the folder put
  // in front.
  std::shared_ptr<AudioObject> sound = music->PlayOneShotCutsceneEventInstance("Intro/MX_Main");
  ASSERT_TRUE(sound->eventInstance.isValid());
  EXPECT_EQ(sound->eventPath, "event:/Music/TimelineSequences/Intro/MX_Main");
  EXPECT_EQ(sound->audioType, AudioObjecType::Cutscene);
  // A cutscene sound is kept in the menu list, behind the menu music.
  EXPECT_EQ(hub->musicMenuAudioEventInstances.back(), sound);
  ASSERT_EQ(music->mainMenuOneShotEventInstancesList.size(), 1u);
  music->StopAllActiveCutsceneStings();
  EXPECT_FALSE(sound->eventInstance.isValid());
  EXPECT_NE(music->musicMenuEventInstance->PlaybackState(), PS::Stopped) << "the menu music plays on";
  // Stopping releases the instance at once. After this update the record is gone from both lists,
  // and the menu music is the one entry left.
  music->Update();
  EXPECT_TRUE(music->mainMenuOneShotEventInstancesList.empty());
  EXPECT_EQ(hub->musicMenuAudioEventInstances.size(), 1u);
}

// ---- stings

TEST_F(MusicTest, AStingPlaysOncePerLevelStart) {
  music->PlayOneShotMusicStingEvent(Sting::Wife_Stressed);
  ASSERT_EQ(StingsSounding(), std::vector<std::string>{Path(Sting::Wife_Stressed)});
  EXPECT_EQ(testsupport::Parameter(*LastSting(), "trackID"), 0.0f);
  // The sting is already in the list of played ones, so the second request is skipped with a
  // warning and nothing new starts.
  music->PlayOneShotMusicStingEvent(Sting::Wife_Stressed);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"PlayOneShotMusicStingEvent(Wife_Stressed) is being called "
                                                     "AGAIN! Is this on purpose? Skipping this sting trigger."});
  EXPECT_EQ(StingsSounding().size(), 1u);
  EXPECT_EQ(music->playedStingEvents, std::vector<Sting>{Sting::Wife_Stressed});

  // A reset does two things: it stops the sting and forgets that it was played, so the same one
  // can start again.
  music->ResetMusicInteractions();
  EXPECT_TRUE(StingsSounding().empty()) << "a reset stops it";
  music->PlayOneShotMusicStingEvent(Sting::Wife_Stressed);
  EXPECT_EQ(StingsSounding(), std::vector<std::string>{Path(Sting::Wife_Stressed)});

  music->PlayOneShotMusicStingEvent(Sting::World_Apartment_Office_Intro);
  music->PlayOneShotMusicStingEvent(Sting::World_Apartment_Office_Intro);
  EXPECT_EQ(StingsSounding(),
            (std::vector<std::string>{Path(Sting::Wife_Stressed), Path(Sting::World_Apartment_Office_Intro),
                                      Path(Sting::World_Apartment_Office_Intro)}))
      << "the office intro repeats, layered over the others";
  // The repeat is recorded too, so the played list can hold the same sting twice.
  EXPECT_EQ(std::count(music->playedStingEvents.begin(), music->playedStingEvents.end(),
                       Sting::World_Apartment_Office_Intro),
            2);
}

TEST_F(MusicTest, SomeStingsLayerOverThePlayingOnesAndANewStingCutsThemWithFadeOut) {
  music->PlayOneShotMusicStingEvent(Sting::Wife_SaysHi_Set);  // first time: _01
  // The reset lets the set be asked for again. The place within the set is kept in the save game,
  // so the second child follows.
  music->ResetMusicInteractions();
  music->PlayOneShotMusicStingEvent(Sting::Wife_SaysHi_Set);  // _02
  music->PlayOneShotMusicStingEvent(Sting::World_Loop_End);
  EXPECT_EQ(StingsSounding(), (std::vector<std::string>{Path(Sting::Wife_SaysHi_02), Path(Sting::World_Loop_End)}));
  // Kept in hand, so the instance can still be checked after the next sting has stopped it.
  const std::shared_ptr<AudioObject> loopEnd = LastSting();
  debug->dialogTimelineList.clear();
  // Unlike the loop end, this sting does not layer: it stops both that are playing. The timeline
  // shows the two stops before the new start.
  music->PlayOneShotMusicStingEvent(Sting::Cop_ReleaseBoth);
  EXPECT_EQ(StingsSounding(), std::vector<std::string>{Path(Sting::Cop_ReleaseBoth)});
  EXPECT_FALSE(loopEnd->eventInstance.isValid()) << "stopped and released";
  EXPECT_EQ(TimelineAudio(), (std::vector<std::string>{"Stopped Music STING: " + Path(Sting::Wife_SaysHi_02),
                                                       "Stopped Music STING: " + Path(Sting::World_Loop_End),
                                                       "Playing Music STING: Cop_ReleaseBoth"}));
}

TEST_F(MusicTest, ACutsceneStartKeepsTheStingsThatBelongToIt) {
  using Stop = Music_Interactions::StingStoppingType;
  music->PlayOneShotMusicStingEvent(Sting::Player_Restart_ExitOffice_Dream);
  // This stopping type spares the restart sting, which belongs to the sequence that is beginning.
  music->StopAllMusicEventStings(Stop::StartingSequence);
  EXPECT_EQ(StingsSounding(), std::vector<std::string>{Path(Sting::Player_Restart_ExitOffice_Dream)});
  // The confession cuts the restart sting, whose stop line is then cleared from the timeline. The
  // second call meets one stopped and one playing sting and must report just the playing one.
  music->PlayOneShotMusicStingEvent(Sting::Wife_Confession);
  debug->dialogTimelineList.clear();
  music->StopAllMusicEventStings(Stop::StartingSequence);
  EXPECT_TRUE(StingsSounding().empty());
  EXPECT_EQ(TimelineAudio(), std::vector<std::string>{"Stopped Music STING: " + Path(Sting::Wife_Confession)})
      << "a stopped sting is not stopped twice";
}

// Four level starts for a set of three: 01, 02, 03, and then 03 again. The reset clears the played
// list but not the tracker in the save game, which is what moves the set forward.
TEST_F(MusicTest, ASetPlaysItsChildrenInTurnAcrossLevelStartsAndRepeatsTheLast) {
  std::vector<std::string> played;
  for (int level = 0; level < 4; ++level) {
    music->ResetMusicInteractions();
    music->PlayOneShotMusicStingEvent(Sting::Cop_Arrival_Intro_Set);
    played.push_back(LastSting()->eventPath);
  }
  EXPECT_EQ(played, (std::vector<std::string>{Path(Sting::Cop_Arrival_Intro_01), Path(Sting::Cop_Arrival_Intro_02),
                                              Path(Sting::Cop_Arrival_Intro_03), Path(Sting::Cop_Arrival_Intro_03)}));
  // One entry and not four, since each level start empties the list; the set is entered under its
  // own name, not the child's.
  EXPECT_EQ(music->playedStingEvents, std::vector<Sting>{Sting::Cop_Arrival_Intro_Set}) << "listed as the set";
  ASSERT_EQ(Manager::currentSaveGame->musicStingsTracker.size(), 1u);
  EXPECT_TRUE(Manager::currentSaveGame->musicStingsTracker[0].reachedLastEvent);
  EXPECT_EQ(TimelineAudio().back(), "Playing Music STING: Cop_Arrival_Intro_03");

  // Asked to stop by the set, nothing stops: the instance carries the child's path.
  music->StopOneShotMusicEventSting(Sting::Cop_Arrival_Intro_Set);
  EXPECT_EQ(StingsSounding().size(), 1u);
  // Asked for by the child that is playing, the sting does stop.
  music->StopOneShotMusicEventSting(Sting::Cop_Arrival_Intro_03);
  EXPECT_TRUE(StingsSounding().empty());
}

TEST_F(MusicTest, AStingStartsPausedWhilePlayIsHeldAndPlaysWhenItEnds) {
  struct Case {
    const char* what;
    // Called with true to begin holding play and with false to end it.
    std::function<void(bool)> hold;
  };
  const Case cases[] = {
      {"the speed-up",
       [&](bool on) {
         actions->activeActionInteraction.activePlayerAction = on ? PlayerActions::SpeedingUpTime : PlayerActions::Idle;
       }},
      {"a pause during the speed-up",
       [&](bool on) {
         // While the game is paused, the action it interrupted decides: here that was the
         // speed-up, so the sting has to wait.
         actions->activeActionInteraction.activePlayerAction = on ? PlayerActions::Paused : PlayerActions::Idle;
         // Written on release too. The leftover value has no effect once the active action is
         // idle, as the last sting of this test shows by starting unpaused.
         actions->currentPlayerActionAtPausedState = PlayerActions::SpeedingUpTime;
       }},
      {"a cutscene", [&](bool on) { hub->timelineManager->inCutscene = on; }},
      {"the menu camera",
       [&](bool on) { cameras->currentActiveGameCamDuringMenu = on ? cameras->mainMenuCam.get() : nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset the same sting would be skipped as a repeat, and the check would look at
    // the record of the row before.
    music->ResetMusicInteractions();
    c.hold(true);
    music->PlayOneShotMusicStingEvent(Sting::Wife_Stressed);
    const std::shared_ptr<AudioObject> sting = LastSting();
    EXPECT_TRUE(sting->IsPaused());
    c.hold(false);
    // No update runs in this test; the waiting sting is resumed by this direct call.
    music->SetMusicStingsPausedState(false);
    EXPECT_FALSE(sting->IsPaused());
  }
  // Un-paused, a sting asked for now plays at once.
  music->ResetMusicInteractions();
  music->PlayOneShotMusicStingEvent(Sting::Wife_Stressed);
  EXPECT_FALSE(LastSting()->IsPaused());
}

// ---- menu sounds

TEST_F(MusicTest, AMenuSoundCutsItsOwnLastInstanceButNotAnother) {
  // Five hovers in a row without an update between them, so each one has to stop the one before it
  // by itself.
  for (int hover = 0; hover < 5; ++hover) music->PlayOneShotMenuEventInstance(OneShotEvent::Menu_HoverButton);
  const std::shared_ptr<AudioObject> click = music->PlayOneShotMenuEventInstance(OneShotEvent::Menu_SelectButton);
  std::vector<std::string> live;
  // Two lists are checked: the component's own list of one-shots here, and below it the hub's
  // records, which also hold the menu music.
  for (const auto& entry : music->mainMenuOneShotEventInstancesList) live.push_back(entry.eventPath);
  EXPECT_EQ(live, (std::vector<std::string>{kHover, "event:/Music/Menu/Menu_SelectButton"}));
  int hoversPlaying = 0;
  for (const auto& sound : hub->musicMenuAudioEventInstances)
    if (sound->eventPath == kHover && sound->PlaybackState() != PS::Stopped) ++hoversPlaying;
  EXPECT_EQ(hoversPlaying, 1);
  // 1 + 1 + 1: the records of the four hovers that were cut have left the hub's list as well.
  EXPECT_EQ(hub->musicMenuAudioEventInstances.size(), 3u) << "the menu music, one hover, one click";
  // Menu sounds and cutscene sounds share the hub's list; the audio type tells them apart.
  EXPECT_EQ(click->audioType, AudioObjecType::SfxMenu);
  EXPECT_NE(click->PlaybackState(), PS::Stopped);
}

}  // namespace
}  // namespace soundtest
