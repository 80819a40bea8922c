#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* CreateElement(const std::string& name, RectTransform* parent) {
    GameObject* go = GameObject::Create(name);
    if (!go) return nullptr;
    if (parent) go->transform().SetParent(&parent->transform(), false);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parent() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

std::vector<RectTransform*> RectTransform::children() const {
    std::vector<RectTransform*> out;
    const Transform& t = transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        if (auto* r = t.GetChild(i)->gameObject().GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

RectTransform* RectTransform::Find(const std::string& path) const {
    Transform* t = transform().Find(path);
    return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::activeInHierarchy() const { return gameObject().activeInHierarchy(); }

Canvas* RectTransform::canvas() const {
    for (const RectTransform* p = this; p; p = p->parent()) {
        if (Canvas* c = p->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

void RectTransform::Sync() const {
    const Vector3 lp = transform().localPosition();
    if (!synced_) {
        lastWritten_ = lp;
        synced_ = true;
        return;
    }
    if (lp.x != lastWritten_.x || lp.y != lastWritten_.y) {
        anchoredPosition_ += Vector2(lp.x - lastWritten_.x, lp.y - lastWritten_.y);
    }
    lastWritten_ = lp;
}

void RectTransform::WriteLocal(const Vector2& pivotLocal) const {
    const Vector3 lp = transform().localPosition();
    if (lp.x == pivotLocal.x && lp.y == pivotLocal.y) {
        lastWritten_ = lp;
        return;
    }
    const Vector3 next{pivotLocal.x, pivotLocal.y, lp.z};
    transform().SetLocalPosition(next);
    lastWritten_ = next;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    Sync();
    anchoredPosition_ = p;
    ResolveFrame();  // writes the Transform
}

Vector2 RectTransform::localScale() const {
    const Vector3 s = transform().localScale();
    return {s.x, s.y};
}

void RectTransform::SetLocalScale(const Vector2& s) {
    const Vector3 old = transform().localScale();
    transform().SetLocalScale({s.x, s.y, old.z});
}

RectTransform::Frame RectTransform::ResolveFrame() const {
    Sync();
    const Canvas* own = GetComponent<Canvas>();
    const RectTransform* parentRect = parent();
    if (own && own->isRootCanvas()) {
        const Vector2 px = own->pixelSize();
        const float s = own->scaleFactor();
        const Vector2 pivotPx = Vector2::Scale(pivot, px);
        if (own->renderMode != Canvas::RenderMode::WorldSpace) {
            // A screen canvas sits on the screen: its transform is the pivot's pixel.
            transform().SetLocalScale({s, s, 1});
            WriteLocal(pivotPx);
        }
        return {pivotPx, {s, s}, s > 0 ? px / s : px};
    }
    if (!parentRect) return {anchoredPosition_, localScale(), sizeDelta};
    const Frame pf = parentRect->ResolveFrame();
    const Vector2 ps = pf.size;
    const Vector2 parentMin = -Vector2::Scale(parentRect->pivot, ps);
    const Vector2 aMin = parentMin + Vector2::Scale(anchorMin, ps);
    const Vector2 aMax = parentMin + Vector2::Scale(anchorMax, ps);
    const Vector2 mySize = Vector2::Scale(anchorMax - anchorMin, ps) + sizeDelta;
    const Vector2 anchorRef = aMin + Vector2::Scale(aMax - aMin, pivot);
    const Vector2 pivotLocal = anchorRef + anchoredPosition_;
    WriteLocal(pivotLocal);
    return {pf.pivotScreen + Vector2::Scale(pivotLocal, pf.scale), Vector2::Scale(pf.scale, localScale()), mySize};
}

Vector2 RectTransform::size() const { return ResolveFrame().size; }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    const RectTransform* p = parent();
    const Vector2 parentSize = p ? p->size() : Vector2::zero;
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

bool RectTransform::ContainsScreenPointSeenBy(const Vector2& screenPoint, const Camera* camera) const {
    const Canvas* c = canvas();
    if (!c) return ContainsScreenPoint(screenPoint);
    Vector2 local;
    return c->ScreenToCanvasPoint(screenPoint, local, camera) && ContainsScreenPoint(local);
}

Vector2 RectTransform::ScreenCenterSeenBy(const Camera* camera) const {
    const Vector2 center = GetScreenRect().center();
    const Canvas* c = canvas();
    if (!c) return center;
    return c->CanvasToScreenPoint(center, camera);
}

}  // namespace engine::ui
