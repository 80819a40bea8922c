#pragma once
// Text files as UTF-8: a byte-order mark picks the encoding (UTF-8, UTF-16
// or UTF-32, either byte order) and is dropped; without one the bytes are
// taken as UTF-8. Malformed input becomes U+FFFD.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/Bytes.h"

namespace engine::TextEncoding {

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

Encoding Detect(ByteView bytes);
// UTF-8 text without a byte-order mark.
std::string Decode(ByteView bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine::TextEncoding
