#pragma once
// Small interface scenes for the tests: a screen canvas and elements owned here.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::test {

class Scene {
public:
    explicit Scene(Vector2 screen = {800, 600}) {
        Canvas::SetScreenSize(screen);
        root = Make<RectTransform>("Canvas");
        canvas = Make<Canvas>(*root);
    }

    template <class T, class... A>
    T* Make(A&&... args) {
        auto owned = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        keep_.push_back(owned);
        return raw;
    }

    // An element at a screen-pixel rectangle (x, y = bottom-left) under a parent
    // anchored at its bottom-left corner.
    RectTransform* Box(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
        RectTransform* r = Make<RectTransform>(name, parent);
        r->anchorMin = r->anchorMax = {0, 0};
        r->pivot = {0, 0};
        r->anchoredPosition = {x, y};
        r->sizeDelta = {w, h};
        return r;
    }

    ~Scene() {
        // Children first, so that nothing points at a destroyed parent.
        while (!keep_.empty()) keep_.pop_back();
    }

    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;

private:
    std::vector<std::shared_ptr<void>> keep_;
};

}  // namespace engine::ui::test
