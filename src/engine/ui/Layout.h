#pragma once
// Automatic layout: per-element size hints, vertical and horizontal layout
// groups, content size fitting, and the immediate rebuild the menus ask for.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class LayoutElement {
public:
    explicit LayoutElement(RectTransform& rect);
    ~LayoutElement();
    LayoutElement(const LayoutElement&) = delete;
    LayoutElement& operator=(const LayoutElement&) = delete;

    bool enabled = true;
    bool ignoreLayout = false;
    // Negative means "not set".
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

private:
    RectTransform& rect_;
};

class LayoutGroup {
public:
    LayoutGroup(RectTransform& rect, bool vertical);
    virtual ~LayoutGroup();
    LayoutGroup(const LayoutGroup&) = delete;
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    RectTransform& rectTransform() const { return rect_; }
    bool vertical() const { return vertical_; }
    bool enabled = true;
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The group's own size hints (padding plus its children) along an axis.
    float PreferredSize(int axis) const;
    float MinSize(int axis) const;
    // Places and sizes the children in the group's current rectangle.
    void SetLayout() const;

private:
    float ChildExtent(const RectTransform& child, int axis, bool preferred) const;

    RectTransform& rect_;
    bool vertical_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    explicit VerticalLayoutGroup(RectTransform& rect) : LayoutGroup(rect, true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalLayoutGroup(RectTransform& rect) : LayoutGroup(rect, false) {}
};

class ContentSizeFitter {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    explicit ContentSizeFitter(RectTransform& rect);
    ~ContentSizeFitter();
    ContentSizeFitter(const ContentSizeFitter&) = delete;
    ContentSizeFitter& operator=(const ContentSizeFitter&) = delete;

    bool enabled = true;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout() const;

private:
    RectTransform& rect_;
};

namespace LayoutUtility {
// Size hints of an element along an axis (0 = width, 1 = height), from its
// layout element, its layout group or its text label, in that order.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

namespace LayoutRebuilder {
// Fits and lays out the element and everything below it at once.
void ForceRebuildLayoutImmediate(RectTransform& rect);
}  // namespace LayoutRebuilder

}  // namespace engine::ui
