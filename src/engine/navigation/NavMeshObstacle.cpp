/*
 * Enters the obstacle in the navigation service on enable, and withdraws it on destroy and again
 * in the destructor if a service exists.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavigationService.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (NavigationService* s = NavigationService::Existing()) s->Unregister(this);
}

void NavMeshObstacle::OnEnable() { NavigationService::Get().Register(this); }

void NavMeshObstacle::OnDestroy() {
    if (NavigationService* s = NavigationService::Existing()) s->Unregister(this);
}

}  // namespace engine
