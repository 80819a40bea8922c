#pragma once
// The world's script and clock, on the content-manager object.
#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

struct ActorContent;
struct ActorProperty;
class Manager;

class Story_World : public engine::Component {
 public:
  // The world clock in seconds.
  static float worldTime;

  engine::Ref<Manager> manager;
  // The world actor's content, bound by the hub.
  ActorContent* currentActorContent = nullptr;

  // Start properties: setting one makes the task engine start its story.
  std::shared_ptr<ActorProperty> startDebugStory;
  std::shared_ptr<ActorProperty> startDebugAloneStory;
  std::shared_ptr<ActorProperty> startFlashback;
  std::shared_ptr<ActorProperty> startFlashbackDebug;
  std::shared_ptr<ActorProperty> startRestartDayNew;
  std::shared_ptr<ActorProperty> startRestartDayOngoing;

  void InitializeScript();
  bool isInitialized() const { return initialized_; }
  // 0 in the apartment levels, -120 - 33 in the office (-120 - 15 once the
  // player's knowledge records the lived flashback).
  void SetInitialWorldTime();

 private:
  bool initialized_ = false;
};
