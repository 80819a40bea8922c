/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding reads the length
 * from the lead byte and replaces what it cannot read with U+FFFD; encoding picks one to four
 * bytes by the size of the value.
 */
#include "engine/text/Utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // There are never more code points than bytes, so this is enough room.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t c = 0;
        if (b0 < 0x80) { c = b0; len = 1; }
        else if ((b0 & 0xE0) == 0xC0) { c = b0 & 0x1F; len = 2; }
        else if ((b0 & 0xF0) == 0xE0) { c = b0 & 0x0F; len = 3; }
        else if ((b0 & 0xF8) == 0xF0) { c = b0 & 0x07; len = 4; }
        else { out.push_back(U'\uFFFD'); ++i; continue; }
        // A sequence cut off by the end costs one byte, and the rest is examined again: a final E2
        // 82 gives two U+FFFD.
        if (i + static_cast<size_t>(len) > s.size()) { out.push_back(U'\uFFFD'); ++i; continue; }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (b & 0x3F);
        }
        // Skipping only the lead byte keeps readable text after it: E2 41 42 gives U+FFFD, "A",
        // "B".
        if (!ok) { out.push_back(U'\uFFFD'); ++i; continue; }
        out.push_back(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace engine
