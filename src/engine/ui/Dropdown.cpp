#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

struct Dropdown::Item {
    std::unique_ptr<RectTransform> rect;
    std::unique_ptr<Image> background;
    std::unique_ptr<RectTransform> labelRect;
    std::unique_ptr<Text> label;
    std::unique_ptr<Toggle> toggle;
};

Dropdown::Dropdown(RectTransform& rect) : Selectable(rect) {}

Dropdown::~Dropdown() {
    items_.clear();
    list_.reset();
}

int Dropdown::Clamp(int v) const {
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = Clamp(v);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    const int c = Clamp(v);
    if (c == value_) return;
    value_ = c;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    captionText->SetText(options.empty() ? std::string() : options[static_cast<size_t>(Clamp(value_))].text);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
}

std::vector<Toggle*> Dropdown::items() const {
    std::vector<Toggle*> out;
    for (const auto& i : items_) out.push_back(i->toggle.get());
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    list_ = std::make_unique<RectTransform>("Dropdown List", &rectTransform());
    RectTransform& list = *list_;
    const RectTransform* shape = templateRect ? templateRect : nullptr;
    list.anchorMin = {0, 0};
    list.anchorMax = {1, 0};
    list.pivot = {0.5f, 1};
    list.sizeDelta = {0, shape ? shape->size().y : itemHeight * static_cast<float>(options.size())};
    for (size_t i = 0; i < options.size(); ++i) {
        auto item = std::make_unique<Item>();
        item->rect = std::make_unique<RectTransform>("Item " + std::to_string(i) + ": " + options[i].text, &list);
        item->rect->anchorMin = {0, 1};
        item->rect->anchorMax = {1, 1};
        item->rect->pivot = {0.5f, 1};
        item->rect->sizeDelta = {0, itemHeight};
        item->rect->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        item->background = std::make_unique<Image>(*item->rect);
        item->labelRect = std::make_unique<RectTransform>("Item Label", item->rect.get());
        item->labelRect->anchorMin = {0, 0};
        item->labelRect->anchorMax = {1, 1};
        item->labelRect->sizeDelta = {0, 0};
        item->label = std::make_unique<Text>(*item->labelRect);
        item->label->raycastTarget = false;
        item->label->SetText(options[i].text);
        if (captionText) {
            item->label->SetFont(captionText->font());
            item->label->fontSize = captionText->fontSize;
        }
        item->toggle = std::make_unique<Toggle>(*item->rect);
        item->toggle->targetGraphic = item->background.get();
        item->toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        item->toggle->onValueChanged.AddListener([this, index](bool) {
            // Choosing an entry picks it and closes the list on a later step.
            SetValue(index);
            if (EventSystem* es = EventSystem::current()) {
                std::weak_ptr<bool> alive = alive_;
                es->Defer([this, alive] {
                    if (!alive.expired()) Hide();
                });
            }
        });
        items_.push_back(std::move(item));
    }
    if (!items_.empty() && EventSystem::current()) {
        items_[static_cast<size_t>(Clamp(value_))]->toggle->Select();
    }
}

void Dropdown::Hide() {
    if (!IsExpanded()) return;
    EventSystem* es = EventSystem::current();
    bool selectionInList = false;
    if (es) {
        for (RectTransform* p = es->currentSelectedGameObject(); p; p = p->parent()) {
            if (p == list_.get()) selectionInList = true;
        }
    }
    if (selectionInList) es->ForgetSelection();
    items_.clear();
    list_.reset();
    if (selectionInList) es->SetSelectedGameObject(&rectTransform());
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
