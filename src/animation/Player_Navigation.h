#pragma once
// Pointer navigation of the player. For now the parts the hub and the world
// controller use: the pointer button, the object under it and a drag.
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Player_Navigation : public engine::Component {
 public:
  // The player's input is accepted.
  bool playerInputEnabled = true;
  // The pointer button is held.
  bool mouseButtonDown = false;
  // The object under the pointer.
  engine::Ref<engine::GameObject> hoverObject;
  // The object being dragged and where its drag began.
  engine::Ref<engine::Transform> dragSelectedObject;
  engine::Vector3 dragStartPosition;
  // Where the pointer hovers in the world (a drop on an actor takes the slot nearest it).
  engine::Vector3 hoverPosition;

  // Puts a dragged object back where the drag began.
  void DragSelectedObjectResetPosition();
  // Forgets the current click, selection and drag.
  void ResetMouseClick();
};
