/*
 * Declares a control that holds a number between two limits and lets code, pointer presses and
 * drags, or directional moves change it.
 */
#pragma once
#include "engine/ui/Selectable.h"

namespace engine::ui {

void RegisterComponents();

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using Selectable::Selectable;

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); fires when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Moves along the slider's own axis change the value; others navigate.
    void OnMove(MoveDirection direction) override;

private:
    // Lets the registration bind the private value_ as an authored field.
    friend void RegisterComponents();
    float Clamp(float v) const;
    void SetFromPointer(const Vector2& screenPoint);
    // Together with reversed() this splits the direction into an axis and a sense: TopToBottom is
    // vertical and reversed, LeftToRight is horizontal and not reversed. A new Direction value has
    // to be placed in both.
    bool horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float value_ = 0;
};

}  // namespace engine::ui
