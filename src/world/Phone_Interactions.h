#pragma once
// The interaction side of a phone object: bound to the hub and the player at
// each level set-up.
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;

class Phone_Interactions : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  engine::Ref<engine::Transform> actorPlayer;
  std::vector<std::string> displayedMessages;
  // The screen gives light (in a vent it lights what lies beside it).
  bool isScreenOn = false;

  // The screen's contact list shows or goes.
  bool contactListIsShown = false;
  void DisplayPhoneContactList(bool shown) { contactListIsShown = shown; }
  // Binds the phone to the hub and the player; clears the messages shown.
  void InitializePhoneInteractions();
};
