#pragma once
// A car of the street traffic below the apartment: it queues, waits, drives to
// the stop line and stops there while the light is red.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Obj_CarManager : public engine::Component {
 public:
  enum class CarState { InQueue = 0, Waiting = 1, Driving = 2, AtRedLight = 3 };

  // Authored: where the car starts, its stop line and the point a following car aims at.
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  engine::Ref<engine::Transform> minDistanceTrigger;
  // The car ahead, or none for the first car.
  engine::Ref<Obj_CarManager> parentCarManager;
  bool isFirstCar = false;
  float minWaitTime = 1.0f;
  float maxWaitTime = 3.0f;
  float maxSpeed = 10.0f;
  // The current speed, units per second of world time.
  float acceleration = 10.0f;
  CarState currentCarState = CarState::InQueue;
  float currentWaitTime = 0.0f;
  engine::Ref<engine::GameObject> lightsParent;

  void Awake() override;
  // Queue, wait, drive, stop at the red light, start again.
  void Update() override;
  // Back to the start point, speed 10, lights off.
  void ResetCarTravel();

 private:
  // Towards the car ahead's trigger point while it leads, else the stop line.
  void DriveStep(float worldDeltaTime);
  // Back in the queue at the start point.
  void StartAgain();
};
