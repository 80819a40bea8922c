#include "animation/Player_Navigation.h"

#include "engine/objects/Transform.h"

void Player_Navigation::DragSelectedObjectResetPosition() {
  if (dragSelectedObject) dragSelectedObject->SetPosition(dragStartPosition);
}

void Player_Navigation::ResetMouseClick() {
  mouseButtonDown = false;
  hoverObject = nullptr;
  dragSelectedObject = nullptr;
}
