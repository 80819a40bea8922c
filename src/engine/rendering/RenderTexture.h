#pragma once
// Named render targets that cameras draw into (Camera::SetTargetTexture) and
// that callers read back. A texture keeps the last picture drawn into it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTarget;

class RenderTexture {
 public:
  // Makes (or resizes) the texture of that name; sizes below 1 become 1.
  static RenderTexture* Create(const std::string& name, int width, int height);
  static RenderTexture* Find(const std::string& name);
  static std::vector<RenderTexture*> All();
  static void Release(const std::string& name);
  static void ReleaseAll();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The picture, made on first use.
  RenderTarget& target();
  // Rows from the top, 4 bytes (R, G, B, A) per pixel; all zero before the
  // first drawing.
  std::vector<std::uint8_t> ReadPixels();

  RenderTexture(std::string name, int width, int height);
  ~RenderTexture();

 private:
  std::string name_;
  int width_;
  int height_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace engine
