/*
 * Turns the place of a content rectangle relative to its view into a 0..1 position per axis and
 * back, and keeps scroll bars in step with it. The position is not stored: it is worked out from
 * the two screen rectangles whenever it is asked for. Setters and the scroll event end in
 * SetNormalizedOnAxis, which shifts the content, refreshes the bars and then raises
 * onValueChanged. Bars drive the view through listeners that UpdateScrollbars attaches, while the
 * view writes to the bars without notifying, so the two do not call each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/EventSystem.h"

namespace engine::ui {

float Scrollbar::Clamp(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    // N steps give N - 1 equal intervals with both ends included. With 5 steps, 0.6 becomes
    // round(2.4) / 4 = 0.5. A count of 0 or 1 leaves the value continuous, which also avoids
    // dividing by zero.
    if (numberOfSteps > 1) {
        const auto steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Scrollbar::SetValue(float v) {
    const float c = Clamp(v);
    // Compared after snapping, so a change that stays within the current step raises no event.
    if (c == value_) return;
    value_ = c;
    onValueChanged.Invoke(value_);
}

// The content's edge positions inside the view: 0 shows its left (bottom) end,
// 1 its right (top) end, as the usual scroll view counts.
float ScrollRect::NormalizedOnAxis(int axis) const {
    if (!content || !view()) return 0;
    const ScreenRect v = view()->GetScreenRect();
    const ScreenRect c = content->GetScreenRect();
    const float viewMin = axis == 0 ? v.x : v.y;
    const float viewLen = axis == 0 ? v.width : v.height;
    const float contentMin = axis == 0 ? c.x : c.y;
    const float contentLen = axis == 0 ? c.width : c.height;
    const float travel = contentLen - viewLen;
    // Content that fits has no travel to divide by, so the answer is one of the two ends,
    // depending on whether the content starts beyond the view's min edge.
    if (travel <= 0) return contentMin > viewMin ? 1.0f : 0.0f;
    // A 300 pixel content in a 100 pixel view has 200 of travel; starting 50 pixels before the
    // view it reads 50 / 200 = 0.25.
    return std::clamp((viewMin - contentMin) / travel, 0.0f, 1.0f);
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

// The inverse of NormalizedOnAxis: finds the pixel where the content's min edge belongs and moves
// it by the difference. fromScrollbar is true when a bar started the move; that bar already holds
// the value, so the bars are not written again.
void ScrollRect::SetNormalizedOnAxis(int axis, float n, bool fromScrollbar) {
    if (!content || !view()) return;
    n = std::clamp(n, 0.0f, 1.0f);
    const ScreenRect v = view()->GetScreenRect();
    const ScreenRect c = content->GetScreenRect();
    const float viewMin = axis == 0 ? v.x : v.y;
    const float viewLen = axis == 0 ? v.width : v.height;
    const float contentMin = axis == 0 ? c.x : c.y;
    const float contentLen = axis == 0 ? c.width : c.height;
    const float travel = std::max(0.0f, contentLen - viewLen);
    const float wantedMin = viewMin - n * travel;
    const float deltaPixels = wantedMin - contentMin;
    // Already in place: no move and no event, but the bars are still refreshed because sizes may
    // have changed.
    if (std::abs(deltaPixels) < 1e-4f) {
        if (!fromScrollbar) UpdateScrollbars();
        return;
    }
    // Pixels to the content's parent units.
    const Vector2 parentSize = content->parent() ? content->parent()->size() : Vector2::one;
    const ScreenRect parentRect = content->parent() ? content->parent()->GetScreenRect() : ScreenRect{0, 0, 1, 1};
    // A parent 400 units wide that covers 800 pixels gives 2 pixels per unit, so a 50 pixel shift
    // adds 25 to the anchored position.
    const float pixelsPerUnit = axis == 0 ? (parentSize.x > 0 ? parentRect.width / parentSize.x : 1)
                                          : (parentSize.y > 0 ? parentRect.height / parentSize.y : 1);
    Vector2 p = content->anchoredPosition();
    (axis == 0 ? p.x : p.y) += deltaPixels / pixelsPerUnit;
    content->SetAnchoredPosition(p);
    if (!fromScrollbar) UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(0, p.x, false);
    SetNormalizedOnAxis(1, p.y, false);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedOnAxis(0, x, false); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedOnAxis(1, y, false); }

void ScrollRect::UpdateScrollbars() {
    const Vector2 n = normalizedPosition();
    if (horizontalScrollbar) {
        // A listener id of 0 means not attached yet; the check keeps repeated calls from adding a
        // second listener.
        if (!hBarListener_)
            hBarListener_ = horizontalScrollbar->onValueChanged.AddListener([this](float v) { SetNormalizedOnAxis(0, v, true); });
        horizontalScrollbar->SetValueWithoutNotify(n.x);
    }
    if (verticalScrollbar) {
        if (!vBarListener_)
            vBarListener_ = verticalScrollbar->onValueChanged.AddListener([this](float v) { SetNormalizedOnAxis(1, v, true); });
        verticalScrollbar->SetValueWithoutNotify(n.y);
    }
    if (content && view()) {
        const ScreenRect v = view()->GetScreenRect();
        const ScreenRect c = content->GetScreenRect();
        // The handle shows the visible share: a 100 pixel view on 400 pixels of content gives
        // 0.25, and content smaller than the view gives 1.
        if (horizontalScrollbar && c.width > 0) horizontalScrollbar->size = std::clamp(v.width / c.width, 0.0f, 1.0f);
        if (verticalScrollbar && c.height > 0) verticalScrollbar->size = std::clamp(v.height / c.height, 0.0f, 1.0f);
    }
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content || !view()) return;
    // Scrolling up moves the content down so earlier entries come into view.
    const Vector2 before = normalizedPosition();
    const ScreenRect v = view()->GetScreenRect();
    const ScreenRect c = content->GetScreenRect();
    const float travelX = std::max(0.0f, c.width - v.width);
    const float travelY = std::max(0.0f, c.height - v.height);
    // The scroll delta counts as pixels once multiplied by the sensitivity: 1 * 20 over 200 of
    // travel moves the position by 0.1. The travel test prevents a division by zero, and the
    // setter clamps at the ends.
    if (vertical && travelY > 0) SetNormalizedOnAxis(1, before.y + data.scrollDelta.y * scrollSensitivity / travelY, false);
    if (horizontal && travelX > 0) SetNormalizedOnAxis(0, before.x - data.scrollDelta.x * scrollSensitivity / travelX, false);
}

}  // namespace engine::ui
