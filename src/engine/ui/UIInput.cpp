/*
 * Condenses touch, mouse, button and axis readings into one UIActionStates value. UseInputSystem
 * installs the source that the event system calls, and this source passes the input service to
 * ReadActionStates. Named controls go through two helpers that ask the input map first.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace engine::ui {
namespace {

bool Down(const input::InputSystem& in, std::string_view action) {
    return in.inputMap().FindAction(action) && in.GetButtonDown(action);
}

float Axis(const input::InputSystem& in, std::string_view axis) {
    return in.inputMap().FindAxis(axis) ? in.GetAxis(axis) : 0.0f;
}

}  // namespace

UIActionStates ReadActionStates(const input::InputSystem& in, float unscaledDeltaTime) {
    UIActionStates s;
    if (in.touchCount() > 0 && !in.mouseAsTouch()) {
        const input::Touch t = in.GetTouch(0);
        s.pointerPosition = t.position;
        // A touch that ended or was cancelled still supplies its position, so the release is
        // reported at the touch's last place.
        s.pointerHeld = t.phase != input::TouchPhase::Ended && t.phase != input::TouchPhase::Canceled;
    } else {
        s.pointerPosition = in.mousePosition();
        s.pointerHeld = in.GetMouseButton(0);
        // With the mouse posing as a touch, the touch decides the position, while either one is
        // enough to count as held.
        if (in.touchCount() > 0) {
            const input::Touch t = in.GetTouch(0);
            s.pointerPosition = t.position;
            s.pointerHeld = s.pointerHeld || (t.phase != input::TouchPhase::Ended && t.phase != input::TouchPhase::Canceled);
        }
    }
    s.scrollDelta = in.mouseScrollDelta();
    s.submitPressed = Down(in, "Submit");
    s.cancelPressed = Down(in, "Back");
    s.move = {Axis(in, "UI Horizontal"), Axis(in, "UI Vertical")};
    s.deltaTime = unscaledDeltaTime;
    return s;
}

void UseInputSystem(EventSystem& system) {
    // Captures nothing and looks the service up on each call, so no reference to it is kept
    // between frames.
    system.actionSource = [] {
        auto& in = Runtime::Current().GetService<input::InputSystem>();
        return ReadActionStates(in, Time::unscaledDeltaTime());
    };
}

}  // namespace engine::ui
