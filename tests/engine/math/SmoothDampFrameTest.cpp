/*
 * Compares SmoothDamp calls that omit the delta time with calls that pass the frame's value
 * explicitly, for floats, angles and vectors.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

// Without a delta time the spring steps by the frame's scaled delta time.
TEST(SmoothDampFrame, DefaultsToTheFramesDeltaTime) {
  Runtime rt({.fixedStep = 1.0f / 50.0f});
  Time::SetTimeScale(0.5f);
  // The 0.02 s step at half time scale gives a delta of 0.01 s, so an unscaled default would show
  // up.
  rt.RunFrames(2);
  const float dt = Time::deltaTime();
  ASSERT_NEAR(dt, 0.01f, 1e-6f);

  // SmoothDamp updates the velocity it is given, so each side needs its own. Both carry on into
  // the later calls, which compare fairly only while the two stay equal.
  float v1 = 1.0f, v2 = 1.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 5.0f, v1, 0.3f), Mathf::SmoothDamp(0.0f, 5.0f, v2, 0.3f, Mathf::Infinity, dt));
  EXPECT_EQ(v1, v2);
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 5.0f, v1, 0.3f, 2.0f), Mathf::SmoothDamp(0.0f, 5.0f, v2, 0.3f, 2.0f, dt));
  EXPECT_EQ(Mathf::SmoothDampAngle(350.0f, 10.0f, v1, 0.3f),
            Mathf::SmoothDampAngle(350.0f, 10.0f, v2, 0.3f, Mathf::Infinity, dt));

  Vector3 a, b;
  Vector3 r1 = Vector3::SmoothDamp(Vector3::zero, {1, 2, 3}, a, 0.2f);
  Vector3 r2 = Vector3::SmoothDamp(Vector3::zero, {1, 2, 3}, b, 0.2f, Mathf::Infinity, dt);
  EXPECT_TRUE(r1.Equals(r2));
  EXPECT_TRUE(a.Equals(b));
  Vector2 c, d;
  EXPECT_TRUE(Vector2::SmoothDamp(Vector2::zero, {4, 4}, c, 0.2f, 3.0f)
                  .Equals(Vector2::SmoothDamp(Vector2::zero, {4, 4}, d, 0.2f, 3.0f, dt)));
}

}  // namespace
