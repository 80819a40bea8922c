/*
 * Plain value record, filled by either of two constructors and without behaviour of its own.
 */
#pragma once
// Where a fired bullet struck, and what.
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"

struct BulletHit {
  engine::Vector3 hitPosition;
  engine::Vector3 hitNormal;
  engine::Ref<engine::Collider> hitCollider;

  // No normal is given here, so hitNormal keeps what Vector3's default construction yields.
  BulletHit(const engine::Vector3& position, engine::Collider* collider) : hitPosition(position), hitCollider(collider) {}
  BulletHit(const engine::Vector3& position, engine::Collider* collider, const engine::Vector3& normal)
      : hitPosition(position), hitNormal(normal), hitCollider(collider) {}
};
