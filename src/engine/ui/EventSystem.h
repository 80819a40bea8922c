#pragma once
// The interface's event system: the selected element, pointer enter, exit,
// down, up and click by raycast through the canvases (top canvas first,
// honouring canvas groups), scroll, and submit, cancel and move from the named
// input actions. Input reaches it as one record of action states per frame, so
// it runs without any device.
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RectTransform* pointerEnter = nullptr;  // element under the pointer with handlers
    RectTransform* pointerPress = nullptr;  // element the press went to
    RectTransform* rawHit = nullptr;        // top graphic under the pointer
};

// What the named input actions say this frame.
struct UIActionStates {
    bool pointerPresent = true;
    Vector2 pointerPosition;
    bool pointerHeld = false;  // primary button or finger down
    Vector2 scrollDelta;
    bool submitPressed = false;  // "Submit" went down this frame
    bool cancelPressed = false;  // "Back" went down this frame
    Vector2 move;                // "UI Horizontal", "UI Vertical"
    float deltaTime = 0;         // unscaled seconds since the last frame
};

class EventSystem;

class InputModule {
public:
    virtual ~InputModule() = default;
    bool enabled = true;
    virtual void Process(EventSystem& system, const UIActionStates& input) = 0;
    // Drops hover and press state (when the module is switched off).
    virtual void Deactivate(EventSystem&) {}
    // An element is going away: drop every reference to it.
    virtual void Forget(const RectTransform*) {}
};

// Mouse and touch: hover, press, click, scroll, drag.
class PointerInputModule : public InputModule {
public:
    void Process(EventSystem& system, const UIActionStates& input) override;
    void Deactivate(EventSystem& system) override;
    // Forgets the hovered element, sending it exit.
    void DeselectUnderPointer(EventSystem& system);
    void Forget(const RectTransform* element) override;
    const PointerEventData& pointerData() const { return data_; }

private:
    void UpdateHover(EventSystem& system, RectTransform* target);

    PointerEventData data_;
    std::vector<RectTransform*> hovered_;
    bool wasHeld_ = false;
};

// Gamepad and keyboard: move between selectables, submit and cancel.
class ControllerInputModule : public InputModule {
public:
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    float deadZone = 0.5f;
    void Process(EventSystem& system, const UIActionStates& input) override;
    // The next move action is ignored (a selection was just set by code).
    void SkipNextMoveEvent() { skipNextMove_ = true; }

private:
    MoveDirection held_ = MoveDirection::None;
    float repeatTimer_ = 0;
    bool skipNextMove_ = false;
};

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    RectTransform* currentSelectedGameObject() const { return selected_; }
    // Deselects the old element and selects the new one (null clears).
    void SetSelectedGameObject(RectTransform* element);
    void ForgetSelection() { selected_ = nullptr; }

    // Move, submit and cancel reach controls only while this is set.
    bool sendNavigationEvents = true;
    std::vector<InputModule*> modules;

    // Runs every enabled module with this frame's input.
    void Update(const UIActionStates& input);

    // Elements with a raycast target under a screen point, top first.
    std::vector<RectTransform*> RaycastAll(const Vector2& screenPoint) const;
    // Whether the last pointer position lies over an interface element.
    bool IsPointerOverGameObject() const;
    Vector2 lastPointerPosition() const { return lastPointer_; }
    void SetLastPointerPosition(const Vector2& p, bool present) { lastPointer_ = p; pointerPresent_ = present; }

    // Work to run after this frame's events (changes to the element tree that
    // must not happen while an event is being delivered).
    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    // Called by every element as it is destroyed.
    static void OnElementDestroyed(const RectTransform* element);

    // The nearest element at or above with event handlers (null when none).
    static RectTransform* HandlerTarget(RectTransform* element);

private:
    RectTransform* selected_ = nullptr;
    std::vector<std::function<void()>> deferred_;
    Vector2 lastPointer_;
    bool pointerPresent_ = false;
};

// Lets content authors bind handlers to events of an element.
class EventTrigger : public EventHandler {
public:
    enum class EventTriggerType {
        PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Scroll, Select, Deselect, Submit, Cancel
    };
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData*> callback;
    };

    explicit EventTrigger(RectTransform& rect);
    ~EventTrigger() override;
    EventTrigger(const EventTrigger&) = delete;
    EventTrigger& operator=(const EventTrigger&) = delete;

    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, &d); }
    void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, &d); }
    void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, &d); }
    void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, &d); }
    void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, &d); }
    void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, &d); }
    void OnScroll(PointerEventData& d) override { Fire(EventTriggerType::Scroll, &d); }
    void OnSelect() override { Fire(EventTriggerType::Select, nullptr); }
    void OnDeselect() override { Fire(EventTriggerType::Deselect, nullptr); }
    void OnSubmit() override { Fire(EventTriggerType::Submit, nullptr); }
    void OnCancel() override { Fire(EventTriggerType::Cancel, nullptr); }

private:
    void Fire(EventTriggerType type, PointerEventData* data);
    RectTransform& rect_;
};

}  // namespace engine::ui
