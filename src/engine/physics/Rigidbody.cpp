/*
 * Turns calls on a body into calls on its Bullet body, reached through the proxy that the physics
 * world owns. Pushes and velocity changes go through Apply, which runs them at once on a live body
 * or queues them on the proxy. Sleep and WakeUp are never queued and do nothing unless the body is
 * live. Without a proxy, changes are dropped and reads give zero or false.
 */
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <utility>

#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Null for a kinematic body as well, so a force sent to one is queued rather than run.
btRigidBody* Live(RigidbodyProxy* p) { return p && p->inWorld && !p->kinematic ? p->body.get() : nullptr; }

// Applies now, or at the body's first step when it is not in the world yet.
void Apply(RigidbodyProxy* p, std::function<void(btRigidBody&)> f) {
    if (btRigidBody* b = Live(p)) {
        b->activate(true);
        f(*b);
    } else if (p) {
        // The function may run long after the caller has returned, so the lambdas passed in
        // capture their arguments by value.
        p->pending.push_back(std::move(f));
    }
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}

void Rigidbody::Awake() { PhysicsWorld::Get().Register(this); }
void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(this); }
void Rigidbody::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Unregister(this);
}


// Reads the Bullet body itself, so a velocity still waiting in the queue does not show yet.
Vector3 Rigidbody::velocity() const {
    return proxy_ && proxy_->body ? FromBt(proxy_->body->getLinearVelocity()) : Vector3::zero;
}
void Rigidbody::SetVelocity(const Vector3& v) {
    Apply(proxy_, [v](btRigidBody& b) { b.setLinearVelocity(ToBt(v)); });
}
Vector3 Rigidbody::angularVelocity() const {
    return proxy_ && proxy_->body ? FromBt(proxy_->body->getAngularVelocity()) : Vector3::zero;
}
void Rigidbody::SetAngularVelocity(const Vector3& v) {
    Apply(proxy_, [v](btRigidBody& b) { b.setAngularVelocity(ToBt(v)); });
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Apply(proxy_, [force, mode](btRigidBody& b) {
        const btVector3 f = ToBt(force);
        switch (mode) {
            case ForceMode::Force: b.applyCentralForce(f); break;
            // Bullet scales a force by the inverse mass, so the mass is multiplied in first: at
            // mass 2 the inverse is 0.5, and 3 becomes a force of 6.
            case ForceMode::Acceleration: b.applyCentralForce(f * (1.0f / b.getInvMass())); break;
            case ForceMode::Impulse: b.applyCentralImpulse(f); break;
            // Setting a velocity bypasses the linear factor, so it is applied by hand; an axis
            // with factor 0 gains no speed.
            case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
        }
    });
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    Apply(proxy_, [force, position, mode](btRigidBody& b) {
        // Bullet takes the offset from the centre of mass, in world axes, not a world position.
        const btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
        btVector3 f = ToBt(force);
        if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= 1.0f / b.getInvMass();
        if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b.applyForce(f, rel);
        else b.applyImpulse(f, rel);
    });
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Apply(proxy_, [torque, mode](btRigidBody& b) {
        if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b.applyTorque(ToBt(torque));
        else b.applyTorqueImpulse(ToBt(torque));
    });
}

void Rigidbody::MovePosition(const Vector3& position) { transform().SetPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

bool Rigidbody::IsSleeping() const {
    if (!proxy_ || !proxy_->body || !proxy_->inWorld || proxy_->kinematic) return false;
    return !proxy_->body->isActive();
}
void Rigidbody::Sleep() {
    if (btRigidBody* b = Live(proxy_)) {
        // Both velocities are cleared so that a later wake-up starts from rest.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    if (btRigidBody* b = Live(proxy_)) b->activate(true);
}

}  // namespace engine
