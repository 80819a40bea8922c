#pragma once

#include <string>
#include <utility>

namespace engine {

// Surface properties of a collider. Footstep surfaces are authored as the
// material's dynamic friction, so it is kept exactly as set.
class PhysicMaterial {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) : name(std::move(materialName)) {}

    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace engine
