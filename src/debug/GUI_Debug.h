#pragma once
// The developers' debug layer on the hub object. For now: the debug event
// timeline that errors and game events are written to, and the entry points
// the level set-up calls.
#include <deque>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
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
  // One timeline entry: a text of its kind, or a spoken line (empty text)
  // whose shown text is composed when the page draws it.
  struct DialogTimelineDisplay {
    std::string displayString;
    LogLineType lineType = LogLineType::Action;
    // The shared line record itself, not a copy.
    std::shared_ptr<DialogLine> displayLine;
  };

  // The timeline keeps the newest entries only.
  static constexpr std::size_t kMaxTimelineEntries = 201;
  // Beyond any content height: the page's scroll view clamps it to the bottom.
  static constexpr float kScrollToBottom = 9999.0f;

  // Oldest first; only ever shortened by the bound, so it outlives loop
  // restarts and scene loads.
  std::deque<DialogTimelineDisplay> dialogTimelineList;
  engine::Vector2 dialogTimelineScrollPosition;
  bool dialogTimelineSnapToBottom = true;
  // Line entries show their voice key in place of their script title.
  bool dialogTimelineShowID = false;

  // A switch of the debug layer.
  struct DebugOption {
    bool isEnabled = false;
  };

  // The on-screen debug pages; while one shows the player's pointer rests.
  bool showDebugUI = false;
  bool showDialogDebugUI = false;
  bool showLogMarkerDebugUI = false;

  // While on, the engine runs at the debug time scale.
  DebugOption enableDebugTimeScale;
  float debugTimeScaleFast = 15.0f;
  float debugTimeScaleSlow = 0.25f;

  void AddStringToDialogTimeline(const std::string& selectedString, LogLineType selectedType);
  void AddDialogLineToDialogTimeline(const std::shared_ptr<DialogLine>& selectedDialogLine);
  // The append both share: drops the oldest past the bound, then snaps.
  void InternalAddDialogTimelineToList(DialogTimelineDisplay selectedLine);
  // "File [title] English text", or with the ID shown "File [key] English text".
  std::string ConvertDialogLineToString(const DialogLine& selectedDialogLine) const;

  // The debug set-up after each scene load.
  void InitializeGUIDebug();
  // Toggles the actor shadow plane.
  void SetShadowPlaneState();
  // Refreshes the on-screen object labels when their canvas exists.
  void RefreshAllObjectPropertiesLabels();

  bool isInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};
