#pragma once
// The save game's record of one dialogue script played to its end.
#include <string>
#include <utility>

#include "engine/core/Json.h"

struct actorScriptStatus {
  std::string scriptName;

  actorScriptStatus() = default;
  explicit actorScriptStatus(std::string selectedScriptName) : scriptName(std::move(selectedScriptName)) {}
};

ENGINE_JSON_RECORD(actorScriptStatus, scriptName)
