/*
 * Steps a pool of particles held in parallel arrays that share one index. Dead slots go onto a
 * free list and are handed out again before the arrays grow, so a particle keeps its index for
 * life. Step ages, slows and moves the active particles, and asks a collision world by raycast
 * where they must stop. A plain floor plane is one such world.
 */
#include "engine/particles/FluidSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool FluidFloorPlane::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                              FluidRayHit& hit) const {
  if (direction.y >= 0.f) {
    if (origin.y >= height_) return false;
  }
  const float gap = origin.y - height_;
  if (gap < 0.f) {  // started below the floor: pushed back onto it
    hit.point = {origin.x, height_, origin.z};
    hit.normal = Vector3::up;
    hit.distance = 0.f;
    return true;
  }
  if (direction.y >= 0.f) return false;
  // The direction must have unit length for t to be a distance: from 1 above the floor with
  // direction.y at -0.5, t is 2.
  const float t = gap / -direction.y;
  if (t > maxDistance) return false;
  hit.point = origin + direction * t;
  hit.normal = Vector3::up;
  hit.distance = t;
  return true;
}

int FluidSolverSimulation::AddParticle(const Vector3& position, const Vector3& velocity, float lifetime) {
  int i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    // Read before the arrays grow, so it is the index of the slot about to be added.
    i = capacity();
    positions.emplace_back();
    velocities.emplace_back();
    angularVelocities.emplace_back();
    atmosphericDrag.push_back(0.f);
    lifetimes.push_back(0.f);
    active_.push_back(0);
  }
  const auto u = static_cast<size_t>(i);
  positions[u] = position;
  velocities[u] = velocity;
  angularVelocities[u] = Vector3::zero;
  atmosphericDrag[u] = defaultDrag;
  lifetimes[u] = lifetime;
  active_[u] = 1;
  return i;
}

void FluidSolverSimulation::KillParticle(int index) {
  // Without this check a second kill would put the slot on the free list twice, and two particles
  // would later share it.
  if (!IsActive(index)) return;
  active_[static_cast<size_t>(index)] = 0;
  free_.push_back(index);
}

int FluidSolverSimulation::activeCount() const {
  return static_cast<int>(std::count(active_.begin(), active_.end(), uint8_t{1}));
}

void FluidSolverSimulation::Clear() {
  positions.clear();
  velocities.clear();
  angularVelocities.clear();
  atmosphericDrag.clear();
  lifetimes.clear();
  active_.clear();
  free_.clear();
}

void FluidSolverSimulation::Step(float dt, const FluidCollisionWorld& world, std::vector<FluidContact>& contacts) {
  if (dt <= 0.f) return;
  for (int i = 0; i < capacity(); ++i) {
    const auto u = static_cast<size_t>(i);
    if (!active_[u]) continue;
    lifetimes[u] -= dt;
    if (lifetimes[u] <= 0.f) {
      KillParticle(i);
      continue;
    }
    // Drag is a share per step, not scaled by dt; at 1 the velocity, and so the move, becomes
    // zero.
    const float drag = std::clamp(atmosphericDrag[u], 0.f, 1.f);
    Vector3 v = (velocities[u] + gravity * dt) * (1.f - drag);
    angularVelocities[u] = angularVelocities[u] * (1.f - drag);
    const Vector3 from = positions[u];
    const Vector3 move = v * dt;
    const float len = move.magnitude();
    // Probe a little past the move so resting particles keep touching.
    const Vector3 dir = len > 1e-7f ? move / len : Vector3::down;
    FluidRayHit hit;
    // How far the particle's surface would have gone past the collider (< 0: into it).
    float penetration = 0.f;
    bool touching = world.Raycast(from, dir, len + particleRadius, hit);
    if (touching) {
      // With radius 0.01, a move of 0.05 and a hit at 0.03, this is 0.03 - 0.05 - 0.01 = -0.03.
      penetration = hit.distance - len - particleRadius;
    } else {
      // Moved freely; still touching whatever lies within a radius below.
      positions[u] = from + move;
      touching = world.Raycast(positions[u], Vector3::down, particleRadius, hit);
      penetration = hit.distance - particleRadius;
    }
    if (touching) {
      // The particle is set resting on the surface; what was left of the move beyond the hit is
      // dropped.
      positions[u] = hit.point + hit.normal * particleRadius;
      v = Vector3::ProjectOnPlane(v, hit.normal);  // no bounce
      FluidContact c;
      c.particle = i;
      c.distance = std::min(0.f, penetration);
      c.point = hit.point;
      c.normal = hit.normal;
      c.collider = hit.collider;
      contacts.push_back(c);
    }
    velocities[u] = v;
  }
}

}  // namespace engine
