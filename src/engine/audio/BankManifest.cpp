/*
 * Turns the JSON text of a bank manifest into bank definitions, dropping bad entries and keeping
 * the rest. LoadBankManifest reads the whole file and hands its text to ParseBankManifest, which
 * passes each bank through a Reader. A check that fails logs the problem and rejects the entry,
 * while a wrongly typed value makes the JSON library throw. Such an exception is caught per event
 * and per bank, so it costs one event when raised inside an event, and the whole bank when raised
 * elsewhere in it.
 */
#include "engine/audio/BankManifest.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::audio {

using nlohmann::json;

std::vector<std::string> BankManifest::MasterBankNames() const {
  std::vector<std::string> names;
  for (const auto& b : banks)
    if (b.master) names.push_back(b.name);
  return names;
}

std::vector<std::string> BankManifest::BankNames() const {
  std::vector<std::string> names;
  for (const auto& b : banks)
    if (!b.master) names.push_back(b.name);
  return names;
}

// The match is exact, case included. The pointer leads into the banks vector, so it holds only
// until that vector changes; null when no bank has the name.
const BankDefinition* BankManifest::FindBank(std::string_view name) const {
  for (const auto& b : banks)
    if (b.name == name) return &b;
  return nullptr;
}

namespace {

// Reports the first problem of one entry; the entry is then skipped.
struct Reader {
  std::string source;

  // Only logs. The caller does the skipping, by returning false or moving on to its next entry.
  void Bad(const std::string& where, const std::string& what) const {
    Debug::LogError("BankManifest(" + source + ") " + where + ": " + what + "; entry skipped");
  }

  // Fills p as it reads, so after false it may be half filled; callers pass a local and store it
  // only on true.
  bool Parameter(const json& j, const std::string& where, ParameterDef* p) const {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
      Bad(where, "a parameter needs a \"name\"");
      return false;
    }
    p->name = j["name"].get<std::string>();
    p->minimum = j.value("min", 0.0f);
    p->maximum = j.value("max", 1.0f);
    // Without a default the minimum is used: min 2 and max 5 alone give a default of 2, not 0.
    p->defaultValue = j.value("default", p->minimum);
    if (p->maximum < p->minimum) {
      Bad(where, "parameter \"" + p->name + "\" has max below min");
      return false;
    }
    return true;
  }

  bool Event(const json& j, const std::string& where, EventDefinition* e) const {
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) {
      Bad(where, "an event needs a \"path\"");
      return false;
    }
    e->path = j["path"].get<std::string>();
    // rfind from position 0 can match only at the start, which makes this a prefix test. It minds
    // case, unlike the bus test in Bank.
    if (e->path.rfind("event:/", 0) != 0) {
      Bad(where, "event path \"" + e->path + "\" does not begin with event:/");
      return false;
    }
    const std::string at = where + " (" + e->path + ")";
    e->lengthMs = j.value("lengthMs", 0);
    e->looping = j.value("looping", false);
    e->is3D = j.value("is3D", false);
    e->releaseMs = j.value("releaseMs", 0);
    e->bus = j.value("bus", std::string("bus:/"));
    if (e->lengthMs < 0 || e->releaseMs < 0) {
      Bad(at, "negative length or release");
      return false;
    }
    if (j.contains("programmerSound")) {
      e->hasProgrammerSound = true;
      e->programmerSoundName = j["programmerSound"].get<std::string>();
    }
    // A programmer sound does not lift this rule: a loop needs its length from the manifest.
    if (e->looping && e->lengthMs <= 0) {
      Bad(at, "a looping event needs a length");
      return false;
    }
    for (const auto& m : j.value("markers", json::array())) {
      // at() throws when a field is missing, so a marker without a name or time costs the whole
      // event.
      MarkerDef md{m.at("name").get<std::string>(), m.at("timeMs").get<int>()};
      // The end itself is allowed: with lengthMs 1200 a marker at 1200 passes and one at 1201 does
      // not. With length 0 there is no upper limit to test against.
      if (md.timeMs < 0 || (e->lengthMs > 0 && md.timeMs > e->lengthMs)) {
        Bad(at, "marker \"" + md.name + "\" lies outside the event");
        return false;
      }
      e->markers.push_back(md);
    }
    for (const auto& t : j.value("tempo", json::array())) {
      TempoDef td;
      td.timeMs = t.value("timeMs", 0);
      td.bpm = t.at("bpm").get<float>();
      td.beatsPerBar = t.value("beatsPerBar", 4);
      td.beatUnit = t.value("beatUnit", 4);
      if (td.bpm <= 0.0f || td.beatsPerBar <= 0 || td.timeMs < 0) {
        Bad(at, "a tempo section needs a positive bpm and beats per bar");
        return false;
      }
      // Strictly rising times, as each section runs until the next one begins: 0, 4000, 4000 is
      // rejected at the third.
      if (!e->tempo.empty() && td.timeMs <= e->tempo.back().timeMs) {
        Bad(at, "tempo sections must be in time order");
        return false;
      }
      e->tempo.push_back(td);
    }
    int i = 0;
    for (const auto& p : j.value("parameters", json::array())) {
      ParameterDef pd;
      // One bad parameter rejects the whole event, whereas in Bank a bad global parameter is
      // dropped alone.
      if (!Parameter(p, at + " parameter " + std::to_string(i++), &pd)) return false;
      e->parameters.push_back(pd);
    }
    return true;
  }

  bool Bank(const json& j, const std::string& where, BankDefinition* b) const {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
      Bad(where, "a bank needs a \"name\"");
      return false;
    }
    b->name = j["name"].get<std::string>();
    b->master = j.value("master", false);
    const std::string at = "bank " + b->name;
    int i = 0;
    for (const auto& e : j.value("events", json::array())) {
      EventDefinition ed;
      const std::string w = at + " event " + std::to_string(i++);
      // Caught here so that the bank's other events are still read.
      try {
        if (Event(e, w, &ed)) b->events.push_back(std::move(ed));
      } catch (const json::exception& ex) {
        Bad(w, ex.what());
      }
    }
    for (const auto& bus : j.value("buses", json::array())) {
      // An entry that is not a string becomes an empty path, which then fails the prefix test
      // instead of throwing.
      std::string path = bus.is_string() ? bus.get<std::string>() : std::string();
      std::string lower = path;
      // The lower-case copy serves the test alone; "BUS:/Master" passes and is stored as authored.
      for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower.rfind("bus:/", 0) != 0) {
        Bad(at, "bus \"" + path + "\" does not begin with bus:/");
        continue;
      }
      b->buses.push_back(path);
    }
    i = 0;
    for (const auto& p : j.value("parameters", json::array())) {
      ParameterDef pd;
      if (Parameter(p, at + " parameter " + std::to_string(i++), &pd)) b->globalParameters.push_back(pd);
    }
    i = 0;
    for (const auto& t : j.value("audioTable", json::array())) {
      const std::string w = at + " audio table entry " + std::to_string(i++);
      if (!t.is_object() || !t.contains("key") || !t["key"].is_string()) {
        Bad(w, "an entry needs a \"key\"");
        continue;
      }
      AudioTableEntry entry;
      entry.key = t["key"].get<std::string>();
      entry.file = t.value("file", std::string());
      // Read as signed so that a negative length can be seen; cast first, -1 would become a huge
      // unsigned value.
      const int len = t.value("lengthMs", 0);
      if (len < 0) {
        Bad(w, "negative length");
        continue;
      }
      entry.lengthMs = static_cast<unsigned>(len);
      entry.subsoundIndex = t.value("subsoundIndex", -1);
      b->audioTable.push_back(std::move(entry));
    }
    return true;
  }
};

}  // namespace

// True means that the text held a "banks" list, not that every entry was accepted: a list of
// nothing but bad banks gives true and an empty manifest. Earlier contents of out are discarded in
// every case.
bool ParseBankManifest(std::string_view jsonText, std::string_view sourceName, BankManifest* out) {
  *out = BankManifest{};
  Reader reader{std::string(sourceName)};
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::exception& ex) {
    Debug::LogError("BankManifest(" + reader.source + ") is not valid JSON: " + ex.what());
    return false;
  }
  if (!root.is_object() || !root.contains("banks") || !root["banks"].is_array()) {
    Debug::LogError("BankManifest(" + reader.source + ") needs a \"banks\" list");
    return false;
  }
  int i = 0;
  for (const auto& b : root["banks"]) {
    BankDefinition bd;
    const std::string w = "bank " + std::to_string(i++);
    try {
      if (!reader.Bank(b, w, &bd)) continue;
    } catch (const json::exception& ex) {
      reader.Bad(w, ex.what());
      continue;
    }
    // The first bank of a name wins. The test comes after the bank was read, so problems inside a
    // duplicate are logged too.
    if (out->FindBank(bd.name)) {
      reader.Bad(w, "bank \"" + bd.name + "\" is listed twice");
      continue;
    }
    out->banks.push_back(std::move(bd));
  }
  return true;
}

bool LoadBankManifest(const std::filesystem::path& path, BankManifest* out) {
  // Binary mode keeps the bytes as they are, with no newline translation before parsing.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *out = BankManifest{};
    Debug::LogError("BankManifest(" + path.string() + ") could not be opened");
    return false;
  }
  std::stringstream ss;
  // An empty file leaves empty text, which the parser rejects as invalid JSON, so it ends in false
  // as well.
  ss << in.rdbuf();
  return ParseBankManifest(ss.str(), path.string(), out);
}

}  // namespace engine::audio
