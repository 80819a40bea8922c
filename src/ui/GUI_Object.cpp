/*
 * Takes the player from the hub, or null without a hub.
 */
#include "ui/GUI_Object.h"

#include "core/Manager.h"

void GUI_Object::InitializeGUIObject() {
  Manager* hub = Manager::FindHub();
  actorPlayer = hub ? hub->actorPlayer.get() : nullptr;
}
