#pragma once
// A dropdown: options, the chosen index, a caption showing it, and a list of
// entries that Show builds under the dropdown as the child object
// "Dropdown List" (one toggle per option) and Hide removes.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

void RegisterComponents();

class Text;
class Toggle;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    float itemHeight = 40;
    UIEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; fires once when the index changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list's entries while expanded (in option order).
    std::vector<Toggle*> items() const;

    void OnPointerClick(PointerEventData&) override;
    void OnSubmit() override;
    void OnCancel() override { Hide(); }
    void OnDisable() override;

private:
    friend void RegisterComponents();
    int Clamp(int v) const;

    int value_ = 0;
    Ref<RectTransform> list_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine::ui
