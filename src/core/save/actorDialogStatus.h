#pragma once
// The save game's record of one dialogue node: whether it has been closed for
// good, and the counters of its script groups (the default group's, then each
// knowledge group's in the node's order).
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveJson.h"

struct actorDialogStatus {
  std::string dialogName;
  bool neverAvailable = false;
  int defaultScriptGroupTotal = 0;
  std::vector<int> actorKnowledgeScriptGroupsTotals;

  actorDialogStatus() = default;
  actorDialogStatus(std::string selectedDialogName, bool isNeverAvailable)
      : dialogName(std::move(selectedDialogName)), neverAvailable(isNeverAvailable) {}
};

void WriteStoredRecord(SaveJsonWriter& w, const actorDialogStatus& status);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, actorDialogStatus& status);
