#pragma once
// The authored sound project as the middleware model reads it: banks with their
// events, buses, global parameters and audio-table entries (content/Audio/Banks.json):
//   {"banks": [{"name": "Master", "master": true,
//     "buses": ["bus:/", "bus:/Master/WorldSfx"],
//     "parameters": [{"name": "Stare", "min": 0, "max": 1, "default": 0}],
//     "events": [{"path": "event:/Sfx/Door", "lengthMs": 1200, "looping": false, "is3D": true,
//                 "releaseMs": 300, "bus": "bus:/Master/WorldSfx",
//                 "markers": [{"name": "Slam", "timeMs": 900}],
//                 "tempo": [{"timeMs": 0, "bpm": 120, "beatsPerBar": 4, "beatUnit": 4}],
//                 "parameters": [{"name": "trackID", "min": 0, "max": 999999999}],
//                 "programmerSound": "VO"}],
//     "audioTable": [{"key": "Scripts/a_ID_01", "file": "vo/a.ogg", "lengthMs": 2100}]}]}
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

struct ParameterDef {
  std::string name;
  float minimum = 0.0f;
  float maximum = 1.0f;
  float defaultValue = 0.0f;
};

struct MarkerDef {
  std::string name;
  int timeMs = 0;
};

// A tempo section: beats from timeMs on, until the next section or the end.
struct TempoDef {
  int timeMs = 0;
  float bpm = 120.0f;
  int beatsPerBar = 4;
  int beatUnit = 4;
};

struct EventDefinition {
  std::string path;        // "event:/..."
  int lengthMs = 0;        // 0 with a programmer sound: the sound decides
  bool looping = false;
  bool is3D = false;
  int releaseMs = 0;       // fade-out of a stop that allows it
  std::string bus = "bus:/";
  std::vector<MarkerDef> markers;
  std::vector<TempoDef> tempo;
  std::vector<ParameterDef> parameters;
  bool hasProgrammerSound = false;
  std::string programmerSoundName;
};

struct AudioTableEntry {
  std::string key;
  std::string file;
  unsigned lengthMs = 0;
  int subsoundIndex = -1;
};

struct BankDefinition {
  std::string name;
  bool master = false;  // a master bank; its "<name>.strings" bank exists with it
  std::vector<EventDefinition> events;
  std::vector<std::string> buses;
  std::vector<ParameterDef> globalParameters;
  std::vector<AudioTableEntry> audioTable;
};

struct BankManifest {
  std::vector<BankDefinition> banks;

  // The settings' bank lists, in authored order.
  std::vector<std::string> MasterBankNames() const;
  std::vector<std::string> BankNames() const;  // every non-master bank
  const BankDefinition* FindBank(std::string_view name) const;
};

// Reads a manifest. Bad entries are logged with their place and skipped; an
// unreadable file logs an error and gives false with an empty manifest.
bool LoadBankManifest(const std::filesystem::path& path, BankManifest* out);
bool ParseBankManifest(std::string_view jsonText, std::string_view sourceName, BankManifest* out);

}  // namespace engine::audio
