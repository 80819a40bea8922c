/*
 * Stores the plant record as a JSON object of five keys and reads it back by matching the same
 * strings, so both functions must agree on them.
 */
#include "core/save/FlowerSettings.h"

void WriteStoredRecord(SaveJsonWriter& w, const FlowerSettings& f) {
  using SaveJson::Write;
  w.BeginObject();
  Write(w, "isValid", f.isValid);
  Write(w, "plantState", f.plantState);
  Write(w, "flowerState", f.flowerState);
  Write(w, "waterLevel", f.waterLevel);
  Write(w, "loopsWithoutWater", f.loopsWithoutWater);
  w.EndObject();
}

// Numbers are taken without a range check, and a key that is absent leaves that field of f as it
// was.
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, FlowerSettings& f) {
  using SaveJson::Read;
  return SaveJson::ReadObject(r, place, [&](std::string_view key) {
    const SaveJsonPlace at{"FlowerSettings", key};
    if (key == "isValid") Read(r, at, f.isValid);
    else if (key == "plantState") Read(r, at, f.plantState);
    else if (key == "flowerState") Read(r, at, f.flowerState);
    else if (key == "waterLevel") Read(r, at, f.waterLevel);
    else if (key == "loopsWithoutWater") Read(r, at, f.loopsWithoutWater);
  });
}
