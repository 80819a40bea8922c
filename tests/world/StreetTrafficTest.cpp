// The street below the apartment: the traffic cars at the light and the
// police car's arrival and departure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectFixture.h"
#include "audio/AudioObject.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Light.h"
#include "engine/time/Time.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_CarManager.h"
#include "world/Obj_CopCarManager.h"

namespace {

using State = Obj_CarManager::CarState;
using Errors = std::vector<std::string>;

// Fixture for the traffic tests. Car builds a car whose state can be read or set by hand, and Step
// moves one car's clock and runs its update. A test with two cars therefore decides which of them
// advances, and by how much.
class Street : public worldobjects::ObjectTest {
 protected:
  // These three are static, so a value left set would carry over into the next test: a red light
  // left on, for example, would hold a car that the next test expects to pass on green.
  void TearDown() override {
    Apartment_Manager::copsArrivalState = false;
    Apartment_Manager::redLightState = false;
    World_Interactions::worldDeltaTime = 0.0f;
    ObjectTest::TearDown();
  }
  // A car starting at z = start, stopping at z = end, waiting exactly `wait` seconds.
  Obj_CarManager* Car(float start, float end, float wait, Obj_CarManager* ahead = nullptr) {
    // The object stays inactive until every field is set, so the car first wakes with its markers,
    // wait and neighbour in place. Its starting state depends on them: a car with nobody ahead
    // begins in Driving, one with a car ahead in InQueue.
    engine::GameObject* object = engine::GameObject::Create("Car");
    object->SetActive(false);
    auto* car = object->AddComponent<Obj_CarManager>();
    car->startPos = Child(nullptr, "Start", "Untagged", {0, 0, start});
    car->endPos = Child(nullptr, "End", "Untagged", {0, 0, end});
    // The follow point lies 2 before the stop line, so an end of 10 puts it at z = 8. It is
    // created without a parent and does not travel when the car is moved.
    car->minDistanceTrigger = Child(nullptr, "Follow", "Untagged", {0, 0, end - 2});
    // With equal minimum and maximum there is only one wait to choose, which makes the step
    // lengths in the tests predictable.
    car->minWaitTime = car->maxWaitTime = wait;
    car->maxSpeed = 12.0f;
    car->parentCarManager = ahead;
    car->isFirstCar = ahead == nullptr;
    car->lightsParent = &Child(&object->transform(), "Lights", "Untagged")->gameObject();
    object->SetActive(true);
    return car;
  }
  // Calls Update directly instead of running frames, so exactly `seconds` pass for this car and
  // the other cars stand still. A step of 0 still lets the car react to a changed light.
  static void Step(Obj_CarManager* car, float seconds) {
    World_Interactions::worldDeltaTime = seconds;
    car->Update();
  }
};

TEST_F(Street, ACarQueuesWaitsDrivesAndStopsAtTheRedLight) {
  Obj_CarManager* car = Car(0, 10, 2.0f);
  // Car leaves a first car in Driving, so the queue state is set by hand to go through the whole
  // cycle from its beginning.
  car->currentCarState = State::InQueue;
  EXPECT_EQ(car->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_FALSE(car->lightsParent->activeSelf());
  Step(car, 0.1f);
  EXPECT_EQ(car->currentCarState, State::Waiting);
  EXPECT_TRUE(car->lightsParent->activeSelf());
  Step(car, 1.5f);
  EXPECT_EQ(car->currentCarState, State::Waiting);
  // The step before used 1.5 s of the 2 s wait and this one adds 0.5 s. These values are exact in
  // binary, so no rounding can leave a remainder.
  Step(car, 0.5f);
  EXPECT_EQ(car->currentCarState, State::Driving) << "the wait is used up";
  // The speed goes from 10 to 10.4 before the car moves, so half a second covers 5.2 rather than
  // 5.
  Step(car, 0.5f);
  EXPECT_NEAR(car->transform().position().z, 10.4f * 0.5f, 1e-4f) << "the speed rose by 0.4 first";
  Apartment_Manager::redLightState = true;
  // Ten seconds at this speed would carry the car far beyond the line. The exact position expected
  // below shows that it is set onto the end point and keeps no overshoot.
  Step(car, 10.0f);
  EXPECT_EQ(car->currentCarState, State::AtRedLight);
  EXPECT_EQ(car->transform().position(), engine::Vector3(0, 0, 10));
  Step(car, 1.0f);
  EXPECT_EQ(car->currentCarState, State::AtRedLight);
  Apartment_Manager::redLightState = false;
  Step(car, 0.0f);
  EXPECT_EQ(car->currentCarState, State::InQueue) << "green: it starts again";
  EXPECT_EQ(car->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(car->acceleration, 10.0f);
  EXPECT_FALSE(car->lightsParent->activeSelf());
}

TEST_F(Street, ACarReachingTheStopLineOnGreenReappearsAtItsStartAtOnce) {
  Obj_CarManager* car = Car(0, 1, 1.0f);
  ASSERT_EQ(car->currentCarState, State::Driving) << "the first car drives from the start";
  // One second at about 10 overshoots the line at z = 1. With the light green, the arrival and the
  // return to the start both happen within this single update, so AtRedLight is not seen
  // afterwards.
  Step(car, 1.0f);
  EXPECT_EQ(car->currentCarState, State::InQueue);
  EXPECT_EQ(car->transform().position(), engine::Vector3(0, 0, 0));
}

// The police flag works in two ways: it lets a queued car join the waiting ones although the car
// ahead is not driving, and it keeps waiting cars from leaving however much time passes.
TEST_F(Street, WhileThePoliceCarIsThereNoWaitingCarLeaves) {
  Obj_CarManager* lead = Car(0, 10, 1.0f);
  Obj_CarManager* follower = Car(-6, 8, 1.0f, lead);
  EXPECT_EQ(follower->currentCarState, State::InQueue);
  lead->currentCarState = State::Waiting;
  Step(follower, 0.1f);
  EXPECT_EQ(follower->currentCarState, State::InQueue) << "the car ahead is not driving";
  Apartment_Manager::copsArrivalState = true;
  Step(follower, 0.1f);
  EXPECT_EQ(follower->currentCarState, State::Waiting) << "with the police there it joins at once";
  // The lead was put into Waiting by hand, so its wait time is set by hand as well. The 5 s steps
  // below exceed the 1 s wait, which leaves the police flag as the reason neither car leaves.
  lead->currentWaitTime = 0.5f;
  Step(follower, 5.0f);
  Step(lead, 5.0f);
  EXPECT_EQ(follower->currentCarState, State::Waiting);
  EXPECT_EQ(lead->currentCarState, State::Waiting);
  Apartment_Manager::copsArrivalState = false;
  Step(lead, 1.0f);
  EXPECT_EQ(lead->currentCarState, State::Driving);
}

TEST_F(Street, AFollowingCarSlowsBehindTheCarAhead) {
  Obj_CarManager* lead = Car(0, 10, 1.0f);
  Obj_CarManager* follower = Car(-1, 10, 1.0f, lead);
  // Only the lead moves to 9; its follow point stays at 10 - 2 = 8. The follower at -1 is then 9
  // away from that point, inside the braking distance of 10.
  lead->transform().SetPosition({0, 0, 9});
  lead->currentCarState = State::AtRedLight;
  follower->currentCarState = State::Driving;
  // Speed drops from 10 to 9.6 before the move, so the car covers 0.96 in 0.1 s and ends at -0.04.
  // The change is 0.4 here and also in the 0.5 s step of the first test, so it goes by update and
  // not by elapsed time.
  Step(follower, 0.1f);
  EXPECT_NEAR(follower->acceleration, 9.6f, 1e-4f) << "within 10 of the trigger point behind the car ahead";
  EXPECT_NEAR(follower->transform().position().z, -1.0f + 0.96f, 1e-4f);
  // These steps add up to 20 s, far more than the remaining 8 units need, so the car has come to
  // rest when the limit is checked.
  for (int i = 0; i < 200; ++i) Step(follower, 0.1f);
  EXPECT_LE(follower->transform().position().z, 8.0f) << "it never passes the trigger point";
  EXPECT_FLOAT_EQ(follower->acceleration, 0.0f);
}

// ---- the police car

class PoliceCar : public worldobjects::ObjectTest {
 protected:
  // The car is assembled while inactive, with its animator, lights and flares in place before it
  // wakes. The log is cleared last, so a test that counts errors sees only its own.
  void SetUp() override {
    ObjectTest::SetUp();
    hub->worldInteractions = hub->gameObject().AddComponent<World_Interactions>();
    engine::GameObject* object = engine::GameObject::Create("PoliceCar");
    object->SetActive(false);
    car = object->AddComponent<Obj_CopCarManager>();
    animator = object->AddComponent<engine::Animator>();
    animator->controllerName = "PoliceCar";
    animator->SetRuntimeAnimatorController("PoliceCar");
    car->lightRed = Child(&object->transform(), "LightRed", "Untagged")->gameObject().AddComponent<engine::Light>();
    car->lightBlue = Child(&object->transform(), "LightBlue", "Untagged")->gameObject().AddComponent<engine::Light>();
    car->flareRed = &Child(&object->transform(), "FlareRed", "Untagged")->gameObject();
    car->flareBlue = &Child(&object->transform(), "FlareBlue", "Untagged")->gameObject();
    object->SetActive(true);
    log.Clear();
  }
  void TearDown() override {
    Apartment_Manager::copsArrivalState = false;
    ObjectTest::TearDown();
  }
  // How often the red light changed over the frames.
  int Toggles(int frames) {
    int changes = 0;
    bool last = car->lightRed->enabled();
    for (int i = 0; i < frames; ++i) {
      runtime->RunFrames(1);
      if (car->lightRed->enabled() != last) ++changes;
      last = car->lightRed->enabled();
      EXPECT_EQ(car->flareRed->activeSelf(), last) << "the flare goes with its light";
    }
    return changes;
  }
  Obj_CopCarManager* car = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(PoliceCar, ArrivalFlashesWithSirenAndTheResetStopsEverything) {
  EXPECT_FALSE(car->lightRed->enabled());
  EXPECT_FALSE(car->flareBlue->activeSelf());
  EXPECT_EQ(hub->onAwakeAnimatedObjectList.back().get(), &car->gameObject());
  car->TriggerCarArrival(false);
  ASSERT_NE(car->activeCopSirenAudioObject, nullptr);
  EXPECT_TRUE(car->activeCopSirenAudioObject->noRoomOcclusion) << "the street lies in no room";
  EXPECT_TRUE(car->enableFlickerLights);
  EXPECT_EQ(animator->GetInteger("CarAnimation"), static_cast<int>(Obj_CopCarManager::CarAnimation::Start));
  // More than one change means the light went on and off again, not merely on.
  EXPECT_GT(Toggles(60), 1) << "a second of flashing";

  // A paused world holds the lights as they are.
  hub->worldInteractions->worldIsPaused = true;
  EXPECT_EQ(Toggles(60), 0);
  // The pause ends before the reset; otherwise the still lights checked after it could be due to
  // the pause.
  hub->worldInteractions->worldIsPaused = false;

  car->ResetCarArrival();
  EXPECT_FALSE(car->enableFlickerLights);
  EXPECT_EQ(car->activeCopSirenAudioObject, nullptr);
  EXPECT_FALSE(car->lightRed->enabled());
  EXPECT_FALSE(car->lightBlue->enabled());
  EXPECT_EQ(Toggles(60), 0) << "the routines are stopped";
  EXPECT_EQ(animator->GetInteger("CarAnimation"), static_cast<int>(Obj_CopCarManager::CarAnimation::Reset));

  car->TriggerCarArrival(true);
  EXPECT_EQ(animator->GetInteger("CarAnimation"), static_cast<int>(Obj_CopCarManager::CarAnimation::StartFast));
}

TEST_F(PoliceCar, TheClipEventsSetTheStoryFactAndReleaseTheTraffic) {
  hub->storyWorld->copsHaveArrived = std::make_shared<ActorKnowledge>("copsHaveArrived");
  // Set by hand because the test triggers the car directly. The departure must clear it, and only
  // once the clip has run.
  Apartment_Manager::copsArrivalState = true;
  car->TriggerCarArrival(true);
  runtime->RunFrames(90);  // the fast arrival takes a second
  EXPECT_TRUE(hub->storyWorld->copsHaveArrived->state);
  car->TriggerCarDeparture();
  EXPECT_EQ(car->activeCopSirenAudioObject, nullptr);
  // Stops the test here if nothing was played, since calling back() on an empty list is undefined.
  ASSERT_FALSE(hub->worldAudioEventInstances.empty());
  EXPECT_EQ(hub->worldAudioEventInstances.back()->eventPath, "event:/Sfx/OneShot/CarDeparture");
  EXPECT_TRUE(hub->worldAudioEventInstances.back()->noRoomOcclusion);
  EXPECT_EQ(animator->GetInteger("CarAnimation"), static_cast<int>(Obj_CopCarManager::CarAnimation::Depart));
  EXPECT_TRUE(Apartment_Manager::copsArrivalState) << "until the car has driven off";
  // Ten seconds at 60 frames a second, enough for the departure clip to reach the event that
  // clears the flag.
  runtime->RunFrames(600);
  EXPECT_FALSE(Apartment_Manager::copsArrivalState);
}

TEST_F(PoliceCar, AnUnknownSoundNameIsLoggedAndPlaysNothing) {
  // The sound count is taken relative to this value, so instances that already exist do not
  // matter.
  const std::size_t before = hub->worldAudioEventInstances.size();
  car->PlaySfx("NoSuchSound");
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(hub->worldAudioEventInstances.size(), before);
}

}  // namespace
