/*
 * Builds a reply button with an image and a text child, instantiates it under another panel and
 * compares the copy with what was set on the template. It then hovers the copy to see that its
 * button drives its own image. Components are registered and fonts loaded before the scene is
 * made.
 */
#include "engine/ui/UIComponents.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

using test::Scene;

TEST(UIComponents, ACopiedReplyButtonKeepsItsAuthoredFields) {
    RegisterComponents();
    FontLibrary::LoadFolder(GAME_CONTENT_DIR "/Fonts");
    {
        Scene s;
        RectTransform* panel = s.Box("Replies", s.root, 0, 0, 400, 400);
        RectTransform* tmpl = s.Box("ReplyTemplate", s.root, 10, 20, 300, 60);
        Scene::Add<Image>(tmpl)->color = Color(0.2f, 0.3f, 0.4f, 1);
        auto* button = Scene::Add<Button>(tmpl);
        ColorBlock c;
        // The copy is compared with this colour exactly, so its floats must come through
        // unrounded; 196 / 255 has no finite binary form.
        c.highlightedColor = Color(196 / 255.f, 74 / 255.f, 30 / 255.f, 1);
        c.fadeDuration = 0.25f;
        button->SetColors(c);
        RectTransform* labelRect = CreateElement("Text", tmpl);
        auto* label = Scene::Add<Text>(labelRect);
        label->SetText("- Hello");
        label->fontAssetName = "Roboto-Regular SDF";
        label->fontSizeMax = 75;

        GameObject* copy = Instantiate(&tmpl->gameObject(), &panel->transform());
        ASSERT_NE(copy, nullptr);
        auto* copyRect = copy->GetComponent<RectTransform>();
        auto* copyButton = copy->GetComponent<Button>();
        ASSERT_NE(copyRect, nullptr);
        ASSERT_NE(copyButton, nullptr);
        EXPECT_EQ(copyRect->sizeDelta, Vector2(300, 60));
        EXPECT_EQ(copyRect->anchoredPosition(), Vector2(10, 20));
        EXPECT_EQ(copyButton->colors.highlightedColor, c.highlightedColor);
        EXPECT_FLOAT_EQ(copyButton->colors.fadeDuration, 0.25f);
        EXPECT_EQ(copy->GetComponent<Image>()->color, Color(0.2f, 0.3f, 0.4f, 1));
        Transform* copyLabel = copy->transform().Find("Text");
        ASSERT_NE(copyLabel, nullptr);
        auto* copyText = copyLabel->gameObject().GetComponent<Text>();
        ASSERT_NE(copyText, nullptr);
        EXPECT_EQ(copyText->text(), "- Hello");
        // The template was given only a font name, never SetFont, so the copy has to resolve that
        // name in the library.
        EXPECT_EQ(copyText->font(), FontLibrary::Find("Roboto-Regular SDF"));
        // The copy tints its own image, not the template's.
        PointerEventData data;
        copyButton->OnPointerEnter(data);
        // No frame runs after the pointer enters, so tintColor() must already give the target
        // colour despite the 0.25 fade.
        EXPECT_EQ(copy->GetComponent<Image>()->tintColor(), c.highlightedColor);
        EXPECT_EQ(tmpl->GetComponent<Image>()->tintColor(), c.normalColor);
    }
    // The inner block has ended, so the scene and its labels are gone before the fonts are
    // cleared.
    FontLibrary::Clear();
}

}  // namespace
}  // namespace engine::ui
