/*
 * Gives controls their shared behaviour: pointer and selection events set flags, the flags reduce
 * to one state, and ApplyTint fades the target graphic to that state's colour. Each control is
 * listed in a common registry from construction to destruction, and FindSelectable searches that
 * list for a neighbour on screen. OnMove picks a neighbour by the navigation mode and hands it to
 * the event system through Select; the selected flag itself changes only in OnSelect and
 * OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// A function-local static is built on first use, so it exists even for a control constructed
// during static initialisation.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

// Registration follows the object's lifetime, not its enabled state, so users of the list must
// filter out inactive controls themselves.
Selectable::Selectable() { Registry().push_back(this); }

Selectable::~Selectable() { std::erase(Registry(), this); }

void Selectable::Awake() { ApplyTint(); }

// Clears the pointer flags so that a control disabled under the pointer does not come back hovered
// or pressed. The selected flag stays until OnDeselect.
void Selectable::OnDisable() {
    hovered_ = false;
    pressed_ = false;
}

// This is the live list, not a copy: creating or destroying a control while iterating over it
// invalidates the iterators.
const std::vector<Selectable*>& Selectable::allSelectables() { return Registry(); }

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    const RectTransform* r = rectTransform();
    // The group check needs a rectangle to start from; without one only the control's own flag
    // counts.
    return interactable_ && (!r || CanvasGroup::AllowsInteraction(*r));
}

void Selectable::SetColors(const ColorBlock& block) {
    colors = block;
    ApplyTint();
}

// The order of the tests is the priority. A control that is pressed, selected and hovered at once
// reports Pressed, and after release it reports Selected rather than Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTint() {
    // Unset, the object's own graphic takes the tint (so copies tint their own).
    Graphic* target = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (!target) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    target->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; ApplyTint(); }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; ApplyTint(); }
// A press on a control that is not interactable is not remembered, so enabling it before the
// release does not show it as pressed.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); ApplyTint(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; ApplyTint(); }

void Selectable::OnSelect() {
    // The flag is set before the event fires, so listeners already see the new state.
    selected_ = true;
    ApplyTint();
    onSelect.Invoke();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyTint();
    onDeselect.Invoke();
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

// Scores each candidate by the distance along the direction over the squared distance, measured
// between screen centres. Looking up, a control at (0, 100) scores 100 / 10000 = 0.01 and one at
// (30, 60) scores 60 / 4500 = 0.013, so the nearer one wins although it is off to the side.
// Returns null when nothing qualifies.
Selectable* Selectable::FindSelectable(Vector2 dir) const {
    dir = dir.normalized();
    const RectTransform* own = rectTransform();
    if (!own) return nullptr;
    const Vector2 from = own->GetScreenRect().center();
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* s : Registry()) {
        // A control whose navigation mode is None is skipped as a destination too.
        if (s == this || !s->CanNavigateTo() || !s->rectTransform()) continue;
        // Only controls on the same canvas are neighbours.
        if (s->rectTransform()->canvas() != own->canvas()) continue;
        const Vector2 to = s->rectTransform()->GetScreenRect().center() - from;
        const float along = Vector2::Dot(dir, to);
        // Drops whatever lies behind or exactly sideways.
        if (along <= 0) continue;
        // Prefer what lies straight ahead and near: along / distance squared.
        const float score = along / std::max(1e-6f, to.sqrMagnitude());
        // On equal scores the control registered first is kept.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// Explicit mode returns the wired neighbour unchecked, possibly null; Vertical and Automatic
// search the screen; the remaining modes give null. The other three directions work the same way,
// with Horizontal in place of Vertical for left and right.
Selectable* Selectable::FindSelectableOnUp() const {
    using M = Navigation::Mode;
    if (navigation.mode == M::Explicit) return navigation.selectOnUp.get();
    if (navigation.mode == M::Vertical || navigation.mode == M::Automatic) return FindSelectable(Vector2::up);
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    using M = Navigation::Mode;
    if (navigation.mode == M::Explicit) return navigation.selectOnDown.get();
    if (navigation.mode == M::Vertical || navigation.mode == M::Automatic) return FindSelectable(Vector2::down);
    return nullptr;
}
Selectable* Selectable::FindSelectableOnLeft() const {
    using M = Navigation::Mode;
    if (navigation.mode == M::Explicit) return navigation.selectOnLeft.get();
    if (navigation.mode == M::Horizontal || navigation.mode == M::Automatic) return FindSelectable(Vector2::left);
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    using M = Navigation::Mode;
    if (navigation.mode == M::Explicit) return navigation.selectOnRight.get();
    if (navigation.mode == M::Horizontal || navigation.mode == M::Automatic) return FindSelectable(Vector2::right);
    return nullptr;
}

void Selectable::OnMove(MoveDirection direction) {
    Selectable* next = nullptr;
    switch (direction) {
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::None: break;
    }
    // Needed for explicit neighbours, which may be disabled. Usable ignores the navigation mode,
    // so a wired neighbour set to None can still be reached. With no target the selection stays
    // where it is.
    if (next && next->Usable()) next->Select();
}

}  // namespace engine::ui
