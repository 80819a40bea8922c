/*
 * Writes and reads a finished script's record as a JSON object with one key, which must be spelled
 * alike in both functions.
 */
#include "core/save/actorScriptStatus.h"

void WriteStoredRecord(SaveJsonWriter& w, const actorScriptStatus& s) {
  w.BeginObject();
  SaveJson::Write(w, "scriptName", s.scriptName);
  w.EndObject();
}

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, actorScriptStatus& s) {
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    if (key == "scriptName") SaveJson::Read(r, {"actorScriptStatus", key}, s.scriptName);
  });
}
