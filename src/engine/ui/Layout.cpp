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

template <class T>
const T* Enabled(const RectTransform& rect) {
    const T* t = rect.GetComponent<T>();
    return t && t->enabled() ? t : nullptr;
}

}  // namespace

void ContentSizeFitter::SetLayout() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!enabled() || !rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float s = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                 : LayoutUtility::GetPreferredSize(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, s);
    }
}

float LayoutGroup::ChildExtent(const RectTransform& child, int axis, bool preferred) const {
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const float scale = std::abs(Axis(child.localScale(), axis));
    if (!controls) return Axis(child.size(), axis) * scale;
    return (preferred ? LayoutUtility::GetPreferredSize(child, axis) : LayoutUtility::GetMinSize(child, axis)) * scale;
}

float LayoutGroup::Extent(int axis, bool preferred) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return 0;
    const auto children = LayoutChildren(*rect);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool along = (axis == 1) == vertical_;
    float total = 0;
    for (const RectTransform* c : children) {
        const float e = ChildExtent(*c, axis, preferred);
        total = along ? total + e : std::max(total, e);
    }
    if (along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

float LayoutGroup::PreferredSize(int axis) const { return Extent(axis, true); }
float LayoutGroup::MinSize(int axis) const { return Extent(axis, false); }

void LayoutGroup::SetLayout() const {
    const RectTransform* rect = rectTransform();
    if (!enabled() || !rect) return;
    const auto children = LayoutChildren(*rect);
    const Vector2 box = rect->size();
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

        auto place = [&](RectTransform& c, float start, float scaledSize) {
            Vector2 p = c.anchoredPosition();
            if (axis == 0) {
                c.anchorMin.x = c.anchorMax.x = 0;
                p.x = start + c.pivot.x * scaledSize;
            } else {
                c.anchorMin.y = c.anchorMax.y = 1;
                p.y = -(start + (1 - c.pivot.y) * scaledSize);
            }
            c.SetAnchoredPosition(p);
        };
        auto resize = [&](RectTransform& c, float scaledSize) {
            SetAxis(c.sizeDelta, axis, scaledSize / std::max(1e-6f, std::abs(Axis(c.localScale(), axis))));
        };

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
                if (controls) resize(c, sizes[i]);
                const float scaledSize = controls ? sizes[i] : Axis(c.size(), axis) * std::abs(Axis(c.localScale(), axis));
                place(c, pos, scaledSize);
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
                    resize(c, s);
                }
                place(c, padStart + (available - s) * align, s);
            }
        }
    }
}

namespace LayoutUtility {

bool IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = Enabled<LayoutElement>(rect);
    return e && e->ignoreLayout;
}

float GetMinSize(const RectTransform& rect, int axis) {
    float v = 0;
    if (const LayoutGroup* g = Enabled<LayoutGroup>(rect)) v = g->MinSize(axis);
    if (const LayoutElement* e = Enabled<LayoutElement>(rect)) {
        const float m = axis == 0 ? e->minWidth : e->minHeight;
        if (m >= 0) v = m;
    }
    return v;
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float v = 0;
    if (const LayoutGroup* g = Enabled<LayoutGroup>(rect)) {
        v = g->PreferredSize(axis);
    } else if (const Text* text = Enabled<Text>(rect)) {
        v = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    }
    if (const LayoutElement* e = Enabled<LayoutElement>(rect)) {
        const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (p >= 0) v = p;
    }
    return std::max(v, GetMinSize(rect, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = Enabled<LayoutElement>(rect)) {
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
    if (const auto* f = rect.GetComponent<ContentSizeFitter>()) f->SetLayout();
}

void LayoutTopDown(RectTransform& rect) {
    if (const auto* f = rect.GetComponent<ContentSizeFitter>()) f->SetLayout();
    if (const auto* g = rect.GetComponent<LayoutGroup>()) g->SetLayout();
    for (RectTransform* c : rect.children()) LayoutTopDown(*c);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    FitBottomUp(rect);
    LayoutTopDown(rect);
}

}  // namespace LayoutRebuilder
}  // namespace engine::ui
