// The texts that name objects, actors and queued actions.
#include <string>

#include "actions/ActionTypes.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerInteraction.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/platform/AvailableLanguages.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "narrative/DialogLine.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace ToolsObject {

namespace {

using Class = Obj_Properties_Class::objectClassList;
using Usable = Obj_Properties_Class::usableTypeList;
using Parent = Obj_Properties_Class::PickUpParent;

// A missing line becomes an empty text, so callers can join names without checking each part.
std::string Text(const std::shared_ptr<DialogLine>& line) {
  return line ? line->GetActiveLanguageLineFromGamePrefs(true) : std::string();
}

std::string FixedText(TextLineID id) { return Text(ToolsDialog::GetTextLineFromID(id)); }

// A bolt lock answers for the door it belongs to, so both show the same lock state in their
// captions. A lock without a parent door counts as not locked.
bool IsLockedDoorOrItsLock(const Obj_Properties_Class& object) {
  if (object.objectClass == Class::Door) return object.doorProperties.isLocked;
  if (object.objectClass != Class::BoltLock) return false;
  const Obj_Properties_Class* door = object.boltLockProperties.parentDoorProperties.get();
  return door && door->doorProperties.isLocked;
}

// The closed closet door hides the player: from above, or from the close-up
// while the player looks into a container or at an object, the caption is
// the blinds.
bool ShowsClosetBlinds(const Obj_Properties_Class& object, const Manager& hub) {
  // Compares against the apartment's one closet door by address, which rejects other objects
  // before the player and camera are looked at.
  const Apartment_Manager* apartment = hub.apartmentManager.get();
  if (!apartment || apartment->doorCloset.get() != &object) return false;
  const auto& door = object.doorProperties;
  if (door.location != Manager::currentLocation::Closet || door.doorState != Obj_Properties_Class::DoorState::Closed)
    return false;
  const Story_Player* story = hub.storyPlayer.get();
  if (!story || !story->hiddenInCloset || !story->hiddenInCloset->state) return false;
  // Only while no story task drives the player.
  const Player_Interactions* player = hub.actorPlayerInteractions.get();
  // A missing player leaves content null as well, so the test below covers both and the idle check
  // at the end can use player directly.
  const ActorContent* content = player ? player->Content() : nullptr;
  if (!content || content->currentTask != content->IdleTask) return false;
  const Camera_Controller* cameras = hub.cameraController.get();
  // Without the test for an active camera, a null one would equal an unset mainCam and count as
  // the view from above.
  if (!cameras || !cameras->currentActiveCam) return false;
  if (cameras->currentActiveCam == cameras->mainCam) return true;
  if (cameras->currentActiveCam != cameras->secondaryCam) return false;
  return player->currentPlayerIdle == PlayerActionIdles::UsingContainer ||
         player->currentPlayerIdle == PlayerActionIdles::ObservePickUpObject;
}

// The order of the tests is the priority: a locked closet door is captioned as locked, never as
// blinds. The name already ends in a space when the detail is empty, so "Door" with the fixed text
// "Locked" reads "Door (Locked)".
std::string CaptionName(const Obj_Properties_Class& object, const std::string& name, const std::string& objName,
                        const std::string& detail) {
  if (IsLockedDoorOrItsLock(object)) return name + "(" + FixedText(TextLineID::ObjDoorLocked) + ")";
  if (ToolsScenes::activeSceneType == SceneType::Apartment) {
    if (const Manager* hub = Manager::FindHub(); hub && ShowsClosetBlinds(object, *hub))
      return FixedText(TextLineID::ObjBlinds);
    // Right to left: the detail comes first.
    if (GetPreferredLanguage() == AvailableLanguages::Arabic && object.objectClass == Class::PickUp &&
        object.usableType == Usable::Mug && object.mugVariables.hasSleepingPills)
      return detail + " " + objName;
  }
  return name;
}

// A pick-up carried by an actor is located by its holder, anything else by its room. A key without
// a detail text, in a hotspot named "Kitchen", gives "Key [Kitchen]".
std::string LogName(const Obj_Properties_Class& object, const std::string& name) {
  if (object.objectClass == Class::PickUp) {
    const auto& pickUp = object.pickUpProperties;
    switch (pickUp.currentParentType) {
      case Parent::ActorUI:
        return name + "[Inventory:" + ToolsActors::GetActorName(pickUp.objParentContainer.get(), NameType::LogLine) +
               "]";
      // Names the topmost ancestor, not the hand or bone the object hangs from.
      case Parent::ActorHand:
      case Parent::ActorBody:
        return name + "[Parent: " + GetObjectName(&object.transform().root(), NameType::LogLine) + "]";
      default: break;
    }
  }
  // Pick-ups with another parent type arrive here too, so one lying on a surface is logged with
  // its room. Without a hotspot the bare name is returned.
  if (object.basicProperties.currentHotspot) return name + "[" + object.basicProperties.currentHotspot->name + "]";
  return name;
}

}  // namespace

// The null test has to come first, since the tags are read from the object. Objects are resolved
// through GetObjectProperties, so a part with a pointer gets the name of the whole object. An
// empty caption means there is nothing to show, except for an object without properties, which is
// logged and gives an empty text in log lines too.
std::string GetObjectName(engine::Transform* selectedObject, NameType selectedRequestType) {
  const bool caption = selectedRequestType == NameType::UIDisplay;
  if (!selectedObject || selectedObject->gameObject().CompareTag("Floor")) return caption ? "" : "Floor";
  engine::GameObject& sceneObject = selectedObject->gameObject();
  if (sceneObject.CompareTag("Character")) return ToolsActors::GetActorName(selectedObject, selectedRequestType);
  if (!sceneObject.CompareTag("Object")) return caption ? "" : sceneObject.name();
  const Obj_Properties_Class* object = GetObjectProperties(&sceneObject);
  if (!object) {
    Utilities::LogError("GetObjectName(" + sceneObject.name() + "): Obj_Properties_Class was not found!");
    return "";
  }
  const std::string objName = Text(object->baseDescription.objName);
  const std::string detail = Text(object->baseDescription.objNameDetail);
  // The space is added even when the detail is empty, so a name can end in one; code that compares
  // names has to expect it.
  const std::string name = objName + " " + detail;
  return caption ? CaptionName(*object, name, objName, detail) : LogName(*object, name);
}

std::string FormatActionDescriptionVariable(std::string_view actionName, std::string_view actionDetail,
                                            ActionDescriptionType extraParameter) {
  switch (extraParameter) {
    case ActionDescriptionType::Simple: return " / " + std::string(actionDetail);
    case ActionDescriptionType::WithVarName:
      return " / " + std::string(actionName) + ": " + std::string(actionDetail);
    case ActionDescriptionType::WithVarNameAndNewLine:
      return std::string(actionName) + ": " + std::string(actionDetail) + "\n";
  }
  // Reached only with a value outside the enum, for example one cast from a number.
  return std::string(actionDetail);
}

// Apart from the active state, which is written first in each case, a field appears only when it
// differs from its default. A missing field therefore means the default: a selectedTime of 0 or a
// selectedPosition at the origin is not shown even if it was set on purpose. Objects are named as
// in log lines whatever format is asked for.
std::string GetActionDescription(const PlayerAction& selectedAction, const PlayerInteraction& activeInteraction,
                                 ActionDescriptionType extraParameter) {
  const auto field = [extraParameter](std::string_view name, const std::string& detail) {
    return FormatActionDescriptionVariable(name, detail, extraParameter);
  };
  const PlayerAction& a = selectedAction;
  std::string description = field("activePlayerAction", PlayerActionsName(activeInteraction.activePlayerAction));
  if (a.selectedObject) {
    std::string name = GetObjectName(a.selectedObject.get(), NameType::LogLine);
    // The position is read from the target now, so it shows where the target is at the time of the
    // text and not where it was when the action was created.
    if (a.actionName == ActionID::LookAtTargetAction)
      name += " at (" + engine::ToString(a.selectedObject->position()) + ")";
    description += field("selectedObject", name);
  }
  if (a.secondaryObject) description += field("secondaryObject", GetObjectName(a.secondaryObject.get(), NameType::LogLine));
  if (a.extraParameter != PlayerActionParameter::None)
    description += field("extraParameter", PlayerActionParameterName(a.extraParameter));
  if (!a.selectedText.empty()) description += field("selectedText", a.selectedText);
  if (a.selectedTime != 0.0f) description += field("selectedTime", engine::Numbers::ToText(a.selectedTime));
  if (a.selectedActionAnim != PlayerActionAnims::None)
    description += field("selectedActionAnim", PlayerActionAnimsName(a.selectedActionAnim));
  if (a.selectedPosition != engine::Vector3::zero) description += field("selectedPosition", engine::ToString(a.selectedPosition));
  if (a.selectedDialog && !a.selectedDialog->dialogName.empty())
    description += field("selectedDialog", a.selectedDialog->dialogName);
  if (a.selectedAudioEvent != OneShotEvent::None)
    description += field("selectedAudioEvent", OneShotEventName(a.selectedAudioEvent));
  // This animation belongs to the running interaction, not to the queued action, so it can differ
  // from selectedActionAnim above. While the actor is going somewhere, the current step is put in
  // front, as step/animation.
  if (activeInteraction.activeActionAnim != PlayerActionAnims::None) {
    std::string anim = PlayerActionAnimsName(activeInteraction.activeActionAnim);
    if (activeInteraction.activePlayerAction == PlayerActions::GoingTo)
      anim = GoToActionStepsName(activeInteraction.activeGoToActionStep) + "/" + anim;
    description += field("activeActionAnim", anim);
  }
  return description;
}

// A go-to is shown with the action it serves between asterisks; without a parent, the name of None
// stands there. Other actions start with an arrow instead.
std::string GetSelectedActionDetails(const PlayerAction& selectedAction, const PlayerInteraction& activeInteraction) {
  std::string details;
  if (selectedAction.actionName == ActionID::GoToAction) {
    const ActionID parent =
        selectedAction.goToParentAction ? selectedAction.goToParentAction->actionName : ActionID::None;
    details = ActionIDName(selectedAction.actionName) + " *" + ActionIDName(parent) + "*";
  } else {
    details = "-> " + ActionIDName(selectedAction.actionName);
  }
  // In the simple format each field starts with " / ", so the bracket opens as "[ / " before the
  // active state.
  return details + " [" + GetActionDescription(selectedAction, activeInteraction, ActionDescriptionType::Simple) + "]";
}

// With duplicates the first in the list wins, and null entries are skipped. Because a miss is
// logged as an error, this suits items that are expected to be there better than a test of whether
// the player has one.
engine::Transform* GetInventoryItemByID(ObjectID selectedID,
                                        const std::vector<engine::Ref<Obj_Properties_Class>>& selectedList) {
  for (const auto& object : selectedList)
    if (object && object->baseDescription.objectID == selectedID) return &object->transform();
  Utilities::LogError("GetInventoryItemByID(" + std::string(ObjectIDName(selectedID)) + "): ERROR Item not found!");
  return nullptr;
}

}  // namespace ToolsObject
