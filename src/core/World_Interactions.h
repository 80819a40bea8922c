#pragma once
// The world controller on the hub object: world time scale, pause, and the
// start of the world after a level set-up.
#include "animation/Timeline_Manager.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Player_Navigation;

class World_Interactions : public engine::Component {
 public:
  engine::Ref<Player_Navigation> playerNavigation;
  float timeScaleDefault = 1.0f;
  float timeScaleFast = 15.0f;
  float timeScaleSlow = 0.1f;
  float timeScalePause = 0.0001f;
  float timeScaleCurrent = 1.0f;
  float timeScaleDebug = 1.0f;
  int timeScaleDebugSliderValue = 1;

  // Whether the player's in-game interface shows.
  bool showPlayerGUI = false;
  // World-start request: the next frame starts the world.
  bool willWaitForDynamicGI = false;
  // The cutscene after which the world start was requested.
  TimelineSequences waitingForCutscene = TimelineSequences::None;

  // Prepares the controller at every level start.
  void InitializeWorldInteractions();
};
