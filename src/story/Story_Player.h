#pragma once
// The behaviour script of one character, on the content-manager object.
#include <memory>

#include "core/ToolsScenes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;
struct ActorKnowledge;
struct ActorProperty;

class Story_Player : public engine::Component {
 public:
  engine::Ref<Manager> manager;

  // Story properties and facts the world controller reads and sets; bound to
  // the content's records at the first level set-up (none until then).
  std::shared_ptr<ActorProperty> isRestarting;
  std::shared_ptr<ActorProperty> startElevatorStory;
  std::shared_ptr<ActorProperty> startElevatorAloneStory;
  // Its total is the number of the current loop.
  std::shared_ptr<ActorKnowledge> restartDay;
  std::shared_ptr<ActorKnowledge> restartForgetEverything;
  std::shared_ptr<ActorKnowledge> apartmentAloneCreditsComplete;

  // Resets the script for a level start; after a scene load also binds it to the hub.
  void InitializeScript(SceneLoadType loadType);
  SceneLoadType lastInitialization() const { return lastInitialization_; }
  bool isInitialized() const { return initialized_; }

 private:
  SceneLoadType lastInitialization_ = SceneLoadType::SceneLoaded;
  bool initialized_ = false;
};
