#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshData.h"

class dtCrowd;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
struct ObstacleState;

// The navigation mesh, its crowd of agents and the obstacles: carving ones cut
// the mesh, the others (and carving ones not yet cut) are avoided by agents. Agents
// and obstacles advance once per frame in the animation phase hook, that is
// after Update and the step routines and before animators apply motion.
class NavigationService : public Service {
public:
    NavigationService();
    ~NavigationService() override;

    static NavigationService& Get();
    static NavigationService* Existing();

    NavMeshData& mesh() { return mesh_; }
    bool Bake(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources);
    void Clear();

    void OnAnimate() override;
    // One navigation frame: obstacles carve, then agents move by `dt` seconds.
    void Tick(float dt);

    void Register(NavMeshAgent* a);
    void Unregister(NavMeshAgent* a);
    void Register(NavMeshObstacle* o);
    void Unregister(NavMeshObstacle* o);

    // The crowd over the current mesh (null without a mesh).
    dtCrowd* crowd();
    // Puts the agent in the crowd at its transform when it can stand on the mesh.
    bool EnsureInCrowd(NavMeshAgent& a);
    void RemoveFromCrowd(NavMeshAgent& a);

private:
    void UpdateObstacles(float dt);
    std::vector<NavMeshCarve> ActiveCarves() const;
    void MoveAgents(float dt);
    void PlaceStandIns();
    void RemoveStandIns();

    NavMeshData mesh_;
    dtCrowd* crowd_ = nullptr;
    const void* crowdNav_ = nullptr;
    std::vector<NavMeshAgent*> agents_;
    std::vector<std::pair<NavMeshObstacle*, std::unique_ptr<ObstacleState>>> obstacles_;
    std::vector<Bounds> dirty_;
};

}  // namespace engine
