#pragma once
// The objects the apartment hides per room camera, gathered on one scene
// object; the apartment's set-up joins these lists to its own.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class HideForCameraManager : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
  ObjectList objectListBathroom;
  ObjectList objectListBedroom;
  ObjectList objectListCloset;
  ObjectList objectListKitchen;
  ObjectList objectListOutside;
  ObjectList objectListBedroomFlower;

  void ClearLists();
};
