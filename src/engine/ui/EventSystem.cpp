/*
 * Finds what lies under the pointer and delivers pointer, selection and navigation events to
 * handlers. Each update hands one input snapshot to the live input modules of the system. The
 * pointer module compares it with the state kept from the previous call to derive hover, press,
 * drag and click, while the controller module acts on the selected object. Handlers may change the
 * selection or destroy objects, so that state is read again between deliveries.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool IsLive(const Component* c) { return c && c->isActiveAndEnabled(); }

std::vector<EventHandler*> HandlersOf(GameObject* object) {
    std::vector<EventHandler*> out;
    if (!object) return out;
    for (EventHandler* h : object->GetComponents<EventHandler>()) {
        // The cast goes across from the handler interface to Component, where the enabled state
        // is; a handler that is no component gives null and is dropped.
        if (IsLive(dynamic_cast<Component*>(h))) out.push_back(h);
    }
    return out;
}

GameObject* Parent(GameObject* o) {
    Transform* p = o->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// Graphics hit in one canvas: later siblings draw on top, so walk them last-first.
void CollectHits(RectTransform& rect, const Vector2& p, std::vector<GameObject*>& hits) {
    // An inactive object cuts off its whole subtree.
    if (!rect.gameObject().activeInHierarchy()) return;
    const auto kids = rect.children();
    // Children come before their parent because they draw over it, which keeps hits ordered front
    // to back.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) CollectHits(**it, p, hits);
    const Graphic* g = rect.GetComponent<Graphic>();
    if (IsLive(g) && g->raycastTarget && rect.ContainsScreenPoint(p) && CanvasGroup::AllowsRaycasts(rect))
        hits.push_back(&rect.gameObject());
}

}  // namespace

EventSystem::EventSystem() { Systems().push_back(this); }
EventSystem::~EventSystem() { std::erase(Systems(), this); }

// The newest system is the current one; when it is destroyed, the one created before it takes
// over.
EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::Send(GameObject* target, const std::function<void(EventHandler&)>& deliver) {
    Ref<GameObject> alive(target);
    for (EventHandler* h : HandlersOf(target)) {
        if (!alive) return;  // a handler destroyed the object
        deliver(*h);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Selecting the same object again raises neither event.
    if (object == selected_.get()) return;
    GameObject* old = selected_.get();
    selected_ = object;
    Send(old, [](EventHandler& h) { h.OnDeselect(); });
    // selected_ is read again because an OnDeselect handler may already have selected something
    // else.
    Send(selected_.get(), [](EventHandler& h) { h.OnSelect(); });
}

// Finds the nearest object, from the hit one upwards, with a live handler, so a hit on an icon
// inside a button reaches the button.
GameObject* EventSystem::HandlerTarget(GameObject* object) {
    for (GameObject* o = object; o; o = Parent(o)) {
        if (!HandlersOf(o).empty()) return o;
    }
    return nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::allCanvases()) {
        // Nested canvases are left out because the walk from their root already reaches their
        // graphics; listing them too would report hits twice.
        if (IsLive(c) && c->isRootCanvas() && c->rectTransform()) canvases.push_back(c);
    }
    // Highest sorting order first; among equals the later canvas draws on top.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<GameObject*> hits;
    for (Canvas* c : canvases) {
        Vector2 local;
        if (c->ScreenToCanvasPoint(screenPoint, local)) CollectHits(*c->rectTransform(), local, hits);
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const { return pointerPresent_ && !RaycastAll(lastPointer_).empty(); }

void EventSystem::Update() {
    if (actionSource) Process(actionSource());
}

void EventSystem::Process(const UIActionStates& input) {
    lastPointer_ = input.pointerPosition;
    pointerPresent_ = input.pointerPresent;
    for (InputModule* m : GetComponents<InputModule>()) {
        if (IsLive(m)) m->Process(*this, input);
    }
}

// A disabled module receives no more input, so hover and press are released here.
void InputModule::OnDisable() {
    if (EventSystem* es = GetComponent<EventSystem>()) Deactivate(*es);
}

// Hover covers the target and each ancestor with a live handler. Moving from A to its sibling B
// under P exits A and enters B, while P, present in both lists, gets neither event.
void PointerInputModule::UpdateHover(GameObject* target) {
    std::vector<GameObject*> now;
    for (GameObject* o = target; o; o = Parent(o)) {
        if (!HandlersOf(o).empty()) now.push_back(o);
    }
    // A copy is walked because a handler that disables this module reaches Deactivate, which
    // rewrites hovered_.
    const auto before = hovered_;
    for (const Ref<GameObject>& old : before) {
        if (old && std::find(now.begin(), now.end(), old.get()) == now.end())
            EventSystem::Send(old.get(), [&](EventHandler& h) { h.OnPointerExit(data_); });
    }
    // Enters run from the outermost object inwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const bool wasThere = std::any_of(before.begin(), before.end(), [&](const auto& r) { return r.get() == *it; });
        if (!wasThere) EventSystem::Send(*it, [&](EventHandler& h) { h.OnPointerEnter(data_); });
    }
    hovered_.assign(now.begin(), now.end());
    data_.pointerEnter = target;
}

void PointerInputModule::Process(EventSystem& system, const UIActionStates& input) {
    data_.position = input.pointerPosition;
    GameObject* hit = nullptr;
    if (input.pointerPresent) {
        const auto hits = system.RaycastAll(input.pointerPosition);
        if (!hits.empty()) hit = hits.front();
    }
    data_.rawHit = hit;
    GameObject* target = EventSystem::HandlerTarget(hit);
    UpdateHover(target);

    // wasHeld_ is the button state of the previous call; comparing it with the current one tells a
    // new press from a drag and a release.
    if (input.pointerHeld && !wasHeld_) {
        data_.pressPosition = input.pointerPosition;
        press_ = target;
        data_.pointerPress = target;
        EventSystem::Send(target, [&](EventHandler& h) { h.OnPointerDown(data_); });
        // A press selects the control pressed, or clears the selection.
        GameObject* sel = nullptr;
        // The search starts at the hit object, not at target, and passes over handlers that are
        // not Selectable.
        for (GameObject* o = hit; o; o = Parent(o)) {
            if (IsLive(o->GetComponent<Selectable>())) {
                sel = o;
                break;
            }
        }
        system.SetSelectedGameObject(sel);
    } else if (input.pointerHeld && press_) {
        EventSystem::Send(press_.get(), [&](EventHandler& h) { h.OnDrag(data_); });
    } else if (!input.pointerHeld && wasHeld_) {
        GameObject* press = press_.get();
        EventSystem::Send(press, [&](EventHandler& h) { h.OnPointerUp(data_); });
        // A click needs the release over the object that was pressed; press_ is checked again
        // because OnPointerUp may have destroyed it.
        if (press && press == target && press_) EventSystem::Send(press, [&](EventHandler& h) { h.OnPointerClick(data_); });
        press_ = nullptr;
        data_.pointerPress = nullptr;
    }
    wasHeld_ = input.pointerHeld;

    if (input.scrollDelta.sqrMagnitude() > 0 && target) {
        data_.scrollDelta = input.scrollDelta;
        EventSystem::Send(target, [&](EventHandler& h) { h.OnScroll(data_); });
    }
}

// Sends the exit events and clears the hover list; the system's selected object stays as it is.
void PointerInputModule::DeselectUnderPointer() { UpdateHover(nullptr); }

// A press in progress is dropped without OnPointerUp or OnPointerClick.
void PointerInputModule::Deactivate(EventSystem&) {
    DeselectUnderPointer();
    press_ = nullptr;
    data_.pointerPress = nullptr;
    wasHeld_ = false;
}

void ControllerInputModule::Process(EventSystem& system, const UIActionStates& input) {
    if (!system.sendNavigationEvents) return;
    GameObject* sel = system.currentSelectedGameObject();
    if (sel && input.submitPressed) EventSystem::Send(sel, [](EventHandler& h) { h.OnSubmit(); });
    // Submitting may have moved or cleared the selection, so cancel goes to whatever is selected
    // now.
    sel = system.currentSelectedGameObject();
    if (sel && input.cancelPressed) EventSystem::Send(sel, [](EventHandler& h) { h.OnCancel(); });

    MoveDirection dir = MoveDirection::None;
    if (std::abs(input.move.x) >= deadZone || std::abs(input.move.y) >= deadZone) {
        // The larger axis wins, and a tie goes to the vertical one: (0.7, 0.7) past the dead zone
        // means Up.
        if (std::abs(input.move.x) > std::abs(input.move.y)) dir = input.move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        else dir = input.move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    if (dir == MoveDirection::None) {
        // Returning to the centre forgets the direction, so the next push fires at once.
        held_ = MoveDirection::None;
        return;
    }
    bool fire = false;
    // A new direction fires immediately, then repeats while held. With a repeatDelay of 0.5 and 10
    // actions per second, moves come at about 0, 0.5, 0.6 and 0.7 seconds.
    if (dir != held_) {
        fire = true;
        repeatTimer_ = repeatDelay;
    } else {
        repeatTimer_ -= input.deltaTime;
        if (repeatTimer_ <= 0) {
            fire = true;
            // A rate of zero would divide by zero, so the first delay is used for each repeat.
            repeatTimer_ = inputActionsPerSecond > 0 ? 1 / inputActionsPerSecond : repeatDelay;
        }
    }
    held_ = dir;
    if (!fire) return;
    // The flag swallows one due move; held_ and the timer are already updated, so holding on
    // repeats as usual.
    if (skipNextMove_) {
        skipNextMove_ = false;
        return;
    }
    sel = system.currentSelectedGameObject();
    if (!sel) return;
    Selectable* s = sel->GetComponent<Selectable>();
    if (IsLive(s)) s->OnMove(dir);
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData* data) {
    // Entries that share a type all run, in list order.
    for (const Entry& e : triggers) {
        if (e.eventID == type) e.callback.Invoke(data);
    }
}

}  // namespace engine::ui
