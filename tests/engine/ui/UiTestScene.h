#pragma once
// Small interface scenes for the tests: a runtime, a screen canvas and an
// event system with both input modules.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::test {

class Scene {
public:
    explicit Scene(int width = 800, int height = 600) {
        Screen::SetResolution(width, height);
        root = CreateElement("Canvas");
        canvas = root->gameObject().AddComponent<Canvas>();
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        pointer = es->AddComponent<PointerInputModule>();
        controller = es->AddComponent<ControllerInputModule>();
    }
    ~Scene() { Screen::Reset(); }

    template <class T>
    static T* Add(RectTransform* r) {
        return r->gameObject().AddComponent<T>();
    }

    // An element at a pixel rectangle (x, y = bottom-left) in its parent,
    // anchored at the parent's bottom-left corner.
    RectTransform* Box(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
        RectTransform* r = CreateElement(name, parent);
        r->anchorMin = r->anchorMax = {0, 0};
        r->pivot = {0, 0};
        r->SetAnchoredPosition({x, y});
        r->sizeDelta = {w, h};
        return r;
    }

    void Pointer(Vector2 p, bool held = false) {
        UIActionStates in;
        in.pointerPosition = p;
        in.pointerHeld = held;
        events->Process(in);
    }
    void Click(Vector2 p) {
        Pointer(p, true);
        Pointer(p, false);
    }

    Runtime runtime;
    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    PointerInputModule* pointer = nullptr;
    ControllerInputModule* controller = nullptr;
};

}  // namespace engine::ui::test
