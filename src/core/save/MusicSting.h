#pragma once
// The save game's progress through one music-sting set: which numbered member
// plays now, and whether the set has run out (its last member then repeats).
#include "core/save/MusicStingEvent.h"
#include "core/save/SaveJson.h"

struct MusicSting {
  MusicStingEvent stingEventSet = MusicStingEvent::None;
  MusicStingEvent activeStingEvent = MusicStingEvent::None;
  // How many members of the set have been reached (1 for the first).
  int total = 0;
  bool reachedLastEvent = false;
};

// Reading checks both events: a number that names no member is skipped with a
// warning, and so is a tracker whose set is no "_Set" member (see NewSaveGameFile).
void WriteStoredRecord(SaveJsonWriter& w, const MusicSting& sting);
bool ReadStoredRecord(SaveJsonReader& r, const SaveJsonPlace& place, MusicSting& sting);
