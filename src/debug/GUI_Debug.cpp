#include "debug/GUI_Debug.h"

#include "camera/ShadowRayScanForTargets.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "narrative/DialogLine.h"

void GUI_Debug::AddStringToDialogTimeline(const std::string& text, LogLineType type) {
  dialogTimeline_.push_back({text, type, engine::Time::unscaledTime()});
  while (dialogTimeline_.size() > kMaxTimelineEntries) dialogTimeline_.pop_front();
}

void GUI_Debug::AddDialogLineToDialogTimeline(const DialogLine& line) {
  static constexpr const char* kSpeakers[] = {"NONE", "PLAYER", "WIFE", "COP", "FATHER", "PHONE", "WORLD"};
  const auto index = static_cast<std::size_t>(line.parentActor);
  const char* speaker = index < std::size(kSpeakers) ? kSpeakers[index] : "NONE";
  AddStringToDialogTimeline(std::string(speaker) + ": " + line.en_US, LogLineType::Dialog);
}

void GUI_Debug::InitializeGUIDebug() { initialized_ = true; }

// The object labels have no canvas yet: nothing to refresh.
void GUI_Debug::RefreshAllObjectPropertiesLabels() {}

void GUI_Debug::SetShadowPlaneState() {
  Manager* hub = Manager::FindHub();
  if (!hub || !hub->shadowPlane) return;
  engine::GameObject& plane = hub->shadowPlane->gameObject();
  plane.SetActive(!plane.activeSelf());
}
