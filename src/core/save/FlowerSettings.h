#pragma once
// The apartment plant as the save game keeps it from one loop to the next.
#include "core/save/SaveJson.h"

struct FlowerSettings {
  // Set once a plant's values were taken; a new game's record is not valid.
  bool isValid = false;
  int plantState = 0;
  int flowerState = 0;
  int waterLevel = 0;
  int loopsWithoutWater = 0;

  // Takes the live plant's values (its flower variables) and marks the record valid.
  template <class FlowerVariables>
  void GetWorldFlowerValues(const FlowerVariables& flowerVariables) {
    plantState = static_cast<int>(flowerVariables.plantState);
    flowerState = static_cast<int>(flowerVariables.flowerState);
    waterLevel = static_cast<int>(flowerVariables.waterLevel);
    loopsWithoutWater = static_cast<int>(flowerVariables.loopsWithoutWater);
    isValid = true;
  }
};

void WriteStoredRecord(SaveJsonWriter& w, const FlowerSettings& flower);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, FlowerSettings& flower);
