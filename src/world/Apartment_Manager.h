#pragma once
// The apartment level's own set-up, on its "AssetManager" object.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Floor_Reference_Manager;
class Obj_Properties_Class;

class Apartment_Manager : public engine::Component {
 public:
  enum class RainState { None = 0, Medium = 1, High = 2, Paused = 3 };

  // The rain in force, restored when the world resumes.
  RainState currentRainState = RainState::None;
  // The rain shader's motion is stopped.
  bool rainMotionStopped = false;

  engine::Ref<engine::GameObject> obiCollisionParent;
  engine::Ref<Obj_Properties_Class> objRadio;
  engine::Ref<Obj_Properties_Class> objPhoneWife;
  // The officer's knife: the player's inventory holds it a little off its slot.
  engine::Ref<Obj_Properties_Class> objKnifeCop;
  // The doors between the rooms, and the front door to the corridor.
  engine::Ref<Obj_Properties_Class> doorFront;
  engine::Ref<Obj_Properties_Class> doorBathroom;
  engine::Ref<Obj_Properties_Class> doorBedroom;
  engine::Ref<Obj_Properties_Class> doorCloset;
  // The spots where actors end up lying on the floor.
  engine::Ref<Floor_Reference_Manager> floorReferenceManager;
  // Filled by the hub's level set-up with the level's candles.
  std::vector<engine::Ref<Obj_Properties_Class>> allFakeCandles;

  // The apartment's start state for a new loop: the candles and the floor spots.
  void SetApartmentInitialState();
  // Paused stops the rain's motion and keeps the stored state; any other
  // value becomes the rain in force.
  void SetRainState(RainState state);

  // The kitchen table's chairs of the wife and of the player character.
  engine::Ref<Obj_Properties_Class> objChairMira;
  engine::Ref<Obj_Properties_Class> objChairTomas;
};
