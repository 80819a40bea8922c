/*
 * Keeps a chosen index within the options, shows its text in the caption, and builds or removes
 * the list of entries. Show creates one toggle per option, whose listener sets the value and then
 * calls Hide. A weak point of contact is the list reference: it alone decides whether the dropdown
 * counts as expanded, so Show and Hide can be called repeatedly.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

int Dropdown::Clamp(int v) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = Clamp(v);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    const int c = Clamp(v);
    // Choosing the current entry again ends here, so the list closes without an event.
    if (c == value_) return;
    value_ = c;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // options is public and may have shrunk since value_ was set, so the index is clamped again
    // before use.
    captionText->SetText(options.empty() ? std::string() : options[static_cast<size_t>(Clamp(value_))].text);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
}

// The caption keeps its old text until RefreshShownValue runs.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
}

std::vector<Toggle*> Dropdown::items() const {
    std::vector<Toggle*> out;
    for (const auto& i : items_) {
        if (i) out.push_back(i.get());
    }
    return out;
}

void Dropdown::Show() {
    RectTransform* own = rectTransform();
    if (IsExpanded() || !Usable() || !own) return;
    RectTransform* list = CreateElement("Dropdown List", own);
    if (!list) return;
    list_ = list;
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs below
    // at full width. Three options of height 40 make it 120 high, with items at 0, -40 and -80.
    list->anchorMin = {0, 0};
    list->anchorMax = {1, 0};
    list->pivot = {0.5f, 1};
    list->sizeDelta = {0, itemHeight * static_cast<float>(options.size())};
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item = CreateElement("Item " + std::to_string(i) + ": " + options[i].text, list);
        item->anchorMin = {0, 1};
        item->anchorMax = {1, 1};
        item->pivot = {0.5f, 1};
        item->sizeDelta = {0, itemHeight};
        item->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->gameObject().AddComponent<Image>();
        RectTransform* labelRect = CreateElement("Item Label", item);
        labelRect->anchorMin = {0, 0};
        labelRect->anchorMax = {1, 1};
        labelRect->sizeDelta = {0, 0};
        Text* label = labelRect->gameObject().AddComponent<Text>();
        // The label ignores raycasts, so the pointer hits the item's Image behind it.
        label->raycastTarget = false;
        label->SetText(options[i].text);
        if (captionText) {
            label->SetFont(captionText->font());
            label->fontSize = captionText->fontSize;
        }
        Toggle* toggle = item->gameObject().AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        // The bool is ignored, so switching the current entry off also counts as choosing it.
        toggle->onValueChanged.AddListener([this, index](bool) {
            // Choosing an entry picks it and closes the list (removed at the end of the frame).
            SetValue(index);
            Hide();
        });
        items_.emplace_back(toggle);
    }
    if (!items_.empty() && EventSystem::current()) items_[static_cast<size_t>(Clamp(value_))]->Select();
}

void Dropdown::Hide() {
    RectTransform* list = list_.get();
    if (!list) return;
    EventSystem* es = EventSystem::current();
    // This must be known before the list is let go; a selection inside it then moves back to the
    // dropdown instead of being lost with the entries.
    bool selectionInList = false;
    if (es && es->currentSelectedGameObject()) {
        selectionInList = es->currentSelectedGameObject()->transform().IsChildOf(list->transform());
    }
    // The reference is cleared first, so IsExpanded is false at once although the object lives
    // until the end of the frame.
    list_ = nullptr;
    items_.clear();
    Destroy(&list->gameObject());
    if (selectionInList) es->SetSelectedGameObject(&gameObject());
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSubmit() {
    if (IsExpanded()) Hide();
    else Show();
}

}  // namespace engine::ui
