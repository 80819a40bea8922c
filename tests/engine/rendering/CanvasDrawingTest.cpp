// The canvas as drawn, against a committed picture (GoldenPicture.h says how
// to renew it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GoldenPicture.h"

#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawingService.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/text/ArabicText.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "ui/UiTestScene.h"

namespace engine {
namespace {

using ui::test::Scene;

// The path is joined from adjacent string literals, so GAME_TEST_FIXTURES must be defined as a
// quoted string.
const std::filesystem::path kGolden = GAME_TEST_FIXTURES "/rendering/canvas.png";
constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The committed picture must have this size too: DifferingPixels returns -1 for unequal sizes,
// which fails the match.
constexpr int kWidth = 320;
constexpr int kHeight = 160;

using enginetest::DifferingPixels;
using enginetest::Picture;

// A panel with an image, a Latin and an Arabic label, and a button the
// pointer rests on.
Picture DrawMenu(const Color& highlight, bool hovered) {
  // Every call builds its own scene, which ends on return. The returned Picture holds a copy of
  // the pixels, so it outlives the scene.
  Scene s(kWidth, kHeight);
  FontAsset* sans = FontLibrary::Add(FontAsset("Sans", kSans));

  ui::RectTransform* panel = s.Box("Panel", s.root, 10, 10, 300, 140);
  Scene::Add<ui::Image>(panel)->color = {0.10f, 0.14f, 0.30f, 1.0f};

  ui::RectTransform* badge = s.Box("Badge", panel, 250, 96, 36, 36);
  Scene::Add<ui::Image>(badge)->color = {0.85f, 0.25f, 0.20f, 1.0f};

  ui::RectTransform* title = s.Box("Title", panel, 10, 96, 230, 36);
  auto* latin = Scene::Add<ui::Text>(title);
  latin->SetFont(sans);
  latin->fontSize = 22;
  latin->SetText("Hello, world");
  latin->alignment = ui::TextAlignment::Left;

  ui::RectTransform* line = s.Box("Arabic", panel, 10, 54, 280, 36);
  auto* arabic = Scene::Add<ui::Text>(line);
  arabic->SetFont(sans);
  arabic->fontSize = 22;
  arabic->color = {1.0f, 0.85f, 0.30f, 1.0f};
  arabic->SetText(ArabicText::Fix("مرحبا بالعالم"));
  arabic->alignment = ui::TextAlignment::Right;

  // Positions are relative to the parent: with the panel at (10, 10), the button covers x 100 to
  // 240 and y 18 to 58 on the screen. Both the pointer at (170, 30) and the sampled pixel (104,
  // 22) depend on this placement.
  ui::RectTransform* buttonRect = s.Box("Button", panel, 90, 8, 140, 40);
  // The image keeps its default colour, so the button's tint reaches the picture unmixed.
  Scene::Add<ui::Image>(buttonRect);
  auto* button = Scene::Add<ui::Button>(buttonRect);
  ui::ColorBlock colors;
  colors.normalColor = {0.55f, 0.55f, 0.60f, 1.0f};
  colors.highlightedColor = highlight;
  button->SetColors(colors);
  ui::RectTransform* caption = s.Box("Caption", buttonRect, 0, 0, 140, 40);
  auto* label = Scene::Add<ui::Text>(caption);
  label->SetFont(sans);
  label->fontSize = 20;
  label->color = Color::black;
  label->SetText("Play");
  label->alignment = ui::TextAlignment::Center;

  if (hovered) s.Pointer({170, 30});
  // Checking the state before drawing separates a pointer that missed the button from a tint that
  // was drawn wrongly.
  EXPECT_EQ(button->currentSelectionState(),
            hovered ? ui::Selectable::SelectionState::Highlighted : ui::Selectable::SelectionState::Normal);

  // The frame is drawn and copied before the library is cleared, because the three labels use the
  // font. Clearing lets the next call start without it.
  const Picture p = Picture::Of(s.runtime.GetService<DrawingService>().DrawFrame());
  FontLibrary::Clear();
  return p;
}

Picture Golden() { return enginetest::ReadGolden(kGolden); }

// The committed picture is drawn with this highlight, and its face comes out as (242, 204, 64):
// 0.95 * 255 = 242.25, 0.80 * 255 = 204 and 0.25 * 255 = 63.75, each rounded.
const Color kHighlight{0.95f, 0.80f, 0.25f, 1.0f};

// When a renewal is asked for, this is the test that rewrites canvas.png, so the arguments here
// decide what the other test that reads the file finds in it.
TEST(CanvasDrawing, MatchesTheCommittedPicture) { enginetest::ExpectMatchesGolden(DrawMenu(kHighlight, true), kGolden); }

TEST(CanvasDrawing, TheSameDrawingTwiceIsIdentical) {
  // The result must be exactly 0, with no tolerance, so nothing left over from the first scene may
  // affect the second.
  EXPECT_EQ(DifferingPixels(DrawMenu(kHighlight, true), DrawMenu(kHighlight, true)), 0);
}

// Each of these changes only the button's colour, so each must fail the
// comparison, and the button's face shows the tint it is in.
struct TintCase {
  const char* name;
  Color highlight;
  bool hovered;
  // Expected bytes of the drawn face. The smallest change in the table moves blue from 0.25 to
  // 0.26, which is 66 instead of 64, and even that must be noticed.
  Color32 face;
};

TEST(CanvasDrawing, AChangedTintFailsThePicture) {
  const Picture golden = Golden();
  const TintCase cases[] = {
      {"another highlight colour", {0.25f, 0.80f, 0.95f, 1.0f}, true, {64, 204, 242, 255}},
      {"a slightly different highlight", {0.95f, 0.80f, 0.26f, 1.0f}, true, {242, 204, 66, 255}},
      {"not hovered: the normal tint", kHighlight, false, {140, 140, 153, 255}},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture drawn = DrawMenu(c.highlight, c.hovered);
    // Asking for more than 0 also rejects the -1 for unequal sizes, so a wrong size cannot pass
    // for a changed tint.
    EXPECT_GT(DifferingPixels(drawn, golden), 0);
    // A corner of the button, away from its caption.
    EXPECT_EQ(drawn.At(104, 22), c.face);
  }
  EXPECT_EQ(golden.At(104, 22), Color32(242, 204, 64, 255));
}

// Draws the scene as it stands, without running a frame first.
Picture DrawNow(Scene& s) { return Picture::Of(s.runtime.GetService<DrawingService>().DrawFrame()); }

// What decides whether and how much of an image shows.
TEST(CanvasDrawing, FillAmountGroupsAndInactiveElements) {
  Scene s(200, 100);
  ui::RectTransform* bar = s.Box("Bar", s.root, 0, 0, 200, 20);
  auto* fill = Scene::Add<ui::Image>(bar);
  fill->color = Color::green;
  fill->type = ui::Image::Type::Filled;
  // A quarter of the 200 pixel bar is 50 pixels, so x = 20 is filled and x = 60 is not.
  fill->SetFillAmount(0.25f);

  ui::RectTransform* faded = s.Box("Faded", s.root, 0, 40, 100, 20);
  Scene::Add<ui::Image>(faded)->color = Color::red;
  auto* group = Scene::Add<ui::CanvasGroup>(faded);
  group->alpha = 0.0f;

  ui::RectTransform* hidden = s.Box("Hidden", s.root, 100, 40, 100, 20);
  Scene::Add<ui::Image>(hidden)->color = Color::red;
  // Switches off the whole object, whereas the "Off" element below stays active and only its image
  // is disabled.
  hidden->gameObject().SetActive(false);

  ui::RectTransform* off = s.Box("Off", s.root, 0, 70, 100, 20);
  Scene::Add<ui::Image>(off)->SetEnabled(false);

  ui::RectTransform* half = s.Box("Half", s.root, 100, 70, 100, 20);
  Scene::Add<ui::Image>(half)->color = {1, 1, 1, 0.5f};

  const Picture p = DrawNow(s);
  // Pixels that nothing covers come out as opaque black, so a red or white image that wrongly
  // shows would be seen.
  const Color32 black{0, 0, 0, 255};
  EXPECT_EQ(p.At(20, 10), Color32(0, 255, 0, 255));
  EXPECT_EQ(p.At(60, 10), black);  // past a quarter of the bar
  EXPECT_EQ(p.At(50, 50), black);  // its group is transparent
  EXPECT_EQ(p.At(150, 50), black);  // inactive
  EXPECT_EQ(p.At(50, 80), black);  // disabled image
  const Color32 blended = p.At(150, 80);
  // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
  EXPECT_NEAR(blended.r, 128, 1);  // half white over black
}

// A world-space canvas is drawn where the camera sees it.
TEST(CanvasDrawing, WorldCanvasesAreDrawnThroughTheirCamera) {
  Scene s(320, 240);
  GameObject* camObject = GameObject::Create("Camera_Main");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(Color::black);

  ui::RectTransform* sign = ui::CreateElement("Sign");
  auto* canvas = sign->gameObject().AddComponent<ui::Canvas>();
  canvas->renderMode = ui::Canvas::RenderMode::WorldSpace;
  sign->sizeDelta = {200, 100};
  sign->transform().SetPosition({2, 1, 0});
  sign->transform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 1 units
  ui::RectTransform* face = ui::CreateElement("Face", sign);
  // Anchors at the parent's corners with a zero sizeDelta make the face cover the whole sign.
  face->anchorMin = {0, 0};
  face->anchorMax = {1, 1};
  face->sizeDelta = {0, 0};
  Scene::Add<ui::Image>(face)->color = Color::red;

  const Picture p = DrawNow(s);
  const Vector3 center = cam->WorldToScreenPoint({2, 1, 0});
  // The sign is 1 unit high around y = 1, so it ends at 1.5 and a point at 1.8 lies just above it.
  const Vector3 outside = cam->WorldToScreenPoint({2, 1.8f, 0});
  // Screen points and Picture::At both count y from the bottom, so no flip is needed.
  EXPECT_EQ(p.At(static_cast<int>(center.x), static_cast<int>(center.y)), Color32(255, 0, 0, 255));
  EXPECT_EQ(p.At(static_cast<int>(outside.x), static_cast<int>(outside.y)), Color32(0, 0, 0, 255));
}

}  // namespace
}  // namespace engine
