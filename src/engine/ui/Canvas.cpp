#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vector2& Screen() {
    static Vector2 screen{1920, 1080};
    return screen;
}

}  // namespace

Canvas::Canvas(RectTransform& rect) : rect_(rect) {
    rect_.canvasHere = this;
    Registry().push_back(this);
}

Canvas::~Canvas() {
    if (rect_.canvasHere == this) rect_.canvasHere = nullptr;
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }

Vector2 Canvas::screenSize() { return Screen(); }
void Canvas::SetScreenSize(Vector2 pixels) { Screen() = pixels; }

bool Canvas::isRootCanvas() const {
    for (RectTransform* p = rect_.parent(); p; p = p->parent()) {
        if (p->canvasHere) return false;
    }
    return true;
}

Vector2 Canvas::pixelSize() const {
    if (renderMode == RenderMode::WorldSpace) return rect_.sizeDelta;
    return Screen();
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    const Vector2 screen = Screen();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blend width and height matching in log space, as a scaler does.
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(2.0f, logW + (logH - logW) * match);
}

bool Canvas::ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint) const {
    if (renderMode != RenderMode::WorldSpace) {
        canvasPoint = screenPoint;
        return true;
    }
    if (!eventCamera) return false;
    Vector3 origin;
    Vector3 dir;
    if (!eventCamera(screenPoint, origin, dir)) return false;
    const Vector3 normal = Vector3::Cross(worldRight, worldUp);
    const float denom = Vector3::Dot(normal, dir);
    if (std::abs(denom) < 1e-8f) return false;
    const float t = Vector3::Dot(normal, worldCenter - origin) / denom;
    if (t < 0) return false;
    const Vector3 hit = origin + dir * t;
    const Vector3 local = hit - worldCenter;
    // Canvas pixels from the centre along its axes, then from its bottom-left corner.
    const float u = Vector3::Dot(local, worldRight) / worldRight.sqrMagnitude();
    const float v = Vector3::Dot(local, worldUp) / worldUp.sqrMagnitude();
    const Vector2 px = pixelSize();
    canvasPoint = {u + px.x * rect_.pivot.x, v + px.y * rect_.pivot.y};
    return true;
}

CanvasGroup::CanvasGroup(RectTransform& rect) : rect_(rect) { rect_.canvasGroup = this; }
CanvasGroup::~CanvasGroup() {
    if (rect_.canvasGroup == this) rect_.canvasGroup = nullptr;
}

float CanvasGroup::EffectiveAlpha(const RectTransform& element) {
    float a = 1;
    for (const RectTransform* p = &element; p; p = p->parent()) {
        if (p->canvasGroup && p->canvasGroup->enabled) {
            a *= p->canvasGroup->alpha;
            if (p->canvasGroup->ignoreParentGroups) break;
        }
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const RectTransform& element) {
    for (const RectTransform* p = &element; p; p = p->parent()) {
        if (p->canvasGroup && p->canvasGroup->enabled) {
            if (!p->canvasGroup->interactable) return false;
            if (p->canvasGroup->ignoreParentGroups) break;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const RectTransform& element) {
    for (const RectTransform* p = &element; p; p = p->parent()) {
        if (p->canvasGroup && p->canvasGroup->enabled) {
            if (!p->canvasGroup->blocksRaycasts) return false;
            if (p->canvasGroup->ignoreParentGroups) break;
        }
    }
    return true;
}

}  // namespace engine::ui
