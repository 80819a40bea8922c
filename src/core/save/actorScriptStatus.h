#pragma once
// The save game's record of one dialogue script played to its end.
#include <string>
#include <utility>

#include "core/save/SaveJson.h"

struct actorScriptStatus {
  std::string scriptName;

  actorScriptStatus() = default;
  explicit actorScriptStatus(std::string selectedScriptName) : scriptName(std::move(selectedScriptName)) {}
};

void WriteStoredRecord(SaveJsonWriter& w, const actorScriptStatus& status);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, actorScriptStatus& status);
