#pragma once
// How the platform turns the save game and the preferences into stored bytes
// and back: by default the save game's own serialiser (ToolsSaveGame), with
// the key the platform passes in. The storage code works on any record kind
// through a codec, so it never needs the records' fields.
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

struct NewSaveGameFile;
struct GamePrefs;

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

RecordCodec<NewSaveGameFile>& SaveGameCodec();
RecordCodec<GamePrefs>& PrefsCodec();
// A new preferences record with its defaults applied; set by the
// preferences code (none: loads that find nothing deliver no record).
std::function<std::shared_ptr<GamePrefs>()>& NewDefaultPrefs();

}  // namespace PlatformRecords
