#pragma once
// A one-line text entry: its text, a character limit, change and end-of-edit
// notifications, focus while selected.
#include <string>

#include "engine/ui/Selectable.h"

namespace engine::ui {

void RegisterComponents();

class Text;

class InputField : public Selectable {
public:
    using Selectable::Selectable;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    int characterLimit = 0;  // 0 = no limit (in characters, not bytes)
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Fires onValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }

    // Typed text while focused; "\b" removes the last character.
    void AppendTyped(const std::string& typed);

    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

private:
    friend void RegisterComponents();
    std::string Limit(const std::string& text) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
