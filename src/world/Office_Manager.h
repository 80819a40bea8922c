#pragma once
// The office level's own set-up, on its "AssetManager" object: the father and
// the player at their start, the lights, the falling books, the office clock
// following the menu clock and the stare at the wall clock.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Light;
class Rigidbody;
}  // namespace engine
class Manager;
class Obj_Properties_Class;
class Floor_Reference;

class Office_Manager : public engine::Component {
 public:
  // A shelf book and the pose it was recorded in.
  struct PhysicsBook {
    engine::Ref<engine::Rigidbody> selectedBook;
    engine::Vector3 startBookPos;
    engine::Quaternion startBookRotation;
    // Takes the body's pose and appends the record to the list.
    PhysicsBook(engine::Rigidbody* book, std::vector<PhysicsBook>& list);
    // Falls: no longer kinematic, pushed forward.
    void PushBook();
    // Kinematic again, back in its recorded pose.
    void ResetBook();
  };

  engine::Ref<Manager> manager;
  // The chair the player character sits in, the wall clock, the father's book and revolver.
  engine::Ref<Obj_Properties_Class> objChairTomas;
  engine::Ref<Obj_Properties_Class> wallClock;
  engine::Ref<Obj_Properties_Class> objBookFather;
  engine::Ref<Obj_Properties_Class> objRevolver;
  // The shelf books that fall, and the single one that falls on a later visit.
  std::vector<engine::Ref<engine::Rigidbody>> genericBooks;
  engine::Ref<engine::Rigidbody> bookPhysicsRigidBody;
  std::vector<PhysicsBook> allPhysicBooks;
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
  // The audio system's global parameter the stare drives.
  std::string officeClockStareParameterId = "Office_Room_Stare";
  bool missedBackToReality = false;
  bool playerLookingAtWallClock = false;
  // Where the stare began on the 120 scale.
  float playerLookingAtWallClockStartTime = 0.0f;

  void Awake() override;
  // The stare while the father interrogates, and the clock hands.
  void Update() override;
  // The office's start state: books, the actors at their places, the lights,
  // the revolver on the father before the flashback, the ambience.
  void SetOfficeInitialState();
  void ForceSitPlayerInChair();
  // 0 dream, 1 real, 2 dark, 3 real without the clock's light; the clock's
  // light is switched on first in every case.
  void SetOfficeLightSetup(int targetSetup);
  void StartOfficeAmbientAudio();
  void StartOfficeAmbience() {}
  // One book, or all of them, falls with its sound.
  void PushAllBooks();
  void ResetBooks();
  // The stare value, 0 to 120, as T (the world clock) counts up to 0.
  void LookAtWallClockManager();
};
