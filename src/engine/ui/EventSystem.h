#pragma once
// The interface's event system: the selected object, pointer enter, exit,
// down, up and click by raycast through the canvases (top canvas first,
// honouring canvas groups), scroll, and submit, cancel and move from the named
// input actions. Input reaches it as one record of action states per frame
// (from actionSource each Update, or given to Process), so it runs without any
// device. The input modules are components on the event system's object.
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    GameObject* pointerEnter = nullptr;  // object under the pointer with handlers
    GameObject* pointerPress = nullptr;  // object the press went to
    GameObject* rawHit = nullptr;        // top graphic under the pointer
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

class InputModule : public Component {
public:
    virtual void Process(EventSystem& system, const UIActionStates& input) = 0;
    // Switching a module off drops its hover and press state.
    void OnDisable() override;

protected:
    virtual void Deactivate(EventSystem&) {}
};

// Mouse and touch: hover, press, click, scroll, drag.
class PointerInputModule : public InputModule {
public:
    void Process(EventSystem& system, const UIActionStates& input) override;
    // Forgets the hovered objects, sending them exit.
    void DeselectUnderPointer();
    const PointerEventData& pointerData() const { return data_; }

protected:
    void Deactivate(EventSystem& system) override;

private:
    void UpdateHover(GameObject* target);

    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;
    Ref<GameObject> press_;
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

class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    // The most recent live event system.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null clears).
    void SetSelectedGameObject(GameObject* object);

    // Move, submit and cancel reach controls only while this is set.
    bool sendNavigationEvents = true;
    // Read each frame by Update; unset, the event system waits for Process.
    std::function<UIActionStates()> actionSource;

    void Update() override;
    // Runs every enabled module of this object with one frame's input.
    void Process(const UIActionStates& input);

    // Objects with a raycast-target graphic under a screen point, top first.
    std::vector<GameObject*> RaycastAll(const Vector2& screenPoint) const;
    // Whether the last pointer position lies over an interface element.
    bool IsPointerOverGameObject() const;
    Vector2 lastPointerPosition() const { return lastPointer_; }

    // The nearest object at or above with an enabled event handler (null when none).
    static GameObject* HandlerTarget(GameObject* object);
    // Delivers an event to the enabled handlers of one object.
    static void Send(GameObject* target, const std::function<void(EventHandler&)>& deliver);

private:
    Ref<GameObject> selected_;
    Vector2 lastPointer_;
    bool pointerPresent_ = false;
};

// Lets content authors bind handlers to events of an object.
class EventTrigger : public Component, public EventHandler {
public:
    enum class EventTriggerType {
        PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Scroll, Select, Deselect, Submit, Cancel
    };
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData*> callback;
    };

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
};

}  // namespace engine::ui
