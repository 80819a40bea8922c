#include "engine/ui/InputField.h"

#include "engine/data/Utf8.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

std::string InputField::Limit(const std::string& text) const {
    if (characterLimit <= 0) return text;
    std::u32string u = Utf8::Decode(text);
    if (u.size() > static_cast<size_t>(characterLimit)) u.resize(static_cast<size_t>(characterLimit));
    return Utf8::Encode(u);
}

void InputField::Show() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Limit(text);
    Show();
}

void InputField::SetText(const std::string& text) {
    const std::string limited = Limit(text);
    if (limited == text_) return;
    text_ = limited;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::AppendTyped(const std::string& typed) {
    if (!focused_ || !IsInteractable()) return;
    std::u32string u = Utf8::Decode(text_);
    for (char32_t c : Utf8::Decode(typed)) {
        if (c == U'\b') {
            if (!u.empty()) u.pop_back();
        } else if (c != U'\n' && c != U'\r') {
            u.push_back(c);
        }
    }
    SetText(Utf8::Encode(u));
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    focused_ = IsInteractable();
}

void InputField::OnDeselect() {
    const bool was = focused_;
    focused_ = false;
    Selectable::OnDeselect();
    if (was) onEndEdit.Invoke(text_);
}

void InputField::OnSubmit() {
    if (focused_) {
        focused_ = false;
        onEndEdit.Invoke(text_);
    } else {
        focused_ = IsInteractable();
    }
}

}  // namespace engine::ui
