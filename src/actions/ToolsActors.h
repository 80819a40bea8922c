#pragma once
// Queries over actors: the navigation mesh around them, who stands where and
// whether an actor may be interrupted.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class Player_Interactions;
class Player_Properties;

namespace ToolsActors {

// The default sampling radius around a point; 0.7 of it is the radius within
// which an actor stands on a spot.
inline constexpr double agentRadiusDistance = 0.5;

// True when the actor may be interrupted now: by the wife's container use,
// the active state and, for some states, the animation it plays.
bool CanActionBeInterrupted(const Player_Properties& selectedActorProperties,
                            const Player_Interactions& selectedActorInteractions);

// The walkable mesh lies within 0.01 (flat) of the point.
bool IsPosInsideNavMesh(const engine::Vector3& selectedPos);
// The flat point when it is on the mesh, else the nearest mesh point within 2;
// with none, logged, the flat point.
engine::Vector3 GetClosestValidNavMeshPos(const engine::Vector3& selectedPos);

// The standing actor whose ground pivot lies within 0.35 of the spot (the last
// one in list order), leaving out the asking actor, the one it holds and
// ragdolls; none when nobody stands there.
engine::Transform* FindActorsAtSelectedPos(engine::Transform* thisActor,
                                           const std::vector<engine::Ref<engine::Transform>>& allActiveSceneActors,
                                           const engine::Vector3& selectedPos);

}  // namespace ToolsActors
