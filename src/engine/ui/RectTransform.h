#pragma once
// Rectangles of the canvas interface. Each element has anchors in its parent
// (0..1), a pivot, an anchored position and a size delta, like the usual canvas
// layout; Resolve turns the chain up to the canvas into a screen rectangle.
//
// Until the object system carries interface elements, an element keeps its own
// parent, children and active flag here.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class Text;
class Graphic;
class Selectable;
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

// Receives pointer and selection events sent to an element.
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

class RectTransform {
public:
    explicit RectTransform(std::string name = {}, RectTransform* parent = nullptr);
    ~RectTransform();
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    RectTransform* parent() const { return parent_; }
    void SetParent(RectTransform* parent);
    const std::vector<RectTransform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    RectTransform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // "a/b" path below this element.
    RectTransform* Find(const std::string& path) const;

    bool activeSelf() const { return active_; }
    void SetActive(bool active);
    bool activeInHierarchy() const;

    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta = {100, 100};
    Vector2 localScale = {1, 1};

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

    Canvas* canvas() const;  // the nearest canvas at or above
    // Parts attached to this element (set by their constructors).
    Canvas* canvasHere = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* sizeFitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    std::vector<EventHandler*> handlers;

private:
    struct Frame {
        Vector2 pivotScreen;
        Vector2 scale;
        Vector2 size;
    };
    Frame ResolveFrame() const;

    std::string name_;
    RectTransform* parent_ = nullptr;
    std::vector<RectTransform*> children_;
    bool active_ = true;
};

}  // namespace engine::ui
