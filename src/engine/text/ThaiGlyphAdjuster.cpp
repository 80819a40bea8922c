#include "engine/text/ThaiGlyphAdjuster.h"

#include "engine/data/Utf8.h"

namespace engine::ThaiGlyphAdjuster {
namespace {

bool IsConsonant(char32_t c) { return c >= 0x0E01 && c <= 0x0E2E; }
// Consonants whose stem rises above the line: marks above them move left.
bool IsAscender(char32_t c) { return c == 0x0E1B || c == 0x0E1D || c == 0x0E1F || c == 0x0E2C; }
// Consonants with a tail below the line that a lower vowel must go under.
bool HasLongTail(char32_t c) { return c == 0x0E0E || c == 0x0E0F; }
bool IsUpperVowel(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47 || c == 0x0E4D;
}
bool IsLowerVowel(char32_t c) { return c >= 0x0E38 && c <= 0x0E3A; }
bool IsToneMark(char32_t c) { return c >= 0x0E48 && c <= 0x0E4C; }

char32_t UpperVowelLeft(char32_t c) {
    switch (c) {
        case 0x0E31: return 0xF710;
        case 0x0E34: return 0xF701;
        case 0x0E35: return 0xF702;
        case 0x0E36: return 0xF703;
        case 0x0E37: return 0xF704;
        case 0x0E47: return 0xF712;
        case 0x0E4D: return 0xF711;
        default: return c;
    }
}
char32_t ToneLowLeft(char32_t c) { return 0xF705 + (c - 0x0E48); }
char32_t ToneLow(char32_t c) { return 0xF70A + (c - 0x0E48); }
char32_t ToneLeft(char32_t c) { return 0xF713 + (c - 0x0E48); }
char32_t LowerVowelLow(char32_t c) { return 0xF718 + (c - 0x0E38); }

}  // namespace

std::u32string Adjust(std::u32string_view in) {
    std::u32string out(in);
    size_t base = std::u32string::npos;  // index of the consonant the marks sit on
    bool upperTaken = false;             // an upper vowel already sits on the base
    for (size_t i = 0; i < out.size(); ++i) {
        const char32_t c = in[i];
        if (IsConsonant(c)) {
            base = i;
            upperTaken = false;
            continue;
        }
        if (base == std::u32string::npos) continue;
        const char32_t b = in[base];
        if (IsUpperVowel(c)) {
            if (IsAscender(b)) out[i] = UpperVowelLeft(c);
            upperTaken = true;
        } else if (IsLowerVowel(c)) {
            if (HasLongTail(b)) out[i] = LowerVowelLow(c);
            else if (b == 0x0E10) out[base] = 0xF700;  // tail cut so the vowel fits
            else if (b == 0x0E0D) out[base] = 0xF70F;
        } else if (IsToneMark(c)) {
            // Sara am carries its own mark above, so a tone before it stays high.
            const bool sitsHigh = upperTaken || (i + 1 < in.size() && in[i + 1] == 0x0E33);
            if (sitsHigh) {
                if (IsAscender(b)) out[i] = ToneLeft(c);
            } else {
                out[i] = IsAscender(b) ? ToneLowLeft(c) : ToneLow(c);
            }
            upperTaken = true;
        } else if (c == 0x0E33) {
            continue;
        } else {
            base = std::u32string::npos;  // anything else ends the cluster
        }
    }
    return out;
}

std::string Adjust(std::string_view utf8) {
    return Utf8::Encode(Adjust(Utf8::Decode(utf8)));
}

}  // namespace engine::ThaiGlyphAdjuster
