#include "world/Apartment_Manager.h"

#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

void Apartment_Manager::Awake() {
  dinnerItemsList = {objBowlMira, objBowlTomas, objSpoonMira, objSpoonTomas, objMugMira, objMugTomas};
  apartmentLightSwitches = {switchBathroom, switchBedroom, switchLivingRoom};
}

void Apartment_Manager::SetApartmentInitialState() {
  ToolsObject::SetDoorsStartState({doorBathroom.get(), doorFront.get(), doorCloset.get(), doorElevator.get()},
                                  doorBedroom.get());
  // The candles start unlit and in place.
  for (auto& candle : allFakeCandles)
    if (candle) candle->ResetObject();
  if (floorReferenceManager) floorReferenceManager->ResetFloorReferenceManager();
}

void Apartment_Manager::SetRainState(RainState state) {
  if (state == RainState::Paused) {
    rainMotionStopped = true;
    return;
  }
  rainMotionStopped = false;
  currentRainState = state;
}

void Apartment_Manager::ManageTutorialDisplayUpdate() {
  // The prompts come with the interface's tutorial texts; until then no prompt shows.
}
