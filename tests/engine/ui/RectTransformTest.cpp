/*
 * Checks how anchors, pivot, offset, size and scale resolve to a rectangle in screen pixels, with
 * y growing upwards. Every test builds its own test::Scene, which sets the screen resolution and
 * makes the canvas the elements hang from. Positions and sizes are written in canvas units and
 * read back in pixels, so the two differ once the canvas scale factor is not 1.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/objects/Transform.h"

namespace engine::ui {
namespace {

void ExpectRect(const ScreenRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    ScreenRect expected;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of AnchorCase; a
// failing case then prints its description instead of raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.what; }

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, ResolveToScreenRectangles) {
    test::Scene scene;
    RectTransform* panel = scene.Box("Panel", scene.root, 100, 100, 400, 200);
    RectTransform* child = CreateElement("Child", panel);
    const AnchorCase& c = GetParam();
    child->anchorMin = c.anchorMin;
    child->anchorMax = c.anchorMax;
    child->pivot = c.pivot;
    child->SetAnchoredPosition(c.anchoredPosition);
    child->sizeDelta = c.sizeDelta;
    ExpectRect(child->GetScreenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// The parent spans x 100 to 500 and y 100 to 300. For the top-left case the anchor is (100, 300),
// the offset puts the pivot at (110, 295), and the 20 high box hangs below it, so y is 275. Where
// the anchors stretch, sizeDelta is added to the parent's size: 400 - 20 = 380.
INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {275, 190, 50, 20}},
        AnchorCase{"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {50, 20}, {110, 275, 50, 20}},
        AnchorCase{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 120, 380, 160}},
        AnchorCase{"stretched width, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30},
                   {100, 110, 400, 30}}));

TEST(RectTransform, ScalerMatchesReferenceResolution) {
    test::Scene scene(1920, 1080);
    scene.canvas->uiScaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    scene.canvas->referenceResolution = {960, 540};
    EXPECT_NEAR(scene.canvas->scaleFactor(), 2, 1e-4);
    // A 100 unit box at the centre covers 200 pixels.
    RectTransform* box = CreateElement("Box", scene.root);
    box->sizeDelta = {100, 100};
    // A new element is anchored and pivoted at the centre, here (960, 540), so half of the 200
    // pixels goes to either side: 960 - 100 = 860.
    ExpectRect(box->GetScreenRect(), 860, 440, 200, 200);
    EXPECT_NEAR(scene.root->size().x, 960, 1e-3);

    // Wider screen than the reference: matching height scales by height alone.
    Screen::SetResolution(2400, 1080);
    scene.canvas->matchWidthOrHeight = 1;
    EXPECT_NEAR(scene.canvas->scaleFactor(), 2, 1e-4);
    scene.canvas->matchWidthOrHeight = 0.5f;
    // The width ratio is 2400 / 960 = 2.5 and the height ratio 2. Halfway between them is the
    // geometric mean, about 2.236, not the average 2.25.
    EXPECT_NEAR(scene.canvas->scaleFactor(), std::sqrt(2.5f * 2.0f), 1e-4);
}

TEST(RectTransform, TransformFollowsTheRectangleAndMovesIt) {
    test::Scene scene;
    scene.canvas->constantScaleFactor = 2;
    RectTransform* panel = scene.Box("Panel", scene.root, 10, 20, 100, 50);
    const ScreenRect r = panel->GetScreenRect();
    // The pivot (bottom-left here) is the object's world position, in screen pixels.
    EXPECT_NEAR(panel->transform().position().x, r.x, 1e-3);
    EXPECT_NEAR(panel->transform().position().y, r.y, 1e-3);
    // Moving the Transform moves the anchored position by as much (in canvas units).
    Vector3 lp = panel->transform().localPosition();
    lp.y += 15;
    panel->transform().SetLocalPosition(lp);
    EXPECT_NEAR(panel->anchoredPosition().y, 35, 1e-3);
    // At scale factor 2 the 15 units become 30 pixels: the bottom edge goes from 40 to 70.
    EXPECT_NEAR(panel->GetScreenRect().y, r.y + 30, 1e-3);
}

TEST(RectTransform, ScaleCornersAndContains) {
    test::Scene scene;
    RectTransform* panel = scene.Box("Panel", scene.root, 100, 100, 200, 100);
    // Moving the pivot to the middle needs the new position (200, 150) to keep the box where it
    // was. Scaling then grows it around that point: 400 wide, from 200 - 200 = 0.
    panel->pivot = {0.5f, 0.5f};
    panel->SetAnchoredPosition({200, 150});
    panel->SetLocalScale({2, 2});
    ExpectRect(panel->GetScreenRect(), 0, 50, 400, 200);
    Vector2 corners[4];
    panel->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector2(0, 50));
    EXPECT_EQ(corners[2], Vector2(400, 250));
    EXPECT_TRUE(panel->ContainsScreenPoint({399, 249}));
    EXPECT_FALSE(panel->ContainsScreenPoint({401, 100}));
    // Children inherit the parent's scale.
    RectTransform* child = scene.Box("Child", panel, 0, 0, 10, 10);
    ExpectRect(child->GetScreenRect(), 0, 50, 20, 20);
}

TEST(RectTransform, HierarchyFollowsTheObjects) {
    test::Scene scene;
    RectTransform* a = CreateElement("A", scene.root);
    RectTransform* b = CreateElement("B", a);
    RectTransform* c = CreateElement("C", a);
    EXPECT_EQ(scene.root->Find("A/C"), c);
    EXPECT_EQ(scene.root->Find("A/D"), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->children(), (std::vector<RectTransform*>{b, c}));
    a->gameObject().SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    // An inactive ancestor hides the element but does not cut it off from its canvas.
    EXPECT_EQ(b->canvas(), scene.canvas);
}

}  // namespace
}  // namespace engine::ui
