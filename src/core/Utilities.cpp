#include "core/Utilities.h"

#include "core/Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"

namespace Utilities {

void LogError(std::string_view text) {
  engine::Debug::LogError(text);
  engine::GameObject* hubObject = engine::GameObject::FindWithTag("PlayerInputReader");
  if (!hubObject) return;
  Manager* hub = hubObject->GetComponent<Manager>();
  if (!hub || !hub->guiDebug) return;
  hub->guiDebug->AddStringToDialogTimeline("ERROR: " + std::string(text), LogLineType::Manager);
}

void LogWarning(std::string_view text) { engine::Debug::LogWarning(text); }

}  // namespace Utilities
