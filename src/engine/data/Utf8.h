#pragma once
// UTF-8 to code points and back. Malformed input (bad lead or continuation
// bytes, overlong forms, surrogates, values past U+10FFFF) decodes to U+FFFD,
// one per bad sequence, so text from outside never breaks the caller.
#include <string>
#include <string_view>

namespace engine::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);
bool IsValid(std::string_view text);
// Length in UTF-16 code units: code points past U+FFFF count two.
std::size_t Utf16Length(std::string_view text);

}  // namespace engine::Utf8
