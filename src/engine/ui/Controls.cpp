/*
 * Changes the values of toggles and sliders and turns pointer and navigation input into slider
 * values. Slider input ends in SetValue, which clamps and raises the event only on a real change;
 * the WithoutNotify setters store the value silently.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::SetValue(float v) {
    const float c = Clamp(v);
    // The clamped value is compared, so pushing past an end already reached raises no event.
    if (c == value_) return;
    value_ = c;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    // A descending range works too, as the signs cancel: from 10 to 0, the value 4 gives -6 / -10
    // = 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const Vector2& p) {
    if (!Usable() || !rectTransform()) return;
    const ScreenRect r = rectTransform()->GetScreenRect();
    float n = horizontal() ? (r.width > 0 ? (p.x - r.x) / r.width : 0) : (r.height > 0 ? (p.y - r.y) / r.height : 0);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data.position); }

void Slider::OnMove(MoveDirection d) {
    const bool along = horizontal() ? (d == MoveDirection::Left || d == MoveDirection::Right)
                                    : (d == MoveDirection::Up || d == MoveDirection::Down);
    Selectable* neighbour = nullptr;
    switch (d) {
        case MoveDirection::Left: neighbour = FindSelectableOnLeft(); break;
        case MoveDirection::Right: neighbour = FindSelectableOnRight(); break;
        case MoveDirection::Up: neighbour = FindSelectableOnUp(); break;
        case MoveDirection::Down: neighbour = FindSelectableOnDown(); break;
        case MoveDirection::None: break;
    }
    // Along its own axis the slider changes value unless a neighbour lies that way.
    if (!along || neighbour || !Usable()) {
        Selectable::OnMove(d);
        return;
    }
    // A range of 0 to 5 moves by 0.5 per step.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    const bool increase = d == MoveDirection::Right || d == MoveDirection::Up;
    // On a reversed slider the two flags cancel, so Right or Up lowers the value.
    SetValue(value_ + ((increase != reversed()) ? step : -step));
}

}  // namespace engine::ui
