#pragma once
// The developers' debug layer on the hub object. For now: the debug event
// timeline that errors and game events are written to, and the entry points
// the level set-up calls.
#include <deque>
#include <string>

#include "engine/objects/Component.h"

struct DialogLine;

// Kinds of line on the debug event timeline.
enum class LogLineType {
  Action = 0,
  Dialog = 1,
  Detail = 2,
  Animation = 3,
  Narrative = 4,
  Trigger = 5,
  Knowledge = 6,
  Manager = 7,
  GoTo = 8,
  Cutscene = 9,
  Marker = 10,
  Audio = 11
};

class GUI_Debug : public engine::Component {
 public:
  struct TimelineEntry {
    std::string text;
    LogLineType type = LogLineType::Action;
    float time = 0.0f;  // unscaled seconds since start
  };

  // The timeline keeps the newest entries only.
  static constexpr std::size_t kMaxTimelineEntries = 201;

  // A switch of the debug layer.
  struct DebugOption {
    bool isEnabled = false;
  };

  // While on, the engine runs at the debug time scale.
  DebugOption enableDebugTimeScale;
  float debugTimeScaleFast = 15.0f;
  float debugTimeScaleSlow = 0.25f;

  void AddStringToDialogTimeline(const std::string& text, LogLineType type);
  // A spoken line: its speaker and English text.
  void AddDialogLineToDialogTimeline(const DialogLine& line);
  const std::deque<TimelineEntry>& dialogTimeline() const { return dialogTimeline_; }

  // Builds the debug options once per level load.
  void InitializeGUIDebug();
  // Toggles the actor shadow plane.
  void SetShadowPlaneState();
  // Refreshes the on-screen object labels when their canvas exists.
  void RefreshAllObjectPropertiesLabels();

  bool isInitialized() const { return initialized_; }

 private:
  std::deque<TimelineEntry> dialogTimeline_;
  bool initialized_ = false;
};
