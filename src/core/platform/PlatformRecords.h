#pragma once
// How the platform turns the save game and the preferences into stored bytes
// and back. The records and their serialiser live with the save game; they
// plug in here, so the platform's storage never needs their fields.
//
// A codec's serialise gives the stored bytes (version framing included),
// encrypted under the key when one is given; none, with the error text set,
// on failure. Its deserialise gives the record; none, with the error text
// set, when the bytes cannot be read as one (bad framing, a version this build
// does not read, bad JSON, a wrong key).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Bytes.h"

class NewSaveGameFile;
class GamePrefs;

// The desktop save's pass phrase and key-derivation salt.
struct SaveKeyMaterial {
  std::string passPhrase;
  engine::Bytes salt;
};

template <class T>
struct RecordCodec {
  std::function<std::optional<engine::Bytes>(const T& record, const SaveKeyMaterial* key, std::string* error)>
      serialize;
  std::function<std::shared_ptr<T>(engine::ByteView bytes, const SaveKeyMaterial* key, std::string* error)>
      deserialize;

  explicit operator bool() const { return serialize && deserialize; }
};

namespace PlatformRecords {

// Set once at start by the save-game code.
RecordCodec<NewSaveGameFile>& SaveGameCodec();
RecordCodec<GamePrefs>& PrefsCodec();
// A new preferences record with its defaults applied.
std::function<std::shared_ptr<GamePrefs>()>& NewDefaultPrefs();
// Stores the device's quality tier in the preferences' quality level.
std::function<void(GamePrefs&, int qualityLevel)>& SetPrefsQualityLevel();
// The save game's unique id (which names its play log).
std::function<std::string(const NewSaveGameFile&)>& SaveGameUniqueID();

}  // namespace PlatformRecords
