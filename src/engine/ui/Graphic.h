#pragma once
// Drawn elements: the base graphic (colour, tint from its control, raycast
// target), images and text labels.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FontAsset;
}

namespace engine::ui {

void RegisterComponents();

class Graphic : public Component {
public:
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    Color color = Color::white;
    bool raycastTarget = true;

    // The control's tint, multiplied with color when drawn. Fades complete at
    // once: the model has no time-based blending.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    const Color& tintColor() const { return tint_; }
    // Colour as drawn: color x tint, alpha times the canvas groups above.
    Color drawnColor() const;

private:
    Color tint_ = Color::white;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    std::string sprite;  // sprite by name; empty draws a plain rectangle
    Type type = Type::Simple;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect = false;

private:
    friend void RegisterComponents();
    float fillAmount_ = 1;
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label. Sizes are in canvas units; metrics come from the font asset
// (or the first font of the global fallback list when none is set).
class Text : public Graphic {
public:

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    FontAsset* font() const { return font_; }
    void SetFont(FontAsset* font) { font_ = font; }
    // The font used for measuring: font(), else the first fallback font.
    const FontAsset* effectiveFont() const;
    // Authored font asset name, looked up when the label wakes.
    std::string fontAssetName;
    void Awake() override;

    float fontSize = 36;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool italic = false;
    bool enableWordWrapping = true;
    float lineSpacing = 0;  // extra canvas units between lines
    TextAlignment alignment = TextAlignment::TopLeft;

    // The size drawn with: fontSize, or with auto sizing the largest size in
    // [fontSizeMin, fontSizeMax] (whole units) at which the text fits the rectangle.
    float renderedFontSize() const;
    // Lines as drawn in the current rectangle (wrapped when wrapping is on).
    std::vector<std::u32string> lines() const;
    // Width of the longest unwrapped line and height of all lines at fontSize.
    float preferredWidth() const;
    float preferredHeight() const;
    // Size of a text at fontSize when wrapped at a width (<= 0: unwrapped).
    Vector2 GetPreferredValues(const std::string& text, float width) const;

private:
    friend void RegisterComponents();
    Vector2 Measure(const std::u32string& text, float size, float width) const;
    float WrapWidth() const;

    std::string text_;
    FontAsset* font_ = nullptr;
};

}  // namespace engine::ui
