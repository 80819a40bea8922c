/*
 * Defines a float colour and a byte colour that convert into each other implicitly, with
 * channel-wise arithmetic on the float one only. Arithmetic belongs in Color, with a conversion to
 * Color32 at the end, because intermediate results may leave the 0 to 1 range and are limited only
 * by that conversion.
 */
#pragma once
// Colours: Color holds floats in [0,1] (not clamped), Color32 bytes.
// Color == is approximate, like vectors.
#include <cstdint>

#include "engine/math/Vector4.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  // The weights add up to 1, so white gives 1 and a grey gives its own level. Alpha has no part in
  // it.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;
  // Explicit, so a colour isn't taken for a vector by accident.
  explicit operator Vector4() const { return {r, g, b, a}; }

  static Color Lerp(const Color& from, const Color& to, float t);
  static Color LerpUnclamped(const Color& from, const Color& to, float t);
  // Hue, saturation and value all in [0,1].
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v);
};

// The constants are defined after the struct because Color is still incomplete inside its own
// body.
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
// Not pure (1, 1, 0): converted to bytes, this is (255, 235, 4).
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// Alpha takes part in these operators like the other channels. Adding two opaque colours gives an
// alpha of 2, and multiplying by 0.5 also halves the alpha.
inline Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
inline Color operator*(float s, const Color& x) { return x * s; }
inline Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
inline bool operator==(const Color& x, const Color& y) {
  // The tolerance is whatever Vector4's comparison uses, so changing that changes colour equality
  // too.
  return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
inline bool operator!=(const Color& x, const Color& y) { return !(x == y); }

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to [0,1], then rounded to the nearest byte.
  Color32(const Color& c);
  // Dividing by 255 matches the scaling in the other direction, so a byte survives the trip to
  // Color and back. As both conversions are implicit, comparing a Color with a Color32 directly is
  // ambiguous and needs a cast on one side.
  operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  static Color32 Lerp(const Color32& from, const Color32& to, float t);
  static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t);
};

// Exact, unlike the comparison of float colours.
inline bool operator==(const Color32& x, const Color32& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

}  // namespace engine
