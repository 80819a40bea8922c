/*
 * Exercises the dropdown, button, toggle, slider, scroll view and input field, both through their
 * setters and through simulated input sent to the scene's event system. Listeners collect each
 * notification in a vector, so a test checks how often a control reported a change as well as its
 * final value. Shared rules run through the tests: setting the current value again is silent,
 * values out of range are clamped, and the WithoutNotify setters update the display but call no
 * listener. Screen coordinates grow upwards from the bottom left.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using test::Scene;

TEST(Dropdown, ValueChangeFiresOnceFromCodeAndFromTheList) {
    Scene s;
    RectTransform* r = s.Box("Language", s.root, 100, 400, 200, 40);
    Scene::Add<Image>(r);
    auto* dropdown = Scene::Add<Dropdown>(r);
    RectTransform* captionRect = s.Box("Label", r, 0, 0, 200, 40);
    dropdown->captionText = Scene::Add<Text>(captionRect);
    // Keeps the label from being hit, so the pointer lands on the dropdown's own image.
    dropdown->captionText->raycastTarget = false;
    dropdown->AddOptions({"English", "Français", "Deutsch"});
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText->text(), "English");

    std::vector<int> fired;
    dropdown->onValueChanged.AddListener([&](int v) { fired.push_back(v); });
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(7);  // clamped to the last option, which it already is
    dropdown->SetValueWithoutNotify(0);
    // Only the step from 0 to 2 fires. The repeated 2 and the 7, clamped to index 2, change
    // nothing, and the last call goes back to 0 silently but still updates the caption.
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText->text(), "English");

    // Open the list and choose the second entry with the pointer.
    s.Click({150, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(r->Find("Dropdown List"), nullptr);
    // One selectable for each option and no more.
    EXPECT_EQ(r->Find("Dropdown List")->gameObject().GetComponentsInChildren<Selectable>().size(), 3u);
    ASSERT_EQ(dropdown->items().size(), 3u);
    // Opening moves the selection into the list, here to entry 0, which is the current value.
    EXPECT_EQ(s.events->currentSelectedGameObject(), &dropdown->items()[0]->gameObject());
    // Copied before the click, because choosing an entry closes the list that owns this item.
    const ScreenRect second = dropdown->items()[1]->rectTransform()->GetScreenRect();
    s.Click(second.center());
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text(), "Français");
    EXPECT_FALSE(dropdown->IsExpanded()) << "choosing an entry closes the list";
    // Closing hands the selection back to the dropdown, so keyboard or controller users do not
    // lose their place.
    EXPECT_EQ(s.events->currentSelectedGameObject(), &r->gameObject());
    s.runtime.RunFrames(1);
    EXPECT_EQ(r->Find("Dropdown List"), nullptr) << "the list is gone by the next frame";
}

TEST(Button, TintFollowsHoverPressSelectionAndDisabling) {
    Scene s;
    RectTransform* r = s.Box("Reply", s.root, 0, 0, 100, 40);
    Image* image = Scene::Add<Image>(r);
    auto* button = Scene::Add<Button>(r);
    ColorBlock c;
    c.normalColor = Color(120 / 255.f, 120 / 255.f, 120 / 255.f, 1);
    c.highlightedColor = Color(196 / 255.f, 74 / 255.f, 30 / 255.f, 1);
    c.pressedColor = Color(0, 0, 1, 1);
    c.selectedColor = Color(0, 1, 0, 1);
    c.disabledColor = Color(0, 0, 0, 0.5f);
    button->SetColors(c);
    // The tints are compared exactly with no frame run in between, so each colour has to apply at
    // once, without a fade.
    EXPECT_EQ(image->tintColor(), c.normalColor);
    s.Pointer({50, 20});
    EXPECT_EQ(image->tintColor(), c.highlightedColor);
    s.Pointer({50, 20}, true);
    EXPECT_EQ(image->tintColor(), c.pressedColor);
    s.Pointer({50, 20}, false);
    EXPECT_EQ(image->tintColor(), c.selectedColor) << "the press selected it";
    s.events->SetSelectedGameObject(nullptr);
    // The pointer has not moved since the release. Selected takes precedence over highlighted, so
    // hover shows again only once the selection is cleared.
    EXPECT_EQ(image->tintColor(), c.highlightedColor);
    button->SetInteractable(false);
    EXPECT_EQ(image->tintColor(), c.disabledColor);
}

TEST(Dropdown, CancelClosesAndEmptyOptionsStayAtZero) {
    Scene s;
    RectTransform* r = s.Box("D", s.root, 0, 0, 100, 30);
    auto* dropdown = Scene::Add<Dropdown>(r);
    dropdown->SetValue(3);
    // With no options there is no last index to clamp to, so the value stays 0.
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->AddOptions({"a", "b"});
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->OnCancel();
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST(Toggle, ChangeNotifiesForCodeAndClicksButNotForTheSameValue) {
    Scene s;
    RectTransform* r = s.Box("Subtitles", s.root, 0, 0, 40, 40);
    Scene::Add<Image>(r);
    auto* toggle = Scene::Add<Toggle>(r);
    RectTransform* checkRect = s.Box("Checkmark", r, 0, 0, 40, 40);
    toggle->graphic = Scene::Add<Image>(checkRect);
    toggle->graphic->raycastTarget = false;
    std::vector<bool> fired;
    toggle->onValueChanged.AddListener([&](bool v) { fired.push_back(v); });
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    s.Click({20, 20});
    toggle->SetIsOnWithoutNotify(true);
    // The toggle starts off, so the first call is silent. Switching on fires true, the repeat is
    // silent, and the click flips it and fires false. The silent setter then turns it back on,
    // which shows only in the graphic.
    EXPECT_EQ(fired, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->graphic->enabled());
    toggle->SetInteractable(false);
    s.Click({20, 20});
    EXPECT_EQ(fired.size(), 2u);
}

TEST(Slider, ClampsRoundsAndFollowsThePointer) {
    Scene s;
    RectTransform* r = s.Box("Volume", s.root, 100, 100, 200, 20);
    Scene::Add<Image>(r);
    auto* slider = Scene::Add<Slider>(r);
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> fired;
    slider->onValueChanged.AddListener([&](float v) { fired.push_back(v); });
    slider->SetValue(12);
    slider->SetValue(10);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    s.Click({180, 110});  // four tenths of the way
    // 12 is clamped to 10, so the following 10 is no change. 3.4 rounds to 3 once wholeNumbers is
    // set. The click at x = 180 is (180 - 100) / 200 = 0.4 of the width, which on 0 to 10 gives 4.
    EXPECT_EQ(fired, (std::vector<float>{10, 3, 4}));
    slider->SetValue(7.6f);
    EXPECT_EQ(slider->value(), 8);
    EXPECT_NEAR(slider->normalizedValue(), 0.8f, 1e-5);
}

TEST(ScrollRect, NormalizedPositionMovesContentAndScrollbar) {
    Scene s;
    RectTransform* view = s.Box("List", s.root, 0, 0, 200, 100);
    Scene::Add<Image>(view);
    auto* scroll = Scene::Add<ScrollRect>(view);
    RectTransform* content = CreateElement("Content", view);
    // Anchored to the view's top edge with the pivot on top, so the 300 units of height extend
    // downwards. The width follows the view.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 300};
    scroll->content = content;
    RectTransform* barRect = s.Box("Bar", s.root, 200, 0, 10, 100);
    auto* bar = Scene::Add<Scrollbar>(barRect);
    scroll->verticalScrollbar = bar;
    scroll->UpdateScrollbars();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "content top at the view's top";
    // The handle's size is the visible share of the content, 100 / 300.
    EXPECT_NEAR(bar->size, 1.0f / 3, 1e-4);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->GetScreenRect().y, 0, 1e-3) << "bottom of the content shows";
    EXPECT_NEAR(bar->value(), 0, 1e-4);
    bar->SetValue(0.5f);
    // 300 - 100 = 200 units are hidden, so the content's bottom edge runs from y = -200 at
    // position 1 to y = 0 at position 0. Halfway is -100.
    EXPECT_NEAR(content->GetScreenRect().y, -100, 1e-3);

    // Scrolling up brings earlier content back: the content moves down.
    UIActionStates in;
    // The pointer has to be over the view for the scroll to reach it.
    in.pointerPosition = {100, 50};
    in.scrollDelta = {0, 40};
    s.events->Process(in);
    EXPECT_NEAR(content->GetScreenRect().y, -140, 1e-3);
}

TEST(InputField, TextLimitFocusAndEndEdit) {
    Scene s;
    RectTransform* r = s.Box("Name", s.root, 0, 0, 200, 30);
    Scene::Add<Image>(r);
    auto* field = Scene::Add<InputField>(r);
    field->characterLimit = 4;
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    // Typed text is dropped while the field has no focus, so this adds no entry to the changed
    // list.
    field->AppendTyped("ignored: not focused");
    field->Select();
    EXPECT_TRUE(field->isFocused());
    field->AppendTyped("ab");
    field->AppendTyped("çdef");
    field->AppendTyped("\b");
    s.events->SetSelectedGameObject(nullptr);
    // The limit counts characters, not bytes: "abçd" is 4 characters but 5 bytes in UTF-8. Each
    // call reports once, however many characters it adds, and the backspace removes one whole
    // character.
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "abçd", "abç"}));
    // Losing the selection ends the edit and reports the final text once.
    EXPECT_EQ(ended, std::vector<std::string>{"abç"});
}

}  // namespace
}  // namespace engine::ui
