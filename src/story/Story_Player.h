#pragma once
// The behaviour script of one character, on the content-manager object.
#include "core/ToolsScenes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;

class Story_Player : public engine::Component {
 public:
  engine::Ref<Manager> manager;

  // Resets the script for a level start; after a scene load also binds it to the hub.
  void InitializeScript(SceneLoadType loadType);
  SceneLoadType lastInitialization() const { return lastInitialization_; }
  bool isInitialized() const { return initialized_; }

 private:
  SceneLoadType lastInitialization_ = SceneLoadType::SceneLoaded;
  bool initialized_ = false;
};
