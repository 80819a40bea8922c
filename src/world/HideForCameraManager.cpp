/*
 * Empties the six per-room object lists together; the objects they referred to are left untouched.
 */
#include "world/HideForCameraManager.h"

void HideForCameraManager::ClearLists() {
  for (ObjectList* list : {&objectListBathroom, &objectListBedroom, &objectListCloset, &objectListKitchen,
                           &objectListOutside, &objectListBedroomFlower})
    list->clear();
}
