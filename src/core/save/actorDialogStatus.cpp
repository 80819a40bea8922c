/*
 * Writes and reads one dialogue node's saved state as a JSON object. The key strings are the
 * stored format, so both functions must use the same ones.
 */
#include "core/save/actorDialogStatus.h"

void WriteStoredRecord(SaveJsonWriter& w, const actorDialogStatus& s) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "dialogName", s.dialogName);
  Write(w, "neverAvailable", s.neverAvailable);
  Write(w, "defaultScriptGroupTotal", s.defaultScriptGroupTotal);
  // Entries carry no name, only their position, so reordering this list would give a total to
  // another knowledge group.
  SaveJson::WriteList(w, "actorKnowledgeScriptGroupsTotals", s.actorKnowledgeScriptGroupsTotals,
                      [](SaveJsonWriter& out, int total) { out.Int(total); });
  w.EndObject();
}

bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, actorDialogStatus& s) {
  using SaveJson::Read;
  // Keys are matched by name, so their order in the text doesn't matter, and an absent key leaves
  // its member's current value.
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    const SaveJsonPlace at{"actorDialogStatus", key};
    if (key == "dialogName") {
      Read(r, at, s.dialogName);
    } else if (key == "neverAvailable") {
      Read(r, at, s.neverAvailable);
    } else if (key == "defaultScriptGroupTotal") {
      Read(r, at, s.defaultScriptGroupTotal);
    } else if (key == "actorKnowledgeScriptGroupsTotals") {
      SaveJson::ReadList(r, at, s.actorKnowledgeScriptGroupsTotals,
                         [](SaveJsonReader& in, const SaveJsonPlace& entry, int& total) {
                           return Read(in, entry, total);
                         });
    }
  });
}
