/*
 * Wraps SDL's software renderer around a surface in memory and moves RGBA pictures to and from PNG
 * files. Drawing calls convert colours to bytes and flip y, because callers count rows from the
 * bottom and SDL from the top. SDL may hold drawing back in a queue, so whatever touches the
 * surface's bytes has to flush first: MultiplyPixels and ReadPixels do it themselves, users of
 * surface() call Flush. If setup fails the renderer stays null, the public drawing calls do
 * nothing and ReadPixels returns zeros.
 */
#include "engine/rendering/RenderTarget.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Goes through Color32, as the `unlit` test in MultiplyPixels does, so a background painted by
// Clear has exactly the bytes that test looks for.
SDL_Color ToSdl(const Color& c) {
  const Color32 b(c);
  return {b.r, b.g, b.b, b.a};
}

SDL_FPoint Point(float x, float y) { return {x, y}; }

}  // namespace

RenderTarget::RenderTarget(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
  // RGBA32 means the byte order R, G, B, A in memory on any machine; MultiplyPixels indexes the
  // bytes by that order.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both failures, since without a surface no renderer is attempted.
  if (!renderer_) {
    Debug::LogError(std::string("RenderTarget ERROR: cannot make a software picture: ") + SDL_GetError());
    return;
  }
  // SDL starts with blending off, which would store translucent colours instead of mixing them.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderTarget::~RenderTarget() {
  // The renderer draws into the surface, so it has to go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void RenderTarget::SetColor(const Color& color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void RenderTarget::SetClip(const Rect* pixels) {
  if (!renderer_) return;
  if (!pixels) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // The edges are rounded, not the size, so rectangles that share an edge still meet exactly. With
  // x 10.4 and width 5.2 the edges are 10 and 16, a width of 6, where rounding the width would
  // give 5.
  const int x0 = static_cast<int>(std::lround(pixels->x));
  const int x1 = static_cast<int>(std::lround(pixels->x + pixels->width));
  // Flipping y swaps the edges: the larger y becomes the smaller SDL row.
  const int top = static_cast<int>(std::lround(SdlY(pixels->y + pixels->height)));
  const int bottom = static_cast<int>(std::lround(SdlY(pixels->y)));
  const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void RenderTarget::Clear(const Color& color) {
  if (!renderer_) return;
  // Clearing replaces the pixels (alpha too) inside the clip, without blending.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SetColor(color);
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  // SDL_RenderClear ignores the clip rectangle, so a clipped clear has to be a fill.
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderFillRect(renderer_, &clip);
  else SDL_RenderClear(renderer_);
  // The other drawing calls rely on blending being on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderTarget::FillRect(const Rect& p, const Color& color) {
  if (!renderer_) return;
  SetColor(color);
  // SDL wants the upper edge, which is y + height here. In a target 100 high, y 20 with height 30
  // starts at SDL row 50 and ends at 80.
  const SDL_FRect r{p.x, SdlY(p.y + p.height), p.width, p.height};
  SDL_RenderFillRectF(renderer_, &r);
}

void RenderTarget::DrawRect(const Rect& p, const Color& color) {
  if (!renderer_) return;
  SetColor(color);
  const SDL_FRect r{p.x, SdlY(p.y + p.height), p.width, p.height};
  SDL_RenderDrawRectF(renderer_, &r);
}

void RenderTarget::DrawLine(const Vector2& a, const Vector2& b, const Color& color) {
  if (!renderer_) return;
  SetColor(color);
  SDL_RenderDrawLineF(renderer_, a.x, SdlY(a.y), b.x, SdlY(b.y));
}

void RenderTarget::DrawPolyline(const std::vector<Vector2>& points, bool closed, const Color& color) {
  if (!renderer_ || points.size() < 2) return;
  std::vector<SDL_FPoint> pts;
  pts.reserve(points.size() + 1);
  for (const Vector2& p : points) pts.push_back(Point(p.x, SdlY(p.y)));
  // SDL joins consecutive points only, so the first is repeated to get the closing segment.
  if (closed) pts.push_back(pts.front());
  SetColor(color);
  SDL_RenderDrawLinesF(renderer_, pts.data(), static_cast<int>(pts.size()));
}

void RenderTarget::FillTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color) {
  if (!renderer_) return;
  const SDL_Color col = ToSdl(color);
  // The colour travels in the vertices, so SetColor is not needed. Without a texture the
  // renderer's own blend mode applies.
  const SDL_Vertex v[3] = {{Point(a.x, SdlY(a.y)), col, {0, 0}},
                           {Point(b.x, SdlY(b.y)), col, {0, 0}},
                           {Point(c.x, SdlY(c.y)), col, {0, 0}}};
  SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
}

void RenderTarget::FillPolygon(const std::vector<Vector2>& points, const Color& color) {
  if (!renderer_ || points.size() < 3) return;
  const SDL_Color col = ToSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(points.size());
  for (const Vector2& p : points) v.push_back({Point(p.x, SdlY(p.y)), col, {0, 0}});
  std::vector<int> idx;
  // Each triangle joins point 0 to one edge: five points give (0,1,2), (0,2,3) and (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Draws a 32-sided polygon with its corners on the circle, which is convex as the fan needs. The
// middle of each side lies about 0.5% of the radius inside, or half a pixel at radius 100.
void RenderTarget::FillCircle(const Vector2& center, float radius, const Color& color) {
  constexpr int kSegments = 32;
  std::vector<Vector2> pts;
  pts.reserve(kSegments);
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kSegments;
    pts.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  FillPolygon(pts, color);
}

float RenderTarget::DrawText(TTF_Font* font, const std::string& utf8, float x, float top, const Color& color) {
  if (!renderer_ || !font || utf8.empty()) return 0.0f;
  // The glyphs are rendered opaque; the colour's alpha is applied once, through the texture's
  // alpha below.
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, utf8.c_str(), ToSdl(Color(color.r, color.g, color.b, 1.0f)));
  if (!text) return 0.0f;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, text);
  float drawn = 0.0f;
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(tex, Color32(color).a);
    // Whole-pixel positions keep the glyphs from being resampled between pixels and blurred.
    const SDL_FRect dst{std::round(x), std::round(SdlY(top)), static_cast<float>(text->w), static_cast<float>(text->h)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    SDL_DestroyTexture(tex);
    drawn = static_cast<float>(text->w);
  }
  // The texture has its own copy of the glyphs, and this also runs when no texture could be made.
  SDL_FreeSurface(text);
  return drawn;
}

void RenderTarget::MultiplyPixels(int x, int y, int width, int height, const std::vector<Color>& factors,
                                  const Color* unlit) {
  if (!renderer_ || width <= 0 || height <= 0 ||
      factors.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return;
  // Drawing still in the queue would otherwise land after the multiplication and escape it.
  SDL_RenderFlush(renderer_);
  // Only the part inside the target is visited, but factors are still indexed from the unclipped
  // corner: with x -2 and width 10, columns 0 to 7 use factors 2 to 9 of their row.
  const int x0 = std::max(0, x), x1 = std::min(width_, x + width);
  const int y0 = std::max(0, y), y1 = std::min(height_, y + height);
  if (x0 >= x1 || y0 >= y1) return;
  const Color32 skip = unlit ? Color32(*unlit) : Color32(0, 0, 0, 0);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
  // Rounds to the nearest byte and clamps: 101 at 0.5 gives 51, 200 at 1.5 gives 255.
  auto scale = [](std::uint8_t v, float f) {
    const float out = static_cast<float>(v) * f;
    return static_cast<std::uint8_t>(out >= 255.0f ? 255.0f : (out <= 0.0f ? 0.0f : out + 0.5f));
  };
  for (int row = y0; row < y1; ++row) {
    // Row 0 is the bottom one, which is the last line in memory. The pitch is the real line length
    // in bytes and may exceed width * 4.
    std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(height_ - 1 - row) * surface_->pitch;
    const Color* f = &factors[static_cast<std::size_t>(row - y) * static_cast<std::size_t>(width)];
    for (int col = x0; col < x1; ++col) {
      std::uint8_t* p = line + static_cast<std::ptrdiff_t>(col) * 4;
      // Alpha is neither compared here nor scaled below.
      if (unlit && p[0] == skip.r && p[1] == skip.g && p[2] == skip.b) continue;
      const Color& k = f[col - x];
      p[0] = scale(p[0], k.r);
      p[1] = scale(p[1], k.g);
      p[2] = scale(p[2], k.b);
    }
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void RenderTarget::Flush() const {
  if (renderer_) SDL_RenderFlush(renderer_);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  // Zero-filled at full size, so a target that failed to set up still yields a blank picture of
  // the right length.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
  if (!renderer_) return px;
  SDL_RenderFlush(renderer_);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width_ * 4);
  return px;
}

bool RenderTarget::WritePng(const std::filesystem::path& file) const {
  // The qualifier is needed because the member of the same name hides the free function.
  return engine::WritePng(file, width_, height_, ReadPixels());
}

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::error_code ec;
  // An error here is not reported by itself; the write below then fails and logs it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    Debug::LogError("WritePng(" + file.string() + ") ERROR: the file could not be written");
    return false;
  }
  return true;
}

bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba) {
  int channels = 0;
  // The final 4 makes stb expand any channel layout to RGBA; `channels` only receives the file's
  // own count. On failure `rgba` keeps its contents.
  unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) {
    Debug::LogError("ReadPng(" + file.string() + ") ERROR: " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot read the file"));
    return false;
  }
  rgba.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
  stbi_image_free(data);
  return true;
}

}  // namespace engine
