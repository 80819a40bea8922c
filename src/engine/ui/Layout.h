#pragma once
// Automatic layout: per-element size hints, vertical and horizontal layout
// groups, content size fitting, and the immediate rebuild the menus ask for.
#include "engine/objects/Component.h"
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

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // Negative means "not set".
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    bool vertical() const { return vertical_; }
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

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float ChildExtent(const RectTransform& child, int axis, bool preferred) const;
    float Extent(int axis, bool preferred) const;

    bool vertical_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout() const;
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
