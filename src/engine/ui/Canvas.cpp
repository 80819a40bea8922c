/*
 * Sizes and scales canvases, converts points between the screen and canvas pixels, and combines
 * the canvas groups above an element. Canvases enter a shared list on construction and leave it on
 * destruction. In screen space both conversions return the point unchanged; in world space they go
 * through a camera and the canvas's Transform, one undoing the other. The group queries share one
 * walk up the parents.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"

namespace engine::ui {
namespace {

// A function-local static is created on first use, so it exists before the first canvas registers.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The groups that apply to an element, nearest first, up to one that ignores its parents.
template <class F>
void ForGroups(const RectTransform& element, F&& f) {
    // The walk starts at the element itself, so its own groups count. f returns false to end the
    // walk. A disabled group is skipped whole, so its ignoreParentGroups does not stop anything
    // either.
    for (const Transform* t = &element.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

Canvas::Canvas() { Registry().push_back(this); }
Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

Vector2 Canvas::pixelSize() const {
    if (renderMode == RenderMode::WorldSpace) {
        const RectTransform* r = rectTransform();
        return r ? r->sizeDelta : Vector2::zero;
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    const Vector2 screen = pixelSize();
    // Zero or negative sizes have no usable logarithm, so they fall back to a scale of 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blend width and height matching in log space, as a scaler does.
    const float logW = std::log2(screen.x / referenceResolution.x);
    // For a 3840x1080 screen and a 1920x1080 reference, logW is 1 and logH is 0: match 0 gives 2,
    // match 1 gives 1, and match 0.5 gives about 1.41.
    const float logH = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(2.0f, logW + (logH - logW) * match);
}

Vector2 Canvas::CanvasToScreenPoint(const Vector2& canvasPoint, const Camera* camera) const {
    if (renderMode != RenderMode::WorldSpace) return canvasPoint;
    const Camera* cam = camera ? camera : (worldCamera ? worldCamera.get() : Camera::main());
    const RectTransform* r = rectTransform();
    if (!cam || !r) return canvasPoint;
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector2 px = pixelSize();
    // The Transform's position is where the pivot lies, so the offset is measured from there: on a
    // 200x100 canvas with a centred pivot, (150, 50) becomes (50, 0).
    const Vector2 fromPivot = canvasPoint - Vector2::Scale(r->pivot, px);
    const Vector3 world = t.position() + t.right() * (scale.x * fromPivot.x) + t.up() * (scale.y * fromPivot.y);
    const Vector3 screen = cam->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool Canvas::ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint, const Camera* camera) const {
    if (renderMode != RenderMode::WorldSpace) {
        canvasPoint = screenPoint;
        return true;
    }
    const Camera* cam = camera ? camera : (worldCamera ? worldCamera.get() : Camera::main());
    const RectTransform* r = rectTransform();
    if (!cam || !r) return false;
    const Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 right = t.right() * scale.x;
    const Vector3 up = t.up() * scale.y;
    // The normal is not unit length; its length appears in both dot products and cancels in dist.
    const Vector3 normal = Vector3::Cross(right, up);
    const float denom = Vector3::Dot(normal, ray.direction);
    // A denom near zero means the ray runs along the plane, and a zero axis, from a zero scale,
    // would divide by zero below.
    if (std::abs(denom) < 1e-12f || right.sqrMagnitude() <= 0 || up.sqrMagnitude() <= 0) return false;
    const float dist = Vector3::Dot(normal, t.position() - ray.origin) / denom;
    // The plane lies behind the ray's origin.
    if (dist < 0) return false;
    const Vector3 local = ray.origin + ray.direction * dist - t.position();
    // Canvas pixels from the pivot along its axes, then from its bottom-left corner.
    const float u = Vector3::Dot(local, right) / right.sqrMagnitude();
    // right and up carry the scale, so dividing by the squared length gives pixels: at scale 0.01,
    // a hit 0.5 units along is 0.5 * 0.01 / 0.0001 = 50.
    const float v = Vector3::Dot(local, up) / up.sqrMagnitude();
    const Vector2 px = pixelSize();
    canvasPoint = {u + px.x * r->pivot.x, v + px.y * r->pivot.y};
    return true;
}

float CanvasGroup::EffectiveAlpha(const RectTransform& element) {
    float a = 1;
    ForGroups(element, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const RectTransform& element) {
    bool ok = true;
    // The assignment is also the return value: the first group that refuses ends the walk and
    // leaves ok false. Without groups ok stays true.
    ForGroups(element, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const RectTransform& element) {
    bool ok = true;
    ForGroups(element, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
