#pragma once
// The world's script and clock, on the content-manager object.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class ActorContent;
class Manager;

class Story_World : public engine::Component {
 public:
  // The world clock in seconds.
  static float worldTime;

  engine::Ref<Manager> manager;
  // The world actor's content, bound by the hub.
  ActorContent* currentActorContent = nullptr;

  void InitializeScript();
  bool isInitialized() const { return initialized_; }
  // 0 in the apartment levels, -120 - 33 in the office (-120 - 15 once the
  // player's knowledge records the lived flashback).
  void SetInitialWorldTime();

 private:
  bool initialized_ = false;
};
