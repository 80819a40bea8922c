#pragma once
// Scroll views: a content rectangle moved inside a viewport, its normalised
// position (0..1 per axis, vertical 1 = top), and the scrollbars that show it.
#include "engine/ui/Selectable.h"

namespace engine::ui {

void RegisterComponents();

class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using Selectable::Selectable;

    Direction direction = Direction::BottomToTop;
    float size = 0.2f;      // handle length as a part of the bar
    int numberOfSteps = 0;  // 0 = continuous
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

private:
    friend void RegisterComponents();
    float Clamp(float v) const;
    float value_ = 0;
};

class ScrollRect : public Component, public EventHandler {
public:
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // unset: the scroll view itself
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Call after the content's size or position changed from outside.
    void UpdateScrollbars();

    void OnScroll(PointerEventData& data) override;

private:
    RectTransform* view() const { return viewport ? viewport.get() : rectTransform(); }
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float n, bool fromScrollbar);
    int hBarListener_ = 0;
    int vBarListener_ = 0;
};

}  // namespace engine::ui
