// Camera changes on the authored apartment: the request's fade to black and
// back, abandoned and repeated requests, the transition tasks, the immediate
// switch, the close-up camera's set-up for each kind of reference camera and
// held object, the search camera and the main menu's camera.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/LensCAAndDistortion.h"
#include "camera/quality/PostProcessingProfileSelector.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "core/HubFixture.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/save/ActorKnowledge.h"
#include "debug/GUI_Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"

namespace {

// Boots the apartment level, with the main camera showing on a clear screen. The helpers run
// frames, find objects and read the close-up camera's state. Raw pointers are borrowed from the
// hub, and SetUp asserts that the cameras the tests use are there, so the tests do not check them
// again.
class CameraSwitchingTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub = BootIntoLevel(SceneType::Apartment);
    ASSERT_NE(hub, nullptr);
    cams = hub->cameraController.get();
    apartment = hub->apartmentManager.get();
    player = hub->actorPlayer ? hub->actorPlayer->GetComponent<Player_Interactions>() : nullptr;
    fade = Fade::use;
    ASSERT_TRUE(cams && apartment && player && fade);
    ASSERT_TRUE(cams->mainCam && cams->secondaryCam && cams->searchActorCam && cams->mainMenuCam && cams->headCamRef);
    // The tests measure fades from a clear screen, and an opaque one would make a request switch
    // at once, so nothing of the boot's fade may remain.
    fade->ImmediatelyStopFade();
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
    log.Clear();
  }
  void TearDown() override {
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    // Undoes the resolution that the pointer test sets, which would otherwise outlast it.
    engine::Screen::Reset();
    HubTest::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame();
  }
  // Frames until the condition holds; false past the limit.
  bool RunUntil(const std::function<bool()>& done, int limit = 120) {
    // The condition is checked before each frame, so one that already holds runs no frame, and
    // once more after the last. It may therefore count or record things as it is polled. At 60
    // frames a second the limit of 120 is two seconds.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      runtime->RunFrame();
    }
    return done();
  }
  // A detail camera of our own on an object of the level.
  engine::Camera* DetailCameraOn(Obj_Properties_Class& object, float fieldOfView = 35.0f) {
    // The holder stands half a unit above the object and 0.6 in front of or behind it along z. The
    // camera is off because it serves as a reference only, and it is stored as the object's detail
    // camera so that the controller can find its owner.
    engine::GameObject* holder = engine::GameObject::Create(object.gameObject().name() + "_Detail");
    holder->transform().SetPosition(object.transform().position() + engine::Vector3(0.0f, 0.5f, -0.6f));
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetFieldOfView(fieldOfView);
    camera->SetEnabled(false);
    object.basicProperties.detailCam = camera;
    return camera;
  }
  // Null when the path finds nothing or the object lacks the component. The path can go through
  // parents, as in "Drawer/Slot_01/Present".
  static Obj_Properties_Class* Object(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<Obj_Properties_Class>() : nullptr;
  }
  Obj_Properties_Class* ObjectWithID(ObjectID id) const {
    for (auto& object : hub->allObjectsList)
      if (object && object->baseDescription.objectID == id) return object.get();
    return nullptr;
  }
  Kestrune::SecondaryCameraPostProcessingProfileSelector* CloseViews() const {
    return cams->secondaryCam->GetComponent<Kestrune::SecondaryCameraPostProcessingProfileSelector>();
  }
  // Returned as a plain pointer so that tests can compare profiles by identity: a change of view
  // shows as another profile.
  const engine::PostProcessingProfile* CloseProfile() const {
    return cams->secondaryCam->GetComponent<engine::CameraPostProcessing>()->profile.get();
  }
  LensCAAndDistortion* Lens() const { return cams->secondaryCam->GetComponent<LensCAAndDistortion>(); }
  // Checks two things that have to agree: of the four cameras only the given one draws, and the
  // controller also names it as the active one. A reference camera is never the right argument;
  // ask for the close-up camera instead.
  bool OnlyActive(const engine::Camera* camera) const {
    for (const engine::Camera* c : {cams->mainCam.get(), cams->secondaryCam.get(), cams->searchActorCam.get(), cams->mainMenuCam.get()})
      if (c->enabled() != (c == camera)) return false;
    return cams->currentActiveCam.get() == camera;
  }

  Manager* hub = nullptr;
  Camera_Controller* cams = nullptr;
  Apartment_Manager* apartment = nullptr;
  Player_Interactions* player = nullptr;
  Fade* fade = nullptr;
};

// ---- the request

TEST_F(CameraSwitchingTest, AChangeFadesToBlackSwitchesAndFadesBack) {
  Obj_Properties_Class* clock = Object("Clock_Kitchen");
  ASSERT_NE(clock, nullptr);
  engine::Camera* detail = DetailCameraOn(*clock);
  // Taken before the request, so the 0.2 seconds to black are measured from the call itself.
  const float start = engine::Time::time();
  cams->EnableSelectedCam(detail);
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), detail);
  EXPECT_TRUE(fade->isFading);
  EXPECT_EQ(fade->targetFade, Fade::FadeType::FadeToOpaque);

  float opaqueAt = -1.0f;
  int opaqueFrames = 0;
  // The condition also does the measuring. It is polled once before every frame, notes when the
  // screen first was fully black and counts how many polls found it so.
  ASSERT_TRUE(RunUntil([&] {
    if (fade->alpha() == 1.0f) {
      if (opaqueAt < 0.0f) opaqueAt = engine::Time::time() - start;
      ++opaqueFrames;
    }
    EXPECT_TRUE(cams->currentActiveCam == cams->mainCam || !cams->currentCameraBeingEnabled) << "no switch before";
    return !cams->currentCameraBeingEnabled;
  }));
  // The tolerance is one and a half frames, 0.025 seconds, because the alpha is seen only between
  // frames. Black may thus be noticed between 0.175 and 0.225 seconds.
  EXPECT_NEAR(opaqueAt, 0.2f, 1.5f / 60.0f);
  EXPECT_GE(opaqueFrames, 2) << "a frame more after the screen went black";
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f) << "switched in the dark";
  EXPECT_TRUE(OnlyActive(cams->secondaryCam.get()));
  EXPECT_EQ(cams->activeSecondaryCamRef.get(), detail);
  EXPECT_FALSE(detail->enabled()) << "a reference camera never draws itself";

  const float switchedAt = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return fade->alpha() == 0.0f; }));
  // The way back takes half as long as the way to black and is counted from the switch, not from
  // the request.
  EXPECT_NEAR(engine::Time::time() - switchedAt, 0.1f, 1.5f / 60.0f);
}

TEST_F(CameraSwitchingTest, AnOpaqueScreenOrTheMenuCameraSwitchesAtOnce) {
  Obj_Properties_Class* clock = Object("Clock_Kitchen");
  ASSERT_NE(clock, nullptr);
  engine::Camera* detail = DetailCameraOn(*clock);
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // Each row arranges one reason for skipping the fade out. For the menu camera, being shown goes
  // together with a cutscene or the open main menu.
  const std::vector<Case> cases = {
      {"opaque screen", [&] { fade->ForceFadeAlpha(1.0f); }},
      {"menu camera in a cutscene",
       [&] {
         cams->SwitchToSelectedCamImmediately(cams->mainMenuCam.get());
         hub->timelineManager->inCutscene = true;
       }},
      {"menu camera behind the menu",
       [&] {
         cams->SwitchToSelectedCamImmediately(cams->mainMenuCam.get());
         hub->worldInteractions->showingMainMenu = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to a clear screen and the main camera, so a row owes nothing to the one before and only
    // its own arrangement can cause the immediate switch.
    fade->ImmediatelyStopFade();
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
    c.arrange();
    cams->EnableSelectedCam(detail);
    // No frame has run since the request, so the request itself must have switched.
    EXPECT_EQ(cams->currentActiveCam.get(), cams->secondaryCam.get()) << "in the same frame";
    EXPECT_EQ(cams->currentCameraBeingEnabled.get(), nullptr);
    EXPECT_EQ(fade->targetFade, Fade::FadeType::FadeToScene);
    // The fade back has to end before the flags are cleared and the next row begins.
    ASSERT_TRUE(RunUntil([&] { return fade->alpha() == 0.0f; }));
    hub->timelineManager->inCutscene = false;
    hub->worldInteractions->showingMainMenu = false;
  }
}

TEST_F(CameraSwitchingTest, ASecondRequestAbandonsTheFirst) {
  // The first request's tasks would show the closet pointer.
  engine::GameObject* pointer = apartment->objClothesCloset_Pointer.get();
  ASSERT_TRUE(pointer && apartment->cameraCloset);
  // Hidden first, so that it can only become visible through the closet camera's tasks.
  pointer->SetActive(false);
  std::vector<engine::Camera*> announced;
  const auto token = apartment->CameraStateChanged.Subscribe(
      [&](Manager::currentLocation, engine::Camera* camera) { announced.push_back(camera); });
  cams->EnableSelectedCam(apartment->cameraCloset.get());
  // Five frames are about 0.08 of the 0.2 seconds to black: the screen is partly dark, but the
  // first request cannot have switched yet. The assertions on the alpha make sure of both.
  Frames(5);
  const float reached = fade->alpha();
  ASSERT_GT(reached, 0.0f);
  ASSERT_LT(reached, 1.0f);

  engine::Camera* head = cams->headCamRef.get();
  // The head camera needs a held object to set up its view; without one it logs an error.
  player->currentPlayerIdleObject = &Object("Keys_House")->transform();
  cams->EnableSelectedCam(head);
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), head);
  // The second request must not start again from a clear screen, which would show as a flash.
  EXPECT_GE(fade->alpha(), reached) << "fades on from where it was";
  ASSERT_TRUE(RunUntil([&] { return !cams->currentCameraBeingEnabled; }));
  EXPECT_EQ(cams->activeSecondaryCamRef.get(), head);
  EXPECT_FALSE(pointer->activeSelf()) << "the abandoned request's tasks never ran";
  EXPECT_EQ(announced, std::vector<engine::Camera*>{head}) << "one view change, the second one";
  // The handler fills a vector that is local to this test, so it has to be removed before the test
  // returns.
  apartment->CameraStateChanged.Unsubscribe(token);
}

TEST_F(CameraSwitchingTest, TheCameraAlreadyShownOnlyBringsTheScreenBack) {
  // An action with a name other than None, so a copy taken by mistake would be visible in the next
  // check.
  player->activeAction = std::make_shared<PlayerAction>(ActionID::ObservePickUpObjectAction);
  cams->EnableSelectedCam(cams->mainCam.get());
  EXPECT_EQ(cams->currentPlayerActionAtEnableSelectedCam->actionName, ActionID::None) << "no copy taken";
  EXPECT_FALSE(fade->isFading) << "a clear screen stays as it is";

  // Set only so that its clearing can be seen: even a request for the camera already shown drops
  // the search target.
  cams->searchActorCamTargetActor = &hub->actorPlayer->transform();
  fade->ForceFadeAlpha(1.0f);
  cams->EnableSelectedCam(cams->mainCam.get());
  EXPECT_EQ(cams->searchActorCamTargetActor.get(), nullptr);
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), nullptr);
  EXPECT_EQ(fade->targetFade, Fade::FadeType::FadeToScene);
  EXPECT_FLOAT_EQ(fade->totalFadeTime, 0.1f);
  const float started = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return fade->alpha() == 0.0f; }));
  EXPECT_NEAR(engine::Time::time() - started, 0.1f, 1.5f / 60.0f);

  // Each camera counts as shown while it draws; a close-up, while it shows that reference.
  engine::Camera* detail = DetailCameraOn(*Object("Clock_Kitchen"));
  player->currentPlayerIdleObject = &hub->actorPlayer->transform();
  struct Case {
    const char* what;
    engine::Camera* shown;
    engine::Camera* requested;
    bool already;
  };
  // Being shown is judged differently for the close-up. Its reference counts as shown while the
  // close-up uses it, but a request for the close-up camera itself is a new one. The last two rows
  // show that the main and the menu camera do not stand for each other.
  const std::vector<Case> cases = {
      {"the close-up's reference", detail, detail, true},
      {"the close-up camera itself", detail, cams->secondaryCam.get(), false},
      {"another reference", detail, cams->headCamRef.get(), false},
      {"the search camera", cams->searchActorCam.get(), cams->searchActorCam.get(), true},
      {"the menu camera", cams->mainMenuCam.get(), cams->mainMenuCam.get(), true},
      {"the main camera under the menu camera", cams->mainMenuCam.get(), cams->mainCam.get(), false},
      {"the menu camera under the main camera", cams->mainCam.get(), cams->mainMenuCam.get(), false},
  };
  hub->timelineManager->inCutscene = false;  // the menu camera fades out too
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fade->ImmediatelyStopFade();
    cams->SwitchToSelectedCamImmediately(c.shown);
    // Put back to None in each row, so that the name found afterwards tells whether this request
    // took a copy.
    cams->currentPlayerActionAtEnableSelectedCam->actionName = ActionID::None;
    cams->EnableSelectedCam(c.requested);
    EXPECT_EQ(cams->currentCameraBeingEnabled.get(), c.already ? nullptr : c.requested);
    EXPECT_EQ(cams->currentPlayerActionAtEnableSelectedCam->actionName,
              c.already ? ActionID::None : ActionID::ObservePickUpObjectAction);
    // Both conditions matter: the change must be complete and the screen clear, or the next
    // request would continue this row's fade.
    ASSERT_TRUE(RunUntil([&] { return !cams->currentCameraBeingEnabled && fade->alpha() == 0.0f; }));
  }
  cams->SwitchToSelectedCamImmediately(cams->mainCam.get());

  // A new camera takes a copy of the player's action with a new identity.
  const int id = player->activeAction->uniqueActionID;
  cams->EnableSelectedCam(cams->headCamRef.get());
  EXPECT_EQ(cams->currentPlayerActionAtEnableSelectedCam->actionName, ActionID::ObservePickUpObjectAction);
  EXPECT_NE(cams->currentPlayerActionAtEnableSelectedCam->uniqueActionID, id);
  EXPECT_FALSE(cams->currentPlayerActionAtEnableSelectedCam->isActive);
}

// ---- the close-up camera

TEST_F(CameraSwitchingTest, TheHeadCameraFollowsTheHeldObject) {
  struct Case {
    const char* what;
    Obj_Properties_Class* object;
    float fieldOfView;
    float aperture;
  };
  // The held object decides the field of view and the aperture. Only the present opens the
  // aperture to 6; the other rows stay at 32.
  const std::vector<Case> cases = {
      {"clock", Object("Clock_Kitchen"), 26.3f, 32.0f},
      {"present", Object("Drawer/Slot_01/Present"), 50.0f, 6.0f},
      {"phone", Object("Phone_Cop"), 27.0f, 32.0f},
      {"newspaper", ObjectWithID(ObjectID::Newspaper), 30.0f, 32.0f},
      {"keys", Object("Keys_House"), 40.0f, 32.0f},
  };
  engine::Camera* close = cams->secondaryCam.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Obj_Properties_Class* object = c.object;
    ASSERT_NE(object, nullptr);
    // The held object must be set before the switch, because the close-up is set up during the
    // switch.
    player->currentPlayerIdleObject = &object->transform();
    cams->SwitchToSelectedCamImmediately(cams->headCamRef.get());
    EXPECT_TRUE(OnlyActive(close));
    EXPECT_FLOAT_EQ(close->fieldOfView(), c.fieldOfView);
    // The clips and the mask are the same for all held objects. The near clip of 0.2 differs from
    // the 0.01 that an ordinary detail camera gets.
    EXPECT_FLOAT_EQ(close->nearClipPlane(), 0.2f);
    EXPECT_FLOAT_EQ(close->farClipPlane(), 10.0f);
    EXPECT_EQ(close->cullingMask(), hub->maskHeadCam);
    EXPECT_FALSE(Lens()->enabled());
    ASSERT_NE(CloseProfile(), nullptr);
    EXPECT_TRUE(CloseViews()->defaultSelector->enabled());
    // The focus distance runs from the close-up, where the switch has put it, to the object's snap
    // centre and not to its origin.
    const engine::Transform* snap = object->basicProperties.objSnapCenter.get();
    ASSERT_NE(snap, nullptr);
    EXPECT_NEAR(CloseProfile()->depthOfField.settings.focusDistance, (snap->position() - close->transform().position()).magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(CloseProfile()->depthOfField.settings.aperture, c.aperture);
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
  }
  Obj_Properties_Class* phone = Object("Phone_Cop");
  // A lasting effect of the phone's row: looking at the phone made the player its current user,
  // and switching back to the main camera did not undo it.
  EXPECT_EQ(phone->phoneVariables.currentUser.get(), hub->actorPlayer.get());
}

TEST_F(CameraSwitchingTest, TheHeadCameraWithoutAHeldObjectIsAnError) {
  engine::GameObject* plain = engine::GameObject::Create("Plain_Thing");
  struct Case {
    engine::Transform* held;
    const char* error;
  };
  // Two different mistakes: nothing is held, or the held thing has no object properties. The
  // second message names the thing so that it can be found in the scene.
  const std::vector<Case> cases = {
      {nullptr,
       "Using headCam without a currentPlayerActionIdleObject assigned (we currently assume you always have one in this "
       "situation)!"},
      {&plain->transform(), "Using a headCam with a currentPlayerActionIdleObject assigned (Plain_Thing) BUT its not an OBJECT!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    log.Clear();
    player->currentPlayerIdleObject = c.held;
    cams->SwitchToSelectedCamImmediately(cams->headCamRef.get());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error});
    // The error does not stop the switch. The close-up still shows, with the head camera's mask
    // and the default view.
    EXPECT_TRUE(OnlyActive(cams->secondaryCam.get()));
    EXPECT_EQ(cams->secondaryCam->cullingMask(), hub->maskHeadCam);
    EXPECT_TRUE(CloseViews()->defaultSelector->enabled());
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
  }
}

TEST_F(CameraSwitchingTest, EachReferenceCameraSetsTheCloseUpApart) {
  engine::Camera* close = cams->secondaryCam.get();
  Obj_Properties_Class* peephole = hub->objPeephole.get();
  ASSERT_TRUE(peephole && peephole->basicProperties.detailCam) << "the peephole looks through its own camera";
  engine::Camera* through = peephole->basicProperties.detailCam.get();
  // Clips unlike the defaults of 0.01 and 10, so it shows whether the close-up takes them over
  // from its reference.
  through->SetNearClipPlane(0.05f);
  through->SetFarClipPlane(40.0f);

  // An ordinary detail camera: its lens, the default clips, focus 1 at aperture 32.
  engine::Camera* detail = DetailCameraOn(*Object("Clock_Kitchen"), 33.0f);
  // The steps from here on build on each other. Each one starts from the view that the step before
  // left, so their order also tests that a view is taken down properly.
  cams->SwitchToSelectedCamImmediately(detail);
  EXPECT_FLOAT_EQ(close->fieldOfView(), 33.0f);
  EXPECT_TRUE(close->transform().position() == detail->transform().position());
  EXPECT_FLOAT_EQ(close->nearClipPlane(), 0.01f);
  EXPECT_FLOAT_EQ(close->farClipPlane(), 10.0f);
  EXPECT_EQ(close->cullingMask(), hub->maskSecondaryCam);
  EXPECT_FLOAT_EQ(CloseProfile()->depthOfField.settings.focusDistance, 1.0f);
  EXPECT_FLOAT_EQ(CloseProfile()->depthOfField.settings.aperture, 32.0f);
  // Kept to compare with: the peephole must bring another profile, and leaving it must bring back
  // this very one.
  const engine::PostProcessingProfile* ordinary = CloseProfile();

  // The peephole: its own clips, the lens, its view and the high model.
  cams->SwitchToSelectedCamImmediately(through);
  EXPECT_FLOAT_EQ(close->nearClipPlane(), 0.05f);
  EXPECT_FLOAT_EQ(close->farClipPlane(), 40.0f);
  EXPECT_EQ(close->cullingMask(), hub->maskSecondaryCam);
  EXPECT_TRUE(Lens()->enabled());
  EXPECT_TRUE(CloseViews()->peepholeSelector->enabled());
  EXPECT_FALSE(CloseViews()->defaultSelector->enabled());
  EXPECT_NE(CloseProfile(), ordinary);
  EXPECT_TRUE(peephole->peepHoleProperties.peepHoleHigh->activeSelf());
  EXPECT_FALSE(peephole->peepHoleProperties.peepHoleLow->activeSelf());

  // Leaving it puts the low model back and the lens away.
  cams->SwitchToSelectedCamImmediately(detail);
  EXPECT_FALSE(peephole->peepHoleProperties.peepHoleHigh->activeSelf());
  EXPECT_TRUE(peephole->peepHoleProperties.peepHoleLow->activeSelf());
  EXPECT_FALSE(Lens()->enabled());
  EXPECT_EQ(CloseProfile(), ordinary) << "the default view again";

  // The closet: its view and its far clip.
  engine::Camera* closet = apartment->cameraCloset.get();
  // The closet hands over its far clip only. The near clip stays at the default 0.01, while the
  // peephole gave both of its own.
  closet->SetFarClipPlane(25.0f);
  cams->SwitchToSelectedCamImmediately(closet);
  EXPECT_TRUE(CloseViews()->closetSelector->enabled());
  EXPECT_FLOAT_EQ(close->farClipPlane(), 25.0f);
  EXPECT_FLOAT_EQ(close->nearClipPlane(), 0.01f);

  // A vent's detail camera keeps the default view.
  Obj_Properties_Class* vent = apartment->objVent_Bedroom.get();
  ASSERT_NE(vent, nullptr);
  // Coming straight from the closet, the close-up has to drop the closet's view and not just keep
  // what was there.
  cams->SwitchToSelectedCamImmediately(DetailCameraOn(*vent));
  EXPECT_TRUE(CloseViews()->defaultSelector->enabled());
  EXPECT_FALSE(CloseViews()->closetSelector->enabled());

  // The pelvis camera focuses on the held actor's head.
  ASSERT_TRUE(cams->pelvisCamRef);
  engine::Transform* wife = &engine::GameObject::Find("ACTOR_WIFE")->transform();
  player->currentPlayerIdleObject = wife;
  cams->SwitchToSelectedCamImmediately(cams->pelvisCamRef.get());
  const engine::Transform* head = wife->GetComponent<Player_Properties>()->boneHead.get();
  ASSERT_NE(head, nullptr);
  // Measured after the switch, from where the close-up now stands to the bone of the held actor's
  // head.
  EXPECT_NEAR(CloseProfile()->depthOfField.settings.focusDistance,
              (head->position() - close->transform().position()).magnitude(), 1e-4f);
  EXPECT_FLOAT_EQ(CloseProfile()->depthOfField.settings.aperture, 32.0f);
  // Holding no actor: told, and the close-up still shows.
  log.Clear();
  player->currentPlayerIdleObject = &Object("Keys_House")->transform();
  // Leaves the pelvis camera first, so that asking for it again sets the close-up up anew with the
  // keys in hand.
  cams->SwitchToSelectedCamImmediately(detail);
  cams->SwitchToSelectedCamImmediately(cams->pelvisCamRef.get());
  EXPECT_TRUE(log.HasErrors());
  EXPECT_TRUE(OnlyActive(close));
}

// ---- the immediate switch

TEST_F(CameraSwitchingTest, NoCameraIsAnError) {
  ASSERT_TRUE(hub->guiDebug);
  // The error goes to two places, the log and the on-screen list, where it gets a further "ERROR:
  // " in front. The camera in use stays on.
  cams->SwitchToSelectedCamImmediately(nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"SwitchToSelectedCam() ERROR: selectedCameraRef is null!"});
  ASSERT_FALSE(hub->guiDebug->dialogTimelineList.empty());
  EXPECT_EQ(hub->guiDebug->dialogTimelineList.back().displayString,
            "ERROR: SwitchToSelectedCam() ERROR: selectedCameraRef is null!");
  EXPECT_TRUE(OnlyActive(cams->mainCam.get()));
}

TEST_F(CameraSwitchingTest, TheMenuCameraLooksAtTheOfficeOrTheMenu) {
  Timeline_Manager* timeline = hub->timelineManager.get();
  ASSERT_TRUE(timeline && timeline->camTargetOffice && timeline->camTargetMainMenuTop);
  using Seq = TimelineSequences;
  struct Case {
    const char* what;
    bool menuShowing;
    Seq sequence;
    bool office;
  };
  // The office needs two things at once: one of the four sequences pending and the menu not
  // showing. The fifth row repeats the office ending with the menu open and gets the menu's
  // target.
  const std::vector<Case> cases = {
      {"after loading the office ending", false, Seq::Office_Ending, true},
      {"after loading the office", false, Seq::Apartment_Office, true},
      {"towards the alone level", false, Seq::Office_ApartmentAlone, true},
      {"towards the credits", false, Seq::Office_ApartmentAloneCredits, true},
      {"the menu shows", true, Seq::Office_Ending, false},
      {"nothing pending", false, Seq::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves the menu camera before each row, so the switch below places it again for the new
    // combination.
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
    hub->worldInteractions->showingMainMenu = c.menuShowing;
    timeline->sequenceToStartAfterLoad = c.sequence;
    cams->SwitchToSelectedCamImmediately(cams->mainMenuCam.get());
    EXPECT_TRUE(OnlyActive(cams->mainMenuCam.get()));
    const engine::Transform* target = c.office ? timeline->camTargetOffice.get() : timeline->camTargetMainMenuTop.get();
    EXPECT_TRUE(cams->mainMenuCam->transform().position() == target->position());
    EXPECT_TRUE(cams->mainMenuCam->transform().rotation() == target->rotation());
  }
  hub->worldInteractions->showingMainMenu = false;
  timeline->sequenceToStartAfterLoad = Seq::None;
}

TEST_F(CameraSwitchingTest, AGamepadPointerIsCentredOnACloseUp) {
  engine::Screen::SetResolution(1000, 600);
  ASSERT_TRUE(hub->inputManager && hub->currentPocketWatch);
  hub->inputManager->gamePadMode = Input_Manager::GamePadMode::Pointer;
  auto& watch = hub->currentPocketWatch->clockVariables;
  struct Case {
    bool lookingAtWatch;
    float y;
  };
  // On a screen of 1000 by 600 the middle is (500, 300). While the player looks at the watch, y is
  // 0.665 * 600 = 399 and x stays in the middle.
  for (const Case c : {Case{false, 300.0f}, Case{true, 399.0f}}) {
    SCOPED_TRACE(c.lookingAtWatch);
    watch.playerIsLookingAtWatch = c.lookingAtWatch;
    // Moved to the corner in each row; otherwise the x of 500 could be left over from the row
    // before.
    hub->inputManager->cursorPosition = {0.0f, 0.0f, 0.0f};
    cams->SwitchToSelectedCamImmediately(apartment->cameraCloset.get());
    EXPECT_NEAR(hub->inputManager->cursorPosition.x, 500.0f, 0.5f);
    EXPECT_NEAR(hub->inputManager->cursorPosition.y, c.y, 0.5f) << "0.665 of the height while watching";
    cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
  }
  // Another gamepad mode leaves the cursor alone.
  hub->inputManager->gamePadMode = Input_Manager::GamePadMode::UI;
  hub->inputManager->cursorPosition = {7.0f, 8.0f, 0.0f};
  cams->SwitchToSelectedCamImmediately(apartment->cameraCloset.get());
  EXPECT_FLOAT_EQ(hub->inputManager->cursorPosition.x, 7.0f);
}

// ---- the transition tasks

TEST_F(CameraSwitchingTest, TheTasksOfANewView) {
  // Camera-dependent objects show for their own class of camera.
  ASSERT_FALSE(hub->allCameraDisplayDependentObjectList.empty());
  // The tasks are called by themselves, without a fade or a switch, so what changes below comes
  // from them alone.
  cams->EnableSelectedCameraTransitionTasks(apartment->cameraCloset.get());
  // The check is an equality, so objects meant for another class of camera must also be hidden,
  // not only the matching ones shown.
  for (auto& shown : hub->allCameraDisplayDependentObjectList)
    EXPECT_EQ(shown->gameObject().activeSelf(), shown->activeDisplayCamera == Camera_Controller::CameraType::FirstPerson)
        << shown->gameObject().name();
  EXPECT_TRUE(apartment->objClothesCloset_Pointer->activeSelf()) << "the closet pointer with the closet camera";
  cams->EnableSelectedCameraTransitionTasks(cams->mainCam.get());
  for (auto& shown : hub->allCameraDisplayDependentObjectList)
    EXPECT_EQ(shown->gameObject().activeSelf(), shown->activeDisplayCamera == Camera_Controller::CameraType::Main);
  EXPECT_FALSE(apartment->objClothesCloset_Pointer->activeSelf());

  // The search camera over the searched body, with the search panel; another camera closes it.
  engine::Transform* wife = &engine::GameObject::Find("ACTOR_WIFE")->transform();
  const Player_Properties* body = wife->GetComponent<Player_Properties>();
  // Both are set to the same actor, the held one and the search target. The second must be cleared
  // again once another camera is chosen.
  player->currentPlayerIdleObject = wife;
  cams->searchActorCamTargetActor = wife;
  const float height = cams->searchActorCam->transform().position().y;
  cams->EnableSelectedCameraTransitionTasks(cams->searchActorCam.get());
  // The search camera stands over the midpoint of head and pelvis and keeps its own height: with
  // the head at x 2 and the pelvis at x 3 it goes to 2.5.
  const engine::Vector3 middle = (body->boneHead->position() + body->bonePelvis->position()) * 0.5f;
  const engine::Vector3 at = cams->searchActorCam->transform().position();
  EXPECT_NEAR(at.x, middle.x, 1e-4f);
  EXPECT_NEAR(at.z, middle.z, 1e-4f);
  EXPECT_FLOAT_EQ(at.y, height);
  EXPECT_EQ(hub->inventoryManager->searchedActor.get(), wife);
  EXPECT_TRUE(hub->inventoryManager->isFullyOpen);
  // Any view change that isn't the search would do here; the head camera ends the search by
  // clearing the searched actor and the target.
  cams->EnableSelectedCameraTransitionTasks(cams->headCamRef.get());
  EXPECT_EQ(hub->inventoryManager->searchedActor.get(), nullptr);
  EXPECT_EQ(cams->searchActorCamTargetActor.get(), nullptr);

  // The menu placement: the main camera closes the inventory.
  hub->inventoryManager->currentInventoryState = Inventory_Manager::PlayerInventoryState::Enabled;
  hub->inventoryManager->isFullyOpen = true;
  cams->EnableSelectedCameraTransitionTasks(cams->mainCam.get());
  EXPECT_FALSE(hub->inventoryManager->isFullyOpen);

  // Searching something that is no actor: told, the camera stays.
  log.Clear();
  player->currentPlayerIdleObject = &Object("Keys_House")->transform();
  // The two failures differ in weight: a held thing that is no actor is an error, while holding
  // nothing gives only a warning.
  cams->UpdateSearchActorCameraPosition();
  EXPECT_TRUE(log.HasErrors());
  player->currentPlayerIdleObject = nullptr;
  cams->UpdateSearchActorCameraPosition();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "UpdateSearchActorCameraPosition(): PLAYER currentPlayerIdleObject is not currently defined!"));
}

TEST_F(CameraSwitchingTest, TheWatchIsLookedAtOnlyThroughTheHeadCamera) {
  Obj_Properties_Class* watch = hub->currentPocketWatch.get();
  ASSERT_TRUE(watch && hub->storyPlayer && hub->storyPlayer->livedOfficeFlashback);
  auto& clock = watch->clockVariables;
  player->currentPlayerIdleObject = &watch->transform();
  // Before the flashback was lived nothing of the watch changes.
  hub->storyPlayer->livedOfficeFlashback->state = false;
  // The same call is made before and after the flashback flag changes, with the watch in hand both
  // times, so the flag alone explains the different results.
  cams->EnableSelectedCameraTransitionTasks(cams->headCamRef.get());
  EXPECT_FALSE(clock.playerIsLookingAtWatch);

  hub->storyPlayer->livedOfficeFlashback->state = true;
  cams->EnableSelectedCameraTransitionTasks(cams->headCamRef.get());
  EXPECT_TRUE(clock.playerIsLookingAtWatch);
  EXPECT_TRUE(clock.startedApartmentFadeToOfficeFlashback) << "the apartment's fade to the office starts";
  // Both flags of the watch fall together, so a fade to the office that has begun does not go on
  // once the player looks away.
  cams->EnableSelectedCameraTransitionTasks(cams->mainCam.get());
  EXPECT_FALSE(clock.playerIsLookingAtWatch);
  EXPECT_FALSE(clock.startedApartmentFadeToOfficeFlashback) << "looking away ends it";
}

// ---- the main menu's camera

TEST_F(CameraSwitchingTest, TheMenuTakesTheScreenAndGivesItBack) {
  // Opened during a transition: clear at once, the menu camera shows.
  cams->EnableSelectedCam(apartment->cameraCloset.get());
  // Four frames bring the fade part of the way, so the menu opens while the change is still
  // waiting for black.
  Frames(4);
  ASSERT_GT(fade->alpha(), 0.0f);
  cams->ToggleMainMenuCam(true);
  EXPECT_EQ(fade->alpha(), 0.0f);
  EXPECT_FALSE(fade->isFading);
  EXPECT_TRUE(OnlyActive(cams->mainMenuCam.get()));
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), apartment->cameraCloset.get()) << "still pending";
  // The game camera that was drawing is remembered separately from the pending one. Closing the
  // menu prefers the pending camera and needs the remembered one only when no change is waiting.
  EXPECT_EQ(cams->currentActiveGameCamDuringMenu.get(), cams->mainCam.get());
  // Half a second is more than the 0.2 seconds to black, so a transition that was still running
  // would have switched by now.
  Frames(30);
  EXPECT_TRUE(OnlyActive(cams->mainMenuCam.get())) << "the transition does not go on behind the menu";

  // Closed: the pending camera at once, with its tasks, without fade.
  apartment->objClothesCloset_Pointer->SetActive(false);
  cams->ToggleMainMenuCam(false);
  EXPECT_TRUE(OnlyActive(cams->secondaryCam.get()));
  EXPECT_EQ(cams->activeSecondaryCamRef.get(), apartment->cameraCloset.get());
  EXPECT_TRUE(apartment->objClothesCloset_Pointer->activeSelf());
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), nullptr);
  EXPECT_EQ(cams->currentActiveGameCamDuringMenu.get(), nullptr);
  EXPECT_EQ(fade->alpha(), 0.0f);
  EXPECT_FALSE(fade->isFading);

  // Over the peephole: closing sets its close-up up again.
  engine::Camera* through = hub->objPeephole->basicProperties.detailCam.get();
  // Here no change is pending, so closing the menu must find its way back through the remembered
  // reference camera. The close-up camera alone would not tell that it showed the peephole.
  cams->SwitchToSelectedCamImmediately(through);
  cams->ToggleMainMenuCam(true);
  EXPECT_FALSE(Lens()->enabled() && cams->currentActiveCam == cams->secondaryCam);
  EXPECT_FALSE(hub->objPeephole->peepHoleProperties.peepHoleHigh->activeSelf()) << "the low model behind the menu";
  cams->ToggleMainMenuCam(false);
  EXPECT_TRUE(OnlyActive(cams->secondaryCam.get()));
  EXPECT_EQ(cams->activeSecondaryCamRef.get(), through);
  EXPECT_TRUE(Lens()->enabled());
  EXPECT_TRUE(hub->objPeephole->peepHoleProperties.peepHoleHigh->activeSelf());

  // A request while a change waits behind the menu replaces it.
  cams->SwitchToSelectedCamImmediately(cams->mainCam.get());
  // Leaves a change to the closet waiting behind the menu. The request for the menu camera that
  // follows finds it already shown and drops the waiting change.
  cams->EnableSelectedCam(apartment->cameraCloset.get());
  Frames(2);
  cams->ToggleMainMenuCam(true);
  cams->EnableSelectedCam(cams->mainMenuCam.get());
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), nullptr) << "the menu camera already shows";
  cams->ToggleMainMenuCam(false);
  EXPECT_TRUE(OnlyActive(cams->mainCam.get())) << "back to the remembered camera, not the abandoned one";

  // Closing with nothing remembered.
  log.Clear();
  // The close before this one has used up the remembered camera, so a null reference reaches the
  // immediate switch and gives its usual error.
  cams->ToggleMainMenuCam(false);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"SwitchToSelectedCam() ERROR: selectedCameraRef is null!"});
}

}  // namespace
