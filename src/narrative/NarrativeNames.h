#pragma once
// Member names of the enumerations that content and messages name.
#include "core/Manager.h"

// "Player", "Wife", ...; "" for a value that is no member.
const char* ActorsName(Manager::Actors actor);
