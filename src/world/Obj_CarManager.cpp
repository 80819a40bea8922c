/*
 * Each car runs a small state machine in Update, timed by world time and steered by the
 * apartment's shared police and red-light flags. Cars form a chain through parentCarManager: the
 * state and trigger point of the car ahead decide when a car may leave the queue and how closely
 * it follows. Reaching the stop line leads back to the queue, either at once or after the red
 * light ends.
 */
#include "world/Obj_CarManager.h"

#include "core/World_Interactions.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Apartment_Manager.h"

namespace {

float DistanceBetween(const engine::Ref<engine::Transform>& a, const engine::Ref<engine::Transform>& b) {
  // A missing point gives 0, so a car ahead without a trigger point does not hold up the queue by
  // distance.
  return a && b ? engine::Vector3::Distance(a->position(), b->position()) : 0.0f;
}

float DistanceToEnd(const Obj_CarManager& car) {
  return car.endPos ? engine::Vector3::Distance(car.transform().position(), car.endPos->position()) : 0.0f;
}

}  // namespace

void Obj_CarManager::Awake() {
  ResetCarTravel();
  currentCarState = isFirstCar ? CarState::Driving : CarState::InQueue;
}

void Obj_CarManager::ResetCarTravel() {
  if (startPos) transform().SetPositionAndRotation(startPos->position(), startPos->rotation());
  acceleration = 10.0f;
  if (lightsParent) lightsParent->SetActive(false);
}

void Obj_CarManager::Update() {
  const bool copsThere = Apartment_Manager::copsArrivalState;
  const float dt = World_Interactions::worldDeltaTime;
  switch (currentCarState) {
    case CarState::InQueue: {
      const Obj_CarManager* ahead = parentCarManager.get();
      // The car ahead must have moved off far enough before this one joins the queue.
      if (!copsThere && ahead &&
          (ahead->currentCarState != CarState::Driving ||
           DistanceBetween(ahead->endPos, ahead->minDistanceTrigger) > DistanceBetween(ahead->startPos, ahead->endPos)))
        return;
      currentCarState = CarState::Waiting;
      currentWaitTime = engine::Random::Range(minWaitTime, maxWaitTime);
      if (lightsParent) lightsParent->SetActive(true);
      return;
    }
    case CarState::Waiting:
      // The countdown freezes while the police are there and resumes where it stopped.
      if (copsThere) return;
      currentWaitTime -= dt;
      if (currentWaitTime <= 0.0f) currentCarState = CarState::Driving;
      return;
    case CarState::Driving: DriveStep(dt); return;
    case CarState::AtRedLight:
      if (!Apartment_Manager::redLightState) StartAgain();
      return;
  }
}

void Obj_CarManager::DriveStep(float dt) {
  if (!endPos) return;
  const Obj_CarManager* ahead = parentCarManager.get();
  // A car ahead that has returned to its start is no longer nearer the line, so it is not
  // followed.
  const bool followAhead = ahead && ahead->minDistanceTrigger &&
                           (ahead->currentCarState == CarState::Driving || ahead->currentCarState == CarState::AtRedLight) &&
                           DistanceToEnd(*ahead) < DistanceToEnd(*this);
  engine::Vector3 target = endPos->position();
  if (followAhead) {
    target = ahead->minDistanceTrigger->position();
    // Within 10 units of the trigger, speed drops by 0.4 per call and stops at 0, so 10 takes
    // about 25 calls.
    if (engine::Vector3::Distance(transform().position(), target) <= 10.0f)
      acceleration = acceleration > 0.4f ? acceleration - 0.4f : 0.0f;
  } else if (acceleration < maxSpeed) {
    acceleration += 0.4f;
  }
  transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), target, acceleration * dt));
  // The exact comparison works because MoveTowards lands on its target instead of overshooting.
  if (transform().position() != endPos->position()) return;
  if (Apartment_Manager::redLightState) currentCarState = CarState::AtRedLight;
  else StartAgain();
}

void Obj_CarManager::StartAgain() {
  currentCarState = CarState::InQueue;
  ResetCarTravel();
}
