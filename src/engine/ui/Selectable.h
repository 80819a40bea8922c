#pragma once
// The base of every control: interactable state, colour tints per state,
// navigation to neighbours (explicit, or automatic by position on screen).
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

void RegisterComponents();

class Graphic;
class Selectable;

enum class MoveDirection { Left, Up, Right, Down, None };

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor = {0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor = {0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor = {0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor = {0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public EventHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable();
    ~Selectable() override;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;

    Navigation navigation;
    ColorBlock colors;
    // The graphic tinted by state; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;
    void SetColors(const ColorBlock& block);

    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    // The nearest usable selectable in a screen direction.
    Selectable* FindSelectable(Vector2 direction) const;

    // Makes this the event system's selection.
    void Select();
    SelectionState currentSelectionState() const;

    // Extra hooks for game code that reacts to selection without deriving.
    UIEvent<> onSelect;
    UIEvent<> onDeselect;

    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnSelect() override;
    void OnDeselect() override;
    // Controller move while selected: navigates (sliders override for their axis).
    virtual void OnMove(MoveDirection direction);

    void Awake() override;
    void OnDisable() override;

    static const std::vector<Selectable*>& allSelectables();

protected:
    void ApplyTint();
    bool CanNavigateTo() const { return isActiveAndEnabled() && IsInteractable() && navigation.mode != Navigation::Mode::None; }
    bool Usable() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    friend void RegisterComponents();
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace engine::ui
