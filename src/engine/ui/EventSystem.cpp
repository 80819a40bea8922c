#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

EventSystem*& Current() {
    static EventSystem* current = nullptr;
    return current;
}

template <class F>
void Send(RectTransform* target, F&& f) {
    if (!target) return;
    const auto handlers = target->handlers;
    for (EventHandler* h : handlers) f(*h);
}

// Graphics hit in one canvas: later siblings draw on top, so walk them last-first.
void CollectHits(RectTransform& rect, const Vector2& p, std::vector<RectTransform*>& hits) {
    if (!rect.activeSelf()) return;
    const auto& kids = rect.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) CollectHits(**it, p, hits);
    Graphic* g = rect.graphic;
    if (g && g->enabled && g->raycastTarget && rect.ContainsScreenPoint(p) && CanvasGroup::AllowsRaycasts(rect))
        hits.push_back(&rect);
}

}  // namespace

EventSystem::EventSystem() {
    if (!Current()) Current() = this;
}

EventSystem::~EventSystem() {
    if (Current() == this) Current() = nullptr;
}

EventSystem* EventSystem::current() { return Current(); }

void EventSystem::SetSelectedGameObject(RectTransform* element) {
    if (element == selected_) return;
    RectTransform* old = selected_;
    selected_ = element;
    Send(old, [](EventHandler& h) { h.OnDeselect(); });
    Send(selected_, [](EventHandler& h) { h.OnSelect(); });
}

RectTransform* EventSystem::HandlerTarget(RectTransform* element) {
    for (RectTransform* p = element; p; p = p->parent()) {
        if (!p->handlers.empty()) return p;
    }
    return nullptr;
}

std::vector<RectTransform*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::allCanvases()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    }
    // Highest sorting order first; among equals the later canvas draws on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<RectTransform*> hits;
    for (auto it = canvases.begin(); it != canvases.end();) {
        auto end = std::find_if(it, canvases.end(), [&](const Canvas* c) { return c->sortingOrder != (*it)->sortingOrder; });
        for (auto c = end; c != it;) {
            --c;
            Vector2 local;
            if ((*c)->ScreenToCanvasPoint(screenPoint, local)) CollectHits((*c)->rectTransform(), local, hits);
        }
        it = end;
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    return pointerPresent_ && !RaycastAll(lastPointer_).empty();
}

void EventSystem::Update(const UIActionStates& input) {
    SetLastPointerPosition(input.pointerPosition, input.pointerPresent);
    for (InputModule* m : modules) {
        if (m && m->enabled) m->Process(*this, input);
    }
    while (!deferred_.empty()) {
        auto work = std::move(deferred_);
        deferred_.clear();
        for (auto& w : work) w();
    }
}

void EventSystem::OnElementDestroyed(const RectTransform* element) {
    EventSystem* es = Current();
    if (!es) return;
    if (es->selected_ == element) es->selected_ = nullptr;
    for (InputModule* m : es->modules) {
        if (m) m->Forget(element);
    }
}

void PointerInputModule::Forget(const RectTransform* element) {
    std::erase(hovered_, element);
    if (data_.pointerPress == element) data_.pointerPress = nullptr;
    if (data_.pointerEnter == element) data_.pointerEnter = nullptr;
    if (data_.rawHit == element) data_.rawHit = nullptr;
}

void PointerInputModule::UpdateHover(EventSystem&, RectTransform* target) {
    std::vector<RectTransform*> now;
    for (RectTransform* p = target; p; p = p->parent()) {
        if (!p->handlers.empty()) now.push_back(p);
    }
    for (RectTransform* old : std::vector<RectTransform*>(hovered_)) {
        if (std::find(now.begin(), now.end(), old) == now.end()) Send(old, [&](EventHandler& h) { h.OnPointerExit(data_); });
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (std::find(hovered_.begin(), hovered_.end(), *it) == hovered_.end())
            Send(*it, [&](EventHandler& h) { h.OnPointerEnter(data_); });
    }
    hovered_ = std::move(now);
    data_.pointerEnter = target;
}

void PointerInputModule::Process(EventSystem& system, const UIActionStates& input) {
    data_.position = input.pointerPosition;
    RectTransform* hit = nullptr;
    if (input.pointerPresent) {
        const auto hits = system.RaycastAll(input.pointerPosition);
        if (!hits.empty()) hit = hits.front();
    }
    data_.rawHit = hit;
    RectTransform* target = EventSystem::HandlerTarget(hit);
    UpdateHover(system, target);

    if (input.pointerHeld && !wasHeld_) {
        data_.pressPosition = input.pointerPosition;
        data_.pointerPress = target;
        Send(target, [&](EventHandler& h) { h.OnPointerDown(data_); });
        // A press selects the control pressed, or clears the selection.
        RectTransform* sel = nullptr;
        for (RectTransform* p = hit; p; p = p->parent()) {
            if (p->selectable) { sel = p; break; }
        }
        system.SetSelectedGameObject(sel);
    } else if (input.pointerHeld && data_.pointerPress) {
        Send(data_.pointerPress, [&](EventHandler& h) { h.OnDrag(data_); });
    } else if (!input.pointerHeld && wasHeld_) {
        RectTransform* press = data_.pointerPress;
        Send(press, [&](EventHandler& h) { h.OnPointerUp(data_); });
        if (press && press == target) Send(press, [&](EventHandler& h) { h.OnPointerClick(data_); });
        data_.pointerPress = nullptr;
    }
    wasHeld_ = input.pointerHeld;

    if (input.scrollDelta.sqrMagnitude() > 0 && target) {
        data_.scrollDelta = input.scrollDelta;
        Send(target, [&](EventHandler& h) { h.OnScroll(data_); });
    }
}

void PointerInputModule::DeselectUnderPointer(EventSystem& system) { UpdateHover(system, nullptr); }

void PointerInputModule::Deactivate(EventSystem& system) {
    DeselectUnderPointer(system);
    data_.pointerPress = nullptr;
    wasHeld_ = false;
}

void ControllerInputModule::Process(EventSystem& system, const UIActionStates& input) {
    if (!system.sendNavigationEvents) return;
    RectTransform* sel = system.currentSelectedGameObject();
    if (sel && input.submitPressed) Send(sel, [](EventHandler& h) { h.OnSubmit(); });
    if (sel && input.cancelPressed) Send(sel, [](EventHandler& h) { h.OnCancel(); });

    MoveDirection dir = MoveDirection::None;
    if (std::abs(input.move.x) >= deadZone || std::abs(input.move.y) >= deadZone) {
        if (std::abs(input.move.x) > std::abs(input.move.y)) dir = input.move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        else dir = input.move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    if (dir == MoveDirection::None) {
        held_ = MoveDirection::None;
        return;
    }
    bool fire = false;
    if (dir != held_) {
        fire = true;
        repeatTimer_ = repeatDelay;
    } else {
        repeatTimer_ -= input.deltaTime;
        if (repeatTimer_ <= 0) {
            fire = true;
            repeatTimer_ = inputActionsPerSecond > 0 ? 1 / inputActionsPerSecond : repeatDelay;
        }
    }
    held_ = dir;
    if (!fire) return;
    if (skipNextMove_) {
        skipNextMove_ = false;
        return;
    }
    sel = system.currentSelectedGameObject();
    if (sel && sel->selectable) sel->selectable->OnMove(dir);
}

EventTrigger::EventTrigger(RectTransform& rect) : rect_(rect) { rect_.handlers.push_back(this); }
EventTrigger::~EventTrigger() { std::erase(rect_.handlers, static_cast<EventHandler*>(this)); }

void EventTrigger::Fire(EventTriggerType type, PointerEventData* data) {
    for (const Entry& e : triggers) {
        if (e.eventID == type) e.callback.Invoke(data);
    }
}

}  // namespace engine::ui
