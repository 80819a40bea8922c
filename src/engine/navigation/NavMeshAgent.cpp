/*
 * Connects an agent component to its counterpart in a Detour crowd. The component keeps an index
 * and its destination flags in AgentState, and CrowdAgent turns that index into the live crowd
 * entry for nearly every call. Targets go in through SetDestination or SetPath, the crowd plans
 * and steers, and the getters read the outcome straight from the crowd entry. An agent can be
 * enabled yet absent from the crowd, so the getters have fallback values for that case.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/navigation/AgentState.h"
#include "engine/navigation/NavigationService.h"
#include "engine/objects/Transform.h"

namespace engine {

namespace {

// Upper bound for corners per query; callers of Corners must supply three floats for each.
constexpr int kMaxCorners = 256;

Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

// The agent in the crowd, or null while it is off the mesh.
dtCrowdAgent* CrowdAgent(const NavMeshAgent& a, dtCrowd** crowdOut = nullptr) {
    // Existing() may give null, for example during teardown, so lookups go through it and report a
    // missing service as an agent off the mesh.
    NavigationService* s = NavigationService::Existing();
    if (!s) return nullptr;
    const int idx = const_cast<NavMeshAgent&>(a).state().crowdIndex;
    if (idx < 0) return nullptr;
    dtCrowd* c = s->crowd();
    if (!c) return nullptr;
    // Written only once a crowd is found, which is why callers start with a null pointer.
    if (crowdOut) *crowdOut = c;
    return c->getEditableAgent(idx);
}

// True while a requested target has no finished route yet.
bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Corners from the agent along its corridor to the target.
int Corners(const dtCrowdAgent& ag, float* corners) {
    NavigationService* s = NavigationService::Existing();
    if (!s || !s->mesh().query()) return 0;
    const dtPathCorridor& cor = ag.corridor;
    if (cor.getPathCount() == 0) return 0;
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int n = 0;
    // Pulls the polygon corridor tight into a list of turning points. The first point is the
    // agent's own position and the last is the target, or the furthest point reached if the buffer
    // fills up.
    s->mesh().query()->findStraightPath(ag.npos, cor.getTarget(), cor.getPath(), cor.getPathCount(), corners, flags,
                                        refs, &n, kMaxCorners, 0);
    return n;
}

}  // namespace

// Created with the component, so the methods use state_ without a null check.
NavMeshAgent::NavMeshAgent() : state_(std::make_unique<AgentState>()) {}

NavMeshAgent::~NavMeshAgent() {
    // OnDestroy unregisters too, so Unregister has to accept an agent that was already removed.
    if (NavigationService* s = NavigationService::Existing()) s->Unregister(this);
}

void NavMeshAgent::OnEnable() {
    NavigationService& s = NavigationService::Get();
    s.Register(this);
    // The result is ignored: an agent that finds no mesh here stays registered, and SetDestination
    // tries again.
    s.EnsureInCrowd(*this);
}

void NavMeshAgent::OnDisable() {
    // Leaves the crowd but stays registered, unlike OnDestroy.
    if (NavigationService* s = NavigationService::Existing()) s->RemoveFromCrowd(*this);
}

void NavMeshAgent::OnDestroy() {
    if (NavigationService* s = NavigationService::Existing()) s->Unregister(this);
}

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // Walking excludes both an invalid position and the crossing of an off-mesh connection.
    return ag && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavigationService& s = NavigationService::Get();
    // The agent may have been enabled before there was a mesh to stand on.
    if (state_->crowdIndex < 0) s.EnsureInCrowd(*this);
    dtCrowd* c = nullptr;
    dtCrowdAgent* ag = CrowdAgent(*this, &c);
    if (!ag || !isOnNavMesh()) {
        Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const Vector3 e = s.mesh().queryExtents();
    const float ext[3] = {e.x, e.y, e.z};
    const float pos[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Snaps the target to the closest allowed polygon within the query extents; ref stays 0 if
    // there is none.
    s.mesh().query()->findNearestPoly(pos, ext, &filter, &ref, nearest);
    if (!ref) return false;
    // The record below changes only after the crowd accepts the request, so a refused target
    // leaves the previous destination in place.
    if (!c->requestMoveTarget(state_->crowdIndex, ref, nearest)) return false;
    state_->destination = V(nearest);
    state_->hasDestination = true;
    state_->arrived = false;
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return state_->hasDestination ? state_->destination : transform().position();
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.corners.empty() || path.status == NavMeshPathStatus::PathInvalid) return false;
    dtCrowd* c = nullptr;
    dtCrowdAgent* ag = CrowdAgent(*this, &c);
    if (!ag || !isOnNavMesh()) return false;
    const Vector3 end = path.corners.back();
    const float endPos[3] = {end.x, end.y, end.z};
    // A ready-made polygon list can be installed directly only if it begins at the polygon where
    // the agent's corridor begins. Otherwise the route would not connect to the agent, and the
    // else branch has the crowd plan to the same end.
    if (!path.polys_.empty() && path.polys_.front() == ag->corridor.getFirstPoly()) {
        const int n = static_cast<int>(path.polys_.size());
        ag->corridor.setCorridor(endPos, path.polys_.data(), n);
        ag->targetRef = path.polys_.back();
        dtVcopy(ag->targetPos, endPos);
        // Marks the target as already solved so that the crowd follows this corridor without
        // queuing a path search. The replan fields are cleared for the same reason.
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        ag->targetReplan = false;
        ag->targetReplanTime = 0.0f;
        ag->partial = path.status == NavMeshPathStatus::PathPartial;
        // Discards the cached nearby walls so that they are gathered again for the new corridor.
        ag->boundary.reset();
    } else {
        const dtPolyRef last = path.polys_.empty() ? 0 : path.polys_.back();
        // A path with corners but no polygons offers just its end point; SetDestination finds the
        // polygon and updates state_ itself.
        if (!last) return SetDestination(end);
        if (!c->requestMoveTarget(state_->crowdIndex, last, endPos)) return false;
    }
    state_->destination = end;
    state_->hasDestination = true;
    state_->arrived = false;
    return true;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // A route still being planned, or one that failed, gives a default-constructed path.
    if (!ag || !state_->hasDestination || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return p;
    float corners[kMaxCorners * 3];
    const int n = Corners(*ag, corners);
    for (int i = 0; i < n; ++i) p.corners.push_back(V(&corners[i * 3]));
    // Copies the polygons along with the corners, which lets SetPath install the result again
    // while the agent is still on the first polygon.
    p.polys_.assign(ag->corridor.getPath(), ag->corridor.getPath() + ag->corridor.getPathCount());
    p.status = ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return p;
}

void NavMeshAgent::ResetPath() {
    dtCrowd* c = nullptr;
    if (CrowdAgent(*this, &c)) c->resetMoveTarget(state_->crowdIndex);
    // Cleared even when the agent is not in the crowd, so destination() falls back to the
    // transform position.
    state_->hasDestination = false;
    state_->arrived = false;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavigationService& s = NavigationService::Get();
    // Leaving and re-entering the crowd places the agent anew instead of steering it across the
    // gap. If re-entry fails, the transform keeps the requested position and the old destination
    // is gone.
    s.RemoveFromCrowd(*this);
    state_->hasDestination = false;
    state_->arrived = false;
    transform().SetPosition(position);
    if (!s.EnsureInCrowd(*this)) return false;
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // The crowd may have moved the point onto the mesh, so the transform takes over its position.
    transform().SetPosition(V(ag->npos));
    // Read back from the transform rather than copied from npos, so the record equals what
    // position() reports.
    state_->lastWritten = transform().position();
    state_->hasWritten = true;
    return true;
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag && state_->hasDestination && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
           ag->corridor.getPathCount() > 0;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag && state_->hasDestination && Pending(*ag);
}

bool NavMeshAgent::isPathStale() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // Reflects the crowd's own request for a new plan.
    return ag && state_->hasDestination && ag->targetReplan;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // A pending request does not count as invalid; the answer then follows the partial flag.
    if (!ag || !state_->hasDestination || ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::PathInvalid;
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    if (!ag || !state_->hasDestination) return 0.0f;
    // Infinity keeps a test such as remaining distance below some limit from passing before the
    // route is known. Without a destination the result is 0, so callers that wait for arrival
    // should check hasPath as well.
    if (Pending(*ag)) return std::numeric_limits<float>::infinity();
    float corners[kMaxCorners * 3];
    const int n = Corners(*ag, corners);
    float sum = 0.0f;
    Vector3 prev = V(ag->npos);
    for (int i = 0; i < n; ++i) {
        const Vector3 c = V(&corners[i * 3]);
        // Sums the legs: from (0, 0, 0) through (3, 0, 0) to (3, 0, 4) gives 3 + 4 = 7. The first
        // corner equals the agent's position and adds nothing.
        sum += Vector3::Distance(prev, c);
        prev = c;
    }
    return sum;
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? V(ag->vel) : Vector3::zero;
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
    if (dtCrowdAgent* ag = CrowdAgent(*this)) {
        // Sets the current velocity only; later crowd updates accelerate from it toward the
        // velocity they choose.
        ag->vel[0] = v.x;
        ag->vel[1] = v.y;
        ag->vel[2] = v.z;
    }
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // nvel is the velocity after obstacle avoidance, which vel approaches within the acceleration
    // limit.
    return ag ? V(ag->nvel) : Vector3::zero;
}

Vector3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? V(ag->npos) : transform().position();
}

void NavMeshAgent::SetNextPosition(const Vector3& p) {
    dtCrowdAgent* ag = CrowdAgent(*this);
    NavigationService* s = NavigationService::Existing();
    if (!ag || !s || !s->mesh().query()) return;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const float pos[3] = {p.x, p.y, p.z};
    // Slides along the mesh surface toward p and stops at its borders, so the agent can end up
    // short of p. npos is then copied from the corridor because the two must agree.
    ag->corridor.movePosition(pos, s->mesh().query(), &filter);
    dtVcopy(ag->npos, ag->corridor.getPos());
    // With updatePosition off, the crowd position moves and the transform stays where it is.
    if (updatePosition) {
        transform().SetPosition(V(ag->npos));
        state_->lastWritten = transform().position();
        state_->hasWritten = true;
    }
}

Vector3 NavMeshAgent::steeringTarget() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    if (!ag) return transform().position();
    // The first three floats of cornerVerts are the next corner; with no corners the agent's own
    // position is returned.
    if (ag->ncorners > 0) return V(ag->cornerVerts);
    return V(ag->npos);
}

}  // namespace engine
