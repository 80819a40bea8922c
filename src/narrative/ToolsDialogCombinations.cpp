// What the combination table says about using one object on another.
#include <string>

#include "actions/Object_Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "narrative/ToolsDialog.h"

namespace ToolsDialog {
namespace {

using Parent = Obj_Properties_Class::PickUpParent;

// Only the error log in GetObjectIDLineFromCombine uses this text, so changing a name here does
// not affect matching.
std::string CombinationTypeName(CombinationType type) {
  switch (type) {
    case CombinationType::None: return "None";
    case CombinationType::Line: return "Line";
    case CombinationType::Action: return "Action";
    case CombinationType::Random: return "Random";
    case CombinationType::Reaction: return "Reaction";
  }
  // There is no default case, so a value outside the named types lands here and is logged as its
  // number.
  return std::to_string(static_cast<int>(type));
}

ObjectStates StateOfContent(bool full) { return full ? ObjectStates::Full : ObjectStates::Empty; }

}  // namespace

// Both sides of a combination go through this function, so its results must agree with the states
// stored in the table. A bowl or mug never yields None, so a table row for a mug with state None
// can never match.
ObjectStates GetObjectState(const Obj_Properties_Class& selectedObject) {
  switch (selectedObject.baseDescription.objectID) {
    case ObjectID::Bowl:
      return StateOfContent(selectedObject.plateVariables.currentState == Obj_Properties_Class::plateStates::Full);
    case ObjectID::Mug:
      return StateOfContent(selectedObject.mugVariables.currentState == Obj_Properties_Class::mugStates::Full);
    case ObjectID::Handcuffs:
      return selectedObject.pickUpProperties.currentParentType == Parent::ActorBody ? ObjectStates::ActorBody
                                                                                    : ObjectStates::None;
    case ObjectID::VentilationGrid:
      return selectedObject.containerProperties.isLocked ? ObjectStates::Locked : ObjectStates::None;
    default: return ObjectStates::None;
  }
}

// A match needs four values to agree: identity and state of the held object, then identity and
// state of the target. States are compared exactly, so None is not a wildcard: a line for a
// VentilationGrid with state None is passed over while the grid is locked.
ObjectIDLine GetObjectIDLineFromCombine(const Obj_Properties_Class& firstObject, const Obj_Properties_Class& secondObject,
                                        const ObjectIDCombinationsList& combinations) {
  const ObjectID firstID = firstObject.baseDescription.objectID;
  const ObjectID secondID = secondObject.baseDescription.objectID;
  const ObjectStates firstState = GetObjectState(firstObject);
  const ObjectStates secondState = GetObjectState(secondObject);
  ObjectIDLine result;
  for (const ObjectIDCombinations& entry : combinations) {
    if (entry.selectedObject != firstID || entry.objectState != firstState) continue;
    for (const ObjectIDLine& line : entry.combinationLines) {
      if (line.selectedObject == secondID && line.objectState == secondState) {
        result = line;
        // This leaves only the inner loop. Within one entry the first matching line stands, but
        // the outer loop goes on and may overwrite it. If entries 2 and 5 both fit the held object
        // and both list the target, entry 5's line is returned; if entry 5 lacks the target, entry
        // 2's line stays.
        break;
      }
    }
  }
  // Logging does not change the result, so callers still receive a None or Action entry and must
  // look at its type before using its line.
  if (result.combinationType == CombinationType::None || result.combinationType == CombinationType::Action)
    engine::Debug::LogError("GetLineFromCombine(" + std::string(ObjectIDName(firstID)) + " with " +
                        std::string(ObjectIDName(secondID)) + ")ERROR:  Line is " +
                        CombinationTypeName(result.combinationType) + " !");
  return result;
}

ObjectIDLine GetObjectIDLineFromCombine(const Obj_Properties_Class& firstObject, const Obj_Properties_Class& secondObject) {
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  const Object_Manager* objects = content ? content->GetComponent<Object_Manager>() : nullptr;
  // An empty table stands in when the tagged object or its Object_Manager is not found, so the
  // search runs without a match instead of dereferencing null.
  static const ObjectIDCombinationsList none;
  return GetObjectIDLineFromCombine(firstObject, secondObject, objects ? objects->availableObjectCombinations : none);
}

// The Random case gives a new blank line on each call, while the other types hand back the entry's
// own pointer, which may be null if the entry holds no line.
std::shared_ptr<DialogLine> GetDialogLineFromObjectIDLine(const ObjectIDLine& selectedLine) {
  if (selectedLine.combinationType == CombinationType::Random) {
    engine::Debug::LogError("Looking for a randomReply but we no longer do those!");
    return std::make_shared<DialogLine>();
  }
  return selectedLine.selectedLine;
}

}  // namespace ToolsDialog
