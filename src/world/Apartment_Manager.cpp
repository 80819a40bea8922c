#include "world/Apartment_Manager.h"

#include "core/save/NewSaveGameFile.h"

#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

void Apartment_Manager::Awake() {
  dinnerItemsList = {objBowlMira, objBowlTomas, objSpoonMira, objSpoonTomas, objMugMira, objMugTomas};
  apartmentLightSwitches = {switchBathroom, switchBedroom, switchLivingRoom};
}

void Apartment_Manager::SetApartmentInitialState() {
  // What lies about the apartment goes back into its holders' first free slots.
  const auto place = [](const engine::Ref<Obj_Properties_Class>& object, const engine::Ref<Obj_Properties_Class>& holder) {
    if (object && holder) object->UpdatePickUpParent(holder.get());
  };
  place(objPhoneWife, objClothesCloset);
  for (const auto* item : {&objFakeCandle01, &objFakeCandle02, &objSpoonMira, &objSpoonTomas}) place(*item, objKitchenTable);
  place(objMugMira, objCoffeeTable);
  place(objMugTomas, ObjCounterOven);
  place(objKnife, ObjCounterOven);
  place(objPocketWatch, objVent_Bathroom);
  for (const auto* item : {&objPaperClipping, &objBowlMira, &objBowlTomas}) place(*item, objFridge);
  place(objPresent, objDrawer);
  place(objSleepingPills, objCabinet);
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  if (save && save->gotInsideApartment) {
    if (objRadio) objRadio->audioProperties.StartRadioMusic();
  } else {
    place(objKeyBox, objPlantVase);
  }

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

void Apartment_Manager::CompleteTutorial(TutorialText& tutorial) {
  tutorial.isCompleted = true;
  ManageTutorialDisplayUpdate();
}

void Apartment_Manager::ManageTutorialDisplayUpdate() {
  // The prompts come with the interface's tutorial texts; until then no prompt shows.
}
