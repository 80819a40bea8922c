#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/text/ArabicText.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextWrap.h"
#include "engine/data/Utf8.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Right-to-left text arrives in visual order and wraps from its right end.
std::vector<std::u32string> WrapLines(const std::u32string& text, float width, const TextWrap::Measure& measure) {
    if (ArabicText::ContainsRightToLeft(text)) return TextWrap::WrapVisualRightToLeft(text, width, measure);
    return TextWrap::Wrap(text, width, measure);
}

}  // namespace

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

Color Graphic::drawnColor() const {
    Color c = color * tint_;
    if (const RectTransform* r = rectTransform()) c.a *= CanvasGroup::EffectiveAlpha(*r);
    return c;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Text::Awake() {
    if (font_ || fontAssetName.empty()) return;
    font_ = FontLibrary::Find(fontAssetName);
    if (!font_) Debug::LogError("Text.Awake(" + gameObject().name() + ") ERROR: no font asset named " + fontAssetName);
}

const FontAsset* Text::effectiveFont() const {
    if (font_) return font_;
    const auto& list = FontLibrary::fallbackFontAssets();
    return list.empty() ? nullptr : list.front();
}

Vector2 Text::Measure(const std::u32string& text, float size, float width) const {
    const FontAsset* font = effectiveFont();
    auto measure = [&](std::u32string_view s) {
        return font ? font->MeasureLine(s, size, italic).width : static_cast<float>(s.size()) * size * 0.55f;
    };
    const float lineHeight = font ? font->LineHeight(size, italic) : size * 1.2f;
    const auto wrapped = WrapLines(text, width, measure);
    float w = 0;
    for (const auto& l : wrapped) w = std::max(w, measure(l));
    const auto n = static_cast<float>(wrapped.size());
    return {w, n * lineHeight + std::max(0.0f, n - 1) * lineSpacing};
}

float Text::renderedFontSize() const {
    if (!enableAutoSizing) return fontSize;
    const Vector2 box = rectTransform() ? rectTransform()->size() : Vector2::zero;
    const std::u32string t = Utf8::Decode(text_);
    for (float s = std::floor(fontSizeMax); s > fontSizeMin; s -= 1) {
        const Vector2 need = Measure(t, s, enableWordWrapping ? box.x : 0);
        if (need.x <= box.x + 0.01f && need.y <= box.y + 0.01f) return s;
    }
    return fontSizeMin;
}

std::vector<std::u32string> Text::lines() const {
    const FontAsset* font = effectiveFont();
    const float size = renderedFontSize();
    auto measure = [&](std::u32string_view s) {
        return font ? font->MeasureLine(s, size, italic).width : static_cast<float>(s.size()) * size * 0.55f;
    };
    return WrapLines(Utf8::Decode(text_), enableWordWrapping ? WrapWidth() : 0, measure);
}

float Text::WrapWidth() const {
    // Wrapping needs some width: an element without one does not wrap.
    const RectTransform* r = rectTransform();
    return r ? std::max(0.0f, r->size().x) : 0.0f;
}

float Text::preferredWidth() const { return Measure(Utf8::Decode(text_), fontSize, 0).x; }

float Text::preferredHeight() const {
    return Measure(Utf8::Decode(text_), fontSize, enableWordWrapping ? WrapWidth() : 0).y;
}

Vector2 Text::GetPreferredValues(const std::string& text, float width) const {
    return Measure(Utf8::Decode(text), fontSize, width);
}

}  // namespace engine::ui
