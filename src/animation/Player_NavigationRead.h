#pragma once
// Small readings the pointer's files share: the object component of a
// transform, whether a property holds or a fact is known, and whether a
// transform is a given object.
#include <memory>

#include "core/save/ActorKnowledge.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorProperty.h"
#include "world/Obj_Properties_Class.h"

namespace PlayerNavigationRead {

inline Obj_Properties_Class* ObjectOf(const engine::Transform* object) {
  return object ? object->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
}
inline bool Holds(const std::shared_ptr<ActorProperty>& property) { return property && property->state; }
inline bool Known(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }
inline bool Is(const engine::Transform* object, const engine::Ref<Obj_Properties_Class>& reference) {
  return object && reference && object == &reference->transform();
}

}  // namespace PlayerNavigationRead
