// The snap centre, the pivots actors use, the room and the identity record.
#include <cmath>
#include <string>

#include "actions/ToolsActors.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/DialogLine.h"
#include "narrative/ToolsDialog.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

// Prepares a world object for its actors: finds the snap centre, gathers pivots and the hotspot,
// and fills the record of names and texts that identifies it. SetObjectPivotsAndHotspot picks its
// pivot source by objectClass, checks heights and arms pivotsReachPending_.
// CheckPivotsReachNavMesh spends that flag, either at once when nav mesh data exists or on a later
// call. Set-up problems are logged and the work goes on. The record's text keys are built from
// editorDisplayName, which therefore has to be declared before them in the class.
ObjBaseDescription::ObjBaseDescription(ObjectID selectedObjectID)
    : editorDisplayName(ObjectIDName(selectedObjectID)),
      objectID(selectedObjectID),
      objName(std::make_shared<DialogLine>()),
      objNameDetail(std::make_shared<DialogLine>()),
      objDescription(editorDisplayName + "_objDescription"),
      pickUpImpossible(editorDisplayName + "_pickUpImpossible") {}

// Copying objName copies the pointer, so both records then refer to the same DialogLine.
// objNameDetail is not taken over; the target keeps its own.
void ObjBaseDescription::Clone(const ObjBaseDescription& masterDescription) {
  editorDisplayName = masterDescription.editorDisplayName;
  objectID = masterDescription.objectID;
  objName = masterDescription.objName;
  objDescription = masterDescription.objDescription;
  pickUpImpossible = masterDescription.pickUpImpossible;
}

bool Obj_Properties_Class::SetupSnapCenter() {
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    engine::Transform* child = transform().GetChild(i);
    // The tag is tested on this object, not on the child. Only direct children are searched, and
    // the first match wins.
    if (child->gameObject().name() == "SnapCenter" && gameObject().CompareTag("Object")) {
      basicProperties.objSnapCenter = child;
      break;
    }
  }
  // A centre that was already set survives a search without a match. Static and PickUp objects
  // fall back to their own transform; other classes log an error and the method returns false.
  if (!basicProperties.objSnapCenter) {
    if (objectClass == objectClassList::Static || objectClass == objectClassList::PickUp)
      basicProperties.objSnapCenter = &transform();
    else
      Utilities::LogError(gameObject().name() + " doesn't have a objSnapCenter!");
  }
  return static_cast<bool>(basicProperties.objSnapCenter);
}

namespace {

// Pivots stand on the floor plane: any height but 0 (to 3 decimals) is reported.
float RoundedHeight(const engine::Transform& pivot) {
  // Scaling by 1000 keeps three decimals: 0.0004 becomes 0 and passes, while 0.0006 becomes 0.001
  // and is logged.
  return engine::Mathf::Round(pivot.position().y * 1000.0f) / 1000.0f;
}

// A height as the log shows it: plain decimals, no exponent.
std::string Text(float value) { return engine::Numbers::Format(static_cast<double>(value), "0.#######"); }

std::vector<engine::Transform*> TriggerChildren(const engine::Transform& parent) {
  std::vector<engine::Transform*> triggers;
  for (std::size_t i = 0; i < parent.childCount(); ++i)
    if (engine::Transform* child = parent.GetChild(i); child->gameObject().CompareTag("Trigger"))
      triggers.push_back(child);
  return triggers;
}

}  // namespace

void Obj_Properties_Class::SetObjectPivotsAndHotspot() {
  // Pick-ups leave before anything is touched, so they get no hotspot here and their reach check
  // is not armed.
  if (objectClass == objectClassList::PickUp) return;
  const std::string& name = gameObject().name();
  basicProperties.currentHotspot = ToolsObject::GetSelectedPosHotspot(transform().position());

  TransformList& pivots = basicProperties.staticPivotList;
  switch (objectClass) {
    case objectClassList::Sit:
      for (engine::Transform* trigger : TriggerChildren(transform())) {
        sitPivotProperties seat;
        seat.objPivot = trigger;
        // A trigger nested inside the seat's trigger is the spot the actor walks to. With two
        // nested ones the last is taken; with none goToActorPivot stays unset.
        const auto inner = TriggerChildren(*trigger);
        if (!inner.empty()) seat.goToActorPivot = inner.back();
        sitProperties.sitPivotList.push_back(seat);
      }
      break;
    case objectClassList::DropSurface:
    case objectClassList::Static:
      // Emptying the list first keeps a repeated call from listing the same triggers twice.
      pivots.clear();
      for (engine::Transform* trigger : TriggerChildren(transform())) pivots.push_back(trigger);
      // A peephole is also used from its door's entry side. That trigger may be null and is still
      // pushed, so the later loops test each pivot before reading it.
      if (objectClass == objectClassList::Static && usableType == usableTypeList::Peephole &&
          peepHoleProperties.parentDoorObject)
        pivots.push_back(peepHoleProperties.parentDoorObject->doorProperties.triggerEntry);
      if (pivots.empty())
        Utilities::LogError("Object " + name + " doesn't have enough pivots for actors! (currently only has " +
                            std::to_string(pivots.size()) + ").");
      break;
    case objectClassList::Container:
    case objectClassList::BoltLock:
      // Containers and bolt locks don't collect child triggers: their list must already hold
      // exactly one pivot, and zero or two are logged.
      if (pivots.size() != 1) engine::Debug::LogError("ERROR: Object " + name + " has incorrect setup staticPivotList!");
      break;
    default: break;
  }

  switch (objectClass) {
    case objectClassList::Door:
      for (const engine::Transform* trigger : {doorProperties.triggerEntry.get(), doorProperties.triggerExit.get()}) {
        if (!trigger) continue;
        // Door triggers are compared without rounding, so 0.0004 is logged here although the
        // rounded checks below let it pass.
        const float height = trigger->position().y;
        if (height != 0.0f) Utilities::LogError(name + " DOOR trigger is BELOW ground! (trigger.position.y = " + Text(height));
      }
      break;
    case objectClassList::Sit:
      for (const sitPivotProperties& seat : sitProperties.sitPivotList) {
        const engine::Transform* pivot = seat.objPivot.get();
        const engine::Transform* goTo = seat.goToActorPivot.get();
        if (pivot && RoundedHeight(*pivot) != 0.0f)
          Utilities::LogError(name + " objPivot is BELOW ground! (objPivot.position.y = " + Text(RoundedHeight(*pivot)) + ")");
        if (goTo && RoundedHeight(*goTo) != 0.0f)
          Utilities::LogError(name + " goToActorPivot is BELOW ground! (goToActorPivot.position.y = " +
                              Text(RoundedHeight(*goTo)) + ")");
      }
      break;
    default:
      for (const auto& pivot : pivots) {
        if (!pivot) continue;
        if (RoundedHeight(*pivot) != 0.0f)
          Utilities::LogError(name + " objPivot is BELOW ground! (objPivot.position.y = " + Text(RoundedHeight(*pivot)) + ")");
      }
      break;
  }
  // A level's mesh is baked by its set-up, after its objects woke: their reach is checked then.
  pivotsReachPending_ = objectClass != objectClassList::Door && objectClass != objectClassList::None;
  // With no mesh data yet the flag stays set, and the check waits for a later call.
  if (engine::NavMesh::hasData()) CheckPivotsReachNavMesh();

  if (!basicProperties.currentHotspot || !basicProperties.currentHotspot->cameraTarget)
    Utilities::LogError(name + " couldn't find a HOTSPOT");
}

void Obj_Properties_Class::CheckPivotsReachNavMesh() {
  if (!pivotsReachPending_) return;
  // Cleared before the checks, so each set-up is checked once; further calls return early until
  // SetObjectPivotsAndHotspot arms the flag again.
  pivotsReachPending_ = false;
  const std::string& name = gameObject().name();
  if (objectClass == objectClassList::Sit) {
    for (const sitPivotProperties& seat : sitProperties.sitPivotList) {
      const engine::Transform* pivot = seat.objPivot.get();
      const engine::Transform* goTo = seat.goToActorPivot.get();
      // A missing pivot counts as reachable. Both pivots feed one result, so a seat logs at most
      // one error even when both are out of reach.
      const bool reachable = (!pivot || ToolsActors::IsPosInsideNavMesh(pivot->position())) &&
                             (!goTo || ToolsActors::IsPosInsideNavMesh(goTo->position()));
      if (!reachable)
        Utilities::LogError("One of the pivots for " + name + " is TOO FAR from the Navmesh (and actors can't reach it)!");
    }
    return;
  }
  for (const auto& pivot : basicProperties.staticPivotList)
    if (pivot && !ToolsActors::IsPosInsideNavMesh(pivot->position()))
      Utilities::LogError(name + " is TOO FAR from the Navmesh (and actors can't reach it)!");
}

void Obj_Properties_Class::SetObjectInitialDescription() {
  // The whole record is replaced, using the objectID it already held. The overrides below must
  // come after this, or the generated texts would wipe them out.
  baseDescription = ToolsDialog::GenerateObjectBasicDescription(objectClass, baseDescription.objectID);
  switch (objectClass) {
    case objectClassList::Door:
      if (doorProperties.location == Manager::currentLocation::Elevator)
        baseDescription.objName = ToolsDialog::GetTextLineFromID(TextLineID::ObjDoorElevator, true);
      else if (doorProperties.location == Manager::currentLocation::Kitchen)
        baseDescription.objName = ToolsDialog::GetTextLineFromID(TextLineID::ObjDoorFront, true);
      break;
    case objectClassList::DropSurface:
      // None means no special name was chosen, so the generated one stays.
      if (dropSurfaceProperties.objName != TextLineID::None)
        baseDescription.objName = ToolsDialog::GetTextLineFromID(dropSurfaceProperties.objName, true);
      break;
    case objectClassList::Static:
      if (baseDescription.objectID == ObjectID::Window) baseDescription.objDescription = "StormFar";
      break;
    default: break;
  }
  // Whatever the lookups returned, objName ends up pointing at a line, so readers can use it
  // without a null test.
  if (!baseDescription.objName) baseDescription.objName = std::make_shared<DialogLine>();
}
