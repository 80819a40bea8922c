#pragma once
// The event system's input from the input devices service: the pointer (first
// touch, else the mouse), the scroll wheel, and the named actions "Submit" and
// "Back" and axes "UI Horizontal" and "UI Vertical". Names the input map lacks
// read as released, without an error.
#include "engine/ui/EventSystem.h"

namespace engine::input {
class InputSystem;
}

namespace engine::ui {

UIActionStates ReadActionStates(const input::InputSystem& input, float unscaledDeltaTime);

// Makes the event system read the runtime's input service every frame.
void UseInputSystem(EventSystem& system);

}  // namespace engine::ui
