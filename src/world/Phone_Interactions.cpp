#include "world/Phone_Interactions.h"

#include "core/Manager.h"

void Phone_Interactions::InitializePhoneInteractions() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  actorPlayer = hub ? hub->actorPlayer.get() : nullptr;
  displayedMessages.clear();
}
