#pragma once
// A dropdown: options, the chosen index, a caption showing it, and a list of
// entries that Show builds under the dropdown as the child "Dropdown List"
// (one toggle per option) and Hide removes.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;
class Toggle;
class Image;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    explicit Dropdown(RectTransform& rect);
    ~Dropdown() override;

    std::vector<OptionData> options;
    Text* captionText = nullptr;
    RectTransform* templateRect = nullptr;  // where the list is laid out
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
    bool IsExpanded() const { return list_ != nullptr; }
    // The list's entries while expanded (in option order).
    std::vector<Toggle*> items() const;

    void OnPointerClick(PointerEventData&) override;
    void OnSubmit() override;
    void OnCancel() override { Hide(); }

private:
    struct Item;
    int Clamp(int v) const;

    int value_ = 0;
    std::unique_ptr<RectTransform> list_;
    std::vector<std::unique_ptr<Item>> items_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::ui
