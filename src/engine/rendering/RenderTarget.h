#pragma once
// A picture drawn in software: an RGBA surface with SDL's software renderer.
// Coordinates are screen pixels with the origin at the bottom left, like the
// engine's screen points; colours blend by their alpha. The same pixels go to
// a window, a PNG file or a caller that reads them back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct SDL_Surface;
struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Limits drawing to a pixel rectangle (none: the whole target).
  void SetClip(const Rect* pixels);
  void Clear(const Color& color);
  void FillRect(const Rect& pixels, const Color& color);
  void DrawRect(const Rect& pixels, const Color& color);
  void DrawLine(const Vector2& a, const Vector2& b, const Color& color);
  void DrawPolyline(const std::vector<Vector2>& points, bool closed, const Color& color);
  // Any simple polygon drawn as a fan from its first point: right for convex
  // ones, which is all the drawing passes.
  void FillPolygon(const std::vector<Vector2>& points, const Color& color);
  void FillTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color);
  void FillCircle(const Vector2& center, float radius, const Color& color);
  // One line of text already in visual order, its line box's top-left corner
  // at (x, top). Returns the width drawn in pixels.
  float DrawText(TTF_Font* font, const std::string& utf8, float x, float top, const Color& color);

  // Multiplies each pixel's colour in the rectangle of whole pixels from
  // (x, y) (origin at the bottom left) by its factor, rows from the bottom,
  // `width` factors a row, clamped; pixels exactly of the colour `unlit`
  // (when given) stay as they are.
  void MultiplyPixels(int x, int y, int width, int height, const std::vector<Color>& factors,
                      const Color* unlit = nullptr);

  // Rows from the top, 4 bytes (R, G, B, A) per pixel.
  std::vector<std::uint8_t> ReadPixels() const;
  // False (and logged) when the file cannot be written.
  bool WritePng(const std::filesystem::path& file) const;

  // The surface's pixels, after Flush has run the pending drawing.
  SDL_Surface* surface() const { return surface_; }
  void Flush() const;

 private:
  void SetColor(const Color& color);
  float SdlY(float y) const { return static_cast<float>(height_) - y; }

  int width_ = 0;
  int height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// RGBA pixels (rows from the top) to a PNG file; false (and logged) on failure.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);
// A PNG file as RGBA pixels (rows from the top); false (and logged) when it
// cannot be read.
bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace engine
