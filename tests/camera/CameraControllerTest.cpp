// The camera director on the authored apartment: which room the main camera
// follows by the story's rules, when it cuts and when it glides, what a cut
// does to the rooms' blockers, the scene manager and the cursor, and the
// cameras' set-up and effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "core/HubFixture.h"
#include "core/PauseType.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/math/Plane.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraEffects.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Renderer.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Inventory_Manager.h"

namespace {

using Location = Manager::currentLocation;
using Mode = Camera_Controller::CameraMoveMode;

// Boots the apartment level for a test and keeps plain pointers to the hub's camera controller,
// player, story player and apartment manager. The pointers are borrowed and usable only once SetUp
// has passed its assertions. CameraCutTest and CameraSlideTest build on this fixture, so a change
// to the starting state here shifts their tests as well.
class CameraControllerTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub = BootIntoLevel(SceneType::Apartment);
    ASSERT_NE(hub, nullptr);
    cams = hub->cameraController.get();
    player = hub->actorPlayerProperties.get();
    script = hub->storyPlayer.get();
    apartment = hub->apartmentManager.get();
    ASSERT_TRUE(cams && player && script && apartment && player->currentActorContent);
    ASSERT_TRUE(cams->mainCam && cams->secondaryCam && cams->searchActorCam);
    // The screen has to be clear at the start: a half faded screen stops the glide, as
    // PausesAndTheFadeStopTheGlide shows, and a fade left from booting would hold the rig still.
    if (Fade::use) {
      Fade::use->ForceFadeAlpha(0.0f);
      Fade::use->ResetFadeValues();
    }
    // The main camera must be the shown one, because the controller makes no cut while the
    // close-up shows.
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
    // Cleared last, so tests that compare log.Errors() with an exact list see only what they
    // caused themselves.
    log.Clear();
  }
  void TearDown() override {
    // The input mode, the time scale and the world's delta time are static and don't go away with
    // the fixture. A test that chose the gamepad would otherwise pass it on to the next one.
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    engine::Time::SetTimeScale(1.0f);
    World_Interactions::worldDeltaTime = 0.0f;
    HubTest::TearDown();
  }

  // Finds the scene object by its prefixed name, so "Kitchen" looks for "Hotspot_Kitchen", and
  // returns the Hotspot shared by its component. The result is null when the object or the
  // component is missing, which is why callers assert on it.
  static std::shared_ptr<Hotspot> Room(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find("Hotspot_" + name);
    const Hotspot_Properties* room = object ? object->GetComponent<Hotspot_Properties>() : nullptr;
    return room ? room->hotspot : nullptr;
  }
  // Does the same from a transform, for the hotspots the apartment manager holds. Both helpers
  // hand back the component's own shared pointer, so the tests can compare rooms by identity.
  static std::shared_ptr<Hotspot> RoomOn(engine::Transform* t) {
    const Hotspot_Properties* room = t ? t->GetComponent<Hotspot_Properties>() : nullptr;
    return room ? room->hotspot : nullptr;
  }
  // The player stands in the room, inside the apartment or not.
  void PutPlayer(const std::string& room, bool inside) {
    // Only the player's record changes here, not his position. That is enough for tests that ask
    // the controller for a room or a mode without running a frame.
    player->currentHotspot = Room(room);
    // A fatal assertion in a helper leaves the helper only. The test that called it runs on, with
    // the failure recorded.
    ASSERT_TRUE(player->currentHotspot) << room;
    player->isInsideApartment->state = inside;
  }
  // The player is moved there, standing, as a walk would leave him: the
  // snap's own cut is held back, so the next frame's step decides.
  void Walk(const std::string& name) {
    std::shared_ptr<Hotspot> room = Room(name);
    ASSERT_TRUE(room) << name;
    const engine::Vector3 centre = room->cameraTarget->position();
    // This has to come before the snap, since it is what holds the cut back. Set afterwards, it
    // would be too late for the tests that count announcements and history resets from the next
    // frame on.
    cams->currentCameraMoveMode = Mode::Slide;
    // Only x and z come from the room's camera target. The height is 0, the same level that the
    // cursor test takes for the floor.
    ToolsActors::SnapActorToPoint(&player->transform(), {centre.x, 0.0f, centre.z}, false);
    // The snap itself is expected to have updated the player's current hotspot; nothing in this
    // helper writes it.
    ASSERT_EQ(player->currentHotspot->location, room->location) << name;
  }
  // Writes the story straight into the actor's content, without starting it, so a test picks the
  // story the rules see and nothing else.
  void Story(const std::shared_ptr<::Story>& story) { player->currentActorContent->currentStory = story; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame();
  }
  // The rig moves in x and z and keeps its own height, so an expected position mixes the two: a
  // target at (4, 9, -2) under a rig at height 12 gives (4, 12, -2). The height is read at the
  // time of the call.
  engine::Vector3 TargetAtRigHeight(const Hotspot& room) const {
    const engine::Vector3 t = room.cameraTarget->position();
    return {t.x, cams->transform().position().y, t.z};
  }
  // Use this count for differences only. Setting up a test already cuts the camera, so the number
  // has no fixed starting value.
  int TemporalResets() const {
    return cams->mainCam->GetComponent<engine::CameraPostProcessing>()->temporalResets();
  }

  Manager* hub = nullptr;
  Camera_Controller* cams = nullptr;
  Player_Properties* player = nullptr;
  Story_Player* script = nullptr;
  Apartment_Manager* apartment = nullptr;
};

// ---- the followed room

TEST_F(CameraControllerTest, TheFollowedRoomByTheStorysRules) {
  // Says where the expected room comes from. The hotspots exist only after booting, so the table
  // holds these marks and the loop turns them into pointers; Nothing means that a null room is
  // expected.
  enum class Expect { PlayerRoom, AptOutside, AptEntry, Nothing };
  struct Case {
    const char* what;
    SceneType scene;
    // A pointer to a member, so a row can name a story without having the story player at hand.
    // The loop resolves it with script->*c.story.
    std::shared_ptr<::Story> Story_Player::*story;
    bool inside = false;
    int loop = 0;
    bool introKeyLock = false;
    // The loop writes this to both FirstDayInsideStory and FirstDayInsideAloneStory, so a row does
    // not depend on which of the two the controller consults.
    bool insideStoryStarted = false;
    Expect room;
    Mode mode;
  };
  using S = SceneType;
  // Neighbouring rows differ in little, to show what decides. The first day's story wins over
  // being inside: the second row is inside and still expects the outside. The idle story in the
  // hall follows the player only with no restart and the day not begun inside; changing either
  // one, as two later rows do, moves the camera to the entry.
  const std::vector<Case> cases = {
      {"first day waits outside", S::Apartment, &Story_Player::FirstDayStory, false, 0, false, false, Expect::AptOutside,
       Mode::Slide},
      {"first day, inside too", S::Apartment, &Story_Player::FirstDayStory, true, 0, false, false, Expect::AptOutside,
       Mode::Immediate},
      {"first day after the key lock", S::Apartment, &Story_Player::FirstDayStory, false, 0, true, false,
       Expect::AptEntry, Mode::Slide},
      {"first day alone: no alone manager here", S::Apartment, &Story_Player::FirstDayAloneStory, false, 0, false,
       false, Expect::Nothing, Mode::Slide},
      {"inside the apartment", S::Apartment, &Story_Player::IdleStory, true, 3, false, true, Expect::PlayerRoom,
       Mode::Immediate},
      {"first loop in the hall", S::Apartment, &Story_Player::IdleStory, false, 0, false, false, Expect::PlayerRoom,
       Mode::Slide},
      {"first loop from the elevator", S::Apartment, &Story_Player::ElevatorStartStory, false, 0, false, false,
       Expect::PlayerRoom, Mode::Slide},
      {"after one restart", S::Apartment, &Story_Player::IdleStory, false, 1, false, false, Expect::AptEntry,
       Mode::Slide},
      {"the day begun inside", S::Apartment, &Story_Player::IdleStory, false, 0, false, true, Expect::AptEntry,
       Mode::Slide},
      {"another story in the hall", S::Apartment, &Story_Player::GetHomeStory, false, 0, false, false,
       Expect::AptEntry, Mode::Slide},
      {"alone level, idle", S::ApartmentAlone, &Story_Player::IdleStory, false, 2, false, false, Expect::PlayerRoom,
       Mode::Slide},
      {"alone level, from the elevator", S::ApartmentAlone, &Story_Player::ElevatorAloneStartStory, false, 2, false,
       false, Expect::PlayerRoom, Mode::Slide},
      {"alone level, another story", S::ApartmentAlone, &Story_Player::GetHomeStory, false, 0, false, false,
       Expect::Nothing, Mode::Slide},
      {"the office", S::Office, &Story_Player::GetHomeStory, false, 0, false, false, Expect::PlayerRoom,
       Mode::Immediate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the label of the scene changes; the apartment stays loaded. The alone and office rows
    // therefore work with the apartment's hotspots and test the rules, not those levels.
    ToolsScenes::activeSceneType = c.scene;
    // The player has the same room in each row and only the inside flag varies, so PlayerRoom
    // means the exterior hall throughout.
    PutPlayer("ExteriorHall", c.inside);
    Story(script->*c.story);
    script->restartDay->total = c.loop;
    script->introUsingKeyLockOnDoor = c.introKeyLock;
    script->FirstDayInsideStory->isStarted = c.insideStoryStarted;
    script->FirstDayInsideAloneStory->isStarted = c.insideStoryStarted;
    std::shared_ptr<Hotspot> expected;
    switch (c.room) {
      case Expect::PlayerRoom: expected = player->currentHotspot; break;
      case Expect::AptOutside: expected = RoomOn(apartment->hotspotOutside.get()); break;
      case Expect::AptEntry: expected = RoomOn(apartment->hotspotEntry.get()); break;
      case Expect::Nothing: break;
    }
    // Without this check a hotspot missing from the level would compare equal to a null answer,
    // and the row would pass for nothing.
    if (c.room != Expect::Nothing) {
      ASSERT_TRUE(expected);
    }
    EXPECT_EQ(cams->GetMainCameraHotspotFromPlayer(), expected);
    // The mode does not follow from the room. The first day expects the outside hotspot twice,
    // with Slide when the player is outside and Immediate when he is inside; the office row is
    // Immediate although he is not inside.
    cams->UpdateCameraMoveMode();
    EXPECT_EQ(cams->currentCameraMoveMode, c.mode);
  }
  // The last row leaves the label on the office, so it goes back to the level that is really
  // loaded before tear-down.
  ToolsScenes::activeSceneType = SceneType::Apartment;
}

// ---- the cut

class CameraCutTest : public CameraControllerTest {
 protected:
  void SetUp() override {
    CameraControllerTest::SetUp();
    // A failed assertion in the base SetUp returns from that function only. Without this check the
    // lines below would go on with null pointers.
    if (HasFatalFailure()) return;
    kitchen = Room("Kitchen");
    bedroom = Room("Bedroom");
    ASSERT_TRUE(kitchen && bedroom && kitchen->cameraTarget && bedroom->cameraTarget);
    // Fresh objects take the place of the two rooms' blockers, so a test can watch them switch:
    // the followed room's blocker goes off and the other one comes on.
    kitchenBlocker = engine::GameObject::Create("Blocker_Kitchen");
    bedroomBlocker = engine::GameObject::Create("Blocker_Bedroom");
    kitchen->shadowBlocker = kitchenBlocker;
    bedroom->shadowBlocker = bedroomBlocker;
    Story(script->IdleStory);
    Walk("Kitchen");
    // Two frames, because a cut resets the temporal history once in its own frame and again in the
    // next. With a single frame here the second reset would fall into a test's own count.
    Frames(2);
    ASSERT_EQ(cams->transform().position(), TargetAtRigHeight(*kitchen));
    // Subscribed only after the rig has settled over the kitchen, so the list starts empty and the
    // cut made by this set-up is not in it.
    token = apartment->CameraStateChanged.Subscribe(
        [this](Location location, engine::Camera* camera) { announced.push_back({location, camera}); });
  }
  void TearDown() override {
    // The handler holds this fixture's address and must go before the fixture does. SetUp may have
    // stopped before finding the apartment manager, hence the check for null.
    if (apartment) apartment->CameraStateChanged.Unsubscribe(token);
    CameraControllerTest::TearDown();
  }

  std::shared_ptr<Hotspot> kitchen, bedroom;
  engine::GameObject* kitchenBlocker = nullptr;
  engine::GameObject* bedroomBlocker = nullptr;
  std::vector<std::pair<Location, engine::Camera*>> announced;
  engine::Event<>::Token token = 0;
};

TEST_F(CameraCutTest, KitchenToBedroomCutsInTheFirstFrame) {
  EXPECT_FALSE(kitchenBlocker->activeSelf());
  EXPECT_TRUE(bedroomBlocker->activeSelf());
  // Height and reset count are taken before the walk, as the baseline for what the single frame
  // below changes.
  const float height = cams->transform().position().y;
  const int resets = TemporalResets();

  Walk("Bedroom");
  Frames(1);
  const engine::Vector3 target = bedroom->cameraTarget->position();
  // Compared exactly: a glide would still be short of the target after one frame, so only a cut
  // can pass. Walk left the mode at Slide, which means the frame's own step chose the mode again.
  EXPECT_EQ(cams->transform().position(), engine::Vector3(target.x, height, target.z));
  EXPECT_TRUE(cams->transform().rotation() == bedroom->cameraTarget->rotation());
  EXPECT_FALSE(bedroomBlocker->activeSelf());
  EXPECT_TRUE(kitchenBlocker->activeSelf());
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].first, Location::Bedroom);
  EXPECT_EQ(announced[0].second, cams->mainCam.get());
  EXPECT_EQ(TemporalResets(), resets + 1);
  Frames(1);
  EXPECT_EQ(TemporalResets(), resets + 2) << "the history is reset again a frame later";
  EXPECT_EQ(announced.size(), 1u) << "a rig already there stays";
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CameraCutTest, OnlyTheApartmentScenesManagerAppliesTheRoom) {
  // The same rooms taken for another level's: the cut happens, the apartment's manager stays out of it.
  ToolsScenes::activeSceneType = SceneType::Office;
  // Called directly, so neither the player's room nor the story decides and only the scene's label
  // can make the difference.
  cams->MoveMainCameraImmediately(bedroom.get());
  EXPECT_EQ(cams->transform().position(), TargetAtRigHeight(*bedroom));
  EXPECT_TRUE(announced.empty());
  ToolsScenes::activeSceneType = SceneType::Apartment;
  // The rig stands over the bedroom by now, so this is a real move; a rig already in place
  // announces nothing. One entry in the list also shows that the office move did not leave a late
  // announcement behind.
  cams->MoveMainCameraImmediately(kitchen.get());
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].first, Location::Kitchen);
}

TEST_F(CameraCutTest, NoCutWhileTheCloseUpShowsATransitionRunsOrALevelLoads) {
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
  };
  const std::vector<Case> cases = {
      {"close-up", [this] { cams->SwitchToSelectedCamImmediately(cams->secondaryCam.get()); },
       [this] { cams->SwitchToSelectedCamImmediately(cams->mainCam.get()); }},
      {"transition", [this] { cams->currentCameraBeingEnabled = cams->secondaryCam.get(); },
       [this] { cams->currentCameraBeingEnabled = nullptr; }},
      {"level loading", [this] { hub->isLoadingNewLevel = true; }, [this] { hub->isLoadingNewLevel = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Vector3 before = cams->transform().position();
    // Picks the room the rig is not over, so there is a move to hold back in each case. Starting
    // at the kitchen, the three cases aim at the bedroom, the kitchen and the bedroom again.
    player->currentHotspot = before == TargetAtRigHeight(*kitchen) ? bedroom : kitchen;
    c.block();
    // The controller's step is called by itself instead of running a frame, so no time passes and
    // no other component can move the rig or finish the pretended transition.
    cams->Update();
    EXPECT_EQ(cams->transform().position(), before);
    c.unblock();
    // The held-back move is not lost: the next step after the block is lifted makes it, without a
    // new request.
    cams->Update();
    EXPECT_EQ(cams->transform().position(), TargetAtRigHeight(*player->currentHotspot));
  }
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CameraCutTest, ARoomWithoutCameraTargetIsAnError) {
  const engine::Vector3 before = cams->transform().position();
  // A default hotspot has no camera target. It must give the same message as a null room, and
  // neither may move the rig.
  Hotspot bare;
  cams->MoveMainCameraImmediately(&bare);
  cams->MoveMainCameraImmediately(nullptr);
  // The flag changes only the end of the message, which spells the state as True or False. The
  // third entry of the expected list comes from this call.
  hub->isLoadingNewLevel = true;
  cams->MoveMainCameraImmediately(nullptr);
  hub->isLoadingNewLevel = false;
  const std::string message =
      "MoveMainCameraImmediately(): currentSelectedHotspot is null! (Is the game currently loading? isLoadingLevel: ";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{message + "False)", message + "False)", message + "True)"}));
  EXPECT_EQ(cams->transform().position(), before);
}

TEST_F(CameraCutTest, AGamepadCursorStaysOverTheSameFloorPoint) {
  Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
  ASSERT_TRUE(Input_Manager::inputPlayerAction && hub->inputManager);
  const engine::Plane floor(engine::Vector3::up, 0.0f);
  // The pointer's screen position goes in through rawPosition, and the corrected one is read from
  // cursorPosition after the cut. Since the camera has moved, the same floor point lies at another
  // place on the screen.
  Input_Manager::inputPlayerAction->rawPosition = {300.0f, 200.0f, 0.0f};
  engine::Ray ray = cams->mainCam->ScreenPointToRay(Input_Manager::inputPlayerAction->rawPosition);
  float enter = 0.0f;
  ASSERT_TRUE(floor.Raycast(ray, enter));
  const engine::Vector3 spot = ray.GetPoint(enter);

  // The check runs the other way round: the ray through the new cursor position must meet the
  // floor where the old ray did, to within a thousandth of a unit in x and z.
  cams->MoveMainCameraImmediately(bedroom.get());
  ray = cams->mainCam->ScreenPointToRay(hub->inputManager->cursorPosition);
  ASSERT_TRUE(floor.Raycast(ray, enter));
  const engine::Vector3 after = ray.GetPoint(enter);
  EXPECT_NEAR(after.x, spot.x, 1e-3f);
  EXPECT_NEAR(after.z, spot.z, 1e-3f);

  // Looking level, the ray through the screen's middle never meets the floor.
  cams->transform().SetRotation(engine::Quaternion::identity);
  // With the identity rotation the camera's forward direction is parallel to the floor. The middle
  // of the viewport includes its offset, so a viewport starting at 100 and 800 wide has its middle
  // at 500.
  const engine::Rect screen = cams->mainCam->pixelRect();
  Input_Manager::inputPlayerAction->rawPosition = {screen.x + screen.width / 2, screen.y + screen.height / 2, 0.0f};
  // An arbitrary position the test can recognise. Without a floor point there is nothing to keep
  // the cursor over, so any write to it would show here.
  hub->inputManager->cursorPosition = {5.0f, 6.0f, 0.0f};
  cams->MoveMainCameraImmediately(kitchen.get());
  EXPECT_EQ(hub->inputManager->cursorPosition, engine::Vector3(5.0f, 6.0f, 0.0f));
}

// ---- the glide

class CameraSlideTest : public CameraControllerTest {
 protected:
  void SetUp() override {
    CameraControllerTest::SetUp();
    if (HasFatalFailure()) return;
    Story(script->IdleStory);
    // With the idle story, no restart and no day begun inside, the rules follow the player's own
    // room. One restart would send the camera to the apartment's entry instead, and the placements
    // below would be off.
    script->restartDay->total = 0;
    script->FirstDayInsideStory->isStarted = false;
    Walk("ExteriorHall");
    hall = player->currentHotspot;
    // The frame lets the controller choose its mode, which the assertion after it then confirms.
    Frames(1);
    ASSERT_EQ(cams->currentCameraMoveMode, Mode::Slide);
  }
  // The rig off its target by `offset`, pitched `pitch` degrees.
  void Place(engine::Vector3 offset, float pitch) {
    // The offset is added at the rig's height, so an x offset of 0.45 is also the distance left to
    // glide.
    cams->transform().SetPositionAndRotation(TargetAtRigHeight(*player->currentHotspot) + offset,
                                             engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
    // The glide carries its velocity from frame to frame. At rest, each placement starts the same
    // way, and what an earlier case did cannot leak in.
    cams->velocity = engine::Vector3::zero;
  }
  std::shared_ptr<Hotspot> hall;
};

TEST_F(CameraSlideTest, GlidesOnFrameTimeAndTurnsOnWorldTime) {
  Place({3.0f, 0.0f, 0.0f}, 60.0f);
  // The starting pose is read before the frame, since the expected step is computed from it
  // afterwards.
  const engine::Vector3 from = cams->transform().position();
  const engine::Quaternion turnFrom = cams->transform().rotation();
  Frames(1);
  engine::Vector3 velocity;
  // Repeats the controller's step with a velocity of its own, starting from rest. The smoothing
  // time of 0.8 is the dampTime that Start sets, as the ambient occlusion test checks.
  const engine::Vector3 glide = engine::Vector3::SmoothDamp(from, TargetAtRigHeight(*hall), velocity, 0.8f,
                                                             engine::Mathf::Infinity, engine::Time::deltaTime());
  EXPECT_LT((cams->transform().position() - glide).magnitude(), 1e-4f);
  EXPECT_LT((cams->velocity - velocity).magnitude(), 1e-4f);
  // With no world time the expected turn would equal the starting one, and the check below would
  // pass for a camera that never turned.
  ASSERT_GT(World_Interactions::worldDeltaTime, 0.0f);
  // The world's delta time is used directly as the fraction of the turn still to go: a delta of
  // 0.02 turns the camera two percent of the remaining angle in that frame.
  const engine::Quaternion turn =
      engine::Quaternion::Slerp(turnFrom, hall->cameraTarget->rotation(), World_Interactions::worldDeltaTime);
  EXPECT_LT(engine::Quaternion::Angle(cams->transform().rotation(), turn), 1e-2f);
}

TEST_F(CameraSlideTest, PausesAndTheFadeStopTheGlide) {
  World_Interactions* world = hub->worldInteractions.get();
  ASSERT_NE(world, nullptr);
  // With tutorial mode on and the flag cleared, the flag tells whether the controller's step got
  // as far as the tutorial checks.
  apartment->tutorial_cameraInExteriorHallCenter = false;
  script->inTutorialMode = true;

  // The menu's pause keeps the glide and stops the turn.
  world->PauseWorld(PauseType::MenuPause);
  // Three units off in positive x, so gliding makes x smaller. That is also well outside the 0.5
  // that counts as the hall's centre, so the flag stays false for the cases that follow.
  Place({3.0f, 0.0f, 0.0f}, 60.0f);
  engine::Vector3 from = cams->transform().position();
  engine::Quaternion turnFrom = cams->transform().rotation();
  Frames(1);
  EXPECT_LT(cams->transform().position().x, from.x);
  EXPECT_TRUE(cams->transform().rotation() == turnFrom);
  world->UnPauseWorld(PauseType::MenuPause);

  struct Case {
    const char* what;
    std::function<void()> stop, go;
  };
  const std::vector<Case> stops = {
      {"half faded", [] { Fade::use->ForceFadeAlpha(0.5f); }, [] { Fade::use->ForceFadeAlpha(0.0f); }},
      {"paused in game", [world] { world->PauseWorld(PauseType::InGamePause); },
       [world] { world->UnPauseWorld(PauseType::InGamePause); }},
  };
  // Early enough even after the table: the functions in it use the fade only when they are called.
  ASSERT_NE(Fade::use, nullptr);
  for (const Case& c : stops) {
    SCOPED_TRACE(c.what);
    c.stop();
    // At 0.2 the rig is within the hall's centre, so a step that ran would set the flag. That it
    // stays false shows the checks were skipped and not merely missed.
    Place({0.2f, 0.0f, 0.0f}, 60.0f);
    from = cams->transform().position();
    turnFrom = cams->transform().rotation();
    Frames(1);
    EXPECT_EQ(cams->transform().position(), from);
    EXPECT_TRUE(cams->transform().rotation() == turnFrom);
    EXPECT_FALSE(apartment->tutorial_cameraInExteriorHallCenter) << "the tutorial flags wait too";
    c.go();
  }
  // Nothing has moved the rig since the last placement, so one free frame from the same spot is
  // enough to set the flag.
  Frames(1);
  EXPECT_TRUE(apartment->tutorial_cameraInExteriorHallCenter);
}

TEST_F(CameraSlideTest, TheTutorialFlags) {
  script->inTutorialMode = true;
  // The hall's centre: closer than 0.5, and not from the elevator.
  struct HallCase {
    const char* room;
    float offset;
    bool reached;
  };
  // The first row is too far. The second is near enough, but over the elevator's own target, so
  // the room rules it out. The offsets keep clear of the 0.5 limit because the rig also glides a
  // little during the frame.
  for (const HallCase& c : std::vector<HallCase>{{"ExteriorHall", 0.6f, false},
                                                 {"Elevator", 0.2f, false},
                                                 {"ExteriorHall", 0.45f, true}}) {
    SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.offset));
    apartment->tutorial_cameraInExteriorHallCenter = false;
    Walk(c.room);
    Place({c.offset, 0.0f, 0.0f}, 90.0f);
    Frames(1);
    EXPECT_EQ(apartment->tutorial_cameraInExteriorHallCenter, c.reached);
  }

  // Over the outside: closer than 0.1 and pitched less than 3 degrees above
  // the target's pitch, signed as authored.
  Walk("Outside");
  engine::Transform* target = player->currentHotspot->cameraTarget.get();
  const engine::Quaternion authored = target->rotation();
  // A fixed pitch of 60 for the target puts the limit at 63, whatever the level has there. The
  // authored turn is kept and put back after the rows.
  target->SetRotation(engine::Quaternion::Euler(60.0f, 0.0f, 0.0f));
  struct OutsideCase {
    float offset, pitch;
    bool centred;
  };
  // Against 60, a pitch of 61 is 1 above and passes, and 70 is 10 above and fails. The 45 is 15
  // below and passes, because the difference is not taken as an absolute value. The last row has
  // the right pitch but is 0.3 away.
  for (const OutsideCase& c : std::vector<OutsideCase>{
           {0.0f, 61.0f, true}, {0.0f, 70.0f, false}, {0.0f, 45.0f, true}, {0.3f, 60.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.pitch));
    Place({c.offset, 0.0f, 0.0f}, c.pitch);
    Frames(1);
    // The flag is not cleared between the rows and has to go true, false, true, false. So the
    // controller writes both values, and a rig that leaves the centre loses the flag again.
    EXPECT_EQ(apartment->tutorial_cameraInOutsideCenter, c.centred);
  }
  target->SetRotation(authored);

  // Out of tutorial mode nothing is set.
  script->inTutorialMode = false;
  apartment->tutorial_cameraInOutsideCenter = false;
  Place({0.0f, 0.0f, 0.0f}, 90.0f);
  Frames(1);
  EXPECT_FALSE(apartment->tutorial_cameraInOutsideCenter);
}

TEST_F(CameraSlideTest, TheInventoryViewportTakesTheActiveCamerasX) {
  ASSERT_TRUE(cams->inventoryCam);
  // Four different numbers, so a mixed-up component would show. Only the x of 0.1 gives way to the
  // main camera's 0.25.
  cams->inventoryCam->SetRect({0.1f, 0.2f, 0.3f, 0.4f});
  cams->mainCam->SetRect({0.25f, 0.0f, 1.0f, 1.0f});
  Frames(1);
  const engine::Rect viewport = cams->inventoryCam->rect();
  EXPECT_FLOAT_EQ(viewport.x, 0.25f);
  EXPECT_FLOAT_EQ(viewport.y, 0.2f);
  EXPECT_FLOAT_EQ(viewport.width, 0.3f);
  EXPECT_FLOAT_EQ(viewport.height, 0.4f);
}

// ---- set-up and effects

TEST_F(CameraControllerTest, SetUpGivesTheCamerasTheirLensesAndMasks) {
  EXPECT_FLOAT_EQ(cams->mainCam->fieldOfView(), 50.0f);
  EXPECT_FLOAT_EQ(cams->mainCam->nearClipPlane(), 2.0f);
  // The main and the search camera share a mask, while the close-up has its own. These values come
  // from the level's boot; the test has called no set-up yet.
  EXPECT_EQ(cams->mainCam->cullingMask(), hub->maskMainCam);
  EXPECT_FLOAT_EQ(cams->searchActorCam->fieldOfView(), 20.0f);
  EXPECT_FLOAT_EQ(cams->searchActorCam->nearClipPlane(), 2.0f);
  EXPECT_EQ(cams->searchActorCam->cullingMask(), hub->maskMainCam);
  EXPECT_EQ(cams->secondaryCam->cullingMask(), hub->maskSecondaryCam);
  ASSERT_TRUE(cams->headCamRef && cams->pelvisCamRef);
  EXPECT_EQ(cams->headCamRef->gameObject().name(), "Camera_Head");
  EXPECT_EQ(cams->pelvisCamRef->gameObject().name(), "Camera_Pelvis");
  // The head and pelvis cameras only lend their pose to the close-up, so they must not draw.
  EXPECT_FALSE(cams->headCamRef->enabled());
  EXPECT_FALSE(cams->pelvisCamRef->enabled());
  ASSERT_EQ(cams->allCams.size(), 4u);
  // The order main, close-up, search, menu is relied on elsewhere: the ambient occlusion test
  // picks cameras by index.
  EXPECT_EQ(cams->allCams[0].get(), &cams->gameObject());
  EXPECT_EQ(cams->allCams[1].get(), &cams->secondaryCam->gameObject());
  EXPECT_EQ(cams->allCams[2].get(), &cams->searchActorCam->gameObject());
  // A missing menu camera leaves a null entry and not a shorter list, so code that walks the list
  // has to check each one.
  EXPECT_EQ(cams->allCams[3].get(), cams->mainMenuCam ? &cams->mainMenuCam->gameObject() : nullptr);
  EXPECT_TRUE(cams->mainCamVHSProComponent && cams->secondaryCamVHSProComponent && cams->searchActorCamVHSProComponent);
  EXPECT_TRUE(cams->IsCookieExclusionCamera(cams->headCamRef.get()));
  EXPECT_FALSE(cams->IsCookieExclusionCamera(cams->mainCam.get()));
  EXPECT_FALSE(cams->IsCookieExclusionCamera(nullptr));

  // Without the cutscene table's camera the menu camera stays as it was.
  engine::Camera* menu = cams->mainMenuCam.get();
  ASSERT_TRUE(hub->timelineManager);
  hub->timelineManager->mainMenuCam = nullptr;
  // A second initialization on a running level. It reports the missing camera once and keeps the
  // one it had.
  cams->InitializeCameraController();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GUI_MainMenu CAMERA has not been assigned!"});
  EXPECT_EQ(cams->mainMenuCam.get(), menu);
}

TEST_F(CameraControllerTest, TheVideoTapeShowsInFastTimeAndWhilePaused) {
  World_Interactions* world = hub->worldInteractions.get();
  ASSERT_NE(world, nullptr);
  struct Case {
    const char* what;
    float timeScale;
    bool paused;
    bool tape;
  };
  // Half a unit below the fast scale must not show the tape, so the effect waits for the fast
  // speed itself. The last row is paused at normal speed, which shows that the pause alone is
  // enough.
  for (const Case& c : std::vector<Case>{{"normal time", 1.0f, false, false},
                                         {"fast time", world->timeScaleFast, false, true},
                                         {"nearly fast", world->timeScaleFast - 0.5f, false, false},
                                         {"paused", 1.0f, true, true}}) {
    SCOPED_TRACE(c.what);
    world->timeScaleCurrent = c.timeScale;
    if (c.paused) world->PauseWorld(PauseType::MenuPause);
    Frames(1);
    EXPECT_EQ(cams->mainCamVHSProComponent->enabled(), c.tape);
    EXPECT_EQ(cams->searchActorCamVHSProComponent->enabled(), c.tape);
    EXPECT_EQ(cams->secondaryCamVHSProComponent->enabled(), c.tape);
    if (c.paused) world->UnPauseWorld(PauseType::MenuPause);
  }
  world->timeScaleCurrent = world->timeScaleDefault;
}

TEST_F(CameraControllerTest, TheCloseUpFollowsTheHeldObjectAndRidesWithTheElevator) {
  auto* executor = player->GetComponent<Player_Interactions>();
  ASSERT_TRUE(executor && cams->headCamRef && apartment->cameraElevator);
  engine::GameObject* held = engine::GameObject::Create("Held");
  // Turned by 90 degrees about the vertical axis, the object faces positive x. The close-up
  // belongs 0.3 above it, at a height of 1.2 + 0.3 = 1.5.
  held->transform().SetPositionAndRotation({1.0f, 1.2f, 2.0f}, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  cams->SwitchToSelectedCamImmediately(cams->secondaryCam.get());
  cams->activeSecondaryCamRef = cams->headCamRef.get();
  // Everything the close-up needs to follow: it is shown, has the head camera as its reference, an
  // object is held, the idle is the observing one and no other action is running. Only the last of
  // these is changed below.
  executor->currentPlayerIdleObject = &held->transform();
  executor->currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
  executor->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  cams->Update();
  const engine::Transform& closeUp = cams->secondaryCam->transform();
  EXPECT_LT((closeUp.position() - engine::Vector3(1.0f, 1.5f, 2.0f)).magnitude(), 1e-4f);
  EXPECT_LT((closeUp.forward() - engine::Vector3::down).magnitude(), 1e-4f) << "looking down on it";
  // The two vectors cancel when the close-up's up direction is opposite to the object's facing,
  // here negative x.
  EXPECT_LT((closeUp.up() + held->transform().forward()).magnitude(), 1e-4f);
  // Not while the player is busy with another action.
  executor->activeActionInteraction.activePlayerAction = PlayerActions::StopObservePickUpObject;
  // The object moves two units in x. A close-up that still followed would go to x 3, but it must
  // stay at 1.
  held->transform().SetPosition({3.0f, 1.2f, 2.0f});
  cams->Update();
  EXPECT_LT((closeUp.position() - engine::Vector3(1.0f, 1.5f, 2.0f)).magnitude(), 1e-4f);
  executor->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  executor->currentPlayerIdleObject = nullptr;
  executor->currentPlayerIdle = PlayerActionIdles::Idle;

  // Showing the elevator's camera, the close-up rides with it.
  cams->activeSecondaryCamRef = apartment->cameraElevator.get();
  apartment->cameraElevator->transform().SetPosition({-13.0f, 2.0f, -7.0f});
  // The ride happens in the late step, not in Update, so this is the call that copies the elevator
  // camera's pose.
  cams->LateUpdate();
  EXPECT_EQ(closeUp.position(), apartment->cameraElevator->transform().position());
  EXPECT_TRUE(closeUp.rotation() == apartment->cameraElevator->transform().rotation());
  // Another reference camera is not copied.
  cams->activeSecondaryCamRef = cams->headCamRef.get();
  // Moved once more, so the two poses can differ. If the copy still ran, both would be at x -12.
  apartment->cameraElevator->transform().SetPosition({-12.0f, 2.0f, -7.0f});
  cams->LateUpdate();
  EXPECT_NE(closeUp.position(), apartment->cameraElevator->transform().position());
}

TEST_F(CameraControllerTest, VolumetricLightOnlyAtTheHighestQualityLevel) {
  if (!Manager::currentGamePrefs) Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  std::vector<engine::Camera*> cameras = {cams->mainCam.get(), cams->secondaryCam.get(), cams->searchActorCam.get()};
  // Level 0 is the highest here. Both -1 and 1 switch the effects off, so the rule is equality
  // with 0 and not a comparison.
  for (int level : {-1, 1, 0}) {
    SCOPED_TRACE(level);
    Manager::currentGamePrefs->qualityLevel = level;
    cams->SetAllCamerasQualitySettings();
    for (engine::Camera* camera : cameras) {
      EXPECT_EQ(camera->GetComponent<engine::VolumetricLightCamera>()->enabled(), level == 0);
      EXPECT_EQ(camera->GetComponent<engine::VolumetricLightImageEffect>()->enabled(), level == 0);
    }
  }
  // A camera without the components is skipped.
  if (cams->mainMenuCam) {
    EXPECT_FALSE(cams->mainMenuCam->GetComponent<engine::VolumetricLightCamera>());
  }
}

TEST_F(CameraControllerTest, TheLowQualityLevelGoesWithoutAmbientOcclusion) {
  const int low = engine::QualitySettings::IndexOf("Low");
  const int before = engine::QualitySettings::GetQualityLevel();
  ASSERT_GE(low, 0);
  auto occlusionOn = [this](std::size_t i) {
    auto* effect = cams->allCams[i] ? cams->allCams[i]->GetComponent<engine::AmbientOcclusionEffect>() : nullptr;
    return effect && effect->enabled();
  };
  ASSERT_EQ(cams->allCams.size(), 4u);
  // One other level first, then the low one: with "Low" at index 2 the levels are 0 and 2, with
  // "Low" at index 0 they are 1 and 0.
  for (int level : {low == 0 ? 1 : 0, low}) {
    SCOPED_TRACE(level);
    for (auto& object : cams->allCams)
      if (object)
        if (auto* effect = object->GetComponent<engine::AmbientOcclusionEffect>()) effect->SetEnabled(true);
    engine::QualitySettings::SetQualityLevel(level);
    // A wrong value on purpose, so the check after Start shows that Start sets the damping time
    // itself.
    cams->dampTime = 0.1f;
    cams->Start();
    EXPECT_FLOAT_EQ(cams->dampTime, 0.8f);
    // The fourth camera is left out, since its entry may be null.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(occlusionOn(i), level != low) << i;
  }
  engine::QualitySettings::SetQualityLevel(before);
}

TEST_F(CameraControllerTest, CeilingsCastShadowsOnlyFromAbove) {
  // An empty list would let both loops below pass without checking a single ceiling.
  ASSERT_FALSE(hub->ceilingMeshList.empty());
  cams->UpdateCeilingGeometry(cams->secondaryCam.get());
  for (auto& ceiling : hub->ceilingMeshList) {
    EXPECT_EQ(ceiling->gameObject().layer(), 25);
    EXPECT_EQ(ceiling->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_TRUE(ceiling->isVisible());
  }
  // The second call has to undo the first completely: layer, shadow mode and visibility. Under the
  // main camera the ceilings still cast shadows but are not drawn themselves.
  cams->UpdateCeilingGeometry(cams->mainCam.get());
  for (auto& ceiling : hub->ceilingMeshList) {
    EXPECT_EQ(ceiling->gameObject().layer(), 8);
    EXPECT_EQ(ceiling->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(ceiling->isVisible());
  }
}

TEST_F(CameraControllerTest, ShadowPlanesEverywhereButThePlayersRoom) {
  PutPlayer("Kitchen", true);
  cams->SetShadowPlanesToPlayer();
  ASSERT_FALSE(hub->allHotspotsList.empty());
  for (auto& room : hub->allHotspotsList)
    EXPECT_EQ(room->hotspot->shadowPlaneActive, room->hotspot != player->currentHotspot) << room->hotspot->name;
}

TEST_F(CameraControllerTest, TurningAllCamerasOffForgetsTheActiveOnes) {
  // Opening the menu makes the controller remember a game camera. Without that there would be
  // nothing to forget, and the checks below would pass from the start.
  cams->ToggleMainMenuCam(true);
  ASSERT_TRUE(cams->currentActiveGameCamDuringMenu);
  cams->TurnOffAllCameras();
  EXPECT_FALSE(cams->currentActiveCam);
  EXPECT_FALSE(cams->currentActiveGameCamDuringMenu);
  for (engine::Camera* camera :
       {cams->mainCam.get(), cams->secondaryCam.get(), cams->searchActorCam.get(), cams->mainMenuCam.get()})
    if (camera) {
      EXPECT_FALSE(camera->enabled()) << camera->gameObject().name();
    }
  // All cameras are off at this point, so the answer depends on which camera is asked about and
  // not on whether it draws.
  EXPECT_TRUE(cams->IsMainReferenceCamera(cams->mainCam.get()));
  EXPECT_TRUE(cams->IsMainReferenceCamera(cams->searchActorCam.get()));
  ASSERT_TRUE(cams->mainMenuCam);
  EXPECT_TRUE(cams->IsMainReferenceCamera(cams->mainMenuCam.get()));
  EXPECT_FALSE(cams->IsMainReferenceCamera(cams->secondaryCam.get()));
  EXPECT_FALSE(cams->IsMainReferenceCamera(nullptr));
}

TEST_F(CameraControllerTest, TheInventoryClosesForTheMainAndMenuCameras) {
  Inventory_Manager* inventory = hub->inventoryManager.get();
  ASSERT_NE(inventory, nullptr);
  using State = Inventory_Manager::PlayerInventoryState;
  struct Case {
    const char* what;
    engine::Camera* camera;
    bool searching;
    State after;
  };
  for (const Case& c : std::vector<Case>{{"main", cams->mainCam.get(), false, State::ForcedTransitionToDisabled},
                                         {"main while searching", cams->mainCam.get(), true, State::Enabled},
                                         {"menu", cams->mainMenuCam.get(), false, State::ForcedTransitionToDisabled},
                                         {"close-up", cams->secondaryCam.get(), false, State::Enabled}}) {
    SCOPED_TRACE(c.what);
    if (!c.camera) continue;
    inventory->currentInventoryState = State::Enabled;
    inventory->isFullyOpen = true;
    // The search camera being on is what marks a search. With it the main camera leaves the
    // inventory open; without it the same camera forces it closed.
    cams->searchActorCam->SetEnabled(c.searching);
    inventory->UpdateMenuPlacement(c.camera);
    EXPECT_EQ(inventory->currentInventoryState, c.after);
  }
  inventory->currentInventoryState = State::Disabled;
  inventory->UpdateMenuPlacement(cams->mainCam.get());
  EXPECT_EQ(inventory->currentInventoryState, State::Disabled) << "a closed inventory stays closed";
}

}  // namespace
