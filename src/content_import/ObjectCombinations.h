#pragma once
// The combination table's records: what an actor says or does when he uses a
// held object on another.
#include <memory>
#include <string>
#include <vector>

#include "narrative/DialogLine.h"
#include "world/ObjectID.h"

enum class CombinationType { None = 0, Line = 1, Action = 2, Random = 3, Reaction = 4 };

struct ObjectIDLine {
  std::string objectName;
  ObjectID selectedObject = ObjectID::None;
  CombinationType combinationType = CombinationType::None;
  ObjectStates objectState = ObjectStates::None;
  std::shared_ptr<DialogLine> selectedLine = std::make_shared<DialogLine>();
};

struct ObjectIDCombinations {
  std::string objectName;
  ObjectID selectedObject = ObjectID::None;
  ObjectStates objectState = ObjectStates::None;
  std::vector<ObjectIDLine> combinationLines;
};
using ObjectIDCombinationsList = std::vector<ObjectIDCombinations>;
