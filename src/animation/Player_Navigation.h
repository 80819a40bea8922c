#pragma once
// The player's pointer: every frame it decides whether the player may act at
// all, finds what lies under the touch, gamepad cursor or mouse, and runs the
// press, hold and release cycle of the action key. Only the player has it.
#include <array>

#include "core/Manager.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine
struct ActorContent;
class Apartment_Manager;
class Obj_Properties_Class;
class Player_Interactions;
enum class ActorLineID : int;
enum class ActionID : int;
class Player_Properties;

class Player_Navigation : public engine::Component {
 public:
  // The inventory slot a dragged item sits over, and the one it left.
  struct SnappedObjectSlot {
    engine::Ref<engine::Transform> selectedSlotParent;
    engine::Ref<engine::Transform> selectedSlot;
    engine::Ref<engine::Transform> activeSlotParent;
    engine::Ref<engine::Transform> activeSlot;
    SnappedObjectSlot() = default;
    SnappedObjectSlot(engine::Transform* parent, engine::Transform* slot)
        : selectedSlotParent(parent), selectedSlot(slot), activeSlotParent(parent), activeSlot(slot) {}
    void Clear() { *this = SnappedObjectSlot(); }
  };
  struct PlayerSelection {
    engine::Ref<engine::Transform> selectedObject;
    engine::Ref<engine::Collider> collider;
    Manager::currentLocation location = Manager::currentLocation::None;
    engine::Vector3 position;
  };

  static constexpr float draggedScale = 1.3f;
  static constexpr int MaxMouseRaycastHits = 20;
  static constexpr bool DoGamePadCursorSnapping = true;
  static constexpr float dragObjectOffsetMobileMin = 0.3f;
  static constexpr float dragObjectOffsetMobileMax = 0.42f;
  static constexpr float dragObjectMobileOffsetsRatio = 0.2f;
  // A new press counts only this long (fixed-step time) after the last one.
  static constexpr float minPressInterval = 0.3f;
  // Squared: 0.175 units from an inventory item on its plane.
  static constexpr float inventoryTouchSqrDistance = 0.030624999f;
  static constexpr float touchAssistInches = 0.3f;
  static constexpr float rayLength = 100.0f;
  static constexpr float maxInputDamage = 3.0f;

  // ---- fields
  engine::Ref<Manager> manager;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;
  // What lies under the pointer this frame.
  engine::Ref<engine::Transform> hoverObject;
  engine::Ref<engine::Collider> hoverCollider;
  Manager::currentLocation hoverLocation = Manager::currentLocation::None;
  engine::Vector3 hoverPosition;
  // The selection, copied from the hover at a press.
  engine::Ref<engine::Transform> selectedObject;
  engine::Ref<engine::Collider> selectedCollider;
  Manager::currentLocation selectedLocation = Manager::currentLocation::None;
  engine::Vector3 selectedPosition;
  float holdClickTime = 0.0f;
  // The selection is being dragged.
  bool secondarySelection = false;
  engine::Ref<engine::Camera> currentHoverCam;
  bool playerInputEnabled = true;
  engine::RaycastHit hit;
  bool mouseValid = false;
  engine::RaycastHit mouseRaycastHit;
  // A press was accepted and not yet released.
  bool mouseButtonDown = false;
  // Fixed-step time of the last accepted press.
  float getMouseButtonDownTime = 0.0f;
  bool stopCurrentPlayerActions = false;
  bool isChoosingGunTarget = false;
  bool isChoosingKnifeTarget = false;
  bool isInputSelectedDebugObject = false;
  // The pointer on the inventory plane.
  engine::Vector3 mouseInputUIWorldPos;
  float GamePadSnapRadius = 0.01f;
  bool isTouchHovering = false;
  engine::Ref<engine::Transform> lastSnappedSlot;
  // The touch-assist pick made when the finger went down.
  engine::Ref<engine::Transform> tapObject;
  engine::Ref<engine::Collider> tapCollider;
  Manager::currentLocation tapLocation = Manager::currentLocation::None;
  engine::Vector3 tapPosition;
  engine::Vector3 lastMouseScreenPos;
  engine::Ref<engine::Transform> gamePadSnapObject;
  std::array<engine::RaycastHit, MaxMouseRaycastHits> mouseRaycastResults{};
  bool GamePadCursorSnappingInventory = false;
  float lastClickTimeDifference = 0.0f;
  // ---- dragging
  float UIPlaneDistance = 3.4f;
  engine::Ref<engine::Transform> draggedSelectedObject;
  float UIDragObjectDepthOffset = 0.1f;
  float worldDragObjectDepthOffset = 0.0f;
  float DragObjectHorizontalOffset = 0.04f;
  float DragObjectVerticalOffset = 0.04f;
  float snapObjectToInventoryMaxDistance = 0.3f;
  bool smoothSnap = false;
  SnappedObjectSlot snappedObjectSlot;
  SnappedObjectSlot previousObjectSlot;
  engine::Ref<engine::Camera> previousCamera;
  float minimumClickToMoveDistance = 0.35f;
  // How often the pocket watch, already looked at, was picked up to be looked
  // at again after the office flashback; twice at most.
  int observedWatchAfterFlashback = 0;

  // ---- life cycle
  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- the per-frame parts
  void SetPlayerInputEnabledState();
  void DefineHoverObject();
  void PlayerInputUpdate();
  // The pointer is over the open inventory's area.
  bool IsOverInventory() const;
  // The layers the pointer ray sees: the player alone, the actors, or the default.
  int RaycastMask() const;

  // The interactive object of a hit collider, or none (logged when its
  // object has no object component).
  engine::Transform* GetObjectFromRaycastHit(engine::Transform* hitObject) const;
  bool IsObjectSnappable(engine::Transform* testObject, engine::Transform*& object,
                         Obj_Properties_Class*& properties) const;
  void ClearGamePadSnap();

  // Blocks the next press for the press interval.
  void ResetLastMouseButtonDownTime();
  // Ends any drag and clears the selection; the hover stays.
  void ResetMouseClick();
  // On release: the dragged item back to its own slot, or into the slot it
  // was dropped on.
  void DragSelectedObjectResetPosition();
  // The release's meaning: what goes on, what stops, and the click or drag.
  void DefineTriggerUpAction(bool isCancelTriggerUp);
  // The selection becomes the target at the hover's position; queues what
  // the click asks for at the end of the player's queue.
  void MouseLeftClick(engine::Transform* target);
  // The dragged item used on the target.
  void ClickAndDrag(engine::Transform* item, engine::Transform* target);
  // The clicked point as a reachable destination (selectedPosition and the
  // rest); false when there is nowhere to walk to.
  bool FindValidFloorPosition(const engine::Vector3& point);
  // True when the release ends the player's idle task.
  bool CheckIfStopCurrentPlayerActionIdle() const;
  // The same rules for stopCurrentPlayerActions; stops all when asked and it stays set.
  void CheckIfStopCurrentPlayerActions(bool stop);
  // The nearest of the bed's first two sit pivots and the make-love waypoint.
  engine::Transform* GetClosestMakeLoveTrigger() const;
  // The line for looking at an unconscious actor; None when no line fits.
  static ActorLineID GetUnconsciousDialogLine(const Player_Properties& actor);
  // The item follows the pointer, snapping to free slots.
  void DragSelectedObject();
  void DefineSnappedUIObjectSlot();

 private:
  Manager* Hub() const;
  // While a debug key is held the pointer drives the wife or the officer.
  void DebugOverlayPass();
  bool IsOwnInventoryItem(const engine::Transform* object) const;
  bool ActiveStatePasses() const;
  bool InputAllowed() const;
  void HoverCorrections();
  void HoverOverInventory();
  void InterpretHit(const engine::RaycastHit& rayHit);
  bool GamePadSnapping(const engine::Ray& ray, int mask, const engine::Camera& camera);
  void TouchAssist(const engine::Ray& ray, int mask, engine::Camera& camera);
  void ReleaseWithInputOff();
  // The hover becomes the selection of a held press.
  void SelectHover();
  // The release's early stages; true when one of them ended the release.
  bool ReleaseStages();
  bool OfficeRelease();
  // What the click leaves of the active action and the idle.
  void ActiveActionAfterClick();
  // In the apartment the closet's close-up ends unless the queue's head is a line.
  void CloseClosetCamera(ActionID head);
  // The wife lies in bed waiting for him to make love.
  bool WifeLiesReadyToMakeLove() const;
  // The apartment's manager while its hallway tutorial runs, else none.
  Apartment_Manager* TutorialApartment() const;
  void FloorClick(ActorContent& content, bool isFloor);
  void ObjectClick(ActorContent& content, engine::Transform& target);
  void PickUpClick(ActorContent& content, Obj_Properties_Class& item);
  void CharacterClick(ActorContent& content, engine::Transform& target);
  bool EatMealClick(ActorContent& content, const Obj_Properties_Class& target);
  void SetHover(engine::Transform* object, engine::Collider* collider, const engine::Vector3& position);
  void ClearHover();
};
