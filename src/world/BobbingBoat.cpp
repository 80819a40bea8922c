/*
 * Sets the boat's height, pitch and roll from game time alone each frame, so the height stays
 * between -0.21 and -0.09 and errors cannot add up.
 */
#include "world/BobbingBoat.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

void BobbingBoat::Update() {
  const float t = engine::Time::time();
  engine::Transform& boat = transform();
  engine::Vector3 position = boat.position();
  position.y = std::cos(t) * 0.06f - 0.15f;
  boat.SetPosition(position);
  const float yaw = boat.eulerAngles().y;
  boat.SetRotation(engine::Quaternion::Euler(std::sin(t) * 5.0f, yaw, std::sin(0.8f * t) * 5.0f));
}
