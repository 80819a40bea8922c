#pragma once
// Canvases (screen space or world space, with the scaler's reference
// resolution) and canvas groups (alpha, interactable, blocks raycasts).
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    explicit Canvas(RectTransform& rect);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    RectTransform& rectTransform() const { return rect_; }
    bool enabled = true;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Scaler.
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution = {1920, 1080};
    float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height
    float constantScaleFactor = 1;
    float scaleFactor() const;

    // Screen space: the screen in pixels. World space: the canvas's own pixel
    // size (its root rectangle's sizeDelta) with the scale factor 1.
    Vector2 pixelSize() const;
    bool isRootCanvas() const;
    static Vector2 screenSize();
    static void SetScreenSize(Vector2 pixels);

    // World space: the plane the canvas lies in. worldCenter is its centre;
    // worldRight and worldUp are world vectors per canvas pixel.
    Vector3 worldCenter;
    Vector3 worldRight = {0.01f, 0, 0};
    Vector3 worldUp = {0, 0.01f, 0};
    // Pointer ray of the camera that sees a world-space canvas: screen point to
    // origin and direction. Without one the canvas takes no pointer events.
    std::function<bool(const Vector2& screenPoint, Vector3& origin, Vector3& direction)> eventCamera;
    // Screen point to the canvas's own pixel coordinates; false when the
    // pointer does not reach the canvas plane.
    bool ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint) const;

    // Enabled and on an active element.
    bool isActiveAndEnabled() const { return enabled && rect_.activeInHierarchy(); }
    // Layout is resolved on demand, so there is nothing to flush; kept for callers.
    static void ForceUpdateCanvases() {}
    // Every canvas, in creation order.
    static const std::vector<Canvas*>& allCanvases();

private:
    RectTransform& rect_;
};

class CanvasGroup {
public:
    explicit CanvasGroup(RectTransform& rect);
    ~CanvasGroup();
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    RectTransform& rectTransform() const { return rect_; }
    bool enabled = true;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of alphas, and whether every group up the chain allows it.
    static float EffectiveAlpha(const RectTransform& element);
    static bool AllowsInteraction(const RectTransform& element);
    static bool AllowsRaycasts(const RectTransform& element);

private:
    RectTransform& rect_;
};

}  // namespace engine::ui
