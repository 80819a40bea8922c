#pragma once
// UTF-8 <-> code point conversion for the text code. Invalid bytes decode to
// U+FFFD so that bad content never stops a line from showing.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
