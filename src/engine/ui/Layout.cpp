#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

float AlignmentOnAxis(TextAnchor a, int axis) {
    const int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

std::vector<RectTransform*> LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> out;
    for (RectTransform* c : rect.children()) {
        if (c->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*c)) out.push_back(c);
    }
    return out;
}

}  // namespace

LayoutElement::LayoutElement(RectTransform& rect) : rect_(rect) { rect_.layoutElement = this; }
LayoutElement::~LayoutElement() {
    if (rect_.layoutElement == this) rect_.layoutElement = nullptr;
}

ContentSizeFitter::ContentSizeFitter(RectTransform& rect) : rect_(rect) { rect_.sizeFitter = this; }
ContentSizeFitter::~ContentSizeFitter() {
    if (rect_.sizeFitter == this) rect_.sizeFitter = nullptr;
}

void ContentSizeFitter::SetLayout() const {
    if (!enabled) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float s = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect_, axis)
                                                 : LayoutUtility::GetPreferredSize(rect_, axis);
        rect_.SetSizeWithCurrentAnchors(axis, s);
    }
}

LayoutGroup::LayoutGroup(RectTransform& rect, bool vertical) : rect_(rect), vertical_(vertical) {
    rect_.layoutGroup = this;
}
LayoutGroup::~LayoutGroup() {
    if (rect_.layoutGroup == this) rect_.layoutGroup = nullptr;
}

float LayoutGroup::ChildExtent(const RectTransform& child, int axis, bool preferred) const {
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const float scale = std::abs(Axis(child.localScale, axis));
    if (!controls) return Axis(child.size(), axis) * scale;
    return (preferred ? LayoutUtility::GetPreferredSize(child, axis) : LayoutUtility::GetMinSize(child, axis)) * scale;
}

float LayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren(rect_);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool along = (axis == 1) == vertical_;
    float total = 0;
    for (const RectTransform* c : children) {
        const float e = ChildExtent(*c, axis, true);
        total = along ? total + e : std::max(total, e);
    }
    if (along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

float LayoutGroup::MinSize(int axis) const {
    const auto children = LayoutChildren(rect_);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool along = (axis == 1) == vertical_;
    float total = 0;
    for (const RectTransform* c : children) {
        const float e = ChildExtent(*c, axis, false);
        total = along ? total + e : std::max(total, e);
    }
    if (along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

void LayoutGroup::SetLayout() const {
    if (!enabled) return;
    const auto children = LayoutChildren(rect_);
    const Vector2 box = rect_.size();
    for (int axis = 0; axis < 2; ++axis) {
        const bool along = (axis == 1) == vertical_;
        const bool controls = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const float padStart = axis == 0 ? padding.left : padding.top;
        const float padTotal = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
        const float available = Axis(box, axis) - padTotal;
        const float align = AlignmentOnAxis(childAlignment, axis);

        std::vector<float> sizes;
        std::vector<float> flex;
        for (const RectTransform* c : children) {
            sizes.push_back(ChildExtent(*c, axis, true));
            float f = controls ? std::max(0.0f, LayoutUtility::GetFlexibleSize(*c, axis)) : 0.0f;
            if (controls && expand) f = std::max(f, 1.0f);
            flex.push_back(f);
        }

        if (along) {
            float used = 0;
            for (float s : sizes) used += s;
            if (children.size() > 1) used += spacing * static_cast<float>(children.size() - 1);
            float surplus = available - used;
            float flexTotal = 0;
            for (float f : flex) flexTotal += f;
            if (surplus > 0 && flexTotal > 0) {
                for (size_t i = 0; i < sizes.size(); ++i) sizes[i] += surplus * flex[i] / flexTotal;
                surplus = 0;
            }
            float pos = padStart + std::max(0.0f, surplus) * align;
            for (size_t i = 0; i < children.size(); ++i) {
                RectTransform& c = *children[i];
                if (controls) SetAxis(c.sizeDelta, axis, sizes[i] / std::max(1e-6f, std::abs(Axis(c.localScale, axis))));
                const float scaledSize = controls ? sizes[i] : Axis(c.size(), axis) * std::abs(Axis(c.localScale, axis));
                if (axis == 0) {
                    c.anchorMin.x = c.anchorMax.x = 0;
                    c.anchoredPosition.x = pos + c.pivot.x * scaledSize;
                } else {
                    c.anchorMin.y = c.anchorMax.y = 1;
                    c.anchoredPosition.y = -(pos + (1 - c.pivot.y) * scaledSize);
                }
                pos += scaledSize + spacing;
            }
        } else {
            for (size_t i = 0; i < children.size(); ++i) {
                RectTransform& c = *children[i];
                float s = sizes[i];
                // Across the stacking axis a child fills the group when flexible, else
                // takes its preferred size up to the room there is (never below its minimum).
                if (controls) {
                    const float minSize = LayoutUtility::GetMinSize(c, axis);
                    s = flex[i] > 0 ? std::max(available, minSize) : std::max(minSize, std::min(available, s));
                }
                if (controls) SetAxis(c.sizeDelta, axis, s / std::max(1e-6f, std::abs(Axis(c.localScale, axis))));
                const float offset = padStart + (available - s) * align;
                if (axis == 0) {
                    c.anchorMin.x = c.anchorMax.x = 0;
                    c.anchoredPosition.x = offset + c.pivot.x * s;
                } else {
                    c.anchorMin.y = c.anchorMax.y = 1;
                    c.anchoredPosition.y = -(offset + (1 - c.pivot.y) * s);
                }
            }
        }
    }
}

namespace LayoutUtility {

bool IgnoresLayout(const RectTransform& rect) {
    return rect.layoutElement && rect.layoutElement->enabled && rect.layoutElement->ignoreLayout;
}

float GetMinSize(const RectTransform& rect, int axis) {
    float v = 0;
    if (rect.layoutGroup && rect.layoutGroup->enabled) v = rect.layoutGroup->MinSize(axis);
    if (const LayoutElement* e = rect.layoutElement; e && e->enabled) {
        const float m = axis == 0 ? e->minWidth : e->minHeight;
        if (m >= 0) v = m;
    }
    return v;
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float v = 0;
    if (rect.layoutGroup && rect.layoutGroup->enabled) {
        v = rect.layoutGroup->PreferredSize(axis);
    } else if (const auto* text = dynamic_cast<const Text*>(rect.graphic); text && text->enabled) {
        v = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    }
    if (const LayoutElement* e = rect.layoutElement; e && e->enabled) {
        const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (p >= 0) v = p;
    }
    return std::max(v, GetMinSize(rect, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = rect.layoutElement; e && e->enabled) {
        const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (f >= 0) return f;
    }
    return 0;
}

}  // namespace LayoutUtility

namespace LayoutRebuilder {
namespace {

void FitBottomUp(RectTransform& rect) {
    for (RectTransform* c : rect.children()) FitBottomUp(*c);
    if (rect.sizeFitter) rect.sizeFitter->SetLayout();
}

void LayoutTopDown(RectTransform& rect) {
    if (rect.sizeFitter) rect.sizeFitter->SetLayout();
    if (rect.layoutGroup) rect.layoutGroup->SetLayout();
    for (RectTransform* c : rect.children()) LayoutTopDown(*c);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    FitBottomUp(rect);
    LayoutTopDown(rect);
}

}  // namespace LayoutRebuilder
}  // namespace engine::ui
