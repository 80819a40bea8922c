#pragma once
// Object captions and the animated cursor. On the hub object.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class GUI_Object : public engine::Component {
 public:
  engine::Ref<engine::Transform> actorPlayer;

  // Binds the captions and the cursor to the player.
  void InitializeGUIObject();
  // Every frame the pointer logic runs, and at a pointer release: the
  // cursor and the captions follow them once they exist.
  void TriggerUpdates() {}
  void TriggerUpAction() {}
};
