#pragma once

#include <memory>

#include "engine/core/Service.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
struct PhysicsWorldImpl;

// The physics world of the running engine: one Bullet world for scene queries
// and triggers (one object per collider) and one for dynamics (rigid bodies,
// joints and a static copy of every solid collider without a body). Stepped
// once per fixed step after FixedUpdate; trigger callbacks follow the step.
// Queries see transforms as they were when the current frame phase began (or
// at the last SyncTransforms): moving an object in Update is seen by queries
// from LateUpdate on, and in Update itself after Physics::SyncTransforms().
class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the current runtime, created on first use.
    static PhysicsWorld& Get();
    // The world if one exists (colliders leaving after it must not create one).
    static PhysicsWorld* Existing();

    // Each frame phase starts with the query world marked stale; the first
    // query of the phase syncs it (Physics::SyncTransforms forces a sync).
    void OnFrameBegin() override { stale_ = true; }
    void OnAfterFixedUpdate() override;
    void OnAnimate() override { stale_ = true; }
    void OnAfterLateUpdate() override { stale_ = true; }
    void OnDraw() override { stale_ = true; }
    void OnFrameEnd() override { stale_ = true; }
    void MarkStale() { stale_ = true; }
    void SyncIfStale() {
        if (stale_) Sync();
    }
    // One step of `dt` seconds: sync, simulate, write poses back, triggers.
    void Step(float dt);
    // Brings the query world to the transforms' current poses.
    void Sync();

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    void Register(Joint* j);
    void Unregister(Joint* j);

    PhysicsWorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
    bool stale_ = true;
};

}  // namespace engine
