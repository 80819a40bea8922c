#pragma once
// A named sequence line; carried with the content, read by nothing yet.
#include <string>

#include "core/Manager.h"

struct ActorLine {
  std::string name;
  ActorLineID lineID = ActorLineID{};
  std::string textLine;
};
