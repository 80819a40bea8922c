#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

RectTransform::RectTransform(std::string name, RectTransform* parent) : name_(std::move(name)) { SetParent(parent); }

RectTransform::~RectTransform() {
    EventSystem::OnElementDestroyed(this);
    SetParent(nullptr);
    for (RectTransform* c : children_) c->parent_ = nullptr;
}

void RectTransform::SetParent(RectTransform* parent) {
    if (parent == parent_) return;
    for (RectTransform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

int RectTransform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void RectTransform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

RectTransform* RectTransform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (RectTransform* c : children_) {
        if (c->name_ != head) continue;
        if (slash == std::string::npos) return c;
        if (RectTransform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void RectTransform::SetActive(bool active) { active_ = active; }

bool RectTransform::activeInHierarchy() const {
    for (const RectTransform* p = this; p; p = p->parent_) {
        if (!p->active_) return false;
    }
    return true;
}

Canvas* RectTransform::canvas() const {
    for (const RectTransform* p = this; p; p = p->parent_) {
        if (p->canvasHere) return p->canvasHere;
    }
    return nullptr;
}

RectTransform::Frame RectTransform::ResolveFrame() const {
    if (canvasHere && (canvasHere->isRootCanvas() || !parent_)) {
        const Vector2 px = canvasHere->pixelSize();
        const float s = canvasHere->scaleFactor();
        return {Vector2::Scale(pivot, px), {s * localScale.x, s * localScale.y}, px / s};
    }
    if (!parent_) return {anchoredPosition, localScale, sizeDelta};
    const Frame pf = parent_->ResolveFrame();
    const Vector2 ps = pf.size;
    const Vector2 parentMin = -Vector2::Scale(parent_->pivot, ps);
    const Vector2 aMin = parentMin + Vector2::Scale(anchorMin, ps);
    const Vector2 aMax = parentMin + Vector2::Scale(anchorMax, ps);
    const Vector2 mySize = Vector2::Scale(anchorMax - anchorMin, ps) + sizeDelta;
    const Vector2 anchorRef = aMin + Vector2::Scale(aMax - aMin, pivot);
    const Vector2 pivotLocal = anchorRef + anchoredPosition;
    return {pf.pivotScreen + Vector2::Scale(pivotLocal, pf.scale), Vector2::Scale(pf.scale, localScale), mySize};
}

Vector2 RectTransform::size() const { return ResolveFrame().size; }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    const Vector2 parentSize = parent_ ? parent_->size() : Vector2::zero;
    if (axis == 0) sizeDelta.x = newSize - (anchorMax.x - anchorMin.x) * parentSize.x;
    else sizeDelta.y = newSize - (anchorMax.y - anchorMin.y) * parentSize.y;
}

ScreenRect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

ScreenRect RectTransform::GetScreenRect() const {
    const Frame f = ResolveFrame();
    const Vector2 scaled = Vector2::Scale(f.size, f.scale);
    const Vector2 min = f.pivotScreen - Vector2::Scale(pivot, scaled);
    // A negative scale mirrors the rectangle; keep width and height positive.
    const float x0 = std::min(min.x, min.x + scaled.x);
    const float y0 = std::min(min.y, min.y + scaled.y);
    return {x0, y0, std::abs(scaled.x), std::abs(scaled.y)};
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    const ScreenRect r = GetScreenRect();
    corners[0] = {r.x, r.y};
    corners[1] = {r.x, r.y + r.height};
    corners[2] = {r.x + r.width, r.y + r.height};
    corners[3] = {r.x + r.width, r.y};
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    return GetScreenRect().Contains(screenPoint);
}

}  // namespace engine::ui
