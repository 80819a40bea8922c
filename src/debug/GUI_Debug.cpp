/*
 * Keeps a bounded timeline of debug entries and composes the display text of spoken lines. Both
 * adders go through one append, which applies the size limit and the scroll position.
 */
#include "debug/GUI_Debug.h"

#include <utility>

#include "camera/ShadowRayScanForTargets.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "narrative/DialogLine.h"
#include "narrative/DialogTypes.h"

namespace {
// Script keys start with "Scripts/"; the ID view leaves that folder out.
constexpr std::size_t kScriptKeyFolderLength = 8;
}  // namespace

void GUI_Debug::AddStringToDialogTimeline(const std::string& selectedString, LogLineType selectedType) {
  InternalAddDialogTimelineToList({selectedString, selectedType, nullptr});
}

void GUI_Debug::AddDialogLineToDialogTimeline(const std::shared_ptr<DialogLine>& selectedDialogLine) {
  // The text stays empty because it is composed at drawing time, so switching the ID view also
  // changes entries already listed.
  InternalAddDialogTimelineToList({std::string(), LogLineType::Dialog, selectedDialogLine});
}

void GUI_Debug::InternalAddDialogTimelineToList(DialogTimelineDisplay selectedLine) {
  // Making room first keeps the bound exact: at 201 entries the oldest goes, leaving 200, and the
  // new one makes 201 again.
  if (dialogTimelineList.size() >= kMaxTimelineEntries) dialogTimelineList.pop_front();
  dialogTimelineList.push_back(std::move(selectedLine));
  if (dialogTimelineSnapToBottom) dialogTimelineScrollPosition.y = kScrollToBottom;
}

std::string GUI_Debug::ConvertDialogLineToString(const DialogLine& selectedDialogLine) const {
  std::string middle = selectedDialogLine.parentScriptTitle;
  if (dialogTimelineShowID) {
    // A key too short to hold the folder is shown whole.
    const std::string& key = selectedDialogLine.audioKeyName;
    // Cut by count, without comparing the prefix: "Scripts/A01" shows as "A01", and a key of
    // exactly eight characters shows as nothing.
    middle = key.size() < kScriptKeyFolderLength ? key : key.substr(kScriptKeyFolderLength);
  }
  return std::string(ScriptDialogFileName(selectedDialogLine.parentDialogFile)) + " [" + middle + "] " +
         selectedDialogLine.en_US;
}

// Resets the view switches only; the entries gathered so far stay.
void GUI_Debug::InitializeGUIDebug() {
  dialogTimelineSnapToBottom = true;
  dialogTimelineShowID = false;
  initialized_ = true;
}

// The object labels have no canvas yet: nothing to refresh.
void GUI_Debug::RefreshAllObjectPropertiesLabels() {}

void GUI_Debug::SetShadowPlaneState() {
  Manager* hub = Manager::FindHub();
  // A scene without a hub or a shadow plane is accepted, and the call then does nothing.
  if (!hub || !hub->shadowPlane) return;
  engine::GameObject& plane = hub->shadowPlane->gameObject();
  plane.SetActive(!plane.activeSelf());
}
