#pragma once
// The office level's own set-up, on its "AssetManager" object.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Light;
class Rigidbody;
}  // namespace engine
class Obj_Properties_Class;
class Floor_Reference;

class Office_Manager : public engine::Component {
 public:
  // The chair the player character sits in, the wall clock, the father's book and revolver.
  engine::Ref<Obj_Properties_Class> objChairTomas;
  engine::Ref<Obj_Properties_Class> wallClock;
  engine::Ref<Obj_Properties_Class> objBookFather;
  engine::Ref<Obj_Properties_Class> objRevolver;
  // The shelf books that fall, and the single one that falls on a later visit.
  std::vector<engine::Ref<engine::Rigidbody>> genericBooks;
  engine::Ref<engine::Rigidbody> bookPhysicsRigidBody;
  engine::Ref<engine::GameObject> parentLightsDream;
  engine::Ref<engine::GameObject> parentLightsReal;
  engine::Ref<engine::Light> lightClockReal;
  engine::Ref<engine::Transform> wayPointFatherStart;
  engine::Ref<engine::Transform> hotspotOffice;
  engine::Ref<Floor_Reference> endStruggleFloorRef;
  engine::Ref<engine::GameObject> obiCollisionParent;
  std::vector<engine::Ref<engine::Transform>> shadowPlaneCollisionTargets;
  // The office clock's hands, found by path at creation.
  engine::Ref<engine::Transform> officeClockMinutesHand;
  engine::Ref<engine::Transform> officeClockSecondsHand;

  void Awake() override;
  // The office's start state; the physics books go back to their shelves.
  void SetOfficeInitialState();
  // The suffocation clip's event: the shelf books fall, with their sound at the player.
  void PushAllBooks();
};
