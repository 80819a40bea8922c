// Which other actors an actor sees: rays from its eyes to their bones, and
// no sight through a closed door between two rooms.
#include "animation/Player_Properties.h"

#include <cstring>

#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "narrative/ActorContent.h"
#include "narrative/Story.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

// The door lies across the sight line (within a door's width of it).
bool DoorOnLine(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& door) {
  constexpr float doorReach = 1.0f;
  engine::Vector3 line = to - from;
  line.y = 0.0f;
  engine::Vector3 toDoor = door - from;
  toDoor.y = 0.0f;
  const float lengthSquared = line.sqrMagnitude();
  if (lengthSquared <= 0.0f) return false;
  const float along = engine::Vector3::Dot(toDoor, line) / lengthSquared;
  if (along < 0.0f || along > 1.0f) return false;
  return (toDoor - line * along).magnitude() <= doorReach;
}

// The very same bits: a cached answer holds only for the very same rays.
bool SameBits(const engine::Vector3& a, const engine::Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first thing on the way from the eye to each bone in turn that is not
// the looker's own body: the bone's own collider, or nothing at all, means
// the actor is seen.
bool RaysReachABone(const engine::Transform& looker, const engine::Vector3& eye,
                    const std::vector<engine::Ref<engine::Transform>>& bones, int mask) {
  for (const auto& bone : bones) {
    if (!bone) continue;
    const engine::Vector3 toBone = bone->position() - eye;
    const float distance = toBone.magnitude();
    if (distance <= 0.0f) return true;
    engine::RaycastHit first;
    if (!engine::Physics::RaycastIgnoring(looker, eye, toBone / distance, first, distance, mask) ||
        !first.collider || first.collider->transform().IsChildOf(*bone))
      return true;
  }
  return false;
}

}  // namespace

void Player_Properties::DefineOtherActors() {
  allOtherActors.clear();
  const Manager* hub = manager.get();
  if (!hub) return;
  for (const auto& other : hub->allActiveSceneActors) {
    if (!other || other.get() == &transform()) continue;
    if (auto* properties = other->gameObject().GetComponent<Player_Properties>())
      allOtherActors.push_back(ActorInSight{properties});
  }
}

bool Player_Properties::LineOfSightActor(const Player_Properties& other, SightRays* rays) const {
  const Manager* hub = manager.get();
  if (other.actor == Manager::Actors::Player && hub && hub->storyPlayer && hub->storyPlayer->hiddenInCloset &&
      hub->storyPlayer->hiddenInCloset->state)
    return false;
  const engine::Vector3 eye =
      boneHead ? boneHead->position() + boneHead->rotation() * boneHeadEyeOffset : transform().position();

  // Across rooms a closed door between them blocks the view.
  if (hub && currentHotspot && other.currentHotspot && currentHotspot->location != other.currentHotspot->location) {
    for (const auto& door : hub->allDoorsList) {
      if (!door) continue;
      const auto& d = door->doorProperties;
      if (d.location != currentHotspot->location && d.location != other.currentHotspot->location) continue;
      const bool closed = d.doorState == Obj_Properties_Class::DoorState::Closed ||
                          d.doorState == Obj_Properties_Class::DoorState::ForceClosed;
      if (closed && DoorOnLine(eye, other.NavMeshPivotPosition(), door->transform().position())) return false;
    }
  }

  const int mask =
      hub && hub->maskColliderLineOfSight ? hub->maskColliderLineOfSight : engine::Physics::DefaultRaycastLayers;
  if (!rays) return RaysReachABone(transform(), eye, other.raycastBoneList, mask);
  const std::uint64_t version = engine::Physics::QueryVersion();
  const std::size_t count = other.raycastBoneList.size();
  bool same = rays->valid && rays->queryVersion == version && rays->mask == mask && SameBits(rays->eye, eye) &&
              rays->bones.size() == count;
  rays->bones.resize(count);
  rays->bonePositions.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Transform* bone = other.raycastBoneList[i].get();
    const engine::Vector3 at = bone ? bone->position() : engine::Vector3::zero;
    same = same && rays->bones[i] == bone && SameBits(rays->bonePositions[i], at);
    rays->bones[i] = bone;
    rays->bonePositions[i] = at;
  }
  if (same) return rays->seen;
  rays->seen = RaysReachABone(transform(), eye, other.raycastBoneList, mask);
  rays->valid = true;
  rays->queryVersion = version;
  rays->mask = mask;
  rays->eye = eye;
  return rays->seen;
}

bool Player_Properties::SeenAtAnOpenDoor(const Player_Properties& other) const {
  // The officer coming in notices whoever works a door he sees standing open.
  const Manager* hub = manager.get();
  const Story_Cop* story = hub ? hub->storyCop.get() : nullptr;
  if (actor != Manager::Actors::Cop || !story || !currentActorContent || !currentActorContent->currentStory ||
      currentActorContent->currentStory != story->CopEntersApartmentStory)
    return false;
  for (const auto& door : hub->allDoorsList)
    if (door && door->doorProperties.currentDoorUser.get() == &other.transform() &&
        door->doorProperties.InternalGetCurrentDoorAngle() > seenOpenDoorAngle && LineOfSight(door.get()))
      return true;
  return false;
}

void Player_Properties::ActorsInSight() {
  const Manager* hub = manager.get();
  const bool paused = hub && hub->worldInteractions && hub->worldInteractions->worldIsPaused;
  // Out, dead or paused: what it last saw stands.
  if (isUnconscious->state || isDead->state || paused) return;
  actorsInSight.clear();
  closestActorInSight = nullptr;
  float closest = 0.0f;
  const engine::Vector3 here = transform().position();
  for (auto& entry : allOtherActors) {
    Player_Properties* other = entry.actor.get();
    if (!other || !other->gameObject().activeInHierarchy() || other->isInvisible->state) continue;
    if (!LineOfSightActor(*other, &entry.rays) && !SeenAtAnOpenDoor(*other)) continue;
    actorsInSight.push_back(&other->transform());
    const float distance = (other->transform().position() - here).sqrMagnitude();
    if (!closestActorInSight || distance < closest) {
      closestActorInSight = &other->transform();
      closest = distance;
    }
  }
}
