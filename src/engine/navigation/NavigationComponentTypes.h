#pragma once
// Registers the navigation components with the component registry so that
// scene and template files can list them:
//   {"type": "NavMeshAgent", "fields": {"speed": 1.2, "stoppingDistance": 0.001, "radius": 0.24}}
//   {"type": "NavMeshObstacle", "fields": {"shape": 0, "radius": 0.2, "carving": true}}
//   {"type": "NavMeshModifier", "fields": {"overrideArea": true, "area": 1}}
// Call once at start-up, before the first scene loads.
namespace engine {

void RegisterNavigationComponentTypes();

}  // namespace engine
