#pragma once
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    using Selectable::Selectable;
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData&) override { Press(); }
    void OnSubmit() override { Press(); }

private:
    void Press() {
        if (Usable()) onClick.Invoke();
    }
};

}  // namespace engine::ui
