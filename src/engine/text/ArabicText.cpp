/*
 * Turns right-to-left text from reading order into display order with FriBidi, in two steps.
 * ShapeLogical picks the joined letter forms while the order is still logical, and ReorderLine
 * then rearranges one finished line. A caller that wraps text can break lines between the two
 * steps; Fix runs both for text whose only breaks are newlines.
 */
#include "engine/text/ArabicText.h"

#include <fribidi.h>

#include <vector>

#include "engine/data/Utf8.h"

namespace engine::ArabicText {
namespace {

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

std::u32string WithoutFillers(const std::vector<FriBidiChar>& s) {
    std::u32string out;
    out.reserve(s.size());
    for (FriBidiChar c : s) {
        // Lam-alef ligatures leave a zero-width no-break space where the alef was.
        if (c != 0xFEFF) out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

// The last range stops at 0xFEFE, so the filler 0xFEFF does not by itself make a text count as
// right-to-left.
bool ContainsRightToLeft(std::u32string_view text) {
    for (char32_t c : text) {
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE))
            return true;
    }
    return false;
}

std::u32string ShapeLogical(std::u32string_view text, const ArabicShapeOptions& options) {
    std::vector<FriBidiChar> us;
    us.reserve(text.size());
    for (char32_t c : text) {
        // Marks are dropped before FriBidi sees the text, so the arrays below are sized for what
        // remains, and a text of marks alone comes back empty.
        if (!options.showTashkeel && IsTashkeel(c)) continue;
        // Keeps the digit's value: '7' is 7 past '0' and becomes 0x0667.
        if (options.useArabicIndicDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        us.push_back(static_cast<FriBidiChar>(c));
    }
    if (us.empty()) return {};
    const auto n = static_cast<FriBidiStrIndex>(us.size());
    std::vector<FriBidiCharType> types(us.size());
    std::vector<FriBidiBracketType> brackets(us.size());
    std::vector<FriBidiLevel> levels(us.size());
    std::vector<FriBidiArabicProp> joining(us.size());
    fribidi_get_bidi_types(us.data(), n, types.data());
    fribidi_get_bracket_types(us.data(), n, types.data(), brackets.data());
    // The base direction is fixed as right-to-left, so a line that starts with a Latin word is
    // still laid out from the right.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // Zero means failure, and the caller's text is then returned unshaped.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
        return std::u32string(text);
    fribidi_get_joining_types(us.data(), n, joining.data());
    // Joining needs the levels and joining types computed above, and shaping needs its result; the
    // order of these calls matters.
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), n, joining.data(), us.data());
    return WithoutFillers(us);
}

std::u32string ReorderLine(std::u32string_view shapedLine) {
    if (shapedLine.empty()) return {};
    std::vector<FriBidiChar> us(shapedLine.begin(), shapedLine.end());
    const auto n = static_cast<FriBidiStrIndex>(us.size());
    std::vector<FriBidiCharType> types(us.size());
    std::vector<FriBidiBracketType> brackets(us.size());
    std::vector<FriBidiLevel> levels(us.size());
    // Types and levels are worked out afresh, because shaping may have removed characters and a
    // wrapped line is only part of the text.
    fribidi_get_bidi_types(us.data(), n, types.data());
    fribidi_get_bracket_types(us.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
        return std::u32string(shapedLine);
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), n, 0, base, levels.data(), us.data(), nullptr))
        return std::u32string(shapedLine);
    return WithoutFillers(us);
}

std::string Fix(std::string_view utf8, const ArabicShapeOptions& options) {
    const std::u32string text = Utf8::Decode(utf8);
    // Text with nothing right-to-left is returned untouched, so its digits stay as they are even
    // with useArabicIndicDigits set.
    if (!ContainsRightToLeft(text)) return std::string(utf8);
    std::u32string out;
    size_t start = 0;
    while (true) {
        // Each line is reordered alone, or the first line would end up after the last. With a
        // newline at index 3, the line is characters 0 to 2 and the next starts at 4. A newline at
        // the end leaves one empty last line, so it is kept.
        const size_t nl = text.find(U'\n', start);
        const std::u32string_view line =
            std::u32string_view(text).substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        out += ReorderLine(ShapeLogical(line, options));
        if (nl == std::u32string::npos) break;
        out.push_back(U'\n');
        start = nl + 1;
    }
    return Utf8::Encode(out);
}

}  // namespace engine::ArabicText
