#pragma once
// Canvases (screen space or world space, with the scaler's reference
// resolution) and canvas groups (alpha, interactable, blocks raycasts). Both sit
// on an object that carries a RectTransform.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    Canvas();
    ~Canvas() override;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Scaler.
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution = {1920, 1080};
    float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height
    float constantScaleFactor = 1;
    float scaleFactor() const;

    // Screen space: the screen (engine::Screen) in pixels. World space: the
    // canvas's own pixel size, its rectangle's sizeDelta, at scale factor 1.
    Vector2 pixelSize() const;
    bool isRootCanvas() const;

    // World space: the canvas lies in its Transform's x-y plane, one canvas pixel
    // per unit of the Transform's scale; the camera that sees it casts the
    // pointer rays (Camera::main() when unset).
    Ref<Camera> worldCamera;
    // Screen point to the canvas's own pixel coordinates; false when the
    // pointer does not reach the canvas.
    bool ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint, const Camera* camera = nullptr) const;
    // The other way: a canvas pixel to the screen (through the camera in world space).
    Vector2 CanvasToScreenPoint(const Vector2& canvasPoint, const Camera* camera = nullptr) const;

    // Layout is resolved on demand, so there is nothing to flush; kept for callers.
    static void ForceUpdateCanvases() {}
    // Every canvas, in creation order.
    static const std::vector<Canvas*>& allCanvases();
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of alphas, and whether every group up the chain allows it.
    static float EffectiveAlpha(const RectTransform& element);
    static bool AllowsInteraction(const RectTransform& element);
    static bool AllowsRaycasts(const RectTransform& element);
};

}  // namespace engine::ui
