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

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    changed_ = true;
}

void Joint::SetAnchor(const Vector3& a) {
    anchor_ = a;
    changed_ = true;
}

}  // namespace engine
