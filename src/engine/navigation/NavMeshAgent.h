#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/objects/Component.h"

namespace engine {

struct AgentState;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

// An agent that walks the navigation mesh in a crowd. The navigation service
// moves agents once per frame, after Update and before the animation step, so
// that OnAnimatorMove reads this frame's `nextPosition`.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int avoidancePriority = 50;  // 0 most important .. 99 least
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = NavMeshAreas::AllAreas;

    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }

    bool SetDestination(const Vector3& target);
    Vector3 destination() const;
    bool SetPath(const NavMeshPath& path);
    NavMeshPath path() const;
    void ResetPath();
    bool Warp(const Vector3& position);

    bool isOnNavMesh() const;
    bool hasPath() const;
    bool pathPending() const;
    bool isPathStale() const;
    NavMeshPathStatus pathStatus() const;
    float remainingDistance() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 desiredVelocity() const;
    Vector3 nextPosition() const;
    void SetNextPosition(const Vector3& p);
    Vector3 steeringTarget() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    AgentState& state() { return *state_; }

private:
    bool isStopped_ = false;
    std::unique_ptr<AgentState> state_;
};

}  // namespace engine
