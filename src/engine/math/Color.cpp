/*
 * Implements blending and HSV conversion for float colours, and the rounding and blending of byte
 * colours. The clamped Lerp versions limit t and then call the unclamped ones.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Hue is found from the largest channel, in sixths of the circle. For (1, 0, 0.5), red is largest,
// so hue is -0.5 / 6, which wraps to about 0.917. Greys have no hue and return 0 for hue and
// saturation.
void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  float maxC = rgb.maxColorComponent();
  float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  float delta = maxC - minC;
  v = maxC;
  if (delta <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = maxC > 0.0f ? delta / maxC : 0.0f;
  float hue;
  if (rgb.r >= maxC) {
    hue = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= maxC) {
    hue = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    hue = 4.0f + (rgb.r - rgb.g) / delta;
  }
  hue /= 6.0f;
  if (hue < 0.0f) hue += 1.0f;
  h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Wrapping a tiny negative hue can round up to exactly 1, making hh 6; the modulo sends that
  // back to sector 0.
  int sector = static_cast<int>(std::floor(hh)) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

namespace {
// Rounds to nearest, so 0.5 becomes 128.
std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f)); }
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
  float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
  // The fraction is cut off here: halfway from 0 to 255 gives 127. The clamp keeps an unclamped t
  // from leaving the byte range, where the cast would be undefined.
  return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& from, const Color32& to, float t) {
  return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t), LerpByte(from.a, to.a, t)};
}

}  // namespace engine
