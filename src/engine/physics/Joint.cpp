/*
 * Registers a joint with the physics world on enabling and removes it on destruction, or in the
 * destructor if a proxy is still held.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

void Joint::OnEnable() { PhysicsWorld::Get().Register(this); }
void Joint::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

}  // namespace engine
