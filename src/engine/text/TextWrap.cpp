/*
 * Splits text into paragraphs at '\n' and fills each line with as many words as the caller's
 * measure function allows. Wrap cuts a paragraph into segments that keep their trailing spaces,
 * then joins them from the left, trimming those spaces before measuring or storing a line.
 * WrapVisualRightToLeft collects bare words instead and takes them from the right end. Both give
 * an empty paragraph one empty line, so blank lines survive.
 */
#include "engine/text/TextWrap.h"

namespace engine::TextWrap {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

std::u32string_view TrimTrailingSpaces(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
    return s;
}

// Segments end after a run of spaces or at a zero-width space (not kept).
std::vector<std::u32string> Segments(std::u32string_view para) {
    std::vector<std::u32string> out;
    std::u32string cur;
    for (size_t i = 0; i < para.size(); ++i) {
        const char32_t c = para[i];
        if (c == kZeroWidthSpace) {
            // The check keeps leading or repeated zero-width spaces from producing empty segments.
            if (!cur.empty()) out.push_back(std::move(cur));
            cur.clear();
            continue;
        }
        cur.push_back(c);
        // Only the last space of a run closes the segment: "ab  cd" gives "ab  " and "cd".
        if (c == U' ' && (i + 1 >= para.size() || para[i + 1] != U' ')) {
            out.push_back(std::move(cur));
            cur.clear();
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

// With one unit per character and maxWidth 5, "aa bb cc" first grows to "aa bb " (5 when trimmed);
// adding "cc" would make 8, so "aa bb" is stored and "cc" starts the next line.
void WrapParagraph(std::u32string_view para, float maxWidth, const Measure& measure,
                   std::vector<std::u32string>& lines) {
    std::u32string line;
    for (std::u32string& seg : Segments(para)) {
        std::u32string candidate = line + seg;
        if (line.empty() || measure(TrimTrailingSpaces(candidate)) <= maxWidth) {
            line = std::move(candidate);
        } else {
            lines.emplace_back(TrimTrailingSpaces(line));
            line = std::move(seg);
        }
        // A word that alone overflows is cut between characters.
        while (measure(TrimTrailingSpaces(line)) > maxWidth && TrimTrailingSpaces(line).size() > 1) {
            // At least one character is taken each time, so the loop always advances. At width 3,
            // "abcdefg" gives "abc" and "def", and "g" stays open for the next word to join. A
            // single character wider than the line is kept as it is.
            size_t fit = 1;
            while (fit < line.size() && measure(std::u32string_view(line).substr(0, fit + 1)) <= maxWidth) ++fit;
            lines.emplace_back(line.substr(0, fit));
            line.erase(0, fit);
        }
    }
    lines.emplace_back(TrimTrailingSpaces(line));
}

}  // namespace

std::vector<std::u32string> Wrap(std::u32string_view text, float maxWidth, const Measure& measure) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find(U'\n', start);
        const std::u32string_view para =
            text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start);
        if (maxWidth <= 0) {
            std::u32string plain;
            for (char32_t c : para) if (c != kZeroWidthSpace) plain.push_back(c);
            lines.push_back(std::move(plain));
        } else {
            WrapParagraph(para, maxWidth, measure, lines);
        }
        // Tested after the paragraph is stored, so "a\n" gives "a" and an empty line, and empty
        // text gives one empty line.
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::vector<std::u32string> WrapVisualRightToLeft(std::u32string_view text, float maxWidth, const Measure& measure) {
    // Reversing the words turns it into left-to-right wrapping of the word order.
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find(U'\n', start);
        const std::u32string_view para =
            text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start);
        std::vector<std::u32string> words;
        std::u32string cur;
        for (char32_t c : para) {
            if (c == U' ' || c == kZeroWidthSpace) {
                // Runs of spaces leave no empty words, so they shrink to the single space that
                // join puts back.
                if (!cur.empty()) words.push_back(std::move(cur));
                cur.clear();
            } else {
                cur.push_back(c);
            }
        }
        if (!cur.empty()) words.push_back(std::move(cur));
        if (words.empty()) lines.emplace_back();
        size_t end = words.size();  // words [begin, end) form the current line
        while (end > 0) {
            // Each line starts with one word whatever its width, which guarantees progress; a word
            // that is too wide stays whole here. With "c b a" and width 3, the first line is "b a"
            // and the second "c".
            size_t begin = end - 1;
            auto join = [&](size_t b) {
                std::u32string line;
                for (size_t i = b; i < end; ++i) {
                    if (i > b) line.push_back(U' ');
                    line += words[i];
                }
                return line;
            };
            while (maxWidth > 0 && begin > 0 && measure(join(begin - 1)) <= maxWidth) --begin;
            if (maxWidth <= 0) begin = 0;
            lines.push_back(join(begin));
            end = begin;
        }
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine::TextWrap
