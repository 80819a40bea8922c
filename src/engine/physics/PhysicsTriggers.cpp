#include <algorithm>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The other colliders whose shapes really overlap a trigger (not just its
// bounding box). As usual, a pair needs a rigid body on at least one side,
// and colliders of one body never trigger each other.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
    const PhysicsWorldImpl& world;
    const ColliderProxy& trigger;
    std::vector<ColliderProxy*> found;

    TriggerContacts(const PhysicsWorldImpl& w, const ColliderProxy& t) : world(w), trigger(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* p = static_cast<ColliderProxy*>(o->getUserPointer());
        if (!p || p == &trigger || !p->active) return false;
        if (!trigger.body && !p->body) return false;
        if (trigger.body && trigger.body == p->body) return false;
        return world.layers.Collide(trigger.layer, p->layer);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() >= 0.0f) return 0;
        auto* pa = static_cast<ColliderProxy*>(a->getCollisionObject()->getUserPointer());
        auto* pb = static_cast<ColliderProxy*>(b->getCollisionObject()->getUserPointer());
        ColliderProxy* other = pa == &trigger ? pb : pa;
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

// Triggers in the query world that did not change since the last pass,
// whose boxes touch a box.
struct StillTriggers : btBroadphaseAabbCallback {
    const btCollisionObject& self;
    std::vector<ColliderProxy*> found;
    explicit StillTriggers(const btCollisionObject& o) : self(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* p = static_cast<ColliderProxy*>(o->getUserPointer());
        if (o != &self && p && p->active && p->trigger && p->inQuery && !p->changedForTriggers) found.push_back(p);
        return true;
    }
};

enum class Event { Enter, Stay, Exit };

// Components that hear about a collider's triggers: its object's and, when the
// body sits on another object, the body's object's. Into a buffer kept from
// one event to the next.
void Listeners(Collider& c, std::vector<Ref<Component>>& out) {
    out.clear();
    for (const auto& comp : c.gameObject().components()) out.emplace_back(comp.get());
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        for (const auto& comp : rb->gameObject().components()) out.emplace_back(comp.get());
}

void Send(Event e, Collider& to, Collider& other, std::vector<Ref<Component>>& listeners) {
    Listeners(to, listeners);
    Ref<Collider> otherRef(&other);
    for (auto& l : listeners) {
        Component* c = l.get();
        Collider* o = otherRef.get();
        if (!c || !o) continue;
        switch (e) {
            case Event::Enter: c->OnTriggerEnter(o); break;
            case Event::Stay: c->OnTriggerStay(o); break;
            case Event::Exit: c->OnTriggerExit(o); break;
        }
    }
}

}  // namespace

void PhysicsWorldImpl::DetectTriggers() {
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    auto testTrigger = [&](ColliderProxy& t) {
        TriggerContacts cb(*this, t);
        queryWorld->contactTest(&t.queryObject, cb);
        for (ColliderProxy* o : cb.found) now.emplace(std::min(t.id, o->id), std::max(t.id, o->id));
    };
    std::vector<ColliderProxy*> changed;
    for (std::uint64_t id : changedForTriggers)
        if (ColliderProxy* p = FindCollider(id)) changed.push_back(p);
    changedForTriggers.clear();
    if (allChangedForTriggers) {
        for (auto& [c, pp] : colliders) {
            pp->changedForTriggers = false;
            if (pp->active && pp->trigger && pp->inQuery) testTrigger(*pp);
        }
    } else if (!changed.empty() || !triggerPairs.empty()) {
        // Pairs of colliders that stood still stay as they were.
        for (const auto& pr : triggerPairs) {
            const ColliderProxy* a = FindCollider(pr.first);
            const ColliderProxy* b = FindCollider(pr.second);
            if (a && b && !a->changedForTriggers && !b->changedForTriggers) now.insert(pr);
        }
        for (ColliderProxy* x : changed) {
            if (!x->active || !x->inQuery) continue;
            if (x->trigger) testTrigger(*x);
            // The triggers that stood still round it, with it as the other side.
            btVector3 mn, mx;
            x->queryObject.getCollisionShape()->getAabb(x->queryObject.getWorldTransform(), mn, mx);
            StillTriggers near(x->queryObject);
            queryBroadphase.aabbTest(mn, mx, near);
            for (ColliderProxy* t : near.found) {
                TriggerContacts cb(*this, *t);
                if (!cb.needsCollision(x->queryObject.getBroadphaseHandle())) continue;
                queryWorld->contactPairTest(&t->queryObject, &x->queryObject, cb);
                if (!cb.found.empty()) now.emplace(std::min(t->id, x->id), std::max(t->id, x->id));
            }
        }
    }
    allChangedForTriggers = false;
    for (ColliderProxy* p : changed) p->changedForTriggers = false;

    struct Pending {
        Event event;
        std::uint64_t a, b;
    };
    std::vector<Pending> events;
    for (const auto& pr : now)
        events.push_back({triggerPairs.count(pr) ? Event::Stay : Event::Enter, pr.first, pr.second});
    for (const auto& pr : triggerPairs) {
        if (now.count(pr)) continue;
        // A collider that was destroyed or switched off leaves without an exit.
        ColliderProxy* a = FindCollider(pr.first);
        ColliderProxy* b = FindCollider(pr.second);
        if (a && b && a->active && b->active) events.push_back({Event::Exit, pr.first, pr.second});
    }
    // Exits first, then enters, then stays: a collider that leaves one trigger
    // and enters another hears it in that order.
    std::stable_sort(events.begin(), events.end(), [](const Pending& x, const Pending& y) {
        auto rank = [](Event e) { return e == Event::Exit ? 0 : (e == Event::Enter ? 1 : 2); };
        return rank(x.event) < rank(y.event);
    });
    triggerPairs = std::move(now);

    std::vector<Ref<Component>> listeners;
    for (const Pending& e : events) {
        ColliderProxy* a = FindCollider(e.a);
        ColliderProxy* b = FindCollider(e.b);
        if (!a || !b) continue;
        Collider* ca = a->collider;
        Collider* cb = b->collider;
        Ref<Collider> ra(ca), rb(cb);
        Send(e.event, *ca, *cb, listeners);
        if (ra.get() && rb.get()) Send(e.event, *cb, *ca, listeners);
    }
}

}  // namespace engine
