/*
 * Makes the four navigation components known to the ComponentRegistry, tying the string names used
 * in scene and template files to member pointers. Each Register call returns an object on which
 * the fields are chained, so one statement describes one component. The strings are the file
 * format: renaming one breaks saved files that use it, while renaming a C++ member needs only the
 * pointer changed.
 */
#include "engine/navigation/NavigationComponentTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterNavigationComponentTypes() {
    auto& registry = ComponentRegistry::Instance();
    // ResetPath is registered as an operation, not a field, because it is a method to call and
    // holds no value.
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Operation("ResetPath", &NavMeshAgent::ResetPath);
    // NavigationService reads size only for the box shape, and radius and height only for the
    // other one. carvingTimeToStationary counts only when carveOnlyStationary is set.
    registry.Register<NavMeshObstacle>("NavMeshObstacle")
        .Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carving", &NavMeshObstacle::carving)
        .Field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary)
        .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold)
        .Field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary);
    registry.Register<NavMeshModifier>("NavMeshModifier")
        .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild)
        .Field("overrideArea", &NavMeshModifier::overrideArea)
        .Field("area", &NavMeshModifier::area);
    // These names match fields of NavMeshBuildSettings, where a cellSize of 0 stands for a third
    // of the agent radius.
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("minRegionArea", &NavMeshSurface::minRegionArea)
        .Field("layerMask", &NavMeshSurface::layerMask);
}

}  // namespace engine
