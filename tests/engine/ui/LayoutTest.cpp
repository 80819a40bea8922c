/*
 * Builds small trees of elements, rebuilds their layout on demand and compares the resulting
 * screen rectangles with sums worked out by hand. Layout groups read each child's preferred size,
 * from a LayoutElement or from its text, and overwrite the position and size given to Box. Nothing
 * here runs a frame, so ForceRebuildLayoutImmediate has to be called after the setup and after
 * every later change before rectangles are read.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

using test::Scene;

TEST(Layout, VerticalGroupStacksButtonsTopToBottomWithSpacing) {
    Scene scene;
    RectTransform* panel = scene.Box("Replies", scene.root, 100, 100, 300, 400);
    auto* group = Scene::Add<VerticalLayoutGroup>(panel);
    group->spacing = 10;
    // The order is left, right, top, bottom: the children start at x = 100 + 5 and are 300 - 5 - 5
    // = 290 wide.
    group->padding = {5, 5, 20, 0};
    // Without this the spare height of the 400-high panel would be shared among the children, and
    // they would not keep their preferred heights.
    group->childForceExpandHeight = false;
    const float heights[] = {30, 50, 20};
    std::vector<RectTransform*> buttons;
    for (int i = 0; i < 3; ++i) {
        RectTransform* b = scene.Box("Button" + std::to_string(i), panel, 0, 0, 10, 10);
        Scene::Add<Image>(b);
        Scene::Add<Button>(b);
        Scene::Add<LayoutElement>(b)->preferredHeight = heights[i];
        buttons.push_back(b);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);

    // The panel's top edge is at y = 500 on screen.
    const float expectedTop[] = {480, 440, 380};
    for (int i = 0; i < 3; ++i) {
        const ScreenRect r = buttons[static_cast<size_t>(i)]->GetScreenRect();
        EXPECT_NEAR(r.y + r.height, expectedTop[i], 1e-3) << i;
        EXPECT_NEAR(r.height, heights[i], 1e-3) << i;
        EXPECT_NEAR(r.x, 105, 1e-3) << i;
        EXPECT_NEAR(r.width, 290, 1e-3) << i;
    }
    // Axis 1 is the vertical one. The sum is the top padding, the three heights and the two gaps
    // between them, 140 in all.
    EXPECT_NEAR(group->PreferredSize(1), 20 + 30 + 10 + 50 + 10 + 20, 1e-3);
}

TEST(Layout, InactiveAndIgnoredChildrenTakeNoSpace) {
    Scene scene;
    RectTransform* panel = scene.Box("Panel", scene.root, 0, 0, 200, 300);
    Scene::Add<VerticalLayoutGroup>(panel)->childForceExpandHeight = false;
    RectTransform* a = scene.Box("A", panel, 0, 0, 10, 10);
    RectTransform* hidden = scene.Box("Hidden", panel, 0, 0, 10, 10);
    RectTransform* ignored = scene.Box("Ignored", panel, 0, 0, 10, 10);
    RectTransform* b = scene.Box("B", panel, 0, 0, 10, 10);
    // All four ask for the same height, so if the hidden or the ignored child still counted, B
    // would sit 40 lower for each.
    for (RectTransform* r : {a, hidden, ignored, b}) Scene::Add<LayoutElement>(r)->preferredHeight = 40;
    hidden->gameObject().SetActive(false);
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // B's top edge touches A's bottom edge, with no gap left between them.
    EXPECT_NEAR(b->GetScreenRect().y + 40, a->GetScreenRect().y, 1e-3);
}

TEST(Layout, ContentSizeFitterAndHorizontalExpansion) {
    Scene scene;
    RectTransform* row = scene.Box("Row", scene.root, 0, 0, 300, 10);
    auto* group = Scene::Add<HorizontalLayoutGroup>(row);
    group->spacing = 4;
    Scene::Add<ContentSizeFitter>(row)->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* a = scene.Box("A", row, 0, 0, 1, 1);
    RectTransform* b = scene.Box("B", row, 0, 0, 1, 1);
    auto* ea = Scene::Add<LayoutElement>(a);
    ea->preferredWidth = 50;
    ea->preferredHeight = 25;
    auto* eb = Scene::Add<LayoutElement>(b);
    eb->preferredWidth = 100;
    eb->preferredHeight = 60;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // The fitter replaces the row's own height of 10 with the preferred height of the group, which
    // is that of its tallest child.
    EXPECT_NEAR(row->size().y, 60, 1e-3);
    // 296 wide for two children: the 146 surplus is shared equally.
    EXPECT_NEAR(a->GetScreenRect().width, 50 + 73, 1e-3);
    EXPECT_NEAR(b->GetScreenRect().x, 123 + 4, 1e-3);
    // Changing the spacing shows only after the next rebuild.
    group->spacing = 10;
    EXPECT_NEAR(b->GetScreenRect().x, 127, 1e-3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // The wider gap leaves 300 - 10 = 290 for the children. The surplus over 150 is 140, so A
    // becomes 50 + 70 = 120 wide and B starts 10 further on.
    EXPECT_NEAR(b->GetScreenRect().x, 120 + 10, 1e-3);
}

TEST(Layout, TextLabelsDriveTheirPreferredSize) {
    // The labels are measured with a loaded font, so this has to come before the rebuild. The
    // library is shared static state, hence the Clear at the end.
    FontLibrary::LoadFolder(GAME_CONTENT_DIR "/Fonts");
    Scene scene;
    RectTransform* panel = scene.Box("Panel", scene.root, 0, 0, 400, 400);
    Scene::Add<VerticalLayoutGroup>(panel)->childForceExpandHeight = false;
    RectTransform* shortLabel = scene.Box("Short", panel, 0, 0, 10, 10);
    RectTransform* longLabel = scene.Box("Long", panel, 0, 0, 10, 10);
    auto* t1 = Scene::Add<Text>(shortLabel);
    t1->SetText("One line");
    t1->fontSize = 20;
    auto* t2 = Scene::Add<Text>(longLabel);
    t2->SetText("A much longer reply that certainly needs more than one line in a narrow panel");
    t2->fontSize = 20;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // The long text wraps at the width the group gives it, so its height can be known only after
    // its width. Both labels use the same font size, which makes the heights comparable.
    EXPECT_GT(longLabel->size().y, 2 * shortLabel->size().y);
    EXPECT_GT(t2->lines().size(), 1u);
    FontLibrary::Clear();
}

}  // namespace
}  // namespace engine::ui
