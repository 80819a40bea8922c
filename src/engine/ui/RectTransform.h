#pragma once
// Rectangles of the canvas interface. An element has anchors in its parent
// (0..1), a pivot, an anchored position and a size delta, like the usual canvas
// layout; the chain up to the canvas resolves into a screen rectangle. The
// object's Transform follows: its local position is the pivot in the parent's
// units, so on a screen canvas transform().position() is the pivot's screen
// pixel. Code that moves transform().localPosition moves the anchored position
// by as much.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

void RegisterComponents();

class Canvas;
struct PointerEventData;

// Screen rectangle in pixels, origin bottom-left, y up.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Components that take pointer and selection events sent to their object.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual void OnScroll(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
};

class RectTransform : public Component {
public:
    RectTransform() = default;

    // The parent object's rectangle (null at a root or under a plain object).
    RectTransform* parent() const;
    // Child objects that carry a rectangle, in sibling order.
    std::vector<RectTransform*> children() const;
    // "a/b" path below this element.
    RectTransform* Find(const std::string& path) const;
    bool activeInHierarchy() const;

    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    Vector2 sizeDelta = {100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    // The Transform's local scale, x and y.
    Vector2 localScale() const;
    void SetLocalScale(const Vector2& s);

    // Size in canvas units (anchors stretched over the parent plus sizeDelta).
    Vector2 size() const;
    // Sets the size along one axis, keeping the anchors (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Local rectangle relative to the pivot, in canvas units.
    ScreenRect rect() const;
    // Screen rectangle in pixels (for a world-space canvas: in the canvas's own pixels).
    ScreenRect GetScreenRect() const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 corners[4]) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    // On the real screen, also for a world-space canvas seen through a camera
    // (null: the canvas's own camera, else the main camera).
    bool ContainsScreenPointSeenBy(const Vector2& screenPoint, const Camera* camera) const;
    Vector2 ScreenCenterSeenBy(const Camera* camera) const;

    // The nearest canvas at or above.
    Canvas* canvas() const;

private:
    friend void RegisterComponents();
    struct Frame {
        Vector2 pivotScreen;
        Vector2 scale;
        Vector2 size;
    };
    Frame ResolveFrame() const;
    void Sync() const;
    void WriteLocal(const Vector2& pivotLocal) const;

    mutable Vector2 anchoredPosition_;
    mutable Vector3 lastWritten_;
    mutable bool synced_ = false;
};

// A new active object with a RectTransform under a parent element (or at the root).
RectTransform* CreateElement(const std::string& name, RectTransform* parent = nullptr);

}  // namespace engine::ui
