#pragma once
#include "engine/ui/Selectable.h"

namespace engine::ui {

void RegisterComponents();

class Graphic;

class Toggle : public Selectable {
public:
    using Selectable::Selectable;

    Ref<Graphic> graphic;  // the check mark, shown while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes, from code as from the player.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData&) override { Flip(); }
    void OnSubmit() override { Flip(); }

private:
    friend void RegisterComponents();
    void Flip() {
        if (Usable()) SetIsOn(!isOn_);
    }
    bool isOn_ = false;
};

}  // namespace engine::ui
