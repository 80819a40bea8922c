// The pocket watch: its face in the world, its voices, its own sequences and
// the two fades that take the player back to the office flashback.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ObjectFixture.h"
#include "animation/Timeline_Manager.h"
#include "animation/Timeline_PocketWatch.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/save/MusicStingEvent.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Graphic.h"
#include "narrative/ActorContent.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Clock_Manager.h"

namespace worldobjects {
namespace {

using Mode = Clock_Manager::ClockModes;
using Seq = Obj_Properties_Class::PocketWatchSequences;

// The hands turn about their local z axis, so this one angle is a hand's whole reading.
float Z(const engine::Ref<engine::Transform>& t) { return t->localEulerAngles().z; }
// A hand angle as the engine reads it back, in [0, 360).
float Reads(float degrees) { return engine::Mathf::Repeat(degrees, 360.0f); }

// Makes a new object on each call, so a test can tell by pointer which fact was selected and can
// change one without touching another.
std::shared_ptr<ActorKnowledge> Fact(bool granted) {
  auto fact = std::make_shared<ActorKnowledge>();
  fact->state = granted;
  return fact;
}

// Adds to the object fixture what the fades touch: the story facts, the music, the menu timeline
// with its fade image and office camera, and a wall clock. The watch is not made here, because its
// set-up depends on the scene: a test sets the scene type first and calls MakeWatch after it.
class PocketWatch : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    // Both world times are static and outlive a test, so they are zeroed on the way in and out; a
    // time left over would put the next test in the middle of a fade.
    Story_World::worldTime = Story_World::scaledWorldTime = 0.0f;
    story = hub->storyPlayer.get();
    // Granted by default because the fade in the apartment alone does not begin without it; the
    // test of that rule takes it away again.
    story->livedOfficeFlashback = Fact(true);
    story->restartFlashbackOffice = Fact(false);
    story->foundTheWatch = Fact(false);
    engine::GameObject* hubObject = &hub->gameObject();
    hub->musicInteractions = hubObject->AddComponent<Music_Interactions>();
    engine::GameObject* menu = engine::GameObject::Create("MainMenu_Timeline");
    timeline = menu->AddComponent<Timeline_Manager>();
    // The fades are drawn through this image: the alpha of its colour is how far a fade has come.
    timeline->canvasRenderToTexturePlane = engine::GameObject::Create("RenderPlane")->AddComponent<engine::ui::Image>();
    timeline->cameraOffice = engine::GameObject::Create("Camera_Office")->AddComponent<engine::Camera>();
    hub->timelineManager = timeline;
    // A second face beside the watch's own, so that a test can see the wall clock being driven by
    // the watch's fade.
    hub->wallClockManager = MakeFace("MENU_CLOCK");
    hub->wallClockManager->InitializeClockManager(false);
  }
  void TearDown() override {
    Story_World::worldTime = Story_World::scaledWorldTime = 0.0f;
    ObjectTest::TearDown();
  }

  // Builds a face with its rings, hands, colliders and camera all filled in, so that its set-up
  // has nothing to report. The minute hand carries the hand collider and the face object the frame
  // collider.
  Clock_Manager* MakeFace(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* face = object->AddComponent<Clock_Manager>();
    face->ringInner = &Child(&object->transform(), "Ring_Inner", "Untagged")->gameObject();
    face->ringMiddle = &Child(&object->transform(), "Ring_Middle", "Untagged")->gameObject();
    face->ringOuter = &Child(&object->transform(), "Ring_Outer", "Untagged")->gameObject();
    engine::Transform* minutes = Child(&object->transform(), "Hand_Minutes", "Untagged");
    face->handMinutes = minutes;
    face->handSeconds = Child(&object->transform(), "Hand_Seconds", "Untagged");
    face->handCollider = minutes->gameObject().AddComponent<engine::BoxCollider>();
    face->frameCollider = object->AddComponent<engine::BoxCollider>();
    face->parentCamera = engine::GameObject::Create(name + "_Camera")->AddComponent<engine::Camera>();
    return face;
  }

  // The watch with its face, its coloured and black versions, set up for the loop.
  Obj_Properties_Class* MakeWatch() {
    Obj_Properties_Class* object = MakePickUp("Watch", U::Clock, ObjectID::Watch);
    auto& c = object->clockVariables;
    c.clockManager = MakeFace("Watch_Face");
    c.clockColor = &Child(&object->transform(), "Watch_Color", "Untagged")->gameObject();
    c.clockBlack = &Child(&object->transform(), "Watch_Black", "Untagged")->gameObject();
    Wake(object);
    // Comes after the references are filled and the object is awake. It reports missing versions
    // and prepares the face, choosing the face's mode by the scene that is active now.
    c.InitializeClockVariables(engine::GameObject::Create("Camera_Secondary")->AddComponent<engine::Camera>(), story);
    // The hub knows one current watch, so a second call replaces the first watch there, although
    // the first object lives on.
    hub->currentPocketWatch = object;
    return object;
  }

  float Alpha() const { return timeline->canvasRenderToTexturePlane->color.a; }
  // Sets both clocks to the same moment. The fades are worked out from the world time and not from
  // counted frames, so a test can jump to any second and call the update once.
  void At(float time) { Story_World::worldTime = Story_World::scaledWorldTime = time; }
  // Tells that a sting was asked for, not that it still sounds; IntroStingPlays answers the second
  // question.
  bool StingPlayed(MusicStingEvent sting) const {
    const auto& played = hub->musicInteractions->playedStingEvents;
    return std::find(played.begin(), played.end(), sting) != played.end();
  }

  // The office intro's sting has a live instance.
  bool IntroStingPlays() const {
    const std::string path = ToolsAudio::GetPathFromMusicSting(MusicStingEvent::World_Apartment_Office_Intro);
    // A stopped sting can stay in this list with an invalid instance, so a matching path alone is
    // not enough.
    for (const auto& sound : hub->musicWorldAudioEventInstances)
      if (sound && sound->eventPath == path && sound->eventInstance.isValid()) return true;
    return false;
  }

  // Both are borrowed: the story belongs to the hub and the timeline to its menu object, so the
  // fixture frees neither.
  Story_Player* story = nullptr;
  Timeline_Manager* timeline = nullptr;
};

TEST_F(PocketWatch, SetUpMakesTheFaceAWorldClockForTheLoop) {
  Obj_Properties_Class* watch = MakeWatch();
  const auto& c = watch->clockVariables;
  EXPECT_TRUE(c.isWorldObject);
  EXPECT_TRUE(c.clockManager->isWorldObject);
  // The set-up's starting value only. The apartment fade replaces it with 30, a length, and the
  // fade in the apartment alone with 60, the second at which it ends.
  EXPECT_EQ(c.fadeToOfficeEndTime, 120.0f);
  EXPECT_EQ(c.fadeToOfficeApartmentAloneMusicTimer, 30.0f);
  EXPECT_EQ(c.clockManager->currentClockMode, Mode::GameTime);
  EXPECT_TRUE(c.clockManager->parentCamera);
  // With its camera and both versions given, the set-up logs nothing, which is the baseline for
  // the errors expected below.
  EXPECT_FALSE(log.HasErrors());

  // Its versions and camera missing: the set-up says so and still prepares the face.
  Obj_Properties_Class* bare = MakePickUp("Watch_Bare", U::Clock, ObjectID::Watch);
  bare->clockVariables.clockManager = MakeFace("Bare_Face");
  Wake(bare)->clockVariables.InitializeClockVariables(nullptr, story);
  // The whole list is compared, so a further error or another order fails too. The face is built
  // just like the first one; what differs is the null camera and the two versions left out.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"InitializeClock() is missing variables!",
                                                    "Clock_Manager is missing EDITOR variables!"}));
  EXPECT_TRUE(bare->clockVariables.clockManager->isInitialized);
}

TEST_F(PocketWatch, ApartmentFadeRisesForThirtySecondsThenEndsTheDayOnce) {
  ToolsScenes::activeSceneType = SceneType::Apartment;
  Obj_Properties_Class* watch = MakeWatch();
  auto& c = watch->clockVariables;
  c.audioVoiceInstanceIsActive = true;
  // Put in another mode on purpose, so that finding GameTime at the end shows the fade's end has
  // set it back.
  hub->wallClockManager->currentClockMode = Mode::Cutscene;
  // The fade starts away from zero, so its progress must be measured from its own start: at 115 it
  // is (115 - 100) / 30 = 0.5.
  At(100.0f);
  watch->StartApartmentFadeToOfficeFlashback();
  EXPECT_TRUE(c.startedApartmentFadeToOfficeFlashback);
  EXPECT_EQ(c.fadeToOfficeEndTime, 30.0f);
  EXPECT_TRUE(StingPlayed(MusicStingEvent::World_Apartment_Office_Intro));
  // The office camera is rendered to the texture for as long as the fade lasts; its end clears the
  // reference again.
  EXPECT_EQ(timeline->renderToTextureCamera.get(), timeline->cameraOffice.get());

  At(115.0f);
  watch->ClockObjectUpdates();
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
  // The hands follow an eased fraction and not the alpha. Halfway through, 1 - 0.5 * 0.5 = 0.75,
  // whose root is about 0.866, so the hands are well ahead of the picture.
  const float u = std::sqrt(0.75f);
  const Clock_Manager* face = c.clockManager.get();
  // The hand runs back from the start time to -120 s: 100 - 220 * 0.866 is about -90.5 s, at 6
  // degrees a minute about -9.05 degrees, which reads back as 350.95.
  EXPECT_NEAR(Z(face->handMinutes), Reads(engine::Mathf::Lerp(100.0f, -120.0f, u) / 60.0f * 6.0f), 1e-2f);
  // The second hand runs further back, to -720 s: about -610.1 s, or -3660.8 degrees, reads back
  // as 299.2. Many turns are folded into one angle here, so the tolerance is wider.
  EXPECT_NEAR(Z(face->handSeconds), Reads(engine::Mathf::Lerp(100.0f, -720.0f, u) * 6.0f), 5e-2f);
  // The wall clock must show exactly the watch's minute hand, so the rotations are compared
  // without a tolerance.
  EXPECT_TRUE(hub->wallClockManager->handMinutes->localRotation() == face->handMinutes->localRotation());
  // Starts below zero so that a parameter that could not be read cannot pass for the expected
  // value.
  float stare = -1.0f;
  runtime->GetService<engine::audio::AudioSystem>().GetParameterByName("Office_Room_Stare", &stare);
  EXPECT_NEAR(stare, 60.0f, 1e-3f);
  // The fact may not exist before the first restart, so the pointer is tested before its state.
  EXPECT_FALSE(story->isRestarting && story->isRestarting->state);

  // A paused world stands still: the fade waits with it.
  watch->ClockObjectUpdates();
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
  EXPECT_TRUE(c.startedApartmentFadeToOfficeFlashback);

  // The player looked away long ago: at 30 s the day still ends.
  At(130.0f);
  watch->ClockObjectUpdates();
  // Stops the test here if the fact is missing, because the next line reads through it.
  ASSERT_TRUE(story->isRestarting);
  EXPECT_TRUE(story->isRestarting->state);
  // Compared by pointer: the restart must be the one for the office flashback.
  EXPECT_EQ(story->restartSelectedKnowledge, story->restartFlashbackOffice);
  EXPECT_FALSE(c.startedApartmentFadeToOfficeFlashback);
  EXPECT_EQ(hub->wallClockManager->currentClockMode, Mode::GameTime);
  EXPECT_EQ(timeline->renderToTextureCamera.get(), nullptr);
  EXPECT_TRUE(IntroStingPlays()) << "the day's end leaves the intro sting on";

  // Both traces of the first ending are wiped, so a second one a second later would set them again
  // and be seen.
  story->isRestarting->state = false;
  story->restartSelectedKnowledge = nullptr;
  At(131.0f);
  watch->ClockObjectUpdates();
  EXPECT_EQ(story->restartSelectedKnowledge, nullptr);  // once
}

TEST_F(PocketWatch, AnApartmentFadeEndedAsNotValidStopsItsSting) {
  ToolsScenes::activeSceneType = SceneType::Apartment;
  Obj_Properties_Class* watch = MakeWatch();
  At(10.0f);
  watch->StartApartmentFadeToOfficeFlashback();
  // Passing false ends the fade without its outcome: no restart is selected and the sting is cut,
  // whereas the fade that ran its full time left the sting playing.
  watch->EndFadeToOfficeFlashback(false);
  // With an empty list the next check would hold without any sting having started.
  ASSERT_FALSE(hub->musicWorldAudioEventInstances.empty());
  EXPECT_FALSE(IntroStingPlays());
  EXPECT_EQ(story->restartSelectedKnowledge, nullptr);
  EXPECT_FALSE(watch->clockVariables.startedApartmentFadeToOfficeFlashback);
}

TEST_F(PocketWatch, ApartmentAloneFadeHoldsWhileTheWatchShowsTheLoopAngle) {
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Obj_Properties_Class* watch = MakeWatch();
  auto& c = watch->clockVariables;
  Clock_Manager* face = c.clockManager.get();
  // In this scene the set-up leaves the hands to be turned by hand, so the angles set below are
  // not overwritten by the game time.
  EXPECT_EQ(face->currentClockMode, Mode::Manual);

  At(29.0f);
  watch->ClockObjectUpdates();
  EXPECT_FALSE(c.isFadingToOfficeFlashback);
  // The flag stays up until the sting has been asked for, which keeps one pass from asking twice.
  EXPECT_TRUE(c.apartmentAloneMusicStingReady);
  // The thirtieth second itself counts: the fade and its sting begin together on this update.
  At(30.0f);
  watch->ClockObjectUpdates();
  EXPECT_TRUE(StingPlayed(MusicStingEvent::World_ApartmentAlone_Office_Intro));
  EXPECT_FALSE(c.apartmentAloneMusicStingReady);
  EXPECT_TRUE(c.isFadingToOfficeFlashback);
  EXPECT_TRUE(c.startedFadeToOfficeFlashback);
  EXPECT_EQ(c.fadeToOfficeStartTime, 30.0f);

  // Looking at the watch turned to 347.6 (348 when rounded): valid from now on.
  c.playerIsLookingAtWatch = true;
  face->handMinutes->SetLocalEulerAngles({0, 0, 347.6f});
  At(40.0f);
  watch->ClockObjectUpdates();
  // From here the fade runs from the moment the watch became valid to second 60: 0 at 40, and (50
  // - 40) / (60 - 40) = 0.5 at 50.
  EXPECT_EQ(c.fadeToOfficeEndTime, 60.0f);
  EXPECT_EQ(c.fadeToOfficeStartTime, 40.0f);
  // Marks that the start time has been taken. Without it each valid update would move the start to
  // the present and the alpha would never leave 0.
  EXPECT_TRUE(c.setLastActiveFadeTime);
  EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);
  At(50.0f);
  watch->ClockObjectUpdates();
  EXPECT_EQ(c.fadeToOfficeStartTime, 40.0f);  // held
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);

  // Rounds to 347, so the fade is not valid. The time is still 50, so the drop from 0.5 to 0 comes
  // from the angle alone.
  face->handMinutes->SetLocalEulerAngles({0, 0, 347.4f});
  watch->ClockObjectUpdates();
  EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);
  EXPECT_FALSE(c.setLastActiveFadeTime);

  // The snap angle -12 reads back as 348.
  face->handMinutes->SetLocalEulerAngles({0, 0, -12.0f});
  At(55.0f);
  watch->ClockObjectUpdates();
  // Valid again, the fade starts over from 55 instead of picking up the progress it had, and has
  // five seconds left to reach full.
  EXPECT_EQ(c.fadeToOfficeStartTime, 55.0f);
  EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);

  // The clock wraps below the fade's start while valid: the day ends.
  At(0.5f);
  watch->ClockObjectUpdates();
  EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
  EXPECT_EQ(story->restartSelectedKnowledge, story->restartFlashbackOffice);
  EXPECT_FALSE(c.isFadingToOfficeFlashback);
  EXPECT_FALSE(c.startedFadeToOfficeFlashback);
}

TEST_F(PocketWatch, ApartmentAloneFadeNotValidAtTheWrapStartsAgainAtThirtySeconds) {
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Obj_Properties_Class* watch = MakeWatch();
  auto& c = watch->clockVariables;
  At(30.0f);
  watch->ClockObjectUpdates();
  ASSERT_TRUE(c.isFadingToOfficeFlashback);
  At(59.0f);
  watch->ClockObjectUpdates();
  // The pass is running, since it began at 30, but the picture stays clear as long as the player
  // does not look.
  EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);  // not looking
  // The same wrap as in the test before, but not valid: no restart is selected and the flags go
  // back to where they stood before the pass.
  At(0.2f);
  watch->ClockObjectUpdates();
  EXPECT_EQ(story->restartSelectedKnowledge, nullptr);
  EXPECT_FALSE(c.isFadingToOfficeFlashback);
  EXPECT_FALSE(c.startedFadeToOfficeFlashback);
  EXPECT_TRUE(c.apartmentAloneMusicStingReady);  // ready for the next pass
  // The second pass keeps the same threshold, so the leftover state of the first must not start it
  // early.
  At(29.9f);
  watch->ClockObjectUpdates();
  EXPECT_FALSE(c.isFadingToOfficeFlashback);
  At(30.0f);
  watch->ClockObjectUpdates();
  EXPECT_TRUE(c.isFadingToOfficeFlashback);
  // The flag is checked rather than the list of played stings, which the first pass could already
  // have filled.
  EXPECT_FALSE(c.apartmentAloneMusicStingReady);  // asked for the sting again
}

TEST_F(PocketWatch, TheApartmentAloneFadeWaitsForTheWifesPhoneReactionAndTheLivedFlashback) {
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Obj_Properties_Class* watch = MakeWatch();
  Actor wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {}, "Wife_UI");
  hub->actorWifeProperties = wife.properties;
  hub->storyWife = engine::GameObject::Create("Wife_Story")->AddComponent<Story_Wife>();
  ActorContent content(Manager::Actors::Wife, "Wife");
  // The wife is in her reaction to the phone when her current story is this very object; the check
  // goes by the story she is in.
  content.currentStory = hub->storyWife->ReactToTomasUsingPhoneStory;
  // Points at a local of this test, so it has to be cleared again before the test returns.
  wife.properties->currentActorContent = &content;
  // Already past the thirtieth second, so the story is the one thing holding the fade back.
  At(35.0f);
  watch->ClockObjectUpdates();
  EXPECT_FALSE(watch->clockVariables.isFadingToOfficeFlashback);
  content.currentStory = std::make_shared<Story>();
  // The time has not moved: a fade that was held back starts on the first update after the
  // obstacle is gone, even after second 30.
  watch->ClockObjectUpdates();
  EXPECT_TRUE(watch->clockVariables.isFadingToOfficeFlashback);

  // A new watch is needed because the first one is already fading. The wife's story no longer
  // blocks, so only the fact taken away below can.
  Obj_Properties_Class* unlived = MakeWatch();
  story->livedOfficeFlashback->state = false;
  unlived->ClockObjectUpdates();
  EXPECT_FALSE(unlived->clockVariables.isFadingToOfficeFlashback);
  // content dies with this function, and the teardown that follows must not find the actor still
  // pointing at it.
  wife.properties->currentActorContent = nullptr;
}

TEST_F(PocketWatch, BlackInTheDarkBathroomVentColouredElsewhere) {
  ToolsScenes::activeSceneType = SceneType::Apartment;
  Obj_Properties_Class* vent = Wake(MakeHolder("Vent_Bathroom", C::Container, ObjectID::VentilationGrid, 1));
  hub->apartmentManager = engine::GameObject::Create("Apartment")->AddComponent<Apartment_Manager>();
  // The manager's reference is what makes this container the bathroom vent.
  hub->apartmentManager->objVent_Bathroom = vent;
  Obj_Properties_Class* watch = MakeWatch();
  const auto& c = watch->clockVariables;
  watch->UpdatePickUpParent(vent);
  // The update looks at the kind of parent, so the test stops here if the watch did not end up
  // inside a container.
  ASSERT_EQ(watch->pickUpProperties.currentParentType, P::Container);

  vent->containerProperties.lightInBathroomVent = false;
  watch->ClockObjectUpdates();
  EXPECT_TRUE(c.clockBlack->activeSelf());
  EXPECT_FALSE(c.clockColor->activeSelf());
  vent->containerProperties.lightInBathroomVent = true;
  watch->ClockObjectUpdates();
  EXPECT_FALSE(c.clockBlack->activeSelf());
  EXPECT_TRUE(c.clockColor->activeSelf());

  // The same dark vent outside the apartment scene, or another container: coloured.
  vent->containerProperties.lightInBathroomVent = false;
  // The light is off again and the watch still lies in the vent, so the scene is the only
  // difference.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  watch->ClockObjectUpdates();
  EXPECT_TRUE(c.clockColor->activeSelf());
  ToolsScenes::activeSceneType = SceneType::Apartment;
  // Back in the apartment with the vent still dark, so now the container is the only difference.
  Obj_Properties_Class* drawer = Wake(MakeHolder("Drawer", C::Container, ObjectID::Drawer, 1));
  watch->UpdatePickUpParent(drawer);
  watch->ClockObjectUpdates();
  EXPECT_TRUE(c.clockColor->activeSelf());
  EXPECT_FALSE(c.clockBlack->activeSelf());
}

TEST_F(PocketWatch, ItsNameIsKnownOnceFound) {
  auto line = std::make_shared<DialogLine>();
  line->audioKeyName = "ActorSingleLines/ObjHidden";
  objects->availableTextLines.push_back(line);
  Obj_Properties_Class* watch = MakeWatch();
  watch->ClockObjectUpdates();
  ASSERT_TRUE(watch->baseDescription.objName);
  EXPECT_EQ(watch->baseDescription.objName->audioKeyName, "ActorSingleLines/ObjHidden");
  // Nothing else is called between the two updates: the name is chosen anew from the fact, so
  // finding the watch takes effect at the next update.
  story->foundTheWatch->state = true;
  watch->ClockObjectUpdates();
  ASSERT_TRUE(watch->baseDescription.objName);
  EXPECT_EQ(watch->baseDescription.objName->en_US, "name of ObjWatch");
}

TEST_F(PocketWatch, VoicesFollowThePlayersDistanceAndRoom) {
  ToolsScenes::activeSceneType = SceneType::Apartment;
  Obj_Properties_Class* watch = MakeWatch();
  auto& c = watch->clockVariables;
  // The voice is started by hand so that the update has an instance to write its two parameters
  // to; the test reads them back from there.
  c.audioVoicesInstance = hub->sfxInteractions->PlayOneShotWorldEventInstance(OneShotEvent::Stopwatch_TimeVoices,
                                                                         &watch->gameObject(), AudioObjecType::SfxWorld);
  ASSERT_TRUE(c.audioVoicesInstance);
  c.audioVoiceInstanceIsActive = true;
  watch->basicProperties.currentHotspot = std::make_shared<Hotspot>();
  watch->basicProperties.currentHotspot->location = Manager::currentLocation::Bathroom;
  using L = Manager::currentLocation;
  // Where the player is and what he does with the watch, then the two parameters expected: how far
  // the voices seem, and whether they may be heard at all.
  struct Case {
    const char* what;
    engine::Vector3 player;
    L room;
    bool inInventory, looking;
    float distance, valid;
  };
  // A player 0.2 away counts as 0.5, the least distance. Offsets of 3 and 4 give 5. A carried
  // watch counts as 1.5 wherever the player stands, and looking at it comes first of all with 0.
  // Carrying it makes it heard in the closet, where it otherwise would not be.
  const std::vector<Case> cases = {
      {"close by in its room", {0.2f, 0, 0}, L::Bathroom, false, false, 0.5f, 1.0f},
      {"across the flat", {3.0f, 0, 4.0f}, L::Closet, false, false, 5.0f, 0.0f},
      {"from the kitchen", {0, 0, 2.0f}, L::Kitchen, false, false, 2.0f, 1.0f},
      {"carried", {0, 0, 0}, L::Closet, true, false, 1.5f, 1.0f},
      {"looked at", {3.0f, 0, 4.0f}, L::Closet, true, true, 0.0f, 1.0f},
  };
  for (const Case& k : cases) {
    // Looking is state on the watch and not an argument, so it is set for every row. The last row
    // leaves it on, and it must be cleared before the watch's own step is tried.
    c.playerIsLookingAtWatch = k.looking;
    watch->UpdateClockVoicesAudio(k.player, k.room, k.inInventory);
    EXPECT_NEAR(testsupport::Parameter(*c.audioVoicesInstance, "playerDistanceToWatch"), k.distance, 1e-4f) << k.what;
    EXPECT_EQ(testsupport::Parameter(*c.audioVoicesInstance, "validWatchVoiceLocation"), k.valid) << k.what;
  }
  // A watch in the bedroom is heard from the kitchen too; one in the closet is not.
  watch->basicProperties.currentHotspot->location = L::Bedroom;
  watch->UpdateClockVoicesAudio({}, L::Kitchen, false);
  EXPECT_EQ(testsupport::Parameter(*c.audioVoicesInstance, "validWatchVoiceLocation"), 1.0f);
  // Only the watch's room has changed since the check before, so the kitchen hears some rooms and
  // not others.
  watch->basicProperties.currentHotspot->location = L::Closet;
  watch->UpdateClockVoicesAudio({}, L::Kitchen, false);
  EXPECT_EQ(testsupport::Parameter(*c.audioVoicesInstance, "validWatchVoiceLocation"), 0.0f);

  // The watch's own step: carried in the player's inventory, it whispers from 1.5 away.
  story->livedOfficeFlashback = Fact(true);
  c.playerIsLookingAtWatch = false;
  Actor player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {4.0f, 0, 0}, "Player_UI");
  hub->actorPlayerProperties = player.properties;
  // Here the watch finds the player through the hub by itself: he stands at x = 4 and the watch at
  // the origin, which gives 4.
  watch->ClockObjectUpdates();
  EXPECT_NEAR(testsupport::Parameter(*c.audioVoicesInstance, "playerDistanceToWatch"), 4.0f, 1e-3f);
  watch->UpdatePickUpParent(player.slot);
  // The slot makes the parent an actor's inventory, the state from which the step concludes that
  // the watch is carried.
  ASSERT_EQ(watch->pickUpProperties.currentParentType, P::ActorUI);
  watch->ClockObjectUpdates();
  EXPECT_NEAR(testsupport::Parameter(*c.audioVoicesInstance, "playerDistanceToWatch"), 1.5f, 1e-4f);
}

TEST_F(PocketWatch, ItsSequencesPlayOnItsOwnDirectorAndHandTheEndBack) {
  Obj_Properties_Class* watch = MakeWatch();
  auto& c = watch->clockVariables;
  c.PlaySequence(Seq::ObserveWatchShake);
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"PlaySequence(POCKET WATCH): ERROR: This watch does not have a timeline manager!"});
  // A sequence that cannot start leaves no active sequence behind, so nothing waits for an end
  // that never comes.
  EXPECT_EQ(c.activeWatchSequence, Seq::None);

  auto* director = watch->gameObject().AddComponent<engine::PlayableDirector>();
  auto* player = watch->gameObject().AddComponent<Timeline_PocketWatch>();
  // The way back: through this reference the player tells the watch that a sequence has ended.
  player->pocketWatch = watch;
  c.timelinePocketWatch = player;
  // The set-up runs again now that the player is attached, and through it the player finds the
  // director on its own object.
  c.InitializeClockVariables(nullptr, story);
  EXPECT_EQ(player->playableDirector.get(), director);

  // The clock is stopped so that the frames run below do not turn the hands; any movement then
  // comes from the sequence.
  c.clockManager->currentClockMode = Mode::Stopped;
  c.clockManager->SetClockTime(0.0f, true, true, false);
  c.PlaySequence(Seq::ObserveWatchShake);
  EXPECT_EQ(c.activeWatchSequence, Seq::ObserveWatchShake);
  ASSERT_TRUE(director->playableAsset());
  EXPECT_EQ(director->playableAsset()->name, "PocketWatch_ObserveWatchShake");
  runtime->RunFrames(10);
  EXPECT_EQ(c.activeWatchSequence, Seq::ObserveWatchShake);  // still playing
  // Ten frames were still inside the sequence; these take it past its end, where the watch clears
  // the active sequence and sets the minute hand.
  runtime->RunFrames(300);
  EXPECT_EQ(c.activeWatchSequence, Seq::None);
  // 1800 s are 30 minutes at 6 degrees each.
  EXPECT_NEAR(Z(c.clockManager->handMinutes), 180.0f, 1e-3f);  // 1800 s
  EXPECT_NEAR(Z(c.clockManager->handSeconds), 0.0f, 1e-3f);    // left alone

  // A shake started over another ends the first with its effect; one
  // stopped early ends too.
  c.PlaySequence(Seq::ObserveWatchShake);
  // The minute hand goes back to 0, so that the effect of the interrupted shake can be told from
  // that of the earlier one.
  c.clockManager->SetClockTime(0.0f, true, false, false);
  c.PlaySequence(Seq::ClickShake);
  // The first shake's end clears the active sequence, so it must be handled before the new one is
  // recorded; the other way round this would read None.
  EXPECT_EQ(c.activeWatchSequence, Seq::ClickShake);
  EXPECT_NEAR(Z(c.clockManager->handMinutes), 180.0f, 1e-3f);
  // Stopping reports the end at once, with no frame in between.
  director->Stop();
  EXPECT_EQ(c.activeWatchSequence, Seq::None);
  // The interrupted shake left the hand at 180, which would hide whether the click shake moves it.
  c.clockManager->SetClockTime(0.0f, true, false, false);
  c.PlaySequence(Seq::ClickShake);
  director->Stop();
  EXPECT_EQ(c.activeWatchSequence, Seq::None);
  EXPECT_NEAR(Z(c.clockManager->handMinutes), 0.0f, 1e-3f);  // a click shake moves no hand
}

}  // namespace
}  // namespace worldobjects
