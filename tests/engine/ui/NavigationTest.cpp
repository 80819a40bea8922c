/*
 * Checks moving the selection without a pointer: explicit neighbours, the automatic search,
 * repeats while a direction is held, submit, and the select and deselect notifications. NavScene
 * builds a column of buttons and passes controller states straight to the event system, so time
 * advances only by the deltaTime in each state. A direction counts as held until a neutral state
 * arrives, which is why Move sends one after every step.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

using test::Scene;

// Controller input for one frame (no pointer).
UIActionStates Pad(Vector2 move = {}, float dt = 0.016f, bool submit = false) {
    UIActionStates in;
    // Without a pointer, the default position cannot hover or select anything and disturb the
    // test.
    in.pointerPresent = false;
    in.move = move;
    in.deltaTime = dt;
    in.submitPressed = submit;
    return in;
}

// The buttons run from top to bottom: Button0 at y = 500, Button1 at 440, Button2 at 380, with 10
// units between them. Until Ring is called they keep their default navigation.
struct NavScene {
    Scene scene;
    std::vector<Button*> buttons;

    explicit NavScene(int count) {
        for (int i = 0; i < count; ++i) {
            RectTransform* r =
                scene.Box("Button" + std::to_string(i), scene.root, 100, 500 - 60.0f * static_cast<float>(i), 200, 50);
            Scene::Add<Image>(r);
            buttons.push_back(Scene::Add<Button>(r));
        }
    }
    // The wrapping vertical line the menus and reply lists set up.
    void Ring() {
        const auto n = buttons.size();
        for (size_t i = 0; i < n; ++i) {
            Navigation nav;
            nav.mode = Navigation::Mode::Explicit;
            // Adding n before subtracting keeps the unsigned index from wrapping below zero: for i
            // = 0 and n = 3 this gives 2, the last button. Left and right stay unset, so sideways
            // moves lead nowhere.
            nav.selectOnUp = buttons[(i + n - 1) % n];
            nav.selectOnDown = buttons[(i + 1) % n];
            buttons[i]->navigation = nav;
        }
    }
    void Move(Vector2 axis) {
        scene.events->Process(Pad(axis));
        // Ends the press. Without it the next Move in the same direction would count as still held
        // and wait for the repeat delay.
        scene.events->Process(Pad());  // released
    }
    Selectable* selected() const {
        GameObject* o = scene.events->currentSelectedGameObject();
        return o ? o->GetComponent<Selectable>() : nullptr;
    }
};

TEST(Navigation, ExplicitRingWrapsBothWays) {
    NavScene s(3);
    s.Ring();
    s.buttons[0]->Select();
    s.Move({0, -1});
    EXPECT_EQ(s.selected(), s.buttons[1]);
    s.Move({0, -1});
    s.Move({0, -1});
    EXPECT_EQ(s.selected(), s.buttons[0]) << "down from the last goes to the first";
    s.Move({0, 1});
    EXPECT_EQ(s.selected(), s.buttons[2]) << "up from the first goes to the last";
    s.Move({1, 0});
    EXPECT_EQ(s.selected(), s.buttons[2]) << "no neighbour to the right";
    // A destroyed neighbour reads as none.
    DestroyImmediate(&s.buttons[0]->gameObject());
    s.Move({0, -1});
    EXPECT_EQ(s.selected(), s.buttons[2]);
}

TEST(Navigation, AutomaticPicksTheNearestControlThatWay) {
    NavScene s(3);
    // Level with Button1 and to its right, so a move right from Button1 finds it.
    RectTransform* side = s.scene.Box("Side", s.scene.root, 400, 440, 100, 50);
    Scene::Add<Image>(side);
    Button* sideButton = Scene::Add<Button>(side);
    s.buttons[1]->Select();
    s.Move({0, 1});
    EXPECT_EQ(s.selected(), s.buttons[0]);
    s.Move({0, -1});
    s.Move({1, 0});
    EXPECT_EQ(s.selected(), sideButton);
    // A control that cannot be used is passed over.
    s.buttons[1]->SetInteractable(false);
    s.buttons[0]->Select();
    s.Move({0, -1});
    // Button1 lies nearer but is not interactable, so the search goes on to the next button below.
    EXPECT_EQ(s.selected(), s.buttons[2]);
}

TEST(Navigation, HeldMoveRepeatsAfterTheDelayAndStopsWhenEventsAreOff) {
    NavScene s(4);
    s.Ring();
    s.buttons[0]->Select();
    // Ten states of 0.06 s hold the direction for 0.6 s, long enough for one repeat but not for a
    // second.
    for (int i = 0; i < 10; ++i) s.scene.events->Process(Pad({0, -1}, 0.06f));
    // The first move at once, one more after 0.5 s.
    EXPECT_EQ(s.selected(), s.buttons[2]);
    s.scene.events->Process(Pad());

    s.scene.events->sendNavigationEvents = false;
    s.Move({0, -1});
    EXPECT_EQ(s.selected(), s.buttons[2]);
    s.scene.events->sendNavigationEvents = true;
    // Swallows exactly one move: the next Move leaves Button2 selected, and the one after reaches
    // Button3.
    s.scene.controller->SkipNextMoveEvent();
    s.Move({0, -1});
    EXPECT_EQ(s.selected(), s.buttons[2]);
    s.Move({0, -1});
    EXPECT_EQ(s.selected(), s.buttons[3]);
}

TEST(Navigation, SubmitClicksAndSliderTakesLeftRight) {
    NavScene s(1);
    int clicks = 0;
    s.buttons[0]->onClick.AddListener([&] { ++clicks; });
    s.buttons[0]->Select();
    s.scene.events->Process(Pad({}, 0.016f, true));
    EXPECT_EQ(clicks, 1);
    s.scene.controller->SetEnabled(false);
    s.scene.events->Process(Pad({}, 0.016f, true));
    EXPECT_EQ(clicks, 1) << "a switched-off module sends nothing";
    s.scene.controller->SetEnabled(true);

    RectTransform* r = s.scene.Box("Slider", s.scene.root, 100, 100, 200, 20);
    auto* slider = Scene::Add<Slider>(r);
    // Only the upper neighbour is set, so left and right have no target and are free to change the
    // value.
    slider->navigation.mode = Navigation::Mode::Explicit;
    slider->navigation.selectOnUp = s.buttons[0];
    slider->Select();
    s.Move({1, 0});
    // One move to the right adds a tenth of the default range, and the slider keeps the selection.
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5);
    s.Move({0, 1});
    EXPECT_EQ(s.selected(), s.buttons[0]);
}

TEST(Navigation, SelectAndDeselectNotify) {
    NavScene s(2);
    std::vector<std::string> seen;
    for (Button* b : s.buttons) {
        // The button pointer is captured by value, because the loop variable is gone by the time
        // the listener runs.
        b->onSelect.AddListener([&seen, b] { seen.push_back("select " + b->gameObject().name()); });
        b->onDeselect.AddListener([&seen, b] { seen.push_back("deselect " + b->gameObject().name()); });
    }
    s.buttons[0]->Select();
    s.buttons[0]->Select();
    s.buttons[1]->Select();
    s.scene.events->SetSelectedGameObject(nullptr);
    // Selecting the current button again is silent. On a change the old button is told before the
    // new one, and selecting null only deselects.
    EXPECT_EQ(seen, (std::vector<std::string>{"select Button0", "deselect Button0", "select Button1", "deselect Button1"}));
}

}  // namespace
}  // namespace engine::ui
