#pragma once
// The apartment's floor spots: which are in use, and the free, non-overlapping
// spot an action lays an actor on. The available list, its order, the invalid
// list and each spot's partners come from the content-time generators
// (Editor…) and are stored with the scene; play only reads them.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "world/Floor_Reference.h"

namespace engine {
class Transform;
}

enum class FloorRefHandcuffSelectionType { Handcuffing_All = 0, Handcuffing_WifeInterrogation = 1, PassOut = 2 };
// "" for a value that is no member.
const char* FloorRefHandcuffSelectionTypeName(FloorRefHandcuffSelectionType type);

class Floor_Reference_Manager : public engine::Component {
 public:
  // One candidate while choosing.
  struct FloorRefProperties {
    engine::Ref<Floor_Reference> floorReference;
    float distanceToActor = 0.0f;
    float angleToActor = 0.0f;
  };
  using FloorReferenceList = std::vector<engine::Ref<Floor_Reference>>;

  // Every spot of the scene but the electrocution one.
  FloorReferenceList allAvailableFloorReferences;
  engine::Ref<Floor_Reference> electrocutedFloorReference;
  FloorReferenceList allInvalidFloorReferences;
  // In use now, in the order claimed.
  FloorReferenceList activeFloorReferences;

  void Awake() override;

  // Every spot free and not carving (each loop start).
  void ResetFloorReferenceManager();
  // The spots of the kind that the spots in use leave free; all of the kind
  // (logged) when none is left.
  FloorReferenceList GetSelectedListValidFloorReferences(FloorRefType type);
  // Those of them on which no other actor stands, in list order.
  std::vector<engine::Transform*> GetClosestValidFloorReferenceByType(
      FloorRefType type, engine::Transform* parentActor,
      const std::vector<engine::Ref<engine::Transform>>& allActiveSceneActors);
  // The lying spot for handcuffing, locking away or passing out; none when
  // no candidate is left.
  Floor_Reference* GetHandcuffedFloorReferenceTrigger(engine::Transform* actorDoingTheHandcuffing,
                                                      FloorRefHandcuffSelectionType selectionType);
  Floor_Reference* InternalGetClosestValidHandcuffFloorRefTriggerPos(const FloorReferenceList& list,
                                                                     engine::Transform* selectedActor,
                                                                     FloorRefHandcuffSelectionType type);

  // ---- content-time generators and the editor display
  void EditorGenerateSceneFloorReferenceLists();
  void EditorGenerateAllValidFloorReferencesPairs();
  void EditorCheckForInvalidFloorReferences();
  void AddInvalidReferencesToList(const FloorReferenceList& list);
  void EditorSetDisplaySelectedTypeOnly(FloorRefType type);
  void EditorSetDisplayAllFloorReferences(bool state);
  static void SetFloorReferenceMeshDisplayState(Floor_Reference& spot, bool state);
  static void SetSelectedMeshDisplayState(Floor_Reference& spot, const std::string& meshName, bool state);

 private:
  // The available spots and the electrocution spot.
  std::vector<Floor_Reference*> AllSpots() const;
  bool IsFrontDoorOnlyAllowed() const;
};
