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

  // Binds the phone to the hub and the player; clears the messages shown.
  void InitializePhoneInteractions();
};
