#include "engine/navigation/NavigationService.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/AgentState.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

NavigationService* g_service = nullptr;

constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 0.6f;

Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool SameCarve(const NavMeshCarve& a, const NavMeshCarve& b) {
    return a.box == b.box && a.center == b.center && a.halfExtents == b.halfExtents && a.yaw == b.yaw &&
           a.radius == b.radius && a.bottom == b.bottom && a.height == b.height;
}

// Turns an obstacle's local settings into a world-space cut. Absolute values keep mirrored scales
// and negative sizes from giving negative extents. A box keeps only its yaw, so pitch and roll do
// not tilt the cut. The round shape takes the wider horizontal scale: radius 0.5 under scale (2,
// 1, 3) becomes 1.5, and height 2 centred at y = 1 gives bottom 0.
NavMeshCarve CarveOf(const NavMeshObstacle& o) {
    const Transform& t = o.transform();
    const Vector3 scale = Abs(t.lossyScale());
    NavMeshCarve c;
    c.center = t.TransformPoint(o.center);
    if (o.shape == NavMeshObstacle::Shape::Box) {
        c.box = true;
        c.halfExtents = Vector3::Scale(Abs(o.size), scale) * 0.5f;
        c.yaw = t.eulerAngles().y;
    } else {
        c.box = false;
        c.radius = std::fabs(o.radius) * std::max(scale.x, scale.z);
        c.height = std::fabs(o.height) * scale.y;
        c.bottom = c.center.y - c.height * 0.5f;
    }
    return c;
}

// Slot 0 serves as the template, so parameters not set here keep Detour's defaults. Slots 0 to 3
// sample ever more densely; MoveAgents picks one of them from the agent's obstacleAvoidanceType.
void ConfigureAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    const unsigned char divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = divs[i];
        p.adaptiveRings = rings[i];
        p.adaptiveDepth = depth[i];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

}  // namespace

struct ObstacleState {
    int crowdIndex = -1;  // stand-in agent while it only blocks by avoidance
    Vector3 anchor;
    bool hasAnchor = false;
    float still = 0.0f;
    bool carved = false;
    NavMeshCarve applied;

    // The obstacle's position and shape as last read: they hold while its
    // transform stands and its settings are the same, so an obstacle that
    // nothing moves costs no trigonometry a frame.
    struct Read {
        bool valid = false;
        std::uint64_t at = 0;
        NavMeshObstacle::Shape shape = NavMeshObstacle::Shape::Box;
        Vector3 center, size;
        float radius = 0.0f, height = 0.0f;
        Vector3 position;
        NavMeshCarve carve;
    } read;

    const Vector3& Position(const NavMeshObstacle& o) { return Refresh(o).position; }
    const NavMeshCarve& Carve(const NavMeshObstacle& o) { return Refresh(o).carve; }

 private:
    static bool Exactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    // Recomputes the cached shape only if the transform changed after the stored change count or a
    // setting differs. With `at` = 40, a transform last changed at 38 reuses the cache and one
    // changed at 41 does not. The returned reference points into the cache, so the next refresh
    // can overwrite what a caller still holds.
    const Read& Refresh(const NavMeshObstacle& o) {
        const Transform& t = o.transform();
        if (read.valid && t.WorldChangedAt() <= read.at && read.shape == o.shape && Exactly(read.center, o.center) &&
            Exactly(read.size, o.size) && read.radius == o.radius && read.height == o.height)
            return read;
        read.valid = true;
        read.at = Transform::changeCount();
        read.shape = o.shape;
        read.center = o.center;
        read.size = o.size;
        read.radius = o.radius;
        read.height = o.height;
        read.position = t.position();
        read.carve = CarveOf(o);
        return read;
    }
};

NavigationService::NavigationService() { g_service = this; }

NavigationService::~NavigationService() {
    // Agents and obstacles may outlive the crowd, so their indices are cleared before it is freed.
    for (NavMeshAgent* a : agents_) a->state().crowdIndex = -1;
    for (auto& [o, st] : obstacles_) st->crowdIndex = -1;
    if (crowd_) dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    // If a newer service has taken over the global pointer, it is left alone.
    if (g_service == this) g_service = nullptr;
}

NavigationService& NavigationService::Get() { return Runtime::Current().GetService<NavigationService>(); }
// Returns null when no service exists, whereas Get goes through the current Runtime.
NavigationService* NavigationService::Existing() { return g_service; }

bool NavigationService::Bake(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources) {
    for (NavMeshAgent* a : agents_) RemoveFromCrowd(*a);
    RemoveStandIns();
    const bool ok = mesh_.Build(settings, sources, ActiveCarves());
    // Build has just received all active carves, so regions still queued need no rebuild of their
    // own.
    dirty_.clear();
    return ok;
}

void NavigationService::Clear() {
    for (NavMeshAgent* a : agents_) RemoveFromCrowd(*a);
    RemoveStandIns();
    mesh_.Clear();
    dirty_.clear();
}

// Creates the crowd on first use and replaces it when the mesh has a new nav pointer. Indices into
// the old crowd are reset first, since they would otherwise name slots of the new one.
dtCrowd* NavigationService::crowd() {
    if (!mesh_.nav()) return nullptr;
    if (crowdNav_ != mesh_.nav()) {
        for (NavMeshAgent* a : agents_) a->state().crowdIndex = -1;
        for (auto& [o, st] : obstacles_) st->crowdIndex = -1;
        if (crowd_) dtFreeCrowd(crowd_);
        crowd_ = dtAllocCrowd();
        if (!crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.nav())) {
            Debug::LogError("NavigationService: could not create the agent crowd");
            dtFreeCrowd(crowd_);
            crowd_ = nullptr;
            // With crowdNav_ null the next call sees a mismatch and tries again.
            crowdNav_ = nullptr;
            return nullptr;
        }
        ConfigureAvoidance(*crowd_);
        crowdNav_ = mesh_.nav();
    }
    return crowd_;
}

void NavigationService::Register(NavMeshAgent* a) {
    if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
}

void NavigationService::Unregister(NavMeshAgent* a) {
    RemoveFromCrowd(*a);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), a), agents_.end());
}

void NavigationService::Register(NavMeshObstacle* o) {
    for (auto& [ob, st] : obstacles_)
        if (ob == o) return;
    obstacles_.emplace_back(o, std::make_unique<ObstacleState>());
}

void NavigationService::Unregister(NavMeshObstacle* o) {
    for (auto it = obstacles_.begin(); it != obstacles_.end(); ++it)
        if (it->first == o) {
            // The hole's bounds are queued before the state is erased; the next UpdateObstacles
            // rebuilds that region without this carve.
            if (it->second->carved) dirty_.push_back(it->second->applied.bounds());
            if (it->second->crowdIndex >= 0 && crowd_ && crowdNav_ == mesh_.nav()) crowd_->removeAgent(it->second->crowdIndex);
            obstacles_.erase(it);
            return;
        }
}

std::vector<NavMeshCarve> NavigationService::ActiveCarves() const {
    std::vector<NavMeshCarve> out;
    for (const auto& [o, st] : obstacles_)
        if (st->carved) out.push_back(st->applied);
    return out;
}

void NavigationService::RemoveStandIns() {
    for (auto& [o, st] : obstacles_) {
        if (st->crowdIndex >= 0 && crowd_ && crowdNav_ == mesh_.nav()) crowd_->removeAgent(st->crowdIndex);
        st->crowdIndex = -1;
    }
}

// An obstacle that does not (yet) carve is avoided like a standing agent:
// a stand-in in the crowd, put back at the obstacle before every step.
void NavigationService::PlaceStandIns() {
    // Uses crowd_ directly, so the caller must have obtained a valid crowd through crowd() first,
    // as MoveAgents does.
    dtCrowd* c = crowd_;
    static const dtQueryFilter filter = [] {
        dtQueryFilter all;
        MakeFilter(NavMeshAreas::AllAreas, all);
        return all;
    }();
    for (auto& [o, st] : obstacles_) {
        const bool want = o->isActiveAndEnabled() && !st->carved;
        if (!want) {
            if (st->crowdIndex >= 0) c->removeAgent(st->crowdIndex);
            st->crowdIndex = -1;
            continue;
        }
        const NavMeshCarve shape = st->Carve(*o);
        // A crowd agent is a circle, so a box gets the one around its corners: half extents 3 and
        // 4 give radius 5.
        const float radius =
            shape.box ? std::sqrt(shape.halfExtents.x * shape.halfExtents.x + shape.halfExtents.z * shape.halfExtents.z)
                      : shape.radius;
        const Vector3 base = shape.box ? Vector3(shape.center.x, shape.center.y - shape.halfExtents.y, shape.center.z)
                                       : Vector3(shape.center.x, shape.bottom, shape.center.z);
        const float pos[3] = {base.x, base.y, base.z};
        if (st->crowdIndex < 0) {
            dtCrowdAgentParams p{};
            p.radius = std::max(radius, 0.01f);
            p.height = 2.0f;
            p.maxAcceleration = 0.0f;
            p.maxSpeed = 0.0f;
            p.collisionQueryRange = p.radius * 4.0f;
            p.pathOptimizationRange = 0.0f;
            p.updateFlags = 0;
            st->crowdIndex = c->addAgent(pos, &p);
            if (st->crowdIndex >= 0 && c->getAgent(st->crowdIndex)->state != DT_CROWDAGENT_STATE_WALKING) {
                c->removeAgent(st->crowdIndex);
                st->crowdIndex = -1;
            }
            continue;
        }
        dtCrowdAgent* ag = c->getEditableAgent(st->crowdIndex);
        ag->params.radius = std::max(radius, 0.01f);
        ag->corridor.movePosition(pos, mesh_.query(), &filter);
        const float* at = ag->corridor.getPos();
        ag->npos[0] = at[0];
        ag->npos[1] = at[1];
        ag->npos[2] = at[2];
        ag->vel[0] = ag->vel[1] = ag->vel[2] = 0.0f;
        ag->dvel[0] = ag->dvel[1] = ag->dvel[2] = 0.0f;
    }
}

void NavigationService::RemoveFromCrowd(NavMeshAgent& a) {
    AgentState& s = a.state();
    // An index from a crowd over another mesh is only forgotten, not removed. A repeated call does
    // nothing, as the index is then -1.
    if (s.crowdIndex >= 0 && crowd_ && crowdNav_ == mesh_.nav()) crowd_->removeAgent(s.crowdIndex);
    s.crowdIndex = -1;
}

bool NavigationService::EnsureInCrowd(NavMeshAgent& a) {
    AgentState& s = a.state();
    // crowd() has to run before the index is tested, because it resets the indices when the mesh
    // was replaced.
    dtCrowd* c = crowd();
    if (!c) return false;
    if (s.crowdIndex >= 0) return true;
    if (!a.isActiveAndEnabled()) return false;
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.001f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const Vector3 pos = a.transform().position();
    const float at[3] = {pos.x, pos.y, pos.z};
    const int idx = c->addAgent(at, &p);
    if (idx < 0) {
        Debug::LogWarning("NavMeshAgent: the crowd is full");
        return false;
    }
    // No polygon was found near the transform. The agent stays out, and MoveAgents tries again
    // each frame while it is enabled.
    if (c->getAgent(idx)->state != DT_CROWDAGENT_STATE_WALKING) {
        c->removeAgent(idx);
        return false;
    }
    s.crowdIndex = idx;
    // The last written position belongs to an earlier stay in the crowd; comparing against it
    // would look like a teleport.
    s.hasWritten = false;
    // The new slot has no target, so a remembered destination is requested again.
    if (s.hasDestination) {
        const bool keep = s.hasDestination;
        const Vector3 d = s.destination;
        s.hasDestination = false;
        if (keep) a.SetDestination(d);
    }
    return true;
}

void NavigationService::OnAnimate() { Tick(Time::deltaTime()); }

void NavigationService::Tick(float dt) {
    UpdateObstacles(dt);
    MoveAgents(dt);
}

void NavigationService::UpdateObstacles(float dt) {
    for (auto& [o, stPtr] : obstacles_) {
        ObstacleState& st = *stPtr;
        const bool want = o->isActiveAndEnabled() && o->carving;
        const Vector3 pos = st.Position(*o);
        bool moved = false;
        // The anchor stays put during small moves, so slow drift adds up: with a threshold of 0.1
        // and steps of 0.06, the second step counts as a move and restarts the timer.
        if (!st.hasAnchor || Vector3::Distance(pos, st.anchor) > o->carvingMoveThreshold) {
            moved = st.hasAnchor;
            st.anchor = pos;
            st.hasAnchor = true;
            st.still = 0.0f;
        } else {
            st.still += dt;
        }
        bool carve = false;
        // Starting from the applied cut means that drift below the threshold leaves the shape
        // unchanged and causes no rebuild.
        NavMeshCarve shape = st.applied;
        if (want) {
            if (o->carveOnlyStationary) {
                carve = st.still >= o->carvingTimeToStationary;
                if (carve && (!st.carved || moved)) shape = st.Carve(*o);
            } else {
                carve = true;
                if (!st.carved || moved) shape = st.Carve(*o);
            }
            // Resized or reshaped in place.
            if (carve && st.carved && !moved) {
                const NavMeshCarve& now = st.Carve(*o);
                if (Vector3::Distance(now.center, st.applied.center) <= o->carvingMoveThreshold &&
                    !(now.halfExtents == st.applied.halfExtents && now.radius == st.applied.radius &&
                      now.height == st.applied.height && now.box == st.applied.box))
                    shape = now;
            }
        }
        if (carve == st.carved && (!carve || SameCarve(shape, st.applied))) continue;
        // Both places are queued: the old one to close the hole, the new one to cut it.
        if (st.carved) dirty_.push_back(st.applied.bounds());
        if (carve) dirty_.push_back(shape.bounds());
        st.carved = carve;
        st.applied = shape;
    }
    // Without a mesh there is nothing to rebuild, but `carved` and `applied` stay set, so the next
    // Bake includes these cuts.
    if (dirty_.empty() || mesh_.empty()) {
        dirty_.clear();
        return;
    }
    const std::vector<NavMeshCarve> carves = ActiveCarves();
    for (const Bounds& b : dirty_) mesh_.RebuildRegion(b, carves);
    dirty_.clear();
}

void NavigationService::MoveAgents(float dt) {
    dtCrowd* c = crowd();
    if (!c) return;
    dtNavMeshQuery* q = mesh_.query();
    PlaceStandIns();
    // Settings, teleports and priorities before the crowd steps.
    int moving = 0;
    for (NavMeshAgent* a : agents_) {
        if (!a->isActiveAndEnabled()) {
            RemoveFromCrowd(*a);
            continue;
        }
        if (!EnsureInCrowd(*a)) continue;
        ++moving;
        AgentState& s = a->state();
        dtCrowdAgent* ag = c->getEditableAgent(s.crowdIndex);
        // A transform that is no longer where the last frame left it was moved by other code; the
        // crowd agent follows it instead of pulling it back.
        if (a->updatePosition && s.hasWritten) {
            const Vector3 now = a->transform().position();
            if (Vector3::Distance(now, s.lastWritten) > 1e-4f) a->SetNextPosition(now);
        }
        dtCrowdAgentParams p = ag->params;
        p.radius = std::max(a->radius, 0.001f);
        p.height = std::max(a->height, 0.01f);
        p.maxAcceleration = a->acceleration;
        // An arrived or stopped agent stays in the crowd with speed 0, so others still see it.
        p.maxSpeed = a->isStopped() || s.arrived ? 0.0f : a->speed;
        // The crowd slows every agent down within two radii of its path's end
        // by the share of that distance left; without auto-braking the agent
        // keeps its speed to the end instead, never stepping past it.
        if (!a->autoBraking && p.maxSpeed > 0.0f && dt > 0.0f && ag->ncorners > 0 &&
            (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
            const float slowDown = p.radius * 2.0f;
            const float toEnd = dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]);
            // Cancels the crowd's own slowdown. With radius 0.5, speed 3.5, dt 0.02 and 0.25 to
            // go, the limit becomes 3.5 * 1 / 0.25 = 14, which the crowd scales by 0.25 back to
            // 3.5. The toEnd / dt cap takes over when a full step would overshoot.
            if (toEnd > 1e-4f && toEnd < slowDown) p.maxSpeed = std::min(a->speed, toEnd / dt) * slowDown / toEnd;
        }
        p.collisionQueryRange = std::max(p.radius * 12.0f, 2.0f);
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 0.0f;
        // Avoidance yields only to agents at least as important (lower or equal priority number).
        bool yields = false;
        if (a->obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) {
            const Vector3 me = V(ag->npos);
            for (auto& [o, st] : obstacles_) {
                if (st->crowdIndex < 0) continue;
                const Vector3 them = V(c->getAgent(st->crowdIndex)->npos);
                yields = yields || Vector3::Distance(me, them) <= p.collisionQueryRange;
            }
            for (NavMeshAgent* other : agents_) {
                if (yields) break;
                if (other == a || other->state().crowdIndex < 0) continue;
                // An agent of priority 50 yields to one of 20, but not the reverse; with equal
                // numbers both yield.
                if (other->avoidancePriority > a->avoidancePriority) continue;
                const Vector3 them = V(c->getAgent(other->state().crowdIndex)->npos);
                if (Vector3::Distance(me, them) <= p.collisionQueryRange) {
                    yields = true;
                    break;
                }
            }
        }
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        (yields ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
        // Type value 1 maps to slot 0 and 4 to slot 3, the slots filled by ConfigureAvoidance.
        p.obstacleAvoidanceType = static_cast<unsigned char>(
            std::clamp(static_cast<int>(a->obstacleAvoidanceType) - 1, 0, DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS - 1));
        c->updateAgentParameters(s.crowdIndex, &p);
    }
    // Obstacles' stand-ins alone have nobody to avoid them: no step.
    if (moving == 0) return;

    c->update(dt, nullptr);

    for (NavMeshAgent* a : agents_) {
        AgentState& s = a->state();
        if (s.crowdIndex < 0) continue;
        const dtCrowdAgent* ag = c->getAgent(s.crowdIndex);
        // Arrival is judged only once the crowd has a valid path to the target.
        if (s.hasDestination && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            const float rem = a->remainingDistance();
            const float stop = std::max(a->stoppingDistance, 0.001f);
            // The 0.05 margin stops flicker: with a stopping distance of 0.5 the agent arrives at
            // 0.5 and sets off again only beyond 0.55. A partial path does not count as arrival,
            // since its end is not the destination.
            if (!s.arrived && rem <= stop && !ag->partial) s.arrived = true;
            else if (s.arrived && rem > stop + 0.05f) s.arrived = false;
        }
        Transform& t = a->transform();
        if (a->updatePosition) {
            t.SetPosition(V(ag->npos));
            // Read back from the transform rather than taken from npos, so rounding through a
            // parent does not pass for a teleport next frame.
            s.lastWritten = t.position();
            s.hasWritten = true;
        }
        const Vector3 vel = V(ag->vel);
        const Vector3 flat(vel.x, 0.0f, vel.z);
        // Below about 0.01 units per second the direction is mostly noise, so the rotation is
        // kept.
        if (a->updateRotation && flat.sqrMagnitude() > 1e-4f) {
            const Quaternion want = Quaternion::LookRotation(flat.normalized(), Vector3::up);
            t.SetRotation(Quaternion::RotateTowards(t.rotation(), want, a->angularSpeed * dt));
        }
    }
    (void)q;
}

}  // namespace engine
