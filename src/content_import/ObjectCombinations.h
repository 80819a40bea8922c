#pragma once
// The combination table's records: what an actor says or does when he uses a
// held object on another. The object catalogue is not in the game yet, so
// the records, the object states and the names of the object identities live
// here, beside the import that fills them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/DialogLine.h"
#include "world/ObjectID.h"

enum class ObjectStates { None = 0, Empty = 1, Full = 2, ActorBody = 3, Locked = 4 };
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

// Member names, exact; nothing (and the reason) when the text names none.
std::optional<ObjectID> ParseObjectID(std::string_view text, std::string* failure = nullptr);
std::string_view ObjectIDName(ObjectID id);
std::optional<ObjectStates> ParseObjectStates(std::string_view text, std::string* failure = nullptr);
std::string_view ObjectStatesName(ObjectStates state);
