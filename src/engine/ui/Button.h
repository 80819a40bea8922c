#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A click bound in the scene file: the operation of a component on an object
// ("Parent/Child"), called through the component registry's operations. The
// argument is written as text and read as the operation's kind; empty for none.
struct ClickBinding {
    std::string target;
    std::string component;
    std::string operation;
    std::string argument;
};
ENGINE_JSON_RECORD(ClickBinding, target, component, operation, argument)

class Button : public Selectable {
public:
    using Selectable::Selectable;
    UIEvent<> onClick;
    std::vector<ClickBinding> onClickBindings;

    void OnPointerClick(PointerEventData&) override { Press(); }
    void OnSubmit() override { Press(); }

private:
    void Press() {
        if (!Usable()) return;
        onClick.Invoke();
        RunClickBindings();
    }
    // Each binding logs and does nothing when its target, component or
    // operation is missing.
    void RunClickBindings();
};

}  // namespace engine::ui
