#include "engine/physics/Cloth.h"

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"

namespace engine {

void Cloth::ClearTransformMotion() {
    motion_ = Vector3::zero;
    lastPosition_ = transform().position();
}

// Movement while switched off is not swung through on return.
void Cloth::OnEnable() { lastPosition_ = transform().position(); }

void Cloth::LateUpdate() {
    const Vector3 position = transform().position();
    motion_ = (motion_ - (position - lastPosition_)) * (1.0f - Mathf::Clamp01(damping));
    lastPosition_ = position;
}

}  // namespace engine
