// The boat seen from the windows rocks and bobs with game time, keeping its
// place on the water and its heading.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "world/BobbingBoat.h"

// The height is set outright, so the starting 5 is lost: at t = 0.5 it is 0.878 x 0.06 - 0.15,
// about -0.097, with tilts of about 2.4 and 1.9 degrees.
TEST(BobbingBoat, HeightAndRockingFollowGameTimeWhileItsPlaceAndHeadingStay) {
  auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.fixedStep = 1.0f / 50.0f});
  engine::GameObject* boat = engine::GameObject::Create("Boat");
  boat->transform().SetPosition({30, 5, -2});
  boat->transform().SetEulerAngles({0, 20, 0});
  boat->AddComponent<BobbingBoat>();
  for (int frame = 0; frame < 40; ++frame) {
    runtime->RunFrame();
    const float t = engine::Time::time();
    const engine::Vector3 at = boat->transform().position();
    EXPECT_FLOAT_EQ(at.x, 30.0f);
    EXPECT_FLOAT_EQ(at.z, -2.0f);
    EXPECT_NEAR(at.y, std::cos(t) * 0.06f - 0.15f, 1e-5f) << t;
    const engine::Vector3 tilt = boat->transform().eulerAngles();
    EXPECT_NEAR(tilt.y, 20.0f, 1e-3f) << "its heading stays";
    // Euler angles may be read back as 0 to 360, so 355 is folded to -5 before it is compared with
    // a sine.
    auto signedAngle = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    EXPECT_NEAR(signedAngle(tilt.x), std::sin(t) * 5.0f, 1e-3f) << t;
    EXPECT_NEAR(signedAngle(tilt.z), std::sin(0.8f * t) * 5.0f, 1e-3f) << t;
  }
  // Guards the loop: with time stuck at zero the checks would show no motion.
  EXPECT_GT(engine::Time::time(), 0.0f);
}
