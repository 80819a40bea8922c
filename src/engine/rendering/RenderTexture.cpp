/*
 * Keeps a process-wide map that owns the textures by name. Pointers from Create, Find and All are
 * borrowed and last until that name is created again or released. The pixels are allocated on the
 * first call to target().
 */
#include "engine/rendering/RenderTexture.h"

#include <algorithm>
#include <map>

#include "engine/rendering/RenderTarget.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<RenderTexture>>& Registry() {
  static std::map<std::string, std::unique_ptr<RenderTexture>> textures;
  return textures;
}

}  // namespace

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)) {}

// Defined here because deleting the target through unique_ptr needs the complete RenderTarget
// type.
RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::Create(const std::string& name, int width, int height) {
  auto& slot = Registry()[name];
  // Replacing the entry destroys the old texture, its picture and any pointer's validity, even at
  // an unchanged size.
  slot = std::make_unique<RenderTexture>(name, width, height);
  return slot.get();
}

RenderTexture* RenderTexture::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<RenderTexture*> RenderTexture::All() {
  std::vector<RenderTexture*> out;
  for (auto& [name, t] : Registry()) out.push_back(t.get());
  return out;
}

void RenderTexture::Release(const std::string& name) { Registry().erase(name); }

void RenderTexture::ReleaseAll() { Registry().clear(); }

RenderTarget& RenderTexture::target() {
  if (!target_) target_ = std::make_unique<RenderTarget>(width_, height_);
  return *target_;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
  // Answers without allocating a target.
  if (!target_) return std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
  return target_->ReadPixels();
}

}  // namespace engine
